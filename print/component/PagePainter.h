#pragma once
// The pages on a Qt paint device: the spooler (QPrinter through CUPS), the
// preview window and PDF. A page is the form itself: line L's top is
// (L - 1) / lines-per-inch inch from the top edge, column C's left edge is
// (C - 1) default character widths from the left edge, and each character is
// drawn in its own style's width with a fixed-pitch font.
#include <QImage>
#include <QSizeF>
#include <QString>

#include "print/component/Page.h"

class QPainter;
class QPrinter;

namespace printgrid {

QSizeF TamanhoPaginaPolegadas(const Geometria& geometria);

// Paints page `pagina` (0-based) with the device at dpiX x dpiY pixels per inch.
void PintaPagina(QPainter& painter, const Documento& documento, int pagina, double dpiX, double dpiY);

// A white page image, for the preview window.
QImage RenderizaPagina(const Documento& documento, int pagina, double dpi);

// Prints the range on the printer, the form as its page size. Raises
// rtl::Exception when the printer cannot start or take a page.
void ImprimeNaImpressora(QPrinter& impressora, const Documento& documento, const Intervalo& intervalo);

// Every page into a PDF file. Raises rtl::Exception when the file cannot be written.
void SalvaPdf(const QString& caminho, const Documento& documento);

} // namespace printgrid
