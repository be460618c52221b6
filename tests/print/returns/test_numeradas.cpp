// The forms numbered at print time where they carry no number
// ("controla_formulario" 0): Kestrune and Bexlon, one page a return with
// every item, the remark, the entry invoice's ICMS entries and the number
// in its shortest form; the numbers drawn under the counter's lock in the
// run's transaction.
#include <gtest/gtest.h>

#include <string>

#include "DevolucaoTeste.h"
#include "platform/rtl/SysUtils.h"
#include "print/returns/U_Impressao_Nota_Devolucao.h"
#include "print/returns/U_Impressao_Nota_Devolucao_Bexlon.h"
#include "print/returns/U_Impressao_Nota_Devolucao_Kestrune.h"
#include "tests/support/TestDatabase.h"

namespace devolucaotest {
namespace {

using namespace nota_devolucao;
using quarion::test::Exec;

// The text of a line from a 1-based column, trailing blanks off.
std::string Desde(const std::string& dump, int pagina, int linha, int coluna)
{
    const std::string l = Linha(dump, pagina, linha);
    return l.size() < std::size_t(coluna) ? std::string() : rtl::TrimRight(l.substr(std::size_t(coluna - 1)));
}

TEST_F(DevolucaoTest, KestruneAndBexlonPrintTheirGoldenPages)
{
    EXPECT_TRUE(PaginaConfere(Imprime(impressao_nota_devolucao_kestrune, {kUmaFolha}), "kestrune/uma_folha.txt"));
    SetUp();
    janelas->pressPrintInPreview = true;
    EXPECT_TRUE(PaginaConfere(Imprime(impressao_nota_devolucao_bexlon, {kUmaFolha}), "bexlon/uma_folha.txt"));
}

// The number and the record by the forms' kind and the entry invoice's
// state, for a new, a printed and a cancelled entry invoice in one call.
TEST_F(DevolucaoTest, TheSingleSheetFormsNumberByControlaFormulario)
{
    struct Caso {
        Rotina rotina;
        const char* controla;
        std::string nova, impressa, cancelada;          // the records
        std::string numeroNova, numeroCancelada;        // printed
        std::string contador;
    };
    const Caso casos[] = {
        // Kestrune: a cancelled entry invoice keeps its number and is not recorded.
        {impressao_nota_devolucao_kestrune, "0", "I/5000", "I/", "/", "5000", "5901", "5000"},
        {impressao_nota_devolucao_kestrune, "1", "I/5101", "I/", "/", "5101", "5901", "5101"},
        {impressao_nota_devolucao_kestrune, "null", "I/5101", "I/", "/", "5101", "5901", "5101"},
        // Bexlon records the cancelled one too, with a drawn number where the forms carry none.
        {impressao_nota_devolucao_bexlon, "0", "I/5000", "I/", "I/5001", "5000", "5001", "5001"},
        {impressao_nota_devolucao_bexlon, "1", "I/5101", "I/", "I/5901", "5101", "5901", "5901"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.controla) + (c.rotina == impressao_nota_devolucao_bexlon ? " bexlon" : " kestrune"));
        SetUp();
        janelas->pressPrintInPreview = true;
        Exec(std::string("update zepra.config_zepra set controla_formulario = ") + c.controla);
        const std::string dump = Imprime(c.rotina, {kUmaFolha, kImpressa, kCancelada});
        ASSERT_EQ(Paginas(dump), 3);
        EXPECT_EQ(Registro(kUmaFolha), c.nova);
        EXPECT_EQ(Registro(kImpressa), c.impressa);
        EXPECT_EQ(Registro(kCancelada), c.cancelada);
        EXPECT_EQ(Contador(1), c.contador);
        const bool bexlon = c.rotina == impressao_nota_devolucao_bexlon;
        const Posicao numero = bexlon ? Posicao{7, 144} : Posicao{2, 145};
        const Posicao canhoto = bexlon ? Posicao{68, 107} : Posicao{61, 142};
        for (int pagina : {1, 2, 3}) {
            const std::string esperado = pagina == 1 ? c.numeroNova : pagina == 2 ? "5900" : c.numeroCancelada;
            EXPECT_EQ(Desde(dump, pagina, numero.linha, numero.coluna), esperado) << pagina;
            EXPECT_EQ(Desde(dump, pagina, canhoto.linha, canhoto.coluna), esperado) << pagina;
        }
    }
}

// Consecutive numbers across returns of one company; a company without a
// counter stops the run with nothing recorded.
TEST_F(DevolucaoTest, TheDrawnNumbersFollowOneAnother)
{
    Exec("update zepra.config_zepra set controla_formulario = 0");
    Imprime(impressao_nota_devolucao_kestrune, {kUmaFolha, kTreze, kCatorze});
    EXPECT_EQ(Registro(kUmaFolha), "I/5000");
    EXPECT_EQ(Registro(kTreze), "I/5001");
    EXPECT_EQ(Registro(kCatorze), "I/5002");
    EXPECT_EQ(Contador(1), "5002");

    SetUp();
    Exec("update zepra.config_zepra set controla_formulario = 0");
    Exec("delete from zepra_mat.nota_saida_sequencia where codigo_empresa = 1");
    EXPECT_ANY_THROW(Imprime(impressao_nota_devolucao_kestrune, {kUmaFolha}));
    Exec("insert into zepra_mat.nota_saida_sequencia (codigo_empresa, sequencia_nota) values (1, 4999)");
    EXPECT_FALSE(TPrintGrid::RelatorioAberto());
    EXPECT_EQ(Registro(kUmaFolha), "/");
}

// The lock is taken inside the run's transaction: another workstation's
// lock makes it wait, and once the records commit nothing holds it, a
// cancelled or printed entry invoice's run included.
TEST_F(DevolucaoTest, TheSingleSheetFormsDrawUnderTheCountersLock)
{
    Exec("update zepra.config_zepra set controla_formulario = 0");
    PGconn* outra = quarion::test::Connect();
    Exec(outra, "begin; lock table zepra_mat.nota_saida_sequencia in exclusive mode");
    Exec(Conexao(), "set lock_timeout = '300ms'");
    EXPECT_ANY_THROW(Imprime(impressao_nota_devolucao_kestrune, {kUmaFolha}));
    Exec(Conexao(), "set lock_timeout = 0");
    Exec(outra, "rollback");
    EXPECT_FALSE(TPrintGrid::RelatorioAberto());
    EXPECT_EQ(Registro(kUmaFolha), "/");

    for (Rotina r : {impressao_nota_devolucao_kestrune, impressao_nota_devolucao_bexlon}) {
        for (int devolucao : {kUmaFolha, kCancelada, kImpressa}) {
            SCOPED_TRACE(devolucao);
            SetUp();
            janelas->pressPrintInPreview = true;
            Exec("update zepra.config_zepra set controla_formulario = 0");
            Imprime(r, {devolucao});
            Exec(outra, "begin; lock table zepra_mat.nota_saida_sequencia in exclusive mode nowait; rollback");
            // The other workstation sees the number recorded, and draws the next.
            EXPECT_EQ(quarion::test::Scalar(outra, "select sequencia_nota::bigint from zepra_mat.nota_saida_sequencia"
                                                   " where codigo_empresa = 1"),
                      devolucao == kUmaFolha || (devolucao == kCancelada && r == impressao_nota_devolucao_bexlon)
                          ? "5000" : "4999");
        }
    }
}

// A return that fails while its page is composed leaves nothing of itself:
// the one before goes out with its number, the failed one's number comes back.
TEST_F(DevolucaoTest, AFailureWhileComposingGivesTheNumberBack)
{
    Exec("update zepra.config_zepra set controla_formulario = 0");
    PGconn* outra = quarion::test::Connect();
    Exec(outra, "begin; lock table zepra_mat.tributacao_entrada in access exclusive mode");
    Exec(Conexao(), "set lock_timeout = '300ms'");
    EXPECT_ANY_THROW(Imprime(impressao_nota_devolucao_kestrune, {kTreze, kUmaFolha}));
    Exec(Conexao(), "set lock_timeout = 0");
    Exec(outra, "rollback");
    EXPECT_FALSE(TPrintGrid::RelatorioAberto());
    EXPECT_EQ(Registro(kUmaFolha), "/");
    EXPECT_EQ(Contador(1), Registro(kTreze) == "I/5000" ? "5000" : "4999");

    SetUp();
    Exec("update zepra.config_zepra set controla_formulario = 0");
    Imprime(impressao_nota_devolucao_kestrune, {kUmaFolha});
    EXPECT_EQ(Registro(kUmaFolha), "I/5000");
}

// Every item on the one page, below the remark's lines if need be; the
// remark past 120 characters in two pieces of 150; the entries of tax 1
// and taxation 3 alone, under their title.
TEST_F(DevolucaoTest, TheSingleSheetFormsItemsRemarkAndTaxEntries)
{
    std::string dump = Imprime(impressao_nota_devolucao_kestrune, {kVinteSete});
    ASSERT_EQ(Paginas(dump), 1);
    EXPECT_EQ(Desde(dump, 1, 48, 2).substr(0, 59), "    707  CORTE BOVINO 07 CONGELADO EM CAIXA DE VINTE QUILOS")
        << Linha(dump, 1, 48);

    SetUp();
    dump = Imprime(impressao_nota_devolucao_kestrune, {kTamberly18});
    const std::string l36 = Desde(dump, 1, 36, 11), l37 = Desde(dump, 1, 37, 11);
    // Past its 120th character: its first 150 (the items run over them here), then the rest.
    EXPECT_EQ(rtl::Length(l36), 150) << l36;
    EXPECT_EQ(l36.rfind("Devolução parcial por temperatura.", 0), 0u) << l36;
    EXPECT_EQ(l37.rfind("ecebida pelo conferente do turno da noite.", 0), 0u) << l37;

    SetUp();
    dump = Imprime(impressao_nota_devolucao_kestrune, {kUmaFolha});
    EXPECT_EQ(Desde(dump, 1, 52, 4), "Nat. Op. Base Calculo ICMS                     Valor do ICMS  Aliquota");
    EXPECT_EQ(Linha(dump, 1, 53).substr(3, 10), "   1202   ") << Linha(dump, 1, 53);
    EXPECT_NE(Linha(dump, 1, 53).find("Base reduzida em 30% "), std::string::npos) << Linha(dump, 1, 53);
    EXPECT_NE(Linha(dump, 1, 54).find("5,60"), std::string::npos) << Linha(dump, 1, 54);
    EXPECT_EQ(Linha(dump, 1, 55), "");

    // A return without entries: the title alone.
    SetUp();
    dump = Imprime(impressao_nota_devolucao_kestrune, {kTreze});
    EXPECT_EQ(Desde(dump, 1, 52, 4).substr(0, 8), "Nat. Op.");
    EXPECT_EQ(Linha(dump, 1, 53), "");
}

TEST(SingleSheetReturnLayouts, EveryPlacementFitsThePage)
{
    namespace l = nota_devolucao::larguras;
    for (auto larguras : {l::impressao_nota_devolucao_kestrune, l::impressao_nota_devolucao_bexlon})
        for (const auto& o : larguras())
            ADD_FAILURE() << o.block << " #" << o.index << " runs from column " << o.column << " to " << o.lastColumn;
}

}  // namespace
}  // namespace devolucaotest
