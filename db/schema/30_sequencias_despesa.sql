/* The expense cycle as the chronological numbering reads it: budget lines, commitments (a
   reversal is a commitment row with a negative value pointing to the reversed one by PKEMPA),
   liquidations (a reversal has a negative value and points to the reversed liquidation by
   NUMSUBA) and the apportionment of payments among commitments. The sequence columns are the
   only ones this program writes. */
CREATE TABLE DESDIS (
  FICHA     INTEGER NOT NULL,
  EMPRESA   INTEGER,
  DESCR     VARCHAR(200),
  EXTRA     CHAR(1) DEFAULT 'N',
  BALCO     VARCHAR(20),
  RPROC     CHAR(1) DEFAULT 'N',
  CONSTRAINT PK_DESDIS PRIMARY KEY (FICHA)
);

CREATE TABLE DESPES (
  PKEMP                 INTEGER NOT NULL,
  PKEMPA                INTEGER,
  NEMPG                 INTEGER,
  FICHA                 INTEGER,
  DATAE                 DATE,
  VADEM                 NUMERIC(15,2),
  TPEM                  VARCHAR(2),
  ELEMENTO              VARCHAR(2),
  CODIF                 INTEGER,
  HISTO                 VARCHAR(500),
  ESTORNOSEQ_ORDCRONOL  INTEGER,
  CONSTRAINT PK_DESPES PRIMARY KEY (PKEMP)
);
CREATE INDEX IX_DESPES_FICHA ON DESPES (FICHA);
CREATE INDEX IX_DESPES_PKEMPA ON DESPES (PKEMPA);
CREATE INDEX IX_DESPES_DATAE ON DESPES (DATAE);

CREATE TABLE VIEWLIQ (
  PKEMP             INTEGER NOT NULL,
  NUMSUB            INTEGER NOT NULL,
  NUMSUBA           INTEGER,
  DATAE             DATE,
  VADEM             NUMERIC(15,2),
  PRODU             VARCHAR(2000),
  LIQSEQ_ORDCRONOL  INTEGER,
  CONSTRAINT PK_VIEWLIQ PRIMARY KEY (PKEMP, NUMSUB)
);
CREATE INDEX IX_VIEWLIQ_DATAE ON VIEWLIQ (DATAE);

CREATE TABLE RATEIO_PAGAMENTO (
  ID        INTEGER NOT NULL,
  EMPRESA   INTEGER,
  PKEMP     INTEGER,
  NUMSUB    INTEGER,
  DTLAN     DATE,
  VALOR     NUMERIC(15,2),
  CHEQN     VARCHAR(30),
  CHEQORDR  INTEGER,
  FICHAREC  INTEGER,
  CONSTRAINT PK_RATEIO_PAGAMENTO PRIMARY KEY (ID)
);
