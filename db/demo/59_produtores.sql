-- Demo: Agropecuária Boa Vista is also a member of the cooperative, paid by
-- bank deposit.
INSERT INTO zepra_ven.relacionamento_entidade (id_relacionamento_entidade, id_entidade, id_tipo_entidade)
VALUES (50010, 50005, 109) ON CONFLICT (id_relacionamento_entidade) DO NOTHING;
INSERT INTO zepra_coop.cooperado (id_cooperado, codigo_cooperado, id_entidade, data_admissao, tipo_carreto,
                                  fornecedor_nao_cooperado, forma_pagamento, codigo_banco, agencia, codigo_agencia,
                                  conta_corrente, favorecido, numero_matricula, numero_livro, numero_folha,
                                  valor_cota_capital_social, tipo_pessoa)
VALUES (50005, 50005, 50005, '2019-08-01', 'C', 0, 'B', 1, '0311', '0311-7', '45.210-3',
        'AGROPECUÁRIA BOA VISTA S/A', 'M-0457', '3', '112', 25000.00, 'A')
ON CONFLICT (id_cooperado) DO NOTHING;

-- Demo: Maria Aparecida Lima also advises ranchers, on a commission by head
-- closed monthly.
INSERT INTO zepra_pec.tipo_comissao (id_tipo_comissao, descricao)
VALUES (1, 'POR CABEÇA'), (2, 'PERCENTUAL SOBRE O VALOR') ON CONFLICT (id_tipo_comissao) DO NOTHING;
INSERT INTO zepra_fin.tipo_fechamento_comissao (id_tipo_fechamento_comissao, descricao)
VALUES (1, 'MENSAL'), (2, 'QUINZENAL') ON CONFLICT (id_tipo_fechamento_comissao) DO NOTHING;
INSERT INTO zepra_ven.relacionamento_entidade (id_relacionamento_entidade, id_entidade, id_tipo_entidade)
VALUES (50011, 50004, 106) ON CONFLICT (id_relacionamento_entidade) DO NOTHING;
INSERT INTO zepra_pec.assessor_pecuario (id_assessor_pecuario, id_entidade, id_tipo_comissao,
                                         id_tipo_fechamento_comissao)
VALUES (50004, 50004, 1, 1) ON CONFLICT (id_assessor_pecuario) DO NOTHING;
