/* The commitments as the commitment layouts read them: the balance of the commitment before
   the row (SATUA), its expense classification (category, group, modality, element, unfolding
   and its detail SUBDESDOBRO); and the estimated value of a procurement process. */
ALTER TABLE DESPES ADD SATUA NUMERIC(15,2);
ALTER TABLE DESPES ADD CATEGORIA VARCHAR(1);
ALTER TABLE DESPES ADD GRUPO VARCHAR(1);
ALTER TABLE DESPES ADD MODALIDADE VARCHAR(2);
ALTER TABLE DESPES ADD DESDOBRO VARCHAR(2);
ALTER TABLE DESPES ADD SUBDESDOBRO VARCHAR(2);

ALTER TABLE CADLIC ADD VALOR NUMERIC(15,2);
