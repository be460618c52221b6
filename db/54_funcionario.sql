-- The employee role: every column of the employee row (which is also the
-- system user's permission profile), the lookup tables its form shows
-- descriptions from, the registration-number sequence, the PIS check and
-- the administrators' role. Other pieces of work share these tables, so
-- everything here adds only what is missing.
CREATE SCHEMA IF NOT EXISTS zepra_rh;
CREATE SCHEMA IF NOT EXISTS zepra_ger;

-- Editing the permission profiles is for the administrators' role.
DO $$BEGIN
  IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = 'zepra_admin') THEN CREATE ROLE zepra_admin NOLOGIN; END IF;
EXCEPTION WHEN duplicate_object THEN NULL;
END$$;

-- The row's key: an earlier file may have created the table without it.
DO $$BEGIN
  IF NOT EXISTS (SELECT 1 FROM pg_constraint WHERE conrelid = 'zepra_rh.funcionario'::regclass AND contype = 'p') THEN
    ALTER TABLE zepra_rh.funcionario ALTER COLUMN codigo_funcionario SET NOT NULL;
    ALTER TABLE zepra_rh.funcionario ADD PRIMARY KEY (codigo_funcionario);
  END IF;
END$$;

CREATE SEQUENCE IF NOT EXISTS zepra_rh.sq_codigo_re START 1;

-- The columns by type.
DO $$
DECLARE c text;
BEGIN
  FOREACH c IN ARRAY ARRAY[
    'codigo_re', 'referencia_numerica', 'codigo_funcao', 'codigo_objeto_custo', 'conta_contabil', 'id_seguradora',
    'id_tipo_folha', 'id_sindicato', 'id_tipo_funcionario', 'id_cargo', 'id_horario_trabalho', 'id_grau_instrucao',
    'id_tipo_pagamento', 'codigo_banco', 'id_vinculo_empregaticio', 'id_jornada_trabalho', 'id_fpas',
    'id_plano_saude', 'id_ocorrencia_sefip', 'id_categoria_trabalhador', 'estagiario', 'id_caged_admissao',
    'dias_primeiro_periodo', 'dias_prorrogacao', 'salario_contratual', 'aprendiz', 'contribuicao_sindical_admissao',
    'periodicidade_exame', 'possui_adicional_periculosidad', 'possui_adicional_insalubridade',
    'percentual_insalubridade', 'contribui_previdencia', 'contribui_mensalidade', 'utiliza_vale_transporte',
    'recebe_cesta_basica', 'recebe_adiantamento_salarial', 'recebe_hora_extra', 'cartao_ponto_automatico',
    'contribui_confederativa', 'utiliza_vale_refeicao', 'recebe_gratificacao_funcao', 'contribui_sindical',
    'id_causa_demissao', 'id_tipo_aviso', 'id_caged_demissao', 'custo_hora_normal', 'custo_hora_extra',
    'custo_hora_terceiro', 'casado_brasileiro', 'naturalizado', 'codigo_banco_fgts', 'deficiente_fisico',
    'tipo_deficiencia', 'id_nacionalidade', 'id_nacionalidade_pai', 'id_nacionalidade_mae', 'id_estado_civil',
    'id_cor_raca', 'codigo_estabelecimento', 'codigo_secao', 'gerente_vendas', 'apontamento_bis', 'salario',
    'alterar_financeiro_matricula',
    -- Flags of the permission profile.
    'modo_alteracao_comissao', 'visualizar_regioes', 'liberar_venda', 'liberar_desconto', 'visualizar_pedidos',
    'alterar_pedidos', 'desbloqueio_tabela_preco', 'cancelar_pedido', 'alterar_regiao_venda', 'observacao_sigilosa',
    'permite_visualizar_comissao', 'visualiza_frete_pedido', 'visualiza_perc_limite_pedido', 'aprovacao_pedido',
    'altera_pedido_aprovado', 'permite_desativar_validacao', 'visualiza_pedidos_usuario', 'libera_pedido_sem_sintegra',
    'permite_incluir_agente', 'permite_cliente_dev_romaneio', 'libera_carregamento_divergente',
    'permite_liberar_carga_exp', 'permite_prec_fora_fx_liberacao', 'permite_liberar_preco_venda',
    'permite_reabrir_pedido', 'permite_gerar_rom_tela_pedido', 'permite_desativar_cota', 'verifica_estoque',
    'visualizar_titulo_pagar', 'visualizar_titulo_receber', 'alterar_titulo', 'alterar_parametro_financeiro',
    'aprovacao_pagamento', 'libera_titulo_aprovacao', 'liberar_bloqueios', 'alterar_movimento_bancario',
    'alterar_data_base_liquidacao', 'alterar_distribuicao', 'permite_desfazer_remessa_banc',
    'permite_excluir_instrucoes', 'permite_excluir_ocorrencia', 'permite_excluir_distrib_fin',
    'permite_alterar_conta_bancario', 'cancelar_liquidacao', 'ajustar_limite_cliente', 'perm_ajustar_limite_congelado',
    'permite_bloq_manual_cliente', 'liberar_expedicao', 'excluir_requisicao', 'permite_expedicao_manual',
    'visualiza_peso_conta_corrente', 'permite_alterar_conta_corrente', 'visualiza_criterio_expedicao',
    'alterar_empenho_solicit_compra', 'permite_prorrogar_entr_venc', 'permite_alterar_requisicao',
    'req_todos_prod_almoxarifado', 'permite_estorno_expedicao', 'permite_reabrir_req_produto',
    'permite_estorno_fech_expedicao', 'codbar_manual_expedicao', 'codbar_manual_dev_fisica',
    'liberar_requisicao_bloqueada', 'imprimir_etiqueta_desossa', 'imprimir_etiqueta_miudos',
    'imprimir_etiqueta_tendal', 'utiliza_peso_padrao', 'encerrar_ordem_producao', 'permite_alterar_tara_produto',
    'permite_pesagem_desossa_manual', 'imprimir_etiqueta_embutidos', 'permite_pesagem_quarteio_man',
    'imprimir_etiq_industrializado', 'permitir_pesagem_desossa_aut', 'permite_reimpressao_etiquetas',
    'permite_imp_etq_man_brinco', 'pesagem_desossa_leitor', 'pesagem_desossa_manual', 'pesagem_produto_manual',
    'permite_alterar_data_impressa', 'permite_alterar_lote_imp_eqta', 'solicita_senha_altera_lote',
    'permite_impressao_2_via', 'permite_montar_pallet_misto', 'permite_digit_manual_cracha',
    'permite_enderecamento_manual', 'permite_reorganizar_seq_abate', 'visualiza_bens_patrimoniais',
    'visualiza_bens_equipamentos', 'visualiza_bens_veiculos', 'permite_cancelar_calculo_rh',
    'permite_alterar_parametros_nfe', 'permite_operacao_emissor_nfe', 'alterar_nota_saida', 'alterar_valor_nota',
    'cte_permitir_faturar', 'permissao_ordem_compra_gado', 'liberar_acerto', 'imprimir_pesagem_carcaca',
    'permite_liberar_pes_carcaca', 'visualiza_rastreabilidade', 'permite_alterar_precos_lote',
    'permite_acompanhar_peso_abate', 'permite_bloquear_propriedade', 'alterar_programa_bonus',
    'permite_pesomanual_recebimento', 'permite_recepcionar_especie', 'alterar_valor_negociado',
    'cancelar_ordem_compra_gado', 'altera_tab_desconto_gado', 'permite_baixa_carcaca_manual',
    'permite_desfazer_frete_gado', 'permite_alterar_km_negociado', 'permite_desativar_pistola_aut',
    'permite_encer_lote_acomp_abate', 'permite_pesagem_feto_manual', 'peso_manual', 'obriga_numero_caixa_recepcao',
    'alterar_lancamento_contabil', 'imprime_recepcao_produto', 'liberar_requisicao_epi', 'encerrar_item_expedicao',
    'permitir_pesagem_recepcao_aut', 'permite_estornar_recepcao', 'permite_efetivar_pre_cad_entid',
    'permite_ajuste_tolerancia', 'permite_encerrar_romaneio_exp', 'permite_inf_qtde_ganchos_roman',
    'permite_inf_qtde_pallet_roman', 'permite_bloquear_entidade', 'permite_desbloquear_entidade',
    'permite_desfazer_dev_pedido', 'permite_fechamento_frete_venda', 'permite_alterar_tabela_pauta',
    'alterar_valor_dev_nf_saida', 'permite_alterar_rom_integrado', 'permite_alterar_dados_seguro', 'altera_balancao',
    'permite_estornar_producao', 'estornar_producao_leitor', 'estornar_producao_manual',
    'cte_permitir_lancar_desconto']
  LOOP
    EXECUTE format('ALTER TABLE zepra_rh.funcionario ADD COLUMN IF NOT EXISTS %I numeric', c);
  END LOOP;
  FOREACH c IN ARRAY ARRAY[
    'data_emissao_rg', 'data_validade_cnh', 'data_vigencia_seguro', 'data_inicio_experiencia',
    'data_final_experiencia', 'data_inicio_prorrogacao', 'data_final_prorrogacao', 'data_ultimo_exame',
    'data_aviso_previo', 'data_emissao_carteira', 'data_chegada']
  LOOP
    EXECUTE format('ALTER TABLE zepra_rh.funcionario ADD COLUMN IF NOT EXISTS %I timestamp(0)', c);
  END LOOP;
END$$;

-- Texts, with their lengths.
DO $$
DECLARE r record;
BEGIN
  FOR r IN SELECT * FROM (VALUES
    ('orgao_emissor_rg', 20), ('uf_emissao_rg', 2), ('cnh', 20), ('codigo_seguro', 30), ('codigo_agencia', 10),
    ('digito_agencia', 2), ('conta_bancaria', 20), ('digito_conta_bancaria', 2), ('tipo_conta', 1),
    ('numero_carteira_trabalho', 20), ('serie_carteira_trabalho', 10), ('uf_emissao_carteira', 2),
    ('nome_pai', 100), ('local_nascimento', 60), ('uf_nascimento', 2), ('numero_carteira_reservista', 20),
    ('categoria_reservista', 10), ('titulo_eleitor', 20), ('zona_titulo_eleitor', 10),
    ('secao_titulo_eleitor', 10), ('nome_conjuge', 100), ('sexo', 1), ('conta_fgts', 20),
    ('codigo_agencia_fgts', 10), ('digito_agencia_fgts', 2), ('digito_conta_fgts', 2), ('numero_registro', 20),
    ('numero_chapeira', 20), ('numero_cartao', 20), ('numero_folha', 20), ('grupo_sanguineo', 5),
    ('tipo_funcionario', 2), ('motivo_demissao', 100), ('nome_arquivo_foto', 30), ('liberacao_modo', 1),
    ('aprovacao_modo', 1), ('aprovacao_orcamento', 1), ('modo_emissao_documento_edoc', 1)) AS t(nome, tamanho)
  LOOP
    EXECUTE format('ALTER TABLE zepra_rh.funcionario ADD COLUMN IF NOT EXISTS %I varchar(%s)', r.nome, r.tamanho);
  END LOOP;
END$$;
ALTER TABLE zepra_rh.funcionario ADD COLUMN IF NOT EXISTS foto       bytea;
ALTER TABLE zepra_rh.funcionario ADD COLUMN IF NOT EXISTS assinatura bytea;

-- Registration numbers: "E" the row's code, "R" the company's next, any
-- other value the sequence. The driver function is a function code.
ALTER TABLE zepra.config_zepra ALTER COLUMN codigo_re_funcionario TYPE varchar(1) USING codigo_re_funcionario::varchar;
ALTER TABLE zepra.config_zepra ADD COLUMN IF NOT EXISTS mascara_cpf varchar(40);

-- The company's demand for driver data and its route planner.
ALTER TABLE zepra_ven.parametros ADD COLUMN IF NOT EXISTS obrigatorio_motorista_cte numeric;
ALTER TABLE zepra_ven.parametros ADD COLUMN IF NOT EXISTS layout_exportacao_dados  numeric;

-- Lookups of the row: functions, cost objects, insurers, branches, states,
-- accounts of a company.
CREATE TABLE IF NOT EXISTS zepra_rh.funcao (
  codigo_funcao numeric PRIMARY KEY,
  descricao     varchar(60)
);
CREATE TABLE IF NOT EXISTS zepra_ger.objeto_custo (
  codigo_objeto_custo numeric PRIMARY KEY,
  descricao           varchar(120),
  classificacao       varchar(30),
  ativo               numeric
);
CREATE TABLE IF NOT EXISTS zepra_fis.seguradora (
  id_seguradora numeric PRIMARY KEY,
  nome          varchar(100)
);
CREATE TABLE IF NOT EXISTS zepra_fis.filial (
  codigo_empresa        numeric,
  codigo_empresa_filial numeric
);
ALTER TABLE zepra_mat.estado ADD COLUMN IF NOT EXISTS nome varchar(60);
ALTER TABLE zepra_fis.conta_contabil ADD COLUMN IF NOT EXISTS codigo_empresa numeric;
ALTER TABLE zepra_fis.empresa ADD COLUMN IF NOT EXISTS cgc varchar(20);

-- The payroll's lookups: an id, a code where the form types one, a text.
DO $$
DECLARE r record;
BEGIN
  FOR r IN SELECT * FROM (VALUES
    ('nacionalidade', true, 'descricao'), ('cor_raca', true, 'descricao'), ('estado_civil', true, 'descricao'),
    ('grau_instrucao', true, 'descricao'), ('vinculo_empregaticio', true, 'descricao'), ('fpas', true, 'descricao'),
    ('ocorrencia_sefip', true, 'descricao'), ('categoria_trabalhador', true, 'descricao'), ('caged', true, 'descricao'),
    ('causa_demissao', true, 'descricao'), ('tipo_folha', false, 'descricao'), ('sindicato', false, 'nome'),
    ('tipo_funcionario', false, 'descricao'), ('cargo', false, 'descricao'), ('horario_trabalho', false, 'descricao'),
    ('tipo_pagamento', false, 'descricao'), ('jornada_trabalho', false, 'descricao'),
    ('plano_saude', false, 'descricao'), ('tipo_aviso', false, 'descricao')) AS t(nome, codigo, texto)
  LOOP
    EXECUTE format('CREATE TABLE IF NOT EXISTS zepra_rh.%I (%I numeric PRIMARY KEY)', r.nome, 'id_' || r.nome);
    IF r.codigo THEN
      EXECUTE format('ALTER TABLE zepra_rh.%I ADD COLUMN IF NOT EXISTS %I numeric', r.nome, 'codigo_' || r.nome);
    END IF;
    EXECUTE format('ALTER TABLE zepra_rh.%I ADD COLUMN IF NOT EXISTS %I varchar(100)', r.nome, r.texto);
  END LOOP;
END$$;
ALTER TABLE zepra_rh.fpas  ADD COLUMN IF NOT EXISTS percentual_fpas numeric;
ALTER TABLE zepra_rh.cargo ADD COLUMN IF NOT EXISTS numero_cbo      varchar(10);
CREATE TABLE IF NOT EXISTS zepra_rh.parametro_folha (
  codigo_empresa            numeric PRIMARY KEY,
  id_fpas                   numeric,
  permite_personalizar_fpas numeric
);

-- The employee's lists: permitted companies, subordinates, dependants.
CREATE TABLE IF NOT EXISTS zepra_rh.funcionario_empresa (
  sequencial_funcionario_empresa numeric PRIMARY KEY,
  codigo_funcionario             numeric,
  codigo_empresa                 numeric
);
CREATE TABLE IF NOT EXISTS zepra_rh.funcionario_subordinado (
  sequencial_subordinado numeric PRIMARY KEY,
  codigo_funcionario     numeric,
  codigo_subordinado     numeric
);
CREATE TABLE IF NOT EXISTS zepra_rh.dependente (
  id_dependente      numeric PRIMARY KEY,
  codigo_funcionario numeric,
  id_nacionalidade   numeric,
  id_estado_civil    numeric,
  nome               varchar(100),
  cpf                varchar(20),
  data_nascimento    timestamp(0)
);

-- PIS/PASEP: eleven digits, the last one the check digit of the first ten
-- (weights 3 2 9 8 7 6 5 4 3 2, eleven minus the remainder, 10 and 11
-- giving 0). 1 valid, 0 not.
CREATE OR REPLACE FUNCTION zepra.valida_pis(p_pis varchar) RETURNS numeric
LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
  d text := regexp_replace(coalesce(p_pis, ''), '[^0-9]', '', 'g');
  pesos int[] := ARRAY[3, 2, 9, 8, 7, 6, 5, 4, 3, 2];
  soma int := 0;
  dv int;
BEGIN
  IF length(d) <> 11 THEN RETURN 0; END IF;
  FOR i IN 1..10 LOOP
    soma := soma + substr(d, i, 1)::int * pesos[i];
  END LOOP;
  dv := 11 - soma % 11;
  IF dv >= 10 THEN dv := 0; END IF;
  RETURN CASE WHEN dv = substr(d, 11, 1)::int THEN 1 ELSE 0 END;
END$$;

-- The cost objects an employee may use.
CREATE TABLE IF NOT EXISTS zepra_ger.objeto_custo_funcionario (
  sequencial_objeto_funcionario numeric PRIMARY KEY,
  codigo_objeto_custo           numeric,
  codigo_funcionario            numeric
);
