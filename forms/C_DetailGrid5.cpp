#include "forms/C_DetailGrid5.h"

#include <QEvent>

#include <string>
#include <utility>
#include <vector>

#include "forms/Ampulheta.h"
#include "forms/C_PesquisaGlobal.h"
#include "frame/C_Global_Form5.h"
#include "frame/U_Datamodule_Library.h"
#include "frame/U_ZEPRA_Formulario.h"
#include "platform/db/Database.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Dialogs.h"

namespace {

// The questions, in Portuguese; the translator gives the active language's.
const char* const IDS_0 = "Deseja excluir registro?";
const char* const IDS_1 = "Dados alterados. Deseja gravar o registro?";

} // namespace

TF_DetailGrid5::TF_DetailGrid5(QWidget* parent) : ui::TForm(parent)
{
    setObjectName("F_DetailGrid5");
    setWindowTitle("F_DetailGrid5");
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint);
    setSizeGripEnabled(false);
    KeyPreview = true;
    TBarraFerramentas b = CriaBarraFerramentas(*this);
    Panel_ToolBar = b.Panel_ToolBar;
    Panel_TopToolBar = b.Panel_TopToolBar;
    ToolBar1 = b.ToolBar1;
    Bevel_Panel = b.Bevel_Panel;
    Cliente = b.Cliente;
    b.Separador("Template_Separator1", 5);
    Template_Separator1 = ToolBar1->findChild<ui::TPanel*>("Template_Separator1");
    B_Novo = b.Botao("B_Novo", "&Novo", 65, 26, "Gravar e inserir um registro");
    B_Grava = b.Botao("B_Grava", "&Grava", 65, 26, "Gravar e fechar a tela");
    b.Separador("Template_Separator2", 8);
    Template_Separator2 = ToolBar1->findChild<ui::TPanel*>("Template_Separator2");
    B_Sair = b.Botao("B_Sair", "&Sair", 65, 26, "Fechar a janela");

    const edicao::TMenusEdicao m = edicao::CriaMenus(*this, QKeySequence(Qt::Key_Return));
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

    siLang_F_DetailGrid5 = new i18n::TsiLang(this, "TF_DetailGrid5");
    siLang_F_DetailGrid5->OnChangeLanguage = [this] { AplicaTextos(); };
    siLang_F_DetailGrid5->SetDispatcher(DataModule_Library ? &DataModule_Library->siLangDispatcher_Main : nullptr);

    ui::Connect(B_Novo, &QToolButton::clicked, this, [this] { B_NovoClick(B_Novo); });
    ui::Connect(B_Grava, &QToolButton::clicked, this, [this] { B_GravaClick(B_Grava); });
    ui::Connect(B_Sair, &QToolButton::clicked, this, [this] { B_SairClick(B_Sair); });
    ui::Connect(Novo1, &QAction::triggered, this, [this] { B_Novo->click(); });
    ui::Connect(Grava1, &QAction::triggered, this, [this] { B_Grava->click(); });
    ui::Connect(Sair1, &QAction::triggered, this, [this] { B_Sair->click(); });
}

TF_DetailGrid5::~TF_DetailGrid5() = default;

void TF_DetailGrid5::AplicaTextos()
{
    // "&Grava" and "&Modifica" have no translation and keep their text.
    const std::pair<QAction*, const char*> itens[] = {
        {Novo1, "&Novo"},         {Grava1, "&Grava"},       {Sair1, "&Sair"},
        {Adiciona1, "&Adiciona"}, {Modifica1, "&Modifica"}, {Exclui1, "&Exclui"},
    };
    for (const auto& [item, fonte] : itens)
        item->setText(siLang_F_DetailGrid5->Text(fonte));
    const std::pair<ui::TSpeedButton*, const char*> botoes[] = {
        {B_Novo, "&Novo"}, {B_Grava, "&Grava"}, {B_Sair, "&Sair"}};
    for (const auto& [botao, fonte] : botoes)
        botao->setText(siLang_F_DetailGrid5->Text(fonte));
}

bool TF_DetailGrid5::event(QEvent* e)
{
    const bool r = ui::TForm::event(e);
    if (e->type() == QEvent::WindowActivate) ui::Guard(this, [this] { FormActivate(this); });
    return r;
}

void TF_DetailGrid5::NovoRegistro(db::TQuery& MTable) { edicao::NovoRegistro(*this, MTable); }

void TF_DetailGrid5::AlteraRegistro(db::TQuery& MTable) { edicao::AlteraRegistro(*this, MTable); }

void TF_DetailGrid5::ExcluiRegistro(db::TQuery& MTable, bool Pergunta, int Retorno)
{
    if (Pergunta)
        Retorno = ui::MessageDlg(siLang_F_DetailGrid5->Text(IDS_0).toStdString(), ui::mtConfirmation,
                                 {ui::mbYes, ui::mbNo});
    if (Retorno != ui::mrYes) return;
    MainTable = &MTable;
    edicao::AplicaNaTransacao(*MainTable, [this] { MainTable->Delete(); }, OnCommit, 1, [this] { Cancela(); });
}

void TF_DetailGrid5::ConsultaRegistro(db::TQuery& MTable)
{
    MainTable = &MTable;
    // Each command gets back its own state, whatever a descendant had set.
    struct TDevolve {
        TF_DetailGrid5* f;
        bool grava, novo, grava1, novo1;
        ~TDevolve()
        {
            f->B_Grava->setEnabled(grava);
            f->B_Novo->setEnabled(novo);
            f->Grava1->setEnabled(grava1);
            f->Novo1->setEnabled(novo1);
        }
    } devolve{this, B_Grava->isEnabled(), B_Novo->isEnabled(), Grava1->isEnabled(), Novo1->isEnabled()};
    B_Grava->setEnabled(false);
    B_Novo->setEnabled(false);
    Grava1->setEnabled(false);
    Novo1->setEnabled(false);
    ui::ShowModal(*this);
}

void TF_DetailGrid5::CliqueTitulo(ui::TColumn& Column)
{
    if (!Column.Grid || !Column.Grid->DataSource() || !Column.Grid->DataSource()->DataSet()) return;
    db::TQuery& q = *Column.Grid->DataSource()->DataSet();
    const std::string citado = CampoCitado(Column.FieldName);
    TAmpulheta ampulheta;
    std::vector<std::string> linhas = q.SQL.Lines();
    // The last marker line counts; one on the very first line does not.
    int marca = -1;
    for (int i = 0; i < int(linhas.size()); ++i)
        if (linhas[std::size_t(i)].find(kClausulaOrderBy) != std::string::npos) marca = i;
    if (marca > 0) linhas.resize(std::size_t(marca));
    else linhas.push_back(kClausulaWhere);
    linhas.push_back(kClausulaOrderBy);
    linhas.push_back("ORDER BY " + citado);
    std::string texto;
    for (const std::string& l : linhas)
        texto += l + "\n";
    q.SQL.SetText(texto);
    q.Open();
}

void TF_DetailGrid5::Novo() { MainTable->Insert(); }

void TF_DetailGrid5::Grava()
{
    // On failure the row goes back to edit so the user can correct it; the
    // cache keeps its changes and the next save applies them again.
    edicao::AplicaNaTransacao(*MainTable, [this] { MainTable->Post(); }, OnCommit, 0, [this] { Altera(); });
}

void TF_DetailGrid5::Altera() { MainTable->Edit(); }

void TF_DetailGrid5::Cancela() { MainTable->CancelUpdates(); }

void TF_DetailGrid5::ExecutaOnExit()
{
    QWidget* ativo = ActiveControl();
    auto* edit = qobject_cast<ui::TDBEdit*>(ativo);
    std::function<void(QObject*)> saida;
    if (edit) {
        saida = edit->OnExit;
        edit->OnExit = nullptr;
    }
    // Whatever control has the focus completes its pending edit here.
    try {
        SetActiveControl(nullptr);
        if (saida) saida(edit);
    } catch (...) {
        if (edit) edit->OnExit = saida;
        throw;
    }
    if (edit) edit->OnExit = saida;
    if (ativo && ativo->isEnabled() && ativo->isVisible() && (ativo->focusPolicy() & Qt::TabFocus))
        ativo->setFocus();
}

void TF_DetailGrid5::FormCreate(QObject*)
{
    OnCommit = [](int) {};
    OnCancel = [] {};
    SavedObjectsCount = 0;
    FirstTabField = ActiveControl();
}

void TF_DetailGrid5::FormShow(QObject*)
{
    if (FirstTabField && FirstTabField->isEnabled() && FirstTabField->isVisible()) FirstTabField->setFocus();
}

void TF_DetailGrid5::FormActivate(QObject*) { edicao::FormActivate(*this); }

void TF_DetailGrid5::FormClose(QObject*, ui::TCloseAction& Action)
{
    if (!MainTable || NO_Update) return;
    // The text still in the focused edit counts as a change.
    if (edicao::Editando(*MainTable)) ExecutaOnExit();
    if (!MainTable->CachedUpdates) return;
    if (!MainTable->UpdatesPending() && !RegistroAlterado(MainTable)) return;
    switch (ui::MessageDlg(siLang_F_DetailGrid5->Text(IDS_1).toStdString(), ui::mtConfirmation, ui::mbYesNoCancel)) {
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

void TF_DetailGrid5::FormKeyPress(QObject*, char16_t& Key) { TrataEnter(*this, Key, TRegraEnter::B); }

void TF_DetailGrid5::B_NovoClick(QObject*)
{
    ExecutaOnExit();
    Grava();
    Novo();
    if (OnShow) OnShow(this);
}

void TF_DetailGrid5::B_GravaClick(QObject*)
{
    ExecutaOnExit();
    Grava();
    Close();
}

void TF_DetailGrid5::B_SairClick(QObject*) { Close(); }
