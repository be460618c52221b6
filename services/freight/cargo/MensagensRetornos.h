#pragma once
// The reply family of the cargo service (services/freight/common/Retornos.h),
// as the rows of services/freight/cargo/Mensagens.h (which includes this
// file and declares them after every record). XML names are the platform's,
// suffixes included, written as they are published.

// Page class, element class, XML name, list of the items, item name.
#define CARGO_PAGINAS(P) \
    P(PaginacaoOfint2, PaginacaoOfint, "PaginacaoOfint", ArrayOfint, "int") \
    P(PaginacaoOfProtocolosoGuvdyq52, PaginacaoOfProtocolosoGuvdyq5, "PaginacaoOfProtocolosoGuvdyq5", \
      ArrayOfProtocolos, "Protocolos") \
    P(PaginacaoOfProtocolosVQbIXuKl2, PaginacaoOfProtocolosVQbIXuKl, "PaginacaoOfProtocolosVQbIXuKl", \
      ArrayOfProtocolos2, "Protocolos") \
    P(PaginacaoOfModeloVeicularYCIsJlsP2, PaginacaoOfModeloVeicularYCIsJlsP, "PaginacaoOfModeloVeicularYCIsJlsP", \
      ArrayOfModeloVeicular, "ModeloVeicular") \
    P(PaginacaoOfTipoOperacaoYCIsJlsP2, PaginacaoOfTipoOperacaoYCIsJlsP, "PaginacaoOfTipoOperacaoYCIsJlsP", \
      ArrayOfTipoOperacao, "TipoOperacao") \
    P(PaginacaoOfTipoCargaEmbarcadorYCIsJlsP2, PaginacaoOfTipoCargaEmbarcadorYCIsJlsP, \
      "PaginacaoOfTipoCargaEmbarcadorYCIsJlsP", ArrayOfTipoCargaEmbarcador, "TipoCargaEmbarcador") \
    P(PaginacaoOfCarregamentoYCIsJlsP2, PaginacaoOfCarregamentoYCIsJlsP, "PaginacaoOfCarregamentoYCIsJlsP", \
      ArrayOfCarregamento, "Carregamento") \
    P(PaginacaoOfValePedagioVQbIXuKl2, PaginacaoOfValePedagioVQbIXuKl, "PaginacaoOfValePedagioVQbIXuKl", \
      ArrayOfValePedagio, "ValePedagio") \
    P(PaginacaoOfRetornoAlteracaoPedidoR2jBdO9H2, PaginacaoOfRetornoAlteracaoPedidoR2jBdO9H, \
      "PaginacaoOfRetornoAlteracaoPedidoR2jBdO9H", ArrayOfRetornoAlteracaoPedido, "RetornoAlteracaoPedido")

// Envelope class, element class, XML name, payload, item name of a list payload.
#define CARGO_RETORNOS(R) \
    R(RetornoOfboolean2, RetornoOfboolean, "RetornoOfboolean", bool, "") \
    R(RetornoOfint2, RetornoOfint, "RetornoOfint", int, "") \
    R(RetornoOfstring2, RetornoOfstring, "RetornoOfstring", std::string, "") \
    R(RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX2, RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX, \
      "RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX", RetornoSolicitacaoCancelamento, "") \
    R(RetornoOfArrayOfstringuHEDJ7Dj2, RetornoOfArrayOfstringuHEDJ7Dj, "RetornoOfArrayOfstringuHEDJ7Dj", \
      ArrayOfstring, "string") \
    R(RetornoOfProtocolosVQbIXuKl2, RetornoOfProtocolosVQbIXuKl, "RetornoOfProtocolosVQbIXuKl", \
      std::unique_ptr<Protocolos4>, "") \
    R(RetornoOfArrayOfProtocolosVQbIXuKl2, RetornoOfArrayOfProtocolosVQbIXuKl, "RetornoOfArrayOfProtocolosVQbIXuKl", \
      ArrayOfProtocolos2, "Protocolos") \
    R(RetornoOfPaginacaoOfint51p1vPsU2, RetornoOfPaginacaoOfint51p1vPsU, "RetornoOfPaginacaoOfint51p1vPsU", \
      std::unique_ptr<PaginacaoOfint2>, "") \
    R(RetornoOfPaginacaoOfProtocolosoGuvdyq551p1vPsU2, RetornoOfPaginacaoOfProtocolosoGuvdyq551p1vPsU, \
      "RetornoOfPaginacaoOfProtocolosoGuvdyq551p1vPsU", std::unique_ptr<PaginacaoOfProtocolosoGuvdyq52>, "") \
    R(RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU2, RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU, \
      "RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU", std::unique_ptr<PaginacaoOfProtocolosVQbIXuKl2>, "") \
    R(RetornoOfPaginacaoOfModeloVeicularYCIsJlsP51p1vPsU2, RetornoOfPaginacaoOfModeloVeicularYCIsJlsP51p1vPsU, \
      "RetornoOfPaginacaoOfModeloVeicularYCIsJlsP51p1vPsU", std::unique_ptr<PaginacaoOfModeloVeicularYCIsJlsP2>, "") \
    R(RetornoOfPaginacaoOfTipoOperacaoYCIsJlsP51p1vPsU2, RetornoOfPaginacaoOfTipoOperacaoYCIsJlsP51p1vPsU, \
      "RetornoOfPaginacaoOfTipoOperacaoYCIsJlsP51p1vPsU", std::unique_ptr<PaginacaoOfTipoOperacaoYCIsJlsP2>, "") \
    R(RetornoOfPaginacaoOfTipoCargaEmbarcadorYCIsJlsP51p1vPsU2, RetornoOfPaginacaoOfTipoCargaEmbarcadorYCIsJlsP51p1vPsU, \
      "RetornoOfPaginacaoOfTipoCargaEmbarcadorYCIsJlsP51p1vPsU", std::unique_ptr<PaginacaoOfTipoCargaEmbarcadorYCIsJlsP2>, \
      "") \
    R(RetornoOfPaginacaoOfCarregamentoYCIsJlsP51p1vPsU2, RetornoOfPaginacaoOfCarregamentoYCIsJlsP51p1vPsU, \
      "RetornoOfPaginacaoOfCarregamentoYCIsJlsP51p1vPsU", std::unique_ptr<PaginacaoOfCarregamentoYCIsJlsP2>, "") \
    R(RetornoOfArrayOfCargaCancelamentog6I2ue_Sm2, RetornoOfArrayOfCargaCancelamentog6I2ue_Sm, \
      "RetornoOfArrayOfCargaCancelamentog6I2ue_Sm", ArrayOfCargaCancelamento, "CargaCancelamento") \
    R(RetornoOfArrayOfRateioFreteProdutoknUzgH842, RetornoOfArrayOfRateioFreteProdutoknUzgH84, \
      "RetornoOfArrayOfRateioFreteProdutoknUzgH84", ArrayOfRateioFreteProduto, "RateioFreteProduto") \
    R(RetornoOfArrayOfDocumentacaooGuvdyq52, RetornoOfArrayOfDocumentacaooGuvdyq5, "RetornoOfArrayOfDocumentacaooGuvdyq5", \
      ArrayOfDocumentacao, "Documentacao") \
    R(RetornoOfCargaVQbIXuKl2, RetornoOfCargaVQbIXuKl, "RetornoOfCargaVQbIXuKl", std::unique_ptr<Carga4>, "") \
    R(RetornoOfArrayOfCargaVQbIXuKl2, RetornoOfArrayOfCargaVQbIXuKl, "RetornoOfArrayOfCargaVQbIXuKl", ArrayOfCarga, "Carga") \
    R(RetornoOfCargapqvO6z3K2, RetornoOfCargapqvO6z3K, "RetornoOfCargapqvO6z3K", std::unique_ptr<Carga3>, "") \
    R(RetornoOfArrayOfCargaSituacaoVQbIXuKl2, RetornoOfArrayOfCargaSituacaoVQbIXuKl, \
      "RetornoOfArrayOfCargaSituacaoVQbIXuKl", ArrayOfCargaSituacao, "CargaSituacao") \
    R(RetornoOfArrayOfCargaAgrupadaAguardandoIntegracaoVQbIXuKl2, RetornoOfArrayOfCargaAgrupadaAguardandoIntegracaoVQbIXuKl, \
      "RetornoOfArrayOfCargaAgrupadaAguardandoIntegracaoVQbIXuKl", ArrayOfCargaAgrupadaAguardandoIntegracao, \
      "CargaAgrupadaAguardandoIntegracao") \
    R(RetornoOfCargaCancelamentoVQbIXuKl2, RetornoOfCargaCancelamentoVQbIXuKl, "RetornoOfCargaCancelamentoVQbIXuKl", \
      std::unique_ptr<CargaCancelamento4>, "") \
    R(RetornoOfPaginacaoOfValePedagioVQbIXuKl51p1vPsU2, RetornoOfPaginacaoOfValePedagioVQbIXuKl51p1vPsU, \
      "RetornoOfPaginacaoOfValePedagioVQbIXuKl51p1vPsU", std::unique_ptr<PaginacaoOfValePedagioVQbIXuKl2>, "") \
    R(RetornoOfPaginacaoOfRetornoAlteracaoPedidoR2jBdO9H51p1vPsU2, RetornoOfPaginacaoOfRetornoAlteracaoPedidoR2jBdO9H51p1vPsU, \
      "RetornoOfPaginacaoOfRetornoAlteracaoPedidoR2jBdO9H51p1vPsU", \
      std::unique_ptr<PaginacaoOfRetornoAlteracaoPedidoR2jBdO9H2>, "") \
    R(RetornoOfAgrupamentoCargaYCIsJlsP2, RetornoOfAgrupamentoCargaYCIsJlsP, "RetornoOfAgrupamentoCargaYCIsJlsP", \
      std::unique_ptr<AgrupamentoCarga2>, "") \
    R(RetornoOfCarregamentoPreCargaYCIsJlsP2, RetornoOfCarregamentoPreCargaYCIsJlsP, "RetornoOfCarregamentoPreCargaYCIsJlsP", \
      std::unique_ptr<CarregamentoPreCarga2>, "") \
    R(RetornoOfArrayOfEDINotfisYCIsJlsP2, RetornoOfArrayOfEDINotfisYCIsJlsP, "RetornoOfArrayOfEDINotfisYCIsJlsP", \
      ArrayOfEDINotfis, "EDINotfis") \
    R(RetornoOfArrayOfCargaIntegracaoVQbIXuKl2, RetornoOfArrayOfCargaIntegracaoVQbIXuKl, \
      "RetornoOfArrayOfCargaIntegracaoVQbIXuKl", ArrayOfCargaIntegracao, "CargaIntegracao")
