-- Demo: the commercial classification a customer can be given (sizes,
-- floor areas, staff bands, levels, kinds of service with the combinations
-- they admit, audiences and channels), the default channel of the demo
-- customer types and a channel of its own for supermarkets served by
-- telesales; and customer 50005 classified.
INSERT INTO zepra_fin.cliente_tamanho (id_cliente_tamanho, descricao)
VALUES (51001, 'PEQUENO'), (51002, 'MÉDIO'), (51003, 'GRANDE')
ON CONFLICT (id_cliente_tamanho) DO NOTHING;
INSERT INTO zepra_fin.cliente_metragem (id_cliente_metragem, descricao)
VALUES (51001, 'ATÉ 100 M²'), (51002, 'DE 101 A 500 M²'), (51003, 'ACIMA DE 500 M²')
ON CONFLICT (id_cliente_metragem) DO NOTHING;
INSERT INTO zepra_fin.cliente_funcionarios (id_cliente_funcionarios, descricao)
VALUES (51001, 'ATÉ 5'), (51002, 'DE 6 A 20'), (51003, 'ACIMA DE 20')
ON CONFLICT (id_cliente_funcionarios) DO NOTHING;
INSERT INTO zepra_fin.cliente_niveis (id_cliente_niveis, descricao)
VALUES (51001, 'BRONZE'), (51002, 'PRATA'), (51003, 'OURO')
ON CONFLICT (id_cliente_niveis) DO NOTHING;
INSERT INTO zepra_ven.tipo_atendimento (id_tipo_atendimento, descricao)
VALUES (51001, 'VENDEDOR EXTERNO'), (51002, 'TELEVENDAS')
ON CONFLICT (id_tipo_atendimento) DO NOTHING;
INSERT INTO zepra_ven.tipo_atendimento_item (id_tipo_atendimento_item, id_tipo_atendimento, bandejado,
       id_cliente_metragem, id_cliente_funcionarios, id_cliente_niveis)
VALUES (51001, 51001, 0, 51001, 51001, NULL), (51002, 51001, 1, 51002, 51002, 51002),
       (51003, 51002, 2, 51003, 51003, 51003)
ON CONFLICT (id_tipo_atendimento_item) DO NOTHING;
INSERT INTO zepra_ven.publico_vendas (id_publico_vendas, descricao)
VALUES (51001, 'VAREJO'), (51002, 'FOOD SERVICE')
ON CONFLICT (id_publico_vendas) DO NOTHING;
INSERT INTO zepra_ven.canal_vendas (id_canal_vendas, descricao)
VALUES (51001, 'TRADICIONAL'), (51002, 'AUTOSSERVIÇO'), (51003, 'TELEVENDAS')
ON CONFLICT (id_canal_vendas) DO NOTHING;
UPDATE zepra_fin.tipo_cliente SET id_canal_vendas = 51001 WHERE sequencial_tipo_cliente IN (50001, 50003)
   AND id_canal_vendas IS NULL;
UPDATE zepra_fin.tipo_cliente SET id_canal_vendas = 51002, detalhes = 'LOJAS COM AUTOSSERVIÇO'
 WHERE sequencial_tipo_cliente = 50002 AND id_canal_vendas IS NULL;
INSERT INTO zepra_fin.tipo_cliente_canal (id_tipo_cliente_canal, sequencial_tipo_cliente, id_tipo_atendimento,
       id_canal_vendas)
VALUES (51001, 50002, 51002, 51003) ON CONFLICT (id_tipo_cliente_canal) DO NOTHING;
UPDATE zepra_fin.cliente
   SET sequencial_tipo_cliente = coalesce(sequencial_tipo_cliente, 50001), id_cliente_tamanho = 51002, id_tipo_atendimento = 51001,
       id_cliente_metragem = 51001, id_cliente_funcionarios = 51001, bandejado = 0, id_publico_vendas = 51001,
       id_canal_vendas = 51001
 WHERE id_entidade = 50005 AND id_tipo_atendimento IS NULL;
