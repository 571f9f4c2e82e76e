-- Asset relations: the name of each account of the court's plan, shown beside the asset.
ALTER TABLE CONPLA_TCE ADD TITCO VARCHAR(200);
