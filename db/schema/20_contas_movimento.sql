/* Bank accounts of the entities. An application (investment) account, BALCO beginning '3114',
   belongs to the checking account with the same CONTAC; movements of an application are
   reported on that checking account. */
CREATE TABLE AGENCIA (
  AGENCIA  INTEGER NOT NULL,
  CONSTRAINT PK_AGENCIA PRIMARY KEY (AGENCIA)
);

CREATE TABLE DESCON (
  CONTA         VARCHAR(20) NOT NULL,
  CONTAC        VARCHAR(20),
  BALCO         VARCHAR(20),
  EMPRESA       INTEGER,
  AGENCIA       INTEGER,
  DATA_ENCERRA  DATE
);
