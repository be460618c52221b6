/*
 * Turns typed method calls into SOAP calls driven by one compile-time table. A method names its
 * row as a template argument and passes its own arguments, in the row's order, to Chama together
 * with the object's rio_; the reply comes back as a new object held by a unique_ptr. The same
 * table is registered at start-up and handed out by Operacoes(), so the contract is written once.
 * To change an operation, change its row, its method and the declaration together. The only state
 * the calls share is rio_.
 */
#include "services/freight/fiscal/cte/ICTe.h"

namespace freight::fiscal::cte {

namespace {

// These four are the dotted tails of the contract's namespaces, not full URIs. A row pairs one
// with a parameter name, so a record is looked up where its type was registered. This one is used
// only through Protocolo().
constexpr std::string_view kCargaWs = "Dominio.ObjetosDeValor.WebService.Carga";
// Used by the two CC-e operations and by the rows that take dadosDoMercante, dadosCtes and
// requestAnulacao.
constexpr std::string_view kCTeWs = "Dominio.ObjetosDeValor.WebService.CTe";
// The namespace of the CTe, TokenCte and DadosAverbacao records that callers send. It differs from
// kCTeWs only in its middle part, yet a record given the wrong one of the two would be described
// under a namespace it does not belong to.
constexpr std::string_view kCTeEmbarcador = "Dominio.ObjetosDeValor.Embarcador.CTe";
// Used only through TipoDocumento(), the one enumeration parameter in the table.
constexpr std::string_view kEnumeradores = "Dominio.ObjetosDeValor.Embarcador.Enumeradores";

// The reply type names that several rows share. They carry the C++ spelling, trailing 2 included,
// and must match the result type that the method gives to Chama. This one serves twenty of the
// forty-two rows.
constexpr std::string_view B = "RetornoOfboolean2";
// A page of CT-e documents, the reply of the eight searches that differ only in what they search
// by.
constexpr std::string_view PaginaCTe = "RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2";
// A page of plain ints rather than documents, used by rows 17 and 26.
constexpr std::string_view PaginaInt = "RetornoOfPaginacaoOfint51p1vPsU2";
// A single CT-e without paging, used by rows 14 and 19. Row 35 also returns one CT-e but has a
// reply type of its own, so it does not use this name.
constexpr std::string_view UmCTe = "RetornoOfCTepIzbOyUQ2";

// Parameters that recur with the same name and type are built by a function, so their spelling and
// namespace stand in one place. Only the record is covered here: the int parameters such as
// protocoloCTe and protocoloCarga are separate and are written out in their rows.
constexpr TParametro Protocolo() { return Registro("protocolo", kCargaWs); }
// Corresponds to the methods' TipoDocumentoRetorno argument. Row 19 has no such parameter: it
// takes a text, statusCTe, in that position.
constexpr TParametro TipoDocumento() { return Enumeracao("tipoDocumentoRetorno", kEnumeradores); }

// The contract's rows, by their numbers.
constexpr TOperacao kOperacoes[] = {
    Operacao(1, "BuscarAverbacaoCTes", "RetornoOfPaginacaoOfCTeAverbacaopIzbOyUQ51p1vPsU2",
             {Protocolo(), TipoDocumento(), Inteiro("inicio"), Inteiro("limite")}),
    Operacao(2, "BuscarCTes", PaginaCTe, {Protocolo(), TipoDocumento(), Inteiro("inicio"), Inteiro("limite")}),
    Operacao(3, "BuscarCTesTk", PaginaCTe,
             {Protocolo(), TipoDocumento(), Texto("token"), Inteiro("inicio"), Inteiro("limite")}),
    Operacao(4, "BuscarCTesPorCarga", PaginaCTe,
             {Inteiro("protocoloIntegracaoCarga"), TipoDocumento(), Inteiro("inicio"), Inteiro("limite")}),
    Operacao(5, "BuscarCTesPorOcorrencia", PaginaCTe,
             {Inteiro("protocoloIntegracaoOcorrencia"), TipoDocumento(), Inteiro("inicio"), Inteiro("limite")}),
    Operacao(6, "BuscarCTesPorBoleto", PaginaCTe,
             {Texto("nossoNumeroBoleto"), Texto("numeroBanco"), TipoDocumento(), Inteiro("inicio"), Inteiro("limite")}),
    Operacao(7, "BuscarCTesPorPeriodo", PaginaCTe,
             {Texto("dataInicial"), Texto("dataFinal"), TipoDocumento(), Inteiro("inicio"), Inteiro("limite"),
              Texto("codigoTipoOperacao"), Texto("situacao")}),
    Operacao(8, "BuscarCTesPorPeriodoTk", PaginaCTe,
             {Texto("dataInicial"), Texto("dataFinal"), TipoDocumento(), Inteiro("inicio"), Inteiro("limite"),
              Texto("codigoTipoOperacao"), Texto("situacao"), Texto("token")}),
    Operacao(9, "BuscarCTesComplementaresAguardandoIntegracao", "RetornoOfPaginacaoOfCTeComplementarpIzbOyUQ51p1vPsU2",
             {TipoDocumento(), Texto("codificarUTF8"), Inteiro("inicio"), Inteiro("limite")}),
    Operacao(10, "ConfirmarIntegracaoCTeComplementar", B, {Inteiro("protocoloCTe")}),
    Operacao(11, "GerarCCe", B, {Registro("camposCCe", kCTeWs), Inteiro("protocoloCTe")}),
    Operacao(12, "EnviarCCe", B, {Registro("cce", kCTeWs)}),
    Operacao(13, "ConfirmarRecebimentoCancelamentoCTeComplementar", B, {Inteiro("protocoloCTe")}),
    Operacao(14, "BuscarCTePorProtocolo", UmCTe, {Inteiro("protocoloCTe"), TipoDocumento()}),
    Operacao(15, "InformarPrevisaoPagamentoCTe", B,
             {Inteiro("protocoloCTe"), Texto("dataPrevisaoPagamento"), Texto("observacao")}),
    Operacao(16, "ConfirmarPagamentoCTe", B, {Inteiro("protocoloCTe"), Texto("dataPagamento"), Texto("observacao")}),
    Operacao(17, "BuscarProtocoloCTesCanceladosAguardandoConfirmacaoConsulta", PaginaInt,
             {Inteiro("inicio"), Inteiro("limite")}),
    Operacao(18, "BuscarTitulosPorPeriodo", "RetornoOfPaginacaoOfTitulopIzbOyUQ51p1vPsU2",
             {Inteiro("inicio"), Inteiro("limite"), Texto("dataInicial"), Texto("dataFinal")}),
    Operacao(19, "BuscarCTeCanceladoPorProtocolo", UmCTe, {Inteiro("protocoloCTe"), Texto("statusCTe")}),
    Operacao(20, "ConfirmarConsultaCTeCancelado", B, {Inteiro("protocoloCTe")}),
    Operacao(21, "BuscarOutrosDocsPorPeriodo", PaginaCTe,
             {Texto("dataInicial"), Texto("dataFinal"), TipoDocumento(), Inteiro("inicio"), Inteiro("limite")}),
    Operacao(22, "BuscarFaturaCTes", "RetornoOfPaginacaoOfCTeFaturapIzbOyUQ51p1vPsU2",
             {Protocolo(), TipoDocumento(), Inteiro("inicio"), Inteiro("limite")}),
    Operacao(23, "QuitarTituloCTe", B,
             {Inteiro("codigoTitulo"), Texto("dataPagamento"), Texto("observacao"), Decimal("valorAcrescimo"),
              Decimal("valorDesconto")}),
    Operacao(24, "BuscarFaturasCTePorProtocolo", "RetornoOfFaturasCTepIzbOyUQ2", {Inteiro("protocoloCTe")}),
    Operacao(25, "BuscarNotaFiscal", "RetornoOfDocumentosCTepIzbOyUQ2", {Texto("chaveNFe")}),
    Operacao(26, "BuscarCTesFaturadosPendenteDeIntegracao", PaginaInt, {Inteiro("inicio"), Inteiro("limite")}),
    Operacao(27, "ConfirmarIntegracaoCTeFaturado", B, {Inteiro("protocoloCTe")}),
    Operacao(28, "VerificarSituacaoCTe", "RetornoOfArrayOfSituacaoCTepIzbOyUQ2", {ListaDeTextos("chavesCTe")}),
    Operacao(29, "EnviarArquivoXMLCTe", "RetornoOfstring2", {Fluxo("arquivo")}),
    Operacao(30, "AnularCTe", B,
             {Inteiro("protocoloCTe"), Texto("dataEventoDesacordo"), Decimal("valorCTeSustituicao"),
              Texto("cnpjTomador"), Texto("observacaoCTeAnulacao"), Texto("observacaoCTeSustituicao")}),
    Operacao(31, "IntegrarDadosCTesAnteriores", B, {Protocolo(), ListaDeRegistros("Ctes", kCTeEmbarcador, "CTe")}),
    Operacao(32, "IntegrarCTesAnteriores", B,
             {Protocolo(), ListaDeRegistros("TokensXMLCtes", kCTeEmbarcador, "TokenCte")}),
    Operacao(33, "ReemitirCTesRejeitados", B, {Inteiro("protocoloCarga")}),
    Operacao(34, "RetornarIntegracaoPagamento", B,
             {Registro("retornoIntegracaoPagamento", "Dominio.ObjetosDeValor.Embarcador.Escrituracao")}),
    Operacao(35, "BuscarCTePorChave", "RetornoOfCTe_S2VakUsz2", {Texto("chaveCTe")}),
    Operacao(36, "EnviarCTeAnterior", B,
             {Registro("cte", kCTeEmbarcador), Texto("numeroCarga"), Texto("numeroBooking"), Texto("numeroOS")}),
    Operacao(
        37, "EnviarDadosAverbacao", B,
        {Registro("dadosAverbacao", kCTeEmbarcador), Texto("numeroCarga"), Texto("numeroBooking"), Texto("numeroOS")}),
    Operacao(38, "BuscarDadosAverbacao", "RetornoOfArrayOfDadosAverbacao_S2VakUsz2", {Texto("chaveCTe")}),
    Operacao(39, "SalvarDadosDoMercante", B, {Registro("dadosDoMercante", kCTeWs)}),
    Operacao(40, "IntegrarDadosCTeAnteriores", B, {Registro("dadosCtes", kCTeWs)}),
    Operacao(41, "RealizarAnulacaoGerencial", B, {Registro("requestAnulacao", kCTeWs)}),
    Operacao(42, "EnviarCTe", B, {Registro("cte", kCTeEmbarcador), Inteiro("protocoloCarga")}),
};

// Evaluated while compiling, so a row added out of order, say 43 placed before 42, stops the build
// instead of changing the order that Operacoes() reports. It looks at the table alone and does not
// compare the rows with the methods below.
static_assert(EmOrdem(kOperacoes), "the rows stand in the contract's order");

} // namespace

// The span refers to the constexpr array itself, which lives as long as the program, so nothing is
// copied and the caller may keep it.
std::span<const TOperacao> Operacoes() { return kOperacoes; }

// Registers the very table the methods use, under the same interface name that the constructor
// gives to rio_. The two spellings must agree, or the calls would refer to an interface that has
// no operations bound.
void RegistraICTe() { RegistraContrato("ICTe", kOperacoes); }

// Only the interface name is given here. No endpoint is set, so the caller must supply one through
// RIO() before the first call.
ICTe::ICTe() : rio_("ICTe") {}

// The pattern that the other methods follow: the operation name is a template argument that must
// equal the row's name letter for letter, the result type must be the one the row names, and the
// arguments after rio_ stand in the row's order. Here that is protocolo, tipoDocumentoRetorno,
// inicio, limite.
std::unique_ptr<RetornoOfPaginacaoOfCTeAverbacaopIzbOyUQ51p1vPsU2> ICTe::BuscarAverbacaoCTes(
    const Protocolos2* protocolo, TipoDocumentoRetorno tipoDocumentoRetorno, int inicio, int limite)
{
    return Chama<kOperacoes, "BuscarAverbacaoCTes", RetornoOfPaginacaoOfCTeAverbacaopIzbOyUQ51p1vPsU2>(
        rio_, protocolo, tipoDocumentoRetorno, inicio, limite);
}

// Takes the same four arguments as BuscarAverbacaoCTes, but the reply is a page of CT-e documents.
// The two calls therefore differ only in the name and the result type.
std::unique_ptr<RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2> ICTe::BuscarCTes(const Protocolos2* protocolo,
                                                                           TipoDocumentoRetorno tipoDocumentoRetorno,
                                                                           int inicio, int limite)
{
    return Chama<kOperacoes, "BuscarCTes", RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2>(
        rio_, protocolo, tipoDocumentoRetorno, inicio, limite);
}

// The token stands between the document type and the paging values, as in row 3, and not at the
// end as in BuscarCTesPorPeriodoTk.
std::unique_ptr<RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2> ICTe::BuscarCTesTk(const Protocolos2* protocolo,
                                                                             TipoDocumentoRetorno tipoDocumentoRetorno,
                                                                             const TTexto& token, int inicio,
                                                                             int limite)
{
    return Chama<kOperacoes, "BuscarCTesTk", RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2>(
        rio_, protocolo, tipoDocumentoRetorno, token, inicio, limite);
}

// The load is given as a plain int here, where BuscarCTes takes a Protocolos2 record. An int has
// no null form, so some number is always passed.
std::unique_ptr<RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2> ICTe::BuscarCTesPorCarga(
    int protocoloIntegracaoCarga, TipoDocumentoRetorno tipoDocumentoRetorno, int inicio, int limite)
{
    return Chama<kOperacoes, "BuscarCTesPorCarga", RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2>(
        rio_, protocoloIntegracaoCarga, tipoDocumentoRetorno, inicio, limite);
}

// Has the same C++ parameter types as BuscarCTesPorCarga, so the compiler cannot tell an
// occurrence number from a load number. Only the operation name decides how the service reads it.
std::unique_ptr<RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2> ICTe::BuscarCTesPorOcorrencia(
    int protocoloIntegracaoOcorrencia, TipoDocumentoRetorno tipoDocumentoRetorno, int inicio, int limite)
{
    return Chama<kOperacoes, "BuscarCTesPorOcorrencia", RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2>(
        rio_, protocoloIntegracaoOcorrencia, tipoDocumentoRetorno, inicio, limite);
}

// Two texts select the documents, the boleto number first and the bank number second. Both are
// TTexto, so swapping them would still compile.
std::unique_ptr<RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2> ICTe::BuscarCTesPorBoleto(
    const TTexto& nossoNumeroBoleto, const TTexto& numeroBanco, TipoDocumentoRetorno tipoDocumentoRetorno, int inicio,
    int limite)
{
    return Chama<kOperacoes, "BuscarCTesPorBoleto", RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2>(
        rio_, nossoNumeroBoleto, numeroBanco, tipoDocumentoRetorno, inicio, limite);
}

// The two filters follow the paging values, because row 7 lists them last. Moving them next to the
// dates would read better, but would no longer fit the row.
std::unique_ptr<RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2> ICTe::BuscarCTesPorPeriodo(
    const TTexto& dataInicial, const TTexto& dataFinal, TipoDocumentoRetorno tipoDocumentoRetorno, int inicio,
    int limite, const TTexto& codigoTipoOperacao, const TTexto& situacao)
{
    return Chama<kOperacoes, "BuscarCTesPorPeriodo", RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2>(
        rio_, dataInicial, dataFinal, tipoDocumentoRetorno, inicio, limite, codigoTipoOperacao, situacao);
}

// Row 8 is row 7 with the token added at the end. A change to the parameters of one usually has to
// be weighed for the other.
std::unique_ptr<RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2> ICTe::BuscarCTesPorPeriodoTk(
    const TTexto& dataInicial, const TTexto& dataFinal, TipoDocumentoRetorno tipoDocumentoRetorno, int inicio,
    int limite, const TTexto& codigoTipoOperacao, const TTexto& situacao, const TTexto& token)
{
    return Chama<kOperacoes, "BuscarCTesPorPeriodoTk", RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2>(
        rio_, dataInicial, dataFinal, tipoDocumentoRetorno, inicio, limite, codigoTipoOperacao, situacao, token);
}

// There is no protocol or period to search by: the document type, codificarUTF8 and the paging
// values are all that is sent. The flag is a text in the contract, not a boolean, so what the
// caller writes is what travels.
std::unique_ptr<RetornoOfPaginacaoOfCTeComplementarpIzbOyUQ51p1vPsU2>
ICTe::BuscarCTesComplementaresAguardandoIntegracao(TipoDocumentoRetorno tipoDocumentoRetorno,
                                                   const TTexto& codificarUTF8, int inicio, int limite)
{
    return Chama<kOperacoes, "BuscarCTesComplementaresAguardandoIntegracao",
                 RetornoOfPaginacaoOfCTeComplementarpIzbOyUQ51p1vPsU2>(rio_, tipoDocumentoRetorno, codificarUTF8,
                                                                       inicio, limite);
}

// The first of the calls that send one protocol number and get a boolean envelope back. Such calls
// share one shape, so a wrong operation name copied from a neighbour would still compile.
std::unique_ptr<RetornoOfboolean2> ICTe::ConfirmarIntegracaoCTeComplementar(int protocoloCTe)
{
    return Chama<kOperacoes, "ConfirmarIntegracaoCTeComplementar", RetornoOfboolean2>(rio_, protocoloCTe);
}

// The record comes before the number, as in row 11. The correction's fields and the CT-e they
// belong to are separate arguments, so the record need not be altered to aim at another document.
std::unique_ptr<RetornoOfboolean2> ICTe::GerarCCe(const CamposCCe2* camposCCe, int protocoloCTe)
{
    return Chama<kOperacoes, "GerarCCe", RetornoOfboolean2>(rio_, camposCCe, protocoloCTe);
}

// Sends a CCe2 record alone, with no protocol number beside it, unlike GerarCCe.
std::unique_ptr<RetornoOfboolean2> ICTe::EnviarCCe(const CCe2* cce)
{
    return Chama<kOperacoes, "EnviarCCe", RetornoOfboolean2>(rio_, cce);
}

// Same int argument and same reply type as ConfirmarIntegracaoCTeComplementar; the template name
// alone keeps the two confirmations apart.
std::unique_ptr<RetornoOfboolean2> ICTe::ConfirmarRecebimentoCancelamentoCTeComplementar(int protocoloCTe)
{
    return Chama<kOperacoes, "ConfirmarRecebimentoCancelamentoCTeComplementar", RetornoOfboolean2>(rio_, protocoloCTe);
}

// Returns one document in its envelope, so there are no paging arguments.
std::unique_ptr<RetornoOfCTepIzbOyUQ2> ICTe::BuscarCTePorProtocolo(int protocoloCTe,
                                                                   TipoDocumentoRetorno tipoDocumentoRetorno)
{
    return Chama<kOperacoes, "BuscarCTePorProtocolo", RetornoOfCTepIzbOyUQ2>(rio_, protocoloCTe, tipoDocumentoRetorno);
}

// The date goes before the remark. Both are texts, and neither is parsed or checked in this
// method.
std::unique_ptr<RetornoOfboolean2> ICTe::InformarPrevisaoPagamentoCTe(int protocoloCTe,
                                                                      const TTexto& dataPrevisaoPagamento,
                                                                      const TTexto& observacao)
{
    return Chama<kOperacoes, "InformarPrevisaoPagamentoCTe", RetornoOfboolean2>(rio_, protocoloCTe,
                                                                                dataPrevisaoPagamento, observacao);
}

// Matches InformarPrevisaoPagamentoCTe in its C++ types, but the date is sent under the name
// dataPagamento instead of dataPrevisaoPagamento.
std::unique_ptr<RetornoOfboolean2> ICTe::ConfirmarPagamentoCTe(int protocoloCTe, const TTexto& dataPagamento,
                                                               const TTexto& observacao)
{
    return Chama<kOperacoes, "ConfirmarPagamentoCTe", RetornoOfboolean2>(rio_, protocoloCTe, dataPagamento, observacao);
}

// The page holds ints, so a caller who wants a document has to make a further call for it. With
// inicio 0 and limite 50, those two numbers are the whole request.
std::unique_ptr<RetornoOfPaginacaoOfint51p1vPsU2> ICTe::BuscarProtocoloCTesCanceladosAguardandoConfirmacaoConsulta(
    int inicio, int limite)
{
    return Chama<kOperacoes, "BuscarProtocoloCTesCanceladosAguardandoConfirmacaoConsulta",
                 RetornoOfPaginacaoOfint51p1vPsU2>(rio_, inicio, limite);
}

// The paging values come first here, ahead of the dates, which reverses the order of the CT-e
// period searches. The types differ, so arguments written in the other order are unlikely to
// compile.
std::unique_ptr<RetornoOfPaginacaoOfTitulopIzbOyUQ51p1vPsU2> ICTe::BuscarTitulosPorPeriodo(int inicio, int limite,
                                                                                           const TTexto& dataInicial,
                                                                                           const TTexto& dataFinal)
{
    return Chama<kOperacoes, "BuscarTitulosPorPeriodo", RetornoOfPaginacaoOfTitulopIzbOyUQ51p1vPsU2>(
        rio_, inicio, limite, dataInicial, dataFinal);
}

// Shares its reply type with BuscarCTePorProtocolo, but the second argument is a status text and
// not the document type.
std::unique_ptr<RetornoOfCTepIzbOyUQ2> ICTe::BuscarCTeCanceladoPorProtocolo(int protocoloCTe, const TTexto& statusCTe)
{
    return Chama<kOperacoes, "BuscarCTeCanceladoPorProtocolo", RetornoOfCTepIzbOyUQ2>(rio_, protocoloCTe, statusCTe);
}

// Confirms one number per call. A caller who has read a page of fifty numbers therefore makes
// fifty calls to confirm them all.
std::unique_ptr<RetornoOfboolean2> ICTe::ConfirmarConsultaCTeCancelado(int protocoloCTe)
{
    return Chama<kOperacoes, "ConfirmarConsultaCTeCancelado", RetornoOfboolean2>(rio_, protocoloCTe);
}

// Uses the dates, document type and paging of BuscarCTesPorPeriodo without its two filters, and
// replies with the same page type.
std::unique_ptr<RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2> ICTe::BuscarOutrosDocsPorPeriodo(
    const TTexto& dataInicial, const TTexto& dataFinal, TipoDocumentoRetorno tipoDocumentoRetorno, int inicio,
    int limite)
{
    return Chama<kOperacoes, "BuscarOutrosDocsPorPeriodo", RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2>(
        rio_, dataInicial, dataFinal, tipoDocumentoRetorno, inicio, limite);
}

// The request is the same as for BuscarCTes, but the page holds CTeFatura items, hence the
// separate result type.
std::unique_ptr<RetornoOfPaginacaoOfCTeFaturapIzbOyUQ51p1vPsU2> ICTe::BuscarFaturaCTes(
    const Protocolos2* protocolo, TipoDocumentoRetorno tipoDocumentoRetorno, int inicio, int limite)
{
    return Chama<kOperacoes, "BuscarFaturaCTes", RetornoOfPaginacaoOfCTeFaturapIzbOyUQ51p1vPsU2>(
        rio_, protocolo, tipoDocumentoRetorno, inicio, limite);
}

// The increase comes before the discount, and both are pointers to the same type, so exchanging
// them would compile and send the wrong amounts. An amount that does not apply still needs a
// decimal object, for instance one holding zero, because null is refused.
std::unique_ptr<RetornoOfboolean2> ICTe::QuitarTituloCTe(int codigoTitulo, const TTexto& dataPagamento,
                                                         const TTexto& observacao,
                                                         const soap::TXSDecimal* valorAcrescimo,
                                                         const soap::TXSDecimal* valorDesconto)
{
    return Chama<kOperacoes, "QuitarTituloCTe", RetornoOfboolean2>(rio_, codigoTitulo, dataPagamento, observacao,
                                                                   valorAcrescimo, valorDesconto);
}

// Looks up by one CT-e number and replies with a FaturasCTe envelope without paging, unlike
// BuscarFaturaCTes, which takes the protocol record and pages.
std::unique_ptr<RetornoOfFaturasCTepIzbOyUQ2> ICTe::BuscarFaturasCTePorProtocolo(int protocoloCTe)
{
    return Chama<kOperacoes, "BuscarFaturasCTePorProtocolo", RetornoOfFaturasCTepIzbOyUQ2>(rio_, protocoloCTe);
}

// The only lookup here made by an NF-e key. The key is forwarded as text, without a length or
// digit check in this method.
std::unique_ptr<RetornoOfDocumentosCTepIzbOyUQ2> ICTe::BuscarNotaFiscal(const TTexto& chaveNFe)
{
    return Chama<kOperacoes, "BuscarNotaFiscal", RetornoOfDocumentosCTepIzbOyUQ2>(rio_, chaveNFe);
}

// Has the same signature as BuscarProtocoloCTesCanceladosAguardandoConfirmacaoConsulta, so a
// mix-up of the two names would yield well-formed but unrelated numbers.
std::unique_ptr<RetornoOfPaginacaoOfint51p1vPsU2> ICTe::BuscarCTesFaturadosPendenteDeIntegracao(int inicio, int limite)
{
    return Chama<kOperacoes, "BuscarCTesFaturadosPendenteDeIntegracao", RetornoOfPaginacaoOfint51p1vPsU2>(rio_, inicio,
                                                                                                          limite);
}

// Another confirmation of one number; it works through the same row shape as
// ConfirmarIntegracaoCTeComplementar but has its own operation name.
std::unique_ptr<RetornoOfboolean2> ICTe::ConfirmarIntegracaoCTeFaturado(int protocoloCTe)
{
    return Chama<kOperacoes, "ConfirmarIntegracaoCTeFaturado", RetornoOfboolean2>(rio_, protocoloCTe);
}

// Takes many keys in one request and returns an array of situations, so one call can stand for
// several lookups.
std::unique_ptr<RetornoOfArrayOfSituacaoCTepIzbOyUQ2> ICTe::VerificarSituacaoCTe(const ArrayOfstring& chavesCTe)
{
    return Chama<kOperacoes, "VerificarSituacaoCTe", RetornoOfArrayOfSituacaoCTepIzbOyUQ2>(rio_, chavesCTe);
}

// The only operation whose argument is a stream, which row 29 describes with Fluxo. It replies
// with a string envelope, not the boolean one that most sending calls use.
std::unique_ptr<RetornoOfstring2> ICTe::EnviarArquivoXMLCTe(const StreamBody& arquivo)
{
    return Chama<kOperacoes, "EnviarArquivoXMLCTe", RetornoOfstring2>(rio_, arquivo);
}

// The decimal sits between two texts, and the last three texts are adjacent: the CNPJ, the
// annulment remark, the substitution remark. The compiler cannot catch an exchange among those
// three.
std::unique_ptr<RetornoOfboolean2> ICTe::AnularCTe(int protocoloCTe, const TTexto& dataEventoDesacordo,
                                                   const soap::TXSDecimal* valorCTeSustituicao,
                                                   const TTexto& cnpjTomador, const TTexto& observacaoCTeAnulacao,
                                                   const TTexto& observacaoCTeSustituicao)
{
    return Chama<kOperacoes, "AnularCTe", RetornoOfboolean2>(rio_, protocoloCTe, dataEventoDesacordo,
                                                             valorCTeSustituicao, cnpjTomador, observacaoCTeAnulacao,
                                                             observacaoCTeSustituicao);
}

// The row gives the list's items the name CTe in the Embarcador.CTe namespace, the same namespace
// as for the single records that EnviarCTe sends.
std::unique_ptr<RetornoOfboolean2> ICTe::IntegrarDadosCTesAnteriores(const Protocolos2* protocolo,
                                                                     const ArrayOfCTe2& Ctes)
{
    return Chama<kOperacoes, "IntegrarDadosCTesAnteriores", RetornoOfboolean2>(rio_, protocolo, Ctes);
}

// Sends tokens in place of the documents themselves; apart from the list's name and item type, the
// row is the same as the one before it.
std::unique_ptr<RetornoOfboolean2> ICTe::IntegrarCTesAnteriores(const Protocolos2* protocolo,
                                                                const ArrayOfTokenCte& TokensXMLCtes)
{
    return Chama<kOperacoes, "IntegrarCTesAnteriores", RetornoOfboolean2>(rio_, protocolo, TokensXMLCtes);
}

// The number is that of a load, not of a CT-e, so one call concerns the load as a whole.
std::unique_ptr<RetornoOfboolean2> ICTe::ReemitirCTesRejeitados(int protocoloCarga)
{
    return Chama<kOperacoes, "ReemitirCTesRejeitados", RetornoOfboolean2>(rio_, protocoloCarga);
}

// The single row in the Escrituracao namespace, which is why that name is written out in the table
// and has no constant.
std::unique_ptr<RetornoOfboolean2> ICTe::RetornarIntegracaoPagamento(
    const RetornoIntegracaoPagamento2* retornoIntegracaoPagamento)
{
    return Chama<kOperacoes, "RetornarIntegracaoPagamento", RetornoOfboolean2>(rio_, retornoIntegracaoPagamento);
}

// The reply type differs from the one BuscarCTePorProtocolo returns, although both wrap one CT-e.
// Code that handles one cannot take the other.
std::unique_ptr<RetornoOfCTe_S2VakUsz2> ICTe::BuscarCTePorChave(const TTexto& chaveCTe)
{
    return Chama<kOperacoes, "BuscarCTePorChave", RetornoOfCTe_S2VakUsz2>(rio_, chaveCTe);
}

// Three texts follow the record in the order load, booking, OS. Here the load is a text number,
// not the int protocol that EnviarCTe expects.
std::unique_ptr<RetornoOfboolean2> ICTe::EnviarCTeAnterior(const CTe3* cte, const TTexto& numeroCarga,
                                                           const TTexto& numeroBooking, const TTexto& numeroOS)
{
    return Chama<kOperacoes, "EnviarCTeAnterior", RetornoOfboolean2>(rio_, cte, numeroCarga, numeroBooking, numeroOS);
}

// Carries the same three trailing texts as EnviarCTeAnterior, with an endorsement record in place
// of the CT-e.
std::unique_ptr<RetornoOfboolean2> ICTe::EnviarDadosAverbacao(const DadosAverbacao2* dadosAverbacao,
                                                              const TTexto& numeroCarga, const TTexto& numeroBooking,
                                                              const TTexto& numeroOS)
{
    return Chama<kOperacoes, "EnviarDadosAverbacao", RetornoOfboolean2>(rio_, dadosAverbacao, numeroCarga,
                                                                        numeroBooking, numeroOS);
}

// Returns an array in one envelope without paging, so the whole answer arrives in a single reply.
std::unique_ptr<RetornoOfArrayOfDadosAverbacao_S2VakUsz2> ICTe::BuscarDadosAverbacao(const TTexto& chaveCTe)
{
    return Chama<kOperacoes, "BuscarDadosAverbacao", RetornoOfArrayOfDadosAverbacao_S2VakUsz2>(rio_, chaveCTe);
}

// Everything travels inside the one record; there is no separate key or protocol argument.
std::unique_ptr<RetornoOfboolean2> ICTe::SalvarDadosDoMercante(const DadosDoMercante2* dadosDoMercante)
{
    return Chama<kOperacoes, "SalvarDadosDoMercante", RetornoOfboolean2>(rio_, dadosDoMercante);
}

// Differs by one letter from IntegrarDadosCTesAnteriores and is another operation: it takes one
// DadosCTes2 record, without a protocol.
std::unique_ptr<RetornoOfboolean2> ICTe::IntegrarDadosCTeAnteriores(const DadosCTes2* dadosCtes)
{
    return Chama<kOperacoes, "IntegrarDadosCTeAnteriores", RetornoOfboolean2>(rio_, dadosCtes);
}

// The request record is the only argument, where AnularCTe spreads its data over six.
std::unique_ptr<RetornoOfboolean2> ICTe::RealizarAnulacaoGerencial(const RequestAnulacaoGerencial2* requestAnulacao)
{
    return Chama<kOperacoes, "RealizarAnulacaoGerencial", RetornoOfboolean2>(rio_, requestAnulacao);
}

// The last row. It takes the same CTe3 record as EnviarCTeAnterior, followed by an int load
// protocol.
std::unique_ptr<RetornoOfboolean2> ICTe::EnviarCTe(const CTe3* cte, int protocoloCarga)
{
    return Chama<kOperacoes, "EnviarCTe", RetornoOfboolean2>(rio_, cte, protocoloCarga);
}

} // namespace freight::fiscal::cte
