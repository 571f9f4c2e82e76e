/* This program's own record of the sent marks each monthly run set: the entity (court code),
   year, month and package of the run, the layout that marked, and the marked row (its table,
   the marked column, the key columns joined by ";" and their values). A later run of the same
   entity, month and package puts these rows back to not sent before it writes, so that it
   writes the same files. The program creates the table, with this same text, when missing. */
CREATE TABLE PR_MARCAENVIO (
  IDPESSOA  VARCHAR(10) NOT NULL,
  ANO       INTEGER NOT NULL,
  MES       CHAR(2) NOT NULL,
  PACOTE    VARCHAR(12) NOT NULL,
  LAYOUT    VARCHAR(50) NOT NULL,
  TABELA    VARCHAR(31) NOT NULL,
  COLUNA    VARCHAR(31) NOT NULL,
  CHAVE     VARCHAR(127) NOT NULL,
  VALOR1    VARCHAR(250) NOT NULL,
  VALOR2    VARCHAR(250),
  VALOR3    VARCHAR(250),
  VALOR4    VARCHAR(250),
  DTMARCA   TIMESTAMP
);
CREATE INDEX IX_PR_MARCAENVIO_EXECUCAO ON PR_MARCAENVIO (IDPESSOA, ANO, MES, PACOTE);
