// The cargo service's start-up registration.
#include "frame/OrdemRegistro.h"
#include "platform/soap/Registrations.h"
#include "services/freight/cargo/Enumeradores.h"
#include "services/freight/cargo/ICargas.h"
#include "services/freight/cargo/Mensagens.h"
#include "services/freight/common/Retornos.h"

namespace freight::cargo {

soap::TServiceTypes& Tipos() { return soap::ServiceTypes("ICargas"); }

namespace {

// The interface and its operations first, then the types.
void RegistraCargas()
{
    RegistraICargas();
    auto& tipos = Tipos();
    RegistraListasPrimitivas(tipos);
    tipos.RegisterXSList<ArrayOfanyType>(SerializationArrays(), "ArrayOfanyType", "ArrayOfanyType");
    RegistraMensagens(tipos);
    for (const TEnumeracao& e : Enumeracoes())
        e.Registrar(tipos);
}

const bool inscrito = soap::EnrolRegistration(ordemRegistroCargas, "ICargas", &RegistraCargas);

} // namespace

} // namespace freight::cargo
