// The customer's account per order category: its dialog, and the account
// conditions the customer form's accounting tab shares with it.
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

namespace {

// Alias on which the queries opened in this file are built. The row being edited is not one of
// them: it comes from the customer form through Linha().
constexpr const char* kAlias = "Data_Base";

} // namespace

namespace contas {

std::string Numero(double v) { return rtl::FloatToStr(v); }

double Empresa() { return EmpresaAtual().AsFloat(); }

} // namespace contas

using contas::Empresa;
using contas::Numero;

// The number of customer accounts, of one company unless 0; the message
// when there is none.
void AvisaSemContas(double empresa, const char* mensagem)
{
    db::TQuery q(kAlias);
    // The company is written into the text only when it is not 0: 7 adds " AND CC.CODIGO_EMPRESA =
    // 7", while 0 counts over all companies. The test is on the company's own accounts, without
    // the head companies that AlcancePlano brings in.
    q.SQL.Add("SELECT /*PRG#4370*/ COUNT(*) TOTAL FROM ZEPRA_FIS.CONTA_CONTABIL CC WHERE " +
              CondicaoContaCliente("CC") + (empresa != 0 ? " AND CC.CODIGO_EMPRESA = " + Numero(empresa) : ""));
    q.Open();
    // An aggregate without GROUP BY gives one row even when nothing matches, so TOTAL can be read
    // without an IsEmpty test. The message only informs; control goes back to the caller either
    // way.
    if (q.FieldByName("TOTAL").AsFloat() == 0) ui::MessageDlg(mensagem, ui::mtInformation, {ui::mbOK});
}

std::string CondicaoContaCliente(const std::string& a)
{
    // The text starts without AND and binds no parameter, so it can be joined to any statement
    // that gives CONTA_CONTABIL the alias passed in. POSSUI_FILHOS = 0 keeps the accounts that
    // have none below them.
    return "PKG_CONTA_CONTABIL.POSSUI_FILHOS(" + a + ".CODIGO_CONTA_CONTABIL) = 0 AND " + a +
           ".CODIGO_CONTA_CONTABIL IN (SELECT L.CODIGO_CONTA_CONTABIL FROM ZEPRA_FIS.CONTA_CONTABIL_CLIENTE L) AND " + a +
           ".ATIVA = 1";
}

std::string GrupoEmpresa(double empresa)
{
    const std::string e = Numero(empresa);
    // The parentheses make this a subquery that can follow IN directly. DISTINCT is needed because
    // a head company has one row per branch. For company 3, a row (company 1, branch 3) gives 1
    // and a row (company 3, branch 5) gives 3.
    return "(SELECT DISTINCT F.CODIGO_EMPRESA FROM ZEPRA_FIS.FILIAL F WHERE F.CODIGO_EMPRESA_FILIAL = " + e +
           " OR F.CODIGO_EMPRESA = " + e + ")";
}

std::string AlcancePlano(const std::string& a, double empresa)
{
    const std::string e = Numero(empresa);
    // The outer parentheses keep the OR together when callers join this with AND; without them the
    // other conditions would stop applying to one side. If company 3 is a branch of company 1, the
    // accounts of both are reached. The direct comparison lets a company with no row in FILIAL
    // still reach its own chart.
    return "(" + a + ".CODIGO_EMPRESA = " + e + " OR " + a +
           ".CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM ZEPRA_FIS.FILIAL F WHERE F.CODIGO_EMPRESA_FILIAL = " + e +
           "))";
}

std::string NomeTipoClassificacao(const std::string& tipo)
{
    // The comparison is exact and case-sensitive: "D" gives "Despesas", "d" gives an empty text.
    static const std::pair<const char*, const char*> nomes[] = {
        {"D", "Despesas"}, {"R", "Receitas"}, {"C", "Custo"}, {"A", "Ativo"}, {"P", "Passivo"}};
    for (const auto& [letra, nome] : nomes)
        if (tipo == letra) return nome;
    return {};
}

// --- The per-category dialog ----------------------------------------------------------------

TF_Entidade2ClienteContaCategoria::TF_Entidade2ClienteContaCategoria(TPaiContaCategoria& cliente)
    : cliente_(cliente)
{
    setObjectName("F_Entidade2ClienteContaCategoria");
    setWindowTitle("Conta Categoria");
    // The edits are bound to the customer form's own data source, so what is typed here goes
    // straight into the current row of its category query.
    ui::TDataSource* ds = cliente.FonteCategoriasSaida();
    auto* g = new QGridLayout(Cliente);
    // One line of the dialog: code, lookup button and description. It holds the addresses of the
    // form's pointers, not the pointers, because the widgets do not exist yet when the table is
    // filled.
    struct TLinhaCodigo {
        const char* rotulo;
        ui::TDBEdit** edit;
        const char* nomeEdit;
        const char* campo;
        ui::TSpeedButton** botao;
        const char* nomeBotao;
        ui::TDBEdit** texto;
        const char* nomeTexto;
        const char* descricao;
    };
    const TLinhaCodigo linhas[] = {
        {"Empresa", &DBEdit4, "DBEdit4", "CODIGO_EMPRESA", &b_pesquisaEmpresa, "b_pesquisaEmpresa", &DBText4, "DBText4",
         "RAZAO_SOCIAL_EMPRESA"},
        {"Categoria", &DBEdit1, "DBEdit1", "SEQUENCIAL_CATEGORIA_PEDIDO", &SpeedButton1, "SpeedButton1", &DBText1,
         "DBText1", "DESC_CATEGORIA"},
        {"Conta Contábil", &DBEdit2, "DBEdit2", "NUMERO_CONTA", &SpeedButton2, "SpeedButton2", &DBText2, "DBText2",
         "DESC_CONTA_CONTABIL"},
        {"Histórico", &DBEdit3, "DBEdit3", "CODIGO_HISTORICO", &SpeedButton3, "SpeedButton3", &DBText3, "DBText3",
         "DESC_HISTORICO"},
    };
    int linha = 0;
    // Each pass creates the three widgets and stores them in the form's fields through those
    // addresses. The row number goes up in the last addWidget, so the four cells of a line share
    // it.
    for (const TLinhaCodigo& l : linhas) {
        *l.edit = Edit(Cliente, l.nomeEdit, ds, l.campo, false);
        *l.botao = Botao(Cliente, l.nomeBotao);
        *l.texto = Texto(Cliente, l.nomeTexto, ds, l.descricao);
        g->addWidget(Rotulo(Cliente, l.rotulo), linha, 0);
        g->addWidget(*l.edit, linha, 1);
        g->addWidget(*l.botao, linha, 2);
        g->addWidget(*l.texto, linha++, 3);
        (*l.edit)->installEventFilter(this);
    }
    // After the loop linha is 4, an empty row; giving it the stretch keeps the four lines together
    // at the top.
    g->setRowStretch(linha, 1);
    FirstTabField = DBEdit4;
    // The handlers are attached after the loop because the edit and button pointers are set only
    // there.
    DBEdit4->OnExit = [this](QObject* s) { DBEdit4Exit(s); };
    DBEdit1->OnExit = [this](QObject* s) { DBEdit1Exit(s); };
    DBEdit2->OnExit = [this](QObject* s) { DBEdit2Exit(s); };
    DBEdit3->OnExit = [this](QObject* s) { DBEdit3Exit(s); };
    ui::Connect(b_pesquisaEmpresa, &QToolButton::clicked, this, [this] { b_pesquisaEmpresaClick(b_pesquisaEmpresa); });
    ui::Connect(SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton1Click(SpeedButton1); });
    ui::Connect(SpeedButton2, &QToolButton::clicked, this, [this] { SpeedButton2Click(SpeedButton2); });
    ui::Connect(SpeedButton3, &QToolButton::clicked, this, [this] { SpeedButton3Click(SpeedButton3); });
    resize(560, 200);
}

TF_Entidade2ClienteContaCategoria::~TF_Entidade2ClienteContaCategoria()
{
    // The data source belongs to the customer form, not to this dialog. The edits are detached
    // here, while they still exist: Qt deletes child widgets after this body has run.
    for (ui::TDBEdit* e : findChildren<ui::TDBEdit*>()) e->SetDataSource(nullptr);
}

// Asked from the customer form at each call, so the handlers, the lookups and VerificaLinha all
// work on the same current row.
db::TQuery& TF_Entidade2ClienteContaCategoria::Linha() const { return cliente_.CategoriasSaida(); }

bool TF_Entidade2ClienteContaCategoria::eventFilter(QObject* watched, QEvent* event)
{
    // The cast is valid because the event type is tested first. F3 in one of the four code fields
    // clicks the lookup button on the same line.
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F3) {
        const std::pair<QObject*, ui::TSpeedButton*> botoes[] = {
            {DBEdit4, b_pesquisaEmpresa}, {DBEdit1, SpeedButton1}, {DBEdit2, SpeedButton2}, {DBEdit3, SpeedButton3}};
        for (const auto& [edit, botao] : botoes) {
            if (watched != edit) continue;
            // The company's lookup only while its button is enabled.
            if (botao != b_pesquisaEmpresa || botao->isEnabled()) botao->click();
            // The key counts as handled even when the company's button is disabled and nothing was
            // clicked.
            return true;
        }
    }
    return TF_DetailGrid5::eventFilter(watched, event);
}

void TF_Entidade2ClienteContaCategoria::FormShow(QObject* Sender)
{
    // Set before the base handler runs, so that it finds DBEdit4 as the first field each time the
    // dialog is shown.
    FirstTabField = DBEdit4;
    TF_DetailGrid5::FormShow(Sender);
}

double TF_Entidade2ClienteContaCategoria::EmpresaDaLinha() const
{
    // Only a null company falls back to the current one; a stored 0 is returned as 0.
    const db::TField& e = Linha().FieldByName("CODIGO_EMPRESA");
    return e.IsNull() ? Empresa() : e.AsFloat();
}

void TF_Entidade2ClienteContaCategoria::VerificaContasDisponiveis(double CodigoEmpresa)
{
    AvisaSemContas(CodigoEmpresa, "Atenção: Por favor, parametrizar as contas na tela de \"Parâmetros Contábeis\"");
}

void TF_Entidade2ClienteContaCategoria::DBEdit4Exit(QObject*)
{
    db::TQuery& q = Linha();
    // Leaving the field while the row is merely being viewed must not write to it.
    if (!edicao::Editando(q)) return;
    const db::TField& e = q.FieldByName("CODIGO_EMPRESA");
    // With no company an empty value is written, so the name of the previous one does not stay
    // beside the blank code.
    q.FieldByName("RAZAO_SOCIAL_EMPRESA")
        .AsVariant(e.IsNull() ? rtl::Variant()
                              : BuscaCampo("ZEPRA_FIS.EMPRESA", "razao_social", "codigo_empresa", "", e.AsVariant()));
}

void TF_Entidade2ClienteContaCategoria::DBEdit1Exit(QObject*)
{
    db::TQuery& q = Linha();
    const db::TField& c = q.FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO");
    if (!edicao::Editando(q) || c.IsNull()) return;
    q.FieldByName("DESC_CATEGORIA")
        .AsVariant(BuscaCampo("ZEPRA_VEN.CATEGORIA_PEDIDO", "descricao", "sequencial_categoria_pedido", "",
                              c.AsVariant()));
}

void TF_Entidade2ClienteContaCategoria::DBEdit2Exit(QObject*)
{
    db::TQuery& q = Linha();
    if (!edicao::Editando(q)) return;
    const db::TField& conta = q.FieldByName("NUMERO_CONTA");
    if (Vazio(conta)) {
        q.FieldByName("DESC_CONTA_CONTABIL").Clear();
        return;
    }
    // Looks the number up among the active accounts the row's company can reach. Whether the
    // account is last level and released for customers is not tested here but in VerificaLinha.
    const rtl::Variant d = BuscaCampo("ZEPRA_FIS.CONTA_CONTABIL CC", "CC.DESCRICAO", "CC.CONTA",
                                      "CC.ATIVA = 1 AND " + AlcancePlano("CC", EmpresaDaLinha()), conta.AsVariant());
    if (d.IsNull()) {
        // Cleared before the refusal, because Recusa aborts and the line after this block is then
        // not reached. The old description would otherwise stay beside a number that was not
        // found.
        q.FieldByName("DESC_CONTA_CONTABIL").Clear();
        Recusa("Não foi localizado conta contábil para empresa, ou não existe no Brevalto!", ui::mtWarning, DBEdit2);
    }
    q.FieldByName("DESC_CONTA_CONTABIL").AsVariant(d);
}

void TF_Entidade2ClienteContaCategoria::DBEdit3Exit(QObject*)
{
    db::TQuery& q = Linha();
    if (!edicao::Editando(q)) return;
    const db::TField& h = q.FieldByName("CODIGO_HISTORICO");
    q.FieldByName("DESC_HISTORICO")
        .AsVariant(Vazio(h) ? rtl::Variant()
                            : BuscaCampo("ZEPRA_FIS.HISTORICO", "descricao", "codigo_historico", "", h.AsVariant()));
}

void TF_Entidade2ClienteContaCategoria::b_pesquisaEmpresaClick(QObject*)
{
    // kEmpresaComPlano refers to the company as E, so the statement must keep that alias. The
    // first piece is made a std::string because two C strings cannot be joined with +.
    const rtl::Variant e = F_PesquisaGlobal5->Open(
        std::string("SELECT /*PRG#4370*/ E.CODIGO_EMPRESA \"Código\", E.RAZAO_SOCIAL \"Razão Social\""
                    "  FROM ZEPRA_FIS.EMPRESA E WHERE ZEPRA.PERMISSAO_EMPRESA(E.CODIGO_EMPRESA) = 1 AND ") +
            kEmpresaComPlano,
        1, 2, 3, pgWordSearch, "");
    // A null result leaves the row as it was and does not put it in edit.
    if (e.IsNull()) return;
    db::TQuery& q = Linha();
    if (!edicao::Editando(q)) q.Edit();
    q.FieldByName("CODIGO_EMPRESA").AsVariant(e);
    // Setting the field from code does not move the focus, so the edit is reloaded and the exit
    // handler called by hand; that call fills in the description. The other lookups end the same
    // way.
    DBEdit4->Reload();
    DBEdit4Exit(DBEdit4);
}

void TF_Entidade2ClienteContaCategoria::SpeedButton1Click(QObject*)
{
    const rtl::Variant c = F_PesquisaGlobal5->Open(
        "SELECT /*PRG#4370*/ SEQUENCIAL_CATEGORIA_PEDIDO \"Categoria Pedido\", DESCRICAO \"Descrição\""
        "  FROM ZEPRA_VEN.CATEGORIA_PEDIDO",
        1, 2, 3, pgWordSearch, "");
    if (c.IsNull()) return;
    db::TQuery& q = Linha();
    if (!edicao::Editando(q)) q.Edit();
    q.FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO").AsVariant(c);
    DBEdit1->Reload();
    DBEdit1Exit(DBEdit1);
}

void TF_Entidade2ClienteContaCategoria::SpeedButton2Click(QObject*)
{
    // Tests the text on screen. A blank company makes the warning count the accounts of all
    // companies (0), while the list below uses EmpresaDaLinha and so shows the current company's
    // chart.
    const bool comEmpresa = !rtl::Trim(DBEdit4->text().toStdString()).empty();
    VerificaContasDisponiveis(comEmpresa ? Linha().FieldByName("CODIGO_EMPRESA").AsFloat() : 0);
    const rtl::Variant c = F_PesquisaGlobal5->Open(
        "SELECT /*PRG#4370*/ CC.CONTA \"Conta Contábil\", CC.DESCRICAO \"Descrição\", CC.CLASSIFICACAO \"Classificação\""
        "  FROM ZEPRA_FIS.CONTA_CONTABIL CC WHERE " +
            CondicaoContaCliente("CC") + " AND " + AlcancePlano("CC", EmpresaDaLinha()) + " ORDER BY CC.CLASSIFICACAO",
        1, 2, 3, pgWordSearch, "");
    if (c.IsNull()) return;
    db::TQuery& q = Linha();
    if (!edicao::Editando(q)) q.Edit();
    // Only the visible number is stored here. The account's key, CODIGO_CONTA_CONTABIL, is
    // resolved from it in VerificaLinha.
    q.FieldByName("NUMERO_CONTA").AsVariant(c);
    DBEdit2->Reload();
    DBEdit2Exit(DBEdit2);
}

void TF_Entidade2ClienteContaCategoria::SpeedButton3Click(QObject*)
{
    const rtl::Variant h = F_PesquisaGlobal5->Open(
        "SELECT /*PRG#4370*/ CODIGO_HISTORICO \"Código\", DESCRICAO \"Descrição\" FROM ZEPRA_FIS.HISTORICO"
        " ORDER BY CODIGO_HISTORICO",
        1, 2, 1, pgWordSearch, "");
    if (h.IsNull()) return;
    db::TQuery& q = Linha();
    if (!edicao::Editando(q)) q.Edit();
    q.FieldByName("CODIGO_HISTORICO").AsVariant(h);
    DBEdit3->Reload();
    DBEdit3Exit(DBEdit3);
}

void TF_Entidade2ClienteContaCategoria::VerificaLinha()
{
    db::TQuery& q = Linha();
    // Recusa aborts, so each check below can rely on the earlier ones having passed, and their
    // order decides which message is seen first.
    auto erro = [](const char* mensagem, QWidget* foco) { Recusa(mensagem, ui::mtError, foco); };
    const db::TField& categoria = q.FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO");
    if (categoria.IsNull()) erro("É necessário informar a categoria do pedido!", DBEdit1);
    // Searches the category by its own code and asks for that same code back; a null answer means
    // it is not registered.
    if (BuscaCampo("ZEPRA_VEN.CATEGORIA_PEDIDO", "sequencial_categoria_pedido", "sequencial_categoria_pedido", "",
                   categoria.AsVariant())
            .IsNull())
        erro("Categoria do pedido não cadastrada!", DBEdit1);
    const db::TField& conta = q.FieldByName("NUMERO_CONTA");
    if (Vazio(conta)) erro("A conta contábil deve ser informada!", DBEdit2);
    db::TQuery c(kAlias);
    // ATIVA and POSSUI_FILHOS are selected rather than put in the WHERE, so that an unknown, an
    // inactive and a higher-level account each get their own message.
    c.SQL.Add("SELECT /*PRG#4370*/ CC.CODIGO_CONTA_CONTABIL, CC.ATIVA,");
    c.SQL.Add("       PKG_CONTA_CONTABIL.POSSUI_FILHOS(CC.CODIGO_CONTA_CONTABIL) POSSUI_FILHOS");
    c.SQL.Add("  FROM ZEPRA_FIS.CONTA_CONTABIL CC WHERE CC.CONTA = :CONTA AND " + AlcancePlano("CC", EmpresaDaLinha()));
    c.SQL.Add("   AND CC.CODIGO_CONTA_CONTABIL IN (SELECT L.CODIGO_CONTA_CONTABIL FROM ZEPRA_FIS.CONTA_CONTABIL_CLIENTE L)");
    // The number is typed text, so it is bound as a parameter; only company codes, which are
    // numbers, are written into the statement.
    c.ParamByName("CONTA").AsString(conta.AsString());
    c.Open();
    if (c.IsEmpty()) erro("Conta Contábil não cadastrada para empresa informada, ou esta incorreta!!", DBEdit2);
    if (c.FieldByName("ATIVA").AsFloat() == 0) erro("Conta Contábil informada está desativada!!", DBEdit2);
    if (c.FieldByName("POSSUI_FILHOS").AsFloat() == 1) erro("Conta Contábil informada não é de último nível!!", DBEdit2);
    // Stores the key behind the typed number, once the account has passed its checks.
    q.FieldByName("CODIGO_CONTA_CONTABIL").AsFloat(c.FieldByName("CODIGO_CONTA_CONTABIL").AsFloat());
    const db::TField& historico = q.FieldByName("CODIGO_HISTORICO");
    // The history is optional. When given it must exist and its internal id is stored; when blank
    // the id is cleared, so that a removed code does not leave the old id in the row.
    if (!Vazio(historico)) {
        const rtl::Variant id =
            BuscaCampo("ZEPRA_FIS.HISTORICO", "id_historico", "codigo_historico", "", historico.AsVariant());
        if (id.IsNull()) erro("Histórico não cadastrado!!", DBEdit3);
        q.FieldByName("ID_HISTORICO").AsVariant(id);
    } else {
        q.FieldByName("ID_HISTORICO").Clear();
    }
    const db::TField& empresa = q.FieldByName("CODIGO_EMPRESA");
    // A row without a company stands for the current one and skips this check. A given company
    // must be permitted to the user and own at least one account, as in the lookup.
    if (!empresa.IsNull()) {
        db::TQuery e(kAlias);
        e.SQL.Add(std::string("SELECT /*PRG#4370*/ 1 FROM ZEPRA_FIS.EMPRESA E WHERE E.CODIGO_EMPRESA = :EMPRESA") +
                  " AND ZEPRA.PERMISSAO_EMPRESA(E.CODIGO_EMPRESA) = 1 AND " + kEmpresaComPlano);
        e.ParamByName("EMPRESA").AsFloat(empresa.AsFloat());
        e.Open();
        if (e.IsEmpty())
            erro("A Empresa informada não possui plano de contas cadastrado ou o usuário não tem permissão para usá-la!!",
                 nullptr);
    }
}
