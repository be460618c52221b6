#include "forms/C_PesquisaGlobal.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QVBoxLayout>

#include "forms/Ampulheta.h"
#include "frame/C_Global_Form5.h"
#include "frame/Quarion.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/Dialogs.h"

TF_PesquisaGlobal* F_PesquisaGlobal = nullptr;

namespace {
const bool registrado = quarion::RegistraInstancia({
    quarion::ordemPesquisaGlobal, "F_PesquisaGlobal",
    [](QObject* owner) { F_PesquisaGlobal = ui::CreateForm<TF_PesquisaGlobal>(owner); },
    [] { quarion::Libera(F_PesquisaGlobal); }});

const char* const kAsc = " ASC /* ORDER ASC */";
const char* const kDesc = " DESC /* ORDER DESC */";

bool Contem(const std::string& texto, const std::string& trecho) { return texto.find(trecho) != std::string::npos; }

std::string SemQuebraFinal(std::string s)
{
    if (!s.empty() && s.back() == '\n') s.pop_back();
    if (!s.empty() && s.back() == '\r') s.pop_back();
    return s;
}

// Names, types and values of a query's parameters, to survive a new text.
struct TCopiaParametros {
    struct Item {
        std::string nome;
        db::TFieldType tipo;
        rtl::Variant valor;
    };
    std::vector<Item> itens;

    explicit TCopiaParametros(const db::TQuery& q)
    {
        for (int i = 0; i < q.Params.Count(); ++i)
            itens.push_back({q.Params[i].Name(), q.Params[i].DataType(), q.Params[i].Value()});
    }
    void Devolve(db::TQuery& q) const
    {
        for (const Item& i : itens)
            if (db::TParam* p = q.Params.FindParam(i.nome)) {
                p->DataType(i.tipo);
                p->Value(i.valor);
            }
    }
};

} // namespace

std::string CampoCitado(const std::string& nome)
{
    return "\"" + rtl::StringReplace(nome, "\"", "\"\"", rtl::rfReplaceAll) + "\"";
}

std::string OrdenaNaMarca(const std::string& sql, const std::string& campoCitado)
{
    const std::string direcao = Contem(sql, "ORDER BY " + campoCitado + kAsc) ? kDesc : kAsc;
    const std::size_t marca = sql.find(kClausulaOrderBy);
    std::string texto = marca != std::string::npos ? sql.substr(0, marca) : "SELECT * FROM (" + sql + ") X";
    if (!texto.empty() && texto.back() != '\n') texto += '\n';
    return texto + kClausulaOrderBy + "\n" + "ORDER BY " + campoCitado + direcao + "\n";
}

std::string OrdenacaoPorColuna(const std::string& sql, const std::string& campo)
{
    const std::string citado = CampoCitado(campo);
    if (Contem(sql, kClausulaOrderBy)) return OrdenaNaMarca(sql, citado);

    // Plain substring searches: the first occurrence counts wherever it stands.
    const std::string minusculo = rtl::LowerCase(sql);
    const std::size_t onde = minusculo.find("where");
    const std::size_t ordem = minusculo.find("order by");
    const std::size_t fim = SemQuebraFinal(sql).size();
    auto trecho = [&](std::size_t de, std::size_t ate) {
        return de < ate && de <= sql.size() ? sql.substr(de, ate - de) : std::string();
    };

    std::string cabeca = sql;
    if (onde != std::string::npos) cabeca = sql.substr(0, onde);
    else if (ordem != std::string::npos) cabeca = sql.substr(0, ordem);
    std::string condicao;
    if (onde != std::string::npos) condicao = trecho(onde + 6, ordem != std::string::npos ? ordem : fim);
    std::string ordenacao;
    if (ordem != std::string::npos) ordenacao = trecho(ordem + 9, fim);

    std::string novo = cabeca;
    if (!rtl::Trim(condicao).empty()) novo += " where " + rtl::Trim(condicao);
    const std::string direcao = Contem(sql, " order by " + citado + kAsc) ? kDesc : kAsc;
    if (ordenacao != citado) novo += " order by " + citado + direcao;
    return novo;
}

void OrdenaGridPorColuna(ui::TDataGridView& grid, ui::TColumn& column)
{
    TAmpulheta ampulheta;
    db::TQuery* q = grid.DataSource() ? grid.DataSource()->DataSet() : nullptr;
    if (!q) return;
    // The column goes with the grid's columns once the query reopens.
    const std::string campo = column.FieldName;
    const std::string antigo = q->SQL.Text();
    const TCopiaParametros parametros(*q);
    q->SQL.SetText(OrdenacaoPorColuna(antigo, campo));
    parametros.Devolve(*q);
    try {
        q->Close();
        q->Open();
    } catch (const std::exception&) {
        ui::MessageDlg("Erro no filtro!", ui::mtError, {ui::mbOK});
        q->SQL.SetText(antigo);
        parametros.Devolve(*q);
        q->Close();
        q->Open();
        rtl::Abort();
    }
}

// --- the dialog --------------------------------------------------------------------

TF_PesquisaGlobal::TF_PesquisaGlobal(QObject* owner)
    : query_(std::make_unique<db::TQuery>("Data_Base"))
{
    setObjectName("F_PesquisaGlobal");
    setWindowTitle("Pesquisa ");
    resize(560, 420);
    ui::SetOwner(this, owner);
    Query = query_.get();

    TBarraFerramentas b = CriaBarraFerramentas(*this);
    Panel_ToolBar = b.Panel_ToolBar;
    Panel_TopToolBar = b.Panel_TopToolBar;
    ToolBar1 = b.ToolBar1;
    Bevel_Panel = b.Bevel_Panel;
    B_OK = b.Botao("B_OK", "&OK", 76, 25);
    B_Cancela = b.Botao("B_Cancela", "&Cancela", 76, 25);

    auto* cliente = new QVBoxLayout(b.Cliente);
    cliente->setContentsMargins(4, 4, 4, 4);
    Panel1 = new ui::TPanel(b.Cliente);
    Panel1->setObjectName("Panel1");
    auto* busca = new QHBoxLayout(Panel1);
    busca->setContentsMargins(0, 0, 0, 0);
    Label1 = new QLabel("Modo de Pesquisa:", Panel1);
    Label1->setObjectName("Label1");
    RadioButton1 = new QRadioButton("Conteúdo", Panel1);
    RadioButton1->setObjectName("RadioButton1");
    RadioButton1->setChecked(true);
    RadioButton2 = new QRadioButton("Iniciado por", Panel1);
    RadioButton2->setObjectName("RadioButton2");
    RadioButton3 = new QRadioButton("Finalizado por", Panel1);
    RadioButton3->setObjectName("RadioButton3");
    Word_Search = new ui::TEdit(Panel1);
    Word_Search->setObjectName("Word_Search");
    B_Pesquisa = new QPushButton("&Pesquisar", Panel1);
    B_Pesquisa->setObjectName("B_Pesquisa");
    B_Pesquisa->setAutoDefault(false);
    for (QWidget* w : std::vector<QWidget*>{Label1, RadioButton1, RadioButton2, RadioButton3, Word_Search, B_Pesquisa})
        busca->addWidget(w);
    cliente->addWidget(Panel1);

    DataSource1 = new ui::TDataSource(this, Query);
    DataSource1->setObjectName("DataSource1");
    DBGrid1 = new ui::TDBGrid(b.Cliente);
    DBGrid1->setObjectName("DBGrid1");
    DBGrid1->ReadOnly = true;
    QFont titulos = DBGrid1->horizontalHeader()->font();
    titulos.setBold(true);
    DBGrid1->horizontalHeader()->setFont(titulos);
    DBGrid1->SetDataSource(DataSource1);
    cliente->addWidget(DBGrid1, 1);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName("PopupMenu1");
    Pesquisar1 = PopupMenu1->addAction("&Pesquisar");
    Pesquisar1->setObjectName("Pesquisar1");
    Pesquisar1->setShortcut(QKeySequence(Qt::Key_F3));
    PopupMenu1->addSeparator()->setObjectName("N1");
    OK1 = PopupMenu1->addAction("OK");
    OK1->setObjectName("OK1");
    OK1->setShortcut(QKeySequence(Qt::Key_Return));
    Cancela1 = PopupMenu1->addAction("Cancela");
    Cancela1->setObjectName("Cancela1");
    Cancela1->setShortcut(QKeySequence(Qt::Key_Escape));
    ui::SetPopupMenu(DBGrid1, PopupMenu1);

    PopupMenu2 = new QMenu(this);
    PopupMenu2->setObjectName("PopupMenu2");
    Pesquisar2 = PopupMenu2->addAction("&Localizar");
    Pesquisar2->setObjectName("Pesquisar2");
    Pesquisar2->setShortcut(QKeySequence(Qt::Key_Return));
    ui::SetPopupMenu(Panel1, PopupMenu2);

    ui::Connect(B_OK, &QToolButton::clicked, this, [this] { B_OKClick(B_OK); });
    ui::Connect(B_Cancela, &QToolButton::clicked, this, [this] { B_CancelaClick(B_Cancela); });
    ui::Connect(B_Pesquisa, &QPushButton::clicked, this, [this] { B_PesquisaClick(B_Pesquisa); });
    ui::Connect(Pesquisar1, &QAction::triggered, this, [this] { B_PesquisaClick(Pesquisar1); });
    ui::Connect(OK1, &QAction::triggered, this, [this] { B_OKClick(OK1); });
    ui::Connect(Cancela1, &QAction::triggered, this, [this] { B_CancelaClick(Cancela1); });
    ui::Connect(Pesquisar2, &QAction::triggered, this, [this] { Pesquisar2Click(Pesquisar2); });
    ui::Connect(DBGrid1, &QAbstractItemView::doubleClicked, this, [this] { DBGrid1DblClick(DBGrid1); });
    DBGrid1->OnTitleClick = [this](ui::TColumn& column) { DBGrid1TitleClick(column); };
}

TF_PesquisaGlobal::~TF_PesquisaGlobal()
{
    if (F_PesquisaGlobal == this) F_PesquisaGlobal = nullptr;
    // The grid follows its data source, so the source lets go first.
    DataSource1->SetDataSet(nullptr);
    DBGrid1->SetDataSource(nullptr);
}

rtl::Variant TF_PesquisaGlobal::Open()
{
    // The markers around the caller's select, once per select it writes.
    if (!Contem(Query->SQL.Text(), kClausulaOrderBy)) {
        db::TStringList linhas;
        linhas.Add("SELECT * FROM (");
        for (const std::string& l : Query->SQL.Lines())
            linhas.Add(l);
        linhas.Add(") X");
        linhas.Add(kClausulaWhere);
        linhas.Add(kClausulaOrderBy);
        const TCopiaParametros parametros(*Query);
        Query->SQL = linhas;
        parametros.Devolve(*Query);
    }
    struct TFecha {
        db::TQuery* q;
        ~TFecha() { q->Close(); }
    } fecha{Query};

    if (ui::ShowModal(*this) != ui::mrOk || !Query->Active()) return {};
    Results.assign(std::size_t(Query->FieldCount()), rtl::Variant());
    for (int i = 0; i < Query->FieldCount(); ++i)
        Results[std::size_t(i)] = Query->Fields[i].AsVariant();
    return GetResults(ResultField);
}

rtl::Variant TF_PesquisaGlobal::GetResults(int index) const
{
    return Results[db::CheckIndex(index - 1, int(Results.size()))];
}

void TF_PesquisaGlobal::DefineParametro()
{
    const std::string texto = rtl::AnsiUpperCase(rtl::Trim(Word_Search->text().toStdString()));
    std::string valor = "%" + texto + "%";
    if (RadioButton2->isChecked()) valor = texto + "%";
    else if (RadioButton3->isChecked()) valor = "%" + texto;
    Query->ParamByName("WordSearch").AsString(valor);
}

void TF_PesquisaGlobal::FormShow(QObject*)
{
    Pesquisar1->setEnabled(WordSearch);
    Word_Search->clear();
    Panel1->setVisible(WordSearch);
    if (WordSearch) {
        Word_Search->setFocus(Qt::OtherFocusReason);
        DefineParametro();
    } else {
        DBGrid1->setFocus(Qt::OtherFocusReason);
    }
    Query->Close();
    Query->Open();
}

void TF_PesquisaGlobal::B_OKClick(QObject*) { SetModalResult(ui::mrOk); }

void TF_PesquisaGlobal::B_CancelaClick(QObject*) { SetModalResult(ui::mrCancel); }

void TF_PesquisaGlobal::B_PesquisaClick(QObject*)
{
    DefineParametro();
    Query->Close();
    Query->Open();
}

void TF_PesquisaGlobal::Pesquisar2Click(QObject* Sender)
{
    B_PesquisaClick(Sender);
    DBGrid1->setFocus(Qt::OtherFocusReason);
}

void TF_PesquisaGlobal::DBGrid1DblClick(QObject*) { SetModalResult(ui::mrOk); }

void TF_PesquisaGlobal::DBGrid1TitleClick(ui::TColumn& Column) { OrdenaGridPorColuna(*DBGrid1, Column); }
