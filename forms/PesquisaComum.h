#pragma once
// What the lookup dialogs build and do alike: the tool bar, the search
// panel and its controls, the read-only grid, the popup menus with their
// keys, and the steps of Open and of a search they share. The builders fill
// the dialog's own fields by their names, so every dialog keeps the fields
// its callers know; where the dialogs really differ (captions, the order of
// the letter-case buttons, where a menu hangs) the caller says so.
#include <QAction>
#include <QBoxLayout>
#include <QComboBox>
#include <QHeaderView>
#include <QMenu>
#include <QRadioButton>

#include <functional>
#include <string>
#include <vector>

#include "forms/C_PesquisaGlobal2.h"
#include "frame/C_Global_Form5.h"
#include "platform/db/Query.h"
#include "platform/rtl/SysUtils.h"
#include "platform/rtl/Variant.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Forms.h"
#include "platform/ui/StdCtrls.h"

// The frame every lookup starts from: its name, the caption "Pesquisa "
// with its trailing blank, its size and its owner.
void IniciaDialogoPesquisa(ui::TForm& dialogo, const char* nome, int largura, int altura, QObject* owner);

// The object with its component name.
template <class T>
T* Nomeado(T* objeto, const char* nome)
{
    objeto->setObjectName(nome);
    return objeto;
}

// A menu item with its name, caption and shortcut.
QAction* ItemMenu(QMenu& menu, const char* nome, const QString& texto, Qt::Key tecla);

// The comparisons of the field searches, in the two orders the dialogs
// offer them: the first dialog leads with "Contendo", the later ones with
// "Iniciado".
const std::vector<std::string>& ComparacoesContendoPrimeiro();
const std::vector<std::string>& ComparacoesIniciadoPrimeiro();

// The tool bar with "&OK" and "&Cancela". A dialog that has B_Localiza
// also gets a divider and "&Localizar", disabled until text is typed; the
// later dialogs call their bar ToolBar2.
template <class TDialogo>
TBarraFerramentas MontaBarraPesquisa(TDialogo& d)
{
    TBarraFerramentas b = CriaBarraFerramentas(d);
    d.Panel_ToolBar = b.Panel_ToolBar;
    d.Panel_TopToolBar = b.Panel_TopToolBar;
    if constexpr (requires { d.ToolBar2; })
        d.ToolBar2 = Nomeado(b.ToolBar1, "ToolBar2");
    else
        d.ToolBar1 = b.ToolBar1;
    d.Bevel_Panel = b.Bevel_Panel;
    d.B_OK = b.Botao("B_OK", "&OK", 76, 25);
    d.B_Cancela = b.Botao("B_Cancela", "&Cancela", 76, 25);
    if constexpr (requires { d.B_Localiza; }) {
        b.Separador("ToolButton1", 8);
        d.B_Localiza = b.Botao("B_Localiza", "&Localizar", 76, 25);
        d.B_Localiza->setEnabled(false);
    }
    return b;
}

// The client area in a column, and Panel1 at its top with its controls in
// a row.
struct TAreaPesquisa {
    QVBoxLayout* cliente;
    QHBoxLayout* busca;
};
TAreaPesquisa MontaAreaPesquisa(QWidget& cliente, ui::TPanel*& Panel1);

// The least width of a search edit: room for a name typed in part.
inline constexpr int kLarguraBusca = 160;

// ComboBox1 (the columns), ComboBox2 (the dialog's comparisons) and the
// search edit, which takes the row's spare width.
template <class TDialogo>
void MontaCamposPesquisa(TDialogo& d, QWidget* pai, QBoxLayout& linha)
{
    d.ComboBox1 = Nomeado(new QComboBox(pai), "ComboBox1");
    d.ComboBox2 = Nomeado(new QComboBox(pai), "ComboBox2");
    for (const std::string& c : TDialogo::Comparacoes())
        d.ComboBox2->addItem(QString::fromStdString(c));
    d.Word_Search = Nomeado(new ui::TEdit(pai), "Word_Search");
    d.Word_Search->setMinimumWidth(kLarguraBusca);
    linha.addWidget(d.ComboBox1);
    linha.addWidget(d.ComboBox2);
    linha.addWidget(d.Word_Search, 1);
}

// The letter-case buttons, "&Maiúsculas" checked; the first field-search
// dialog puts "Mi&núsculas" before it.
enum class TOrdemCaixa { MaiusculasPrimeiro, MinusculasPrimeiro };
void MontaRadiosCaixa(QWidget* pai, QBoxLayout& linha, TOrdemCaixa ordem, QRadioButton*& RadioMaiuscula,
                      QRadioButton*& RadioMinuscula, QRadioButton*& RadioIdentico);

// Panel1 of the field searches as one row: the columns, the comparisons,
// the edit and the letter-case buttons.
template <class TDialogo>
TAreaPesquisa MontaLinhaPesquisa(TDialogo& d, QWidget& cliente, TOrdemCaixa ordem)
{
    const TAreaPesquisa area = MontaAreaPesquisa(cliente, d.Panel1);
    MontaCamposPesquisa(d, d.Panel1, *area.busca);
    MontaRadiosCaixa(d.Panel1, *area.busca, ordem, d.RadioMaiuscula, d.RadioMinuscula, d.RadioIdentico);
    return area;
}

// DataSource1 over the dialog's Query.
template <class TDialogo>
void MontaFontePesquisa(TDialogo& d)
{
    d.DataSource1 = Nomeado(new ui::TDataSource(&d, d.Query), "DataSource1");
}

// Each column of the rows just read as wide as its title and its values,
// up to a limit: nothing is cut while the grid has room.
void AjustaColunasPesquisa(ui::TDBGrid& grade);

// DataSource1 and DBGrid1, read-only with bold titles, filling the rest of
// the client area; its columns fit what they show.
template <class TDialogo>
void MontaGradePesquisa(TDialogo& d, QWidget* cliente, QVBoxLayout& coluna)
{
    MontaFontePesquisa(d);
    d.DBGrid1 = Nomeado(new ui::TDBGrid(cliente), "DBGrid1");
    d.DBGrid1->ReadOnly = true;
    QFont titulos = d.DBGrid1->horizontalHeader()->font();
    titulos.setBold(true);
    d.DBGrid1->horizontalHeader()->setFont(titulos);
    d.DBGrid1->SetDataSource(d.DataSource1);
    coluna.addWidget(d.DBGrid1, 1);
    QObject::connect(d.DBGrid1->model(), &QAbstractItemModel::modelReset, d.DBGrid1,
                     [g = d.DBGrid1] { AjustaColunasPesquisa(*g); });
}

// PopupMenu1 on the given control: Pesquisar1 with the dialog's caption
// (F3), a divider, OK1 (Enter), Cancela1 (Esc). PopupMenu2 on the search
// control: one item (Enter), which is returned.
template <class TDialogo>
QAction* MontaMenusPesquisa(TDialogo& d, const char* pesquisar, QWidget* alvoMenu1, const char* nomeItemBusca,
                            const char* itemBusca, QWidget* alvoMenu2)
{
    d.PopupMenu1 = Nomeado(new QMenu(&d), "PopupMenu1");
    d.Pesquisar1 = ItemMenu(*d.PopupMenu1, "Pesquisar1", pesquisar, Qt::Key_F3);
    d.PopupMenu1->addSeparator()->setObjectName("N1");
    d.OK1 = ItemMenu(*d.PopupMenu1, "OK1", "OK", Qt::Key_Return);
    d.Cancela1 = ItemMenu(*d.PopupMenu1, "Cancela1", "Cancela", Qt::Key_Escape);
    ui::SetPopupMenu(alvoMenu1, d.PopupMenu1);

    d.PopupMenu2 = Nomeado(new QMenu(&d), "PopupMenu2");
    QAction* busca = ItemMenu(*d.PopupMenu2, nomeItemBusca, itemBusca, Qt::Key_Return);
    ui::SetPopupMenu(alvoMenu2, d.PopupMenu2);
    return busca;
}

// B_OK and OK1 accept, B_Cancela and Cancela1 cancel, the search button
// and Pesquisar1 search, the search panel's item searches and moves on.
template <class TDialogo, class TBotao>
void LigaPesquisa(TDialogo& d, TBotao* botaoBusca, void (TDialogo::*busca)(QObject*), QAction* itemBusca,
                  void (TDialogo::*buscaEAvanca)(QObject*))
{
    TDialogo* p = &d;
    ui::Connect(d.B_OK, &QToolButton::clicked, p, [p] { p->B_OKClick(p->B_OK); });
    ui::Connect(d.B_Cancela, &QToolButton::clicked, p, [p] { p->B_CancelaClick(p->B_Cancela); });
    ui::Connect(botaoBusca, &TBotao::clicked, p, [p, botaoBusca, busca] { (p->*busca)(botaoBusca); });
    ui::Connect(d.Pesquisar1, &QAction::triggered, p, [p, busca] { (p->*busca)(p->Pesquisar1); });
    ui::Connect(d.OK1, &QAction::triggered, p, [p] { p->B_OKClick(p->OK1); });
    ui::Connect(d.Cancela1, &QAction::triggered, p, [p] { p->B_CancelaClick(p->Cancela1); });
    ui::Connect(itemBusca, &QAction::triggered, p, [p, itemBusca, buscaEAvanca] { (p->*buscaEAvanca)(itemBusca); });
    if constexpr (requires { d.B_Localiza; })
        ui::Connect(d.Word_Search, &QLineEdit::textChanged, p,
                    [p] { p->B_Localiza->setEnabled(!p->Word_Search->text().isEmpty()); });
}

// A double click on DBGrid1 accepts; a title click orders.
template <class TDialogo>
void LigaGradePesquisa(TDialogo& d)
{
    TDialogo* p = &d;
    ui::Connect(d.DBGrid1, &QAbstractItemView::doubleClicked, p, [p] { p->DBGrid1DblClick(p->DBGrid1); });
    d.DBGrid1->OnTitleClick = [p](ui::TColumn& column) { p->DBGrid1TitleClick(column); };
}

// The grid follows its data source, so the source lets go first.
void SoltaGradePesquisa(ui::TDataSource& fonte, ui::TDataGridView& grade);

// Closes the query when Open leaves, however it leaves.
class TFechaAoSair {
public:
    explicit TFechaAoSair(db::TQuery& q) : q_(q) {}
    ~TFechaAoSair() { q_.Close(); }
    TFechaAoSair(const TFechaAoSair&) = delete;
    TFechaAoSair& operator=(const TFechaAoSair&) = delete;

private:
    db::TQuery& q_;
};

// The caller's select lines as "SELECT * FROM (" ... ") X" with the WHERE
// and ORDER BY markers after it.
db::TStringList SelectEntreMarcas(const std::vector<std::string>& linhas);

// The search controls shown or hidden, with F3 and the tool bar's search
// button where the dialog has one.
template <class TDialogo>
void OfereceBusca(TDialogo& d, bool busca)
{
    if constexpr (requires { d.B_Localiza; }) d.B_Localiza->setVisible(busca);
    d.Panel1->setVisible(busca);
    d.Pesquisar1->setEnabled(busca);
}

// ComboBox1 holds the query's columns, in order.
void ListaColunas(QComboBox& colunas, const db::TQuery& query);

// Shows the dialog; accepted on a row, the value of its 1-based result
// column, otherwise Null.
rtl::Variant MostraEDevolveColuna(ui::TForm& dialogo, db::TQuery& query, int ResultField);

// The search of the panel's column, comparison, letter case and text put
// into the closed query with its value bound.
template <class TDialogo>
void ColocaPesquisaDoPainel(TDialogo& d)
{
    ColocaPesquisa(*d.Query, *d.ComboBox1, *d.ComboBox2, CaixaPesquisa(d.RadioMaiuscula, d.RadioMinuscula),
                   d.Word_Search->text());
}

// After a search of the later dialogs: one row accepts at once; two or more
// leave the first current and end silently; none does nothing more.
template <class TDialogo>
void AceitaLinhaUnica(TDialogo& d, QObject* Sender)
{
    d.Query->First();
    if (d.Query->IsEmpty()) return;
    if (d.Query->RecordCount() == 1) {
        d.B_OKClick(Sender);
        return;
    }
    rtl::Abort();
}

// A title click of the field searches: the query closed, ordered by the
// field below the ORDER BY marker, and opened again by the dialog's own
// opening, under the hourglass. The field comes by value: the clicked
// column goes with the grid's columns once the query closes.
void OrdenaPesquisa(db::TQuery& query, std::string campo, const std::function<void()>& abre);
