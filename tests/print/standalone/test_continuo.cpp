// The continuous-form stand-alone layouts (the Dunmere plants' and Tornabys
// Quillan's): the hand-over, 25 item-area lines on a page and the
// carry-forward past them (inside a description too), the struck boxes and
// the header on every page, and the tags its record carries.
#include <gtest/gtest.h>

#include <string>

#include "AvulsaTeste.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/SysUtils.h"
#include "platform/rtl/Utf8.h"
#include "print/standalone/U_ImpressaoNotaAvulsaTornabysQuillan.h"
#include "print/standalone/U_Impressao_Nota_Avulsa_Dunmere_Continuo.h"
#include "print/standalone/U_Impressao_Nota_Avulsa_Dunmere_Tessaly.h"
#include "print/standalone/U_Impressao_Nota_Avulsa_Dunmere_Vornhem.h"
#include "tests/support/TestDatabase.h"

namespace avulsatest {
namespace {

using nota_avulsa::ImpressaoNotaAvulsaTornabysQuillan;
using nota_avulsa::impressao_nota_avulsa_dunmere_continuo;
using nota_avulsa::impressao_nota_avulsa_dunmere_tessaly;
using nota_avulsa::impressao_nota_avulsa_dunmere_vornhem;
using quarion::test::Exec;
using quarion::test::Scalar;

// Fixture for documents that overflow one page. Itens stretches the twenty-item document 31007 to
// a chosen length, Total works out the amount the form should carry, and TearDown puts the shared
// rows back. Tests that print several forms call TearDown and SetUp themselves between prints, so
// each print starts from an unprinted document.
class ContinuoTest : public AvulsaTest {
protected:
    // kVinte as a company 2 document with `itens` one-line items (20 to 40).
    void Itens(int itens)
    {
        // Items 1 to 20 already belong to the document; only 21 onwards are inserted, so an
        // argument of 20 gives an empty series and adds nothing. Each number can be traced to its
        // item: item 25 gets key 3100725, product code 125 and total 1025. The delete runs first
        // so that a repeated call does not collide with earlier keys, and its range ends at
        // 3100740, which is why 40 is the upper limit.
        Exec("update zepra_mat.nota_saida set codigo_empresa = 2 where sequencial_nota_saida = 31007;"
             "delete from zepra_mat.item_nota_servico where sequencial_item_nota_servico between 3100721 and 3100740;"
             "insert into zepra_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida,"
             "  codigo_produto, descricao, codigo_unidade_medida, quantidade, peso, valor_unitario, valor_total, icms,"
             "  codigo_situacao_tributaria)"
             " select 3100700 + i, 31007, 100 + i, 'Corte bovino nº ' || i || ' - resfriado', 'CX', i, 100, 10, 1000 + i,"
             "  12, '041' from generate_series(21, " + std::to_string(itens) + ") i");
    }
    void TearDown() override
    {
        // Undoes Itens before the base class cleans up: the document returns to company 4 and the
        // added items go, so the next test finds twenty items again. Only document 31007 is reset
        // here; tests that alter another document restore it themselves.
        Exec("update zepra_mat.nota_saida set codigo_empresa = 4 where sequencial_nota_saida = 31007;"
             "delete from zepra_mat.item_nota_servico where sequencial_item_nota_servico between 3100721 and 3100740;"
             "update zepra_mat.item_nota_servico set descricao = 'Corte bovino nº 20 - resfriado'"
             " where sequencial_item_nota_servico = 3100720");
        AvulsaTest::TearDown();
    }
    // Sums the items up to and including number ate, the amount due at the foot of a page that
    // ends with that item. With 26 items, Total(25) leaves out the 1026 of the last one. The sum
    // comes from the database, so the expectation does not depend on the form's own running total.
    static std::string Total(int ate)
    {
        return Scalar("select sum(valor_total) from zepra_mat.item_nota_servico where sequencial_nota_saida = 31007"
                      " and sequencial_item_nota_servico <= " + std::to_string(3100700 + ate));
    }
};

TEST_F(ContinuoTest, TwentyFiveLinesFitAPage)
{
    // Exactly the limit: item lines run from 28 to 52, so the 25th still fits and no carry line
    // may appear. The text 125 sought below is that item's product code, 100 + 25.
    Itens(25);
    const std::string dump = Imprime(impressao_nota_avulsa_dunmere_continuo, {kVinte});
    EXPECT_EQ(Paginas(dump), 1);
    EXPECT_NE(Linha(dump, 1, 52).find("125"), std::string::npos) << "the 25th item on line 52";
    EXPECT_EQ(dump.find("A TRANSPORTAR"), std::string::npos);
}

TEST_F(ContinuoTest, TheTwentySixthLineCarriesTheTotalToAPageWithItsHeader)
{
    Itens(26);
    const std::string dump = Imprime(impressao_nota_avulsa_dunmere_continuo, {kVinte});
    ASSERT_EQ(Paginas(dump), 2);
    // Formatted with the thousands and decimal mask the form is expected to print, so the carry
    // lines can be compared as text.
    const std::string total = rtl::FormatFloat("##,###,##0.00", std::stod(Total(25)));
    EXPECT_EQ(rtl::Trim(Linha(dump, 1, 53)), "A TRANSPORTAR....           " + total);
    EXPECT_EQ(rtl::Trim(Linha(dump, 2, 28)), "DE TRANSPORTE....           " + total);
    EXPECT_NE(Linha(dump, 2, 29).find("126"), std::string::npos);
    // The header and the number on both pages, the totals only on the last.
    for (int pagina : {1, 2}) {
        EXPECT_NE(Linha(dump, pagina, 4).find("004007"), std::string::npos) << pagina;
        EXPECT_NE(Linha(dump, pagina, 85).find("004007"), std::string::npos) << pagina;
        EXPECT_NE(Linha(dump, pagina, 13).find("Distribuidora"), std::string::npos) << pagina;
    }
    // The first asterisk must be at offset 18, counted from zero, on the page that is left; on the
    // last page the same line must have none, since real totals go there.
    EXPECT_EQ(Linha(dump, 1, 57).find("********"), 18u);
    EXPECT_EQ(Linha(dump, 2, 57).find("*"), std::string::npos);
    EXPECT_TRUE(PaginaConfere(dump, "continuo/duas_paginas.txt"));
}

TEST_F(ContinuoTest, ABreakInsideADescriptionCarriesThatItem)
{
    struct Caso {
        const char* nome;
        Rotina rotina;
        int cabem;
        int linhaTransporte;
        int linhaSeguinte;     // the next page's line after the amount brought forward
    };
    const Caso casos[] = {
        {"continuous", impressao_nota_avulsa_dunmere_continuo, 25, 53, 29},
        {"Tornabys Quillan", ImpressaoNotaAvulsaTornabysQuillan, 32, 56, 25},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The framework has already run SetUp once and will run TearDown after the body, so each
        // pass closes the current state first and opens a new one. That keeps the calls paired and
        // leaves one open state for the final TearDown.
        TearDown();
        SetUp();
        Itens(c.cabem);
        // Three times 22 characters makes 66, too long for one description line. The item is the
        // last that fits, so it starts on the page's final item line and the rest of its text has
        // to continue on page 2.
        Exec("update zepra_mat.item_nota_servico set descricao = repeat('Costela bovina janela ', 3)"
             " where sequencial_item_nota_servico = " + std::to_string(3100700 + c.cabem));
        const std::string dump = Imprime(c.rotina, {kVinte});
        ASSERT_EQ(Paginas(dump), 2);
        // The split item counts in full on the page where it starts, so the total includes it
        // although part of its description is still to come.
        const std::string total = rtl::FormatFloat("##,###,##0.00", std::stod(Total(c.cabem)));
        EXPECT_NE(Linha(dump, 1, c.linhaTransporte).find(total), std::string::npos) << Linha(dump, 1, c.linhaTransporte);
        EXPECT_NE(Linha(dump, 2, c.linhaSeguinte).find("janela"), std::string::npos) << "the description's second piece";
    }
}

// A page left and the last one of each form whose boxes the golden pages
// above do not strike: the carry lines, the struck totals, carrier and
// volume boxes, and the totals where they belong.
TEST_F(ContinuoTest, StruckBoxesOfEachForm)
{
    struct Caso {
        const char* golden;
        Rotina rotina;
        int itens;
    };
    // Each count is one more than the form's first page holds (32, 24 and 25 one-line items), the
    // smallest document that gives both a page left and a last page.
    const Caso casos[] = {
        {"tornabys/duas_paginas.txt", ImpressaoNotaAvulsaTornabysQuillan, 33},
        {"tessaly/duas_paginas.txt", impressao_nota_avulsa_dunmere_tessaly, 25},
        {"vornhem/duas_paginas.txt", impressao_nota_avulsa_dunmere_vornhem, 26},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.golden);
        TearDown();
        SetUp();
        Itens(c.itens);
        const std::string dump = Imprime(c.rotina, {kVinte});
        ASSERT_EQ(Paginas(dump), 2);
        EXPECT_TRUE(PaginaConfere(dump, c.golden));
    }
}

TEST_F(ContinuoTest, OnePageWithWordsTitlesAndClassifications)
{
    EXPECT_TRUE(PaginaConfere(Imprime(impressao_nota_avulsa_dunmere_continuo, {kEmpresa2}), "continuo/empresa_2.txt"));
}

TEST_F(ContinuoTest, HandsCompanies4And5Over)
{
    // The abort reaches the caller only after another form has printed, so there is no returned
    // dump to inspect. The output is read through Impresso instead, and the document must be
    // recorded as printed despite the exception.
    EXPECT_THROW(Imprime(impressao_nota_avulsa_dunmere_continuo, {kKelbrin}), rtl::EAbort);
    EXPECT_NE(Impresso().find("96 lines x"), std::string::npos);
    EXPECT_EQ(EstadoDe(kKelbrin).situacao, "I");
}

// The tag on every query and on the record's first and counter updates.
TEST_F(ContinuoTest, TheTagTravelsWithItsStatements)
{
    // Under company 4 this form would hand the document over, and the statements collected would
    // not be its own. TearDown restores the company.
    Exec("update zepra_mat.nota_saida set codigo_empresa = 2 where sequencial_nota_saida = 31007");
    Imprime(impressao_nota_avulsa_dunmere_continuo, {kVinte});
    const std::string preparados = Preparados();
    // The line break after NOTA_SAIDA matters: without it the text would also match the start of
    // NOTA_SAIDA_SEQUENCIA, and a missing first update would go unnoticed. The receivables update
    // is expected without a tag.
    for (const char* texto : {"SELECT /*PRG#7962*/ NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA,",
                              "SELECT /*PRG#7962*/ decode(c.impressao_vencimento_fat",
                              "SELECT /*PRG#7962*/ V.OBSERVACAO FROM (", "SELECT /*PRG#7962*/ DISTINCT CODIGO_NATUREZA_OPERACAO",
                              "SELECT /*PRG#7962*/ DISTINCT CF.Codigo_Classificacao",
                              "UPDATE /*PRG#7962*/ ZEPRA_MAT.NOTA_SAIDA\n",
                              "UPDATE /*PRG#7962*/ ZEPRA_MAT.NOTA_SAIDA_SEQUENCIA", "UPDATE ZEPRA_FIN.TITULO_RECEBER"})
        EXPECT_NE(preparados.find(texto), std::string::npos) << texto;
    EXPECT_EQ(EstadoDe(kVinte).situacao, "I");
}

// The page limits of the three forms: the line after the last that fits
// carries the total, on the line each form gives.
TEST_F(ContinuoTest, EachFormsPageLimit)
{
    struct Caso {
        const char* nome;
        Rotina rotina;
        int cabem;             // item lines a first page holds
        int linhaTransporte;   // where the total is carried
    };
    const Caso casos[] = {
        {"continuous", impressao_nota_avulsa_dunmere_continuo, 25, 53},
        {"Tessaly", impressao_nota_avulsa_dunmere_tessaly, 24, 52},
        {"Vornhem", impressao_nota_avulsa_dunmere_vornhem, 25, 52},
        {"Tornabys Quillan", ImpressaoNotaAvulsaTornabysQuillan, 32, 56},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TearDown();
        SetUp();
        // Both sides of the limit are tried: the full count must stay on one page and one more
        // must open a second. The state is renewed in between because the first print has already
        // recorded the document.
        Itens(c.cabem);
        EXPECT_EQ(Paginas(Imprime(c.rotina, {kVinte})), 1);
        TearDown();
        SetUp();
        Itens(c.cabem + 1);
        const std::string dump = Imprime(c.rotina, {kVinte});
        // Only the beginning of the label is sought, at offset 9 from zero, so that one check
        // serves all four forms.
        ASSERT_EQ(Paginas(dump), 2);
        // On Vornhem's line 52 the struck boxes overlap the carried total, as the form has them.
        EXPECT_EQ(Linha(dump, 1, c.linhaTransporte).find("A TRANSPO"), 9u) << Linha(dump, 1, c.linhaTransporte);
    }
}

TEST_F(ContinuoTest, TessalyAndVornhemGoldenPages)
{
    // Vornhem's company 9 names the Omberly firm; six titles print.
    Exec("insert into zepra_fis.empresa (codigo_empresa, razao_social, uf, sif)"
         " values (9, 'Entreposto Omberly', 'SP', '3306') on conflict (codigo_empresa) do nothing;"
         "update zepra_mat.nota_saida set codigo_empresa = 9 where sequencial_nota_saida = 31002");
    const std::string vornhem = Imprime(impressao_nota_avulsa_dunmere_vornhem, {kFardelSeis});
    // Put back at once, because this class's TearDown resets the company of document 31007 only.
    Exec("update zepra_mat.nota_saida set codigo_empresa = 4 where sequencial_nota_saida = 31002");
    EXPECT_NE(Linha(vornhem, 1, 24).find("000000-6"), std::string::npos);
    EXPECT_NE(Linha(vornhem, 1, 64).find("OMBERLY. IND. COM. ALIM. LTDA. SIF 3306"), std::string::npos);
    // Decoded first so that the position counts characters: in UTF-8 an accented letter earlier on
    // the line takes more than one byte and would shift a byte offset.
    EXPECT_EQ(rtl::Utf8Decode(Linha(vornhem, 1, 69)).find(U"004002"), 107u);
    EXPECT_TRUE(PaginaConfere(vornhem, "vornhem/seis_titulos.txt"));
    TearDown();
    SetUp();
    // Tessaly: no words and no CIF text; at most four titles, from line 22.
    Exec("update zepra_mat.nota_saida set codigo_empresa = 2 where sequencial_nota_saida = 31001");
    const std::string tessaly = Imprime(impressao_nota_avulsa_dunmere_tessaly, {kFardel});
    Exec("update zepra_mat.nota_saida set codigo_empresa = 4 where sequencial_nota_saida = 31001");
    EXPECT_EQ(tessaly.find("VENDA SOB. CLAUSULA CIF"), std::string::npos);
    EXPECT_EQ(tessaly.find("REAIS"), std::string::npos);
    EXPECT_NE(Linha(tessaly, 1, 25).find("000000-4"), std::string::npos);
    EXPECT_EQ(tessaly.find("000000-5"), std::string::npos);
    EXPECT_TRUE(PaginaConfere(tessaly, "tessaly/cinco_titulos.txt"));
}

TEST_F(ContinuoTest, VornhemsNumberOnLine69OfTheLastPageOnly)
{
    Itens(26);
    const std::string dump = Imprime(impressao_nota_avulsa_dunmere_vornhem, {kVinte});
    ASSERT_EQ(Paginas(dump), 2);
    EXPECT_EQ(Linha(dump, 1, 69).find("004007"), std::string::npos);
    EXPECT_EQ(rtl::Utf8Decode(Linha(dump, 2, 69)).find(U"004007"), 107u);
    for (int pagina : {1, 2}) {
        EXPECT_NE(Linha(dump, pagina, 3).find("004007"), std::string::npos) << pagina;
        EXPECT_NE(Linha(dump, pagina, 83).find("004007"), std::string::npos) << pagina;
    }
}

// Tornabys Quillan: the words on two lines beside seven installments, no
// hand-over, no tax summary or legend, the producer line for every company,
// and its record tagged.
TEST_F(ContinuoTest, TornabysQuillanGoldenPages)
{
    Exec("update zepra_mat.nota_saida set valor_total = 1987654.32 where sequencial_nota_saida = 31001");
    const std::string dump = Imprime(ImpressaoNotaAvulsaTornabysQuillan, {kFardel});
    // The original total is rebuilt from the row's own products and additional expenses, so no
    // figure has to be remembered here.
    Exec("update zepra_mat.nota_saida n set valor_total = total_produtos + despesas_acessorias"
         " where sequencial_nota_saida = 31001");
    EXPECT_EQ(Linha(dump, 1, 19).find("UM MILHAO"), 16u) << Linha(dump, 1, 19);
    EXPECT_NE(Linha(dump, 1, 20).find("CENTAVOS"), std::string::npos) << Linha(dump, 1, 20);
    EXPECT_EQ(dump.find("96 lines x"), std::string::npos) << "company 4 stays on this form";
    EXPECT_NE(Linha(dump, 1, 71).find("MERCADORIA PRODUZIDA POR Dunmere Fardel Alimentos Ltda SIF 1187"),
              std::string::npos);
    EXPECT_EQ(dump.find("01-0201"), std::string::npos) << "no classification legend";
    EXPECT_TRUE(PaginaConfere(dump, "tornabys/cinco_titulos.txt"));
    const std::string preparados = Preparados();
    for (const char* texto : {"UPDATE /*PRG#7962*/ ZEPRA_MAT.NOTA_SAIDA\n", "UPDATE /*PRG#7962*/ ZEPRA_MAT.NOTA_SAIDA_SEQUENCIA"})
        EXPECT_NE(preparados.find(texto), std::string::npos) << texto;
    EXPECT_EQ(EstadoDe(kFardel).situacao, "I");
    TearDown();
    SetUp();
    // Seven installments from line 18, the seventh on the first item's line.
    const std::string sete = Imprime(ImpressaoNotaAvulsaTornabysQuillan, {kLostara});
    EXPECT_NE(Linha(sete, 1, 18).find("000000-1"), std::string::npos);
    EXPECT_NE(Linha(sete, 1, 24).find("000000-7"), std::string::npos);
    EXPECT_EQ(sete.find("000000-8"), std::string::npos);
}

TEST_F(ContinuoTest, TornabysQuillanWithTheSetUpCancelledRecordsNothing)
{
    // An empty answer stands for the user cancelling the set-up. The abort must come before any
    // output or record: nothing printed, the document's state still blank and company 4's counter
    // still at 3999.
    janelas->setupAnswer.reset();
    EXPECT_THROW(Imprime(ImpressaoNotaAvulsaTornabysQuillan, {kFardel}), rtl::EAbort);
    EXPECT_EQ(Impresso(), "");
    EXPECT_EQ(EstadoDe(kFardel).situacao, "");
    EXPECT_EQ(Contador(4), "3999");
}

// Needs no fixture, as it looks only at the column tables and prints no document. Each function
// returns the entries that run past the width given, here 165, and every entry becomes a failure
// naming its block, index and last column; empty lists mean the test passes.
TEST(AvulsaLarguras, TheContinuousTablesStayOnTheirPage)
{
    for (const auto& o : nota_avulsa::larguras::impressao_nota_avulsa_dunmere_continuo(165))
        ADD_FAILURE() << o.block << " #" << o.index << " to column " << o.lastColumn;
    for (const auto& o : nota_avulsa::larguras::impressao_nota_avulsa_dunmere_tessaly(165))
        ADD_FAILURE() << "Tessaly: " << o.block << " #" << o.index << " to column " << o.lastColumn;
    for (const auto& o : nota_avulsa::larguras::impressao_nota_avulsa_dunmere_vornhem(165))
        ADD_FAILURE() << "Vornhem: " << o.block << " #" << o.index << " to column " << o.lastColumn;
    for (const auto& o : nota_avulsa::larguras::ImpressaoNotaAvulsaTornabysQuillan(165))
        ADD_FAILURE() << "Tornabys Quillan: " << o.block << " #" << o.index << " to column " << o.lastColumn;
}

} // namespace
} // namespace avulsatest
