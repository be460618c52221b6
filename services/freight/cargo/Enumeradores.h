#pragma once
// The enumerations of the freight platform's cargo service. A value travels
// as the name of its member, spelled as here; the first member is the value
// of a member never set. The fiscal services use these same types.
#include "services/freight/common/Enumeracoes.h"

#include <span>

namespace freight::cargo {

// "Dominio.ObjetosDeValor.Embarcador.Enumeradores"

enum class AcondicionamentoCarga {
    NaoDefinido, Paletizado, Estivado, Pendurado, Granel, Outros
};

enum class ClassificacaoNFe {
    Todos, SemClassificacao, Revenda, NaoRevenda, NFEletronicos, GrandesVolumes, MateriaPrima, Retira, VM
};

// Counts from Domingo = 0 to Sabado = 6, the numbering of tm_wday in the C library. Starting the
// list on Segunda would break that match.
enum class DiaSemana {
    Domingo, Segunda, Terca, Quarta, Quinta, Sexta, Sabado
};

enum class DirecaoViagemMultimodal {
    Todos, Norte, Sul, Leste, Oeste
};

enum class Escolaridade {
    SemInstrucaoFormal, EnsinoFundamental, EnsinoMedio, EnsinoSuperior, PosGraduacao, Mestrado, Doutorado
};

enum class EstadoCivil {
    Outros, Solteiro, Casado, Divorciado, Desquitado, Viuvo
};

enum class FerroviaResponsavel {
    FerroviaOrigem, FerroviaDestino
};

// Collect is 0 here but 1 in PagamentoMaritimo. Casting Prepaid (1) to that type would give
// Collect (1), so map the members one by one.
enum class FretePrepaid {
    Collect, Prepaid, PrepaidAbroad
};

// There is no neutral member: an unset field reads as ContribuinteICMS. Code that must tell "not
// given" apart has to record that separately.
enum class IndicadorIE {
    ContribuinteICMS, ContribuinteIsento, NaoContribuinte
};

enum class IndicativoColetaEntrega {
    NaoInformado, Coleta, Entrega
};

// The digits in a name are not its number: Im01 is 0, Im15 is 14 and Im99 is 15. Convert through
// the name, never by casting the two digits.
enum class InformacaoManuseio {
    Im01, Im02, Im03, Im04, Im05, Im06, Im07, Im08, Im09, Im10, Im11, Im12, Im13, Im14, Im15, Im99
};

// NaoDefinido is last (3), so an unset field reads as Pago (0). The first three members have the
// same numbers as in TipoPagamento, which has no counterpart for the fourth.
enum class ModalidadePagamentoFrete {
    Pago, A_Pagar, Outros, NaoDefinido
};

enum class ModalPropostaMultimodal {
    Nenhum, PortoPorta, PortaPorto, PortaPorta, PortoPorto
};

enum class ModeloNotaFiscal {
    NFModelo01Avulsa, Produtor
};

enum class ModoCompraValePedagioTarget {
    CartaoTarget, PedagioTagViaFacil, PedagioTagVeloe, PedagioTagMoveMais
};

// Starts with NaoDefinido, so a payment never set can be told from Collect, which FretePrepaid
// cannot do.
enum class PagamentoMaritimo {
    NaoDefinido, Collect, Prepaid, PrepaidAbroad
};

enum class ParametroRateioFormula {
    todos, peso, distancia, porNotaFiscal, ValorMercadoria, porCTe, porValorCTe, MetroCubico, porFracionadaTonelada,
    porFracionadaMetroCubico, PesoLiquido, Volume
};

enum class RegimeTributario {
    NaoInformado, SimplesNacional, LucroReal, LucroPresumido
};

// Zero is Cancelada, so a result left unset reads as a completed cancellation. Assign a member on
// failure paths too.
enum class RetornoSolicitacaoCancelamento {
    Cancelada, EmCancelamento, CancelamentoRejeitado, AguardandoAprovacao
};

enum class SituacaoAlteracaoPedido {
    AguardandoAprovacao, AguardandoAprovacaoTransportador, Aprovada, Reprovada
};

// Declaration order is not the order of progress: Cancelada is 2, while AgCancelamentoMDFe is 6.
// Compare with named members, not with < or >.
enum class SituacaoCancelamentoCarga {
    AgConfirmacao, EmCancelamento, Cancelada, RejeicaoCancelamento, Anulada, Reprovada, AgCancelamentoMDFe,
    AgCancelamentoAverbacaoMDFe, AgCancelamentoCTe, AgCancelamentoAverbacaoCTe, AgIntegracao,
    FinalizandoCancelamento, AgAprovacaoSolicitacao, SolicitacaoReprovada
};

enum class SituacaoCanhoto {
    Todas, Pendente, Justificado, RecebidoFisicamente, Extraviado, EntregueMotorista, EnviadoCliente,
    RecebidoCliente, Cancelado
};

// Todas is 15 rather than 0, so a filter left unset selects NaLogistica, not everything.
// PermiteCTeManual (16) comes after Todas, so a loop that stops at Todas misses it.
enum class SituacaoCarga {
    NaLogistica, Nova, CalculoFrete, AgTransportador, AgNFe, PendeciaDocumentos, AgImpressaoDocumentos,
    ProntoTransporte, EmTransporte, LiberadoPagamento, Encerrada, Cancelada, AgIntegracao, EmTransbordo, Anulada,
    Todas, PermiteCTeManual
};

enum class SituacaoCTeSefaz {
    Autorizada, Cancelada, Denegada, Rejeitada, Pendente, Enviada, Inutilizada, EmDigitacao, EmCancelamento,
    EmInutilizacao, Anulado, AguardandoAssinatura, AguardandoAssinaturaCancelamento,
    AguardandoAssinaturaInutilizacao, AguardandoEmissaoEmail, AguardandoNFSe, ContingenciaFSDA, AnuladoGerencialmente
};

enum class SituacaoDigitalizacaoCanhoto {
    Todas, PendenteDigitalizacao, AgAprovocao, Digitalizado, DigitalizacaoRejeitada, Cancelada
};

enum class SituacaoFilial {
    SemSitaucao, RecibidoDeMRDR, RequisitoDeCompra, PrecoPadraoEstimado, ProntoTodosUsuarios, IntencaoDescontinuar,
    EmDescontinuacao, Descontinuado, DesativadoCriadoComErro
};

// These three share numbers 0 to 2 with SituacaoCTeSefaz. A cast from that type works only that
// far: Rejeitada (3) would become a value with no name here.
enum class SituacaoNFeSefaz {
    Autorizada, Cancelada, Denegada
};

enum class SituacaoRetornoFreteRota {
    Todos, FreteValido, TabelaNaoEncontrada, NaoEncontrouTipoCarga, NaoEncontrouModeloVeicularCarga,
    MaisQueUmaTabelaParaRota
};

enum class SituacaoTrackingDocumentacao {
    Todos, SemRegistros, TodosRegistros
};

enum class StatusEXP {
    NaoDefinido, AguardandoDistrib, PEGerado, EXPCancelada, PEParcialGerado, EXPEXPParcialDistrib, Distrib, PVGerado
};

enum class StatusPedidoEmbarcador {
    Todos, NaoDefinido, Aberto, BloqueadoPorRegra, BloqueadoPorVerba, AguardandoSalesForce, Liberado, Encerrado
};

enum class TipoArea {
    Raio, Poligono, Ponto
};

enum class TipoCalculoCargaFracionada {
    Nenhum, Tonelada, MetroCubito
};

enum class TipoCancelamentoCarga {
    Cancelamento, Anulacao
};

enum class TipoCanhoto {
    Todos, NFe, Avulso, CTeSubcontratacao, CTe
};

enum class TipoCarroceria {
    NaoAplicavel, Aberta, FechadaBau, Graneleira, PortaContainer, Utilitario, Sider, Todos
};

enum class TipoCobrancaMultimodal {
    Nenhum, BLLongoCurso, NotaFiscalServico, CTeRodoviario, CTeMultimodal, CTEAquaviario
};

enum class TipoComercial {
    NaoComercial, Vendedor, Gerente, Supervisor, GerenteNacional, GerenteRede, GerenteArea, Promotor,
    SupervisorDanone
};

enum class TipoComponenteFrete {
    TODOS, ICMS, PEDAGIO, DESCARGA, FRETE, ADVALOREM, ISS, OUTROS, ValorKM, ValorKMExcedente, CLIENTE, PISCONFIS,
    INCONSISTENTE
};

// One member has a non-ASCII letter, so the file must be compiled in the encoding it is saved in,
// or the identifier and its wire name no longer agree.
enum class TipoContaBanco {
    Nenhum, Corrente, Poupança, Salario
};

// Outros is not the last member; Balsa to Psv follow it, so it cannot serve as an end marker.
enum class TipoEmbarcacao {
    Nenhum, Alvarenga, Barcaca, BarcacaPropulsada, Cargueiro, CatamaraMisto, CatamaraPassageiros, ChataCargueira,
    ChataGraneleira, ChataMista, ChataTanque, Empurrador, Estimulacao, FerryBoat, Flotel, Flutuante, CabreaGuindaste,
    LanchaMista, LanchaPassageiros, LanchaPratico, ManuseioDeEspias, Pesquisa, Rebocador, Suprimento, Transbordador,
    CargaPesada, Frigorifico, Glp, Graneleiro, MineroPetroleiro, MultiProposito, NavioCisterna, Passageiros,
    Petroleiro, PortaConteiner, TanqueQuimico, RoRo, Draga, Outros, Balsa, Dsv, Swath, Rov, Ahts, Ut4000, Ut750, Rsv,
    TanqueGlp, PatrolVessel, TanqueGnl, LançamentoDeLinhas, BarcoAMotor, BalsaMotorizada, Mpsv, Pesqueiro, Psv
};

enum class TipoEmissaoCTeDocumentos {
    NaoInformado, EmitePorPedidoAgrupado, EmitePorNotaFiscalAgrupada, EmitePorNotaFiscalIndividual,
    EmitePorPedidoIndividual, EmitePorNotaFiscalAgrupadaEntrePedidos
};

enum class TipoFavorecidoCIOT {
    Transportador, Motorista
};

enum class TipoFilial {
    Filial, Matriz, Agencia
};

enum class TipoIMO {
    Todos, ApenasIMO, TodosDocumentos
};

// Three states instead of a bool, so that an unset field defers to the default (UsarPadrao) and is
// not mistaken for NuncaIncluir.
enum class TipoInclusaoPedagioBaseCalculoICMS {
    UsarPadrao, SempreIncluir, NuncaIncluir
};

// NaoInformada (0) and NaoPossuiIntegracao (1) differ: only the second states that there is no
// integration. Members ending in MDFe or EscrituracaoCTe are values of their own, so a test for
// the shorter name does not match them.
enum class TipoIntegracao {
    NaoInformada, NaoPossuiIntegracao, Avior, FTP, Email, Avon, Natura, OpenTech, AngelLira, SemParar, BrasilRisk,
    Buonny, NOX, Carrefour, GoldenService, GPA, CIOT, BuonnyRNTRC, Ortec, APIGoogle, VozovAdezizidurCIOT, Magalog,
    MundialRisk, DiariaMotoristaProprio, Piracanjuba, OnixSat, Trafegus, Drummel, Minerva, Sascar, Logiun,
    InteliPost, GPAMDFe, Target, Raster, GPAEscrituracaoCTe, VozovAdezizidur, MagalogMDFe, Omnilink, Autotrac,
    UnileverFourKites, Digibee, Sighra, Telerisco, Krona, CargoX, BrasilRiskGestao, PH, Infolog, Ravex,
    SmartTracking, MagalogEscrituracao, Riachuelo, Boticario, MercadoLivre, Repom, MixTelematics, SaintGobain,
    Toledo, A52, Intercement, Adagio, PagBem, Trizy, ANTT, Qbit, AX, Sefaz, Positron, Ultragaz, GVSAT, Kaboo, SAD,
    Correios, SystemSat, Getrak, Michelin, KuehneNagel, Dansales, DBTrans, Emillenium, DTe, MicDta, VTEX, TelhaNorte,
    Vtrack, QualP, CadastrosMulti, Totvs, Gadle, Cobasi, A2, Pamcard, Onetrust, DrummelOrdemEmbarque, InforDoc,
    Sintegra, Isis, Magalu, GSW, DPA, DPACiot, CTASmart, Havan, Frota162, Dexco, Spytruck, Intercab, Link,
    RastreamentoCSX, Traffilog, Protheus, Unilever, NSTech, Simonetti, Marisa, Deca
};

enum class TipoModal {
    Todos, Rodoviario, Aereo, Aquaviario, Ferroviario, Dutoviario, Multimodal
};

enum class TipoModeloVeicularCarga {
    SemModeloVeicular, Todos, Geral, Reboque, Tracao
};

enum class TipoMotorista {
    Todos, Proprio, Terceiro
};

enum class TipoOperacaoNotaFiscal {
    Entrada, Saida
};

enum class TipoOutroDocumento {
    Declaracao, Dutoviario, Outros
};

enum class TipoPagamentoCIOT {
    SemPgto, Cartao, Deposito, Transferencia
};

enum class TipoParentesco {
    Nenhum, Outro, Pai, Mae, Filhos, Irmao, Avo, Neto, Tio, Sobrinho, Bisavo, Bisneto, Primo, Trisavo, Trineto,
    TioAvo, SobrinhoNeto, Esposo
};

enum class TipoPedido {
    Entrega, Coleta, Reentrega
};

enum class TipoProbe {
    NaoDefinido, Probe, Termografo
};

enum class TipoPropostaMultimodal {
    Nenhum, CargaFechada, CargaFracionada, Feeder, VAS, TakePayFeeder, TAkePayCabotagem, NoShowCabotagem,
    FaturamentoContabilidade
};

enum class TipoPropriedadeContainer {
    Nenhum, Proprio, Soc
};

enum class TipoPropriedadeVeiculo {
    Proprio, Terceiros
};

enum class TipoRodado {
    NaoAplicavel, Truck, Toco, CavaloMecanico, VAN, Utilitario, Outros
};

// Unset reads as Normal (0); NaoInformado is 8 and must be assigned.
enum class TipoServicoCarga {
    Normal, SubContratada, NormalESubContratada, Redespacho, RedespachoIntermediario, SVMProprio, SVMTerceiro,
    Feeder, NaoInformado
};

// Numbers differ from TipoServicoCarga: its Redespacho (3) would cast to RedespachoIntermediario
// (3) here, where Redespacho is 6.
enum class TipoServicoMultimodal {
    Nenhum, Normal, Subcontratacao, RedespachoIntermediario, VinculadoMultimodalTerceiro, VinculadoMultimodalProprio,
    Redespacho
};

enum class TipoTipoSubareaCliente {
    Portaria, Patio, Estacionamento, Balanca, Carregamento, Descarregamento
};

enum class TipoTrackingDocumentacao {
    Todos, Cabotagem, Feeder
};

enum class TipoTrafego {
    Proprio, Mutuo, Rodoferroviario, Rodoviario
};

enum class TipoUltimoPontoRoteirizacao {
    Todos, Retornando, AteOrigem, PontoMaisDistante
};

enum class TipoVeiculo {
    Tracao, Reboque
};

enum class UnidadeDeMedidaCTeAereo {
    Quilograma, QuilogramaBruto, Litros, TI, Unidades
};

enum class UsoMaterial {
    Revenda, ContinuacaoProcessamento, Consumo, Imobilizado
};

enum class Vazio {
    Todos, Ida, Volta
};

// "Dominio.Enumeradores"

enum class FormaAverbacaoCTE {
    Definitiva, Provisoria
};

enum class OpcaoSimNao {
    Nao, Sim, Todos
};

enum class StatusAverbacaoCTe {
    Pendente, Sucesso, Cancelado, Enviado, AgEmissao, AgCancelamento, Rejeicao, Todos
};

enum class StatusMDFe {
    Todos, EmDigitacao, Pendente, Enviado, Autorizado, EmEncerramento, Encerrado, EmCancelamento, Cancelado,
    Rejeicao, EmitidoContingencia, AguardandoCompraValePedagio, EventoInclusaoMotoristaEnviado
};

// Unset is Nenhum, neither of the two environments, so code that branches on Producao alone treats
// it like Homologacao.
enum class TipoAmbiente {
    Nenhum, Producao, Homologacao
};

enum class TipoAverbacaoCTe {
    Autorizacao, Cancelamento
};

enum class TipoCTE {
    Todos, Normal, Complemento, Anulacao, Substituto
};

enum class TipoDocumentoAnulacao {
    NFe, CTe, CTouNF
};

enum class TipoDocumentoAverbacao {
    Conhecimento, OrdemServico
};

enum class TipoDocumentoCTe {
    NFe, NF, Outros
};

enum class TipoImpressao {
    Retrato, Paisagem
};

enum class TipoPagamento {
    Pago, A_Pagar, Outros
};

enum class TipoPessoa {
    Fisica, Juridica
};

enum class TipoPropostaFeeder {
    Mercosul, Alianca, HSBR, Outros
};

enum class TipoProprietarioVeiculo {
    TACAgregado, TACIndependente, Outros
};

enum class TipoRateioProdutos {
    Nenhum, Peso, Valor
};

// Remetente to Destinatario are 0 to 3 here and 1 to 4 in TipoTomador, so a cast would name the
// wrong party.
enum class TipoSeguro {
    Remetente, Expedidor, Recebedor, Destinatario, Emitente_CTE, Tomador_Servico
};

enum class TipoServico {
    Normal, SubContratacao, Redespacho, RedIntermediario, ServVinculadoMultimodal, TransporteDePessoas,
    TransporteDeValores, ExcessoDeBagagem
};

enum class TipoTomador {
    NaoInformado, Remetente, Expedidor, Recebedor, Destinatario, Intermediario, Outros
};

// With no neutral member, a quantity whose unit was never set reads as M3. M3_ST is a separate
// unit and does not compare equal to M3.
enum class UnidadeMedida2 {
    M3, KG, TON, UN, LT, MMBTU, M3_ST
};

// "Dominio.ObjetosDeValor.Enumerador"

enum class OrgaoEmissorRG {
    Nenhum, SSP, CNH, MMA, DIC, POF, IFP, POM, IPF, SES, MAE, MEX, SJS, SJ, SPTC, SECC, SEJUSP
};

// Every enumeration above with its namespace, XML name and wire table, in
// the order the cargo service registers them.
std::span<const TEnumeracao> Enumeracoes();

} // namespace freight::cargo
