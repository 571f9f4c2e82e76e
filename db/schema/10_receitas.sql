/* Revenue codes and application (resource) codes. */
CREATE TABLE RECTAB (
  CODRE        VARCHAR(25) NOT NULL,
  NOMRE        VARCHAR(200),
  TIPO         CHAR(1),
  ENVIADO_TCE  CHAR(1),
  CONSTRAINT PK_RECTAB PRIMARY KEY (CODRE)
);

/* An application code belongs to its group: the key is VINGRUPO and VINCODIGO, and the tables
   that use a code (DESDIS, CADCONV) name both. */
CREATE TABLE VINCODIGO (
  VINGRUPO        VARCHAR(3) NOT NULL,
  VINCODIGO       VARCHAR(10) NOT NULL,
  VINCODIGONOME   VARCHAR(200),
  VINCODIGO_TCE2  VARCHAR(10),
  ENVIADO_TCE     CHAR(1),
  CONSTRAINT PK_VINCODIGO PRIMARY KEY (VINGRUPO, VINCODIGO)
);
