/*
 * Gives callers a typed front to the CT-e service through one class that owns its HTTP object. A
 * caller constructs ICTe, sets the endpoint through RIO() and then calls methods, each of which
 * sends one request through that same object. The settings made on it therefore hold for the later
 * calls on the same ICTe. Separate objects have separate settings, while the operation table
 * behind them is shared and constant.
 */
#pragma once
// The freight platform's CT-e service: its operations as a table (number,
// name, parameters in order with what is registered for each, result) and
// one method per row, as the cargo service's. The SOAP action of an
// operation is the WCF default namespace, "ICTe/" and its name.
//
//   freight::fiscal::cte::ICTe ctes;
//   ctes.RIO().SetURL(endereco);          // the caller's; the module keeps none
//   auto pagina = ctes.BuscarCTesPorCarga(4711, TipoDocumentoRetorno::XML, 0, 50);
//
// Dates travel as the text given. Text parameters may be null (std::nullopt
// travels nil), and so may a record; the three decimals have no nil form,
// and a null one fails the call before anything is sent. Replies belong to
// the caller.
#include "services/freight/common/Contrato.h"
#include "services/freight/fiscal/cte/Mensagens.h"

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace freight::fiscal::cte {

// The operations this client has, in the order of the service's contract.
std::span<const TOperacao> Operacoes();

// Binds the interface and its operations (the CT-e unit's start-up step,
// before the message types).
void RegistraICTe();

// Each method stands for one table row, and its parameters keep the row's order because they are
// passed on by position. The methods are not const, since each call works on rio_.
class ICTe {
public:
    // The interface's identifier as text, available at compile time and without an object. As a
    // static constexpr member it needs no definition in the .cpp.
    static constexpr std::string_view IID = "{34419398-8DEB-8BCA-3692-08ABF2F5E622}";

    // Leaves the HTTP object without an endpoint. The start-up registration of the interface has
    // to come first, since rio_ is tied to it by name only.
    ICTe();

    // The endpoint, time-out and credentials are set here, by the caller.
    soap::THTTPRIO& RIO() { return rio_; }

    // Pointer arguments are read through const pointers and remain the caller's. Only the reply
    // changes hands.
    std::unique_ptr<RetornoOfPaginacaoOfCTeAverbacaopIzbOyUQ51p1vPsU2>
    BuscarAverbacaoCTes(const Protocolos2* protocolo, TipoDocumentoRetorno tipoDocumentoRetorno, int inicio,
                        int limite);
    // inicio and limite pick the part of the result to return. One call gives one page, so a
    // caller who needs more calls again with another inicio.
    std::unique_ptr<RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2> BuscarCTes(const Protocolos2* protocolo,
                                                                       TipoDocumentoRetorno tipoDocumentoRetorno,
                                                                       int inicio, int limite);
    // The token is an ordinary text argument of this call. It is not stored in the object, so it
    // must be passed each time.
    std::unique_ptr<RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2> BuscarCTesTk(const Protocolos2* protocolo,
                                                                         TipoDocumentoRetorno tipoDocumentoRetorno,
                                                                         const TTexto& token, int inicio, int limite);
    // The first argument is an int, so passing a Protocolos2 record here fails to compile.
    std::unique_ptr<RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2>
    BuscarCTesPorCarga(int protocoloIntegracaoCarga, TipoDocumentoRetorno tipoDocumentoRetorno, int inicio,
                       int limite);
    std::unique_ptr<RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2>
    BuscarCTesPorOcorrencia(int protocoloIntegracaoOcorrencia, TipoDocumentoRetorno tipoDocumentoRetorno, int inicio,
                            int limite);
    // Both numbers are texts, which keeps leading zeros: "001" is passed on as "001".
    std::unique_ptr<RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2>
    BuscarCTesPorBoleto(const TTexto& nossoNumeroBoleto, const TTexto& numeroBanco,
                        TipoDocumentoRetorno tipoDocumentoRetorno, int inicio, int limite);
    // The dates are texts, so the caller chooses their format. Filters that are not wanted can be
    // given as std::nullopt, but they cannot be left out, as there are no default arguments.
    std::unique_ptr<RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2>
    BuscarCTesPorPeriodo(const TTexto& dataInicial, const TTexto& dataFinal, TipoDocumentoRetorno tipoDocumentoRetorno,
                         int inicio, int limite, const TTexto& codigoTipoOperacao, const TTexto& situacao);
    std::unique_ptr<RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2>
    BuscarCTesPorPeriodoTk(const TTexto& dataInicial, const TTexto& dataFinal,
                           TipoDocumentoRetorno tipoDocumentoRetorno, int inicio, int limite,
                           const TTexto& codigoTipoOperacao, const TTexto& situacao, const TTexto& token);
    // codificarUTF8 is a TTexto, so a C++ bool does not express it; the caller writes the text the
    // service expects.
    std::unique_ptr<RetornoOfPaginacaoOfCTeComplementarpIzbOyUQ51p1vPsU2>
    BuscarCTesComplementaresAguardandoIntegracao(TipoDocumentoRetorno tipoDocumentoRetorno,
                                                 const TTexto& codificarUTF8, int inicio, int limite);
    std::unique_ptr<RetornoOfboolean2> ConfirmarIntegracaoCTeComplementar(int protocoloCTe);
    // camposCCe describes the fields, while protocoloCTe says which document they concern.
    std::unique_ptr<RetornoOfboolean2> GerarCCe(const CamposCCe2* camposCCe, int protocoloCTe);
    std::unique_ptr<RetornoOfboolean2> EnviarCCe(const CCe2* cce);
    std::unique_ptr<RetornoOfboolean2> ConfirmarRecebimentoCancelamentoCTeComplementar(int protocoloCTe);
    // To fetch by key instead of protocol number, use BuscarCTePorChave, whose reply is a
    // different type.
    std::unique_ptr<RetornoOfCTepIzbOyUQ2> BuscarCTePorProtocolo(int protocoloCTe,
                                                               TipoDocumentoRetorno tipoDocumentoRetorno);
    std::unique_ptr<RetornoOfboolean2> InformarPrevisaoPagamentoCTe(int protocoloCTe,
                                                                    const TTexto& dataPrevisaoPagamento,
                                                                    const TTexto& observacao);
    std::unique_ptr<RetornoOfboolean2> ConfirmarPagamentoCTe(int protocoloCTe, const TTexto& dataPagamento,
                                                             const TTexto& observacao);
    // Yields numbers, not documents. BuscarCTeCanceladoPorProtocolo and
    // ConfirmarConsultaCTeCancelado each take one int protocol.
    std::unique_ptr<RetornoOfPaginacaoOfint51p1vPsU2>
    BuscarProtocoloCTesCanceladosAguardandoConfirmacaoConsulta(int inicio, int limite);
    // Mind the order: paging first, dates after, unlike the other period searches.
    std::unique_ptr<RetornoOfPaginacaoOfTitulopIzbOyUQ51p1vPsU2>
    BuscarTitulosPorPeriodo(int inicio, int limite, const TTexto& dataInicial, const TTexto& dataFinal);
    // statusCTe is free text at this level; no enumeration limits what may be passed.
    std::unique_ptr<RetornoOfCTepIzbOyUQ2> BuscarCTeCanceladoPorProtocolo(int protocoloCTe, const TTexto& statusCTe);
    std::unique_ptr<RetornoOfboolean2> ConfirmarConsultaCTeCancelado(int protocoloCTe);
    std::unique_ptr<RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2>
    BuscarOutrosDocsPorPeriodo(const TTexto& dataInicial, const TTexto& dataFinal,
                               TipoDocumentoRetorno tipoDocumentoRetorno, int inicio, int limite);
    // Replies with a page, whereas BuscarFaturasCTePorProtocolo gives a single envelope for one
    // CT-e.
    std::unique_ptr<RetornoOfPaginacaoOfCTeFaturapIzbOyUQ51p1vPsU2>
    BuscarFaturaCTes(const Protocolos2* protocolo, TipoDocumentoRetorno tipoDocumentoRetorno, int inicio, int limite);
    // Both amounts must point to a decimal, even when there is nothing to add or deduct. The title
    // is identified by codigoTitulo, not by a CT-e protocol.
    std::unique_ptr<RetornoOfboolean2> QuitarTituloCTe(int codigoTitulo, const TTexto& dataPagamento,
                                                       const TTexto& observacao, const soap::TXSDecimal* valorAcrescimo,
                                                       const soap::TXSDecimal* valorDesconto);
    std::unique_ptr<RetornoOfFaturasCTepIzbOyUQ2> BuscarFaturasCTePorProtocolo(int protocoloCTe);
    std::unique_ptr<RetornoOfDocumentosCTepIzbOyUQ2> BuscarNotaFiscal(const TTexto& chaveNFe);
    std::unique_ptr<RetornoOfPaginacaoOfint51p1vPsU2> BuscarCTesFaturadosPendenteDeIntegracao(int inicio, int limite);
    std::unique_ptr<RetornoOfboolean2> ConfirmarIntegracaoCTeFaturado(int protocoloCTe);
    // The array is taken by reference, so unlike a record it cannot be null; a caller without keys
    // can only pass an empty one.
    std::unique_ptr<RetornoOfArrayOfSituacaoCTepIzbOyUQ2> VerificarSituacaoCTe(const ArrayOfstring& chavesCTe);
    std::unique_ptr<RetornoOfstring2> EnviarArquivoXMLCTe(const StreamBody& arquivo);
    // valorCTeSustituicao is a required decimal in the middle of optional texts: std::nullopt is
    // accepted for its neighbours, but a null pointer here is not.
    std::unique_ptr<RetornoOfboolean2> AnularCTe(int protocoloCTe, const TTexto& dataEventoDesacordo,
                                                 const soap::TXSDecimal* valorCTeSustituicao,
                                                 const TTexto& cnpjTomador, const TTexto& observacaoCTeAnulacao,
                                                 const TTexto& observacaoCTeSustituicao);
    // Not to be confused with IntegrarDadosCTeAnteriores, which takes a single record. This one
    // needs the load's protocol record and a list.
    std::unique_ptr<RetornoOfboolean2> IntegrarDadosCTesAnteriores(const Protocolos2* protocolo,
                                                                   const ArrayOfCTe2& Ctes);
    std::unique_ptr<RetornoOfboolean2> IntegrarCTesAnteriores(const Protocolos2* protocolo,
                                                              const ArrayOfTokenCte& TokensXMLCtes);
    std::unique_ptr<RetornoOfboolean2> ReemitirCTesRejeitados(int protocoloCarga);
    std::unique_ptr<RetornoOfboolean2> RetornarIntegracaoPagamento(
        const RetornoIntegracaoPagamento2* retornoIntegracaoPagamento);
    // The key is a text and not an int.
    std::unique_ptr<RetornoOfCTe_S2VakUsz2> BuscarCTePorChave(const TTexto& chaveCTe);
    std::unique_ptr<RetornoOfboolean2> EnviarCTeAnterior(const CTe3* cte, const TTexto& numeroCarga,
                                                         const TTexto& numeroBooking, const TTexto& numeroOS);
    // As in EnviarCTeAnterior, the three numbers are texts of one type, so their order must be
    // checked by eye.
    std::unique_ptr<RetornoOfboolean2> EnviarDadosAverbacao(const DadosAverbacao2* dadosAverbacao,
                                                            const TTexto& numeroCarga, const TTexto& numeroBooking,
                                                            const TTexto& numeroOS);
    std::unique_ptr<RetornoOfArrayOfDadosAverbacao_S2VakUsz2> BuscarDadosAverbacao(const TTexto& chaveCTe);
    std::unique_ptr<RetornoOfboolean2> SalvarDadosDoMercante(const DadosDoMercante2* dadosDoMercante);
    std::unique_ptr<RetornoOfboolean2> IntegrarDadosCTeAnteriores(const DadosCTes2* dadosCtes);
    std::unique_ptr<RetornoOfboolean2> RealizarAnulacaoGerencial(const RequestAnulacaoGerencial2* requestAnulacao);
    // Here the load is named by its int protocol, not by the text numeroCarga.
    std::unique_ptr<RetornoOfboolean2> EnviarCTe(const CTe3* cte, int protocoloCarga);

private:
    // Held by value, so it is created and destroyed with the ICTe object. The reference that RIO()
    // returns must not be used after that object is gone.
    soap::THTTPRIO rio_;
};

} // namespace freight::fiscal::cte
