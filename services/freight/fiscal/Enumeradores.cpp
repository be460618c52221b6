/*
 * Decides which enumerations a fiscal service registers, and under which class name. The name
 * tables and Enumeracoes hold the enumerations defined here, while UsoDasEnumeracoes marks, by
 * namespace and XML name, the services that carry each one. RegistraEnumeracoes walks those marks
 * for one service, looks up each definition here and then among the cargo service's, and registers
 * it. The tables are joined at run time, so a marked row without a definition surfaces as an
 * ESOAPError at registration, not at build time.
 */
#include "services/freight/fiscal/Enumeradores.h"

#include "services/freight/cargo/Enumeradores.h"
#include "services/freight/common/Namespaces.h"

#include "platform/soap/SoapError.h"

#include <cstring>
#include <iterator>

namespace freight::fiscal {

namespace {

// A string's position is the ordinal of the value it names: "Autorizado" stands for 0, "Cancelado"
// for 1. The strings are wire text, so respelling or reordering them changes what is sent and
// understood, even if the C++ enumeration stays as it is.
const char* const kStatusNfe[] = {
    "Autorizado", "Cancelado"
};
// Ties the table's length to the last enumerator: Cancelado is 1, so two names are needed. It
// catches a name added or dropped on one side only. It does not catch two names swapped, nor an
// enumerator added after the one named here, so move the assertion along when the enumeration
// grows.
static_assert(std::size(kStatusNfe) == std::size_t(StatusNfe::Cancelado) + 1);

const char* const kTipoNotaFiscalIntegrada[] = {
    "Faturamento", "RemessaPallet"
};
static_assert(std::size(kTipoNotaFiscalIntegrada) == std::size_t(TipoNotaFiscalIntegrada::RemessaPallet) + 1);

const char* const kTipoCompraValePedagio[] = {
    "Nenhum", "Cartao", "Tag", "Cupom"
};
static_assert(std::size(kTipoCompraValePedagio) == std::size_t(TipoCompraValePedagio::Cupom) + 1);

const char* const kIntegradoraAverbacao[] = {
    "NaoDefinido", "ATM", "Quorum", "PortoSeguro", "ELT", "Senig"
};
static_assert(std::size(kIntegradoraAverbacao) == std::size_t(IntegradoraAverbacao::Senig) + 1);

// Differs from kIntegradoraAverbacao only at ordinal 2, "Bradesco" against "Quorum". The two
// belong to different C++ types and namespaces, so they cannot share a table.
const char* const kSeguradoraAverbacao[] = {
    "NaoDefinido", "ATM", "Bradesco", "PortoSeguro", "ELT", "Senig"
};
static_assert(std::size(kSeguradoraAverbacao) == std::size_t(SeguradoraAverbacao::Senig) + 1);

const char* const kSituacaoAverbacaoFechamento[] = {
    "Todas", "EmAberto", "EmFechamento", "Finalizada"
};
static_assert(std::size(kSituacaoAverbacaoFechamento) == std::size_t(SituacaoAverbacaoFechamento::Finalizada) + 1);

const char* const kResponsavelSeguro[] = {
    "Transportador", "Embarcador"
};
static_assert(std::size(kResponsavelSeguro) == std::size_t(ResponsavelSeguro::Embarcador) + 1);

const char* const kTipoCampoCCe[] = {
    "Texto", "Inteiro", "Decimal", "Selecao", "Data"
};
static_assert(std::size(kTipoCampoCCe) == std::size_t(TipoCampoCCe::Data) + 1);

// "Autorizado" is at 3 here but at 0 in kStatusNfe: ordinals do not carry over between status
// enumerations, even where the names agree.
const char* const kStatusCCe[] = {
    "EmDigitacao", "Pendente", "Enviado", "Autorizado", "Rejeicao"
};
static_assert(std::size(kStatusCCe) == std::size_t(StatusCCe::Rejeicao) + 1);

const char* const kSituacaoFatura[] = {
    "EmAntamento", "Fechado", "Cancelado", "Liquidado", "EmFechamento", "EmCancelamento", "SemRegraAprovacao",
    "AguardandoAprovacao", "AprovacaoRejeitada"
};
// Nine names, so AprovacaoRejeitada must be 8.
static_assert(std::size(kSituacaoFatura) == std::size_t(SituacaoFatura::AprovacaoRejeitada) + 1);

const char* const kStatusTitulo[] = {
    "Todos", "EmAberto", "Atrazada", "Quitada", "Cancelado", "EmNegociacao", "Bloqueado"
};
static_assert(std::size(kStatusTitulo) == std::size_t(StatusTitulo::Bloqueado) + 1);

const char* const kSituacaoDocumento[] = {
    "NaoLocalizado", "Aprovado", "Rejeitado", "Inconsistente"
};
static_assert(std::size(kSituacaoDocumento) == std::size_t(SituacaoDocumento::Inconsistente) + 1);

const char* const kTipoDocumentoRetorno[] = {
    "Nenhum", "PDF", "XML", "Todos"
};
static_assert(std::size(kTipoDocumentoRetorno) == std::size_t(TipoDocumentoRetorno::Todos) + 1);

const char* const kTipoModalMDFe[] = {
    "Todos", "Rodoviario", "Aquaviario"
};
static_assert(std::size(kTipoModalMDFe) == std::size_t(TipoModalMDFe::Aquaviario) + 1);

// Finds the definition a usage row refers to, or null. Both namespace and XML name must agree,
// since a local name identifies a type only within its namespace. The names are compared as text
// because equal literals from different units need not share an address. The first match wins.
const TEnumeracao* Procura(std::span<const TEnumeracao> enumeracoes, const TUsoEnumeracao& uso)
{
    for (const TEnumeracao& e : enumeracoes)
        if (*e.Namespace == uso.Namespace && std::strcmp(e.XmlName, uso.XmlName) == 0)
            return &e;
    return nullptr;
}

} // namespace

// The enumerations defined in this unit, not all that the fiscal services use; the others come
// from the cargo service's table. No row passes a separate XML name, so the class name serves as
// both, and it must equal the name in UsoDasEnumeracoes for the row to be found.
std::span<const TEnumeracao> Enumeracoes()
{
    // Built on the first call, because the rows take the addresses of URIs that are themselves
    // made on demand. Each row also keeps a view of its name table, which therefore has to have
    // static storage.
    static const TEnumeracao enumeracoes[] = {
        Enumeracao<StatusNfe>(EmbarcadorEnumeradores(), "StatusNfe", kStatusNfe),
        Enumeracao<TipoNotaFiscalIntegrada>(EmbarcadorEnumeradores(), "TipoNotaFiscalIntegrada", kTipoNotaFiscalIntegrada),
        Enumeracao<TipoCompraValePedagio>(DominioEnumeradores(), "TipoCompraValePedagio", kTipoCompraValePedagio),
        Enumeracao<IntegradoraAverbacao>(DominioEnumeradores(), "IntegradoraAverbacao", kIntegradoraAverbacao),
        Enumeracao<SeguradoraAverbacao>(EmbarcadorEnumeradores(), "SeguradoraAverbacao", kSeguradoraAverbacao),
        Enumeracao<SituacaoAverbacaoFechamento>(EmbarcadorEnumeradores(), "SituacaoAverbacaoFechamento", kSituacaoAverbacaoFechamento),
        Enumeracao<ResponsavelSeguro>(EmbarcadorEnumeradores(), "ResponsavelSeguro", kResponsavelSeguro),
        Enumeracao<TipoCampoCCe>(DominioEnumeradores(), "TipoCampoCCe", kTipoCampoCCe),
        Enumeracao<StatusCCe>(DominioEnumeradores(), "StatusCCe", kStatusCCe),
        Enumeracao<SituacaoFatura>(EmbarcadorEnumeradores(), "SituacaoFatura", kSituacaoFatura),
        Enumeracao<StatusTitulo>(EmbarcadorEnumeradores(), "StatusTitulo", kStatusTitulo),
        Enumeracao<SituacaoDocumento>(EmbarcadorEnumeradores(), "SituacaoDocumento", kSituacaoDocumento),
        Enumeracao<TipoDocumentoRetorno>(EmbarcadorEnumeradores(), "TipoDocumentoRetorno", kTipoDocumentoRetorno),
        Enumeracao<TipoModalMDFe>(EmbarcadorEnumeradores(), "TipoModalMDFe", kTipoModalMDFe),
    };
    // The span refers to the static table, so callers may keep pointers to its rows.
    return enumeracoes;
}

// Which service carries which enumeration. StatusMDFe, marked false, true, true, is registered for
// CT-e and MDF-e and left out of NF-e. Row order is registration order. To add an enumeration,
// give it a row here and a definition in Enumeracoes or in the cargo table; a definition without a
// row here is not registered by RegistraEnumeracoes.
std::span<const TUsoEnumeracao> UsoDasEnumeracoes()
{
    //   namespace, XML name, NF-e, CT-e, MDF-e
    static const TUsoEnumeracao uso[] = {
        {DominioEnumeradores(), "FormaAverbacaoCTE", true, true, false},
        {DominioEnumeradores(), "IntegradoraAverbacao", false, true, false},
        {DominioEnumeradores(), "OpcaoSimNao", false, true, false},
        {DominioEnumeradores(), "StatusAverbacaoCTe", false, true, false},
        {DominioEnumeradores(), "StatusCCe", false, true, false},
        {DominioEnumeradores(), "StatusMDFe", false, true, true},
        {DominioEnumeradores(), "TipoAmbiente", false, true, false},
        {DominioEnumeradores(), "TipoAverbacaoCTe", false, true, false},
        {DominioEnumeradores(), "TipoCTE", false, true, false},
        {DominioEnumeradores(), "TipoCampoCCe", false, true, false},
        {DominioEnumeradores(), "TipoCompraValePedagio", true, false, true},
        {DominioEnumeradores(), "TipoDocumentoAnulacao", false, true, false},
        {DominioEnumeradores(), "TipoDocumentoAverbacao", true, false, false},
        {DominioEnumeradores(), "TipoDocumentoCTe", false, true, false},
        {DominioEnumeradores(), "TipoImpressao", false, true, false},
        {DominioEnumeradores(), "TipoPagamento", true, true, false},
        {DominioEnumeradores(), "TipoPessoa", true, true, true},
        {DominioEnumeradores(), "TipoPropostaFeeder", true, true, false},
        {DominioEnumeradores(), "TipoProprietarioVeiculo", true, true, true},
        {DominioEnumeradores(), "TipoSeguro", false, true, false},
        {DominioEnumeradores(), "TipoServico", false, true, false},
        {DominioEnumeradores(), "TipoTomador", true, true, false},
        {DominioEnumeradores(), "UnidadeMedida", true, true, true},
        {EmbarcadorEnumeradores(), "ClassificacaoNFe", true, false, false},
        {EmbarcadorEnumeradores(), "DirecaoViagemMultimodal", true, true, true},
        {EmbarcadorEnumeradores(), "Escolaridade", true, true, true},
        {EmbarcadorEnumeradores(), "EstadoCivil", true, true, true},
        {EmbarcadorEnumeradores(), "FerroviaResponsavel", false, true, false},
        {EmbarcadorEnumeradores(), "IndicadorIE", true, true, true},
        {EmbarcadorEnumeradores(), "InformacaoManuseio", false, true, false},
        {EmbarcadorEnumeradores(), "ModalPropostaMultimodal", true, true, true},
        {EmbarcadorEnumeradores(), "ModalidadePagamentoFrete", true, false, false},
        {EmbarcadorEnumeradores(), "ModeloNotaFiscal", false, true, false},
        {EmbarcadorEnumeradores(), "ModoCompraValePedagioTarget", true, true, true},
        {EmbarcadorEnumeradores(), "ParametroRateioFormula", true, true, true},
        {EmbarcadorEnumeradores(), "RegimeTributario", true, true, true},
        {EmbarcadorEnumeradores(), "ResponsavelSeguro", false, true, false},
        {EmbarcadorEnumeradores(), "RetornoSolicitacaoCancelamento", true, false, false},
        {EmbarcadorEnumeradores(), "SeguradoraAverbacao", false, true, false},
        {EmbarcadorEnumeradores(), "SituacaoAverbacaoFechamento", false, true, false},
        {EmbarcadorEnumeradores(), "SituacaoCTeSefaz", false, true, false},
        {EmbarcadorEnumeradores(), "SituacaoCanhoto", true, false, false},
        {EmbarcadorEnumeradores(), "SituacaoDigitalizacaoCanhoto", true, false, false},
        {EmbarcadorEnumeradores(), "SituacaoDocumento", false, true, false},
        {EmbarcadorEnumeradores(), "SituacaoFatura", false, true, false},
        {EmbarcadorEnumeradores(), "SituacaoFilial", true, false, false},
        {EmbarcadorEnumeradores(), "SituacaoNFeSefaz", true, false, false},
        {EmbarcadorEnumeradores(), "StatusNfe", true, false, false},
        {EmbarcadorEnumeradores(), "StatusTitulo", false, true, false},
        {EmbarcadorEnumeradores(), "TipoCanhoto", true, false, false},
        {EmbarcadorEnumeradores(), "TipoCarroceria", true, true, true},
        {EmbarcadorEnumeradores(), "TipoCobrancaMultimodal", true, true, true},
        {EmbarcadorEnumeradores(), "TipoComponenteFrete", true, true, false},
        {EmbarcadorEnumeradores(), "TipoContaBanco", true, true, true},
        {EmbarcadorEnumeradores(), "TipoDocumentoRetorno", false, true, true},
        {EmbarcadorEnumeradores(), "TipoEmbarcacao", true, true, true},
        {EmbarcadorEnumeradores(), "TipoEmissaoCTeDocumentos", true, true, true},
        {EmbarcadorEnumeradores(), "TipoFavorecidoCIOT", true, true, true},
        {EmbarcadorEnumeradores(), "TipoFilial", true, false, false},
        {EmbarcadorEnumeradores(), "TipoInclusaoPedagioBaseCalculoICMS", true, false, true},
        {EmbarcadorEnumeradores(), "TipoModal", false, true, false},
        {EmbarcadorEnumeradores(), "TipoModalMDFe", false, false, true},
        {EmbarcadorEnumeradores(), "TipoModeloVeicularCarga", true, true, true},
        {EmbarcadorEnumeradores(), "TipoMotorista", true, true, true},
        {EmbarcadorEnumeradores(), "TipoNotaFiscalIntegrada", true, false, false},
        {EmbarcadorEnumeradores(), "TipoOperacaoNotaFiscal", true, false, false},
        {EmbarcadorEnumeradores(), "TipoOutroDocumento", false, true, false},
        {EmbarcadorEnumeradores(), "TipoPagamentoCIOT", true, true, true},
        {EmbarcadorEnumeradores(), "TipoParentesco", true, true, true},
        {EmbarcadorEnumeradores(), "TipoPropostaMultimodal", true, true, true},
        {EmbarcadorEnumeradores(), "TipoPropriedadeContainer", true, true, false},
        {EmbarcadorEnumeradores(), "TipoPropriedadeVeiculo", true, true, true},
        {EmbarcadorEnumeradores(), "TipoRodado", true, true, true},
        {EmbarcadorEnumeradores(), "TipoServicoCarga", true, false, false},
        {EmbarcadorEnumeradores(), "TipoServicoMultimodal", true, true, true},
        {EmbarcadorEnumeradores(), "TipoTrafego", false, true, false},
        {EmbarcadorEnumeradores(), "TipoVeiculo", true, true, true},
        {EmbarcadorEnumeradores(), "UnidadeDeMedidaCTeAereo", false, true, false},
        {EmbarcadorEnumeradores(), "UsoMaterial", true, false, false},
        {ObjetosDeValorEnumerador(), "OrgaoEmissorRG", true, true, true},
    };
    return uso;
}

// Registers one service's share of the enumerations in its own set of types. Only rows marked for
// that service are looked up, so a row lacking a definition goes unnoticed until a service that
// uses it registers.
void RegistraEnumeracoes(soap::TServiceTypes& tipos, TServicoFiscal servico)
{
    for (const TUsoEnumeracao& uso : UsoDasEnumeracoes()) {
        // Picks the service's column; any value other than NFe and CTe reads the MDF-e one.
        // TipoCompraValePedagio, marked true, false, true, is skipped for CT-e and goes on for the
        // other two.
        if (!(servico == TServicoFiscal::NFe ? uso.NFe : servico == TServicoFiscal::CTe ? uso.CTe : uso.MDFe))
            continue;
        // This unit's table comes first, so a definition here takes precedence over a cargo one
        // with the same namespace and XML name.
        const TEnumeracao* e = Procura(Enumeracoes(), uso);
        if (!e)
            e = Procura(cargo::Enumeracoes(), uso);
        // Stops at the first row that neither table defines. Rows handled before it have already
        // been registered in tipos and are not undone.
        if (!e)
            throw soap::ESOAPError(std::string("No enumeration ") + uso.XmlName);
        // The class name is the definition's own, except for UnidadeMedida in NF-e and MDF-e,
        // which is registered as "UnidadeMedida" whatever its definition says. That definition
        // comes from the cargo table, as none exists here, and CT-e keeps the class name given
        // there. Only the class name varies: namespace, XML name and values are the same for all
        // three services.
        e->Registrar(tipos, servico == TServicoFiscal::CTe || std::strcmp(uso.XmlName, "UnidadeMedida") != 0 ? e->Classe
                                                                                                  : "UnidadeMedida");
    }
}

} // namespace freight::fiscal
