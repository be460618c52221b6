#include "forms/CharCase.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace {

// A mask places each key's character as it comes, so the key's letter goes
// in upper case where the key would have put it; setting the whole text
// again would move the typed characters over the mask's literals.
class TMaiusculasNaMascara : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress) return false;
        auto* edit = static_cast<QLineEdit*>(watched);
        auto* tecla = static_cast<QKeyEvent*>(event);
        if (edit->inputMask().isEmpty() || edit->isReadOnly()) return false;
        if (tecla->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
        const QString maiusculas = tecla->text().toUpper();
        if (maiusculas == tecla->text()) return false;
        edit->insert(maiusculas);
        return true;
    }
};

} // namespace

void MaiusculasAoDigitar(QLineEdit& edit)
{
    edit.installEventFilter(new TMaiusculasNaMascara(&edit));
    QObject::connect(&edit, &QLineEdit::textEdited, &edit, [&edit](const QString& texto) {
        if (!edit.inputMask().isEmpty()) return;
        const QString maiusculas = texto.toUpper();
        if (maiusculas == texto) return;
        const int cursor = edit.cursorPosition();
        edit.setText(maiusculas);
        edit.setCursorPosition(cursor);
    });
}
