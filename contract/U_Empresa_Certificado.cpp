/*
 * Gives the plant-company form the company list of the stand-alone invoice form, and clears the
 * global pointer when the current form is destroyed.
 */
#include "contract/U_Empresa_Certificado.h"

#include "contract/U_Nota_Avulsa.h"

TF_Empresa_Certificado* F_Empresa_Certificado = nullptr;

TF_Empresa_Certificado::TF_Empresa_Certificado(QWidget* parent) : ui::TForm(parent)
{
    setObjectName("F_Empresa_Certificado");
    TF_Nota_Avulsa::SqlEmpresas(Q_Empresa.SQL);
}

TF_Empresa_Certificado::~TF_Empresa_Certificado()
{
    if (F_Empresa_Certificado == this)
        F_Empresa_Certificado = nullptr;
}
