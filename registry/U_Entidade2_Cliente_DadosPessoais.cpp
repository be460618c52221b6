// "Dados pessoais" of the customer form: the identification fields, the code
// lookups as one table, the government entity kind, the credit panel's
// place and the owners (U_Entidade2_Cliente_Proprietario).
#include "registry/U_Entidade2_Cliente.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "frame/U_ZEPRA.h"
#include "platform/ui/Dialogs.h"
#include "registry/ControlesCadastro.h"
#include "registry/U_Entidade2_Cliente_Codigo.h"

using namespace cadastro;

namespace {

using C = TF_Entidade2_Cliente;
// Builds the personal-data page of the customer form and runs its code lookups and
// government-entity fields. Each row of this table ties an edit and its button to the description
// field, the table searched and the picker's SQL; member pointers let one constant table serve any
// form instance. CriaDadosPessoais creates the controls and wires them from the table, SaidaCodigo
// turns a code into its description, and PesquisaCodigo opens the picker and then runs that same
// exit path. They share qryCliente, and a typed code is resolved only while its row is being
// edited. The government lists get their SQL during construction and their rows from
// AbreListasGovernamentais.
const TCodigoCliente kCodigos[] = {
    {&C::dbeRegiaoVenda, &C::sbPesquisaRegiao, "DESCRICAO_REGIAO", "ZEPRA_FIN.REGIAO_VENDA", "NOME",
     "SEQUENCIAL_REGIAO_VENDA", "", false, false,
     "SELECT /*PRG#4370*/ NOME \"Nome\", SEQUENCIAL_REGIAO_VENDA \"Código\" FROM ZEPRA_FIN.REGIAO_VENDA"
     " WHERE UPPER(NOME) LIKE :wordsearch",
     2, 0, 0},
    {&C::DBESITUACAO, &C::sbPesquisaSituacao, "DESCRICAO_SITUACAO", "ZEPRA_FIN.SITUACAO_CLIENTE", "Descricao",
     "CODIGO_SITUACAO", "", false, false,
     "SELECT /*PRG#4370*/ DESCRICAO \"Descrição\", CODIGO_SITUACAO \"Código\" FROM ZEPRA_FIN.SITUACAO_CLIENTE"
     " WHERE UPPER(DESCRICAO) LIKE :wordsearch",
     2, 0, 0},
    {&C::DBEdit19, &C::b_Setor, "DESCRICAO_SETOR_ENTREGA", "ZEPRA_VEN.SETOR_ENTREGA", "Descricao",
     "Codigo_Setor_Entrega", "", false, true,
     "SELECT /*PRG#4370*/ Descricao \"Descrição\", Codigo_Setor_Entrega \"Código\" FROM ZEPRA_VEN.SETOR_ENTREGA", 2, 1,
     1},
    {&C::dbeJanelaEntrega, &C::b_JanelaEntrega, "DESCRICAO_JANELA_ENTREGA", "ZEPRA_VEN.JANELA_ENTREGA", "Descricao",
     "ID_JANELA_ENTREGA", " NVL(ATIVO,0) = 1 ", true, true,
     "SELECT /*PRG#4370*/ Descricao \"Descrição\", ID_JANELA_ENTREGA \"Código\" FROM ZEPRA_VEN.JANELA_ENTREGA"
     " WHERE NVL(ATIVO,0) = 1",
     2, 1, 1},
    {&C::edtRota, &C::btnRota, "DESCRICAO_CIDADE_REGIAO", "ZEPRA_FIN.CIDADE_REGIAO CR, ZEPRA_FIN.CIDADE CD",
     "NVL(CD.DESCRICAO, '') || ' - ' || NVL(CD.UF, '') || ' - ' || 'Km Rota ' || NVL(CAST(CR.KM_ROTA AS VARCHAR), '')", "CR.ID_CIDADE_REGIAO",
     "CD.ID_CIDADE = CR.ID_CIDADE", true, true,
     "SELECT /*PRG#4370*/ CR.ID_CIDADE_REGIAO \"Código\", CD.DESCRICAO \"Cidade\", CD.UF \"UF\", CR.KM_ROTA \"Km Rota\""
     " FROM ZEPRA_FIN.CIDADE_REGIAO CR JOIN ZEPRA_FIN.CIDADE CD ON CD.ID_CIDADE = CR.ID_CIDADE",
     1, 2, 3},
    // Only the types granted to the database user.
    {&C::DBEdit20, &C::b_tipo_cadastro, "DESCRICAO_TIPO_CADASTRO", "ZEPRA_FIN.TIPO_CADASTRO", "Descricao", "Codigo", "",
     false, true,
     "SELECT /*PRG#4370*/ DISTINCT T.DESCRICAO \"Descrição\", T.CODIGO \"Código\""
     " FROM ZEPRA_FIN.TIPO_CADASTRO T JOIN ZEPRA_FIN.TIPO_CADASTRO_USUARIO U ON U.ID_TIPO_CADASTRO = T.ID_TIPO_CADASTRO"
     " WHERE U.USUARIO = :USUARIO ORDER BY T.CODIGO",
     2, 1, 1},
};

// Finds the row by comparing the edit with the one each member pointer yields on this form, so it
// works only after the controls are created. The result points into the constant table and must
// not be freed; null means the edit has no row there.
const TCodigoCliente* CodigoDe(const TF_Entidade2_Cliente& f, const ui::TDBEdit* edit)
{
    for (const TCodigoCliente& c : kCodigos)
        if (f.*c.edit == edit) return &c;
    return nullptr;
}

} // namespace

// Needs tsDadosPessoais and dsCliente to exist already. The order inside matters: the wiring at
// the end reads the member pointers, so the edits and buttons named in kCodigos have to be
// assigned before it.
void TF_Entidade2_Cliente::CriaDadosPessoais()
{
    // Only the text is set here. The query is opened by AbreListasGovernamentais, so the combos
    // have no rows to offer before that call.
    Linhas(Qr_TipoEnteGovernamental.SQL,
           {"SELECT /*PRG#4370*/ CODIGO, DESCRICAO, PERCENTUAL_REDUCAO FROM ZEPRA_FIS.V_TIPO_ENTE_GOVERNAMENTAL",
            " ORDER BY CODIGO"});
    Linhas(Qr_TipoOperGovernamental.SQL,
           {"SELECT /*PRG#4370*/ CODIGO, DESCRICAO FROM ZEPRA_FIS.V_TIPO_OPER_GOVERNAMENTAL ORDER BY CODIGO"});
    auto* dsEnte = new ui::TDataSource(this, &Qr_TipoEnteGovernamental);
    auto* dsOper = new ui::TDataSource(this, &Qr_TipoOperGovernamental);

    QWidget* d = tsDadosPessoais;
    auto* raiz = new QVBoxLayout(d);
    auto* campos = new QWidget(d);
    auto* g = new QGridLayout(campos);
    g->setContentsMargins(0, 0, 0, 0);
    raiz->addWidget(campos);
    // Next free grid row, shared by reference with the codigo lambda, which advances it by one for
    // each row it lays out. Controls placed by hand must advance it themselves or the next row
    // lands on top of them.
    int linha = 0;
    // A code row: caption, edit, button, description.
    auto codigo = [&](const char* caption, ui::TDBEdit*& edit, const char* nome, const char* campo,
                      ui::TSpeedButton*& botao, const char* nomeBotao, ui::TDBEdit*& texto, const char* nomeTexto,
                      const char* campoTexto, bool maiusculas = true, QLabel* rotulo = nullptr) {
        // A caller that needs to keep the label passes it ready made and its caption is ignored;
        // otherwise an anonymous label is created from the caption.
        g->addWidget(rotulo ? rotulo : Rotulo(campos, caption), linha, 0);
        // edit, botao and texto are references to the form's own pointers, so these assignments
        // are what fill the members the lookup table refers to.
        edit = Edit(campos, nome, dsCliente, campo, maiusculas);
        g->addWidget(edit, linha, 1);
        botao = Botao(campos, nomeBotao);
        g->addWidget(botao, linha, 2);
        texto = Texto(campos, nomeTexto, dsCliente, campoTexto);
        g->addWidget(texto, linha, 3, 1, 3);
        ++linha;
    };
    Label5 = Rotulo(campos, "CNPJ/CPF", "Label5");
    g->addWidget(Label5, linha, 0);
    DBEdit5 = Edit(campos, "DBEdit5", dsCliente, "CGC");
    DBEdit5->setEnabled(false);
    g->addWidget(DBEdit5, linha, 1);
    g->addWidget(Rotulo(campos, "Insc. Estadual"), linha, 3);
    DBEdit6 = Edit(campos, "DBEdit6", dsCliente, "INSCRICAO_ESTADUAL");
    DBEdit6->setEnabled(false);
    g->addWidget(DBEdit6, linha, 4);
    ++linha;
    g->addWidget(Rotulo(campos, "CNPJ da Matriz"), linha, 0);
    dbeCNPJMatriz = Edit(campos, "dbeCNPJMatriz", dsCliente, "CGC_MATRIZ");
    g->addWidget(dbeCNPJMatriz, linha, 1);
    ++linha;
    codigo("Região Venda", dbeRegiaoVenda, "dbeRegiaoVenda", "SEQUENCIAL_REGIAO_VENDA", sbPesquisaRegiao,
           "sbPesquisaRegiao", DBText2, "DBText2", "DESCRICAO_REGIAO");
    sbCadastroRegiao = Botao(campos, "sbCadastroRegiao", "+");
    sbCadastroRegiao->setToolTip("Cadastrar Região Venda");
    sbCadastroRegiao->hide();
    // Created ahead of the row because the form keeps a pointer to this label; the empty caption
    // in the next call is therefore never used.
    Label13 = Rotulo(campos, "Situação", "Label13");
    codigo("", DBESITUACAO, "DBESITUACAO", "CODIGO_SITUACAO", sbPesquisaSituacao, "sbPesquisaSituacao", DBText4,
           "DBText4", "DESCRICAO_SITUACAO", true, Label13);
    SpeedButton18 = Botao(campos, "SpeedButton18", "+");
    SpeedButton18->setToolTip("Cadastrar Situação Cliente");
    SpeedButton18->hide();
    codigo("Setor Entrega", DBEdit19, "DBEdit19", "CODIGO_SETOR_ENTREGA", b_Setor, "b_Setor", DBText6, "DBText6",
           "DESCRICAO_SETOR_ENTREGA");
    g->addWidget(Rotulo(campos, "Sequência Entrega"), linha, 0);
    DBESEQUENCIAENTREGA = Edit(campos, "DBESEQUENCIAENTREGA", dsCliente, "SEQUENCIA_ENTREGA");
    g->addWidget(DBESEQUENCIAENTREGA, linha++, 1);
    codigo("Rota", edtRota, "edtRota", "ID_CIDADE_REGIAO", btnRota, "btnRota", txtRota, "txtRota",
           "DESCRICAO_CIDADE_REGIAO");
    codigo("Janela de Entrega", dbeJanelaEntrega, "dbeJanelaEntrega", "ID_JANELA_ENTREGA", b_JanelaEntrega,
           "b_JanelaEntrega", dbtJanelaEntrega, "dbtJanelaEntrega", "DESCRICAO_JANELA_ENTREGA", false);
    g->addWidget(Rotulo(campos, "Suframa"), linha, 0);
    dbeSuframa = Edit(campos, "dbeSuframa", dsCliente, "SUFRAMA");
    g->addWidget(dbeSuframa, linha, 1);
    g->addWidget(Rotulo(campos, "Validade Suframa"), linha, 3);
    cxDBDateEdit1 = Nomeado(new ui::TcxDBDateEdit(campos), "cxDBDateEdit1");
    cxDBDateEdit1->SetDataSource(dsCliente);
    cxDBDateEdit1->SetDataField("DATA_VALIDADE_SUFRAMA");
    g->addWidget(cxDBDateEdit1, linha++, 4);
    DBCkbOrgaoPublico = Caixa(campos, "DBCkbOrgaoPublico", "Órgão Público", dsCliente, "ORGAO_PUBLICO");
    g->addWidget(DBCkbOrgaoPublico, linha, 0, 1, 2);
    g->addWidget(Rotulo(campos, "Tipo Ente"), linha, 2);
    LkpCB_TpenteGOV = Nomeado(new ui::TDBLookupComboBox(campos), "LkpCB_TpenteGOV");
    LkpCB_TpenteGOV->SetDataSource(dsCliente);
    LkpCB_TpenteGOV->SetDataField("TPENTEGOV");
    // The combo shows DESCRICAO, while the customer's TPENTEGOV receives the CODIGO of the chosen
    // row.
    LkpCB_TpenteGOV->SetListSource(dsEnte, "CODIGO", "DESCRICAO");
    g->addWidget(LkpCB_TpenteGOV, linha++, 3, 1, 3);
    g->addWidget(Rotulo(campos, "Redutor"), linha, 0);
    Edt_Redutor_Tpente = Edit(campos, "Edt_Redutor_Tpente", dsCliente, "REDUTOR_TPENTE");
    // Three characters are enough for 100, the field being a percentage.
    Edt_Redutor_Tpente->MaxLength = 3;
    g->addWidget(Edt_Redutor_Tpente, linha, 1);
    g->addWidget(Rotulo(campos, "%"), linha, 2);
    g->addWidget(Rotulo(campos, "Tipo Oper"), linha, 3);
    LkpCB_TipoOperTpente = Nomeado(new ui::TDBLookupComboBox(campos), "LkpCB_TipoOperTpente");
    LkpCB_TipoOperTpente->SetDataSource(dsCliente);
    LkpCB_TipoOperTpente->SetDataField("TIPO_OPER_TPENTE");
    LkpCB_TipoOperTpente->SetListSource(dsOper, "CODIGO", "DESCRICAO");
    g->addWidget(LkpCB_TipoOperTpente, linha++, 4, 1, 2);

    // Credit controls sit in a panel of their own, so the panel can be shown or hidden as a whole
    // without touching the fields laid out after it.
    panLimiteCredito = Nomeado(new ui::TPanel(d), "panLimiteCredito");
    {
        auto* l = new QHBoxLayout(panLimiteCredito);
        l->setContentsMargins(0, 0, 0, 0);
        l->addWidget(Rotulo(panLimiteCredito, "Limite de Crédito"));
        DBE_LimiteCliente = Edit(panLimiteCredito, "DBE_LimiteCliente", dsCliente, "LIMITE_CREDITO_AJUSTADO", false);
        l->addWidget(DBE_LimiteCliente);
        DBT_Situacao = Texto(panLimiteCredito, "DBT_Situacao", dsCliente, "INFO_SITUACAO");
        l->addWidget(DBT_Situacao);
        B_SolicitarCredito = Botao(panLimiteCredito, "B_SolicitarCredito", "Solicitar Crédito");
        l->addWidget(B_SolicitarCredito);
    }
    raiz->addWidget(panLimiteCredito);

    // Placed below the credit panel when that is shown, in its place when not.
    PNL_LimiteCredHidden = Nomeado(new ui::TPanel(d), "PNL_LimiteCredHidden");
    {
        auto* h = new QGridLayout(PNL_LimiteCredHidden);
        h->setContentsMargins(0, 0, 0, 0);
        h->addWidget(Rotulo(PNL_LimiteCredHidden, "Tipo Cadastro"), 0, 0);
        DBEdit20 = Edit(PNL_LimiteCredHidden, "DBEdit20", dsCliente, "CODIGO_TIPO_CADASTRO", false);
        h->addWidget(DBEdit20, 0, 1);
        b_tipo_cadastro = Botao(PNL_LimiteCredHidden, "b_tipo_cadastro");
        h->addWidget(b_tipo_cadastro, 0, 2);
        DBText7 = Texto(PNL_LimiteCredHidden, "DBText7", dsCliente, "DESCRICAO_TIPO_CADASTRO");
        h->addWidget(DBText7, 0, 3, 1, 3);
        h->addWidget(Rotulo(PNL_LimiteCredHidden, "Contato"), 1, 0);
        dbeContato = Edit(PNL_LimiteCredHidden, "dbeContato", dsCliente, "CONTATO");
        h->addWidget(dbeContato, 1, 1);
        h->addWidget(Rotulo(PNL_LimiteCredHidden, "Cargo Contato"), 1, 3);
        dbeCargoContato = Edit(PNL_LimiteCredHidden, "dbeCargoContato", dsCliente, "CARGO_CONTATO");
        h->addWidget(dbeCargoContato, 1, 4);
        Label40 = Rotulo(PNL_LimiteCredHidden, "Insc. Municipal", "Label40");
        h->addWidget(Label40, 2, 0);
        DBEdit21 = Edit(PNL_LimiteCredHidden, "DBEdit21", dsCliente, "INSCRICAO_MUNICIPAL");
        h->addWidget(DBEdit21, 2, 1);
        h->addWidget(Rotulo(PNL_LimiteCredHidden, "Código EAN"), 2, 3);
        DBEdit22 = Edit(PNL_LimiteCredHidden, "DBEdit22", dsCliente, "CODIGO_EAN");
        h->addWidget(DBEdit22, 2, 4);
    }
    raiz->addWidget(PNL_LimiteCredHidden);

    auto* proprietarios = Nomeado(new QGroupBox("Proprietários", d), "gbProprietarios");
    CriaProprietarios(proprietarios);
    // The stretch of 1 gives the owners the spare height of the page; the sections above are added
    // without a stretch.
    raiz->addWidget(proprietarios, 1);
    SpeedButton20 = Botao(d, "SpeedButton20", "&Anexar Arquivo");
    raiz->addWidget(SpeedButton20, 0, Qt::AlignLeft);

    // Gives each table row its two triggers: leaving the edit resolves the typed code, and the
    // button opens the picker. The pointers are copied into the lambdas, so replacing one of these
    // controls later would leave its handlers on the old one.
    for (const TCodigoCliente& c : kCodigos) {
        ui::TDBEdit* edit = this->*c.edit;
        ui::TSpeedButton* botao = this->*c.botao;
        edit->OnExit = [this, edit](QObject*) { SaidaCodigo(edit); };
        ui::Connect(botao, &QToolButton::clicked, this, [this, edit, botao] {
            if (botao->isEnabled()) PesquisaCodigo(edit);
        });
    }
    // Has to follow the loop, which has just given this edit the general handler; placed before
    // it, this assignment would be overwritten.
    DBESITUACAO->OnExit = [this](QObject* s) { DBESITUACAOExit(s); };
    // Qt emits activated only for a choice made by the user, so loading or moving to another
    // customer does not recalculate the reduction. UpdateRecord comes first because the handler
    // reads TPENTEGOV from the query, not from the combo.
    ui::Connect(LkpCB_TpenteGOV, &QComboBox::activated, this, [this] {
        LkpCB_TpenteGOV->UpdateRecord();
        cxDBLookupComboBox1PropertiesCloseUp();
    });
    ui::Connect(SpeedButton20, &QToolButton::clicked, this, [this] { SpeedButton20Click(SpeedButton20); });
}

// An edit without a table row is ignored. Passing no check function is fine here because each row
// of kCodigos names a table, so the overload below does not reach its confere call.
void TF_Entidade2_Cliente::SaidaCodigo(ui::TDBEdit* edit)
{
    if (const TCodigoCliente* c = CodigoDe(*this, edit)) SaidaCodigo(*c, edit, nullptr);
}

// Works on the query's fields and not on the text of the edit, so the typed code must already have
// reached qryCliente. The code field is the one the edit is bound to; the description field comes
// from the row.
void TF_Entidade2_Cliente::SaidaCodigo(const TCodigoCliente& c, ui::TDBEdit* edit,
                                       const std::function<void(db::TField&, db::TField&)>& confere)
{
    // Merely passing through a field of a row at rest must not change it, and writing the
    // description needs a row in edit or insert.
    if (!Editando()) return;
    db::TField& codigo = qryCliente.FieldByName(edit->DataField());
    db::TField& descricao = qryCliente.FieldByName(c.descricao);
    const bool rota = edit == edtRota;
    // For the route, 0 counts as no code, just like an empty field; for the other codes 0 is
    // looked up like any number. With limpaVazio set the description is cleared along with the
    // code, otherwise it stays as it was.
    if (Vazio(codigo) || (rota && codigo.AsFloat() == 0)) {
        if (c.limpaVazio) descricao.Clear();
        return;
    }
    // An entry without a table leaves the whole check to the caller's function. Such an entry must
    // come with one, since calling an empty std::function throws.
    if (!c.tabela) return confere(codigo, descricao);
    // For a sales region with code 7 this reads NOME from REGIAO_VENDA where
    // SEQUENCIAL_REGIAO_VENDA is 7, and the next line puts it in DESCRICAO_REGIAO.
    const rtl::Variant achado = BuscaCampo(c.tabela, c.coluna, c.chave, c.condicao, codigo.AsVariant());
    // A null result is written too, so an unknown code does not keep the description of the
    // previous one. Only the route also warns, and the warning does not stop the exit or remove
    // the code.
    descricao.AsVariant(achado);
    if (rota && achado.IsNull()) ui::MessageDlg("ATENÇÃO! Rota não localizado, por favor verifique!", ui::mtWarning, {ui::mbOK});
}

void TF_Entidade2_Cliente::PesquisaCodigo(ui::TDBEdit* edit)
{
    const TCodigoCliente* c = CodigoDe(*this, edit);
    if (!c) return;
    // Read before the picker opens and captured by value: by the time saida runs, the pick may
    // already have put the row in edit, and the question is how it stood before.
    const bool estavaParado = !Editando();
    auto saida = [this, edit, estavaParado] {
        // A region picked on a row at rest re-applies the situation's state.
        if (edit == dbeRegiaoVenda && estavaParado) HabilitaSituacao(Entidade().FieldByName("ID_ENTIDADE").AsFloat());
        // The situation goes through its own handler, so a picked code and a typed one follow the
        // same path.
        if (edit == DBESITUACAO) DBESITUACAOExit(edit);
        else SaidaCodigo(edit);
    };
    std::function<TParametros5()> parametros;
    // The registration-type row is the one whose SQL has a :USUARIO parameter; it limits the list
    // to types granted to the current user. Another row with a parameter of its own would need a
    // branch here.
    if (edit == DBEdit20) parametros = [] { return TParametros5{{"USUARIO", rtl::Variant(UsuarioAtual())}}; };
    PesquisaCodigo(*c, edit, saida, parametros);
}

void TF_Entidade2_Cliente::PesquisaCodigo(const TCodigoCliente& c, ui::TDBEdit* edit,
                                          const std::function<void()>& saida,
                                          const std::function<TParametros5()>& parametros)
{
    // The row chooses the picker. The plain one takes neither campo, operador nor parametros,
    // which is why the region and situation rows leave the first two at 0; a search that needs
    // parameters supplied here has to use the other one.
    if (!c.global5) return Pesquisa(dsCliente, edit, c.sql, c.resultado, "", saida);
    Pesquisa5(qryCliente, edit, c.sql, c.resultado, c.campo, c.operador, saida, parametros);
}

void TF_Entidade2_Cliente::DBESITUACAOExit(QObject*) { SaidaCodigo(DBESITUACAO); }

void TF_Entidade2_Cliente::sbPesquisaSituacaoClick(QObject*) { PesquisaCodigo(DBESITUACAO); }

// Brings the reduction and the operation type in line with the government entity kind just chosen.
void TF_Entidade2_Cliente::cxDBLookupComboBox1PropertiesCloseUp()
{
    // The choice may come while the row is at rest, and the fields below can be written only in
    // edit or insert.
    if (!Editando()) qryCliente.Edit();
    const db::TField& tipo = qryCliente.FieldByName("TPENTEGOV");
    if (!tipo.IsNull() && tipo.AsFloat() != 0) {
        // Moves the list query to the chosen kind and copies its percentage, so that query must be
        // open. If the code is not in the list, the reduction already in the row stays.
        if (Qr_TipoEnteGovernamental.Locate("CODIGO", {tipo.AsVariant()}))
            qryCliente.FieldByName("REDUTOR_TPENTE")
                .AsVariant(Qr_TipoEnteGovernamental.FieldByName("PERCENTUAL_REDUCAO").AsVariant());
    } else {
        // No kind, whether null or 0, means no reduction: the percentage becomes 0 and the
        // operation type, which depends on the kind, is emptied.
        qryCliente.FieldByName("REDUTOR_TPENTE").AsInteger(0);
        qryCliente.FieldByName("TIPO_OPER_TPENTE").Clear();
    }
    // Runs for both outcomes, so the reduction controls also follow when the kind is removed.
    HabilitaRedutorTpente(int(tipo.AsInteger()));
}

// Closing before opening makes the queries read their rows again, so a repeated call refreshes the
// lists. It must run after CriaDadosPessoais, which sets the SQL, and before a kind is chosen,
// because the reduction is looked up in the first list.
void TF_Entidade2_Cliente::AbreListasGovernamentais()
{
    for (db::TQuery* q : {&Qr_TipoEnteGovernamental, &Qr_TipoOperGovernamental}) {
        q->Close();
        q->Open();
    }
}
