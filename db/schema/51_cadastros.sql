/* The registries the registry layouts read besides persons and acts: the official publication
   organs of each entity (the program's own table), and the appointing ordinance and the end of
   the appointment of each expense authorizer (secretary). */
CREATE TABLE PR_ORGAOOFICIAL (
  IDPESSOA     INTEGER NOT NULL,
  CODIGO       INTEGER NOT NULL,
  CODIF        INTEGER,
  DTINI        TIMESTAMP,
  NUMLIC       INTEGER,
  PROCLIC      VARCHAR(9),
  TIPOORGAO    INTEGER,
  LEI          INTEGER,
  ANOLEI       VARCHAR(4),
  DTLEI        TIMESTAMP,
  OBS          VARCHAR(250),
  DTBAIXA      TIMESTAMP,
  MOTIVOBAIXA  VARCHAR(250),
  CONSTRAINT PK_PR_ORGAOOFICIAL PRIMARY KEY (IDPESSOA, CODIGO)
);
CREATE INDEX IX_PR_ORGAOOFICIAL_CODIF ON PR_ORGAOOFICIAL (CODIF);

/* PORT: number of the appointing ordinance, dated DTPORT; DTFIM: end of the appointment. */
ALTER TABLE TABAUTORIZADOR ADD PORT VARCHAR(20);
ALTER TABLE TABAUTORIZADOR ADD DTPORT DATE;
ALTER TABLE TABAUTORIZADOR ADD DTFIM DATE;
