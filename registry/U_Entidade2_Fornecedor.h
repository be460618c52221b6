#pragma once
// TF_Entidade2_Fornecedor: the supplier role of the entity shown in
// F_Entidade2_Detalhe. One row of ZEPRA_MAT.FORNECEDOR keyed by the entity's
// ID_ENTIDADE, whose CODIGO_FORNECEDOR is the entity's code, and the bank
// accounts and PIX keys the entity is paid to. The form never starts,
// commits or rolls back the shared transaction: the entity edit form commits
// it when this form closes, and the bank-account dialog's save commits it
// too.
#include <QComboBox>
#include <QLabel>
#include <QStyleOptionViewItem>
#include <QTabWidget>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "forms/C_DetailGrid2.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSQL.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/StdCtrls.h"
#include "registry/FornecedorAberto.h"
#include "registry/U_Entidade2_Detalhe.h"

class TF_Entidade2_Fornecedor;

// A rule of the check run on every post of the supplier row: its failure
// names its message, focus and page.
struct TFalhaFornecedor {
    TFalhaEntidade falha;
    std::string aba;
};
struct TRegraFornecedor {
    const char* nome;
    std::function<std::optional<TFalhaFornecedor>(TF_Entidade2_Fornecedor&)> verifica;
};
// The rules, in the order they run.
const std::vector<TRegraFornecedor>& CadeiaGravacaoFornecedor();

// The checks of a bank-account row when it is posted, in order; the first
// failure's message and the dialog control that takes the focus.
struct TFalhaConta {
    std::string mensagem;
    ui::TMsgDlgType icone = ui::mtError;
    std::string foco;
};
std::optional<TFalhaConta> VerificaContaCorrente(TF_Entidade2_Fornecedor& f);

class TF_Entidade2_Fornecedor : public TF_DetailGrid2, public TFornecedorAberto {
    Q_OBJECT
public:
    explicit TF_Entidade2_Fornecedor(QObject* owner);
    ~TF_Entidade2_Fornecedor() override;

    // --- Data ------------------------------------------------------------------
    db::TQuery qryFornecedor;
    db::TUpdateSQL usqlFornecedor;
    ui::TDataSource* dsFornecedor;
    db::TQuery Q_Orgao_Sanitario;
    db::TQuery Qry_FormaRecepcao;
    ui::TDataSource* dsFormaRecepcao;
    db::TQuery Q_NaturezaEstabelecimento;
    ui::TDataSource* dsNaturezaEstabelecimento;
    db::TQuery Q_ContaCorrenteEntidade;
    // The purchase block: its history, its latest state, a new entry.
    db::TQuery qryBloqueio, Q_Verifica, Q_Bloquear;
    ui::TDataSource* dsBloqueio;
    ui::TDBGrid* grdBloqueio;
    // The supplier's occurrences, each edited in its own dialog.
    db::TQuery Q_Ocorrencia;
    db::TUpdateSQL pd_Ocorrencia;
    ui::TDataSource* dsOcorrencia;
    ui::TDBGrid* grdOcorrencia;
    ui::TSpeedButton *btnAdicionaOcorrencia, *btnModificaOcorrencia, *btnExcluiOcorrencia;
    db::TUpdateSQL UPD_ContaCorrenteEntidade;
    ui::TDataSource* DsContaCorrenteEntidade;
    // "Fornecimento": the supplier's families and groups, the materials of
    // the current one, the materials of a group not supplied yet.
    db::TQuery qryGrupoFornecedor, qryFornecimento, qryDelGrupoFornecedor, Q_ExisteMaterial;
    db::TUpdateSQL updFornecimento;
    ui::TDataSource *dsGrupoFornecedor, *dsFornecimento;
    ui::TDBGrid *grdGrupoFornecedor, *grdFornecimento;
    ui::TSpeedButton *btnAdicionaGrupo, *btnModificaGrupo, *btnExcluiGrupo, *btnAdicionaTodos;
    ui::TSpeedButton *btnAdicionaMaterial, *btnModificaMaterial, *btnExcluiMaterial;
    QComboBox *cbColunaGrupo, *cbColunaMaterial;
    ui::TEdit *edtPesquisaGrupo, *edtPesquisaMaterial;
    // "Contabilidade": one account per company, written as each row is
    // posted, and one per company and entry category, edited in its dialog;
    // the panel that creates the supplier's analytic account.
    db::TQuery Q_ParametroConta, qryContaCategoria, qryDelContaCategoria;
    db::TUpdateSQL Upd_ParametroConta;
    ui::TDataSource *dsParametroConta, *dsContaCategoria;
    ui::TDBGrid *grdParametroConta, *grdContaCategoria;
    ui::TSpeedButton *btnAdicionaParametro, *btnExcluiParametro;
    ui::TSpeedButton *btnAdicionaCategoria, *btnModificaCategoria, *btnExcluiCategoria;
    // Lets one row into the per-company list.
    bool InsereParametro = false;
    QGroupBox* gbContaAnalitica;
    ui::TEdit* edtContaSintetica;
    ui::TSpeedButton* b_ContaSintetica;
    QLabel* lbContaSintetica;
    ui::TSpeedButton* btnConfirma;
    // The supplier's warehouses, each edited in its own dialog.
    db::TQuery qryArmazem;
    db::TUpdateSQL updtArmazem;
    ui::TDataSource* dsArmazem;
    ui::TDBGrid* grdArmazem;
    ui::TSpeedButton *btnAdicionaArmazem, *btnModificaArmazem, *btnExcluiArmazem;
    // The e-mail notifications about the supplier; only the check column
    // changes, and nothing is written back through the dataset.
    db::TQuery Q_Notificacoes;
    db::TUpdateSQL updNotificacoes;
    ui::TDataSource* dsNotificacoes;
    ui::TDBGrid* grdNotificacoes;
    ui::TSpeedButton *btnReincluirNotificacao, *btnMensagemErro;

    // --- Screen ----------------------------------------------------------------
    QTabWidget* PageControl1;
    QWidget *tsInformacoes, *tbsRecebimento, *TabFiscal, *tsDesenpenho, *tsFornecimento, *tsContabilidade,
        *tsHistBloqueio, *tsOcorrencia, *tsArmazem, *TabSheet1, *tabNotificacoes;
    ui::TSpeedButton* b_bloquear;

    // "Informações".
    ui::TDBEdit* DBEdit_Vendedor;
    ui::TDBEdit* DBEdit_CGCMatriz;
    ui::TDBEdit* DBEdit_Banco;
    ui::TSpeedButton* b_Banco;
    ui::TDBEdit* DBText_Banco;
    ui::TDBEdit* DBEdit_Agencia;
    ui::TDBEdit* DBEdit_DigitoAgencia;
    ui::TDBEdit* DBEdit_Conta;
    ui::TDBEdit* DBEdit_DigitoConta;
    ui::TDBEdit* DBEdit_Layout;
    ui::TSpeedButton* b_Layout;
    ui::TDBEdit* DBText_Layout;
    ui::TDBEdit* DBEdit_Tipo;
    ui::TSpeedButton* b_Tipo;
    ui::TDBEdit* DBText_Tipo;
    ui::TDBRadioGroup* rgFormaEnvioCotacao;
    ui::TDBRadioGroup* rgFormaLancamento;
    ui::TDBRadioGroup* rgTipoChave;
    ui::TDBMemo* MemoChavePix;
    ui::TDBRadioGroup* rgSituacao;
    ui::TDBRadioGroup* rgTipoConta;
    ui::TDBCheckBox* cbPrazoFixo;
    ui::TDBRadioGroup* rgTipoFornecedor;
    ui::TPanel* pnlPessoaFisica;
    ui::TDBEdit* DBEdit_OrgaoEmissor;
    ui::TDBEdit* DBEdit_INSS;
    QGroupBox* gbSEFIP;
    ui::TDBEdit* DBEdit_CBO;
    // "Recebimento".
    ui::TDBComboBox* cbOrgaoSanitario;
    ui::TDBEdit* DBEdit_SIF;
    ui::TDBLookupComboBox* cbFormaRecepcao;
    ui::TDBEdit* DBEdit_ModeloArquivo;
    ui::TSpeedButton* b_ModeloArquivo;
    ui::TDBEdit* DBText_ModeloArquivo;
    ui::TDBEdit* DBEdit_ModeloEtiqueta;
    ui::TSpeedButton* b_ModeloEtiqueta;
    ui::TDBEdit* DBText_ModeloEtiqueta;
    // "Fiscal".
    ui::TDBRadioGroup* rgFormaCalculoDifal;
    ui::TDBCheckBox* cbRetencaoIVA;
    ui::TDBCheckBox* cbLiminar;
    ui::TDBCheckBox* cbPrevidencia;
    ui::TDBLookupComboBox* cbNatureza;
    // "Índices de desempenho".
    ui::TDBEdit* DBEdit_Total;
    // "Contabilidade".
    ui::TDBEdit* DBEdit_ContaContabil;
    ui::TSpeedButton* b_ContaContabil;
    ui::TDBEdit* DBText_ContaContabil;
    ui::TDBEdit* DBEdit_Historico;
    ui::TSpeedButton* b_Historico;
    ui::TDBEdit* DBText_Historico;
    // "Dados Financeiros".
    ui::TDBGrid* dbgContas;
    ui::TSpeedButton* btnAdicionaConta;
    ui::TSpeedButton* btnModificaConta;
    ui::TSpeedButton* btnExcluiConta;

    // --- State -----------------------------------------------------------------
    std::string MASK_CNPJ;
    bool modifica = false;

    // --- Operations --------------------------------------------------------------
    bool GravaFornecedor();
    // A child dialog's handler secures the supplier row first: none gets one
    // with its defaults, one being edited is saved; false stops the handler.
    bool GaranteFornecedor(QWidget* botao);
    void HabilitaInspecao();
    void HabilitaDadosBancarios();
    void AjustaModelosRecepcao();
    // The bank-account dialog run by one of the base's operations.
    void ExecutaContaBancaria(const std::function<void(class TF_Entidade2_Fornecedor_ContasBancarias&)>& operacao);

    // An inactive account is drawn in italics, in the menu-bar colour on the
    // dark shadow; an active one as any row.
    void EstiloConta(int linha, QStyleOptionViewItem& opcao);

    db::TQuery& Entidade() const;
    bool Editando() const;
    // The supplier row's code, 0 when it has none yet.
    double CodigoFornecedorAtual() const;

    // --- What the dialogs read ---------------------------------------------------
    db::TQuery& LinhaFornecedor() override { return qryFornecedor; }
    bool ModificandoGrupo() const override { return modifica; }
    db::TQuery& ContasFornecedor() override { return Q_ContaCorrenteEntidade; }
    ui::TDataSource* DsContasFornecedor() override { return DsContaCorrenteEntidade; }
    db::TQuery& ArmazensFornecedor() override { return qryArmazem; }
    ui::TDataSource* DsArmazensFornecedor() override { return dsArmazem; }
    ui::TDataSource* DsOcorrenciasFornecedor() override { return dsOcorrencia; }
    db::TQuery& GruposFornecedor() override { return qryGrupoFornecedor; }

    // --- Handlers --------------------------------------------------------------
    void FormCreate(QObject* Sender) override;
    void FormShow(QObject* Sender) override;
    void FormClose(QObject* Sender, ui::TCloseAction& Action) override;
    virtual void FormDestroy(QObject* Sender);
    void B_GravaClick(QObject* Sender) override;
    void B_SairClick(QObject* Sender) override;
    virtual void MemoChavePixExit(QObject* Sender);
    virtual void rgFormaLancamentoClick(QObject* Sender);
    virtual void rgTipoChaveClick(QObject* Sender);
    virtual void cbFormaRecepcaoChange(QObject* Sender);
    virtual void DBEdit_BancoExit(QObject* Sender);
    virtual void DBEdit_LayoutExit(QObject* Sender);
    virtual void DBEdit_TipoExit(QObject* Sender);
    virtual void DBEdit_ModeloArquivoExit(QObject* Sender);
    virtual void DBEdit_ModeloEtiquetaExit(QObject* Sender);
    virtual void DBEdit_ContaContabilExit(QObject* Sender);
    virtual void DBEdit_HistoricoExit(QObject* Sender);
    virtual void btnAdicionaContaClick(QObject* Sender);
    virtual void btnModificaContaClick(QObject* Sender);
    virtual void btnExcluiContaClick(QObject* Sender);

    void qryFornecedorAfterOpen(db::TQuery& DataSet);
    void qryFornecedorNewRecord(db::TQuery& DataSet);
    void qryFornecedorAfterInsert(db::TQuery& DataSet);
    void qryFornecedorBeforePost(db::TQuery& DataSet);
    void qryFornecedorUpdateError(db::TQuery& DataSet, db::EDatabaseError& E, db::TUpdateKind UpdateKind,
                                  db::TUpdateAction& UpdateAction);
    virtual void b_bloquearClick(QObject* Sender);
    // "Adiciona", "Modifica", "Exclui": the supplier row secured, then the
    // dialog on the occurrence, released after.
    void Ocorrencia(int acao);
    void Q_OcorrenciaAfterInsert(db::TQuery& DataSet);
    // "Fornecimento".
    void HabilitaBotoesFornecimento();
    void AtualizaGridFamiliaGrupo(int CFornec, int CFamilia, int CGrupo) override;
    void AtualizaGridMaterial(int CFornec, int CMaterial) override;
    // The materials of the current family/group read again.
    void AbreMateriais();
    virtual void btnAdicionaGrupoClick(QObject* Sender);
    virtual void btnModificaGrupoClick(QObject* Sender);
    virtual void btnExcluiGrupoClick(QObject* Sender);
    virtual void btnAdicionaTodosClick(QObject* Sender);
    virtual void btnAdicionaMaterialClick(QObject* Sender);
    virtual void btnModificaMaterialClick(QObject* Sender);
    virtual void btnExcluiMaterialClick(QObject* Sender);
    // Every material of the group not supplied yet, each committed as it is
    // written; a failing one undoes only itself.
    void IncluiTodosMateriais();
    // "Contabilidade".
    // The usable accounts of the company (0: all); none, a message.
    void VerificaContasDisponiveis(double empresa);
    void AtualizaGridContabilidade(int CFornec) override;
    void AbreContabilidade();
    virtual void btnAdicionaParametroClick(QObject* Sender);
    virtual void btnExcluiParametroClick(QObject* Sender);
    void grdParametroContaColExit(ui::TColumn& Column);
    // F3 while a row is typed: the company's or the account's lookup.
    void grdParametroContaKeyDown(int Key);
    void Q_ParametroContaBeforePost(db::TQuery& DataSet);
    virtual void btnAdicionaCategoriaClick(QObject* Sender);
    virtual void btnModificaCategoriaClick(QObject* Sender);
    virtual void btnExcluiCategoriaClick(QObject* Sender);
    bool UtilizaContaAnaliticaAutomatica();
    void PreparaContaAnalitica();
    virtual void edtContaSinteticaExit(QObject* Sender);
    virtual void b_ContaSinteticaClick(QObject* Sender);
    bool ValidaTipoClassificacao(const std::string& tipo, double empresa);
    virtual void btnConfirmaClick(QObject* Sender);
    void AtualizaContaContabilFornecedor();
    // The same for a warehouse.
    void Armazem(int acao);
    void qryArmazemAfterInsert(db::TQuery& DataSet);
    // The notifications read again for the supplier.
    void AbreNotificacoes();
    virtual void btnReincluirNotificacaoClick(QObject* Sender);
    virtual void btnMensagemErroClick(QObject* Sender);
    // The latest state read again: the button's caption from it.
    void LeBloqueio();
    void Q_ContaCorrenteEntidadeAfterInsert(db::TQuery& DataSet);
    void Q_ContaCorrenteEntidadeBeforePost(db::TQuery& DataSet);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CriaQueries();
    void CriaComponentes();
    void LigaEventos();
    void CriaBloqueio();
    void CriaOcorrencias();
    void CriaFornecimento();
    void CriaContabilidade();
    void CriaArmazens();
    void CriaNotificacoes();
    void Aplica(const TFalhaFornecedor& falha);
    void AbreContas();
    // A code field's lookup: the dialog's rows, the chosen column into the
    // field, then the field's leave rule.
    void Pesquisa(ui::TDBEdit* campo, const std::string& sql, int coluna, const std::string& titulo,
                  const std::function<void()>& saida);
};

// The single instance, while the form is open.
extern TF_Entidade2_Fornecedor* F_Entidade2_Fornecedor;
