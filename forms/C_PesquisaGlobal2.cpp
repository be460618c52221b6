#include "forms/C_PesquisaGlobal2.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QVBoxLayout>

#include "forms/Ampulheta.h"
#include "forms/C_PesquisaGlobal.h"
#include "frame/C_Global_Form5.h"
#include "frame/Quarion.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/Dialogs.h"

TF_PesquisaGlobal2* F_PesquisaGlobal2 = nullptr;

namespace {
const bool registrado = quarion::RegistraInstancia({
    quarion::ordemPesquisaGlobal2, "F_PesquisaGlobal2",
    [](QObject* owner) { F_PesquisaGlobal2 = ui::CreateForm<TF_PesquisaGlobal2>(owner); },
    [] { quarion::Libera(F_PesquisaGlobal2); }});

// The last entry holding the text, -1 when none does.
int UltimaLinhaCom(const std::vector<std::string>& linhas, const std::string& texto)
{
    for (int i = int(linhas.size()) - 1; i >= 0; --i)
        if (linhas[std::size_t(i)].find(texto) != std::string::npos) return i;
    return -1;
}

db::TStringList ListaDe(const std::vector<std::string>& linhas)
{
    db::TStringList l;
    for (const std::string& s : linhas)
        l.Add(s);
    return l;
}

} // namespace

TCaixaPesquisa CaixaPesquisa(const QRadioButton* maiusculas, const QRadioButton* minusculas)
{
    if (maiusculas->isChecked()) return TCaixaPesquisa::Maiusculas;
    if (minusculas->isChecked()) return TCaixaPesquisa::Minusculas;
    return TCaixaPesquisa::Identico;
}

TPredicado Predicado(const std::string& operador, const std::string& valor)
{
    const std::string v = rtl::Trim(valor);
    if (operador == "Contendo") return {"LIKE :ValorPesquisa", "%" + v + "%"};
    if (operador == "Iniciado") return {"LIKE :ValorPesquisa", v + "%"};
    if (operador == "Finalizado") return {"LIKE :ValorPesquisa", "%" + v};
    return {operador + " :ValorPesquisa", v};
}

TLinhaPesquisa LinhaPesquisa(const std::string& coluna, bool colunaTexto, TCaixaPesquisa caixa,
                             const std::string& operador, const std::string& digitado)
{
    const TPredicado p = Predicado(operador, digitado);
    const bool like = p.comparacao.rfind("LIKE", 0) == 0;
    // Upper, Lower and LIKE take text; a number or a date is read as text
    // there, as the system's database reads it.
    std::string campo = CampoCitado(coluna);
    if (!colunaTexto && (like || caixa != TCaixaPesquisa::Identico)) campo = "CAST(" + campo + " AS VARCHAR(4000))";
    std::string valor = p.valor;
    switch (caixa) {
    case TCaixaPesquisa::Maiusculas:
        campo = "Upper(" + campo + ")";
        valor = rtl::AnsiUpperCase(valor);
        break;
    case TCaixaPesquisa::Minusculas:
        campo = "Lower(" + campo + ")";
        valor = rtl::AnsiLowerCase(valor);
        break;
    case TCaixaPesquisa::Identico: break;
    }
    return {"WHERE " + campo + " " + p.comparacao, valor};
}

void AdicionaColuna(QComboBox& colunas, const db::TField& campo)
{
    colunas.addItem(QString::fromStdString(campo.FieldName()), campo.DataType() == db::ftString);
}

bool ColunaTexto(const QComboBox& colunas)
{
    const QVariant texto = colunas.currentData();
    return !texto.isValid() || texto.toBool();
}

void ColocaLinhaPesquisa(db::TStringList& sql, const std::string& linha)
{
    std::vector<std::string> linhas = sql.Lines();
    const int onde = UltimaLinhaCom(linhas, kClausulaWhere);
    const int ordem = UltimaLinhaCom(linhas, kClausulaOrderBy);
    if (onde >= 0 && ordem > onde) linhas.erase(linhas.begin() + onde, linhas.begin() + ordem);
    const int em = onde >= 0 ? onde : (ordem >= 0 ? ordem : int(linhas.size()));
    linhas.insert(linhas.begin() + em, {kClausulaWhere, linha});
    sql = ListaDe(linhas);
}

void ColocaPesquisa(db::TQuery& query, const QComboBox& colunas, const QComboBox& comparacoes, TCaixaPesquisa caixa,
                    const QString& digitado)
{
    const TLinhaPesquisa l = LinhaPesquisa(colunas.currentText().toStdString(), ColunaTexto(colunas), caixa,
                                           comparacoes.currentText().toStdString(), digitado.toStdString());
    query.Close();
    ColocaLinhaPesquisa(query.SQL, l.linha);
    query.ParamByName("ValorPesquisa").AsString(l.valor);
}

void ColocaOrdenacaoPesquisa(db::TStringList& sql, const std::string& campo)
{
    std::vector<std::string> linhas = sql.Lines();
    const int ordem = UltimaLinhaCom(linhas, kClausulaOrderBy);
    if (ordem >= 0) linhas.erase(linhas.begin() + ordem, linhas.end());
    linhas.push_back(kClausulaOrderBy);
    linhas.push_back("ORDER BY " + CampoCitado(campo));
    sql = ListaDe(linhas);
}

// --- the dialog ------------------------------------------------------------------

const std::vector<std::string>& TF_PesquisaGlobal2::Comparacoes()
{
    static const std::vector<std::string> c{"Contendo", "Iniciado", "Finalizado", "=", "<", "<=", ">", ">=", "<>"};
    return c;
}

TF_PesquisaGlobal2::TF_PesquisaGlobal2(QObject* owner) : query_(std::make_unique<db::TQuery>("Data_Base"))
{
    setObjectName("F_PesquisaGlobal2");
    setWindowTitle("Pesquisa ");
    resize(600, 420);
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
    ComboBox1 = new QComboBox(Panel1);
    ComboBox1->setObjectName("ComboBox1");
    ComboBox2 = new QComboBox(Panel1);
    ComboBox2->setObjectName("ComboBox2");
    for (const std::string& c : Comparacoes())
        ComboBox2->addItem(QString::fromStdString(c));
    Word_Search = new ui::TEdit(Panel1);
    Word_Search->setObjectName("Word_Search");
    RadioMinuscula = new QRadioButton("Mi&núsculas", Panel1);
    RadioMinuscula->setObjectName("RadioMinuscula");
    RadioMaiuscula = new QRadioButton("&Maiúsculas", Panel1);
    RadioMaiuscula->setObjectName("RadioMaiuscula");
    RadioMaiuscula->setChecked(true);
    RadioIdentico = new QRadioButton("&Idêntico", Panel1);
    RadioIdentico->setObjectName("RadioIdentico");
    B_Pesquisa = new QPushButton("&Pesquisar", Panel1);
    B_Pesquisa->setObjectName("B_Pesquisa");
    B_Pesquisa->setAutoDefault(false);
    for (QWidget* w : std::vector<QWidget*>{ComboBox1, ComboBox2, Word_Search, RadioMinuscula, RadioMaiuscula,
                                            RadioIdentico, B_Pesquisa})
        busca->addWidget(w);
    busca->setStretchFactor(Word_Search, 1);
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
    ui::SetPopupMenu(this, PopupMenu1);

    // Enter on any control of the search panel searches.
    PopupMenu2 = new QMenu(this);
    PopupMenu2->setObjectName("PopupMenu2");
    Localizar1 = PopupMenu2->addAction("&Localizar");
    Localizar1->setObjectName("Localizar1");
    Localizar1->setShortcut(QKeySequence(Qt::Key_Return));
    ui::SetPopupMenu(Panel1, PopupMenu2);

    ui::Connect(B_OK, &QToolButton::clicked, this, [this] { B_OKClick(B_OK); });
    ui::Connect(B_Cancela, &QToolButton::clicked, this, [this] { B_CancelaClick(B_Cancela); });
    ui::Connect(B_Pesquisa, &QPushButton::clicked, this, [this] { B_PesquisaClick(B_Pesquisa); });
    ui::Connect(Pesquisar1, &QAction::triggered, this, [this] { B_PesquisaClick(Pesquisar1); });
    ui::Connect(OK1, &QAction::triggered, this, [this] { B_OKClick(OK1); });
    ui::Connect(Cancela1, &QAction::triggered, this, [this] { B_CancelaClick(Cancela1); });
    ui::Connect(Localizar1, &QAction::triggered, this, [this] { Localizar1Click(Localizar1); });
    ui::Connect(DBGrid1, &QAbstractItemView::doubleClicked, this, [this] { DBGrid1DblClick(DBGrid1); });
    DBGrid1->OnTitleClick = [this](ui::TColumn& column) { DBGrid1TitleClick(column); };
}

TF_PesquisaGlobal2::~TF_PesquisaGlobal2()
{
    if (F_PesquisaGlobal2 == this) F_PesquisaGlobal2 = nullptr;
    // The grid follows its data source, so the source lets go first.
    DataSource1->SetDataSet(nullptr);
    DBGrid1->SetDataSource(nullptr);
}

rtl::Variant TF_PesquisaGlobal2::Open(const std::string& SQL, int ResultField, int DefaultField,
                                      int DefaultOperator, pgStyle Style)
{
    struct TFecha {
        db::TQuery* q;
        ~TFecha() { q->Close(); }
    } fecha{Query};
    Query->Close();
    Query->SQL = db::TStringList{"SELECT * FROM (", SQL, ") X", kClausulaWhere, kClausulaOrderBy};
    Query->Open();

    const bool busca = Style == pgWordSearch;
    Panel1->setVisible(busca);
    Pesquisar1->setEnabled(busca);
    if (busca) {
        ComboBox1->clear();
        for (int i = 0; i < Query->FieldCount(); ++i)
            AdicionaColuna(*ComboBox1, Query->Fields[i]);
        ComboBox1->setCurrentIndex(DefaultField - 1);
        ComboBox2->setCurrentIndex(DefaultOperator - 1);
    }

    if (ui::ShowModal(*this) != ui::mrOk || !Query->Active() || Query->IsEmpty()) return {};
    return Query->Fields[db::CheckIndex(ResultField - 1, Query->FieldCount())].AsVariant();
}

void TF_PesquisaGlobal2::FormShow(QObject*)
{
    if (Word_Search->isVisibleTo(this) && Word_Search->isEnabled()) Word_Search->setFocus(Qt::OtherFocusReason);
}

void TF_PesquisaGlobal2::B_OKClick(QObject*) { SetModalResult(ui::mrOk); }

void TF_PesquisaGlobal2::B_CancelaClick(QObject*) { SetModalResult(ui::mrCancel); }

void TF_PesquisaGlobal2::B_PesquisaClick(QObject*)
{
    TAmpulheta ampulheta;
    ColocaPesquisa(*Query, *ComboBox1, *ComboBox2, CaixaPesquisa(RadioMaiuscula, RadioMinuscula), Word_Search->text());
    Query->Open();
}

void TF_PesquisaGlobal2::Localizar1Click(QObject* Sender)
{
    B_PesquisaClick(Sender);
    DBGrid1->setFocus(Qt::OtherFocusReason);
}

void TF_PesquisaGlobal2::DBGrid1DblClick(QObject*) { SetModalResult(ui::mrOk); }

void TF_PesquisaGlobal2::DBGrid1TitleClick(ui::TColumn& Column)
{
    TAmpulheta ampulheta;
    const std::string campo = Column.FieldName;
    Query->Close();
    ColocaOrdenacaoPesquisa(Query->SQL, campo);
    Query->Open();
}
