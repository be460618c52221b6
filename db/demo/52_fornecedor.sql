-- Demo: the supplier role. Banks, supplier types, the sanitary and
-- reception models, a chart account released for suppliers, and the
-- packer's supplier row completed with its payment data, a bank account and
-- a PIX key.
INSERT INTO zepra_fin.banco (codigo_banco, nome)
VALUES (1, 'BANCO DO BRASIL S.A.'), (104, 'CAIXA ECONÔMICA FEDERAL'), (237, 'BANCO BRADESCO S.A.'),
       (341, 'ITAÚ UNIBANCO S.A.')
ON CONFLICT (codigo_banco) DO NOTHING;
INSERT INTO zepra_mat.tipo_fornecedor (id_tipo_fornecedor, codigo_tipo_fornecedor, descricao)
VALUES (50001, 1, 'INDÚSTRIA'), (50002, 2, 'PRODUTOR RURAL')
ON CONFLICT (id_tipo_fornecedor) DO NOTHING;
INSERT INTO zepra_mat.layout_ordem_compra (id_layout_ordem_compra, descricao)
VALUES (50001, 'ORDEM DE COMPRA PADRÃO') ON CONFLICT (id_layout_ordem_compra) DO NOTHING;
INSERT INTO zepra_ven.layout_arquivo_exp_rec (id_layout_arquivo_exp_rec, descricao, expedicao, recepcao, ativo)
VALUES (50001, 'RECEPÇÃO DE CARCAÇAS', 0, 1, 1) ON CONFLICT (id_layout_arquivo_exp_rec) DO NOTHING;
INSERT INTO zepra_ven.layout_etiqueta_terceiros (id_layout_etiqueta_terceiros, descricao, leituras, ativo)
VALUES (50001, 'ETIQUETA GS1-128', 1, 1) ON CONFLICT (id_layout_etiqueta_terceiros) DO NOTHING;
INSERT INTO zepra_fis.historico (id_historico, codigo_historico, descricao)
VALUES (50001, 10, 'COMPRA DE MATÉRIA-PRIMA') ON CONFLICT (id_historico) DO NOTHING;
INSERT INTO zepra_fis.conta_contabil (codigo_conta_contabil, conta, descricao, ativa, codigo_empresa, classificacao)
VALUES (50001, '2101', 'FORNECEDORES NACIONAIS', 1, 1, '2.1.01'),
       (50002, '210101', 'FORNECEDORES DE GADO', 1, 1, '2.1.01.01')
ON CONFLICT (codigo_conta_contabil) DO NOTHING;
UPDATE zepra_fis.conta_contabil SET codigo_conta_pai = 50001 WHERE codigo_conta_contabil = 50002;
INSERT INTO zepra_fis.conta_contabil_fornecedor (codigo_conta_contabil) VALUES (50002)
ON CONFLICT (codigo_conta_contabil) DO NOTHING;
UPDATE zepra.config_zepra SET conta_contabil_default_fornec = 50002;

UPDATE zepra_mat.fornecedor
   SET tipo_fornecedor = 'P', situacao = 'A', tipo_conta = 1, forma_lancamento = 'P', tipo_chave = '03',
       chave_pix = '11222333000181', forma_envio_cotacao = 'W', forma_calculo_difal = 'U',
       sujeito_retencao_iva = 0, sujeito_prazo_fixo_vecto = 0, previdencia_sobre_receita_bru = 0,
       liminar_excluir_icms_base_pis = 0, natureza_estabelecimento = 2, balanco_atual = 'B',
       balanco_ultimo = 'B', balanco_penultimo = 'B', preco_justo = 0, qualidade = 0, pontualidade = 0,
       atendimento = 0, sif = '1234', orgao_sanitario = 'SIF', codigo_conta_contabil = 50002,
       id_tipo_fornecedor = 50001
 WHERE id_entidade = 50001 AND situacao IS NULL;

INSERT INTO zepra_fin.conta_corrente_entidade (id_conta_corrente_entidade, id_entidade, codigo_banco, agencia,
                                               digito_agencia, conta, digito_conta, nome, ativa, tipo_conta,
                                               cnpj_cpf_favorecido, tipo_pessoa_favorecido, beneficiario_terceiro,
                                               tipo_chave, chave_pix)
VALUES (50001, 50001, 1, '0353', '5', '112233', '4', 'FRIGORÍFICO ESTRELA D''OESTE LTDA', 1, 1,
        '11.222.333/0001-81', 'J', 0, NULL, NULL),
       (50002, 50001, NULL, NULL, NULL, NULL, NULL, 'FRIGORÍFICO ESTRELA D''OESTE LTDA', 1, 3,
        '11.222.333/0001-81', 'J', 0, '02', 'financeiro@estrela.com.br')
ON CONFLICT (id_conta_corrente_entidade) DO NOTHING;
