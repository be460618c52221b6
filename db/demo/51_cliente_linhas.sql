-- Demo: product lines, order categories and label layouts, and customer
-- 50005's preferences among them.
INSERT INTO zepra_ven.linha (codigo_linha, sequencial_linha, sigla, descricao)
VALUES (51001, 51001, 'MIU', 'MIÚDOS'), (51002, 51002, 'EMB', 'EMBUTIDOS') ON CONFLICT DO NOTHING;
INSERT INTO zepra_ven.linha_cliente (id_linha_cliente, sequencial_linha, codigo_cliente, limite_data_producao)
VALUES (51001, 51001, 50005, 10) ON CONFLICT (id_linha_cliente) DO NOTHING;
INSERT INTO zepra_ven.restricao_sif_cliente (id_restricao_sif_cliente, codigo_cliente, codigo_sif, id_linha_cliente)
VALUES (51001, 50005, 1234, 51001), (51002, 50005, 4507, 51001) ON CONFLICT (id_restricao_sif_cliente) DO NOTHING;
INSERT INTO zepra_ven.categoria_pedido (sequencial_categoria_pedido, descricao, ativa)
VALUES (51001, 'VENDA ATACADO', 1), (51002, 'BONIFICAÇÃO', 1), (51003, 'VENDA ANTIGA', 0)
ON CONFLICT (sequencial_categoria_pedido) DO NOTHING;
INSERT INTO zepra_ven.categoria_pedido_cliente (id_categoria_pedido_cliente, codigo_cliente,
       sequencial_categoria_pedido, "DEFAULT")
VALUES (51001, 50005, 51001, 1), (51002, 50005, 51002, 0) ON CONFLICT (id_categoria_pedido_cliente) DO NOTHING;
INSERT INTO zepra_ven.layout_exp (id_layout_exp, descricao, ativo, destino)
VALUES (51001, 'ETIQUETA CAIXA 10X15', 1, 'ET'), (51002, 'ETIQUETA PALETE', 1, 'ET'),
       (51003, 'ETIQUETA ANTIGA', 0, 'ET')
ON CONFLICT (id_layout_exp) DO NOTHING;
INSERT INTO zepra_fin.cliente_etiqueta (id_cliente_etiqueta, codigo_cliente, id_layout_exp)
VALUES (51001, 50005, 51001) ON CONFLICT (id_cliente_etiqueta) DO NOTHING;
