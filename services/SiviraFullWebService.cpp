#include "services/SiviraFullWebService.h"

#include "frame/OrdemRegistro.h"
#include "platform/soap/Registrations.h"

namespace sivira {

soap::TNamespaceRoot& EnderecoBase()
{
    static soap::TNamespaceRoot raiz("trip-monitoring service's base address");
    return raiz;
}

const soap::TUri& Namespace()
{
    static const soap::TUri ns(EnderecoBase(), "/sivirafull/Service.asmx");
    return ns;
}

namespace {

void RegistraSivira()
{
    auto& tipos = soap::RemClassRegistry();
    tipos.RegisterXSClass<Viagem>(Namespace(), "Viagem", "Viagem", {
        soap::Member("Identificador", &Viagem::Identificador),
        soap::Member("EstimativaInicio", &Viagem::EstimativaInicio),
        soap::Member("EstimativaFim", &Viagem::EstimativaFim),
        soap::Member("IdCliente", &Viagem::IdCliente, soap::xsNillable),
        soap::Member("IdEmbarcador", &Viagem::IdEmbarcador, soap::xsNillable),
        soap::Member("IdUnidade", &Viagem::IdUnidade, soap::xsNillable),
        soap::Member("CNPJUnidade", &Viagem::CNPJUnidade),
        soap::Member("IdCooperativa", &Viagem::IdCooperativa, soap::xsNillable),
        soap::Member("IdTransportadora", &Viagem::IdTransportadora, soap::xsNillable),
        soap::Member("CodigoOrigem", &Viagem::CodigoOrigem),
        soap::Member("Origem", &Viagem::Origem),
        soap::Member("CodigoDestino", &Viagem::CodigoDestino),
        soap::Member("Destino", &Viagem::Destino),
        soap::Member("TemperaturaMinima", &Viagem::TemperaturaMinima, soap::xsNillable),
        soap::Member("TemperaturaMaxima", &Viagem::TemperaturaMaxima, soap::xsNillable),
        soap::Member("Produto", &Viagem::Produto),
        soap::Member("Observacoes", &Viagem::Observacoes),
        soap::Member("Motorista", &Viagem::Motorista),
        soap::Member("Placa", &Viagem::Placa),
        soap::Member("FoneMotorista", &Viagem::FoneMotorista),
        soap::Member("Tipo", &Viagem::Tipo),
        soap::Member("Peso", &Viagem::Peso, soap::xsNillable),
        soap::Member("Valor", &Viagem::Valor, soap::xsNillable),
        soap::Member("Cubagem", &Viagem::Cubagem, soap::xsNillable),
        soap::Member("ViagemPrioritaria", &Viagem::ViagemPrioritaria),
        soap::Member("Entregas", &Viagem::Entregas),
        soap::Member("NumeroOrdemCarregamento", &Viagem::NumeroOrdemCarregamento),
        soap::Member("QtdCaixas", &Viagem::QtdCaixas),
        soap::Member("PossuiOrdemEspecial", &Viagem::PossuiOrdemEspecial),
        soap::Member("InicioCarregamento", &Viagem::InicioCarregamento, soap::xsNillable),
        soap::Member("FimCarregamento", &Viagem::FimCarregamento, soap::xsNillable),
        soap::Member("InicioPreFrio", &Viagem::InicioPreFrio, soap::xsNillable)
    });
    tipos.RegisterXSClass<Entrega>(Namespace(), "Entrega", "Entrega", {
        soap::Member("Sequencia", &Entrega::Sequencia),
        soap::Member("Codigo", &Entrega::Codigo),
        soap::Member("Referencia", &Entrega::Referencia),
        soap::Member("Latitude", &Entrega::Latitude, soap::xsNillable),
        soap::Member("Longitude", &Entrega::Longitude, soap::xsNillable),
        soap::Member("EstimativaInicio", &Entrega::EstimativaInicio),
        soap::Member("EstimativaFim", &Entrega::EstimativaFim),
        soap::Member("Peso", &Entrega::Peso, soap::xsNillable),
        soap::Member("Cubagem", &Entrega::Cubagem, soap::xsNillable),
        soap::Member("Valor", &Entrega::Valor, soap::xsNillable),
        soap::Member("Endereco", &Entrega::Endereco),
        soap::Member("Bairro", &Entrega::Bairro),
        soap::Member("Cidade", &Entrega::Cidade),
        soap::Member("TipoCliente", &Entrega::TipoCliente),
        soap::Member("NotasFiscais", &Entrega::NotasFiscais),
        soap::Member("QtdCaixas", &Entrega::QtdCaixas),
        soap::Member("TempoEntrega", &Entrega::TempoEntrega, soap::xsNillable),
        soap::Member("IniRecebManha", &Entrega::IniRecebManha),
        soap::Member("FimRecebManha", &Entrega::FimRecebManha),
        soap::Member("IniRecebTarde", &Entrega::IniRecebTarde),
        soap::Member("FimRecebTarde", &Entrega::FimRecebTarde)
    });
    tipos.RegisterXSClass<NotaFiscal>(Namespace(), "NotaFiscal", "NotaFiscal", {
        soap::Member("Sequencia", &NotaFiscal::Sequencia),
        soap::Member("Numero", &NotaFiscal::Numero),
        soap::Member("Serie", &NotaFiscal::Serie, soap::xsNillable),
        soap::Member("TipoOperacao", &NotaFiscal::TipoOperacao),
        soap::Member("Referencia", &NotaFiscal::Referencia),
        soap::Member("EstimativaInicio", &NotaFiscal::EstimativaInicio),
        soap::Member("EstimativaFim", &NotaFiscal::EstimativaFim),
        soap::Member("Peso", &NotaFiscal::Peso, soap::xsNillable),
        soap::Member("PesoLiquido", &NotaFiscal::PesoLiquido, soap::xsNillable),
        soap::Member("Cubagem", &NotaFiscal::Cubagem, soap::xsNillable),
        soap::Member("Valor", &NotaFiscal::Valor, soap::xsNillable),
        soap::Member("Observacoes", &NotaFiscal::Observacoes),
        soap::Member("CodigoVendedor", &NotaFiscal::CodigoVendedor),
        soap::Member("CodigoPromotor", &NotaFiscal::CodigoPromotor),
        soap::Member("CodigoSupervisor", &NotaFiscal::CodigoSupervisor),
        soap::Member("CodigoGerente", &NotaFiscal::CodigoGerente),
        soap::Member("IdVendedor", &NotaFiscal::IdVendedor),
        soap::Member("NomeVendedor", &NotaFiscal::NomeVendedor),
        soap::Member("FoneVendedor", &NotaFiscal::FoneVendedor),
        soap::Member("EmailVendedor", &NotaFiscal::EmailVendedor),
        soap::Member("NomeSupervisor", &NotaFiscal::NomeSupervisor),
        soap::Member("FoneSupervisor", &NotaFiscal::FoneSupervisor),
        soap::Member("EmailSupervisor", &NotaFiscal::EmailSupervisor),
        soap::Member("IdPromotor", &NotaFiscal::IdPromotor),
        soap::Member("NomePromotor", &NotaFiscal::NomePromotor),
        soap::Member("FonePromotor", &NotaFiscal::FonePromotor),
        soap::Member("EmailPromotor", &NotaFiscal::EmailPromotor),
        soap::Member("IdGerente", &NotaFiscal::IdGerente),
        soap::Member("NomeGerente", &NotaFiscal::NomeGerente),
        soap::Member("FoneGerente", &NotaFiscal::FoneGerente),
        soap::Member("EmailGerente", &NotaFiscal::EmailGerente),
        soap::Member("Itens", &NotaFiscal::Itens),
        soap::Member("DivisaoEmpresarial", &NotaFiscal::DivisaoEmpresarial, soap::xsNillable),
        soap::Member("NumeroOrdem", &NotaFiscal::NumeroOrdem),
        soap::Member("QtdCaixas", &NotaFiscal::QtdCaixas),
        soap::Member("OrdemEspecial", &NotaFiscal::OrdemEspecial),
        soap::Member("NumeroPedido", &NotaFiscal::NumeroPedido, soap::xsNillable)
    });
    tipos.RegisterXSClass<Item>(Namespace(), "Item", "Item", {
        soap::Member("Sequencia", &Item::Sequencia),
        soap::Member("Codigo", &Item::Codigo),
        soap::Member("Descricao", &Item::Descricao),
        soap::Member("Unidade", &Item::Unidade),
        soap::Member("Quantidade", &Item::Quantidade),
        soap::Member("ValorUnitario", &Item::ValorUnitario),
        soap::Member("PesoUnitario", &Item::PesoUnitario),
        soap::Member("PesoTotalBruto", &Item::PesoTotalBruto),
        soap::Member("PesoTotalLiquido", &Item::PesoTotalLiquido),
        soap::Member("PesoLiquidoUnitario", &Item::PesoLiquidoUnitario),
        soap::Member("CubagemUnitaria", &Item::CubagemUnitaria),
        soap::Member("Lote", &Item::Lote),
        soap::Member("ValidoAte", &Item::ValidoAte, soap::xsNillable),
        soap::Member("FabricadoEm", &Item::FabricadoEm, soap::xsNillable),
        soap::Member("DiasValidade", &Item::DiasValidade)
    });
    tipos.RegisterXSList<ArrayOfEntrega>(Namespace(), "ArrayOfEntrega", "ArrayOfEntrega");
    tipos.RegisterXSList<ArrayOfNotaFiscal>(Namespace(), "ArrayOfNotaFiscal", "ArrayOfNotaFiscal");
    tipos.RegisterXSList<ArrayOfItem>(Namespace(), "ArrayOfItem", "ArrayOfItem");
}

const bool inscrito = soap::EnrolRegistration(ordemRegistroSivira, "SiviraFullWebService", &RegistraSivira);

} // namespace

} // namespace sivira
