/*
 * Browse screen that owns its query, its update object and a second query holding the filter
 * criteria. The constructor builds the tool bar and menu, ties the query's events to the button
 * states and attaches the translator. FormShow opens the criteria, reads the rights and then opens
 * MainTable; from there each open, post or delete recalculates which commands are enabled. The
 * filter form works on a copy of the criteria, and title clicks rewrite the order lines of the
 * query's text and reopen it. The ordering and printing functions outside the class keep no state
 * of their own.
 */
#include "forms/C_EntryGrid5.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QVBoxLayout>

#include "forms/Ampulheta.h"
#include "forms/C_FiltroGlobal2.h"
#include "forms/C_PesquisaGlobal.h"
#include "forms/Direitos.h"
#include "forms/U_Listagem5.h"
#include "frame/C_Global_Form5.h"
#include "frame/Quarion.h"
#include "frame/U_Datamodule_Library.h"
#include "platform/ui/Dialogs.h"

namespace {

// The texts the translator keeps, each on the components that show it.
struct TTexto {
    // The key passed to the translator, and also the caption the component was created with.
    const char* fonte;
    // The order counts: Traduz pairs the targets with its remembered captions by position.
    std::vector<QObject*> alvos;
};

// Actions are tested first because a QAction is not a widget; the final cast therefore holds only
// if whatever is neither action nor button is a QWidget.
QString TextoDe(QObject* o)
{
    if (auto* a = qobject_cast<QAction*>(o)) return a->text();
    if (auto* b = qobject_cast<QAbstractButton*>(o)) return b->text();
    return static_cast<QWidget*>(o)->windowTitle();
}

// Must tell the kinds apart exactly as TextoDe does, since Traduz compares what one reads with
// what the other wrote.
void PoeTexto(QObject* o, const QString& texto)
{
    if (auto* a = qobject_cast<QAction*>(o)) a->setText(texto);
    else if (auto* b = qobject_cast<QAbstractButton*>(o)) b->setText(texto);
    else static_cast<QWidget*>(o)->setWindowTitle(texto);
}

} // namespace

// Returns the select's lines with a single order at the end, leaving the input unchanged. One line
// without markers becomes four: the select, the where marker, the order marker and the ORDER BY.
// Given those four lines again with another field, the order marker is found at index 2, the first
// two lines are kept, and only the last line comes out different.
std::vector<std::string> OrdenaPorTitulo(const std::vector<std::string>& linhas, const std::string& ordem)
{
    const bool temWhere = UltimaLinhaCom(linhas, kClausulaWhere) >= 0;
    // A marker on the very first line does not count.
    const int ultimaOrderBy = UltimaLinhaCom(linhas, kClausulaOrderBy);
    std::vector<std::string> novo(linhas.begin(), ultimaOrderBy > 0 ? linhas.begin() + ultimaOrderBy : linhas.end());
    // The where marker is added only when the text has none, so repeated ordering does not pile up
    // markers.
    if (!temWhere) novo.push_back(kClausulaWhere);
    novo.push_back(kClausulaOrderBy);
    novo.push_back("ORDER BY " + ordem);
    return novo;
}

TF_EntryGrid5::TF_EntryGrid5(QWidget* parent)
    : ui::TForm(parent), mainTable_(std::make_unique<db::TQuery>("Data_Base")),
      updMainTable_(std::make_unique<db::TUpdateSQL>()), criterio_(std::make_unique<db::TQuery>("Data_Base")),
      updCriterio_(std::make_unique<db::TUpdateSQL>())
{
    setObjectName("F_EntryGrid5");
    setWindowTitle("EntryGrid5");
    TBarraFerramentas b = CriaBarraFerramentas(*this);
    Panel_ToolBar = b.Panel_ToolBar;
    Panel_TopToolBar = b.Panel_TopToolBar;
    ToolBar1 = b.ToolBar1;
    Bevel_Panel = b.Bevel_Panel;
    Cliente = b.Cliente;
    // The tool bar sits in a panel of its own at the top.
    Template_Panel1 = new ui::TPanel(this);
    Template_Panel1->setObjectName("Template_Panel1");
    Template_Panel1->setFixedHeight(41);
    auto* topo = new QVBoxLayout(Template_Panel1);
    topo->setContentsMargins(0, 0, 0, 0);
    // Relies on the form's layout being a QVBoxLayout by now, so the tool bar must have been
    // created first. Index 0 puts the panel above everything else.
    static_cast<QVBoxLayout*>(layout())->insertWidget(0, Template_Panel1);
    topo->addWidget(Panel_ToolBar);

    b.Separador("Template_Separator1", 5);
    // The divider is fetched back by its object name, so the name here must match the one given to
    // Separador.
    Template_Separator1 = ToolBar1->findChild<ui::TPanel*>("Template_Separator1");
    B_Novo = b.Botao("B_Novo", "&Novo", 65, 26, "Cria um novo registro");
    B_Altera = b.Botao("B_Altera", "&Altera", 65, 26, "Altera o registro corrente");
    B_Exclui = b.Botao("B_Exclui", "&Exclui", 65, 26, "Exclui o registro corrente");
    b.Separador("Template_Separator2", 8);
    Template_Separator2 = ToolBar1->findChild<ui::TPanel*>("Template_Separator2");
    B_Localiza = b.Botao("B_Localiza", "&Localiza", 65, 26, "Localiza um registro");
    B_Pesquisa_Principal = b.Botao("B_Pesquisa_Principal", "&Pesquisa", 65, 26, "Localiza um registro");
    // Hidden and not connected to a handler in this class.
    B_Pesquisa_Principal->hide();
    B_Filtro = b.Botao("B_Filtro", "&Filtro", 65, 26, "Filtra os dados");
    B_Print = b.Botao("B_Print", "&Imprime", 65, 26, "Imprime relatório de conferência");
    b.Separador("Template_Separator3", 8);
    Template_Separator3 = ToolBar1->findChild<ui::TPanel*>("Template_Separator3");
    B_Sair = b.Botao("B_Sair", "&Sair", 65, 26, "Fechar a janela");

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName("PopupMenu1");
    auto item = [this](const char* nome, const char* caption, const QKeySequence& atalho) {
        QAction* a = PopupMenu1->addAction(QString::fromUtf8(caption));
        a->setObjectName(nome);
        a->setShortcut(atalho);
        return a;
    };
    Novo1 = item("Novo1", "&Novo", QKeySequence(Qt::Key_Insert));
    Altera1 = item("Altera1", "&Altera", QKeySequence(Qt::ALT | Qt::Key_Return));
    Exclui1 = item("Exclui1", "&Exclui", QKeySequence(Qt::CTRL | Qt::Key_Delete));
    PopupMenu1->addSeparator()->setObjectName("N1");
    Filtro1 = item("Filtro1", "&Filtro", QKeySequence(Qt::CTRL | Qt::Key_F));
    Imprime1 = item("Imprime1", "&Imprime", QKeySequence(Qt::CTRL | Qt::Key_P));
    PopupMenu1->addSeparator()->setObjectName("N2");
    Sair1 = item("Sair1", "&Sair", QKeySequence(Qt::ALT | Qt::Key_F4));
    ui::SetPopupMenu(this, PopupMenu1);

    // The public pointers only refer to the objects; the unique_ptr members own them and free them
    // with the form.
    MainTable = mainTable_.get();
    UPD_MainTable = updMainTable_.get();
    // The edit forms expect a query with cached updates and an update object.
    MainTable->CachedUpdates = true;
    MainTable->SetUpdateObject(UPD_MainTable);
    DS_MainTable = new ui::TDataSource(this, MainTable);
    DS_MainTable->setObjectName("DS_MainTable");
    Q_Criterio_Filtro2 = criterio_.get();
    Upd_Criterio = updCriterio_.get();
    PreparaTabelaCriterios(*Q_Criterio_Filtro2, *Upd_Criterio);

    siLang_F_EntryGrid5 = new i18n::TsiLang(this, "TF_EntryGrid5");
    siLang_F_EntryGrid5->setObjectName("siLang_F_EntryGrid5");

    // The handlers capture the form, which owns the query.
    MainTable->AfterOpen = [this](db::TQuery& q) { MainTableAfterOpen(q); };
    MainTable->AfterPost = [this](db::TQuery& q) { MainTableAfterPost(q); };
    MainTable->AfterDelete = [this](db::TQuery& q) { MainTableAfterDelete(q); };
    ui::Connect(B_Novo, &QToolButton::clicked, this, [this] { B_NovoClick(B_Novo); });
    ui::Connect(B_Altera, &QToolButton::clicked, this, [this] { B_AlteraClick(B_Altera); });
    ui::Connect(B_Exclui, &QToolButton::clicked, this, [this] { B_ExcluiClick(B_Exclui); });
    ui::Connect(B_Localiza, &QToolButton::clicked, this, [this] { B_LocalizaClick(B_Localiza); });
    ui::Connect(B_Filtro, &QToolButton::clicked, this, [this] { B_FiltroClick(B_Filtro); });
    ui::Connect(B_Print, &QToolButton::clicked, this, [this] { B_PrintClick(B_Print); });
    ui::Connect(B_Sair, &QToolButton::clicked, this, [this] { B_SairClick(B_Sair); });
    ui::Connect(Novo1, &QAction::triggered, this, [this] { Novo1Click(Novo1); });
    ui::Connect(Altera1, &QAction::triggered, this, [this] { Altera1Click(Altera1); });
    ui::Connect(Exclui1, &QAction::triggered, this, [this] { Exclui1Click(Exclui1); });
    ui::Connect(Filtro1, &QAction::triggered, this, [this] { Filtro1Click(Filtro1); });
    ui::Connect(Imprime1, &QAction::triggered, this, [this] { Imprime1Click(Imprime1); });
    ui::Connect(Sair1, &QAction::triggered, this, [this] { Sair1Click(Sair1); });

    // Set after the buttons and menu items exist, because Traduz touches them all, and before the
    // dispatcher is attached, so a language change arriving through it finds the handler in place.
    siLang_F_EntryGrid5->OnChangeLanguage = [this] { Traduz(); };
    // Its translator carries the standard dialogs' captions in the three
    // languages: the boxes this screen asks follow it.
    siLang_F_EntryGrid5->DialogCaptions = true;
    // Without the data module the translator is left without a dispatcher.
    if (DataModule_Library) siLang_F_EntryGrid5->SetDispatcher(&DataModule_Library->siLangDispatcher_Main);
}

TF_EntryGrid5::~TF_EntryGrid5()
{
    // In a destructor this runs the version of this class, even if a descendant has its own. The
    // query still exists here; the members are freed only after the body ends.
    FormDestroy(this);
    // Grids and controls of the descendant outlive the query by a moment.
    DS_MainTable->SetDataSet(nullptr);
}

// Translates the captions but leaves alone those a descendant has changed. It remembers for each
// component the text it last wrote and replaces the caption only while the component still shows
// that text.
void TF_EntryGrid5::Traduz()
{
    const std::vector<TTexto> textos = {
        {"EntryGrid5", {this}},
        {"&Novo", {B_Novo, Novo1}},
        {"&Altera", {B_Altera, Altera1}},
        {"&Exclui", {B_Exclui, Exclui1}},
        {"&Localiza", {B_Localiza}},
        {"&Pesquisa", {B_Pesquisa_Principal}},
        {"&Filtro", {B_Filtro, Filtro1}},
        {"&Imprime", {B_Print, Imprime1}},
        {"&Sair", {B_Sair, Sair1}},
    };
    // Numbers the targets across all texts: the window is 0, B_Novo 1, Novo1 2, B_Altera 3, up to
    // 14 for Sair1. The first run fills escritos_ with the source captions at these positions, so
    // inserting a text in the list shifts the later ones together with their entries.
    std::size_t n = 0;
    for (const TTexto& t : textos)
        for (QObject* alvo : t.alvos) {
            const QString texto = siLang_F_EntryGrid5->Text(t.fonte);
            if (n == escritos_.size()) escritos_.push_back(QString::fromUtf8(t.fonte));
            // If a descendant renamed B_Altera to something else, the comparison with the
            // remembered "&Altera" fails, and both the caption and the memory stay as they are.
            if (TextoDe(alvo) == escritos_[n]) {
                PoeTexto(alvo, texto);
                escritos_[n] = texto;
            }
            ++n;
        }
}

std::string TF_EntryGrid5::IDS_0() const { return siLang_F_EntryGrid5->Text("Listagem").toStdString(); }

void TF_EntryGrid5::FormCreate(QObject*) {}

void TF_EntryGrid5::FormShow(QObject*)
{
    Q_Criterio_Filtro2->Open();
    QApplication::processEvents();
    // The rights must be known before MainTable opens, because its AfterOpen handler already uses
    // them to set the buttons.
    const TDireitos d = LeDireitos();
    NO_Insert = d.NO_Insert;
    NO_Update = d.NO_Update;
    NO_Delete = d.NO_Delete;
    MainTable->Open();
    // Sets the buttons even if a descendant has put its own handler on AfterOpen.
    Ativa_Desativa_Botoes();
}

void TF_EntryGrid5::FormClose(QObject*, ui::TCloseAction&)
{
    // The criteria last as long as the screen stays open.
    Q_Criterio_Filtro2->Close();
}

void TF_EntryGrid5::FormDestroy(QObject*) { MainTable->Close(); }

void TF_EntryGrid5::FormKeyPress(QObject*, char16_t& Key)
{
    if (Key != 13) return;
    if (auto* grade = ui::FindAncestor<ui::TDBGrid>(ActiveControl(), this)) {
        const int colunas = grade->ColumnCount();
        // Inside a grid Enter moves to the next column and wraps around: with 5 columns, index 1
        // goes to 2 and index 4 back to 0. The test above keeps the remainder from dividing by
        // zero.
        if (colunas > 0) grade->SetSelectedIndex((grade->SelectedIndex() + 1) % colunas);
        // The key is left as it is here, unlike below, so it goes on to its normal handling.
        return;
    }
    Key = 0;
    SelectNext();
}

void TF_EntryGrid5::keyPressEvent(QKeyEvent* event)
{
    // Without key preview the handler hears only what is addressed to the
    // form itself, not what a control passed on.
    if (!ActiveControl()) {
        char16_t key = ui::KeyChar(*event);
        if (key != 0) {
            ui::Guard(this, [&] { FormKeyPress(this, key); });
            // The handler zeroes a key it has used up; such a key must not reach the base class as
            // well.
            if (key == 0) return;
        }
    }
    ui::TForm::keyPressEvent(event);
}

// All three events can change whether there are rows: deleting the only one, for instance, has to
// disable changing, printing and deleting.
void TF_EntryGrid5::MainTableAfterOpen(db::TQuery&) { Ativa_Desativa_Botoes(); }
void TF_EntryGrid5::MainTableAfterPost(db::TQuery&) { Ativa_Desativa_Botoes(); }
void TF_EntryGrid5::MainTableAfterDelete(db::TQuery&) { Ativa_Desativa_Botoes(); }

// Derives the commands' state from the rights and from whether MainTable has rows. NO_Update plays
// no part: without that right B_Altera still works, as the edit form shows the row read-only.
void TF_EntryGrid5::Ativa_Desativa_Botoes()
{
    B_Novo->setEnabled(!NO_Insert);
    // Active is tested first, so a closed query counts as having no rows and is not asked whether
    // it is empty.
    const bool temLinhas = MainTable->Active() && !MainTable->IsEmpty();
    // A button the descendant hid keeps whatever state it had.
    auto poe = [this](ui::TSpeedButton* botao, bool ativo) {
        // isVisibleTo, unlike isVisible, is also true for a button whose form is not on screen
        // yet, so only explicitly hidden buttons are skipped.
        if (botao->isVisibleTo(this)) botao->setEnabled(ativo);
    };
    poe(B_Altera, temLinhas);
    poe(B_Print, temLinhas);
    poe(B_Exclui, temLinhas && !NO_Delete);
    // Copied from the buttons last, so a menu item also follows a button that was skipped above.
    Novo1->setEnabled(B_Novo->isEnabled());
    Altera1->setEnabled(B_Altera->isEnabled());
    Exclui1->setEnabled(B_Exclui->isEnabled());
    Imprime1->setEnabled(B_Print->isEnabled());
}

void TF_EntryGrid5::B_NovoClick(QObject*) {}
void TF_EntryGrid5::B_AlteraClick(QObject*) {}
void TF_EntryGrid5::B_ExcluiClick(QObject*) {}

void TF_EntryGrid5::B_LocalizaClick(QObject*)
{
    // A data control writes its pending edit before the search.
    SetActiveControl(nullptr);
}

void TF_EntryGrid5::B_FiltroClick(QObject*)
{
    std::unique_ptr<TF_FiltroGlobal2> f(ui::CreateForm<TF_FiltroGlobal2>(this));
    F_FiltroGlobal2 = f.get();
    // Clears F_FiltroGlobal2 on every way out, exceptions included. Being declared after f, it is
    // destroyed first, so the pointer is null before the form is gone.
    struct Solta {
        TF_FiltroGlobal2*& referencia;
        ~Solta() { referencia = nullptr; }
    } solta{F_FiltroGlobal2};
    // The dialog edits its own copy, so a cancelled one leaves the kept criteria as they were.
    CopiaCriterios(*Q_Criterio_Filtro2, *f->Q_Criterio);
    f->Filtro(*MainTable);
    // Only an applied filter replaces the criteria kept.
    if (f->OK) CopiaCriterios(*f->Q_Criterio, *Q_Criterio_Filtro2);
}

// Prints the first source that is set, in the order data grid, grid view, banded view, and returns
// without a report when there is none.
void ImprimeListagem5(ui::TDBGrid* Grid, ui::TcxGridTableView* cxGridTV, ui::TcxGridBandedTableView* cxGridBandTV,
                      const std::string& titulo)
{
    if (!Grid && !cxGridTV && !cxGridBandTV) return;
    auto relatorio = std::make_unique<TF_Listagem5>(quarion::Application());
    if (Grid) relatorio->CriaRelatorio(Grid);
    else if (cxGridTV) relatorio->CriaRelatorio(cxGridTV);
    else relatorio->CriaRelatorio(cxGridBandTV);
    relatorio->QRLabel1->Caption = titulo;
    relatorio->Preview();
}

void TF_EntryGrid5::B_PrintClick(QObject*)
{
    // The translated word is fetched at each print, so the title follows the language active at
    // that moment.
    ImprimeListagem5(Grid, cxGridTV, cxGridBandTV, IDS_0() + " " + windowTitle().toStdString());
}

void TF_EntryGrid5::B_SairClick(QObject*) { Close(); }

// The items go through click(), which a disabled button ignores, so the menu cannot run a command
// the button refuses.
void TF_EntryGrid5::Novo1Click(QObject*) { B_Novo->click(); }
void TF_EntryGrid5::Altera1Click(QObject*) { B_Altera->click(); }
void TF_EntryGrid5::Exclui1Click(QObject*) { B_Exclui->click(); }
void TF_EntryGrid5::Filtro1Click(QObject*) { B_Filtro->click(); }
void TF_EntryGrid5::Imprime1Click(QObject*) { B_Print->click(); }
void TF_EntryGrid5::Sair1Click(QObject*) { B_Sair->click(); }

// The order is the text after ORDER BY: a quoted field, optionally followed by a direction. The
// query is reopened because the new text takes effect only then.
void TF_EntryGrid5::Ordena(db::TQuery& q, const std::string& ordem)
{
    TAmpulheta ampulheta;
    q.SQL.SetText(db::JoinLines(OrdenaPorTitulo(q.SQL.Lines(), ordem)));
    q.Open();
}

void TF_EntryGrid5::CliqueTitulo(ui::TColumn& Column)
{
    db::TField* campo = Column.Field();
    if (!campo) return;
    // Orders the query the field belongs to, which need not be MainTable.
    Ordena(campo->DataSet(), CampoCitado(campo->FieldName()));
}

// Looks the view up by name among this form's children and does nothing if it is not found, has no
// focused column or has no query.
void TF_EntryGrid5::CliqueTituloCxGrid(ui::TcxGridTableView* pGrid, ui::TcxGridColumn*)
{
    // The order follows the view's focused column, whichever title was clicked.
    auto* visao = pGrid ? findChild<ui::TcxGridTableView*>(pGrid->objectName()) : nullptr;
    ui::TcxGridColumn* coluna = visao ? visao->FocusedColumn() : nullptr;
    db::TQuery* q = visao ? visao->DataController().DataSet() : nullptr;
    if (!coluna || !q) return;
    // An ascending column turns to DESC; a descending or unsorted one gets ASC. The column's own
    // SortOrder is only read here.
    const std::string direcao = coluna->SortOrder == ui::soAscending ? "DESC" : "ASC";
    Ordena(*q, CampoCitado(coluna->FieldName) + " " + direcao);
}
