// The supplier's "Contabilidade" tab beyond the row's own account: one
// account per company, one per company and entry category (edited in its
// dialog), and the panel that has the database create an analytic account
// for the supplier under a synthetic one.
#include "registry/U_Entidade2_Fornecedor.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <memory>

#include "forms/C_PesquisaGlobal.h"
#include "forms/C_PesquisaGlobal2.h"
#include "forms/CharCase.h"
#include "frame/U_ZEPRA.h"
#include "platform/db/Block.h"
#include "platform/db/DBError.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/EventGuard.h"
#include "registry/ControlesCadastro.h"
#include "registry/U_Entidade2_Fornecedor_Conta_Categoria.h"

using namespace cadastro;

namespace {

// The queries created locally in this unit and the block that creates the account all run on this
// one alias.
constexpr const char* kAlias = "Data_Base";

// The released-leaf-active condition of the supplier's account fields.
constexpr const char* kContaLiberada =
    "pkg_conta_contabil.possui_filhos(codigo_conta_contabil) = 0 and ativa = 1 and exists (select "
    "cc.codigo_conta_contabil from zepra_fis.conta_contabil_fornecedor cc where cc.codigo_conta_contabil = "
    "conta_contabil.codigo_conta_contabil) ";

// The parameters of the company's group that create supplier accounts.
constexpr const char* kParametrosGrupo =
    " FROM zepra_fis.parametros p WHERE p.codigo_empresa IN (SELECT f.codigo_empresa FROM zepra_fis.filial f"
    " WHERE f.codigo_empresa_filial = :codigo_empresa OR f.codigo_empresa = :codigo_empresa)"
    " AND p.criar_conta_analit_fornecedor = 1 AND p.utiliza_contas_analiticas = 1";

// The classification types' names.
constexpr const char* kDescricaoTipo =
    "CASE %s WHEN 'D' THEN 'Despesas' WHEN 'R' THEN 'Receitas' WHEN 'C' THEN 'Custo' WHEN 'A' THEN 'Ativo'"
    " WHEN 'P' THEN 'Passivo' END";

// Fills the single %s of kDescricaoTipo. The argument goes into the SQL text as it stands, so it
// must be a column or a bind expression such as ":tipo::varchar", not a value. The CASE has no
// ELSE, so a letter outside its list yields null.
std::string DescricaoTipo(const std::string& coluna)
{
    std::string s = kDescricaoTipo;
    s.replace(s.find("%s"), 2, coluna);
    return s;
}

// Only shows the message. It does not stop the caller, which must follow it with rtl::Abort() or a
// return of its own when the action has to end.
void Erro(const std::string& texto, ui::TMsgDlgType tipo = ui::mtError)
{
    ui::MessageDlg(texto, tipo, {ui::mbOK});
}

// The digits of a typed account number, "0" when it is not one.
std::string NumeroConta(const std::string& texto)
{
    // Works on the trimmed text: " 1234 " gives "1234", while "1.1.01", "-5" and blank give "0".
    // The result therefore holds digits only and can be passed to StrToFloat in btnConfirmaClick.
    const std::string t = rtl::Trim(texto);
    if (t.empty() || t.find_first_not_of("0123456789") != std::string::npos) return "0";
    return t;
}

// The account with the row's number in the row's company.
void LeContaDaEmpresa(db::TQuery& c, db::TQuery& linha)
{
    // The caller owns the query and gets it back open, possibly with no row. Release, level and
    // activity are not filtered here, so Q_ParametroContaBeforePost can read possui_filhos and
    // ativa and tell the user which rule failed.
    Linhas(c.SQL, {"SELECT /*PRG # 4371*/ c.codigo_conta_contabil, c.descricao, c.ativa,",
                   "       pkg_conta_contabil.possui_filhos(c.codigo_conta_contabil) possui_filhos",
                   "  FROM zepra_fis.conta_contabil c WHERE c.codigo_empresa = :codigo_empresa AND c.conta = :conta"});
    c.ParamByName("codigo_empresa").AsString(linha.FieldByName("CODIGO_EMPRESA").AsString());
    c.ParamByName("conta").AsString(linha.FieldByName("CONTA").AsString());
    c.Open();
}

// The current company as text for binding. With no current company it gives "0", so the group
// queries get a value to compare instead of null.
std::string Empresa()
{
    const rtl::Variant e = EmpresaAtual();
    return e.IsNull() ? std::string("0") : e.AsString();
}

} // namespace

// Builds the queries, then the data sources on them, then the panel and the two lists that use
// those sources, and connects the handlers last. It opens nothing: AbreContabilidade does that
// once a supplier code is known.
void TF_Entidade2_Fornecedor::CriaContabilidade()
{
    // The company name, account number and description come from joined tables. The row itself
    // stores only the account's code, so a typed CONTA has to be translated into
    // CODIGO_CONTA_CONTABIL before the row is written.
    Linhas(Q_ParametroConta.SQL,
           {"SELECT /*PRG # 4371*/ P.*, E.RAZAO_SOCIAL RAZAO_SOCIAL_EMPRESA, C.CONTA, C.DESCRICAO DESCRICAO_CONTA",
            "  FROM ZEPRA_FIS.PARAMETRO_FORNECEDOR P",
            "  JOIN ZEPRA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = P.CODIGO_EMPRESA",
            "  JOIN ZEPRA_FIS.CONTA_CONTABIL C ON C.CODIGO_CONTA_CONTABIL = P.CODIGO_CONTA_CONTABIL",
            " WHERE P.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR"});
    // Posts stay in the dataset's cache until ApplyUpdates sends them through the update object,
    // because the joined SELECT does not name a single table to write to.
    Q_ParametroConta.CachedUpdates = true;
    // The columns handed to the writer belong to PARAMETRO_FORNECEDOR. The joined ones must stay
    // out of this list, as that table does not hold them.
    static const char* const colunas[] = {"ID_PARAMETRO_FORNECEDOR", "CODIGO_FORNECEDOR", "CODIGO_EMPRESA",
                                          "CODIGO_CONTA_CONTABIL"};
    EscritaPorChave(Upd_ParametroConta, "/*PRG # 4371*/", "ZEPRA_FIS.PARAMETRO_FORNECEDOR", colunas);
    Q_ParametroConta.SetUpdateObject(&Upd_ParametroConta);
    // An insert that did not come from btnAdicionaParametroClick is aborted, since only that
    // handler raises the flag. This stops the editable grid from starting rows by itself and
    // skipping the checks made there.
    Q_ParametroConta.BeforeInsert = [this](db::TQuery& q) {
        if (!InsereParametro) rtl::Abort();
        q.Last();
    };
    // Gives the new row its key from the sequence and its supplier, neither of which is a column
    // of the grid.
    Q_ParametroConta.AfterInsert = [this](db::TQuery& q) {
        q.FieldByName("ID_PARAMETRO_FORNECEDOR").AsFloat(ProximoSequencial("zepra_fis.sq_parametro_fornecedor"));
        q.FieldByName("CODIGO_FORNECEDOR").AsFloat(CodigoFornecedorAtual());
        // The permission lasts for one row. Without this reset, later inserts would pass the
        // BeforeInsert test without a click on the button.
        InsereParametro = false;
    };
    Q_ParametroConta.BeforePost = [this](db::TQuery& q) { Q_ParametroContaBeforePost(q); };
    // Each post is written at once.
    Q_ParametroConta.AfterPost = [](db::TQuery& q) {
        // ApplyUpdates sends the cached change and CommitUpdates then clears it from the cache.
        // Swapped, the change would be dropped from the cache before it was written.
        q.ApplyUpdates();
        q.CommitUpdates();
    };
    // The left joins keep a row whose account or history is not set; an inner join would hide it
    // from the list. No update object is attached here: rows are changed in the dialog and deleted
    // by qryDelContaCategoria.
    Linhas(qryContaCategoria.SQL,
           {"select CG.*, CN.descricao descricao_categoria_entrada, C.conta numero_conta, C.descricao descricao_conta,",
            "       cast(h.descricao as varchar(40)) DESCRICAO_HISTORICO",
            "  from zepra_mat.conta_categoria CG",
            "  join zepra_mat.categoria_nota_entrada CN on CN.sequencial_categoria_entrada = CG.sequencial_categoria_entrada",
            "  left join zepra_fis.conta_contabil C on C.codigo_conta_contabil = CG.codigo_conta_contabil",
            "  left join ZEPRA_FIS.Historico h on h.id_historico = CG.id_historico",
            " where CG.codigo_fornecedor = :codigo_fornecedor"});
    // The OLD_ parameters are filled by btnExcluiCategoriaClick from the selected row. All three
    // must match, so the sequence number alone does not delete a row of another supplier or
    // category.
    Linhas(qryDelContaCategoria.SQL,
           {"DELETE FROM ZEPRA_MAT.CONTA_CATEGORIA WHERE SEQUENCIAL_CONTA_CATEGORIA = :OLD_SEQUENCIAL_CONTA_CATEGORIA",
            "   AND SEQUENCIAL_CATEGORIA_ENTRADA = :OLD_SEQUENCIAL_CATEGORIA_ENTRADA",
            "   AND CODIGO_FORNECEDOR = :OLD_CODIGO_FORNECEDOR"});
    dsParametroConta = Nomeado(new ui::TDataSource(this, &Q_ParametroConta), "dsParametroConta");
    dsContaCategoria = Nomeado(new ui::TDataSource(this, &qryContaCategoria), "dsContaCategoria");

    // The cast is unchecked, so the tab must already have a grid layout when this runs. Row 2
    // gives up its stretch to the panel placed there, and row 4, the category list, takes the
    // spare height instead.
    auto* g = static_cast<QGridLayout*>(tsContabilidade->layout());
    g->setRowStretch(2, 0);
    QWidget* p = tsContabilidade;
    // The analytic account panel.
    gbContaAnalitica = Nomeado(new QGroupBox(QString::fromUtf8("Criar Conta Analítica Automaticamente"), p),
                               "gbContaAnalitica");
    {
        auto* h = new QHBoxLayout(gbContaAnalitica);
        h->addWidget(Rotulo(gbContaAnalitica, "Conta Sintética"));
        edtContaSintetica = Nomeado(new ui::TEdit(gbContaAnalitica), "edtContaSintetica");
        MaiusculasAoDigitar(*edtContaSintetica);
        h->addWidget(edtContaSintetica);
        b_ContaSintetica = Botao(gbContaAnalitica, "b_ContaSintetica");
        h->addWidget(b_ContaSintetica);
        lbContaSintetica = Rotulo(gbContaAnalitica, "", "lbContaSintetica");
        h->addWidget(lbContaSintetica, 1);
        btnConfirma = Botao(gbContaAnalitica, "btnConfirma", "Confirma");
        btnConfirma->setToolTip(QString::fromUtf8("Criar Conta Analítica de Fornecedor automaticamente."));
        h->addWidget(btnConfirma);
    }
    gbContaAnalitica->hide();
    g->addWidget(gbContaAnalitica, 2, 0, 1, 4);
    // Per company, typed into the list.
    auto* gbEmpresa = Nomeado(new QGroupBox("Por Empresa", p), "gbEmpresa");
    {
        auto* h = new QHBoxLayout(gbEmpresa);
        grdParametroConta = Nomeado(new ui::TDBGrid(gbEmpresa), "grdParametroConta");
        grdParametroConta->SetDataSource(dsParametroConta);
        grdParametroConta->SetEditable(true);
        // The third value marks a column as read-only: the name and the description are filled by
        // the lookups. The order matters too, because other methods select columns by index from
        // 0: 0 is CODIGO_EMPRESA and 2 is CONTA.
        const std::tuple<const char*, const char*, bool> cols[] = {{"CODIGO_EMPRESA", "Empresa", false},
                                                                  {"RAZAO_SOCIAL_EMPRESA", "Razão Social", true},
                                                                  {"CONTA", "Conta", false},
                                                                  {"DESCRICAO_CONTA", "Descrição", true}};
        for (const auto& [campo, titulo, leitura] : cols)
            grdParametroConta->AddColumn(campo, QString::fromUtf8(titulo).toStdString()).ReadOnly = leitura;
        // Leaving a cell is what validates it and, on the account columns, posts the row, so the
        // list needs no save button.
        grdParametroConta->OnColExit = [this](ui::TColumn& c) { grdParametroContaColExit(c); };
        grdParametroConta->installEventFilter(this);
        h->addWidget(grdParametroConta, 1);
        // CriaAcoesLista receives the addresses of the button members and sets them. The buttons
        // can be used only after this call.
        const TLista acoes = CriaAcoesLista(
            gbEmpresa, grdParametroConta, "pnlBotoesParametro", "popParametroConta",
            {{&btnAdicionaParametro, "btnAdicionaParametro", "Adiciona", "Adiciona", "Adiciona5", "&Adiciona",
              QKeySequence(Qt::Key_Insert)},
             {&btnExcluiParametro, "btnExcluiParametro", "Exclui", "Exclui", "Exclui5", "&Exclui",
              QKeySequence(Qt::CTRL | Qt::Key_Delete)}});
        h->addWidget(acoes.botoes);
    }
    g->addWidget(gbEmpresa, 3, 0, 1, 4);
    // Per company and entry category, in their dialog.
    auto* gbCategoria = Nomeado(new QGroupBox("Por Categoria de Entrada", p), "gbCategoria");
    {
        auto* h = new QHBoxLayout(gbCategoria);
        grdContaCategoria = Nomeado(new ui::TDBGrid(gbCategoria), "grdContaCategoria");
        grdContaCategoria->ReadOnly = true;
        grdContaCategoria->SetDataSource(dsContaCategoria);
        grdContaCategoria->setSelectionBehavior(QAbstractItemView::SelectRows);
        for (const auto& [campo, titulo] :
             {std::pair("CODIGO_EMPRESA", "Empresa"), std::pair("SEQUENCIAL_CATEGORIA_ENTRADA", "Categoria Entrada"),
              std::pair("DESCRICAO_CATEGORIA_ENTRADA", "Descrição"), std::pair("NUMERO_CONTA", "Conta Contábil"),
              std::pair("DESCRICAO_CONTA", "Descrição"), std::pair("DESCRICAO_HISTORICO", "Histórico")})
            grdContaCategoria->AddColumn(campo, QString::fromUtf8(titulo).toStdString());
        h->addWidget(grdContaCategoria, 1);
        const TLista acoes = CriaAcoesLista(
            gbCategoria, grdContaCategoria, "pnlBotoesCategoria", "popContaCategoria",
            {{&btnAdicionaCategoria, "btnAdicionaCategoria", "Adiciona", "Adiciona", "Adiciona6", "Adiciona",
              QKeySequence(Qt::Key_Insert)},
             {&btnModificaCategoria, "btnModificaCategoria", "Modifica", "Modifica", nullptr, nullptr, QKeySequence()},
             {&btnExcluiCategoria, "btnExcluiCategoria", "Exclui", "Exclui", "Exclui6", "Exclui",
              QKeySequence(Qt::CTRL | Qt::Key_Delete)}});
        h->addWidget(acoes.botoes);
    }
    g->addWidget(gbCategoria, 4, 0, 1, 4);
    g->setRowStretch(4, 1);
    // Keeps the delete button in step with the list as its data changes. On Destroyed the query is
    // going away and must not be read. For an inactive entity the button is left as it is, so a
    // refresh of the list cannot enable it again.
    qryContaCategoria.AddObserver([this](const db::TDataEvent& e) {
        if (e.kind == db::TDataEvent::Destroyed) return;
        ui::Guard(this, [this] {
            if (Entidade().FieldByName("ATIVA").AsFloat() != 0)
                btnExcluiCategoria->setEnabled(qryContaCategoria.Active() && !qryContaCategoria.IsEmpty());
        });
    });

    // The table copies the button pointers as they are now, so it has to come after both
    // CriaAcoesLista calls and the creation of the panel.
    const std::pair<ui::TSpeedButton*, void (TF_Entidade2_Fornecedor::*)(QObject*)> cliques[] = {
        {btnAdicionaParametro, &TF_Entidade2_Fornecedor::btnAdicionaParametroClick},
        {btnExcluiParametro, &TF_Entidade2_Fornecedor::btnExcluiParametroClick},
        {btnAdicionaCategoria, &TF_Entidade2_Fornecedor::btnAdicionaCategoriaClick},
        {btnModificaCategoria, &TF_Entidade2_Fornecedor::btnModificaCategoriaClick},
        {btnExcluiCategoria, &TF_Entidade2_Fornecedor::btnExcluiCategoriaClick},
        {b_ContaSintetica, &TF_Entidade2_Fornecedor::b_ContaSinteticaClick},
        {btnConfirma, &TF_Entidade2_Fornecedor::btnConfirmaClick}};
    for (const auto& [botao, clique] : cliques) {
        // Copied to plain locals because C++17 does not let a lambda capture structured bindings.
        // Capturing by value also keeps the handler valid after the loop ends.
        ui::TSpeedButton* b = botao;
        auto c = clique;
        ui::Connect(b, &QToolButton::clicked, this, [this, b, c] { (this->*c)(b); });
    }
    // A double click takes the same path as the button, so the enabled test in
    // btnModificaCategoriaClick blocks it as well.
    ui::Connect(grdContaCategoria, &QAbstractItemView::doubleClicked, this,
                [this] { btnModificaCategoriaClick(grdContaCategoria); });
    edtContaSintetica->installEventFilter(this);
    // Qt emits editingFinished on Enter and on loss of focus, but not on setText. For that reason
    // b_ContaSinteticaClick calls the exit handler itself after filling the field.
    ui::Connect(edtContaSintetica, &QLineEdit::editingFinished, this,
                [this] { edtContaSinteticaExit(edtContaSintetica); });
}

// Reloads both lists for the current supplier. The parameter left in each query also records which
// supplier the list was opened for, and the two add buttons compare it with the current code
// before inserting.
void TF_Entidade2_Fornecedor::AbreContabilidade()
{
    for (db::TQuery* q : {&Q_ParametroConta, &qryContaCategoria}) {
        q->Close();
        q->ParamByName("codigo_fornecedor").AsFloat(CodigoFornecedorAtual());
        q->Open();
    }
}

// Counts the active, released accounts without children. It only informs the user and returns
// normally even when there are none, so the caller goes on to open its search.
void TF_Entidade2_Fornecedor::VerificaContasDisponiveis(double empresa)
{
    db::TQuery c(kAlias);
    Linhas(c.SQL, {"SELECT /*PRG # 4371*/ COUNT(*) FROM ZEPRA_FIS.CONTA_CONTABIL C",
                   " WHERE C.ATIVA = 1 AND pkg_conta_contabil.possui_filhos(C.CODIGO_CONTA_CONTABIL) = 0",
                   "   AND EXISTS (SELECT 1 FROM ZEPRA_FIS.CONTA_CONTABIL_FORNECEDOR CF",
                   "                WHERE CF.CODIGO_CONTA_CONTABIL = C.CODIGO_CONTA_CONTABIL)",
                   "   AND (:codigo_empresa = 0 OR C.CODIGO_EMPRESA = :codigo_empresa)"});
    // With 0 the first half of the OR is true and the accounts of all companies are counted; with
    // 7 only those of company 7 are.
    c.ParamByName("codigo_empresa").AsFloat(empresa);
    c.Open();
    // COUNT(*) returns one row even when nothing matches, so the field can be read without an
    // IsEmpty test.
    if (c.Fields[0].AsFloat() == 0)
        ui::MessageDlg("Atenção: Usuário sem permissão, Por Favor verifique nos parâmetros contábeis Aba \"Contas de "
                       "Entidades\".",
                       ui::mtInformation, {ui::mbOK});
}

// Reopens the list with the supplier already bound, to show changes made outside this query. The
// argument is not used, so the selected row is not restored.
void TF_Entidade2_Fornecedor::AtualizaGridContabilidade(int)
{
    qryContaCategoria.Close();
    qryContaCategoria.Open();
}

// --- Per company -------------------------------------------------------------------------------

void TF_Entidade2_Fornecedor::btnAdicionaParametroClick(QObject*)
{
    // A supplier has either its own account or accounts per company. While the field "Conta
    // Contábil" is filled, rows per company are refused, and Abort ends the click without a second
    // message.
    if (!Vazio(qryFornecedor.FieldByName("CONTA"))) {
        ui::MessageDlg("Para adicionar as contas por Empresa o campo \"Conta Contábil\" não pode conter informação.",
                       ui::mtWarning, {ui::mbOK});
        rtl::Abort();
    }
    if (!GaranteFornecedor(btnAdicionaParametro)) return;
    // The list may still be bound to another code than the current one. It is reopened first so
    // that the new row joins the rows of its own supplier.
    if (Q_ParametroConta.ParamByName("CODIGO_FORNECEDOR").AsFloat() != CodigoFornecedorAtual()) AbreContabilidade();
    // The first column is taken before the new row exists: leaving "Conta"
    // on an empty new row would cancel it.
    grdParametroConta->SetSelectedIndex(0);
    // Must be raised before Append, because BeforeInsert aborts while it is false.
    InsereParametro = true;
    Q_ParametroConta.Append();
    grdParametroConta->setFocus();
}

// Checks the row cell by cell. Leaving the company looks up its name; leaving the account, or the
// description beside it, finds the account within that company and posts the row.
void TF_Entidade2_Fornecedor::grdParametroContaColExit(ui::TColumn& Column)
{
    db::TQuery& q = Q_ParametroConta;
    // Moving through rows that are not being edited ends here, without a query or a post.
    if (!edicao::Editando(q)) return;
    if (Column.FieldName == "CODIGO_EMPRESA") {
        // A blank company cancels the new row or the pending change instead of showing an error,
        // so the user can back out by leaving the cell. A blank account does the same further
        // down.
        if (Vazio(q.FieldByName("CODIGO_EMPRESA"))) return q.Cancel();
        db::TQuery e(kAlias);
        // The company must exist and own at least one account, otherwise no number typed in the
        // next column could match.
        Linhas(e.SQL, {"SELECT /*PRG # 4371*/ E.razao_social FROM ZEPRA_FIS.EMPRESA E WHERE E.codigo_empresa = "
                       ":codigo_empresa AND Exists (Select 1 from zepra_fis.conta_contabil c where c.codigo_empresa = "
                       "e.codigo_empresa )"});
        e.ParamByName("codigo_empresa").AsString(q.FieldByName("CODIGO_EMPRESA").AsString());
        e.Open();
        if (e.IsEmpty()) {
            Erro("Empresa inexistente ou não possui Plano de Contas cadastrado!");
            // Abort leaves the row in edit with the typed value, unposted, so it can be corrected.
            rtl::Abort();
        }
        // The name belongs to a joined table and would not appear until the list was reopened, so
        // it is copied into the row for display.
        q.FieldByName("RAZAO_SOCIAL_EMPRESA").AsVariant(e.Fields[0].AsVariant());
        return;
    }
    if (Column.FieldName != "CONTA" && Column.FieldName != "DESCRICAO_CONTA") return;
    if (Vazio(q.FieldByName("CONTA"))) return q.Cancel();
    db::TQuery c(kAlias);
    // The number is searched within the row's company, so the company has to be filled first. The
    // EXISTS makes an account that is not released for suppliers count as not found.
    Linhas(c.SQL, {"SELECT /*PRG # 4371*/ c.descricao, c.codigo_conta_contabil, c.ativa,",
                   "       pkg_conta_contabil.possui_filhos(c.codigo_conta_contabil) possui_filhos",
                   "  FROM zepra_fis.conta_contabil c WHERE c.codigo_empresa = :codigo_empresa",
                   "   AND EXISTS (select 1 from zepra_fis.conta_contabil_fornecedor cf",
                   "                where cf.codigo_conta_contabil = c.codigo_conta_contabil) AND c.conta = :conta"});
    c.ParamByName("codigo_empresa").AsString(q.FieldByName("CODIGO_EMPRESA").AsString());
    c.ParamByName("conta").AsString(q.FieldByName("CONTA").AsString());
    c.Open();
    // The empty test has to come first, because the others read fields of the found row. Only the
    // first failure is shown: an inactive account that has children is reported as not being of
    // the last level.
    const char* falha = c.IsEmpty()                                   ? "Conta inexistente ou não cadastrada para esta empresa!"
                        : c.FieldByName("possui_filhos").AsFloat() > 0 ? "A conta não é do último nível !"
                        : c.FieldByName("ativa").AsFloat() == 0        ? "Conta Contábil informada está desativada!"
                                                                       : nullptr;
    if (falha) {
        Erro(falha);
        rtl::Abort();
    }
    q.FieldByName("DESCRICAO_CONTA").AsVariant(c.FieldByName("descricao").AsVariant());
    q.FieldByName("CODIGO_CONTA_CONTABIL").AsVariant(c.FieldByName("codigo_conta_contabil").AsVariant());
    // Post runs Q_ParametroContaBeforePost, which checks the account again, and then AfterPost,
    // which writes the row.
    q.Post();
}

// The last check before a row is written, whether the post came from leaving a column, from the F3
// search or from the grid. Abort here cancels the post, so AfterPost does not run and nothing
// reaches the table.
void TF_Entidade2_Fornecedor::Q_ParametroContaBeforePost(db::TQuery& q)
{
    // Without a number, the code and description of a previous account must go too, or the row
    // would keep pointing to it.
    if (Vazio(q.FieldByName("CONTA"))) {
        q.FieldByName("CODIGO_CONTA_CONTABIL").Clear();
        q.FieldByName("DESCRICAO_CONTA").Clear();
        return;
    }
    // This lookup goes by number under the released-leaf-active condition; the row's company comes
    // in only with LeContaDaEmpresa below. The condition refers to the table as conta_contabil, so
    // it works only where that table is queried without an alias.
    const rtl::Variant descricao =
        BuscaCampo("zepra_fis.conta_contabil", "descricao", "CONTA", kContaLiberada, q.FieldByName("CONTA").AsVariant());
    if (descricao.IsNull()) {
        Erro("Conta não parametrizada, ou não existe no Brevalto", ui::mtWarning);
        // Index 2 is the CONTA column, so the user is taken back to the cell that has to change.
        grdParametroConta->SetSelectedIndex(2);
        rtl::Abort();
    }
    q.FieldByName("DESCRICAO_CONTA").AsVariant(descricao);
    db::TQuery c(kAlias);
    LeContaDaEmpresa(c, q);
    if (c.IsEmpty()) return;
    const char* falha = c.FieldByName("possui_filhos").AsFloat() > 0 ? "A conta não é do último nível !"
                        : c.FieldByName("ativa").AsFloat() == 0       ? "Conta Contábil informada está desativada!"
                                                                      : nullptr;
    if (falha) {
        Erro(falha);
        grdParametroConta->SetSelectedIndex(2);
        rtl::Abort();
    }
    q.FieldByName("CODIGO_CONTA_CONTABIL").AsVariant(c.FieldByName("codigo_conta_contabil").AsVariant());
}

// The F3 search for the company and account cells. It works only while the row is being edited,
// since a choice is written straight into the row.
void TF_Entidade2_Fornecedor::grdParametroContaKeyDown(int Key)
{
    db::TQuery& q = Q_ParametroConta;
    if (Key != Qt::Key_F3 || !edicao::Editando(q)) return;
    const ui::TColumn* coluna = grdParametroConta->ColumnAt(grdParametroConta->SelectedIndex());
    if (!coluna) return;
    if (coluna->FieldName == "CODIGO_EMPRESA") {
        // The list applies the same rule as the check in grdParametroContaColExit, so a company
        // chosen here also passes when the cell is left.
        const rtl::Variant e = F_PesquisaGlobal2->Open(
            "SELECT /*PRG # 4371*/ E.Codigo_Empresa \"Código\", E.Razao_Social \"Razão Social\"   FROM "
            "ZEPRA_FIS.EMPRESA E WHERE Exists (Select 1 from zepra_fis.conta_contabil c where c.codigo_empresa = "
            "e.codigo_empresa ) ORDER BY E.Razao_Social",
            1, 2, 3, pgWordSearch);
        // Null means that nothing was chosen, and the row stays as it was.
        if (e.IsNull()) return;
        q.FieldByName("CODIGO_EMPRESA").AsVariant(e);
        q.FieldByName("RAZAO_SOCIAL_EMPRESA")
            .AsVariant(BuscaCampo("ZEPRA_FIS.EMPRESA", "RAZAO_SOCIAL", "CODIGO_EMPRESA", "", e));
        return;
    }
    if (coluna->FieldName != "CONTA") return;
    const double empresa = q.FieldByName("CODIGO_EMPRESA").AsFloat();
    VerificaContasDisponiveis(empresa);
    const rtl::Variant conta = F_PesquisaGlobal2->Open(
        "SELECT /*PRG # 4371*/ c.Conta \"Código\", c.Classificacao \"Classificação\", c.Descricao \"Descrição\""
        "  FROM ZEPRA_FIS.CONTA_CONTABIL c WHERE c.codigo_empresa = :codigo_empresa"
        "   AND pkg_conta_contabil.possui_filhos(c.codigo_conta_contabil) = 0"
        "   AND EXISTS (SELECT 1 FROM ZEPRA_FIS.CONTA_CONTABIL_FORNECEDOR CF"
        "                WHERE CF.CODIGO_CONTA_CONTABIL = c.CODIGO_CONTA_CONTABIL) ORDER BY c.Classificacao",
        1, 2, 3, pgWordSearch, {{"codigo_empresa", rtl::Variant(empresa)}});
    if (conta.IsNull()) return;
    // The number has to be in the row before LeContaDaEmpresa runs, because that function takes
    // both the company and the account number from it.
    q.FieldByName("CONTA").AsVariant(conta);
    db::TQuery c(kAlias);
    LeContaDaEmpresa(c, q);
    q.FieldByName("DESCRICAO_CONTA").AsVariant(c.FieldByName("descricao").AsVariant());
    q.FieldByName("CODIGO_CONTA_CONTABIL").AsVariant(c.FieldByName("codigo_conta_contabil").AsVariant());
    // The search list does not filter on ativa. The check in Q_ParametroContaBeforePost, run by
    // this post, is what refuses an inactive account.
    q.Post();
}

void TF_Entidade2_Fornecedor::btnExcluiParametroClick(QObject*)
{
    // A closed or empty list has no current row for Delete to act on.
    if (!btnExcluiParametro->isEnabled() || !Q_ParametroConta.Active() || Q_ParametroConta.IsEmpty()) return;
    if (ui::MessageBox("Deseja excluir o registro ?", "Mensagem", ui::MB_YESNO | ui::MB_ICONQUESTION) != ui::IDYES)
        return;
    Q_ParametroConta.Delete();
    // AfterPost does not run for a deletion, so the cached change has to be sent and cleared here.
    Q_ParametroConta.ApplyUpdates();
    Q_ParametroConta.CommitUpdates();
}

// --- Per category ---------------------------------------------------------------------------------

void TF_Entidade2_Fornecedor::btnAdicionaCategoriaClick(QObject*)
{
    if (!GaranteFornecedor(btnAdicionaCategoria)) return;
    if (qryContaCategoria.ParamByName("codigo_fornecedor").AsFloat() != CodigoFornecedorAtual()) AbreContabilidade();
    std::unique_ptr<TF_Entidade2_Fornecedor_Conta_Categoria> f(new TF_Entidade2_Fornecedor_Conta_Categoria(this));
    // Sequence 0 together with true asks the dialog for a new row; btnModificaCategoriaClick
    // passes the existing key and false.
    f->PreparaDetalhe(int(CodigoFornecedorAtual()), 0, true);
    ui::ShowModal(*f);
}

void TF_Entidade2_Fornecedor::btnModificaCategoriaClick(QObject*)
{
    // An inactive entity's accounts are shown only.
    if (!btnModificaCategoria->isEnabled() || qryContaCategoria.IsEmpty()) return;
    db::TQuery& q = qryContaCategoria;
    // Kept apart because closing the query below loses the current row. The key is used to return
    // to it after the reload.
    const int sequencial = int(q.FieldByName("SEQUENCIAL_CONTA_CATEGORIA").AsInteger());
    {
        // The inner block destroys the dialog before the list is reloaded.
        std::unique_ptr<TF_Entidade2_Fornecedor_Conta_Categoria> f(new TF_Entidade2_Fornecedor_Conta_Categoria(this));
        f->PreparaDetalhe(int(q.FieldByName("CODIGO_FORNECEDOR").AsInteger()), sequencial, false);
        modifica = true;
        ui::ShowModal(*f);
    }
    // Reopening runs the joins again, so a changed category, account or history shows its new
    // name. Locate then selects the edited row.
    q.Close();
    q.Open();
    q.Locate("SEQUENCIAL_CONTA_CATEGORIA", {rtl::Variant(sequencial)});
}

// Deletes with a statement of its own, as the list query is used only for reading. The list is
// reopened after either answer, which also refreshes the state of the delete button through the
// observer.
void TF_Entidade2_Fornecedor::btnExcluiCategoriaClick(QObject*)
{
    if (!btnExcluiCategoria->isEnabled()) return;
    db::TQuery& q = qryContaCategoria;
    if (ui::MessageBox("Deseja excluir esta linha?", "Mensagem", ui::MB_YESNO | ui::MB_ICONQUESTION) == ui::IDYES) {
        // The parameter names are the column names with a prefix: CODIGO_FORNECEDOR fills
        // OLD_CODIGO_FORNECEDOR.
        for (const char* c : {"SEQUENCIAL_CONTA_CATEGORIA", "SEQUENCIAL_CATEGORIA_ENTRADA", "CODIGO_FORNECEDOR"})
            qryDelContaCategoria.ParamByName(std::string("OLD_") + c).AsFloat(q.FieldByName(c).AsFloat());
        qryDelContaCategoria.ExecSQL();
    }
    q.Close();
    q.Open();
}

// --- The automatic analytic account -------------------------------------------------------------

bool TF_Entidade2_Fornecedor::UtilizaContaAnaliticaAutomatica()
{
    // Only the existence of a row matters. If company 12 is a branch of company 10, the subselect
    // of kParametrosGrupo returns 10 for it, so the parameters of 10 decide for 12. Company 10
    // itself is found through the second half of the OR.
    db::TQuery q(kAlias);
    q.SQL.Add(std::string("SELECT 1") + kParametrosGrupo);
    q.ParamByName("codigo_empresa").AsString(Empresa());
    q.Open();
    return !q.IsEmpty();
}

// Empties the panel and decides whether it can be used: the field and both buttons are locked when
// the database answers "S" for this company and supplier, or when the entity is inactive. It runs
// again after a creation, so the panel follows the new state.
void TF_Entidade2_Fornecedor::PreparaContaAnalitica()
{
    edtContaSintetica->clear();
    lbContaSintetica->clear();
    db::TQuery q(kAlias);
    // The company is bound as text, and the casts give both arguments the numeric type of the
    // function call.
    q.SQL.Add("SELECT pkg_parametro_fornecedor.existe_conta_contabil_fornec(:codigo_empresa::numeric,"
              " :codigo_fornecedor::numeric)");
    q.ParamByName("codigo_empresa").AsString(Empresa());
    q.ParamByName("codigo_fornecedor").AsFloat(CodigoFornecedorAtual());
    q.Open();
    const bool livre = q.Fields[0].AsString() != "S" && Entidade().FieldByName("ATIVA").AsFloat() != 0;
    for (QWidget* w : {static_cast<QWidget*>(edtContaSintetica), static_cast<QWidget*>(b_ContaSintetica),
                       static_cast<QWidget*>(btnConfirma)})
        w->setEnabled(livre);
    Cor(edtContaSintetica, livre);
}

void TF_Entidade2_Fornecedor::b_ContaSinteticaClick(QObject*)
{
    edtContaSintetica->setFocus();
    // The search form is a shared global, so its query is closed and its text cleared before new
    // lines are added. Otherwise they would be appended to those of the previous search.
    TF_PesquisaGlobal& p = *F_PesquisaGlobal;
    p.Query->Close();
    p.Query->SQL.Clear();
    p.Query->SQL.Add("SELECT /*PRG#4358*/ DISTINCT C.DESCRICAO \"Descrição\", C.CONTA \"Conta\", C.CLASSIFICACAO "
                     "\"Classificação\" FROM ZEPRA_FIS.CONTA_CONTABIL C");
    // Here accounts with children are wanted, the opposite of the = 0 used for the supplier's own
    // accounts, because the new account is created under one of them.
    p.Query->SQL.Add(" WHERE pkg_conta_contabil.possui_filhos(C.CODIGO_CONTA_CONTABIL) = 1 AND C.ATIVA = 1");
    p.Query->SQL.Add("   AND C.TIPO_CLASSIFICACAO IN (SELECT p.TIPO_CLASSIFICACAO_FORNEC" + std::string(kParametrosGrupo) +
                     ")");
    p.Query->SQL.Add("   AND C.DESCRICAO like :wordsearch ORDER BY 3");
    // Bound only after the whole text is in place, since the parameter comes from the SQL added
    // above. It occurs twice in kParametrosGrupo and is bound once by name.
    p.Query->ParamByName("codigo_empresa").AsString(Empresa());
    // Columns count from 1, so the result is "Conta", the number that edtContaSinteticaExit
    // searches for, and not the description shown first.
    p.ResultField = 2;
    p.WordSearch = true;
    const rtl::Variant conta = p.Open();
    if (conta.IsNull()) return;
    edtContaSintetica->setText(QString::fromStdString(conta.AsString()));
    edtContaSinteticaExit(edtContaSintetica);
}

// Checks the synthetic account and shows its description. The label is cleared first, so a
// rejected number does not keep the name of the previous one.
void TF_Entidade2_Fornecedor::edtContaSinteticaExit(QObject*)
{
    const std::string texto = rtl::Trim(edtContaSintetica->text().toStdString());
    lbContaSintetica->clear();
    // Blank is accepted here so the user can leave the field; btnConfirmaClick is where it is
    // refused.
    if (texto.empty()) return;
    db::TQuery c(kAlias);
    // The search goes by number alone. If several rows share it, the one with the lowest code is
    // checked and shown.
    Linhas(c.SQL, {"SELECT codigo_conta_contabil, descricao, ativa, tipo_classificacao,",
                   "       pkg_conta_contabil.possui_filhos(codigo_conta_contabil) possui_filhos",
                   "  FROM zepra_fis.conta_contabil WHERE conta = :conta ORDER BY codigo_conta_contabil"});
    c.ParamByName("conta").AsString(NumeroConta(texto));
    c.Open();
    const char* falha = c.IsEmpty()                                    ? "Atenção! Conta não cadastrada."
                        : c.FieldByName("ativa").AsFloat() == 0         ? "Atenção! Conta cadastrada e não ativa."
                        : c.FieldByName("possui_filhos").AsFloat() == 0 ? "Atenção! A conta não é Sintética."
                                                                        : nullptr;
    if (falha) Erro(falha, ui::mtWarning);
    // The order of the OR matters: with a failure already found, the type is not read, as the
    // query may have no row. ValidaTipoClassificacao shows its own message, so none is added here.
    if (falha || !ValidaTipoClassificacao(c.FieldByName("tipo_classificacao").AsString(), EmpresaAtual().AsFloat())) {
        edtContaSintetica->setFocus();
        lbContaSintetica->clear();
        rtl::Abort();
    }
    lbContaSintetica->setText(QString::fromStdString(c.FieldByName("descricao").AsString()));
}

// Accepts the type when the group has no matching parameters or when the first parameter row has
// the same type. For example, 'P' against a parameter 'A' is refused, with "Passivo" and "Ativo"
// in the message.
bool TF_Entidade2_Fornecedor::ValidaTipoClassificacao(const std::string& tipo, double empresa)
{
    db::TQuery q(kAlias);
    // The cast gives the bare parameter a type inside the CASE. Both descriptions come from the
    // same query, so the message needs no further lookup.
    q.SQL.Add("SELECT DISTINCT p.tipo_classificacao_fornec, " + DescricaoTipo("p.tipo_classificacao_fornec") +
              " descricao_parametro, " + DescricaoTipo(":tipo::varchar") + " descricao_tipo" + kParametrosGrupo);
    q.ParamByName("codigo_empresa").AsFloat(empresa);
    q.ParamByName("tipo").AsString(tipo);
    q.Open();
    if (q.IsEmpty() || q.Fields[0].AsString() == tipo) return true;
    Erro("Atenção! O Tipo da Conta Sintética Informada \"" + q.FieldByName("descricao_tipo").AsString() +
             "\" não é o mesmo tipo de conta parametrizado em Parâmetros Contábil, " +
             "Aba Contas Contábeis/Conta Analítica Automática/Fornecedor \"" +
             q.FieldByName("descricao_parametro").AsString() + "\".",
         ui::mtWarning);
    return false;
}

// Saves the supplier, checks the field, asks for confirmation, calls the database and then
// refreshes the screen, in that order. A blank account or a "no" stops the creation, but the
// supplier's data saved before it stays saved.
void TF_Entidade2_Fornecedor::btnConfirmaClick(QObject*)
{
    if (!Editando()) dsFornecedor->Edit();
    // The exit step of the memo is run by hand before the save, so it does not depend on the focus
    // having left that control.
    MemoChavePixExit(MemoChavePix);
    // The procedure called below receives only the supplier's code, so the supplier has to be
    // saved first.
    if (!GravaFornecedor()) return;
    const std::string texto = rtl::Trim(edtContaSintetica->text().toStdString());
    if (texto.empty()) {
        Erro("Conta Sintética não foi informada. Por Favor Verifique.");
        rtl::Abort();
    }
    if (ui::MessageDlg("Deseja incluir Conta Contábil Automaticamente?", ui::mtConfirmation, {ui::mbYes, ui::mbNo}) !=
        ui::mrYes)
        return;
    const rtl::Variant empresa(Empresa());
    const rtl::Variant fornecedor(CodigoFornecedorAtual());
    db::TQuery v(kAlias);
    v.SQL.Add("SELECT pkg_parametro_fornecedor.existe_conta_vinculada(:codigo_empresa::numeric,"
              " :codigo_fornecedor::numeric)");
    v.ParamByName("codigo_empresa").Value(empresa);
    v.ParamByName("codigo_fornecedor").Value(fornecedor);
    v.Open();
    // The second question is asked only when an account is already linked. Refusing it aborts
    // before the block is built, so the existing link stays.
    if (v.Fields[0].AsString() == "S" &&
        ui::MessageDlg("Já existe Conta Contábil vinculada a este Fornecedor! Deseja substituir?", ui::mtConfirmation,
                       {ui::mbYes, ui::mbNo}) != ui::mrYes)
        rtl::Abort();
    try {
        db::TBlock b(kAlias);
        // The arguments go as numbers. Empresa and NumeroConta both fall back to "0", so a missing
        // company or a number with other characters still converts.
        b.AddCall("ZEPRA_FIS.PKG_PARAMETRO_FORNECEDOR.INSERE_CONTA_ANALITICA_FORNEC",
                  {rtl::Variant(rtl::StrToFloat(empresa.AsString())), fornecedor,
                   rtl::Variant(rtl::StrToFloat(NumeroConta(texto)))});
        // The block commits its own work, so the queries that refresh the screen afterwards read
        // the finished result.
        b.EndsWithCommit = true;
        b.Execute();
    } catch (const db::EDatabaseError& e) {
        // Database errors are raised again with the failed action named before the original text.
        // The exception leaves the method, so the success message and the refresh are skipped.
        throw rtl::Exception("Ocorreu erro ao incluir Conta Contábil Automaticamente \r" + e.Message());
    }
    ui::MessageDlg("Processo realizado com sucesso.", ui::mtInformation, {ui::mbOK});
    // The account was created on the server, so the rows on screen are out of date. The supplier's
    // account is read back first, then the lists, and the panel is evaluated last.
    AtualizaContaContabilFornecedor();
    AbreContabilidade();
    PreparaContaAnalitica();
}

// Copies the account now linked to the supplier from the database into the open form.
void TF_Entidade2_Fornecedor::AtualizaContaContabilFornecedor()
{
    db::TQuery c(kAlias);
    Linhas(c.SQL, {"select f.codigo_conta_contabil, cc.conta, cc.descricao from zepra_mat.fornecedor f",
                   " inner join zepra_fis.conta_contabil cc on(f.codigo_conta_contabil = cc.codigo_conta_contabil)",
                   " where f.codigo_conta_contabil is not null and f.codigo_fornecedor = :codigo_fornecedor"});
    c.ParamByName("codigo_fornecedor").AsFloat(CodigoFornecedorAtual());
    c.Open();
    // The query returns no row when the supplier has no account of its own, and the form is then
    // left untouched.
    if (c.IsEmpty()) return;
    db::TQuery& q = qryFornecedor;
    // Fields can be assigned only in edit state, and the save made earlier may have ended it.
    if (!Editando()) dsFornecedor->Edit();
    q.FieldByName("CONTA").AsVariant(c.FieldByName("conta").AsVariant());
    q.FieldByName("DESCRICAO_CONTA").AsVariant(c.FieldByName("descricao").AsVariant());
    q.Post();
    q.ApplyUpdates();
    q.CommitUpdates();
    // Post ended the edit state, so it is opened again and the user can go on changing the
    // supplier.
    dsFornecedor->Edit();
}
