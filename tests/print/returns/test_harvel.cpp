// The Harvel, Sorbel and Quintaro forms: whole pages of a return on one
// sheet and of one carried to a second, the hand-over of company 6 through
// the exported entry point, and the sheet breaks of the Harvel form.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DevolucaoTeste.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/SysUtils.h"
#include "print/returns/U_Impressao_Nota_Devolucao_Harvel.h"
#include "print/returns/U_Impressao_Nota_Devolucao_Quintaro.h"
#include "print/returns/U_Impressao_Nota_Devolucao_Sorbel.h"

namespace devolucaotest {
namespace {

using nota_devolucao::impressao_nota_devolucao_harvel;
using nota_devolucao::impressao_nota_devolucao_quintaro;
using nota_devolucao::impressao_nota_devolucao_sorbel;

TEST_F(DevolucaoTest, EachFormPrintsItsGoldenPages)
{
    struct Caso {
        Rotina rotina;
        int devolucao;
        const char* golden;
    };
    const Caso casos[] = {
        {impressao_nota_devolucao_harvel, kUmaFolha, "harvel/uma_folha.txt"},
        {impressao_nota_devolucao_harvel, kCatorze, "harvel/catorze.txt"},
        {impressao_nota_devolucao_sorbel, kUmaFolha, "sorbel/uma_folha.txt"},
        {impressao_nota_devolucao_sorbel, kCatorze, "sorbel/catorze.txt"},
        {impressao_nota_devolucao_quintaro, kUmaFolha, "quintaro/uma_folha.txt"},
        {impressao_nota_devolucao_quintaro, kCatorze, "quintaro/catorze.txt"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.golden);
        EXPECT_TRUE(PaginaConfere(Imprime(c.rotina, {c.devolucao}), c.golden));
    }
}

// Standing on a return of company 6, every selected return prints in the
// Sorbel form and is recorded; the export then ends in a silent abort.
TEST_F(DevolucaoTest, CompanySixHandsTheWholeSelectionToSorbel)
{
    EXPECT_THROW(Imprime(ex_impressao_nota_devolucao_harvel, {kEmpresa6, kUmaFolha}, kEmpresa6), rtl::EAbort);
    const std::string dump = Impresso();
    EXPECT_EQ(Paginas(dump), 2);
    // Sorbel's entry mark and its IPI columns.
    EXPECT_EQ(Linha(dump, 1, 4).substr(107, 2), "XX");
    EXPECT_EQ(Linha(dump, 2, 4).substr(107, 2), "XX");
    EXPECT_EQ(Registro(kEmpresa6), "I/6600");
    EXPECT_EQ(Registro(kUmaFolha), "I/5101");
    EXPECT_FALSE(TPrintGrid::RelatorioAberto());

    // Standing on a return of another company, Harvel prints them itself.
    SetUp();
    Imprime(ex_impressao_nota_devolucao_harvel, {kEmpresa6, kUmaFolha}, kUmaFolha);
    EXPECT_EQ(Linha(Impresso(), 1, 4).substr(122, 2), "XX");
}

// 14 rows on the first sheet, 13 on each later one after its brought-forward
// line; the sheets counted as they are printed, the real totals on the last.
TEST_F(DevolucaoTest, TheHarvelFormBreaksItsSheetsAndCountsThem)
{
    struct Caso {
        int devolucao;
        int folhas;
        std::vector<std::string> linhasDeFolha;   // line 56 of each sheet
    };
    const Caso casos[] = {
        {kTreze, 1, {""}},
        {kCatorze, 2, {" Folha 01 / 02 - Continua...", " Folha 02 / 02"}},
        {kVinteSete, 3, {" Folha 01 / 03 - Continua...", " Folha 02 / 03 - Continua...", " Folha 03 / 03"}},
        // Nothing carried: no brought-forward line, and 14 rows fit the second sheet too.
        {kZerada, 2, {" Folha 01 / 02 - Continua...", " Folha 02 / 02"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.devolucao);
        SetUp();
        const std::string dump = Imprime(impressao_nota_devolucao_harvel, {c.devolucao});
        ASSERT_EQ(Paginas(dump), c.folhas);
        for (int f = 1; f <= c.folhas; ++f) {
            SCOPED_TRACE(f);
            EXPECT_EQ(Linha(dump, f, 56), c.linhasDeFolha[std::size_t(f - 1)]);
            const bool ultima = f == c.folhas;
            // Stars in the totals boxes of a continued sheet, the totals on the last.
            EXPECT_EQ(Linha(dump, f, 39).substr(11, 6) == "******", !ultima);
            EXPECT_EQ(Linha(dump, f, 62).substr(143), rtl::FormatFloat("000000", 4100 + c.devolucao));
        }
    }

    // The rows sort by product code: 701, 701, 702, 702, ...
    const std::string v = Imprime(impressao_nota_devolucao_harvel, {kVinteSete});
    EXPECT_EQ(Linha(v, 1, 34), "                           A TRANSPORTAR....    4.640,00");
    EXPECT_EQ(Linha(v, 2, 21), "         DE TRANSPORTE .....  4.640,00");
    EXPECT_EQ(Linha(v, 2, 22).substr(0, 8), "     708");
    EXPECT_EQ(Linha(v, 2, 34).substr(0, 8), "     720");
    EXPECT_EQ(Linha(v, 2, 35).substr(0, 44), "                           A TRANSPORTAR....");
    EXPECT_EQ(Linha(v, 3, 21), "");
    EXPECT_EQ(Linha(v, 3, 39).substr(11, 8), "8.280,00");

    const std::string z = Imprime(impressao_nota_devolucao_harvel, {kZerada});
    EXPECT_EQ(Linha(z, 2, 21).substr(0, 8), "     708");
    EXPECT_EQ(Linha(z, 2, 33).substr(0, 8), "     720");
    EXPECT_EQ(Linha(z, 1, 34), "                           A TRANSPORTAR....    0,00");
}

}  // namespace
}  // namespace devolucaotest
