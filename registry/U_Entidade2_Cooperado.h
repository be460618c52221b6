#pragma once
// TF_Entidade2_Cooperado: the cooperative-member role of the entity shown in
// F_Entidade2_Detalhe. One row of ZEPRA_COOP.COOPERADO per entity, whose
// member code is the entity's code. The form never starts or commits a
// transaction: its writes join the one the entity edit form commits.
#include <QTabWidget>

#include <map>
#include <string>

#include "forms/C_DetailGrid2.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSQL.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/StdCtrls.h"

class TF_Entidade2_Cooperado : public TF_DetailGrid2 {
    Q_OBJECT
public:
    explicit TF_Entidade2_Cooperado(QObject* owner);
    ~TF_Entidade2_Cooperado() override;

    db::TQuery QryCooperado;
    db::TUpdateSQL UpdQryCooperado;
    ui::TDataSource* DsCooperado;

    QTabWidget* PageControl1;
    QWidget* tsDadosPessoais;
    // The edits by field; the header's four come from the entity edit form.
    std::map<std::string, ui::TDBEdit*> Edits;
    ui::TDBRadioGroup* rgFormaPagamento;
    ui::TDBRadioGroup* rgTipoPessoa;
    ui::TDBCheckBox* cbFornecedorNaoCooperado;
    ui::TSpeedButton* b_Banco;
    ui::TSpeedButton* b_Conta;
    // The bank controls "Depósito Bancário" and "NPR" show.
    std::vector<QWidget*> ControlesBanco;

    db::TQuery& Entidade() const;
    bool Editando() const;
    // The save step: the row applied, the member kind recorded; false when
    // nothing was pending.
    bool GravaDados();

    void FormShow(QObject* Sender) override;
    void FormClose(QObject* Sender, ui::TCloseAction& Action) override;
    void B_NovoClick(QObject* Sender) override;
    void B_GravaClick(QObject* Sender) override;
    void B_SairClick(QObject* Sender) override;
    virtual void rgFormaPagamentoClick(QObject* Sender);
    virtual void DBEdit_BancoExit(QObject* Sender);
    virtual void DBEdit_ContaExit(QObject* Sender);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

extern TF_Entidade2_Cooperado* F_Entidade2_Cooperado;
