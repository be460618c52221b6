#pragma once
// TPrintDialog: the print dialog of the host's forms. The layouts that ask for
// a print confirmation call Execute and print only when it gives true. It is
// shown through platform/ui's dialog seam, so tests answer it.
#include <memory>
#include <optional>

class QPrinter;
class QWidget;

class TPrintDialog {
public:
    // The name is the component's, as tests and the seam see it.
    explicit TPrintDialog(QWidget* owner = nullptr, const char* name = "PrintDialog1");
    ~TPrintDialog();
    TPrintDialog(const TPrintDialog&) = delete;
    TPrintDialog& operator=(const TPrintDialog&) = delete;

    // Modal; true when the user confirmed the dialog.
    bool Execute();

    // An unattended host answers in advance: Execute then gives this answer
    // without showing the dialog.
    std::optional<bool> Resposta;

private:
    QWidget* owner_;
    const char* name_;
    std::unique_ptr<QPrinter> printer_;
};
