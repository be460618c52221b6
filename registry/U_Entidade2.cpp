/*
 * Shows the entity list and starts creating, changing, deleting and printing from it. One query
 * holds nine kind parameters, an active flag and two marker comments; searching and sorting
 * rebuild its text around the markers, while the boxes only change parameters. FormCreate must run
 * before the first search, because it saves the text every search starts from, and FormShow reads
 * the kind ids that DefineFiltros binds. The flag atualizando_ is raised while code changes the
 * boxes, so that those changes do not read the list again. ex_entidade2 creates the form and
 * AbreEntidade2 shows it, modally or not.
 */
#include "registry/U_Entidade2.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <memory>

#include "forms/Ampulheta.h"
#include "forms/C_PesquisaGlobal.h"
#include "frame/Quarion.h"
#include "frame/U_ZEPRA.h"
#include "platform/db/DBError.h"
#include "platform/db/Database.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Forms.h"
#include "registry/U_Entidade2_Detalhe.h"

TF_Entidade2* F_Entidade2 = nullptr;

// The function object is created on the first call, so another unit can assign it during static
// initialisation whatever the order of the units. Until then it is empty and must be tested before
// it is called.
std::function<void(QObject* owner)>& FormPreCadastros()
{
    static std::function<void(QObject*)> abre;
    return abre;
}

namespace {

constexpr const char* kAlias = "Data_Base";
// Must match the marker line in the text of qryEntidades, since LinhaDe finds the place for the
// search condition by it.
constexpr const char* kContinuacaoWhere = "/*CONTINUACAO DA CLAUSULA WHERE*/";
// The bound value of the search condition.
constexpr const char* kParametroPesquisa = "valor_pesquisa";

// The kind boxes, left to right: caption and the columns of Q_Tipo_Entidade.
struct TCaixaTipo {
    const char* nome;
    const char* caption;
    const char* coluna;
    const char* situacao;
    // The CODIGO_TIPO_ENTIDADE of the kind, bound by FormShow. It does not follow the box order:
    // the first box has 6, and 8 is not used.
    int codigo;
};
// The index ties three things together: entry i belongs to the box CaixaTipo(i) and to the
// parameter tipo(i+1), so entry 1, Cliente, goes with CheckBox2 and tipo2. Reordering the entries
// means reordering the boxes too.
const TCaixaTipo kCaixas[9] = {
    {"CheckBox1", "Assessor Pecuário", "Assessor", "Situacao_Assessor", 6},
    {"CheckBox2", "Cliente", "Cliente", "Situacao_Cliente", 1},
    {"CheckBox3", "Fornecedor", "Fornecedor", "Situacao_Fornecedor", 3},
    {"CheckBox4", "Funcionário", "Funcionario", "Situacao_Funcionario", 7},
    {"CheckBox5", "Pecuarista", "Pecuarista", "Situacao_Pecuarista", 5},
    {"CheckBox6", "Agente", "Representante", "Situacao_Representante", 2},
    {"CheckBox7", "Transportadora", "Transportadora", "Situacao_Transportadora", 4},
    {"CheckBox8", "Cooperado", "Cooperado", "Situacao_Cooperado", 9},
    {"cbxTerceiro", "Terceiro", "Terceiro", "Situacao_Terceiro", 10},
};

// These names go into the search condition as they stand, so each must be a column the WHERE
// clause can see. FormCreate preselects "nome".
const char* const kCampos[] = {"codigo_entidade", "nome",         "fantasia", "endereco",     "bairro",
                               "cidade",          "cep",          "uf",       "e_mail",       "caixa_postal",
                               "fone",            "fax",          "tipo_entidade", "cpf_cnpj", "rg_inscricao",
                               "numero_rg",       "aprovacao",    "data_validade", "observacao", "id_entidade",
                               "codigo_antigo"};
// The first three turn into LIKE patterns in B_PesquisaClick; the others are written into the SQL
// unchanged.
const char* const kOperadores[] = {"Contendo", "Iniciado", "Finalizado", "=", "<", "<=", ">", ">=", "<>"};

// Gives the index of the first line containing marca, or -1 if there is none.
int LinhaDe(const db::TStringList& sql, const std::string& marca)
{
    for (int i = 0; i < sql.Count(); ++i)
        if (rtl::Pos(marca, sql[i]) > 0) return i;
    return -1;
}

} // namespace

TF_Entidade2::TF_Entidade2(QObject* owner)
    : qryEntidades(kAlias), Q_Tipo_Entidade(kAlias), Q_PermissaoUsuario(kAlias), qryExcluiEntidade(kAlias)
{
    setObjectName("F_Entidade2");
    setWindowTitle("Entidade");
    resize(800, 500);
    ui::SetOwner(this, owner);

    // EXISTS keeps an entity with several kinds to one row, where a join would repeat it. An
    // entity with no kind at all is listed whatever boxes are ticked. The last two lines are
    // comments to the server and serve only as places to insert text; the condition above them is
    // complete, so an inserted one starts with AND.
    qryEntidades.SQL.SetText(
        "SELECT e.id_entidade, e.codigo_entidade, e.id_setup_tipo_cadastro, e.nome, e.fantasia, e.endereco,\n"
        "       e.bairro, e.cidade, e.cep, e.uf, e.e_mail, e.caixa_postal, e.fone, e.fax, e.tipo_entidade,\n"
        "       e.cpf_cnpj, e.rg_inscricao, e.aprovacao, e.data_validade, e.observacao, e.data_nascimento,\n"
        "       e.codigo_antigo, e.celular, e.complemento_endereco, e.simples_nacional, e.numero_rg,\n"
        "       (SELECT MAX(f.codigo_funcionario) FROM zepra_rh.funcionario f\n"
        "         WHERE f.id_entidade = e.id_entidade AND f.data_demissao IS NULL) codigo_funcionario,\n"
        "       e.ativa\n"
        "  FROM zepra_ven.entidade e\n"
        " WHERE (EXISTS (SELECT 1 FROM zepra_ven.relacionamento_entidade r\n"
        "                 WHERE r.id_entidade = e.id_entidade\n"
        "                   AND r.id_tipo_entidade IN (:tipo1, :tipo2, :tipo3, :tipo4, :tipo5, :tipo6, :tipo7,\n"
        "                                              :tipo8, :tipo9))\n"
        "        OR NOT EXISTS (SELECT 1 FROM zepra_ven.relacionamento_entidade r\n"
        "                        WHERE r.id_entidade = e.id_entidade))\n"
        "   AND e.ativa = :ativa\n"
        "/*CONTINUACAO DA CLAUSULA WHERE*/\n"
        "/* Clausula ORDER BY */\n");
    // Every active entity of a plant: the rows come as the grid scrolls.
    qryEntidades.FetchOnDemand = true;
    MainTable = &qryEntidades;

    std::string tipos, tabelas, condicoes;
    // Builds a query that brings all nine kinds as one row, two columns each: for Cliente,
    // T_Cliente.ID_TIPO_ENTIDADE comes as "Cliente" and T_Cliente.ATIVADO as "Situacao_Cliente".
    // The tables are joined without a link, each held to its own code, so a single code that is
    // not registered leaves the whole result empty. That is why readers of it test IsEmpty.
    for (const TCaixaTipo& c : kCaixas) {
        const std::string a = std::string("T_") + c.coluna;
        tipos += std::string(tipos.empty() ? "SELECT " : ",\n       ") + a + ".ID_TIPO_ENTIDADE \"" + c.coluna +
                 "\", " + a + ".ATIVADO \"" + c.situacao + "\"";
        tabelas += std::string(tabelas.empty() ? "  FROM " : ", ") + "ZEPRA_VEN.TIPO_ENTIDADE " + a;
        condicoes += std::string(condicoes.empty() ? " WHERE " : "   AND ") + a + ".CODIGO_TIPO_ENTIDADE = :CODIGO_" +
                     c.coluna + "\n";
    }
    Q_Tipo_Entidade.SQL.SetText(tipos + "\n" + tabelas + "\n" + condicoes);
    // USER is the database login, so the employee row is found by the name the connection was
    // opened with.
    Q_PermissaoUsuario.SQL.Add("SELECT * FROM ZEPRA_RH.FUNCIONARIO WHERE UPPER(USERNAME) = UPPER(USER)");
    qryExcluiEntidade.SQL.Add("DELETE FROM ZEPRA_VEN.ENTIDADE WHERE ID_ENTIDADE = :OLD_ID_ENTIDADE");

    // The tool bar: "&Pré Cadastros" after "&Exclui"; no filter dialog here.
    B_Filtro->hide();
    B_Filtro->setEnabled(false);
    Filtro1->setVisible(false);
    Filtro1->setEnabled(false);
    B_Print->setEnabled(true);
    {
        auto* barra = static_cast<QHBoxLayout*>(ToolBar1->layout());
        // Two places on from B_Exclui skips the button itself and the item that follows it.
        const int depois = barra->indexOf(B_Exclui) + 2;
        B_PreCadastro = new ui::TSpeedButton("&Pré Cadastros", ToolBar1);
        B_PreCadastro->setObjectName("B_PreCadastro");
        B_PreCadastro->setToolTip("Consulta os Pré Cadastros Pendentes");
        B_PreCadastro->setFixedSize(90, 26);
        B_PreCadastro->setFont(B_Novo->font());
        B_PreCadastro->setPalette(B_Novo->palette());
        ToolButton1 = new ui::TPanel(ToolBar1);
        ToolButton1->setObjectName("ToolButton1");
        ToolButton1->setFixedWidth(8);
        barra->insertWidget(depois, B_PreCadastro);
        barra->insertWidget(depois + 1, ToolButton1);
    }
    PrCadastros1 = new QAction("&Pré Cadastros", this);
    PrCadastros1->setObjectName("PrCadastros1");
    PopupMenu1->insertAction(Filtro1, PrCadastros1);

    dsEntidades = new ui::TDataSource(this, &qryEntidades);
    dsEntidades->setObjectName("dsEntidades");

    auto* raiz = new QVBoxLayout(Cliente);
    auto* topo = new QHBoxLayout();
    GroupBox1 = new QGroupBox(Cliente);
    GroupBox1->setObjectName("GroupBox1");
    {
        auto* g = new QVBoxLayout(GroupBox1);
        ckTodas = new QCheckBox("Todas", GroupBox1);
        ckTodas->setObjectName("ckTodas");
        ckTodas->setChecked(true);
        g->addWidget(ckTodas);
        auto* linha = new QHBoxLayout();
        QCheckBox** caixas[] = {&CheckBox1, &CheckBox2, &CheckBox3, &CheckBox4, &CheckBox5,
                                &CheckBox6, &CheckBox7, &CheckBox8, &cbxTerceiro};
        for (int i = 0; i < 9; ++i) {
            *caixas[i] = new QCheckBox(QString::fromUtf8(kCaixas[i].caption), GroupBox1);
            (*caixas[i])->setObjectName(kCaixas[i].nome);
            linha->addWidget(*caixas[i]);
        }
        linha->addStretch();
        g->addLayout(linha);
    }
    topo->addWidget(GroupBox1, 1);
    cxRGAtivas = new ui::TRadioGroup(Cliente);
    cxRGAtivas->setObjectName("cxRGAtivas");
    cxRGAtivas->SetItems({"Ativas", "Inativas"});
    // DefineFiltros relies on this order: index 1 asks for inactive entities, anything else for
    // active ones.
    cxRGAtivas->SetItemIndex(0);
    topo->addWidget(cxRGAtivas);
    raiz->addLayout(topo);

    auto* pesquisa = new QGridLayout();
    ComboBox1 = new QComboBox(Cliente);
    ComboBox1->setObjectName("ComboBox1");
    for (const char* c : kCampos) ComboBox1->addItem(c);
    ComboBox2 = new QComboBox(Cliente);
    ComboBox2->setObjectName("ComboBox2");
    for (const char* o : kOperadores) ComboBox2->addItem(o);
    Word_Search = new ui::TEdit(Cliente);
    Word_Search->setObjectName("Word_Search");
    RadioMaiuscula = new QRadioButton("&Maiúsculas", Cliente);
    RadioMaiuscula->setObjectName("RadioMaiuscula");
    RadioMaiuscula->setChecked(true);
    RadioMinuscula = new QRadioButton("Mi&núsculas", Cliente);
    RadioMinuscula->setObjectName("RadioMinuscula");
    RadioIdentico = new QRadioButton("&Idêntico", Cliente);
    RadioIdentico->setObjectName("RadioIdentico");
    B_Pesquisa = new QPushButton("&Pesquisar", Cliente);
    B_Pesquisa->setObjectName("B_Pesquisa");
    // Each caption's mnemonic moves the focus to the control below it.
    const std::pair<const char*, QWidget*> rotulos[] = {
        {"&Campo", ComboBox1}, {"&Operador", ComboBox2}, {"Co&nteúdo", Word_Search}};
    for (int coluna = 0; coluna < 3; ++coluna) {
        auto* rotulo = new QLabel(QString::fromUtf8(rotulos[coluna].first), Cliente);
        rotulo->setBuddy(rotulos[coluna].second);
        pesquisa->addWidget(rotulo, 0, coluna);
    }
    pesquisa->addWidget(ComboBox1, 1, 0);
    pesquisa->addWidget(ComboBox2, 1, 1);
    pesquisa->addWidget(Word_Search, 1, 2);
    pesquisa->addWidget(B_Pesquisa, 1, 3);
    auto* caixa = new QHBoxLayout();
    caixa->addWidget(RadioMaiuscula);
    caixa->addWidget(RadioMinuscula);
    caixa->addWidget(RadioIdentico);
    caixa->addStretch();
    pesquisa->addLayout(caixa, 2, 0, 1, 4);
    raiz->addLayout(pesquisa);
    PopupMenuPesquisa = new QMenu(Word_Search);
    PopupMenuPesquisa->setObjectName("PopupMenuPesquisa");
    Pesquisar1 = PopupMenuPesquisa->addAction("&Pesquisar");
    Pesquisar1->setObjectName("Pesquisar1");
    Pesquisar1->setShortcut(QKeySequence(Qt::Key_Return));
    ui::SetPopupMenu(Word_Search, PopupMenuPesquisa);

    ListaEntidades = new ui::TDBGrid(Cliente);
    ListaEntidades->setObjectName("ListaEntidades");
    ListaEntidades->SetDataSource(dsEntidades);
    ListaEntidades->AddColumn("CODIGO_ENTIDADE", "Entidade", 70);
    ListaEntidades->AddColumn("NOME", "Razão Social", 260);
    ListaEntidades->AddColumn("FANTASIA", "Nome Fantasia", 180);
    ListaEntidades->AddColumn("CPF_CNPJ", "CPF / CNPJ", 130);
    ListaEntidades->AddColumn("RG_INSCRICAO", "Inscrição Estadual", 120);
    ListaEntidades->OnTitleClick = [this](ui::TColumn& c) { ui::Guard(this, [&] { ListaEntidadesTitleClick(c); }); };
    raiz->addWidget(ListaEntidades, 1);

    // The boxes are connected only after their first states are set, so building the form does not
    // open the list. toggled also fires when code changes a box, hence the test of atualizando_.
    for (int i = 0; i < 9; ++i)
        ui::Connect(CaixaTipo(i), &QCheckBox::toggled, this, [this] {
            if (!atualizando_) Atualiza_Grid();
        });
    ui::Connect(ckTodas, &QCheckBox::toggled, this, [this] {
        if (!atualizando_) ckTodasClick(ckTodas);
    });
    ui::Connect(cxRGAtivas, &ui::TRadioGroup::clicked, this, [this] { Atualiza_Grid(); });
    ui::Connect(B_Pesquisa, &QPushButton::clicked, this, [this] { B_PesquisaClick(B_Pesquisa); });
    ui::Connect(Pesquisar1, &QAction::triggered, this, [this] { B_PesquisaClick(Pesquisar1); });
    ui::Connect(B_PreCadastro, &QToolButton::clicked, this, [this] { B_PreCadastroClick(B_PreCadastro); });
    // Going through the button keeps one rule for both: click() does nothing while the button is
    // disabled.
    ui::Connect(PrCadastros1, &QAction::triggered, this, [this] { B_PreCadastro->click(); });
    ui::Connect(ListaEntidades, &QAbstractItemView::doubleClicked, this, [this] { B_AlteraClick(ListaEntidades); });
}

TF_Entidade2::~TF_Entidade2()
{
    // A virtual call made from a destructor runs this class's FormDestroy. The queries and the
    // child boxes it reads still exist here, since members and children go only after this body.
    ui::Guard(this, [this] { FormDestroy(this); });
}

// i must be from 0 to 8 and is not checked. The order is that of kCaixas.
QCheckBox* TF_Entidade2::CaixaTipo(int i) const
{
    QCheckBox* const caixas[] = {CheckBox1, CheckBox2, CheckBox3, CheckBox4, CheckBox5,
                                 CheckBox6, CheckBox7, CheckBox8, cbxTerceiro};
    return caixas[i];
}

void TF_Entidade2::FormCreate(QObject*)
{
    ComboBox1->setCurrentText("nome");
    ComboBox2->setCurrentText("Contendo");
    // Taken before any search or sort has changed the text, so that each search can drop what the
    // one before it added.
    SQLInicial = qryEntidades.SQL.Text();
}

// Sets what the user may do, then which kinds show, then reads the list with every choice reset,
// and last brings back the saved choices. The kind ids have to be read before Atualiza_Grid, which
// binds them.
void TF_Entidade2::FormShow(QObject*)
{
    Q_PermissaoUsuario.Close();
    Q_PermissaoUsuario.Open();
    // A user without an employee row counts as not permitted.
    const bool preCadastro =
        !Q_PermissaoUsuario.IsEmpty() && Q_PermissaoUsuario.FieldByName("PERMITE_EFETIVAR_PRE_CAD_ENTID").AsFloat() == 1;
    Q_PermissaoUsuario.Close();
    // Without the pre-registration screen in the module the button shows
    // but cannot be pressed.
    const bool existe = FormPreCadastros() != nullptr;
    B_PreCadastro->setVisible(preCadastro);
    B_PreCadastro->setEnabled(preCadastro && existe);
    ToolButton1->setVisible(preCadastro);
    PrCadastros1->setVisible(preCadastro);
    PrCadastros1->setEnabled(preCadastro && existe);

    // A user whose set-up gives no kind could never close a new entity,
    // which needs a role.
    {
        db::TQuery q(kAlias);
        q.SQL.Add("SELECT COUNT(*) FROM ZEPRA_VEN.SETUP_ENTIDADE S, ZEPRA_VEN.ITEM_SETUP_ENTIDADE I");
        q.SQL.Add(" WHERE I.ID_SETUP_ENTIDADE = S.ID_SETUP_ENTIDADE");
        q.SQL.Add("   AND UPPER(S.USERNAME) = UPPER(USER)");
        q.SQL.Add("   AND (I.PERMISSAO_CADASTRO = 1 OR I.PERMISSAO_FULL = 1)");
        q.Open();
        // COUNT returns a row even when nothing matches, so the field can be read without testing
        // for an empty result.
        B_Novo->setEnabled(q.Fields[0].AsFloat() > 0);
        Novo1->setEnabled(B_Novo->isEnabled());
    }

    Q_Tipo_Entidade.Close();
    for (const TCaixaTipo& c : kCaixas) Q_Tipo_Entidade.ParamByName(std::string("CODIGO_") + c.coluna).AsInteger(c.codigo);
    Q_Tipo_Entidade.Open();
    posicao.fill(false);
    int lugar = 0;
    for (int i = 0; i < 9; ++i) {
        // If the kinds query came back empty, all nine boxes are hidden.
        const bool visivel =
            !Q_Tipo_Entidade.IsEmpty() && Q_Tipo_Entidade.FieldByName(kCaixas[i].situacao).AsFloat() != 0;
        // Hidden boxes give up their place: the visible ones close up from the left.
        CaixaTipo(i)->setVisible(visivel);
        // Counts visible boxes, not their indexes: with only Cliente (1) and Agente (5) visible,
        // places 0 and 1 are taken.
        if (visivel) posicao[std::size_t(lugar++)] = true;
    }

    // The resets are made silently so that the list is read once, by the call below, and not once
    // for each box that changes.
    atualizando_ = true;
    ckTodas->setChecked(true);
    for (int i = 0; i < 9; ++i) CaixaTipo(i)->setChecked(false);
    atualizando_ = false;
    Atualiza_Grid();
    // Comes after the reset, which would otherwise wipe the restored choices. With atualizando_
    // lowered, a box changed here reads the list again. A failure is ignored and the form stays on
    // its defaults.
    try {
        LerPreferenciaUsuario("F_Entidade2", GroupBox1);
    } catch (const std::exception&) {
    }
}

void TF_Entidade2::FormDestroy(QObject* Sender)
{
    // The destructor of this local clears the global on every way out, exceptions included. The
    // comparison keeps the pointer when it already names a newer list.
    struct TLimpa {
        TF_Entidade2* f;
        ~TLimpa()
        {
            if (F_Entidade2 == f) F_Entidade2 = nullptr;
        }
    } limpa{this};
    // A list left open until the module unloads outlives the data module:
    // there is no connection left to keep the choices on.
    if (db::TDatabase* banco = db::TDatabase::FindByAlias(kAlias); banco && banco->Connected())
        GravaPreferenciaUsuario("F_Entidade2", GroupBox1);
    TF_EntryGrid2::FormDestroy(Sender);
}

// Binds the parameters only, so it must run before the list is opened, and again after its text is
// replaced.
void TF_Entidade2::DefineFiltros()
{
    // Without a kinds row every id becomes 0, and the fields are not touched.
    const bool temLinha = Q_Tipo_Entidade.Active() && !Q_Tipo_Entidade.IsEmpty();
    bool algum = false;
    for (int i = 0; i < 9; ++i) algum = algum || CaixaTipo(i)->isChecked();
    // With no kind chosen "Todas" comes back at once, and with it every
    // kind, hidden ones included; choosing a kind clears it.
    atualizando_ = true;
    // Done under the flag because the toggled signal would lead through ckTodasClick back into
    // this method.
    ckTodas->setChecked(!algum);
    atualizando_ = false;
    for (int i = 0; i < 9; ++i) {
        const double id = temLinha ? Q_Tipo_Entidade.FieldByName(kCaixas[i].coluna).AsFloat() : 0;
        const bool conta = ckTodas->isChecked() || CaixaTipo(i)->isChecked();
        // All nine parameters are bound each time, with 0 filling the places not wanted: if only
        // Cliente is ticked, tipo2 gets its id and the other eight get 0.
        qryEntidades.ParamByName("tipo" + std::to_string(i + 1)).AsFloat(conta ? id : 0);
    }
    qryEntidades.ParamByName("ativa").AsInteger(cxRGAtivas->ItemIndex() == 1 ? 0 : 1);
}

// Leaves the SQL text alone, so a search condition or sort already in it stays in force when a box
// changes.
void TF_Entidade2::Atualiza_Grid()
{
    qryEntidades.Close();
    DefineFiltros();
    qryEntidades.Open();
}

// Ticking "Todas" clears the kinds, silently, to read the list once. Unticking it with no kind
// chosen does not last: DefineFiltros ticks it again.
void TF_Entidade2::ckTodasClick(QObject*)
{
    if (ckTodas->isChecked()) {
        atualizando_ = true;
        for (int i = 0; i < 9; ++i) CaixaTipo(i)->setChecked(false);
        atualizando_ = false;
    }
    Atualiza_Grid();
}

void TF_Entidade2::B_PesquisaClick(QObject*)
{
    TAmpulheta ampulheta;
    // Starting from the saved text drops the previous condition and also any sort chosen by a
    // title click. With an empty search box this alone brings back the unconditioned list.
    qryEntidades.SQL.SetText(SQLInicial);
    qryEntidades.Close();
    const std::string texto = Word_Search->text().toStdString();
    if (!texto.empty()) {
        // Only the typed text changes case, not the column: with "Maiúsculas", "silva" looks for
        // "SILVA" and finds it only where it is stored in capitals.
        std::string valor = RadioMaiuscula->isChecked()   ? rtl::AnsiUpperCase(texto)
                            : RadioMinuscula->isChecked() ? rtl::AnsiLowerCase(texto)
                                                          : texto;
        valor = rtl::Trim(valor);
        const std::string operador = ComboBox2->currentText().toStdString();
        const std::string coluna = ComboBox1->currentText().toStdString();
        // LIKE compares text: a number or date column is compared as its text.
        const std::string comoTexto = "CAST(" + coluna + " AS VARCHAR(4000))";
        std::string condicao;
        if (operador == "Contendo" || operador == "Iniciado" || operador == "Finalizado") {
            // The column and operator come from the fixed combo lists; what the user typed travels
            // only as a bound value.
            condicao = "AND " + comoTexto + " LIKE :" + kParametroPesquisa;
            // For "SILVA" the pattern is "%SILVA%" with Contendo, "SILVA%" with Iniciado and
            // "%SILVA" with Finalizado.
            if (operador != "Iniciado") valor = "%" + valor;
            if (operador != "Finalizado") valor += "%";
        } else {
            condicao = "AND " + coluna + " " + operador + " :" + kParametroPesquisa;
        }
        db::TStringList novo;
        const int inicio = LinhaDe(qryEntidades.SQL, kContinuacaoWhere);
        const int fim = LinhaDe(qryEntidades.SQL, kClausulaOrderBy);
        for (int i = 0; i < qryEntidades.SQL.Count(); ++i) {
            if (i == inicio) {
                novo.Add(kContinuacaoWhere);
                novo.Add(condicao);
            }
            if (i >= inicio && i < fim) continue;
            novo.Add(qryEntidades.SQL[i]);
        }
        // The text has to be assigned first: the search parameter exists only once the condition
        // naming it is in the query.
        qryEntidades.SQL = novo;
        qryEntidades.ParamByName(kParametroPesquisa).AsString(valor);
    }
    // The query text was replaced above, so the kinds and the active flag are bound again before
    // opening.
    DefineFiltros();
    qryEntidades.Open();
}

void TF_Entidade2::ListaEntidadesTitleClick(ui::TColumn& Column)
{
    db::TField* campo = Column.Field();
    // A column with no field behind it offers nothing to sort by.
    if (!campo) return;
    TAmpulheta ampulheta;
    db::TStringList novo;
    const int marca = LinhaDe(qryEntidades.SQL, kClausulaOrderBy);
    // Keeps all that stands above the ORDER BY marker, a search condition included, and leaves out
    // the earlier sort. Without a marker the whole text is copied and the marker is added after
    // it.
    for (int i = 0; i < (marca < 0 ? qryEntidades.SQL.Count() : marca); ++i) novo.Add(qryEntidades.SQL[i]);
    novo.Add(kClausulaOrderBy);
    novo.Add("ORDER BY " + CampoCitado(campo->FieldName()));
    qryEntidades.SQL = novo;
    qryEntidades.Open();
}

void TF_Entidade2::B_NovoClick(QObject*)
{
    std::unique_ptr<TF_Entidade2_Detalhe> detalhe(ui::CreateForm<TF_Entidade2_Detalhe>(this));
    F_Entidade2_Detalhe = detalhe.get();
    // 0 stands in for the id, as there is no entity yet; B_AlteraClick passes the real one.
    detalhe->PreparaDetalhe(0, true);
    detalhe->situacao = "N";
    ui::ShowModal(*detalhe);
}

void TF_Entidade2::B_AlteraClick(QObject*)
{
    // Also reached by a double click on the grid, so a closed or empty list has to be turned away
    // here.
    if (!qryEntidades.Active() || qryEntidades.IsEmpty()) return;
    const int linha = qryEntidades.RecNo();
    std::unique_ptr<TF_Entidade2_Detalhe> detalhe(ui::CreateForm<TF_Entidade2_Detalhe>(this));
    F_Entidade2_Detalhe = detalhe.get();
    detalhe->PreparaDetalhe(int(qryEntidades.FieldByName("ID_ENTIDADE").AsInteger()), false);
    detalhe->situacao = "A";
    ui::ShowModal(*detalhe);
    // Goes back to the same row number, not to the same entity, and only if the list is still open
    // and has that many rows.
    if (qryEntidades.Active() && linha <= qryEntidades.RecordCount()) qryEntidades.RecNo(linha);
}

void TF_Entidade2::B_ExcluiClick(QObject*)
{
    if (!qryEntidades.Active() || qryEntidades.IsEmpty()) return;
    const std::string nome = qryEntidades.FieldByName("NOME").AsString();
    const double id = qryEntidades.FieldByName("ID_ENTIDADE").AsFloat();
    // The set-up of the user must allow every kind the entity holds.
    {
        db::TQuery q(kAlias);
        // Two counts decide. NAO_PERMITIDOS is the number of kinds held by the entity that the
        // user's set-up does not grant: an entity that is Cliente and Fornecedor gives 1 to a user
        // granted only Cliente, and is refused. PERMITIDOS refuses a user with no grants at all,
        // even for an entity without kinds, where the first count is 0. DUAL makes this exactly
        // one row.
        q.SQL.Add("SELECT (SELECT COUNT(*) FROM ZEPRA_VEN.RELACIONAMENTO_ENTIDADE R");
        q.SQL.Add("         WHERE R.ID_ENTIDADE = :ID_ENTIDADE");
        q.SQL.Add("           AND NOT EXISTS (SELECT 1 FROM ZEPRA_VEN.SETUP_ENTIDADE S, ZEPRA_VEN.ITEM_SETUP_ENTIDADE I");
        q.SQL.Add("                            WHERE I.ID_SETUP_ENTIDADE = S.ID_SETUP_ENTIDADE");
        q.SQL.Add("                              AND UPPER(S.USERNAME) = UPPER(USER)");
        q.SQL.Add("                              AND I.ID_TIPO_ENTIDADE = R.ID_TIPO_ENTIDADE");
        q.SQL.Add("                              AND (I.PERMISSAO_CADASTRO = 1 OR I.PERMISSAO_FULL = 1))) NAO_PERMITIDOS,");
        q.SQL.Add("       (SELECT COUNT(*) FROM ZEPRA_VEN.SETUP_ENTIDADE S, ZEPRA_VEN.ITEM_SETUP_ENTIDADE I");
        q.SQL.Add("         WHERE I.ID_SETUP_ENTIDADE = S.ID_SETUP_ENTIDADE");
        q.SQL.Add("           AND UPPER(S.USERNAME) = UPPER(USER)");
        q.SQL.Add("           AND (I.PERMISSAO_CADASTRO = 1 OR I.PERMISSAO_FULL = 1)) PERMITIDOS");
        q.SQL.Add("  FROM DUAL");
        q.ParamByName("ID_ENTIDADE").AsFloat(id);
        q.Open();
        if (q.FieldByName("NAO_PERMITIDOS").AsFloat() > 0 || q.FieldByName("PERMITIDOS").AsFloat() == 0) {
            ui::MessageDlg("Atenção! Usuário sem permissão para Excluir Entidade! Verifique! ", ui::mtError, {ui::mbOK});
            rtl::Abort();
        }
    }
    // The permission check comes before the question, so a user who may not delete is never asked.
    // Any answer but Yes ends here.
    if (ui::MessageBox("Deseja excluir a entidade \"" + nome + "\" (código " + rtl::FloatToStr(id) + ")?", "Mensagem",
                       ui::MB_YESNO | ui::MB_ICONQUESTION) != ui::IDYES)
        return;
    try {
        qryExcluiEntidade.ParamByName("OLD_ID_ENTIDADE").AsFloat(id);
        qryExcluiEntidade.ExecSQL();
    } catch (const db::EDatabaseError& e) {
        // A foreign key violation means other records still point to the entity, which gets a
        // message in the user's terms; any other database error shows its own text.
        const bool relacionada = db::ErrorKind(e) == db::TDBErrorKind::ForeignKeyViolation;
        ui::MessageBox(relacionada ? "A entidade \"" + nome +
                                         "\" não pode ser excluída porque está relacionada a outras informações no sistema."
                                   : e.Message(),
                       "Mensagem", ui::MB_OK | ui::MB_ICONERROR);
        return;
    }
    // Reads the list again with the same text and parameters, so the deleted entity disappears and
    // the filters stay.
    qryEntidades.Close();
    qryEntidades.Open();
}

void TF_Entidade2::B_PreCadastroClick(QObject*)
{
    // Calling an empty std::function throws, so the test is needed even though FormShow disables
    // the button in that case.
    if (FormPreCadastros()) FormPreCadastros()(this);
}

void TF_Entidade2::B_PrintClick(QObject* Sender)
{
    // Set before the inherited method runs, so that it finds this list's grid.
    Grid = ListaEntidades;
    TF_EntryGrid2::B_PrintClick(Sender);
}

// Shows the form F_Entidade2 points to, so that must have been created first.
void AbreEntidade2(bool modal)
{
    const rtl::TDateTime servidor = DataHoraServidor();
    const rtl::TDateTime local = rtl::Now();
    TF_Entidade2* form = F_Entidade2;
    if (!modal) {
        // Clocks read but not compared; the list stays with its owner and
        // closing it only hides it. When the host's application quits, the
        // list goes while the application and the connection still exist:
        // a screen cannot be torn down after them.
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, form, [form] { delete form; });
        form->show();
        return;
    }
    // Frees the form on both ways out below, whether it was shown or refused because of the clock.
    std::unique_ptr<TF_Entidade2> libera(form);
    // Dates count in days, so 0.125 is three hours. With the server at 12:00, a local clock before
    // 09:00 or after 15:00 gets the warning and the list is not shown.
    if (servidor - 0.125 > local || servidor + 0.125 < local)
        ui::MessageDlg("Data/hora do servidor é muito diferente do computador local.", ui::mtWarning, {ui::mbOK});
    else
        ui::ShowModal(*form);
}

void ex_entidade2(void* /*unused*/, bool modal)
{
    // AbreEntidade2 takes the form from this global, so it is assigned before the call. The
    // application owns the form, which lets a non-modal list live on after this returns.
    F_Entidade2 = ui::CreateForm<TF_Entidade2>(quarion::Application());
    AbreEntidade2(modal);
}
