-- Demo: a third party, an outsourced driver of the packer's company 1 under
-- the plant's FPAS, his entity related to the third party kind.
INSERT INTO zepra_ven.entidade (id_entidade, codigo_entidade, nome, fantasia, tipo_entidade, cpf_cnpj, rg_inscricao,
                                numero_rg, endereco, numero, bairro, cidade, cep, uf, fone, e_mail, aprovacao,
                                data_cadastro, usuario, id_pais, ativa, data_nascimento)
VALUES (50007, 50007, 'CARLOS ALBERTO MOTA', NULL, 'F', '390.533.447-05', 'ISENTO', '23.456.789-0',
        'RUA SÃO BENTO', '310', 'CENTRO', 'PIRACICABA', '13400-010', 'SP', '(19) 99876-5432', NULL, 'S',
        '2024-04-02', 'zepra', 1, 1, '1988-09-21')
ON CONFLICT (id_entidade) DO NOTHING;
INSERT INTO zepra_ven.relacionamento_entidade (id_relacionamento_entidade, id_entidade, id_tipo_entidade)
VALUES (50009, 50007, 110) ON CONFLICT (id_relacionamento_entidade) DO NOTHING;
INSERT INTO zepra_rh.funcionario (codigo_funcionario, id_entidade, codigo_empresa, tipo, nome, data_nascimento,
                                  situacao, sexo, tipo_conta, cnh, data_validade_cnh, nome_mae, situacao_bloqueio,
                                  deficiente_fisico, liberacao_modo, aprovacao_modo, aprovacao_orcamento, id_fpas)
VALUES (50007, 50007, 1, 'TR', 'CARLOS ALBERTO MOTA', '1988-09-21', 'A', 'M', 'S', '04512378901', '2028-09-21',
        'ROSA MARIA MOTA', 'D', 0, 'N', 'N', 'N', 1)
ON CONFLICT (codigo_funcionario) DO NOTHING;
