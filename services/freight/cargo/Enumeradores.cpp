/*
 * Supplies the registry of freight enumerations: for each one, a namespace string, a type name and
 * the list of its enumerator names as text. The name tables are private to this translation unit
 * and are written in enumerator order, starting from value zero. A compile-time check after each
 * table ties its length to the value of the last enumerator, so a table and its enum cannot drift
 * apart in size unnoticed. Enumeracoes() then pairs each enum type with its table and hands out a
 * view over one array that lives as long as the program. Adding an enumeration therefore takes a
 * table, its check and an entry in that array.
 */
#include "services/freight/cargo/Enumeradores.h"

#include "services/freight/common/Namespaces.h"

#include <iterator>

namespace freight::cargo {

namespace {

// Position in the table stands for the enumerator's numeric value, so "NaoDefinido" is at index 0
// and "Outros" at index 5. Both the pointers and the characters are const, and string literals
// have static storage, so the pointers stay valid for the whole run.
const char* const kAcondicionamentoCarga[] = {
    "NaoDefinido", "Paletizado", "Estivado", "Pendurado", "Granel", "Outros"
};
// Six names require Outros to be 5, since 6 == 5 + 1. A name left out, a name added twice, or a
// lost comma that makes the compiler join two adjacent literals changes the count and stops the
// build. Only the count is compared: swapping two names still compiles, so their order has to be
// kept by hand. A new enumerator appended after Outros must also replace Outros in this line,
// because the check looks no further than the enumerator it names.
static_assert(std::size(kAcondicionamentoCarga) == std::size_t(AcondicionamentoCarga::Outros) + 1);

const char* const kClassificacaoNFe[] = {
    "Todos", "SemClassificacao", "Revenda", "NaoRevenda", "NFEletronicos", "GrandesVolumes", "MateriaPrima",
    "Retira", "VM"
};
static_assert(std::size(kClassificacaoNFe) == std::size_t(ClassificacaoNFe::VM) + 1);

// The week starts on Sunday at index 0 and ends with "Sabado" at 6. That matches the C library's
// tm_wday numbering, but not ISO numbering, where Monday is 1 and Sunday is 7.
const char* const kDiaSemana[] = {
    "Domingo", "Segunda", "Terca", "Quarta", "Quinta", "Sexta", "Sabado"
};
static_assert(std::size(kDiaSemana) == std::size_t(DiaSemana::Sabado) + 1);

const char* const kDirecaoViagemMultimodal[] = {
    "Todos", "Norte", "Sul", "Leste", "Oeste"
};
static_assert(std::size(kDirecaoViagemMultimodal) == std::size_t(DirecaoViagemMultimodal::Oeste) + 1);

const char* const kEscolaridade[] = {
    "SemInstrucaoFormal", "EnsinoFundamental", "EnsinoMedio", "EnsinoSuperior", "PosGraduacao", "Mestrado",
    "Doutorado"
};
static_assert(std::size(kEscolaridade) == std::size_t(Escolaridade::Doutorado) + 1);

// "Outros" comes first here, at index 0, while many tables below end with it. Moving it to the end
// for the sake of uniformity would shift the five other names down by one, and the check would
// still pass if Viuvo kept the value 5.
const char* const kEstadoCivil[] = {
    "Outros", "Solteiro", "Casado", "Divorciado", "Desquitado", "Viuvo"
};
static_assert(std::size(kEstadoCivil) == std::size_t(EstadoCivil::Viuvo) + 1);

const char* const kFerroviaResponsavel[] = {
    "FerroviaOrigem", "FerroviaDestino"
};
static_assert(std::size(kFerroviaResponsavel) == std::size_t(FerroviaResponsavel::FerroviaDestino) + 1);

// The same three words appear in kPagamentoMaritimo one place later, because that table starts
// with "NaoDefinido". "Prepaid" is index 1 here and 2 there, so a number from one enumeration must
// not be cast to the other.
const char* const kFretePrepaid[] = {
    "Collect", "Prepaid", "PrepaidAbroad"
};
static_assert(std::size(kFretePrepaid) == std::size_t(FretePrepaid::PrepaidAbroad) + 1);

const char* const kIndicadorIE[] = {
    "ContribuinteICMS", "ContribuinteIsento", "NaoContribuinte"
};
static_assert(std::size(kIndicadorIE) == std::size_t(IndicadorIE::NaoContribuinte) + 1);

// "Coleta" is 1 and "Entrega" is 2 here, whereas kTipoPedido has "Entrega" at 0 and "Coleta" at 1.
// Converting between the two needs an explicit mapping and not arithmetic on the values.
const char* const kIndicativoColetaEntrega[] = {
    "NaoInformado", "Coleta", "Entrega"
};
static_assert(std::size(kIndicativoColetaEntrega) == std::size_t(IndicativoColetaEntrega::Entrega) + 1);

// The digits in these names are not the numeric values. "Im01" is at index 0 and "Im15" at index
// 14.
const char* const kInformacaoManuseio[] = {
    "Im01", "Im02", "Im03", "Im04", "Im05", "Im06", "Im07", "Im08", "Im09", "Im10", "Im11", "Im12", "Im13", "Im14",
    "Im15", "Im99"
};
// Sixteen names require Im99 to be 15, not 99. Giving the enumerator the value its name suggests
// would turn the test into 16 == 100 and break the build, since tables of this form have no room
// for gaps in the numbering.
static_assert(std::size(kInformacaoManuseio) == std::size_t(InformacaoManuseio::Im99) + 1);

// The first three names agree in position with kTipoPagamento: "Pago" 0, "A_Pagar" 1, "Outros" 2.
// The undefined case is added at the end, as 3, so it has no counterpart in the shorter list.
const char* const kModalidadePagamentoFrete[] = {
    "Pago", "A_Pagar", "Outros", "NaoDefinido"
};
static_assert(std::size(kModalidadePagamentoFrete) == std::size_t(ModalidadePagamentoFrete::NaoDefinido) + 1);

const char* const kModalPropostaMultimodal[] = {
    "Nenhum", "PortoPorta", "PortaPorto", "PortaPorta", "PortoPorto"
};
static_assert(std::size(kModalPropostaMultimodal) == std::size_t(ModalPropostaMultimodal::PortoPorto) + 1);

const char* const kModeloNotaFiscal[] = {
    "NFModelo01Avulsa", "Produtor"
};
static_assert(std::size(kModeloNotaFiscal) == std::size_t(ModeloNotaFiscal::Produtor) + 1);

const char* const kModoCompraValePedagioTarget[] = {
    "CartaoTarget", "PedagioTagViaFacil", "PedagioTagVeloe", "PedagioTagMoveMais"
};
static_assert(std::size(kModoCompraValePedagioTarget) == std::size_t(ModoCompraValePedagioTarget::PedagioTagMoveMais) + 1);

// The undefined case occupies index 0, which pushes "Collect" to 1, "Prepaid" to 2 and
// "PrepaidAbroad" to 3. A zero-initialised value of this enum therefore reads as undefined, while
// a zero FretePrepaid reads as "Collect".
const char* const kPagamentoMaritimo[] = {
    "NaoDefinido", "Collect", "Prepaid", "PrepaidAbroad"
};
static_assert(std::size(kPagamentoMaritimo) == std::size_t(PagamentoMaritimo::PrepaidAbroad) + 1);

// The mix of lower and upper case initials is part of the data. These strings are passed on
// exactly as written, and the check below counts twelve entries without looking at their text, so
// changing the case of a name alters the registered name without any build error.
const char* const kParametroRateioFormula[] = {
    "todos", "peso", "distancia", "porNotaFiscal", "ValorMercadoria", "porCTe", "porValorCTe", "MetroCubico",
    "porFracionadaTonelada", "porFracionadaMetroCubico", "PesoLiquido", "Volume"
};
static_assert(std::size(kParametroRateioFormula) == std::size_t(ParametroRateioFormula::Volume) + 1);

const char* const kRegimeTributario[] = {
    "NaoInformado", "SimplesNacional", "LucroReal", "LucroPresumido"
};
static_assert(std::size(kRegimeTributario) == std::size_t(RegimeTributario::LucroPresumido) + 1);

// "AguardandoAprovacao" is the last entry here, at index 3, but the first entry of
// kSituacaoAlteracaoPedido, at index 0. The shared wording does not make the values
// interchangeable.
const char* const kRetornoSolicitacaoCancelamento[] = {
    "Cancelada", "EmCancelamento", "CancelamentoRejeitado", "AguardandoAprovacao"
};
static_assert(std::size(kRetornoSolicitacaoCancelamento) == std::size_t(RetornoSolicitacaoCancelamento::AguardandoAprovacao) + 1);

const char* const kSituacaoAlteracaoPedido[] = {
    "AguardandoAprovacao", "AguardandoAprovacaoTransportador", "Aprovada", "Reprovada"
};
static_assert(std::size(kSituacaoAlteracaoPedido) == std::size_t(SituacaoAlteracaoPedido::Reprovada) + 1);

// Fourteen names, so SolicitacaoReprovada must be 13. Index does not follow the progress of a
// cancellation: "Cancelada" is 2 while several waiting states come after it, such as
// "AgCancelamentoMDFe" at 6 and "AgIntegracao" at 10. Comparing values with less-than to ask how
// far a cancellation has gone would give wrong answers.
const char* const kSituacaoCancelamentoCarga[] = {
    "AgConfirmacao", "EmCancelamento", "Cancelada", "RejeicaoCancelamento", "Anulada", "Reprovada",
    "AgCancelamentoMDFe", "AgCancelamentoAverbacaoMDFe", "AgCancelamentoCTe", "AgCancelamentoAverbacaoCTe",
    "AgIntegracao", "FinalizandoCancelamento", "AgAprovacaoSolicitacao", "SolicitacaoReprovada"
};
static_assert(std::size(kSituacaoCancelamentoCarga) == std::size_t(SituacaoCancelamentoCarga::SolicitacaoReprovada) + 1);

// "Todas" takes index 0, so the first actual state is "Pendente" at 1 and the last is "Cancelado"
// at 8. Code that walks the values to list real states has to start at 1.
const char* const kSituacaoCanhoto[] = {
    "Todas", "Pendente", "Justificado", "RecebidoFisicamente", "Extraviado", "EntregueMotorista", "EnviadoCliente",
    "RecebidoCliente", "Cancelado"
};
static_assert(std::size(kSituacaoCanhoto) == std::size_t(SituacaoCanhoto::Cancelado) + 1);

// Seventeen names put PermiteCTeManual at 16. "Todas" sits inside the list at 15 instead of at
// either end, so a loop over real states cannot drop it by trimming the first or last value.
// "Encerrada" at 10 is likewise followed by further states, which means that a larger value does
// not imply a later stage.
const char* const kSituacaoCarga[] = {
    "NaLogistica", "Nova", "CalculoFrete", "AgTransportador", "AgNFe", "PendeciaDocumentos", "AgImpressaoDocumentos",
    "ProntoTransporte", "EmTransporte", "LiberadoPagamento", "Encerrada", "Cancelada", "AgIntegracao",
    "EmTransbordo", "Anulada", "Todas", "PermiteCTeManual"
};
static_assert(std::size(kSituacaoCarga) == std::size_t(SituacaoCarga::PermiteCTeManual) + 1);

// Eighteen names, ending with AnuladoGerencialmente at 17. The first three entries line up with
// kSituacaoNFeSefaz, but that table stops there, so a value of 3 or more from this enum, for
// example "Rejeitada", has no equivalent in the other one.
const char* const kSituacaoCTeSefaz[] = {
    "Autorizada", "Cancelada", "Denegada", "Rejeitada", "Pendente", "Enviada", "Inutilizada", "EmDigitacao",
    "EmCancelamento", "EmInutilizacao", "Anulado", "AguardandoAssinatura", "AguardandoAssinaturaCancelamento",
    "AguardandoAssinaturaInutilizacao", "AguardandoEmissaoEmail", "AguardandoNFSe", "ContingenciaFSDA",
    "AnuladoGerencialmente"
};
static_assert(std::size(kSituacaoCTeSefaz) == std::size_t(SituacaoCTeSefaz::AnuladoGerencialmente) + 1);

const char* const kSituacaoDigitalizacaoCanhoto[] = {
    "Todas", "PendenteDigitalizacao", "AgAprovocao", "Digitalizado", "DigitalizacaoRejeitada", "Cancelada"
};
static_assert(std::size(kSituacaoDigitalizacaoCanhoto) == std::size_t(SituacaoDigitalizacaoCanhoto::Cancelada) + 1);

// The spelling of each literal is what gets registered, so treat it as an identifier and not as
// prose. Editing a name leaves the count at nine and the build unaffected, yet changes what the
// registry publishes. A rename has to be weighed against whoever matches on the old text.
const char* const kSituacaoFilial[] = {
    "SemSitaucao", "RecibidoDeMRDR", "RequisitoDeCompra", "PrecoPadraoEstimado", "ProntoTodosUsuarios",
    "IntencaoDescontinuar", "EmDescontinuacao", "Descontinuado", "DesativadoCriadoComErro"
};
static_assert(std::size(kSituacaoFilial) == std::size_t(SituacaoFilial::DesativadoCriadoComErro) + 1);

const char* const kSituacaoNFeSefaz[] = {
    "Autorizada", "Cancelada", "Denegada"
};
static_assert(std::size(kSituacaoNFeSefaz) == std::size_t(SituacaoNFeSefaz::Denegada) + 1);

const char* const kSituacaoRetornoFreteRota[] = {
    "Todos", "FreteValido", "TabelaNaoEncontrada", "NaoEncontrouTipoCarga", "NaoEncontrouModeloVeicularCarga",
    "MaisQueUmaTabelaParaRota"
};
static_assert(std::size(kSituacaoRetornoFreteRota) == std::size_t(SituacaoRetornoFreteRota::MaisQueUmaTabelaParaRota) + 1);

const char* const kSituacaoTrackingDocumentacao[] = {
    "Todos", "SemRegistros", "TodosRegistros"
};
static_assert(std::size(kSituacaoTrackingDocumentacao) == std::size_t(SituacaoTrackingDocumentacao::TodosRegistros) + 1);

const char* const kStatusEXP[] = {
    "NaoDefinido", "AguardandoDistrib", "PEGerado", "EXPCancelada", "PEParcialGerado", "EXPEXPParcialDistrib",
    "Distrib", "PVGerado"
};
static_assert(std::size(kStatusEXP) == std::size_t(StatusEXP::PVGerado) + 1);

const char* const kStatusPedidoEmbarcador[] = {
    "Todos", "NaoDefinido", "Aberto", "BloqueadoPorRegra", "BloqueadoPorVerba", "AguardandoSalesForce", "Liberado",
    "Encerrado"
};
static_assert(std::size(kStatusPedidoEmbarcador) == std::size_t(StatusPedidoEmbarcador::Encerrado) + 1);

const char* const kTipoArea[] = {
    "Raio", "Poligono", "Ponto"
};
static_assert(std::size(kTipoArea) == std::size_t(TipoArea::Ponto) + 1);

const char* const kTipoCalculoCargaFracionada[] = {
    "Nenhum", "Tonelada", "MetroCubito"
};
static_assert(std::size(kTipoCalculoCargaFracionada) == std::size_t(TipoCalculoCargaFracionada::MetroCubito) + 1);

const char* const kTipoCancelamentoCarga[] = {
    "Cancelamento", "Anulacao"
};
static_assert(std::size(kTipoCancelamentoCarga) == std::size_t(TipoCancelamentoCarga::Anulacao) + 1);

const char* const kTipoCanhoto[] = {
    "Todos", "NFe", "Avulso", "CTeSubcontratacao", "CTe"
};
static_assert(std::size(kTipoCanhoto) == std::size_t(TipoCanhoto::CTe) + 1);

const char* const kTipoCarroceria[] = {
    "NaoAplicavel", "Aberta", "FechadaBau", "Graneleira", "PortaContainer", "Utilitario", "Sider", "Todos"
};
static_assert(std::size(kTipoCarroceria) == std::size_t(TipoCarroceria::Todos) + 1);

const char* const kTipoCobrancaMultimodal[] = {
    "Nenhum", "BLLongoCurso", "NotaFiscalServico", "CTeRodoviario", "CTeMultimodal", "CTEAquaviario"
};
static_assert(std::size(kTipoCobrancaMultimodal) == std::size_t(TipoCobrancaMultimodal::CTEAquaviario) + 1);

// Nine names, with SupervisorDanone at 8. The numbers do not express rank: "Gerente" is 2,
// "Supervisor" is 3 and "GerenteNacional" is 4, so ordering people by this value is meaningless.
const char* const kTipoComercial[] = {
    "NaoComercial", "Vendedor", "Gerente", "Supervisor", "GerenteNacional", "GerenteRede", "GerenteArea", "Promotor",
    "SupervisorDanone"
};
static_assert(std::size(kTipoComercial) == std::size_t(TipoComercial::SupervisorDanone) + 1);

// Upper case and mixed case names stand side by side and are registered as they are. "OUTROS" is
// at 7 in the middle of the thirteen entries, and the table ends with INCONSISTENTE at 12, so
// neither of the two can be found by assuming that it comes last.
const char* const kTipoComponenteFrete[] = {
    "TODOS", "ICMS", "PEDAGIO", "DESCARGA", "FRETE", "ADVALOREM", "ISS", "OUTROS", "ValorKM", "ValorKMExcedente",
    "CLIENTE", "PISCONFIS", "INCONSISTENTE"
};
static_assert(std::size(kTipoComponenteFrete) == std::size_t(TipoComponenteFrete::INCONSISTENTE) + 1);

// "Poupança" contains a character outside ASCII, so its bytes depend on the encoding the compiler
// uses for ordinary literals. In UTF-8 its eight letters take nine bytes. Saving the source in
// another encoding, or building with different charset options, can change the name while the
// count of four stays correct.
const char* const kTipoContaBanco[] = {
    "Nenhum", "Corrente", "Poupança", "Salario"
};
static_assert(std::size(kTipoContaBanco) == std::size_t(TipoContaBanco::Salario) + 1);

// The 56 names put Psv at 55. "Outros" is at 38 and has seventeen further vessel types after it,
// so it cannot serve as an end marker. "LançamentoDeLinhas" at 50 depends on the literal encoding
// in the same way as "Poupança" above. With a list this long, insert a new name at the exact
// position of its enumerator; the check notices a wrong count but not a wrong place.
const char* const kTipoEmbarcacao[] = {
    "Nenhum", "Alvarenga", "Barcaca", "BarcacaPropulsada", "Cargueiro", "CatamaraMisto", "CatamaraPassageiros",
    "ChataCargueira", "ChataGraneleira", "ChataMista", "ChataTanque", "Empurrador", "Estimulacao", "FerryBoat",
    "Flotel", "Flutuante", "CabreaGuindaste", "LanchaMista", "LanchaPassageiros", "LanchaPratico",
    "ManuseioDeEspias", "Pesquisa", "Rebocador", "Suprimento", "Transbordador", "CargaPesada", "Frigorifico", "Glp",
    "Graneleiro", "MineroPetroleiro", "MultiProposito", "NavioCisterna", "Passageiros", "Petroleiro",
    "PortaConteiner", "TanqueQuimico", "RoRo", "Draga", "Outros", "Balsa", "Dsv", "Swath", "Rov", "Ahts", "Ut4000",
    "Ut750", "Rsv", "TanqueGlp", "PatrolVessel", "TanqueGnl", "LançamentoDeLinhas", "BarcoAMotor", "BalsaMotorizada",
    "Mpsv", "Pesqueiro", "Psv"
};
static_assert(std::size(kTipoEmbarcacao) == std::size_t(TipoEmbarcacao::Psv) + 1);

const char* const kTipoEmissaoCTeDocumentos[] = {
    "NaoInformado", "EmitePorPedidoAgrupado", "EmitePorNotaFiscalAgrupada", "EmitePorNotaFiscalIndividual",
    "EmitePorPedidoIndividual", "EmitePorNotaFiscalAgrupadaEntrePedidos"
};
static_assert(std::size(kTipoEmissaoCTeDocumentos) == std::size_t(TipoEmissaoCTeDocumentos::EmitePorNotaFiscalAgrupadaEntrePedidos) + 1);

const char* const kTipoFavorecidoCIOT[] = {
    "Transportador", "Motorista"
};
static_assert(std::size(kTipoFavorecidoCIOT) == std::size_t(TipoFavorecidoCIOT::Motorista) + 1);

const char* const kTipoFilial[] = {
    "Filial", "Matriz", "Agencia"
};
static_assert(std::size(kTipoFilial) == std::size_t(TipoFilial::Agencia) + 1);

const char* const kTipoIMO[] = {
    "Todos", "ApenasIMO", "TodosDocumentos"
};
static_assert(std::size(kTipoIMO) == std::size_t(TipoIMO::TodosDocumentos) + 1);

const char* const kTipoInclusaoPedagioBaseCalculoICMS[] = {
    "UsarPadrao", "SempreIncluir", "NuncaIncluir"
};
static_assert(std::size(kTipoInclusaoPedagioBaseCalculoICMS) == std::size_t(TipoInclusaoPedagioBaseCalculoICMS::NuncaIncluir) + 1);

// The longest table: 117 names, so the last enumerator must be 116. Index 0 says that nothing was
// informed, while index 1 says that there is no integration, and the two should be kept apart when
// testing for absence. Digits within some names belong to the name and say nothing about its
// position. New entries are least disruptive at the end, because inserting one in the middle
// renumbers everything after it.
const char* const kTipoIntegracao[] = {
    "NaoInformada", "NaoPossuiIntegracao", "Avior", "FTP", "Email", "Avon", "Natura", "OpenTech", "AngelLira",
    "SemParar", "BrasilRisk", "Buonny", "NOX", "Carrefour", "GoldenService", "GPA", "CIOT", "BuonnyRNTRC", "Ortec",
    "APIGoogle", "VozovAdezizidurCIOT", "Magalog", "MundialRisk", "DiariaMotoristaProprio", "Piracanjuba", "OnixSat",
    "Trafegus", "Drummel", "Minerva", "Sascar", "Logiun", "InteliPost", "GPAMDFe", "Target", "Raster",
    "GPAEscrituracaoCTe", "VozovAdezizidur", "MagalogMDFe", "Omnilink", "Autotrac", "UnileverFourKites", "Digibee",
    "Sighra", "Telerisco", "Krona", "CargoX", "BrasilRiskGestao", "PH", "Infolog", "Ravex", "SmartTracking",
    "MagalogEscrituracao", "Riachuelo", "Boticario", "MercadoLivre", "Repom", "MixTelematics", "SaintGobain",
    "Toledo", "A52", "Intercement", "Adagio", "PagBem", "Trizy", "ANTT", "Qbit", "AX", "Sefaz", "Positron",
    "Ultragaz", "GVSAT", "Kaboo", "SAD", "Correios", "SystemSat", "Getrak", "Michelin", "KuehneNagel", "Dansales",
    "DBTrans", "Emillenium", "DTe", "MicDta", "VTEX", "TelhaNorte", "Vtrack", "QualP", "CadastrosMulti", "Totvs",
    "Gadle", "Cobasi", "A2", "Pamcard", "Onetrust", "DrummelOrdemEmbarque", "InforDoc", "Sintegra", "Isis", "Magalu",
    "GSW", "DPA", "DPACiot", "CTASmart", "Havan", "Frota162", "Dexco", "Spytruck", "Intercab", "Link",
    "RastreamentoCSX", "Traffilog", "Protheus", "Unilever", "NSTech", "Simonetti", "Marisa", "Deca"
};
static_assert(std::size(kTipoIntegracao) == std::size_t(TipoIntegracao::Deca) + 1);

const char* const kTipoModal[] = {
    "Todos", "Rodoviario", "Aereo", "Aquaviario", "Ferroviario", "Dutoviario", "Multimodal"
};
static_assert(std::size(kTipoModal) == std::size_t(TipoModal::Multimodal) + 1);

const char* const kTipoModeloVeicularCarga[] = {
    "SemModeloVeicular", "Todos", "Geral", "Reboque", "Tracao"
};
static_assert(std::size(kTipoModeloVeicularCarga) == std::size_t(TipoModeloVeicularCarga::Tracao) + 1);

const char* const kTipoMotorista[] = {
    "Todos", "Proprio", "Terceiro"
};
static_assert(std::size(kTipoMotorista) == std::size_t(TipoMotorista::Terceiro) + 1);

const char* const kTipoOperacaoNotaFiscal[] = {
    "Entrada", "Saida"
};
static_assert(std::size(kTipoOperacaoNotaFiscal) == std::size_t(TipoOperacaoNotaFiscal::Saida) + 1);

const char* const kTipoOutroDocumento[] = {
    "Declaracao", "Dutoviario", "Outros"
};
static_assert(std::size(kTipoOutroDocumento) == std::size_t(TipoOutroDocumento::Outros) + 1);

const char* const kTipoPagamentoCIOT[] = {
    "SemPgto", "Cartao", "Deposito", "Transferencia"
};
static_assert(std::size(kTipoPagamentoCIOT) == std::size_t(TipoPagamentoCIOT::Transferencia) + 1);

const char* const kTipoParentesco[] = {
    "Nenhum", "Outro", "Pai", "Mae", "Filhos", "Irmao", "Avo", "Neto", "Tio", "Sobrinho", "Bisavo", "Bisneto",
    "Primo", "Trisavo", "Trineto", "TioAvo", "SobrinhoNeto", "Esposo"
};
static_assert(std::size(kTipoParentesco) == std::size_t(TipoParentesco::Esposo) + 1);

const char* const kTipoPedido[] = {
    "Entrega", "Coleta", "Reentrega"
};
static_assert(std::size(kTipoPedido) == std::size_t(TipoPedido::Reentrega) + 1);

const char* const kTipoProbe[] = {
    "NaoDefinido", "Probe", "Termografo"
};
static_assert(std::size(kTipoProbe) == std::size_t(TipoProbe::Termografo) + 1);

const char* const kTipoPropostaMultimodal[] = {
    "Nenhum", "CargaFechada", "CargaFracionada", "Feeder", "VAS", "TakePayFeeder", "TAkePayCabotagem",
    "NoShowCabotagem", "FaturamentoContabilidade"
};
static_assert(std::size(kTipoPropostaMultimodal) == std::size_t(TipoPropostaMultimodal::FaturamentoContabilidade) + 1);

const char* const kTipoPropriedadeContainer[] = {
    "Nenhum", "Proprio", "Soc"
};
static_assert(std::size(kTipoPropriedadeContainer) == std::size_t(TipoPropriedadeContainer::Soc) + 1);

const char* const kTipoPropriedadeVeiculo[] = {
    "Proprio", "Terceiros"
};
static_assert(std::size(kTipoPropriedadeVeiculo) == std::size_t(TipoPropriedadeVeiculo::Terceiros) + 1);

const char* const kTipoRodado[] = {
    "NaoAplicavel", "Truck", "Toco", "CavaloMecanico", "VAN", "Utilitario", "Outros"
};
static_assert(std::size(kTipoRodado) == std::size_t(TipoRodado::Outros) + 1);

// Three service enumerations use overlapping words with different numbering. "Redespacho" is 3
// here, 6 in kTipoServicoMultimodal and 2 in kTipoServico. This one also keeps "NaoInformado" at
// the end, at 8, so a zero-initialised value reads as "Normal" and not as missing.
const char* const kTipoServicoCarga[] = {
    "Normal", "SubContratada", "NormalESubContratada", "Redespacho", "RedespachoIntermediario", "SVMProprio",
    "SVMTerceiro", "Feeder", "NaoInformado"
};
static_assert(std::size(kTipoServicoCarga) == std::size_t(TipoServicoCarga::NaoInformado) + 1);

const char* const kTipoServicoMultimodal[] = {
    "Nenhum", "Normal", "Subcontratacao", "RedespachoIntermediario", "VinculadoMultimodalTerceiro",
    "VinculadoMultimodalProprio", "Redespacho"
};
static_assert(std::size(kTipoServicoMultimodal) == std::size_t(TipoServicoMultimodal::Redespacho) + 1);

const char* const kTipoTipoSubareaCliente[] = {
    "Portaria", "Patio", "Estacionamento", "Balanca", "Carregamento", "Descarregamento"
};
static_assert(std::size(kTipoTipoSubareaCliente) == std::size_t(TipoTipoSubareaCliente::Descarregamento) + 1);

const char* const kTipoTrackingDocumentacao[] = {
    "Todos", "Cabotagem", "Feeder"
};
static_assert(std::size(kTipoTrackingDocumentacao) == std::size_t(TipoTrackingDocumentacao::Feeder) + 1);

const char* const kTipoTrafego[] = {
    "Proprio", "Mutuo", "Rodoferroviario", "Rodoviario"
};
static_assert(std::size(kTipoTrafego) == std::size_t(TipoTrafego::Rodoviario) + 1);

const char* const kTipoUltimoPontoRoteirizacao[] = {
    "Todos", "Retornando", "AteOrigem", "PontoMaisDistante"
};
static_assert(std::size(kTipoUltimoPontoRoteirizacao) == std::size_t(TipoUltimoPontoRoteirizacao::PontoMaisDistante) + 1);

const char* const kTipoVeiculo[] = {
    "Tracao", "Reboque"
};
static_assert(std::size(kTipoVeiculo) == std::size_t(TipoVeiculo::Reboque) + 1);

const char* const kUnidadeDeMedidaCTeAereo[] = {
    "Quilograma", "QuilogramaBruto", "Litros", "TI", "Unidades"
};
static_assert(std::size(kUnidadeDeMedidaCTeAereo) == std::size_t(UnidadeDeMedidaCTeAereo::Unidades) + 1);

const char* const kUsoMaterial[] = {
    "Revenda", "ContinuacaoProcessamento", "Consumo", "Imobilizado"
};
static_assert(std::size(kUsoMaterial) == std::size_t(UsoMaterial::Imobilizado) + 1);

// Vazio is an enum type like the others and its table has three entries. It is the last one
// registered under EmbarcadorEnumeradores(); the tables that follow belong to the other two
// namespace strings.
const char* const kVazio[] = {
    "Todos", "Ida", "Volta"
};
static_assert(std::size(kVazio) == std::size_t(Vazio::Volta) + 1);

const char* const kFormaAverbacaoCTE[] = {
    "Definitiva", "Provisoria"
};
static_assert(std::size(kFormaAverbacaoCTE) == std::size_t(FormaAverbacaoCTE::Provisoria) + 1);

const char* const kOpcaoSimNao[] = {
    "Nao", "Sim", "Todos"
};
static_assert(std::size(kOpcaoSimNao) == std::size_t(OpcaoSimNao::Todos) + 1);

const char* const kStatusAverbacaoCTe[] = {
    "Pendente", "Sucesso", "Cancelado", "Enviado", "AgEmissao", "AgCancelamento", "Rejeicao", "Todos"
};
static_assert(std::size(kStatusAverbacaoCTe) == std::size_t(StatusAverbacaoCTe::Todos) + 1);

const char* const kStatusMDFe[] = {
    "Todos", "EmDigitacao", "Pendente", "Enviado", "Autorizado", "EmEncerramento", "Encerrado", "EmCancelamento",
    "Cancelado", "Rejeicao", "EmitidoContingencia", "AguardandoCompraValePedagio", "EventoInclusaoMotoristaEnviado"
};
static_assert(std::size(kStatusMDFe) == std::size_t(StatusMDFe::EventoInclusaoMotoristaEnviado) + 1);

const char* const kTipoAmbiente[] = {
    "Nenhum", "Producao", "Homologacao"
};
static_assert(std::size(kTipoAmbiente) == std::size_t(TipoAmbiente::Homologacao) + 1);

const char* const kTipoAverbacaoCTe[] = {
    "Autorizacao", "Cancelamento"
};
static_assert(std::size(kTipoAverbacaoCTe) == std::size_t(TipoAverbacaoCTe::Cancelamento) + 1);

const char* const kTipoCTE[] = {
    "Todos", "Normal", "Complemento", "Anulacao", "Substituto"
};
static_assert(std::size(kTipoCTE) == std::size_t(TipoCTE::Substituto) + 1);

// Index 0 is "NFe" both here and in kTipoDocumentoCTe, but index 1 is "CTe" here and "NF" there.
// Agreement on the first value should not be taken as agreement on the rest.
const char* const kTipoDocumentoAnulacao[] = {
    "NFe", "CTe", "CTouNF"
};
static_assert(std::size(kTipoDocumentoAnulacao) == std::size_t(TipoDocumentoAnulacao::CTouNF) + 1);

const char* const kTipoDocumentoAverbacao[] = {
    "Conhecimento", "OrdemServico"
};
static_assert(std::size(kTipoDocumentoAverbacao) == std::size_t(TipoDocumentoAverbacao::OrdemServico) + 1);

const char* const kTipoDocumentoCTe[] = {
    "NFe", "NF", "Outros"
};
static_assert(std::size(kTipoDocumentoCTe) == std::size_t(TipoDocumentoCTe::Outros) + 1);

const char* const kTipoImpressao[] = {
    "Retrato", "Paisagem"
};
static_assert(std::size(kTipoImpressao) == std::size_t(TipoImpressao::Paisagem) + 1);

const char* const kTipoPagamento[] = {
    "Pago", "A_Pagar", "Outros"
};
static_assert(std::size(kTipoPagamento) == std::size_t(TipoPagamento::Outros) + 1);

const char* const kTipoPessoa[] = {
    "Fisica", "Juridica"
};
static_assert(std::size(kTipoPessoa) == std::size_t(TipoPessoa::Juridica) + 1);

const char* const kTipoPropostaFeeder[] = {
    "Mercosul", "Alianca", "HSBR", "Outros"
};
static_assert(std::size(kTipoPropostaFeeder) == std::size_t(TipoPropostaFeeder::Outros) + 1);

const char* const kTipoProprietarioVeiculo[] = {
    "TACAgregado", "TACIndependente", "Outros"
};
static_assert(std::size(kTipoProprietarioVeiculo) == std::size_t(TipoProprietarioVeiculo::Outros) + 1);

const char* const kTipoRateioProdutos[] = {
    "Nenhum", "Peso", "Valor"
};
static_assert(std::size(kTipoRateioProdutos) == std::size_t(TipoRateioProdutos::Valor) + 1);

// The parties start at index 0 with "Remetente", while kTipoTomador has "NaoInformado" first and
// so lists the same four parties one higher. "Destinatario" is 3 here and 4 there.
const char* const kTipoSeguro[] = {
    "Remetente", "Expedidor", "Recebedor", "Destinatario", "Emitente_CTE", "Tomador_Servico"
};
static_assert(std::size(kTipoSeguro) == std::size_t(TipoSeguro::Tomador_Servico) + 1);

const char* const kTipoServico[] = {
    "Normal", "SubContratacao", "Redespacho", "RedIntermediario", "ServVinculadoMultimodal", "TransporteDePessoas",
    "TransporteDeValores", "ExcessoDeBagagem"
};
static_assert(std::size(kTipoServico) == std::size_t(TipoServico::ExcessoDeBagagem) + 1);

const char* const kTipoTomador[] = {
    "NaoInformado", "Remetente", "Expedidor", "Recebedor", "Destinatario", "Intermediario", "Outros"
};
static_assert(std::size(kTipoTomador) == std::size_t(TipoTomador::Outros) + 1);

// Seven names, with M3_ST at 6. This is the one table registered with a fourth argument, the text
// "UnidadeMedida", in addition to the type name "UnidadeMedida2". Renaming the enum must leave
// that extra string to be decided separately.
const char* const kUnidadeMedida2[] = {
    "M3", "KG", "TON", "UN", "LT", "MMBTU", "M3_ST"
};
static_assert(std::size(kUnidadeMedida2) == std::size_t(UnidadeMedida2::M3_ST) + 1);

// Seventeen names put SEJUSP at 16, and "Nenhum" at 0 leaves a zero-initialised value without an
// issuer. Several abbreviations differ by little, such as "IFP" at 6 and "IPF" at 8 or "SJS" at 12
// and "SJ" at 13, so check each position with care when editing.
const char* const kOrgaoEmissorRG[] = {
    "Nenhum", "SSP", "CNH", "MMA", "DIC", "POF", "IFP", "POM", "IPF", "SES", "MAE", "MEX", "SJS", "SJ", "SPTC",
    "SECC", "SEJUSP"
};
static_assert(std::size(kOrgaoEmissorRG) == std::size_t(OrgaoEmissorRG::SEJUSP) + 1);

} // namespace

// Returns a non-owning view, so callers neither free nor modify the entries. The span takes its
// length from the array, which means that a new entry is visible to callers without a count being
// updated anywhere.
std::span<const TEnumeracao> Enumeracoes()
{
    // Being static is what makes the returned span valid after the function ends; an automatic
    // array would leave it dangling. The language guarantees a single initialisation, even when
    // several threads make the first call together. Each row states the enum type, its registered
    // name and its table separately, and nothing in this function cross-checks them, so keep the
    // three in step when copying a row. Seventy rows use EmbarcadorEnumeradores(), twenty use
    // DominioEnumeradores() and one uses ObjetosDeValorEnumerador(), 91 in all. A table without a
    // row here still compiles but is not published.
    static const TEnumeracao enumeracoes[] = {
        Enumeracao<AcondicionamentoCarga>(EmbarcadorEnumeradores(), "AcondicionamentoCarga", kAcondicionamentoCarga),
        Enumeracao<ClassificacaoNFe>(EmbarcadorEnumeradores(), "ClassificacaoNFe", kClassificacaoNFe),
        Enumeracao<DiaSemana>(EmbarcadorEnumeradores(), "DiaSemana", kDiaSemana),
        Enumeracao<DirecaoViagemMultimodal>(EmbarcadorEnumeradores(), "DirecaoViagemMultimodal", kDirecaoViagemMultimodal),
        Enumeracao<Escolaridade>(EmbarcadorEnumeradores(), "Escolaridade", kEscolaridade),
        Enumeracao<EstadoCivil>(EmbarcadorEnumeradores(), "EstadoCivil", kEstadoCivil),
        Enumeracao<FerroviaResponsavel>(EmbarcadorEnumeradores(), "FerroviaResponsavel", kFerroviaResponsavel),
        Enumeracao<FretePrepaid>(EmbarcadorEnumeradores(), "FretePrepaid", kFretePrepaid),
        Enumeracao<IndicadorIE>(EmbarcadorEnumeradores(), "IndicadorIE", kIndicadorIE),
        Enumeracao<IndicativoColetaEntrega>(EmbarcadorEnumeradores(), "IndicativoColetaEntrega", kIndicativoColetaEntrega),
        Enumeracao<InformacaoManuseio>(EmbarcadorEnumeradores(), "InformacaoManuseio", kInformacaoManuseio),
        Enumeracao<ModalidadePagamentoFrete>(EmbarcadorEnumeradores(), "ModalidadePagamentoFrete", kModalidadePagamentoFrete),
        Enumeracao<ModalPropostaMultimodal>(EmbarcadorEnumeradores(), "ModalPropostaMultimodal", kModalPropostaMultimodal),
        Enumeracao<ModeloNotaFiscal>(EmbarcadorEnumeradores(), "ModeloNotaFiscal", kModeloNotaFiscal),
        Enumeracao<ModoCompraValePedagioTarget>(EmbarcadorEnumeradores(), "ModoCompraValePedagioTarget", kModoCompraValePedagioTarget),
        Enumeracao<PagamentoMaritimo>(EmbarcadorEnumeradores(), "PagamentoMaritimo", kPagamentoMaritimo),
        Enumeracao<ParametroRateioFormula>(EmbarcadorEnumeradores(), "ParametroRateioFormula", kParametroRateioFormula),
        Enumeracao<RegimeTributario>(EmbarcadorEnumeradores(), "RegimeTributario", kRegimeTributario),
        Enumeracao<RetornoSolicitacaoCancelamento>(EmbarcadorEnumeradores(), "RetornoSolicitacaoCancelamento", kRetornoSolicitacaoCancelamento),
        Enumeracao<SituacaoAlteracaoPedido>(EmbarcadorEnumeradores(), "SituacaoAlteracaoPedido", kSituacaoAlteracaoPedido),
        Enumeracao<SituacaoCancelamentoCarga>(EmbarcadorEnumeradores(), "SituacaoCancelamentoCarga", kSituacaoCancelamentoCarga),
        Enumeracao<SituacaoCanhoto>(EmbarcadorEnumeradores(), "SituacaoCanhoto", kSituacaoCanhoto),
        Enumeracao<SituacaoCarga>(EmbarcadorEnumeradores(), "SituacaoCarga", kSituacaoCarga),
        Enumeracao<SituacaoCTeSefaz>(EmbarcadorEnumeradores(), "SituacaoCTeSefaz", kSituacaoCTeSefaz),
        Enumeracao<SituacaoDigitalizacaoCanhoto>(EmbarcadorEnumeradores(), "SituacaoDigitalizacaoCanhoto", kSituacaoDigitalizacaoCanhoto),
        Enumeracao<SituacaoFilial>(EmbarcadorEnumeradores(), "SituacaoFilial", kSituacaoFilial),
        Enumeracao<SituacaoNFeSefaz>(EmbarcadorEnumeradores(), "SituacaoNFeSefaz", kSituacaoNFeSefaz),
        Enumeracao<SituacaoRetornoFreteRota>(EmbarcadorEnumeradores(), "SituacaoRetornoFreteRota", kSituacaoRetornoFreteRota),
        Enumeracao<SituacaoTrackingDocumentacao>(EmbarcadorEnumeradores(), "SituacaoTrackingDocumentacao", kSituacaoTrackingDocumentacao),
        Enumeracao<StatusEXP>(EmbarcadorEnumeradores(), "StatusEXP", kStatusEXP),
        Enumeracao<StatusPedidoEmbarcador>(EmbarcadorEnumeradores(), "StatusPedidoEmbarcador", kStatusPedidoEmbarcador),
        Enumeracao<TipoArea>(EmbarcadorEnumeradores(), "TipoArea", kTipoArea),
        Enumeracao<TipoCalculoCargaFracionada>(EmbarcadorEnumeradores(), "TipoCalculoCargaFracionada", kTipoCalculoCargaFracionada),
        Enumeracao<TipoCancelamentoCarga>(EmbarcadorEnumeradores(), "TipoCancelamentoCarga", kTipoCancelamentoCarga),
        Enumeracao<TipoCanhoto>(EmbarcadorEnumeradores(), "TipoCanhoto", kTipoCanhoto),
        Enumeracao<TipoCarroceria>(EmbarcadorEnumeradores(), "TipoCarroceria", kTipoCarroceria),
        Enumeracao<TipoCobrancaMultimodal>(EmbarcadorEnumeradores(), "TipoCobrancaMultimodal", kTipoCobrancaMultimodal),
        Enumeracao<TipoComercial>(EmbarcadorEnumeradores(), "TipoComercial", kTipoComercial),
        Enumeracao<TipoComponenteFrete>(EmbarcadorEnumeradores(), "TipoComponenteFrete", kTipoComponenteFrete),
        Enumeracao<TipoContaBanco>(EmbarcadorEnumeradores(), "TipoContaBanco", kTipoContaBanco),
        Enumeracao<TipoEmbarcacao>(EmbarcadorEnumeradores(), "TipoEmbarcacao", kTipoEmbarcacao),
        Enumeracao<TipoEmissaoCTeDocumentos>(EmbarcadorEnumeradores(), "TipoEmissaoCTeDocumentos", kTipoEmissaoCTeDocumentos),
        Enumeracao<TipoFavorecidoCIOT>(EmbarcadorEnumeradores(), "TipoFavorecidoCIOT", kTipoFavorecidoCIOT),
        Enumeracao<TipoFilial>(EmbarcadorEnumeradores(), "TipoFilial", kTipoFilial),
        Enumeracao<TipoIMO>(EmbarcadorEnumeradores(), "TipoIMO", kTipoIMO),
        Enumeracao<TipoInclusaoPedagioBaseCalculoICMS>(EmbarcadorEnumeradores(), "TipoInclusaoPedagioBaseCalculoICMS", kTipoInclusaoPedagioBaseCalculoICMS),
        Enumeracao<TipoIntegracao>(EmbarcadorEnumeradores(), "TipoIntegracao", kTipoIntegracao),
        Enumeracao<TipoModal>(EmbarcadorEnumeradores(), "TipoModal", kTipoModal),
        Enumeracao<TipoModeloVeicularCarga>(EmbarcadorEnumeradores(), "TipoModeloVeicularCarga", kTipoModeloVeicularCarga),
        Enumeracao<TipoMotorista>(EmbarcadorEnumeradores(), "TipoMotorista", kTipoMotorista),
        Enumeracao<TipoOperacaoNotaFiscal>(EmbarcadorEnumeradores(), "TipoOperacaoNotaFiscal", kTipoOperacaoNotaFiscal),
        Enumeracao<TipoOutroDocumento>(EmbarcadorEnumeradores(), "TipoOutroDocumento", kTipoOutroDocumento),
        Enumeracao<TipoPagamentoCIOT>(EmbarcadorEnumeradores(), "TipoPagamentoCIOT", kTipoPagamentoCIOT),
        Enumeracao<TipoParentesco>(EmbarcadorEnumeradores(), "TipoParentesco", kTipoParentesco),
        Enumeracao<TipoPedido>(EmbarcadorEnumeradores(), "TipoPedido", kTipoPedido),
        Enumeracao<TipoProbe>(EmbarcadorEnumeradores(), "TipoProbe", kTipoProbe),
        Enumeracao<TipoPropostaMultimodal>(EmbarcadorEnumeradores(), "TipoPropostaMultimodal", kTipoPropostaMultimodal),
        Enumeracao<TipoPropriedadeContainer>(EmbarcadorEnumeradores(), "TipoPropriedadeContainer", kTipoPropriedadeContainer),
        Enumeracao<TipoPropriedadeVeiculo>(EmbarcadorEnumeradores(), "TipoPropriedadeVeiculo", kTipoPropriedadeVeiculo),
        Enumeracao<TipoRodado>(EmbarcadorEnumeradores(), "TipoRodado", kTipoRodado),
        Enumeracao<TipoServicoCarga>(EmbarcadorEnumeradores(), "TipoServicoCarga", kTipoServicoCarga),
        Enumeracao<TipoServicoMultimodal>(EmbarcadorEnumeradores(), "TipoServicoMultimodal", kTipoServicoMultimodal),
        Enumeracao<TipoTipoSubareaCliente>(EmbarcadorEnumeradores(), "TipoTipoSubareaCliente", kTipoTipoSubareaCliente),
        Enumeracao<TipoTrackingDocumentacao>(EmbarcadorEnumeradores(), "TipoTrackingDocumentacao", kTipoTrackingDocumentacao),
        Enumeracao<TipoTrafego>(EmbarcadorEnumeradores(), "TipoTrafego", kTipoTrafego),
        Enumeracao<TipoUltimoPontoRoteirizacao>(EmbarcadorEnumeradores(), "TipoUltimoPontoRoteirizacao", kTipoUltimoPontoRoteirizacao),
        Enumeracao<TipoVeiculo>(EmbarcadorEnumeradores(), "TipoVeiculo", kTipoVeiculo),
        Enumeracao<UnidadeDeMedidaCTeAereo>(EmbarcadorEnumeradores(), "UnidadeDeMedidaCTeAereo", kUnidadeDeMedidaCTeAereo),
        Enumeracao<UsoMaterial>(EmbarcadorEnumeradores(), "UsoMaterial", kUsoMaterial),
        Enumeracao<Vazio>(EmbarcadorEnumeradores(), "Vazio", kVazio),
        Enumeracao<FormaAverbacaoCTE>(DominioEnumeradores(), "FormaAverbacaoCTE", kFormaAverbacaoCTE),
        Enumeracao<OpcaoSimNao>(DominioEnumeradores(), "OpcaoSimNao", kOpcaoSimNao),
        Enumeracao<StatusAverbacaoCTe>(DominioEnumeradores(), "StatusAverbacaoCTe", kStatusAverbacaoCTe),
        Enumeracao<StatusMDFe>(DominioEnumeradores(), "StatusMDFe", kStatusMDFe),
        Enumeracao<TipoAmbiente>(DominioEnumeradores(), "TipoAmbiente", kTipoAmbiente),
        Enumeracao<TipoAverbacaoCTe>(DominioEnumeradores(), "TipoAverbacaoCTe", kTipoAverbacaoCTe),
        Enumeracao<TipoCTE>(DominioEnumeradores(), "TipoCTE", kTipoCTE),
        Enumeracao<TipoDocumentoAnulacao>(DominioEnumeradores(), "TipoDocumentoAnulacao", kTipoDocumentoAnulacao),
        Enumeracao<TipoDocumentoAverbacao>(DominioEnumeradores(), "TipoDocumentoAverbacao", kTipoDocumentoAverbacao),
        Enumeracao<TipoDocumentoCTe>(DominioEnumeradores(), "TipoDocumentoCTe", kTipoDocumentoCTe),
        Enumeracao<TipoImpressao>(DominioEnumeradores(), "TipoImpressao", kTipoImpressao),
        Enumeracao<TipoPagamento>(DominioEnumeradores(), "TipoPagamento", kTipoPagamento),
        Enumeracao<TipoPessoa>(DominioEnumeradores(), "TipoPessoa", kTipoPessoa),
        Enumeracao<TipoPropostaFeeder>(DominioEnumeradores(), "TipoPropostaFeeder", kTipoPropostaFeeder),
        Enumeracao<TipoProprietarioVeiculo>(DominioEnumeradores(), "TipoProprietarioVeiculo", kTipoProprietarioVeiculo),
        Enumeracao<TipoRateioProdutos>(DominioEnumeradores(), "TipoRateioProdutos", kTipoRateioProdutos),
        Enumeracao<TipoSeguro>(DominioEnumeradores(), "TipoSeguro", kTipoSeguro),
        Enumeracao<TipoServico>(DominioEnumeradores(), "TipoServico", kTipoServico),
        Enumeracao<TipoTomador>(DominioEnumeradores(), "TipoTomador", kTipoTomador),
        Enumeracao<UnidadeMedida2>(DominioEnumeradores(), "UnidadeMedida2", kUnidadeMedida2, "UnidadeMedida"),
        Enumeracao<OrgaoEmissorRG>(ObjetosDeValorEnumerador(), "OrgaoEmissorRG", kOrgaoEmissorRG),
    };
    // The array converts implicitly to a span over const elements. Only a pointer and a length are
    // returned, so repeated calls are cheap and refer to the same entries.
    return enumeracoes;
}

} // namespace freight::cargo
