#pragma once
// TF_Entidade2_Fornecedor_Ocorrencia: the text of one occurrence of the
// supplier, edited on the supplier form's Q_Ocorrencia; a closed occurrence
// is shown only.
#include "forms/C_DetailGrid2.h"
#include "platform/ui/DBCtrls.h"

class TF_Entidade2_Fornecedor_Ocorrencia : public TF_DetailGrid2 {
    Q_OBJECT
public:
    explicit TF_Entidade2_Fornecedor_Ocorrencia(QObject* owner);
    ~TF_Entidade2_Fornecedor_Ocorrencia() override;

    ui::TDBMemo* DBMemo1;
    ui::TDBEdit *DBText1, *DBText2, *DBText3, *DBText4, *DBText5;

    void FormShow(QObject* Sender) override;
};

extern TF_Entidade2_Fornecedor_Ocorrencia* F_Entidade2_Fornecedor_Ocorrencia;
