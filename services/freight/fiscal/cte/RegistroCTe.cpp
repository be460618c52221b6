// The CT-e service's start-up registration.
#include "frame/OrdemRegistro.h"
#include "platform/soap/Registrations.h"
#include "services/freight/common/Retornos.h"
#include "services/freight/fiscal/Enumeradores.h"
#include "services/freight/fiscal/cte/Nomes.h"

namespace freight::fiscal::cte {

namespace {

void RegistraCTe()
{
    auto& tipos = Tipos();
    RegistraListasPrimitivas(tipos);
    RegistraStreamBody(tipos);
    RegistraNomesComuns(tipos);
    RegistraRetorno<bool>(tipos, "RetornoOfboolean2", "RetornoOfboolean");
    RegistraRetorno<std::string>(tipos, "RetornoOfstring2", "RetornoOfstring");
    RegistraPaginacao<ArrayOfint>(tipos, "PaginacaoOfint2", "PaginacaoOfint", "int");
    RegistraEnumeracoes(tipos, TServicoFiscal::CTe);
}

const bool inscrito = soap::EnrolRegistration(ordemRegistroCTe, "ICTe", &RegistraCTe);

} // namespace

} // namespace freight::fiscal::cte
