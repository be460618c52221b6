// The NF-e service's start-up registration.
#include "frame/OrdemRegistro.h"
#include "platform/soap/Registrations.h"
#include "services/freight/common/Retornos.h"
#include "services/freight/fiscal/Enumeradores.h"
#include "services/freight/fiscal/nfe/Nomes.h"

namespace freight::fiscal::nfe {

namespace {

void RegistraNFe()
{
    auto& tipos = Tipos();
    RegistraListasPrimitivas(tipos);
    RegistraStreamBody(tipos);
    RegistraNomesComuns(tipos);
    RegistraRetorno<bool>(tipos, "RetornoOfboolean2", "RetornoOfboolean");
    RegistraRetorno<int>(tipos, "RetornoOfint2", "RetornoOfint");
    RegistraRetorno<std::string>(tipos, "RetornoOfstring2", "RetornoOfstring");
    RegistraEnumeracoes(tipos, TServicoFiscal::NFe);
}

const bool inscrito = soap::EnrolRegistration(ordemRegistroNFe, "INFe", &RegistraNFe);

} // namespace

} // namespace freight::fiscal::nfe
