-- What the Alvorin, Kestrune and service invoice layouts read besides the
-- outgoing invoice's tables: the collection kind's type on the order, and
-- the electronic-invoice record a service invoice is linked to. Other
-- pieces of work share these tables, so everything here adds only what is
-- missing.
CREATE SCHEMA IF NOT EXISTS zepra_nfe;

-- The collection kind by its id, and its type ('CO': the invoice prints the
-- titles' due dates).
ALTER TABLE zepra_fin.especie_cobranca ADD COLUMN IF NOT EXISTS id_especie_cobranca numeric UNIQUE;
ALTER TABLE zepra_fin.especie_cobranca ADD COLUMN IF NOT EXISTS tipo                varchar(2);
ALTER TABLE zepra_ven.pedido ADD COLUMN IF NOT EXISTS id_especie_cobranca numeric;

-- Electronic invoices; 'A' once the service invoice printed.
CREATE TABLE IF NOT EXISTS zepra_nfe.nota_fiscal (
  id_nota_fiscal numeric PRIMARY KEY
);
ALTER TABLE zepra_nfe.nota_fiscal ADD COLUMN IF NOT EXISTS situacao varchar(1);
ALTER TABLE zepra_mat.nota_saida ADD COLUMN IF NOT EXISTS id_nota_fiscal numeric;
