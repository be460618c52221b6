#pragma once
// TF_Entidade2_AssessorPecuario: the livestock-adviser role of the entity
// shown in F_Entidade2_Detalhe: the commission type the adviser earns and
// how it is closed. One row of ZEPRA_PEC.ASSESSOR_PECUARIO per entity; the
// writes join the transaction the entity edit form commits.
#include <QTabWidget>

#include "forms/C_DetailGrid2.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSQL.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/StdCtrls.h"

class TF_Entidade2_AssessorPecuario : public TF_DetailGrid2 {
    Q_OBJECT
public:
    explicit TF_Entidade2_AssessorPecuario(QObject* owner);
    ~TF_Entidade2_AssessorPecuario() override;

    db::TQuery Q_AssessorPecuario;
    db::TUpdateSQL UPD_Q_AssessorPecurario;
    ui::TDataSource* DS_AssessorPecuario;

    ui::TDBEdit* DBText_Entidade;
    ui::TDBEdit* DBEdit_TipoComissao;
    ui::TSpeedButton* sbPesquisaComissao;
    ui::TDBEdit* DBText_TipoComissao;
    ui::TDBEdit* DBEdit_TipoFechamento;
    ui::TSpeedButton* SpeedButton1;
    ui::TDBEdit* DBText_TipoFechamento;

    bool Editando() const;
    // The save step; false when nothing was pending.
    bool GravaDados();

    void FormShow(QObject* Sender) override;
    void FormClose(QObject* Sender, ui::TCloseAction& Action) override;
    void B_NovoClick(QObject* Sender) override;
    void B_GravaClick(QObject* Sender) override;
    void B_SairClick(QObject* Sender) override;
    virtual void DBEdit_TipoComissaoExit(QObject* Sender);
    virtual void DBEdit_TipoFechamentoExit(QObject* Sender);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

extern TF_Entidade2_AssessorPecuario* F_Entidade2_AssessorPecuario;
