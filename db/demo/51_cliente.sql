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
