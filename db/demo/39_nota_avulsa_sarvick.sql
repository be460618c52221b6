-- Demo: a stand-alone invoice of the Sarvick goods-and-services form. The
-- Sarvick entry point prints any selected invoice, the Pelwick demo ones of
-- companies 1, 3 and 7 (38101 to 38103) too; it keeps the stored number.
--   39101  company 1: fourteen goods over two pages, three services, a special discount, three titles
--          on a payment condition, the ISS and a tax observation
--   zepra-host --company 1 --key 39101 --set PrintDialog1=OK --output dump ex_impressao_nota_avulsa_sarvick
--   (38101, 38102 and 38103 the same way)
INSERT INTO zepra_ven.condicao_pagamento (codigo_condicao_pagamento, sequencial_condicao_pagamento, descricao)
VALUES (39101, 39101, '30/60/90 DIAS')
ON CONFLICT (codigo_condicao_pagamento) DO NOTHING;

INSERT INTO zepra_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, codigo_cliente, origem,
                                  sequencial_categoria_pedido, sequencial_transportadora, codigo_natureza_operacao,
                                  data_emissao, data_saida, frete, despesas_acessorias, tipo_frete, quantidade_volumes,
                                  especie_volumes, peso_bruto, peso_liquido, placa_veiculo, valor_ipi,
                                  observacoes_corpo, observacoes_adicionais, sequencial_condicao_pagamento)
VALUES (39101, 3911, 1, 30001, 'M', 32, 32801, 5101, timestamp '2026-03-19 00:00:00', timestamp '2026-03-19 00:00:00',
        0, 0, 'F', 112, 'CAIXAS', 2947.0, 2803.5, 'SRV4D32', 0, 'Entrega na doca 3.',
        'Mercadoria conservada entre 0 e 4 graus.', 39101)
ON CONFLICT (sequencial_nota_saida) DO NOTHING;

INSERT INTO zepra_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, codigo_produto, descricao,
                                         codigo_unidade_medida, quantidade, peso, valor_unitario, valor_total, icms,
                                         codigo_situacao_tributaria, tipo)
SELECT 39101 * 100 + i, 39101, CASE WHEN i <= 14 THEN p.codigo_produto END,
       CASE WHEN i <= 14 THEN p.descricao ELSE 'Serviço de desossa, porcionamento e embalagem a vácuo ' || (i - 14) END,
       'CX', i * 4, 180.5 + i * 10.25, 20.90 + i * 0.5, round((180.5 + i * 10.25) * (20.90 + i * 0.5), 2), 12, '000',
       CASE WHEN i <= 14 THEN 'P' ELSE 'S' END
  FROM generate_series(1, 17) i
  JOIN LATERAL (SELECT codigo_produto, descricao FROM zepra_ven.produto ORDER BY codigo_produto OFFSET i - 1 LIMIT 1) p
    ON TRUE
ON CONFLICT (sequencial_item_nota_servico) DO NOTHING;

UPDATE zepra_mat.nota_saida n
   SET total_produtos = i.total, valor_total = i.total
  FROM (SELECT sequencial_nota_saida, sum(valor_total) total FROM zepra_mat.item_nota_servico
         GROUP BY sequencial_nota_saida) i
 WHERE i.sequencial_nota_saida = n.sequencial_nota_saida AND n.sequencial_nota_saida = 39101;

INSERT INTO zepra_mat.nota_saida_desconto (id_nota_saida_desconto, sequencial_nota_saida, tipo, percentual, valor)
VALUES (39101, 39101, 'ES', 2, 150.00)
ON CONFLICT (id_nota_saida_desconto) DO NOTHING;

INSERT INTO zepra_fis.tributacao_saida (id_tributacao_saida, sequencial_nota_saida, tipo_imposto, tipo_tributacao,
                                        codigo_natureza_operacao, base_calculo, aliquota, imposto_debitado)
VALUES (391011, 39101, 11, 1, 5101, 3000.00, 5, 150.00)
ON CONFLICT (id_tributacao_saida) DO NOTHING;
INSERT INTO zepra_mat.observacao_imposto (id_observacao_imposto, sequencial_natureza_operacao, codigo_tipo_imposto,
                                          observacao)
VALUES (39101, 5101, 11, 'ISS retido conforme a lei complementar municipal 116/2003.')
ON CONFLICT (id_observacao_imposto) DO NOTHING;

INSERT INTO zepra_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, codigo_empresa, codigo_cliente,
                                      data_vencimento, data_vencimento_original, valor, sequencial_especie_titulo)
SELECT 3910100 + p, '000000-' || p, 1, 30001, timestamp '2026-03-19 00:00:00' + p * 30 * interval '1 day',
       timestamp '2026-03-19 00:00:00' + p * 30 * interval '1 day', round(n.valor_total / 3, 2), 32001
  FROM zepra_mat.nota_saida n
  JOIN generate_series(1, 3) p ON TRUE
 WHERE n.sequencial_nota_saida = 39101
ON CONFLICT (sequencial_titulo_receber) DO NOTHING;
INSERT INTO zepra_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida)
SELECT sequencial_titulo_receber, 39101
  FROM zepra_fin.titulo_receber WHERE sequencial_titulo_receber BETWEEN 3910101 AND 3910103
ON CONFLICT DO NOTHING;
