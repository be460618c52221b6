// The six Dunmere layouts print fixture invoices onto the page dump,
// compared whole with golden pages: the customers' tax-number masks (company,
// person, abroad), titles beyond a form's places, SUFRAMA, the fiscal price
// block, the Fardel second copy, and on the continuous forms the carry-forward
// and brought-forward lines with the boxes of a continued page voided.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DunmereTeste.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/SysUtils.h"
#include "print/outgoing/U_ImpressaoNotaSaidaLostara.h"
#include "print/outgoing/U_Impressao_Nota_Saida_Bexlon.h"
#include "print/outgoing/U_Impressao_Nota_Saida_Colvane.h"
#include "print/outgoing/U_Impressao_Nota_Saida_Dunmere.h"
#include "print/outgoing/U_Impressao_Nota_Saida_Dunmere_Continuo.h"
#include "print/outgoing/U_Impressao_Nota_Saida_Dunmere_Fardel.h"
#include "print/outgoing/U_Impressao_Nota_Saida_Dunmere_Kelbrin.h"
#include "print/outgoing/U_Impressao_Nota_Saida_Dunmere_Vornhem.h"
#include "print/outgoing/U_Impressao_Nota_Saida_Tessaly.h"
#include "tests/support/Golden.h"
#include "tests/support/TestDatabase.h"

namespace saidatest {
namespace {

using namespace nota_saida;

struct Caso {
    std::string golden;
    Rotina rotina;
    int nota;
};

void PrintTo(const Caso& c, std::ostream* os)
{
    *os << c.golden;
}

class DunmereLayout : public DunmereTest {
protected:
    void SetUp() override
    {
        DunmereTest::SetUp();
        janelas->setupAnswer = printgrid::EscolhaSetup{};
        form->PrintDialog1.Resposta = true;
    }
};

class DunmereGolden : public DunmereLayout, public ::testing::WithParamInterface<Caso> {};

TEST_P(DunmereGolden, PrintsTheWholePageAsExpected)
{
    const Caso& c = GetParam();
    const std::string dump = Imprime(c.rotina, {c.nota});
    EXPECT_TRUE(PaginaConfere(SemHora(dump), "dunmere/" + c.golden + ".txt"));
}

const std::vector<Caso> kCasos = {
    {"dunmere.pessoa_juridica", impressao_nota_saida_dunmere, kDunmereJ},
    {"dunmere.pessoa_fisica", impressao_nota_saida_dunmere, kDunmereF},
    {"dunmere.exterior", impressao_nota_saida_dunmere, kDunmereE},
    {"dunmere.suframa", impressao_nota_saida_dunmere, kDunmereSuframa},
    {"dunmere.pauta", impressao_nota_saida_dunmere, kDunmerePauta},
    {"fardel.pessoa_juridica", impressao_nota_saida_dunmere_fardel, kFardel},
    {"kelbrin.pessoa_fisica", impressao_nota_saida_dunmere_kelbrin, kKelbrin},
    {"continuo.duas_folhas", impressao_nota_saida_dunmere_continuo, kContinuo},
    {"continuo.frete_ms", impressao_nota_saida_dunmere_continuo, kContinuoMs},
    {"tessaly.duas_folhas", impressao_nota_saida_tessaly, kTessaly},
    {"vornhem.exterior", impressao_nota_saida_dunmere_vornhem, kVornhem},
    {"colvane.pessoa_juridica", impressao_nota_saida_colvane, kDunmereJ},
    {"colvane.pessoa_fisica", impressao_nota_saida_colvane, kDunmereF},   // six titles: four print
    {"colvane.exterior", impressao_nota_saida_colvane, kDunmereE},
    {"colvane.suframa", impressao_nota_saida_colvane, kDunmereSuframa},
    {"colvane.pauta", impressao_nota_saida_colvane, kDunmerePauta},
    {"dresk.pessoa_juridica", ImpressaoNotaSaidaDresk, kDunmereJ},
    {"dresk.pauta", ImpressaoNotaSaidaDresk, kDunmerePauta},
    {"heskel.pessoa_juridica", impressao_nota_saida_heskel, kDunmereJ},
    {"heskel.suframa", impressao_nota_saida_heskel, kDunmereSuframa},
    {"bexlon.pessoa_juridica", impressao_nota_saida_bexlon, kDunmereJ},
};

INSTANTIATE_TEST_SUITE_P(Layouts, DunmereGolden, ::testing::ValuesIn(kCasos),
                         golden::NomeDoCaso());

TEST_F(DunmereLayout, TaxNumbersInTheMaskOfTheCustomersKind)
{
    struct Linha {
        const char* nome;
        int nota;
        const char* documento;
        const char* inscricao;
    };
    const Linha linhas[] = {
        {"company (J)", kDunmereJ, "12.345.678/0001-95", "110.042.490.114"},
        {"person (F)", kDunmereF, "123.456.789-09", "0012345670081"},
        {"abroad (E)", kDunmereE, "00.000.000/0000-00", "ISENTO"},
    };
    for (const Linha& l : linhas) {
        SCOPED_TRACE(l.nome);
        TearDown();
        SetUp();
        const std::string dump = Imprime(impressao_nota_saida_dunmere, {l.nota});
        EXPECT_EQ(Coluna(dump, 1, 16, l.documento), 96);
        EXPECT_EQ(Coluna(dump, 1, 21, l.inscricao), 96);
    }
}

// The sum of the first n item totals of an invoice, as the database has them.
std::string SomaDosPrimeiros(int nota, int n)
{
    return rtl::FormatFloat("##,###,##0.00",
        std::stod(quarion::test::Scalar(
            "select sum(t) from (select round(peso_liquido * valor_unitario, 2) t"
            "  from zepra_ven.item_saida_produto where sequencial_nota_saida = " + std::to_string(nota)
            + " order by sequencial_produto limit " + std::to_string(n) + ") x")));
}

TEST_F(DunmereLayout, ContinuoCarriesTheRunningTotalToTheNextPage)
{
    const std::string dump = Imprime(impressao_nota_saida_dunmere_continuo, {kContinuo});
    ASSERT_EQ(Paginas(dump), 2);
    const std::string soma = SomaDosPrimeiros(kContinuo, 25);
    // Page 1: 25 counted lines from 28 to 52, the carry-forward line on 53.
    EXPECT_EQ(Coluna(dump, 1, 28, "701"), 6);
    EXPECT_EQ(Coluna(dump, 1, 52, "725"), 6);
    EXPECT_EQ(Linha(dump, 1, 53).substr(9), "A TRANSPORTAR....           " + soma);
    EXPECT_EQ(Coluna(dump, 1, 57, "********"), 19) << "the totals voided";
    EXPECT_EQ(Coluna(dump, 1, 85, "Cliente:"), 0) << "no bottom customer before the last page";
    // Page 2: the header again, the brought-forward line on 28, the rows from 29.
    EXPECT_EQ(Coluna(dump, 2, 4, "001000"), 147) << "the number on every page";
    EXPECT_EQ(Linha(dump, 2, 28).substr(9), "DE TRANSPORTE....           " + soma);
    EXPECT_EQ(Coluna(dump, 2, 29, "726"), 6);
    EXPECT_EQ(Coluna(dump, 2, 57, "********"), 0);
    EXPECT_NE(Coluna(dump, 2, 85, "Cliente: 501"), 0);
}

TEST_F(DunmereLayout, TessalyBreaksAfterTwentyFourLines)
{
    const std::string dump = Imprime(impressao_nota_saida_tessaly, {kTessaly});
    ASSERT_EQ(Paginas(dump), 2);
    EXPECT_EQ(Coluna(dump, 1, 51, "724"), 5);
    EXPECT_EQ(Linha(dump, 1, 52).substr(9), "A TRANSPORTAR....           " + SomaDosPrimeiros(kTessaly, 24));
    EXPECT_EQ(Coluna(dump, 2, 29, "725"), 5);
}

TEST_F(DunmereLayout, AnInvoiceThatFitsPrintsNoCarryLinesAndNoVoidMarks)
{
    const std::string dump = Imprime(impressao_nota_saida_dunmere_continuo, {kContinuoMs});
    ASSERT_EQ(Paginas(dump), 1);
    EXPECT_EQ(dump.find("A TRANSPORTAR"), std::string::npos);
    EXPECT_EQ(dump.find("DE TRANSPORTE"), std::string::npos);
    EXPECT_EQ(dump.find("********"), std::string::npos);
}

// The fiscal price list of the Colvane forms: six entries a column group
// under its own heading, twelve at most; the NCM pairs four a line, eight at
// most.
TEST_F(DunmereLayout, ColvaneFormsListPricesAndNcmPairsInTheirPlaces)
{
    struct Caso {
        const char* nome;
        Rotina rotina;
        int nota;
        int titulo;        // "Pauta Fiscal:" line; the groups' heading one below
        int entradas;      // entries printed
        int ncm;           // the first NCM line; 0: none
    };
    const Caso casos[] = {
        {"Colvane, seven entries", impressao_nota_saida_colvane, kSetePauta, 78, 7, 85},
        {"Colvane, thirteen entries and nine pairs", impressao_nota_saida_colvane, kDunmerePauta, 78, 12, 85},
        {"Dresk, seven entries", ImpressaoNotaSaidaDresk, kSetePauta, 75, 7, 82},
        {"Dresk, thirteen entries", ImpressaoNotaSaidaDresk, kDunmerePauta, 75, 12, 82},
        {"Heskel, thirteen entries, no NCM", impressao_nota_saida_heskel, kDunmerePauta, 78, 12, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TearDown();
        SetUp();
        const std::string dump = Imprime(c.rotina, {c.nota});
        EXPECT_EQ(Coluna(dump, 1, c.titulo, "Pauta Fiscal:"), 12);
        EXPECT_EQ(Coluna(dump, 1, c.titulo + 1, "Produto   Valor Pauta"), 12);
        EXPECT_EQ(Linha(dump, 1, c.titulo + 1).find("Produto   Valor Pauta", 12),
                  c.entradas > 6 ? std::size_t(35) : std::string::npos);
        // The text at a line and column, "" past the line's end.
        const auto em = [&](int l, int coluna, std::size_t n) {
            const std::string t = Linha(dump, 1, l);
            return std::size_t(coluna - 1) < t.size() ? t.substr(std::size_t(coluna - 1), n) : std::string();
        };
        const auto vazio = [](const std::string& t) { return t.find_first_not_of(' ') == std::string::npos; };
        int impressas = 0;
        for (int l = c.titulo + 2; l <= c.titulo + 7; ++l)
            for (int coluna : {12, 36})
                impressas += !vazio(em(l, coluna, 7));
        EXPECT_EQ(impressas, c.entradas);
        EXPECT_EQ(Coluna(dump, 1, c.titulo + 2, "    701"), 12) << "the first entry under the first heading";
        if (c.entradas > 6) {
            EXPECT_EQ(Coluna(dump, 1, c.titulo + 2, "    707"), 36) << "the seventh heads the second group";
        }
        if (c.ncm) {
            EXPECT_FALSE(vazio(em(c.ncm, 97, 1)));
            if (c.nota == kDunmerePauta) {
                for (int coluna : {97, 113, 129, 145})
                    EXPECT_FALSE(vazio(em(c.ncm + 1, coluna, 1))) << coluna;
                EXPECT_TRUE(vazio(em(c.ncm + 2, 97, 80))) << "nine pairs: the ninth is not printed";
            }
        }
    }
}

// Heskel prints the load's driver where the others have the carrier: the
// tax number in the mask of the driver's entity kind; a load without a
// driver prints neither, but still the freight payer and the plate.
TEST_F(DunmereLayout, HeskelPrintsTheLoadsDriver)
{
    struct Caso {
        const char* nome;
        int nota;
        const char* motorista;
        const char* documento;
        const char* fretePlaca;   // the freight payer at 99, the plate at 104
    };
    const Caso casos[] = {
        {"a driver whose entity is a company", kDunmereJ, "João Batista dos Santos Nogueira Filho", "45.678.901/0001-23",
         "1    DMR4E21"},
        {"a driver who is a person", kKelbrin, "Antônio Carlos Pereira", "987.654.321-00", "1    KLB7H90"},
        {"a load without a driver", kDunmereF, nullptr, nullptr, "2    TSL1A11"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TearDown();
        SetUp();
        const std::string dump = Imprime(impressao_nota_saida_heskel, {c.nota});
        const std::string linha = Linha(dump, 1, 67);
        if (c.motorista) {
            EXPECT_EQ(Coluna(dump, 1, 67, c.motorista), 12);
            EXPECT_EQ(Coluna(dump, 1, 67, c.documento), 133);
        } else {
            EXPECT_EQ(linha.find_first_not_of(' '), std::size_t(98)) << linha;
            EXPECT_EQ(linha.find_first_not_of(' ', 120), std::string::npos) << linha;
        }
        EXPECT_EQ(Coluna(dump, 1, 67, c.fretePlaca), 99);
    }
}

// An observation row on the Colvane forms goes through the run's
// ImprimeTextoPorLinha: each piece keeps its carriage return (a blank on the
// page), and a line feed before one moves the cut a character on; Lostara
// prints the characters before the carriage return; the Dunmere form cuts at
// the carriage returns themselves.
TEST_F(DunmereLayout, ObservationRowsPrintPieceByPiece)
{
    struct Caso {
        const char* nome;
        Rotina rotina;
        const char* primeira;   // from the line that starts the text
        const char* segunda;
    };
    const Caso casos[] = {
        {"Colvane", impressao_nota_saida_colvane, "Carga paletizada. C", "onferir o lacre."},
        {"Dresk", ImpressaoNotaSaidaDresk, "Carga paletizada. C", "onferir o lacre."},
        {"Heskel", impressao_nota_saida_heskel, "Carga paletizada. C", "onferir o lacre."},
        {"Lostara", ImpressaoNotaSaidaLostara, "Carga paletizada.", "onferir o lacre."},
        {"Dunmere", impressao_nota_saida_dunmere, "Carga paletizada.", "Conferir o lacre."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TearDown();
        SetUp();
        const quarion::test::Restaura restaura(
            "update zepra_mat.nota_saida set observacao_corpo = null where sequencial_nota_saida = 7031");
        quarion::test::Exec("update zepra_mat.nota_saida set observacao_corpo = 'Carga paletizada.' || chr(10)"
                            " || chr(13) || 'Conferir o lacre.' where sequencial_nota_saida = 7031");
        const std::string dump = Imprime(c.rotina, {kNumeracao1});
        int linha = 0;
        for (int l = 1; l <= 100 && linha == 0; ++l)
            if (Linha(dump, 1, l).find("Carga paletizada.") != std::string::npos)
                linha = l;
        ASSERT_GT(linha, 0);
        EXPECT_EQ(rtl::Trim(Linha(dump, 1, linha)), c.primeira);
        EXPECT_EQ(rtl::Trim(Linha(dump, 1, linha + 1)), c.segunda);
    }
}

TEST(SegmentosObservacao, CutAtCarriageReturnsWithoutLineFeeds)
{
    struct Linha {
        const char* nome;
        std::string texto;
        std::vector<std::string> segmentos;
    };
    const Linha linhas[] = {
        {"no carriage return: whole, accents folded", "Temperatura de transporte: -18 °C, sem exceção.",
         {"Temperatura de transporte: -18 oC, sem excecao."}},
        {"two carriage returns: three lines", "Carga paletizada.\r\nConferir o lacre.\r\nDescarga às 8h.",
         {"Carga paletizada.", "Conferir o lacre.", "Descarga as 8h."}},
        {"a line feed alone is dropped, not a cut", "linha\num\rdois", {"linhaum", "dois"}},
        {"a closing carriage return leaves an empty last line", "fim\r", {"fim", ""}},
    };
    for (const Linha& l : linhas)
        EXPECT_EQ(SegmentosObservacao(l.texto), l.segmentos) << l.nome;
}

TEST(DunmereLarguras, NoPlacementRunsPastItsPage)
{
    for (const FormularioPagina* f : {&FormularioDunmere(), &FormularioFardel(), &FormularioKelbrin()}) {
        SCOPED_TRACE(f->nome);
        for (const printgrid::Overrun& o : Excessos(*f))
            ADD_FAILURE() << o.block << " #" << o.index << ": columns " << o.column << " to " << o.lastColumn;
    }
    for (const FormularioContinuo* f : {&FormularioContinuoDunmere(), &FormularioTessaly(), &FormularioVornhem()}) {
        SCOPED_TRACE(f->nome);
        for (const printgrid::Overrun& o : Excessos(*f))
            ADD_FAILURE() << o.block << " #" << o.index << ": columns " << o.column << " to " << o.lastColumn;
    }
}

} // namespace
} // namespace saidatest
