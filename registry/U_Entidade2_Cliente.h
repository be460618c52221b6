#pragma once
// TF_Entidade2_Cliente: the customer role of the entity shown in
// F_Entidade2_Detalhe. One row of ZEPRA_FIN.CLIENTE keyed by the entity's
// ID_ENTIDADE, whose CODIGO_CLIENTE (the key of every customer table) is the
// entity's code. The form never starts, commits or rolls back the shared
// transaction: the entity edit form commits it when this form closes, and a
// child dialog's save commits it too.
#include <QLabel>
#include <QMenu>
#include <QTabWidget>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "forms/C_DetailGrid2.h"
#include "frame/CheckDoc.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSQL.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/GridViews.h"
#include "platform/ui/StdCtrls.h"
#include "registry/ClientePai.h"
#include "registry/EnderecoCliente.h"
#include "registry/RegrasCliente.h"
#include "registry/U_Entidade2_Detalhe.h"

namespace ui {
class TDBCheckGroup;
}

class TF_Entidade2_Cliente_CND;
struct TCodigoCliente;
class TF_Entidade2_Cliente_Local_Entrega;
class TF_Entidade2_Cliente_Dependente;
class TF_Entidade2_Cliente_Agente;
class TF_Entidade2ClienteContaCategoria;
class TF_PropriedadeRuralDetalhe;
class TF_Entidade2_Cliente_Proprietario;
class TF_Entidade2_Cliente_Solicitacao_Credito;
class TF_Entidade2_Cliente_Documento_Credito;
class TF_Entidade2_Cliente_Informacao;
class TDialogoCategoria;

// The condition of BuscaCampo for the rows of the current company.
std::string CondicaoEmpresa();

class TF_Entidade2_Cliente : public TF_DetailGrid2, public TPaiCategoria, public TPaiLinha, public TPaiAgente,
                             public TPaiCobranca, public TPaiCredito, public TPaiDependente, public TPaiOcorrencia,
                             public TPaiInformacao, public TPaiLocalEntrega, public TPaiProprietario,
                             public TPaiContaCategoria, public TPaiPropriedade {
    Q_OBJECT
public:
    explicit TF_Entidade2_Cliente(QObject* owner);
    ~TF_Entidade2_Cliente() override;

    // --- Data ------------------------------------------------------------------
    db::TQuery qryCliente;
    db::TUpdateSQL upd_Cliente;
    ui::TDataSource* dsCliente;
    db::TQuery qryCEP;
    db::TQuery qryCidade;
    db::TQuery Q_Parametros;
    db::TQuery Q_ParametrosVenda;
    db::TQuery Q_ValidaPanel;
    db::TQuery Q_ValidaTipoAtendimento;
    db::TQuery qryCND;
    db::TQuery qryMatriz;
    db::TQuery qryFilial;
    ui::TDataSource* dsMatriz = nullptr;
    ui::TDataSource* dsFilial = nullptr;
    db::TUpdateSQL updCND;
    ui::TDataSource* dsCND = nullptr;
    db::TQuery qryLocalEntrega;
    db::TUpdateSQL Upd_LocalEntrega;
    ui::TDataSource* dsLocalEntrega = nullptr;
    db::TQuery Q_Ocorrencia;
    db::TUpdateSQL Upd_Ocorrencia;
    ui::TDataSource* dsOcorrencia = nullptr;
    db::TQuery Q_Bloqueio;
    ui::TDataSource* dsBloqueio = nullptr;
    db::TQuery Q_Secao;
    db::TUpdateSQL Upd_Secao;
    ui::TDataSource* dsSecao = nullptr;
    db::TQuery Q_Dependentes;
    db::TUpdateSQL Upd_Dependentes;
    ui::TDataSource* dsDependentes = nullptr;
    db::TQuery Q_ClienteRepresentante;
    db::TUpdateSQL Upd_ClienteRepresentante;
    ui::TDataSource* dsClienteRepresentante = nullptr;
    // The accounts per company and per order category.
    db::TQuery Q_ParametroConta;
    db::TUpdateSQL Upd_ParametroConta;
    ui::TDataSource* DS_ParametroConta = nullptr;
    db::TQuery Q_CategoriaSaida;
    db::TUpdateSQL Upd_CategoriaSaida;
    ui::TDataSource* DS_CategoriaSaida = nullptr;
    // The entity's rural properties.
    db::TQuery Q_Propriedade;
    db::TUpdateSQL UPD_Propriedade;
    ui::TDataSource* DS_Propriedade = nullptr;
    db::TQuery qryContatoCliente;
    db::TUpdateSQL updtContatoCliente;
    ui::TDataSource* dsContatoCliente = nullptr;
    // Opened by the product-line dialog for one of the customer's lines.
    db::TQuery Q_RestricaoSIFCliente;
    db::TUpdateSQL UPD_RestricaoSIFCliente;
    ui::TDataSource* dsRestricaoSIFCliente = nullptr;
    TCheckCPF CheckCPF1;
    db::TQuery Qr_TipoEnteGovernamental;
    db::TQuery Qr_TipoOperGovernamental;
    // The owners of the customer.
    db::TQuery Q_Entidade2_Proprietario;
    db::TUpdateSQL Upd_Entidade2_Proprietario;
    ui::TDataSource* DS_Entidade2_Proprietario = nullptr;
    // The credit requests and credit documents of the customer.
    db::TQuery Q_Limite;
    db::TUpdateSQL Upd_Limite;
    ui::TDataSource* DS_Limite = nullptr;
    db::TQuery Q_Documentacao;
    db::TUpdateSQL Upd_Documentacao;
    ui::TDataSource* DS_Documentacao = nullptr;
    // The suppliers the customer has information values for, and the values
    // towards the current one.
    db::TQuery Q_Entidade2_Fornecedor;
    ui::TDataSource* DS_Entidade2_Fornecedor = nullptr;
    db::TQuery Q_Entidade2_Informacao;
    db::TUpdateSQL Upd_Entidade2_Informacao;
    ui::TDataSource* DS_Entidade2_Informacao = nullptr;
    // The collection kinds and the collection instructions of the customer.
    db::TQuery Q_Especie_Cobranca;
    db::TUpdateSQL Upd_Especie_Cobranca;
    ui::TDataSource* DS_Especie_Cobranca = nullptr;
    db::TQuery Q_Instrucao_Cliente;
    db::TUpdateSQL UPD_Instrucao_Cliente;
    ui::TDataSource* DS_Instrucao_Cliente = nullptr;
    // The freight modalities.
    db::TQuery Q_ModalidadeFrete;
    ui::TDataSource* DS_ModalidadeFrete = nullptr;
    // The customer's CNAE codes.
    db::TQuery Q_CNAECliente;
    db::TUpdateSQL UPD_CNAECliente;
    ui::TDataSource* DS_CNAECliente = nullptr;
    // The price tables the customer may buy at.
    db::TQuery Q_TabelaPreco;
    db::TUpdateSQL updTabelaPreco;
    ui::TDataSource* dsTabelaPreco = nullptr;
    // The customer's product lines, order categories and label models.
    db::TQuery Q_Cliente_Linha{"Data_Base"};
    db::TUpdateSQL Upd_Cliente_Linha;
    ui::TDataSource* DS_Cliente_Linha = nullptr;
    db::TQuery Q_Categoria_Pedido_Cliente{"Data_Base"};
    db::TUpdateSQL Upd_Categoria_Pedido_Cliente;
    ui::TDataSource* DS_Categoria_Pedido_Cliente = nullptr;
    db::TQuery Q_Modelo_Etiqueta{"Data_Base"};
    db::TUpdateSQL Upd_Modelo_Etiqueta;
    ui::TDataSource* DS_Modelo_Etiqueta = nullptr;

    // --- Screen ----------------------------------------------------------------
    QTabWidget* PageControl1;
    QWidget *tsDadosPessoais, *tsEnderecoCobranca, *TbSCredito, *tsPreferencias, *tabCND, *tabSuframa,
        *TabInfoComerciais, *TbsContabilidade, *tsRede, *TbsCliente_Repres, *TsHitorico_Bloqueio, *TabSheet1,
        *TsDependentes, *TsInformacoes, *TabPropriedade, *TabContatoCliente, *TabSecoes, *tabECF, *tabObservacoes;

    // "Dados pessoais".
    QLabel* Label5; // the document's name
    ui::TDBEdit* DBEdit5; // CGC, the entity's document
    ui::TDBEdit* dbeCNPJMatriz;
    ui::TDBEdit* dbeRegiaoVenda;
    ui::TSpeedButton* sbPesquisaRegiao;
    ui::TSpeedButton* sbCadastroRegiao;
    ui::TDBEdit* DBText2; // the region's name, shown only
    QLabel* Label13; // "Situação"
    ui::TDBEdit* DBESITUACAO;
    ui::TSpeedButton* sbPesquisaSituacao;
    ui::TSpeedButton* SpeedButton18;
    ui::TDBEdit* DBText4; // the situation's name, shown only
    ui::TDBEdit* dbeSuframa;
    ui::TcxDBDateEdit* cxDBDateEdit1; // Suframa's validity
    ui::TDBEdit* DBEdit6;             // state registration
    ui::TDBEdit* DBEdit19;            // delivery sector
    ui::TSpeedButton* b_Setor;
    ui::TDBEdit* DBText6;
    ui::TDBEdit* DBESEQUENCIAENTREGA;
    ui::TDBEdit* edtRota;
    ui::TSpeedButton* btnRota;
    ui::TDBEdit* txtRota;
    ui::TDBEdit* dbeJanelaEntrega;
    ui::TSpeedButton* b_JanelaEntrega;
    ui::TDBEdit* dbtJanelaEntrega;
    ui::TDBCheckBox* DBCkbOrgaoPublico;
    ui::TDBLookupComboBox* LkpCB_TpenteGOV;
    ui::TSpeedButton* b_tipo_cadastro;
    ui::TDBEdit* DBText7; // the registration type's name
    ui::TDBEdit* dbeContato;
    ui::TDBEdit* dbeCargoContato;
    ui::TDBEdit* DBEdit22; // EAN code
    ui::TDBEdit* Edt_Redutor_Tpente;
    ui::TDBLookupComboBox* LkpCB_TipoOperTpente;
    ui::TPanel* panLimiteCredito;
    ui::TDBEdit* DBE_LimiteCliente;
    ui::TDBEdit* DBT_Situacao; // the credit request's state, shown only
    ui::TSpeedButton* B_SolicitarCredito;
    ui::TDBEdit* DBEdit20; // registration type
    ui::TPanel* PNL_LimiteCredHidden;
    // Owners.
    ui::TDBGrid* DBGrid10;
    ui::TSpeedButton* B_ADICIONA2;
    ui::TSpeedButton* B_MODIFICA2;
    ui::TSpeedButton* B_EXCLUI2;
    QMenu* PopupMenu13;
    TF_Entidade2_Cliente_Proprietario* F_Entidade2_Cliente_Proprietario = nullptr;
    ui::TSpeedButton* SpeedButton20; // "&Anexar Arquivo"
    // "Crédito".
    ui::TDBEdit* DBText1; // the limit in force
    ui::TDBGrid* DBGrid4;
    ui::TSpeedButton* b_adiciona_solicitacao;
    ui::TSpeedButton* b_exclui_solicitacao;
    ui::TSpeedButton* b_modifica_solicitacao;
    ui::TDBGrid* DBGrid5;
    ui::TSpeedButton* b_Adiciona_Documento;
    ui::TSpeedButton* b_Exclui_Documento;
    ui::TSpeedButton* b_Registrar;
    TF_Entidade2_Cliente_Solicitacao_Credito* F_Entidade2_Cliente_Solicitacao_Credito = nullptr;
    TF_Entidade2_Cliente_Documento_Credito* F_Entidade2_Cliente_Documento_Credito = nullptr;
    // "Informações".
    ui::TDBGrid* DBGrid11;
    ui::TDBGrid* DBGrid12;
    ui::TSpeedButton* B_Adiciona_Info_Especificas;
    ui::TSpeedButton* B_modifica_Info_Especificas;
    ui::TSpeedButton* B_Exclui_Info_Especificas;
    QMenu* PopupMenu10;
    TF_Entidade2_Cliente_Informacao* F_Entidade2_Cliente_Informacao = nullptr;
    QLabel* Label40;
    ui::TDBEdit* DBEdit21; // municipal registration
    // "Endereços".
    ui::TDBEdit* dbeCEP; // billing postcode
    ui::TSpeedButton* sbPesquisaCEP;
    ui::TDBEdit* dbeEndereco;
    ui::TDBEdit* DBENUMERO;
    ui::TDBEdit* dbeBairro;
    ui::TDBEdit* dbeCidade;
    ui::TDBEdit* dbeUF;
    ui::TDBEdit* dbeLatitude;
    ui::TDBEdit* dbeLongitude;
    ui::TDBEdit* dbeLatitudeCobranca;
    ui::TDBEdit* dbeLongitudeCobranca;
    ui::TSpeedButton* btnMapsPrincipal;
    ui::TSpeedButton* btnMapsCobranca;
    ui::TSpeedButton* btnPesquisaCEPCobranca;
    ui::TSpeedButton* SpeedButton6; // "Cadastrar Cep", no action
    ui::TDBEdit* dbeCaixaPostal;
    ui::TDBEdit* dbeTelefone;
    ui::TDBEdit* dbeFAX;
    ui::TDBEdit* dbeEmail;
    ui::TDBEdit* DBEdit1;  // billing reference point
    ui::TDBEdit* DBEdit18; // CNPJ_COBRANCA
    ui::TcxGridTableView* view_LocalEntrega; // grd_LocalEntrega
    ui::TSpeedButton* SpeedButton2; // delivery places: "&Adiciona"
    ui::TSpeedButton* SpeedButton4; // "&Modifica"
    ui::TSpeedButton* SpeedButton5; // "&Exclui"
    ui::TDBEdit* DBEdit24;          // HORARIO_ENTREGA
    // "Preferências".
    ui::TDBComboBox* cxDBCB_HorarioRecebimento;
    ui::TDBEdit* DBEdit_LayoutExpedicao;
    ui::TSpeedButton* btn_LayoutExpedicao;
    ui::TDBRadioGroup* RdG_MotivoAntecipacaoICMSST;
    ui::TDBCheckBox* DBCheckBox4;  // additional fee
    ui::TDBCheckBox* DBCheckBox3;  // telemarketing
    ui::TDBCheckBox* DBCheckBox10; // final consumer
    ui::TDBCheckBox* DBCHK_enviaemail;
    QTabWidget* PgCtrl_Preferencias;
    QWidget *TsEspecieCobranca, *TsInstrucaoCobranca, *tbDiasFixos;
    // "Espécie Cobrança".
    ui::TDBGrid* DBGrid7;
    ui::TSpeedButton* SpeedButton11; // "Adiciona"
    ui::TSpeedButton* SpeedButton12; // "Modifica"
    ui::TSpeedButton* SpeedButton13; // "Exclui"
    QMenu* PopupMenu5;
    // "Instrução Cobrança".
    ui::TDBGrid* DBGrid6;
    ui::TSpeedButton* SpeedButton7;  // "&Adiciona"
    ui::TSpeedButton* SpeedButton9;  // "&Modifica"
    ui::TSpeedButton* SpeedButton10; // "&Exclui"
    QMenu* PopupMenu4;
    // "Dias Fixos de Vencimento".
    ui::TDBCheckBox* chkDiasFixos;
    QGroupBox* grbDiasFixos;
    ui::TDBRadioGroup* rdgTipoMes;
    ui::TDBEdit* edtDiasPermitidos;
    ui::TDBCheckGroup* rdgDiasSemana;
    // "Frete".
    QWidget* TabSheet5;
    ui::TDBCheckBox* chkCobrarFreteVenda;
    ui::TDBLookupComboBox* cmdCombobox;
    // The sales preferences above the sub-pages.
    ui::TDBEdit *DBETIPOTAB, *DBText8;
    ui::TSpeedButton *b_tipo_tabela, *b_cad_tipo_tabela;
    ui::TDBEdit *dbeTipoFaturamento, *DBText10;
    ui::TSpeedButton* b_TipoFaturamento;
    ui::TDBEdit *edtArquivoExportarFaturamento, *txtArquivoExportarFaturamento;
    ui::TSpeedButton* btnArquivoExportarFaturamento;
    ui::TDBEdit *DBE_LayoutEtiqueta, *DBText3;
    ui::TSpeedButton* Btn_LayoutEtiqueta;
    ui::TDBEdit *DBEditFormaAnaliseCredito, *DBText9;
    ui::TSpeedButton* b_formaAnaliseCredito;
    ui::TDBEdit* DBTxt_Layout;
    ui::TDBCheckBox *DBCkB_Calcula_Icmsst_Antecipado, *DBCheckBox5, *DBCheckBox6, *DBCheckBox9,
        *DBCheckBoxIsenscaoSubstituicao, *ckbExigeInfPedidoCompraXML, *ckbExpedirProdutosVencidos,
        *DBCHK_LiminarExcluirICMS, *cbxImprimePesoPadrao, *chkIgnorarConsulta;
    ui::TDBRadioGroup* DBRadioGroup1;
    // "Tabela Preço".
    QWidget* TabSheet4;
    ui::TDBGrid* cxGridTabelaPrecoDBTableView1;
    ui::TSpeedButton *btnAdicionaTabelaPreco, *btnExcluiTabelaPreco;
    // "CNAE".
    QWidget* TabSheet6;
    ui::TDBGrid* CXG_CNAEDBTV;
    ui::TSpeedButton* B_AddCNAE;
    ui::TSpeedButton* B_ExcluiCNAE;
    // "Preferências por Linha de Produto" (object name "Linhas").
    QWidget* TsLinhas;
    ui::TDBGrid* DBGrid_Linha;
    ui::TSpeedButton *B_Adiciona_linha, *b_modifica_linha, *B_Exclui_Linha;
    QMenu* PopupMenu11;
    // "Modelo Etiqueta".
    QWidget* TabSheet2;
    ui::TDBGrid* DBGrid_Etiqueta;
    ui::TSpeedButton *B_AdicionaEtiqueta, *B_ExcluiEtiqueta;
    QMenu* PopupMenu12;
    // "Categoria Pedido".
    QWidget* TabSheet3;
    ui::TDBGrid* DBGrid14;
    ui::TSpeedButton *B_AdicionaCategoria, *B_ModificaCategoria, *B_ExcluiCategoria;
    QMenu* PopupMenu15;
    // The category dialog while one is open.
    TDialogoCategoria* DialogoCategoria = nullptr;
    // "Informações Comerciais": the code edits, their lookup buttons and
    // descriptions; the channel is derived, shown only.
    ui::TDBEdit *edtTipoCliente, *edtTamanho, *edtTipoAtendimento, *edtMetragem, *edtNivel, *edtFuncionarios,
        *edtPublico;
    ui::TSpeedButton *btnTipoCliente, *btnTamanho, *btnTipoAtendimento, *btnMetragem, *btnNivel, *btnFuncionarios,
        *btnPublico;
    ui::TDBEdit *txtTipoCliente, *txtDetalhe, *txtTamanho, *txtTipoAtendimento, *txtMetragem, *txtNivel,
        *txtFuncionarios, *txtPublico, *txtCanalVendas, *txtCanal;
    ui::TDBRadioGroup* rdgBandejados;
    db::TQuery Q_BuscaCanalVendas;
    // "Contabilidade".
    ui::TPanel* Pnl_ContaAnaliticaAutomatica;
    ui::TEdit* Edt_ContaSintetica;
    ui::TSpeedButton* SpB_ContaSintetica;
    QLabel* Lbl_ContaAnalitica;
    ui::TSpeedButton* SpB_ConfirmaContaAnalitica;
    ui::TDBEdit* DBEdit2; // the account
    ui::TSpeedButton* b_conta_contabil;
    ui::TDBEdit* DBText5; // its description
    ui::TDBGrid* DBGrid15; // per company, typed into in place
    ui::TSpeedButton* SpeedButton21; // "Adiciona"
    ui::TSpeedButton* SpeedButton22; // "Excluir"
    ui::TDBGrid* DBGrid18; // per order category
    ui::TSpeedButton* SpeedButton23; // "Adiciona"
    ui::TSpeedButton* SpeedButton19; // "Modifica"
    ui::TSpeedButton* Sb_ExcluiContaCategoria;
    QMenu* PopupMenu18;
    TF_Entidade2ClienteContaCategoria* F_Entidade2ClienteContaCategoria = nullptr;
    // Set by "Adiciona" alone: the per-company grid takes no row otherwise.
    bool InsercaoContaPermitida = false;
    // The data controls take input (an active entity and a customer of this
    // registry).
    bool ControlesHabilitados = true;
    // "Suframa".
    ui::TDBEdit* DBNumEdit1; // PIS rate
    ui::TDBEdit* DBNumEdit2; // COFINS rate
    ui::TDBCheckBox* DBCheckBox7; // PIS/COFINS benefit
    ui::TDBCheckBox* DBCheckBox8; // observations in the invoice body
    // "Rede".
    ui::TDBEdit* dbtRazaoSocialMatriz;
    ui::TDBEdit* dbtCGCMatriz;
    ui::TDBGrid* dbgRede;
    // "Observações".
    ui::TDBMemo* dbmObservacao;
    // "CND".
    ui::TcxGridTableView* grdCND;
    ui::TSpeedButton* btnIncluirCND;
    ui::TSpeedButton* btnAlterarCND;
    ui::TSpeedButton* btnExcluiCND;
    QMenu* popCND;
    TF_Entidade2_Cliente_CND* F_Entidade2_Cliente_CND = nullptr;
    // "Ocorrências".
    ui::TDBGrid* DBGrid8;
    ui::TSpeedButton* SpeedButton14; // "Adiciona"
    ui::TSpeedButton* SpeedButton15; // "Modifica"
    ui::TSpeedButton* SpeedButton16; // "Exclui"
    ui::TSpeedButton* btnArquivo;    // "&Abrir Anexo"
    QMenu* PopupMenu7;
    // "Bloqueios".
    ui::TDBGrid* DBGrid2;
    // "Seções", typed into in place.
    ui::TDBGrid* DBGrid17;
    ui::TSpeedButton* b_add_secao;
    ui::TSpeedButton* b_del_secao;
    QMenu* PopupMenu17;
    // "Dependentes".
    ui::TDBGrid* DBGrid9;
    ui::TSpeedButton* b_adiciona_dependente;
    ui::TSpeedButton* b_modifica_dependente;
    ui::TSpeedButton* b_exclui_dependente;
    QMenu* PopupMenu9;
    TF_Entidade2_Cliente_Dependente* F_Entidade2_Cliente_Dependente = nullptr;
    // "Agentes de Vendas".
    ui::TDBGrid* DBGrid1;
    ui::TSpeedButton* SpeedButton1;  // "Adiciona"
    ui::TSpeedButton* SpeedButton8;  // "Modifica"
    ui::TSpeedButton* SpeedButton3;  // "Exclui"
    ui::TSpeedButton* SpeedButton17; // "Detalhes"
    QMenu* PopupMenu3;
    TF_Entidade2_Cliente_Agente* F_Entidade2_Cliente_Agente = nullptr;
    // "Propriedades Rurais".
    ui::TDBGrid* DBGrid13;
    ui::TSpeedButton* b_add_propriedade;
    ui::TSpeedButton* b_mod_propriedade;
    ui::TSpeedButton* b_exclui_propriedade;
    QMenu* PopupMenu14;
    TF_PropriedadeRuralDetalhe* F_PropriedadeRuralDetalhe = nullptr;
    // "Contatos", typed into in place.
    ui::TDBGrid* DBGrid16;
    ui::TSpeedButton* SpeedButton27; // "Adiciona"
    ui::TSpeedButton* SpeedButton28; // "Modifica"
    ui::TSpeedButton* SpeedButton29; // "Exclui"
    QMenu* PopupMenu16;
    // "ECF".
    ui::TDBEdit* edtDescontoVendaECF;
    ui::TDBCheckBox* cbExportarParaModuloPDV;

    // --- State -----------------------------------------------------------------
    std::string MASK_CNPJ;
    std::string MASK_CPF;
    bool FSolicitouAlteracaoCredito = false;
    std::string FGuardaValorCredito;
    bool inserindoNovo = false;
    double vIdTipoAtendimentoOld = 0;
    double vCodigoTipoClienteOld = 0;
    double V_SequencialTipoCliente_OLD = 0;
    bool V_UtilizaTabelaPrecoPadrao = false;
    double vIdEspecieCobranca = 0;
    double old_percentual = 0;
    std::string cidade;
    std::string situacao;

    bool SolicitouAlteracaoCredito() const { return FSolicitouAlteracaoCredito; }
    void SetSolicitouAlteracaoCredito(bool v) { FSolicitouAlteracaoCredito = v; }
    const std::string& GuardaValorCredito() const { return FGuardaValorCredito; }
    void SetGuardaValorCredito(const std::string& v) { FGuardaValorCredito = v; }

    // --- Operations --------------------------------------------------------------
    bool GravaCliente();
    bool ValidaCNPJMatriz();
    bool VerificaCEPCadastrado(const std::string& CEP);
    void HabilitaSituacao(double IdEntidade);
    bool PermiteAlterarRegiao();
    void HabilitaLayoutExpedicao(bool Habilita);
    void HabilitaRedutorTpente(int TipoEnte);
    void HabilitaMotivoICMSST(bool Habilita);
    // The receiving times of all customers, in order, as the choices of
    // cxDBCB_HorarioRecebimento; one empty choice when there is none.
    void P_HorarioRecebimento();
    void InsereLimiteCredito(db::TQuery& Query);
    bool permiteDesabilitarECF();
    void habilitaDesabilitaECF(bool habilitar);

    // A tab grid's Add, Modify or Delete: a customer row being edited is
    // stored first; the guarded variant goes on only when it was stored.
    // Then the child form runs on the tab query and the query is reopened.
    void AcaoGrade(bool guardado, db::TQuery& tab, const std::function<void(db::TQuery&)>& acao);

    // By the installation's country: a company's (0) or a person's (1).
    TDocumentoEntidade DocumentoDaForma(int forma) const override;

    // What the form reads of the entity edit form.
    db::TQuery& Entidade() const override;
    // Whether the customer row is being edited or inserted.
    bool Editando() const;
    // A column of ZEPRA.CONFIG_ZEPRA, as a number (Null reads 0) or a text.
    double Config(const char* coluna) const override;
    std::string ConfigTexto(const char* coluna) const;
    // A column of the company's sales parameters; Null reads 0.
    double ParametroVenda(const char* coluna);

    // What the child dialogs read of the form.
    db::TQuery& RegistroCliente() override { return qryCliente; }
    ui::TDataSource* FonteCategorias() override { return DS_Categoria_Pedido_Cliente; }
    ui::TDataSource* FonteLinhas() override { return DS_Cliente_Linha; }
    db::TQuery& RestricoesSIF() override { return Q_RestricaoSIFCliente; }
    ui::TDataSource* FonteRestricoesSIF() override { return dsRestricaoSIFCliente; }
    db::TQuery& Agentes() override { return Q_ClienteRepresentante; }
    ui::TDataSource* FonteAgentes() override { return dsClienteRepresentante; }
    ui::TDataSource* FonteEspecies() override { return DS_Especie_Cobranca; }
    ui::TDataSource* FonteInstrucoes() override { return DS_Instrucao_Cliente; }
    db::TQuery& Limites() override { return Q_Limite; }
    ui::TDataSource* FonteLimites() override { return DS_Limite; }
    db::TQuery& Documentos() override { return Q_Documentacao; }
    ui::TDataSource* FonteDocumentos() override { return DS_Documentacao; }
    ui::TDataSource* FonteDependentes() override { return dsDependentes; }
    TCheckCPF& VerificaCPF() override { return CheckCPF1; }
    db::TQuery& Ocorrencias() override { return Q_Ocorrencia; }
    ui::TDataSource* FonteOcorrencias() override { return dsOcorrencia; }
    QObject* Dono() override { return this; }
    db::TQuery& Informacoes() override { return Q_Entidade2_Informacao; }
    ui::TDataSource* FonteInformacoes() override { return DS_Entidade2_Informacao; }
    db::TQuery& LocaisEntrega() override { return qryLocalEntrega; }
    ui::TDataSource* FonteLocaisEntrega() override { return dsLocalEntrega; }
    ui::TDataSource* FonteProprietarios() override { return DS_Entidade2_Proprietario; }
    db::TQuery& CategoriasSaida() override { return Q_CategoriaSaida; }
    ui::TDataSource* FonteCategoriasSaida() override { return DS_CategoriaSaida; }
    db::TQuery& Propriedades() override { return Q_Propriedade; }
    ui::TDataSource* FontePropriedades() override { return DS_Propriedade; }

    // --- Handlers --------------------------------------------------------------
    void FormCreate(QObject* Sender) override;
    void FormShow(QObject* Sender) override;
    void FormClose(QObject* Sender, ui::TCloseAction& Action) override;
    virtual void FormDestroy(QObject* Sender);
    void B_GravaClick(QObject* Sender) override;
    void B_SairClick(QObject* Sender) override;
    virtual void DBESITUACAOExit(QObject* Sender);
    virtual void sbPesquisaSituacaoClick(QObject* Sender);
    // Leaving a code edit of "Dados pessoais" (the row being edited): its
    // description; its button: the lookup, then the same step.
    void SaidaCodigo(ui::TDBEdit* edit);
    void PesquisaCodigo(ui::TDBEdit* edit);
    // The government entity kind chosen: its reduction, or none.
    void cxDBLookupComboBox1PropertiesCloseUp();
    // The government lists reopened.
    void AbreListasGovernamentais();

    void qryClienteAfterOpen(db::TQuery& DataSet);
    void qryClienteAfterInsert(db::TQuery& DataSet);
    void qryClienteBeforePost(db::TQuery& DataSet);
    void qryClienteUpdateError(db::TQuery& DataSet, db::EDatabaseError& E, db::TUpdateKind UpdateKind,
                               db::TUpdateAction& UpdateAction);
    void dsClienteDataChange();
    virtual void btnIncluirCNDClick(QObject* Sender);
    virtual void btnAlterarCNDClick(QObject* Sender);
    virtual void btnExcluiCNDClick(QObject* Sender);
    void qryCNDAfterInsert(db::TQuery& DataSet);
    // The Suframa boxes' click: on their own tab the rates follow them.
    virtual void DBCheckBox7Click(QObject* Sender);
    // The parent company of the row's CGC_MATRIZ and its branches.
    void AtualizaRede();
    // The billing street and district editable (white) or not; city and
    // state never are.
    void HabilitaEnderecoCobranca(bool Habilita);
    // The billing postcode left: the address from the postcode service or
    // the local tables.
    virtual void dbeCEPExit(QObject* Sender);
    // The list of postcodes; the one chosen is left as if typed.
    virtual void sbPesquisaCEPClick(QObject* Sender);
    // The key filter of the coordinate edits, given the edit's text: Key
    // becomes 0 when the key is refused.
    static void FiltraTeclaCoordenada(const std::string& Texto, char16_t& Key);
    // The point on the web map, or the warning when it is not two numbers.
    void VisualizaMapa(const std::string& latitude, const std::string& longitude);
    void qryCNDBeforePost(db::TQuery& DataSet);
    // The postcode search: the service's dialog in service mode, the list
    // of postcodes otherwise.
    virtual void btnPesquisaCEPCobrancaClick(QObject* Sender);

    // Delivery places: reopened on the customer, on the place of that code
    // (the last one when none has it).
    void AtualizaGridLocalEntrega(int CodigoCliente, int CodigoLocal);
    virtual void SpeedButton2Click(QObject* Sender);
    virtual void SpeedButton4Click(QObject* Sender);
    virtual void SpeedButton5Click(QObject* Sender);
    void qryLocalEntregaAfterInsert(db::TQuery& DataSet);
    void qryLocalEntregaAfterOpen(db::TQuery& DataSet);

    // The three occurrence buttons: each acts as the one clicked.
    virtual void SpeedButton14Click(QObject* Sender);
    // The occurrence's file written to a folder of its own and handed to
    // the desktop.
    virtual void btnArquivoClick(QObject* Sender);
    void Q_OcorrenciaAfterInsert(db::TQuery& DataSet);
    void Q_OcorrenciaBeforePost(db::TQuery& DataSet);
    // Occurrences and blocks of the customer.
    void AbreOcorrencias();
    // Sections and contacts of the customer; its dependants.
    void AbreListas();
    void AbreDependentes() override;
    // The customer's active sales agents.
    void AbreAgentes() override;
    // "Exclui" of an agent: the row stamped with the server's time and
    // user and written at once.
    void ExcluiAgente();
    // The agent's own registration, read-only.
    void DetalhesAgente();
    // "Contabilidade": the automatic analytic account's panel, the single
    // account, the accounts per company and per order category.
    bool UtilizaContaAnaliticaAutomatica(double CodigoEmpresa);
    void HabilitaContaAnalitica();
    bool ExisteContaContabilCliente(double CodigoEmpresa, double CodigoCliente);
    bool ExisteContaVinculada(double CodigoEmpresa, double CodigoCliente);
    bool ValidaTipoContaSintetica(const std::string& TipoClassificacao, double CodigoEmpresa);
    void InsereContaAnaliticaCliente(double ContaSintetica, double CodigoEmpresa, double CodigoCliente);
    void AtualizaContaCliente(double CodigoCliente);
    void VerificaContasDisponiveis(double CodigoEmpresa);
    void AbreContas();
    // The entity's rural properties.
    void AbrePropriedades();
    void MostraContabilidade();
    virtual void DBEdit2Exit(QObject* Sender);
    virtual void b_conta_contabilClick(QObject* Sender);
    virtual void Edt_ContaSinteticaExit(QObject* Sender);
    virtual void SpB_ContaSinteticaClick(QObject* Sender);
    virtual void SpB_ConfirmaContaAnaliticaClick(QObject* Sender);
    virtual void SpeedButton21Click(QObject* Sender);
    void DBGrid15ColExit(ui::TColumn& Column);
    void DBGrid15KeyDown(int Key);
    void Q_ParametroContaBeforePost(db::TQuery& DataSet);
    // Owners: the list of the customer, the check before an owner is
    // posted, and the three buttons.
    void AbreProprietarios();
    void Q_Entidade2_ProprietarioBeforePost(db::TQuery& DataSet);
    virtual void B_ADICIONA2Click(QObject* Sender);
    virtual void B_MODIFICA2Click(QObject* Sender);
    virtual void B_EXCLUI2Click(QObject* Sender);
    // "Crédito": both lists reopened for the customer and the buttons set
    // by the newest request and the first document.
    void AbreCredito();
    virtual void b_adiciona_solicitacaoClick(QObject* Sender);
    virtual void b_modifica_solicitacaoClick(QObject* Sender);
    virtual void b_exclui_solicitacaoClick(QObject* Sender);
    virtual void b_Adiciona_DocumentoClick(QObject* Sender);
    virtual void b_Exclui_DocumentoClick(QObject* Sender);
    virtual void b_RegistrarClick(QObject* Sender);
    void Q_LimiteBeforePost(db::TQuery& DataSet);
    void Q_DocumentacaoAfterScroll();
    // "Solicitar Crédito": the request screen for this customer.
    virtual void B_SolicitarCreditoClick(QObject* Sender);
    // "Informações": the suppliers, then the values of the current one.
    void AbreFornecedores();
    void AbreInformacoes();
    // A value of a restricted type must be one of its listed values; else
    // the error and a silent abort.
    void VerificaValorInformacao(const std::string& Valor) override;
    // "&Anexar Arquivo": the customer's attachments.
    virtual void SpeedButton20Click(QObject* Sender);
    // "Espécie Cobrança" and "Instrução Cobrança": the lists reopened on
    // the customer; each grid's three buttons share a handler that tells
    // the action by the button.
    void AbreCobranca();
    virtual void SpeedButto11Click(QObject* Sender);
    virtual void SpeedButton7Click(QObject* Sender);
    void Q_Especie_CobrancaBeforePost(db::TQuery& DataSet);
    void Q_Especie_CobrancaAfterPost(db::TQuery& DataSet);
    // More than one default kind among the rows: the warning and false.
    bool VerificaEspecieCobrancaPadrao();
    // "Dias Fixos de Vencimento".
    virtual void chkDiasFixosClick(QObject* Sender);
    virtual void rdgTipoMesClick(QObject* Sender);
    // Only digits, the comma, Backspace and Enter reach the days edit: Key
    // becomes 0 for any other.
    static void edtDiasPermitidosKeyPress(char16_t& Key);
    // "CNAE": the list reopened on the customer; adding and deleting a
    // code store a pending customer row first and reload it afterwards.
    void AbreCNAE();
    void AbreModalidadesFrete();
    virtual void B_AddCNAEClick(QObject* Sender);
    virtual void B_ExcluiCNAEClick(QObject* Sender);
    void Q_CNAEClienteBeforePost(db::TQuery& DataSet);
    // The customer's default CNAE rows, leaving one out unless it is 0.
    int QuantidadeCNAEPadrao(double IdCnaeClienteExcluido, double CodigoCliente);
    // CONSUMIDOR_FINAL from the customer's CNAE codes, when the
    // installation asks for it; ends in COMMIT.
    void AtualizaConsumidorFinal();
    // The tab change of "Preferências".
    void MostraPreferencias();
    // The sales preferences' code edits: leaving one (the row being
    // edited) and its lookup.
    void SaidaVendas(ui::TDBEdit* edit);
    void PesquisaVendas(ui::TDBEdit* edit);
    virtual void b_cad_tipo_tabelaClick(QObject* Sender);
    virtual void DBCkB_Calcula_Icmsst_AntecipadoClick(QObject* Sender);
    // The price tables: reopened on the customer, the two buttons and the
    // checks of a row; each change is written at once.
    void AbreTabelaPreco();
    virtual void btnAdicionaTabelaPrecoClick(QObject* Sender);
    virtual void btnExcluiTabelaPrecoClick(QObject* Sender);
    void Q_TabelaPrecoAfterInsert(db::TQuery& DataSet);
    void Q_TabelaPrecoBeforePost(db::TQuery& DataSet);
    void Q_TabelaPrecoAfterPost(db::TQuery& DataSet);
    // A customer of a type on the standard price table: its price tables
    // rebuilt from the type (a block ending in COMMIT) and reopened.
    void AtualizaTabelaPrecoTipoCliente(double CodigoCliente, double SequencialTipoCliente);
    // The sales preferences' part of the show sequence.
    void MostraVendas();
    // Product lines and label models; order categories: the lists
    // reopened on the customer, their buttons and the checks of a row.
    void AbreLinhas();
    void AbreCategorias();
    virtual void B_Adiciona_linhaClick(QObject* Sender);
    virtual void b_modifica_linhaClick(QObject* Sender);
    virtual void B_Exclui_LinhaClick(QObject* Sender);
    void Q_Cliente_LinhaBeforePost(db::TQuery& DataSet);
    virtual void B_AdicionaEtiquetaClick(QObject* Sender);
    virtual void B_ExcluiEtiquetaClick(QObject* Sender);
    virtual void B_AdicionaCategoriaClick(QObject* Sender);
    virtual void B_ModificaCategoriaClick(QObject* Sender);
    virtual void B_ExcluiCategoriaClick(QObject* Sender);
    void Q_Categoria_Pedido_ClienteBeforePost(db::TQuery& DataSet);
    // "Informações Comerciais": leaving a code edit checks the code and
    // fills its description; its button opens the lookup and then leaves
    // the edit as if typed.
    virtual void edtTipoClienteExit(QObject* Sender);
    virtual void edtTamanhoExit(QObject* Sender);
    virtual void edtTipoAtendimentoExit(QObject* Sender);
    virtual void edtMetragemExit(QObject* Sender);
    virtual void edtNivelExit(QObject* Sender);
    virtual void edtFuncionariosExit(QObject* Sender);
    virtual void edtPublicoExit(QObject* Sender);
    void PesquisaComercial(ui::TDBEdit* edit);
    // The channel of the customer type for the type of service, else the
    // type's own; none clears it.
    void BuscaCanalVendas();
    // The SIF restrictions of one of the customer's product lines.
    void AbreRestricoesSIF(double IdLinhaCliente) override;
    // Leaving a column of the section grid; F3 in it.
    void DBGrid17ColExit(ui::TColumn& Column);
    void DBGrid17KeyDown(int Key);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // F3 in one of these edits clicks its search button while that is enabled.
    std::vector<std::pair<QObject*, ui::TSpeedButton*>> pesquisasF3_;
    // An edit's F3 in that list, the form filtering its events.
    void PesquisaPorF3(QWidget* edit, ui::TSpeedButton* botao);
    // Each list closed and reopened on that customer's code.
    static void AbrePorCliente(double codigo, std::initializer_list<db::TQuery*> listas);
    void CriaQueries();
    void CriaComponentes();
    void LigaEventos();
    void CriaCND();
    void AbreCND();
    void CriaLocalEntrega(QWidget* grupo);
    TCamposEndereco CamposCobranca() const;
    void CriaOcorrencias();
    void CriaSecoes();
    void CriaDependentes();
    void CriaAgentes();
    void CriaContatos();
    void CriaRestricoesSIF();
    void CriaCobranca(QTabWidget* paginas);
    void CriaCNAE(QTabWidget* paginas);
    void CriaFrete(QTabWidget* paginas);
    QWidget* CriaVendas(QWidget* pai);
    void CriaTabelaPreco(QTabWidget* paginas);
    void CriaLinhas(QTabWidget* paginas);
    void CriaCategorias(QTabWidget* paginas);
    // Add or Modify of a line or category: a pending customer row stored
    // first, going on unless it is still not stored.
    bool GravaClienteParaPreferencia();
    void EditaLinha(bool novo);
    void EditaCategoria(bool novo);
    void CriaInfoComerciais();
    // The customer row read again for the entity and put in edit.
    void RecarregaCliente();
    // A pending customer row stored; false when it could not be.
    bool GravaClientePendente();
    void CriaProprietarios(QWidget* pagina);
    void CriaDadosPessoais();
    // Leaving a code edit that names a description (the row being edited):
    // an empty code, then the description; confere takes a code the entry
    // has no table for. Its button: the lookup, then saida.
    void SaidaCodigo(const TCodigoCliente& c, ui::TDBEdit* edit,
                     const std::function<void(db::TField& codigo, db::TField& descricao)>& confere);
    void PesquisaCodigo(const TCodigoCliente& c, ui::TDBEdit* edit, const std::function<void()>& saida,
                        const std::function<std::vector<std::pair<std::string, rtl::Variant>>()>& parametros);
    void CriaCredito();
    void CriaInformacoes();
    void CriaContabilidade();
    void CriaPropriedades();
    // Before an account row is added: a customer row is started when there
    // is none, then stored; false when it could not be.
    bool GravaClienteParaConta();
    // Before a row is added to an in-place grid: a customer row being
    // edited is stored and goes back to edit.
    void GravaClienteParaLinha();
    // The add or the change of a place in its dialog.
    void EditaLocalEntrega(bool novo);
    // The document's caption and the CGC mask by the entity's legal form.
    void MascaraDocumento(bool aoMostrar);
    void Aplica(const TFalhaCliente& falha);
    void AplicaAtualizacao();
};

// The single instance, while the form is open.
extern TF_Entidade2_Cliente* F_Entidade2_Cliente;
