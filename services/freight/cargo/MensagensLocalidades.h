/*
 * Builds a place by nesting records: an address holds a municipality, which in turn holds its
 * region and country. Each registro row here names a class listed in this same header, so the
 * records form a closed set, while enumerations and array types must also be known where the rows
 * are expanded. Cliente2 stands apart and keeps its address flat, as text and numbers. Records are
 * marked nil throughout, so code that goes from address to country has to check each step.
 */
#pragma once
// The places of the cargo records: addresses, municipalities, regions,
// countries, border crossings, customers and their areas, as the rows of
// services/freight/cargo/Mensagens.h (which includes this file).

// Type class, element class, XML name, namespace.
#define CARGO_CLASSES_LOCALIDADES(C) \
    /* Places: addresses, municipalities, border crossings, customer areas */ \
    C(Endereco2, Endereco, "Endereco", "Dominio.ObjetosDeValor.Embarcador.Localidade") \
    C(EnderecoDadosComplementares2, EnderecoDadosComplementares, "EnderecoDadosComplementares", "Dominio.ObjetosDeValor.Embarcador.Localidade") \
    C(Localidade2, Localidade, "Localidade", "Dominio.ObjetosDeValor") \
    C(Regiao2, Regiao, "Regiao", "Dominio.ObjetosDeValor.Embarcador.Localidade") \
    C(Pais2, Pais, "Pais", "Dominio.ObjetosDeValor.Embarcador.Localidade") \
    C(Fronteira2, Fronteira, "Fronteira", "Dominio.ObjetosDeValor.Embarcador.Logistica") \
    C(Cliente2, Cliente, "Cliente", "Dominio.ObjetosDeValor") \
    C(SubareaCliente2, SubareaCliente, "SubareaCliente", "Dominio.ObjetosDeValor.Embarcador.Logistica")

// Cidade is a Localidade2 record, not a name, so the city's text is found in its Descricao. CEP is
// text and keeps a leading zero, as in 01001-000; CEPSemFormato is a second member, and no row
// keeps the two in step. DDDTelefone precedes DadosComplementares because the capital D sorts
// before a small a.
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

// Endereco is plain text here, not a nested Endereco2, so the descent ends at this level. Bairro
// and Complemento also occur in Endereco2, and the table does not say which copy prevails when
// they differ.
#define CARGO_MEMBROS_EnderecoDadosComplementares2(X) \
    X(Bairro, texto, _, opcional, nil, "") \
    X(Complemento, texto, _, opcional, nil, "") \
    X(Endereco, texto, _, opcional, nil, "") \
    X(NumeroLote, texto, _, opcional, nil, "")

// IBGE is inteiro and marked nao, while IBGEInicioPrestacao in NotaFiscal5 is text, so matching an
// invoice to a municipality needs a conversion. Pais and Regiao may be nil independently of each
// other.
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

// The central municipality is given by codes, not as a Localidade2 record. Turning it into a
// record would close a loop, because Localidade2 already holds a Regiao2.
#define CARGO_MEMBROS_Regiao2(X) \
    X(CodigoIntegracao, texto, _, opcional, nil, "") \
    X(CodigoIntegracaoLocalidadePolo, texto, _, opcional, nil, "") \
    X(Descricao, texto, _, opcional, nil, "") \
    X(IBGELocalidadePolo, inteiro, _, opcional, nao, "")

// CodigoPais is a number, so a code written 076 is kept as 76 and has to be padded again if three
// digits are expected.
#define CARGO_MEMBROS_Pais2(X) \
    X(CodigoPais, inteiro, _, opcional, nao, "") \
    X(NomePais, texto, _, opcional, nil, "") \
    X(SiglaPais, texto, _, opcional, nil, "")

// FronteiraOutroLado is a Fronteira2 inside a Fronteira2, so a field made from this row has to
// hold it indirectly: a class cannot contain itself by value. If two crossings point at each
// other, a walk that follows the member never ends, so follow it one step or remember what was
// visited.
#define CARGO_MEMBROS_Fronteira2(X) \
    X(CodigoFronteiraEmbarcador, texto, _, opcional, nil, "") \
    X(CodigoIntegracao, texto, _, opcional, nil, "") \
    X(Descricao, texto, _, opcional, nil, "") \
    X(FronteiraOutroLado, registro, Fronteira2, opcional, nil, "") \
    X(Localidade, registro, Localidade2, opcional, nil, "")

// Several names change kind against the other records: Cidade is text and Localidade an inteiro
// here, while Endereco2 and Fronteira2 hold Localidade2 records under those names, and Latitude
// and Longitude are real and marked nao, so 0 may be a position or an unset value. Codigo is real,
// not inteiro as in Localidade2. Cidades has items of anyType, which fixes no type for them, so a
// reader must find out what each item is before using it.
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

// CodigoCliente is real, the same kind as Codigo in Cliente2, while the subarea's own Codigo is
// inteiro; keep the two apart when matching. TipoSubarea takes the enumeration
// TipoTipoSubareaCliente, with Tipo doubled in its name.
#define CARGO_MEMBROS_SubareaCliente2(X) \
    X(Area, texto, _, opcional, nil, "") \
    X(Codigo, inteiro, _, opcional, nao, "") \
    X(CodigoCliente, real, _, opcional, nao, "") \
    X(Descricao, texto, _, opcional, nil, "") \
    X(TipoSubarea, enumeracao, TipoTipoSubareaCliente, opcional, nao, "")
