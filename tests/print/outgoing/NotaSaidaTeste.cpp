/*
 * Builds the records and the form that outgoing invoice tests print from, then picks the printed
 * text apart. The records are inserted once per process. The module is lent a connection that
 * tests reach through Conexao(), because the selection of invoices to print is written on that
 * same connection. SetUp clears the print marks and sends five grids to one memory connector;
 * Imprime fills the selection, prepares the form, runs a print routine and returns the dump.
 * Further functions take pages, lines and columns from that text, and RodaHost gets a dump from a
 * separate host process.
 */
#include "NotaSaidaTeste.h"

#include <QProcess>
#include <QProcessEnvironment>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "frame/Quarion.h"
#include "frame/U_Datamodule_Library.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/Utf8.h"
#include "print/component/Connector.h"
#include "tests/support/Golden.h"
#include "tests/support/TestDatabase.h"

namespace saidatest {
namespace {

// Companies 1 (Harvel), 6 (Sorbel) and 9 (no series); customers at home, a
// natural person and one abroad; thirty products, nine NCM classifications;
// and the invoices of the Nota enum with their orders, items and taxes.
const char* kCadastros = R"SQL(
    insert into zepra.config_zepra (calculo_faturamento, tabela_pauta) values ('METODO_A', 900);
    insert into zepra_fis.empresa (codigo_empresa, razao_social, uf)
        values (1, 'Frigorífico Harvel Ltda', 'SP'), (6, 'Sorbel Alimentos S.A.', 'SP'), (9, 'Entreposto Nove', 'SP');
    insert into zepra_ven.parametros (codigo_empresa, serie, imprime_frete_nota, utiliza_selo_fiscal, percentual_base,
                                      observacao_local_entrega)
        values (1, '1', 0, 1, 0, 'Entregar em horário comercial, das 8h às 17h; doca 3.'),
               (6, '2', 1, 0, 0, null),
               (9, null, 0, 0, 0, null);
    insert into zepra_ven.tipo_faturamento (id_tipo_faturamento, descricao, porta_impressora)
        values (3, 'Venda', '/dev/usb/lp3'), (4, 'Nota de serviço', '/dev/usb/lp4');
    insert into zepra_mat.estado (uf, descricao, regiao)
        values ('SP', 'São Paulo', 1), ('MG', 'Minas Gerais', 1), ('EX', 'Exterior', 9);
    insert into zepra_fis.natureza_operacao (codigo_natureza_operacao, descricao)
        values (5101, 'VENDA DE PRODUÇÃO DO ESTABELECIMENTO'),
               (7101, 'VENDA DE PRODUÇÃO DO ESTABELECIMENTO PARA O EXTERIOR');
    insert into zepra_ven.categoria_pedido (sequencial_categoria_pedido, descricao, ativa, serie, especie, valida_suframa)
        values (10, 'Venda', 1, '1', 'NF', 0), (99, 'Serviço', 1, 'U', 'NS', 0), (150, 'Avulsa', 1, '1', 'NA', 0);
    insert into zepra_fis.classificacao_fiscal (id_classificacao_fiscal, codigo_classificacao, codigo_ncm)
        select n, lpad(n::text, 2, '0'), '0201' || lpad((n * 1000)::text, 4, '0') from generate_series(1, 9) n;

    insert into zepra_ven.produto (codigo_produto, sequencial_produto, descricao, descricao_faturamento,
                                   descricao_exportacao, tipo_frete, codigo_unidade_medida, unidade_peso,
                                   id_classificacao_fiscal, codigo_grupo_icms, peso_embalagem)
        select 100 + n, 5000 + n, 'Corte ' || n,
               case n when 1 then 'PICANHA BOVINA RESFRIADA A VÁCUO'
                      when 2 then 'CONTRAFILÉ MATURADO EM PEÇA'
                      when 3 then 'ACÉM EM CUBOS CONGELADO - CAIXA 20KG'
                      when 4 then 'CORAÇÃO BOVINO CONGELADO'
                      when 5 then 'LÍNGUA BOVINA SALGADA'
                      else 'CORTE BOVINO ' || lpad(n::text, 2, '0') || ' - RESFRIADO' end,
               'FROZEN BEEF CUT ' || lpad(n::text, 2, '0'),
               case when n % 7 = 0 then 'F' else 'C' end, 'CX', 'KG',
               case when n <= 9 then n else (n - 1) % 3 + 1 end,
               case when n <= 20 then 1 else 2 end, 0.5
          from generate_series(1, 30) n;

    insert into zepra_ven.item_grupo_icms (id_item_grupo_icms, codigo_grupo_icms, sequencial_categoria_pedido, regiao,
                                           observacao, regime_ricms_decreto_49113, percentual_reducao, aliquota_icms)
        values (1, 1, 10, 1, 'Redução da base de cálculo do ICMS nos termos do artigo 39 do Anexo II do RICMS/SP, '
                             || 'aprovado pelo Decreto 45.490/2000; carga tributária equivalente a 7% sobre o valor '
                             || 'da operação, conforme legislação estadual vigente para produtos comestíveis resultantes '
                             || 'do abate de gado bovino.', 0, 33.33, 12),
               (2, 2, 10, 1, 'ICMS diferido conforme art. 350 do RICMS.', 1, null, 12);

    insert into zepra_ven.item_tabela_preco (sequencial_tabela_preco, sequencial_produto, preco)
        values (900, 5001, 45.80), (900, 5002, 60.00), (900, 5003, 10.00), (900, 5004, 0);

    insert into zepra_ven.entidade (id_entidade, nome)
        values (501, 'Distribuidora de Carnes Três Corações'), (502, 'José Antônio da Conceição'),
               (503, 'Shanghai Meat Import Co.'), (801, 'Transportes Rápido São Paulo');
    insert into zepra_fin.cliente (id_entidade, codigo_cliente, razao_social, tipo_pessoa, cgc, inscricao_estadual,
                                   endereco, numero, bairro, cidade, codigo_cidade, cep, uf, fone,
                                   regime_ricms_decreto_49113)
        values (501, 501, 'DISTRIBUIDORA DE CARNES TRÊS CORAÇÕES LTDA', 'J', '12345678000195', '110.042.490.114',
                'Rua das Acácias', '45', 'Jardim São Luís', 'Ribeirão Preto', 3543402, '14020-260', 'SP',
                '(16) 3610-2200', 1),
               (502, 502, 'JOSÉ ANTÔNIO DA CONCEIÇÃO', 'F', '12345678909', '0012345670081', 'Avenida Brasil', '1200',
                'Centro', 'Uberaba', 3170107, '38010-000', 'MG', '(34) 3332-1000', 0),
               (503, 503, 'SHANGHAI MEAT IMPORT CO.', 'E', null, null, 'No. 88 Huaihai Road', 'Suite 1201',
                'Huangpu', 'Xangai', null, null, 'EX', '+86 21 5555 0100', 0);
    insert into zepra_ven.transportadora (id_entidade, razao_social, endereco, numero, cidade, uf, cgc,
                                          inscricao_estadual)
        values (801, 'TRANSPORTES RÁPIDO SÃO PAULO LTDA', 'Av. dos Bandeirantes', '1500', 'Guarulhos', 'SP',
                '98765432000110', '336.123.456.110');
    insert into zepra_fin.representante (id_entidade, razao_social, tipo_comissao) values (901, 'Vendas Oeste', 1);
    insert into zepra_ven.romaneio (sequencial_romaneio, placa_veiculo, numero_lacre, distribuir)
        values (301, 'ABC1D23', '4471', null), (302, 'XYZ9K88', '.', null), (303, 'QWE2R34', null, null);
    insert into zepra_ven.local_entrega (id_local_entrega, nome, endereco, numero, bairro, cidade, cep, uf)
        values (401, 'Filial Ribeirão - Câmara Fria', 'Rodovia Anhanguera km 312', 's/n', 'Distrito Industrial',
                'Ribeirão Preto', '14079-000', 'SP');
    insert into zepra_ven.preco_frete (id_preco_frete, codigo_empresa, codigo_cidade, tipo_frete, valor_frete,
                                       aliquota_icms)
        values (1, 1, 3543402, 1, 350.00, 12), (2, 6, 3543402, null, 280.00, 12);
    insert into zepra_fin.indice (codigo_indice, descricao) values (2, 'DÓLAR');
    insert into zepra_ven.ordem_venda (id_ordem_venda, codigo_moeda) values (71, 2);
    insert into zepra_ven.invoice (id_invoice, id_ordem_venda) values (61, 71);
    insert into zepra_ven.container (id_container, id_invoice, valor_taxa_cambio) values (51, 61, 5.1234);

    -- Invoices: (key, number, company, customer, load, products, species, category, operation).
    create temporary table nota_fixture (k int, numero int, empresa int, cliente int, romaneio int, itens int,
                                         especie varchar, categoria int, natureza int);
    insert into nota_fixture values
        (1001, 1201, 1, 501, 301, 5, 'NF', 10, 5101),
        (1002, 1202, 1, 501, 303, 15, 'NF', 10, 5101),
        (1003, 1203, 1, 501, 303, 27, 'NF', 10, 5101),
        (1004, 1204, 1, 503, 303, 9, 'NF', 10, 7101),
        (1005, 1205, 1, 502, 303, 3, 'NS', 99, 5101),
        (1006, 1206, 1, 501, 303, 2, 'NF', 10, 5101),
        (1007, 1207, 1, 501, 303, 13, 'NF', 10, 5101),
        (1009, 1209, 9, 501, 303, 2, 'NF', 10, 5101),
        (1010, 1210, 1, 501, 303, 2, 'NA', 150, 5101),
        (6001, 6301, 6, 501, 302, 4, 'NF', 10, 5101),
        (6002, 6302, 6, 501, 303, 16, 'NF', 10, 5101),
        (6003, 6303, 6, 503, 303, 3, 'NF', 10, 7101),
        (6004, 6304, 6, 501, 303, 15, 'NF', 10, 5101);

    insert into zepra_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente,
                                  codigo_representante, sequencial_categoria_pedido, sequencial_romaneio,
                                  id_local_entrega, numero_contrato, observacao_corpo_nota, observacao_nota)
        select 10000 + k, 88000 + k, empresa, cliente, 901, categoria, romaneio,
               case when k = 1001 then 401 end,
               case when cliente = 503 then 'CT-2026/0042' end,
               case when k in (1001, 6001) then 'Pedido conferido pelo cliente; paletização padrão PBR.' end,
               case when k = 1004 then
                        'Shipment under contract CT-2026/0042. Halal certified frozen beef, temperature -18C. '
                     || 'Payment: 30% advance, balance against documents. Consignee: Shanghai Meat Import Co., '
                     || 'No. 88 Huaihai Road, Shanghai, China. Notify party: same as consignee.'
                    when k = 6003 then
                        'Embarque marítimo pelo porto de Santos, contêiner refrigerado de 40 pés; documentos em '
                     || 'três vias originais enviados por courier ao importador.'
               end
          from nota_fixture;

    insert into zepra_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, codigo_cliente,
                                      sequencial_pedido, sequencial_romaneio, id_transportadora, especie, origem,
                                      codigo_natureza_operacao, data_emissao, data_saida, selo_fiscal, frete,
                                      despesas_acessorias, tipo_frete, quantidade_volumes, especie_volumes, marca,
                                      peso_bruto, peso_liquido, observacoes, observacao_corpo)
        select k, numero, empresa, cliente, 10000 + k, romaneio, case when k <> 1005 then 801 end, especie, 'P',
               natureza, timestamp '2026-03-09 00:00:00', timestamp '2026-03-09 00:00:00', 'SF-000777',
               case when k = 1001 then 350.00 else 0 end, 12.50, case when k = 1005 then 'F' else 'C' end,
               itens * 2, 'CAIXAS', 'HARVEL', itens * 21.5, itens * 20.25,
               case when k = 1001 then 'Mercadoria destinada à revenda; não contribuinte do IPI.' end,
               case when k = 1001 then 'Temperatura de transporte: -18 °C.' || chr(13) || chr(10)
                                       || 'Descarga somente com acompanhamento do conferente.' end
          from nota_fixture;

    insert into zepra_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto,
                                              quantidade, peso_liquido, valor_unitario, percentual_desconto,
                                              codigo_situacao_tributaria, aliquota_icms, aliquota_ipi, valor_ipi)
        select f.k * 100 + n, f.k, 5000 + n + case when f.k = 1005 then 9 else 0 end,
               case when n = 3 then 0 else n * 2 end, n * 10.5 + 0.25,
               20 + n * 0.5, 0, '000', 12, case when f.empresa = 6 then 5 else 0 end,
               case when f.empresa = 6 then round((n * 10.5 + 0.25) * (20 + n * 0.5) * 0.05, 2) else 0 end
          from nota_fixture f, generate_series(1, 30) n
         where n <= f.itens;

    update zepra_mat.nota_saida n
       set total_produtos = i.total, valor_total = i.total + n.frete + n.despesas_acessorias
      from (select sequencial_nota_saida, sum(round(peso_liquido * valor_unitario, 2)) total
              from zepra_ven.item_saida_produto group by sequencial_nota_saida) i
     where i.sequencial_nota_saida = n.sequencial_nota_saida;

    insert into zepra_ven.desconto_nota_saida (id_desconto_nota_saida, sequencial_nota_saida, tipo_desconto,
                                               percentual, valor)
        values (1, 1001, 'PR', 2.5, 41.20), (2, 1001, 'ES', 1, 10.00);

    -- ICMS by nature of operation: two rows for the first invoice, its base
    -- the products total for the one that prints no fiscal observation.
    insert into zepra_fis.tributacao_saida (id_tributacao_saida, sequencial_nota_saida, tipo_imposto, tipo_tributacao,
                                            codigo_natureza_operacao, base_calculo, aliquota, imposto_debitado,
                                            observacao, contador)
        select row_number() over (), n.sequencial_nota_saida, 1, 1, n.codigo_natureza_operacao,
               case when n.sequencial_nota_saida = 1006 then n.total_produtos else round(n.total_produtos * 0.6667, 2) end,
               12, round(case when n.sequencial_nota_saida = 1006 then n.total_produtos
                              else round(n.total_produtos * 0.6667, 2) end * 0.12, 2),
               'Redução de base - carne bovina', 1
          from zepra_mat.nota_saida n;
    insert into zepra_fis.tributacao_saida (id_tributacao_saida, sequencial_nota_saida, tipo_imposto, tipo_tributacao,
                                            codigo_natureza_operacao, base_calculo, aliquota, imposto_debitado,
                                            observacao, contador)
        values (101, 1001, 1, 1, 5102, 250.00, 7, 17.50, 'Alíquota interna reduzida', 2),
               (102, 6001, 1, 1, 5102, 120.00, 7, 8.40, 'Alíquota reduzida', 2);

    -- Titles: two due on different days for company 6's first invoice, one
    -- for the last, and the renumbering they carry.
    insert into zepra_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, codigo_empresa, sequencial_pedido,
                                          codigo_cliente, data_vencimento, data_vencimento_original, valor)
        values (70001, '006301-1', 6, 16001, 501, timestamp '2026-04-08 00:00:00', timestamp '2026-04-08 00:00:00', 500.00),
               (70002, '006301-2', 6, 16001, 501, timestamp '2026-05-08 00:00:00', timestamp '2026-05-08 00:00:00', 500.00),
               (70003, '006304-1', 6, 16004, 501, timestamp '2026-04-20 00:00:00', timestamp '2026-04-20 00:00:00', 900.00);
    insert into zepra_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida)
        values (70001, 6001), (70002, 6001), (70003, 6004);

    -- The exchange quotation of the foreign invoice's order.
    insert into zepra_ven.container_produto (id_container_produto, id_container, sequencial_pedido)
        values (1, 51, 11004);
)SQL";

// The connection lent to the module, null until ReconectaHost first runs. It lives outside the
// fixture class because GoogleTest creates a new fixture object for each test, while the
// connection serves the whole process.
PGconn* g_conexao = nullptr;

} // namespace

// Statements that must be seen in the module's own session go through this connection, as the
// selection in CLAUSULA_IN does. It is null before SetUpTestSuite has run.
PGconn* NotaSaidaTest::Conexao()
{
    return g_conexao;
}

// Acts as the host does at start: opens a connection, hands it to the module and chooses the
// company. A test may call it again to continue on a fresh session. From then on Conexao() gives
// the new connection, so a pointer kept from before no longer names the one the fixture uses.
void NotaSaidaTest::ReconectaHost()
{
    g_conexao = quarion::test::Connect();
    // Comes before the company is set, so that SetEmpresa already works with the new connection in
    // place.
    DBSync(nullptr, g_conexao, nullptr);
    // Company 1 is the starting point whatever company was chosen before, so a test that
    // reconnects and needs another one has to set it again.
    DataModule_Library->SetEmpresa(1);
}

// Prepares what lasts for the whole process: the module, the records, the lent connection and the
// clock. What a print changes is left to SetUp, which runs before each test.
void NotaSaidaTest::SetUpTestSuite()
{
    // Suites that share this fixture each call this function, and so do derived fixtures. The flag
    // stops the records from being inserted twice under the same fixed keys, such as company 1 or
    // invoice 1001.
    static bool pronto = false;
    if (pronto)
        return;
    pronto = true;
    quarion::CarregaModulo();
    quarion::test::Exec(kCadastros);
    ReconectaHost();
    // With the clock fixed, dates taken from it come out the same on every run and can be compared
    // with stored pages. It is set once here and SetUp does not repeat it, so a test that moves
    // the clock has to put it back.
    rtl::SetClockForTesting(kHoje);
}

// Gives each test unprinted invoices, an empty selection, a new form and an empty dump. The update
// has no where clause and so also reaches invoices that a derived fixture added; one that needs
// some of them marked as printed must mark them after calling this function.
void NotaSaidaTest::SetUp()
{
    // Every test starts from invoices never printed.
    quarion::test::Exec("update zepra_mat.nota_saida set situacao = null, serie = null;"
                        "update zepra_ven.pedido set data_impressao_nota = null;"
                        "delete from zepra_mat.diario_numeracao");
    // Sent on the lent connection, unlike the statement above, because the selection belongs to
    // the module's session. It removes the rows of all keys, whereas Imprime later replaces those
    // of key 0 alone.
    quarion::test::Exec(Conexao(), "delete from zepra.clausula_in");
    // The answers and the window answerer are in place before the form is built and go away after
    // it, so they cover its whole life.
    respostas = std::make_unique<ui::testing::ScriptedAnswers>();
    janelas = std::make_unique<Answerer>();
    form = std::make_unique<TF_Nota_Faturada>();
    // The global only borrows the form, which the fixture's unique_ptr owns. It has to be pointed
    // at the new object for each test, because Imprime hands this global to the print routine.
    F_Nota_Faturada = form.get();
    // A new connector for each test, so pages printed by an earlier test cannot show up in this
    // one's dump.
    memoria_ = std::make_shared<printgrid::MemoryConnector>();
    // The five grids share one connector, so a test need not know which grid a routine prints
    // with, and pages from different grids land in the same text. A grid left out of this list
    // would keep its usual output, and its pages would be missing from the dump.
    for (TPrintGrid* grid : {&form->PrintGrid, &form->PrintGrid1, &form->PrintGrid2, &form->PrintGrid3,
                             &form->PrintGrid4})
        grid->DesviaSaida(printgrid::TFormatoSaida::Despejo, memoria_);
}

// Takes things down in the reverse order of SetUp. The form goes first, while the objects that
// answer dialogs still exist, in case closing it asks something.
void NotaSaidaTest::TearDown()
{
    form.reset();
    janelas.reset();
    respostas.reset();
}

// Puts the invoices where a print routine may look for them, as rows of CLAUSULA_IN and as a list
// on the form, then runs the routine. The record the form points at is a separate matter: it is
// apontada when that is not zero, otherwise the first of notas. An empty notas leaves both
// selections empty, which lets a test print just the record pointed at. Nothing here empties the
// connector between calls, since a new one comes with SetUp.
std::string NotaSaidaTest::Imprime(Rotina rotina, const std::vector<int>& notas, int apontada)
{
    std::string chaves;
    // Builds the rows of one insert. For 1001 and 1002 the text becomes (1001, 0), (1002, 0),
    // where the second value is the selection key, matching the one deleted below.
    for (int n : notas)
        chaves += (chaves.empty() ? "" : ", ") + std::string("(") + std::to_string(n) + ", 0)";
    // The old rows under key 0 go first, so a second call in the same test does not print the
    // earlier selection as well. For an empty notas the insert is dropped altogether, because
    // values with nothing after it is a syntax error. Rows under other keys stay as they are.
    quarion::test::Exec(Conexao(), "delete from zepra.clausula_in where chave = 0;"
                        + (chaves.empty() ? std::string() : "insert into zepra.clausula_in (numero, chave) values " + chaves));
    // Zero means that no record was named, so it cannot serve as a key here. With {1001, 1002} and
    // no apontada the result is 1001, with apontada 1004 it is 1004, and with neither it falls
    // back to kUmaFolha.
    const int ponto = apontada ? apontada : (notas.empty() ? kUmaFolha : notas.front());
    form->PreparaImpressao(ponto, 1);
    std::string lista;
    for (int n : notas)
        lista += (lista.empty() ? "" : ",") + std::to_string(n);
    // Assigned after PreparaImpressao, so this list, such as 1001,1002, is what the routine finds
    // even if the preparation sets one of its own. It has no spaces and follows the order of
    // notas, as the rows above do.
    form->ListaNotasSelecionadas = lista;
    rotina(F_Nota_Faturada);
    // Gives the whole content of the connector, in the text form that Linha, Coluna and
    // PaginaConfere take.
    return memoria_->Bytes();
}

// Reads the same dump that Imprime returns, for a test that starts a print by some other route,
// such as a method of the form, or that wants to look at the pages again without printing.
std::string NotaSaidaTest::Impresso() const
{
    return memoria_->Bytes();
}

// Reads back the marks that SetUp clears, so before a print the state and series are null in the
// database and the last value is false. A test compares them afterwards to see whether the print
// was recorded.
Registro RegistroDe(int nota)
{
    const std::string n = std::to_string(nota);
    // The print date belongs to the order, not to the invoice, hence the join. The query asks
    // whether it is filled rather than for its value, so a test does not depend on the moment of
    // printing. PostgreSQL writes a true boolean as t; an invoice without an order gives no row
    // and therefore also reads as false.
    return {quarion::test::Scalar("select situacao from zepra_mat.nota_saida where sequencial_nota_saida = " + n),
            quarion::test::Scalar("select serie from zepra_mat.nota_saida where sequencial_nota_saida = " + n),
            quarion::test::Scalar("select p.data_impressao_nota is not null from zepra_mat.nota_saida n"
                                  " join zepra_ven.pedido p on p.sequencial_pedido = n.sequencial_pedido"
                                  " where n.sequencial_nota_saida = " + n) == "t"};
}

::testing::AssertionResult PaginaConfere(const std::string& dump, const std::string& nome)
{
    // The print component's golden helper, one folder over.
    return golden::TextMatches(dump, "print/outgoing/" + nome);
}

namespace {

// Every page of every job, in order, each as its numbered lines.
std::vector<std::vector<std::string>> PaginasDe(const std::string& dump)
{
    // Walks the dump once with a small state: a page header opens a page, and the styles section
    // or the end marker closes it. Lines outside a page are skipped, so the text between pages and
    // jobs does not disturb the line count.
    std::vector<std::vector<std::string>> paginas;
    std::istringstream in(dump);
    std::string l;
    bool dentro = false;
    while (std::getline(in, l)) {
        // rfind with position 0 can match at the start of the line alone, which makes it a test
        // for a prefix. The header opens an empty page even if no line follows, so a blank sheet
        // still counts.
        if (l.rfind("=== page ", 0) == 0) {
            paginas.emplace_back();
            dentro = true;
            continue;
        }
        // Whichever marker comes first ends the printed lines. After a styles section the end
        // marker changes nothing more.
        if (l.rfind("--- styles", 0) == 0 || l.rfind("=== end of page", 0) == 0) {
            dentro = false;
            continue;
        }
        if (dentro)
            paginas.back().push_back(l.size() > 4 ? l.substr(4) : std::string());
    }
    return paginas;
}

} // namespace

// Pages and lines both count from 1, and pages run on over all jobs in the dump, so the first page
// of a second job follows the last of the first. A position outside the dump gives an empty
// string, the same as a blank printed line; a test that expects blank paper should check Paginas
// too.
std::string Linha(const std::string& dump, int pagina, int linha)
{
    const auto paginas = PaginasDe(dump);
    // The sizes are cast to int so that a zero or negative position is compared as such and not
    // turned into a huge unsigned number.
    if (pagina < 1 || pagina > int(paginas.size()))
        return {};
    const auto& linhas = paginas[std::size_t(pagina - 1)];
    return linha >= 1 && linha <= int(linhas.size()) ? linhas[std::size_t(linha - 1)] : std::string();
}

// Counts page headers, so blank sheets are included and the pages of several jobs are added
// together.
int Paginas(const std::string& dump)
{
    return int(PaginasDe(dump).size());
}

// Gives the column, counted from 1, where the text first appears in the line, or 0 if it does not.
// An empty texto is found at column 1 even on a line that does not exist.
int Coluna(const std::string& dump, int pagina, int linha, const std::string& texto)
{
    // Both sides are decoded so that the position counts characters and not bytes. In AÇÃO X the X
    // is the sixth character, but Ç and Ã take two bytes each in UTF-8, so a search in the raw
    // bytes would give 8.
    const std::u32string l = rtl::Utf8Decode(Linha(dump, pagina, linha));
    const std::size_t at = l.find(rtl::Utf8Decode(texto));
    return at == std::u32string::npos ? 0 : int(at) + 1;
}

// Replaces times of day, which change from run to run, so that the rest of the dump can be
// compared with fixed text. A por of eight characters keeps the columns to its right where they
// were; one of another length moves them.
std::string SemHora(const std::string& dump, const std::string& por)
{
    // The word boundaries demand exactly two digits at both ends, so 12:34:56 is replaced while
    // 112:34:56 and 12:34:567 stay. A time without seconds stays as well. The pattern is compiled
    // once, since building a std::regex is slow.
    static const std::regex hora(R"(\b\d{2}:\d{2}:\d{2}\b)");
    // por is read as a replacement format, where a dollar sign has a special meaning, so a literal
    // one must be written twice.
    return std::regex_replace(dump, hora, por);
}

// Runs the host as a program of its own, with the test database and a file for its output, and
// collects exit code, both output streams and the pages. It covers what a test inside this process
// cannot, such as the command line and the client encoding. The form, the scripted answers and the
// memory connector of the fixture play no part in it.
Execucao RodaHost(const char* host, const char* modulo, const QStringList& argumentos, const QString& codificacao)
{
    // The process id in the name keeps test programs that run side by side from writing to the
    // same file.
    const std::filesystem::path arquivo =
        std::filesystem::temp_directory_path() / ("quarion_saida_" + std::to_string(::getpid()) + ".txt");
    // Later calls in this process use the same name, so a file left by an interrupted run has to
    // go first, or its pages could pass for those of a host that printed nothing.
    std::filesystem::remove(arquivo);
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Lets Qt run without a display. The rest of the environment is inherited, so libraries and
    // settings are found as in the test program.
    env.insert("QT_QPA_PLATFORM", "offscreen");
    // libpq reads PGCLIENTENCODING when it connects and asks the server for that encoding. When
    // codificacao is empty, a value already present in the inherited environment stays in force.
    if (!codificacao.isEmpty())
        env.insert("PGCLIENTENCODING", codificacao);
    p.setProcessEnvironment(env);
    QStringList todos = {"--conninfo", QString::fromStdString(quarion::test::ConnInfo()), "--module", modulo,
                         "--output", QString::fromStdString("dump:" + arquivo.string())};
    // The caller's arguments come after the fixed ones, so they can add to the command line
    // without repeating the connection, the module or the output.
    todos << argumentos;
    p.start(host, todos);
    // Waits up to two minutes, given in milliseconds. The call blocks without needing an event
    // loop and keeps reading the output pipes meanwhile, so a host that writes a lot does not
    // stall on a full pipe.
    p.waitForFinished(120000);
    // After a crash the exit code has no meaning, so -1 is reported in its place. The empty text
    // holds the place of the pages, which are read from the file below.
    Execucao e{p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, p.readAllStandardOutput().toStdString(),
               p.readAllStandardError().toStdString(), ""};
    // Opened in binary mode so the bytes arrive as the host wrote them, whatever encoding was
    // asked for. If the host created no file, nothing is copied and paginas stays empty, which
    // Paginas then counts as 0.
    std::ifstream in(arquivo, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    e.paginas = s.str();
    // Removed once its content is in memory, so repeated runs do not fill the temporary folder.
    std::filesystem::remove(arquivo);
    return e;
}

} // namespace saidatest
