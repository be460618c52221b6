#include "platform/ui/PageControl.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QVariant>

namespace ui {

namespace {

// A page's place among its siblings and the caption of its tab, kept on the
// page while its tab is out of the strip.
constexpr const char* kOrdem = "quarion_ordem_aba";
constexpr const char* kTitulo = "quarion_titulo_aba";
constexpr const char* kDica = "quarion_dica_aba";

class TRolagemPagina : public QScrollArea {
public:
    explicit TRolagemPagina(QWidget* pagina) : QScrollArea(pagina)
    {
        setFrameShape(QFrame::NoFrame);
        setWidgetResizable(true);
        setFocusPolicy(Qt::NoFocus);
        setProperty(kAreaDeControles, true);
    }
    // The whole of the controls, and the room of the bar when they scroll.
    QSize sizeHint() const override
    {
        if (!widget()) return QScrollArea::sizeHint();
        return widget()->sizeHint() + QSize(verticalScrollBar()->sizeHint().width(), 0);
    }
    // As wide as the controls need, as low as a few lines.
    QSize minimumSizeHint() const override
    {
        const QSize m = QScrollArea::minimumSizeHint();
        if (!widget()) return m;
        return {widget()->minimumSizeHint().width() + verticalScrollBar()->sizeHint().width(), m.height()};
    }
};

} // namespace

QWidget* PaginaRolante(QWidget& pagina)
{
    auto* l = new QVBoxLayout(&pagina);
    l->setContentsMargins(0, 0, 0, 0);
    auto* area = new TRolagemPagina(&pagina);
    l->addWidget(area);
    auto* controles = new QWidget(area);
    controles->setObjectName(pagina.objectName() + "_controles");
    area->setWidget(controles);
    return controles;
}

// Qt's own hidden tab (QTabWidget::setTabVisible) is not enough: the tab bar
// still counts it when it scrolls, and a hidden last tab stops the strip's
// arrows short of the shown tabs before it and shifts the strip after a
// click. So a hidden page's tab is taken out and put back.
void TabVisible(QTabWidget& paginas, QWidget* pagina, bool visivel)
{
    if (!pagina) return;
    // Every page is numbered by its place the first time it is seen here,
    // before any of its siblings left the strip.
    for (int i = 0; i < paginas.count(); ++i)
        if (QWidget* p = paginas.widget(i); !p->property(kOrdem).isValid()) p->setProperty(kOrdem, i);
    const int i = paginas.indexOf(pagina);
    if (!visivel) {
        if (i < 0) return;
        pagina->setProperty(kTitulo, paginas.tabText(i));
        pagina->setProperty(kDica, paginas.tabToolTip(i));
        paginas.removeTab(i);
        return;
    }
    if (i >= 0 || !pagina->property(kTitulo).isValid()) return;
    const int ordem = pagina->property(kOrdem).toInt();
    int lugar = 0;
    while (lugar < paginas.count() && paginas.widget(lugar)->property(kOrdem).toInt() < ordem) ++lugar;
    const int nova = paginas.insertTab(lugar, pagina, pagina->property(kTitulo).toString());
    paginas.setTabToolTip(nova, pagina->property(kDica).toString());
}

} // namespace ui
