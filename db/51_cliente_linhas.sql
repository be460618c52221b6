-- What steers sales and dispatch for a customer: per product line the most
-- days of production age it accepts (its refused SIF plants are in
-- RESTRICAO_SIF_CLIENTE), the order categories it may use ("DEFAULT" 1 marks
-- a default; several may be), and the shipping-label layouts used for it.
CREATE SCHEMA IF NOT EXISTS pkg_cliente;

CREATE SEQUENCE IF NOT EXISTS zepra_ven.sq_linha_cliente START 1000;
CREATE TABLE IF NOT EXISTS zepra_ven.linha_cliente (
  id_linha_cliente numeric PRIMARY KEY
);
ALTER TABLE zepra_ven.linha_cliente ADD COLUMN IF NOT EXISTS sequencial_linha     numeric;
ALTER TABLE zepra_ven.linha_cliente ADD COLUMN IF NOT EXISTS codigo_cliente       numeric NOT NULL;
ALTER TABLE zepra_ven.linha_cliente ADD COLUMN IF NOT EXISTS limite_data_producao numeric;
CREATE INDEX IF NOT EXISTS linha_cliente_cliente ON zepra_ven.linha_cliente (codigo_cliente);

CREATE SEQUENCE IF NOT EXISTS zepra_ven.sq_categoria_pedido_cliente START 1000;
CREATE TABLE IF NOT EXISTS zepra_ven.categoria_pedido_cliente (
  id_categoria_pedido_cliente numeric PRIMARY KEY
);
ALTER TABLE zepra_ven.categoria_pedido_cliente ADD COLUMN IF NOT EXISTS codigo_cliente              numeric NOT NULL;
ALTER TABLE zepra_ven.categoria_pedido_cliente ADD COLUMN IF NOT EXISTS sequencial_categoria_pedido numeric;
ALTER TABLE zepra_ven.categoria_pedido_cliente ADD COLUMN IF NOT EXISTS "DEFAULT"                   numeric(1) DEFAULT 0;
CREATE INDEX IF NOT EXISTS categoria_pedido_cliente_cliente ON zepra_ven.categoria_pedido_cliente (codigo_cliente);

-- Labels are the layouts whose DESTINO is 'ET'.
ALTER TABLE zepra_ven.layout_exp ADD COLUMN IF NOT EXISTS destino varchar(2);
CREATE SEQUENCE IF NOT EXISTS zepra_fin.sq_cliente_etiqueta START 1000;
CREATE TABLE IF NOT EXISTS zepra_fin.cliente_etiqueta (
  id_cliente_etiqueta numeric PRIMARY KEY
);
ALTER TABLE zepra_fin.cliente_etiqueta ADD COLUMN IF NOT EXISTS codigo_cliente numeric NOT NULL;
ALTER TABLE zepra_fin.cliente_etiqueta ADD COLUMN IF NOT EXISTS id_layout_exp  numeric NOT NULL;
CREATE INDEX IF NOT EXISTS cliente_etiqueta_cliente ON zepra_fin.cliente_etiqueta (codigo_cliente);

-- The SIF numbers a product-line row of a customer refuses, in the order
-- they were given, separated by ", "; nothing when there is none.
CREATE OR REPLACE FUNCTION pkg_cliente.sif_bloqueado(p_id_linha_cliente numeric)
RETURNS varchar LANGUAGE sql STABLE AS $$
  SELECT string_agg(r.codigo_sif::text, ', ' ORDER BY r.id_restricao_sif_cliente)::varchar
    FROM zepra_ven.restricao_sif_cliente r
   WHERE r.id_linha_cliente = p_id_linha_cliente
$$;
