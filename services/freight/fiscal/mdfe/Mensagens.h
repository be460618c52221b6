#pragma once
// The MDF-e service's own records, as data (see
// services/freight/common/Mensagens.h), beside the cargo records it carries
// under its names (Nomes.h). The toll voucher and the transport-operation
// code of "Dominio.ObjetosDeValor.MDFe" travel in the NF-e service too;
// they are not the cargo service's "ValePedagio" of another namespace.
#include "services/freight/common/Retornos.h"
#include "services/freight/fiscal/Enumeradores.h"
#include "services/freight/fiscal/mdfe/Nomes.h"

#include <memory>
#include <span>

namespace freight::fiscal::mdfe {

using ::freight::cargo::StatusMDFe;
using ::freight::fiscal::TipoCompraValePedagio;
using ::freight::fiscal::TipoDocumentoRetorno;
using ::freight::fiscal::TipoModalMDFe;

// Type class, element class, XML name, namespace.
#define MDFE_CLASSES(C) \
    C(CIOT2, CIOT, "CIOT", "Dominio.ObjetosDeValor.MDFe") \
    C(ValePedagio2, ValePedagio, "ValePedagio", "Dominio.ObjetosDeValor.MDFe") \
    C(MDFe2, MDFe, "MDFe", "Dominio.ObjetosDeValor.WebService.MDFe") \
    C(MDFeAquaviario2, MDFeAquaviario, "MDFeAquaviario", "Dominio.ObjetosDeValor.WebService.MDFe") \
    C(MDFeManual2, MDFeManual, "MDFeManual", "Dominio.ObjetosDeValor.WebService.MDFe") \
    C(ProtocoloMDFeManual2, ProtocoloMDFeManual, "ProtocoloMDFeManual", "Dominio.ObjetosDeValor.WebService.MDFe")

// The arrays of the MDF-e service's own making; the terminal list is its
// only, over the cargo terminal record.
#define MDFE_LISTAS(L) \
    L(ArrayOfCIOT, "ArrayOfCIOT", "Dominio.ObjetosDeValor.MDFe", CIOT2) \
    L(ArrayOfValePedagio, "ArrayOfValePedagio", "Dominio.ObjetosDeValor.MDFe", ValePedagio2) \
    L(ArrayOfMDFe, "ArrayOfMDFe", "Dominio.ObjetosDeValor.WebService.MDFe", MDFe2) \
    L(ArrayOfTerminalPorto, "ArrayOfTerminalPorto", "Dominio.ObjetosDeValor.Embarcador.Carga", TerminalPorto2)

#define MDFE_MEMBROS_CIOT2(X) \
    X(CNPJCPFResponsavel, texto, _, opcional, nil, "") \
    X(Numero, texto, _, opcional, nil, "")

#define MDFE_MEMBROS_ValePedagio2(X) \
    X(CNPJFornecedor, texto, _, opcional, nil, "") \
    X(CNPJResponsavel, texto, _, opcional, nil, "") \
    X(CodigoAgendamentoPorto, texto, _, opcional, nil, "") \
    X(NumeroComprovante, texto, _, opcional, nil, "") \
    X(QuantidadeEixos, inteiro, _, opcional, nao, "") \
    X(TipoCompra, enumeracao, TipoCompraValePedagio, opcional, nil, "") \
    X(ValorValePedagio, decimal, _, opcional, nao, "")

#define MDFE_MEMBROS_MDFe2(X) \
    X(Chave, texto, _, opcional, nil, "") \
    X(ChavesDeCTe, lista, ArrayOfstring, opcional, nil, "string") \
    X(DataAutorizacao, datahora, _, opcional, nao, "") \
    X(DataEmissao, texto, _, opcional, nil, "") \
    X(Numero, inteiro, _, opcional, nao, "") \
    X(PDF, texto, _, opcional, nil, "") \
    X(Protocolo, inteiro, _, opcional, nao, "") \
    X(ProtocoloAutorizacao, texto, _, opcional, nil, "") \
    X(ProtocolosDeCTe, lista, ArrayOfint, opcional, nil, "int") \
    X(Serie, inteiro, _, opcional, nao, "") \
    X(StatusMDFe, enumeracao, StatusMDFe, opcional, nao, "") \
    X(TransportadoraEmitente, registro, Empresa4, opcional, nil, "") \
    X(UFDestino, texto, _, opcional, nil, "") \
    X(UFOrigem, texto, _, opcional, nil, "") \
    X(XML, texto, _, opcional, nil, "") \
    X(XMLAutorizacao, texto, _, opcional, nil, "")

#define MDFE_MEMBROS_MDFeAquaviario2(X) \
    X(Destino, registro, Localidade2, opcional, nil, "") \
    X(MDFe, registro, MDFe2, opcional, nil, "") \
    X(Origem, registro, Localidade2, opcional, nil, "") \
    X(PortoDesembarque, registro, Porto2, opcional, nil, "") \
    X(PortoEmbarque, registro, Porto2, opcional, nil, "") \
    X(TerminaisDestino, lista, ArrayOfTerminalPorto, opcional, nil, "TerminalPorto") \
    X(TerminaisOrigem, lista, ArrayOfTerminalPorto, opcional, nil, "TerminalPorto") \
    X(TipoModalMDFe, enumeracao, TipoModalMDFe, opcional, nao, "") \
    X(TransportadoraEmitente, registro, Empresa3, opcional, nil, "") \
    X(UsarDadosCTe, logico, _, opcional, nao, "") \
    X(UsarSeguroCTe, logico, _, opcional, nao, "") \
    X(Viagem, registro, Viagem2, opcional, nil, "")

#define MDFE_MEMBROS_MDFeManual2(X) \
    X(ListaCIOT, lista, ArrayOfCIOT, opcional, nil, "CIOT") \
    X(ListaValePedagio, lista, ArrayOfValePedagio, opcional, nil, "ValePedagio") \
    X(Motoristas, lista, ArrayOfMotorista, opcional, nil, "Motorista") \
    X(ProtocolosDasCargas, lista, ArrayOfint, opcional, nil, "int") \
    X(Veiculo, registro, Veiculo2, opcional, nil, "")

#define MDFE_MEMBROS_ProtocoloMDFeManual2(X) \
    X(protocoloMDFeManual, inteiro, _, opcional, nao, "")

#define MDFE_DECLARA_MEMBRO(...) FREIGHT_DECLARA_MEMBRO(::freight::fiscal::mdfe, __VA_ARGS__)
#define MDFE_DECLARA_CLASSE(Classe, Elemento, xml, caminho) \
    FREIGHT_DECLARA_CLASSE(Classe, MDFE_MEMBROS_##Classe, MDFE_DECLARA_MEMBRO)

MDFE_CLASSES(FREIGHT_ANTECIPA_CLASSE)
MDFE_LISTAS(FREIGHT_DECLARA_LISTA)
MDFE_CLASSES(MDFE_DECLARA_CLASSE)
MDFE_CLASSES(FREIGHT_ELEMENTO)

// The reply wrappers: type class, element class, XML name, what is wrapped
// and, for a page, the item name of its items.
#define MDFE_PAGINAS(P) \
    P(PaginacaoOfMDFeUBGeyIFJ2, PaginacaoOfMDFeUBGeyIFJ, "PaginacaoOfMDFeUBGeyIFJ", ArrayOfMDFe, "MDFe")
#define MDFE_RETORNOS(R) \
    R(RetornoOfboolean2, RetornoOfboolean, "RetornoOfboolean", bool, "") \
    R(RetornoOfMDFeUBGeyIFJ2, RetornoOfMDFeUBGeyIFJ, "RetornoOfMDFeUBGeyIFJ", std::unique_ptr<MDFe2>, "") \
    R(RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU2, RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU, \
      "RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU", std::unique_ptr<PaginacaoOfMDFeUBGeyIFJ2>, "") \
    R(RetornoOfProtocoloMDFeManualUBGeyIFJ2, RetornoOfProtocoloMDFeManualUBGeyIFJ, \
      "RetornoOfProtocoloMDFeManualUBGeyIFJ", std::unique_ptr<ProtocoloMDFeManual2>, "") \
    R(RetornoOfStatusMDFeCgwIm_SdB2, RetornoOfStatusMDFeCgwIm_SdB, "RetornoOfStatusMDFeCgwIm_SdB", StatusMDFe, "") \
    R(RetornoOfstring2, RetornoOfstring, "RetornoOfstring", std::string, "")

MDFE_PAGINAS(FREIGHT_DECLARA_PAGINA)
MDFE_RETORNOS(FREIGHT_DECLARA_RETORNO)

using ::freight::StreamBody;

// Its own records and arrays, for the services that carry them too.
std::span<const TClasse> Classes();
std::span<const TLista> Listas();

// Every record, array, wrapper and enumeration the service lists, after
// its contract (the MDF-e unit's start-up step).
void RegistraMensagens(soap::TServiceTypes& tipos);

} // namespace freight::fiscal::mdfe
