-- The sales agent role: the agent row's own columns, its commission types
-- and payment criteria, its grouping, and the lists of what the agent may
-- sell and to whom. Every list links CODIGO_REPRESENTANTE to a master row.
ALTER TABLE zepra_fin.representante ADD COLUMN IF NOT EXISTS tipo_agente                  varchar(1);
ALTER TABLE zepra_fin.representante ADD COLUMN IF NOT EXISTS comissao                     numeric(7,2);
ALTER TABLE zepra_fin.representante ADD COLUMN IF NOT EXISTS comissao_avista              numeric(7,2);
ALTER TABLE zepra_fin.representante ADD COLUMN IF NOT EXISTS comissao_outros              numeric(7,2);
ALTER TABLE zepra_fin.representante ADD COLUMN IF NOT EXISTS percentual_faturamento       numeric(7,2);
ALTER TABLE zepra_fin.representante ADD COLUMN IF NOT EXISTS percentual_recebimento       numeric(7,2);
ALTER TABLE zepra_fin.representante ADD COLUMN IF NOT EXISTS codigo_funcionario           numeric;
ALTER TABLE zepra_fin.representante ADD COLUMN IF NOT EXISTS id_tipo_comissao             numeric;
ALTER TABLE zepra_fin.representante ADD COLUMN IF NOT EXISTS id_tipo_fechamento_comissao  numeric;
ALTER TABLE zepra_fin.representante ADD COLUMN IF NOT EXISTS id_tipo_comissao_equipe      numeric;
ALTER TABLE zepra_fin.representante ADD COLUMN IF NOT EXISTS recebe_comissao_equipe       numeric(1);
ALTER TABLE zepra_fin.representante ADD COLUMN IF NOT EXISTS base_comissao_supervisor     varchar(1);
ALTER TABLE zepra_fin.representante ADD COLUMN IF NOT EXISTS data_alteracao_tipo_comissao timestamp(0);
ALTER TABLE zepra_fin.representante ADD COLUMN IF NOT EXISTS usuario_altera_tipo_comissao varchar(30);
ALTER TABLE zepra_fin.representante ADD COLUMN IF NOT EXISTS bloqueio_automatico          numeric(1);
ALTER TABLE zepra_fin.representante ADD COLUMN IF NOT EXISTS verifica_limite_credito      numeric(1);
ALTER TABLE zepra_fin.representante ADD COLUMN IF NOT EXISTS venda_balcao                 numeric(1);
ALTER TABLE zepra_fin.representante ADD COLUMN IF NOT EXISTS venda_telefone               numeric(1);
ALTER TABLE zepra_fin.representante ADD COLUMN IF NOT EXISTS venda_visita                 numeric(1);
ALTER TABLE zepra_fin.representante ADD COLUMN IF NOT EXISTS venda_padrao                 varchar(2);
ALTER TABLE zepra_fin.representante ADD COLUMN IF NOT EXISTS desconto_promocional         numeric(1);
ALTER TABLE zepra_fin.representante ADD COLUMN IF NOT EXISTS desconto_concedido           numeric(7,2);
ALTER TABLE zepra_fin.representante ADD COLUMN IF NOT EXISTS desconto_especial            numeric(7,2);
ALTER TABLE zepra_fin.representante ADD COLUMN IF NOT EXISTS percentual_limite_pedido     numeric(7,2);
ALTER TABLE zepra_fin.representante ADD COLUMN IF NOT EXISTS codigo_conta_contabil        numeric;
ALTER TABLE zepra_fin.representante ADD COLUMN IF NOT EXISTS codigo_objeto_custo          numeric;
ALTER TABLE zepra_fin.representante ADD COLUMN IF NOT EXISTS senha_pocket                 varchar(30);
ALTER TABLE zepra_fin.representante ADD COLUMN IF NOT EXISTS abatimento_automatico_tit    numeric(1);
ALTER TABLE zepra_fin.representante ADD COLUMN IF NOT EXISTS acessar_cobranca             numeric(1);
ALTER TABLE zepra_fin.representante ADD COLUMN IF NOT EXISTS participa_campanha_venda     numeric(1);
ALTER TABLE zepra_fin.representante ADD COLUMN IF NOT EXISTS codigo_gerente               numeric;
ALTER TABLE zepra_fis.conta_contabil ADD COLUMN IF NOT EXISTS classificacao varchar(30);
CREATE UNIQUE INDEX IF NOT EXISTS representante_codigo ON zepra_fin.representante (codigo_representante);

-- Commission types ("S" Padrão, "O" Sobre Preço, "R" Repasse, else Margem),
-- their premium bands and the closing types.
CREATE TABLE IF NOT EXISTS zepra_fin.tipo_comissao (
  id_tipo_comissao numeric PRIMARY KEY,
  descricao varchar(60),
  composicao varchar(1),
  comissao_fixa numeric(7,2),
  comissao_variavel numeric(7,2),
  faturamento numeric(7,2),
  liquidacao numeric(7,2)
);
CREATE TABLE IF NOT EXISTS zepra_fin.tipo_comissao_variavel (
  id_tipo_comissao_variavel numeric PRIMARY KEY,
  id_tipo_comissao numeric NOT NULL,
  tipo varchar(20),
  descricao varchar(60),
  faixa_inicial numeric(7,2),
  faixa_final numeric(7,2),
  premio numeric(7,2)
);
CREATE TABLE IF NOT EXISTS zepra_fin.tipo_fechamento_comissao (
  id_tipo_fechamento_comissao numeric PRIMARY KEY,
  descricao varchar(60)
);
-- Who receives a share of the agent's commission, per company.
CREATE SEQUENCE IF NOT EXISTS zepra_fin.sq_criterio_pagamento_comissao START 1000;
CREATE TABLE IF NOT EXISTS zepra_fin.criterio_pagamento_comissao (
  id_criterio_pagamento_comissao numeric PRIMARY KEY,
  codigo_representante numeric NOT NULL,
  codigo_empresa numeric,
  sequencial_especie_titulo numeric,
  id_entidade numeric,
  percentual_pagamento numeric(7,2)
);

-- The agent's grouping (0 Atacado, 1 Varejo), one row at most, and the
-- company's demands on an agent.
CREATE SEQUENCE IF NOT EXISTS zepra_ven.sq_agrupamento_agente START 1000;
CREATE TABLE IF NOT EXISTS zepra_ven.agrupamento_agente (
  id_agrupamento_agente numeric PRIMARY KEY,
  codigo_representante numeric NOT NULL UNIQUE,
  tipo_agrupamento numeric(1)
);
ALTER TABLE zepra_ven.parametros ADD COLUMN IF NOT EXISTS regiao_venda_agente numeric(1);
ALTER TABLE zepra_ven.parametros ADD COLUMN IF NOT EXISTS agrupamento_agente  numeric(1);

-- Customers: the link's "not updated" mark; the blocking history's entries.
ALTER TABLE zepra_fin.cliente_representante ADD COLUMN IF NOT EXISTS atualizado varchar(1);
ALTER TABLE zepra_fin.hist_bloqueio_representante ADD COLUMN IF NOT EXISTS data    timestamp(0);
ALTER TABLE zepra_fin.hist_bloqueio_representante ADD COLUMN IF NOT EXISTS motivo  varchar(200);
ALTER TABLE zepra_fin.hist_bloqueio_representante ADD COLUMN IF NOT EXISTS usuario varchar(30);

-- Sales sectors and the agent's regions, written through the view.
CREATE TABLE IF NOT EXISTS zepra_fin.setor_venda (
  sequencial_setor_venda numeric PRIMARY KEY,
  nome varchar(60)
);
ALTER TABLE zepra_fin.regiao_venda ADD COLUMN IF NOT EXISTS sequencial_setor_venda numeric;
CREATE SEQUENCE IF NOT EXISTS zepra_fin.sq_regiao_representante START 1000;
CREATE OR REPLACE VIEW zepra_ven.v_regiao_representante AS
SELECT sequencial_regiao_representant, sequencial_regiao_venda, codigo_representante
  FROM zepra_fin.regiao_representante;

-- The masters of the lists.
CREATE TABLE IF NOT EXISTS zepra_ven.linha (
  codigo_linha numeric PRIMARY KEY
);
ALTER TABLE zepra_ven.linha ADD COLUMN IF NOT EXISTS sequencial_linha numeric UNIQUE;
ALTER TABLE zepra_ven.linha ADD COLUMN IF NOT EXISTS sigla            varchar(10);
ALTER TABLE zepra_ven.linha ADD COLUMN IF NOT EXISTS descricao        varchar(60);
CREATE TABLE IF NOT EXISTS zepra_ven.cota_venda (
  id_cota_venda numeric PRIMARY KEY,
  codigo_cota numeric,
  descricao varchar(60),
  especie varchar(2),
  volume_geral numeric(1)
);
ALTER TABLE zepra_ven.tabela_preco ADD COLUMN IF NOT EXISTS tipo_preco varchar(20);
ALTER TABLE zepra_ven.condicao_pagamento ADD COLUMN IF NOT EXISTS sequencial_condicao_pagamento numeric UNIQUE;

-- The links.
CREATE SEQUENCE IF NOT EXISTS zepra_ven.sq_categoria_pedido_represent START 1000;
CREATE TABLE IF NOT EXISTS zepra_ven.categoria_pedido_representante (
  id_categoria_pedido_represent numeric PRIMARY KEY,
  codigo_representante numeric NOT NULL,
  sequencial_categoria_pedido numeric NOT NULL,
  "DEFAULT" numeric(1) DEFAULT 0
);
CREATE SEQUENCE IF NOT EXISTS zepra_ven.sq_linha_representante START 1000;
CREATE TABLE IF NOT EXISTS zepra_ven.linha_representante (
  sequencial_linha_representante numeric PRIMARY KEY,
  codigo_representante numeric NOT NULL,
  sequencial_linha numeric NOT NULL,
  desconto numeric(7,2),
  acrescimo numeric(7,2),
  principal numeric(1)
);
CREATE TABLE IF NOT EXISTS zepra_ven.verba_linha (
  id_verba_linha numeric PRIMARY KEY,
  codigo_representante numeric NOT NULL,
  sequencial_linha numeric NOT NULL,
  valor numeric(15,2)
);
CREATE SEQUENCE IF NOT EXISTS zepra_ven.sq_tabela_preco_representante START 1000;
CREATE TABLE IF NOT EXISTS zepra_ven.tabela_preco_representante (
  id_tabela_preco_representante numeric PRIMARY KEY,
  codigo_representante numeric NOT NULL,
  sequencial_tabela_preco numeric NOT NULL
);
CREATE SEQUENCE IF NOT EXISTS zepra_ven.sq_condicao_pagamento_repres START 1000;
CREATE TABLE IF NOT EXISTS zepra_ven.condicao_pagamento_repres (
  id_condicao_pagamento_repres numeric PRIMARY KEY,
  sequencial_condicao_pagamento numeric NOT NULL,
  codigo_representante numeric NOT NULL
);
CREATE SEQUENCE IF NOT EXISTS zepra_fin.sq_especie_cobranca_repres START 1000;
CREATE TABLE IF NOT EXISTS zepra_fin.especie_cobranca_repres (
  id_especie_cobranca_repres numeric PRIMARY KEY,
  codigo_representante numeric NOT NULL,
  id_especie_cobranca numeric NOT NULL,
  pedido_minimo numeric(15,2)
);
CREATE SEQUENCE IF NOT EXISTS zepra_ven.sq_cota_venda_representante START 1000;
CREATE TABLE IF NOT EXISTS zepra_ven.cota_venda_representante (
  id_cota_venda_representante numeric PRIMARY KEY,
  codigo_representante numeric NOT NULL,
  id_cota_venda numeric NOT NULL
);
CREATE SEQUENCE IF NOT EXISTS zepra_ven.sq_pedido_controle_numero START 1000;
CREATE TABLE IF NOT EXISTS zepra_ven.pedido_controle_numero (
  id_pedido_controle_numero numeric PRIMARY KEY,
  codigo_representante numeric NOT NULL,
  sequencial_grupo numeric,
  valor_limite numeric(15,2),
  ultimo_pedido numeric
);
CREATE SEQUENCE IF NOT EXISTS zepra_fin.sq_agente_vendedor START 1000;
CREATE TABLE IF NOT EXISTS zepra_fin.agente_vendedor (
  id_agente_vendedor numeric PRIMARY KEY,
  codigo_representante numeric NOT NULL,
  codigo_vendedor numeric NOT NULL
);
CREATE SEQUENCE IF NOT EXISTS zepra_fin.sq_suplente START 1000;
CREATE TABLE IF NOT EXISTS zepra_fin.suplente (
  id_suplente numeric PRIMARY KEY,
  codigo_representante numeric NOT NULL,
  codigo_suplente numeric NOT NULL,
  data_inicial timestamp(0),
  data_final timestamp(0)
);
