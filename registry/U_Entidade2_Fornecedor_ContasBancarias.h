#pragma once
// TF_Entidade2_Fornecedor_ContasBancarias: one bank account or PIX key of
// the supplier's entity. The dialog owns no data: its controls edit the
// supplier form's Q_ContaCorrenteEntidade, whose post checks the row.
#include <QLabel>

#include "forms/C_DetailGrid5.h"
#include "platform/db/Query.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/StdCtrls.h"

class TF_Entidade2_Fornecedor_ContasBancarias : public TF_DetailGrid5 {
    Q_OBJECT
public:
    explicit TF_Entidade2_Fornecedor_ContasBancarias(QObject* owner);
    ~TF_Entidade2_Fornecedor_ContasBancarias() override;

    db::TQuery Q_Aux;

    ui::TDBCheckBox* chkTerceiro;
    ui::TDBEdit* edtFavorecido;
    ui::TSpeedButton* btnFavorecido;
    ui::TDBEdit* DBEdit6;
    ui::TDBRadioGroup* rdgTipo;
    QLabel* Label9;
    ui::TDBEdit* edtCnpjCpf;
    ui::TDBRadioGroup* rdgTipoFavorecido;
    ui::TDBRadioGroup* rdgTipoChavePix;
    ui::TDBEdit* DBEdit1;
    ui::TSpeedButton* b_pesquisaBanco;
    ui::TDBEdit* DBText1;
    ui::TDBEdit* DBEdit2;
    ui::TDBEdit* DBEdit3;
    ui::TDBEdit* DBEdit4;
    ui::TDBEdit* DBEdit5;
    ui::TDBMemo* MemoChavePix;
    ui::TDBRadioGroup* rdgAtiva;

    // The document's caption and edit mask by the payee's kind of person.
    void setarMascara();
    void HabilitaCamposConta();

    void FormShow(QObject* Sender) override;
    virtual void chkTerceiroClick(QObject* Sender);
    virtual void edtFavorecidoExit(QObject* Sender);
    virtual void DBEdit1Exit(QObject* Sender);
    virtual void MemoChavePixExit(QObject* Sender);
    virtual void btnFavorecidoClick(QObject* Sender);
    virtual void b_pesquisaBancoClick(QObject* Sender);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    db::TQuery& Contas() const;
    bool Editando() const;
    void Pesquisa(ui::TDBEdit* campo, const std::string& sql, const std::function<void()>& saida);
};

// The dialog while it is open.
extern TF_Entidade2_Fornecedor_ContasBancarias* F_Entidade2_Fornecedor_ContasBancarias;
