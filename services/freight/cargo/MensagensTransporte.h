/*
 * Describes a transport document and a load cancellation as X-macro tables, which yield code only
 * where they are expanded with a caller's own C or X. The class list ties a type class to its XML
 * name and namespace, and CARGO_MEMBROS_ followed by that type class names the table of its
 * members, so a class row and its table are added or renamed together. A member row gives the
 * name, the kind, the class if it has one, two presence columns and, for a list, the item name.
 * Rows stand in ordinal order of their names, the order a WCF data contract expects of its
 * elements, so a new member goes in its sorted place.
 */
#pragma once
// The transport document and its parts, and a load's cancellation, as the rows
// of services/freight/cargo/Mensagens.h (which includes this file).

// Type class, element class, XML name, namespace.
#define CARGO_CLASSES_TRANSPORTE(C) \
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
    C(CargaCancelamento3, CargaCancelamento, "CargaCancelamento", "Dominio.ObjetosDeValor.WebService.CargaCancelamento")

// Pedido is a list although its name is singular, and its items are elements called "Pedido";
// Lacres holds plain "string" items. The three dates are texto rows, not datahora, so their format
// is up to the code that fills them. DocumentoGlobalizado is the one nao row here: throughout this
// header logico, inteiro, decimal and enumeracao rows are nao, while text, datahora, record and
// list rows are nil.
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

// The items of Reboques are named "Veiculo", the same XML name that Veiculo3 has, so trailers
// appear as vehicle elements inside a vehicle. The last row of a table has no backslash; a row
// added below it needs one on the line before, or the macro ends early.
#define CARGO_MEMBROS_Veiculo3(X) \
    X(Placa, texto, _, opcional, nil, "") \
    X(Reboques, lista, ArrayOfVeiculo, opcional, nil, "Veiculo")

// CPF is text because it is an identifier of fixed length: a number that begins with 0 would lose
// that digit as an integer.
#define CARGO_MEMBROS_Motorista4(X) \
    X(CPF, texto, _, opcional, nil, "") \
    X(Nome, texto, _, opcional, nil, "")

// TipoPercurso is a record here, with a code and a description, while the member of the same name
// in Stage2 is an enumeration. The two cannot be assigned to each other.
#define CARGO_MEMBROS_Pedido5(X) \
    X(ProtocoloPedido, texto, _, opcional, nil, "") \
    X(Stage, lista, ArrayOfStage, opcional, nil, "Stage") \
    X(TipoPercurso, registro, TipoPercurso2, opcional, nil, "")

// An enumeracao row names its enumeration in the third column, and that need not repeat the
// member's name: TipoModal uses TipoModal, but TipoPercurso uses Vazio. Expedidor and Recebedor
// share the class Cliente2, so only the member name tells them apart.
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

// CNPJsDoTipoCargaNoEmbarcador comes before ClasseONU because the order is ordinal, not
// alphabetical without case: N (78) sorts before l (108).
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

// CTes stands before CancelarDocumentosEmitidosNoEmbarcador because T (84) sorts before a (97).
// Situacao and SituacaoCargaNoCancelamento take values from different enumerations,
// SituacaoCancelamentoCarga and SituacaoCarga. Justificativa and JustificativaCancelamento are
// likewise separate records of separate classes, and both may be nil.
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

// ChaveCTe is text since a CT-e access key has 44 digits, far more than the 19 or so a 64-bit
// integer holds. Cancelado and Status are text too, not a logico and an enumeration, and the three
// dates may be nil.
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

// ChaveCTe appears here as in EnvioCancelamentoCTe2, so an entry can be matched to its document by
// key. Unlike there, Status is an enumeration, and CodigoIntegracao is an integer although TipoDT2
// and UnidadeNegocio2 hold theirs as text.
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

// Has the same three members as Justificativa2 but stays a class of its own, because the class
// list puts the two in different namespaces.
#define CARGO_MEMBROS_JustificativaCancelamento2(X) \
    X(Codigo, inteiro, _, opcional, nao, "") \
    X(CodigoIntegradao, texto, _, opcional, nil, "") \
    X(Descricao, texto, _, opcional, nil, "")

// Carries two integer protocols, one for the cancellation and one for the load; they have the same
// type, so swapping them would compile.
#define CARGO_MEMBROS_CargaCancelamento3(X) \
    X(DataCancelamento, datahora, _, opcional, nil, "") \
    X(MotivoCancelamento, texto, _, opcional, nil, "") \
    X(PossuiDocumentoCancelado, logico, _, opcional, nao, "") \
    X(ProtocoloCancelamento, inteiro, _, opcional, nao, "") \
    X(ProtocoloCarga, inteiro, _, opcional, nao, "")
