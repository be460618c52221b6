-- Demo: customer returns of demo outgoing invoices (db/demo/30_nota_saida.sql).
--   60001  three products of invoice 30001: one sheet
--   60002  the eighteen products of invoice 30002: two sheets with the carry-forward texts
--   60005  company 6's invoice 30005, which the Harvel layout hands to the Sorbel layout
--   zepra-host --key 60001 --key 60002 --set PrintDialog1=OK --output dump ex_impressao_nota_devolucao_harvel
--   zepra-host --key 60005 --set PrintDialog1=OK --output dump ex_impressao_nota_devolucao_harvel
--   zepra-host --key 60002 --set PrintDialog1=OK --output dump ex_impressao_nota_devolucao_tamberly
--   zepra-host --key 60001 --set PrintDialog1=OK --output dump ex_impressao_nota_devolucao_quintaro
--   zepra-host --key 60001 --key 60002 --set PrintDialog1=OK --set Setup=OK --output dump ex_impressao_nota_devolucao_viranda
--   zepra-host --key 60002 --set Setup=OK --output dump ex_impressao_nota_devolucao_orlanth  (into the preview)
-- The Dunmere family's (the set-up dialog answered with --set Setup=OK):
--   60101  company 4's invoice 31004: four products, a promotional discount, two lines of remarks
--   60102  company 5's invoice 31005: three products
--   60103  company 7's invoice 31006: thirty products over two sheets of the branch forms
--   60104  company 2's invoice 31001: fifteen products and 250 characters of remarks
--   zepra-host --key 60104 --set Setup=OK --output dump ex_impressao_nota_devolucao_dunmere
--   zepra-host --key 60101 --key 60104 --set Setup=OK --output dump ex_impressao_nota_devolucao_dunmere
--   zepra-host --key 60102 --set Setup=OK --output dump ex_impressao_nota_devolucao_dunmere_continuo
--   zepra-host --key 60104 --set Setup=OK --output dump ex_impressao_nota_devolucao_dunmere_fardel
--   zepra-host --key 60104 --set Setup=OK --output dump ex_impressao_nota_devolucao_dunmere_kelrbin
--   zepra-host --key 60101 --set Setup=OK --output dump ex_ImpressaoNotaDevolucaoLostara  (60104 is over its 13 lines)
--   zepra-host --key 60104 --set Setup=OK --output dump ex_impressao_nota_devolucao_colvane
--   zepra-host --key 60104 --set Setup=OK --output dump ex_ImpressaoNotaDevolucaoDresk
--   zepra-host --key 60103 --set Setup=OK --output dump ex_impressao_nota_devolucao_dunmere_tessaly
--   zepra-host --key 60103 --set Setup=OK --output dump ex_impressao_nota_devolucao_dunmere_vornhem
INSERT INTO zepra_mat.natureza_operacao (codigo_natureza_operacao, nome)
VALUES (1201, 'DEVOLUÇÃO DE VENDA DE PRODUÇÃO DO ESTABELECIMENTO')
ON CONFLICT (codigo_natureza_operacao) DO NOTHING;

-- The carrier as the entry invoices refer to it, and the ICMS rate of the products' rule.
UPDATE zepra_ven.transportadora SET sequencial_transportadora = 30801, placa_veiculo = 'FRI2G26'
 WHERE id_entidade = 30801 AND sequencial_transportadora IS NULL;
UPDATE zepra_ven.item_grupo_icms SET aliquota = 12 WHERE id_item_grupo_icms = 30001 AND aliquota IS NULL;
UPDATE zepra_mat.nota_saida SET sequencial_categoria_pedido = 30
 WHERE sequencial_nota_saida IN (30001, 30002, 30005) AND sequencial_categoria_pedido IS NULL;

INSERT INTO zepra_mat.nota_saida_desconto (id_nota_saida_desconto, sequencial_nota_saida, tipo, percentual, valor)
VALUES (60001, 30001, 'PR', 2, 14.20)
ON CONFLICT (id_nota_saida_desconto) DO NOTHING;

-- (return, outgoing invoice, products, entry number, company)
CREATE TEMPORARY TABLE demo_devolucao (k int, nota int, itens int, numero int, empresa int);
INSERT INTO demo_devolucao VALUES (60001, 30001, 3, 7001, 1), (60002, 30002, 18, 7002, 1), (60005, 30005, 2, 7005, 6);

INSERT INTO zepra_mat.nota_entrada (sequencial_nota_entrada, nota_entrada, codigo_empresa, codigo_cliente, especie,
                                    serie, data_entrada, data_emissao, frete, despesas_acessorias, descontos,
                                    especie_volumes, tipo_frete, peso_bruto, peso_liquido, sequencial_transportadora,
                                    codigo_natureza_operacao)
SELECT k + 1000, numero, empresa, 30001, 'NF', '6', timestamp '2026-03-16 00:00:00', timestamp '2026-03-16 00:00:00',
       0, 0, 0, 'CAIXAS', 'C', itens * 14.2, itens * 13.1, 30801, 1201
  FROM demo_devolucao
ON CONFLICT (sequencial_nota_entrada) DO NOTHING;

INSERT INTO zepra_ven.devolucao_cliente (id_devolucao_cliente, sequencial_nota_entrada, observacao)
SELECT k, k + 1000, CASE WHEN k = 60002 THEN 'Devolução por temperatura acima do contratado na descarga.' END
  FROM demo_devolucao
ON CONFLICT (id_devolucao_cliente) DO NOTHING;
INSERT INTO zepra_ven.devolucao_cliente_nota (id_devolucao_cliente_nota, id_devolucao_cliente, sequencial_nota_saida)
SELECT k, k, nota FROM demo_devolucao
ON CONFLICT (id_devolucao_cliente_nota) DO NOTHING;
INSERT INTO zepra_ven.devolucao_cliente_item (id_devolucao_cliente_item, id_devolucao_cliente_nota, sequencial_produto,
                                              quantidade, peso, valor_unitario)
SELECT d.k * 100 + n, d.k, 30100 + n, n, n * 12.5 + 0.3, 28 + n * 0.75
  FROM demo_devolucao d, generate_series(1, 20) n
 WHERE n <= d.itens
ON CONFLICT (id_devolucao_cliente_item) DO NOTHING;

UPDATE zepra_mat.nota_entrada e
   SET total_produtos = t.total, valor_total = t.total
  FROM (SELECT c.sequencial_nota_entrada, sum(round(i.quantidade * i.valor_unitario, 2)) total
          FROM zepra_ven.devolucao_cliente c
          JOIN zepra_ven.devolucao_cliente_nota n ON n.id_devolucao_cliente = c.id_devolucao_cliente
          JOIN zepra_ven.devolucao_cliente_item i ON i.id_devolucao_cliente_nota = n.id_devolucao_cliente_nota
         GROUP BY c.sequencial_nota_entrada) t
 WHERE t.sequencial_nota_entrada = e.sequencial_nota_entrada
   AND e.sequencial_nota_entrada BETWEEN 61001 AND 61005;

-- The Dunmere family's returns (return, outgoing invoice, products, entry number, company, remarks).
INSERT INTO zepra_mat.nota_saida_desconto (id_nota_saida_desconto, sequencial_nota_saida, tipo, percentual, valor)
VALUES (60101, 31004, 'PR', 2.5, 41.30)
ON CONFLICT (id_nota_saida_desconto) DO NOTHING;

CREATE TEMPORARY TABLE demo_devolucao_dunmere (k int, nota int, itens int, numero int, empresa int, obs varchar);
INSERT INTO demo_devolucao_dunmere VALUES
  (60101, 31004, 4, 3101, 4, 'Devolução conferida na doca 2.' || chr(13) || chr(10) || 'Caixas avariadas no transporte.'),
  (60102, 31005, 3, 4102, 5, NULL),
  (60103, 31006, 30, 5103, 7, 'Carga recusada integralmente pelo importador.'),
  (60104, 31001, 15, 2104, 2, rpad('Temperatura de recebimento acima do contratado; devolução parcial aceita pelo '
                                   || 'comercial conforme ocorrência registrada na portaria', 250, '.'));

INSERT INTO zepra_mat.nota_entrada (sequencial_nota_entrada, nota_entrada, codigo_empresa, codigo_cliente, especie,
                                    serie, data_entrada, data_emissao, frete, despesas_acessorias, descontos,
                                    especie_volumes, tipo_frete, peso_bruto, peso_liquido, sequencial_transportadora,
                                    codigo_natureza_operacao, observacoes, base_icms_substituicao,
                                    valor_icms_substituicao)
SELECT k + 1000, numero, empresa, 30001, 'NF', '1', timestamp '2026-03-18 00:00:00', timestamp '2026-03-18 00:00:00',
       0, 0, 0, 'CAIXAS', 'C', itens * 14.2, itens * 13.1, 30801, 1201, obs, 0, 0
  FROM demo_devolucao_dunmere
ON CONFLICT (sequencial_nota_entrada) DO NOTHING;
INSERT INTO zepra_ven.devolucao_cliente (id_devolucao_cliente, sequencial_nota_entrada)
SELECT k, k + 1000 FROM demo_devolucao_dunmere
ON CONFLICT (id_devolucao_cliente) DO NOTHING;
INSERT INTO zepra_ven.devolucao_cliente_nota (id_devolucao_cliente_nota, id_devolucao_cliente, sequencial_nota_saida)
SELECT k, k, nota FROM demo_devolucao_dunmere
ON CONFLICT (id_devolucao_cliente_nota) DO NOTHING;
INSERT INTO zepra_ven.devolucao_cliente_item (id_devolucao_cliente_item, id_devolucao_cliente_nota, sequencial_produto,
                                              quantidade, peso, valor_unitario)
SELECT d.k * 100 + n, d.k, 30100 + (n - 1) % 20 + 1, n, n * 12.5 + 0.3, 28 + n * 0.75
  FROM demo_devolucao_dunmere d, generate_series(1, 40) n
 WHERE n <= d.itens
ON CONFLICT (id_devolucao_cliente_item) DO NOTHING;

UPDATE zepra_mat.nota_entrada e
   SET total_produtos = t.total, valor_total = t.total
  FROM (SELECT c.sequencial_nota_entrada, sum(round(i.quantidade * i.valor_unitario, 2)) total
          FROM zepra_ven.devolucao_cliente c
          JOIN zepra_ven.devolucao_cliente_nota n ON n.id_devolucao_cliente = c.id_devolucao_cliente
          JOIN zepra_ven.devolucao_cliente_item i ON i.id_devolucao_cliente_nota = n.id_devolucao_cliente_nota
         WHERE c.id_devolucao_cliente BETWEEN 60101 AND 60104
         GROUP BY c.sequencial_nota_entrada) t
 WHERE t.sequencial_nota_entrada = e.sequencial_nota_entrada;

-- The ICMS entries of 60001's entry invoice, which the single-sheet forms list.
--   zepra-host --key 60001 --key 60002 --set PrintDialog1=OK --output dump ex_impressao_nota_devolucao_kestrune
--   zepra-host --key 60001 --set PrintDialog1=OK --output dump ex_impressao_nota_devolucao_bexlon  (into the preview)
INSERT INTO zepra_mat.tributacao_entrada (id_tributacao_entrada, sequencial_nota_entrada, codigo_tipo_imposto,
                                          codigo_tipo_tributacao, codigo_natureza_operacao, base_calculo, aliquota,
                                          imposto_creditado, observacoes)
VALUES (60001, 61001, 1, 3, 1201, 710.00, 12, 85.20, 'Devolução de mercadoria')
ON CONFLICT (id_tributacao_entrada) DO NOTHING;
-- The Fennick forms number each new return from the company's counter, with no dialog:
--   zepra-host --key 60001 --key 60002 --output dump ex_impressao_nota_devolucao_fennick
--   zepra-host --key 60001 --output dump ex_ImpressaoNotaDevolucaoFennickNovo
-- The Perrigane form prints the entry invoice's own number and marks the return printed:
--   zepra-host --key 60001 --key 60002 --output dump ex_impressao_nota_devolucao_perrigane

-- The Pelwick form's return of Pelwick's outgoing invoice 36002 (db/demo/36_nota_saida_perrigan.sql), on its
-- rural property: three products of one material (the first its base product), the first two back in lots.
--   60201  zepra-host --key 60201 --set Setup=OK --output dump ex_impressao_nota_devolucao_pelwick
INSERT INTO zepra_mat.material (codigo_material, nome, codigo_unidade_medida) VALUES (36700, 'Carne bovina', 'CX')
ON CONFLICT (codigo_material) DO NOTHING;
UPDATE zepra_ven.produto SET codigo_material = 36700, quantidade_caixa = CASE WHEN sequencial_produto = 30101 THEN 1 ELSE 10 END
 WHERE sequencial_produto BETWEEN 30101 AND 30103 AND codigo_material IS NULL;
INSERT INTO zepra_mat.nota_entrada (sequencial_nota_entrada, nota_entrada, codigo_empresa, codigo_cliente, especie,
                                    serie, data_entrada, data_emissao, frete, despesas_acessorias, descontos,
                                    especie_volumes, tipo_frete, peso_bruto, peso_liquido, sequencial_transportadora,
                                    codigo_natureza_operacao)
VALUES (61201, 7201, 1, 30001, 'NF', '1', timestamp '2026-03-20 00:00:00', timestamp '2026-03-20 00:00:00', 0, 0, 0,
        'CAIXAS', 'C', 42.6, 39.3, 30801, 1201)
ON CONFLICT (sequencial_nota_entrada) DO NOTHING;
INSERT INTO zepra_ven.devolucao_cliente (id_devolucao_cliente, sequencial_nota_entrada, observacao)
VALUES (60201, 61201, 'Devolução de três caixas avariadas na descarga da fazenda.')
ON CONFLICT (id_devolucao_cliente) DO NOTHING;
INSERT INTO zepra_ven.devolucao_cliente_nota (id_devolucao_cliente_nota, id_devolucao_cliente, sequencial_nota_saida)
VALUES (60201, 60201, 36002)
ON CONFLICT (id_devolucao_cliente_nota) DO NOTHING;
INSERT INTO zepra_ven.devolucao_cliente_item (id_devolucao_cliente_item, id_devolucao_cliente_nota, sequencial_produto,
                                              quantidade, peso, valor_unitario)
SELECT 60201 * 100 + n, 60201, 30100 + n, n, n * 12.5 + 0.3, 28 + n * 0.75 FROM generate_series(1, 3) n
ON CONFLICT (id_devolucao_cliente_item) DO NOTHING;
INSERT INTO zepra_ven.conta_corrente_produto (sequencial_conta_corrente) VALUES (602011), (602012), (602013)
ON CONFLICT (sequencial_conta_corrente) DO NOTHING;
INSERT INTO zepra_ven.devolucao_cliente_item_lote (id_devolucao_cliente_item_lote, id_devolucao_cliente_item,
                                                   numero_lote, quantidade, sequencial_conta_corrente)
VALUES (602011, 6020101, 'L2603-A1', 1, 602011), (602012, 6020102, 'L2603-B4', 1, 602012),
       (602013, 6020102, 'L2603-B5', 1, 602013)
ON CONFLICT (id_devolucao_cliente_item_lote) DO NOTHING;
UPDATE zepra_mat.nota_entrada e
   SET total_produtos = t.total, valor_total = t.total
  FROM (SELECT sum(round(quantidade * valor_unitario, 2)) total FROM zepra_ven.devolucao_cliente_item
         WHERE id_devolucao_cliente_nota = 60201) t
 WHERE e.sequencial_nota_entrada = 61201;
