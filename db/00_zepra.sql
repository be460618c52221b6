-- Schema zepra: host session, configuration, document selection, NLS.
CREATE SCHEMA zepra;

-- The host's session rows and its document selection are each connection's
-- own, as on the system's database: a connection sees, replaces and deletes
-- only the rows it wrote. The rows are kept in a table with the backend that
-- wrote them (its process and start, since a process number comes back);
-- the view of the system's name shows a connection its own rows and takes
-- its inserts, updates and deletes, so that every statement reads as on the
-- system's database. Rows of ended connections go at the next insert.

-- The start of this connection's backend.
CREATE FUNCTION zepra.inicio_sessao() RETURNS timestamptz
LANGUAGE sql STABLE AS $$
  SELECT backend_start FROM pg_stat_activity WHERE pid = pg_backend_pid()
$$;

-- Deletes the rows of backends that have ended, skipping rows another
-- connection is deleting already.
CREATE FUNCTION zepra.purga_sessoes_encerradas() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
  EXECUTE format(
    'DELETE FROM %s WHERE ctid IN ('
    '  SELECT t.ctid FROM %s t'
    '   WHERE NOT EXISTS (SELECT 1 FROM pg_stat_activity a WHERE a.pid = t.sessao_pid)'
    '      OR (t.sessao_pid = pg_backend_pid() AND t.sessao_inicio <> zepra.inicio_sessao())'
    '     FOR UPDATE SKIP LOCKED)',
    TG_RELID::regclass, TG_RELID::regclass);
  RETURN NULL;
END
$$;

-- Connection parameters the host leaves for the module ("*BDE*" + name).
CREATE TABLE zepra.zepra_session_conexao (
  name          varchar(200) NOT NULL,
  c_value       varchar(4000),
  n_value       numeric,
  sessao_pid    integer NOT NULL DEFAULT pg_backend_pid(),
  sessao_inicio timestamptz NOT NULL DEFAULT zepra.inicio_sessao()
);
CREATE INDEX zepra_session_conexao_sessao ON zepra.zepra_session_conexao (sessao_pid);
CREATE TRIGGER zepra_session_purga BEFORE INSERT ON zepra.zepra_session_conexao
  FOR EACH STATEMENT EXECUTE FUNCTION zepra.purga_sessoes_encerradas();
CREATE VIEW zepra.zepra_session AS
  SELECT name, c_value, n_value
    FROM zepra.zepra_session_conexao
   WHERE sessao_pid = pg_backend_pid() AND sessao_inicio = zepra.inicio_sessao();

-- Keys of the documents the host selected for printing.
CREATE TABLE zepra.clausula_in_conexao (
  numero        numeric NOT NULL,
  chave         numeric NOT NULL DEFAULT 0,
  sessao_pid    integer NOT NULL DEFAULT pg_backend_pid(),
  sessao_inicio timestamptz NOT NULL DEFAULT zepra.inicio_sessao()
);
CREATE INDEX clausula_in_conexao_sessao ON zepra.clausula_in_conexao (sessao_pid);
CREATE TRIGGER clausula_in_purga BEFORE INSERT ON zepra.clausula_in_conexao
  FOR EACH STATEMENT EXECUTE FUNCTION zepra.purga_sessoes_encerradas();
CREATE VIEW zepra.clausula_in AS
  SELECT numero, chave
    FROM zepra.clausula_in_conexao
   WHERE sessao_pid = pg_backend_pid() AND sessao_inicio = zepra.inicio_sessao();
ALTER VIEW zepra.clausula_in ALTER COLUMN chave SET DEFAULT 0;

-- The single-row configuration table; each piece of work adds its columns.
CREATE TABLE zepra.config_zepra (
  codigo_pais_empresa            numeric,
  validar_inscricao_estadual     numeric,
  validar_cnpj_cpf               numeric,
  controla_formulario            numeric,
  calculo_faturamento            numeric,
  impressao_vencimento_fat       numeric,
  utiliza_webservice_cep         numeric,
  utiliza_folha_pagamento        numeric,
  codigo_re_funcionario          numeric,
  codigo_funcao_motorista        numeric,
  aprovacao_limite_credito       numeric,
  tabela_pauta                   numeric,
  mascara_cpf                    varchar(30),
  mascara_cnpj                   varchar(30),
  nomenclatura_registro_exterior varchar(60),
  exterior_nomenclatura_fisica   varchar(60),
  exterior_mascara_pessoa_fisica varchar(30),
  exterior_mascara_pessoa_jurid  varchar(30),
  valida_ruc_registro_exterior   numeric
);

-- User preferences: the checked state of a screen's check boxes, as INI text
-- in the 8-bit code page, one row per database user and screen key.
CREATE SEQUENCE zepra.sq_preferencia_usuario;
CREATE TABLE zepra.preferencia_usuario (
  id_preferencia_usuario numeric PRIMARY KEY,
  username    varchar(30)  NOT NULL,
  form        varchar(100) NOT NULL,
  preferencia bytea
);

-- The session's formats as the module expects them.
CREATE FUNCTION zepra.set_nls_parameters() RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
  PERFORM set_config('DateStyle', 'ISO, DMY', false);
END $$;
