-- The price tables a customer may buy at (one of them its default), the
-- kinds of price table, and the rebuild of a customer's price tables from
-- its customer type when the type uses the standard price table.
CREATE SCHEMA IF NOT EXISTS zepra_ger;
CREATE SCHEMA IF NOT EXISTS pkg_tipo_cliente;

-- CANCELADO 1: the table is no longer offered to anyone.
ALTER TABLE zepra_ven.tabela_preco ADD COLUMN IF NOT EXISTS cancelado numeric(1);

CREATE SEQUENCE IF NOT EXISTS zepra_fin.sq_cliente_tabela_preco START 1000;
CREATE TABLE IF NOT EXISTS zepra_fin.cliente_tabela_preco (
  id_cliente_tabela_preco numeric PRIMARY KEY
);
ALTER TABLE zepra_fin.cliente_tabela_preco ADD COLUMN IF NOT EXISTS codigo_cliente          numeric NOT NULL;
ALTER TABLE zepra_fin.cliente_tabela_preco ADD COLUMN IF NOT EXISTS sequencial_tabela_preco numeric NOT NULL;
ALTER TABLE zepra_fin.cliente_tabela_preco ADD COLUMN IF NOT EXISTS padrao                  numeric DEFAULT 0;
CREATE INDEX IF NOT EXISTS cliente_tabela_preco_cliente ON zepra_fin.cliente_tabela_preco (codigo_cliente);

-- Approval levels; what they mean belongs to other modules.
CREATE TABLE IF NOT EXISTS zepra_ger.tipo_alcada (
  id_tipo_alcada numeric PRIMARY KEY,
  descricao varchar(60)
);

-- Kinds of price table. PERMITIR_ALTERAR_PRECO is the flag of the box
-- "Desabilitar Visualização do Preço de Tabela na Digitação do Pedido".
CREATE SEQUENCE IF NOT EXISTS zepra_ven.sq_tipo_tabela START 1000;
CREATE TABLE IF NOT EXISTS zepra_ven.tipo_tabela (
  id_tipo_tabela numeric PRIMARY KEY
);
ALTER TABLE zepra_ven.tipo_tabela ADD COLUMN IF NOT EXISTS descricao              varchar(60);
ALTER TABLE zepra_ven.tipo_tabela ADD COLUMN IF NOT EXISTS necessita_aprovacao    numeric(1) DEFAULT 0;
ALTER TABLE zepra_ven.tipo_tabela ADD COLUMN IF NOT EXISTS necessita_permissao    numeric(1) DEFAULT 0;
ALTER TABLE zepra_ven.tipo_tabela ADD COLUMN IF NOT EXISTS id_tipo_alcada         numeric;
ALTER TABLE zepra_ven.tipo_tabela ADD COLUMN IF NOT EXISTS permitir_alterar_preco numeric(1) DEFAULT 1;
ALTER TABLE zepra_ven.tipo_tabela ADD COLUMN IF NOT EXISTS tabela_custo           numeric(1) DEFAULT 0;
ALTER TABLE zepra_ven.tipo_tabela ADD COLUMN IF NOT EXISTS tabela_venda           numeric(1) DEFAULT 1;
ALTER TABLE zepra_ven.tipo_tabela ADD COLUMN IF NOT EXISTS campanha_venda         numeric(1) DEFAULT 0;

-- ZEPRA_FIN.PKG_TIPO_CLIENTE.ATUALIZAR_TABELA_PRECO_CLIENTE: for a type that
-- uses the standard price table, the customer's price tables become the
-- type's table alone, as its default (none when the type names no table).
-- A customer that already has exactly that is left untouched, so asking
-- again changes nothing. A type that does not use the standard table
-- changes nothing.
CREATE OR REPLACE FUNCTION pkg_tipo_cliente.atualizar_tabela_preco_cliente(p_sequencial_tipo_cliente numeric,
                                                                          p_codigo_cliente numeric)
RETURNS void LANGUAGE plpgsql AS $$
DECLARE
  v_padrao numeric;
  v_tabela numeric;
BEGIN
  SELECT coalesce(t.utiliza_tabela_preco_padrao, 0), t.sequencial_tabela_preco INTO v_padrao, v_tabela
    FROM zepra_fin.tipo_cliente t
   WHERE t.sequencial_tipo_cliente = p_sequencial_tipo_cliente;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'Tipo de cliente % não encontrado.', p_sequencial_tipo_cliente;
  END IF;
  IF v_padrao <> 1 THEN
    RETURN;
  END IF;
  IF v_tabela IS NULL THEN
    DELETE FROM zepra_fin.cliente_tabela_preco WHERE codigo_cliente = p_codigo_cliente;
    RETURN;
  END IF;
  IF (SELECT count(*) = 1 AND bool_and(ct.sequencial_tabela_preco = v_tabela AND ct.padrao = 1)
        FROM zepra_fin.cliente_tabela_preco ct WHERE ct.codigo_cliente = p_codigo_cliente) THEN
    RETURN;
  END IF;
  DELETE FROM zepra_fin.cliente_tabela_preco WHERE codigo_cliente = p_codigo_cliente;
  INSERT INTO zepra_fin.cliente_tabela_preco (id_cliente_tabela_preco, codigo_cliente, sequencial_tabela_preco, padrao)
  VALUES (nextval('zepra_fin.sq_cliente_tabela_preco'), p_codigo_cliente, v_tabela, 1);
END
$$;
