#pragma once
// The map between the columns of the bank-slip datasets and the fields of
// the slip-registration API that takes JSON: for each field its dataset
// column, its API name and the JSON type it is written in. Five lists,
// built when the module loads and freed when it unloads; nothing of the
// module reads them yet, they stand ready for a writer of the API's requests.
#include <memory>
#include <string>
#include <utility>
#include <vector>

enum TJSONTipoCampo { tpString, tpNumeric, tpInteger, tpBoolean, tpDate, tpDateTime, tpMoney };

class TDeDadosParaJSON {
public:
    TDeDadosParaJSON(std::string ANomeColunaDataSet, std::string ANomeColunaAPI, TJSONTipoCampo ATipoDoCampoJSon)
        : NomeColunaDataSet(std::move(ANomeColunaDataSet)), NomeColunaAPI(std::move(ANomeColunaAPI)),
          TipoDoCampoJSON(ATipoDoCampoJSon)
    {
    }

    std::string NomeColunaDataSet; // empty: the field has no column
    std::string NomeColunaAPI;
    TJSONTipoCampo TipoDoCampoJSON;
};

// Keys in the order added, each owning one entry; a key may repeat and a
// lookup finds its first entry. Freed, the list frees its entries in order.
class TListaCamposJSON {
public:
    void Add(std::string chave, std::unique_ptr<TDeDadosParaJSON> campo);
    int Count() const { return static_cast<int>(linhas_.size()); }
    const std::string& Chave(int i) const { return linhas_.at(i).first; }
    TDeDadosParaJSON& Campo(int i) const { return *linhas_.at(i).second; }
    // -1 when absent.
    int IndexOf(const std::string& chave) const;
    // nullptr when absent.
    TDeDadosParaJSON* Procura(const std::string& chave) const;
    // Every entry freed, first to last.
    void Clear();
    ~TListaCamposJSON() { Clear(); }

private:
    std::vector<std::pair<std::string, std::unique_ptr<TDeDadosParaJSON>>> linhas_;
};

// The slip's fields and its print type, keyed by dataset column; the
// beneficiary's, its account's and its agreement's, keyed by API field
// (those entries carry only their type).
extern TListaCamposJSON* ListaCamposTitulo;
extern TListaCamposJSON* ListaCamposImpressao;
extern TListaCamposJSON* ListaCamposCedente;
extern TListaCamposJSON* ListaCamposConta;
extern TListaCamposJSON* ListaCamposConvenio;

namespace dados_json {
// The load step: the five lists created and filled in the order above, each
// whole before the next.
void CriaListas();
// The unload step: each list in the same order frees its entries, then
// itself, its reference cleared; a list not created is passed over.
void LiberaListas();
} // namespace dados_json
