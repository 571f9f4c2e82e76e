/* Accounting events of the court's account plan. */
CREATE TABLE EVENTO (
  EVENTO        VARCHAR(10),
  EVENTO_TCE    VARCHAR(8),
  CODIGOAUDESP  VARCHAR(20),
  UF            CHAR(2),
  ANO           INTEGER
);
