/*
 * Edits the cooperative member's record that belongs to the entity open in F_Entidade2_Detalhe.
 * The constructor sets up the query and its write-back, builds the page from kCampos and opens the
 * row by ID_ENTIDADE, so the detail form must exist first. Edits gives the handlers access to the
 * text controls by column name, and ControlesBanco holds what is shown or hidden with the form of
 * payment. Saving and closing both go through GravaDados, and the rule on the ledger account is
 * checked before each post.
 */
#include "registry/U_Entidade2_Cooperado.h"
#include "registry/ControlesCadastro.h"
#include "registry/FormPapel.h"
#include "registry/U_Entidade2_Detalhe.h"

#include <QGridLayout>
#include <QVBoxLayout>

#include "forms/EdicaoRegistro.h"
#include "frame/U_ZEPRA.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/Dialogs.h"

// Points to the form created last; the constructor sets it and the destructor clears it.
TF_Entidade2_Cooperado* F_Entidade2_Cooperado = nullptr;

namespace {

using namespace cadastro;

constexpr const char* kAlias = "Data_Base";
constexpr const char* kMarca = "/*PRG # 4369*/";

// The registration happens while this constant is initialised at program start, which ties the
// form to the entity type teCooperado without any call from elsewhere.
const bool kRegistrado = RegistraFormTipo<TF_Entidade2_Cooperado>(teCooperado);

// Every stored column; the key first.
const char* const kColunas[] = {
    "ID_COOPERADO",   "CODIGO_COOPERADO",      "DATA_ADMISSAO",   "DATA_DESLIGAMENTO",
    "ID_ENTIDADE",    "SEQUENCIAL_TRANSPORTADORA", "TIPO_CARRETO", "CODIGO_ANTIGO",
    "FORNECEDOR_NAO_COOPERADO", "FORMA_PAGAMENTO", "CODIGO_BANCO",  "AGENCIA",
    "CODIGO_AGENCIA", "CONTA_CORRENTE",        "CODIGO_CONTA_CONTABIL", "FAVORECIDO",
    "NUMERO_MATRICULA", "NUMERO_LIVRO",        "NUMERO_FOLHA",    "VALOR_COTA_CAPITAL_SOCIAL",
    "OBSERVACAO",     "TIPO_PESSOA"};

// The page's controls in order: a caption, its field and its kind.
enum class T { Data, Edit, Maiusculas, Codigo, Nome, Valor, Memo, Banco };
// The kind decides which control the constructor creates. The column also gives the control its
// name, as in DBEdit_AGENCIA, and is the key in Edits.
struct TCampo {
    T tipo;
    const char* caption;
    const char* campo;
};
// The order is the order of the rows. NUMERO_CONTA comes from the joined account and is not among
// the stored columns, where the account is held as CODIGO_CONTA_CONTABIL.
const TCampo kCampos[] = {
    {T::Data, "Data Admissão", "DATA_ADMISSAO"},
    {T::Data, "Data Desligamento", "DATA_DESLIGAMENTO"},
    {T::Maiusculas, "Código Antigo", "CODIGO_ANTIGO"},
    {T::Codigo, "Banco", "CODIGO_BANCO"},
    {T::Banco, "Agência", "AGENCIA"},
    {T::Banco, "Código", "CODIGO_AGENCIA"},
    {T::Banco, "Conta Corrente", "CONTA_CORRENTE"},
    {T::Codigo, "Conta Contábil", "NUMERO_CONTA"},
    {T::Edit, "Favorecido", "FAVORECIDO"},
    {T::Edit, "Matrícula", "NUMERO_MATRICULA"},
    {T::Edit, "Livro", "NUMERO_LIVRO"},
    {T::Edit, "Número Folha", "NUMERO_FOLHA"},
    {T::Valor, "Cota Capital Social", "VALOR_COTA_CAPITAL_SOCIAL"},
    {T::Memo, "Observação", "OBSERVACAO"},
};

} // namespace

TF_Entidade2_Cooperado::TF_Entidade2_Cooperado(QObject* owner) : QryCooperado(kAlias)
{
    setObjectName("F_Entidade2_Cooperado");
    setWindowTitle("Detalhes Cooperado");
    ui::SetOwner(this, owner);
    F_Entidade2_Cooperado = this;

    // The outer joins keep the member's row even when it has no carrier, bank or ledger account.
    // Their columns are for display and are absent from kColunas, so they are not written back.
    Linhas(QryCooperado.SQL,
           {"SELECT /*PRG # 4369*/ C.*, T.RAZAO_SOCIAL, B.NOME NOME_BANCO, CC.CONTA NUMERO_CONTA,",
            "       CC.DESCRICAO DESCRICAO_CONTA_CONTABIL", "  FROM ZEPRA_COOP.COOPERADO C",
            "  LEFT JOIN ZEPRA_VEN.TRANSPORTADORA T ON T.SEQUENCIAL_TRANSPORTADORA = C.SEQUENCIAL_TRANSPORTADORA",
            "  LEFT JOIN ZEPRA_FIN.BANCO B ON B.CODIGO_BANCO = C.CODIGO_BANCO",
            "  LEFT JOIN ZEPRA_FIS.CONTA_CONTABIL CC ON CC.CODIGO_CONTA_CONTABIL = C.CODIGO_CONTA_CONTABIL",
            " WHERE C.ID_ENTIDADE = :ID_ENTIDADE"});
    QryCooperado.CachedUpdates = true;
    QryCooperado.SetUpdateObject(&UpdQryCooperado);
    EscritaPorChave(UpdQryCooperado, kMarca, "ZEPRA_COOP.COOPERADO", kColunas);
    // Gives a new record its key, its link to the entity and its starting values, among them "C"
    // (Cheque) as form of payment, which keeps the bank controls hidden.
    QryCooperado.AfterInsert = [this](db::TQuery& q) {
        db::TQuery& e = Entidade();
        q.FieldByName("TIPO_CARRETO").AsString("C");
        q.FieldByName("FORNECEDOR_NAO_COOPERADO").AsInteger(0);
        q.FieldByName("ID_COOPERADO").AsFloat(ProximoSequencial("Zepra_coop.Sq_cooperado"));
        q.FieldByName("ID_ENTIDADE").AsVariant(e.FieldByName("ID_ENTIDADE").AsVariant());
        q.FieldByName("CODIGO_COOPERADO").AsVariant(e.FieldByName("CODIGO_ENTIDADE").AsVariant());
        q.FieldByName("FORMA_PAGAMENTO").AsString("C");
        // An entity of type "J" starts as "Pessoa Jurídica em Geral", and any other value, an
        // empty one included, as "Pessoa Física". The two remaining kinds, "A" and "C", are left
        // for the user to choose.
        q.FieldByName("TIPO_PESSOA").AsString(Texto(e.FieldByName("TIPO_ENTIDADE")) == "J" ? "J" : "F");
    };
    // Only an account of the last level may be used. The search offers just those, but a number
    // can also be typed, so the post checks it again and aborts with the row still in edit.
    QryCooperado.BeforePost = [](db::TQuery& q) {
        if (ContaDoUltimoNivel(q, kMarca)) return;
        ui::MessageDlg("A conta contábil não é do último nível !", ui::mtError, {ui::mbOK});
        rtl::Abort();
    };
    papel::GravarSegueLinha(*this, QryCooperado);

    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    DsCooperado = Nomeado(new ui::TDataSource(this, &QryCooperado), "DsCooperado");
    ui::TDataSource* ds = DsCooperado;
    auto* raiz = new QVBoxLayout(Cliente);
    raiz->setContentsMargins(4, 4, 4, 4);

    // The entity edited, from its own form (not the list's current line).
    ui::TDataSource* dsEntidade = F_Entidade2_Detalhe->dsEntidade;
    auto* cabecalho = new QGridLayout;
    const std::tuple<int, int, const char*, const char*, const char*> topo[] = {
        {0, 0, "Cooperado", "DBText_Codigo", "CODIGO_ENTIDADE"},
        {0, 2, nullptr, "DBText_Nome", "NOME"},
        {1, 0, "CPF", "DBEdit_CPF", "CPF_CNPJ"},
        {1, 2, "Insc. Estadual", "DBEdit_Inscricao", "RG_INSCRICAO"},
    };
    for (const auto& [l, c, caption, nome, campo] : topo) {
        if (caption) cabecalho->addWidget(Rotulo(Cliente, caption), l, c);
        ui::TDBEdit* e = Texto(Cliente, nome, dsEntidade, campo);
        e->setEnabled(false);
        // Stored by column name so that FormShow can find the header edits and disable them again.
        Edits[campo] = e;
        // The name, without a caption, takes the rest of its line.
        cabecalho->addWidget(e, l, caption ? c + 1 : c, 1, caption ? 1 : 2);
    }
    cabecalho->setColumnStretch(1, 1);
    cabecalho->setColumnStretch(3, 1);
    raiz->addLayout(cabecalho);

    PageControl1 = Nomeado(new QTabWidget(Cliente), "PageControl1");
    raiz->addWidget(PageControl1);
    tsDadosPessoais = Nomeado(new QWidget(PageControl1), "tsDadosPessoais");
    PageControl1->addTab(tsDadosPessoais, "Dados Pessoais");
    QWidget* p = tsDadosPessoais;
    auto* g = new QGridLayout(p);
    int l = 0;
    cbFornecedorNaoCooperado =
        Caixa(p, "cbFornecedorNaoCooperado", "Fornecedor não Cooperado", ds, "FORNECEDOR_NAO_COOPERADO");
    // The order of the options matters: rgFormaPagamentoClick tests their positions, 0 for the
    // bank deposit and 3 for NPR, not the stored letters.
    rgFormaPagamento = Radio(p, "rgFormaPagamento", "Forma Pagamento", ds, "FORMA_PAGAMENTO",
                             {{"Depósito Bancário", "B"}, {"Cheque", "C"}, {"Dinheiro", "D"}, {"NPR", "N"}});
    rgTipoPessoa = Radio(p, "rgTipoPessoa", "Tipo Pessoa", ds, "TIPO_PESSOA",
                         {{"Pessoa Jurídica Agropecuária", "A"},
                          {"Pessoa Jurídica Cooperativa", "C"},
                          {"Pessoa Física", "F"},
                          {"Pessoa Jurídica em Geral", "J"}});
    // One grid row per entry: the caption in column 0 and the control in column 1, plus a search
    // button and a description in columns 2 and 3 for the codes.
    for (const TCampo& c : kCampos) {
        const std::string n = std::string("DBEdit_") + c.campo;
        QLabel* rotulo = Rotulo(p, c.caption);
        g->addWidget(rotulo, l, 0);
        QWidget* controle = nullptr;
        switch (c.tipo) {
        case T::Data: {
            auto* d = Nomeado(new ui::TcxDBDateEdit(p), n.c_str());
            d->SetDataSource(ds);
            d->SetDataField(c.campo);
            controle = d;
            break;
        }
        case T::Valor: {
            auto* v = Nomeado(new ui::TcxDBCurrencyEdit(p), n.c_str());
            v->DisplayFormat = ",0.00";
            v->SetDataSource(ds);
            v->SetDataField(c.campo);
            controle = v;
            break;
        }
        case T::Memo: {
            auto* m = Nomeado(new ui::TDBMemo(p), n.c_str());
            m->SetDataSource(ds);
            m->SetDataField(c.campo);
            controle = m;
            break;
        }
        // The remaining kinds are plain text edits and differ here only in whether they force
        // capitals. Only these enter Edits, so dates, the amount and the memo cannot be reached
        // through it.
        default: {
            ui::TDBEdit* e = Edit(p, n.c_str(), ds, c.campo, c.tipo == T::Maiusculas);
            Edits[c.campo] = e;
            controle = e;
            break;
        }
        }
        g->addWidget(controle, l, 1);
        // Captions are collected along with their controls, so that a hidden line leaves no
        // caption behind.
        if (c.tipo == T::Banco) ControlesBanco.insert(ControlesBanco.end(), {rotulo, controle});
        if (c.tipo == T::Codigo) {
            // There are just two code rows, the bank and the ledger account, so one test picks the
            // names, the member and the description column. A third code would need more than this
            // test.
            const bool banco = std::string(c.campo) == "CODIGO_BANCO";
            ui::TSpeedButton* b = Botao(p, banco ? "b_Banco" : "b_Conta");
            (banco ? b_Banco : b_Conta) = b;
            g->addWidget(b, l, 2);
            ui::TDBEdit* nome = Texto(p, banco ? "DBText_Banco" : "DBText_Conta", ds,
                                      banco ? "NOME_BANCO" : "DESCRICAO_CONTA_CONTABIL");
            g->addWidget(nome, l, 3);
            Edits.at(c.campo)->installEventFilter(this);
            // The bank line also hides its button and name. With the three lines of kind Banco
            // this makes ten widgets in ControlesBanco.
            if (banco) ControlesBanco.insert(ControlesBanco.end(), {rotulo, controle, b, nome});
        }
        ++l;
    }
    // Placed after the loop, so they follow the fourteen fields of rows 0 to 13 and take rows 14,
    // 15 and 16.
    g->addWidget(cbFornecedorNaoCooperado, l++, 0, 1, 4);
    g->addWidget(rgFormaPagamento, l++, 0, 1, 4);
    g->addWidget(rgTipoPessoa, l++, 0, 1, 4);
    g->setColumnStretch(3, 1);

    // Set after the loop, when both edits are sure to be in Edits; at() would throw for a missing
    // one.
    Edits.at("CODIGO_BANCO")->OnExit = [this](QObject* s) { DBEdit_BancoExit(s); };
    Edits.at("NUMERO_CONTA")->OnExit = [this](QObject* s) { DBEdit_ContaExit(s); };
    ui::Connect(rgFormaPagamento, &ui::TRadioGroup::clicked, this, [this] { rgFormaPagamentoClick(rgFormaPagamento); });
    ui::Connect(b_Banco, &QToolButton::clicked, this, [this] {
        // The last argument runs the exit handler after a choice, so the bank's name is filled in
        // just as when the code is typed.
        Pesquisa(DsCooperado, Edits.at("CODIGO_BANCO"),
                 "SELECT /*PRG # 4369*/ codigo_banco \"Código\", nome \"Nome\" FROM ZEPRA_FIN.Banco"
                 " WHERE nome LIKE :wordsearch ORDER BY nome",
                 1, {}, [this] { DBEdit_BancoExit(Edits.at("CODIGO_BANCO")); });
    });
    ui::Connect(b_Conta, &QToolButton::clicked, this, [this] {
        // Accounts that have others below them are left out, in line with the check made before
        // the post.
        Pesquisa(DsCooperado, Edits.at("NUMERO_CONTA"),
                 "SELECT /*PRG # 4369*/ conta \"Código\", descricao \"Descrição\", classificacao \"Classificação\""
                 " FROM Zepra_Fis.Conta_Contabil"
                 " WHERE pkg_conta_contabil.possui_filhos(codigo_conta_contabil) = 0"
                 " AND descricao LIKE :wordsearch ORDER BY classificacao",
                 1, {}, [this] { DBEdit_ContaExit(Edits.at("NUMERO_CONTA")); });
    });

    papel::SemNovo(*this);
    // Found by the name built in the loop, so renaming the column in kCampos would leave this
    // null.
    FirstTabField = findChild<QWidget*>("DBEdit_DATA_ADMISSAO");
    resize(640, 560);

    // The query is closed before its parameter changes and then opened for the entity of the
    // detail form. An entity without a member record gives an empty result.
    QryCooperado.Close();
    QryCooperado.ParamByName("ID_ENTIDADE").AsFloat(Entidade().FieldByName("ID_ENTIDADE").AsFloat());
    QryCooperado.Open();
}

TF_Entidade2_Cooperado::~TF_Entidade2_Cooperado()
{
    // Another instance may have taken over the pointer in the meantime, and it must not be cleared
    // then.
    if (F_Entidade2_Cooperado == this) F_Entidade2_Cooperado = nullptr;
}

// The entity's row lives in the detail form and is returned by reference, so what is read here
// includes edits made there.
db::TQuery& TF_Entidade2_Cooperado::Entidade() const { return F_Entidade2_Detalhe->qryEntidade; }

bool TF_Entidade2_Cooperado::Editando() const { return edicao::Editando(QryCooperado); }

// The search key in one of the two code edits acts for the button beside it and is consumed. Other
// events go on to the base form.
bool TF_Entidade2_Cooperado::eventFilter(QObject* watched, QEvent* event)
{
    if (TeclaPesquisa(watched, event, {{Edits.at("CODIGO_BANCO"), b_Banco}, {Edits.at("NUMERO_CONTA"), b_Conta}}))
        return true;
    return TF_DetailGrid2::eventFilter(watched, event);
}

// The order matters: the bank controls first follow the loaded form of payment, then Habilita sets
// the controls according to whether the entity is active, and the header is disabled last because
// that step could have enabled it.
void TF_Entidade2_Cooperado::FormShow(QObject* Sender)
{
    TF_DetailGrid2::FormShow(Sender);
    rgFormaPagamentoClick(rgFormaPagamento);
    papel::Habilita(*this, Entidade().FieldByName("ATIVA").AsFloat() != 0);
    // The header only shows the entity.
    for (const char* campo : {"CODIGO_ENTIDADE", "NOME", "CPF_CNPJ", "RG_INSCRICAO"}) Edits.at(campo)->setEnabled(false);
}

// Shows the bank controls for the bank deposit (0) and NPR (3). Cheque, cash and no choice at all
// (-1) hide them and, while the row is being edited, empty the bank columns.
void TF_Entidade2_Cooperado::rgFormaPagamentoClick(QObject*)
{
    const int forma = rgFormaPagamento->ItemIndex();
    const bool banco = forma == 0 || forma == 3;
    for (QWidget* w : ControlesBanco) w->setVisible(banco);
    if (banco || !Editando()) return;
    // Without this, bank details no longer visible would still be saved. Going back to the bank
    // deposit does not restore them; they have to be typed again.
    for (const char* campo : {"CODIGO_BANCO", "AGENCIA", "CONTA_CORRENTE", "CODIGO_AGENCIA"})
        QryCooperado.FieldByName(campo).Clear();
}

void TF_Entidade2_Cooperado::DBEdit_BancoExit(QObject*)
{
    // The name is written into the row, which is possible only in edit, so just passing through
    // the field while browsing changes nothing.
    if (!Editando()) return;
    QryCooperado.FieldByName("NOME_BANCO")
        .AsVariant(BuscaCampo("zepra_fin.banco", "nome", "codigo_banco", "",
                              QryCooperado.FieldByName("CODIGO_BANCO").AsVariant()));
}

void TF_Entidade2_Cooperado::DBEdit_ContaExit(QObject*)
{
    if (!Editando()) return;
    // The account is looked up by the number the user sees, not by its internal code, and only its
    // description is filled in here. An unknown number leaves the description empty.
    QryCooperado.FieldByName("DESCRICAO_CONTA_CONTABIL")
        .AsVariant(BuscaCampo("zepra_fis.conta_contabil", "descricao", "conta", "",
                              QryCooperado.FieldByName("NUMERO_CONTA").AsVariant()));
}

// The single way to store the record, used by both the save button and the closing of the form.
bool TF_Entidade2_Cooperado::GravaDados() { return papel::Grava(QryCooperado, teCooperado, kMarca); }

// Deliberately empty, to go with SemNovo in the constructor: the form works on the record of one
// entity and offers no new one.
void TF_Entidade2_Cooperado::B_NovoClick(QObject*) {}

void TF_Entidade2_Cooperado::B_GravaClick(QObject*)
{
    papel::Salva(*this, QryCooperado, [this] { return GravaDados(); });
}

void TF_Entidade2_Cooperado::B_SairClick(QObject*) { SetModalResult(ui::mrCancel); }

void TF_Entidade2_Cooperado::FormClose(QObject*, ui::TCloseAction& Action)
{
    // Action is passed on by reference, so the helper can decide whether the form really closes.
    papel::Fecha(QryCooperado, [this] { return GravaDados(); }, Action);
}
