#pragma once
// TF_Entidade2_Transportadora: the carrier role of the entity shown in
// F_Entidade2_Detalhe. One row of ZEPRA_VEN.TRANSPORTADORA keyed by
// SEQUENCIAL_TRANSPORTADORA, which a new row takes from the entity's code,
// its electronic-document settings, its series per company, insurance
// policies and debt-clearance certificates. The form never starts, commits
// or rolls back the shared transaction; its three dialogs' saves commit it.
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QTabWidget>

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "forms/C_DetailGrid2.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSQL.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/GridViews.h"
#include "platform/ui/StdCtrls.h"
#include "registry/U_ComunicacaoPamCard.h"
#include "registry/TransportadoraAberta.h"
#include "registry/U_Entidade2_Detalhe.h"

class TF_Entidade2_Transportadora;

// A rule of the check run on every post of the carrier row.
struct TRegraTransportadora {
    const char* nome;
    std::function<std::optional<TFalhaEntidade>(TF_Entidade2_Transportadora&)> verifica;
};
const std::vector<TRegraTransportadora>& CadeiaGravacaoTransportadora();

// The description of a payable account (an active, last-level commitment of
// a revenue or investment group); null when the code is none of them.
rtl::Variant DescricaoEmpenhoPagar(const std::string& codigo);

// The checks of a policy before it is posted, in order: the first failure,
// its focus a control of the insurance dialog.
std::optional<TFalhaEntidade> VerificaSeguro(TF_Entidade2_Transportadora& f);

class TF_Entidade2_Transportadora_Seguro;
class TF_Entidade2_Transportadora_Serie;
class TF_Entidade2_Transportadora_CND;

class TF_Entidade2_Transportadora : public TF_DetailGrid2, public TTransportadoraAberta {
    Q_OBJECT
public:
    explicit TF_Entidade2_Transportadora(QObject* owner);
    ~TF_Entidade2_Transportadora() override;

    // --- What the dialogs read ---------------------------------------------------
    db::TQuery& LinhaTransportadora() override { return QryTransportadora; }
    db::TQuery& SeriesTransportadora() override { return qryTransportadora_Serie; }
    ui::TDataSource* DsSeriesTransportadora() override { return dsQryTransportadora_Serie; }
    db::TQuery& SegurosTransportadora() override { return qryTransportadora_Seguro; }
    ui::TDataSource* DsSegurosTransportadora() override { return DsQryTransportadora_Seguro; }
    ui::TDataSource* DsCNDTransportadora() override { return dsCND; }

    db::TQuery QryTransportadora;
    db::TUpdateSQL UpdQryTransportadora;
    ui::TDataSource* DsqryTransportadora;
    // Purchase freight apportioned per company over two title species.
    db::TQuery Q_Rateio_Frete_Compra;
    db::TUpdateSQL Upd_Rateio_Frete_Compra;
    ui::TDataSource* DS_Rateio_Frete_Compra;
    // Sale freight calculation methods per company.
    db::TQuery Q_Transportadora_Frete_Venda;
    db::TUpdateSQL Upd_Transportadora_Frete_Venda;
    ui::TDataSource* DS_Transportadora_Frete_Venda;
    // Electronic documents: series per company, the two fixed lists.
    db::TQuery qryTransportadora_Serie;
    db::TUpdateSQL updQryTransportadora_Serie;
    ui::TDataSource* dsQryTransportadora_Serie;
    db::TQuery Q_SerieEmpresa;
    db::TUpdateSQL UPD_SerieEmpresa;
    ui::TDataSource* DS_SerieEmpresa;
    db::TQuery qryTipoEmitente;
    ui::TDataSource* dsTipoEmitente;
    db::TQuery Q_tipoTransportador;
    ui::TDataSource* DS_tipoTransportador;
    // Insurance policies, the user's right to change them, certificates.
    db::TQuery qryTransportadora_Seguro;
    db::TUpdateSQL updQryTransportadora_Seguro;
    ui::TDataSource* DsQryTransportadora_Seguro;
    db::TQuery Q_PermissaoFuncionario;
    db::TQuery qryCND;
    db::TUpdateSQL updCND;
    ui::TDataSource* dsCND;
    // Subcontracting: its settings, the card and bearer lists, the card
    // service's registry and log, the bearer data it registers.
    db::TQuery Q_ConfigZepra;
    db::TQuery Q_TipoCartao, Q_Operadora, Q_TipoPropriedade;
    db::TQuery QueryIncluirCartao, Q_VerificaAPI, Q_VerificaRecurso, Q_InsertLog;

    // Header panel.
    ui::TDBEdit* DBEdit_CodigoEntidade;
    ui::TDBEdit* DBEdit_NomeEntidade;
    ui::TDBEdit* DBEdit_Placa;
    ui::TDBEdit* DBEdit_UFPlaca;
    ui::TDBEdit* DBEdit_CapacidadeCarga;
    ui::TDBEdit* DBEdit_CapacidadeM3;
    ui::TDBEdit* edtCodigoGerente;
    ui::TSpeedButton* btnGerente;
    ui::TDBEdit* DBText_Gerente;
    // Tabs.
    QTabWidget* PageControl1;
    QWidget *tsFreteCompra, *tsFreteVenda, *tsMonitoramento, *tsDocumentosEletronicos;
    ui::TDBCheckBox* chkMonitoramento;

    // "Frete Compra".
    ui::TDBEdit* edtMetodoCompra;
    ui::TSpeedButton* btnMetodoCompra;
    ui::TDBEdit* txtMetodoCompra;
    ui::TDBCheckBox* chkGeraCTRC;
    ui::TDBEdit* edtEspecie;
    ui::TDBEdit* edtSerie;
    ui::TDBEdit* edtCategoriaEntrada;
    ui::TSpeedButton* btnCategoriaEntrada;
    ui::TDBEdit* txtCategoriaEntrada;
    ui::TDBEdit* edtNaturezaDE;
    ui::TSpeedButton* btnNaturezaDE;
    ui::TDBEdit* txtNaturezaDE;
    ui::TDBEdit* edtNaturezaFE;
    ui::TSpeedButton* btnNaturezaFE;
    ui::TDBEdit* txtNaturezaFE;
    ui::TcxGridTableView* grdRateio;
    ui::TSpeedButton *btnAdicionaRateio, *btnExcluiRateio;
    // "Frete Venda" / "Frete".
    QTabWidget* pcFreteVenda;
    QWidget* tsFrete;
    ui::TDBCheckBox* chkAceitaObsSubcontrato;
    ui::TDBCheckBox* chkDescontarTaxa;
    ui::TDBEdit* edtTaxaMonitoramento;
    ui::TDBRadioGroup* rgFormaDesconto;
    ui::TDBCheckBox* chkComestivel;
    ui::TDBCheckBox* chkNaoComestivel;
    ui::TDBCheckBox* chkEnviarEmail;
    ui::TDBEdit* edtAutoTexto;
    ui::TSpeedButton* btnAutoTexto;
    ui::TDBEdit* txtAutoTexto;
    ui::TcxGridTableView* grdFreteVenda;
    ui::TSpeedButton *btnAdicionaFreteVenda, *btnModificaFreteVenda, *btnExcluiFreteVenda;
    // The ellipsis of each code column, under the list; the label names the
    // F3 search of the current column.
    ui::TSpeedButton *btnVendaEmpresa, *btnVendaCalculo, *btnVendaTransbordo;
    QLabel* lblStatusFreteVenda;
    // "Frete Venda" / "Subcontratação".
    QWidget* tsSubcontratacao;
    ui::TDBCheckBox* chkSubcontratado;
    ui::TDBRadioGroup* rgTipoSubcontratacao;
    ui::TDBEdit *edtEmpresaLocal, *edtEspecieTitulo, *edtContaContabil;
    ui::TSpeedButton *btnEmpresaLocal, *btnEspecieTitulo, *btnContaContabil;
    ui::TDBEdit *txtEmpresaLocal, *txtEspecieTitulo, *txtContaContabil;
    // "Cartão": "Dados do Cartão" and "Portador".
    QGroupBox* gbCartao;
    QTabWidget* pcCartao;
    QWidget *tsDadosCartao, *tsPortador;
    ui::TDBEdit* edtBanco;
    ui::TSpeedButton* btnBanco;
    ui::TDBEdit* txtBanco;
    ui::TDBEdit *edtNumeroCartao, *edtNumeroControle, *edtStatus;
    ui::TSpeedButton *btnConsultar, *btnIncluirCartao;
    ui::TDBEdit *edtPortadorNome, *edtPortadorRG, *edtPortadorCPF;
    ui::TcxDBDateEdit *edtResideDesde, *edtPortadorNascimento;
    // Card type, phone operator, property type: not bound to the row (their
    // keys go through ChavesCartao).
    QComboBox *cbTipoCartao, *cbOperadora, *cbTipoPropriedade;

    // "Documentos Eletrônicos": "CT-e" ("Geral" with "Geral" and
    // "Configuração por Empresa", "Seguro", "CND"), "MDF-e", "Configurações".
    QTabWidget *pcDocumentos, *pcCTe, *pcCTeGeral;
    QWidget *tsCTe, *tsMDFe, *tsConfiguracoes, *tsCTeGeral, *tsSeguro, *tsCND, *tsGeral, *tsConfiguracaoEmpresa;
    QCheckBox* chkGerarCTe;
    ui::TDBEdit* edtSerieCTe;
    QCheckBox* chkSerieForaEstado;
    ui::TDBEdit* edtSerieForaEstado;
    ui::TDBEdit* edtSituacaoTributaria;
    ui::TSpeedButton* btnSituacaoTributaria;
    ui::TDBEdit* txtSituacaoTributaria;
    ui::TDBEdit* edtAliquotaPis;
    ui::TDBEdit* edtAliquotaCofins;
    ui::TDBEdit* edtRNTRC;
    ui::TDBEdit* txtRNTRCValidade;
    ui::TDBEdit* txtRNTRCSituacao;
    ui::TPanel* pnlBotoesSerie;
    ui::TSpeedButton *btnIncluiSerie, *btnAlteraSerie, *btnExcluiSerie;
    ui::TcxGridTableView* grdSerie;
    ui::TPanel* pnlBotoesSeguro;
    ui::TSpeedButton *btnIncluiSeguro, *btnAlteraSeguro, *btnExcluiSeguro;
    ui::TcxGridTableView* grdSeguro;
    QMenu* popSeguro;
    ui::TPanel* pnlBotoesCND;
    ui::TSpeedButton *btnIncluiCND, *btnAlteraCND, *btnExcluiCND;
    ui::TcxGridTableView* grdCND;
    QCheckBox* chkGerarMDFe;
    ui::TDBEdit* edtRNTRCMDFe;
    ui::TDBEdit* edtCategoria;
    ui::TSpeedButton* btnCategoria;
    ui::TDBEdit* txtCategoria;
    ui::TDBLookupComboBox* cbTipoEmitente;
    ui::TDBLookupComboBox* cbTipoTransportador;
    ui::TDBCheckBox* chkMDFeAutomatico;
    ui::TSpeedButton *btnIncluiEmpresa, *btnExcluiEmpresa;
    ui::TDBGrid* grdSerieEmpresa;
    // The current company row's manifest series, typed beside the grid.
    ui::TDBEdit* edtSerieMDFe;
    ui::TDBEdit *edtIniCTe, *edtIniMDFe, *edtCertificado, *edtSenha;
    ui::TSpeedButton *btnIniCTe, *btnIniMDFe, *btnCertificado, *btnVerSenha;
    // The file the user picks for a filter ("" when none); a file dialog
    // unless replaced.
    std::function<std::string(const std::string& filtro)> EscolheArquivo;

    TF_Entidade2_Transportadora_Seguro* F_Seguro = nullptr;
    TF_Entidade2_Transportadora_Serie* F_Serie = nullptr;
    TF_Entidade2_Transportadora_CND* F_CND = nullptr;

    bool AcionaEventoChkBox = false;
    bool AcionaEventoCbxManifesto = false;
    std::string MASK_CPF;
    std::string CNPJ_Empresa;
    // The key values of the three card lists (card type, phone operator,
    // property type), as the row gave them when it was read; 0 is none.
    std::array<double, 3> ChavesCartao{};

    bool GravaTransportadora();
    db::TQuery& Entidade() const;
    bool Editando() const;
    // The carrier key of the satellite rows: the row's, 0 without one.
    double ChaveTransportadora() const;
    bool ValidaSituacaoTributariaPisCofins();
    void HabilitaExclusaoSerieEmpresa();
    bool PermiteAlterarSeguro();
    // Before a dialog opens: the carrier row posted to its cache when it is
    // edited, then put back into edit.
    void PostaTransportadora();
    void AbreSatelites();

    void FormCreate(QObject* Sender) override;
    void FormShow(QObject* Sender) override;
    void FormClose(QObject* Sender, ui::TCloseAction& Action) override;
    virtual void FormDestroy(QObject* Sender);
    void B_GravaClick(QObject* Sender) override;
    void B_SairClick(QObject* Sender) override;
    virtual void edtCodigoGerenteExit(QObject* Sender);
    virtual void btnGerenteClick(QObject* Sender);
    virtual void chkGerarCTeClick(QObject* Sender);
    virtual void chkSerieForaEstadoClick(QObject* Sender);
    virtual void chkGerarMDFeClick(QObject* Sender);
    virtual void edtSituacaoTributariaExit(QObject* Sender);
    virtual void btnSituacaoTributariaClick(QObject* Sender);
    virtual void edtCategoriaExit(QObject* Sender);
    virtual void btnCategoriaClick(QObject* Sender);
    virtual void cbTipoEmitenteCloseUp(QObject* Sender);
    virtual void btnIncluiSerieClick(QObject* Sender);
    virtual void btnAlteraSerieClick(QObject* Sender);
    virtual void btnExcluiSerieClick(QObject* Sender);
    virtual void grdSerieExit(QObject* Sender);
    virtual void btnIncluiEmpresaClick(QObject* Sender);
    virtual void btnExcluiEmpresaClick(QObject* Sender);
    virtual void grdSerieEmpresaExit(QObject* Sender);
    virtual void btnIncluiSeguroClick(QObject* Sender);
    virtual void btnAlteraSeguroClick(QObject* Sender);
    virtual void btnExcluiSeguroClick(QObject* Sender);
    virtual void btnIncluiCNDClick(QObject* Sender);
    virtual void btnAlteraCNDClick(QObject* Sender);
    virtual void btnExcluiCNDClick(QObject* Sender);
    void EscolheCaminho(const char* campo, const std::string& filtro);
    virtual void chkGeraCTRCClick(QObject* Sender);
    virtual void chkDescontarTaxaClick(QObject* Sender);
    void controlaCheckEnvEmail();
    virtual void btnAdicionaRateioClick(QObject* Sender);
    virtual void btnExcluiRateioClick(QObject* Sender);
    // Leaving a species code: the code of a chosen species shown; the
    // second one posts the row, which writes it.
    virtual void grdRateioColExit(ui::TColumn& Column);
    // A key in the list: the row put into edit first; F3 in a species code
    // column, its lookup.
    void grdRateioKeyDown(int Key);
    void PesquisaEspecieRateio(const std::string& coluna);
    virtual void btnAdicionaFreteVendaClick(QObject* Sender);
    virtual void btnModificaFreteVendaClick(QObject* Sender);
    virtual void btnExcluiFreteVendaClick(QObject* Sender);
    // The ellipsis of a code column: its lookup and the code's description.
    void PesquisaFreteVenda(const std::string& coluna);
    // Leaving a column: the row into edit, the description of a code left
    // refreshed.
    virtual void grdFreteVendaColExit(ui::TColumn& Column);
    void grdFreteVendaFocusedItemChanged();
    void Q_Transportadora_Frete_VendaAfterInsert(db::TQuery& DataSet);
    void Q_Transportadora_Frete_VendaBeforePost(db::TQuery& DataSet);
    void Q_Rateio_Frete_CompraAfterInsert(db::TQuery& DataSet);
    void Q_Rateio_Frete_CompraBeforePost(db::TQuery& DataSet);
    virtual void edtAutoTextoExit(QObject* Sender);
    virtual void btnAutoTextoClick(QObject* Sender);
    virtual void chkSubcontratadoClick(QObject* Sender);
    virtual void rgTipoSubcontratacaoClick(QObject* Sender);
    bool ValidaTipoSubcontratacao(int indice);
    void PreencheDadosPagamento(int indice);
    // Leaving the paying company (A), the title species (B), the account (C).
    virtual void edtEmpresaLocalExit(QObject* Sender);
    virtual void edtEspecieTituloExit(QObject* Sender);
    virtual void edtContaContabilExit(QObject* Sender);
    virtual void edtBancoExit(QObject* Sender);
    virtual void btnBancoClick(QObject* Sender);
    virtual void pcCartaoChange(QObject* Sender);
    virtual void btnConsultarClick(QObject* Sender);
    virtual void btnIncluirCartaoClick(QObject* Sender);
    // The three card lists show the keys the row gave them.
    void MostraListasCartao();

    void QryTransportadoraAfterInsert(db::TQuery& DataSet);
    void QryTransportadoraBeforePost(db::TQuery& DataSet);
    void qryTransportadora_SerieAfterInsert(db::TQuery& DataSet);
    void qryTransportadora_SerieBeforePost(db::TQuery& DataSet);
    void qryTransportadora_SeguroAfterInsert(db::TQuery& DataSet);
    void qryTransportadora_SeguroBeforePost(db::TQuery& DataSet);
    void qryCNDAfterInsert(db::TQuery& DataSet);
    void qryCNDBeforePost(db::TQuery& DataSet);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CriaQueries();
    void CriaComponentes();
    // The "Documentos Eletrônicos" tab: its datasets, pages and handlers.
    void CriaQueriesDocumentos();
    void CriaDocumentos();
    void LigaDocumentos();
    // The freight tabs' controls and handlers.
    void CriaFrete();
    void LigaFrete();
    void CriaSubcontrato();
    void LigaSubcontrato();
    // The API row and its resource; a message and a silent abort without them.
    void VerificaIntegracao();
    void GravaLog(const std::string& identificador, const ARFields& campos, const TReturnPamCard& retorno,
                  const std::string& situacao, rtl::TDateTime momento);
    void HabilitaCTRC(bool gera);
    void HabilitaTaxa(bool desconta);
    // The CT-e and MDF-e controls as the switches leave them, writing nothing.
    void HabilitaCTe(bool gera);
    void HabilitaMDFe(bool gera);
    // The row posted and written at once, undoing only itself on failure.
    static void AplicaLinha(db::TQuery& q, const std::function<void()>& muda);
};

extern TF_Entidade2_Transportadora* F_Entidade2_Transportadora;
