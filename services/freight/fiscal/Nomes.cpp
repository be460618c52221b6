// The cargo records and arrays of the three fiscal services, each under the
// service's own names.
#include "services/freight/fiscal/cte/Nomes.h"
#include "services/freight/fiscal/mdfe/Nomes.h"
#include "services/freight/fiscal/nfe/Nomes.h"

namespace freight::fiscal {

namespace nfe {

soap::TServiceTypes& Tipos() { return soap::ServiceTypes("INFe"); }

void RegistraNomesComuns(soap::TServiceTypes& tipos)
{
    static constexpr TApelido apelidos[] = {NFE_NOMES_COMUNS(FISCAL_APELIDO) NFE_LISTAS_COMUNS(FISCAL_APELIDO_LISTA)};
    RegistraApelidos(tipos, apelidos);
}

} // namespace nfe

namespace cte {

soap::TServiceTypes& Tipos() { return soap::ServiceTypes("ICTe"); }

void RegistraNomesComuns(soap::TServiceTypes& tipos)
{
    static constexpr TApelido apelidos[] = {CTE_NOMES_COMUNS(FISCAL_APELIDO) CTE_LISTAS_COMUNS(FISCAL_APELIDO_LISTA)};
    RegistraApelidos(tipos, apelidos);
}

} // namespace cte

namespace mdfe {

soap::TServiceTypes& Tipos() { return soap::ServiceTypes("IMDFe"); }

void RegistraNomesComuns(soap::TServiceTypes& tipos)
{
    static constexpr TApelido apelidos[] = {MDFE_NOMES_COMUNS(FISCAL_APELIDO) MDFE_LISTAS_COMUNS(FISCAL_APELIDO_LISTA)};
    RegistraApelidos(tipos, apelidos);
}

} // namespace mdfe

} // namespace freight::fiscal
