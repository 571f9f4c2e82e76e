/* The program's registries of persons and of laws and acts.
   PR_PESSOAAM.IBGE is the municipality's 7-digit code as a number; the layouts take its digits
   from its text. PR_LEIATO.VORN_CODIGO is the act's key in its own table, a number; ANOLEI and
   ANOINICIAL are years kept as text, compared with the fiscal year CADCLI.MEXER as they are. */
CREATE TABLE PR_PESSOAAM (
  TIPODOC         INTEGER NOT NULL,
  DOC             VARCHAR(18) NOT NULL,
  NOME            VARCHAR(100),
  ENDERECO        VARCHAR(250),
  IBGE            INTEGER,
  UF              CHAR(2),
  CEP             VARCHAR(9),
  ENVIADO         CHAR(1),
  EXCLUIDO_SIMAM  CHAR(1),
  DTENVIO         TIMESTAMP,
  CONSTRAINT PK_PR_PESSOAAM PRIMARY KEY (TIPODOC, DOC)
);

CREATE TABLE PR_LEIATO (
  CODIGO          INTEGER NOT NULL,
  VORN_CODIGO     INTEGER,
  VORN_LEIATO     VARCHAR(60),
  VORN_CAD        VARCHAR(60),
  TB              VARCHAR(31),
  TIPO            VARCHAR(60),
  ESCOPO          VARCHAR(60),
  TIPO_COD        INTEGER,
  ESCOPO_COD      INTEGER,
  DTLEI           TIMESTAMP,
  ANOLEI          VARCHAR(4),
  ANOINICIAL      VARCHAR(4),
  EXCLUIDO_SIMAM  CHAR(1),
  ENVIADO_TCE     VARCHAR(2),
  CONSTRAINT PK_PR_LEIATO PRIMARY KEY (CODIGO)
);
