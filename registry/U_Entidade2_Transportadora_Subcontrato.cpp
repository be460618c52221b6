// The carrier form's subcontracting: the type and its payment (company,
// title species, payable account) with the rules by entity kind and the
// configured defaults, the payment card and its bearer, and the two calls
// of the freight-card service, each written to the integration log.
#include "registry/U_Entidade2_Transportadora.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "forms/C_PesquisaGlobal.h"
#include "forms/C_PesquisaGlobal5.h"
#include "frame/U_ZEPRA.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/EventGuard.h"
#include "registry/ControlesCadastro.h"

namespace {

using namespace cadastro;

constexpr const char* kAlias = "Data_Base";

// Stored codes by radio index: 0 is CC, 1 is CF, 2 is CI and 3 is CA. The order must match the
// items given to rgTipoSubcontratacao in CriaSubcontrato, because the handlers test these indexes
// as plain numbers and ValidaTipoSubcontratacao uses them to pick the code it writes back.
const char* const kTipos[] = {"CC", "CF", "CI", "CA"};

// A list that puts the carrier row into edit as it drops down.
class TListaCartao : public QComboBox {
public:
    TListaCartao(QWidget* pai, std::function<void()> abrindo) : QComboBox(pai), abrindo_(std::move(abrindo)) {}
    void showPopup() override
    {
        // The callback runs before the list opens, so the row is already in edit when the user
        // picks an item.
        ui::Guard(this, abrindo_);
        QComboBox::showPopup();
    }

private:
    // Held by value, because the lambda handed in is a local of CriaSubcontrato and is gone once
    // that method returns.
    std::function<void()> abrindo_;
};

// Only the digits of a text (a masked tax number).
std::string Digitos(const std::string& texto)
{
    // Keeps the digits in their order: "12.345/0001-9" gives "1234500019". A text without digits
    // gives an empty string, which GravaLog has to handle apart.
    std::string d;
    for (char c : texto)
        if (c >= '0' && c <= '9') d += c;
    return d;
}

} // namespace

// Sets the SQL of the subcontracting queries and builds the tab with its controls. It opens no
// query and connects no handler: LigaSubcontrato does the connecting and needs these controls to
// exist, so it must run after this method. pcFreteVenda must already exist, since the new tab is
// added to it.
void TF_Entidade2_Transportadora::CriaSubcontrato()
{
    // CTE_VALIDA_CAD_SUBCONTRATADO equal to 1 turns on the rules by entity kind. The columns
    // ending in CF are the defaults for radio index 1, those ending in CIOT the defaults for index
    // 2.
    Linhas(Q_ConfigZepra.SQL, {"SELECT /*PRG # 6003*/ CTE_VALIDA_CAD_SUBCONTRATADO, CTE_CODIGO_EMPENHO_CF,",
                               "       CTE_CODIGO_EMPENHO_CIOT, CTE_EMPRESA_TITULO_CF, CTE_ESPECIE_TITULO_CF,",
                               "       CTE_EMPRESA_TITULO_CIOT, CTE_ESPECIE_TITULO_CIOT FROM ZEPRA.CONFIG_ZEPRA"});
    Linhas(Q_TipoCartao.SQL, {"SELECT /*PRG # 6003*/ * FROM ZEPRA_FIS.V_TIPO_CARTAO"});
    Linhas(Q_Operadora.SQL, {"SELECT /*PRG # 6003*/ * FROM ZEPRA_VEN.V_OPERADORA_CELULAR"});
    Linhas(Q_TipoPropriedade.SQL, {"SELECT /*PRG # 6003*/ * FROM ZEPRA_FIS.V_TIPO_PROPRIEDADE"});
    // The stored name is upper-cased before the comparison, so the parameter must be given in
    // capitals to match.
    Linhas(Q_VerificaAPI.SQL, {"SELECT /*PRG # 6003*/ id_integracao_api, nome, url, usuario, senha",
                               "  FROM zepra_mat.integracao_api WHERE upper(nome) = :Api"});
    Linhas(Q_VerificaRecurso.SQL,
           {"SELECT /*PRG # 6003*/ id_integracao_recurso, stored_procedure url_wsdl, nome_recurso",
            "  FROM zepra_mat.integracao_recurso",
            " WHERE upper(nome_recurso) = 'FINDCARD' AND id_integracao_recurso = :id_integracao_recurso"});
    // The log id comes from the sequence; the other columns come from the parameters GravaLog
    // binds by name. A column added here needs its binding there.
    Linhas(Q_InsertLog.SQL,
           {"INSERT /*PRG # 6003*/ INTO zepra_mat.integracao_log",
            "  (id_integracao_log, id_integracao_recurso, timestamp_log, identificador, chave, situacao,",
            "   json_retorno, mensagem_retorno, resolve_integracao, json_envio)",
            "VALUES (nextval('zepra_mat.sq_integracao_log'), :id_integracao_recurso, :timestamp_log, :identificador,",
            "        :chave, :situacao, :json_retorno, :mensagem_retorno, :resolve_integracao, :json_envio)"});
    // Gathers the fields of the card request, already shaped for it. Phones are cut by position:
    // "(11)3456-7890" gives DDD_FONE "011" and TELEFONE "34567890", so a number masked otherwise
    // is cut wrongly. With no phone the area code is just "0". RNTRC is padded with zeros to nine
    // characters, so 1234567 becomes "001234567". The test on T.RNTRC drops entities without a
    // carrier row or without that number, so the query then returns nothing, which
    // btnIncluirCartaoClick reports.
    Linhas(QueryIncluirCartao.SQL,
           {"SELECT /*PRG # 6003*/ E.tipo_entidade, nvl(E.NUMERO_RG, t.portador_rg) RG, F.UF_EMISSAO_RG,",
            "       F.DATA_EMISSAO_RG, F.SEXO, E.NOME, E.ENDERECO, E.BAIRRO, E.CIDADE, E.UF, E.CPF_CNPJ,",
            "       NVL(E.DATA_NASCIMENTO, T.PORTADOR_DATA_NASCIMENTO) DATA_NASCIMENTO,",
            "       REGEXP_REPLACE(E.NUMERO, '[^[:digit:]]', '', 'g') NUMERO,",
            "       NVL(E.COMPLEMENTO_ENDERECO, '') || ', número ' || NVL(E.NUMERO, '') Complemento_Endereco, P.DESCRICAO,",
            "       REPLACE(E.CEP, '-', '') CEP, T.RESIDE_DESDE, T.portador_nome, T.TIPO_PROPRIEDADE,",
            "       T.NUMERO_CONTROLE, T.OPERADORA_CELULAR,",
            "       CASE WHEN E.tipo_entidade = 'F' THEN E.cpf_cnpj ELSE T.portador_cpf END CPF,",
            "       LPAD(T.RNTRC::varchar, 9, '0') RNTRC, REPLACE(T.NUMERO_CARTAO, ' ', '') NUMERO_CARTAO,",
            "       E.FONE fone, E.CELULAR NRO_CELULAR, '0' || NVL(SUBSTR(E.FONE, 2, 2), '') DDD_FONE,",
            "       '0' || NVL(SUBSTR(E.CELULAR, 2, 2), '') DDD_CELULAR, REPLACE(SUBSTR(E.FONE, 5, 13), '-', '') TELEFONE,",
            "       REPLACE(SUBSTR(E.CELULAR, 5, 13), '-', '') CELULAR",
            "  FROM ZEPRA_VEN.ENTIDADE E", "  LEFT JOIN ZEPRA_FIS.PAIS P ON P.ID_PAIS = E.ID_PAIS",
            "  LEFT JOIN ZEPRA_RH.FUNCIONARIO F ON F.ID_ENTIDADE = E.ID_ENTIDADE",
            "  LEFT JOIN ZEPRA_VEN.TRANSPORTADORA T ON T.ID_ENTIDADE = E.ID_ENTIDADE",
            " WHERE T.RNTRC IS NOT NULL AND E.ID_ENTIDADE = :ID_ENTIDADE"});

    ui::TDataSource* ds = DsqryTransportadora;
    tsSubcontratacao = Nomeado(new QWidget(pcFreteVenda), "tsSubcontratacao");
    pcFreteVenda->addTab(tsSubcontratacao, QString::fromUtf8("Subcontratação"));
    QWidget* p = tsSubcontratacao;
    auto* g = new QGridLayout(p);
    chkSubcontratado = Caixa(p, "chkSubcontratado", "Subcontratado", ds, "SUBCONTRATADO");
    g->addWidget(chkSubcontratado, 0, 0, 1, 4);
    rgTipoSubcontratacao = Radio(p, "rgTipoSubcontratacao", "Tipo Subcontratação", ds, "TIPO_SUBCONTRATACAO",
                                 {{"Conta Corrente", "CC"}, {"Carta Frete", "CF"}, {"CIOT Manual", "CI"},
                                  {"CIOT Automático", "CA"}});
    g->addWidget(rgTipoSubcontratacao, 1, 0, 1, 4);
    // Each entry holds the addresses of three member pointers, a name stem, the label, the code
    // field and the description field. The stem names all three controls: "EmpresaLocal" gives
    // edtEmpresaLocal, btnEmpresaLocal and txtEmpresaLocal.
    const std::tuple<ui::TDBEdit**, ui::TSpeedButton**, ui::TDBEdit**, const char*, const char*, const char*,
                     const char*>
        pagamento[] = {
            {&edtEmpresaLocal, &btnEmpresaLocal, &txtEmpresaLocal, "EmpresaLocal", "Empresa Local",
             "EMPRESA_LOCAL_PAGAR", "DESCRICAO_LOCAL_PAGAR"},
            {&edtEspecieTitulo, &btnEspecieTitulo, &txtEspecieTitulo, "EspecieTitulo", "Espécie Título",
             "CODIGO_ESPECIE", "DESCRICAO_ESPECIE_TITULO"},
            {&edtContaContabil, &btnContaContabil, &txtContaContabil, "ContaContabil", "Conta Contábil",
             "CODIGO_EMPENHO_PAGAR", "DESCRICAO_EMPENHO"}};
    // The check box and the radio group take rows 0 and 1. The payment lines fill rows 2 to 4, the
    // card group goes to row 5 and row 6 takes the spare height.
    int l = 2;
    for (const auto& [edit, botao, texto, nome, rotulo, campo, descricao] : pagamento) {
        const std::string n(nome);
        g->addWidget(Rotulo(p, rotulo), l, 0);
        *edit = Edit(p, ("edt" + n).c_str(), ds, campo);
        g->addWidget(*edit, l, 1);
        *botao = Botao(p, ("btn" + n).c_str());
        g->addWidget(*botao, l, 2);
        *texto = Texto(p, ("txt" + n).c_str(), ds, descricao);
        g->addWidget(*texto, l++, 3);
    }
    gbCartao = Nomeado(new QGroupBox(QString::fromUtf8("Cartão"), p), "gbCartao");
    g->addWidget(gbCartao, l++, 0, 1, 4);
    g->setRowStretch(l, 1);
    auto* c = new QVBoxLayout(gbCartao);
    pcCartao = Nomeado(new QTabWidget(gbCartao), "pcCartao");
    c->addWidget(pcCartao);
    tsDadosCartao = Nomeado(new QWidget(pcCartao), "tsDadosCartao");
    pcCartao->addTab(tsDadosCartao, QString::fromUtf8("Dados do Cartão"));
    tsPortador = Nomeado(new QWidget(pcCartao), "tsPortador");
    pcCartao->addTab(tsPortador, "Portador");
    // The three card lists are not bound to a field, so picking an item would not put the row into
    // edit by itself. They get this callback to do it. A closed query is left alone, as it has no
    // row to edit.
    auto abrindo = [this] {
        if (QryTransportadora.Active() && !Editando()) DsqryTransportadora->Edit();
    };
    {
        QWidget* d = tsDadosCartao;
        auto* gd = new QGridLayout(d);
        gd->addWidget(Rotulo(d, "Banco"), 0, 0);
        edtBanco = Edit(d, "edtBanco", ds, "CODIGO_BANCO");
        gd->addWidget(edtBanco, 0, 1);
        btnBanco = Botao(d, "btnBanco");
        gd->addWidget(btnBanco, 0, 2);
        txtBanco = Texto(d, "txtBanco", ds, "DESCRICAO_BANCO");
        gd->addWidget(txtBanco, 0, 3);
        gd->addWidget(Rotulo(d, "Número"), 1, 0);
        edtNumeroCartao = Edit(d, "edtNumeroCartao", ds, "NUMERO_CARTAO");
        gd->addWidget(edtNumeroCartao, 1, 1);
        gd->addWidget(Rotulo(d, "Tipo"), 1, 2);
        cbTipoCartao = Nomeado(new TListaCartao(d, abrindo), "cbTipoCartao");
        gd->addWidget(cbTipoCartao, 1, 3);
        gd->addWidget(Rotulo(d, "Número Controle"), 2, 0);
        edtNumeroControle = Edit(d, "edtNumeroControle", ds, "NUMERO_CONTROLE");
        gd->addWidget(edtNumeroControle, 2, 1);
        btnConsultar = Botao(d, "btnConsultar", "Consultar");
        gd->addWidget(btnConsultar, 2, 2);
        btnIncluirCartao = Botao(d, "btnIncluirCartao", "Incluir Cartão");
        gd->addWidget(btnIncluirCartao, 2, 3);
        gd->addWidget(Rotulo(d, "Status"), 3, 0);
        // Display only: btnConsultarClick writes the status from the service's answer, and
        // unticking the subcontracting box clears it.
        edtStatus = Texto(d, "edtStatus", ds, "STATUS");
        gd->addWidget(edtStatus, 3, 1, 1, 3);
    }
    {
        QWidget* d = tsPortador;
        auto* gp = new QGridLayout(d);
        edtPortadorNome = Edit(d, "edtPortadorNome", ds, "PORTADOR_NOME");
        cbOperadora = Nomeado(new TListaCartao(d, abrindo), "cbOperadora");
        cbTipoPropriedade = Nomeado(new TListaCartao(d, abrindo), "cbTipoPropriedade");
        auto data = [d, ds](const char* nome, const char* campo) {
            auto* e = Nomeado(new ui::TcxDBDateEdit(d), nome);
            e->setDisplayFormat("dd/MM/yyyy");
            e->SetDataSource(ds);
            e->SetDataField(campo);
            return e;
        };
        edtResideDesde = data("edtResideDesde", "RESIDE_DESDE");
        edtPortadorRG = Edit(d, "edtPortadorRG", ds, "PORTADOR_RG");
        edtPortadorCPF = Edit(d, "edtPortadorCPF", ds, "PORTADOR_CPF");
        edtPortadorNascimento = data("edtPortadorNascimento", "PORTADOR_DATA_NASCIMENTO");
        const std::pair<const char*, QWidget*> linhas[] = {
            {"Portador Nome", edtPortadorNome}, {"Operadora Celular", cbOperadora},
            {"Tipo Propriedade", cbTipoPropriedade}, {"Reside desde", edtResideDesde}, {"RG", edtPortadorRG},
            {"CPF", edtPortadorCPF}, {"Data Nacimento", edtPortadorNascimento}};
        int i = 0;
        for (const auto& [rotulo, w] : linhas) {
            gp->addWidget(Rotulo(d, rotulo), i, 0);
            gp->addWidget(w, i++, 1);
        }
    }
}

void TF_Entidade2_Transportadora::LigaSubcontrato()
{
    // Qt emits clicked for the user's action, not for setChecked, so setting the box from code
    // doesn't run the handler that clears the row's fields.
    ui::Connect(chkSubcontratado, &QCheckBox::clicked, this, [this] { chkSubcontratadoClick(chkSubcontratado); });
    ui::Connect(rgTipoSubcontratacao, &ui::TRadioGroup::clicked, this,
                [this] { rgTipoSubcontratacaoClick(rgTipoSubcontratacao); });
    // Ties each payment code to its button, the method that runs on leaving it, and its search.
    // Each search returns the code in the first column and the description in the second.
    const std::tuple<ui::TDBEdit*, ui::TSpeedButton*, void (TF_Entidade2_Transportadora::*)(QObject*), const char*>
        codigos[] = {
            {edtEmpresaLocal, btnEmpresaLocal, &TF_Entidade2_Transportadora::edtEmpresaLocalExit,
             "SELECT /*PRG # 6003*/ EM.CODIGO_EMPRESA \"Código\", EM.RAZAO_SOCIAL \"Descrição\" FROM ZEPRA_FIS.EMPRESA EM"
             " ORDER BY EM.RAZAO_SOCIAL"},
            {edtEspecieTitulo, btnEspecieTitulo, &TF_Entidade2_Transportadora::edtEspecieTituloExit,
             "SELECT /*PRG # 6003*/ ET.CODIGO_ESPECIE \"Código\", ET.DESCRICAO \"Descrição\" FROM ZEPRA_FIN.ESPECIE_TITULO"
             " ET ORDER BY ET.DESCRICAO"},
            {edtContaContabil, btnContaContabil, &TF_Entidade2_Transportadora::edtContaContabilExit,
             "SELECT /*PRG # 6003*/ E.CODIGO_EMPENHO \"Código\", E.DESCRICAO \"Descrição\" FROM ZEPRA_GER.EMPENHO E,"
             " ZEPRA_GER.GRUPO_EMPENHO G, ZEPRA_FIS.CONTA_CONTABIL CC WHERE E.CODIGO_EMPENHO::varchar = CC.CONTA"
             " AND E.CODIGO_GRUPO_EMPENHO = G.CODIGO_GRUPO_EMPENHO AND G.TIPO IN ('R', 'I') AND E.ATIVO = 1"
             " AND E.TIPO_EMPENHO_FINANCEIRO = 1 AND PKG_CONTA_CONTABIL.POSSUI_FILHOS(CC.CODIGO_CONTA_CONTABIL) = 0"
             " ORDER BY E.CODIGO_EMPENHO"}};
    for (const auto& [e, b, s, sql] : codigos) {
        // Plain copies for the lambdas below: they outlive this local table, and a C++17 lambda
        // can't capture a structured binding.
        ui::TDBEdit* edit = e;
        ui::TSpeedButton* botao = b;
        const auto saida = s;
        const std::string pesquisa = sql;
        edit->OnExit = [this, saida](QObject* sender) { (this->*saida)(sender); };
        edit->installEventFilter(this);
        ui::Connect(botao, &QToolButton::clicked, this, [this, edit, botao, saida, pesquisa] {
            if (!botao->isEnabled()) return;
            if (edit->isEnabled() && edit->isVisible()) edit->setFocus();
            const rtl::Variant codigo = F_PesquisaGlobal5->Open(pesquisa, 1, 2, 3, pgWordSearch, "");
            // Nothing picked: the row stays as it was and no edit is started.
            if (codigo.IsNull()) return;
            if (!Editando()) DsqryTransportadora->Edit();
            // The target field is read from the edit itself, so one lambda serves the three codes.
            // Writing the field doesn't fire OnExit, so the leave method is called next to bring
            // in the description.
            QryTransportadora.FieldByName(edit->DataField()).AsVariant(codigo);
            (this->*saida)(edit);
        });
    }
    // The card's and bearer's texts share the paying company's leave rule
    // and search.
    for (ui::TDBEdit* e : {edtNumeroCartao, edtNumeroControle, edtPortadorNome, edtPortadorRG, edtPortadorCPF}) {
        // edtEmpresaLocalExit ignores its sender and works on EMPRESA_LOCAL_PAGAR. Leaving one of
        // these five edits therefore looks up the paying company again, and an unknown company
        // sends the focus to edtEmpresaLocal.
        e->OnExit = [this](QObject* sender) { edtEmpresaLocalExit(sender); };
        e->installEventFilter(this);
    }
    edtBanco->OnExit = [this](QObject* s) { edtBancoExit(s); };
    edtBanco->installEventFilter(this);
    ui::Connect(btnBanco, &QToolButton::clicked, this, [this] { btnBancoClick(btnBanco); });
    ui::Connect(pcCartao, &QTabWidget::currentChanged, this, [this] { pcCartaoChange(pcCartao); });
    // Applies again, on each change of tab, the rule that ends rgTipoSubcontratacaoClick: the card
    // group belongs to index 3, the automatic CIOT.
    ui::Connect(pcFreteVenda, &QTabWidget::currentChanged, this,
                [this] { gbCartao->setVisible(rgTipoSubcontratacao->ItemIndex() == 3); });
    ui::Connect(btnConsultar, &QToolButton::clicked, this, [this] { btnConsultarClick(btnConsultar); });
    ui::Connect(btnIncluirCartao, &QToolButton::clicked, this, [this] { btnIncluirCartaoClick(btnIncluirCartao); });
    // The position in this array is the index into ChavesCartao: 0 for the card type, 1 for the
    // phone operator, 2 for the property type. MostraListasCartao repeats the same order, and the
    // two must change together.
    QComboBox* listas[] = {cbTipoCartao, cbOperadora, cbTipoPropriedade};
    for (std::size_t i = 0; i < 3; ++i) {
        QComboBox* lista = listas[i];
        // activated is emitted for the user's choice only, so MostraListasCartao can move the
        // lists without overwriting the keys. The key goes to ChavesCartao, not to the row.
        ui::Connect(lista, &QComboBox::activated, this,
                    [this, lista, i] { ChavesCartao[i] = lista->currentData().toDouble(); });
    }
}

void TF_Entidade2_Transportadora::MostraListasCartao()
{
    QComboBox* listas[] = {cbTipoCartao, cbOperadora, cbTipoPropriedade};
    for (std::size_t i = 0; i < 3; ++i) {
        // findData returns -1 for a key the list doesn't hold, and the list then shows its first
        // item. The key itself is not changed, so what is shown and what is kept can differ.
        const int at = listas[i]->findData(ChavesCartao[i]);
        listas[i]->setCurrentIndex(at < 0 ? 0 : at);
    }
}

void TF_Entidade2_Transportadora::chkSubcontratadoClick(QObject*)
{
    db::TQuery& t = QryTransportadora;
    if (chkSubcontratado->isChecked()) {
        rgTipoSubcontratacao->setEnabled(true);
        // The default type is given only to a row in edit that has none, and only while the
        // configured check is on: entity kind "J" gets CF, other kinds CC. A type already chosen
        // is kept.
        if (Editando() && Vazio(t.FieldByName("TIPO_SUBCONTRATACAO")) &&
            Q_ConfigZepra.FieldByName("CTE_VALIDA_CAD_SUBCONTRATADO").AsFloat() == 1) {
            t.FieldByName("TIPO_SUBCONTRATACAO")
                .AsString(Entidade().FieldByName("TIPO_ENTIDADE").AsString() == "J" ? "CF" : "CC");
        }
    } else {
        rgTipoSubcontratacao->setEnabled(false);
        // Unticking wipes the payment, card and bearer data, but only in a row being edited; a row
        // merely browsed keeps its values.
        if (Editando()) {
            for (const char* c : {"EMPRESA_LOCAL_PAGAR", "CODIGO_ESPECIE", "ESPECIE_TITULO_PAGAR", "CODIGO_EMPENHO_PAGAR",
                                  "DESCRICAO_LOCAL_PAGAR", "DESCRICAO_ESPECIE_TITULO", "DESCRICAO_EMPENHO",
                                  "CODIGO_BANCO", "NUMERO_CARTAO", "NUMERO_CONTROLE", "STATUS", "PORTADOR_CPF",
                                  "PORTADOR_RG", "PORTADOR_NOME", "PORTADOR_DATA_NASCIMENTO", "RESIDE_DESDE",
                                  "TIPO_CARTAO", "OPERADORA_CELULAR", "TIPO_PROPRIEDADE", "TIPO_SUBCONTRATACAO"})
                t.FieldByName(c).Clear();
            // The lists' keys live outside the row, so clearing its fields doesn't reach them.
            // They are zeroed here and the lists redrawn to match.
            ChavesCartao = {};
            MostraListasCartao();
        }
    }
    // Run after both branches, so that the payment edits, their buttons and the card group follow
    // the type just set or cleared.
    rgTipoSubcontratacaoClick(rgTipoSubcontratacao);
}

void TF_Entidade2_Transportadora::rgTipoSubcontratacaoClick(QObject*)
{
    const int indice = rgTipoSubcontratacao->ItemIndex();
    // A refusal has by then moved the group to an allowed type and run this handler again for it.
    // The outer call must stop here, or it would apply the refused index over that result.
    if (!ValidaTipoSubcontratacao(indice)) return;
    // Index 0, the current account, has no payment data; the types at 1 to 3 do.
    const bool pago = indice != 0;
    for (ui::TDBEdit* e : {edtEmpresaLocal, edtEspecieTitulo, edtContaContabil}) {
        e->setReadOnly(!pago);
        // The edits are made read-only and taken out of the tab order rather than disabled.
        e->setFocusPolicy(pago ? Qt::StrongFocus : Qt::NoFocus);
        Cor(e, pago);
    }
    for (ui::TSpeedButton* b : {btnEmpresaLocal, btnEspecieTitulo, btnContaContabil}) b->setEnabled(pago);
    if (!pago) {
        // The codes and descriptions of the payment go together, so no description is left without
        // its code. Outside an edit nothing is cleared.
        if (Editando())
            for (const char* c : {"EMPRESA_LOCAL_PAGAR", "CODIGO_ESPECIE", "ESPECIE_TITULO_PAGAR", "CODIGO_EMPENHO_PAGAR",
                                  "DESCRICAO_LOCAL_PAGAR", "DESCRICAO_ESPECIE_TITULO", "DESCRICAO_EMPENHO"})
                QryTransportadora.FieldByName(c).Clear();
    } else {
        PreencheDadosPagamento(indice);
    }
    // While the configured check applies, neither kind "J" nor kind "F" can stay on index 3, so
    // for them the card group shows only with that check off or the box unticked.
    gbCartao->setVisible(indice == 3);
}

bool TF_Entidade2_Transportadora::ValidaTipoSubcontratacao(int indice)
{
    db::TQuery& t = QryTransportadora;
    // The rules by entity kind hold only for a ticked box and a configuration flag of 1; otherwise
    // any index passes and nothing is written.
    if (!chkSubcontratado->isChecked() || Q_ConfigZepra.FieldByName("CTE_VALIDA_CAD_SUBCONTRATADO").AsFloat() != 1)
        return true;
    const std::string tipo = Entidade().FieldByName("TIPO_ENTIDADE").AsString();
    // A refused choice goes back to an allowed one, which the row takes.
    auto volta = [&](int para, const char* mensagem) {
        // The handler called below validates again, this time with the index put here. The
        // recursion ends there because the index is one the entity kind allows: 1 for "J", 0 or 2
        // for "F". The false returned then stops the outer call.
        rgTipoSubcontratacao->SetItemIndex(para);
        if (Editando()) t.FieldByName("TIPO_SUBCONTRATACAO").AsString(kTipos[para]);
        ui::MessageDlg(mensagem, ui::mtInformation, {ui::mbOK});
        rgTipoSubcontratacaoClick(rgTipoSubcontratacao);
        return false;
    };
    auto conta = [&](const char* configurada) {
        // The configured account is only a default: an account already in the row, neither null
        // nor zero, is kept. When the default is used, the row goes into edit first and the leave
        // method then fetches the description.
        if (!NuloOuZero(t.FieldByName("CODIGO_EMPENHO_PAGAR"))) return;
        if (!Editando()) DsqryTransportadora->Edit();
        t.FieldByName("CODIGO_EMPENHO_PAGAR").AsVariant(Q_ConfigZepra.FieldByName(configurada).AsVariant());
        edtContaContabilExit(edtContaContabil);
    };
    if (tipo == "J") {
        // Kind "J" may only use index 1, so each other choice, including none, ends on Carta
        // Frete.
        if (indice != 1)
            return volta(1, "Para Transportadora do tipo Juridica só é permitido selecionar o Tipo Subcontratação - "
                            "Carta Frete.");
        conta("CTE_CODIGO_EMPENHO_CF");
        return true;
    }
    if (tipo == "F") {
        // Kind "F" may use 0 or 2. A refused choice returns to 2 if the stored type was CI, else
        // to 0: with CI stored, a click on index 3 lands on 2; with nothing stored, on 0. OldValue
        // is read because the current value may already be the refused one.
        if (indice != 0 && indice != 2) {
            const rtl::Variant guardado = t.FieldByName("TIPO_SUBCONTRATACAO").OldValue();
            return volta(!guardado.IsNull() && guardado.AsString() == "CI" ? 2 : 0,
                         "Para Transportadora do tipo Fisica só é permitido selecionar os Tipos Subcontratação - Conta "
                         "Corrente e CIOT Manual.");
        }
        // Index 0 takes no account, so the default is offered for the manual CIOT only.
        if (indice == 2) conta("CTE_CODIGO_EMPENHO_CIOT");
        return true;
    }
    // Other entity kinds are not restricted and get no default account.
    return true;
}

void TF_Entidade2_Transportadora::PreencheDadosPagamento(int indice)
{
    // Only indexes 1 and 2 have defaults in the configuration; the automatic CIOT is filled in by
    // hand.
    if (indice != 1 && indice != 2) return;
    db::TQuery& c = Q_ConfigZepra;
    const db::TField& empresa = c.FieldByName(indice == 1 ? "CTE_EMPRESA_TITULO_CF" : "CTE_EMPRESA_TITULO_CIOT");
    const db::TField& especie = c.FieldByName(indice == 1 ? "CTE_ESPECIE_TITULO_CF" : "CTE_ESPECIE_TITULO_CIOT");
    db::TQuery& t = QryTransportadora;
    // Company and species are filled as a pair: both must be configured and both still empty in
    // the row. A row with just one of them is left as the user made it.
    if (Vazio(empresa) || Vazio(especie) || !Vazio(t.FieldByName("EMPRESA_LOCAL_PAGAR")) ||
        !Vazio(t.FieldByName("CODIGO_ESPECIE")))
        return;
    if (!Editando()) DsqryTransportadora->Edit();
    t.FieldByName("EMPRESA_LOCAL_PAGAR").AsVariant(empresa.AsVariant());
    edtEmpresaLocalExit(edtEmpresaLocal);
    // The configuration holds the species' sequential number, while the row needs its code. The
    // lookup turns one into the other, and the leave method then finds the description by that
    // code.
    t.FieldByName("CODIGO_ESPECIE")
        .AsVariant(BuscaCampo("ZEPRA_FIN.ESPECIE_TITULO", "CODIGO_ESPECIE", "SEQUENCIAL_ESPECIE_TITULO", "",
                              especie.AsVariant()));
    edtEspecieTituloExit(edtEspecieTitulo);
}

namespace {

// A payment code left: its description found, or cleared with a warning.
void SaidaPagamento(TF_Entidade2_Transportadora& f, const char* campo, const char* descricao,
                    const std::function<rtl::Variant(const rtl::Variant&)>& busca, const char* mensagem,
                    ui::TDBEdit* edit)
{
    db::TQuery& t = f.QryTransportadora;
    if (!t.Active()) return;
    // The description is a field of the row, so the row must be in edit before it can be written.
    // Just leaving a payment edit therefore starts an edit, even if the code didn't change.
    if (!f.Editando()) f.DsqryTransportadora->Edit();
    // An empty code is allowed: its description goes too, with no warning.
    if (Vazio(t.FieldByName(campo))) {
        t.FieldByName(descricao).Clear();
        return;
    }
    const rtl::Variant achada = busca(t.FieldByName(campo).AsVariant());
    // Stored even when null, so an unknown code doesn't keep the previous description. The code
    // itself stays in the row; the user is warned and sent back to the edit, but nothing is
    // aborted and the caller goes on.
    t.FieldByName(descricao).AsVariant(achada);
    if (!achada.IsNull()) return;
    ui::MessageDlg(mensagem, ui::mtWarning, {ui::mbOK});
    if (edit->isEnabled() && edit->isVisible()) edit->setFocus();
}

} // namespace

void TF_Entidade2_Transportadora::edtEmpresaLocalExit(QObject*)
{
    SaidaPagamento(
        *this, "EMPRESA_LOCAL_PAGAR", "DESCRICAO_LOCAL_PAGAR",
        [](const rtl::Variant& v) { return BuscaCampo("ZEPRA_FIS.EMPRESA", "RAZAO_SOCIAL", "CODIGO_EMPRESA", "", v); },
        "ATENÇÃO! Empresa Local não localizada, por favor verifique!", edtEmpresaLocal);
}

void TF_Entidade2_Transportadora::edtEspecieTituloExit(QObject*)
{
    SaidaPagamento(
        *this, "CODIGO_ESPECIE", "DESCRICAO_ESPECIE_TITULO",
        [](const rtl::Variant& v) { return BuscaCampo("ZEPRA_FIN.ESPECIE_TITULO", "DESCRICAO", "CODIGO_ESPECIE", "", v); },
        "ATENÇÃO! Espécie do Título não localizada, por favor verifique!", edtEspecieTitulo);
}

// The account's description comes from DescricaoEmpenhoPagar, not from a plain BuscaCampo. That
// function therefore decides which accounts count as found, and a null from it brings the warning.
void TF_Entidade2_Transportadora::edtContaContabilExit(QObject*)
{
    SaidaPagamento(
        *this, "CODIGO_EMPENHO_PAGAR", "DESCRICAO_EMPENHO",
        [](const rtl::Variant& v) { return DescricaoEmpenhoPagar(v.AsString()); },
        "ATENÇÃO! Conta Contábil não localizada, por favor verifique!", edtContaContabil);
}

void TF_Entidade2_Transportadora::edtBancoExit(QObject*)
{
    db::TQuery& t = QryTransportadora;
    // Unlike the payment codes, leaving the bank doesn't start an edit, and an unknown bank only
    // blanks the description, with no message.
    if (!Editando() || t.FieldByName("CODIGO_BANCO").IsNull()) return;
    t.FieldByName("DESCRICAO_BANCO")
        .AsVariant(BuscaCampo("ZEPRA_FIN.BANCO", "NOME", "CODIGO_BANCO", "", t.FieldByName("CODIGO_BANCO").AsVariant()));
}

void TF_Entidade2_Transportadora::btnBancoClick(QObject*)
{
    if (!btnBanco->isEnabled()) return;
    edtBanco->setFocus();
    TF_PesquisaGlobal& p = *F_PesquisaGlobal;
    // The query belongs to the search form and is reused, so it is closed before its text is
    // replaced.
    p.Query->Close();
    Linhas(p.Query->SQL, {"SELECT /*PRG # 4371*/ Nome \"Nome\", Codigo_Banco \"Código\" FROM ZEPRA_FIN.Banco WHERE "
                          "nome like :wordsearch "});
    // The bank code is the second column of this query, after the name. Changing the column order
    // means changing this number. WordSearch goes with the :wordsearch parameter in the text.
    p.ResultField = 2;
    p.WordSearch = true;
    const rtl::Variant banco = p.Open();
    if (banco.IsNull()) return;
    if (!Editando()) DsqryTransportadora->Edit();
    QryTransportadora.FieldByName("CODIGO_BANCO").AsInteger(int(banco.AsFloat()));
    edtBancoExit(edtBanco);
}

void TF_Entidade2_Transportadora::pcCartaoChange(QObject*)
{
    // The bearer's edits start disabled and are opened again only for a company's row in edit.
    for (ui::TDBEdit* e : {edtPortadorCPF, edtPortadorRG, edtPortadorNome}) e->setEnabled(false);
    if (!Editando()) return;
    db::TQuery& e = Entidade();
    if (e.FieldByName("TIPO_ENTIDADE").AsString() == "J") {
        for (ui::TDBEdit* w : {edtPortadorCPF, edtPortadorRG, edtPortadorNome}) w->setEnabled(true);
        return;
    }
    // An individual bears its own card.
    db::TQuery& t = QryTransportadora;
    // The copy is repeated on each change of card tab while the row is in edit, so the entity's
    // own data replaces whatever the bearer fields held. This is why the edits stay disabled for
    // this kind.
    t.FieldByName("PORTADOR_CPF").AsVariant(e.FieldByName("CPF_CNPJ").AsVariant());
    t.FieldByName("PORTADOR_RG").AsVariant(e.FieldByName("NUMERO_RG").AsVariant());
    t.FieldByName("PORTADOR_NOME").AsVariant(e.FieldByName("NOME").AsVariant());
}

// --- The freight-card service -------------------------------------------------------------------

void TF_Entidade2_Transportadora::VerificaIntegracao()
{
    // Leaves the two queries open on the service's row and the resource's row. Chama reads the
    // address and the login from the first, GravaLog the resource id from the second, so both
    // buttons call this method before them. A missing row aborts the click, so no call is made and
    // nothing is logged.
    Q_VerificaAPI.Close();
    Q_VerificaAPI.ParamByName("Api").AsString("PAMCARD");
    Q_VerificaAPI.Open();
    // Without its address there is nothing to call either.
    if (Q_VerificaAPI.IsEmpty() || Vazio(Q_VerificaAPI.FieldByName("url"))) {
        ui::ShowMessage("ATENÇÃO! Não foi encontrado nenhum cadastro de API referente a PamCard para executar a "
                        "consulta.");
        rtl::Abort();
    }
    Q_VerificaRecurso.Close();
    Q_VerificaRecurso.ParamByName("id_integracao_recurso")
        .AsFloat(Q_VerificaAPI.FieldByName("id_integracao_api").AsFloat());
    Q_VerificaRecurso.Open();
    if (Q_VerificaRecurso.IsEmpty()) {
        ui::ShowMessage("ATENÇÃO! Não foi encontrado nenhum cadastro do recurso referente a consulta de cartão da "
                        "PamCard.");
        rtl::Abort();
    }
}

void TF_Entidade2_Transportadora::GravaLog(const std::string& identificador, const ARFields& campos,
                                           const TReturnPamCard& retorno, const std::string& situacao,
                                           rtl::TDateTime momento)
{
    // The request is logged as one "title = value" piece per field, each ended by a carriage
    // return. Empty fields are left out of the log, though they are still in the list given to the
    // service.
    std::string envio;
    for (const RFields& c : campos)
        if (!c.value.empty()) envio += TTComunicacaoPamCard::fieldsTitle(c.field) + " = " + c.value + "\r";
    db::TQuery& q = Q_InsertLog;
    q.ParamByName("id_integracao_recurso").AsFloat(Q_VerificaRecurso.FieldByName("id_integracao_recurso").AsFloat());
    q.ParamByName("timestamp_log").AsDateTime(momento);
    q.ParamByName("identificador").AsString(identificador);
    // The company's tax number as its digits: a masked one is a number too.
    const std::string chave = Digitos(CNPJ_Empresa);
    // std::stod throws on an empty string, so a text without digits is logged as null. Otherwise
    // "12.345.678/0001-95" is logged as 12345678000195; fourteen digits fit a double exactly.
    if (chave.empty()) q.ParamByName("chave").Clear();
    else q.ParamByName("chave").AsFloat(std::stod(chave));
    q.ParamByName("situacao").AsString(situacao);
    q.ParamByName("json_retorno").AsString(retorno.toString());
    q.ParamByName("mensagem_retorno").AsString(retorno.Valor(1));
    // 1 marks a call whose result code is not zero, the same test by which btnIncluirCartaoClick
    // tells an error from a success.
    q.ParamByName("resolve_integracao").AsInteger(retorno.FCodigoResultado != 0 ? 1 : 0);
    q.ParamByName("json_envio").AsString(envio);
    q.ExecSQL();
}

namespace {

// The client is built for a single call from the API row left open by VerificaIntegracao; spaces
// around the address are trimmed. The caller owns the answer.
std::unique_ptr<TReturnPamCard> Chama(db::TQuery& api, TContext contexto, const ARFields& campos)
{
    const TTComunicacaoPamCard cliente(rtl::Trim(api.FieldByName("url").AsString()),
                                       api.FieldByName("usuario").AsString(), api.FieldByName("senha").AsString());
    return cliente.getPamCard(contexto, campos);
}

} // namespace

void TF_Entidade2_Transportadora::btnConsultarClick(QObject*)
{
    db::TQuery& t = QryTransportadora;
    // Brings text still in the edit into the field, so a card number just typed counts in the test
    // below and in the request.
    edtNumeroCartao->UpdateRecord();
    if (!t.Active() || t.FieldByName("NUMERO_CARTAO").IsNull()) {
        ui::MessageDlg("Não existe cartão cadastrado. Verifique.", ui::mtWarning, {ui::mbOK});
        rtl::Abort();
    }
    VerificaIntegracao();
    const ARFields campos = {{TFields::fContratanteDocNum, CNPJ_Empresa},
                             {TFields::fCartaoNum, t.FieldByName("NUMERO_CARTAO").AsString()}};
    const std::unique_ptr<TReturnPamCard> retorno = Chama(Q_VerificaAPI, TContext::cFinCard, campos);
    // The call is logged before the row is touched, so a failure while saving the status doesn't
    // lose the log entry.
    GravaLog(TTComunicacaoPamCard::contextTitle(TContext::cFinCard), campos, *retorno, retorno->Valor(6), rtl::Date());
    ui::ShowMessage(retorno->Valor(1));
    if (!Editando()) DsqryTransportadora->Edit();
    // The status is the answer's value 6, then " - " and the time of the query. In this format nn
    // stands for the minutes, as mm is the month.
    t.FieldByName("STATUS").AsString(retorno->Valor(6) + " - " + rtl::FormatDateTime("dd/mm/yyyy hh:nn:ss", rtl::Now()));
    // The status is written at once.
    t.Post();
    // ApplyUpdates sends the cached changes and CommitUpdates then clears the cache, so the order
    // matters. The whole row was posted, so other changes pending in it are saved along with the
    // status.
    t.ApplyUpdates();
    t.CommitUpdates();
}

void TF_Entidade2_Transportadora::btnIncluirCartaoClick(QObject*)
{
    db::TQuery& q = QueryIncluirCartao;
    // The request is built from the stored rows, not from the controls, so changes the user has
    // not saved yet are not sent. Closing first makes the query run again for the current entity.
    q.Close();
    q.ParamByName("ID_ENTIDADE").AsFloat(Entidade().FieldByName("ID_ENTIDADE").AsFloat());
    q.Open();
    if (q.IsEmpty()) {
        ui::MessageDlg("Verifique o RNTRC está preenchido na aba Conhecimento de Transporte.", ui::mtWarning,
                       {ui::mbOK});
        rtl::Abort();
    }
    VerificaIntegracao();
    // A null becomes an empty string and a date becomes day, month and year with slashes; other
    // types use their own text. The address and status fields below can thus be read alike,
    // whatever their column type.
    auto texto = [&q](const char* c) {
        const db::TField& f = q.FieldByName(c);
        if (f.IsNull()) return std::string();
        if (f.DataType() == db::ftDateTime || f.DataType() == db::ftDate)
            return rtl::FormatDateTime("dd/mm/yyyy", f.AsDateTime());
        return f.AsString();
    };
    // Any kind but "F" counts as a company, an empty one included. The bearer's name then comes
    // from the carrier row instead of the entity, and the company's own fields are added to the
    // request.
    const bool empresa = texto("tipo_entidade") != "F";
    // Without a mobile number the landline stands in for it. Area code and number both switch on
    // this one flag, so they can't come from different phones.
    const bool semCelular = q.FieldByName("NRO_CELULAR").IsNull();
    // Only month and year are sent: "15/08/2010" becomes "08/2010" by taking seven characters from
    // position 3. The size test matters for an empty date, where substr(3) would throw.
    const std::string resideDesde = texto("RESIDE_DESDE");
    ARFields campos = {
        {TFields::fContratanteDocNum, CNPJ_Empresa},
        {TFields::fCartaoNum, texto("NUMERO_CARTAO")},
        {TFields::fCartaoPortadorDocTipo, "2"},
        {TFields::fCartaoPortadorDocNum, texto("CPF")},
        {TFields::fCartaoPortadorRg, texto("RG")},
        {TFields::fCartaoPortadorUfrg, texto("UF_EMISSAO_RG")},
        {TFields::fCartaoPortadorRgEmissorId, "1"},
        {TFields::fCartaoPortadorRgEmissaoData, texto("DATA_EMISSAO_RG")},
        {TFields::fCartaoPortadorRntrc, texto("RNTRC")},
        {TFields::fCartaoPortadorNome, texto(empresa ? "portador_nome" : "NOME")},
        {TFields::fCartaoPortadorDataNasc, texto("DATA_NASCIMENTO")},
        {TFields::fCartaoPortadorNacionalidadeId, "1"},
        {TFields::fCartaoPortadorSexo, texto("SEXO")},
        {TFields::fCartaoPortadorEndLogradouro, texto("ENDERECO")},
        {TFields::fCartaoPortadorEndNum, texto("NUMERO")},
        {TFields::fCartaoPortadorEndCocomplemento, texto("COMPLEMENTO_ENDERECO")},
        {TFields::fCartaoPortadorEndBairro, texto("BAIRRO")},
        {TFields::fCartaoPortadorEndCidade, texto("CIDADE")},
        {TFields::fCartaoPortadorEndUf, texto("UF")},
        {TFields::fCartaoPortadorEndPais, texto("DESCRICAO")},
        {TFields::fCartaoPortadorEndCep, texto("CEP")},
        {TFields::fCartaoPortadorEndPropTipoId, texto("TIPO_PROPRIEDADE")},
        {TFields::fCartaoPortadorEndResideDesde, resideDesde.size() > 3 ? resideDesde.substr(3, 7) : std::string()},
        {TFields::fCartaoPortadorTelFoneDdd, texto("DDD_FONE")},
        {TFields::fCartaoPortadorTelFoneNum, texto("TELEFONE")},
        {TFields::fCartaoPortadorCelOperadoraId, texto("OPERADORA_CELULAR")},
        {TFields::fCartaoPortadorCelDdd, texto(semCelular ? "DDD_FONE" : "DDD_CELULAR")},
        {TFields::fCartaoPortadorCelNumero, texto(semCelular ? "TELEFONE" : "CELULAR")},
    };
    // The company fields come on top of the bearer's. Its RNTRC is the same value already sent for
    // the bearer, as the query returns only one.
    if (empresa)
        campos.insert(campos.end(), {{TFields::fCartaoEmpresaNome, texto("NOME")},
                                     {TFields::fCartaoEmpresaCnpj, texto("CPF_CNPJ")},
                                     {TFields::fCartaoEmpresaRntrc, texto("RNTRC")}});
    const std::unique_ptr<TReturnPamCard> retorno = Chama(Q_VerificaAPI, TContext::cInsertCardFreight, campos);
    // The answer is logged whether it succeeded or not, and result code 0 is the only success.
    GravaLog(TTComunicacaoPamCard::contextTitle(TContext::cInsertCardFreight), campos, *retorno,
             retorno->FCodigoResultado == 0 ? "Inclusão OK" : "Erro de Inclusão", rtl::Now());
    // The full answer is shown and the carrier row is left unchanged; its status is updated only
    // by btnConsultarClick.
    ui::ShowMessage(retorno->toString());
}
