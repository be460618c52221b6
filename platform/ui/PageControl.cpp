#include "platform/ui/PageControl.h"

#include <QTabBar>
#include <QTabWidget>

namespace ui {

void TabVisible(QTabWidget& paginas, QWidget* pagina, bool visivel)
{
    const int i = paginas.indexOf(pagina);
    if (i < 0) return;
    paginas.setTabVisible(i, visivel);
    // The bar's own flag only: the page's controls stay as they are.
    paginas.tabBar()->setTabEnabled(i, visivel);
}

} // namespace ui
