-- Demo: the Quintaro and Bexlon stand-alone invoices (origin 'M').
--   37101  Quintaro (company 6): twelve items over two sheets, ten lines a sheet
--   37102  Bexlon (company 6): sixteen items with IPI over two sheets, the ICMS base line
--   37103  Bexlon (company 60): the freight-service text and the order number on the stub
--   zepra-host --company 6 --key 37101 --set PrintDialog1=OK --output dump ex_impressao_nota_avulsa_quintaro
--   zepra-host --company 6 --key 37102 --set PrintDialog1=OK --output dump ex_impressao_nota_avulsa_bexlon
--   zepra-host --company 60 --key 37103 --set PrintDialog1=OK --output dump ex_impressao_nota_avulsa_bexlon
-- Bexlon always opens the preview; with controla_formulario 0 it takes the company's next number.
-- Company 60 is the cooperative that 52_propriedade_rural.sql names.
INSERT INTO zepra_mat.nota_saida_sequencia (codigo_empresa, sequencia_nota)
VALUES (60, 5999)
ON CONFLICT (codigo_empresa) DO NOTHING;
INSERT INTO zepra_ven.parametros (codigo_empresa, imprime_tipo_nota, imprime_ipi_nota, percentual_base, imprime_frete_nota)
VALUES (6, 1, 1, 0, 0), (60, 3, 0, 20, 1)
ON CONFLICT (codigo_empresa) DO UPDATE
   SET imprime_tipo_nota = COALESCE(parametros.imprime_tipo_nota, EXCLUDED.imprime_tipo_nota),
       imprime_ipi_nota = COALESCE(parametros.imprime_ipi_nota, EXCLUDED.imprime_ipi_nota);

CREATE TEMPORARY TABLE demo_quintaro_bexlon (k int, numero int, empresa int, cliente int, itens int, frete numeric);
INSERT INTO demo_quintaro_bexlon VALUES
  (37101, 3701, 6, 30001, 12, 0),
  (37102, 3702, 6, 31003, 16, 0),
  (37103, 3703, 60, 30001, 3, 850.00);

INSERT INTO zepra_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, codigo_cliente, origem,
                                  sequencial_categoria_pedido, sequencial_transportadora, codigo_natureza_operacao,
                                  data_emissao, data_saida, frete, aliquota_frete, despesas_acessorias, tipo_frete,
                                  quantidade_volumes, especie_volumes, peso_bruto, peso_liquido, placa_veiculo,
                                  valor_ipi, sequencial_pedido, observacoes_corpo, observacoes_adicionais)
SELECT k, numero, empresa, cliente, 'M', 32, 32801, 5101, timestamp '2026-03-16 00:00:00',
       timestamp '2026-03-16 07:30:00', frete, CASE WHEN frete > 0 THEN 12 END, 0,
       CASE WHEN frete > 0 THEN 'F' ELSE 'C' END, itens * 10, 'CAIXAS', itens * 310.5, itens * 300.25, 'BXL6A60', 0,
       CASE WHEN empresa = 60 THEN 600412 END,
       CASE WHEN k = 37102 THEN 'Carga paletizada, lacre 004512; conferir a temperatura na descarga.' END,
       CASE WHEN k = 37101 THEN 'Documento emitido em substituição à nota de produtor rural número 7781.' END
  FROM demo_quintaro_bexlon
ON CONFLICT (sequencial_nota_saida) DO NOTHING;

INSERT INTO zepra_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, codigo_produto, descricao,
                                         codigo_unidade_medida, quantidade, peso, valor_unitario, valor_total, icms,
                                         ipi, ipi_valor, codigo_situacao_tributaria, tipo)
SELECT d.k * 100 + i, d.k, p.codigo_produto,
       CASE WHEN i = 2 THEN 'Costela bovina em janela, peças resfriadas de 4 a 6 kg, embaladas em caixas de 20 kg'
            ELSE p.descricao END,
       'CX', i * 5, 200.5 + i * 12.25, 21.40 + i * 0.5, round((200.5 + i * 12.25) * (21.40 + i * 0.5), 2), 12,
       CASE WHEN d.k = 37102 THEN 5 END,
       CASE WHEN d.k = 37102 THEN round((200.5 + i * 12.25) * (21.40 + i * 0.5) * 0.05, 2) END, '000', 'P'
  FROM demo_quintaro_bexlon d
  JOIN generate_series(1, 20) i ON i <= d.itens
  JOIN LATERAL (SELECT codigo_produto, descricao FROM zepra_ven.produto ORDER BY codigo_produto OFFSET i - 1 LIMIT 1) p
    ON TRUE
ON CONFLICT (sequencial_item_nota_servico) DO NOTHING;

UPDATE zepra_mat.nota_saida n
   SET total_produtos = i.total, valor_total = i.total + n.frete
  FROM (SELECT sequencial_nota_saida, sum(valor_total) total FROM zepra_mat.item_nota_servico
         GROUP BY sequencial_nota_saida) i
 WHERE i.sequencial_nota_saida = n.sequencial_nota_saida
   AND n.sequencial_nota_saida IN (SELECT k FROM demo_quintaro_bexlon);

INSERT INTO zepra_fis.tributacao_saida (id_tributacao_saida, sequencial_nota_saida, tipo_imposto, tipo_tributacao,
                                        codigo_natureza_operacao, base_calculo, aliquota, imposto_debitado,
                                        observacao, contador)
SELECT 370000 + n.sequencial_nota_saida, n.sequencial_nota_saida, 1, 1, 5101, round(n.total_produtos * 0.6667, 2), 12,
       round(round(n.total_produtos * 0.6667, 2) * 0.12, 2), 'Redução de base', 1
  FROM zepra_mat.nota_saida n WHERE n.sequencial_nota_saida IN (SELECT k FROM demo_quintaro_bexlon)
ON CONFLICT (id_tributacao_saida) DO NOTHING;

INSERT INTO zepra_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, codigo_empresa, codigo_cliente,
                                      data_vencimento, data_vencimento_original, valor, sequencial_especie_titulo)
SELECT 3700000 + (d.k - 37000) * 20 + 1, '000000-1', d.empresa, d.cliente, timestamp '2026-04-15 00:00:00',
       timestamp '2026-04-15 00:00:00', n.valor_total, 32001
  FROM demo_quintaro_bexlon d JOIN zepra_mat.nota_saida n ON n.sequencial_nota_saida = d.k
ON CONFLICT (sequencial_titulo_receber) DO NOTHING;
INSERT INTO zepra_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida)
SELECT 3700000 + (k - 37000) * 20 + 1, k FROM demo_quintaro_bexlon
ON CONFLICT DO NOTHING;
