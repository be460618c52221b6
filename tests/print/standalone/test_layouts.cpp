// The Fardel, Kelbrin and Lostara stand-alone layouts printed whole against
// golden pages, the lines their item areas take, and their tables within
// the page.
#include <gtest/gtest.h>

#include <string>

#include "AvulsaTeste.h"
#include "platform/rtl/SysUtils.h"
#include "print/standalone/U_ImpressaoNotaAvulsaLostara.h"
#include "print/standalone/U_Impressao_Nota_Avulsa_Dunmere_Fardel.h"
#include "print/standalone/U_Impressao_Nota_Avulsa_Dunmere_Kelbrin.h"
#include "tests/support/TestDatabase.h"

namespace avulsatest {
namespace {

using nota_avulsa::ImpressaoNotaAvulsaLostara;
using nota_avulsa::impressao_nota_avulsa_dunmere_fardel;
using nota_avulsa::impressao_nota_avulsa_dunmere_kelbrin;

TEST_F(AvulsaTest, GoldenPages)
{
    struct Caso {
        const char* golden;
        Rotina rotina;
        int nota;
    };
    const Caso casos[] = {
        // Five titles, a 120-character description, CIF freight, body and
        // additional observations, two summary rows.
        {"fardel/cinco_titulos.txt", impressao_nota_avulsa_dunmere_fardel, kFardel},
        {"fardel/seis_titulos.txt", impressao_nota_avulsa_dunmere_fardel, kFardelSeis},
        {"fardel/empresa_2.txt", impressao_nota_avulsa_dunmere_fardel, kEmpresa2},
        {"fardel/empresa_6.txt", impressao_nota_avulsa_dunmere_fardel, kEmpresa6},
        {"fardel/sem_sif.txt", impressao_nota_avulsa_dunmere_fardel, kSemSif},
        {"fardel/nove_classificacoes.txt", impressao_nota_avulsa_dunmere_fardel, kNoveClassificacoes},
        {"kelbrin/quatro_titulos.txt", impressao_nota_avulsa_dunmere_kelbrin, kKelbrin},
        {"kelbrin/cinco_titulos.txt", impressao_nota_avulsa_dunmere_kelbrin, kKelbrinCinco},
        // The item area's last line is the totals' first, as the form has it.
        {"kelbrin/vinte_linhas.txt", impressao_nota_avulsa_dunmere_kelbrin, kVinte},
        {"lostara/muitos_titulos.txt", ImpressaoNotaAvulsaLostara, kLostara},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.golden);
        TearDown();
        SetUp();
        EXPECT_TRUE(PaginaConfere(Imprime(c.rotina, {c.nota}), c.golden));
    }
}

// A title without a kind is no installment: it takes no slot, and the
// sixth title takes the fifth place.
TEST_F(AvulsaTest, ATitleWithoutAKindIsNoInstallment)
{
    quarion::test::Exec("update zepra_fin.titulo_receber set sequencial_especie_titulo = null"
                        " where sequencial_titulo_receber = 3000000 + 31002 * 20 + 2");
    const std::string dump = Imprime(impressao_nota_avulsa_dunmere_fardel, {kFardelSeis});
    quarion::test::Exec("update zepra_fin.titulo_receber set sequencial_especie_titulo = 3001"
                        " where sequencial_titulo_receber = 3000000 + 31002 * 20 + 2");
    EXPECT_EQ(Ocorrencias(dump, "000000-2"), 0);
    EXPECT_EQ(Coluna(dump, 1, 17, "000000-3"), 79);
    EXPECT_EQ(Coluna(dump, 1, 19, "000000-6"), 79);
}

} // namespace
} // namespace avulsatest
