-- Demo: the price tables and their kinds, the lists of the customer's sales
-- preferences, and customer 50005's price tables. Customer type 2
-- (SUPERMERCADO) uses the standard table 10.
INSERT INTO zepra_ven.tipo_tabela (id_tipo_tabela, descricao, necessita_aprovacao, necessita_permissao,
       id_tipo_alcada, permitir_alterar_preco, tabela_custo, tabela_venda, campanha_venda)
VALUES (51001, 'VENDA', 0, 0, NULL, 1, 0, 1, 0), (51002, 'CUSTO', 0, 0, NULL, 0, 1, 0, 0),
       (51003, 'PROMOÇÃO', 1, 0, NULL, 1, 0, 1, 1)
ON CONFLICT (id_tipo_tabela) DO NOTHING;
INSERT INTO zepra_ven.tabela_preco (sequencial_tabela_preco, numero_tabela, codigo_empresa, descricao, cancelado)
VALUES (51001, 20, 1, 'TABELA ATACADO', 0), (51002, 30, 1, 'TABELA ANTIGA', 1),
       (51003, 40, 2, 'TABELA FILIAL', 0)
ON CONFLICT (sequencial_tabela_preco) DO NOTHING;
UPDATE zepra_fin.tipo_cliente SET sequencial_tabela_preco = 50001
 WHERE sequencial_tipo_cliente = 50002 AND sequencial_tabela_preco IS NULL;
INSERT INTO zepra_fin.cliente_tabela_preco (id_cliente_tabela_preco, codigo_cliente, sequencial_tabela_preco, padrao)
VALUES (51001, 50005, 50001, 1), (51002, 50005, 51001, 0)
ON CONFLICT (id_cliente_tabela_preco) DO NOTHING;
INSERT INTO zepra_ven.arquivo_faturamento (id_arquivo_faturamento, descricao)
VALUES (51001, 'EXPORTAÇÃO PADRÃO EDI') ON CONFLICT (id_arquivo_faturamento) DO NOTHING;
INSERT INTO zepra_ven.layout_exp (id_layout_exp, descricao, ativo)
VALUES (51004, 'ETIQUETA CAIXA PADRÃO', 1), (51005, 'ETIQUETA ANTIGA', 0)
ON CONFLICT (id_layout_exp) DO NOTHING;
INSERT INTO zepra_ven.layout_arquivo_exp_rec (id_layout_arquivo_exp_rec, descricao, expedicao, ativo)
VALUES (51001, 'EXPEDIÇÃO POR E-MAIL', 1, 1) ON CONFLICT (id_layout_arquivo_exp_rec) DO NOTHING;
