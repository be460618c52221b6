#pragma once
// TF_Entidade2_Detalhe: the entity edit form. One row of ZEPRA_VEN.ENTIDADE
// with its e-mails, phones and the roles it holds. While an entity is on
// screen the form keeps one transaction open on the shared connection and
// commits it at its commit points ("&Novo", "&Detalhe" after a role form,
// closing). The role forms read the entity from the single instance
// F_Entidade2_Detalhe.
#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "forms/C_DetailGrid2.h"
#include "frame/Quarion.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSQL.h"
#include "platform/rtl/Variant.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/StdCtrls.h"
#include "registry/MascaraCEP.h"

class TF_CEP;
class TF_SEFAZ;
class TF_Historico_Entidade;

// The entity's identity, document and address, for the role forms and for
// the copy into the role rows.
struct TEntidade {
    int ID = 0;
    int CodigoEntidade = 0;
    std::string Aprovacao;
    std::string TipoPessoa;
    std::string CGC;
    std::string IE;
    std::string Nome;
    rtl::TDateTime DataNascimento = 0;
    std::string Fantasia;
    std::string CEP;
    std::string Endereco;
    std::string Numero;
    std::string Bairro;
    std::string Cidade;
    std::string UF;
    std::string CaixaPostal;
    std::string EMail;
    std::string Fone;
    std::string FAX;
    std::string Obs;
    std::string Celular;
    rtl::TDateTime DataValidade = 0;
};

enum class TTipoConsulta { Cadastro, Consulta, Pesquisa, ConsultaParcial };

// The nine kinds, in the order of the group "Tipos da Entidade".
enum TTipoEntidade {
    teAssessorPecuario,
    teCliente,
    teFornecedor,
    teFuncionario,
    tePecuarista,
    teRepresentante,
    teTransportadora,
    teCooperado,
    teTerceiro,
};
inline constexpr int kTiposEntidade = 9;

// What the edit form knows of each kind.
struct TDescricaoTipo {
    TTipoEntidade tipo;
    int codigo;            // CODIGO_TIPO_ENTIDADE
    const char* coluna;    // column of Q_Parametro_Setup
    const char* caixa;     // the check box that shows the role is held
    const char* radio;     // the radio button that chooses it
    const char* caption;
    const char* pergunta;  // the question before the role is removed
};
const TDescricaoTipo& DescricaoTipo(TTipoEntidade tipo);

// The role forms and dialogs of the other units, registered by those units
// when they exist. A kind without a form can be chosen and its rows are kept
// in step, but its "&Detalhe" stays disabled.
struct TFormsEntidade {
    // Creates the role form (owner the application), shows it modally and
    // releases it.
    std::array<std::function<void()>, kTiposEntidade> abre;
    // The employment list of an entity: shown when it has rows; false when
    // it has none (the employee form opens instead).
    std::function<bool(double idEntidade)> listaEmpregos;
    // The customers at the same address (qryLocalizaEnderecoClientes): the
    // dialog sets cadastraEnderecoCliente of the edit form.
    std::function<void(db::TQuery& enderecos)> mesmoEndereco;
    // The rancher form's own save of the rancher's new document; without it
    // the rancher row is updated directly.
    std::function<void(const std::string& antigo, const std::string& novo)> documentoPecuarista;
    // The sales agent form of the entity the edit form holds, owned by
    // dono, every control disabled but "&Sair", shown modally and released.
    std::function<void(QObject* dono)> consultaRepresentante;
};
TFormsEntidade& FormsEntidade();

// The entity holds the kind: its relationship row, added when missing;
// marca is the program's tag after each statement's first keyword.
void GaranteRelacionamento(double idEntidade, double idTipoEntidade, const char* marca = nullptr);

// The role form F of the kind, for "&Detalhe": created with the application
// as owner, shown modally, released. True, to register at start-up.
template <class F>
bool RegistraFormTipo(TTipoEntidade tipo)
{
    FormsEntidade().abre[tipo] = [] {
        std::unique_ptr<F> f(ui::CreateForm<F>(quarion::Application()));
        ui::ShowModal(*f);
    };
    return true;
}

// One failed rule of the entity: its message, how it is shown, where the
// focus goes and whether the action ends there.
struct TFalhaEntidade {
    std::string regra;
    std::string mensagem;
    ui::TMsgDlgType icone = ui::mtError;
    // Shown by a message box with this caption; empty: a message dialog
    // (a plain message for mtCustom).
    std::string caixa;
    // Object name of the control that gets the focus; empty: none.
    std::string foco;
    bool aborta = true;
    // Applying it makes the entity's document temporary.
    bool documentoTemporario = false;
};

// Shows a failure as its rule says: its message, the page (object name)
// made current, the focus; aborts when it ends the action. An empty
// message shows nothing (the rule showed its own).
void MostraFalha(QWidget& form, const TFalhaEntidade& falha, const std::string& aba = {});

class TF_Entidade2_Detalhe;

// A rule of the chain run on every post of the entity row. A check only
// reads and decides; a step writes (the row, the form or the database) and
// never fails.
struct TRegraEntidade {
    enum Tipo { Verificacao, Passo };
    const char* nome;
    Tipo tipo;
    std::function<std::optional<TFalhaEntidade>(TF_Entidade2_Detalhe&)> verifica;
};
// The chain, in the order it runs.
const std::vector<TRegraEntidade>& CadeiaGravacaoEntidade();

class TF_Entidade2_Detalhe : public TF_DetailGrid2 {
    Q_OBJECT
public:
    explicit TF_Entidade2_Detalhe(QObject* owner);
    ~TF_Entidade2_Detalhe() override;

    // --- Data ------------------------------------------------------------------
    db::TQuery qryEntidade;
    db::TUpdateSQL usqlEntidade;
    ui::TDataSource* dsEntidade;
    db::TQuery qryProximoIdEntidade;

    db::TQuery qryAssessorPecuario, qryCliente, qryFornecedor, qryFuncionario, qryPecuarista, qryRepresentante,
        qryTransportadora, qry_Cooperado, qryTerceiro;
    db::TUpdateSQL usqlAssessorPecuario, usqlCliente, usqlFornecedor, usqlFuncionario, usqlPecuarista,
        usqlRepresentante, usqlTransportadora, UsqlCooperado, usqlTerceiro;
    db::TQuery qryDelRelacEntidade;
    // The entity's kind rows: a kind whose role form is not in the module
    // is held by its kind row alone.
    db::TQuery qryTiposEntidade;
    db::TQuery qryLocalizaEnderecoClientes;

    db::TQuery Q_ConfigZepra;
    db::TQuery Q_Parametro_Setup;
    db::TQuery qrySetupEntidade;
    db::TQuery qryCPF_CNPJ;
    db::TQuery Q_Proprietario;
    db::TQuery qryCEP;
    db::TQuery qryCidade;
    db::TQuery Q_BloqueioDesbloqueio;

    db::TQuery Q_Email;
    db::TUpdateSQL Upd_Email;
    ui::TDataSource* Ds_emails;
    db::TQuery Q_TipoEmail;
    ui::TDataSource* dsTipoEmail;
    db::TQuery Q_Telefones;
    db::TUpdateSQL Upd_Telefones;
    ui::TDataSource* DTS_Telefones;

    // --- Screen ----------------------------------------------------------------
    ui::TSpeedButton* B_Historico;
    ui::TSpeedButton* B_Bloquear;
    ui::TPanel* PnlEntidadeBloqueada;
    ui::TPanel* PnlSefaz;
    QTabWidget* PageControl1;
    QWidget* TabSheet1;
    QWidget* TabSheet2;
    QWidget* TabSheet3;

    ui::TRadioGroup* dbrgFormaJuridica;
    QLabel* Label1;  // "Entidade"
    ui::TDBEdit* dbeEntidade;
    QLabel* Label13; // the document's name
    ui::TDBEdit* dbeCPF_CNPJ;
    ui::TSpeedButton* sbPesquisaCPF_CNPJ;
    ui::TDBCheckBox* CB_DocumentoTemporario;
    ui::TPanel* Panel4;
    ui::TDBEdit* DBERG;
    QLabel* Label2;  // "Razão Social" / "Nome"
    ui::TDBEdit* dbeRazaoSocial;
    ui::TDBEdit* dbeNomeFantasia;
    ui::TDBEdit* dbeEndereco;
    ui::TDBEdit* DBENUMERO;
    QLabel* LabelComplemento;
    ui::TDBEdit* DBECOMPLEMENTOENDERECO;
    ui::TDBEdit* dbeBairro;
    ui::TDBEdit* dbeCidade;
    ui::TDBEdit* dbeCEP;
    ui::TSpeedButton* sbPesquisaCEP;
    ui::TSpeedButton* sbCadastroCep;
    ui::TDBEdit* dbeUF;
    ui::TDBEdit* DBEPais;
    ui::TSpeedButton* b_pais;
    ui::TDBEdit* DBText2; // the country's name, shown only
    ui::TDBEdit* dbeEMail;
    ui::TDBEdit* dbeCaixaPostal;
    QLabel* LabelTelefone;
    ui::TDBEdit* dbeTelefone;
    QLabel* LabelFAX;
    ui::TDBEdit* dbeFAX;
    QLabel* LabelCelular;
    ui::TDBEdit* DBEdit1; // mobile
    QLabel* Label14; // "Inscrição Estadual"
    ui::TDBEdit* dbeRG_IE;
    QLabel* Label23; // "Inscr. Municipal" / "NIF"
    ui::TDBEdit* DBIE_MUNI;
    ui::TDBEdit* dbeObservacoes;
    ui::TDBMemo* DBContato;
    ui::TDBEdit* DBCodigoIntegracao;
    ui::TDBEdit* DBText1; // "Cadastro", shown only
    ui::TPanel* PnlDadosAddJ;
    ui::TDBCheckBox* CkSimplesNacional;
    ui::TSpeedButton* SpeedButton1; // "Obter dados na SEFAZ e atualizar"
    ui::TPanel* PnlDadosAddF;
    ui::TcxDBDateEdit* DBDateEdit1;
    ui::TDBCheckBox* CB_NaoContribuenteICMS;
    ui::TDBCheckBox* chkParteRelacional;
    ui::TPanel* pnlRegimeEspecial;
    ui::TDBCheckBox* chkRegimeEspecial;
    ui::TDBEdit* dbeCNAE;

    QGroupBox* gbTiposEntidade;
    QCheckBox *cbAssessorPecuario, *cbCliente, *cbFornecedor, *cbFuncionario, *cbPecuarista, *cbRepresentante,
        *cbTransportadora, *cbCooperado, *cbTerceiro;
    QRadioButton *rbAssessorPecuario, *rbCliente, *rbFornecedor, *rbFuncionario, *rbPecuarista, *rbRepresentante,
        *rbTransportadora, *rbCooperado, *rbTerceiro;
    QButtonGroup* grupoTipos;
    QPushButton* bbEditTipoEntidade;
    QPushButton* bbDelTipoEntidade;

    ui::TcxGrid* cxGrid1;
    ui::TDBLookupComboBox* cbTipoMail;
    ui::TDBEdit* dbeEmailLista;
    ui::TSpeedButton* SpeedButton24; // "&Adiciona"
    ui::TSpeedButton* SpeedButton25; // "E&xclui"

    ui::TcxGrid* cc;
    ui::TDBComboBox* cbTipoTelefone;
    ui::TDBEdit* dbeDDI;
    ui::TDBEdit* dbeDDD;
    ui::TDBEdit* dbeNumeroTelefone;
    ui::TSpeedButton* B_Adiciona;
    ui::TSpeedButton* B_Exclui;

    // --- State -----------------------------------------------------------------
    // "N" a new entity, "A" an existing one; set by the opener.
    std::string situacao;
    // The document text last checked when the document edit was left.
    std::string cnpj;
    std::string MASK_CPF;
    std::string MASK_CNPJ;
    std::string endereco;
    bool cadastraEnderecoCliente = false;
    // The kinds the user may maintain, from the set-up tables.
    std::set<TTipoEntidade> TiposPermitidos;
    // The record the save step fills for the copy into the role rows.
    TEntidade Entidade;
    // The document the row held when it last went into edit; none in any
    // other state (a new row has none).
    std::optional<std::string> documentoAoEditar;
    // The postcode and taxpayer dialogs this form creates and frees.
    TF_CEP* F_CEP = nullptr;
    TF_SEFAZ* F_SEFAZ = nullptr;
    // The change-history screen, made with the form and kept until it goes.
    TF_Historico_Entidade* F_Historico_Entidade = nullptr;

    // --- Interface ---------------------------------------------------------------
    void PreparaDetalhe(int IDEnt, bool Insere);
    void PegaDadosEntidade(TEntidade& Entidade);
    bool Verifica_Permissao_Manutencao_Agente();
    void ConsultarDadosSefaz(const std::string& CNPJ, const std::string& UF, double codigoEmpresa,
                             double codigoCliente, TTipoConsulta tipo);

    // Whether the entity holds the role: its role query has a row, or, for a
    // kind without a role form, the entity has its kind row.
    bool TemTipo(TTipoEntidade tipo) const;
    // A new entity without a role, saved with a kind chosen that has no
    // role form, gets that kind's row.
    void GravaTipoSemFormulario();
    // The kind whose radio button is checked.
    std::optional<TTipoEntidade> TipoEscolhido() const;
    // ID_TIPO_ENTIDADE of the kind, from Q_Parametro_Setup.
    double IdTipo(TTipoEntidade tipo);
    // The entity is a registered vehicle owner holding a role row
    // (Q_Proprietario by its CPF_CNPJ).
    bool ProprietarioVeiculo();
    // The legal form chosen: 0 "Pessoa Jurídica", 1 "Pessoa Física", 2 "Exterior".
    int FormaJuridica() const;
    bool Domestico();
    bool Editando() const;
    double Config(const char* coluna);
    std::string ConfigTexto(const char* coluna);

    // Rights and the transaction span.
    void CarregaTiposPermitidos();
    void VerificaPermissaoDocumento();
    void IniciaTransacao();
    // A commit point: a failed commit is rolled back, reported in the
    // ".:: Advertência ::." box and ends the action silently.
    void ConfirmaTransacao();

    // Validation.
    bool ValidaDocumento();
    void ValidaTelefone(int modo, const std::string& numero, const std::string& tipo);
    bool VerificaDocumentoDuplicado();
    // Runs the chain; shows each failure, moves the focus and aborts at the
    // first one that ends the action. With mostra false only the checks run,
    // nothing is shown or written, and the failures up to the first that
    // ends the action are returned.
    std::vector<TFalhaEntidade> ExecutaCadeia(bool mostra);
    // Shows one failure and moves the focus; aborts when it ends the action.
    void Aplica(const TFalhaEntidade& falha);

    // Saving.
    bool GravaEntidade();
    void RegraEmailFaturamento();

    // Roles.
    void MarcaTiposEntidade();
    void HabilitaTiposEntidade();

    // --- Handlers --------------------------------------------------------------
    void FormCreate(QObject* Sender) override;
    void FormShow(QObject* Sender) override;
    void FormClose(QObject* Sender, ui::TCloseAction& Action) override;
    virtual void FormDestroy(QObject* Sender);
    void FormKeyPress(QObject* Sender, char16_t& Key) override;
    void B_NovoClick(QObject* Sender) override;
    void B_GravaClick(QObject* Sender) override;
    void B_SairClick(QObject* Sender) override;
    virtual void B_BloquearClick(QObject* Sender);
    virtual void B_HistoricoClick(QObject* Sender);

    virtual void dbrgFormaJuridicaClick(QObject* Sender);
    virtual void dbrgFormaJuridicaExit(QObject* Sender);
    virtual void dbeRazaoSocialExit(QObject* Sender);
    virtual void dbeTelefoneExit(QObject* Sender);
    virtual void dbeFAXExit(QObject* Sender);
    virtual void DBEdit1Exit(QObject* Sender);
    virtual void dbeRG_IEExit(QObject* Sender);
    virtual void dbeCPF_CNPJExit(QObject* Sender);

    virtual void rbAssessorPecuarioClick(QObject* Sender);
    virtual void bbEditTipoEntidadeClick(QObject* Sender);
    virtual void bbDelTipoEntidadeClick(QObject* Sender);

    virtual void SpeedButton24Click(QObject* Sender);
    virtual void SpeedButton25Click(QObject* Sender);
    virtual void B_AdicionaClick(QObject* Sender);
    virtual void B_ExcluiClick(QObject* Sender);

    virtual void dbeCEPExit(QObject* Sender);
    virtual void sbPesquisaCEPClick(QObject* Sender);
    virtual void sbCadastroCepClick(QObject* Sender);
    virtual void b_paisClick(QObject* Sender);
    virtual void DBEPaisExit(QObject* Sender);
    virtual void sbPesquisaCPF_CNPJClick(QObject* Sender);
    virtual void SpeedButton1Click(QObject* Sender);

    // Dataset events.
    void qryEntidadeNewRecord(db::TQuery& DataSet);
    void qryEntidadeBeforePost(db::TQuery& DataSet);
    void qryEntidadeAfterPost(db::TQuery& DataSet);
    void qryEntidadeUpdateRecord(db::TQuery& DataSet, db::TUpdateKind UpdateKind, db::TUpdateAction& UpdateAction);
    void qryEntidadeUpdateError(db::TQuery& DataSet, db::EDatabaseError& E, db::TUpdateKind UpdateKind,
                                db::TUpdateAction& UpdateAction);
    void qryEntidadeStateChange();
    void Q_EmailNewRecord(db::TQuery& DataSet);
    void Q_EmailBeforePost(db::TQuery& DataSet);
    void Q_EmailAfterChange(db::TQuery& DataSet);
    void Q_TelefonesNewRecord(db::TQuery& DataSet);
    void Q_TelefonesBeforePost(db::TQuery& DataSet);
    void Q_TelefonesAfterChange(db::TQuery& DataSet);

    // The controls of the kinds, in the order of TTipoEntidade.
    QCheckBox* CaixaTipo(TTipoEntidade tipo) const;
    QRadioButton* RadioTipo(TTipoEntidade tipo) const;
    db::TQuery& QueryTipo(TTipoEntidade tipo);
    const db::TQuery& QueryTipo(TTipoEntidade tipo) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CriaComponentes();
    void CriaQueries();
    void LigaEventos();
    void AbreQueriesTipo();
    void FechaQueriesTipo();
    void AbreEmails();
    void AbreTelefones();
    void PostaEmailPendente();
    void AplicaFormaJuridica();
    // What the legal form shows and enables; no field is written.
    void AjustaTelaFormaJuridica();
    // The edit masks of the document, the postcode and the state by the
    // legal form shown and the installation's country.
    void AplicaMascaras();
    void DescricaoPais();
    void AtivaControles(bool ativa);
    void CopiaParaTipos();
    void AtualizaDocumentoPecuarista();
    void RemoveTipo(TTipoEntidade tipo);
    bool AbreFormTipo(TTipoEntidade tipo);
    void MostraEntidadeInativa(bool inativa);
    // The entity code: writable for a new entity, else locked but legible.
    void CodigoEditavel(bool editavel);
};

// The single instance; whoever opens the edit form creates it here.
extern TF_Entidade2_Detalhe* F_Entidade2_Detalhe;
