/*
 * Browse screen over a query that the descendant supplies in MainTable, which must be set before
 * the form shows. FormShow keeps the starting select, applies the rights and opens the query.
 * Filters go through Filtra, which hands that starting select and the last criterion, order and
 * extra condition to a filter form and reopens the query only when the result differs. A title
 * click rewrites the order in the query's text and remembers it for the next filter. Menu items
 * click the tool bar buttons, so both end in the same handlers.
 */
#include "forms/C_EntryGrid2.h"

#include <QApplication>

#include <memory>

#include "forms/Ampulheta.h"
#include "forms/C_EntryGrid5.h"
#include "forms/C_FiltroGlobal.h"
#include "forms/C_PesquisaGlobal.h"
#include "forms/Direitos.h"
#include "forms/U_Listagem.h"
#include "frame/C_Global_Form5.h"
#include "frame/Quarion.h"
#include "platform/rtl/SysUtils.h"

TF_EntryGrid2::TF_EntryGrid2(QWidget* parent) : ui::TForm(parent)
{
    setObjectName("F_EntryGrid2");
    setWindowTitle("F_EntryGrid2");
    KeyPreview = true;
    TBarraFerramentas b = CriaBarraFerramentas(*this);
    Panel_ToolBar = b.Panel_ToolBar;
    Panel_TopToolBar = b.Panel_TopToolBar;
    ToolBar1 = b.ToolBar1;
    Bevel_Panel = b.Bevel_Panel;
    Cliente = b.Cliente;
    B_Novo = b.Botao("B_Novo", "&Novo", 67, 26, "Cria um novo registro");
    B_Altera = b.Botao("B_Altera", "&Altera", 67, 26, "Altera o registro corrente");
    B_Exclui = b.Botao("B_Exclui", "&Exclui", 67, 26, "Exclui o registro corrente");
    b.Separador("ToolButton5", 8);
    B_Filtro = b.Botao("B_Filtro", "&Filtro", 67, 26, "Filtra os dados");
    B_Print = b.Botao("B_Print", "&Imprime", 67, 26, "Imprime relatório de conferência");
    // No code in this class enables the button again. Imprime1 stays enabled, but it works through
    // click(), which does nothing on a disabled button.
    B_Print->setEnabled(false);
    b.Separador("ToolButton6", 8);
    B_Sair = b.Botao("B_Sair", "&Sair", 67, 26, "Fechar a tela");

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName("PopupMenu1");
    auto item = [this](const char* nome, const char* caption, const QKeySequence& atalho) {
        QAction* a = PopupMenu1->addAction(QString::fromUtf8(caption));
        a->setObjectName(nome);
        // Permisses1 passes an empty sequence and so gets no shortcut.
        if (!atalho.isEmpty()) a->setShortcut(atalho);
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
    PopupMenu1->addSeparator()->setObjectName("N3");
    Permisses1 = item("Permisses1", "Permissões", QKeySequence());
    ui::SetPopupMenu(this, PopupMenu1);

    ui::Connect(B_Novo, &QToolButton::clicked, this, [this] { B_NovoClick(B_Novo); });
    ui::Connect(B_Altera, &QToolButton::clicked, this, [this] { B_AlteraClick(B_Altera); });
    ui::Connect(B_Exclui, &QToolButton::clicked, this, [this] { B_ExcluiClick(B_Exclui); });
    ui::Connect(B_Filtro, &QToolButton::clicked, this, [this] { B_FiltroClick(B_Filtro); });
    ui::Connect(B_Print, &QToolButton::clicked, this, [this] { B_PrintClick(B_Print); });
    ui::Connect(B_Sair, &QToolButton::clicked, this, [this] { B_SairClick(B_Sair); });
    // Each item clicks its button, so it does exactly what the button does.
    const std::pair<QAction*, ui::TSpeedButton*> itens[] = {{Novo1, B_Novo},     {Altera1, B_Altera},
                                                            {Exclui1, B_Exclui}, {Filtro1, B_Filtro},
                                                            {Imprime1, B_Print}, {Sair1, B_Sair}};
    for (const auto& [a, botao] : itens)
        ui::Connect(a, &QAction::triggered, this, [botao] { botao->click(); });
}

TF_EntryGrid2::~TF_EntryGrid2() = default;

void TF_EntryGrid2::FormCreate(QObject*) {}

void TF_EntryGrid2::FormShow(QObject*)
{
    // A descendant that filters another query than the one it lists sets it before the form shows;
    // otherwise the filter works on MainTable.
    if (!MainTableFiltro) SetMaintableFiltro(MainTable);
    // Taken before any filter of this showing, so that Filtra hands over the plain select and a
    // new filter does not build on the previous one.
    SQL_INICIAL_Filtro = MainTableFiltro->SQL.Text();
    QApplication::processEvents();
    const TDireitos d = LeDireitos();
    NO_Insert = d.NO_Insert;
    NO_Update = d.NO_Update;
    NO_Delete = d.NO_Delete;
    B_Novo->setEnabled(!NO_Insert);
    // Without the change right the button is renamed, not disabled: the row can still be opened
    // for viewing.
    B_Altera->setText(NO_Update ? "&Visualiza" : "&Altera");
    B_Exclui->setEnabled(!NO_Delete);
    // The menu items copy the buttons' state, so these lines must come after the buttons are set.
    Novo1->setEnabled(B_Novo->isEnabled());
    Altera1->setEnabled(B_Altera->isEnabled());
    Exclui1->setEnabled(B_Exclui->isEnabled());
    MainTable->Open();
}

void TF_EntryGrid2::FormDestroy(QObject*)
{
    // A descendant that never assigned a query can still call this.
    if (MainTable) MainTable->Close();
}

void TF_EntryGrid2::FormKeyPress(QObject*, char16_t& Key)
{
    if (Key != 13) return;
    // Zeroing the key marks Enter as used up; it only moves the focus to the next control.
    Key = 0;
    SelectNext();
}

void TF_EntryGrid2::B_NovoClick(QObject*) {}
void TF_EntryGrid2::B_AlteraClick(QObject*) {}
void TF_EntryGrid2::B_ExcluiClick(QObject*) {}

void TF_EntryGrid2::B_SairClick(QObject*) { Close(); }

// The dialog starts with the extra condition last applied through AplicaFiltro, so a filter chosen
// by the user is built with it too.
void TF_EntryGrid2::B_FiltroClick(QObject*) { Filtra(false, ULTIMA_CONDICAO_EXTRA); }

void TF_EntryGrid2::AplicaFiltro(const std::string& Condicao) { Filtra(true, Condicao); }

// Runs the filter form, with its dialog or hidden (oculto), copies its results out, and compares
// them with what the query already holds. Only a real difference updates the remembered criterion
// and order and reopens the query.
void TF_EntryGrid2::Filtra(bool oculto, const std::string& condicaoExtra)
{
    // Read before the filter form receives the query, so the comparison below is with the text as
    // it was on entry.
    const std::string lembrado = MainTableFiltro->SQL.Text();
    std::unique_ptr<TF_FiltroGlobal> f(ui::CreateForm<TF_FiltroGlobal>());
    ui::SetOwner(f.get(), quarion::Application());
    f->SQL_MAINTABLE = SQL_INICIAL_Filtro;
    f->SetCriterio(ULTIMO_CRITERIO_Filtro);
    f->CONDICAO_EXTRA = condicaoExtra;
    f->SetClassificacao(CommaTextItems(ULTIMO_ORDER_BY_Filtro));
    const std::string novo = f->Filtro(*MainTableFiltro, oculto);
    const std::vector<std::array<rtl::Variant, 3>> parametros = f->ParametersValues;
    f->ParametersValues.clear();
    const std::string criterio = f->Criterio();
    const std::string ordem = CommaText(f->Classificacao());
    const std::string extra = f->CONDICAO_EXTRA;
    // The form is destroyed before the query reopens; everything needed from it has been copied
    // into locals above.
    f.reset();

    // The query's text ends in a line break, the built select does not. The
    // criterion's values are bound: the same text with other values filters anew.
    bool mesmosValores = true;
    // Each entry holds the value at 0, the parameter name at 1 and the data type as an integer at
    // 2. If a parameter is bound to 10 and the new criterion gives 20, the flag turns false
    // although the text is identical. A parameter the query does not have counts as a difference,
    // and with no parameters the text alone decides.
    for (const auto& linha : parametros) {
        const db::TParam* p = MainTableFiltro->Params.FindParam(linha[1].AsString());
        mesmosValores = mesmosValores && p && p->Value() == linha[0] && int(p->DataType()) == linha[2].AsInteger();
    }
    // Leaving here keeps the open rows and all the remembered filter state untouched.
    if (mesmosValores && rtl::AnsiUpperCase(rtl::Trim(novo)) == rtl::AnsiUpperCase(rtl::Trim(lembrado))) return;
    TAmpulheta ampulheta;
    ULTIMO_CRITERIO_Filtro = criterio;
    ULTIMO_ORDER_BY_Filtro = ordem;
    // Only AplicaFiltro changes the remembered condition; the dialog path was merely given it.
    if (oculto) ULTIMA_CONDICAO_EXTRA = extra;
    // The values are bound after the new text is set, because they are looked up by name in the
    // query, and before Open, which runs the select with them.
    MainTableFiltro->SQL.SetText(novo);
    // Parameters the descendant had bound survive the new text.
    for (const auto& linha : parametros) {
        db::TParam& p = MainTableFiltro->ParamByName(linha[1].AsString());
        p.DataType(db::TFieldType(linha[2].AsInteger()));
        p.Value(linha[0]);
    }
    MainTableFiltro->Open();
}

void TF_EntryGrid2::B_PrintClick(QObject*)
{
    const std::string titulo = "Listagem " + windowTitle().toStdString();
    // Without a data grid the views are tried; ImprimeListagem5 returns without a report when both
    // are null.
    if (!Grid) {
        ImprimeListagem5(nullptr, cxGridTV, cxGridBandTV, titulo);
        return;
    }
    std::unique_ptr<TF_Listagem> relatorio(new TF_Listagem(quarion::Application()));
    relatorio->CriaRelatorio(Grid);
    relatorio->QRLabel1->Caption = titulo;
    relatorio->Preview();
}

void TF_EntryGrid2::OnCliqueTitulo(ui::TColumn& Column)
{
    db::TField* campo = Column.Field();
    // A column not tied to a field has nothing to order by.
    if (!campo) return;
    // The query comes from the clicked field, not from MainTable, so a descendant can bind this
    // handler to several grids.
    db::TQuery& q = campo->DataSet();
    const std::string citado = CampoCitado(campo->FieldName());
    TAmpulheta ampulheta;
    q.SQL.SetText(OrdenaNaMarca(q.SQL.Text(), citado));
    q.Open();
    // Only the order of the filtered query is remembered: the next filter form starts with it, and
    // filtering keeps the order the user clicked. Another grid's query must not overwrite it.
    if (&q == MainTableFiltro) ULTIMO_ORDER_BY_Filtro = citado;
}
