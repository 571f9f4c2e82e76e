/* Procurement processes. PROCLIC is the process number as the user types it (six digits, "/",
   two digits); ANO, the process's year, is kept as its four characters of text. */
CREATE TABLE CADLIC (
  NUMLIC    INTEGER NOT NULL,
  PROCLIC   VARCHAR(9),
  NUMPRO    VARCHAR(20),
  ANO       VARCHAR(4),
  DISCR     VARCHAR(1024),
  MODLIC    VARCHAR(4),
  ENVIOTCE  VARCHAR(2),
  DATAE     TIMESTAMP,
  EMPRESA   INTEGER,
  COMP      CHAR(1),
  CONSTRAINT PK_CADLIC PRIMARY KEY (NUMLIC)
);
