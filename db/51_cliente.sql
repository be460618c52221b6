-- The customer role: every column the customer form reads and writes, the
-- view it reads the row through, the tables its codes are looked up in, the
-- per-company parameters that steer it and the few tables its checks read.
-- Other parts of the module share these tables, so everything here adds only
-- what is missing.
CREATE SCHEMA IF NOT EXISTS zepra_pdv;
CREATE SCHEMA IF NOT EXISTS pkg_conta_contabil;

ALTER TABLE zepra.config_zepra ADD COLUMN IF NOT EXISTS controla_dependente       numeric;
ALTER TABLE zepra.config_zepra ADD COLUMN IF NOT EXISTS cliente_fornecedor        numeric;
ALTER TABLE zepra.config_zepra ADD COLUMN IF NOT EXISTS atualiza_consumidor_final numeric;
ALTER TABLE zepra.config_zepra ADD COLUMN IF NOT EXISTS total_itens_nota          numeric;

-- Per-company parameters: the finance module's default daily interest, the
-- sales module's demands on a customer.
CREATE TABLE IF NOT EXISTS zepra_fin.parametros (
  id_parametro numeric PRIMARY KEY
);
ALTER TABLE zepra_fin.parametros ADD COLUMN IF NOT EXISTS codigo_empresa         numeric;
ALTER TABLE zepra_fin.parametros ADD COLUMN IF NOT EXISTS percentual_mora_diaria numeric;
ALTER TABLE zepra_ven.parametros ADD COLUMN IF NOT EXISTS obrig_inf_adic_pre_cadastro    numeric;
ALTER TABLE zepra_ven.parametros ADD COLUMN IF NOT EXISTS tabela_preco_descentralizada   numeric;
ALTER TABLE zepra_ven.parametros ADD COLUMN IF NOT EXISTS obriga_inf_horario_recebimento numeric;
ALTER TABLE zepra_ven.parametros ADD COLUMN IF NOT EXISTS ativar_controle_anali_credito  numeric;

-- A user's right to change a customer's parent company, by kind.
ALTER TABLE zepra_ven.item_setup_entidade ADD COLUMN IF NOT EXISTS altera_cnpj_matriz numeric DEFAULT 0;

-- A user's right to change a customer's sales region.
ALTER TABLE zepra_rh.funcionario ADD COLUMN IF NOT EXISTS alterar_regiao_venda numeric;

-- Who may ask for more credit for a company's customers.
CREATE TABLE IF NOT EXISTS zepra_ven.permissao_analise_credito (
  id_permissao_analise_credito numeric PRIMARY KEY,
  codigo_empresa numeric,
  usuario varchar(30),
  solicitar_credito numeric
);

-- What the customer's codes stand for.
CREATE TABLE IF NOT EXISTS zepra_fin.situacao_cliente (
  sequencial_situacao_cliente numeric PRIMARY KEY,
  codigo_situacao numeric UNIQUE,
  descricao varchar(60)
);
CREATE TABLE IF NOT EXISTS zepra_fin.tipo_cliente (
  sequencial_tipo_cliente numeric PRIMARY KEY,
  codigo_tipo_cliente numeric UNIQUE,
  descricao varchar(60),
  utiliza_tabela_preco_padrao numeric DEFAULT 0
);
CREATE TABLE IF NOT EXISTS zepra_fin.regiao_venda (
  sequencial_regiao_venda numeric PRIMARY KEY,
  nome varchar(60)
);
CREATE TABLE IF NOT EXISTS zepra_ven.setor_entrega (
  id_setor_entrega numeric PRIMARY KEY,
  codigo_setor_entrega numeric UNIQUE,
  descricao varchar(60)
);
CREATE TABLE IF NOT EXISTS zepra_fin.cidade_regiao (
  id_cidade_regiao numeric PRIMARY KEY,
  id_cidade numeric,
  km_rota numeric
);
CREATE TABLE IF NOT EXISTS zepra_ven.janela_entrega (
  id_janela_entrega numeric PRIMARY KEY,
  descricao varchar(60),
  ativo numeric
);
-- Registration types; a type may demand an owner or a sales agent, and a
-- user may only give a customer the types granted to him.
CREATE TABLE IF NOT EXISTS zepra_fin.tipo_cadastro (
  id_tipo_cadastro numeric PRIMARY KEY,
  codigo numeric UNIQUE,
  descricao varchar(60),
  proprietario numeric DEFAULT 0,
  agente_venda numeric DEFAULT 0
);
CREATE TABLE IF NOT EXISTS zepra_fin.tipo_cadastro_usuario (
  id_tipo_cadastro_usuario numeric PRIMARY KEY,
  id_tipo_cadastro numeric NOT NULL REFERENCES zepra_fin.tipo_cadastro (id_tipo_cadastro),
  usuario varchar(30) NOT NULL
);
CREATE TABLE IF NOT EXISTS zepra_fin.tipo_analise_credito (
  id_tipo_analise_credito numeric PRIMARY KEY,
  descricao varchar(60)
);
INSERT INTO zepra_fin.tipo_analise_credito VALUES (1, 'ANÁLISE INTERNA'), (2, 'ANÁLISE DE TERCEIROS')
ON CONFLICT (id_tipo_analise_credito) DO NOTHING;
CREATE TABLE IF NOT EXISTS zepra_ven.tipo_faturamento (
  id_tipo_faturamento numeric PRIMARY KEY,
  descricao varchar(60)
);
CREATE TABLE IF NOT EXISTS zepra_ven.arquivo_faturamento (
  id_arquivo_faturamento numeric PRIMARY KEY,
  descricao varchar(60)
);
CREATE TABLE IF NOT EXISTS zepra_ven.layout_arquivo_exp_rec (
  id_layout_arquivo_exp_rec numeric PRIMARY KEY,
  descricao varchar(60),
  expedicao numeric,
  ativo numeric
);
CREATE TABLE IF NOT EXISTS zepra_ven.tabela_preco (
  sequencial_tabela_preco numeric PRIMARY KEY
);
ALTER TABLE zepra_ven.tabela_preco ADD COLUMN IF NOT EXISTS numero_tabela  numeric;
ALTER TABLE zepra_ven.tabela_preco ADD COLUMN IF NOT EXISTS codigo_empresa numeric;
ALTER TABLE zepra_ven.tabela_preco ADD COLUMN IF NOT EXISTS descricao      varchar(60);

-- Accounting accounts: only an account of the last level, one without
-- children, takes entries. POSSUI_FILHOS answers 1 for an account with
-- sub-accounts, 0 for one of the last level.
CREATE TABLE IF NOT EXISTS zepra_fis.conta_contabil (
  codigo_conta_contabil numeric PRIMARY KEY
);
ALTER TABLE zepra_fis.conta_contabil ADD COLUMN IF NOT EXISTS conta     varchar(30);
ALTER TABLE zepra_fis.conta_contabil ADD COLUMN IF NOT EXISTS descricao varchar(100);
ALTER TABLE zepra_fis.conta_contabil ADD COLUMN IF NOT EXISTS ativa     numeric DEFAULT 1;
ALTER TABLE zepra_fis.conta_contabil ADD COLUMN IF NOT EXISTS codigo_conta_pai numeric;
CREATE OR REPLACE FUNCTION pkg_conta_contabil.possui_filhos(p_conta numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN EXISTS (SELECT 1 FROM zepra_fis.conta_contabil WHERE codigo_conta_pai = p_conta)
              THEN 1 ELSE 0 END::numeric
$$;

-- Kinds of service: the combinations of size, staff and levels a kind
-- admits, for customers of the company's pre-registration.
CREATE TABLE IF NOT EXISTS zepra_ven.tipo_atendimento_item (
  id_tipo_atendimento_item numeric PRIMARY KEY,
  id_tipo_atendimento numeric NOT NULL,
  bandejado numeric,
  id_cliente_metragem numeric,
  id_cliente_funcionarios numeric,
  id_cliente_niveis numeric
);

-- Credit-limit requests of a customer.
CREATE SEQUENCE IF NOT EXISTS zepra_fin.sq_limite_solicitacao START 1000;
CREATE TABLE IF NOT EXISTS zepra_fin.limite_solicitacao (
  id_limite_solicitacao numeric PRIMARY KEY
);
ALTER TABLE zepra_fin.limite_solicitacao ADD COLUMN IF NOT EXISTS codigo_cliente   numeric;
ALTER TABLE zepra_fin.limite_solicitacao ADD COLUMN IF NOT EXISTS data             timestamp(0);
ALTER TABLE zepra_fin.limite_solicitacao ADD COLUMN IF NOT EXISTS usuario          varchar(30);
ALTER TABLE zepra_fin.limite_solicitacao ADD COLUMN IF NOT EXISTS valor_solicitado numeric(15,2);
ALTER TABLE zepra_fin.limite_solicitacao ADD COLUMN IF NOT EXISTS situacao         varchar(1);
ALTER TABLE zepra_fin.limite_solicitacao ADD COLUMN IF NOT EXISTS motivo           varchar(200);
ALTER TABLE zepra_fin.limite_solicitacao ADD COLUMN IF NOT EXISTS origem           varchar(2);

-- Owners and sales agents of a customer.
CREATE SEQUENCE IF NOT EXISTS zepra_fin.sq_cliente_proprietario START 1000;
CREATE TABLE IF NOT EXISTS zepra_fin.cliente_proprietario (
  id_cliente_proprietario numeric PRIMARY KEY,
  codigo_cliente numeric NOT NULL,
  nome varchar(100),
  cpf varchar(14),
  percentual numeric(5,2),
  data_entrada timestamp(0)
);
CREATE SEQUENCE IF NOT EXISTS zepra_fin.sq_cliente_representante START 1000;
CREATE TABLE IF NOT EXISTS zepra_fin.cliente_representante (
  id_cliente_representante numeric PRIMARY KEY,
  codigo_cliente numeric NOT NULL,
  codigo_representante numeric,
  data_exclusao timestamp(0)
);
ALTER TABLE zepra_fin.cliente_representante ADD COLUMN IF NOT EXISTS periodicidade_visita varchar(1);
ALTER TABLE zepra_fin.cliente_representante ADD COLUMN IF NOT EXISTS rota_visita          varchar(20);
ALTER TABLE zepra_fin.cliente_representante ADD COLUMN IF NOT EXISTS sequencia_visita     numeric;
ALTER TABLE zepra_fin.cliente_representante ADD COLUMN IF NOT EXISTS media_compra         numeric(15,2);
ALTER TABLE zepra_fin.cliente_representante ADD COLUMN IF NOT EXISTS limite_pedido        numeric(15,2);
ALTER TABLE zepra_fin.cliente_representante ADD COLUMN IF NOT EXISTS dia_visita           numeric(1);
ALTER TABLE zepra_fin.cliente_representante ADD COLUMN IF NOT EXISTS dia_visita2          numeric(1);
ALTER TABLE zepra_fin.cliente_representante ADD COLUMN IF NOT EXISTS dia_mes_visita       numeric(2);
ALTER TABLE zepra_fin.cliente_representante ADD COLUMN IF NOT EXISTS usuario_exclusao     varchar(30);
-- The agents of a sales region and each agent's block history (the newest
-- entry is the agent's state).
CREATE TABLE IF NOT EXISTS zepra_fin.regiao_representante (
  sequencial_regiao_representant numeric PRIMARY KEY,
  sequencial_regiao_venda numeric NOT NULL,
  codigo_representante numeric NOT NULL
);
CREATE TABLE IF NOT EXISTS zepra_fin.hist_bloqueio_representante (
  id_historico_bloqueio numeric PRIMARY KEY,
  codigo_representante numeric NOT NULL,
  tipo varchar(1)
);

-- The point-of-sale module's export records.
CREATE TABLE IF NOT EXISTS zepra_pdv.parametro_empresa (
  codigo_empresa numeric PRIMARY KEY
);
CREATE TABLE IF NOT EXISTS zepra_pdv.tabela_base (
  id_tabela_base numeric PRIMARY KEY,
  table_owner_brevalto varchar(30),
  table_name_brevalto varchar(30)
);
CREATE TABLE IF NOT EXISTS zepra_pdv.tabela_exportar (
  id_tabela_exportar numeric PRIMARY KEY,
  id_tabela_base numeric NOT NULL REFERENCES zepra_pdv.tabela_base (id_tabela_base),
  chave varchar(60)
);
CREATE TABLE IF NOT EXISTS zepra_pdv.tabela_exportar_ponto_venda (
  id_tabela_exportar_ponto_venda numeric PRIMARY KEY,
  id_tabela_exportar numeric NOT NULL REFERENCES zepra_pdv.tabela_exportar (id_tabela_exportar),
  situacao_integracao varchar(1),
  data_cancelamento timestamp(0),
  usuario_cancelamento varchar(30)
);

-- The customer row. Its type of exchange and kind of payment take two letters.
DROP VIEW IF EXISTS zepra_fin.v_cliente;
ALTER TABLE zepra_fin.cliente ALTER COLUMN tipo_troca TYPE varchar(2);
ALTER TABLE zepra_fin.cliente ADD COLUMN IF NOT EXISTS codigo_conta_contabil          numeric;
ALTER TABLE zepra_fin.cliente ADD COLUMN IF NOT EXISTS numero_cobranca                varchar(10);
ALTER TABLE zepra_fin.cliente ADD COLUMN IF NOT EXISTS especie_pagamento              varchar(2);
ALTER TABLE zepra_fin.cliente ADD COLUMN IF NOT EXISTS id_setor_entrega               numeric;
ALTER TABLE zepra_fin.cliente ADD COLUMN IF NOT EXISTS quantidade_dias_bloqueio       numeric;
ALTER TABLE zepra_fin.cliente ADD COLUMN IF NOT EXISTS bloqueio_automatico            numeric;
ALTER TABLE zepra_fin.cliente ADD COLUMN IF NOT EXISTS total_itens_quebra             numeric;
ALTER TABLE zepra_fin.cliente ADD COLUMN IF NOT EXISTS incluir_taxa_adicional         numeric;
ALTER TABLE zepra_fin.cliente ADD COLUMN IF NOT EXISTS percentual_mora_diaria         numeric;
ALTER TABLE zepra_fin.cliente ADD COLUMN IF NOT EXISTS id_tipo_tabela                 numeric;
ALTER TABLE zepra_fin.cliente ADD COLUMN IF NOT EXISTS id_tipo_cadastro               numeric;
ALTER TABLE zepra_fin.cliente ADD COLUMN IF NOT EXISTS inscricao_municipal            varchar(20);
ALTER TABLE zepra_fin.cliente ADD COLUMN IF NOT EXISTS cnpj_cobranca                  varchar(20);
ALTER TABLE zepra_fin.cliente ADD COLUMN IF NOT EXISTS permitir_desconto_especial     numeric;
ALTER TABLE zepra_fin.cliente ADD COLUMN IF NOT EXISTS id_tipo_faturamento            numeric;
ALTER TABLE zepra_fin.cliente ADD COLUMN IF NOT EXISTS incluir_telemarketing          numeric;
ALTER TABLE zepra_fin.cliente ADD COLUMN IF NOT EXISTS beneficio_pis_cofins           numeric;
ALTER TABLE zepra_fin.cliente ADD COLUMN IF NOT EXISTS aliquota_pis                   numeric;
ALTER TABLE zepra_fin.cliente ADD COLUMN IF NOT EXISTS aliquota_cofins                numeric;
ALTER TABLE zepra_fin.cliente ADD COLUMN IF NOT EXISTS codigo_ean                     varchar(20);
ALTER TABLE zepra_fin.cliente ADD COLUMN IF NOT EXISTS utiliza_parametro_exportacao   numeric;
ALTER TABLE zepra_fin.cliente ADD COLUMN IF NOT EXISTS horario_entrega                varchar(50);
ALTER TABLE zepra_fin.cliente ADD COLUMN IF NOT EXISTS obs_pis_cofins_beneficio       numeric;
ALTER TABLE zepra_fin.cliente ADD COLUMN IF NOT EXISTS isenta_peps                    numeric;
ALTER TABLE zepra_fin.cliente ADD COLUMN IF NOT EXISTS sequencia_entrega              numeric;
ALTER TABLE zepra_fin.cliente ADD COLUMN IF NOT EXISTS consumidor_final               numeric;
ALTER TABLE zepra_fin.cliente ADD COLUMN IF NOT EXISTS limite_data_producao           numeric;
ALTER TABLE zepra_fin.cliente ADD COLUMN IF NOT EXISTS isento_substituicao_tributaria numeric;
ALTER TABLE zepra_fin.cliente ADD COLUMN IF NOT EXISTS orgao_publico                  numeric;
ALTER TABLE zepra_fin.cliente ADD COLUMN IF NOT EXISTS desconto_venda_ecf             numeric;
ALTER TABLE zepra_fin.cliente ADD COLUMN IF NOT EXISTS exportar_modulo_pdv            numeric;
ALTER TABLE zepra_fin.cliente ADD COLUMN IF NOT EXISTS id_arquivo_faturamento         numeric;
ALTER TABLE zepra_fin.cliente ADD COLUMN IF NOT EXISTS id_cidade_regiao               numeric;
ALTER TABLE zepra_fin.cliente ADD COLUMN IF NOT EXISTS id_cliente_tamanho             numeric;
ALTER TABLE zepra_fin.cliente ADD COLUMN IF NOT EXISTS id_tipo_atendimento            numeric;
ALTER TABLE zepra_fin.cliente ADD COLUMN IF NOT EXISTS id_cliente_metragem            numeric;
ALTER TABLE zepra_fin.cliente ADD COLUMN IF NOT EXISTS id_cliente_funcionarios        numeric;
ALTER TABLE zepra_fin.cliente ADD COLUMN IF NOT EXISTS bandejado                      numeric;
ALTER TABLE zepra_fin.cliente ADD COLUMN IF NOT EXISTS id_publico_vendas              numeric;
ALTER TABLE zepra_fin.cliente ADD COLUMN IF NOT EXISTS id_canal_vendas                numeric;
ALTER TABLE zepra_fin.cliente ADD COLUMN IF NOT EXISTS id_cliente_niveis              numeric;
ALTER TABLE zepra_fin.cliente ADD COLUMN IF NOT EXISTS exige_inf_pedido_compra_xml    numeric;
ALTER TABLE zepra_fin.cliente ADD COLUMN IF NOT EXISTS latitude                       varchar(30);
ALTER TABLE zepra_fin.cliente ADD COLUMN IF NOT EXISTS longitude                      varchar(30);
ALTER TABLE zepra_fin.cliente ADD COLUMN IF NOT EXISTS latitude_cobranca              varchar(30);
ALTER TABLE zepra_fin.cliente ADD COLUMN IF NOT EXISTS longitude_cobranca             varchar(30);
ALTER TABLE zepra_fin.cliente ADD COLUMN IF NOT EXISTS permite_expedir_prod_vencido   numeric;
ALTER TABLE zepra_fin.cliente ADD COLUMN IF NOT EXISTS cobrar_frete_venda             numeric;
ALTER TABLE zepra_fin.cliente ADD COLUMN IF NOT EXISTS codigo_modalidade_frete        numeric;
ALTER TABLE zepra_fin.cliente ADD COLUMN IF NOT EXISTS layout_etq_cliente_expedicao   numeric;
ALTER TABLE zepra_fin.cliente ADD COLUMN IF NOT EXISTS forma_analise_credito          numeric;
ALTER TABLE zepra_fin.cliente ADD COLUMN IF NOT EXISTS horario_recebimento            varchar(50);
ALTER TABLE zepra_fin.cliente ADD COLUMN IF NOT EXISTS calcula_icmsst_antecipado      numeric;
ALTER TABLE zepra_fin.cliente ADD COLUMN IF NOT EXISTS liminar_excluir_icms_base_pis  numeric;
ALTER TABLE zepra_fin.cliente ADD COLUMN IF NOT EXISTS enviar_arquivo_expedicao_email numeric;
ALTER TABLE zepra_fin.cliente ADD COLUMN IF NOT EXISTS id_layout_arquivo_exp_rec      numeric;
ALTER TABLE zepra_fin.cliente ADD COLUMN IF NOT EXISTS dias_vencimento_permitidos     varchar(100);
ALTER TABLE zepra_fin.cliente ADD COLUMN IF NOT EXISTS utiliza_dias_fixos_vencimento  numeric;
ALTER TABLE zepra_fin.cliente ADD COLUMN IF NOT EXISTS tipo_dias_permitidos           varchar(1);
ALTER TABLE zepra_fin.cliente ADD COLUMN IF NOT EXISTS dias_semana_permitidos         varchar(30);
ALTER TABLE zepra_fin.cliente ADD COLUMN IF NOT EXISTS motivo_icmsst_antecipado       numeric;
ALTER TABLE zepra_fin.cliente ADD COLUMN IF NOT EXISTS imprimir_peso_padrao_danfe     numeric;
ALTER TABLE zepra_fin.cliente ADD COLUMN IF NOT EXISTS id_janela_entrega              numeric;
ALTER TABLE zepra_fin.cliente ADD COLUMN IF NOT EXISTS tpentegov                      numeric;
ALTER TABLE zepra_fin.cliente ADD COLUMN IF NOT EXISTS redutor_tpente                 numeric;
ALTER TABLE zepra_fin.cliente ADD COLUMN IF NOT EXISTS tipo_oper_tpente               numeric;
ALTER TABLE zepra_fin.cliente ADD COLUMN IF NOT EXISTS compra_seg_horario             timestamp(0);
ALTER TABLE zepra_fin.cliente ADD COLUMN IF NOT EXISTS compra_ter_horario             timestamp(0);
ALTER TABLE zepra_fin.cliente ADD COLUMN IF NOT EXISTS compra_qua_horario             timestamp(0);
ALTER TABLE zepra_fin.cliente ADD COLUMN IF NOT EXISTS compra_qui_horario             timestamp(0);
ALTER TABLE zepra_fin.cliente ADD COLUMN IF NOT EXISTS compra_sex_horario             timestamp(0);
ALTER TABLE zepra_fin.cliente ADD COLUMN IF NOT EXISTS compra_sab_horario             timestamp(0);
ALTER TABLE zepra_fin.cliente ADD COLUMN IF NOT EXISTS limite_credito_solicitado      numeric(15,2);
ALTER TABLE zepra_fin.cliente ADD COLUMN IF NOT EXISTS status_compra                  numeric;
ALTER TABLE zepra_fin.cliente ADD COLUMN IF NOT EXISTS id_limite_solicitacao          numeric;
ALTER TABLE zepra_fin.cliente ADD COLUMN IF NOT EXISTS ponto_referencia_cobranca      varchar(100);

-- A customer stored with a situation must name one that exists and carry
-- its type of exchange and its kind of payment; the names are what the
-- customer form recognises.
DO $$BEGIN
  IF NOT EXISTS (SELECT 1 FROM pg_constraint WHERE conname = 'ZEPRA_FIN.FIN0010_0051') THEN
    ALTER TABLE zepra_fin.cliente ADD CONSTRAINT "ZEPRA_FIN.FIN0010_0051" FOREIGN KEY (sequencial_situacao_cliente)
      REFERENCES zepra_fin.situacao_cliente (sequencial_situacao_cliente);
  END IF;
  IF NOT EXISTS (SELECT 1 FROM pg_constraint WHERE conname = 'ZEPRA_FIN.FIN0010_0060') THEN
    ALTER TABLE zepra_fin.cliente ADD CONSTRAINT "ZEPRA_FIN.FIN0010_0060"
      CHECK (sequencial_situacao_cliente IS NULL OR tipo_troca IS NOT NULL);
  END IF;
  IF NOT EXISTS (SELECT 1 FROM pg_constraint WHERE conname = 'ZEPRA_FIN.FIN0010_0057') THEN
    ALTER TABLE zepra_fin.cliente ADD CONSTRAINT "ZEPRA_FIN.FIN0010_0057"
      CHECK (sequencial_situacao_cliente IS NULL OR especie_pagamento IS NOT NULL);
  END IF;
END$$;

-- The customer as the screens read it: its own columns with the codes and
-- descriptions of what it refers to. The credit request, the dispatch label,
-- the credit analysis and the delivery window are read from the table itself.
DROP VIEW IF EXISTS zepra_fin.v_cliente;
DO $$
DECLARE
  colunas text;
BEGIN
  SELECT string_agg('c.' || column_name, ', ' ORDER BY ordinal_position) INTO colunas
    FROM information_schema.columns
   WHERE table_schema = 'zepra_fin' AND table_name = 'cliente'
     AND column_name NOT IN ('limite_credito_solicitado', 'id_limite_solicitacao', 'layout_etq_cliente_expedicao',
                             'forma_analise_credito', 'id_janela_entrega');
  EXECUTE 'CREATE VIEW zepra_fin.v_cliente AS SELECT ' || colunas || ',
           tc.codigo_tipo_cliente, tc.descricao descricao_tipo_cliente,
           COALESCE(tc.utiliza_tabela_preco_padrao, 0) utiliza_tabela_preco_padrao,
           sc.codigo_situacao, sc.descricao descricao_situacao,
           rv.nome descricao_regiao,
           se.codigo_setor_entrega, se.descricao descricao_setor_entrega,
           cd.descricao || '' - '' || cd.uf || '' - '' || ''Km Rota '' || cr.km_rota descricao_cidade_regiao
      FROM zepra_fin.cliente c
      LEFT JOIN zepra_fin.tipo_cliente tc ON tc.sequencial_tipo_cliente = c.sequencial_tipo_cliente
      LEFT JOIN zepra_fin.situacao_cliente sc ON sc.sequencial_situacao_cliente = c.sequencial_situacao_cliente
      LEFT JOIN zepra_fin.regiao_venda rv ON rv.sequencial_regiao_venda = c.sequencial_regiao_venda
      LEFT JOIN zepra_ven.setor_entrega se ON se.id_setor_entrega = c.id_setor_entrega
      LEFT JOIN zepra_fin.cidade_regiao cr ON cr.id_cidade_regiao = c.id_cidade_regiao
      LEFT JOIN zepra_fin.cidade cd ON cd.id_cidade = cr.id_cidade';
END$$;

-- Certificates of clearance of debts of a customer.
CREATE SEQUENCE IF NOT EXISTS zepra_fin.sq_cliente_cnd START 1000;
CREATE TABLE IF NOT EXISTS zepra_fin.cliente_cnd (
  id_cliente_cnd numeric PRIMARY KEY
);
ALTER TABLE zepra_fin.cliente_cnd ADD COLUMN IF NOT EXISTS codigo_cliente numeric NOT NULL;
ALTER TABLE zepra_fin.cliente_cnd ADD COLUMN IF NOT EXISTS numero         varchar(40) NOT NULL;
ALTER TABLE zepra_fin.cliente_cnd ADD COLUMN IF NOT EXISTS protocolo      varchar(40) NOT NULL;
ALTER TABLE zepra_fin.cliente_cnd ADD COLUMN IF NOT EXISTS data_validade  timestamp(0) NOT NULL;
CREATE INDEX IF NOT EXISTS cliente_cnd_cliente ON zepra_fin.cliente_cnd (codigo_cliente);

-- The web map's search page that shows a customer's coordinates; the
-- module adds "api=1&query=" and the point.
ALTER TABLE zepra.config_zepra ADD COLUMN IF NOT EXISTS endereco_mapa varchar(200)
  DEFAULT 'https://www.google.com/maps/search/?';

-- The customer's delivery places; a new place's code is its key as text.
CREATE SEQUENCE IF NOT EXISTS zepra_fin.sq_local_entrega START 1000;
CREATE TABLE IF NOT EXISTS zepra_fin.local_entrega (
  sequencial_local_entrega numeric PRIMARY KEY
);
ALTER TABLE zepra_fin.local_entrega ADD COLUMN IF NOT EXISTS codigo_cliente     numeric NOT NULL;
ALTER TABLE zepra_fin.local_entrega ADD COLUMN IF NOT EXISTS codigo_local       varchar(20);
ALTER TABLE zepra_fin.local_entrega ADD COLUMN IF NOT EXISTS codigo_cidade      numeric;
ALTER TABLE zepra_fin.local_entrega ADD COLUMN IF NOT EXISTS uf                 varchar(2);
ALTER TABLE zepra_fin.local_entrega ADD COLUMN IF NOT EXISTS endereco           varchar(100);
ALTER TABLE zepra_fin.local_entrega ADD COLUMN IF NOT EXISTS numero             varchar(20);
ALTER TABLE zepra_fin.local_entrega ADD COLUMN IF NOT EXISTS bairro             varchar(60);
ALTER TABLE zepra_fin.local_entrega ADD COLUMN IF NOT EXISTS cidade             varchar(60);
ALTER TABLE zepra_fin.local_entrega ADD COLUMN IF NOT EXISTS cep                varchar(9);
ALTER TABLE zepra_fin.local_entrega ADD COLUMN IF NOT EXISTS telefone           varchar(20);
ALTER TABLE zepra_fin.local_entrega ADD COLUMN IF NOT EXISTS cnpj_cobranca      varchar(20);
ALTER TABLE zepra_fin.local_entrega ADD COLUMN IF NOT EXISTS inscricao_estadual varchar(20);
ALTER TABLE zepra_fin.local_entrega ADD COLUMN IF NOT EXISTS numero_matricula   varchar(20);
ALTER TABLE zepra_fin.local_entrega ADD COLUMN IF NOT EXISTS itinerario         varchar(200);
ALTER TABLE zepra_fin.local_entrega ADD COLUMN IF NOT EXISTS razao_social       varchar(100);
ALTER TABLE zepra_fin.local_entrega ADD COLUMN IF NOT EXISTS latitude           varchar(30);
ALTER TABLE zepra_fin.local_entrega ADD COLUMN IF NOT EXISTS longitude          varchar(30);
ALTER TABLE zepra_fin.local_entrega ADD COLUMN IF NOT EXISTS ponto_referencia   varchar(100);
CREATE INDEX IF NOT EXISTS local_entrega_cliente ON zepra_fin.local_entrega (codigo_cliente);

-- Occurrences of a customer: the file as text (valid text only) and as
-- bytes, and the credit bureau's reason.
DO $$BEGIN
  IF (SELECT data_type FROM information_schema.columns WHERE table_schema = 'zepra_fin'
        AND table_name = 'ocorrencia_cliente' AND column_name = 'arquivo') = 'bytea' THEN
    ALTER TABLE zepra_fin.ocorrencia_cliente ALTER COLUMN arquivo TYPE text USING convert_from(arquivo, 'UTF8');
  END IF;
END$$;
ALTER TABLE zepra_fin.ocorrencia_cliente ADD COLUMN IF NOT EXISTS data_agenda          timestamp(0);
ALTER TABLE zepra_fin.ocorrencia_cliente ADD COLUMN IF NOT EXISTS bv_motivo_ocorrencia numeric;
ALTER TABLE zepra_fin.ocorrencia_cliente ADD COLUMN IF NOT EXISTS arquivo_ocorrencia   bytea;
CREATE INDEX IF NOT EXISTS ocorrencia_cliente_cliente ON zepra_fin.ocorrencia_cliente (codigo_cliente);

CREATE TABLE IF NOT EXISTS zepra_fin.motivo_ocorrencia_scpc_bv (
  codigo_motivo_ocorrencia numeric PRIMARY KEY,
  descricao_motivo_ocorrencia varchar(100)
);
CREATE OR REPLACE VIEW zepra_fin.v_motivo_ocorrencia_scpc_bv AS
  SELECT codigo_motivo_ocorrencia, descricao_motivo_ocorrencia FROM zepra_fin.motivo_ocorrencia_scpc_bv;

-- An occurrence the customer tab writes is stamped by the database with its
-- user and time.
ALTER TABLE zepra_fin.ocorrencia_cliente ALTER COLUMN usuario SET DEFAULT upper(current_user);
ALTER TABLE zepra_fin.ocorrencia_cliente ALTER COLUMN data_criacao SET DEFAULT localtimestamp(0);

-- The occurrences as the customer tab reads them; the file contents are
-- read by the attachment's own query.
CREATE OR REPLACE VIEW zepra_fin.v_ocorrencia_cliente AS
  SELECT o.sequencial_ocorrencia_cliente, o.codigo_cliente, o.data, o.historico, o.data_agenda, o.tipo_ocorrencia,
         o.tipo_consulta, o.bv_motivo_ocorrencia, o.nome_arquivo, o.data_criacao, o.usuario
    FROM zepra_fin.ocorrencia_cliente o;

-- The customer's commercial sections, each with its price table.
CREATE TABLE IF NOT EXISTS zepra_ven.secao_comercial (
  id_secao_comercial numeric PRIMARY KEY,
  descricao varchar(60)
);
CREATE SEQUENCE IF NOT EXISTS zepra_ven.sq_secao_comercial_cliente START 1000;
CREATE TABLE IF NOT EXISTS zepra_ven.secao_comercial_cliente (
  id_secao_comercial_cliente numeric PRIMARY KEY
);
ALTER TABLE zepra_ven.secao_comercial_cliente ADD COLUMN IF NOT EXISTS id_secao_comercial      numeric;
ALTER TABLE zepra_ven.secao_comercial_cliente ADD COLUMN IF NOT EXISTS codigo_cliente          numeric NOT NULL;
ALTER TABLE zepra_ven.secao_comercial_cliente ADD COLUMN IF NOT EXISTS sequencial_tabela_preco numeric;
CREATE INDEX IF NOT EXISTS secao_comercial_cliente_cliente ON zepra_ven.secao_comercial_cliente (codigo_cliente);

-- The customer's dependants.
CREATE SEQUENCE IF NOT EXISTS zepra_fin.sq_dependentes START 1000;
CREATE TABLE IF NOT EXISTS zepra_fin.dependentes (
  sequencial_dependentes numeric PRIMARY KEY
);
ALTER TABLE zepra_fin.dependentes ADD COLUMN IF NOT EXISTS codigo_cliente   numeric NOT NULL;
ALTER TABLE zepra_fin.dependentes ADD COLUMN IF NOT EXISTS nome             varchar(100);
ALTER TABLE zepra_fin.dependentes ADD COLUMN IF NOT EXISTS data_nascimento  timestamp(0);
ALTER TABLE zepra_fin.dependentes ADD COLUMN IF NOT EXISTS sexo             varchar(1);
ALTER TABLE zepra_fin.dependentes ADD COLUMN IF NOT EXISTS grau_parentesco  numeric;
ALTER TABLE zepra_fin.dependentes ADD COLUMN IF NOT EXISTS rg               varchar(20);
ALTER TABLE zepra_fin.dependentes ADD COLUMN IF NOT EXISTS cpf              varchar(20);
ALTER TABLE zepra_fin.dependentes ADD COLUMN IF NOT EXISTS inativo          numeric;
CREATE INDEX IF NOT EXISTS dependentes_cliente ON zepra_fin.dependentes (codigo_cliente);

-- The customer's contact persons.
CREATE SEQUENCE IF NOT EXISTS zepra_fin.sq_cliente_contato START 1000;
CREATE TABLE IF NOT EXISTS zepra_fin.cliente_contato (
  id_cliente_contato numeric PRIMARY KEY
);
ALTER TABLE zepra_fin.cliente_contato ADD COLUMN IF NOT EXISTS codigo_cliente   numeric NOT NULL;
ALTER TABLE zepra_fin.cliente_contato ADD COLUMN IF NOT EXISTS nome             varchar(100) NOT NULL;
ALTER TABLE zepra_fin.cliente_contato ADD COLUMN IF NOT EXISTS data_aniversario timestamp(0) NOT NULL;
ALTER TABLE zepra_fin.cliente_contato ADD COLUMN IF NOT EXISTS telefone         varchar(20) NOT NULL;
ALTER TABLE zepra_fin.cliente_contato ADD COLUMN IF NOT EXISTS e_mail           varchar(100);
CREATE INDEX IF NOT EXISTS cliente_contato_cliente ON zepra_fin.cliente_contato (codigo_cliente);

-- Inspection-service plants whose goods the customer refuses in one of its
-- product lines.
CREATE SEQUENCE IF NOT EXISTS zepra_ven.sq_restricao_sif_cliente START 1000;
CREATE TABLE IF NOT EXISTS zepra_ven.restricao_sif_cliente (
  id_restricao_sif_cliente numeric PRIMARY KEY
);
ALTER TABLE zepra_ven.restricao_sif_cliente ADD COLUMN IF NOT EXISTS codigo_cliente   numeric NOT NULL;
ALTER TABLE zepra_ven.restricao_sif_cliente ADD COLUMN IF NOT EXISTS codigo_sif       numeric NOT NULL;
ALTER TABLE zepra_ven.restricao_sif_cliente ADD COLUMN IF NOT EXISTS id_linha_cliente numeric NOT NULL;
CREATE INDEX IF NOT EXISTS restricao_sif_cliente_linha ON zepra_ven.restricao_sif_cliente (id_linha_cliente);
