-- Taxpayer registry consultation: the electronic-invoice settings of each
-- company, the company's own CNPJ, the one-day reply cache, and the digits
-- function the customer lookup compares with.
CREATE SCHEMA IF NOT EXISTS zepra;
CREATE SCHEMA IF NOT EXISTS zepra_fin;
CREATE SCHEMA IF NOT EXISTS zepra_fis;
CREATE SCHEMA IF NOT EXISTS zepra_nfe;

ALTER TABLE zepra_fis.empresa ADD COLUMN IF NOT EXISTS cgc varchar(20);
ALTER TABLE zepra_fis.empresa ADD COLUMN IF NOT EXISTS uf  varchar(2);

-- MENSAGEIRO chooses the road: 'M' the NF-e manager's HTTP interface,
-- 'N' the NF-e component.
CREATE TABLE IF NOT EXISTS zepra_nfe.parametros (
  codigo_empresa numeric PRIMARY KEY
);
ALTER TABLE zepra_nfe.parametros ADD COLUMN IF NOT EXISTS edoc_host           varchar(200);
ALTER TABLE zepra_nfe.parametros ADD COLUMN IF NOT EXISTS edoc_porta          numeric;
ALTER TABLE zepra_nfe.parametros ADD COLUMN IF NOT EXISTS edoc_grupo          varchar(60);
ALTER TABLE zepra_nfe.parametros ADD COLUMN IF NOT EXISTS edoc_usuario        varchar(60);
ALTER TABLE zepra_nfe.parametros ADD COLUMN IF NOT EXISTS edoc_senha          varchar(60);
ALTER TABLE zepra_nfe.parametros ADD COLUMN IF NOT EXISTS mensageiro          varchar(1);
ALTER TABLE zepra_nfe.parametros ADD COLUMN IF NOT EXISTS caminho_certificado varchar(400);
ALTER TABLE zepra_nfe.parametros ADD COLUMN IF NOT EXISTS senha_certificado   varchar(60);

-- Replies of the registry per CNPJ and state; DATA is stamped on insert with
-- the clock the lookups compare against.
CREATE TABLE IF NOT EXISTS zepra.cache_cadastro (
  cnpj varchar(20)   NOT NULL,
  uf   varchar(2)    NOT NULL,
  xml  varchar(4000),
  data timestamp(0)  NOT NULL DEFAULT oracle.sysdate()
);
CREATE INDEX IF NOT EXISTS cache_cadastro_cnpj_uf ON zepra.cache_cadastro (cnpj, uf);

ALTER TABLE zepra_fin.cliente ADD COLUMN IF NOT EXISTS cgc                varchar(20);
ALTER TABLE zepra_fin.cliente ADD COLUMN IF NOT EXISTS inscricao_estadual varchar(20);

-- The digits of a text, in their order; NULL when it holds none.
CREATE OR REPLACE FUNCTION zepra.so_numero(p_texto varchar) RETURNS varchar
LANGUAGE sql IMMUTABLE AS $$
  SELECT nullif(regexp_replace(p_texto, '[^0-9]', '', 'g'), '')
$$;
