-- What the Viranda and Orlanth invoices read beyond the common header: the
-- loading order of a shipment's orders, the sale to a public body, the
-- sales agent's trade name and phone, the ICMS group's reduction and rate
-- under the names the statements use.
ALTER TABLE zepra_ven.pedido ADD COLUMN IF NOT EXISTS ordem_carregamento numeric;
ALTER TABLE zepra_ven.categoria_pedido ADD COLUMN IF NOT EXISTS venda_orgao_publico numeric;
ALTER TABLE zepra_fin.representante ADD COLUMN IF NOT EXISTS nome_fantasia varchar(100);
ALTER TABLE zepra_ven.item_grupo_icms ADD COLUMN IF NOT EXISTS reducao numeric
  GENERATED ALWAYS AS (percentual_reducao) STORED;
ALTER TABLE zepra_ven.item_saida_produto ADD COLUMN IF NOT EXISTS base_calculo numeric(15,2);
