// The banded report: bands laid out into pages over a dataset on the real
// server, page numbers, orientation, the PDF read back, and the preview
// answered through the dialog seam.
#include "platform/report/Report.h"
#include "platform/report/ReportOutput.h"

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QPrintPreviewWidget>
#include <QTemporaryDir>
#include <QToolBar>

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/rtl/DateUtils.h"
#include "platform/ui/Dialogs.h"
#include "tests/support/Golden.h"
#include "tests/support/TestDatabase.h"

namespace {

using ui::testing::ScriptedAnswers;

// Width and height of the first page's box, in points.
std::pair<double, double> CaixaPdf(const std::string& pdf)
{
    // The key with its blank and opening bracket is 11 characters long, so at + 11 is where the
    // four numbers start, and 80 characters leave ample room for them. The stream stops reading at
    // the closing bracket. Without a box the result is 0 by 0, which fails the A4 check in the
    // caller instead of passing unnoticed.
    const std::size_t at = pdf.find("/MediaBox [");
    if (at == std::string::npos) return {0, 0};
    std::istringstream s(pdf.substr(at + 11, 80));
    double x0, y0, x1, y1;
    s >> x0 >> y0 >> x1 >> y1;
    return {x1 - x0, y1 - y0};
}

// One connection serves the whole suite, while the query and the report are built anew for each
// test, so a test may change bands, items or orientation freely. The report holds a raw pointer to
// the query; rel is declared after linhas and is therefore destroyed first.
class ReportTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        banco = new db::TDatabase("Relatorio");
        // The database carries the same name, "Relatorio", that SetUp gives to its query, so the
        // two strings must change together.
        banco->AttachHandle(quarion::test::Connect());
    }
    static void TearDownTestSuite()
    {
        delete banco;
        banco = nullptr;
    }
    void SetUp() override
    {
        // The clock is frozen because the footer prints the moment of printing: with this value
        // the date item must read 02/01/2026 03:04:05. TearDown gives the clock back, since the
        // setting is global and would reach later tests.
        rtl::SetClockForTesting(rtl::EncodeDate(2026, 1, 2) + rtl::EncodeTime(3, 4, 5, 0));
        linhas = std::make_unique<db::TQuery>("Relatorio");
        // The server makes the rows itself, numbered from 1 to :ate, so no table is needed and a
        // test picks its row count through the parameter: 100 here, 0 for an empty result.
        linhas->SQL.Add("select g n, 'Ação ' || g texto from generate_series(1, :ate) g");
        linhas->ParamByName("ate").AsInteger(100);
        linhas->Open();

        rel.DataSet = linhas.get();
        auto& cabecalho = rel.AddBand("Cabecalho", report::rbPageHeader, 40);
        report::TReportItem titulo;
        titulo.Name = "Titulo";
        titulo.Left = 0;
        titulo.Top = 4;
        titulo.Width = 200;
        titulo.Height = 20;
        titulo.Caption = "Relatório de conferência";
        cabecalho.Add(titulo);
        auto& detalhe = rel.AddBand("Detalhe", report::rbDetail, 20);
        report::TReportItem n;
        n.Name = "N";
        n.Kind = report::ikDBText;
        // The field is asked for in upper case although the query names the column n in lower
        // case, so the lookup has to ignore case.
        n.DataField = "N";
        n.Width = 50;
        n.Height = 14;
        n.Alignment = Qt::AlignRight;
        detalhe.Add(n);
        auto& rodape = rel.AddBand("Rodape", report::rbPageFooter, 30);
        // The frame comes out as a line item that carries the band's name, not as part of any text
        // item; ItemsAsTheyAreSet looks for it that way.
        rodape.FrameTop = true;
        report::TReportItem pagina;
        pagina.Name = "Pagina";
        pagina.Kind = report::ikPageNumber;
        pagina.Width = 40;
        pagina.Height = 17;
        // No Left is set, because the position comes from the band's width: 38 + 718 - 40 puts the
        // item at x 716 on a portrait page.
        pagina.AlignToBandRight = true;
        rodape.Add(pagina);
        report::TReportItem data;
        data.Name = "Data";
        data.Kind = report::ikSysDate;
        data.Width = 120;
        data.Height = 17;
        rodape.Add(data);
    }
    void TearDown() override { rtl::SetClockForTesting(std::nullopt); }

    // Finds the text item number n, counted from zero, among those with this name. The count goes
    // down only after name and kind have matched, because && stops early, so other items do not
    // disturb it. Fills are passed over since a filled item yields a Fill and a Text under one
    // name. The pointer leads into the page and is good only while the page lives.
    static const report::TPageItem* Item(const report::TPage& p, const std::string& nome, int n = 0)
    {
        for (const auto& i : p.items)
            if (i.name == nome && i.kind == report::TPageItem::Text && n-- == 0) return &i;
        return nullptr;
    }

    static db::TDatabase* banco;
    std::unique_ptr<db::TQuery> linhas;
    report::TReport rel;
};
db::TDatabase* ReportTest::banco = nullptr;

TEST_F(ReportTest, PageGeometry)
{
    // Units are 96 to the inch: 210 mm gives 793.7, rounded to 794, and 297 mm gives 1122.5,
    // rounded to 1123. The band width is cut off instead: 190 mm between margins of 10 mm is
    // 718.1, thus 718, and 277 mm in landscape is 1046.9, thus 1046. Subtracting rounded margins
    // from the rounded page would give 1047 there.
    EXPECT_EQ(rel.PageWidth(), 794);
    EXPECT_EQ(rel.PageHeight(), 1123);
    EXPECT_EQ(rel.BandWidth(), 718);
    rel.SetOrientation(report::poLandscape);
    EXPECT_EQ(rel.PageWidth(), 1123);
    EXPECT_EQ(rel.PageHeight(), 794);
    EXPECT_EQ(rel.BandWidth(), 1046);
    EXPECT_EQ(rel.Band(report::rbDetail)->Width(), 1046) << "the bands widen with the page";
}

TEST_F(ReportTest, RowsFillPagesBetweenHeaderAndFooter)
{
    // The footer starts at 1055 and the rows at 78, which leaves 977 units: 48 whole rows and a
    // rest of 17, too little for another. A hundred rows therefore split into 48, 48 and 4.
    const std::vector<report::TPage> paginas = rel.Prepare();
    // 48 rows of 20 fit between the header (38 + 40) and the footer (1123 - 38 - 30).
    ASSERT_EQ(paginas.size(), 3u);
    struct Caso {
        std::size_t pagina;
        const char* primeira;
        const char* ultima;
        int linhas;
    };
    for (const Caso& c : {Caso{0, "1", "48", 48}, Caso{1, "49", "96", 48}, Caso{2, "97", "100", 4}}) {
        const report::TPage& p = paginas[c.pagina];
        ASSERT_NE(Item(p, "N"), nullptr);
        EXPECT_EQ(Item(p, "N")->text, c.primeira);
        EXPECT_EQ(Item(p, "N")->rect, QRect(38, 78, 50, 14));
        // Finding the last row at index linhas - 1 and nothing at index linhas pins the exact
        // number of rows on the page, with none repeated or carried over twice.
        EXPECT_EQ(Item(p, "N", c.linhas - 1)->text, c.ultima);
        EXPECT_EQ(Item(p, "N", c.linhas), nullptr);
        EXPECT_EQ(Item(p, "Pagina")->text, std::to_string(c.pagina + 1));
        EXPECT_EQ(Item(p, "Pagina")->rect, QRect(38 + 718 - 40, 1055, 40, 17)) << "kept on the band's right edge";
        EXPECT_EQ(Item(p, "Data")->text, "02/01/2026 03:04:05");
        EXPECT_EQ(Item(p, "Titulo")->text, "Relatório de conferência");
    }
}

TEST_F(ReportTest, EmptyDataset)
{
    // The query is closed, given its new parameter and opened again, because the rows already
    // fetched belong to the old value. generate_series(1, 0) yields no row.
    linhas->Close();
    linhas->ParamByName("ate").AsInteger(0);
    linhas->Open();
    EXPECT_EQ(rel.Prepare().size(), 1u) << "the frame prints for an empty dataset";
    rel.PrintIfEmpty = false;
    EXPECT_TRUE(rel.Prepare().empty());
    // PrintIfEmpty is still false at this point, so a missing dataset is checked under the same
    // setting as the empty one before it.
    rel.DataSet = nullptr;
    EXPECT_TRUE(rel.Prepare().empty()) << "no dataset: no rows";
}

TEST_F(ReportTest, ItemsAsTheyAreSet)
{
    auto* cabecalho = rel.Band(report::rbPageHeader);
    cabecalho->Color = QColor(0xC0, 0xC0, 0xC0);
    report::TReportItem* titulo = cabecalho->Find("Titulo");
    titulo->Caption = "Um título longo que não cabe numa só linha do cabeçalho, nem em duas, e por isso empurra a banda para baixo";
    titulo->WordWrap = true;
    // An item that is not transparent adds a Fill with its own name and the same rectangle as its
    // text, which the loop below looks for.
    titulo->Transparent = false;
    report::TReportItem oculto;
    oculto.Name = "Oculto";
    oculto.Caption = "não sai";
    oculto.Width = 50;
    oculto.Height = 10;
    oculto.Enabled = false;
    cabecalho->Add(oculto);
    int antes = 0;
    rel.BeforePrint = [&](report::TReport&) { ++antes; };

    const std::vector<report::TPage> paginas = rel.Prepare();
    // The hook runs once for the whole layout and not once per page, although the 100 rows take
    // several pages.
    EXPECT_EQ(antes, 1);
    const report::TPage& p = paginas[0];
    EXPECT_EQ(Item(p, "Oculto"), nullptr);
    const report::TPageItem* t = Item(p, "Titulo");
    ASSERT_NE(t, nullptr);
    EXPECT_GT(t->rect.height(), 20) << "a wrapped text grows downwards";
    // QRect::bottom() is the last row inside the rectangle, top + height - 1, so 1 is added to
    // reach the edge; taking off the top margin of 38 leaves the height the header must have grown
    // to. The first detail row has to start right there.
    const int alturaCabecalho = t->rect.bottom() + 1 - 38;
    ASSERT_GT(alturaCabecalho, 40);
    EXPECT_EQ(Item(p, "N")->rect.top(), 38 + alturaCabecalho) << "and its band with it";
    // Each flag is collected over all items of the page, so the test does not depend on where in
    // the drawing order the fills and the line stand.
    bool fundoBanda = false, fundoItem = false, linhaRodape = false;
    for (const auto& i : p.items) {
        fundoBanda |= i.kind == report::TPageItem::Fill && i.name == "Cabecalho" && i.color == QColor(0xC0, 0xC0, 0xC0);
        fundoItem |= i.kind == report::TPageItem::Fill && i.name == "Titulo" && i.rect == t->rect;
        linhaRodape |= i.kind == report::TPageItem::Line && i.name == "Rodape" && i.rect == QRect(38, 1055, 718, 0);
    }
    EXPECT_TRUE(fundoBanda);
    EXPECT_TRUE(fundoItem);
    EXPECT_TRUE(linhaRodape);
}

TEST_F(ReportTest, PdfReadBack)
{
    QTemporaryDir dir;
    struct Caso {
        report::TOrientation orientacao;
        int paginas;
        bool deitada;
    };
    // Landscape leaves 794 - 38 - 30 - 78 = 648 units for rows, which is 32 to a page, so the 100
    // rows need 4 pages instead of 3.
    for (const Caso& c : {Caso{report::poPortrait, 3, false}, Caso{report::poLandscape, 4, true}}) {
        // Both rounds use the same report and the same open query, so every layout has to begin
        // again at the first row; otherwise the second PDF would come out short.
        rel.SetOrientation(c.orientacao);
        const QString caminho = dir.filePath(QString("r%1.pdf").arg(int(c.orientacao)));
        report::ExportPdf(rel, caminho.toStdString());
        const std::string pdf = golden::ReadFile(caminho.toStdString());
        EXPECT_EQ(pdf.substr(0, 5), "%PDF-");
        EXPECT_EQ(golden::PdfPages(pdf), c.paginas);
        const auto [largura, altura] = CaixaPdf(pdf);
        EXPECT_EQ(largura > altura, c.deitada) << largura << " x " << altura;
        // The longer side is compared in either orientation: 297 mm is 841.9 points at 72 to the
        // inch, and one point of slack covers rounding in the writer.
        EXPECT_NEAR(std::max(largura, altura), 841.9, 1.0) << "A4";
    }
    EXPECT_THROW(report::ExportPdf(rel, "/nao/existe/r.pdf"), rtl::Exception);
}

TEST_F(ReportTest, PreviewThroughTheSeamSavesAPdf)
{
    QTemporaryDir dir;
    const QString caminho = dir.filePath("previa.pdf");
    rel.Title = "Conferência";
    // Starts at a value no page count can have, so the comparison with 3 fails if the handler does
    // not get as far as counting.
    int paginasNaPrevia = -1;
    ScriptedAnswers a;
    // Both handlers are queued before Preview is called, because the call does not return until
    // its dialog is done. The first one triggers the save action, which opens the file dialog
    // while the preview is still up, and the second handler answers that. A failed ASSERT inside a
    // lambda leaves only the lambda, so the checks after Preview still run.
    a.Act([&](QDialog& d) {
        auto* previa = d.findChild<QPrintPreviewWidget*>();
        ASSERT_NE(previa, nullptr);
        paginasNaPrevia = previa->pageCount();
        QAction* salvar = d.findChild<QAction*>("SalvarPdf");
        ASSERT_NE(salvar, nullptr);
        salvar->trigger();
    });
    a.Act([&](QDialog& d) {
        auto& arquivo = static_cast<QFileDialog&>(d);
        arquivo.setDirectory(dir.path());
        // The line edit is found by the object name Qt gives it in its own widget-based file
        // dialog; a native dialog would have no such child.
        auto* nome = arquivo.findChild<QLineEdit*>("fileNameEdit");
        ASSERT_NE(nome, nullptr);
        nome->setText("previa"); // the dialog adds the ".pdf"
        static_cast<QDialog&>(arquivo).accept(); // QFileDialog hides it
    });
    report::Preview(rel);
    ASSERT_EQ(a.Shown().size(), 2u);
    EXPECT_EQ(a.Shown()[0].form, "ReportPreview");
    EXPECT_EQ(a.Shown()[0].caption, "Conferência");
    EXPECT_EQ(a.Shown()[1].form, "SalvarPdf");
    EXPECT_EQ(paginasNaPrevia, 3);
    EXPECT_EQ(golden::PdfPages(golden::ReadFile(caminho.toStdString())), 3);
}

TEST_F(ReportTest, PrintCancelledInThePrinterDialog)
{
    ScriptedAnswers a;
    // The one scripted answer is for the printer dialog. Cancelling must come back as false, not
    // as an exception, and no second dialog may appear.
    a.Answer(ui::mrCancel);
    EXPECT_FALSE(report::Print(rel));
    ASSERT_EQ(a.Shown().size(), 1u);
    EXPECT_EQ(a.Shown()[0].form, "PrintDialog");
}

} // namespace

int main(int argc, char** argv)
{
    // Fonts, images and dialogs in these tests need the application object, so it exists before
    // any test runs. It takes the arguments Qt knows out of argc and argv, and GoogleTest then
    // reads the rest.
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
