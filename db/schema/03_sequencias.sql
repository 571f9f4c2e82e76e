/* Last chronological sequence number per entity, year, month and record kind. The accounting
   database leaves these types open; chosen so that every statement on the table accepts them:
   IDPESSOA is the entity's court code as text (compared with TABEMPRESA.CODAUDESP), ANO an
   INTEGER (the fiscal year, compared with MEXER), MES the two digits "01" to "12" as text (the
   months before a month are found by comparing the texts), TABELA the record-kind key (the
   longest has 36 characters), ULTSEQ an INTEGER. The chronological numbers the sequence update
   writes into the product's tables (SEQ_ORDCRO, LIQSEQ_ORDCRONOL, ESTORNOSEQ_ORDCRONOL,
   SEQ_ORDCRO_NCORR, SEQ_EMPENHOEST, TABAUTORIZADOR.SEQ) are INTEGER too: null or 0 is a
   missing number. */
CREATE TABLE PR_SEQGERENCIA (
  IDPESSOA  VARCHAR(10) NOT NULL,
  ANO       INTEGER NOT NULL,
  MES       CHAR(2) NOT NULL,
  TABELA    VARCHAR(60) NOT NULL,
  ULTSEQ    INTEGER,
  CONSTRAINT PK_PR_SEQGERENCIA PRIMARY KEY (IDPESSOA, ANO, MES, TABELA)
);
