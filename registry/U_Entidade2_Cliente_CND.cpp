// The customer's certificates of clearance of debts: the child form, and
// the customer form's tab, query and checks that drive it.
#include "registry/U_Entidade2_Cliente_CND.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <cmath>

#include "frame/U_ZEPRA.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/Dialogs.h"
#include "registry/ControlesCadastro.h"
#include "registry/U_Entidade2_Cliente.h"

TF_Entidade2_Cliente_CND::TF_Entidade2_Cliente_CND(ui::TDataSource* dsCND, QWidget* parent) : TF_DetailGrid5(parent)
{
    setObjectName("F_Entidade2_Cliente_CND");
    setWindowTitle(QString::fromUtf8("Certidão de Negatividade de Débitos"));
    auto* form = new QFormLayout(Cliente);
    auto edit = [&](const char* nome, const char* campo) {
        auto* e = new ui::TDBEdit(Cliente);
        e->setObjectName(nome);
        e->SetDataSource(dsCND);
        e->SetDataField(campo);
        return e;
    };
    edtCodigo = edit("edtCodigo", "ID_CLIENTE_CND");
    edtCodigo->setReadOnly(true);
    edtCodigo->setFocusPolicy(Qt::NoFocus);
    edtNome = edit("edtNome", "NUMERO");
    edtProtocolo = edit("edtProtocolo", "PROTOCOLO");
    edtDataValidade = new ui::TcxDBDateEdit(Cliente);
    edtDataValidade->setObjectName("edtDataValidade");
    edtDataValidade->SetDataSource(dsCND);
    edtDataValidade->SetDataField("DATA_VALIDADE");
    form->addRow(QString::fromUtf8("Código"), edtCodigo);
    form->addRow(QString::fromUtf8("Número"), edtNome);
    form->addRow("Protocolo", edtProtocolo);
    form->addRow("Data Validade", edtDataValidade);
    FirstTabField = edtNome;
}

TF_Entidade2_Cliente_CND::~TF_Entidade2_Cliente_CND()
{
    for (ui::TDBEdit* e : {edtCodigo, edtNome, edtProtocolo})
        e->SetDataSource(nullptr);
    edtDataValidade->SetDataSource(nullptr);
}

// --- The customer form's tab -------------------------------------------------------------------

void TF_Entidade2_Cliente::CriaCND()
{
    qryCND.SQL.SetText("SELECT /*PRG#4370*/ ID_CLIENTE_CND, CODIGO_CLIENTE, NUMERO, PROTOCOLO, DATA_VALIDADE\n"
                       "  FROM ZEPRA_FIN.CLIENTE_CND\n"
                       " WHERE CODIGO_CLIENTE = :CODIGO_CLIENTE\n"
                       " ORDER BY DATA_VALIDADE DESC");
    qryCND.CachedUpdates = true;
    updCND.InsertSQL.SetText("INSERT INTO ZEPRA_FIN.CLIENTE_CND (ID_CLIENTE_CND, CODIGO_CLIENTE, NUMERO, PROTOCOLO,"
                             " DATA_VALIDADE) VALUES (:ID_CLIENTE_CND, :CODIGO_CLIENTE, :NUMERO, :PROTOCOLO,"
                             " :DATA_VALIDADE)");
    // A row another user changed meanwhile matches none of these, and the
    // save fails instead of writing over it.
    const char* const antigos = " WHERE ID_CLIENTE_CND = :OLD_ID_CLIENTE_CND AND CODIGO_CLIENTE = :OLD_CODIGO_CLIENTE"
                                "   AND NUMERO = :OLD_NUMERO AND PROTOCOLO = :OLD_PROTOCOLO"
                                "   AND DATA_VALIDADE = :OLD_DATA_VALIDADE";
    updCND.ModifySQL.SetText(std::string("UPDATE ZEPRA_FIN.CLIENTE_CND SET ID_CLIENTE_CND = :ID_CLIENTE_CND,"
                                         " CODIGO_CLIENTE = :CODIGO_CLIENTE, NUMERO = :NUMERO, PROTOCOLO = :PROTOCOLO,"
                                         " DATA_VALIDADE = :DATA_VALIDADE") +
                             antigos);
    updCND.DeleteSQL.SetText(std::string("DELETE FROM ZEPRA_FIN.CLIENTE_CND") + antigos);
    qryCND.SetUpdateObject(&updCND);
    qryCND.AfterInsert = [this](db::TQuery& q) { qryCNDAfterInsert(q); };
    qryCND.BeforePost = [this](db::TQuery& q) { qryCNDBeforePost(q); };
    dsCND = new ui::TDataSource(this, &qryCND);
    dsCND->setObjectName("dsCND");

    auto* l = new QHBoxLayout(tabCND);
    grdCND = new ui::TcxGridTableView(tabCND);
    grdCND->setObjectName("grdCND");
    grdCND->SetDataSource(dsCND);
    grdCND->AddColumn("cxGridDBTableView2NUMERO", "NUMERO", "Número", 150);
    grdCND->AddColumn("cxGridDBTableView2PROTOCOLO", "PROTOCOLO", "Protocolo", 150);
    grdCND->AddColumn("cxGridDBTableView2DATA_VALIDADE", "DATA_VALIDADE", "Validade", 100);
    grdCND->setEditTriggers(QAbstractItemView::NoEditTriggers);
    l->addWidget(grdCND, 1);
    auto* botoes = new QVBoxLayout;
    auto botao = [&](const char* nome, const char* dica) {
        auto* b = new ui::TSpeedButton(tabCND);
        b->setObjectName(nome);
        b->setToolTip(dica);
        botoes->addWidget(b);
        return b;
    };
    btnIncluirCND = botao("btnIncluirCND", "Inclui CND");
    btnIncluirCND->setText("+");
    btnAlterarCND = botao("btnAlterarCND", "Altera CND");
    btnAlterarCND->setText("...");
    btnExcluiCND = botao("btnExcluiCND", "Exclui CND");
    btnExcluiCND->setText("-");
    botoes->addStretch(1);
    l->addLayout(botoes);

    popCND = cadastro::MenuGrade(grdCND, "popCND",
                                 {{"Adiciona1", "&Adiciona", QKeySequence(Qt::Key_Insert), btnIncluirCND},
                                  {"Modifica1", "&Modifica", QKeySequence(Qt::ALT | Qt::Key_Return), btnAlterarCND},
                                  {"Exclui1", "&Exclui", QKeySequence(Qt::CTRL | Qt::Key_Delete), btnExcluiCND}});
    ui::Connect(btnIncluirCND, &QToolButton::clicked, this, [this] { btnIncluirCNDClick(btnIncluirCND); });
    ui::Connect(btnAlterarCND, &QToolButton::clicked, this, [this] { btnAlterarCNDClick(btnAlterarCND); });
    ui::Connect(btnExcluiCND, &QToolButton::clicked, this, [this] { btnExcluiCNDClick(btnExcluiCND); });
    ui::Connect(grdCND, &QAbstractItemView::doubleClicked, this, [this] {
        if (qryCND.Active() && !qryCND.IsEmpty()) btnAlterarCNDClick(grdCND);
    });
}

void TF_Entidade2_Cliente::AbreCND()
{
    qryCND.Close();
    qryCND.ParamByName("CODIGO_CLIENTE").AsFloat(qryCliente.FieldByName("CODIGO_CLIENTE").AsFloat());
    qryCND.Open();
}

void TF_Entidade2_Cliente::btnIncluirCNDClick(QObject*)
{
    if (!btnIncluirCND->isEnabled()) return;
    // A customer stored just now has its code only from here on.
    AcaoGrade(true, qryCND, [this](db::TQuery& q) {
        AbreCND();
        F_Entidade2_Cliente_CND->NovoRegistro(q);
    });
}

void TF_Entidade2_Cliente::btnAlterarCNDClick(QObject*)
{
    if (!btnAlterarCND->isEnabled()) return;
    AcaoGrade(true, qryCND, [this](db::TQuery& q) { F_Entidade2_Cliente_CND->AlteraRegistro(q); });
}

void TF_Entidade2_Cliente::btnExcluiCNDClick(QObject*)
{
    if (!btnExcluiCND->isEnabled()) return;
    AcaoGrade(true, qryCND, [this](db::TQuery& q) { F_Entidade2_Cliente_CND->ExcluiRegistro(q, true, 0); });
}

void TF_Entidade2_Cliente::qryCNDAfterInsert(db::TQuery& q)
{
    q.FieldByName("ID_CLIENTE_CND").AsFloat(ProximoSequencial("ZEPRA_FIN.SQ_CLIENTE_CND"));
    q.FieldByName("CODIGO_CLIENTE").AsFloat(qryCliente.FieldByName("CODIGO_CLIENTE").AsFloat());
    q.FieldByName("DATA_VALIDADE").AsDateTime(std::floor(DataHoraServidor()) + 30);
}

void TF_Entidade2_Cliente::qryCNDBeforePost(db::TQuery& q)
{
    TF_Entidade2_Cliente_CND& f = *F_Entidade2_Cliente_CND;
    auto falha = [](const char* mensagem, QWidget* foco) {
        ui::MessageDlg(mensagem, ui::mtWarning, {ui::mbOK});
        if (!foco->hasFocus() && foco->isEnabled() && foco->isVisible()) foco->setFocus();
        rtl::Abort();
    };
    if (rtl::Trim(q.FieldByName("NUMERO").AsString()).empty())
        falha("ATENÇÃO! É necessário informar o Número da CND, por favor verifique.", f.edtNome);
    if (rtl::Trim(q.FieldByName("PROTOCOLO").AsString()).empty())
        falha("ATENÇÃO! É necessário informar o Número da Protocolo, por favor verifique.", f.edtProtocolo);
    if (q.FieldByName("DATA_VALIDADE").IsNull() || q.FieldByName("DATA_VALIDADE").AsDateTime() <= 0)
        falha("ATENÇÃO! É necessário informar a Data de Validade, por favor verifique.", f.edtDataValidade);
}
