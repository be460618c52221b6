#pragma once
// TF_Print_Form: the host's base of print-parameter dialogs, a tool bar with
// preview, print and leave buttons and a popup menu. The print layouts use
// none of them; the host wires them.
#include <QMenu>
#include <QToolBar>

#include "platform/ui/Forms.h"
#include "platform/ui/StdCtrls.h"

class TF_Print_Form : public ui::TForm {
public:
    explicit TF_Print_Form(QWidget* parent = nullptr);
    ~TF_Print_Form() override;

    QToolBar* ToolBar1;
    ui::TSpeedButton* B_Visualiza;
    ui::TSpeedButton* B_Imprime;
    ui::TSpeedButton* B_Sair;
    QMenu* PopupMenu1;
};
