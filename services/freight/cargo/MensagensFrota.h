/*
 * Describes the fleet as tables that store and run nothing until a macro is passed in for C or X.
 * Veiculo4 is the hub: records and lists lead from it to models, owner, equipment, drivers and
 * trailers, while capacity hangs from ModeloVeicular2 through its divisions to a unit of measure.
 * The class list is not in dependency order, as Veiculo4 stands before Proprietario2 and Modelo2,
 * so an expansion that needs a type earlier has to declare it first. Notes inside a table use the
 * block form, because a // comment would swallow the rows that the backslashes join after it.
 */
#pragma once
// Drivers, staff and vehicles of the cargo records: vehicle models and their
// capacity, operation types, attachments, insurance endorsements, vehicles and
// their fleet records, as the rows of services/freight/cargo/Mensagens.h
// (which includes this file).

// Type class, element class, XML name, namespace.
#define CARGO_CLASSES_FROTA(C) \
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
    C(TipoComunicacaoRastreador2, TipoComunicacaoRastreador, "TipoComunicacaoRastreador", "Dominio.ObjetosDeValor.Embarcador.Frota")

// tipoMotorista follows Transportador because a small t (116) sorts after the capital T (84).
// Ativo is marked nil here, unlike Ativo in Veiculo4, so nil is a third state beside true and
// false and should not be read as false. DadosBancarios holds one record and ListaDadosBancarios a
// list of them; no row ties the two together, so code that changes one has to decide what happens
// to the other.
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

// Motorista6 reaches these records through ListaContatos, whose item name MotoristaContato equals
// the XML name of this class, so the two have to change together. TipoParentesco is marked nao and
// therefore has no nil to stand for an unknown relation.
#define CARGO_MEMBROS_MotoristaContato2(X) \
    X(CPF, texto, _, opcional, nil, "") \
    X(DataNascimento, texto, _, opcional, nil, "") \
    X(Email, texto, _, opcional, nil, "") \
    X(Nome, texto, _, opcional, nil, "") \
    X(Telefone, texto, _, opcional, nil, "") \
    X(TipoParentesco, enumeracao, TipoParentesco, opcional, nao, "")

// PerfilAcesso is the member, PerfilAcesso2 its type, and the element class is called PerfilAcesso
// as well, so the digit matters wherever the record type is meant. CPF and CNPJ are separate
// optional texts; the table does not require either one, nor forbid both.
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

// The two times sort with HorarioFinalAcesso first, so code that goes by position meets the end of
// the period before its start. Both are text and need parsing before they are compared: as
// strings, 9:00 ranks above 18:00, because the character 9 is greater than 1.
#define CARGO_MEMBROS_PerfilAcesso2(X) \
    X(CodigoIntegracao, texto, _, opcional, nil, "") \
    X(Descricao, texto, _, opcional, nil, "") \
    X(HorarioFinalAcesso, texto, _, opcional, nil, "") \
    X(HorarioInicioAcesso, texto, _, opcional, nil, "") \
    X(Protocolo, inteiro, _, opcional, nao, "") \
    X(Situacao, texto, _, opcional, nil, "")

// The array type and the item name of DivisaoCapacidade both repeat the XML name of the division
// class, without the digit of its type class, so a rename touches all of them. TipoModeloVeicular
// takes the enumeration TipoModeloVeicularCarga: the type column has to be read, as the member
// name does not give it.
#define CARGO_MEMBROS_ModeloVeicular2(X) \
    X(CodigoAgrupamentoCarga, texto, _, opcional, nil, "") \
    X(CodigoIntegracao, texto, _, opcional, nil, "") \
    X(CodigoInterno, inteiro, _, opcional, nao, "") \
    X(Descricao, texto, _, opcional, nil, "") \
    X(DivisaoCapacidade, lista, ArrayOfDivisaoCapacidadeModeloVeicular, opcional, nil, "DivisaoCapacidadeModeloVeicular") \
    X(QuantidadeExtraExcedenteTolerado, decimal, _, opcional, nao, "") \
    X(TipoModeloVeicular, enumeracao, TipoModeloVeicularCarga, opcional, nao, "")

// Coluna and Piso are marked nil although they are inteiro, while Codigo is nao, so a division
// without a column or floor can be told from one at position 0; keep nil and 0 apart when reading.
// Capacidade is comparable only within one unit, and UnidadeDeMedida may itself be nil, so check
// that record before comparing or adding capacities.
#define CARGO_MEMBROS_DivisaoCapacidadeModeloVeicular2(X) \
    X(Capacidade, decimal, _, opcional, nao, "") \
    X(Codigo, inteiro, _, opcional, nao, "") \
    X(Coluna, inteiro, _, opcional, nil, "") \
    X(Descricao, texto, _, opcional, nil, "") \
    X(Piso, inteiro, _, opcional, nil, "") \
    X(UnidadeDeMedida, registro, UnidadeDeMedida2, opcional, nil, "")

// Two near-equal names meet here: UnidadeDeMedida2 is this record and UnidadeMedida2 the
// enumeration inside it. A trailing digit therefore does not mark a record; the kind column
// decides.
#define CARGO_MEMBROS_UnidadeDeMedida2(X) \
    X(Codigo, inteiro, _, opcional, nao, "") \
    X(Descricao, texto, _, opcional, nil, "") \
    X(UnidadeMedida, enumeracao, UnidadeMedida2, opcional, nao, "")

// Both CNPJ lists hold plain strings under the item name string, with a small s like the XML
// Schema type; XML is case-sensitive, so String would be a different element. The lists are marked
// nil, which leaves a nil list and an empty one as two cases for a reader, whereas the flags are
// marked nao and have no such third state.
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

// Whatever goes into Arquivo has to be text already, since the row has no binary kind: raw bytes
// may include a zero or other control characters that XML does not allow, so binary content needs
// an encoding first.
#define CARGO_MEMBROS_Anexo2(X) \
    X(Arquivo, texto, _, opcional, nil, "") \
    X(Extensao, texto, _, opcional, nil, "") \
    X(Nome, texto, _, opcional, nil, "")

// Every row is text, so leading zeros survive: a policy number 00123 would come back as 123 from
// an inteiro. No row fixes a format for the CNPJs, so punctuation has to be evened out before two
// of them are compared.
#define CARGO_MEMBROS_Averbacao2(X) \
    X(CNPJResponsavel, texto, _, opcional, nil, "") \
    X(CNPJSeguradora, texto, _, opcional, nil, "") \
    X(NomeSeguradora, texto, _, opcional, nil, "") \
    X(NumeroApolice, texto, _, opcional, nil, "") \
    X(NumeroAverbacao, texto, _, opcional, nil, "")

// Items of Reboques are named Veiculo, the XML name of this very class, so code that walks a
// vehicle has to expect vehicles inside vehicles and stop at a nil or empty list. CapacidadeM3
// precedes CapacidadeMaximaTanque because the digit 3 (51) sorts below a (97). It is also inteiro,
// so 47.5 cannot be held there, while the tank capacity is decimal. PossuiTagValePedagio and
// TipoTagValePedagio are marked nil, unlike the other flags and enumerations of this list, so test
// them for nil before use.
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

// TipoTACVeiculo takes TipoProprietarioVeiculo, which is easily confused with
// TipoPropriedadeVeiculo, the enumeration Veiculo4 uses. ValorValePedagio is marked nao but
// NumeroCompraValePedagio nil, so an amount of 0 can stand beside a nil purchase number, and 0
// alone does not show whether a purchase exists.
#define CARGO_MEMBROS_Proprietario2(X) \
    X(CIOT, texto, _, opcional, nil, "") \
    X(FornecedorValePedagio, registro, Pessoa2, opcional, nil, "") \
    X(NumeroCompraValePedagio, texto, _, opcional, nil, "") \
    X(ResponsavelValePedagio, registro, Pessoa2, opcional, nil, "") \
    X(TipoTACVeiculo, enumeracao, TipoProprietarioVeiculo, opcional, nao, "") \
    X(TransportadorTerceiro, registro, Empresa3, opcional, nil, "") \
    X(ValorValePedagio, decimal, _, opcional, nao, "")

// A vehicle reaches its Marca2 record through this class, and both steps may be nil, so test
// Modelo and then its Marca. DescricaoMarcaVeiculo in Veiculo4 is a separate text that no row
// keeps equal to the Descricao found along this path.
#define CARGO_MEMBROS_Modelo2(X) \
    X(Ativo, logico, _, opcional, nao, "") \
    X(CodigoFIPE, texto, _, opcional, nil, "") \
    X(CodigoIntegracao, texto, _, opcional, nil, "") \
    X(Descricao, texto, _, opcional, nil, "") \
    X(Marca, registro, Marca2, opcional, nil, "") \
    X(NumeroEixos, inteiro, _, opcional, nao, "") \
    X(PossuiArla32, logico, _, opcional, nao, "")

// TipoVeiculo is the same enumeration that Veiculo4 uses, so a value added to or removed from it
// affects both classes. No row makes a vehicle's own TipoVeiculo agree with the one of its brand.
#define CARGO_MEMBROS_Marca2(X) \
    X(Ativo, logico, _, opcional, nao, "") \
    X(CodigoIntegracao, texto, _, opcional, nil, "") \
    X(Descricao, texto, _, opcional, nil, "") \
    X(TipoVeiculo, enumeracao, TipoVeiculo, opcional, nao, "")

// Marca and Modelo are plain text here, whereas Veiculo4 holds Modelo as a record, so the same
// member name needs different handling. Renavan ends in n and its counterpart in Veiculo4 in m; a
// search for one spelling misses the other. Hodometro is decimal but KilometragemAtual in Veiculo4
// is inteiro: copying 1250.7 across drops the .7.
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

// Veiculo4 and Equipamento2 both use this record, so a row added here changes the content of both.
// Its namespace ends in Financeiro, unlike the other classes of this header, and must not be
// levelled with its neighbours in the list.
#define CARGO_MEMBROS_CentroResultado3(X) \
    X(Codigo, inteiro, _, opcional, nao, "") \
    X(Descricao, texto, _, opcional, nil, "")

// The rows equal those of CentroResultado3, yet the XML name and namespace differ, so one class
// cannot stand in for the other. Equipamento2 carries its Segmento as text and does not use this
// record.
#define CARGO_MEMBROS_SegmentoVeiculo2(X) \
    X(Codigo, inteiro, _, opcional, nao, "") \
    X(Descricao, texto, _, opcional, nil, "")

// CodigoInterno is a number marked nao and CodigoIntegracao a text marked nil, so the first can
// hold 0 where the second is nil. Of the two codes, TipoComunicacaoRastreador2 has just
// CodigoIntegracao.
#define CARGO_MEMBROS_TecnologiaRastreador2(X) \
    X(CodigoIntegracao, texto, _, opcional, nil, "") \
    X(CodigoInterno, inteiro, _, opcional, nao, "") \
    X(Descricao, texto, _, opcional, nil, "")

// With no numeric code in the list, a nil CodigoIntegracao leaves only Descricao to tell one entry
// from another.
#define CARGO_MEMBROS_TipoComunicacaoRastreador2(X) \
    X(CodigoIntegracao, texto, _, opcional, nil, "") \
    X(Descricao, texto, _, opcional, nil, "")
