-- Demo: outgoing invoices of company 1 for the Perrigan and Pelwick layouts,
-- on the products, customer and carrier of the Harvel demo; both read their
-- keys from the host's selection list (--key).
--   36001  Perrigan: nineteen products and the tax-group observation, three titles: two sheets
--   36002  Pelwick: five products (one with a long note) on a rural property, three titles in REAL
--   zepra-host --key 36001 --set Setup=OK --output dump ex_impressao_nota_saida_perrigan
--   zepra-host --key 36002 --set Setup=OK --output dump ex_impressao_nota_saida_pelwick
--     (numbered from company 1's counter when printed)
UPDATE zepra_ven.transportadora SET sequencial_transportadora = 30801
 WHERE id_entidade = 30801 AND sequencial_transportadora IS NULL;
INSERT INTO zepra_ven.romaneio (sequencial_romaneio, placa_veiculo, numero_lacre, nome_motorista)
VALUES (36301, 'PRG3D60', null, 'Valdir Estradeiro')
ON CONFLICT (sequencial_romaneio) DO NOTHING;
INSERT INTO zepra_ven.linha (codigo_linha, descricao) VALUES (36, 'Bovinos')
ON CONFLICT (codigo_linha) DO NOTHING;
UPDATE zepra_ven.produto SET codigo_linha = 36 WHERE sequencial_produto BETWEEN 30101 AND 30120 AND codigo_linha IS NULL;
INSERT INTO zepra_fin.indice (codigo_indice, descricao) VALUES (36, 'REAL')
ON CONFLICT (codigo_indice) DO NOTHING;
INSERT INTO zepra_agr.propriedade_rural (id_propriedade_rural, nome, endereco, cidade, uf, cep, fone, inscricao_estadual)
VALUES (36002, 'Fazenda Santa Rita', 'Estrada Municipal km 8', 'Morvelandina', 'MT', '78000-200', '(65) 3300-2000',
        '13.444.555-1')
ON CONFLICT (id_propriedade_rural) DO NOTHING;

-- (key, products, carrier, property)
CREATE TEMPORARY TABLE demo_perrigan (k int, itens int, transportadora int, propriedade int);
INSERT INTO demo_perrigan VALUES (36001, 19, 30801, null), (36002, 5, 30801, 36002);

INSERT INTO zepra_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente,
                              sequencial_categoria_pedido, sequencial_romaneio, sequencial_transportadora,
                              observacao_nota, pedido_cliente)
SELECT k + 100000, 79000 + k - 35000, 1, 30001, 30, 36301, transportadora, 'Entregar pela manhã.', 'PC-' || k
  FROM demo_perrigan
ON CONFLICT (sequencial_pedido) DO NOTHING;

INSERT INTO zepra_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, codigo_cliente, sequencial_pedido,
                                  sequencial_romaneio, sequencial_transportadora, especie, origem,
                                  codigo_natureza_operacao, data_emissao, data_saida, frete, despesas_acessorias,
                                  tipo_frete, quantidade_volumes, especie_volumes, marca, peso_bruto, peso_liquido,
                                  id_propriedade_rural)
SELECT k, CASE WHEN k = 36001 THEN 3601 END, 1, 30001, k + 100000, 36301, transportadora, 'NF', 'P', 5101,
       timestamp '2026-03-09 00:00:00', timestamp '2026-03-09 00:00:00', 0, 0, 'C', itens * 3, 'CAIXAS', 'DEMO',
       itens * 32.4, itens * 30.6, propriedade
  FROM demo_perrigan
ON CONFLICT (sequencial_nota_saida) DO NOTHING;
INSERT INTO zepra_ven.item_romaneio (id_item_romaneio, sequencial_romaneio, sequencial_pedido, sequencial_nota_saida,
                                     tipo_item)
SELECT k, 36301, k + 100000, k, 'GE' FROM demo_perrigan
ON CONFLICT (id_item_romaneio) DO NOTHING;

INSERT INTO zepra_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto, quantidade,
                                          peso_liquido, valor_unitario, percentual_desconto, codigo_situacao_tributaria,
                                          aliquota_icms, aliquota_ipi, valor_ipi, observacao)
SELECT d.k * 100 + n, d.k, 30100 + n, n * 3, n * 12.5 + 0.3, 28 + n * 0.75, 0, '020', 12, 0, 0,
       CASE WHEN d.k = 36002 AND n = 2 THEN
                 'Manter refrigerado entre 0 e 4 graus; consumir em até 30 dias após a data de abate indicada.'
       END
  FROM demo_perrigan d, generate_series(1, 20) n
 WHERE n <= d.itens
ON CONFLICT (id_item_saida_produto) DO NOTHING;

UPDATE zepra_mat.nota_saida n
   SET total_produtos = i.total, valor_total = i.total
  FROM (SELECT sequencial_nota_saida, sum(round(quantidade * valor_unitario, 2)) total
          FROM zepra_ven.item_saida_produto GROUP BY sequencial_nota_saida) i
 WHERE i.sequencial_nota_saida = n.sequencial_nota_saida
   AND n.sequencial_nota_saida BETWEEN 36001 AND 36002;

INSERT INTO zepra_fis.tributacao_saida (id_tributacao_saida, sequencial_nota_saida, tipo_imposto, tipo_tributacao,
                                        codigo_natureza_operacao, base_calculo, aliquota, imposto_debitado, observacao,
                                        contador)
SELECT n.sequencial_nota_saida, n.sequencial_nota_saida, 1, 1, n.codigo_natureza_operacao,
       round(n.total_produtos * 0.6667, 2), 12, round(round(n.total_produtos * 0.6667, 2) * 0.12, 2),
       'Base reduzida', 1
  FROM zepra_mat.nota_saida n
 WHERE n.sequencial_nota_saida BETWEEN 36001 AND 36002
ON CONFLICT (id_tributacao_saida) DO NOTHING;

-- Perrigan's titles carry its number; Pelwick's take theirs when it is numbered.
INSERT INTO zepra_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, codigo_empresa, sequencial_pedido,
                                      codigo_cliente, data_vencimento, data_vencimento_original, valor, codigo_indice,
                                      titulo_adiantamento)
SELECT d.k * 10 + n, CASE WHEN d.k = 36001 THEN '3601-' ELSE '0-' END || n, 1, d.k + 100000, 30001,
       timestamp '2026-03-09 00:00:00' + n * interval '28 days', timestamp '2026-03-09 00:00:00' + n * interval '28 days',
       1500, 36, 0
  FROM demo_perrigan d, generate_series(1, 3) n
ON CONFLICT (sequencial_titulo_receber) DO NOTHING;
INSERT INTO zepra_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida, sequencial_pedido)
SELECT d.k * 10 + n, d.k, d.k + 100000 FROM demo_perrigan d, generate_series(1, 3) n
 WHERE NOT EXISTS (SELECT 1 FROM zepra_fin.relacionamento_titulo_receber r
                    WHERE r.sequencial_titulo_receber = d.k * 10 + n);

-- Pelwick's order item with its two stock lots.
INSERT INTO zepra_ven.item_pedido (id_item_pedido, sequencial_pedido) VALUES (36002, 136002)
ON CONFLICT (id_item_pedido) DO NOTHING;
INSERT INTO zepra_ven.conta_corrente_produto (sequencial_conta_corrente) VALUES (360021), (360022)
ON CONFLICT (sequencial_conta_corrente) DO NOTHING;
INSERT INTO zepra_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, sequencial_conta_corrente)
VALUES (360021, 36002, 360021), (360022, 36002, 360022)
ON CONFLICT (id_item_pedido_lote) DO NOTHING;
