-- What the trip-monitoring selections read: the company's settings for the
-- service, the manifest's company, region, carrier, driver, weighing and
-- transshipment, the orders' delivery places and dates.
CREATE SCHEMA IF NOT EXISTS zepra_pec;

ALTER TABLE zepra_ven.parametros ADD COLUMN IF NOT EXISTS utiliza_monitoramento_viagem numeric;
ALTER TABLE zepra_ven.parametros ADD COLUMN IF NOT EXISTS web_service_host             varchar(200);
ALTER TABLE zepra_ven.parametros ADD COLUMN IF NOT EXISTS web_service_url              varchar(200);
ALTER TABLE zepra_ven.parametros ADD COLUMN IF NOT EXISTS web_service_usuario          varchar(60);
ALTER TABLE zepra_ven.parametros ADD COLUMN IF NOT EXISTS web_service_senha            varchar(60);
ALTER TABLE zepra_ven.parametros ADD COLUMN IF NOT EXISTS caminho_exportacao_xml       varchar(200);
ALTER TABLE zepra_ven.parametros ADD COLUMN IF NOT EXISTS codigo_cancelamento          varchar(20);
ALTER TABLE zepra_ven.parametros ADD COLUMN IF NOT EXISTS tipo_monitoramento           varchar(20);
ALTER TABLE zepra_ven.parametros ADD COLUMN IF NOT EXISTS layout_integracao            varchar(20);
ALTER TABLE zepra_ven.parametros ADD COLUMN IF NOT EXISTS temperatura_maxima           numeric;
ALTER TABLE zepra_ven.parametros ADD COLUMN IF NOT EXISTS temperatura_minima           numeric;

ALTER TABLE zepra_fis.empresa ADD COLUMN IF NOT EXISTS cep varchar(10);

ALTER TABLE zepra_ven.romaneio ADD COLUMN IF NOT EXISTS codigo_empresa             numeric;
ALTER TABLE zepra_ven.romaneio ADD COLUMN IF NOT EXISTS sequencial_regiao_venda    numeric;
ALTER TABLE zepra_ven.romaneio ADD COLUMN IF NOT EXISTS sequencial_transportadora  numeric;
ALTER TABLE zepra_ven.romaneio ADD COLUMN IF NOT EXISTS id_pesagem                 numeric;
ALTER TABLE zepra_ven.romaneio ADD COLUMN IF NOT EXISTS possui_romaneio_transbordo numeric DEFAULT 0;
ALTER TABLE zepra_ven.romaneio ADD COLUMN IF NOT EXISTS sequencial_romaneio_mestre numeric;
ALTER TABLE zepra_ven.romaneio ADD COLUMN IF NOT EXISTS transbordo_carga           numeric DEFAULT 0;

CREATE TABLE IF NOT EXISTS zepra_pec.pesagem (
  id_pesagem numeric PRIMARY KEY
);
ALTER TABLE zepra_pec.pesagem ADD COLUMN IF NOT EXISTS peso_bruto numeric(15,3);

-- The order's delivery place of the customer's places (zepra_fin.local_entrega).
ALTER TABLE zepra_ven.pedido ADD COLUMN IF NOT EXISTS sequencial_local_entrega numeric;
ALTER TABLE zepra_ven.pedido ADD COLUMN IF NOT EXISTS data_entrega             timestamp(0);

-- The production-batch figures of an invoice item's product in its order:
-- the order items' shipping mode and quantities, their packaging, the
-- product's classification and production tare, the batch links' weights,
-- quantities and tares and the entry batches' dates.
ALTER TABLE zepra_ven.item_pedido ADD COLUMN IF NOT EXISTS sequencial_embalagem   numeric;
-- 'B': shipped by its gross weight.
ALTER TABLE zepra_ven.item_pedido ADD COLUMN IF NOT EXISTS modo_embarque          varchar(1);
ALTER TABLE zepra_ven.item_pedido ADD COLUMN IF NOT EXISTS quantidade_peso_bruto  numeric(15,3);
ALTER TABLE zepra_ven.item_pedido ADD COLUMN IF NOT EXISTS quantidade_peso        numeric(15,3);
ALTER TABLE zepra_ven.item_pedido ADD COLUMN IF NOT EXISTS quantidade_embalagem   numeric;
ALTER TABLE zepra_ven.item_pedido ADD COLUMN IF NOT EXISTS quantidade_faturar     numeric;

-- 'CCO': the packaging and tares do not add to the shipped weight.
ALTER TABLE zepra_ven.produto ADD COLUMN IF NOT EXISTS tipo_classificacao varchar(3);
ALTER TABLE zepra_ven.produto ADD COLUMN IF NOT EXISTS tara_producao      numeric(15,3);

CREATE TABLE IF NOT EXISTS zepra_ven.embalagem (
  sequencial_embalagem numeric PRIMARY KEY
);
ALTER TABLE zepra_ven.embalagem ADD COLUMN IF NOT EXISTS descricao                 varchar(60);
ALTER TABLE zepra_ven.embalagem ADD COLUMN IF NOT EXISTS peso_embalagem_individual numeric(15,3);
ALTER TABLE zepra_ven.embalagem ADD COLUMN IF NOT EXISTS peso_embalagem            numeric(15,3);
ALTER TABLE zepra_ven.embalagem ADD COLUMN IF NOT EXISTS peso_embalagem_coletiva   numeric(15,3);

CREATE TABLE IF NOT EXISTS zepra_pcp.lote_entrada (
  sequencial_lote_entrada numeric PRIMARY KEY
);
ALTER TABLE zepra_pcp.lote_entrada ADD COLUMN IF NOT EXISTS data_producao timestamp(0);
ALTER TABLE zepra_pcp.lote_entrada ADD COLUMN IF NOT EXISTS data_validade timestamp(0);

ALTER TABLE zepra_ven.item_pedido_lote ADD COLUMN IF NOT EXISTS sequencial_lote_entrada numeric;
ALTER TABLE zepra_ven.item_pedido_lote ADD COLUMN IF NOT EXISTS peso                    numeric(15,3);
ALTER TABLE zepra_ven.item_pedido_lote ADD COLUMN IF NOT EXISTS quantidade              numeric;
ALTER TABLE zepra_ven.item_pedido_lote ADD COLUMN IF NOT EXISTS tara_total              numeric(15,3);
CREATE INDEX IF NOT EXISTS item_pedido_lote_item ON zepra_ven.item_pedido_lote (sequencial_item_pedido);
