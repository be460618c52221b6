#pragma once
// TF_Entidade2_Funcionario: the employee role of the entity shown in
// F_Entidade2_Detalhe. Rows of ZEPRA_RH.FUNCIONARIO with TIPO "PR", one per
// company and one more per readmission, the open employment first. The row
// is also the permission profile of the database user in its USERNAME.
// Unlike the other role forms, every save of the row commits at once, and
// so commits whatever the entity edit form still has pending.
#include <QLabel>
#include <QTabWidget>

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "forms/C_DetailGrid2.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSQL.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/StdCtrls.h"
#include "registry/ListasPessoa.h"
#include "registry/U_Entidade2_Detalhe.h"

class TF_Entidade2_Funcionario;
struct TCodigoFolha;
namespace cadastro {
class TImagemArquivo;
}
namespace pessoa {
struct TFormLinha;
}

// One column of the employee row: what a new row holds in it, whether only
// the insert writes it and, for a permission flag, the sub-tab and caption
// of its control. The one table gives the row's statements, the defaults
// of a new row and the permission boxes.
struct TColunaFuncionario {
    enum TControle { Nenhum, Caixa, Modo };
    const char* coluna;
    const char* padrao = nullptr;    // null when not given
    bool soInsercao = false;
    const char* aba = nullptr;       // sub-tab of "Permissões"
    TControle controle = Nenhum;
    const char* caption = nullptr;
    // A box: the values checked and unchecked; a mode selector: its items as
    // "caption=value|caption=value".
    const char* marcado = "1";
    const char* desmarcado = "0";
    const char* itens = nullptr;
    const char* dica = nullptr;
    const char* grupo = nullptr;     // the box's group caption within the sub-tab
};
std::span<const TColunaFuncionario> ColunasFuncionario();

// The sub-tabs of "Permissões", in order: object name and caption.
struct TAbaPermissao {
    const char* nome;
    const char* caption;
};
std::span<const TAbaPermissao> AbasPermissao();

// A rule of the check run before every post of the employee row: a stop
// names its message, icon, page and focus; a step writes the row and never
// stops.
struct TFalhaFuncionario {
    TFalhaEntidade falha;
    std::string aba;
};
struct TRegraFuncionario {
    const char* nome;
    std::function<std::optional<TFalhaFuncionario>(TF_Entidade2_Funcionario&)> verifica;
};
const std::vector<TRegraFuncionario>& CadeiaGravacaoFuncionario();

class TF_Entidade2_Funcionario : public TF_DetailGrid2, public TListasPessoa {
    Q_OBJECT
public:
    explicit TF_Entidade2_Funcionario(QObject* owner);
    ~TF_Entidade2_Funcionario() override;

    // --- Data ------------------------------------------------------------------
    db::TQuery qryFuncionario;
    db::TUpdateSQL usqlFuncionario;
    ui::TDataSource* dsFuncionario;
    db::TQuery Q_ParametroFolha;
    db::TQuery Q_EmpresaFuncionario;
    ui::TDataSource* dsEmpresaFuncionario;
    db::TQuery Q_Subordinados;
    ui::TDataSource* dsSubordinados;
    db::TQuery Q_Dependentes;
    ui::TDataSource* dsDependentes;
    // The entity's other dismissed rows, and the one row a readmission inserts.
    db::TQuery Q_RegistroDemissoes;
    ui::TDataSource* dsRegistroDemissoes;
    db::TQuery Q_Readimitir_funcionario;
    db::TUpdateSQL usqlReadimitir;
    // The entity's digital files.
    db::TQuery Q_Arquivo;
    db::TUpdateSQL usqlArquivo;
    ui::TDataSource* dsArquivo;
    // The active cost objects, PERMITIDO 1 where the employee may use them.
    db::TQuery Q_ObjetoCusto;
    ui::TDataSource* dsObjetoCusto;

    // --- Screen ----------------------------------------------------------------
    QTabWidget* PageControl1;
    QWidget *tsGeral, *tsDocumentos, *tsEmpresas, *tsSubordinados, *tsObjetosCusto, *tsPermissoes,
        *tsFolhaPagamento, *tsManutencao;
    QTabWidget* pcPermissoes;
    QTabWidget* pcFolhaPagamento;
    QWidget* tsIdentificacao;
    ui::TSpeedButton* B_Readmitir;
    ui::TSpeedButton* B_RetornarPrincipal;

    // "Geral".
    ui::TDBEdit* DBEdit_Empresa;
    ui::TSpeedButton* b_Empresa;
    ui::TDBEdit* DBText_Empresa;
    ui::TDBEdit* DBEdit_ObjetoCusto;
    ui::TSpeedButton* b_ObjetoCusto;
    ui::TDBEdit* DBText_ObjetoCusto;
    ui::TDBEdit* DBEdit_Conta;
    ui::TSpeedButton* b_Conta;
    ui::TDBEdit* DBText_Conta;
    ui::TDBEdit* DBEdit_Username;
    ui::TSpeedButton* b_Username;
    ui::TDBEdit* DBEdit_Referencia;
    ui::TSpeedButton* b_Referencia;
    ui::TDBEdit* DBEdit_Funcao;
    ui::TSpeedButton* b_Funcao;
    ui::TDBEdit* DBText_Funcao;
    ui::TDBRadioGroup* rgSituacao;
    // "Documentos".
    ui::TDBEdit* DBEdit_PIS;
    ui::TDBEdit* DBText_RG;
    ui::TDBEdit* DBEdit_OrgaoEmissor;
    ui::TDBEdit* DBEdit_DataEmissaoRG;
    ui::TDBEdit* DBEdit_UFEmissao;
    ui::TSpeedButton* b_UFEmissao;
    ui::TDBEdit* DBEdit_CNH;
    ui::TDBEdit* DBEdit_ValidadeCNH;
    ui::TDBEdit* DBEdit_Seguradora;
    ui::TSpeedButton* b_Seguradora;
    ui::TDBEdit* DBText_Seguradora;
    ui::TDBEdit* DBEdit_CodigoSeguro;
    ui::TDBEdit* DBEdit_VigenciaSeguro;
    // "Folha Pagamento": its pages; the code editors of "Identificação" and
    // "Admissão" are named "DBEdit_" and their buttons "b_" + the column.
    QWidget *tsAdmissao, *tsDependentes, *tsCalculo, *tsDemissao, *tsArquivosDigitais;
    ui::TDBEdit* DBEdit_CodigoRE;
    ui::TDBEdit* DBEdit_FuncaoFolha;
    ui::TSpeedButton* b_FuncaoFolha;
    ui::TDBEdit* DBEdit_DataAdmissao;
    ui::TDBComboBox* cbPrimeiroPeriodo;
    ui::TDBEdit* DBEdit_DiasProrrogacao;
    ui::TDBEdit* DBEdit_SalarioContratual;
    ui::TDBCheckBox* cbInsalubridade;
    QLabel* lblPercentualInsalubridade;
    ui::TDBEdit* DBEdit_PercentualInsalubridade;
    // "Copiar os dados do Funcionário".
    ui::TEdit* edtCopiaFuncionario;
    ui::TSpeedButton* b_CopiaFuncionario;
    QLabel* lblCopiaFuncionario;
    ui::TSpeedButton* B_CopiarDados;
    // "Demissão".
    ui::TDBGrid* dbgRegistroDemissoes;
    ui::TSpeedButton* B_ExibirDetalhes;
    // The photo ("Documentos"), the signature ("Geral") and "Arquivos Digitais".
    cadastro::TImagemArquivo* imgFoto;
    cadastro::TImagemArquivo* imgAssinatura;
    ui::TDBGrid* dbgArquivos;
    ui::TSpeedButton* B_AdicionaArquivo;
    ui::TSpeedButton* B_ExcluiArquivo;
    // The lists' commands.
    ui::TSpeedButton *B_AdicionaEmpresa, *B_ExcluiEmpresa;
    ui::TSpeedButton *B_AdicionaSubordinado, *B_ExcluiSubordinado;
    ui::TSpeedButton *B_AdicionaDependente, *B_ModificaDependente, *B_ExcluiDependente;
    ui::TDBGrid* dbgObjetosCusto;
    ui::TSpeedButton *B_SelecionarTodos, *B_DesmarcarTodos, *B_InverterSelecao;
    // "Manutenção Industrial".
    ui::TDBEdit* DBEdit_CustoNormal;
    ui::TDBEdit* DBEdit_CustoExtra;
    ui::TDBEdit* DBEdit_CustoTerceiro;
    // The lists.
    ui::TDBGrid* dbgEmpresas;
    ui::TDBGrid* dbgSubordinados;
    ui::TDBGrid* dbgDependentes;
    // "Permissões": a box or mode selector per flag, named after its column
    // ("cb" or "rg" + column), and the controls the rules add.
    ui::TDBRadioGroup* rgAprovacaoPedidoAgri;
    QCheckBox* cbPagamentoOrcamento;
    ui::TPanel* pnlFormaEntrada;

    // --- State -----------------------------------------------------------------
    // The admission date as it was when its editor was entered.
    rtl::TDateTime oldDataAdmissao = 0;
    // A historical row of the entity is on screen (readmissions).
    bool historico = false;
    // The cost objects' check column takes ticks.
    bool objetosCustoAtivos = true;

    // --- Interface ---------------------------------------------------------------
    void AbreQuery(double id_entidade, double codigo_re, double codigo_empresa);
    void AtualizaParametros();
    void AtualizaComponente(bool ativa);
    void AtualizaGridEmpresa(int CSeq) override;
    void AtualizaGridSubordinados(int CSeq) override;
    void AtualizaGridDependente(int CSeq) override;
    bool GravaDetalhe();
    void CarregaFoto();

    db::TQuery& Entidade() const;
    bool Editando() const;
    // Only who sees the profile may tie a login to a row.
    bool VePermissoes() const;
    // The permission controls by column.
    ui::TDBCheckBox* CaixaPermissao(const char* coluna) const;
    ui::TDBRadioGroup* ModoPermissao(const char* coluna) const;
    // The rules between the permission controls, as showing the tab runs them.
    void AplicaRegrasPermissao();
    ui::TDBEdit* EditFolha(const char* coluna) const;
    ui::TSpeedButton* BotaoFolha(const char* coluna) const;
    // The experience contract from the admission date (only the extension
    // when its days were left).
    void RecalculaExperiencia(bool soProrrogacao);

    // --- Handlers --------------------------------------------------------------
    void FormCreate(QObject* Sender) override;
    void FormShow(QObject* Sender) override;
    void FormClose(QObject* Sender, ui::TCloseAction& Action) override;
    virtual void FormDestroy(QObject* Sender);
    void B_GravaClick(QObject* Sender) override;
    void B_SairClick(QObject* Sender) override;
    virtual void DBEdit_EmpresaExit(QObject* Sender);
    virtual void DBEdit_ObjetoCustoExit(QObject* Sender);
    virtual void DBEdit_ContaExit(QObject* Sender);
    virtual void DBEdit_UsernameExit(QObject* Sender);
    virtual void DBEdit_FuncaoExit(QObject* Sender);
    virtual void DBEdit_PISExit(QObject* Sender);
    virtual void DBEdit_SeguradoraExit(QObject* Sender);
    virtual void b_ReferenciaClick(QObject* Sender);
    virtual void B_CopiarDadosClick(QObject* Sender);
    virtual void B_ExibirDetalhesClick(QObject* Sender);
    virtual void B_RetornarPrincipalClick(QObject* Sender);
    virtual void B_ReadmitirClick(QObject* Sender);
    virtual void imgFotoDblClick(QObject* Sender);
    virtual void imgAssinaturaDblClick(QObject* Sender);
    virtual void B_AdicionaArquivoClick(QObject* Sender);
    virtual void B_ExcluiArquivoClick(QObject* Sender);
    virtual void dbgArquivosCellClick(QObject* Sender);
    virtual void B_AdicionaEmpresaClick(QObject* Sender);
    virtual void B_ExcluiEmpresaClick(QObject* Sender);
    virtual void B_AdicionaSubordinadoClick(QObject* Sender);
    virtual void B_ExcluiSubordinadoClick(QObject* Sender);
    virtual void B_ExcluiDependenteClick(QObject* Sender);
    // One PL/SQL block each, ending in COMMIT.
    void IncluiObjetoCusto(double funcionario, double objeto);
    void RemoveObjetoCusto(double funcionario, double objeto);
    // The current line's tick flipped, and the three commands over every line.
    void MarcaObjetoCusto();
    void MarcaTodos(char modo);

    void qryFuncionarioAfterInsert(db::TQuery& DataSet);
    void qryFuncionarioBeforePost(db::TQuery& DataSet);
    void qryFuncionarioUpdateError(db::TQuery& DataSet, db::EDatabaseError& E, db::TUpdateKind UpdateKind,
                                   db::TUpdateAction& UpdateAction);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CriaQueries();
    void CriaComponentes();
    void CriaPermissoes();
    void LigaEventos();
    void LigaPermissoes();
    void RegraEmpresa(bool foca);
    void HabilitaUsuario();
    void Habilita();
    void ReabreParametroFolha();
    void AtualizaGravar();
    void ReabreLista(db::TQuery& lista, const char* chave, int CSeq);
    void Aplica(const TFalhaFuncionario& falha);
    void CriaFolha();
    void LigaPaginas();
    void SaidaCodigoFolha(const TCodigoFolha& c);
    void MostraPaginaFolha();
    void FolhaAtivada();
    bool FolhaEditavel();
    void MostraPercentualInsalubridade();
    bool TeclaFolha(QObject* alvo, QEvent* evento);
    void CriaDemissao();
    void AbreHistorico();
    void CriaArquivos();
    void AbreArquivos();
    void MostraAssinatura();
    double CodigoFuncionario();
    void CriaListas();
    bool PreparaLinha();
    pessoa::TFormLinha Linha();
    void HabilitaExclusoes();
    void AbreDependente(bool altera);
    void ExcluiLinha(db::TQuery& lista, const char* nome, const std::string& sql,
                     const std::vector<const char*>& chaves, const char* chaveLista);
    void AtualizaObjetosCusto(bool ativa);
    void PoeObjetoCusto(bool permitido);
};

// The highest registration number plus 1 (1 when none), of one company or,
// with no company, of the whole table.
double ProximoCodigoRE(std::optional<double> codigoEmpresa);

// The single instance, while the form is open.
extern TF_Entidade2_Funcionario* F_Entidade2_Funcionario;
