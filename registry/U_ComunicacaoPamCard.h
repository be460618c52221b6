#pragma once
// The module's client of the PamCard freight-card service: the contexts a
// request names, the fields it may send (each a dotted key), one call and
// its reply. The client shows nothing, writes nothing to the database and
// catches nothing: a failure of the call reaches the caller.
#include <memory>
#include <string>
#include <vector>

enum class TContext {
    cFinCard,
    cFindFavored,
    cFindRNTRC,
    cFindFleet,
    cInsertCardFreight,
    cInsertFreightContract,
    cCancelTrip,
    cCloseFreightContract,
};

// The fields other than the documents', with their keys after "viagem.", in
// the order of the enumeration.
#define PAMCARD_CAMPOS_A(X) \
    X(fContratanteDocNum, "contratante.documento.numero") X(fUnidadeDocTipo, "unidade.documento.tipo") \
    X(fUnidadeDocNum, "unidade.documento.numero") X(fCartaoNum, "cartao.numero") \
    X(fFavorecidoDocNum, "favorecido.documento.numero") X(fFavorecidoDocTipo, "favorecido.documento.tipo") \
    X(fFavorecido2DocNum, "favorecido2.documento.numero") X(fFavorecido2DocTipo, "favorecido2.documento.tipo") \
    X(fObterCartao, "obter.cartao") X(fObterConta, "obter.conta") X(fFavorecidoDocQtde, "favorecido.documento.qtde") \
    X(fFavorecidoDoc1Tipo, "favorecido.documento1.tipo") X(fFavorecidoDoc1Num, "favorecido.documento1.numero") \
    X(fFavorecidoDoc2Tipo, "favorecido.documento2.tipo") X(fFavorecidoDoc2Num, "favorecido.documento2.numero") \
    X(fVeiculoQtde, "veiculo.qtde") X(fVeiculo1Placa, "veiculo1.placa") X(fVeiculo2Placa, "veiculo2.placa") \
    X(fVeiculo3Placa, "veiculo3.placa") X(fVeiculo4Placa, "veiculo4.placa") X(fCartaoNumero, "cartao.numero") \
    X(fCartaoNumerocontrole, "cartao.numero.controle") X(fCartaoPortadorDocTipo, "cartao.portador.documento.tipo") \
    X(fCartaoPortadorDocNum, "cartao.portador.documento.numero") X(fCartaoPortadorRg, "cartao.portador.rg") \
    X(fCartaoPortadorUfrg, "cartao.portador.uf.rg") X(fCartaoPortadorRgEmissorId, "cartao.portador.rg.emissor.id") \
    X(fCartaoPortadorRgEmissaoData, "cartao.portador.rg.emissao.data") \
    X(fCartaoPortadorRntrc, "cartao.portador.rntrc") X(fCartaoPortadorNome, "cartao.portador.nome") \
    X(fCartaoPortadorDataNasc, "cartao.portador.data.nascimento") \
    X(fCartaoPortadorNacionalidadeId, "cartao.portador.nacionalidade.id") \
    X(fCartaoPortadorNaturalidadeIbge, "cartao.portador.naturalidade.ibge") \
    X(fCartaoPortadorSexo, "cartao.portador.sexo") \
    X(fCartaoPortadorEndLogradouro, "cartao.portador.endereco.logradouro") \
    X(fCartaoPortadorEndNum, "cartao.portador.endereco.numero") \
    X(fCartaoPortadorEndCocomplemento, "cartao.portador.endereco.complemento") \
    X(fCartaoPortadorEndBairro, "cartao.portador.endereco.bairro") \
    X(fCartaoPortadorEndCidade, "cartao.portador.endereco.cidade") \
    X(fCartaoPortadorEndUf, "cartao.portador.endereco.uf") \
    X(fCartaoPortadorEndPais, "cartao.portador.endereco.pais") \
    X(fCartaoPortadorEndCep, "cartao.portador.endereco.cep") \
    X(fCartaoPortadorEndPropTipoId, "cartao.portador.endereco.propriedade.tipo.id") \
    X(fCartaoPortadorEndResideDesde, "cartao.portador.endereco.reside.desde") \
    X(fCartaoPortadorTelFoneDdd, "cartao.portador.telefone.ddd") \
    X(fCartaoPortadorTelFoneNum, "cartao.portador.telefone.numero") \
    X(fCartaoPortadorCelOperadoraId, "cartao.portador.celular.operadora.id") \
    X(fCartaoPortadorCelDdd, "cartao.portador.celular.ddd") \
    X(fCartaoPortadorCelNumero, "cartao.portador.celular.numero") X(fCartaoPortadorEmail, "cartao.portador.email") \
    X(fCartaoEmpresaNome, "cartao.empresa.nome") X(fCartaoEmpresaCnpj, "cartao.empresa.cnpj") \
    X(fCartaoEmpresaRntrc, "cartao.empresa.rntrc") X(fFavorecidoQtde, "favorecido.qtde") \
    X(fFavorecido1Tipo, "favorecido1.tipo") X(fFavorecido1Nome, "favorecido1.nome") \
    X(fFavorecido1DataNasc, "favorecido1.data.nascimento") \
    X(fFavorecido1EndLogradouro, "favorecido1.endereco.logradouro") \
    X(fFavorecido1EndNum, "favorecido1.endereco.numero") X(fFavorecido1EndBairro, "favorecido1.endereco.bairro") \
    X(fFavorecido1EndComplemento, "favorecido1.endereco.complemento") \
    X(fFavorecido1EndCep, "favorecido1.endereco.cep") X(fFavorecido1TelDdd, "favorecido1.telefone.ddd") \
    X(fFavorecido1TelNum, "favorecido1.telefone.numero") X(fFavorecido1MeioPag, "favorecido1.meio.pagamento") \
    X(fFavorecido1Cartao, "favorecido1.cartao.numero") X(fFavorecido1EmpresaNome, "favorecido1.empresa.nome") \
    X(fFavorecido1EmpresaCnpj, "favorecido1.empresa.cnpj") X(fFavorecido1EmpresaRntrc, "favorecido1.empresa.rntrc") \
    X(fFavorecido1DocTipo, "favorecido1.documento1.tipo") X(fFavorecido1DocQtde, "favorecido1.documento.qtde") \
    X(fFavorecido1Doc1Num, "favorecido1.documento1.numero") X(fContratoNum, "contrato.numero") \
    X(fIdCliente, "id.cliente") X(fDataPartida, "data.partida") X(fDataTermino, "data.termino") \
    X(fVeiculo1Rntrc, "veiculo1.rntrc") X(fVeiculo2Rntrc, "veiculo2.rntrc") X(fVeiculo3Rntrc, "veiculo3.rntrc") \
    X(fVeiculo4Rntrc, "veiculo4.rntrc") X(fDistanciaKm, "distancia.km") X(fCargaTipo, "carga.tipo") \
    X(fCargaNatureza, "carga.natureza") X(fCargaPeso, "carga.peso") X(FCargaPerfil, "carga.perfil.id") \
    X(fDocumentoQtde, "documento.qtde")
#define PAMCARD_CAMPOS_B(X) \
    X(fRotaId, "rota.id") X(fRotaNome, "rota.nome") X(fOrigemCidadeIbge, "origem.cidade.ibge") \
    X(fOrigemCidadeLatitude, "origem.cidade.latitude") X(fOrigemCidadeLongitude, "origem.cidade.longitude") \
    X(fOrigemCidadeCep, "origem.cidade.cep") X(fDestinoCidadeIbge, "destino.cidade.ibge") \
    X(fDestinoCidadeLatitude, "destino.cidade.latitude") X(fDestinoCidadeLongitude, "destino.cidade.longitude") \
    X(fDestinoCidadeCep, "destino.cidade.cep") X(fPontoQtde, "ponto.qtde") X(fPonto1PaisNome, "ponto1.pais.nome") \
    X(fObterUf, "obter.uf") X(fVeiculoCategoria, "veiculo.categoria") X(fPedagioCartaoNum, "pedagio.cartao.numero") \
    X(fPedagioIdaVolta, "pedagio.idavolta") X(fPedagioObterPraca, "pedagio.obter.praca") \
    X(fPedagioRoteirizar, "pedagio.roteirizar") X(fPedagioSolucaoId, "pedagio.solucao.id") \
    X(fPostoQtde, "posto.qtde") X(fPosto1DocNum, "posto1.documento.numero") X(fFreteValorBruto, "frete.valor.bruto") \
    X(fFreteItemQtde, "frete.item.qtde") X(fFreteItem1Tipo, "frete.item1.tipo") \
    X(fFreteItem1TarifaQtde, "frete.item1.tarifa.quantidade") X(fFreteItem1Valor, "frete.item1.valor") \
    X(fParcelaQtde, "parcela.qtde") X(fFarcela1Data, "parcela1.data") \
    X(fFarcela1EfetivacaoTipo, "parcela1.efetivacao.tipo") X(fFarcela1FavorecidoId, "parcela1.favorecido.id") \
    X(fFarcela1NumCliente, "parcela1.numero.cliente") X(fFarcela1StatusId, "parcela1.status.id") \
    X(fFarcela1Tipo, "parcela1.tipo") X(fFarcela1Valor, "parcela1.valor") \
    X(fCargaValorUnitario, "carga.valorunitario") X(fDiferencafreteCredito, "diferencafrete.credito") \
    X(fDiferencafreteDebito, "diferencafrete.debito") \
    X(fDiferencafreteTarifaMotorista, "diferencafrete.tarifamotorista") X(fComprovacaoObs, "comprovacao.observacao") \
    X(fFreteItem2Tipo, "frete.item2.tipo") X(fFreteItem2TarifaQtde, "frete.item2.tarifa.quantidade") \
    X(fFreteItem2Valor, "frete.item2.valor")
#define PAMCARD_CAMPOS_C(X) \
    X(fFarcela1SubTipo, "parcela1.subtipo") X(fFarcela2Data, "parcela2.data") \
    X(fFarcela2EfetivacaoTipo, "parcela2.efetivacao.tipo") X(fFarcela2FavorecidoId, "parcela2.favorecido.id") \
    X(fFarcela2NumCliente, "parcela2.numero.cliente") X(fFarcela2StatusId, "parcela2.status.id") \
    X(fFarcela2Tipo, "parcela2.tipo") X(fFarcela2Valor, "parcela2.valor") X(fFarcela2SubTipo, "parcela2.subtipo") \
    X(fPedagioTagEmissorId, "pedagio.tag.emissor.id") \
    X(fVeicAltoDesempIndicador, "veiculo.altodesempenho.indicador") \
    X(fCargaDestinComercialIndicador, "carga.destinacaocomercial.indicador") \
    X(fRetornoFreteIndicador, "retorno.frete.indicador") X(fRetornoCep, "retorno.cep") \
    X(fRetornoDistanciaKm, "retorno.distancia.km") \
    X(fCiotEmissorClienteDocTipo, "ciot.emissor.cliente.documento.tipo") \
    X(fCiotEmissorClienteDocNum, "ciot.emissor.cliente.documento.numero") \
    X(fCiotEmissorClienteNome, "ciot.emissor.cliente.nome") \
    X(fCiotEmissorClienteRntrc, "ciot.emissor.cliente.rntrc") X(fContratacaoTipo, "contratacao.tipo") \
    X(fPedagioRoteirizarTipo, "pedagio.roteirizar.tipo") X(fId, "id") X(fAnttCiotNum, "antt.ciot.numero") \
    X(fAnttCancelamentoMotivo, "antt.cancelamento.motivo") X(fFreteItemTipo, "frete.item%s.tipo") \
    X(fFreteItemValor, "frete.item%s.valor")

// The documents' fields: ten of each document N, ten of each of its fiscal
// persons M; their keys follow from the parts (U_ComunicacaoPamCard.cpp).
#define PAMCARD_DOCUMENTO(X, N)                                                                                       \
    X(fDoc##N##Tipo) X(fDoc##N##Num) X(fDoc##N##Serie) X(fDoc##N##Qtde) X(fDoc##N##Especie) X(fDoc##N##Cubagem)       \
    X(fDoc##N##Natureza) X(fDoc##N##Peso) X(fDoc##N##MercadoriaValor) X(fDoc##N##PessoaFiscalQtde)
#define PAMCARD_PESSOA_FISCAL(X, N, M)                                                                                \
    X(fDoc##N##PessoaFiscal##M##tipo) X(fDoc##N##PessoaFiscal##M##Doctipo) X(fDoc##N##PessoaFiscal##M##DocNum)         \
    X(fDoc##N##PessoaFiscal##M##nome) X(fDoc##N##PessoaFiscal##M##EndLogradouro)                                     \
    X(fDoc##N##PessoaFiscal##M##EndNum) X(fDoc##N##PessoaFiscal##M##EndComplemento)                                  \
    X(fDoc##N##PessoaFiscal##M##EndBairro) X(fDoc##N##PessoaFiscal##M##EndCidadeIbge)                                \
    X(fDoc##N##PessoaFiscal##M##EndCep)

#define PAMCARD_MEMBRO(m, ...) m,
#define PAMCARD_MEMBRO_DOC(m) m,
// Documents 1 to 4, each with its first fiscal person, then the second ones
// of documents 2 to 4; the second of document 1 stands further on.
#define PAMCARD_DOCUMENTOS(X)                                                                                         \
    PAMCARD_DOCUMENTO(X, 1) PAMCARD_PESSOA_FISCAL(X, 1, 1) PAMCARD_DOCUMENTO(X, 2) PAMCARD_PESSOA_FISCAL(X, 2, 1)      \
    PAMCARD_PESSOA_FISCAL(X, 2, 2) PAMCARD_DOCUMENTO(X, 3) PAMCARD_PESSOA_FISCAL(X, 3, 1)                             \
    PAMCARD_PESSOA_FISCAL(X, 3, 2) PAMCARD_DOCUMENTO(X, 4) PAMCARD_PESSOA_FISCAL(X, 4, 1) PAMCARD_PESSOA_FISCAL(X, 4, 2)

enum class TFields {
    PAMCARD_CAMPOS_A(PAMCARD_MEMBRO) PAMCARD_DOCUMENTOS(PAMCARD_MEMBRO_DOC) PAMCARD_CAMPOS_B(PAMCARD_MEMBRO)
        PAMCARD_PESSOA_FISCAL(PAMCARD_MEMBRO_DOC, 1, 2) PAMCARD_CAMPOS_C(PAMCARD_MEMBRO)
};
inline constexpr int kQuantidadeCampos = int(TFields::fFreteItemValor) + 1;

// One field to send.
struct RFields {
    TFields field;
    std::string value;
};
using ARFields = std::vector<RFields>;
using AFields = std::vector<TFields>;

// One reply pair.
struct TRecResposta {
    std::string codigo;
    std::string valor;
};
using TArrayReturn = std::vector<TRecResposta>;

class TReturnPamCard {
public:
    // The first reply value as a whole number; 0 without a reply.
    int FCodigoResultado = 0;
    // Every reply pair, in reply order.
    TArrayReturn FArrayReturn;

    // Each pair as a carriage return, its key, " - " and its value.
    std::string toString() const;
    // Commas to points and points to commas, in one pass.
    static std::string TrocaVirgPPto(const std::string& Valor);
    // The key that carries a context's status text ("" for most).
    static std::string status(TContext context);
    // The value of the pair at that position, "" when the reply is shorter.
    std::string Valor(std::size_t par) const;
};

class TTComunicacaoPamCard {
public:
    // url: the service's address; usuario and senha go as basic
    // credentials when usuario is filled.
    explicit TTComunicacaoPamCard(std::string url, std::string usuario = {}, std::string senha = {});

    static std::string contextTitle(TContext context);
    // The field's key; for fFreteItemTipo and fFreteItemValor its template,
    // "%s" standing for the item number.
    static std::string fieldsTitle(TFields field);
    AFields getFields(TContext context) const;
    // One call of the service. Fields with an empty value are not sent; each
    // fFreteItemTipo sent opens the next item number, which the templates
    // take. A first reply value that is no whole number raises
    // EConvertError, and nothing is returned.
    std::unique_ptr<TReturnPamCard> getPamCard(TContext context, const ARFields& keys) const;

private:
    std::string url_, usuario_, senha_;
};
