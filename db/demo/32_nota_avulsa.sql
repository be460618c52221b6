-- Demo: stand-alone invoices (origin 'M') of the Dunmere plants and of
-- Lostara, each with its stored number; printing records it ('I') and
-- renumbers its titles.
--   32001  Fardel (company 4): a company customer, a long description, CIF freight, three titles
--   32002  Kelbrin (company 5): a natural person, four titles
--   32003  Lostara (company 7): six titles in one flowing row
--   32004  Dunmere (company 2): a customer abroad, six titles, five printed beside the amount in words
--   32005  Sorbel (company 6): three titles, the due dates on one line
--   32006  Vornhem's Omberly firm (company 9): six titles
--   32007  company 15: no producer line on the Dunmere forms
--   32008  Harvel (company 1): fourteen items, one a service in wide pieces, over two sheets
--   32009  Alvorin (company 1): fifteen items over two pages, numbered at print time when controla_formulario is 0
--   32010  Kestrune (company 1): twelve items over two pages
--   32011  Pimaro (company 1): fifteen items over two pages
--   32012  Tamberly (company 1): sixteen items, one by the kilogram, and a body observation of two rows
--          written at its line breaks, over two pages
--   32013  Wolmer (company 3): eight goods and four services, one with income tax withheld, in the preview
--   32014  Fennick (company 1): sixteen items over two pages, printed at the rural property 32901 "SITIO D'OESTE"
--          (the form's PropriedadeNotaAvulsa), numbered at print time when controla_formulario is 0
--   32015  Pendrel (company 1): eleven items, a promotional discount and two titles over two forms of the
--          text file, its bytes sent unchanged to the output
--   zepra-host --company 4 --key 32001 --set Setup=OK --output dump ex_impressao_nota_avulsa_dunmere_fardel
--   zepra-host --company 5 --key 32002 --set Setup=OK --output dump ex_impressao_nota_avulsa_dunmere_kelbrin
--   zepra-host --company 7 --key 32003 --set Setup=OK --output dump ex_ImpressaoNotaAvulsaLostara
--   zepra-host --company 2 --key 32004 --set Setup=OK --output dump ex_impressao_nota_avulsa_dunmere
--   (the same key on ex_impressao_nota_avulsa_dunmere_continuo, _tessaly and _vornhem)
--   zepra-host --company 4 --key 32001 --set Setup=OK --output dump ex_ImpressaoNotaAvulsaTornabysQuillan
--   zepra-host --company 9 --key 32006 --set Setup=OK --output dump ex_impressao_nota_avulsa_dunmere_vornhem
--   zepra-host --company 15 --key 32007 --set Setup=OK --output dump ex_impressao_nota_avulsa_dunmere
--   zepra-host --company 1 --key 32008 --set PrintDialog1=OK --set Setup=OK --output dump ex_impressao_nota_avulsa_harvel
--   zepra-host --company 1 --key 32009 --set PrintDialog1=OK --output dump ex_impressao_nota_avulsa_alvorin
--   zepra-host --company 1 --key 32010 --set PrintDialog1=OK --output dump ex_impressao_nota_avulsa_kestrune
--   zepra-host --company 1 --key 32011 --set PrintDialog1=OK --output dump ex_impressao_nota_avulsa_pimaro
--   zepra-host --company 1 --key 32012 --set PrintDialog1=OK --set Setup=OK --output dump ex_impressao_nota_avulsa_tamberly
--   zepra-host --company 3 --key 32013 --set PrintDialog1=OK --output dump ex_impressao_nota_avulsa_wolmer
--   zepra-host --company 1 --key 32014 --set PropriedadeNotaAvulsa=32901 --output dump ex_impressao_nota_avulsa_fennick
--   (the same key on ex_ImpressaoNotaAvulsaFennickNovo)
--   zepra-host --company 1 --key 32015 --output dump ex_impressao_nota_avulsa_pendrel
-- The Harvel entry point hands company 6 invoices to Sorbel (no set-up dialog there):
--   zepra-host --company 6 --key 32005 --set PrintDialog1=OK --output dump ex_impressao_nota_avulsa_harvel
-- The Dunmere entry point hands company 4 and 5 invoices to Fardel and Kelbrin:
--   zepra-host --company 4 --key 32001 --set Setup=OK --output dump ex_impressao_nota_avulsa_dunmere
INSERT INTO zepra_fis.empresa (codigo_empresa, razao_social, uf, sif)
VALUES (2, 'Frigorífico Dunmere Krastel S.A.', 'SP', '2231'), (4, 'Dunmere Fardel Alimentos Ltda', 'SP', '1187'), (5, 'Dunmere Kelbrin Frigorífico Ltda', 'SP', '0912'),
       (7, 'Frigorífico Lostara Ltda', 'MT', '3305'), (1, 'Frigorífico Harvel Ltda', 'SP', '1044'),
       (6, 'Sorbel Alimentos S.A.', 'SP', '4410'), (9, 'Entreposto Omberly', 'SP', '3305'),
       (15, 'Dunmere Quinze Carnes Ltda', 'SP', '1515'), (3, 'Wolmer Alimentos Ltda', 'SP', '3303')
ON CONFLICT (codigo_empresa) DO NOTHING;
INSERT INTO zepra_mat.nota_saida_sequencia (codigo_empresa, sequencia_nota)
VALUES (1, 999), (2, 1999), (4, 2999), (5, 3999), (6, 5999), (7, 4999), (9, 5999), (15, 1499), (3, 2499)
ON CONFLICT (codigo_empresa) DO NOTHING;

INSERT INTO zepra_ven.categoria_pedido (sequencial_categoria_pedido, descricao, ativa)
VALUES (32, 'Venda avulsa', 1)
ON CONFLICT (sequencial_categoria_pedido) DO NOTHING;
INSERT INTO zepra_ven.grupo_icms (sequencial_grupo_icms, descricao)
SELECT DISTINCT codigo_grupo_icms, 'Grupo ' || codigo_grupo_icms FROM zepra_ven.produto WHERE codigo_grupo_icms IS NOT NULL
ON CONFLICT (sequencial_grupo_icms) DO NOTHING;
INSERT INTO zepra_ven.item_grupo_icms (id_item_grupo_icms, codigo_grupo_icms, sequencial_categoria_pedido, regiao,
                                       codigo_situacao_tributaria, observacao, regime_ricms_decreto_49113)
SELECT 32000 + g.sequencial_grupo_icms, g.sequencial_grupo_icms, 32, 1, '000',
       'Base de cálculo do ICMS reduzida conforme o artigo 39 do Anexo II do RICMS/SP.', 0
  FROM zepra_ven.grupo_icms g
ON CONFLICT (id_item_grupo_icms) DO NOTHING;

-- The customers are the outgoing demos' 30001 (a company), 31003 (a natural person)
-- and 30002 (abroad).
INSERT INTO zepra_ven.transportadora (id_entidade, sequencial_transportadora, razao_social, endereco, numero, cidade,
                                      uf, cgc, inscricao_estadual)
VALUES (32801, 32801, 'TRANSPORTADORA CAMPINEIRA LTDA', 'Rodovia Dom Pedro I', 'km 132', 'Campinas', 'SP',
        '44555666000177', '244.556.778.110')
ON CONFLICT (id_entidade) DO NOTHING;

CREATE TEMPORARY TABLE demo_avulsa (k int, numero int, empresa int, cliente int, itens int, titulos int, frete numeric);
INSERT INTO demo_avulsa VALUES
  (32001, 3101, 4, 30001, 3, 3, 120.00),
  (32002, 3102, 5, 31003, 2, 4, 0),
  (32003, 3103, 7, 30001, 4, 6, 0),
  (32004, 3104, 2, 30002, 2, 6, 0),
  (32005, 3105, 6, 30001, 3, 3, 0),
  (32006, 3106, 9, 30001, 2, 6, 0),
  (32007, 3107, 15, 31003, 2, 1, 0),
  (32008, 3108, 1, 30001, 14, 2, 0),
  (32009, 3109, 1, 30001, 15, 2, 0),
  (32010, 3110, 1, 30001, 12, 2, 0),
  (32011, 3111, 1, 31003, 15, 3, 0),
  (32012, 3112, 1, 30001, 16, 2, 0),
  (32013, 3113, 3, 30001, 12, 4, 0),
  (32014, 3114, 1, 30001, 16, 2, 0),
  (32015, 3115, 1, 30001, 11, 2, 0);

INSERT INTO zepra_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, codigo_cliente, origem,
                                  sequencial_categoria_pedido, sequencial_transportadora, codigo_natureza_operacao,
                                  data_emissao, data_saida, frete, despesas_acessorias, tipo_frete, quantidade_volumes,
                                  especie_volumes, peso_bruto, peso_liquido, placa_veiculo, valor_ipi,
                                  observacoes_corpo, observacoes_adicionais)
SELECT k, numero, empresa, cliente, 'M', 32, CASE WHEN k <> 32002 THEN 32801 END, 5101,
       timestamp '2026-03-09 00:00:00', timestamp '2026-03-10 08:00:00', frete, 0,
       CASE WHEN frete > 0 THEN 'C' ELSE 'F' END, itens * 10, 'CAIXAS', itens * 310.5, itens * 300.25, 'CPS2B45', 0,
       CASE WHEN k = 32001 THEN 'Entrega na doca 2, das 7h às 11h.'
            WHEN k = 32012 THEN 'Carga paletizada e filmada, conferir o lacre na descarga.' || chr(13) || chr(10)
                                || 'Entrega na doca 4, das 6h às 10h, com agendamento prévio pelo telefone do cliente.'
                                || chr(13) || chr(10) || 'Temperatura de expedição entre 0 e 4 graus.' END,
       CASE WHEN k = 32001 THEN 'Documento emitido em substituição à nota de produtor rural número 5521.' END
  FROM demo_avulsa
ON CONFLICT (sequencial_nota_saida) DO NOTHING;

INSERT INTO zepra_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, codigo_produto, descricao,
                                         codigo_unidade_medida, quantidade, peso, valor_unitario, valor_total, icms,
                                         codigo_situacao_tributaria, tipo)
SELECT d.k * 100 + i, d.k, p.codigo_produto,
       CASE WHEN d.k = 32001 AND i = 1
            THEN 'Contrafilé bovino maturado 21 dias, peças de 2,5 kg embaladas a vácuo, conservar entre 0 e 4 graus'
            WHEN d.k = 32008 AND i = 5
            THEN 'Serviço de desossa, porcionamento e embalagem a vácuo dos cortes desta nota, conforme o pedido do '
                 || 'cliente, com etiquetas de rastreabilidade por lote e temperatura de expedição entre 0 e 4 graus; '
                 || 'paletização em madeira tratada e filme estirável.'
            ELSE p.descricao END,
       CASE WHEN d.k = 32012 AND i = 2 THEN 'KG' ELSE 'CX' END, i * 5, 200.5 + i * 12.25, 21.40 + i * 0.5, round((200.5 + i * 12.25) * (21.40 + i * 0.5), 2), 12, '000',
       CASE WHEN d.k = 32008 AND i = 5 OR d.k = 32013 AND i > 8 THEN 'S' ELSE 'P' END
  FROM demo_avulsa d
  JOIN generate_series(1, 20) i ON i <= d.itens
  JOIN LATERAL (SELECT codigo_produto, descricao FROM zepra_ven.produto ORDER BY codigo_produto OFFSET i - 1 LIMIT 1) p
    ON TRUE
ON CONFLICT (sequencial_item_nota_servico) DO NOTHING;

UPDATE zepra_mat.item_nota_servico SET irrf = 1.5, iss = 5 WHERE sequencial_item_nota_servico = 3201309;
UPDATE zepra_mat.item_nota_servico SET iss = 5 WHERE sequencial_nota_saida = 32013 AND tipo = 'S';

UPDATE zepra_mat.nota_saida n
   SET total_produtos = i.total, valor_total = i.total + n.despesas_acessorias
  FROM (SELECT sequencial_nota_saida, sum(valor_total) total FROM zepra_mat.item_nota_servico
         GROUP BY sequencial_nota_saida) i
 WHERE i.sequencial_nota_saida = n.sequencial_nota_saida AND n.sequencial_nota_saida IN (SELECT k FROM demo_avulsa);

INSERT INTO zepra_fis.tributacao_saida (id_tributacao_saida, sequencial_nota_saida, tipo_imposto, tipo_tributacao,
                                        codigo_natureza_operacao, base_calculo, aliquota, imposto_debitado,
                                        observacao, contador)
SELECT 320000 + n.sequencial_nota_saida, n.sequencial_nota_saida, 1, 1, 5101, round(n.total_produtos * 0.6667, 2), 12,
       round(round(n.total_produtos * 0.6667, 2) * 0.12, 2), 'Redução de base', 1
  FROM zepra_mat.nota_saida n WHERE n.sequencial_nota_saida IN (SELECT k FROM demo_avulsa)
ON CONFLICT (id_tributacao_saida) DO NOTHING;

-- The stand-alone forms print as installments only the titles of a kind.
INSERT INTO zepra_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao)
VALUES (32001, 'DM', 'DUPLICATA') ON CONFLICT DO NOTHING;
INSERT INTO zepra_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, codigo_empresa, codigo_cliente,
                                      data_vencimento, data_vencimento_original, valor, sequencial_especie_titulo)
SELECT 3200000 + (d.k - 32000) * 20 + p, '000000-' || p, d.empresa, d.cliente,
       timestamp '2026-03-09 00:00:00' + p * 30 * interval '1 day',
       timestamp '2026-03-09 00:00:00' + p * 30 * interval '1 day', round(n.valor_total / d.titulos, 2), 32001
  FROM demo_avulsa d
  JOIN zepra_mat.nota_saida n ON n.sequencial_nota_saida = d.k
  JOIN generate_series(1, 10) p ON p <= d.titulos
ON CONFLICT (sequencial_titulo_receber) DO NOTHING;
INSERT INTO zepra_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida)
SELECT sequencial_titulo_receber, 32000 + div(sequencial_titulo_receber - 3200000, 20)
  FROM zepra_fin.titulo_receber WHERE sequencial_titulo_receber > 3200000 AND sequencial_titulo_receber < 3201000
ON CONFLICT DO NOTHING;

-- The Pendrel form reads the titles of its invoice by the title's own link.
UPDATE zepra_fin.titulo_receber SET sequencial_nota_saida = 32015
 WHERE sequencial_titulo_receber > 3200000 + 15 * 20 AND sequencial_titulo_receber <= 3200000 + 16 * 20;
INSERT INTO zepra_mat.nota_saida_desconto (id_nota_saida_desconto, sequencial_nota_saida, tipo, percentual, valor)
VALUES (32015, 32015, 'PR', 2, 150.00)
ON CONFLICT (id_nota_saida_desconto) DO NOTHING;

INSERT INTO zepra_agr.propriedade_rural (id_propriedade_rural, nome, endereco, bairro, cidade, cep, uf,
                                         inscricao_produtor)
VALUES (32901, 'SITIO D''OESTE', 'Estrada do Sitio D''Oeste, km 4', 'Zona Rural', 'Campo Verde', '78840000', 'MT',
        'PR-32901')
ON CONFLICT (id_propriedade_rural) DO NOTHING;

DROP TABLE demo_avulsa;
