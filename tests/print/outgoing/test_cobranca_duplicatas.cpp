// The trade bills. Text-file bills: the bytes against their golden file, the
// marks only of 'G' titles and only after the bytes are out, the marchant
// SQL kept for the next run, Galdrin's installments, the run's file gone
// afterwards. Component bills: Fennick's and Pelwick's pages, the special
// conditions asked once and printed as typed, the masks, a cancelled set-up
// per bill. Rows are read from another connection.
#include <QDialog>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>

#include "CobrancaTeste.h"
#include "platform/extenso/Extenso.h"
#include "platform/rtl/Encoding.h"
#include "platform/rtl/SysUtils.h"
#include "print/outgoing/U_Impressao_Duplicata.h"
#include "tests/support/Golden.h"
#include "tests/support/TestDatabase.h"

namespace cobrancatest {
namespace {

using Rotina = void (*)(TF_Nota_Faturada*&);

// Checks the trade-bill routines in process against a real database. The text-file layouts send
// raw bytes to porta, which Imprime returns, while the component layouts (Fennick and Pelwick)
// dump pages into memoria, which ImprimeTitulos returns and Pelwick's tests read themselves. A
// test selects its keys, prepares the form and calls the routine through F_Nota_Faturada; it then
// compares the output and reads the title's mark back with Situacao. Titles go from 'G' to 'I' in
// the database when a layout marks them, so a test that runs several layouts has to mind what the
// previous run left there.
class DuplicatasTest : public CobrancaTest {
protected:
    // The base set-up has to come first, because the port is hung on the form it leaves ready.
    void SetUp() override
    {
        CobrancaTest::SetUp();
        porta = std::make_shared<printgrid::MemoryConnector>();
        form->PortaDuplicata = porta;
        Confirma(true);
    }

    // The invoice keys under CHAVE 0 (and 1, Pelwick's), the list on the first.
    std::string Imprime(Rotina rotina, const std::vector<int>& notas, int apontada = 0)
    {
        // The same keys go in under both CHAVE values, so one helper serves the text-file layouts
        // and Pelwick alike.
        Seleciona(notas, 0);
        Seleciona(notas, 1);
        // An apontada of 0 means the first invoice of the list. An empty list falls back to 34011,
        // which keeps front() from being called on an empty vector.
        form->PreparaImpressao(apontada ? apontada : (notas.empty() ? 34011 : notas.front()), 34);
        rotina(F_Nota_Faturada);
        return porta->Bytes();
    }

    // Title keys under CHAVE 2.
    std::string ImprimeTitulos(Rotina rotina, const std::vector<int>& titulos)
    {
        Seleciona(titulos, 2);
        form->PreparaImpressao(34011, 34);
        rotina(F_Nota_Faturada);
        return memoria->Bytes();
    }

    // The special-conditions box answered with texto.
    void Responde(const std::string& texto)
    {
        // The text is captured by value: the box opens during the later print run, when Responde
        // has already returned and a reference would dangle.
        respostas->Act([texto](QDialog& d) {
            auto* edit = d.findChild<QLineEdit*>("Edit");
            // A failed ASSERT here leaves only the lambda, so a missing edit is reported without
            // being dereferenced, and the test body goes on.
            ASSERT_NE(edit, nullptr);
            edit->setText(QString::fromStdString(texto));
            EXPECT_TRUE(ui::testing::ClickButton(d, "OK"));
        });
    }

    static std::string Situacao(int titulo)
    {
        return Scalar("select situacao_duplicata from zepra_fin.titulo_receber where sequencial_titulo_receber = "
                      + std::to_string(titulo));
    }

    // Shared with the form's PortaDuplicata, so the bytes stay readable after the run. A test that
    // gives the form another port leaves this one untouched.
    std::shared_ptr<printgrid::MemoryConnector> porta;
};

// Splits at CR LF and drops the separators, so "a\r\nb\r\n" gives "a" and "b" with no empty last
// line. A tail without its CR LF is kept with a visible suffix ("a\r\nb" ends in "b<no CR LF>"),
// which makes any comparison with the expected line fail. Empty input gives an empty vector.
std::vector<std::string> Linhas(const std::string& bytes)
{
    std::vector<std::string> linhas;
    std::size_t i = 0;
    while (i < bytes.size()) {
        const std::size_t fim = bytes.find("\r\n", i);
        if (fim == std::string::npos) {
            linhas.push_back(bytes.substr(i) + "<no CR LF>");
            break;
        }
        linhas.push_back(bytes.substr(i, fim - i));
        i = fim + 2;
    }
    return linhas;
}

// Counts the entries of the temp folder whose name begins with the run's prefix. Comparing the
// count before and after a run tolerates leftovers that were there already.
int ArquivosDaExecucao()
{
    int n = 0;
    // rfind with position 0 can match only at the start of the name, so it works as a starts-with
    // test.
    for (const auto& e : std::filesystem::directory_iterator(std::filesystem::temp_directory_path()))
        n += e.path().filename().string().rfind("quarion_dup_", 0) == 0;
    return n;
}

TEST_F(DuplicatasTest, TextFileBillsAreByteExact)
{
    struct Caso {
        const char* golden;
        Rotina rotina;
        std::vector<int> notas;
        std::size_t linhas;
    };
    // Each bill takes 36 lines and one closing line ends the run: two bills give 2 * 36 + 1 = 73,
    // and Galdrin's five give 5 * 36 + 1 = 181.
    const Caso casos[] = {
        {"duplicata_pimaro.txt", duplicata::impressao_duplicata_pimaro, {34011}, 73},
        {"duplicata_bexlon.txt", duplicata::impressao_duplicata_bexlon, {34011}, 73},
        // Two titles of 34011, three installments of 34012.
        {"duplicata_galdrin.txt", duplicata::impressao_duplicata_galdrin, {34011, 34012}, 181},
    };
    const int antes = ArquivosDaExecucao();
    // Nothing resets the marks between the cases. Bexlon's 73 lines therefore also show that
    // titles Pimaro has just marked still print.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.golden);
        porta->Limpa();
        const std::string bytes = Imprime(c.rotina, c.notas);
        EXPECT_TRUE(golden::BytesMatch(bytes, "print/outgoing/" + std::string(c.golden)));
        const std::vector<std::string> linhas = Linhas(bytes);
        EXPECT_EQ(linhas.size(), c.linhas);
        EXPECT_EQ(linhas.front(), "\x1b\x0f");
        EXPECT_EQ(linhas.back(), "\x1b\x12");
        // Index 36 is the first line of the second bill: every bill opens with the control bytes
        // again, not just the run.
        EXPECT_EQ(linhas[36], "\x1b\x0f");
    }
    // The run's file lives in a folder of its own, gone with the run.
    EXPECT_EQ(ArquivosDaExecucao(), antes);
    EXPECT_FALSE(std::filesystem::exists("Dup.txt"));
}

TEST_F(DuplicatasTest, OnlyGeneratedTitlesAreMarkedAndGaldrinMarksNone)
{
    // 'X' stands for any mark other than 'G'. Both titles print, but only the one still at 'G' may
    // change to 'I'.
    quarion::test::Exec("update zepra_fin.titulo_receber set situacao_duplicata = 'X' where sequencial_titulo_receber = 34012");
    Imprime(duplicata::impressao_duplicata_pimaro, {34011});
    EXPECT_EQ(Situacao(34011), "I");
    EXPECT_EQ(Situacao(34012), "X");

    // Pimaro has just left this title at 'I', so it goes back to 'G'; otherwise a mark made by
    // Galdrin could not be told from the old one.
    quarion::test::Exec("update zepra_fin.titulo_receber set situacao_duplicata = 'G' where sequencial_titulo_receber = 34011");
    Imprime(duplicata::impressao_duplicata_galdrin, {34011});
    EXPECT_EQ(Situacao(34011), "G");
}

TEST_F(DuplicatasTest, AFailedSendIsRaisedAndMarksNothing)
{
    // A failed send must leave the title at 'G', which is also the starting point the second
    // layout needs.
    for (Rotina rotina : {duplicata::impressao_duplicata_pimaro, duplicata::impressao_duplicata_bexlon}) {
        form->PortaDuplicata = std::make_shared<PortaQueFalha>();
        EXPECT_THROW(Imprime(rotina, {34011}), rtl::Exception);
        EXPECT_EQ(Situacao(34011), "G");
    }
}

TEST_F(DuplicatasTest, GaldrinPrintsEachInstallmentOfAnInvoiceWithoutTitles)
{
    const std::vector<std::string> linhas = Linhas(Imprime(duplicata::impressao_duplicata_galdrin, {34012}));
    ASSERT_EQ(linhas.size(), 3u * 36 + 1);
    // The installments fall thirty days apart, not on the same day of each month: 8 April, 8 May,
    // then 7 June because May has 31 days.
    const std::string vencimentos[] = {"08/04/2026", "08/05/2026", "07/06/2026"};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        // Every installment carries the whole invoice value.
        EXPECT_EQ(linhas[i * 36 + 10], std::string(35, ' ') + "003402" + std::string(17, ' ') + "900,00"
                                           + std::string(17, ' ') + "3402" + std::string(13, ' ') + vencimentos[i]);
    }
}

TEST_F(DuplicatasTest, WordsAreCutInPiecesOfNinety)
{
    quarion::test::Exec("update zepra_fin.titulo_receber set valor = 1234567.89 where sequencial_titulo_receber = 34011");
    const std::vector<std::string> linhas = Linhas(Imprime(duplicata::impressao_duplicata_pimaro, {34011}));
    // Put back right after the run, ahead of the ASSERTs, since a fatal failure there would leave
    // the test with the large value still stored.
    quarion::test::Exec("update zepra_fin.titulo_receber set valor = 500 where sequencial_titulo_receber = 34011");
    TExtenso e;
    e.SetValue(1234567.89);
    const std::string palavras = rtl::UpperCase(e.Text());
    ASSERT_GT(rtl::Length(palavras), 90);
    ASSERT_LE(rtl::Length(palavras), 180);
    const std::string margem(47, ' ');
    // Copy counts from 1, so the pieces are characters 1 to 90 and 91 to 180. The cut goes by
    // count and may fall inside a word.
    EXPECT_EQ(rtl::DecodeText(linhas[24]), margem + rtl::Copy(palavras, 1, 90));
    EXPECT_EQ(rtl::DecodeText(linhas[25]), margem + rtl::Copy(palavras, 91, 90));
    EXPECT_EQ(linhas[26], margem);
}

TEST_F(DuplicatasTest, AMarchantLoadTakesTheMarchantSqlForTheHostFormsLife)
{
    // Invoice 34013 has no titles; its load's agent has commission type 3.
    std::vector<std::string> linhas = Linhas(Imprime(duplicata::impressao_duplicata_bexlon, {34013}));
    ASSERT_EQ(linhas.size(), 37u);
    EXPECT_NE(linhas[10].find("3403-1"), std::string::npos) << linhas[10];
    EXPECT_NE(linhas[10].find("780,00"), std::string::npos) << linhas[10];
    // The form's kept SQL is now the marchant one, and later runs on this form read it whatever
    // their layout.
    EXPECT_EQ(form->SQLOriginalDuplicata, form->Q_Duplicata_Marchant.SQL.Text());
    // The second run starts from it: invoice 34011's titles are no marchant bills.
    porta->Limpa();
    linhas = Linhas(Imprime(duplicata::impressao_duplicata_pimaro, {34011}));
    // One bill and the closing line. On a fresh form the same invoice gives its two titles and 73
    // lines.
    ASSERT_EQ(linhas.size(), 37u);
    EXPECT_NE(linhas[9].find("3401-1"), std::string::npos) << linhas[9];
    EXPECT_NE(linhas[9].find("2.000,00"), std::string::npos) << linhas[9];
}

TEST_F(DuplicatasTest, NoBillsGiveOnlyTheClosingLine)
{
    // Imprime still points the form at 34011, yet nothing prints: the bills come from the selected
    // keys, not from the invoice pointed at. Not even the opening control line is sent.
    EXPECT_EQ(Imprime(duplicata::impressao_duplicata_pimaro, {}), "\x1b\x12\r\n");
}

// --- On the print component ---------------------------------------------------

// A tax number without digits has nothing to mask: the masks would print zeros.
TEST(DocumentoDuplicata, MasksOnlyNumbersWithDigits)
{
    struct Caso {
        const char* tipo;
        const char* cgc;
        const char* esperado;
    };
    // Kind 'E' takes the person's mask just as 'F' does. Texts without a digit, the empty one
    // included, come back unchanged.
    const Caso casos[] = {
        {"J", "12345678000195", "12.345.678/0001-95"},
        {"F", "12345678909", "123.456.789-09"},
        {"E", "12345678909", "123.456.789-09"},
        {"J", "ISENTO", "ISENTO"},
        {"F", ".", "."},
        {"J", "", ""},
        {"F", "", ""},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(duplicata::DocumentoDuplicata(c.tipo, c.cgc), c.esperado) << c.tipo << " " << c.cgc;
}

TEST_F(DuplicatasTest, FennickPrintsItsBillsAndMarksThem)
{
    // The answer has to be queued before the run, because the box opens while the routine is
    // printing.
    Responde("2%");
    const std::string dump = ImprimeTitulos(duplicata::impressao_duplicata_fennick, {34011, 34013, 34014});
    EXPECT_TRUE(PaginaConfere(dump, "duplicata_fennick"));
    EXPECT_EQ(Situacao(34011), "I");
    EXPECT_EQ(Situacao(34013), "I");
    EXPECT_EQ(Situacao(34014), "I");
    // The set-up is shown for each bill, not once for the run.
    EXPECT_EQ(janelas->setupsShown.size(), 3u);
    EXPECT_FALSE(TPrintGrid::RelatorioAberto());
}

TEST_F(DuplicatasTest, FennickFieldRules)
{
    Responde("2%");
    const std::string dump = ImprimeTitulos(duplicata::impressao_duplicata_fennick, {34011, 34013, 34014});
    // Fatal, since the checks below read pages 2 and 3.
    ASSERT_EQ(golden::Paginas(dump), 3);
    // Company mask, person's mask, a CGC without digits as stored.
    EXPECT_EQ(rtl::Trim(golden::Linha(dump, 1, 20)).substr(0, 18), "12.345.678/0001-95");
    // The cut to 14 characters is the length of the masked number; whatever else shares the line
    // is left to the golden page.
    EXPECT_EQ(rtl::Trim(golden::Linha(dump, 2, 20)).substr(0, 14), "123.456.789-09");
    EXPECT_EQ(rtl::Trim(golden::Linha(dump, 3, 20)).substr(0, 6), "ISENTO");
    // Due on its issue date; the abatement with the agreement's reference.
    EXPECT_NE(golden::Linha(dump, 2, 11).find("C/Apresen."), std::string::npos);
    EXPECT_NE(golden::Linha(dump, 2, 13).find("R$ 50 REF. ACORDO COMERCIAL"), std::string::npos);
    // No abatement, no discount: nothing from column 36 on line 13.
    EXPECT_LT(golden::Linha(dump, 1, 13).size(), 36u);
}

// The place of payment leaves out a missing part of the billing address
// and keeps the rest.
TEST_F(DuplicatasTest, FennicksPlaceOfPaymentKeepsWhatTheBillingAddressHas)
{
    // The statement that restores the CEP is handed over before the null is written.
    const quarion::test::Restaura restaura(
        "update zepra_fin.cliente set cep_cobranca = '15025-970' where codigo_cliente = 34001");
    quarion::test::Exec("update zepra_fin.cliente set cep_cobranca = null where codigo_cliente = 34001");
    Responde("2%");
    const std::string dump = ImprimeTitulos(duplicata::impressao_duplicata_fennick, {34011});
    EXPECT_NE(golden::Linha(dump, 1, 18).find("Caixa Postal 77 - São José do Rio Preto-SP"), std::string::npos)
        << golden::Linha(dump, 1, 18);
}

TEST_F(DuplicatasTest, TheSpecialConditionsAreAskedOnceAndPrintedAsTyped)
{
    struct Caso {
        const char* resposta;
        const char* linha;
    };
    // A blank answer suppresses the whole sentence. The "%s %d" case shows that the typed text is
    // never used as a format string.
    const Caso casos[] = {
        {"2%", "APOS VCTO COBRAR COMIS.DE PERMANEN.DE 2% AO MES"},
        {"  ", ""},
        {"%s %d", "APOS VCTO COBRAR COMIS.DE PERMANEN.DE %s %d AO MES"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.resposta);
        // The form remembers that the question was answered, so each case needs a new one.
        // Replacing it destroys the old form, so the global pointer must follow, and the output
        // has to be diverted again on the new PrintGridDup.
        form = std::make_unique<TF_Nota_Faturada>();
        F_Nota_Faturada = form.get();
        form->PrintGridDup.DesviaSaida(printgrid::TFormatoSaida::Despejo, memoria);
        respostas->Clear();
        Responde(c.resposta);
        // Only one answer is queued for two runs: the second must print the same line from what
        // the form kept.
        for (int run = 0; run < 2; ++run) {
            memoria->Limpa();
            const std::string dump = ImprimeTitulos(duplicata::impressao_duplicata_fennick, {34014});
            EXPECT_EQ(rtl::Trim(golden::Linha(dump, 1, 14)), c.linha) << "run " << run;
        }
        ASSERT_EQ(respostas->Shown().size(), 1u);
        EXPECT_EQ(respostas->Shown()[0].caption, "Condições Especiais");
    }
}

// Answers the set-up dialogs in turn.
class SetupsEmSequencia : public Answerer {
public:
    std::deque<bool> respostas;
    bool Setup(printgrid::EscolhaSetup& escolha) override
    {
        setupsShown.push_back(escolha);
        // With the queue used up the answer is false, a cancel. The dialog is recorded before
        // that, so an unexpected extra one shows in the count.
        const bool ok = !respostas.empty() && respostas.front();
        if (!respostas.empty())
            respostas.pop_front();
        return ok;
    }
};

TEST_F(DuplicatasTest, ACancelledSetUpSkipsThatBillOnly)
{
    struct Caso {
        const char* nome;
        Rotina rotina;
        bool titulos;
    };
    for (const Caso& c : {Caso{"fennick", duplicata::impressao_duplicata_fennick, true},
                          Caso{"pelwick", duplicata::impressao_duplicata_pelwick, false}}) {
        SCOPED_TRACE(c.nome);
        // Both titles start at 'G', so an 'I' afterwards can only come from this run.
        quarion::test::Exec("update zepra_fin.titulo_receber set situacao_duplicata = 'G'"
                            " where sequencial_titulo_receber in (34013, 34014)");
        memoria->Limpa();
        janelas.reset();
        auto sequencia = std::make_unique<SetupsEmSequencia>();
        // Cancel the first bill, accept the second.
        sequencia->respostas = {false, true};
        // Taken before the move below, which hands ownership to janelas; it stays valid as long as
        // janelas keeps this object.
        SetupsEmSequencia* s = sequencia.get();
        janelas = std::move(sequencia);
        // Marked as already answered, so Fennick does not open the conditions box, for which no
        // answer is queued here.
        form->CondicoesEspeciaisInformadas = true;
        // Imprime returns the port's bytes, but Pelwick prints on the component. The comma
        // operator drops them and takes the page dump instead.
        const std::string dump = c.titulos ? ImprimeTitulos(c.rotina, {34013, 34014})
                                           : (Imprime(c.rotina, {34014}), memoria->Bytes());
        EXPECT_EQ(s->setupsShown.size(), 2u);
        EXPECT_EQ(golden::Paginas(dump), 1);
        EXPECT_TRUE(s->errorBoxes.empty());
        EXPECT_FALSE(TPrintGrid::RelatorioAberto());
        if (c.titulos) {
            EXPECT_EQ(Situacao(34013), "G");
            EXPECT_EQ(Situacao(34014), "I");
        }
    }
}

TEST_F(DuplicatasTest, APreviewedFennickBillIsNotMarked)
{
    form->CondicoesEspeciaisInformadas = true;
    form->PrintGridDup.DesviaSaida(printgrid::TFormatoSaida::Despejo, nullptr);
    // Accepted, but as a preview: the run goes through and the title must still keep its 'G'.
    janelas->setupAnswer->preview = true;
    ImprimeTitulos(duplicata::impressao_duplicata_fennick, {34013});
    ASSERT_EQ(janelas->previewButtons.size(), 1u);
    EXPECT_EQ(janelas->previewButtons[0], printgrid::Desabilitado);
    EXPECT_EQ(Situacao(34013), "G");
}

TEST_F(DuplicatasTest, PelwickValuesTheTitlesInIndexUnits)
{
    Imprime(duplicata::impressao_duplicata_pelwick, {34014});
    const std::string dump = memoria->Bytes();
    EXPECT_TRUE(PaginaConfere(dump, "duplicata_pelwick"));
    ASSERT_EQ(golden::Paginas(dump), 2);
    // 10 units at 2,5; no index: 0,00.
    EXPECT_EQ(golden::Linha(dump, 1, 12).substr(29, 10), "     25,00");
    EXPECT_EQ(golden::Linha(dump, 2, 12).substr(29, 10), "      0,00");
    // The words spell the converted value, 25, and not the 10 units stored.
    EXPECT_EQ(rtl::Trim(golden::Linha(dump, 1, 24)).substr(0, 20), "VINTE E CINCO REAIS ");
    EXPECT_EQ(rtl::Trim(golden::Linha(dump, 1, 26)), std::string(43, '*'));
    EXPECT_NE(golden::Linha(dump, 2, 12).find("C/Apresen."), std::string::npos);
    // Pelwick marks nothing.
    EXPECT_EQ(Situacao(34015), "G");
}

TEST_F(DuplicatasTest, PelwickTakesTheMarchantSqlWhenItsQueryFindsNoBill)
{
    // Invoice 34013 has no titles; its load's agent has commission type 3.
    Imprime(duplicata::impressao_duplicata_pelwick, {34013});
    const std::string dump = memoria->Bytes();
    ASSERT_EQ(golden::Paginas(dump), 1);
    EXPECT_NE(golden::Linha(dump, 1, 12).find("3403-1"), std::string::npos) << golden::Linha(dump, 1, 12);
    EXPECT_EQ(golden::Linha(dump, 1, 12).substr(4, 10), "    780,00");
    // The routine swaps the SQL inside Pelwick's own query, so the query still holds the marchant
    // text after the run. Comparing the first line is enough to tell the two apart.
    EXPECT_EQ(form->Q_Impressao_Duplicata_Pelwick.SQL[0], form->Q_Duplicata_Marchant.SQL[0]);
}

} // namespace
} // namespace cobrancatest
