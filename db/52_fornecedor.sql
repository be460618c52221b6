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
-- zepra_fis.historico: db/51_cliente_contabilidade.sql.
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

-- Material families, their groups and the materials of a group.
CREATE TABLE IF NOT EXISTS zepra_mat.familia (
  codigo_familia numeric PRIMARY KEY,
  nome           varchar(60)
);
CREATE TABLE IF NOT EXISTS zepra_mat.grupo (
  codigo_familia numeric NOT NULL,
  codigo_grupo   numeric NOT NULL,
  nome           varchar(60),
  ativo          numeric DEFAULT 1,
  PRIMARY KEY (codigo_familia, codigo_grupo)
);
CREATE TABLE IF NOT EXISTS zepra_mat.material (
  codigo_material numeric PRIMARY KEY
);
ALTER TABLE zepra_mat.material ADD COLUMN IF NOT EXISTS nome                  varchar(100);
ALTER TABLE zepra_mat.material ADD COLUMN IF NOT EXISTS codigo_familia        numeric;
ALTER TABLE zepra_mat.material ADD COLUMN IF NOT EXISTS codigo_grupo          numeric;
ALTER TABLE zepra_mat.material ADD COLUMN IF NOT EXISTS codigo_unidade_medida varchar(6);

-- What a supplier supplies: its families and groups, and the materials
-- with the supplier's own code and description. The server's error texts
-- carry the constraints' names, which the forms recognise.
CREATE TABLE IF NOT EXISTS zepra_mat.grupo_fornecedor (
  codigo_fornecedor numeric NOT NULL,
  codigo_familia    numeric NOT NULL,
  codigo_grupo      numeric NOT NULL
);
CREATE SEQUENCE IF NOT EXISTS zepra_mat.sq_material_fornecedor START 1000;
CREATE TABLE IF NOT EXISTS zepra_mat.material_fornecedor (
  sequencial_material_fornecedor numeric PRIMARY KEY,
  codigo_fornecedor              numeric NOT NULL,
  codigo_material                numeric NOT NULL,
  codigo_unidade_medida          varchar(6),
  codigo_material_fornecedor     varchar(30),
  descricao                      varchar(40),
  categoria                      varchar(30),
  subcategoria                   varchar(30),
  grupo                          varchar(30),
  subgrupo                       varchar(30)
);
CREATE OR REPLACE VIEW zepra_mat.v_material_fornecedor AS
SELECT mf.sequencial_material_fornecedor, mf.codigo_fornecedor, mf.codigo_material, m.nome AS nome_material,
       mf.codigo_material_fornecedor, mf.descricao, mf.codigo_unidade_medida, mf.categoria, mf.subcategoria,
       mf.grupo, mf.subgrupo, m.codigo_familia AS codigo_familia_material, m.codigo_grupo AS codigo_grupo_material
  FROM zepra_mat.material_fornecedor mf
  JOIN zepra_mat.material m ON m.codigo_material = mf.codigo_material;

-- Accounts by company and by entry-invoice category.
ALTER TABLE zepra_fis.conta_contabil ADD COLUMN IF NOT EXISTS tipo_classificacao varchar(1);
CREATE TABLE IF NOT EXISTS zepra_mat.categoria_nota_entrada (
  sequencial_categoria_entrada numeric PRIMARY KEY,
  descricao varchar(60)
);
ALTER TABLE zepra_mat.categoria_nota_entrada ADD COLUMN IF NOT EXISTS ativa numeric DEFAULT 1;
CREATE SEQUENCE IF NOT EXISTS zepra_fis.sq_parametro_fornecedor START 1000;
CREATE TABLE IF NOT EXISTS zepra_fis.parametro_fornecedor (
  id_parametro_fornecedor numeric PRIMARY KEY,
  codigo_fornecedor       numeric NOT NULL,
  codigo_empresa          numeric,
  codigo_conta_contabil   numeric
);
CREATE SEQUENCE IF NOT EXISTS zepra_mat.sq_conta_categoria START 1000;
CREATE TABLE IF NOT EXISTS zepra_mat.conta_categoria (
  sequencial_conta_categoria   numeric PRIMARY KEY,
  sequencial_categoria_entrada numeric NOT NULL,
  codigo_fornecedor            numeric NOT NULL,
  codigo_conta_contabil        numeric,
  id_historico                 numeric,
  codigo_empresa               numeric
);
DO $$BEGIN
  IF NOT EXISTS (SELECT 1 FROM pg_constraint WHERE conname = 'ZEPRA_MAT.MAT0148_0005') THEN
    ALTER TABLE zepra_mat.grupo_fornecedor ADD CONSTRAINT "ZEPRA_MAT.MAT0148_0005"
      UNIQUE (codigo_fornecedor, codigo_familia, codigo_grupo);
  END IF;
  IF NOT EXISTS (SELECT 1 FROM pg_constraint WHERE conname = 'ZEPRA_MAT.MAT0166_0001') THEN
    ALTER TABLE zepra_mat.material_fornecedor ADD CONSTRAINT "ZEPRA_MAT.MAT0166_0001"
      UNIQUE (codigo_fornecedor, codigo_material);
  END IF;
  IF NOT EXISTS (SELECT 1 FROM pg_constraint WHERE conname = 'ZEPRA_MAT.MAT0135_0001') THEN
    ALTER TABLE zepra_mat.conta_categoria ADD CONSTRAINT "ZEPRA_MAT.MAT0135_0001"
      UNIQUE (codigo_fornecedor, sequencial_categoria_entrada, codigo_conta_contabil);
  END IF;
END$$;

-- zepra_fis.parametros (db/51_cliente_contabilidade.sql): whether a company
-- creates an analytic account for each new supplier, and of which
-- classification.
ALTER TABLE zepra_fis.parametros ADD COLUMN IF NOT EXISTS criar_conta_analit_fornecedor numeric DEFAULT 0;
ALTER TABLE zepra_fis.parametros ADD COLUMN IF NOT EXISTS tipo_classificacao_fornec     varchar(1);

-- zepra.permissao_empresa: db/51_cliente_contabilidade.sql.

-- Stand-in of the family/group package: adds the supplier's missing
-- active groups, 0 standing for every family or every group.
CREATE SCHEMA IF NOT EXISTS pkg_grupo_fornecedor;
CREATE OR REPLACE FUNCTION pkg_grupo_fornecedor.incluir(p_codigo_familia numeric, p_codigo_fornecedor numeric,
                                                        p_codigo_grupo numeric) RETURNS void
LANGUAGE sql AS $$
  INSERT INTO zepra_mat.grupo_fornecedor (codigo_fornecedor, codigo_familia, codigo_grupo)
  SELECT p_codigo_fornecedor, g.codigo_familia, g.codigo_grupo
    FROM zepra_mat.grupo g
   WHERE g.ativo = 1
     AND (p_codigo_familia = 0 OR g.codigo_familia = p_codigo_familia)
     AND (p_codigo_grupo = 0 OR g.codigo_grupo = p_codigo_grupo)
     AND NOT EXISTS (SELECT 1 FROM zepra_mat.grupo_fornecedor gf
                      WHERE gf.codigo_fornecedor = p_codigo_fornecedor
                        AND gf.codigo_familia = g.codigo_familia AND gf.codigo_grupo = g.codigo_grupo)
$$;

-- Stand-in of the supplier-account package: whether the supplier has an
-- account for the company or on its row, and the creation of an analytic
-- account under a synthetic one, linked to the supplier.
CREATE SCHEMA IF NOT EXISTS pkg_parametro_fornecedor;
CREATE SEQUENCE IF NOT EXISTS zepra_fis.sq_conta_contabil START 900000;
CREATE OR REPLACE FUNCTION pkg_parametro_fornecedor.existe_conta_contabil_fornec(p_empresa numeric,
                                                                                 p_fornecedor numeric)
RETURNS varchar LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN EXISTS (SELECT 1 FROM zepra_fis.parametro_fornecedor
                            WHERE codigo_empresa = p_empresa AND codigo_fornecedor = p_fornecedor)
              THEN 'S' ELSE 'N' END::varchar
$$;
CREATE OR REPLACE FUNCTION pkg_parametro_fornecedor.existe_conta_vinculada(p_empresa numeric, p_fornecedor numeric)
RETURNS varchar LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN EXISTS (SELECT 1 FROM zepra_mat.fornecedor
                            WHERE codigo_fornecedor = p_fornecedor AND codigo_conta_contabil IS NOT NULL)
              THEN 'S' ELSE 'N' END::varchar
$$;
CREATE OR REPLACE FUNCTION pkg_parametro_fornecedor.insere_conta_analitica_fornec(p_empresa numeric,
                                                                                  p_fornecedor numeric,
                                                                                  p_conta_sintetica numeric)
RETURNS void LANGUAGE plpgsql AS $$
DECLARE
  v_pai zepra_fis.conta_contabil%ROWTYPE;
  v_id  numeric;
BEGIN
  SELECT * INTO v_pai FROM zepra_fis.conta_contabil
   WHERE conta = p_conta_sintetica::varchar ORDER BY codigo_conta_contabil LIMIT 1;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'Conta sintética % não encontrada', p_conta_sintetica;
  END IF;
  v_id := nextval('zepra_fis.sq_conta_contabil');
  INSERT INTO zepra_fis.conta_contabil (codigo_conta_contabil, conta, descricao, ativa, codigo_conta_pai,
                                        codigo_empresa, classificacao, tipo_classificacao)
  SELECT v_id, v_pai.conta || lpad(p_fornecedor::varchar, 6, '0'), f.razao_social, 1, v_pai.codigo_conta_contabil,
         p_empresa, v_pai.classificacao || '.' || p_fornecedor, v_pai.tipo_classificacao
    FROM zepra_mat.fornecedor f WHERE f.codigo_fornecedor = p_fornecedor;
  INSERT INTO zepra_fis.conta_contabil_fornecedor (codigo_conta_contabil) VALUES (v_id);
  DELETE FROM zepra_fis.parametro_fornecedor WHERE codigo_fornecedor = p_fornecedor AND codigo_empresa = p_empresa;
  INSERT INTO zepra_fis.parametro_fornecedor (id_parametro_fornecedor, codigo_fornecedor, codigo_empresa,
                                              codigo_conta_contabil)
  VALUES (nextval('zepra_fis.sq_parametro_fornecedor'), p_fornecedor, p_empresa, v_id);
  UPDATE zepra_mat.fornecedor SET codigo_conta_contabil = v_id WHERE codigo_fornecedor = p_fornecedor;
END
$$;

-- A supplier's storage warehouses.
CREATE SEQUENCE IF NOT EXISTS zepra_mat.sq_id_armazem START 1000;
CREATE TABLE IF NOT EXISTS zepra_mat.armazem (
  id_armazem               numeric PRIMARY KEY,
  codigo_fornecedor        numeric NOT NULL,
  nome                     varchar(60),
  endereco                 varchar(100),
  bairro                   varchar(60),
  cep                      varchar(9),
  cidade                   varchar(60),
  estado                   varchar(2),
  fone                     varchar(20),
  observacao               varchar(1000),
  capacidade_armazenamento numeric(15,3),
  unidade_medida           varchar(6)
);

-- The e-mail queue: a message about a row of a table, sent outside the
-- module, retried while it has attempts left.
CREATE TABLE IF NOT EXISTS zepra.notificacao (
  id_notificacao       numeric PRIMARY KEY,
  data_criacao         timestamp(0) DEFAULT localtimestamp(0),
  remetente            varchar(100),
  destinatario         varchar(200),
  assunto              varchar(200),
  tentativa            numeric DEFAULT 0,
  notificacao_expirada numeric DEFAULT 0,
  msg_erro             varchar(4000),
  data_envio           timestamp(0),
  tabela               varchar(60),
  chave                varchar(60)
);
