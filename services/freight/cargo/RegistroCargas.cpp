// The cargo service's start-up registration.
#include "frame/OrdemRegistro.h"
#include "platform/soap/Registrations.h"
#include "services/freight/cargo/Enumeradores.h"
#include "services/freight/cargo/ICargas.h"
#include "services/freight/cargo/Mensagens.h"
#include "services/freight/common/Retornos.h"

namespace freight::cargo {

namespace {

// The interface and its operations first, then the types.
void RegistraCargas()
{
    RegistraICargas();
    RegistraListasPrimitivas();
    soap::RemClassRegistry().RegisterXSList<ArrayOfanyType>(SerializationArrays(), "ArrayOfanyType", "ArrayOfanyType");
    RegistraMensagens();
    for (const TEnumeracao& e : Enumeracoes())
        e.Registrar();
}

const bool inscrito = soap::EnrolRegistration(ordemRegistroCargas, "ICargas", &RegistraCargas);

} // namespace

} // namespace freight::cargo
