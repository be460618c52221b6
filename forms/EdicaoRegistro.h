#pragma once
// What the two edit bases (TF_DetailGrid2 and TF_DetailGrid5) build and do
// alike: their components and construction; the read-only view that parks
// and disables the save commands, the speed buttons, the menu items but
// "&Sair" and the data grids' editing; giving those states back; the
// opening of a new or an existing row, the consultation and the close
// question; and a save or delete applied inside a transaction of the
// edited query's connection.
// The bases are separate classes; the steps take the form's public fields.
#include <QAction>
#include <QMenu>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <string>
#include <vector>

#include "forms/Direitos.h"
#include "frame/C_Global_Form5.h"
#include "platform/db/Query.h"
#include "platform/i18n/TsiLang.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/EventGuard.h"
#include "platform/ui/Forms.h"
#include "platform/ui/StdCtrls.h"

// A state parked by the read-only view.
struct TSavedObject {
    QPointer<QObject> SavedObject;
    std::string SavedClass;  // "TSpeedButton", "TMenuItem" or "TDBGrid"
    bool Enabled = false;    // speed buttons, menu items
    bool ReadOnly = false;   // data grids
    std::function<void(QObject*)> OnShow; // entry 0: the form's show handler
};
using TSavedObjects = std::vector<TSavedObject>;

namespace edicao {

using TShowHandler = std::function<void(QObject*)>;

bool Editando(const db::TQuery& q);

// The read-only view: the form's show handler goes to entry 0, every
// parkable control the form holds follows with its state and is disabled.
void ParqueiaEstados(QWidget& form, TSavedObjects& salvos, int& quantos, TShowHandler& onShow);
// Gives back what ParqueiaEstados parked and forgets it.
void DevolveEstados(TSavedObjects& salvos, int& quantos, TShowHandler& onShow);

// Changes the query (a post or a delete) and applies its cached updates in
// a transaction of its connection, started when none is active; onCommit
// gets tipo before the commit, which also ends a transaction the caller had
// open. On failure: a transaction started here is rolled back, one the
// caller had open is taken back to where this save began and stays open;
// then naFalha, and the error is raised again. After success the cache
// forgets the applied changes.
void AplicaNaTransacao(db::TQuery& q, const std::function<void()>& muda, const std::function<void(int)>& onCommit,
                       int tipo, const std::function<void()>& naFalha);

// A field the edit screen does not save empty: the control bound to it and
// the message (with its icon) shown when it holds nothing.
struct TCampoObrigatorio {
    ui::TDBControl* controle;
    std::string mensagem;
    ui::TMsgDlgType icone = ui::mtInformation;
};

// True when the control's field holds nothing (null, or blanks only).
bool CampoVazio(const ui::TDBControl& controle);
// Shows the field's message and puts the focus in its control.
void AvisaCampoVazio(const TCampoObrigatorio& campo);
// Before a save: what is being typed goes into its field; the first
// must-fill field that is empty shows its message, takes the focus, and the
// save ends in a silent abort.
void VerificaObrigatorios(QWidget& form, const std::vector<TCampoObrigatorio>& campos);

// The components both bases build alike, under the names their
// descendants use: the tool bar frame, the three commands, PopupMenu1
// (Novo1, Grava1, N1, Sair1, each clicking its toolbar button) and
// PopupMenu2 for the descendants' detail grids (Adiciona1, Modifica1 with
// the base's own shortcut, Exclui1; no action in the bases).
struct TComponentesEdicao {
    ui::TPanel* Panel_ToolBar = nullptr;
    ui::TPanel* Panel_TopToolBar = nullptr;
    QWidget* ToolBar1 = nullptr;
    QFrame* Bevel_Panel = nullptr;
    // Where descendants put their controls.
    QWidget* Cliente = nullptr;
    ui::TSpeedButton* B_Novo = nullptr;
    ui::TSpeedButton* B_Grava = nullptr;
    ui::TSpeedButton* B_Sair = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QAction* Novo1 = nullptr;
    QAction* Grava1 = nullptr;
    QAction* N1 = nullptr;
    QAction* Sair1 = nullptr;
    QMenu* PopupMenu2 = nullptr;
    QAction* Adiciona1 = nullptr;
    QAction* Modifica1 = nullptr;
    QAction* Exclui1 = nullptr;
    // Checked by every save before the row is posted.
    std::vector<TCampoObrigatorio> CamposObrigatorios;
};

// Where the two bases look different.
struct TAparencia {
    const char* nome;     // the form's name and caption
    const char* contexto; // the translator's context, the base's class name
    int larguraBotao;
    const char* dicaNovo;
    const char* dicaGrava;
    const char* dicaSair;
    QKeySequence atalhoModifica;
    // Whether the language also changes the toolbar captions, or only the
    // menu items.
    bool traduzBotoes;
};

// The parts of the construction that need no form type.
void IniciaJanela(ui::TForm& form, const TAparencia& a);
TBarraFerramentas CriaBarra(ui::TForm& form, TComponentesEdicao& c);
ui::TPanel* Separador(TBarraFerramentas& b, const char* nome, int largura);
void CriaMenus(QWidget& form, TComponentesEdicao& c, const QKeySequence& atalhoModifica);
// Bound to the data module's dispatcher; each change of language sets the
// menu items, and with traduzBotoes the toolbar captions, anew.
i18n::TsiLang* CriaTradutor(ui::TForm& form, TComponentesEdicao& c, const TAparencia& a);

// The whole construction of a base: window, tool bar (with the dividers of
// a base that has Template_Separator1 and Template_Separator2), menus, the
// do-nothing handlers, the translator, and the commands' connections.
template <class Form>
void MontaEdicao(Form& f, const TAparencia& a, i18n::TsiLang*& tradutor)
{
    IniciaJanela(f, a);
    TBarraFerramentas b = CriaBarra(f, f);
    if constexpr (requires { f.Template_Separator1; })
        f.Template_Separator1 = Separador(b, "Template_Separator1", 5);
    f.B_Novo = b.Botao("B_Novo", "&Novo", a.larguraBotao, 26, a.dicaNovo);
    f.B_Grava = b.Botao("B_Grava", "&Grava", a.larguraBotao, 26, a.dicaGrava);
    if constexpr (requires { f.Template_Separator2; })
        f.Template_Separator2 = Separador(b, "Template_Separator2", 8);
    f.B_Sair = b.Botao("B_Sair", "&Sair", a.larguraBotao, 26, a.dicaSair);
    CriaMenus(f, f, a.atalhoModifica);

    f.OnCommit = [](int) {};
    f.OnCancel = [] {};
    f.OnShow = [&f](QObject* sender) { f.FormShow(sender); };

    tradutor = CriaTradutor(f, f, a);

    ui::Connect(f.B_Novo, &QToolButton::clicked, &f, [&f] { f.B_NovoClick(f.B_Novo); });
    ui::Connect(f.B_Grava, &QToolButton::clicked, &f, [&f] { f.B_GravaClick(f.B_Grava); });
    ui::Connect(f.B_Sair, &QToolButton::clicked, &f, [&f] { f.B_SairClick(f.B_Sair); });
    ui::Connect(f.Novo1, &QAction::triggered, &f, [&f] { f.B_Novo->click(); });
    ui::Connect(f.Grava1, &QAction::triggered, &f, [&f] { f.B_Grava->click(); });
    ui::Connect(f.Sair1, &QAction::triggered, &f, [&f] { f.B_Sair->click(); });
}

// The close question's answers: Yes saves (a failure keeps the form open),
// No drops the changes, a line typed in a grid with them, anything else
// keeps the form open.
template <class Form>
void PerguntaAoFechar(Form& f, const std::string& pergunta, ui::TCloseAction& Action)
{
    switch (ui::MessageDlg(pergunta, ui::mtConfirmation, ui::mbYesNoCancel)) {
    case ui::mrYes:
        f.Grava();
        break;
    case ui::mrNo:
        ui::CancelTypedRows(&f);
        f.Cancela();
        break;
    default:
        Action = ui::caNone;
        break;
    }
}

// What the consultation gives the save and create commands back.
enum class TAposConsulta { Habilitados, ComoEstavam };

// Runs mostra with B_Grava, B_Novo, Grava1 and Novo1 disabled, and gives
// them back, also when mostra fails.
void ConsultaSemGravar(TComponentesEdicao& c, TAposConsulta apos, const std::function<void()>& mostra);

template <class Form>
void ConsultaRegistro(Form& f, db::TQuery& MTable, TAposConsulta apos)
{
    f.MainTable = &MTable;
    ConsultaSemGravar(f, apos, [&f] { ui::ShowModal(f); });
}

// The do-nothing handlers again and nothing parked.
template <class Form>
void FormCreate(Form& f)
{
    f.OnCommit = [](int) {};
    f.OnCancel = [] {};
    f.SavedObjectsCount = 0;
}

// The steps both bases take alike, on the form's own fields.
template <class Form>
void LeDireitosUsuario(Form& f)
{
    const TDireitos d = LeDireitos();
    f.NO_Insert = d.NO_Insert;
    f.NO_Update = d.NO_Update;
    f.NO_Delete = d.NO_Delete;
}

template <class Form>
void NovoRegistro(Form& f, db::TQuery& MTable)
{
    LeDireitosUsuario(f);
    DevolveEstados(f.SavedObjects, f.SavedObjectsCount, f.OnShow);
    f.MainTable = &MTable;
    f.SaveObjectsNow = false;
    f.Novo();
    ui::ShowModal(f);
    if (Editando(*f.MainTable)) f.MainTable->Cancel();
}

template <class Form>
void AlteraRegistro(Form& f, db::TQuery& MTable)
{
    f.MainTable = &MTable;
    LeDireitosUsuario(f);
    // Controls parked by an earlier view are not given back here.
    if (!f.OnShow && f.SavedObjectsCount > 0) f.OnShow = f.SavedObjects[0].OnShow;
    f.SaveObjectsNow = f.NO_Update;
    f.Altera();
    ui::ShowModal(f);
    if (Editando(*f.MainTable)) f.MainTable->Cancel();
}

template <class Form>
void FormActivate(Form& f)
{
    if (!f.SaveObjectsNow) return;
    f.raise();
    ParqueiaEstados(f, f.SavedObjects, f.SavedObjectsCount, f.OnShow);
    f.SaveObjectsNow = false;
}

} // namespace edicao
