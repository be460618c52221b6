-- Schema zepra_ven: sales. The registry adds the entity's remaining columns.
CREATE SCHEMA zepra_ven;

CREATE TABLE zepra_ven.parametros (
  codigo_empresa                 numeric PRIMARY KEY,
  consultar_sefaz_cadastro       numeric,
  consultar_sefaz_pedido         numeric,
  consultar_sefaz_romaneio       numeric,
  consultar_sefaz_expedicao      numeric,
  consultar_sefaz_fat_saida      numeric,
  consultar_sefaz_oc_originacao  numeric,
  consultar_sefaz_fat_originacao numeric
);

CREATE TABLE zepra_ven.categoria_pedido (
  sequencial_categoria_pedido numeric PRIMARY KEY,
  descricao varchar(60),
  ativa     numeric
);

CREATE TABLE zepra_ven.layout_exp (
  id_layout_exp numeric PRIMARY KEY,
  descricao varchar(60),
  ativo     numeric
);

CREATE SEQUENCE zepra_ven.sq_entidade;

CREATE TABLE zepra_ven.entidade (
  id_entidade            numeric PRIMARY KEY,
  nome                   varchar(100),
  ignorar_consulta_sefaz numeric DEFAULT 0
);
