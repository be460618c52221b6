// The slip-registration API's field map: the five lists as the module's
// load leaves them, the lookups by key, and their release and rebuild.
#include "services/UDeDadosParaJSON.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

// Each list is pinned by its size and its two end keys. An entry added to a list needs its count
// changed here, and one placed at either end needs the end key changed as well.
TEST(DeDadosParaJSON, ListsHoldTheirEntriesInOrderAfterLoad)
{
    const struct {
        TListaCamposJSON* lista;
        int entradas;
        const char* primeira;
        const char* ultima;
    } casos[] = {
        {ListaCamposTitulo, 59, "LOCAL_PAGAMENTO", "hibrido"},
        {ListaCamposImpressao, 1, "TIPO_IMPRESSAO_PLUGBOLETO", "TIPO_IMPRESSAO_PLUGBOLETO"},
        {ListaCamposCedente, 11, "CedenteRazaoSocial", "CedenteEmail"},
        {ListaCamposConta, 10, "ContaCodigoBanco", "ContaImpressaoAtualizada"},
        {ListaCamposConvenio, 15, "ConvenioNumero", "ConvenioNossoNumeroBanco"},
    };
    for (const auto& c : casos) {
        // Both stops protect what follows: Count() is called through the pointer, and the last key
        // is read at entradas - 1, index 58 for the 59 slip fields, which is in range only once
        // the count has matched.
        ASSERT_NE(c.lista, nullptr);
        ASSERT_EQ(c.lista->Count(), c.entradas) << c.primeira;
        EXPECT_EQ(c.lista->Chave(0), c.primeira);
        EXPECT_EQ(c.lista->Chave(c.entradas - 1), c.ultima);
    }
}

TEST(DeDadosParaJSON, SlipFieldsAreKeyedByTheirColumn)
{
    int comColuna = 0;
    for (int i = 0; i < ListaCamposTitulo->Count(); ++i) {
        const TDeDadosParaJSON& c = ListaCamposTitulo->Campo(i);
        // In this list the key repeats the entry's column name, even when that name is empty. 33
        // of the 59 entries have a column, so the other 26 share the empty key.
        EXPECT_EQ(ListaCamposTitulo->Chave(i), c.NomeColunaDataSet) << i;
        EXPECT_FALSE(c.NomeColunaAPI.empty()) << i;
        if (!c.NomeColunaDataSet.empty()) ++comColuna;
    }
    EXPECT_EQ(comColuna, 33);

    const struct {
        const char* chave;
        const char* api;
        TJSONTipoCampo tipo;
    } casos[] = {
        {"VALOR", "TituloValor", tpMoney},
        {"CODIGO_PROTESTO", "titulocodprotesto", tpString},
        {"hibrido", "hibrido", tpBoolean},
        {"SacadoEnderecoPais", "SacadoEnderecoPais", tpString},
        // The empty key finds the first field without a column only.
        {"", "TituloCodDesconto", tpString},
    };
    for (const auto& c : casos) {
        const TDeDadosParaJSON* campo = ListaCamposTitulo->Procura(c.chave);
        ASSERT_NE(campo, nullptr) << c.chave;
        EXPECT_EQ(campo->NomeColunaAPI, c.api);
        EXPECT_EQ(campo->TipoDoCampoJSON, c.tipo) << c.chave;
    }
    // Positions 0 to 24 therefore have a column, and a search by the empty key stops at 25, the
    // first of the entries without one.
    EXPECT_EQ(ListaCamposTitulo->IndexOf(""), 25);
    // Lookup goes by key and not by API name: the field whose API name is titulocodprotesto is
    // kept under CODIGO_PROTESTO.
    EXPECT_EQ(ListaCamposTitulo->Procura("TITULOCODPROTESTO"), nullptr);

    const TDeDadosParaJSON* impressao = ListaCamposImpressao->Procura("TIPO_IMPRESSAO_PLUGBOLETO");
    ASSERT_NE(impressao, nullptr);
    EXPECT_EQ(impressao->NomeColunaAPI, "TipoImpressao");
    EXPECT_EQ(impressao->TipoDoCampoJSON, tpInteger);
}

TEST(DeDadosParaJSON, BeneficiaryListsCarryOnlyTheType)
{
    for (TListaCamposJSON* lista : {ListaCamposCedente, ListaCamposConta, ListaCamposConvenio}) {
        // The entries of these lists hold no name of their own, so the key kept by the list is
        // what identifies them. The set drops repeats: one duplicate among the 15 agreement keys
        // would leave it with 14.
        std::set<std::string> chaves;
        for (int i = 0; i < lista->Count(); ++i) {
            EXPECT_TRUE(lista->Campo(i).NomeColunaDataSet.empty()) << lista->Chave(i);
            EXPECT_TRUE(lista->Campo(i).NomeColunaAPI.empty()) << lista->Chave(i);
            chaves.insert(lista->Chave(i));
        }
        EXPECT_EQ(static_cast<int>(chaves.size()), lista->Count());
    }
    const struct {
        TListaCamposJSON* lista;
        const char* chave;
        TJSONTipoCampo tipo;
    } casos[] = {
        {ListaCamposCedente, "CedenteEnderecoCidadeIBGE", tpString},
        {ListaCamposConta, "ContaValidacaoAtiva", tpBoolean},
        {ListaCamposConta, "ContaCodigoEmpresa", tpString},
        {ListaCamposConvenio, "ConvenioDensidaDeRemessa", tpInteger},
        {ListaCamposConvenio, "Conta", tpInteger},
        {ListaCamposConvenio, "ConvenioUtilizaVan", tpBoolean},
        {ListaCamposConvenio, "ConvenioApiSecret", tpString},
    };
    for (const auto& c : casos) {
        const TDeDadosParaJSON* campo = c.lista->Procura(c.chave);
        ASSERT_NE(campo, nullptr) << c.chave;
        EXPECT_EQ(campo->TipoDoCampoJSON, c.tipo) << c.chave;
    }
    // The stored key has a capital D in "DensidaDe". This spelling differs from it by that one
    // letter's case and must find nothing.
    EXPECT_EQ(ListaCamposConvenio->Procura("ConvenioDensidadeRemessa"), nullptr);
}

TEST(DeDadosParaJSON, TheEntryIsPlainData)
{
    TDeDadosParaJSON campo("VALOR", "TituloValor", tpMoney);
    campo.NomeColunaAPI = "Outro";
    campo.TipoDoCampoJSON = tpDateTime;
    EXPECT_EQ(campo.NomeColunaDataSet, "VALOR");
    EXPECT_EQ(campo.NomeColunaAPI, "Outro");
    EXPECT_EQ(campo.TipoDoCampoJSON, tpDateTime);
    // The first and the seventh value are fixed as numbers, so a type inserted between them shows
    // up here.
    EXPECT_EQ(static_cast<int>(tpString), 0);
    EXPECT_EQ(static_cast<int>(tpMoney), 6);
}

TEST(DeDadosParaJSON, UnloadFreesEveryListAndClearsItsReference)
{
    dados_json::LiberaListas();
    // The braces copy the five global pointers as they stand now, so this list has to be built
    // after the release; copies taken earlier would still hold the old addresses.
    for (TListaCamposJSON* lista :
         {ListaCamposTitulo, ListaCamposImpressao, ListaCamposCedente, ListaCamposConta, ListaCamposConvenio})
        EXPECT_EQ(lista, nullptr);
    // A second release finds nothing to free.
    dados_json::LiberaListas();
    // The lists are globals that the other tests of this program read too, so they must exist
    // again before this test ends.
    dados_json::CriaListas();
    ASSERT_NE(ListaCamposConvenio, nullptr);
    EXPECT_EQ(ListaCamposTitulo->Count(), 59);
    EXPECT_EQ(ListaCamposConvenio->Count(), 15);
}

} // namespace
