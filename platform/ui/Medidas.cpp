#include "platform/ui/Medidas.h"

#include <QStyle>
#include <QStyleOptionFrame>

#include <algorithm>

namespace ui {

void LarguraParaTexto(QLineEdit& edit, const QString& amostra)
{
    // What the style's frame and the edit's margins take from a wide box.
    const int largura = 1000;
    QStyleOptionFrame opcao;
    opcao.initFrom(&edit);
    opcao.rect = QRect(0, 0, largura, edit.sizeHint().height());
    opcao.lineWidth = edit.hasFrame() ? edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opcao, &edit) : 0;
    const QRect texto =
        edit.style()->subElementRect(QStyle::SE_LineEditContents, &opcao, &edit).marginsRemoved(edit.textMargins());
    // Two pixels of the edit's own margin on each side, one for the cursor.
    const int margem = largura - texto.width() + 2 * 2 + 1;
    edit.setMinimumWidth(std::max(edit.minimumWidth(), edit.fontMetrics().horizontalAdvance(amostra) + margem));
}

} // namespace ui
