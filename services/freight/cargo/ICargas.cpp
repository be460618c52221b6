/*
 * Describes a SOAP contract as a compile-time table of 101 numbered operations and gives each of
 * them one typed method. A row holds the operation's name, the name of its result type and its
 * parameters in order. A method passes the same name, the matching C++ result class and its
 * arguments to the local Chama, which adds the table and hands over to freight::Chama. The methods
 * share the object's rio_ and keep nothing between calls. Because name, result and parameter order
 * stand in both the row and the method, a change to one has to be made in the other.
 */
#include "services/freight/cargo/ICargas.h"

namespace freight::cargo {

namespace {

// Shared by the rows whose records or record lists carry this dotted name, so an edit here reaches
// all of them at once. Rows 12, 14, 30, 34, 40 and 81 write a different name in place for one of
// their parameters and would not follow such an edit.
constexpr std::string_view kCarga = "Dominio.ObjetosDeValor.WebService.Carga";
// Differs from kCarga only in the middle part, Embarcador against WebService. Rows 9, 18 and 82
// use it, and row 82 needs both: modeloVeicular takes this one and protocolo takes kCarga. Both
// are plain string views, so exchanging them would still compile.
constexpr std::string_view kEmbarcadorCarga = "Dominio.ObjetosDeValor.Embarcador.Carga";
// Used by row 1 alone. The record there is passed as Carregamento4, while row 9 passes a
// Carregamento3 under kEmbarcadorCarga, so the two similar parameters are separate types with
// separate names.
constexpr std::string_view kEncaixeRetira = "Dominio.ObjetosDeValor.WebService.Carregamento.EncaixeRetira";
// Goes with the one enumerated parameter of the table, forma in row 49. An enumeration takes a
// dotted name as a record does, whereas Inteiro, Texto, Logico and Decimal need the parameter name
// only.
constexpr std::string_view kEnumeradores = "Dominio.Enumeradores";
// Belongs to valorFrete in row 33. The protocolo beside it in the same row keeps kCarga, so the
// name is chosen per parameter and not per operation.
constexpr std::string_view kFrete = "Dominio.ObjetosDeValor.Embarcador.Frete";
// Belongs to produto in row 98. Row 81 also names something ending in Pedido, but under WebService
// instead of Embarcador, which is why it spells its own name and cannot use this constant.
constexpr std::string_view kPedido = "Dominio.ObjetosDeValor.Embarcador.Pedido";

// The text equals the name of the C++ class that the methods of these rows pass as their result
// type. To give an operation another result, change the string in its row, the template argument
// in its method and the method's return type together.
constexpr std::string_view B = "RetornoOfboolean2";
// Result name of rows 22, 79, 80, 83 and 85, whose methods return RetornoOfstring2. As with the
// constant above, row and method have to name the same type.
constexpr std::string_view S = "RetornoOfstring2";

// The contract's rows, by their numbers.
constexpr TOperacao kOperacoes[] = {
    Operacao(1, "GerarEncaixeRetira", "RetornoOfArrayOfProtocolosVQbIXuKl2",
             {Registro("carregamentoIntegracao", kEncaixeRetira)}),
    Operacao(2, "AtualizarPLPeObejtoPostalCorreios", B,
             {ListaDeRegistros("postagensCorreios", kCarga, "PostagemCorreios")}),
    Operacao(3, "RecebimentoBooking", B, {Registro("booking", kCarga)}),
    Operacao(4, "SolicitarPreCalculoCarga", B, {Registro("cargaIntegracaoPreCalculo", kCarga)}),
    Operacao(5, "InformarRotaCarga", B, {Registro("rotaFrete", kCarga)}),
    Operacao(6, "IntegrarValePedagioCarga", B, {Registro("integracaoValePedagio", kCarga)}),
    Operacao(7, "InformarDadosTransporteCarga", B, {Registro("dadosTransporte", kCarga)}),
    Operacao(8, "InformarEmbarqueContainer", B, {Registro("embarqueContainer", kCarga)}),
    Operacao(9, "GerarCarregamento", "RetornoOfint2", {Registro("carregamento", kEmbarcadorCarga)}),
    Operacao(10, "AjustarDatasPedido", B, {Registro("ajusteDatasPedido", kCarga)}),
    Operacao(11, "CallbackIntegracaoBooking", B, {Registro("retornoBooking", kCarga)}),
    Operacao(12, "SalvarDocumentoTransporte", "RetornoOfint2",
             {Registro("documentoTransporte", "Dominio.ObjetosDeValor.WebService.Rest")}),
    Operacao(13, "AdicionarCargaCompleta", "RetornoOfint2", {Registro("cargaIntegracaoCompleta", kCarga)}),
    Operacao(14, "EnviarCancelamentoCarga", B,
             {Registro("envioCancelamentoCarga", "Dominio.ObjetosDeValor.WebService.CargaCancelamento")}),
    Operacao(15, "EnviarCargaDocumentos", B, {Registro("cargaDocumentos", kCarga)}),
    Operacao(16, "ConfirmarFrete", B, {Registro("protocolo", kCarga)}),
    Operacao(17, "InformarSeparacaoMercadoria", B,
             {Inteiro("protocolo"), Inteiro("percentualSeparacao"), Logico("separacaoMercadoriaConfirmada")}),
    Operacao(18, "SalvarNavioViagemDirecao", B, {Registro("viagem", kEmbarcadorCarga)}),
    Operacao(19, "AlterarQuantidadeContainerBooking", B, {Inteiro("novaQuantidade"), Texto("numeroBooking")}),
    Operacao(20, "BuscarCargasPorTransportador", "RetornoOfArrayOfCargaVQbIXuKl2", {}),
    Operacao(21, "BuscarCargasPorTransportadorV2", "RetornoOfArrayOfCargaVQbIXuKl2",
             {LogicoNil("naoRetornarCargasComplementares")}),
    Operacao(22, "ConfirmarIntegracaoCargaTransportador", S, {Inteiro("protocolo")}),
    Operacao(23, "EncerrarCarga", B, {Inteiro("protocoloIntegracaoCarga"), Texto("ObservacaoEncerramento")}),
    Operacao(24, "BuscaTiposDeOperacao", "RetornoOfPaginacaoOfTipoOperacaoYCIsJlsP51p1vPsU2",
             {Inteiro("inicio"), Inteiro("limite")}),
    Operacao(25, "BuscarModelosVeiculares", "RetornoOfPaginacaoOfModeloVeicularYCIsJlsP51p1vPsU2",
             {Inteiro("inicio"), Inteiro("limite")}),
    Operacao(26, "BuscarTiposDeCargaEmbarcador", "RetornoOfPaginacaoOfTipoCargaEmbarcadorYCIsJlsP51p1vPsU2",
             {Inteiro("inicio"), Inteiro("limite")}),
    Operacao(27, "ConsultarCargaAtivaPorNumero", "RetornoOfProtocolosVQbIXuKl2", {Texto("numeroCarga")}),
    Operacao(28, "AtualizarPedido", B,
             {Registro("dadosIntegracao", kCarga), Inteiro("protocoloCarga"), Inteiro("protocoloPedido")}),
    Operacao(29, "AdicionarCarga", "RetornoOfProtocolosVQbIXuKl2", {Registro("cargaIntegracao", kCarga)}),
    Operacao(30, "AdicionarAgrupamentoDeCargas", "RetornoOfint2",
             {Registro("Agrupador", "Dominio.ObjetosDeValor.WebService.Carga.Agrupamento")}),
    Operacao(31, "AgruparCargas", "RetornoOfint2", {ListaDeInteiros("ProtocoloCargas")}),
    Operacao(32, "AtualizarCarga", B, {Registro("cargaIntegracao", kCarga), Registro("protocolo", kCarga)}),
    Operacao(33, "AtualizarValorFrete", B, {Registro("protocolo", kCarga), Registro("valorFrete", kFrete)}),
    Operacao(34, "AtualizarStatusPreCarga", B,
             {Registro("protocolo", kCarga),
              ListaDeRegistros("etapas", "Dominio.ObjetosDeValor.WebService.GestaoPatio", "AtualizacaoStatusEtapa")}),
    Operacao(35, "AtualizarRolagemCarga", B,
             {Registro("cargaAtualizacaoRolagem", kCarga), Registro("protocolo", kCarga)}),
    Operacao(36, "BuscarCarga", "RetornoOfArrayOfCargaIntegracaoVQbIXuKl2", {Registro("protocolo", kCarga)}),
    Operacao(37, "BuscarCargasAgrupadasAguardandoIntegracao",
             "RetornoOfArrayOfCargaAgrupadaAguardandoIntegracaoVQbIXuKl2", {}),
    Operacao(38, "ConfirmarIntegracaoCargasAgrupadas", B, {ListaDeInteiros("ListaProtocoloCarga")}),
    Operacao(39, "BuscarSituacaoCarga", "RetornoOfArrayOfCargaSituacaoVQbIXuKl2", {Registro("protocolo", kCarga)}),
    Operacao(40, "BuscarDocumentacao", "RetornoOfArrayOfDocumentacaooGuvdyq52",
             {Registro("protocolo", "Dominio.ObjetosDeValor.Embarcador.Documentos")}),
    Operacao(41, "BuscarDocumentacoesPendentesIntegracao", "RetornoOfPaginacaoOfProtocolosoGuvdyq551p1vPsU2",
             {Inteiro("inicio"), Inteiro("limite")}),
    Operacao(42, "BuscarCargasPendentesIntegracao", "RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU2",
             {Inteiro("inicio"), Inteiro("limite"), Texto("codigoIntegracaoTipoOperacao"),
              Texto("codigoIntegracaoFilial")}),
    Operacao(43, "BuscarCargasRedespachoPendenteIntegracao", "RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU2",
             {Inteiro("inicio"), Inteiro("limite")}),
    Operacao(44, "AdicionarPedido", "RetornoOfProtocolosVQbIXuKl2",
             {Registro("protocolo", kCarga), Registro("cargaIntegracao", kCarga)}),
    Operacao(45, "TransferirPedidoEntreCargas", B,
             {Registro("protocoloOriginal", kCarga), Registro("protocoloFinal", kCarga)}),
    Operacao(46, "RemoverPedido", B, {Registro("protocolo", kCarga)}),
    Operacao(47, "ConfirmarIntegracaoCarga", B, {Registro("protocolo", kCarga)}),
    Operacao(48, "FecharCarga", B, {Inteiro("protocoloIntegracaoCarga")}),
    Operacao(49, "AverbarCarga", B,
             {Inteiro("protocoloIntegracaoCarga"), Inteiro("codigoBooking"), Texto("numeroBooking"),
              Inteiro("codigoOrdemServico"), Texto("numeroOrgemServico"), Enumeracao("forma", kEnumeradores),
              Decimal("novoValorMercadoria")}),
    Operacao(50, "BloquearCancelamentoCarga", B,
             {Inteiro("protocoloIntegracaoCarga"), Inteiro("codigoBooking"), Texto("numeroBooking"),
              Inteiro("codigoOrdemServico"), Texto("numeroOrgemServico")}),
    Operacao(51, "InformarSinitroAvariaCarga", B,
             {Inteiro("protocoloIntegracaoCarga"), Inteiro("codigoBooking"), Texto("numeroBooking"),
              Inteiro("codigoOrdemServico"), Texto("numeroOrgemServico"), Texto("chaveCTe")}),
    Operacao(52, "BuscarCargasAguardandoConfirmacaoCancelamento", "RetornoOfPaginacaoOfint51p1vPsU2",
             {Inteiro("inicio"), Inteiro("limite")}),
    Operacao(53, "ConfirmarRecebimentoCancelamentoCarga", B, {Inteiro("protocoloIntegracaoCarga")}),
    Operacao(54, "SolicitarCancelamentoDaCarga", "RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX2",
             {Inteiro("protocoloIntegracaoCarga"), Texto("motivoDoCancelamento"),
              Texto("usuarioERPSolicitouCancelamento")}),
    Operacao(55, "SolicitarCancelamentoDosDocumentosDaCarga", "RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX2",
             {Inteiro("protocoloIntegracaoCarga"), Texto("motivoDoCancelamento"),
              Texto("usuarioERPSolicitouCancelamento")}),
    Operacao(56, "SolicitarCancelamentoDoPedido", "RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX2",
             {Inteiro("protocoloIntegracaoPedido"), Texto("motivoDoCancelamento")}),
    Operacao(57, "ConsultarDetalhesCancelamentoDaCarga", "RetornoOfCargaCancelamentoVQbIXuKl2",
             {Inteiro("protocoloIntegracaoCarga")}),
    Operacao(58, "ConsultarDetalhesCancelamentoDocumentosDaCarga", "RetornoOfCargaCancelamentoVQbIXuKl2",
             {Inteiro("protocoloIntegracaoCarga")}),
    Operacao(59, "ConsultarRateioFreteProdutos", "RetornoOfArrayOfRateioFreteProdutoknUzgH842",
             {Registro("protocolo", kCarga)}),
    Operacao(60, "BuscarCargaPorCodigosIntegracao", "RetornoOfArrayOfCargaIntegracaoVQbIXuKl2",
             {Registro("codigosIntegracao", kCarga)}),
    Operacao(61, "BuscarResumoCargaPorCodigosIntegracao", "RetornoOfCargapqvO6z3K2",
             {Registro("codigosIntegracao", kCarga)}),
    Operacao(62, "BuscarCarregamentoEmMontagemPendenteIntegracao", "RetornoOfPaginacaoOfCarregamentoYCIsJlsP51p1vPsU2",
             {Inteiro("inicio"), Inteiro("limite")}),
    Operacao(63, "BuscarCarregamentosPendentesIntegracao", "RetornoOfPaginacaoOfCarregamentoYCIsJlsP51p1vPsU2",
             {Inteiro("inicio"), Inteiro("limite")}),
    Operacao(64, "BuscarPreCarga", "RetornoOfCarregamentoPreCargaYCIsJlsP2", {Inteiro("protocoloPreCarga")}),
    Operacao(65, "ConfirmarIntegracaoCarregamento", B, {Inteiro("protocolo")}),
    Operacao(66, "ConfirmarIntegracaoCarregamentoEmMontagem", B, {Inteiro("protocolo")}),
    Operacao(67, "VincularCargas", B, {ListaDeRegistros("protocolos", kCarga, "Protocolos")}),
    Operacao(68, "BloquearCargaFilaCarregamento", B, {Inteiro("protocolo")}),
    Operacao(69, "LiberarCargaFilaCarregamento", B, {Inteiro("protocolo")}),
    Operacao(70, "LiberarEmissaoSemNFe", B, {Inteiro("protocoloIntegracaoCarga")}),
    Operacao(71, "SolicitarEnvioEmailDocumentosDaCarga", B, {Inteiro("protocoloIntegracaoCarga"), Texto("emails")}),
    Operacao(72, "ConfirmarImpressaoCarga", B, {Inteiro("protocolo")}),
    Operacao(73, "ConfirmarIntegracaoCargaComCanhotosDigitalizados", B, {Inteiro("protocolo")}),
    Operacao(74, "AlterarNumeroCarga", B, {Inteiro("protocoloCarga"), Texto("numeroCarga")}),
    Operacao(75, "RemoverOutrosNumerosCarga", B, {Inteiro("protocoloCarga"), Texto("numeroCarga")}),
    Operacao(76, "ConsultarCargaPedido", B, {Inteiro("protocoloPedido")}),
    Operacao(77, "InformarInicioViagemCarga", B, {Inteiro("protocoloCarga"), Texto("dataHora")}),
    Operacao(78, "BuscarCargasCanceladasPorTransportador", "RetornoOfArrayOfCargaCancelamentog6I2ue_Sm2", {}),
    Operacao(79, "ConfirmarIntegracaoCancelamentoTransportador", S, {Inteiro("protocolo")}),
    Operacao(80, "BuscarDiarioBordo", S, {Inteiro("protocoloCarga")}),
    Operacao(81, "AlterarPedido", B, {Registro("alteracaoPedido", "Dominio.ObjetosDeValor.WebService.Pedido")}),
    Operacao(82, "AtualizarModeloVeicularCarga", B,
             {Registro("modeloVeicular", kEmbarcadorCarga), Registro("protocolo", kCarga)}),
    Operacao(83, "BuscarReciboValePedagio", S, {Inteiro("protocoloCarga")}),
    Operacao(84, "BuscarListaReciboValePedagio", "RetornoOfArrayOfstringuHEDJ7Dj2", {Inteiro("protocoloCarga")}),
    Operacao(85, "BuscarDocumentoCIOT", S, {Inteiro("protocoloCarga")}),
    Operacao(86, "ConsultarAlteracoesPedidosFinalizadas", "RetornoOfPaginacaoOfRetornoAlteracaoPedidoR2jBdO9H51p1vPsU2",
             {Inteiro("inicio"), Inteiro("limite")}),
    Operacao(87, "BuscarCargasComCanhotosDigitalizados", "RetornoOfPaginacaoOfint51p1vPsU2",
             {Inteiro("inicio"), Inteiro("limite")}),
    Operacao(88, "CriarFaixaTemperatura", B,
             {Texto("codigoIntegracao"), Texto("descricao"), Decimal("faixaInicial"), Decimal("faixaFinal")}),
    Operacao(89, "AtualizarFaixaTemperatura", B,
             {Texto("codigoIntegracao"), Texto("descricao"), DecimalNil("faixaInicial"), DecimalNil("faixaFinal")}),
    Operacao(90, "BuscarEDINotfisCargas", "RetornoOfArrayOfEDINotfisYCIsJlsP2", {Texto("dataHoraInicio")}),
    Operacao(91, "BuscarAgrupamentoCarga", "RetornoOfAgrupamentoCargaYCIsJlsP2", {Inteiro("protocoloCarga")}),
    Operacao(92, "ConfirmarConsultaAlteracoesPedidosFinalizadas", B, {ListaDeInteiros("protocolosIntegracaoPedido")}),
    Operacao(93, "BuscarCargaPedidoDestinado", "RetornoOfArrayOfCargaVQbIXuKl2", {}),
    Operacao(94, "BuscarDetalhesValePedagio", "RetornoOfPaginacaoOfValePedagioVQbIXuKl51p1vPsU2",
             {Inteiro("protocoloCarga")}),
    Operacao(95, "ConfirmarIntegracaoCargaPedidoDestinado", B, {Inteiro("protocolo")}),
    Operacao(96, "DisponibilizarCargaPedidosDestinadoParaSeparacao", B,
             {ListaDeRegistros("pedidos", kCarga, "Pedido")}),
    Operacao(97, "BuscarCargaPorTransportador", "RetornoOfCargaVQbIXuKl2", {Inteiro("protocoloCarga")}),
    Operacao(98, "SalvarProduto", B, {Registro("produto", kPedido)}),
    Operacao(99, "IniciarViagem", B, {Texto("chaveCTe"), Texto("dataInicioViagem"), Texto("nomeEmpurrador")}),
    Operacao(100, "FinalizarViagem", B, {Texto("chaveCTe"), Texto("dataFinalViagem")}),
    Operacao(101, "AtualizarPrevisaoEntrega", B, {Texto("chaveCTe"), Texto("dataPrevisaoEntrega")}),
};

// Evaluated while compiling, so a table that EmOrdem rejects never builds. Put a new row where its
// number belongs, for example 102 after AtualizarPrevisaoEntrega. The methods below follow another
// order, which has no effect because they refer to their rows by name.
static_assert(EmOrdem(kOperacoes), "the rows stand in the contract's order");

// Binds this contract's table so that a method states only the operation name and the result
// class. Nome is a template parameter and must therefore be a compile-time constant, which rules
// out a name built at run time. R appears only in the return type and cannot be deduced, so it has
// to be written out. The argument types are deduced, so nothing is converted on the way: an int
// arrives as int and a record pointer as that same pointer. Arguments go in the order of the row's
// parameters.
template <detail::TNome Nome, class R, class... A>
std::unique_ptr<R> Chama(soap::THTTPRIO& rio, const A&... valores)
{
    // The qualification is needed: a bare Chama would find this wrapper first, whose first
    // template parameter is a name and not a table. Arguments are bound by reference for the
    // length of the call, and the returned pointer goes to the caller unchanged.
    return freight::Chama<kOperacoes, Nome, R>(rio, valores...);
}

} // namespace

// The span covers an array with static storage, so it stays valid for the whole run and callers
// need not copy it. The table is constant-initialised and can be read even from static
// initialisers in other source files.
std::span<const TOperacao> Operacoes() { return kOperacoes; }

// Files the table under the same literal that the constructor gives to rio_. Keep the two strings
// equal, or the contract would be registered under one name and called under another.
void RegistraICargas() { RegistraContrato("ICargas", kOperacoes); }

// Only names the contract for rio_; no operation is called here. The methods then pass rio_ by
// non-const reference, so calls made on one ICargas object all work on the same instance.
ICargas::ICargas() : rio_("ICargas") {}

// Row 16. The record is passed as a pointer and is not tested here, so a null pointer goes on to
// Chama as it is. The caller keeps ownership of the record and owns the returned result.
std::unique_ptr<RetornoOfboolean2> ICargas::ConfirmarFrete(const Protocolos4* protocolo)
{
    return Chama<"ConfirmarFrete", RetornoOfboolean2>(rio_, protocolo);
}

// The percentage is a plain int with no range check at this level: 0, 100 or 150 would all be
// passed on alike. The flag is a separate argument and is not derived from the percentage.
std::unique_ptr<RetornoOfboolean2> ICargas::InformarSeparacaoMercadoria(int protocolo, int percentualSeparacao,
                                                                        bool separacaoMercadoriaConfirmada)
{
    return Chama<"InformarSeparacaoMercadoria", RetornoOfboolean2>(rio_, protocolo, percentualSeparacao,
                                                                   separacaoMercadoriaConfirmada);
}

// The new quantity comes first and the booking number second, as in row 19. The number is text, so
// leading zeros in it are kept.
std::unique_ptr<RetornoOfboolean2> ICargas::AlterarQuantidadeContainerBooking(int novaQuantidade,
                                                                              const TTexto& numeroBooking)
{
    return Chama<"AlterarQuantidadeContainerBooking", RetornoOfboolean2>(rio_, novaQuantidade, numeroBooking);
}

// Returns a string result, unlike ConfirmarIntegracaoCarga, which returns a boolean one and takes
// a record in place of an int.
std::unique_ptr<RetornoOfstring2> ICargas::ConfirmarIntegracaoCargaTransportador(int protocolo)
{
    return Chama<"ConfirmarIntegracaoCargaTransportador", RetornoOfstring2>(rio_, protocolo);
}

// ObservacaoEncerramento starts with a capital because the row spells it so. The parameter name in
// C++ has no effect on the call; the position does.
std::unique_ptr<RetornoOfboolean2> ICargas::EncerrarCarga(int protocoloIntegracaoCarga,
                                                          const TTexto& ObservacaoEncerramento)
{
    return Chama<"EncerrarCarga", RetornoOfboolean2>(rio_, protocoloIntegracaoCarga, ObservacaoEncerramento);
}

// Makes one call for one inicio and limite and does not loop, so a caller who wants further
// entries has to call again. Neither value is checked or clamped here.
std::unique_ptr<RetornoOfPaginacaoOfTipoOperacaoYCIsJlsP51p1vPsU2> ICargas::BuscaTiposDeOperacao(int inicio, int limite)
{
    return Chama<"BuscaTiposDeOperacao", RetornoOfPaginacaoOfTipoOperacaoYCIsJlsP51p1vPsU2>(rio_, inicio, limite);
}

// Same two paging arguments as BuscaTiposDeOperacao, with inicio before limite. Both are int, so
// exchanging them compiles without a warning.
std::unique_ptr<RetornoOfPaginacaoOfModeloVeicularYCIsJlsP51p1vPsU2> ICargas::BuscarModelosVeiculares(int inicio,
                                                                                                    int limite)
{
    return Chama<"BuscarModelosVeiculares", RetornoOfPaginacaoOfModeloVeicularYCIsJlsP51p1vPsU2>(rio_, inicio, limite);
}

// Looks up by text and returns the same result class as AdicionarCarga and AdicionarPedido, so one
// routine can read the answer of all three.
std::unique_ptr<RetornoOfProtocolosVQbIXuKl2> ICargas::ConsultarCargaAtivaPorNumero(const TTexto& numeroCarga)
{
    return Chama<"ConsultarCargaAtivaPorNumero", RetornoOfProtocolosVQbIXuKl2>(rio_, numeroCarga);
}

// The list is taken by reference, so it cannot be null, but it can be empty, and an empty list is
// passed on without a check. The result is a RetornoOfint2, not a boolean.
std::unique_ptr<RetornoOfint2> ICargas::AgruparCargas(const ArrayOfint& ProtocoloCargas)
{
    return Chama<"AgruparCargas", RetornoOfint2>(rio_, ProtocoloCargas);
}

// Confirms several entries in one call through a list of integers. ConfirmarIntegracaoCarga, by
// contrast, takes a single Protocolos4 record.
std::unique_ptr<RetornoOfboolean2> ICargas::ConfirmarIntegracaoCargasAgrupadas(const ArrayOfint& ListaProtocoloCarga)
{
    return Chama<"ConfirmarIntegracaoCargasAgrupadas", RetornoOfboolean2>(rio_, ListaProtocoloCarga);
}

// Takes Protocolos3, not the Protocolos4 used by the other protocolo records. Row 40 accordingly
// gives its own dotted name, ending in Embarcador.Documentos, in place of kCarga.
std::unique_ptr<RetornoOfArrayOfDocumentacaooGuvdyq52> ICargas::BuscarDocumentacao(const Protocolos3* protocolo)
{
    return Chama<"BuscarDocumentacao", RetornoOfArrayOfDocumentacaooGuvdyq52>(rio_, protocolo);
}

// The result class carries the same oGuvdyq5 part as that of BuscarDocumentacao and is distinct
// from the one BuscarCargasPendentesIntegracao returns, so the two pages of Protocolos are not
// interchangeable.
std::unique_ptr<RetornoOfPaginacaoOfProtocolosoGuvdyq551p1vPsU2>
ICargas::BuscarDocumentacoesPendentesIntegracao(int inicio, int limite)
{
    return Chama<"BuscarDocumentacoesPendentesIntegracao", RetornoOfPaginacaoOfProtocolosoGuvdyq551p1vPsU2>(
        rio_, inicio, limite);
}

// Adds two text arguments after the paging pair. Both are TTexto, so only their position tells the
// operation type code from the branch code.
std::unique_ptr<RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU2>
ICargas::BuscarCargasPendentesIntegracao(int inicio, int limite, const TTexto& codigoIntegracaoTipoOperacao,
                                         const TTexto& codigoIntegracaoFilial)
{
    // The order repeats row 42: inicio, limite, codigoIntegracaoTipoOperacao,
    // codigoIntegracaoFilial. Exchanging the last two would still compile and send each code under
    // the other's name.
    return Chama<"BuscarCargasPendentesIntegracao", RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU2>(
        rio_, inicio, limite, codigoIntegracaoTipoOperacao, codigoIntegracaoFilial);
}

// Returns the same page class as BuscarCargasPendentesIntegracao but offers only the paging pair,
// so a caller cannot narrow the search by code here.
std::unique_ptr<RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU2>
ICargas::BuscarCargasRedespachoPendenteIntegracao(int inicio, int limite)
{
    return Chama<"BuscarCargasRedespachoPendenteIntegracao", RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU2>(
        rio_, inicio, limite);
}

// Both arguments have the same type, so the compiler cannot catch an exchange. The original comes
// first and the final one second, as in row 45; reversed, the request would name them the other
// way round.
std::unique_ptr<RetornoOfboolean2> ICargas::TransferirPedidoEntreCargas(const Protocolos4* protocoloOriginal,
                                                                        const Protocolos4* protocoloFinal)
{
    return Chama<"TransferirPedidoEntreCargas", RetornoOfboolean2>(rio_, protocoloOriginal, protocoloFinal);
}

// The whole selection lies in the one Protocolos4 record. No separate integer for the order is
// passed, unlike in AtualizarPedido.
std::unique_ptr<RetornoOfboolean2> ICargas::RemoverPedido(const Protocolos4* protocolo)
{
    return Chama<"RemoverPedido", RetornoOfboolean2>(rio_, protocolo);
}

// Takes the record form of protocolo. The ConfirmarIntegracao methods for Carregamento take a bare
// int under the same parameter name, so check the signature before copying a call.
std::unique_ptr<RetornoOfboolean2> ICargas::ConfirmarIntegracaoCarga(const Protocolos4* protocolo)
{
    return Chama<"ConfirmarIntegracaoCarga", RetornoOfboolean2>(rio_, protocolo);
}

// Takes a single int, and no closing remark can be sent with it; EncerrarCarga is the operation
// that has a text for that.
std::unique_ptr<RetornoOfboolean2> ICargas::FecharCarga(int protocoloIntegracaoCarga)
{
    return Chama<"FecharCarga", RetornoOfboolean2>(rio_, protocoloIntegracaoCarga);
}

// The decimal comes as a pointer, although its row says Decimal and not DecimalNil. The pointer is
// handed on untested, and the caller keeps ownership of the value.
std::unique_ptr<RetornoOfboolean2> ICargas::AverbarCarga(int protocoloIntegracaoCarga, int codigoBooking,
                                                         const TTexto& numeroBooking, int codigoOrdemServico,
                                                         const TTexto& numeroOrgemServico, FormaAverbacaoCTE forma,
                                                         const soap::TXSDecimal* novoValorMercadoria)
{
    // Seven arguments in the order of row 49. The two ints for booking and service order are each
    // followed by their text counterpart, so protocol, code, number, code, number, forma, value is
    // the sequence to keep.
    return Chama<"AverbarCarga", RetornoOfboolean2>(rio_, protocoloIntegracaoCarga, codigoBooking, numeroBooking,
                                                    codigoOrdemServico, numeroOrgemServico, forma,
                                                    novoValorMercadoria);
}

// Takes the same first five arguments as AverbarCarga, without forma and the decimal. No rule
// about which of the identifiers must be filled is applied here; all five are always passed.
std::unique_ptr<RetornoOfboolean2> ICargas::BloquearCancelamentoCarga(int protocoloIntegracaoCarga, int codigoBooking,
                                                                      const TTexto& numeroBooking,
                                                                      int codigoOrdemServico,
                                                                      const TTexto& numeroOrgemServico)
{
    return Chama<"BloquearCancelamentoCarga", RetornoOfboolean2>(rio_, protocoloIntegracaoCarga, codigoBooking,
                                                                 numeroBooking, codigoOrdemServico, numeroOrgemServico);
}

// The same five identifiers again, with chaveCTe added at the end. The method name, the literal
// and row 51 share one spelling, and the call depends on the literal and the row agreeing letter
// for letter.
std::unique_ptr<RetornoOfboolean2> ICargas::InformarSinitroAvariaCarga(int protocoloIntegracaoCarga, int codigoBooking,
                                                                       const TTexto& numeroBooking,
                                                                       int codigoOrdemServico,
                                                                       const TTexto& numeroOrgemServico,
                                                                       const TTexto& chaveCTe)
{
    // chaveCTe stands last and has the same type as the two numbers before it, so a misplaced text
    // would not be caught by the compiler.
    return Chama<"InformarSinitroAvariaCarga", RetornoOfboolean2>(rio_, protocoloIntegracaoCarga, codigoBooking,
                                                                  numeroBooking, codigoOrdemServico,
                                                                  numeroOrgemServico, chaveCTe);
}

// The page holds ints, not records, and its class is shared with
// BuscarCargasComCanhotosDigitalizados.
std::unique_ptr<RetornoOfPaginacaoOfint51p1vPsU2> ICargas::BuscarCargasAguardandoConfirmacaoCancelamento(int inicio,
                                                                                                       int limite)
{
    return Chama<"BuscarCargasAguardandoConfirmacaoCancelamento", RetornoOfPaginacaoOfint51p1vPsU2>(rio_, inicio,
                                                                                                    limite);
}

// Handles one int per call. To confirm several, the caller has to repeat the call, since row 53
// has no list parameter.
std::unique_ptr<RetornoOfboolean2> ICargas::ConfirmarRecebimentoCancelamentoCarga(int protocoloIntegracaoCarga)
{
    return Chama<"ConfirmarRecebimentoCancelamentoCarga", RetornoOfboolean2>(rio_, protocoloIntegracaoCarga);
}

// Returns a RetornoSolicitacaoCancelamento result, not the plain boolean of most confirmations, so
// the caller has to read that structure to learn the outcome.
std::unique_ptr<RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX2>
ICargas::SolicitarCancelamentoDaCarga(int protocoloIntegracaoCarga, const TTexto& motivoDoCancelamento,
                                      const TTexto& usuarioERPSolicitouCancelamento)
{
    // Reason before user, as in row 54. Both are text and would be sent under each other's name if
    // exchanged.
    return Chama<"SolicitarCancelamentoDaCarga", RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX2>(
        rio_, protocoloIntegracaoCarga, motivoDoCancelamento, usuarioERPSolicitouCancelamento);
}

// Identical in arguments and result to SolicitarCancelamentoDaCarga. Only the operation name
// separates them, so a wrong literal here would compile and ask for the other operation.
std::unique_ptr<RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX2>
ICargas::SolicitarCancelamentoDosDocumentosDaCarga(int protocoloIntegracaoCarga, const TTexto& motivoDoCancelamento,
                                                   const TTexto& usuarioERPSolicitouCancelamento)
{
    return Chama<"SolicitarCancelamentoDosDocumentosDaCarga", RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX2>(
        rio_, protocoloIntegracaoCarga, motivoDoCancelamento, usuarioERPSolicitouCancelamento);
}

// Takes the order's protocol, not that of the load, and has no user argument. Both protocols are
// plain ints, so the type gives no protection against passing the wrong one.
std::unique_ptr<RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX2>
ICargas::SolicitarCancelamentoDoPedido(int protocoloIntegracaoPedido, const TTexto& motivoDoCancelamento)
{
    return Chama<"SolicitarCancelamentoDoPedido", RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX2>(
        rio_, protocoloIntegracaoPedido, motivoDoCancelamento);
}

// Differs from the EmMontagem variant below only in the operation name; arguments and result are
// the same, so the literal alone decides which row is used.
std::unique_ptr<RetornoOfboolean2> ICargas::ConfirmarIntegracaoCarregamento(int protocolo)
{
    return Chama<"ConfirmarIntegracaoCarregamento", RetornoOfboolean2>(rio_, protocolo);
}

std::unique_ptr<RetornoOfboolean2> ICargas::ConfirmarIntegracaoCarregamentoEmMontagem(int protocolo)
{
    return Chama<"ConfirmarIntegracaoCarregamentoEmMontagem", RetornoOfboolean2>(rio_, protocolo);
}

// Passes a list of records. For such a list row 67 gives three texts: the parameter name, the
// dotted name and the element name Protocolos.
std::unique_ptr<RetornoOfboolean2> ICargas::VincularCargas(const ArrayOfProtocolos2& protocolos)
{
    return Chama<"VincularCargas", RetornoOfboolean2>(rio_, protocolos);
}

// Counterpart of LiberarCargaFilaCarregamento, with the same int and the same result class.
// Neither method records the state locally, so the object cannot tell whether a load is blocked.
std::unique_ptr<RetornoOfboolean2> ICargas::BloquearCargaFilaCarregamento(int protocolo)
{
    return Chama<"BloquearCargaFilaCarregamento", RetornoOfboolean2>(rio_, protocolo);
}

std::unique_ptr<RetornoOfboolean2> ICargas::LiberarCargaFilaCarregamento(int protocolo)
{
    return Chama<"LiberarCargaFilaCarregamento", RetornoOfboolean2>(rio_, protocolo);
}

// The parameter is named protocoloIntegracaoCarga here and protocolo in the two methods above. The
// name comes from the row, so do not unify them in the table.
std::unique_ptr<RetornoOfboolean2> ICargas::LiberarEmissaoSemNFe(int protocoloIntegracaoCarga)
{
    return Chama<"LiberarEmissaoSemNFe", RetornoOfboolean2>(rio_, protocoloIntegracaoCarga);
}

// Despite the plural, emails is one text and not a list. It is passed on whole, without being
// split or checked.
std::unique_ptr<RetornoOfboolean2> ICargas::SolicitarEnvioEmailDocumentosDaCarga(int protocoloIntegracaoCarga,
                                                                                 const TTexto& emails)
{
    return Chama<"SolicitarEnvioEmailDocumentosDaCarga", RetornoOfboolean2>(rio_, protocoloIntegracaoCarga, emails);
}

std::unique_ptr<RetornoOfboolean2> ICargas::ConfirmarImpressaoCarga(int protocolo)
{
    return Chama<"ConfirmarImpressaoCarga", RetornoOfboolean2>(rio_, protocolo);
}

// The int stands for a single entry, while BuscarCargasComCanhotosDigitalizados returns its ints
// in pages.
std::unique_ptr<RetornoOfboolean2> ICargas::ConfirmarIntegracaoCargaComCanhotosDigitalizados(int protocolo)
{
    return Chama<"ConfirmarIntegracaoCargaComCanhotosDigitalizados", RetornoOfboolean2>(rio_, protocolo);
}

// Has the same argument types and names as RemoverOutrosNumerosCarga. The literal is all that
// separates changing the number from the removal operation, so take care when copying one into the
// other.
std::unique_ptr<RetornoOfboolean2> ICargas::AlterarNumeroCarga(int protocoloCarga, const TTexto& numeroCarga)
{
    return Chama<"AlterarNumeroCarga", RetornoOfboolean2>(rio_, protocoloCarga, numeroCarga);
}

std::unique_ptr<RetornoOfboolean2> ICargas::RemoverOutrosNumerosCarga(int protocoloCarga, const TTexto& numeroCarga)
{
    return Chama<"RemoverOutrosNumerosCarga", RetornoOfboolean2>(rio_, protocoloCarga, numeroCarga);
}

// The answer is only a boolean result, although the name suggests a query; no load or order record
// comes back through it.
std::unique_ptr<RetornoOfboolean2> ICargas::ConsultarCargaPedido(int protocoloPedido)
{
    return Chama<"ConsultarCargaPedido", RetornoOfboolean2>(rio_, protocoloPedido);
}

// The moment is given as text and is neither parsed nor checked here, so its format is the
// caller's responsibility. The same holds for the date texts of the other methods.
std::unique_ptr<RetornoOfboolean2> ICargas::InformarInicioViagemCarga(int protocoloCarga, const TTexto& dataHora)
{
    return Chama<"InformarInicioViagemCarga", RetornoOfboolean2>(rio_, protocoloCarga, dataHora);
}

// Returns a string result like ConfirmarIntegracaoCargaTransportador. The other confirmations of
// this class return a boolean one.
std::unique_ptr<RetornoOfstring2> ICargas::ConfirmarIntegracaoCancelamentoTransportador(int protocolo)
{
    return Chama<"ConfirmarIntegracaoCancelamentoTransportador", RetornoOfstring2>(rio_, protocolo);
}

// The content arrives as a string result and is handed back as received; no decoding takes place
// here.
std::unique_ptr<RetornoOfstring2> ICargas::BuscarDiarioBordo(int protocoloCarga)
{
    return Chama<"BuscarDiarioBordo", RetornoOfstring2>(rio_, protocoloCarga);
}

// The vehicle model comes before the protocol. AtualizarValorFrete has it the other way round,
// with protocolo first, so the order has to be read from each row.
std::unique_ptr<RetornoOfboolean2> ICargas::AtualizarModeloVeicularCarga(const ModeloVeicular2* modeloVeicular,
                                                                         const Protocolos4* protocolo)
{
    return Chama<"AtualizarModeloVeicularCarga", RetornoOfboolean2>(rio_, modeloVeicular, protocolo);
}

// Returns one string result. BuscarListaReciboValePedagio takes the same int and returns an array
// of strings, so choose by the shape of answer needed.
std::unique_ptr<RetornoOfstring2> ICargas::BuscarReciboValePedagio(int protocoloCarga)
{
    return Chama<"BuscarReciboValePedagio", RetornoOfstring2>(rio_, protocoloCarga);
}

std::unique_ptr<RetornoOfArrayOfstringuHEDJ7Dj2> ICargas::BuscarListaReciboValePedagio(int protocoloCarga)
{
    return Chama<"BuscarListaReciboValePedagio", RetornoOfArrayOfstringuHEDJ7Dj2>(rio_, protocoloCarga);
}

std::unique_ptr<RetornoOfstring2> ICargas::BuscarDocumentoCIOT(int protocoloCarga)
{
    return Chama<"BuscarDocumentoCIOT", RetornoOfstring2>(rio_, protocoloCarga);
}

// Shares its result class with BuscarCargasAguardandoConfirmacaoCancelamento, so the class alone
// does not tell which operation a page of ints came from.
std::unique_ptr<RetornoOfPaginacaoOfint51p1vPsU2> ICargas::BuscarCargasComCanhotosDigitalizados(int inicio, int limite)
{
    return Chama<"BuscarCargasComCanhotosDigitalizados", RetornoOfPaginacaoOfint51p1vPsU2>(rio_, inicio, limite);
}

// Row 88 declares both limits as Decimal. They arrive as pointers and are not compared with each
// other, so an initial value above the final one is passed on unchanged.
std::unique_ptr<RetornoOfboolean2> ICargas::CriarFaixaTemperatura(const TTexto& codigoIntegracao,
                                                                  const TTexto& descricao,
                                                                  const soap::TXSDecimal* faixaInicial,
                                                                  const soap::TXSDecimal* faixaFinal)
{
    return Chama<"CriarFaixaTemperatura", RetornoOfboolean2>(rio_, codigoIntegracao, descricao, faixaInicial,
                                                             faixaFinal);
}

// The signature equals that of CriarFaixaTemperatura, but row 89 declares the limits as
// DecimalNil. The difference between the two operations therefore lies in the table and cannot be
// seen from the C++ types.
std::unique_ptr<RetornoOfboolean2> ICargas::AtualizarFaixaTemperatura(const TTexto& codigoIntegracao,
                                                                      const TTexto& descricao,
                                                                      const soap::TXSDecimal* faixaInicial,
                                                                      const soap::TXSDecimal* faixaFinal)
{
    return Chama<"AtualizarFaixaTemperatura", RetornoOfboolean2>(rio_, codigoIntegracao, descricao, faixaInicial,
                                                                 faixaFinal);
}

// Takes a list of ints, while ConsultarAlteracoesPedidosFinalizadas returns pages of records. The
// caller has to build the list itself; nothing is carried over from an earlier query.
std::unique_ptr<RetornoOfboolean2>
ICargas::ConfirmarConsultaAlteracoesPedidosFinalizadas(const ArrayOfint& protocolosIntegracaoPedido)
{
    return Chama<"ConfirmarConsultaAlteracoesPedidosFinalizadas", RetornoOfboolean2>(rio_,
                                                                                     protocolosIntegracaoPedido);
}

std::unique_ptr<RetornoOfboolean2> ICargas::ConfirmarIntegracaoCargaPedidoDestinado(int protocolo)
{
    return Chama<"ConfirmarIntegracaoCargaPedidoDestinado", RetornoOfboolean2>(rio_, protocolo);
}

// Identifies its subject by the text chaveCTe and not by an integer protocol, as do
// FinalizarViagem and AtualizarPrevisaoEntrega.
std::unique_ptr<RetornoOfboolean2> ICargas::IniciarViagem(const TTexto& chaveCTe, const TTexto& dataInicioViagem,
                                                          const TTexto& nomeEmpurrador)
{
    // Three texts in a row: key, start date, name. The compiler accepts any order, so compare with
    // row 99 when editing.
    return Chama<"IniciarViagem", RetornoOfboolean2>(rio_, chaveCTe, dataInicioViagem, nomeEmpurrador);
}

// Has the same two types as AtualizarPrevisaoEntrega. The final date and the forecast date are
// told apart only by which operation is called.
std::unique_ptr<RetornoOfboolean2> ICargas::FinalizarViagem(const TTexto& chaveCTe, const TTexto& dataFinalViagem)
{
    return Chama<"FinalizarViagem", RetornoOfboolean2>(rio_, chaveCTe, dataFinalViagem);
}

std::unique_ptr<RetornoOfboolean2> ICargas::AtualizarPrevisaoEntrega(const TTexto& chaveCTe,
                                                                     const TTexto& dataPrevisaoEntrega)
{
    return Chama<"AtualizarPrevisaoEntrega", RetornoOfboolean2>(rio_, chaveCTe, dataPrevisaoEntrega);
}

// Returns an int result, in contrast to the boolean one of most methods that take a single record.
std::unique_ptr<RetornoOfint2> ICargas::GerarCarregamento(const Carregamento3* carregamento)
{
    return Chama<"GerarCarregamento", RetornoOfint2>(rio_, carregamento);
}

std::unique_ptr<RetornoOfint2> ICargas::SalvarDocumentoTransporte(const DocumentoTransporte2* documentoTransporte)
{
    return Chama<"SalvarDocumentoTransporte", RetornoOfint2>(rio_, documentoTransporte);
}

// Row 14 gives its own dotted name, ending in CargaCancelamento, so the record does not follow a
// change to kCarga.
std::unique_ptr<RetornoOfboolean2> ICargas::EnviarCancelamentoCarga(const EnvioCancelamentoCarga2* envioCancelamentoCarga)
{
    return Chama<"EnviarCancelamentoCarga", RetornoOfboolean2>(rio_, envioCancelamentoCarga);
}

std::unique_ptr<RetornoOfboolean2> ICargas::SalvarNavioViagemDirecao(const Viagem2* viagem)
{
    return Chama<"SalvarNavioViagemDirecao", RetornoOfboolean2>(rio_, viagem);
}

// Uses the same paging pair as BuscaTiposDeOperacao, but each of these catalogue queries has its
// own page class, so their results cannot share a variable.
std::unique_ptr<RetornoOfPaginacaoOfTipoCargaEmbarcadorYCIsJlsP51p1vPsU2>
ICargas::BuscarTiposDeCargaEmbarcador(int inicio, int limite)
{
    return Chama<"BuscarTiposDeCargaEmbarcador", RetornoOfPaginacaoOfTipoCargaEmbarcadorYCIsJlsP51p1vPsU2>(rio_, inicio,
                                                                                                         limite);
}

// The protocol says which entry is meant and the second record carries the value. They are
// different pointer types, so an exchange is refused at the method's own signature.
std::unique_ptr<RetornoOfboolean2> ICargas::AtualizarValorFrete(const Protocolos4* protocolo, const FreteValor2* valorFrete)
{
    return Chama<"AtualizarValorFrete", RetornoOfboolean2>(rio_, protocolo, valorFrete);
}

// Reads by the same Protocolos4 record that AtualizarValorFrete takes, but changes no local state
// and returns an array result.
std::unique_ptr<RetornoOfArrayOfRateioFreteProdutoknUzgH842> ICargas::ConsultarRateioFreteProdutos(
    const Protocolos4* protocolo)
{
    return Chama<"ConsultarRateioFreteProdutos", RetornoOfArrayOfRateioFreteProdutoknUzgH842>(rio_, protocolo);
}

// Shares both arguments and result class with BuscarCarregamentosPendentesIntegracao. Whoever
// stores such pages has to remember which of the two produced them.
std::unique_ptr<RetornoOfPaginacaoOfCarregamentoYCIsJlsP51p1vPsU2>
ICargas::BuscarCarregamentoEmMontagemPendenteIntegracao(int inicio, int limite)
{
    return Chama<"BuscarCarregamentoEmMontagemPendenteIntegracao", RetornoOfPaginacaoOfCarregamentoYCIsJlsP51p1vPsU2>(
        rio_, inicio, limite);
}

std::unique_ptr<RetornoOfPaginacaoOfCarregamentoYCIsJlsP51p1vPsU2>
ICargas::BuscarCarregamentosPendentesIntegracao(int inicio, int limite)
{
    return Chama<"BuscarCarregamentosPendentesIntegracao", RetornoOfPaginacaoOfCarregamentoYCIsJlsP51p1vPsU2>(
        rio_, inicio, limite);
}

// Row 78 has an empty parameter list, so only rio_ is passed and the call offers no filter or
// paging. Its array class is a different type from the single result of
// ConsultarDetalhesCancelamentoDaCarga.
std::unique_ptr<RetornoOfArrayOfCargaCancelamentog6I2ue_Sm2> ICargas::BuscarCargasCanceladasPorTransportador()
{
    return Chama<"BuscarCargasCanceladasPorTransportador", RetornoOfArrayOfCargaCancelamentog6I2ue_Sm2>(rio_);
}

std::unique_ptr<RetornoOfboolean2> ICargas::SalvarProduto(const Produto3* produto)
{
    return Chama<"SalvarProduto", RetornoOfboolean2>(rio_, produto);
}

// Returns an array of Protocolos, whereas AdicionarCarga returns a single one, so the caller has
// to be ready for several entries.
std::unique_ptr<RetornoOfArrayOfProtocolosVQbIXuKl2> ICargas::GerarEncaixeRetira(
    const Carregamento4* carregamentoIntegracao)
{
    return Chama<"GerarEncaixeRetira", RetornoOfArrayOfProtocolosVQbIXuKl2>(rio_, carregamentoIntegracao);
}

std::unique_ptr<RetornoOfboolean2> ICargas::RecebimentoBooking(const Booking2* booking)
{
    return Chama<"RecebimentoBooking", RetornoOfboolean2>(rio_, booking);
}

// The answer is only a boolean result, so no calculated amount comes back from this call.
std::unique_ptr<RetornoOfboolean2> ICargas::SolicitarPreCalculoCarga(
    const CargaPreCalculoFrete2* cargaIntegracaoPreCalculo)
{
    return Chama<"SolicitarPreCalculoCarga", RetornoOfboolean2>(rio_, cargaIntegracaoPreCalculo);
}

// The record is CargaRotaFrete2 although the parameter is called rotaFrete. The class is a C++
// matter, while the parameter name is the one in row 5.
std::unique_ptr<RetornoOfboolean2> ICargas::InformarRotaCarga(const CargaRotaFrete2* rotaFrete)
{
    return Chama<"InformarRotaCarga", RetornoOfboolean2>(rio_, rotaFrete);
}

std::unique_ptr<RetornoOfboolean2> ICargas::IntegrarValePedagioCarga(const ValePedagio2* integracaoValePedagio)
{
    return Chama<"IntegrarValePedagioCarga", RetornoOfboolean2>(rio_, integracaoValePedagio);
}

// No protocol argument stands beside the record, so whatever identifies the load has to be set
// inside dadosTransporte before the call.
std::unique_ptr<RetornoOfboolean2> ICargas::InformarDadosTransporteCarga(const DadosTransporte2* dadosTransporte)
{
    return Chama<"InformarDadosTransporteCarga", RetornoOfboolean2>(rio_, dadosTransporte);
}

std::unique_ptr<RetornoOfboolean2> ICargas::InformarEmbarqueContainer(const EmbarqueContainer2* embarqueContainer)
{
    return Chama<"InformarEmbarqueContainer", RetornoOfboolean2>(rio_, embarqueContainer);
}

// As with the other methods that take one record, the pointer is only passed through; the method
// neither changes the record nor keeps it.
std::unique_ptr<RetornoOfboolean2> ICargas::AjustarDatasPedido(const AjusteDatasPedido2* ajusteDatasPedido)
{
    return Chama<"AjustarDatasPedido", RetornoOfboolean2>(rio_, ajusteDatasPedido);
}

// Despite its name, this is an outgoing call like the others and registers no callback function;
// retornoBooking is the data being sent.
std::unique_ptr<RetornoOfboolean2> ICargas::CallbackIntegracaoBooking(const RetornoBooking2* retornoBooking)
{
    return Chama<"CallbackIntegracaoBooking", RetornoOfboolean2>(rio_, retornoBooking);
}

// Takes its own complete record and returns an int result. AdicionarCarga takes CargaIntegracao2
// and returns Protocolos, so the two are not interchangeable.
std::unique_ptr<RetornoOfint2> ICargas::AdicionarCargaCompleta(const CargaIntegracaoCompleta2* cargaIntegracaoCompleta)
{
    return Chama<"AdicionarCargaCompleta", RetornoOfint2>(rio_, cargaIntegracaoCompleta);
}

// Has no arguments, so the request cannot be narrowed. Use the V2 form below to pass a flag, or
// BuscarCargaPorTransportador for a single entry by its int.
std::unique_ptr<RetornoOfArrayOfCargaVQbIXuKl2> ICargas::BuscarCargasPorTransportador()
{
    return Chama<"BuscarCargasPorTransportador", RetornoOfArrayOfCargaVQbIXuKl2>(rio_);
}

// The flag is a negative: true asks for complementary loads to be left out, false does not. The
// row says LogicoNil, but the plain bool here means the caller always states one of the two
// values.
std::unique_ptr<RetornoOfArrayOfCargaVQbIXuKl2> ICargas::BuscarCargasPorTransportadorV2(
    bool naoRetornarCargasComplementares)
{
    return Chama<"BuscarCargasPorTransportadorV2", RetornoOfArrayOfCargaVQbIXuKl2>(rio_,
                                                                                   naoRetornarCargasComplementares);
}

// Agrupador is capitalised as in row 30, whose dotted name extends kCarga by Agrupamento.
std::unique_ptr<RetornoOfint2> ICargas::AdicionarAgrupamentoDeCargas(const Agrupador2* Agrupador)
{
    return Chama<"AdicionarAgrupamentoDeCargas", RetornoOfint2>(rio_, Agrupador);
}

// Combines a record pointer, which may be null, with a list reference, which may only be empty.
// Neither case is tested before the call.
std::unique_ptr<RetornoOfboolean2> ICargas::AtualizarStatusPreCarga(const Protocolos4* protocolo,
                                                                    const ArrayOfAtualizacaoStatusEtapa& etapas)
{
    return Chama<"AtualizarStatusPreCarga", RetornoOfboolean2>(rio_, protocolo, etapas);
}

// Takes no paging pair, unlike the other queries for pending entries, so the result comes as one
// array and not as a page.
std::unique_ptr<RetornoOfArrayOfCargaAgrupadaAguardandoIntegracaoVQbIXuKl2>
ICargas::BuscarCargasAgrupadasAguardandoIntegracao()
{
    return Chama<"BuscarCargasAgrupadasAguardandoIntegracao",
                 RetornoOfArrayOfCargaAgrupadaAguardandoIntegracaoVQbIXuKl2>(rio_);
}

std::unique_ptr<RetornoOfArrayOfCargaSituacaoVQbIXuKl2> ICargas::BuscarSituacaoCarga(const Protocolos4* protocolo)
{
    return Chama<"BuscarSituacaoCarga", RetornoOfArrayOfCargaSituacaoVQbIXuKl2>(rio_, protocolo);
}

// Takes an int and returns one cancellation result. The documents variant below has the same
// signature and class and differs only in its operation name.
std::unique_ptr<RetornoOfCargaCancelamentoVQbIXuKl2> ICargas::ConsultarDetalhesCancelamentoDaCarga(
    int protocoloIntegracaoCarga)
{
    return Chama<"ConsultarDetalhesCancelamentoDaCarga", RetornoOfCargaCancelamentoVQbIXuKl2>(rio_,
                                                                                              protocoloIntegracaoCarga);
}

std::unique_ptr<RetornoOfCargaCancelamentoVQbIXuKl2> ICargas::ConsultarDetalhesCancelamentoDocumentosDaCarga(
    int protocoloIntegracaoCarga)
{
    return Chama<"ConsultarDetalhesCancelamentoDocumentosDaCarga", RetornoOfCargaCancelamentoVQbIXuKl2>(
        rio_, protocoloIntegracaoCarga);
}

// Uses the same CodigosIntegracao2 record as BuscarCargaPorCodigosIntegracao, so one filled record
// serves both. The result here is a single summary class, there an array.
std::unique_ptr<RetornoOfCargapqvO6z3K2> ICargas::BuscarResumoCargaPorCodigosIntegracao(
    const CodigosIntegracao2* codigosIntegracao)
{
    return Chama<"BuscarResumoCargaPorCodigosIntegracao", RetornoOfCargapqvO6z3K2>(rio_, codigosIntegracao);
}

// protocoloPreCarga is a plain int like the load and order protocols elsewhere, so passing the
// wrong kind would not be noticed here.
std::unique_ptr<RetornoOfCarregamentoPreCargaYCIsJlsP2> ICargas::BuscarPreCarga(int protocoloPreCarga)
{
    return Chama<"BuscarPreCarga", RetornoOfCarregamentoPreCargaYCIsJlsP2>(rio_, protocoloPreCarga);
}

// Changes an order through its own AlteracaoPedido2 record, whereas AtualizarPedido takes a
// CargaIntegracao2 and two separate ints.
std::unique_ptr<RetornoOfboolean2> ICargas::AlterarPedido(const AlteracaoPedido2* alteracaoPedido)
{
    return Chama<"AlterarPedido", RetornoOfboolean2>(rio_, alteracaoPedido);
}

std::unique_ptr<RetornoOfPaginacaoOfRetornoAlteracaoPedidoR2jBdO9H51p1vPsU2>
ICargas::ConsultarAlteracoesPedidosFinalizadas(int inicio, int limite)
{
    return Chama<"ConsultarAlteracoesPedidosFinalizadas", RetornoOfPaginacaoOfRetornoAlteracaoPedidoR2jBdO9H51p1vPsU2>(
        rio_, inicio, limite);
}

// Only a start moment is given, as unparsed text, and row 90 has neither an end nor a page size,
// so the caller cannot bound the result from here.
std::unique_ptr<RetornoOfArrayOfEDINotfisYCIsJlsP2> ICargas::BuscarEDINotfisCargas(const TTexto& dataHoraInicio)
{
    return Chama<"BuscarEDINotfisCargas", RetornoOfArrayOfEDINotfisYCIsJlsP2>(rio_, dataHoraInicio);
}

std::unique_ptr<RetornoOfAgrupamentoCargaYCIsJlsP2> ICargas::BuscarAgrupamentoCarga(int protocoloCarga)
{
    return Chama<"BuscarAgrupamentoCarga", RetornoOfAgrupamentoCargaYCIsJlsP2>(rio_, protocoloCarga);
}

// Returns the same array class as BuscarCargasPorTransportador and, like it, takes no arguments.
// Only the operation name tells the two requests apart.
std::unique_ptr<RetornoOfArrayOfCargaVQbIXuKl2> ICargas::BuscarCargaPedidoDestinado()
{
    return Chama<"BuscarCargaPedidoDestinado", RetornoOfArrayOfCargaVQbIXuKl2>(rio_);
}

// The result is a page class, yet the call has no inicio or limite, so the caller cannot choose
// which page is returned.
std::unique_ptr<RetornoOfPaginacaoOfValePedagioVQbIXuKl51p1vPsU2> ICargas::BuscarDetalhesValePedagio(int protocoloCarga)
{
    return Chama<"BuscarDetalhesValePedagio", RetornoOfPaginacaoOfValePedagioVQbIXuKl51p1vPsU2>(rio_, protocoloCarga);
}

// The element name in row 96 is Pedido under kCarga, not under kPedido, which looks the more
// obvious choice but belongs to another type.
std::unique_ptr<RetornoOfboolean2> ICargas::DisponibilizarCargaPedidosDestinadoParaSeparacao(
    const ArrayOfPedido& pedidos)
{
    return Chama<"DisponibilizarCargaPedidosDestinadoParaSeparacao", RetornoOfboolean2>(rio_, pedidos);
}

// Returns a single RetornoOfCargaVQbIXuKl2. It is a different class from the summary of
// BuscarResumoCargaPorCodigosIntegracao, although both names begin with RetornoOfCarga.
std::unique_ptr<RetornoOfCargaVQbIXuKl2> ICargas::BuscarCargaPorTransportador(int protocoloCarga)
{
    return Chama<"BuscarCargaPorTransportador", RetornoOfCargaVQbIXuKl2>(rio_, protocoloCarga);
}

// The literal has to match row 2 letter for letter, including its unusual spelling; correcting it
// in one place only would leave the method without its row.
std::unique_ptr<RetornoOfboolean2> ICargas::AtualizarPLPeObejtoPostalCorreios(
    const ArrayOfPostagemCorreios& postagensCorreios)
{
    return Chama<"AtualizarPLPeObejtoPostalCorreios", RetornoOfboolean2>(rio_, postagensCorreios);
}

std::unique_ptr<RetornoOfboolean2> ICargas::EnviarCargaDocumentos(const CargaDocumentos2* cargaDocumentos)
{
    return Chama<"EnviarCargaDocumentos", RetornoOfboolean2>(rio_, cargaDocumentos);
}

// Carries the new data first and then the two ints that say what it applies to.
std::unique_ptr<RetornoOfboolean2> ICargas::AtualizarPedido(const CargaIntegracao2* dadosIntegracao, int protocoloCarga,
                                                            int protocoloPedido)
{
    // Load before order, as in row 28. The ints are adjacent and of the same type, so exchanging
    // them compiles and would address another entry.
    return Chama<"AtualizarPedido", RetornoOfboolean2>(rio_, dadosIntegracao, protocoloCarga, protocoloPedido);
}

// Takes only the data record, since no protocol is needed as input; Protocolos come back in the
// result. AtualizarCarga needs a Protocolos4 beside the same data type.
std::unique_ptr<RetornoOfProtocolosVQbIXuKl2> ICargas::AdicionarCarga(const CargaIntegracao2* cargaIntegracao)
{
    return Chama<"AdicionarCarga", RetornoOfProtocolosVQbIXuKl2>(rio_, cargaIntegracao);
}

// Data first, protocol second. AdicionarPedido below takes the same two types in the opposite
// order, so a call copied from one to the other has to be turned round.
std::unique_ptr<RetornoOfboolean2> ICargas::AtualizarCarga(const CargaIntegracao2* cargaIntegracao,
                                                           const Protocolos4* protocolo)
{
    return Chama<"AtualizarCarga", RetornoOfboolean2>(rio_, cargaIntegracao, protocolo);
}

// Follows the order of AtualizarCarga, data before protocol, but with its own record type
// CargaAtualizacaoRolagem2.
std::unique_ptr<RetornoOfboolean2> ICargas::AtualizarRolagemCarga(
    const CargaAtualizacaoRolagem2* cargaAtualizacaoRolagem, const Protocolos4* protocolo)
{
    return Chama<"AtualizarRolagemCarga", RetornoOfboolean2>(rio_, cargaAtualizacaoRolagem, protocolo);
}

// Returns an array even though a single Protocolos4 is given, so the caller should not count on
// exactly one entry.
std::unique_ptr<RetornoOfArrayOfCargaIntegracaoVQbIXuKl2> ICargas::BuscarCarga(const Protocolos4* protocolo)
{
    return Chama<"BuscarCarga", RetornoOfArrayOfCargaIntegracaoVQbIXuKl2>(rio_, protocolo);
}

// Protocol first and data second, as in row 44. The distinct pointer types let the compiler refuse
// an exchange made by a caller, except where a literal nullptr is passed.
std::unique_ptr<RetornoOfProtocolosVQbIXuKl2> ICargas::AdicionarPedido(const Protocolos4* protocolo,
                                                                       const CargaIntegracao2* cargaIntegracao)
{
    return Chama<"AdicionarPedido", RetornoOfProtocolosVQbIXuKl2>(rio_, protocolo, cargaIntegracao);
}

// Returns the same array class as BuscarCarga, so code that reads one answer can read the other;
// only the way of selecting differs, by codes here and by protocol there.
std::unique_ptr<RetornoOfArrayOfCargaIntegracaoVQbIXuKl2> ICargas::BuscarCargaPorCodigosIntegracao(
    const CodigosIntegracao2* codigosIntegracao)
{
    return Chama<"BuscarCargaPorCodigosIntegracao", RetornoOfArrayOfCargaIntegracaoVQbIXuKl2>(rio_, codigosIntegracao);
}

} // namespace freight::cargo
