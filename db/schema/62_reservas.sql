/* Work that one workstation at a time may do on the database: one row per piece of work (the
   sequence update of an entity's year, the monthly runs of a year), made the first time it is
   done. A run holds its row from its start to its end with an update in a transaction of its
   own that never commits; another run of the same work, from any workstation, finds the row
   held and is refused or waits for it. The program creates the table, with this same text, and
   its rows when missing. */
CREATE TABLE PR_RESERVA (
  CHAVE  VARCHAR(60) NOT NULL,
  CONSTRAINT PK_PR_RESERVA PRIMARY KEY (CHAVE)
);
