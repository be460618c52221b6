-- The customer's personal data and credit: the credit requests with the
-- credit department's answer, the documents a registration type asks for,
-- the crops offered as guarantee, the customer's information values towards
-- its suppliers, its attached files, the government entity kinds, and the
-- packages that convert a value into a crop's quantity and give a
-- customer's credit standing. Other parts share some of these tables, so
-- everything adds only what is missing.
CREATE SCHEMA IF NOT EXISTS pkg_cpr;
CREATE SCHEMA IF NOT EXISTS pkg_cliente;

-- What the credit analysis outside the module writes into a request.
ALTER TABLE zepra_fin.limite_solicitacao ADD COLUMN IF NOT EXISTS data_situacao               timestamp(0);
ALTER TABLE zepra_fin.limite_solicitacao ADD COLUMN IF NOT EXISTS valor_anterior              numeric(15,2);
ALTER TABLE zepra_fin.limite_solicitacao ADD COLUMN IF NOT EXISTS observacao                  varchar(500);
ALTER TABLE zepra_fin.limite_solicitacao ADD COLUMN IF NOT EXISTS sequencial_situacao_cliente numeric;
ALTER TABLE zepra_fin.limite_solicitacao ADD COLUMN IF NOT EXISTS valor_aprovado              numeric(15,2);
ALTER TABLE zepra_fin.limite_solicitacao ADD COLUMN IF NOT EXISTS valor_recomendado           numeric(15,2);
ALTER TABLE zepra_fin.limite_solicitacao ADD COLUMN IF NOT EXISTS situacao_aprovada           numeric;
ALTER TABLE zepra_fin.limite_solicitacao ADD COLUMN IF NOT EXISTS data_aprovacao              timestamp(0);
ALTER TABLE zepra_fin.limite_solicitacao ADD COLUMN IF NOT EXISTS usuario_aprovacao           varchar(30);
CREATE INDEX IF NOT EXISTS limite_solicitacao_cliente ON zepra_fin.limite_solicitacao (codigo_cliente);

-- The most a customer may order at once.
ALTER TABLE zepra_fin.cliente ADD COLUMN IF NOT EXISTS limite_pedido numeric(15,2);

-- The documents a registration type asks for, with their delivery term.
CREATE TABLE IF NOT EXISTS zepra_fin.tipo_cadastro_documento (
  id_tipo_cadastro_documento numeric PRIMARY KEY,
  id_tipo_cadastro           numeric NOT NULL,
  descricao                  varchar(60),
  prazo_entrega              numeric
);
CREATE SEQUENCE IF NOT EXISTS zepra_fin.sq_cliente_documentos START 1000;
CREATE TABLE IF NOT EXISTS zepra_fin.cliente_documentos (
  id_cliente_documento       numeric PRIMARY KEY,
  codigo_cliente             numeric NOT NULL,
  id_tipo_cadastro_documento numeric NOT NULL,
  data_vencimento            timestamp(0),
  data_entrega               timestamp(0),
  usuario                    varchar(30)
);
CREATE INDEX IF NOT EXISTS cliente_documentos_cliente ON zepra_fin.cliente_documentos (codigo_cliente);

-- A crop as a guarantee: its unit, mean yield per hectare and kilograms per
-- unit, and the unit's price by date.
ALTER TABLE zepra_agr.cultura ADD COLUMN IF NOT EXISTS codigo_unidade_medida  varchar(6);
ALTER TABLE zepra_agr.cultura ADD COLUMN IF NOT EXISTS media_produtividade_ha numeric;
ALTER TABLE zepra_agr.cultura ADD COLUMN IF NOT EXISTS fator_conversao_kg     numeric;
CREATE TABLE IF NOT EXISTS zepra_agr.cotacao_cultura (
  id_cultura numeric NOT NULL,
  data       timestamp(0) NOT NULL,
  valor      numeric NOT NULL,
  PRIMARY KEY (id_cultura, data)
);
-- The value in units of the crop at the newest price on or before the base
-- date; nothing when the crop has no price by then.
CREATE OR REPLACE FUNCTION pkg_cpr.converte_valor_unidade(p_id_cultura numeric, p_valor numeric,
                                                          p_data_base timestamp)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT ROUND(p_valor / c.valor, 3)
    FROM zepra_agr.cotacao_cultura c
   WHERE c.id_cultura = p_id_cultura AND c.data <= p_data_base AND c.valor <> 0
   ORDER BY c.data DESC
   LIMIT 1
$$;

-- A customer's credit standing: its limit, what it owes (open titles) and
-- what its orders not yet invoiced are worth.
CREATE TABLE IF NOT EXISTS zepra_fin.titulo_cliente (
  id_titulo_cliente numeric PRIMARY KEY,
  codigo_cliente    numeric NOT NULL,
  valor_aberto      numeric(15,2) NOT NULL
);
CREATE TABLE IF NOT EXISTS zepra_ven.pedido_pendente (
  id_pedido_pendente numeric PRIMARY KEY,
  codigo_cliente     numeric NOT NULL,
  codigo_empresa     numeric,
  valor              numeric(15,2) NOT NULL
);
CREATE OR REPLACE FUNCTION pkg_cliente.limite_credito(p_codigo_cliente numeric)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT c.limite_credito FROM zepra_fin.cliente c WHERE c.codigo_cliente = p_codigo_cliente
$$;
CREATE OR REPLACE FUNCTION pkg_cliente.valor_debito(p_codigo_cliente numeric)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT COALESCE(SUM(t.valor_aberto), 0) FROM zepra_fin.titulo_cliente t WHERE t.codigo_cliente = p_codigo_cliente
$$;
-- Company 0 counts the orders of every company; the third argument is an
-- order to leave out (0: none).
CREATE OR REPLACE FUNCTION pkg_cliente.pedidos_pendentes(p_codigo_cliente numeric, p_codigo_empresa numeric,
                                                         p_id_pedido numeric)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT COALESCE(SUM(p.valor), 0) FROM zepra_ven.pedido_pendente p
   WHERE p.codigo_cliente = p_codigo_cliente
     AND (p_codigo_empresa = 0 OR p.codigo_empresa = p_codigo_empresa)
     AND p.id_pedido_pendente <> p_id_pedido
$$;

-- The kinds of government entity with their reduction, and the kinds of
-- operation with them, as the tax module keeps them.
CREATE TABLE IF NOT EXISTS zepra_fis.tipo_ente_governamental (
  codigo             numeric PRIMARY KEY,
  descricao          varchar(100),
  percentual_reducao numeric(5,2)
);
CREATE TABLE IF NOT EXISTS zepra_fis.tipo_oper_governamental (
  codigo    numeric PRIMARY KEY,
  descricao varchar(100)
);
CREATE OR REPLACE VIEW zepra_fis.v_tipo_ente_governamental AS
  SELECT codigo, descricao, percentual_reducao FROM zepra_fis.tipo_ente_governamental;
CREATE OR REPLACE VIEW zepra_fis.v_tipo_oper_governamental AS
  SELECT codigo, descricao FROM zepra_fis.tipo_oper_governamental;
INSERT INTO zepra_fis.tipo_ente_governamental (codigo, descricao, percentual_reducao)
VALUES (0, 'NÃO SE APLICA', 0), (1, 'UNIÃO', 10), (2, 'ESTADO', 5), (3, 'DISTRITO FEDERAL', 5), (4, 'MUNICÍPIO', 3)
ON CONFLICT (codigo) DO NOTHING;
INSERT INTO zepra_fis.tipo_oper_governamental (codigo, descricao)
VALUES (1, 'FORNECIMENTO'), (2, 'RECEBIMENTO DO PAGAMENTO')
ON CONFLICT (codigo) DO NOTHING;

-- Information values of a customer towards a supplier; a restricted type
-- takes only its listed values.
CREATE TABLE IF NOT EXISTS zepra_fin.tipo_informacao (
  id_tipo_informacao numeric PRIMARY KEY,
  descricao          varchar(60),
  restricao_valor    numeric DEFAULT 0
);
CREATE TABLE IF NOT EXISTS zepra_fin.tipo_informacao_valor (
  id_tipo_informacao numeric NOT NULL,
  valor              varchar(60) NOT NULL,
  descricao          varchar(100),
  PRIMARY KEY (id_tipo_informacao, valor)
);
CREATE SEQUENCE IF NOT EXISTS zepra_fin.sq_cliente_fornecedor START 1000;
CREATE TABLE IF NOT EXISTS zepra_fin.cliente_fornecedor (
  id_cliente_fornecedor numeric PRIMARY KEY,
  codigo_cliente        numeric NOT NULL,
  codigo_fornecedor     numeric NOT NULL,
  id_tipo_informacao    numeric NOT NULL,
  valor                 varchar(60)
);
CREATE INDEX IF NOT EXISTS cliente_fornecedor_cliente ON zepra_fin.cliente_fornecedor (codigo_cliente);

-- Files attached to a customer; the database stamps when and by whom.
CREATE SEQUENCE IF NOT EXISTS zepra_fin.sq_anexo_cliente START 1000;
CREATE TABLE IF NOT EXISTS zepra_fin.anexo_cliente (
  id_anexo       numeric PRIMARY KEY,
  codigo_cliente numeric NOT NULL,
  observacao     varchar(80),
  nome_anexo     varchar(255),
  anexo          bytea,
  data           timestamp(0) DEFAULT CAST(STATEMENT_TIMESTAMP() AS TIMESTAMP(0)),
  usuario        varchar(30) DEFAULT upper(current_user)
);
CREATE INDEX IF NOT EXISTS anexo_cliente_cliente ON zepra_fin.anexo_cliente (codigo_cliente);

-- An order category's tolerance over the credit limit, in percent.
ALTER TABLE zepra_ven.categoria_pedido ADD COLUMN IF NOT EXISTS tolerancia numeric(5,2);
