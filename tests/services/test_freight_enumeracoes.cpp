// The freight services' enumerations as the module registers them at load:
// how many, with how many values, their wire names, which fiscal service
// registers which, and values going out and back by name.
#include "platform/soap/Registrations.h"
#include "platform/soap/ServiceTypes.h"
#include "platform/soap/SoapCodec.h"
#include "services/freight/cargo/Enumeradores.h"
#include "services/freight/common/Namespaces.h"
#include "services/freight/fiscal/Enumeradores.h"
#include "tests/platform/http/NormalisedXml.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

using namespace freight;

// The expected XML name of an enumeration and how many values it has. The arrays of these are
// compared with the tables by position, so they must keep the tables' order.
struct Count {
    const char* xmlName;
    std::size_t values;
};

// Finds an enumeration in the shared registry by namespace and XML name. The dynamic cast gives
// null both when nothing is registered and when the type found is not an enumeration, so one check
// covers both.
const soap::detail::TEnumInfo& Registered(const soap::TUri& ns, const char* xmlName)
{
    const auto* info = dynamic_cast<const soap::detail::TEnumInfo*>(
        soap::RemClassRegistry().FindByXmlName(ns.Full(), xmlName));
    if (!info)
        throw std::runtime_error(std::string("not registered: ") + xmlName);
    return *info;
}

class FreightEnumerations : public testing::Test {
protected:
    // Runs once before the first test of the suite, so each test finds the registry filled, even
    // when it is run alone.
    static void SetUpTestSuite() { soap::RunRegistrations(); }
};

TEST_F(FreightEnumerations, TheCargoServiceHasNinetyOneWithTheirCounts)
{
    const Count counts[] = {
        {"AcondicionamentoCarga", 6}, {"ClassificacaoNFe", 9}, {"DiaSemana", 7}, {"DirecaoViagemMultimodal", 5},
        {"Escolaridade", 7}, {"EstadoCivil", 6}, {"FerroviaResponsavel", 2}, {"FretePrepaid", 3}, {"IndicadorIE", 3},
        {"IndicativoColetaEntrega", 3}, {"InformacaoManuseio", 16}, {"ModalidadePagamentoFrete", 4},
        {"ModalPropostaMultimodal", 5}, {"ModeloNotaFiscal", 2}, {"ModoCompraValePedagioTarget", 4},
        {"PagamentoMaritimo", 4}, {"ParametroRateioFormula", 12}, {"RegimeTributario", 4},
        {"RetornoSolicitacaoCancelamento", 4}, {"SituacaoAlteracaoPedido", 4}, {"SituacaoCancelamentoCarga", 14},
        {"SituacaoCanhoto", 9}, {"SituacaoCarga", 17}, {"SituacaoCTeSefaz", 18}, {"SituacaoDigitalizacaoCanhoto", 6},
        {"SituacaoFilial", 9}, {"SituacaoNFeSefaz", 3}, {"SituacaoRetornoFreteRota", 6},
        {"SituacaoTrackingDocumentacao", 3}, {"StatusEXP", 8}, {"StatusPedidoEmbarcador", 8}, {"TipoArea", 3},
        {"TipoCalculoCargaFracionada", 3}, {"TipoCancelamentoCarga", 2}, {"TipoCanhoto", 5}, {"TipoCarroceria", 8},
        {"TipoCobrancaMultimodal", 6}, {"TipoComercial", 9}, {"TipoComponenteFrete", 13}, {"TipoContaBanco", 4},
        {"TipoEmbarcacao", 56}, {"TipoEmissaoCTeDocumentos", 6}, {"TipoFavorecidoCIOT", 2}, {"TipoFilial", 3},
        {"TipoIMO", 3}, {"TipoInclusaoPedagioBaseCalculoICMS", 3}, {"TipoIntegracao", 117}, {"TipoModal", 7},
        {"TipoModeloVeicularCarga", 5}, {"TipoMotorista", 3}, {"TipoOperacaoNotaFiscal", 2},
        {"TipoOutroDocumento", 3}, {"TipoPagamentoCIOT", 4}, {"TipoParentesco", 18}, {"TipoPedido", 3},
        {"TipoProbe", 3}, {"TipoPropostaMultimodal", 9}, {"TipoPropriedadeContainer", 3},
        {"TipoPropriedadeVeiculo", 2}, {"TipoRodado", 7}, {"TipoServicoCarga", 9}, {"TipoServicoMultimodal", 7},
        {"TipoTipoSubareaCliente", 6}, {"TipoTrackingDocumentacao", 3}, {"TipoTrafego", 4},
        {"TipoUltimoPontoRoteirizacao", 4}, {"TipoVeiculo", 2}, {"UnidadeDeMedidaCTeAereo", 5}, {"UsoMaterial", 4},
        {"Vazio", 3}, {"FormaAverbacaoCTE", 2}, {"OpcaoSimNao", 3}, {"StatusAverbacaoCTe", 8}, {"StatusMDFe", 13},
        {"TipoAmbiente", 3}, {"TipoAverbacaoCTe", 2}, {"TipoCTE", 5}, {"TipoDocumentoAnulacao", 3},
        {"TipoDocumentoAverbacao", 2}, {"TipoDocumentoCTe", 3}, {"TipoImpressao", 2}, {"TipoPagamento", 3},
        {"TipoPessoa", 2}, {"TipoPropostaFeeder", 4}, {"TipoProprietarioVeiculo", 3}, {"TipoRateioProdutos", 3},
        {"TipoSeguro", 6}, {"TipoServico", 8}, {"TipoTomador", 7}, {"UnidadeMedida", 7}, {"OrgaoEmissorRG", 17},
    };
    const auto table = cargo::Enumeracoes();
    ASSERT_EQ(table.size(), 91u);
    // Both sizes have to be right before the loop starts, as it uses one index for both arrays.
    ASSERT_EQ(std::size(counts), 91u);
    std::map<std::string, int> perNamespace;
    std::size_t values = 0;
    for (std::size_t i = 0; i < table.size(); ++i) {
        SCOPED_TRACE(table[i].XmlName);
        EXPECT_STREQ(table[i].XmlName, counts[i].xmlName);
        EXPECT_EQ(table[i].Nomes.size(), counts[i].values);
        // The number of values is checked twice, in the table and in the registered description,
        // so a value lost during registration would show here.
        EXPECT_EQ(Registered(*table[i].Namespace, table[i].XmlName).Names().size(), counts[i].values);
        ++perNamespace[table[i].Namespace->Rest()];
        values += table[i].Nomes.size();
    }
    EXPECT_EQ(values, 676u);
    // The 91 enumerations split by namespace: 70 + 20 + 1. One moved to another namespace would
    // leave the total as it is but fail here.
    EXPECT_EQ(perNamespace, (std::map<std::string, int>{{"Dominio.ObjetosDeValor.Embarcador.Enumeradores", 70},
                                                        {"Dominio.Enumeradores", 20},
                                                        {"Dominio.ObjetosDeValor.Enumerador", 1}}));
}

TEST_F(FreightEnumerations, TheFiscalServicesAddFourteenAndRegisterTheirShare)
{
    const Count counts[] = {
        {"StatusNfe", 2}, {"TipoNotaFiscalIntegrada", 2}, {"TipoCompraValePedagio", 4}, {"IntegradoraAverbacao", 6},
        {"SeguradoraAverbacao", 6}, {"SituacaoAverbacaoFechamento", 4}, {"ResponsavelSeguro", 2},
        {"TipoCampoCCe", 5}, {"StatusCCe", 5}, {"SituacaoFatura", 9}, {"StatusTitulo", 7}, {"SituacaoDocumento", 4},
        {"TipoDocumentoRetorno", 4}, {"TipoModalMDFe", 3},
    };
    const auto table = fiscal::Enumeracoes();
    ASSERT_EQ(table.size(), 14u);
    std::size_t values = 0;
    for (std::size_t i = 0; i < table.size(); ++i) {
        SCOPED_TRACE(table[i].XmlName);
        EXPECT_STREQ(table[i].XmlName, counts[i].xmlName);
        EXPECT_EQ(Registered(*table[i].Namespace, table[i].XmlName).Names().size(), counts[i].values);
        values += table[i].Nomes.size();
    }
    EXPECT_EQ(values, 63u);
    // The 676 values of the cargo table and the 63 of this one. The round-trip test counts the
    // same 739 as it goes through both tables.
    EXPECT_EQ(values + 676u, 739u);

    const auto uso = fiscal::UsoDasEnumeracoes();
    ASSERT_EQ(uso.size(), 80u);
    int nfe = 0, cte = 0, mdfe = 0;
    std::set<std::pair<std::string, std::string>> distintas;
    for (const fiscal::TUsoEnumeracao& u : uso) {
        // The three flags say which services use the enumeration, and each adds 0 or 1. One
        // enumeration may count for several services, so the sums 50, 62 and 32 come to more than
        // the 80 rows.
        nfe += u.NFe;
        cte += u.CTe;
        mdfe += u.MDFe;
        distintas.insert({u.Namespace.Rest(), u.XmlName});
        EXPECT_TRUE(soap::RemClassRegistry().FindByXmlName(u.Namespace.Full(), u.XmlName)) << u.XmlName;
    }
    // As many distinct pairs as rows, so no enumeration is listed twice. The namespace is part of
    // the pair because a name alone need not be unique.
    EXPECT_EQ(distintas.size(), 80u);
    EXPECT_EQ(nfe, 50);
    EXPECT_EQ(cte, 62);
    // The same 32 enumerations that the MDF-e registry test counts among that service's types.
    EXPECT_EQ(mdfe, 32);
}

// Every value of every enumeration travels by its name and back to itself.
TEST_F(FreightEnumerations, EveryValueRoundTripsAndAnUnknownNameFails)
{
    std::size_t names = 0;
    for (const auto table : {cargo::Enumeracoes(), fiscal::Enumeracoes()})
        for (const TEnumeracao& e : table) {
            const auto& info = Registered(*e.Namespace, e.XmlName);
            // Storage for one value of this enumeration, made by its own description and used
            // again for each name in turn.
            const auto slot = info.NewSlot();
            for (const char* name : e.Nomes) {
                info.FromText(name, slot.get());
                EXPECT_EQ(info.ToText(slot.get()), name);
                ++names;
            }
            EXPECT_THROW(info.FromText("NaoExiste", slot.get()), soap::ESOAPDomConvertError) << e.XmlName;
            // Empty text is an error like an unknown name, and is not read as the first value or
            // as an absent one.
            EXPECT_THROW(info.FromText("", slot.get()), soap::ESOAPDomConvertError) << e.XmlName;
        }
    EXPECT_EQ(names, 739u);
}

TEST_F(FreightEnumerations, WireNamesAsSpelled)
{
    using cargo::TipoIntegracao;
    const auto& integracao = Registered(EmbarcadorEnumeradores(), "TipoIntegracao");
    struct Row {
        TipoIntegracao value;
        int ordinal;
        const char* name;
    };
    // The ordinals count from zero, so Deca at 116 is the last of the 117 values. Drummel and
    // DrummelOrdemEmbarque, where one name begins the other, show that names are matched whole.
    for (const Row& row : {Row{TipoIntegracao::NaoInformada, 0, "NaoInformada"}, Row{TipoIntegracao::Drummel, 27, "Drummel"},
                           Row{TipoIntegracao::DrummelOrdemEmbarque, 94, "DrummelOrdemEmbarque"},
                           Row{TipoIntegracao::Deca, 116, "Deca"}}) {
        EXPECT_EQ(static_cast<int>(row.value), row.ordinal);
        EXPECT_EQ(integracao.ToText(&row.value), row.name);
    }
    const cargo::TipoContaBanco poupanca = cargo::TipoContaBanco::Poupança;
    // The expected text spells out the two UTF-8 bytes of the cedilla. The literal is split before
    // the "a" because that letter is a hexadecimal digit, and the escape would otherwise take it
    // in.
    EXPECT_EQ(Registered(EmbarcadorEnumeradores(), "TipoContaBanco").ToText(&poupanca), "Poupan\xC3\xA7""a");
    const cargo::TipoEmbarcacao lancamento = cargo::TipoEmbarcacao::LançamentoDeLinhas;
    EXPECT_EQ(static_cast<int>(lancamento), 50);
    EXPECT_EQ(Registered(EmbarcadorEnumeradores(), "TipoEmbarcacao").ToText(&lancamento), "Lan\xC3\xA7""amentoDeLinhas");

    const auto& unidade = Registered(DominioEnumeradores(), "UnidadeMedida");
    EXPECT_EQ(unidade.Names(), (std::vector<std::string>{"M3", "KG", "TON", "UN", "LT", "MMBTU", "M3_ST"}));
    // Each service names it for itself: the cargo and CT-e services
    // UnidadeMedida2, the NF-e and MDF-e services UnidadeMedida.
    for (const auto& [servico, classe] : {std::pair{"ICargas", "UnidadeMedida2"}, std::pair{"INFe", "UnidadeMedida"},
                                          std::pair{"ICTe", "UnidadeMedida2"}, std::pair{"IMDFe", "UnidadeMedida"}}) {
        const soap::TServiceType* tipo =
            soap::ServiceTypes(servico).FindByXmlName(DominioEnumeradores().Full(), "UnidadeMedida");
        ASSERT_TRUE(tipo) << servico;
        // All four services point to the same description and differ only in the class name they
        // give it, checked on the next line.
        EXPECT_EQ(&tipo->Info(), &unidade) << servico;
        EXPECT_EQ(tipo->ClassNames(), std::vector<std::string>{classe}) << servico;
    }
    // The name with the number is a class name inside a service and never an XML name, so the
    // shared registry must not find it.
    EXPECT_EQ(soap::RemClassRegistry().FindByXmlName(DominioEnumeradores().Full(), "UnidadeMedida2"), nullptr);

    // These are the names as they travel, compared letter by letter. Respelling one in the table
    // would change what is sent and make the present spelling unreadable.
    EXPECT_EQ(Registered(EmbarcadorEnumeradores(), "SituacaoFatura").Names()[0], "EmAntamento");
    EXPECT_EQ(Registered(EmbarcadorEnumeradores(), "StatusTitulo").Names()[2], "Atrazada");
    EXPECT_EQ(Registered(EmbarcadorEnumeradores(), "TipoDocumentoRetorno").Names(),
              (std::vector<std::string>{"Nenhum", "PDF", "XML", "Todos"}));
    EXPECT_EQ(Registered(DominioEnumeradores(), "TipoCompraValePedagio").Names(),
              (std::vector<std::string>{"Nenhum", "Cartao", "Tag", "Cupom"}));
    EXPECT_EQ(Registered(EmbarcadorEnumeradores(), "SituacaoAverbacaoFechamento").Names()[0], "Todas");
    EXPECT_EQ(Registered(DominioEnumeradores(), "IntegradoraAverbacao").Names()[2], "Quorum");
    EXPECT_EQ(Registered(EmbarcadorEnumeradores(), "SeguradoraAverbacao").Names()[2], "Bradesco");
}

// A name read back only within the enumeration of the member being read.
TEST_F(FreightEnumerations, TheSameNameInSeveralEnumerations)
{
    const auto slot = [](const soap::detail::TEnumInfo& info, const char* name) {
        auto s = info.NewSlot();
        info.FromText(name, s.get());
        // Reads the value as an int, which holds only for enumerations whose underlying type is
        // int. The number is copied out before the slot is released at the end of the lambda.
        return *static_cast<const int*>(s.get());
    };
    EXPECT_EQ(slot(Registered(EmbarcadorEnumeradores(), "ClassificacaoNFe"), "Todos"), 0);
    EXPECT_EQ(slot(Registered(DominioEnumeradores(), "TipoCTE"), "Todos"), 0);
    EXPECT_EQ(slot(Registered(DominioEnumeradores(), "TipoServico"), "Normal"), 0);
    // "Normal" is 0 in TipoServico, as checked above, and 1 here, so a name has no number until
    // its enumeration is known.
    EXPECT_EQ(slot(Registered(DominioEnumeradores(), "TipoCTE"), "Normal"), 1);
    // A name that TipoCTE does not have is refused; the search does not go on into other
    // enumerations.
    EXPECT_THROW(slot(Registered(DominioEnumeradores(), "TipoCTE"), "Redespacho"), soap::ESOAPDomConvertError);
}

} // namespace
