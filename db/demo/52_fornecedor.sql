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

-- What the packer supplies: two families with their groups and materials,
-- one group already supplied with one material; the company's accounts by
-- company and by entry category; a warehouse and two notifications.
INSERT INTO zepra_mat.familia (codigo_familia, nome)
VALUES (50001, 'EMBALAGENS'), (50002, 'PRODUTOS QUÍMICOS') ON CONFLICT (codigo_familia) DO NOTHING;
INSERT INTO zepra_mat.grupo (codigo_familia, codigo_grupo, nome, ativo)
VALUES (50001, 1, 'CAIXAS DE PAPELÃO', 1), (50001, 2, 'FILMES PLÁSTICOS', 1), (50002, 1, 'DETERGENTES', 1)
ON CONFLICT (codigo_familia, codigo_grupo) DO NOTHING;
INSERT INTO zepra_mat.unidade_medida (codigo_unidade_medida, descricao, fator)
VALUES ('UN', 'UNIDADE', 'M'), ('KG', 'QUILOGRAMA', 'M'), ('RL', 'ROLO', 'M')
ON CONFLICT (codigo_unidade_medida) DO NOTHING;
INSERT INTO zepra_mat.material (codigo_material, nome, codigo_familia, codigo_grupo, codigo_unidade_medida)
VALUES (500011, 'CAIXA PAPELÃO 60X40', 50001, 1, 'UN'), (500012, 'CAIXA PAPELÃO 40X30', 50001, 1, 'UN'),
       (500021, 'FILME STRETCH 500MM', 50001, 2, 'RL'), (500031, 'DETERGENTE ALCALINO', 50002, 1, 'KG')
ON CONFLICT (codigo_material) DO NOTHING;
INSERT INTO zepra_mat.grupo_fornecedor (codigo_fornecedor, codigo_familia, codigo_grupo)
SELECT f.codigo_fornecedor, 50001, 1 FROM zepra_mat.fornecedor f
 WHERE f.id_entidade = 50001
   AND NOT EXISTS (SELECT 1 FROM zepra_mat.grupo_fornecedor gf WHERE gf.codigo_fornecedor = f.codigo_fornecedor);
INSERT INTO zepra_mat.material_fornecedor (sequencial_material_fornecedor, codigo_fornecedor, codigo_material,
                                           codigo_unidade_medida, codigo_material_fornecedor, descricao)
SELECT 50001, f.codigo_fornecedor, 500011, 'UN', 'CX-6040', 'CAIXA 60X40 ONDA DUPLA' FROM zepra_mat.fornecedor f
 WHERE f.id_entidade = 50001
ON CONFLICT (sequencial_material_fornecedor) DO NOTHING;

INSERT INTO zepra_mat.categoria_nota_entrada (sequencial_categoria_entrada, descricao, ativa)
VALUES (50001, 'COMPRA DE EMBALAGENS', 1) ON CONFLICT (sequencial_categoria_entrada) DO NOTHING;
INSERT INTO zepra_fis.conta_contabil (codigo_conta_contabil, conta, descricao, ativa, codigo_empresa, classificacao,
                                      tipo_classificacao, codigo_conta_pai)
VALUES (50003, '210102', 'FORNECEDORES DE EMBALAGENS', 1, 1, '2.1.01.02', 'P', 50001)
ON CONFLICT (codigo_conta_contabil) DO NOTHING;
UPDATE zepra_fis.conta_contabil SET tipo_classificacao = 'P' WHERE codigo_conta_contabil IN (50001, 50002);
INSERT INTO zepra_fis.conta_contabil_fornecedor (codigo_conta_contabil) VALUES (50003)
ON CONFLICT (codigo_conta_contabil) DO NOTHING;
INSERT INTO zepra_fis.parametros (codigo_empresa, utiliza_contas_analiticas, criar_conta_analit_fornecedor,
                                  tipo_classificacao_fornec)
VALUES (1, 1, 1, 'P')
ON CONFLICT (codigo_empresa) DO UPDATE SET criar_conta_analit_fornecedor = 1, tipo_classificacao_fornec = 'P';
INSERT INTO zepra_mat.conta_categoria (sequencial_conta_categoria, sequencial_categoria_entrada, codigo_fornecedor,
                                       codigo_conta_contabil, codigo_empresa)
SELECT 50001, 50001, f.codigo_fornecedor, 50003, 1 FROM zepra_mat.fornecedor f WHERE f.id_entidade = 50001
ON CONFLICT (sequencial_conta_categoria) DO NOTHING;

INSERT INTO zepra_mat.armazem (id_armazem, codigo_fornecedor, nome, endereco, bairro, cep, cidade, estado,
                               capacidade_armazenamento, unidade_medida)
SELECT 50001, f.codigo_fornecedor, 'ARMAZÉM CENTRAL', 'RUA DAS INDÚSTRIAS', 'DISTRITO INDUSTRIAL', '15015-000',
       'SÃO JOSÉ DO RIO PRETO', 'SP', 1500, 'KG'
  FROM zepra_mat.fornecedor f WHERE f.id_entidade = 50001
ON CONFLICT (id_armazem) DO NOTHING;
INSERT INTO zepra.notificacao (id_notificacao, data_criacao, remetente, destinatario, assunto, tentativa,
                               notificacao_expirada, msg_erro, data_envio, tabela, chave)
SELECT v.id, v.criacao::timestamp, 'compras@estrela.com.br', 'financeiro@estrela.com.br', v.assunto, v.tentativa, 0,
       v.erro, v.envio::timestamp, 'ZEPRA_MAT.FORNECEDOR', f.codigo_fornecedor::varchar
  FROM zepra_mat.fornecedor f,
       (VALUES (50001, '2026-11-03 09:00:00', 'CADASTRO ATUALIZADO', 0, NULL, '2026-11-03 09:05:00'),
               (50002, '2026-11-10 14:30:00', 'CONTA BANCÁRIA ALTERADA', 2, '550 mailbox unavailable', NULL))
         AS v (id, criacao, assunto, tentativa, erro, envio)
 WHERE f.id_entidade = 50001
ON CONFLICT (id_notificacao) DO NOTHING;
