-- Demo: outgoing invoices of company 1 for the Harvel and Quintaro layouts
-- and one of company 6, which the Harvel layout hands to the Sorbel layout.
--   30001  one sheet: products, a discount, the load's seal, a body note
--   30002  eighteen products: two sheets with the carry-forward texts
--   30003  a foreign customer: contract, order note, exchange quotation
--   30004  a domestic customer whose products the fiscal price table prices higher
--   30005  company 6 (Sorbel), two titles due on different days
--   33001  Alvorin, Kestrune and Galdrin, company 1: nine products, a body text over four lines, the order's collection
--          kind of type CO with two titles (Kestrune's due dates)
--   33002  Alvorin and Kestrune, company 2: twelve products (Pimaro's producer lines)
--   33011  the Tornabys service invoice (origin 'M'): three services, the ISS line, its electronic invoice
--   zepra-host --key 30001 --key 30002 --output dump ex_impressao_nota_saida_harvel
--   zepra-host --key 33001 --key 33002 --set PrintDialog1=OK --output dump ex_impressao_nota_saida_alvorin
--   zepra-host --key 33001 --set Setup=OK --output dump ex_impressao_nota_saida_kestrune
--   zepra-host --key 33001 --key 33002 --set PrintDialog1=OK --output dump ex_impressao_nota_saida_galdrin
--   zepra-host --key 33011 --set Setup=OK --output dump ex_impressao_nota_saida_avulsa_servico_Tornabys
INSERT INTO zepra.config_zepra (calculo_faturamento, tabela_pauta)
SELECT 'METODO_A', 930 WHERE NOT EXISTS (SELECT 1 FROM zepra.config_zepra);
UPDATE zepra.config_zepra SET tabela_pauta = 930;

INSERT INTO zepra_fis.empresa (codigo_empresa, razao_social, uf)
VALUES (1, 'Frigorífico Ação Ltda', 'SP'), (6, 'Sorbel Alimentos S.A.', 'SP')
ON CONFLICT (codigo_empresa) DO UPDATE SET uf = EXCLUDED.uf;

INSERT INTO zepra_ven.parametros (codigo_empresa, serie, imprime_frete_nota, utiliza_selo_fiscal, percentual_base,
                                  observacao_local_entrega)
VALUES (1, '1', 0, 1, 0, 'Recebimento de segunda a sexta, das 7h às 16h.'), (6, '2', 1, 0, 0, NULL)
ON CONFLICT (codigo_empresa) DO UPDATE
   SET serie = EXCLUDED.serie, imprime_frete_nota = EXCLUDED.imprime_frete_nota,
       utiliza_selo_fiscal = EXCLUDED.utiliza_selo_fiscal, percentual_base = EXCLUDED.percentual_base,
       observacao_local_entrega = EXCLUDED.observacao_local_entrega;

INSERT INTO zepra_ven.tipo_faturamento (id_tipo_faturamento, descricao, porta_impressora)
VALUES (3, 'Venda', '/dev/usb/lp0'), (4, 'Nota de serviço', '/dev/usb/lp0'), (5, 'Nota avulsa', '/dev/usb/lp0')
ON CONFLICT (id_tipo_faturamento) DO NOTHING;

INSERT INTO zepra_mat.estado (uf, descricao, regiao)
VALUES ('SP', 'São Paulo', 1), ('MG', 'Minas Gerais', 1), ('EX', 'Exterior', 9)
ON CONFLICT (uf) DO NOTHING;

INSERT INTO zepra_fis.natureza_operacao (codigo_natureza_operacao, descricao)
VALUES (5101, 'VENDA DE PRODUÇÃO DO ESTABELECIMENTO'),
       (7101, 'VENDA DE PRODUÇÃO DO ESTABELECIMENTO PARA O EXTERIOR')
ON CONFLICT (codigo_natureza_operacao) DO NOTHING;

INSERT INTO zepra_ven.categoria_pedido (sequencial_categoria_pedido, descricao, ativa, serie, especie, valida_suframa)
VALUES (30, 'Venda de produção', 1, '1', 'NF', 0)
ON CONFLICT (sequencial_categoria_pedido) DO NOTHING;

INSERT INTO zepra_fis.classificacao_fiscal (id_classificacao_fiscal, codigo_classificacao, codigo_ncm)
SELECT 30000 + n, lpad(n::text, 2, '0'), '0201' || lpad((n * 1000)::text, 4, '0')
  FROM generate_series(1, 6) n
ON CONFLICT (id_classificacao_fiscal) DO NOTHING;

INSERT INTO zepra_ven.produto (codigo_produto, sequencial_produto, descricao, descricao_faturamento,
                               descricao_exportacao, tipo_frete, codigo_unidade_medida, unidade_peso,
                               id_classificacao_fiscal, codigo_grupo_icms, peso_embalagem)
SELECT 30100 + n, 30100 + n, 'Corte ' || n,
       CASE n WHEN 1 THEN 'PICANHA BOVINA RESFRIADA A VÁCUO'
              WHEN 2 THEN 'CONTRAFILÉ MATURADO EM PEÇA'
              WHEN 3 THEN 'ACÉM EM CUBOS CONGELADO'
              WHEN 4 THEN 'CORAÇÃO BOVINO CONGELADO'
              ELSE 'CORTE BOVINO ' || lpad(n::text, 2, '0') || ' - RESFRIADO' END,
       'FROZEN BEEF CUT ' || lpad(n::text, 2, '0'), 'C', 'CX', 'KG', 30000 + (n - 1) % 6 + 1, 30, 0.5
  FROM generate_series(1, 20) n
ON CONFLICT (codigo_produto) DO NOTHING;

INSERT INTO zepra_ven.item_grupo_icms (id_item_grupo_icms, codigo_grupo_icms, sequencial_categoria_pedido, regiao,
                                       observacao, regime_ricms_decreto_49113, percentual_reducao, aliquota_icms)
VALUES (30001, 30, 30, 1, 'Base de cálculo do ICMS reduzida conforme artigo 39 do Anexo II do RICMS/SP.', 0, 33.33, 12)
ON CONFLICT (id_item_grupo_icms) DO NOTHING;

-- The fiscal price table prices the first two products above their sale.
INSERT INTO zepra_ven.item_tabela_preco (sequencial_tabela_preco, sequencial_produto, preco)
VALUES (930, 30101, 45.00), (930, 30102, 52.00)
ON CONFLICT (sequencial_tabela_preco, sequencial_produto) DO NOTHING;

-- The customers and the carrier as the entity registry keeps them.
INSERT INTO zepra_ven.entidade (id_entidade, codigo_entidade, nome, fantasia, tipo_entidade, cpf_cnpj, rg_inscricao,
                                endereco, numero, bairro, cidade, cep, uf, fone, aprovacao, data_cadastro, usuario,
                                id_pais, ativa)
VALUES (30001, 30001, 'CASA DE CARNES SÃO JORGE LTDA', 'CASA DE CARNES SÃO JORGE', 'J', '23.456.789/0001-95',
        '244.555.668.770', 'RUA TIRADENTES', '880', 'VILA NOVA', 'CAMPINAS', '13010-100', 'SP', '(19) 3232-4455',
        'S', '2025-06-02', 'zepra', 1, 1),
       (30002, 30002, 'HONG KONG FINE FOODS LTD.', 'HK FINE FOODS', 'E', '30002', 'ISENTO', '18 HARBOUR ROAD',
        'UNIT 5', 'WAN CHAI', 'HONG KONG', '00000-000', 'EX', '+852 2555 0199', 'S', '2025-06-02', 'zepra', 3, 1),
       (30801, 30801, 'TRANSPORTADORA SERRA AZUL LTDA', 'SERRA AZUL', 'J', '44.555.666/0001-81', '407.123.459.788',
        'RODOVIA DOS BANDEIRANTES KM 92', 'S/N', 'DISTRITO INDUSTRIAL', 'JUNDIAÍ', '13212-240', 'SP',
        '(11) 4582-3300', 'S', '2025-06-02', 'zepra', 1, 1)
ON CONFLICT (id_entidade) DO NOTHING;
INSERT INTO zepra_ven.relacionamento_entidade (id_relacionamento_entidade, id_entidade, id_tipo_entidade)
VALUES (30001, 30001, 101), (30002, 30002, 101), (30801, 30801, 104)
ON CONFLICT (id_relacionamento_entidade) DO NOTHING;
INSERT INTO zepra_fin.cliente (id_entidade, codigo_cliente, razao_social, tipo_pessoa, cgc, inscricao_estadual,
                               endereco, numero, bairro, cidade, codigo_cidade, cep, uf, fone)
VALUES (30001, 30001, 'CASA DE CARNES SÃO JORGE LTDA', 'J', '23456789000195', '244.555.668.770', 'Rua Tiradentes',
        '880', 'Vila Nova', 'Campinas', 3509502, '13010-100', 'SP', '(19) 3232-4455'),
       (30002, 30002, 'HONG KONG FINE FOODS LTD.', 'E', NULL, NULL, '18 Harbour Road', 'Unit 5', 'Wan Chai',
        'Hong Kong', NULL, NULL, 'EX', '+852 2555 0199')
ON CONFLICT (id_entidade) DO NOTHING;
INSERT INTO zepra_ven.transportadora (id_entidade, razao_social, endereco, numero, cidade, uf, cgc, inscricao_estadual)
VALUES (30801, 'TRANSPORTADORA SERRA AZUL LTDA', 'Rodovia dos Bandeirantes km 92', 's/n', 'Jundiaí', 'SP',
        '44555666000181', '407.123.459.788')
ON CONFLICT (id_entidade) DO NOTHING;
INSERT INTO zepra_ven.romaneio (sequencial_romaneio, placa_veiculo, numero_lacre)
VALUES (30301, 'FRI2G26', '88120')
ON CONFLICT (sequencial_romaneio) DO NOTHING;
INSERT INTO zepra_ven.preco_frete (id_preco_frete, codigo_empresa, codigo_cidade, tipo_frete, valor_frete, aliquota_icms)
VALUES (30001, 1, 3509502, 1, 420.00, 12)
ON CONFLICT (id_preco_frete) DO NOTHING;
INSERT INTO zepra_fin.indice (codigo_indice, descricao) VALUES (30, 'DÓLAR') ON CONFLICT (codigo_indice) DO NOTHING;
INSERT INTO zepra_ven.ordem_venda (id_ordem_venda, codigo_moeda) VALUES (30071, 30) ON CONFLICT (id_ordem_venda) DO NOTHING;
INSERT INTO zepra_ven.invoice (id_invoice, id_ordem_venda) VALUES (30061, 30071) ON CONFLICT (id_invoice) DO NOTHING;
INSERT INTO zepra_ven.container (id_container, id_invoice, valor_taxa_cambio)
VALUES (30051, 30061, 5.0875) ON CONFLICT (id_container) DO NOTHING;

-- (key, number, company, customer, products, operation)
CREATE TEMPORARY TABLE demo_nota (k int, numero int, empresa int, cliente int, itens int, natureza int);
INSERT INTO demo_nota VALUES
  (30001, 3001, 1, 30001, 4, 5101),
  (30002, 3002, 1, 30001, 18, 5101),
  (30003, 3003, 1, 30002, 3, 7101),
  (30004, 3004, 1, 30001, 2, 5101),
  (30005, 3005, 6, 30001, 3, 5101),
  (33001, 1, 1, 30001, 9, 5101),
  (33002, 2, 2, 30001, 12, 5101);

INSERT INTO zepra_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente,
                              sequencial_categoria_pedido, sequencial_romaneio, numero_contrato,
                              observacao_corpo_nota, observacao_nota)
SELECT k + 1000, 77000 + k - 30000, empresa, cliente, 30, 30301,
       CASE WHEN cliente = 30002 THEN 'HK-2026/007' END,
       CASE WHEN k = 30001 THEN 'Mercadoria conferida na expedição; temperatura de carregamento -20 °C.' END,
       CASE WHEN k = 30003 THEN 'Shipment by reefer container from the port of Santos; documents sent by courier '
                                || 'to the importer; payment against documents.' END
  FROM demo_nota
ON CONFLICT (sequencial_pedido) DO NOTHING;

INSERT INTO zepra_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, codigo_cliente, sequencial_pedido,
                                  sequencial_romaneio, id_transportadora, especie, origem, codigo_natureza_operacao,
                                  data_emissao, data_saida, selo_fiscal, frete, despesas_acessorias, tipo_frete,
                                  quantidade_volumes, especie_volumes, marca, peso_bruto, peso_liquido, observacoes,
                                  observacao_corpo)
SELECT k, numero, empresa, cliente, k + 1000, 30301, 30801, 'NF', 'P', natureza, timestamp '2026-03-09 00:00:00',
       timestamp '2026-03-09 00:00:00', 'SF-300' || (k - 30000), 0, 0, 'C', itens * 3, 'CAIXAS', 'AÇÃO',
       itens * 32.4, itens * 30.6,
       CASE WHEN k = 30001 THEN 'Produto de origem animal inspecionado pelo S.I.F.' END,
       CASE WHEN k = 30001 THEN 'Manter refrigerado de 0 a 4 °C.' END
  FROM demo_nota
ON CONFLICT (sequencial_nota_saida) DO NOTHING;

INSERT INTO zepra_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto, quantidade,
                                          peso_liquido, valor_unitario, percentual_desconto, codigo_situacao_tributaria,
                                          aliquota_icms, aliquota_ipi, valor_ipi)
SELECT d.k * 100 + n, d.k, 30100 + n, n * 3, n * 12.5 + 0.3, 28 + n * 0.75, 0, '020', 12, 0, 0
  FROM demo_nota d, generate_series(1, 20) n
 WHERE n <= d.itens
ON CONFLICT (id_item_saida_produto) DO NOTHING;

UPDATE zepra_mat.nota_saida n
   SET total_produtos = i.total, valor_total = i.total + n.frete + n.despesas_acessorias
  FROM (SELECT sequencial_nota_saida, sum(round(peso_liquido * valor_unitario, 2)) total
          FROM zepra_ven.item_saida_produto GROUP BY sequencial_nota_saida) i
 WHERE i.sequencial_nota_saida = n.sequencial_nota_saida
   AND n.sequencial_nota_saida IN (SELECT k FROM demo_nota);

INSERT INTO zepra_ven.desconto_nota_saida (id_desconto_nota_saida, sequencial_nota_saida, tipo_desconto, percentual, valor)
VALUES (30001, 30001, 'CO', 3, 38.90)
ON CONFLICT (id_desconto_nota_saida) DO NOTHING;

INSERT INTO zepra_fis.tributacao_saida (id_tributacao_saida, sequencial_nota_saida, tipo_imposto, tipo_tributacao,
                                        codigo_natureza_operacao, base_calculo, aliquota, imposto_debitado, observacao,
                                        contador)
SELECT n.sequencial_nota_saida, n.sequencial_nota_saida, 1, 1, n.codigo_natureza_operacao,
       round(n.total_produtos * 0.6667, 2), 12, round(round(n.total_produtos * 0.6667, 2) * 0.12, 2),
       'Base reduzida', 1
  FROM zepra_mat.nota_saida n
 WHERE n.sequencial_nota_saida IN (SELECT k FROM demo_nota)
ON CONFLICT (id_tributacao_saida) DO NOTHING;

INSERT INTO zepra_ven.container_produto (id_container_produto, id_container, sequencial_pedido)
VALUES (30001, 30051, 31003) ON CONFLICT (id_container_produto) DO NOTHING;

INSERT INTO zepra_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, codigo_empresa, sequencial_pedido,
                                      codigo_cliente, data_vencimento, data_vencimento_original, valor)
VALUES (30001, '003005-1', 6, 31005, 30001, timestamp '2026-04-08 00:00:00', timestamp '2026-04-08 00:00:00', 300),
       (30002, '003005-2', 6, 31005, 30001, timestamp '2026-05-08 00:00:00', timestamp '2026-05-08 00:00:00', 300)
ON CONFLICT (sequencial_titulo_receber) DO NOTHING;
INSERT INTO zepra_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida)
VALUES (30001, 30005), (30002, 30005)
ON CONFLICT (sequencial_titulo_receber, sequencial_nota_saida) DO NOTHING;

-- Alvorin and Kestrune read the items' weight from their batches, and
-- Kestrune prints 33001's due dates: its order's collection kind is of type CO.
INSERT INTO zepra_ven.item_saida_produto_lote (id_item_saida_produto_lote, id_item_saida_produto, peso)
SELECT id_item_saida_produto, id_item_saida_produto, peso_liquido
  FROM zepra_ven.item_saida_produto WHERE sequencial_nota_saida IN (33001, 33002)
ON CONFLICT (id_item_saida_produto_lote) DO NOTHING;
INSERT INTO zepra_fin.especie_cobranca (codigo_especie_cobranca, descricao, id_especie_cobranca, tipo)
VALUES ('CT', 'Carteira', 33001, 'CO')
ON CONFLICT (codigo_especie_cobranca) DO NOTHING;
UPDATE zepra_ven.pedido SET id_especie_cobranca = 33001 WHERE sequencial_pedido = 34001;
UPDATE zepra_mat.nota_saida
   SET observacoes = 'Pedido conferido na expedição.', data_saida = timestamp '2026-03-10 00:00:00',
       observacao_corpo = 'Mercadoria inspecionada pelo S.I.F., transportada em veículo refrigerado entre 0 e 4 '
                          || 'graus; "não fracionar nem revender" conforme o contrato de fornecimento 2026/'
                          || sequencial_nota_saida || '.'
 WHERE sequencial_nota_saida IN (33001, 33002);
INSERT INTO zepra_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, codigo_empresa, sequencial_pedido,
                                      codigo_cliente, data_vencimento, data_vencimento_original, valor,
                                      titulo_adiantamento)
VALUES (33001, '000001-1', 1, 34001, 30001, timestamp '2026-04-08 00:00:00', timestamp '2026-04-08 00:00:00', 1500, 0),
       (33002, '000001-2', 1, 34001, 30001, timestamp '2026-05-08 00:00:00', timestamp '2026-05-08 00:00:00', 1500, 0)
ON CONFLICT (sequencial_titulo_receber) DO NOTHING;
INSERT INTO zepra_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida)
VALUES (33001, 33001), (33002, 33001)
ON CONFLICT (sequencial_titulo_receber, sequencial_nota_saida) DO NOTHING;

-- The service invoice and its electronic invoice.
INSERT INTO zepra_fis.natureza_operacao (codigo_natureza_operacao, descricao)
VALUES (5933, 'PRESTAÇÃO DE SERVIÇO')
ON CONFLICT (codigo_natureza_operacao) DO NOTHING;
INSERT INTO zepra_nfe.nota_fiscal (id_nota_fiscal, situacao) VALUES (33011, 'P')
ON CONFLICT (id_nota_fiscal) DO NOTHING;
INSERT INTO zepra_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, codigo_cliente, origem,
                                  codigo_natureza_operacao, data_emissao, data_saida, id_nota_fiscal,
                                  observacoes_corpo, total_produtos, valor_total)
VALUES (33011, 3311, 1, 30001, 'M', 5933, timestamp '2026-03-09 00:00:00', timestamp '2026-03-09 00:00:00', 33011,
        'Serviços de abate e desossa prestados conforme o contrato 12/2026.', 2430.00, 2430.00)
ON CONFLICT (sequencial_nota_saida) DO NOTHING;
INSERT INTO zepra_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, codigo_produto, descricao,
                                         codigo_unidade_medida, quantidade, peso, valor_unitario, valor_total)
VALUES (3301101, 33011, 901, 'Serviço de abate bovino por cabeça', 'UN', 20, NULL, 90.00, 1800.00),
       (3301102, 33011, 902, 'Desossa e embalagem a vácuo de cortes nobres, com etiquetagem por lote e '
                             || 'rastreabilidade individual de cada peça até o cliente final', 'KG', 0, 500, 1.00, 500.00),
       (3301103, 33011, 903, 'Armazenagem frigorificada', 'UN', 0, NULL, 130.00, 130.00)
ON CONFLICT (sequencial_item_nota_servico) DO NOTHING;
INSERT INTO zepra_fis.tributacao_saida (id_tributacao_saida, sequencial_nota_saida, tipo_imposto, tipo_tributacao,
                                        codigo_natureza_operacao, base_calculo, aliquota, imposto_debitado, observacao,
                                        contador)
VALUES (33011, 33011, 11, 1, 5933, 2430.00, 5, 121.50, 'ISS', 1)
ON CONFLICT (id_tributacao_saida) DO NOTHING;
