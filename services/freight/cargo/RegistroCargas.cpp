// The cargo service's start-up registration.
#include "services/freight/cargo/RegistroCargas.h"

#include "frame/OrdemRegistro.h"
#include "platform/soap/Registrations.h"
#include "services/freight/cargo/Enumeradores.h"
#include "services/freight/cargo/ICargas.h"
#include "services/freight/cargo/Mensagens.h"
#include "services/freight/common/Inicializacao.h"
#include "services/freight/common/Retornos.h"

namespace freight::cargo {

// Looks the registry up by the interface's name, which must match the one enrolled below.
soap::TServiceTypes& Tipos() { return soap::ServiceTypes("ICargas"); }

namespace {

// At unload the count goes back up; the registrations stay.
TInicializacaoUnidade contagem;

} // namespace

void InicializaCargas()
{
    if (!contagem.Inicia())
        return;
    // The interface comes first, then the types. ArrayOfanyType is registered by hand, in the
    // serialization-arrays namespace.
    RegistraICargas();
    auto& tipos = Tipos();
    RegistraListasPrimitivas(tipos);
    tipos.RegisterXSList<ArrayOfanyType>(SerializationArrays(), "ArrayOfanyType", "ArrayOfanyType");
    RegistraMensagens(tipos);
    // Enumerations register themselves row by row, so a new one needs only its row.
    for (const TEnumeracao& e : Enumeracoes())
        e.Registrar(tipos);
}

void FinalizaCargas() { contagem.Finaliza(); }

int ContagemInicializacaoCargas() { return contagem.Contagem(); }

namespace {

// Exists for its initialiser, which merely enrols the step while the module loads;
// InicializaCargas runs later, in the place given by ordemRegistroCargas.
const bool inscrito = soap::EnrolRegistration(ordemRegistroCargas, "ICargas", &InicializaCargas);

} // namespace

} // namespace freight::cargo
