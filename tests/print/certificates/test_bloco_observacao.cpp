// The full-page layouts with the observation block (the Pimaro certificate,
// the Alvorin guide): fixture invoices printed onto the page dump and
// compared whole with their golden pages, around the point where the block
// goes to the bottom of a full form; then what a page does not show.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "Completos.h"
#include "frame/Rotinas.h"

namespace certtest {
namespace {

struct Caso {
    std::string golden;
    Rotina rotina;
    int nota;              // 0: no item rows (on an invoice with products)
    std::string memo;
    std::vector<LinhaItem> linhas = {};   // instead of the invoice's rows
};

// A failing case names its golden page.
void PrintTo(const Caso& c, std::ostream* os)
{
    *os << c.golden;
}

const char* kMemo = "Carga inspecionada, lacrada e mantida a -18 graus.";   // a block of two lines

std::vector<LinhaItem> DuasNotas()
{
    std::vector<LinhaItem> linhas;
    for (int i = 1; i <= 5; ++i)
        linhas.push_back({.descricao = "CORTE BOVINO " + std::to_string(i) + " - RESFRIADO", .peso = 100.0 * i,
                          .quantidade = double(i), .notas = i <= 3 ? "7101" : "7102", .produto = i});
    return linhas;
}

std::vector<Caso> Casos()
{
    const Rotina pimaro = impressao_certificado_sanitario_pimaro;
    const Rotina guia = impressao_guia_transito_alvorin;
    const std::string p = "impressao_certificado_sanitario_pimaro.";
    const std::string g = "impressao_guia_transito_alvorin.";
    return {
        {p + "curta", pimaro, kCurta, kMemo},
        // 12 lines less the two of the block: they fill the form's bottom.
        {p + "dez", pimaro, NotaComItens(10), kMemo},
        {p + "onze", pimaro, NotaComItens(11), kMemo},
        {p + "doze_sem_observacao", pimaro, NotaComItens(12), ""},
        {p + "treze_sem_observacao", pimaro, NotaComItens(13), ""},
        {p + "sem_itens", pimaro, 0, kMemo},
        {p + "duas_notas", pimaro, kCurta, kMemo, DuasNotas()},
        // A block of three lines whose last holds one character.
        {p + "observacao_123", pimaro, NotaComItens(10), TextoDe(123)},
        // More lines than the form holds: under the items until it is full.
        {p + "bloco_longo", pimaro, kCurta, TextoDe(1400)},
        {g + "curta", guia, kCurta, kMemo},
        {g + "treze", guia, NotaComItens(13), kMemo},
        {g + "catorze", guia, NotaComItens(14), kMemo},
        {g + "quinze_sem_observacao", guia, NotaComItens(15), ""},
        {g + "dezesseis_sem_observacao", guia, NotaComItens(16), ""},
        {g + "sem_itens", guia, 0, kMemo},
    };
}

class BlocoGolden : public CompletoTest, public ::testing::WithParamInterface<Caso> {};

TEST_P(BlocoGolden, PrintsItsGoldenPages)
{
    const Caso& c = GetParam();
    form->Memo1->SetText(c.memo);
    std::string dump;
    if (!c.linhas.empty())
        dump = ImprimeLinhas(c.rotina, c.linhas, c.nota);
    else
        dump = c.nota ? ImprimeNota(c.rotina, c.nota) : ImprimeSemItens(c.rotina, kCurta);
    EXPECT_TRUE(PaginaCompletaConfere(dump, c.golden));
}

INSTANTIATE_TEST_SUITE_P(Blocos, BlocoGolden, ::testing::ValuesIn(Casos()),
                         golden::NomeDoCaso());

using BlocoTest = CompletoTest;

// The block of a 123-character observation has three lines: at the bottom
// of a full form all three print, the last with its one character, and no
// item slips in under the block.
TEST_F(BlocoTest, TheBottomBlockPrintsTheLastCharacterToo)
{
    const std::string texto = TextoDe(123);
    form->Memo1->SetText(texto);
    const std::string dump = ImprimeNota(impressao_certificado_sanitario_pimaro, NotaComItens(10));
    ASSERT_EQ(Paginas(dump), 2);
    const std::string bloco = ReplicaCaractere(U'*', 126) + "Obs:" + texto;
    EXPECT_EQ(Linha(dump, 1, 20).substr(8), rtl::Copy(bloco, 1, 126));
    EXPECT_EQ(Linha(dump, 1, 21).substr(8), rtl::Copy(bloco, 127, 126));
    EXPECT_EQ(Linha(dump, 1, 22).substr(8), rtl::Copy(texto, 123, 1) + ReplicaCaractere(U'X', 125));
    EXPECT_EQ(Coluna(dump, 1, 23, "CONTINUA..."), 124);
    EXPECT_EQ(Coluna(dump, 2, 11, "PEÇA BOVINA 10"), 9) << "the tenth item opens the next form";
}

TEST_F(BlocoTest, PimaroTurnsThePreviewOnAndLeavesItSo)
{
    ASSERT_FALSE(form->PrintGrid1.OpcoesPreview.Preview);
    ImprimeNota(impressao_certificado_sanitario_pimaro, kCurta);
    EXPECT_TRUE(form->PrintGrid1.OpcoesPreview.Preview);
    ImprimeNota(impressao_guia_transito_alvorin, kCurta);
    EXPECT_TRUE(form->PrintGrid1.OpcoesPreview.Preview) << "the guide does not touch it";
}

TEST_F(BlocoTest, TheGuideReordersTheItemsByProductAndLeavesTheQuerySo)
{
    const std::string dump = ImprimeNota(impressao_guia_transito_alvorin, kCurta);
    // By description the coxão mole comes first; by product the acém (1).
    EXPECT_EQ(Coluna(dump, 1, 12, "CARNE BOVINA RESFRIADA - ACÉM"), 5);
    EXPECT_EQ(Coluna(dump, 1, 13, "CARNE BOVINA CONGELADA - COXÃO MOLE"), 5);
    EXPECT_EQ(Coluna(dump, 1, 14, "Miúdos bovinos congelados"), 5);
    EXPECT_EQ(form->Q_Relatorio.SQL.Text().rfind("SELECT * FROM ( ", 0), 0u);
    EXPECT_NE(form->Q_Relatorio.SQL.Text().find(" ORDER BY PRODUTO"), std::string::npos);
    EXPECT_TRUE(form->Q_Relatorio.Eof());
}

TEST_F(BlocoTest, PimaroCannotReadSeveralInvoicesAsOneNumber)
{
    // The host's query names several invoices "7101 a 7102": not a number.
    std::vector<LinhaItem> linhas = {{.descricao = "ACÉM", .peso = 1, .quantidade = 1, .notas = "7101 a 7102"}};
    Prepara(kCurta);
    Itens(SqlLinhas(linhas));
    EXPECT_ANY_THROW(ImprimePreparado(impressao_certificado_sanitario_pimaro));
}

TEST_F(BlocoTest, EachInvoiceEndsWithItsOwnFooterAndNumber)
{
    form->Memo1->SetText("");
    const std::string dump = ImprimeLinhas(impressao_certificado_sanitario_pimaro, DuasNotas());
    ASSERT_EQ(Paginas(dump), 2);
    EXPECT_EQ(Coluna(dump, 1, 24, "7101"), 22);
    EXPECT_EQ(Coluna(dump, 1, 24, "600,000"), 84) << "the first invoice's three items";
    EXPECT_EQ(dump.find("CONTINUA"), std::string::npos);
    EXPECT_EQ(Coluna(dump, 2, 11, "CORTE BOVINO 4"), 9);
    EXPECT_EQ(Coluna(dump, 2, 24, "7102"), 22);
    EXPECT_EQ(Coluna(dump, 2, 24, "900,000"), 84);
}

} // namespace
} // namespace certtest
