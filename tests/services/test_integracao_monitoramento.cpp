// The trip-monitoring selections on the real server, over one fixture: the
// company's settings, the trip (with and without driver and weighing, none
// without the company's postcode), the stops (a place, a customer's own
// address, a place stored as 0, an unprinted invoice left out, a master
// manifest's transshipped children), the invoices of each stop and the
// items of an invoice with their batch figures; the trip-monitoring accessor
// on the company's settings.
#include "frame/Quarion.h"
#include "platform/db/Query.h"
#include "platform/soap/Registrations.h"
#include "services/SiviraFullWebService.h"
#include "services/U_IntegracaoMonitoramento.h"
#include "tests/platform/http/FakeHttpPeer.h"
#include "tests/platform/http/SoapPeer.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using quarion::test::Exec;
using quarion::test::Scalar;

// The script deletes before it inserts, so it can run again on the same database. Several rows
// exist only to be left out: invoice 1004 has situacao N, manifest 202 is a child of 200 with
// transbordo_carga 0, and order item 6007 repeats product 9901 under order 2 with a batch weight
// of 1000 and a tare of 99, figures that would stand out if orders were mixed. Expiry dates are
// mostly relative to the server's clock, with five spare hours so that whole-day counts do not tip
// over while the tests run.
const char* const kFixture = R"SQL(
delete from zepra_mat.nota_saida; delete from zepra_ven.pedido; delete from zepra_ven.romaneio;
delete from zepra_fin.local_entrega; delete from zepra_fin.cliente; delete from zepra_ven.parametros;
delete from zepra_fis.empresa where codigo_empresa in (61, 62);
delete from zepra_fin.cep where cep = '89700000'; delete from zepra_fin.cidade where id_cidade = 7701;
delete from zepra_fin.regiao_venda where sequencial_regiao_venda = 5;
delete from zepra_rh.funcionario where codigo_funcionario = 31;
delete from zepra_ven.entidade where id_entidade in (501, 510, 520);
delete from zepra_pec.pesagem;

insert into zepra_fis.empresa (codigo_empresa, razao_social, cgc, cep) values
  (61, 'Frigorífico São João', '12345678000195', '89700000'),
  (62, 'Filial sem CEP', '12345678000276', '99999999');
insert into zepra_fin.cidade (id_cidade, descricao, uf, codigo_municipio_ibge) values (7701, 'Concórdia', 'SC', 4204301);
insert into zepra_fin.cep (cep, codigo_cidade) values ('89700000', 7701);
insert into zepra_ven.parametros (codigo_empresa, utiliza_monitoramento_viagem, web_service_host, web_service_url,
  web_service_usuario, web_service_senha, tipo_monitoramento, temperatura_maxima, temperatura_minima) values
  (61, 1, 'http://monitor.test', 'http://monitor.test/sivirafull/Service.asmx', 'frigorifico', 's3nh4', 'SIVIRA', -12, -18),
  (62, 0, null, null, null, null, null, null, null);
insert into zepra_fin.regiao_venda (sequencial_regiao_venda, nome) values (5, 'Oeste Catarinense');
insert into zepra_ven.entidade (id_entidade, nome, fone) values (501, 'José Motorista', '49 3442-0000'),
  (510, 'Açougue São Jorge', null), (520, 'Mercado Três Irmãos', null);
insert into zepra_rh.funcionario (codigo_funcionario, nome, id_entidade) values (31, 'José Motorista', 501);
insert into zepra_pec.pesagem (id_pesagem, peso_bruto) values (9, 12500.750);

insert into zepra_ven.romaneio (sequencial_romaneio, codigo_empresa, sequencial_regiao_venda, sequencial_transportadora,
  codigo_motorista, id_pesagem, placa_veiculo, possui_romaneio_transbordo, sequencial_romaneio_mestre, transbordo_carga) values
  (100, 61, 5, 8, 31, 9, 'ABC1D23', 0, null, 0),
  (101, 61, 5, 8, null, null, 'XYZ9K88', 0, null, 0),
  (102, 62, 5, 8, null, null, 'QWE1R23', 0, null, 0),
  (200, 61, 5, 8, null, null, 'MST0A00', 1, null, 0),
  (201, 61, 5, 8, null, null, 'FLH1A11', 0, 200, 1),
  (202, 61, 5, 8, null, null, 'FLH2A22', 0, 200, 0);

insert into zepra_fin.cliente (id_entidade, codigo_cliente, razao_social, cgc, endereco, numero, bairro, cidade, latitude, longitude) values
  (510, 10, 'Açougue São Jorge', '11111111000111', 'Rua A', '10', 'Centro', 'Concórdia', '-27.1', '-52.0'),
  (520, 20, 'Mercado Três Irmãos', '22222222000122', 'Rua B', '20', 'Vila', 'Seara', null, null);
insert into zepra_fin.local_entrega (sequencial_local_entrega, codigo_cliente, codigo_local, endereco, numero, bairro,
  cidade, latitude, longitude) values (3000, 10, '3000', 'Rodovia SC-283', 'km 5', 'Interior', 'Concórdia', '-27.2', null);

insert into zepra_ven.pedido (sequencial_pedido, codigo_cliente, codigo_representante, sequencial_romaneio,
  sequencial_local_entrega, ordem_carregamento, data_entrega) values
  (1, 10, null, 100, 3000, 1, '2024-05-02 08:00'),
  (2, 10, null, 100, null, 2, null),
  (3, 20, null, 100, 0, 3, '2024-05-03 09:00'),
  (4, 20, null, 100, null, 4, '2024-05-09 09:00'),
  (5, 10, null, 200, null, 1, null),
  (6, 20, null, 201, null, 1, null),
  (7, 10, null, 202, null, 1, null);
insert into zepra_mat.nota_saida (sequencial_nota_saida, nota_saida, serie, sequencial_pedido, sequencial_romaneio,
  situacao, data_saida, valor_total, peso_bruto, peso_liquido, observacoes_corpo, observacoes_adicionais) values
  (1001, 40101, '1', 1, 100, 'I', '2024-05-01 06:00', 1520.00, 100.5, 98, 'Carga refrigerada', 'Lacre 77'),
  (1002, 40102, '1', 2, 100, 'I', '2024-05-01 06:00', 300.00, 30, 29, null, null),
  (1003, 40103, '1', 3, 100, 'I', '2024-05-01 06:00', 410.00, 41, 40, null, null),
  (1004, 40104, '1', 4, 100, 'N', '2024-05-01 06:00', 999.00, 99, 98, null, null),
  (1005, 40105, '1', 5, 200, 'I', '2024-05-01 06:00', 1.00, 1, 1, null, null),
  (1006, 40106, '1', 6, 201, 'I', '2024-05-01 06:00', 2.00, 2, 2, null, null),
  (1007, 40107, '1', 7, 202, 'I', '2024-05-01 06:00', 3.00, 3, 3, null, null);

delete from zepra_ven.item_saida_produto; delete from zepra_ven.item_pedido; delete from zepra_ven.item_pedido_lote;
delete from zepra_pcp.lote_entrada; delete from zepra_ven.embalagem;
delete from zepra_ven.produto where codigo_produto between 901 and 906;
delete from zepra_mat.unidade_medida where codigo_unidade_medida in ('KG', 'CX');
insert into zepra_mat.unidade_medida (codigo_unidade_medida, descricao) values ('KG', 'Quilograma'), ('CX', 'Caixa');
insert into zepra_ven.produto (codigo_produto, sequencial_produto, descricao, codigo_unidade_medida, tipo_classificacao,
  tara_producao) values
  (901, 9901, 'Picanha', 'KG', null, null), (902, 9902, 'Alcatra', 'KG', null, null),
  (903, 9903, 'Costela', 'KG', null, null), (904, 9904, 'Carcaça', 'KG', 'CCO', 0.2),
  (905, 9905, 'Fraldinha', 'KG', null, 0.2), (906, 9906, 'Miúdos', 'KG', null, null);
insert into zepra_ven.embalagem (sequencial_embalagem, descricao, peso_embalagem_individual, peso_embalagem,
  peso_embalagem_coletiva) values (1, 'Caixa 20 kg', 0.5, 1, 0.25);
-- Invoice 1001 (order 1); the unprinted 1004 (order 4).
insert into zepra_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto, quantidade,
  peso_liquido, valor_unitario, codigo_unidade_medida) values
  (5001, 1001, 9901, 2, 25, 49.9, 'CX'), (5002, 1001, 9902, 5, 10, 39.9, null), (5003, 1001, 9903, 1, 100, 19.9, null),
  (5004, 1001, 9904, 1, 40, 9.9, null), (5005, 1001, 9905, 3, 50, 29.9, null), (5006, 1001, 9906, 1, 5, 4.9, null),
  (5007, 1004, 9901, 1, 1, 1, null);
insert into zepra_ven.item_pedido (id_item_pedido, sequencial_pedido, sequencial_produto, sequencial_embalagem,
  modo_embarque, quantidade_peso_bruto, quantidade_peso, quantidade_embalagem, quantidade_faturar) values
  (6001, 1, 9901, null, 'P', null, 25, null, 2),
  (6002, 1, 9902, 1, 'P', null, 10, null, 5),
  (6003, 1, 9903, 1, 'B', 50, 48, 4, 1),
  (6004, 1, 9904, 1, 'P', null, 40, 4, 5),
  (6005, 1, 9905, 1, 'P', null, 40, 4, 5),
  (6006, 1, 9905, null, null, null, null, null, 5),
  (6007, 2, 9901, null, 'P', null, 1000, null, 1);
insert into zepra_pcp.lote_entrada (sequencial_lote_entrada, data_producao, data_validade) values
  (8001, '2024-04-03', localtimestamp(0) + interval '20 days'),
  (8002, '2024-04-01', localtimestamp(0) + interval '10 days 5 hours'),
  (8003, null, localtimestamp(0) - interval '2 days 5 hours'),
  (8004, '2024-04-05', null),
  (8009, '2020-01-01', '2020-02-01');
insert into zepra_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, sequencial_lote_entrada, peso,
  quantidade, tara_total) values
  (7001, 6001, 8001, 10, 1, 1.5), (7002, 6001, 8002, 15, 1, 2),
  (7003, 6002, 8003, 4, 2, null), (7004, 6002, 8004, 6, 3, null),
  (7005, 6003, null, 0, 1, null), (7006, 6003, null, null, 1, null),
  (7009, 6007, 8009, 1000, 1, 99);
)SQL";

using TLinha = std::vector<std::string>;

// The rows of a selection, each as the texts of the given columns.
std::vector<TLinha> Seleciona(const char* sql, std::vector<std::pair<const char*, std::int64_t>> parametros,
                              std::vector<const char*> colunas)
{
    // The query goes through the program's own database layer, so the tests see the texts that the
    // layer makes of the server's values, such as a decimal comma in 12500,75.
    db::TQuery q("Data_Base");
    q.SQL.SetText(sql);
    // Parameters are bound by name, and each one is an integer key. The names must match those in
    // the selection's text.
    for (const auto& [nome, valor] : parametros)
        q.ParamByName(nome).AsInteger(valor);
    q.Open();
    std::vector<TLinha> linhas;
    // Rows are kept in the order the selection delivers them, and the comparisons with the
    // expected lists depend on it.
    for (; !q.Eof(); q.Next()) {
        TLinha linha;
        // A null becomes the marker <null>, so that it differs from an empty text and from the
        // single blank some selections return. Values follow the order of colunas, not that of the
        // selection.
        for (const char* coluna : colunas)
            linha.push_back(q.FieldByName(coluna).IsNull() ? "<null>" : q.FieldByName(coluna).AsString());
        linhas.push_back(std::move(linha));
    }
    return linhas;
}

// All tests share one connection and one load of the fixture. A change made by one test is
// therefore still there for the tests after it.
class IntegracaoMonitoramento : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        quarion::CarregaModulo();
        testpeer::EnsureApplication();
        // Session rows left by an earlier run are removed before the new connection is opened.
        Exec("delete from zepra.zepra_session");
        // The connection is kept in host because the accessor test later chooses the current
        // company on it.
        host = quarion::test::Connect();
        // The module receives the connection here, before a selection is opened through its
        // database layer.
        DBSync(nullptr, host, nullptr);
        Exec(kFixture);
    }

    // Null until the suite's set-up has connected, and then the same connection for each test.
    static inline PGconn* host = nullptr;
};

TEST_F(IntegracaoMonitoramento, TheCompanysSettingsForTheService)
{
    // The address expected here is the fixture's. The accessor test replaces it in the same row,
    // so this test has to run before that one, as it does in the order of declaration.
    EXPECT_EQ(Seleciona(monitoramento::SQL_PARAMETROS, {{"codigo_empresa", 61}},
                        {"UTILIZA_MONITORAMENTO_VIAGEM", "WEB_SERVICE_HOST", "WEB_SERVICE_URL", "WEB_SERVICE_USUARIO",
                         "WEB_SERVICE_SENHA", "TIPO_MONITORAMENTO"}),
              (std::vector<TLinha>{{"1", "http://monitor.test", "http://monitor.test/sivirafull/Service.asmx",
                                    "frigorifico", "s3nh4", "SIVIRA"}}));
    // An unknown company gives no row at all, rather than one row of nulls.
    EXPECT_TRUE(Seleciona(monitoramento::SQL_PARAMETROS, {{"codigo_empresa", 99}}, {"WEB_SERVICE_URL"}).empty());
}

// A driver and weighing fill their columns; without them the columns stay
// empty; a company whose postcode is missing gives no trip.
TEST_F(IntegracaoMonitoramento, TheTripOfAManifest)
{
    // The expected row below lists its values in exactly this order, so a column added here needs
    // its value at the same place there.
    const std::vector<const char*> colunas = {"IDENTIFICADOR", "CNPJ_UNIDADE", "CODIGO_ORIGEM", "CODIGO_DESTINO",
                                              "DESTINO", "MOTORISTA", "FONE_MOTORISTA", "PESO", "PLACA",
                                              "ID_TRANSPORTADORA", "TEMPERATURA_MAXIMA", "TEMPERATURA_MINIMA", "TIPO",
                                              "ORIGEM", "VALOR"};
    // The origin 4204301 is the municipality code reached from the company's postcode through its
    // city, and destination 5 is the sales region. The driver's phone is stored with the person's
    // entity, not with the employee. The weight 12500.750 loses its last zero and gets a comma.
    // Origin name and value have no source in the fixture and come out as a blank and 0.
    EXPECT_EQ(Seleciona(monitoramento::SQL_VIAGEM, {{"sequencial_romaneio", 100}}, colunas),
              (std::vector<TLinha>{{"100", "12345678000195", "4204301", "5", "Oeste Catarinense", "José Motorista",
                                    "49 3442-0000", "12500,75", "ABC1D23", "8", "-12", "-18", "SIVIRA", " ", "0"}}));
    // Manifest 101 has neither driver nor weighing, yet its row must survive: these links may only
    // add columns, not filter the trip out.
    EXPECT_EQ(Seleciona(monitoramento::SQL_VIAGEM, {{"sequencial_romaneio", 101}}, {"MOTORISTA", "FONE_MOTORISTA", "PESO"}),
              (std::vector<TLinha>{{"<null>", "<null>", "<null>"}}));
    // Manifest 102 belongs to company 62, whose postcode 99999999 the fixture does not enter in
    // the postcode table.
    EXPECT_TRUE(Seleciona(monitoramento::SQL_VIAGEM, {{"sequencial_romaneio", 102}}, {"IDENTIFICADOR"}).empty());
    // The moment of selection, both.
    const auto agora = Seleciona(monitoramento::SQL_VIAGEM, {{"sequencial_romaneio", 100}},
                                 {"ESTIMATIVA_INICIO", "ESTIMATIVA_FIM"});
    // The row is indexed next, so an empty result has to end the test here.
    ASSERT_EQ(agora.size(), 1u);
    // The times come from the clock and cannot be written down as literals. What can be checked is
    // that both columns hold the same moment.
    EXPECT_EQ(agora[0][0], agora[0][1]);
}

// The place's stop, the customer's own address for orders without place
// (and the one stored as 0), the unprinted invoice left out; every stop
// carries the latest date and the number of stops.
TEST_F(IntegracaoMonitoramento, TheStopsOfAManifest)
{
    // The first stop takes its code, address and latitude from the place. The place has no
    // longitude, and the result is 0, not the customer's -52.0. The other two stops use the
    // customer's tax number as code. Among the printed invoices the order dates are 2 May, none
    // and 3 May, so each stop shows 3 May 09:00. The 9 May of order 4 does not count, because its
    // invoice 1004 is unprinted, and for the same reason QTDE_REG is 3 and not 4.
    EXPECT_EQ(Seleciona(monitoramento::SQL_ENTREGAS, {{"sequencial_romaneio", 100}},
                        {"SEQUENCIA", "CODIGO", "ENDERECO", "BAIRRO", "CIDADE", "LATITUDE", "LONGITUDE", "REFERENCIA",
                         "CODIGO_CLIENTE", "SEQUENCIAL_LOCAL_ENTREGA", "ESTIMATIVA_INICIO", "QTDE_REG"}),
              (std::vector<TLinha>{
                  {"1", "3000", "Rodovia SC-283 km 5", "Interior", "Concórdia", "-27.2", "0", "Açougue São Jorge", "10",
                   "3000", "03/05/2024 09:00:00", "3"},
                  {"2", "11111111000111", "Rua A 10", "Centro", "Concórdia", "-27.1", "-52.0", "Açougue São Jorge", "10",
                   "0", "03/05/2024 09:00:00", "3"},
                  {"3", "22222222000122", "Rua B 20", "Vila", "Seara", "0", "0", "Mercado Três Irmãos", "20", "0",
                   "03/05/2024 09:00:00", "3"}}));
}

// A master manifest brings its children marked for transshipment, not
// itself nor the others.
TEST_F(IntegracaoMonitoramento, AMasterManifestBringsItsTransshippedChildren)
{
    // Of the three manifests only 201 counts. The master's own order 5 and order 7 of manifest 202
    // both belong to customer 10, so a wrong selection would show that customer here.
    EXPECT_EQ(Seleciona(monitoramento::SQL_ENTREGAS, {{"sequencial_romaneio", 200}}, {"CODIGO_CLIENTE", "QTDE_REG"}),
              (std::vector<TLinha>{{"20", "1"}}));
    // The invoices are asked for with the master's number, although 40106 is stored under child
    // 201. Stops and invoices have to resolve the children in the same way.
    EXPECT_EQ(Seleciona(monitoramento::SQL_NOTAS,
                        {{"sequencial_romaneio", 200}, {"sequencial_local_entrega", 0}, {"codigo_cliente", 20}},
                        {"NUMERO"}),
              (std::vector<TLinha>{{"40106"}}));
    // Customer 10 does have invoices, 40105 on the master and 40107 on child 202, and neither may
    // come back through the master.
    EXPECT_TRUE(Seleciona(monitoramento::SQL_NOTAS,
                          {{"sequencial_romaneio", 200}, {"sequencial_local_entrega", 0}, {"codigo_cliente", 10}},
                          {"NUMERO"})
                    .empty());
}

// Each stop's invoices as the stops give their keys. The order whose place
// is stored as 0 belongs to its customer's stop only: at another customer's
// stop without place (0) it must not turn up.
TEST_F(IntegracaoMonitoramento, TheInvoicesOfEachStop)
{
    // Takes the two keys that a row of the stops selection delivers, the place and the customer,
    // with 0 standing for no place. The manifest is fixed at 100.
    const auto notas = [](std::int64_t local, std::int64_t cliente) {
        return Seleciona(monitoramento::SQL_NOTAS,
                         {{"sequencial_romaneio", 100}, {"sequencial_local_entrega", local}, {"codigo_cliente", cliente}},
                         {"NUMERO", "REFERENCIA", "OBSERVACOES", "VALOR", "ESTIMATIVA_FIM", "TIPO_OPERACAO",
                          "DIVISAO_EMPRESARIAL", "QTDE_REG"});
    };
    // The place's invoice, and (as the selection has it) the customer's
    // orders without place.
    EXPECT_EQ(notas(3000, 10), (std::vector<TLinha>{{"40101", "Açougue São Jorge", "Carga refrigerada Lacre 77",
                                                     "1520", "02/05/2024 08:00:00", "E", "1", "2"},
                                                    {"40102", "Açougue São Jorge", " ", "300", "02/05/2024 08:00:00",
                                                     "E", "1", "2"}}));
    // Order 2 has no delivery date, so the estimate falls back to the invoice's departure, 1 May
    // 06:00. At the place's stop the same invoice shows 2 May 08:00, the latest date among the two
    // rows there. Invoice 40103 must not appear, although its place is also 0.
    EXPECT_EQ(notas(0, 10), (std::vector<TLinha>{{"40102", "Açougue São Jorge", " ", "300", "01/05/2024 06:00:00",
                                                  "E", "1", "1"}}));
    // Customer 20 has two orders on this manifest, one with place 0 and one with none. Only the
    // first shows, since the invoice of the second, 40104, is unprinted.
    EXPECT_EQ(notas(0, 20), (std::vector<TLinha>{{"40103", "Mercado Três Irmãos", " ", "410", "03/05/2024 09:00:00",
                                                  "E", "1", "1"}}));
}

// The items of an invoice with their product's batch figures in the
// invoice's order (not another order's): the batches' total tare, else one
// from the packaging; without batch weight the shipped gross weight (mode B,
// CCO without packaging and tares); no order item of the product, no
// figures. Days to the earliest expiry are whole days, cut towards zero.
TEST_F(IntegracaoMonitoramento, TheItemsOfAnInvoiceWithTheirBatchFigures)
{
    // Stored relative to the fixture's time.
    const auto Validade = [](int lote) {
        // Reads the stored expiry back in the text form the selection's column has, since a date
        // relative to the load time cannot be a literal in the expected rows.
        return Scalar("select to_char(data_validade, 'DD/MM/YYYY HH24:MI:SS') from zepra_pcp.lote_entrada"
                      " where sequencial_lote_entrada = " + std::to_string(lote));
    };
    // Item 1 has its own unit CX and shows Caixa; the others have none and take the product's KG.
    // Dates are the earliest of the batches, with nulls passed over: item 2 takes its production
    // date from batch 8004 and its expiry from 8003, two days and five hours past, which gives -2
    // and not -3. Its tare is 2.25 + 2.75 = 5, so 10 becomes 15. Item 6 has no order item, so its
    // gross weight is null, but it still has its row and counts in QTDE_REG.
    EXPECT_EQ(Seleciona(monitoramento::SQL_ITENS, {{"SEQUENCIAL_NOTA_SAIDA", 1001}},
                        {"SEQUENCIA", "CODIGO", "DESCRICAO", "UNIDADE", "QUANTIDADE", "PESO_UNITARIO", "VALOR_UNITARIO",
                         "PESO_TOTAL_BRUTO", "PESO_TOTAL_LIQUIDO", "FABRICADO_EM", "VALIDO_ATE", "DIAS_VALIDADE",
                         "CUBAGEM_UNITARIO", "LOTE", "PESO_LIQUIDO_UNITARIO", "QTDE_REG"}),
              (std::vector<TLinha>{
                  // 1.5 + 2 of tare over 10 + 15 of batches.
                  {"1", "901", "Picanha", "Caixa", "2", "25", "49,9", "28,5", "25", "01/04/2024",
                   Validade(8002),
                   "10", "0", " ", "0", "6"},
                  // (2 × 0.5 + 1 + 0.25) + (3 × 0.5 + 1 + 0.25) over 4 + 6.
                  {"2", "902", "Alcatra", "Quilograma", "5", "10", "39,9", "15", "10", "05/04/2024",
                   Validade(8003),
                   "-2", "0", " ", "0", "6"},
                  // 50 by mode B, once for each of the two weightless batch links.
                  {"3", "903", "Costela", "Quilograma", "1", "100", "19,9", "100", "100", "<null>", "<null>", "<null>",
                   "0", " ", "0", "6"},
                  // CCO: the weight alone.
                  {"4", "904", "Carcaça", "Quilograma", "1", "40", "9,9", "40", "40", "<null>", "<null>", "<null>", "0",
                   " ", "0", "6"},
                  // 40 + (0.5 × 4 + 1 + 0.2) × 5, and 0 + 0.2 × 5 for the item without packaging.
                  {"5", "905", "Fraldinha", "Quilograma", "3", "50", "29,9", "57", "50", "<null>", "<null>", "<null>",
                   "0", " ", "0", "6"},
                  {"6", "906", "Miúdos", "Quilograma", "1", "5", "4,9", "<null>", "5", "<null>", "<null>", "<null>",
                   "0", " ", "0", "6"}}));
    // Invoice 1004 does have an item, 5007. The empty result comes from the invoice being
    // unprinted.
    EXPECT_TRUE(Seleciona(monitoramento::SQL_ITENS, {{"SEQUENCIAL_NOTA_SAIDA", 1004}}, {"CODIGO"}).empty());
}

// The accessor takes address, namespace host, Login and Senha from the
// current company's settings; a company without address makes no call.
TEST_F(IntegracaoMonitoramento, TheAccessorUsesTheCompanysSettings)
{
    // The suite's set-up does not run the registrations, and the SOAP client needs its interface
    // and types registered before the call.
    soap::RunRegistrations();
    testpeer::FakeHttpPeer peer;
    ASSERT_TRUE(peer.Listen());
    // The same reply answers whatever arrives. Its namespace is built on the configured host,
    // monitor.test, and not on the address the peer listens on.
    peer.SetHandler([](const testpeer::TRequest&) {
        return testpeer::SoapReply(testpeer::SoapEnvelope(
            "<AutenticarResponse xmlns=\"http://monitor.test/sivirafull/Service.asmx\"><AutenticarResult><Id>1</Id>"
            "</AutenticarResult></AutenticarResponse>"));
    });
    // Only the address is turned to the local peer; web_service_host keeps its value. That way the
    // test can tell where the request goes from the namespace it carries. The change stays in the
    // table for the rest of the suite.
    Exec("update zepra_ven.parametros set web_service_url = '" + peer.Url("/sivirafull/Service.asmx") +
         "' where codigo_empresa = 61");
    // The company is chosen on the connection handed to the module, because the accessor takes no
    // company as an argument.
    quarion::test::Exec(host, "select pkg_zepra.set_empresa(61)");
    const sivira::TAcessoMonitoramento acesso = sivira::AcessoMonitoramento();
    EXPECT_EQ(acesso.Login, "frigorifico");
    EXPECT_EQ(acesso.Senha, "s3nh4");
    // The client is obtained after the address was stored and the company chosen, as it takes its
    // address from those settings.
    const auto retorno = sivira::GetSiviraFullWebServiceSoap()->Autenticar(acesso.Login, acesso.Senha);
    // The requests are indexed below, so the test must stop if none arrived.
    ASSERT_EQ(peer.Requests().size(), 1);
    EXPECT_EQ(peer.Requests()[0].target, "/sivirafull/Service.asmx");
    EXPECT_EQ(peer.Requests()[0].Header("SOAPAction"), "\"http://monitor.test/sivirafull/Service.asmx/Autenticar\"");
    EXPECT_TRUE(peer.Requests()[0].body.contains("<Login>frigorifico</Login>"));
    EXPECT_EQ(retorno->Id, 1);

    // Company 62 has a settings row, but its address is null.
    quarion::test::Exec(host, "select pkg_zepra.set_empresa(62)");
    try {
        // The client is asked for again, so that it works with the settings of the company just
        // chosen. The arguments do not matter, as the call must fail before anything is sent.
        sivira::GetSiviraFullWebServiceSoap()->Autenticar("", "");
        // Reached only if the call returns without an exception, which must count as a failure.
        ADD_FAILURE() << "called";
    } catch (const soap::ESOAPHTTPException& e) {
        // Searching backwards from position 0 can only match at the very start, so this checks the
        // beginning of the message and leaves its remainder open.
        EXPECT_EQ(std::string(e.what()).rfind("No WSDL or URL property was set", 0), 0u);
    }
    // Still the one request of company 61: the exception came before the peer was contacted.
    EXPECT_EQ(peer.Requests().size(), 1);
}

} // namespace
