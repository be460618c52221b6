-- Demo: João de Souza Araújo (entity 50003) as a rancher: Funrural withheld
-- on the payroll, his current signature card and his embargo certificate,
-- and a suspension process of the fiscal registry linked to him.
UPDATE zepra_pec.pecuarista
   SET possui_cnpj = 0, utiliza_cnpj_sefaz = 0, destaca_funrural = 1, incidencia_funrural = 'F',
       aliquota_funrural = 1.50, tipo_pessoa = 'F', previdencia_contribuicao = '1', nr_lote_inicial = 0,
       nr_lote_final = 0
 WHERE id_pecuarista = 50003;
INSERT INTO zepra_pec.pecuarista_assinatura (id_pecuarista_assinatura, id_pecuarista, usuario, data_inclusao,
                                             cartao_assinatura_nome, cartao_assinatura_arquivo)
VALUES (50003, 50003, 'ZEPRA', '2024-02-05 09:30:00', 'cartao_joao.txt',
        convert_to('Cartão de assinatura de João de Souza Araújo', 'UTF8'))
ON CONFLICT (id_pecuarista_assinatura) DO NOTHING;
INSERT INTO zepra_pec.pecuarista_documentos (id_pecuarista_documentos, id_pecuarista, descricao, tipo, resultado,
                                             data_emissao_certidao, excluido, id_integracao)
VALUES (50003, 50003, 'CERTIDÃO IBAMA FAZENDA SANTA RITA', 1, 1, '2024-03-01', 0, 0)
ON CONFLICT (id_pecuarista_documentos) DO NOTHING;
INSERT INTO zepra_fis.reinf_processo (id_reinf_processo, codigo_empresa, codigo_tipo_processo, numero_processo,
                                      inicio_validade, fim_validade)
VALUES (50001, 1, 2, '5001234-56.2023.4.03.6100', '2023-01-01', '2025-12-31'),
       (50002, 1, 1, '10880.720001/2024-11', '2024-01-01', NULL)
ON CONFLICT (id_reinf_processo) DO NOTHING;
INSERT INTO zepra_pec.pecuarista_processo_judicial (id_pecuarista_proc_judicial, id_pecuarista, id_reinf_processo)
VALUES (50003, 50003, 50001) ON CONFLICT (id_pecuarista_proc_judicial) DO NOTHING;
