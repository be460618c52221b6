/*
 * Gives the global base a single way out: the tool bar button, the popup menu and its shortcut all
 * end in B_SairClick, which closes the form.
 */
#include "frame/C_Form5.h"

#include <QApplication>

TF_Single_Form5::TF_Single_Form5(QWidget* parent) : TF_Global_Form5(parent)
{
    setObjectName("F_Single_Form5");
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setSizeGripEnabled(true);
    KeyPreview = true;

    // The base constructor has already built the frame, so a temporary struct over its pointers is
    // enough to reach Botao; it owns nothing.
    B_Sair = TBarraFerramentas{Panel_ToolBar, Panel_TopToolBar, ToolBar1, Bevel_Panel, Cliente}.Botao(
        "B_Sair", "&Sair", 65, 26, "Fechar a tela");
    B_Sair->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);

    PopupMenu3 = new QMenu(this);
    PopupMenu3->setObjectName("PopupMenu3");
    Sair1 = PopupMenu3->addAction("&Sair");
    Sair1->setObjectName("Sair1");
    Sair1->setShortcut(QKeySequence(Qt::Key_Escape));
    ui::SetPopupMenu(this, PopupMenu3);

    ui::Connect(B_Sair, &QToolButton::clicked, this, [this] { B_SairClick(B_Sair); });
    ui::Connect(Sair1, &QAction::triggered, this, [this] { Sair1Click(Sair1); });
}

void TF_Single_Form5::FormCreate(QObject*) { QApplication::processEvents(); }

void TF_Single_Form5::FormShow(QObject*) {}

void TF_Single_Form5::FormDestroy(QObject*) {}

void TF_Single_Form5::B_SairClick(QObject*) { Close(); }

// Clicks the button instead of calling B_SairClick, so a disabled button also blocks the menu item
// and Esc.
void TF_Single_Form5::Sair1Click(QObject*) { B_Sair->click(); }

void TF_Single_Form5::FormKeyPress(QObject*, char16_t& Key) { TrataEnter(*this, Key, TRegraEnter::A); }
