/*
 * Draws resolved pages with QPainter, onto an image, a printer or a PDF. The three output
 * functions derive the surface from TamanhoPaginaPolegadas and hand each page to PintaPagina,
 * which knows nothing of the device beyond its resolution. Positions are computed in inches times
 * dots per inch, so the same page keeps its proportions on each of them. The printer path follows
 * the requested range and copies; the PDF path goes through the document's pages once.
 */
#include "print/component/PagePainter.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

#include "platform/rtl/SysUtils.h"
#include "print/component/PrintDialogs.h"

namespace printgrid {
namespace {

// ExactMatch keeps the custom size; with Qt's default fuzzy matching a form close to a standard
// paper size could be replaced by it.
QPageSize TamanhoDoFormulario(const Geometria& geometria)
{
    return QPageSize(TamanhoPaginaPolegadas(geometria), QPageSize::Inch, QStringLiteral("PrintGrid"),
                     QPageSize::ExactMatch);
}

} // namespace

// 80 columns at 10 cpi and 66 lines at 6 per inch give 80 * 12 / 120 = 8 by 66 / 6 = 11 inches.
// The cast to double keeps fractions of an inch in the height.
QSizeF TamanhoPaginaPolegadas(const Geometria& geometria)
{
    return {geometria.colunas * LarguraCaractere120(geometria.estiloPadrao) / 120.0,
            double(geometria.linhas) / geometria.linhasPorPolegada};
}

// Expects an active painter whose origin is the top left corner of the form. The painter's state
// is saved and restored, so the caller's pen and font survive.
void PintaPagina(QPainter& painter, const Documento& documento, int pagina, double dpiX, double dpiY)
{
    const Geometria& g = documento.geometria;
    const double alturaLinha = dpiY / g.linhasPorPolegada;
    const double coluna = LarguraCaractere120(g.estiloPadrao) * dpiX / 120.0;

    QFont base(QStringLiteral("DejaVu Sans Mono"));
    base.setStyleHint(QFont::TypeWriter);
    base.setFixedPitch(true);
    // Set in pixels so that the size follows the dpi passed in. At 100 dpi and 6 lines per inch a
    // line is 16.7 pixels high and the font 12. The minimum of 1 is needed because Qt rejects a
    // pixel size of zero.
    base.setPixelSize(qMax(1, qRound(alturaLinha * 0.72)));

    painter.save();
    painter.setPen(Qt::black);
    for (const LinhaResolvida& linha : documento.paginas[std::size_t(pagina)].Resolve()) {
        // Text is drawn from its baseline, placed 78% of the way down the line, which leaves room
        // below for descenders.
        const double linhaDeBase = (linha.numero - 1) * alturaLinha + alturaLinha * 0.78;
        for (const Trecho& t : linha.trechos) {
            QFont fonte = base;
            fonte.setBold(t.estilo & Negrito);
            fonte.setItalic(t.estilo & Italico);
            fonte.setUnderline(t.estilo & Sublinhado);
            painter.setFont(fonte);
            // Measured for each run because bold or italic may change the advance. The ratio of
            // the wanted width to this one stretches the glyphs sideways only.
            const double avanco = QFontMetricsF(fonte, painter.device()).horizontalAdvance(QLatin1Char('M'));
            const double largura = LarguraCaractere120(t.estilo) * dpiX / 120.0;
            const double escala = avanco > 0 ? largura / avanco : 1.0;
            // A run starts on the grid of the default style but advances by its own width. At 120
            // dpi with a 17 cpi default, column 11 starts at pixel 70, and a 10 cpi run then moves
            // 12 pixels per character.
            double x = (t.coluna - 1) * coluna;
            for (char32_t c : t.texto) {
                // Blanks draw nothing and are skipped, except when underlined, where they carry
                // the line between words.
                if (c != U' ' || (t.estilo & Sublinhado)) {
                    // Moving to the character before scaling makes the stretch act around its own
                    // origin, so x stays in unscaled pixels. The restore keeps one scale from
                    // multiplying into the next.
                    painter.save();
                    painter.translate(x, linhaDeBase);
                    painter.scale(escala, 1.0);
                    painter.drawText(QPointF(0, 0), QString::fromUcs4(&c, 1));
                    painter.restore();
                }
                x += largura;
            }
        }
    }
    painter.restore();
}

// An 8 by 11 inch form at 96 dpi becomes 768 by 1056 pixels. A Qt application must already exist,
// since drawing text needs one and this function does not call GaranteAplicacaoQt.
QImage RenderizaPagina(const Documento& documento, int pagina, double dpi)
{
    const QSizeF polegadas = TamanhoPaginaPolegadas(documento.geometria);
    QImage imagem(qMax(1, qRound(polegadas.width() * dpi)), qMax(1, qRound(polegadas.height() * dpi)),
                  QImage::Format_RGB32);
    // QImage stores its resolution in dots per metre: 96 / 0.0254 rounds to 3780.
    imagem.setDotsPerMeterX(qRound(dpi / 0.0254));
    imagem.setDotsPerMeterY(qRound(dpi / 0.0254));
    // A new QImage has undefined pixels, so it must be filled before anything is drawn.
    imagem.fill(Qt::white);
    QPainter painter(&imagem);
    painter.setRenderHint(QPainter::TextAntialiasing);
    PintaPagina(painter, documento, pagina, dpi, dpi);
    return imagem;
}

void ImprimeNaImpressora(QPrinter& impressora, const Documento& documento, const Intervalo& intervalo)
{
    GaranteAplicacaoQt();
    impressora.setFullPage(true);
    impressora.setPageLayout(QPageLayout(TamanhoDoFormulario(documento.geometria), QPageLayout::Portrait,
                                         QMarginsF(0, 0, 0, 0)));
    const std::vector<int> paginas = PaginasAImprimir(documento, intervalo);
    // Leaves before the painter begins, so an empty range starts no print job.
    if (paginas.empty())
        return;
    QPainter painter;
    if (!painter.begin(&impressora))
        throw rtl::Exception("Não foi possível iniciar a impressão na impressora \""
                             + impressora.printerName().toStdString() + "\".");
    bool primeira = true;
    for (int pagina : paginas) {
        // begin already provides the first page, so newPage is called only between pages; calling
        // it before the first would put out a blank sheet.
        if (!primeira && !impressora.newPage()) {
            painter.end();
            throw rtl::Exception("A impressora \"" + impressora.printerName().toStdString()
                                 + "\" não aceitou a página seguinte.");
        }
        primeira = false;
        PintaPagina(painter, documento, pagina, impressora.resolution(), impressora.resolution());
    }
    // end is where the job is closed, so a failure at that point is reported as well.
    if (!painter.end())
        throw rtl::Exception("A impressão na impressora \"" + impressora.printerName().toStdString()
                             + "\" falhou.");
}

void SalvaPdf(const QString& caminho, const Documento& documento)
{
    GaranteAplicacaoQt();
    QPdfWriter pdf(caminho);
    pdf.setPageLayout(QPageLayout(TamanhoDoFormulario(documento.geometria), QPageLayout::Portrait,
                                  QMarginsF(0, 0, 0, 0)));
    // Sets the units the pages are painted in, 300 to the inch: an 8 inch form is 2400 wide. The
    // same value is read back for PintaPagina.
    pdf.setResolution(300);
    pdf.setCreator(QStringLiteral("Quarion"));
    // Declared after pdf so that it is destroyed first, as a painter must not outlive its device.
    QPainter painter;
    if (!painter.begin(&pdf))
        throw rtl::Exception("Não foi possível gravar o arquivo \"" + caminho.toStdString() + "\".");
    for (std::size_t p = 0; p < documento.paginas.size(); ++p) {
        if (p > 0)
            pdf.newPage();
        PintaPagina(painter, documento, int(p), pdf.resolution(), pdf.resolution());
    }
    if (!painter.end())
        throw rtl::Exception("Não foi possível gravar o arquivo \"" + caminho.toStdString() + "\".");
}

} // namespace printgrid
