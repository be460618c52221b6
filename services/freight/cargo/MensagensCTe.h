/*
 * Describes the CT-e records as macro lists, so that one list can yield different code depending
 * on the macro handed to it. CARGO_CLASSES_CTE joins the CT-e classes with the integration
 * classes, and MensagensCTe.cpp expands it three times: for the destructors, for the member rows
 * and for the kClasses table that ClassesDoCTe returns as a span. The suffix of each
 * CARGO_MEMBROS_ macro is the type class in the first column of CARGO_CLASSES_DO_CTE, and both run
 * in the same order, so a class added to one needs its counterpart in the other. The order of that
 * list is also the order of kClasses.
 */
#pragma once
// The cargo records of the CT-e, as the rows of
// services/freight/cargo/Mensagens.h (which includes this file), and with
// them, in the same unit, the load integration message.
#include "services/freight/cargo/MensagensIntegracao.h"

// The classes of the CT-e unit (MensagensCTe.cpp), in the order they register.
#define CARGO_CLASSES_CTE(C) CARGO_CLASSES_DO_CTE(C) CARGO_CLASSES_INTEGRACAO(C)

// Type class, element class, XML name, namespace.
#define CARGO_CLASSES_DO_CTE(C) \
    /* CT-e modal information: the modal record, road and pipeline, cargo, bills, complementary, cancelling and substitute CT-e, observations */ \
    C(InformacaoModal2, InformacaoModal, "InformacaoModal", "Dominio.ObjetosDeValor.Embarcador.CTe") \
    C(ModalAquaviarioContainer2, ModalAquaviarioContainer, "ModalAquaviarioContainer", "Dominio.ObjetosDeValor.Embarcador.CTe") \
    C(ModalAquaviarioContainerDocumento2, ModalAquaviarioContainerDocumento, "ModalAquaviarioContainerDocumento", "Dominio.ObjetosDeValor.Embarcador.CTe") \
    C(ModalRodoviario2, ModalRodoviario, "ModalRodoviario", "Dominio.ObjetosDeValor.Embarcador.CTe") \
    C(ModalDutoviario2, ModalDutoviario, "ModalDutoviario", "Dominio.ObjetosDeValor.Embarcador.CTe") \
    C(InformacaoCarga2, InformacaoCarga, "InformacaoCarga", "Dominio.ObjetosDeValor.Embarcador.CTe") \
    C(Duplicata2, Duplicata, "Duplicata", "Dominio.ObjetosDeValor.Embarcador.CTe") \
    C(CTeComplementar2, CTeComplementar, "CTeComplementar", "Dominio.ObjetosDeValor.Embarcador.CTe") \
    C(CTeAnulacao2, CTeAnulacao, "CTeAnulacao", "Dominio.ObjetosDeValor.Embarcador.CTe") \
    C(CTeSubstituicao2, CTeSubstituicao, "CTeSubstituicao", "Dominio.ObjetosDeValor.Embarcador.CTe") \
    C(Observacao3, Observacao2, "Observacao", "Dominio.ObjetosDeValor.Embarcador.CTe") \
    /* Air, waterway, rail and multimodal transport */ \
    C(ModalAereo2, ModalAereo, "ModalAereo", "Dominio.ObjetosDeValor.Embarcador.CTe") \
    C(ModalAereoManuseio2, ModalAereoManuseio, "ModalAereoManuseio", "Dominio.ObjetosDeValor.Embarcador.CTe") \
    C(ModalAquaviario2, ModalAquaviario, "ModalAquaviario", "Dominio.ObjetosDeValor.Embarcador.CTe") \
    C(ModalAquaviarioBalsa2, ModalAquaviarioBalsa, "ModalAquaviarioBalsa", "Dominio.ObjetosDeValor.Embarcador.CTe") \
    C(ModalFerroviario2, ModalFerroviario, "ModalFerroviario", "Dominio.ObjetosDeValor.Embarcador.CTe") \
    C(ModalFerroviarioFerrovia2, ModalFerroviarioFerrovia, "ModalFerroviarioFerrovia", "Dominio.ObjetosDeValor.Embarcador.CTe") \
    C(ModalMultimodal2, ModalMultimodal, "ModalMultimodal", "Dominio.ObjetosDeValor.Embarcador.CTe") \
    C(ModalMultimodalContainer2, ModalMultimodalContainer, "ModalMultimodalContainer", "Dominio.ObjetosDeValor.Embarcador.CTe") \
    C(ModalMultimodalContainerDocumento2, ModalMultimodalContainerDocumento, "ModalMultimodalContainerDocumento", "Dominio.ObjetosDeValor.Embarcador.CTe") \
    /* The CT-e document: earlier documents, NF-e keys, invoices, other documents, dangerous goods, quantities, insurance, accounting */ \
    C(CTe3, CTe2, "CTe", "Dominio.ObjetosDeValor.Embarcador.CTe") \
    C(DocumentoAnterior2, DocumentoAnterior, "DocumentoAnterior", "Dominio.ObjetosDeValor.Embarcador.CTe") \
    C(DocumentoAnteriorPapel2, DocumentoAnteriorPapel, "DocumentoAnteriorPapel", "Dominio.ObjetosDeValor.Embarcador.CTe") \
    C(NFe2, NFe, "NFe", "Dominio.ObjetosDeValor.Embarcador.CTe") \
    C(NotaFiscal6, NotaFiscal3, "NotaFiscal", "Dominio.ObjetosDeValor.Embarcador.CTe") \
    C(OutroDocumento2, OutroDocumento, "OutroDocumento", "Dominio.ObjetosDeValor.Embarcador.CTe") \
    C(ProdutoPerigoso2, ProdutoPerigoso, "ProdutoPerigoso", "Dominio.ObjetosDeValor.Embarcador.CTe") \
    C(QuantidadeCarga2, QuantidadeCarga, "QuantidadeCarga", "Dominio.ObjetosDeValor.Embarcador.CTe") \
    C(Seguro2, Seguro, "Seguro", "Dominio.ObjetosDeValor.Embarcador.CTe") \
    C(UnidadeMedida3, UnidadeMedida, "UnidadeMedida", "Dominio.ObjetosDeValor.Embarcador.CTe") \
    C(Observacao4, Observacao, "Observacao", "Dominio.ObjetosDeValor.CTe") \
    C(CentroResultado4, CentroResultado2, "CentroResultado", "Dominio.ObjetosDeValor.Embarcador.ConfiguracaoContabil") \
    C(ContaContabil2, ContaContabil, "ContaContabil", "Dominio.ObjetosDeValor.Embarcador.ConfiguracaoContabil") \
    /* A load's documents and the web-service CT-e */ \
    C(CargaDocumentos2, CargaDocumentos, "CargaDocumentos", "Dominio.ObjetosDeValor.WebService.Carga") \
    C(CTe4, CTe, "CTe", "Dominio.ObjetosDeValor.WebService.CTe") \
    C(CTeAnterior2, CTeAnterior, "CTeAnterior", "Dominio.ObjetosDeValor.WebService.CTe") \
    C(CTeAnteriorNota2, CTeAnteriorNota, "CTeAnteriorNota", "Dominio.ObjetosDeValor.WebService.CTe") \
    C(DocumentosCTe2, DocumentosCTe, "DocumentosCTe", "Dominio.ObjetosDeValor.WebService.CTe")

// A row gives the member name, its kind, the type behind it, opcional, nil or nao, and an item
// name. The type column is _ for plain kinds such as texto and inteiro, and names a type for
// registro, lista and enumeracao; the item name is filled only for lista. Rows follow the byte
// order of the names, not their meaning, which is why the port passages run Cinco, Dois, Quatro,
// Tres, Um. Put a new row in its place in that order, and end every row but the last with a
// backslash, or the macro stops there.
#define CARGO_MEMBROS_InformacaoModal2(X) \
    X(CodigoDocumentacaoPortoDestino, texto, _, opcional, nil, "") \
    X(CodigoDocumentacaoPortoOrigem, texto, _, opcional, nil, "") \
    X(CodigoDocumentacaoPortoPassagemCinco, texto, _, opcional, nil, "") \
    X(CodigoDocumentacaoPortoPassagemDois, texto, _, opcional, nil, "") \
    X(CodigoDocumentacaoPortoPassagemQuatro, texto, _, opcional, nil, "") \
    X(CodigoDocumentacaoPortoPassagemTres, texto, _, opcional, nil, "") \
    X(CodigoDocumentacaoPortoPassagemUm, texto, _, opcional, nil, "") \
    X(CodigoDocumentacaoTerminalDestino, texto, _, opcional, nil, "") \
    X(CodigoDocumentacaoTerminalOrigem, texto, _, opcional, nil, "") \
    X(DescricaoCarrier, texto, _, opcional, nil, "") \
    X(DescricaoViagem, texto, _, opcional, nil, "") \
    X(NumeroBooking, texto, _, opcional, nil, "") \
    X(NumeroControle, texto, _, opcional, nil, "") \
    X(OcorreuSinistroAvaria, logico, _, opcional, nao, "") \
    X(PortoDestino, inteiro, _, opcional, nao, "") \
    X(PortoOrigem, inteiro, _, opcional, nao, "") \
    X(PortoPassagemCinco, inteiro, _, opcional, nao, "") \
    X(PortoPassagemDois, inteiro, _, opcional, nao, "") \
    X(PortoPassagemQuatro, inteiro, _, opcional, nao, "") \
    X(PortoPassagemTres, inteiro, _, opcional, nao, "") \
    X(PortoPassagemUm, inteiro, _, opcional, nao, "") \
    X(TerminalDestino, inteiro, _, opcional, nao, "") \
    X(TerminalOrigem, inteiro, _, opcional, nao, "") \
    X(TipoPropostaFeeder, enumeracao, TipoPropostaFeeder, opcional, nao, "") \
    X(Viagem, inteiro, _, opcional, nao, "")

// CTe3 reaches this record through its own Containers list, not through ModalAquaviario2, whose
// one list is Balsas. Container is an integer while NumeroContainer is text, so the two are
// separate values and neither can stand in for the other. The item name of Documentos equals the
// XML name under which ModalAquaviarioContainerDocumento2 is registered; change both together.
#define CARGO_MEMBROS_ModalAquaviarioContainer2(X) \
    X(Container, inteiro, _, opcional, nao, "") \
    X(Documentos, lista, ArrayOfModalAquaviarioContainerDocumento, opcional, nil, "ModalAquaviarioContainerDocumento") \
    X(Lacre1, texto, _, opcional, nil, "") \
    X(Lacre2, texto, _, opcional, nil, "") \
    X(Lacre3, texto, _, opcional, nil, "") \
    X(NumeroContainer, texto, _, opcional, nil, "")

// The rows equal those of ModalMultimodalContainerDocumento2, yet the two are separate classes
// with separate XML names. A member added here does not appear in the other one, so a change meant
// for both has to be made twice.
#define CARGO_MEMBROS_ModalAquaviarioContainerDocumento2(X) \
    X(Chave, texto, _, opcional, nil, "") \
    X(Numero, texto, _, opcional, nil, "") \
    X(Serie, texto, _, opcional, nil, "") \
    X(TipoDocumento, enumeracao, TipoDocumentoCTe, opcional, nao, "") \
    X(UnidadeMedidaRateada, decimal, _, opcional, nao, "")

// Motoristas uses ArrayOfMotorista3, while CTe4 uses ArrayOfMotorista2 under the same item name
// "Motorista". The item name therefore does not tell which driver list is meant; only the type
// column does. DataEntrega is texto here, unlike the datahora dates of ModalDutoviario2.
#define CARGO_MEMBROS_ModalRodoviario2(X) \
    X(CIOT, texto, _, opcional, nil, "") \
    X(DataEntrega, texto, _, opcional, nil, "") \
    X(Lotacao, logico, _, opcional, nao, "") \
    X(Motoristas, lista, ArrayOfMotorista3, opcional, nil, "Motorista") \
    X(RNTRC, texto, _, opcional, nil, "") \
    X(Veiculos, lista, ArrayOfVeiculo2, opcional, nil, "Veiculo")

// All three rows carry nil, although the same kinds, datahora and decimal, carry nao in
// Duplicata2. For these kinds the flag belongs to the member and not to the kind, so a row copied
// from another record needs its fifth column checked.
#define CARGO_MEMBROS_ModalDutoviario2(X) \
    X(DataFimPrestacaoServico, datahora, _, opcional, nil, "") \
    X(DataInicioPrestacaoServico, datahora, _, opcional, nil, "") \
    X(ValorTarifa, decimal, _, opcional, nil, "")

// Container is texto here but inteiro in ModalAquaviarioContainer2 and ModalMultimodalContainer2,
// so the value cannot be passed between them without a conversion. ValorCargaAverbacao and
// ValorTotalCarga are independent rows; filling one leaves the other as it was.
#define CARGO_MEMBROS_InformacaoCarga2(X) \
    X(CaracteristicaServico, texto, _, opcional, nil, "") \
    X(CaracteristicaTransporte, texto, _, opcional, nil, "") \
    X(Container, texto, _, opcional, nil, "") \
    X(DataEntregaContainer, datahora, _, opcional, nao, "") \
    X(NumeroLacreContainer, texto, _, opcional, nil, "") \
    X(OutrasCaracteristicas, texto, _, opcional, nil, "") \
    X(ProdutoPredominante, texto, _, opcional, nil, "") \
    X(ValorCargaAverbacao, decimal, _, opcional, nao, "") \
    X(ValorTotalCarga, decimal, _, opcional, nao, "")

// CTe3 refers to this record as a registro and not as a lista, so one CTe3 carries a single
// Parcela with its date and value. Carrying three instalments would take a list type and an item
// name in that row, not just more data.
#define CARGO_MEMBROS_Duplicata2(X) \
    X(DataDuplicata, datahora, _, opcional, nao, "") \
    X(Parcela, inteiro, _, opcional, nao, "") \
    X(ValorDuplicata, decimal, _, opcional, nao, "")

// The same key name, ChaveCTeComplementado, is also a direct member of CTe3. These are two places
// in the message, one nested in CTeComplementar and one at the top level, and the rows do not link
// them.
#define CARGO_MEMBROS_CTeComplementar2(X) \
    X(ChaveCTeComplementado, texto, _, opcional, nil, "")

// DataAnulacao is datahora here, while CTe4 has a member of the same name as texto. Code that
// moves the date from one record to the other has to format or parse it.
#define CARGO_MEMBROS_CTeAnulacao2(X) \
    X(ChaveCTeAnulado, texto, _, opcional, nil, "") \
    X(DataAnulacao, datahora, _, opcional, nao, "")

// Several members share a name with CTe3 but not a kind: Emitente is a real here and an Empresa3
// record there, and Numero is texto here and inteiro there. Chave and ChaveCTeSubstituido are two
// distinct keys, so a caller must choose the right one rather than treat them as aliases.
#define CARGO_MEMBROS_CTeSubstituicao2(X) \
    X(Chave, texto, _, opcional, nil, "") \
    X(ChaveCTeSubstituido, texto, _, opcional, nil, "") \
    X(ContribuinteICMS, enumeracao, OpcaoSimNao, opcional, nao, "") \
    X(DataEmissao, datahora, _, opcional, nao, "") \
    X(Emitente, real, _, opcional, nao, "") \
    X(ModeloDocumentoFiscal, inteiro, _, opcional, nao, "") \
    X(Numero, texto, _, opcional, nil, "") \
    X(Serie, texto, _, opcional, nil, "") \
    X(Subserie, texto, _, opcional, nil, "") \
    X(Tipo, enumeracao, TipoDocumentoAnulacao, opcional, nao, "") \
    X(Valor, decimal, _, opcional, nao, "")

// Registered with the XML name "Observacao", which Observacao4 also uses in another namespace, so
// the name alone does not identify the class. The members differ too: Campo and Texto here,
// Identificador and Descricao there. CTe3 takes this record directly in ObservacoesGeral, as a
// single note beside its two lists of notes.
#define CARGO_MEMBROS_Observacao3(X) \
    X(Campo, texto, _, opcional, nil, "") \
    X(Texto, texto, _, opcional, nil, "")

// The two longo numbers and ValorTarifa carry nil, whereas DataPrevistaEntrega carries nao, so
// this record mixes both flags among its non-text members. Manuseios is a list of records rather
// than of bare enumeration values, which adds one level between the list and each code.
#define CARGO_MEMBROS_ModalAereo2(X) \
    X(ClasseTarifa, texto, _, opcional, nil, "") \
    X(CodigoTarifa, texto, _, opcional, nil, "") \
    X(DataPrevistaEntrega, datahora, _, opcional, nao, "") \
    X(Dimensao, texto, _, opcional, nil, "") \
    X(Manuseios, lista, ArrayOfModalAereoManuseio, opcional, nil, "ModalAereoManuseio") \
    X(NumeroMinuta, longo, _, opcional, nil, "") \
    X(NumeroOperacionalConhecimentoAereo, longo, _, opcional, nil, "") \
    X(ValorTarifa, decimal, _, opcional, nil, "")

// A record of one member, so that each item of Manuseios is an element with InformacaoManuseio
// inside it: Manuseios, then ModalAereoManuseio, then InformacaoManuseio. The repeated word in the
// row is no slip: the first column names the member and the third its enumeration type.
#define CARGO_MEMBROS_ModalAereoManuseio2(X) \
    X(InformacaoManuseio, enumeracao, InformacaoManuseio, opcional, nao, "")

// Containers are not listed here; they hang from CTe3 directly, while the barges belong to this
// record. Navio is an inteiro with nao, and the two Afrmm amounts are decimals with nil, unlike
// most decimals of this header.
#define CARGO_MEMBROS_ModalAquaviario2(X) \
    X(Balsas, lista, ArrayOfModalAquaviarioBalsa, opcional, nil, "ModalAquaviarioBalsa") \
    X(Direcao, texto, _, opcional, nil, "") \
    X(Navio, inteiro, _, opcional, nao, "") \
    X(NumeroViagem, texto, _, opcional, nil, "") \
    X(ValorAdicionalAfrmm, decimal, _, opcional, nil, "") \
    X(ValorPrestacaoAfrmm, decimal, _, opcional, nil, "")

// The barge is wrapped in a record, so the items of Balsas are elements that contain a Balsa text.
// Compare ProtocolosDePedidos in CTe4, whose items are plain "int" values with no record around
// them.
#define CARGO_MEMBROS_ModalAquaviarioBalsa2(X) \
    X(Balsa, texto, _, opcional, nil, "")

// FerroviaEmitente and ResponsavelFaturamento share the enumeration FerroviaResponsavel, so a
// value added to that type becomes available to both. They carry nil while TipoTrafego, also an
// enumeracao, carries nao. ChaveCTeFerroviaOrigem is a plain text key, separate from the railways
// in the Ferrovias list.
#define CARGO_MEMBROS_ModalFerroviario2(X) \
    X(ChaveCTeFerroviaOrigem, texto, _, opcional, nil, "") \
    X(FerroviaEmitente, enumeracao, FerroviaResponsavel, opcional, nil, "") \
    X(Ferrovias, lista, ArrayOfModalFerroviarioFerrovia, opcional, nil, "ModalFerroviarioFerrovia") \
    X(NumeroFluxoFerroviario, texto, _, opcional, nil, "") \
    X(ResponsavelFaturamento, enumeracao, FerroviaResponsavel, opcional, nil, "") \
    X(TipoTrafego, enumeracao, TipoTrafego, opcional, nao, "") \
    X(ValorFrete, decimal, _, opcional, nao, "")

// Ferrovia is a real, a kind used in this header only here and for Emitente in CTeSubstituicao2.
// The railway is thus given as a number, not as a Pessoa2 or Empresa3 record like the parties of
// CTe3.
#define CARGO_MEMBROS_ModalFerroviarioFerrovia2(X) \
    X(Ferrovia, real, _, opcional, nao, "")

// IndicadorNegociavel carries nil, while the other OpcaoSimNao rows of this header,
// ContribuinteICMS in CTeSubstituicao2 and IndicadorGlobalizado in CTe3, carry nao. The same
// enumeration is therefore not handled alike everywhere, and its type alone does not settle the
// flag.
#define CARGO_MEMBROS_ModalMultimodal2(X) \
    X(Containers, lista, ArrayOfModalMultimodalContainer, opcional, nil, "ModalMultimodalContainer") \
    X(IndicadorNegociavel, enumeracao, OpcaoSimNao, opcional, nil, "") \
    X(NumeroCOTM, texto, _, opcional, nil, "")

// Close to ModalAquaviarioContainer2 but not equal: there is no NumeroContainer here, and
// Documentos has its own list type and item name. Code written for one container record cannot
// assume the members of the other.
#define CARGO_MEMBROS_ModalMultimodalContainer2(X) \
    X(Container, inteiro, _, opcional, nao, "") \
    X(Documentos, lista, ArrayOfModalMultimodalContainerDocumento, opcional, nil, "ModalMultimodalContainerDocumento") \
    X(Lacre1, texto, _, opcional, nil, "") \
    X(Lacre2, texto, _, opcional, nil, "") \
    X(Lacre3, texto, _, opcional, nil, "")

// Lies one level deeper than its waterway twin: CTe3 leads through ModalMultimodal, Containers and
// Documentos to this record, whereas the waterway documents are reached from CTe3 through
// Containers and Documentos alone.
#define CARGO_MEMBROS_ModalMultimodalContainerDocumento2(X) \
    X(Chave, texto, _, opcional, nil, "") \
    X(Numero, texto, _, opcional, nil, "") \
    X(Serie, texto, _, opcional, nil, "") \
    X(TipoDocumento, enumeracao, TipoDocumentoCTe, opcional, nao, "") \
    X(UnidadeMedidaRateada, decimal, _, opcional, nao, "")

// The full CT-e, and the root from which the modal records above are reached. Remetente,
// Destinatario, Expedidor, Recebedor and Tomador share Pessoa2, while Emitente is an Empresa3.
// Each modal has its own registro beside TipoModal, and the rows do not tie the two together, so
// the code that fills the record must keep them in agreement. Byte order puts capitals before
// small letters: CFOP and CTeAnulacao come before Chave, and NFEs before NaturezaOP.
#define CARGO_MEMBROS_CTe3(X) \
    X(CFOP, inteiro, _, opcional, nao, "") \
    X(CTeAnulacao, registro, CTeAnulacao2, opcional, nil, "") \
    X(CTeComplementar, registro, CTeComplementar2, opcional, nil, "") \
    X(CTeSubstituicao, registro, CTeSubstituicao2, opcional, nil, "") \
    X(Chave, texto, _, opcional, nil, "") \
    X(ChaveCTEReferenciado, texto, _, opcional, nil, "") \
    X(ChaveCTeComplementado, texto, _, opcional, nil, "") \
    X(Codigo, inteiro, _, opcional, nao, "") \
    X(CodigoDuplicado, inteiro, _, opcional, nao, "") \
    X(Containers, lista, ArrayOfModalAquaviarioContainer, opcional, nil, "ModalAquaviarioContainer") \
    X(DataCancelamento, datahora, _, opcional, nil, "") \
    X(DataEmissao, datahora, _, opcional, nao, "") \
    X(Destinatario, registro, Pessoa2, opcional, nil, "") \
    X(DetalhesRetira, texto, _, opcional, nil, "") \
    X(DocumentosAnteriores, lista, ArrayOfDocumentoAnterior, opcional, nil, "DocumentoAnterior") \
    X(DocumentosAnterioresDePapel, lista, ArrayOfDocumentoAnteriorPapel, opcional, nil, "DocumentoAnteriorPapel") \
    X(Duplicata, registro, Duplicata2, opcional, nil, "") \
    X(Emitente, registro, Empresa3, opcional, nil, "") \
    X(Expedidor, registro, Pessoa2, opcional, nil, "") \
    X(IndicadorGlobalizado, enumeracao, OpcaoSimNao, opcional, nao, "") \
    X(IndicadorIETomador, enumeracao, IndicadorIE, opcional, nil, "") \
    X(InformacaoAdicionalContribuinte, texto, _, opcional, nil, "") \
    X(InformacaoAdicionalFisco, texto, _, opcional, nil, "") \
    X(InformacaoCarga, registro, InformacaoCarga2, opcional, nil, "") \
    X(InformacaoModal, registro, InformacaoModal2, opcional, nil, "") \
    X(LocalidadeFimPrestacao, registro, Localidade2, opcional, nil, "") \
    X(LocalidadeInicioPrestacao, registro, Localidade2, opcional, nil, "") \
    X(MensagemRetornoSefaz, texto, _, opcional, nil, "") \
    X(ModalAereo, registro, ModalAereo2, opcional, nil, "") \
    X(ModalAquaviario, registro, ModalAquaviario2, opcional, nil, "") \
    X(ModalDutoviario, registro, ModalDutoviario2, opcional, nil, "") \
    X(ModalFerroviario, registro, ModalFerroviario2, opcional, nil, "") \
    X(ModalMultimodal, registro, ModalMultimodal2, opcional, nil, "") \
    X(ModalRodoviario, registro, ModalRodoviario2, opcional, nil, "") \
    X(NFEs, lista, ArrayOfNFe, opcional, nil, "NFe") \
    X(NaturezaOP, texto, _, opcional, nil, "") \
    X(NotasFiscais, lista, ArrayOfNotaFiscal3, opcional, nil, "NotaFiscal") \
    X(Numero, inteiro, _, opcional, nao, "") \
    X(NumeroPedido, texto, _, opcional, nil, "") \
    X(NumeroRomaneio, texto, _, opcional, nil, "") \
    X(NumeroViagem, texto, _, opcional, nil, "") \
    X(ObservacoesContribuinte, lista, ArrayOfObservacao, opcional, nil, "Observacao") \
    X(ObservacoesFisco, lista, ArrayOfObservacao, opcional, nil, "Observacao") \
    X(ObservacoesGeral, registro, Observacao3, opcional, nil, "") \
    X(OutrosDocumentos, lista, ArrayOfOutroDocumento, opcional, nil, "OutroDocumento") \
    X(PesoTotal, decimal, _, opcional, nao, "") \
    X(ProdutosPerigosos, lista, ArrayOfProdutoPerigoso, opcional, nil, "ProdutoPerigoso") \
    X(Protocolo, texto, _, opcional, nil, "") \
    X(ProtocoloCancelamentoInutilizacao, texto, _, opcional, nil, "") \
    X(QuantidadesCarga, lista, ArrayOfQuantidadeCarga, opcional, nil, "QuantidadeCarga") \
    X(Recebedor, registro, Pessoa2, opcional, nil, "") \
    X(Remetente, registro, Pessoa2, opcional, nil, "") \
    X(Retira, logico, _, opcional, nao, "") \
    X(Seguros, lista, ArrayOfSeguro, opcional, nil, "Seguro") \
    X(Serie, texto, _, opcional, nil, "") \
    X(SituacaoCTeSefaz, enumeracao, SituacaoCTeSefaz, opcional, nao, "") \
    X(TipoAmbiente, enumeracao, TipoAmbiente, opcional, nao, "") \
    X(TipoCTE, enumeracao, TipoCTE, opcional, nao, "") \
    X(TipoImpressao, enumeracao, TipoImpressao, opcional, nao, "") \
    X(TipoModal, enumeracao, TipoModal, opcional, nao, "") \
    X(TipoPagamento, enumeracao, TipoPagamento, opcional, nao, "") \
    X(TipoServico, enumeracao, TipoServico, opcional, nao, "") \
    X(TipoTomador, enumeracao, TipoTomador, opcional, nao, "") \
    X(Tomador, registro, Pessoa2, opcional, nil, "") \
    X(ValorFrete, registro, FreteValor2, opcional, nil, "") \
    X(Versao, texto, _, opcional, nil, "") \
    X(Xml, texto, _, opcional, nil, "")

// Emitente is a Pessoa2 here but an Empresa3 in CTe3, so the issuer of the current document cannot
// be assigned as it is when that document becomes an earlier one. The document is identified by
// ChaveAcesso alone, with no number or series.
#define CARGO_MEMBROS_DocumentoAnterior2(X) \
    X(ChaveAcesso, texto, _, opcional, nil, "") \
    X(Emitente, registro, Pessoa2, opcional, nil, "")

// The counterpart of DocumentoAnterior2 for documents without an access key: Numero, Serie and
// DataEmissao take the place of ChaveAcesso. The type is texto despite its Tipo prefix, so no
// enumeration limits its values.
#define CARGO_MEMBROS_DocumentoAnteriorPapel2(X) \
    X(DataEmissao, datahora, _, opcional, nao, "") \
    X(Emitente, registro, Pessoa2, opcional, nil, "") \
    X(Numero, texto, _, opcional, nil, "") \
    X(Serie, texto, _, opcional, nil, "") \
    X(TipoDocumentoTransportaAnteriorPapel, texto, _, opcional, nil, "")

// CFOP is texto here but inteiro in CTe3 and CTe4, and Numero is inteiro here but texto in
// NotaFiscal6. Volumes is a decimal like the weights, so it is not limited to whole numbers. The
// carrier is an Empresa3 record, the type CTe3 uses for its issuer.
#define CARGO_MEMBROS_NFe2(X) \
    X(CFOP, texto, _, opcional, nil, "") \
    X(Chave, texto, _, opcional, nil, "") \
    X(DataEmissao, datahora, _, opcional, nao, "") \
    X(NCMPredominante, texto, _, opcional, nil, "") \
    X(Numero, inteiro, _, opcional, nao, "") \
    X(NumeroControleCliente, texto, _, opcional, nil, "") \
    X(NumeroPedido, texto, _, opcional, nil, "") \
    X(NumeroReferenciaEDI, texto, _, opcional, nil, "") \
    X(NumeroRomaneio, texto, _, opcional, nil, "") \
    X(PINSuframa, texto, _, opcional, nil, "") \
    X(Peso, decimal, _, opcional, nao, "") \
    X(PesoCubado, decimal, _, opcional, nao, "") \
    X(Protocolo, texto, _, opcional, nil, "") \
    X(Transportador, registro, Empresa3, opcional, nil, "") \
    X(Valor, decimal, _, opcional, nao, "") \
    X(Volumes, decimal, _, opcional, nao, "")

// Has no Chave, unlike NFe2, but adds Serie, the invoice model and the ICMS bases and amounts. The
// suffixes are separate numberings for one record: type class NotaFiscal6, element class
// NotaFiscal3, XML name "NotaFiscal". A search for one of them does not find every use.
#define CARGO_MEMBROS_NotaFiscal6(X) \
    X(BaseCalculoICMS, decimal, _, opcional, nao, "") \
    X(BaseCalculoICMSST, decimal, _, opcional, nao, "") \
    X(CFOP, texto, _, opcional, nil, "") \
    X(DataEmissao, datahora, _, opcional, nao, "") \
    X(ModeloNotaFiscal, enumeracao, ModeloNotaFiscal, opcional, nao, "") \
    X(NCMPredominante, texto, _, opcional, nil, "") \
    X(Numero, texto, _, opcional, nil, "") \
    X(NumeroControleCliente, texto, _, opcional, nil, "") \
    X(NumeroReferenciaEDI, texto, _, opcional, nil, "") \
    X(PIN, texto, _, opcional, nil, "") \
    X(PINSuframa, texto, _, opcional, nil, "") \
    X(Peso, decimal, _, opcional, nao, "") \
    X(Serie, texto, _, opcional, nil, "") \
    X(Valor, decimal, _, opcional, nao, "") \
    X(ValorICMS, decimal, _, opcional, nao, "") \
    X(ValorICMSST, decimal, _, opcional, nao, "") \
    X(ValorProdutos, decimal, _, opcional, nao, "")

// Has neither a key nor a series; Tipo gives the class of document as an enumeration and Descricao
// can add free text. The NCMPredominante, PINSuframa, Peso and Valor rows match those of
// NotaFiscal6, but the classes are separate, so common code cannot treat one as the other.
#define CARGO_MEMBROS_OutroDocumento2(X) \
    X(CFOP, texto, _, opcional, nil, "") \
    X(DataEmissao, datahora, _, opcional, nao, "") \
    X(Descricao, texto, _, opcional, nil, "") \
    X(NCMPredominante, texto, _, opcional, nil, "") \
    X(Numero, texto, _, opcional, nil, "") \
    X(NumeroControleCliente, texto, _, opcional, nil, "") \
    X(NumeroReferenciaEDI, texto, _, opcional, nil, "") \
    X(PINSuframa, texto, _, opcional, nil, "") \
    X(Peso, decimal, _, opcional, nao, "") \
    X(Tipo, enumeracao, TipoOutroDocumento, opcional, nao, "") \
    X(Valor, decimal, _, opcional, nao, "")

// Quantidade and Volumes are texto, and only QuantidadeTotal is a decimal, so sums have to rest on
// that one. NumeroONU is an inteiro and does not keep leading zeros: UN 1203 stays 1203, but UN
// 0004 is held as 4 and must be padded to four digits when shown. UnidadeDeMedida carries nil,
// unlike Unidade in QuantidadeCarga2.
#define CARGO_MEMBROS_ProdutoPerigoso2(X) \
    X(ClasseRisco, texto, _, opcional, nil, "") \
    X(Grupo, texto, _, opcional, nil, "") \
    X(NomeApropriado, texto, _, opcional, nil, "") \
    X(NumeroONU, inteiro, _, opcional, nao, "") \
    X(PontoFulgor, texto, _, opcional, nil, "") \
    X(Quantidade, texto, _, opcional, nil, "") \
    X(QuantidadeTotal, decimal, _, opcional, nil, "") \
    X(UnidadeDeMedida, enumeracao, UnidadeDeMedidaCTeAereo, opcional, nil, "") \
    X(Volumes, texto, _, opcional, nil, "")

// The unit can appear in three forms: Medida as free text, Unidade as a value of the enumeration
// UnidadeMedida2, and UnidadeMedida as a record of class UnidadeMedida3. Two of the type names
// differ only in their final digit, yet one is an enumeration and the other a class, so they
// cannot be swapped.
#define CARGO_MEMBROS_QuantidadeCarga2(X) \
    X(Medida, texto, _, opcional, nil, "") \
    X(Quantidade, decimal, _, opcional, nao, "") \
    X(Unidade, enumeracao, UnidadeMedida2, opcional, nao, "") \
    X(UnidadeMedida, registro, UnidadeMedida3, opcional, nil, "")

// CNPJSeguradora is texto, which keeps the leading zeros a numeric kind would drop.
// ResponsavelSeguro takes its values from TipoSeguro and carries nao, while the text rows around
// it carry nil.
#define CARGO_MEMBROS_Seguro2(X) \
    X(Apolice, texto, _, opcional, nil, "") \
    X(Averbacao, texto, _, opcional, nil, "") \
    X(CNPJSeguradora, texto, _, opcional, nil, "") \
    X(ResponsavelSeguro, enumeracao, TipoSeguro, opcional, nao, "") \
    X(Seguradora, texto, _, opcional, nil, "") \
    X(Valor, decimal, _, opcional, nao, "")

// The record form of a unit, used by QuantidadeCarga2 in its UnidadeMedida row. Codigo is a plain
// integer, not the enumeration that QuantidadeCarga2 uses for Unidade, so the rows give no basis
// for converting one into the other.
#define CARGO_MEMBROS_UnidadeMedida3(X) \
    X(Codigo, inteiro, _, opcional, nao, "") \
    X(Descricao, texto, _, opcional, nil, "")

// The only class of CARGO_CLASSES_DO_CTE in the namespace Dominio.ObjetosDeValor.CTe. It shares
// the XML name "Observacao" with Observacao3, so only the namespace separates the two on the wire;
// a lookup by name alone would mix them up.
#define CARGO_MEMBROS_Observacao4(X) \
    X(Descricao, texto, _, opcional, nil, "") \
    X(Identificador, texto, _, opcional, nil, "")

// CTe4 uses this class for three members, CentroResultado, CentroResultadoDestinatario and
// CentroResultadoEscrituracao. A row added here therefore shows up in all three places of that
// record at once.
#define CARGO_MEMBROS_CentroResultado4(X) \
    X(CodigoIntegracao, texto, _, opcional, nil, "") \
    X(Valor, decimal, _, opcional, nao, "")

// A record around a single code, used as the item of ContasContabeis in CTe4. Unlike
// CentroResultado4 it has no Valor, so an account is named but no amount is assigned to it.
#define CARGO_MEMBROS_ContaContabil2(X) \
    X(CodigoIntegracao, texto, _, opcional, nil, "")

// The item name "CTe" of Conhecimentos is the XML name of both CTe3 and CTe4, so the list type
// ArrayOfCTe2 has to settle which class the items are. ValorFrete is a plain decimal here, while
// in CTe3 and CTe4 the same name is a FreteValor2 record. The weights and totals are rows of their
// own, not computed from the list.
#define CARGO_MEMBROS_CargaDocumentos2(X) \
    X(Conhecimentos, lista, ArrayOfCTe2, opcional, nil, "CTe") \
    X(PesoBruto, decimal, _, opcional, nao, "") \
    X(PesoLiquido, decimal, _, opcional, nao, "") \
    X(ProtocoloCarga, inteiro, _, opcional, nao, "") \
    X(ValorFrete, decimal, _, opcional, nao, "") \
    X(ValorFreteAPagar, decimal, _, opcional, nao, "") \
    X(ValorFreteEmbarcador, decimal, _, opcional, nao, "") \
    X(ValorFreteLiquido, decimal, _, opcional, nao, "") \
    X(ValorICMS, decimal, _, opcional, nao, "")

// The web-service CT-e differs from CTe3 in kinds as well as in members. Its dates are all texto,
// where CTe3 uses datahora, and Serie and Protocolo are inteiro here but texto there: a series
// "001" in CTe3 becomes 1 here and does not turn back into "001" by itself. Taxes are flat decimal
// rows with nao, not nested records. ProtocolosDePedidos is the one list in this header whose
// items are bare values, under the item name "int". Observations go through ArrayOfObservacao2,
// not the ArrayOfObservacao of CTe3.
#define CARGO_MEMBROS_CTe4(X) \
    X(Afretamento, logico, _, opcional, nao, "") \
    X(AliquotaCofins, decimal, _, opcional, nao, "") \
    X(AliquotaISS, decimal, _, opcional, nao, "") \
    X(AliquotaIcmsDestinatario, decimal, _, opcional, nao, "") \
    X(AliquotaIcmsPobreza, decimal, _, opcional, nao, "") \
    X(AliquotaIcmsRemetente, decimal, _, opcional, nao, "") \
    X(AliquotaPis, decimal, _, opcional, nao, "") \
    X(CFOP, inteiro, _, opcional, nao, "") \
    X(CTeFaturadoExclusivamente, logico, _, opcional, nao, "") \
    X(CentroResultado, registro, CentroResultado4, opcional, nil, "") \
    X(CentroResultadoDestinatario, registro, CentroResultado4, opcional, nil, "") \
    X(CentroResultadoEscrituracao, registro, CentroResultado4, opcional, nil, "") \
    X(Chave, texto, _, opcional, nil, "") \
    X(ChaveCTeVinculado, texto, _, opcional, nil, "") \
    X(Containeres, lista, ArrayOfContainer, opcional, nil, "Container") \
    X(ContasContabeis, lista, ArrayOfContaContabil, opcional, nil, "ContaContabil") \
    X(DataAnulacao, texto, _, opcional, nil, "") \
    X(DataAutorizacao, texto, _, opcional, nil, "") \
    X(DataCancelamento, texto, _, opcional, nil, "") \
    X(DataColeta, texto, _, opcional, nil, "") \
    X(DataETA, texto, _, opcional, nil, "") \
    X(DataEmbarque, texto, _, opcional, nil, "") \
    X(DataEmissao, texto, _, opcional, nil, "") \
    X(DataEmissaoBoleto, texto, _, opcional, nil, "") \
    X(DataEmissaoFatura, texto, _, opcional, nil, "") \
    X(DataEmissaoMDFeVinculado, texto, _, opcional, nil, "") \
    X(DataEntrega, texto, _, opcional, nil, "") \
    X(DataPreviaVencimento, texto, _, opcional, nil, "") \
    X(DataPrevisaoEntrega, texto, _, opcional, nil, "") \
    X(Destinatario, registro, Pessoa2, opcional, nil, "") \
    X(DocumentoGlobalizado, logico, _, opcional, nao, "") \
    X(Documentos, lista, ArrayOfDocumentosCTe, opcional, nil, "DocumentosCTe") \
    X(DocumentosAnterior, lista, ArrayOfCTeAnterior, opcional, nil, "CTeAnterior") \
    X(Expedidor, registro, Pessoa2, opcional, nil, "") \
    X(FlagDebitoIcms, logico, _, opcional, nao, "") \
    X(FlagDebitoPisCofins, logico, _, opcional, nao, "") \
    X(FlagIsendoContribuicoes, logico, _, opcional, nao, "") \
    X(FlagIsentoIcms, logico, _, opcional, nao, "") \
    X(FlagIsentoPisCofins, logico, _, opcional, nao, "") \
    X(InticativoRetencaoIss, logico, _, opcional, nao, "") \
    X(ItemServico, texto, _, opcional, nil, "") \
    X(LocalidadeFimPrestacao, registro, Localidade2, opcional, nil, "") \
    X(LocalidadeInicioPrestacao, registro, Localidade2, opcional, nil, "") \
    X(Lotacao, logico, _, opcional, nao, "") \
    X(MensagemRetornoSefaz, texto, _, opcional, nil, "") \
    X(Modelo, texto, _, opcional, nil, "") \
    X(MotivoCancelamento, texto, _, opcional, nil, "") \
    X(Motoristas, lista, ArrayOfMotorista2, opcional, nil, "Motorista") \
    X(MunicipioColeta, texto, _, opcional, nil, "") \
    X(MunicipioEntrega, texto, _, opcional, nil, "") \
    X(MunicipioRemetente, texto, _, opcional, nil, "") \
    X(NaturezaOperacao, texto, _, opcional, nil, "") \
    X(NaturezaServico, texto, _, opcional, nil, "") \
    X(Numero, inteiro, _, opcional, nao, "") \
    X(NumeroBoleto, texto, _, opcional, nil, "") \
    X(NumeroCEFEEDER, texto, _, opcional, nil, "") \
    X(NumeroCEMercante, texto, _, opcional, nil, "") \
    X(NumeroCTeAnulacao, texto, _, opcional, nil, "") \
    X(NumeroCTeComplementar, texto, _, opcional, nil, "") \
    X(NumeroCTeDuplicado, texto, _, opcional, nil, "") \
    X(NumeroCTeOriginal, texto, _, opcional, nil, "") \
    X(NumeroCTeSubstituto, texto, _, opcional, nil, "") \
    X(NumeroCarga, texto, _, opcional, nil, "") \
    X(NumeroControle, texto, _, opcional, nil, "") \
    X(NumeroControleCTeAnulacao, texto, _, opcional, nil, "") \
    X(NumeroControleCTeComplementar, texto, _, opcional, nil, "") \
    X(NumeroControleCTeDuplicado, texto, _, opcional, nil, "") \
    X(NumeroControleCTeOriginal, texto, _, opcional, nil, "") \
    X(NumeroControleCTeSubstituto, texto, _, opcional, nil, "") \
    X(NumeroMDFeVinculado, texto, _, opcional, nil, "") \
    X(NumeroManifesto, texto, _, opcional, nil, "") \
    X(NumeroManifestoFEEDER, texto, _, opcional, nil, "") \
    X(NumeroManifestoTransbordo, texto, _, opcional, nil, "") \
    X(NumeroNFSePrefeitura, texto, _, opcional, nil, "") \
    X(NumeroProtocoloANTAQ, texto, _, opcional, nil, "") \
    X(NumeroTitulo, inteiro, _, opcional, nao, "") \
    X(ObservacoesContribuinte, lista, ArrayOfObservacao2, opcional, nil, "Observacao") \
    X(OcorreuSinistroAvaria, logico, _, opcional, nao, "") \
    X(PDF, texto, _, opcional, nil, "") \
    X(PDFBoleto, texto, _, opcional, nil, "") \
    X(PercentualIcmsDestinatario, decimal, _, opcional, nao, "") \
    X(PercentualIcmsRemetente, decimal, _, opcional, nao, "") \
    X(Peso, decimal, _, opcional, nao, "") \
    X(PesoCubado, decimal, _, opcional, nao, "") \
    X(PesoFaturado, decimal, _, opcional, nao, "") \
    X(PossuiCTeComplementar, logico, _, opcional, nao, "") \
    X(PrazoPgtoCliente, texto, _, opcional, nil, "") \
    X(PrazoPgtoSacado, texto, _, opcional, nil, "") \
    X(ProdutoPredominante, texto, _, opcional, nil, "") \
    X(Protocolo, inteiro, _, opcional, nao, "") \
    X(ProtocoloAutorizacao, texto, _, opcional, nil, "") \
    X(ProtocoloCancelamentoInutilizacao, texto, _, opcional, nil, "") \
    X(ProtocoloCarga, inteiro, _, opcional, nao, "") \
    X(ProtocolosDePedidos, lista, ArrayOfint, opcional, nil, "int") \
    X(Recebedor, registro, Pessoa2, opcional, nil, "") \
    X(Remetente, registro, Pessoa2, opcional, nil, "") \
    X(SFCSacado, texto, _, opcional, nil, "") \
    X(Serie, inteiro, _, opcional, nao, "") \
    X(SituacaoCTeSefaz, enumeracao, SituacaoCTeSefaz, opcional, nao, "") \
    X(StatusMDFeVinculado, enumeracao, StatusMDFe, opcional, nao, "") \
    X(TipoCTE, enumeracao, TipoCTE, opcional, nao, "") \
    X(TipoDocumentoFiscal, texto, _, opcional, nil, "") \
    X(TipoIcms, texto, _, opcional, nil, "") \
    X(TipoModal, enumeracao, TipoModal, opcional, nao, "") \
    X(TipoOperacao, registro, TipoOperacao2, opcional, nil, "") \
    X(TipoServico, enumeracao, TipoServico, opcional, nao, "") \
    X(TipoTomador, enumeracao, TipoTomador, opcional, nao, "") \
    X(Tomador, registro, Pessoa2, opcional, nil, "") \
    X(TransportadoraEmitente, registro, Empresa3, opcional, nil, "") \
    X(ValorBaseIcms, decimal, _, opcional, nao, "") \
    X(ValorBaseIcmsDestinatario, decimal, _, opcional, nao, "") \
    X(ValorBaseIcmsPobreza, decimal, _, opcional, nao, "") \
    X(ValorBaseIcmsRemetente, decimal, _, opcional, nao, "") \
    X(ValorFrete, registro, FreteValor2, opcional, nil, "") \
    X(ValorIcmsDestinatario, decimal, _, opcional, nao, "") \
    X(ValorIcmsPobreza, decimal, _, opcional, nao, "") \
    X(ValorIcmsReduzido, decimal, _, opcional, nao, "") \
    X(ValorIcmsRemetente, decimal, _, opcional, nao, "") \
    X(ValorIss, decimal, _, opcional, nao, "") \
    X(ValorReducao, decimal, _, opcional, nao, "") \
    X(ValorTaxaFeeder, decimal, _, opcional, nao, "") \
    X(ValorTotalMercadoria, decimal, _, opcional, nao, "") \
    X(Veiculo, registro, Veiculo4, opcional, nil, "") \
    X(VersaoCTE, texto, _, opcional, nil, "") \
    X(XML, texto, _, opcional, nil, "") \
    X(XMLAutorizacao, texto, _, opcional, nil, "") \
    X(XMLCancelamento, texto, _, opcional, nil, "")

// The item of DocumentosAnterior in CTe4, which carries its invoices in Notas, whereas the
// DocumentoAnterior2 of CTe3 holds only a key and an issuer. CNPJCPF is one text for either
// number, and a CNPJ has 14 digits against 11 for a CPF, so the length can tell them apart if the
// zeros are kept. DataHoraEmissao is texto, so it must be parsed before dates are compared.
#define CARGO_MEMBROS_CTeAnterior2(X) \
    X(CNPJCPF, texto, _, opcional, nil, "") \
    X(ChaveCTe, texto, _, opcional, nil, "") \
    X(DataHoraEmissao, texto, _, opcional, nil, "") \
    X(IERG, texto, _, opcional, nil, "") \
    X(Notas, lista, ArrayOfCTeAnteriorNota, opcional, nil, "CTeAnteriorNota") \
    X(Numero, inteiro, _, opcional, nao, "") \
    X(PesoTotal, decimal, _, opcional, nao, "") \
    X(Serie, texto, _, opcional, nil, "") \
    X(TipoDocumento, texto, _, opcional, nil, "") \
    X(ValorMercadoria, decimal, _, opcional, nao, "") \
    X(ValorTotal, decimal, _, opcional, nao, "")

// Reached from CTe4 through DocumentosAnterior and then Notas. The reference is called
// ReferenciaEDI here but NumeroReferenciaEDI in DocumentosCTe2, NFe2 and NotaFiscal6, so code
// shared between them must map the name and not expect a match.
#define CARGO_MEMBROS_CTeAnteriorNota2(X) \
    X(ChaveNFe, texto, _, opcional, nil, "") \
    X(CodigoProduto, texto, _, opcional, nil, "") \
    X(NCMPredominante, texto, _, opcional, nil, "") \
    X(Numero, texto, _, opcional, nil, "") \
    X(PINSuframa, texto, _, opcional, nil, "") \
    X(ReferenciaEDI, texto, _, opcional, nil, "") \
    X(Serie, texto, _, opcional, nil, "")

// The item of Documentos in CTe4. Every row is texto with nil, Numero included, though Numero is
// an inteiro in CTe4 itself, so comparing the two needs a conversion. XML belongs to the single
// document and is separate from the XML member of the CT-e that holds the list.
#define CARGO_MEMBROS_DocumentosCTe2(X) \
    X(ChaveNFe, texto, _, opcional, nil, "") \
    X(CodigoProduto, texto, _, opcional, nil, "") \
    X(Descricao, texto, _, opcional, nil, "") \
    X(NCMPredominante, texto, _, opcional, nil, "") \
    X(Numero, texto, _, opcional, nil, "") \
    X(NumeroCanhoto, texto, _, opcional, nil, "") \
    X(NumeroControleCliente, texto, _, opcional, nil, "") \
    X(NumeroReferenciaEDI, texto, _, opcional, nil, "") \
    X(PINSuframa, texto, _, opcional, nil, "") \
    X(Serie, texto, _, opcional, nil, "") \
    X(XML, texto, _, opcional, nil, "")
