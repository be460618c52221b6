// Each layout prints fixture invoices onto the page dump, compared whole
// with golden pages: one sheet with every kind of item row, more rows than a
// sheet holds (the carry texts and their running totals, the continuation
// footers, the sheet marks), a foreign customer, and the variants each
// layout prints differently.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "NotaSaidaTeste.h"
#include "print/outgoing/U_Impressao_Nota_Saida.h"
#include "print/outgoing/U_Impressao_Nota_Saida_Harvel.h"
#include "print/outgoing/U_Impressao_Nota_Saida_Quintaro.h"
#include "print/outgoing/U_Impressao_Nota_Saida_Sorbel.h"
#include "print/outgoing/U_ImpressaoNotaSaidaFennickNovo.h"
#include "print/outgoing/U_ImpressaoNotaSaidaLostara.h"
#include "print/outgoing/U_Impressao_Nota_Saida_Fennick.h"
#include "print/outgoing/U_Impressao_Nota_Saida_Alvorin.h"
#include "print/outgoing/U_Impressao_Nota_Saida_Galdrin.h"
#include "print/outgoing/U_Impressao_Nota_Saida_Kestrune.h"
#include "print/outgoing/U_Impressao_Nota_Saida_Tamberly.h"
#include "print/outgoing/U_Impressao_Nota_Saida_Bexlon.h"
#include "print/outgoing/U_Impressao_Nota_Saida_Colvane.h"
#include "tests/support/Golden.h"

namespace saidatest {
namespace {

using nota_saida::impressao_nota_saida_harvel;
using nota_saida::impressao_nota_saida_quintaro;
using nota_saida::impressao_nota_saida_sorbel;

// One page comparison: rotina prints the invoices in notas, and the dump must match the golden
// file named by golden plus ".txt". The same text identifies the case in failure messages through
// PrintTo.
struct Caso {
    std::string golden;
    Rotina rotina;
    std::vector<int> notas;
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of Caso. Without it a failing case would be shown as raw bytes instead of its golden name.
void PrintTo(const Caso& c, std::ostream* os)
{
    *os << c.golden;
}

// The fixture supplies the form, the dialogs and the printing helpers, and the parameter interface
// supplies the case, so one test body serves all rows of kCasos.
class LayoutGolden : public NotaSaidaTest, public ::testing::WithParamInterface<Caso> {};

TEST_P(LayoutGolden, PrintsTheWholePageAsExpected)
{
    // The reference stays valid for the whole test because GoogleTest owns the parameter until the
    // test ends.
    const Caso& c = GetParam();
    // The set-up dialog (Quintaro) and the print dialog (Sorbel) confirmed.
    janelas->setupAnswer = printgrid::EscolhaSetup{};
    respostas->Answer(ui::mrOk);
    // Imprime returns the whole dump as text, so a job of several sheets or several invoices is
    // compared in one go, page order included.
    const std::string dump = Imprime(c.rotina, c.notas);
    EXPECT_TRUE(PaginaConfere(dump, c.golden + ".txt"));
}

// Each row becomes a test of its own. Adding a case takes a row here and a golden file with the
// same name; "harvel.uma_folha", for example, is compared with "harvel.uma_folha.txt".
const std::vector<Caso> kCasos = {
    {"harvel.uma_folha", impressao_nota_saida_harvel, {kUmaFolha}},
    {"harvel.duas_folhas", impressao_nota_saida_harvel, {kDuasFolhas}},
    {"harvel.tres_folhas", impressao_nota_saida_harvel, {kTresFolhas}},
    {"harvel.exterior", impressao_nota_saida_harvel, {kExterior}},
    // Two jobs, in the order of the invoice numbers whatever the selection's.
    {"harvel.selecao", impressao_nota_saida_harvel, {kBaseIgual, kNsCategoria99}},
    {"quintaro.uma_folha", impressao_nota_saida_quintaro, {kUmaFolha}},
    {"quintaro.treze_linhas", impressao_nota_saida_quintaro, {kTrezeLinhas}},
    {"quintaro.duas_folhas", impressao_nota_saida_quintaro, {kDuasFolhas}},
    {"quintaro.ns_categoria_99", impressao_nota_saida_quintaro, {kNsCategoria99}},
    {"quintaro.exterior", impressao_nota_saida_quintaro, {kExterior}},
    {"sorbel.uma_folha", impressao_nota_saida_sorbel, {kSorbel}},
    {"sorbel.quinze_linhas", impressao_nota_saida_sorbel, {kSorbelUmTitulo}},
    {"sorbel.duas_folhas", impressao_nota_saida_sorbel, {kSorbelDuasFolhas}},
    {"sorbel.exterior", impressao_nota_saida_sorbel, {kSorbelExterior}},
};

// ValuesIn copies the rows of kCasos, so the vector has to be declared above this point.
INSTANTIATE_TEST_SUITE_P(Layouts, LayoutGolden, ::testing::ValuesIn(kCasos),
                         golden::NomeDoCaso());

// Every placement of every table fits the columns its layout writes.
TEST(LayoutLarguras, NoPlacementRunsPastThePage)
{
    // larguras is a plain function pointer that takes a width in columns and returns the
    // placements that run past it; an empty result means the table fits.
    struct Tabela {
        const char* nome;
        std::vector<printgrid::Overrun> (*larguras)(int);
        int colunas;
    };
    // Functions that take no width are wrapped in lambdas. These capture nothing, which is what
    // lets them convert to the pointer type of larguras. In those rows colunas is not handed on,
    // so the wrapped function decides the width by itself.
    const std::vector<Tabela> tabelas = {
        {"Harvel", nota_saida::larguras::impressao_nota_saida_harvel, 166},
        {"Quintaro", nota_saida::larguras::impressao_nota_saida_quintaro, 166},
        {"Sorbel", nota_saida::larguras::impressao_nota_saida_sorbel, 166},
        {"shared blocks", nota_saida::larguras::familia, 166},
        {"Lostara", nota_saida::larguras::ImpressaoNotaSaidaLostara, 160},
        {"Fennick", nota_saida::larguras::fennick, nota_saida::kColunasFennick},
        {"Fennick's product row", nota_saida::larguras::impressao_nota_saida_fennick, nota_saida::kColunasFennick},
        {"FennickNovo's product row", nota_saida::larguras::ImpressaoNotaSaidaFennickNovo, nota_saida::kColunasFennick},
        {"Tamberly", nota_saida::larguras::impressao_nota_saida_tamberly, 160},
        {"Colvane", [](int) { return nota_saida::Excessos(nota_saida::FormularioColvane()); }, 165},
        {"Dresk", [](int) { return nota_saida::Excessos(nota_saida::FormularioDresk()); }, 165},
        {"Heskel", [](int) { return nota_saida::Excessos(nota_saida::FormularioHeskel()); }, 165},
        {"Bexlon", [](int) { return nota_saida::larguras::impressao_nota_saida_bexlon(); }, 170},
        {"Alvorin", [](int) { return nota_saida::larguras::impressao_nota_saida_alvorin(); }, 96},
        {"Kestrune", [](int) { return nota_saida::larguras::impressao_nota_saida_kestrune(); }, 166},
        {"Galdrin", [](int) { return nota_saida::larguras::impressao_nota_saida_galdrin(); }, 166},
    };
    // ADD_FAILURE records the overrun and lets the loops go on, so one run reports the overruns of
    // all tables, each with its block, index and column span.
    for (const auto& [nome, larguras, colunas] : tabelas)
        for (const printgrid::Overrun& o : larguras(colunas))
            ADD_FAILURE() << nome << ", " << o.block << " #" << o.index << ": columns " << o.column << " to "
                          << o.lastColumn;
}

} // namespace
} // namespace saidatest
