#pragma once
// TF_Entidade2_Cliente_EnderecoR: the customers already registered at the
// address of the entity about to take the customer role. "&Confirmar" lets
// the customer form open, "&Cancelar" stops it; closing it otherwise
// leaves the edit form's choice as it was.
#include "platform/db/Query.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/GridViews.h"
#include "platform/ui/Forms.h"
#include "platform/ui/StdCtrls.h"

class TF_Entidade2_Cliente_EnderecoR : public ui::TForm {
    Q_OBJECT
public:
    explicit TF_Entidade2_Cliente_EnderecoR(db::TQuery& enderecos, QWidget* parent = nullptr);
    ~TF_Entidade2_Cliente_EnderecoR() override;

    ui::TSpeedButton* B_Confirma;
    ui::TSpeedButton* b_cancelar;
    ui::TDataSource* dsEnderecos;
    ui::TcxGridTableView* grdEnderecos;

    virtual void B_ConfirmaClick(QObject* Sender);
    virtual void b_cancelarClick(QObject* Sender);
};
