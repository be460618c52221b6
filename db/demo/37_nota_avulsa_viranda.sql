-- Demo: stand-alone invoices (origin 'M') of company 1 for the Viranda and
-- Orlanth forms, on the products, customer and carrier of the stand-alone
-- demo. The job opens in the preview; the set-up dialog's choice decides:
-- only invoices sent to the printer are recorded ('I', titles renumbered).
--   37001  twelve goods and six services, one with income tax withheld, a reduced base at 7,5% and its ICMS note: three pages
--   37002  a sale to a public body: the ICMS it keeps back and the additional observation
--   zepra-host --company 1 --key 37001 --key 37002 --set Setup=OK --output dump ex_impressao_nota_avulsa_viranda
--   zepra-host --company 1 --key 37001 --set PrintDialog1=OK --set Setup=OK --output dump ex_impressao_nota_avulsa_orlanth
INSERT INTO zepra_fis.situacao_tributaria (codigo_situacao_tributaria, descricao)
VALUES ('000', 'Tributada integralmente'), ('020', 'Com redução de base de cálculo'), ('040', 'Isenta')
ON CONFLICT (codigo_situacao_tributaria) DO NOTHING;
INSERT INTO zepra_ven.categoria_pedido (sequencial_categoria_pedido, descricao, ativa, venda_orgao_publico)
VALUES (37, 'Venda avulsa a órgão público', 1, 1)
ON CONFLICT (sequencial_categoria_pedido) DO NOTHING;
-- The stand-alone demo's tax-group notes with their base reduction.
UPDATE zepra_ven.item_grupo_icms SET percentual_reducao = 33.33
 WHERE id_item_grupo_icms > 32000 AND id_item_grupo_icms < 33000 AND percentual_reducao IS NULL;

-- (key, number, category, goods, services)
CREATE TEMPORARY TABLE demo_viranda_avulsa (k int, numero int, categoria int, bens int, servicos int);
INSERT INTO demo_viranda_avulsa VALUES (37001, 3701, 32, 12, 6), (37002, 3702, 37, 3, 0);

INSERT INTO zepra_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, codigo_cliente, origem,
                                  sequencial_categoria_pedido, sequencial_transportadora, codigo_natureza_operacao,
                                  data_emissao, data_saida, frete, despesas_acessorias, tipo_frete, quantidade_volumes,
                                  especie_volumes, marca, peso_bruto, peso_liquido, placa_veiculo, valor_ipi,
                                  observacoes_corpo, observacoes_adicionais)
SELECT k, numero, 1, 30001, 'M', categoria, 32801, 5101, timestamp '2026-03-12 00:00:00',
       timestamp '2026-03-12 00:00:00', 0, 0, 'F', bens * 8, 'CAIXAS', 'VIRANDA', bens * 280.5, bens * 270.25,
       'VRD3A71', 0, 'Entrega na doca 3, das 6h às 10h; conferir o lacre na descarga.',
       'Mercadoria destinada a órgão público; ICMS dispensado conforme o artigo 55 do RICMS/SP, '
       || 'valor deduzido do preço.'
  FROM demo_viranda_avulsa
ON CONFLICT (sequencial_nota_saida) DO NOTHING;

INSERT INTO zepra_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, codigo_produto, descricao,
                                         codigo_unidade_medida, quantidade, peso, valor_unitario, valor_total, icms,
                                         codigo_situacao_tributaria, codigo_natureza_operacao, reducao_base_icms, iss,
                                         tipo)
SELECT d.k * 100 + i, d.k, CASE WHEN i <= d.bens THEN p.codigo_produto END,
       CASE WHEN i > d.bens THEN 'Serviço de desossa e embalagem a vácuo, lote ' || i
            WHEN i = 2 THEN 'Picanha bovina maturada, peças de 1,2 kg embaladas a vácuo, conservar entre 0 e 4 graus'
            ELSE p.descricao END,
       CASE WHEN i > d.bens THEN 'UN' ELSE 'CX' END, i * 4, 180.5 + i * 10.25, 22.10 + i * 0.45,
       round((180.5 + i * 10.25) * (22.10 + i * 0.45), 2), CASE WHEN i > d.bens THEN 0 ELSE 12 END, '000', 5101,
       CASE WHEN i <= d.bens THEN 33.33 ELSE 0 END, CASE WHEN i > d.bens THEN 5 END,
       CASE WHEN i > d.bens THEN 'S' ELSE 'P' END
  FROM demo_viranda_avulsa d
  JOIN generate_series(1, 20) i ON i <= d.bens + d.servicos
  -- Products of an ICMS group, so that the group's reduced base and note apply.
  JOIN LATERAL (SELECT codigo_produto, descricao FROM zepra_ven.produto WHERE sequencial_grupo_icms IS NOT NULL
                 ORDER BY codigo_produto OFFSET i - 1 LIMIT 1) p
    ON TRUE
ON CONFLICT (sequencial_item_nota_servico) DO NOTHING;
UPDATE zepra_mat.item_nota_servico SET irrf = 1.5 WHERE sequencial_item_nota_servico = 3700115;

UPDATE zepra_mat.nota_saida n
   SET total_produtos = i.total, valor_total = i.total + n.despesas_acessorias
  FROM (SELECT sequencial_nota_saida, sum(valor_total) total FROM zepra_mat.item_nota_servico
         GROUP BY sequencial_nota_saida) i
 WHERE i.sequencial_nota_saida = n.sequencial_nota_saida
   AND n.sequencial_nota_saida IN (SELECT k FROM demo_viranda_avulsa);

INSERT INTO zepra_fis.tributacao_saida (id_tributacao_saida, sequencial_nota_saida, tipo_imposto, tipo_tributacao,
                                        codigo_natureza_operacao, base_calculo, aliquota, imposto_debitado,
                                        observacao, contador)
SELECT 370000 + n.sequencial_nota_saida, n.sequencial_nota_saida, 1, 1, 5101, round(n.total_produtos * 0.6667, 2), 7.5,
       round(round(n.total_produtos * 0.6667, 2) * 0.075, 2), 'Redução de base', 1
  FROM zepra_mat.nota_saida n WHERE n.sequencial_nota_saida IN (SELECT k FROM demo_viranda_avulsa)
ON CONFLICT (id_tributacao_saida) DO NOTHING;
INSERT INTO zepra_fis.tributacao_saida (id_tributacao_saida, sequencial_nota_saida, tipo_imposto, tipo_tributacao,
                                        codigo_natureza_operacao, base_calculo, aliquota, imposto_debitado,
                                        observacao, contador)
VALUES (371001, 37001, 11, 1, 5933, 1200.00, 5, 60.00, 'ISS', 1)
ON CONFLICT (id_tributacao_saida) DO NOTHING;

INSERT INTO zepra_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, codigo_empresa, codigo_cliente,
                                      data_vencimento, data_vencimento_original, valor, sequencial_especie_titulo)
SELECT 3700000 + (d.k - 37000) * 20 + p, '000000-' || p, 1, 30001,
       timestamp '2026-03-12 00:00:00' + p * 30 * interval '1 day',
       timestamp '2026-03-12 00:00:00' + p * 30 * interval '1 day', round(n.valor_total / 4, 2), 32001
  FROM demo_viranda_avulsa d
  JOIN zepra_mat.nota_saida n ON n.sequencial_nota_saida = d.k
  JOIN generate_series(1, 4) p ON TRUE
ON CONFLICT (sequencial_titulo_receber) DO NOTHING;
INSERT INTO zepra_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida)
SELECT sequencial_titulo_receber, 37000 + div(sequencial_titulo_receber - 3700000, 20)
  FROM zepra_fin.titulo_receber WHERE sequencial_titulo_receber > 3700000 AND sequencial_titulo_receber < 3701000
ON CONFLICT DO NOTHING;

DROP TABLE demo_viranda_avulsa;
