-- Demo: bank slips and trade bills of company 34's outgoing invoices.
--   titles 34001-34003  three slips of customer 34001: 1.234,50 with two invoice notes (123, 124); 10,00 and
--                       15,00 of kind 'BB', whose slips below 15,00 carry the fee
--   invoice 34011       two bills ('CA'): 34011 still to print ('G'), 34012 printed before ('I')
--   invoice 34012       no titles: its payment condition has three installments (30, 60, 90 days)
--   invoice 34013       load 34002, whose agent has commission type 3: no title, one bill of the whole invoice
--   titles 34013-34014  Fennick: a natural person's title due on its issue date with an abatement, a contractual
--                       discount, three observations and a rural property; a customer whose CGC has no digits
--   invoice 34015       Fennick's title 34013
--   invoice 34014       Pelwick: title 34015 of 10 units of index 34 (2,5 on the invoice date), 34016 without index
--   zepra-host --key 34001 --key 34002 --key 34003 --set numero_primeiro_boleto=1500 --set Setup=OK
--              --output dump ex_imprime_boletos_nota_saida_bradesco
--   (the same keys on ex_imprime_boletos_nota_saida_banco_do_brasil, _credinosp, _real, ex_impressao_boleto_bexlon)
--   zepra-host --key 34011 --key 34012 --output port:/tmp/dup.prn ex_impressao_duplicata_pimaro
--   (ex_impressao_duplicata_bexlon, ex_impressao_duplicata_galdrin the same)
--   zepra-host --key 34013 --key 34014 --set Setup=OK --set CondicoesEspeciais=2% --output dump ex_impressao_duplicata_fennick
--   zepra-host --key 34014 --set Setup=OK --output dump ex_impressao_duplicata_pelwick
INSERT INTO zepra.config_zepra (calculo_faturamento)
SELECT 'METODO_A' WHERE NOT EXISTS (SELECT 1 FROM zepra.config_zepra);
UPDATE zepra.config_zepra SET codigo_cooperativa = 1;

INSERT INTO zepra_fis.empresa (codigo_empresa, razao_social, uf, cgc)
VALUES (34, 'Frigorífico Bexlon Ltda', 'SP', '44.555.666/0001-72')
ON CONFLICT (codigo_empresa) DO NOTHING;

INSERT INTO zepra_fin.cidade (id_cidade, codigo, descricao, uf)
VALUES (34001, 3549805, 'S. J. do Rio Preto', 'SP')
ON CONFLICT (id_cidade) DO NOTHING;

INSERT INTO zepra_fin.cliente (id_entidade, codigo_cliente, razao_social, tipo_pessoa, cgc, inscricao_estadual,
                               endereco, numero, bairro, cidade, codigo_cidade, cep, uf,
                               endereco_cobranca, numero_cobranca, bairro_cobranca, cidade_cobranca, cep_cobranca,
                               uf_cobranca)
VALUES (34001, 34001, 'AÇOUGUE E MERCEARIA SÃO JOÃO LTDA', 'J', '12345678000195', '647.123.456.110',
        'Rua Bernardino de Campos', '980', 'Centro', 'São José do Rio Preto', 34001, '15015-300', 'SP',
        'Caixa Postal', '77', 'Boa Vista', 'São José do Rio Preto', '15025-970', 'SP'),
       (34002, 34002, 'MARIA APARECIDA DOS SANTOS', 'F', '12345678909', 'ISENTO',
        'Estrada Vicinal', 's/n', 'Zona Rural', 'Mirassol', null, '15130-000', 'SP',
        null, null, null, null, null, null),
       (34003, 34003, 'COOPERATIVA DOS PRODUTORES DO VALE', 'J', 'ISENTO', 'ISENTO',
        'Avenida Brasil', '12', 'Jardim Europa', 'Catanduva', null, '15800-000', 'SP',
        null, null, null, null, null, null);

INSERT INTO zepra_fin.representante (id_entidade, razao_social, tipo_comissao)
VALUES (34001, 'Marchant Noroeste', 3), (34002, 'Vendas Rio Preto', 1)
ON CONFLICT (id_entidade) DO NOTHING;

INSERT INTO zepra_fin.especie_cobranca (codigo_especie_cobranca, descricao, tipo, valor_minimo_boleto, taxa_adicional,
                                        observacao)
VALUES ('BB', 'Cobrança bancária', 'BB', 15.00, 2.50, 'COBRANCA SIMPLES - NAO ACEITAR APOS 30 DIAS'),
       ('CA', 'Carteira', 'CA', null, null, null)
ON CONFLICT (codigo_especie_cobranca) DO NOTHING;

-- The slips' titles.
INSERT INTO zepra_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, codigo_empresa, codigo_cliente,
                                      codigo_especie_cobranca, codigo_representante, data_emissao, data_vencimento,
                                      valor, valor_desconto, data_desconto, juros_dia, mora)
VALUES (34001, '3390-1', 34, 34001, 'BB', 34002, '2026-03-09', '2026-04-08', 1234.50, 12.35, '2026-03-31', 0.41, 0.0033),
       (34002, '3390-2', 34, 34001, 'BB', 34002, '2026-03-09', '2026-05-08', 10.00, null, null, 0.01, 0.0033),
       (34003, '3390-3', 34, 34001, 'BB', 34002, '2026-03-09', '2026-06-08', 15.00, null, null, 0.02, 0.0033);
INSERT INTO zepra_fin.titulo_receber_observacao (id_titulo_receber_observacao, sequencial_titulo_receber, observacao2)
VALUES (34001, 34001, '123'), (34002, 34001, '124');

-- Invoices of the bills, their loads and orders.
INSERT INTO zepra_ven.romaneio (sequencial_romaneio, placa_veiculo) VALUES (34001, 'BXL3A41'), (34002, 'BXL3A42');
INSERT INTO zepra_ven.condicao_pagamento (codigo_condicao_pagamento, descricao) VALUES (34, '30/60/90 DIAS');
INSERT INTO zepra_ven.parcela_condicao (codigo_condicao_pagamento, parcela, quantidade_dias)
VALUES (34, 1, 30), (34, 2, 60), (34, 3, 90);
INSERT INTO zepra_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, codigo_representante,
                              sequencial_romaneio, codigo_condicao_pagamento)
VALUES (34011, 3411, 34, 34001, 34002, 34001, null),
       (34012, 3412, 34, 34001, 34002, 34001, 34),
       (34013, 3413, 34, 34001, 34001, 34002, null),
       (34014, 3414, 34, 34002, 34002, 34001, null),
       (34015, 3415, 34, 34002, 34002, 34001, null);
INSERT INTO zepra_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, codigo_cliente, sequencial_pedido,
                                  sequencial_romaneio, origem, situacao, data_emissao, data_saida, valor_total,
                                  desconto)
VALUES (34011, 3401, 34, 34001, 34011, 34001, 'P', 'I', '2026-03-09', '2026-03-10', 2000.00, 0),
       (34012, 3402, 34, 34001, 34012, 34001, 'P', 'I', '2026-03-09', '2026-03-10', 900.00, 15.00),
       (34013, 3403, 34, 34001, 34013, 34002, 'P', 'I', '2026-03-09', '2026-03-10', 780.00, 0),
       (34014, 3404, 34, 34002, 34014, 34001, 'P', 'I', '2026-03-09', '2026-03-11', 25.00, 0),
       (34015, 3405, 34, 34002, 34015, 34001, 'P', 'I', '2026-03-09', '2026-03-12', 320.00, 0);

-- The bills' titles: 34011-34012 of invoice 34011; Fennick's 34013 (invoice 34015) and 34014 (no invoice);
-- Pelwick's 34015-34016 of invoice 34014.
INSERT INTO zepra_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, codigo_empresa, codigo_cliente,
                                      codigo_especie_cobranca, codigo_representante, codigo_banco, sequencial_pedido,
                                      data_emissao, data_vencimento, valor, valor_desconto, data_desconto,
                                      valor_abatimento, juros_dia, situacao_duplicata, codigo_indice)
VALUES (34011, '3401-1', 34, 34001, 'CA', 34002, null, 34011, '2026-03-09', '2026-04-08', 500.00, 0, null, 0, 0.17, 'G', null),
       (34012, '3401-2', 34, 34001, 'CA', 34002, null, 34011, '2026-03-09', '2026-05-08', 1500.00, 0, null, 0, 0.50, 'I', null),
       (34013, '3405-1', 34, 34002, 'CA', 34002, null, 34015, '2026-03-09', '2026-03-09', 320.00, 0, null, 50.00, 0.11, 'G', null),
       (34014, '3406-1', 34, 34003, 'CA', null, null, null, '2026-03-09', '2026-04-23', 460.00, 23.00, '2026-04-13', 0, 0.15, 'G', null),
       (34015, '3404-1', 34, 34002, 'CA', 34002, null, 34014, '2026-03-11', '2026-04-10', 10, 0, null, 0, 1.25, 'G', 34),
       (34016, '3404-2', 34, 34002, 'CA', 34002, null, 34014, '2026-03-09', '2026-03-09', 10, 0, null, 0, 1.25, 'G', null);
INSERT INTO zepra_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida, sequencial_pedido,
                                                     id_venda_pdv)
VALUES (34011, 34011, 34011, null), (34012, 34011, 34011, null), (34013, 34015, 34015, 34001),
       (34015, 34014, 34014, null), (34016, 34014, 34014, null);
INSERT INTO zepra_fin.titulo_receber_observacao (id_titulo_receber_observacao, sequencial_titulo_receber, observacao1,
                                                 observacao2, observacao3, observacao4)
VALUES (34011, 34013, 'A', 'DESC.', 'PONTUALIDADE', 2.5),
       (34012, 34013, 'B', 'JUROS', 'AO DIA', 0.33),
       (34013, 34013, 'C', 'MULTA', 'APOS VENCIMENTO', 2);

-- Fennick: the contractual discount of title 34013 and the property it was sold to.
INSERT INTO zepra_fin.instrucao_cobranca (codigo_instrucao_cobranca, descricao, campo_modificacao)
VALUES (34, 'Abatimento por acordo comercial', 'A');
INSERT INTO zepra_fin.instrucao_titulo (id_instrucao_titulo, sequencial_titulo_receber, codigo_instrucao_cobranca)
VALUES (34001, 34013, 34);
INSERT INTO zepra_ven.item_pedido (id_item_pedido, sequencial_pedido, desconto_contratual) VALUES (34001, 34015, 3);
INSERT INTO zepra_agr.propriedade_rural (id_propriedade_rural, nome, endereco, cidade, uf, cep, inscricao_produtor)
VALUES (34001, 'Sítio Boa Esperança', 'Estrada Municipal MRS-040, km 7', 'Mirassol', 'SP', '15139-899', '123.456.789.012')
ON CONFLICT (id_propriedade_rural) DO NOTHING;
INSERT INTO zepra_fin.venda_pdv (id_venda_pdv, id_propriedade_rural) VALUES (34001, 34001);

-- Pelwick's index.
INSERT INTO zepra_fin.indice (codigo_indice, descricao) VALUES (34, 'ARROBA DO BOI') ON CONFLICT (codigo_indice) DO NOTHING;
INSERT INTO zepra_fin.indice_valor (codigo_indice, data, valor) VALUES (34, '2026-02-01', 2.40), (34, '2026-03-09', 2.50);
