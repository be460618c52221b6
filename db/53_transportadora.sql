-- The carrier role: every column the carrier form reads and writes, the
-- tables its descriptions are joined from and its checks read, and the
-- carrier's document series per company. Other parts of the module share
-- these tables, so everything here adds only what is missing.
ALTER TABLE zepra_fis.empresa ADD COLUMN IF NOT EXISTS cgc varchar(20);

CREATE TABLE IF NOT EXISTS zepra_ven.calculo_frete (
  id_calculo_frete numeric PRIMARY KEY,
  descricao varchar(60)
);
CREATE TABLE IF NOT EXISTS zepra_mat.categoria_nota_entrada (
  sequencial_categoria_entrada numeric PRIMARY KEY,
  descricao varchar(60)
);
CREATE TABLE IF NOT EXISTS zepra_mat.natureza_operacao (
  codigo_natureza_operacao numeric PRIMARY KEY,
  nome varchar(100)
);
CREATE TABLE IF NOT EXISTS zepra_fis.situacao_tributaria_pis_cofins (
  codigo_situacao_pis_cofins varchar(2) PRIMARY KEY,
  descricao varchar(100)
);
CREATE TABLE IF NOT EXISTS zepra_fin.especie_titulo (
  sequencial_especie_titulo numeric PRIMARY KEY,
  codigo_especie varchar(5) UNIQUE,
  descricao varchar(60)
);
CREATE TABLE IF NOT EXISTS zepra.auto_texto (
  id_auto_texto numeric PRIMARY KEY,
  nome varchar(60)
);
ALTER TABLE zepra.auto_texto ADD COLUMN IF NOT EXISTS assunto                 varchar(100);
ALTER TABLE zepra.auto_texto ADD COLUMN IF NOT EXISTS id_processo_notificacao numeric;

-- A purchase freight method generates its receipt only under a debit
-- commission species that generates titles.
CREATE TABLE IF NOT EXISTS zepra_fin.especie_comissao (
  sequencial_especie_comissao numeric PRIMARY KEY,
  descricao varchar(60)
);
ALTER TABLE zepra_fin.especie_comissao ADD COLUMN IF NOT EXISTS operacao     varchar(1);
ALTER TABLE zepra_fin.especie_comissao ADD COLUMN IF NOT EXISTS gerar_titulo numeric;
ALTER TABLE zepra_ven.calculo_frete ADD COLUMN IF NOT EXISTS sequencial_especie_comissao numeric;
ALTER TABLE zepra_ven.categoria_pedido ADD COLUMN IF NOT EXISTS descricao varchar(60);

-- Payable accounts: a commitment of a revenue or investment group that an
-- active last-level account of the same number carries.
CREATE TABLE IF NOT EXISTS zepra_ger.grupo_empenho (
  codigo_grupo_empenho numeric PRIMARY KEY,
  tipo varchar(1)
);
ALTER TABLE zepra_ger.empenho ADD COLUMN IF NOT EXISTS codigo_grupo_empenho     numeric;
ALTER TABLE zepra_ger.empenho ADD COLUMN IF NOT EXISTS ativo                    numeric;
ALTER TABLE zepra_ger.empenho ADD COLUMN IF NOT EXISTS tipo_empenho_financeiro  numeric;

-- The carrier row.
ALTER TABLE zepra_ven.transportadora ADD COLUMN IF NOT EXISTS placa_veiculo                  varchar(8);
ALTER TABLE zepra_ven.transportadora ADD COLUMN IF NOT EXISTS uf_placa                       varchar(2);
ALTER TABLE zepra_ven.transportadora ADD COLUMN IF NOT EXISTS capacidade_carga               numeric;
ALTER TABLE zepra_ven.transportadora ADD COLUMN IF NOT EXISTS capacidade_m3                  numeric;
ALTER TABLE zepra_ven.transportadora ADD COLUMN IF NOT EXISTS id_entidade_gerente            numeric;
ALTER TABLE zepra_ven.transportadora ADD COLUMN IF NOT EXISTS codigo_conta_contabil          numeric;
ALTER TABLE zepra_ven.transportadora ADD COLUMN IF NOT EXISTS id_calculo_frete               numeric;
ALTER TABLE zepra_ven.transportadora ADD COLUMN IF NOT EXISTS id_calculo_frete_compra        numeric;
ALTER TABLE zepra_ven.transportadora ADD COLUMN IF NOT EXISTS gera_ctrc                      numeric;
ALTER TABLE zepra_ven.transportadora ADD COLUMN IF NOT EXISTS especie                        varchar(5);
ALTER TABLE zepra_ven.transportadora ADD COLUMN IF NOT EXISTS serie                          varchar(5);
ALTER TABLE zepra_ven.transportadora ADD COLUMN IF NOT EXISTS sequencial_categoria_entrada   numeric;
ALTER TABLE zepra_ven.transportadora ADD COLUMN IF NOT EXISTS natureza_operacao_de           numeric;
ALTER TABLE zepra_ven.transportadora ADD COLUMN IF NOT EXISTS natureza_operacao_fe           numeric;
ALTER TABLE zepra_ven.transportadora ADD COLUMN IF NOT EXISTS aceita_obs_subcontrato         numeric;
ALTER TABLE zepra_ven.transportadora ADD COLUMN IF NOT EXISTS descontar_taxa_monitoramento   numeric;
ALTER TABLE zepra_ven.transportadora ADD COLUMN IF NOT EXISTS taxa_monitoramento             numeric;
ALTER TABLE zepra_ven.transportadora ADD COLUMN IF NOT EXISTS forma_desconto                 varchar(1);
ALTER TABLE zepra_ven.transportadora ADD COLUMN IF NOT EXISTS tipo_comestivel                numeric;
ALTER TABLE zepra_ven.transportadora ADD COLUMN IF NOT EXISTS tipo_nao_comestivel            numeric;
ALTER TABLE zepra_ven.transportadora ADD COLUMN IF NOT EXISTS enviar_email_transportadora    numeric;
ALTER TABLE zepra_ven.transportadora ADD COLUMN IF NOT EXISTS id_auto_texto                  numeric;
ALTER TABLE zepra_ven.transportadora ADD COLUMN IF NOT EXISTS subcontratado                  numeric;
ALTER TABLE zepra_ven.transportadora ADD COLUMN IF NOT EXISTS tipo_subcontratacao            varchar(2);
ALTER TABLE zepra_ven.transportadora ADD COLUMN IF NOT EXISTS empresa_local_pagar            numeric;
ALTER TABLE zepra_ven.transportadora ADD COLUMN IF NOT EXISTS especie_titulo_pagar           numeric;
ALTER TABLE zepra_ven.transportadora ADD COLUMN IF NOT EXISTS codigo_empenho_pagar           numeric;
ALTER TABLE zepra_ven.transportadora ADD COLUMN IF NOT EXISTS codigo_banco                   numeric;
ALTER TABLE zepra_ven.transportadora ADD COLUMN IF NOT EXISTS numero_cartao                  varchar(30);
ALTER TABLE zepra_ven.transportadora ADD COLUMN IF NOT EXISTS tipo_cartao                    numeric;
ALTER TABLE zepra_ven.transportadora ADD COLUMN IF NOT EXISTS numero_controle                varchar(30);
ALTER TABLE zepra_ven.transportadora ADD COLUMN IF NOT EXISTS status                         varchar(30);
ALTER TABLE zepra_ven.transportadora ADD COLUMN IF NOT EXISTS portador_nome                  varchar(100);
ALTER TABLE zepra_ven.transportadora ADD COLUMN IF NOT EXISTS portador_rg                    varchar(20);
ALTER TABLE zepra_ven.transportadora ADD COLUMN IF NOT EXISTS portador_cpf                   varchar(20);
ALTER TABLE zepra_ven.transportadora ADD COLUMN IF NOT EXISTS portador_data_nascimento       timestamp(0);
ALTER TABLE zepra_ven.transportadora ADD COLUMN IF NOT EXISTS operadora_celular              numeric;
ALTER TABLE zepra_ven.transportadora ADD COLUMN IF NOT EXISTS tipo_propriedade               numeric;
ALTER TABLE zepra_ven.transportadora ADD COLUMN IF NOT EXISTS reside_desde                   timestamp(0);
ALTER TABLE zepra_ven.transportadora ADD COLUMN IF NOT EXISTS utiliza_sistema_monitoramento  numeric;
ALTER TABLE zepra_ven.transportadora ADD COLUMN IF NOT EXISTS gerar_conhecimento_transporte  numeric;
ALTER TABLE zepra_ven.transportadora ADD COLUMN IF NOT EXISTS serie_transporte               numeric;
ALTER TABLE zepra_ven.transportadora ADD COLUMN IF NOT EXISTS utiliza_serie_tran_fora_estado numeric;
ALTER TABLE zepra_ven.transportadora ADD COLUMN IF NOT EXISTS serie_transporte_fora_estado   numeric;
ALTER TABLE zepra_ven.transportadora ADD COLUMN IF NOT EXISTS situacao_tributaria_pis_cofins varchar(2);
ALTER TABLE zepra_ven.transportadora ADD COLUMN IF NOT EXISTS aliquota_pis                   numeric;
ALTER TABLE zepra_ven.transportadora ADD COLUMN IF NOT EXISTS aliquota_cofins                numeric;
ALTER TABLE zepra_ven.transportadora ADD COLUMN IF NOT EXISTS rntrc                          numeric;
ALTER TABLE zepra_ven.transportadora ADD COLUMN IF NOT EXISTS rntrc_data_validade            timestamp(0);
ALTER TABLE zepra_ven.transportadora ADD COLUMN IF NOT EXISTS rntrc_situacao                 varchar(30);
ALTER TABLE zepra_ven.transportadora ADD COLUMN IF NOT EXISTS mdfe_gerar                     numeric;
ALTER TABLE zepra_ven.transportadora ADD COLUMN IF NOT EXISTS mdfe_serie                     numeric;
ALTER TABLE zepra_ven.transportadora ADD COLUMN IF NOT EXISTS tipo_emitente                  numeric;
ALTER TABLE zepra_ven.transportadora ADD COLUMN IF NOT EXISTS tipo_transportador             varchar(3);
-- "ETC", "TAC" and "CTC" take three characters.
ALTER TABLE zepra_ven.transportadora ALTER COLUMN tipo_transportador TYPE varchar(3);
ALTER TABLE zepra_ven.transportadora ADD COLUMN IF NOT EXISTS sequencial_categoria_pedido    numeric;
ALTER TABLE zepra_ven.transportadora ADD COLUMN IF NOT EXISTS gera_mdfe_automatico           numeric;
ALTER TABLE zepra_ven.transportadora ADD COLUMN IF NOT EXISTS caminho_ini_cte                varchar(255);
ALTER TABLE zepra_ven.transportadora ADD COLUMN IF NOT EXISTS caminho_ini_mdfe               varchar(255);
ALTER TABLE zepra_ven.transportadora ADD COLUMN IF NOT EXISTS caminho_certificado            varchar(255);
ALTER TABLE zepra_ven.transportadora ADD COLUMN IF NOT EXISTS senha_certificado              varchar(100);
CREATE UNIQUE INDEX IF NOT EXISTS transportadora_sequencial
  ON zepra_ven.transportadora (sequencial_transportadora);

-- Purchase freight apportioned per company over two title species.
CREATE SEQUENCE IF NOT EXISTS zepra_ven.sq_rateio_valor_frete_compra START 1000;
CREATE TABLE IF NOT EXISTS zepra_ven.rateio_valor_frete_compra (
  id_rateio_valor_frete_compra numeric PRIMARY KEY,
  sequencial_transportadora numeric NOT NULL,
  codigo_empresa numeric NOT NULL,
  percentual1 numeric,
  especie1 numeric,
  percentual2 numeric,
  especie2 numeric
);

-- The sale freight calculation method per company.
CREATE SEQUENCE IF NOT EXISTS zepra_ven.sq_transportadora_frete_venda START 1000;
CREATE TABLE IF NOT EXISTS zepra_ven.transportadora_frete_venda (
  id_transportadora_frete_venda numeric PRIMARY KEY,
  sequencial_transportadora numeric NOT NULL,
  codigo_empresa numeric NOT NULL,
  id_calculo_frete numeric NOT NULL,
  id_calculo_transbordo numeric
);

-- The carrier's document series per company.
CREATE SEQUENCE IF NOT EXISTS zepra_ven.sq_transportadora_cte START 1000;
CREATE TABLE IF NOT EXISTS zepra_ven.transportadora_cte (
  sequencial_transportadora_cte numeric PRIMARY KEY,
  sequencial_transportadora numeric NOT NULL,
  codigo_empresa numeric NOT NULL,
  serie_transporte numeric,
  serie_transporte_fora_estado numeric,
  serie_mdfe numeric
);

-- The carrier's cargo insurance policies and their insurers.
CREATE TABLE IF NOT EXISTS zepra_fis.seguradora (
  id_seguradora numeric PRIMARY KEY,
  nome varchar(100)
);
CREATE SEQUENCE IF NOT EXISTS zepra_ven.sq_transportadora_seguro START 1000;
CREATE TABLE IF NOT EXISTS zepra_ven.transportadora_seguro (
  id_transportadora_seguro numeric PRIMARY KEY,
  sequencial_transportadora numeric NOT NULL,
  id_seguradora numeric,
  nome_seguradora varchar(100),
  numero_apolice varchar(40),
  data_contrato timestamp(0),
  data_validade timestamp(0),
  valor_limite_apolice numeric(15,2),
  valor_limite_fracionado numeric(15,2),
  data_criacao timestamp(0),
  usuario_criacao varchar(30)
);
ALTER TABLE zepra_rh.funcionario ADD COLUMN IF NOT EXISTS permite_alterar_dados_seguro numeric;

-- The carrier's debt-clearance certificates.
CREATE SEQUENCE IF NOT EXISTS zepra_ven.sq_transportadora_cnd START 1000;
CREATE TABLE IF NOT EXISTS zepra_ven.transportadora_cnd (
  id_transportadora_cnd numeric PRIMARY KEY,
  sequencial_transportadora numeric NOT NULL,
  numero varchar(40),
  protocolo varchar(40),
  data_validade timestamp(0)
);

-- Exit tax situations for the transport document, categories for the manifest.
ALTER TABLE zepra_fis.situacao_tributaria_pis_cofins ADD COLUMN IF NOT EXISTS operacao varchar(1);
ALTER TABLE zepra_ven.categoria_pedido ADD COLUMN IF NOT EXISTS manifesto_eletronico numeric;
