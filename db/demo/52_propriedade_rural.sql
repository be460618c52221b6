-- Demo: the agricultural cooperative 60, whose customer screens show rural
-- properties, and Boa Vista's farm with its soy crop, a plot, a partner and
-- a land registration; the crops, varieties, units and collection point
-- they are coded with.
INSERT INTO zepra_fis.empresa (codigo_empresa, razao_social, uf, ramo_atividade)
VALUES (60, 'COOPERATIVA AGRÍCOLA VALE VERDE', 'MS', 'AGRI') ON CONFLICT (codigo_empresa) DO NOTHING;
INSERT INTO zepra_mat.estado (uf, nome) VALUES ('MS', 'MATO GROSSO DO SUL') ON CONFLICT (uf) DO NOTHING;
UPDATE zepra_mat.estado SET nome = 'MATO GROSSO DO SUL' WHERE uf = 'MS' AND nome IS NULL;
INSERT INTO zepra_mat.unidade_medida (codigo_unidade_medida, descricao) VALUES ('HA', 'HECTARE'), ('SC', 'SACA 60 KG')
ON CONFLICT (codigo_unidade_medida) DO NOTHING;
INSERT INTO zepra_agr.cultura (id_cultura, codigo_cultura, descricao) VALUES (52001, 1, 'SOJA'), (52002, 2, 'MILHO')
ON CONFLICT (id_cultura) DO NOTHING;
INSERT INTO zepra_agr.variedade (id_variedade, codigo_variedade, descricao, id_cultura)
VALUES (52001, 11, 'SOJA INTACTA', 52001), (52002, 21, 'MILHO SAFRINHA', 52002) ON CONFLICT (id_variedade) DO NOTHING;
INSERT INTO zepra_agr.posto_coleta (id_posto_coleta, codigo_posto_coleta, nome_posto)
VALUES (52001, 'CG1', 'POSTO CAMPO GRANDE') ON CONFLICT (id_posto_coleta) DO NOTHING;
INSERT INTO zepra_agr.propriedade_rural (id_propriedade_rural, codigo_propriedade_rural, nome, id_entidade, endereco,
       cidade, uf, cep, cartorio, cidade_cartorio, uf_cartorio, tipo_posse, area_total, unidade_area, area_propria,
       area_arrendada, produtividade, unidade_produtividade, plantio_direto, possui_agricultura_precisao, id_posto_coleta,
       nome_grupo)
VALUES (52001, 52001, 'FAZENDA BOA VISTA', 50005, 'RODOVIA BR-163, KM 480', 'CAMPO GRANDE', 'MS', '79002-000',
        '1º OFÍCIO DE CAMPO GRANDE', 'CAMPO GRANDE', 'MS', 'P', 1200, 'HA', 1200, 0, 60, 'SC', 1, 0, 52001,
        'FAMÍLIA BOA VISTA')
ON CONFLICT (id_propriedade_rural) DO NOTHING;
INSERT INTO zepra_agr.propriedade_rural_cultura (id_propriedade_rural_cultura, id_propriedade_rural, id_cultura,
       id_variedade, safra_safrinha, area_plantio, unidade_plantio, produtividade_estimada, unidade_produtividade)
VALUES (52001, 52001, 52001, 52001, 1, 800, 'HA', 62, 'SC') ON CONFLICT (id_propriedade_rural_cultura) DO NOTHING;
INSERT INTO zepra_agr.talhao (id_talhao, id_propriedade_rural, nome, area, unidade_area, id_cultura_anterior,
       id_cultura_atual, id_variedade_atual)
VALUES (52001, 52001, 'TALHÃO SEDE', 300, 'HA', 52002, 52001, 52001) ON CONFLICT (id_talhao) DO NOTHING;
INSERT INTO zepra_agr.socio (id_socio, id_propriedade_rural, nome, documento, percentual_capital)
VALUES (52001, 52001, 'JOSÉ CARLOS BOA VISTA', '529.982.247-25', 100) ON CONFLICT (id_socio) DO NOTHING;
INSERT INTO zepra_agr.propriedade_rural_matricula (id_propriedade_rural_matricula, id_propriedade_rural,
       numero_matricula, area_plantada, area_total)
VALUES (52001, 52001, '45.871', 800, 1200) ON CONFLICT (id_propriedade_rural_matricula) DO NOTHING;
