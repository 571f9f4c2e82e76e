/* What the accounting layouts read besides the sequence tables: the court's chart of accounts
   (bookkeeping, control kind, and the nature, information group and financial indicator of an
   analytic account or of the totals of a synthetic one, with its sent mark), the creditor and
   source of the opening entries of the journal, the liquidating user and the text of a
   liquidation, the date of an invoice and the series of other fiscal documents, and the
   balances of earlier years' commitments carried into the year (kept in that year's database). */
ALTER TABLE CONPLA_TCE ADD ESCRITURACAO CHAR(1);
ALTER TABLE CONPLA_TCE ADD TIPO_CONTROLE VARCHAR(2);
ALTER TABLE CONPLA_TCE ADD TIPO CHAR(1);
ALTER TABLE CONPLA_TCE ADD D_C_T CHAR(1);
ALTER TABLE CONPLA_TCE ADD GRUPO CHAR(1);
ALTER TABLE CONPLA_TCE ADD GRUPO_T CHAR(1);
ALTER TABLE CONPLA_TCE ADD ISF_T CHAR(1);
ALTER TABLE CONPLA_TCE ADD ENVIADO_TCE CHAR(1);

ALTER TABLE CONDIA_TCE ADD FORN_IDENT VARCHAR(18);
ALTER TABLE CONDIA_TCE ADD FORN_TIPO SMALLINT;

ALTER TABLE SENHA ADD LOGIN_NUMERO INTEGER;
ALTER TABLE VIEWLIQ ADD LOGIN VARCHAR(30);
ALTER TABLE VIEWLIQ ADD LOGIN_NUMERO INTEGER;
ALTER TABLE VIEWLIQ ADD DOC VARCHAR(100);

ALTER TABLE NOTA ADD DTLAN DATE;
ALTER TABLE VIEWLIQ_DOCFISCAL ADD TIPOSERIE VARCHAR(2);
ALTER TABLE VIEWLIQ_DOCFISCAL ADD SERIE VARCHAR(10);

CREATE TABLE FRESPA (
  NEMPG        INTEGER NOT NULL,
  ANO_RESTO    INTEGER NOT NULL,
  EMPRESA      INTEGER NOT NULL,
  PROCESSADO   NUMERIC(15,2),
  NPROCESSADO  NUMERIC(15,2)
);
CREATE INDEX IX_FRESPA_EMPRESA ON FRESPA (EMPRESA);
