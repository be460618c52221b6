-- Customer returns: the return, its entry invoice (the invoice the plant
-- issues to take the goods back), the outgoing invoices and items it returns,
-- the discounts of outgoing invoices, and the functions the return layouts'
-- header query calls. Other pieces of work share these tables, so everything
-- here adds only what is missing.
CREATE SCHEMA IF NOT EXISTS zepra_mat;
CREATE SCHEMA IF NOT EXISTS zepra_fin;
CREATE SCHEMA IF NOT EXISTS zepra_ven;

-- Entry invoices. SITUACAO 'I' printed, 'C' cancelled; TIPO_FRETE 'C' (CIF).
CREATE TABLE IF NOT EXISTS zepra_mat.nota_entrada (
  sequencial_nota_entrada numeric PRIMARY KEY
);
ALTER TABLE zepra_mat.nota_entrada ADD COLUMN IF NOT EXISTS nota_entrada              numeric;
ALTER TABLE zepra_mat.nota_entrada ADD COLUMN IF NOT EXISTS codigo_empresa            numeric;
ALTER TABLE zepra_mat.nota_entrada ADD COLUMN IF NOT EXISTS codigo_fornecedor         numeric;
ALTER TABLE zepra_mat.nota_entrada ADD COLUMN IF NOT EXISTS codigo_cliente            numeric;
ALTER TABLE zepra_mat.nota_entrada ADD COLUMN IF NOT EXISTS especie                   varchar(5);
ALTER TABLE zepra_mat.nota_entrada ADD COLUMN IF NOT EXISTS serie                     varchar(5);
ALTER TABLE zepra_mat.nota_entrada ADD COLUMN IF NOT EXISTS data_entrada              timestamp(0);
ALTER TABLE zepra_mat.nota_entrada ADD COLUMN IF NOT EXISTS data_emissao              timestamp(0);
ALTER TABLE zepra_mat.nota_entrada ADD COLUMN IF NOT EXISTS total_produtos            numeric(15,2);
ALTER TABLE zepra_mat.nota_entrada ADD COLUMN IF NOT EXISTS valor_total               numeric(15,2);
ALTER TABLE zepra_mat.nota_entrada ADD COLUMN IF NOT EXISTS descontos                 numeric(15,2);
ALTER TABLE zepra_mat.nota_entrada ADD COLUMN IF NOT EXISTS frete                     numeric(15,2);
ALTER TABLE zepra_mat.nota_entrada ADD COLUMN IF NOT EXISTS despesas_acessorias       numeric(15,2);
ALTER TABLE zepra_mat.nota_entrada ADD COLUMN IF NOT EXISTS especie_volumes           varchar(30);
ALTER TABLE zepra_mat.nota_entrada ADD COLUMN IF NOT EXISTS situacao                  varchar(1);
ALTER TABLE zepra_mat.nota_entrada ADD COLUMN IF NOT EXISTS tipo_frete                varchar(1);
ALTER TABLE zepra_mat.nota_entrada ADD COLUMN IF NOT EXISTS sequencial_lancamento     numeric;
ALTER TABLE zepra_mat.nota_entrada ADD COLUMN IF NOT EXISTS peso_bruto                numeric(15,3);
ALTER TABLE zepra_mat.nota_entrada ADD COLUMN IF NOT EXISTS peso_liquido              numeric(15,3);
ALTER TABLE zepra_mat.nota_entrada ADD COLUMN IF NOT EXISTS sequencial_transportadora numeric;
-- The operation a return takes the goods back under.
ALTER TABLE zepra_mat.nota_entrada ADD COLUMN IF NOT EXISTS codigo_natureza_operacao  numeric;
-- Its remarks, and the tax substitution's base and value the Dunmere return forms print.
ALTER TABLE zepra_mat.nota_entrada ADD COLUMN IF NOT EXISTS observacoes               varchar(4000);
ALTER TABLE zepra_mat.nota_entrada ADD COLUMN IF NOT EXISTS base_icms_substituicao    numeric(15,2);
ALTER TABLE zepra_mat.nota_entrada ADD COLUMN IF NOT EXISTS valor_icms_substituicao   numeric(15,2);
-- The rural property the entry invoice was issued for, and its internal-use flag.
ALTER TABLE zepra_mat.nota_entrada ADD COLUMN IF NOT EXISTS id_propriedade_rural      numeric;
ALTER TABLE zepra_mat.nota_entrada ADD COLUMN IF NOT EXISTS uso_interno               numeric(1);
CREATE INDEX IF NOT EXISTS nota_entrada_empresa ON zepra_mat.nota_entrada (codigo_empresa, serie);

-- Returns. SITUACAO 'I' once the entry invoice is printed, NUMERO_NOTA_ENTRADA
-- the number printed on it.
CREATE SEQUENCE IF NOT EXISTS zepra_ven.sq_devolucao_cliente START 1000;
CREATE TABLE IF NOT EXISTS zepra_ven.devolucao_cliente (
  id_devolucao_cliente numeric PRIMARY KEY
);
ALTER TABLE zepra_ven.devolucao_cliente ADD COLUMN IF NOT EXISTS situacao                varchar(1);
ALTER TABLE zepra_ven.devolucao_cliente ADD COLUMN IF NOT EXISTS observacao              varchar(4000);
ALTER TABLE zepra_ven.devolucao_cliente ADD COLUMN IF NOT EXISTS sequencial_nota_entrada numeric;
ALTER TABLE zepra_ven.devolucao_cliente ADD COLUMN IF NOT EXISTS numero_nota_entrada     numeric;
ALTER TABLE zepra_ven.devolucao_cliente ADD COLUMN IF NOT EXISTS id_propriedade_rural    numeric;
CREATE INDEX IF NOT EXISTS devolucao_cliente_nota_entrada ON zepra_ven.devolucao_cliente (sequencial_nota_entrada);

-- The outgoing invoices a return takes back.
CREATE TABLE IF NOT EXISTS zepra_ven.devolucao_cliente_nota (
  id_devolucao_cliente_nota numeric PRIMARY KEY
);
ALTER TABLE zepra_ven.devolucao_cliente_nota ADD COLUMN IF NOT EXISTS id_devolucao_cliente  numeric;
ALTER TABLE zepra_ven.devolucao_cliente_nota ADD COLUMN IF NOT EXISTS sequencial_nota_saida numeric;
CREATE INDEX IF NOT EXISTS devolucao_cliente_nota_devolucao ON zepra_ven.devolucao_cliente_nota (id_devolucao_cliente);

-- The returned items of each returned invoice.
CREATE TABLE IF NOT EXISTS zepra_ven.devolucao_cliente_item (
  id_devolucao_cliente_item numeric PRIMARY KEY
);
ALTER TABLE zepra_ven.devolucao_cliente_item ADD COLUMN IF NOT EXISTS id_devolucao_cliente_nota      numeric;
ALTER TABLE zepra_ven.devolucao_cliente_item ADD COLUMN IF NOT EXISTS sequencial_produto             numeric;
ALTER TABLE zepra_ven.devolucao_cliente_item ADD COLUMN IF NOT EXISTS quantidade                     numeric;
ALTER TABLE zepra_ven.devolucao_cliente_item ADD COLUMN IF NOT EXISTS peso                           numeric(15,3);
ALTER TABLE zepra_ven.devolucao_cliente_item ADD COLUMN IF NOT EXISTS valor_unitario                 numeric(15,4);
ALTER TABLE zepra_ven.devolucao_cliente_item ADD COLUMN IF NOT EXISTS codigo_almoxarifado            numeric;
ALTER TABLE zepra_ven.devolucao_cliente_item ADD COLUMN IF NOT EXISTS sequencial_conta_corrente      numeric;
ALTER TABLE zepra_ven.devolucao_cliente_item ADD COLUMN IF NOT EXISTS sequencial_conta_corrente_canc numeric;
CREATE INDEX IF NOT EXISTS devolucao_cliente_item_nota ON zepra_ven.devolucao_cliente_item (id_devolucao_cliente_nota);

-- Discounts of an outgoing invoice: TIPO 'PR' promotional, 'CO' granted, 'ES' special.
CREATE TABLE IF NOT EXISTS zepra_mat.nota_saida_desconto (
  id_nota_saida_desconto numeric PRIMARY KEY
);
ALTER TABLE zepra_mat.nota_saida_desconto ADD COLUMN IF NOT EXISTS sequencial_nota_saida numeric;
ALTER TABLE zepra_mat.nota_saida_desconto ADD COLUMN IF NOT EXISTS tipo                  varchar(2);
ALTER TABLE zepra_mat.nota_saida_desconto ADD COLUMN IF NOT EXISTS percentual            numeric;
ALTER TABLE zepra_mat.nota_saida_desconto ADD COLUMN IF NOT EXISTS valor                 numeric(15,2);
CREATE INDEX IF NOT EXISTS nota_saida_desconto_nota ON zepra_mat.nota_saida_desconto (sequencial_nota_saida);

-- What the item query reads of products, sold items and ICMS rules.
ALTER TABLE zepra_ven.produto ADD COLUMN IF NOT EXISTS classificacao_fiscal varchar(10);
ALTER TABLE zepra_ven.produto ADD COLUMN IF NOT EXISTS embalagem            varchar(30);
ALTER TABLE zepra_ven.produto ADD COLUMN IF NOT EXISTS aliquota_ipi         numeric;
ALTER TABLE zepra_ven.item_saida_produto ADD COLUMN IF NOT EXISTS desconto  numeric;
ALTER TABLE zepra_ven.item_grupo_icms ADD COLUMN IF NOT EXISTS aliquota     numeric;

CREATE TABLE IF NOT EXISTS zepra_ven.grupo_icms (
  sequencial_grupo_icms numeric PRIMARY KEY
);
ALTER TABLE zepra_ven.grupo_icms ADD COLUMN IF NOT EXISTS descricao varchar(100);
CREATE TABLE IF NOT EXISTS zepra_fin.tipo_cliente (
  sequencial_tipo_cliente numeric PRIMARY KEY
);
ALTER TABLE zepra_fin.tipo_cliente ADD COLUMN IF NOT EXISTS descricao varchar(100);
CREATE TABLE IF NOT EXISTS zepra_mat.natureza_operacao (
  codigo_natureza_operacao numeric PRIMARY KEY
);
ALTER TABLE zepra_mat.natureza_operacao ADD COLUMN IF NOT EXISTS nome varchar(100);
ALTER TABLE zepra_fin.cliente ADD COLUMN IF NOT EXISTS sequencial_tipo_cliente numeric;

-- The operation of a return's entry invoice.
CREATE OR REPLACE FUNCTION zepra_mat.natureza_devolucao(p_nota_entrada numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT codigo_natureza_operacao FROM zepra_mat.nota_entrada WHERE sequencial_nota_entrada = p_nota_entrada
$$;

-- The operation as the forms print it: 1202 -> "1.202".
CREATE OR REPLACE FUNCTION zepra_mat.f_natureza_operacao(p_nota_entrada numeric) RETURNS varchar
LANGUAGE sql STABLE AS $$
  SELECT substr(c, 1, 1) || '.' || substr(c, 2)
    FROM (SELECT zepra_mat.natureza_devolucao(p_nota_entrada)::text c) n
$$;

-- The returned items of an entry invoice with the rates of the items sold:
-- each item's value (weight times price by the kilogram, else quantity
-- times price) and its ICMS and IPI rates.
CREATE OR REPLACE FUNCTION zepra_mat.itens_devolvidos(p_nota_entrada numeric)
RETURNS TABLE (valor numeric, aliquota_icms numeric, aliquota_ipi numeric)
LANGUAGE sql STABLE AS $$
  SELECT round(CASE WHEN p.codigo_unidade_medida = 'KG' THEN i.peso ELSE i.quantidade END * i.valor_unitario, 2),
         coalesce(s.aliquota_icms, 0), coalesce(s.aliquota_ipi, 0)
    FROM zepra_ven.devolucao_cliente d
    JOIN zepra_ven.devolucao_cliente_nota n ON n.id_devolucao_cliente = d.id_devolucao_cliente
    JOIN zepra_ven.devolucao_cliente_item i ON i.id_devolucao_cliente_nota = n.id_devolucao_cliente_nota
    JOIN zepra_ven.produto p ON p.sequencial_produto = i.sequencial_produto
    LEFT JOIN LATERAL (SELECT max(x.aliquota_icms) aliquota_icms, max(x.aliquota_ipi) aliquota_ipi
                         FROM zepra_ven.item_saida_produto x
                        WHERE x.sequencial_nota_saida = n.sequencial_nota_saida
                          AND x.sequencial_produto = i.sequencial_produto) s ON true
   WHERE d.sequencial_nota_entrada = p_nota_entrada
$$;

CREATE OR REPLACE FUNCTION zepra_mat.f_aliquota_icms(p_nota_entrada numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT coalesce(max(aliquota_icms), 0) FROM zepra_mat.itens_devolvidos(p_nota_entrada)
$$;

CREATE OR REPLACE FUNCTION zepra_mat.f_base_icms(p_nota_entrada numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT coalesce(sum(valor), 0) FROM zepra_mat.itens_devolvidos(p_nota_entrada) WHERE aliquota_icms > 0
$$;

CREATE OR REPLACE FUNCTION zepra_mat.f_valor_icms(p_nota_entrada numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT coalesce(sum(round(valor * aliquota_icms / 100, 2)), 0) FROM zepra_mat.itens_devolvidos(p_nota_entrada)
$$;

CREATE OR REPLACE FUNCTION zepra_mat.f_valor_ipi(p_nota_entrada numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT coalesce(sum(round(valor * aliquota_ipi / 100, 2)), 0) FROM zepra_mat.itens_devolvidos(p_nota_entrada)
$$;

-- The tax substitution of an entry invoice: its base and its value, 0 when it has none.
CREATE SCHEMA IF NOT EXISTS zepra_fis;
CREATE OR REPLACE FUNCTION zepra_fis.base_icms_substituicao_entr(p_nota_entrada numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT coalesce(max(base_icms_substituicao), 0) FROM zepra_mat.nota_entrada
   WHERE sequencial_nota_entrada = p_nota_entrada
$$;

CREATE OR REPLACE FUNCTION zepra_fis.valor_icms_substituicao_entr(p_nota_entrada numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT coalesce(max(valor_icms_substituicao), 0) FROM zepra_mat.nota_entrada
   WHERE sequencial_nota_entrada = p_nota_entrada
$$;

-- What the Viranda and Orlanth item query reads besides: the order's items
-- (the billed product, its unit and description), the reverse operation of
-- an ICMS rule's nature.
CREATE TABLE IF NOT EXISTS zepra_ven.item_pedido (
  id_item_pedido numeric PRIMARY KEY
);
ALTER TABLE zepra_ven.item_pedido ADD COLUMN IF NOT EXISTS sequencial_pedido              numeric;
ALTER TABLE zepra_ven.item_pedido ADD COLUMN IF NOT EXISTS sequencial_produto             numeric;
ALTER TABLE zepra_ven.item_pedido ADD COLUMN IF NOT EXISTS sequencial_produto_faturamento numeric;
ALTER TABLE zepra_ven.item_pedido ADD COLUMN IF NOT EXISTS unidade_medida_faturamento     varchar(6);
ALTER TABLE zepra_ven.item_pedido ADD COLUMN IF NOT EXISTS descricao_faturamento          varchar(100);
CREATE INDEX IF NOT EXISTS item_pedido_pedido ON zepra_ven.item_pedido (sequencial_pedido);
ALTER TABLE zepra_mat.natureza_operacao ADD COLUMN IF NOT EXISTS codigo_natureza_reversa numeric;
ALTER TABLE zepra_ven.item_grupo_icms ADD COLUMN IF NOT EXISTS codigo_natureza_operacao numeric;

-- The entry invoice's tax entries; the single-sheet return forms list its
-- ICMS ones (tax 1, taxation 3).
CREATE TABLE IF NOT EXISTS zepra_mat.tributacao_entrada (
  id_tributacao_entrada numeric PRIMARY KEY
);
ALTER TABLE zepra_mat.tributacao_entrada ADD COLUMN IF NOT EXISTS sequencial_nota_entrada  numeric;
ALTER TABLE zepra_mat.tributacao_entrada ADD COLUMN IF NOT EXISTS codigo_tipo_imposto      numeric;
ALTER TABLE zepra_mat.tributacao_entrada ADD COLUMN IF NOT EXISTS codigo_tipo_tributacao   numeric;
ALTER TABLE zepra_mat.tributacao_entrada ADD COLUMN IF NOT EXISTS codigo_natureza_operacao numeric;
ALTER TABLE zepra_mat.tributacao_entrada ADD COLUMN IF NOT EXISTS base_calculo             numeric(15,2);
ALTER TABLE zepra_mat.tributacao_entrada ADD COLUMN IF NOT EXISTS aliquota                 numeric(7,2);
ALTER TABLE zepra_mat.tributacao_entrada ADD COLUMN IF NOT EXISTS imposto_creditado        numeric(15,2);
ALTER TABLE zepra_mat.tributacao_entrada ADD COLUMN IF NOT EXISTS observacoes              varchar(2000);
CREATE INDEX IF NOT EXISTS tributacao_entrada_nota ON zepra_mat.tributacao_entrada (sequencial_nota_entrada);
