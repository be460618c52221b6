// The cargo-risk client's start-up registration: one copy, the last step of
// the module's ordered registrations.
#include "frame/OrdemRegistro.h"
#include "platform/soap/Registrations.h"
#include "services/cargo_risk/ISMP.h"
#include "services/cargo_risk/Mensagens.h"

namespace risco {

namespace {

// The interface and its operations first, then the types.
void RegistraApisulLog()
{
    RegistraISMP();
    RegistraMensagens();
}

const bool inscrito = soap::EnrolRegistration(ordemRegistroApisulLog, "ApisulLog", &RegistraApisulLog);

} // namespace

} // namespace risco
