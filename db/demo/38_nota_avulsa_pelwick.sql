-- Demo: stand-alone invoices of the Pelwick form and of the two plants it hands over to.
--   38101  company 1: four items, one with an observation of a lot-controlled material (the packaging
--          declaration at the foot), two titles
--   38102  company 3 (Trumel): ten goods and two services, a continued sheet, a PIS retention
--   38103  company 7 (Ombrel): five items, one with an observation, an additional observation
--   zepra-host --company 1 --key 38101 --set Setup=OK --output dump ex_impressao_nota_avulsa_pelwick
--   (38102 and 38103 the same way; each takes its company's next number)
INSERT INTO zepra_fis.empresa (codigo_empresa, razao_social, uf, sif)
VALUES (1, 'Frigorífico Harvel Ltda', 'SP', '1044'), (3, 'Wolmer Alimentos Ltda', 'SP', '3303'),
       (7, 'Frigorífico Ombrel Ltda', 'MT', '3305')
ON CONFLICT (codigo_empresa) DO NOTHING;
INSERT INTO zepra_mat.nota_saida_sequencia (codigo_empresa, sequencia_nota)
VALUES (1, 999), (3, 2499), (7, 6999)
ON CONFLICT (codigo_empresa) DO NOTHING;
INSERT INTO zepra_ven.categoria_pedido (sequencial_categoria_pedido, descricao, ativa)
VALUES (32, 'Venda avulsa', 1)
ON CONFLICT (sequencial_categoria_pedido) DO NOTHING;
INSERT INTO zepra_mat.material (codigo_material, utiliza_lote_validade)
VALUES (38101, 'S')
ON CONFLICT (codigo_material) DO NOTHING;
-- The first product keeps by lot and has an observation, the second an observation only.
UPDATE zepra_ven.produto SET observacao = 'Conservar entre 0 e 4 graus; lote e validade na etiqueta',
                             codigo_material = 38101
 WHERE codigo_produto = (SELECT min(codigo_produto) FROM zepra_ven.produto);
UPDATE zepra_ven.produto SET observacao = 'Produto com inspeção federal'
 WHERE codigo_produto = (SELECT codigo_produto FROM zepra_ven.produto ORDER BY codigo_produto OFFSET 1 LIMIT 1);

CREATE TEMPORARY TABLE demo_pelwick (k int, numero int, empresa int, itens int, servicos int, titulos int);
INSERT INTO demo_pelwick VALUES (38101, 3811, 1, 4, 0, 2), (38102, 3812, 3, 10, 2, 1), (38103, 3813, 7, 5, 0, 1);

INSERT INTO zepra_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, codigo_cliente, origem,
                                  sequencial_categoria_pedido, sequencial_transportadora, codigo_natureza_operacao,
                                  data_emissao, data_saida, frete, despesas_acessorias, tipo_frete, quantidade_volumes,
                                  especie_volumes, peso_bruto, peso_liquido, placa_veiculo, valor_ipi,
                                  observacoes_corpo, observacoes_adicionais)
SELECT k, numero, empresa, 30001, 'M', 32, 32801, 5101, timestamp '2026-03-18 00:00:00',
       timestamp '2026-03-18 00:00:00', 0, 0, 'F', itens * 8, 'CAIXAS', itens * 210.5, itens * 200.25, 'PLW3C21', 0,
       'Entrega na doca 2.', 'Mercadoria conservada entre 0 e 4 graus.'
  FROM demo_pelwick
ON CONFLICT (sequencial_nota_saida) DO NOTHING;

INSERT INTO zepra_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, codigo_produto, descricao,
                                         codigo_unidade_medida, quantidade, peso, valor_unitario, valor_total, icms,
                                         codigo_situacao_tributaria, tipo)
SELECT d.k * 100 + i, d.k, CASE WHEN i <= d.itens THEN p.codigo_produto END,
       CASE WHEN i <= d.itens THEN p.descricao ELSE 'Serviço de desossa e embalagem ' || (i - d.itens) END,
       'CX', i * 4, 180.5 + i * 10.25, 20.90 + i * 0.5, round((180.5 + i * 10.25) * (20.90 + i * 0.5), 2), 12, '000',
       CASE WHEN i <= d.itens THEN 'P' ELSE 'S' END
  FROM demo_pelwick d
  JOIN generate_series(1, 30) i ON i <= d.itens + d.servicos
  JOIN LATERAL (SELECT codigo_produto, descricao FROM zepra_ven.produto ORDER BY codigo_produto OFFSET i - 1 LIMIT 1) p
    ON TRUE
ON CONFLICT (sequencial_item_nota_servico) DO NOTHING;

UPDATE zepra_mat.nota_saida n
   SET total_produtos = i.total, valor_total = i.total
  FROM (SELECT sequencial_nota_saida, sum(valor_total) total FROM zepra_mat.item_nota_servico
         GROUP BY sequencial_nota_saida) i
 WHERE i.sequencial_nota_saida = n.sequencial_nota_saida AND n.sequencial_nota_saida IN (SELECT k FROM demo_pelwick);

INSERT INTO zepra_fis.tributacao_saida (id_tributacao_saida, sequencial_nota_saida, tipo_imposto, tipo_tributacao,
                                        codigo_natureza_operacao, base_calculo, aliquota, imposto_debitado)
VALUES (381021, 38102, 3, 1, 5101, 1000.00, 0.65, 6.50)
ON CONFLICT (id_tributacao_saida) DO NOTHING;

INSERT INTO zepra_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, codigo_empresa, codigo_cliente,
                                      data_vencimento, data_vencimento_original, valor, sequencial_especie_titulo)
SELECT 3810000 + (d.k - 38100) * 20 + p, '000000-' || p, d.empresa, 30001,
       timestamp '2026-03-18 00:00:00' + p * 30 * interval '1 day',
       timestamp '2026-03-18 00:00:00' + p * 30 * interval '1 day', round(n.valor_total / d.titulos, 2), 32001
  FROM demo_pelwick d
  JOIN zepra_mat.nota_saida n ON n.sequencial_nota_saida = d.k
  JOIN generate_series(1, 10) p ON p <= d.titulos
ON CONFLICT (sequencial_titulo_receber) DO NOTHING;
INSERT INTO zepra_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida)
SELECT sequencial_titulo_receber, 38100 + div(sequencial_titulo_receber - 3810000, 20)
  FROM zepra_fin.titulo_receber WHERE sequencial_titulo_receber > 3810000 AND sequencial_titulo_receber < 3811000
ON CONFLICT DO NOTHING;

DROP TABLE demo_pelwick;
