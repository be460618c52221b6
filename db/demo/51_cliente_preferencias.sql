-- Demo: collection kinds and instructions a customer can be given, and
-- customer 50005's own.
INSERT INTO zepra_fin.especie_cobranca (codigo_especie_cobranca, descricao, id_especie_cobranca, tipo, permite_padrao)
VALUES ('BC', 'BOLETO BANCÁRIO', 51001, 'CO', 1), ('CR', 'CARTEIRA', 51002, 'CA', 1),
       ('CP', 'CHEQUE PRÉ-DATADO', 51003, 'CH', 0), ('AV', 'À VISTA', 51004, 'AV', 1)
ON CONFLICT (codigo_especie_cobranca) DO NOTHING;
INSERT INTO zepra_fin.instrucao_cobranca (codigo_instrucao_cobranca, descricao, tipo_complemento)
VALUES (51001, 'PROTESTAR APÓS DIAS DO VENCIMENTO', 'D'), (51002, 'NÃO RECEBER APÓS O VENCIMENTO', 'V')
ON CONFLICT (codigo_instrucao_cobranca) DO NOTHING;
INSERT INTO zepra_fin.especie_cobranca_cliente (id_especie_cobranca_cliente, codigo_cliente, id_especie_cobranca, padrao)
VALUES (51001, 50005, 51001, 1), (51002, 50005, 51003, 0)
ON CONFLICT (id_especie_cobranca_cliente) DO NOTHING;
INSERT INTO zepra_fin.instrucao_cliente (id_instrucao_cliente, codigo_cliente, codigo_instrucao_cobranca, complemento)
VALUES (51001, 50005, 51001, '5 DIAS')
ON CONFLICT (id_instrucao_cliente) DO NOTHING;
INSERT INTO zepra_ven.cnae (id_cnae, codigo_cnae, descricao, revenda)
VALUES (51001, '4722-9/01', 'COMÉRCIO VAREJISTA DE CARNES - AÇOUGUES', 1),
       (51002, '5611-2/01', 'RESTAURANTES E SIMILARES', 0),
       (51003, '1011-2/01', 'FRIGORÍFICO - ABATE DE BOVINOS', 0)
ON CONFLICT (id_cnae) DO NOTHING;
INSERT INTO zepra_ven.cnae_cliente (id_cnae_cliente, codigo_cliente, id_cnae, padrao)
VALUES (51001, 50005, 51001, 1)
ON CONFLICT (id_cnae_cliente) DO NOTHING;
INSERT INTO zepra_fis.modalidade_frete_nfe (codigo_modalidade_frete, descricao, tipo_transporte)
VALUES ('0', 'CONTRATAÇÃO DO FRETE POR CONTA DO REMETENTE (CIF)', 'P'),
       ('1', 'CONTRATAÇÃO DO FRETE POR CONTA DO DESTINATÁRIO (FOB)', 'T'),
       ('9', 'SEM OCORRÊNCIA DE TRANSPORTE', 'X')
ON CONFLICT (codigo_modalidade_frete) DO NOTHING;
