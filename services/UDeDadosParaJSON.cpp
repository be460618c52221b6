/*
 * Five global lists tell which JSON type each API field takes; a static object fills them at load
 * and frees them at unload. CriaListas hands a constant table to one of two Lista overloads, which
 * turns each row into an owned entry, keyed by its column or, for tables without columns, by its
 * API name. Readers go through the global pointers and look entries up by key or walk them by
 * position. The pointers are usable only between CriaListas and LiberaListas and are null outside
 * that span.
 */
#include "services/UDeDadosParaJSON.h"

#include <array>
#include <span>

// These are null by constant initialisation, before any constructor runs, so code reached from
// another unit's static initialisation may still find them null.
TListaCamposJSON* ListaCamposTitulo = nullptr;
TListaCamposJSON* ListaCamposImpressao = nullptr;
TListaCamposJSON* ListaCamposCedente = nullptr;
TListaCamposJSON* ListaCamposConta = nullptr;
TListaCamposJSON* ListaCamposConvenio = nullptr;

// A key already present is not looked for: the new entry goes last and stays hidden from lookups
// by key, which stop at the first match. The list takes ownership of campo.
void TListaCamposJSON::Add(std::string chave, std::unique_ptr<TDeDadosParaJSON> campo)
{
    linhas_.emplace_back(std::move(chave), std::move(campo));
}

// A linear scan that compares exact text, case included; in ListaCamposTitulo "VALOR" is found at
// 22. Fields without a column share one key, so only the first of them is found this way; the
// others are reached by position through Chave and Campo.
int TListaCamposJSON::IndexOf(const std::string& chave) const
{
    for (std::size_t i = 0; i < linhas_.size(); ++i)
        if (linhas_[i].first == chave) return static_cast<int>(i);
    return -1;
}

// The pointer is borrowed, as the list still owns the entry. It survives later calls of Add, since
// a growing vector moves the unique_ptr and not the entry, but it dangles after Clear.
TDeDadosParaJSON* TListaCamposJSON::Procura(const std::string& chave) const
{
    const int i = IndexOf(chave);
    return i < 0 ? nullptr : linhas_[i].second.get();
}

void TListaCamposJSON::Clear()
{
    // An explicit loop, because the standard leaves open in which order a vector's clear destroys
    // its elements.
    for (auto& linha : linhas_) linha.second.reset();
    linhas_.clear();
}

namespace {

// A field with its column ("" for none), keyed by the column.
struct TCampoColuna {
    const char* coluna;
    const char* api;
    TJSONTipoCampo tipo;
};

// Row order becomes list order. Lookup goes by the left name: Procura("VALOR") gives the entry
// with TituloValor and tpMoney, while Procura("TituloValor") gives nullptr.
constexpr TCampoColuna kTitulo[] = {
    {"LOCAL_PAGAMENTO", "TituloLocalPagamento", tpString},
    {"CONTA_CORRENTE_DEFAULT", "CedenteContaNumero", tpString},
    {"DIGITO_CONTA_CORRENTE_DEFAULT", "CedenteContaNumeroDV", tpString},
    {"ID_ESPECIE_COBRANCA", "CedenteConvenioNumero", tpString},
    {"CODIGO_BANCO", "CedenteContaCodigoBanco", tpString},
    {"CNPJ_CLIENTE", "SacadoCPFCNPJ", tpString},
    {"EMAIL_FINANCEIRO", "SacadoEmail", tpString},
    {"ENDERECO_NUMERO_PLUGBOLETO", "SacadoEnderecoNumero", tpString},
    {"BAIRRO", "SacadoEnderecoBairro", tpString},
    {"CEP", "SacadoEnderecoCep", tpString},
    {"CIDADE", "SacadoEnderecoCidade", tpString},
    {"COMPLEMENTO_CEDENTE", "SacadoEnderecoComplemento", tpString},
    {"ENDERECO", "SacadoEnderecoLogradouro", tpString},
    {"SacadoEnderecoPais", "SacadoEnderecoPais", tpString},
    {"UF", "SacadoEnderecoUf", tpString},
    {"NOME_CLIENTE", "SacadoNome", tpString},
    {"SacadoTelefone", "SacadoTelefone", tpString},
    {"SacadoCelular", "SacadoCelular", tpString},
    {"DATA_EMISSAO", "TituloDataEmissao", tpString},
    {"DATA_VENCIMENTO", "TituloDataVencimento", tpString},
    {"NUMERO_TITULO_BANCO", "TituloNossoNumero", tpString},
    {"NUMERO_TITULO", "TituloNumeroDocumento", tpString},
    {"VALOR", "TituloValor", tpMoney},
    {"ACEITE_COBRANCA", "TituloAceite", tpString},
    {"TituloDocEspecie", "TituloDocEspecie", tpString},
    {"", "TituloCodDesconto", tpString},
    {"DATA_DESCONTO", "TituloDataDesconto", tpString},
    {"DESCONTO", "TituloValorDescontoTaxa", tpString},
    {"", "TituloCodDesconto2", tpString},
    {"", "TituloDataDesconto2", tpString},
    {"", "TituloValorDescontoTaxa2", tpString},
    {"", "TituloCodigoJuros", tpString},
    {"", "TituloDataJuros", tpString},
    {"", "TituloValorJuros", tpString},
    {"TituloCodigoMulta", "TituloCodigoMulta", tpString},
    {"TituloDataMulta", "TituloDataMulta", tpString},
    {"MULTA", "TituloValorMultaTaxa", tpString},
    {"CODIGO_PROTESTO", "titulocodprotesto", tpString},
    {"DIAS_PROTESTO", "TituloPrazoProtesto", tpString},
    {"", "TituloCodBaixaDevolucao", tpString},
    {"", "TituloPrazoBaixa", tpString},
    {"", "TituloSacadorAvalista", tpString},
    {"", "TituloSacadorAvalistaEndereco", tpString},
    {"", "TituloSacadorAvalistaCidade", tpString},
    {"", "TituloSacadorAvalistaCEP", tpString},
    {"", "TituloSacadorAvalistaUF", tpString},
    {"", "TituloInscricaoSacadorAvalista", tpString},
    {"", "TituloEmissaoBoleto", tpString},
    {"", "TituloCategoria", tpString},
    {"", "TituloPostagemBoleto", tpString},
    {"", "TituloCodEmissaoBloqueto", tpString},
    {"", "TituloOutrosAcrescimos", tpString},
    {"", "TituloInformacoesAdicionais", tpString},
    {"", "TituloInstrucoes", tpString},
    {"", "TituloParcela", tpString},
    {"", "TituloVariacaoCarteira", tpString},
    {"", "TituloCodigoReferencia", tpString},
    {"", "TituloTipoCobranca", tpString},
    {"hibrido", "hibrido", tpBoolean},
};

constexpr TCampoColuna kImpressao[] = {
    {"TIPO_IMPRESSAO_PLUGBOLETO", "TipoImpressao", tpInteger},
};

// A field keyed by its API name, carrying only its type.
struct TCampoChave {
    const char* chave;
    TJSONTipoCampo tipo;
};

constexpr TCampoChave kCedente[] = {
    {"CedenteRazaoSocial", tpString},        {"CedenteNomeFantasia", tpString},
    {"CedenteCPFCNPJ", tpString},            {"CedenteEnderecoLogradouro", tpString},
    {"CedenteEnderecoNumero", tpString},     {"CedenteEnderecoComplemento", tpString},
    {"CedenteEnderecoBairro", tpString},     {"CedenteEnderecoCEP", tpString},
    {"CedenteEnderecoCidadeIBGE", tpString}, {"CedenteTelefone", tpString},
    {"CedenteEmail", tpString},
};

constexpr TCampoChave kConta[] = {
    {"ContaCodigoBanco", tpString},        {"ContaAgencia", tpString},
    {"ContaAgenciaDV", tpString},          {"ContaNumero", tpString},
    {"ContaNumeroDV", tpString},           {"ContaTipo", tpString},
    {"ContaCodigoBeneficiario", tpString}, {"ContaCodigoEmpresa", tpString},
    {"ContaValidacaoAtiva", tpBoolean},    {"ContaImpressaoAtualizada", tpBoolean},
};

constexpr TCampoChave kConvenio[] = {
    {"ConvenioNumero", tpString},
    {"ConvenioDescricao", tpString},
    {"ConvenioCarteira", tpString},
    {"ConvenioEspecie", tpString},
    {"ConvenioPadraoCNAB", tpString},
    {"ConvenioReiniciarDiariamente", tpBoolean},
    {"ConvenioNumeroRemessa", tpString},
    {"ConvenioUtilizaVan", tpBoolean},
    {"Conta", tpInteger},
    {"ConvenioDensidaDeRemessa", tpInteger},
    {"ConvenioApiId", tpString},
    {"ConvenioApiKey", tpString},
    {"ConvenioApiSecret", tpString},
    {"ConvenioEstacao", tpString},
    {"ConvenioNossoNumeroBanco", tpBoolean},
};

// Returns a raw pointer that the caller must see deleted: CriaListas puts it in a global and
// LiberaListas deletes it. The column is stored twice, as the key and inside the entry.
TListaCamposJSON* Lista(std::span<const TCampoColuna> campos)
{
    auto* lista = new TListaCamposJSON;
    for (const TCampoColuna& c : campos) lista->Add(c.coluna, std::make_unique<TDeDadosParaJSON>(c.coluna, c.api, c.tipo));
    return lista;
}

// Both names inside the entry stay empty, so a reader has to take the API name from Chave(i), not
// from NomeColunaAPI.
TListaCamposJSON* Lista(std::span<const TCampoChave> campos)
{
    auto* lista = new TListaCamposJSON;
    for (const TCampoChave& c : campos) lista->Add(c.chave, std::make_unique<TDeDadosParaJSON>("", "", c.tipo));
    return lista;
}

// The lists in their order of creation and release.
const std::array<TListaCamposJSON**, 5> kListas = {&ListaCamposTitulo, &ListaCamposImpressao, &ListaCamposCedente,
                                                   &ListaCamposConta, &ListaCamposConvenio};

// The unit's lifetime is the module's.
struct TCargaListas {
    TCargaListas() { dados_json::CriaListas(); }
    ~TCargaListas() { dados_json::LiberaListas(); }
} carga;

} // namespace

namespace dados_json {

// Overwrites the pointers without looking at them, so a second call must come after LiberaListas,
// or the earlier lists are lost.
void CriaListas()
{
    ListaCamposTitulo = Lista(std::span<const TCampoColuna>(kTitulo));
    ListaCamposImpressao = Lista(std::span<const TCampoColuna>(kImpressao));
    ListaCamposCedente = Lista(std::span<const TCampoChave>(kCedente));
    ListaCamposConta = Lista(std::span<const TCampoChave>(kConta));
    ListaCamposConvenio = Lista(std::span<const TCampoChave>(kConvenio));
}

void LiberaListas()
{
    for (TListaCamposJSON** global : kListas) {
        TListaCamposJSON* lista = *global;
        // This also makes a repeated call harmless, as the first one left null behind.
        if (!lista) continue;
        // Entries go while the global still points to the list; the pointer is then cleared before
        // the delete, so it never refers to a freed list. The destructor calls Clear once more, on
        // an empty list.
        lista->Clear();
        *global = nullptr;
        delete lista;
    }
}

} // namespace dados_json
