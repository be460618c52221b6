#pragma once
// The password confirmation: the user types a database user name and
// password again, and a connection of the dialog's own to the same server
// confirms them. The caller shows it modally and reads `conectou`.
#include <QLabel>

#include <memory>
#include <string>

#include "frame/C_Filter.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/ui/StdCtrls.h"

class TF_Login_Confirmacao : public TFilter {
    Q_OBJECT
public:
    explicit TF_Login_Confirmacao(QObject* owner);
    ~TF_Login_Confirmacao() override;

    ui::TImage* Image1;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    ui::TEdit* Usuario;
    ui::TEdit* Senha;
    std::unique_ptr<db::TQuery> Query1;
    db::TDatabase Database_Login;
    bool conectou = false;
    std::string current_user;

    // Whether the employee row of the typed user allows customers on
    // returned loads; false without a row.
    bool permiteClienteDevRomaneio();

    void B_OKClick(QObject* Sender) override;
    void B_CancelaClick(QObject* Sender) override;
    void FormShow(QObject* Sender) override;
    void FormClose(QObject* Sender, ui::TCloseAction& Action) override;
    void FormKeyPress(QObject* Sender, char16_t& Key) override;
    virtual void FormActivate(QObject* Sender);
    virtual void UsuarioExit(QObject* Sender);

protected:
    bool event(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
};
