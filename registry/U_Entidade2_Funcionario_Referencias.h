#pragma once
// TF_Entidade2_Funcionario_Referencias: one personal or commercial reference
// of a third party. The dialog owns no data: its controls edit the list of
// references of the form that made it, which numbers a new one and writes
// each change.
#include "forms/C_DetailGrid5.h"
#include "platform/ui/DBCtrls.h"

class TF_Entidade2_Funcionario_Referencias : public TF_DetailGrid5 {
    Q_OBJECT
public:
    TF_Entidade2_Funcionario_Referencias(QObject* owner, ui::TDataSource* referencias);
    ~TF_Entidade2_Funcionario_Referencias() override;

    ui::TDBEdit* txtCodigo;
    ui::TDBEdit* edtNome;
    ui::TDBEdit* edtFone1;
    ui::TDBEdit* edtFone2;
    ui::TDBRadioGroup* rgReferencia;
    ui::TDBMemo* mmObservacao;
};

extern TF_Entidade2_Funcionario_Referencias* F_Entidade2_Funcionario_Referencias;
