-- Demo: the credit of customer 50005 (Boa Vista). Its registration type
-- asks for a social contract within 30 days; it has two owners, a pending
-- credit request, a delivered document, a grade towards supplier 50001 and
-- an attached note; soy and corn carry prices for the credit simulator.
INSERT INTO zepra_fin.tipo_cadastro_documento (id_tipo_cadastro_documento, id_tipo_cadastro, descricao, prazo_entrega)
VALUES (50001, 50002, 'CONTRATO SOCIAL', 30), (50002, 50002, 'BALANÇO PATRIMONIAL', 60)
ON CONFLICT (id_tipo_cadastro_documento) DO NOTHING;

UPDATE zepra_fin.cliente SET id_tipo_cadastro = 50002, limite_credito = 20000, limite_pedido = 5000
 WHERE codigo_cliente = 50005 AND id_tipo_cadastro IS NULL;

INSERT INTO zepra_fin.cliente_proprietario (id_cliente_proprietario, codigo_cliente, nome, cpf, percentual, data_entrada)
VALUES (50001, 50005, 'JOSÉ BOA VISTA', '52998224725', 60, '2010-05-03'),
       (50002, 50005, 'ANA BOA VISTA', '39053344705', 40, '2012-08-20')
ON CONFLICT (id_cliente_proprietario) DO NOTHING;

INSERT INTO zepra_fin.limite_solicitacao (id_limite_solicitacao, codigo_cliente, data, usuario, valor_solicitado,
       situacao, data_situacao, motivo, origem)
VALUES (50001, 50005, '2024-04-02 10:15', 'zepra', 35000, 'P', '2024-04-02 10:15', 'SAFRA DE SOJA', 'MA')
ON CONFLICT (id_limite_solicitacao) DO NOTHING;

INSERT INTO zepra_fin.cliente_documentos (id_cliente_documento, codigo_cliente, id_tipo_cadastro_documento,
       data_vencimento, data_entrega, usuario)
VALUES (50001, 50005, 50001, '2024-05-02 10:15', '2024-04-20 09:00', 'zepra')
ON CONFLICT (id_cliente_documento) DO NOTHING;

INSERT INTO zepra_fin.titulo_cliente (id_titulo_cliente, codigo_cliente, valor_aberto)
VALUES (50001, 50005, 4200.50) ON CONFLICT (id_titulo_cliente) DO NOTHING;

UPDATE zepra_agr.cultura SET codigo_unidade_medida = 'SC', media_produtividade_ha = 55, fator_conversao_kg = 60
 WHERE id_cultura = 52001;
UPDATE zepra_agr.cultura SET codigo_unidade_medida = 'SC', media_produtividade_ha = 100, fator_conversao_kg = 60
 WHERE id_cultura = 52002;
INSERT INTO zepra_agr.cotacao_cultura (id_cultura, data, valor)
VALUES (52001, '2024-01-01', 130), (52002, '2024-01-01', 60)
ON CONFLICT (id_cultura, data) DO NOTHING;

INSERT INTO zepra_fin.tipo_informacao (id_tipo_informacao, descricao, restricao_valor)
VALUES (50001, 'CLASSIFICAÇÃO', 1), (50002, 'PRAZO MÉDIO', 0)
ON CONFLICT (id_tipo_informacao) DO NOTHING;
INSERT INTO zepra_fin.tipo_informacao_valor (id_tipo_informacao, valor, descricao)
VALUES (50001, 'A', 'OURO'), (50001, 'B', 'PRATA'), (50001, 'C', 'BRONZE')
ON CONFLICT (id_tipo_informacao, valor) DO NOTHING;
INSERT INTO zepra_fin.cliente_fornecedor (id_cliente_fornecedor, codigo_cliente, codigo_fornecedor, id_tipo_informacao,
       valor)
SELECT 50001, 50005, f.codigo_fornecedor, 50001, 'A' FROM zepra_mat.fornecedor f WHERE f.id_entidade = 50001
ON CONFLICT (id_cliente_fornecedor) DO NOTHING;

INSERT INTO zepra_fin.anexo_cliente (id_anexo, codigo_cliente, observacao, nome_anexo, anexo, data, usuario)
VALUES (50001, 50005, 'VISITA TÉCNICA', 'visita.txt', convert_to('Visita à fazenda em 10/04/2024.', 'UTF8'),
        '2024-04-10 16:00', 'ZEPRA')
ON CONFLICT (id_anexo) DO NOTHING;
