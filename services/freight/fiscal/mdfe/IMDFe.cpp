/*
 * Ties each method of the MDF-e client to one row of a constexpr table, which holds the
 * operation's number, name, reply type and parameters. A method names its row as a template
 * argument and hands its arguments, in the row's order, to the shared freight::Chama together with
 * the object's own rio_. The same table goes to RegistraContrato at start-up, before the message
 * types, so registration and calls read one description. A change to a row therefore has to be
 * matched in the method's signature, its argument order and the reply type it names.
 */
#include "services/freight/fiscal/mdfe/IMDFe.h"

namespace freight::fiscal::mdfe {

namespace {

// Namespace of tipoDocumentoRetorno in the rows below. The statusMDFe of row 11 belongs to
// "Dominio.Enumeradores", so that row spells its own.
constexpr std::string_view kEmbarcadorEnumeradores = "Dominio.ObjetosDeValor.Embarcador.Enumeradores";
constexpr std::string_view kMDFe = "Dominio.ObjetosDeValor.WebService.MDFe";

// Replies are named by their type class, with the closing 2, not by the XML name
// "RetornoOfboolean" that MDFE_RETORNOS pairs with it.
constexpr std::string_view B = "RetornoOfboolean2";
constexpr std::string_view Pagina = "RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU2";

// The contract's rows, by their numbers; the page's inicio and limite stand
// where the contract puts them, after the other parameters.
constexpr TOperacao kOperacoes[] = {
    Operacao(1, "BuscarMDFes", Pagina,
             {Inteiro("protocoloIntegracaoCarga"), Enumeracao("tipoDocumentoRetorno", kEmbarcadorEnumeradores),
              Inteiro("inicio"), Inteiro("limite")}),
    Operacao(2, "BuscarMDFesPorCarga", Pagina,
             {Inteiro("protocoloIntegracaoCarga"), Enumeracao("tipoDocumentoRetorno", kEmbarcadorEnumeradores),
              Inteiro("inicio"), Inteiro("limite")}),
    Operacao(3, "BuscarMDFesPorPeriodo", Pagina,
             {Texto("dataInicial"), Texto("dataFinal"), Enumeracao("tipoDocumentoRetorno", kEmbarcadorEnumeradores),
              Inteiro("inicio"), Inteiro("limite")}),
    Operacao(4, "BuscarMDFePorProtocolo", "RetornoOfMDFeUBGeyIFJ2",
             {Inteiro("protocoloMDFe"), Enumeracao("tipoDocumentoRetorno", kEmbarcadorEnumeradores)}),
    Operacao(5, "SolicitarEncerramentoMDFePorChaveCTe", B, {Texto("chaveCTe")}),
    Operacao(6, "EnviarArquivoXMLMDFe", "RetornoOfstring2", {Fluxo("arquivo")}),
    Operacao(7, "ConsultaStatusMDFePorChaveCTe", "RetornoOfStatusMDFeCgwIm_SdB2", {Texto("chaveCTe")}),
    Operacao(8, "SolicitarEmissaoMDFe", "RetornoOfProtocoloMDFeManualUBGeyIFJ2", {Registro("mdfeManual", kMDFe)}),
    Operacao(9, "BuscarMDFesPorMDFeManual", Pagina,
             {Inteiro("protocoloIntegracaoMDFeManual"),
              Enumeracao("tipoDocumentoRetorno", kEmbarcadorEnumeradores), Inteiro("inicio"), Inteiro("limite")}),
    Operacao(10, "EnviarMDFeAquaviario", B, {Registro("mdfeAquaviario", kMDFe)}),
    Operacao(11, "AtualizarSituacaoMDFeAquaviario", B,
             {Texto("chaveMDFe"), Enumeracao("statusMDFe", "Dominio.Enumeradores"), Texto("protocolo"),
              DataHora("dataEvento"), Texto("mensagemRetornoSefaz"), Texto("motivo")}),
};
// Checked while compiling, so a row put out of order stops the build.
static_assert(EmOrdem(kOperacoes), "the rows stand in the contract's order");

// Fixes the table, so that a method states just the operation and its reply. R has to be the class
// the row names as a string: "RetornoOfMDFeUBGeyIFJ2" in row 4 goes with RetornoOfMDFeUBGeyIFJ2 in
// BuscarMDFePorProtocolo.
template <detail::TNome Nome, class R, class... A>
std::unique_ptr<R> Chama(soap::THTTPRIO& rio, const A&... valores)
{
    // Qualified because the plain name finds this wrapper here, whose first template argument is
    // an operation name and not a table.
    return freight::Chama<kOperacoes, Nome, R>(rio, valores...);
}

} // namespace

// The span views a constexpr array of static storage, so it stays valid for the whole run.
std::span<const TOperacao> Operacoes() { return kOperacoes; }

// The name has to stay the one the constructor gives rio_.
void RegistraIMDFe() { RegistraContrato("IMDFe", kOperacoes); }

// No endpoint is set here; the caller sets it through RIO() before the first call.
IMDFe::IMDFe() : rio_("IMDFe") {}

std::unique_ptr<RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU2>
IMDFe::BuscarMDFes(int protocoloIntegracaoCarga, TipoDocumentoRetorno tipoDocumentoRetorno, int inicio, int limite)
{
    // With (4711, Nenhum, 0, 50), 4711 goes to protocoloIntegracaoCarga, Nenhum to
    // tipoDocumentoRetorno, 0 to inicio and 50 to limite.
    return Chama<"BuscarMDFes", RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU2>(rio_, protocoloIntegracaoCarga,
                                                                           tipoDocumentoRetorno, inicio, limite);
}

std::unique_ptr<RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU2>
IMDFe::BuscarMDFesPorCarga(int protocoloIntegracaoCarga, TipoDocumentoRetorno tipoDocumentoRetorno, int inicio,
                           int limite)
{
    // Parameters and reply equal those of BuscarMDFes, so the operation name is all that keeps the
    // two apart; a wrong one would still compile.
    return Chama<"BuscarMDFesPorCarga", RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU2>(
        rio_, protocoloIntegracaoCarga, tipoDocumentoRetorno, inicio, limite);
}

std::unique_ptr<RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU2>
IMDFe::BuscarMDFesPorPeriodo(const TTexto& dataInicial, const TTexto& dataFinal,
                             TipoDocumentoRetorno tipoDocumentoRetorno, int inicio, int limite)
{
    // The row declares both dates as Texto, so they travel as the caller wrote them, with no date
    // type to check them here.
    return Chama<"BuscarMDFesPorPeriodo", RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU2>(
        rio_, dataInicial, dataFinal, tipoDocumentoRetorno, inicio, limite);
}

std::unique_ptr<RetornoOfMDFeUBGeyIFJ2> IMDFe::BuscarMDFePorProtocolo(int protocoloMDFe,
                                                                    TipoDocumentoRetorno tipoDocumentoRetorno)
{
    return Chama<"BuscarMDFePorProtocolo", RetornoOfMDFeUBGeyIFJ2>(rio_, protocoloMDFe, tipoDocumentoRetorno);
}

std::unique_ptr<RetornoOfboolean2> IMDFe::SolicitarEncerramentoMDFePorChaveCTe(const TTexto& chaveCTe)
{
    // The key is the CT-e's, not the MDF-e's, although the MDF-e is what gets closed.
    return Chama<"SolicitarEncerramentoMDFePorChaveCTe", RetornoOfboolean2>(rio_, chaveCTe);
}

std::unique_ptr<RetornoOfstring2> IMDFe::EnviarArquivoXMLMDFe(const StreamBody& arquivo)
{
    return Chama<"EnviarArquivoXMLMDFe", RetornoOfstring2>(rio_, arquivo);
}

std::unique_ptr<RetornoOfStatusMDFeCgwIm_SdB2> IMDFe::ConsultaStatusMDFePorChaveCTe(const TTexto& chaveCTe)
{
    // The reply wraps a StatusMDFe value, not a record.
    return Chama<"ConsultaStatusMDFePorChaveCTe", RetornoOfStatusMDFeCgwIm_SdB2>(rio_, chaveCTe);
}

std::unique_ptr<RetornoOfProtocoloMDFeManualUBGeyIFJ2> IMDFe::SolicitarEmissaoMDFe(const MDFeManual2* mdfeManual)
{
    // The raw pointer is passed on as it is; this method takes no ownership of the record.
    return Chama<"SolicitarEmissaoMDFe", RetornoOfProtocoloMDFeManualUBGeyIFJ2>(rio_, mdfeManual);
}

std::unique_ptr<RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU2>
IMDFe::BuscarMDFesPorMDFeManual(int protocoloIntegracaoMDFeManual, TipoDocumentoRetorno tipoDocumentoRetorno,
                                int inicio, int limite)
{
    // The first number is the manual MDF-e's protocol. A load's protocol is an int too, so the
    // compiler can't tell them apart.
    return Chama<"BuscarMDFesPorMDFeManual", RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU2>(
        rio_, protocoloIntegracaoMDFeManual, tipoDocumentoRetorno, inicio, limite);
}

std::unique_ptr<RetornoOfboolean2> IMDFe::EnviarMDFeAquaviario(const MDFeAquaviario2* mdfeAquaviario)
{
    return Chama<"EnviarMDFeAquaviario", RetornoOfboolean2>(rio_, mdfeAquaviario);
}

std::unique_ptr<RetornoOfboolean2> IMDFe::AtualizarSituacaoMDFeAquaviario(const TTexto& chaveMDFe,
                                                                          StatusMDFe statusMDFe,
                                                                          const TTexto& protocolo,
                                                                          const soap::TXSDateTime* dataEvento,
                                                                          const TTexto& mensagemRetornoSefaz,
                                                                          const TTexto& motivo)
{
    // Four of the six arguments are texts, and mensagemRetornoSefaz and motivo stand side by side:
    // swapped, they would compile and reach the wrong parameters.
    return Chama<"AtualizarSituacaoMDFeAquaviario", RetornoOfboolean2>(rio_, chaveMDFe, statusMDFe, protocolo,
                                                                       dataEvento, mensagemRetornoSefaz, motivo);
}

} // namespace freight::fiscal::mdfe
