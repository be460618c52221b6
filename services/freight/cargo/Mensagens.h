/*
 * Declares the cargo service's records, lists and replies from macro tables. A table takes the
 * name of another macro and applies it to its rows, so one row can yield a forward declaration, a
 * class, an element class, a destructor and a registry entry without being typed again. The group
 * headers bring the class tables and their member lists; this header adds the list tables and
 * expands them all into declarations. The source units then expand the tables once more into
 * definitions and arrays, and RegistraMensagens hands those arrays to the service's types. A row
 * therefore has to fit every macro applied to its table.
 */
#pragma once
// The message records of the freight platform's cargo service, as data (see
// services/freight/common/Mensagens.h): each type class with its element
// class, XML name and namespace, and its members in the order they travel.
// Every member is optional but those of the booking records; text, record
// and list members may travel nil, value members only where their row says
// so.
#include "services/freight/cargo/Enumeradores.h"
#include "services/freight/cargo/MensagensCTe.h"
#include "services/freight/cargo/MensagensCarga.h"
#include "services/freight/cargo/MensagensDocumentos.h"
#include "services/freight/cargo/MensagensFrota.h"
#include "services/freight/cargo/MensagensLocalidades.h"
#include "services/freight/cargo/MensagensPessoas.h"
#include "services/freight/cargo/MensagensProdutos.h"
#include "services/freight/cargo/MensagensRetornos.h"
#include "services/freight/cargo/MensagensTransporte.h"
#include "services/freight/cargo/MensagensViagens.h"
#include "services/freight/common/Mensagens.h"
#include "services/freight/common/Retornos.h"

namespace freight::cargo {

using freight::ArrayOfanyType;
using freight::ArrayOfint;
using freight::ArrayOfstring;

// Type class, element class, XML name, namespace: the groups of the records,
// each in a header of its own, in the order the service registers them.
#define CARGO_CLASSES(C) \
    CARGO_CLASSES_LOCALIDADES(C) \
    CARGO_CLASSES_PESSOAS(C) \
    CARGO_CLASSES_FROTA(C) \
    CARGO_CLASSES_PRODUTOS(C) \
    CARGO_CLASSES_TRANSPORTE(C) \
    CARGO_CLASSES_VIAGENS(C) \
    CARGO_CLASSES_DOCUMENTOS(C)

// List type, XML name, namespace, item type.
#define CARGO_LISTAS(L) \
    L(ArrayOfAnexo, "ArrayOfAnexo", "Dominio.ObjetosDeValor.Embarcador.Carga", Anexo2) \
    L(ArrayOfDadosBancarios, "ArrayOfDadosBancarios", "Dominio.ObjetosDeValor.Embarcador.Pessoas", DadosBancarios2) \
    L(ArrayOfDivisaoCapacidadeModeloVeicular, "ArrayOfDivisaoCapacidadeModeloVeicular", "Dominio.ObjetosDeValor.Embarcador.Carga", DivisaoCapacidadeModeloVeicular2) \
    L(ArrayOfEquipamento, "ArrayOfEquipamento", "Dominio.ObjetosDeValor.Embarcador.Frota", Equipamento2) \
    L(ArrayOfModeloVeicular, "ArrayOfModeloVeicular", "Dominio.ObjetosDeValor.Embarcador.Carga", ModeloVeicular2) \
    L(ArrayOfMotorista2, "ArrayOfMotorista", "Dominio.ObjetosDeValor.Embarcador.Carga", Motorista6) \
    L(ArrayOfMotorista3, "ArrayOfMotorista", "Dominio.ObjetosDeValor", Motorista5) \
    L(ArrayOfMotoristaContato, "ArrayOfMotoristaContato", "Dominio.ObjetosDeValor.Embarcador.Carga", MotoristaContato2) \
    L(ArrayOfSubareaCliente, "ArrayOfSubareaCliente", "Dominio.ObjetosDeValor.Embarcador.Logistica", SubareaCliente2) \
    L(ArrayOfTipoOperacao, "ArrayOfTipoOperacao", "Dominio.ObjetosDeValor.Embarcador.Carga", TipoOperacao2) \
    L(ArrayOfVeiculo2, "ArrayOfVeiculo", "Dominio.ObjetosDeValor.Embarcador.Frota", Veiculo4) \
    L(ArrayOfBlocoCarregamento, "ArrayOfBlocoCarregamento", "Dominio.ObjetosDeValor.Embarcador.Carga.MontagemCarga", BlocoCarregamento3) \
    L(ArrayOfBlocoCarregamento2, "ArrayOfBlocoCarregamento", "Dominio.ObjetosDeValor.Embarcador.Carga", BlocoCarregamento4) \
    L(ArrayOfBlocosPedidosCarregamento, "ArrayOfBlocosPedidosCarregamento", "Dominio.ObjetosDeValor.Embarcador.Pedido", BlocosPedidosCarregamento2) \
    L(ArrayOfCargaCancelamento, "ArrayOfCargaCancelamento", "Dominio.ObjetosDeValor.WebService.CargaCancelamento", CargaCancelamento3) \
    L(ArrayOfCarregamento, "ArrayOfCarregamento", "Dominio.ObjetosDeValor.Embarcador.Carga", Carregamento3) \
    L(ArrayOfComponenteAdicional, "ArrayOfComponenteAdicional", "Dominio.ObjetosDeValor.Embarcador.Frete", ComponenteAdicional2) \
    L(ArrayOfContainer, "ArrayOfContainer", "Dominio.ObjetosDeValor.Embarcador.Carga", Container2) \
    L(ArrayOfDistribuicao, "ArrayOfDistribuicao", "Dominio.ObjetosDeValor.Embarcador.Carga", Distribuicao2) \
    L(ArrayOfEnvioCancelamentoAverbacaoCTe, "ArrayOfEnvioCancelamentoAverbacaoCTe", "Dominio.ObjetosDeValor.WebService.CargaCancelamento", EnvioCancelamentoAverbacaoCTe2) \
    L(ArrayOfEnvioCancelamentoCTe, "ArrayOfEnvioCancelamentoCTe", "Dominio.ObjetosDeValor.WebService.CargaCancelamento", EnvioCancelamentoCTe2) \
    L(ArrayOfFiliais, "ArrayOfFiliais", "Dominio.ObjetosDeValor.WebService.Pedido", Filiais2) \
    L(ArrayOfLote, "ArrayOfLote", "Dominio.ObjetosDeValor.Embarcador.NFe", Lote2) \
    L(ArrayOfMotorista, "ArrayOfMotorista", "Dominio.ObjetosDeValor.WebService.Rest", Motorista4) \
    L(ArrayOfOrganizacao, "ArrayOfOrganizacao", "Dominio.ObjetosDeValor.WebService.Pedido", Organizacao2) \
    L(ArrayOfPedido2, "ArrayOfPedido", "Dominio.ObjetosDeValor.WebService.Rest.Unilever", Pedido5) \
    L(ArrayOfProduto, "ArrayOfProduto", "Dominio.ObjetosDeValor.Embarcador.Pedido", Produto3) \
    L(ArrayOfProdutoDivisaoCapacidade, "ArrayOfProdutoDivisaoCapacidade", "Dominio.ObjetosDeValor.Embarcador.Pedido", ProdutoDivisaoCapacidade2) \
    L(ArrayOfRateioFreteProduto, "ArrayOfRateioFreteProduto", "Dominio.ObjetosDeValor.Embarcador.Pedido", RateioFreteProduto2) \
    L(ArrayOfRateioFreteProdutoComponentes, "ArrayOfRateioFreteProdutoComponentes", "Dominio.ObjetosDeValor.Embarcador.Pedido", RateioFreteProdutoComponentes2) \
    L(ArrayOfSchedule, "ArrayOfSchedule", "Dominio.ObjetosDeValor.Embarcador.Carga", Schedule2) \
    L(ArrayOfStage, "ArrayOfStage", "Dominio.ObjetosDeValor.WebService.Rest.Unilever", Stage2) \
    L(ArrayOfTipoCargaEmbarcador, "ArrayOfTipoCargaEmbarcador", "Dominio.ObjetosDeValor.Embarcador.Carga", TipoCargaEmbarcador2) \
    L(ArrayOfVeiculo, "ArrayOfVeiculo", "Dominio.ObjetosDeValor.WebService.Rest", Veiculo3) \
    L(ArrayOfVolume, "ArrayOfVolume", "Dominio.ObjetosDeValor.Embarcador.NFe", Volume2) \
    L(ArrayOfProtocolos, "ArrayOfProtocolos", "Dominio.ObjetosDeValor.Embarcador.Documentos", Protocolos3) \
    L(ArrayOfProtocolos2, "ArrayOfProtocolos", "Dominio.ObjetosDeValor.WebService.Carga", Protocolos4) \
    L(ArrayOfNotaFiscal2, "ArrayOfNotaFiscal", "Dominio.ObjetosDeValor.Embarcador.NFe", NotaFiscal5) \
    L(ArrayOfDocumentacao, "ArrayOfDocumentacao", "Dominio.ObjetosDeValor.Embarcador.Documentos", Documentacao2) \
    L(ArrayOfCarga, "ArrayOfCarga", "Dominio.ObjetosDeValor.WebService.Carga", Carga4) \
    L(ArrayOfPedido, "ArrayOfPedido", "Dominio.ObjetosDeValor.WebService.Carga", Pedido7) \
    L(ArrayOfCargaPedidoProduto, "ArrayOfCargaPedidoProduto", "Dominio.ObjetosDeValor.Embarcador.Carga", CargaPedidoProduto2) \
    L(ArrayOfTransbordo, "ArrayOfTransbordo", "Dominio.ObjetosDeValor.Embarcador.Carga", Transbordo2) \
    L(ArrayOfNotaFiscal, "ArrayOfNotaFiscal", "Dominio.ObjetosDeValor.WebService.Carga", NotaFiscal4) \
    L(ArrayOfPracaValePedagio, "ArrayOfPracaValePedagio", "Dominio.ObjetosDeValor.WebService.Carga", PracaValePedagio2) \
    L(ArrayOfValePedagio, "ArrayOfValePedagio", "Dominio.ObjetosDeValor.WebService.Carga", ValePedagio2) \
    L(ArrayOfCargaSituacao, "ArrayOfCargaSituacao", "Dominio.ObjetosDeValor.WebService.Carga", CargaSituacao2) \
    L(ArrayOfCargaAgrupadaAguardandoIntegracao, "ArrayOfCargaAgrupadaAguardandoIntegracao", \
      "Dominio.ObjetosDeValor.WebService.Carga", CargaAgrupadaAguardandoIntegracao2) \
    L(ArrayOfCargaFilhaAguardandoIntegracao, "ArrayOfCargaFilhaAguardandoIntegracao", \
      "Dominio.ObjetosDeValor.WebService.Carga", CargaFilhaAguardandoIntegracao2) \
    L(ArrayOfCargaPreCalculoFreteDadosPedido, "ArrayOfCargaPreCalculoFreteDadosPedido", \
      "Dominio.ObjetosDeValor.WebService.Carga", CargaPreCalculoFreteDadosPedido2) \
    L(ArrayOfRoteirizacao, "ArrayOfRoteirizacao", "Dominio.ObjetosDeValor.WebService.Carga.Agrupamento", Roteirizacao2) \
    L(ArrayOfPedidoAgrupamento, "ArrayOfPedidoAgrupamento", "Dominio.ObjetosDeValor.WebService.Carga.Agrupamento", \
      PedidoAgrupamento2) \
    L(ArrayOfRetornoAlteracaoPedido, "ArrayOfRetornoAlteracaoPedido", "Dominio.ObjetosDeValor.WebService.Pedido", \
      RetornoAlteracaoPedido2) \
    L(ArrayOfPedido3, "ArrayOfPedido", "Dominio.ObjetosDeValor.WebService.Carga.Resumo", Pedido6) \
    L(ArrayOfDocumento, "ArrayOfDocumento", "Dominio.ObjetosDeValor.WebService.Carga.Resumo", Documento2) \
    L(ArrayOfAtualizacaoStatusEtapa, "ArrayOfAtualizacaoStatusEtapa", "Dominio.ObjetosDeValor.WebService.GestaoPatio", \
      AtualizacaoStatusEtapa2) \
    L(ArrayOfPedido4, "ArrayOfPedido", "Dominio.ObjetosDeValor.WebService.Carregamento.EncaixeRetira", Pedido8) \
    L(ArrayOfProduto2, "ArrayOfProduto", "Dominio.ObjetosDeValor.WebService.Carregamento.EncaixeRetira", Produto4) \
    L(ArrayOfEDINotfis, "ArrayOfEDINotfis", "Dominio.ObjetosDeValor.Embarcador.Carga", EDINotfis2) \
    L(ArrayOfFreteNegociadoAprovador, "ArrayOfFreteNegociadoAprovador", "Dominio.ObjetosDeValor.Embarcador.Carga", \
      FreteNegociadoAprovador2) \
    L(ArrayOfModalAquaviarioContainer, "ArrayOfModalAquaviarioContainer", "Dominio.ObjetosDeValor.Embarcador.CTe", \
      ModalAquaviarioContainer2) \
    L(ArrayOfModalAquaviarioContainerDocumento, "ArrayOfModalAquaviarioContainerDocumento", "Dominio.ObjetosDeValor.Embarcador.CTe", \
      ModalAquaviarioContainerDocumento2) \
    L(ArrayOfModalAereoManuseio, "ArrayOfModalAereoManuseio", "Dominio.ObjetosDeValor.Embarcador.CTe", \
      ModalAereoManuseio2) \
    L(ArrayOfModalAquaviarioBalsa, "ArrayOfModalAquaviarioBalsa", "Dominio.ObjetosDeValor.Embarcador.CTe", \
      ModalAquaviarioBalsa2) \
    L(ArrayOfModalFerroviarioFerrovia, "ArrayOfModalFerroviarioFerrovia", "Dominio.ObjetosDeValor.Embarcador.CTe", \
      ModalFerroviarioFerrovia2) \
    L(ArrayOfModalMultimodalContainer, "ArrayOfModalMultimodalContainer", "Dominio.ObjetosDeValor.Embarcador.CTe", \
      ModalMultimodalContainer2) \
    L(ArrayOfModalMultimodalContainerDocumento, "ArrayOfModalMultimodalContainerDocumento", "Dominio.ObjetosDeValor.Embarcador.CTe", \
      ModalMultimodalContainerDocumento2) \
    L(ArrayOfDocumentoAnterior, "ArrayOfDocumentoAnterior", "Dominio.ObjetosDeValor.Embarcador.CTe", \
      DocumentoAnterior2) \
    L(ArrayOfDocumentoAnteriorPapel, "ArrayOfDocumentoAnteriorPapel", "Dominio.ObjetosDeValor.Embarcador.CTe", \
      DocumentoAnteriorPapel2) \
    L(ArrayOfNFe, "ArrayOfNFe", "Dominio.ObjetosDeValor.Embarcador.CTe", NFe2) \
    L(ArrayOfNotaFiscal3, "ArrayOfNotaFiscal", "Dominio.ObjetosDeValor.Embarcador.CTe", NotaFiscal6) \
    L(ArrayOfObservacao, "ArrayOfObservacao", "Dominio.ObjetosDeValor.Embarcador.CTe", Observacao3) \
    L(ArrayOfObservacao2, "ArrayOfObservacao", "Dominio.ObjetosDeValor.CTe", Observacao4) \
    L(ArrayOfOutroDocumento, "ArrayOfOutroDocumento", "Dominio.ObjetosDeValor.Embarcador.CTe", OutroDocumento2) \
    L(ArrayOfProdutoPerigoso, "ArrayOfProdutoPerigoso", "Dominio.ObjetosDeValor.Embarcador.CTe", ProdutoPerigoso2) \
    L(ArrayOfQuantidadeCarga, "ArrayOfQuantidadeCarga", "Dominio.ObjetosDeValor.Embarcador.CTe", QuantidadeCarga2) \
    L(ArrayOfSeguro, "ArrayOfSeguro", "Dominio.ObjetosDeValor.Embarcador.CTe", Seguro2) \
    L(ArrayOfContaContabil, "ArrayOfContaContabil", "Dominio.ObjetosDeValor.Embarcador.ConfiguracaoContabil", \
      ContaContabil2) \
    L(ArrayOfCTe, "ArrayOfCTe", "Dominio.ObjetosDeValor.Embarcador.CTe", CTe3) \
    L(ArrayOfCTe2, "ArrayOfCTe", "Dominio.ObjetosDeValor.WebService.CTe", CTe4) \
    L(ArrayOfCTeAnterior, "ArrayOfCTeAnterior", "Dominio.ObjetosDeValor.WebService.CTe", CTeAnterior2) \
    L(ArrayOfCTeAnteriorNota, "ArrayOfCTeAnteriorNota", "Dominio.ObjetosDeValor.WebService.CTe", CTeAnteriorNota2) \
    L(ArrayOfDocumentosCTe, "ArrayOfDocumentosCTe", "Dominio.ObjetosDeValor.WebService.CTe", DocumentosCTe2) \
    L(ArrayOfPostagemCorreios, "ArrayOfPostagemCorreios", "Dominio.ObjetosDeValor.WebService.Carga", \
      PostagemCorreios2) \
    L(ArrayOfCargaIntegracao, "ArrayOfCargaIntegracao", "Dominio.ObjetosDeValor.WebService.Carga", CargaIntegracao2)

// Lists of enumeration values: plain values, nothing to release.
#define CARGO_LISTAS_DE_VALORES(L) \
    L(ArrayOfDiaSemana, "ArrayOfDiaSemana", "Dominio.ObjetosDeValor.Embarcador.Enumeradores", DiaSemana)

// Puts the cargo namespace in front of a member row and passes the rest on untouched. It is
// variadic so that the row's own commas survive: a row (a, b, c) reaches the shared macro as
// (::freight::cargo, a, b, c). The leading :: starts the lookup at the global namespace, so the
// result does not depend on the namespace in which the row is expanded. Macros ignore namespaces,
// which is why this name carries the CARGO_ prefix while the declarations below do not need one.
#define CARGO_DECLARA_MEMBRO(...) FREIGHT_DECLARA_MEMBRO(::freight::cargo, __VA_ARGS__)
// Builds the name of the member list by pasting: a row whose Classe is Anexo2 looks for
// CARGO_MEMBROS_Anexo2. So a class row needs a member macro with exactly that ending, and renaming
// a class means renaming both. Elemento, xml and caminho are not used here, but must stay in the
// parameter list because the table passes four arguments per row. CARGO_DECLARA_MEMBRO is handed
// over by name, without parentheses, so it is not expanded until the shared macro applies it to
// the member rows.
#define CARGO_DECLARA_CLASSE(Classe, Elemento, xml, caminho) \
    FREIGHT_DECLARA_CLASSE(Classe, CARGO_MEMBROS_##Classe, CARGO_DECLARA_MEMBRO)

// The order of these expansions matters. Lists name record types as their items, and records can
// have lists as members, so neither could come first on its own. Naming the classes of all three
// tables ahead breaks the circle: ArrayOfModeloVeicular can mention ModeloVeicular2 before that
// class has a body. At that point the items are still incomplete types, so the list declarations
// cannot depend on an item's size or members. The class bodies follow, then the element classes,
// and last the pages and envelopes. A new class table must join the first step as well as the
// later ones.
CARGO_CLASSES(FREIGHT_ANTECIPA_CLASSE)
CARGO_CLASSES_CARGA(FREIGHT_ANTECIPA_CLASSE)
CARGO_CLASSES_CTE(FREIGHT_ANTECIPA_CLASSE)
CARGO_LISTAS(FREIGHT_DECLARA_LISTA)
CARGO_LISTAS_DE_VALORES(FREIGHT_DECLARA_LISTA_DE_VALORES)
CARGO_CLASSES(CARGO_DECLARA_CLASSE)
CARGO_CLASSES_CARGA(CARGO_DECLARA_CLASSE)
CARGO_CLASSES_CTE(CARGO_DECLARA_CLASSE)
CARGO_CLASSES(FREIGHT_ELEMENTO)
CARGO_CLASSES_CARGA(FREIGHT_ELEMENTO)
CARGO_CLASSES_CTE(FREIGHT_ELEMENTO)

// The reply family: pages and envelopes (MensagensRetornos.h).
CARGO_PAGINAS(FREIGHT_DECLARA_PAGINA)
CARGO_RETORNOS(FREIGHT_DECLARA_RETORNO)

// Registers every record and list above among the cargo service's types
// (the cargo unit's start-up step).
void RegistraMensagens(soap::TServiceTypes& tipos);
// The cargo service's types (soap::ServiceTypes("ICargas")).
soap::TServiceTypes& Tipos();

// The tables, for the services that carry cargo records under names of
// their own: the places, parties, fleet and product records, and the lists.
std::span<const TClasse> ClassesBasicas();
// Covers the lists of records first and then those of enumeration values, in one array, whereas
// the classes are split over three functions. An XML name is not unique in it: ArrayOfPedido
// stands there four times, with Pedido5, Pedido6, Pedido7 and Pedido8 as items, and the namespace
// is what tells them apart. A search must therefore compare both name and namespace. The span does
// not own its rows; they sit in a constant array with static storage, so the view stays valid for
// the whole run and needs no release.
std::span<const TLista> Listas();

// The release and the rows of each class, made in the units that define them.
#define CARGO_DEFINE_DESTRUTOR(Classe, Elemento, xml, caminho) FREIGHT_DEFINE_DESTRUTOR(Classe, CARGO_MEMBROS_##Classe)
// Uses the same CARGO_MEMBROS_ list as the class declaration and the destructor, so a member added
// there reaches all three, in the same order. Where the two macros are expanded differs. The
// destructor has to be defined in a namespace that encloses its class, so Mensagens.cpp expands it
// directly in freight::cargo, and in one unit alone, since a second definition would break the
// link. The rows go into the unnamed namespace there, private to the unit, and ahead of the array
// of classes. A class table added here needs a unit that expands both.
#define CARGO_DEFINE_LINHAS(Classe, Elemento, xml, caminho) FREIGHT_DEFINE_LINHAS(Classe, CARGO_MEMBROS_##Classe)
// The classes of loads, orders, bookings and fit-in pickups (MensagensCarga.cpp).
std::span<const TClasse> ClassesDaCarga();
// The classes of the CT-e and of the load integration message (MensagensCTe.cpp).
std::span<const TClasse> ClassesDoCTe();

} // namespace freight::cargo
