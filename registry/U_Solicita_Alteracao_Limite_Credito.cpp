/*
 * Creates one credit-limit request for a customer and shows that customer's credit standing beside
 * it. The holder keeps the requests' dataset with its write statements, and its constructor builds
 * the screen bound to that dataset. A caller enters through DadosCliente, which opens the dataset,
 * inserts the row, copies in the customer's names and shows the screen modally. FormShow then runs
 * a second query for limit, debt and balance, using the customer code in that row. DadosCliente
 * has to come first, because there the screen takes the holder's dataset as its MainTable, which
 * the other methods read.
 */
#include "registry/U_Solicita_Alteracao_Limite_Credito.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QVBoxLayout>

#include "frame/U_ZEPRA.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/Dialogs.h"
#include "registry/ControlesCadastro.h"

using namespace cadastro;

namespace {
constexpr const char* kAlias = "Data_Base";
}

TF_Solicita_Alteracao_Limite_Credito::TF_Solicita_Alteracao_Limite_Credito()
{
    setObjectName("F_Solicita_Alteracao_Limite_Credito");
    setWindowTitle("Solicitação de Limite de Crédito");
    // The CASE expressions turn the status and origin codes into text, and the join adds the
    // customer's document and names. These extra columns are for display, so none of the write
    // statements below names them. A customer code of 0 selects every customer. DATA carries a
    // time, hence the extra day on the upper bound: with a final date at midnight, a request made
    // at 15:00 on that day still falls inside the period.
    Linhas(MainTable->SQL,
           {"SELECT /*PRG#4371*/ L.ID_LIMITE_SOLICITACAO, L.CODIGO_CLIENTE, L.DATA, L.USUARIO, L.VALOR_SOLICITADO,",
            "       L.SITUACAO, L.DATA_SITUACAO, L.VALOR_ANTERIOR, L.MOTIVO, L.VALOR_APROVADO, L.VALOR_RECOMENDADO,",
            "       L.OBSERVACAO, L.SEQUENCIAL_SITUACAO_CLIENTE, L.SITUACAO_APROVADA, L.DATA_APROVACAO,",
            "       L.USUARIO_APROVACAO, L.ORIGEM,",
            "       (CASE L.SITUACAO WHEN 'P' THEN 'Pendente' WHEN 'E' THEN 'Em Avaliação' WHEN 'A' THEN 'Aprovada'",
            "                        WHEN 'C' THEN 'Recusada' END)::varchar(20) Info_Situacao,",
            "       (CASE L.ORIGEM WHEN 'MA' THEN 'Manual' WHEN 'TE' THEN 'Telemarketing' WHEN 'EN' THEN 'Entidade Novo'",
            "                      WHEN 'ES' THEN 'Entidade Solicitação' WHEN 'PD' THEN 'Pedido Desktop'",
            "                      WHEN 'PW' THEN 'Pedido Web' WHEN 'FC' THEN 'Perfil Cliente' END)::varchar(30)",
            "         ORIGEM_SOLICITACAO,",
            "       C.TIPO_PESSOA, C.CGC, C.RAZAO_SOCIAL, C.NOME_FANTAZIA",
            "  FROM ZEPRA_FIN.LIMITE_SOLICITACAO L JOIN ZEPRA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = L.CODIGO_CLIENTE",
            " WHERE (L.CODIGO_CLIENTE = :codigo_cliente OR :codigo_cliente = 0)",
            "   AND L.DATA BETWEEN :DATA_INICIO AND CAST(:DATA_FINAL AS TIMESTAMP) + INTERVAL '1' DAY",
            " ORDER BY L.DATA"});
    // Inserts and edits stay in the dataset until they are applied, and then go out through the
    // statements of UPD_MainTable. The query joins two tables, so the statements name the one
    // table to write.
    MainTable->CachedUpdates = true;
    Linhas(UPD_MainTable->InsertSQL,
           {"INSERT /*PRG#4371*/ INTO ZEPRA_FIN.LIMITE_SOLICITACAO",
            "  (ID_LIMITE_SOLICITACAO, CODIGO_CLIENTE, DATA, USUARIO, MOTIVO, VALOR_SOLICITADO, SITUACAO, ORIGEM)",
            "VALUES (:ID_LIMITE_SOLICITACAO, :CODIGO_CLIENTE, :DATA, :USUARIO, :MOTIVO, :VALOR_SOLICITADO, :SITUACAO,",
            "        :ORIGEM)"});
    // An edit reaches the reason and the requested value only. Changes to the customer, the status
    // or the origin of a stored request would stay in the dataset and never get to the table.
    Linhas(UPD_MainTable->ModifySQL,
           {"UPDATE /*PRG#4371*/ ZEPRA_FIN.LIMITE_SOLICITACAO SET MOTIVO = :MOTIVO, VALOR_SOLICITADO = :VALOR_SOLICITADO",
            " WHERE ID_LIMITE_SOLICITACAO = :OLD_ID_LIMITE_SOLICITACAO"});
    Linhas(UPD_MainTable->DeleteSQL,
           {"DELETE /*PRG#4371*/ FROM ZEPRA_FIN.LIMITE_SOLICITACAO WHERE ID_LIMITE_SOLICITACAO = :OLD_ID_LIMITE_SOLICITACAO"});
    MainTable->SetUpdateObject(UPD_MainTable);
    // Left empty by the customer form: the list holds no row.
    MainTable->ParamByName("codigo_cliente").Clear();
    // A cleared parameter has no value to take a type from, so its type is stated here, and
    // likewise for the two dates below.
    MainTable->ParamByName("codigo_cliente").DataType(db::ftFloat);
    for (const char* p : {"DATA_INICIO", "DATA_FINAL"}) {
        MainTable->ParamByName(p).Clear();
        MainTable->ParamByName(p).DataType(db::ftDateTime);
    }
    MainTable->AfterOpen = [](db::TQuery& q) {
        for (const char* c : {"VALOR_SOLICITADO", "VALOR_APROVADO"}) q.FieldByName(c).DisplayFormat = "###,###,##0.00";
    };
    // Each Insert on the dataset passes through MainTableAfterInsert, so the key and the defaults
    // are in place before the inserting code sets its own values.
    MainTable->AfterInsert = [this](db::TQuery& q) { MainTableAfterInsert(q); };
    DataInicio = DataFinal = QDate::currentDate();
    // Built last, because the screen's constructor binds its controls to this form's DS_MainTable.
    // The unique_ptr owns the screen; the public pointer set next is only a view of it and must
    // not be deleted.
    detalhe_.reset(ui::CreateForm<TF_Solicita_Alteracao_Limite_Credito_Detalhe>(*this));
    F_Solicita_Alteracao_Limite_Credito_Detalhe = detalhe_.get();
}

TF_Solicita_Alteracao_Limite_Credito::~TF_Solicita_Alteracao_Limite_Credito()
{
    // The screen goes first: its controls are bound to this dataset.
    detalhe_.reset();
}

// Fills a new request with its key from the sequence, the server's time, the current user and the
// pending status. The origin 'MA' is only a default: DadosCliente replaces it after its Insert
// returns. Info_Situacao is computed by the SELECT, which a row not yet stored has not been
// through, so its text is written by hand. It has to match the 'Pendente' of the query, since
// FormShow picks the status colour by comparing with that word.
void TF_Solicita_Alteracao_Limite_Credito::MainTableAfterInsert(db::TQuery& q)
{
    q.FieldByName("ID_LIMITE_SOLICITACAO").AsFloat(ProximoSequencial("ZEPRA_FIN.SQ_LIMITE_SOLICITACAO"));
    q.FieldByName("DATA").AsDateTime(DataHoraServidor());
    q.FieldByName("USUARIO").AsString(UsuarioAtual());
    q.FieldByName("SITUACAO").AsString("P");
    q.FieldByName("Info_Situacao").AsString("Pendente");
    q.FieldByName("ORIGEM").AsString("MA");
}

// --- The screen -----------------------------------------------------------------------------------

TF_Solicita_Alteracao_Limite_Credito_Detalhe::TF_Solicita_Alteracao_Limite_Credito_Detalhe(
    TF_Solicita_Alteracao_Limite_Credito& lista)
    : Q_Situacao_Cliente(kAlias), lista_(lista)
{
    setObjectName("F_Solicita_Alteracao_Limite_Credito_Detalhe");
    setWindowTitle("Detalhes Solicitação de Limite de Crédito");
    // The available balance is limit plus tolerance, less debt, less pending orders. With a limit
    // of 10000, no tolerance, a debt of 4000 and pending orders of 1500 it comes to 4500. The
    // tolerance is a percentage of the limit taken from an order category, and becomes 0 when no
    // category matches. The network's order limit comes from the customer whose document equals
    // CGC_MATRIZ; MAX keeps that subquery to one value if several customers share the document,
    // and NVL gives 0 if none does.
    Linhas(Q_Situacao_Cliente.SQL,
           {"SELECT /*PRG#4371*/ X.*,",
            "       NVL(X.VALOR_CREDITO_TOTAL, 0) + X.VALOR_TOLERANCIA_CTG - NVL(X.VALOR_DEBITO_FINANCEIRO, 0)",
            "         - NVL(X.VALOR_DEBITO_PED_EXIBICAO, 0) VALOR_DISPONIVEL_EXIBICAO",
            "  FROM (SELECT S.DESCRICAO DESCRICAO_SITUACAO, C.CGC_MATRIZ,",
            "               PKG_CLIENTE.LIMITE_CREDITO(C.CODIGO_CLIENTE) VALOR_CREDITO_TOTAL,",
            "               NVL(PKG_CLIENTE.LIMITE_CREDITO(C.CODIGO_CLIENTE), 0) *",
            "                 NVL((SELECT CP.TOLERANCIA / 100 FROM ZEPRA_VEN.CATEGORIA_PEDIDO CP",
            "                       WHERE CP.SEQUENCIAL_CATEGORIA_PEDIDO = :SEQUENCIAL_CATEGORIA_PEDIDO), 0)",
            "                 VALOR_TOLERANCIA_CTG,",
            "               PKG_CLIENTE.VALOR_DEBITO(C.CODIGO_CLIENTE) VALOR_DEBITO_FINANCEIRO,",
            "               PKG_CLIENTE.PEDIDOS_PENDENTES(C.CODIGO_CLIENTE, 0, 0) VALOR_DEBITO_PED_EXIBICAO,",
            "               NVL(C.LIMITE_PEDIDO, 0) VALOR_LIMITE_PEDIDO,",
            "               NVL((SELECT MAX(M.LIMITE_PEDIDO) FROM ZEPRA_FIN.CLIENTE M WHERE M.CGC = C.CGC_MATRIZ), 0)",
            "                 VALOR_LIMITE_PEDIDO_REDE",
            "          FROM ZEPRA_FIN.CLIENTE C",
            "          LEFT JOIN ZEPRA_FIN.SITUACAO_CLIENTE S",
            "            ON S.SEQUENCIAL_SITUACAO_CLIENTE = C.SEQUENCIAL_SITUACAO_CLIENTE",
            "         WHERE C.CODIGO_CLIENTE = :CODIGO_CLIENTE) X"});
    // The formats belong to the fields, so they are set once the query is open. FormShow reloads
    // the controls afterwards to make the formats show.
    Q_Situacao_Cliente.AfterOpen = [](db::TQuery& q) {
        for (const char* c : {"VALOR_CREDITO_TOTAL", "VALOR_TOLERANCIA_CTG", "VALOR_DEBITO_FINANCEIRO",
                              "VALOR_DEBITO_PED_EXIBICAO", "VALOR_DISPONIVEL_EXIBICAO", "VALOR_LIMITE_PEDIDO",
                              "VALOR_LIMITE_PEDIDO_REDE"})
            q.FieldByName(c).DisplayFormat = "#,###,###,##0.00";
    };
    DS_Situacao_Cliente = new ui::TDataSource(this, &Q_Situacao_Cliente);
    // The request's controls are bound to the holder's data source, and those in the customer's
    // standing group to DS_Situacao_Cliente. The two sources follow different datasets.
    ui::TDataSource* ds = lista.DS_MainTable;

    auto* raiz = new QVBoxLayout(Cliente);
    auto* f = new QGridLayout;
    raiz->addLayout(f);
    f->addWidget(Rotulo(Cliente, "Cliente"), 0, 0);
    DBE_Codigo = Edit(Cliente, "DBE_Codigo", ds, "CODIGO_CLIENTE");
    f->addWidget(DBE_Codigo, 0, 1);
    B_ProcuraCliente = Botao(Cliente, "B_ProcuraCliente");
    f->addWidget(B_ProcuraCliente, 0, 2);
    LBL_CNPJ = Rotulo(Cliente, "CNPJ", "LBL_CNPJ");
    f->addWidget(LBL_CNPJ, 1, 0);
    DBT_CNPJ = Texto(Cliente, "DBT_CNPJ", ds, "CGC");
    f->addWidget(DBT_CNPJ, 1, 1);
    LBL_RazaoSocial = Rotulo(Cliente, "Razão Social", "LBL_RazaoSocial");
    f->addWidget(LBL_RazaoSocial, 2, 0);
    DBT_RazaoSocial = Texto(Cliente, "DBT_RazaoSocial", ds, "RAZAO_SOCIAL");
    f->addWidget(DBT_RazaoSocial, 2, 1, 1, 2);
    f->addWidget(Rotulo(Cliente, "Nome Fantasia"), 3, 0);
    DBT_NomeFantasia = Texto(Cliente, "DBT_NomeFantasia", ds, "NOME_FANTAZIA");
    f->addWidget(DBT_NomeFantasia, 3, 1, 1, 2);
    f->addWidget(Rotulo(Cliente, "Limite Solicitado"), 4, 0);
    DBE_LimiteSolicitado = Edit(Cliente, "DBE_LimiteSolicitado", ds, "VALOR_SOLICITADO", false);
    f->addWidget(DBE_LimiteSolicitado, 4, 1);
    f->addWidget(Rotulo(Cliente, "Motivo"), 5, 0);
    DBM_Motivo = Nomeado(new ui::TDBMemo(Cliente), "DBM_Motivo");
    DBM_Motivo->SetDataSource(ds);
    DBM_Motivo->SetDataField("MOTIVO");
    LimitaMemo(DBM_Motivo, 128);
    f->addWidget(DBM_Motivo, 5, 1, 1, 2);

    auto* esta = Nomeado(new QGroupBox("Esta Solicitação", Cliente), "gbEstaSolicitacao");
    auto* e = new QFormLayout(esta);
    DBT_Situacao = Texto(esta, "DBT_Situacao", ds, "INFO_SITUACAO");
    DBT_User = Texto(esta, "DBT_User", ds, "USUARIO");
    DBT_DataUser = Texto(esta, "DBT_DataUser", ds, "DATA_SITUACAO");
    DBT_AprovadoPor = Texto(esta, "DBT_AprovadoPor", ds, "USUARIO_APROVACAO");
    DBT_Origem = Texto(esta, "DBT_Origem", ds, "ORIGEM_SOLICITACAO");
    e->addRow("Situação", DBT_Situacao);
    auto* por = new QHBoxLayout;
    por->addWidget(DBT_User);
    por->addWidget(DBT_DataUser);
    e->addRow("Solicitado Por", por);
    e->addRow("Aprovado Por", DBT_AprovadoPor);
    e->addRow("Origem", DBT_Origem);
    raiz->addWidget(esta);

    auto* situacao = Nomeado(new QGroupBox("Situação do Cliente", Cliente), "gbSituacaoCliente");
    auto* s = new QGridLayout(situacao);
    DBT_Dias = Texto(situacao, "DBT_Dias", DS_Situacao_Cliente, "DESCRICAO_SITUACAO");
    s->addWidget(DBT_Dias, 0, 0, 1, 3);
    s->addWidget(Rotulo(situacao, "Cliente"), 1, 1);
    LBL_Rede = Rotulo(situacao, "Rede", "LBL_Rede");
    s->addWidget(LBL_Rede, 1, 2);
    // One row per value: its caption, the customer's control and the network's.
    const struct {
        const char* caption;
        // The address of the class member, so that the loop below can store the control it creates
        // there. The network's control is handled in the same way.
        ui::TDBEdit** cliente;
        const char* nomeCliente;
        const char* campo;
        ui::TDBEdit** rede;
        const char* nomeRede;
        const char* campoRede;
    } linhas[] = {
        {"Limite Crédito", &dbLimiteCredito, "dbLimiteCredito", "VALOR_CREDITO_TOTAL", &dbLimiteCreditoR,
         "dbLimiteCreditoR", "VALOR_CREDITO_TOTAL"},
        {"Tolerância Categ.", &dbTolLimiteCredito, "dbTolLimiteCredito", "VALOR_TOLERANCIA_CTG", &dbTolLimiteCreditoR,
         "dbTolLimiteCreditoR", "VALOR_TOLERANCIA_CTG"},
        {"Débito", &dbDebito, "dbDebito", "VALOR_DEBITO_FINANCEIRO", &dbDebitoR, "dbDebitoR",
         "VALOR_DEBITO_FINANCEIRO"},
        {"Pedidos Pendentes", &dbPedPendente, "dbPedPendente", "VALOR_DEBITO_PED_EXIBICAO", &dbPedPendenteR,
         "dbPedPendenteR", "VALOR_DEBITO_PED_EXIBICAO"},
        {"Saldo", &dbSaldo, "dbSaldo", "VALOR_DISPONIVEL_EXIBICAO", &dbSaldoR, "dbSaldoR", "VALOR_DISPONIVEL_EXIBICAO"},
        {"Limite p/ Pedido", &dbLimitePedido, "dbLimitePedido", "VALOR_LIMITE_PEDIDO", &dbLimitePedidoR,
         "dbLimitePedidoR", "VALOR_LIMITE_PEDIDO_REDE"},
    };
    // Row 0 holds the status description and row 1 the column headings, so the six value rows take
    // grid rows 2 to 7.
    int linha = 2;
    for (const auto& l : linhas) {
        s->addWidget(Rotulo(situacao, l.caption), linha, 0);
        *l.cliente = Texto(situacao, l.nomeCliente, DS_Situacao_Cliente, l.campo);
        *l.rede = Texto(situacao, l.nomeRede, DS_Situacao_Cliente, l.campoRede);
        s->addWidget(*l.cliente, linha, 1);
        // The row number moves on here, after the caption and both controls have used the same
        // one.
        s->addWidget(*l.rede, linha++, 2);
    }
    raiz->addWidget(situacao);
    DBE_Codigo->OnExit = [this](QObject* o) { DBE_CodigoExit(o); };
    resize(560, 560);
}

TF_Solicita_Alteracao_Limite_Credito_Detalhe::~TF_Solicita_Alteracao_Limite_Credito_Detalhe()
{
    // These controls are bound to the data source of the holder, not to one of this form's own.
    // They let go of it here, while the holder still exists: its destructor frees this screen
    // before anything else.
    for (ui::TDBControl* c : std::initializer_list<ui::TDBControl*>{
             DBE_Codigo, DBT_CNPJ, DBT_RazaoSocial, DBT_NomeFantasia, DBE_LimiteSolicitado, DBM_Motivo, DBT_Situacao,
             DBT_User, DBT_DataUser, DBT_AprovadoPor, DBT_Origem})
        c->SetDataSource(nullptr);
}

// The order of steps matters. Reopening drops rows left from an earlier call, and Insert runs
// MainTableAfterInsert with its defaults. Only then are the customer and the origin written, or
// the default 'MA' would replace the caller's origin. The customer code must be in the row before
// DBE_CodigoExit, which looks the customer up by it, and before the screen is shown, since
// FormShow reads it too.
void TF_Solicita_Alteracao_Limite_Credito_Detalhe::DadosCliente(const std::string& AOrigem, double ACodigoCliente)
{
    MainTable = lista_.MainTable;
    db::TQuery& q = *MainTable;
    q.Close();
    q.Open();
    q.Insert();
    q.FieldByName("CODIGO_CLIENTE").AsFloat(ACodigoCliente);
    q.FieldByName("ORIGEM").AsString(AOrigem);
    // Called directly, because the code was set by the program and no one leaves the edit to
    // trigger the lookup.
    DBE_CodigoExit(DBE_Codigo);
    // The caller has chosen the customer, so the code and its search button are locked, and no
    // further request can be started from the same screen.
    for (QWidget* w : {static_cast<QWidget*>(B_Novo), static_cast<QWidget*>(DBE_Codigo),
                       static_cast<QWidget*>(B_ProcuraCliente)})
        w->setEnabled(false);
    Novo1->setEnabled(false);
    ui::ShowModal(*this);
}

// Looks up the customer whose code is in the request and copies the document and names into the
// row. They are there to be shown and are not part of the INSERT. An unknown code blanks all
// three, so that the previous customer's data does not remain beside it.
void TF_Solicita_Alteracao_Limite_Credito_Detalhe::DBE_CodigoExit(QObject*)
{
    db::TQuery& q = *MainTable;
    db::TQuery c(kAlias);
    c.SQL.Add("SELECT /*PRG#4371*/ TIPO_PESSOA, CGC, RAZAO_SOCIAL, NOME_FANTAZIA FROM ZEPRA_FIN.CLIENTE");
    c.SQL.Add(" WHERE CODIGO_CLIENTE = :CODIGO_CLIENTE");
    c.ParamByName("CODIGO_CLIENTE").AsFloat(q.FieldByName("CODIGO_CLIENTE").AsFloat());
    c.Open();
    for (const char* campo : {"CGC", "RAZAO_SOCIAL", "NOME_FANTAZIA"})
        q.FieldByName(campo).AsString(c.IsEmpty() ? std::string() : c.FieldByName(campo).AsString());
    ConfiguraTipoPessoa(c.IsEmpty() ? std::string() : c.FieldByName("TIPO_PESSOA").AsString());
}

// 'F' gives the 11-digit CPF mask and 'J' the 14-digit CNPJ mask, each with its captions. Any
// other type, including the empty one passed for an unknown customer, leaves captions and mask as
// they were. In the masks, the 0 after the first semicolon says that the punctuation is not part
// of the stored text, so 11 plain digits appear as 999.999.999-99.
void TF_Solicita_Alteracao_Limite_Credito_Detalhe::ConfiguraTipoPessoa(const std::string& TipoPessoa)
{
    if (TipoPessoa == "F") ConfiguraDocumento("CPF ", "Nome ", "999.999.999-99;0;_");
    else if (TipoPessoa == "J") ConfiguraDocumento("CNPJ ", "Razão Social ", "99.999.999/9999-99;0;_");
}

void TF_Solicita_Alteracao_Limite_Credito_Detalhe::ConfiguraDocumento(const std::string& RotuloDocumento,
                                                                      const std::string& RotuloNome,
                                                                      const std::string& Mascara)
{
    LBL_CNPJ->setText(QString::fromStdString(RotuloDocumento));
    // The mask is set on the field rather than on the control, so the control is reloaded to show
    // its text under the new mask.
    MainTable->FieldByName("CGC").EditMask = Mascara;
    DBT_CNPJ->Reload();
    LBL_RazaoSocial->setText(QString::fromStdString(RotuloNome));
}

// Writes the formatted text straight into the control, so that 1234.5 appears with grouped
// thousands and two decimals. It reads the current row and is therefore the last step of FormShow.
void TF_Solicita_Alteracao_Limite_Credito_Detalhe::ConfiguraMascaraValorSolicitado()
{
    DBE_LimiteSolicitado->setText(QString::fromStdString(
        rtl::FormatFloat("###,###,##0.00", MainTable->FieldByName("VALOR_SOLICITADO").AsFloat())));
}

// A customer with no CGC_MATRIZ belongs to no network, so the whole network column and its heading
// are hidden. The answer comes from Q_Situacao_Cliente, which must be open by then.
void TF_Solicita_Alteracao_Limite_Credito_Detalhe::ExibeValoresRede()
{
    const bool rede = !Vazio(Q_Situacao_Cliente.FieldByName("CGC_MATRIZ"));
    for (QWidget* w : std::initializer_list<QWidget*>{LBL_Rede, dbLimiteCreditoR, dbTolLimiteCreditoR, dbDebitoR,
                                                      dbPedPendenteR, dbSaldoR, dbLimitePedidoR})
        w->setVisible(rede);
}

void TF_Solicita_Alteracao_Limite_Credito_Detalhe::FormShow(QObject* Sender)
{
    TF_DetailGrid5::FormShow(Sender);
    // Closed first so that Open runs the query again for this row's customer and does not keep the
    // result of an earlier showing.
    Q_Situacao_Cliente.Close();
    Q_Situacao_Cliente.ParamByName("CODIGO_CLIENTE").AsFloat(MainTable->FieldByName("CODIGO_CLIENTE").AsFloat());
    // No order is involved here, so the category stays null. It matches no category, and the
    // tolerance in the query comes out as 0.
    Q_Situacao_Cliente.ParamByName("SEQUENCIAL_CATEGORIA_PEDIDO").Clear();
    Q_Situacao_Cliente.ParamByName("SEQUENCIAL_CATEGORIA_PEDIDO").DataType(db::ftFloat);
    Q_Situacao_Cliente.Open();
    // The values in their format, set when the query opened.
    for (ui::TDBEdit* e : std::initializer_list<ui::TDBEdit*>{
             dbLimiteCredito, dbTolLimiteCredito, dbDebito, dbPedPendente, dbSaldo, dbLimitePedido, dbLimiteCreditoR,
             dbTolLimiteCreditoR, dbDebitoR, dbPedPendenteR, dbSaldoR, dbLimitePedidoR})
        e->Reload();
    // A pending request is shown in red and any other status in dark blue. A row fresh from
    // MainTableAfterInsert is thus red.
    QPalette p = DBT_Situacao->palette();
    p.setColor(QPalette::Text, MainTable->FieldByName("Info_Situacao").AsString() == "Pendente" ? Qt::red
                                                                                                 : QColor(0, 0, 128));
    DBT_Situacao->setPalette(p);
    ExibeValoresRede();
    ConfiguraMascaraValorSolicitado();
}
