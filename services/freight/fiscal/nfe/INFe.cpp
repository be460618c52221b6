/*
 * Carries the calls of the NF-e service in the same way as the MDF-e client: a constexpr table
 * describes the operations, and each method picks its row by name at compile time and passes its
 * arguments to freight::Chama with the object's own rio_. The methods keep no state between calls
 * beyond that rio_, whose endpoint is the caller's to set. Argument order follows the row, and so
 * does the reply class. Many neighbouring parameters share a type, so a swapped pair can compile
 * unnoticed; compare row, signature and call whenever one of them changes.
 */
#include "services/freight/fiscal/nfe/INFe.h"

namespace freight::fiscal::nfe {

namespace {

// Holds the load protocols, and also the Pedido of row 12 and the single notaFiscal of row 19.
constexpr std::string_view kCarga = "Dominio.ObjetosDeValor.WebService.Carga";
// Used for the Averbacao of row 9 alone.
constexpr std::string_view kEmbarcadorCarga = "Dominio.ObjetosDeValor.Embarcador.Carga";
constexpr std::string_view kEmbarcadorNFe = "Dominio.ObjetosDeValor.Embarcador.NFe";
// Not the namespace that the MDF-e client calls kMDFe, which has "WebService" in it. This one
// holds the toll voucher of row 9.
constexpr std::string_view kMDFe = "Dominio.ObjetosDeValor.MDFe";

// These four constants name reply type classes, as the template argument of the matching method
// does. Changing one changes every row that uses it: S, for example, serves rows 2, 7, 23 and 33.
constexpr std::string_view B = "RetornoOfboolean2";
constexpr std::string_view S = "RetornoOfstring2";
// Shared by rows 1 and 15, whose methods return the same page class.
constexpr std::string_view PaginaDeNotas = "RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU2";
constexpr std::string_view Canhoto = "RetornoOfCanhotoNotaFiscal6G1AQy_Sx2";

// The contract's rows, by their numbers. The window of a page goes where
// the platform puts it: last in BuscarNotasFiscaisVinculadas.
constexpr TOperacao kOperacoes[] = {
    Operacao(1, "BuscarNotasFiscaisVinculadas", PaginaDeNotas,
             {Inteiro("protocoloCarga"), Inteiro("protocoloPedido"), Texto("chaveCTe"), Inteiro("inicio"),
              Inteiro("limite")}),
    Operacao(2, "EnviarStreamImagemCanhoto", S, {Fluxo("imagem")}),
    Operacao(3, "EnviarImagemCanhotoLeituraOCR", B, {Inteiro("usuario"), Texto("tokenImagem")}),
    Operacao(4, "EnviarImagemCanhoto", B,
             {Texto("latitude"), Texto("longitude"), Inteiro("usuario"), Inteiro("canhoto"), Texto("tokenImagem"),
              DataHoraNil("dataEntregaNotaCliente"), Texto("chaveNFe"), Inteiro("numeroNota"), Inteiro("serieNota"),
              Texto("cnpjCpfEmissor")}),
    Operacao(5, "BuscarCargasAguardandoNotasFiscais", "RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU2",
             {Inteiro("inicio"), Inteiro("limite"), Texto("codigoTipoOperacao")}),
    Operacao(6, "ConfirmarRecebimentoCargaAguardandoNotasFiscais", B, {Registro("protocolo", kCarga)}),
    Operacao(7, "EnviarArquivoXMLNFe", S, {Fluxo("arquivo")}),
    Operacao(8, "IntegrarNotasFiscais", B,
             {Registro("protocolo", kCarga), ListaDeRegistros("TokensXMLNotasFiscais", kEmbarcadorNFe, "TokenNF")}),
    Operacao(9, "IntegrarNotasFiscaisComAverbacaoeValePedagio", B,
             {Registro("protocolo", kCarga), ListaDeRegistros("TokensXMLNotasFiscais", kEmbarcadorNFe, "TokenNF"),
              Registro("Averbacao", kEmbarcadorCarga), Registro("ValePedagio", kMDFe)}),
    Operacao(10, "IntegrarNotaFiscal", "RetornoOfint2", {Registro("tokenXML", kEmbarcadorNFe)}),
    Operacao(11, "InformarCancelamentoNotaFiscal", B, {Inteiro("protocoloNFe")}),
    Operacao(12, "IntegrarNotaFiscalPorPedido", B,
             {Registro("Pedido", kCarga), Registro("TokenXMLNotaFiscal", kEmbarcadorNFe)}),
    Operacao(13, "SolicitarNotasFiscais", B, {Inteiro("protocoloCarga")}),
    Operacao(14, "BuscarCanhotosAvulsos", "RetornoOfPaginacaoOfCanhotoAvulso6G1AQy_Sx51p1vPsU2",
             {Inteiro("protocoloIntegracaoCarga"), Inteiro("inicio"), Inteiro("limite")}),
    Operacao(15, "BuscarNotasFiscaisComRecebimentoConfirmadoNoDestinatario", PaginaDeNotas,
             {Inteiro("inicio"), Inteiro("limite")}),
    Operacao(16, "ConfirmarRecebimentoNotaFiscalComRecebimentoConfirmadoNoDestinatario", B,
             {Inteiro("protocoloNFe")}),
    Operacao(17, "ExcluirNotaFiscalPorChave", B, {Registro("protocolo", kCarga), Texto("chaveNFe")}),
    Operacao(18, "ExcluirNotaFiscal", B, {Registro("protocolo", kCarga), Inteiro("protocoloNotaFiscal")}),
    Operacao(19, "RemoverNotaFiscal", B, {Registro("notaFiscal", kCarga)}),
    Operacao(20, "InformarNotasFiscaisPorNumeroControle", B,
             {ListaDeRegistros("notasFiscais", kEmbarcadorNFe, "NotaFiscal"), Texto("NumeroControle")}),
    Operacao(21, "InformarDadosContabeisNotaFiscal", B,
             {ListaDeRegistros("notasFiscais", kEmbarcadorNFe, "NotaFiscal")}),
    Operacao(22, "IntegrarDadosNotasFiscais", B,
             {Registro("protocolo", kCarga), ListaDeRegistros("notasFiscais", kEmbarcadorNFe, "NotaFiscal")}),
    Operacao(23, "EnviarStreamImagemOcorrencia", S, {Fluxo("imagem")}),
    Operacao(24, "EnviarDigitalizacaoCanhoto", B, {Registro("canhotoIntegracao", kEmbarcadorNFe)}),
    Operacao(25, "EnviarImagemOcorrencia", B, {Inteiro("usuario"), Inteiro("ocorrencia"), Texto("tokenImagem")}),
    Operacao(26, "BuscarCanhotosNotasFiscaisDigitalizados", "RetornoOfPaginacaoOfCanhoto6G1AQy_Sx51p1vPsU2",
             {Inteiro("inicio"), Inteiro("limite")}),
    Operacao(27, "ConfirmarIntegracaoDigitalizacaoCanhotoNotasFiscais", B, {Inteiro("protocolo")}),
    Operacao(28, "BuscarCanhoto", Canhoto, {Inteiro("protocolo")}),
    Operacao(29, "BuscarCanhotoPorChaveNFe", Canhoto, {Texto("chaveNFe")}),
    Operacao(30, "SolicitarCancelamentoDoPedido", "RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX2",
             {Inteiro("protocoloIntegracaoPedido"), Texto("motivoDoCancelamento")}),
    // The tare has no nil form: a null one is refused before sending.
    Operacao(31, "EnvioNFeColeta", B,
             {Texto("numeroOS"), Texto("numeroContainer"), Decimal("taraContainer"), ListaDeTextos("listaLacres"),
              ListaDeTextos("listaChaves")}),
    Operacao(32, "BuscarNotasPorNumeroCarga", "RetornoOfPaginacaoOfDadosNotaFiscalgj5B5PAD51p1vPsU2",
             {ListaDeTextos("numerosCarga"), Texto("dataCriacaoCargaInicial"), Texto("dataCriacaoCargaFinal"),
              Texto("codigoIntegracaoFilial"), Texto("destinatario"), Texto("codigoTipoOperacao")}),
    Operacao(33, "EnviarXMLNotaFiscal", S, {Fluxo("arquivo")}),
    Operacao(34, "VincularNotaFiscal", B,
             {Registro("protocolo", kCarga),
              ListaDeRegistros("listaNotasFiscaisChaves", kEmbarcadorNFe, "NotaFiscalChave")}),
};
// A new operation has to be placed by its number; a row out of order fails here, at compile time.
static_assert(EmOrdem(kOperacoes), "the rows stand in the contract's order");

} // namespace

// A view of the static table, with no copy made; callers may keep it.
std::span<const TOperacao> Operacoes() { return kOperacoes; }

// Registers under the same name that the constructor gives rio_; change both together.
void RegistraINFe() { RegistraContrato("INFe", kOperacoes); }

// Each INFe object has its own rio_, so settings made through one object's rio_ are not made on
// another's.
INFe::INFe() : rio_("INFe") {}

std::unique_ptr<RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU2> INFe::BuscarNotasFiscaisVinculadas(
    int protocoloCarga, int protocoloPedido, const TTexto& chaveCTe, int inicio, int limite)
{
    // The table is given in each call, as there is no local wrapper here. Of (10, 20, chave, 0,
    // 50), 10 is the load's protocol, 20 the order's, and 0 and 50 are inicio and limite; four of
    // the five are ints, so order alone tells them apart.
    return Chama<kOperacoes, "BuscarNotasFiscaisVinculadas", RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU2>(
        rio_, protocoloCarga, protocoloPedido, chaveCTe, inicio, limite);
}

std::unique_ptr<RetornoOfstring2> INFe::EnviarStreamImagemCanhoto(const StreamBody& imagem)
{
    // The image itself travels as the stream; the methods that take tokenImagem send a text in its
    // place.
    return Chama<kOperacoes, "EnviarStreamImagemCanhoto", RetornoOfstring2>(rio_, imagem);
}

std::unique_ptr<RetornoOfboolean2> INFe::EnviarImagemCanhotoLeituraOCR(int usuario, const TTexto& tokenImagem)
{
    // Sends no receipt number, unlike EnviarImagemCanhoto, just the user and the image's token.
    return Chama<kOperacoes, "EnviarImagemCanhotoLeituraOCR", RetornoOfboolean2>(rio_, usuario, tokenImagem);
}

// Latitude and longitude are texts, so the caller decides how their decimals are written. The
// delivery date is declared with DataHoraNil, not DataHora, so null is a value it can carry.
std::unique_ptr<RetornoOfboolean2> INFe::EnviarImagemCanhoto(const TTexto& latitude, const TTexto& longitude,
    int usuario, int canhoto, const TTexto& tokenImagem, const soap::TXSDateTime* dataEntregaNotaCliente,
    const TTexto& chaveNFe, int numeroNota, int serieNota, const TTexto& cnpjCpfEmissor)
{
    // Two pairs of ints stand side by side, usuario with canhoto and numeroNota with serieNota;
    // keep them in the row's order.
    return Chama<kOperacoes, "EnviarImagemCanhoto", RetornoOfboolean2>(rio_, latitude, longitude, usuario, canhoto,
        tokenImagem, dataEntregaNotaCliente, chaveNFe, numeroNota, serieNota, cnpjCpfEmissor);
}

std::unique_ptr<RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU2> INFe::BuscarCargasAguardandoNotasFiscais(
    int inicio, int limite, const TTexto& codigoTipoOperacao)
{
    // Here the page window comes first, before the operation type: (0, 50, codigo), not (codigo,
    // 0, 50).
    return Chama<kOperacoes, "BuscarCargasAguardandoNotasFiscais", RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU2>(
        rio_, inicio, limite, codigoTipoOperacao);
}

std::unique_ptr<RetornoOfboolean2> INFe::ConfirmarRecebimentoCargaAguardandoNotasFiscais(const Protocolos4* protocolo)
{
    // The protocolo is a whole Protocolos4 record, whereas BuscarCanhoto has an int under the same
    // name.
    return Chama<kOperacoes, "ConfirmarRecebimentoCargaAguardandoNotasFiscais", RetornoOfboolean2>(rio_, protocolo);
}

std::unique_ptr<RetornoOfstring2> INFe::EnviarArquivoXMLNFe(const StreamBody& arquivo)
{
    // EnviarXMLNotaFiscal has the same parameter and reply, so the operation name is the sole
    // difference between the two calls.
    return Chama<kOperacoes, "EnviarArquivoXMLNFe", RetornoOfstring2>(rio_, arquivo);
}

std::unique_ptr<RetornoOfboolean2> INFe::IntegrarNotasFiscais(
    const Protocolos4* protocolo, const ArrayOfTokenNF& TokensXMLNotasFiscais)
{
    // The tokens come by reference, so the list may be empty but can't be null, while the protocol
    // is a pointer. The capital in TokensXMLNotasFiscais is the row's spelling.
    return Chama<kOperacoes, "IntegrarNotasFiscais", RetornoOfboolean2>(rio_, protocolo, TokensXMLNotasFiscais);
}

std::unique_ptr<RetornoOfboolean2> INFe::IntegrarNotasFiscaisComAverbacaoeValePedagio(const Protocolos4* protocolo,
    const ArrayOfTokenNF& TokensXMLNotasFiscais, const Averbacao2* Averbacao, const ValePedagio2* ValePedagio)
{
    // Each of the four arguments lies in a different namespace in row 9. Averbacao and ValePedagio
    // are separate pointers, passed on without a check here.
    return Chama<kOperacoes, "IntegrarNotasFiscaisComAverbacaoeValePedagio", RetornoOfboolean2>(
        rio_, protocolo, TokensXMLNotasFiscais, Averbacao, ValePedagio);
}

std::unique_ptr<RetornoOfint2> INFe::IntegrarNotaFiscal(const TokenNF2* tokenXML)
{
    // The one operation of this table whose reply wraps an int. It takes a single token and no
    // load protocol.
    return Chama<kOperacoes, "IntegrarNotaFiscal", RetornoOfint2>(rio_, tokenXML);
}

std::unique_ptr<RetornoOfboolean2> INFe::InformarCancelamentoNotaFiscal(int protocoloNFe)
{
    // Identifies the note by its numeric protocol, not by its key.
    return Chama<kOperacoes, "InformarCancelamentoNotaFiscal", RetornoOfboolean2>(rio_, protocoloNFe);
}

std::unique_ptr<RetornoOfboolean2> INFe::IntegrarNotaFiscalPorPedido(
    const Pedido2* Pedido, const TokenNF2* TokenXMLNotaFiscal)
{
    // Takes an order record and one token, where IntegrarNotasFiscais takes a load protocol and a
    // list.
    return Chama<kOperacoes, "IntegrarNotaFiscalPorPedido", RetornoOfboolean2>(rio_, Pedido, TokenXMLNotaFiscal);
}

std::unique_ptr<RetornoOfboolean2> INFe::SolicitarNotasFiscais(int protocoloCarga)
{
    // The load is given by a plain number here, not by a Protocolos4 record.
    return Chama<kOperacoes, "SolicitarNotasFiscais", RetornoOfboolean2>(rio_, protocoloCarga);
}

std::unique_ptr<RetornoOfPaginacaoOfCanhotoAvulso6G1AQy_Sx51p1vPsU2> INFe::BuscarCanhotosAvulsos(
    int protocoloIntegracaoCarga, int inicio, int limite)
{
    // The window follows the load's protocol; all three are ints, so (10, 0, 50) asks for load 10,
    // inicio 0 and limite 50.
    return Chama<kOperacoes, "BuscarCanhotosAvulsos", RetornoOfPaginacaoOfCanhotoAvulso6G1AQy_Sx51p1vPsU2>(
        rio_, protocoloIntegracaoCarga, inicio, limite);
}

std::unique_ptr<RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU2>
INFe::BuscarNotasFiscaisComRecebimentoConfirmadoNoDestinatario(int inicio, int limite)
{
    // Takes the window and no other filter, and returns the same page class as
    // BuscarNotasFiscaisVinculadas.
    return Chama<kOperacoes, "BuscarNotasFiscaisComRecebimentoConfirmadoNoDestinatario",
        RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU2>(rio_, inicio, limite);
}

std::unique_ptr<RetornoOfboolean2> INFe::ConfirmarRecebimentoNotaFiscalComRecebimentoConfirmadoNoDestinatario(
    int protocoloNFe)
{
    // Takes one note's protocol at a time, so confirming 50 notes from a page needs 50 calls.
    return Chama<kOperacoes, "ConfirmarRecebimentoNotaFiscalComRecebimentoConfirmadoNoDestinatario", RetornoOfboolean2>(
        rio_, protocoloNFe);
}

std::unique_ptr<RetornoOfboolean2> INFe::ExcluirNotaFiscalPorChave(const Protocolos4* protocolo, const TTexto& chaveNFe)
{
    // Here chaveNFe picks the note; ExcluirNotaFiscal has a number in its place. Both also send
    // the protocol record.
    return Chama<kOperacoes, "ExcluirNotaFiscalPorChave", RetornoOfboolean2>(rio_, protocolo, chaveNFe);
}

std::unique_ptr<RetornoOfboolean2> INFe::ExcluirNotaFiscal(const Protocolos4* protocolo, int protocoloNotaFiscal)
{
    return Chama<kOperacoes, "ExcluirNotaFiscal", RetornoOfboolean2>(rio_, protocolo, protocoloNotaFiscal);
}

std::unique_ptr<RetornoOfboolean2> INFe::RemoverNotaFiscal(const NotaFiscal3* notaFiscal)
{
    // This single note lies in the kCarga namespace, while the notes of the list operations lie in
    // kEmbarcadorNFe; the two are not interchangeable.
    return Chama<kOperacoes, "RemoverNotaFiscal", RetornoOfboolean2>(rio_, notaFiscal);
}

std::unique_ptr<RetornoOfboolean2> INFe::InformarNotasFiscaisPorNumeroControle(
    const ArrayOfNotaFiscal& notasFiscais, const TTexto& NumeroControle)
{
    // One control number is sent for the whole list, after the notes.
    return Chama<kOperacoes, "InformarNotasFiscaisPorNumeroControle", RetornoOfboolean2>(
        rio_, notasFiscais, NumeroControle);
}

std::unique_ptr<RetornoOfboolean2> INFe::InformarDadosContabeisNotaFiscal(const ArrayOfNotaFiscal& notasFiscais)
{
    // Sends the notes without a control number or load protocol, so each record has to say by
    // itself which note it is.
    return Chama<kOperacoes, "InformarDadosContabeisNotaFiscal", RetornoOfboolean2>(rio_, notasFiscais);
}

std::unique_ptr<RetornoOfboolean2> INFe::IntegrarDadosNotasFiscais(
    const Protocolos4* protocolo, const ArrayOfNotaFiscal& notasFiscais)
{
    // The same array class as in the two calls above, this time preceded by the load's protocol
    // record.
    return Chama<kOperacoes, "IntegrarDadosNotasFiscais", RetornoOfboolean2>(rio_, protocolo, notasFiscais);
}

std::unique_ptr<RetornoOfstring2> INFe::EnviarStreamImagemOcorrencia(const StreamBody& imagem)
{
    // The same shape as EnviarStreamImagemCanhoto: passing the wrong name would compile and send
    // the image to the other operation.
    return Chama<kOperacoes, "EnviarStreamImagemOcorrencia", RetornoOfstring2>(rio_, imagem);
}

std::unique_ptr<RetornoOfboolean2> INFe::EnviarDigitalizacaoCanhoto(const Canhoto2* canhotoIntegracao)
{
    // The receipt goes as one record, not as the separate values EnviarImagemCanhoto takes.
    return Chama<kOperacoes, "EnviarDigitalizacaoCanhoto", RetornoOfboolean2>(rio_, canhotoIntegracao);
}

std::unique_ptr<RetornoOfboolean2> INFe::EnviarImagemOcorrencia(int usuario, int ocorrencia, const TTexto& tokenImagem)
{
    // Both leading numbers are ints: the user first, then the occurrence.
    return Chama<kOperacoes, "EnviarImagemOcorrencia", RetornoOfboolean2>(rio_, usuario, ocorrencia, tokenImagem);
}

std::unique_ptr<RetornoOfPaginacaoOfCanhoto6G1AQy_Sx51p1vPsU2> INFe::BuscarCanhotosNotasFiscaisDigitalizados(
    int inicio, int limite)
{
    // Takes a window only; the reply is a page, unlike the single receipt that BuscarCanhoto
    // returns.
    return Chama<kOperacoes, "BuscarCanhotosNotasFiscaisDigitalizados", RetornoOfPaginacaoOfCanhoto6G1AQy_Sx51p1vPsU2>(
        rio_, inicio, limite);
}

std::unique_ptr<RetornoOfboolean2> INFe::ConfirmarIntegracaoDigitalizacaoCanhotoNotasFiscais(int protocolo)
{
    // One protocol per call, with no list form in the table.
    return Chama<kOperacoes, "ConfirmarIntegracaoDigitalizacaoCanhotoNotasFiscais", RetornoOfboolean2>(rio_, protocolo);
}

std::unique_ptr<RetornoOfCanhotoNotaFiscal6G1AQy_Sx2> INFe::BuscarCanhoto(int protocolo)
{
    // Shares its reply class with BuscarCanhotoPorChaveNFe, which looks up by the note's key
    // instead of a number.
    return Chama<kOperacoes, "BuscarCanhoto", RetornoOfCanhotoNotaFiscal6G1AQy_Sx2>(rio_, protocolo);
}

std::unique_ptr<RetornoOfCanhotoNotaFiscal6G1AQy_Sx2> INFe::BuscarCanhotoPorChaveNFe(const TTexto& chaveNFe)
{
    return Chama<kOperacoes, "BuscarCanhotoPorChaveNFe", RetornoOfCanhotoNotaFiscal6G1AQy_Sx2>(rio_, chaveNFe);
}

std::unique_ptr<RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX2> INFe::SolicitarCancelamentoDoPedido(
    int protocoloIntegracaoPedido, const TTexto& motivoDoCancelamento)
{
    // The reply has a class of its own, not the boolean wrapper that
    // InformarCancelamentoNotaFiscal returns.
    return Chama<kOperacoes, "SolicitarCancelamentoDoPedido", RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX2>(
        rio_, protocoloIntegracaoPedido, motivoDoCancelamento);
}

std::unique_ptr<RetornoOfboolean2> INFe::EnvioNFeColeta(const TTexto& numeroOS, const TTexto& numeroContainer,
    const soap::TXSDecimal* taraContainer, const ArrayOfstring& listaLacres, const ArrayOfstring& listaChaves)
{
    // listaLacres and listaChaves have the same type, so the compiler would accept them swapped.
    return Chama<kOperacoes, "EnvioNFeColeta", RetornoOfboolean2>(
        rio_, numeroOS, numeroContainer, taraContainer, listaLacres, listaChaves);
}

// The reply is a page class, yet the operation has no inicio or limite, so a caller can't ask for
// a window. The five parameters after the list are all texts, the two dates included, and nothing
// but their order tells them apart.
std::unique_ptr<RetornoOfPaginacaoOfDadosNotaFiscalgj5B5PAD51p1vPsU2> INFe::BuscarNotasPorNumeroCarga(
    const ArrayOfstring& numerosCarga, const TTexto& dataCriacaoCargaInicial, const TTexto& dataCriacaoCargaFinal,
    const TTexto& codigoIntegracaoFilial, const TTexto& destinatario, const TTexto& codigoTipoOperacao)
{
    return Chama<kOperacoes, "BuscarNotasPorNumeroCarga", RetornoOfPaginacaoOfDadosNotaFiscalgj5B5PAD51p1vPsU2>(rio_,
        numerosCarga, dataCriacaoCargaInicial, dataCriacaoCargaFinal, codigoIntegracaoFilial, destinatario,
        codigoTipoOperacao);
}

std::unique_ptr<RetornoOfstring2> INFe::EnviarXMLNotaFiscal(const StreamBody& arquivo)
{
    return Chama<kOperacoes, "EnviarXMLNotaFiscal", RetornoOfstring2>(rio_, arquivo);
}

std::unique_ptr<RetornoOfboolean2> INFe::VincularNotaFiscal(
    const Protocolos4* protocolo, const ArrayOfNotaFiscalChave& listaNotasFiscaisChaves)
{
    // The items carry the name "NotaFiscalChave" in row 34, not the "NotaFiscal" of the other note
    // lists, so an ArrayOfNotaFiscal can't stand in for this list.
    return Chama<kOperacoes, "VincularNotaFiscal", RetornoOfboolean2>(rio_, protocolo, listaNotasFiscaisChaves);
}
} // namespace freight::fiscal::nfe
