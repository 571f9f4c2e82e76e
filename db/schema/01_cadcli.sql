/* Owner of the database: exactly one row. */
CREATE TABLE CADCLI (
  CLNT1        VARCHAR(100),
  ENDERE       VARCHAR(100),
  CGC          VARCHAR(18),
  MEXER        VARCHAR(4),
  TRAVADIARIO  DATE,
  BLOQBANCO    CHAR(1),
  BLOQNOME     VARCHAR(60),
  BLOQMSG      VARCHAR(500)
);
