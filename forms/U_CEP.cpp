/*
 * Looks up postcodes through the web service and keeps the local town and postcode tables supplied
 * with what it finds. Consulta takes one code, copies the first address returned into Dados and
 * lets SincronizaTabelas insert the town and the postcode where they are absent. Pesquisa reaches
 * the same path through the form: B_LocalizarClick fills the in-memory CDS from an address search,
 * and the row current when the form is accepted supplies the code for Consulta. Rows merely listed
 * in the grid are not written to the database.
 */
#include "forms/U_CEP.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "forms/CharCase.h"
#include "forms/WS_CEP.h"
#include "frame/C_Global_Form5.h"
#include "frame/U_ZEPRA.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/Dialogs.h"

namespace {

// The service gives eight digits; the module keeps 99999-999.
std::string ComTraco(std::string cep)
{
    // The position counts from 1 and the dash goes in before it, so 12345678 becomes 12345-678.
    rtl::Insert("-", cep, 6);
    return cep;
}

// The access token and the client identification of this installation.
std::string Token() { return LerParametro("TOKEN_WEBSERVICE_CEP").AsString(); }
std::string Identificacao() { return LerParametro("IDENTIFICACAO_WEBSERVICE_CEP").AsString(); }

// The edit is created with its object name and upper-case typing already set, so the four search
// fields behave alike.
ui::TEdit* EditMaiusculo(QWidget* pai, const char* nome)
{
    auto* e = new ui::TEdit(pai);
    e->setObjectName(nome);
    MaiusculasAoDigitar(*e);
    return e;
}

} // namespace

TF_CEP::TF_CEP(QObject* owner)
{
    setObjectName("F_CEP");
    setWindowTitle("Pesquisa CEP");
    resize(640, 420);
    ui::SetOwner(this, owner);

    TBarraFerramentas barra = CriaBarraFerramentas(*this);
    ToolBar1 = barra.ToolBar1;
    B_OK = barra.Botao("B_OK", "&OK", 76, 25);
    B_Cancela = barra.Botao("B_Cancela", "&Cancela", 76, 25);
    B_Localizar = barra.Botao("B_Localizar", "&Localizar", 76, 25);

    Panel1 = new ui::TPanel(barra.Cliente);
    Panel1->setObjectName("Panel1");
    auto* campos = new QGridLayout(Panel1);
    E_UF = EditMaiusculo(Panel1, "E_UF");
    E_Municipio = EditMaiusculo(Panel1, "E_Municipio");
    E_Endereco = EditMaiusculo(Panel1, "E_Endereco");
    E_Bairro = EditMaiusculo(Panel1, "E_Bairro");
    campos->addWidget(new QLabel("UF", Panel1), 0, 0);
    campos->addWidget(E_UF, 0, 1);
    campos->addWidget(new QLabel("Município", Panel1), 0, 2);
    campos->addWidget(E_Municipio, 0, 3);
    campos->addWidget(new QLabel("Endereço", Panel1), 1, 0);
    campos->addWidget(E_Endereco, 1, 1);
    campos->addWidget(new QLabel("Bairro", Panel1), 1, 2);
    campos->addWidget(E_Bairro, 1, 3);
    SE_Limite = new QSpinBox(Panel1);
    SE_Limite->setObjectName("SE_Limite");
    SE_Limite->setRange(0, 99999);
    // An untouched form therefore sends 30 to the service as the limit of results.
    SE_Limite->setValue(30);
    auto* limite = new QHBoxLayout;
    limite->addWidget(new QLabel("Limitar ao máximo", Panel1));
    limite->addWidget(SE_Limite);
    limite->addWidget(new QLabel("Resultados", Panel1));
    limite->addStretch();
    campos->addLayout(limite, 2, 0, 1, 4);

    // The results live only in memory: the query gives the columns and
    // holds the appended rows in its cache, which is never applied.
    CDS = std::make_unique<db::TQuery>("Data_Base");
    // The quoted aliases keep their mixed case and must match the names used by AddColumn and by
    // FieldByName in B_LocalizarClick; the casts give each column a type and size although no row
    // is selected.
    CDS->SQL.Add("select cast(null as varchar(20)) \"Cep\", cast(null as varchar(100)) \"Endereco\",");
    CDS->SQL.Add("cast(null as varchar(100)) \"Bairro\", cast(null as varchar(100)) \"Municipio\",");
    CDS->SQL.Add("cast(null as varchar(20)) \"Uf\"");
    CDS->SQL.Add("from dual where 1 = 0");
    CDS->CachedUpdates = true;
    DS = new ui::TDataSource(this, CDS.get());
    DS->setObjectName("DS");
    DBGrid1 = new ui::TDBGrid(barra.Cliente);
    DBGrid1->setObjectName("DBGrid1");
    DBGrid1->SetDataSource(DS);
    DBGrid1->AddColumn("Cep", "CEP", 80);
    DBGrid1->AddColumn("Endereco", "Endereco", 220);
    DBGrid1->AddColumn("Bairro", "Bairro", 120);
    DBGrid1->AddColumn("Municipio", "Municipio", 120);
    DBGrid1->AddColumn("Uf", "UF", 30);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName("PopupMenu1");
    Localizar1 = PopupMenu1->addAction("&Localizar");
    Localizar1->setObjectName("Localizar1");
    Localizar1->setShortcut(QKeySequence(Qt::Key_F3));
    OK1 = PopupMenu1->addAction("OK");
    OK1->setObjectName("OK1");
    OK1->setShortcut(QKeySequence(Qt::Key_Return));
    Cancela1 = PopupMenu1->addAction("Cancela");
    Cancela1->setObjectName("Cancela1");
    Cancela1->setShortcut(QKeySequence(Qt::Key_Escape));
    ui::SetPopupMenu(DBGrid1, PopupMenu1);

    auto* cliente = new QVBoxLayout(barra.Cliente);
    cliente->setContentsMargins(0, 0, 0, 0);
    cliente->addWidget(Panel1);
    // The stretch factor gives the grid the height left over by the search panel.
    cliente->addWidget(DBGrid1, 1);

    // Both lookups are prepared once here; SincronizaTabelas only sets their parameters and
    // reopens them.
    Q_Cidade = std::make_unique<db::TQuery>("Data_Base");
    Q_Cidade->SQL.Add("select id_cidade from zepra_fin.cidade");
    Q_Cidade->SQL.Add("where uf = :uf");
    Q_Cidade->SQL.Add("and descricao = :descricao");
    Q_CEP = std::make_unique<db::TQuery>("Data_Base");
    Q_CEP->SQL.Add("select cep from zepra_fin.cep");
    Q_CEP->SQL.Add("where cep = :cep");

    // Buttons, menu items and the grid's double click lead to the same few handlers; the handlers
    // ignore the sender they are given.
    ui::Connect(B_OK, &QToolButton::clicked, this, [this] { B_OKClick(B_OK); });
    ui::Connect(B_Cancela, &QToolButton::clicked, this, [this] { B_CancelaClick(B_Cancela); });
    ui::Connect(B_Localizar, &QToolButton::clicked, this, [this] { B_LocalizarClick(B_Localizar); });
    ui::Connect(DBGrid1, &QAbstractItemView::doubleClicked, this, [this] { DBGrid1DblClick(DBGrid1); });
    ui::Connect(Localizar1, &QAction::triggered, this, [this] { B_LocalizarClick(Localizar1); });
    ui::Connect(OK1, &QAction::triggered, this, [this] { B_OKClick(OK1); });
    ui::Connect(Cancela1, &QAction::triggered, this, [this] { B_CancelaClick(Cancela1); });
}

// Members such as CDS are destroyed before the QWidget base deletes its children, so without this
// step DS could still point to a query that is gone.
TF_CEP::~TF_CEP()
{
    // The grid lets go of the table before the table goes.
    DS->SetDataSet(nullptr);
}

void TF_CEP::Inicializa() { Dados = TDadosCEP{}; }

// Returns 0 when an address was found and the tables were brought up to date, -1 when the code is
// malformed or the service has no address for it, and 9 when anything throws on the way. Callers
// must test the result, since no exception leaves the try block.
int TF_CEP::Consulta(const std::string& pCEP)
{
    // Only the length and the place of the first dash are tested: 12345-678 goes on, while
    // 12345678 and an empty string return -1. The test precedes Inicializa, so a refused code
    // leaves Dados as it was.
    if (rtl::Length(pCEP) != 9 || rtl::Pos("-", pCEP) != 6) return -1;
    Inicializa();
    try {
        // The service is asked with the digits alone, 12345-678 going out as 12345678.
        const std::string cep = rtl::StringReplace(pCEP, "-", "", rtl::rfReplaceAll);
        const CepStructArray enderecos = GetIQELMCep()->ConsultaCep(Token(), cep, Identificacao());
        // Both an empty list and a null first entry count as not found; Dados has already been
        // cleared by then.
        if (enderecos.empty() || !enderecos.front()) return -1;
        const CepStruct& e = *enderecos.front();
        Dados.CodigoMunicipio = e.cod_munic;
        // The dash is put back because this value is also the key searched and inserted in
        // zepra_fin.cep.
        Dados.CEP = ComTraco(e.cep);
        Dados.Endereco = e.endereco;
        Dados.UF = e.uf;
        Dados.Municipio = e.nome_munic;
        Dados.Bairro = e.bairro;
        // Runs last because it reads the filled Dados and completes it with IDCidade. If it
        // throws, the result is 9 although the address fields are already set.
        SincronizaTabelas();
        return 0;
    } catch (...) {
        return 9;
    }
}

// The town comes first because its id, found or newly drawn, goes into the postcode row as
// codigo_cidade. Rows already present are left unchanged, so repeating a consultation adds
// nothing.
void TF_CEP::SincronizaTabelas()
{
    Q_Cidade->Close();
    Q_Cidade->ParamByName("uf").AsString(Dados.UF);
    Q_Cidade->ParamByName("descricao").AsString(Dados.Municipio);
    Q_Cidade->Open();
    // The town is matched by state and exact name; a different spelling counts as a new town.
    if (!Q_Cidade->IsEmpty()) {
        Dados.IDCidade = Q_Cidade->FieldByName("id_cidade").AsFloat();
    } else {
        // The number is kept in Dados before the insert, so the postcode row below and the caller
        // see the same id.
        Dados.IDCidade = ProximoSequencial("ZEPRA_FIN.SQ_CIDADE");
        db::TQuery cidade("Data_Base");
        cidade.SQL.Add("insert into zepra_fin.cidade (id_cidade, codigo, descricao, uf, codigo_municipio_ibge)");
        cidade.SQL.Add("values");
        cidade.SQL.Add("(:id_cidade, :codigo, :descricao, :uf, :codigo_municipio_ibge)");
        cidade.ParamByName("id_cidade").AsFloat(Dados.IDCidade);
        // A new town takes the same sequence number as both id_cidade and codigo.
        cidade.ParamByName("codigo").AsFloat(Dados.IDCidade);
        cidade.ParamByName("descricao").AsString(Dados.Municipio);
        cidade.ParamByName("uf").AsString(Dados.UF);
        cidade.ParamByName("codigo_municipio_ibge").AsFloat(rtl::StrToFloat(Dados.CodigoMunicipio));
        cidade.ExecSQL();
    }
    Q_Cidade->Close();

    Q_CEP->Close();
    Q_CEP->ParamByName("cep").AsString(Dados.CEP);
    Q_CEP->Open();
    // The answer is saved before closing, since the query cannot be asked once its result set is
    // gone.
    const bool existe = !Q_CEP->IsEmpty();
    Q_CEP->Close();
    if (existe) return;
    db::TQuery cep("Data_Base");
    cep.SQL.Add("insert into zepra_fin.cep (cep, logradouro, codigo_cidade, bairro)");
    cep.SQL.Add("values");
    cep.SQL.Add("(:cep, :logradouro, :codigo_cidade, :bairro)");
    cep.ParamByName("cep").AsString(Dados.CEP);
    cep.ParamByName("logradouro").AsString(Dados.Endereco);
    cep.ParamByName("codigo_cidade").AsFloat(Dados.IDCidade);
    cep.ParamByName("bairro").AsString(Dados.Bairro);
    cep.ExecSQL();
}

// Returns -2 when the form is not accepted; otherwise it passes on the result of Consulta.
int TF_CEP::Pesquisa()
{
    if (ui::ShowModal(*this) != ui::mrOk) return -2;
    // With no search made or no row found the code stays empty, which Consulta answers with -1
    // without calling the service.
    const std::string cep = CDS->Active() && !CDS->IsEmpty() ? CDS->FieldByName("Cep").AsString() : std::string();
    return Consulta(cep);
}

void TF_CEP::B_OKClick(QObject*) { SetModalResult(ui::mrOk); }

void TF_CEP::B_CancelaClick(QObject*) { SetModalResult(ui::mrCancel); }

void TF_CEP::DBGrid1DblClick(QObject*) { SetModalResult(ui::mrOk); }

void TF_CEP::B_LocalizarClick(QObject*)
{
    // The service is called before CDS is touched, so if the call throws, the earlier results stay
    // in the grid.
    const CepStructArray enderecos = GetIQELMCep()->ConsultaEndereco(
        Token(), E_Endereco->text().toStdString(), E_Bairro->text().toStdString(),
        E_Municipio->text().toStdString(), E_UF->text().toStdString(), SE_Limite->value(), Identificacao());
    CDS->Close();
    // Reopening starts from an empty table, because the select's condition 1 = 0 matches nothing.
    CDS->Open();
    for (const auto& item : enderecos) {
        // Null entries are skipped, so the grid may show fewer rows than the service returned.
        if (!item) continue;
        const CepStruct& e = *item;
        CDS->Append();
        CDS->FieldByName("Cep").AsString(ComTraco(e.cep));
        CDS->FieldByName("Endereco").AsString(e.endereco);
        CDS->FieldByName("Bairro").AsString(e.bairro);
        CDS->FieldByName("Municipio").AsString(e.nome_munic);
        CDS->FieldByName("Uf").AsString(e.uf);
        CDS->Post();
    }
    // After the appends the last row is current; going back to the first makes it the one taken if
    // the user accepts without choosing another.
    CDS->First();
    SetActiveControl(DBGrid1);
}
