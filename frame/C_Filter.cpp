/*
 * Builds a tool bar with two buttons, both leading to Close through virtual methods, and passes
 * key presses to TrataEnter.
 */
#include "frame/C_Filter.h"

TFilter::TFilter(QWidget* parent) : ui::TForm(parent)
{
    setObjectName("Filter");
    setWindowTitle("Filter");
    // Lets the form see keys before the focused control; FormKeyPress depends on it.
    KeyPreview = true;
    TBarraFerramentas b = CriaBarraFerramentas(*this);
    Panel_ToolBar = b.Panel_ToolBar;
    Panel_TopToolBar = b.Panel_TopToolBar;
    ToolBar1 = b.ToolBar1;
    Bevel_Panel = b.Bevel_Panel;
    Cliente = b.Cliente;
    B_OK = b.Botao("B_OK", "&OK", 76, 25);
    B_Cancela = b.Botao("B_Cancela", "&Cancela", 76, 25);

    ui::Connect(B_OK, &QToolButton::clicked, this, [this] { B_OKClick(B_OK); });
    ui::Connect(B_Cancela, &QToolButton::clicked, this, [this] { B_CancelaClick(B_Cancela); });
}

void TFilter::B_OKClick(QObject*) { Close(); }

void TFilter::B_CancelaClick(QObject*) { Close(); }

// Key is passed by reference, so TrataEnter can change it.
void TFilter::FormKeyPress(QObject*, char16_t& Key) { TrataEnter(*this, Key, TRegraEnter::B); }
