/*
 * Adds the Dunmere, Fennick and Tamberly records to the outgoing invoice fixture and undoes what
 * printing changes before a test runs. The script runs once per process and after the base
 * fixture's, because it updates and refers to rows written there. It leaves copies of the starting
 * numbers, counters and titles in public.dunmere_* tables, and SetUp copies them back over the
 * live tables. The functions at the end let a test read the numbering an invoice ended with and
 * its company's counter, and tell whether a lock or a transaction was left open.
 */
#include "DunmereTeste.h"


#include "frame/U_Datamodule_Library.h"
#include "tests/support/TestDatabase.h"

namespace saidatest {
namespace {

// The plants, a customer in the free-trade zone, forty products (the first
// thirteen in the fiscal price table above their prices; 32 to 40 of the
// group whose observation applies abroad), loads with drivers, and the
// invoices of NotaDunmere with their orders, items, taxes, titles and one
// current-account entry. Kept in public.dunmere_* to start each test afresh.
const char* kCadastros = R"SQL(
    insert into zepra_fis.empresa (codigo_empresa, razao_social, uf, sif)
        values (2, 'Frigorífico Dunmere Krastel S.A.', 'SP', '2231'),
               (3, 'Dunmere Pantanal Carnes Ltda', 'MS', '4410'),
               (4, 'Dunmere Fardel Alimentos Ltda', 'SP', '1187'),
               (5, 'Dunmere Kelbrin Frigorífico Ltda', 'SP', '0912'),
               (7, 'Dunmere Tessaly Indústria de Carnes', 'SP', null),
               (8, 'Frigorífico Fennick do Brasil Ltda', 'SP', '1550'),
               (10, 'Tamberly Carnes e Derivados S.A.', 'SP', '2710');
    insert into zepra_ven.parametros (codigo_empresa, serie, imprime_frete_nota, utiliza_selo_fiscal, percentual_base,
                                      controla_numeracao_nota)
        values (10, '5', 0, 0, 0, 0);
    -- Carriers: the one of the outgoing fixture a company; one without a number.
    update zepra_ven.transportadora set tipo_pessoa = 'J' where id_entidade = 801;
    insert into zepra_ven.transportadora (id_entidade, razao_social, endereco, numero, cidade, uf, cgc,
                                          inscricao_estadual, tipo_pessoa)
        values (802, 'FRETES DO INTERIOR LTDA', 'Rua do Porto', '12', 'Sertãozinho', 'SP', '', 'ISENTO', 'J');
    update zepra_fis.empresa set sif = '3305' where codigo_empresa = 9;
    insert into zepra_mat.nota_saida_sequencia (codigo_empresa, sequencia_nota)
        values (2, 999), (3, 4999), (4, 1999), (5, 2999), (7, 6999), (8, 1999), (9, 8999);
    create table public.dunmere_contador as select * from zepra_mat.nota_saida_sequencia;

    insert into zepra_mat.estado (uf, descricao, regiao) values ('AM', 'Amazonas', 2);
    insert into zepra_ven.categoria_pedido (sequencial_categoria_pedido, descricao, ativa, serie, especie, valida_suframa)
        values (11, 'Venda Zona Franca', 1, '3', 'NF', 1);

    insert into zepra_ven.entidade (id_entidade, nome) values (504, 'Comercial Amazônia de Alimentos');
    insert into zepra_fin.cliente (id_entidade, codigo_cliente, razao_social, tipo_pessoa, cgc, inscricao_estadual,
                                   endereco, numero, bairro, cidade, codigo_cidade, cep, uf, fone, suframa,
                                   data_validade_suframa)
        values (504, 504, 'COMERCIAL AMAZÔNIA DE ALIMENTOS LTDA', 'J', '04567890000112', '04.123.456-7',
                'Avenida Djalma Batista', '1661', 'Chapada', 'Manaus', 1302603, '69050-010', 'AM', '(92) 3642-1000',
                '200123456', timestamp '2026-12-31 00:00:00');

    insert into zepra_ven.produto (codigo_produto, sequencial_produto, descricao, descricao_faturamento,
                                   descricao_exportacao, tipo_frete, codigo_unidade_medida, unidade_peso,
                                   id_classificacao_fiscal, codigo_grupo_icms, peso_embalagem)
        select 700 + n, 7100 + n, 'Corte Dunmere ' || n,
               case n when 13 then 'ALCATRA COMPLETA RESFRIADA'
                      when 14 then 'PICANHA ANGUS MATURADA 21 DIAS'
                      when 15 then 'MÚSCULO DIANTEIRO EM CUBOS'
                      when 16 then 'FÍGADO BOVINO CONGELADO - PEÇA'
                      when 17 then 'COSTELA JANELA SERRADA'
                      when 18 then 'CUPIM TIPO A RESFRIADO'
                      else 'CORTE DUNMERE ' || lpad(n::text, 2, '0') || ' - RESFRIADO' end,
               'FROZEN BEEF CUT D' || lpad(n::text, 2, '0'),
               'C', 'CX', 'KG', (n - 1) % 9 + 1, case when n <= 31 then 3 else 4 end, 0.5
          from generate_series(1, 40) n;
    insert into zepra_ven.item_grupo_icms (id_item_grupo_icms, codigo_grupo_icms, sequencial_categoria_pedido, regiao,
                                           observacao, percentual_reducao, aliquota_icms)
        values (71, 3, 10, 1, 'Produto de origem animal inspecionado pelo Serviço de Inspeção Federal; conservar '
                              || 'resfriado entre 0 e 4 graus. Base de cálculo do ICMS reduzida conforme convênio '
                              || '89/05 e a legislação estadual.', 33.33, 12),
               (72, 3, 11, 2, 'Mercadoria destinada à Zona Franca de Manaus; ICMS desonerado.', null, 12),
               (73, 4, 10, 9, substr(repeat('Exportação de carne bovina congelada, isenta de ICMS nos termos do '
                                            || 'artigo 7º do RICMS e da Lei Complementar 87/96; ', 5), 1, 500), null, 0);
    insert into zepra_ven.item_tabela_preco (sequencial_tabela_preco, sequencial_produto, preco)
        select 900, 7100 + n, 99.90 + n from generate_series(1, 13) n;

    insert into zepra_rh.funcionario (codigo_funcionario, nome)
        values (9001, 'João Batista dos Santos Nogueira Filho'), (9002, 'Antônio Carlos Pereira');
    -- The drivers' entities: a company (its tax number in the company mask) and a person.
    insert into zepra_ven.entidade (id_entidade, nome, tipo_entidade, cpf_cnpj)
        values (9101, 'NOGUEIRA TRANSPORTES LTDA', 'J', '45678901000123'),
               (9102, 'ANTONIO CARLOS PEREIRA', 'F', '98765432100');
    update zepra_rh.funcionario set id_entidade = 9100 + codigo_funcionario - 9000 where codigo_funcionario in (9001, 9002);
    insert into zepra_ven.romaneio (sequencial_romaneio, placa_veiculo, numero_lacre, distribuir, codigo_motorista)
        values (7301, 'DMR4E21', '5520', null, 9001), (7302, 'KLB7H90', null, null, 9002),
               (7303, 'TSL1A11', null, null, null);
    insert into zepra_ven.preco_frete (id_preco_frete, codigo_empresa, codigo_cidade, tipo_frete, valor_frete,
                                       aliquota_icms)
        values (71, 2, 3543402, 1, 180.00, 12), (72, 3, 3170107, 1, 220.00, 12);

    -- Invoices: key, stored number, company, customer, load, category,
    -- operation, freight, first product, products, titles, state.
    create table public.dunmere_nota (k int, numero int, empresa int, cliente int, romaneio int, categoria int,
                                      natureza int, frete numeric, primeiro int, itens int, titulos int,
                                      situacao varchar);
    insert into public.dunmere_nota values
        (7001, 7001, 2, 501, 7301, 10, 5101, 180.00, 13, 6, 3, null),
        (7002, 7002, 2, 502, 7303, 10, 5101, 0, 19, 3, 6, null),
        (7003, 7003, 2, 503, 7303, 10, 7101, 0, 22, 2, 0, null),
        (7004, 7004, 2, 504, 7303, 11, 5101, 0, 24, 2, 1, null),
        (7005, 7005, 2, 501, 7303, 10, 5101, 0, 1, 13, 0, null),
        (7006, 7006, 2, 501, 7303, 10, 5101, 0, 14, 18, 0, null),
        (7007, 7007, 2, 501, 7303, 10, 5101, 75.00, 14, 18, 1, null),
        (7008, 7008, 2, 501, 7303, 10, 5101, 0, 13, 19, 1, null),
        (7009, 7009, 2, 501, 7303, 10, 5101, 0, 1, 7, 0, null),
        (7011, 7011, 4, 501, 7301, 10, 5101, 0, 14, 4, 5, null),
        (7012, 7012, 5, 502, 7302, 10, 5101, 0, 18, 3, 5, null),
        (7021, 7021, 2, 501, 7303, 10, 5101, 180.00, 1, 40, 2, null),
        (7022, 7022, 3, 502, 7302, 10, 5101, 220.00, 14, 3, 1, null),
        (7023, 7023, 7, 502, 7303, 10, 5101, 0, 1, 30, 10, null),
        (7024, 7024, 9, 503, 7302, 10, 7101, 95.50, 32, 4, 2, null),
        (7031, 7031, 2, 501, 7303, 10, 5101, 0, 14, 1, 1, null),
        (7032, 7032, 2, 501, 7303, 10, 5101, 0, 15, 1, 1, null),
        (7033, 7033, 2, 501, 7303, 10, 5101, 0, 16, 1, 1, null),
        (7034, 777, 2, 501, 7303, 10, 5101, 0, 17, 1, 1, 'I'),
        (7041, 7041, 2, 501, 7303, 10, 5101, 0, 14, 1, 1, null),
        (7042, 7042, 2, 501, 7303, 10, 5101, 0, 15, 1, 1, null),
        (7043, 7043, 2, 501, 7303, 10, 5101, 0, 16, 1, 1, null),
        (7044, 7044, 2, 501, 7303, 10, 5101, 0, 17, 1, 1, null),
        (7045, 7045, 2, 501, 7303, 10, 5101, 0, 18, 1, 1, null),
        (7046, 7046, 2, 501, 7303, 10, 5101, 0, 19, 1, 1, null),
        (7047, 7047, 2, 501, 7303, 10, 5101, 0, 20, 1, 1, null),
        (7048, 7048, 2, 501, 7303, 10, 5101, 0, 21, 1, 1, null),
        (7049, 7049, 2, 501, 7303, 10, 5101, 0, 22, 1, 1, null),
        (7050, 7050, 2, 501, 7303, 10, 5101, 0, 23, 1, 1, null),
        (7061, 7061, 2, 501, 7303, 11, 5101, 60.00, 14, 13, 1, null),
        (7062, 7062, 2, 501, 7303, 11, 5101, 60.00, 14, 11, 1, null),
        (8001, 8001, 8, 501, 7301, 10, 5101, 180.00, 13, 6, 2, null),
        (8002, 8002, 8, 502, 7302, 11, 5101, 0, 14, 3, 1, null),
        (8020, 8020, 8, 501, 7303, 11, 5101, 0, 1, 20, 1, null),
        (8021, 8021, 8, 501, 7303, 10, 5101, 0, 1, 19, 1, null),
        (8025, 8025, 8, 501, 7303, 11, 5101, 0, 1, 25, 1, null),
        (8040, 8040, 8, 501, 7303, 11, 5101, 0, 1, 40, 1, null),
        (8034, 877, 8, 501, 7303, 11, 5101, 0, 2, 1, 1, 'I'),
        (9001, 9001, 10, 501, 7301, 10, 5101, 180.00, 13, 5, 0, null),
        (9003, 9003, 10, 503, 7303, 10, 7101, 0, 32, 2, 0, null),
        (9016, 9016, 10, 501, 7303, 11, 5101, 0, 1, 16, 0, null),
        (9017, 9017, 10, 501, 7303, 11, 5101, 0, 1, 17, 0, null),
        (9020, 9020, 10, 501, 7303, 11, 5101, 0, 1, 20, 0, null),
        (9021, 9021, 10, 501, 7303, 11, 5101, 0, 5, 20, 0, null),
        (9034, 9034, 10, 501, 7303, 11, 5101, 0, 1, 34, 0, null);

    -- The Fennick customer's orders: its own order number, a load carried by
    -- the plant, a note over two lines; a rural property delivered to.
    insert into zepra_agr.propriedade_rural (id_propriedade_rural, codigo_propriedade_rural, nome, id_entidade,
                                             endereco, bairro, cidade, uf, cep, telefone, cnpj, inscricao_estadual)
        values (8801, 8801, 'Fazenda Santa Luzia', 502, 'Estrada Municipal UBR-040, km 12', 'Zona Rural',
                'Uberaba', 'MG', '38099-899', '(34) 3336-4455', '11222333000181', '0019876540011');

    insert into zepra_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente,
                                  codigo_representante, sequencial_categoria_pedido, sequencial_romaneio)
        select 20000 + k, 90000 + k, empresa, cliente, 901, categoria, romaneio from public.dunmere_nota;
    update zepra_ven.pedido set pedido_cliente = 'OC-55120', tipo_transporte = 'PR',
                                observacao_nota = 'Entregar na doca 2.' || chr(13) || chr(10) || 'Agendar com o comprador.'
     where sequencial_pedido = 28001;
    update zepra_ven.pedido set pedido_cliente = 'S/N' where sequencial_pedido = 28002;
    update zepra_fin.representante set nome_fantasia = 'OESTE CARNES' where id_entidade = 901;

    insert into zepra_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, codigo_cliente,
                                      sequencial_pedido, sequencial_romaneio, id_transportadora, especie, origem,
                                      codigo_natureza_operacao, data_emissao, data_saida, frete, despesas_acessorias,
                                      tipo_frete, quantidade_volumes, especie_volumes, marca, peso_bruto, peso_liquido,
                                      observacao_corpo, situacao, serie)
        select k, numero, empresa, cliente, 20000 + k, romaneio, case when k <> 7003 then 801 end, 'NF', 'P',
               natureza, timestamp '2026-03-09 00:00:00', timestamp '2026-03-10 00:00:00', frete,
               case when k = 7001 then 35.00 else 0 end, case when k = 7002 then 'F' else 'C' end,
               itens * 12, 'CAIXAS', 'DUNMERE', itens * 1350.75, itens * 1298.40,
               case when k = 7001 then 'Carga paletizada e filmada.' || chr(13) || chr(10)
                                       || 'Conferir o lacre na descarga.' end,
               situacao, case when situacao = 'I' then '1' end
          from public.dunmere_nota;
    update zepra_mat.nota_saida set observacoes = 'Produto sob inspeção: SIF 1550.', valor_icms_frete = 21.60
     where sequencial_nota_saida = 8001;
    update zepra_mat.nota_saida set id_propriedade_rural = 8801 where sequencial_nota_saida = 8002;
    update zepra_mat.nota_saida
       set observacao_corpo = 'Câmara fria: manter a -18 °C.' || chr(13) || chr(10) || 'Descarga na doca 4.'
                              || chr(13) || chr(10) || 'Conferência pelo recebedor.'
     where sequencial_nota_saida in (9001, 9016);
    update zepra_mat.nota_saida set selo_fiscal = 'SF-002710' where sequencial_nota_saida = 9001;
    update zepra_mat.nota_saida set id_transportadora = 802 where sequencial_nota_saida = 9017;
    update zepra_ven.pedido
       set numero_contrato = 'CT-2026/0107',
           observacao_nota = 'Embarque pelo porto de Santos; contêiner refrigerado de 40 pés, temperatura de -18 °C; '
                             || 'documentos originais enviados ao importador por courier.'
     where sequencial_pedido = 29003;

    -- Every third product of an invoice without boxes; the third of the first
    -- invoice priced in its own unit (pieces).
    insert into zepra_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto,
                                              quantidade, peso_liquido, valor_unitario, percentual_desconto,
                                              codigo_unidade_medida, codigo_situacao_tributaria, aliquota_icms,
                                              aliquota_ipi, valor_ipi)
        select d.k * 100 + i, d.k, 7100 + d.primeiro + i - 1,
               case when d.k = 7001 and i = 3 then 40 when d.k = 9001 and i = 2 then 0 when d.k = 9001 and i = 3 then 40
                    when i % 3 = 0 then 0 else i * 6 end,
               round(2950.5 + i * 173.25, 3),
               case when d.k = 7001 and i = 3 then 55.00 else 18.90 + i * 0.35 end, 0,
               case when d.k = 7001 and i = 3 then 'PC' when d.k = 9001 and i in (2, 3) then 'PC' end, '000',
               case when d.cliente = 503 then 0 else 12 end,
               0, 0
          from public.dunmere_nota d, generate_series(1, 40) i
         where i <= d.itens;

    insert into zepra_ven.desconto_nota_saida (id_desconto_nota_saida, sequencial_nota_saida, tipo_desconto,
                                               percentual, valor)
        values (7001, 7001, 'PR', 2.5, 30.00), (7004, 7004, 'SF', 7, 150.00), (7011, 7011, 'CO', 1.5, 25.00),
               (8001, 8001, 'PR', 2.5, 30.00), (8021, 8021, 'CO', 1.5, 25.00), (9001, 9001, 'PR', 2.5, 30.00);

    update zepra_mat.nota_saida n
       set total_produtos = i.total, valor_total = i.total + n.frete + n.despesas_acessorias
      from (select sequencial_nota_saida,
                   sum(round(case when codigo_unidade_medida is not null then quantidade else peso_liquido end
                             * valor_unitario, 2)) total
              from zepra_ven.item_saida_produto group by sequencial_nota_saida) i
     where i.sequencial_nota_saida = n.sequencial_nota_saida
       and n.sequencial_nota_saida in (select k from public.dunmere_nota);

    insert into zepra_fis.tributacao_saida (id_tributacao_saida, sequencial_nota_saida, tipo_imposto, tipo_tributacao,
                                            codigo_natureza_operacao, base_calculo, aliquota, imposto_debitado,
                                            observacao, contador)
        select 700000 + n.sequencial_nota_saida, n.sequencial_nota_saida, 1, 1, n.codigo_natureza_operacao,
               round(n.total_produtos * 0.6667, 2), 12, round(round(n.total_produtos * 0.6667, 2) * 0.12, 2),
               'Redução de base - carne bovina', 1
          from zepra_mat.nota_saida n where n.sequencial_nota_saida in (select k from public.dunmere_nota);
    insert into zepra_fis.tributacao_saida (id_tributacao_saida, sequencial_nota_saida, tipo_imposto, tipo_tributacao,
                                            codigo_natureza_operacao, base_calculo, aliquota, imposto_debitado,
                                            observacao, contador)
        values (710001, 7001, 1, 1, 5102, 800.00, 7, 56.00, 'Alíquota interna reduzida', 2),
               (720001, 7001, 1, 2, 5401, 1500.00, 12, 180.00, 'Substituição tributária', 1);

    -- Titles numbered as the order made them, each linked to its invoice.
    insert into zepra_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, codigo_empresa, sequencial_pedido,
                                          codigo_cliente, data_vencimento, data_vencimento_original, valor)
        select 700000 + d.k * 10 + p, case when d.situacao = 'I' then d.numero::text else '000000' end || '-' || p,
               d.empresa, 20000 + d.k, d.cliente, timestamp '2026-03-09 00:00:00' + p * 28 * interval '1 day',
               timestamp '2026-03-09 00:00:00' + p * 28 * interval '1 day', round(n.valor_total / d.titulos, 2)
          from public.dunmere_nota d
          join zepra_mat.nota_saida n on n.sequencial_nota_saida = d.k
          join generate_series(1, 10) p on p <= d.titulos;
    insert into zepra_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida,
                                                        sequencial_pedido)
        select sequencial_titulo_receber, div(sequencial_titulo_receber - 700000, 10), sequencial_pedido
          from zepra_fin.titulo_receber where sequencial_titulo_receber > 700000;
    create table public.dunmere_titulo as
        select sequencial_titulo_receber, numero_titulo from zepra_fin.titulo_receber
         where sequencial_titulo_receber > 700000;

    insert into zepra_ven.conta_corrente_entidade (id_conta_corrente_entidade, id_entidade, sequencial_nota_saida,
                                                   documento, valor)
        values (7031, 501, 7031, '7031', 100.00);
)SQL";

} // namespace

// Runs the base fixture's script first, since this one builds on its rows: it updates carrier 801
// and company 9, and makes orders and invoices for customers 501 to 503 and representative 901.
// GoogleTest looks the function up by name in the test's own class, so this one hides the base's
// and has to call it. A class derived from DunmereTest that declares its own SetUpTestSuite must
// call this one in the same way.
void DunmereTest::SetUpTestSuite()
{
    // GoogleTest calls SetUpTestSuite once for each suite, while the rows stay in the database
    // from one suite to the next. The flag limits the script to one run per process: its inserts
    // use fixed keys, such as invoice 7001, and its create table statements would fail on tables
    // that already exist.
    static bool pronto = false;
    // Called before the flag is looked at. On later suites it costs nothing, because the base
    // keeps a flag of its own and returns early.
    NotaSaidaTest::SetUpTestSuite();
    if (pronto)
        return;
    // Set before the script runs, so if Exec leaves by an exception the next suite does not start
    // the script again.
    pronto = true;
    // Order inside the script matters. Orders, invoices, items and titles are generated from
    // dunmere_nota, so it is filled before them: 7001 gives order 27001, items 700101 to 700106
    // and titles 770011 to 770013. Totals come from the items, and the tax and title amounts from
    // the totals. Invoice 7031 has one item of 3123.750 at 19.25, which is 60132.19, so its tax
    // base is 40090.13, its tax 4810.82 and its single title 60132.19. The counters and titles are
    // copied right after they are written, before a print can change them.
    quarion::test::Exec(kCadastros);
}

// Rewrites the live rows from the copies instead of reloading the script, so a test may print and
// number invoices without passing its results on to the next one. The values come from the tables
// the script left behind, so changing an invoice's starting number means changing its dunmere_nota
// row.
void DunmereTest::SetUp()
{
    // The base has to go first. It sets SITUACAO and SERIE to null over the whole of NOTA_SAIDA,
    // which would wipe the 'I' and '1' of invoices 7034 and 8034 if it ran after the update below.
    // It also builds the form that the test prints from.
    NotaSaidaTest::SetUp();
    // Three updates join a live table to its copy by key. Invoice 7034 goes back to number 777,
    // state 'I' and series '1', while 7031 gets its own key as number and null for the other two.
    // Company 2's counter returns to 999, and titles regain texts such as 000000-1, or 777-1 for
    // invoice 7034. The current-account entry has no copy, so its document is a literal that must
    // agree with the script. An update neither brings back deleted rows nor removes added ones, so
    // a test that does either has to tidy up itself.
    quarion::test::Exec(
        "update zepra_mat.nota_saida n set nota_saida = d.numero, situacao = d.situacao,"
        "       serie = case when d.situacao = 'I' then '1' end"
        "  from public.dunmere_nota d where d.k = n.sequencial_nota_saida;"
        "update zepra_mat.nota_saida_sequencia s set sequencia_nota = o.sequencia_nota"
        "  from public.dunmere_contador o where o.codigo_empresa = s.codigo_empresa;"
        "update zepra_fin.titulo_receber t set numero_titulo = o.numero_titulo"
        "  from public.dunmere_titulo o where o.sequencial_titulo_receber = t.sequencial_titulo_receber;"
        "update zepra_ven.conta_corrente_entidade set documento = '7031' where id_conta_corrente_entidade = 7031");
}

// Reads the numbering with four separate queries, so it is meant for when the print is over, not
// for a moment halfway through it. Right after SetUp, invoice 7034 gives I, 1, 777 and 777-1, and
// the titles of invoice 7001 read 000000-1,000000-2,000000-3. A test can take one reading before
// and one after a print and compare the fields.
Numeracao NumeracaoDe(int nota)
{
    // The key is an int, so it can be joined into the statement text without quoting.
    const std::string n = std::to_string(nota);
    // The four values fill Numeracao by position, and since its fields are all strings, a changed
    // order in the struct or here would still compile and put values under the wrong names. The
    // cast to bigint gives the number without decimals, so it compares with a plain 777. The
    // titles are found through the relationship table, so one without a link row is not listed.
    // They are sorted by key, which grows with the instalment, because string_agg without an order
    // by promises no order and a comparison with fixed text would be unreliable.
    return {quarion::test::Scalar("select situacao from zepra_mat.nota_saida where sequencial_nota_saida = " + n),
            quarion::test::Scalar("select serie from zepra_mat.nota_saida where sequencial_nota_saida = " + n),
            quarion::test::Scalar("select nota_saida::bigint from zepra_mat.nota_saida where sequencial_nota_saida = " + n),
            quarion::test::Scalar("select string_agg(t.numero_titulo, ',' order by t.sequencial_titulo_receber)"
                                  "  from zepra_fin.titulo_receber t"
                                  "  join zepra_fin.relacionamento_titulo_receber r"
                                  "    on r.sequencial_titulo_receber = t.sequencial_titulo_receber"
                                  " where r.sequencial_nota_saida = " + n)};
}

// Gives the counter as text. Right after SetUp, Contador(2) is 999 and Contador(4) is 1999. The
// script inserts no counter for company 10, whose parameters have controla_numeracao_nota at 0, so
// the query has no row of the script's to find there.
std::string Contador(int empresa)
{
    // Without the cast a column type with decimals would show them in the text, and a comparison
    // with std::to_string(kContadorEmpresa2) would fail on equal numbers.
    return quarion::test::Scalar("select sequencia_nota::bigint from zepra_mat.nota_saida_sequencia"
                                 " where codigo_empresa = " + std::to_string(empresa));
}

// Finds out by trying: it asks for the table lock from a second session and gives it up at once. A
// false after a print means that some session still holds a conflicting lock on the counter table,
// for instance through an update that was neither committed nor rolled back. The answer holds for
// the moment of the call, since the lock is not kept for the caller.
bool ContadorLivre()
{
    // The probe needs a session of its own, because PostgreSQL locks never conflict within one
    // session, and asking on the module's connection would succeed even while the module held the
    // lock. It is opened at the first call and reused by later ones.
    static PGconn* outra = quarion::test::Connect();
    // LOCK TABLE is refused outside a transaction block, so without this begin the probe would
    // report the counter as taken even when it is free.
    PQclear(PQexec(outra, "begin"));
    // With nowait a lock held elsewhere gives an error at once; without it the test would hang
    // until the holder let go, which may be never when the holder is this same process. Exclusive
    // mode conflicts with the locks taken by update and by select for update but not with a plain
    // select, so a session that merely read the counter does not make it look taken.
    PGresult* r = PQexec(outra, "lock table zepra_mat.nota_saida_sequencia in exclusive mode nowait");
    // LOCK TABLE returns no rows, so success shows as PGRES_COMMAND_OK. Other outcomes, a broken
    // connection among them, count as not free. The status has to be read before the result is
    // cleared in the next step.
    const bool livre = PQresultStatus(r) == PGRES_COMMAND_OK;
    PQclear(r);
    // Needed after both outcomes. After a success it releases the lock, which would otherwise
    // block the module's next numbering. After a refusal it ends the failed transaction, in which
    // PostgreSQL would reject further commands, including the lock of the next call.
    PQclear(PQexec(outra, "rollback"));
    return livre;
}

// Complements ContadorLivre: that one sees locks on a single table from outside, while this one
// looks at the module's own connection and also notices a transaction that holds no lock on the
// counter. It reaches the connection through DataModule_Library, so the suite must have been set
// up first.
bool ConexaoOcupada()
{
    // libpq answers from the state it tracks on the client, so the question sends nothing to the
    // server and does not disturb an open transaction. Comparing with PQTRANS_IDLE makes a
    // transaction that failed and still awaits its rollback count as occupied, as does a
    // connection that is broken or has a command running.
    return PQtransactionStatus(DataModule_Library->Database1.Handle()) != PQTRANS_IDLE;
}

} // namespace saidatest
