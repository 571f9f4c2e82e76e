/* Asset relations: the account of the demo vehicles in the court's plan, with its name. */
INSERT INTO CONPLA_TCE (BALCO, DESCR, TITCO) VALUES ('1231101030000000000', 'VEÍCULOS', 'VEÍCULOS');
