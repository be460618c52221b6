#pragma once
// TF_CriterioPagamentoComissao: one payment criterion of a sales agent's
// commission (company, title kind, payee entity, percentage), edited in
// place in the agent form's Q_PagamentoComissao through its data source.
// The codes typed are turned into the stored keys when their edits are
// left; the agent form refuses a payee that is not a supplier.
#include "forms/C_DetailGrid5.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/StdCtrls.h"

class TF_CriterioPagamentoComissao : public TF_DetailGrid5 {
    Q_OBJECT
public:
    explicit TF_CriterioPagamentoComissao(QObject* owner);

    ui::TDBEdit *DBEdit4, *DBEdit1, *DBEdit2, *DBEdit3;
    ui::TSpeedButton *SpeedButton3, *SpeedButton1, *SpeedButton2;

    void DBEdit4Exit();
    void DBEdit1Exit();
    void DBEdit2Exit();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Pesquisa(ui::TDBEdit* e, const char* sql, void (TF_CriterioPagamentoComissao::*saida)());
};

extern TF_CriterioPagamentoComissao* F_CriterioPagamentoComissao;
