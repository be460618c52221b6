-- The Bexlon stand-alone invoice: the ICMS rate of the invoice's freight.
ALTER TABLE zepra_mat.nota_saida ADD COLUMN IF NOT EXISTS aliquota_frete numeric;
