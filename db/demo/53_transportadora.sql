-- Demo: the carrier role. Company 1's tax number, and the carrier 50002
-- completed with its vehicle and its manifest series for company 1.
UPDATE zepra_fis.empresa SET cgc = coalesce(cgc, '11.222.333/0001-81') WHERE codigo_empresa = 1;
UPDATE zepra_ven.transportadora
   SET placa_veiculo = 'ABC 1D23', uf_placa = 'SP', capacidade_carga = 27000, capacidade_m3 = 90,
       aceita_obs_subcontrato = 1, forma_desconto = 'R', tipo_transportador = 'NS', gera_ctrc = 0,
       descontar_taxa_monitoramento = 0, taxa_monitoramento = 0, tipo_comestivel = 0, tipo_nao_comestivel = 0,
       gerar_conhecimento_transporte = 0, subcontratado = 0, mdfe_gerar = 0, gera_mdfe_automatico = 0,
       enviar_email_transportadora = 0, utiliza_serie_tran_fora_estado = 0, utiliza_sistema_monitoramento = 0
 WHERE id_entidade = 50002 AND placa_veiculo IS NULL;
INSERT INTO zepra_ven.transportadora_cte (id_transportadora_cte, sequencial_transportadora, codigo_empresa, serie_mdfe)
VALUES (50001, 50002, 1, 1) ON CONFLICT (id_transportadora_cte) DO NOTHING;
