// The Harvel, Sorbel and Quintaro forms: whole pages of a return on one
// sheet and of one carried to a second, the hand-over of company 6 through
// the exported entry point, and the sheet breaks of the Harvel form.
#include <gtest/gtest.h>

#include <string>

#include "DevolucaoTeste.h"
#include "platform/rtl/SysUtils.h"
#include "print/returns/U_Impressao_Nota_Devolucao_Harvel.h"
#include "print/returns/U_Impressao_Nota_Devolucao_Quintaro.h"
#include "print/returns/U_Impressao_Nota_Devolucao_Sorbel.h"

extern "C" void ex_impressao_nota_devolucao_harvel(TF_Devolucao_Nota_Saida*, TPrintGrid*);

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

}  // namespace
}  // namespace devolucaotest
