/* One row per entity (court code) and year whose sequences were ever updated. A run of the
   update holds its row, from its start to its end, with an update in a transaction of its own
   that never commits. A second run of the same entity and year, from any workstation, finds the
   row held and is refused at once instead of numbering the same records at the same time. The
   program creates the table, with this same text, and its rows when missing. */
CREATE TABLE PR_SEQEXECUCAO (
  IDPESSOA  VARCHAR(10) NOT NULL,
  ANO       INTEGER NOT NULL,
  CONSTRAINT PK_PR_SEQEXECUCAO PRIMARY KEY (IDPESSOA, ANO)
);
