#pragma once
// The message records of the NF-e service beyond the names it shares with
// the other fiscal services (nfe/Nomes.h). The types the cargo service has
// are its classes under this service's names (fiscal/Apelidos.h): the order
// and its short invoice, the product master data, the invoice with its
// receipt, batches, volumes and accounting data, the freight components;
// the toll voucher is the MDF-e service's. The numbering turns round against
// the cargo service's: the NF-e NotaFiscal4 is the cargo NotaFiscal5, the
// NF-e NotaFiscal3 the cargo NotaFiscal4. The records only this service has
// are data of their own (common/Mensagens.h): the receipts, the invoice keys
// and tokens, the invoice data found by load number; then the service's
// pages and reply envelopes. Every member is optional; text and record
// members may travel nil.
#include "services/freight/cargo/Mensagens.h"
#include "services/freight/common/Contrato.h"
#include "services/freight/common/Mensagens.h"
#include "services/freight/common/Retornos.h"
#include "services/freight/fiscal/Apelidos.h"
#include "services/freight/fiscal/Enumeradores.h"
#include "services/freight/fiscal/mdfe/Mensagens.h"
#include "services/freight/fiscal/nfe/Nomes.h"

// NF-e class, element class, the class it is.
#define NFE_APELIDOS(A) \
    /* Orders and their invoices */ \
    A(Pedido2, Pedido, ::freight::cargo::Pedido7) \
    A(NotaFiscal3, NotaFiscal, ::freight::cargo::NotaFiscal4) \
    /* Product and organisation master data */ \
    A(FinalidadeProduto2, FinalidadeProduto, ::freight::cargo::FinalidadeProduto2) \
    A(LinhaSeparacao2, LinhaSeparacao, ::freight::cargo::LinhaSeparacao2) \
    A(MarcaProduto2, MarcaProduto, ::freight::cargo::MarcaProduto2) \
    A(EnderecoProduto2, EnderecoProduto, ::freight::cargo::EnderecoProduto2) \
    A(Filiais2, Filiais, ::freight::cargo::Filiais2) \
    A(Organizacao2, Organizacao, ::freight::cargo::Organizacao2) \
    A(TipoCargaEmbarcador2, TipoCargaEmbarcador, ::freight::cargo::TipoCargaEmbarcador2) \
    /* The invoice and what it holds */ \
    A(NotaFiscal4, NotaFiscal2, ::freight::cargo::NotaFiscal5) \
    A(Canhoto2, Canhoto, ::freight::cargo::Canhoto2) \
    A(Lote2, Lote, ::freight::cargo::Lote2) \
    A(NotaFiscalContabilizacao2, NotaFiscalContabilizacao, ::freight::cargo::NotaFiscalContabilizacao2) \
    A(Volume2, Volume, ::freight::cargo::Volume2) \
    /* Freight components */ \
    A(Componente2, Componente, ::freight::cargo::Componente2) \
    A(ComponenteAdicional2, ComponenteAdicional, ::freight::cargo::ComponenteAdicional2) \
    /* The MDF-e service's toll voucher */ \
    A(ValePedagio2, ValePedagio, ::freight::fiscal::mdfe::ValePedagio2)

// NF-e array, the array it is.
#define NFE_APELIDOS_LISTAS(L) \
    L(ArrayOfNotaFiscal, ::freight::cargo::ArrayOfNotaFiscal2) \
    L(ArrayOfNotaFiscal2, ::freight::cargo::ArrayOfNotaFiscal) \
    L(ArrayOfFiliais, ::freight::cargo::ArrayOfFiliais) \
    L(ArrayOfOrganizacao, ::freight::cargo::ArrayOfOrganizacao) \
    L(ArrayOfLote, ::freight::cargo::ArrayOfLote) \
    L(ArrayOfVolume, ::freight::cargo::ArrayOfVolume) \
    L(ArrayOfComponenteAdicional, ::freight::cargo::ArrayOfComponenteAdicional)

// Type class, element class, XML name, namespace.
#define NFE_CLASSES(C) \
    C(CanhotoAvulso2, CanhotoAvulso, "CanhotoAvulso", "Dominio.ObjetosDeValor.Embarcador.NFe") \
    C(CanhotoNotaFiscal2, CanhotoNotaFiscal, "CanhotoNotaFiscal", "Dominio.ObjetosDeValor.Embarcador.NFe") \
    C(NotaFiscalChave2, NotaFiscalChave, "NotaFiscalChave", "Dominio.ObjetosDeValor.Embarcador.NFe") \
    C(TokenNF2, TokenNF, "TokenNF", "Dominio.ObjetosDeValor.Embarcador.NFe") \
    C(DadosNotaFiscal2, DadosNotaFiscal, "DadosNotaFiscal", "Dominio.ObjetosDeValor.WebService.NFe")

// List type, XML name, namespace, item type.
#define NFE_LISTAS(L) \
    L(ArrayOfCanhoto, "ArrayOfCanhoto", "Dominio.ObjetosDeValor.Embarcador.NFe", Canhoto2) \
    L(ArrayOfCanhotoAvulso, "ArrayOfCanhotoAvulso", "Dominio.ObjetosDeValor.Embarcador.NFe", CanhotoAvulso2) \
    L(ArrayOfNotaFiscalChave, "ArrayOfNotaFiscalChave", "Dominio.ObjetosDeValor.Embarcador.NFe", NotaFiscalChave2) \
    L(ArrayOfTokenNF, "ArrayOfTokenNF", "Dominio.ObjetosDeValor.Embarcador.NFe", TokenNF2) \
    L(ArrayOfDadosNotaFiscal, "ArrayOfDadosNotaFiscal", "Dominio.ObjetosDeValor.WebService.NFe", DadosNotaFiscal2)

#define NFE_MEMBROS_CanhotoAvulso2(X) \
    X(DataEmissao, texto, _, opcional, nil, "") \
    X(Destinatario, registro, Pessoa2, opcional, nil, "") \
    X(Numero, inteiro, _, opcional, nao, "") \
    X(PDF, texto, _, opcional, nil, "") \
    X(SituacaoCanhoto, enumeracao, SituacaoCanhoto, opcional, nao, "")

#define NFE_MEMBROS_CanhotoNotaFiscal2(X) \
    X(Arquivo, texto, _, opcional, nil, "") \
    X(Extensao, texto, _, opcional, nil, "")

#define NFE_MEMBROS_NotaFiscalChave2(X) \
    X(ChaveNFe, texto, _, opcional, nil, "") \
    X(NumeroFatura, texto, _, opcional, nil, "") \
    X(Status, enumeracao, StatusNfe, opcional, nao, "") \
    X(TipoNotaFiscalIntegrada, enumeracao, TipoNotaFiscalIntegrada, opcional, nao, "")

#define NFE_MEMBROS_TokenNF2(X) \
    X(AverbacaoNF, registro, Averbacao2, opcional, nil, "") \
    X(TipoNotaFiscalIntegrada, enumeracao, TipoNotaFiscalIntegrada, opcional, nao, "") \
    X(Token, texto, _, opcional, nil, "")

#define NFE_MEMBROS_DadosNotaFiscal2(X) \
    X(Chave, texto, _, opcional, nil, "") \
    X(CodigoIntegracaoDestinatario, texto, _, opcional, nil, "") \
    X(CodigoIntegracaoEmitente, texto, _, opcional, nil, "") \
    X(Numero, inteiro, _, opcional, nao, "") \
    X(NumeroCarga, texto, _, opcional, nil, "") \
    X(Serie, texto, _, opcional, nil, "")

// Page class, element class, XML name, list of the items, item name.
#define NFE_PAGINAS(P) \
    P(PaginacaoOfCanhoto6G1AQy_Sx2, PaginacaoOfCanhoto6G1AQy_Sx, "PaginacaoOfCanhoto6G1AQy_Sx", ArrayOfCanhoto, \
      "Canhoto") \
    P(PaginacaoOfCanhotoAvulso6G1AQy_Sx2, PaginacaoOfCanhotoAvulso6G1AQy_Sx, "PaginacaoOfCanhotoAvulso6G1AQy_Sx", \
      ArrayOfCanhotoAvulso, "CanhotoAvulso") \
    P(PaginacaoOfDadosNotaFiscalgj5B5PAD2, PaginacaoOfDadosNotaFiscalgj5B5PAD, "PaginacaoOfDadosNotaFiscalgj5B5PAD", \
      ArrayOfDadosNotaFiscal, "DadosNotaFiscal") \
    P(PaginacaoOfNotaFiscal6G1AQy_Sx2, PaginacaoOfNotaFiscal6G1AQy_Sx, "PaginacaoOfNotaFiscal6G1AQy_Sx", \
      ArrayOfNotaFiscal, "NotaFiscal") \
    P(PaginacaoOfProtocolosVQbIXuKl2, PaginacaoOfProtocolosVQbIXuKl, "PaginacaoOfProtocolosVQbIXuKl", \
      ArrayOfProtocolos, "Protocolos")

// Envelope class, element class, XML name, payload, item name of a list payload.
#define NFE_RETORNOS(R) \
    R(RetornoOfboolean2, RetornoOfboolean, "RetornoOfboolean", bool, "") \
    R(RetornoOfCanhotoNotaFiscal6G1AQy_Sx2, RetornoOfCanhotoNotaFiscal6G1AQy_Sx, "RetornoOfCanhotoNotaFiscal6G1AQy_Sx", \
      std::unique_ptr<CanhotoNotaFiscal2>, "") \
    R(RetornoOfint2, RetornoOfint, "RetornoOfint", int, "") \
    R(RetornoOfPaginacaoOfCanhoto6G1AQy_Sx51p1vPsU2, RetornoOfPaginacaoOfCanhoto6G1AQy_Sx51p1vPsU, \
      "RetornoOfPaginacaoOfCanhoto6G1AQy_Sx51p1vPsU", std::unique_ptr<PaginacaoOfCanhoto6G1AQy_Sx2>, "") \
    R(RetornoOfPaginacaoOfCanhotoAvulso6G1AQy_Sx51p1vPsU2, RetornoOfPaginacaoOfCanhotoAvulso6G1AQy_Sx51p1vPsU, \
      "RetornoOfPaginacaoOfCanhotoAvulso6G1AQy_Sx51p1vPsU", std::unique_ptr<PaginacaoOfCanhotoAvulso6G1AQy_Sx2>, "") \
    R(RetornoOfPaginacaoOfDadosNotaFiscalgj5B5PAD51p1vPsU2, RetornoOfPaginacaoOfDadosNotaFiscalgj5B5PAD51p1vPsU, \
      "RetornoOfPaginacaoOfDadosNotaFiscalgj5B5PAD51p1vPsU", std::unique_ptr<PaginacaoOfDadosNotaFiscalgj5B5PAD2>, "") \
    R(RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU2, RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU, \
      "RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU", std::unique_ptr<PaginacaoOfNotaFiscal6G1AQy_Sx2>, "") \
    R(RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU2, RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU, \
      "RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU", std::unique_ptr<PaginacaoOfProtocolosVQbIXuKl2>, "") \
    R(RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX2, RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX, \
      "RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX", RetornoSolicitacaoCancelamento, "") \
    R(RetornoOfstring2, RetornoOfstring, "RetornoOfstring", std::string, "")

namespace freight::fiscal::nfe {

using freight::StreamBody;
using freight::TTexto;
// The enumerations of the service's own records and replies.
using cargo::ClassificacaoNFe;
using cargo::ModalidadePagamentoFrete;
using cargo::RetornoSolicitacaoCancelamento;
using cargo::SituacaoCanhoto;
using cargo::SituacaoDigitalizacaoCanhoto;
using cargo::SituacaoNFeSefaz;
using cargo::TipoCanhoto;
using cargo::TipoOperacaoNotaFiscal;
using fiscal::StatusNfe;
using fiscal::TipoNotaFiscalIntegrada;

NFE_APELIDOS(FISCAL_DECLARA_APELIDO)
NFE_APELIDOS_LISTAS(FISCAL_DECLARA_APELIDO_LISTA)

#define NFE_DECLARA_MEMBRO(...) FREIGHT_DECLARA_MEMBRO(::freight::fiscal::nfe, __VA_ARGS__)
#define NFE_DECLARA_CLASSE(Classe, Elemento, xml, caminho) \
    FREIGHT_DECLARA_CLASSE(Classe, NFE_MEMBROS_##Classe, NFE_DECLARA_MEMBRO)

NFE_CLASSES(FREIGHT_ANTECIPA_CLASSE)
NFE_LISTAS(FREIGHT_DECLARA_LISTA)
NFE_CLASSES(NFE_DECLARA_CLASSE)
NFE_CLASSES(FREIGHT_ELEMENTO)

NFE_PAGINAS(FREIGHT_DECLARA_PAGINA)
NFE_RETORNOS(FREIGHT_DECLARA_RETORNO)

// The records, arrays, pages and envelopes above among the service's types
// (Tipos()), after the names it shares with the other fiscal services.
void RegistraMensagens();

} // namespace freight::fiscal::nfe
