// The start-up registrations of the NF-e, CT-e and MDF-e services.
#include "frame/OrdemRegistro.h"
#include "platform/soap/Registrations.h"
#include "services/freight/common/Retornos.h"
#include "services/freight/fiscal/Enumeradores.h"

namespace freight::fiscal {

namespace {

// The first string is the C++ type's name with its trailing 2, the second the plain XML name. Of
// the three services, this one alone registers the int envelope.
void RegistraNFe()
{
    RegistraListasPrimitivas();
    RegistraRetorno<bool>("RetornoOfboolean2", "RetornoOfboolean");
    RegistraRetorno<int>("RetornoOfint2", "RetornoOfint");
    RegistraRetorno<std::string>("RetornoOfstring2", "RetornoOfstring");
    RegistraEnumeracoes(TServicoFiscal::NFe);
}

// The int page takes the place of the int envelope here, since two CT-e operations reply with
// pages of plain ints.
void RegistraCTe()
{
    RegistraListasPrimitivas();
    RegistraRetorno<bool>("RetornoOfboolean2", "RetornoOfboolean");
    RegistraRetorno<std::string>("RetornoOfstring2", "RetornoOfstring");
    RegistraPaginacao<ArrayOfint>("PaginacaoOfint2", "PaginacaoOfint", "int");
    RegistraEnumeracoes(TServicoFiscal::CTe);
}

void RegistraMDFe()
{
    RegistraListasPrimitivas();
    RegistraRetorno<bool>("RetornoOfboolean2", "RetornoOfboolean");
    RegistraRetorno<std::string>("RetornoOfstring2", "RetornoOfstring");
    RegistraEnumeracoes(TServicoFiscal::MDFe);
}

// Static initialisation hands the three functions over by pointer. The && chain stops at the first
// enrolment that yields false, leaving later services out.
const bool inscritos = soap::EnrolRegistration(ordemRegistroNFe, "INFe", &RegistraNFe) &&
                       soap::EnrolRegistration(ordemRegistroCTe, "ICTe", &RegistraCTe) &&
                       soap::EnrolRegistration(ordemRegistroMDFe, "IMDFe", &RegistraMDFe);

} // namespace

} // namespace freight::fiscal
