/*
 * Builds an OK/cancel dialog on the shared tool bar frame. The constructor copies the frame's
 * pointers into the form and sends each click through a virtual handler, so a descendant can
 * change what a button does.
 */
#include "frame/C_Filter5.h"

#include "platform/ui/Dialogs.h"

TFilter5::TFilter5(QWidget* parent) : ui::TForm(parent)
{
    setObjectName("Filter5");
    setWindowTitle("Filter5");
    KeyPreview = true;
    TBarraFerramentas b = CriaBarraFerramentas(*this);
    Panel_ToolBar = b.Panel_ToolBar;
    Panel_TopToolBar = b.Panel_TopToolBar;
    ToolBar1 = b.ToolBar1;
    Bevel_Panel = b.Bevel_Panel;
    Cliente = b.Cliente;
    SpeedButton2 = b.Botao("SpeedButton2", "&OK", 76, 25);
    SpeedButton1 = b.Botao("SpeedButton1", "&Cancela", 76, 25);

    ui::Connect(SpeedButton2, &QToolButton::clicked, this, [this] { SpeedButton2Click(SpeedButton2); });
    ui::Connect(SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton1Click(SpeedButton1); });
}

void TFilter5::SpeedButton2Click(QObject*)
{
    // The focus goes first, so what the control does on losing it happens before the result is
    // set.
    SetActiveControl(nullptr);
    SetModalResult(ui::mrOk);
}

void TFilter5::SpeedButton1Click(QObject*)
{
    SetActiveControl(nullptr);
    SetModalResult(ui::mrCancel);
}

void TFilter5::FormKeyPress(QObject*, char16_t& Key) { TrataEnter(*this, Key, TRegraEnter::C); }
