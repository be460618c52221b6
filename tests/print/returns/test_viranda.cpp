// The Viranda and Orlanth forms: golden pages, the sheets a return's rows
// take with the carried and brought-forward totals, the discount and
// free-trade-zone lines, a customer abroad, the ICMS observations, the
// start of the job and the record on the entry invoice's state.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DevolucaoTeste.h"
#include "platform/rtl/SysUtils.h"
#include "print/returns/U_Impressao_Nota_Devolucao.h"
#include "print/returns/U_Impressao_Nota_Devolucao_Orlanth.h"
#include "print/returns/U_Impressao_Nota_Devolucao_Viranda.h"
#include "tests/support/TestDatabase.h"

namespace devolucaotest {
namespace {

using namespace nota_devolucao;
using quarion::test::Exec;

class VirandaTest : public DevolucaoTest {
protected:
    void SetUp() override
    {
        DevolucaoTest::SetUp();
        janelas->setupAnswer = printgrid::EscolhaSetup{};
        janelas->pressPrintInPreview = true;
    }
};

TEST_F(VirandaTest, EachFormPrintsItsGoldenPages)
{
    struct Caso {
        Rotina rotina;
        int devolucao;
        const char* golden;
    };
    const Caso casos[] = {
        {impressao_nota_devolucao_viranda, kDoze, "viranda/doze.txt"},
        {impressao_nota_devolucao_viranda, kExterior, "viranda/exterior.txt"},
        {impressao_nota_devolucao_orlanth, kDezesseis, "orlanth/dezesseis.txt"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.golden);
        SetUp();
        EXPECT_TRUE(PaginaConfere(Imprime(c.rotina, {c.devolucao}), c.golden));
    }
}

// A sheet holds 11 rows (Orlanth 15); one that continues ends with the
// carried total and its mark, the next brings the total forward. A Viranda
// sheet that opens with the brought-forward line holds one row less.
TEST_F(VirandaTest, TheRowsTakeTheirSheets)
{
    struct Caso {
        Rotina rotina;
        int devolucao;
        std::vector<int> ultimas;   // each sheet's last row line (the carried total below it)
        int trazido;                // the brought-forward line of a later sheet
        Posicao marca;
        bool rotulo;                // "Folha " and " - Continua..."
    };
    const Caso casos[] = {
        {impressao_nota_devolucao_viranda, kOnze, {35}, 25, {65, 13}, true},
        {impressao_nota_devolucao_viranda, kDoze, {35, 26}, 25, {65, 13}, true},
        {impressao_nota_devolucao_viranda, kVinteDuas, {35, 35, 26}, 25, {65, 13}, true},
        {impressao_nota_devolucao_orlanth, kDezesseis, {46, 33}, 32, {89, 153}, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.devolucao);
        SetUp();
        const std::string dump = Imprime(c.rotina, {c.devolucao});
        const int folhas = int(c.ultimas.size());
        ASSERT_EQ(Paginas(dump), folhas);
        for (int f = 1; f <= folhas; ++f) {
            SCOPED_TRACE(f);
            const int ultima = c.ultimas[std::size_t(f - 1)];
            EXPECT_NE(Linha(dump, f, ultima), "");
            const std::string abaixo = Linha(dump, f, ultima + 1);
            const std::string marca = Linha(dump, f, c.marca.linha);
            std::string esperada;
            if (folhas > 1) {
                esperada = "0" + std::to_string(f) + " / 0" + std::to_string(folhas);
                if (c.rotulo)
                    esperada = "Folha " + esperada + (f < folhas ? " - Continua..." : "");
            }
            EXPECT_EQ(marca.size() >= std::size_t(c.marca.coluna) ? marca.substr(std::size_t(c.marca.coluna - 1)) : "",
                      esperada);
            if (f < folhas) {
                EXPECT_EQ(abaixo.substr(0, 20), "       A TRANSPORTAR") << abaixo;
                EXPECT_EQ(abaixo.substr(20, 43), std::string(43, '.'));
            } else {
                EXPECT_EQ(abaixo.find("A TRANSPORTAR"), std::string::npos) << abaixo;
            }
            if (f > 1) {
                EXPECT_EQ(Linha(dump, f, c.trazido).substr(0, 20), "       DE TRANSPORTE");
            }
        }
        if (folhas > 1) {
            // The carried total comes back on the next sheet.
            const std::string a = Linha(dump, 1, c.ultimas[0] + 1), de = Linha(dump, 2, c.trazido);
            EXPECT_EQ(rtl::Trim(a.substr(63)), rtl::Trim(de.substr(63)));
        }
    }
}

TEST_F(VirandaTest, DiscountsTheFreeTradeZoneAndACustomerAbroad)
{
    // The 'SF' discount with its article, its value in the running total.
    std::string dump = Imprime(impressao_nota_devolucao_viranda, {kDoze});
    EXPECT_EQ(Linha(dump, 2, 26).substr(7, 47), "DESCONTO DE 7.00% (Art. 84 do anexo I do RICMS)");
    EXPECT_EQ(rtl::Trim(Linha(dump, 2, 26).substr(64)), "9,80");

    // Abroad: the zeros, "ISENTO", the gross weight, the free-trade-zone line
    // and no ICMS rate.
    SetUp();
    dump = Imprime(impressao_nota_devolucao_viranda, {kExterior});
    EXPECT_EQ(Linha(dump, 1, 14).substr(52, 18), "00.000.000/0000-00");
    EXPECT_EQ(Linha(dump, 1, 18).substr(52), "ISENTO");
    EXPECT_NE(rtl::Trim(Linha(dump, 1, 56).substr(55, 10)), "");
    EXPECT_EQ(Linha(dump, 1, 25).size(), 74u) << Linha(dump, 1, 25);
    EXPECT_EQ(Linha(dump, 1, 26).substr(7), "Cod. Suframa: SF-77812");

    // Another customer: its ICMS rate and no gross weight.
    SetUp();
    dump = Imprime(impressao_nota_devolucao_viranda, {kUmaFolha});
    EXPECT_EQ(Linha(dump, 1, 25).substr(75), "12");
    EXPECT_EQ(Linha(dump, 1, 56).substr(55, 10), std::string(10, ' '));
}

// A company's number masked, one without digits as stored, none nothing.
TEST_F(VirandaTest, TheCarriersNumberByItsDigits)
{
    struct Caso {
        Rotina rotina;
        int devolucao;
        int linha, coluna;
        std::string numero;
    };
    const Caso casos[] = {
        {impressao_nota_devolucao_viranda, kUmaFolha, 52, 65, "98.765.432/0001-10"},
        {impressao_nota_devolucao_viranda, kSemDigitos, 52, 65, "ISENTO"},
        {impressao_nota_devolucao_viranda, kPessoa, 52, 65, ""},
        {impressao_nota_devolucao_orlanth, kUmaFolha, 67, 135, "98.765.432/0001-10"},
        {impressao_nota_devolucao_orlanth, kSemDigitos, 67, 135, "ISENTO"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.devolucao);
        SetUp();
        // The number ends the line (the carrier's name may hold letters of two bytes).
        const std::string l = Linha(Imprime(c.rotina, {c.devolucao}), 1, c.linha);
        if (c.numero.empty())
            EXPECT_LT(l.find_last_not_of(' '), std::size_t(c.coluna - 1)) << l;
        else
            EXPECT_EQ(l.substr(l.size() - c.numero.size() - 2), "  " + c.numero) << l;
    }
}

// Only when the products total differs from the ICMS base, each rule's
// observation in pieces of 70 from the line after the references.
TEST_F(VirandaTest, TheIcmsObservationsWhenTheBaseIsReduced)
{
    std::string dump = Imprime(impressao_nota_devolucao_viranda, {kUmaFolha});
    EXPECT_EQ(dump.find("Base reduzida."), std::string::npos);

    SetUp();
    Exec("update zepra_mat.nota_entrada set total_produtos = total_produtos + 1 where sequencial_nota_entrada = "
         + std::to_string(60000 + kUmaFolha));
    dump = Imprime(impressao_nota_devolucao_viranda, {kUmaFolha});
    // The heading on 59 and the one invoice on 60; a line left, then the observation.
    EXPECT_EQ(Linha(dump, 1, 60).substr(0, 18), " NOTA FISCAL Nro. ");
    EXPECT_EQ(Linha(dump, 1, 62), " Base reduzida.");
    Exec("update zepra_mat.nota_entrada set total_produtos = total_produtos - 1 where sequencial_nota_entrada = "
         + std::to_string(60000 + kUmaFolha));
}

TEST_F(VirandaTest, TheJobStartsAndTheEntryInvoicesStateDecidesTheRecord)
{
    // Viranda asks the print dialog first; refused, nothing more.
    form->PrintDialog1.Resposta = false;
    EXPECT_NO_THROW(Imprime(impressao_nota_devolucao_viranda, {kUmaFolha}));
    EXPECT_TRUE(janelas->setupsShown.empty());
    EXPECT_EQ(Impresso(), "");

    for (Rotina rotina : {impressao_nota_devolucao_viranda, impressao_nota_devolucao_orlanth}) {
        SetUp();
        janelas->setupAnswer.reset();
        EXPECT_THROW(Imprime(rotina, {kUmaFolha}), rtl::EAbort);
        EXPECT_EQ(Impresso(), "");
        EXPECT_EQ(Registro(kUmaFolha), "/");

        SetUp();
        Imprime(rotina, {kUmaFolha, kCancelada, kImpressa, kQuintaroImpressa});
        EXPECT_EQ(Paginas(Impresso()), 4);
        EXPECT_EQ(Registro(kUmaFolha), "I/5101");
        EXPECT_EQ(Registro(kCancelada), "/");
        EXPECT_EQ(Registro(kImpressa), "I/");
        EXPECT_EQ(Registro(kQuintaroImpressa), "I/") << "a return recorded before is reprinted, not recorded again";
    }
    // Orlanth offers the preview to the set-up dialog; Viranda leaves it as the host set it.
    for (Rotina rotina : {impressao_nota_devolucao_viranda, impressao_nota_devolucao_orlanth}) {
        SetUp();
        Imprime(rotina, {kUmaFolha});
        ASSERT_EQ(janelas->setupsShown.size(), 1u);
        EXPECT_EQ(janelas->setupsShown.front().preview, rotina == impressao_nota_devolucao_orlanth);
    }
}

TEST(VirandaLayouts, EveryPlacementFitsItsPage)
{
    for (auto larguras : {larguras::impressao_nota_devolucao_viranda, larguras::impressao_nota_devolucao_orlanth})
        for (const auto& o : larguras())
            ADD_FAILURE() << o.block << " #" << o.index << " runs from column " << o.column << " to " << o.lastColumn;
}

}  // namespace
}  // namespace devolucaotest
