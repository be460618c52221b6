-- Demo: printed stand-alone invoices for the full-page and multi-page
-- certificates and transit guides.
--   21001  13 edible products: one item more than the full-page forms hold
--   21002  40 edible products: several pages on every multi-page layout
--   21003  16 inedible products: the Dunmere and Celdor forms of other goods
--   21004  3 products of the plant whose sender is "QUESSARA": the Alvorin
--          and Pimaro layouts print company 3 as the sender
-- For instance:
--   scripts/demo --key 21002 --output dump ex_impressao_certificado_sanitario_dunmere
--   scripts/demo --key 21003 --set "Memo1=Carga lacrada." --output dump ex_impressao_guia_transito_zanthe
INSERT INTO zepra_fis.empresa (codigo_empresa, razao_social, nome_fantasia, endereco, cidade, uf, sif,
                               estabelecimento_origem)
VALUES (3, 'Frigorífico Quessara São Bento S.A.', 'Quessara São Bento', 'Estrada Municipal, km 4', 'Barretos', 'SP',
        '2210', 'QUESSARA SÃO BENTO'),
       (21, 'QUESSARA', 'Quessara', 'Rodovia Brigadeiro Faria Lima, km 410', 'Barretos', 'SP', '2211',
        'QUESSARA FILIAL')
ON CONFLICT (codigo_empresa) DO NOTHING;

INSERT INTO zepra_ven.produto (codigo_produto, descricao, descricao_certificado, especie_volume, comestivel)
SELECT 21100 + n, 'Peça bovina ' || lpad(n::text, 2, '0'), 'PEÇA BOVINA ' || lpad(n::text, 2, '0') || ' - CONGELADA',
       'CAIXAS', 1
  FROM generate_series(1, 40) n
ON CONFLICT (codigo_produto) DO NOTHING;
INSERT INTO zepra_ven.produto (codigo_produto, descricao, descricao_certificado, especie_volume, comestivel)
SELECT 21200 + n, 'Farinha de carne e osso ' || lpad(n::text, 2, '0'),
       'FARINHA DE CARNE E OSSO ' || lpad(n::text, 2, '0') || ' - NÃO COMESTÍVEL', 'SACOS', 0
  FROM generate_series(1, 16) n
ON CONFLICT (codigo_produto) DO NOTHING;

INSERT INTO zepra_fin.cliente (id_entidade, codigo_cliente, razao_social, endereco, cidade, uf)
VALUES (21001, 21001, 'Comércio de Carnes Boi Gordo Ltda', 'Avenida dos Bandeirantes, 1200', 'Uberlândia', 'MG')
ON CONFLICT (id_entidade) DO NOTHING;

INSERT INTO zepra_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, codigo_cliente, serie, situacao,
                                  origem, data_emissao, marca)
VALUES (21001, 5101, 1, 21001, '1', 'I', 'M', '2026-03-06 08:00:00', 'AÇÃO'),
       (21002, 5102, 1, 21001, '1', 'I', 'M', '2026-03-06 09:00:00', 'AÇÃO'),
       (21003, 5103, 1, 21001, '1', 'I', 'M', '2026-03-06 10:00:00', NULL),
       (21004, 5104, 21, 20001, '1', 'I', 'M', '2026-03-06 11:00:00', NULL)
ON CONFLICT (sequencial_nota_saida) DO NOTHING;

INSERT INTO zepra_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, codigo_produto,
                                         descricao, codigo_unidade_medida, quantidade, peso)
SELECT 2100000 + 100 * (k - 21000) + n, k, CASE WHEN k = 21003 THEN 21200 ELSE 21100 END + n,
       'Item ' || lpad(n::text, 2, '0'), 'KG', n, 120 * n + 0.75
  FROM (VALUES (21001, 13), (21002, 40), (21003, 16), (21004, 3)) AS t(k, itens),
       generate_series(1, 40) n
 WHERE n <= itens
ON CONFLICT (sequencial_item_nota_servico) DO NOTHING;
