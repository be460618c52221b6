// The Tamberly form: its whole pages, the break before the row that no
// longer fits with the sheets counted as printed, the rows by the kilogram,
// the carrier's tax number by its kind and the stub on every sheet.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DevolucaoTeste.h"
#include "print/returns/U_Impressao_Nota_Devolucao_Tamberly.h"

namespace devolucaotest {
namespace {

using nota_devolucao::impressao_nota_devolucao_tamberly;

TEST_F(DevolucaoTest, TamberlyPrintsItsGoldenPages)
{
    for (const auto& [devolucao, golden] : {std::pair{kTamberly, "tamberly/dezessete.txt"},
                                            std::pair{kTamberly18, "tamberly/dezoito.txt"}}) {
        SCOPED_TRACE(golden);
        EXPECT_TRUE(PaginaConfere(Imprime(impressao_nota_devolucao_tamberly, {devolucao}), golden));
    }
}

TEST_F(DevolucaoTest, TamberlyBreaksBeforeTheRowAndCountsTheSheetsPrinted)
{
    struct Caso {
        int devolucao;
        std::vector<std::string> folhas;   // line 59 of each sheet
    };
    const Caso casos[] = {
        {kTamberly, {""}},
        {kTamberly18, {" Folha 01 / 02 - Continua...", " Folha 02 / 02"}},
        // 17, 16 and 1 rows: three sheets, each saying so.
        {kTamberly34, {" Folha 01 / 03 - Continua...", " Folha 02 / 03 - Continua...", " Folha 03 / 03"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.devolucao);
        SetUp();
        const std::string dump = Imprime(impressao_nota_devolucao_tamberly, {c.devolucao});
        ASSERT_EQ(Paginas(dump), int(c.folhas.size()));
        for (int f = 1; f <= int(c.folhas.size()); ++f) {
            SCOPED_TRACE(f);
            EXPECT_EQ(Linha(dump, f, 59), c.folhas[std::size_t(f - 1)]);
            // The stub at the foot of every sheet.
            EXPECT_EQ(Linha(dump, f, 63).substr(39, 15), "Cliente: 601 - ");
            EXPECT_NE(Linha(dump, f, 63).find("Valor Total: "), std::string::npos);
        }
    }
    const std::string dump = Imprime(impressao_nota_devolucao_tamberly, {kTamberly34});
    EXPECT_EQ(Linha(dump, 1, 36).substr(0, 44), "                           A TRANSPORTAR....");
    EXPECT_EQ(Linha(dump, 2, 19).substr(0, 30), "         DE TRANSPORTE .....  ");
    EXPECT_NE(Linha(dump, 2, 35), "");
    EXPECT_EQ(Linha(dump, 2, 36).substr(0, 44), "                           A TRANSPORTAR....");
    EXPECT_EQ(Linha(dump, 3, 19).substr(0, 30), "         DE TRANSPORTE .....  ");
    EXPECT_NE(Linha(dump, 3, 20), "");
    EXPECT_EQ(Linha(dump, 3, 21), "");
}

// By the kilogram: the quantity beside the description, the weight in the
// quantity column; another unit's quantity 0 prints nothing there.
TEST_F(DevolucaoTest, TamberlyRowsByTheKilogram)
{
    const std::string dump = Imprime(impressao_nota_devolucao_tamberly, {kTamberly});
    std::string kg, zero;
    for (int l = 19; l <= 35; ++l) {
        const std::string linha = Linha(dump, 1, l);
        if (linha.find("CONTRAFIL") != std::string::npos && kg.empty()) kg = linha;
        if (linha.find("CORTE BOVINO 03") != std::string::npos) zero = linha;
    }
    EXPECT_NE(kg.find("CONTRAFILÉ MATURADO EM PEÇA - 002"), std::string::npos) << kg;
    EXPECT_EQ(kg.substr(0, 8), "     702");
    // 5,000 kg at column 55 and again at 91 (two accented letters before them).
    EXPECT_EQ(kg.substr(56, 12), "       5,000");
    EXPECT_EQ(kg.substr(92, 12), "       5,000");
    EXPECT_EQ(zero.substr(93, 7), "       ");
}

TEST_F(DevolucaoTest, TamberlyMasksTheCarriersNumberByItsKind)
{
    struct Caso {
        int devolucao;
        std::string transportadora;   // from column 1 of line 47
        std::string numero;           // from column 128
    };
    const Caso casos[] = {
        {kTamberly, "TRANSPORTES RÁPIDO LTDA", "98.765.432/0001-10"},
        // A company's number without a digit prints as stored.
        {kSemDigitos, "FRETES SEM CNPJ LTDA", "ISENTO"},
        {kPessoa, "O PROPRIO", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.devolucao);
        SetUp();
        const std::string l47 = Linha(Imprime(impressao_nota_devolucao_tamberly, {c.devolucao}), 1, 47);
        EXPECT_EQ(l47.substr(0, c.transportadora.size()), c.transportadora);
        // The number ends the line; without a carrier nothing is there.
        if (c.numero.empty())
            EXPECT_LT(l47.find_last_not_of(' '), 120u) << l47;
        else
            EXPECT_EQ(l47.substr(l47.size() - c.numero.size() - 1), " " + c.numero) << l47;
    }
}

}  // namespace
}  // namespace devolucaotest
