-- What the Pelwick and Ombrel stand-alone invoices read of a product: the
-- observation printed under its item, its material (whether it is kept by
-- lot and expiry date) and its line.
ALTER TABLE zepra_ven.produto ADD COLUMN IF NOT EXISTS observacao       varchar(4000);
ALTER TABLE zepra_ven.produto ADD COLUMN IF NOT EXISTS codigo_material  numeric;
ALTER TABLE zepra_ven.produto ADD COLUMN IF NOT EXISTS sequencial_linha numeric;
CREATE TABLE IF NOT EXISTS zepra_mat.material (
  codigo_material numeric PRIMARY KEY
);
ALTER TABLE zepra_mat.material ADD COLUMN IF NOT EXISTS utiliza_lote_validade varchar(1) DEFAULT 'N';
CREATE OR REPLACE VIEW zepra_mat.v_material AS
SELECT codigo_material, utiliza_lote_validade FROM zepra_mat.material;

-- The names of the tax kinds, for the Trumel form's retention breakdown.
CREATE TABLE IF NOT EXISTS zepra_fis.tipo_imposto (
  codigo_tipo_imposto numeric PRIMARY KEY
);
ALTER TABLE zepra_fis.tipo_imposto ADD COLUMN IF NOT EXISTS descricao varchar(60);
INSERT INTO zepra_fis.tipo_imposto (codigo_tipo_imposto, descricao)
VALUES (1, 'ICMS'), (2, 'IPI'), (3, 'PIS'), (4, 'COFINS'), (5, 'CSLL'), (6, 'IRRF'), (11, 'ISS')
ON CONFLICT (codigo_tipo_imposto) DO NOTHING;
