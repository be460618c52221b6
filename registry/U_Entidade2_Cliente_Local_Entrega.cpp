// The dialog of one of the customer's delivery places.
#include "registry/U_Entidade2_Cliente_Local_Entrega.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QVBoxLayout>

#include <memory>

#include "forms/C_PesquisaGlobal2.h"
#include "forms/U_CEP.h"
#include "frame/U_ZEPRA.h"
#include "platform/rtl/Format.h"
#include "platform/ui/Dialogs.h"
#include "registry/ControlesCadastro.h"
#include "registry/EnderecoCliente.h"
#include "registry/U_Entidade2_Detalhe.h"

TF_Entidade2_Cliente_Local_Entrega* F_Entidade2_Cliente_Local_Entrega = nullptr;

using namespace cadastro;

namespace {
constexpr const char* kAlias = "Data_Base";
}

// Builds the CEP row by hand, because it has a search button, and the remaining rows from a table.
// The two queries only get their SQL here; dbeCEPExit opens them when a postcode is left.
TF_Entidade2_Cliente_Local_Entrega::TF_Entidade2_Cliente_Local_Entrega(TPaiLocalEntrega& cliente)
    : qryCEP(kAlias), qryCidade(kAlias), cliente_(cliente)
{
    setObjectName("F_Entidade2_Cliente_Local_Entrega");
    setWindowTitle("Local de entrega");
    Linhas(qryCEP.SQL, {"SELECT /*PRG#4370*/ CEP.* FROM ZEPRA_FIN.CEP CEP WHERE CEP.CEP = :CEP"});
    // The postcode's CODIGO_CIDADE leads to the city. A postcode that is unknown or has no
    // matching city gives no row, and dbeCEPExit treats both alike.
    Linhas(qryCidade.SQL, {"SELECT /*PRG#4370*/ C.DESCRICAO, C.UF, C.ID_CIDADE",
                           "  FROM ZEPRA_FIN.CIDADE C, ZEPRA_FIN.CEP CEP", " WHERE CEP.CODIGO_CIDADE = C.ID_CIDADE",
                           "   AND CEP.CEP = :CEP"});

    ui::TDataSource* ds = cliente.FonteLocaisEntrega();
    auto* g = new QGridLayout(Cliente);
    g->addWidget(Rotulo(Cliente, "CEP"), 0, 0);
    dbeCEP = Edit(Cliente, "dbeCEP", ds, "CEP");
    g->addWidget(dbeCEP, 0, 1);
    sbPesquisaCEP = Nomeado(new ui::TSpeedButton("...", Cliente), "sbPesquisaCEP");
    g->addWidget(sbPesquisaCEP, 0, 2);
    struct TLinha {
        ui::TDBEdit** edit;
        const char* nome;
        const char* campo;
        const char* rotulo;
        // Set only for rows whose caption must be reached later; null means the label is not kept.
        QLabel** label;
    };
    const TLinha linhas[] = {
        {&dbeEndereco, "dbeEndereco", "ENDERECO", "Endereço", nullptr},
        {&DBENUMERO, "DBENUMERO", "NUMERO", "Número", nullptr},
        {&dbeBairro, "dbeBairro", "BAIRRO", "Bairro", nullptr},
        {&dbeCidade, "dbeCidade", "CIDADE", "Cidade", nullptr},
        {&dbeUF, "dbeUF", "UF", "UF", nullptr},
        {&dbeTelefone, "dbeTelefone", "TELEFONE", "Telefone", nullptr},
        {&dbeCnpj, "dbeCnpj", "CNPJ_COBRANCA", "CNPJ", &Label1},
        {&dbeInscricaoEstadual, "dbeInscricaoEstadual", "INSCRICAO_ESTADUAL", "Inscrição Estadual", &Label5},
        {&dbeItinerario, "dbeItinerario", "ITINERARIO", "Itinerário / Observações", nullptr},
        {&dbeNumeroMatricula, "dbeNumeroMatricula", "NUMERO_MATRICULA", "Número Matrícula", nullptr},
        {&dbeRazaoSocial, "dbeRazaoSocial", "RAZAO_SOCIAL", "Razão Social", nullptr},
        {&edtLatitude, "edtLatitude", "LATITUDE", "Latitude", nullptr},
        {&edtLongitude, "edtLongitude", "LONGITUDE", "Longitude", nullptr},
        {&DBEPONTOREFERENCIA, "DBEPONTOREFERENCIA", "PONTO_REFERENCIA", "Ponto de Referência", nullptr},
    };
    // Row 0 holds the CEP. The fourteen entries take rows 1 to 14, which leaves linha at 15 for
    // the stretch that takes up the spare height.
    int linha = 1;
    for (const TLinha& l : linhas) {
        *l.edit = Edit(Cliente, l.nome, ds, l.campo);
        QLabel* rotulo = Rotulo(Cliente, l.rotulo);
        if (l.label) {
            *l.label = rotulo;
            // Just two entries keep their label, so comparing the address with Label1 is enough to
            // tell them apart. A third kept label would need its own name here.
            rotulo->setObjectName(l.label == &Label1 ? "Label1" : "Label5");
        }
        g->addWidget(rotulo, linha, 0);
        // Spans two columns so that the edit reaches under the search button of the CEP row.
        g->addWidget(*l.edit, linha, 1, 1, 2);
        ++linha;
    }
    g->setRowStretch(linha, 1);
    DBENUMERO->MaxLength = 20;
    // The address starts closed and is opened by FormShow or dbeCEPExit. City and state are also
    // read-only, so enabling them is not enough: the branch for addresses abroad lifts both locks.
    for (ui::TDBEdit* e : {dbeEndereco, dbeBairro, dbeCidade, dbeUF}) e->setEnabled(false);
    for (ui::TDBEdit* e : {dbeCidade, dbeUF}) e->setReadOnly(true);
    FirstTabField = dbeCEP;

    dbeCEP->OnExit = [this](QObject* s) { dbeCEPExit(s); };
    dbeCEP->installEventFilter(this);
    ui::Connect(sbPesquisaCEP, &QToolButton::clicked, this, [this] { sbPesquisaCEPClick(sbPesquisaCEP); });
    resize(520, 480);
}

// The global is cleared only if it points to this dialog, so destroying one instance does not drop
// a pointer to another. The edits are then detached from the customer's data source, which this
// dialog does not own.
TF_Entidade2_Cliente_Local_Entrega::~TF_Entidade2_Cliente_Local_Entrega()
{
    if (F_Entidade2_Cliente_Local_Entrega == this) F_Entidade2_Cliente_Local_Entrega = nullptr;
    for (ui::TDBEdit* e : findChildren<ui::TDBEdit*>()) e->SetDataSource(nullptr);
}

db::TQuery& TF_Entidade2_Cliente_Local_Entrega::Local() const { return cliente_.LocaisEntrega(); }

bool TF_Entidade2_Cliente_Local_Entrega::Editando() const { return edicao::Editando(Local()); }

// Reads the entity open in F_Entidade2_Detalhe, not the delivery place. That form must exist
// whenever this or Servico is called, as the pointer is used unchecked.
bool TF_Entidade2_Cliente_Local_Entrega::Exterior() const
{
    return F_Entidade2_Detalhe->qryEntidade.FieldByName("TIPO_ENTIDADE").AsString() == "E";
}

// Only the value 1 selects the postcode service; with any other value the local tables are used.
bool TF_Entidade2_Cliente_Local_Entrega::Servico() const
{
    return F_Entidade2_Detalhe->Config("UTILIZA_WEBSERVICE_CEP") == 1;
}

// F3 in the CEP edit does what the search button does and is consumed, so the base dialog does not
// see it.
bool TF_Entidade2_Cliente_Local_Entrega::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == dbeCEP && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_F3) {
        sbPesquisaCEPClick(sbPesquisaCEP);
        return true;
    }
    return TF_DetailGrid2::eventFilter(watched, event);
}

// Only street and district follow Habilitar. City and state are disabled either way, since they
// are normally filled from the postcode; read-only flags are not touched.
void TF_Entidade2_Cliente_Local_Entrega::HabilitaCamposEndereco(bool Habilitar)
{
    for (ui::TDBEdit* e : {dbeEndereco, dbeBairro}) {
        e->setEnabled(Habilitar);
        Cor(e, Habilitar);
    }
    dbeCidade->setEnabled(false);
    dbeUF->setEnabled(false);
}

void TF_Entidade2_Cliente_Local_Entrega::FormShow(QObject* Sender)
{
    FirstTabField = dbeCEP;
    TF_DetailGrid2::FormShow(Sender);
    TF_Entidade2_Detalhe& d = *F_Entidade2_Detalhe;
    // Street and district can be typed from the start for a customer of type "E" or with the
    // postcode service switched off. Otherwise they stay closed.
    HabilitaCamposEndereco(cliente_.RegistroCliente().FieldByName("TIPO_PESSOA").AsString() == "E" ||
                           d.Config("UTILIZA_WEBSERVICE_CEP") == 0);
    const int forma = d.FormaJuridica();
    std::optional<std::string> mascara;
    // Forms 0 and 1 have their own document caption and mask. Any other form falls back to "CNPJ"
    // with an empty mask, which replaces one set earlier.
    if (forma == 0 || forma == 1) {
        TDocumentoEntidade documento = cliente_.DocumentoDaForma(forma);
        Label1->setText(QString::fromStdString(documento.rotulo));
        mascara = documento.mascara;
    } else {
        Label1->setText("CNPJ");
        Label5->setText("Insc. Estadual");
        mascara = std::string();
    }
    // The mask belongs to the dataset's field, so it is set only while the query is open, and the
    // edit is reloaded afterwards. An unset mascara leaves the field's mask as it was.
    if (mascara && Local().Active()) {
        Local().FieldByName("CNPJ_COBRANCA").EditMask = *mascara;
        dbeCnpj->Reload();
    }
}

// Completes the address from the postcode. With the service on, an address abroad is opened for
// typing and a domestic one is filled from the service; with it off, the local tables are used. A
// row that is not being edited is left alone.
void TF_Entidade2_Cliente_Local_Entrega::dbeCEPExit(QObject*)
{
    if (!Editando()) return;
    db::TQuery& l = Local();
    const bool exterior = Exterior();
    if (exterior && Servico()) {
        // Abroad the service knows nothing: the whole address is typed.
        for (ui::TDBEdit* e : {dbeEndereco, dbeBairro, dbeCidade, dbeUF}) {
            e->setEnabled(true);
            e->setReadOnly(false);
            Cor(e, true);
        }
        return;
    }
    const std::string cep = l.FieldByName("CEP").AsString();
    if (Servico()) {
        TF_CEP& servico = *F_Entidade2_Detalhe->F_CEP;
        // The result 0 means data was found, -1 an unknown postcode, and anything else is reported
        // as a communication failure. Both failures abort before PreencheDoServico, so the row
        // keeps its address.
        const int r = servico.Consulta(cep);
        if (r == -1) {
            ui::MessageDlg("CEP não encontrado!", ui::mtWarning, {ui::mbOK});
            rtl::Abort();
        }
        if (r != 0) {
            ui::MessageDlg("Falha na Comunicação!", ui::mtError, {ui::mbOK});
            rtl::Abort();
        }
        PreencheDoServico(l, servico.Dados,
                          {"CEP", "ENDERECO", "BAIRRO", "CIDADE", "UF", dbeCEP, dbeEndereco, dbeBairro, DBENUMERO}, false);
        return;
    }
    HabilitaCamposEndereco(true);
    // The street from the table is used only where none has been entered, so leaving the CEP again
    // does not overwrite a typed one.
    if (!cep.empty() && !exterior && Vazio(l.FieldByName("ENDERECO"))) {
        qryCEP.Close();
        qryCEP.ParamByName("CEP").AsString(cep);
        qryCEP.Open();
        if (!qryCEP.IsEmpty()) l.FieldByName("ENDERECO").AsString(qryCEP.FieldByName("LOGRADOURO").AsString());
        qryCEP.Close();
    }
    qryCidade.Close();
    qryCidade.ParamByName("CEP").AsString(cep);
    qryCidade.Open();
    // Kept in a variable because it decides both whether to write and what to write.
    const bool achou = !qryCidade.IsEmpty();
    // A postcode without a city leaves the place its own city and state
    // (never another entity's).
    if (achou || cliente_.Config("APROVACAO_LIMITE_CREDITO") == 1) {
        // Without a city this point is reached only when APROVACAO_LIMITE_CREDITO is 1, and then
        // both fields are blanked. With any other setting they keep their contents.
        l.FieldByName("CIDADE").AsString(achou ? qryCidade.FieldByName("DESCRICAO").AsString() : "");
        l.FieldByName("UF").AsString(achou ? qryCidade.FieldByName("UF").AsString() : "");
    }
    qryCidade.Close();
    // Comes last, so the row already has what the tables could give when the postcode is checked.
    // A blank postcode is not checked.
    if (!cep.empty()) AvisaCEPInvalido(cep);
}

void TF_Entidade2_Cliente_Local_Entrega::sbPesquisaCEPClick(QObject*)
{
    // F3 calls this method directly and not through the button, so a disabled button has to be
    // respected here.
    if (!sbPesquisaCEP->isEnabled()) return;
    db::TQuery& l = Local();
    if (Servico() && !Exterior()) {
        PesquisaNoServico(*F_Entidade2_Detalhe->F_CEP, l,
                          {"CEP", "ENDERECO", "BAIRRO", "CIDADE", "UF", dbeCEP, dbeEndereco, dbeBairro, DBENUMERO},
                          false);
        return;
    }
    dbeCEP->setFocus();
    const rtl::Variant cep = F_PesquisaGlobal2->Open(kListaCEPs, 1, 3, 1, pgWordSearch);
    // Cancelling the list returns null and leaves the row untouched. The row goes into edit only
    // after a choice, so just looking does not start a change.
    if (cep.IsNull()) return;
    if (!Editando()) l.Edit();
    l.FieldByName("CEP").AsVariant(cep);
    dbeCEP->Reload();
    // The postcode was set by code, so the exit handler is called by hand to fill the address. The
    // row is in edit by now, as that handler requires.
    dbeCEPExit(dbeCEP);
}
