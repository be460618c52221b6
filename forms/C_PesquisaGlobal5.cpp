#include "forms/C_PesquisaGlobal5.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QVBoxLayout>

#include "forms/Ampulheta.h"
#include "forms/C_PesquisaGlobal.h"
#include "frame/C_Global_Form5.h"
#include "frame/Quarion.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/Dialogs.h"

TF_PesquisaGlobal5* F_PesquisaGlobal5 = nullptr;

namespace {
const bool registrado = quarion::RegistraInstancia({
    quarion::ordemPesquisaGlobal5, "F_PesquisaGlobal5",
    [](QObject* owner) { F_PesquisaGlobal5 = ui::CreateForm<TF_PesquisaGlobal5>(owner); },
    [] { quarion::Libera(F_PesquisaGlobal5); }});

bool EhRowid(const std::string& nome) { return rtl::UpperCase(nome) == "ROWID"; }
} // namespace

const std::vector<std::string>& TF_PesquisaGlobal5::Comparacoes()
{
    static const std::vector<std::string> c{"Iniciado", "Finalizado", "Contendo", "=", "<", "<=", ">", ">=", "<>"};
    return c;
}

TF_PesquisaGlobal5::TF_PesquisaGlobal5(QObject* owner) : query_(std::make_unique<db::TQuery>("Data_Base"))
{
    setObjectName("F_PesquisaGlobal5");
    setWindowTitle("Pesquisa ");
    resize(600, 420);
    ui::SetOwner(this, owner);
    Query = query_.get();

    TBarraFerramentas b = CriaBarraFerramentas(*this);
    Panel_ToolBar = b.Panel_ToolBar;
    Panel_TopToolBar = b.Panel_TopToolBar;
    ToolBar2 = b.ToolBar1;
    ToolBar2->setObjectName("ToolBar2");
    Bevel_Panel = b.Bevel_Panel;
    B_OK = b.Botao("B_OK", "&OK", 76, 25);
    B_Cancela = b.Botao("B_Cancela", "&Cancela", 76, 25);
    b.Separador("ToolButton1", 8);
    B_Localiza = b.Botao("B_Localiza", "&Localizar", 76, 25);
    B_Localiza->setEnabled(false);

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
    RadioMaiuscula = new QRadioButton("&Maiúsculas", Panel1);
    RadioMaiuscula->setObjectName("RadioMaiuscula");
    RadioMaiuscula->setChecked(true);
    RadioMinuscula = new QRadioButton("Mi&núsculas", Panel1);
    RadioMinuscula->setObjectName("RadioMinuscula");
    RadioIdentico = new QRadioButton("&Idêntico", Panel1);
    RadioIdentico->setObjectName("RadioIdentico");
    for (QWidget* w :
         std::vector<QWidget*>{ComboBox1, ComboBox2, Word_Search, RadioMaiuscula, RadioMinuscula, RadioIdentico})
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
    Pesquisar1 = PopupMenu1->addAction("&Localizar");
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

    PopupMenu2 = new QMenu(this);
    PopupMenu2->setObjectName("PopupMenu2");
    Localizar1 = PopupMenu2->addAction("Localizar");
    Localizar1->setObjectName("Localizar1");
    Localizar1->setShortcut(QKeySequence(Qt::Key_Return));
    ui::SetPopupMenu(Word_Search, PopupMenu2);

    ui::Connect(B_OK, &QToolButton::clicked, this, [this] { B_OKClick(B_OK); });
    ui::Connect(B_Cancela, &QToolButton::clicked, this, [this] { B_CancelaClick(B_Cancela); });
    ui::Connect(B_Localiza, &QToolButton::clicked, this, [this] { B_LocalizaClick(B_Localiza); });
    ui::Connect(Pesquisar1, &QAction::triggered, this, [this] { B_LocalizaClick(Pesquisar1); });
    ui::Connect(OK1, &QAction::triggered, this, [this] { B_OKClick(OK1); });
    ui::Connect(Cancela1, &QAction::triggered, this, [this] { B_CancelaClick(Cancela1); });
    ui::Connect(Localizar1, &QAction::triggered, this, [this] { Localizar1Click(Localizar1); });
    ui::Connect(Word_Search, &QLineEdit::textChanged, this,
                [this] { B_Localiza->setEnabled(!Word_Search->text().isEmpty()); });
    ui::Connect(DBGrid1, &QAbstractItemView::doubleClicked, this, [this] { DBGrid1DblClick(DBGrid1); });
    DBGrid1->OnTitleClick = [this](ui::TColumn& column) { DBGrid1TitleClick(column); };
}

TF_PesquisaGlobal5::~TF_PesquisaGlobal5()
{
    if (F_PesquisaGlobal5 == this) F_PesquisaGlobal5 = nullptr;
    // The grid follows its data source, so the source lets go first.
    DataSource1->SetDataSet(nullptr);
    DBGrid1->SetDataSource(nullptr);
}

void TF_PesquisaGlobal5::AbreQuery()
{
    Query->Open();
    for (int i = 0; i < Query->FieldCount(); ++i)
        if (EhRowid(Query->Fields[i].FieldName())) DBGrid1->setColumnHidden(i, true);
}

rtl::Variant TF_PesquisaGlobal5::Open(const std::string& SQL, int ResultField, int DefaultField,
                                      int DefaultOperator, pgStyle Style, const std::string& OrderField)
{
    struct TFecha {
        db::TQuery* q;
        ~TFecha() { q->Close(); }
    } fecha{Query};
    Query->Close();
    db::TStringList linhas{"SELECT * FROM (", SQL, ") X", kClausulaWhere, kClausulaOrderBy};
    if (!rtl::Trim(OrderField).empty()) linhas.Add("ORDER BY " + CampoCitado(rtl::Trim(OrderField)));
    Query->SQL = linhas;
    AbreQuery();

    const bool busca = Style == pgWordSearch;
    B_Localiza->setVisible(busca);
    Panel1->setVisible(busca);
    Pesquisar1->setEnabled(busca);
    if (busca) {
        ComboBox1->clear();
        for (int i = 0; i < Query->FieldCount(); ++i)
            AdicionaColuna(*ComboBox1, Query->Fields[i]);
        ComboBox1->setCurrentIndex(DefaultField - 1);
        for (int i = ComboBox1->count() - 1; i >= 0; --i)
            if (EhRowid(ComboBox1->itemText(i).toStdString())) {
                ComboBox1->removeItem(i);
                break;
            }
        ComboBox2->setCurrentIndex(DefaultOperator - 1);
    }
    Tag = busca ? 1 : 0;

    if (ui::ShowModal(*this) != ui::mrOk || !Query->Active() || Query->IsEmpty()) return {};
    return Query->Fields[db::CheckIndex(ResultField - 1, Query->FieldCount())].AsVariant();
}

void TF_PesquisaGlobal5::FormShow(QObject*)
{
    if (Tag == 1) {
        Word_Search->setFocus(Qt::OtherFocusReason);
        Word_Search->selectAll();
    } else {
        DBGrid1->setFocus(Qt::OtherFocusReason);
    }
}

void TF_PesquisaGlobal5::B_OKClick(QObject*) { SetModalResult(ui::mrOk); }

void TF_PesquisaGlobal5::B_CancelaClick(QObject*) { SetModalResult(ui::mrCancel); }

void TF_PesquisaGlobal5::B_LocalizaClick(QObject* Sender)
{
    {
        TAmpulheta ampulheta;
        ColocaPesquisa(*Query, *ComboBox1, *ComboBox2, CaixaPesquisa(RadioMaiuscula, RadioMinuscula),
                       Word_Search->text());
        AbreQuery();
    }
    Query->First();
    if (Query->IsEmpty()) return;
    if (Query->RecordCount() == 1) {
        B_OKClick(Sender);
        return;
    }
    rtl::Abort();
}

void TF_PesquisaGlobal5::Localizar1Click(QObject* Sender)
{
    B_LocalizaClick(Sender);
    DBGrid1->setFocus(Qt::OtherFocusReason);
}

void TF_PesquisaGlobal5::DBGrid1DblClick(QObject*) { SetModalResult(ui::mrOk); }

void TF_PesquisaGlobal5::DBGrid1TitleClick(ui::TColumn& Column)
{
    TAmpulheta ampulheta;
    const std::string campo = Column.FieldName;
    Query->Close();
    ColocaOrdenacaoPesquisa(Query->SQL, campo);
    AbreQuery();
}
