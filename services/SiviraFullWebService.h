#pragma once
// The trip-monitoring service's messages for handing over a trip: the trip,
// its delivery stops, their invoices and the invoices' items. The service
// lives at a base address that is a setting of the installation; its
// namespace is that address followed by "/sivirafull/Service.asmx".
#include "platform/soap/RemClassRegistry.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace sivira {

// The service's base address ("http://host"); no call can be written before
// it is set.
soap::TNamespaceRoot& EnderecoBase();
// The namespace of the service and of all its messages.
const soap::TUri& Namespace();

class Item : public soap::TRemotable {
public:
    std::uint8_t Sequencia = 0;
    soap::TOptional<std::string> Codigo;
    soap::TOptional<std::string> Descricao;
    soap::TOptional<std::string> Unidade;
    std::unique_ptr<soap::TXSDecimal> Quantidade;
    std::unique_ptr<soap::TXSDecimal> ValorUnitario;
    std::unique_ptr<soap::TXSDecimal> PesoUnitario;
    std::unique_ptr<soap::TXSDecimal> PesoTotalBruto;
    std::unique_ptr<soap::TXSDecimal> PesoTotalLiquido;
    std::unique_ptr<soap::TXSDecimal> PesoLiquidoUnitario;
    std::unique_ptr<soap::TXSDecimal> CubagemUnitaria;
    soap::TOptional<std::string> Lote;
    std::unique_ptr<soap::TXSDateTime> ValidoAte;
    std::unique_ptr<soap::TXSDateTime> FabricadoEm;
    int DiasValidade = 0;
};

using ArrayOfItem = std::vector<std::unique_ptr<Item>>;

class NotaFiscal : public soap::TRemotable {
public:
    std::int16_t Sequencia = 0;
    soap::TOptional<std::string> Numero;
    int Serie = 0;
    soap::TOptional<std::string> TipoOperacao;
    soap::TOptional<std::string> Referencia;
    std::unique_ptr<soap::TXSDateTime> EstimativaInicio;
    std::unique_ptr<soap::TXSDateTime> EstimativaFim;
    std::unique_ptr<soap::TXSDecimal> Peso;
    std::unique_ptr<soap::TXSDecimal> PesoLiquido;
    std::unique_ptr<soap::TXSDecimal> Cubagem;
    std::unique_ptr<soap::TXSDecimal> Valor;
    soap::TOptional<std::string> Observacoes;
    soap::TOptional<std::string> CodigoVendedor;
    soap::TOptional<std::string> CodigoPromotor;
    soap::TOptional<std::string> CodigoSupervisor;
    soap::TOptional<std::string> CodigoGerente;
    soap::TOptional<std::string> IdVendedor;
    soap::TOptional<std::string> NomeVendedor;
    soap::TOptional<std::string> FoneVendedor;
    soap::TOptional<std::string> EmailVendedor;
    soap::TOptional<std::string> NomeSupervisor;
    soap::TOptional<std::string> FoneSupervisor;
    soap::TOptional<std::string> EmailSupervisor;
    soap::TOptional<std::string> IdPromotor;
    soap::TOptional<std::string> NomePromotor;
    soap::TOptional<std::string> FonePromotor;
    soap::TOptional<std::string> EmailPromotor;
    soap::TOptional<std::string> IdGerente;
    soap::TOptional<std::string> NomeGerente;
    soap::TOptional<std::string> FoneGerente;
    soap::TOptional<std::string> EmailGerente;
    soap::TOptional<ArrayOfItem> Itens;
    int DivisaoEmpresarial = 0;
    soap::TOptional<std::string> NumeroOrdem;
    int QtdCaixas = 0;
    bool OrdemEspecial = false;
    int NumeroPedido = 0;
};

using ArrayOfNotaFiscal = std::vector<std::unique_ptr<NotaFiscal>>;

class Entrega : public soap::TRemotable {
public:
    std::int16_t Sequencia = 0;
    soap::TOptional<std::string> Codigo;
    soap::TOptional<std::string> Referencia;
    std::unique_ptr<soap::TXSDecimal> Latitude;
    std::unique_ptr<soap::TXSDecimal> Longitude;
    std::unique_ptr<soap::TXSDateTime> EstimativaInicio;
    std::unique_ptr<soap::TXSDateTime> EstimativaFim;
    std::unique_ptr<soap::TXSDecimal> Peso;
    std::unique_ptr<soap::TXSDecimal> Cubagem;
    std::unique_ptr<soap::TXSDecimal> Valor;
    soap::TOptional<std::string> Endereco;
    soap::TOptional<std::string> Bairro;
    soap::TOptional<std::string> Cidade;
    soap::TOptional<std::string> TipoCliente;
    soap::TOptional<ArrayOfNotaFiscal> NotasFiscais;
    int QtdCaixas = 0;
    int TempoEntrega = 0;
    soap::TOptional<std::string> IniRecebManha;
    soap::TOptional<std::string> FimRecebManha;
    soap::TOptional<std::string> IniRecebTarde;
    soap::TOptional<std::string> FimRecebTarde;
};

using ArrayOfEntrega = std::vector<std::unique_ptr<Entrega>>;

class Viagem : public soap::TRemotable {
public:
    soap::TOptional<std::string> Identificador;
    std::unique_ptr<soap::TXSDateTime> EstimativaInicio;
    std::unique_ptr<soap::TXSDateTime> EstimativaFim;
    int IdCliente = 0;
    int IdEmbarcador = 0;
    int IdUnidade = 0;
    soap::TOptional<std::string> CNPJUnidade;
    int IdCooperativa = 0;
    int IdTransportadora = 0;
    soap::TOptional<std::string> CodigoOrigem;
    soap::TOptional<std::string> Origem;
    soap::TOptional<std::string> CodigoDestino;
    soap::TOptional<std::string> Destino;
    int TemperaturaMinima = 0;
    int TemperaturaMaxima = 0;
    soap::TOptional<std::string> Produto;
    soap::TOptional<std::string> Observacoes;
    soap::TOptional<std::string> Motorista;
    soap::TOptional<std::string> Placa;
    soap::TOptional<std::string> FoneMotorista;
    soap::TOptional<std::string> Tipo;
    std::unique_ptr<soap::TXSDecimal> Peso;
    std::unique_ptr<soap::TXSDecimal> Valor;
    std::unique_ptr<soap::TXSDecimal> Cubagem;
    int ViagemPrioritaria = 0;
    soap::TOptional<ArrayOfEntrega> Entregas;
    soap::TOptional<std::string> NumeroOrdemCarregamento;
    int QtdCaixas = 0;
    bool PossuiOrdemEspecial = false;
    std::unique_ptr<soap::TXSDateTime> InicioCarregamento;
    std::unique_ptr<soap::TXSDateTime> FimCarregamento;
    std::unique_ptr<soap::TXSDateTime> InicioPreFrio;
};

} // namespace sivira
