/*
 * Holds macro tables that produce code only once another macro is passed in. CARGO_CLASSES_PESSOAS
 * applies its argument C to one row per type, and the CARGO_MEMBROS_ list whose suffix repeats
 * that type class applies X to one row per member, so a new type needs both. Through their
 * registro rows the tables form a graph: Empresa3 leads to DadosBancarios2, which leads to Banco2
 * and Pessoa2, which in turn leads to GrupoPessoa2 and MesoRegiao2. Endereco2, the enumerations
 * and the ArrayOf lists are used here but not defined here, so they must be known where the rows
 * are expanded.
 */
#pragma once
// The parties of the cargo records: persons and firms in a role, what they
// refer to (certificate, bank, person group, meso-region), bank accounts,
// companies, branches, drivers in short form, as the rows of
// services/freight/cargo/Mensagens.h (which includes this file).

// Type class, element class, XML name, namespace.
#define CARGO_CLASSES_PESSOAS(C) \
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
    C(Motorista5, Motorista2, "Motorista", "Dominio.ObjetosDeValor")

// A member row gives name, kind, type, presence, nil mark and item name. In X(DataFim, datahora,
// _, opcional, nao, "") the underscore fills the type slot because a datahora needs no further
// type, and the empty text fills the item name, which only lista rows use. The row has no separate
// XML name, so renaming its first argument changes the only name it supplies.
#define CARGO_MEMBROS_Certificado2(X) \
    X(CertificadoAtivo, logico, _, opcional, nao, "") \
    X(DataFim, datahora, _, opcional, nao, "") \
    X(DataInicio, datahora, _, opcional, nao, "")

// The bank code is texto, so a code such as 007 keeps its leading zeros, which an inteiro would
// drop.
#define CARGO_MEMBROS_Banco2(X) \
    X(CodigoBanco, texto, _, opcional, nil, "") \
    X(NomeBanco, texto, _, opcional, nil, "")

// The lista rows name an ArrayOf type as the third argument and the name of one item as the sixth.
// ModelosVeiculares is thus a list of ModeloVeicular items: the member name and the item name
// differ, and neither can be derived from the other.
#define CARGO_MEMBROS_GrupoPessoa2(X) \
    X(CodigoIntegracao, texto, _, opcional, nil, "") \
    X(Descricao, texto, _, opcional, nil, "") \
    X(ModelosVeiculares, lista, ArrayOfModeloVeicular, opcional, nil, "ModeloVeicular") \
    X(TiposOperacaoes, lista, ArrayOfTipoOperacao, opcional, nil, "TipoOperacao")

// These rows match those of other code-and-description records, so the type is told apart by its
// class row, which places it in the WebService namespace and not beside Pessoa2.
#define CARGO_MEMBROS_MesoRegiao2(X) \
    X(CodigoIntegracao, texto, _, opcional, nil, "") \
    X(Descricao, texto, _, opcional, nil, "")

// Rows stand in character-code order, capitals before small letters: CNAE and CPFCNPJ precede
// Cliente, and NaoEObrigatorioInformarNfeNaColeta precedes NaoEnviarParaDocsys. Put a new row
// where that order places it. The nil mark does not follow from the kind: ExigeAgendamento and
// GerarCIOT are logico with nil, while Cliente and Fornecedor are logico with nao, so choose it
// member by member.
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

// PortadorConta points back to Pessoa2, whose own DadosBancarios points here. C++ cannot store two
// types inside each other by value, so the expansion needs a forward declaration and some
// indirection for registro members. Code that walks or copies these records must also allow for a
// chain person, account, holder, account.
#define CARGO_MEMBROS_DadosBancarios2(X) \
    X(Agencia, texto, _, opcional, nil, "") \
    X(Banco, registro, Banco2, opcional, nil, "") \
    X(DigitoAgencia, texto, _, opcional, nil, "") \
    X(NumeroConta, texto, _, opcional, nil, "") \
    X(PortadorConta, registro, Pessoa2, opcional, nil, "") \
    X(TipoContaBanco, enumeracao, TipoContaBanco, opcional, nao, "")

// Address, certificate and bank account are nested records here, unlike in Empresa4, which shares
// the XML name Empresa but has another namespace. Ativo is marked nil although the other logico
// rows of this list are nao.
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

// This is the flat form of a company: Endereco is a texto beside Bairro, CEP, Numero and
// Complemento, where Empresa3 has one Endereco2 record. The certificate dates are texto too, while
// Certificado2 uses datahora, so moving values between the two forms means converting them. Names
// differ as well, such as Inscricao_ST here and InscricaoST there. The element class of Empresa4
// is Empresa2, so the two number suffixes do not match.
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

// Codigo is inteiro here but texto in Pessoa2, so the two cannot be exchanged without conversion.
#define CARGO_MEMBROS_Filial3(X) \
    X(CNPJ, texto, _, opcional, nil, "") \
    X(Codigo, inteiro, _, opcional, nao, "") \
    X(NomeFantasia, texto, _, opcional, nil, "") \
    X(RazaoSocial, texto, _, opcional, nil, "")

// This is the branch that the picking line, product location and order channel records refer to,
// not Filial3. Both have the XML name Filial and differ by namespace, so swapping them in a
// registro row would change the members and the namespace together.
#define CARGO_MEMBROS_Filial4(X) \
    X(Ativo, logico, _, opcional, nao, "") \
    X(CNPJ, texto, _, opcional, nil, "") \
    X(CodigoAtividade, inteiro, _, opcional, nao, "") \
    X(CodigoIntegracao, texto, _, opcional, nil, "") \
    X(Descricao, texto, _, opcional, nil, "") \
    X(Endereco, registro, Endereco2, opcional, nil, "") \
    X(TipoFilial, enumeracao, TipoFilial, opcional, nao, "")

// The CPF is texto and so keeps leading zeros, while Codigo is inteiro and does not. Ativo and
// Excluir are separate rows, and the table sets no rule between them.
#define CARGO_MEMBROS_Motorista5(X) \
    X(Ativo, logico, _, opcional, nao, "") \
    X(CPF, texto, _, opcional, nil, "") \
    X(Codigo, inteiro, _, opcional, nao, "") \
    X(Excluir, logico, _, opcional, nao, "") \
    X(Nome, texto, _, opcional, nil, "")
