-- Demo: outgoing invoices of the Dunmere plants, numbered from each
-- company's counter when printed (the counters stand at 1999, 2999, ...).
--   31001  Dunmere (company 2): a company customer, freight, two titles, the load's driver
--   31002  Dunmere (company 2): a natural person
--   31003  Dunmere continuous form (company 2): 32 item rows over two pages
--   31004  Fardel (company 4), with its second copy of the items
--   31005  Kelbrin (company 5), a natural person
--   31006  Tessaly (company 7), a customer abroad
--   31007  Vornhem (company 9), whose producer line names Omberly
--   31008  Lostara (company 2): eight products, freight, three titles in one row
--   31009  Fennick (company 8): a natural person delivered to her rural property, two titles
--   31010  Tamberly (company 10): twenty products over two sheets, the running total carried
--   31011  Colvane (company 2): six products, two titles, the ICMS summary and fiscal price list
--   31012  Dresk (company 2): four products, three titles
--   31013  Heskel (company 2): five products, the load's driver and his tax number
--   31014  Bexlon (company 2): ten products and a 5 % promotional discount
--   zepra-host --key 31001 --key 31002 --set Setup=OK --output dump ex_impressao_nota_saida_dunmere
--   zepra-host --key 31003 --set Setup=OK --output dump ex_impressao_nota_saida_dunmere_continuo
--   zepra-host --key 31008 --set Setup=OK --output dump ex_ImpressaoNotaSaidaLostara
--   zepra-host --key 31009 --output dump ex_ImpressaoNotaSaidaFennickNovo
--   zepra-host --key 31009 --output dump ex_impressao_nota_saida_fennick
--   zepra-host --key 31010 --set PrintDialog1=OK --output dump ex_impressao_nota_saida_tamberly
--   zepra-host --key 31011 --set Setup=OK --output dump ex_impressao_nota_saida_colvane
--   zepra-host --key 31012 --set Setup=OK --output dump ex_ImpressaoNotaSaidaDresk
--   zepra-host --key 31013 --set Setup=OK --output dump ex_impressao_nota_saida_heskel
--   zepra-host --key 31014 --set PrintDialog1=OK --output dump ex_impressao_nota_saida_bexlon
-- The Dunmere entry point hands company 4 and 5 invoices to Fardel and Kelbrin:
--   zepra-host --key 31004 --set Setup=OK --output dump ex_impressao_nota_saida_dunmere
INSERT INTO zepra_fis.empresa (codigo_empresa, razao_social, uf, sif)
VALUES (2, 'Frigorífico Dunmere Krastel S.A.', 'SP', '2231'), (4, 'Dunmere Fardel Alimentos Ltda', 'SP', '1187'),
       (5, 'Dunmere Kelbrin Frigorífico Ltda', 'SP', '0912'), (7, 'Dunmere Tessaly Indústria de Carnes', 'SP', '3377'),
       (8, 'Frigorífico Fennick do Brasil Ltda', 'SP', '1550'), (9, 'Entreposto Omberly', 'SP', '3305'),
       (10, 'Tamberly Carnes e Derivados S.A.', 'SP', '2710')
ON CONFLICT (codigo_empresa) DO NOTHING;

INSERT INTO zepra_mat.nota_saida_sequencia (codigo_empresa, sequencia_nota)
VALUES (2, 1999), (4, 2999), (5, 3999), (7, 4999), (8, 6999), (9, 5999)
ON CONFLICT (codigo_empresa) DO NOTHING;

INSERT INTO zepra_ven.entidade (id_entidade, codigo_entidade, nome, tipo_entidade, cpf_cnpj, rg_inscricao, numero_rg,
                                endereco, numero, bairro, cidade, cep, uf, fone, aprovacao, data_cadastro, usuario,
                                id_pais, ativa, data_nascimento)
VALUES (31003, 31003, 'MARIA APARECIDA DE SOUZA', 'F', '987.654.321-00', 'ISENTO', '23.456.789-0', 'RUA SÃO BENTO',
        '455', 'CENTRO', 'PIRACICABA', '13400-010', 'SP', '(19) 3422-7788', 'S', '2025-06-02', 'zepra', 1, 1,
        '1968-09-21')
ON CONFLICT (id_entidade) DO NOTHING;
INSERT INTO zepra_ven.relacionamento_entidade (id_relacionamento_entidade, id_entidade, id_tipo_entidade)
VALUES (31003, 31003, 101)
ON CONFLICT (id_relacionamento_entidade) DO NOTHING;
INSERT INTO zepra_fin.cliente (id_entidade, codigo_cliente, razao_social, tipo_pessoa, cgc, inscricao_estadual,
                               endereco, numero, bairro, cidade, codigo_cidade, cep, uf, fone)
VALUES (31003, 31003, 'MARIA APARECIDA DE SOUZA', 'F', '98765432100', 'ISENTO', 'Rua São Bento', '455', 'Centro',
        'Piracicaba', 3538709, '13400-010', 'SP', '(19) 3422-7788')
ON CONFLICT (id_entidade) DO NOTHING;

INSERT INTO zepra_rh.funcionario (codigo_funcionario, nome)
SELECT 31901, 'Sebastião Ribeiro da Costa'
 WHERE NOT EXISTS (SELECT 1 FROM zepra_rh.funcionario WHERE codigo_funcionario = 31901);
-- The driver's entity, whose tax number the Heskel form prints.
INSERT INTO zepra_ven.entidade (id_entidade, codigo_entidade, nome, tipo_entidade, cpf_cnpj, ativa, endereco, numero,
                                bairro, cidade, cep, uf, id_pais, rg_inscricao, numero_rg)
VALUES (31902, 31902, 'SEBASTIAO RIBEIRO DA COSTA', 'F', '31290145865', 1, 'RUA BERNARDINO DE CAMPOS', '80',
        'CENTRO', 'SÃO JOSÉ DO RIO PRETO', '15015-000', 'SP', 1, 'ISENTO', '23.456.789-0')
ON CONFLICT (id_entidade) DO NOTHING;
UPDATE zepra_rh.funcionario SET id_entidade = 31902 WHERE codigo_funcionario = 31901 AND id_entidade IS NULL;
INSERT INTO zepra_ven.romaneio (sequencial_romaneio, placa_veiculo, numero_lacre, codigo_motorista)
VALUES (31301, 'DNM3R31', '77410', 31901)
ON CONFLICT (sequencial_romaneio) DO NOTHING;

-- (key, company, customer, item rows, titles, freight)
CREATE TEMPORARY TABLE demo_dunmere (k int, empresa int, cliente int, itens int, titulos int, frete numeric);
INSERT INTO demo_dunmere VALUES
  (31001, 2, 30001, 5, 2, 250.00),
  (31002, 2, 31003, 3, 1, 0),
  (31003, 2, 30001, 32, 3, 180.00),
  (31004, 4, 30001, 4, 3, 0),
  (31005, 5, 31003, 3, 2, 0),
  (31006, 7, 30002, 3, 0, 0),
  (31007, 9, 30001, 6, 1, 95.00),
  (31008, 2, 30001, 8, 3, 120.00),
  (31009, 8, 31003, 6, 2, 0),
  (31010, 10, 30001, 20, 1, 0),
  (31011, 2, 30001, 6, 2, 140.00),
  (31012, 2, 30001, 4, 3, 0),
  (31013, 2, 31003, 5, 1, 0),
  (31014, 2, 30001, 10, 2, 0);

INSERT INTO zepra_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente,
                              sequencial_categoria_pedido, sequencial_romaneio, data_pedido)
SELECT k + 1000, 78000 + k - 31000, empresa, cliente, 30, 31301, timestamp '2026-03-06 00:00:00'
  FROM demo_dunmere
ON CONFLICT (sequencial_pedido) DO NOTHING;

INSERT INTO zepra_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, codigo_cliente, sequencial_pedido,
                                  sequencial_romaneio, id_transportadora, especie, origem, codigo_natureza_operacao,
                                  data_emissao, data_saida, frete, despesas_acessorias, tipo_frete, quantidade_volumes,
                                  especie_volumes, marca, peso_bruto, peso_liquido, observacao_corpo)
SELECT k, k, empresa, cliente, k + 1000, 31301, 30801, 'NF', 'P',
       CASE WHEN cliente = 30002 THEN 7101 ELSE 5101 END, timestamp '2026-03-09 00:00:00',
       timestamp '2026-03-10 00:00:00', frete, 0, 'C', itens * 4, 'CAIXAS', 'DUNMERE', itens * 860.5, itens * 842.25,
       CASE WHEN k = 31001 THEN 'Carga paletizada.' || chr(13) || chr(10) || 'Descarga com conferente.' END
  FROM demo_dunmere
ON CONFLICT (sequencial_nota_saida) DO NOTHING;

INSERT INTO zepra_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto, quantidade,
                                          peso_liquido, valor_unitario, percentual_desconto, codigo_situacao_tributaria,
                                          aliquota_icms, aliquota_ipi, valor_ipi)
SELECT d.k * 100 + n, d.k, 30100 + (n - 1) % 20 + 1, n * 4, 800 + n * 12.5, 24 + n * 0.5, 0, '000',
       CASE WHEN d.cliente = 30002 THEN 0 ELSE 12 END, 0, 0
  FROM demo_dunmere d, generate_series(1, 40) n
 WHERE n <= d.itens
ON CONFLICT (id_item_saida_produto) DO NOTHING;

UPDATE zepra_mat.nota_saida n
   SET total_produtos = i.total, valor_total = i.total + n.frete + n.despesas_acessorias
  FROM (SELECT sequencial_nota_saida, sum(round(peso_liquido * valor_unitario, 2)) total
          FROM zepra_ven.item_saida_produto GROUP BY sequencial_nota_saida) i
 WHERE i.sequencial_nota_saida = n.sequencial_nota_saida
   AND n.sequencial_nota_saida BETWEEN 31001 AND 31014;

INSERT INTO zepra_fis.tributacao_saida (id_tributacao_saida, sequencial_nota_saida, tipo_imposto, tipo_tributacao,
                                        codigo_natureza_operacao, base_calculo, aliquota, imposto_debitado, observacao,
                                        contador)
SELECT n.sequencial_nota_saida, n.sequencial_nota_saida, 1, 1, n.codigo_natureza_operacao,
       round(n.total_produtos * 0.6667, 2), 12, round(round(n.total_produtos * 0.6667, 2) * 0.12, 2),
       'Base reduzida', 1
  FROM zepra_mat.nota_saida n
 WHERE n.sequencial_nota_saida BETWEEN 31001 AND 31014
ON CONFLICT (id_tributacao_saida) DO NOTHING;

-- Titles as the order made them; printing renumbers them with the invoice's number.
INSERT INTO zepra_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, codigo_empresa, sequencial_pedido,
                                      codigo_cliente, data_vencimento, data_vencimento_original, valor)
SELECT d.k * 10 + p, '000000-' || p, d.empresa, d.k + 1000, d.cliente,
       timestamp '2026-03-09 00:00:00' + p * 30 * interval '1 day',
       timestamp '2026-03-09 00:00:00' + p * 30 * interval '1 day', round(n.valor_total / d.titulos, 2)
  FROM demo_dunmere d
  JOIN zepra_mat.nota_saida n ON n.sequencial_nota_saida = d.k
  JOIN generate_series(1, 5) p ON p <= d.titulos
ON CONFLICT (sequencial_titulo_receber) DO NOTHING;
INSERT INTO zepra_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida, sequencial_pedido)
SELECT d.k * 10 + p, d.k, d.k + 1000
  FROM demo_dunmere d
  JOIN generate_series(1, 5) p ON p <= d.titulos
ON CONFLICT (sequencial_titulo_receber, sequencial_nota_saida) DO NOTHING;

-- The Fennick customer's rural property, which her invoice is delivered to.
INSERT INTO zepra_agr.propriedade_rural (id_propriedade_rural, codigo_propriedade_rural, nome, id_entidade, endereco,
                                         bairro, cidade, uf, cep, telefone, cnpj, inscricao_estadual)
VALUES (31009, 31009, 'Sítio São Benedito', 31003, 'Estrada do Bairro dos Pires, km 4', 'Zona Rural', 'Limeira', 'SP',
        '13486-899', '(19) 3451-2020', '11222333000181', '417.118.220.119')
ON CONFLICT (id_propriedade_rural) DO NOTHING;
UPDATE zepra_mat.nota_saida SET id_propriedade_rural = 31009 WHERE sequencial_nota_saida = 31009;

-- The Bexlon invoice's promotional discount.
INSERT INTO zepra_ven.desconto_nota_saida (id_desconto_nota_saida, sequencial_nota_saida, tipo_desconto, percentual, valor)
VALUES (31014, 31014, 'PR', 5, 0)
ON CONFLICT (id_desconto_nota_saida) DO NOTHING;
-- Its items' weights as batches, where the host's own item query reads them.
INSERT INTO zepra_ven.item_saida_produto_lote (id_item_saida_produto_lote, id_item_saida_produto, peso)
SELECT id_item_saida_produto, id_item_saida_produto, peso_liquido
  FROM zepra_ven.item_saida_produto WHERE sequencial_nota_saida = 31014
ON CONFLICT (id_item_saida_produto_lote) DO NOTHING;
