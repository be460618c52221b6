// Observations and full pages: where pieces are cut, when a page breaks
// before, between or after them, what "CONTINUA..." marks and which totals
// the footer of a page without items shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Layouts.h"
#include "frame/Rotinas.h"
#include "platform/rtl/SysUtils.h"

namespace certtest {
namespace {

using ObservacoesTest = CertificadoTest;

TEST_F(ObservacoesTest, TolvecCutsOBSAndTheTextIntoPiecesOf132FilledWithStars)
{
    // The "OBS: " prefix counts towards the piece: 5 + 128 = 133 characters, one more than the 132
    // of a piece. So the second line holds a single character and 131 stars, which tests the cut
    // and the filling together.
    const std::string texto = TextoDe(128);
    form->Memo1->SetText(texto);
    const std::string dump = Imprime(impressao_certificado_sanitario_tolvec, kCurta);
    const std::string completo = "OBS: " + texto;
    EXPECT_EQ(Linha(dump, 1, 18).substr(3), rtl::Copy(completo, 1, 132));
    EXPECT_EQ(Linha(dump, 1, 19).substr(3), rtl::Copy(completo, 133, 1) + ReplicaCaractere(U'*', 131));
    EXPECT_EQ(Linha(dump, 1, 20).substr(3), ReplicaCaractere(U'*', 132)) << "the page is filled";
}

TEST_F(ObservacoesTest, MultiLineObservationsAreJoinedIntoOneText)
{
    // Blanks surround both memo lines, so the result shows that each line is trimmed before one
    // blank joins them. The stars straight after the text show that no blank is left at its end.
    form->Memo1->SetText("  Primeira linha  \n  segunda linha  ");
    const std::string dump = Imprime(impressao_certificado_sanitario_tolvec, kCurta);
    EXPECT_EQ(Coluna(dump, 1, 18, "OBS: Primeira linha segunda linha***"), 4);
}

// The page is full after the items: the observations go to the next page,
// and on the certificates a "CONTINUA..." lands below the footer, where the
// footer has left the current line.
TEST_F(ObservacoesTest, CertificatesMarkAnObservationPageBreakBelowTheFooter)
{
    struct Caso {
        const char* nome;
        Rotina rotina;
        int nota;
        int linha, coluna;
    };
    // Each invoice has just as many items as its layout has item lines, so the first piece of the
    // fixture's default observations no longer fits. If a layout gains or loses an item line, its
    // invoice has to change with it, or the page break moves elsewhere.
    const std::vector<Caso> casos = {
        {"Tolvec", impressao_certificado_sanitario_tolvec, kDezItens, 25, 124},
        {"Ardwen", impressao_certificado_sanitario_ardwen, kDezesseisItens, 33, 125},
        {"Stalvin", impressao_certificado_sanitario_avulso_stalvin, kDezItens, 25, 125},
        {"Corbyn", impressao_certificado_sanitario_corbyn, kOnzeItens, 25, 125},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const std::string dump = Imprime(c.rotina, c.nota);
        // An ASSERT, because the checks below read page 2. A failure here ends the whole test, the
        // remaining layouts included.
        ASSERT_EQ(Paginas(dump), 2);
        EXPECT_EQ(Coluna(dump, 1, c.linha, "CONTINUA..."), c.coluna) << dump;
        // Coluna answers 0 for a text that is not on the line, so this expects no marker at the
        // top of the new page.
        EXPECT_EQ(Coluna(dump, 2, 1, "CONTINUA"), 0);
    }
}

TEST_F(ObservacoesTest, AnExactlyFullPageWithoutObservationsIsOnePage)
{
    // The fixture's memo already has a text, so it must be emptied here. With it, the same ten
    // items would give a second page, as the tests around this one show.
    form->Memo1->SetText("");
    for (Rotina rotina : {impressao_certificado_sanitario_tolvec, ImpressaoGuiaTransitoTolvec}) {
        const std::string dump = Imprime(rotina, kDezItens);
        EXPECT_EQ(Paginas(dump), 1);
        EXPECT_EQ(dump.find("CONTINUA"), std::string::npos);
        EXPECT_EQ(dump.find("*****"), std::string::npos) << "nothing left to fill";
    }
}

TEST_F(ObservacoesTest, APageOfObservationsShowsZeroOnCertificatesAndThePreviousTotalsOnGuides)
{
    std::string dump = Imprime(impressao_certificado_sanitario_tolvec, kDezItens);
    // The totals are right-aligned, so the start column depends on the length of the number:
    // "5.501,250" has 9 characters and covers columns 78 to 86, and "0,000" on page 2 has 5 and
    // covers 82 to 86.
    EXPECT_EQ(Coluna(dump, 1, 25, "5.501,250"), 78);
    EXPECT_EQ(Coluna(dump, 2, 25, "0,000"), 82) << "the certificate prints its own page totals";

    dump = Imprime(ImpressaoGuiaTransitoTolvec, kDezItens);
    EXPECT_EQ(Coluna(dump, 1, 26, "5.501,250"), 82);
    EXPECT_EQ(Coluna(dump, 2, 26, "5.501,250"), 82) << "the guide prints the form's, written by the items";
}

// Guides break a full page before the observations, marked at the last item
// line; breaks among the observations are not marked.
TEST_F(ObservacoesTest, GuidesBreakAFullPageBeforeTheObservations)
{
    // linha and coluna place the marker on page 1; primeiraLinha and colunaObservacao place the
    // start of the observations on page 2.
    struct Caso {
        const char* nome;
        Rotina rotina;
        int nota;
        int linha, coluna, primeiraLinha, colunaObservacao;
    };
    // The marker's line follows from the first line and the number of items: first + items - 1.
    // For Tolvec that is 15 + 10 - 1 = 24, for Ardwen 14 + 16 - 1 = 29, for Stalvin 15 + 9 - 1 =
    // 23 and for Corbyn 12 + 12 - 1 = 23.
    const std::vector<Caso> casos = {
        {"Tolvec", ImpressaoGuiaTransitoTolvec, kDezItens, 24, 139, 15, 4},
        {"Ardwen", impressao_guia_transito_ardwen, kDezesseisItens, 29, 125, 14, 5},
        {"Stalvin type 0", impressao_guia_transito_avulso_stalvin, kNoveItens, 23, 125, 15, 8},
        {"Corbyn", impressao_guia_transito_corbyn, kDozeItens, 23, 125, 12, 13},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const std::string dump = Imprime(c.rotina, c.nota);
        ASSERT_EQ(Paginas(dump), 2);
        EXPECT_EQ(Coluna(dump, 1, c.linha, "CONTINUA..."), c.coluna);
        EXPECT_EQ(Coluna(dump, 2, c.primeiraLinha, "OBS: Carga"), c.colunaObservacao);
    }
}

TEST_F(ObservacoesTest, StalvinType0BreaksAfterTheNinthLineObservationsIncluded)
{
    form->Memo1->SetText(TextoDe(200));
    const std::string dump = Imprime(impressao_guia_transito_avulso_stalvin, kOitoItens);
    ASSERT_EQ(Paginas(dump), 2);
    EXPECT_EQ(Coluna(dump, 1, 22, "CORTE BOVINO 08"), 8);
    EXPECT_EQ(Coluna(dump, 1, 23, "OBS: "), 8) << "the ninth line";
    EXPECT_EQ(Coluna(dump, 1, 25, "7105"), 25) << "the footer starts at line 25";
    // The expected second piece starts at character 129 and has the remaining 205 - 128 = 77
    // characters; the next statement adds 51 stars to reach the full width of 128.
    std::string segunda = rtl::Copy("OBS: " + TextoDe(200), 129, 128);
    segunda += ReplicaCaractere(U'*', 128 - rtl::Length(segunda));
    EXPECT_EQ(Linha(dump, 2, 15).substr(7), segunda) << "the second piece";
    EXPECT_EQ(dump.find("CONTINUA"), std::string::npos);
}

TEST_F(ObservacoesTest, RavenskCutsThreePiecesOf119)
{
    // pecas lists the expected pieces in print order, and its size says how many of the three
    // lines must have text.
    struct Caso {
        const char* nome;
        int n;
        std::vector<std::string> pecas;
    };
    const std::string t = TextoDe(300);
    // The 300 characters split into 119 + 119 + 62. The cases of 119 and 120 stand on either side
    // of the first cut: one full piece, then a second piece with a single character.
    const std::vector<Caso> casos = {
        {"300 characters", 300, {rtl::Copy(t, 1, 119), rtl::Copy(t, 120, 119), rtl::Copy(t, 239, 62)}},
        {"119 characters", 119, {rtl::Copy(t, 1, 119)}},
        {"120 characters", 120, {rtl::Copy(t, 1, 119), rtl::Copy(t, 120, 1)}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        form->Memo1->SetText(rtl::Copy(t, 1, c.n));
        const std::string dump = Imprime(impressao_guia_transito_ravensk, kCurta);
        EXPECT_EQ(Coluna(dump, 1, 17, ReplicaCaractere(U'*', 74)), 5) << "the separator";
        // All three lines are read in every case, so a surplus piece fails as well as a missing
        // one. The unused lines must be empty, as this layout has no star filling.
        for (std::size_t i = 0; i < 3; ++i) {
            const std::string linha = Linha(dump, 1, 18 + int(i));
            if (i < c.pecas.size())
                EXPECT_EQ(linha.substr(11), c.pecas[i]) << "piece " << i + 1;
            else
                EXPECT_EQ(linha, "") << "no piece " << i + 1;
        }
    }
}

TEST_F(ObservacoesTest, ThreePieceLayoutsPrintASingleCharacter)
{
    form->Memo1->SetText("X");
    struct Caso {
        const char* nome;
        Rotina rotina;
        int separador, coluna, larguraSeparador, colunaPeca;
    };
    // Each layout prints the same three items, but from its own first line, so the separator's
    // line differs: 17 for Ravensk with items on 14 to 16, 14 for Orbeck with items on 11 to 13.
    for (const Caso& c : {Caso{"Miltrey", impressaoGuiaTransitoMiltrey, 15, 15, 70, 15},
                          Caso{"Orbeck", impressao_guia_transito_miltrey_orbeck, 14, 3, 70, 10},
                          Caso{"Bexlon", impressao_certificado_sanitario_bexlon, 15, 15, 70, 15},
                          Caso{"Ravensk", impressao_guia_transito_ravensk, 17, 5, 74, 12}}) {
        SCOPED_TRACE(c.nome);
        const std::string dump = Imprime(c.rotina, kCurta);
        EXPECT_EQ(Coluna(dump, 1, c.separador, ReplicaCaractere(U'*', c.larguraSeparador)), c.coluna);
        // The whole line is compared, margin included, so a stray character before or after the
        // "X" fails too.
        EXPECT_EQ(Linha(dump, 1, c.separador + 1), std::string(std::size_t(c.colunaPeca - 1), ' ') + "X");
        EXPECT_EQ(Linha(dump, 1, c.separador + 2), "");
    }
}

// Every character of up to three pieces prints, read back off the page: the
// one of a one-character memo, the one that opens each piece, and none
// beyond three pieces.
TEST_F(ObservacoesTest, ThreePieceLayoutsPrintEveryCharacterOfThreePieces)
{
    struct Caso {
        const char* nome;
        Rotina rotina;
        int largura, primeira, coluna;   // the first piece's line after three items and the separator
    };
    for (const Caso& c : {Caso{"Miltrey", impressaoGuiaTransitoMiltrey, 126, 16, 15},
                          Caso{"Orbeck", impressao_guia_transito_miltrey_orbeck, 126, 15, 10},
                          Caso{"Bexlon", impressao_certificado_sanitario_bexlon, 126, 16, 15},
                          Caso{"Ravensk", impressao_guia_transito_ravensk, 119, 18, 12}}) {
        const int w = c.largura;
        // The lengths lie around each cut. For w = 126 they include 126 and 127 at the first, 252
        // to 254 at the second, and 378 and 379 at the end of the third piece, where the last
        // character is dropped.
        for (int n : {1, 2, w - 1, w, w + 1, 2 * w, 2 * w + 1, 2 * w + 2, 3 * w, 3 * w + 1, 4 * w}) {
            SCOPED_TRACE(std::string(c.nome) + ", " + std::to_string(n) + " characters");
            const std::string texto = TextoDe(n);
            form->Memo1->SetText(texto);
            const PecasLidas lidas = LePecas(Imprime(c.rotina, kCurta), c.primeira, c.coluna, w);
            // The number of pieces is n / w rounded up, at most 3. For w = 126, n = 127 gives (127
            // + 125) / 126 = 2, while n = 504 gives 4 and is capped.
            EXPECT_EQ(lidas.linhas, std::min(3, (n + w - 1) / w));
            EXPECT_EQ(lidas.texto, rtl::Copy(texto, 1, 3 * w));
        }
    }
}

TEST_F(ObservacoesTest, BexlonPrintsUpToThreePiecesOf126)
{
    struct Caso {
        const char* nome;
        int n;
        int pecas;
    };
    const std::string t = TextoDe(400);
    const std::vector<Caso> casos = {
        {"1 character", 1, 1},       {"126 characters", 126, 1}, {"127 characters", 127, 2},
        {"252 characters", 252, 2},  {"253 characters", 253, 3}, {"254 characters", 254, 3},
        {"400: beyond 378 nothing", 400, 3},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        form->Memo1->SetText(rtl::Copy(t, 1, c.n));
        const std::string dump = Imprime(impressao_certificado_sanitario_bexlon, kCurta);
        // For short texts the later counts fall to zero or below: n = 1 gives 1 - 126 = -125 for
        // the second piece. Those entries are not compared, because the loop below uses just the
        // first c.pecas of them.
        const std::vector<std::string> esperadas = {rtl::Copy(t, 1, std::min(126, c.n)),
                                                    rtl::Copy(t, 127, std::min(126, c.n - 126)),
                                                    rtl::Copy(t, 253, std::min(126, c.n - 252))};
        for (int i = 0; i < 3; ++i) {
            const std::string linha = Linha(dump, 1, 16 + i);
            if (i < c.pecas)
                EXPECT_EQ(linha.substr(14), esperadas[std::size_t(i)]) << "piece " << i + 1;
            else
                EXPECT_EQ(linha, "") << "no piece " << i + 1;
        }
        EXPECT_EQ(Linha(dump, 1, 19), "") << "no filling";
    }
}

TEST_F(ObservacoesTest, BexlonPiecesCountMemoLineBreaksAsTwoCharactersAndPrintThemAsBlanks)
{
    // The break becomes two blanks here, one for each of its characters, whereas Tolvec joins the
    // lines with a single blank.
    form->Memo1->SetText("Primeira linha\nSegunda linha");
    const std::string dump = Imprime(impressao_certificado_sanitario_bexlon, kCurta);
    EXPECT_EQ(Coluna(dump, 1, 16, "Primeira linha  Segunda linha"), 15);
}

TEST_F(ObservacoesTest, ThreePieceLayoutsMarkEachPageBreakAtItsOwnColumn)
{
    struct Caso {
        const char* nome;
        int nota;
        int memo;
        int linha, coluna;          // "CONTINUA..." on page 1
        int linhaPagina2;           // what page 2 starts with, at column 12
        std::string pagina2;
    };
    const std::string t = TextoDe(200);
    // Page 1 has ten lines, 14 to 23. Ten items fill it; nine leave room for the separator; eight
    // for the separator and piece 1. The marker is on the last item's line in each case (23, 22,
    // 21), and its column tells which break was taken. Before piece 2, 200 - 119 = 81 characters
    // remain.
    const std::vector<Caso> casos = {
        {"before the separator", kDezItens, 200, 23, 60, 14, rtl::Copy(t, 1, 119)},
        {"before piece 1", kNoveItens, 200, 22, 97, 14, rtl::Copy(t, 1, 119)},
        {"before piece 2", kOitoItens, 200, 21, 87, 14, rtl::Copy(t, 120, 81)},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        form->Memo1->SetText(rtl::Copy(t, 1, c.memo));
        const std::string dump = Imprime(impressao_guia_transito_ravensk, c.nota);
        ASSERT_EQ(Paginas(dump), 2);
        EXPECT_EQ(Coluna(dump, 1, c.linha, "CONTINUA"), c.coluna);
        // The piece itself must be on the first line of page 2. A separator repeated there would
        // push it down and fail the comparison.
        EXPECT_EQ(Linha(dump, 2, c.linhaPagina2).substr(11), c.pagina2) << "no separator on the new page";
    }
}

TEST_F(ObservacoesTest, AnInvoiceWithoutItemsPrintsObservationsAndOneFooter)
{
    std::string dump = Imprime(impressao_certificado_sanitario_marrowin, kSemItens);
    EXPECT_EQ(Paginas(dump), 1);
    EXPECT_EQ(Coluna(dump, 1, 15, "OBS: Carga"), 7);
    EXPECT_EQ(Coluna(dump, 1, 36, "*****"), 7) << "filled to the last item line";
    EXPECT_EQ(Coluna(dump, 1, 38, "2"), 83) << "the footer";

    dump = Imprime(impressao_certificado_sanitario_bexlon, kSemItens);
    EXPECT_EQ(Paginas(dump), 1);
    EXPECT_EQ(Coluna(dump, 1, 12, "Carga inspecionada"), 15) << "no separator before it";
    EXPECT_EQ(dump.find("*****"), std::string::npos);
}

} // namespace
} // namespace certtest
