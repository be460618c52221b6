/*
 * Runs a lookup that returns a whole row, or one column of several marked rows, as a list of
 * texts. The caller fills parametrosPesquisa and then calls Open, which opens the select, spreads
 * its fields over the grid columns, runs a first search and shows the dialog if that did not
 * settle it. Open records the places of the SEL and active fields in posSel_ and posAtivo_, which
 * the marking, the text colour and the result list depend on. Marks are written into the query's
 * cached rows. The parameters serve one Open and are cleared when it ends.
 */
#include "forms/C_PesquisaGlobal5Report.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#include "forms/Ampulheta.h"
#include "forms/C_PesquisaGlobal.h"
#include "forms/PesquisaComum.h"
#include "frame/Quarion.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/Dialogs.h"

// The destructor clears it, which matters because the owner, not the registration, frees the form.
TF_PesquisaGlobal5Report* F_PesquisaGlobal5Report = nullptr;

namespace {
// No release step: the owner frees it when the module unloads.
const bool registrado = quarion::RegistraInstancia({
    quarion::ordemPesquisaGlobal5Report, "F_PesquisaGlobal5Report",
    [](QObject* owner) { F_PesquisaGlobal5Report = ui::CreateForm<TF_PesquisaGlobal5Report>(owner); },
    {}});

const QColor kFundoSelecionado(10, 36, 106);

// The selected row in white on dark blue, the others in the row's colour;
// SEL drawn as a check box.
class TDesenhoLinha : public QStyledItemDelegate {
public:
    // The form is also the Qt parent and so frees the delegate; a view does not own its delegate.
    explicit TDesenhoLinha(TF_PesquisaGlobal5Report* form) : QStyledItemDelegate(form), form_(form) {}

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        // RecNo counts from 1 and the rows from 0: record 3 is row 2.
        const bool atual = index.row() == form_->Query->RecNo() - 1;
        // The highlight follows the query's current record, so Qt's own selection mark is removed
        // to keep the style from painting over it.
        option->state &= ~QStyle::State_Selected;
        option->backgroundBrush = atual ? kFundoSelecionado : QColor(Qt::white);
        option->palette.setColor(QPalette::Text, atual ? QColor(Qt::white) : form_->CorDoTexto(index.row()));
        // The grid column is compared with SEL's place in the query, so no field before SEL may be
        // left out of the grid.
        if (form_->parametrosPesquisa.utilizaMultiplasSelecao && index.column() == form_->PosicaoSel()) {
            option->features |= QStyleOptionViewItem::HasCheckIndicator;
            option->checkState = option->text == "1" ? Qt::Checked : Qt::Unchecked;
            // Otherwise the digit would be drawn beside the box.
            option->text.clear();
        }
    }

private:
    TF_PesquisaGlobal5Report* form_;
};

} // namespace

const std::vector<std::string>& TF_PesquisaGlobal5Report::Comparacoes() { return ComparacoesIniciadoPrimeiro(); }

TF_PesquisaGlobal5Report::TF_PesquisaGlobal5Report(QObject* owner)
    : query_(std::make_unique<db::TQuery>("Data_Base")), update_(std::make_unique<db::TUpdateSQL>())
{
    IniciaDialogoPesquisa(*this, "F_PesquisaGlobal5Report", 640, 460, owner);
    Query = query_.get();
    UpdateSQL1 = update_.get();
    // The marks stay in memory: the update object has no statements.
    Query->CachedUpdates = true;
    Query->SetUpdateObject(UpdateSQL1);

    TBarraFerramentas b = MontaBarraPesquisa(*this);
    // Panel1 is filled in here and is the parent of the panels built next.
    const TAreaPesquisa area = MontaAreaPesquisa(*b.Cliente, Panel1);

    Panel5 = Nomeado(new ui::TPanel(Panel1), "Panel5");
    auto* meio = new QVBoxLayout(Panel5);
    meio->setContentsMargins(0, 0, 0, 0);
    auto* linhaBusca = new QHBoxLayout();
    MontaCamposPesquisa(*this, Panel5, *linhaBusca);
    meio->addLayout(linhaBusca);
    pnlAtivo = Nomeado(new ui::TPanel(Panel5), "pnlAtivo");
    auto* ativo = new QHBoxLayout(pnlAtivo);
    ativo->setContentsMargins(0, 0, 0, 0);
    chkAtivos = Nomeado(new QCheckBox("Ativos", pnlAtivo), "chkAtivos");
    chkAtivos->setChecked(true);
    chkInativos = Nomeado(new QCheckBox("Inativos", pnlAtivo), "chkInativos");
    ativo->addWidget(chkAtivos);
    ativo->addWidget(chkInativos);
    ativo->addStretch();
    meio->addWidget(pnlAtivo);
    area.busca->addWidget(Panel5, 1);

    Panel3 = Nomeado(new ui::TPanel(Panel1), "Panel3");
    auto* caixa = new QVBoxLayout(Panel3);
    caixa->setContentsMargins(0, 0, 0, 0);
    MontaRadiosCaixa(Panel3, *caixa, TOrdemCaixa::MaiusculasPrimeiro, RadioMaiuscula, RadioMinuscula, RadioIdentico);
    area.busca->addWidget(Panel3);

    MontaFontePesquisa(*this);
    cxGrid1 = Nomeado(new ui::TcxGrid(b.Cliente), "cxGrid1");
    cxGrid1DBTableView1 = Nomeado(cxGrid1->View(), "cxGrid1DBTableView1");
    // Cells cannot be typed into; the marks change through MarcaLinha.
    cxGrid1DBTableView1->ReadOnly = true;
    cxGrid1DBTableView1->setSelectionBehavior(QAbstractItemView::SelectRows);
    cxGrid1DBTableView1->setItemDelegate(new TDesenhoLinha(this));
    cxGrid1DBTableView1->SetDataSource(DataSource1);
    area.cliente->addWidget(cxGrid1, 1);

    // Entry 0 is the mark column, 1 to 9 take data and 10 the active field. The names run one
    // ahead of the index: entry 1 is Column2, entry 9 is Column10.
    Colunas[0].Name = "grdColunSelecionado";
    for (std::size_t i = 1; i <= 9; ++i)
        Colunas[i].Name = "cxGrid1DBTableView1Column" + std::to_string(i + 1);
    Colunas[10].Name = "grdAtivo";
    Colunas[10].Visible = false;
    // These point into Colunas, so its entries must stay where they are for the life of the form.
    grdColunSelecionado = &Colunas[0];
    grdAtivo = &Colunas[10];

    pnlMultiplasSelecao = Nomeado(new ui::TPanel(b.Cliente), "pnlMultiplasSelecao");
    auto* marcas = new QHBoxLayout(pnlMultiplasSelecao);
    marcas->setContentsMargins(0, 0, 0, 0);
    auto botao = [&](const char* nome, const char* dica, const char* glifo) {
        auto* s = Nomeado(new ui::TSpeedButton(QString::fromUtf8(glifo), pnlMultiplasSelecao), nome);
        s->setToolTip(QString::fromUtf8(dica));
        marcas->addWidget(s);
        return s;
    };
    b_SelecionarTodos = botao("b_SelecionarTodos", "Selecionar Todos", "☑");
    b_DesmarcarTodos = botao("b_DesmarcarTodos", "Desmarcar Todos", "☐");
    b_InverterSelecao = botao("b_InverterSelecao", "Inverter Seleção", "⇄");
    marcas->addStretch();
    area.cliente->addWidget(pnlMultiplasSelecao);

    Localizar1 = MontaMenusPesquisa(*this, "&Localizar", this, "Localizar1", "Localizar", Word_Search);

    LigaPesquisa(*this, B_Localiza, &TF_PesquisaGlobal5Report::B_LocalizaClick, Localizar1,
                 &TF_PesquisaGlobal5Report::Localizar1Click);
    // clicked comes from the user and not from setChecked, so Open can reset the boxes without
    // starting a search.
    ui::Connect(chkAtivos, &QCheckBox::clicked, this, [this] { chkAtivosClick(chkAtivos); });
    ui::Connect(chkInativos, &QCheckBox::clicked, this, [this] { chkAtivosClick(chkInativos); });
    ui::Connect(b_SelecionarTodos, &QToolButton::clicked, this, [this] { b_SelecionarTodosClick(b_SelecionarTodos); });
    ui::Connect(b_DesmarcarTodos, &QToolButton::clicked, this, [this] { b_DesmarcarTodosClick(b_DesmarcarTodos); });
    ui::Connect(b_InverterSelecao, &QToolButton::clicked, this, [this] { b_InverterSelecaoClick(b_InverterSelecao); });
    ui::Connect(cxGrid1DBTableView1, &QAbstractItemView::doubleClicked, this,
                [this] { cxGrid1DBTableView1DblClick(cxGrid1DBTableView1); });
    // Tested at each click, since both the mode and the place of SEL change from one Open to the
    // next.
    ui::Connect(cxGrid1DBTableView1, &QAbstractItemView::clicked, this, [this](const QModelIndex& i) {
        if (parametrosPesquisa.utilizaMultiplasSelecao && i.column() == posSel_) grdColunSelecionadoClick(i.row());
    });

    LimpaParametros();
}

TF_PesquisaGlobal5Report::~TF_PesquisaGlobal5Report()
{
    if (F_PesquisaGlobal5Report == this) F_PesquisaGlobal5Report = nullptr;
    // Done in the body, while the query still exists: the members are destroyed before the child
    // widgets.
    SoltaGradePesquisa(*DataSource1, *cxGrid1DBTableView1);
}

// A fresh value, so that one caller's options do not reach the next on the shared instance.
void TF_PesquisaGlobal5Report::LimpaParametros() { parametrosPesquisa = TParametrosPesquisa{}; }

QColor TF_PesquisaGlobal5Report::CorDoTexto(int linha) const
{
    // isHidden reports an explicit hide, so it gives the right answer even before the form is on
    // screen.
    if (pnlAtivo->isHidden() || !Query->Active() || posAtivo_ < 0) return Qt::black;
    // Any value but "1" is painted red, an empty one included.
    return Query->RecordText(linha, posAtivo_) == "1" ? QColor(Qt::black) : QColor(Qt::red);
}

void TF_PesquisaGlobal5Report::AbreConsulta()
{
    Query->Close();
    // Rebuilding the whole text drops the previous search and its conditions. The caller's select
    // stands on its own line, so a "--" comment at its end cannot swallow the closing parenthesis.
    // As it becomes a subquery, conditions can name its output columns alone.
    Query->SQL = db::TStringList{"SELECT T.*  FROM (", parametrosPesquisa.Sql, ") T ", kClausulaWhere,
                                 kClausulaOrderBy};
    Query->Open();
}

void TF_PesquisaGlobal5Report::AplicaColunas()
{
    cxGrid1DBTableView1->ClearColumns();
    for (const TColunaGrade& c : Colunas)
        if (c.Visible && !c.FieldName.empty())
            // A blank title: an empty one would show the field's name.
            cxGrid1DBTableView1->AddColumn(c.FieldName, &c == grdColunSelecionado && c.Caption.empty() ? " " : c.Caption,
                                           -1, Qt::AlignCenter);
}

// The caller owns the list; a null pointer is what a cancel gives. A standard exception is caught
// here and ends in the same clean-up, so it does not reach the caller.
std::unique_ptr<db::TStringList> TF_PesquisaGlobal5Report::Open()
{
    std::unique_ptr<db::TStringList> lista;
    try {
        TParametrosPesquisa& p = parametrosPesquisa;
        const bool multipla = p.utilizaMultiplasSelecao;
        pnlMultiplasSelecao->setVisible(multipla);
        // The form is reused, so names left by the previous select would bring back columns that
        // the new one lacks.
        for (TColunaGrade& c : Colunas)
            c.FieldName.clear();
        grdColunSelecionado->Visible = multipla;
        // Any occurrence in the text counts, even within a longer name. A name given by the caller
        // must be in upper case, because the fields are upper-cased before they are compared with
        // it.
        if (p.nomeCampoAtivo.empty() && rtl::AnsiUpperCase(p.Sql).find("ATIVO") != std::string::npos)
            p.nomeCampoAtivo = "ATIVO";
        pnlAtivo->setVisible(!p.nomeCampoAtivo.empty());
        if (!p.nomeCampoAtivo.empty()) {
            grdAtivo->FieldName = p.nomeCampoAtivo;
            // Hiding the boxes does not lift the filter: the panel stays and chkAtivos is ticked
            // below, so the rows are limited to the active ones.
            chkAtivos->setVisible(!p.EscondeCheckAtivoInativo);
            chkInativos->setVisible(!p.EscondeCheckAtivoInativo);
        }
        AbreConsulta();
        OfereceBusca(*this, true);

        ListaColunas(*ComboBox1, *Query);
        // -1 means the select has no such field; the positions of an earlier Open must not
        // survive.
        posSel_ = posAtivo_ = -1;
        for (int i = 0; i < Query->FieldCount(); ++i) {
            const db::TField& f = Query->Fields[i];
            const std::string nome = rtl::AnsiUpperCase(f.FieldName());
            if (!p.nomeCampoAtivo.empty() && nome == p.nomeCampoAtivo) posAtivo_ = i;
            if (multipla && nome == "SEL") posSel_ = i;
            // With marks, field 0 goes to entry 0, which suits a select that begins with SEL.
            // Without them entry 0 is skipped and field 0 goes to entry 1.
            const int coluna = multipla ? i : i + 1;
            Colunas[std::size_t(db::CheckIndex(coluna, int(Colunas.size())))].FieldName = f.FieldName();
        }
        // Removed first, while list positions still match field positions. SEL is later looked up
        // by its text, as this removal may have moved it.
        if (posAtivo_ >= 0) ComboBox1->removeItem(posAtivo_);
        // The columns that a query column fills are shown, the rest hidden,
        // the active column's with them.
        const int n = ComboBox1->count() + (multipla ? 0 : 1);
        // Example: SEL, CODIGO, NOME, ATIVO leave 3 items once ATIVO is out, so n is 3 and entries
        // 1 and 2 show. Without SEL, 2 items plus 1 give the same n. The active field must be the
        // last of the select for this to hide it.
        for (int i = 1; i <= 9; ++i)
            Colunas[std::size_t(i)].Visible = i < n;
        if (multipla) grdColunSelecionado->Caption.clear();
        cxGrid1DBTableView1->horizontalHeader()->setSectionResizeMode(
            ComboBox1->count() > 3 ? QHeaderView::ResizeToContents : QHeaderView::Stretch);
        if (posSel_ >= 0) ComboBox1->removeItem(ComboBox1->findText("SEL", Qt::MatchFixedString));
        // Comes after the names, visibility and titles are settled, because the grid columns are
        // made from them.
        AplicaColunas();
        // DefaultField counts from 1 over the columns left, without SEL and the active one.
        ComboBox1->setCurrentIndex(p.DefaultField.AsInteger() - 1);
        ComboBox2->setCurrentIndex(p.DefaultOperator.AsInteger() - 1);
        Tag = 1;

        // The search of the show runs before the modal loop, which Qt cannot
        // leave before it starts: a search of one row accepts without it.
        chkInativos->setChecked(false);
        // The search below reads both boxes, so they are reset before it.
        chkAtivos->setChecked(true);
        // A leftover mrOk from the previous use would be taken as an answer and skip the dialog.
        SetModalResult(ui::mrNone);
        ui::Guard(this, [this] { B_LocalizaClick(this); });
        const int resultado = ModalResult() == ui::mrOk ? ui::mrOk : ui::ShowModal(*this);
        if (resultado == ui::mrOk) {
            lista = std::make_unique<db::TStringList>();
            MontaLista(*lista);
        }
        // The list is complete by now; MontaLista needs both the parameters and the open rows.
        LimpaParametros();
        Query->Close();
    } catch (const std::exception&) {
        LimpaParametros();
        Query->Close();
    }
    return lista;
}

// Gives one of two shapes: all fields of the current row in query order, or one text for each
// marked row. A single row found in multiple mode takes the first shape, marked or not, SEL's
// value included. With no rows in that mode the list is empty, not null.
void TF_PesquisaGlobal5Report::MontaLista(db::TStringList& lista)
{
    const bool multipla = parametrosPesquisa.utilizaMultiplasSelecao;
    if (multipla) Query->First();
    if (!multipla || Query->RecordCount() == 1) {
        for (int i = 0; i < Query->FieldCount(); ++i)
            lista.Add(Query->Fields[i].AsString());
        return;
    }
    const int sel = db::CheckIndex(posSel_, Query->FieldCount());
    // ResultField counts from SEL: with SEL at 0, a ResultField of 2 reads field 2, the second
    // after it.
    const int coluna = db::CheckIndex(posSel_ + int(parametrosPesquisa.ResultField.AsInteger()), Query->FieldCount());
    for (int r = 0; r < Query->RecordCount(); ++r)
        if (Query->RecordValue(r, sel).AsInteger() == 1) lista.Add(Query->RecordText(r, coluna));
}

void TF_PesquisaGlobal5Report::FormShow(QObject*)
{
    Word_Search->setFocus(Qt::OtherFocusReason);
    Word_Search->selectAll();
}

void TF_PesquisaGlobal5Report::B_OKClick(QObject*) { SetModalResult(ui::mrOk); }

void TF_PesquisaGlobal5Report::B_CancelaClick(QObject*) { SetModalResult(ui::mrCancel); }

void TF_PesquisaGlobal5Report::B_LocalizaClick(QObject* Sender)
{
    // Open calls this before the form is shown, when isVisible would still be false; isHidden
    // already answers correctly.
    const bool filtraAtivo = !pnlAtivo->isHidden();
    // Leaves before the query is touched, so the rows on screen remain.
    if (filtraAtivo && !chkAtivos->isChecked() && !chkInativos->isChecked()) {
        ui::MessageDlg("Informe uma das situações, \"Ativo\" ou \"Inativo\" !", ui::mtInformation, {ui::mbOK});
        return;
    }
    // The active condition of the last search stands after the ORDER BY marker, where the placing
    // of a new search line does not reach. Starting from a new text keeps such lines from piling
    // up.
    AbreConsulta();
    {
        TAmpulheta ampulheta;
        ColocaPesquisaDoPainel(*this);
        // It continues the search condition: no ordering follows the marker here.
        if (filtraAtivo) {
            // With just "Ativos" ticked and the field ATIVO, the added line is " AND ATIVO = 1 ".
            // Both boxes ticked add an empty line, so neither situation is left out.
            const std::string& campo = parametrosPesquisa.nomeCampoAtivo;
            if (chkAtivos->isChecked() && !chkInativos->isChecked()) Query->SQL.Add(" AND " + campo + " = 1 ");
            else if (chkInativos->isChecked() && !chkAtivos->isChecked()) Query->SQL.Add(" AND " + campo + " = 0 ");
            else Query->SQL.Add("");
        }
        Query->Open();
    }
    AceitaLinhaUnica(*this, Sender);
}

void TF_PesquisaGlobal5Report::Localizar1Click(QObject* Sender)
{
    B_LocalizaClick(Sender);
    cxGrid1DBTableView1->setFocus(Qt::OtherFocusReason);
}

// A tick searches at once; unticking the last box brings the message instead.
void TF_PesquisaGlobal5Report::chkAtivosClick(QObject* Sender) { B_LocalizaClick(Sender); }

void TF_PesquisaGlobal5Report::MarcaLinha(int linha, int valor)
{
    // Takes a 0-based row and needs posSel_ to be valid. The query is left on that row, so a
    // caller that must keep its place has to restore it.
    db::TField& sel = Query->Fields[posSel_];
    Query->RecNo(linha + 1);
    Query->Edit();
    sel.AsInteger(valor);
    Query->Post();
}

void TF_PesquisaGlobal5Report::Marca(TMarca marca)
{
    if (!Query->Active() || Query->IsEmpty() || posSel_ < 0) return;
    // Kept because each MarcaLinha moves the current record, which is also the highlighted row.
    const int atual = Query->RecNo();
    for (int r = 0; r < Query->RecordCount(); ++r) {
        int valor = marca == TMarca::Todos ? 1 : 0;
        // Here any value other than 0 counts as marked and becomes 0.
        if (marca == TMarca::Inverte) valor = Query->RecordValue(r, posSel_).AsInteger() == 0 ? 1 : 0;
        MarcaLinha(r, valor);
    }
    Query->RecNo(atual);
}

void TF_PesquisaGlobal5Report::b_SelecionarTodosClick(QObject*) { Marca(TMarca::Todos); }

void TF_PesquisaGlobal5Report::b_DesmarcarTodosClick(QObject*) { Marca(TMarca::Nenhum); }

void TF_PesquisaGlobal5Report::b_InverterSelecaoClick(QObject*) { Marca(TMarca::Inverte); }

void TF_PesquisaGlobal5Report::cxGrid1DBTableView1DblClick(QObject* Sender)
{
    // Sets the mark instead of switching it, because the first click of a double-click on SEL has
    // already switched it. Rows marked earlier stay in the result.
    if (parametrosPesquisa.utilizaMultiplasSelecao && Query->Active() && !Query->IsEmpty())
        MarcaLinha(Query->RecNo() - 1, 1);
    B_OKClick(Sender);
}

void TF_PesquisaGlobal5Report::grdColunSelecionadoClick(int linha)
{
    // The row comes from the view, so it is checked against the query before the record is moved.
    if (!Query->Active() || posSel_ < 0 || linha < 0 || linha >= Query->RecordCount()) return;
    MarcaLinha(linha, Query->RecordValue(linha, posSel_).AsInteger() == 1 ? 0 : 1);
}
