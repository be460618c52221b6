-- Demo: outgoing invoices of company 1 for the Viranda layout, on the
-- products, customer and carrier of the Harvel demo.
--   35001  fourteen products on a shipment with a seal, three titles: two sheets
--   35002  a sale to a public body on the same shipment, a later loading order
--   zepra-host --key 35001 --key 35002 --set Setup=OK --output dump ex_impressao_nota_saida_viranda
--   (or ex_impressao_nota_saida_orlanth)
INSERT INTO zepra_ven.categoria_pedido (sequencial_categoria_pedido, descricao, ativa, serie, especie, valida_suframa,
                                        venda_orgao_publico)
VALUES (35, 'Venda a órgão público', 1, '1', 'NF', 0, 1)
ON CONFLICT (sequencial_categoria_pedido) DO NOTHING;
INSERT INTO zepra_ven.item_grupo_icms (id_item_grupo_icms, codigo_grupo_icms, sequencial_categoria_pedido, regiao,
                                       observacao, percentual_reducao, aliquota)
VALUES (35001, 30, 35, 1, 'ICMS dispensado nas vendas a órgãos públicos, conforme artigo 55 do RICMS/SP.', 33.33, 12)
ON CONFLICT (id_item_grupo_icms) DO NOTHING;
UPDATE zepra_ven.transportadora SET tipo_pessoa = 'J' WHERE id_entidade = 30801 AND tipo_pessoa IS NULL;
INSERT INTO zepra_ven.romaneio (sequencial_romaneio, placa_veiculo, numero_lacre)
VALUES (35301, 'VIR3A55', '35120')
ON CONFLICT (sequencial_romaneio) DO NOTHING;

-- (key, number, products, category, loading order)
CREATE TEMPORARY TABLE demo_viranda (k int, numero int, itens int, categoria int, ordem int);
INSERT INTO demo_viranda VALUES (35001, 3501, 14, 30, 1), (35002, 3502, 3, 35, 2);

INSERT INTO zepra_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente,
                              sequencial_categoria_pedido, sequencial_romaneio, ordem_carregamento)
SELECT k + 100000, 79000 + k - 35000, 1, 30001, categoria, 35301, ordem
  FROM demo_viranda
ON CONFLICT (sequencial_pedido) DO NOTHING;

INSERT INTO zepra_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, codigo_cliente, sequencial_pedido,
                                  sequencial_romaneio, id_transportadora, especie, origem, codigo_natureza_operacao,
                                  data_emissao, data_saida, selo_fiscal, frete, despesas_acessorias, tipo_frete,
                                  quantidade_volumes, especie_volumes, marca, peso_bruto, peso_liquido)
SELECT k, numero, 1, 30001, k + 100000, 35301, 30801, 'NF', 'P', 5101, timestamp '2026-03-09 00:00:00',
       timestamp '2026-03-09 00:00:00', 'SF-350' || (k - 35000), 0, 0, 'C', itens * 3, 'CAIXAS', 'VIRANDA',
       itens * 32.4, itens * 30.6
  FROM demo_viranda
ON CONFLICT (sequencial_nota_saida) DO NOTHING;

INSERT INTO zepra_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto, quantidade,
                                          peso_liquido, valor_unitario, percentual_desconto, codigo_situacao_tributaria,
                                          aliquota_icms, aliquota_ipi, valor_ipi, base_calculo)
SELECT d.k * 100 + n, d.k, 30100 + n, n * 3, n * 12.5 + 0.3, 28 + n * 0.75, 0, '020', 12, 0, 0,
       round((n * 12.5 + 0.3) * (28 + n * 0.75), 2)
  FROM demo_viranda d, generate_series(1, 20) n
 WHERE n <= d.itens
ON CONFLICT (id_item_saida_produto) DO NOTHING;

UPDATE zepra_mat.nota_saida n
   SET total_produtos = i.total, valor_total = i.total
  FROM (SELECT sequencial_nota_saida, sum(round(peso_liquido * valor_unitario, 2)) total
          FROM zepra_ven.item_saida_produto GROUP BY sequencial_nota_saida) i
 WHERE i.sequencial_nota_saida = n.sequencial_nota_saida
   AND n.sequencial_nota_saida BETWEEN 35001 AND 35002;

INSERT INTO zepra_fis.tributacao_saida (id_tributacao_saida, sequencial_nota_saida, tipo_imposto, tipo_tributacao,
                                        codigo_natureza_operacao, base_calculo, aliquota, imposto_debitado, observacao,
                                        contador)
SELECT n.sequencial_nota_saida, n.sequencial_nota_saida, 1, 1, n.codigo_natureza_operacao,
       round(n.total_produtos * 0.6667, 2), 12, round(round(n.total_produtos * 0.6667, 2) * 0.12, 2),
       'Base reduzida', 1
  FROM zepra_mat.nota_saida n
 WHERE n.sequencial_nota_saida BETWEEN 35001 AND 35002
ON CONFLICT (id_tributacao_saida) DO NOTHING;

INSERT INTO zepra_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, codigo_empresa, sequencial_pedido,
                                      codigo_cliente, data_vencimento, data_vencimento_original, valor)
SELECT 35000 + n, '3501-' || n, 1, 135001, 30001, timestamp '2026-03-09 00:00:00' + n * interval '28 days',
       timestamp '2026-03-09 00:00:00' + n * interval '28 days', 2500
  FROM generate_series(1, 3) n
ON CONFLICT (sequencial_titulo_receber) DO NOTHING;
