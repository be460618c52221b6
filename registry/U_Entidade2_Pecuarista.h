#pragma once
// TF_Entidade2_Pecuarista: the rancher role of the entity shown in
// F_Entidade2_Detalhe. "Dados" holds the one row of ZEPRA_PEC.PECUARISTA
// per entity (document, counter-invoice CNPJ, Funrural, legal form, the
// social-security indicator, the reserved slaughter batches); the other
// tabs hold his signature cards, documents and suspension processes. The
// rancher row's writes join the entity edit form's transaction; a card, and
// a save in the document dialog, commit it.
#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>

#include "forms/C_DetailGrid5.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSQL.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/StdCtrls.h"
#include "registry/DocumentosPecuarista.h"

class TF_Entidade2_Pecuarista : public TF_DetailGrid5, public TDocumentosPecuarista {
    Q_OBJECT
public:
    explicit TF_Entidade2_Pecuarista(QObject* owner);
    ~TF_Entidade2_Pecuarista() override;

    db::TQuery Q_Pecuarista;
    db::TUpdateSQL Upd_Pecuarista;
    ui::TDataSource* dtsPecuarista;
    db::TQuery Q_Previdencia;
    ui::TDataSource* dtsPrevidencia;
    db::TQuery Q_CartaoAssinatura;
    db::TUpdateSQL UpdateSQLCartaoAssinatura;
    ui::TDataSource* dtsCartaoAssinatura;
    db::TQuery Q_Documentos;
    db::TUpdateSQL updDocumentos;
    ui::TDataSource* dtsDocumentos;
    db::TQuery& DocumentosPecuarista() override { return Q_Documentos; }
    ui::TDataSource* DsDocumentosPecuarista() override { return dtsDocumentos; }
    db::TQuery Q_Processos;
    db::TUpdateSQL upd_Processos;
    ui::TDataSource* dtsProcessos;

    QTabWidget* PageControl1;
    QWidget* tsDados;
    QWidget* tsCartaoAssinatura;
    QWidget* tsDocumentos;
    QWidget* tsProcessos;

    QLabel* lblCPF_CNPJ;
    ui::TDBEdit* edtCPF_CNPJ;
    ui::TDBEdit* edtCNPJ;
    ui::TDBCheckBox* cbPossuiCnpj;
    ui::TDBCheckBox* cbUtilizaCnpjSefaz;
    ui::TDBCheckBox* cbDestacaFunrural;
    ui::TDBRadioGroup* rgIncidenciaFunrural;
    ui::TcxDBCurrencyEdit* edtAliquotaFunrural;
    ui::TDBRadioGroup* rgTipoPessoa;
    ui::TDBLookupComboBox* cbPrevidencia;
    QGroupBox* gbLotes;
    ui::TDBEdit* edtLoteInicial;
    ui::TDBEdit* edtLoteFinal;

    ui::TDBGrid* grdCartaoAssinatura;
    ui::TSpeedButton* btnIncluiCartao;
    ui::TSpeedButton* btnExcluiCartao;
    ui::TSpeedButton* btnVisualizaCartao;
    ui::TDBGrid* grdDocumentos;
    ui::TSpeedButton* btnIncluiDocumento;
    ui::TSpeedButton* btnAlteraDocumento;
    ui::TSpeedButton* btnExcluiDocumento;
    ui::TDBGrid* grdProcessos;
    ui::TSpeedButton* btnIncluiProcesso;
    ui::TSpeedButton* btnExcluiProcesso;

    bool Editando() const;
    double IdPecuarista();
    // The save step: the row applied (its checks run), the rancher kind
    // recorded; false when nothing was pending.
    bool GravaDados();
    // The Funrural controls by "Destaca Funrural" and the incidence.
    void habilitaFunrural(bool status);
    // Before a detail action: the rancher row posted, applied and back in
    // edit, so the detail rows can refer to it.
    void GaranteLinha();
    // Reopens the three detail lists for the rancher.
    void AbreDetalhes();

    void IncluiCartao();
    void ExcluiCartao();
    void VisualizaCartao();
    void IncluiDocumento();
    void AlteraDocumento();
    void ExcluiDocumento();
    // The return file of the current document downloaded and opened.
    void AbreRetorno();
    void IncluiProcesso();
    void ExcluiProcesso();

    void FormShow(QObject* Sender) override;
    void FormClose(QObject* Sender, ui::TCloseAction& Action) override;
    void B_NovoClick(QObject* Sender) override;
    void B_GravaClick(QObject* Sender) override;
    void B_SairClick(QObject* Sender) override;

private:
    void CriaDados();
    void CriaDetalhes();
    void AposAbrir();
    void VerificaLinha();
};

extern TF_Entidade2_Pecuarista* F_Entidade2_Pecuarista;
