-- Two pending pre-registrations for the office, a change log of the demo
-- customer 50001 and a postcode without a city for the postcode registry.
INSERT INTO zepra_ven.entidade_pre_cadastro (id_entidade_pre_cadastro, razao_social, fantasia, endereco,
       endereco_numero, endereco_bairro, cidade, cep, uf, id_pais, tipo_entidade, cpf_cnpj, rg_inscricao,
       data_cadastro, situacao, observacao, usuario_criacao)
VALUES (50001, 'CASA DE CARNES BOA VISTA LTDA', 'BOA VISTA', 'RUA GENERAL GLICÉRIO', '1200', 'CENTRO',
        'SÃO JOSÉ DO RIO PRETO', '15015-000', 'SP', 1, 'J', '11444777000161', 'ISENTO', '2026-03-02', 'P',
        'VISITADO PELO AGENTE', 'ZEPRA'),
       (50002, 'MARIA APARECIDA DOS SANTOS', 'EMPORIO DA MARIA', 'RUA SILVA JARDIM', '45', 'BOA VISTA',
        'SÃO JOSÉ DO RIO PRETO', '15015-000', 'SP', 1, 'F', '11144477735', 'ISENTO', '2026-03-03', 'P',
        NULL, 'AGENTE')
ON CONFLICT (id_entidade_pre_cadastro) DO NOTHING;

INSERT INTO zepra.parametro_log (data_alteracao, usuario, nome_tabela, chave_tabela, nome_campo, valor_anterior,
                                 valor_atual)
SELECT v.data::timestamp, v.usuario, v.tabela, c.codigo_cliente::text, v.campo, v.anterior, v.atual
  FROM (VALUES ('2026-03-02 09:15:00', 'ZEPRA', 'ZEPRA_FIN.CLIENTE', 'LIMITE_CREDITO', '5000', '8000'),
               ('2026-03-02 09:16:00', 'ZEPRA', 'ZEPRA_VEN.ENTIDADE', 'FONE', '(17) 3222-1000', '(17) 3222-1010'))
       AS v (data, usuario, tabela, campo, anterior, atual)
  JOIN zepra_fin.cliente c ON c.id_entidade = 50001
 WHERE NOT EXISTS (SELECT 1 FROM zepra.parametro_log l WHERE l.chave_tabela = c.codigo_cliente::text);

INSERT INTO zepra_fin.cep (cep, logradouro, codigo_cidade)
VALUES ('15020-000', 'AVENIDA BADY BASSITT', NULL) ON CONFLICT (cep) DO NOTHING;

-- A certificate of clearance of debts of the demo customer 50001.
INSERT INTO zepra_fin.cliente_cnd (id_cliente_cnd, codigo_cliente, numero, protocolo, data_validade)
SELECT 50001, c.codigo_cliente, '0012.3456.7890', '2026.03.001', '2026-06-30'
  FROM zepra_fin.cliente c WHERE c.id_entidade = 50001
ON CONFLICT (id_cliente_cnd) DO NOTHING;
