-- Rural properties of the customers' entities: one table in the agriculture
-- schema, and views of the same name in the livestock and cooperative
-- schemas, whose screens and layouts read the property there. The views are
-- plain, so they take inserts and changes as the table does. Other parts of
-- the module share these tables, so everything here adds only what is
-- missing.
CREATE SCHEMA IF NOT EXISTS zepra_agr;
CREATE SCHEMA IF NOT EXISTS zepra_pec;
CREATE SCHEMA IF NOT EXISTS zepra_coop;

CREATE SEQUENCE IF NOT EXISTS zepra_agr.sq_propriedade_rural START 1000;
CREATE TABLE IF NOT EXISTS zepra_agr.propriedade_rural (
  id_propriedade_rural numeric PRIMARY KEY
);
ALTER TABLE zepra_agr.propriedade_rural ADD COLUMN IF NOT EXISTS codigo_propriedade_rural    numeric;
ALTER TABLE zepra_agr.propriedade_rural ADD COLUMN IF NOT EXISTS nome                        varchar(100);
ALTER TABLE zepra_agr.propriedade_rural ADD COLUMN IF NOT EXISTS id_entidade                 numeric;
ALTER TABLE zepra_agr.propriedade_rural ADD COLUMN IF NOT EXISTS endereco                    varchar(100);
ALTER TABLE zepra_agr.propriedade_rural ADD COLUMN IF NOT EXISTS numero                      varchar(10);
ALTER TABLE zepra_agr.propriedade_rural ADD COLUMN IF NOT EXISTS complemento                 varchar(60);
ALTER TABLE zepra_agr.propriedade_rural ADD COLUMN IF NOT EXISTS bairro                      varchar(60);
ALTER TABLE zepra_agr.propriedade_rural ADD COLUMN IF NOT EXISTS cidade                      varchar(60);
ALTER TABLE zepra_agr.propriedade_rural ADD COLUMN IF NOT EXISTS uf                          varchar(2);
ALTER TABLE zepra_agr.propriedade_rural ADD COLUMN IF NOT EXISTS cep                         varchar(9);
ALTER TABLE zepra_agr.propriedade_rural ADD COLUMN IF NOT EXISTS fone                        varchar(20);
ALTER TABLE zepra_agr.propriedade_rural ADD COLUMN IF NOT EXISTS telefone                    varchar(20);
ALTER TABLE zepra_agr.propriedade_rural ADD COLUMN IF NOT EXISTS celular                     varchar(20);
ALTER TABLE zepra_agr.propriedade_rural ADD COLUMN IF NOT EXISTS cnpj                        varchar(20);
ALTER TABLE zepra_agr.propriedade_rural ADD COLUMN IF NOT EXISTS inscricao_estadual          varchar(20);
ALTER TABLE zepra_agr.propriedade_rural ADD COLUMN IF NOT EXISTS inscricao_produtor          varchar(20);
ALTER TABLE zepra_agr.propriedade_rural ADD COLUMN IF NOT EXISTS cartorio                    varchar(100);
ALTER TABLE zepra_agr.propriedade_rural ADD COLUMN IF NOT EXISTS cidade_cartorio             varchar(60);
ALTER TABLE zepra_agr.propriedade_rural ADD COLUMN IF NOT EXISTS uf_cartorio                 varchar(2);
ALTER TABLE zepra_agr.propriedade_rural ADD COLUMN IF NOT EXISTS fone_cartorio               varchar(20);
ALTER TABLE zepra_agr.propriedade_rural ADD COLUMN IF NOT EXISTS tipo_posse                  varchar(1) DEFAULT 'P';
ALTER TABLE zepra_agr.propriedade_rural ADD COLUMN IF NOT EXISTS area_total                  numeric;
ALTER TABLE zepra_agr.propriedade_rural ADD COLUMN IF NOT EXISTS unidade_area                varchar(6);
ALTER TABLE zepra_agr.propriedade_rural ADD COLUMN IF NOT EXISTS area_propria                numeric;
ALTER TABLE zepra_agr.propriedade_rural ADD COLUMN IF NOT EXISTS area_arrendada              numeric DEFAULT 0;
ALTER TABLE zepra_agr.propriedade_rural ADD COLUMN IF NOT EXISTS produtividade               numeric;
ALTER TABLE zepra_agr.propriedade_rural ADD COLUMN IF NOT EXISTS unidade_produtividade       varchar(6);
ALTER TABLE zepra_agr.propriedade_rural ADD COLUMN IF NOT EXISTS coordenada_geo_referenciada varchar(100);
ALTER TABLE zepra_agr.propriedade_rural ADD COLUMN IF NOT EXISTS produtos_usados             varchar(4000);
ALTER TABLE zepra_agr.propriedade_rural ADD COLUMN IF NOT EXISTS nivel_tecnologico           varchar(30);
ALTER TABLE zepra_agr.propriedade_rural ADD COLUMN IF NOT EXISTS plantio_direto              numeric DEFAULT 0;
ALTER TABLE zepra_agr.propriedade_rural ADD COLUMN IF NOT EXISTS agricultura_precisao        varchar(100);
ALTER TABLE zepra_agr.propriedade_rural ADD COLUMN IF NOT EXISTS possui_agricultura_precisao numeric DEFAULT 0;
ALTER TABLE zepra_agr.propriedade_rural ADD COLUMN IF NOT EXISTS agronomo                    varchar(100);
ALTER TABLE zepra_agr.propriedade_rural ADD COLUMN IF NOT EXISTS fone_agronomo               varchar(20);
ALTER TABLE zepra_agr.propriedade_rural ADD COLUMN IF NOT EXISTS celular_agronomo            varchar(20);
ALTER TABLE zepra_agr.propriedade_rural ADD COLUMN IF NOT EXISTS contato_agronomo            varchar(100);
ALTER TABLE zepra_agr.propriedade_rural ADD COLUMN IF NOT EXISTS responsavel_tecnico         varchar(100);
ALTER TABLE zepra_agr.propriedade_rural ADD COLUMN IF NOT EXISTS fone_responsavel_tecnico    varchar(20);
ALTER TABLE zepra_agr.propriedade_rural ADD COLUMN IF NOT EXISTS administrador               varchar(100);
ALTER TABLE zepra_agr.propriedade_rural ADD COLUMN IF NOT EXISTS fone_administrador          varchar(20);
ALTER TABLE zepra_agr.propriedade_rural ADD COLUMN IF NOT EXISTS comprador                   varchar(100);
ALTER TABLE zepra_agr.propriedade_rural ADD COLUMN IF NOT EXISTS fone_comprador              varchar(20);
ALTER TABLE zepra_agr.propriedade_rural ADD COLUMN IF NOT EXISTS nome_grupo                  varchar(100);
ALTER TABLE zepra_agr.propriedade_rural ADD COLUMN IF NOT EXISTS id_posto_coleta             numeric;
ALTER TABLE zepra_agr.propriedade_rural ADD COLUMN IF NOT EXISTS descricao                   varchar(100);
CREATE INDEX IF NOT EXISTS propriedade_rural_entidade ON zepra_agr.propriedade_rural (id_entidade);

-- The same rows under the other schemas' names; a column added above joins
-- them when this file runs again.
CREATE OR REPLACE VIEW zepra_pec.propriedade_rural AS SELECT * FROM zepra_agr.propriedade_rural;
CREATE OR REPLACE VIEW zepra_coop.propriedade_rural AS SELECT * FROM zepra_agr.propriedade_rural;

-- The property an invoice is delivered to.
ALTER TABLE zepra_mat.nota_saida ADD COLUMN IF NOT EXISTS id_propriedade_rural numeric;

-- What the property's codes stand for: crops and their varieties, and the
-- points where a cooperative collects the produce.
CREATE TABLE IF NOT EXISTS zepra_agr.cultura (
  id_cultura     numeric PRIMARY KEY,
  codigo_cultura numeric UNIQUE,
  descricao      varchar(60)
);
CREATE TABLE IF NOT EXISTS zepra_agr.variedade (
  id_variedade     numeric PRIMARY KEY,
  codigo_variedade numeric UNIQUE,
  descricao        varchar(60),
  id_cultura       numeric
);
CREATE TABLE IF NOT EXISTS zepra_agr.posto_coleta (
  id_posto_coleta     numeric PRIMARY KEY,
  codigo_posto_coleta varchar(10) UNIQUE,
  nome_posto          varchar(60)
);

-- A property's crops, plots, partners, tenancy contracts and land
-- registrations, each keyed by its own sequence.
CREATE SEQUENCE IF NOT EXISTS zepra_agr.sq_propriedade_rural_cultura START 1000;
CREATE TABLE IF NOT EXISTS zepra_agr.propriedade_rural_cultura (
  id_propriedade_rural_cultura numeric PRIMARY KEY,
  id_propriedade_rural         numeric NOT NULL,
  id_cultura                   numeric,
  id_variedade                 numeric,
  safra_safrinha               numeric,
  area_plantio                 numeric,
  unidade_plantio              varchar(6),
  produtividade_estimada       numeric,
  unidade_produtividade        varchar(6)
);
CREATE SEQUENCE IF NOT EXISTS zepra_agr.sq_talhao START 1000;
CREATE TABLE IF NOT EXISTS zepra_agr.talhao (
  id_talhao                   numeric PRIMARY KEY,
  id_propriedade_rural        numeric NOT NULL,
  nome                        varchar(60),
  area                        numeric,
  unidade_area                varchar(6),
  id_cultura_anterior         numeric,
  id_variedade_anterior       numeric,
  id_cultura_atual            numeric,
  id_variedade_atual          numeric,
  coordenada_geo_referenciada varchar(100)
);
CREATE SEQUENCE IF NOT EXISTS zepra_agr.sq_socio START 1000;
CREATE TABLE IF NOT EXISTS zepra_agr.socio (
  id_socio             numeric PRIMARY KEY,
  id_propriedade_rural numeric NOT NULL,
  nome                 varchar(100),
  documento            varchar(20),
  percentual_capital   numeric
);
CREATE SEQUENCE IF NOT EXISTS zepra_agr.sq_propriedade_rural_arrendat START 1000;
CREATE TABLE IF NOT EXISTS zepra_agr.propriedade_rural_arrendat (
  id_propriedade_rural_arrendat  numeric PRIMARY KEY,
  id_propriedade_rural           numeric NOT NULL,
  validade_contrato              numeric,
  data_vencimento                timestamp(0),
  numero_registro                varchar(30),
  nome_proprietario_arrendatario varchar(100),
  valor_custo_contrato           numeric DEFAULT 0
);
CREATE SEQUENCE IF NOT EXISTS zepra_agr.sq_propriedade_rural_matricula START 1000;
CREATE TABLE IF NOT EXISTS zepra_agr.propriedade_rural_matricula (
  id_propriedade_rural_matricula numeric PRIMARY KEY,
  id_propriedade_rural           numeric NOT NULL,
  numero_matricula               varchar(30),
  area_plantada                  numeric,
  area_total                     numeric
);
