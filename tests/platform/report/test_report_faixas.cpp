// Bands printed once (title, sub-details, summary) in order around the
// rows, enabled or not, going on to the next page; the report's own
// margins; memos, rules and cut lines, images at picture size, stacking
// order, the band's before-print hook, a page as an image and the dump of
// the layout as it stands.
#include "platform/report/Report.h"
#include "platform/report/ReportOutput.h"

#include <QApplication>
#include <QPainter>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/rtl/SysUtils.h"

namespace {

using report::TPageItem;

// Returns the first item with the name, whatever its kind, which is enough here because the tests
// look up names that produce a single item. The pointer leads into the page and must not outlive
// it.
const TPageItem* Item(const report::TPage& p, const std::string& nome)
{
    for (const auto& i : p.items)
        if (i.name == nome) return &i;
    return nullptr;
}

// Four parts of a slip: heights of the delivery receipt, the payer
// receipt, the registration slip and the compensation slip.
struct Partes {
    // The four pointers lead to bands owned by rel, so they are good as long as this object is,
    // and a copy of it would still point at the bands of the first one. They also rely on a band
    // staying at its address while further bands are added.
    report::TReport rel;
    report::TReportBand* entrega;
    report::TReportBand* recibo;
    report::TReportBand* ficha;
    report::TReportBand* compensacao;

    Partes()
    {
        // The margins are in millimetres, the top one first and the bottom one last, with the two
        // sides between them. No bottom margin means bands may run down to the page's edge at
        // 1123.
        rel.SetMargins(5, 10, 10, 0);
        entrega = &rel.AddBand("Entrega", report::rbTitle, 187);
        recibo = &rel.AddBand("Recibo", report::rbSubDetail, 367);
        ficha = &rel.AddBand("Ficha", report::rbSubDetail, 339);
        compensacao = &rel.AddBand("Compensacao", report::rbSummary, 378);
        for (report::TReportBand* b : {entrega, recibo, ficha, compensacao}) {
            // Each band gets a mark at its upper left corner, so the mark's position tells where
            // the band was placed. The name is built from the band's name, and the table of names
            // in the test below has to match it.
            report::TReportItem marca;
            marca.Name = "marca" + b->Name;
            marca.Caption = b->Name;
            marca.Width = 100;
            marca.Height = 10;
            b->Add(marca);
        }
    }
};

TEST(ReportFaixas, PartesUmaVezNaOrdemEHabilitadas)
{
    struct Caso {
        bool entrega, ficha;
        // Top of each part's mark, page and y; -1 when not printed.
        int paginas;
        std::vector<std::pair<int, int>> topos; // entrega, recibo, ficha, compensacao
    };
    const int t = 19; // 5 mm
    // A band that is off takes no room: without the delivery part the receipt moves up to 19. The
    // third case is close to the limit, 19 + 367 + 339 + 378 = 1103 of 1123 units. In the last one
    // the final part would start at 912 and end at 1290, so it moves as a whole to the top of page
    // 2 instead of being split.
    const Caso casos[] = {
        {false, false, 1, {{-1, -1}, {1, t}, {-1, -1}, {1, t + 367}}},
        {true, false, 1, {{1, t}, {1, t + 187}, {-1, -1}, {1, t + 187 + 367}}},
        {false, true, 1, {{-1, -1}, {1, t}, {1, t + 367}, {1, t + 367 + 339}}},
        // 1271 units do not fit one page: the compensation slip goes on.
        {true, true, 2, {{1, t}, {1, t + 187}, {1, t + 187 + 367}, {2, t}}},
    };
    for (const Caso& c : casos) {
        Partes p;
        p.entrega->Enabled = c.entrega;
        p.ficha->Enabled = c.ficha;
        const std::vector<report::TPage> paginas = p.rel.Prepare();
        ASSERT_EQ(paginas.size(), std::size_t(c.paginas));
        const char* nomes[] = {"marcaEntrega", "marcaRecibo", "marcaFicha", "marcaCompensacao"};
        for (int k = 0; k < 4; ++k) {
            const auto [pagina, topo] = c.topos[std::size_t(k)];
            const TPageItem* achado = nullptr;
            int em = 0;
            // Goes through the pages until the mark turns up and keeps the page number counted
            // from 1, as in the table. For a part that is off the search covers every page, so
            // null proves it is nowhere.
            for (int n = 0; n < c.paginas && !achado; ++n)
                if ((achado = Item(paginas[std::size_t(n)], nomes[k]))) em = n + 1;
            if (pagina < 0) {
                EXPECT_EQ(achado, nullptr) << nomes[k];
                continue;
            }
            ASSERT_NE(achado, nullptr) << nomes[k];
            EXPECT_EQ(em, pagina) << nomes[k];
            EXPECT_EQ(achado->rect.top(), topo) << nomes[k];
            EXPECT_EQ(achado->rect.left(), 38) << nomes[k];
        }
    }
}

TEST(ReportFaixas, Margens)
{
    report::TReport rel;
    // Before any call the margins are 10 mm: 37.8 units, given as 38 at the top, and a band of
    // 718. Changing only the top and bottom leaves the width as it was.
    EXPECT_EQ(rel.BandWidth(), 718);
    EXPECT_EQ(rel.MarginTop(), 38);
    rel.SetMargins(5, 10, 10, 0);
    EXPECT_EQ(rel.MarginTop(), 19);
    EXPECT_EQ(rel.MarginBottom(), 0);
    EXPECT_EQ(rel.BandWidth(), 718);
    auto& b = rel.AddBand("B", report::rbSummary, 10);
    EXPECT_EQ(b.Width(), 718);
    rel.SetMargins(0, 20, 5, 0);
    // A band added earlier must follow the new margins: 210 - 25 = 185 mm is 699.2 units, cut off
    // to 699. A width stored once at AddBand would still be 718.
    EXPECT_EQ(b.Width(), int((210 - 25) * 96.0 / 25.4));
}

TEST(ReportFaixas, MemoRegrasImagensEOrdem)
{
    report::TReport rel;
    rel.SetMargins(5, 10, 10, 0);
    auto& b = rel.AddBand("Parte", report::rbSummary, 378);
    report::TReportItem memo;
    memo.Name = "txtInstrucoes3";
    memo.Kind = report::ikMemo;
    memo.Left = 8;
    memo.Top = 145;
    memo.Width = 502;
    memo.Height = 105;
    // Each entry is one line of the memo; in the page item they are joined by a line feed. The
    // long second entry stays a single piece of text there, marked for wrapping, and is broken
    // only when drawn.
    memo.Lines = {"Não receber após o vencimento.", "Juros de mora de R$ 0,41 ao dia, e uma linha longa que não "
                                                    "cabe na largura do quadro e por isso quebra dentro dele."};
    // The size is given in points but listed in units: 7 points at 96 to the inch are 9.3, shown
    // as 9 in the layout dump below.
    memo.SetFont(report::ReportFont("Arial", 7));
    b.Add(memo);
    const auto regra = [&](const char* nome, report::TShapeKind forma, int l, int t, int w, int h) {
        report::TReportItem r;
        r.Name = nome;
        r.Kind = report::ikShape;
        r.Shape = forma;
        r.Left = l;
        r.Top = t;
        r.Width = w;
        r.Height = h;
        b.Add(r);
    };
    // A rule is set as a box, but only one edge of it is drawn, so the placed rectangle loses its
    // thickness: 716x2 becomes 716x0 at the box's top, and 1x216 becomes 0x216 at x 549.
    regra("linhaTopo", report::skTopLine, 0, 36, 716, 2);
    regra("linhaDireita", report::skRightLine, 511, 37, 1, 216);
    regra("corte", report::skDottedLine, 1, 343, 721, 2);
    // The picture is smaller than the 132 by 32 box and has another proportion, so a stretched and
    // an unstretched image give different rectangles.
    QImage logo(108, 27, QImage::Format_RGB32);
    logo.fill(Qt::red);
    report::TReportItem esticada;
    esticada.Name = "imgEsticada";
    esticada.Kind = report::ikImage;
    esticada.Left = 17;
    esticada.Top = 6;
    esticada.Width = 132;
    esticada.Height = 32;
    esticada.Picture = logo;
    b.Add(esticada);
    // The two variants start as copies of the stretched image and differ in one setting each,
    // besides the name. Stretching is on unless switched off, which is why only this one is listed
    // as unstretched.
    report::TReportItem natural = esticada;
    natural.Name = "imgNatural";
    natural.Stretch = false;
    b.Add(natural);
    report::TReportItem oculta = esticada;
    oculta.Name = "imgOculta";
    oculta.Enabled = false;
    b.Add(oculta);
    // Items are drawn in the order they were added, so these two calls turn it around for the
    // first and the last: the memo was added first and the unstretched logo after the stretched
    // one.
    b.SendToBack(b.Find("imgNatural"));
    b.BringToFront(b.Find("txtInstrucoes3"));

    const std::vector<report::TPage> paginas = rel.Prepare();
    ASSERT_EQ(paginas.size(), 1u);
    const report::TPage& p = paginas[0];
    const TPageItem* m = Item(p, "txtInstrucoes3");
    ASSERT_NE(m, nullptr);
    // Positions on the page are margin plus item: 38 + 8 = 46 across and 19 + 145 down. The height
    // stays 105 although the text wraps, unlike the wrapped label of a header, which grows.
    EXPECT_EQ(m->rect, QRect(46, 19 + 145, 502, 105)) << "a memo keeps its box";
    EXPECT_TRUE(m->wordWrap);
    EXPECT_EQ(m->text, "Não receber após o vencimento.\nJuros de mora de R$ 0,41 ao dia, e uma linha longa que não cabe "
                       "na largura do quadro e por isso quebra dentro dele.");
    EXPECT_EQ(Item(p, "linhaTopo")->rect, QRect(38, 19 + 36, 716, 0));
    EXPECT_EQ(Item(p, "linhaDireita")->rect, QRect(38 + 511, 19 + 37, 0, 216));
    EXPECT_TRUE(Item(p, "corte")->dotted);
    EXPECT_FALSE(Item(p, "linhaTopo")->dotted);
    EXPECT_EQ(Item(p, "imgEsticada")->rect, QRect(55, 25, 132, 32));
    EXPECT_EQ(Item(p, "imgNatural")->rect, QRect(55, 25, 108, 27));
    // A disabled item leaves no trace on the page, yet the layout dump below still lists it,
    // marked hidden.
    EXPECT_EQ(Item(p, "imgOculta"), nullptr);
    // Drawn in stacking order: the unstretched logo first, the memo last.
    EXPECT_EQ(p.items.front().name, "imgNatural");
    EXPECT_EQ(p.items.back().name, "txtInstrucoes3");

    // This dump shows the items as they were set: coordinates relative to the band, the full box
    // of the unstretched image with its picture size beside it, and the rules with their
    // thickness. The number in front is the stacking position.
    EXPECT_EQ(report::DumpLayout(rel),
              "band Parte summary 378\n"
              "  0 image imgNatural 17,6 132x32 Arial 13 left 108x27 unstretched\n"
              "  1 shape linhaTopo 0,36 716x2 Arial 13 left \"\"\n"
              "  2 shape linhaDireita 511,37 1x216 Arial 13 left \"\"\n"
              "  3 shape corte 1,343 721x2 Arial 13 left \"\"\n"
              "  4 image imgEsticada 17,6 132x32 Arial 13 left 108x27\n"
              "  5 image imgOculta 17,6 132x32 hidden Arial 13 left 108x27\n"
              "  6 memo txtInstrucoes3 8,145 502x105 Arial 9 left \"Não receber após o vencimento.\\nJuros de mora de "
              "R$ 0,41 ao dia, e uma linha longa que não cabe na largura do quadro e por isso quebra dentro dele.\"\n");
    // The page dump shows the placed result instead: the cut line set at 1,343 is at 38 + 1 and 19
    // + 343, with no height. Searching for one line keeps the check independent of the others.
    EXPECT_NE(report::Dump(paginas).find("  line  corte 39,362 721x0 dotted\n"), std::string::npos)
        << report::Dump(paginas);
}

TEST(ReportFaixas, AntesDeImprimirABanda)
{
    report::TReport rel;
    auto& b = rel.AddBand("bandDetalhe", report::rbSummary, 100);
    report::TReportItem barras;
    barras.Name = "imgCodigoBarras3";
    barras.Kind = report::ikImage;
    barras.Width = 415;
    barras.Height = 49;
    b.Add(barras);
    auto& desligada = rel.AddBand("Desligada", report::rbSubDetail, 50);
    desligada.Enabled = false;
    int vezes = 0, desligadaVezes = 0;
    desligada.BeforePrint = [&](report::TReportBand&) { ++desligadaVezes; };
    // The hook fills in a picture the item did not have, so it must run before the band's items
    // are placed; run afterwards, the bars would be missing from this layout. It reaches the item
    // through the band it is handed.
    b.BeforePrint = [&](report::TReportBand& banda) {
        ++vezes;
        QImage bars(20, 5, QImage::Format_Mono);
        bars.fill(1);
        banda.Find("imgCodigoBarras3")->Picture = bars;
    };
    const auto paginas = rel.Prepare();
    EXPECT_EQ(vezes, 1);
    EXPECT_EQ(desligadaVezes, 0);
    const TPageItem* i = Item(paginas[0], "imgCodigoBarras3");
    ASSERT_NE(i, nullptr) << "the bars the hook set are drawn";
    // The page item carries the picture at its own 20 pixels; the 415 by 49 box only says where it
    // is to be drawn.
    EXPECT_EQ(i->image.width(), 20);
    // A second layout calls the hook again, so whatever a hook does must bear repeating.
    rel.Prepare();
    EXPECT_EQ(vezes, 2);
}

TEST(ReportFaixas, PaginaComoImagem)
{
    report::TReport rel;
    rel.SetMargins(5, 10, 10, 0);
    auto& b = rel.AddBand("Parte", report::rbSummary, 378);
    report::TReportItem r;
    r.Name = "regra";
    r.Kind = report::ikShape;
    r.Shape = report::skTopLine;
    r.Top = 100;
    r.Width = 716;
    r.Height = 2;
    b.Add(r);
    const auto paginas = rel.Prepare();
    const QImage img = report::PageImage(rel, paginas[0], 300);
    // A4 at 300 dots per inch is 2480.3 by 3507.9 pixels, rounded. The resolution is stored with
    // the image as dots per metre, 300 / 0.0254 = 11811, so its printed size can be worked out
    // from it.
    EXPECT_EQ(img.width(), 2480);
    EXPECT_EQ(img.height(), 3508);
    EXPECT_EQ(img.dotsPerMeterX(), 11811);
    // The rule at y 119 units is black at 119 / 96 inch, white well away.
    const int y = int(119 / 96.0 * 300);
    // 119 / 96 * 300 is 371.9, so the pen may fall on the rows around 371 depending on its width
    // and rounding. One dark pixel within 3 rows is enough, while 60 rows further down must be
    // plain white.
    bool preto = false;
    for (int d = -3; d <= 3; ++d)
        preto |= qGray(img.pixel(1000, y + d)) < 128;
    EXPECT_TRUE(preto);
    EXPECT_EQ(img.pixel(1000, y + 60), qRgb(255, 255, 255));
    EXPECT_EQ(img.pixel(10, 10), qRgb(255, 255, 255));
}

TEST(ReportFaixas, ImpressoraQueNaoExiste)
{
    report::TReport rel;
    rel.AddBand("Parte", report::rbSummary, 10);
    rel.PrinterName = "Impressora que não existe";
    // The exception is caught by hand because its text is checked too, and EXPECT_THROW would look
    // only at the type. The message has to repeat the printer's name, so the user knows which one
    // is meant.
    try {
        report::PrintWithoutDialog(rel);
        ADD_FAILURE() << "no error";
    } catch (const rtl::Exception& e) {
        EXPECT_EQ(e.Message(), "A impressora Impressora que não existe não está disponível.");
    }
}

} // namespace

int main(int argc, char** argv)
{
    // Laying out text and painting images need the Qt application object, so it is made before the
    // tests run.
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
