/*
 * Describes the CT-e service's records once, as macro tables, and expands those tables into
 * classes here and into descriptor rows in Mensagens.cpp. Token pasting ties a class in
 * CTE_CLASSES to the CTE_MEMBROS_ table that ends in its name, so a class needs both. The
 * expansions near the end run in order of dependency: borrowed cargo names, forward declarations,
 * lists, record bodies, element classes, pages, and last the reply envelopes, whose payloads name
 * the records, lists and pages. RegistraMensagens then enters the same tables among the service's
 * types.
 */
#pragma once
// The records of the CT-e service, as the rows of
// services/freight/common/Mensagens.h: the cargo records of the CT-e
// document it carries under its own names (Nomes.h has the others), and the
// records only this service has, with its lists, pages and reply envelopes.
#include "services/freight/common/Retornos.h"
#include "services/freight/fiscal/Enumeradores.h"
#include "services/freight/fiscal/cte/Nomes.h"

#include <memory>
#include <span>
#include <string>

namespace freight::fiscal::cte {

// The enumerations of the records below, under the names this service
// gives them.
using ::freight::cargo::FormaAverbacaoCTE;
using ::freight::cargo::IndicadorIE;
using ::freight::cargo::OpcaoSimNao;
using ::freight::cargo::SituacaoCTeSefaz;
using ::freight::cargo::StatusAverbacaoCTe;
using ::freight::cargo::TipoAmbiente;
using ::freight::cargo::TipoAverbacaoCTe;
using ::freight::cargo::TipoCTE;
using ::freight::cargo::TipoImpressao;
using ::freight::cargo::TipoModal;
using ::freight::cargo::TipoPagamento;
using ::freight::cargo::TipoServico;
using ::freight::cargo::TipoTomador;
using ::freight::cargo::UnidadeMedida2;
using ::freight::fiscal::IntegradoraAverbacao;
using ::freight::fiscal::ResponsavelSeguro;
using ::freight::fiscal::SeguradoraAverbacao;
using ::freight::fiscal::SituacaoAverbacaoFechamento;
using ::freight::fiscal::SituacaoDocumento;
using ::freight::fiscal::SituacaoFatura;
using ::freight::fiscal::StatusCCe;
using ::freight::fiscal::StatusTitulo;
using ::freight::fiscal::TipoCampoCCe;
using ::freight::fiscal::TipoDocumentoRetorno;

// The cargo records of the CT-e document under this service's names: type
// class, element class, the cargo class. The two "CTe" have their element
// classes the other way round from the cargo service, and so have the two
// "Observacao".
#define CTE_NOMES_DO_CTE(A) \
    /* The CT-e document and what it holds */ \
    A(CTe3, CTe, ::freight::cargo::CTe3) \
    A(DocumentoAnterior2, DocumentoAnterior, ::freight::cargo::DocumentoAnterior2) \
    A(DocumentoAnteriorPapel2, DocumentoAnteriorPapel, ::freight::cargo::DocumentoAnteriorPapel2) \
    A(NFe2, NFe, ::freight::cargo::NFe2) \
    A(NotaFiscal2, NotaFiscal, ::freight::cargo::NotaFiscal6) \
    A(OutroDocumento2, OutroDocumento, ::freight::cargo::OutroDocumento2) \
    A(ProdutoPerigoso2, ProdutoPerigoso, ::freight::cargo::ProdutoPerigoso2) \
    A(QuantidadeCarga2, QuantidadeCarga, ::freight::cargo::QuantidadeCarga2) \
    A(Seguro2, Seguro, ::freight::cargo::Seguro2) \
    A(UnidadeMedida3, UnidadeMedida, ::freight::cargo::UnidadeMedida3) \
    A(Observacao4, Observacao2, ::freight::cargo::Observacao4) \
    A(CentroResultado3, CentroResultado, ::freight::cargo::CentroResultado4) \
    A(ContaContabil2, ContaContabil, ::freight::cargo::ContaContabil2) \
    /* Air, waterway, rail and multimodal transport */ \
    A(ModalAereo2, ModalAereo, ::freight::cargo::ModalAereo2) \
    A(ModalAereoManuseio2, ModalAereoManuseio, ::freight::cargo::ModalAereoManuseio2) \
    A(ModalAquaviario2, ModalAquaviario, ::freight::cargo::ModalAquaviario2) \
    A(ModalAquaviarioBalsa2, ModalAquaviarioBalsa, ::freight::cargo::ModalAquaviarioBalsa2) \
    A(ModalFerroviario2, ModalFerroviario, ::freight::cargo::ModalFerroviario2) \
    A(ModalFerroviarioFerrovia2, ModalFerroviarioFerrovia, ::freight::cargo::ModalFerroviarioFerrovia2) \
    A(ModalMultimodal2, ModalMultimodal, ::freight::cargo::ModalMultimodal2) \
    A(ModalMultimodalContainer2, ModalMultimodalContainer, ::freight::cargo::ModalMultimodalContainer2) \
    A(ModalMultimodalContainerDocumento2, ModalMultimodalContainerDocumento, ::freight::cargo::ModalMultimodalContainerDocumento2) \
    /* Freight components */ \
    A(Componente2, Componente, ::freight::cargo::Componente2) \
    A(ComponenteAdicional2, ComponenteAdicional, ::freight::cargo::ComponenteAdicional2) \
    /* The CT-e as the platform's queries return it */ \
    A(CTe4, CTe2, ::freight::cargo::CTe4) \
    A(CTeAnterior2, CTeAnterior, ::freight::cargo::CTeAnterior2) \
    A(CTeAnteriorNota2, CTeAnteriorNota, ::freight::cargo::CTeAnteriorNota2) \
    A(DocumentosCTe2, DocumentosCTe, ::freight::cargo::DocumentosCTe2) \
    /* The document's references, bills, cargo, modal and observation records */ \
    A(CTeAnulacao2, CTeAnulacao, ::freight::cargo::CTeAnulacao2) \
    A(CTeComplementar4, CTeComplementar2, ::freight::cargo::CTeComplementar2) \
    A(CTeSubstituicao2, CTeSubstituicao, ::freight::cargo::CTeSubstituicao2) \
    A(Duplicata2, Duplicata, ::freight::cargo::Duplicata2) \
    A(InformacaoCarga2, InformacaoCarga, ::freight::cargo::InformacaoCarga2) \
    A(InformacaoModal2, InformacaoModal, ::freight::cargo::InformacaoModal2) \
    A(ModalAquaviarioContainer2, ModalAquaviarioContainer, ::freight::cargo::ModalAquaviarioContainer2) \
    A(ModalAquaviarioContainerDocumento2, ModalAquaviarioContainerDocumento, ::freight::cargo::ModalAquaviarioContainerDocumento2) \
    A(ModalDutoviario2, ModalDutoviario, ::freight::cargo::ModalDutoviario2) \
    A(ModalRodoviario2, ModalRodoviario, ::freight::cargo::ModalRodoviario2) \
    A(Observacao3, Observacao, ::freight::cargo::Observacao3)

// The cargo lists of those records under this service's names: list, the
// cargo list.
#define CTE_LISTAS_DO_CTE(L) \
    L(ArrayOfCTe2, ::freight::cargo::ArrayOfCTe) \
    L(ArrayOfCTe, ::freight::cargo::ArrayOfCTe2) \
    L(ArrayOfDocumentoAnterior, ::freight::cargo::ArrayOfDocumentoAnterior) \
    L(ArrayOfDocumentoAnteriorPapel, ::freight::cargo::ArrayOfDocumentoAnteriorPapel) \
    L(ArrayOfModalAereoManuseio, ::freight::cargo::ArrayOfModalAereoManuseio) \
    L(ArrayOfModalAquaviarioBalsa, ::freight::cargo::ArrayOfModalAquaviarioBalsa) \
    L(ArrayOfModalAquaviarioContainer, ::freight::cargo::ArrayOfModalAquaviarioContainer) \
    L(ArrayOfModalAquaviarioContainerDocumento, ::freight::cargo::ArrayOfModalAquaviarioContainerDocumento) \
    L(ArrayOfModalFerroviarioFerrovia, ::freight::cargo::ArrayOfModalFerroviarioFerrovia) \
    L(ArrayOfModalMultimodalContainer, ::freight::cargo::ArrayOfModalMultimodalContainer) \
    L(ArrayOfModalMultimodalContainerDocumento, ::freight::cargo::ArrayOfModalMultimodalContainerDocumento) \
    L(ArrayOfNFe, ::freight::cargo::ArrayOfNFe) \
    L(ArrayOfNotaFiscal, ::freight::cargo::ArrayOfNotaFiscal3) \
    L(ArrayOfObservacao, ::freight::cargo::ArrayOfObservacao) \
    L(ArrayOfObservacao2, ::freight::cargo::ArrayOfObservacao2) \
    L(ArrayOfOutroDocumento, ::freight::cargo::ArrayOfOutroDocumento) \
    L(ArrayOfProdutoPerigoso, ::freight::cargo::ArrayOfProdutoPerigoso) \
    L(ArrayOfQuantidadeCarga, ::freight::cargo::ArrayOfQuantidadeCarga) \
    L(ArrayOfSeguro, ::freight::cargo::ArrayOfSeguro) \
    L(ArrayOfContaContabil, ::freight::cargo::ArrayOfContaContabil) \
    L(ArrayOfComponenteAdicional, ::freight::cargo::ArrayOfComponenteAdicional) \
    L(ArrayOfCTeAnterior, ::freight::cargo::ArrayOfCTeAnterior) \
    L(ArrayOfCTeAnteriorNota, ::freight::cargo::ArrayOfCTeAnteriorNota) \
    L(ArrayOfDocumentosCTe, ::freight::cargo::ArrayOfDocumentosCTe)

// The records only this service has. Type class, element class, XML name,
// namespace.
#define CTE_CLASSES(C) \
    /* Insurance endorsement and the tokens of CT-e files */ \
    C(DadosAverbacao2, DadosAverbacao, "DadosAverbacao", "Dominio.ObjetosDeValor.Embarcador.CTe") \
    C(ApoliceSeguro2, ApoliceSeguro, "ApoliceSeguro", "Dominio.ObjetosDeValor.Embarcador.CTe") \
    C(Seguradora2, Seguradora, "Seguradora", "Dominio.ObjetosDeValor.Embarcador.CTe") \
    C(TokenCte2, TokenCte, "TokenCte", "Dominio.ObjetosDeValor.Embarcador.CTe") \
    /* Correction letters, endorsement results, complementary CT-e, invoices, titles, key states */ \
    C(CamposCCe2, CamposCCe, "CamposCCe", "Dominio.ObjetosDeValor.WebService.CTe") \
    C(CampoCCe2, CampoCCe, "CampoCCe", "Dominio.ObjetosDeValor.WebService.CTe") \
    C(CCe2, CCe, "CCe", "Dominio.ObjetosDeValor.WebService.CTe") \
    C(CTeAverbacao2, CTeAverbacao, "CTeAverbacao", "Dominio.ObjetosDeValor.WebService.CTe") \
    C(CTeComplementar3, CTeComplementar, "CTeComplementar", "Dominio.ObjetosDeValor.WebService.CTe") \
    C(FaturasCTe2, FaturasCTe, "FaturasCTe", "Dominio.ObjetosDeValor.WebService.CTe") \
    C(Faturas2, Faturas, "Faturas", "Dominio.ObjetosDeValor.WebService.CTe") \
    C(CTeFatura2, CTeFatura, "CTeFatura", "Dominio.ObjetosDeValor.WebService.CTe") \
    C(Titulo2, Titulo, "Titulo", "Dominio.ObjetosDeValor.WebService.CTe") \
    C(SituacaoCTe2, SituacaoCTe, "SituacaoCTe", "Dominio.ObjetosDeValor.WebService.CTe") \
    /* Merchant data, earlier CT-e of a load, managerial annulment */ \
    C(DadosDoMercante2, DadosDoMercante, "DadosDoMercante", "Dominio.ObjetosDeValor.WebService.CTe") \
    C(DadosCTes2, DadosCTes, "DadosCTes", "Dominio.ObjetosDeValor.WebService.CTe") \
    C(RequestAnulacaoGerencial2, RequestAnulacaoGerencial, "RequestAnulacaoGerencial", "Dominio.ObjetosDeValor.WebService.CTe") \
    /* The occurrence behind a complementary CT-e, with its orders; a payment integration's answer */ \
    C(Ocorrencia2, Ocorrencia, "Ocorrencia", "Dominio.ObjetosDeValor.WebService.Ocorrencia") \
    C(Pedido2, Pedido, "Pedido", "Dominio.ObjetosDeValor.WebService.Ocorrencia") \
    C(RetornoIntegracaoPagamento2, RetornoIntegracaoPagamento, "RetornoIntegracaoPagamento", "Dominio.ObjetosDeValor.Embarcador.Escrituracao")

// List type, XML name, namespace, item type.
#define CTE_LISTAS(L) \
    L(ArrayOfDadosAverbacao, "ArrayOfDadosAverbacao", "Dominio.ObjetosDeValor.Embarcador.CTe", DadosAverbacao2) \
    L(ArrayOfTokenCte, "ArrayOfTokenCte", "Dominio.ObjetosDeValor.Embarcador.CTe", TokenCte2) \
    L(ArrayOfCampoCCe, "ArrayOfCampoCCe", "Dominio.ObjetosDeValor.WebService.CTe", CampoCCe2) \
    L(ArrayOfCTeAverbacao, "ArrayOfCTeAverbacao", "Dominio.ObjetosDeValor.WebService.CTe", CTeAverbacao2) \
    L(ArrayOfCTeComplementar, "ArrayOfCTeComplementar", "Dominio.ObjetosDeValor.WebService.CTe", CTeComplementar3) \
    L(ArrayOfCTeFatura, "ArrayOfCTeFatura", "Dominio.ObjetosDeValor.WebService.CTe", CTeFatura2) \
    L(ArrayOfFaturas, "ArrayOfFaturas", "Dominio.ObjetosDeValor.WebService.CTe", Faturas2) \
    L(ArrayOfSituacaoCTe, "ArrayOfSituacaoCTe", "Dominio.ObjetosDeValor.WebService.CTe", SituacaoCTe2) \
    L(ArrayOfTitulo, "ArrayOfTitulo", "Dominio.ObjetosDeValor.WebService.CTe", Titulo2) \
    L(ArrayOfPedido, "ArrayOfPedido", "Dominio.ObjetosDeValor.WebService.Ocorrencia", Pedido2)

// A row gives the member, its kind, its type, two flags and an item name. The type is _ unless the
// kind is registro, enumeracao or lista, and only lista fills the item name. Text, records and
// lists carry nil, integers and booleans nao; decimals, dates and enumerations differ by row, as
// Percentual does here from the other decimals. Rows stand in byte order, capitals before small
// letters, which puts CTe before ChaveCTe and tentativasIntegracao last. A new member goes in at
// its place in that order.
#define CTE_MEMBROS_DadosAverbacao2(X) \
    X(Adicional, decimal, _, opcional, nao, "") \
    X(ApoliceSeguroAverbacao, registro, ApoliceSeguro2, opcional, nil, "") \
    X(Averbacao, texto, _, opcional, nil, "") \
    X(CTe, registro, CTe3, opcional, nil, "") \
    X(ChaveCTe, texto, _, opcional, nil, "") \
    X(ChaveNFe, texto, _, opcional, nil, "") \
    X(CodigoIntegracao, inteiro, _, opcional, nao, "") \
    X(CodigoRetorno, texto, _, opcional, nil, "") \
    X(DataRetorno, datahora, _, opcional, nil, "") \
    X(Desconto, decimal, _, opcional, nao, "") \
    X(Forma, enumeracao, FormaAverbacaoCTE, opcional, nao, "") \
    X(IOF, decimal, _, opcional, nao, "") \
    X(MensagemRetorno, texto, _, opcional, nil, "") \
    X(NumeroCarga, texto, _, opcional, nil, "") \
    X(NumeroOS, texto, _, opcional, nil, "") \
    X(NummeroBooking, texto, _, opcional, nil, "") \
    X(Percentual, decimal, _, opcional, nil, "") \
    X(Protocolo, texto, _, opcional, nil, "") \
    X(SeguradoraAverbacao, enumeracao, IntegradoraAverbacao, opcional, nao, "") \
    X(SituacaoFechamento, enumeracao, SituacaoAverbacaoFechamento, opcional, nao, "") \
    X(Status, enumeracao, StatusAverbacaoCTe, opcional, nao, "") \
    X(Tipo, enumeracao, TipoAverbacaoCTe, opcional, nao, "") \
    X(tentativasIntegracao, inteiro, _, opcional, nao, "")

// The two ends of the policy's term are the only dates in these tables marked nao;
// DataUltimoAlerta, like the dates of the other records, is nil. SeguradoraAverbacao is declared
// here with the enumeration of the same name, while the member so named in DadosAverbacao2 is
// declared with IntegradoraAverbacao, so a value of one must not be taken for a value of the
// other.
#define CTE_MEMBROS_ApoliceSeguro2(X) \
    X(DataUltimoAlerta, datahora, _, opcional, nil, "") \
    X(Empresa, registro, Empresa2, opcional, nil, "") \
    X(FimVigencia, datahora, _, opcional, nao, "") \
    X(GrupoPessoa, registro, GrupoPessoa2, opcional, nil, "") \
    X(InicioVigencia, datahora, _, opcional, nao, "") \
    X(NumeroApolice, texto, _, opcional, nil, "") \
    X(NumeroAverbacao, texto, _, opcional, nil, "") \
    X(Observacao, texto, _, opcional, nil, "") \
    X(Pessoa, registro, Pessoa2, opcional, nil, "") \
    X(Responsavel, enumeracao, ResponsavelSeguro, opcional, nao, "") \
    X(Seguradora, registro, Seguradora2, opcional, nil, "") \
    X(SeguradoraAverbacao, enumeracao, SeguradoraAverbacao, opcional, nao, "") \
    X(ValorLimiteApolice, decimal, _, opcional, nao, "")

// ClienteSeguradora uses Pessoa2, the type that also serves Pessoa in ApoliceSeguro2 and
// Favorecido in the invoice records. Pessoa2 is not a row of CTE_CLASSES, so its members cannot be
// changed from this table.
#define CTE_MEMBROS_Seguradora2(X) \
    X(ClienteSeguradora, registro, Pessoa2, opcional, nil, "") \
    X(Nome, texto, _, opcional, nil, "") \
    X(Observacao, texto, _, opcional, nil, "")

// Wraps a single text in a record, so that ArrayOfTokenCte has a record as its item type and not a
// bare string. A further member added here would reach each item of that list.
#define CTE_MEMBROS_TokenCte2(X) \
    X(Token, texto, _, opcional, nil, "")

// The member and the items of its list share one name. A letter that alters two fields therefore
// has one CampoCCe member holding two items, each also called CampoCCe. Inside the class the plain
// name CampoCCe means the member, not the element class that CTE_CLASSES gives for CampoCCe2.
#define CTE_MEMBROS_CamposCCe2(X) \
    X(CampoCCe, lista, ArrayOfCampoCCe, opcional, nil, "CampoCCe")

// ValorAlterado is text whatever TipoCampo says, with the character and digit counts beside it as
// integers, so code that wants a number or a date from it has to convert it. Both CamposCCe2 and
// CCe2 hold these items through ArrayOfCampoCCe, and a change to this table reaches both.
#define CTE_MEMBROS_CampoCCe2(X) \
    X(Descricao, texto, _, opcional, nil, "") \
    X(GrupoCampo, texto, _, opcional, nil, "") \
    X(IndicadorRepeticao, logico, _, opcional, nao, "") \
    X(NomeCampo, texto, _, opcional, nil, "") \
    X(NumeroItemAlterado, inteiro, _, opcional, nao, "") \
    X(QuantidadeCaracteres, inteiro, _, opcional, nao, "") \
    X(QuantidadeDecimais, inteiro, _, opcional, nao, "") \
    X(QuantidadeInteiros, inteiro, _, opcional, nao, "") \
    X(TipoCampo, enumeracao, TipoCampoCCe, opcional, nao, "") \
    X(ValorAlterado, texto, _, opcional, nil, "")

// Repeats the one row of CamposCCe2 and adds the state of the letter around it. Protocolo is text
// here, as in DadosAverbacao2, but an integer in CTeAverbacao2, Ocorrencia2, Pedido2 and the
// invoice records, so code shared between them cannot treat the member alike. CodigoErroSefaz is
// an integer, whereas CodigoRetorno in DadosAverbacao2 is text.
#define CTE_MEMBROS_CCe2(X) \
    X(CampoCCe, lista, ArrayOfCampoCCe, opcional, nil, "CampoCCe") \
    X(ChaveCTe, texto, _, opcional, nil, "") \
    X(CodigoErroSefaz, inteiro, _, opcional, nao, "") \
    X(CodigoIntegrador, inteiro, _, opcional, nao, "") \
    X(DataEmissao, datahora, _, opcional, nil, "") \
    X(DataRetornoSefaz, datahora, _, opcional, nil, "") \
    X(Log, texto, _, opcional, nil, "") \
    X(MensagemRetornoSefaz, texto, _, opcional, nil, "") \
    X(NumeroSequencialEvento, inteiro, _, opcional, nao, "") \
    X(Protocolo, texto, _, opcional, nil, "") \
    X(Status, enumeracao, StatusCCe, opcional, nao, "")

// Reaches a caller a page at a time: ArrayOfCTeAverbacao holds the records,
// PaginacaoOfCTeAverbacaopIzbOyUQ2 holds that list, and an envelope of CTE_RETORNOS holds the page
// through a unique_ptr. The two XML members are plain text to this table, so their content is not
// broken down into records.
#define CTE_MEMBROS_CTeAverbacao2(X) \
    X(Chave, texto, _, opcional, nil, "") \
    X(Numero, inteiro, _, opcional, nao, "") \
    X(NumeroControle, texto, _, opcional, nil, "") \
    X(Protocolo, inteiro, _, opcional, nao, "") \
    X(XMLAverbacaoDefinitiva, texto, _, opcional, nil, "") \
    X(XMLAverbacaoProvisoria, texto, _, opcional, nil, "")

// The document is a CTe4, the form that queries return, and not the CTe3 that DadosAverbacao2
// carries. The numbers are easy to confuse: CTeComplementar4 in CTE_NOMES_DO_CTE is another class,
// the cargo service's CTeComplementar2. Ocorrencia2 has its body later in CTE_CLASSES, which works
// because all of these classes are declared ahead of the bodies.
#define CTE_MEMBROS_CTeComplementar3(X) \
    X(CTe, registro, CTe4, opcional, nil, "") \
    X(Ocorrencia, registro, Ocorrencia2, opcional, nil, "") \
    X(ProtocoloCTeComplementado, inteiro, _, opcional, nao, "")

// The nested form of the invoice data: the billing data of a CT-e stands at the top and its
// invoices in the Faturas list, whose items are also named Faturas. The issue and due dates are
// text here, each with a Formatado twin, while DataEmissaoFatura inside an item is a datahora, so
// dates of the two levels cannot be compared without a conversion. RetornoOfFaturasCTepIzbOyUQ2
// carries one such record.
#define CTE_MEMBROS_FaturasCTe2(X) \
    X(Banco, texto, _, opcional, nil, "") \
    X(Chave, texto, _, opcional, nil, "") \
    X(DataEmissao, texto, _, opcional, nil, "") \
    X(DataEmissaoFormatado, texto, _, opcional, nil, "") \
    X(DataVencimento, texto, _, opcional, nil, "") \
    X(DataVencimentoFormatado, texto, _, opcional, nil, "") \
    X(Desconto, decimal, _, opcional, nao, "") \
    X(Empresa, registro, Empresa2, opcional, nil, "") \
    X(Faturas, lista, ArrayOfFaturas, opcional, nil, "Faturas") \
    X(Favorecido, registro, Pessoa2, opcional, nil, "") \
    X(Numero, inteiro, _, opcional, nao, "") \
    X(NumeroBoleto, texto, _, opcional, nil, "") \
    X(NumeroControle, texto, _, opcional, nil, "") \
    X(NumeroFaturaIndividual, inteiro, _, opcional, nao, "") \
    X(PDFBoleto, texto, _, opcional, nil, "") \
    X(PDFCTe, texto, _, opcional, nil, "") \
    X(Protocolo, inteiro, _, opcional, nao, "") \
    X(ValorIndividual, decimal, _, opcional, nao, "") \
    X(ValorTotal, decimal, _, opcional, nao, "") \
    X(Viagem, registro, Viagem2, opcional, nil, "")

// These six members appear again in CTeFatura2, the flat form of the same data. FaturasCTe2 has 20
// members; without the Faturas list 19 remain, and with these six CTeFatura2 comes to 25. A member
// added to or changed in either nested record therefore has to be repeated there, at its place in
// the byte order. SituacaoFatura is nil in both forms, unlike the other enumerations in these
// tables, so an absent state has to be expected.
#define CTE_MEMBROS_Faturas2(X) \
    X(DataEmissaoFatura, datahora, _, opcional, nil, "") \
    X(DataEmissaoFaturaFormatado, texto, _, opcional, nil, "") \
    X(NumeroFaturaAgrupado, inteiro, _, opcional, nao, "") \
    X(PDFFatura, texto, _, opcional, nil, "") \
    X(SituacaoFatura, enumeracao, SituacaoFatura, opcional, nil, "") \
    X(ValorAgrupado, decimal, _, opcional, nao, "")

// The members of FaturasCTe2 but its invoices, and those of Faturas2, in
// one order.
#define CTE_MEMBROS_CTeFatura2(X) \
    X(Banco, texto, _, opcional, nil, "") \
    X(Chave, texto, _, opcional, nil, "") \
    X(DataEmissao, texto, _, opcional, nil, "") \
    X(DataEmissaoFatura, datahora, _, opcional, nil, "") \
    X(DataEmissaoFaturaFormatado, texto, _, opcional, nil, "") \
    X(DataEmissaoFormatado, texto, _, opcional, nil, "") \
    X(DataVencimento, texto, _, opcional, nil, "") \
    X(DataVencimentoFormatado, texto, _, opcional, nil, "") \
    X(Desconto, decimal, _, opcional, nao, "") \
    X(Empresa, registro, Empresa2, opcional, nil, "") \
    X(Favorecido, registro, Pessoa2, opcional, nil, "") \
    X(Numero, inteiro, _, opcional, nao, "") \
    X(NumeroBoleto, texto, _, opcional, nil, "") \
    X(NumeroControle, texto, _, opcional, nil, "") \
    X(NumeroFaturaAgrupado, inteiro, _, opcional, nao, "") \
    X(NumeroFaturaIndividual, inteiro, _, opcional, nao, "") \
    X(PDFBoleto, texto, _, opcional, nil, "") \
    X(PDFCTe, texto, _, opcional, nil, "") \
    X(PDFFatura, texto, _, opcional, nil, "") \
    X(Protocolo, inteiro, _, opcional, nao, "") \
    X(SituacaoFatura, enumeracao, SituacaoFatura, opcional, nil, "") \
    X(ValorAgrupado, decimal, _, opcional, nao, "") \
    X(ValorIndividual, decimal, _, opcional, nao, "") \
    X(ValorTotal, decimal, _, opcional, nao, "") \
    X(Viagem, registro, Viagem2, opcional, nil, "")

// Both dates are text, as in FaturasCTe2, and not datahora, so sorting or comparing titles by date
// needs a conversion first. The CT-e is the CTe4 form. Titles go out in pages, through
// ArrayOfTitulo and PaginacaoOfTitulopIzbOyUQ2.
#define CTE_MEMBROS_Titulo2(X) \
    X(CTe, registro, CTe4, opcional, nil, "") \
    X(DataPagamento, texto, _, opcional, nil, "") \
    X(DataVencimento, texto, _, opcional, nil, "") \
    X(StatusPagamento, enumeracao, StatusTitulo, opcional, nao, "") \
    X(ValorTitulo, decimal, _, opcional, nao, "")

// SituacaoDocumento is both the member and its enumeration, a pairing that needs the namespace
// CTE_DECLARA_MEMBRO passes on. Unlike titles or endorsements, these records are not paged:
// RetornoOfArrayOfSituacaoCTepIzbOyUQ2 takes ArrayOfSituacaoCTe itself as payload, which is why
// its row gives an item name and the rows with a unique_ptr payload leave it empty.
#define CTE_MEMBROS_SituacaoCTe2(X) \
    X(ChaveCTe, texto, _, opcional, nil, "") \
    X(ProtocoloCTe, inteiro, _, opcional, nao, "") \
    X(SituacaoDocumento, enumeracao, SituacaoDocumento, opcional, nao, "")

// The key is spelled ChaveCte here and in RequestAnulacaoGerencial2, but ChaveCTe in SituacaoCTe2,
// CCe2 and DadosAverbacao2. C++ and XML names both tell the case of letters apart, so the spelling
// must not be evened out between the records.
#define CTE_MEMBROS_DadosDoMercante2(X) \
    X(ChaveCte, texto, _, opcional, nil, "") \
    X(NumeroCe, texto, _, opcional, nil, "") \
    X(NumeroManifesto, texto, _, opcional, nil, "") \
    X(NumeroManifestoTransbordo, texto, _, opcional, nil, "")

// ArrayOfCTe2 is the cargo service's ArrayOfCTe, and ArrayOfCTe here is the cargo service's
// ArrayOfCTe2: the two names are crossed in CTE_LISTAS_DO_CTE. The item name does not tell them
// apart, since this list and the page of CT-e, which uses ArrayOfCTe, both call their items CTe.
// Check the list type, not the item name, before moving items between them.
#define CTE_MEMBROS_DadosCTes2(X) \
    X(ListaCte, lista, ArrayOfCTe2, opcional, nil, "CTe") \
    X(ProtocoloDaCarga, inteiro, _, opcional, nao, "")

// The CT-e key, the reason and the load's protocol are all marked opcional, so the table itself
// accepts a request that lacks any of them. Code that acts on the request has to decide which ones
// it needs.
#define CTE_MEMBROS_RequestAnulacaoGerencial2(X) \
    X(ChaveCte, texto, _, opcional, nil, "") \
    X(Motivo, texto, _, opcional, nil, "") \
    X(ProtocoloCarga, inteiro, _, opcional, nao, "")

// Here the list and its items have different names: two orders make one Pedidos member with two
// Pedido items. CodigoIntegracao is text in this record but an integer in DadosAverbacao2.
// CPFResponsavel is text as well, which keeps the leading zeros a CPF may have. It comes before
// CodigoIntegracao because a capital P sorts before a small o.
#define CTE_MEMBROS_Ocorrencia2(X) \
    X(CPFResponsavel, texto, _, opcional, nil, "") \
    X(CodigoIntegracao, texto, _, opcional, nil, "") \
    X(Descricao, texto, _, opcional, nil, "") \
    X(NomeResponsavel, texto, _, opcional, nil, "") \
    X(NumeroCargaEmbarcador, texto, _, opcional, nil, "") \
    X(NumeroOcorrencia, inteiro, _, opcional, nao, "") \
    X(Pedidos, lista, ArrayOfPedido, opcional, nil, "Pedido") \
    X(Protocolo, inteiro, _, opcional, nao, "") \
    X(ProtocoloCarga, inteiro, _, opcional, nao, "")

// Only identifies an order, by the shipper's number as text and by an integer protocol. It is
// reached from a complementary CT-e by way of CTeComplementar3, Ocorrencia2 and its Pedidos list,
// so a member added here makes those replies larger too.
#define CTE_MEMBROS_Pedido2(X) \
    X(NumeroEmbarcador, texto, _, opcional, nil, "") \
    X(Protocolo, inteiro, _, opcional, nao, "")

// An ordinary record with a success flag and message of its own, not an envelope from
// CTE_RETORNOS. A member row has no column for a separate XML name, unlike a row of CTE_CLASSES,
// so the identifier is the only name it supplies; ProtolocoIntegracao has to keep its spelling for
// that reason.
#define CTE_MEMBROS_RetornoIntegracaoPagamento2(X) \
    X(MensagemRetorno, texto, _, opcional, nil, "") \
    X(ProcessadoSucesso, logico, _, opcional, nao, "") \
    X(ProtolocoIntegracao, inteiro, _, opcional, nao, "")

// The reply family. Page class, element class, XML name, list of the items,
// item name.
#define CTE_PAGINAS(P) \
    P(PaginacaoOfCTeAverbacaopIzbOyUQ2, PaginacaoOfCTeAverbacaopIzbOyUQ, "PaginacaoOfCTeAverbacaopIzbOyUQ", \
      ArrayOfCTeAverbacao, "CTeAverbacao") \
    P(PaginacaoOfCTeComplementarpIzbOyUQ2, PaginacaoOfCTeComplementarpIzbOyUQ, "PaginacaoOfCTeComplementarpIzbOyUQ", \
      ArrayOfCTeComplementar, "CTeComplementar") \
    P(PaginacaoOfCTeFaturapIzbOyUQ2, PaginacaoOfCTeFaturapIzbOyUQ, "PaginacaoOfCTeFaturapIzbOyUQ", ArrayOfCTeFatura, \
      "CTeFatura") \
    P(PaginacaoOfCTepIzbOyUQ2, PaginacaoOfCTepIzbOyUQ, "PaginacaoOfCTepIzbOyUQ", ArrayOfCTe, "CTe") \
    P(PaginacaoOfint2, PaginacaoOfint, "PaginacaoOfint", ArrayOfint, "int") \
    P(PaginacaoOfTitulopIzbOyUQ2, PaginacaoOfTitulopIzbOyUQ, "PaginacaoOfTitulopIzbOyUQ", ArrayOfTitulo, "Titulo")

// Envelope class, element class, XML name, payload, item name of a list payload.
#define CTE_RETORNOS(R) \
    R(RetornoOfArrayOfDadosAverbacao_S2VakUsz2, RetornoOfArrayOfDadosAverbacao_S2VakUsz, \
      "RetornoOfArrayOfDadosAverbacao_S2VakUsz", ArrayOfDadosAverbacao, "DadosAverbacao") \
    R(RetornoOfArrayOfSituacaoCTepIzbOyUQ2, RetornoOfArrayOfSituacaoCTepIzbOyUQ, "RetornoOfArrayOfSituacaoCTepIzbOyUQ", \
      ArrayOfSituacaoCTe, "SituacaoCTe") \
    R(RetornoOfboolean2, RetornoOfboolean, "RetornoOfboolean", bool, "") \
    R(RetornoOfCTe_S2VakUsz2, RetornoOfCTe_S2VakUsz, "RetornoOfCTe_S2VakUsz", std::unique_ptr<CTe3>, "") \
    R(RetornoOfCTepIzbOyUQ2, RetornoOfCTepIzbOyUQ, "RetornoOfCTepIzbOyUQ", std::unique_ptr<CTe4>, "") \
    R(RetornoOfDocumentosCTepIzbOyUQ2, RetornoOfDocumentosCTepIzbOyUQ, "RetornoOfDocumentosCTepIzbOyUQ", \
      std::unique_ptr<DocumentosCTe2>, "") \
    R(RetornoOfFaturasCTepIzbOyUQ2, RetornoOfFaturasCTepIzbOyUQ, "RetornoOfFaturasCTepIzbOyUQ", \
      std::unique_ptr<FaturasCTe2>, "") \
    R(RetornoOfPaginacaoOfCTeAverbacaopIzbOyUQ51p1vPsU2, RetornoOfPaginacaoOfCTeAverbacaopIzbOyUQ51p1vPsU, \
      "RetornoOfPaginacaoOfCTeAverbacaopIzbOyUQ51p1vPsU", std::unique_ptr<PaginacaoOfCTeAverbacaopIzbOyUQ2>, "") \
    R(RetornoOfPaginacaoOfCTeComplementarpIzbOyUQ51p1vPsU2, RetornoOfPaginacaoOfCTeComplementarpIzbOyUQ51p1vPsU, \
      "RetornoOfPaginacaoOfCTeComplementarpIzbOyUQ51p1vPsU", std::unique_ptr<PaginacaoOfCTeComplementarpIzbOyUQ2>, "") \
    R(RetornoOfPaginacaoOfCTeFaturapIzbOyUQ51p1vPsU2, RetornoOfPaginacaoOfCTeFaturapIzbOyUQ51p1vPsU, \
      "RetornoOfPaginacaoOfCTeFaturapIzbOyUQ51p1vPsU", std::unique_ptr<PaginacaoOfCTeFaturapIzbOyUQ2>, "") \
    R(RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2, RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU, \
      "RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU", std::unique_ptr<PaginacaoOfCTepIzbOyUQ2>, "") \
    R(RetornoOfPaginacaoOfint51p1vPsU2, RetornoOfPaginacaoOfint51p1vPsU, "RetornoOfPaginacaoOfint51p1vPsU", \
      std::unique_ptr<PaginacaoOfint2>, "") \
    R(RetornoOfPaginacaoOfTitulopIzbOyUQ51p1vPsU2, RetornoOfPaginacaoOfTitulopIzbOyUQ51p1vPsU, \
      "RetornoOfPaginacaoOfTitulopIzbOyUQ51p1vPsU", std::unique_ptr<PaginacaoOfTitulopIzbOyUQ2>, "") \
    R(RetornoOfstring2, RetornoOfstring, "RetornoOfstring", std::string, "")

// These names come first because the member tables, the pages and the envelopes use them: CTe3,
// CTe4 and ArrayOfCTe2 among others. They stand for cargo classes, so their members are changed in
// the cargo service, for both services at once. The numbers do not carry over, either: NotaFiscal2
// is the cargo NotaFiscal6 and CentroResultado3 is CentroResultado4.
CTE_NOMES_DO_CTE(FISCAL_DECLARA_APELIDO)
CTE_LISTAS_DO_CTE(FISCAL_DECLARA_APELIDO_LISTA)
using ::freight::StreamBody;

// Hands the shared macro this namespace ahead of the row's six columns. Some members are named
// like their own type, such as SituacaoFatura, SituacaoDocumento and the SeguradoraAverbacao of
// ApoliceSeguro2. In a class body the member's name would clash with the plain type name, whereas
// a name qualified by the namespace still means the enumeration. The using declarations at the top
// make the enumerations reachable that way.
#define CTE_DECLARA_MEMBRO(...) FREIGHT_DECLARA_MEMBRO(::freight::fiscal::cte, __VA_ARGS__)
// Takes all four columns because CTE_CLASSES passes whole rows, though only the class name is
// used. Pasting turns Seguradora2 into CTE_MEMBROS_Seguradora2, so renaming a type class means
// renaming its member table as well. Mensagens.cpp builds the same table name for the destructors
// and the descriptor rows.
#define CTE_DECLARA_CLASSE(Classe, Elemento, xml, caminho) \
    FREIGHT_DECLARA_CLASSE(Classe, CTE_MEMBROS_##Classe, CTE_DECLARA_MEMBRO)

// Lists and records refer to each other, which fixes this order. ArrayOfCampoCCe needs the name
// CampoCCe2, and the body of CamposCCe2 needs ArrayOfCampoCCe, so names come first, then lists,
// then bodies. The forward declarations also let a body use a record that follows it in the table,
// as DadosAverbacao2 does with ApoliceSeguro2. Pages must come before the envelopes, whose
// payloads name them, as in unique_ptr<PaginacaoOfint2>.
CTE_CLASSES(FREIGHT_ANTECIPA_CLASSE)
CTE_LISTAS(FREIGHT_DECLARA_LISTA)
CTE_CLASSES(CTE_DECLARA_CLASSE)
CTE_CLASSES(FREIGHT_ELEMENTO)

CTE_PAGINAS(FREIGHT_DECLARA_PAGINA)
CTE_RETORNOS(FREIGHT_DECLARA_RETORNO)

// The records and arrays only this service has, in their tables' order.
std::span<const TClasse> Classes();
// Both spans look into constant arrays in Mensagens.cpp, so they stay valid after the call and
// copying one copies no rows. They cover CTE_CLASSES, with 20 records, and CTE_LISTAS, with 10
// lists; the borrowed cargo names, the pages and the envelopes are not among them and are entered
// only by RegistraMensagens.
std::span<const TLista> Listas();

// The service's records, arrays, pages and replies among its types, with
// the cargo records it shares and its enumerations.
void RegistraMensagens(soap::TServiceTypes& tipos);

} // namespace freight::fiscal::cte
