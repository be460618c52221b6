// The customer form's credit tab ("Crédito"): the requests, the documents
// and their buttons.
#include "registry/U_Entidade2_Cliente.h"
#include "registry/U_Entidade2_Cliente_Credito.h"

#include <QFocusEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "forms/C_PesquisaGlobal.h"
#include "forms/C_PesquisaGlobal2.h"
#include "forms/C_PesquisaGlobal5.h"
#include "frame/Rotinas.h"
#include "frame/U_ZEPRA.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/EventGuard.h"
#include "registry/ControlesCadastro.h"
#include "registry/U_Solicita_Alteracao_Limite_Credito.h"

using namespace cadastro;

// Builds the credit tab's two cached queries with their grids and buttons, and carries out the
// button actions. CriaCredito wires everything once and must run before AbreCredito, which binds
// both queries to the current code in qryCliente, reopens them and sets the buttons from the rows
// it finds. Adding and deleting hand a query to a dialog and then go through AbreCredito again, so
// rows and button states come from a fresh read. Delivery of a document is registered straight on
// the query, without a dialog.
void TF_Entidade2_Cliente::CriaCredito()
{
    Linhas(Q_Limite.SQL,
           {"SELECT /*PRG#4370*/ L.*,",
            "       (CASE L.SITUACAO WHEN 'P' THEN 'Pendente' WHEN 'E' THEN 'Em avaliação' WHEN 'A' THEN 'Aprovada'",
            "                        WHEN 'C' THEN 'Recusada' END)::varchar(20) DESC_SITUACAO,",
            "       S.CODIGO_SITUACAO, S.DESCRICAO",
            "  FROM ZEPRA_FIN.LIMITE_SOLICITACAO L",
            "  LEFT JOIN ZEPRA_FIN.SITUACAO_CLIENTE S ON S.SEQUENCIAL_SITUACAO_CLIENTE = L.SEQUENCIAL_SITUACAO_CLIENTE",
            " WHERE L.CODIGO_CLIENTE = :CLIENTE", " ORDER BY L.ID_LIMITE_SOLICITACAO DESC"});
    // Posted rows stay in memory until ApplyUpdates sends them through the update object, so the
    // joined SELECT need not be updatable itself.
    Q_Limite.CachedUpdates = true;
    const char* const limite[] = {"ID_LIMITE_SOLICITACAO", "DATA", "USUARIO", "VALOR_SOLICITADO", "SITUACAO",
                                  "DATA_SITUACAO", "VALOR_ANTERIOR", "MOTIVO", "CODIGO_CLIENTE", "OBSERVACAO",
                                  "SEQUENCIAL_SITUACAO_CLIENTE"};
    // The list names columns of LIMITE_SOLICITACAO only. DESC_SITUACAO, CODIGO_SITUACAO and
    // DESCRICAO come from the CASE and the join, so they must stay out of what is written.
    EscritaPorChave(Upd_Limite, "/*PRG#4370*/", "ZEPRA_FIN.LIMITE_SOLICITACAO", limite);
    Q_Limite.SetUpdateObject(&Upd_Limite);
    // The format is set on each opening, when the fields are sure to exist. Thousands are grouped
    // and two decimals kept, so a zero still shows its units digit and decimals.
    Q_Limite.AfterOpen = [](db::TQuery& q) {
        for (const char* c : {"VALOR_SOLICITADO", "VALOR_APROVADO"}) q.FieldByName(c).DisplayFormat = "###,###,##0.00";
    };
    // The key comes from the sequence at insert time, so the row already has its identity while
    // the dialog is open.
    Q_Limite.AfterInsert = [this](db::TQuery& q) {
        q.FieldByName("ID_LIMITE_SOLICITACAO").AsFloat(ProximoSequencial("ZEPRA_FIN.SQ_LIMITE_SOLICITACAO"));
        q.FieldByName("CODIGO_CLIENTE").AsFloat(qryCliente.FieldByName("CODIGO_CLIENTE").AsFloat());
        // The server's clock is read once, so a new request carries exactly the same moment in
        // DATA and DATA_SITUACAO.
        const rtl::TDateTime agora = DataHoraServidor();
        q.FieldByName("DATA").AsDateTime(agora);
        q.FieldByName("DATA_SITUACAO").AsDateTime(agora);
        q.FieldByName("USUARIO").AsString(UsuarioAtual());
        // A request starts as "P", the state that AbreCredito and b_exclui_solicitacaoClick test
        // for and that the SELECT words as "Pendente".
        q.FieldByName("SITUACAO").AsString("P");
    };
    Q_Limite.BeforePost = [this](db::TQuery& q) { Q_LimiteBeforePost(q); };
    DS_Limite = Nomeado(new ui::TDataSource(this, &Q_Limite), "DS_Limite");

    Linhas(Q_Documentacao.SQL,
           {"SELECT /*PRG#4370*/ D.*, T.DESCRICAO", "  FROM ZEPRA_FIN.CLIENTE_DOCUMENTOS D",
            "  LEFT JOIN ZEPRA_FIN.TIPO_CADASTRO_DOCUMENTO T ON T.ID_TIPO_CADASTRO_DOCUMENTO = D.ID_TIPO_CADASTRO_DOCUMENTO",
            " WHERE D.CODIGO_CLIENTE = :CLIENTE", " ORDER BY D.ID_CLIENTE_DOCUMENTO"});
    Q_Documentacao.CachedUpdates = true;
    Linhas(Upd_Documentacao.InsertSQL,
           {"INSERT /*PRG#4370*/ INTO ZEPRA_FIN.CLIENTE_DOCUMENTOS",
            "  (ID_CLIENTE_DOCUMENTO, CODIGO_CLIENTE, ID_TIPO_CADASTRO_DOCUMENTO, DATA_VENCIMENTO, DATA_ENTREGA, USUARIO)",
            "VALUES (:ID_CLIENTE_DOCUMENTO, :CODIGO_CLIENTE, :ID_TIPO_CADASTRO_DOCUMENTO, :DATA_VENCIMENTO,",
            "        :DATA_ENTREGA, :USUARIO)"});
    // Only the two dates and the user can change after the insert. A document's type and customer
    // are fixed, so an edit of either would not reach the table.
    Linhas(Upd_Documentacao.ModifySQL,
           {"UPDATE /*PRG#4370*/ ZEPRA_FIN.CLIENTE_DOCUMENTOS",
            "   SET DATA_VENCIMENTO = :DATA_VENCIMENTO, DATA_ENTREGA = :DATA_ENTREGA, USUARIO = :USUARIO",
            " WHERE ID_CLIENTE_DOCUMENTO = :OLD_ID_CLIENTE_DOCUMENTO"});
    // The OLD_ parameter carries the key as it was read, which finds the stored row whatever the
    // edit buffer holds now.
    Linhas(Upd_Documentacao.DeleteSQL, {"DELETE /*PRG#4370*/ FROM ZEPRA_FIN.CLIENTE_DOCUMENTOS",
                                        " WHERE ID_CLIENTE_DOCUMENTO = :OLD_ID_CLIENTE_DOCUMENTO"});
    Q_Documentacao.SetUpdateObject(&Upd_Documentacao);
    Q_Documentacao.AfterInsert = [this](db::TQuery& q) {
        q.FieldByName("ID_CLIENTE_DOCUMENTO").AsFloat(ProximoSequencial("ZEPRA_FIN.SQ_CLIENTE_DOCUMENTOS"));
        q.FieldByName("CODIGO_CLIENTE").AsFloat(qryCliente.FieldByName("CODIGO_CLIENTE").AsFloat());
    };
    // Delivered and undelivered documents allow different actions, so the buttons must be worked
    // out again whenever the current row changes.
    Q_Documentacao.AfterScroll = [this](db::TQuery&) { Q_DocumentacaoAfterScroll(); };
    DS_Documentacao = Nomeado(new ui::TDataSource(this, &Q_Documentacao), "DS_Documentacao");

    auto* raiz = new QVBoxLayout(TbSCredito);
    auto* vigente = new QHBoxLayout;
    vigente->addWidget(Rotulo(TbSCredito, "Limite Crédito"));
    DBText1 = Texto(TbSCredito, "DBText1", dsCliente, "LIMITE_CREDITO");
    vigente->addWidget(DBText1);
    vigente->addWidget(Rotulo(TbSCredito, "(Em vigência)"));
    vigente->addStretch(1);
    raiz->addLayout(vigente);
    // Shared by both lists. The grid and the buttons come in by reference or address, so the
    // form's members are filled here, and the returned layout has no parent until the caller
    // places it.
    auto lista = [&](QWidget* pai, ui::TDBGrid*& grade, const char* nome, ui::TDataSource* ds,
                     std::initializer_list<std::tuple<const char*, const char*, int>> colunas,
                     std::initializer_list<std::pair<ui::TSpeedButton**, std::pair<const char*, const char*>>> botoes) {
        auto* l = new QHBoxLayout;
        grade = Nomeado(new ui::TDBGrid(pai), nome);
        // The grid never edits a cell: changes go through the dialogs or the Registrar button,
        // which keep the rules on state and delivery.
        grade->ReadOnly = true;
        grade->setSelectionBehavior(QAbstractItemView::SelectRows);
        grade->SetDataSource(ds);
        for (const auto& [campo, titulo, largura] : colunas) grade->AddColumn(campo, titulo, largura);
        l->addWidget(grade, 1);
        auto* coluna = new QVBoxLayout;
        for (const auto& [botao, nomes] : botoes) {
            *botao = Botao(pai, nomes.first, nomes.second);
            coluna->addWidget(*botao);
        }
        coluna->addStretch(1);
        l->addLayout(coluna);
        return l;
    };
    // DESCRICAO is the customer situation asked for, taken from the join, while DESC_SITUACAO
    // words the state of the request itself.
    raiz->addLayout(lista(TbSCredito, DBGrid4, "DBGrid4", DS_Limite,
                          {{"DATA", "Data Solicitação", 120}, {"USUARIO", "Usuário", 80},
                           {"DESCRICAO", "St Solicitada", 100}, {"VALOR_SOLICITADO", "Vlr Solicitado", 90},
                           {"VALOR_APROVADO", "Vlr Aprovado", 90}, {"DATA_SITUACAO", "Data Situação", 120},
                           {"DESC_SITUACAO", "Situação", 90}, {"MOTIVO", "Motivo", 160},
                           {"OBSERVACAO", "Observação", 160}},
                          {{&b_adiciona_solicitacao, {"b_adiciona_solicitacao", "Adiciona"}},
                           {&b_exclui_solicitacao, {"b_exclui_solicitacao", "Exclui"}},
                           {&b_modifica_solicitacao, {"b_modifica_solicitacao", "Modifica"}}}),
                    1);
    auto* documentacao = Nomeado(new QGroupBox("Documentação", TbSCredito), "gbDocumentacao");
    documentacao->setLayout(lista(documentacao, DBGrid5, "DBGrid5", DS_Documentacao,
                                  {{"ID_TIPO_CADASTRO_DOCUMENTO", "Código", 60}, {"DESCRICAO", "Documento", 220},
                                   {"DATA_VENCIMENTO", "Vencimento", 120}, {"DATA_ENTREGA", "Data Entrega", 120},
                                   {"USUARIO", "Usuário", 80}},
                                  {{&b_Adiciona_Documento, {"b_Adiciona_Documento", "Adiciona"}},
                                   {&b_Exclui_Documento, {"b_Exclui_Documento", "Exclui"}},
                                   {&b_Registrar, {"b_Registrar", "Registrar"}}}));
    raiz->addWidget(documentacao, 1);

    // The array copies the pointers' values, so it has to come after both lista calls have created
    // their buttons. B_SolicitarCredito is not created here and must exist before CriaCredito
    // runs.
    const std::pair<ui::TSpeedButton*, void (TF_Entidade2_Cliente::*)(QObject*)> acoes[] = {
        {b_adiciona_solicitacao, &TF_Entidade2_Cliente::b_adiciona_solicitacaoClick},
        {b_modifica_solicitacao, &TF_Entidade2_Cliente::b_modifica_solicitacaoClick},
        {b_exclui_solicitacao, &TF_Entidade2_Cliente::b_exclui_solicitacaoClick},
        {b_Adiciona_Documento, &TF_Entidade2_Cliente::b_Adiciona_DocumentoClick},
        {b_Exclui_Documento, &TF_Entidade2_Cliente::b_Exclui_DocumentoClick},
        {b_Registrar, &TF_Entidade2_Cliente::b_RegistrarClick},
        {B_SolicitarCredito, &TF_Entidade2_Cliente::B_SolicitarCreditoClick}};
    // The button and the method are copied into the lambda, since the loop's own names are gone by
    // the time a click arrives.
    for (const auto& [botao, acao] : acoes)
        ui::Connect(botao, &QToolButton::clicked, this, [this, b = botao, a = acao] {
            // None of the handlers looks at its button's state, so this test stands for all seven.
            if (b->isEnabled()) (this->*a)(b);
        });
}

// Closing drops cached changes that were not applied, and the code must be set before Open because
// the SELECT filters by it.
void TF_Entidade2_Cliente::AbreCredito()
{
    const double codigo = qryCliente.FieldByName("CODIGO_CLIENTE").AsFloat();
    for (db::TQuery* q : {&Q_Limite, &Q_Documentacao}) {
        q->Close();
        q->ParamByName("CLIENTE").AsFloat(codigo);
        q->Open();
    }
    // The SELECT sorts by descending key, so the row current after Open is the newest request, and
    // it alone decides. With request 12 in "A" and request 9 still in "P", pendente is false.
    const bool pendente = !Q_Limite.IsEmpty() && Q_Limite.FieldByName("SITUACAO").AsString() == "P";
    // While the controls are enabled exactly one of the two buttons is on: a pending newest
    // request can be deleted but blocks a further one. With the controls disabled both are off.
    b_adiciona_solicitacao->setEnabled(!pendente && ControlesHabilitados);
    b_exclui_solicitacao->setEnabled(pendente && ControlesHabilitados);
    Q_Documentacao.First();
    // Called directly so that the buttons are also right for an empty list, where there may be no
    // row to scroll to.
    Q_DocumentacaoAfterScroll();
}

void TF_Entidade2_Cliente::Q_DocumentacaoAfterScroll()
{
    // An empty list counts as not delivered and leaves both buttons on. That does no harm, because
    // their handlers return at once when there is no row.
    const bool entregue = !Q_Documentacao.IsEmpty() && !Q_Documentacao.FieldByName("DATA_ENTREGA").IsNull();
    b_Registrar->setEnabled(!entregue && ControlesHabilitados);
    b_Exclui_Documento->setEnabled(!entregue && ControlesHabilitados);
}

// Turns the situation code typed in the request dialog into the key that the table stores. It
// reads the dialog's edit, not a field, so the dialog must exist before any post on Q_Limite.
void TF_Entidade2_Cliente::Q_LimiteBeforePost(db::TQuery& q)
{
    const std::string codigo = rtl::Trim(F_Entidade2_Cliente_Solicitacao_Credito->DBEdit2->text().toStdString());
    // A blank code leaves the key field as it is.
    if (codigo.empty()) return;
    // An unknown code has no key to convert: the post is refused.
    q.FieldByName("SEQUENCIAL_SITUACAO_CLIENTE")
        .AsFloat(rtl::StrToFloat(BuscaCampo("ZEPRA_FIN.SITUACAO_CLIENTE", "SEQUENCIAL_SITUACAO_CLIENTE",
                                            "CODIGO_SITUACAO", "", rtl::Variant(codigo))
                                     .AsString()));
}

void TF_Entidade2_Cliente::b_adiciona_solicitacaoClick(QObject*)
{
    // A customer being edited is stored before the request is added. If storing fails nothing is
    // added, as the request would have no stored customer to refer to.
    if (Editando() && !GravaCliente()) return;
    // After a new customer is stored the query may still be bound to the previous code. Reopening
    // it keeps the insert in the right customer's list.
    if (Q_Limite.ParamByName("CLIENTE").AsFloat() != qryCliente.FieldByName("CODIGO_CLIENTE").AsFloat()) AbreCredito();
    F_Entidade2_Cliente_Solicitacao_Credito->NovoRegistro(Q_Limite);
    AbreCredito();
}

void TF_Entidade2_Cliente::b_modifica_solicitacaoClick(QObject*)
{
    if (Q_Limite.IsEmpty()) return;
    // Unlike adding and deleting, this does not reopen the list, so the current row stays where it
    // is.
    F_Entidade2_Cliente_Solicitacao_Credito->AlteraRegistro(Q_Limite);
}

void TF_Entidade2_Cliente::b_exclui_solicitacaoClick(QObject*)
{
    if (Q_Limite.IsEmpty()) return;
    // The button reflects the newest request only, while the user may have selected an older one.
    // With a pending row on top and an approved row selected the button is on, so the selected row
    // is tested here.
    if (Q_Limite.FieldByName("SITUACAO").AsString() != "P") {
        ui::ShowMessage("Solicitação não está pendente, não pode ser excluída!");
        return;
    }
    F_Entidade2_Cliente_Solicitacao_Credito->ExcluiRegistro(Q_Limite);
    AbreCredito();
}

void TF_Entidade2_Cliente::b_Adiciona_DocumentoClick(QObject*)
{
    // A new customer is stored first, so its document carries its code.
    if (Editando() && !GravaCliente()) return;
    // The same rebinding as for requests: the list must belong to the stored customer before a row
    // is inserted.
    if (Q_Documentacao.ParamByName("CLIENTE").AsFloat() != qryCliente.FieldByName("CODIGO_CLIENTE").AsFloat())
        AbreCredito();
    F_Entidade2_Cliente_Documento_Credito->NovoRegistro(Q_Documentacao);
    AbreCredito();
}

void TF_Entidade2_Cliente::b_Exclui_DocumentoClick(QObject*)
{
    if (Q_Documentacao.IsEmpty()) return;
    // The button is already off for a delivered document. The test repeats the rule on the row
    // that is about to go.
    if (!Q_Documentacao.FieldByName("DATA_ENTREGA").IsNull()) {
        ui::ShowMessage("Documentação já foi entregue, não pode ser excluída!");
        return;
    }
    F_Entidade2_Cliente_Documento_Credito->ExcluiRegistro(Q_Documentacao);
    AbreCredito();
}

// Marks the current document as delivered now, by the current user. With DATA_ENTREGA filled, the
// document can no longer be registered again or deleted from this tab.
void TF_Entidade2_Cliente::b_RegistrarClick(QObject*)
{
    db::TQuery& q = Q_Documentacao;
    if (q.IsEmpty()) return;
    // Fields can only be assigned in an edit state, and a row already being edited or inserted is
    // carried on with.
    if (q.State() != db::dsEdit && q.State() != db::dsInsert) q.Edit();
    q.FieldByName("DATA_ENTREGA").AsDateTime(DataHoraServidor());
    q.FieldByName("USUARIO").AsString(UsuarioAtual());
    q.Post();
    // Written at once; the shared transaction commits it later.
    q.ApplyUpdates();
    // Clears the cache once the rows are written, so a later ApplyUpdates does not send the same
    // change again.
    q.CommitUpdates();
    b_Registrar->setEnabled(false);
    // The key is read before AbreCredito closes the query and moves to the first row. Locate needs
    // it to return to the document just registered, and the buttons are then set for that row.
    const double id = q.FieldByName("ID_CLIENTE_DOCUMENTO").AsFloat();
    AbreCredito();
    if (q.Locate("ID_CLIENTE_DOCUMENTO", {rtl::Variant(id)})) Q_DocumentacaoAfterScroll();
}

void TF_Entidade2_Cliente::B_SolicitarCreditoClick(QObject*)
{
    // The holder owns the form, which is destroyed when this method returns.
    std::unique_ptr<TF_Solicita_Alteracao_Limite_Credito> holder(
        ui::CreateForm<TF_Solicita_Alteracao_Limite_Credito>());
    holder->F_Solicita_Alteracao_Limite_Credito_Detalhe->DadosCliente(
        "ES", qryCliente.FieldByName("CODIGO_CLIENTE").AsFloat());
}
