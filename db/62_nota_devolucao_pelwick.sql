-- What the Pelwick return layout reads beyond the other return forms: the
-- return's kind of invoice (TIPO_NOTA 'T' keeps its entry invoice's number),
-- the products' units a box (the base product of a material holds one of the
-- material's unit), the stock lots each returned item came back in with the
-- product account movement each one is, and the package that lists an
-- item's lot numbers.
ALTER TABLE zepra_ven.devolucao_cliente ADD COLUMN IF NOT EXISTS tipo_nota varchar(1);
ALTER TABLE zepra_ven.produto ADD COLUMN IF NOT EXISTS quantidade_caixa numeric;

CREATE TABLE IF NOT EXISTS zepra_ven.devolucao_cliente_item_lote (
  id_devolucao_cliente_item_lote numeric PRIMARY KEY
);
ALTER TABLE zepra_ven.devolucao_cliente_item_lote ADD COLUMN IF NOT EXISTS id_devolucao_cliente_item numeric;
ALTER TABLE zepra_ven.devolucao_cliente_item_lote ADD COLUMN IF NOT EXISTS numero_lote               varchar(30);
ALTER TABLE zepra_ven.devolucao_cliente_item_lote ADD COLUMN IF NOT EXISTS quantidade                numeric;
ALTER TABLE zepra_ven.devolucao_cliente_item_lote ADD COLUMN IF NOT EXISTS sequencial_conta_corrente numeric;
CREATE INDEX IF NOT EXISTS devolucao_cliente_item_lote_item
  ON zepra_ven.devolucao_cliente_item_lote (id_devolucao_cliente_item);

-- The lot numbers of a returned item, in their order and "/" apart; null when it has none.
CREATE SCHEMA IF NOT EXISTS pkg_devolucao_cliente_item;
CREATE OR REPLACE FUNCTION pkg_devolucao_cliente_item.numero_lote(p_id_devolucao_cliente_item numeric)
RETURNS varchar LANGUAGE sql STABLE AS $$
  SELECT string_agg(numero_lote, '/' ORDER BY numero_lote, id_devolucao_cliente_item_lote)
    FROM zepra_ven.devolucao_cliente_item_lote
   WHERE id_devolucao_cliente_item = p_id_devolucao_cliente_item
     AND numero_lote IS NOT NULL
$$;
