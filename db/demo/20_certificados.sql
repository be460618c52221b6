-- Demo: three printed stand-alone invoices of the plant company 1 for the
-- certificate and guide layouts. 20001 has a few products, 20002 more items
-- than any certificate page holds, 20003 only free lines without products.
INSERT INTO zepra_fis.empresa (codigo_empresa, razao_social, nome_fantasia, endereco, cidade, uf, sif,
                               estabelecimento_origem)
VALUES (1, 'Frigorífico Ação Ltda', 'Frigorífico Ação', 'Rodovia SP-310, km 12', 'São José do Rio Preto', 'SP',
        '4172', 'FRIGORÍFICO AÇÃO')
ON CONFLICT (codigo_empresa) DO UPDATE
   SET endereco = EXCLUDED.endereco, cidade = EXCLUDED.cidade, uf = EXCLUDED.uf, sif = EXCLUDED.sif,
       estabelecimento_origem = EXCLUDED.estabelecimento_origem;

INSERT INTO zepra_ven.parametros (codigo_empresa, imprime_dados_certificado, serie_certificado, graus_certificado,
                                  vias_certificado, informar_numero_sif)
VALUES (1, 0, '1', '0', 3, 0)
ON CONFLICT (codigo_empresa) DO UPDATE
   SET imprime_dados_certificado = EXCLUDED.imprime_dados_certificado,
       serie_certificado = EXCLUDED.serie_certificado, graus_certificado = EXCLUDED.graus_certificado,
       vias_certificado = EXCLUDED.vias_certificado, informar_numero_sif = EXCLUDED.informar_numero_sif;

INSERT INTO zepra_ven.produto (codigo_produto, descricao, descricao_certificado, especie_volume, comestivel)
VALUES (20101, 'Acém bovino resfriado', 'CARNE BOVINA RESFRIADA - ACÉM', 'CAIXAS', 1),
       (20102, 'Coxão mole bovino congelado', 'CARNE BOVINA CONGELADA - COXÃO MOLE', 'CAIXAS', 1),
       (20103, 'Miúdos bovinos', NULL, 'SACOS', 1),
       (20104, 'Sebo bovino industrial', 'SEBO BOVINO - NÃO COMESTÍVEL', 'TAMBORES', 0)
ON CONFLICT (codigo_produto) DO NOTHING;
INSERT INTO zepra_ven.produto (codigo_produto, descricao, descricao_certificado, especie_volume, comestivel)
SELECT 20200 + n, 'Corte bovino ' || lpad(n::text, 2, '0'), 'CORTE BOVINO ' || lpad(n::text, 2, '0') || ' - RESFRIADO',
       'CAIXAS', 1
  FROM generate_series(1, 30) n
ON CONFLICT (codigo_produto) DO NOTHING;

INSERT INTO zepra_fin.cliente (id_entidade, codigo_cliente, razao_social, endereco, cidade, uf)
VALUES (20001, 20001, 'Açougue São João da Boa Vista Ltda', 'Rua das Acácias, 45', 'Ribeirão Preto', 'SP')
ON CONFLICT (id_entidade) DO NOTHING;

INSERT INTO zepra_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, codigo_cliente, serie, situacao,
                                  origem, data_emissao, marca)
VALUES (20001, 5001, 1, 20001, '1', 'I', 'M', '2026-03-05 10:00:00', 'AÇÃO'),
       (20002, 5002, 1, 20001, '1', 'I', 'M', '2026-03-05 11:00:00', NULL),
       (20003, 5003, 1, 20001, '1', 'I', 'M', '2026-03-05 12:00:00', NULL)
ON CONFLICT (sequencial_nota_saida) DO NOTHING;

INSERT INTO zepra_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, codigo_produto,
                                         descricao, codigo_unidade_medida, quantidade, peso)
VALUES (2000101, 20001, 20101, 'Acém bovino resfriado', 'KG', 40, 1012.5),
       (2000102, 20001, 20102, 'Coxão mole bovino congelado', 'KG', 25, 630.25),
       (2000103, 20001, 20103, 'Miúdos bovinos', 'KG', 12, 240),
       (2000301, 20003, NULL, 'Frete de retorno de embalagens', 'UN', 1, 0),
       (2000302, 20003, NULL, 'Paletes de madeira', 'UN', 8, 160)
ON CONFLICT (sequencial_item_nota_servico) DO NOTHING;
INSERT INTO zepra_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, codigo_produto,
                                         descricao, codigo_unidade_medida, quantidade, peso)
SELECT 2000200 + n, 20002, 20200 + n, 'Corte bovino ' || lpad(n::text, 2, '0'), 'KG', n, 100 * n + 0.125
  FROM generate_series(1, 30) n
ON CONFLICT (sequencial_item_nota_servico) DO NOTHING;
