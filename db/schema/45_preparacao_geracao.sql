/* What the monthly run prepares before two of its layouts: the court's sequence of the
   creditors' bank accounts, and the court code of the assets (SEQ_TCE, carried over from the
   previous year by group and plate). */
CREATE TABLE DESFOR_BANCO (
  CODIF       INTEGER NOT NULL,
  BANCO       VARCHAR(10) NOT NULL,
  AGENCIA     VARCHAR(10) NOT NULL,
  CONTA       VARCHAR(20) NOT NULL,
  SEQ_ORDCRO  INTEGER,
  CONSTRAINT PK_DESFOR_BANCO PRIMARY KEY (CODIF, BANCO, AGENCIA, CONTA)
);

ALTER TABLE PT_CADPAT ADD CODIGO_GRU_PAT INTEGER;
ALTER TABLE PT_CADPAT ADD CHAPA_PAT VARCHAR(20);
ALTER TABLE PT_CADPAT ADD SEQ_TCE VARCHAR(30);
