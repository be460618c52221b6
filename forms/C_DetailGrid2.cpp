#include "forms/C_DetailGrid2.h"

#include <QEvent>

#include <utility>

#include "frame/C_Global_Form5.h"
#include "frame/U_Datamodule_Library.h"
#include "frame/U_ZEPRA_Formulario.h"
#include "platform/db/Database.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Dialogs.h"

TF_DetailGrid2::TF_DetailGrid2(QWidget* parent) : ui::TForm(parent)
{
    setObjectName("F_DetailGrid2");
    setWindowTitle("F_DetailGrid2");
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint);
    KeyPreview = true;
    TBarraFerramentas b = CriaBarraFerramentas(*this);
    Panel_ToolBar = b.Panel_ToolBar;
    Panel_TopToolBar = b.Panel_TopToolBar;
    ToolBar1 = b.ToolBar1;
    Bevel_Panel = b.Bevel_Panel;
    Cliente = b.Cliente;
    B_Novo = b.Botao("B_Novo", "&Novo", 67, 26, "Grava e insere um novo registro");
    B_Grava = b.Botao("B_Grava", "&Grava", 67, 26, "Grava e fecha a tela");
    B_Sair = b.Botao("B_Sair", "&Sair", 67, 26, "Fechar a tela");

    const edicao::TMenusEdicao m = edicao::CriaMenus(*this, QKeySequence(Qt::ALT | Qt::Key_Return));
    PopupMenu1 = m.PopupMenu1;
    Novo1 = m.Novo1;
    Grava1 = m.Grava1;
    N1 = m.N1;
    Sair1 = m.Sair1;
    PopupMenu2 = m.PopupMenu2;
    Adiciona1 = m.Adiciona1;
    Modifica1 = m.Modifica1;
    Exclui1 = m.Exclui1;

    OnCommit = [](int) {};
    OnCancel = [] {};
    OnShow = [this](QObject* sender) { FormShow(sender); };

    siLang_F_DetailGrid2 = new i18n::TsiLang(this, "TF_DetailGrid2");
    siLang_F_DetailGrid2->OnChangeLanguage = [this] { AplicaTextos(); };
    siLang_F_DetailGrid2->SetDispatcher(DataModule_Library ? &DataModule_Library->siLangDispatcher_Main : nullptr);

    ui::Connect(B_Novo, &QToolButton::clicked, this, [this] { B_NovoClick(B_Novo); });
    ui::Connect(B_Grava, &QToolButton::clicked, this, [this] { B_GravaClick(B_Grava); });
    ui::Connect(B_Sair, &QToolButton::clicked, this, [this] { B_SairClick(B_Sair); });
    ui::Connect(Novo1, &QAction::triggered, this, [this] { B_Novo->click(); });
    ui::Connect(Grava1, &QAction::triggered, this, [this] { B_Grava->click(); });
    ui::Connect(Sair1, &QAction::triggered, this, [this] { B_Sair->click(); });
}

TF_DetailGrid2::~TF_DetailGrid2() = default;

void TF_DetailGrid2::AplicaTextos()
{
    // The toolbar and the questions stay in Portuguese on this base.
    const std::pair<QAction*, const char*> itens[] = {
        {Novo1, "&Novo"},         {Grava1, "&Grava"},       {Sair1, "&Sair"},
        {Adiciona1, "&Adiciona"}, {Modifica1, "&Modifica"}, {Exclui1, "&Exclui"},
    };
    for (const auto& [item, fonte] : itens)
        item->setText(siLang_F_DetailGrid2->Text(fonte));
}

bool TF_DetailGrid2::event(QEvent* e)
{
    const bool r = ui::TForm::event(e);
    if (e->type() == QEvent::WindowActivate) ui::Guard(this, [this] { FormActivate(this); });
    return r;
}

void TF_DetailGrid2::NovoRegistro(db::TQuery& MTable) { edicao::NovoRegistro(*this, MTable); }

void TF_DetailGrid2::AlteraRegistro(db::TQuery& MTable) { edicao::AlteraRegistro(*this, MTable); }

void TF_DetailGrid2::ExcluiRegistro(db::TQuery& MTable)
{
    if (ui::MessageDlg("Deseja excluir registro?", ui::mtConfirmation, {ui::mbYes, ui::mbNo}) != ui::mrYes) return;
    MainTable = &MTable;
    edicao::AplicaNaTransacao(*MainTable, [this] { MainTable->Delete(); }, OnCommit, 1, [this] { Cancela(); });
}

void TF_DetailGrid2::ConsultaRegistro(db::TQuery& MTable)
{
    MainTable = &MTable;
    B_Grava->setEnabled(false);
    B_Novo->setEnabled(false);
    Grava1->setEnabled(false);
    Novo1->setEnabled(false);
    struct THabilita {
        TF_DetailGrid2* f;
        ~THabilita()
        {
            f->B_Grava->setEnabled(true);
            f->B_Novo->setEnabled(true);
            f->Grava1->setEnabled(true);
            f->Novo1->setEnabled(true);
        }
    } habilita{this};
    ui::ShowModal(*this);
}

void TF_DetailGrid2::Novo() { MainTable->Insert(); }

void TF_DetailGrid2::Grava()
{
    ExecutaOnExit();
    // On failure the row goes back to edit so the user can correct it; the
    // cache keeps its changes and the next save applies them again.
    edicao::AplicaNaTransacao(*MainTable, [this] { MainTable->Post(); }, OnCommit, 0, [this] { Altera(); });
}

void TF_DetailGrid2::Altera() { MainTable->Edit(); }

void TF_DetailGrid2::Cancela() { MainTable->CancelUpdates(); }

void TF_DetailGrid2::ExecutaOnExit()
{
    auto* edit = qobject_cast<ui::TDBEdit*>(ActiveControl());
    if (!edit) return;
    const std::function<void(QObject*)> saida = edit->OnExit;
    edit->OnExit = nullptr;
    try {
        SetActiveControl(nullptr);
        if (saida) saida(edit);
    } catch (...) {
        edit->OnExit = saida;
        throw;
    }
    edit->OnExit = saida;
    if (edit->isEnabled() && edit->isVisible() && (edit->focusPolicy() & Qt::TabFocus)) edit->setFocus();
}

void TF_DetailGrid2::FormCreate(QObject*)
{
    OnCommit = [](int) {};
    OnCancel = [] {};
    SavedObjectsCount = 0;
}

void TF_DetailGrid2::FormShow(QObject*)
{
    try {
        if (FirstTabField && FirstTabField->isEnabled() && FirstTabField->isVisible()) FirstTabField->setFocus();
    } catch (...) {
    }
}

void TF_DetailGrid2::FormActivate(QObject*) { edicao::FormActivate(*this); }

void TF_DetailGrid2::FormClose(QObject*, ui::TCloseAction& Action)
{
    if (!MainTable || NO_Update || !MainTable->CachedUpdates) return;
    if (!MainTable->UpdatesPending() && !RegistroAlterado(MainTable)) return;
    switch (ui::MessageDlg("Dados alterados. Deseja gravar o registro?", ui::mtConfirmation, ui::mbYesNoCancel)) {
    case ui::mrYes:
        Grava(); // a failure keeps the form open
        break;
    case ui::mrNo:
        Cancela();
        break;
    default:
        Action = ui::caNone;
        break;
    }
}

void TF_DetailGrid2::FormKeyPress(QObject*, char16_t& Key) { TrataEnter(*this, Key, TRegraEnter::B); }

void TF_DetailGrid2::B_NovoClick(QObject*)
{
    Grava();
    Novo();
    if (OnShow) OnShow(this);
}

void TF_DetailGrid2::B_GravaClick(QObject*)
{
    Grava();
    Close();
}

void TF_DetailGrid2::B_SairClick(QObject*) { Close(); }
