/*
 * Describes a family of XML records as data, so that their code can be generated instead of
 * written by hand. The class list and the member macros each take another macro as argument and
 * apply it to every entry; nothing is produced until MensagensCarga.cpp expands the list, three
 * times over, for destructors, member rows and the class table. Each member macro's suffix repeats
 * the first argument of a class entry, so a new record needs both. Records form trees through
 * their registro and lista rows: an order holds product lines, and a booking holds its status,
 * portage and container.
 */
#pragma once
// The cargo records of loads, orders, bookings and fit-in pickups, as the
// rows of services/freight/cargo/Mensagens.h (which includes this file).
// The ten booking records differ from every other: each member is
// required (always written, no specified flag) and they stand in the
// order of the schema, not of their names.

// Type class, element class, XML name, namespace.
#define CARGO_CLASSES_CARGA(C) \
    /* Loads as the platform lists them, their orders with product lines, proposals, transhipments and short invoices */ \
    C(Carga4, Carga2, "Carga", "Dominio.ObjetosDeValor.WebService.Carga") \
    C(Pedido7, Pedido3, "Pedido", "Dominio.ObjetosDeValor.WebService.Carga") \
    C(CargaPedidoProduto2, CargaPedidoProduto, "CargaPedidoProduto", "Dominio.ObjetosDeValor.Embarcador.Carga") \
    C(PropostaComercial2, PropostaComercial, "PropostaComercial", "Dominio.ObjetosDeValor.Embarcador.Carga") \
    C(Transbordo2, Transbordo, "Transbordo", "Dominio.ObjetosDeValor.Embarcador.Carga") \
    C(NotaFiscal4, NotaFiscal, "NotaFiscal", "Dominio.ObjetosDeValor.WebService.Carga") \
    /* Transport data, toll vouchers, sea transport, the answer to a booking integration */ \
    C(DadosTransporte2, DadosTransporte, "DadosTransporte", "Dominio.ObjetosDeValor.WebService.Carga") \
    C(ValePedagio2, ValePedagio, "ValePedagio", "Dominio.ObjetosDeValor.WebService.Carga") \
    C(PracaValePedagio2, PracaValePedagio, "PracaValePedagio", "Dominio.ObjetosDeValor.WebService.Carga") \
    C(DadosTransporteMaritimo2, DadosTransporteMaritimo, "DadosTransporteMaritimo", "Dominio.ObjetosDeValor.WebService.Carga") \
    C(RetornoBooking2, RetornoBooking, "RetornoBooking", "Dominio.ObjetosDeValor.WebService.Carga") \
    /* Load states, groups awaiting integration, pre-calculation, route, order dates and changes, cancellation details */ \
    C(CargaSituacao2, CargaSituacao, "CargaSituacao", "Dominio.ObjetosDeValor.WebService.Carga") \
    C(CargaAgrupadaAguardandoIntegracao2, CargaAgrupadaAguardandoIntegracao, "CargaAgrupadaAguardandoIntegracao", "Dominio.ObjetosDeValor.WebService.Carga") \
    C(CargaFilhaAguardandoIntegracao2, CargaFilhaAguardandoIntegracao, "CargaFilhaAguardandoIntegracao", "Dominio.ObjetosDeValor.WebService.Carga") \
    C(CargaPreCalculoFrete2, CargaPreCalculoFrete, "CargaPreCalculoFrete", "Dominio.ObjetosDeValor.WebService.Carga") \
    C(CargaPreCalculoFreteDadosPedido2, CargaPreCalculoFreteDadosPedido, "CargaPreCalculoFreteDadosPedido", "Dominio.ObjetosDeValor.WebService.Carga") \
    C(CargaRotaFrete2, CargaRotaFrete, "CargaRotaFrete", "Dominio.ObjetosDeValor.WebService.Carga") \
    C(Roteirizacao2, Roteirizacao, "Roteirizacao", "Dominio.ObjetosDeValor.WebService.Carga.Agrupamento") \
    C(PedidoAgrupamento2, PedidoAgrupamento, "PedidoAgrupamento", "Dominio.ObjetosDeValor.WebService.Carga.Agrupamento") \
    C(AjusteDatasPedido2, AjusteDatasPedido, "AjusteDatasPedido", "Dominio.ObjetosDeValor.WebService.Carga") \
    C(RetornoAlteracaoPedido2, RetornoAlteracaoPedido, "RetornoAlteracaoPedido", "Dominio.ObjetosDeValor.WebService.Pedido") \
    C(CargaCancelamento4, CargaCancelamento2, "CargaCancelamento", "Dominio.ObjetosDeValor.WebService.Carga") \
    /* Grouping into one trip, the complete load, integration codes, load summaries, yard stages, order changes */ \
    C(Agrupador2, Agrupador, "Agrupador", "Dominio.ObjetosDeValor.WebService.Carga.Agrupamento") \
    C(CargaIntegracaoCompleta2, CargaIntegracaoCompleta, "CargaIntegracaoCompleta", "Dominio.ObjetosDeValor.WebService.Carga") \
    C(CodigosIntegracao2, CodigosIntegracao, "CodigosIntegracao", "Dominio.ObjetosDeValor.WebService.Carga") \
    C(Carga3, Carga, "Carga", "Dominio.ObjetosDeValor.WebService.Carga.Resumo") \
    C(Pedido6, Pedido2, "Pedido", "Dominio.ObjetosDeValor.WebService.Carga.Resumo") \
    C(Documento2, Documento, "Documento", "Dominio.ObjetosDeValor.WebService.Carga.Resumo") \
    C(AtualizacaoStatusEtapa2, AtualizacaoStatusEtapa, "AtualizacaoStatusEtapa", "Dominio.ObjetosDeValor.WebService.GestaoPatio") \
    C(AlteracaoPedido2, AlteracaoPedido, "AlteracaoPedido", "Dominio.ObjetosDeValor.WebService.Pedido") \
    /* Bookings (members required, in the schema's order), container shipment and sea-voyage data */ \
    C(Booking2, Booking, "Booking", "Dominio.ObjetosDeValor.WebService.Carga") \
    C(BookingStatus2, BookingStatus, "BookingStatus", "Dominio.ObjetosDeValor.WebService.Carga") \
    C(BookingStatusMaritme2, BookingStatusMaritme, "BookingStatusMaritme", "Dominio.ObjetosDeValor.WebService.Carga") \
    C(BookingStatusAir2, BookingStatusAir, "BookingStatusAir", "Dominio.ObjetosDeValor.WebService.Carga") \
    C(BookingPortage2, BookingPortage, "BookingPortage", "Dominio.ObjetosDeValor.WebService.Carga") \
    C(BookingPortageFreight2, BookingPortageFreight, "BookingPortageFreight", "Dominio.ObjetosDeValor.WebService.Carga") \
    C(BookingPortageRoutingInformation2, BookingPortageRoutingInformation, "BookingPortageRoutingInformation", "Dominio.ObjetosDeValor.WebService.Carga") \
    C(BookingPortageCargoDetails2, BookingPortageCargoDetails, "BookingPortageCargoDetails", "Dominio.ObjetosDeValor.WebService.Carga") \
    C(BookingContainer2, BookingContainer, "BookingContainer", "Dominio.ObjetosDeValor.WebService.Carga") \
    C(BookingContainerDetails2, BookingContainerDetails, "BookingContainerDetails", "Dominio.ObjetosDeValor.WebService.Carga") \
    C(EmbarqueContainer2, EmbarqueContainer, "EmbarqueContainer", "Dominio.ObjetosDeValor.WebService.Carga") \
    C(PortoViagem2, PortoViagem, "PortoViagem", "Dominio.ObjetosDeValor.WebService.Carga") \
    C(NavioViagem2, NavioViagem, "NavioViagem", "Dominio.ObjetosDeValor.WebService.Carga") \
    C(InLand2, InLand, "InLand", "Dominio.ObjetosDeValor.WebService.Carga") \
    C(ViaTransporte2, ViaTransporte, "ViaTransporte", "Dominio.ObjetosDeValor.WebService.Carga") \
    C(Especie2, Especie, "Especie", "Dominio.ObjetosDeValor.WebService.Carga") \
    C(Despachante2, Despachante, "Despachante", "Dominio.ObjetosDeValor.WebService.Carga") \
    /* Fit-in pickup, load grouping, EDI files, negotiated freight, pre-loads */ \
    C(Carregamento4, Carregamento, "Carregamento", "Dominio.ObjetosDeValor.WebService.Carregamento.EncaixeRetira") \
    C(Pedido8, Pedido4, "Pedido", "Dominio.ObjetosDeValor.WebService.Carregamento.EncaixeRetira") \
    C(Produto4, Produto2, "Produto", "Dominio.ObjetosDeValor.WebService.Carregamento.EncaixeRetira") \
    C(AgrupamentoCarga2, AgrupamentoCarga, "AgrupamentoCarga", "Dominio.ObjetosDeValor.Embarcador.Carga") \
    C(EDINotfis2, EDINotfis, "EDINotfis", "Dominio.ObjetosDeValor.Embarcador.Carga") \
    C(FreteNegociado2, FreteNegociado, "FreteNegociado", "Dominio.ObjetosDeValor.Embarcador.Carga") \
    C(FreteNegociadoAprovador2, FreteNegociadoAprovador, "FreteNegociadoAprovador", "Dominio.ObjetosDeValor.Embarcador.Carga") \
    C(CarregamentoPreCarga2, CarregamentoPreCarga, "CarregamentoPreCarga", "Dominio.ObjetosDeValor.Embarcador.Carga")

// Each row gives X six columns: member, kind, type, requirement, nil mark and item name. Simple
// kinds such as texto put _ in the type column, while registro, lista and enumeracao name a type
// there; only lista fills the last column. So the Pedidos row is an optional list of type
// ArrayOfPedido whose items are called Pedido. The placeholders must stay, since macro arguments
// are matched by position. The last row has no backslash, so a row added after it needs one put on
// the row before.
#define CARGO_MEMBROS_Carga4(X) \
    X(CargaDePreCarga, logico, _, opcional, nao, "") \
    X(DataCriacaoCarga, texto, _, opcional, nil, "") \
    X(DataPrevisaoEntrega, texto, _, opcional, nil, "") \
    X(Destino, texto, _, opcional, nil, "") \
    X(FilialOrigem, texto, _, opcional, nil, "") \
    X(Motoristas, lista, ArrayOfMotorista2, opcional, nil, "Motorista") \
    X(NumeroCarga, texto, _, opcional, nil, "") \
    X(Origem, texto, _, opcional, nil, "") \
    X(Pedidos, lista, ArrayOfPedido, opcional, nil, "Pedido") \
    X(Protocolo, inteiro, _, opcional, nao, "") \
    X(TipoCarga, registro, TipoCargaEmbarcador2, opcional, nil, "") \
    X(Transportador, registro, Empresa3, opcional, nil, "") \
    X(Veiculo, registro, Veiculo4, opcional, nil, "")

// Rows stand in ordinal order, capitals before small letters: CNPJsDestinatariosNaoAutorizados
// precedes CargaRefrigeradaPrecisaEnergia because N sorts before a. ExecaoCap is a logico and
// TipoServicoCarga an enumeracao, yet both are marked nil, unlike the other flags and enumerations
// of this record, so don't even them out. Companies come in two types: EmpresaResponsavel and
// TransportadoraEmitente use Empresa4, TransportadoraEmitentePedido uses Empresa3. A note between
// rows has to be a block comment, because the backslashes join the rows into one line and a double
// slash would swallow all that follow.
#define CARGO_MEMBROS_Pedido7(X) \
    X(CNPJsDestinatariosNaoAutorizados, lista, ArrayOfstring, opcional, nil, "string") \
    X(CargaRefrigeradaPrecisaEnergia, logico, _, opcional, nao, "") \
    X(CentroCusto, registro, CentroCusto2, opcional, nil, "") \
    X(CodigoBooking, inteiro, _, opcional, nao, "") \
    X(CodigoOrdemServico, inteiro, _, opcional, nao, "") \
    X(Container, registro, Container2, opcional, nil, "") \
    X(ContainerADefinir, logico, _, opcional, nao, "") \
    X(ContemCargaPerigosa, logico, _, opcional, nao, "") \
    X(ContemCargaRefrigerada, logico, _, opcional, nao, "") \
    X(CubagemTotal, decimal, _, opcional, nao, "") \
    X(DataFinalCarregamento, texto, _, opcional, nil, "") \
    X(DataInicioCarregamento, texto, _, opcional, nil, "") \
    X(DataPrevisaoEntrega, texto, _, opcional, nil, "") \
    X(DescricaoCarrierNavioViagem, texto, _, opcional, nil, "") \
    X(DescricaoTipoPropostaFeeder, texto, _, opcional, nil, "") \
    X(Destinatario, registro, Pessoa2, opcional, nil, "") \
    X(Destino, registro, Endereco2, opcional, nil, "") \
    X(Embarcador, registro, Pessoa2, opcional, nil, "") \
    X(EmpresaResponsavel, registro, Empresa4, opcional, nil, "") \
    X(ExecaoCap, logico, _, opcional, nil, "") \
    X(Expedidor, registro, Pessoa2, opcional, nil, "") \
    X(FormaAverbacaoCTE, enumeracao, FormaAverbacaoCTE, opcional, nao, "") \
    X(NecessitaAverbacao, logico, _, opcional, nao, "") \
    X(NotasFiscais, lista, ArrayOfNotaFiscal, opcional, nil, "NotaFiscal") \
    X(NumeroBL, texto, _, opcional, nil, "") \
    X(NumeroBooking, texto, _, opcional, nil, "") \
    X(NumeroLacre1, texto, _, opcional, nil, "") \
    X(NumeroLacre2, texto, _, opcional, nil, "") \
    X(NumeroLacre3, texto, _, opcional, nil, "") \
    X(NumeroOrdemServico, texto, _, opcional, nil, "") \
    X(NumeroPedido, texto, _, opcional, nil, "") \
    X(NumeroPedidoEmbarcador, texto, _, opcional, nil, "") \
    X(Observacao, texto, _, opcional, nil, "") \
    X(ObservacaoLocalEntrega, texto, _, opcional, nil, "") \
    X(ObservacaoProposta, texto, _, opcional, nil, "") \
    X(Ordem, texto, _, opcional, nil, "") \
    X(Origem, registro, Endereco2, opcional, nil, "") \
    X(PalletAgrupamento, texto, _, opcional, nil, "") \
    X(PedidoCancelado, logico, _, opcional, nao, "") \
    X(PercentualADValorem, decimal, _, opcional, nao, "") \
    X(PesoBruto, decimal, _, opcional, nao, "") \
    X(PortoDestino, registro, Porto2, opcional, nil, "") \
    X(PortoOrigem, registro, Porto2, opcional, nil, "") \
    X(PossuiCTe, logico, _, opcional, nao, "") \
    X(PossuiNFS, logico, _, opcional, nao, "") \
    X(PossuiNFSManual, logico, _, opcional, nao, "") \
    X(Produtos, lista, ArrayOfCargaPedidoProduto, opcional, nil, "CargaPedidoProduto") \
    X(ProdutosPedido, lista, ArrayOfProduto, opcional, nil, "Produto") \
    X(PropostaComercial, registro, PropostaComercial2, opcional, nil, "") \
    X(Protocolo, inteiro, _, opcional, nao, "") \
    X(ProvedorOS, registro, Pessoa2, opcional, nil, "") \
    X(QuantidadeConhecimentosTaxaDocumentacao, inteiro, _, opcional, nao, "") \
    X(QuantidadeContainerBooking, inteiro, _, opcional, nao, "") \
    X(QuantidadeTipoContainerReserva, inteiro, _, opcional, nao, "") \
    X(QuantidadeVolumes, inteiro, _, opcional, nao, "") \
    X(RealizarCobrancaTaxaDocumentacao, logico, _, opcional, nao, "") \
    X(Recebedor, registro, Pessoa2, opcional, nil, "") \
    X(Remetente, registro, Pessoa2, opcional, nil, "") \
    X(TaraContainer, inteiro, _, opcional, nao, "") \
    X(Temperatura, texto, _, opcional, nil, "") \
    X(TemperaturaObservacao, texto, _, opcional, nil, "") \
    X(TerminalPortoDestino, registro, TerminalPorto2, opcional, nil, "") \
    X(TerminalPortoOrigem, registro, TerminalPorto2, opcional, nil, "") \
    X(TipoCargaEmbarcador, registro, TipoCargaEmbarcador2, opcional, nil, "") \
    X(TipoContainerReserva, registro, TipoContainer2, opcional, nil, "") \
    X(TipoDocumentoAverbacao, enumeracao, TipoDocumentoAverbacao, opcional, nao, "") \
    X(TipoOperacao, registro, TipoOperacao2, opcional, nil, "") \
    X(TipoPagamento, enumeracao, TipoPagamento, opcional, nao, "") \
    X(TipoPropostaFeeder, enumeracao, TipoPropostaFeeder, opcional, nao, "") \
    X(TipoRateio, enumeracao, TipoEmissaoCTeDocumentos, opcional, nao, "") \
    X(TipoServicoCarga, enumeracao, TipoServicoCarga, opcional, nil, "") \
    X(TipoTomador, enumeracao, TipoTomador, opcional, nao, "") \
    X(Tomador, registro, Pessoa2, opcional, nil, "") \
    X(Transbordo, lista, ArrayOfTransbordo, opcional, nil, "Transbordo") \
    X(TransportadoraEmitente, registro, Empresa4, opcional, nil, "") \
    X(TransportadoraEmitentePedido, registro, Empresa3, opcional, nil, "") \
    X(UsarOutroEnderecoDestino, logico, _, opcional, nao, "") \
    X(UsarOutroEnderecoOrigem, logico, _, opcional, nao, "") \
    X(ValidarNumeroContainer, logico, _, opcional, nao, "") \
    X(ValorDescarga, decimal, _, opcional, nao, "") \
    X(ValorFrete, registro, FreteValor2, opcional, nil, "") \
    X(ValorFreteCalculado, logico, _, opcional, nao, "") \
    X(ValorPedagio, decimal, _, opcional, nao, "") \
    X(ValorTaxaDocumento, decimal, _, opcional, nao, "") \
    X(ValorTotalPaletes, decimal, _, opcional, nao, "") \
    X(Viagem, registro, Viagem2, opcional, nil, "") \
    X(ViagemJaFoiFinalizada, logico, _, opcional, nao, "") \
    X(ViagemLongoCurso, registro, Viagem2, opcional, nil, "")

// Pedido7 refers to these lines in its Produtos list, which is separate from its ProdutosPedido
// list with items called Produto. Here Produto is plain texto, not a nested record. Quantidade,
// ValorUnitario and Valor travel side by side and no row derives one from another, so a change to
// one has to be carried to the others by whoever fills the record.
#define CARGO_MEMBROS_CargaPedidoProduto2(X) \
    X(NumeroLotePedidoProdutoLote, texto, _, opcional, nil, "") \
    X(PesoTotalEmbalagem, decimal, _, opcional, nao, "") \
    X(PesoUnitario, decimal, _, opcional, nao, "") \
    X(Produto, texto, _, opcional, nil, "") \
    X(Quantidade, decimal, _, opcional, nao, "") \
    X(QuantidadePlanejada, decimal, _, opcional, nao, "") \
    X(Valor, decimal, _, opcional, nao, "") \
    X(ValorUnitario, decimal, _, opcional, nao, "")

// Nested in Pedido7 as a single record. CodigoIntegracao is an inteiro here but a texto in
// Produto4, so code that handles members by name alone would mix up two kinds.
#define CARGO_MEMBROS_PropostaComercial2(X) \
    X(CodigoIntegracao, inteiro, _, opcional, nao, "") \
    X(Descricao, texto, _, opcional, nil, "")

// Item of the Transbordo list in Pedido7, where the list and its items go by the same name.
// Sequencia carries the position as a number of its own, so the order need not be read from the
// place in the list.
#define CARGO_MEMBROS_Transbordo2(X) \
    X(CodigoIntegracao, inteiro, _, opcional, nao, "") \
    X(Navio, registro, Navio2, opcional, nil, "") \
    X(Porto, registro, Porto2, opcional, nil, "") \
    X(Sequencia, inteiro, _, opcional, nao, "") \
    X(Terminal, registro, TerminalPorto2, opcional, nil, "") \
    X(Viagem, registro, Viagem2, opcional, nil, "")

// DataEmissao is the one datahora among the records with optional members; their other dates
// travel as texto. Marked nao, it can be left out but not sent as nil. PossuiCTe, PossuiNFS and
// PossuiNFSManual also stand in Pedido7, so an order and its invoices each carry their own flags
// and no row keeps them in agreement.
#define CARGO_MEMBROS_NotaFiscal4(X) \
    X(Chave, texto, _, opcional, nil, "") \
    X(DataEmissao, datahora, _, opcional, nao, "") \
    X(Destinatario, registro, Pessoa2, opcional, nil, "") \
    X(Emitente, registro, Pessoa2, opcional, nil, "") \
    X(Numero, inteiro, _, opcional, nao, "") \
    X(Peso, decimal, _, opcional, nao, "") \
    X(PossuiCTe, logico, _, opcional, nao, "") \
    X(PossuiNFS, logico, _, opcional, nao, "") \
    X(PossuiNFSManual, logico, _, opcional, nao, "") \
    X(Produtos, lista, ArrayOfProduto, opcional, nil, "Produto") \
    X(Serie, texto, _, opcional, nil, "") \
    X(TipoOperacaoNotaFiscal, enumeracao, TipoOperacaoNotaFiscal, opcional, nao, "") \
    X(Valor, decimal, _, opcional, nao, "") \
    X(ValorFrete, decimal, _, opcional, nao, "") \
    X(Volumes, inteiro, _, opcional, nao, "")

// Veiculo, Reboque1 and Reboque2 share the type Veiculo4, so a change to that record reaches all
// of them. Trailers have two fixed places, whereas drivers are a list of any length; a third
// trailer would need a new member.
#define CARGO_MEMBROS_DadosTransporte2(X) \
    X(Motoristas, lista, ArrayOfMotorista2, opcional, nil, "Motorista") \
    X(NumeroCarga, texto, _, opcional, nil, "") \
    X(ProtocoloCarga, inteiro, _, opcional, nao, "") \
    X(Reboque1, registro, Veiculo4, opcional, nil, "") \
    X(Reboque2, registro, Veiculo4, opcional, nil, "") \
    X(Transportador, registro, Empresa3, opcional, nil, "") \
    X(Veiculo, registro, Veiculo4, opcional, nil, "")

#define CARGO_MEMBROS_ValePedagio2(X) \
    X(CompraComEixosSuspensos, logico, _, opcional, nao, "") \
    X(NumeroValePedagio, texto, _, opcional, nil, "") \
    X(Observacao, texto, _, opcional, nil, "") \
    X(PracasValePedagio, lista, ArrayOfPracaValePedagio, opcional, nil, "PracaValePedagio") \
    X(ProtocoloCarga, inteiro, _, opcional, nao, "") \
    X(QuantidadeEixos, inteiro, _, opcional, nao, "") \
    X(TipoIntegradora, enumeracao, TipoIntegracao, opcional, nao, "") \
    X(ValorTotalValePedagio, decimal, _, opcional, nao, "")

// Item of PracasValePedagio, whose item name equals this class's XML name; the two have to change
// together. Valor is a decimal like the voucher's total, so plaza values can be added without
// conversion.
#define CARGO_MEMBROS_PracaValePedagio2(X) \
    X(CodigoPraca, inteiro, _, opcional, nao, "") \
    X(ConcessionariaCodigo, inteiro, _, opcional, nao, "") \
    X(ConcessionariaNome, texto, _, opcional, nil, "") \
    X(NomePraca, texto, _, opcional, nil, "") \
    X(NomeRodovia, texto, _, opcional, nil, "") \
    X(Valor, decimal, _, opcional, nao, "")

// FretePrepaid is the only member that is not texto; its enumeration type has the same name. Dates
// are texto as well, so the kind does nothing to enforce a date format. Transbordo is plain text
// here, not the list of records that Pedido7 holds under that name. DataETATransbordo stands
// before DataETSTransbordo because A sorts before S.
#define CARGO_MEMBROS_DadosTransporteMaritimo2(X) \
    X(CodigoContratoFOB, texto, _, opcional, nil, "") \
    X(CodigoIdentificacaoCarga, texto, _, opcional, nil, "") \
    X(CodigoNCM, texto, _, opcional, nil, "") \
    X(CodigoPortoCarregamentoTransbordo, texto, _, opcional, nil, "") \
    X(CodigoPortoDestinoTransbordo, texto, _, opcional, nil, "") \
    X(CodigoRota, texto, _, opcional, nil, "") \
    X(CodigoViagem, texto, _, opcional, nil, "") \
    X(DataBooking, texto, _, opcional, nil, "") \
    X(DataDepositoContainer, texto, _, opcional, nil, "") \
    X(DataETADestino, texto, _, opcional, nil, "") \
    X(DataETADestinoFinal, texto, _, opcional, nil, "") \
    X(DataETASegundaOrigem, texto, _, opcional, nil, "") \
    X(DataETASegundoDestino, texto, _, opcional, nil, "") \
    X(DataETATransbordo, texto, _, opcional, nil, "") \
    X(DataETSTransbordo, texto, _, opcional, nil, "") \
    X(DataRetiradaContainerDestino, texto, _, opcional, nil, "") \
    X(DescricaoIdentificacaoCarga, texto, _, opcional, nil, "") \
    X(DescricaoPortoCarregamentoTransbordo, texto, _, opcional, nil, "") \
    X(DescricaoPortoDestinoTransbordo, texto, _, opcional, nil, "") \
    X(FretePrepaid, enumeracao, FretePrepaid, opcional, nao, "") \
    X(Halal, texto, _, opcional, nil, "") \
    X(Incoterm, texto, _, opcional, nil, "") \
    X(MensagemTransbordo, texto, _, opcional, nil, "") \
    X(MetragemCarga, texto, _, opcional, nil, "") \
    X(NomeNavioTransbordo, texto, _, opcional, nil, "") \
    X(NumeroBL, texto, _, opcional, nil, "") \
    X(NumeroViagem, texto, _, opcional, nil, "") \
    X(NumeroViagemTransbordo, texto, _, opcional, nil, "") \
    X(SegundaDataDeadLineCarga, texto, _, opcional, nil, "") \
    X(SegundaDataDeadLineDraf, texto, _, opcional, nil, "") \
    X(TipoEnvio, texto, _, opcional, nil, "") \
    X(Transbordo, texto, _, opcional, nil, "")

// Not one of the required-member booking records: its rows are optional and in name order. Status
// is a logico here, a registro in Booking2 and a texto in Documento2. As a member marked nao has
// no nil to stand for absence, the specified flag is what tells a Status of false from one that
// was left out.
#define CARGO_MEMBROS_RetornoBooking2(X) \
    X(CodigoMensagem, inteiro, _, opcional, nao, "") \
    X(Mensagem, texto, _, opcional, nil, "") \
    X(ProtocoloReferencia, texto, _, opcional, nil, "") \
    X(Status, logico, _, opcional, nao, "")

// The state is the enumeration SituacaoCarga, while Carga3 gives its Situacao as texto, so the two
// cannot be compared without a conversion.
#define CARGO_MEMBROS_CargaSituacao2(X) \
    X(Mensagem, texto, _, opcional, nil, "") \
    X(NumeroCarga, texto, _, opcional, nil, "") \
    X(ProtocoloCarga, inteiro, _, opcional, nao, "") \
    X(SituacaoCarga, enumeracao, SituacaoCarga, opcional, nao, "")

// The group carries its own protocol and, in CargasFilhas, those of its members. If load 10 groups
// loads 11 and 12, ProtocoloCarga is 10 and the list has two items, holding 11 and 12. Groups are
// one level deep, since an item has no list of its own.
#define CARGO_MEMBROS_CargaAgrupadaAguardandoIntegracao2(X) \
    X(CargasFilhas, lista, ArrayOfCargaFilhaAguardandoIntegracao, opcional, nil, "CargaFilhaAguardandoIntegracao") \
    X(ProtocoloCarga, inteiro, _, opcional, nao, "")

// Each child is a record around a single number, unlike AgrupamentoCarga2, which lists bare
// integers. The only row is also the last, so it ends without a backslash; with one, the line
// below would join the macro.
#define CARGO_MEMBROS_CargaFilhaAguardandoIntegracao2(X) \
    X(ProtocoloCarga, inteiro, _, opcional, nao, "")

// ProtocoloTipoOperacao is a texto although ProtocoloCarga is an inteiro, so the two protocols
// need different handling. The load is named once here and its orders follow in DadosPedidos.
#define CARGO_MEMBROS_CargaPreCalculoFrete2(X) \
    X(DadosPedidos, lista, ArrayOfCargaPreCalculoFreteDadosPedido, opcional, nil, "CargaPreCalculoFreteDadosPedido") \
    X(ProtocoloCarga, inteiro, _, opcional, nao, "") \
    X(ProtocoloTipoOperacao, texto, _, opcional, nil, "")

// Pairs one order with its weight: 12.5 in PesoCargaPedido and 7 in ProtocoloPedido mean that
// order 7 weighs 12.5. The load is not repeated, so an item taken out of its CargaPreCalculoFrete2
// no longer tells which load it belongs to.
#define CARGO_MEMBROS_CargaPreCalculoFreteDadosPedido2(X) \
    X(PesoCargaPedido, decimal, _, opcional, nao, "") \
    X(ProtocoloPedido, inteiro, _, opcional, nao, "")

// TipoUltimoPontoRoteirizacao is marked nil although it is an enumeracao, as is TipoServicoCarga
// in Pedido7; the other enumerations in these records are nao. TempoViagemMinutos is a whole
// number of minutes, so a trip of two and a half hours is 150.
#define CARGO_MEMBROS_CargaRotaFrete2(X) \
    X(Polilinha, texto, _, opcional, nil, "") \
    X(ProtocoloCarga, inteiro, _, opcional, nao, "") \
    X(TempoViagemMinutos, inteiro, _, opcional, nao, "") \
    X(TipoUltimoPontoRoteirizacao, enumeracao, TipoUltimoPontoRoteirizacao, opcional, nil, "")

// Item of the Roteirizacao list in Agrupador2. Sequencia gives the stop's position explicitly. No
// member names an order, so a stop is known by its Destinatario and IdEntrega.
// TempoDescarregamentoMinutos is in whole minutes: an hour and a half is 90.
#define CARGO_MEMBROS_Roteirizacao2(X) \
    X(DataInicioDescarregamento, texto, _, opcional, nil, "") \
    X(DataPrevisaoChegada, texto, _, opcional, nil, "") \
    X(Destinatario, registro, Pessoa2, opcional, nil, "") \
    X(IdEntrega, texto, _, opcional, nil, "") \
    X(JanelaDeRecebimento, texto, _, opcional, nil, "") \
    X(Sequencia, inteiro, _, opcional, nao, "") \
    X(TempoDescarregamentoMinutos, inteiro, _, opcional, nao, "")

// NotasFiscal uses the list type ArrayOfNotaFiscal2, not the ArrayOfNotaFiscal of Pedido7, though
// the items of both are called NotaFiscal. Only the type column tells them apart, so take care
// when copying rows between the two.
#define CARGO_MEMBROS_PedidoAgrupamento2(X) \
    X(DataCarregamento, texto, _, opcional, nil, "") \
    X(DataPrevisaoEntrega, texto, _, opcional, nil, "") \
    X(Expedidor, registro, Pessoa2, opcional, nil, "") \
    X(IDIntegracao, inteiro, _, opcional, nao, "") \
    X(NotasFiscal, lista, ArrayOfNotaFiscal2, opcional, nil, "NotaFiscal") \
    X(NumeroCarga, texto, _, opcional, nil, "") \
    X(NumeroPedido, texto, _, opcional, nil, "") \
    X(PedidoDeEncaixe, logico, _, opcional, nao, "") \
    X(Recebedor, registro, Pessoa2, opcional, nil, "") \
    X(Reentrega, logico, _, opcional, nao, "")

// ProtocoloPedido says which order is meant. Both dates are optional, so a message can carry one
// without the other, and both are texto, so their format is not enforced by the kind.
#define CARGO_MEMBROS_AjusteDatasPedido2(X) \
    X(DataPrevisaoEntrega, texto, _, opcional, nil, "") \
    X(DataValidade, texto, _, opcional, nil, "") \
    X(ProtocoloPedido, inteiro, _, opcional, nao, "")

// Shares ProtocoloIntegracaoPedido with AlteracaoPedido2, which gives a change and its answer a
// number in common. MotivoRejeicao is optional, so an answer can come without a reason.
#define CARGO_MEMBROS_RetornoAlteracaoPedido2(X) \
    X(MotivoRejeicao, texto, _, opcional, nil, "") \
    X(ProtocoloIntegracaoPedido, inteiro, _, opcional, nao, "") \
    X(Situacao, enumeracao, SituacaoAlteracaoPedido, opcional, nao, "")

// The enumeration behind SituacaoCancelamento is RetornoSolicitacaoCancelamento, a name the member
// does not suggest. Two reasons are kept apart: MotivoCancelamento for cancelling,
// MotivoRejeicaoCancelamento for refusing to. No row holds a load number or protocol, so the
// record alone does not tell which load it concerns.
#define CARGO_MEMBROS_CargaCancelamento4(X) \
    X(DataCancelamento, texto, _, opcional, nil, "") \
    X(MotivoCancelamento, texto, _, opcional, nil, "") \
    X(MotivoRejeicaoCancelamento, texto, _, opcional, nil, "") \
    X(SituacaoCancelamento, enumeracao, RetornoSolicitacaoCancelamento, opcional, nao, "") \
    X(UsuarioERP, texto, _, opcional, nil, "") \
    X(UsuarioMultisoftware, texto, _, opcional, nil, "")

// Pedidos and Roteirizacao are independent lists: no row ties an entry of one to the entry at the
// same place in the other, and their lengths may differ. Three orders for one recipient could come
// with three Pedidos and a single stop. Don't walk the two in step.
#define CARGO_MEMBROS_Agrupador2(X) \
    X(CodigoAgrupador, texto, _, opcional, nil, "") \
    X(DataPrevisaoInicioViagem, texto, _, opcional, nil, "") \
    X(Pedidos, lista, ArrayOfPedidoAgrupamento, opcional, nil, "PedidoAgrupamento") \
    X(Roteirizacao, lista, ArrayOfRoteirizacao, opcional, nil, "Roteirizacao") \
    X(TipoViagem, texto, _, opcional, nil, "") \
    X(Transportadora, registro, Empresa3, opcional, nil, "") \
    X(Veiculo, registro, Veiculo4, opcional, nil, "")

// FecharCargaAutomaticamente is a logico marked nil, so it has a third state besides true and
// false; reading it as a plain flag would lose that difference. Pedidos has the same list type as
// in Carga4, so a change to ArrayOfPedido reaches both records.
#define CARGO_MEMBROS_CargaIntegracaoCompleta2(X) \
    X(DataCriacaoCarga, texto, _, opcional, nil, "") \
    X(FecharCargaAutomaticamente, logico, _, opcional, nil, "") \
    X(Filial, registro, Filial4, opcional, nil, "") \
    X(NumeroCarga, texto, _, opcional, nil, "") \
    X(NumeroPreCarga, texto, _, opcional, nil, "") \
    X(Pedidos, lista, ArrayOfPedido, opcional, nil, "Pedido")

// The codes are texto even where the name says Numero, so leading zeros and letters survive: 007
// stays 007 and does not become 7.
#define CARGO_MEMBROS_CodigosIntegracao2(X) \
    X(CodigoIntegracaoFilial, texto, _, opcional, nil, "") \
    X(NumeroCarga, texto, _, opcional, nil, "") \
    X(NumeroPedidoEmbarcador, texto, _, opcional, nil, "")

// Shares the XML name Carga with Carga4 and is told apart by its namespace, which ends in Resumo.
// Its Pedidos list is an ArrayOfPedido3 with the item name Pedido, so only the list type shows
// that these are not the full orders of Carga4.
#define CARGO_MEMBROS_Carga3(X) \
    X(NumeroCarga, texto, _, opcional, nil, "") \
    X(Pedidos, lista, ArrayOfPedido3, opcional, nil, "Pedido") \
    X(Protocolo, inteiro, _, opcional, nao, "") \
    X(Situacao, texto, _, opcional, nil, "")

// CTe and NFSe have the same list type and item name, so the member an entry sits in is the only
// sign of which sort of document it is. Keep that apart when merging the two lists.
#define CARGO_MEMBROS_Pedido6(X) \
    X(CTe, lista, ArrayOfDocumento, opcional, nil, "Documento") \
    X(NFSe, lista, ArrayOfDocumento, opcional, nil, "Documento") \
    X(NumeroPedidoEmbarcador, texto, _, opcional, nil, "") \
    X(Protocolo, inteiro, _, opcional, nao, "")

// Used for the entries of both lists in Pedido6, so ChaveCTe exists for NFSe entries too.
// CodigoMensagem and Status are texto here but inteiro and logico in RetornoBooking2.
#define CARGO_MEMBROS_Documento2(X) \
    X(ChaveCTe, texto, _, opcional, nil, "") \
    X(CodigoMensagem, texto, _, opcional, nil, "") \
    X(Mensagem, texto, _, opcional, nil, "") \
    X(Status, texto, _, opcional, nil, "")

// Day and time are two separate texto members, and either may be missing, so a full moment has to
// be put together from both. No row names a load or a stage.
#define CARGO_MEMBROS_AtualizacaoStatusEtapa2(X) \
    X(Data, texto, _, opcional, nil, "") \
    X(Hora, texto, _, opcional, nil, "") \
    X(Status, texto, _, opcional, nil, "")

// Because the members are optional, a message can carry only what changes. PesoBrutoTotal is
// marked nao, so an unchanged weight is left out and not sent as nil; a 0 that is sent is a real
// value. Navio is texto here, whereas Transbordo2 nests a Navio2 record under that name.
#define CARGO_MEMBROS_AlteracaoPedido2(X) \
    X(Companhia, texto, _, opcional, nil, "") \
    X(DataPrevisaoEntrega, texto, _, opcional, nil, "") \
    X(Destinatario, registro, Pessoa2, opcional, nil, "") \
    X(ETA, texto, _, opcional, nil, "") \
    X(Navio, texto, _, opcional, nil, "") \
    X(Ordem, texto, _, opcional, nil, "") \
    X(PesoBrutoTotal, decimal, _, opcional, nao, "") \
    X(PortoChegada, texto, _, opcional, nil, "") \
    X(PortoSaida, texto, _, opcional, nil, "") \
    X(ProtocoloIntegracaoPedido, inteiro, _, opcional, nao, "") \
    X(Recebedor, registro, Pessoa2, opcional, nil, "") \
    X(Remetente, registro, Pessoa2, opcional, nil, "") \
    X(Reserva, texto, _, opcional, nil, "") \
    X(Resumo, texto, _, opcional, nil, "") \
    X(Temperatura, texto, _, opcional, nil, "") \
    X(TipoEmbarque, texto, _, opcional, nil, "") \
    X(Vendedor, texto, _, opcional, nil, "")

// Root of the booking tree, with Status, Portage and Container as its branches. Members are always
// written, so filling in Reference alone still sends ModeOfTransport and TypeOfTransport with
// whatever they hold; set them all before sending. Sorting these rows as in the other records
// would move ClientReference to the front and break the schema's order.
#define CARGO_MEMBROS_Booking2(X) \
    X(ProtocolReferenceIntegration, texto, _, obrigatorio, nil, "") \
    X(ClientReference, texto, _, obrigatorio, nil, "") \
    X(Reference, texto, _, obrigatorio, nil, "") \
    X(ModeOfTransport, inteiro, _, obrigatorio, nao, "") \
    X(TypeOfTransport, inteiro, _, obrigatorio, nao, "") \
    X(Status, registro, BookingStatus2, obrigatorio, nil, "") \
    X(Portage, registro, BookingPortage2, obrigatorio, nil, "") \
    X(Container, registro, BookingContainer2, obrigatorio, nil, "")

// StatusMaritme and StatusAir are both required, so a booking by sea still writes the air branch.
// The nil mark on the two records leaves room for the branch that does not apply.
#define CARGO_MEMBROS_BookingStatus2(X) \
    X(ShipmentStatus, inteiro, _, obrigatorio, nao, "") \
    X(StatusMaritme, registro, BookingStatusMaritme2, obrigatorio, nil, "") \
    X(StatusAir, registro, BookingStatusAir2, obrigatorio, nil, "")

// StatusDateTime and UTCTimeDifference belong together: the difference is a texto of its own and
// has to be read beside the time. The time is required and marked nao, so it can be neither
// omitted nor nil.
#define CARGO_MEMBROS_BookingStatusMaritme2(X) \
    X(StatusCode, texto, _, obrigatorio, nil, "") \
    X(StatusDateTime, datahora, _, obrigatorio, nao, "") \
    X(UTCTimeDifference, texto, _, obrigatorio, nil, "") \
    X(StatusLocation, texto, _, obrigatorio, nil, "") \
    X(StatusRemarks, texto, _, obrigatorio, nil, "")

// Repeats the first four rows of BookingStatusMaritme2 in the same order, without StatusRemarks.
// Neither macro includes the other, so a change to a common row has to be made in both.
#define CARGO_MEMBROS_BookingStatusAir2(X) \
    X(StatusCode, texto, _, obrigatorio, nil, "") \
    X(StatusDateTime, datahora, _, obrigatorio, nao, "") \
    X(UTCTimeDifference, texto, _, obrigatorio, nil, "") \
    X(StatusLocation, texto, _, obrigatorio, nil, "")

// The order is Freight, RoutingInformation, CargoDetails; by name CargoDetails would come first.
// Each branch is a single record, so a booking has room for one routing, not a list of legs.
#define CARGO_MEMBROS_BookingPortage2(X) \
    X(Freight, registro, BookingPortageFreight2, obrigatorio, nil, "") \
    X(RoutingInformation, registro, BookingPortageRoutingInformation2, obrigatorio, nil, "") \
    X(CargoDetails, registro, BookingPortageCargoDetails2, obrigatorio, nil, "")

// The date-times are required and marked nao, so there is no way to say that one is not known yet:
// FinalArrival is written even before the ship arrives, with whatever value it holds.
// BookingNumber is an inteiro, so 00123 becomes 123. Despachante is plain texto, not the
// Despachante2 record. PortOfLoading and VoyageNo are texto here but have other kinds in
// BookingPortageRoutingInformation2, so don't copy between the two by name.
#define CARGO_MEMBROS_BookingPortageFreight2(X) \
    X(BookingDate, datahora, _, obrigatorio, nao, "") \
    X(BookingNumber, inteiro, _, obrigatorio, nao, "") \
    X(Despachante, texto, _, obrigatorio, nil, "") \
    X(PortOfLoading, texto, _, obrigatorio, nil, "") \
    X(PortOfLoadingETS, datahora, _, obrigatorio, nao, "") \
    X(PortOfDischargeETA, datahora, _, obrigatorio, nao, "") \
    X(RevisionOfDeparture, datahora, _, obrigatorio, nao, "") \
    X(Departure, datahora, _, obrigatorio, nao, "") \
    X(RevisionArrival, datahora, _, obrigatorio, nao, "") \
    X(FinalArrival, datahora, _, obrigatorio, nao, "") \
    X(GateOutDestination, datahora, _, obrigatorio, nao, "") \
    X(ShippingLineSCACCode, texto, _, obrigatorio, nil, "") \
    X(OceanBLNo, texto, _, obrigatorio, nil, "") \
    X(VoyageNo, texto, _, obrigatorio, nil, "") \
    X(VesselName, texto, _, obrigatorio, nil, "") \
    X(ShipmentMovement, inteiro, _, obrigatorio, nao, "") \
    X(CargoDeadline, datahora, _, obrigatorio, nao, "") \
    X(DraftDeadline, datahora, _, obrigatorio, nao, "")

// PortOfLoading and PortOfDischarge are date-times; the places stand in PortOfoadingLocation and
// PortOfDischargLocation. The rows offer no other column for a member's name, so altering its
// spelling alters the only name given for it. VoyageNo is an inteiro, so a voyage such as 012W
// fits the texto in BookingPortageFreight2 but not here.
#define CARGO_MEMBROS_BookingPortageRoutingInformation2(X) \
    X(RoutingCode, inteiro, _, obrigatorio, nao, "") \
    X(VoyageNo, inteiro, _, obrigatorio, nao, "") \
    X(VesselName, texto, _, obrigatorio, nil, "") \
    X(PortOfoadingLocation, texto, _, obrigatorio, nil, "") \
    X(PortOfLoading, datahora, _, obrigatorio, nao, "") \
    X(PortOfDischargLocation, texto, _, obrigatorio, nil, "") \
    X(PortOfDischarge, datahora, _, obrigatorio, nao, "")

// Always written and never nil, so a count of 0 looks the same as one that nobody filled in.
#define CARGO_MEMBROS_BookingPortageCargoDetails2(X) \
    X(TotalNumberOfPackages, inteiro, _, obrigatorio, nao, "")

// Wraps one nested record and not a list, so a booking has room for the details of a single
// container.
#define CARGO_MEMBROS_BookingContainer2(X) \
    X(ContainerDetails, registro, BookingContainerDetails2, obrigatorio, nil, "")

// EmptyGate opens and EmptyGateInDestination closes the sequence, with names and numbers in
// between; a new row goes where the schema has it, not beside a similar name. The three date-times
// are always written, even for steps that have not happened. ContainerNumber and SealNumber are
// texto and so keep letters and leading zeros.
#define CARGO_MEMBROS_BookingContainerDetails2(X) \
    X(EmptyGate, datahora, _, obrigatorio, nao, "") \
    X(TerminalName, texto, _, obrigatorio, nil, "") \
    X(ContainerAtCY, datahora, _, obrigatorio, nao, "") \
    X(ContainerNumber, texto, _, obrigatorio, nil, "") \
    X(SealNumber, texto, _, obrigatorio, nil, "") \
    X(EmptyGateInDestination, datahora, _, obrigatorio, nao, "")

// From here on the rows are optional again and in name order. DataEmbarque is a texto, unlike the
// datahora members of the bookings, so moving a date from one to the other takes a conversion.
#define CARGO_MEMBROS_EmbarqueContainer2(X) \
    X(CodigoIntegracaoContainer, texto, _, opcional, nil, "") \
    X(DataEmbarque, texto, _, opcional, nil, "") \
    X(Descricao, texto, _, opcional, nil, "")

// The country comes twice, as Pais and as SiglaPais, and both are optional, so a reader cannot
// count on finding either one.
#define CARGO_MEMBROS_PortoViagem2(X) \
    X(Codigo, texto, _, opcional, nil, "") \
    X(Descricao, texto, _, opcional, nil, "") \
    X(Pais, texto, _, opcional, nil, "") \
    X(SiglaPais, texto, _, opcional, nil, "")

// DataDeadLCarga and DataDeadLine agree up to DataDeadL; then C sorts before i, which settles
// their order.
#define CARGO_MEMBROS_NavioViagem2(X) \
    X(Codigo, texto, _, opcional, nil, "") \
    X(DataDeadLCarga, texto, _, opcional, nil, "") \
    X(DataDeadLine, texto, _, opcional, nil, "") \
    X(Nome, texto, _, opcional, nil, "")

// InLand2, ViaTransporte2, Especie2 and Despachante2 have the same two rows but stay separate,
// since each is a class with its own XML name. A member added to one does not reach the others.
#define CARGO_MEMBROS_InLand2(X) \
    X(Codigo, texto, _, opcional, nil, "") \
    X(Descricao, texto, _, opcional, nil, "")

#define CARGO_MEMBROS_ViaTransporte2(X) \
    X(Codigo, texto, _, opcional, nil, "") \
    X(Descricao, texto, _, opcional, nil, "")

#define CARGO_MEMBROS_Especie2(X) \
    X(Codigo, texto, _, opcional, nil, "") \
    X(Descricao, texto, _, opcional, nil, "")

// BookingPortageFreight2 has a Despachante too, but as texto, so changes to this record do not
// affect bookings.
#define CARGO_MEMBROS_Despachante2(X) \
    X(Codigo, texto, _, opcional, nil, "") \
    X(Descricao, texto, _, opcional, nil, "")

// Motorista is a single Motorista6, so there is room for one driver, where Carga4 and
// CarregamentoPreCarga2 have a list. Pedidos is an ArrayOfPedido4, a different type from the order
// lists of Carga4 and Carga3 despite the common item name.
#define CARGO_MEMBROS_Carregamento4(X) \
    X(DataHoraEncaixe, texto, _, opcional, nil, "") \
    X(Filial, registro, Filial4, opcional, nil, "") \
    X(ModeloVeicular, registro, ModeloVeicular2, opcional, nil, "") \
    X(Motorista, registro, Motorista6, opcional, nil, "") \
    X(Pedidos, lista, ArrayOfPedido4, opcional, nil, "Pedido") \
    X(TipoCarga, registro, TipoCargaEmbarcador2, opcional, nil, "") \
    X(TipoOperacao, registro, TipoOperacao2, opcional, nil, "") \
    X(Transportador, registro, Empresa3, opcional, nil, "") \
    X(Veiculo, registro, Veiculo4, opcional, nil, "")

// One of three classes with the XML name Pedido, beside Pedido7 and Pedido6; the namespace ending
// in EncaixeRetira sets it apart. Its Produtos list is an ArrayOfProduto2, not the ArrayOfProduto
// that Pedido7 and NotaFiscal4 use.
#define CARGO_MEMBROS_Pedido8(X) \
    X(CodigoIntegracao, inteiro, _, opcional, nao, "") \
    X(IdLote, inteiro, _, opcional, nao, "") \
    X(IdProposta, inteiro, _, opcional, nao, "") \
    X(Produtos, lista, ArrayOfProduto2, opcional, nil, "Produto")

// CodigoIntegracao is a texto, though the order in Pedido8 has an inteiro of that name. Quantidade
// is a decimal, so a part quantity such as 2.5 fits.
#define CARGO_MEMBROS_Produto4(X) \
    X(CodigoIntegracao, texto, _, opcional, nil, "") \
    X(Peso, decimal, _, opcional, nao, "") \
    X(Quantidade, decimal, _, opcional, nao, "")

// Loads are listed as bare integers, with the item name int, and not as records. Grouping loads 11
// and 12 under load 10 puts 10 in ProtocoloCargaAgrupadora and 11 and 12 in the list.
#define CARGO_MEMBROS_AgrupamentoCarga2(X) \
    X(ProtocoloCargaAgrupadora, inteiro, _, opcional, nao, "") \
    X(ProtocoloCargasAgrupadas, lista, ArrayOfint, opcional, nil, "int")

// EDI holds the content as one texto, so nothing at this level looks into its structure;
// ProtocoloCarga links it to a load.
#define CARGO_MEMBROS_EDINotfis2(X) \
    X(DataCriacaoEDI, texto, _, opcional, nil, "") \
    X(EDI, texto, _, opcional, nil, "") \
    X(ProtocoloCarga, inteiro, _, opcional, nao, "")

// The operator is given directly by two texto members, while approvers are a list, so there is one
// operator and any number of approvers, none included.
#define CARGO_MEMBROS_FreteNegociado2(X) \
    X(Aprovadores, lista, ArrayOfFreteNegociadoAprovador, opcional, nil, "FreteNegociadoAprovador") \
    X(CPFOperador, texto, _, opcional, nil, "") \
    X(NomeOperador, texto, _, opcional, nil, "")

// CPF is texto so that a leading zero is kept; an inteiro would drop it.
#define CARGO_MEMBROS_FreteNegociadoAprovador2(X) \
    X(CPF, texto, _, opcional, nil, "") \
    X(Nome, texto, _, opcional, nil, "")

// Identified by NumeroPreCarga alone, as no row holds a protocol or load number. Drivers, carrier
// and vehicle use the same types as in Carga4, so a change to one of those types reaches both
// records.
#define CARGO_MEMBROS_CarregamentoPreCarga2(X) \
    X(Motoristas, lista, ArrayOfMotorista2, opcional, nil, "Motorista") \
    X(NumeroPreCarga, texto, _, opcional, nil, "") \
    X(Transportador, registro, Empresa3, opcional, nil, "") \
    X(Veiculo, registro, Veiculo4, opcional, nil, "")
