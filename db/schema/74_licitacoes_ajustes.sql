-- Procurement items: the expense element and unfolding of an item, shown beside its sheet.
ALTER TABLE CADPROLIC ADD ELEMENTO VARCHAR(2);
ALTER TABLE CADPROLIC ADD DESDOBRO VARCHAR(2);
