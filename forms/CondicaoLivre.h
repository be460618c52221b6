#pragma once
// A condition a user types freely (the filter's "Critério") is confined to
// an expression over the list's columns: column names (plain or quoted),
// texts and numbers, the comparison and arithmetic operators, parentheses,
// AND/OR/NOT, LIKE, BETWEEN, IN (values), IS [NOT] NULL, casts to plain
// types and a fixed list of harmless functions (letter case, trimming,
// substrings, null replacement, date and number conversion, truncation).
// Anything else is refused with a line that names what was refused.
//
// Every text and number of the condition leaves the statement's text: it
// becomes a bound value, so what reaches the server is the user's operators
// and names around placeholders.
#include <functional>
#include <string>
#include <vector>

#include "platform/rtl/SysUtils.h"
#include "platform/rtl/Variant.h"

namespace condicao {

// The condition was refused; the message names what (one line, Portuguese).
class ECondicaoRecusada : public rtl::Exception {
public:
    using rtl::Exception::Exception;
};

enum class TTipoToken { Nome, NomeCitado, Texto, Numero, Simbolo };

struct TToken {
    TTipoToken tipo;
    std::string texto;  // as written in the condition
    std::string valor;  // a text's or a quoted name's content, quotes undoubled
    std::size_t inicio; // where it starts in the condition
    bool composto = false; // a name with a qualifier: schema.function, table.column
};

// The condition's tokens. Comments, parameters, stray characters and an
// unclosed text or quoted name are refused here.
std::vector<TToken> Tokens(const std::string& condicao);

struct TValor {
    std::string nome; // the placeholder, without ':'
    rtl::Variant valor;
};

struct TCondicaoConfinada {
    // The condition as written, each text and number in place of its value.
    std::string sql;
    std::vector<TValor> valores;
};

// Checks the condition and takes its values out. A plain or quoted name
// must be one of colunas (letter case ignored) unless colunas is empty;
// novoNome gives each value's placeholder name.
TCondicaoConfinada Confina(const std::string& condicao, const std::vector<std::string>& colunas,
                           const std::function<std::string()>& novoNome);

} // namespace condicao
