#include "forms/CharCase.h"

#include <QLineEdit>

void MaiusculasAoDigitar(QLineEdit& edit)
{
    QObject::connect(&edit, &QLineEdit::textEdited, &edit, [&edit](const QString& texto) {
        // A masked edit follows its mask's own case.
        if (!edit.inputMask().isEmpty()) return;
        const QString maiusculas = texto.toUpper();
        if (maiusculas == texto) return;
        const int cursor = edit.cursorPosition();
        edit.setText(maiusculas);
        edit.setCursorPosition(cursor);
    });
}
