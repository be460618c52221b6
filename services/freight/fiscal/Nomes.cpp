// The cargo records and arrays of the three fiscal services, each under the
// service's own names.
#include "services/freight/fiscal/cte/Nomes.h"
#include "services/freight/fiscal/mdfe/Nomes.h"
#include "services/freight/fiscal/nfe/Nomes.h"

// A service's types and the registration of its shared names.
#define FISCAL_NOMES_DO_SERVICO(servico, interface, NOMES, LISTAS)                                        \
    namespace freight::fiscal::servico {                                                                 \
    soap::TServiceTypes& Tipos() { return soap::ServiceTypes(interface); }                               \
    void RegistraNomesComuns(soap::TServiceTypes& tipos)                                                 \
    {                                                                                                    \
        static constexpr TApelido apelidos[] = {NOMES(FISCAL_APELIDO) LISTAS(FISCAL_APELIDO_LISTA)};    \
        RegistraApelidos(tipos, apelidos);                                                               \
    }                                                                                                    \
    }

FISCAL_NOMES_DO_SERVICO(nfe, "INFe", NFE_NOMES_COMUNS, NFE_LISTAS_COMUNS)
FISCAL_NOMES_DO_SERVICO(cte, "ICTe", CTE_NOMES_COMUNS, CTE_LISTAS_COMUNS)
FISCAL_NOMES_DO_SERVICO(mdfe, "IMDFe", MDFE_NOMES_COMUNS, MDFE_LISTAS_COMUNS)
