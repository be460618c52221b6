-- Demo: the customer role. Situations, customer types and registration
-- types a new customer can be given, the company's default daily interest,
-- and the demo customers completed with a situation, their type of exchange
-- and their kind of payment.
INSERT INTO zepra_fin.situacao_cliente (sequencial_situacao_cliente, codigo_situacao, descricao)
VALUES (50001, 1, 'ATIVO'), (50002, 2, 'BLOQUEADO'), (50003, 3, 'EM ANÁLISE')
ON CONFLICT (sequencial_situacao_cliente) DO NOTHING;

INSERT INTO zepra_fin.tipo_cliente (sequencial_tipo_cliente, codigo_tipo_cliente, descricao, utiliza_tabela_preco_padrao)
VALUES (50001, 1, 'AÇOUGUE', 0), (50002, 2, 'SUPERMERCADO', 1), (50003, 14, 'CONSUMIDOR', 0)
ON CONFLICT (sequencial_tipo_cliente) DO NOTHING;

INSERT INTO zepra_fin.tipo_cadastro (id_tipo_cadastro, codigo, descricao, proprietario, agente_venda)
VALUES (50001, 1, 'VAREJO', 0, 0), (50002, 2, 'ATACADO', 1, 1)
ON CONFLICT (id_tipo_cadastro) DO NOTHING;
INSERT INTO zepra_fin.tipo_cadastro_usuario (id_tipo_cadastro_usuario, id_tipo_cadastro, usuario)
VALUES (50001, 50001, 'zepra'), (50002, 50002, 'zepra')
ON CONFLICT (id_tipo_cadastro_usuario) DO NOTHING;

INSERT INTO zepra_fin.parametros (id_parametro, codigo_empresa, percentual_mora_diaria)
VALUES (50001, 1, 0.33) ON CONFLICT (id_parametro) DO NOTHING;

UPDATE zepra_fin.cliente
   SET sequencial_situacao_cliente = 50001, tipo_troca = 'CH', especie_pagamento = 'CO',
       cep_cobranca = coalesce(cep_cobranca, cep)
 WHERE id_entidade IN (50001, 50005, 50006) AND sequencial_situacao_cliente IS NULL;

-- The customer tabs of 50005: a delivery place, an occurrence, a section
-- with its price table, a contact and a dependant; the reasons of the
-- credit bureau and the sections a customer can be given.
INSERT INTO zepra_fin.motivo_ocorrencia_scpc_bv (codigo_motivo_ocorrencia, descricao_motivo_ocorrencia)
VALUES (1, 'CHEQUE DEVOLVIDO'), (2, 'PROTESTO'), (3, 'AÇÃO JUDICIAL')
ON CONFLICT (codigo_motivo_ocorrencia) DO NOTHING;
INSERT INTO zepra_ven.secao_comercial (id_secao_comercial, descricao)
VALUES (1, 'AÇOUGUE'), (2, 'FRIOS'), (3, 'CONGELADOS')
ON CONFLICT (id_secao_comercial) DO NOTHING;
INSERT INTO zepra_ven.tabela_preco (sequencial_tabela_preco, numero_tabela, codigo_empresa, descricao)
VALUES (50001, 10, 1, 'TABELA VAREJO') ON CONFLICT (sequencial_tabela_preco) DO NOTHING;
INSERT INTO zepra_fin.local_entrega (sequencial_local_entrega, codigo_cliente, codigo_local, uf, endereco, numero,
       bairro, cidade, cep, telefone, razao_social, latitude, longitude)
VALUES (50001, 50005, '50001', 'SP', 'RUA BERNARDINO DE CAMPOS', '900', 'CENTRO', 'SÃO JOSÉ DO RIO PRETO',
        '15015-000', '(17) 3222-1000', 'AGROPECUÁRIA BOA VISTA - DEPÓSITO', '-20.8113', '-49.3758')
ON CONFLICT (sequencial_local_entrega) DO NOTHING;
INSERT INTO zepra_fin.ocorrencia_cliente (sequencial_ocorrencia_cliente, codigo_cliente, data, historico,
       tipo_ocorrencia, tipo_consulta, bv_motivo_ocorrencia, usuario)
VALUES (50001, 50005, '2024-03-05 14:30', 'CONSULTA SERASA SEM RESTRIÇÕES.', 0, 'E', 0, 'ZEPRA')
ON CONFLICT (sequencial_ocorrencia_cliente) DO NOTHING;
INSERT INTO zepra_fin.historico_bloqueio_cliente (id_historico_bloqueio, data, motivo, tipo, codigo_cliente, usuario)
VALUES (50001, '2024-02-01 09:00', 'ATRASO NO PAGAMENTO', 'B', 50005, 'ZEPRA'),
       (50002, '2024-02-10 16:00', 'PAGAMENTO REGULARIZADO', 'D', 50005, 'ZEPRA')
ON CONFLICT (id_historico_bloqueio) DO NOTHING;
INSERT INTO zepra_ven.secao_comercial_cliente (id_secao_comercial_cliente, id_secao_comercial, codigo_cliente,
       sequencial_tabela_preco)
VALUES (50001, 1, 50005, 50001) ON CONFLICT (id_secao_comercial_cliente) DO NOTHING;
INSERT INTO zepra_fin.cliente_contato (id_cliente_contato, codigo_cliente, nome, data_aniversario, telefone, e_mail)
VALUES (50001, 50005, 'MARIA APARECIDA', '1975-08-12', '(17) 99876-5432', 'compras@boavista.com.br')
ON CONFLICT (id_cliente_contato) DO NOTHING;
INSERT INTO zepra_fin.dependentes (sequencial_dependentes, codigo_cliente, nome, data_nascimento, sexo,
       grau_parentesco, inativo)
VALUES (50001, 50005, 'PEDRO HENRIQUE', '2008-04-20', 'M', 1, 0)
ON CONFLICT (sequencial_dependentes) DO NOTHING;
-- 50005's sales region with its agent 50004 and her weekly Tuesday visit.
INSERT INTO zepra_fin.regiao_venda (sequencial_regiao_venda, nome) VALUES (50001, 'MATO GROSSO DO SUL')
ON CONFLICT (sequencial_regiao_venda) DO NOTHING;
INSERT INTO zepra_fin.regiao_representante (sequencial_regiao_representant, sequencial_regiao_venda,
       codigo_representante)
VALUES (50001, 50001, 50004) ON CONFLICT (sequencial_regiao_representant) DO NOTHING;
UPDATE zepra_fin.cliente SET sequencial_regiao_venda = 50001
 WHERE id_entidade = 50005 AND sequencial_regiao_venda IS NULL;
UPDATE zepra_fin.representante SET nome_fantasia = 'MARIA LIMA' WHERE id_entidade = 50004 AND nome_fantasia IS NULL;
INSERT INTO zepra_fin.cliente_representante (id_cliente_representante, codigo_cliente, codigo_representante,
       periodicidade_visita, rota_visita, sequencia_visita, media_compra, limite_pedido, dia_visita)
VALUES (50001, 50005, 50004, 'S', 'MS-01', 4, 12500, 30000, 3) ON CONFLICT (id_cliente_representante) DO NOTHING;
-- The accounts of company 1's chart released for customers, its branch
-- table and accounting parameters (the automatic analytic account, revenue
-- type), a history, the module login's companies, and 50005's accounts for
-- company 1 and for its sales orders.
INSERT INTO zepra_fis.conta_contabil (codigo_conta_contabil, conta, descricao, ativa, codigo_conta_pai,
       codigo_empresa, classificacao, tipo_classificacao)
VALUES (51001, '112', 'CLIENTES NACIONAIS', 1, NULL, 1, '1.1.2', 'R'),
       (51002, '1120001', 'CLIENTES DIVERSOS', 1, 51001, 1, '1.1.2.0001', 'R'),
       (51003, '1120002', 'AGROPECUÁRIA BOA VISTA S/A', 1, 51001, 1, '1.1.2.0002', 'R')
ON CONFLICT (codigo_conta_contabil) DO NOTHING;
INSERT INTO zepra_fis.conta_contabil_cliente (codigo_conta_contabil) VALUES (51002), (51003)
ON CONFLICT (codigo_conta_contabil) DO NOTHING;
INSERT INTO zepra_fis.filial (codigo_empresa, codigo_empresa_filial)
SELECT 1, 1 WHERE NOT EXISTS (SELECT 1 FROM zepra_fis.filial WHERE codigo_empresa = 1 AND codigo_empresa_filial = 1);
INSERT INTO zepra_fis.parametros (codigo_empresa, utiliza_contas_analiticas, criar_conta_analit_cliente,
       tipo_classificacao_cliente)
VALUES (1, 1, 1, 'R') ON CONFLICT (codigo_empresa) DO NOTHING;
INSERT INTO zepra_fis.historico (id_historico, codigo_historico, descricao) VALUES (51001, 101, 'VENDA A PRAZO')
ON CONFLICT (id_historico) DO NOTHING;
INSERT INTO zepra.usuario_empresa (usuario, codigo_empresa) VALUES ('zepra', 1) ON CONFLICT DO NOTHING;
INSERT INTO zepra_fis.parametro_cliente (id_parametro_cliente, codigo_cliente, codigo_empresa, codigo_conta_contabil)
VALUES (51001, 50005, 1, 51003) ON CONFLICT (id_parametro_cliente) DO NOTHING;
INSERT INTO zepra_ven.conta_categoria (sequencial_conta_categoria, sequencial_categoria_pedido, codigo_cliente,
       codigo_conta_contabil, id_historico, codigo_empresa)
SELECT 51001, min(sequencial_categoria_pedido), 50005, 51003, 51001, NULL FROM zepra_ven.categoria_pedido
HAVING count(*) > 0 ON CONFLICT (sequencial_conta_categoria) DO NOTHING;

-- The delivery sectors, windows and route cities the customer's lookups
-- choose from.
INSERT INTO zepra_ven.setor_entrega (id_setor_entrega, codigo_setor_entrega, descricao)
VALUES (51001, 1, 'CAPITAL'), (51002, 2, 'INTERIOR') ON CONFLICT DO NOTHING;
INSERT INTO zepra_ven.janela_entrega (id_janela_entrega, descricao, ativo)
VALUES (51001, 'MANHÃ (06:00 ÀS 12:00)', 1), (51002, 'TARDE (13:00 ÀS 18:00)', 1) ON CONFLICT DO NOTHING;
INSERT INTO zepra_fin.cidade_regiao (id_cidade_regiao, id_cidade, km_rota)
VALUES (51001, 3549805, 0), (51002, 3543402, 210) ON CONFLICT DO NOTHING;
