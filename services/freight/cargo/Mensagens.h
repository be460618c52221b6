#pragma once
// The message records of the freight platform's cargo service, as data (see
// services/freight/common/Mensagens.h): each type class with its element
// class, XML name and namespace, and its members in the order they travel.
// Every member is optional; text, record and list members may travel nil,
// value members only where their row says so.
#include "services/freight/cargo/Enumeradores.h"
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
    /* Protocols: of a documentation record, of a load and its order */ \
    C(Protocolos3, Protocolos, "Protocolos", "Dominio.ObjetosDeValor.Embarcador.Documentos") \
    C(Protocolos4, Protocolos2, "Protocolos", "Dominio.ObjetosDeValor.WebService.Carga")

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
    L(ArrayOfProtocolos, "ArrayOfProtocolos", "Dominio.ObjetosDeValor.Embarcador.Documentos", Protocolos3) \
    L(ArrayOfProtocolos2, "ArrayOfProtocolos", "Dominio.ObjetosDeValor.WebService.Carga", Protocolos4)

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

#define CARGO_DECLARA_MEMBRO(...) FREIGHT_DECLARA_MEMBRO(::freight::cargo, __VA_ARGS__)
#define CARGO_DECLARA_CLASSE(Classe, Elemento, xml, caminho) \
    FREIGHT_DECLARA_CLASSE(Classe, CARGO_MEMBROS_##Classe, CARGO_DECLARA_MEMBRO)

CARGO_CLASSES(FREIGHT_ANTECIPA_CLASSE)
CARGO_LISTAS(FREIGHT_DECLARA_LISTA)
CARGO_CLASSES(CARGO_DECLARA_CLASSE)
CARGO_CLASSES(FREIGHT_ELEMENTO)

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
      ArrayOfTipoOperacao, "TipoOperacao")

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
      "RetornoOfPaginacaoOfTipoOperacaoYCIsJlsP51p1vPsU", std::unique_ptr<PaginacaoOfTipoOperacaoYCIsJlsP2>, "")

#define CARGO_DECLARA_PAGINA(Classe, Elemento, xml, Lista, item) \
    using Classe = ::freight::TPaginacaoOf<Lista>;              \
    using Elemento = Classe;
#define CARGO_DECLARA_RETORNO(Classe, Elemento, xml, Objeto, item) \
    using Classe = ::freight::TRetornoOf<Objeto>;                  \
    using Elemento = Classe;
CARGO_PAGINAS(CARGO_DECLARA_PAGINA)
CARGO_RETORNOS(CARGO_DECLARA_RETORNO)

// Registers every record and list above (the cargo unit's start-up step).
void RegistraMensagens();

} // namespace freight::cargo
