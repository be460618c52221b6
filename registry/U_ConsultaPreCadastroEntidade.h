#pragma once
// The customers pre-registered elsewhere and waiting for the office:
// TF_ConsultaPreCadastroEntidade lists the pending ones, confirms one (the
// database turns it into an entity holding the customer role, then the
// edit form opens on it) or cancels one with the reason asked by
// TF_PreCadastroEntidadeMotivoCancelamento. The entity list opens it from
// "&Pré Cadastros".
#include <QComboBox>

#include <string>

#include "frame/C_Form5.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSQL.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/GridViews.h"
#include "platform/ui/StdCtrls.h"

class TF_PreCadastroEntidadeMotivoCancelamento : public TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_PreCadastroEntidadeMotivoCancelamento(QWidget* parent = nullptr);

    ui::TMemo* mmMotivoCancelamento;
    ui::TSpeedButton* B_Confirmar;
    QAction* Confirmar1;

    virtual void B_ConfirmarClick(QObject* Sender);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

class TF_ConsultaPreCadastroEntidade : public TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_ConsultaPreCadastroEntidade(QWidget* parent = nullptr);
    ~TF_ConsultaPreCadastroEntidade() override;

    ui::TSpeedButton* B_Localiza;
    ui::TSpeedButton* B_Efetivar;
    ui::TSpeedButton* B_Cancelar;
    QComboBox* cmbCampo;
    QComboBox* cmbOperador;
    ui::TEdit* edtConteudo;
    ui::TcxGridTableView* cxGridPrincipal;
    db::TQuery MainTable;
    db::TUpdateSQL UPD_MainTable;
    ui::TDataSource* DS_MainTable;
    // The query's text as the screen was shown; every search starts from it.
    std::string sqlAntiga;

    void FormShow(QObject* Sender) override;
    virtual void B_LocalizaClick(QObject* Sender);
    virtual void B_EfetivarClick(QObject* Sender);
    virtual void B_CancelarClick(QObject* Sender);
};
