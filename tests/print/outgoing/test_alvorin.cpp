// The Alvorin, Kestrune and Galdrin layouts on the outgoing fixture and
// plants 2 and 3: whole pages against golden pages, the body text's first
// line by the item count, the six-zero rule, the tax-note lines, the
// producer lines, the due dates, Galdrin's fiscal blocks, and what is
// recorded (checked from another connection) for a new, an already printed
// and a previewed invoice, and for the cancel paths.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "DunmereTeste.h"
#include "frame/U_Datamodule_Library.h"
#include "platform/db/DBError.h"
#include "platform/rtl/SysUtils.h"
#include "print/outgoing/U_Impressao_Nota_Saida_Alvorin.h"
#include "print/outgoing/U_Impressao_Nota_Saida_Bexlon.h"
#include "print/outgoing/U_Impressao_Nota_Saida_Galdrin.h"
#include "print/outgoing/U_Impressao_Nota_Saida_Kestrune.h"
#include "tests/support/TestDatabase.h"

namespace saidatest {
namespace {

using nota_saida::impressao_nota_saida_alvorin;
using nota_saida::impressao_nota_saida_galdrin;
using nota_saida::impressao_nota_saida_bexlon;
using nota_saida::impressao_nota_saida_kestrune;
using quarion::test::Exec;
using quarion::test::Scalar;

// Plants 2 (Pimaro) and 3; invoices of (key, company, category, products):
// 3301 the one with everything (each numbered by its key's last digits till it prints), 3302 to 3305 the item counts, 3306 and 3307
// the producers of companies 2 and 3; the collection kind of type 'CO' on
// 3301's order with two titles.
const char* kAlvorin = R"SQL(
    insert into zepra_fis.empresa (codigo_empresa, razao_social, uf)
        values (2, 'Frigorífico Pimaro Ltda', 'SP'), (3, 'Entreposto Três', 'SP');
    insert into zepra_fis.empresa (codigo_empresa, razao_social, uf) values (60, 'Bexlon Sessenta Ltda', 'SP');
    insert into zepra_mat.nota_saida_sequencia (codigo_empresa, sequencia_nota)
        values (1, 999), (2, 4999), (3, 999999), (6, 5999), (60, 5999);
    create table public.alvorin_contador as select * from zepra_mat.nota_saida_sequencia;
    insert into zepra_ven.categoria_pedido (sequencial_categoria_pedido, descricao, ativa, serie, especie, valida_suframa)
        values (209, 'Venda de abate', 1, '1', 'NF', 0), (210, 'Venda de terceiros', 1, '1', 'NF', 0);
    insert into zepra_fin.especie_cobranca (codigo_especie_cobranca, descricao, id_especie_cobranca, tipo)
        values ('CO', 'Carteira', 1, 'CO'), ('BC', 'Banco', 2, 'BC');
    insert into zepra_ven.transportadora (id_entidade, razao_social, endereco, numero, cidade, uf, cgc,
                                          inscricao_estadual)
        values (802, 'TRANSPORTADORA SEM CNPJ', 'Estrada Velha', '10', 'São José do Rio Preto', 'SP',
                'NAO INFORMADO!', 'ISENTO');

    create temporary table alvorin_nota (k int, empresa int, categoria int, itens int);
    insert into alvorin_nota values
        (3301, 1, 209, 9), (3302, 1, 210, 10), (3303, 1, 209, 11), (3304, 1, 209, 13), (3305, 3, 209, 1),
        (3306, 2, 209, 2), (3307, 3, 209, 2), (3308, 6, 209, 2), (3309, 60, 209, 2);
    insert into zepra_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente,
                                  sequencial_categoria_pedido, sequencial_romaneio, id_especie_cobranca)
        select 10000 + k, 88000 + k, empresa, 501, categoria, 301, case when k = 3301 then 1 else 2 end
          from alvorin_nota;
    insert into zepra_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, codigo_cliente,
                                      sequencial_pedido, sequencial_romaneio, id_transportadora, especie, origem,
                                      codigo_natureza_operacao, data_emissao, data_saida, selo_fiscal, frete,
                                      despesas_acessorias, tipo_frete, quantidade_volumes, especie_volumes, marca,
                                      peso_bruto, peso_liquido, observacoes, observacao_corpo)
        select k, k - 3300, empresa, 501, 10000 + k, 301, 801, 'NF', 'P', 5101, timestamp '2026-03-09 00:00:00',
               timestamp '2026-03-10 00:00:00', 'SF-3301', 120.00, 0, 'C', itens * 2, 'CAIXAS', 'ALVORIN',
               itens * 21.5, itens * 20.25,
               case when k = 3301 then 'Pedido 3301 conferido.' end,
               'Corpo ' || k || ': mercadoria inspecionada pelo S.I.F. 2231, transportada em veículo '
               || 'refrigerado entre 0 e 4 graus; "não fracionar nem revender" conforme contrato de '
               || 'fornecimento número 2026/3301.'
          from alvorin_nota;
    insert into zepra_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto,
                                              quantidade, peso_liquido, valor_unitario, percentual_desconto,
                                              codigo_situacao_tributaria, aliquota_icms, aliquota_ipi, valor_ipi)
        select f.k * 100 + n, f.k, 5000 + n, case when n = f.itens and f.k = 3301 then 1 else n end,
               n * 10.5 + 0.25, 20 + n * 0.5, 0, '020', 12, 0, 0
          from alvorin_nota f, generate_series(1, 13) n
         where n <= f.itens;
    insert into zepra_ven.item_saida_produto_lote (id_item_saida_produto_lote, id_item_saida_produto, peso)
        select id_item_saida_produto, id_item_saida_produto, peso_liquido
          from zepra_ven.item_saida_produto where sequencial_nota_saida between 3301 and 3309;
    update zepra_mat.nota_saida n
       set total_produtos = i.total, valor_total = i.total + n.frete
      from (select sequencial_nota_saida, sum(round(peso_liquido * valor_unitario, 2)) total
              from zepra_ven.item_saida_produto group by sequencial_nota_saida) i
     where i.sequencial_nota_saida = n.sequencial_nota_saida and n.sequencial_nota_saida between 3301 and 3309;
    insert into zepra_fis.tributacao_saida (id_tributacao_saida, sequencial_nota_saida, tipo_imposto, tipo_tributacao,
                                            codigo_natureza_operacao, base_calculo, aliquota, imposto_debitado,
                                            observacao, contador)
        select 330000 + k, k, 1, 1, 5101, 1000.00, 12, 120.00, 'Base', 1 from alvorin_nota;
    insert into zepra_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, codigo_empresa, sequencial_pedido,
                                          codigo_cliente, data_vencimento, data_vencimento_original, valor,
                                          titulo_adiantamento)
        values (73301, '000000-1', 1, 13301, 501, timestamp '2026-04-08 00:00:00', timestamp '2026-04-08 00:00:00', 500, 0),
               (73302, '000000-2', 1, 13301, 501, timestamp '2026-05-08 00:00:00', timestamp '2026-05-08 00:00:00', 500, 0);
    insert into zepra_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida)
        values (73301, 3301), (73302, 3301);
    create table public.alvorin_titulo as select sequencial_titulo_receber, numero_titulo from zepra_fin.titulo_receber;
    update zepra_ven.pedido set data_pedido = timestamp '2026-03-05 00:00:00' where sequencial_pedido between 13301 and 13309;
)SQL";

// Keys of the rows in alvorin_nota. Before a run the stored number is the key minus 3300, so
// kCompleta reads "1" and kDez "2", and an unchanged number in a check means nothing was recorded.
// The enum is unscoped so that its values go straight into the vector of int that Imprime takes.
enum NotaAlvorin : int {
    kCompleta = 3301,
    kDez = 3302,        // category 210: no producer lines
    kOnze = 3303,
    kTreze = 3304,
    kMilhao = 3305,     // company 3, whose counter stands at 999999
    kPimaro = 3306,
    kEmpresa3 = 3307,
    kEmpresa6 = 3308,
    kEmpresa60 = 3309,
};

// The page dump with the header's time (the server's clock, line 14) as "HH:MM".
std::string SemHoraCabecalho(const std::string& dump)
{
    static const std::regex hora(R"((\n014\|[^\n]*)\b\d{2}:\d{2}\b)");
    return std::regex_replace(dump, hora, "$1HH:MM");
}

// The plants are written once and the rows that a run changes are put back before every test. The
// starting values of counters and titles live in two copies, public.alvorin_contador and
// public.alvorin_titulo, made while the plants were inserted, so a new counter or title in
// kAlvorin must stand before its copy is made.
class AlvorinTest : public NotaSaidaTest {
protected:
    // This hides the static function of the base, so the base's must be called by name. BexlonTest
    // inherits it and googletest runs it again for that suite; the static flag then keeps the
    // inserts from running twice in one process, where the fixed keys and the create table
    // statements would collide.
    static void SetUpTestSuite()
    {
        NotaSaidaTest::SetUpTestSuite();
        static bool pronto = false;
        if (!pronto) {
            Exec(kAlvorin);
            pronto = true;
        }
    }

    void SetUp() override
    {
        // The base goes first, since the last lines of this function use form and janelas, which
        // it holds. The statements after it undo what a run records (counter, invoice number,
        // status, series, title numbers) and what tests vary: the billing method, the freight of
        // 120 and two sales parameters of company 1. A test that changes anything else has to
        // restore it itself.
        NotaSaidaTest::SetUp();
        // Every test starts from the counters, numbers and titles as written.
        Exec("update zepra_mat.nota_saida_sequencia s set sequencia_nota = c.sequencia_nota"
             "  from public.alvorin_contador c where c.codigo_empresa = s.codigo_empresa;"
             "update zepra_fin.titulo_receber t set numero_titulo = c.numero_titulo"
             "  from public.alvorin_titulo c where c.sequencial_titulo_receber = t.sequencial_titulo_receber;"
             "update zepra_mat.nota_saida set nota_saida = sequencial_nota_saida - 3300, situacao = null, serie = null"
             "  where sequencial_nota_saida between 3301 and 3309;"
             "update zepra.config_zepra set calculo_faturamento = 'METODO_A';"
             "update zepra_mat.nota_saida set frete = 120 where sequencial_nota_saida between 3301 and 3309;"
             "update zepra_ven.parametros set percentual_base = 0, imprime_frete_nota = 0 where codigo_empresa = 1");
        // A yes to the print dialog, which Alvorin and Galdrin ask; the cancel test turns it to
        // false.
        form->PrintDialog1.Resposta = true;
        // A default choice counts as accepting the set-up dialog that Kestrune shows. An optional
        // without a value is the cancel, which is why the cancel tests call reset() on it.
        janelas->setupAnswer = printgrid::EscolhaSetup{};
    }

    // Returns the stored number as text, so checks compare with "1000" and not with the padded
    // "001000" of the page. Inside the fixture and its tests this function hides the enum type
    // Nota of the shared header.
    static std::string Nota(int k)
    {
        return Scalar("select nota_saida from zepra_mat.nota_saida where sequencial_nota_saida = " + std::to_string(k));
    }
    // The fixed order by key makes the two titles comparable as one string: "000000-1,000000-2" as
    // planted, "1000-1,1000-2" once invoice 3301 has been recorded as 1000. The part after the
    // dash stays as it was.
    static std::string Titulos()
    {
        return Scalar("select string_agg(numero_titulo, ',' order by sequencial_titulo_receber)"
                      "  from zepra_fin.titulo_receber where sequencial_titulo_receber in (73301, 73302)");
    }
};

TEST_F(AlvorinTest, AlvorinPage)
{
    const std::string dump = Imprime(impressao_nota_saida_alvorin, {kCompleta});
    EXPECT_TRUE(PaginaConfere(SemHoraCabecalho(dump), "alvorin/alvorin.txt"));
    // The measures are read from the form after the run, because the layout leaves them on the
    // grid it prints with. Alvorin uses PrintGrid4, while Kestrune, Galdrin and Bexlon use
    // PrintGrid; a check on the wrong grid would say nothing about the layout.
    EXPECT_EQ(form->PrintGrid4.TamanhoQteColunas, 96);
    EXPECT_EQ(form->PrintGrid4.FonteTamanhoPadrao, printgrid::S12cpp);
    EXPECT_TRUE(janelas->setupsShown.empty()) << "Alvorin asks its print dialog, not the set-up";
}

TEST_F(AlvorinTest, KestrunePageWithItsDueDates)
{
    const std::string dump = Imprime(impressao_nota_saida_kestrune, {kCompleta});
    EXPECT_TRUE(PaginaConfere(SemHoraCabecalho(dump), "alvorin/kestrune.txt"));
    EXPECT_EQ(form->PrintGrid.TamanhoQteColunas, 166);
    // Exactly one: the set-up dialog has to appear, and may not be asked a second time within the
    // run.
    EXPECT_EQ(janelas->setupsShown.size(), 1u);
}

TEST_F(AlvorinTest, GaldrinPage)
{
    const std::string dump = Imprime(impressao_nota_saida_galdrin, {kCompleta});
    // Compared without masking a time, unlike the Alvorin and Kestrune pages, so whatever date or
    // time Galdrin prints must come from the fixed clock or the fixture.
    EXPECT_TRUE(PaginaConfere(dump, "alvorin/galdrin.txt"));
    EXPECT_EQ(form->PrintGrid.TamanhoQteColunas, 166);
    EXPECT_TRUE(janelas->setupsShown.empty());
}

TEST_F(AlvorinTest, TheBodyTextStartsByTheItemCount)
{
    // The last three fields are the line on which the body text must start in each layout. The
    // line does not simply grow with the number of items: with ten items the text starts higher
    // than with nine, on 29 instead of 35 in Alvorin and on 33 instead of 34 in the other two.
    struct Caso {
        int nota;
        int itens;
        int alvorin;
        int kestrune;
        int galdrin;
    };
    const Caso casos[] = {
        {kCompleta, 9, 35, 34, 34}, {kDez, 10, 29, 33, 33}, {kOnze, 11, 36, 35, 35}, {kTreze, 13, 37, 36, 36},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.itens);
        for (const auto& [rotina, linha] : {std::pair<Rotina, int>{impressao_nota_saida_alvorin, c.alvorin},
                                             std::pair<Rotina, int>{impressao_nota_saida_kestrune, c.kestrune},
                                             std::pair<Rotina, int>{impressao_nota_saida_galdrin, c.galdrin}}) {
            // A second run in the same test needs this pair, in this order: the invoice just
            // printed is now recorded as 'I' and would come out as a reprint, and the form still
            // carries what the last layout set. It also keeps the calls balanced with the SetUp
            // and TearDown that googletest makes around the test.
            TearDown();
            SetUp();
            const std::string dump = Imprime(rotina, {c.nota});
            // The text starts at column 11. Its first line ends after "2231,", 53 characters long,
            // since "transportada" would bring it to 66, over the width of 61.
            EXPECT_EQ(Coluna(dump, 1, linha, "Corpo " + std::to_string(c.nota) + ":"), 11) << linha;
            // Wrapped at 61 columns, at blanks, the quoted passage whole.
            EXPECT_EQ(Coluna(dump, 1, linha + 1, "transportada em veículo refrigerado entre 0 e 4 graus;"), 11);
            // This line shows that the quoted passage is kept together. The line before is 54
            // characters long, so the word "não with its quotation mark would still fit, at 59,
            // but the whole passage would not and moves down. Here "fornecimento" would reach 62
            // and goes to the next line.
            EXPECT_EQ(Coluna(dump, 1, linha + 2, "\"não fracionar nem revender\" conforme contrato de"), 11);
            EXPECT_EQ(Coluna(dump, 1, linha + 3, "fornecimento número 2026/3301."), 11);
        }
    }
}

// A next number of 1000000 gives way to 1000001, printed "000001"; Kestrune
// prints 1000000 whole.
TEST_F(AlvorinTest, TheSixZeroRule)
{
    std::string dump = Imprime(impressao_nota_saida_alvorin, {kMilhao});
    EXPECT_EQ(Coluna(dump, 1, 3, "000001"), 86);
    EXPECT_EQ(Coluna(dump, 1, 62, "000001"), 86);
    // The record keeps all seven digits although the page shows six, and the counter moves to the
    // same number, so invoice and counter agree after the skip.
    EXPECT_EQ(Nota(kMilhao), "1000001");
    EXPECT_EQ(Contador(3), "1000001");
    // Puts the counter back to 999999 and clears the invoice's record, so that Kestrune meets the
    // same next number instead of reprinting 1000001.
    TearDown();
    SetUp();
    dump = Imprime(impressao_nota_saida_kestrune, {kMilhao});
    EXPECT_EQ(Coluna(dump, 1, 2, "1000000"), 86);
    EXPECT_EQ(Coluna(dump, 1, 61, "1000000"), 86);
    EXPECT_EQ(Nota(kMilhao), "1000000");
}

TEST_F(AlvorinTest, SixTaxNotesPrintFour)
{
    // Gives the tax-note query six rows whatever the tables hold. The parameter has to stay in the
    // text because the layout still fills it for every invoice, and the cast gives PostgreSQL a
    // type for a parameter that is otherwise only tested for null.
    form->Q_Observacao_MetodoC.SQL.SetText(
        "SELECT 'Nota fiscal ' || n || ': observação do grupo' OBSERVACAO FROM generate_series(1, 6) n"
        " WHERE CAST(:sequencial_nota_saida AS NUMERIC) IS NOT NULL ORDER BY n");
    const std::string dump = Imprime(impressao_nota_saida_alvorin, {kEmpresa3});
    for (int l = 53; l <= 56; ++l)
        EXPECT_EQ(Coluna(dump, 1, l, "Nota fiscal " + std::to_string(l - 52) + ":"), 2) << l;
    EXPECT_EQ(Coluna(dump, 1, 57, "Nota fiscal"), 0);
    EXPECT_EQ(Coluna(dump, 1, 58, "Nota fiscal"), 0);
}

TEST_F(AlvorinTest, ProducerLinesByCompanyAndCategory)
{
    struct Caso {
        int nota;
        const char* alvorin;
        const char* kestrune;
    };
    // The cases separate the two conditions. 3301 and 3302 share company 1 and differ in category,
    // 209 against 210; 3301, 3306 and 3307 share category 209 and differ in company. The text
    // depends on both, and the expected strings are compared letter by letter for each layout.
    const Caso casos[] = {
        {kCompleta, "GADO ABATIDO NO FRIGOIFICO ALVORIN LTDA", "GADO ABATIDO NO FRIGORIFICO ALVORIN LTDA"},
        {kDez, "", ""},
        {kPimaro, "GADO ABATIDO NO FRIGORIFICO PIMARO LTDA", "GADO ABATIDO NO FRIGORIFICO PIMARO LTDA"},
        {kEmpresa3, "", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nota);
        TearDown();
        SetUp();
        std::string dump = Imprime(impressao_nota_saida_alvorin, {c.nota});
        EXPECT_EQ(rtl::Trim(Linha(dump, 1, 57)), c.alvorin);
        EXPECT_EQ(Linha(dump, 1, 58).empty(), std::string(c.alvorin).empty());
        TearDown();
        SetUp();
        dump = Imprime(impressao_nota_saida_kestrune, {c.nota});
        EXPECT_EQ(rtl::Trim(Linha(dump, 1, 56)), c.kestrune);
    }
}

// Two invoices: one job, a page each, each numbered after the other and recorded.
TEST_F(AlvorinTest, OneJobNumbersAndRecordsEveryInvoice)
{
    // The counter of company 1 stands at 999, so the two invoices take 1000 and 1001. The pages
    // show them padded to six digits, whereas the record and the counter hold them unpadded.
    const std::string dump = Imprime(impressao_nota_saida_alvorin, {kCompleta, kDez});
    EXPECT_EQ(Paginas(dump), 2);
    EXPECT_EQ(Coluna(dump, 1, 3, "001000"), 86);
    EXPECT_EQ(Coluna(dump, 2, 3, "001001"), 86);
    EXPECT_EQ(Nota(kCompleta), "1000");
    EXPECT_EQ(Nota(kDez), "1001");
    EXPECT_EQ(Contador(1), "1001");
    // The two titles belong to 3301, so they take its number and not 1001, the last one given out.
    EXPECT_EQ(Titulos(), "1000-1,1000-2");
    EXPECT_EQ(RegistroDe(kCompleta).situacao, "I");
    EXPECT_EQ(RegistroDe(kCompleta).serie, "1");
    EXPECT_TRUE(RegistroDe(kDez).dataImpressao);
    // An open report would outlast this run and meet the next one, so the job has to be closed
    // once the last page is out.
    EXPECT_FALSE(TPrintGrid::RelatorioAberto());
}

TEST_F(AlvorinTest, TheHostsFirstNumberCountsOn)
{
    // Both fields are set, the first number the host was given and the next one to use. They
    // override the counter, which stands at 999.
    form->NumeroInicialInformado = 5000;
    form->NumeroNotaImpressa = 5000;
    Imprime(impressao_nota_saida_kestrune, {kCompleta, kDez});
    EXPECT_EQ(Nota(kCompleta), "5000");
    EXPECT_EQ(Nota(kDez), "5001");
    // The form holds the next free number, one past the last one given, while the counter in the
    // database holds the last one used. Two invoices from 5000 therefore leave 5002 here and 5001
    // there.
    EXPECT_EQ(form->NumeroNotaImpressa, 5002);
    EXPECT_EQ(Contador(1), "5001");
}

// An invoice printed before prints the number it was recorded with and
// writes nothing: no new number, no counter moved, no titles renumbered.
TEST_F(AlvorinTest, AnInvoicePrintedBeforeIsNotRecordedAgain)
{
    // Status 'I' marks the invoice as printed. The number 777 is neither the planted 1 nor the
    // 1000 that the counter would give next, so the page shows plainly where its number came from.
    Exec("update zepra_mat.nota_saida set situacao = 'I', serie = '1', nota_saida = 777 where sequencial_nota_saida = 3301");
    struct Caso {
        Rotina rotina;
        int linha;
        int coluna;
    };
    for (const Caso& c : {Caso{impressao_nota_saida_alvorin, 3, 86}, Caso{impressao_nota_saida_kestrune, 2, 86},
                          Caso{impressao_nota_saida_galdrin, 2, 88}}) {
        const std::string dump = Imprime(c.rotina, {kCompleta});
        EXPECT_EQ(Coluna(dump, 1, c.linha, "000777"), c.coluna);
        EXPECT_EQ(Nota(kCompleta), "777");
        EXPECT_EQ(Contador(1), "999");
        EXPECT_EQ(Titulos(), "000000-1,000000-2");
        // The order's print date stays unset as well, so a reprint leaves the order alone and not
        // just the invoice.
        EXPECT_FALSE(RegistroDe(kCompleta).dataImpressao);
        // SetUp clears the status and gives the invoice its planted number back, so the update has
        // to be repeated after it. Without that the next layout would meet a new invoice and
        // number it.
        TearDown();
        SetUp();
        Exec("update zepra_mat.nota_saida set situacao = 'I', serie = '1', nota_saida = 777"
             " where sequencial_nota_saida = 3301");
    }
}

TEST_F(AlvorinTest, APreviewRecordsNothingAndCannotPrint)
{
    using Grade = std::pair<Rotina, TPrintGrid TF_Nota_Faturada::*>;
    // The pointer to member picks the grid that each layout prints with, so one loop body can set
    // the preview and then read the button's state on the right grid.
    for (auto [rotina, grid] : {Grade{impressao_nota_saida_alvorin, &TF_Nota_Faturada::PrintGrid4},
                                Grade{impressao_nota_saida_kestrune, &TF_Nota_Faturada::PrintGrid}}) {
        TearDown();
        SetUp();
        // Alvorin's as the component holds it, Kestrune's as its set-up dialog chooses it.
        ((*form).*grid).OpcoesPreview.Preview = true;
        janelas->setupAnswer->preview = true;
        const std::string dump = Imprime(rotina, {kCompleta, kDez});
        EXPECT_EQ(Paginas(dump), 2);
        // A preview leaves no number in the database, so paper printed from it would carry a
        // number that no invoice has. The layout therefore has to switch the print button off, and
        // both pages are still composed for the screen.
        EXPECT_EQ(((*form).*grid).OpcoesPreview.BotaoImprimir, printgrid::Desabilitado);
        // The planted number, 3301 minus 3300, still stands.
        EXPECT_EQ(Nota(kCompleta), "1");
        EXPECT_EQ(Contador(1), "999");
        EXPECT_EQ(Titulos(), "000000-1,000000-2");
        EXPECT_EQ(RegistroDe(kCompleta).situacao, "");
        EXPECT_TRUE(ContadorLivre());
        EXPECT_FALSE(ConexaoOcupada());
    }
}

// Galdrin's run records a preview as it always did.
TEST_F(AlvorinTest, GaldrinRecordsAPreview)
{
    // Galdrin shows no set-up dialog, so the preview is set on the grid itself. Number, counter
    // and status afterwards are those of a printed run, the opposite of Alvorin and Kestrune.
    form->PrintGrid.OpcoesPreview.Preview = true;
    const std::string dump = Imprime(impressao_nota_saida_galdrin, {kCompleta});
    EXPECT_EQ(Paginas(dump), 1);
    EXPECT_EQ(Nota(kCompleta), "1000");
    EXPECT_EQ(Contador(1), "1000");
    EXPECT_EQ(RegistroDe(kCompleta).situacao, "I");
}

// The transport-service block, or the ICMS summary net of the freight
// printed on the invoice, by the company's sales parameters.
TEST_F(AlvorinTest, GaldrinsFiscalBlock)
{
    // A freight of 100 with a base percentage of 10 gives a base of 10,00, and at the rate of 12
    // an ICMS of 1,20. A percentage above zero brings the transport block; the next run, with
    // zero, brings the summary in its place. The change has to follow SetUp, which writes these
    // same columns.
    Exec("update zepra_mat.nota_saida set frete = 100 where sequencial_nota_saida = 3301;"
         "update zepra_ven.parametros set percentual_base = 10, imprime_frete_nota = 1 where codigo_empresa = 1");
    std::string dump = Imprime(impressao_nota_saida_galdrin, {kCompleta});
    EXPECT_EQ(Coluna(dump, 1, 52, "SERVICO DE TRANSPORTE(CONV.ICMS No 25/90 CLAUSULA 2a)"), 2);
    EXPECT_EQ(rtl::Trim(Linha(dump, 1, 53)), "VALOR DA PRESTACAO R$              100,00");
    EXPECT_EQ(rtl::Trim(Linha(dump, 1, 54)), "BASE DE CALCULO    R$               10,00");
    EXPECT_EQ(rtl::Trim(Linha(dump, 1, 55)), "ICMS A SER RETIDO  R$                1,20");
    // The order number is planted as 88000 plus the key, which gives 91301 for invoice 3301.
    EXPECT_EQ(Coluna(dump, 1, 51, "Pedido No. - 91301"), 20);

    TearDown();
    SetUp();
    Exec("update zepra_mat.nota_saida set frete = 100 where sequencial_nota_saida = 3301;"
         "update zepra_ven.parametros set percentual_base = 0, imprime_frete_nota = 1 where codigo_empresa = 1");
    dump = Imprime(impressao_nota_saida_galdrin, {kCompleta});
    EXPECT_EQ(Coluna(dump, 1, 52, "Nat Op Base Calc ICMS  Valor do ICMS Aliq"), 2);
    EXPECT_EQ(Coluna(dump, 1, 53, "900,00"), 17);
    EXPECT_EQ(Coluna(dump, 1, 53, "108,00"), 55);
    EXPECT_EQ(Coluna(dump, 1, 54, "Base de Cálculo do Frete: "), 2);
    EXPECT_EQ(Coluna(dump, 1, 54, "12,00"), 73);

    TearDown();
    // SetUp turns the printing of the freight off and sets it back to 120. The summary then comes
    // out as stored, with a base of 1.000,00, so it is the parameter and not the presence of a
    // freight that decides the subtraction.
    SetUp();
    dump = Imprime(impressao_nota_saida_galdrin, {kCompleta});
    EXPECT_EQ(Coluna(dump, 1, 53, "1.000,00"), 14) << "the summary as stored without freight on the invoice";
    EXPECT_EQ(Linha(dump, 1, 54), "");
}

TEST_F(AlvorinTest, ACancelWritesNothingAndLeavesNoJob)
{
    // A no to the print dialog ends Alvorin and Galdrin quietly with an empty dump, whereas a
    // cancelled set-up dialog makes Kestrune throw EAbort. A caller has to be ready for both ways
    // out.
    form->PrintDialog1.Resposta = false;
    EXPECT_EQ(Imprime(impressao_nota_saida_alvorin, {kCompleta}), "");
    EXPECT_EQ(Imprime(impressao_nota_saida_galdrin, {kCompleta}), "");
    janelas->setupAnswer.reset();
    EXPECT_THROW(Imprime(impressao_nota_saida_kestrune, {kCompleta}), rtl::EAbort);
    // Imprime returned nothing when it threw, so the pages are asked for separately to show that
    // none came out.
    EXPECT_EQ(Impresso(), "");
    EXPECT_EQ(Nota(kCompleta), "1");
    EXPECT_EQ(Contador(1), "999");
    EXPECT_FALSE(TPrintGrid::RelatorioAberto());
}

// The item query: Q_Item_Nota_MetodoC's text under the layout's method
// ("METODO_E", Galdrin's "METODO_J"), else the host's own, whatever text an
// earlier layout left in it.
TEST_F(AlvorinTest, TheItemQueryTakesTheHostsOwnTextBack)
{
    struct Caso {
        const char* nome;
        Rotina rotina;
        int nota;
        const char* metodo;
    };
    // The methods are paired with the layouts on purpose: "METODO_E" selects the other item query
    // for Alvorin and "METODO_J" for Galdrin. SetUp sets "METODO_A", under which both must use the
    // host's own text.
    for (const Caso& c : {Caso{"alvorin", impressao_nota_saida_alvorin, kEmpresa3, "METODO_E"},
                          Caso{"galdrin", impressao_nota_saida_galdrin, kCompleta, "METODO_J"}}) {
        SCOPED_TRACE(c.nome);
        TearDown();
        SetUp();
        // Plays the part of an earlier layout that left its own text in the query. If the layout
        // merely kept what it found, the comparison below would fail.
        form->Q_Item_Nota.SQL = form->Q_Item_Nota_Frig.SQL;
        Imprime(c.rotina, {c.nota});
        // The expected text goes through a string list too, so that both sides are compared in the
        // form in which Text() returns them and a difference in line ends does not count.
        db::TStringList propria;
        propria.SetText(TF_Nota_Faturada::SqlItemNota());
        EXPECT_EQ(form->Q_Item_Nota.SQL.Text(), propria.Text());
        TearDown();
        SetUp();
        Exec(std::string("update zepra.config_zepra set calculo_faturamento = '") + c.metodo + "'");
        Imprime(c.rotina, {c.nota});
        EXPECT_EQ(form->Q_Item_Nota.SQL.Text(), form->Q_Item_Nota_MetodoC.SQL.Text());
    }
}

// A tax number without digits prints as stored; an empty one is the mask's
// separators alone, as the forms print it (Galdrin whatever the number
// holds); the carrier's prints as stored.
TEST_F(AlvorinTest, ANumberWithoutDigitsPrintsAsStored)
{
    // cgc is a piece of SQL, with its own quotation marks, so that NULL can be given as well as a
    // text. In impresso, "../-" is what remains of a company number's mask without its digits, and
    // "..-" what remains of a person's.
    struct Caso {
        const char* nome;
        Rotina rotina;
        const char* cgc;
        int linha;
        const char* impresso;   // at column 62
    };
    const Caso casos[] = {
        {"Alvorin, empty", impressao_nota_saida_alvorin, "''", 11, "../-"},
        {"Alvorin, a person's empty number", impressao_nota_saida_alvorin, "NULL", 11, "..-"},
        {"Alvorin, text", impressao_nota_saida_alvorin, "'ISENTO'", 11, "ISENTO"},
        {"Kestrune, empty", impressao_nota_saida_kestrune, "''", 10, "../-"},
        {"Kestrune, text", impressao_nota_saida_kestrune, "'ISENTO'", 10, "ISENTO"},
        {"Galdrin, empty", impressao_nota_saida_galdrin, "''", 10, "../-"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TearDown();
        SetUp();
        // The fixture's SetUp resets neither the customer's number and kind nor the invoice's
        // carrier. These statements put them back at the end of each pass, so that later cases and
        // tests find the customer with a valid number.
        const quarion::test::Restaura restaura(
            "update zepra_fin.cliente set cgc = '12345678000195', tipo_pessoa = 'J' where codigo_cliente = 501;"
            "update zepra_mat.nota_saida set id_transportadora = 801 where sequencial_nota_saida = 3307");
        // Carrier 802 has the text "NAO INFORMADO!" for its number, 14 characters long, as many as
        // a company number has digits. A choice of mask by length alone would cut it up with
        // separators. The person's kind is set just for the case that expects "..-".
        Exec(std::string("update zepra_fin.cliente set cgc = ") + c.cgc
             + (std::string(c.impresso) == "..-" ? ", tipo_pessoa = 'E'" : "") + " where codigo_cliente = 501;"
             "update zepra_mat.nota_saida set id_transportadora = 802 where sequencial_nota_saida = 3307");
        const std::string dump = Imprime(c.rotina, {kEmpresa3});
        // Position 61 counted from zero is column 62, and 18 is the width of a company number in
        // its mask: 14 digits and 4 separators. If the line is shorter than 61 characters, substr
        // throws and the test fails instead of comparing an empty text.
        EXPECT_EQ(rtl::Trim(Linha(dump, 1, c.linha).substr(61, 18)), c.impresso) << Linha(dump, 1, c.linha);
        if (c.rotina == impressao_nota_saida_alvorin) {
            EXPECT_EQ(Coluna(dump, 1, 46, "NAO INFORMADO!"), 75);
        }
    }
}

// The first invoice's seal line: Alvorin and Kestrune open Q_Parametros on
// EmpresaAtual; Galdrin and Bexlon read the row the host's query stands on.
TEST_F(AlvorinTest, TheFirstInvoiceReadsTheParametersItsFormSays)
{
    struct Caso {
        const char* nome;
        Rotina rotina;
        bool selo;
    };
    const Caso casos[] = {
        {"Alvorin: EmpresaAtual's", impressao_nota_saida_alvorin, false},
        {"Kestrune: EmpresaAtual's", impressao_nota_saida_kestrune, false},
        {"Galdrin: the host's", impressao_nota_saida_galdrin, true},
        {"Bexlon: the host's", impressao_nota_saida_bexlon, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TearDown();
        SetUp();
        // The host's list stands on company 1, whose invoices carry a seal; EmpresaAtual is 6, whose do not.
        DataModule_Library->SetEmpresa(6);
        const std::string dump = Imprime(c.rotina, {kCompleta});
        // The current company is put back before the check, because the data module is shared and
        // the other tests expect company 1.
        DataModule_Library->SetEmpresa(1);
        // Compares two truths, whether the seal line is on the page and whether the case expects
        // it, so the same line fails on a missing seal and on an unwanted one.
        EXPECT_EQ(dump.find("ESTA NF ACOMPANHA SELO FISCAL N. SF-3301") != std::string::npos, c.selo);
    }
}

// Kestrune's selection opens only once the set-up dialog is answered: a
// cancel runs none of it, not even a selection that cannot run.
TEST_F(AlvorinTest, KestruneOpensTheSelectionAfterTheSetUp)
{
    janelas->setupAnswer.reset();
    form->SQLOriginalImprimeNota = "SELECT * FROM ZEPRA_MAT.NAO_HA WHERE 1 = 1";
    // The type of the exception is what proves the order. Had the selection been opened before the
    // dialog was answered, the table that does not exist would have raised a database error in
    // place of EAbort.
    EXPECT_THROW(Imprime(impressao_nota_saida_kestrune, {kCompleta}), rtl::EAbort);
    EXPECT_FALSE(TPrintGrid::RelatorioAberto());
}

// --- Bexlon ---------------------------------------------------------------

class BexlonTest : public AlvorinTest {
protected:
    void SetUp() override
    {
        // Runs first, so that the counters, numbers and shared parameters are already back when
        // the Bexlon settings are written over them.
        AlvorinTest::SetUp();
        // Undoes what the cases below change. The discount and tax rows are inserted with fixed
        // keys, 3302 and 339901, so they have to be gone before another case inserts them again,
        // or the key would be taken. The state goes back to SP because one case moves the invoice
        // to MG.
        Exec("update zepra_ven.parametros set imprime_tipo_nota = 1, imprime_ipi_nota = 0 where codigo_empresa = 1;"
             "update zepra_fis.empresa set ramo_atividade = null where codigo_empresa in (1, 6, 60);"
             "update zepra_ven.categoria_pedido set destaca_icms = 1, categoria_serosa = 0, calcula_icms_sobre_frete = 0"
             " where sequencial_categoria_pedido in (209, 210);"
             "delete from zepra_ven.desconto_nota_saida where sequencial_nota_saida between 3301 and 3309;"
             "delete from zepra_fis.tributacao_saida where id_tributacao_saida = 339901;"
             "update zepra_mat.nota_saida set uf = 'SP' where sequencial_nota_saida between 3301 and 3309");
    }
};

TEST_F(BexlonTest, Pages)
{
    struct Caso {
        const char* golden;
        const char* preparo;
        int nota;
    };
    // Each preparo is run after SetUp, which would otherwise undo it, and builds on the settings
    // given there. Every case thus starts from the same page and changes just what its golden page
    // shows.
    const Caso casos[] = {
        {"bexlon", "", kCompleta},
        // The IPI columns: the rows carry rate and value, the substitution tax and IPI totals move to 116.
        {"bexlon.ipi", "update zepra_ven.parametros set imprime_ipi_nota = 1 where codigo_empresa = 1", kCompleta},
        // Ten rows and a 5 % discount: the block from 38, its last line the first observation line.
        {"bexlon.desconto",
         "insert into zepra_ven.desconto_nota_saida (id_desconto_nota_saida, sequencial_nota_saida, tipo_desconto,"
         " percentual, valor) values (3302, 3302, 'PR', 5, 100)",
         kDez},
        // The transport-service block across two states, the freight out of the summary.
        {"bexlon.transporte",
         "update zepra_ven.parametros set percentual_base = 20, imprime_frete_nota = 1 where codigo_empresa = 1;"
         "update zepra_mat.nota_saida set uf = 'MG' where sequencial_nota_saida = 3301",
         kCompleta},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.golden);
        TearDown();
        SetUp();
        if (*c.preparo)
            Exec(c.preparo);
        const std::string dump = Imprime(impressao_nota_saida_bexlon, {c.nota});
        EXPECT_TRUE(PaginaConfere(dump, std::string("alvorin/") + c.golden + ".txt"));
    }
}

TEST(BexlonLinhas, TheDiscountAndTheObservationsStartByTheRowCount)
{
    // These are plain functions from a row count to a line, so the test needs neither form nor
    // database. The observation line given for each count assumes that a discount block was
    // printed above it.
    struct Caso {
        int itens;
        int desconto;
        int observacao;   // after the discount block, which ends three below its first line
    };
    const Caso casos[] = {{1, 35, 39}, {9, 35, 39}, {10, 38, 41}, {11, 36, 39}, {12, 36, 39}, {13, 37, 41}, {30, 37, 41}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.itens);
        // The second argument is the line after the last row, with rows starting on 28. In these
        // cases it comes back unchanged just for ten rows: 28 + 10 gives 38, and the block starts
        // there. Nine rows give 37 but the block starts on 35, and thirty give 58 but it starts on
        // 37.
        const int desconto = nota_saida::LinhaDescontoBexlon(c.itens, 28 + c.itens);
        EXPECT_EQ(desconto, c.desconto);
        // The block's last line is its first plus 3. With ten rows that is 41, where the
        // observations start too, sharing the line; with nine it is 38 and they start on 39.
        EXPECT_EQ(nota_saida::LinhaObservacaoBexlon(c.itens, desconto + 3), c.observacao);
    }
    EXPECT_EQ(nota_saida::LinhaObservacaoBexlon(10, 38), 38) << "ten rows without a discount: the line after them";
}

TEST_F(BexlonTest, TheLinesOfEachCompanyAndActivity)
{
    struct Caso {
        const char* nome;
        const char* preparo;
        int nota;
        int linha, coluna;   // where the text starts; 0: nowhere on the page
        const char* texto;
    };
    const Caso casos[] = {
        {"imprime_tipo_nota 1: XX", "", kCompleta, 8, 105, "XX"},
        {"imprime_tipo_nota 3: XX", "update zepra_ven.parametros set imprime_tipo_nota = 3 where codigo_empresa = 1",
         kCompleta, 8, 105, "XX"},
        {"imprime_tipo_nota 2: none", "update zepra_ven.parametros set imprime_tipo_nota = 2 where codigo_empresa = 1",
         kCompleta, 0, 0, "XX"},
        {"company 60: the order's number again", "", kEmpresa60, 69, 115, "Pedido No. - 9"},
        {"another company: not", "", kCompleta, 69, 0, "Pedido No. - 9"},
        {"company 6 with ICMS: its base", "", kEmpresa6, 0, 10, "BASE ICMS(R$ 1.000,00)"},
        {"another company: no base line", "", kCompleta, 0, 0, "BASE ICMS(R$"},
        {"SOAP: the destination's duty", "update zepra_fis.empresa set ramo_atividade = 'SOAP' where codigo_empresa = 1",
         kCompleta, 0, 10, "COM IMPOSTO RETIDO, ESCRITURAR O DOCUMENTO FISCAL NOS TERMOS DO ARTIGO 278"},
        {"the substitution with a base voids the ICMS boxes",
         "insert into zepra_fis.tributacao_saida (id_tributacao_saida, sequencial_nota_saida, tipo_imposto,"
         " tipo_tributacao, codigo_natureza_operacao, base_calculo, aliquota, imposto_debitado, observacao, contador)"
         " values (339901, 3301, 1, 2, 5401, 500, 12, 60, 'ST', 2)",
         kCompleta, 45, 26, "0,00"},
        {"... unless the company is of the SOAP activity",
         "insert into zepra_fis.tributacao_saida (id_tributacao_saida, sequencial_nota_saida, tipo_imposto,"
         " tipo_tributacao, codigo_natureza_operacao, base_calculo, aliquota, imposto_debitado, observacao, contador)"
         " values (339901, 3301, 1, 2, 5401, 500, 12, 60, 'ST', 2);"
         "update zepra_fis.empresa set ramo_atividade = 'SOAP' where codigo_empresa = 1",
         kCompleta, 45, 26, "1.000,00"},
        {"a category that does not show the ICMS", "update zepra_ven.categoria_pedido set destaca_icms = 0"
         " where sequencial_categoria_pedido = 209", kCompleta, 45, 26, "1.000,00                          0,00"},
        {"the transport block inside one state: the responsibility on 59",
         "update zepra_ven.parametros set percentual_base = 20, imprime_frete_nota = 1 where codigo_empresa = 1",
         kCompleta, 59, 10, "RESPONSAVEL PELO ICMS - MILTREY EXPORT. DE ALIM. E LOGISTICA LTDA"},
        {"... and no retained ICMS",
         "update zepra_ven.parametros set percentual_base = 20, imprime_frete_nota = 1 where codigo_empresa = 1",
         kCompleta, 0, 0, "ICMS A SER RETIDO"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TearDown();
        SetUp();
        if (*c.preparo)
            Exec(c.preparo);
        const std::string dump = Imprime(impressao_nota_saida_bexlon, {c.nota});
        if (c.linha) {
            EXPECT_EQ(Coluna(dump, 1, c.linha, c.texto), c.coluna) << Linha(dump, 1, c.linha);
        } else {
            // Anywhere on the page (at that column, when one is given).
            int onde = 0;
            // Goes through the 72 lines of the page and stops at the first match, so that the
            // failure message can name the line.
            for (int l = 1; l <= 72 && !onde; ++l) {
                const int coluna = Coluna(dump, 1, l, c.texto);
                // A match at another column does not count when the case names one; the search
                // then goes on to the next line.
                if (coluna && (!c.coluna || coluna == c.coluna))
                    onde = l;
            }
            if (c.coluna)
                EXPECT_NE(onde, 0) << dump;
            else
                EXPECT_EQ(onde, 0) << "line " << onde;
        }
    }
}

// Bexlon writes its form's page whatever an earlier layout left; runs the
// item query from the host's own text (with the NCM) whatever SQL an earlier
// layout left in it; and prints a reprint with its stored number, writing nothing.
TEST_F(BexlonTest, WhatAnEarlierRunLeftDoesNotReachIt)
{
    // Every measure is set to something Bexlon does not use, along with another layout's item
    // query, so that a setting the layout forgot to write would show up in the checks below.
    TPrintGrid& grid = form->PrintGrid;
    grid.TamanhoQteLinhas = 100;
    grid.TamanhoQteColunas = 165;
    grid.TamanhoQteLPP = printgrid::Oito;
    grid.FonteTamanhoPadrao = printgrid::S12cpp;
    grid.UsaGerenciadorImpr = false;
    form->Q_Item_Nota.SQL = form->Q_Item_Nota_Frig.SQL;
    const std::string dump = Imprime(impressao_nota_saida_bexlon, {kCompleta});
    // rfind with position 0 looks at the very start of the text and nowhere else, so this asks
    // whether the dump's first line begins with the page's measures.
    EXPECT_EQ(dump.substr(0, dump.find('\n')).rfind("PrintGrid page dump: 72 lines x 170 columns, 6 lines per inch", 0), 0u)
        << dump.substr(0, dump.find('\n'));
    EXPECT_EQ(grid.FonteTamanhoPadrao, printgrid::S20cpp);
    EXPECT_TRUE(grid.UsaGerenciadorImpr);
    const std::string ncm = Scalar("select cf.codigo_ncm from zepra_ven.produto p"
                                   " join zepra_fis.classificacao_fiscal cf on cf.id_classificacao_fiscal = p.id_classificacao_fiscal"
                                   " where p.sequencial_produto = 5001");
    ASSERT_FALSE(ncm.empty());
    EXPECT_NE(Coluna(dump, 1, 28, ncm), 0) << Linha(dump, 1, 28);
    EXPECT_EQ(Nota(kCompleta), "1000");

    // Printed before as 777: its number again, nothing written, the counter left alone.
    TearDown();
    SetUp();
    Exec("update zepra_mat.nota_saida set situacao = 'I', serie = '1', nota_saida = 777 where sequencial_nota_saida = 3301");
    // The pages follow the stored number, not the order of the list: 3302 is stored as 2 and 3301
    // as 777. The new invoice takes 1000 on page 1, the reprint keeps 777 on page 2, and the
    // counter moves by one and not by two.
    const std::string reimpressa = Imprime(impressao_nota_saida_bexlon, {kCompleta, kDez});
    // In number order: 3302 (stored as 2) first.
    EXPECT_EQ(Coluna(reimpressa, 1, 7, "001000"), 148);
    EXPECT_EQ(Coluna(reimpressa, 2, 7, "000777"), 148);
    EXPECT_EQ(Nota(kCompleta), "777");
    EXPECT_EQ(Titulos(), "000000-1,000000-2");
    EXPECT_EQ(Nota(kDez), "1000");
    EXPECT_EQ(Scalar("select sequencia_nota::bigint from zepra_mat.nota_saida_sequencia where codigo_empresa = 1"), "1000");
}

// The counter's lock holds from the number's reading until the invoice's record commits.
TEST_F(BexlonTest, TheCounterStaysLockedUntilTheRecordCommits)
{
    // The summary query runs while the page is composed, on the run's own connection, so it can
    // report that session's locks and print the answer in the observation. The mode asked for is
    // the table lock 'ExclusiveLock'; a plain UPDATE takes 'RowExclusiveLock' and would not count.
    form->Q_Resumo.SQL.SetText(
        "SELECT '5101' CODIGO_NATUREZA_OPERACAO, 0 BASE_CALCULO, 0 Aliquota, 0 IMPOSTO_DEBITADO,\n"
        "       CASE WHEN EXISTS (SELECT 1 FROM pg_locks L\n"
        "                          WHERE L.pid = pg_backend_pid() AND L.granted AND L.mode = 'ExclusiveLock'\n"
        "                            AND L.relation = 'zepra_mat.nota_saida_sequencia'::regclass)\n"
        "            THEN 'CONTADOR TRAVADO' ELSE 'CONTADOR LIVRE' END OBSERVACAO\n"
        " WHERE CAST(:Sequencial_nota_saida AS NUMERIC) IS NOT NULL");
    const std::string dump = Imprime(impressao_nota_saida_bexlon, {kCompleta, kDez});
    // Page 2 is checked as well because PostgreSQL lets go of a table lock when its transaction
    // ends. The second invoice must take the lock anew after the first one has been committed.
    for (int p : {1, 2})
        EXPECT_EQ(Coluna(dump, p, 58, "CONTADOR TRAVADO"), 32) << "page " << p;
    EXPECT_EQ(Nota(kCompleta), "1000");
    EXPECT_EQ(Nota(kDez), "1001");
    EXPECT_EQ(Titulos(), "1000-1,1000-2");
}

// Galdrin holds the counter's lock the same way, its summary read while the page is composed.
TEST_F(AlvorinTest, GaldrinKeepsTheCounterLockedUntilTheRecordCommits)
{
    // The answer travels in the column of the operation code here, while Bexlon's version of this
    // test uses the observation. The other columns must keep the names that the layout reads.
    form->Q_Resumo.SQL.SetText(
        "SELECT CASE WHEN EXISTS (SELECT 1 FROM pg_locks L\n"
        "                          WHERE L.pid = pg_backend_pid() AND L.granted AND L.mode = 'ExclusiveLock'\n"
        "                            AND L.relation = 'zepra_mat.nota_saida_sequencia'::regclass)\n"
        "            THEN 'TRAVADO' ELSE 'LIVRE' END CODIGO_NATUREZA_OPERACAO,\n"
        "       0 BASE_CALCULO, 0 Aliquota, 0 IMPOSTO_DEBITADO, 'X' OBSERVACAO\n"
        " WHERE CAST(:Sequencial_nota_saida AS NUMERIC) IS NOT NULL");
    const std::string dump = Imprime(impressao_nota_saida_galdrin, {kCompleta, kDez});
    for (int p : {1, 2}) {
        std::string pagina;
        // The lines are joined with a break between them, so a word cannot be put together from
        // the end of one line and the start of the next.
        for (int l = 1; l <= 66; ++l)
            pagina += Linha(dump, p, l) + "\n";
        EXPECT_NE(pagina.find("TRAVADO"), std::string::npos) << "page " << p;
        // Finding "TRAVADO" alone would not be enough if the summary were read more than once: one
        // reading without the lock would leave "LIVRE" on the page.
        EXPECT_EQ(pagina.find("LIVRE"), std::string::npos) << "page " << p;
    }
    EXPECT_EQ(Nota(kCompleta), "1000");
    EXPECT_EQ(Nota(kDez), "1001");
    EXPECT_EQ(Titulos(), "1000-1,1000-2");
}

// A customer's number without digits prints as stored, not as the mask's separators around nothing.
TEST_F(BexlonTest, ANumberWithoutDigitsPrintsAsStored)
{
    Exec("update zepra_fin.cliente set cgc = '' where codigo_cliente = 501");
    const std::string dump = Imprime(impressao_nota_saida_bexlon, {kCompleta});
    // Put back straight after the printing, since neither SetUp restores the customer's number and
    // later tests print the same customer.
    Exec("update zepra_fin.cliente set cgc = '12345678000195' where codigo_cliente = 501");
    EXPECT_EQ(Coluna(dump, 1, 17, "../"), 0) << Linha(dump, 1, 17);
    EXPECT_EQ(Coluna(dump, 1, 17, "..-"), 0) << Linha(dump, 1, 17);
    EXPECT_EQ(Coluna(dump, 1, 17, "09/03/2026"), 150);
}

// Bexlon records a preview, as the form always did.
TEST_F(BexlonTest, APreviewIsRecorded)
{
    form->PrintGrid.OpcoesPreview.Preview = true;
    Imprime(impressao_nota_saida_bexlon, {kCompleta});
    EXPECT_EQ(Nota(kCompleta), "1000");
    EXPECT_EQ(Scalar("select situacao from zepra_mat.nota_saida where sequencial_nota_saida = 3301"), "I");
}

// A failure at the second of three invoices: the first stays recorded, the job is closed.
TEST_F(BexlonTest, AFailureAtTheSecondInvoiceKeepsTheFirst)
{
    // The summary fails on the second invoice, 3303, while its page is composed.
    form->Q_Resumo.SQL.SetText(
        "SELECT '5101' CODIGO_NATUREZA_OPERACAO, 0 BASE_CALCULO, 0 Aliquota, 0 IMPOSTO_DEBITADO, 'X' OBSERVACAO\n"
        " WHERE 1 / (CAST(:Sequencial_nota_saida AS NUMERIC) - 3303) IS NOT NULL");
    // The query divides by the invoice's key minus 3303. For 3302 that is 1 / -1 and the page goes
    // through; for 3303 it is a division by zero, which PostgreSQL reports as an error after the
    // page was begun.
    EXPECT_THROW(Imprime(impressao_nota_saida_bexlon, {kDez, kOnze, kTreze}), db::EDatabaseError);
    EXPECT_EQ(Nota(kDez), "1000");
    EXPECT_EQ(Scalar("select situacao from zepra_mat.nota_saida where sequencial_nota_saida = 3302"), "I");
    // The invoice that failed is left without a status, and so is 3304, which the run did not
    // reach. coalesce turns the null into an empty text for the comparison.
    EXPECT_EQ(Scalar("select coalesce(situacao, '') from zepra_mat.nota_saida where sequencial_nota_saida = 3303"), "");
    EXPECT_EQ(Scalar("select coalesce(situacao, '') from zepra_mat.nota_saida where sequencial_nota_saida = 3304"), "");
    // The counter stands at 1000, the number of the one invoice recorded. The number taken for
    // 3303 is given up with its transaction, so the next run can use 1001 without leaving a gap.
    EXPECT_EQ(Scalar("select sequencia_nota::bigint from zepra_mat.nota_saida_sequencia where codigo_empresa = 1"), "1000");
    EXPECT_FALSE(TPrintGrid::RelatorioAberto());
}

} // namespace
} // namespace saidatest
