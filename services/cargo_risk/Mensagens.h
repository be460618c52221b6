/*
 * Describes the records and lists of a SOAP service as macro tables and generates their C++ types
 * from them. RISCO_CLASSES and RISCO_LISTAS say which types exist, and one RISCO_MEMBROS_ table
 * per class gives its members. This header expands the tables into declarations, and Mensagens.cpp
 * expands the same tables into destructors and registration rows, so one edited row changes the
 * type and its wire form together. Each class in RISCO_CLASSES needs a member table of its exact
 * name, even an empty one. RegistraMensagens must run before the records can be encoded or read.
 */
#pragma once
// The message records of the cargo-risk service, as data, in the form of the
// freight records (services/freight/common/Mensagens.h): each data class
// with its element class, base, XML name and namespace, and its members in
// the order they travel. Every member is optional. A nillable value member
// is a std::optional (std::nullopt travels nil); the others cannot be nil.
// Records and lists are owned: a tree goes with its root.
#include "services/freight/common/Mensagens.h"

#include <optional>

namespace risco {

using soap::TRemotable;

// Data class, element class, base, XML name, namespace.
#define RISCO_CLASSES(C) \
    C(BaseModeloIntegracao2, BaseModeloIntegracao, TRemotable, "BaseModeloIntegracao", "ApisulLog.Integracao.Modelo") \
    C(SMPModeloIntegracao2, SMPModeloIntegracao, BaseModeloIntegracao2, "SMPModeloIntegracao", "ApisulLog.Integracao.Modelo") \
    C(MotoristaModeloIntegracao2, MotoristaModeloIntegracao, BaseModeloIntegracao2, "MotoristaModeloIntegracao", "ApisulLog.Integracao.Modelo") \
    C(VeiculoModeloIntegracao2, VeiculoModeloIntegracao, BaseModeloIntegracao2, "VeiculoModeloIntegracao", "ApisulLog.Integracao.Modelo") \
    C(RastreadorModeloIntegracao2, RastreadorModeloIntegracao, BaseModeloIntegracao2, "RastreadorModeloIntegracao", "ApisulLog.Integracao.Modelo") \
    C(SMPPontoModeloIntegracao2, SMPPontoModeloIntegracao, BaseModeloIntegracao2, "SMPPontoModeloIntegracao", "ApisulLog.Integracao.Modelo") \
    C(SMPPontoCargaModeloIntegracao2, SMPPontoCargaModeloIntegracao, BaseModeloIntegracao2, "SMPPontoCargaModeloIntegracao", "ApisulLog.Integracao.Modelo") \
    C(SMPPontoDocumentoSMPModeloIntegracao2, SMPPontoDocumentoSMPModeloIntegracao, BaseModeloIntegracao2, "SMPPontoDocumentoSMPModeloIntegracao", "ApisulLog.Integracao.Modelo") \
    C(Coordenada2, Coordenada, TRemotable, "Coordenada", "ApisulLog.Integracao.Modelo") \
    C(ReprogramaSMPModeloIntegracao2, ReprogramaSMPModeloIntegracao, BaseModeloIntegracao2, "ReprogramaSMPModeloIntegracao", "ApisulLog.Integracao.Modelo") \
    C(SMPPontoReprogramacaoModeloIntegracao2, SMPPontoReprogramacaoModeloIntegracao, SMPPontoModeloIntegracao2, "SMPPontoReprogramacaoModeloIntegracao", "ApisulLog.Integracao.Modelo") \
    C(PreSMPModeloIntegracao2, PreSMPModeloIntegracao, BaseModeloIntegracao2, "PreSMPModeloIntegracao", "ApisulLog.Negocio.Integracao.Modelo.REST.PreSMP") \
    C(PreSMPMotoristaModeloIntegracao2, PreSMPMotoristaModeloIntegracao, BaseModeloIntegracao2, "PreSMPMotoristaModeloIntegracao", "ApisulLog.Negocio.Integracao.Modelo.REST.PreSMP") \
    C(PreSMPVeiculoModeloIntegracao2, PreSMPVeiculoModeloIntegracao, BaseModeloIntegracao2, "PreSMPVeiculoModeloIntegracao", "ApisulLog.Negocio.Integracao.Modelo.REST.PreSMP") \
    C(PreSMPRastreadorModeloIntegracao2, PreSMPRastreadorModeloIntegracao, BaseModeloIntegracao2, "PreSMPRastreadorModeloIntegracao", "ApisulLog.Negocio.Integracao.Modelo.REST.PreSMP") \
    C(PreSMPPontoModeloIntegracao2, PreSMPPontoModeloIntegracao, BaseModeloIntegracao2, "PreSMPPontoModeloIntegracao", "ApisulLog.Negocio.Integracao.Modelo.REST.PreSMP") \
    C(PreSMPPontoCargaModeloIntegracao2, PreSMPPontoCargaModeloIntegracao, BaseModeloIntegracao2, "PreSMPPontoCargaModeloIntegracao", "ApisulLog.Negocio.Integracao.Modelo.REST.PreSMP") \
    C(PreSMPCarregamentoModeloIntegracao2, PreSMPCarregamentoModeloIntegracao, BaseModeloIntegracao2, "PreSMPCarregamentoModeloIntegracao", "ApisulLog.Integracao.Modelo") \
    C(SMPPlanoViagemModeloIntegracao2, SMPPlanoViagemModeloIntegracao, TRemotable, "SMPPlanoViagemModeloIntegracao", "ApisulLog.Integracao.Modelo") \
    C(SMPPlanoViagemPontoInteresseModeloIntegracao2, SMPPlanoViagemPontoInteresseModeloIntegracao, TRemotable, "SMPPlanoViagemPontoInteresseModeloIntegracao", "ApisulLog.Integracao.Modelo") \
    C(SMPResumidaModeloIntegracao2, SMPResumidaModeloIntegracao, TRemotable, "SMPResumidaModeloIntegracao", "ApisulLog.Integracao.Modelo") \
    C(TipoCargaModeloIntegracao2, TipoCargaModeloIntegracao, TRemotable, "TipoCargaModeloIntegracao", "ApisulLog.Integracao.Modelo") \
    C(BuscaSMPModeloIntegracao2, BuscaSMPModeloIntegracao, TRemotable, "BuscaSMPModeloIntegracao", "ApisulLog.Integracao.Modelo.Chamada") \
    C(CancelaSMPModeloIntegracao2, CancelaSMPModeloIntegracao, TRemotable, "CancelaSMPModeloIntegracao", "ApisulLog.Integracao.Modelo.Chamada") \
    C(FinalizaSMPModeloIntegracao2, FinalizaSMPModeloIntegracao, TRemotable, "FinalizaSMPModeloIntegracao", "ApisulLog.Integracao.Modelo.Chamada") \
    C(BuscaTiposCargaModeloIntegracao2, BuscaTiposCargaModeloIntegracao, TRemotable, "BuscaTiposCargaModeloIntegracao", "ApisulLog.Integracao.Modelo.Chamada") \
    C(BuscaTipoCargaModeloIntegracao2, BuscaTipoCargaModeloIntegracao, TRemotable, "BuscaTipoCargaModeloIntegracao", "ApisulLog.Integracao.Modelo.Chamada") \
    C(BuscaSMPPlanoViagemModeloIntegracao2, BuscaSMPPlanoViagemModeloIntegracao, TRemotable, "BuscaSMPPlanoViagemModeloIntegracao", "ApisulLog.Integracao.Modelo.Chamada") \
    C(FiltroBuscaSMPPlanoViagem2, FiltroBuscaSMPPlanoViagem, TRemotable, "FiltroBuscaSMPPlanoViagem", "ApisulLog.Modelo.Filtro.SMPPlanoViagem") \
    C(RetornoModelo2, RetornoModelo, TRemotable, "RetornoModelo", "ApisulLog.Modelo.Retorno") \
    C(RetornoMensagemModelo2, RetornoMensagemModelo, RetornoModelo2, "RetornoMensagemModelo", "ApisulLog.Modelo.Retorno") \
    C(RetornoMensagem2, RetornoMensagem, TRemotable, "RetornoMensagem", "ApisulLog.Modelo.Retorno") \
    C(RetornoInsereSMP2, RetornoInsereSMP, RetornoMensagemModelo2, "RetornoInsereSMP", "ApisulLog.Integracao.Modelo.Retorno") \
    C(RetornoBuscaSMP2, RetornoBuscaSMP, RetornoModelo2, "RetornoBuscaSMP", "ApisulLog.Integracao.Modelo.Retorno") \
    C(RetornoBuscaListaSMP2, RetornoBuscaListaSMP, RetornoModelo2, "RetornoBuscaListaSMP", "ApisulLog.Integracao.Modelo.Retorno") \
    C(RetornoCancelaSMP2, RetornoCancelaSMP, RetornoModelo2, "RetornoCancelaSMP", "ApisulLog.Integracao.Modelo.Retorno") \
    C(RetornoInserePontoSMP2, RetornoInserePontoSMP, RetornoMensagemModelo2, "RetornoInserePontoSMP", "ApisulLog.Integracao.Modelo.Retorno") \
    C(RetornoFinalizaSMP2, RetornoFinalizaSMP, RetornoModelo2, "RetornoFinalizaSMP", "ApisulLog.Integracao.Modelo.Retorno") \
    C(RetornoBuscaTiposCarga2, RetornoBuscaTiposCarga, RetornoModelo2, "RetornoBuscaTiposCarga", "ApisulLog.Integracao.Modelo.Retorno") \
    C(RetornoBuscaTipoCarga2, RetornoBuscaTipoCarga, RetornoModelo2, "RetornoBuscaTipoCarga", "ApisulLog.Integracao.Modelo.Retorno") \
    C(RetornoBuscaSMPPlanoViagem2, RetornoBuscaSMPPlanoViagem, RetornoModelo2, "RetornoBuscaSMPPlanoViagem", "ApisulLog.Integracao.Modelo.Retorno") \
    C(RetornoAtualizaPreSMPCarregamento2, RetornoAtualizaPreSMPCarregamento, RetornoMensagemModelo2, "RetornoAtualizaPreSMPCarregamento", "ApisulLog.Integracao.Modelo.Retorno") \
    C(RetornoReprogramaSMP2, RetornoReprogramaSMP, RetornoMensagemModelo2, "RetornoReprogramaSMP", "ApisulLog.Integracao.Modelo.Retorno") \
    C(RetornoInserePreSMP2, RetornoInserePreSMP, RetornoMensagemModelo2, "RetornoInserePreSMP", "ApisulLog.Negocio.Integracao.Modelo.Retorno")

// List type, XML name, namespace, item type.
#define RISCO_LISTAS(L) \
    L(ArrayOfMotoristaModeloIntegracao, "ArrayOfMotoristaModeloIntegracao", "ApisulLog.Integracao.Modelo", MotoristaModeloIntegracao2) \
    L(ArrayOfVeiculoModeloIntegracao, "ArrayOfVeiculoModeloIntegracao", "ApisulLog.Integracao.Modelo", VeiculoModeloIntegracao2) \
    L(ArrayOfRastreadorModeloIntegracao, "ArrayOfRastreadorModeloIntegracao", "ApisulLog.Integracao.Modelo", RastreadorModeloIntegracao2) \
    L(ArrayOfSMPPontoModeloIntegracao, "ArrayOfSMPPontoModeloIntegracao", "ApisulLog.Integracao.Modelo", SMPPontoModeloIntegracao2) \
    L(ArrayOfSMPPontoCargaModeloIntegracao, "ArrayOfSMPPontoCargaModeloIntegracao", "ApisulLog.Integracao.Modelo", SMPPontoCargaModeloIntegracao2) \
    L(ArrayOfSMPPontoDocumentoSMPModeloIntegracao, "ArrayOfSMPPontoDocumentoSMPModeloIntegracao", "ApisulLog.Integracao.Modelo", SMPPontoDocumentoSMPModeloIntegracao2) \
    L(ArrayOfCoordenada, "ArrayOfCoordenada", "ApisulLog.Integracao.Modelo", Coordenada2) \
    L(ArrayOfSMPPontoReprogramacaoModeloIntegracao, "ArrayOfSMPPontoReprogramacaoModeloIntegracao", "ApisulLog.Integracao.Modelo", SMPPontoReprogramacaoModeloIntegracao2) \
    L(ArrayOfPreSMPMotoristaModeloIntegracao, "ArrayOfPreSMPMotoristaModeloIntegracao", "ApisulLog.Negocio.Integracao.Modelo.REST.PreSMP", PreSMPMotoristaModeloIntegracao2) \
    L(ArrayOfPreSMPVeiculoModeloIntegracao, "ArrayOfPreSMPVeiculoModeloIntegracao", "ApisulLog.Negocio.Integracao.Modelo.REST.PreSMP", PreSMPVeiculoModeloIntegracao2) \
    L(ArrayOfPreSMPRastreadorModeloIntegracao, "ArrayOfPreSMPRastreadorModeloIntegracao", "ApisulLog.Negocio.Integracao.Modelo.REST.PreSMP", PreSMPRastreadorModeloIntegracao2) \
    L(ArrayOfPreSMPPontoModeloIntegracao, "ArrayOfPreSMPPontoModeloIntegracao", "ApisulLog.Negocio.Integracao.Modelo.REST.PreSMP", PreSMPPontoModeloIntegracao2) \
    L(ArrayOfPreSMPPontoCargaModeloIntegracao, "ArrayOfPreSMPPontoCargaModeloIntegracao", "ApisulLog.Negocio.Integracao.Modelo.REST.PreSMP", PreSMPPontoCargaModeloIntegracao2) \
    L(ArrayOfSMPPlanoViagemModeloIntegracao, "ArrayOfSMPPlanoViagemModeloIntegracao", "ApisulLog.Integracao.Modelo", SMPPlanoViagemModeloIntegracao2) \
    L(ArrayOfSMPPlanoViagemPontoInteresseModeloIntegracao, "ArrayOfSMPPlanoViagemPontoInteresseModeloIntegracao", "ApisulLog.Integracao.Modelo", SMPPlanoViagemPontoInteresseModeloIntegracao2) \
    L(ArrayOfSMPResumidaModeloIntegracao, "ArrayOfSMPResumidaModeloIntegracao", "ApisulLog.Integracao.Modelo", SMPResumidaModeloIntegracao2) \
    L(ArrayOfTipoCargaModeloIntegracao, "ArrayOfTipoCargaModeloIntegracao", "ApisulLog.Integracao.Modelo", TipoCargaModeloIntegracao2) \
    L(ArrayOfFiltroBuscaSMPPlanoViagem, "ArrayOfFiltroBuscaSMPPlanoViagem", "ApisulLog.Modelo.Filtro.SMPPlanoViagem", FiltroBuscaSMPPlanoViagem2) \
    L(ArrayOfRetornoMensagem, "ArrayOfRetornoMensagem", "ApisulLog.Modelo.Retorno", RetornoMensagem2)

// Empty but required: the class generator pastes RISCO_MEMBROS_ and the class name for every row
// of RISCO_CLASSES, so a missing table would not compile.
#define RISCO_MEMBROS_BaseModeloIntegracao2(X)

// The columns are member name, kind, referenced type (_ for none), occurrence, whether it may be
// nil, and the item name of a list. IdRota, inteiro and nil, becomes an optional holding
// std::optional<int>; IdSMP, longo and nao, one holding std::int64_t. Rows stand in the ordinal
// order of their names, capitals before small letters, which is how .NET data contracts order
// members by default. A new row belongs at its sorted place, not at the end.
#define RISCO_MEMBROS_SMPModeloIntegracao2(X) \
    X(AnoSMP, curto, _, opcional, nao, "") \
    X(CNPJEmbarcador, texto, _, opcional, nil, "") \
    X(CNPJTransportadora, texto, _, opcional, nil, "") \
    X(DataInicioViagem, datahora, _, opcional, nao, "") \
    X(DocumentoControle, texto, _, opcional, nil, "") \
    X(IdEmitenteEmbarcador, inteiro, _, opcional, nao, "") \
    X(IdEmitenteTransportadora, inteiro, _, opcional, nao, "") \
    X(IdRota, inteiro, _, opcional, nil, "") \
    X(IdSMP, longo, _, opcional, nao, "") \
    X(IdTipoOperacao, curto, _, opcional, nao, "") \
    X(Manifesto, texto, _, opcional, nil, "") \
    X(Motoristas, lista, ArrayOfMotoristaModeloIntegracao, opcional, nil, "MotoristaModeloIntegracao") \
    X(NomeRota, texto, _, opcional, nil, "") \
    X(NomeSolicitante, texto, _, opcional, nil, "") \
    X(NumeroSMP, inteiro, _, opcional, nao, "") \
    X(Observacao, texto, _, opcional, nil, "") \
    X(Pontos, lista, ArrayOfSMPPontoModeloIntegracao, opcional, nil, "SMPPontoModeloIntegracao") \
    X(Rastreadores, lista, ArrayOfRastreadorModeloIntegracao, opcional, nil, "RastreadorModeloIntegracao") \
    X(Status, texto, _, opcional, nil, "") \
    X(Veiculos, lista, ArrayOfVeiculoModeloIntegracao, opcional, nil, "VeiculoModeloIntegracao")

// Used both in the trip that is sent and in the travel plan that comes back. Of its identifiers
// only IdPais may be nil; the others are either left out or carry a number.
#define RISCO_MEMBROS_MotoristaModeloIntegracao2(X) \
    X(Ativo, logico, _, opcional, nao, "") \
    X(DataInclusao, datahora, _, opcional, nil, "") \
    X(IdMotorista, inteiro, _, opcional, nao, "") \
    X(IdPais, inteiro, _, opcional, nil, "") \
    X(IdTipoDocumento, curto, _, opcional, nao, "") \
    X(IdTipoMotorista, curto, _, opcional, nao, "") \
    X(Nome, texto, _, opcional, nil, "") \
    X(NumeroDocumento, texto, _, opcional, nil, "") \
    X(Sobrenome, texto, _, opcional, nil, "")

// The sort order shows here: ANTT precedes Altura because a capital N sorts before a small l. A
// vehicle has its own Rastreadores, apart from the list of the same name that the trip carries.
#define RISCO_MEMBROS_VeiculoModeloIntegracao2(X) \
    X(ANTT, texto, _, opcional, nil, "") \
    X(Altura, inteiro, _, opcional, nil, "") \
    X(AnoFabricacao, curto, _, opcional, nil, "") \
    X(AnoModelo, curto, _, opcional, nil, "") \
    X(Autonomo, logico, _, opcional, nao, "") \
    X(Capacidade, inteiro, _, opcional, nil, "") \
    X(Chassi, texto, _, opcional, nil, "") \
    X(Emblemado, logico, _, opcional, nao, "") \
    X(EmitenteCNPJ, texto, _, opcional, nil, "") \
    X(Frota, texto, _, opcional, nil, "") \
    X(IdCor, curto, _, opcional, nil, "") \
    X(IdPerfil, curto, _, opcional, nil, "") \
    X(IdTipoClassificacao, curto, _, opcional, nao, "") \
    X(IdTipoCombustivel, curto, _, opcional, nil, "") \
    X(IdTipoFaturamento, byte, _, opcional, nil, "") \
    X(IdVeiculo, inteiro, _, opcional, nao, "") \
    X(Largura, inteiro, _, opcional, nil, "") \
    X(Marca, texto, _, opcional, nil, "") \
    X(Modelo, texto, _, opcional, nil, "") \
    X(Observacao, texto, _, opcional, nil, "") \
    X(Placa, texto, _, opcional, nil, "") \
    X(Profundidade, inteiro, _, opcional, nil, "") \
    X(Rastreadores, lista, ArrayOfRastreadorModeloIntegracao, opcional, nil, "RastreadorModeloIntegracao") \
    X(Renavam, texto, _, opcional, nil, "") \
    X(TipoVeiculo, texto, _, opcional, nil, "") \
    X(VelocidadeMedia, curto, _, opcional, nil, "")

// The item of two lists, the trip's Rastreadores and the vehicle's, so a change here reaches both.
#define RISCO_MEMBROS_RastreadorModeloIntegracao2(X) \
    X(EmitenteCNPJ, texto, _, opcional, nil, "") \
    X(EquipamentoMovel, logico, _, opcional, nao, "") \
    X(IdFabricante, inteiro, _, opcional, nao, "") \
    X(IdRastreador, inteiro, _, opcional, nao, "") \
    X(IdTipoComunicacao, byte, _, opcional, nao, "") \
    X(Numero, texto, _, opcional, nil, "")

// Also the base of SMPPontoReprogramacaoModeloIntegracao2, which inherits every member below; a
// row added here travels in rescheduled points as well. JanelaFinal stands before JanelaInicial
// because of the sort order, so the order of the rows must not be read as the order of the times.
#define RISCO_MEMBROS_SMPPontoModeloIntegracao2(X) \
    X(Apelido, texto, _, opcional, nil, "") \
    X(ApelidoRota, texto, _, opcional, nil, "") \
    X(CEP, texto, _, opcional, nil, "") \
    X(CNPJ, texto, _, opcional, nil, "") \
    X(Cargas, lista, ArrayOfSMPPontoCargaModeloIntegracao, opcional, nil, "SMPPontoCargaModeloIntegracao") \
    X(Cidade, texto, _, opcional, nil, "") \
    X(CodigoIBGECidade, inteiro, _, opcional, nil, "") \
    X(Coordenadas, lista, ArrayOfCoordenada, opcional, nil, "Coordenada") \
    X(Documentos, lista, ArrayOfSMPPontoDocumentoSMPModeloIntegracao, opcional, nil, "SMPPontoDocumentoSMPModeloIntegracao") \
    X(Endereco, texto, _, opcional, nil, "") \
    X(Estado, texto, _, opcional, nil, "") \
    X(IdPontoGeografico, inteiro, _, opcional, nil, "") \
    X(IdSMPPonto, longo, _, opcional, nao, "") \
    X(IdTipoPontoSMP, byte, _, opcional, nao, "") \
    X(Identificador, texto, _, opcional, nil, "") \
    X(JanelaFinal, datahora, _, opcional, nil, "") \
    X(JanelaInicial, datahora, _, opcional, nil, "") \
    X(NomeRota, texto, _, opcional, nil, "") \
    X(Pais, texto, _, opcional, nil, "") \
    X(PrevisaoChegada, datahora, _, opcional, nil, "") \
    X(Raio, inteiro, _, opcional, nil, "") \
    X(Telefone, texto, _, opcional, nil, "") \
    X(TempoPermanencia, inteiro, _, opcional, nil, "")

// ValorCarga is an owned TXSDecimal, not a double, so its object has to be created before a value
// can be set. IdSMPPonto has the same 64-bit type as the point's own identifier.
#define RISCO_MEMBROS_SMPPontoCargaModeloIntegracao2(X) \
    X(CNPJRemetente, texto, _, opcional, nil, "") \
    X(IdEmitente, inteiro, _, opcional, nao, "") \
    X(IdProjeto, inteiro, _, opcional, nao, "") \
    X(IdSMPPonto, longo, _, opcional, nao, "") \
    X(IdTipoCarga, inteiro, _, opcional, nao, "") \
    X(Projeto, texto, _, opcional, nil, "") \
    X(TipoCarga, texto, _, opcional, nil, "") \
    X(ValorCarga, decimal, _, opcional, nao, "")

// The record is recursive: ListDocumentoSMP holds documents of this same class, to whatever depth
// the caller builds. That works because the list type needs only the forward declaration of its
// item, and the tree is released from its root.
#define RISCO_MEMBROS_SMPPontoDocumentoSMPModeloIntegracao2(X) \
    X(Documento, texto, _, opcional, nil, "") \
    X(IdTipoDocumentoSMP, byte, _, opcional, nao, "") \
    X(ListDocumentoSMP, lista, ArrayOfSMPPontoDocumentoSMPModeloIntegracao, opcional, nil, "SMPPontoDocumentoSMPModeloIntegracao") \
    X(Valor, decimal, _, opcional, nao, "")

// Plain doubles with no nil form. An unknown position is expressed by leaving the member unset,
// since 0 and 0 is a real place.
#define RISCO_MEMBROS_Coordenada2(X) \
    X(Latitude, real, _, opcional, nao, "") \
    X(Longitude, real, _, opcional, nao, "")

// Names the trip by AnoSMP and NumeroSMP together and has no IdSMP. Its points are of the derived
// class, not plain SMPPontoModeloIntegracao2.
#define RISCO_MEMBROS_ReprogramaSMPModeloIntegracao2(X) \
    X(AnoSMP, curto, _, opcional, nao, "") \
    X(NomeRota, texto, _, opcional, nil, "") \
    X(NumeroSMP, inteiro, _, opcional, nao, "") \
    X(Pontos, lista, ArrayOfSMPPontoReprogramacaoModeloIntegracao, opcional, nil, "SMPPontoReprogramacaoModeloIntegracao")

// Lists only what the class adds. The 23 members of SMPPontoModeloIntegracao2 come through the
// base named in RISCO_CLASSES, so repeating one here would declare a second member that hides the
// first.
#define RISCO_MEMBROS_SMPPontoReprogramacaoModeloIntegracao2(X) \
    X(StatusPonto, inteiro, _, opcional, nao, "")

// A request with no trip year, number or identifier; RetornoInserePreSMP2 brings back the year and
// number. DataInicioViagem may be left out but not set to a null pointer, which ISMP::InserePreSMP
// refuses. Its people, vehicles, trackers and points are the PreSMP classes, a separate family
// with its own namespace that cannot be exchanged with the SMP ones.
#define RISCO_MEMBROS_PreSMPModeloIntegracao2(X) \
    X(CNPJEmbarcador, texto, _, opcional, nil, "") \
    X(CNPJTransportadora, texto, _, opcional, nil, "") \
    X(DataInicioViagem, datahora, _, opcional, nao, "") \
    X(DocumentoControle, texto, _, opcional, nil, "") \
    X(IdTipoOperacao, curto, _, opcional, nao, "") \
    X(Motoristas, lista, ArrayOfPreSMPMotoristaModeloIntegracao, opcional, nil, "PreSMPMotoristaModeloIntegracao") \
    X(NomeRota, texto, _, opcional, nil, "") \
    X(Observacao, texto, _, opcional, nil, "") \
    X(Pontos, lista, ArrayOfPreSMPPontoModeloIntegracao, opcional, nil, "PreSMPPontoModeloIntegracao") \
    X(Rastreadores, lista, ArrayOfPreSMPRastreadorModeloIntegracao, opcional, nil, "PreSMPRastreadorModeloIntegracao") \
    X(Veiculos, lista, ArrayOfPreSMPVeiculoModeloIntegracao, opcional, nil, "PreSMPVeiculoModeloIntegracao")

// The driver without Ativo, DataInclusao, IdMotorista and IdPais, the members of
// MotoristaModeloIntegracao2 that have no counterpart here.
#define RISCO_MEMBROS_PreSMPMotoristaModeloIntegracao2(X) \
    X(IdTipoDocumento, curto, _, opcional, nao, "") \
    X(IdTipoMotorista, curto, _, opcional, nao, "") \
    X(Nome, texto, _, opcional, nil, "") \
    X(NumeroDocumento, texto, _, opcional, nil, "") \
    X(Sobrenome, texto, _, opcional, nil, "")

// Close to VeiculoModeloIntegracao2 but not the same: it has no IdVeiculo and no Rastreadores, and
// Autonomo, Emblemado and IdTipoClassificacao may be nil here though not there. Code that copies
// one into the other has to convert those three.
#define RISCO_MEMBROS_PreSMPVeiculoModeloIntegracao2(X) \
    X(ANTT, texto, _, opcional, nil, "") \
    X(Altura, inteiro, _, opcional, nil, "") \
    X(AnoFabricacao, curto, _, opcional, nil, "") \
    X(AnoModelo, curto, _, opcional, nil, "") \
    X(Autonomo, logico, _, opcional, nil, "") \
    X(Capacidade, inteiro, _, opcional, nil, "") \
    X(Chassi, texto, _, opcional, nil, "") \
    X(Emblemado, logico, _, opcional, nil, "") \
    X(EmitenteCNPJ, texto, _, opcional, nil, "") \
    X(Frota, texto, _, opcional, nil, "") \
    X(IdCor, curto, _, opcional, nil, "") \
    X(IdPerfil, curto, _, opcional, nil, "") \
    X(IdTipoClassificacao, curto, _, opcional, nil, "") \
    X(IdTipoCombustivel, curto, _, opcional, nil, "") \
    X(IdTipoFaturamento, byte, _, opcional, nil, "") \
    X(Largura, inteiro, _, opcional, nil, "") \
    X(Marca, texto, _, opcional, nil, "") \
    X(Modelo, texto, _, opcional, nil, "") \
    X(Observacao, texto, _, opcional, nil, "") \
    X(Placa, texto, _, opcional, nil, "") \
    X(Profundidade, inteiro, _, opcional, nil, "") \
    X(Renavam, texto, _, opcional, nil, "") \
    X(TipoVeiculo, texto, _, opcional, nil, "")

// RastreadorModeloIntegracao2 without IdRastreador. In this family trackers hang only on the trip,
// since the PreSMP vehicle has no list for them.
#define RISCO_MEMBROS_PreSMPRastreadorModeloIntegracao2(X) \
    X(EmitenteCNPJ, texto, _, opcional, nil, "") \
    X(EquipamentoMovel, logico, _, opcional, nao, "") \
    X(IdFabricante, inteiro, _, opcional, nao, "") \
    X(IdTipoComunicacao, byte, _, opcional, nao, "") \
    X(Numero, texto, _, opcional, nil, "")

// Lacks the Documentos, IdPontoGeografico and IdSMPPonto of the SMP point. Cargas uses the PreSMP
// load, while Coordenadas shares ArrayOfCoordenada with the SMP point, so those items keep the
// other namespace.
#define RISCO_MEMBROS_PreSMPPontoModeloIntegracao2(X) \
    X(Apelido, texto, _, opcional, nil, "") \
    X(ApelidoRota, texto, _, opcional, nil, "") \
    X(CEP, texto, _, opcional, nil, "") \
    X(CNPJ, texto, _, opcional, nil, "") \
    X(Cargas, lista, ArrayOfPreSMPPontoCargaModeloIntegracao, opcional, nil, "PreSMPPontoCargaModeloIntegracao") \
    X(Cidade, texto, _, opcional, nil, "") \
    X(CodigoIBGECidade, inteiro, _, opcional, nil, "") \
    X(Coordenadas, lista, ArrayOfCoordenada, opcional, nil, "Coordenada") \
    X(Endereco, texto, _, opcional, nil, "") \
    X(Estado, texto, _, opcional, nil, "") \
    X(IdTipoPontoSMP, byte, _, opcional, nao, "") \
    X(Identificador, texto, _, opcional, nil, "") \
    X(JanelaFinal, datahora, _, opcional, nil, "") \
    X(JanelaInicial, datahora, _, opcional, nil, "") \
    X(NomeRota, texto, _, opcional, nil, "") \
    X(Pais, texto, _, opcional, nil, "") \
    X(PrevisaoChegada, datahora, _, opcional, nil, "") \
    X(Raio, inteiro, _, opcional, nil, "") \
    X(Telefone, texto, _, opcional, nil, "") \
    X(TempoPermanencia, inteiro, _, opcional, nil, "")

// The load is described by the texts Projeto and TipoCarga; the numeric identifiers of
// SMPPontoCargaModeloIntegracao2 have no place here.
#define RISCO_MEMBROS_PreSMPPontoCargaModeloIntegracao2(X) \
    X(CNPJRemetente, texto, _, opcional, nil, "") \
    X(Projeto, texto, _, opcional, nil, "") \
    X(TipoCarga, texto, _, opcional, nil, "") \
    X(ValorCarga, decimal, _, opcional, nao, "")

// Despite its name it belongs to the SMP family: its namespace is that of SMPModeloIntegracao2,
// and its points and vehicles are the SMP classes. DataInicioCarregamento set to a null pointer is
// refused by ISMP::AtualizaPreSMPCarregamento before sending.
#define RISCO_MEMBROS_PreSMPCarregamentoModeloIntegracao2(X) \
    X(AnoSMP, curto, _, opcional, nao, "") \
    X(CNPJEmbarcador, texto, _, opcional, nil, "") \
    X(CNPJTransportadora, texto, _, opcional, nil, "") \
    X(DataInicioCarregamento, datahora, _, opcional, nao, "") \
    X(DocumentoControle, texto, _, opcional, nil, "") \
    X(IdTipoOperacao, curto, _, opcional, nao, "") \
    X(NumeroSMP, inteiro, _, opcional, nao, "") \
    X(Pontos, lista, ArrayOfSMPPontoModeloIntegracao, opcional, nil, "SMPPontoModeloIntegracao") \
    X(Veiculos, lista, ArrayOfVeiculoModeloIntegracao, opcional, nil, "VeiculoModeloIntegracao")

// Comes back inside RetornoBuscaSMPPlanoViagem2. Embarcador and Transportador are texts here,
// where the trip has CNPJEmbarcador and CNPJTransportadora. The plan's PrevisaoChegada cannot be
// nil, unlike the member of the same name in each of its points.
#define RISCO_MEMBROS_SMPPlanoViagemModeloIntegracao2(X) \
    X(AnoSMP, curto, _, opcional, nao, "") \
    X(DescricaoRota, texto, _, opcional, nil, "") \
    X(DocumentoControle, texto, _, opcional, nil, "") \
    X(Embarcador, texto, _, opcional, nil, "") \
    X(LocalizacaoDestino, texto, _, opcional, nil, "") \
    X(LocalizacaoOrigem, texto, _, opcional, nil, "") \
    X(Motoristas, lista, ArrayOfMotoristaModeloIntegracao, opcional, nil, "MotoristaModeloIntegracao") \
    X(NumeroSMP, inteiro, _, opcional, nao, "") \
    X(ObservacaoSMP, texto, _, opcional, nil, "") \
    X(OrientacoesGerais, texto, _, opcional, nil, "") \
    X(Pontos, lista, ArrayOfSMPPontoModeloIntegracao, opcional, nil, "SMPPontoModeloIntegracao") \
    X(PontosInteresse, lista, ArrayOfSMPPlanoViagemPontoInteresseModeloIntegracao, opcional, nil, "SMPPlanoViagemPontoInteresseModeloIntegracao") \
    X(PrevisaoChegada, datahora, _, opcional, nao, "") \
    X(PrevisaoInicio, datahora, _, opcional, nao, "") \
    X(TipoOperacao, texto, _, opcional, nil, "") \
    X(Transportador, texto, _, opcional, nil, "") \
    X(Veiculos, lista, ArrayOfVeiculoModeloIntegracao, opcional, nil, "VeiculoModeloIntegracao")

// Five texts that may each be absent, nil or empty, so a reader has to allow for all three before
// showing one.
#define RISCO_MEMBROS_SMPPlanoViagemPontoInteresseModeloIntegracao2(X) \
    X(Cidade, texto, _, opcional, nil, "") \
    X(Endereco, texto, _, opcional, nil, "") \
    X(Identificador, texto, _, opcional, nil, "") \
    X(Tipo, texto, _, opcional, nil, "") \
    X(UF, texto, _, opcional, nil, "")

// The short form of a trip found in RetornoBuscaListaSMP2. It has NumeroSMP but neither AnoSMP nor
// IdSMP, so the year of a trip cannot be read from it.
#define RISCO_MEMBROS_SMPResumidaModeloIntegracao2(X) \
    X(CNPJTransportadora, texto, _, opcional, nil, "") \
    X(DataInicioViagem, datahora, _, opcional, nao, "") \
    X(DocumentoControle, texto, _, opcional, nil, "") \
    X(Frota, texto, _, opcional, nil, "") \
    X(NumeroSMP, inteiro, _, opcional, nao, "") \
    X(Placa, texto, _, opcional, nil, "") \
    X(Status, texto, _, opcional, nil, "")

// Here TipoCarga is a text; in RetornoBuscaTipoCarga2 a member of the same name is this whole
// record.
#define RISCO_MEMBROS_TipoCargaModeloIntegracao2(X) \
    X(IdTipoCarga, inteiro, _, opcional, nao, "") \
    X(TipoCarga, texto, _, opcional, nil, "")

// Three ways to point at a trip. Nothing here demands one or forbids a mixture: members left unset
// do not travel, and what is set goes as it is.
#define RISCO_MEMBROS_BuscaSMPModeloIntegracao2(X) \
    X(AnoSMP, curto, _, opcional, nao, "") \
    X(IdSMP, longo, _, opcional, nao, "") \
    X(NumeroSMP, inteiro, _, opcional, nao, "")

// The year and number that RetornoInsereSMP2 gives have the same types and can be copied straight
// in.
#define RISCO_MEMBROS_CancelaSMPModeloIntegracao2(X) \
    X(AnoSMP, curto, _, opcional, nao, "") \
    X(NumeroSMP, inteiro, _, opcional, nao, "")

// The same two members as the cancellation request, but a class of its own, because the XML name
// differs and each operation expects its own.
#define RISCO_MEMBROS_FinalizaSMPModeloIntegracao2(X) \
    X(AnoSMP, curto, _, opcional, nao, "") \
    X(NumeroSMP, inteiro, _, opcional, nao, "")

// Its one filter may be left out, sent nil or sent as text, which are three different messages on
// the wire.
#define RISCO_MEMBROS_BuscaTiposCargaModeloIntegracao2(X) \
    X(TipoCarga, texto, _, opcional, nil, "")

// Same shape as the request above; the difference lies in the answer, one record here and a list
// there.
#define RISCO_MEMBROS_BuscaTipoCargaModeloIntegracao2(X) \
    X(TipoCarga, texto, _, opcional, nil, "")

// Wraps a list, so one call can ask for the plans of several trips, one filter item for each.
#define RISCO_MEMBROS_BuscaSMPPlanoViagemModeloIntegracao2(X) \
    X(BuscaSMPPlanoViagem, lista, ArrayOfFiltroBuscaSMPPlanoViagem, opcional, nil, "FiltroBuscaSMPPlanoViagem")

// One trip, by year and number. It has a namespace no other record uses, and its list is
// registered under that same namespace.
#define RISCO_MEMBROS_FiltroBuscaSMPPlanoViagem2(X) \
    X(AnoSMP, curto, _, opcional, nao, "") \
    X(NumeroSMP, inteiro, _, opcional, nao, "")

// The root of the service's replies. Because TransacaoOk is optional, a reply without it states
// neither success nor failure, and reading its value without asking first would hide that.
// MensagensErro may likewise be absent or nil.
#define RISCO_MEMBROS_RetornoModelo2(X) \
    X(MensagensErro, lista, ArrayOfRetornoMensagem, opcional, nil, "RetornoMensagem") \
    X(TransacaoOk, logico, _, opcional, nao, "")

// Adds warnings and success messages to the errors of the base. The replies that insert, update or
// reschedule derive from it; those that search, cancel or finish derive straight from
// RetornoModelo2 and have only MensagensErro.
#define RISCO_MEMBROS_RetornoMensagemModelo2(X) \
    X(MensagensAviso, lista, ArrayOfRetornoMensagem, opcional, nil, "RetornoMensagem") \
    X(MensagensSucesso, lista, ArrayOfRetornoMensagem, opcional, nil, "RetornoMensagem")

// The item of all three message lists. Nothing in it tells an error from a warning; that is known
// only from the list it was found in.
#define RISCO_MEMBROS_RetornoMensagem2(X) \
    X(Codigo, inteiro, _, opcional, nao, "") \
    X(Mensagem, texto, _, opcional, nil, "")

// The three members match BuscaSMPModeloIntegracao2 in name and type, so the trip just created can
// be looked up with them.
#define RISCO_MEMBROS_RetornoInsereSMP2(X) \
    X(AnoSMP, curto, _, opcional, nao, "") \
    X(IdSMP, longo, _, opcional, nao, "") \
    X(NumeroSMP, inteiro, _, opcional, nao, "")

// The trip is a single owned record, not a list. The member can be absent, or present with a null
// pointer when the reply says nil, so both need testing before use.
#define RISCO_MEMBROS_RetornoBuscaSMP2(X) \
    X(SMP, registro, SMPModeloIntegracao2, opcional, nil, "")

// Brings summaries; the complete trip comes from BuscaSMP.
#define RISCO_MEMBROS_RetornoBuscaListaSMP2(X) \
    X(ListaResumidaSMPs, lista, ArrayOfSMPResumidaModeloIntegracao, opcional, nil, "SMPResumidaModeloIntegracao")

// A separate answer from the inherited TransacaoOk, so code that needs to know the trip was
// cancelled should read this one.
#define RISCO_MEMBROS_RetornoCancelaSMP2(X) \
    X(SMPCancelada, logico, _, opcional, nao, "")

// Adds nothing of its own: the reply is fully described by TransacaoOk and the three message lists
// it inherits. The table stays because the generators ask for it.
#define RISCO_MEMBROS_RetornoInserePontoSMP2(X)

// The counterpart of SMPCancelada: it speaks of the trip, where the inherited TransacaoOk speaks
// of the transaction.
#define RISCO_MEMBROS_RetornoFinalizaSMP2(X) \
    X(SMPFinalizada, logico, _, opcional, nao, "")

// An empty list and a nil or missing one are distinct replies, and a search that found nothing
// could show as any of them.
#define RISCO_MEMBROS_RetornoBuscaTiposCarga2(X) \
    X(TiposCarga, lista, ArrayOfTipoCargaModeloIntegracao, opcional, nil, "TipoCargaModeloIntegracao")

// An owned record behind a pointer, which is null when the member arrives nil.
#define RISCO_MEMBROS_RetornoBuscaTipoCarga2(X) \
    X(TipoCarga, registro, TipoCargaModeloIntegracao2, opcional, nil, "")

// Each plan holds its own drivers, points and vehicles, and the whole tree is released with this
// reply. Moving one plan out of the list keeps it alive longer.
#define RISCO_MEMBROS_RetornoBuscaSMPPlanoViagem2(X) \
    X(ListaSMPPlanoViagem, lista, ArrayOfSMPPlanoViagemModeloIntegracao, opcional, nil, "SMPPlanoViagemModeloIntegracao")

// Has no IdSMP, unlike the reply to InsereSMP, so only the year and number are at hand afterwards.
#define RISCO_MEMBROS_RetornoAtualizaPreSMPCarregamento2(X) \
    X(AnoSMP, curto, _, opcional, nao, "") \
    X(NumeroSMP, inteiro, _, opcional, nao, "")

// The same three members as RetornoInsereSMP2, yet an unrelated class: the two share only their
// base, and neither converts to the other.
#define RISCO_MEMBROS_RetornoReprogramaSMP2(X) \
    X(AnoSMP, curto, _, opcional, nao, "") \
    X(IdSMP, longo, _, opcional, nao, "") \
    X(NumeroSMP, inteiro, _, opcional, nao, "")

// The pair to keep after sending a PreSMP, as the request itself had no number.
#define RISCO_MEMBROS_RetornoInserePreSMP2(X) \
    X(AnoSMP, curto, _, opcional, nao, "") \
    X(NumeroSMP, inteiro, _, opcional, nao, "")

// From here on, one macro for each kind and nil marking used in the tables, found by pasting the
// two words: texto and nao give RISCO_TIPO_texto_nao. Pairs such as longo with nil or lista with
// nao have no macro, so a row using one fails to compile until it is added. R matters only to
// registro and lista.
#define RISCO_TIPO_texto_nao(R) std::string
// std::nullopt is nil, while an empty string is a value and travels as an empty element.
#define RISCO_TIPO_texto_nil(R) std::optional<std::string>
#define RISCO_TIPO_inteiro_nao(R) int
// Zero is a value here, not a way of saying none.
#define RISCO_TIPO_inteiro_nil(R) std::optional<int>
// Sixteen bits hold -32768 to 32767, so assigning a larger int narrows it without an error at run
// time.
#define RISCO_TIPO_curto_nao(R) std::int16_t
#define RISCO_TIPO_curto_nil(R) std::optional<std::int16_t>
// A std::uint8_t holds 0 to 255 and is a character type to iostreams: writing 65 to a stream
// prints A unless it is converted to int first.
#define RISCO_TIPO_byte_nao(R) std::uint8_t
#define RISCO_TIPO_byte_nil(R) std::optional<std::uint8_t>
// Identifiers of this kind must stay in 64 bits when copied; an int would cut off anything above
// 2147483647.
#define RISCO_TIPO_longo_nao(R) std::int64_t
#define RISCO_TIPO_real_nao(R) double
#define RISCO_TIPO_logico_nao(R) bool
// Testing such an optional in a condition asks whether a value is present, not whether it is true.
// An engaged false passes the test.
#define RISCO_TIPO_logico_nil(R) std::optional<bool>
// A pointer although the member cannot be nil, so the C++ type alone does not stop a null from
// being stored; the caller has to supply the object.
#define RISCO_TIPO_decimal_nao(R) std::unique_ptr<::soap::TXSDecimal>
// The same C++ type as the nillable date below. The compiler therefore cannot catch a null in a
// date that may not be nil, which is why ISMP.cpp has ExigeData.
#define RISCO_TIPO_datahora_nao(R) std::unique_ptr<::soap::TXSDateTime>
// Here a null pointer is a legitimate nil.
#define RISCO_TIPO_datahora_nil(R) std::unique_ptr<::soap::TXSDateTime>
// Sole ownership: a record belongs to one parent, and assigning a new one destroys the old.
#define RISCO_TIPO_registro_nil(R) std::unique_ptr<R>
// The list type itself, with no pointer or std::optional around it, so the nil state is not
// visible in the member's declaration.
#define RISCO_TIPO_lista_nil(R) R

// Builds one member from a row. X(AnoSMP, curto, _, opcional, nao, "") picks
// FREIGHT_OCORRE_opcional around RISCO_TIPO_curto_nao and declares a soap::TOptional<std::int16_t>
// called AnoSMP. For kinds that ignore R the ::risco::_ it forms is dropped and never compiled.
// The qualified name finds the type of the namespace even where a member has the same name. The
// item name is not used here.
#define RISCO_DECLARA_MEMBRO(nome, tipo, ref, ocorre, nil, item) \
    FREIGHT_OCORRE_##ocorre(RISCO_TIPO_##tipo##_##nil(::risco::ref)) nome;

// Lists name their item class before that class is defined, which needs this declaration first.
#define RISCO_ANTECIPA_CLASSE(Classe, Elemento, Base, xml, caminho) class Classe;
// Lets the name without the final 2 stand for the data class: SMPModeloIntegracao is
// SMPModeloIntegracao2, one type and not a copy.
#define RISCO_ELEMENTO(Classe, Elemento, Base, xml, caminho) using Elemento = Classe;
// Only passes the row on, so that RISCO_LISTAS can be expanded with the freight module's list
// generator.
#define RISCO_DECLARA_LISTA(Lista, xml, caminho, Item) FREIGHT_DECLARA_LISTA(Lista, xml, caminho, Item)
// Derives from the base given in the row and declares one member for each line of the class's
// table. The destructor is only declared: its definition is in Mensagens.cpp, where all the record
// types are complete, as std::unique_ptr requires when it destroys what it holds.
#define RISCO_DECLARA_CLASSE(Classe, Elemento, Base, xml, caminho) \
    class Classe : public Base {                                   \
    public:                                                        \
        Classe() = default;                                        \
        ~Classe() override;                                        \
        RISCO_MEMBROS_##Classe(RISCO_DECLARA_MEMBRO)               \
    };

// The order of the four expansions matters: names first, then lists that refer to those names,
// then classes that hold the lists, and the aliases last. Within RISCO_CLASSES a base has to stand
// above the classes derived from it, since a class can only inherit from a complete type:
// RetornoModelo2, then RetornoMensagemModelo2, then RetornoInsereSMP2. Members need no such order,
// because lists reach their items through the forward declarations.
RISCO_CLASSES(RISCO_ANTECIPA_CLASSE)
RISCO_LISTAS(RISCO_DECLARA_LISTA)
RISCO_CLASSES(RISCO_DECLARA_CLASSE)
RISCO_CLASSES(RISCO_ELEMENTO)

// The data-contract namespace of a CLR namespace of the service.
inline soap::TUri Contrato(std::string caminho) { return freight::DataContract(std::move(caminho)); }

// Registers every record and list above.
void RegistraMensagens();

} // namespace risco
