-- Demo: the entity registry. The module's login may maintain every kind and
-- switch entities on and off; a handful of entities of several kinds, one of
-- them inactive, with their role rows, e-mails and phones.
INSERT INTO zepra.config_zepra (codigo_pais_empresa) SELECT 55 WHERE NOT EXISTS (SELECT 1 FROM zepra.config_zepra);
UPDATE zepra.config_zepra
   SET codigo_pais_empresa = 55, validar_cnpj_cpf = 1, validar_inscricao_estadual = 1,
       utiliza_webservice_cep = 0, utiliza_telemarketing = 0, obrigatoriedade_telefone = 0,
       utiliza_controle_cnpj_temp = 0, utiliza_folha_pagamento = 0, aprovacao_limite_credito = 0,
       validar_endereco_cliente = 0, mascara_cpf = '000\.000\.000\-00;1;_',
       mascara_cnpj = '00\.000\.000\/0000\-00;1;_';

INSERT INTO zepra_fis.pais (id_pais, codigo_pais, descricao)
VALUES (1, 55, 'BRASIL'), (2, 5860, 'PARAGUAI'), (3, 249, 'ESTADOS UNIDOS'), (4, 63, 'ARGENTINA')
ON CONFLICT (id_pais) DO NOTHING;

INSERT INTO zepra_fin.cidade (id_cidade, codigo, descricao, uf)
VALUES (3549805, 3549805, 'SÃO JOSÉ DO RIO PRETO', 'SP'), (3509502, 3509502, 'CAMPINAS', 'SP'),
       (3543402, 3543402, 'RIBEIRÃO PRETO', 'SP'), (5002704, 5002704, 'CAMPO GRANDE', 'MS'),
       (3525904, 3525904, 'JUNDIAÍ', 'SP'), (3538709, 3538709, 'PIRACICABA', 'SP')
ON CONFLICT (id_cidade) DO NOTHING;
INSERT INTO zepra_fin.cep (cep, logradouro, bairro, codigo_cidade)
VALUES ('15015-000', 'RUA BERNARDINO DE CAMPOS', 'CENTRO', 3549805),
       ('13010-100', 'RUA TIRADENTES', 'VILA NOVA', 3509502),
       ('14015-010', 'AVENIDA JERÔNIMO GONÇALVES', 'CENTRO', 3543402),
       ('79002-000', 'RUA 14 DE JULHO', 'CENTRO', 5002704),
       ('13212-240', 'RODOVIA DOS BANDEIRANTES', 'DISTRITO INDUSTRIAL', 3525904),
       ('13400-010', 'RUA SÃO BENTO', 'CENTRO', 3538709)
ON CONFLICT (cep) DO NOTHING;

-- The module's login: its set-up grants every kind, its employee row the
-- registry's flags.
INSERT INTO zepra_ven.setup_entidade (id_setup_entidade, username, descricao)
VALUES (50001, 'zepra', 'CADASTRO COMPLETO') ON CONFLICT (id_setup_entidade) DO NOTHING;
INSERT INTO zepra_ven.item_setup_entidade (id_item_setup_entidade, id_setup_entidade, id_tipo_entidade,
                                           permissao_cadastro, permissao_aprovacao, permissao_full, altera_cpf_cnpj)
SELECT 50000 + t.id_tipo_entidade, 50001, t.id_tipo_entidade, 1, 1, 1, 1 FROM zepra_ven.tipo_entidade t
ON CONFLICT (id_item_setup_entidade) DO NOTHING;

INSERT INTO zepra_ven.entidade (id_entidade, codigo_entidade, nome, fantasia, tipo_entidade, cpf_cnpj, rg_inscricao,
                                numero_rg, endereco, numero, bairro, cidade, cep, uf, fone, e_mail, aprovacao,
                                data_cadastro, usuario, id_pais, ativa, data_nascimento)
VALUES (50001, 50001, 'FRIGORÍFICO ESTRELA D''OESTE LTDA', 'ESTRELA D''OESTE', 'J', '11.222.333/0001-81',
        '647.011.022.112', NULL, 'RUA BERNARDINO DE CAMPOS', '1200', 'CENTRO', 'SÃO JOSÉ DO RIO PRETO',
        '15015-000', 'SP', '(17) 3211-4000', 'contato@estrela.com.br', 'S', '2024-02-10', 'zepra', 1, 1, NULL),
       (50002, 50002, 'TRANSPORTES CONCEIÇÃO LTDA', 'TRANSCONCEIÇÃO', 'J', '45.723.174/0001-10', 'ISENTO', NULL,
        'RUA TIRADENTES', '455', 'VILA NOVA', 'CAMPINAS', '13010-100', 'SP', '(19) 3232-1010',
        'frota@transconceicao.com.br', 'S', '2024-03-01', 'zepra', 1, 1, NULL),
       (50003, 50003, 'JOÃO DE SOUZA ARAÚJO', NULL, 'F', '529.982.247-25', 'ISENTO', '12.345.678-9',
        'AVENIDA JERÔNIMO GONÇALVES', '88', 'CENTRO', 'RIBEIRÃO PRETO', '14015-010', 'SP', '(16) 99123-4567',
        NULL, 'S', '2023-11-20', 'zepra', 1, 1, '1975-06-14'),
       (50004, 50004, 'MARIA APARECIDA LIMA', NULL, 'F', '111.444.777-35', 'ISENTO', '98.765.432-1',
        'RUA 14 DE JULHO', '2001', 'CENTRO', 'CAMPO GRANDE', '79002-000', 'MS', '(67) 3321-0000', NULL, 'S',
        '2022-05-05', 'zepra', 1, 1, '1982-01-30'),
       (50005, 50005, 'AGROPECUÁRIA BOA VISTA S/A', 'BOA VISTA', 'J', '04.252.011/0001-10', 'ISENTO', NULL,
        'RUA 14 DE JULHO', '50', 'CENTRO', 'CAMPO GRANDE', '79002-000', 'MS', '(67) 3384-2200', NULL, 'S',
        '2021-08-09', 'zepra', 1, 0, NULL),
       (50006, 50006, 'ANGUS MEAT IMPORTERS INC.', 'ANGUS MEAT', 'E', '50006', 'ISENTO', NULL, '1200 HARBOR BLVD',
        'SUITE 5', 'PORT DISTRICT', 'MIAMI', '00000-000', 'EX', '+1 305 555 0100', NULL, 'S', '2024-01-15',
        'zepra', 3, 1, NULL)
ON CONFLICT (id_entidade) DO NOTHING;
SELECT setval('zepra_ven.sq_entidade', greatest((SELECT max(id_entidade) FROM zepra_ven.entidade), 50100)::bigint);

-- Kinds: the packer is customer and supplier, the carrier a carrier, João an
-- employee and rancher, Maria a sales agent, Boa Vista (inactive) a customer,
-- the importer a customer.
INSERT INTO zepra_ven.relacionamento_entidade (id_relacionamento_entidade, id_entidade, id_tipo_entidade)
VALUES (50001, 50001, 101), (50002, 50001, 103), (50003, 50002, 104), (50004, 50003, 107), (50005, 50003, 105),
       (50006, 50004, 102), (50007, 50005, 101), (50008, 50006, 101)
ON CONFLICT (id_relacionamento_entidade) DO NOTHING;

INSERT INTO zepra_fin.cliente (id_entidade, codigo_cliente, tipo_pessoa, cgc, inscricao_estadual, razao_social,
                               nome_fantazia, cep, endereco, numero, bairro, cidade, uf, fone, e_mail,
                               codigo_cidade, origem, data_cadastro)
VALUES (50001, 50001, 'J', '11.222.333/0001-81', '647.011.022.112', 'FRIGORÍFICO ESTRELA D''OESTE LTDA',
        'ESTRELA D''OESTE', '15015-000', 'RUA BERNARDINO DE CAMPOS', '1200', 'CENTRO', 'SÃO JOSÉ DO RIO PRETO',
        'SP', '(17) 3211-4000', 'contato@estrela.com.br', 3549805, 'C', '2024-02-10'),
       (50005, 50005, 'J', '04.252.011/0001-10', 'ISENTO', 'AGROPECUÁRIA BOA VISTA S/A', 'BOA VISTA',
        '79002-000', 'RUA 14 DE JULHO', '50', 'CENTRO', 'CAMPO GRANDE', 'MS', '(67) 3384-2200', NULL, 5002704,
        'C', '2021-08-09'),
       (50006, 50006, 'E', '50006', 'ISENTO', 'ANGUS MEAT IMPORTERS INC.', 'ANGUS MEAT', '00000-000',
        '1200 HARBOR BLVD', 'SUITE 5', 'PORT DISTRICT', 'MIAMI', 'EX', '+1 305 555 0100', NULL, 0, 'C',
        '2024-01-15')
ON CONFLICT (id_entidade) DO NOTHING;
INSERT INTO zepra_mat.fornecedor (id_entidade, codigo_fornecedor, tipo_pessoa, cgc, inscricao_estadual, razao_social,
                                  nome_fantasia, cep, endereco, numero, bairro, cidade, uf, fone)
VALUES (50001, 50001, 'J', '11.222.333/0001-81', '647.011.022.112', 'FRIGORÍFICO ESTRELA D''OESTE LTDA',
        'ESTRELA D''OESTE', '15015-000', 'RUA BERNARDINO DE CAMPOS', '1200', 'CENTRO', 'SÃO JOSÉ DO RIO PRETO',
        'SP', '(17) 3211-4000')
ON CONFLICT (id_entidade) DO NOTHING;
INSERT INTO zepra_ven.transportadora (id_entidade, sequencial_transportadora, razao_social, endereco, numero, bairro,
                                      cidade, cep, uf, cgc, inscricao_estadual, telefone)
VALUES (50002, 50002, 'TRANSPORTES CONCEIÇÃO LTDA', 'RUA TIRADENTES', '455', 'VILA NOVA', 'CAMPINAS', '13010-100',
        'SP', '45.723.174/0001-10', 'ISENTO', '(19) 3232-1010')
ON CONFLICT (id_entidade) DO NOTHING;
INSERT INTO zepra_fin.representante (id_entidade, codigo_representante, tipo_pessoa, cgc_cpf, inscricao_estadual_rg,
                                     razao_social, cep, endereco, numero, bairro, cidade, uf, fone)
VALUES (50004, 50004, 'F', '111.444.777-35', 'ISENTO', 'MARIA APARECIDA LIMA', '79002-000', 'RUA 14 DE JULHO',
        '2001', 'CENTRO', 'CAMPO GRANDE', 'MS', '(67) 3321-0000')
ON CONFLICT (id_entidade) DO NOTHING;
INSERT INTO zepra_pec.pecuarista (id_pecuarista, id_entidade, cpf_cnpj)
VALUES (50003, 50003, '529.982.247-25') ON CONFLICT (id_pecuarista) DO NOTHING;

INSERT INTO zepra_rh.funcionario (codigo_funcionario, id_entidade, codigo_empresa, tipo, nome, data_nascimento,
                                  data_admissao, situacao, codigo_re, username, permite_incluir_agente,
                                  permite_efetivar_pre_cad_entid, permite_bloquear_entidade,
                                  permite_desbloquear_entidade)
VALUES (50003, 50003, 1, 'PR', 'JOÃO DE SOUZA ARAÚJO', '1975-06-14', '2020-03-02', 'A', 1, 'ZEPRA', 1, 1, 1, 1)
ON CONFLICT (codigo_funcionario) DO NOTHING;

INSERT INTO zepra_ven.entidade_email (id_entidade_email, id_entidade, tipo_mail, email)
VALUES (50001, 50001, 'FA', 'faturamento@estrela.com.br'), (50002, 50001, 'CO', 'vendas@estrela.com.br')
ON CONFLICT (id_entidade_email) DO NOTHING;
INSERT INTO zepra_ven.telefone_entidade (id_telefone_entidade, id_entidade, tipo_telefone, ddi, ddd, numero_telefone)
VALUES (50001, 50001, 'PR', 55, 17, 32114000), (50002, 50002, 'CO', 55, 19, 32321010)
ON CONFLICT (id_telefone_entidade) DO NOTHING;
