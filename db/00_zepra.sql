-- Schema zepra: host session, configuration, document selection, NLS.
CREATE SCHEMA zepra;

-- Connection parameters the host leaves for the module ("*BDE*" + name).
CREATE TABLE zepra.zepra_session (
  name    varchar(200) NOT NULL,
  c_value varchar(4000),
  n_value numeric
);

-- Keys of the documents the host selected for printing.
CREATE TABLE zepra.clausula_in (
  numero numeric NOT NULL,
  chave  numeric NOT NULL DEFAULT 0
);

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
