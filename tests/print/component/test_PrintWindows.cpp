// The component's Qt side, offscreen: the set-up dialog, the preview window
// with its print button and PDF, and printing through a QPrinter.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include "Answerer.h"
#include "platform/rtl/Utf8.h"
#include "print/component/PagePainter.h"
#include "print/component/PreviewWindow.h"
#include "print/component/SetupDialog.h"

using namespace printgrid;

namespace {

std::string ReadFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Counts the page objects of a PDF by their text. This depends on the page dictionaries being
// written uncompressed and with this exact spacing.
int PdfPages(const std::string& pdf)
{
    int pages = 0;
    // The search text is also the start of "/Type /Pages", the node that groups the pages, so each
    // hit is compared one character further and the node left out.
    for (std::size_t at = pdf.find("/Type /Page"); at != std::string::npos; at = pdf.find("/Type /Page", at + 1))
        if (pdf.compare(at, 12, "/Type /Pages") != 0)
            ++pages;
    return pages;
}

// Three pages of 12 lines by 60 columns at 17 cpi: a form 3.5 by 2 inches.
Documento ThreePages()
{
    Documento d;
    // Lines, columns, lines per inch and pitch. 12 lines at 6 per inch make 2 inches; 60 columns
    // in 3.5 inches mean about 17.14 per inch, the exact value behind 17 cpi.
    d.geometria = {12, 60, 6, Cpi17};
    // The empty third text adds a page on which nothing is placed, the blank page the ink test
    // needs.
    for (const char* text : {"Página 1 — ação", "Página 2", ""}) {
        d.paginas.emplace_back();
        if (*text)
            d.paginas.back().Place(2, 3, rtl::Utf8Decode(text), 1 | Cpi10);
    }
    return d;
}

class PrintWindowsTest : public ::testing::Test {
protected:
    // Qt widgets need an application object before the first of them is built; once for the suite
    // is enough.
    static void SetUpTestSuite() { GaranteAplicacaoQt(); }
    void SetUp() override
    {
        dir = std::filesystem::temp_directory_path()
            / ("printwindows-" + std::to_string(::getpid()) + "-"
               + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    // Answers the PDF file question through pdfFile and collects the error boxes.
    Answerer answers;
    std::filesystem::path dir;
};

TEST_F(PrintWindowsTest, SetupDialogShowsTheCurrentChoices)
{
    EscolhaSetup initial;
    initial.porta = "/dev/usb/lp0";
    initial.preview = true;
    initial.copias = 2;
    SetupDialog dialog(initial, {"Epson", "Laser"});
    // Two entries come before the printers passed in: the port at index 0 and the system's default
    // printer at index 1.
    ASSERT_EQ(dialog.cbImpressora->count(), 4);
    EXPECT_EQ(dialog.cbImpressora->currentIndex(), 0);
    EXPECT_EQ(dialog.cbImpressora->currentText(), "Porta /dev/usb/lp0");
    EXPECT_TRUE(dialog.chkPreview->isChecked());
    EXPECT_EQ(dialog.edCopias->value(), 2);
    EXPECT_TRUE(dialog.rbTodas->isChecked());
    EXPECT_FALSE(dialog.edDe->isEnabled());

    // The same choices again, now for the spooler and with a page range. A first and last page
    // other than 0 select the range button and fill its two fields.
    initial.usaGerenciador = true;
    initial.impressora = "Laser";
    initial.primeira = 2;
    initial.ultima = 5;
    SetupDialog spooler(initial, {"Epson", "Laser"});
    EXPECT_EQ(spooler.cbImpressora->currentText(), "Laser");
    EXPECT_TRUE(spooler.rbPaginas->isChecked());
    EXPECT_EQ(spooler.edDe->value(), 2);
    EXPECT_EQ(spooler.edAte->value(), 5);
}

TEST_F(PrintWindowsTest, SetupDialogGivesWhatTheUserChose)
{
    SetupDialog dialog(EscolhaSetup{}, {"Epson", "Laser"});
    // Index 3 is the second printer of the list, after the port, the default printer and the first
    // one.
    dialog.cbImpressora->setCurrentIndex(3);
    dialog.chkPreview->setChecked(true);
    dialog.edCopias->setValue(5);
    dialog.rbPaginas->click();
    EXPECT_TRUE(dialog.edDe->isEnabled());
    dialog.edAte->setValue(3);
    dialog.edDe->setValue(2);
    // The click alone sets the dialog's result, so the test needs no exec and no event loop.
    dialog.B_OK->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    const EscolhaSetup choice = dialog.Escolha();
    EXPECT_TRUE(choice.usaGerenciador);
    EXPECT_EQ(choice.impressora, "Laser");
    EXPECT_TRUE(choice.preview);
    EXPECT_EQ(choice.copias, 5);
    EXPECT_EQ(choice.primeira, 2);
    EXPECT_EQ(choice.ultima, 3);

    // Escolha reads the controls as they are now, so the dialog can be changed and asked again
    // after it was accepted.
    dialog.cbImpressora->setCurrentIndex(1);
    EXPECT_TRUE(dialog.Escolha().usaGerenciador);
    EXPECT_EQ(dialog.Escolha().impressora, "") << "the system's default printer";
    dialog.cbImpressora->setCurrentIndex(0);
    EXPECT_FALSE(dialog.Escolha().usaGerenciador);
    // Choosing all pages gives 0 and 0, although the range fields were filled with 2 and 3 before.
    dialog.rbTodas->click();
    EXPECT_EQ(dialog.Escolha().primeira, 0);
    EXPECT_EQ(dialog.Escolha().ultima, 0);
}

TEST_F(PrintWindowsTest, SetupDialogCancelled)
{
    SetupDialog dialog(EscolhaSetup{}, {});
    dialog.B_Cancelar->click();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
}

TEST_F(PrintWindowsTest, PreviewPrintButtonFollowsItsOption)
{
    const Documento document = ThreePages();
    struct Case {
        const char* name;
        TBotaoImprimir button;
        bool enabled, hidden;
        int prints;
    };
    const Case cases[] = {
        {"Ativo", Ativo, true, false, 1},
        {"Desabilitado", Desabilitado, false, false, 0},
        {"Invisivel", Invisivel, false, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int prints = 0;
        // The request carries the document, the button's option and the action to run on print;
        // here the action just counts.
        PedidoPreview request{document, c.button, [&prints] { ++prints; }};
        PreviewWindow window(request);
        EXPECT_EQ(window.B_Imprimir->isEnabled(), c.enabled);
        // isHidden tells whether the button itself was hidden. isVisible would be false in all
        // three cases, as the window is not shown.
        EXPECT_EQ(window.B_Imprimir->isHidden(), c.hidden);
        // Qt ignores click() on a disabled button but not on a hidden one, so the invisible button
        // has to be disabled as well to give 0 prints.
        window.B_Imprimir->click();
        EXPECT_EQ(prints, c.prints);
    }
}

TEST_F(PrintWindowsTest, PreviewWalksThroughThePages)
{
    const Documento document = ThreePages();
    PedidoPreview request{document, Ativo, {}};
    PreviewWindow window(request);
    EXPECT_EQ(window.lblPagina->text(), "Página 1 de 3");
    EXPECT_FALSE(window.B_Anterior->isEnabled());
    window.B_Proxima->click();
    EXPECT_EQ(window.lblPagina->text(), "Página 2 de 3");
    window.B_Ultima->click();
    // PaginaAtual counts from 0 while the label counts from 1, so 2 is the third page.
    EXPECT_EQ(window.PaginaAtual(), 2);
    EXPECT_FALSE(window.B_Proxima->isEnabled());
    window.B_Primeira->click();
    EXPECT_EQ(window.lblPagina->text(), "Página 1 de 3");
    // The page is the form: 3.5 by 2 inches at 96 dots per inch.
    EXPECT_EQ(window.imgPagina->pixmap().size(), QSize(336, 192));
}

TEST_F(PrintWindowsTest, APageWithTextPaintsInkAndAnEmptyOneDoesNot)
{
    const Documento document = ThreePages();
    // Counts the pixels darker than middle grey, so faint smoothing at the edge of a letter is not
    // taken for ink.
    auto ink = [](const QImage& image) {
        int dark = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qGray(image.pixel(x, y)) < 128)
                    ++dark;
        return dark;
    };
    const QImage first = RenderizaPagina(document, 0, 96);
    EXPECT_GT(ink(first), 0);
    EXPECT_EQ(ink(RenderizaPagina(document, 2, 96)), 0);
    // The text sits on line 2 from column 3: nothing above line 2 or left of column 3.
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < first.width(); ++x)
            ASSERT_GE(qGray(first.pixel(x, y)), 128) << "ink above line 2 at " << x << "," << y;
}

TEST_F(PrintWindowsTest, PreviewSavesEveryPageAsPdf)
{
    const Documento document = ThreePages();
    PedidoPreview request{document, Desabilitado, {}};
    PreviewWindow window(request);
    // The click below asks for the file name and gets this one, so it has to be set first.
    answers.pdfFile = (dir / "certificado.pdf").string();
    window.B_SalvarPdf->click();
    const std::string pdf = ReadFile(dir / "certificado.pdf");
    EXPECT_EQ(pdf.substr(0, 5), "%PDF-");
    EXPECT_EQ(PdfPages(pdf), 3);
    EXPECT_TRUE(answers.errorBoxes.empty());
}

TEST_F(PrintWindowsTest, PreviewPdfGivenUpOrUnwritable)
{
    const Documento document = ThreePages();
    PedidoPreview request{document, Ativo, {}};
    PreviewWindow window(request);
    // An empty name means the user gave up on the file question: no file and no error box.
    answers.pdfFile.clear();
    window.B_SalvarPdf->click();
    EXPECT_TRUE(std::filesystem::is_empty(dir));
    EXPECT_TRUE(answers.errorBoxes.empty());

    // A folder that does not exist makes the save fail, and the message must name the file.
    answers.pdfFile = (dir / "sem-pasta" / "x.pdf").string();
    window.B_SalvarPdf->click();
    ASSERT_EQ(answers.errorBoxes.size(), 1u);
    EXPECT_NE(answers.errorBoxes[0].find("x.pdf"), std::string::npos);
}

TEST_F(PrintWindowsTest, ThePrinterTakesTheRangeCollatedOnTheFormsSize)
{
    const Documento document = ThreePages();
    // Printing to a PDF file exercises the QPrinter path without a real printer.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString((dir / "spool.pdf").string()));
    // Two copies of pages 1 to 2 make the four pages counted below; page 3 is outside the range.
    ImprimeNaImpressora(printer, document, Intervalo{2, 1, 2});
    const std::string pdf = ReadFile(dir / "spool.pdf");
    EXPECT_EQ(PdfPages(pdf), 4);
    const std::size_t box = pdf.find("/MediaBox");
    ASSERT_NE(box, std::string::npos);
    double x0 = -1, y0 = -1, width = 0, height = 0;
    // sscanf returns how many numbers it read, so 4 means the box was complete. At 72 points per
    // inch, 3.5 by 2 inches are 252 by 144.
    ASSERT_EQ(std::sscanf(pdf.c_str() + box, "/MediaBox [%lf %lf %lf %lf]", &x0, &y0, &width, &height), 4);
    // 3.5 by 2 inches, in points.
    EXPECT_EQ(x0, 0);
    EXPECT_EQ(y0, 0);
    EXPECT_NEAR(width, 252, 0.01);
    EXPECT_NEAR(height, 144, 0.01);
}

} // namespace
