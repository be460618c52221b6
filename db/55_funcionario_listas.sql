-- The lists around a person's role row: the dependant's columns, the keys'
-- sequences, one row per person and company or subordinate (the
-- constraints' names are what the dialogs recognise), the insurers.
ALTER TABLE zepra_rh.dependente
  ADD COLUMN IF NOT EXISTS local_nascimento        varchar(60),
  ADD COLUMN IF NOT EXISTS data_entrega_certidao   timestamp(0),
  ADD COLUMN IF NOT EXISTS grau_parentesco         numeric,
  ADD COLUMN IF NOT EXISTS depende_salario_familia numeric,
  ADD COLUMN IF NOT EXISTS depende_imposto_renda   numeric,
  ADD COLUMN IF NOT EXISTS depende_plano_saude     numeric,
  ADD COLUMN IF NOT EXISTS cartorio                varchar(60),
  ADD COLUMN IF NOT EXISTS numero_registro         varchar(20),
  ADD COLUMN IF NOT EXISTS numero_livro            varchar(20),
  ADD COLUMN IF NOT EXISTS numero_folha            varchar(20),
  ADD COLUMN IF NOT EXISTS sexo                    varchar(1),
  ADD COLUMN IF NOT EXISTS uf                      varchar(2),
  ADD COLUMN IF NOT EXISTS data_frequencia_escolar timestamp(0),
  ADD COLUMN IF NOT EXISTS data_ultima_vacinacao   timestamp(0);
ALTER TABLE zepra_rh.funcionario_subordinado ADD COLUMN IF NOT EXISTS aprovacao_titulo numeric;

CREATE SEQUENCE IF NOT EXISTS zepra_rh.sq_dependente START 1;
CREATE SEQUENCE IF NOT EXISTS zepra_rh.sq_funcionario_empresa START 1;
CREATE SEQUENCE IF NOT EXISTS zepra_rh.sq_subordinado START 1;

DO $$
BEGIN
  IF NOT EXISTS (SELECT 1 FROM pg_constraint WHERE conname = 'ZEPRA_RH.RH0586_0008') THEN
    ALTER TABLE zepra_rh.funcionario_empresa ADD CONSTRAINT "ZEPRA_RH.RH0586_0008"
      UNIQUE (codigo_funcionario, codigo_empresa);
  END IF;
  IF NOT EXISTS (SELECT 1 FROM pg_constraint WHERE conname = 'ZEPRA_RH.RH0487_0001') THEN
    ALTER TABLE zepra_rh.funcionario_subordinado ADD CONSTRAINT "ZEPRA_RH.RH0487_0001"
      UNIQUE (codigo_funcionario, codigo_subordinado);
  END IF;
END$$;
