#pragma once
// The addresses of the customer form and its delivery places: the postcode
// list, the postcode service's answer into a row, the check of a postcode
// against the cities, and the web map of a point.
#include <QUrl>

#include <optional>
#include <string>

#include "platform/db/Query.h"
#include "platform/ui/DBCtrls.h"

class TF_CEP;
struct TDadosCEP;

// The postcodes with their street, city and state, for the lookup lists.
inline constexpr const char* kListaCEPs =
    "SELECT /*PRG#4370*/ CEP.CEP \"CEP\", CEP.LOGRADOURO \"Logradouro\", C.DESCRICAO \"Cidade\", C.UF \"Estado\""
    " FROM ZEPRA_FIN.CEP CEP, ZEPRA_FIN.CIDADE C WHERE CEP.CODIGO_CIDADE = C.ID_CIDADE";
// "CEP Inválido!!" (no abort) when no city's code is the postcode's city.
void AvisaCEPInvalido(const std::string& cep);

// The web map's search page when the installation names none.
inline constexpr const char* kEnderecoMapa = "https://www.google.com/maps/search/?";
// The map's address for a point: the page, "api=1&query=", the latitude,
// "," and the longitude, each written from its number; none unless both
// texts are numbers.
std::optional<QUrl> EnderecoMapa(const std::string& base, const std::string& latitude, const std::string& longitude);

// Where an address the postcode service gives goes: the row's fields, the
// street and district edits (open only for what the answer left empty) and
// the edits the focus goes to.
struct TCamposEndereco {
    const char* cep;
    const char* endereco;
    const char* bairro;
    const char* cidade;
    const char* uf;
    ui::TDBEdit* editCEP;
    ui::TDBEdit* editEndereco;
    ui::TDBEdit* editBairro;
    ui::TDBEdit* editNumero;
};
// The answer into the row (the postcode too when comCEP); the focus goes to
// the number.
void PreencheDoServico(db::TQuery& q, const TDadosCEP& d, const TCamposEndereco& c, bool comCEP);
// The service's search dialog: cancelled does nothing; otherwise the row is
// put in edit and takes the address found, or the message ("CEP não
// encontrado!" only when not abroad) and the focus on the postcode.
void PesquisaNoServico(TF_CEP& servico, db::TQuery& q, const TCamposEndereco& c, bool exterior);
