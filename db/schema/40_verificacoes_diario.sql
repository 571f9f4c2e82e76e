/* The accounting journal as the cross-checks read it: one line per debit or credit of an
   account of the court's plan (BALCO), of an entity (UG = TABEMPRESA.EMPRESA), with the entry
   kind IE (0 and 1 the opening entries, 31 to 34 the closing ones) and the event of the
   court's standard. Amounts keep four decimals; the checks round the sums to the cent. */
CREATE TABLE CONDIA_TCE (
  UG      INTEGER,
  BALCO   VARCHAR(20),
  DATAE   DATE,
  IE      SMALLINT,
  EVENTO  VARCHAR(10),
  DEBIT   NUMERIC(18,4),
  CREDI   NUMERIC(18,4)
);
CREATE INDEX IX_CONDIA_TCE_DATAE ON CONDIA_TCE (DATAE);
