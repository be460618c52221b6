-- The field-level change log of the registry's tables, written by the
-- database (outside the module) and read by the change-history screen.
CREATE SCHEMA IF NOT EXISTS zepra;

CREATE SEQUENCE IF NOT EXISTS zepra.sq_parametro_log;

CREATE TABLE IF NOT EXISTS zepra.parametro_log (
  id_parametro_log numeric PRIMARY KEY DEFAULT nextval('zepra.sq_parametro_log')
);
ALTER TABLE zepra.parametro_log ADD COLUMN IF NOT EXISTS data_alteracao timestamp(0) NOT NULL DEFAULT localtimestamp(0);
ALTER TABLE zepra.parametro_log ADD COLUMN IF NOT EXISTS usuario        varchar(30);
ALTER TABLE zepra.parametro_log ADD COLUMN IF NOT EXISTS nome_tabela    varchar(61);
ALTER TABLE zepra.parametro_log ADD COLUMN IF NOT EXISTS chave_tabela   varchar(100);
ALTER TABLE zepra.parametro_log ADD COLUMN IF NOT EXISTS nome_campo     varchar(61);
ALTER TABLE zepra.parametro_log ADD COLUMN IF NOT EXISTS valor_anterior varchar(4000);
ALTER TABLE zepra.parametro_log ADD COLUMN IF NOT EXISTS valor_atual    varchar(4000);
CREATE INDEX IF NOT EXISTS parametro_log_data ON zepra.parametro_log (data_alteracao);
