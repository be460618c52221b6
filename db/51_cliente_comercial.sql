-- The customer's commercial classification: its type with that type's
-- standard price table and default sales channel, the channel of a type for
-- one kind of service, and the sizes, floor areas, staff bands, levels,
-- kinds of service, audiences and channels a customer is given.
ALTER TABLE zepra_fin.tipo_cliente ADD COLUMN IF NOT EXISTS detalhes                varchar(200);
ALTER TABLE zepra_fin.tipo_cliente ADD COLUMN IF NOT EXISTS sequencial_tabela_preco numeric;
ALTER TABLE zepra_fin.tipo_cliente ADD COLUMN IF NOT EXISTS id_canal_vendas         numeric;

CREATE TABLE IF NOT EXISTS zepra_fin.cliente_tamanho (
  id_cliente_tamanho numeric PRIMARY KEY,
  descricao varchar(60)
);
CREATE TABLE IF NOT EXISTS zepra_fin.cliente_metragem (
  id_cliente_metragem numeric PRIMARY KEY,
  descricao varchar(60)
);
CREATE TABLE IF NOT EXISTS zepra_fin.cliente_funcionarios (
  id_cliente_funcionarios numeric PRIMARY KEY,
  descricao varchar(60)
);
CREATE TABLE IF NOT EXISTS zepra_fin.cliente_niveis (
  id_cliente_niveis numeric PRIMARY KEY,
  descricao varchar(60)
);
CREATE TABLE IF NOT EXISTS zepra_ven.tipo_atendimento (
  id_tipo_atendimento numeric PRIMARY KEY,
  descricao varchar(60)
);
CREATE TABLE IF NOT EXISTS zepra_ven.publico_vendas (
  id_publico_vendas numeric PRIMARY KEY,
  descricao varchar(60)
);
CREATE TABLE IF NOT EXISTS zepra_ven.canal_vendas (
  id_canal_vendas numeric PRIMARY KEY,
  descricao varchar(60)
);

-- The channel of a customer type when it is served by one kind of service;
-- the type's own channel otherwise.
CREATE SEQUENCE IF NOT EXISTS zepra_fin.sq_tipo_cliente_canal START 1000;
CREATE TABLE IF NOT EXISTS zepra_fin.tipo_cliente_canal (
  id_tipo_cliente_canal numeric PRIMARY KEY,
  sequencial_tipo_cliente numeric NOT NULL,
  id_tipo_atendimento numeric NOT NULL,
  id_canal_vendas numeric
);
CREATE INDEX IF NOT EXISTS tipo_cliente_canal_tipo ON zepra_fin.tipo_cliente_canal (sequencial_tipo_cliente);
CREATE INDEX IF NOT EXISTS tipo_atendimento_item_tipo ON zepra_ven.tipo_atendimento_item (id_tipo_atendimento);
