-- Demo: agent 50004 (MARIA APARECIDA LIMA) as a representative on a
-- standard commission, in two regions of the north sector with customer
-- 50005, her lines, categories, collection kind and price table, and the
-- commission paid in full to supplier 50001 for company 1.
INSERT INTO zepra_fin.tipo_comissao (id_tipo_comissao, descricao, composicao, comissao_fixa, comissao_variavel,
                                     faturamento, liquidacao)
VALUES (50001, 'COMISSÃO PADRÃO', 'S', 2, 1, 50, 50) ON CONFLICT (id_tipo_comissao) DO NOTHING;
INSERT INTO zepra_fin.tipo_comissao_variavel (id_tipo_comissao_variavel, id_tipo_comissao, tipo, descricao,
                                              faixa_inicial, faixa_final, premio)
VALUES (50001, 50001, 'META', 'ATÉ A META', 0, 100, 0), (50002, 50001, 'META', 'ACIMA DA META', 100, 999, 0.5)
ON CONFLICT (id_tipo_comissao_variavel) DO NOTHING;
INSERT INTO zepra_fin.tipo_fechamento_comissao (id_tipo_fechamento_comissao, descricao)
VALUES (50001, 'MENSAL') ON CONFLICT (id_tipo_fechamento_comissao) DO NOTHING;
UPDATE zepra_fin.representante
   SET tipo_agente = 'R', comissao = 0, comissao_avista = 0, comissao_outros = 0, percentual_faturamento = 0,
       percentual_recebimento = 0, id_tipo_comissao = 50001, id_tipo_fechamento_comissao = 50001,
       recebe_comissao_equipe = 0, base_comissao_supervisor = 'C', bloqueio_automatico = 1,
       verifica_limite_credito = 1, venda_balcao = 0, venda_telefone = 1, venda_visita = 1, venda_padrao = 'VI',
       desconto_promocional = 0, desconto_concedido = 0, desconto_especial = 0, percentual_limite_pedido = 20,
       abatimento_automatico_tit = 0, acessar_cobranca = 0, participa_campanha_venda = 1
 WHERE id_entidade = 50004 AND tipo_agente IS NULL;

INSERT INTO zepra_fin.setor_venda (sequencial_setor_venda, nome) VALUES (50001, 'CENTRO-OESTE')
ON CONFLICT (sequencial_setor_venda) DO NOTHING;
UPDATE zepra_fin.regiao_venda SET sequencial_setor_venda = 50001
 WHERE sequencial_regiao_venda = 50001 AND sequencial_setor_venda IS NULL;
INSERT INTO zepra_fin.regiao_venda (sequencial_regiao_venda, nome, sequencial_setor_venda)
VALUES (50002, 'MATO GROSSO', 50001) ON CONFLICT (sequencial_regiao_venda) DO NOTHING;
INSERT INTO zepra_fin.regiao_representante (sequencial_regiao_representant, sequencial_regiao_venda,
       codigo_representante)
VALUES (50002, 50002, 50004) ON CONFLICT (sequencial_regiao_representant) DO NOTHING;
INSERT INTO zepra_ven.agrupamento_agente (id_agrupamento_agente, codigo_representante, tipo_agrupamento)
VALUES (50001, 50004, 0) ON CONFLICT (id_agrupamento_agente) DO NOTHING;
INSERT INTO zepra_fin.hist_bloqueio_representante (id_historico_bloqueio, codigo_representante, tipo, data, motivo,
       usuario)
VALUES (50001, 50004, 'B', '2024-03-01 08:00', 'METAS NÃO ATINGIDAS', 'ZEPRA'),
       (50002, 50004, 'D', '2024-03-15 10:00', 'METAS REVISTAS', 'ZEPRA')
ON CONFLICT (id_historico_bloqueio) DO NOTHING;

INSERT INTO zepra_ven.linha (sequencial_linha, codigo_linha, sigla, descricao)
VALUES (50001, 50001, 'BOV', 'BOVINOS'), (50002, 50002, 'SUI', 'SUÍNOS') ON CONFLICT DO NOTHING;
INSERT INTO zepra_ven.linha_representante (sequencial_linha_representante, codigo_representante, sequencial_linha,
       desconto, acrescimo, principal)
VALUES (50001, 50004, 50001, 2, 0, 1) ON CONFLICT (sequencial_linha_representante) DO NOTHING;
INSERT INTO zepra_ven.categoria_pedido (sequencial_categoria_pedido, descricao, ativa)
VALUES (50001, 'VENDA NORMAL', 1) ON CONFLICT (sequencial_categoria_pedido) DO NOTHING;
INSERT INTO zepra_ven.categoria_pedido_representante (id_categoria_pedido_represent, codigo_representante,
       sequencial_categoria_pedido, "DEFAULT")
VALUES (50001, 50004, 50001, 1) ON CONFLICT (id_categoria_pedido_represent) DO NOTHING;
INSERT INTO zepra_ven.tabela_preco_representante (id_tabela_preco_representante, codigo_representante,
       sequencial_tabela_preco)
VALUES (50001, 50004, 50001) ON CONFLICT (id_tabela_preco_representante) DO NOTHING;
UPDATE zepra_ven.tabela_preco SET cancelado = 0 WHERE sequencial_tabela_preco = 50001 AND cancelado IS NULL;

INSERT INTO zepra_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao)
VALUES (50004, 'CM', 'COMISSÃO') ON CONFLICT DO NOTHING;
INSERT INTO zepra_fin.criterio_pagamento_comissao (id_criterio_pagamento_comissao, codigo_representante,
       codigo_empresa, sequencial_especie_titulo, id_entidade, percentual_pagamento)
SELECT 50001, 50004, 1, e.sequencial_especie_titulo, 50001, 100
  FROM zepra_fin.especie_titulo e WHERE e.codigo_especie = 'CM'
ON CONFLICT (id_criterio_pagamento_comissao) DO NOTHING;

-- Carlos (entity 50007) as a substitute agent, whom the agents' substitute
-- lookup offers.
INSERT INTO zepra_fin.representante (id_entidade, codigo_representante, tipo_pessoa, cgc_cpf, inscricao_estadual_rg,
                                     razao_social, cep, endereco, numero, bairro, cidade, uf, fone, tipo_agente)
VALUES (50007, 50007, 'F', '390.533.447-05', 'ISENTO', 'CARLOS ALBERTO MOTA', '13400-010', 'RUA SÃO BENTO', '310',
        'CENTRO', 'PIRACICABA', 'SP', '(19) 99876-5432', 'P')
ON CONFLICT (id_entidade) DO NOTHING;
-- Sebastião (entity 31902) as the sales manager the agents' supervisor
-- lookup offers, and the sales quotas an agent may take.
INSERT INTO zepra_fin.representante (id_entidade, codigo_representante, tipo_pessoa, cgc_cpf, inscricao_estadual_rg,
                                     razao_social, nome_fantasia, cep, endereco, numero, bairro, cidade, uf,
                                     tipo_agente)
VALUES (31902, 31902, 'F', '312.901.458-65', 'ISENTO', 'SEBASTIAO RIBEIRO DA COSTA', 'SEBASTIAO', '15015-000',
        'RUA BERNARDINO DE CAMPOS', '80', 'CENTRO', 'SÃO JOSÉ DO RIO PRETO', 'SP', 'G')
ON CONFLICT (id_entidade) DO NOTHING;
INSERT INTO zepra_ven.cota_venda (id_cota_venda, codigo_cota, descricao, especie, volume_geral)
VALUES (59001, 1, 'COTA BOVINOS 2026', 'QT', 0), (59002, 2, 'COTA GERAL 2026', 'VL', 1)
ON CONFLICT DO NOTHING;
INSERT INTO zepra_ven.relacionamento_entidade (id_relacionamento_entidade, id_entidade, id_tipo_entidade)
VALUES (59001, 50007, 102), (59002, 31902, 102) ON CONFLICT (id_relacionamento_entidade) DO NOTHING;
