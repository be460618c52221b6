-- Sanitary certificates and transit guides: what their layouts and the
-- host's certificate form read of stand-alone invoices, their items,
-- products, customers and the plant company. Other pieces of work share these
-- tables, so everything here adds only what is missing.
CREATE SCHEMA IF NOT EXISTS zepra_mat;
CREATE SCHEMA IF NOT EXISTS zepra_fin;
CREATE SCHEMA IF NOT EXISTS zepra_ven;
CREATE SCHEMA IF NOT EXISTS zepra_fis;

-- The billing method is a name ('METODO_C', 'METODO_F', ...), not a number.
ALTER TABLE zepra.config_zepra
  ALTER COLUMN calculo_faturamento TYPE varchar(20) USING calculo_faturamento::varchar;

-- The plant company: city, state, inspection number and origin establishment
-- printed on the certificates.
ALTER TABLE zepra_fis.empresa ADD COLUMN IF NOT EXISTS endereco               varchar(100);
ALTER TABLE zepra_fis.empresa ADD COLUMN IF NOT EXISTS cidade                 varchar(60);
ALTER TABLE zepra_fis.empresa ADD COLUMN IF NOT EXISTS uf                     varchar(2);
ALTER TABLE zepra_fis.empresa ADD COLUMN IF NOT EXISTS sif                    varchar(10);
ALTER TABLE zepra_fis.empresa ADD COLUMN IF NOT EXISTS estabelecimento_origem varchar(100);

-- Per-company certificate settings: whether the plant's own data prints, and
-- the defaults of the certificate form.
ALTER TABLE zepra_ven.parametros ADD COLUMN IF NOT EXISTS imprime_dados_certificado numeric;
ALTER TABLE zepra_ven.parametros ADD COLUMN IF NOT EXISTS serie_certificado         varchar(5);
ALTER TABLE zepra_ven.parametros ADD COLUMN IF NOT EXISTS graus_certificado         varchar(10);
ALTER TABLE zepra_ven.parametros ADD COLUMN IF NOT EXISTS vias_certificado          numeric;
ALTER TABLE zepra_ven.parametros ADD COLUMN IF NOT EXISTS informar_numero_sif       numeric;

CREATE TABLE IF NOT EXISTS zepra_ven.produto (
  codigo_produto numeric PRIMARY KEY
);
ALTER TABLE zepra_ven.produto ADD COLUMN IF NOT EXISTS descricao             varchar(100);
ALTER TABLE zepra_ven.produto ADD COLUMN IF NOT EXISTS descricao_certificado varchar(100);
ALTER TABLE zepra_ven.produto ADD COLUMN IF NOT EXISTS especie_volume        varchar(30);
-- 1 = edible.
ALTER TABLE zepra_ven.produto ADD COLUMN IF NOT EXISTS comestivel            numeric;

-- The customer role of an entity; CODIGO_CLIENTE is what invoices refer to.
CREATE TABLE IF NOT EXISTS zepra_fin.cliente (
  id_entidade numeric PRIMARY KEY
);
ALTER TABLE zepra_fin.cliente ADD COLUMN IF NOT EXISTS codigo_cliente numeric;
ALTER TABLE zepra_fin.cliente ADD COLUMN IF NOT EXISTS razao_social   varchar(100);
ALTER TABLE zepra_fin.cliente ADD COLUMN IF NOT EXISTS endereco       varchar(100);
ALTER TABLE zepra_fin.cliente ADD COLUMN IF NOT EXISTS cidade         varchar(60);
ALTER TABLE zepra_fin.cliente ADD COLUMN IF NOT EXISTS uf             varchar(2);

-- Invoices: NOTA_SAIDA is the printed number, SEQUENCIAL_NOTA_SAIDA the key.
-- Stand-alone invoices have ORIGEM 'M'; SITUACAO 'I' once printed.
CREATE TABLE IF NOT EXISTS zepra_mat.nota_saida (
  sequencial_nota_saida numeric PRIMARY KEY
);
ALTER TABLE zepra_mat.nota_saida ADD COLUMN IF NOT EXISTS nota_saida     numeric;
ALTER TABLE zepra_mat.nota_saida ADD COLUMN IF NOT EXISTS codigo_empresa numeric;
ALTER TABLE zepra_mat.nota_saida ADD COLUMN IF NOT EXISTS codigo_cliente numeric;
ALTER TABLE zepra_mat.nota_saida ADD COLUMN IF NOT EXISTS serie          varchar(5);
ALTER TABLE zepra_mat.nota_saida ADD COLUMN IF NOT EXISTS situacao       varchar(1);
ALTER TABLE zepra_mat.nota_saida ADD COLUMN IF NOT EXISTS origem         varchar(1);
ALTER TABLE zepra_mat.nota_saida ADD COLUMN IF NOT EXISTS data_emissao   timestamp(0);
ALTER TABLE zepra_mat.nota_saida ADD COLUMN IF NOT EXISTS marca          varchar(60);

-- Items of stand-alone invoices; an item without a product is a free line.
CREATE TABLE IF NOT EXISTS zepra_mat.item_nota_servico (
  sequencial_item_nota_servico numeric PRIMARY KEY
);
ALTER TABLE zepra_mat.item_nota_servico ADD COLUMN IF NOT EXISTS sequencial_nota_saida numeric;
ALTER TABLE zepra_mat.item_nota_servico ADD COLUMN IF NOT EXISTS codigo_produto        numeric;
ALTER TABLE zepra_mat.item_nota_servico ADD COLUMN IF NOT EXISTS descricao             varchar(200);
ALTER TABLE zepra_mat.item_nota_servico ADD COLUMN IF NOT EXISTS codigo_unidade_medida varchar(6);
ALTER TABLE zepra_mat.item_nota_servico ADD COLUMN IF NOT EXISTS quantidade            numeric;
ALTER TABLE zepra_mat.item_nota_servico ADD COLUMN IF NOT EXISTS peso                  numeric;
CREATE INDEX IF NOT EXISTS item_nota_servico_nota ON zepra_mat.item_nota_servico (sequencial_nota_saida);
