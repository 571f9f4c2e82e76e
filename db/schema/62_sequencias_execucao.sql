/* The sequence update of an entity's year in progress: a run inserts its row at its start in a
   transaction of its own that never commits, so the row exists only while the run lasts and
   only for the transaction that holds it. A second run of the same entity and year, from any
   workstation, finds the key held and is refused at once instead of numbering the same records
   at the same time. The table stays empty. The program creates it, with this same text, when
   missing. */
CREATE TABLE PR_SEQEXECUCAO (
  IDPESSOA  VARCHAR(10) NOT NULL,
  ANO       INTEGER NOT NULL,
  CONSTRAINT PK_PR_SEQEXECUCAO PRIMARY KEY (IDPESSOA, ANO)
);
