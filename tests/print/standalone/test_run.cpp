// The stand-alone run on the Fardel, Kelbrin and Lostara forms: the record
// of each document (from another connection), one job for the run, the item
// limits counted before writing, the set-up dialog, the selection, the job
// guard and the shared field rules.
#include <gtest/gtest.h>

#include <QDialog>
#include <QObject>

#include <memory>
#include <string>

#include "AvulsaTeste.h"
#include "platform/rtl/SysUtils.h"
#include "print/outgoing/U_Impressao_Nota_Saida.h"
#include "print/standalone/U_ImpressaoNotaAvulsaLostara.h"
#include "print/standalone/U_Impressao_Nota_Avulsa.h"
#include "print/standalone/U_Impressao_Nota_Avulsa_Dunmere_Fardel.h"
#include "print/standalone/U_Impressao_Nota_Avulsa_Dunmere_Kelbrin.h"
#include "tests/support/TestDatabase.h"

namespace avulsatest {
namespace {

using nota_avulsa::ImpressaoNotaAvulsaLostara;
using nota_avulsa::impressao_nota_avulsa_dunmere_fardel;
using nota_avulsa::impressao_nota_avulsa_dunmere_kelbrin;
using quarion::test::Exec;
using quarion::test::Scalar;

// A document whose record the database refuses: its first title's new
// number does not fit the column.
void RecusaRegistro(int nota)
{
    // The title's key comes from the document's: for document 31007 it is 3000000 + 31007 * 20 + 1
    // = 3620141. The value stored here is 29 characters long, "0-" and 27 nines. Renumbering puts
    // the document's number in place of the 0, so a four-digit number makes it 32 characters and
    // the database refuses the update in the middle of the record.
    Exec("update zepra_fin.titulo_receber set numero_titulo = '0-' || repeat('9', 27)"
         " where sequencial_titulo_receber = 3000000 + " + std::to_string(nota) + " * 20 + 1");
}

TEST_F(AvulsaTest, TheRecordMarksRenumbersTheTitlesAndSetsTheCounter)
{
    // One new document and one already marked go through the same run, so both paths of the record
    // are checked against one counter. The counter of company 4 starts at 3999 and must end at the
    // new document's 4001, not at the reprint's 4321.
    Imprime(impressao_nota_avulsa_dunmere_fardel, {kFardel, kImpressa});
    const Estado novo = EstadoDe(kFardel);
    EXPECT_EQ(novo.situacao, "I");
    EXPECT_EQ(novo.titulos, "4001-1,4001-2,4001-3,4001-4,4001-5");
    EXPECT_EQ(Contador(4), "4001");
    // The reprint keeps its number and titles and leaves the counter alone.
    const Estado reimpressa = EstadoDe(kImpressa);
    EXPECT_EQ(reimpressa.situacao, "I");
    EXPECT_EQ(reimpressa.titulos, "4321-1,4321-2");
    EXPECT_FALSE(TPrintGrid::RelatorioAberto());
}

// Kelbrin's tag on every query and on the record's first statement only.
TEST_F(AvulsaTest, KelbrinsTagTravelsWithItsStatements)
{
    Imprime(impressao_nota_avulsa_dunmere_kelbrin, {kKelbrin});
    const std::string preparados = Preparados();
    for (const char* texto : {"SELECT /*PRG#7919*/ NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA,", "SELECT /*PRG#7919*/\n",
                              "SELECT /*PRG#7919*/ decode(c.impressao_vencimento_fat, 'O', t.data_vencimento_original,",
                              "SELECT /*PRG#7919*/ V.OBSERVACAO FROM (", "SELECT /*PRG#7919*/ DISTINCT CODIGO_NATUREZA_OPERACAO,",
                              "SELECT /*PRG#7919*/ DISTINCT CF.Codigo_Classificacao Codigo_Classificacao,",
                              "UPDATE /*PRG#7919*/ ZEPRA_MAT.NOTA_SAIDA\n"})
        EXPECT_NE(preparados.find(texto), std::string::npos) << texto;
    EXPECT_EQ(preparados.find("UPDATE /*PRG#7919*/ ZEPRA_MAT.NOTA_SAIDA_SEQUENCIA"), std::string::npos);
    EXPECT_EQ(EstadoDe(kKelbrin).situacao, "I");
}

TEST_F(AvulsaTest, TheCounterNeverMovesBack)
{
    // The counter is put ahead of the document's number, 4001, so a record that simply wrote its
    // own number would pull it down from 9000.
    Exec("update zepra_mat.nota_saida_sequencia set sequencia_nota = 9000 where codigo_empresa = 4");
    Imprime(impressao_nota_avulsa_dunmere_fardel, {kFardel});
    EXPECT_EQ(EstadoDe(kFardel).situacao, "I");
    EXPECT_EQ(Contador(4), "9000");
}

TEST_F(AvulsaTest, AFailureInTheSecondDocumentKeepsTheFirst)
{
    // The bad title must be in place before the run starts. The first document then records
    // normally and the second fails inside its own record.
    RecusaRegistro(kFardelSeis);
    std::string dump;
    EXPECT_ANY_THROW(Imprime(impressao_nota_avulsa_dunmere_fardel, {kFardel, kFardelSeis}));
    // Imprime throws and so returns no dump; what reached the output is fetched separately.
    dump = Impresso();
    EXPECT_EQ(EstadoDe(kFardel).situacao, "I");
    EXPECT_EQ(EstadoDe(kFardel).titulos, "4001-1,4001-2,4001-3,4001-4,4001-5");
    EXPECT_EQ(EstadoDe(kFardelSeis).situacao, "");
    // The first 12 characters, "0-" and ten nines, are enough to show that the title kept its old
    // number. Together with the empty mark and the counter at 4001 rather than 4002, this shows
    // that the failed record left no part of itself behind.
    EXPECT_EQ(EstadoDe(kFardelSeis).titulos.substr(0, 12), "0-9999999999");
    EXPECT_EQ(Contador(4), "4001");
    // The first document's page goes out, nothing of the second, and no job stays open.
    EXPECT_EQ(Paginas(dump), 1);
    EXPECT_NE(dump.find("004001"), std::string::npos);
    EXPECT_EQ(dump.find("004002"), std::string::npos);
    EXPECT_FALSE(TPrintGrid::RelatorioAberto());
    // Opening a job here proves that the failed run released its own. The job state is asked of
    // the class and not of one grid, so this job is discarded at once to leave none open for later
    // tests.
    EXPECT_TRUE(form->PrintGrid.Abrir());
    form->PrintGrid.Descarta();
}

TEST_F(AvulsaTest, AFailingFirstDocumentPrintsNothing)
{
    RecusaRegistro(kFardel);
    EXPECT_ANY_THROW(Imprime(impressao_nota_avulsa_dunmere_fardel, {kFardel}));
    EXPECT_EQ(Impresso(), "");
    EXPECT_EQ(EstadoDe(kFardel).situacao, "");
    EXPECT_FALSE(TPrintGrid::RelatorioAberto());
}

// The limit is on printed lines, not items: freight of type C with a value adds one line. With
// Fardel's limit of 20, 19 items and the freight line print, while 20 items and the freight line
// make 21 and stop. Lostara's limit is 13, so 12 + 1 prints and 13 + 1 stops.
TEST_F(AvulsaTest, ItemLimits)
{
    struct Caso {
        const char* nome;
        Rotina rotina;
        int nota;
        const char* sql;     // run before, undone by desfaz
        const char* desfaz;
        bool para;
    };
    const char* cif = "update zepra_mat.nota_saida set tipo_frete = 'C', frete = 50 where sequencial_nota_saida = ";
    // These strings must stay named locals that outlive the case table, because the table keeps
    // bare pointers taken with c_str().
    const std::string cif20 = std::string(cif) + "31007";
    const std::string cif13 = std::string(cif) + "31022";
    const char* semCif = "update zepra_mat.nota_saida set tipo_frete = 'F', frete = 0"
                         " where sequencial_nota_saida in (31007, 31022)";
    // The last item is moved to document 0 instead of being deleted, so it can be put back. Item
    // keys are the document's key times 100 plus the position: 3100720 is item 20 of 31007, and
    // 3102213 is item 13 of 31022.
    const char* tiraUm = "update zepra_mat.item_nota_servico set sequencial_nota_saida = 0"
                         " where sequencial_item_nota_servico in (3100720, 3102213)";
    // Integer division recovers the owner from the item's key: div(3100720, 100) = 31007.
    const char* poeDeVolta = "update zepra_mat.item_nota_servico set sequencial_nota_saida = div(sequencial_item_nota_servico, 100)"
                             " where sequencial_item_nota_servico in (3100720, 3102213)";
    const std::string tiraUmCif20 = std::string(tiraUm) + ";" + cif20;
    const std::string tiraUmCif13 = std::string(tiraUm) + ";" + cif13;
    const std::string desfazTudo = std::string(poeDeVolta) + ";" + semCif;
    const Caso casos[] = {
        {"Fardel: 20 lines print", impressao_nota_avulsa_dunmere_fardel, kVinte, nullptr, nullptr, false},
        {"Fardel: 21 lines stop", impressao_nota_avulsa_dunmere_fardel, kVinteUm, nullptr, nullptr, true},
        {"Fardel: 19 items and the CIF line print", impressao_nota_avulsa_dunmere_fardel, kVinte,
         tiraUmCif20.c_str(), desfazTudo.c_str(), false},
        {"Fardel: 20 items and the CIF line stop", impressao_nota_avulsa_dunmere_fardel, kVinte, cif20.c_str(),
         semCif, true},
        {"Kelbrin: 20 lines print", impressao_nota_avulsa_dunmere_kelbrin, kVinte, nullptr, nullptr, false},
        {"Kelbrin: 21 lines stop", impressao_nota_avulsa_dunmere_kelbrin, kVinteUm, nullptr, nullptr, true},
        {"Lostara: 13 lines print", ImpressaoNotaAvulsaLostara, kTreze, nullptr, nullptr, false},
        {"Lostara: 14 lines stop", ImpressaoNotaAvulsaLostara, kCatorze, nullptr, nullptr, true},
        {"Lostara: 12 items and the CIF line print", ImpressaoNotaAvulsaLostara, kTreze, tiraUmCif13.c_str(),
         desfazTudo.c_str(), false},
        {"Lostara: 13 items and the CIF line stop", ImpressaoNotaAvulsaLostara, kTreze, cif13.c_str(), semCif, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The framework has already run SetUp once for this test, so each case tears down first
        // and sets up again. The calls stay paired, and the framework's own TearDown closes the
        // last case.
        TearDown();
        SetUp();
        if (c.sql)
            Exec(c.sql);
        // An earlier document of the run goes out with its record either way.
        const int antes = c.rotina == ImpressaoNotaAvulsaLostara ? kLostara : kFardel;
        if (c.para) {
            // The message comes before the earlier document goes out with its record.
            std::string saidaNaMensagem = "-";
            // The "-" tells a message that never appeared from one that appeared while the output
            // and the mark were still empty.
            std::string estadoNaMensagem = "-";
            // The handler runs while the message is open, the one moment when it can be seen that
            // nothing has been written yet. It must accept the dialog itself so that the run can
            // go on.
            respostas->Act([&](QDialog& caixa) {
                saidaNaMensagem = Impresso();
                estadoNaMensagem = EstadoDe(antes).situacao;
                caixa.accept();
            });
            EXPECT_THROW(Imprime(c.rotina, {antes, c.nota}), rtl::EAbort);
            EXPECT_EQ(saidaNaMensagem, "");
            EXPECT_EQ(estadoNaMensagem, "");
            // This check is an ASSERT because the next one indexes the first message.
            ASSERT_EQ(respostas->Shown().size(), 1u);
            EXPECT_EQ(respostas->Shown()[0].text, "A nota possui mais itens que o permitido!");
            EXPECT_EQ(Paginas(Impresso()), 1) << "nothing of the stopped document reaches the job";
            EXPECT_EQ(EstadoDe(c.nota).situacao, "");
        } else {
            const std::string dump = Imprime(c.rotina, {antes, c.nota});
            EXPECT_TRUE(respostas->Shown().empty());
            EXPECT_EQ(Paginas(dump), 2);
            EXPECT_EQ(EstadoDe(c.nota).situacao, "I");
        }
        EXPECT_EQ(EstadoDe(antes).situacao, "I");
        EXPECT_FALSE(TPrintGrid::RelatorioAberto()) << "the next run's Abrir finds no job";
        if (c.desfaz)
            Exec(c.desfaz);
    }
}

TEST_F(AvulsaTest, AStopOnTheFirstDocumentLeavesNothingAndTheNextRunPrints)
{
    EXPECT_THROW(Imprime(impressao_nota_avulsa_dunmere_fardel, {kVinteUm}), rtl::EAbort);
    EXPECT_EQ(Impresso(), "");
    // A stop raised as EAbort is silent: it must not also bring up an error box.
    EXPECT_TRUE(janelas->errorBoxes.empty());
    // The second run uses the same fixture with no SetUp in between, so a job left open by the
    // stopped run would show here.
    const std::string dump = Imprime(impressao_nota_avulsa_dunmere_fardel, {kFardel});
    EXPECT_TRUE(janelas->errorBoxes.empty()) << "no \"Erro #01\"";
    EXPECT_EQ(Paginas(dump), 1);
}

TEST_F(AvulsaTest, TwoDocumentsOneJobOneNewPage)
{
    // The documents are passed in the reverse of their expected order, so the order of the
    // argument can't be what makes 004001 come out before 004002.
    const std::string dump = Imprime(impressao_nota_avulsa_dunmere_fardel, {kFardelSeis, kFardel, kOutraOrigem});
    EXPECT_EQ(Paginas(dump), 2) << "the other origin is left out, no page after the last";
    EXPECT_EQ(janelas->setupsShown.size(), 1u);
    EXPECT_LT(dump.find("004001"), dump.find("004002")) << "in the order the documents were keyed in";
    EXPECT_EQ(EstadoDe(kOutraOrigem).situacao, "");
}

TEST_F(AvulsaTest, ACancelledSetUpRecordsNothing)
{
    // An empty answer stands for the user cancelling the set-up dialog.
    janelas->setupAnswer.reset();
    EXPECT_THROW(Imprime(ImpressaoNotaAvulsaLostara, {kLostara, kTreze}), rtl::EAbort);
    EXPECT_EQ(Impresso(), "");
    EXPECT_EQ(EstadoDe(kLostara).situacao, "");
    EXPECT_EQ(EstadoDe(kLostara).titulos.substr(0, 8), "000000-1");
    EXPECT_EQ(Contador(7), "6999");
    EXPECT_TRUE(respostas->Shown().empty());
    EXPECT_FALSE(TPrintGrid::RelatorioAberto());
    // The page was set before the job opened.
    EXPECT_EQ(form->PrintGrid.TamanhoQteLinhas, 66);
    EXPECT_EQ(form->PrintGrid.TamanhoQteColunas, 160);
    EXPECT_TRUE(form->PrintGrid.UsaGerenciadorImpr);
}

// These layouts record what they print, to the preview as to the printer.
TEST_F(AvulsaTest, APreviewRecordsToo)
{
    form->PrintGrid.DesviaSaida(printgrid::TFormatoSaida::Despejo, nullptr);
    // The answer is changed before the run because the set-up dialog takes it during the run. The
    // preview window, the mark and the counter are checked here, not the printed bytes.
    janelas->setupAnswer->preview = true;
    Imprime(impressao_nota_avulsa_dunmere_fardel, {kFardel});
    EXPECT_EQ(janelas->previews.size(), 1u);
    EXPECT_EQ(EstadoDe(kFardel).situacao, "I");
    EXPECT_EQ(Contador(4), "4001");
}

TEST_F(AvulsaTest, TheFormsPage)
{
    // The form's stored value is true, so it is set to false first; otherwise a run that forced it
    // to true would go unnoticed.
    form->PrintGrid.UsaGerenciadorImpr = false;
    Imprime(impressao_nota_avulsa_dunmere_kelbrin, {kKelbrin});
    // Lines, columns and TamanhoQteLPP differ from the form's stored 72, 170 and Seis, so these
    // values must come from the run. The font size equals the stored one.
    EXPECT_EQ(form->PrintGrid.TamanhoQteLinhas, 96);
    EXPECT_EQ(form->PrintGrid.TamanhoQteColunas, 150);
    EXPECT_EQ(form->PrintGrid.TamanhoQteLPP, printgrid::Oito);
    EXPECT_EQ(form->PrintGrid.FonteTamanhoPadrao, printgrid::S20cpp);
    EXPECT_FALSE(form->PrintGrid.UsaGerenciadorImpr) << "the host's value";
}

TEST_F(AvulsaTest, AnEmptySelectionOpensAndClosesTheJob)
{
    const std::string dump = Imprime(impressao_nota_avulsa_dunmere_fardel, {});
    // The set-up dialog is shown even with nothing selected, and the counter stays at its starting
    // 3999.
    EXPECT_EQ(janelas->setupsShown.size(), 1u);
    EXPECT_EQ(dump.find("XX"), std::string::npos);
    EXPECT_TRUE(respostas->Shown().empty());
    EXPECT_FALSE(TPrintGrid::RelatorioAberto());
    EXPECT_EQ(Contador(4), "3999");
}

// Nothing is read from the owner; every text goes to the grid given.
TEST_F(AvulsaTest, AForeignOwnerAndGrid)
{
    QObject dono;
    TPrintGrid grid;
    auto memoria = std::make_shared<printgrid::MemoryConnector>();
    grid.DesviaSaida(printgrid::TFormatoSaida::Despejo, memoria);
    // The selection is filled in by hand because the Imprime helper isn't used here. The row goes
    // in through Conexao(), unlike the statements elsewhere that name no connection.
    Exec(Conexao(), "insert into zepra.clausula_in (numero, chave) values (31011, 0)");
    // With the global form pointer null, a layout that reached for the host form would fail
    // instead of quietly using its grid.
    F_Nota_Avulsa = nullptr;
    impressao_nota_avulsa_dunmere_kelbrin(&dono, &grid);
    EXPECT_NE(memoria->Bytes().find("005011"), std::string::npos);
    EXPECT_EQ(Impresso(), "");
    EXPECT_EQ(EstadoDe(kKelbrin).situacao, "I");
}

TEST_F(AvulsaTest, TheHostFormUnsetIsAClearError)
{
    F_Nota_Avulsa = nullptr;
    // A try block is used rather than EXPECT_THROW because the message must name the missing
    // variable.
    try {
        nota_avulsa::FormNotaAvulsa();
        FAIL() << "no error";
    } catch (const rtl::Exception& e) {
        EXPECT_NE(std::string(e.what()).find("F_Nota_Avulsa"), std::string::npos) << e.what();
    }
    // The pointer is put back, and the addresses are compared to show that the function returns
    // the form itself and not a copy.
    F_Nota_Avulsa = form.get();
    EXPECT_EQ(&nota_avulsa::FormNotaAvulsa(), form.get());
}

TEST_F(AvulsaTest, TheHostFormsStoredSettings)
{
    const TPrintGrid& g = form->PrintGrid;
    EXPECT_EQ(g.TamanhoQteLinhas, 72);
    EXPECT_EQ(g.TamanhoQteColunas, 170);
    EXPECT_EQ(g.TamanhoQteLPP, printgrid::Seis);
    EXPECT_EQ(g.FonteTamanhoPadrao, printgrid::S20cpp);
    EXPECT_TRUE(g.UsaGerenciadorImpr);
    EXPECT_FALSE(g.OpcoesPreview.Preview);
    EXPECT_EQ(g.PortaComunicacao, "LPT1");
}

TEST(AvulsaRegras, TaxNumberAndNatureCode)
{
    struct Documento {
        const char* tipo;
        const char* cgc;
        const char* esperado;
    };
    // The digits are cut at fixed positions and the separators are always written, so short input
    // leaves gaps: "1234567" as type J is cut into 12, 345 and 67, with nothing after the slash or
    // the dash. Type E ignores the number given and prints zeros.
    const Documento documentos[] = {
        {"J", "12345678000195", "12.345.678/0001-95"},
        {"F", "12345678909", "123.456.789-09"},
        {"E", "12345678000195", "00.000.000/0000-00"},
        {"J", "1234567", "12.345.67/-"},
        {"F", "", "..-"},
    };
    for (const Documento& d : documentos)
        EXPECT_EQ(nota_saida::DocumentoCliente(d.tipo, d.cgc), d.esperado) << d.tipo << " " << d.cgc;
    // The dot goes after the first digit whatever the length, so an empty code still gives a dot.
    EXPECT_EQ(nota_saida::CodigoNatureza("5101"), "5.101");
    EXPECT_EQ(nota_saida::CodigoNatureza("5"), "5.");
    EXPECT_EQ(nota_saida::CodigoNatureza(""), ".");
    EXPECT_EQ(nota_saida::InscricaoCliente("E", "110.042.490.114"), "ISENTO");
    EXPECT_EQ(nota_saida::InscricaoCliente("J", "110.042.490.114"), "110.042.490.114");
}

TEST_F(AvulsaTest, ADateWithATimePrintsItsTime)
{
    const std::string dump = Imprime(impressao_nota_avulsa_dunmere_fardel, {kFardel});
    // A time other than midnight is printed after the date; a date at midnight must appear without
    // "00:00".
    EXPECT_NE(dump.find("10/03/2026 14:30:00"), std::string::npos);
    EXPECT_NE(dump.find("09/03/2026"), std::string::npos);
    EXPECT_EQ(dump.find("09/03/2026 00:00"), std::string::npos);
}

TEST(AvulsaLarguras, TheTablesStayOnTheirPages)
{
    // Each function returns the entries that run past the given last column, so an empty list
    // passes. ADD_FAILURE doesn't stop the test, so one run reports all the overflows of the three
    // layouts. The 150 for Kelbrin and 160 for Lostara match the column counts those layouts set
    // on the grid, and must change with them.
    for (const auto& o : nota_avulsa::larguras::impressao_nota_avulsa_dunmere_fardel(150))
        ADD_FAILURE() << "Fardel: " << o.block << " #" << o.index << " to column " << o.lastColumn;
    for (const auto& o : nota_avulsa::larguras::impressao_nota_avulsa_dunmere_kelbrin(150))
        ADD_FAILURE() << "Kelbrin: " << o.block << " #" << o.index << " to column " << o.lastColumn;
    for (const auto& o : nota_avulsa::larguras::ImpressaoNotaAvulsaLostara(160))
        ADD_FAILURE() << "Lostara: " << o.block << " #" << o.index << " to column " << o.lastColumn;
}

} // namespace
} // namespace avulsatest
