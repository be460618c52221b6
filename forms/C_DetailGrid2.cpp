#include "forms/C_DetailGrid2.h"

#include <QEvent>

#include <algorithm>
#include <cstring>

#include "forms/Direitos.h"
#include "frame/C_Global_Form5.h"
#include "frame/U_Datamodule_Library.h"
#include "frame/U_ZEPRA_Formulario.h"
#include "platform/db/Database.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Dialogs.h"

namespace {

// The menu captions this base translates: Portuguese, Spanish, English
// (nullptr: the Portuguese caption stays).
struct TTraducao {
    const char* nome;
    const char* textos[3];
};
const TTraducao kTraducoes[] = {
    {"Novo1", {"&Novo", "&Nuevo", "&New"}},
    {"Sair1", {"&Sair", "&Salir", "E&xit"}},
    {"Adiciona1", {"&Adiciona", "&Añade", "&Adds"}},
    {"Exclui1", {"&Exclui", "&Borra", "&Delete"}},
    {"Grava1", {"&Grava", nullptr, nullptr}},
    {"Modifica1", {"&Modifica", nullptr, nullptr}},
};

// The kinds of controls the read-only view parks, by exact class.
const char* ClasseParqueada(QObject* o)
{
    const char* classe = o->metaObject()->className();
    if (std::strcmp(classe, "ui::TSpeedButton") == 0 && o->objectName() != "B_Sair") return "TSpeedButton";
    if (std::strcmp(classe, "QAction") == 0 && o->objectName() != "Sair1" && !static_cast<QAction*>(o)->menu())
        return "TMenuItem";
    if (std::strcmp(classe, "ui::TDBGrid") == 0) return "TDBGrid";
    return nullptr;
}

bool Editando(const db::TQuery& q) { return q.State() == db::dsEdit || q.State() == db::dsInsert; }

} // namespace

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

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName("PopupMenu1");
    Novo1 = PopupMenu1->addAction("&Novo");
    Novo1->setObjectName("Novo1");
    Novo1->setShortcut(QKeySequence(Qt::Key_Insert));
    Grava1 = PopupMenu1->addAction("&Grava");
    Grava1->setObjectName("Grava1");
    Grava1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    N1 = PopupMenu1->addSeparator();
    N1->setObjectName("N1");
    Sair1 = PopupMenu1->addAction("&Sair");
    Sair1->setObjectName("Sair1");
    Sair1->setShortcut(QKeySequence(Qt::Key_Escape));
    ui::SetPopupMenu(this, PopupMenu1);

    PopupMenu2 = new QMenu(this);
    PopupMenu2->setObjectName("PopupMenu2");
    Adiciona1 = PopupMenu2->addAction("&Adiciona");
    Adiciona1->setObjectName("Adiciona1");
    Adiciona1->setShortcut(QKeySequence(Qt::Key_Insert));
    Modifica1 = PopupMenu2->addAction("&Modifica");
    Modifica1->setObjectName("Modifica1");
    Modifica1->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Return));
    Exclui1 = PopupMenu2->addAction("&Exclui");
    Exclui1->setObjectName("Exclui1");
    Exclui1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Delete));

    OnCommit = [](int) {};
    OnCancel = [] {};
    OnShow = [this](QObject* sender) { FormShow(sender); };

    // siLang_F_DetailGrid2: the menu captions follow the dispatcher's language.
    if (DataModule_Library) {
        DataModule_Library->siLangDispatcher_Main.AddListener(this, [this](int language) { Traduz(language); });
        Traduz(DataModule_Library->siLangDispatcher_Main.ActiveLanguage());
    }

    ui::Connect(B_Novo, &QToolButton::clicked, this, [this] { B_NovoClick(B_Novo); });
    ui::Connect(B_Grava, &QToolButton::clicked, this, [this] { B_GravaClick(B_Grava); });
    ui::Connect(B_Sair, &QToolButton::clicked, this, [this] { B_SairClick(B_Sair); });
    ui::Connect(Novo1, &QAction::triggered, this, [this] { B_Novo->click(); });
    ui::Connect(Grava1, &QAction::triggered, this, [this] { B_Grava->click(); });
    ui::Connect(Sair1, &QAction::triggered, this, [this] { B_Sair->click(); });
}

TF_DetailGrid2::~TF_DetailGrid2() = default;

void TF_DetailGrid2::Traduz(int language)
{
    const int coluna = language == 2 || language == 3 ? language - 1 : 0;
    for (const TTraducao& t : kTraducoes) {
        const char* texto = t.textos[coluna] ? t.textos[coluna] : t.textos[0];
        if (auto* a = findChild<QAction*>(t.nome)) a->setText(QString::fromUtf8(texto));
    }
}

bool TF_DetailGrid2::event(QEvent* e)
{
    const bool r = ui::TForm::event(e);
    if (e->type() == QEvent::WindowActivate) ui::Guard(this, [this] { FormActivate(this); });
    return r;
}

void TF_DetailGrid2::LeDireitosUsuario()
{
    const TDireitos d = LeDireitos();
    NO_Insert = d.NO_Insert;
    NO_Update = d.NO_Update;
    NO_Delete = d.NO_Delete;
}

void TF_DetailGrid2::DevolveEstados()
{
    for (int i = 0; i < SavedObjectsCount && i < int(SavedObjects.size()); ++i) {
        const TSavedObject& s = SavedObjects[std::size_t(i)];
        if (i == 0) {
            if (s.OnShow) OnShow = s.OnShow;
            continue;
        }
        if (!s.SavedObject) continue;
        if (s.SavedClass == "TSpeedButton") static_cast<QWidget*>(s.SavedObject.data())->setEnabled(s.Enabled);
        else if (s.SavedClass == "TMenuItem") static_cast<QAction*>(s.SavedObject.data())->setEnabled(s.Enabled);
        else if (s.SavedClass == "TDBGrid") static_cast<ui::TDBGrid*>(s.SavedObject.data())->ReadOnly = s.ReadOnly;
    }
    SavedObjects.clear();
    SavedObjectsCount = 0;
}

void TF_DetailGrid2::NovoRegistro(db::TQuery& MTable)
{
    LeDireitosUsuario();
    DevolveEstados();
    MainTable = &MTable;
    SaveObjectsNow = false;
    Novo();
    ui::ShowModal(*this);
    if (Editando(*MainTable)) MainTable->Cancel();
}

void TF_DetailGrid2::AlteraRegistro(db::TQuery& MTable)
{
    MainTable = &MTable;
    LeDireitosUsuario();
    if (!OnShow && SavedObjectsCount > 0) OnShow = SavedObjects[0].OnShow;
    SaveObjectsNow = NO_Update;
    Altera();
    ui::ShowModal(*this);
    if (Editando(*MainTable)) MainTable->Cancel();
}

void TF_DetailGrid2::ExcluiRegistro(db::TQuery& MTable)
{
    if (ui::MessageDlg("Deseja excluir registro?", ui::mtConfirmation, {ui::mbYes, ui::mbNo}) != ui::mrYes) return;
    MainTable = &MTable;
    db::TDatabase& banco = MainTable->Database();
    if (!banco.InTransaction()) banco.StartTransaction();
    try {
        MainTable->Delete();
        MainTable->ApplyUpdates();
        if (OnCommit) OnCommit(1);
        if (banco.InTransaction()) banco.Commit();
    } catch (...) {
        if (banco.InTransaction()) banco.Rollback();
        Cancela();
        throw;
    }
    MainTable->CommitUpdates();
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
    db::TDatabase& banco = MainTable->Database();
    if (!banco.InTransaction()) banco.StartTransaction();
    try {
        MainTable->Post();
        MainTable->ApplyUpdates();
        if (OnCommit) OnCommit(0);
        if (banco.InTransaction()) banco.Commit();
    } catch (...) {
        if (banco.InTransaction()) banco.Rollback();
        // Back in edit, so the user can correct the row; the cache keeps
        // its changes and the next save applies them again.
        Altera();
        throw;
    }
    MainTable->CommitUpdates();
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

void TF_DetailGrid2::FormActivate(QObject*)
{
    if (!SaveObjectsNow) return;
    raise();
    // Controls still parked by an earlier view keep the states they had
    // before it: parking them again would park their disabled states.
    SavedObjects.resize(std::size_t(std::max(SavedObjectsCount, 1)));
    if (OnShow) SavedObjects[0].OnShow = OnShow;
    OnShow = nullptr;
    for (QObject* o : findChildren<QObject*>()) {
        const char* classe = ClasseParqueada(o);
        if (!classe) continue;
        bool parqueado = false;
        for (std::size_t i = 1; i < SavedObjects.size() && !parqueado; ++i)
            parqueado = SavedObjects[i].SavedObject == o;
        TSavedObject s;
        s.SavedObject = o;
        s.SavedClass = classe;
        if (std::strcmp(classe, "TSpeedButton") == 0) {
            s.Enabled = static_cast<QWidget*>(o)->isEnabled();
            static_cast<QWidget*>(o)->setEnabled(false);
        } else if (std::strcmp(classe, "TMenuItem") == 0) {
            s.Enabled = static_cast<QAction*>(o)->isEnabled();
            static_cast<QAction*>(o)->setEnabled(false);
        } else {
            s.ReadOnly = static_cast<ui::TDBGrid*>(o)->ReadOnly;
            static_cast<ui::TDBGrid*>(o)->ReadOnly = true;
        }
        if (!parqueado) SavedObjects.push_back(s);
    }
    SavedObjectsCount = int(SavedObjects.size());
    SaveObjectsNow = false;
}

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
