#pragma once
// TFilter5: the OK/cancel dialog base whose buttons first take the focus
// off the active control (a data control then completes its edit) and end
// the dialog with OK or Cancel.
#include "frame/C_Global_Form5.h"

class TFilter5 : public ui::TForm {
    Q_OBJECT
public:
    explicit TFilter5(QWidget* parent = nullptr);

    ui::TPanel* Panel_ToolBar;
    ui::TPanel* Panel_TopToolBar;
    QWidget* ToolBar1;
    QFrame* Bevel_Panel;
    QWidget* Cliente;
    ui::TSpeedButton* SpeedButton2; // "&OK"
    ui::TSpeedButton* SpeedButton1; // "&Cancela"

    virtual void SpeedButton2Click(QObject* Sender);
    virtual void SpeedButton1Click(QObject* Sender);
    void FormKeyPress(QObject* Sender, char16_t& Key) override;
};
