#pragma once
// TF_Entidade2_Representante: the sales agent role of the entity shown in
// F_Entidade2_Detalhe. One row of ZEPRA_FIN.REPRESENTANTE keyed by the
// entity's id, around it the agent's commissions, customers, blocking
// history and the ten lists of what the agent sells, on which terms and
// with whom, each keyed by the agent's CODIGO_REPRESENTANTE. The form
// writes into the entity form's open transaction; only the grouping block
// commits, besides the child forms' base saves and deletes.
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QTabWidget>

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "forms/C_DetailGrid2.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSQL.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/StdCtrls.h"
#include "registry/ListasAgente.h"
#include "registry/U_Entidade2_Detalhe.h"

// The agent row's columns as its insert and modify write them, the key first.
std::span<const char* const> ColunasRepresentante();

// What a list is: its query over the link table and the master, the link
// table its statements write (the view for regions), its key and sequence,
// the columns written, the master walked by "Adicionar Todas" with the
// question and the extra values, and how its buttons behave.
struct TDefListaAgente {
    const char* query;      // the query's name (Q_Linha)
    const char* pagina;     // the page that holds it
    const char* caption;
    const char* consulta;   // select, by :CODIGO_REPRESENTANTE (or :REPRESENTANTE)
    const char* tabela;
    const char* chave;
    const char* sequencia;
    const char* colunas;    // written besides the key, in order
    const char* alteracao;  // columns of the modify statement (empty: none)
    const char* mestre;     // "Adicionar Todas": the master table
    const char* chaveMestre;// the master's key, the link's column of the same name
    const char* pergunta;
    const char* extras;     // "COLUNA=valor ..." written by "Adicionar Todas"
    const char* grade;      // "CAMPO=Título|..."
    const char* parametro = "CODIGO_REPRESENTANTE";
};
const TDefListaAgente& DefListaAgente(TListaAgente lista);

// What the form's own parts share.
namespace representante {
// "A=1|B=2" as its pairs, split at separador and then at igual.
std::vector<std::pair<std::string, std::string>> Pares(const std::string& texto, char separador, char igual);
// The customer list by mode: the continuation of its condition swapped.
void TextoClientes(db::TStringList& sql, bool ativo);
} // namespace representante

// The checks of the payment criteria when the form closes: a company whose
// shares do not total 100 stops it.
std::optional<std::string> CriterioForaDeCem(db::TQuery& criterios);

class TF_Entidade2_Representante : public TF_DetailGrid2, public TAgenteAberto {
    Q_OBJECT
public:
    explicit TF_Entidade2_Representante(QObject* owner);
    ~TF_Entidade2_Representante() override;

    // --- Data ------------------------------------------------------------------
    db::TQuery qryRepresentante;
    db::TUpdateSQL usqlRepresentante;
    ui::TDataSource* dsRepresentante;
    db::TQuery Q_Tipo_Comissao;
    db::TQuery Q_Tipo_Comissao_Variavel;
    db::TQuery Q_PagamentoComissao;
    db::TUpdateSQL Upd_PagamentoComissao;
    ui::TDataSource* DS_PagamentoComissao;
    db::TQuery Q_Cliente_Representante;
    db::TUpdateSQL Upd_Cliente_Representante;
    ui::TDataSource* DS_Cliente_Representante;
    db::TQuery Q_Bloqueio;
    db::TQuery Q_Setor;
    ui::TDataSource* DS_Setor;
    std::array<TListaRepresentante, kListasAgente> Listas;
    TListaRepresentante& Lista(TListaAgente l) override { return Listas[std::size_t(l)]; }
    db::TQuery& Q_Categoria_Pedido;
    db::TQuery& Q_Linha;
    db::TQuery& Q_Regiao_Venda;
    db::TQuery& Q_Especie_Pagamento;
    db::TQuery& Q_Suplente;

    // A sales-region link was deleted in this visit.
    bool Excluiu_Regiao_Representante = false;
    // Shown from another screen: every control locked but "&Sair".
    bool Consulta = false;
    rtl::Variant tipoComissaoAnterior;

    // --- Screen ----------------------------------------------------------------
    QTabWidget* PageControl1;
    QWidget *tsComissoes, *tsClientes, *tsHistoricoBloqueio, *tsPreferencias, *tsEquipe, *tsSuplente;
    QTabWidget* pcComissao;
    QWidget *tsCriterioVariavel, *tsCriterioPagamento;
    QTabWidget* pcPreferencias;
    std::map<std::string, QWidget*> Paginas;
    ui::TDBRadioGroup* rgTipoAgente;
    QGroupBox* gbComissaoEquipe;
    ui::TDBCheckBox* cbRecebeComissaoEquipe;
    ui::TDBRadioGroup* rgBaseComissao;
    ui::TDBRadioGroup* rgVendaPadrao;
    QGroupBox* gbAcrescimo;
    QGroupBox* gbContabilidade;
    ui::TDBEdit* DBEdit_SenhaPocket;
    QLabel* lbNomeGerente;
    ui::TRadioGroup* rgAgrupamento;
    std::map<std::string, ui::TDBEdit*> Edits;
    std::map<std::string, ui::TSpeedButton*> Pesquisas;
    // Payment criteria.
    ui::TDBGrid* grdPagamento;
    ui::TSpeedButton *btnAdicionaCriterio, *btnModificaCriterio, *btnExcluiCriterio;
    QLabel* lbPercentualTotal;
    // Customers.
    QRadioButton *rbAtivo, *rbExcluido;
    ui::TDBGrid* grdClientes;
    ui::TSpeedButton *btnAdicionaCliente, *btnExcluiCliente, *btnAtivaCliente;
    ui::TSpeedButton *btnSelecionaTodos, *btnDesmarcaTodos, *btnInverteSelecao;
    ui::TDBGrid* grdBloqueio;
    ui::TDBGrid* grdSetor;

    // --- Interface ---------------------------------------------------------------
    bool GravaRepresentante();
    // The save-before step of the list operations; false when the agent
    // still has no code (the list is then left alone).
    bool SalvaAntes(bool voltaEdicao = true);
    double CodigoRepresentante() const override;
    db::TQuery& Entidade() const;
    bool Editando() const;
    // Data can be entered: an active entity, not a consultation.
    bool Ativa() const;
    void AbreListas();
    void AbreLista(TListaAgente l) override;
    db::TQuery& ClientesAgente() override { return Q_Cliente_Representante; }
    ui::TDataSource* CriteriosPagamento() override { return DS_PagamentoComissao; }
    void AplicaAcesso();
    void AtualizaComissaoEquipe(int valor);
    void MarcaClientes(int modo);
    void ModoClientes(bool ativo);
    void AdicionaTodas(TListaAgente l);
    void OperacaoCriterio(int operacao); // 0 add, 1 change, 2 delete

    // --- Handlers --------------------------------------------------------------
    void FormCreate(QObject* Sender) override;
    void FormShow(QObject* Sender) override;
    void FormClose(QObject* Sender, ui::TCloseAction& Action) override;
    virtual void FormDestroy(QObject* Sender);
    void B_GravaClick(QObject* Sender) override;
    void B_SairClick(QObject* Sender) override;
    void B_NovoClick(QObject* Sender) override;
    void rgTipoAgenteChange();
    void rgAgrupamentoClick(int item);
    void btnAdicionaClienteClick();
    void btnExcluiClienteClick();
    void btnAtivaClienteClick();
    void SaidaCampo(const std::string& campo);

    void qryRepresentanteNewRecord(db::TQuery& DataSet);
    void qryRepresentanteAfterInsert(db::TQuery& DataSet);
    void qryRepresentanteBeforePost(db::TQuery& DataSet);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CriaQueries();
    void CriaComponentes();
    void CriaListas();
    void LigaEventos();
    void AbreClientes(bool ativo);
    void AcaoLista(TListaAgente l, int acao); // 0 add, 1 change, 2 delete
    void MostraGerente();
    std::string tipoAgenteMostrado_;
    bool clientesAtivos_ = true;
};

// The single instance, while the form is open.
extern TF_Entidade2_Representante* F_Entidade2_Representante;
