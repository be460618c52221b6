// The NF-e service's start-up registration.
#include "frame/OrdemRegistro.h"
#include "platform/soap/Registrations.h"
#include "services/freight/common/Inicializacao.h"
#include "services/freight/common/Retornos.h"
#include "services/freight/fiscal/Enumeradores.h"
#include "services/freight/fiscal/nfe/INFe.h"
#include "services/freight/fiscal/nfe/Nomes.h"

namespace freight::fiscal::nfe {

namespace {

TInicializacaoUnidade contagem;

// The interface and its operations first, then the types.
void RegistraNFe()
{
    if (!contagem.Inicia())
        return;
    RegistraINFe();
    auto& tipos = Tipos();
    // Of the primitive arrays the service lists only ArrayOfstring.
    tipos.RegisterXSList<ArrayOfstring>(SerializationArrays(), "ArrayOfstring", "ArrayOfstring");
    RegistraStreamBody(tipos);
    RegistraNomesComuns(tipos);
    RegistraMensagens();
    RegistraEnumeracoes(tipos, TServicoFiscal::NFe);
}

const bool inscrito = soap::EnrolRegistration(ordemRegistroNFe, "INFe", &RegistraNFe);

} // namespace

} // namespace freight::fiscal::nfe
