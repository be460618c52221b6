// The customer form's addresses: the grid of delivery places and its
// buttons.
#include "registry/U_Entidade2_Cliente.h"
#include "registry/U_Entidade2_Cliente_Local_Entrega.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QVBoxLayout>

#include <memory>

#include "forms/C_PesquisaGlobal2.h"
#include "forms/C_PesquisaGlobal5.h"
#include "forms/U_CEP.h"
#include "frame/U_ZEPRA.h"
#include "platform/rtl/Format.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Shell.h"
#include "registry/ControlesCadastro.h"

using namespace cadastro;

// Keeps the grid of delivery places and completes the billing address from its postal code.
// CriaLocalEntrega wires the query, grid and buttons; adding and changing both pass through
// EditaLocalEntrega, which runs a dialog on qryLocalEntrega and then reloads the grid on the row
// concerned. For the billing address, the search buttons and leaving the field lead either to the
// web service or to the local tables, as the setting UTILIZA_WEBSERVICE_CEP decides. Coordinates
// are filtered key by key and shown on a map.
void TF_Entidade2_Cliente::CriaLocalEntrega(QWidget* grupo)
{
    // MAPA is a constant text that gives the grid a cell to click. It is no column of the table
    // and is therefore missing from the list below.
    Linhas(qryLocalEntrega.SQL,
           {"SELECT /*PRG#4370*/ L.*, '...'::varchar(3) MAPA FROM ZEPRA_FIN.LOCAL_ENTREGA L",
            " WHERE L.CODIGO_CLIENTE = :CODIGO_CLIENTE", " ORDER BY L.SEQUENCIAL_LOCAL_ENTREGA"});
    qryLocalEntrega.CachedUpdates = true;
    // One list feeds the SET clause, the column names and the values, so a column added here
    // reaches both statements in the same position.
    const char* const colunas[] = {"SEQUENCIAL_LOCAL_ENTREGA", "CODIGO_CLIENTE", "CODIGO_LOCAL", "CODIGO_CIDADE",
                                   "UF", "ENDERECO", "NUMERO", "BAIRRO", "CIDADE", "CEP", "TELEFONE",
                                   "CNPJ_COBRANCA", "INSCRICAO_ESTADUAL", "NUMERO_MATRICULA", "ITINERARIO",
                                   "RAZAO_SOCIAL", "LATITUDE", "LONGITUDE", "PONTO_REFERENCIA"};
    std::string sets, nomes, valores;
    // Each string gets its separator only once it has content. After two columns, nomes is
    // "SEQUENCIAL_LOCAL_ENTREGA, CODIGO_CLIENTE" and valores is ":SEQUENCIAL_LOCAL_ENTREGA,
    // :CODIGO_CLIENTE".
    for (const char* c : colunas) {
        sets += std::string(sets.empty() ? "" : ", ") + c + " = :" + c;
        nomes += std::string(nomes.empty() ? "" : ", ") + c;
        valores += std::string(valores.empty() ? ":" : ", :") + c;
    }
    // The key itself is in the SET clause, so the row is found by its OLD_ value.
    Upd_LocalEntrega.ModifySQL.SetText("UPDATE /*PRG#4370*/ ZEPRA_FIN.LOCAL_ENTREGA SET " + sets +
                                       " WHERE SEQUENCIAL_LOCAL_ENTREGA = :OLD_SEQUENCIAL_LOCAL_ENTREGA");
    Upd_LocalEntrega.InsertSQL.SetText("INSERT /*PRG#4370*/ INTO ZEPRA_FIN.LOCAL_ENTREGA (" + nomes + ") VALUES (" +
                                       valores + ")");
    Upd_LocalEntrega.DeleteSQL.SetText(
        "DELETE /*PRG#4370*/ FROM ZEPRA_FIN.LOCAL_ENTREGA WHERE SEQUENCIAL_LOCAL_ENTREGA = :OLD_SEQUENCIAL_LOCAL_ENTREGA");
    qryLocalEntrega.SetUpdateObject(&Upd_LocalEntrega);
    qryLocalEntrega.AfterInsert = [this](db::TQuery& q) { qryLocalEntregaAfterInsert(q); };
    qryLocalEntrega.AfterOpen = [this](db::TQuery& q) { qryLocalEntregaAfterOpen(q); };
    dsLocalEntrega = new ui::TDataSource(this, &qryLocalEntrega);
    dsLocalEntrega->setObjectName("dsLocalEntrega");

    auto* l = new QHBoxLayout(grupo);
    view_LocalEntrega = Nomeado(new ui::TcxGridTableView(grupo), "view_LocalEntrega");
    view_LocalEntrega->SetDataSource(dsLocalEntrega);
    const std::tuple<const char*, const char*, const char*, int> grade[] = {
        {"view_LocalEntregaCODIGO_LOCAL", "CODIGO_LOCAL", "Local", 50},
        {"view_LocalEntregaUF", "UF", "UF", 30},
        {"view_LocalEntregaENDERECO", "ENDERECO", "Endereço", 180},
        {"view_LocalEntregaNUMERO", "NUMERO", "Número", 60},
        {"view_LocalEntregaBAIRRO", "BAIRRO", "Bairro", 110},
        {"view_LocalEntregaCIDADE", "CIDADE", "Cidade", 120},
        {"view_LocalEntregaCEP", "CEP", "CEP", 75},
        {"view_LocalEntregaTELEFONE", "TELEFONE", "Telefone", 90},
        {"view_LocalEntregaCNPJ_COBRANCA", "CNPJ_COBRANCA", "CNPJ Cobrança", 120},
        {"view_LocalEntregaLATITUDE", "LATITUDE", "Latitude", 80},
        {"view_LocalEntregaLONGITUDE", "LONGITUDE", "Longitude", 80},
        {"view_LocalEntregaMAPA", "MAPA", "", 30},
    };
    for (const auto& [nome, campo, titulo, largura] : grade) view_LocalEntrega->AddColumn(nome, campo, titulo, largura);
    // Without edit triggers a double-click does not open a cell editor and is free to open the
    // dialog.
    view_LocalEntrega->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view_LocalEntrega->setToolTip(QString::fromUtf8("Visualizar Localização"));
    l->addWidget(view_LocalEntrega, 1);
    auto* botoes = new QVBoxLayout;
    SpeedButton2 = Nomeado(new ui::TSpeedButton("&Adiciona", grupo), "SpeedButton2");
    SpeedButton4 = Nomeado(new ui::TSpeedButton("&Modifica", grupo), "SpeedButton4");
    SpeedButton5 = Nomeado(new ui::TSpeedButton("&Exclui", grupo), "SpeedButton5");
    for (QWidget* b : {SpeedButton2, SpeedButton4, SpeedButton5}) botoes->addWidget(b);
    botoes->addStretch(1);
    l->addLayout(botoes);

    ui::Connect(SpeedButton2, &QToolButton::clicked, this, [this] { SpeedButton2Click(SpeedButton2); });
    ui::Connect(SpeedButton4, &QToolButton::clicked, this, [this] { SpeedButton4Click(SpeedButton4); });
    ui::Connect(SpeedButton5, &QToolButton::clicked, this, [this] { SpeedButton5Click(SpeedButton5); });
    ui::Connect(view_LocalEntrega, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& i) {
        const db::TField* mapa = qryLocalEntrega.FindField("MAPA");
        // A double-click in the map column is left to the click handler below, so the dialog does
        // not open on top of the map.
        if (mapa && i.column() == mapa->Index()) return;
        if (SpeedButton4->isEnabled()) SpeedButton4Click(view_LocalEntrega);
    });
    // The button column shows the place on the map.
    ui::Connect(view_LocalEntrega, &QAbstractItemView::clicked, this, [this](const QModelIndex& i) {
        const db::TField* mapa = qryLocalEntrega.FindField("MAPA");
        if (!mapa || i.column() != mapa->Index() || qryLocalEntrega.IsEmpty()) return;
        // Model rows count from 0 and records from 1, so a click on row 0 goes to record 1. The
        // move comes first because the coordinates are read from the current record.
        qryLocalEntrega.RecNo(i.row() + 1);
        VisualizaMapa(qryLocalEntrega.FieldByName("LATITUDE").AsString(),
                      qryLocalEntrega.FieldByName("LONGITUDE").AsString());
    });
}

void TF_Entidade2_Cliente::qryLocalEntregaAfterOpen(db::TQuery& q)
{
    // The mask takes up to two letters and turns them into capitals.
    q.FieldByName("UF").EditMask = ">ll";
    q.FieldByName("CEP").EditMask = kMascaraCEP;
}

void TF_Entidade2_Cliente::qryLocalEntregaAfterInsert(db::TQuery& q)
{
    // One sequence value serves as key and as the place's visible code: 57 gives the key 57 and
    // the code "57". EditaLocalEntrega relies on that code being readable as a number.
    const double sequencial = ProximoSequencial("ZEPRA_FIN.SQ_LOCAL_ENTREGA");
    q.FieldByName("CODIGO_CLIENTE").AsFloat(qryCliente.FieldByName("CODIGO_CLIENTE").AsFloat());
    q.FieldByName("SEQUENCIAL_LOCAL_ENTREGA").AsFloat(sequencial);
    q.FieldByName("CODIGO_LOCAL").AsString(rtl::FloatToStr(sequencial));
}

// Reloads the places of one customer and returns to the one given. The code is compared as text,
// since CODIGO_LOCAL holds text.
void TF_Entidade2_Cliente::AtualizaGridLocalEntrega(int CodigoCliente, int CodigoLocal)
{
    db::TQuery& q = qryLocalEntrega;
    q.Close();
    q.ParamByName("CODIGO_CLIENTE").AsInteger(CodigoCliente);
    q.Open();
    // A place that is not found, as when the caller passes 0 for none, leaves the grid on the last
    // row. By the sort order that is the place with the highest key.
    if (!q.Locate("CODIGO_CLIENTE;CODIGO_LOCAL", {rtl::Variant(CodigoCliente), rtl::Variant(std::to_string(CodigoLocal))}))
        q.Last();
}

void TF_Entidade2_Cliente::EditaLocalEntrega(bool novo)
{
    // Stays 0 if the action does not run, the list ends up empty or the code is not a number. The
    // final reload then falls back to the last row.
    int local = 0;
    AcaoGrade(false, qryLocalEntrega, [&](db::TQuery& q) {
        // A customer stored just now has its code only from here on.
        const int codigo = int(qryCliente.FieldByName("CODIGO_CLIENTE").AsInteger());
        // Binds the list to the customer's code before the dialog inserts or changes a row, so a
        // place is not handled in another customer's list.
        if (q.ParamByName("CODIGO_CLIENTE").AsInteger() != codigo) AtualizaGridLocalEntrega(codigo, 0);
        // The dialog is created anew for each use and destroyed when the action ends.
        std::unique_ptr<TF_Entidade2_Cliente_Local_Entrega> f(
            ui::CreateForm<TF_Entidade2_Cliente_Local_Entrega>(*this));
        F_Entidade2_Cliente_Local_Entrega = f.get();
        // What the dialog's call raises ends here, unseen.
        try {
            if (novo) f->NovoRegistro(q);
            else f->AlteraRegistro(q);
        } catch (...) {
        }
        // The place is noted while the query still stands on the dialog's row, because the reload
        // below closes it. A code such as "A1" gives 0.
        if (!q.IsEmpty()) local = int(rtl::StrToIntDef(q.FieldByName("CODIGO_LOCAL").AsString(), 0));
    });
    // The code is read again here because the customer may have received it only during the
    // action.
    AtualizaGridLocalEntrega(int(qryCliente.FieldByName("CODIGO_CLIENTE").AsInteger()), local);
}

void TF_Entidade2_Cliente::SpeedButton2Click(QObject*)
{
    if (SpeedButton2->isEnabled()) EditaLocalEntrega(true);
}

// The grid's double-click calls this directly, without a click on the button, so the button's
// state has to be tested here too.
void TF_Entidade2_Cliente::SpeedButton4Click(QObject*)
{
    if (SpeedButton4->isEnabled()) EditaLocalEntrega(false);
}

void TF_Entidade2_Cliente::SpeedButton5Click(QObject*)
{
    if (!SpeedButton5->isEnabled()) return;
    // An empty list is reported to the user and the deletion dialog is not created.
    if (qryLocalEntrega.IsEmpty()) {
        ui::MessageBox("Não existe nenhum registro para ser excluído!", ".:: Advertência ::.",
                       ui::MB_OK | ui::MB_ICONWARNING);
        return;
    }
    std::unique_ptr<TF_Entidade2_Cliente_Local_Entrega> f(ui::CreateForm<TF_Entidade2_Cliente_Local_Entrega>(*this));
    F_Entidade2_Cliente_Local_Entrega = f.get();
    try {
        f->ExcluiRegistro(qryLocalEntrega);
    } catch (...) {
    }
}

void TF_Entidade2_Cliente::sbPesquisaCEPClick(QObject*)
{
    dbeCEP->setFocus();
    // Null means that nothing was chosen. The customer is then left untouched and not even put
    // into edit state.
    const rtl::Variant cep = F_PesquisaGlobal5->Open(kListaCEPs, 1, 3, 1, pgWordSearch, "");
    if (cep.IsNull()) return;
    // Needed before the field can be assigned, and also by dbeCEPExit, which returns at once when
    // the customer is not being edited.
    if (!Editando()) qryCliente.Edit();
    qryCliente.FieldByName("CEP_COBRANCA").AsVariant(cep);
    // Runs the same completion as leaving the field by hand, so a chosen code and a typed one fill
    // the address alike.
    dbeCEPExit(dbeCEP);
}

TCamposEndereco TF_Entidade2_Cliente::CamposCobranca() const
{
    // The values are matched by position: five field names, then four edits. City and state have a
    // field but no edit here, and DBENUMERO is an edit without a field name.
    return {"CEP_COBRANCA", "ENDERECO_COBRANCA", "BAIRRO_COBRANCA", "CIDADE_COBRANCA", "UF_COBRANCA",
            dbeCEP,         dbeEndereco,         dbeBairro,         DBENUMERO};
}

void TF_Entidade2_Cliente::btnPesquisaCEPCobrancaClick(QObject*)
{
    if (!btnPesquisaCEPCobranca->isEnabled()) return;
    // Without the web service the search falls back to the list of postal codes in the database.
    if (Config("UTILIZA_WEBSERVICE_CEP") != 1) return sbPesquisaCEPClick(btnPesquisaCEPCobranca);
    // The last argument is true for the person type "E", the same type that dbeCEPExit lets pass
    // when the service does not find the code.
    PesquisaNoServico(*F_Entidade2_Detalhe->F_CEP, qryCliente, CamposCobranca(),
                      qryCliente.FieldByName("TIPO_PESSOA").AsString() == "E");
}

void TF_Entidade2_Cliente::HabilitaEnderecoCobranca(bool Habilita)
{
    for (ui::TDBEdit* e : {dbeEndereco, dbeBairro}) {
        e->setEnabled(Habilita);
        Cor(e, Habilita);
    }
    // City and state stay closed whatever Habilita says, because they are filled from the postal
    // code and not typed.
    dbeCidade->setEnabled(false);
    dbeUF->setEnabled(false);
}

// Completes the billing address from the postal code. The web service and the local tables are
// separate ways: once the service is in use, the method ends without touching the local lookup.
void TF_Entidade2_Cliente::dbeCEPExit(QObject*)
{
    if (!Editando()) return;
    db::TQuery& c = qryCliente;
    const std::string cep = c.FieldByName("CEP_COBRANCA").AsString();
    if (Config("UTILIZA_WEBSERVICE_CEP") == 1) {
        TF_CEP& servico = *F_Entidade2_Detalhe->F_CEP;
        const int r = servico.Consulta(cep);
        // Not found is kept apart from the other failures. Type "E" may keep a code the service
        // does not know; for the others a warning is shown and the operation stops.
        if (r == -1) {
            if (c.FieldByName("TIPO_PESSOA").AsString() == "E") return;
            ui::MessageDlg("CEP não encontrado!", ui::mtWarning, {ui::mbOK});
            // Abort raises a silent exception, so nothing below runs and the address fields keep
            // their values.
            rtl::Abort();
        }
        if (r != 0) {
            ui::MessageDlg("Falha na Comunicação!", ui::mtError, {ui::mbOK});
            rtl::Abort();
        }
        PreencheDoServico(c, servico.Dados, CamposCobranca(), false);
        return;
    }
    HabilitaEnderecoCobranca(true);
    // The street is filled only when it is blank, so one already entered is not overwritten. The
    // tests run from the left, so a blank code causes no lookup.
    if (!cep.empty() && VerificaCEPCadastrado(cep) && c.FieldByName("ENDERECO_COBRANCA").AsString().empty())
        c.FieldByName("ENDERECO_COBRANCA").AsVariant(BuscaCampo("ZEPRA_FIN.CEP", "LOGRADOURO", "CEP", "", cep));
    qryCidade.Close();
    qryCidade.ParamByName("CEP").AsString(cep);
    qryCidade.Open();
    // The setting decides what a code without a city does. With 1, city and state are cleared, so
    // a state "SP" becomes blank; otherwise the else branch writes only when a city was found and
    // "SP" stays.
    if (Config("APROVACAO_LIMITE_CREDITO") == 1) {
        c.FieldByName("CIDADE_COBRANCA").AsString(qryCidade.IsEmpty() ? "" : qryCidade.FieldByName("DESCRICAO").AsString());
        c.FieldByName("UF_COBRANCA").AsString(qryCidade.IsEmpty() ? "" : qryCidade.FieldByName("UF").AsString());
    } else if (!qryCidade.IsEmpty()) {
        c.FieldByName("CIDADE_COBRANCA").AsString(qryCidade.FieldByName("DESCRICAO").AsString());
        c.FieldByName("UF_COBRANCA").AsString(qryCidade.FieldByName("UF").AsString());
    }
    if (!cep.empty()) AvisaCEPInvalido(cep);
}

void TF_Entidade2_Cliente::FiltraTeclaCoordenada(const std::string& Texto, char16_t& Key)
{
    // These are the characters that Ctrl+C, Ctrl+V and Ctrl+X produce, let through so the
    // clipboard keys keep working.
    if (Key == 3 || Key == 22 || Key == 24) return;
    const bool passa = Key == 8 || Key == 13 || Key == 15 || Key == u'-' || Key == u'.' || (Key >= u'0' && Key <= u'9');
    // A key set to 0 is dropped. A minus passes only while the text is empty and a point only if
    // there is none yet: with "-23.5" entered, "7" passes, while another "-" or "." becomes 0.
    if (!passa) Key = 0;
    else if (Key == u'-' && !Texto.empty()) Key = 0;
    else if (Key == u'.' && Texto.find('.') != std::string::npos) Key = 0;
}

void TF_Entidade2_Cliente::VisualizaMapa(const std::string& latitude, const std::string& longitude)
{
    std::string base = ConfigTexto("ENDERECO_MAPA");
    // The configured map address comes first, and the built-in one serves when none is set.
    if (base.empty()) base = kEnderecoMapa;
    // An empty result means that no address could be made from the coordinates. The user is then
    // asked for them and nothing is opened.
    const std::optional<QUrl> endereco = EnderecoMapa(base, latitude, longitude);
    if (!endereco) {
        ui::MessageDlg("Atenção! Os campos Latitude e Longitude precisam estar informados para que seja possível "
                       "Visualizar a Localização no Mapa.",
                       ui::mtWarning, {ui::mbOK});
        return;
    }
    ui::Abre(*endereco);
}
