// The Tamberly layout on the plants' fixture: whole pages against golden
// pages (a company customer with products in kilos and in pieces, a
// discount, the seal and a body text of three lines; two sheets; a text
// across a sheet change; a customer abroad), the sheets and their numbers,
// the carrier's number, the record with the company's series, the preview
// and the print dialog.
#include <gtest/gtest.h>

#include <string>

#include "DunmereTeste.h"
#include "platform/rtl/SysUtils.h"
#include "print/outgoing/U_Impressao_Nota_Saida_Tamberly.h"
#include "tests/support/TestDatabase.h"

namespace saidatest {
namespace {

using nota_saida::impressao_nota_saida_tamberly;
using quarion::test::Exec;
using quarion::test::Scalar;

// Runs the layout on stored invoices through Imprime and reads the resulting text back by page,
// line and column, then the record the run left in the database. SetUp gives company 10 known
// numbering parameters and queues one OK for the print dialog, so a test that needs other data or
// another answer changes them between SetUp and Imprime. Tests that print more than once go
// through Recomeca before the next run, which gives that run its own fixture, parameters and
// dialog answer.
class TamberlyTest : public DunmereTest {
protected:
    void SetUp() override
    {
        DunmereTest::SetUp();
        // With control off and series 5 stored, a record that shows series 1 cannot have taken it
        // from the company's row.
        Exec("update zepra_ven.parametros set controla_numeracao_nota = 0, serie = '5' where codigo_empresa = 10");
        // One OK serves the one print dialog a run shows.
        respostas->Answer(ui::mrOk);
    }
    // Gives a loop the change of state gtest makes between two tests. TearDown has to come first,
    // to close what the last SetUp opened; the SetUp made here is in turn closed by gtest's own
    // TearDown at the end of the test, so the pairs stay even.
    void Recomeca()
    {
        TearDown();
        SetUp();
    }
};

TEST_F(TamberlyTest, GoldenPages)
{
    struct Caso {
        const char* golden;
        int nota;
    };
    const Caso casos[] = {
        {"tamberly.pessoa_juridica", kTamberlyJ},
        {"tamberly.duas_folhas", kTamberlyVinte},
        {"tamberly.texto_na_quebra", kTamberlyTexto},
        {"tamberly.exterior", kTamberlyExterior},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.golden);
        Recomeca();
        // The dump is compared whole, so a case starts from a new set-up. The golden name is used
        // as directory and file: the last case reads tamberly/tamberly.exterior.txt.
        const std::string dump = Imprime(impressao_nota_saida_tamberly, {c.nota});
        EXPECT_TRUE(PaginaConfere(dump, std::string("tamberly/") + c.golden + ".txt"));
    }
}

TEST_F(TamberlyTest, SetsUpTheWideFormAfterThePrintDialog)
{
    Imprime(impressao_nota_saida_tamberly, {kTamberlyDezessete});
    // Asserted, not just expected, because the next line reads element 0.
    ASSERT_EQ(respostas->Shown().size(), 1u);
    EXPECT_EQ(respostas->Shown()[0].form, "PrintDialog1");
    // The host's page has 72 lines, as the cancelled run below shows, so 66 can only have been set
    // by the layout.
    EXPECT_EQ(form->PrintGrid.TamanhoQteLinhas, 66);
    EXPECT_EQ(form->PrintGrid.TamanhoQteColunas, 160);
    EXPECT_EQ(form->PrintGrid.TamanhoQteLPP, printgrid::Seis);
    EXPECT_EQ(form->PrintGrid.FonteTamanhoPadrao, printgrid::S20cpp);
    EXPECT_TRUE(form->PrintGrid.UsaGerenciadorImpr);
}

TEST_F(TamberlyTest, TheSheetsAndTheirNumbers)
{
    // 17 rows fit one sheet: nothing carried, no sheet numbers, no line 39.
    std::string dump = Imprime(impressao_nota_saida_tamberly, {kTamberlyDezessete});
    ASSERT_EQ(Paginas(dump), 1);
    EXPECT_NE(Linha(dump, 1, 35), "") << "the seventeenth row";
    EXPECT_EQ(Linha(dump, 1, 36), "");
    EXPECT_EQ(Linha(dump, 1, 39), "");
    EXPECT_EQ(dump.find("Folha"), std::string::npos);

    // Two invoices of 20 rows: each numbers its sheets from 01.
    Recomeca();
    dump = Imprime(impressao_nota_saida_tamberly, {kTamberlyVinte, kTamberlyVinte2});
    // 20 rows split into 17 and 3, two sheets for each invoice, so the invoices open on pages 1
    // and 3. Numbering that ran on through the job would show 03 on the third page.
    ASSERT_EQ(Paginas(dump), 4);
    for (int primeira : {1, 3}) {
        SCOPED_TRACE(primeira);
        EXPECT_NE(Linha(dump, primeira, 35), "");
        EXPECT_EQ(Coluna(dump, primeira, 36, "A TRANSPORTAR....    "), 28);
        EXPECT_EQ(Coluna(dump, primeira, 39, "EMISSAO AUTORIZADA PELA PORTARIA CAT No. 32/96 ARTIGO 32"), 12);
        EXPECT_EQ(Coluna(dump, primeira, 59, "Folha 01 / 02 - Continua..."), 2);
        EXPECT_EQ(Coluna(dump, primeira + 1, 19, "DE TRANSPORTE .....  "), 10);
        EXPECT_NE(Linha(dump, primeira + 1, 22), "") << "rows 18 to 20 on lines 20 to 22";
        EXPECT_EQ(Linha(dump, primeira + 1, 23), "");
        EXPECT_EQ(Coluna(dump, primeira + 1, 39, "EMISSAO AUTORIZADA"), 12);
        // The last sheet's number on the summary's last line, where the form has it.
        EXPECT_EQ(Coluna(dump, primeira + 1, 55, "Folha 02"), 2);
        EXPECT_EQ(Coluna(dump, primeira + 1, 11, "09/03/2026"), 148) << "the continuation sheet's issue date";
        EXPECT_EQ(Coluna(dump, primeira, 11, "09/03/2026"), 146);
    }
}

// A sheet after the first holds 16 rows: the sheets are counted by the
// break itself, so the third has its page, its header and its number.
TEST_F(TamberlyTest, ThirtyFourRowsTakeThreeSheets)
{
    // 17 rows and then 16 make 33, so row 34 opens a third sheet. Were the brought-forward line
    // not counted, two sheets of 17 would seem to hold all 34.
    const std::string dump = Imprime(impressao_nota_saida_tamberly, {kTamberlyTrintaQuatro});
    ASSERT_EQ(Paginas(dump), 3);
    EXPECT_EQ(Coluna(dump, 1, 59, "Folha 01 / 03 - Continua..."), 2);
    EXPECT_EQ(Coluna(dump, 2, 36, "A TRANSPORTAR"), 28);
    EXPECT_EQ(Coluna(dump, 2, 59, "Folha 02 / 03 - Continua..."), 2);
    EXPECT_EQ(Coluna(dump, 3, 19, "DE TRANSPORTE"), 10);
    EXPECT_NE(Linha(dump, 3, 20), "") << "the 34th row";
    EXPECT_EQ(Linha(dump, 3, 21), "");
    EXPECT_EQ(Coluna(dump, 3, 55, "Folha 03"), 2);
    EXPECT_EQ(Coluna(dump, 3, 8, "VENDA"), 1) << "the header on the third sheet";
}

// The text's second line does not fit: the sheet changes between its lines.
TEST_F(TamberlyTest, AThreeLineTextAcrossASheetChange)
{
    const std::string dump = Imprime(impressao_nota_saida_tamberly, {kTamberlyTexto});
    ASSERT_EQ(Paginas(dump), 2);
    EXPECT_EQ(Coluna(dump, 1, 35, "Câmara fria: manter a -18 °C."), 1);
    EXPECT_EQ(Coluna(dump, 1, 36, "A TRANSPORTAR"), 28);
    EXPECT_EQ(Coluna(dump, 1, 59, "Folha 01 / 02 - Continua..."), 2);
    EXPECT_EQ(Coluna(dump, 2, 19, "DE TRANSPORTE"), 10);
    EXPECT_EQ(Coluna(dump, 2, 20, "Descarga na doca 4."), 1);
    EXPECT_EQ(Coluna(dump, 2, 21, "Conferência pelo recebedor."), 1);
}

TEST_F(TamberlyTest, KilosAndOtherUnits)
{
    const std::string dump = Imprime(impressao_nota_saida_tamberly, {kTamberlyJ});
    // The first product in kilos: its weight at 91, its quantity after the description.
    EXPECT_EQ(Coluna(dump, 1, 19, "ALCATRA COMPLETA RESFRIADA - 006"), 14);
    // Unit, gap and number are searched for as one string, which fixes the distance between them
    // as well as the start at column 85.
    EXPECT_EQ(Coluna(dump, 1, 19, "KG       3.123,750"), 85);
    // In pieces, without a quantity: nothing at 94; with one: the quantity there.
    const std::string semQuantidade = Linha(dump, 1, 20);
    EXPECT_EQ(Coluna(dump, 1, 20, "PC                      19,6000"), 85);
    // The row in kilos ends its description with a dash and its quantity, 006. A dash in this row
    // would mean that the rule for kilos had been applied to pieces.
    EXPECT_EQ(semQuantidade.find(" - "), std::string::npos);
    EXPECT_EQ(Coluna(dump, 1, 21, "PC           040"), 85);
}

TEST_F(TamberlyTest, TheCarriersNumberWithoutDigitsPrintsAsStored)
{
    struct Caso {
        const char* nome;
        const char* cgc;
        const char* tipo;
        const char* impresso;
    };
    // The last case differs from DocumentoFatiado, which masks any kind but J as a person: here a
    // kind that is neither J nor F prints its digits unmasked.
    const Caso casos[] = {
        {"empty: nothing, not the zero mask", "", "J", ""},
        {"a word", "ISENTO", "F", "ISENTO"},
        {"a dot", ".", "J", "."},
        {"a company", "12345678000195", "J", "12.345.678/0001-95"},
        {"a person", "12345678909", "F", "123.456.789-09"},
        {"another kind", "12345678909", "E", "12345678909"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Recomeca();
        Exec(std::string("update zepra_ven.transportadora set cgc = '") + c.cgc + "', tipo_pessoa = '" + c.tipo
             + "' where id_entidade = 802");
        const std::string dump = Imprime(impressao_nota_saida_tamberly, {kTamberlyDezessete});
        const std::string linha = Linha(dump, 1, 47);
        // The number is looked for from column 128 on. A shorter line gives an empty text, as the
        // first case expects, where substr with a start past the end would throw.
        EXPECT_EQ(linha.size() > 127 ? rtl::Trim(linha.substr(127)) : std::string(), c.impresso);
    }
}

TEST_F(TamberlyTest, TheRecordWritesTheCompanysSeries)
{
    struct Caso {
        const char* nome;
        const char* parametros;
        const char* serie;
    };
    const Caso casos[] = {
        {"the company does not control its numbering: series 1", "controla_numeracao_nota = 0", "1"},
        {"it does: its own series", "controla_numeracao_nota = 1", "5"},
        {"it does, without a series: no stop", "controla_numeracao_nota = 1, serie = null", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Recomeca();
        // Has to follow Recomeca, whose SetUp writes control 0 and series 5 over this same row.
        Exec(std::string("update zepra_ven.parametros set ") + c.parametros + " where codigo_empresa = 10");
        Imprime(impressao_nota_saida_tamberly, {kTamberlyDezessete, kTamberlyVinte});
        for (int nota : {kTamberlyDezessete, kTamberlyVinte}) {
            const Registro r = RegistroDe(nota);
            EXPECT_EQ(r.situacao, "I");
            EXPECT_EQ(r.serie, c.serie);
            EXPECT_TRUE(r.dataImpressao);
            EXPECT_EQ(NumeracaoDe(nota).notaSaida, std::to_string(nota)) << "the number stays";
        }
        // One sheet for the 17 rows and two for the 20.
        EXPECT_EQ(Paginas(Impresso()), 3);
        EXPECT_EQ(respostas->Shown().size(), 1u) << "the print dialog once, no message";
    }
    // A company without sales parameters records series 1 too.
    Recomeca();
    Exec("delete from zepra_ven.parametros where codigo_empresa = 10");
    Imprime(impressao_nota_saida_tamberly, {kTamberlyDezessete});
    // Puts the row back for the tests that follow: SetUp only updates it, and an update would
    // change nothing if the row were gone.
    Exec("insert into zepra_ven.parametros (codigo_empresa, serie, imprime_frete_nota, utiliza_selo_fiscal,"
         " percentual_base, controla_numeracao_nota) values (10, '5', 0, 0, 0, 0)");
    EXPECT_EQ(RegistroDe(kTamberlyDezessete).serie, "1");
}

TEST_F(TamberlyTest, APreviewRecordsNothingAndCannotPrint)
{
    form->PrintGrid.OpcoesPreview.Preview = true;
    const std::string dump = Imprime(impressao_nota_saida_tamberly, {kTamberlyDezessete});
    EXPECT_EQ(Paginas(dump), 1);
    EXPECT_EQ(form->PrintGrid.OpcoesPreview.BotaoImprimir, printgrid::Desabilitado);
    const Registro r = RegistroDe(kTamberlyDezessete);
    EXPECT_EQ(r.situacao, "");
    EXPECT_FALSE(r.dataImpressao);
    EXPECT_FALSE(ConexaoOcupada());
}

TEST_F(TamberlyTest, ACancelledPrintDialogTouchesNothing)
{
    // Drops the OK queued by SetUp. The reset destroys the old answers before the new ones are
    // built, while assignment alone would build the new object first.
    respostas.reset();
    respostas = std::make_unique<ui::testing::ScriptedAnswers>();
    respostas->Answer(ui::mrCancel);
    // Kept from before the run, to show that a cancelled dialog leaves the query's text as it was.
    const std::string antes = form->Q_Imprime_Nota.SQL.Text();
    EXPECT_NO_THROW(Imprime(impressao_nota_saida_tamberly, {kTamberlyDezessete}));
    EXPECT_EQ(Impresso(), "");
    EXPECT_EQ(form->Q_Imprime_Nota.SQL.Text(), antes);
    EXPECT_EQ(RegistroDe(kTamberlyDezessete).situacao, "");
    EXPECT_EQ(form->PrintGrid.TamanhoQteLinhas, 72) << "the host's page, untouched";
}

} // namespace
} // namespace saidatest
