// What every layout of the Dunmere, Harvel and Sorbel forms does alike: the
// hand-over of a mixed selection by its highest company, and the producer
// line by company.
#include <gtest/gtest.h>

#include <string>

#include "AvulsaTeste.h"
#include "platform/rtl/SysUtils.h"
#include "platform/rtl/Utf8.h"
#include "print/standalone/U_Impressao_Nota_Avulsa_Dunmere.h"
#include "print/standalone/U_Impressao_Nota_Avulsa_Dunmere_Continuo.h"
#include "print/standalone/U_Impressao_Nota_Avulsa_Dunmere_Tessaly.h"
#include "print/standalone/U_Impressao_Nota_Avulsa_Dunmere_Vornhem.h"
#include "print/standalone/U_Impressao_Nota_Avulsa_Harvel.h"
#include "tests/support/TestDatabase.h"

namespace avulsatest {
namespace {

using quarion::test::Exec;

struct Formulario {
    const char* nome;
    Rotina rotina;
    int linhas;              // its own page's lines
    int linhaProdutor;       // 0: the form has no producer line
    int colunaProdutor;
};

const Formulario kFormularios[] = {
    {"Dunmere", nota_avulsa::impressao_nota_avulsa_dunmere, 86, 71, 2},
    {"continuous", nota_avulsa::impressao_nota_avulsa_dunmere_continuo, 88, 71, 3},
    {"Tessaly", nota_avulsa::impressao_nota_avulsa_dunmere_tessaly, 88, 68, 3},
    {"Vornhem", nota_avulsa::impressao_nota_avulsa_dunmere_vornhem, 88, 64, 3},
    {"Harvel", nota_avulsa::impressao_nota_avulsa_harvel, 66, 0, 0},
};

class EntregaTest : public AvulsaTest {
protected:
    void SetUp() override
    {
        AvulsaTest::SetUp();
        respostas->Answer(ui::mrOk);
    }
    void TearDown() override
    {
        Exec("update zepra_mat.nota_saida set codigo_empresa = 2 where sequencial_nota_saida = 31003");
        AvulsaTest::TearDown();
    }
    std::string Executa(Rotina rotina, const std::vector<int>& notas, bool& abortou)
    {
        abortou = false;
        try {
            return Imprime(rotina, notas);
        } catch (const rtl::EAbort&) {
            abortou = true;
            return Impresso();
        }
    }
};

// Only the highest company of the selection counts: the whole selection goes
// to the target's form, and the first form ends silently.
TEST_F(EntregaTest, AMixedSelectionGoesWholeByItsHighestCompany)
{
    struct Selecao {
        const char* nome;
        std::vector<int> notas;
        int empresaAlvo;     // 0: the form's own
    };
    const Selecao selecoes[] = {
        {"2 and 4", {kEmpresa2, kFardel}, 4},
        {"2 and 5", {kEmpresa2, kKelbrin}, 5},
        {"2 and 7", {kEmpresa2, kLostara}, 0},
    };
    for (const Formulario& f : kFormularios) {
        if (f.linhaProdutor == 0)
            continue;   // Harvel's hand-over has a test of its own
        for (const Selecao& s : selecoes) {
            SCOPED_TRACE(std::string(f.nome) + ", " + s.nome);
            TearDown();
            SetUp();
            bool abortou = false;
            const std::string dump = Executa(f.rotina, s.notas, abortou);
            EXPECT_EQ(abortou, s.empresaAlvo != 0);
            EXPECT_EQ(Paginas(dump), 2);
            const int linhas = s.empresaAlvo != 0 ? 96 : f.linhas;
            EXPECT_NE(dump.find(std::to_string(linhas) + " lines x"), std::string::npos) << dump.substr(0, 80);
            EXPECT_EQ(janelas->setupsShown.size(), 1u) << "one run";
            for (int n : s.notas)
                EXPECT_EQ(EstadoDe(n).situacao, "I") << n;
        }
    }
}

// "MERCADORIA PRODUZIDA POR" the firm of the company (fixed names for 2 and
// 6, and for 9 on the Vornhem form) and its SIF; none for company 15 or a
// company without a SIF, and none on the Harvel and Sorbel forms.
TEST_F(EntregaTest, TheProducerLineByCompany)
{
    struct Caso {
        int empresa;
        const char* firma;           // "" for no line
        const char* firmaVornhem;
    };
    const Caso casos[] = {
        {2, "FRIGORIFICO KRASTEL S/A SIF 2231", "FRIGORIFICO KRASTEL S/A SIF 2231"},
        {6, "IND. COM. ALIM. VELMORA LTDA SIF 4410", "IND. COM. ALIM. VELMORA LTDA SIF 4410"},
        {9, "Entreposto Omberly SIF 3306", "OMBERLY. IND. COM. ALIM. LTDA. SIF 3306"},
        {15, "", ""},
        {7, "Frigorífico Lostara Ltda SIF 3305", "Frigorífico Lostara Ltda SIF 3305"},
        {8, "", ""},   // no SIF
    };
    for (const Formulario& f : kFormularios) {
        for (const Caso& c : casos) {
            SCOPED_TRACE(std::string(f.nome) + ", company " + std::to_string(c.empresa));
            TearDown();
            SetUp();
            Exec("update zepra_mat.nota_saida set codigo_empresa = " + std::to_string(c.empresa)
                 + " where sequencial_nota_saida = 31003");
            bool abortou = false;
            const std::string dump = Executa(f.rotina, {kEmpresa2}, abortou);
            ASSERT_EQ(Paginas(dump), 1);
            const std::string firma = std::string(f.nome) == "Vornhem" ? c.firmaVornhem : c.firma;
            if (f.linhaProdutor == 0 || firma.empty()) {
                EXPECT_EQ(dump.find("MERCADORIA PRODUZIDA"), std::string::npos);
                continue;
            }
            const std::u32string linha = rtl::Utf8Decode(Linha(dump, 1, f.linhaProdutor));
            EXPECT_EQ(linha.find(rtl::Utf8Decode("MERCADORIA PRODUZIDA POR " + firma)),
                      std::size_t(f.colunaProdutor - 1))
                << Linha(dump, 1, f.linhaProdutor);
        }
    }
}

} // namespace
} // namespace avulsatest
