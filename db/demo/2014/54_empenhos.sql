/* The commitments' expense classification and previous balances, as the commitment layouts
   send them; the estimated values of the processes. In the first week of March the executive
   issued the commitment of the mower (6) and discarded process 5; process 4 is marked to be
   sent in March. */
UPDATE DESPES SET CATEGORIA = '3', GRUPO = '3', MODALIDADE = '90', ELEMENTO = '30', DESDOBRO = '00', SUBDESDOBRO = '00',
  SATUA = 0 WHERE FICHA = 101;
UPDATE DESPES SET CATEGORIA = '4', GRUPO = '4', MODALIDADE = '90', DESDOBRO = '00', SUBDESDOBRO = '00', SATUA = 0
  WHERE FICHA = 102;
UPDATE DESPES SET VINGRUPO = '01', VINCODIGO = '00000' WHERE FICHA = 101;
UPDATE DESPES SET VINGRUPO = '01', VINCODIGO = '00999' WHERE FICHA = 102;
UPDATE CADLIC SET VALOR = 18500.00, DISCR7 = 'MENOR PRECO POR ITEM' WHERE NUMLIC = 1;
UPDATE CADLIC SET VALOR = 1250000.00, DISCR7 = 'MENOR PRECO GLOBAL' WHERE NUMLIC = 2;
UPDATE CADLIC SET VALOR = 3600.00, DISCR7 = 'MENOR PRECO POR LOTE', PROCESSO = '0098/2014' WHERE NUMLIC = 4;
UPDATE CADLIC SET VALOR = 2100.00 WHERE NUMLIC = 5;
