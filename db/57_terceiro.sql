-- The third party role: rows of zepra_rh.funcionario with tipo 'TR' (the
-- table, its lookups and lists come with the employee). What the third
-- party form reads besides: whether the row is blocked.
ALTER TABLE zepra_rh.funcionario ADD COLUMN IF NOT EXISTS situacao_bloqueio varchar(1);
