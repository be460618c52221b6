/*
 * Generates nothing by itself: each macro is a table that takes another macro as its argument and
 * calls it once per row. The class list hands C a type class, and the name after CARGO_MEMBROS_
 * repeats that type class, so a class that is added or renamed has to change in both places. A
 * member row gives name, kind, type, presence, nil mark and, for a list, the item name. Records
 * reach across headers, as NotaFiscal5 names Veiculo4 from MensagensFrota.h, so the cargo tables
 * belong together when they are expanded.
 */
#pragma once
// The protocols and the fiscal documents of a load: the invoice, its proof of
// delivery, a sea shipment's documentation, as the rows of
// services/freight/cargo/Mensagens.h (which includes this file).

// Type class, element class, XML name, namespace.
#define CARGO_CLASSES_DOCUMENTOS(C) \
    /* Protocols: of a documentation record, of a load and its order */ \
    C(Protocolos3, Protocolos, "Protocolos", "Dominio.ObjetosDeValor.Embarcador.Documentos") \
    C(Protocolos4, Protocolos2, "Protocolos", "Dominio.ObjetosDeValor.WebService.Carga") \
    /* Fiscal documents of a load: the invoice and its proof of delivery; a sea shipment's documentation */ \
    C(NotaFiscal5, NotaFiscal2, "NotaFiscal", "Dominio.ObjetosDeValor.Embarcador.NFe") \
    C(Canhoto2, Canhoto, "Canhoto", "Dominio.ObjetosDeValor.Embarcador.NFe") \
    C(Documentacao2, Documentacao, "Documentacao", "Dominio.ObjetosDeValor.Embarcador.Documentos")

// The namespace, not the XML name, tells this class from Protocolos4, since both are listed as
// Protocolos; a lookup by name alone would mix them up. The number here is longo, like Protocolo
// in Documentacao2, while Protocolo in NotaFiscal5 and Canhoto2 is inteiro, so a row copied
// between these lists needs its kind checked.
#define CARGO_MEMBROS_Protocolos3(X) \
    X(Protocolo, longo, _, opcional, nao, "")

// The two protocol numbers begin with a small letter: they come last.
#define CARGO_MEMBROS_Protocolos4(X) \
    X(Destinatario, registro, Pessoa2, opcional, nil, "") \
    X(ParametroIdentificacaoCliente, texto, _, opcional, nil, "") \
    X(RastreamentoPedido, texto, _, opcional, nil, "") \
    X(Remetente, registro, Pessoa2, opcional, nil, "") \
    X(protocoloIntegracaoCarga, inteiro, _, opcional, nao, "") \
    X(protocoloIntegracaoPedido, inteiro, _, opcional, nao, "")

// Rows run in character-code order, capitals before small letters, and a new row goes in at its
// sorted place: CFOPPredominante precedes Canhoto because F (70) is below a (97), and NumeroDT
// precedes NumeroDocumentoEmbarcador because T (84) is below o (111). Kinds registro, enumeracao
// and lista name a type in the third column; the other kinds put _ there, so an expansion must
// choose by kind before it uses that column. Text, records and lists are marked nil, numbers and
// flags nao; ClassificacaoNFe is the one enumeration here marked nil.
#define CARGO_MEMBROS_NotaFiscal5(X) \
    X(AliquotaICMS, decimal, _, opcional, nao, "") \
    X(BaseCalculoICMS, decimal, _, opcional, nao, "") \
    X(BaseCalculoST, decimal, _, opcional, nao, "") \
    X(CFOPPredominante, texto, _, opcional, nil, "") \
    X(Canhoto, registro, Canhoto2, opcional, nil, "") \
    X(Chave, texto, _, opcional, nil, "") \
    X(ChaveCTe, texto, _, opcional, nil, "") \
    X(ClassificacaoNFe, enumeracao, ClassificacaoNFe, opcional, nil, "") \
    X(CodigoIntegracaoCliente, texto, _, opcional, nil, "") \
    X(CodigoProduto, texto, _, opcional, nil, "") \
    X(Contabilizacao, registro, NotaFiscalContabilizacao2, opcional, nil, "") \
    X(Containeres, lista, ArrayOfContainer, opcional, nil, "Container") \
    X(Cubagem, decimal, _, opcional, nao, "") \
    X(DataEmissao, texto, _, opcional, nil, "") \
    X(DataEmissaoDT, texto, _, opcional, nil, "") \
    X(DataHoraCriacaoEmbrcador, texto, _, opcional, nil, "") \
    X(DataPrevisao, texto, _, opcional, nil, "") \
    X(DescricaoMercadoria, texto, _, opcional, nil, "") \
    X(Destinatario, registro, Pessoa2, opcional, nil, "") \
    X(DocumentoRecebidoViaNOTFIS, logico, _, opcional, nao, "") \
    X(Emitente, registro, Pessoa2, opcional, nil, "") \
    X(Expedidor, registro, Pessoa2, opcional, nil, "") \
    X(GrauRisco, texto, _, opcional, nil, "") \
    X(IBGEInicioPrestacao, texto, _, opcional, nil, "") \
    X(InformacoesComplementares, texto, _, opcional, nil, "") \
    X(KMRota, decimal, _, opcional, nao, "") \
    X(MasterBL, texto, _, opcional, nil, "") \
    X(MetroCubico, decimal, _, opcional, nao, "") \
    X(ModalidadeFrete, enumeracao, ModalidadePagamentoFrete, opcional, nao, "") \
    X(Modelo, texto, _, opcional, nil, "") \
    X(ModeloVeicular, texto, _, opcional, nil, "") \
    X(NCMPredominante, texto, _, opcional, nil, "") \
    X(NaturezaOP, texto, _, opcional, nil, "") \
    X(Numero, inteiro, _, opcional, nao, "") \
    X(NumeroCanhoto, texto, _, opcional, nil, "") \
    X(NumeroCarregamento, texto, _, opcional, nil, "") \
    X(NumeroControleCliente, texto, _, opcional, nil, "") \
    X(NumeroDT, texto, _, opcional, nil, "") \
    X(NumeroDocumentoEmbarcador, texto, _, opcional, nil, "") \
    X(NumeroOutroDocumento, texto, _, opcional, nil, "") \
    X(NumeroPedido, texto, _, opcional, nil, "") \
    X(NumeroReferenciaEDI, texto, _, opcional, nil, "") \
    X(NumeroRomaneio, texto, _, opcional, nil, "") \
    X(NumeroSolicitacao, texto, _, opcional, nil, "") \
    X(NumeroTransporte, texto, _, opcional, nil, "") \
    X(ObsPlaca, texto, _, opcional, nil, "") \
    X(ObsTransporte, texto, _, opcional, nil, "") \
    X(Observacao, texto, _, opcional, nil, "") \
    X(PINSuframa, texto, _, opcional, nil, "") \
    X(PesoAferido, decimal, _, opcional, nao, "") \
    X(PesoBruto, decimal, _, opcional, nao, "") \
    X(PesoLiquido, decimal, _, opcional, nao, "") \
    X(PesoMiligrama, texto, _, opcional, nil, "") \
    X(Produtos, lista, ArrayOfProduto, opcional, nil, "Produto") \
    X(Protocolo, inteiro, _, opcional, nao, "") \
    X(QuantidadePallets, decimal, _, opcional, nao, "") \
    X(Recebedor, registro, Pessoa2, opcional, nil, "") \
    X(Rota, texto, _, opcional, nil, "") \
    X(Serie, texto, _, opcional, nil, "") \
    X(SituacaoNFeSefaz, enumeracao, SituacaoNFeSefaz, opcional, nao, "") \
    X(SubRota, texto, _, opcional, nil, "") \
    X(TipoCarga, registro, TipoCargaEmbarcador2, opcional, nil, "") \
    X(TipoDeCarga, texto, _, opcional, nil, "") \
    X(TipoDocumento, texto, _, opcional, nil, "") \
    X(TipoOperacao, texto, _, opcional, nil, "") \
    X(TipoOperacaoNotaFiscal, enumeracao, TipoOperacaoNotaFiscal, opcional, nao, "") \
    X(Tomador, registro, Pessoa2, opcional, nil, "") \
    X(Transportador, registro, Empresa3, opcional, nil, "") \
    X(Ultimos7DigitosNumeroPedido, texto, _, opcional, nil, "") \
    X(Valor, decimal, _, opcional, nao, "") \
    X(ValorCOFINS, decimal, _, opcional, nao, "") \
    X(ValorComponenteAdValorem, decimal, _, opcional, nao, "") \
    X(ValorComponenteAdicionalEntrega, decimal, _, opcional, nao, "") \
    X(ValorComponenteDescarga, decimal, _, opcional, nao, "") \
    X(ValorComponenteFreteCrossDocking, decimal, _, opcional, nao, "") \
    X(ValorComponentePedagio, decimal, _, opcional, nao, "") \
    X(ValorDesconto, decimal, _, opcional, nao, "") \
    X(ValorFrete, decimal, _, opcional, nao, "") \
    X(ValorFreteLiquido, decimal, _, opcional, nao, "") \
    X(ValorICMS, decimal, _, opcional, nao, "") \
    X(ValorIPI, decimal, _, opcional, nao, "") \
    X(ValorImpostoImportacao, decimal, _, opcional, nao, "") \
    X(ValorOutros, decimal, _, opcional, nao, "") \
    X(ValorPIS, decimal, _, opcional, nao, "") \
    X(ValorST, decimal, _, opcional, nao, "") \
    X(ValorSeguro, decimal, _, opcional, nao, "") \
    X(ValorTotalProdutos, decimal, _, opcional, nao, "") \
    X(Veiculo, registro, Veiculo4, opcional, nil, "") \
    X(Volumes, lista, ArrayOfVolume, opcional, nil, "Volume") \
    X(VolumesTotal, decimal, _, opcional, nao, "")

// Latitude and Longitude are text here, as in Endereco2, but real in Cliente2, so comparing a
// delivery position with a customer's needs a conversion that has to handle empty or malformed
// text. An image in Base64 grows by a third: 3 bytes become 4 characters, so a 300,000-byte
// picture takes 400,000 characters of the message. Every row is opcional, so a reader must cope
// with NomeImagemCanhoto arriving without ImagemCanhotoBase64.
#define CARGO_MEMBROS_Canhoto2(X) \
    X(ChaveAcesso, texto, _, opcional, nil, "") \
    X(DataEntregaNota, texto, _, opcional, nil, "") \
    X(DataEnvioCanhoto, texto, _, opcional, nil, "") \
    X(ImagemCanhotoBase64, texto, _, opcional, nil, "") \
    X(Latitude, texto, _, opcional, nil, "") \
    X(Longitude, texto, _, opcional, nil, "") \
    X(NomeImagemCanhoto, texto, _, opcional, nil, "") \
    X(Observacao, texto, _, opcional, nil, "") \
    X(Protocolo, inteiro, _, opcional, nao, "") \
    X(SituacaoCanhoto, enumeracao, SituacaoCanhoto, opcional, nao, "") \
    X(SituacaoDigitalizacaoCanhoto, enumeracao, SituacaoDigitalizacaoCanhoto, opcional, nao, "") \
    X(TipoCanhoto, enumeracao, TipoCanhoto, opcional, nao, "")

// PortoOrigem and PortoDestino share the type Porto2, so the compiler cannot notice if the two are
// swapped. The three enumerations have the same name as their type; a field declared as plain
// TipoIMO TipoIMO would change what the name means inside the class, so an expansion has to
// qualify the type or name the field differently. The last row carries no backslash, because one
// there would join the following line to the macro; a row added at the end must move that boundary
// with it.
#define CARGO_MEMBROS_Documentacao2(X) \
    X(CPFOperadorCarga, texto, _, opcional, nil, "") \
    X(CargaIMO, logico, _, opcional, nao, "") \
    X(DataGeracao, texto, _, opcional, nil, "") \
    X(EmailOperadorCarga, texto, _, opcional, nil, "") \
    X(EmailOperadorTrakingDocumentacao, texto, _, opcional, nil, "") \
    X(NomeOperadorCarga, texto, _, opcional, nil, "") \
    X(PortoDestino, registro, Porto2, opcional, nil, "") \
    X(PortoOrigem, registro, Porto2, opcional, nil, "") \
    X(Protocolo, longo, _, opcional, nao, "") \
    X(SituacaoTrackingDocumentacao, enumeracao, SituacaoTrackingDocumentacao, opcional, nao, "") \
    X(TipoIMO, enumeracao, TipoIMO, opcional, nao, "") \
    X(TipoTrackingDocumentacao, enumeracao, TipoTrackingDocumentacao, opcional, nao, "") \
    X(Viagem, registro, Viagem2, opcional, nil, "")
