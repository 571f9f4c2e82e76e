/* Owner of the database (exactly one row) and the entities of the municipality.
   MEXER, the fiscal year, is kept as its four digits of text: queries paste it into dates
   ('01.01.'||MEXER), take its digits (SUBSTRING), compare it with EXTRACT(YEAR ...) and with
   the years kept as text (PR_LEIATO.ANOINICIAL = (SELECT MEXER FROM CADCLI)); an INTEGER would
   turn that last comparison into a conversion of every ANOINICIAL, which fails on an empty one.
   Arithmetic on the year is done after a CAST. */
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

/* The mandates of the persons who answer for an entity (INIMANDATO_..., FIMMANDATO_...) are
   years, not dates: the layouts send the year followed by "-01-01" or "-12-31" and compare the
   end of the accountant's mandate with the fiscal year. The type is left open; INTEGER serves
   every one of those uses and lets the entity screen hold nothing but a year. */
CREATE TABLE TABEMPRESA (
  EMPRESA            INTEGER NOT NULL,
  NOME               VARCHAR(100),
  TIPO               CHAR(1),
  PODER              VARCHAR(2),
  CGC                VARCHAR(18),
  ENDERECO           VARCHAR(100),
  BAIRRO             VARCHAR(50),
  CEP                VARCHAR(9),
  FONE               VARCHAR(20),
  FAX                VARCHAR(20),
  CODAUDESP          VARCHAR(10),
  NOME_AUTORID       VARCHAR(100),
  CPF_AUTORID        VARCHAR(14),
  RG_AUTORID         VARCHAR(20),
  END_AUTORID        VARCHAR(100),
  FONE_AUTORID       VARCHAR(20),
  FILIACAO_AUTORID   VARCHAR(150),
  EMAIL_AUTORID      VARCHAR(100),
  INIMANDATO_AUTORID INTEGER,
  FIMMANDATO_AUTORID INTEGER,
  CARGO_AUTORID      VARCHAR(60),
  UF_AUTORID         CHAR(2),
  CEP_AUTORID        VARCHAR(9),
  BAIRRO_AUTORID     VARCHAR(50),
  CIDADE_AUTORID     VARCHAR(60),
  NOME_CONT          VARCHAR(100),
  CPF_CONT           VARCHAR(14),
  RG_CONT            VARCHAR(20),
  FONE_CONT          VARCHAR(20),
  END_CONT           VARCHAR(100),
  FILIACAO_CONT      VARCHAR(150),
  EMAIL_CONT         VARCHAR(100),
  INIMANDATO_CONT    INTEGER,
  FIMMANDATO_CONT    INTEGER,
  CRC_CONT           VARCHAR(20),
  UF_CRC_CONT        CHAR(2),
  NOME_TESOU         VARCHAR(100),
  CPF_TESOU          VARCHAR(14),
  RG_TESOU           VARCHAR(20),
  FONE_TESOU         VARCHAR(20),
  END_TESOU          VARCHAR(100),
  FILIACAO_TESOU     VARCHAR(150),
  EMAIL_TESOU        VARCHAR(100),
  CARGO_TESOU        VARCHAR(60),
  INIMANDATO_TESOU   INTEGER,
  FIMMANDATO_TESOU   INTEGER,
  NOME_ORDENA        VARCHAR(100),
  CPF_ORDENA         VARCHAR(14),
  RG_ORDENA          VARCHAR(20),
  FONE_ORDENA        VARCHAR(20),
  END_ORDENA         VARCHAR(100),
  FILIACAO_ORDENA    VARCHAR(150),
  EMAIL_ORDENA       VARCHAR(100),
  CARGO_ORDENA       VARCHAR(60),
  INIMANDATO_ORDENA  INTEGER,
  FIMMANDATO_ORDENA  INTEGER,
  MATR_ORDENA        VARCHAR(20),
  NOME_FINAN         VARCHAR(100),
  CPF_FINAN          VARCHAR(14),
  RG_FINAN           VARCHAR(20),
  FONE_FINAN         VARCHAR(20),
  END_FINAN          VARCHAR(100),
  FILIACAO_FINAN     VARCHAR(150),
  EMAIL_FINAN        VARCHAR(100),
  CARGO_FINAN        VARCHAR(60),
  INIMANDATO_FINAN   INTEGER,
  FIMMANDATO_FINAN   INTEGER,
  CONSTRAINT PK_TABEMPRESA PRIMARY KEY (EMPRESA)
);

/* Picture printed in report headers. */
CREATE TABLE LOGO (
  LOGO    BLOB SUB_TYPE 0,
  MOSTRA  CHAR(1)
);

/* Expense authorisers per budget unit. */
CREATE TABLE TABAUTORIZADOR (
  PODER    VARCHAR(2) NOT NULL,
  ORGAO    VARCHAR(3) NOT NULL,
  UNIDADE  VARCHAR(2) NOT NULL,
  NOME     VARCHAR(100),
  CPF      VARCHAR(14),
  CONSTRAINT PK_TABAUTORIZADOR PRIMARY KEY (PODER, ORGAO, UNIDADE)
);
