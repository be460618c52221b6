#pragma once
// TF_Entidade2_Terceiro: the third party role of the entity shown in
// F_Entidade2_Detalhe (outsourced people, drivers). Rows of
// ZEPRA_RH.FUNCIONARIO with TIPO "TR" of an entity holding kind 10, one per
// company; fewer columns than the employee row (no registration number, no
// login: the permission flags keep their defaults). As on the employee
// form, every save of the row commits at once.
#include <QTabWidget>

#include <array>
#include <functional>
#include <map>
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

class TF_Entidade2_Terceiro;
class TF_Entidade2_Funcionario_Referencias;
class QMenu;
class QScrollBar;
namespace cadastro {
class TImagemArquivo;
}
namespace pessoa {
struct TFormLinha;
}

// A rule of the check run before every post of the third party row: a stop
// names its message, icon, page and focus; a step writes the row.
struct TFalhaTerceiro {
    TFalhaEntidade falha;
    std::string aba;
};
struct TRegraTerceiro {
    const char* nome;
    std::function<std::optional<TFalhaTerceiro>(TF_Entidade2_Terceiro&)> verifica;
};
const std::vector<TRegraTerceiro>& CadeiaGravacaoTerceiro();

// The row's columns in the insert's order: what a new row holds, and
// whether only the insert writes it.
struct TColunaTerceiro {
    std::string coluna;
    std::optional<std::string> padrao;
    bool soInsercao = false;
};
std::span<const TColunaTerceiro> ColunasTerceiro();

// The first gap in the ascending references (1 when none): a walk that
// counts from 1 and stops at the first value that is not the count.
double PrimeiraReferenciaLivre(const std::vector<double>& referencias);

class TF_Entidade2_Terceiro : public TF_DetailGrid2, public TListasPessoa {
    Q_OBJECT
public:
    explicit TF_Entidade2_Terceiro(QObject* owner);
    ~TF_Entidade2_Terceiro() override;

    // --- Data ------------------------------------------------------------------
    db::TQuery qryTerceiro;
    db::TUpdateSQL usqlTerceiro;
    ui::TDataSource* dsTerceiro;
    db::TQuery qryTipoDeficiencia;
    ui::TDataSource* dsTipoDeficiencia;
    // The permitted companies and the dependants of the current row.
    db::TQuery Q_EmpresaTerceiro;
    db::TQuery Q_Dependentes;
    ui::TDataSource* dsDependentes;
    // The row's references, written at each post and delete.
    db::TQuery Q_Referencias;
    db::TUpdateSQL usqlReferencias;
    ui::TDataSource* dsReferencias;
    // The entity's pictures (the files of every role row of the entity).
    db::TQuery Q_Fotos;
    db::TUpdateSQL usqlFotos;
    ui::TDataSource* dsFotos;
    // The entity's transport blocks and releases, newest first.
    db::TQuery Q_HistoricoBloqueio;
    ui::TDataSource* dsHistoricoBloqueio;

    // --- Screen ----------------------------------------------------------------
    QTabWidget* PageControl1;
    QWidget *tsDadosPessoais, *tsDocumentos, *tsIdentificacao, *tsFotos, *tsReferencias, *tsDependentes,
        *tsHistoricoBloqueio;
    // "Dados Pessoais": the photo and the signature.
    cadastro::TImagemArquivo* imgFoto;
    cadastro::TImagemArquivo* imgAssinatura;
    // "Fotos": two by two panels over the list, a scroll bar by pairs.
    std::array<cadastro::TImagemArquivo*, 4> imgFotos;
    QScrollBar* sbFotos;
    ui::TSpeedButton *B_AdicionaFoto, *B_ExcluiFoto;
    // "Referências", "Dependentes", "Histórico Bloqueio" (its menu serves
    // the permitted companies).
    ui::TDBGrid* dbgReferencias;
    ui::TSpeedButton *B_AdicionaReferencia, *B_AlteraReferencia, *B_ExcluiReferencia;
    ui::TDBGrid* dbgDependentes;
    ui::TSpeedButton *B_AdicionaDependente, *B_ModificaDependente, *B_ExcluiDependente;
    ui::TDBGrid* dbgHistoricoBloqueio;
    ui::TDBEdit* DBText_SituacaoAtual;
    QMenu* pmEmpresas;
    // The references dialog, made with the form.
    TF_Entidade2_Funcionario_Referencias* F_Referencias = nullptr;
    ui::TDBEdit* DBEdit_Empresa;
    ui::TSpeedButton* b_Empresa;
    ui::TDBEdit* DBEdit_Referencia;
    ui::TSpeedButton* b_Referencia;
    ui::TDBEdit* DBEdit_PIS;
    ui::TDBCheckBox* cbDeficiente;
    ui::TDBLookupComboBox* cbTipoDeficiencia;
    // The edits by field, and the search buttons of the code fields.
    std::map<std::string, ui::TDBEdit*> Edits;
    std::map<std::string, ui::TSpeedButton*> Pesquisas;

    // --- Interface ---------------------------------------------------------------
    void AbreQuery(double id_entidade, double codigo_re, double codigo_empresa);
    void AtualizaParametros();
    void AtualizaGridEmpresa(int CSeq) override;
    void AtualizaGridDependente(int CSeq) override;
    bool GravaDetalhe();
    void CarregaFoto();
    pessoa::TFormLinha Linha();

    db::TQuery& Entidade() const;
    bool Editando() const;

    // --- Handlers --------------------------------------------------------------
    void FormCreate(QObject* Sender) override;
    void FormShow(QObject* Sender) override;
    void FormClose(QObject* Sender, ui::TCloseAction& Action) override;
    virtual void FormDestroy(QObject* Sender);
    void B_GravaClick(QObject* Sender) override;
    void B_SairClick(QObject* Sender) override;
    virtual void DBEdit_EmpresaExit(QObject* Sender);
    virtual void DBEdit_PISExit(QObject* Sender);
    virtual void b_ReferenciaClick(QObject* Sender);
    virtual void imgFotoDblClick(QObject* Sender);
    virtual void imgAssinaturaDblClick(QObject* Sender);
    virtual void B_AdicionaFotoClick(QObject* Sender);
    virtual void B_ExcluiFotoClick(QObject* Sender);
    // A double click on a panel: its picture written out and opened.
    void AbreFoto(int painel);
    // The reference dialog on a new reference or the current one.
    void AbreReferencia(bool altera);
    virtual void B_ExcluiReferenciaClick(QObject* Sender);
    void AbreDependente(bool altera);
    virtual void B_ExcluiDependenteClick(QObject* Sender);
    void AdicionaEmpresa();
    void ExcluiEmpresa();
    // The first row the panels show, a multiple of two.
    int PrimeiraFoto() const;

    void qryTerceiroAfterInsert(db::TQuery& DataSet);
    void qryTerceiroBeforePost(db::TQuery& DataSet);
    void qryTerceiroUpdateError(db::TQuery& DataSet, db::EDatabaseError& E, db::TUpdateKind UpdateKind,
                                db::TUpdateAction& UpdateAction);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CriaQueries();
    void CriaComponentes();
    void LigaEventos();
    void RegraEmpresa(bool foca);
    void PadraoFPAS();
    // The company's FPAS from the payroll parameters (none: both null).
    void FPASDaEmpresa();
    void SaidaCodigo(const std::string& campo);
    void ReabreLista(db::TQuery& lista, const char* chave, int CSeq);
    void CriaAbas();
    void AbreFotos();
    void MostraFotos();
    void AbreReferencias();
    // A vehicle owner is told which kind of reference he still lacks.
    void AvisaReferencias();
};

// The single instance, while the form is open.
extern TF_Entidade2_Terceiro* F_Entidade2_Terceiro;
