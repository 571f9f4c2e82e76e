/* The payroll of January's commitment 1, as typed by hand: entity, month, year and gross amount. */
UPDATE DESPES_SERVPUB SET VALORBRUTO = VALOR, EMPRESA = 1, EMPRESA_ORIG = 1, MES = '01', ANO = '2014' WHERE PKEMP = 1;
