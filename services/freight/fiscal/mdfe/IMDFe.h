#pragma once
// The freight platform's MDF-e service: its operations as a table (see
// services/freight/common/Contrato.h) and one method per row.
//
//   freight::fiscal::mdfe::IMDFe mdfe;
//   mdfe.RIO().SetURL(endereco);          // the caller's; the module keeps none
//   auto pagina = mdfe.BuscarMDFes(4711, TipoDocumentoRetorno::Nenhum, 0, 50);
#include "services/freight/common/Contrato.h"
#include "services/freight/fiscal/mdfe/Mensagens.h"

#include <memory>
#include <span>
#include <string_view>

namespace freight::fiscal::mdfe {

// The operations, in the order of the service's contract.
std::span<const TOperacao> Operacoes();

// Binds the interface and its operations (the MDF-e unit's first start-up
// step, before its message types).
void RegistraIMDFe();

class IMDFe {
public:
    static constexpr std::string_view IID = "{5C66A51F-2581-396D-29FE-2EF0CA825275}";

    IMDFe();

    // The endpoint, time-out and credentials are set here, by the caller.
    soap::THTTPRIO& RIO() { return rio_; }

    std::unique_ptr<RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU2>
    BuscarMDFes(int protocoloIntegracaoCarga, TipoDocumentoRetorno tipoDocumentoRetorno, int inicio, int limite);
    std::unique_ptr<RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU2>
    BuscarMDFesPorCarga(int protocoloIntegracaoCarga, TipoDocumentoRetorno tipoDocumentoRetorno, int inicio,
                        int limite);
    std::unique_ptr<RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU2>
    BuscarMDFesPorPeriodo(const TTexto& dataInicial, const TTexto& dataFinal,
                          TipoDocumentoRetorno tipoDocumentoRetorno, int inicio, int limite);
    std::unique_ptr<RetornoOfMDFeUBGeyIFJ2> BuscarMDFePorProtocolo(int protocoloMDFe,
                                                                 TipoDocumentoRetorno tipoDocumentoRetorno);
    std::unique_ptr<RetornoOfboolean2> SolicitarEncerramentoMDFePorChaveCTe(const TTexto& chaveCTe);
    std::unique_ptr<RetornoOfstring2> EnviarArquivoXMLMDFe(const StreamBody& arquivo);
    std::unique_ptr<RetornoOfStatusMDFeCgwIm_SdB2> ConsultaStatusMDFePorChaveCTe(const TTexto& chaveCTe);
    std::unique_ptr<RetornoOfProtocoloMDFeManualUBGeyIFJ2> SolicitarEmissaoMDFe(const MDFeManual2* mdfeManual);
    std::unique_ptr<RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU2>
    BuscarMDFesPorMDFeManual(int protocoloIntegracaoMDFeManual, TipoDocumentoRetorno tipoDocumentoRetorno, int inicio,
                             int limite);
    std::unique_ptr<RetornoOfboolean2> EnviarMDFeAquaviario(const MDFeAquaviario2* mdfeAquaviario);
    // A null dataEvento is refused before anything is sent: it has no nil form.
    std::unique_ptr<RetornoOfboolean2> AtualizarSituacaoMDFeAquaviario(const TTexto& chaveMDFe, StatusMDFe statusMDFe,
                                                                       const TTexto& protocolo,
                                                                       const soap::TXSDateTime* dataEvento,
                                                                       const TTexto& mensagemRetornoSefaz,
                                                                       const TTexto& motivo);

private:
    soap::THTTPRIO rio_;
};

} // namespace freight::fiscal::mdfe
