#pragma once
// The outputs of a banded report: the preview (a modal window through the
// dialog seam of platform/ui, so tests answer it), the printer and PDF.
#include <QImage>

#include <string>
#include <vector>

#include "platform/report/Report.h"

class QPainter;
class QPagedPaintDevice;
class QPrinter;

namespace report {

// Draws one prepared page; the painter's window is the page in page units.
void PaintPage(QPainter& painter, const TPage& page);

// Sets the device to A4 in the report's orientation, without margins, and
// paints the pages on it. Raises rtl::Exception when the device refuses.
void PaintPages(QPagedPaintDevice& device, const TReport& report, const std::vector<TPage>& pages);

// Prepares the report and writes every page to the file.
void ExportPdf(TReport& report, const std::string& path);

// A prepared page painted at the resolution, in dots per inch, on a white
// image of the whole page.
QImage PageImage(const TReport& report, const TPage& page, int dpi);

// The pages on the report's printer (PrinterName, or the default one) with
// no dialog. Raises rtl::Exception when that printer is not there.
void PrintWithoutDialog(TReport& report);

namespace testing {
// Printing without a dialog writes a PDF file at the path (replacing it)
// instead of going to a printer, for tests to read what was printed; ""
// gives the printers back.
void PrintToPdfFile(const std::string& path);
} // namespace testing

// The printer dialog, then the pages on the chosen printer; false when the
// user cancelled.
bool Print(TReport& report);

// The preview, modal: maximized, zoomed to fit the page, with the printer
// button and "Salvar PDF" (a PDF of every page, under a name the user gives).
void Preview(TReport& report);

} // namespace report
