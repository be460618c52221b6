#pragma once
// Sizes of controls taken from what they must show.
#include <QLineEdit>
#include <QString>

namespace ui {

// An edit at least as wide as it must be to show amostra whole, in its own
// font and frame: a value of that length is never shown cut.
void LarguraParaTexto(QLineEdit& edit, const QString& amostra);

} // namespace ui
