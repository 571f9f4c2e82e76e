/* Expense authorisers: the date from which each one answers for its unit, and the unit's
   chronological registration number. */
ALTER TABLE TABAUTORIZADOR ADD DTINI DATE;
ALTER TABLE TABAUTORIZADOR ADD SEQ INTEGER;
