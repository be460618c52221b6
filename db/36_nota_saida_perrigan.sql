-- What the Perrigan and Pelwick invoices read beyond the common header: the
-- shipment's items with the invoice each went on, the order's carrier, the
-- driver named on the shipment, the product's line and the item's note, and
-- the stock lots of the order's items with the product account movement
-- each one is.
CREATE TABLE IF NOT EXISTS zepra_ven.item_romaneio (
  id_item_romaneio numeric PRIMARY KEY
);
ALTER TABLE zepra_ven.item_romaneio ADD COLUMN IF NOT EXISTS sequencial_romaneio   numeric;
ALTER TABLE zepra_ven.item_romaneio ADD COLUMN IF NOT EXISTS sequencial_pedido     numeric;
ALTER TABLE zepra_ven.item_romaneio ADD COLUMN IF NOT EXISTS sequencial_nota_saida numeric;
ALTER TABLE zepra_ven.item_romaneio ADD COLUMN IF NOT EXISTS tipo_item             varchar(2);
CREATE INDEX IF NOT EXISTS item_romaneio_nota ON zepra_ven.item_romaneio (sequencial_nota_saida);

ALTER TABLE zepra_ven.pedido ADD COLUMN IF NOT EXISTS sequencial_transportadora numeric;
ALTER TABLE zepra_ven.romaneio ADD COLUMN IF NOT EXISTS nome_motorista varchar(100);

CREATE TABLE IF NOT EXISTS zepra_ven.linha (
  codigo_linha numeric PRIMARY KEY
);
ALTER TABLE zepra_ven.linha ADD COLUMN IF NOT EXISTS sequencial_linha numeric UNIQUE;
ALTER TABLE zepra_ven.linha ADD COLUMN IF NOT EXISTS sigla            varchar(10);
ALTER TABLE zepra_ven.linha ADD COLUMN IF NOT EXISTS descricao        varchar(60);
ALTER TABLE zepra_ven.produto ADD COLUMN IF NOT EXISTS codigo_linha numeric;
ALTER TABLE zepra_ven.item_saida_produto ADD COLUMN IF NOT EXISTS observacao varchar(4000);

CREATE TABLE IF NOT EXISTS zepra_ven.conta_corrente_produto (
  sequencial_conta_corrente numeric PRIMARY KEY
);
ALTER TABLE zepra_ven.conta_corrente_produto ADD COLUMN IF NOT EXISTS documento varchar(20);
CREATE TABLE IF NOT EXISTS zepra_ven.item_pedido_lote (
  id_item_pedido_lote numeric PRIMARY KEY
);
ALTER TABLE zepra_ven.item_pedido_lote ADD COLUMN IF NOT EXISTS sequencial_item_pedido    numeric;
ALTER TABLE zepra_ven.item_pedido_lote ADD COLUMN IF NOT EXISTS sequencial_conta_corrente numeric;
ALTER TABLE zepra_ven.pedido ADD COLUMN IF NOT EXISTS desconto_especial numeric;
