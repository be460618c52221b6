// The customer form's tab of debt clearance certificates ("CND").
#include "registry/U_Entidade2_Cliente.h"
#include "registry/U_Entidade2_Cliente_CND.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "frame/U_ZEPRA.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/Dialogs.h"
#include "registry/ControlesCadastro.h"



// Shows the customer's clearance certificates in a grid and writes changes back through its own
// insert, update and delete statements. CriaCND prepares the query, the statements and the
// buttons, and AbreCND binds the customer's code and reads the rows. The button handlers give
// AcaoGrade the F_Entidade2_Cliente_CND call to run on qryCND. A new row gets its key and customer
// in qryCNDAfterInsert, and qryCNDBeforePost checks a row before it is posted.
void TF_Entidade2_Cliente::CriaCND()
{
    qryCND.SQL.SetText("SELECT /*PRG#4370*/ ID_CLIENTE_CND, CODIGO_CLIENTE, NUMERO, PROTOCOLO, DATA_VALIDADE\n"
                       "  FROM ZEPRA_FIN.CLIENTE_CND\n"
                       " WHERE CODIGO_CLIENTE = :CODIGO_CLIENTE\n"
                       " ORDER BY DATA_VALIDADE DESC");
    // Posted rows wait in memory until the updates are applied, which is when the statements below
    // are used.
    qryCND.CachedUpdates = true;
    updCND.InsertSQL.SetText("INSERT INTO ZEPRA_FIN.CLIENTE_CND (ID_CLIENTE_CND, CODIGO_CLIENTE, NUMERO, PROTOCOLO,"
                             " DATA_VALIDADE) VALUES (:ID_CLIENTE_CND, :CODIGO_CLIENTE, :NUMERO, :PROTOCOLO,"
                             " :DATA_VALIDADE)");
    // A row another user changed meanwhile matches none of these, and the
    // save fails instead of writing over it.
    const char* const antigos = " WHERE ID_CLIENTE_CND = :OLD_ID_CLIENTE_CND AND CODIGO_CLIENTE = :OLD_CODIGO_CLIENTE"
                                "   AND NUMERO = :OLD_NUMERO AND PROTOCOLO = :OLD_PROTOCOLO"
                                "   AND DATA_VALIDADE = :OLD_DATA_VALIDADE";
    // A plain parameter takes the edited value and an OLD_ one the value first read. Changing
    // NUMERO from 100 to 200 sends SET NUMERO = 200 with NUMERO = 100 in the condition, so a row
    // that meanwhile holds 150 is not found.
    updCND.ModifySQL.SetText(std::string("UPDATE ZEPRA_FIN.CLIENTE_CND SET ID_CLIENTE_CND = :ID_CLIENTE_CND,"
                                         " CODIGO_CLIENTE = :CODIGO_CLIENTE, NUMERO = :NUMERO, PROTOCOLO = :PROTOCOLO,"
                                         " DATA_VALIDADE = :DATA_VALIDADE") +
                             antigos);
    // The same condition guards the delete, so a certificate changed by someone else is not
    // removed unseen.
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
    const cadastro::TLista lista = cadastro::CriaAcoesLista(
        tabCND, grdCND, "pnlBotoesCND", "popCND",
        {{&btnIncluirCND, "btnIncluirCND", "Inclui CND", "+", "Adiciona1", "&Adiciona", QKeySequence(Qt::Key_Insert)},
         {&btnAlterarCND, "btnAlterarCND", "Altera CND", "...", "Modifica1", "&Modifica",
          QKeySequence(Qt::ALT | Qt::Key_Return)},
         {&btnExcluiCND, "btnExcluiCND", "Exclui CND", "-", "Exclui1", "&Exclui",
          QKeySequence(Qt::CTRL | Qt::Key_Delete)}});
    l->addWidget(lista.botoes);
    popCND = lista.menu;
    ui::Connect(btnIncluirCND, &QToolButton::clicked, this, [this] { btnIncluirCNDClick(btnIncluirCND); });
    ui::Connect(btnAlterarCND, &QToolButton::clicked, this, [this] { btnAlterarCNDClick(btnAlterarCND); });
    ui::Connect(btnExcluiCND, &QToolButton::clicked, this, [this] { btnExcluiCNDClick(btnExcluiCND); });
    // The handler is called directly here, not through the button, and it takes no account of the
    // sender. The list is tested first because altering needs a current row.
    ui::Connect(grdCND, &QAbstractItemView::doubleClicked, this, [this] {
        if (qryCND.Active() && !qryCND.IsEmpty()) btnAlterarCNDClick(grdCND);
    });
}

void TF_Entidade2_Cliente::AbreCND()
{
    // The parameter only counts when the query is opened, hence the close before it is bound.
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
    // This test is needed although a disabled button sends no click, since the grid's double click
    // calls the method itself.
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
    NovaCertidao(q, "ID_CLIENTE_CND", "ZEPRA_FIN.SQ_CLIENTE_CND");
    // A row with another code, or none, would fall outside the WHERE of qryCND and be gone at the
    // next reading.
    q.FieldByName("CODIGO_CLIENTE").AsFloat(qryCliente.FieldByName("CODIGO_CLIENTE").AsFloat());
}

void TF_Entidade2_Cliente::qryCNDBeforePost(db::TQuery& q)
{
    // An empty result lets the row through. Otherwise the failure is shown on the dialog that
    // edits the certificate, where the user can correct it.
    if (std::optional<TFalhaEntidade> falha = VerificaCertidao(q)) MostraFalha(*F_Entidade2_Cliente_CND, *falha);
}
