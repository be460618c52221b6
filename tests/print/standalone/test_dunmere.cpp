// The Dunmere plants' stand-alone layout: its golden pages, the hand-over
// of companies 4 and 5 to the Fardel and Kelbrin layouts, the words that
// move the installments, its twenty item lines and the producer line.
#include <gtest/gtest.h>

#include <string>

#include "AvulsaTeste.h"
#include "platform/rtl/SysUtils.h"
#include "print/standalone/U_Impressao_Nota_Avulsa_Dunmere.h"
#include "tests/support/TestDatabase.h"

namespace avulsatest {
namespace {

using nota_avulsa::impressao_nota_avulsa_dunmere;
using quarion::test::Exec;

TEST_F(AvulsaTest, DunmereGoldenPages)
{
    struct Caso {
        const char* golden;
        int nota;
    };
    const Caso casos[] = {
        {"dunmere/empresa_2.txt", kEmpresa2},
        {"dunmere/empresa_6.txt", kEmpresa6},
        {"dunmere/doze_titulos_cinco_impressos.txt", kLostara},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.golden);
        // gtest has already run SetUp once for this test, so each case tears down before it sets
        // up again; the last set-up is then matched by gtest's own TearDown.
        TearDown();
        SetUp();
        EXPECT_TRUE(PaginaConfere(Imprime(impressao_nota_avulsa_dunmere, {c.nota}), c.golden));
    }
}

TEST_F(AvulsaTest, DunmereHandsCompanies4And5Over)
{
    struct Caso {
        const char* nome;
        std::vector<int> notas;
        bool abort;
        int linhas;          // the page's lines: whose layout printed it
        const char* numero;
    };
    const Caso casos[] = {
        {"company 4 (with a company 2 document): Fardel prints both", {kEmpresa2, kFardel}, true, 96, "004001"},
        {"company 5: Kelbrin", {kKelbrin}, true, 96, "005011"},
        {"company 2: its own form", {kEmpresa2}, false, 86, "002001"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TearDown();
        SetUp();
        std::string dump;
        // The abort leaves Imprime without a return value, so what the target layout printed is
        // read back through Impresso().
        if (c.abort) {
            EXPECT_THROW(Imprime(impressao_nota_avulsa_dunmere, c.notas), rtl::EAbort);
            dump = Impresso();
        } else {
            dump = Imprime(impressao_nota_avulsa_dunmere, c.notas);
        }
        // One page for each document: in the first case the company 2 document must be printed
        // along with the company 4 one, although only one number is looked up below.
        EXPECT_EQ(Paginas(dump), int(c.notas.size()));
        EXPECT_NE(dump.find(std::to_string(c.linhas) + " lines x"), std::string::npos);
        EXPECT_NE(dump.find(c.numero), std::string::npos);
        // A second set-up window would mean that this layout had started its own run before it
        // handed the selection over.
        EXPECT_EQ(janelas->setupsShown.size(), 1u) << "one run, the target's";
        for (int n : c.notas)
            EXPECT_EQ(EstadoDe(n).situacao, "I");
    }
}

TEST_F(AvulsaTest, DunmereWordsMoveTheInstallments)
{
    // One piece: the titles from line 25; three pieces: from 27.
    std::string dump = Imprime(impressao_nota_avulsa_dunmere, {kEmpresa2});
    EXPECT_NE(Linha(dump, 1, 25).find("000000-1"), std::string::npos) << Linha(dump, 1, 25);
    // The amount is picked for the length of its words. The reset below has to leave it in place,
    // because the second print relies on it.
    Exec("update zepra_mat.nota_saida set valor_total = 987654321987.65 where sequencial_nota_saida = 31003");
    TearDown();
    SetUp();
    dump = Imprime(impressao_nota_avulsa_dunmere, {kEmpresa2});
    // The reset does not undo the amount, so it is put back here as the sum of the invoice's
    // items.
    Exec("update zepra_mat.nota_saida n set valor_total = (select sum(valor_total) from zepra_mat.item_nota_servico i"
         " where i.sequencial_nota_saida = n.sequencial_nota_saida) where sequencial_nota_saida = 31003");
    EXPECT_NE(Linha(dump, 1, 27).find("000000-1"), std::string::npos) << Linha(dump, 1, 27);
    // find counts from 0, so offset 13 is column 14.
    EXPECT_EQ(Linha(dump, 1, 25).find("NOVECENTOS"), 13u) << "the words at column 14";
    // The words are cut by length, not between words: the C of CENTAVOS ends the second piece and
    // the third starts with ENTAVOS, on the same line as the first title.
    EXPECT_EQ(Linha(dump, 1, 27).find("ENTAVOS"), 13u) << "the third piece";
    EXPECT_TRUE(PaginaConfere(dump, "dunmere/extenso_tres_pedacos.txt"));
}

TEST_F(AvulsaTest, DunmereTwentyItemLines)
{
    // Company 2's documents stay with this layout.
    Exec("update zepra_mat.nota_saida set codigo_empresa = 2 where sequencial_nota_saida in (31007, 31008)");
    EXPECT_EQ(Paginas(Imprime(impressao_nota_avulsa_dunmere, {kVinte})), 1);
    TearDown();
    SetUp();
    // The twenty-first item does not open a second page: the run shows a message, aborts and
    // leaves the document unrecorded.
    EXPECT_THROW(Imprime(impressao_nota_avulsa_dunmere, {kVinteUm}), rtl::EAbort);
    ASSERT_EQ(respostas->Shown().size(), 1u);
    EXPECT_EQ(respostas->Shown()[0].text, "A nota possui mais itens que o permitido!");
    EXPECT_EQ(EstadoDe(kVinteUm).situacao, "");
    // Both invoices go back to company 4, the one that would hand them over to Fardel.
    Exec("update zepra_mat.nota_saida set codigo_empresa = 4 where sequencial_nota_saida in (31007, 31008)");
}

TEST_F(AvulsaTest, DunmereProducerLine)
{
    struct Caso {
        int nota;
        const char* linha;   // "" for none
    };
    const Caso casos[] = {
        {kEmpresa2, "MERCADORIA PRODUZIDA POR FRIGORIFICO KRASTEL S/A SIF 2231"},
        {kEmpresa6, "MERCADORIA PRODUZIDA POR IND. COM. ALIM. VELMORA LTDA SIF 4410"},
        {kLostara, "MERCADORIA PRODUZIDA POR Frigorífico Lostara Ltda SIF 3305"},
        {kEmpresa15, ""},
        {kSemSif, ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nota);
        TearDown();
        SetUp();
        const std::string dump = Imprime(impressao_nota_avulsa_dunmere, {c.nota});
        EXPECT_EQ(rtl::Trim(Linha(dump, 1, 71)), c.linha);
    }
}

TEST(AvulsaLarguras, TheDunmereTablesStayOnTheirPage)
{
    // The call returns only the entries that run past the page, so a sound table leaves the loop
    // without a turn. No fixture is needed, hence TEST and not TEST_F.
    for (const auto& o : nota_avulsa::larguras::impressao_nota_avulsa_dunmere(160))
        ADD_FAILURE() << o.block << " #" << o.index << " to column " << o.lastColumn;
}

} // namespace
} // namespace avulsatest
