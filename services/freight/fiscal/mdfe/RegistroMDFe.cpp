// The MDF-e service's start-up registration: its contract, then its types.
#include "frame/OrdemRegistro.h"
#include "platform/soap/Registrations.h"
#include "services/freight/common/Inicializacao.h"
#include "services/freight/fiscal/mdfe/IMDFe.h"

namespace freight::fiscal::mdfe {

namespace {

TInicializacaoUnidade contagem;

void RegistraMDFe()
{
    if (!contagem.Inicia())
        return;
    RegistraIMDFe();
    RegistraMensagens(Tipos());
}

const bool inscrito = soap::EnrolRegistration(ordemRegistroMDFe, "IMDFe", &RegistraMDFe);

} // namespace

} // namespace freight::fiscal::mdfe
