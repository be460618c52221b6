// The customer form's accounting tab ("Contabilidade"): the automatic
// analytic account, the single account and the accounts per company and per
// order category.
#include "registry/U_Entidade2_Cliente.h"
#include "registry/U_Entidade2ClienteContaCategoria.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QVBoxLayout>

#include "forms/C_PesquisaGlobal.h"
#include "forms/C_PesquisaGlobal5.h"
#include "frame/Rotinas.h"
#include "frame/U_ZEPRA.h"
#include "platform/db/Block.h"
#include "platform/rtl/Format.h"
#include "platform/ui/Dialogs.h"
#include "registry/ControlesCadastro.h"

using namespace cadastro;
using contas::Empresa;
using contas::Numero;

namespace {

// Each short-lived query and the procedure block in this unit are opened on this one alias.
constexpr const char* kAlias = "Data_Base";

// A lookup on F_PesquisaGlobal with the word search on the description.
rtl::Variant PesquisaPalavra(const std::string& sql, int coluna)
{
    // The search form is a single shared instance that still holds the last lookup. Without Close
    // and Clear, Add would append the new statement to the old one.
    TF_PesquisaGlobal& p = *F_PesquisaGlobal;
    p.Query->Close();
    p.Query->SQL.Clear();
    p.Query->SQL.Add(sql);
    // Counted from 1: SpB_ContaSinteticaClick passes 2 for the list Descrição, Conta,
    // Classificação and so gets the account number back.
    p.ResultField = coluna;
    // The statement handed in has to carry the :wordsearch parameter in its LIKE, as the one in
    // SpB_ContaSinteticaClick does.
    p.WordSearch = true;
    return p.Open();
}

// Whether the company exists and owns accounts; its name when it does.
std::optional<std::string> EmpresaComPlano(const db::TField& empresa)
{
    // kEmpresaComPlano is pasted in as a bare condition. Both statements that use it here name the
    // company table E, so keep that alias.
    db::TQuery q(kAlias);
    q.SQL.Add(std::string("SELECT /*PRG#4370*/ E.RAZAO_SOCIAL FROM ZEPRA_FIS.EMPRESA E") +
              " WHERE E.CODIGO_EMPRESA = :EMPRESA AND " + kEmpresaComPlano);
    q.ParamByName("EMPRESA").AsFloat(empresa.AsFloat());
    q.Open();
    // An unknown company and a company without accounts both end here, which is why the callers
    // have a single message for the two cases.
    if (q.IsEmpty()) return std::nullopt;
    return q.FieldByName("RAZAO_SOCIAL").AsString();
}

// The account of that number in the company: description, id, active and
// whether it has sub-accounts; clientes keeps those released for customers.
bool LeContaEmpresa(db::TQuery& q, const db::TField& conta, double empresa, bool clientes)
{
    // The query belongs to the caller, so the row found stays open and its fields can be read
    // after the return. It is cleared first, since the text is built line by line.
    q.SQL.Clear();
    q.SQL.Add("SELECT /*PRG#4370*/ C.DESCRICAO, C.CODIGO_CONTA_CONTABIL, C.ATIVA,");
    q.SQL.Add("       PKG_CONTA_CONTABIL.POSSUI_FILHOS(C.CODIGO_CONTA_CONTABIL) POSSUI_FILHOS");
    // The number is looked up together with the company and is not taken as unique by itself. The
    // same pair of conditions is used when the F3 lookup resolves an account.
    q.SQL.Add("  FROM ZEPRA_FIS.CONTA_CONTABIL C WHERE C.CONTA = :CONTA AND C.CODIGO_EMPRESA = :EMPRESA");
    // Leaving the account cell passes true, the check before posting passes false.
    if (clientes)
        q.SQL.Add("   AND C.CODIGO_CONTA_CONTABIL IN (SELECT L.CODIGO_CONTA_CONTABIL FROM ZEPRA_FIS.CONTA_CONTABIL_CLIENTE L)");
    q.ParamByName("CONTA").AsString(conta.AsString());
    q.ParamByName("EMPRESA").AsFloat(empresa);
    q.Open();
    return !q.IsEmpty();
}

// A "S" answer of a package function of the customer's accounts.
bool RespostaSim(const char* funcao, double empresa, double cliente)
{
    // The function name becomes part of the SQL text because a name cannot be bound as a
    // parameter; the two callers pass fixed literals. DUAL gives one row, so there is no test for
    // an empty result, and a null or any answer other than "S" counts as no.
    db::TQuery q(kAlias);
    q.SQL.Add(std::string("SELECT /*PRG#4370*/ ") + funcao +
              "(:p_codigo_empresa, :p_codigo_cliente) resultado FROM DUAL");
    q.ParamByName("p_codigo_empresa").AsFloat(empresa);
    q.ParamByName("p_codigo_cliente").AsFloat(cliente);
    q.Open();
    return q.FieldByName("resultado").AsString() == "S";
}

} // namespace

// Builds the tab in a fixed order: queries and their events, then the data sources, then the
// widgets, then the signals. The grids take data sources that must already exist, and the
// connections use button members that are filled only while the widgets are created.
void TF_Entidade2_Cliente::CriaContabilidade()
{
    // Company name, account number and account description come from the joined tables for display
    // only. The write statements below touch just the four columns of PARAMETRO_CLIENTE.
    Linhas(Q_ParametroConta.SQL,
           {"SELECT /*PRG#4370*/ P.ID_PARAMETRO_CLIENTE, P.CODIGO_CLIENTE, P.CODIGO_EMPRESA, P.CODIGO_CONTA_CONTABIL,",
            "       E.RAZAO_SOCIAL RAZAO_SOCIAL_EMPRESA, C.CONTA, C.DESCRICAO DESCRICAO_CONTA",
            "  FROM ZEPRA_FIS.PARAMETRO_CLIENTE P",
            "  JOIN ZEPRA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = P.CODIGO_EMPRESA",
            "  JOIN ZEPRA_FIS.CONTA_CONTABIL C ON C.CODIGO_CONTA_CONTABIL = P.CODIGO_CONTA_CONTABIL",
            " WHERE P.CODIGO_CLIENTE = :CODIGO_CLIENTE", " ORDER BY P.ID_PARAMETRO_CLIENTE"});
    // The query is a join, so edits are held in the cache and written through the statements of
    // Upd_ParametroConta. A post or a delete flushes that cache at once, see naHora.
    Q_ParametroConta.CachedUpdates = true;
    Linhas(Upd_ParametroConta.InsertSQL,
           {"INSERT /*PRG#4370*/ INTO ZEPRA_FIS.PARAMETRO_CLIENTE",
            "  (ID_PARAMETRO_CLIENTE, CODIGO_CLIENTE, CODIGO_EMPRESA, CODIGO_CONTA_CONTABIL)",
            "VALUES (:ID_PARAMETRO_CLIENTE, :CODIGO_CLIENTE, :CODIGO_EMPRESA, :CODIGO_CONTA_CONTABIL)"});
    // The OLD_ parameter is the key as it was read, so the right row is found whatever was edited
    // since. CODIGO_CLIENTE is left out because a row does not move to another customer.
    Linhas(Upd_ParametroConta.ModifySQL,
           {"UPDATE /*PRG#4370*/ ZEPRA_FIS.PARAMETRO_CLIENTE",
            "   SET CODIGO_EMPRESA = :CODIGO_EMPRESA, CODIGO_CONTA_CONTABIL = :CODIGO_CONTA_CONTABIL",
            " WHERE ID_PARAMETRO_CLIENTE = :OLD_ID_PARAMETRO_CLIENTE"});
    Linhas(Upd_ParametroConta.DeleteSQL, {"DELETE /*PRG#4370*/ FROM ZEPRA_FIS.PARAMETRO_CLIENTE",
                                          " WHERE ID_PARAMETRO_CLIENTE = :OLD_ID_PARAMETRO_CLIENTE"});
    Q_ParametroConta.SetUpdateObject(&Upd_ParametroConta);
    // Rows come only from "Adiciona".
    Q_ParametroConta.BeforeInsert = [this](db::TQuery&) {
        // SpeedButton21Click raises the flag right before its Append. An insert started in any
        // other way, such as from the editable grid itself, stops here without a message.
        if (!InsercaoContaPermitida) rtl::Abort();
    };
    Q_ParametroConta.AfterInsert = [this](db::TQuery& q) {
        // One click allows one row: the permission is used up as soon as the insert has begun.
        InsercaoContaPermitida = false;
        // The key is drawn when the row is opened, so it is in place when the INSERT binds it. A
        // row that is cancelled later leaves its number unused.
        q.FieldByName("ID_PARAMETRO_CLIENTE").AsFloat(ProximoSequencial("zepra_fis.sq_parametro_cliente"));
        q.FieldByName("CODIGO_CLIENTE").AsFloat(qryCliente.FieldByName("CODIGO_CLIENTE").AsFloat());
    };
    Q_ParametroConta.BeforePost = [this](db::TQuery& q) { Q_ParametroContaBeforePost(q); };
    // ApplyUpdates sends the pending change and CommitUpdates then marks the cache as written, so
    // the order matters. With this on both post and delete, the accounts per company are stored
    // row by row and do not wait for the customer to be saved.
    auto naHora = [](db::TQuery& q) {
        q.ApplyUpdates();
        q.CommitUpdates();
    };
    Q_ParametroConta.AfterPost = naHora;
    Q_ParametroConta.AfterDelete = naHora;
    DS_ParametroConta = Nomeado(new ui::TDataSource(this, &Q_ParametroConta), "DS_ParametroConta");

    // Account, history and company are outer joins, so a category row with one of them empty still
    // shows. With inner joins it would vanish from the grid. The category itself is required.
    Linhas(Q_CategoriaSaida.SQL,
           {"SELECT /*PRG#4370*/ CC.SEQUENCIAL_CONTA_CATEGORIA, CC.SEQUENCIAL_CATEGORIA_PEDIDO, CC.CODIGO_CLIENTE,",
            "       CC.CODIGO_CONTA_CONTABIL, CC.ID_HISTORICO, CC.CODIGO_EMPRESA, CP.DESCRICAO DESC_CATEGORIA,",
            "       C.CONTA NUMERO_CONTA, C.DESCRICAO DESC_CONTA_CONTABIL, H.CODIGO_HISTORICO,",
            "       H.DESCRICAO DESC_HISTORICO, E.RAZAO_SOCIAL RAZAO_SOCIAL_EMPRESA",
            "  FROM ZEPRA_VEN.CONTA_CATEGORIA CC",
            "  JOIN ZEPRA_VEN.CATEGORIA_PEDIDO CP ON CP.SEQUENCIAL_CATEGORIA_PEDIDO = CC.SEQUENCIAL_CATEGORIA_PEDIDO",
            "  LEFT JOIN ZEPRA_FIS.CONTA_CONTABIL C ON C.CODIGO_CONTA_CONTABIL = CC.CODIGO_CONTA_CONTABIL",
            "  LEFT JOIN ZEPRA_FIS.HISTORICO H ON H.ID_HISTORICO = CC.ID_HISTORICO",
            "  LEFT JOIN ZEPRA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = CC.CODIGO_EMPRESA",
            " WHERE CC.CODIGO_CLIENTE = :CODIGO_CLIENTE", " ORDER BY CC.SEQUENCIAL_CONTA_CATEGORIA"});
    Q_CategoriaSaida.CachedUpdates = true;
    // Only the table's own columns are listed. The descriptions in the SELECT belong to other
    // tables and must stay out of the generated statements.
    static const char* const colunas[] = {"SEQUENCIAL_CONTA_CATEGORIA", "SEQUENCIAL_CATEGORIA_PEDIDO", "CODIGO_CLIENTE",
                                          "CODIGO_CONTA_CONTABIL",      "ID_HISTORICO",                "CODIGO_EMPRESA"};
    EscritaPorChave(Upd_CategoriaSaida, "/*PRG#4370*/", "ZEPRA_VEN.CONTA_CATEGORIA", colunas);
    Q_CategoriaSaida.SetUpdateObject(&Upd_CategoriaSaida);
    // The row is tied to the customer current at this moment, so the customer must already have
    // its code. "Adiciona" sees to that through GravaClienteParaConta.
    Q_CategoriaSaida.AfterInsert = [this](db::TQuery& q) {
        q.FieldByName("CODIGO_CLIENTE").AsFloat(qryCliente.FieldByName("CODIGO_CLIENTE").AsFloat());
        q.FieldByName("SEQUENCIAL_CONTA_CATEGORIA").AsFloat(ProximoSequencial("ZEPRA_VEN.SQ_CONTA_CATEGORIA"));
    };
    // The category form checks the row. Its pointer is read when a post happens, not while this
    // tab is being built.
    Q_CategoriaSaida.BeforePost = [this](db::TQuery&) { F_Entidade2ClienteContaCategoria->VerificaLinha(); };
    Q_CategoriaSaida.OnUpdateError = [](db::TQuery&, db::EDatabaseError& E, db::TUpdateKind, db::TUpdateAction& a) {
        AvisaGravacao(E.Message(), "ZEPRA_VEN.VEN1755_0007", "Esta Categoria de Entrada já está cadastrada.", a,
                      "Erro durante a gravação dos dados.");
    };
    DS_CategoriaSaida = Nomeado(new ui::TDataSource(this, &Q_CategoriaSaida), "DS_CategoriaSaida");

    QWidget* t = TbsContabilidade;
    auto* raiz = new QVBoxLayout(t);
    // The whole group sits in a panel of its own so that MostraContabilidade can show or hide it
    // in one step.
    Pnl_ContaAnaliticaAutomatica = Nomeado(new ui::TPanel(t), "Pnl_ContaAnaliticaAutomatica");
    {
        auto* l = new QVBoxLayout(Pnl_ContaAnaliticaAutomatica);
        l->setContentsMargins(0, 0, 0, 0);
        auto* grupo = new QGroupBox(QString::fromUtf8("Criar Conta Analítica Automaticamente"),
                                    Pnl_ContaAnaliticaAutomatica);
        auto* g = new QHBoxLayout(grupo);
        g->addWidget(Rotulo(grupo, "Conta Sintética"));
        Edt_ContaSintetica = Nomeado(new ui::TEdit(grupo), "Edt_ContaSintetica");
        MaiusculasAoDigitar(*Edt_ContaSintetica);
        g->addWidget(Edt_ContaSintetica);
        SpB_ContaSintetica = Botao(grupo, "SpB_ContaSintetica");
        g->addWidget(SpB_ContaSintetica);
        Lbl_ContaAnalitica = Rotulo(grupo, "", "Lbl_ContaAnalitica");
        g->addWidget(Lbl_ContaAnalitica, 1);
        SpB_ConfirmaContaAnalitica = Botao(grupo, "SpB_ConfirmaContaAnalitica", "Confirma");
        SpB_ConfirmaContaAnalitica->setToolTip(QString::fromUtf8("Criar Conta Analítica de Cliente automaticamente."));
        g->addWidget(SpB_ConfirmaContaAnalitica);
        l->addWidget(grupo);
    }
    raiz->addWidget(Pnl_ContaAnaliticaAutomatica);
    {
        auto* l = new QHBoxLayout;
        l->addWidget(Rotulo(t, "Conta Contábil"));
        DBEdit2 = Edit(t, "DBEdit2", dsCliente, "CONTA");
        l->addWidget(DBEdit2);
        b_conta_contabil = Botao(t, "b_conta_contabil");
        l->addWidget(b_conta_contabil);
        DBText5 = Texto(t, "DBText5", dsCliente, "DESCRICAO_CONTA");
        l->addWidget(DBText5, 1);
        raiz->addLayout(l);
    }
    {
        auto* grupo = Nomeado(new QGroupBox("Por Empresa", t), "gbPorEmpresa");
        auto* l = new QHBoxLayout(grupo);
        DBGrid15 = Nomeado(new ui::TDBGrid(grupo), "DBGrid15");
        // DS_ParametroConta is created above; moving the widget part ahead of it would hand the
        // grid a pointer not yet set.
        DBGrid15->SetDataSource(DS_ParametroConta);
        DBGrid15->AddColumn("CODIGO_EMPRESA", "Empresa", 60);
        DBGrid15->AddColumn("RAZAO_SOCIAL_EMPRESA", "Razão Social", 220);
        DBGrid15->AddColumn("CONTA", "Conta", 90);
        DBGrid15->AddColumn("DESCRICAO_CONTA", "Descrição", 220);
        // Rows are typed directly in this grid. Leaving a cell runs DBGrid15ColExit, which checks
        // the value and fills the columns that depend on it.
        DBGrid15->SetEditable(true);
        DBGrid15->OnColExit = [this](ui::TColumn& c) { DBGrid15ColExit(c); };
        DBGrid15->installEventFilter(this);
        l->addWidget(DBGrid15, 1);
        // The call fills SpeedButton21 and SpeedButton22 through the addresses given, so they can
        // be connected only after it.
        const TLista acoes = CriaAcoesLista(grupo, DBGrid15, "pnlPorEmpresa", "PopupMenu15",
                                            {{&SpeedButton21, "SpeedButton21", "", "Adiciona", nullptr, nullptr, {}},
                                             {&SpeedButton22, "SpeedButton22", "", "Excluir", nullptr, nullptr, {}}});
        l->addWidget(acoes.botoes);
        raiz->addWidget(grupo, 1);
    }
    {
        auto* grupo = Nomeado(new QGroupBox(QString::fromUtf8("Por Categoria de Saída"), t), "gbPorCategoria");
        auto* l = new QHBoxLayout(grupo);
        DBGrid18 = Nomeado(new ui::TDBGrid(grupo), "DBGrid18");
        // Rows of this list are created and changed in the category form, so here the grid only
        // shows and selects.
        DBGrid18->ReadOnly = true;
        DBGrid18->setSelectionBehavior(QAbstractItemView::SelectRows);
        DBGrid18->SetDataSource(DS_CategoriaSaida);
        const std::tuple<const char*, const char*, int> grade[] = {
            {"CODIGO_EMPRESA", "Empresa", 60},          {"SEQUENCIAL_CATEGORIA_PEDIDO", "Categoria", 70},
            {"DESC_CATEGORIA", "Descrição", 160},      {"NUMERO_CONTA", "Conta", 90},
            {"DESC_CONTA_CONTABIL", "Descrição", 160}, {"CODIGO_HISTORICO", "Histórico", 70},
            {"DESC_HISTORICO", "Descrição", 160}};
        for (const auto& [campo, titulo, largura] : grade) DBGrid18->AddColumn(campo, titulo, largura);
        l->addWidget(DBGrid18, 1);
        const TLista acoes = CriaAcoesLista(
            grupo, DBGrid18, "pnlPorCategoria", "PopupMenu18",
            {{&SpeedButton23, "SpeedButton23", "", "Adiciona", "Adiciona18", "Adiciona", QKeySequence(Qt::Key_Insert)},
             {&SpeedButton19, "SpeedButton19", "", "Modifica", nullptr, nullptr, {}},
             {&Sb_ExcluiContaCategoria, "Sb_ExcluiContaCategoria", "", "Excluir", "Excluir18", "Excluir",
              QKeySequence(Qt::CTRL | Qt::Key_Delete)}});
        l->addWidget(acoes.botoes);
        PopupMenu18 = acoes.menu;
        raiz->addWidget(grupo, 1);
    }

    // Its leave rule runs from the form's event filter.
    Edt_ContaSintetica->installEventFilter(this);
    DBEdit2->OnExit = [this](QObject* s) { DBEdit2Exit(s); };
    DBEdit2->installEventFilter(this);
    ui::Connect(SpB_ContaSintetica, &QToolButton::clicked, this, [this] { SpB_ContaSinteticaClick(SpB_ContaSintetica); });
    ui::Connect(SpB_ConfirmaContaAnalitica, &QToolButton::clicked, this,
                [this] { SpB_ConfirmaContaAnaliticaClick(SpB_ConfirmaContaAnalitica); });
    ui::Connect(b_conta_contabil, &QToolButton::clicked, this, [this] { b_conta_contabilClick(b_conta_contabil); });
    ui::Connect(SpeedButton21, &QToolButton::clicked, this, [this] {
        if (SpeedButton21->isEnabled()) SpeedButton21Click(SpeedButton21);
    });
    ui::Connect(SpeedButton22, &QToolButton::clicked, this, [this] {
        // Nothing is asked when the list is closed or empty, so Delete is reached only with a
        // current row.
        if (!SpeedButton22->isEnabled() || !Q_ParametroConta.Active() || Q_ParametroConta.IsEmpty()) return;
        if (ui::MessageBox("Deseja excluir o registro?", "Mensagem", ui::MB_YESNO | ui::MB_ICONQUESTION) == ui::IDYES)
            Q_ParametroConta.Delete();
    });
    ui::Connect(SpeedButton23, &QToolButton::clicked, this, [this] {
        // A category row refers to the customer's code, so the customer is stored first. If that
        // is refused, the category form does not open.
        if (!SpeedButton23->isEnabled() || !GravaClienteParaConta()) return;
        AcaoGrade(true, Q_CategoriaSaida, [this](db::TQuery& q) { F_Entidade2ClienteContaCategoria->NovoRegistro(q); });
    });
    ui::Connect(SpeedButton19, &QToolButton::clicked, this, [this] {
        if (!SpeedButton19->isEnabled() || !Q_CategoriaSaida.Active() || Q_CategoriaSaida.IsEmpty()) return;
        AcaoGrade(true, Q_CategoriaSaida,
                  [this](db::TQuery& q) { F_Entidade2ClienteContaCategoria->AlteraRegistro(q); });
    });
    ui::Connect(Sb_ExcluiContaCategoria, &QToolButton::clicked, this, [this] {
        if (!Sb_ExcluiContaCategoria->isEnabled() || !Q_CategoriaSaida.Active() || Q_CategoriaSaida.IsEmpty()) return;
        F_Entidade2ClienteContaCategoria->ExcluiRegistro(Q_CategoriaSaida, true, 0);
        // The parameter keeps its value across Close and Open, so this reads the same customer's
        // list again, without the row just deleted.
        Q_CategoriaSaida.Close();
        Q_CategoriaSaida.Open();
    });
    // "Excluir" only while there is a row to delete.
    auto excluir = [this](db::TQuery& q, ui::TSpeedButton* b) {
        // The query and the button are bound per call, so one lambda serves both lists. Capturing
        // q by reference works because both queries are members and outlive this method.
        q.AddObserver([this, &q, b](const db::TDataEvent& e) {
            // At this event the query is going away and must no longer be asked for its state.
            if (e.kind == db::TDataEvent::Destroyed) return;
            // Recomputed on the query's own events. Opening an empty list turns the button off,
            // the first row turns it on, and deleting the last row turns it off again.
            b->setEnabled(q.Active() && !q.IsEmpty() && ControlesHabilitados);
        });
    };
    excluir(Q_ParametroConta, SpeedButton22);
    excluir(Q_CategoriaSaida, Sb_ExcluiContaCategoria);
}

// Makes sure there is a stored customer and that the two account lists are open for it. Both
// "Adiciona" buttons call it first and stop when it returns false.
bool TF_Entidade2_Cliente::GravaClienteParaConta()
{
    if (!qryCliente.Active()) return false;
    // With no row at all, an insert is started so that there is something to store. The next line
    // then finds the customer in edit and saves it.
    if (qryCliente.IsEmpty() && !Editando()) qryCliente.Insert();
    // A customer that is not being edited counts as already stored and is not written again.
    if (Editando() && !GravaCliente()) return false;
    const double codigo = qryCliente.FieldByName("CODIGO_CLIENTE").AsFloat();
    // The lists may still be closed or bound to an earlier code. If the parameter holds 0 and the
    // customer was just stored as 152, they are reopened; on the next click 152 equals 152 and
    // they keep their position. Testing one query is enough because AbreContas binds both to the
    // same code.
    if (!Q_CategoriaSaida.Active() || Q_CategoriaSaida.ParamByName("CODIGO_CLIENTE").AsFloat() != codigo) AbreContas();
    return true;
}

// Binds both lists to the current customer and reads them again. Changes made directly in the
// database show up only after this call.
void TF_Entidade2_Cliente::AbreContas()
{
    const rtl::Variant codigo = qryCliente.FieldByName("CODIGO_CLIENTE").AsVariant();
    for (db::TQuery* q : {&Q_ParametroConta, &Q_CategoriaSaida}) {
        // Closed before the parameter changes, so that Open runs the statement with the new code
        // instead of keeping the old rows.
        q->Close();
        q->ParamByName("CODIGO_CLIENTE").Value(codigo);
        // The type is set explicitly because a customer without a code gives a null value, which
        // carries no type of its own. A comparison with null matches nothing, so the lists then
        // open empty.
        q->ParamByName("CODIGO_CLIENTE").DataType(db::ftFloat);
        q->Open();
    }
}

// The panel shows only when the company works with automatic analytic accounts. Otherwise
// HabilitaContaAnalitica is skipped, and with it the query about the customer's account.
void TF_Entidade2_Cliente::MostraContabilidade()
{
    const bool automatica = UtilizaContaAnaliticaAutomatica(Empresa());
    Pnl_ContaAnaliticaAutomatica->setVisible(automatica);
    if (automatica) HabilitaContaAnalitica();
}

bool TF_Entidade2_Cliente::UtilizaContaAnaliticaAutomatica(double CodigoEmpresa)
{
    db::TQuery q(kAlias);
    q.SQL.Add("SELECT /*PRG#4370*/ 1 FROM ZEPRA_FIS.PARAMETROS P");
    q.SQL.Add(" WHERE P.CRIAR_CONTA_ANALIT_CLIENTE = 1 AND P.UTILIZA_CONTAS_ANALITICAS = 1");
    // GrupoEmpresa supplies the complete list after IN. One company of the group with both
    // switches on is enough for a yes.
    q.SQL.Add("   AND P.CODIGO_EMPRESA IN " + GrupoEmpresa(CodigoEmpresa));
    q.Open();
    return !q.IsEmpty();
}

// Puts the panel back to its starting state. Typed text is discarded, so call it when the customer
// changes or an account was created, not while the user is typing.
void TF_Entidade2_Cliente::HabilitaContaAnalitica()
{
    Edt_ContaSintetica->clear();
    Lbl_ContaAnalitica->clear();
    // The flag is tested first, so a locked form costs no query. A customer that already has an
    // account keeps the controls disabled.
    const bool livre =
        ControlesHabilitados &&
        !ExisteContaContabilCliente(Empresa(), qryCliente.FieldByName("CODIGO_CLIENTE").AsFloat());
    // The casts give the list one element type; without them the initializer list of different
    // widget pointers would not compile.
    for (QWidget* w : {static_cast<QWidget*>(Edt_ContaSintetica), static_cast<QWidget*>(SpB_ContaSintetica),
                       static_cast<QWidget*>(SpB_ConfirmaContaAnalitica)})
        w->setEnabled(livre);
    Cor(Edt_ContaSintetica, livre);
}

// Decides whether the panel is open for input. Existe_Conta_Vinculada is a separate question,
// asked only on confirmation to warn about replacing an account.
bool TF_Entidade2_Cliente::ExisteContaContabilCliente(double CodigoEmpresa, double CodigoCliente)
{
    return RespostaSim("pkg_parametro_cliente.existe_conta_contabil_cliente", CodigoEmpresa, CodigoCliente);
}

bool TF_Entidade2_Cliente::ExisteContaVinculada(double CodigoEmpresa, double CodigoCliente)
{
    return RespostaSim("Pkg_Parametro_Cliente.Existe_Conta_Vinculada", CodigoEmpresa, CodigoCliente);
}

// Compares the type of the chosen account with the one set in the accounting parameters. It shows
// the warning itself and only returns false; clearing the field's description and aborting is left
// to the caller.
bool TF_Entidade2_Cliente::ValidaTipoContaSintetica(const std::string& TipoClassificacao, double CodigoEmpresa)
{
    db::TQuery q(kAlias);
    q.SQL.Add("SELECT /*PRG#4370*/ DISTINCT P.TIPO_CLASSIFICACAO_CLIENTE FROM ZEPRA_FIS.PARAMETROS P");
    q.SQL.Add(" WHERE P.CRIAR_CONTA_ANALIT_CLIENTE = 1 AND P.UTILIZA_CONTAS_ANALITICAS = 1");
    q.SQL.Add("   AND P.CODIGO_EMPRESA IN " + GrupoEmpresa(CodigoEmpresa));
    q.Open();
    // Without a parameter row there is no type to compare with, so any type is accepted.
    if (q.IsEmpty()) return true;
    const std::string parametro = q.FieldByName("TIPO_CLASSIFICACAO_CLIENTE").AsString();
    if (parametro == TipoClassificacao) return true;
    ui::MessageDlg("Atenção! O Tipo da Conta Sintética Informada \"" + NomeTipoClassificacao(TipoClassificacao) +
                       "\" não é o mesmo tipo de conta parametrizado em Parâmetros Contábil, "
                       "Aba Contas Contábeis/Conta Analítica Automática/Cliente \"" +
                       NomeTipoClassificacao(parametro) + "\".",
                   ui::mtWarning, {ui::mbOK});
    return false;
}

// The single-account lookup passes 0, the lookup in the grid passes the company of its row.
void TF_Entidade2_Cliente::VerificaContasDisponiveis(double CodigoEmpresa)
{
    AvisaSemContas(CodigoEmpresa, "Atenção: Usuário sem permissão, Por Favor verifique nos parâmetros contábeis Aba "
                                  "\"Contas de Entidades\".");
}

void TF_Entidade2_Cliente::DBEdit2Exit(QObject*)
{
    // Leaving the field while merely browsing must not write to the customer row.
    if (!Editando()) return;
    const db::TField& conta = qryCliente.FieldByName("CONTA");
    // An empty account is allowed. Its description goes too, or the old text would stay beside an
    // empty number.
    if (Vazio(conta)) {
        qryCliente.FieldByName("DESCRICAO_CONTA").Clear();
        return;
    }
    // CondicaoContaCliente is also the filter of the lookup button, so what that list offers and
    // what is accepted when typed follow one rule. Change it in both places or in neither.
    const rtl::Variant d = BuscaCampo("ZEPRA_FIS.CONTA_CONTABIL CC", "CC.Descricao", "CC.CONTA",
                                      CondicaoContaCliente("CC"), conta.AsVariant());
    if (d.IsNull()) Recusa("Conta não parametrizada, ou não existe no Brevalto", ui::mtWarning, DBEdit2);
    // Reached only with a description found: a null result has been refused on the line before.
    qryCliente.FieldByName("DESCRICAO_CONTA").AsVariant(d);
}

void TF_Entidade2_Cliente::b_conta_contabilClick(QObject*)
{
    VerificaContasDisponiveis(0);
    // Column 2 is the account number. After a choice the edit is reloaded and its leave rule is
    // called, so a picked account is checked and described just like a typed one.
    Pesquisa(dsCliente, DBEdit2,
             "SELECT /*PRG#4370*/ DISTINCT CC.DESCRICAO \"Descrição\", CC.CONTA \"Conta\","
             " CC.CLASSIFICACAO \"Classificação\" FROM ZEPRA_FIS.CONTA_CONTABIL CC WHERE " +
                 CondicaoContaCliente("CC") + " AND CC.DESCRICAO LIKE :wordsearch ORDER BY CC.CLASSIFICACAO",
             2, "", [this] {
                 DBEdit2->Reload();
                 DBEdit2Exit(DBEdit2);
             });
}

void TF_Entidade2_Cliente::SpB_ContaSinteticaClick(QObject*)
{
    Edt_ContaSintetica->setFocus();
    // The conditions mirror the leave rule of the field: the account has sub-accounts, is active
    // and is of a type set in the parameters of the company group.
    const rtl::Variant conta = PesquisaPalavra(
        "SELECT /*PRG#4370*/ DISTINCT CC.DESCRICAO \"Descrição\", CC.CONTA \"Conta\", CC.CLASSIFICACAO \"Classificação\""
        "  FROM ZEPRA_FIS.CONTA_CONTABIL CC"
        " WHERE PKG_CONTA_CONTABIL.POSSUI_FILHOS(CC.CODIGO_CONTA_CONTABIL) = 1 AND CC.ATIVA = 1"
        "   AND CC.TIPO_CLASSIFICACAO IN (SELECT P.TIPO_CLASSIFICACAO_CLIENTE FROM ZEPRA_FIS.PARAMETROS P"
        "        WHERE P.CRIAR_CONTA_ANALIT_CLIENTE = 1 AND P.UTILIZA_CONTAS_ANALITICAS = 1"
        "          AND P.CODIGO_EMPRESA IN " +
            GrupoEmpresa(Empresa()) + ") AND CC.DESCRICAO LIKE :wordsearch ORDER BY CC.CLASSIFICACAO",
        2);
    if (conta.IsNull()) return;
    Edt_ContaSintetica->setText(QString::fromStdString(conta.AsString()));
    // Setting the text from code does not run the leave rule, so it is called here to check the
    // account and show its description.
    Edt_ContaSinteticaExit(Edt_ContaSintetica);
}

// Checks the synthetic account typed or picked and shows its description. On a refusal the label
// is cleared first, so the description of an earlier account never stands beside a rejected
// number.
void TF_Entidade2_Cliente::Edt_ContaSinteticaExit(QObject*)
{
    const std::string texto = rtl::Trim(Edt_ContaSintetica->text().toStdString());
    if (texto.empty()) {
        Lbl_ContaAnalitica->clear();
        return;
    }
    db::TQuery q(kAlias);
    q.SQL.Add("SELECT /*PRG#4370*/ C.DESCRICAO, C.ATIVA, C.TIPO_CLASSIFICACAO,");
    q.SQL.Add("       PKG_CONTA_CONTABIL.POSSUI_FILHOS(C.CODIGO_CONTA_CONTABIL) POSSUI_FILHOS");
    q.SQL.Add("  FROM ZEPRA_FIS.CONTA_CONTABIL C WHERE C.CONTA = :CONTA");
    // The text is turned into a number and back before it is compared. The confirm button converts
    // the same text in the same way, so the account checked is the account sent.
    q.ParamByName("CONTA").AsString(Numero(TextoParaNumero(texto, 0)));
    q.Open();
    auto recusa = [this](const std::string& mensagem) {
        Lbl_ContaAnalitica->clear();
        Recusa(mensagem, ui::mtWarning, Edt_ContaSintetica);
    };
    // Must come first, because the tests after it read fields of the row found. They rely on a
    // refusal not coming back to this method.
    if (q.IsEmpty()) recusa("Atenção! Conta não cadastrada.");
    if (q.FieldByName("ATIVA").AsFloat() == 0) recusa("Atenção! Conta cadastrada e não ativa.");
    if (q.FieldByName("POSSUI_FILHOS").AsFloat() == 0) recusa("Atenção! A conta não é Sintética.");
    // The warning has already been shown, so only the clean-up remains: no second message, just a
    // silent abort.
    if (!ValidaTipoContaSintetica(q.FieldByName("TIPO_CLASSIFICACAO").AsString(), Empresa())) {
        Lbl_ContaAnalitica->clear();
        // The field can be disabled by HabilitaContaAnalitica or hidden with its panel, and then
        // it must not be given the focus.
        if (Edt_ContaSintetica->isEnabled() && Edt_ContaSintetica->isVisible()) Edt_ContaSintetica->setFocus();
        rtl::Abort();
    }
    Lbl_ContaAnalitica->setText(QString::fromStdString(q.FieldByName("DESCRICAO").AsString()));
}

void TF_Entidade2_Cliente::InsereContaAnaliticaCliente(double ContaSintetica, double CodigoEmpresa,
                                                       double CodigoCliente)
{
    db::TBlock b(kAlias);
    b.AddCall("ZEPRA_FIS.PKG_PARAMETRO_CLIENTE.INSERE_CONTA_ANALITICA_CLIENTE",
              {rtl::Variant(CodigoEmpresa), rtl::Variant(CodigoCliente), rtl::Variant(ContaSintetica)});
    // The block commits by itself, so the new account remains even if the user later abandons the
    // edits in the customer form.
    b.EndsWithCommit = true;
    try {
        b.Execute();
    } catch (const db::EDatabaseError& e) {
        ui::MessageDlg("Ocorreu erro ao incluir Conta Contábil Automaticamente \r" + e.Message(), ui::mtError,
                       {ui::mbOK});
        // Aborting also ends the click handler that called, so the customer's account, the lists
        // and the panel are not refreshed after a failure.
        rtl::Abort();
    }
    ui::MessageDlg("Processo realizado com sucesso.", ui::mtInformation, {ui::mbOK});
}

// The procedure links the new account in the database, behind the form's back. This reads the link
// and copies number and description into the open customer row, so that the form shows what is
// stored.
void TF_Entidade2_Cliente::AtualizaContaCliente(double CodigoCliente)
{
    db::TQuery q(kAlias);
    q.SQL.Add("SELECT /*PRG#4370*/ CC.CONTA, CC.DESCRICAO FROM ZEPRA_FIN.CLIENTE C");
    q.SQL.Add("  JOIN ZEPRA_FIS.CONTA_CONTABIL CC ON CC.CODIGO_CONTA_CONTABIL = C.CODIGO_CONTA_CONTABIL");
    q.SQL.Add(" WHERE C.CODIGO_CLIENTE = :CODIGO_CLIENTE AND C.CODIGO_CONTA_CONTABIL IS NOT NULL");
    q.ParamByName("CODIGO_CLIENTE").AsFloat(CodigoCliente);
    q.Open();
    // No account on the customer itself means there is nothing to copy, and the row is left as it
    // is.
    if (q.IsEmpty()) return;
    if (!Editando()) qryCliente.Edit();
    qryCliente.FieldByName("CONTA").AsString(q.FieldByName("CONTA").AsString());
    qryCliente.FieldByName("DESCRICAO_CONTA").AsString(q.FieldByName("DESCRICAO").AsString());
    AplicaAtualizacao();
    // The write ends the edit, so it is opened again and the user can go on working in the form.
    qryCliente.Edit();
}

void TF_Entidade2_Cliente::SpB_ConfirmaContaAnaliticaClick(QObject*)
{
    // A new customer row is stored with its key first; an existing one is
    // posted and written as it stands.
    if (qryCliente.State() == db::dsInsert) {
        if (!GravaCliente()) return;
        qryCliente.Edit();
    } else {
        if (!Editando()) qryCliente.Edit();
        AplicaAtualizacao();
        qryCliente.Edit();
    }
    // The customer is already written at this point. Stopping here or at the questions below gives
    // up only the account, not the customer's data.
    const std::string texto = rtl::Trim(Edt_ContaSintetica->text().toStdString());
    if (texto.empty()) {
        ui::MessageDlg("Conta Sintética não foi informada. Por Favor Verifique.", ui::mtError, {ui::mbOK});
        return;
    }
    if (ui::MessageDlg("Deseja incluir Conta Contábil Automaticamente?", ui::mtConfirmation, {ui::mbYes, ui::mbNo}) !=
        ui::mrYes)
        return;
    // Read after the saving above, since a new customer has its code only from then on.
    const double cliente = qryCliente.FieldByName("CODIGO_CLIENTE").AsFloat();
    // The second question appears only when an account is linked. Answering no aborts before the
    // procedure runs.
    if (ExisteContaVinculada(Empresa(), cliente) &&
        ui::MessageDlg("Já existe Conta Contábil vinculada a este Cliente! Deseja substituir?", ui::mtConfirmation,
                       {ui::mbYes, ui::mbNo}) != ui::mrYes)
        rtl::Abort();
    InsereContaAnaliticaCliente(TextoParaNumero(texto, 0), Empresa(), cliente);
    AtualizaContaCliente(cliente);
    // The order counts: the lists are read after the procedure has committed, and the panel is
    // evaluated last, so that it locks itself if the customer now has an account.
    AbreContas();
    HabilitaContaAnalitica();
}

void TF_Entidade2_Cliente::SpeedButton21Click(QObject*)
{
    // The single account and the accounts per company exclude each other. The text on screen is
    // tested, so a number typed but not yet stored also blocks the button.
    if (!rtl::Trim(DBEdit2->text().toStdString()).empty()) {
        ui::MessageDlg("Para adicionar as contas por Empresa o campo \"Conta Contábil\" não pode conter informação.",
                       ui::mtWarning, {ui::mbOK});
        return;
    }
    if (!GravaClienteParaConta()) return;
    // Raised only for this Append. AfterInsert lowers it again once the row is open.
    InsercaoContaPermitida = true;
    try {
        Q_ParametroConta.Append();
    } catch (...) {
        // Append can fail before AfterInsert runs, for instance when posting a pending row is
        // refused. The flag would then stay up and let a later insert from the grid pass.
        InsercaoContaPermitida = false;
        throw;
    }
    DBGrid15->setFocus();
    // Column 0 is the company, which has to be filled first because the account is looked up
    // within it.
    DBGrid15->SetSelectedIndex(0);
}

// Leads the user through a row: the company cell fills the company name, the account cell fills
// description and id and then posts. The post runs Q_ParametroContaBeforePost and, if accepted,
// the write to the database.
void TF_Entidade2_Cliente::DBGrid15ColExit(ui::TColumn& coluna)
{
    db::TQuery& q = Q_ParametroConta;
    if (!edicao::Editando(q)) return;
    // A refused move puts the cell back on the column left.
    auto recusa = [&](const char* mensagem) {
        // The cell is selected before the refusal, because Recusa is not expected to return.
        DBGrid15->SetSelectedIndex(coluna.Index);
        Recusa(mensagem, ui::mtError, nullptr);
    };
    if (coluna.FieldName == "CODIGO_EMPRESA") {
        const db::TField& e = q.FieldByName("CODIGO_EMPRESA");
        if (Vazio(e)) {
            // Leaving the company empty gives up the edit: a new row disappears and an existing
            // one gets its former values back.
            q.Cancel();
            return;
        }
        const std::optional<std::string> nome = EmpresaComPlano(e);
        if (!nome) recusa("Empresa inexistente ou não possui Plano de Contas cadastrado!");
        q.FieldByName("RAZAO_SOCIAL_EMPRESA").AsString(*nome);
    } else if (coluna.FieldName == "CONTA" && !Vazio(q.FieldByName("CONTA"))) {
        db::TQuery c(kAlias);
        if (!LeContaEmpresa(c, q.FieldByName("CONTA"), q.FieldByName("CODIGO_EMPRESA").AsFloat(), true))
            recusa("Conta inexistente ou não cadastrada para esta empresa!");
        // Only accounts of the last level are accepted. One with sub-accounts answers more than 0
        // and is refused.
        if (c.FieldByName("POSSUI_FILHOS").AsFloat() > 0) recusa("A conta não é do último nível !");
        if (c.FieldByName("ATIVA").AsFloat() == 0) recusa("Conta Contábil informada está desativada!");
        q.FieldByName("DESCRICAO_CONTA").AsString(c.FieldByName("DESCRICAO").AsString());
        // This id is what gets stored. Number and description are display columns and are read
        // again through the join.
        q.FieldByName("CODIGO_CONTA_CONTABIL").AsFloat(c.FieldByName("CODIGO_CONTA_CONTABIL").AsFloat());
        q.Post();
    }
}

// Repeats the checks of the cells because a row can also be posted without leaving a column, for
// example by moving to another row. It is the last gate before the write.
void TF_Entidade2_Cliente::Q_ParametroContaBeforePost(db::TQuery& q)
{
    // A row without company or account is dropped, not refused.
    if (Vazio(q.FieldByName("CODIGO_EMPRESA"))) {
        // Cancel drops the row and Abort stops the post already under way. Without the Abort the
        // post would carry on with a row that is gone.
        q.Cancel();
        rtl::Abort();
    }
    const std::optional<std::string> nome = EmpresaComPlano(q.FieldByName("CODIGO_EMPRESA"));
    if (!nome) Recusa("Empresa inexistente ou não possui Plano de Contas cadastrado!", ui::mtError, nullptr);
    // The value is taken without a test, which relies on Recusa having left the method when there
    // is no name.
    q.FieldByName("RAZAO_SOCIAL_EMPRESA").AsString(*nome);
    if (Vazio(q.FieldByName("CONTA"))) {
        q.Cancel();
        rtl::Abort();
    }
    db::TQuery c(kAlias);
    // The account is resolved again within the row's present company. If the company changed from
    // 1 to 2 while account 310 stayed, 310 is looked up in company 2, and either its id there
    // replaces the old one or the post is refused.
    if (!LeContaEmpresa(c, q.FieldByName("CONTA"), q.FieldByName("CODIGO_EMPRESA").AsFloat(), false))
        Recusa("Conta inexistente ou não cadastrada para esta empresa!", ui::mtError, nullptr);
    if (c.FieldByName("POSSUI_FILHOS").AsFloat() > 0) Recusa("A conta não é do último nível !", ui::mtError, nullptr);
    if (c.FieldByName("ATIVA").AsFloat() == 0)
        Recusa("Conta Contábil informada está desativada!", ui::mtError, nullptr);
    q.FieldByName("DESCRICAO_CONTA").AsString(c.FieldByName("DESCRICAO").AsString());
    q.FieldByName("CODIGO_CONTA_CONTABIL").AsFloat(c.FieldByName("CODIGO_CONTA_CONTABIL").AsFloat());
}

// F3 opens the lookup that fits the selected column. It works only on a row already in edit, so
// the key alone does not start a change.
void TF_Entidade2_Cliente::DBGrid15KeyDown(int Key)
{
    db::TQuery& q = Q_ParametroConta;
    if (Key != Qt::Key_F3 || !edicao::Editando(q)) return;
    ui::TColumn* coluna = DBGrid15->ColumnAt(DBGrid15->SelectedIndex());
    if (!coluna) return;
    if (coluna->FieldName == "CODIGO_EMPRESA") {
        const rtl::Variant e = F_PesquisaGlobal5->Open(
            std::string("SELECT /*PRG#4370*/ E.CODIGO_EMPRESA \"Código\", E.RAZAO_SOCIAL \"Razão Social\""
                        "  FROM ZEPRA_FIS.EMPRESA E WHERE ") +
                kEmpresaComPlano + " ORDER BY E.RAZAO_SOCIAL",
            1, 2, 1, pgWordSearch, "");
        if (e.IsNull()) return;
        q.FieldByName("CODIGO_EMPRESA").AsVariant(e);
        // A value set from code does not pass through the leave rule of the cell, so the name has
        // to be fetched here.
        q.FieldByName("RAZAO_SOCIAL_EMPRESA")
            .AsVariant(BuscaCampo("ZEPRA_FIS.EMPRESA", "RAZAO_SOCIAL", "CODIGO_EMPRESA", "", e));
    } else if (coluna->FieldName == "CONTA") {
        const double empresa = q.FieldByName("CODIGO_EMPRESA").AsFloat();
        VerificaContasDisponiveis(empresa);
        // Lists last-level accounts released for customers in the row's company. Whether the
        // account is active is not a condition of this list; that is tested when the row is
        // posted.
        const rtl::Variant conta = F_PesquisaGlobal5->Open(
            "SELECT /*PRG#4370*/ CC.CONTA \"Código\", CC.CLASSIFICACAO \"Classificação\", CC.DESCRICAO \"Descrição\""
            "  FROM ZEPRA_FIS.CONTA_CONTABIL CC"
            " WHERE PKG_CONTA_CONTABIL.POSSUI_FILHOS(CC.CODIGO_CONTA_CONTABIL) = 0"
            "   AND CC.CODIGO_CONTA_CONTABIL IN (SELECT L.CODIGO_CONTA_CONTABIL FROM ZEPRA_FIS.CONTA_CONTABIL_CLIENTE L)"
            "   AND CC.CODIGO_EMPRESA = " +
                Numero(empresa) + " ORDER BY CC.CLASSIFICACAO",
            1, 2, 1, pgWordSearch, "");
        if (conta.IsNull()) return;
        // Both lookups below need the company, because the number alone could find the account of
        // another company and store its id.
        const std::string condicao = "CODIGO_EMPRESA = " + Numero(empresa);
        q.FieldByName("CONTA").AsVariant(conta);
        q.FieldByName("DESCRICAO_CONTA")
            .AsVariant(BuscaCampo("ZEPRA_FIS.CONTA_CONTABIL", "DESCRICAO", "CONTA", condicao, conta));
        q.FieldByName("CODIGO_CONTA_CONTABIL")
            .AsVariant(BuscaCampo("ZEPRA_FIS.CONTA_CONTABIL", "CODIGO_CONTA_CONTABIL", "CONTA", condicao, conta));
        // Choosing an account completes the row, so it is posted at once and checked there again.
        // The state is tested first because Post needs a row in edit.
        if (edicao::Editando(q)) q.Post();
        DBGrid15->SetSelectedIndex(0);
    }
}
