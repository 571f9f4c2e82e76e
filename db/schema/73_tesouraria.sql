/* What the treasury layouts read beyond the cash book of the numbering: when a bank account was
   opened, its full name and whether it was sent to the court; the nature of an account of the
   court's plan; the bank account and source of a journal line; the compensation date of a cash
   book entry; the city and state of a creditor's bank account and whether it was sent; the
   document of a transfer between entities. */
ALTER TABLE DESCON ADD DTLAN DATE;
ALTER TABLE DESCON ADD NOME_COMPLETO VARCHAR(100);
ALTER TABLE DESCON ADD RECUR VARCHAR(10);
ALTER TABLE DESCON ADD ENVIADO_TCE CHAR(1);

ALTER TABLE CONPLA_TCE ADD D_C CHAR(1);

ALTER TABLE CONDIA_TCE ADD CONTA VARCHAR(20);
ALTER TABLE CONDIA_TCE ADD VINGRUPO VARCHAR(3);
ALTER TABLE CONDIA_TCE ADD VINCODIGO VARCHAR(10);

ALTER TABLE ORDCAI ADD DTCONCILIA DATE;

ALTER TABLE DESFOR_BANCO ADD UF CHAR(2);
ALTER TABLE DESFOR_BANCO ADD CODCIDADE VARCHAR(7);
ALTER TABLE DESFOR_BANCO ADD ENVIADO_TCE CHAR(1);

ALTER TABLE TRANSFENTIDADE ADD CHEQUE VARCHAR(30);
ALTER TABLE TRANSFENTIDADE ADD TIPODOCFINAN INTEGER;

/* The bank reconciliation of the accounting product, as far as the month-end statement
   balances need it: for each bank account (not cash), group 5 holds the balance the bank shows
   on DATA, the entries of the cash book up to that date that the bank has compensated
   (receipts, CREDI, add; payments, DEBIT, subtract). */
SET TERM ^ ;
CREATE PROCEDURE CONCILIA (DATA DATE)
RETURNS (CONTA VARCHAR(20), GRUPO INTEGER, SALDOBANCO NUMERIC(18,2))
AS
BEGIN
  GRUPO = 5;
  FOR SELECT D.CONTA,
             COALESCE((SELECT SUM(COALESCE(O.CREDI, 0) - COALESCE(O.DEBIT, 0)) FROM ORDCAI O
                       WHERE O.CONTA = D.CONTA AND O.DTLAN <= :DATA
                         AND (O.DTCONCILIA <= :DATA OR UPPER(COALESCE(O.NOME, '')) = 'SALDO DE BALANCO')), 0)
      FROM DESCON D
      WHERE COALESCE(D.BALCO, '') NOT LIKE '3111%'
      INTO :CONTA, :SALDOBANCO
  DO
    SUSPEND;
END^
SET TERM ; ^
