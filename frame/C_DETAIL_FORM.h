#pragma once
// TDetail_Form: a small OK/cancel dialog base without key handling; its OK
// button does nothing until a descendant gives it an action.
#include "frame/C_Global_Form5.h"

class TDetail_Form : public ui::TForm {
    Q_OBJECT
public:
    explicit TDetail_Form(QWidget* parent = nullptr);

    ui::TPanel* Panel_ToolBar;
    ui::TPanel* Panel_TopToolBar;
    QWidget* ToolBar1;
    QFrame* Bevel_Panel;
    QWidget* Cliente;
    ui::TSpeedButton* B_OK;
    ui::TSpeedButton* B_Sair; // "&Cancela"

    virtual void B_SairClick(QObject* Sender);
};
