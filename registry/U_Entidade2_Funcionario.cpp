/*
 * Builds and drives the dialog for an entity's employee row: its pages, lookups, enabling rules,
 * save and close. The row lives in qryFuncionario, whose events call the handlers here, and the
 * side lists are reopened from it. The constructor makes the queries, then the components, then
 * the links between them; FormCreate opens the data, and FormShow chooses the visible pages and
 * applies the rules through AtualizaParametros and Habilita. What may be edited depends on three
 * shared states: the entity's ATIVA, the row's DATA_DEMISSAO and historico.
 */
#include "registry/U_Entidade2_Funcionario.h"
#include "registry/ControlesCadastro.h"
#include "registry/FormPapel.h"
#include "registry/LinhaPessoa.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "frame/U_ZEPRA.h"
#include "frame/U_ZEPRA_Formulario.h"
#include "platform/db/DBError.h"
#include "platform/db/Database.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/EventGuard.h"

// Set by the constructor and cleared by FormDestroy, so it is null while no such form exists.
TF_Entidade2_Funcionario* F_Entidade2_Funcionario = nullptr;

namespace {

using namespace cadastro;

constexpr const char* kAlias = "Data_Base";

// The entity as GravaDetalhe last read it.
TEntidade DadosEntidade;

// The unit opens its form for the entity edit form's "&Detalhe".
const bool kRegistrado = RegistraFormTipo<TF_Entidade2_Funcionario>(teFuncionario);

// The database users that are system users: direct members of the role
// zepra_user, by name in capitals.
constexpr const char* kUsuariosSistema =
    "SELECT upper(u.rolname)::varchar(63) \"USERNAME\", u.oid::bigint \"USER_ID\""
    " FROM pg_catalog.pg_roles u"
    " WHERE EXISTS (SELECT 1 FROM pg_catalog.pg_auth_members m JOIN pg_catalog.pg_roles r ON r.oid = m.roleid"
    " WHERE m.member = u.oid AND r.rolname = 'zepra_user')";

} // namespace

// Gives the highest CODIGO_RE plus one, over the whole table or, with a company, among that
// company's rows only. If the highest is 41 the result is 42. MAX without GROUP BY gives one row
// even when nothing matches, and NVL turns its null into 0, so the first number is 1 and Fields[0]
// can be read without an emptiness test.
double ProximoCodigoRE(std::optional<double> codigoEmpresa)
{
    db::TQuery q(kAlias);
    q.SQL.Add("SELECT NVL(MAX(CODIGO_RE), 0) + 1 PROXIMO FROM ZEPRA_RH.FUNCIONARIO");
    // The company condition and its parameter are added together: binding CODIGO_EMPRESA without
    // the WHERE line would name a parameter the statement does not have.
    if (codigoEmpresa) {
        q.SQL.Add(" WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA");
        q.ParamByName("CODIGO_EMPRESA").AsFloat(*codigoEmpresa);
    }
    q.Open();
    return q.Fields[0].AsFloat();
}

// The order of the calls matters. The data sources made in CriaComponentes wrap the queries, and
// LigaEventos hands out component pointers that must already be set. Nothing is opened by the
// statements here; the row is opened from FormCreate.
TF_Entidade2_Funcionario::TF_Entidade2_Funcionario(QObject* owner)
    : qryFuncionario(kAlias), Q_ParametroFolha(kAlias), Q_EmpresaFuncionario(kAlias), Q_Subordinados(kAlias),
      Q_Dependentes(kAlias), Q_RegistroDemissoes(kAlias), Q_Readimitir_funcionario(kAlias), Q_Arquivo(kAlias),
      Q_ObjetoCusto(kAlias)
{
    setObjectName("F_Entidade2_Funcionario");
    setWindowTitle("Funcionário");
    ui::SetOwner(this, owner);
    // Both this global and the "Funcionario" slot take the newest form. FormDestroy releases them
    // only if they still point to the form being destroyed.
    F_Entidade2_Funcionario = this;
    FormPessoa("Funcionario") = this;
    CriaQueries();
    CriaComponentes();
    CriaPermissoes();
    LigaEventos();
    LigaPermissoes();
    LigaPaginas();
}

TF_Entidade2_Funcionario::~TF_Entidade2_Funcionario()
{
    // Without this call the global pointer and the slot would still point at the form after it is
    // gone.
    ui::Guard(this, [this] { FormDestroy(this); });
}

// --- Queries -------------------------------------------------------------------

void TF_Entidade2_Funcionario::CriaQueries()
{
    // Both statements from the one column table.
    pessoa::CriaLinha(qryFuncionario, usqlFuncionario, "PR", ColunasFuncionario());

    // The LEFT JOIN keeps the company's parameter row even when it has no FPAS; the code and
    // description are then null, and DBEdit_EmpresaExit copies those nulls into the employee row.
    Linhas(Q_ParametroFolha.SQL,
           {"SELECT P.PERMITE_PERSONALIZAR_FPAS, FP.CODIGO_FPAS, FP.DESCRICAO DESCRICAO_FPAS",
            "  FROM ZEPRA_RH.PARAMETRO_FOLHA P", "  LEFT JOIN ZEPRA_RH.FPAS FP ON FP.ID_FPAS = P.ID_FPAS",
            " WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA"});

    pessoa::ConsultaEmpresas(Q_EmpresaFuncionario.SQL);
    // The list is keyed by the superior's code, while the name and user name come from the
    // subordinate's own employee row. The LEFT JOIN keeps a link in the grid, with these two
    // empty, when that row is not found.
    Linhas(Q_Subordinados.SQL,
           {"SELECT S.SEQUENCIAL_SUBORDINADO, S.CODIGO_FUNCIONARIO, S.CODIGO_SUBORDINADO,",
            "       F.NOME, F.USERNAME", "  FROM ZEPRA_RH.FUNCIONARIO_SUBORDINADO S",
            "  LEFT JOIN ZEPRA_RH.FUNCIONARIO F ON F.CODIGO_FUNCIONARIO = S.CODIGO_SUBORDINADO",
            " WHERE S.CODIGO_FUNCIONARIO = :CODIGO_FUNCIONARIO", " ORDER BY F.NOME"});
    pessoa::ConsultaDependentes(Q_Dependentes);
}

// --- Components ------------------------------------------------------------------

void TF_Entidade2_Funcionario::CriaComponentes()
{
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    dsFuncionario = Nomeado(new ui::TDataSource(this, &qryFuncionario), "dsFuncionario");
    dsEmpresaFuncionario = new ui::TDataSource(this, &Q_EmpresaFuncionario);
    dsSubordinados = new ui::TDataSource(this, &Q_Subordinados);
    dsDependentes = new ui::TDataSource(this, &Q_Dependentes);
    ui::TDataSource* ds = dsFuncionario;

    // The readmission commands come with the employment history.
    B_Readmitir = Botao(ToolBar1, "B_Readmitir", "Readmitir Funcionário");
    B_RetornarPrincipal = Botao(ToolBar1, "B_RetornarPrincipal", "&Retornar ao funcionário principal");
    {
        // The cast is unchecked, so ToolBar1 must keep a QHBoxLayout as its layout.
        auto* barra = static_cast<QHBoxLayout*>(ToolBar1->layout());
        for (ui::TSpeedButton* b : {B_Readmitir, B_RetornarPrincipal}) {
            b->setFixedHeight(26);
            // The position of B_Sair is looked up again on each pass, because the previous insert
            // moved it. If it stands at 3, B_Readmitir goes to 3 and pushes it to 4, then
            // B_RetornarPrincipal goes to 4, so the exit button stays after both.
            barra->insertWidget(barra->indexOf(B_Sair), b);
        }
    }

    auto* raiz = new QVBoxLayout(Cliente);
    raiz->setContentsMargins(4, 4, 4, 4);
    PageControl1 = Nomeado(new QTabWidget(Cliente), "PageControl1");
    raiz->addWidget(PageControl1);
    // The order here is the tab order. "Geral" has to stay first: FormShow and AtualizaParametros
    // return to it with setCurrentIndex(0), not by its pointer. Each entry holds the address of
    // the member to fill, then the object name and the caption.
    const std::pair<QWidget**, std::pair<const char*, const char*>> paginas[] = {
        {&tsGeral, {"tsGeral", "Geral"}},
        {&tsDocumentos, {"tsDocumentos", "Documentos"}},
        {&tsEmpresas, {"tsEmpresas", "Empresas Permitidas"}},
        {&tsSubordinados, {"tsSubordinados", "Subordinados"}},
        {&tsObjetosCusto, {"tsObjetosCusto", "Objetos de Custo"}},
        {&tsPermissoes, {"tsPermissoes", "Permissões"}},
        {&tsFolhaPagamento, {"tsFolhaPagamento", "Folha Pagamento"}},
        {&tsManutencao, {"tsManutencao", "Manutenção Industrial"}},
    };
    for (const auto& [pagina, nomes] : paginas) {
        *pagina = Nomeado(new QWidget(PageControl1), nomes.first);
        PageControl1->addTab(*pagina, QString::fromUtf8(nomes.second));
    }

    // A row of a code, its search button and its description.
    auto codigo = [ds](QGridLayout* g, int l, QWidget* p, const char* caption, ui::TDBEdit*& edit, const char* nome,
                       const char* campo, ui::TSpeedButton*& botao, const char* nomeBotao, ui::TDBEdit** texto,
                       const char* nomeTexto, const char* campoTexto) {
        g->addWidget(Rotulo(p, caption), l, 0);
        edit = Edit(p, nome, ds, campo);
        g->addWidget(edit, l, 1);
        botao = Botao(p, nomeBotao);
        g->addWidget(botao, l, 2);
        // Rows whose code has no description to show, such as the user name and the issuing state,
        // pass null here and end at the search button.
        if (texto) {
            *texto = Texto(p, nomeTexto, ds, campoTexto);
            g->addWidget(*texto, l, 3);
        }
    };

    // --- "Geral" ---
    {
        QWidget* p = tsGeral;
        auto* g = new QGridLayout(p);
        codigo(g, 0, p, "Empresa", DBEdit_Empresa, "DBEdit_Empresa", "CODIGO_EMPRESA", b_Empresa, "b_Empresa",
               &DBText_Empresa, "DBText_Empresa", "RAZAO_SOCIAL_EMPRESA");
        codigo(g, 1, p, "Objeto de Custo", DBEdit_ObjetoCusto, "DBEdit_ObjetoCusto", "CODIGO_OBJETO_CUSTO",
               b_ObjetoCusto, "b_ObjetoCusto", &DBText_ObjetoCusto, "DBText_ObjetoCusto", "DESCRICAO_OBJETO_CUSTO");
        codigo(g, 2, p, "Conta Contábil", DBEdit_Conta, "DBEdit_Conta", "NUMERO_CONTA", b_Conta, "b_Conta",
               &DBText_Conta, "DBText_Conta", "DESCRICAO_CONTA");
        codigo(g, 3, p, "User name", DBEdit_Username, "DBEdit_Username", "USERNAME", b_Username, "b_Username",
               nullptr, nullptr, nullptr);
        g->addWidget(Rotulo(p, "Referência Numérica"), 4, 0);
        DBEdit_Referencia = Edit(p, "DBEdit_Referencia", ds, "REFERENCIA_NUMERICA", false);
        DBEdit_Referencia->MaxLength = 6;
        g->addWidget(DBEdit_Referencia, 4, 1);
        b_Referencia = Botao(p, "b_Referencia");
        b_Referencia->setToolTip("Gerar próximo código  Referência Numérica");
        g->addWidget(b_Referencia, 4, 2);
        codigo(g, 5, p, "Código Função", DBEdit_Funcao, "DBEdit_Funcao", "CODIGO_FUNCAO", b_Funcao, "b_Funcao",
               &DBText_Funcao, "DBText_Funcao", "DESCRICAO_FUNCAO");
        // The field stores the letter, not the caption: "A" for Ativo and "D" for Desligado.
        rgSituacao = Radio(p, "rgSituacao", "Situação", ds, "SITUACAO", {{"Ativo", "A"}, {"Desligado", "D"}});
        g->addWidget(rgSituacao, 6, 0, 1, 2);
        g->setRowStretch(7, 1);
    }
    // --- "Documentos" ---
    {
        QWidget* p = tsDocumentos;
        auto* g = new QGridLayout(p);
        int l = 0;
        // Takes the row counter by reference and moves it on after placing the edit. The rows
        // added without this helper use l++ on the same counter, so a row can be put in between
        // without renumbering the others.
        auto linha = [&](const char* caption, ui::TDBEdit*& e, const char* nome, const char* campo) {
            g->addWidget(Rotulo(p, caption), l, 0);
            e = Edit(p, nome, ds, campo);
            g->addWidget(e, l++, 1);
        };
        linha("Pis/Pasep", DBEdit_PIS, "DBEdit_PIS", "NUMERO_PIS");
        // The RG is shown as text, not as an edit: qryFuncionarioAfterInsert copies it from the
        // entity's NUMERO_RG.
        g->addWidget(Rotulo(p, "RG"), l, 0);
        DBText_RG = Texto(p, "DBText_RG", ds, "RG_INSCRICAO");
        g->addWidget(DBText_RG, l++, 1);
        linha("Orgão Emissor", DBEdit_OrgaoEmissor, "DBEdit_OrgaoEmissor", "ORGAO_EMISSOR_RG");
        linha("Data Emissão", DBEdit_DataEmissaoRG, "DBEdit_DataEmissaoRG", "DATA_EMISSAO_RG");
        codigo(g, l++, p, "UF Emissão", DBEdit_UFEmissao, "DBEdit_UFEmissao", "UF_EMISSAO_RG", b_UFEmissao,
               "b_UFEmissao", nullptr, nullptr, nullptr);
        linha("CNH", DBEdit_CNH, "DBEdit_CNH", "CNH");
        linha("Validade CNH", DBEdit_ValidadeCNH, "DBEdit_ValidadeCNH", "DATA_VALIDADE_CNH");
        codigo(g, l++, p, "Seguradora", DBEdit_Seguradora, "DBEdit_Seguradora", "ID_SEGURADORA", b_Seguradora,
               "b_Seguradora", &DBText_Seguradora, "DBText_Seguradora", "NOME_SEGURADORA");
        linha("Código Seguro", DBEdit_CodigoSeguro, "DBEdit_CodigoSeguro", "CODIGO_SEGURO");
        linha("Vigência Seguro", DBEdit_VigenciaSeguro, "DBEdit_VigenciaSeguro", "DATA_VIGENCIA_SEGURO");
        // After ten rows, numbered 0 to 9, l is 10: the empty row below them takes the spare
        // height and the edits stay together at the top.
        g->setRowStretch(l, 1);
    }
    // --- The lists ---
    {
        // One entry per list page: the page, the grid member to fill, its object name, its data
        // source and its columns as pairs of field and title. Another list of the same shape needs
        // only a new entry, provided its page and data source already exist.
        const std::tuple<QWidget*, ui::TDBGrid**, const char*, ui::TDataSource*,
                         std::vector<std::pair<const char*, const char*>>>
            listas[] = {
                {tsEmpresas, &dbgEmpresas, "dbgEmpresas", dsEmpresaFuncionario,
                 {{"CODIGO_EMPRESA", "Empresa"}, {"RAZAO_SOCIAL", "Razão Social"}, {"CGC", "CNPJ"}}},
                {tsSubordinados, &dbgSubordinados, "dbgSubordinados", dsSubordinados,
                 {{"CODIGO_SUBORDINADO", "Código"}, {"NOME", "Nome"}, {"USERNAME", "User name"}}},
            };
        for (const auto& [pagina, grade, nome, fonte, colunas] : listas) {
            auto* v = new QHBoxLayout(pagina);
            *grade = Nomeado(new ui::TDBGrid(pagina), nome);
            (*grade)->ReadOnly = true;
            (*grade)->SetDataSource(fonte);
            for (const auto& [campo, titulo] : colunas) (*grade)->AddColumn(campo, titulo);
            v->addWidget(*grade);
        }
    }
    // --- "Folha Pagamento": its pages come with the payroll ---
    {
        auto* v = new QVBoxLayout(tsFolhaPagamento);
        pcFolhaPagamento = Nomeado(new QTabWidget(tsFolhaPagamento), "pcFolhaPagamento");
        v->addWidget(pcFolhaPagamento);
        const std::pair<const char*, const char*> folha[] = {
            {"tsIdentificacao", "Identificação"}, {"tsAdmissao", "Admissão"},   {"tsDependentes", "Dependentes"},
            {"tsCalculo", "Cálculo"},             {"tsDemissao", "Demissão"},   {"tsArquivosDigitais", "Arquivos Digitais"}};
        // The loop stores no page in a member, so the object name given here is the means of
        // finding a page afterwards with findChild. Renaming an entry would break such a lookup
        // without a compile error.
        for (const auto& [nome, caption] : folha) {
            auto* pagina = Nomeado(new QWidget(pcFolhaPagamento), nome);
            pcFolhaPagamento->addTab(pagina, QString::fromUtf8(caption));
        }
        CriaFolha();
        CriaDemissao();
        CriaArquivos();
        auto* vd = new QHBoxLayout(tsDependentes);
        dbgDependentes = Nomeado(new ui::TDBGrid(tsDependentes), "dbgDependentes");
        dbgDependentes->ReadOnly = true;
        dbgDependentes->SetDataSource(dsDependentes);
        dbgDependentes->AddColumn("ID_DEPENDENTE", "Código");
        dbgDependentes->AddColumn("NOME", "Nome");
        vd->addWidget(dbgDependentes);
        CriaListas();
    }
    // --- "Manutenção Industrial" ---
    {
        QWidget* p = tsManutencao;
        auto* g = new QGridLayout(p);
        // The second item is the address of the member, so the loop below can both create the edit
        // and store it. Three entries take rows 0 to 2 and leave l at 3 for the stretch.
        const std::tuple<const char*, ui::TDBEdit**, const char*, const char*> custos[] = {
            {"Custo da Hora Normal", &DBEdit_CustoNormal, "DBEdit_CustoNormal", "CUSTO_HORA_NORMAL"},
            {"Custo da Hora Extra", &DBEdit_CustoExtra, "DBEdit_CustoExtra", "CUSTO_HORA_EXTRA"},
            {"Custo da Hora Terceiro", &DBEdit_CustoTerceiro, "DBEdit_CustoTerceiro", "CUSTO_HORA_TERCEIRO"}};
        int l = 0;
        for (const auto& [caption, edit, nome, campo] : custos) {
            g->addWidget(Rotulo(p, caption), l, 0);
            *edit = Edit(p, nome, ds, campo, false);
            g->addWidget(*edit, l++, 1);
        }
        g->setRowStretch(l, 1);
    }

    // No command for a new record on this form.
    papel::SemNovo(*this);
    PageControl1->setCurrentWidget(tsGeral);
    resize(820, 640);
}

void TF_Entidade2_Funcionario::LigaEventos()
{
    // The query events forward to methods of the form. The lambdas capture this, which holds
    // because the queries are members and go away with the form.
    qryFuncionario.AfterInsert = [this](db::TQuery& q) { qryFuncionarioAfterInsert(q); };
    qryFuncionario.BeforePost = [this](db::TQuery& q) { qryFuncionarioBeforePost(q); };
    qryFuncionario.OnUpdateError = [this](db::TQuery& q, db::EDatabaseError& e, db::TUpdateKind k,
                                          db::TUpdateAction& a) { qryFuncionarioUpdateError(q, e, k, a); };
    // The display formats are given again after every open, with grouped thousands and two
    // decimals. They affect only how the value is shown, not what is stored.
    qryFuncionario.AfterOpen = [this](db::TQuery& q) {
        for (const char* c : {"CUSTO_HORA_NORMAL", "CUSTO_HORA_EXTRA", "CUSTO_HORA_TERCEIRO", "SALARIO", "SALARIO_CONTRATUAL"})
            q.FieldByName(c).DisplayFormat = ",#0.00";
        q.FieldByName("PERCENTUAL_INSALUBRIDADE").DisplayFormat = ",0.00";
    };
    // This is what turns the save button on: Habilita leaves it disabled, and the next change of a
    // field in the row brings it back through AtualizaGravar.
    qryFuncionario.AddObserver([this](const db::TDataEvent& e) {
        if (e.kind == db::TDataEvent::FieldChanged) ui::Guard(this, [this] { AtualizaGravar(); });
    });

    // The leave rules by edit. DBEdit_UFEmissao has a search but no rule and so is absent here,
    // while DBEdit_PIS has a rule but no search and is absent from the event filter list below.
    const std::pair<ui::TDBEdit*, void (TF_Entidade2_Funcionario::*)(QObject*)> saidas[] = {
        {DBEdit_Empresa, &TF_Entidade2_Funcionario::DBEdit_EmpresaExit},
        {DBEdit_ObjetoCusto, &TF_Entidade2_Funcionario::DBEdit_ObjetoCustoExit},
        {DBEdit_Conta, &TF_Entidade2_Funcionario::DBEdit_ContaExit},
        {DBEdit_Username, &TF_Entidade2_Funcionario::DBEdit_UsernameExit},
        {DBEdit_Funcao, &TF_Entidade2_Funcionario::DBEdit_FuncaoExit},
        {DBEdit_PIS, &TF_Entidade2_Funcionario::DBEdit_PISExit},
        {DBEdit_Seguradora, &TF_Entidade2_Funcionario::DBEdit_SeguradoraExit},
    };
    // The method pointer is captured by value, since the table it comes from is local and is gone
    // when the edit is left.
    for (const auto& [edit, saida] : saidas) edit->OnExit = [this, saida](QObject* s) { (this->*saida)(s); };
    for (ui::TDBEdit* e : {DBEdit_Empresa, DBEdit_ObjetoCusto, DBEdit_Conta, DBEdit_Username, DBEdit_Funcao,
                           DBEdit_UFEmissao, DBEdit_Seguradora})
        e->installEventFilter(this);

    // The lookups, each with its leave rule.
    pessoa::LigaPesquisaEmpresa(this, dsFuncionario, DBEdit_Empresa, b_Empresa,
                                [this] { DBEdit_EmpresaExit(DBEdit_Empresa); });
    // Offers only active cost objects that are not already tied to this employee in
    // OBJETO_CUSTO_FUNCIONARIO. The last lambda binds the extra parameter the statement needs
    // besides :wordsearch. The number after a statement is the select-list position of the value
    // for the edit, counted from 1: here 2, the code after the description, and 1 for the user
    // name.
    ui::Connect(b_ObjetoCusto, &QToolButton::clicked, this, [this] {
        Pesquisa(dsFuncionario, DBEdit_ObjetoCusto,
                 "SELECT O.Descricao \"Descrição\", O.Codigo_Objeto_Custo \"Código\""
                 " FROM ZEPRA_GER.OBJETO_CUSTO O WHERE O.ATIVO = 1 AND O.DESCRICAO LIKE :wordsearch"
                 " AND NOT EXISTS (SELECT 1 FROM ZEPRA_GER.OBJETO_CUSTO_FUNCIONARIO P"
                 " WHERE P.CODIGO_OBJETO_CUSTO = O.CODIGO_OBJETO_CUSTO AND P.CODIGO_FUNCIONARIO = :CODIGO_FUNCIONARIO)"
                 " ORDER BY O.DESCRICAO",
                 2, {}, [this] { DBEdit_ObjetoCustoExit(DBEdit_ObjetoCusto); }, true, [this](db::TQuery& p) {
                     p.ParamByName("CODIGO_FUNCIONARIO")
                         .AsFloat(qryFuncionario.FieldByName("CODIGO_FUNCIONARIO").AsFloat());
                 });
    });
    // kUsuariosSistema ends inside its WHERE clause, so further conditions are joined with AND.
    // The login ZEPRA is left out of the offer. No leave rule is passed: the names come from the
    // same role query that DBEdit_UsernameExit checks against.
    ui::Connect(b_Username, &QToolButton::clicked, this, [this] {
        Pesquisa(dsFuncionario, DBEdit_Username,
                 std::string(kUsuariosSistema) +
                     " AND upper(u.rolname) <> 'ZEPRA' AND upper(u.rolname) LIKE :wordsearch ORDER BY 1",
                 1, {}, nullptr);
    });
    // Offers active accounts without children, belonging to the row's company or to a company that
    // has it as a branch. If FILIAL holds company 3 with branch 7, an employee of 7 is offered the
    // accounts of both 7 and 3. The value taken is the account number, second in the list, not the
    // internal code in the fourth column.
    ui::Connect(b_Conta, &QToolButton::clicked, this, [this] {
        Pesquisa(dsFuncionario, DBEdit_Conta,
                 "SELECT c.descricao \"Descrição\", c.conta \"Conta\", c.classificacao "
                 "\"Classificação\", c.codigo_conta_contabil \"Código\" FROM ZEPRA_FIS.CONTA_CONTABIL c"
                 " WHERE pkg_conta_contabil.possui_filhos(c.codigo_conta_contabil) = 0 AND c.ativa = 1"
                 " AND (c.codigo_empresa = :CODIGO_EMPRESA OR c.codigo_empresa IN (SELECT f.codigo_empresa"
                 " FROM zepra_fis.filial f WHERE f.codigo_empresa_filial = :CODIGO_EMPRESA))"
                 " AND c.descricao LIKE :wordsearch ORDER BY c.classificacao",
                 2, {}, [this] { DBEdit_ContaExit(DBEdit_Conta); }, true, [this](db::TQuery& p) {
                     p.ParamByName("CODIGO_EMPRESA").AsFloat(qryFuncionario.FieldByName("CODIGO_EMPRESA").AsFloat());
                 });
    });
    ui::Connect(b_Funcao, &QToolButton::clicked, this, [this] {
        Pesquisa(dsFuncionario, DBEdit_Funcao,
                 "SELECT descricao \"Descrição\", codigo_funcao \"Código\" FROM ZEPRA_RH.FUNCAO"
                 " WHERE descricao LIKE :wordsearch ORDER BY descricao",
                 2, {}, [this] { DBEdit_FuncaoExit(DBEdit_Funcao); });
    });
    // The state has no description field on the form, so there is nothing to refresh after the
    // choice.
    ui::Connect(b_UFEmissao, &QToolButton::clicked, this, [this] {
        Pesquisa(dsFuncionario, DBEdit_UFEmissao,
                 "SELECT nome \"Nome\", uf \"U.F.\" FROM ZEPRA_MAT.ESTADO WHERE nome LIKE :wordsearch"
                 " ORDER BY nome",
                 2, {}, nullptr);
    });
    ui::Connect(b_Seguradora, &QToolButton::clicked, this, [this] {
        Pesquisa(dsFuncionario, DBEdit_Seguradora,
                 "SELECT ID_SEGURADORA \"Código\", NOME \"Nome\" FROM ZEPRA_FIS.SEGURADORA"
                 " WHERE NOME LIKE :wordsearch ORDER BY NOME",
                 1, {}, [this] { DBEdit_SeguradoraExit(DBEdit_Seguradora); });
    });
    ui::Connect(b_Referencia, &QToolButton::clicked, this, [this] { b_ReferenciaClick(b_Referencia); });

    // QTabWidget emits currentChanged when it receives its first tab. Connecting here, after the
    // pages exist, keeps this handler from running while the form is still being built.
    ui::Connect(PageControl1, &QTabWidget::currentChanged, this, [this] {
        ReabreParametroFolha();
        // The save command keeps what the row's changes gave it.
        const bool grava = B_Grava->isEnabled();
        // Habilita always disables B_Grava, so its state has to be read before this call. It is
        // put back only for an active entity; for an inactive one the button stays disabled.
        // RegraEmpresa gets false so that changing page does not pull the focus away.
        Habilita();
        if (Entidade().FieldByName("ATIVA").AsFloat() != 0) {
            RegraEmpresa(false);
            AplicaRegrasPermissao();
            B_Grava->setEnabled(grava);
        }
    });
}

bool TF_Entidade2_Funcionario::eventFilter(QObject* watched, QEvent* event)
{
    // The search keys are tried first, then the payroll page's keys, and the base class sees only
    // what neither has taken. Returning true ends the event, so the edit does not receive it as
    // well. An edit listed here must also have the filter installed in LigaEventos.
    if (TeclaPesquisa(watched, event,
                      {{DBEdit_Empresa, b_Empresa}, {DBEdit_ObjetoCusto, b_ObjetoCusto}, {DBEdit_Conta, b_Conta},
                       {DBEdit_Username, b_Username}, {DBEdit_Funcao, b_Funcao}, {DBEdit_UFEmissao, b_UFEmissao},
                       {DBEdit_Seguradora, b_Seguradora}}))
        return true;
    if (TeclaFolha(watched, event)) return true;
    return TF_DetailGrid2::eventFilter(watched, event);
}

// --- Helpers -----------------------------------------------------------------------

db::TQuery& TF_Entidade2_Funcionario::Entidade() const { return F_Entidade2_Detalhe->qryEntidade; }

bool TF_Entidade2_Funcionario::Editando() const { return edicao::Editando(qryFuncionario); }

// True for a holder of the role ZEPRA_ADMIN or for the user ZEPRA in any letter case. It decides
// both whether FormShow shows the permissions page and whether HabilitaUsuario lets a login be
// tied to the row.
bool TF_Entidade2_Funcionario::VePermissoes() const
{
    return UsuarioTemRole("ZEPRA_ADMIN") || rtl::UpperCase(UsuarioAtual()) == "ZEPRA";
}

void TF_Entidade2_Funcionario::Aplica(const TFalhaFuncionario& f) { MostraFalha(*this, f.falha, f.aba); }

void TF_Entidade2_Funcionario::AtualizaGravar()
{
    // A past employment being looked at, or a dismissed row, keeps the button as Habilita left it.
    // Active() is tested before the field is read, so a closed query ends the test there.
    if (historico || !qryFuncionario.Active() || !qryFuncionario.FieldByName("DATA_DEMISSAO").IsNull()) return;
    B_Grava->setEnabled(Editando());
}

// Reads the payroll parameters for the row's company. A new row with no company chosen yet, or an
// empty query, falls back to the current company, so the parameter is always bound.
void TF_Entidade2_Funcionario::ReabreParametroFolha()
{
    const db::TField& empresa = qryFuncionario.FieldByName("CODIGO_EMPRESA");
    Q_ParametroFolha.Close();
    Q_ParametroFolha.ParamByName("CODIGO_EMPRESA")
        .AsFloat(!qryFuncionario.IsEmpty() && !empresa.IsNull() ? empresa.AsFloat() : EmpresaAtual().AsFloat());
    Q_ParametroFolha.Open();
}

void TF_Entidade2_Funcionario::ReabreLista(db::TQuery& lista, const char* chave, int CSeq)
{
    pessoa::ReabreLista(lista, qryFuncionario, chave, CSeq);
}

// --- Interface ---------------------------------------------------------------------

void TF_Entidade2_Funcionario::AbreQuery(double id_entidade, double codigo_re, double codigo_empresa)
{
    // The row comes first because the lists opened next take their keys from it.
    pessoa::AbreLinha(qryFuncionario, id_entidade, codigo_re, codigo_empresa);
    // No key column and a zero here: the lists are opened afresh, with no record to return to,
    // unlike the AtualizaGrid methods, which pass a key and CSeq.
    for (db::TQuery* lista : {&Q_EmpresaFuncionario, &Q_Subordinados, &Q_Dependentes, &Q_ObjetoCusto})
        pessoa::ReabreLista(*lista, qryFuncionario, nullptr, 0);
    AbreHistorico();
    MostraAssinatura();
    // The check box is set by hand from the field's text. Any value other than empty or "N" ticks
    // it: "S" gives a tick, null or "N" does not.
    const std::string orcamento = Texto(qryFuncionario.FieldByName("APROVACAO_ORCAMENTO"));
    cbPagamentoOrcamento->setChecked(!orcamento.empty() && orcamento != "N");
}

void TF_Entidade2_Funcionario::AtualizaGridEmpresa(int CSeq)
{
    ReabreLista(Q_EmpresaFuncionario, "SEQUENCIAL_FUNCIONARIO_EMPRESA", CSeq);
}

void TF_Entidade2_Funcionario::AtualizaGridSubordinados(int CSeq)
{
    ReabreLista(Q_Subordinados, "SEQUENCIAL_SUBORDINADO", CSeq);
}

void TF_Entidade2_Funcionario::AtualizaGridDependente(int CSeq) { ReabreLista(Q_Dependentes, "ID_DEPENDENTE", CSeq); }

// Brings the title, the payroll parameters and the buttons in line with the row now open. FormShow
// calls it before Habilita, whose settings then prevail.
void TF_Entidade2_Funcionario::AtualizaParametros()
{
    PageControl1->setCurrentIndex(0);
    ReabreParametroFolha();
    db::TQuery& q = qryFuncionario;
    pessoa::TituloLinha(*this, "Funcionário", q, Entidade());
    const rtl::Variant empresa = EmpresaAtual();
    // The null test comes first, so without a current company the branch of activity is not looked
    // up and the form takes the ordinary layout.
    const bool agri = !empresa.IsNull() && RamoAtividadeEmpresa(empresa.AsFloat()) == "AGRI";
    // Two controls for approving orders of which exactly one is shown: the agricultural group for
    // "AGRI", the common one otherwise.
    ModoPermissao("APROVACAO_PEDIDO")->setVisible(!agri);
    rgAprovacaoPedidoAgri->setVisible(agri);
    if (q.FieldByName("DATA_DEMISSAO").IsNull()) {
        AtualizaComponente(true);
        B_Grava->setEnabled(Editando());
        B_Readmitir->setEnabled(false);
    } else {
        // The blanket call has to precede the single buttons. A dismissed row is locked as a
        // whole, then leaving and readmitting are allowed again.
        AtualizaComponente(false);
        B_Sair->setEnabled(true);
        B_Readmitir->setEnabled(true);
    }
}

// --- Lifecycle -----------------------------------------------------------------------

void TF_Entidade2_Funcionario::FormCreate(QObject*)
{
    PageControl1->setCurrentWidget(tsGeral);
    // Opens by entity alone; the zeros stand in place of a CODIGO_RE and a company.
    AbreQuery(Entidade().FieldByName("ID_ENTIDADE").AsFloat(), 0, 0);
}

// The pages are shown or hidden first, then the first one is selected, since hiding the current
// tab can move the selection. AtualizaParametros and Habilita follow, and the company and
// permission rules come last, for an active entity only, because they refine what Habilita has
// set.
void TF_Entidade2_Funcionario::FormShow(QObject*)
{
    ui::TabVisible(*pcPermissoes, findChild<QWidget*>("tsFolhaPermissao"), false);
    ui::TabVisible(*PageControl1, tsPermissoes, VePermissoes());
    // The payroll page appears only when the parameter is exactly 1.
    ui::TabVisible(*PageControl1, tsFolhaPagamento,
                   LerParametro("utiliza_folha_pagamento").AsFloat() == 1);
    PageControl1->setCurrentIndex(0);
    B_RetornarPrincipal->hide();
    AtualizaParametros();
    Habilita();
    if (Entidade().FieldByName("ATIVA").AsFloat() != 0) {
        RegraEmpresa(true);
        AplicaRegrasPermissao();
    }
}

// Steps 6 and 7 of showing: everything by the entity's state, then the
// specific rules of an active one.
void TF_Entidade2_Funcionario::Habilita()
{
    const bool ativa = Entidade().FieldByName("ATIVA").AsFloat() != 0;
    // Sets all controls by the entity's state; the steps below then take rights away or give
    // single buttons back, so they must stay after it.
    HabilitaControles(this, ativa);
    AtualizaObjetosCusto(ativa);
    // Off until the row changes: the observer on qryFuncionario enables it again through
    // AtualizaGravar.
    B_Grava->setEnabled(false);
    if (!ativa) {
        B_Sair->setEnabled(true);
        return;
    }
    // A closed employment or a look at one is read only; only a closed
    // current row may be readmitted.
    const bool demitido = !qryFuncionario.FieldByName("DATA_DEMISSAO").IsNull();
    if (demitido || historico) {
        AtualizaComponente(false);
        B_Sair->setEnabled(true);
    }
    // A dismissed current row gives readmission but no return; a past employment gives return but
    // no readmission; an ordinary current row gives neither.
    B_Readmitir->setEnabled(demitido && !historico);
    B_RetornarPrincipal->setEnabled(historico);
    B_ExibirDetalhes->setEnabled(Q_RegistroDemissoes.Active() && !Q_RegistroDemissoes.IsEmpty());
    HabilitaExclusoes();
    // Comes last because it reads whether the user name edit was already made read only by the
    // steps above.
    HabilitaUsuario();
}

// It can only narrow what is already allowed: an edit that arrives read only stays so, even for an
// administrator. To open it again, the controls must first be reset by HabilitaControles.
void TF_Entidade2_Funcionario::HabilitaUsuario()
{
    // Tying a login to a row gives it the row's profile: only who may edit
    // the profiles may do it.
    const bool pode = VePermissoes() && !DBEdit_Username->isReadOnly();
    DBEdit_Username->setReadOnly(!pode);
    b_Username->setEnabled(pode);
    Cor(DBEdit_Username, pode);
}

void TF_Entidade2_Funcionario::RegraEmpresa(bool foca)
{
    // True means the company is still to be chosen. The focus then goes to it and the row is not
    // put into edit mode here.
    const bool escolhe = pessoa::RegraEmpresa(qryFuncionario, DBEdit_Empresa, b_Empresa);
    if (escolhe) {
        if (foca && DBEdit_Empresa->isVisible()) DBEdit_Empresa->setFocus();
        return;
    }
    // With the company settled, the row goes straight into edit mode, so the user can type at
    // once. Dismissed rows and past employments are left out, and a row already being edited is
    // not touched, which matters because this also runs on each change of page.
    if (qryFuncionario.FieldByName("DATA_DEMISSAO").IsNull() && !historico && !Editando()) qryFuncionario.Edit();
    if (foca && DBEdit_ObjetoCusto->isEnabled() && DBEdit_ObjetoCusto->isVisible()) DBEdit_ObjetoCusto->setFocus();
}

// Compares before clearing: if a second form was created after this one, the pointers belong to it
// and must survive the end of this one.
void TF_Entidade2_Funcionario::FormDestroy(QObject*)
{
    if (F_Entidade2_Funcionario == this) F_Entidade2_Funcionario = nullptr;
    if (FormPessoa("Funcionario") == this) FormPessoa("Funcionario") = nullptr;
}

// --- The employee row ------------------------------------------------------------------

void TF_Entidade2_Funcionario::qryFuncionarioAfterInsert(db::TQuery& q)
{
    db::TQuery& e = Entidade();
    // The callback writes the defaults from the column table. A column without a padrao is skipped
    // and not set by it.
    pessoa::NovaLinha(*this, "Funcionário", q, e, [&q] {
        for (const TColunaFuncionario& c : ColunasFuncionario())
            if (c.padrao) q.FieldByName(c.coluna).AsString(c.padrao);
    });
    q.FieldByName("RG_INSCRICAO").AsVariant(e.FieldByName("NUMERO_RG").AsVariant());
    const double codigo = pessoa::CodigoNovaLinha(e.FieldByName("ID_ENTIDADE").AsFloat());
    q.FieldByName("CODIGO_FUNCIONARIO").AsFloat(codigo);
    // The parameter chooses how a new row is numbered. "E" repeats CODIGO_FUNCIONARIO, "R" takes
    // the next number, and anything else, null included, uses the sequence. Under "R" the number
    // is first taken over all companies; DBEdit_EmpresaExit replaces it once a company is given.
    // With 250 as the overall highest and 17 within the chosen company, the row starts with 251
    // and ends with 18.
    const rtl::Variant re = LerParametro("CODIGO_RE_FUNCIONARIO");
    const std::string modo = re.IsNull() ? std::string() : rtl::Trim(re.AsString());
    if (modo == "E") q.FieldByName("CODIGO_RE").AsFloat(codigo);
    else if (modo == "R") q.FieldByName("CODIGO_RE").AsFloat(ProximoCodigoRE(std::nullopt));
    else q.FieldByName("CODIGO_RE").AsFloat(ProximoSequencial("ZEPRA_RH.SQ_CODIGO_RE"));
}

void TF_Entidade2_Funcionario::qryFuncionarioBeforePost(db::TQuery&)
{
    // The rules run in the order of the chain, and each one returns a failure or nothing. The loop
    // has no exit of its own, so if Aplica returns after a failure, the following rules are still
    // checked.
    for (const TRegraFuncionario& r : CadeiaGravacaoFuncionario())
        if (std::optional<TFalhaFuncionario> falha = r.verifica(*this)) Aplica(*falha);
}

void TF_Entidade2_Funcionario::qryFuncionarioUpdateError(db::TQuery&, db::EDatabaseError& E, db::TUpdateKind,
                                                         db::TUpdateAction& UpdateAction)
{
    pessoa::ErroGravacao(E, UpdateAction);
}

// Shared by the save button and by the question on closing, so both follow the same path. The
// result tells the caller whether the save succeeded.
bool TF_Entidade2_Funcionario::GravaDetalhe() { return pessoa::GravaLinha(qryFuncionario, DadosEntidade, teFuncionario); }

// --- Saving and closing ------------------------------------------------------------------

void TF_Entidade2_Funcionario::B_GravaClick(QObject*)
{
    // Once the row is saved its company is fixed, so the edit and its search are locked. After a
    // failed save they stay as they were, and the user can still correct the company.
    if (papel::Salva(*this, qryFuncionario, [this] { return GravaDetalhe(); }))
        pessoa::HabilitaEmpresa(DBEdit_Empresa, b_Empresa, false);
}

void TF_Entidade2_Funcionario::B_SairClick(QObject*) { SetModalResult(ui::mrCancel); }

void TF_Entidade2_Funcionario::FormClose(QObject*, ui::TCloseAction& Action)
{
    db::TQuery& q = qryFuncionario;
    // The user is asked only about a current, undismissed row in edit mode. When the helper
    // returns false the method ends here, and neither the row nor the lists are discarded.
    if (!papel::PerguntaGravar(Editando() && !historico && q.FieldByName("DATA_DEMISSAO").IsNull(),
                               [this] { return GravaDetalhe(); }, Action))
        return;
    // What was not saved is dropped.
    pessoa::DescartaLinha(q, *PageControl1,
                          {&Q_ObjetoCusto, &Q_Subordinados, &Q_EmpresaFuncionario, &Q_Dependentes, &qryFuncionario});
}

// --- Fields ---------------------------------------------------------------------

void TF_Entidade2_Funcionario::DBEdit_EmpresaExit(QObject*)
{
    // Outside edit mode there is nothing to fill in, and assigning to the fields below needs a row
    // being edited. Several other leave rules begin with the same test.
    if (!Editando()) return;
    db::TQuery& q = qryFuncionario;
    const db::TField& empresa = q.FieldByName("CODIGO_EMPRESA");
    pessoa::RazaoSocialEmpresa(q);
    if (LerParametro("UTILIZA_FOLHA_PAGAMENTO").AsFloat() == 1) {
        // The parameters must be reopened before the two FPAS fields are copied; otherwise they
        // would still be those of the previous company.
        ReabreParametroFolha();
        q.FieldByName("CODIGO_FPAS").AsVariant(Q_ParametroFolha.FieldByName("CODIGO_FPAS").AsVariant());
        q.FieldByName("DESCRICAO_FPAS").AsVariant(Q_ParametroFolha.FieldByName("DESCRICAO_FPAS").AsVariant());
    }
    // The value last read from the database is compared with the present one, so leaving the edit
    // without a change does not renumber the employee. From 3 to 3 keeps CODIGO_RE, from 3 to 5
    // counts as a change, and so does a move between null and a number. A row being inserted
    // always counts.
    const rtl::Variant antes = empresa.OldValue();
    const bool mudou = q.State() == db::dsInsert || antes.IsNull() != empresa.IsNull() ||
                       (!empresa.IsNull() && antes.AsFloat() != empresa.AsFloat());
    const rtl::Variant modo = LerParametro("CODIGO_RE_FUNCIONARIO");
    // Only "R" numbers within the company, so under the other modes CODIGO_RE does not change with
    // it. A cleared company gives no number either.
    if (mudou && !modo.IsNull() && rtl::Trim(modo.AsString()) == "R" && !empresa.IsNull())
        q.FieldByName("CODIGO_RE").AsFloat(ProximoCodigoRE(empresa.AsFloat()));
}

void TF_Entidade2_Funcionario::DBEdit_ObjetoCustoExit(QObject*)
{
    if (!Editando()) return;
    db::TQuery& q = qryFuncionario;
    const db::TField& codigo = q.FieldByName("CODIGO_OBJETO_CUSTO");
    if (codigo.IsNull()) return;
    q.FieldByName("DESCRICAO_OBJETO_CUSTO")
        .AsVariant(BuscaCampo("ZEPRA_GER.Objeto_Custo", "Descricao", "CODIGO_OBJETO_CUSTO", "", codigo.AsFloat()));
    const rtl::Variant ativo =
        BuscaCampo("ZEPRA_GER.Objeto_Custo", "ativo", "CODIGO_OBJETO_CUSTO", "", codigo.AsFloat());
    // A code that is not found gives null and is treated like an inactive one. By then the
    // description has already been written to the row; the abort ends the leave after the message.
    if (ativo.IsNull() || ativo.AsFloat() == 0) {
        ui::MessageDlg("Objeto de Custo não esta Ativo!!", ui::mtWarning, {ui::mbOK});
        rtl::Abort();
    }
}

void TF_Entidade2_Funcionario::DBEdit_ContaExit(QObject*)
{
    if (!Editando()) return;
    db::TQuery& q = qryFuncionario;
    // The lookup goes by the column conta, the same one the search puts into the edit, and not by
    // codigo_conta_contabil.
    q.FieldByName("DESCRICAO_CONTA")
        .AsVariant(BuscaCampo("zepra_fis.conta_contabil", "descricao", "conta", "",
                              q.FieldByName("NUMERO_CONTA").AsVariant()));
}

void TF_Entidade2_Funcionario::DBEdit_UsernameExit(QObject*)
{
    const std::string nome = Texto(qryFuncionario.FieldByName("USERNAME"));
    if (!Editando() || nome.empty()) return;
    db::TQuery q(kAlias);
    // Both sides are put in capitals, so a name typed as "ana" finds the login "ANA". The role
    // condition of the shared query still applies: a login that exists but is not a direct member
    // of zepra_user is refused too.
    q.SQL.Add(std::string(kUsuariosSistema) + " AND upper(u.rolname) = upper(:USERNAME)");
    q.ParamByName("USERNAME").AsString(nome);
    q.Open();
    if (!q.IsEmpty()) return;
    ui::MessageDlg("Este usuário não está criado no banco de dados, verifique!", ui::mtWarning, {ui::mbOK});
    // The focus has to be set before Abort, which raises an exception, so nothing after it would
    // run. The tests avoid giving focus to an edit that is disabled or on a hidden page.
    if (DBEdit_Username->isEnabled() && DBEdit_Username->isVisible()) DBEdit_Username->setFocus();
    rtl::Abort();
}

void TF_Entidade2_Funcionario::DBEdit_FuncaoExit(QObject*)
{
    if (!Editando()) return;
    db::TQuery& q = qryFuncionario;
    if (q.FieldByName("CODIGO_FUNCAO").IsNull()) return;
    q.FieldByName("DESCRICAO_FUNCAO")
        .AsVariant(BuscaCampo("ZEPRA_RH.FUNCAO", "DESCRICAO", "CODIGO_FUNCAO", "",
                              q.FieldByName("CODIGO_FUNCAO").AsFloat()));
}

void TF_Entidade2_Funcionario::DBEdit_PISExit(QObject*)
{
    const std::string pis = Texto(qryFuncionario.FieldByName("NUMERO_PIS"));
    if (!Editando() || pis.empty()) return;
    // An invalid number brings the message and the focus back, but no Abort here, unlike the user
    // name rule.
    if (pessoa::PISValido(pis)) return;
    // A warning only: the save goes on.
    ui::MessageDlg("Número do PIS/PASEP Inválido!", ui::mtError, {ui::mbOK});
    if (DBEdit_PIS->isEnabled() && DBEdit_PIS->isVisible()) DBEdit_PIS->setFocus();
}

void TF_Entidade2_Funcionario::DBEdit_SeguradoraExit(QObject*)
{
    if (!Editando()) return;
    db::TQuery& q = qryFuncionario;
    q.FieldByName("NOME_SEGURADORA")
        .AsVariant(BuscaCampo("ZEPRA_FIS.SEGURADORA", "NOME", "ID_SEGURADORA", "",
                              q.FieldByName("ID_SEGURADORA").AsFloat()));
}

void TF_Entidade2_Funcionario::b_ReferenciaClick(QObject*)
{
    if (!Editando()) return;
    db::TQuery q(kAlias);
    // Counts over the whole table, regardless of company: 120 as the highest gives 121, and an
    // empty table gives 1. The computed column has no alias, so it is read by position.
    q.SQL.Add("SELECT NVL(MAX(REFERENCIA_NUMERICA), 0) + 1 FROM ZEPRA_RH.FUNCIONARIO");
    q.Open();
    // This changes only the row in memory; the number reaches the table when the row is saved. The
    // assignment also notifies the observer, which brings the save button up to date.
    qryFuncionario.FieldByName("REFERENCIA_NUMERICA").AsFloat(q.Fields[0].AsFloat());
    if (DBEdit_Referencia->isEnabled() && DBEdit_Referencia->isVisible()) DBEdit_Referencia->setFocus();
}
