// TF_Entidade2_Cliente: the form made, opened, shown and closed, the network
// ("Rede") of its parent company, and the operations its pages share.
#include "registry/U_Entidade2_Cliente.h"
#include "registry/U_Entidade2_Cliente_CND.h"
#include "registry/U_Entidade2_Cliente_Agente.h"
#include "registry/U_Entidade2_Cliente_Dependente.h"
#include "registry/U_Entidade2ClienteContaCategoria.h"
#include "registry/U_PropriedadeRuralDetalhe.h"
#include "registry/U_Entidade2_Cliente_Credito.h"
#include "registry/U_Entidade2_Cliente_Informacao.h"
#include "registry/U_Entidade2_Cliente_Proprietario.h"
#include "registry/U_Entidade2_Cliente_Cobranca.h"
#include "registry/ControlesCadastro.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QVBoxLayout>

#include <cmath>

#include "forms/Ampulheta.h"
#include "forms/C_PesquisaGlobal.h"
#include "forms/C_PesquisaGlobal5.h"
#include "forms/CharCase.h"
#include "forms/U_CEP.h"
#include "frame/U_ZEPRA.h"
#include "platform/db/Database.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/Shell.h"
#include "platform/ui/EventGuard.h"

// Set in the constructor and reset in FormDestroy; it points to the customer form while one is
// open.
TF_Entidade2_Cliente* F_Entidade2_Cliente = nullptr;

namespace {

constexpr const char* kAlias = "Data_Base";

// The unit opens its form for the entity edit form's "&Detalhe".
const bool kRegistrado = RegistraFormTipo<TF_Entidade2_Cliente>(teCliente);

} // namespace

using namespace cadastro;

TF_Entidade2_Cliente::TF_Entidade2_Cliente(QObject* owner)
    : qryCliente(kAlias), qryCEP(kAlias), qryCidade(kAlias),
      Q_Parametros(kAlias), Q_ParametrosVenda(kAlias), Q_ValidaPanel(kAlias), Q_ValidaTipoAtendimento(kAlias),
      qryCND(kAlias), qryMatriz(kAlias), qryFilial(kAlias), qryLocalEntrega(kAlias),
      Q_Ocorrencia(kAlias), Q_Bloqueio(kAlias), Q_Secao(kAlias), Q_Dependentes(kAlias), Q_ClienteRepresentante(kAlias),
      Q_ParametroConta(kAlias), Q_CategoriaSaida(kAlias), Q_Propriedade(kAlias), qryContatoCliente(kAlias),
      Q_RestricaoSIFCliente(kAlias), Qr_TipoEnteGovernamental(kAlias), Qr_TipoOperGovernamental(kAlias),
      Q_Entidade2_Proprietario(kAlias), Q_Limite(kAlias), Q_Documentacao(kAlias), Q_Entidade2_Fornecedor(kAlias),
      Q_Entidade2_Informacao(kAlias), Q_Especie_Cobranca(kAlias), Q_Instrucao_Cliente(kAlias),
      Q_ModalidadeFrete(kAlias), Q_CNAECliente(kAlias), Q_TabelaPreco(kAlias), Q_BuscaCanalVendas(kAlias)
{
    setObjectName("F_Entidade2_Cliente");
    setWindowTitle("Entidade Cliente");
    ui::SetOwner(this, owner);
    // Set before the three building steps, so that code they run can already reach the form
    // through the global.
    F_Entidade2_Cliente = this;
    CriaQueries();
    CriaComponentes();
    LigaEventos();
}

TF_Entidade2_Cliente::~TF_Entidade2_Cliente()
{
    // Runs in the destructor's body because the query members are destroyed only after it. The
    // sub-forms freed there still refer to this form's queries and data sources.
    ui::Guard(this, [this] { FormDestroy(this); });
}

// --- Helpers -----------------------------------------------------------------------

void TF_Entidade2_Cliente::AbrePorCliente(double codigo, std::initializer_list<db::TQuery*> listas)
{
    // A parameter takes effect when the query is opened, so each list is closed, given the
    // customer and opened again. Every query passed in must have a CODIGO_CLIENTE parameter.
    for (db::TQuery* q : listas) {
        q->Close();
        q->ParamByName("CODIGO_CLIENTE").AsFloat(codigo);
        q->ParamByName("CODIGO_CLIENTE").DataType(db::ftFloat);
        q->Open();
    }
}

void TF_Entidade2_Cliente::PesquisaPorF3(QWidget* edit, ui::TSpeedButton* botao)
{
    // Pairs an edit with its lookup button for F3. The filter makes the form see the edit's keys,
    // and the list keeps which button belongs to it.
    edit->installEventFilter(this);
    pesquisasF3_.emplace_back(edit, botao);
}

db::TQuery& TF_Entidade2_Cliente::Entidade() const { return F_Entidade2_Detalhe->qryEntidade; }

bool TF_Entidade2_Cliente::Editando() const
{
    return qryCliente.State() == db::dsEdit || qryCliente.State() == db::dsInsert;
}

double TF_Entidade2_Cliente::Config(const char* coluna) const { return LerParametro(coluna).AsFloat(); }

std::string TF_Entidade2_Cliente::ConfigTexto(const char* coluna) const { return LerParametro(coluna).AsString(); }

double TF_Entidade2_Cliente::ParametroVenda(const char* coluna)
{
    // Opened on first use and reused afterwards, so a change of parameters or company is seen only
    // once the query has been closed, as FormShow does.
    if (!Q_ParametrosVenda.Active()) {
        Q_ParametrosVenda.ParamByName("CODIGO_EMPRESA").Value(EmpresaAtual());
        Q_ParametrosVenda.ParamByName("CODIGO_EMPRESA").DataType(db::ftFloat);
        Q_ParametrosVenda.Open();
    }
    // Without a parameter row for the company, each setting reads as 0.
    return Q_ParametrosVenda.IsEmpty() ? 0 : Q_ParametrosVenda.FieldByName(coluna).AsFloat();
}

TDocumentoEntidade TF_Entidade2_Cliente::DocumentoDaForma(int forma) const
{
    TF_Entidade2_Detalhe& d = *F_Entidade2_Detalhe;
    // Form 0 is a company (CNPJ); any other value is treated as a person (CPF). The mask starts as
    // nullopt, which tells MascaraDocumento to leave the field's mask alone, unlike an empty mask,
    // which removes it.
    TDocumentoEntidade r{forma == 0 ? "CNPJ" : "CPF", std::nullopt};
    if (d.Domestico()) {
        r.mascara = forma == 0 ? MASK_CNPJ : MASK_CPF;
        return r;
    }
    const std::string nome = d.ConfigTexto(forma == 0 ? "NOMENCLATURA_REGISTRO_EXTERIOR" : "EXTERIOR_NOMENCLATURA_FISICA");
    // A foreign entity with no name configured keeps the domestic label and gets no mask: form 0
    // returns "CNPJ" with nullopt.
    if (nome.empty()) return r;
    r.rotulo = nome;
    r.mascara = d.ConfigTexto(forma == 0 ? "EXTERIOR_MASCARA_PESSOA_JURID" : "EXTERIOR_MASCARA_PESSOA_FISICA");
    return r;
}

void TF_Entidade2_Cliente::MascaraDocumento(bool aoMostrar)
{
    const int forma = F_Entidade2_Detalhe->FormaJuridica();
    std::string rotulo = aoMostrar ? "NºDocumento" : "CNPJ/CPF";
    // Starts as an empty mask rather than nullopt, so a legal form other than 0 or 1 clears the
    // mask. For 0 and 1 the answer of DocumentoDaForma replaces it.
    std::optional<std::string> mascara = std::string();
    if (forma == 0 || forma == 1) {
        TDocumentoEntidade documento = DocumentoDaForma(forma);
        rotulo = documento.rotulo;
        mascara = documento.mascara;
    }
    Label5->setText(QString::fromStdString(rotulo));
    // On showing only the label changes. The mask is set when the query opens, and the edit is
    // reloaded so that its text follows the new mask.
    if (!aoMostrar && mascara && qryCliente.Active()) {
        if (db::TField* cgc = qryCliente.FindField("CGC")) cgc->EditMask = *mascara;
        DBEdit5->Reload();
    }
}

void TF_Entidade2_Cliente::Aplica(const TFalhaCliente& f) { MostraFalha(*this, f.falha, f.aba); }

// --- Lifecycle -----------------------------------------------------------------------

void TF_Entidade2_Cliente::FormCreate(QObject*)
{
    PageControl1->setCurrentWidget(tsDadosPessoais);
    // Both masks are read before qryCliente opens, because qryClienteAfterOpen uses them for the
    // document and for the parent company's number.
    MASK_CNPJ = LerParametro("mascara_cnpj").AsString();
    MASK_CPF = LerParametro("mascara_cpf").AsString();
    qryCliente.Close();
    qryCliente.ParamByName("ID_ENTIDADE").AsFloat(Entidade().FieldByName("ID_ENTIDADE").AsFloat());
    qryCliente.Open();
    AtualizaGridLocalEntrega(int(qryCliente.FieldByName("CODIGO_CLIENTE").AsInteger()), 0);
    FSolicitouAlteracaoCredito = false;
    // The sub-forms are made once the customer query is open. Most receive this form and work on
    // its queries, so they must not outlive it; FormDestroy frees them.
    F_Entidade2_Cliente_CND = ui::CreateForm<TF_Entidade2_Cliente_CND>(dsCND);
    F_Entidade2_Cliente_Dependente = ui::CreateForm<TF_Entidade2_Cliente_Dependente>(*this);
    F_Entidade2_Cliente_Agente = ui::CreateForm<TF_Entidade2_Cliente_Agente>(*this);
    F_Entidade2ClienteContaCategoria = ui::CreateForm<TF_Entidade2ClienteContaCategoria>(*this);
    F_PropriedadeRuralDetalhe = ui::CreateForm<TF_PropriedadeRuralDetalhe>(*this);
    F_Entidade2_Cliente_Proprietario = ui::CreateForm<TF_Entidade2_Cliente_Proprietario>(*this);
    F_Entidade2_Cliente_Informacao = ui::CreateForm<TF_Entidade2_Cliente_Informacao>(*this);
    F_Entidade2_Cliente_Solicitacao_Credito = ui::CreateForm<TF_Entidade2_Cliente_Solicitacao_Credito>(*this);
    F_Entidade2_Cliente_Documento_Credito = ui::CreateForm<TF_Entidade2_Cliente_Documento_Credito>(*this);
    Q_ParametroConta.Close();
    Q_ParametroConta.ParamByName("CODIGO_CLIENTE").Value(qryCliente.FieldByName("CODIGO_CLIENTE").AsVariant());
    Q_ParametroConta.ParamByName("CODIGO_CLIENTE").DataType(db::ftFloat);
    Q_ParametroConta.Open();
}

void TF_Entidade2_Cliente::FormDestroy(QObject*)
{
    // Reset only if it still points here, so a form created later keeps the global.
    if (F_Entidade2_Cliente == this) F_Entidade2_Cliente = nullptr;
    // Each pointer is set to null after its delete, so code that tests the global afterwards does
    // not meet a freed form; deleting one that was not created does nothing.
    delete F_Entidade2_Cliente_CND;
    F_Entidade2_Cliente_CND = nullptr;
    delete F_Entidade2_Cliente_Dependente;
    F_Entidade2_Cliente_Dependente = nullptr;
    delete F_Entidade2_Cliente_Agente;
    F_Entidade2_Cliente_Agente = nullptr;
    delete F_Entidade2ClienteContaCategoria;
    F_Entidade2ClienteContaCategoria = nullptr;
    delete F_PropriedadeRuralDetalhe;
    F_PropriedadeRuralDetalhe = nullptr;
    delete F_Entidade2_Cliente_Proprietario;
    F_Entidade2_Cliente_Proprietario = nullptr;
    delete F_Entidade2_Cliente_Informacao;
    F_Entidade2_Cliente_Informacao = nullptr;
    delete F_Entidade2_Cliente_Solicitacao_Credito;
    F_Entidade2_Cliente_Solicitacao_Credito = nullptr;
    delete F_Entidade2_Cliente_Documento_Credito;
    F_Entidade2_Cliente_Documento_Credito = nullptr;
    qryFilial.Close();
}

void TF_Entidade2_Cliente::qryClienteAfterOpen(db::TQuery& q)
{
    // Passing false applies the mask as well as the label; it has to be repeated here since the
    // mask sits on a field of the query just opened.
    MascaraDocumento(false);
    q.FieldByName("CGC_MATRIZ").EditMask = MASK_CNPJ;
    q.FieldByName("UF_COBRANCA").EditMask = ">ll";
    q.FieldByName("LIMITE_CREDITO").DisplayFormat = "###,###,##0.00";
    q.FieldByName("LIMITE_CREDITO_AJUSTADO").DisplayFormat = "###,###,##0.00";
    q.FieldByName("DESCONTO_VENDA_ECF").DisplayFormat = "0.00, %;-0.00, %";
    q.FieldByName("ALIQUOTA_PIS").DisplayFormat = "#,##0.00";
    q.FieldByName("ALIQUOTA_COFINS").DisplayFormat = "#,##0.00";
    // Formats set on the fields do not redraw what is already on screen, so the edits showing them
    // are reloaded.
    for (ui::TDBEdit* e : {dbeCNPJMatriz, DBE_LimiteCliente, edtDescontoVendaECF, DBNumEdit1, DBNumEdit2}) e->Reload();
}

void TF_Entidade2_Cliente::FormShow(QObject*)
{
    const rtl::Variant empresa = EmpresaAtual();
    Q_ValidaPanel.Close();
    Q_ValidaPanel.ParamByName("CODIGO_EMPRESA").Value(empresa);
    Q_ValidaPanel.ParamByName("CODIGO_EMPRESA").DataType(db::ftFloat);
    Q_ValidaPanel.Open();
    MascaraDocumento(true);
    ui::TabVisible(*PageControl1, TsDependentes, ConfigTexto("CONTROLA_DEPENDENTE") == "1");
    ui::TabVisible(*PageControl1, TsInformacoes, ConfigTexto("CLIENTE_FORNECEDOR") == "1");
    if (Config("CONTROLA_DEPENDENTE") == 1) AbreDependentes();
    Q_Parametros.Close();
    Q_Parametros.ParamByName("CODIGO_EMPRESA").Value(empresa);
    Q_Parametros.ParamByName("CODIGO_EMPRESA").DataType(db::ftFloat);
    Q_Parametros.Open();
    AbreCND();
    AbreOcorrencias();
    AbreContas();
    AbreListas();
    AbreProprietarios();
    AbreFornecedores();
    AbreCobranca();
    AbreLinhas();
    AbreCategorias();
    dbeSuframa->setReadOnly(false);
    dbeSuframa->setEnabled(true);
    // Calls the exit handler by hand, so a stored situation is treated as if it had just been
    // typed.
    if (qryCliente.FieldByName("CODIGO_SITUACAO").AsFloat() != 0) DBESITUACAOExit(DBESITUACAO);
    // PermiteAlterarRegiao also enables or disables the region controls, so it has to run before
    // isEnabled is asked; in the other order the old state would decide the focus.
    if (PermiteAlterarRegiao() && dbeRegiaoVenda->isEnabled() && dbeRegiaoVenda->isVisible() && isVisible())
        dbeRegiaoVenda->setFocus();
    PageControl1->setCurrentWidget(tsDadosPessoais);

    // A customer row starts here: editing the empty query inserts.
    if (qryCliente.FieldByName("ORIGEM").AsString().empty() && !Editando()) {
        qryCliente.Edit();
        qryCliente.FieldByName("ORIGEM").AsString("C");
    }
    const bool nossa = qryCliente.FieldByName("ORIGEM").AsString() == "C";
    const bool ativa = Entidade().FieldByName("ATIVA").AsFloat() != 0;
    // Only a customer of this registry on an active entity can be changed.
    const bool habilita = nossa && ativa;
    ControlesHabilitados = habilita;
    // Sets the controls in bulk. The exceptions that follow must stay after this call or it would
    // overwrite them.
    HabilitaControles(this, habilita);
    // The two buttons act on an existing row, so they also need their query open and not empty.
    for (const auto& [q, b] : {std::pair{&Q_ParametroConta, SpeedButton22}, std::pair{&Q_CategoriaSaida, Sb_ExcluiContaCategoria}})
        b->setEnabled(habilita && q->Active() && !q->IsEmpty());
    DBCheckBox4->setEnabled(habilita);
    cbExportarParaModuloPDV->setEnabled(habilita);
    B_Sair->setEnabled(true);
    // Viewing an agent needs no right, only the agent's form.
    SpeedButton17->setEnabled(bool(FormsEntidade().consultaRepresentante));
    // Asked again because HabilitaControles ran in between. The habilita test comes first on
    // purpose: the call itself would enable the region controls on a form that is only being
    // viewed.
    if (habilita && !PermiteAlterarRegiao()) sbPesquisaRegiao->setEnabled(false);
    for (QWidget* w : {DBEdit5}) w->setEnabled(false);
    // The main address is the entity's: shown, never typed here.
    for (const char* nome : {"dbePrincipalEmail", "dbePrincipalFone", "dbePrincipalFax", "dbePrincipalCaixaPostal"})
        findChild<ui::TDBEdit*>(nome)->setReadOnly(true);
    for (ui::TDBEdit* e : {dbeCidade, dbeUF}) e->setReadOnly(true);
    // A customer being inserted may be given a situation freely. For an existing row
    // HabilitaSituacao decides from the entity's links.
    if (qryCliente.State() == db::dsInsert) {
        for (QWidget* w : {static_cast<QWidget*>(Label13), static_cast<QWidget*>(DBESITUACAO),
                           static_cast<QWidget*>(sbPesquisaSituacao), static_cast<QWidget*>(SpeedButton18)})
            w->setEnabled(habilita);
        Cor(DBESITUACAO, true);
    } else {
        HabilitaSituacao(qryCliente.FieldByName("ID_ENTIDADE").AsFloat());
    }
    // Credit data is read only when the approval setting is on; otherwise the tab is hidden and
    // its queries are not opened here. The rural properties below follow the same pattern.
    const bool credito = Config("APROVACAO_LIMITE_CREDITO") == 1;
    if (credito) AbreCredito();
    ui::TabVisible(*PageControl1, TbSCredito, credito);
    const bool agricola = RamoAtividadeEmpresa(empresa.AsFloat()) == "AGRI";
    if (agricola) AbrePropriedades();
    ui::TabVisible(*PageControl1, TabPropriedade, agricola);
    if (DBCheckBox3->isChecked()) DBCheckBox3->setEnabled(false);
    const bool juridica = F_Entidade2_Detalhe->FormaJuridica() == 0;
    Label40->setVisible(juridica);
    DBEdit21->setVisible(juridica);
    // The billing address is released for a foreign customer (type "E"), or when the postal code
    // web service is not in use.
    HabilitaEnderecoCobranca(qryCliente.FieldByName("TIPO_PESSOA").AsString() == "E" ||
                             Config("UTILIZA_WEBSERVICE_CEP") == 0);
    {
        db::TQuery q(kAlias);
        // Reads the right of the logged-in database user to change the parent company's number. No
        // setup row counts as no right.
        q.SQL.Add("SELECT /*PRG#4370*/ I.ALTERA_CNPJ_MATRIZ");
        q.SQL.Add("  FROM ZEPRA_VEN.TIPO_ENTIDADE T, ZEPRA_VEN.ITEM_SETUP_ENTIDADE I, ZEPRA_VEN.SETUP_ENTIDADE S");
        q.SQL.Add(" WHERE I.ID_TIPO_ENTIDADE = T.ID_TIPO_ENTIDADE");
        q.SQL.Add("   AND S.ID_SETUP_ENTIDADE = I.ID_SETUP_ENTIDADE");
        q.SQL.Add("   AND UPPER(S.USERNAME) = UPPER(USER)");
        q.SQL.Add("   AND T.CODIGO_TIPO_ENTIDADE = 1");
        q.Open();
        const bool altera = !q.IsEmpty() && q.FieldByName("ALTERA_CNPJ_MATRIZ").AsFloat() == 1;
        // Both conditions are needed to type: the user's right and a customer that may be changed
        // at all. The colour follows the right alone.
        dbeCNPJMatriz->setReadOnly(!altera || !habilita);
        Cor(dbeCNPJMatriz, altera);
    }
    {
        // The query has no condition: a single parameter row for any company is enough to show the
        // tab.
        db::TQuery q(kAlias);
        q.SQL.Add("SELECT /*PRG#4370*/ 1 FROM ZEPRA_PDV.PARAMETRO_EMPRESA");
        q.Open();
        ui::TabVisible(*PageControl1, tabECF, !q.IsEmpty());
    }
    SaidaCodigo(edtRota);
    habilitaDesabilitaECF(qryCliente.FieldByName("EXPORTAR_MODULO_PDV").AsFloat() == 1);
    vIdTipoAtendimentoOld = qryCliente.FieldByName("ID_TIPO_ATENDIMENTO").AsFloat();
    vCodigoTipoClienteOld = qryCliente.FieldByName("CODIGO_TIPO_CLIENTE").AsFloat();
    // Closed first so that ParametroVenda opens it again for the current company. The value
    // returned is not used; the call is there to load the row.
    Q_ParametrosVenda.Close();
    ParametroVenda("OBRIG_INF_ADIC_PRE_CADASTRO");
    B_Grava->setEnabled(false);

    // The credit panel; an existing row stays in edit while the form is open.
    panLimiteCredito->setVisible(!Q_ValidaPanel.IsEmpty() &&
                                 Q_ValidaPanel.FieldByName("ATIVAR_CONTROLE_ANALI_CREDITO").AsFloat() == 1);
    // A row just started above is already in edit and skips this block, so its status and limit
    // field stay as they are.
    if (!Editando()) {
        qryCliente.Edit();
        const db::TField& limite = qryCliente.FieldByName("LIMITE_CREDITO");
        // A limit of 500 is marked "Aprovado" and a limit of 0 "Pendente", and the field is locked
        // in both cases. A negative limit such as -1 changes neither the status nor the field.
        if (limite.IsNull() || limite.AsFloat() >= 0) {
            qryCliente.FieldByName("INFO_SITUACAO").AsString(limite.AsFloat() > 0 ? "Aprovado" : "Pendente");
            DBE_LimiteCliente->setEnabled(false);
        }
    }
    // A request needs the setting switched on and at least one of status, limit and adjusted limit
    // filled in. The block above may just have written the status, so this must come after it.
    const bool solicita =
        !Q_ValidaPanel.IsEmpty() && Q_ValidaPanel.FieldByName("SOLICITAR_CREDITO").AsFloat() == 1 &&
        !(Vazio(qryCliente.FieldByName("INFO_SITUACAO")) && Vazio(qryCliente.FieldByName("LIMITE_CREDITO")) &&
          Vazio(qryCliente.FieldByName("LIMITE_CREDITO_AJUSTADO")));
    B_SolicitarCredito->setEnabled(solicita && habilita);
    // The limit as displayed. B_GravaClick compares the same edit's text with it to learn whether
    // a new limit was asked for.
    FGuardaValorCredito = DBE_LimiteCliente->text().toStdString();
    DBCheckBox10->setEnabled(habilita && Config("ATUALIZA_CONSUMIDOR_FINAL") == 0);
    MostraVendas();
    AbreModalidadesFrete();
    AbreCNAE();
    P_HorarioRecebimento();
    HabilitaLayoutExpedicao(habilita && DBCHK_enviaemail->isChecked());
    chkDiasFixosClick(chkDiasFixos);
    V_SequencialTipoCliente_OLD = qryCliente.FieldByName("SEQUENCIAL_TIPO_CLIENTE").AsFloat();
    V_UtilizaTabelaPrecoPadrao = qryCliente.FieldByName("UTILIZA_TABELA_PRECO_PADRAO").AsFloat() == 1;
    // Passing 0 for a customer that cannot be changed turns the government controls off whatever
    // the stored type is.
    HabilitaRedutorTpente(habilita ? int(qryCliente.FieldByName("TPENTEGOV").AsInteger()) : 0);
    AbreListasGovernamentais();
    // Called directly as the last step: it sets the save button, disabled earlier, to the row's
    // real state and loads the parent company's network.
    dsClienteDataChange();
}

void TF_Entidade2_Cliente::dsClienteDataChange()
{
    B_Grava->setEnabled(Editando());
    AtualizaRede();
}

void TF_Entidade2_Cliente::AtualizaRede()
{
    if (!qryCliente.Active()) return;
    const std::string cgc = qryCliente.FieldByName("CGC_MATRIZ").AsString();
    // Every change of the row lands here; the network is read again only
    // when the parent company it asks for is another.
    if (qryMatriz.Active() && qryMatriz.ParamByName("CGC_MATRIZ").AsString() == cgc) return;
    TAmpulheta ampulheta;
    // The order matters: the branches are searched with the number found in the parent's row, so
    // the parent must be read first.
    qryMatriz.Close();
    qryMatriz.ParamByName("CGC_MATRIZ").AsString(cgc);
    qryMatriz.Open();
    qryFilial.Close();
    qryFilial.ParamByName("CGC_MATRIZ").AsString(qryMatriz.IsEmpty() ? "" : qryMatriz.FieldByName("CGC_MATRIZ").AsString());
    qryFilial.Open();
}

void TF_Entidade2_Cliente::DBCheckBox7Click(QObject*)
{
    // Acts only while its own tab is shown, so a check box that changes state behind another tab
    // does not clear the rates.
    if (PageControl1->currentWidget() != tabSuframa) return;
    const bool beneficio = DBCheckBox7->isChecked() || DBCheckBox8->isChecked();
    // With neither benefit checked the two rates have no use, so they are emptied as well as
    // disabled; one checked box is enough to keep both.
    if (!beneficio && Editando()) {
        qryCliente.FieldByName("ALIQUOTA_PIS").Clear();
        qryCliente.FieldByName("ALIQUOTA_COFINS").Clear();
    }
    DBNumEdit1->setEnabled(beneficio);
    DBNumEdit2->setEnabled(beneficio);
}

// --- Saving and closing ------------------------------------------------------------------

void TF_Entidade2_Cliente::B_GravaClick(QObject*)
{
    // Decided before anything is saved, from the text on screen, because saving may reload the
    // edit.
    FSolicitouAlteracaoCredito = DBE_LimiteCliente->text().toStdString() != FGuardaValorCredito;
    if (edicao::Editando(Q_TabelaPreco)) Q_TabelaPreco.Post();
    // With the web service in use, the billing postal code must be registered. A failure leaves
    // without saving and with the form still open.
    if (F_Entidade2_Detalhe->Config("UTILIZA_WEBSERVICE_CEP") == 1 &&
        !VerificaCEPCadastrado(qryCliente.FieldByName("CEP_COBRANCA").AsString())) {
        // The tab is brought to the front first: a control on a hidden tab is not visible, and the
        // focus test below would fail.
        if (PageControl1->currentWidget() != tsEnderecoCobranca) PageControl1->setCurrentWidget(tsEnderecoCobranca);
        if (dbeCEP->isEnabled() && dbeCEP->isVisible()) dbeCEP->setFocus();
        return;
    }
    // What is being typed goes into its field first, a line typed in a
    // tab's grid with it.
    ui::UpdateActiveRecord(ActiveControl());
    ui::PostTypedRows(this);
    // The short circuit keeps an invalid parent number from being written. The result mrOk is set
    // only when both steps succeed; otherwise the form stays open.
    if (ValidaCNPJMatriz() && GravaCliente()) {
        // Comes after the customer row is stored, since the request refers to its code.
        if (FSolicitouAlteracaoCredito) InsereLimiteCredito(qryCliente);
        SetModalResult(ui::mrOk);
    }
}

// Only sets the result; pending changes are asked about in FormClose.
void TF_Entidade2_Cliente::B_SairClick(QObject*) { SetModalResult(ui::mrCancel); }

void TF_Entidade2_Cliente::FormClose(QObject*, ui::TCloseAction&)
{
    // A line typed in a tab's grid is asked about with the customer row.
    if (Editando() || ui::RowsTyped(this)) {
        const int r = ui::MessageBox("Deseja gravar os dados?", "Mensagem", ui::MB_YESNOCANCEL | ui::MB_ICONQUESTION);
        // Aborting here stops the close, so the user goes back to the form with the changes
        // intact. A save that fails after "yes" ends the same way.
        if (r == ui::IDCANCEL) rtl::Abort();
        if (r == ui::IDYES) {
            ui::PostTypedRows(this);
            if (Editando() && !GravaCliente()) rtl::Abort();
        }
        if (r == ui::IDNO) {
            // Discards in order: the lines typed in grids, the edit in progress on the customer,
            // then the changes held in its cache.
            ui::CancelTypedRows(this);
            qryCliente.Cancel();
            qryCliente.CancelUpdates();
        }
    }
    // Registered after the start of 5 January 2004, a customer whose type
    // asks for them must have an owner and a sales agent.
    const db::TField& cadastro = qryCliente.FieldByName("DATA_CADASTRO");
    const std::string tipo = rtl::Trim(DBEdit20->text().toStdString());
    // The date stands for midnight and the comparison is strict: 5 January 2004 at 00:00 is
    // exempt, the same day at 08:00 is not. These rules are checked on closing whatever was
    // answered above.
    if (!cadastro.IsNull() && cadastro.AsDateTime() > rtl::EncodeDate(2004, 1, 5) && !tipo.empty()) {
        db::TQuery q(kAlias);
        q.SQL.Add("SELECT /*PRG#4370*/ NVL(PROPRIETARIO, 0) PROPRIETARIO, NVL(AGENTE_VENDA, 0) AGENTE_VENDA");
        q.SQL.Add("  FROM ZEPRA_FIN.TIPO_CADASTRO WHERE CODIGO = :CODIGO");
        q.ParamByName("CODIGO").AsString(tipo);
        q.Open();
        // Either flag is enough to bring both checks below: with PROPRIETARIO 0 and AGENTE_VENDA 1
        // the owner is asked for as well.
        if (!q.IsEmpty() &&
            (q.FieldByName("PROPRIETARIO").AsFloat() == 1 || q.FieldByName("AGENTE_VENDA").AsFloat() == 1)) {
            const double codigo = qryCliente.FieldByName("CODIGO_CLIENTE").AsFloat();
            // True when the customer has at least one row in the table. The table name is joined
            // into the text from the literals below, while the code is bound.
            auto tem = [codigo](const char* tabela) {
                db::TQuery c(kAlias);
                c.SQL.Add(std::string("SELECT /*PRG#4370*/ 1 FROM ") + tabela + " WHERE CODIGO_CLIENTE = :CODIGO_CLIENTE");
                c.ParamByName("CODIGO_CLIENTE").AsFloat(codigo);
                c.Open();
                return !c.IsEmpty();
            };
            // Customer type 14 is excused from the owner only; the sales agent is still required.
            if (qryCliente.FieldByName("CODIGO_TIPO_CLIENTE").AsFloat() != 14 && !tem("ZEPRA_FIN.CLIENTE_PROPRIETARIO")) {
                ui::MessageDlg("É necessário incluir o proprietário", ui::mtWarning, {ui::mbOK});
                rtl::Abort();
            }
            if (!tem("ZEPRA_FIN.CLIENTE_REPRESENTANTE")) {
                ui::MessageDlg("É necessário incluir o Agente de Venda!", ui::mtWarning, {ui::mbOK});
                rtl::Abort();
            }
        }
    }
    qryCEP.Close();
    qryCidade.Close();
    qryLocalEntrega.Close();
    DBE_LimiteCliente->setEnabled(false);
    B_SolicitarCredito->setEnabled(false);
    if (Q_CNAECliente.Active() && !Q_CNAECliente.IsEmpty()) {
        // A line still being edited is posted before the default ones are counted.
        if (Q_CNAECliente.State() == db::dsEdit || Q_CNAECliente.State() == db::dsInsert) Q_CNAECliente.Post();
        if (QuantidadeCNAEPadrao(0, qryCliente.FieldByName("CODIGO_CLIENTE").AsFloat()) == 0) {
            ui::MessageDlg("ATENÇÃO: Para clientes que possuem CNAEs cadastrados, é necessário eleger um padrão!\r"
                           "Por favor, verifique na aba Dados Pessoais!",
                           ui::mtWarning, {ui::mbOK});
            // Both levels of tabs are switched so that the list needing a default is in view, then
            // the abort keeps the form open.
            PageControl1->setCurrentWidget(tsPreferencias);
            PgCtrl_Preferencias->setCurrentWidget(TabSheet6);
            rtl::Abort();
        }
    }
}

// --- Operations ------------------------------------------------------------------------

bool TF_Entidade2_Cliente::ValidaCNPJMatriz()
{
    const std::string matriz = qryCliente.FieldByName("CGC_MATRIZ").AsString();
    // Only a legal entity ("J") with a parent number is checked; the others pass without a query.
    if (qryCliente.FieldByName("TIPO_PESSOA").AsString() != "J" || matriz.empty()) return true;
    db::TQuery q(kAlias);
    q.SQL.Add("select /*PRG#4370*/ zepra_mat.cnpj(:cnpj) \"valido\" from dual");
    q.ParamByName("cnpj").AsString(matriz);
    q.Open();
    // The function answers "N" for an invalid number. The number made up entirely of nines is
    // refused whatever the function answers.
    if (q.FieldByName("valido").AsString() != "N" && matriz != "99.999.999/9999-99") return true;
    ui::MessageDlg("CNPJ Matriz inválido! ", ui::mtInformation, {ui::mbOK});
    return false;
}

bool TF_Entidade2_Cliente::VerificaCEPCadastrado(const std::string& CEP)
{
    // Foreign customers pass without a registered code. An empty code fails without a message of
    // its own, so the caller only moves the focus.
    if (qryCliente.FieldByName("TIPO_PESSOA").AsString() == "E") return true;
    if (CEP.empty()) return false;
    qryCEP.Close();
    qryCEP.ParamByName("CEP").AsString(CEP);
    qryCEP.Open();
    const bool achou = !qryCEP.IsEmpty();
    qryCEP.Close();
    if (!achou) ui::MessageDlg("O CEP " + CEP + " não está cadastrado.", ui::mtInformation, {ui::mbOK});
    return achou;
}

void TF_Entidade2_Cliente::HabilitaSituacao(double IdEntidade)
{
    // Finds whether the entity is already linked as a customer and also has its row in CLIENTE.
    // Only when both hold is the situation locked against change on this form.
    db::TQuery q(kAlias);
    q.SQL.Add("SELECT /*PRG#4370*/ 1 FROM ZEPRA_VEN.RELACIONAMENTO_ENTIDADE R, ZEPRA_VEN.TIPO_ENTIDADE T");
    q.SQL.Add(" WHERE T.ID_TIPO_ENTIDADE = R.ID_TIPO_ENTIDADE");
    q.SQL.Add("   AND T.CODIGO_TIPO_ENTIDADE = 1");
    q.SQL.Add("   AND R.ID_ENTIDADE = :ID_ENTIDADE");
    q.SQL.Add("   AND EXISTS (SELECT 1 FROM ZEPRA_FIN.CLIENTE C WHERE C.ID_ENTIDADE = R.ID_ENTIDADE)");
    q.ParamByName("ID_ENTIDADE").AsFloat(IdEntidade);
    q.Open();
    const bool cliente = !q.IsEmpty();
    for (QWidget* w : {static_cast<QWidget*>(DBESITUACAO), static_cast<QWidget*>(sbPesquisaSituacao),
                       static_cast<QWidget*>(SpeedButton18)})
        w->setEnabled(!cliente);
    // The label and the description are only ever switched on here; a locked situation leaves them
    // as they were.
    if (!cliente) {
        Label13->setEnabled(true);
        DBText4->setEnabled(true);
    }
    Cor(DBESITUACAO, !cliente);
}

bool TF_Entidade2_Cliente::PermiteAlterarRegiao()
{
    db::TQuery q(kAlias);
    q.SQL.Add("SELECT /*PRG#4370*/ ALTERAR_REGIAO_VENDA FROM ZEPRA_RH.FUNCIONARIO");
    q.SQL.Add(" WHERE UPPER(USERNAME) = UPPER(USER)");
    q.Open();
    // A customer being inserted can be given a region by any user; afterwards the employee's own
    // right decides. A user with no employee row has no right.
    const bool permite = (!q.IsEmpty() && q.FieldByName("ALTERAR_REGIAO_VENDA").AsFloat() == 1) ||
                         qryCliente.State() == db::dsInsert;
    // More than a query: each call also sets these three controls, so callers must mind when they
    // call it.
    for (QWidget* w : {static_cast<QWidget*>(dbeRegiaoVenda), static_cast<QWidget*>(sbPesquisaRegiao),
                       static_cast<QWidget*>(sbCadastroRegiao)})
        w->setEnabled(permite);
    return permite;
}

void TF_Entidade2_Cliente::HabilitaLayoutExpedicao(bool Habilita)
{
    DBEdit_LayoutExpedicao->setEnabled(Habilita);
    Cor(DBEdit_LayoutExpedicao, Habilita);
    // Follows the edit's effective state rather than the argument: Qt reports a widget as disabled
    // while its parent is, and then the button stays off too.
    btn_LayoutExpedicao->setEnabled(DBEdit_LayoutExpedicao->isEnabled());
}

void TF_Entidade2_Cliente::HabilitaRedutorTpente(int TipoEnte)
{
    // Zero means no government body, so the reduction and its operation type are both switched
    // off.
    Edt_Redutor_Tpente->setEnabled(TipoEnte > 0);
    LkpCB_TipoOperTpente->setEnabled(Edt_Redutor_Tpente->isEnabled());
    Cor(Edt_Redutor_Tpente, TipoEnte > 0);
    Cor(LkpCB_TipoOperTpente, TipoEnte > 0);
}

void TF_Entidade2_Cliente::HabilitaMotivoICMSST(bool Habilita) { RdG_MotivoAntecipacaoICMSST->setEnabled(Habilita); }

void TF_Entidade2_Cliente::P_HorarioRecebimento()
{
    db::TQuery q(kAlias);
    // Offers the times already used by any customer, each one once and in order.
    q.SQL.Add("SELECT /*PRG#4370*/ DISTINCT HORARIO_RECEBIMENTO FROM ZEPRA_FIN.CLIENTE");
    q.SQL.Add(" WHERE HORARIO_RECEBIMENTO IS NOT NULL ORDER BY HORARIO_RECEBIMENTO");
    q.Open();
    std::vector<std::string> horarios;
    for (q.First(); !q.Eof(); q.Next()) horarios.push_back(q.Fields[0].AsString());
    // The list handed over has at least one entry, a blank one when no customer has a time yet.
    if (horarios.empty()) horarios.push_back("");
    cxDBCB_HorarioRecebimento->SetItems(horarios);
}

void TF_Entidade2_Cliente::InsereLimiteCredito(db::TQuery& Query)
{
    db::TQuery q(kAlias);
    q.SQL.Add("INSERT /*PRG#4370*/ INTO ZEPRA_FIN.LIMITE_SOLICITACAO");
    q.SQL.Add("  (ID_LIMITE_SOLICITACAO, CODIGO_CLIENTE, DATA, USUARIO, VALOR_SOLICITADO, SITUACAO, MOTIVO, ORIGEM)");
    // The moment of the save, not the start of the form's open transaction.
    q.SQL.Add("VALUES (:ID_LIMITE_SOLICITACAO, :CODIGO_CLIENTE, CAST(STATEMENT_TIMESTAMP() AS TIMESTAMP(0)), USER,");
    q.SQL.Add("        :VALOR_SOLICITADO, 'P',");
    q.SQL.Add("        'LIMITE DE CRÉDITO INICIAL', 'EN')");
    // The key is taken from the sequence beforehand and bound like the other values.
    q.ParamByName("ID_LIMITE_SOLICITACAO").AsFloat(ProximoSequencial("ZEPRA_FIN.SQ_LIMITE_SOLICITACAO"));
    q.ParamByName("CODIGO_CLIENTE").AsFloat(Query.FieldByName("CODIGO_CLIENTE").AsFloat());
    // The amount requested is the adjusted limit of the row passed in, so that row must still be
    // the current one in Query.
    q.ParamByName("VALOR_SOLICITADO").AsFloat(Query.FieldByName("LIMITE_CREDITO_AJUSTADO").AsFloat());
    q.ExecSQL();
}

bool TF_Entidade2_Cliente::permiteDesabilitarECF()
{
    // Looks at the value before the edit as well as the present one: a box just unticked goes from
    // 1 to 0 and still has records to deal with. When neither is 1 there is nothing to check or
    // cancel.
    if (qryCliente.FieldByName("EXPORTAR_MODULO_PDV").OldValue().AsFloat() != 1 &&
        qryCliente.FieldByName("EXPORTAR_MODULO_PDV").AsFloat() != 1)
        return true;
    const std::string chave = qryCliente.FieldByName("CODIGO_CLIENTE").AsString();
    // Shared by the check and by the update so that both look at the same export records. It
    // contains :CHAVE, which each query has to bind for itself.
    const char* const registros = "  FROM ZEPRA_PDV.TABELA_EXPORTAR_PONTO_VENDA V, ZEPRA_PDV.TABELA_EXPORTAR X, "
                                  "ZEPRA_PDV.TABELA_BASE B"
                                  " WHERE X.ID_TABELA_EXPORTAR = V.ID_TABELA_EXPORTAR"
                                  "   AND B.ID_TABELA_BASE = X.ID_TABELA_BASE"
                                  "   AND B.TABLE_OWNER_BREVALTO = 'ZEPRA_FIN' AND B.TABLE_NAME_BREVALTO = 'CLIENTE'"
                                  "   AND X.CHAVE = :CHAVE";
    db::TQuery q(kAlias);
    q.SQL.Add(std::string("SELECT /*PRG#4370*/ 1") + registros);
    // A record already integrated ('I') and not cancelled blocks the change; the function then
    // leaves without touching the records.
    q.SQL.Add("   AND V.DATA_CANCELAMENTO IS NULL AND V.SITUACAO_INTEGRACAO = 'I'");
    q.ParamByName("CHAVE").AsString(chave);
    q.Open();
    if (!q.IsEmpty()) {
        if (!cbExportarParaModuloPDV->hasFocus() && cbExportarParaModuloPDV->isEnabled() &&
            cbExportarParaModuloPDV->isVisible())
            cbExportarParaModuloPDV->setFocus();
        ui::MessageDlg("Este cliente já foi integrado no módulo PDV e esta opção não poderá ser alterada!",
                       ui::mtWarning, {ui::mbOK});
        return false;
    }
    db::TQuery u(kAlias);
    // The function does more than answer: before returning true it marks the customer's open
    // export records as cancelled, with the time and the user.
    u.SQL.Add("UPDATE /*PRG#4370*/ ZEPRA_PDV.TABELA_EXPORTAR_PONTO_VENDA");
    u.SQL.Add("   SET DATA_CANCELAMENTO = CAST(STATEMENT_TIMESTAMP() AS TIMESTAMP(0)), USUARIO_CANCELAMENTO = USER");
    u.SQL.Add(" WHERE DATA_CANCELAMENTO IS NULL AND USUARIO_CANCELAMENTO IS NULL");
    u.SQL.Add(std::string("   AND ID_TABELA_EXPORTAR_PONTO_VENDA IN (SELECT V.ID_TABELA_EXPORTAR_PONTO_VENDA") +
              registros + ")");
    u.ParamByName("CHAVE").AsString(chave);
    u.ExecSQL();
    return true;
}

void TF_Entidade2_Cliente::habilitaDesabilitaECF(bool habilitar)
{
    edtDescontoVendaECF->setReadOnly(!habilitar);
    Cor(edtDescontoVendaECF, habilitar);
    // The discount is set to zero only on a row in edit; in browse state the field is not written,
    // and a row being inserted keeps its value.
    if (!habilitar && qryCliente.State() == db::dsEdit) qryCliente.FieldByName("DESCONTO_VENDA_ECF").AsInteger(0);
}

void TF_Entidade2_Cliente::AcaoGrade(bool guardado, db::TQuery& tab, const std::function<void(db::TQuery&)>& acao)
{
    // Pending changes to the customer are saved before the action, so that the action finds the
    // row in the database.
    if (Editando()) {
        bool gravou = false;
        if (guardado) {
            // For a guarded tab an abort raised by the save goes on to the caller, and a plain
            // false stops at the test below; either way the action does not run.
            gravou = GravaCliente();
        } else {
            // The unguarded tabs go on whatever the store gave.
            try {
                gravou = GravaCliente();
            } catch (const rtl::EAbort&) {
            }
        }
        if (guardado && !gravou) return;
    }
    acao(tab);
    // The tab is read again after the action, so the grid shows what the database now holds.
    tab.Close();
    tab.Open();
}
