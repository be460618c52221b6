#pragma once
// TFilter: the OK/cancel dialog base. Both buttons only close it: a
// descendant sets its own result or flags around the inherited step.
#include "frame/C_Global_Form5.h"

class TFilter : public ui::TForm {
    Q_OBJECT
public:
    explicit TFilter(QWidget* parent = nullptr);

    ui::TPanel* Panel_ToolBar;
    ui::TPanel* Panel_TopToolBar;
    QWidget* ToolBar1;
    QFrame* Bevel_Panel;
    QWidget* Cliente;
    ui::TSpeedButton* B_OK;
    ui::TSpeedButton* B_Cancela;

    virtual void B_OKClick(QObject* Sender);
    virtual void B_CancelaClick(QObject* Sender);
    void FormKeyPress(QObject* Sender, char16_t& Key) override;
};
