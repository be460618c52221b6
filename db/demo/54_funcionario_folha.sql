-- Demo: payroll in use. João's employee role (entity 50003) with his
-- payroll data, the lookups they name, company 1's FPAS, an earlier
-- employment he was dismissed from, the cost objects he may use and a file.
UPDATE zepra.config_zepra SET utiliza_folha_pagamento = 1;

INSERT INTO zepra_rh.fpas (id_fpas, codigo_fpas, descricao, percentual_fpas)
VALUES (1, 507, 'INDÚSTRIA EM GERAL', 20), (2, 515, 'COMÉRCIO', 20) ON CONFLICT (id_fpas) DO NOTHING;
INSERT INTO zepra_rh.parametro_folha (codigo_empresa, id_fpas, permite_personalizar_fpas)
VALUES (1, 1, 0) ON CONFLICT (codigo_empresa) DO NOTHING;
INSERT INTO zepra_rh.tipo_folha (id_tipo_folha, descricao) VALUES (1, 'MENSALISTA') ON CONFLICT DO NOTHING;
INSERT INTO zepra_rh.sindicato (id_sindicato, nome) VALUES (1, 'SINDICATO DA ALIMENTAÇÃO') ON CONFLICT DO NOTHING;
INSERT INTO zepra_rh.cargo (id_cargo, descricao, numero_cbo) VALUES (1, 'DESOSSADOR', '848520') ON CONFLICT DO NOTHING;
INSERT INTO zepra_rh.horario_trabalho (id_horario_trabalho, descricao) VALUES (1, '07:00 ÀS 16:48') ON CONFLICT DO NOTHING;
INSERT INTO zepra_rh.tipo_pagamento (id_tipo_pagamento, descricao) VALUES (1, 'DEPÓSITO') ON CONFLICT DO NOTHING;
INSERT INTO zepra_rh.caged (id_caged, codigo_caged, descricao)
VALUES (1, 10, 'PRIMEIRO EMPREGO'), (2, 31, 'DISPENSA SEM JUSTA CAUSA') ON CONFLICT DO NOTHING;
INSERT INTO zepra_rh.causa_demissao (id_causa_demissao, codigo_causa_demissao, descricao)
VALUES (1, 11, 'RESCISÃO SEM JUSTA CAUSA') ON CONFLICT DO NOTHING;

UPDATE zepra_rh.funcionario
   SET id_tipo_folha = 1, id_sindicato = 1, id_cargo = 1, id_horario_trabalho = 1, id_tipo_pagamento = 1,
       tipo_conta = 'S', id_caged_admissao = 1, dias_primeiro_periodo = 45, dias_prorrogacao = 45,
       data_inicio_experiencia = '2020-03-02', data_final_experiencia = '2020-04-15',
       data_inicio_prorrogacao = '2020-04-16', data_final_prorrogacao = '2020-05-30', salario_contratual = 2450,
       periodicidade_exame = 12, data_ultimo_exame = '2024-03-04', recebe_hora_extra = 1, contribui_sindical = 1
 WHERE codigo_funcionario = 50003 AND id_tipo_folha IS NULL;

-- The employment before, at the other plant, closed in 2019.
INSERT INTO zepra_rh.funcionario (codigo_funcionario, id_entidade, codigo_empresa, tipo, nome, data_nascimento,
                                  data_admissao, data_demissao, situacao, codigo_re, id_causa_demissao,
                                  data_aviso_previo, id_caged_demissao, sexo)
VALUES (50103, 50003, 2, 'PR', 'JOÃO DE SOUZA ARAÚJO', '1975-06-14', '2015-08-03', '2019-11-29', 'D', 2, 1,
        '2019-10-30', 2, 'M')
ON CONFLICT (codigo_funcionario) DO NOTHING;
-- A further employment's code and a new entity's id come from the same
-- sequence: it goes past every code in use, or the entity created after
-- the demo's 50102 could not take an employee or third party role.
SELECT setval('zepra_ven.sq_entidade', greatest((SELECT last_value FROM zepra_ven.sq_entidade),
                                                (SELECT max(codigo_funcionario) FROM zepra_rh.funcionario))::bigint);

INSERT INTO zepra_ger.objeto_custo (codigo_objeto_custo, descricao, classificacao, ativo)
VALUES (1, 'INDUSTRIAL', '1', 1), (2, 'ABATE', '1.01', 1), (3, 'DESOSSA', '1.02', 1)
ON CONFLICT (codigo_objeto_custo) DO NOTHING;
INSERT INTO zepra_ger.objeto_custo_funcionario (sequencial_objeto_funcionario, codigo_objeto_custo, codigo_funcionario)
VALUES (50001, 3, 50003) ON CONFLICT DO NOTHING;

INSERT INTO zepra_rh.funcionario_arquivo (id_funcionario_arquivo, id_funcionario, descricao, arquivo, data_criacao)
VALUES (50001, 50003, 'ficha_registro.txt', convert_to('Ficha de registro de João de Souza Araújo', 'UTF8'),
        '2020-03-02 08:00')
ON CONFLICT (id_funcionario_arquivo) DO NOTHING;

-- The lists the employee's and the third party's lookups choose from.
INSERT INTO zepra_rh.funcao (codigo_funcao, descricao)
VALUES (1, 'DESOSSA'), (2, 'ABATE'), (3, 'EXPEDIÇÃO') ON CONFLICT DO NOTHING;
INSERT INTO zepra_rh.nacionalidade (id_nacionalidade, codigo_nacionalidade, descricao)
VALUES (10, 10, 'BRASILEIRA'), (50, 50, 'PARAGUAIA') ON CONFLICT DO NOTHING;
INSERT INTO zepra_rh.estado_civil (id_estado_civil, codigo_estado_civil, descricao)
VALUES (1, 1, 'SOLTEIRO'), (2, 2, 'CASADO'), (3, 3, 'DIVORCIADO'), (4, 4, 'VIÚVO') ON CONFLICT DO NOTHING;
INSERT INTO zepra_rh.grau_instrucao (id_grau_instrucao, codigo_grau_instrucao, descricao)
VALUES (5, 5, 'FUNDAMENTAL COMPLETO'), (7, 7, 'MÉDIO COMPLETO'), (9, 9, 'SUPERIOR COMPLETO') ON CONFLICT DO NOTHING;
INSERT INTO zepra_rh.cor_raca (id_cor_raca, codigo_cor_raca, descricao)
VALUES (1, 1, 'INDÍGENA'), (2, 2, 'BRANCA'), (4, 4, 'PRETA'), (6, 6, 'AMARELA'), (8, 8, 'PARDA')
ON CONFLICT DO NOTHING;
INSERT INTO zepra_rh.categoria_trabalhador (id_categoria_trabalhador, codigo_categoria_trabalhador, descricao)
VALUES (101, 101, 'EMPREGADO GERAL'), (701, 701, 'CONTRIBUINTE INDIVIDUAL AUTÔNOMO') ON CONFLICT DO NOTHING;
INSERT INTO zepra_rh.vinculo_empregaticio (id_vinculo_empregaticio, codigo_vinculo_empregaticio, descricao)
VALUES (10, 10, 'CLT PRAZO INDETERMINADO'), (60, 60, 'CLT PRAZO DETERMINADO') ON CONFLICT DO NOTHING;
