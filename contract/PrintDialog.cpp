/*
 * Answers from Resposta when it is set, otherwise shows the print dialog on a printer created at
 * first use and kept for later calls.
 */
#include "contract/PrintDialog.h"

#include <QPrintDialog>
#include <QPrinter>

#include "platform/ui/Dialogs.h"

TPrintDialog::TPrintDialog(QWidget* owner, const char* name) : owner_(owner), name_(name) {}

TPrintDialog::~TPrintDialog() = default;

bool TPrintDialog::Execute()
{
    if (Resposta)
        return *Resposta;
    if (!printer_)
        printer_ = std::make_unique<QPrinter>();
    QPrintDialog dialog(printer_.get(), owner_);
    dialog.setObjectName(name_);
    return ui::ShowModal(dialog) == ui::mrOk;
}
