// The ESC/P encoder: the exact bytes of a page, each style bit, columns, line
// spacing, form length, code page 850, copies and page range.
#include <gtest/gtest.h>

#include <string>

#include "Answerer.h"
#include "tests/support/Golden.h"
#include "platform/rtl/Utf8.h"
#include "print/component/EscP.h"
#include "print/component/PrintGrid.h"

using namespace printgrid;

namespace {

// Checks CodificaEscP against byte strings spelled out in the order the printer gets them: job
// start, column position, style commands, text, carriage return, then line feeds or a form feed.
// JobStart and At build the repeated parts, and OnePage builds a document without a grid; only the
// golden test draws through TPrintGrid. ESC is a string of its own because a hex escape takes in
// every hex digit after it, so an E written straight after \x1B would become part of the number.
const std::string ESC = "\x1B";

// What every job starts with: reset, code page 850 as table 1, line spacing
// and form length.
std::string JobStart(bool eightPerInch, int lines)
{
    // The length 7 is needed because the command holds zero bytes, at which a plain C string would
    // end. ESC 0 sets 8 lines per inch and ESC 2 sets 6; the form length is a single byte.
    return ESC + "@" + ESC + std::string("(t\x03\x00\x01\x03\x00", 7) + ESC + std::string("t\x01", 2) + ESC
        + (eightPerInch ? "0" : "2") + ESC + "C" + char(lines);
}

// The position goes out as low byte, then high byte, in sixtieths of an inch: 60 gives 3C 00, and
// 300 would give 2C 01.
std::string At(int units)
{
    return ESC + "$" + char(units & 0xFF) + char(units >> 8);
}

// Each tuple is line, column, UTF-8 text and style, with lines and columns counted from 1.
Documento OnePage(int defaultStyle, std::vector<std::tuple<int, int, std::string, int>> texts, int lines = 1)
{
    Documento d;
    d.geometria = {lines, 80, 6, defaultStyle};
    d.paginas.emplace_back();
    for (auto& [line, column, text, style] : texts)
        d.paginas.back().Place(line, column, rtl::Utf8Decode(text), style);
    return d;
}

TEST(EscP, BytesOfAFixturePageMatchTheirGolden)
{
    Answerer answers;
    TPrintGrid g;
    g.TamanhoQteLinhas = 10;
    g.TamanhoQteColunas = 50;
    g.TamanhoQteLPP = Oito;
    g.FonteTamanhoPadrao = S12cpp;
    g.Abrir();
    g.Imp(1, 1, "NOTA FISCAL Nº 000123");
    g.ImpF(1, 40, "000123", 8);
    g.ImpF(3, 2, "Razão Social: Frigorífico São Tomé Ltda.", 64);
    g.ImpF(4, 2, "Endereço: Praça da Conceição, 1º andar", 1);
    g.ImpF(5, 2, "itálico", 2 | 16);
    g.ImpF(5, 12, "sublinhado", 4 | 128);
    g.ImpF(5, 30, "quinze", 256);
    g.ImpF(8, 30, "1.234,56", 1 | 32);
    g.NovaPagina();
    g.Imp(10, 1, "CONTINUA...");
    // The document is copied while the job is still open, so the encoder works on it independently
    // of Fechar.
    const Documento document = g.DocumentoAtual();
    g.Fechar();
    EXPECT_TRUE(golden::BytesMatch(CodificaEscP(document, Intervalo{}), "print/component/fixture_page.escp.bin"));
}

struct StyleBytes {
    const char* name;
    int style;
    std::string commands;   // between the column and the text
};

TEST(EscP, EachStyleBitGivesItsCommand)
{
    // Plain 10 cpi needs no command, as the printer has it after the reset. The pitch comes before
    // the attributes, and these keep the order expanded, bold, italic, underline. 20 cpi is 12 cpi
    // condensed, hence two commands.
    const StyleBytes cases[] = {
        {"Pitch10", 16, ""},
        {"Bold", 1 | 16, ESC + "E"},
        {"Italic", 2 | 16, ESC + "4"},
        {"Underline", 4 | 16, ESC + "-\x01"},
        {"Expanded", 8 | 16, ESC + "W\x01"},
        {"Pitch12", 32, ESC + "M"},
        {"Pitch17", 64, "\x0F"},
        {"Pitch20", 128, ESC + "M\x0F"},
        {"Pitch15", 256, ESC + "g"},
        {"ExpandedWithoutPitch", 8, ESC + "W\x01"},
        {"EveryAttribute", 1 | 2 | 4 | 8 | 16, ESC + "W\x01" + ESC + "E" + ESC + "4" + ESC + "-\x01"},
        {"BoldItalic17", 1 | 2 | 64, "\x0F" + ESC + "E" + ESC + "4"},
    };
    for (const StyleBytes& c : cases) {
        SCOPED_TRACE(c.name);
        const Documento d = OnePage(Cpi10, {{1, 1, "X", c.style}});
        EXPECT_EQ(CodificaEscP(d, Intervalo{}), JobStart(false, 1) + At(0) + c.commands + "X\r\f");
    }
}

TEST(EscP, StylesChangeOnlyWhatDiffersBetweenRuns)
{
    const Documento d = OnePage(Cpi10, {{1, 1, "A", 1 | 64}, {1, 3, "B", 16}, {1, 5, "C", 128}, {1, 7, "D", 64}});
    // Columns 3, 5 and 7 are 2, 4 and 6 characters of 6 units from the margin: 12, 24 and 36. The
    // C and D after \x0F stand in separate literals, or they would be read as hex digits.
    EXPECT_EQ(CodificaEscP(d, Intervalo{}),
              JobStart(false, 1) + At(0) + "\x0F" + ESC + "EA"   // condensed 10, bold
                  + At(12) + "\x12" + ESC + "FB"                 // back to plain 10
                  + At(24) + ESC + "M\x0F" + "C"                 // 20 = condensed 12
                  + At(36) + ESC + "P\x0F" + "D"                 // 17 = condensed 10, said again
                  + "\r\f");
}

TEST(EscP, ColumnsAreDefaultCharacterWidthsFromTheLeftMargin)
{
    // Column 11 lies ten characters in, so 10 cpi gives 10 x 6 = 60 units and condensed 10 cpi
    // gives 10 x 3.5 = 35.
    const std::pair<int, int> cases[] = {
        {Cpi10, 60}, {Cpi12, 50}, {Cpi15, 40}, {Cpi17, 35}, {Cpi20, 30}, {Expandido, 120},
    };
    for (const auto& [defaultStyle, units] : cases) {
        SCOPED_TRACE(defaultStyle);
        const Documento d = OnePage(defaultStyle, {{1, 11, "X", defaultStyle}});
        const std::string bytes = CodificaEscP(d, Intervalo{});
        EXPECT_NE(bytes.find(At(units)), std::string::npos);
    }
    // Condensed 10 cpi is 17.14 cpi: half units round up.
    const std::string bytes = CodificaEscP(OnePage(Cpi17, {{1, 2, "X", Cpi17}}), Intervalo{});
    EXPECT_NE(bytes.find(At(4) + "\x0FX"), std::string::npos);
}

TEST(EscP, LinesAreReachedWithLineFeedsAndEveryPageEndsWithAFormFeed)
{
    Documento d = OnePage(Cpi10, {{3, 1, "L3", 16}, {4, 1, "L4", 16}}, 6);
    d.geometria.linhasPorPolegada = 8;
    d.paginas.emplace_back();   // an empty page is a blank form
    EXPECT_EQ(CodificaEscP(d, Intervalo{}),
              JobStart(true, 6) + "\n\n" + At(0) + "L3\r" + "\n" + At(0) + "L4\r" + "\f" + "\f");
}

TEST(EscP, AFormLongerThan127LinesEndsWithLineFeeds)
{
    Documento d = OnePage(Cpi10, {{1, 1, "A", 16}}, 130);
    d.paginas.push_back(d.paginas[0]);
    const std::string bytes = CodificaEscP(d, Intervalo{});
    // JobStart does not fit here, since it always adds ESC C and this form is too long for that
    // command.
    const std::string start = ESC + "@" + ESC + std::string("(t\x03\x00\x01\x03\x00", 7) + ESC
        + std::string("t\x01", 2) + ESC + "2";
    const std::string page = At(0) + "A\r" + std::string(130, '\n');
    EXPECT_EQ(bytes, start + page + page);
}

TEST(EscP, CopiesAreCollatedOverThePageRange)
{
    Documento d;
    d.geometria = {1, 10, 6, Cpi10};
    for (const char* text : {"P1", "P2", "P3"}) {
        d.paginas.emplace_back();
        d.paginas.back().Place(1, 1, rtl::Utf8Decode(text), Cpi10);
    }
    const std::string bytes = CodificaEscP(d, Intervalo{2, 2, 3});
    std::string order;
    // Searching for P finds only the texts, because plain 10 cpi sends no ESC P.
    for (std::size_t at = bytes.find('P'); at != std::string::npos; at = bytes.find('P', at + 1))
        order += bytes.substr(at, 2) + " ";
    EXPECT_EQ(order, "P2 P3 P2 P3 ");
}

TEST(EscP, PortugueseLettersGoOutInCodePage850)
{
    // The ordinal º (A7) and the degree sign ° (F8) look alike but have different codes.
    EXPECT_EQ(CodificaCp850(U"ÇçÃãÕõÁáÉéÍíÓóÚúÂâÊêÔôÀàÜüºª°"),
              "\x80\x87\xC7\xC6\xE5\xE4\xB5\xA0\x90\x82\xD6\xA1\xE0\xA2\xE9\xA3\xB6\x83\xD2\x88\xE2\x93\xB7\x85"
              "\x9A\x81\xA7\xA6\xF8");
    // A character the code page lacks, here the dash and the euro sign, becomes one question mark,
    // so the columns keep their count.
    EXPECT_EQ(CodificaCp850(U"R$ 10 — 5€"), "R$ 10 ? 5?");
}

} // namespace
