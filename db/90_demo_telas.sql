-- The demo screens under host/demo: a small table of packing units that the
-- list and edit screens browse, insert, change and delete. Not a table of
-- the system; the module login gets its rights through the default
-- privileges of the template, as every other table here.
CREATE TABLE zepra.demo_unidade (
  codigo    numeric PRIMARY KEY,
  descricao varchar(40) NOT NULL,
  criado    timestamp(0),
  valor     numeric
);

INSERT INTO zepra.demo_unidade (codigo, descricao, criado, valor) VALUES
  (1, 'Caixa de papelão 20 kg', '2024-03-05 00:00:00', 4.50),
  (2, 'Fardo de charque', '2024-03-06 08:30:00', 12.00),
  (3, 'Bandeja de miúdos', '2024-03-07 00:00:00', 1.25),
  (4, 'Saco de ração 40 kg', NULL, 38.90),
  (5, 'Peça de carcaça resfriada', '2024-04-01 00:00:00', NULL);
