-- Stand-alone invoices: what their print run and layouts read of the
-- invoice, its items, title kinds, ICMS groups and substitution taxes. Other pieces of work share these tables, so
-- everything here adds only what is missing. Where the statements name a
-- value that db/ already keeps under another name, the second name is a
-- generated column of the first: one stored value.
CREATE SCHEMA IF NOT EXISTS zepra_mat;
CREATE SCHEMA IF NOT EXISTS zepra_fin;
CREATE SCHEMA IF NOT EXISTS zepra_ven;
CREATE SCHEMA IF NOT EXISTS zepra_fis;

-- 'O': the installments show the titles' first due date.
ALTER TABLE zepra.config_zepra
  ALTER COLUMN impressao_vencimento_fat TYPE varchar(1) USING impressao_vencimento_fat::varchar;

-- The invoice as the stand-alone form keys it in.
ALTER TABLE zepra_mat.nota_saida ADD COLUMN IF NOT EXISTS codigo_fornecedor           numeric;
ALTER TABLE zepra_mat.nota_saida ADD COLUMN IF NOT EXISTS sequencial_categoria_pedido numeric;
ALTER TABLE zepra_mat.nota_saida ADD COLUMN IF NOT EXISTS sequencial_transportadora   numeric;
ALTER TABLE zepra_mat.nota_saida ADD COLUMN IF NOT EXISTS desconto                    numeric;
ALTER TABLE zepra_mat.nota_saida ADD COLUMN IF NOT EXISTS desconto_valor              numeric(15,2);
ALTER TABLE zepra_mat.nota_saida ADD COLUMN IF NOT EXISTS prorrogacao_vencimento      numeric;
ALTER TABLE zepra_mat.nota_saida ADD COLUMN IF NOT EXISTS sequencial_lancamento       numeric;
ALTER TABLE zepra_mat.nota_saida ADD COLUMN IF NOT EXISTS placa_veiculo               varchar(10);
ALTER TABLE zepra_mat.nota_saida ADD COLUMN IF NOT EXISTS valor_ipi                   numeric(15,2);
ALTER TABLE zepra_mat.nota_saida ADD COLUMN IF NOT EXISTS observacoes_livros_fiscais  varchar(4000);
ALTER TABLE zepra_mat.nota_saida ADD COLUMN IF NOT EXISTS observacoes_corpo           varchar(4000);
ALTER TABLE zepra_mat.nota_saida ADD COLUMN IF NOT EXISTS observacoes_adicionais      varchar(4000);

-- Items: amounts and taxes of each line.
ALTER TABLE zepra_mat.item_nota_servico ADD COLUMN IF NOT EXISTS valor_unitario             numeric(15,4);
ALTER TABLE zepra_mat.item_nota_servico ADD COLUMN IF NOT EXISTS valor_total                numeric(15,2);
ALTER TABLE zepra_mat.item_nota_servico ADD COLUMN IF NOT EXISTS inss                       numeric(15,2);
ALTER TABLE zepra_mat.item_nota_servico ADD COLUMN IF NOT EXISTS irrf                       numeric(15,2);
ALTER TABLE zepra_mat.item_nota_servico ADD COLUMN IF NOT EXISTS iss                        numeric;
ALTER TABLE zepra_mat.item_nota_servico ADD COLUMN IF NOT EXISTS ipi                        numeric;
ALTER TABLE zepra_mat.item_nota_servico ADD COLUMN IF NOT EXISTS ipi_valor                  numeric(15,2);
ALTER TABLE zepra_mat.item_nota_servico ADD COLUMN IF NOT EXISTS icms                       numeric;
ALTER TABLE zepra_mat.item_nota_servico ADD COLUMN IF NOT EXISTS codigo_situacao_tributaria varchar(3);
-- 'P': a product item; the stand-alone screen keys in any other kind too.
ALTER TABLE zepra_mat.item_nota_servico ADD COLUMN IF NOT EXISTS tipo varchar(1) DEFAULT 'P';
-- A description may run to several lines of the form.
ALTER TABLE zepra_mat.item_nota_servico ALTER COLUMN descricao TYPE varchar(4000);

-- Title kinds.
CREATE TABLE IF NOT EXISTS zepra_fin.especie_titulo (
  sequencial_especie_titulo numeric PRIMARY KEY,
  codigo_especie varchar(5) UNIQUE,
  descricao varchar(60)
);
ALTER TABLE zepra_fin.titulo_receber ADD COLUMN IF NOT EXISTS sequencial_especie_titulo numeric;
-- The invoice a title belongs to, as the Pendrel form reads its titles.
ALTER TABLE zepra_fin.titulo_receber ADD COLUMN IF NOT EXISTS sequencial_nota_saida numeric;

-- ICMS groups: a product's group, its entries per category, destination
-- region and tax situation.
CREATE TABLE IF NOT EXISTS zepra_ven.grupo_icms (
  sequencial_grupo_icms numeric PRIMARY KEY
);
ALTER TABLE zepra_ven.grupo_icms ADD COLUMN IF NOT EXISTS descricao varchar(60);
ALTER TABLE zepra_ven.produto ADD COLUMN IF NOT EXISTS sequencial_grupo_icms numeric
  GENERATED ALWAYS AS (codigo_grupo_icms) STORED;
ALTER TABLE zepra_ven.produto ADD COLUMN IF NOT EXISTS codigo_unidade_peso varchar(6)
  GENERATED ALWAYS AS (unidade_peso) STORED;
ALTER TABLE zepra_ven.item_grupo_icms ADD COLUMN IF NOT EXISTS codigo_situacao_tributaria varchar(3);
ALTER TABLE zepra_ven.item_grupo_icms ADD COLUMN IF NOT EXISTS sequencial_grupo_icms numeric
  GENERATED ALWAYS AS (codigo_grupo_icms) STORED;
ALTER TABLE zepra_ven.item_grupo_icms ADD COLUMN IF NOT EXISTS destino numeric
  GENERATED ALWAYS AS (regiao) STORED;
ALTER TABLE zepra_mat.estado ADD COLUMN IF NOT EXISTS codigo_regiao_uf numeric
  GENERATED ALWAYS AS (regiao) STORED;

-- Taxes of an invoice under the statements' names.
ALTER TABLE zepra_fis.tributacao_saida ADD COLUMN IF NOT EXISTS codigo_tipo_imposto numeric
  GENERATED ALWAYS AS (tipo_imposto) STORED;
ALTER TABLE zepra_fis.tributacao_saida ADD COLUMN IF NOT EXISTS codigo_tipo_tributacao numeric
  GENERATED ALWAYS AS (tipo_tributacao) STORED;
ALTER TABLE zepra_fis.tributacao_saida ADD COLUMN IF NOT EXISTS observacoes varchar(4000)
  GENERATED ALWAYS AS (observacao) STORED;

-- The ICMS rate of an invoice's own operation (the highest of its rows),
-- and its substitution base and tax.
CREATE OR REPLACE FUNCTION zepra_fis.aliquota_icms(p_sequencial_nota_saida numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT coalesce(max(t.aliquota), 0)
    FROM zepra_fis.tributacao_saida t
   WHERE t.sequencial_nota_saida = p_sequencial_nota_saida
     AND t.tipo_imposto = 1 AND t.tipo_tributacao = 1
$$;

CREATE OR REPLACE FUNCTION zepra_fis.base_icms_substituicao(p_sequencial_nota_saida numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$ SELECT zepra_fis.base_icms(p_sequencial_nota_saida, 2) $$;

CREATE OR REPLACE FUNCTION zepra_fis.valor_icms_substituicao(p_sequencial_nota_saida numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$ SELECT zepra_fis.valor_icms(p_sequencial_nota_saida, 2) $$;

-- A customer's state registration as the service forms print it: a
-- company's São Paulo registration of twelve digits in groups of three,
-- any other as stored.
CREATE OR REPLACE FUNCTION zepra.formata_rg_inscricao(p_inscricao text, p_tipo_pessoa text, p_uf text) RETURNS text
LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE
           WHEN p_tipo_pessoa = 'J' AND p_uf = 'SP' AND length(regexp_replace(p_inscricao, '\D', '', 'g')) = 12
             THEN regexp_replace(regexp_replace(p_inscricao, '\D', '', 'g'), '^(\d{3})(\d{3})(\d{3})(\d{3})$',
                                 '\1.\2.\3.\4')
           ELSE p_inscricao
         END
$$;
