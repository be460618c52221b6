#pragma once
// Ports, vessels, containers and voyages; the freight route, its components,
// value and taxes; the loading plan and the small records of loads, as the
// rows of services/freight/cargo/Mensagens.h (which includes this file).

// Type class, element class, XML name, namespace.
#define CARGO_CLASSES_VIAGENS(C) \
    /* Ports, vessels, containers and voyages */ \
    C(Container2, Container, "Container", "Dominio.ObjetosDeValor.Embarcador.Carga") \
    C(Navio2, Navio, "Navio", "Dominio.ObjetosDeValor.Embarcador.Carga") \
    C(Porto2, Porto, "Porto", "Dominio.ObjetosDeValor.Embarcador.Carga") \
    C(Schedule2, Schedule, "Schedule", "Dominio.ObjetosDeValor.Embarcador.Carga") \
    C(TerminalPorto2, TerminalPorto, "TerminalPorto", "Dominio.ObjetosDeValor.Embarcador.Carga") \
    C(TipoContainer2, TipoContainer, "TipoContainer", "Dominio.ObjetosDeValor.Embarcador.Carga") \
    C(Viagem2, Viagem, "Viagem", "Dominio.ObjetosDeValor.Embarcador.Carga") \
    /* Freight route, components, freight value and its taxes */ \
    C(Componente2, Componente, "Componente", "Dominio.ObjetosDeValor.Embarcador.Frete") \
    C(ComponenteAdicional2, ComponenteAdicional, "ComponenteAdicional", "Dominio.ObjetosDeValor.Embarcador.Frete") \
    C(FreteRota2, FreteRota, "FreteRota", "Dominio.ObjetosDeValor.Embarcador.Frete") \
    C(FreteValor2, FreteValor, "FreteValor", "Dominio.ObjetosDeValor.Embarcador.Frete") \
    C(ICMS2, ICMS, "ICMS", "Dominio.ObjetosDeValor.Embarcador.ICMS") \
    C(ISS2, ISS, "ISS", "Dominio.ObjetosDeValor.Embarcador.ISS") \
    /* Loading plan and the small records of loads */ \
    C(Carregamento3, Carregamento2, "Carregamento", "Dominio.ObjetosDeValor.Embarcador.Carga") \
    C(BlocoCarregamento4, BlocoCarregamento2, "BlocoCarregamento", "Dominio.ObjetosDeValor.Embarcador.Carga") \
    C(CentroCusto2, CentroCusto, "CentroCusto", "Dominio.ObjetosDeValor.Embarcador.Carga") \
    C(Distribuicao2, Distribuicao, "Distribuicao", "Dominio.ObjetosDeValor.Embarcador.Carga") \
    C(Doca2, Doca, "Doca", "Dominio.ObjetosDeValor.Embarcador.Carga") \
    C(EmpresaResponsavel2, EmpresaResponsavel, "EmpresaResponsavel", "Dominio.ObjetosDeValor.Embarcador.Carga") \
    C(FaixaTemperatura2, FaixaTemperatura, "FaixaTemperatura", "Dominio.ObjetosDeValor.Embarcador.Carga") \
    C(TipoDetalhe2, TipoDetalhe, "TipoDetalhe", "Dominio.ObjetosDeValor.Embarcador.Carga")

// Tara is an integer here but a decimal in TipoContainer2, so copying the type's value into a
// container drops any fraction: 2200.5 would become 2200. TipoContainer is a record and may be
// nil, while TipoPropriedade is an enumeration and is marked nao.
#define CARGO_MEMBROS_Container2(X) \
    X(Atualizar, logico, _, opcional, nao, "") \
    X(Codigo, inteiro, _, opcional, nao, "") \
    X(CodigoIntegracao, inteiro, _, opcional, nao, "") \
    X(DencidadeProduto, decimal, _, opcional, nao, "") \
    X(Descricao, texto, _, opcional, nil, "") \
    X(InativarCadastro, logico, _, opcional, nao, "") \
    X(Lacre1, texto, _, opcional, nil, "") \
    X(Lacre2, texto, _, opcional, nil, "") \
    X(Lacre3, texto, _, opcional, nil, "") \
    X(Numero, texto, _, opcional, nil, "") \
    X(PesoLiquido, decimal, _, opcional, nao, "") \
    X(Tara, inteiro, _, opcional, nao, "") \
    X(TipoContainer, registro, TipoContainer2, opcional, nil, "") \
    X(TipoPropriedade, enumeracao, TipoPropriedadeContainer, opcional, nao, "") \
    X(Volume, decimal, _, opcional, nao, "")

// CodigoIMO and CodigoIRIN precede CodigoIntegracao because capitals sort before small letters: M
// (77) and R (82) come before n (110). CodigoIntegracao is an integer in the port and vessel
// tables, but text in the small records at the end of this header.
#define CARGO_MEMBROS_Navio2(X) \
    X(Atualizar, logico, _, opcional, nao, "") \
    X(Codigo, inteiro, _, opcional, nao, "") \
    X(CodigoDocumento, texto, _, opcional, nil, "") \
    X(CodigoEmbarcacao, texto, _, opcional, nil, "") \
    X(CodigoIMO, texto, _, opcional, nil, "") \
    X(CodigoIRIN, texto, _, opcional, nil, "") \
    X(CodigoIntegracao, inteiro, _, opcional, nao, "") \
    X(Descricao, texto, _, opcional, nil, "") \
    X(InativarCadastro, logico, _, opcional, nao, "") \
    X(TipoEmbarcacao, enumeracao, TipoEmbarcacao, opcional, nao, "")

// DiasAntesDoPodParaEnvioDaDocumentacao is the one inteiro row in this header marked nil, so a
// missing number of days can be told from 0. QuantidadeHorasFaturamentoAutomatico is marked nao
// and has no such null. A change of either column has to match what the service's contract
// declares.
#define CARGO_MEMBROS_Porto2(X) \
    X(AtivarDespachanteComoConsignatario, logico, _, opcional, nao, "") \
    X(Atualizar, logico, _, opcional, nao, "") \
    X(Codigo, inteiro, _, opcional, nao, "") \
    X(CodigoDocumento, texto, _, opcional, nil, "") \
    X(CodigoIATA, texto, _, opcional, nil, "") \
    X(CodigoIntegracao, inteiro, _, opcional, nao, "") \
    X(CodigoMercante, texto, _, opcional, nil, "") \
    X(Descricao, texto, _, opcional, nil, "") \
    X(DiasAntesDoPodParaEnvioDaDocumentacao, inteiro, _, opcional, nil, "") \
    X(Empresa, registro, Empresa3, opcional, nil, "") \
    X(InativarCadastro, logico, _, opcional, nao, "") \
    X(Localidade, registro, Endereco2, opcional, nil, "") \
    X(QuantidadeHorasFaturamentoAutomatico, inteiro, _, opcional, nao, "")

// The three dates are text rows, not datahora, so no date type checks or formats them here. The
// port and the terminal are separate records, and the terminal has a Porto of its own; nothing in
// the table makes the two ports agree.
#define CARGO_MEMBROS_Schedule2(X) \
    X(Atualizar, logico, _, opcional, nao, "") \
    X(DataDeadLine, texto, _, opcional, nil, "") \
    X(DataPrevisaoChegadaNavio, texto, _, opcional, nil, "") \
    X(DataPrevisaoSaidaNavio, texto, _, opcional, nil, "") \
    X(ETAConfirmado, logico, _, opcional, nao, "") \
    X(ETSConfirmado, logico, _, opcional, nao, "") \
    X(InativarCadastro, logico, _, opcional, nao, "") \
    X(PortoAtracacao, registro, Porto2, opcional, nil, "") \
    X(TerminalAtracacao, registro, TerminalPorto2, opcional, nil, "")

// Terminal is a Pessoa2 record, not another terminal, and Porto is the full Porto2 record rather
// than a code. CodigoIntegracao is an integer while CodigoTerminal, CodigoMercante and
// CodigoDocumento are text, so these codes are not interchangeable.
#define CARGO_MEMBROS_TerminalPorto2(X) \
    X(Atualizar, logico, _, opcional, nao, "") \
    X(Codigo, inteiro, _, opcional, nao, "") \
    X(CodigoDocumento, texto, _, opcional, nil, "") \
    X(CodigoIntegracao, inteiro, _, opcional, nao, "") \
    X(CodigoMercante, texto, _, opcional, nil, "") \
    X(CodigoObservacaoContribuinte, texto, _, opcional, nil, "") \
    X(CodigoTerminal, texto, _, opcional, nil, "") \
    X(Descricao, texto, _, opcional, nil, "") \
    X(InativarCadastro, logico, _, opcional, nao, "") \
    X(Porto, registro, Porto2, opcional, nil, "") \
    X(QuantidadeDiasEnvioDocumentacao, inteiro, _, opcional, nao, "") \
    X(Terminal, registro, Pessoa2, opcional, nil, "")

// TEU is text and stands before Tara, since E (69) sorts before a (97). FFE is text as well,
// whereas the weights, the volume and Valor are decimals marked nao.
#define CARGO_MEMBROS_TipoContainer2(X) \
    X(Atualizar, logico, _, opcional, nao, "") \
    X(Codigo, inteiro, _, opcional, nao, "") \
    X(CodigoDocumento, texto, _, opcional, nil, "") \
    X(CodigoIntegracao, inteiro, _, opcional, nao, "") \
    X(Descricao, texto, _, opcional, nil, "") \
    X(FFE, texto, _, opcional, nil, "") \
    X(InativarCadastro, logico, _, opcional, nao, "") \
    X(MetrosCubicos, decimal, _, opcional, nao, "") \
    X(PesoLiquido, decimal, _, opcional, nao, "") \
    X(PesoMaximo, decimal, _, opcional, nao, "") \
    X(TEU, texto, _, opcional, nil, "") \
    X(Tara, decimal, _, opcional, nao, "") \
    X(Valor, decimal, _, opcional, nao, "")

// Repeats all nine members of Schedule2 and adds seven of its own, among them Schedules, the list
// of such records. The voyage's own dates, port and terminal are therefore held apart from those
// of its schedules, and a change to one does not reach the other. Direcao takes its values from
// DirecaoViagemMultimodal, a name that the class column must give because it differs from the
// member's.
#define CARGO_MEMBROS_Viagem2(X) \
    X(Atualizar, logico, _, opcional, nao, "") \
    X(Codigo, inteiro, _, opcional, nao, "") \
    X(CodigoIntegracao, inteiro, _, opcional, nao, "") \
    X(DataDeadLine, texto, _, opcional, nil, "") \
    X(DataPrevisaoChegadaNavio, texto, _, opcional, nil, "") \
    X(DataPrevisaoSaidaNavio, texto, _, opcional, nil, "") \
    X(Descricao, texto, _, opcional, nil, "") \
    X(Direcao, enumeracao, DirecaoViagemMultimodal, opcional, nao, "") \
    X(ETAConfirmado, logico, _, opcional, nao, "") \
    X(ETSConfirmado, logico, _, opcional, nao, "") \
    X(InativarCadastro, logico, _, opcional, nao, "") \
    X(Navio, registro, Navio2, opcional, nil, "") \
    X(NumeroViagem, inteiro, _, opcional, nao, "") \
    X(PortoAtracacao, registro, Porto2, opcional, nil, "") \
    X(Schedules, lista, ArrayOfSchedule, opcional, nil, "Schedule") \
    X(TerminalAtracacao, registro, TerminalPorto2, opcional, nil, "")

// TipoComponenteFrete is both the member's name and the enumeration's; the second is the one in
// the class column.
#define CARGO_MEMBROS_Componente2(X) \
    X(CodigoIntegracao, texto, _, opcional, nil, "") \
    X(Descricao, texto, _, opcional, nil, "") \
    X(TipoComponenteFrete, enumeracao, TipoComponenteFrete, opcional, nao, "")

// Wraps a Componente2 with its value and two flags, so the same component can be used with
// different amounts. Componente may be nil, but ValorComponente is marked nao.
#define CARGO_MEMBROS_ComponenteAdicional2(X) \
    X(Componente, registro, Componente2, opcional, nil, "") \
    X(DescontarValorTotalAReceber, logico, _, opcional, nao, "") \
    X(IncluirBaseCalculoICMS, logico, _, opcional, nao, "") \
    X(ValorComponente, decimal, _, opcional, nao, "")

// The three members in small letters come last because ordinal order puts every capital first: V
// (86) sorts before r (114). rotaSemFrete and tabelas are variante rows, which name no class and
// may be nil, so code that reads them has to find out what they hold. Origem, Destino and
// TipoCarga are plain text, not records.
#define CARGO_MEMBROS_FreteRota2(X) \
    X(Codigo, texto, _, opcional, nil, "") \
    X(DescricaoDestinos, texto, _, opcional, nil, "") \
    X(Destino, texto, _, opcional, nil, "") \
    X(ModeloVeicularCarga, texto, _, opcional, nil, "") \
    X(Origem, texto, _, opcional, nil, "") \
    X(Tabela, texto, _, opcional, nil, "") \
    X(TipoCarga, texto, _, opcional, nil, "") \
    X(ValorFrete, decimal, _, opcional, nao, "") \
    X(ValorFreteAPagar, decimal, _, opcional, nao, "") \
    X(ValorFreteLeilao, decimal, _, opcional, nao, "") \
    X(ValorFreteOperador, decimal, _, opcional, nao, "") \
    X(ValorFreteTabelaFrete, decimal, _, opcional, nao, "") \
    X(ValorPedagio, decimal, _, opcional, nao, "") \
    X(rotaSemFrete, variante, _, opcional, nil, "") \
    X(situacao, enumeracao, SituacaoRetornoFreteRota, opcional, nao, "") \
    X(tabelas, variante, _, opcional, nil, "")

// Gathers the freight value: the extra components as a list, and the two taxes as records that may
// each be nil. Code that reads ValorICMS or ValorISS has to check the record first. The totals are
// members in their own right; nothing here derives them from the components or the taxes.
#define CARGO_MEMBROS_FreteValor2(X) \
    X(ComponentesAdicionais, lista, ArrayOfComponenteAdicional, opcional, nil, "ComponenteAdicional") \
    X(FreteFilialEmissora, decimal, _, opcional, nao, "") \
    X(FreteProprio, decimal, _, opcional, nao, "") \
    X(ICMS, registro, ICMS2, opcional, nil, "") \
    X(ISS, registro, ISS2, opcional, nil, "") \
    X(ValorAReceberSemImpostoIncluso, decimal, _, opcional, nao, "") \
    X(ValorPrestacaoServico, decimal, _, opcional, nao, "") \
    X(ValorTotalAReceber, decimal, _, opcional, nao, "")

// Rates, bases and amounts are separate decimals marked nao, and the table does not tie them
// together, so whoever fills the record keeps them consistent. CST is text, which preserves a
// leading zero such as that of 00.
#define CARGO_MEMBROS_ICMS2(X) \
    X(Aliquota, decimal, _, opcional, nao, "") \
    X(CST, texto, _, opcional, nil, "") \
    X(ExibirNaDacte, logico, _, opcional, nao, "") \
    X(IncluirICMSBC, logico, _, opcional, nao, "") \
    X(ObservacaoCTe, texto, _, opcional, nil, "") \
    X(PercentualInclusaoBC, decimal, _, opcional, nao, "") \
    X(PercentualReducaoBC, decimal, _, opcional, nao, "") \
    X(SimplesNacional, logico, _, opcional, nao, "") \
    X(ValorBaseCalculoICMS, decimal, _, opcional, nao, "") \
    X(ValorCreditoPresumido, decimal, _, opcional, nao, "") \
    X(ValorICMS, decimal, _, opcional, nao, "") \
    X(ValorTotalTributos, decimal, _, opcional, nao, "")

// Smaller than ICMS2 but with a withholding rate and amount, PercentualRetencao and
// ValorRetencaoISS, next to the tax itself. The flag is IncludeISSBaseCalculo's counterpart of
// IncluirICMSBC under another name, so the two tax records cannot share one accessor.
#define CARGO_MEMBROS_ISS2(X) \
    X(Aliquota, decimal, _, opcional, nao, "") \
    X(IncluirISSBaseCalculo, logico, _, opcional, nao, "") \
    X(PercentualRetencao, decimal, _, opcional, nao, "") \
    X(ValorBaseCalculoISS, decimal, _, opcional, nao, "") \
    X(ValorISS, decimal, _, opcional, nao, "") \
    X(ValorRetencaoISS, decimal, _, opcional, nao, "")

// Motorista and Veiculo use Motorista6 and Veiculo4, not the Motorista4 and Veiculo3 of the
// transport document, so objects of one cannot be handed to the other. ProtocoloPreCarga is text
// while ProtocoloCarregamento and ProtocoloIntegracaoCarga are integers. ProtocolosPedidos follows
// ProtocoloPreCarga because P (80) sorts before s (115); its items are elements called "int".
#define CARGO_MEMBROS_Carregamento3(X) \
    X(BlocosPedidosCarregamento, lista, ArrayOfBlocosPedidosCarregamento, opcional, nil, "BlocosPedidosCarregamento") \
    X(CodigoIntegracaoFilial, texto, _, opcional, nil, "") \
    X(CodigoIntegracaoTipoCarga, texto, _, opcional, nil, "") \
    X(CodigoIntegracaoTipoOperacao, texto, _, opcional, nil, "") \
    X(CodigoModeloVeicular, texto, _, opcional, nil, "") \
    X(Motorista, registro, Motorista6, opcional, nil, "") \
    X(NumeroCarregamento, texto, _, opcional, nil, "") \
    X(Observacao, texto, _, opcional, nil, "") \
    X(ProtocoloCarregamento, inteiro, _, opcional, nao, "") \
    X(ProtocoloIntegracaoCarga, inteiro, _, opcional, nao, "") \
    X(ProtocoloPreCarga, texto, _, opcional, nil, "") \
    X(ProtocolosPedidos, lista, ArrayOfint, opcional, nil, "int") \
    X(Reboque1, registro, Veiculo4, opcional, nil, "") \
    X(Veiculo, registro, Veiculo4, opcional, nil, "")

// The element class is BlocoCarregamento2 but the XML name has no number. The numbers only keep
// C++ names apart and must not leak into the XML name.
#define CARGO_MEMBROS_BlocoCarregamento4(X) \
    X(CodigoIntegracao, texto, _, opcional, nil, "") \
    X(Descricao, texto, _, opcional, nil, "")

#define CARGO_MEMBROS_CentroCusto2(X) \
    X(CodigoIntegracao, texto, _, opcional, nil, "") \
    X(Descricao, texto, _, opcional, nil, "")

// Holds nothing but records, and each may be nil, so an empty distribution carries no value at
// all. Veiculo is the same class that Carregamento3 uses.
#define CARGO_MEMBROS_Distribuicao2(X) \
    X(TipoOperacao, registro, TipoOperacao2, opcional, nil, "") \
    X(TransportadorDistribuidor, registro, Empresa3, opcional, nil, "") \
    X(Veiculo, registro, Veiculo4, opcional, nil, "")

#define CARGO_MEMBROS_Doca2(X) \
    X(CodigoIntegracao, texto, _, opcional, nil, "")

#define CARGO_MEMBROS_EmpresaResponsavel2(X) \
    X(CodigoIntegracao, texto, _, opcional, nil, "") \
    X(Descricao, texto, _, opcional, nil, "")

// The range is given by code and description only; it carries no temperatures as numbers.
#define CARGO_MEMBROS_FaixaTemperatura2(X) \
    X(CodigoIntegracao, texto, _, opcional, nil, "") \
    X(Descricao, texto, _, opcional, nil, "")

#define CARGO_MEMBROS_TipoDetalhe2(X) \
    X(CodigoIntegracao, texto, _, opcional, nil, "") \
    X(Descricao, texto, _, opcional, nil, "")
