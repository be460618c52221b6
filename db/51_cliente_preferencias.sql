-- The customer's collection preferences: the collection kinds it may be
-- billed with (one of them its default) and the collection instructions of
-- its titles.
ALTER TABLE zepra_fin.especie_cobranca ADD COLUMN IF NOT EXISTS permite_padrao numeric DEFAULT 1;
ALTER TABLE zepra_fin.instrucao_cobranca ADD COLUMN IF NOT EXISTS tipo_complemento varchar(1);

CREATE SEQUENCE IF NOT EXISTS zepra_fin.sq_especie_cobranca_cliente START 1000;
CREATE TABLE IF NOT EXISTS zepra_fin.especie_cobranca_cliente (
  id_especie_cobranca_cliente numeric PRIMARY KEY
);
ALTER TABLE zepra_fin.especie_cobranca_cliente ADD COLUMN IF NOT EXISTS codigo_cliente      numeric NOT NULL;
ALTER TABLE zepra_fin.especie_cobranca_cliente ADD COLUMN IF NOT EXISTS id_especie_cobranca numeric;
ALTER TABLE zepra_fin.especie_cobranca_cliente ADD COLUMN IF NOT EXISTS padrao              numeric DEFAULT 0;
CREATE INDEX IF NOT EXISTS especie_cobranca_cliente_cliente ON zepra_fin.especie_cobranca_cliente (codigo_cliente);

CREATE SEQUENCE IF NOT EXISTS zepra_fin.sq_instrucao_cliente START 1000;
CREATE TABLE IF NOT EXISTS zepra_fin.instrucao_cliente (
  id_instrucao_cliente numeric PRIMARY KEY
);
ALTER TABLE zepra_fin.instrucao_cliente ADD COLUMN IF NOT EXISTS codigo_cliente            numeric NOT NULL;
ALTER TABLE zepra_fin.instrucao_cliente ADD COLUMN IF NOT EXISTS codigo_instrucao_cobranca numeric;
ALTER TABLE zepra_fin.instrucao_cliente ADD COLUMN IF NOT EXISTS complemento               varchar(100);
CREATE INDEX IF NOT EXISTS instrucao_cliente_cliente ON zepra_fin.instrucao_cliente (codigo_cliente);

-- The customer's economic-activity codes; REVENDA 1 marks a resale
-- activity. One code of a customer is its default.
CREATE TABLE IF NOT EXISTS zepra_ven.cnae (
  id_cnae numeric PRIMARY KEY
);
ALTER TABLE zepra_ven.cnae ADD COLUMN IF NOT EXISTS codigo_cnae varchar(10) UNIQUE;
ALTER TABLE zepra_ven.cnae ADD COLUMN IF NOT EXISTS descricao   varchar(400);
ALTER TABLE zepra_ven.cnae ADD COLUMN IF NOT EXISTS revenda     numeric DEFAULT 0;

CREATE SEQUENCE IF NOT EXISTS zepra_ven.sq_cnae_cliente START 1000;
CREATE TABLE IF NOT EXISTS zepra_ven.cnae_cliente (
  id_cnae_cliente numeric PRIMARY KEY
);
ALTER TABLE zepra_ven.cnae_cliente ADD COLUMN IF NOT EXISTS codigo_cliente numeric NOT NULL;
ALTER TABLE zepra_ven.cnae_cliente ADD COLUMN IF NOT EXISTS id_cnae        numeric NOT NULL;
ALTER TABLE zepra_ven.cnae_cliente ADD COLUMN IF NOT EXISTS padrao         numeric DEFAULT 0;
CREATE INDEX IF NOT EXISTS cnae_cliente_cliente ON zepra_ven.cnae_cliente (codigo_cliente);

-- Freight modalities of the electronic invoice; TIPO_TRANSPORTE 'P' own
-- transport, 'T' a third party's, 'X' none.
CREATE TABLE IF NOT EXISTS zepra_fis.modalidade_frete_nfe (
  codigo_modalidade_frete varchar(2) PRIMARY KEY
);
ALTER TABLE zepra_fis.modalidade_frete_nfe ADD COLUMN IF NOT EXISTS descricao       varchar(100);
ALTER TABLE zepra_fis.modalidade_frete_nfe ADD COLUMN IF NOT EXISTS tipo_transporte varchar(1);
