/* The registers of the accounting product from which the laws and acts registry (PR_LEIATO)
   takes its acts, with the columns it reads, besides those other subjects already created:
   the budget parameters (the budget law), the laws of the plans, the authorizing law of each
   decree, the ordinance of each procurement commission, and the documents attached to other
   laws. Numbers of acts are text in the product, as typed; dates are dates. */
CREATE TABLE PARAMORC (
  LEI    VARCHAR(20),
  DTLEI  DATE
);

ALTER TABLE PPA_CADASTRO ADD LEI VARCHAR(20);
ALTER TABLE PPA_CADASTRO ADD DTLEI DATE;
ALTER TABLE PPA_CADASTRO ADD TIPO_LANC VARCHAR(2);

ALTER TABLE CADDECRETO ADD LEI VARCHAR(20);
ALTER TABLE CADDECRETO ADD DTLEI DATE;

ALTER TABLE COMISSAO ADD PORTARIA VARCHAR(20);
ALTER TABLE COMISSAO ADD TIPO CHAR(1);
ALTER TABLE COMISSAO ADD DATA DATE;

/* A document attached to a record of the product; an other law's is TIPO '4', CHAVE '9999/99'
   and NUMERO its CODLEI. */
CREATE TABLE DOCUMENTOS_RTF (
  TIPO       VARCHAR(2) NOT NULL,
  CHAVE      VARCHAR(20) NOT NULL,
  NUMERO     INTEGER NOT NULL,
  DOCUMENTO  BLOB SUB_TYPE TEXT,
  CONSTRAINT PK_DOCUMENTOS_RTF PRIMARY KEY (TIPO, CHAVE, NUMERO)
);

/* The names of the court's types of document reach 65 characters ("Orçamento base (execução
   direta) ou do edital (execução indireta)"). */
ALTER TABLE PR_LEIATO ALTER COLUMN TIPO TYPE VARCHAR(100);
ALTER TABLE PR_LEIATO ALTER COLUMN ESCOPO TYPE VARCHAR(100);

/* The highest court code the registry ever gave an act: a code stays taken after its act was
   deleted, so no other act receives it. The program creates this table when it is missing. */
CREATE TABLE PR_LEIATO_CODIGO (
  ULTIMO  INTEGER NOT NULL
);
