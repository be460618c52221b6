#pragma once
// The host's plant-company form: its company dataset's current row is the
// plant that issues the certificate (CIDADE "city - state", NOME_EMPRESA).
#include "platform/db/Query.h"
#include "platform/ui/Forms.h"

class TF_Empresa_Certificado : public ui::TForm {
public:
    explicit TF_Empresa_Certificado(QWidget* parent = nullptr);
    ~TF_Empresa_Certificado() override;

    db::TQuery Q_Empresa{"Data_Base"};
};

// The host's current plant-company form, positioned on the invoice's company.
extern TF_Empresa_Certificado* F_Empresa_Certificado;
