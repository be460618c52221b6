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
-- His references, a picture of the entity and the transport blocks of his truck.
INSERT INTO zepra_rh.funcionario_referencia (id_funcionario_referencia, codigo_funcionario, referencia, nome, fone1,
                                             fone2, observacao)
VALUES (50001, 50007, 'P', 'JOSÉ MOTA', '(19) 3422-1010', NULL, 'Irmão, mora em Piracicaba.'),
       (50002, 50007, 'C', 'TRANSPORTES RIO CLARO LTDA', '(19) 3533-2020', '(19) 99654-3030',
        'Dirigiu para a transportadora de 2015 a 2023.')
ON CONFLICT (id_funcionario_referencia) DO NOTHING;
SELECT setval('zepra_rh.sq_funcionario_referencia',
              GREATEST((SELECT last_value FROM zepra_rh.sq_funcionario_referencia), 50002));
INSERT INTO zepra_rh.funcionario_arquivo (id_funcionario_arquivo, id_funcionario, descricao, arquivo, data_criacao)
VALUES (50002, 50007, 'carlos.jpg',
        decode(
          'ffd8ffe000104a46494600010101006000600000ffdb0043000d090a0b0a080d0b0a0b0e0e0d0f13201513121213271c1e17' ||
          '202e2931302e292d2c333a4a3e333646372c2d405741464c4e525352323e5a615a50604a51524fffdb0043010e0e0e131113' ||
          '261515264f352d354f4f4f4f4f4f4f4f4f4f4f4f4f4f4f4f4f4f4f4f4f4f4f4f4f4f4f4f4f4f4f4f4f4f4f4f4f4f4f4f4f4f' ||
          '4f4f4f4f4f4f4f4fffc00011080030004003012200021101031101ffc4001f00000105010101010101000000000000000001' ||
          '02030405060708090a0bffc400b5100002010303020403050504040000017d01020300041105122131410613516107227114' ||
          '328191a1082342b1c11552d1f02433627282090a161718191a25262728292a3435363738393a434445464748494a53545556' ||
          '5758595a636465666768696a737475767778797a838485868788898a92939495969798999aa2a3a4a5a6a7a8a9aab2b3b4b5' ||
          'b6b7b8b9bac2c3c4c5c6c7c8c9cad2d3d4d5d6d7d8d9dae1e2e3e4e5e6e7e8e9eaf1f2f3f4f5f6f7f8f9faffc4001f010003' ||
          '0101010101010101010000000000000102030405060708090a0bffc400b51100020102040403040705040400010277000102' ||
          '031104052131061241510761711322328108144291a1b1c109233352f0156272d10a162434e125f11718191a262728292a35' ||
          '363738393a434445464748494a535455565758595a636465666768696a737475767778797a82838485868788898a92939495' ||
          '969798999aa2a3a4a5a6a7a8a9aab2b3b4b5b6b7b8b9bac2c3c4c5c6c7c8c9cad2d3d4d5d6d7d8d9dae2e3e4e5e6e7e8e9ea' ||
          'f2f3f4f5f6f7f8f9faffda000c03010002110311003f00f45a28a2a480a2a1bbb98eced65b998e12352c7a73ec33dcf4ae02' ||
          'ff00c41a8de4e5d6e2482304ec8e262b81ee4727f1fd2a25351339cd44f45a2bceac3c41a8d9ce1dae249e3246f8e562d91e' ||
          'c4f23f0fd6bbfb4b98ef2d62b984e52450c3a71ec71dc74a23352084d489a8a28ab340a28a28032fc4b13cda05dac6b92143' ||
          '633d83027f406bce2bd42fb53b1d3f1f6bb848cb745e4b77e7039c7079ae42fedbc3b733996d75336db892c9e4332fe03031' ||
          'dfff00ad58d457673d58dddd339eaf47f0d44f0e8168b22e0952d8cf62c48fd08ae66c2dbc3b6d3896eb53373b482a9e432a' ||
          'fe23073dbffaf5d7d8ea763a867ec9709215eabc86edce0f38e47345356614a36776cb7451456c74051451401e55777325e5' ||
          'd4b7331cbc8c58f5e3d867b0e950d68eb3a4cfa65d3ab46e6dcb7eee5ea0839c027d78e959d5c8ef7d4e069a7a854d697325' ||
          '9dd457309c3c6c1875e7d8e3b1e950d68e8da4cfa9dd22ac6e2dc37ef25e80018c807d79e942bdf4049b7a1e9545145759de' ||
          '7fffd9', 'hex'),
        '2024-04-02 09:00')
ON CONFLICT (id_funcionario_arquivo) DO NOTHING;
INSERT INTO zepra_fis.historico_bloqueio_transporte (id_historico_bloqueio_transp, id_entidade, codigo_equipamento,
                                                     data_historico_bloqueio, data_criacao, usuario_criacao, situacao,
                                                     motivo)
VALUES (50001, 50007, 701, '2024-05-10', '2024-05-10 07:30', 'zepra', 'B', 'CRLV VENCIDO'),
       (50002, 50007, 701, '2024-05-14', '2024-05-14 16:05', 'zepra', 'D', 'CRLV RENOVADO')
ON CONFLICT (id_historico_bloqueio_transp) DO NOTHING;
