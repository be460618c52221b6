/*
 * Edits one row of ZEPRA_MAT.CONTA_CATEGORIA, which ties a supplier to an entry category, an
 * account, a history and a company. PreparaDetalhe loads the row or starts a new one, the bound
 * boxes write into it, and the exit handlers and search buttons bring in the names shown beside
 * them. The user works with account and history numbers while the table stores ids, so the
 * before-post handler translates them and refuses a row that breaks the rules. The row's company,
 * or else the current one, decides which accounts can be found. Gravou then refreshes the
 * accounting grid of the open supplier.
 */
#include "registry/U_Entidade2_Fornecedor_Conta_Categoria.h"

#include <QGridLayout>

#include "forms/C_PesquisaGlobal5.h"
#include "frame/U_ZEPRA.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/EventGuard.h"
#include "registry/ControlesCadastro.h"
#include "registry/FornecedorAberto.h"

// Set by the constructor to the newest dialog and reset by the destructor, so it is null when no
// dialog has been built.
TF_Entidade2_Fornecedor_Conta_Categoria* F_Entidade2_Fornecedor_Conta_Categoria = nullptr;

using namespace cadastro;

namespace {

constexpr const char* kAlias = "Data_Base";

// The accounts of the reference company and of the companies listed as
// its branches.
constexpr const char* kContasDaEmpresa =
    "(C.CODIGO_EMPRESA = :empresa OR C.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM ZEPRA_FIS.FILIAL F"
    " WHERE F.CODIGO_EMPRESA_FILIAL = :empresa))";

// Trimming makes a box that holds only blanks count as empty in the tests below.
std::string TextoDe(const QLineEdit* e) { return rtl::Trim(e->text().toStdString()); }

// Never returns, so the checks in the before-post handler can follow one another without a return
// after each failure.
[[noreturn]] void Falha(const char* mensagem, QWidget* foco) { cadastro::Recusa(mensagem, ui::mtError, foco); }

} // namespace

TF_Entidade2_Fornecedor_Conta_Categoria::TF_Entidade2_Fornecedor_Conta_Categoria(QObject* owner)
    : TDialogoPessoa(owner, "SEQUENCIAL_CONTA_CATEGORIA")
{
    setObjectName("F_Entidade2_Fornecedor_Conta_Categoria");
    setWindowTitle("Conta Categoria");
    F_Entidade2_Fornecedor_Conta_Categoria = this;
    // The left joins keep the row even when its history, company or category has no match. They
    // also bring in NUMERO_CONTA and CODIGO_HISTORICO, which the boxes edit although they belong
    // to other tables.
    Linhas(qryDetalhe.SQL,
           {"SELECT /*PRG # 4372*/ CG.*, CN.DESCRICAO DESCRICAO_CATEGORIA_ENTRADA, C.CONTA NUMERO_CONTA,",
            "       C.DESCRICAO DESCRICAO_CONTA, H.CODIGO_HISTORICO, H.DESCRICAO DESCRICAO_HISTORICO,",
            "       E.RAZAO_SOCIAL RAZAO_SOCIAL_EMPRESA",
            "  FROM ZEPRA_MAT.CONTA_CATEGORIA CG",
            "  LEFT JOIN ZEPRA_MAT.CATEGORIA_NOTA_ENTRADA CN ON CN.SEQUENCIAL_CATEGORIA_ENTRADA = CG.SEQUENCIAL_CATEGORIA_ENTRADA",
            "  LEFT JOIN ZEPRA_FIS.CONTA_CONTABIL C ON C.CODIGO_CONTA_CONTABIL = CG.CODIGO_CONTA_CONTABIL",
            "  LEFT JOIN ZEPRA_FIS.HISTORICO H ON H.ID_HISTORICO = CG.ID_HISTORICO",
            "  LEFT JOIN ZEPRA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = CG.CODIGO_EMPRESA",
            " WHERE CG.CODIGO_FORNECEDOR = :codigo_fornecedor",
            "   AND CG.SEQUENCIAL_CONTA_CATEGORIA = :sequencial_conta_categoria"});
    // Only the table's own columns are listed for writing. A typed account or history number
    // therefore reaches the database only through CODIGO_CONTA_CONTABIL and ID_HISTORICO, which
    // the before-post handler fills.
    static const char* const colunas[] = {"SEQUENCIAL_CONTA_CATEGORIA", "SEQUENCIAL_CATEGORIA_ENTRADA",
                                          "CODIGO_FORNECEDOR",          "CODIGO_CONTA_CONTABIL",
                                          "ID_HISTORICO",               "CODIGO_EMPRESA"};
    EscritaPorChave(usqlDetalhe, "/*PRG # 4372*/", "ZEPRA_MAT.CONTA_CATEGORIA", colunas);
    // A new row takes its number from the sequence and its supplier from codigoFornecedor, which
    // must be set before the insert.
    qryDetalhe.AfterInsert = [this](db::TQuery& q) {
        q.FieldByName("SEQUENCIAL_CONTA_CATEGORIA").AsFloat(ProximoSequencial("ZEPRA_MAT.SQ_CONTA_CATEGORIA"));
        q.FieldByName("CODIGO_FORNECEDOR").AsInteger(codigoFornecedor);
    };
    qryDetalhe.BeforePost = [this](db::TQuery& q) { qryContaCategoriaBeforePost(q); };
    qryDetalhe.OnUpdateError = [](db::TQuery&, db::EDatabaseError& E, db::TUpdateKind, db::TUpdateAction& a) {
        AvisaGravacao(E.Message(), "ZEPRA_MAT.MAT0135_0001",
                      "Esta Categoria de Entrada e esta Conta Contábil já estão cadastradas.", a,
                      "Erro durante a gravação dos dados.");
    };
    // Any changed field refreshes the labels, because a new company can change which account a
    // number stands for. The refresh passes false so that a change made by code or a reload never
    // raises the account warning.
    qryDetalhe.AddObserver([this](const db::TDataEvent& e) {
        if (e.kind == db::TDataEvent::FieldChanged || e.kind == db::TDataEvent::Reset)
            ui::Guard(this, [this] { AtualizaDescricoes(false); });
    });

    auto* g = new QGridLayout(Cliente);
    QWidget* p = Cliente;
    DBEdit4 = Edit(p, "DBEdit4", dsDetalhe, "CODIGO_EMPRESA", false);
    b_pesquisaEmpresa = Botao(p, "b_pesquisaEmpresa");
    DBText4 = Texto(p, "DBText4", dsDetalhe, "RAZAO_SOCIAL_EMPRESA");
    dbeCategEntrada = Edit(p, "dbeCategEntrada", dsDetalhe, "SEQUENCIAL_CATEGORIA_ENTRADA", false);
    sbPesquisaCategoriaEntrada = Botao(p, "sbPesquisaCategoriaEntrada");
    // This label and lbCtaContabil are bound to no field; AtualizaDescricoes fills them. The
    // company and history names are bound to fields of the row instead.
    lbCtaEntrada = Rotulo(p, "", "lbCtaEntrada");
    dbeCtaContabil = Edit(p, "dbeCtaContabil", dsDetalhe, "NUMERO_CONTA", false);
    sbPesquisaContaContabil = Botao(p, "sbPesquisaContaContabil");
    lbCtaContabil = Rotulo(p, "", "lbCtaContabil");
    DBEdit3 = Edit(p, "DBEdit3", dsDetalhe, "CODIGO_HISTORICO", false);
    b_historico = Botao(p, "b_historico");
    DBText3 = Texto(p, "DBText3", dsDetalhe, "DESCRICAO_HISTORICO");
    const std::tuple<const char*, QWidget*, QWidget*, QWidget*> linhas[] = {
        {"Empresa", DBEdit4, b_pesquisaEmpresa, DBText4},
        {"Categoria Entrada", dbeCategEntrada, sbPesquisaCategoriaEntrada, lbCtaEntrada},
        {"Conta Contábil", dbeCtaContabil, sbPesquisaContaContabil, lbCtaContabil},
        {"Histórico", DBEdit3, b_historico, DBText3}};
    // The row number advances in the last cell of each line, after the other three cells have used
    // it. With four lines it ends at 4, so the stretch goes to the empty row below them.
    int l = 0;
    for (const auto& [rotulo, edit, botao, nome] : linhas) {
        g->addWidget(Rotulo(p, rotulo), l, 0);
        g->addWidget(edit, l, 1);
        g->addWidget(botao, l, 2);
        g->addWidget(nome, l++, 3);
    }
    g->setRowStretch(l, 1);
    FirstTabField = DBEdit4;
    // Leaving the category box refreshes quietly; only leaving the account box asks for the
    // warning, as that is where the number has just been typed.
    dbeCategEntrada->OnExit = [this](QObject*) { AtualizaDescricoes(false); };
    dbeCtaContabil->OnExit = [this](QObject*) { AtualizaDescricoes(true); };
    DBEdit3->OnExit = [this](QObject* s) { DBEdit3Exit(s); };
    DBEdit4->OnExit = [this](QObject* s) { DBEdit4Exit(s); };
    for (ui::TDBEdit* e : {DBEdit4, dbeCategEntrada, dbeCtaContabil, DBEdit3}) e->installEventFilter(this);

    ui::Connect(sbPesquisaCategoriaEntrada, &QToolButton::clicked, this, [this] {
        Pesquisa(dsDetalhe, dbeCategEntrada,
                 "SELECT Descricao \"Descrição\", Sequencial_Categoria_Entrada \"Categoria Entrada\" FROM "
                 "ZEPRA_MAT.Categoria_Nota_Entrada WHERE ativa = 1 AND Descricao like :wordsearch",
                 2, {}, [this] { AtualizaDescricoes(false); });
    });
    ui::Connect(b_historico, &QToolButton::clicked, this, [this] {
        Pesquisa(dsDetalhe, DBEdit3,
                 "SELECT Descricao \"Descrição\", Codigo_Historico \"Código\" FROM ZEPRA_FIS.Historico WHERE Descricao "
                 "like :wordsearch",
                 2, {}, [this] { DBEdit3Exit(DBEdit3); });
    });
    // The two lookups whose statements take bound values.
    auto pesquisa5 = [this](ui::TDBEdit* campo, const std::string& sql,
                            const std::vector<std::pair<std::string, rtl::Variant>>& valores,
                            const std::function<void()>& saida) {
        campo->setFocus();
        const rtl::Variant v = F_PesquisaGlobal5->Open(sql, 1, 2, 3, pgWordSearch, "", valores);
        // A search closed without a choice ends here, before the row is put into edit mode, so
        // cancelling changes nothing.
        if (v.IsNull()) return;
        if (!Editando()) dsDetalhe->Edit();
        qryDetalhe.FieldByName(campo->DataField()).AsVariant(v);
        // The value was written by code and not typed, so the step that normally follows leaving
        // the box is run by hand.
        saida();
    };
    // pesquisa5 is captured by value because it is local to the constructor and the click comes
    // after the constructor has ended.
    ui::Connect(sbPesquisaContaContabil, &QToolButton::clicked, this, [this, pesquisa5] {
        // An empty company box passes 0, which counts accounts of all companies. The search that
        // follows still opens when the count is zero, and it falls back to the current company
        // through EmpresaReferencia.
        VerificaContasParametrizadas(TextoDe(DBEdit4).empty() ? 0 : rtl::StrToFloat(TextoDe(DBEdit4)));
        pesquisa5(dbeCtaContabil,
                  std::string("SELECT C.CONTA \"Conta Contábil\", C.DESCRICAO \"Descrição\", C.CLASSIFICACAO "
                              "\"Classificação\" FROM ZEPRA_FIS.CONTA_CONTABIL C WHERE C.ATIVA = 1 AND "
                              "pkg_conta_contabil.possui_filhos(C.CODIGO_CONTA_CONTABIL) = 0 AND EXISTS (SELECT 1 "
                              "FROM ZEPRA_FIS.CONTA_CONTABIL_FORNECEDOR CF WHERE CF.CODIGO_CONTA_CONTABIL = "
                              "C.CODIGO_CONTA_CONTABIL) AND ") +
                      kContasDaEmpresa + " ORDER BY C.CLASSIFICACAO",
                  {{"empresa", rtl::Variant(EmpresaReferencia())}}, [this] { AtualizaDescricoes(true); });
    });
    // Offers only companies the user may use and that have at least one account. The before-post
    // handler repeats both tests, since a code can also be typed.
    ui::Connect(b_pesquisaEmpresa, &QToolButton::clicked, this, [this, pesquisa5] {
        pesquisa5(DBEdit4,
                  "SELECT E.CODIGO_EMPRESA \"Código\", E.RAZAO_SOCIAL \"Razão Social\" FROM ZEPRA_FIS.EMPRESA E WHERE "
                  "ZEPRA.PERMISSAO_EMPRESA(E.CODIGO_EMPRESA) = 1 AND EXISTS (SELECT 1 FROM ZEPRA_FIS.CONTA_CONTABIL C "
                  "WHERE C.CODIGO_EMPRESA = E.CODIGO_EMPRESA)",
                  {}, [this] { DBEdit4Exit(DBEdit4); });
    });
    resize(560, 190);
}

TF_Entidade2_Fornecedor_Conta_Categoria::~TF_Entidade2_Fornecedor_Conta_Categoria()
{
    // A newer dialog may have taken over the pointer, and destroying an older one must not clear
    // it.
    if (F_Entidade2_Fornecedor_Conta_Categoria == this) F_Entidade2_Fornecedor_Conta_Categoria = nullptr;
}

// Each box is paired with its search button. A key that TeclaPesquisa handles is swallowed here,
// and everything else goes on to the base class.
bool TF_Entidade2_Fornecedor_Conta_Categoria::eventFilter(QObject* watched, QEvent* event)
{
    if (TeclaPesquisa(watched, event,
                      {{DBEdit4, b_pesquisaEmpresa}, {dbeCategEntrada, sbPesquisaCategoriaEntrada},
                       {dbeCtaContabil, sbPesquisaContaContabil}, {DBEdit3, b_historico}}))
        return true;
    return TF_DetailGrid2::eventFilter(watched, event);
}

// The supplier is stored before the insert because AfterInsert copies it into the new row. The
// query is closed first so that opening it again runs with the new parameters.
void TF_Entidade2_Fornecedor_Conta_Categoria::PreparaDetalhe(int CFornec, int CSequencial, bool Insere)
{
    codigoFornecedor = CFornec;
    qryDetalhe.Close();
    qryDetalhe.ParamByName("codigo_fornecedor").AsInteger(CFornec);
    qryDetalhe.ParamByName("sequencial_conta_categoria").AsInteger(CSequencial);
    qryDetalhe.Open();
    if (Insere) qryDetalhe.Insert();
}

// Starts another row for the same supplier; the 0 is only the search parameter, as the real number
// comes from the sequence in AfterInsert.
void TF_Entidade2_Fornecedor_Conta_Categoria::NovaLinha() { PreparaDetalhe(codigoFornecedor, 0, true); }

// Picks the company for account searches: the row's own if filled, else the current one, else "0".
// With company 7 in the row the result is "7" whatever the current company is.
std::string TF_Entidade2_Fornecedor_Conta_Categoria::EmpresaReferencia()
{
    const db::TField& e = qryDetalhe.FieldByName("CODIGO_EMPRESA");
    if (!Vazio(e)) return e.AsString();
    const rtl::Variant atual = EmpresaAtual();
    return atual.IsNull() ? std::string("0") : atual.AsString();
}

// Only informs and never stops the caller. A company of 0 switches the company filter off, while 5
// counts the accounts of company 5 alone, without the branches that kContasDaEmpresa adds.
void TF_Entidade2_Fornecedor_Conta_Categoria::VerificaContasParametrizadas(double empresa)
{
    db::TQuery c(kAlias);
    Linhas(c.SQL, {"SELECT COUNT(*) FROM ZEPRA_FIS.CONTA_CONTABIL C",
                   " WHERE pkg_conta_contabil.possui_filhos(C.CODIGO_CONTA_CONTABIL) = 0 AND C.ATIVA = 1",
                   "   AND EXISTS (SELECT 1 FROM ZEPRA_FIS.CONTA_CONTABIL_FORNECEDOR CF",
                   "                WHERE CF.CODIGO_CONTA_CONTABIL = C.CODIGO_CONTA_CONTABIL)",
                   "   AND (:empresa = 0 OR C.CODIGO_EMPRESA = :empresa)"});
    c.ParamByName("empresa").AsFloat(empresa);
    c.Open();
    if (c.Fields[0].AsFloat() == 0)
        ui::MessageDlg("Atenção: Por favor, parametrizar as contas na tela de \"Parâmetros Contábeis\"",
                       ui::mtInformation, {ui::mbOK});
}

// Fills the category and account labels from the row; with avisa true, an account that is not
// found also warns, returns the focus and aborts. The account query tests neither the active flag
// nor CONTA_CONTABIL_FORNECEDOR, so a name shown here does not mean that the row will pass the
// before-post checks.
void TF_Entidade2_Fornecedor_Conta_Categoria::AtualizaDescricoes(bool avisa)
{
    // The flag stops the observer from entering again while a refresh is running, and a closed
    // query has no fields to read.
    if (atualizando_ || !qryDetalhe.Active()) return;
    atualizando_ = true;
    // The destructor resets the flag on every way out, including the early returns and the
    // exception from Abort. Otherwise one failed refresh would block all later ones.
    struct TFim {
        bool& b;
        ~TFim() { b = false; }
    } fim{atualizando_};
    const db::TField& categoria = qryDetalhe.FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA");
    const rtl::Variant nome = Vazio(categoria) ? rtl::Variant()
                                               : BuscaCampo("ZEPRA_MAT.Categoria_Nota_Entrada", "Descricao",
                                                            "Sequencial_Categoria_Entrada", "", categoria.AsVariant());
    lbCtaEntrada->setText(nome.IsNull() ? QString() : QString::fromStdString(nome.AsString()));
    // Cleared before the search, so an empty or unknown number never keeps the name of the
    // previous account.
    lbCtaContabil->clear();
    const db::TField& conta = qryDetalhe.FieldByName("NUMERO_CONTA");
    if (Vazio(conta)) return;
    db::TQuery c(kAlias);
    // A number can match accounts of several companies; the order makes the lowest id supply the
    // name, the same order the before-post handler uses.
    c.SQL.Add(std::string("SELECT C.DESCRICAO FROM ZEPRA_FIS.CONTA_CONTABIL C WHERE C.CONTA = :conta AND ") +
              kContasDaEmpresa + " ORDER BY C.CODIGO_CONTA_CONTABIL");
    c.ParamByName("conta").AsString(conta.AsString());
    c.ParamByName("empresa").AsString(EmpresaReferencia());
    c.Open();
    if (!c.IsEmpty()) {
        lbCtaContabil->setText(QString::fromStdString(c.Fields[0].AsString()));
        return;
    }
    if (!avisa) return;
    ui::MessageDlg("Não foi localizado conta contábil para empresa, ou não existe no Brevalto!", ui::mtWarning,
                   {ui::mbOK});
    dbeCtaContabil->setFocus();
    rtl::Abort();
}

void TF_Entidade2_Fornecedor_Conta_Categoria::DBEdit3Exit(QObject*)
{
    if (TextoDe(DBEdit3).empty()) return;
    // Writing the description needs the row in edit mode, which a row being browsed is not in.
    if (!Editando()) dsDetalhe->Edit();
    qryDetalhe.FieldByName("DESCRICAO_HISTORICO")
        .AsVariant(BuscaCampo("ZEPRA_FIS.Historico", "Descricao", "Codigo_Historico", "",
                              qryDetalhe.FieldByName("CODIGO_HISTORICO").AsVariant()));
}

void TF_Entidade2_Fornecedor_Conta_Categoria::DBEdit4Exit(QObject*)
{
    // An empty box returns before the row is put into edit mode, so passing through it does not
    // start an edit.
    if (TextoDe(DBEdit4).empty()) return;
    if (!Editando()) dsDetalhe->Edit();
    qryDetalhe.FieldByName("RAZAO_SOCIAL_EMPRESA")
        .AsVariant(BuscaCampo("ZEPRA_FIS.EMPRESA", "razao_social", "codigo_empresa", "",
                              qryDetalhe.FieldByName("CODIGO_EMPRESA").AsVariant()));
}

// Turns the typed numbers into ids and checks account, company and category in that order. The
// first failure raises, so the post does not take place and the user sees one message at a time.
void TF_Entidade2_Fornecedor_Conta_Categoria::qryContaCategoriaBeforePost(db::TQuery& q)
{
    const db::TField& historico = q.FieldByName("CODIGO_HISTORICO");
    // The id is derived again on every post, and an empty history number stores Null, so the id
    // cannot lag behind the number.
    q.FieldByName("ID_HISTORICO")
        .AsVariant(Vazio(historico) ? rtl::Variant()
                                    : BuscaCampo("ZEPRA_FIS.HISTORICO", "id_historico", "codigo_historico", "",
                                                 historico.AsVariant()));
    if (Vazio(q.FieldByName("NUMERO_CONTA"))) Falha("A conta contábil deve ser informada!", dbeCtaContabil);
    db::TQuery c(kAlias);
    // The active flag and the child test are selected and not used as filters. An inactive or
    // parent account thus gets its own message instead of being reported as not registered.
    c.SQL.Add("SELECT C.CODIGO_CONTA_CONTABIL, C.ATIVA, pkg_conta_contabil.possui_filhos(C.CODIGO_CONTA_CONTABIL)"
              " POSSUI_FILHOS FROM ZEPRA_FIS.CONTA_CONTABIL C WHERE C.CONTA = :conta AND EXISTS (SELECT 1 FROM"
              " ZEPRA_FIS.CONTA_CONTABIL_FORNECEDOR CF WHERE CF.CODIGO_CONTA_CONTABIL = C.CODIGO_CONTA_CONTABIL) AND " +
              std::string(kContasDaEmpresa) + " ORDER BY C.CODIGO_CONTA_CONTABIL");
    c.ParamByName("conta").AsString(q.FieldByName("NUMERO_CONTA").AsString());
    c.ParamByName("empresa").AsString(EmpresaReferencia());
    c.Open();
    if (c.IsEmpty()) Falha("Conta Contábil não cadastrada para empresa informada, ou esta incorreta!!", dbeCtaContabil);
    if (c.FieldByName("ATIVA").AsFloat() == 0) Falha("Conta Contábil informada está desativada!!", dbeCtaContabil);
    if (c.FieldByName("POSSUI_FILHOS").AsFloat() == 1)
        Falha("Conta Contábil informada não é de último nível!!", dbeCtaContabil);
    // Written only after every account check has passed. If several accounts share the number, the
    // first row by id is the one checked and stored.
    q.FieldByName("CODIGO_CONTA_CONTABIL").AsVariant(c.FieldByName("CODIGO_CONTA_CONTABIL").AsVariant());
    // The company is optional: an empty one skips this test, and the account was then searched
    // under the current company.
    if (!Vazio(q.FieldByName("CODIGO_EMPRESA"))) {
        db::TQuery e(kAlias);
        e.SQL.Add("SELECT 1 FROM ZEPRA_FIS.EMPRESA E WHERE E.CODIGO_EMPRESA = :empresa AND"
                  " ZEPRA.PERMISSAO_EMPRESA(E.CODIGO_EMPRESA) = 1 AND EXISTS (SELECT 1 FROM ZEPRA_FIS.CONTA_CONTABIL C"
                  " WHERE C.CODIGO_EMPRESA = E.CODIGO_EMPRESA)");
        e.ParamByName("empresa").AsString(q.FieldByName("CODIGO_EMPRESA").AsString());
        e.Open();
        if (e.IsEmpty())
            Falha("A Empresa informada não possui plano de contas cadastrado ou o usuário não tem permissão para "
                  "usá-la!!",
                  DBEdit4);
    }
    const rtl::Variant ativa = BuscaCampo("ZEPRA_MAT.CATEGORIA_NOTA_ENTRADA", "ATIVA", "SEQUENCIAL_CATEGORIA_ENTRADA",
                                          "", q.FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA").AsVariant());
    // A category that is not there counts as inactive.
    if (ativa.IsNull() || ativa.AsFloat() == 0) Falha("A categoria informada não está ativa!", dbeCategEntrada);
}

// Reloads the grid for the supplier last given to PreparaDetalhe. FornecedorAberto must point to
// the open supplier when this runs.
void TF_Entidade2_Fornecedor_Conta_Categoria::Gravou(int)
{
    FornecedorAberto->AtualizaGridContabilidade(codigoFornecedor);
}
