-- The payroll per commitment: one row per commitment and person document, with the entity of
-- the commitment's sheet, the month and year of reference, the gross amount and the control
-- number of the payroll file it was imported from (empty for rows typed by hand).
ALTER TABLE DESPES_SERVPUB ADD EMPRESA INTEGER;
ALTER TABLE DESPES_SERVPUB ADD EMPRESA_ORIG INTEGER;
ALTER TABLE DESPES_SERVPUB ADD MES VARCHAR(2);
ALTER TABLE DESPES_SERVPUB ADD ANO VARCHAR(4);
ALTER TABLE DESPES_SERVPUB ADD VALORBRUTO NUMERIC(18,2);
ALTER TABLE DESPES_SERVPUB ADD FOLHA_CTRL_ID INTEGER;
