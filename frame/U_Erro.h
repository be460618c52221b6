#pragma once
// The application error form: shows the database's user text for an
// exception and keeps the technical text for the clipboard. Online
// accounting errors ("CTB_ONLINE") show the accounting-inconsistency list.
#include <QAction>
#include <QMenu>

#include <exception>
#include <string>

#include "platform/ui/Forms.h"
#include "platform/ui/StdCtrls.h"

class TF_Erro : public ui::TForm {
    Q_OBJECT
public:
    explicit TF_Erro(QObject* owner);
    ~TF_Erro() override;

    ui::TImage* Image1;
    ui::TImage* Image2;
    ui::TMemo* Memo1;
    ui::TSpeedButton* SpeedButton1;
    QMenu* PopupMenu1;
    QAction* Copiarinformaestcnicas1;
    QAction* Fechar1;

    // The exception handler of the module's screens.
    void Translate(QObject* Sender, const std::exception& E);
    virtual void SpeedButton1Click(QObject* Sender);
    virtual void Copiarinformaestcnicas1Click(QObject* Sender);

    const std::string& MensagemTecnica() const { return sMensagemTecnica; }

protected:
    void FormShow(QObject* Sender) override;
    void FormKeyPress(QObject* Sender, char16_t& Key) override;

private:
    void ProcessaInconsistencias();
    std::string sMensagemTecnica;
};

extern TF_Erro* F_Erro;
