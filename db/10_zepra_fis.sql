-- Schema zepra_fis: companies and the online accounting inconsistencies.
CREATE SCHEMA zepra_fis;

CREATE TABLE zepra_fis.empresa (
  codigo_empresa numeric PRIMARY KEY,
  razao_social   varchar(100),
  nome_fantasia  varchar(100),
  logotipo       bytea,
  ramo_atividade varchar(4)
);

CREATE TABLE zepra_fis.inconsistencia_contabilizacao (
  sequencial   serial PRIMARY KEY,
  documento    varchar(100),
  inconsistencia varchar(4000)
);

-- Pending inconsistencies of the session, recorded when an online accounting
-- error reaches the module.
CREATE SCHEMA pkg_inconsistencia_contabil;

CREATE TABLE pkg_inconsistencia_contabil.pendente (
  documento      varchar(100),
  inconsistencia varchar(4000)
);

CREATE FUNCTION pkg_inconsistencia_contabil.grava_inconsistencia() RETURNS void
LANGUAGE sql AS $$
  INSERT INTO zepra_fis.inconsistencia_contabilizacao (documento, inconsistencia)
  SELECT documento, inconsistencia FROM pkg_inconsistencia_contabil.pendente;
  DELETE FROM pkg_inconsistencia_contabil.pendente;
$$;

CREATE FUNCTION pkg_inconsistencia_contabil.zera_inconsistencia() RETURNS void
LANGUAGE sql AS $$ DELETE FROM pkg_inconsistencia_contabil.pendente $$;
