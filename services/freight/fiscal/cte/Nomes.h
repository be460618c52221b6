#pragma once
// The cargo records and arrays the CT-e service carries, under its own
// names: type class, element class, the cargo class it is (an alias).
// One XML name can stand for other records in other services ("Empresa",
// "Motorista", "CentroResultado"): each service names them for itself.
#include "services/freight/cargo/Mensagens.h"
#include "services/freight/fiscal/Apelidos.h"

#define CTE_NOMES_COMUNS(A) \
    /* Parties ("Dominio.ObjetosDeValor.Embarcador.Pessoas") */ \
    A(Banco2, Banco, ::freight::cargo::Banco2) \
    A(Certificado2, Certificado, ::freight::cargo::Certificado2) \
    A(DadosBancarios2, DadosBancarios, ::freight::cargo::DadosBancarios2) \
    A(Empresa2, Empresa, ::freight::cargo::Empresa3) \
    A(GrupoPessoa2, GrupoPessoa, ::freight::cargo::GrupoPessoa2) \
    A(Pessoa2, Pessoa, ::freight::cargo::Pessoa2) \
    /* Places: addresses and regions */ \
    A(Endereco2, Endereco, ::freight::cargo::Endereco2) \
    A(EnderecoDadosComplementares2, EnderecoDadosComplementares, ::freight::cargo::EnderecoDadosComplementares2) \
    A(Pais2, Pais, ::freight::cargo::Pais2) \
    A(Regiao2, Regiao, ::freight::cargo::Regiao2) \
    A(MesoRegiao2, MesoRegiao, ::freight::cargo::MesoRegiao2) \
    /* Companies, cities, branches and accounts */ \
    A(Localidade2, Localidade, ::freight::cargo::Localidade2) \
    A(Motorista3, Motorista, ::freight::cargo::Motorista5) \
    A(CentroResultado4, CentroResultado2, ::freight::cargo::CentroResultado3) \
    /* Fleet ("Dominio.ObjetosDeValor.Embarcador.Frota") */ \
    A(Veiculo2, Veiculo, ::freight::cargo::Veiculo4) \
    A(Modelo2, Modelo, ::freight::cargo::Modelo2) \
    A(Marca2, Marca, ::freight::cargo::Marca2) \
    A(Proprietario2, Proprietario, ::freight::cargo::Proprietario2) \
    A(SegmentoVeiculo2, SegmentoVeiculo, ::freight::cargo::SegmentoVeiculo2) \
    A(TecnologiaRastreador2, TecnologiaRastreador, ::freight::cargo::TecnologiaRastreador2) \
    A(TipoComunicacaoRastreador2, TipoComunicacaoRastreador, ::freight::cargo::TipoComunicacaoRastreador2) \
    A(Equipamento2, Equipamento, ::freight::cargo::Equipamento2) \
    /* Loads, ports, vessels, attachments and driver contacts */ \
    A(Protocolos2, Protocolos, ::freight::cargo::Protocolos4) \
    A(Container2, Container, ::freight::cargo::Container2) \
    A(TipoContainer2, TipoContainer, ::freight::cargo::TipoContainer2) \
    A(Navio2, Navio, ::freight::cargo::Navio2) \
    A(Porto2, Porto, ::freight::cargo::Porto2) \
    A(TerminalPorto2, TerminalPorto, ::freight::cargo::TerminalPorto2) \
    A(Schedule2, Schedule, ::freight::cargo::Schedule2) \
    A(Viagem2, Viagem, ::freight::cargo::Viagem2) \
    A(Anexo2, Anexo, ::freight::cargo::Anexo2) \
    A(MotoristaContato2, MotoristaContato, ::freight::cargo::MotoristaContato2) \
    /* Operation types, products, vehicle models, drivers and taxes */ \
    A(TipoOperacao2, TipoOperacao, ::freight::cargo::TipoOperacao2) \
    A(DivisaoCapacidadeModeloVeicular2, DivisaoCapacidadeModeloVeicular, ::freight::cargo::DivisaoCapacidadeModeloVeicular2) \
    A(ModeloVeicular2, ModeloVeicular, ::freight::cargo::ModeloVeicular2) \
    A(Motorista4, Motorista2, ::freight::cargo::Motorista6) \
    A(UnidadeDeMedida2, UnidadeDeMedida, ::freight::cargo::UnidadeDeMedida2) \
    A(FreteValor2, FreteValor, ::freight::cargo::FreteValor2) \
    A(ICMS2, ICMS, ::freight::cargo::ICMS2) \
    A(ISS2, ISS, ::freight::cargo::ISS2)

#define CTE_LISTAS_COMUNS(L) \
    L(ArrayOfMotorista2, ::freight::cargo::ArrayOfMotorista3) \
    L(ArrayOfAnexo, ::freight::cargo::ArrayOfAnexo) \
    L(ArrayOfContainer, ::freight::cargo::ArrayOfContainer) \
    L(ArrayOfDivisaoCapacidadeModeloVeicular, ::freight::cargo::ArrayOfDivisaoCapacidadeModeloVeicular) \
    L(ArrayOfModeloVeicular, ::freight::cargo::ArrayOfModeloVeicular) \
    L(ArrayOfMotorista, ::freight::cargo::ArrayOfMotorista2) \
    L(ArrayOfMotoristaContato, ::freight::cargo::ArrayOfMotoristaContato) \
    L(ArrayOfSchedule, ::freight::cargo::ArrayOfSchedule) \
    L(ArrayOfTipoOperacao, ::freight::cargo::ArrayOfTipoOperacao) \
    L(ArrayOfEquipamento, ::freight::cargo::ArrayOfEquipamento) \
    L(ArrayOfVeiculo, ::freight::cargo::ArrayOfVeiculo2) \
    L(ArrayOfDadosBancarios, ::freight::cargo::ArrayOfDadosBancarios)

namespace freight::fiscal::cte {

CTE_NOMES_COMUNS(FISCAL_DECLARA_APELIDO)
CTE_LISTAS_COMUNS(FISCAL_DECLARA_APELIDO_LISTA)
using ::freight::ArrayOfint;
using ::freight::ArrayOfstring;

// The CT-e service's types (soap::ServiceTypes("ICTe")).
soap::TServiceTypes& Tipos();

// Registers the records and arrays above among them.
void RegistraNomesComuns(soap::TServiceTypes& tipos);

} // namespace freight::fiscal::cte
