/*
 * Edits one warehouse row through controls bound to the dataset that the open supplier form
 * publishes in FornecedorAberto, so that form must exist before the dialog is built. No copy of
 * the row is kept here: the leave handlers look up the supplier name, the address or the unit and
 * write them straight into that dataset, provided it is being edited. The two search buttons put
 * the chosen key in the row and then run the same leave rule, so a typed value and a picked one
 * end alike. The two "+" buttons open a registration form and leave the row untouched.
 */
#include "registry/U_Entidade2_FornecedorArmazemDetalhe.h"

#include <QGridLayout>

#include <memory>

#include "forms/C_PesquisaGlobal2.h"
#include "forms/U_CEP.h"
#include "frame/U_ZEPRA.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/EventGuard.h"
#include "registry/ControlesCadastro.h"
#include "registry/FornecedorAberto.h"
#include "registry/U_Unidade_Medida.h"

TF_Entidade2_FornecedorArmazemDetalhe* F_Entidade2_FornecedorArmazemDetalhe = nullptr;

using namespace cadastro;

namespace {

// Asked of the global on each call instead of being cached; FornecedorAberto must be set whenever
// a handler of this dialog runs.
db::TQuery& Armazem() { return FornecedorAberto->ArmazensFornecedor(); }

// The leave rules test this first, because focus also leaves a field while the row is merely being
// looked at, and nothing may be written then.
bool EmEdicao() { return edicao::Editando(Armazem()); }

} // namespace

TF_Entidade2_FornecedorArmazemDetalhe::TF_Entidade2_FornecedorArmazemDetalhe(QObject* owner)
{
    setObjectName("F_Entidade2_FornecedorArmazemDetalhe");
    setWindowTitle(QString::fromUtf8("Armazém Detalhe"));
    ui::SetOwner(this, owner);
    F_Entidade2_FornecedorArmazemDetalhe = this;
    ui::TDataSource* ds = FornecedorAberto->DsArmazensFornecedor();
    auto* g = new QGridLayout(Cliente);
    QWidget* p = Cliente;
    // Each line: caption, the field's edit, its buttons, what it shows beside.
    dbdtCODIGO_FORNECEDOR = Edit(p, "dbdtCODIGO_FORNECEDOR", ds, "CODIGO_FORNECEDOR", false);
    bFornecedor = Botao(p, "bFornecedor");
    dbtxtRazaoSocial = Texto(p, "dbtxtRazaoSocial", ds, "RAZAO_SOCIAL");
    dbdtNOME = Edit(p, "dbdtNOME", ds, "NOME");
    dbdtENDERECO = Edit(p, "dbdtENDERECO", ds, "ENDERECO");
    dbdtBairro = Edit(p, "dbdtBairro", ds, "BAIRRO");
    dbdtCEP = Edit(p, "dbdtCEP", ds, "CEP", false);
    bCEP = Botao(p, "bCEP");
    bCadRegiao = Botao(p, "bCadRegiao", "+");
    bCadRegiao->setToolTip("Cadastrar Cep");
    dbtxtCidade = Texto(p, "dbtxtCidade", ds, "CIDADE");
    dbtxtESTADO = Texto(p, "dbtxtESTADO", ds, "ESTADO");
    dbdtFone = Edit(p, "dbdtFone", ds, "FONE", false);
    dbdtCapacidade = Edit(p, "dbdtCapacidade", ds, "CAPACIDADE_ARMAZENAMENTO", false);
    dbdtUnidade = Edit(p, "dbdtUnidade", ds, "UNIDADE_MEDIDA");
    bUnidade = Botao(p, "bUnidade");
    bCadUnidade = Botao(p, "bCadUnidade", "+");
    // The last column holds either a looked-up text or a second button: the supplier line puts the
    // name there, the CEP line puts bCadRegiao. A null entry leaves its grid cell empty.
    const std::tuple<const char*, QWidget*, QWidget*, QWidget*> linhas[] = {
        {"Código Fornecedor", dbdtCODIGO_FORNECEDOR, bFornecedor, dbtxtRazaoSocial},
        {"Nome Armazém", dbdtNOME, nullptr, nullptr},
        {"Endereço", dbdtENDERECO, nullptr, nullptr},
        {"Bairro", dbdtBairro, nullptr, nullptr},
        {"CEP", dbdtCEP, bCEP, bCadRegiao},
        {"Cidade", dbtxtCidade, nullptr, nullptr},
        {"UF", dbtxtESTADO, nullptr, nullptr},
        {"Fone", dbdtFone, nullptr, nullptr},
        {"Capacidade de Armazenamento", dbdtCapacidade, nullptr, nullptr},
        {"Unidade Medida", dbdtUnidade, bUnidade, bCadUnidade},
    };
    // Ten lines take grid rows 0 to 9, so the note's caption lands on row 10 and the memo on row
    // 11, across the four columns.
    int l = 0;
    for (const auto& [rotulo, campo, botao, ao_lado] : linhas) {
        g->addWidget(Rotulo(p, rotulo), l, 0);
        g->addWidget(campo, l, 1);
        if (botao) g->addWidget(botao, l, 2);
        if (ao_lado) g->addWidget(ao_lado, l, 3);
        ++l;
    }
    g->addWidget(Rotulo(p, "Observação"), l++, 0);
    dbmmOBSERVACAO = Nomeado(new ui::TDBMemo(p), "dbmmOBSERVACAO");
    dbmmOBSERVACAO->SetDataSource(ds);
    dbmmOBSERVACAO->SetDataField("OBSERVACAO");
    g->addWidget(dbmmOBSERVACAO, l, 0, 1, 4);
    LimitaMemo(dbmmOBSERVACAO, 1000);
    // The supplier form fills the code.
    dbdtCODIGO_FORNECEDOR->setEnabled(false);
    bFornecedor->setEnabled(false);

    const std::pair<ui::TDBEdit*, void (TF_Entidade2_FornecedorArmazemDetalhe::*)(QObject*)> saidas[] = {
        {dbdtCODIGO_FORNECEDOR, &TF_Entidade2_FornecedorArmazemDetalhe::dbdtCODIGO_FORNECEDORExit},
        {dbdtCEP, &TF_Entidade2_FornecedorArmazemDetalhe::dbdtCEPExit},
        {dbdtUnidade, &TF_Entidade2_FornecedorArmazemDetalhe::dbdtUnidadeExit}};
    for (const auto& [edit, saida] : saidas) {
        edit->OnExit = [this, saida](QObject* s) { (this->*saida)(s); };
        // Lets eventFilter see the keys typed in the field, which is how the search key reaches
        // the button paired with it.
        edit->installEventFilter(this);
    }
    const std::pair<ui::TSpeedButton*, void (TF_Entidade2_FornecedorArmazemDetalhe::*)(QObject*)> cliques[] = {
        {bCEP, &TF_Entidade2_FornecedorArmazemDetalhe::bCEPClick},
        {bCadRegiao, &TF_Entidade2_FornecedorArmazemDetalhe::bCadRegiaoClick},
        {bUnidade, &TF_Entidade2_FornecedorArmazemDetalhe::bUnidadeClick},
        {bCadUnidade, &TF_Entidade2_FornecedorArmazemDetalhe::bCadUnidadeClick}};
    for (const auto& [botao, clique] : cliques) {
        // Copied out of the binding so the lambda owns its values; the click comes long after this
        // loop has ended.
        ui::TSpeedButton* b = botao;
        auto c = clique;
        ui::Connect(b, &QToolButton::clicked, this, [this, b, c] { (this->*c)(b); });
    }
    resize(560, 420);
}

TF_Entidade2_FornecedorArmazemDetalhe::~TF_Entidade2_FornecedorArmazemDetalhe()
{
    // Cleared only while it still names this dialog, so destroying an older instance does not wipe
    // the pointer to a newer one.
    if (F_Entidade2_FornecedorArmazemDetalhe == this) F_Entidade2_FornecedorArmazemDetalhe = nullptr;
    // The data source belongs to the supplier form and outlives the dialog; the controls let go of
    // it here so that it keeps no link to destroyed ones.
    for (ui::TDBEdit* e : {dbdtCODIGO_FORNECEDOR, dbtxtRazaoSocial, dbdtNOME, dbdtENDERECO, dbdtBairro, dbdtCEP,
                           dbtxtCidade, dbtxtESTADO, dbdtFone, dbdtCapacidade, dbdtUnidade})
        e->SetDataSource(nullptr);
    dbmmOBSERVACAO->SetDataSource(nullptr);
}

bool TF_Entidade2_FornecedorArmazemDetalhe::eventFilter(QObject* watched, QEvent* event)
{
    if (TeclaPesquisa(watched, event, {{dbdtCEP, bCEP}, {dbdtUnidade, bUnidade}})) return true;
    return TF_DetailGrid2::eventFilter(watched, event);
}

void TF_Entidade2_FornecedorArmazemDetalhe::FormShow(QObject* Sender)
{
    // Set before the base's FormShow runs. The name is the first field that can take the focus,
    // the supplier code being disabled.
    FirstTabField = dbdtNOME;
    TF_DetailGrid2::FormShow(Sender);
    // The code's edit is disabled and so never loses focus by itself; the call fills the supplier
    // name of a new row, which has only its keys so far.
    dbdtCODIGO_FORNECEDORExit(dbdtCODIGO_FORNECEDOR);
}

// RAZAO_SOCIAL is shown but is not among the columns written to the warehouse table. A code that
// finds no supplier leaves it empty.
void TF_Entidade2_FornecedorArmazemDetalhe::dbdtCODIGO_FORNECEDORExit(QObject*)
{
    db::TQuery& q = Armazem();
    if (!EmEdicao()) return;
    const rtl::Variant razao = BuscaCampo("ZEPRA_MAT.FORNECEDOR", "razao_social", "codigo_fornecedor", "",
                                          q.FieldByName("CODIGO_FORNECEDOR").AsVariant());
    q.FieldByName("RAZAO_SOCIAL").AsString(razao.IsNull() ? std::string() : razao.AsString());
}

// A known postcode overwrites city, street and state, and an unknown one clears the three. BAIRRO
// is not in the query and stays as typed.
void TF_Entidade2_FornecedorArmazemDetalhe::dbdtCEPExit(QObject*)
{
    db::TQuery& q = Armazem();
    if (!EmEdicao()) return;
    db::TQuery c("Data_Base");
    Linhas(c.SQL, {"SELECT CIDADE.DESCRICAO, CEP.LOGRADOURO, CIDADE.UF FROM ZEPRA_FIN.CEP CEP",
                   "  JOIN ZEPRA_FIN.CIDADE CIDADE ON CEP.CODIGO_CIDADE = CIDADE.ID_CIDADE",
                   " WHERE CEP.CEP = :CEP"});
    c.ParamByName("CEP").AsString(q.FieldByName("CEP").AsString());
    c.Open();
    const bool achou = !c.IsEmpty();
    // The numbers are positions in the SELECT above: ESTADO takes column 2, CIDADE.UF. Reordering
    // the SELECT means changing them too.
    const std::pair<const char*, int> campos[] = {{"CIDADE", 0}, {"ENDERECO", 1}, {"ESTADO", 2}};
    for (const auto& [campo, coluna] : campos) {
        if (achou) q.FieldByName(campo).AsVariant(c.Fields[coluna].AsVariant());
        else q.FieldByName(campo).Clear();
    }
}

// Looks the code up by itself, so the answer is either the stored code or null. A blank unit is
// accepted without a query.
void TF_Entidade2_FornecedorArmazemDetalhe::dbdtUnidadeExit(QObject*)
{
    db::TQuery& q = Armazem();
    if (!EmEdicao() || Vazio(q.FieldByName("UNIDADE_MEDIDA"))) return;
    // An unknown unit is cleared.
    q.FieldByName("UNIDADE_MEDIDA")
        .AsVariant(BuscaCampo("ZEPRA_MAT.UNIDADE_MEDIDA", "codigo_unidade_medida", "codigo_unidade_medida", "",
                              q.FieldByName("UNIDADE_MEDIDA").AsVariant()));
}

void TF_Entidade2_FornecedorArmazemDetalhe::bCEPClick(QObject*)
{
    dbdtCEP->setFocus();
    const rtl::Variant cep = F_PesquisaGlobal2->Open(
        "SELECT CEP.CEP \"CEP\", CEP.LOGRADOURO \"Logradouro\", CIDADE.DESCRICAO \"Cidade\", CIDADE.UF \"Estado\""
        " FROM ZEPRA_FIN.CEP CEP JOIN ZEPRA_FIN.CIDADE CIDADE ON CEP.CODIGO_CIDADE = CIDADE.ID_CIDADE",
        1, 3, 1, pgWordSearch);
    if (cep.IsNull()) return;
    db::TQuery& q = Armazem();
    // Must come before the assignment and before dbdtCEPExit, which returns at once when the row
    // is not being edited.
    if (!EmEdicao()) FornecedorAberto->DsArmazensFornecedor()->Edit();
    q.FieldByName("CEP").AsVariant(cep);
    // Focus is already on the postcode field, so its own exit would come only later; calling the
    // rule now shows the address at once.
    dbdtCEPExit(dbdtCEP);
}

// Nothing comes back from the registration form: a postcode added there still has to be typed or
// searched for here.
void TF_Entidade2_FornecedorArmazemDetalhe::bCadRegiaoClick(QObject*)
{
    std::unique_ptr<TF_CEP> cep(ui::CreateForm<TF_CEP>(this));
    ui::ShowModal(*cep);
}

void TF_Entidade2_FornecedorArmazemDetalhe::bUnidadeClick(QObject*)
{
    // The 2 picks the second column, the unit's code, not the description listed first; the leave
    // rule then checks the code as if it had been typed.
    Pesquisa(FornecedorAberto->DsArmazensFornecedor(), dbdtUnidade,
             "SELECT Descricao \"Descrição\", Codigo_Unidade_Medida \"Código\" FROM ZEPRA_MAT.Unidade_Medida", 2, {},
             [this] { dbdtUnidadeExit(dbdtUnidade); }, false);
}

void TF_Entidade2_FornecedorArmazemDetalhe::bCadUnidadeClick(QObject*)
{
    dbdtUnidade->setFocus();
    std::unique_ptr<TF_Unidade_Medida> unidades(ui::CreateForm<TF_Unidade_Medida>(nullptr));
    ui::ShowModal(*unidades);
}
