/*
 * Turns a report into its outputs: a printer, a PDF file, an image or the preview window. The
 * report's Prepare lays it out as pages of items, and PaintPage draws one page in the report's own
 * units. PaintOn walks the pages on a paged device and scales those units to the device's pixels,
 * and PaintPages first sets up the device for it. Printing, PDF export and preview all end in
 * PaintOn, while PageImage does the same scaling on an image. Failures of the device are raised as
 * rtl::Exception.
 */
#include "platform/report/ReportOutput.h"

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QToolBar>

#include <cmath>

#include "platform/rtl/SysUtils.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/EventGuard.h"

namespace report {
namespace {

// Gives the device set-up, the dialogs and PageImage the same sheet, so that they agree on its
// size and orientation.
QPageLayout LayoutOf(const TReport& report)
{
    return QPageLayout(QPageSize(QPageSize::A4),
                       report.Orientation() == poLandscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                       QMarginsF(0, 0, 0, 0));
}

void SavePdfFromPreview(TReport& report, QWidget* parent)
{
    QFileDialog dialog(parent, QStringLiteral("Salvar PDF"));
    dialog.setObjectName("SalvarPdf");
    // The option is set before the other properties because Qt asks for that order: it decides
    // which kind of dialog they apply to.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(QStringLiteral("PDF (*.pdf)"));
    // A name typed without an extension gets one, so "vendas" is saved as "vendas.pdf".
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    if (ui::ShowModal(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
    ExportPdf(report, dialog.selectedFiles().first().toStdString());
}

} // namespace

// Items are painted in list order, so a later one covers an earlier one: a fill meant as
// background must come before its text.
void PaintPage(QPainter& painter, const TPage& page)
{
    // Lines change the pen, so the caller's painter state is kept here and put back at the end.
    painter.save();
    for (const TPageItem& i : page.items) {
        switch (i.kind) {
        case TPageItem::Fill:
            painter.fillRect(i.rect, i.color);
            break;
        case TPageItem::Line:
            painter.setPen(QPen(i.color, 1, i.dotted ? Qt::DotLine : Qt::SolidLine));
            // A line of no width runs down the box, any other along its top.
            if (i.rect.width() == 0)
                painter.drawLine(i.rect.topLeft(), i.rect.bottomLeft());
            else
                painter.drawLine(i.rect.topLeft(), i.rect.topRight());
            break;
        case TPageItem::Image:
            painter.drawImage(i.rect, i.image);
            break;
        case TPageItem::Text: {
            // The clip belongs to this one item. Without its own save and restore it would also
            // cut off the items painted after it.
            painter.save();
            painter.setClipRect(i.rect);
            painter.setFont(i.font);
            painter.setPen(Qt::black);
            // Text starts at the top of its box whatever its horizontal alignment. Without word
            // wrap it stays on one line, and what does not fit is cut by the clip.
            const int flags = int(i.alignment | Qt::AlignTop) | (i.wordWrap ? Qt::TextWordWrap : Qt::TextSingleLine);
            painter.drawText(i.rect, flags, QString::fromStdString(i.text));
            painter.restore();
            break;
        }
        }
    }
    painter.restore();
}

// The pages on a device already set up for the report.
static void PaintOn(QPagedPaintDevice& device, const TReport& report, const std::vector<TPage>& pages)
{
    QPainter painter;
    // begin is called apart from the constructor so that its result can be tested.
    if (!painter.begin(&device)) throw rtl::Exception("Não foi possível iniciar a impressão do relatório.");
    for (std::size_t n = 0; n < pages.size(); ++n) {
        // begin has already opened the first page, so a new one is asked for from the second page
        // on.
        if (n > 0 && !device.newPage()) {
            painter.end();
            throw rtl::Exception("A impressora não aceitou a página seguinte do relatório.");
        }
        // The window (page units) is stretched over the viewport (device pixels), so a page fills
        // the sheet at any resolution.
        painter.setViewport(0, 0, device.width(), device.height());
        painter.setWindow(0, 0, report.PageWidth(), report.PageHeight());
        PaintPage(painter, pages[n]);
    }
    if (!painter.end()) throw rtl::Exception("A impressão do relatório falhou.");
}

void PaintPages(QPagedPaintDevice& device, const TReport& report, const std::vector<TPage>& pages)
{
    // Full page puts the origin at the paper's edge instead of the printable area's. It is a
    // setting of QPrinter alone, hence the cast; a PDF writer goes without it.
    if (auto* printer = dynamic_cast<QPrinter*>(&device)) printer->setFullPage(true);
    device.setPageLayout(LayoutOf(report));
    PaintOn(device, report, pages);
}

void ExportPdf(TReport& report, const std::string& path)
{
    const std::vector<TPage> pages = report.Prepare();
    QPdfWriter pdf(QString::fromStdString(path));
    // At 300 dots per inch an A4 sheet is about 2480 by 3508 pixels.
    pdf.setResolution(300);
    pdf.setCreator(QStringLiteral("Quarion"));
    pdf.setTitle(QString::fromStdString(report.Title));
    // An empty report still makes a readable file of one blank page.
    PaintPages(pdf, report, pages.empty() ? std::vector<TPage>(1) : pages);
}

QImage PageImage(const TReport& report, const TPage& page, int dpi)
{
    const QSizeF mm = LayoutOf(report).fullRect(QPageLayout::Millimeter).size();
    // Millimetres become pixels through inches: at 96 dpi the 210 by 297 mm sheet gives 794 by
    // 1123 pixels.
    QImage image(int(std::lround(mm.width() / 25.4 * dpi)), int(std::lround(mm.height() / 25.4 * dpi)),
                 QImage::Format_RGB32);
    // Dots per metre, so 96 dpi is stored as 3780. It is set before the painter starts, as Qt
    // sizes fonts given in points by the device's resolution.
    image.setDotsPerMeterX(int(std::lround(dpi / 0.0254)));
    image.setDotsPerMeterY(int(std::lround(dpi / 0.0254)));
    // A new QImage holds undefined pixels, and pages paint no background of their own.
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setViewport(0, 0, image.width(), image.height());
    painter.setWindow(0, 0, report.PageWidth(), report.PageHeight());
    PaintPage(painter, page);
    return image;
}

namespace {
// The path shared by PrintToPdfFile and PrintWithoutDialog, kept for the life of the process.
// While it is set it wins over the report's PrinterName.
std::string& PdfFilePrinter()
{
    static std::string path;
    return path;
}
} // namespace

void testing::PrintToPdfFile(const std::string& path)
{
    PdfFilePrinter() = path;
}

void PrintWithoutDialog(TReport& report)
{
    QPrinter printer(QPrinter::HighResolution);
    if (!PdfFilePrinter().empty()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(PdfFilePrinter()));
    } else if (!report.PrinterName.empty()) {
        printer.setPrinterName(QString::fromStdString(report.PrinterName));
        // The name is read back, so that a printer object which did not take it is refused instead
        // of printing somewhere else.
        if (!printer.isValid() || printer.printerName() != QString::fromStdString(report.PrinterName))
            throw rtl::Exception("A impressora " + report.PrinterName + " não está disponível.");
    }
    printer.setDocName(QString::fromStdString(report.Title));
    PaintPages(printer, report, report.Prepare());
}

bool Print(TReport& report)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(QString::fromStdString(report.Title));
    // Set before the dialog opens so that it starts from the report's sheet. PaintPages sets both
    // again afterwards, so an orientation changed in the dialog gives way to the report's.
    printer.setFullPage(true);
    printer.setPageLayout(LayoutOf(report));
    QPrintDialog dialog(&printer, QApplication::activeWindow());
    dialog.setObjectName("PrintDialog");
    if (ui::ShowModal(dialog) != QDialog::Accepted) return false;
    // The report is prepared after the dialog is accepted, so cancelling costs no layout.
    PaintPages(printer, report, report.Prepare());
    return true;
}

void Preview(TReport& report)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(QString::fromStdString(report.Title));
    printer.setFullPage(true);
    printer.setPageLayout(LayoutOf(report));
    QPrintPreviewDialog dialog(&printer, QApplication::activeWindow());
    dialog.setObjectName("ReportPreview");
    dialog.setWindowTitle(QString::fromStdString(report.Title));
    dialog.setWindowState(dialog.windowState() | Qt::WindowMaximized);
    // Pages are laid out again for each paint request: the preview repaints
    // on changes of its own (page set-up, orientation).
    ui::Connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                [&report](QPrinter* p) { PaintOn(*p, report, report.Prepare()); });
    if (auto* view = dialog.findChild<QPrintPreviewWidget*>()) view->fitInView();
    if (auto* bar = dialog.findChild<QToolBar*>()) {
        QAction* pdf = bar->addAction(QStringLiteral("Salvar PDF"));
        pdf->setObjectName("SalvarPdf");
        // The captured references stay good because the dialog is modal: report and dialog both
        // outlive the ShowModal call below.
        ui::Connect(pdf, &QAction::triggered, &dialog, [&report, &dialog] { SavePdfFromPreview(report, &dialog); });
    }
    ui::ShowModal(dialog);
}

} // namespace report
