-- The supplier role: every column the supplier form reads and writes, the
-- tables its codes are looked up in, the fixed lists it reads, and the bank
-- accounts and PIX keys an entity is paid to. Other parts of the module
-- share these tables, so everything here adds only what is missing.

CREATE SCHEMA IF NOT EXISTS zepra_ger;

-- The constant rows of the fixed lists are read from the system's own dual.
CREATE OR REPLACE VIEW zepra.dual AS SELECT 'X'::varchar(1) AS dummy;

ALTER TABLE zepra.config_zepra ADD COLUMN IF NOT EXISTS conta_contabil_default_fornec numeric;

-- What the supplier's codes stand for.
CREATE TABLE IF NOT EXISTS zepra_fin.banco (
  codigo_banco numeric PRIMARY KEY,
  nome varchar(60)
);
CREATE TABLE IF NOT EXISTS zepra_fis.historico (
  id_historico numeric PRIMARY KEY,
  codigo_historico numeric UNIQUE,
  descricao varchar(100)
);
CREATE TABLE IF NOT EXISTS zepra_ger.empenho (
  codigo_empenho numeric PRIMARY KEY,
  descricao varchar(100)
);
CREATE TABLE IF NOT EXISTS zepra_mat.layout_ordem_compra (
  id_layout_ordem_compra numeric PRIMARY KEY,
  descricao varchar(60)
);
CREATE TABLE IF NOT EXISTS zepra_mat.tipo_fornecedor (
  id_tipo_fornecedor numeric PRIMARY KEY,
  codigo_tipo_fornecedor numeric UNIQUE,
  descricao varchar(60)
);
ALTER TABLE zepra_ven.layout_arquivo_exp_rec ADD COLUMN IF NOT EXISTS recepcao numeric;
CREATE TABLE IF NOT EXISTS zepra_ven.layout_etiqueta_terceiros (
  id_layout_etiqueta_terceiros numeric PRIMARY KEY,
  descricao varchar(60),
  leituras numeric,
  ativo numeric
);

-- The sanitary organs a supplier's inspection number belongs to.
CREATE OR REPLACE VIEW zepra_mat.v_orgao_sanitario AS
SELECT v.codigo::varchar(10) AS codigo, v.descricao::varchar(60) AS descricao
  FROM (VALUES ('SIF', 'SERVIÇO DE INSPEÇÃO FEDERAL'), ('SIE', 'SERVIÇO DE INSPEÇÃO ESTADUAL'),
               ('SIM', 'SERVIÇO DE INSPEÇÃO MUNICIPAL')) AS v (codigo, descricao);

-- Accounts a company's chart releases for suppliers.
ALTER TABLE zepra_fis.conta_contabil ADD COLUMN IF NOT EXISTS codigo_empresa numeric;
ALTER TABLE zepra_fis.conta_contabil ADD COLUMN IF NOT EXISTS classificacao  varchar(30);
CREATE TABLE IF NOT EXISTS zepra_fis.conta_contabil_fornecedor (
  codigo_conta_contabil numeric PRIMARY KEY
);

-- The supplier row.
ALTER TABLE zepra_mat.fornecedor ADD COLUMN IF NOT EXISTS id_tipo_fornecedor            numeric;
ALTER TABLE zepra_mat.fornecedor ADD COLUMN IF NOT EXISTS cgc_matriz                    varchar(20);
ALTER TABLE zepra_mat.fornecedor ADD COLUMN IF NOT EXISTS nome_vendedor                 varchar(60);
ALTER TABLE zepra_mat.fornecedor ADD COLUMN IF NOT EXISTS codigo_banco                  numeric;
ALTER TABLE zepra_mat.fornecedor ADD COLUMN IF NOT EXISTS codigo_agencia                varchar(10);
ALTER TABLE zepra_mat.fornecedor ADD COLUMN IF NOT EXISTS digito_agencia                varchar(10);
ALTER TABLE zepra_mat.fornecedor ADD COLUMN IF NOT EXISTS conta_corrente_fornecedor     varchar(20);
ALTER TABLE zepra_mat.fornecedor ADD COLUMN IF NOT EXISTS digito_conta_corrente         varchar(10);
ALTER TABLE zepra_mat.fornecedor ADD COLUMN IF NOT EXISTS tipo_conta                    numeric;
ALTER TABLE zepra_mat.fornecedor ADD COLUMN IF NOT EXISTS situacao                      varchar(1);
ALTER TABLE zepra_mat.fornecedor ADD COLUMN IF NOT EXISTS tipo_fornecedor               varchar(1);
ALTER TABLE zepra_mat.fornecedor ADD COLUMN IF NOT EXISTS forma_lancamento              varchar(1);
ALTER TABLE zepra_mat.fornecedor ADD COLUMN IF NOT EXISTS tipo_chave                    varchar(2);
ALTER TABLE zepra_mat.fornecedor ADD COLUMN IF NOT EXISTS chave_pix                     varchar(77);
ALTER TABLE zepra_mat.fornecedor ADD COLUMN IF NOT EXISTS forma_envio_cotacao           varchar(1);
ALTER TABLE zepra_mat.fornecedor ADD COLUMN IF NOT EXISTS id_layout_ordem_compra        numeric;
ALTER TABLE zepra_mat.fornecedor ADD COLUMN IF NOT EXISTS sujeito_prazo_fixo_vecto      numeric;
ALTER TABLE zepra_mat.fornecedor ADD COLUMN IF NOT EXISTS orgao_emissor_rg              varchar(20);
ALTER TABLE zepra_mat.fornecedor ADD COLUMN IF NOT EXISTS numero_inscricao_inss         varchar(20);
ALTER TABLE zepra_mat.fornecedor ADD COLUMN IF NOT EXISTS cbo                           varchar(10);
ALTER TABLE zepra_mat.fornecedor ADD COLUMN IF NOT EXISTS orgao_sanitario               varchar(10);
ALTER TABLE zepra_mat.fornecedor ADD COLUMN IF NOT EXISTS sif                           varchar(6);
ALTER TABLE zepra_mat.fornecedor ADD COLUMN IF NOT EXISTS forma_recepcao_prod_mat       varchar(1);
ALTER TABLE zepra_mat.fornecedor ADD COLUMN IF NOT EXISTS id_layout_arquivo_exp_rec     numeric;
ALTER TABLE zepra_mat.fornecedor ADD COLUMN IF NOT EXISTS id_layout_etiqueta_terceiros  numeric;
ALTER TABLE zepra_mat.fornecedor ADD COLUMN IF NOT EXISTS forma_calculo_difal           varchar(1);
ALTER TABLE zepra_mat.fornecedor ADD COLUMN IF NOT EXISTS sujeito_retencao_iva          numeric;
ALTER TABLE zepra_mat.fornecedor ADD COLUMN IF NOT EXISTS liminar_excluir_icms_base_pis numeric;
ALTER TABLE zepra_mat.fornecedor ADD COLUMN IF NOT EXISTS previdencia_sobre_receita_bru numeric;
ALTER TABLE zepra_mat.fornecedor ADD COLUMN IF NOT EXISTS natureza_estabelecimento      numeric;
ALTER TABLE zepra_mat.fornecedor ADD COLUMN IF NOT EXISTS preco_justo                   numeric;
ALTER TABLE zepra_mat.fornecedor ADD COLUMN IF NOT EXISTS qualidade                     numeric;
ALTER TABLE zepra_mat.fornecedor ADD COLUMN IF NOT EXISTS pontualidade                  numeric;
ALTER TABLE zepra_mat.fornecedor ADD COLUMN IF NOT EXISTS atendimento                   numeric;
ALTER TABLE zepra_mat.fornecedor ADD COLUMN IF NOT EXISTS indice_desempenho             numeric;
ALTER TABLE zepra_mat.fornecedor ADD COLUMN IF NOT EXISTS cheque_devolvido              numeric;
ALTER TABLE zepra_mat.fornecedor ADD COLUMN IF NOT EXISTS cheque_roubado                numeric;
ALTER TABLE zepra_mat.fornecedor ADD COLUMN IF NOT EXISTS protesto                      numeric;
ALTER TABLE zepra_mat.fornecedor ADD COLUMN IF NOT EXISTS acao_judicial                 numeric;
ALTER TABLE zepra_mat.fornecedor ADD COLUMN IF NOT EXISTS pontualidade_pagtos           numeric;
ALTER TABLE zepra_mat.fornecedor ADD COLUMN IF NOT EXISTS balanco_atual                 varchar(1);
ALTER TABLE zepra_mat.fornecedor ADD COLUMN IF NOT EXISTS balanco_ultimo                varchar(1);
ALTER TABLE zepra_mat.fornecedor ADD COLUMN IF NOT EXISTS balanco_penultimo             varchar(1);
ALTER TABLE zepra_mat.fornecedor ADD COLUMN IF NOT EXISTS codigo_conta_contabil         numeric;
ALTER TABLE zepra_mat.fornecedor ADD COLUMN IF NOT EXISTS id_historico                  numeric;
ALTER TABLE zepra_mat.fornecedor ADD COLUMN IF NOT EXISTS codigo_empenho                numeric;

-- The bank accounts and PIX keys an entity is paid to; a payee other than
-- the entity may be named.
CREATE SEQUENCE IF NOT EXISTS zepra_fin.sq_conta_corrente_entidade START 1000;
CREATE TABLE IF NOT EXISTS zepra_fin.conta_corrente_entidade (
  id_conta_corrente_entidade numeric PRIMARY KEY,
  id_entidade numeric NOT NULL REFERENCES zepra_ven.entidade (id_entidade),
  codigo_banco numeric,
  agencia varchar(10),
  digito_agencia varchar(10),
  conta varchar(20),
  digito_conta varchar(10),
  nome varchar(100),
  ativa numeric,
  tipo_conta numeric,
  cnpj_cpf_favorecido varchar(20),
  tipo_pessoa_favorecido varchar(1),
  id_entidade_favorecido numeric,
  beneficiario_terceiro numeric,
  tipo_chave varchar(2),
  chave_pix varchar(77)
);

-- Units of measure, and the units of the electronic transport documents a
-- unit may stand for (one unit each at most, which the form checks).
CREATE TABLE IF NOT EXISTS zepra_mat.unidade_medida (
  codigo_unidade_medida varchar(6) PRIMARY KEY,
  descricao             varchar(60),
  fator                 varchar(1),
  unidade_medida_cte    varchar(2)
);
CREATE OR REPLACE VIEW zepra_fis.v_cte_unidade_medida AS
  SELECT * FROM (VALUES ('00', 'M3'), ('01', 'KG'), ('02', 'TON'), ('03', 'UNIDADE'), ('04', 'LITROS'),
                        ('05', 'MMBTU'))
         AS t (codigo_unidade_medida, descricao);

-- The purchase block's history: the database numbers, dates and signs each
-- entry; the form writes the reason, the type and the supplier.
CREATE SEQUENCE IF NOT EXISTS zepra_mat.sq_historico_bloqueio_fornecedor START 1000;
CREATE TABLE IF NOT EXISTS zepra_mat.historico_bloqueio_fornecedor (
  sequencial_historico_bloqueio numeric PRIMARY KEY DEFAULT nextval('zepra_mat.sq_historico_bloqueio_fornecedor'),
  data                          timestamp(0) DEFAULT localtimestamp(0),
  motivo                        varchar(255),
  tipo                          varchar(1),
  usuario                       varchar(30) DEFAULT current_user,
  codigo_fornecedor             numeric NOT NULL
);

-- The supplier's occurrences.
CREATE SEQUENCE IF NOT EXISTS zepra_mat.sq_ocorrencia_fornecedor START 1000;
CREATE TABLE IF NOT EXISTS zepra_mat.ocorrencia_fornecedor (
  id_ocorrencia_fornecedor numeric PRIMARY KEY,
  codigo_fornecedor        numeric NOT NULL,
  usuario                  varchar(30),
  data_criacao             timestamp(0),
  usuario_leitura          varchar(30),
  data_leitura             timestamp(0),
  historico                text
);
