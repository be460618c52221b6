-- The Bexlon outgoing invoice: what its order category says of the ICMS
-- boxes and the freight, and the order's date.
ALTER TABLE zepra_ven.categoria_pedido ADD COLUMN IF NOT EXISTS destaca_icms             numeric DEFAULT 1;
ALTER TABLE zepra_ven.categoria_pedido ADD COLUMN IF NOT EXISTS categoria_serosa         numeric DEFAULT 0;
ALTER TABLE zepra_ven.categoria_pedido ADD COLUMN IF NOT EXISTS calcula_icms_sobre_frete numeric DEFAULT 0;
ALTER TABLE zepra_ven.pedido ADD COLUMN IF NOT EXISTS data_pedido timestamp(0);
