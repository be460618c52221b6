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
#include "services/freight/common/Mensagens.h"
#include "services/freight/common/Retornos.h"

namespace freight::cargo {

using freight::ArrayOfanyType;
using freight::ArrayOfint;
using freight::ArrayOfstring;

// Type class, element class, XML name, namespace.
#define CARGO_CLASSES(C) \
    /* Places: addresses, municipalities, border crossings, customer areas */ \
    C(Endereco2, Endereco, "Endereco", "Dominio.ObjetosDeValor.Embarcador.Localidade") \
    C(EnderecoDadosComplementares2, EnderecoDadosComplementares, "EnderecoDadosComplementares", "Dominio.ObjetosDeValor.Embarcador.Localidade") \
    C(Localidade2, Localidade, "Localidade", "Dominio.ObjetosDeValor") \
    C(Regiao2, Regiao, "Regiao", "Dominio.ObjetosDeValor.Embarcador.Localidade") \
    C(Pais2, Pais, "Pais", "Dominio.ObjetosDeValor.Embarcador.Localidade") \
    C(Fronteira2, Fronteira, "Fronteira", "Dominio.ObjetosDeValor.Embarcador.Logistica") \
    C(Cliente2, Cliente, "Cliente", "Dominio.ObjetosDeValor") \
    C(SubareaCliente2, SubareaCliente, "SubareaCliente", "Dominio.ObjetosDeValor.Embarcador.Logistica") \
    /* What the parties refer to: certificate, bank, person group, meso-region */ \
    C(Certificado2, Certificado, "Certificado", "Dominio.ObjetosDeValor.Embarcador.Pessoas") \
    C(Banco2, Banco, "Banco", "Dominio.ObjetosDeValor.Embarcador.Pessoas") \
    C(GrupoPessoa2, GrupoPessoa, "GrupoPessoa", "Dominio.ObjetosDeValor.Embarcador.Pessoas") \
    C(MesoRegiao2, MesoRegiao, "MesoRegiao", "Dominio.ObjetosDeValor.WebService") \
    /* Parties: persons and firms in a role, bank accounts, companies, branches, drivers in short form */ \
    C(Pessoa2, Pessoa, "Pessoa", "Dominio.ObjetosDeValor.Embarcador.Pessoas") \
    C(DadosBancarios2, DadosBancarios, "DadosBancarios", "Dominio.ObjetosDeValor.Embarcador.Pessoas") \
    C(Empresa3, Empresa, "Empresa", "Dominio.ObjetosDeValor.Embarcador.Pessoas") \
    C(Empresa4, Empresa2, "Empresa", "Dominio.ObjetosDeValor") \
    C(Filial3, Filial, "Filial", "Dominio.ObjetosDeValor") \
    C(Filial4, Filial2, "Filial", "Dominio.ObjetosDeValor.Embarcador.Filial") \
    C(Motorista5, Motorista2, "Motorista", "Dominio.ObjetosDeValor") \
    /* Vehicle models, drivers and staff; operation types, attachments, insurance endorsement */ \
    C(Motorista6, Motorista3, "Motorista", "Dominio.ObjetosDeValor.Embarcador.Carga") \
    C(MotoristaContato2, MotoristaContato, "MotoristaContato", "Dominio.ObjetosDeValor.Embarcador.Carga") \
    C(Funcionario2, Funcionario, "Funcionario", "Dominio.ObjetosDeValor.Embarcador.Carga") \
    C(PerfilAcesso2, PerfilAcesso, "PerfilAcesso", "Dominio.ObjetosDeValor.Embarcador.Usuarios") \
    C(ModeloVeicular2, ModeloVeicular, "ModeloVeicular", "Dominio.ObjetosDeValor.Embarcador.Carga") \
    C(DivisaoCapacidadeModeloVeicular2, DivisaoCapacidadeModeloVeicular, "DivisaoCapacidadeModeloVeicular", "Dominio.ObjetosDeValor.Embarcador.Carga") \
    C(UnidadeDeMedida2, UnidadeDeMedida, "UnidadeDeMedida", "Dominio.ObjetosDeValor.Embarcador.Carga") \
    C(TipoOperacao2, TipoOperacao, "TipoOperacao", "Dominio.ObjetosDeValor.Embarcador.Carga") \
    C(Anexo2, Anexo, "Anexo", "Dominio.ObjetosDeValor.Embarcador.Carga") \
    C(Averbacao2, Averbacao, "Averbacao", "Dominio.ObjetosDeValor.Embarcador.Carga") \
    /* Vehicles and fleet */ \
    C(Veiculo4, Veiculo2, "Veiculo", "Dominio.ObjetosDeValor.Embarcador.Frota") \
    C(Proprietario2, Proprietario, "Proprietario", "Dominio.ObjetosDeValor.Embarcador.Frota") \
    C(Modelo2, Modelo, "Modelo", "Dominio.ObjetosDeValor.Embarcador.Frota") \
    C(Marca2, Marca, "Marca", "Dominio.ObjetosDeValor.Embarcador.Frota") \
    C(Equipamento2, Equipamento, "Equipamento", "Dominio.ObjetosDeValor.Embarcador.Frota") \
    C(CentroResultado3, CentroResultado, "CentroResultado", "Dominio.ObjetosDeValor.Embarcador.Financeiro") \
    C(SegmentoVeiculo2, SegmentoVeiculo, "SegmentoVeiculo", "Dominio.ObjetosDeValor.Embarcador.Frota") \
    C(TecnologiaRastreador2, TecnologiaRastreador, "TecnologiaRastreador", "Dominio.ObjetosDeValor.Embarcador.Frota") \
    C(TipoComunicacaoRastreador2, TipoComunicacaoRastreador, "TipoComunicacaoRastreador", "Dominio.ObjetosDeValor.Embarcador.Frota") \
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
    C(NotaFiscalContabilizacao2, NotaFiscalContabilizacao, "NotaFiscalContabilizacao", "Dominio.ObjetosDeValor.Embarcador.NFe") \
    /* Transport document and its parts */ \
    C(DocumentoTransporte2, DocumentoTransporte, "DocumentoTransporte", "Dominio.ObjetosDeValor.WebService.Rest") \
    C(Veiculo3, Veiculo, "Veiculo", "Dominio.ObjetosDeValor.WebService.Rest") \
    C(Motorista4, Motorista, "Motorista", "Dominio.ObjetosDeValor.WebService.Rest") \
    C(Pedido5, Pedido, "Pedido", "Dominio.ObjetosDeValor.WebService.Rest.Unilever") \
    C(Stage2, Stage, "Stage", "Dominio.ObjetosDeValor.WebService.Rest.Unilever") \
    C(TipoPercurso2, TipoPercurso, "TipoPercurso", "Dominio.ObjetosDeValor.WebService") \
    C(TipoCargaEmbarcador2, TipoCargaEmbarcador, "TipoCargaEmbarcador", "Dominio.ObjetosDeValor.Embarcador.Carga") \
    C(InformacoesAdicionais2, InformacoesAdicionais, "InformacoesAdicionais", "Dominio.ObjetosDeValor.WebService") \
    C(TipoDT2, TipoDT, "TipoDT", "Dominio.ObjetosDeValor.WebService") \
    C(UnidadeNegocio2, UnidadeNegocio, "UnidadeNegocio", "Dominio.ObjetosDeValor.WebService") \
    /* Load cancellation */ \
    C(EnvioCancelamentoCarga2, EnvioCancelamentoCarga, "EnvioCancelamentoCarga", "Dominio.ObjetosDeValor.WebService.CargaCancelamento") \
    C(EnvioCancelamentoCTe2, EnvioCancelamentoCTe, "EnvioCancelamentoCTe", "Dominio.ObjetosDeValor.WebService.CargaCancelamento") \
    C(EnvioCancelamentoAverbacaoCTe2, EnvioCancelamentoAverbacaoCTe, "EnvioCancelamentoAverbacaoCTe", "Dominio.ObjetosDeValor.WebService.CargaCancelamento") \
    C(Justificativa2, Justificativa, "Justificativa", "Dominio.ObjetosDeValor.Embarcador.Financeiro") \
    C(JustificativaCancelamento2, JustificativaCancelamento, "JustificativaCancelamento", "Dominio.ObjetosDeValor.WebService.CargaCancelamento") \
    C(CargaCancelamento3, CargaCancelamento, "CargaCancelamento", "Dominio.ObjetosDeValor.WebService.CargaCancelamento") \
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
    C(TipoDetalhe2, TipoDetalhe, "TipoDetalhe", "Dominio.ObjetosDeValor.Embarcador.Carga") \
    /* Protocols: of a documentation record, of a load and its order */ \
    C(Protocolos3, Protocolos, "Protocolos", "Dominio.ObjetosDeValor.Embarcador.Documentos") \
    C(Protocolos4, Protocolos2, "Protocolos", "Dominio.ObjetosDeValor.WebService.Carga") \
    /* Fiscal documents of a load: the invoice and its proof of delivery; a sea shipment's documentation */ \
    C(NotaFiscal5, NotaFiscal2, "NotaFiscal", "Dominio.ObjetosDeValor.Embarcador.NFe") \
    C(Canhoto2, Canhoto, "Canhoto", "Dominio.ObjetosDeValor.Embarcador.NFe") \
    C(Documentacao2, Documentacao, "Documentacao", "Dominio.ObjetosDeValor.Embarcador.Documentos")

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

#define CARGO_MEMBROS_Endereco2(X) \
    X(Bairro, texto, _, opcional, nil, "") \
    X(CEP, texto, _, opcional, nil, "") \
    X(CEPSemFormato, texto, _, opcional, nil, "") \
    X(Cidade, registro, Localidade2, opcional, nil, "") \
    X(CodigoIntegracao, texto, _, opcional, nil, "") \
    X(CodigoTelefonicoPais, texto, _, opcional, nil, "") \
    X(Complemento, texto, _, opcional, nil, "") \
    X(DDDTelefone, texto, _, opcional, nil, "") \
    X(DadosComplementares, registro, EnderecoDadosComplementares2, opcional, nil, "") \
    X(EnderecoConcatenado, texto, _, opcional, nil, "") \
    X(InscricaoEstadual, texto, _, opcional, nil, "") \
    X(Latitude, texto, _, opcional, nil, "") \
    X(Logradouro, texto, _, opcional, nil, "") \
    X(Longitude, texto, _, opcional, nil, "") \
    X(Numero, texto, _, opcional, nil, "") \
    X(Telefone, texto, _, opcional, nil, "") \
    X(Telefone2, texto, _, opcional, nil, "") \
    X(UF, texto, _, opcional, nil, "")

#define CARGO_MEMBROS_EnderecoDadosComplementares2(X) \
    X(Bairro, texto, _, opcional, nil, "") \
    X(Complemento, texto, _, opcional, nil, "") \
    X(Endereco, texto, _, opcional, nil, "") \
    X(NumeroLote, texto, _, opcional, nil, "")

#define CARGO_MEMBROS_Localidade2(X) \
    X(Atualizar, logico, _, opcional, nao, "") \
    X(Codigo, inteiro, _, opcional, nao, "") \
    X(CodigoDocumento, texto, _, opcional, nil, "") \
    X(CodigoIntegracao, texto, _, opcional, nil, "") \
    X(Descricao, texto, _, opcional, nil, "") \
    X(IBGE, inteiro, _, opcional, nao, "") \
    X(Pais, registro, Pais2, opcional, nil, "") \
    X(Regiao, registro, Regiao2, opcional, nil, "") \
    X(SiglaUF, texto, _, opcional, nil, "")

#define CARGO_MEMBROS_Regiao2(X) \
    X(CodigoIntegracao, texto, _, opcional, nil, "") \
    X(CodigoIntegracaoLocalidadePolo, texto, _, opcional, nil, "") \
    X(Descricao, texto, _, opcional, nil, "") \
    X(IBGELocalidadePolo, inteiro, _, opcional, nao, "")

#define CARGO_MEMBROS_Pais2(X) \
    X(CodigoPais, inteiro, _, opcional, nao, "") \
    X(NomePais, texto, _, opcional, nil, "") \
    X(SiglaPais, texto, _, opcional, nil, "")

#define CARGO_MEMBROS_Fronteira2(X) \
    X(CodigoFronteiraEmbarcador, texto, _, opcional, nil, "") \
    X(CodigoIntegracao, texto, _, opcional, nil, "") \
    X(Descricao, texto, _, opcional, nil, "") \
    X(FronteiraOutroLado, registro, Fronteira2, opcional, nil, "") \
    X(Localidade, registro, Localidade2, opcional, nil, "")

#define CARGO_MEMBROS_Cliente2(X) \
    X(Area, texto, _, opcional, nil, "") \
    X(Bairro, texto, _, opcional, nil, "") \
    X(CEP, texto, _, opcional, nil, "") \
    X(CPFCNPJ, texto, _, opcional, nil, "") \
    X(Cidade, texto, _, opcional, nil, "") \
    X(Cidades, lista, ArrayOfanyType, opcional, nil, "anyType") \
    X(ClassificacaoPessoaCor, texto, _, opcional, nil, "") \
    X(Codigo, real, _, opcional, nao, "") \
    X(CodigoAtividade, inteiro, _, opcional, nao, "") \
    X(CodigoIntegracao, texto, _, opcional, nil, "") \
    X(CodigoPais, inteiro, _, opcional, nao, "") \
    X(Complemento, texto, _, opcional, nil, "") \
    X(DataCadastro, texto, _, opcional, nil, "") \
    X(DescricaoAtividade, texto, _, opcional, nil, "") \
    X(DescricaoPais, texto, _, opcional, nil, "") \
    X(Emails, texto, _, opcional, nil, "") \
    X(EmailsContador, texto, _, opcional, nil, "") \
    X(EmailsContato, texto, _, opcional, nil, "") \
    X(EmailsTransportador, texto, _, opcional, nil, "") \
    X(Endereco, texto, _, opcional, nil, "") \
    X(Exportacao, logico, _, opcional, nao, "") \
    X(IM, texto, _, opcional, nil, "") \
    X(InscricaoSuframa, texto, _, opcional, nil, "") \
    X(Latitude, real, _, opcional, nao, "") \
    X(Localidade, inteiro, _, opcional, nao, "") \
    X(Longitude, real, _, opcional, nao, "") \
    X(Nome, texto, _, opcional, nil, "") \
    X(NomeFantasia, texto, _, opcional, nil, "") \
    X(Numero, texto, _, opcional, nil, "") \
    X(NumeroDocumentoExportacao, texto, _, opcional, nil, "") \
    X(PontoTransbordo, logico, _, opcional, nao, "") \
    X(RGIE, texto, _, opcional, nil, "") \
    X(Raio, inteiro, _, opcional, nao, "") \
    X(RazaoSocial, texto, _, opcional, nil, "") \
    X(SalvarEndereco, logico, _, opcional, nao, "") \
    X(SiglaPais, texto, _, opcional, nil, "") \
    X(StatusEmails, logico, _, opcional, nao, "") \
    X(StatusEmailsContador, logico, _, opcional, nao, "") \
    X(StatusEmailsContato, logico, _, opcional, nao, "") \
    X(StatusEmailsTransportador, logico, _, opcional, nao, "") \
    X(Subareas, lista, ArrayOfSubareaCliente, opcional, nil, "SubareaCliente") \
    X(Telefone1, texto, _, opcional, nil, "") \
    X(Telefone2, texto, _, opcional, nil, "") \
    X(Tipo, texto, _, opcional, nil, "") \
    X(TipoArea, enumeracao, TipoArea, opcional, nao, "") \
    X(UF, texto, _, opcional, nil, "")

#define CARGO_MEMBROS_SubareaCliente2(X) \
    X(Area, texto, _, opcional, nil, "") \
    X(Codigo, inteiro, _, opcional, nao, "") \
    X(CodigoCliente, real, _, opcional, nao, "") \
    X(Descricao, texto, _, opcional, nil, "") \
    X(TipoSubarea, enumeracao, TipoTipoSubareaCliente, opcional, nao, "")

#define CARGO_MEMBROS_Certificado2(X) \
    X(CertificadoAtivo, logico, _, opcional, nao, "") \
    X(DataFim, datahora, _, opcional, nao, "") \
    X(DataInicio, datahora, _, opcional, nao, "")

#define CARGO_MEMBROS_Banco2(X) \
    X(CodigoBanco, texto, _, opcional, nil, "") \
    X(NomeBanco, texto, _, opcional, nil, "")

#define CARGO_MEMBROS_GrupoPessoa2(X) \
    X(CodigoIntegracao, texto, _, opcional, nil, "") \
    X(Descricao, texto, _, opcional, nil, "") \
    X(ModelosVeiculares, lista, ArrayOfModeloVeicular, opcional, nil, "ModeloVeicular") \
    X(TiposOperacaoes, lista, ArrayOfTipoOperacao, opcional, nil, "TipoOperacao")

#define CARGO_MEMBROS_MesoRegiao2(X) \
    X(CodigoIntegracao, texto, _, opcional, nil, "") \
    X(Descricao, texto, _, opcional, nil, "")

#define CARGO_MEMBROS_Pessoa2(X) \
    X(AdicionarComoOutroEndereco, logico, _, opcional, nao, "") \
    X(AtualizarEnderecoPessoa, logico, _, opcional, nao, "") \
    X(CNAE, texto, _, opcional, nil, "") \
    X(CPFCNPJ, texto, _, opcional, nil, "") \
    X(Cliente, logico, _, opcional, nao, "") \
    X(ClienteExterior, logico, _, opcional, nao, "") \
    X(Codigo, texto, _, opcional, nil, "") \
    X(CodigoAtividade, inteiro, _, opcional, nao, "") \
    X(CodigoCategoria, texto, _, opcional, nil, "") \
    X(CodigoDocumento, texto, _, opcional, nil, "") \
    X(CodigoDocumentoFornecedor, texto, _, opcional, nil, "") \
    X(CodigoIntegracao, texto, _, opcional, nil, "") \
    X(DadosBancarios, registro, DadosBancarios2, opcional, nil, "") \
    X(Email, texto, _, opcional, nil, "") \
    X(EmailFatura, texto, _, opcional, nil, "") \
    X(Endereco, registro, Endereco2, opcional, nil, "") \
    X(ExigeAgendamento, logico, _, opcional, nil, "") \
    X(ExigirNumeroControleCliente, logico, _, opcional, nao, "") \
    X(ExigirNumeroNumeroReferenciaCliente, logico, _, opcional, nao, "") \
    X(Fornecedor, logico, _, opcional, nao, "") \
    X(GerarCIOT, logico, _, opcional, nil, "") \
    X(GrupoPessoa, registro, GrupoPessoa2, opcional, nil, "") \
    X(IM, texto, _, opcional, nil, "") \
    X(InativarCliente, logico, _, opcional, nao, "") \
    X(IndicadorIE, enumeracao, IndicadorIE, opcional, nil, "") \
    X(MesoRegiao, registro, MesoRegiao2, opcional, nil, "") \
    X(NaoEObrigatorioInformarNfeNaColeta, logico, _, opcional, nil, "") \
    X(NaoEnviarParaDocsys, logico, _, opcional, nao, "") \
    X(NaoExigePreenchimentoDeChecklistEntrega, logico, _, opcional, nil, "") \
    X(NomeFantasia, texto, _, opcional, nil, "") \
    X(NumeroCUITRUIT, texto, _, opcional, nil, "") \
    X(NumeroCartaoCIOT, texto, _, opcional, nil, "") \
    X(Observacao, texto, _, opcional, nil, "") \
    X(ParametroRateioFormulaExclusivo, enumeracao, ParametroRateioFormula, opcional, nao, "") \
    X(RGIE, texto, _, opcional, nil, "") \
    X(RNTRC, texto, _, opcional, nil, "") \
    X(RaioEmMetros, inteiro, _, opcional, nao, "") \
    X(RazaoSocial, texto, _, opcional, nil, "") \
    X(RegimeTributario, enumeracao, RegimeTributario, opcional, nao, "") \
    X(TipoEmissaoCTeDocumentosExclusivo, enumeracao, TipoEmissaoCTeDocumentos, opcional, nao, "") \
    X(TipoFavorecidoCIOT, enumeracao, TipoFavorecidoCIOT, opcional, nil, "") \
    X(TipoPagamentoCIOT, enumeracao, TipoPagamentoCIOT, opcional, nil, "") \
    X(TipoPessoa, enumeracao, TipoPessoa, opcional, nao, "")

#define CARGO_MEMBROS_DadosBancarios2(X) \
    X(Agencia, texto, _, opcional, nil, "") \
    X(Banco, registro, Banco2, opcional, nil, "") \
    X(DigitoAgencia, texto, _, opcional, nil, "") \
    X(NumeroConta, texto, _, opcional, nil, "") \
    X(PortadorConta, registro, Pessoa2, opcional, nil, "") \
    X(TipoContaBanco, enumeracao, TipoContaBanco, opcional, nao, "")

#define CARGO_MEMBROS_Empresa3(X) \
    X(Atividade, inteiro, _, opcional, nao, "") \
    X(Ativo, logico, _, opcional, nil, "") \
    X(CNPJ, texto, _, opcional, nil, "") \
    X(Certificado, registro, Certificado2, opcional, nil, "") \
    X(CodigoDocumento, texto, _, opcional, nil, "") \
    X(CodigoIntegracao, texto, _, opcional, nil, "") \
    X(DadosBancarios, registro, DadosBancarios2, opcional, nil, "") \
    X(Emails, texto, _, opcional, nil, "") \
    X(EmissaoDocumentosForaDoSistema, logico, _, opcional, nao, "") \
    X(Endereco, registro, Endereco2, opcional, nil, "") \
    X(IE, texto, _, opcional, nil, "") \
    X(InscricaoMunicipal, texto, _, opcional, nil, "") \
    X(InscricaoST, texto, _, opcional, nil, "") \
    X(LiberacaoParaPagamentoAutomatico, logico, _, opcional, nao, "") \
    X(NomeFantasia, texto, _, opcional, nil, "") \
    X(RNTRC, texto, _, opcional, nil, "") \
    X(RazaoSocial, texto, _, opcional, nil, "") \
    X(RegimeTributario, enumeracao, RegimeTributario, opcional, nao, "") \
    X(SimplesNacional, logico, _, opcional, nao, "")

#define CARGO_MEMBROS_Empresa4(X) \
    X(ANTT, texto, _, opcional, nil, "") \
    X(Bairro, texto, _, opcional, nil, "") \
    X(CEP, texto, _, opcional, nil, "") \
    X(CNAE, texto, _, opcional, nil, "") \
    X(CNPJ, texto, _, opcional, nil, "") \
    X(CodigoIBGECidade, inteiro, _, opcional, nao, "") \
    X(CodigoIntegracao, texto, _, opcional, nil, "") \
    X(Complemento, texto, _, opcional, nil, "") \
    X(Contato, texto, _, opcional, nil, "") \
    X(DataEmissaoANTT, texto, _, opcional, nil, "") \
    X(DataFinalCertificado, texto, _, opcional, nil, "") \
    X(DataInicialCertificado, texto, _, opcional, nil, "") \
    X(DataValidadeANTT, texto, _, opcional, nil, "") \
    X(Email, texto, _, opcional, nil, "") \
    X(EmailAdministrativo, texto, _, opcional, nil, "") \
    X(EmailContador, texto, _, opcional, nil, "") \
    X(Endereco, texto, _, opcional, nil, "") \
    X(Fax, texto, _, opcional, nil, "") \
    X(InscricaoEstadual, texto, _, opcional, nil, "") \
    X(Inscricao_ST, texto, _, opcional, nil, "") \
    X(NomeContador, texto, _, opcional, nil, "") \
    X(NomeFantasia, texto, _, opcional, nil, "") \
    X(Numero, texto, _, opcional, nil, "") \
    X(OptanteSimplesNacional, logico, _, opcional, nil, "") \
    X(RazaoSocial, texto, _, opcional, nil, "") \
    X(Responsavel, texto, _, opcional, nil, "") \
    X(SenhaCertificado, texto, _, opcional, nil, "") \
    X(SerieCertificado, texto, _, opcional, nil, "") \
    X(Status, texto, _, opcional, nil, "") \
    X(StatusEmail, logico, _, opcional, nao, "") \
    X(StatusEmailAdministrativo, logico, _, opcional, nao, "") \
    X(StatusEmailContador, logico, _, opcional, nao, "") \
    X(Suframa, texto, _, opcional, nil, "") \
    X(Telefone, texto, _, opcional, nil, "") \
    X(TelefoneContador, texto, _, opcional, nil, "") \
    X(TelefoneContato, texto, _, opcional, nil, "") \
    X(TipoInclusaoPedagioBaseCalculoICMS, enumeracao, TipoInclusaoPedagioBaseCalculoICMS, opcional, nao, "")

#define CARGO_MEMBROS_Filial3(X) \
    X(CNPJ, texto, _, opcional, nil, "") \
    X(Codigo, inteiro, _, opcional, nao, "") \
    X(NomeFantasia, texto, _, opcional, nil, "") \
    X(RazaoSocial, texto, _, opcional, nil, "")

#define CARGO_MEMBROS_Filial4(X) \
    X(Ativo, logico, _, opcional, nao, "") \
    X(CNPJ, texto, _, opcional, nil, "") \
    X(CodigoAtividade, inteiro, _, opcional, nao, "") \
    X(CodigoIntegracao, texto, _, opcional, nil, "") \
    X(Descricao, texto, _, opcional, nil, "") \
    X(Endereco, registro, Endereco2, opcional, nil, "") \
    X(TipoFilial, enumeracao, TipoFilial, opcional, nao, "")

#define CARGO_MEMBROS_Motorista5(X) \
    X(Ativo, logico, _, opcional, nao, "") \
    X(CPF, texto, _, opcional, nil, "") \
    X(Codigo, inteiro, _, opcional, nao, "") \
    X(Excluir, logico, _, opcional, nao, "") \
    X(Nome, texto, _, opcional, nil, "")

#define CARGO_MEMBROS_Motorista6(X) \
    X(Ativo, logico, _, opcional, nil, "") \
    X(CPF, texto, _, opcional, nil, "") \
    X(CategoriaCNH, texto, _, opcional, nil, "") \
    X(Codigo, inteiro, _, opcional, nao, "") \
    X(CodigoIntegracao, texto, _, opcional, nil, "") \
    X(DadosBancarios, registro, DadosBancarios2, opcional, nil, "") \
    X(DataAdmissao, texto, _, opcional, nil, "") \
    X(DataEmissaoRG, texto, _, opcional, nil, "") \
    X(DataHabilitacao, texto, _, opcional, nil, "") \
    X(DataNascimento, texto, _, opcional, nil, "") \
    X(DataSuspensaoFim, texto, _, opcional, nil, "") \
    X(DataSuspensaoInicio, texto, _, opcional, nil, "") \
    X(DataValidadeGR, texto, _, opcional, nil, "") \
    X(DataVencimentoHabilitacao, texto, _, opcional, nil, "") \
    X(Email, texto, _, opcional, nil, "") \
    X(Endereco, registro, Endereco2, opcional, nil, "") \
    X(Escolaridade, enumeracao, Escolaridade, opcional, nil, "") \
    X(EstadoCivil, enumeracao, EstadoCivil, opcional, nil, "") \
    X(EstadoRG, texto, _, opcional, nil, "") \
    X(ListaContatos, lista, ArrayOfMotoristaContato, opcional, nil, "MotoristaContato") \
    X(ListaDadosBancarios, lista, ArrayOfDadosBancarios, opcional, nil, "DadosBancarios") \
    X(MotivoBloqueio, texto, _, opcional, nil, "") \
    X(Nome, texto, _, opcional, nil, "") \
    X(NumeroCartao, texto, _, opcional, nil, "") \
    X(NumeroHabilitacao, texto, _, opcional, nil, "") \
    X(NumeroPISPASEP, texto, _, opcional, nil, "") \
    X(OrgaoEmissorRG, enumeracao, OrgaoEmissorRG, opcional, nil, "") \
    X(RG, texto, _, opcional, nil, "") \
    X(Transportador, registro, Empresa3, opcional, nil, "") \
    X(tipoMotorista, enumeracao, TipoMotorista, opcional, nao, "")

#define CARGO_MEMBROS_MotoristaContato2(X) \
    X(CPF, texto, _, opcional, nil, "") \
    X(DataNascimento, texto, _, opcional, nil, "") \
    X(Email, texto, _, opcional, nil, "") \
    X(Nome, texto, _, opcional, nil, "") \
    X(Telefone, texto, _, opcional, nil, "") \
    X(TipoParentesco, enumeracao, TipoParentesco, opcional, nao, "")

#define CARGO_MEMBROS_Funcionario2(X) \
    X(CNPJ, texto, _, opcional, nil, "") \
    X(CPF, texto, _, opcional, nil, "") \
    X(CodigoIntegracao, texto, _, opcional, nil, "") \
    X(Email, texto, _, opcional, nil, "") \
    X(Login, texto, _, opcional, nil, "") \
    X(Nome, texto, _, opcional, nil, "") \
    X(PerfilAcesso, registro, PerfilAcesso2, opcional, nil, "") \
    X(RG, texto, _, opcional, nil, "") \
    X(Telefone, texto, _, opcional, nil, "") \
    X(TipoComercial, enumeracao, TipoComercial, opcional, nao, "")

#define CARGO_MEMBROS_PerfilAcesso2(X) \
    X(CodigoIntegracao, texto, _, opcional, nil, "") \
    X(Descricao, texto, _, opcional, nil, "") \
    X(HorarioFinalAcesso, texto, _, opcional, nil, "") \
    X(HorarioInicioAcesso, texto, _, opcional, nil, "") \
    X(Protocolo, inteiro, _, opcional, nao, "") \
    X(Situacao, texto, _, opcional, nil, "")

#define CARGO_MEMBROS_ModeloVeicular2(X) \
    X(CodigoAgrupamentoCarga, texto, _, opcional, nil, "") \
    X(CodigoIntegracao, texto, _, opcional, nil, "") \
    X(CodigoInterno, inteiro, _, opcional, nao, "") \
    X(Descricao, texto, _, opcional, nil, "") \
    X(DivisaoCapacidade, lista, ArrayOfDivisaoCapacidadeModeloVeicular, opcional, nil, "DivisaoCapacidadeModeloVeicular") \
    X(QuantidadeExtraExcedenteTolerado, decimal, _, opcional, nao, "") \
    X(TipoModeloVeicular, enumeracao, TipoModeloVeicularCarga, opcional, nao, "")

#define CARGO_MEMBROS_DivisaoCapacidadeModeloVeicular2(X) \
    X(Capacidade, decimal, _, opcional, nao, "") \
    X(Codigo, inteiro, _, opcional, nao, "") \
    X(Coluna, inteiro, _, opcional, nil, "") \
    X(Descricao, texto, _, opcional, nil, "") \
    X(Piso, inteiro, _, opcional, nil, "") \
    X(UnidadeDeMedida, registro, UnidadeDeMedida2, opcional, nil, "")

#define CARGO_MEMBROS_UnidadeDeMedida2(X) \
    X(Codigo, inteiro, _, opcional, nao, "") \
    X(Descricao, texto, _, opcional, nil, "") \
    X(UnidadeMedida, enumeracao, UnidadeMedida2, opcional, nao, "")

#define CARGO_MEMBROS_TipoOperacao2(X) \
    X(Atualizar, logico, _, opcional, nao, "") \
    X(BloquearEmissaoDeEntidadeSemCadastro, logico, _, opcional, nao, "") \
    X(BloquearEmissaoDosDestinatario, logico, _, opcional, nao, "") \
    X(CNPJsDaOperacao, lista, ArrayOfstring, opcional, nil, "string") \
    X(CNPJsDestinatariosNaoAutorizados, lista, ArrayOfstring, opcional, nil, "string") \
    X(CodigoIntegracao, texto, _, opcional, nil, "") \
    X(Descricao, texto, _, opcional, nil, "") \
    X(ModalPropostaMultimodal, enumeracao, ModalPropostaMultimodal, opcional, nao, "") \
    X(TipoCobrancaMultimodal, enumeracao, TipoCobrancaMultimodal, opcional, nao, "") \
    X(TipoPropostaMultimodal, enumeracao, TipoPropostaMultimodal, opcional, nao, "") \
    X(TipoServicoMultimodal, enumeracao, TipoServicoMultimodal, opcional, nao, "")

#define CARGO_MEMBROS_Anexo2(X) \
    X(Arquivo, texto, _, opcional, nil, "") \
    X(Extensao, texto, _, opcional, nil, "") \
    X(Nome, texto, _, opcional, nil, "")

#define CARGO_MEMBROS_Averbacao2(X) \
    X(CNPJResponsavel, texto, _, opcional, nil, "") \
    X(CNPJSeguradora, texto, _, opcional, nil, "") \
    X(NomeSeguradora, texto, _, opcional, nil, "") \
    X(NumeroApolice, texto, _, opcional, nil, "") \
    X(NumeroAverbacao, texto, _, opcional, nil, "")

#define CARGO_MEMBROS_Veiculo4(X) \
    X(Anexos, lista, ArrayOfAnexo, opcional, nil, "Anexo") \
    X(AnoFabricacao, inteiro, _, opcional, nao, "") \
    X(AnoModelo, inteiro, _, opcional, nao, "") \
    X(Ativo, logico, _, opcional, nao, "") \
    X(CapacidadeKG, inteiro, _, opcional, nao, "") \
    X(CapacidadeM3, inteiro, _, opcional, nao, "") \
    X(CapacidadeMaximaTanque, decimal, _, opcional, nao, "") \
    X(CentroResultado, registro, CentroResultado3, opcional, nil, "") \
    X(Codigo, inteiro, _, opcional, nao, "") \
    X(Cor, texto, _, opcional, nil, "") \
    X(DataAquisicao, texto, _, opcional, nil, "") \
    X(DataRetiradaCtrn, texto, _, opcional, nil, "") \
    X(DataSuspensaoFim, texto, _, opcional, nil, "") \
    X(DataSuspensaoInicio, texto, _, opcional, nil, "") \
    X(DataValidadeGR, texto, _, opcional, nil, "") \
    X(DescricaoMarcaVeiculo, texto, _, opcional, nil, "") \
    X(DescricaoModeloVeiculo, texto, _, opcional, nil, "") \
    X(Equipamentos, lista, ArrayOfEquipamento, opcional, nil, "Equipamento") \
    X(GrupoPessoaSegmento, registro, GrupoPessoa2, opcional, nil, "") \
    X(KilometragemAtual, inteiro, _, opcional, nao, "") \
    X(MaxGross, inteiro, _, opcional, nao, "") \
    X(Modelo, registro, Modelo2, opcional, nil, "") \
    X(ModeloVeicular, registro, ModeloVeicular2, opcional, nil, "") \
    X(MotivoBloqueio, texto, _, opcional, nil, "") \
    X(Motoristas, lista, ArrayOfMotorista2, opcional, nil, "Motorista") \
    X(NumeroCartaoValePedagio, texto, _, opcional, nil, "") \
    X(NumeroChassi, texto, _, opcional, nil, "") \
    X(NumeroContainer, texto, _, opcional, nil, "") \
    X(NumeroEquipamentoRastreador, texto, _, opcional, nil, "") \
    X(NumeroFrota, texto, _, opcional, nil, "") \
    X(NumeroMotor, texto, _, opcional, nil, "") \
    X(OrdemReboque, inteiro, _, opcional, nao, "") \
    X(Placa, texto, _, opcional, nil, "") \
    X(PossuiRastreador, logico, _, opcional, nao, "") \
    X(PossuiTagValePedagio, logico, _, opcional, nil, "") \
    X(Proprietario, registro, Proprietario2, opcional, nil, "") \
    X(RNTC, texto, _, opcional, nil, "") \
    X(Reboques, lista, ArrayOfVeiculo2, opcional, nil, "Veiculo") \
    X(Renavam, texto, _, opcional, nil, "") \
    X(SegmentoVeiculo, registro, SegmentoVeiculo2, opcional, nil, "") \
    X(Tara, inteiro, _, opcional, nao, "") \
    X(TaraContainer, inteiro, _, opcional, nao, "") \
    X(TecnologiaRastreador, registro, TecnologiaRastreador2, opcional, nil, "") \
    X(TipoCarroceria, enumeracao, TipoCarroceria, opcional, nao, "") \
    X(TipoComunicacaoRastreador, registro, TipoComunicacaoRastreador2, opcional, nil, "") \
    X(TipoPropriedadeVeiculo, enumeracao, TipoPropriedadeVeiculo, opcional, nao, "") \
    X(TipoRodado, enumeracao, TipoRodado, opcional, nao, "") \
    X(TipoTagValePedagio, enumeracao, ModoCompraValePedagioTarget, opcional, nil, "") \
    X(TipoVeiculo, enumeracao, TipoVeiculo, opcional, nao, "") \
    X(Transportador, registro, Empresa3, opcional, nil, "") \
    X(UF, texto, _, opcional, nil, "") \
    X(ValorContainerAverbacao, decimal, _, opcional, nao, "") \
    X(XCampo, texto, _, opcional, nil, "") \
    X(XTexto, texto, _, opcional, nil, "")

#define CARGO_MEMBROS_Proprietario2(X) \
    X(CIOT, texto, _, opcional, nil, "") \
    X(FornecedorValePedagio, registro, Pessoa2, opcional, nil, "") \
    X(NumeroCompraValePedagio, texto, _, opcional, nil, "") \
    X(ResponsavelValePedagio, registro, Pessoa2, opcional, nil, "") \
    X(TipoTACVeiculo, enumeracao, TipoProprietarioVeiculo, opcional, nao, "") \
    X(TransportadorTerceiro, registro, Empresa3, opcional, nil, "") \
    X(ValorValePedagio, decimal, _, opcional, nao, "")

#define CARGO_MEMBROS_Modelo2(X) \
    X(Ativo, logico, _, opcional, nao, "") \
    X(CodigoFIPE, texto, _, opcional, nil, "") \
    X(CodigoIntegracao, texto, _, opcional, nil, "") \
    X(Descricao, texto, _, opcional, nil, "") \
    X(Marca, registro, Marca2, opcional, nil, "") \
    X(NumeroEixos, inteiro, _, opcional, nao, "") \
    X(PossuiArla32, logico, _, opcional, nao, "")

#define CARGO_MEMBROS_Marca2(X) \
    X(Ativo, logico, _, opcional, nao, "") \
    X(CodigoIntegracao, texto, _, opcional, nil, "") \
    X(Descricao, texto, _, opcional, nil, "") \
    X(TipoVeiculo, enumeracao, TipoVeiculo, opcional, nao, "")

#define CARGO_MEMBROS_Equipamento2(X) \
    X(AnoFabricacao, inteiro, _, opcional, nao, "") \
    X(AnoModelo, inteiro, _, opcional, nao, "") \
    X(Ativo, logico, _, opcional, nao, "") \
    X(CapacidadeTanque, decimal, _, opcional, nao, "") \
    X(CentroResultado, registro, CentroResultado3, opcional, nil, "") \
    X(Chassi, texto, _, opcional, nil, "") \
    X(Codigo, inteiro, _, opcional, nao, "") \
    X(Cor, texto, _, opcional, nil, "") \
    X(DataAquisicao, texto, _, opcional, nil, "") \
    X(Descricao, texto, _, opcional, nil, "") \
    X(Hodometro, decimal, _, opcional, nao, "") \
    X(Horimetro, decimal, _, opcional, nao, "") \
    X(Marca, texto, _, opcional, nil, "") \
    X(Modelo, texto, _, opcional, nil, "") \
    X(Numero, texto, _, opcional, nil, "") \
    X(Renavan, texto, _, opcional, nil, "") \
    X(Segmento, texto, _, opcional, nil, "")

#define CARGO_MEMBROS_CentroResultado3(X) \
    X(Codigo, inteiro, _, opcional, nao, "") \
    X(Descricao, texto, _, opcional, nil, "")

#define CARGO_MEMBROS_SegmentoVeiculo2(X) \
    X(Codigo, inteiro, _, opcional, nao, "") \
    X(Descricao, texto, _, opcional, nil, "")

#define CARGO_MEMBROS_TecnologiaRastreador2(X) \
    X(CodigoIntegracao, texto, _, opcional, nil, "") \
    X(CodigoInterno, inteiro, _, opcional, nao, "") \
    X(Descricao, texto, _, opcional, nil, "")

#define CARGO_MEMBROS_TipoComunicacaoRastreador2(X) \
    X(CodigoIntegracao, texto, _, opcional, nil, "") \
    X(Descricao, texto, _, opcional, nil, "")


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

#define CARGO_MEMBROS_FinalidadeProduto2(X) \
    X(CodigoIntegracao, texto, _, opcional, nil, "") \
    X(Descricao, texto, _, opcional, nil, "") \
    X(PlanoContaCredito, registro, PlanoDeConta2, opcional, nil, "") \
    X(PlanoContaDebito, registro, PlanoDeConta2, opcional, nil, "")

#define CARGO_MEMBROS_PlanoDeConta2(X) \
    X(Codigo, inteiro, _, opcional, nao, "") \
    X(CodigoIntegracao, texto, _, opcional, nil, "") \
    X(Descricao, texto, _, opcional, nil, "") \
    X(Plano, texto, _, opcional, nil, "")

#define CARGO_MEMBROS_MarcaProduto2(X) \
    X(CodigoIntegracao, texto, _, opcional, nil, "") \
    X(Descricao, texto, _, opcional, nil, "")

#define CARGO_MEMBROS_Lote2(X) \
    X(DataFabricacao, datahora, _, opcional, nao, "") \
    X(DataValidade, datahora, _, opcional, nao, "") \
    X(NumeroLote, texto, _, opcional, nil, "") \
    X(QuantidadeLote, decimal, _, opcional, nao, "")

#define CARGO_MEMBROS_Filiais2(X) \
    X(CodigoIntegracao, texto, _, opcional, nil, "") \
    X(NCM, texto, _, opcional, nil, "") \
    X(Situacao, enumeracao, SituacaoFilial, opcional, nao, "") \
    X(UsoMaterial, enumeracao, UsoMaterial, opcional, nao, "")

#define CARGO_MEMBROS_Organizacao2(X) \
    X(Canal, texto, _, opcional, nil, "") \
    X(CodigoIntegracao, texto, _, opcional, nil, "") \
    X(DescricaoHierarquia, texto, _, opcional, nil, "") \
    X(Hierarquia, texto, _, opcional, nil, "") \
    X(Nivel, texto, _, opcional, nil, "") \
    X(Setor, texto, _, opcional, nil, "")

#define CARGO_MEMBROS_LinhaSeparacao2(X) \
    X(CodigoIntegracao, texto, _, opcional, nil, "") \
    X(Descricao, texto, _, opcional, nil, "") \
    X(Filial, registro, Filial4, opcional, nil, "") \
    X(NivelPrioridade, inteiro, _, opcional, nao, "") \
    X(Roteiriza, logico, _, opcional, nao, "")

#define CARGO_MEMBROS_EnderecoProduto2(X) \
    X(CodigoIntegracao, texto, _, opcional, nil, "") \
    X(Descricao, texto, _, opcional, nil, "") \
    X(Filial, registro, Filial4, opcional, nil, "") \
    X(NivelPrioridade, inteiro, _, opcional, nao, "")

#define CARGO_MEMBROS_TipoEmbalagem2(X) \
    X(CodigoIntegracao, texto, _, opcional, nil, "") \
    X(Descricao, texto, _, opcional, nil, "")

#define CARGO_MEMBROS_ProdutoDivisaoCapacidade2(X) \
    X(Capacidade, decimal, _, opcional, nao, "") \
    X(Coluna, inteiro, _, opcional, nil, "") \
    X(Descricao, texto, _, opcional, nil, "") \
    X(Piso, inteiro, _, opcional, nil, "") \
    X(Quantidade, decimal, _, opcional, nao, "") \
    X(QuantidadePlanejada, decimal, _, opcional, nao, "") \
    X(UnidadeDeMedida, registro, UnidadeDeMedida2, opcional, nil, "")

#define CARGO_MEMBROS_Deposito2(X) \
    X(CodigoIntegracao, texto, _, opcional, nil, "") \
    X(Descricao, texto, _, opcional, nil, "")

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

#define CARGO_MEMBROS_RateioFreteProdutoComponentes2(X) \
    X(CodigoIntegracaoComponente, texto, _, opcional, nil, "") \
    X(DescricaoComponente, texto, _, opcional, nil, "") \
    X(ValorRateadoComponete, decimal, _, opcional, nao, "")

#define CARGO_MEMBROS_CanalEntrega2(X) \
    X(CodigoIntegracao, texto, _, opcional, nil, "") \
    X(Descricao, texto, _, opcional, nil, "") \
    X(Filial, registro, Filial4, opcional, nil, "")

#define CARGO_MEMBROS_CanalVenda2(X) \
    X(CodigoIntegracao, texto, _, opcional, nil, "") \
    X(Descricao, texto, _, opcional, nil, "") \
    X(Filial, registro, Filial4, opcional, nil, "")

#define CARGO_MEMBROS_BlocosPedidosCarregamento2(X) \
    X(BlocosCarregamento, lista, ArrayOfBlocoCarregamento, opcional, nil, "BlocoCarregamento") \
    X(ProtocoloPedido, inteiro, _, opcional, nao, "")

#define CARGO_MEMBROS_BlocoCarregamento3(X) \
    X(Bloco, texto, _, opcional, nil, "") \
    X(Codigo, inteiro, _, opcional, nao, "")

#define CARGO_MEMBROS_Volume2(X) \
    X(Especie, texto, _, opcional, nil, "") \
    X(MarcaVolume, texto, _, opcional, nil, "") \
    X(Numeracao, texto, _, opcional, nil, "") \
    X(NumeroLacre, texto, _, opcional, nil, "") \
    X(PesoBruto, decimal, _, opcional, nao, "") \
    X(PesoLiquido, decimal, _, opcional, nao, "") \
    X(Quantidade, inteiro, _, opcional, nao, "")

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

#define CARGO_MEMBROS_DocumentoTransporte2(X) \
    X(DataCriacaoCarga, texto, _, opcional, nil, "") \
    X(DataInicioCarregamento, texto, _, opcional, nil, "") \
    X(DataTerminoCarregamento, texto, _, opcional, nil, "") \
    X(DocumentoGlobalizado, logico, _, opcional, nao, "") \
    X(ExternalID1, texto, _, opcional, nil, "") \
    X(ExternalID2, texto, _, opcional, nil, "") \
    X(Filial, registro, Filial3, opcional, nil, "") \
    X(InformacoesAdicionais, registro, InformacoesAdicionais2, opcional, nil, "") \
    X(Lacres, lista, ArrayOfstring, opcional, nil, "string") \
    X(Motoristas, lista, ArrayOfMotorista, opcional, nil, "Motorista") \
    X(NumeroCarga, texto, _, opcional, nil, "") \
    X(Pedido, lista, ArrayOfPedido2, opcional, nil, "Pedido") \
    X(TipoCargaEmbarcador, registro, TipoCargaEmbarcador2, opcional, nil, "") \
    X(TipoDT, registro, TipoDT2, opcional, nil, "") \
    X(TipoOperacao, registro, TipoOperacao2, opcional, nil, "") \
    X(TransportadoraEmitente, registro, Empresa3, opcional, nil, "") \
    X(UnidadeNegocio, registro, UnidadeNegocio2, opcional, nil, "") \
    X(Veiculo, registro, Veiculo3, opcional, nil, "")

#define CARGO_MEMBROS_Veiculo3(X) \
    X(Placa, texto, _, opcional, nil, "") \
    X(Reboques, lista, ArrayOfVeiculo, opcional, nil, "Veiculo")

#define CARGO_MEMBROS_Motorista4(X) \
    X(CPF, texto, _, opcional, nil, "") \
    X(Nome, texto, _, opcional, nil, "")

#define CARGO_MEMBROS_Pedido5(X) \
    X(ProtocoloPedido, texto, _, opcional, nil, "") \
    X(Stage, lista, ArrayOfStage, opcional, nil, "Stage") \
    X(TipoPercurso, registro, TipoPercurso2, opcional, nil, "")

#define CARGO_MEMBROS_Stage2(X) \
    X(Agrupamento, texto, _, opcional, nil, "") \
    X(CanalEntrega, registro, CanalEntrega2, opcional, nil, "") \
    X(CanalVenda, registro, CanalVenda2, opcional, nil, "") \
    X(Distancia, decimal, _, opcional, nao, "") \
    X(Expedidor, registro, Cliente2, opcional, nil, "") \
    X(ModeloVeicular, registro, ModeloVeicular2, opcional, nil, "") \
    X(NaoPossuiValePedagio, logico, _, opcional, nao, "") \
    X(NumeroStage, texto, _, opcional, nil, "") \
    X(NumeroVeiculo, inteiro, _, opcional, nao, "") \
    X(OrdemEntrega, inteiro, _, opcional, nao, "") \
    X(Recebedor, registro, Cliente2, opcional, nil, "") \
    X(RelevanciaCusto, logico, _, opcional, nao, "") \
    X(TipoModal, enumeracao, TipoModal, opcional, nao, "") \
    X(TipoPercurso, enumeracao, Vazio, opcional, nao, "")

#define CARGO_MEMBROS_TipoPercurso2(X) \
    X(Codigo, inteiro, _, opcional, nao, "") \
    X(Descricao, texto, _, opcional, nil, "")

#define CARGO_MEMBROS_TipoCargaEmbarcador2(X) \
    X(CNPJsDoTipoCargaNoEmbarcador, lista, ArrayOfstring, opcional, nil, "string") \
    X(ClasseONU, texto, _, opcional, nil, "") \
    X(CodigoIntegracao, texto, _, opcional, nil, "") \
    X(CodigoPSNONU, texto, _, opcional, nil, "") \
    X(Descricao, texto, _, opcional, nil, "") \
    X(ObservacaoONU, texto, _, opcional, nil, "") \
    X(SequenciaONU, texto, _, opcional, nil, "")

#define CARGO_MEMBROS_InformacoesAdicionais2(X) \
    X(GlobalStatus, texto, _, opcional, nil, "")

#define CARGO_MEMBROS_TipoDT2(X) \
    X(CodigoIntegracao, texto, _, opcional, nil, "") \
    X(Descricao, texto, _, opcional, nil, "")

#define CARGO_MEMBROS_UnidadeNegocio2(X) \
    X(CodigoIntegracao, texto, _, opcional, nil, "") \
    X(Descricao, texto, _, opcional, nil, "")

#define CARGO_MEMBROS_EnvioCancelamentoCarga2(X) \
    X(AverbacaoCTes, lista, ArrayOfEnvioCancelamentoAverbacaoCTe, opcional, nil, "EnvioCancelamentoAverbacaoCTe") \
    X(CTes, lista, ArrayOfEnvioCancelamentoCTe, opcional, nil, "EnvioCancelamentoCTe") \
    X(CancelarDocumentosEmitidosNoEmbarcador, logico, _, opcional, nao, "") \
    X(DataCancelamento, datahora, _, opcional, nil, "") \
    X(DuplicarCarga, logico, _, opcional, nao, "") \
    X(EnviouAverbacoesCTesParaCancelamento, logico, _, opcional, nao, "") \
    X(Justificativa, registro, Justificativa2, opcional, nil, "") \
    X(JustificativaCancelamento, registro, JustificativaCancelamento2, opcional, nil, "") \
    X(LiberarPedidosParaMontagemCarga, logico, _, opcional, nao, "") \
    X(MotivoCancelamento, texto, _, opcional, nil, "") \
    X(OperadorResponsavel, texto, _, opcional, nil, "") \
    X(ProtocoloCarga, inteiro, _, opcional, nao, "") \
    X(Situacao, enumeracao, SituacaoCancelamentoCarga, opcional, nao, "") \
    X(SituacaoCargaNoCancelamento, enumeracao, SituacaoCarga, opcional, nao, "") \
    X(Tipo, enumeracao, TipoCancelamentoCarga, opcional, nao, "") \
    X(Usuario, texto, _, opcional, nil, "")

#define CARGO_MEMBROS_EnvioCancelamentoCTe2(X) \
    X(Cancelado, texto, _, opcional, nil, "") \
    X(ChaveCTe, texto, _, opcional, nil, "") \
    X(DataAnulacao, datahora, _, opcional, nil, "") \
    X(DataCancelamento, datahora, _, opcional, nil, "") \
    X(DataRetornoSefaz, datahora, _, opcional, nil, "") \
    X(MensagemRetornoSefaz, texto, _, opcional, nil, "") \
    X(ObservacaoCancelamento, texto, _, opcional, nil, "") \
    X(ProtocoloCancelamentoInutilizacao, texto, _, opcional, nil, "") \
    X(Status, texto, _, opcional, nil, "")

#define CARGO_MEMBROS_EnvioCancelamentoAverbacaoCTe2(X) \
    X(ChaveCTe, texto, _, opcional, nil, "") \
    X(CodigoIntegracao, inteiro, _, opcional, nao, "") \
    X(CodigoRetorno, texto, _, opcional, nil, "") \
    X(DataRetorno, datahora, _, opcional, nil, "") \
    X(MensagemRetorno, texto, _, opcional, nil, "") \
    X(Protocolo, texto, _, opcional, nil, "") \
    X(Status, enumeracao, StatusAverbacaoCTe, opcional, nao, "") \
    X(Tipo, enumeracao, TipoAverbacaoCTe, opcional, nao, "")

#define CARGO_MEMBROS_Justificativa2(X) \
    X(Codigo, inteiro, _, opcional, nao, "") \
    X(CodigoIntegradao, texto, _, opcional, nil, "") \
    X(Descricao, texto, _, opcional, nil, "")

#define CARGO_MEMBROS_JustificativaCancelamento2(X) \
    X(Codigo, inteiro, _, opcional, nao, "") \
    X(CodigoIntegradao, texto, _, opcional, nil, "") \
    X(Descricao, texto, _, opcional, nil, "")

#define CARGO_MEMBROS_CargaCancelamento3(X) \
    X(DataCancelamento, datahora, _, opcional, nil, "") \
    X(MotivoCancelamento, texto, _, opcional, nil, "") \
    X(PossuiDocumentoCancelado, logico, _, opcional, nao, "") \
    X(ProtocoloCancelamento, inteiro, _, opcional, nao, "") \
    X(ProtocoloCarga, inteiro, _, opcional, nao, "")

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

#define CARGO_MEMBROS_Componente2(X) \
    X(CodigoIntegracao, texto, _, opcional, nil, "") \
    X(Descricao, texto, _, opcional, nil, "") \
    X(TipoComponenteFrete, enumeracao, TipoComponenteFrete, opcional, nao, "")

#define CARGO_MEMBROS_ComponenteAdicional2(X) \
    X(Componente, registro, Componente2, opcional, nil, "") \
    X(DescontarValorTotalAReceber, logico, _, opcional, nao, "") \
    X(IncluirBaseCalculoICMS, logico, _, opcional, nao, "") \
    X(ValorComponente, decimal, _, opcional, nao, "")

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

#define CARGO_MEMBROS_FreteValor2(X) \
    X(ComponentesAdicionais, lista, ArrayOfComponenteAdicional, opcional, nil, "ComponenteAdicional") \
    X(FreteFilialEmissora, decimal, _, opcional, nao, "") \
    X(FreteProprio, decimal, _, opcional, nao, "") \
    X(ICMS, registro, ICMS2, opcional, nil, "") \
    X(ISS, registro, ISS2, opcional, nil, "") \
    X(ValorAReceberSemImpostoIncluso, decimal, _, opcional, nao, "") \
    X(ValorPrestacaoServico, decimal, _, opcional, nao, "") \
    X(ValorTotalAReceber, decimal, _, opcional, nao, "")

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

#define CARGO_MEMBROS_ISS2(X) \
    X(Aliquota, decimal, _, opcional, nao, "") \
    X(IncluirISSBaseCalculo, logico, _, opcional, nao, "") \
    X(PercentualRetencao, decimal, _, opcional, nao, "") \
    X(ValorBaseCalculoISS, decimal, _, opcional, nao, "") \
    X(ValorISS, decimal, _, opcional, nao, "") \
    X(ValorRetencaoISS, decimal, _, opcional, nao, "")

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

#define CARGO_MEMBROS_BlocoCarregamento4(X) \
    X(CodigoIntegracao, texto, _, opcional, nil, "") \
    X(Descricao, texto, _, opcional, nil, "")

#define CARGO_MEMBROS_CentroCusto2(X) \
    X(CodigoIntegracao, texto, _, opcional, nil, "") \
    X(Descricao, texto, _, opcional, nil, "")

#define CARGO_MEMBROS_Distribuicao2(X) \
    X(TipoOperacao, registro, TipoOperacao2, opcional, nil, "") \
    X(TransportadorDistribuidor, registro, Empresa3, opcional, nil, "") \
    X(Veiculo, registro, Veiculo4, opcional, nil, "")

#define CARGO_MEMBROS_Doca2(X) \
    X(CodigoIntegracao, texto, _, opcional, nil, "")

#define CARGO_MEMBROS_EmpresaResponsavel2(X) \
    X(CodigoIntegracao, texto, _, opcional, nil, "") \
    X(Descricao, texto, _, opcional, nil, "")

#define CARGO_MEMBROS_FaixaTemperatura2(X) \
    X(CodigoIntegracao, texto, _, opcional, nil, "") \
    X(Descricao, texto, _, opcional, nil, "")

#define CARGO_MEMBROS_TipoDetalhe2(X) \
    X(CodigoIntegracao, texto, _, opcional, nil, "") \
    X(Descricao, texto, _, opcional, nil, "")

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

#define CARGO_DECLARA_MEMBRO(...) FREIGHT_DECLARA_MEMBRO(::freight::cargo, __VA_ARGS__)
#define CARGO_DECLARA_CLASSE(Classe, Elemento, xml, caminho) \
    FREIGHT_DECLARA_CLASSE(Classe, CARGO_MEMBROS_##Classe, CARGO_DECLARA_MEMBRO)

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

// The reply family (services/freight/common/Retornos.h). XML names are the
// platform's, suffixes included, written as they are published.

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
std::span<const TLista> Listas();

// The release and the rows of each class, made in the units that define them.
#define CARGO_DEFINE_DESTRUTOR(Classe, Elemento, xml, caminho) FREIGHT_DEFINE_DESTRUTOR(Classe, CARGO_MEMBROS_##Classe)
#define CARGO_DEFINE_LINHAS(Classe, Elemento, xml, caminho) FREIGHT_DEFINE_LINHAS(Classe, CARGO_MEMBROS_##Classe)
// The classes of loads, orders, bookings and fit-in pickups (MensagensCarga.cpp).
std::span<const TClasse> ClassesDaCarga();
// The classes of the CT-e and of the load integration message (MensagensCTe.cpp).
std::span<const TClasse> ClassesDoCTe();

} // namespace freight::cargo
