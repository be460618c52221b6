/*
 * Builds the dialog afresh for each call and runs it through ShowModal; the widgets belong to the
 * dialog, which lives on the stack, so they are destroyed on return.
 */
#include "platform/ui/InputBox.h"

#include <QApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/ui/Dialogs.h"

namespace ui {

std::string InputBox(const std::string& caption, const std::string& prompt, const std::string& value)
{
    QDialog dialog(QApplication::activeWindow());
    dialog.setObjectName("InputBox");
    dialog.setWindowTitle(QString::fromStdString(caption));
    auto* layout = new QVBoxLayout(&dialog);
    auto* label = new QLabel(QString::fromStdString(prompt), &dialog);
    label->setObjectName("Prompt");
    layout->addWidget(label);
    auto* edit = new QLineEdit(QString::fromStdString(value), &dialog);
    edit->setObjectName("Edit");
    edit->setMinimumWidth(260);
    layout->addWidget(edit);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    // Read once, so both buttons are captioned in the same language.
    const int language = AskingLanguage();
    auto* ok = new QPushButton(QString::fromStdString(ButtonCaption(mbOK, language)), &dialog);
    ok->setDefault(true);
    auto* cancel = new QPushButton(QString::fromStdString(ButtonCaption(mbCancel, language)), &dialog);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    QObject::connect(ok, &QPushButton::clicked, &dialog, [&dialog] { dialog.done(mrOk); });
    QObject::connect(cancel, &QPushButton::clicked, &dialog, [&dialog] { dialog.done(mrCancel); });
    // With the starting value selected and focused, the first key typed replaces it.
    edit->selectAll();
    edit->setFocus();
    // Only mrOk reads the edit, so confirming an emptied edit gives an empty string, while any
    // other result gives value back unchanged.
    return ShowModal(dialog) == mrOk ? edit->text().toStdString() : value;
}

} // namespace ui
