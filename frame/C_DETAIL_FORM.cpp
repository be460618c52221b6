/*
 * Builds the tool bar through CriaBarraFerramentas, keeps its parts in the form's members and
 * connects the cancel button to closing.
 */
#include "frame/C_DETAIL_FORM.h"

TDetail_Form::TDetail_Form(QWidget* parent) : ui::TForm(parent)
{
    setObjectName("Detail_Form");
    setWindowTitle("Detail_Form");
    TBarraFerramentas b = CriaBarraFerramentas(*this);
    Panel_ToolBar = b.Panel_ToolBar;
    Panel_TopToolBar = b.Panel_TopToolBar;
    ToolBar1 = b.ToolBar1;
    Bevel_Panel = b.Bevel_Panel;
    Cliente = b.Cliente;
    B_OK = b.Botao("B_OK", "&OK", 76, 26, "Grava e insere um novo registro");
    B_Sair = b.Botao("B_Sair", "&Cancela", 76, 26, "Fechar a tela");

    // Calls the virtual method, so a descendant's override runs without connecting again.
    ui::Connect(B_Sair, &QToolButton::clicked, this, [this] { B_SairClick(B_Sair); });
}

void TDetail_Form::B_SairClick(QObject*) { Close(); }
