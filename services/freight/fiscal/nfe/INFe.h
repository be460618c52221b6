/*
 * Declares the client side of the NF-e service: one C++ method for each remote operation, all
 * sharing the one HTTP object that the instance holds. The caller sets that object up through
 * RIO() and then calls methods. Each call hands back an owned reply envelope whose payload is a
 * boolean, a number, a text, an enumeration, a record or a page of records. RegistraINFe() belongs
 * to start-up and runs before the message types are registered.
 */
#pragma once
// The freight platform's NF-e service: the invoices that travel with loads
// and orders, their receipt stubs and the uploads of images and XML files.
// Its operations as a table (services/freight/common/Contrato.h) and one
// method per row; the SOAP action of an operation is the WCF default
// namespace, "INFe/" and its name.
//
//   freight::fiscal::nfe::INFe nfe;
//   nfe.RIO().SetURL(endereco);           // the caller's; the module keeps none
//   auto retorno = nfe.BuscarCanhoto(4711);
//
// A null date travels nil where the operation registers it nillable
// (dataEntregaNotaCliente); the null tare of a container pickup is refused
// before anything is sent.
#include "platform/soap/HTTPRIO.h"
#include "services/freight/common/Contrato.h"
#include "services/freight/fiscal/nfe/Mensagens.h"

#include <memory>
#include <span>
#include <string_view>

namespace freight::fiscal::nfe {

using freight::TOperacao;
using freight::TParametro;

// The operations, in the order of the service's contract.
std::span<const TOperacao> Operacoes();

// Binds the interface and its operations (the NF-e unit's first start-up step).
void RegistraINFe();

// The caller owns each returned envelope. Getting a non-null pointer is not the service's answer:
// `if (nfe.ExcluirNotaFiscal(p, 7))` tests only that an envelope exists, so read the boolean
// inside it. Record parameters are raw pointers and can be null by type, while arrays and texts
// are references and can only be empty.
class INFe {
public:
    // The braces are part of the text, so a comparison with an unbraced GUID fails.
    static constexpr std::string_view IID = "{962A44B6-80C1-3A54-84D7-09A893F36BCC}";

    INFe();

    // The endpoint, time-out and credentials are set here, by the caller.
    soap::THTTPRIO& RIO() { return rio_; }

    // The result nests three levels: the envelope, a page held by unique_ptr, and the page's
    // ArrayOfNotaFiscal. Check the page pointer before reading items. The two protocols are plain
    // ints, so a missing one cannot be expressed as null; 0 is passed as a value.
    std::unique_ptr<RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU2>
    BuscarNotasFiscaisVinculadas(int protocoloCarga, int protocoloPedido, const TTexto& chaveCTe, int inicio,
                                 int limite);
    // The signature has room for the stream alone; user, receipt and position data go in
    // EnviarImagemCanhoto, which takes a token text instead of the bytes.
    std::unique_ptr<RetornoOfstring2> EnviarStreamImagemCanhoto(const StreamBody& imagem);
    std::unique_ptr<RetornoOfboolean2> EnviarImagemCanhotoLeituraOCR(int usuario, const TTexto& tokenImagem);
    // Several neighbours share a type (latitude and longitude, usuario and canhoto, numeroNota and
    // serieNota), so a swapped pair compiles without a warning. The series is an int here, though
    // DadosNotaFiscal2 carries Serie as text.
    std::unique_ptr<RetornoOfboolean2> EnviarImagemCanhoto(const TTexto& latitude, const TTexto& longitude, int usuario,
                                                           int canhoto, const TTexto& tokenImagem,
                                                           const soap::TXSDateTime* dataEntregaNotaCliente,
                                                           const TTexto& chaveNFe, int numeroNota, int serieNota,
                                                           const TTexto& cnpjCpfEmissor);
    // The filter comes after inicio and limite here, whereas BuscarNotasFiscaisVinculadas puts its
    // filters first.
    std::unique_ptr<RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU2>
    BuscarCargasAguardandoNotasFiscais(int inicio, int limite, const TTexto& codigoTipoOperacao);
    std::unique_ptr<RetornoOfboolean2> ConfirmarRecebimentoCargaAguardandoNotasFiscais(const Protocolos4* protocolo);
    std::unique_ptr<RetornoOfstring2> EnviarArquivoXMLNFe(const StreamBody& arquivo);
    std::unique_ptr<RetornoOfboolean2> IntegrarNotasFiscais(const Protocolos4* protocolo,
                                                            const ArrayOfTokenNF& TokensXMLNotasFiscais);
    // Averbacao applies to the call as a whole, while each TokenNF2 in the array can also carry
    // its own AverbacaoNF. ValePedagio2 is the MDF-e service's class, so a voucher built for that
    // service fits unchanged.
    std::unique_ptr<RetornoOfboolean2>
    IntegrarNotasFiscaisComAverbacaoeValePedagio(const Protocolos4* protocolo,
                                                 const ArrayOfTokenNF& TokensXMLNotasFiscais,
                                                 const Averbacao2* Averbacao, const ValePedagio2* ValePedagio);
    // Takes one token and answers with an int, unlike IntegrarNotasFiscais, which takes an array
    // and answers with a boolean.
    std::unique_ptr<RetornoOfint2> IntegrarNotaFiscal(const TokenNF2* tokenXML);
    std::unique_ptr<RetornoOfboolean2> InformarCancelamentoNotaFiscal(int protocoloNFe);
    std::unique_ptr<RetornoOfboolean2> IntegrarNotaFiscalPorPedido(const Pedido2* Pedido,
                                                                   const TokenNF2* TokenXMLNotaFiscal);
    std::unique_ptr<RetornoOfboolean2> SolicitarNotasFiscais(int protocoloCarga);
    std::unique_ptr<RetornoOfPaginacaoOfCanhotoAvulso6G1AQy_Sx51p1vPsU2>
    BuscarCanhotosAvulsos(int protocoloIntegracaoCarga, int inicio, int limite);
    // Pairs with the confirmation below, which takes one invoice protocol per call, so a page of
    // 50 invoices needs 50 confirmations.
    std::unique_ptr<RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU2>
    BuscarNotasFiscaisComRecebimentoConfirmadoNoDestinatario(int inicio, int limite);
    std::unique_ptr<RetornoOfboolean2>
    ConfirmarRecebimentoNotaFiscalComRecebimentoConfirmadoNoDestinatario(int protocoloNFe);
    std::unique_ptr<RetornoOfboolean2> ExcluirNotaFiscalPorChave(const Protocolos4* protocolo, const TTexto& chaveNFe);
    std::unique_ptr<RetornoOfboolean2> ExcluirNotaFiscal(const Protocolos4* protocolo, int protocoloNotaFiscal);
    // NotaFiscal3 is the cargo service's NotaFiscal4; go by the alias table, not by the number,
    // when passing a record between the two services.
    std::unique_ptr<RetornoOfboolean2> RemoverNotaFiscal(const NotaFiscal3* notaFiscal);
    std::unique_ptr<RetornoOfboolean2> InformarNotasFiscaisPorNumeroControle(const ArrayOfNotaFiscal& notasFiscais,
                                                                             const TTexto& NumeroControle);
    std::unique_ptr<RetornoOfboolean2> InformarDadosContabeisNotaFiscal(const ArrayOfNotaFiscal& notasFiscais);
    std::unique_ptr<RetornoOfboolean2> IntegrarDadosNotasFiscais(const Protocolos4* protocolo,
                                                                 const ArrayOfNotaFiscal& notasFiscais);
    std::unique_ptr<RetornoOfstring2> EnviarStreamImagemOcorrencia(const StreamBody& imagem);
    std::unique_ptr<RetornoOfboolean2> EnviarDigitalizacaoCanhoto(const Canhoto2* canhotoIntegracao);
    std::unique_ptr<RetornoOfboolean2> EnviarImagemOcorrencia(int usuario, int ocorrencia,
                                                              const TTexto& tokenImagem);
    // The receipts paged here are cargo::Canhoto2 records, whereas BuscarCanhotosAvulsos pages
    // CanhotoAvulso2, a record of this service alone.
    std::unique_ptr<RetornoOfPaginacaoOfCanhoto6G1AQy_Sx51p1vPsU2> BuscarCanhotosNotasFiscaisDigitalizados(int inicio,
                                                                                                         int limite);
    std::unique_ptr<RetornoOfboolean2> ConfirmarIntegracaoDigitalizacaoCanhotoNotasFiscais(int protocolo);
    std::unique_ptr<RetornoOfCanhotoNotaFiscal6G1AQy_Sx2> BuscarCanhoto(int protocolo);
    std::unique_ptr<RetornoOfCanhotoNotaFiscal6G1AQy_Sx2> BuscarCanhotoPorChaveNFe(const TTexto& chaveNFe);
    // The payload is the enumeration RetornoSolicitacaoCancelamento, not a boolean, so its values
    // have to be told apart by name.
    std::unique_ptr<RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX2>
    SolicitarCancelamentoDoPedido(int protocoloIntegracaoPedido, const TTexto& motivoDoCancelamento);
    // The tare is a pointer yet required, unlike the nullable date of EnviarImagemCanhoto. Seals
    // and keys have the same array type, so their order is not checked by the compiler.
    std::unique_ptr<RetornoOfboolean2> EnvioNFeColeta(const TTexto& numeroOS, const TTexto& numeroContainer,
                                                      const soap::TXSDecimal* taraContainer,
                                                      const ArrayOfstring& listaLacres,
                                                      const ArrayOfstring& listaChaves);
    // The reply is a page, but there is no inicio or limite to ask for a further one. Both
    // creation dates are texts, so no date type checks their format here.
    std::unique_ptr<RetornoOfPaginacaoOfDadosNotaFiscalgj5B5PAD51p1vPsU2>
    BuscarNotasPorNumeroCarga(const ArrayOfstring& numerosCarga, const TTexto& dataCriacaoCargaInicial,
                              const TTexto& dataCriacaoCargaFinal, const TTexto& codigoIntegracaoFilial,
                              const TTexto& destinatario, const TTexto& codigoTipoOperacao);
    std::unique_ptr<RetornoOfstring2> EnviarXMLNotaFiscal(const StreamBody& arquivo);
    std::unique_ptr<RetornoOfboolean2> VincularNotaFiscal(const Protocolos4* protocolo,
                                                          const ArrayOfNotaFiscalChave& listaNotasFiscaisChaves);

private:
    // Held by value: the reference from RIO() is valid only as long as this object, and its
    // settings carry over from one call to the next.
    soap::THTTPRIO rio_;
};

} // namespace freight::fiscal::nfe
