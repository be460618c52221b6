/*
 * Describes products and their related records as macro rows, which take effect when a caller
 * supplies C for the types and X for the members. A type class in CARGO_CLASSES_PRODUTOS and the
 * suffix of its CARGO_MEMBROS_ list must stay the same, number included. Produto3 is the centre:
 * its registro rows lead to single records such as FinalidadeProduto2, and its lista rows to
 * repeated ones such as lots and capacity divisions. Freight apportionment, order channels,
 * loading blocks, volumes and invoice accounting have trees of their own. Filial4 and
 * UnidadeDeMedida2 are borrowed from outside this group, so they must be declared where the rows
 * are expanded.
 */
#pragma once
// The products of the cargo records and what the orders carry of them:
// purpose, brand, batches, storage, packing, depots, freight apportionment,
// order channels, loading blocks, an invoice's volumes and accounting, as the
// rows of services/freight/cargo/Mensagens.h (which includes this file).

// Type class, element class, XML name, namespace.
#define CARGO_CLASSES_PRODUTOS(C) \
    /* Products: purpose, brand, batches, branches, organisation, picking line, storage, packing, divisions, depots; freight apportionment */ \
    C(Produto3, Produto, "Produto", "Dominio.ObjetosDeValor.Embarcador.Pedido") \
    C(FinalidadeProduto2, FinalidadeProduto, "FinalidadeProduto", "Dominio.ObjetosDeValor.Embarcador.Pedido") \
    C(PlanoDeConta2, PlanoDeConta, "PlanoDeConta", "Dominio.ObjetosDeValor.Embarcador.Financeiro") \
    C(MarcaProduto2, MarcaProduto, "MarcaProduto", "Dominio.ObjetosDeValor.Embarcador.Pedido") \
    C(Lote2, Lote, "Lote", "Dominio.ObjetosDeValor.Embarcador.NFe") \
    C(Filiais2, Filiais, "Filiais", "Dominio.ObjetosDeValor.WebService.Pedido") \
    C(Organizacao2, Organizacao, "Organizacao", "Dominio.ObjetosDeValor.WebService.Pedido") \
    C(LinhaSeparacao2, LinhaSeparacao, "LinhaSeparacao", "Dominio.ObjetosDeValor.Embarcador.Pedido") \
    C(EnderecoProduto2, EnderecoProduto, "EnderecoProduto", "Dominio.ObjetosDeValor.Embarcador.Produtos") \
    C(TipoEmbalagem2, TipoEmbalagem, "TipoEmbalagem", "Dominio.ObjetosDeValor.Embarcador.Pedido") \
    C(ProdutoDivisaoCapacidade2, ProdutoDivisaoCapacidade, "ProdutoDivisaoCapacidade", "Dominio.ObjetosDeValor.Embarcador.Pedido") \
    C(Deposito2, Deposito, "Deposito", "Dominio.ObjetosDeValor.Embarcador.Pedido") \
    C(RateioFreteProduto2, RateioFreteProduto, "RateioFreteProduto", "Dominio.ObjetosDeValor.Embarcador.Pedido") \
    C(RateioFreteProdutoComponentes2, RateioFreteProdutoComponentes, "RateioFreteProdutoComponentes", "Dominio.ObjetosDeValor.Embarcador.Pedido") \
    /* Order channels, loading blocks of a plan, an invoice's volumes and accounting */ \
    C(CanalEntrega2, CanalEntrega, "CanalEntrega", "Dominio.ObjetosDeValor.Embarcador.Pedido") \
    C(CanalVenda2, CanalVenda, "CanalVenda", "Dominio.ObjetosDeValor.Embarcador.Pedido") \
    C(BlocosPedidosCarregamento2, BlocosPedidosCarregamento, "BlocosPedidosCarregamento", "Dominio.ObjetosDeValor.Embarcador.Pedido") \
    C(BlocoCarregamento3, BlocoCarregamento, "BlocoCarregamento", "Dominio.ObjetosDeValor.Embarcador.Carga.MontagemCarga") \
    C(Volume2, Volume, "Volume", "Dominio.ObjetosDeValor.Embarcador.NFe") \
    C(NotaFiscalContabilizacao2, NotaFiscalContabilizacao, "NotaFiscalContabilizacao", "Dominio.ObjetosDeValor.Embarcador.NFe")

// The table only declares members and computes nothing: ValorTotal is a row of its own beside
// Quantidade and ValorUnitario, and AlturaCM stands beside Altura, so whoever fills a product must
// keep such values in step. Similar names have different kinds: QuantidadePallet is decimal, but
// QuantidadeCaixa and QuantidadePorCaixa are inteiro and cannot hold 2.5. Imuno is the one inteiro
// marked nil. Rows follow character-code order, which is why CodigocEAN comes after CodigoProduto.
// ProdutoLotes shows that the item name, Lote, need not resemble the member name.
#define CARGO_MEMBROS_Produto3(X) \
    X(Altura, decimal, _, opcional, nao, "") \
    X(AlturaCM, decimal, _, opcional, nao, "") \
    X(Atualizar, logico, _, opcional, nao, "") \
    X(CSTICMS, texto, _, opcional, nil, "") \
    X(Camada, decimal, _, opcional, nao, "") \
    X(Canal, texto, _, opcional, nil, "") \
    X(CanalDistribuicao, texto, _, opcional, nil, "") \
    X(ClasseLogistica, texto, _, opcional, nil, "") \
    X(Codigo, inteiro, _, opcional, nao, "") \
    X(CodigoDocumentacao, texto, _, opcional, nil, "") \
    X(CodigoEAN, texto, _, opcional, nil, "") \
    X(CodigoGrupoProduto, texto, _, opcional, nil, "") \
    X(CodigoNCM, texto, _, opcional, nil, "") \
    X(CodigoNFCI, texto, _, opcional, nil, "") \
    X(CodigoOrganizacao, texto, _, opcional, nil, "") \
    X(CodigoProduto, texto, _, opcional, nil, "") \
    X(CodigocEAN, texto, _, opcional, nil, "") \
    X(Comprimento, decimal, _, opcional, nao, "") \
    X(ComprimentoCM, decimal, _, opcional, nao, "") \
    X(DescricaoGrupoProduto, texto, _, opcional, nil, "") \
    X(DescricaoProduto, texto, _, opcional, nil, "") \
    X(EnderecoProduto, registro, EnderecoProduto2, opcional, nil, "") \
    X(Filiais, lista, ArrayOfFiliais, opcional, nil, "Filiais") \
    X(FinalidadeProduto, registro, FinalidadeProduto2, opcional, nil, "") \
    X(IdDemanda, texto, _, opcional, nil, "") \
    X(Imuno, inteiro, _, opcional, nil, "") \
    X(InativarCadastro, logico, _, opcional, nao, "") \
    X(Largura, decimal, _, opcional, nao, "") \
    X(LarguraCM, decimal, _, opcional, nao, "") \
    X(Lastro, decimal, _, opcional, nao, "") \
    X(LinhaSeparacao, registro, LinhaSeparacao2, opcional, nil, "") \
    X(MarcaProduto, registro, MarcaProduto2, opcional, nil, "") \
    X(MetroCubito, decimal, _, opcional, nao, "") \
    X(Observacao, texto, _, opcional, nil, "") \
    X(ObservacaoCarga, texto, _, opcional, nil, "") \
    X(Organizacao, lista, ArrayOfOrganizacao, opcional, nil, "Organizacao") \
    X(OrigemMercadoria, texto, _, opcional, nil, "") \
    X(PalletFechado, logico, _, opcional, nao, "") \
    X(PesoLiquidoUnitario, decimal, _, opcional, nao, "") \
    X(PesoTotalEmbalagem, decimal, _, opcional, nao, "") \
    X(PesoUnitario, decimal, _, opcional, nao, "") \
    X(ProdutoDivisoesCapacidade, lista, ArrayOfProdutoDivisaoCapacidade, opcional, nil, "ProdutoDivisaoCapacidade") \
    X(ProdutoLotes, lista, ArrayOfLote, opcional, nil, "Lote") \
    X(QtdPalet, decimal, _, opcional, nao, "") \
    X(Quantidade, decimal, _, opcional, nao, "") \
    X(QuantidadeCaixa, inteiro, _, opcional, nao, "") \
    X(QuantidadeCaixaPorPallet, inteiro, _, opcional, nao, "") \
    X(QuantidadeCaixasVazias, inteiro, _, opcional, nao, "") \
    X(QuantidadeCaixasVaziasPlanejadas, inteiro, _, opcional, nao, "") \
    X(QuantidadeEmbalagem, decimal, _, opcional, nao, "") \
    X(QuantidadePallet, decimal, _, opcional, nao, "") \
    X(QuantidadePlanejada, decimal, _, opcional, nao, "") \
    X(QuantidadePorCaixa, inteiro, _, opcional, nao, "") \
    X(Setor, texto, _, opcional, nil, "") \
    X(SetorLogistica, texto, _, opcional, nil, "") \
    X(SiglaModalidade, texto, _, opcional, nil, "") \
    X(SiglaUnidade, texto, _, opcional, nil, "") \
    X(TemperaturaTransporte, texto, _, opcional, nil, "") \
    X(TipoEmbalagem, registro, TipoEmbalagem2, opcional, nil, "") \
    X(UnidadeMedida, texto, _, opcional, nil, "") \
    X(ValorDesconto, decimal, _, opcional, nao, "") \
    X(ValorTotal, decimal, _, opcional, nao, "") \
    X(ValorUnitario, decimal, _, opcional, nao, "")

// Credit and debit accounts share the type PlanoDeConta2, so only the member names tell them
// apart; exchanging the two names would still compile and would swap the accounts.
#define CARGO_MEMBROS_FinalidadeProduto2(X) \
    X(CodigoIntegracao, texto, _, opcional, nil, "") \
    X(Descricao, texto, _, opcional, nil, "") \
    X(PlanoContaCredito, registro, PlanoDeConta2, opcional, nil, "") \
    X(PlanoContaDebito, registro, PlanoDeConta2, opcional, nil, "")

// This type sits in the Financeiro namespace, while the FinalidadeProduto2 that contains it sits
// in Pedido. The namespace therefore has to come from the class row of the member's own type, not
// from the record around it.
#define CARGO_MEMBROS_PlanoDeConta2(X) \
    X(Codigo, inteiro, _, opcional, nao, "") \
    X(CodigoIntegracao, texto, _, opcional, nil, "") \
    X(Descricao, texto, _, opcional, nil, "") \
    X(Plano, texto, _, opcional, nil, "")

// A brand is a code and a description, both texto marked nil, the same two rows as TipoEmbalagem2
// and Deposito2. The class rows keep the three apart by XML name, since they share one namespace.
#define CARGO_MEMBROS_MarcaProduto2(X) \
    X(CodigoIntegracao, texto, _, opcional, nil, "") \
    X(Descricao, texto, _, opcional, nil, "")

// Both dates are datahora marked nao, and QuantidadeLote is decimal, so a lot can hold a fraction
// such as 0.5. Products reach this type through ProdutoLotes, a list, so one product can carry
// several lots.
#define CARGO_MEMBROS_Lote2(X) \
    X(DataFabricacao, datahora, _, opcional, nao, "") \
    X(DataValidade, datahora, _, opcional, nao, "") \
    X(NumeroLote, texto, _, opcional, nil, "") \
    X(QuantidadeLote, decimal, _, opcional, nao, "")

// Despite its plural name, this describes one entry. The Filiais member of Produto3 is a list
// whose items are also named Filiais, so the same word stands for the list and for each item. It
// is a different type from Filial3 and Filial4.
#define CARGO_MEMBROS_Filiais2(X) \
    X(CodigoIntegracao, texto, _, opcional, nil, "") \
    X(NCM, texto, _, opcional, nil, "") \
    X(Situacao, enumeracao, SituacaoFilial, opcional, nao, "") \
    X(UsoMaterial, enumeracao, UsoMaterial, opcional, nao, "")

// As with Filiais2, one record is one item of a list that bears the same name in Produto3. Nivel
// is texto, unlike the inteiro NivelPrioridade of the picking line, so comparing levels compares
// text: "10" sorts before "9".
#define CARGO_MEMBROS_Organizacao2(X) \
    X(Canal, texto, _, opcional, nil, "") \
    X(CodigoIntegracao, texto, _, opcional, nil, "") \
    X(DescricaoHierarquia, texto, _, opcional, nil, "") \
    X(Hierarquia, texto, _, opcional, nil, "") \
    X(Nivel, texto, _, opcional, nil, "") \
    X(Setor, texto, _, opcional, nil, "")

// Filial refers to Filial4, the branch with an address and a type, not the shorter Filial3.
// NivelPrioridade is inteiro and so compares by number.
#define CARGO_MEMBROS_LinhaSeparacao2(X) \
    X(CodigoIntegracao, texto, _, opcional, nil, "") \
    X(Descricao, texto, _, opcional, nil, "") \
    X(Filial, registro, Filial4, opcional, nil, "") \
    X(NivelPrioridade, inteiro, _, opcional, nao, "") \
    X(Roteiriza, logico, _, opcional, nao, "")

// This has the rows of LinhaSeparacao2 without Roteiriza, but it belongs to the Produtos namespace
// rather than Pedido. A change to the shared rows has to be made in both lists, because neither is
// built from the other.
#define CARGO_MEMBROS_EnderecoProduto2(X) \
    X(CodigoIntegracao, texto, _, opcional, nil, "") \
    X(Descricao, texto, _, opcional, nil, "") \
    X(Filial, registro, Filial4, opcional, nil, "") \
    X(NivelPrioridade, inteiro, _, opcional, nao, "")

// Packing type holds no weight or quantity; those are PesoTotalEmbalagem and QuantidadeEmbalagem
// in Produto3.
#define CARGO_MEMBROS_TipoEmbalagem2(X) \
    X(CodigoIntegracao, texto, _, opcional, nil, "") \
    X(Descricao, texto, _, opcional, nil, "")

// Coluna and Piso are inteiro marked nil, whereas the three decimal rows are nao, so position and
// amounts do not share one nil rule. The unit is a nested UnidadeDeMedida2 record, while Produto3
// gives its UnidadeMedida as texto.
#define CARGO_MEMBROS_ProdutoDivisaoCapacidade2(X) \
    X(Capacidade, decimal, _, opcional, nao, "") \
    X(Coluna, inteiro, _, opcional, nil, "") \
    X(Descricao, texto, _, opcional, nil, "") \
    X(Piso, inteiro, _, opcional, nil, "") \
    X(Quantidade, decimal, _, opcional, nao, "") \
    X(QuantidadePlanejada, decimal, _, opcional, nao, "") \
    X(UnidadeDeMedida, registro, UnidadeDeMedida2, opcional, nil, "")

// No member row in this group has Deposito2 as its type, so its class row is what brings it into
// the declarations here.
#define CARGO_MEMBROS_Deposito2(X) \
    X(CodigoIntegracao, texto, _, opcional, nil, "") \
    X(Descricao, texto, _, opcional, nil, "")

// One record ties a product to its invoice, load and order by texto keys and not by nested
// records. The ValorRateado rows are separate decimals, and the breakdown by component is a list;
// the table does not make the parts add up to the total.
// RetornoOfArrayOfRateioFreteProdutoknUzgH84 returns these records as a list, so a change here
// alters that reply too.
#define CARGO_MEMBROS_RateioFreteProduto2(X) \
    X(ChaveNFe, texto, _, opcional, nil, "") \
    X(CodigoProduto, texto, _, opcional, nil, "") \
    X(DescricaoProduto, texto, _, opcional, nil, "") \
    X(ListaRateioComponentes, lista, ArrayOfRateioFreteProdutoComponentes, opcional, nil, "RateioFreteProdutoComponentes") \
    X(NumeroCarga, texto, _, opcional, nil, "") \
    X(NumeroPedido, texto, _, opcional, nil, "") \
    X(ValorRateado, decimal, _, opcional, nao, "") \
    X(ValorRateadoFreteLiquido, decimal, _, opcional, nao, "") \
    X(ValorRateadoICMS, decimal, _, opcional, nao, "") \
    X(ValorRateadoValePedagio, decimal, _, opcional, nao, "")

// This is one item of ListaRateioComponentes. The component is identified by texto code and
// description, and the amount is a decimal marked nao.
#define CARGO_MEMBROS_RateioFreteProdutoComponentes2(X) \
    X(CodigoIntegracaoComponente, texto, _, opcional, nil, "") \
    X(DescricaoComponente, texto, _, opcional, nil, "") \
    X(ValorRateadoComponete, decimal, _, opcional, nao, "")

// The channel carries a whole Filial4 record, not a branch code, so it brings that branch's
// address along when filled.
#define CARGO_MEMBROS_CanalEntrega2(X) \
    X(CodigoIntegracao, texto, _, opcional, nil, "") \
    X(Descricao, texto, _, opcional, nil, "") \
    X(Filial, registro, Filial4, opcional, nil, "")

// The rows equal those of CanalEntrega2, yet the types stay distinct through their class rows; a
// member that belongs to one list alone can be added without touching the other.
#define CARGO_MEMBROS_CanalVenda2(X) \
    X(CodigoIntegracao, texto, _, opcional, nil, "") \
    X(Descricao, texto, _, opcional, nil, "") \
    X(Filial, registro, Filial4, opcional, nil, "")

// The order is referred to by its inteiro protocol, while its blocks are a nested list, so the
// grouping is one order to many blocks.
#define CARGO_MEMBROS_BlocosPedidosCarregamento2(X) \
    X(BlocosCarregamento, lista, ArrayOfBlocoCarregamento, opcional, nil, "BlocoCarregamento") \
    X(ProtocoloPedido, inteiro, _, opcional, nao, "")

// The class suffix is 3 here and 2 on the record that contains it, and the namespace is
// Carga.MontagemCarga instead of Pedido. Take both from the class row, as neither follows from the
// neighbouring types.
#define CARGO_MEMBROS_BlocoCarregamento3(X) \
    X(Bloco, texto, _, opcional, nil, "") \
    X(Codigo, inteiro, _, opcional, nao, "")

// Quantidade is inteiro here but decimal in Produto3: a product quantity of 1.5 has no exact
// counterpart in a volume. Gross and net weight are independent decimals, and the table does not
// check that the net weight stays within the gross.
#define CARGO_MEMBROS_Volume2(X) \
    X(Especie, texto, _, opcional, nil, "") \
    X(MarcaVolume, texto, _, opcional, nil, "") \
    X(Numeracao, texto, _, opcional, nil, "") \
    X(NumeroLacre, texto, _, opcional, nil, "") \
    X(PesoBruto, decimal, _, opcional, nao, "") \
    X(PesoLiquido, decimal, _, opcional, nao, "") \
    X(Quantidade, inteiro, _, opcional, nao, "")

// The three dates are texto, not datahora as in Lote2, so these rows fix no date format and a
// reader has to parse the text itself. CodigoEmpresa and NumeroRecebimento are inteiro marked nao,
// whereas the transaction codes are texto marked nil and keep any leading zeros.
#define CARGO_MEMBROS_NotaFiscalContabilizacao2(X) \
    X(CFOPEntrada, texto, _, opcional, nil, "") \
    X(CalcularPisCofins, logico, _, opcional, nao, "") \
    X(CodigoEmpresa, inteiro, _, opcional, nao, "") \
    X(CodigoTransacaoRecebimento, texto, _, opcional, nil, "") \
    X(CodigoUnicoNF, texto, _, opcional, nil, "") \
    X(ContaTransacao, texto, _, opcional, nil, "") \
    X(DataContabilizacao, texto, _, opcional, nil, "") \
    X(DataOrdemVenda, texto, _, opcional, nil, "") \
    X(DataRecebimentoFisico, texto, _, opcional, nil, "") \
    X(Especie, texto, _, opcional, nil, "") \
    X(EstruturaVenda, texto, _, opcional, nil, "") \
    X(ItemFrete, texto, _, opcional, nil, "") \
    X(NomeEmpresa, texto, _, opcional, nil, "") \
    X(NumeroRecebimento, inteiro, _, opcional, nao, "") \
    X(OrdemVenda, texto, _, opcional, nil, "") \
    X(ReversaoRecebimento, logico, _, opcional, nao, "") \
    X(TransacaoRecebimento, texto, _, opcional, nil, "") \
    X(UC, texto, _, opcional, nil, "")
