// The forms numbered at print time: Kestrune and Bexlon where they carry
// no number ("controla_formulario" 0), one page a return with every item,
// the remark, the entry invoice's ICMS entries and the number in its
// shortest form; the Fennick forms always, their pages carried forward;
// the Perrigane form, which pages as they do but prints the entry
// invoice's number and only marks the return printed; and the Pelwick form,
// numbered as Fennick's where the forms carry no number, which also stamps
// its number into the returned lots' stock movements.
// The numbers are drawn under the counter's lock in the run's transaction
// and recorded once the pages are out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DevolucaoTeste.h"
#include "platform/rtl/SysUtils.h"
#include "print/returns/U_Impressao_Nota_Devolucao.h"
#include "print/returns/U_ImpressaoNotaDevolucaoFennickNovo.h"
#include "print/returns/U_Impressao_Nota_Devolucao_Bexlon.h"
#include "print/returns/U_Impressao_Nota_Devolucao_Fennick.h"
#include "print/returns/U_Impressao_Nota_Devolucao_Pelwick.h"
#include "print/returns/U_Impressao_Nota_Devolucao_Perrigane.h"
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
    return rtl::TrimRight(rtl::Copy(l, coluna, rtl::Length(l)));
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

// --- The Fennick forms ---------------------------------------------------------

class FennickTest : public DevolucaoTest {
protected:
    // The items' ICMS rule without its observation: one line an item.
    static void SemObservacao() { Exec("update zepra_ven.item_grupo_icms set observacao = null"); }
    void TearDown() override
    {
        Exec("update zepra_ven.item_grupo_icms set observacao = 'Base reduzida.'");
        Exec("delete from zepra_ven.devolucao_cliente_item where id_devolucao_cliente_item >= 10000000");
        Exec("delete from zepra_fis.classificacao_fiscal where id_classificacao_fiscal = 990");
        Exec("update zepra_ven.produto set id_classificacao_fiscal = null where id_classificacao_fiscal = 990");
        DevolucaoTest::TearDown();
    }
};

TEST_F(FennickTest, EachFormPrintsItsGoldenPages)
{
    struct Caso {
        Rotina rotina;
        int devolucao;
        const char* golden;
    };
    const Caso casos[] = {
        {impressao_nota_devolucao_fennick, kUmaFolha, "fennick/uma_folha.txt"},
        {impressao_nota_devolucao_fennick, kOnze, "fennick/onze.txt"},
        {ImpressaoNotaDevolucaoFennickNovo, kUmaFolha, "fennick_novo/uma_folha.txt"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.golden);
        SetUp();
        EXPECT_TRUE(PaginaConfere(Imprime(c.rotina, {c.devolucao}), c.golden));
    }
}

// Past the 80 columns the form was set to: the mark, the number, the
// amounts and the rates.
TEST_F(FennickTest, EveryFieldIsOnThePage)
{
    const std::string dump = Imprime(impressao_nota_devolucao_fennick, {kUmaFolha});
    EXPECT_EQ(Desde(dump, 1, 3, 112).substr(0, 1), "X");
    EXPECT_EQ(Desde(dump, 1, 3, 130), "5000");
    EXPECT_EQ(Desde(dump, 1, 11, 101).substr(0, 14), "12345678000195");
    EXPECT_EQ(Desde(dump, 1, 19, 122), "      20,00  12%");
    EXPECT_EQ(Desde(dump, 1, 20, 33), "Base reduzida.");
    EXPECT_EQ(rtl::Trim(Desde(dump, 1, 41, 105)), "180,00");
    EXPECT_EQ(Desde(dump, 1, 46, 114), "98765432000110");
    EXPECT_EQ(Desde(dump, 1, 53, 78), "CODIGO DO POSTO FISCAL: 748-3");
    EXPECT_EQ(Desde(dump, 1, 64, 124), "5000");
    for (const auto& o : larguras::impressao_nota_devolucao_fennick())
        ADD_FAILURE() << o.block << " #" << o.index << " runs from column " << o.column << " to " << o.lastColumn;
    for (const auto& o : larguras::ImpressaoNotaDevolucaoFennickNovo())
        ADD_FAILURE() << o.block << " #" << o.index << " runs from column " << o.column << " to " << o.lastColumn;
}

// 19 and 20 item lines stay on one page; past 20 a page holds 19, a later
// one 18 below its brought-forward line; however long the return, no item
// runs below its page's "A TRANSPORTAR".
TEST_F(FennickTest, TheItemLinesTakeTheirPages)
{
    struct Caso {
        int devolucao;
        int extras;                 // item rows added to it
        int paginas;
        int ultimaPrimeira;         // the last item line of the first page
    };
    const Caso casos[] = {
        {kDezenove, 0, 1, 37},
        {kVinte, 0, 1, 38},
        {kVinteDuas, 0, 2, 37},
        // 200 lines: more pages than an estimate of 20 a page gives breaks for.
        {kTrinta, 170, 12, 37},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.devolucao);
        SetUp();
        SemObservacao();
        Exec("insert into zepra_ven.devolucao_cliente_item (id_devolucao_cliente_item, id_devolucao_cliente_nota,"
             " sequencial_produto, quantidade, peso, valor_unitario)"
             " select 10000000 + n, " + std::to_string(c.devolucao * 10 + 1) + ", 7001, 1, 1, 1"
             " from generate_series(1, " + std::to_string(c.extras) + ") n");
        const std::string dump = Imprime(impressao_nota_devolucao_fennick, {c.devolucao});
        ASSERT_EQ(Paginas(dump), c.paginas);
        EXPECT_NE(Linha(dump, 1, c.ultimaPrimeira), "");
        for (int p = 1; p <= c.paginas; ++p) {
            SCOPED_TRACE(p);
            const bool ultima = p == c.paginas;
            if (!ultima) {
                const int carrega = 38;
                EXPECT_EQ(Desde(dump, p, carrega, 32).substr(0, 21), "A TRANSPORTAR....    ");
                // Nothing of the items below it: the starred boxes follow.
                for (int l = carrega + 1; l < 41; ++l)
                    EXPECT_EQ(Linha(dump, p, l), "") << l;
                EXPECT_EQ(Desde(dump, p, 41, 24).substr(0, 6), "******");
            }
            if (p > 1) {
                EXPECT_EQ(Desde(dump, p, 19, 32).substr(0, 21), "DE TRANSPORTE .....  ");
            }
            EXPECT_EQ(Desde(dump, p, 64, 124), "5000");
        }
        if (c.paginas > 1) {
            // The carried total comes back on the next page, under the postcode cut 5-3.
            EXPECT_EQ(Desde(dump, 1, 38, 53), Desde(dump, 2, 19, 53));
            EXPECT_EQ(Desde(dump, 2, 13, 109).substr(0, 9), "13010-100");
        }
    }
}

// The entry invoice's own rural property gives the address, phone and tax
// number where it has them; the host's choice of property is not read.
TEST_F(FennickTest, TheEntryInvoicesPropertyGivesTheAddress)
{
    Exec("update zepra_agr.propriedade_rural set cnpj = '11222333000181', telefone = '(34) 9999-0000'"
         " where id_propriedade_rural = 900");
    Exec("update zepra_mat.nota_entrada set id_propriedade_rural = 900 where sequencial_nota_entrada = 61001");
    form->PropriedadeDevolucao = 4242;
    const std::string dump = Imprime(impressao_nota_devolucao_fennick, {kUmaFolha, kTreze});
    Exec("update zepra_mat.nota_entrada set id_propriedade_rural = null where sequencial_nota_entrada = 61001");
    Exec("update zepra_agr.propriedade_rural set cnpj = null, telefone = null where id_propriedade_rural = 900");
    ASSERT_EQ(Paginas(dump), 3);
    EXPECT_EQ(rtl::Copy(Desde(dump, 1, 13, 24), 1, 20), "Estrada O'Brien km 4");
    EXPECT_EQ(rtl::Copy(Desde(dump, 1, 15, 24), 1, 7), "Uberaba");
    EXPECT_EQ(rtl::Copy(Desde(dump, 1, 15, 75), 1, 14), "(34) 9999-0000");
    EXPECT_EQ(rtl::Copy(Desde(dump, 1, 11, 101), 1, 14), "11222333000181");
    // The other return, without a property, keeps the customer's.
    EXPECT_EQ(rtl::Copy(Desde(dump, 2, 13, 24), 1, 18), "Rua Tiradentes 880");
    EXPECT_EQ(Preparados().find("zepra_coop.propriedade_rural  where"), std::string::npos);
}

// A later page cuts the postcode's eight digits 5-3, however stored; one
// not of eight digits prints as stored.
TEST_F(FennickTest, TheContinuationPagesPostcode)
{
    struct Caso {
        const char* cep;
        const char* primeira;
        const char* seguinte;
    };
    const Caso casos[] = {
        {"13010100", "13010100", "13010-100"},
        {"13010-100", "13010-100", "13010-100"},
        {"1301", "1301", "1301"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.cep);
        SetUp();
        Exec(std::string("update zepra_fin.cliente set cep = '") + c.cep + "' where codigo_cliente = 601");
        const std::string dump = Imprime(impressao_nota_devolucao_fennick, {kOnze});
        Exec("update zepra_fin.cliente set cep = '13010-100' where codigo_cliente = 601");
        ASSERT_EQ(Paginas(dump), 2);
        EXPECT_EQ(rtl::Trim(rtl::Copy(Desde(dump, 1, 13, 109), 1, 9)), c.primeira);
        EXPECT_EQ(rtl::Trim(rtl::Copy(Desde(dump, 2, 13, 109), 1, 9)), c.seguinte);
    }
}

// A return in 'I' keeps its entry invoice's number and is not recorded
// again; a printed or cancelled entry invoice keeps its own number and is
// not recorded; any other takes the next number, never one ending in six zeros.
TEST_F(FennickTest, TheNumberAndTheRecord)
{
    const std::string dump = Imprime(impressao_nota_devolucao_fennick, {kQuintaroImpressa, kCancelada, kUmaFolha, kImpressa});
    ASSERT_EQ(Paginas(dump), 4);
    // By the entry invoice's number: 5101, 5900, 5901, 9003.
    const char* numeros[] = {"5000", "5900", "5901", "9003"};
    for (int p = 1; p <= 4; ++p)
        EXPECT_EQ(Desde(dump, p, 3, 130), numeros[p - 1]) << p;
    EXPECT_EQ(Registro(kUmaFolha), "I/5000");
    EXPECT_EQ(Registro(kImpressa), "I/");
    EXPECT_EQ(Registro(kCancelada), "/");
    EXPECT_EQ(Registro(kQuintaroImpressa), "I/");
    EXPECT_EQ(Contador(1), "5000");
    EXPECT_EQ(Contador(9), "100");

    SetUp();
    Exec("update zepra_mat.nota_saida_sequencia set sequencia_nota = 999999 where codigo_empresa = 1");
    const std::string seis = Imprime(ImpressaoNotaDevolucaoFennickNovo, {kUmaFolha});
    EXPECT_EQ(Desde(seis, 1, 3, 130), "000001");
    EXPECT_EQ(Registro(kUmaFolha), "I/1000001");
    EXPECT_EQ(Contador(1), "1000001");
}

// Number and record commit once the pages are out: a return that fails
// while its page is composed is neither numbered nor recorded.
TEST_F(FennickTest, NothingIsRecordedOfAReturnThatDidNotPrint)
{
    PGconn* outra = quarion::test::Connect();
    Exec(outra, "begin; lock table zepra_mat.nota_saida_sequencia in exclusive mode");
    Exec(Conexao(), "set lock_timeout = '300ms'");
    EXPECT_ANY_THROW(Imprime(impressao_nota_devolucao_fennick, {kUmaFolha}));
    Exec(Conexao(), "set lock_timeout = 0");
    Exec(outra, "rollback");
    EXPECT_FALSE(TPrintGrid::RelatorioAberto());
    EXPECT_EQ(Registro(kUmaFolha), "/");
    EXPECT_EQ(Contador(1), "4999");

    // The items' query waits on another workstation: the number drawn goes back.
    Exec(outra, "begin; lock table zepra_ven.devolucao_cliente_item in access exclusive mode");
    Exec(Conexao(), "set lock_timeout = '300ms'");
    EXPECT_ANY_THROW(Imprime(impressao_nota_devolucao_fennick, {kUmaFolha}));
    Exec(Conexao(), "set lock_timeout = 0");
    Exec(outra, "rollback");
    EXPECT_FALSE(TPrintGrid::RelatorioAberto());
    EXPECT_EQ(Registro(kUmaFolha), "/");
    EXPECT_EQ(Contador(1), "4999");

    Imprime(impressao_nota_devolucao_fennick, {kUmaFolha});
    EXPECT_EQ(Registro(kUmaFolha), "I/5000");
}

// --- The Perrigane form ----------------------------------------------------------

using PerriganeTest = FennickTest;

TEST_F(PerriganeTest, ItPrintsItsGoldenPages)
{
    // A classification on the products: the returned invoices print at the foot.
    Exec("insert into zepra_fis.classificacao_fiscal (id_classificacao_fiscal, codigo_classificacao, codigo_ncm)"
         " values (990, 'A1', '0201.30.00')");
    Exec("update zepra_ven.produto set id_classificacao_fiscal = 990 where codigo_produto in (701, 703)");
    EXPECT_TRUE(PaginaConfere(Imprime(impressao_nota_devolucao_perrigane, {kUmaFolha}), "perrigane/uma_folha.txt"));
    SetUp();
    EXPECT_TRUE(PaginaConfere(Imprime(impressao_nota_devolucao_perrigane, {kOnze}), "perrigane/onze.txt"));
}

// 18 items stay on one page; from 19 the page breaks: no 306-item threshold.
TEST_F(PerriganeTest, TheItemsTakeTheirPages)
{
    struct Caso {
        int devolucao;
        int paginas;
    };
    for (const Caso& c : {Caso{kTamberly18, 1}, Caso{kDezenove, 2}, Caso{kTrinta, 2}}) {
        SCOPED_TRACE(c.devolucao);
        SetUp();
        SemObservacao();
        const std::string dump = Imprime(impressao_nota_devolucao_perrigane, {c.devolucao});
        ASSERT_EQ(Paginas(dump), c.paginas);
        EXPECT_NE(Linha(dump, 1, 38), "");
        if (c.paginas > 1) {
            EXPECT_EQ(Desde(dump, 1, 39, 28).substr(0, 21), "A TRANSPORTAR....    ");
            EXPECT_EQ(Desde(dump, 1, 42, 14), "******                    ******                 ******"
                                              "                        ******                        ******");
            EXPECT_EQ(Desde(dump, 2, 21, 10).substr(0, 21), "DE TRANSPORTE .....  ");
            // The continued page's number at 63, the last page's at 62.
            EXPECT_EQ(Desde(dump, 1, 63, 124), Desde(dump, 2, 62, 124));
            EXPECT_EQ(Desde(dump, 1, 62, 124), "");
        }
    }
}

// The entry invoice's number whatever the forms' kind; a plain mark of the
// return, none for a cancelled entry invoice, and the counter untouched.
TEST_F(PerriganeTest, TheNumberAndTheMark)
{
    for (const char* controla : {"0", "1", "null"}) {
        SCOPED_TRACE(controla);
        SetUp();
        Exec(std::string("update zepra.config_zepra set controla_formulario = ") + controla);
        const std::string dump = Imprime(impressao_nota_devolucao_perrigane, {kUmaFolha, kImpressa, kCancelada});
        ASSERT_EQ(Paginas(dump), 3);
        EXPECT_EQ(Desde(dump, 1, 3, 124), "5101");
        EXPECT_EQ(Desde(dump, 1, 62, 124), "5101");
        EXPECT_EQ(Desde(dump, 3, 3, 124), "5901");
        EXPECT_EQ(Registro(kUmaFolha), "I/");
        EXPECT_EQ(Registro(kImpressa), "I/");
        EXPECT_EQ(Registro(kCancelada), "/");
        EXPECT_EQ(Contador(1), "4999");
    }
}

// The title and the first four returned invoices, only while the
// classification table has a row.
TEST_F(PerriganeTest, TheReturnedInvoicesAtTheFoot)
{
    std::string dump = Imprime(impressao_nota_devolucao_perrigane, {kDozeNotas});
    EXPECT_EQ(Linha(dump, 1, 53), "");

    SetUp();
    Exec("insert into zepra_fis.classificacao_fiscal (id_classificacao_fiscal, codigo_classificacao, codigo_ncm)"
         " values (990, 'A1', '0201.30.00')");
    dump = Imprime(impressao_nota_devolucao_perrigane, {kDozeNotas});
    EXPECT_EQ(Desde(dump, 1, 53, 23), "ENTRADA DEVOLUCAO REFERENTE A:");
    for (int l = 54; l <= 57; ++l)
        EXPECT_EQ(Desde(dump, 1, l, 23).substr(0, 17), "NOTA FISCAL Nro. ") << l;
    EXPECT_EQ(Linha(dump, 1, 58), "");
}

// --- The Pelwick form --------------------------------------------------------------

class PelwickTest : public FennickTest {
protected:
    void SetUp() override
    {
        FennickTest::SetUp();
        janelas->setupAnswer = printgrid::EscolhaSetup{};
    }
    void TearDown() override
    {
        Exec("update zepra_ven.produto set observacao = null where observacao is not null");
        FennickTest::TearDown();
    }
    // The run while another workstation holds what trava takes: it fails
    // once it has waited, and leaves no job open.
    void FalhaEsperando(PGconn* outra, const std::string& trava, const std::vector<int>& devolucoes)
    {
        Exec(outra, "begin; " + trava);
        Exec(Conexao(), "set lock_timeout = '300ms'");
        EXPECT_ANY_THROW(Imprime(impressao_nota_devolucao_pelwick, devolucoes));
        Exec(Conexao(), "set lock_timeout = 0");
        Exec(outra, "rollback");
        EXPECT_FALSE(TPrintGrid::RelatorioAberto());
    }
};

// The document stamped on a lot's stock movement, read from another connection.
std::string Documento(int conta)
{
    return quarion::test::Scalar("select coalesce(documento, '') from zepra_ven.conta_corrente_produto"
                                 " where sequencial_conta_corrente = " + std::to_string(conta));
}

TEST_F(PelwickTest, ItPrintsItsGoldenPages)
{
    EXPECT_TRUE(PaginaConfere(Imprime(impressao_nota_devolucao_pelwick, {kUmaFolha}), "pelwick/uma_folha.txt"));
    SetUp();
    EXPECT_TRUE(PaginaConfere(Imprime(impressao_nota_devolucao_pelwick, {kCatorze}), "pelwick/catorze.txt"));
}

// The set-up dialog starts the job: refused, a silent abort with nothing printed or recorded.
TEST_F(PelwickTest, TheSetUpDialogStartsTheJob)
{
    janelas->setupAnswer.reset();
    EXPECT_THROW(Imprime(impressao_nota_devolucao_pelwick, {kUmaFolha}), rtl::EAbort);
    EXPECT_EQ(janelas->setupsShown.size(), 1u);
    EXPECT_EQ(Impresso(), "");
    EXPECT_EQ(Registro(kUmaFolha), "/");
    EXPECT_EQ(Documento(9001), "");
}

// The number printed, the record, the counter and the lots by the forms'
// kind, for a new return, one of kind 'T', one printed before and one whose
// entry invoice is cancelled, in one call, by entry-invoice number: only
// where the forms carry no number does the new one draw; every return not
// printed before is marked and its lots take the number printed.
TEST_F(PelwickTest, TheNumberTheRecordAndTheLots)
{
    struct Caso {
        const char* controla;
        std::string registro;   // the new return's
        std::string numero;     // its number as printed
        std::string contador;
    };
    const Caso casos[] = {
        {"0", "I/5000", "5000", "5000"},
        {"1", "I/", "5101", "4999"},
        {"null", "I/", "5101", "4999"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.controla);
        SetUp();
        Exec(std::string("update zepra.config_zepra set controla_formulario = ") + c.controla);
        Exec("update zepra_ven.devolucao_cliente set tipo_nota = 'T' where id_devolucao_cliente = " + std::to_string(kDoze));
        const std::string dump = Imprime(impressao_nota_devolucao_pelwick, {kImpressa, kDoze, kCancelada, kUmaFolha});
        ASSERT_EQ(Paginas(dump), 4);
        const std::string numeros[] = {c.numero, "5112", "5900", "5901"};
        for (int p = 1; p <= 4; ++p)
            EXPECT_EQ(Desde(dump, p, 61, 5), "00" + numeros[p - 1]) << p;
        EXPECT_EQ(Registro(kUmaFolha), c.registro);
        EXPECT_EQ(Registro(kDoze), "I/");
        EXPECT_EQ(Registro(kImpressa), "I/");
        EXPECT_EQ(Registro(kCancelada), "I/");
        EXPECT_EQ(Contador(1), c.contador);
        for (int conta : {9001, 9002, 9003})
            EXPECT_EQ(Documento(conta), c.numero) << conta;
        EXPECT_EQ(Documento(9004), "5112");
        EXPECT_EQ(Documento(9005), "");       // printed before: not stamped again
        EXPECT_EQ(Documento(9006), "5901");
        EXPECT_EQ(Documento(9007), "");       // no lot of these returns
    }

    // A drawn number ending in six zeros gives way to the next, printed in full on the last page.
    SetUp();
    Exec("update zepra.config_zepra set controla_formulario = 0");
    Exec("update zepra_mat.nota_saida_sequencia set sequencia_nota = 999999 where codigo_empresa = 1");
    const std::string dump = Imprime(impressao_nota_devolucao_pelwick, {kUmaFolha});
    EXPECT_EQ(Desde(dump, 1, 61, 5), "1000001");
    EXPECT_EQ(Registro(kUmaFolha), "I/1000001");
    EXPECT_EQ(Contador(1), "1000001");
    EXPECT_EQ(Documento(9001), "1000001");
}

// The number is drawn under the counter's lock in the run's transaction:
// another workstation's lock makes the run wait and fail with nothing
// recorded; once a run's records commit the lock is gone, and the other
// workstation draws the number after the one printed.
TEST_F(PelwickTest, TwoWorkstationsNeverShareANumber)
{
    Exec("update zepra.config_zepra set controla_formulario = 0");
    PGconn* outra = quarion::test::Connect();
    FalhaEsperando(outra, "lock table zepra_mat.nota_saida_sequencia in exclusive mode", {kUmaFolha});
    EXPECT_EQ(Registro(kUmaFolha), "/");
    EXPECT_EQ(Documento(9001), "");

    SetUp();
    Exec("update zepra.config_zepra set controla_formulario = 0");
    Imprime(impressao_nota_devolucao_pelwick, {kUmaFolha});
    Exec(outra, "begin; lock table zepra_mat.nota_saida_sequencia in exclusive mode nowait");
    EXPECT_EQ(quarion::test::Scalar(outra, "select max(sequencia_nota)::bigint + 1 from zepra_mat.nota_saida_sequencia"
                                           " where codigo_empresa = 1"),
              "5001");
    Exec(outra, "rollback");
}

// A return that fails while it is composed leaves nothing of itself and
// gives its number back; one that fails at its lots' record leaves the
// return before it printed and recorded.
TEST_F(PelwickTest, AFailureWhileComposingLeavesNothing)
{
    Exec("update zepra.config_zepra set controla_formulario = 0");
    PGconn* outra = quarion::test::Connect();
    // The print rows' lot numbers wait on another workstation.
    FalhaEsperando(outra, "lock table zepra_ven.devolucao_cliente_item_lote in access exclusive mode", {kUmaFolha});
    EXPECT_EQ(Registro(kUmaFolha), "/");
    EXPECT_EQ(Contador(1), "4999");

    SetUp();
    Exec("update zepra.config_zepra set controla_formulario = 0");
    FalhaEsperando(outra, "select 1 from zepra_ven.conta_corrente_produto where sequencial_conta_corrente = 9004 for update",
                   {kUmaFolha, kDoze});
    EXPECT_EQ(Registro(kUmaFolha), "I/5000");
    EXPECT_EQ(Documento(9001), "5000");
    EXPECT_EQ(Registro(kDoze), "/");
    EXPECT_EQ(Documento(9004), "");
    EXPECT_EQ(Contador(1), "5000");
}

// 15 lines (items, the ICMS observation and the returned invoice's line)
// stay on one page; from 16 the page breaks after its 15th line, "A
// TRANSPORTAR" below it, and the next opens with "DE TRANSPORTE" and holds
// 14; a product's observation counts its lines; a return whose estimate
// gives it fewer pages than its lines take still takes them all, no row
// below a page's "A TRANSPORTAR".
TEST_F(PelwickTest, TheRowsTakeTheirPages)
{
    struct Caso {
        int devolucao;
        int extras;                // items added
        const char* observacao;    // product 701's
        int paginas;
    };
    const Caso casos[] = {
        {kTreze, 0, nullptr, 1},
        {kCatorze, 0, nullptr, 2},
        {kTreze, 0, "Manter refrigerado.", 2},
        // 202 lines: 15, then 14 a page; an estimate of 15 a page gives 14.
        {kTrinta, 170, nullptr, 15},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.devolucao) + (c.observacao ? " observation" : ""));
        SetUp();
        if (c.observacao)
            Exec(std::string("update zepra_ven.produto set observacao = '") + c.observacao + "' where codigo_produto = 701");
        Exec("insert into zepra_ven.devolucao_cliente_item (id_devolucao_cliente_item, id_devolucao_cliente_nota,"
             " sequencial_produto, quantidade, peso, valor_unitario)"
             " select 10000000 + n, " + std::to_string(c.devolucao * 10 + 1) + ", 7001, 1, 1, 1"
             " from generate_series(1, " + std::to_string(c.extras) + ") n");
        const std::string dump = Imprime(impressao_nota_devolucao_pelwick, {c.devolucao});
        Exec("update zepra_ven.produto set observacao = null where codigo_produto = 701");
        ASSERT_EQ(Paginas(dump), c.paginas);
        EXPECT_EQ(Desde(dump, 1, 22, 2).substr(0, 4), "701 ");
        const std::string numero = Desde(dump, c.paginas, 61, 5);
        for (int p = 1; p < c.paginas; ++p) {
            SCOPED_TRACE(p);
            EXPECT_EQ(Desde(dump, p, 37, 28).substr(0, 21), "A TRANSPORTAR....    ");
            for (int l : {38, 39, 41})
                EXPECT_EQ(Linha(dump, p, l), "") << l;
            EXPECT_EQ(Desde(dump, p, 42, 8).substr(0, 6), "******");
            EXPECT_EQ("00" + Desde(dump, p, 63, 5), numero);
            // The carried total comes back on the next page's first line.
            EXPECT_EQ(Desde(dump, p + 1, 22, 1).substr(0, 21), "DE TRANSPORTE .....  ");
            EXPECT_EQ(rtl::Trim(Desde(dump, p, 37, 49)), rtl::Trim(Desde(dump, p + 1, 22, 22)));
        }
        // The returned invoice's line closes the rows.
        EXPECT_NE(dump.find("DEVOLUCAO REFERENTE NF(s): 8"), std::string::npos);
        EXPECT_EQ(rtl::Pos("A TRANSPORTAR", Linha(dump, c.paginas, 37)), 0);
    }
}

// The returned invoices by number on the last observation line, and the
// first one's rural property in place of the customer's address; without
// returned invoices neither that line nor an empty row.
TEST_F(PelwickTest, TheReturnedInvoicesAndTheirProperty)
{
    Exec("update zepra_mat.nota_saida set nota_saida = 200, quantidade_volumes = 3 where sequencial_nota_saida = 51001");
    Exec("insert into zepra_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, codigo_cliente, serie,"
         " especie, sequencial_categoria_pedido, data_emissao, id_propriedade_rural, quantidade_volumes)"
         " values (5100199, 100, 1, 601, '1', 'NF', 10, timestamp '2026-02-18 00:00:00', 900, 4)");
    Exec("insert into zepra_ven.devolucao_cliente_nota (id_devolucao_cliente_nota, id_devolucao_cliente,"
         " sequencial_nota_saida) values (10012, 1001, 5100199)");
    std::string dump = Imprime(impressao_nota_devolucao_pelwick, {kUmaFolha});
    Exec("delete from zepra_ven.devolucao_cliente_nota where id_devolucao_cliente_nota = 10012");
    Exec("delete from zepra_mat.nota_saida where sequencial_nota_saida = 5100199");
    Exec("update zepra_mat.nota_saida set nota_saida = 81001, quantidade_volumes = null where sequencial_nota_saida = 51001");
    ASSERT_EQ(Paginas(dump), 1);
    int ultima = 35;
    while (ultima > 22 && Linha(dump, 1, ultima).empty())
        --ultima;
    EXPECT_EQ(Desde(dump, 1, ultima, 2), "DEVOLUCAO REFERENTE NF(s): 100/200");
    const std::string l12 = Linha(dump, 1, 12), l14 = Linha(dump, 1, 14);
    EXPECT_EQ(rtl::TrimRight(rtl::Copy(l12, 2, 46)), "Sítio O'Brien-Estrada O'Brien km 4");
    EXPECT_EQ(rtl::Trim(rtl::Copy(l12, 48, 25)), "");
    EXPECT_EQ(rtl::Copy(l12, 73, 2), "0 ");
    EXPECT_EQ(rtl::TrimRight(rtl::Copy(l14, 2, 58)), "Uberaba");
    EXPECT_EQ(rtl::Copy(l14, 60, 5), "MG  0");
    EXPECT_EQ(rtl::Trim(Desde(dump, 1, 51, 10).substr(0, 9)), "7");

    SetUp();
    Exec("update zepra_ven.devolucao_cliente_nota set id_devolucao_cliente = -1000 where id_devolucao_cliente = 1000");
    dump = Imprime(impressao_nota_devolucao_pelwick, {kSemItens});
    Exec("update zepra_ven.devolucao_cliente_nota set id_devolucao_cliente = 1000 where id_devolucao_cliente = -1000");
    ASSERT_EQ(Paginas(dump), 1);
    for (int l = 21; l <= 38; ++l)
        EXPECT_EQ(Linha(dump, 1, l), "") << l;
    EXPECT_EQ(rtl::Copy(Desde(dump, 1, 12, 2), 1, 18), "Rua Tiradentes 880");
}

// A product observation of 70 characters takes the two lines below its
// item, 55 and 15 characters from column 8 in 17 cpi; the item's lots
// follow it within 85 characters.
TEST_F(PelwickTest, AProductsObservationTakesItsLines)
{
    const std::string observacao = "Manter refrigerado de 0 a 4 graus; consumir em ate 30 dias apos abate.";
    ASSERT_EQ(rtl::Length(observacao), 70);
    Exec("update zepra_ven.produto set observacao = '" + observacao + "' where codigo_produto = 701");
    std::string dump = Imprime(impressao_nota_devolucao_pelwick, {kOnze});
    EXPECT_EQ(Desde(dump, 1, 22, 2).substr(0, 4), "701 ");
    EXPECT_EQ(rtl::Copy(Linha(dump, 1, 23), 1, 7), "       ");
    EXPECT_EQ(Desde(dump, 1, 23, 8), observacao.substr(0, 55));
    EXPECT_EQ(Desde(dump, 1, 24, 8), observacao.substr(55));
    EXPECT_EQ(Desde(dump, 1, 25, 2).substr(0, 4), "702 ");
    EXPECT_NE(dump.find("\n023 008-062 64 17cpi\n024 008-022 64 17cpi\n"), std::string::npos) << "the styles of the page";

    SetUp();
    Exec("update zepra_ven.produto set observacao = '" + observacao + "' where codigo_produto = 701");
    dump = Imprime(impressao_nota_devolucao_pelwick, {kUmaFolha});
    EXPECT_EQ(Desde(dump, 1, 23, 8), observacao.substr(0, 55));
    EXPECT_EQ(Desde(dump, 1, 24, 8), observacao.substr(55) + "     Lotes: L26");
}

TEST(SingleSheetReturnLayouts, EveryPlacementFitsThePage)
{
    namespace l = nota_devolucao::larguras;
    for (auto larguras : {l::impressao_nota_devolucao_kestrune, l::impressao_nota_devolucao_bexlon,
                          l::impressao_nota_devolucao_pelwick})
        for (const auto& o : larguras())
            ADD_FAILURE() << o.block << " #" << o.index << " runs from column " << o.column << " to " << o.lastColumn;
}

}  // namespace
}  // namespace devolucaotest
