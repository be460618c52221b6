-- Outgoing invoices: what the host's invoice list form and the outgoing
-- invoice layouts read and write of invoices, their orders, items, products,
-- customers, carriers, loads, receivable titles and taxes. Other pieces of
-- work share these tables, so everything here adds only what is missing.
CREATE SCHEMA IF NOT EXISTS zepra_mat;
CREATE SCHEMA IF NOT EXISTS zepra_fin;
CREATE SCHEMA IF NOT EXISTS zepra_ven;
CREATE SCHEMA IF NOT EXISTS zepra_fis;
CREATE SCHEMA IF NOT EXISTS zepra_pcp;

-- Configuration: the fiscal price table the layouts compare unit prices with.
ALTER TABLE zepra.config_zepra ADD COLUMN IF NOT EXISTS tabela_pauta numeric;

-- Companies: the state the invoice summary compares with the invoice's.
ALTER TABLE zepra_fis.empresa ADD COLUMN IF NOT EXISTS uf varchar(2);

-- States: the region whose ICMS groups apply to a destination.
CREATE TABLE IF NOT EXISTS zepra_mat.estado (
  uf varchar(2) PRIMARY KEY
);
ALTER TABLE zepra_mat.estado ADD COLUMN IF NOT EXISTS descricao varchar(60);
ALTER TABLE zepra_mat.estado ADD COLUMN IF NOT EXISTS regiao    numeric;

-- Fiscal operations and classifications.
CREATE TABLE IF NOT EXISTS zepra_fis.natureza_operacao (
  codigo_natureza_operacao numeric PRIMARY KEY
);
ALTER TABLE zepra_fis.natureza_operacao ADD COLUMN IF NOT EXISTS descricao varchar(100);

CREATE TABLE IF NOT EXISTS zepra_fis.classificacao_fiscal (
  id_classificacao_fiscal numeric PRIMARY KEY
);
ALTER TABLE zepra_fis.classificacao_fiscal ADD COLUMN IF NOT EXISTS codigo_classificacao varchar(10);
ALTER TABLE zepra_fis.classificacao_fiscal ADD COLUMN IF NOT EXISTS codigo_ncm           varchar(10);

-- Sales parameters per company.
ALTER TABLE zepra_ven.parametros ADD COLUMN IF NOT EXISTS serie                    varchar(5);
ALTER TABLE zepra_ven.parametros ADD COLUMN IF NOT EXISTS controla_numeracao_nota  numeric;
ALTER TABLE zepra_ven.parametros ADD COLUMN IF NOT EXISTS imprime_frete_nota       numeric;
ALTER TABLE zepra_ven.parametros ADD COLUMN IF NOT EXISTS utiliza_selo_fiscal      numeric;
ALTER TABLE zepra_ven.parametros ADD COLUMN IF NOT EXISTS percentual_base          numeric;
ALTER TABLE zepra_ven.parametros ADD COLUMN IF NOT EXISTS imprime_tipo_nota        numeric;
ALTER TABLE zepra_ven.parametros ADD COLUMN IF NOT EXISTS imprime_ipi_nota         numeric;
ALTER TABLE zepra_ven.parametros ADD COLUMN IF NOT EXISTS observacao_local_entrega varchar(200);

-- Order categories: the series and species an invoice takes when printed,
-- whether the free-trade-zone (SUFRAMA) exemption applies, the due-date rule.
ALTER TABLE zepra_ven.categoria_pedido ADD COLUMN IF NOT EXISTS serie               varchar(5);
ALTER TABLE zepra_ven.categoria_pedido ADD COLUMN IF NOT EXISTS especie             varchar(5);
ALTER TABLE zepra_ven.categoria_pedido ADD COLUMN IF NOT EXISTS valida_suframa      numeric;
ALTER TABLE zepra_ven.categoria_pedido ADD COLUMN IF NOT EXISTS regra_vencimento    varchar(1);

-- Billing types: the printer port of each.
CREATE TABLE IF NOT EXISTS zepra_ven.tipo_faturamento (
  id_tipo_faturamento numeric PRIMARY KEY
);
ALTER TABLE zepra_ven.tipo_faturamento ADD COLUMN IF NOT EXISTS descricao        varchar(60);
ALTER TABLE zepra_ven.tipo_faturamento ADD COLUMN IF NOT EXISTS porta_impressora varchar(200);

-- The entity's own document and address, used under the billing methods that
-- take them from the entity instead of the customer row.
ALTER TABLE zepra_ven.entidade ADD COLUMN IF NOT EXISTS tipo_pessoa        varchar(1);
ALTER TABLE zepra_ven.entidade ADD COLUMN IF NOT EXISTS cgc_cpf            varchar(20);
ALTER TABLE zepra_ven.entidade ADD COLUMN IF NOT EXISTS inscricao_estadual varchar(20);
ALTER TABLE zepra_ven.entidade ADD COLUMN IF NOT EXISTS endereco           varchar(100);
ALTER TABLE zepra_ven.entidade ADD COLUMN IF NOT EXISTS numero             varchar(10);
ALTER TABLE zepra_ven.entidade ADD COLUMN IF NOT EXISTS bairro             varchar(60);
ALTER TABLE zepra_ven.entidade ADD COLUMN IF NOT EXISTS cidade             varchar(60);
ALTER TABLE zepra_ven.entidade ADD COLUMN IF NOT EXISTS cep                varchar(9);
ALTER TABLE zepra_ven.entidade ADD COLUMN IF NOT EXISTS uf                 varchar(2);
ALTER TABLE zepra_ven.entidade ADD COLUMN IF NOT EXISTS fone               varchar(20);

-- The customer role. State 'EX' is abroad.
CREATE TABLE IF NOT EXISTS zepra_fin.cliente (
  id_entidade numeric PRIMARY KEY
);
ALTER TABLE zepra_fin.cliente ADD COLUMN IF NOT EXISTS codigo_cliente            numeric;
ALTER TABLE zepra_fin.cliente ADD COLUMN IF NOT EXISTS razao_social              varchar(100);
ALTER TABLE zepra_fin.cliente ADD COLUMN IF NOT EXISTS tipo_pessoa               varchar(1);
ALTER TABLE zepra_fin.cliente ADD COLUMN IF NOT EXISTS cgc                       varchar(20);
ALTER TABLE zepra_fin.cliente ADD COLUMN IF NOT EXISTS inscricao_estadual        varchar(20);
ALTER TABLE zepra_fin.cliente ADD COLUMN IF NOT EXISTS endereco                  varchar(100);
ALTER TABLE zepra_fin.cliente ADD COLUMN IF NOT EXISTS numero                    varchar(10);
ALTER TABLE zepra_fin.cliente ADD COLUMN IF NOT EXISTS bairro                    varchar(60);
ALTER TABLE zepra_fin.cliente ADD COLUMN IF NOT EXISTS cidade                    varchar(60);
ALTER TABLE zepra_fin.cliente ADD COLUMN IF NOT EXISTS codigo_cidade             numeric;
ALTER TABLE zepra_fin.cliente ADD COLUMN IF NOT EXISTS cep                       varchar(9);
ALTER TABLE zepra_fin.cliente ADD COLUMN IF NOT EXISTS uf                        varchar(2);
ALTER TABLE zepra_fin.cliente ADD COLUMN IF NOT EXISTS fone                      varchar(20);
ALTER TABLE zepra_fin.cliente ADD COLUMN IF NOT EXISTS suframa                   varchar(20);
ALTER TABLE zepra_fin.cliente ADD COLUMN IF NOT EXISTS data_validade_suframa     timestamp(0);
ALTER TABLE zepra_fin.cliente ADD COLUMN IF NOT EXISTS regime_ricms_decreto_49113 numeric;
ALTER TABLE zepra_fin.cliente ADD COLUMN IF NOT EXISTS endereco_cobranca         varchar(100);
ALTER TABLE zepra_fin.cliente ADD COLUMN IF NOT EXISTS numero_cobranca           varchar(10);
ALTER TABLE zepra_fin.cliente ADD COLUMN IF NOT EXISTS bairro_cobranca           varchar(60);
ALTER TABLE zepra_fin.cliente ADD COLUMN IF NOT EXISTS cidade_cobranca           varchar(60);
ALTER TABLE zepra_fin.cliente ADD COLUMN IF NOT EXISTS cep_cobranca              varchar(9);
ALTER TABLE zepra_fin.cliente ADD COLUMN IF NOT EXISTS uf_cobranca               varchar(2);
CREATE INDEX IF NOT EXISTS cliente_codigo ON zepra_fin.cliente (codigo_cliente);

-- Sales agents; commission type 3 marks the agents whose loads print the
-- observations and trade bills of their own kind.
CREATE TABLE IF NOT EXISTS zepra_fin.representante (
  id_entidade numeric PRIMARY KEY
);
ALTER TABLE zepra_fin.representante ADD COLUMN IF NOT EXISTS razao_social  varchar(100);
ALTER TABLE zepra_fin.representante ADD COLUMN IF NOT EXISTS tipo_comissao numeric;

-- Carriers.
CREATE TABLE IF NOT EXISTS zepra_ven.transportadora (
  id_entidade numeric PRIMARY KEY
);
ALTER TABLE zepra_ven.transportadora ADD COLUMN IF NOT EXISTS razao_social       varchar(100);
ALTER TABLE zepra_ven.transportadora ADD COLUMN IF NOT EXISTS endereco           varchar(100);
ALTER TABLE zepra_ven.transportadora ADD COLUMN IF NOT EXISTS numero             varchar(10);
ALTER TABLE zepra_ven.transportadora ADD COLUMN IF NOT EXISTS cidade             varchar(60);
ALTER TABLE zepra_ven.transportadora ADD COLUMN IF NOT EXISTS uf                 varchar(2);
ALTER TABLE zepra_ven.transportadora ADD COLUMN IF NOT EXISTS cgc                varchar(20);
ALTER TABLE zepra_ven.transportadora ADD COLUMN IF NOT EXISTS inscricao_estadual varchar(20);
ALTER TABLE zepra_ven.transportadora ADD COLUMN IF NOT EXISTS tipo_pessoa        varchar(1);

-- Loads: vehicle, seal; DISTRIBUIR 'C' marks a distribution load.
CREATE TABLE IF NOT EXISTS zepra_ven.romaneio (
  sequencial_romaneio numeric PRIMARY KEY
);
ALTER TABLE zepra_ven.romaneio ADD COLUMN IF NOT EXISTS placa_veiculo varchar(10);
ALTER TABLE zepra_ven.romaneio ADD COLUMN IF NOT EXISTS numero_lacre  varchar(30);
ALTER TABLE zepra_ven.romaneio ADD COLUMN IF NOT EXISTS distribuir    varchar(1);

-- Delivery places of customers.
CREATE TABLE IF NOT EXISTS zepra_ven.local_entrega (
  id_local_entrega numeric PRIMARY KEY
);
ALTER TABLE zepra_ven.local_entrega ADD COLUMN IF NOT EXISTS nome     varchar(100);
ALTER TABLE zepra_ven.local_entrega ADD COLUMN IF NOT EXISTS endereco varchar(100);
ALTER TABLE zepra_ven.local_entrega ADD COLUMN IF NOT EXISTS numero   varchar(10);
ALTER TABLE zepra_ven.local_entrega ADD COLUMN IF NOT EXISTS bairro   varchar(60);
ALTER TABLE zepra_ven.local_entrega ADD COLUMN IF NOT EXISTS cidade   varchar(60);
ALTER TABLE zepra_ven.local_entrega ADD COLUMN IF NOT EXISTS cep      varchar(9);
ALTER TABLE zepra_ven.local_entrega ADD COLUMN IF NOT EXISTS uf       varchar(2);

-- Sales orders.
CREATE TABLE IF NOT EXISTS zepra_ven.pedido (
  sequencial_pedido numeric PRIMARY KEY
);
ALTER TABLE zepra_ven.pedido ADD COLUMN IF NOT EXISTS numero_pedido               numeric;
ALTER TABLE zepra_ven.pedido ADD COLUMN IF NOT EXISTS codigo_empresa              numeric;
ALTER TABLE zepra_ven.pedido ADD COLUMN IF NOT EXISTS codigo_cliente              numeric;
ALTER TABLE zepra_ven.pedido ADD COLUMN IF NOT EXISTS codigo_representante        numeric;
ALTER TABLE zepra_ven.pedido ADD COLUMN IF NOT EXISTS sequencial_categoria_pedido numeric;
ALTER TABLE zepra_ven.pedido ADD COLUMN IF NOT EXISTS sequencial_romaneio         numeric;
ALTER TABLE zepra_ven.pedido ADD COLUMN IF NOT EXISTS id_local_entrega            numeric;
ALTER TABLE zepra_ven.pedido ADD COLUMN IF NOT EXISTS numero_contrato             varchar(30);
ALTER TABLE zepra_ven.pedido ADD COLUMN IF NOT EXISTS data_impressao_nota         timestamp(0);
ALTER TABLE zepra_ven.pedido ADD COLUMN IF NOT EXISTS observacao_corpo_nota       varchar(4000);
ALTER TABLE zepra_ven.pedido ADD COLUMN IF NOT EXISTS observacao_nota             varchar(4000);
-- The customer's own order number, and 'PR' for a load the plant carries itself.
ALTER TABLE zepra_ven.pedido ADD COLUMN IF NOT EXISTS pedido_cliente              varchar(30);
ALTER TABLE zepra_ven.pedido ADD COLUMN IF NOT EXISTS tipo_transporte             varchar(2);

-- Products. CODIGO_PRODUTO is what prints; SEQUENCIAL_PRODUTO what items and
-- price tables refer to. PRECO_POR_UNIDADE 1: priced by the unit, not weight.
ALTER TABLE zepra_ven.produto ADD COLUMN IF NOT EXISTS sequencial_produto      numeric;
ALTER TABLE zepra_ven.produto ADD COLUMN IF NOT EXISTS descricao_faturamento   varchar(100);
ALTER TABLE zepra_ven.produto ADD COLUMN IF NOT EXISTS descricao_exportacao    varchar(100);
ALTER TABLE zepra_ven.produto ADD COLUMN IF NOT EXISTS tipo_frete              varchar(1);
ALTER TABLE zepra_ven.produto ADD COLUMN IF NOT EXISTS codigo_unidade_medida   varchar(6);
ALTER TABLE zepra_ven.produto ADD COLUMN IF NOT EXISTS unidade_peso            varchar(6);
ALTER TABLE zepra_ven.produto ADD COLUMN IF NOT EXISTS preco_por_unidade       numeric;
ALTER TABLE zepra_ven.produto ADD COLUMN IF NOT EXISTS peso_embalagem          numeric;
ALTER TABLE zepra_ven.produto ADD COLUMN IF NOT EXISTS id_classificacao_fiscal numeric;
ALTER TABLE zepra_ven.produto ADD COLUMN IF NOT EXISTS codigo_grupo_icms       numeric;
CREATE UNIQUE INDEX IF NOT EXISTS produto_sequencial ON zepra_ven.produto (sequencial_produto);

-- ICMS groups: per product group, order category and destination region,
-- the invoice observation, the reduction and rate.
CREATE TABLE IF NOT EXISTS zepra_ven.item_grupo_icms (
  id_item_grupo_icms numeric PRIMARY KEY
);
ALTER TABLE zepra_ven.item_grupo_icms ADD COLUMN IF NOT EXISTS codigo_grupo_icms           numeric;
ALTER TABLE zepra_ven.item_grupo_icms ADD COLUMN IF NOT EXISTS sequencial_categoria_pedido numeric;
ALTER TABLE zepra_ven.item_grupo_icms ADD COLUMN IF NOT EXISTS regiao                      numeric;
ALTER TABLE zepra_ven.item_grupo_icms ADD COLUMN IF NOT EXISTS observacao                  varchar(4000);
ALTER TABLE zepra_ven.item_grupo_icms ADD COLUMN IF NOT EXISTS regime_ricms_decreto_49113  numeric;
ALTER TABLE zepra_ven.item_grupo_icms ADD COLUMN IF NOT EXISTS percentual_reducao          numeric;
ALTER TABLE zepra_ven.item_grupo_icms ADD COLUMN IF NOT EXISTS aliquota_icms               numeric;

-- Price tables (the fiscal price table among them).
CREATE TABLE IF NOT EXISTS zepra_ven.item_tabela_preco (
  sequencial_tabela_preco numeric NOT NULL,
  sequencial_produto      numeric NOT NULL,
  PRIMARY KEY (sequencial_tabela_preco, sequencial_produto)
);
ALTER TABLE zepra_ven.item_tabela_preco ADD COLUMN IF NOT EXISTS preco numeric;

-- Freight prices by company, destination city and freight type.
CREATE TABLE IF NOT EXISTS zepra_ven.preco_frete (
  id_preco_frete numeric PRIMARY KEY
);
ALTER TABLE zepra_ven.preco_frete ADD COLUMN IF NOT EXISTS codigo_empresa numeric;
ALTER TABLE zepra_ven.preco_frete ADD COLUMN IF NOT EXISTS codigo_cidade  numeric;
ALTER TABLE zepra_ven.preco_frete ADD COLUMN IF NOT EXISTS tipo_frete     numeric;
ALTER TABLE zepra_ven.preco_frete ADD COLUMN IF NOT EXISTS valor_frete    numeric(15,2);
ALTER TABLE zepra_ven.preco_frete ADD COLUMN IF NOT EXISTS aliquota_icms  numeric;

-- Invoices. ORIGEM 'M' are the stand-alone ones keyed in by hand.
ALTER TABLE zepra_mat.nota_saida ADD COLUMN IF NOT EXISTS sequencial_pedido        numeric;
ALTER TABLE zepra_mat.nota_saida ADD COLUMN IF NOT EXISTS sequencial_romaneio      numeric;
ALTER TABLE zepra_mat.nota_saida ADD COLUMN IF NOT EXISTS id_transportadora        numeric;
ALTER TABLE zepra_mat.nota_saida ADD COLUMN IF NOT EXISTS especie                  varchar(5);
ALTER TABLE zepra_mat.nota_saida ADD COLUMN IF NOT EXISTS uf                       varchar(2);
ALTER TABLE zepra_mat.nota_saida ADD COLUMN IF NOT EXISTS codigo_natureza_operacao numeric;
ALTER TABLE zepra_mat.nota_saida ADD COLUMN IF NOT EXISTS data_saida               timestamp(0);
ALTER TABLE zepra_mat.nota_saida ADD COLUMN IF NOT EXISTS selo_fiscal              varchar(30);
ALTER TABLE zepra_mat.nota_saida ADD COLUMN IF NOT EXISTS total_produtos           numeric(15,2);
ALTER TABLE zepra_mat.nota_saida ADD COLUMN IF NOT EXISTS valor_total              numeric(15,2);
ALTER TABLE zepra_mat.nota_saida ADD COLUMN IF NOT EXISTS frete                    numeric(15,2);
ALTER TABLE zepra_mat.nota_saida ADD COLUMN IF NOT EXISTS despesas_acessorias      numeric(15,2);
ALTER TABLE zepra_mat.nota_saida ADD COLUMN IF NOT EXISTS tipo_frete               varchar(1);
ALTER TABLE zepra_mat.nota_saida ADD COLUMN IF NOT EXISTS quantidade_volumes       numeric;
ALTER TABLE zepra_mat.nota_saida ADD COLUMN IF NOT EXISTS especie_volumes          varchar(30);
ALTER TABLE zepra_mat.nota_saida ADD COLUMN IF NOT EXISTS peso_bruto               numeric(15,3);
ALTER TABLE zepra_mat.nota_saida ADD COLUMN IF NOT EXISTS peso_liquido             numeric(15,3);
ALTER TABLE zepra_mat.nota_saida ADD COLUMN IF NOT EXISTS observacoes              varchar(4000);
ALTER TABLE zepra_mat.nota_saida ADD COLUMN IF NOT EXISTS observacao_corpo         varchar(4000);
ALTER TABLE zepra_mat.nota_saida ADD COLUMN IF NOT EXISTS valor_icms_frete         numeric(15,2);
CREATE INDEX IF NOT EXISTS nota_saida_romaneio ON zepra_mat.nota_saida (sequencial_romaneio);
CREATE INDEX IF NOT EXISTS nota_saida_pedido ON zepra_mat.nota_saida (sequencial_pedido);

-- The company's invoice counter, locked in exclusive mode while numbering.
CREATE TABLE IF NOT EXISTS zepra_mat.nota_saida_sequencia (
  codigo_empresa numeric PRIMARY KEY
);
ALTER TABLE zepra_mat.nota_saida_sequencia ADD COLUMN IF NOT EXISTS sequencia_nota numeric;

-- Invoice items and the weights of their batches.
CREATE TABLE IF NOT EXISTS zepra_ven.item_saida_produto (
  id_item_saida_produto numeric PRIMARY KEY
);
ALTER TABLE zepra_ven.item_saida_produto ADD COLUMN IF NOT EXISTS sequencial_nota_saida      numeric;
ALTER TABLE zepra_ven.item_saida_produto ADD COLUMN IF NOT EXISTS sequencial_produto         numeric;
ALTER TABLE zepra_ven.item_saida_produto ADD COLUMN IF NOT EXISTS quantidade                 numeric;
ALTER TABLE zepra_ven.item_saida_produto ADD COLUMN IF NOT EXISTS peso_liquido               numeric(15,3);
ALTER TABLE zepra_ven.item_saida_produto ADD COLUMN IF NOT EXISTS valor_unitario             numeric(15,4);
ALTER TABLE zepra_ven.item_saida_produto ADD COLUMN IF NOT EXISTS percentual_desconto        numeric;
ALTER TABLE zepra_ven.item_saida_produto ADD COLUMN IF NOT EXISTS codigo_unidade_medida      varchar(6);
ALTER TABLE zepra_ven.item_saida_produto ADD COLUMN IF NOT EXISTS codigo_situacao_tributaria varchar(3);
ALTER TABLE zepra_ven.item_saida_produto ADD COLUMN IF NOT EXISTS aliquota_icms              numeric;
ALTER TABLE zepra_ven.item_saida_produto ADD COLUMN IF NOT EXISTS aliquota_ipi               numeric;
ALTER TABLE zepra_ven.item_saida_produto ADD COLUMN IF NOT EXISTS valor_ipi                  numeric(15,2);
CREATE INDEX IF NOT EXISTS item_saida_produto_nota ON zepra_ven.item_saida_produto (sequencial_nota_saida);

CREATE TABLE IF NOT EXISTS zepra_ven.item_saida_produto_lote (
  id_item_saida_produto_lote numeric PRIMARY KEY
);
ALTER TABLE zepra_ven.item_saida_produto_lote ADD COLUMN IF NOT EXISTS id_item_saida_produto numeric;
ALTER TABLE zepra_ven.item_saida_produto_lote ADD COLUMN IF NOT EXISTS peso                  numeric(15,3);
CREATE INDEX IF NOT EXISTS item_saida_produto_lote_item ON zepra_ven.item_saida_produto_lote (id_item_saida_produto);

-- Discounts of an invoice by kind: 'PR' promotional, 'CO' granted, 'SF'
-- SUFRAMA ICMS, 'IC' ICMS waived, 'SP' and 'SC' SUFRAMA PIS and Cofins, 'ES'
-- and others that print nowhere.
CREATE TABLE IF NOT EXISTS zepra_ven.desconto_nota_saida (
  id_desconto_nota_saida numeric PRIMARY KEY
);
ALTER TABLE zepra_ven.desconto_nota_saida ADD COLUMN IF NOT EXISTS sequencial_nota_saida numeric;
ALTER TABLE zepra_ven.desconto_nota_saida ADD COLUMN IF NOT EXISTS tipo_desconto         varchar(2);
ALTER TABLE zepra_ven.desconto_nota_saida ADD COLUMN IF NOT EXISTS percentual            numeric;
ALTER TABLE zepra_ven.desconto_nota_saida ADD COLUMN IF NOT EXISTS valor                 numeric(15,2);
CREATE INDEX IF NOT EXISTS desconto_nota_saida_nota ON zepra_ven.desconto_nota_saida (sequencial_nota_saida);

-- The entity's current account: entries of an invoice carry its number.
CREATE TABLE IF NOT EXISTS zepra_ven.conta_corrente_entidade (
  id_conta_corrente_entidade numeric PRIMARY KEY
);
ALTER TABLE zepra_ven.conta_corrente_entidade ADD COLUMN IF NOT EXISTS id_entidade           numeric;
ALTER TABLE zepra_ven.conta_corrente_entidade ADD COLUMN IF NOT EXISTS sequencial_nota_saida numeric;
ALTER TABLE zepra_ven.conta_corrente_entidade ADD COLUMN IF NOT EXISTS documento             varchar(30);
ALTER TABLE zepra_ven.conta_corrente_entidade ADD COLUMN IF NOT EXISTS valor                 numeric(15,2);

-- Exports: containers of an order, their invoice, sales order and currency.
CREATE TABLE IF NOT EXISTS zepra_fin.indice (
  codigo_indice numeric PRIMARY KEY
);
ALTER TABLE zepra_fin.indice ADD COLUMN IF NOT EXISTS descricao varchar(60);

CREATE TABLE IF NOT EXISTS zepra_ven.ordem_venda (
  id_ordem_venda numeric PRIMARY KEY
);
ALTER TABLE zepra_ven.ordem_venda ADD COLUMN IF NOT EXISTS codigo_moeda numeric;

CREATE TABLE IF NOT EXISTS zepra_ven.invoice (
  id_invoice numeric PRIMARY KEY
);
ALTER TABLE zepra_ven.invoice ADD COLUMN IF NOT EXISTS id_ordem_venda numeric;

CREATE TABLE IF NOT EXISTS zepra_ven.container (
  id_container numeric PRIMARY KEY
);
ALTER TABLE zepra_ven.container ADD COLUMN IF NOT EXISTS id_invoice        numeric;
ALTER TABLE zepra_ven.container ADD COLUMN IF NOT EXISTS valor_taxa_cambio numeric;

CREATE TABLE IF NOT EXISTS zepra_ven.container_produto (
  id_container_produto numeric PRIMARY KEY
);
ALTER TABLE zepra_ven.container_produto ADD COLUMN IF NOT EXISTS id_container      numeric;
ALTER TABLE zepra_ven.container_produto ADD COLUMN IF NOT EXISTS sequencial_pedido numeric;

-- Receivable titles, their collection kinds, observations and the invoices
-- they belong to.
CREATE TABLE IF NOT EXISTS zepra_fin.especie_cobranca (
  codigo_especie_cobranca varchar(5) PRIMARY KEY
);
ALTER TABLE zepra_fin.especie_cobranca ADD COLUMN IF NOT EXISTS descricao                varchar(60);
-- 'O': the bills show the title's first due date.
ALTER TABLE zepra_fin.especie_cobranca ADD COLUMN IF NOT EXISTS impressao_vencimento_fat varchar(1);

CREATE TABLE IF NOT EXISTS zepra_fin.titulo_receber (
  sequencial_titulo_receber numeric PRIMARY KEY
);
ALTER TABLE zepra_fin.titulo_receber ADD COLUMN IF NOT EXISTS numero_titulo            varchar(30);
ALTER TABLE zepra_fin.titulo_receber ADD COLUMN IF NOT EXISTS codigo_empresa           numeric;
ALTER TABLE zepra_fin.titulo_receber ADD COLUMN IF NOT EXISTS sequencial_pedido        numeric;
ALTER TABLE zepra_fin.titulo_receber ADD COLUMN IF NOT EXISTS codigo_cliente           numeric;
ALTER TABLE zepra_fin.titulo_receber ADD COLUMN IF NOT EXISTS codigo_especie_cobranca  varchar(5);
ALTER TABLE zepra_fin.titulo_receber ADD COLUMN IF NOT EXISTS codigo_representante     numeric;
ALTER TABLE zepra_fin.titulo_receber ADD COLUMN IF NOT EXISTS codigo_banco             numeric;
ALTER TABLE zepra_fin.titulo_receber ADD COLUMN IF NOT EXISTS data_emissao             timestamp(0);
ALTER TABLE zepra_fin.titulo_receber ADD COLUMN IF NOT EXISTS data_vencimento          timestamp(0);
ALTER TABLE zepra_fin.titulo_receber ADD COLUMN IF NOT EXISTS data_vencimento_original timestamp(0);
ALTER TABLE zepra_fin.titulo_receber ADD COLUMN IF NOT EXISTS data_baixa               timestamp(0);
ALTER TABLE zepra_fin.titulo_receber ADD COLUMN IF NOT EXISTS valor                    numeric(15,2);
ALTER TABLE zepra_fin.titulo_receber ADD COLUMN IF NOT EXISTS valor_desconto           numeric(15,2);
ALTER TABLE zepra_fin.titulo_receber ADD COLUMN IF NOT EXISTS data_desconto            timestamp(0);
ALTER TABLE zepra_fin.titulo_receber ADD COLUMN IF NOT EXISTS valor_abatimento         numeric(15,2);
ALTER TABLE zepra_fin.titulo_receber ADD COLUMN IF NOT EXISTS juros_dia                numeric(15,2);
-- 1: an advance, which the older marks block leaves alone.
ALTER TABLE zepra_fin.titulo_receber ADD COLUMN IF NOT EXISTS titulo_adiantamento      numeric DEFAULT 0;
CREATE INDEX IF NOT EXISTS titulo_receber_pedido ON zepra_fin.titulo_receber (sequencial_pedido);

CREATE TABLE IF NOT EXISTS zepra_fin.relacionamento_titulo_receber (
  sequencial_titulo_receber numeric NOT NULL,
  sequencial_nota_saida     numeric NOT NULL,
  PRIMARY KEY (sequencial_titulo_receber, sequencial_nota_saida)
);
ALTER TABLE zepra_fin.relacionamento_titulo_receber ADD COLUMN IF NOT EXISTS sequencial_pedido numeric;
CREATE INDEX IF NOT EXISTS relacionamento_titulo_receber_nota
  ON zepra_fin.relacionamento_titulo_receber (sequencial_nota_saida);

CREATE TABLE IF NOT EXISTS zepra_fin.titulo_receber_observacao (
  id_titulo_receber_observacao numeric PRIMARY KEY
);
ALTER TABLE zepra_fin.titulo_receber_observacao ADD COLUMN IF NOT EXISTS sequencial_titulo_receber numeric;
ALTER TABLE zepra_fin.titulo_receber_observacao ADD COLUMN IF NOT EXISTS observacao1 varchar(200);
ALTER TABLE zepra_fin.titulo_receber_observacao ADD COLUMN IF NOT EXISTS observacao2 varchar(200);
ALTER TABLE zepra_fin.titulo_receber_observacao ADD COLUMN IF NOT EXISTS observacao3 varchar(200);
ALTER TABLE zepra_fin.titulo_receber_observacao ADD COLUMN IF NOT EXISTS observacao4 numeric;

-- Taxes of an invoice by nature of operation. TIPO_IMPOSTO 1 is ICMS, 2 IPI;
-- TIPO_TRIBUTACAO 1 own operation, 2 tax substitution.
CREATE TABLE IF NOT EXISTS zepra_fis.tributacao_saida (
  id_tributacao_saida numeric PRIMARY KEY
);
ALTER TABLE zepra_fis.tributacao_saida ADD COLUMN IF NOT EXISTS sequencial_nota_saida    numeric;
ALTER TABLE zepra_fis.tributacao_saida ADD COLUMN IF NOT EXISTS tipo_imposto             numeric;
ALTER TABLE zepra_fis.tributacao_saida ADD COLUMN IF NOT EXISTS tipo_tributacao          numeric;
ALTER TABLE zepra_fis.tributacao_saida ADD COLUMN IF NOT EXISTS codigo_natureza_operacao numeric;
ALTER TABLE zepra_fis.tributacao_saida ADD COLUMN IF NOT EXISTS base_calculo             numeric(15,2);
ALTER TABLE zepra_fis.tributacao_saida ADD COLUMN IF NOT EXISTS aliquota                 numeric;
ALTER TABLE zepra_fis.tributacao_saida ADD COLUMN IF NOT EXISTS imposto_debitado         numeric(15,2);
ALTER TABLE zepra_fis.tributacao_saida ADD COLUMN IF NOT EXISTS observacao               varchar(4000);
ALTER TABLE zepra_fis.tributacao_saida ADD COLUMN IF NOT EXISTS contador                 numeric;
CREATE INDEX IF NOT EXISTS tributacao_saida_nota ON zepra_fis.tributacao_saida (sequencial_nota_saida);

-- Functions the invoice statements call. Their results are printed or stored
-- as they come.

-- The position of a text inside another, 0 when absent (the run time's Pos).
CREATE OR REPLACE FUNCTION zepra.pos(p_procura varchar, p_texto varchar) RETURNS numeric
LANGUAGE sql IMMUTABLE AS $$ SELECT strpos(p_texto, p_procura)::numeric $$;

-- The invoice's nature of operation: its code as text, its description.
CREATE OR REPLACE FUNCTION zepra_ven.codigo_natureza(p_sequencial_nota_saida numeric) RETURNS varchar
LANGUAGE sql STABLE AS $$
  SELECT n.codigo_natureza_operacao::varchar
    FROM zepra_mat.nota_saida n
   WHERE n.sequencial_nota_saida = p_sequencial_nota_saida
$$;

CREATE OR REPLACE FUNCTION zepra_ven.descricao_natureza(p_sequencial_nota_saida numeric) RETURNS varchar
LANGUAGE sql STABLE AS $$
  SELECT o.descricao
    FROM zepra_mat.nota_saida n
    JOIN zepra_fis.natureza_operacao o ON o.codigo_natureza_operacao = n.codigo_natureza_operacao
   WHERE n.sequencial_nota_saida = p_sequencial_nota_saida
$$;

-- ICMS base and tax of an invoice, own operation (1) or substitution (2).
CREATE OR REPLACE FUNCTION zepra_fis.base_icms(p_sequencial_nota_saida numeric, p_tipo_tributacao numeric DEFAULT 1)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT coalesce(sum(t.base_calculo), 0)
    FROM zepra_fis.tributacao_saida t
   WHERE t.sequencial_nota_saida = p_sequencial_nota_saida
     AND t.tipo_imposto = 1 AND t.tipo_tributacao = p_tipo_tributacao
$$;

CREATE OR REPLACE FUNCTION zepra_fis.valor_icms(p_sequencial_nota_saida numeric, p_tipo_tributacao numeric DEFAULT 1)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT coalesce(sum(t.imposto_debitado), 0)
    FROM zepra_fis.tributacao_saida t
   WHERE t.sequencial_nota_saida = p_sequencial_nota_saida
     AND t.tipo_imposto = 1 AND t.tipo_tributacao = p_tipo_tributacao
$$;

CREATE OR REPLACE FUNCTION zepra_fis.valor_ipi(p_sequencial_nota_saida numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT coalesce(sum(i.valor_ipi), 0)
    FROM zepra_ven.item_saida_produto i
   WHERE i.sequencial_nota_saida = p_sequencial_nota_saida
$$;

-- The contract number of an invoice's order (exports).
CREATE OR REPLACE FUNCTION zepra_pcp.numero_contrato(p_sequencial_nota_saida numeric) RETURNS varchar
LANGUAGE sql STABLE AS $$
  SELECT p.numero_contrato
    FROM zepra_mat.nota_saida n
    JOIN zepra_ven.pedido p ON p.sequencial_pedido = n.sequencial_pedido
   WHERE n.sequencial_nota_saida = p_sequencial_nota_saida
$$;
