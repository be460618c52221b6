-- Demo: the carrier role. Company 1's tax number, and the carrier 50002
-- completed with its vehicle, its transport-document settings, its series for company 1, one insurance
-- policy and one debt-clearance certificate; the tax situations and the
-- manifest category its electronic documents choose from.
UPDATE zepra_fis.empresa SET cgc = coalesce(cgc, '11.222.333/0001-81') WHERE codigo_empresa = 1;
UPDATE zepra_ven.transportadora
   SET placa_veiculo = 'ABC 1D23', uf_placa = 'SP', capacidade_carga = 27000, capacidade_m3 = 90,
       aceita_obs_subcontrato = 1, forma_desconto = 'R', tipo_transportador = 'NS', gera_ctrc = 0,
       descontar_taxa_monitoramento = 0, taxa_monitoramento = 0, tipo_comestivel = 0, tipo_nao_comestivel = 0,
       gerar_conhecimento_transporte = 1, serie_transporte = 1, situacao_tributaria_pis_cofins = '01',
       aliquota_pis = 1.65, aliquota_cofins = 7.6, rntrc = 45091872, subcontratado = 0, mdfe_gerar = 0, gera_mdfe_automatico = 0,
       enviar_email_transportadora = 0, utiliza_serie_tran_fora_estado = 0, utiliza_sistema_monitoramento = 0
 WHERE id_entidade = 50002 AND placa_veiculo IS NULL;
INSERT INTO zepra_fis.situacao_tributaria_pis_cofins (codigo_situacao_pis_cofins, descricao, operacao)
VALUES ('01', 'OPERAÇÃO TRIBUTÁVEL COM ALÍQUOTA BÁSICA', 'S'),
       ('06', 'OPERAÇÃO TRIBUTÁVEL A ALÍQUOTA ZERO', 'S'),
       ('50', 'OPERAÇÃO COM DIREITO A CRÉDITO', 'E')
ON CONFLICT (codigo_situacao_pis_cofins) DO NOTHING;
INSERT INTO zepra_ven.categoria_pedido (sequencial_categoria_pedido, descricao, ativa, manifesto_eletronico)
VALUES (50301, 'TRANSFERÊNCIA ENTRE FILIAIS', 1, 1)
ON CONFLICT (sequencial_categoria_pedido) DO NOTHING;
INSERT INTO zepra_ven.transportadora_cte (sequencial_transportadora_cte, sequencial_transportadora, codigo_empresa,
                                          serie_transporte, serie_transporte_fora_estado, serie_mdfe)
VALUES (50001, 50002, 1, 2, NULL, 1) ON CONFLICT (sequencial_transportadora_cte) DO NOTHING;
INSERT INTO zepra_fis.seguradora (id_seguradora, nome)
VALUES (50001, 'SEGURADORA RODOVIÁRIA PAULISTA S.A.'), (50002, 'CARGAS SEGURAS SEGUROS S.A.')
ON CONFLICT (id_seguradora) DO NOTHING;
INSERT INTO zepra_ven.transportadora_seguro (id_transportadora_seguro, sequencial_transportadora, id_seguradora,
                                             nome_seguradora, numero_apolice, data_contrato, data_validade,
                                             valor_limite_apolice, valor_limite_fracionado, data_criacao,
                                             usuario_criacao)
VALUES (50001, 50002, 50001, 'SEGURADORA RODOVIÁRIA PAULISTA S.A.', 'RCTR-C 0045.771', '2026-01-02', '2027-01-01',
        1500000.00, 250000.00, '2026-01-02 09:30:00', 'zepra')
ON CONFLICT (id_transportadora_seguro) DO NOTHING;
INSERT INTO zepra_ven.transportadora_cnd (id_transportadora_cnd, sequencial_transportadora, numero, protocolo,
                                          data_validade)
VALUES (50001, 50002, '0412.9930.2026', '771204', '2027-03-31')
ON CONFLICT (id_transportadora_cnd) DO NOTHING;
UPDATE zepra_rh.funcionario SET permite_alterar_dados_seguro = 1
 WHERE id_entidade = 50003 AND permite_alterar_dados_seguro IS NULL;
-- Its freight grids: purchase freight of company 1 split 60/40 over two
-- title species, and company 1's sale freight method with a transhipment.
INSERT INTO zepra_ven.calculo_frete (id_calculo_frete, descricao)
VALUES (50001, 'FRETE POR PESO'), (50002, 'FRETE POR VALOR DA CARGA')
ON CONFLICT DO NOTHING;
INSERT INTO zepra_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao)
VALUES (50001, 'DMF', 'DUPLICATA DE FRETE'), (50002, 'RCF', 'RECIBO DE FRETE')
ON CONFLICT DO NOTHING;
INSERT INTO zepra_ven.rateio_valor_frete_compra (id_rateio_valor_frete_compra, sequencial_transportadora,
                                                 codigo_empresa, percentual1, especie1, percentual2, especie2)
VALUES (50001, 50002, 1, 60, 50001, 40, 50002)
ON CONFLICT DO NOTHING;
INSERT INTO zepra_ven.transportadora_frete_venda (id_transportadora_frete_venda, sequencial_transportadora,
                                                  codigo_empresa, id_calculo_frete, id_calculo_transbordo)
VALUES (50001, 50002, 1, 50001, 50002)
ON CONFLICT DO NOTHING;
-- The payable accounts the carrier's lookups choose from: freight payable,
-- an account of the last level in an active payable group.
INSERT INTO zepra_fis.conta_contabil (codigo_conta_contabil, conta, descricao, codigo_conta_pai)
VALUES (53001, '210104', 'FRETES A PAGAR', 50001) ON CONFLICT DO NOTHING;
INSERT INTO zepra_ger.grupo_empenho (codigo_grupo_empenho, tipo) VALUES (53001, 'R') ON CONFLICT DO NOTHING;
INSERT INTO zepra_ger.empenho (codigo_empenho, descricao, codigo_grupo_empenho, ativo, tipo_empenho_financeiro)
VALUES (210104, 'FRETES A PAGAR', 53001, 1, 1) ON CONFLICT DO NOTHING;
