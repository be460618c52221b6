/*
 * Lays out the common frame of the print-parameter dialogs: a tool bar with three buttons is set
 * as the menu bar of a vertical layout, whose body stays empty for a derived form to put its
 * fields in.
 */
#include "contract/U_Print_Form.h"

#include <QVBoxLayout>

TF_Print_Form::TF_Print_Form(QWidget* parent)
    : ui::TForm(parent),
      ToolBar1(new QToolBar(this)),
      B_Visualiza(new ui::TSpeedButton("Visualiza", ToolBar1)),
      B_Imprime(new ui::TSpeedButton("Imprime", ToolBar1)),
      B_Sair(new ui::TSpeedButton("Sair", ToolBar1)),
      PopupMenu1(new QMenu(this))
{
    B_Visualiza->setObjectName("B_Visualiza");
    B_Imprime->setObjectName("B_Imprime");
    B_Sair->setObjectName("B_Sair");
    ToolBar1->addWidget(B_Visualiza);
    ToolBar1->addWidget(B_Imprime);
    ToolBar1->addWidget(B_Sair);
    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(ToolBar1);
    ui::SetPopupMenu(this, PopupMenu1);
}

TF_Print_Form::~TF_Print_Form() = default;
