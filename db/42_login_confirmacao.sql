-- Password confirmation: the employee row of a system user and the flag the
-- entity registry asks it for.
CREATE SCHEMA IF NOT EXISTS zepra_rh;

CREATE TABLE IF NOT EXISTS zepra_rh.funcionario (
  username varchar(30) NOT NULL
);
ALTER TABLE zepra_rh.funcionario ADD COLUMN IF NOT EXISTS permite_cliente_dev_romaneio numeric;
