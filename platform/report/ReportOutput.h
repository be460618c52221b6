#pragma once
// The outputs of a banded report: the preview (a modal window through the
// dialog seam of platform/ui, so tests answer it), the printer and PDF.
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

// The printer dialog, then the pages on the chosen printer; false when the
// user cancelled.
bool Print(TReport& report);

// The preview, modal: maximized, zoomed to fit the page, with the printer
// button and "Salvar PDF" (a PDF of every page, under a name the user gives).
void Preview(TReport& report);

} // namespace report
