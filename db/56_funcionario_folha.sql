-- The employee's payroll pages, dismissal history, files and cost objects,
-- and the third party's references and transport block history: the tables
-- and sequences they write, and the two packages they call. Other pieces of
-- work share these tables, so everything here adds only what is missing.
CREATE SCHEMA IF NOT EXISTS zepra_rh;
CREATE SCHEMA IF NOT EXISTS zepra_ger;
CREATE SCHEMA IF NOT EXISTS zepra_fis;

-- Files of a person, by the entity's code: both role forms show them.
CREATE TABLE IF NOT EXISTS zepra_rh.funcionario_arquivo (
  id_funcionario_arquivo numeric PRIMARY KEY,
  id_funcionario         numeric,
  descricao              varchar(100),
  arquivo                bytea,
  data_criacao           timestamp(0)
);
CREATE INDEX IF NOT EXISTS funcionario_arquivo_entidade ON zepra_rh.funcionario_arquivo (id_funcionario);
CREATE SEQUENCE IF NOT EXISTS zepra_rh.sq_funcionario_arquivo START 1;

-- Personal ("P") and commercial ("C") references of a role row.
CREATE TABLE IF NOT EXISTS zepra_rh.funcionario_referencia (
  id_funcionario_referencia numeric PRIMARY KEY,
  codigo_funcionario        numeric,
  referencia                varchar(1),
  nome                      varchar(100),
  fone1                     varchar(20),
  fone2                     varchar(20),
  observacao                varchar(2000)
);
CREATE SEQUENCE IF NOT EXISTS zepra_rh.sq_funcionario_referencia START 1;

-- The key of the cost objects an employee may use.
CREATE SEQUENCE IF NOT EXISTS zepra_ger.sq_objeto_funcionario START 1;

-- Blocks and releases of a transport entity, written by other programs.
CREATE TABLE IF NOT EXISTS zepra_fis.historico_bloqueio_transporte (
  id_historico_bloqueio_transp numeric PRIMARY KEY,
  id_entidade                  numeric,
  codigo_equipamento           numeric,
  data_historico_bloqueio      timestamp(0),
  data_criacao                 timestamp(0),
  usuario_criacao              varchar(30),
  situacao                     varchar(1),
  motivo                       varchar(200)
);

-- Package ZEPRA_GER.PKG_OBJETO_CUSTO_FUNCIONARIO: the level of a cost
-- object in its tree, 0 at the root ("1" 0, "1.01" 1, "1.01.003" 2).
CREATE SCHEMA IF NOT EXISTS pkg_objeto_custo_funcionario;
CREATE OR REPLACE FUNCTION pkg_objeto_custo_funcionario.nivel(p_classificacao varchar) RETURNS numeric
LANGUAGE sql IMMUTABLE AS $$
  SELECT coalesce(length(p_classificacao) - length(replace(p_classificacao, '.', '')), 0)::numeric
$$;

-- Package ZEPRA_RH.PKG_FUNCIONARIO: the payroll data of one employee row
-- copied onto another (identification, admission terms, calculation).
-- An origin that does not exist copies nothing.
CREATE SCHEMA IF NOT EXISTS pkg_funcionario;
CREATE OR REPLACE FUNCTION pkg_funcionario.copiar_dados_funcionario(p_funcionario_origem numeric,
                                                                    p_funcionario_destino numeric) RETURNS void
LANGUAGE plpgsql AS $$
DECLARE
  colunas text[] := ARRAY[
    'id_tipo_folha', 'id_sindicato', 'id_tipo_funcionario', 'id_cargo', 'id_horario_trabalho', 'id_grau_instrucao',
    'id_tipo_pagamento', 'codigo_banco', 'codigo_agencia', 'digito_agencia', 'conta_bancaria',
    'digito_conta_bancaria', 'tipo_conta', 'id_vinculo_empregaticio', 'id_jornada_trabalho', 'id_fpas',
    'id_plano_saude', 'id_ocorrencia_sefip', 'id_categoria_trabalhador', 'estagiario', 'dias_primeiro_periodo',
    'dias_prorrogacao', 'salario_contratual', 'aprendiz', 'periodicidade_exame', 'possui_adicional_periculosidad',
    'possui_adicional_insalubridade', 'percentual_insalubridade', 'contribui_previdencia', 'contribui_mensalidade',
    'utiliza_vale_transporte', 'recebe_cesta_basica', 'recebe_adiantamento_salarial', 'recebe_hora_extra',
    'cartao_ponto_automatico', 'contribui_confederativa', 'utiliza_vale_refeicao', 'recebe_gratificacao_funcao',
    'contribui_sindical'];
  sets text;
BEGIN
  SELECT string_agg(format('%I = o.%I', c, c), ', ') INTO sets FROM unnest(colunas) c;
  EXECUTE format('UPDATE zepra_rh.funcionario d SET %s FROM zepra_rh.funcionario o'
                 ' WHERE o.codigo_funcionario = $1 AND d.codigo_funcionario = $2', sets)
    USING p_funcionario_origem, p_funcionario_destino;
END$$;
