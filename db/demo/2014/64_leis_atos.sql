/* The acts of Varquelândia do Sul's registers as the laws and acts registry reads them: the
   budget law, the plan law and its changes, the law and the decree of the March supplementary
   credit, and the ordinance of the bidding commission. "varquel-cli leis --atualizar" gives them
   their court codes after the acts the registry already holds. */
INSERT INTO PARAMORC (LEI, DTLEI) VALUES ('2301', '2013-12-18');

UPDATE PPA_CADASTRO SET LEI = '2150', DTLEI = '2013-08-28' WHERE CODLEI = 1;
UPDATE PPA_CADASTRO SET LEI = '2275', DTLEI = '2014-02-12', TIPO_LANC = 'AL' WHERE CODLEI = 2;
UPDATE PPA_CADASTRO SET LEI = '2290', DTLEI = '2014-03-12', TIPO_LANC = 'AL' WHERE CODLEI = 3;

UPDATE CADDECRETO SET LEI = '2288', DTLEI = '2014-03-10' WHERE DECRETO = 1;

UPDATE COMISSAO SET PORTARIA = '4', TIPO = 'P', DATA = '2014-01-06' WHERE CODCOMISS = 1;
