/*
 * Gives a program one typed C++ call per remote operation of the cargo service. A call takes its
 * arguments as C++ values, goes out over the HTTP transport that the object owns, and comes back
 * as a reply envelope in a unique_ptr, so the caller owns the reply and frees it by letting go of
 * it. Records and decimals go in as const pointers, texts and lists as const references, and
 * numbers and flags by value. The transport is the state that the calls share, so it has to be set
 * up through RIO() before the first of them. The two free functions serve start-up and the
 * operation table, not single calls.
 */
#pragma once
// The freight platform's shipper service: its operations as a table (see
// services/freight/common/Contrato.h) and one method per row.
//
//   freight::cargo::ICargas cargas;
//   cargas.RIO().SetURL(endereco);        // the caller's; the module keeps none
//   auto retorno = cargas.FecharCarga(4711);
//   if (retorno->Status.Specified() && *retorno->Status) ...
#include "services/freight/cargo/Mensagens.h"
#include "services/freight/common/Contrato.h"

#include <memory>
#include <span>
#include <string_view>

namespace freight::cargo {

using freight::TOperacao;
using freight::TParametro;
using freight::TRaizParametro;
using freight::TTexto;
using freight::TTipoParametro;
using freight::TextoDeRegistro;

// The operations this client has, in the order of the service's contract.
std::span<const TOperacao> Operacoes();

// Binds the interface and its operations (the cargo unit's start-up step,
// before the message types).
void RegistraICargas();

// The operations are non-const members, so code that makes calls needs a non-const ICargas.
// Settings made through RIO() stay with this object: a second ICargas has its own transport and
// must be set up again.
class ICargas {
public:
    // A view over a string literal, so it can be read without an object and stays valid for the
    // whole run. The braces are part of the text and count in a comparison.
    static constexpr std::string_view IID = "{84AE44A1-D31A-3469-0250-07F89224BC94}";

    // Takes no endpoint, so a new object still needs its URL set through RIO() before the first
    // operation.
    ICargas();

    // The endpoint, time-out and credentials are set here, by the caller.
    soap::THTTPRIO& RIO() { return rio_; }

    // Protocolos4 is the record that identifies the load in most of the calls below that take a
    // record for it; the calls that take a bare int want a single number instead.
    std::unique_ptr<RetornoOfboolean2> ConfirmarFrete(const Protocolos4* protocolo);
    // The first two arguments are both int, so swapping the protocol and the percentage compiles
    // without a word. The range of the percentage is not checked by the signature.
    std::unique_ptr<RetornoOfboolean2> InformarSeparacaoMercadoria(int protocolo, int percentualSeparacao,
                                                                   bool separacaoMercadoriaConfirmada);
    // The new quantity comes before the booking number; their types differ, which keeps the two
    // from being mixed up.
    std::unique_ptr<RetornoOfboolean2> AlterarQuantidadeContainerBooking(int novaQuantidade, const TTexto& numeroBooking);
    // The envelope here carries a string, not the boolean of most confirmations, so code that
    // handles boolean replies cannot be reused for it.
    std::unique_ptr<RetornoOfstring2> ConfirmarIntegracaoCargaTransportador(int protocolo);
    std::unique_ptr<RetornoOfboolean2> EncerrarCarga(int protocoloIntegracaoCarga, const TTexto& ObservacaoEncerramento);
    // A paged query: the envelope holds a page, and the page holds the items. Both bounds are
    // plain int, so swapped or negative values compile; keep the order start, then limit, as in
    // the other paged calls.
    std::unique_ptr<RetornoOfPaginacaoOfTipoOperacaoYCIsJlsP51p1vPsU2> BuscaTiposDeOperacao(int inicio, int limite);
    std::unique_ptr<RetornoOfPaginacaoOfModeloVeicularYCIsJlsP51p1vPsU2> BuscarModelosVeiculares(int inicio, int limite);
    std::unique_ptr<RetornoOfProtocolosVQbIXuKl2> ConsultarCargaAtivaPorNumero(const TTexto& numeroCarga);
    // Lists are taken by reference, so there is no null to pass, but an empty list is still
    // possible. The reply carries an int where ConfirmarIntegracaoCargasAgrupadas, with the same
    // argument type, carries a boolean.
    std::unique_ptr<RetornoOfint2> AgruparCargas(const ArrayOfint& ProtocoloCargas);
    std::unique_ptr<RetornoOfboolean2> ConfirmarIntegracaoCargasAgrupadas(const ArrayOfint& ListaProtocoloCarga);
    // Takes Protocolos3, not the Protocolos4 of the other calls. Both travel in lists named
    // ArrayOfProtocolos, but under different namespaces, so one cannot stand in for the other.
    std::unique_ptr<RetornoOfArrayOfDocumentacaooGuvdyq52> BuscarDocumentacao(const Protocolos3* protocolo);
    std::unique_ptr<RetornoOfPaginacaoOfProtocolosoGuvdyq551p1vPsU2> BuscarDocumentacoesPendentesIntegracao(int inicio,
                                                                                                         int limite);
    // Adds two text filters to the usual page bounds. Both are TTexto, so the operation type's
    // code must come first and the branch's second; the compiler will not notice a swap. The reply
    // type is the same as that of BuscarCargasRedespachoPendenteIntegracao, so one routine can
    // read both.
    std::unique_ptr<RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU2>
    BuscarCargasPendentesIntegracao(int inicio, int limite, const TTexto& codigoIntegracaoTipoOperacao,
                                    const TTexto& codigoIntegracaoFilial);
    std::unique_ptr<RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU2> BuscarCargasRedespachoPendenteIntegracao(int inicio,
                                                                                                           int limite);
    // Both arguments have the same type and direction is given by position alone: the load the
    // order leaves comes first, the load it goes to second.
    std::unique_ptr<RetornoOfboolean2> TransferirPedidoEntreCargas(const Protocolos4* protocoloOriginal,
                                                                   const Protocolos4* protocoloFinal);
    std::unique_ptr<RetornoOfboolean2> RemoverPedido(const Protocolos4* protocolo);
    std::unique_ptr<RetornoOfboolean2> ConfirmarIntegracaoCarga(const Protocolos4* protocolo);
    // Takes the load's integration protocol as a bare int, as in FecharCarga(4711). Test Status
    // with Specified() before reading it, since dereferencing an unset member is not a way to
    // learn that it is unset.
    std::unique_ptr<RetornoOfboolean2> FecharCarga(int protocoloIntegracaoCarga);
    // Three ints and two texts alternate here, so a booking value and a service order value can
    // trade places without a compile error. The new goods value is a pointer, a form that can
    // express "no amount"; the int codes have no such form and always hold a number.
    std::unique_ptr<RetornoOfboolean2> AverbarCarga(int protocoloIntegracaoCarga, int codigoBooking,
                                                    const TTexto& numeroBooking, int codigoOrdemServico,
                                                    const TTexto& numeroOrgemServico, FormaAverbacaoCTE forma,
                                                    const soap::TXSDecimal* novoValorMercadoria);
    // Opens with the same five arguments, in the same order, as AverbarCarga and
    // InformarSinitroAvariaCarga, so a change to that shared group belongs in all three.
    std::unique_ptr<RetornoOfboolean2> BloquearCancelamentoCarga(int protocoloIntegracaoCarga, int codigoBooking,
                                                                 const TTexto& numeroBooking, int codigoOrdemServico,
                                                                 const TTexto& numeroOrgemServico);
    std::unique_ptr<RetornoOfboolean2> InformarSinitroAvariaCarga(int protocoloIntegracaoCarga, int codigoBooking,
                                                                  const TTexto& numeroBooking, int codigoOrdemServico,
                                                                  const TTexto& numeroOrgemServico,
                                                                  const TTexto& chaveCTe);
    // The page items are plain ints, not records, so a caller who needs more than the number must
    // ask for it in a further call.
    std::unique_ptr<RetornoOfPaginacaoOfint51p1vPsU2> BuscarCargasAguardandoConfirmacaoCancelamento(int inicio,
                                                                                                  int limite);
    std::unique_ptr<RetornoOfboolean2> ConfirmarRecebimentoCancelamentoCarga(int protocoloIntegracaoCarga);
    // The reply carries a record about the request instead of a boolean. The reason and the
    // requesting user are both TTexto, so their order matters and is not checked.
    std::unique_ptr<RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX2>
    SolicitarCancelamentoDaCarga(int protocoloIntegracaoCarga, const TTexto& motivoDoCancelamento,
                                 const TTexto& usuarioERPSolicitouCancelamento);
    // Same arguments and reply type as SolicitarCancelamentoDaCarga, so the method name alone
    // decides whether the load or its documents are the target.
    std::unique_ptr<RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX2>
    SolicitarCancelamentoDosDocumentosDaCarga(int protocoloIntegracaoCarga, const TTexto& motivoDoCancelamento,
                                              const TTexto& usuarioERPSolicitouCancelamento);
    // The int is an order's protocol here, not a load's, and there is no user argument. The two
    // kinds of number share the type int, so the compiler cannot tell them apart.
    std::unique_ptr<RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX2>
    SolicitarCancelamentoDoPedido(int protocoloIntegracaoPedido, const TTexto& motivoDoCancelamento);
    std::unique_ptr<RetornoOfboolean2> ConfirmarIntegracaoCarregamento(int protocolo);
    std::unique_ptr<RetornoOfboolean2> ConfirmarIntegracaoCarregamentoEmMontagem(int protocolo);
    // Needs ArrayOfProtocolos2, whose items are Protocolos4. ArrayOfProtocolos, without the digit,
    // holds Protocolos3 and belongs to the documents namespace.
    std::unique_ptr<RetornoOfboolean2> VincularCargas(const ArrayOfProtocolos2& protocolos);
    std::unique_ptr<RetornoOfboolean2> BloquearCargaFilaCarregamento(int protocolo);
    std::unique_ptr<RetornoOfboolean2> LiberarCargaFilaCarregamento(int protocolo);
    std::unique_ptr<RetornoOfboolean2> LiberarEmissaoSemNFe(int protocoloIntegracaoCarga);
    std::unique_ptr<RetornoOfboolean2> SolicitarEnvioEmailDocumentosDaCarga(int protocoloIntegracaoCarga,
                                                                            const TTexto& emails);
    std::unique_ptr<RetornoOfboolean2> ConfirmarImpressaoCarga(int protocolo);
    std::unique_ptr<RetornoOfboolean2> ConfirmarIntegracaoCargaComCanhotosDigitalizados(int protocolo);
    std::unique_ptr<RetornoOfboolean2> AlterarNumeroCarga(int protocoloCarga, const TTexto& numeroCarga);
    std::unique_ptr<RetornoOfboolean2> RemoverOutrosNumerosCarga(int protocoloCarga, const TTexto& numeroCarga);
    std::unique_ptr<RetornoOfboolean2> ConsultarCargaPedido(int protocoloPedido);
    // The date and time go in as text, so the caller does the formatting and a badly formed value
    // is not caught at compile time. The same holds for the dates of IniciarViagem,
    // FinalizarViagem and AtualizarPrevisaoEntrega.
    std::unique_ptr<RetornoOfboolean2> InformarInicioViagemCarga(int protocoloCarga, const TTexto& dataHora);
    std::unique_ptr<RetornoOfstring2> ConfirmarIntegracaoCancelamentoTransportador(int protocolo);
    std::unique_ptr<RetornoOfstring2> BuscarDiarioBordo(int protocoloCarga);
    // The changed record comes first and the protocol second, the reverse of AtualizarValorFrete.
    std::unique_ptr<RetornoOfboolean2> AtualizarModeloVeicularCarga(const ModeloVeicular2* modeloVeicular,
                                                                    const Protocolos4* protocolo);
    std::unique_ptr<RetornoOfstring2> BuscarReciboValePedagio(int protocoloCarga);
    // The list form of BuscarReciboValePedagio: the same argument, but the envelope holds a list
    // of strings, so the caller has to walk it and allow for an empty one.
    std::unique_ptr<RetornoOfArrayOfstringuHEDJ7Dj2> BuscarListaReciboValePedagio(int protocoloCarga);
    std::unique_ptr<RetornoOfstring2> BuscarDocumentoCIOT(int protocoloCarga);
    std::unique_ptr<RetornoOfPaginacaoOfint51p1vPsU2> BuscarCargasComCanhotosDigitalizados(int inicio, int limite);
    // The range goes in as two decimals of the same type, start before end.
    // AtualizarFaixaTemperatura has the same four arguments, so the method name alone separates
    // creating from updating.
    std::unique_ptr<RetornoOfboolean2> CriarFaixaTemperatura(const TTexto& codigoIntegracao, const TTexto& descricao,
                                                             const soap::TXSDecimal* faixaInicial,
                                                             const soap::TXSDecimal* faixaFinal);
    std::unique_ptr<RetornoOfboolean2> AtualizarFaixaTemperatura(const TTexto& codigoIntegracao,
                                                                 const TTexto& descricao,
                                                                 const soap::TXSDecimal* faixaInicial,
                                                                 const soap::TXSDecimal* faixaFinal);
    std::unique_ptr<RetornoOfboolean2> ConfirmarConsultaAlteracoesPedidosFinalizadas(
        const ArrayOfint& protocolosIntegracaoPedido);
    std::unique_ptr<RetornoOfboolean2> ConfirmarIntegracaoCargaPedidoDestinado(int protocolo);
    std::unique_ptr<RetornoOfboolean2> IniciarViagem(const TTexto& chaveCTe, const TTexto& dataInicioViagem,
                                                     const TTexto& nomeEmpurrador);
    std::unique_ptr<RetornoOfboolean2> FinalizarViagem(const TTexto& chaveCTe, const TTexto& dataFinalViagem);
    std::unique_ptr<RetornoOfboolean2> AtualizarPrevisaoEntrega(const TTexto& chaveCTe,
                                                                const TTexto& dataPrevisaoEntrega);

    // Takes Carregamento3, while GerarEncaixeRetira takes Carregamento4; these are separate record
    // types, and the reply here is an int, not a list of protocols.
    std::unique_ptr<RetornoOfint2> GerarCarregamento(const Carregamento3* carregamento);
    std::unique_ptr<RetornoOfint2> SalvarDocumentoTransporte(const DocumentoTransporte2* documentoTransporte);
    std::unique_ptr<RetornoOfboolean2> EnviarCancelamentoCarga(const EnvioCancelamentoCarga2* envioCancelamentoCarga);
    std::unique_ptr<RetornoOfboolean2> SalvarNavioViagemDirecao(const Viagem2* viagem);
    std::unique_ptr<RetornoOfPaginacaoOfTipoCargaEmbarcadorYCIsJlsP51p1vPsU2> BuscarTiposDeCargaEmbarcador(int inicio,
                                                                                                        int limite);
    std::unique_ptr<RetornoOfboolean2> AtualizarValorFrete(const Protocolos4* protocolo, const FreteValor2* valorFrete);
    std::unique_ptr<RetornoOfArrayOfRateioFreteProdutoknUzgH842> ConsultarRateioFreteProdutos(
        const Protocolos4* protocolo);
    std::unique_ptr<RetornoOfPaginacaoOfCarregamentoYCIsJlsP51p1vPsU2>
    BuscarCarregamentoEmMontagemPendenteIntegracao(int inicio, int limite);
    std::unique_ptr<RetornoOfPaginacaoOfCarregamentoYCIsJlsP51p1vPsU2> BuscarCarregamentosPendentesIntegracao(int inicio,
                                                                                                           int limite);
    // Has no page bounds, so the caller cannot split the result and must be ready to hold the
    // whole list of one reply in memory.
    std::unique_ptr<RetornoOfArrayOfCargaCancelamentog6I2ue_Sm2> BuscarCargasCanceladasPorTransportador();
    std::unique_ptr<RetornoOfboolean2> SalvarProduto(const Produto3* produto);

    std::unique_ptr<RetornoOfArrayOfProtocolosVQbIXuKl2> GerarEncaixeRetira(
        const Carregamento4* carregamentoIntegracao);
    std::unique_ptr<RetornoOfboolean2> RecebimentoBooking(const Booking2* booking);
    std::unique_ptr<RetornoOfboolean2> SolicitarPreCalculoCarga(const CargaPreCalculoFrete2* cargaIntegracaoPreCalculo);
    std::unique_ptr<RetornoOfboolean2> InformarRotaCarga(const CargaRotaFrete2* rotaFrete);
    std::unique_ptr<RetornoOfboolean2> IntegrarValePedagioCarga(const ValePedagio2* integracaoValePedagio);
    std::unique_ptr<RetornoOfboolean2> InformarDadosTransporteCarga(const DadosTransporte2* dadosTransporte);
    std::unique_ptr<RetornoOfboolean2> InformarEmbarqueContainer(const EmbarqueContainer2* embarqueContainer);
    std::unique_ptr<RetornoOfboolean2> AjustarDatasPedido(const AjusteDatasPedido2* ajusteDatasPedido);
    std::unique_ptr<RetornoOfboolean2> CallbackIntegracaoBooking(const RetornoBooking2* retornoBooking);
    std::unique_ptr<RetornoOfint2> AdicionarCargaCompleta(const CargaIntegracaoCompleta2* cargaIntegracaoCompleta);
    std::unique_ptr<RetornoOfArrayOfCargaVQbIXuKl2> BuscarCargasPorTransportador();
    // Adds one flag to BuscarCargasPorTransportador. It is worded in the negative: true asks for
    // complementary loads to be left out, false for them to be kept.
    std::unique_ptr<RetornoOfArrayOfCargaVQbIXuKl2> BuscarCargasPorTransportadorV2(
        bool naoRetornarCargasComplementares);
    std::unique_ptr<RetornoOfint2> AdicionarAgrupamentoDeCargas(const Agrupador2* Agrupador);
    std::unique_ptr<RetornoOfboolean2> AtualizarStatusPreCarga(const Protocolos4* protocolo,
                                                               const ArrayOfAtualizacaoStatusEtapa& etapas);
    std::unique_ptr<RetornoOfArrayOfCargaAgrupadaAguardandoIntegracaoVQbIXuKl2>
    BuscarCargasAgrupadasAguardandoIntegracao();
    // One protocol record goes in, but a list comes back, so do not assume exactly one entry.
    std::unique_ptr<RetornoOfArrayOfCargaSituacaoVQbIXuKl2> BuscarSituacaoCarga(const Protocolos4* protocolo);
    // Shares its argument and reply type with ConsultarDetalhesCancelamentoDocumentosDaCarga; as
    // with the two requests above, the name decides between load and documents.
    std::unique_ptr<RetornoOfCargaCancelamentoVQbIXuKl2> ConsultarDetalhesCancelamentoDaCarga(
        int protocoloIntegracaoCarga);
    std::unique_ptr<RetornoOfCargaCancelamentoVQbIXuKl2> ConsultarDetalhesCancelamentoDocumentosDaCarga(
        int protocoloIntegracaoCarga);
    // Takes the same codes as BuscarCargaPorCodigosIntegracao but returns one summary record,
    // where that call returns a list of integration records.
    std::unique_ptr<RetornoOfCargapqvO6z3K2> BuscarResumoCargaPorCodigosIntegracao(
        const CodigosIntegracao2* codigosIntegracao);
    std::unique_ptr<RetornoOfCarregamentoPreCargaYCIsJlsP2> BuscarPreCarga(int protocoloPreCarga);
    std::unique_ptr<RetornoOfboolean2> AlterarPedido(const AlteracaoPedido2* alteracaoPedido);
    std::unique_ptr<RetornoOfPaginacaoOfRetornoAlteracaoPedidoR2jBdO9H51p1vPsU2> ConsultarAlteracoesPedidosFinalizadas(
        int inicio, int limite);
    std::unique_ptr<RetornoOfArrayOfEDINotfisYCIsJlsP2> BuscarEDINotfisCargas(const TTexto& dataHoraInicio);
    std::unique_ptr<RetornoOfAgrupamentoCargaYCIsJlsP2> BuscarAgrupamentoCarga(int protocoloCarga);
    std::unique_ptr<RetornoOfArrayOfCargaVQbIXuKl2> BuscarCargaPedidoDestinado();
    // The reply is a page although the call takes no bounds, so the caller cannot choose which
    // part of the result it gets.
    std::unique_ptr<RetornoOfPaginacaoOfValePedagioVQbIXuKl51p1vPsU2> BuscarDetalhesValePedagio(int protocoloCarga);
    // ArrayOfPedido holds Pedido7. Three more list types share its XML name with other items and
    // namespaces, so pick the type by its item.
    std::unique_ptr<RetornoOfboolean2> DisponibilizarCargaPedidosDestinadoParaSeparacao(const ArrayOfPedido& pedidos);
    std::unique_ptr<RetornoOfCargaVQbIXuKl2> BuscarCargaPorTransportador(int protocoloCarga);

    std::unique_ptr<RetornoOfboolean2> AtualizarPLPeObejtoPostalCorreios(
        const ArrayOfPostagemCorreios& postagensCorreios);
    std::unique_ptr<RetornoOfboolean2> EnviarCargaDocumentos(const CargaDocumentos2* cargaDocumentos);
    // The two trailing ints are the load first and the order second; swapped, they compile and
    // name the wrong things.
    std::unique_ptr<RetornoOfboolean2> AtualizarPedido(const CargaIntegracao2* dadosIntegracao, int protocoloCarga,
                                                       int protocoloPedido);
    std::unique_ptr<RetornoOfProtocolosVQbIXuKl2> AdicionarCarga(const CargaIntegracao2* cargaIntegracao);
    std::unique_ptr<RetornoOfboolean2> AtualizarCarga(const CargaIntegracao2* cargaIntegracao,
                                                      const Protocolos4* protocolo);
    std::unique_ptr<RetornoOfboolean2> AtualizarRolagemCarga(const CargaAtualizacaoRolagem2* cargaAtualizacaoRolagem,
                                                             const Protocolos4* protocolo);
    std::unique_ptr<RetornoOfArrayOfCargaIntegracaoVQbIXuKl2> BuscarCarga(const Protocolos4* protocolo);
    // The protocol comes first and the record second, the opposite of AtualizarCarga, though the
    // two types are the same.
    std::unique_ptr<RetornoOfProtocolosVQbIXuKl2> AdicionarPedido(const Protocolos4* protocolo,
                                                                  const CargaIntegracao2* cargaIntegracao);
    std::unique_ptr<RetornoOfArrayOfCargaIntegracaoVQbIXuKl2> BuscarCargaPorCodigosIntegracao(
        const CodigosIntegracao2* codigosIntegracao);

private:
    // Held by value, so the reference that RIO() returns is valid only while this ICargas lives.
    soap::THTTPRIO rio_;
};

} // namespace freight::cargo
