-- Postcode lookup: the local city and postcode tables that the postcode
-- service's answers complete, and where the installation keeps the
-- service's address, access token and client identification.
CREATE SCHEMA IF NOT EXISTS zepra;
CREATE SCHEMA IF NOT EXISTS zepra_fin;

CREATE SEQUENCE IF NOT EXISTS zepra_fin.sq_cidade;

CREATE TABLE IF NOT EXISTS zepra_fin.cidade (
  id_cidade numeric PRIMARY KEY
);
ALTER TABLE zepra_fin.cidade ADD COLUMN IF NOT EXISTS codigo                numeric;
ALTER TABLE zepra_fin.cidade ADD COLUMN IF NOT EXISTS descricao             varchar(60);
ALTER TABLE zepra_fin.cidade ADD COLUMN IF NOT EXISTS uf                    varchar(2);
ALTER TABLE zepra_fin.cidade ADD COLUMN IF NOT EXISTS codigo_municipio_ibge numeric;

-- Postcodes are kept with the dash: 99999-999.
CREATE TABLE IF NOT EXISTS zepra_fin.cep (
  cep varchar(9) PRIMARY KEY
);
ALTER TABLE zepra_fin.cep ADD COLUMN IF NOT EXISTS logradouro    varchar(100);
ALTER TABLE zepra_fin.cep ADD COLUMN IF NOT EXISTS codigo_cidade numeric;
ALTER TABLE zepra_fin.cep ADD COLUMN IF NOT EXISTS bairro        varchar(100);

-- The postcode service: its server (scheme, host and port; the service's
-- paths are added by the module), the access token and the installation's
-- client identification.
ALTER TABLE zepra.config_zepra ADD COLUMN IF NOT EXISTS endereco_webservice_cep      varchar(200);
ALTER TABLE zepra.config_zepra ADD COLUMN IF NOT EXISTS token_webservice_cep         varchar(200);
ALTER TABLE zepra.config_zepra ADD COLUMN IF NOT EXISTS identificacao_webservice_cep varchar(200);
