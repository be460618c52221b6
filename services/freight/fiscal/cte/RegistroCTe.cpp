// The CT-e service's start-up registration: its contract, then its types.
#include "frame/OrdemRegistro.h"
#include "platform/soap/Registrations.h"
#include "services/freight/common/Inicializacao.h"
#include "services/freight/fiscal/cte/ICTe.h"

namespace freight::fiscal::cte {

namespace {

TInicializacaoUnidade contagem;

void RegistraCTe()
{
    if (!contagem.Inicia())
        return;
    RegistraICTe();
    RegistraMensagens(Tipos());
}

const bool inscrito = soap::EnrolRegistration(ordemRegistroCTe, "ICTe", &RegistraCTe);

} // namespace

} // namespace freight::fiscal::cte
