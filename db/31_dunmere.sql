-- The Dunmere plants' outgoing invoices: the driver of the load, whose name
-- the invoices print. Other pieces of work share these tables, so everything
-- here adds only what is missing.
CREATE SCHEMA IF NOT EXISTS zepra_rh;

-- The load's driver, an employee.
ALTER TABLE zepra_ven.romaneio ADD COLUMN IF NOT EXISTS codigo_motorista numeric;

-- Employees. The table may be created here first, so it starts as the
-- employees' login table does (a login is not required of an employee);
-- the employee's own columns follow.
CREATE TABLE IF NOT EXISTS zepra_rh.funcionario (
  username varchar(30)
);
ALTER TABLE zepra_rh.funcionario ADD COLUMN IF NOT EXISTS codigo_funcionario numeric;
ALTER TABLE zepra_rh.funcionario ADD COLUMN IF NOT EXISTS nome               varchar(100);
