/*
 * Turns typed trip fields into the dotted text keys of the PamCard service, sends them and brings
 * back the answer as code and value pairs. A key is found by its member's ordinal in one table, so
 * the order of that table and of the enumeration must stay the same. A request names its context,
 * carries the filled fields and goes out through the web service proxy; the result object then
 * gives access to the pairs.
 */
#include "registry/U_ComunicacaoPamCard.h"

#include "platform/rtl/SysUtils.h"
#include "registry/WS_PamCard.h"

#include <array>

namespace {

#define PAMCARD_CHAVE(m, k) k,
#define PAMCARD_UM(...) +1

// The macro turns each entry of the first list into +1, so the sum is its length, which must be
// the ordinal of the first document member. An entry added to only one side stops the build here.
static_assert(int(TFields::fDoc1Tipo) == 0 PAMCARD_CAMPOS_A(PAMCARD_UM));
static_assert(kQuantidadeCampos == 274);

// The key parts of a document's ten fields and of a fiscal person's ten, in
// the order of their members.
constexpr std::array<const char*, 10> kPartesDocumento = {
    "tipo", "numero", "serie", "quantidade", "especie", "cubagem", "natureza", "peso", "mercadoria.valor",
    "pessoafiscal.qtde"};
constexpr std::array<const char*, 10> kPartesPessoaFiscal = {
    "tipo", "documento.tipo", "documento.numero", "nome", "endereco.logradouro", "endereco.numero",
    "endereco.complemento", "endereco.bairro", "endereco.cidade.ibge", "endereco.cep"};

// Every key, by the member's ordinal, laid out as the enumeration is.
const std::vector<std::string>& Chaves()
{
    // Built once, on the first call. The loop makes 20 keys for document 1 and 30 for each of the
    // other three, 110 in all, and the late second person adds 10; the three lists must supply the
    // remaining 154 of the 274.
    static const std::vector<std::string> chaves = [] {
        std::vector<std::string> c;
        c.reserve(kQuantidadeCampos);
        auto simples = [&c](std::initializer_list<const char*> partes) {
            for (const char* p : partes)
                c.push_back(std::string("viagem.") + p);
        };
        auto documento = [&c](int n) {
            for (const char* p : kPartesDocumento)
                c.push_back("viagem.documento" + std::to_string(n) + "." + p);
        };
        auto pessoa = [&c](int n, int m) {
            for (const char* p : kPartesPessoaFiscal)
                c.push_back("viagem.documento" + std::to_string(n) + ".pessoafiscal" + std::to_string(m) + "." + p);
        };
        simples({PAMCARD_CAMPOS_A(PAMCARD_CHAVE)});
        for (int n = 1; n <= 4; ++n) {
            documento(n);
            pessoa(n, 1);
            // Document 1's second person is left out here because its members stand after the
            // second list; adding it here would shift every later key.
            if (n > 1) pessoa(n, 2);
        }
        simples({PAMCARD_CAMPOS_B(PAMCARD_CHAVE)});
        pessoa(1, 2);
        simples({PAMCARD_CAMPOS_C(PAMCARD_CHAVE)});
        return c;
    }();
    return chaves;
}

} // namespace

std::string TReturnPamCard::toString() const
{
    std::string texto;
    for (const TRecResposta& p : FArrayReturn)
        texto += "\r" + p.codigo + " - " + p.valor;
    return texto;
}

// Swaps both signs in a single pass, so a changed character isn't changed back: "1.234,56" becomes
// "1,234.56".
std::string TReturnPamCard::TrocaVirgPPto(const std::string& Valor)
{
    std::string texto = Valor;
    for (char& c : texto)
        c = c == ',' ? '.' : c == '.' ? ',' : c;
    return texto;
}

std::string TReturnPamCard::status(TContext context)
{
    return context == TContext::cFinCard ? "viagem.cartao.status.descricao" : "";
}

// An index past the last pair gives an empty text.
std::string TReturnPamCard::Valor(std::size_t par) const
{
    return par < FArrayReturn.size() ? FArrayReturn[par].valor : std::string();
}

TTComunicacaoPamCard::TTComunicacaoPamCard(std::string url, std::string usuario, std::string senha)
    : url_(std::move(url)), usuario_(std::move(usuario)), senha_(std::move(senha))
{
}

std::string TTComunicacaoPamCard::contextTitle(TContext context)
{
    // Indexed by the context's ordinal, so the names must follow the order of TContext.
    static const char* const nomes[] = {"FindCard",          "FindFavored",           "FindRNTRC",  "FindFleet",
                                        "InsertCardFreight", "InsertFreightContract", "CancelTrip", "CloseFreightContract"};
    return nomes[int(context)];
}

std::string TTComunicacaoPamCard::fieldsTitle(TFields field) { return Chaves()[std::size_t(field)]; }

AFields TTComunicacaoPamCard::getFields(TContext context) const
{
    if (context != TContext::cFinCard) return {};
    return {TFields::fContratanteDocNum, TFields::fUnidadeDocTipo, TFields::fUnidadeDocNum, TFields::fCartaoNum};
}

std::unique_ptr<TReturnPamCard> TTComunicacaoPamCard::getPamCard(TContext context, const ARFields& keys) const
{
    requestTO pedido;
    pedido.context = contextTitle(context);
    responseTO campos;
    int item = 0;
    for (const RFields& k : keys) {
        // Skipped before the counting below, so an empty item type neither is sent nor starts a
        // new item.
        if (k.value.empty()) continue;
        if (k.field == TFields::fFreteItemTipo) ++item;
        std::string chave = fieldsTitle(k.field);
        // These two keys hold a %s for the item's number. The type starts an item and must come
        // before its value: type, value, type, value get 1, 1, 2, 2.
        if (k.field == TFields::fFreteItemTipo || k.field == TFields::fFreteItemValor)
            chave.replace(chave.find("%s"), 2, std::to_string(item));
        auto& campo = *campos.emplace_back(std::make_unique<fieldTO>());
        campo.key = std::move(chave);
        campo.value = k.value;
    }
    pedido.fields = std::move(campos);
    const std::unique_ptr<WSTransacional> servico = GetWSTransacional(false, url_);
    if (!usuario_.empty()) servico->RIO().HTTP().SetBasicAuthentication(usuario_, senha_);
    const responseTO resposta = servico->execute(pedido);
    auto retorno = std::make_unique<TReturnPamCard>();
    // A null entry becomes an empty pair, so the later pairs keep their positions.
    for (const std::unique_ptr<fieldTO>& p : resposta)
        retorno->FArrayReturn.push_back({p ? *p->key : std::string(), p ? *p->value : std::string()});
    // The first pair carries the result code; an empty answer leaves FCodigoResultado at its
    // initial value.
    if (!retorno->FArrayReturn.empty()) retorno->FCodigoResultado = rtl::StrToInt(retorno->FArrayReturn[0].valor);
    return retorno;
}
