-- Demo: stand-alone invoices of the Colvane, Dresk, Heskel and Perrigan forms.
--   38001  company 1: five items (one over two lines), CIF freight, five titles (four print), body and
--          additional observations, a tax-group observation; the same key on the four forms
--   38002  company 3: the Colvane, Dresk and Heskel forms hand it to the Wolmer layout (its print dialog)
--   38003  company 1: twenty-one one-line items, over the single sheets' twenty lines: the limit's message
--   38004  company 1: fifteen items, the Perrigan form carries them over two sheets
--   38005  company 1: an invoice of origin 'P', which the Perrigan form prints and marks too
--   zepra-host --company 1 --key 38001 --set Setup=OK --output dump ex_impressao_nota_avulsa_colvane
--   (the same key on ex_ImpressaoNotaAvulsaDresk and ex_impressao_nota_avulsa_heskel)
--   zepra-host --company 3 --key 38002 --set PrintDialog1=OK --output dump ex_impressao_nota_avulsa_colvane
--   zepra-host --company 1 --key 38003 --set Setup=OK --output dump ex_ImpressaoNotaAvulsaDresk
--   zepra-host --company 1 --key 38001 --key 38004 --key 38005 --output dump ex_impressao_nota_avulsa_perrigan
INSERT INTO zepra_fis.empresa (codigo_empresa, razao_social, uf, sif)
VALUES (1, 'Frigorífico Harvel Ltda', 'SP', '1044'), (3, 'Wolmer Alimentos Ltda', 'SP', '3303')
ON CONFLICT (codigo_empresa) DO NOTHING;
INSERT INTO zepra_mat.nota_saida_sequencia (codigo_empresa, sequencia_nota)
VALUES (1, 999), (3, 2499)
ON CONFLICT (codigo_empresa) DO NOTHING;
INSERT INTO zepra_ven.categoria_pedido (sequencial_categoria_pedido, descricao, ativa)
VALUES (32, 'Venda avulsa', 1)
ON CONFLICT (sequencial_categoria_pedido) DO NOTHING;

-- The customer is the outgoing demos' 30001, the carrier the stand-alone demos' 32801.
CREATE TEMPORARY TABLE demo_colvane (k int, numero int, empresa int, itens int, titulos int, frete numeric,
                                     origem varchar);
INSERT INTO demo_colvane VALUES
  (38001, 3801, 1, 5, 5, 95.00, 'M'),
  (38002, 3802, 3, 4, 2, 0, 'M'),
  (38003, 3803, 1, 21, 1, 0, 'M'),
  (38004, 3804, 1, 15, 2, 0, 'M'),
  (38005, 3805, 1, 2, 1, 0, 'P');

INSERT INTO zepra_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, codigo_cliente, origem,
                                  sequencial_categoria_pedido, sequencial_transportadora, codigo_natureza_operacao,
                                  data_emissao, data_saida, frete, despesas_acessorias, tipo_frete, quantidade_volumes,
                                  especie_volumes, peso_bruto, peso_liquido, placa_veiculo, valor_ipi,
                                  observacoes_corpo, observacoes_adicionais)
SELECT k, numero, empresa, 30001, origem, 32, 32801, 5101, timestamp '2026-03-16 00:00:00',
       timestamp '2026-03-16 00:00:00', frete, 0, CASE WHEN frete > 0 THEN 'C' ELSE 'F' END, itens * 8, 'CAIXAS',
       itens * 210.5, itens * 200.25, 'CLV3C21', 0,
       CASE WHEN k = 38001 THEN 'Entrega na doca 1, das 6h às 9h.' END,
       CASE WHEN k = 38001 THEN 'Mercadoria conservada entre 0 e 4 graus; conferir o lacre e a temperatura na '
                                || 'descarga e devolver o canhoto assinado ao transportador.' END
  FROM demo_colvane
ON CONFLICT (sequencial_nota_saida) DO NOTHING;

-- Every product's tax situation has a tax-group observation but 38003's and 38004's ('041').
INSERT INTO zepra_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, codigo_produto, descricao,
                                         codigo_unidade_medida, quantidade, peso, valor_unitario, valor_total, icms,
                                         codigo_situacao_tributaria, tipo)
SELECT d.k * 100 + i, d.k, p.codigo_produto,
       CASE WHEN d.k = 38001 AND i = 2
            THEN 'Fraldinha bovina maturada 14 dias, peças de 1,5 kg embaladas a vácuo'
            ELSE p.descricao END,
       'CX', i * 4, 180.5 + i * 10.25, 20.90 + i * 0.5, round((180.5 + i * 10.25) * (20.90 + i * 0.5), 2), 12,
       CASE WHEN d.k IN (38003, 38004) THEN '041' ELSE '000' END, 'P'
  FROM demo_colvane d
  JOIN generate_series(1, 30) i ON i <= d.itens
  JOIN LATERAL (SELECT codigo_produto, descricao FROM zepra_ven.produto ORDER BY codigo_produto OFFSET i - 1 LIMIT 1) p
    ON TRUE
ON CONFLICT (sequencial_item_nota_servico) DO NOTHING;

UPDATE zepra_mat.nota_saida n
   SET total_produtos = i.total, valor_total = i.total + n.despesas_acessorias
  FROM (SELECT sequencial_nota_saida, sum(valor_total) total FROM zepra_mat.item_nota_servico
         GROUP BY sequencial_nota_saida) i
 WHERE i.sequencial_nota_saida = n.sequencial_nota_saida AND n.sequencial_nota_saida IN (SELECT k FROM demo_colvane);

INSERT INTO zepra_fis.tributacao_saida (id_tributacao_saida, sequencial_nota_saida, tipo_imposto, tipo_tributacao,
                                        codigo_natureza_operacao, base_calculo, aliquota, imposto_debitado,
                                        observacao, contador)
SELECT 380000 + n.sequencial_nota_saida, n.sequencial_nota_saida, 1, 1, 5101, round(n.total_produtos * 0.6667, 2), 12,
       round(round(n.total_produtos * 0.6667, 2) * 0.12, 2), 'Redução de base', 1
  FROM zepra_mat.nota_saida n WHERE n.sequencial_nota_saida IN (SELECT k FROM demo_colvane)
ON CONFLICT (id_tributacao_saida) DO NOTHING;

INSERT INTO zepra_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, codigo_empresa, codigo_cliente,
                                      data_vencimento, data_vencimento_original, valor, sequencial_especie_titulo)
SELECT 3800000 + (d.k - 38000) * 20 + p, '000000-' || p, d.empresa, 30001,
       timestamp '2026-03-16 00:00:00' + p * 30 * interval '1 day',
       timestamp '2026-03-16 00:00:00' + p * 30 * interval '1 day', round(n.valor_total / d.titulos, 2), 32001
  FROM demo_colvane d
  JOIN zepra_mat.nota_saida n ON n.sequencial_nota_saida = d.k
  JOIN generate_series(1, 10) p ON p <= d.titulos
ON CONFLICT (sequencial_titulo_receber) DO NOTHING;
INSERT INTO zepra_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida)
SELECT sequencial_titulo_receber, 38000 + div(sequencial_titulo_receber - 3800000, 20)
  FROM zepra_fin.titulo_receber WHERE sequencial_titulo_receber > 3800000 AND sequencial_titulo_receber < 3801000
ON CONFLICT DO NOTHING;

DROP TABLE demo_colvane;
