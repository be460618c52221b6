/*
 * Turns a typed condition into statement text plus bound values, in three passes run by Confina.
 * Tokens cuts the string into pieces that remember where they started; TVerificacao walks those
 * pieces with one shared position and a stack of open parentheses; the last loop copies the
 * original string, swapping values for placeholders. Each refusal throws through Recusa, so a
 * condition that is only partly acceptable yields nothing. The checks cover which words and
 * symbols appear and whether parentheses pair up, not the grammar: "A AND OR" passes here and is
 * left to the server.
 */
#include "forms/CondicaoLivre.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <set>

namespace condicao {
namespace {

// Takes unsigned char because isalpha is undefined for negative values. Bytes from 0x80 up count
// as letters, so a UTF-8 name such as "preço" stays one token.
bool InicioDeNome(unsigned char c) { return std::isalpha(c) || c == '_' || c >= 0x80; }
bool CaractereDeNome(unsigned char c) { return InicioDeNome(c) || std::isdigit(c) || c == '$'; }
bool Digito(char c) { return c >= '0' && c <= '9'; }

// Only ASCII letters change, whatever the locale; the bytes of accented letters pass untouched and
// must match exactly when names are compared.
std::string Maiusculas(std::string s)
{
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
    return s;
}

[[noreturn]] void Recusa(const std::string& linha) { throw ECondicaoRecusada(linha); }

// The harmless functions: letter case, trimming, substrings, null
// replacement, date and number conversion, truncation.
const std::set<std::string> kFuncoes = {
    "UPPER",  "LOWER",   "INITCAP",  "TRIM",    "LTRIM",     "RTRIM",     "BTRIM",        "SUBSTR",
    "SUBSTRING", "NVL",  "NVL2",     "COALESCE", "NULLIF",   "TO_DATE",   "TO_TIMESTAMP", "TO_CHAR",
    "TO_NUMBER", "TRUNC", "ROUND",
};

// The types a value may be cast to; the system's own types (regclass,
// regproc, oid, ...) are not among them.
const std::set<std::string> kTipos = {
    "SMALLINT", "INTEGER", "INT",  "INT2",    "INT4",      "INT8",   "BIGINT", "NUMERIC", "DECIMAL",
    "REAL",     "FLOAT",   "FLOAT4", "FLOAT8", "DOUBLE",   "TEXT",   "VARCHAR", "CHAR",   "CHARACTER",
    "DATE",     "TIMESTAMP", "TIME", "BOOLEAN", "BOOL",
};

// These words are accepted before the function check in Nome, so "IN (" and "NOT (" are not taken
// for function calls; their parenthesis is then counted by Simbolo.
const std::set<std::string> kPalavras = {"AND", "OR",   "NOT",  "LIKE",  "ILIKE", "ESCAPE",
                                         "BETWEEN", "IN", "IS", "NULL", "TRUE", "FALSE"};

const std::set<std::string> kSubconsulta = {"SELECT", "WITH", "VALUES", "TABLE", "EXISTS"};

// The server's reserved words and the words it reads as a value of the
// session (CURRENT_USER, ...): never a plain column name.
const std::set<std::string> kReservadas = {
    "ALL", "ANALYSE", "ANALYZE", "ANY", "ARRAY", "AS", "ASC", "ASYMMETRIC", "BOTH", "CASE", "CAST", "CHECK",
    "COLLATE", "COLUMN", "CONSTRAINT", "CREATE", "CURRENT_CATALOG", "CURRENT_DATE", "CURRENT_ROLE",
    "CURRENT_SCHEMA", "CURRENT_TIME", "CURRENT_TIMESTAMP", "CURRENT_USER", "DEFAULT", "DEFERRABLE", "DESC",
    "DISTINCT", "DO", "ELSE", "END", "EXCEPT", "FETCH", "FOR", "FOREIGN", "FROM", "GRANT", "GROUP", "HAVING",
    "INITIALLY", "INTERSECT", "INTO", "LATERAL", "LEADING", "LIMIT", "LOCALTIME", "LOCALTIMESTAMP", "OFFSET",
    "ON", "ONLY", "ORDER", "PLACING", "PRIMARY", "REFERENCES", "RETURNING", "SESSION_USER", "SOME",
    "SYMMETRIC", "SYSTEM_USER", "THEN", "TO", "TRAILING", "UNION", "UNIQUE", "USER", "USING", "VARIADIC",
    "WHEN", "WHERE", "WINDOW",
};

// Longest first.
const char* const kSimbolos[] = {"<>", "!=", "<=", ">=", "||", "::", "(", ")", ",", "=",
                                 "<",  ">",  "+",  "-",  "*",  "/",  "%"};

// From the opening quote at i to just past the closing one; doubled quotes
// stay inside. The content comes back undoubled.
std::size_t FimCitado(const std::string& s, std::size_t i, std::string& conteudo)
{
    const char aspa = s[i];
    for (std::size_t j = i + 1; j < s.size(); ++j) {
        if (s[j] != aspa) {
            conteudo += s[j];
            continue;
        }
        // Two quotes in a row stand for one: 'd''água' yields d'água, and '''' yields a single
        // apostrophe. An empty text '' ends at once, since no third quote follows.
        if (j + 1 < s.size() && s[j + 1] == aspa) {
            conteudo += aspa;
            ++j;
            continue;
        }
        return j + 1;
    }
    Recusa(aspa == '\'' ? "Texto sem o apóstrofo de fechamento." : "Nome sem as aspas de fechamento.");
}

// A plain or a quoted name from i; a quoted one's content into conteudo.
std::size_t FimNome(const std::string& s, std::size_t i, std::string& conteudo)
{
    if (s[i] == '"') return FimCitado(s, i, conteudo);
    std::size_t j = i;
    while (j < s.size() && CaractereDeNome(static_cast<unsigned char>(s[j]))) ++j;
    return j;
}

std::size_t FimNumero(const std::string& s, std::size_t i)
{
    std::size_t j = i;
    while (j < s.size() && Digito(s[j])) ++j;
    if (j < s.size() && s[j] == '.') {
        ++j;
        while (j < s.size() && Digito(s[j])) ++j;
    }
    if (j < s.size() && (s[j] == 'e' || s[j] == 'E')) {
        std::size_t k = j + 1;
        if (k < s.size() && (s[k] == '+' || s[k] == '-')) ++k;
        if (k < s.size() && Digito(s[k])) {
            j = k;
            while (j < s.size() && Digito(s[j])) ++j;
        }
    }
    return j;
}

// Whole numbers become 64-bit integers. One too large for that, such as 99999999999999999999,
// fails the first conversion and is bound as a double, as are numbers with a point or an exponent.
rtl::Variant ValorDoNumero(const std::string& texto)
{
    if (texto.find_first_of(".eE") == std::string::npos) {
        std::int64_t i = 0;
        const auto r = std::from_chars(texto.data(), texto.data() + texto.size(), i);
        if (r.ec == std::errc() && r.ptr == texto.data() + texto.size()) return rtl::Variant(i);
    }
    double d = 0;
    std::from_chars(texto.data(), texto.data() + texto.size(), d);
    return rtl::Variant(d);
}

// Keeps references to the token list and the column list, so both must outlive it. An instance
// serves for one walk, since the stack and the set of kept numbers are not reset.
class TVerificacao {
public:
    TVerificacao(const std::vector<TToken>& t, const std::vector<std::string>& colunas) : t_(t), colunas_(colunas) {}

    // The tokens whose text stays as written although they are numbers
    // (the length of a cast's type).
    std::set<std::size_t> Verifica()
    {
        // i_ is a member because the helpers move it too: each leaves it on the last token it
        // consumed, and the loop's increment goes on from there.
        for (i_ = 0; i_ < t_.size(); ++i_) {
            const TToken& t = t_[i_];
            switch (t.tipo) {
            case TTipoToken::Nome:
                if (!t.composto) {
                    Nome(t);
                    break;
                }
                [[fallthrough]];
            case TTipoToken::NomeCitado:
                // Quoted names and qualified plain ones both arrive here. Neither may be called,
                // even when the name is in kFuncoes, so "upper"( with its quotes and x.upper( are
                // refused alike.
                if (Proximo("(")) Recusa("Função não permitida: " + t.texto + ".");
                if (t.composto) Recusa("Nome composto não permitido: " + t.texto + ".");
                Coluna(t);
                break;
            case TTipoToken::Texto:
            case TTipoToken::Numero: break;
            case TTipoToken::Simbolo: Simbolo(t); break;
            }
        }
        if (!pilha_.empty()) Recusa("Parêntese sem par: (");
        return literais_;
    }

private:
    // Only Conversao is ever looked at: it marks a CAST still waiting for its AS. The other two
    // just stand for an open parenthesis.
    enum class TGrupo { Parenteses, Funcao, Conversao };

    bool Proximo(const char* simbolo) const
    {
        return i_ + 1 < t_.size() && t_[i_ + 1].tipo == TTipoToken::Simbolo && t_[i_ + 1].texto == simbolo;
    }

    // The order of the tests matters. CAST and AS are also in kReservadas and get past it only in
    // the right place: CAST before a parenthesis, AS directly inside an open CAST.
    void Nome(const TToken& t)
    {
        const std::string w = Maiusculas(t.texto);
        if (kSubconsulta.count(w)) Recusa("Subconsulta não permitida: " + t.texto + ".");
        if (w == "CAST" && Proximo("(")) {
            pilha_.push_back(TGrupo::Conversao);
            // The parenthesis is consumed together with the word; left to Simbolo it would be
            // pushed a second time, and the stack would not empty at the end.
            ++i_;
            return;
        }
        if (w == "AS" && !pilha_.empty() && pilha_.back() == TGrupo::Conversao) {
            // The CAST has had its AS. As an ordinary group from here on, a second AS in it falls
            // through to the reserved words and is refused.
            pilha_.back() = TGrupo::Parenteses;
            ++i_;
            Tipo();
            return;
        }
        if (kPalavras.count(w)) return;
        if (kReservadas.count(w)) Recusa("Palavra não permitida: " + t.texto + ".");
        if (Proximo("(")) {
            if (!kFuncoes.count(w)) Recusa("Função não permitida: " + t.texto + ".");
            pilha_.push_back(TGrupo::Funcao);
            ++i_;
            return;
        }
        Coluna(t);
    }

    void Coluna(const TToken& t)
    {
        if (colunas_.empty()) return;
        const std::string nome = t.tipo == TTipoToken::NomeCitado ? t.valor : t.texto;
        for (const std::string& c : colunas_)
            if (Maiusculas(c) == Maiusculas(nome)) return;
        Recusa("Coluna inexistente na lista: " + t.texto + ".");
    }

    void Simbolo(const TToken& t)
    {
        if (t.texto == "(") {
            pilha_.push_back(TGrupo::Parenteses);
        } else if (t.texto == ")") {
            // Equal counts are not enough: "A=1) OR (B=2" fails at its first parenthesis, so a
            // condition cannot close a group that was opened around it.
            if (pilha_.empty()) Recusa("Parêntese sem par: )");
            pilha_.pop_back();
        } else if (t.texto == "::") {
            ++i_;
            Tipo();
        }
    }

    // The type of a cast, at i_: a plain type name, "double precision", and
    // an optional length such as varchar(10) or numeric(12, 2).
    void Tipo()
    {
        if (i_ >= t_.size()) Recusa("Conversão sem o tipo.");
        const TToken& t = t_[i_];
        const std::string w = Maiusculas(t.texto);
        if (t.tipo != TTipoToken::Nome || !kTipos.count(w)) Recusa("Conversão não permitida para o tipo " + t.texto + ".");
        if (w == "DOUBLE") {
            if (i_ + 1 >= t_.size() || Maiusculas(t_[i_ + 1].texto) != "PRECISION")
                Recusa("Conversão não permitida para o tipo " + t.texto + ".");
            ++i_;
        }
        if (!Proximo("(")) return;
        std::size_t j = i_ + 2;
        // At most two lengths: numeric(12, 2) takes 12 at n = 0 and 2 at n = 1, while a third
        // number meets n == 2 and is refused. Empty parentheses are refused too, as a number must
        // come first.
        for (int n = 0;; ++n) {
            if (j >= t_.size() || t_[j].tipo != TTipoToken::Numero || n == 2)
                Recusa("Conversão não permitida para o tipo " + t.texto + ".");
            // The index is a position in the token list, not in the text. Confina leaves these
            // numbers in place, since a type's length must be a literal in SQL and cannot be a
            // placeholder.
            literais_.insert(j++);
            if (j < t_.size() && t_[j].texto == ",") {
                ++j;
                continue;
            }
            if (j < t_.size() && t_[j].texto == ")") break;
            Recusa("Conversão não permitida para o tipo " + t.texto + ".");
        }
        // Moves onto the closing parenthesis, so Simbolo does not see it and pop a group that was
        // not pushed here.
        i_ = j;
    }

    const std::vector<TToken>& t_;
    const std::vector<std::string>& colunas_;
    std::size_t i_ = 0;
    std::vector<TGrupo> pilha_;
    std::set<std::size_t> literais_;
};

} // namespace

std::vector<TToken> Tokens(const std::string& s)
{
    std::vector<TToken> out;
    std::size_t i = 0;
    while (i < s.size()) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        const char prox = i + 1 < s.size() ? s[i + 1] : '\0';
        if (std::isspace(c)) {
            ++i;
            continue;
        }
        TToken t{TTipoToken::Simbolo, "", "", i};
        std::size_t fim = i;
        // Tested before the symbols, where "--" would pass as two minus signs. The same characters
        // inside a quoted text do not reach this test, because FimCitado has already gone past
        // them.
        if ((c == '-' && prox == '-') || (c == '/' && prox == '*')) {
            Recusa(std::string("Comentário não permitido: ") + char(c) + prox);
        } else if (c == '\'') {
            t.tipo = TTipoToken::Texto;
            fim = FimCitado(s, i, t.valor);
        } else if (c == '"' || InicioDeNome(c)) {
            t.tipo = c == '"' ? TTipoToken::NomeCitado : TTipoToken::Nome;
            fim = FimNome(s, i, t.valor);
            // E'...', B'...', X'...', N'...': texts the server reads its own way.
            if (fim == i + 1 && fim < s.size() && s[fim] == '\'' && std::string("EeBbXxNn").find(char(c)) != std::string::npos)
                Recusa("Texto com prefixo não permitido: " + s.substr(i, 2));
            // A name of a schema, a table or a package, followed by its part.
            while (fim + 1 < s.size() && s[fim] == '.' &&
                   (s[fim + 1] == '"' || InicioDeNome(static_cast<unsigned char>(s[fim + 1])))) {
                std::string parte;
                fim = FimNome(s, fim + 1, parte);
                t.composto = true;
            }
        } else if (Digito(char(c)) || (c == '.' && Digito(prox))) {
            t.tipo = TTipoToken::Numero;
            fim = FimNumero(s, i);
        } else if (c == ':' && InicioDeNome(static_cast<unsigned char>(prox))) {
            fim = i + 1;
            while (fim < s.size() && CaractereDeNome(static_cast<unsigned char>(s[fim]))) ++fim;
            Recusa("Parâmetro não permitido: " + s.substr(i, fim - i) + ".");
        } else {
            for (const char* simbolo : kSimbolos)
                if (s.compare(i, std::char_traits<char>::length(simbolo), simbolo) == 0) {
                    fim = i + std::char_traits<char>::length(simbolo);
                    break;
                }
            // Bytes off ASCII are letters of a name: what is left is ASCII.
            if (fim == i) Recusa("Caractere não permitido: " + s.substr(i, 1));
        }
        t.texto = s.substr(i, fim - i);
        out.push_back(std::move(t));
        i = fim;
    }
    return out;
}

// With the names p1 and p2, "QTD > 10 AND NOME = 'd''água'" becomes "QTD > :p1 AND NOME = :p2"
// with the values 10 and d'água. novoNome is called once per value, in order of appearance, and
// not before the whole condition has been accepted. An empty condition gives empty text and no
// values.
TCondicaoConfinada Confina(const std::string& condicao, const std::vector<std::string>& colunas,
                           const std::function<std::string()>& novoNome)
{
    const std::vector<TToken> tokens = Tokens(condicao);
    const std::set<std::size_t> literais = TVerificacao(tokens, colunas).Verifica();
    TCondicaoConfinada out;
    std::size_t copiado = 0;
    for (std::size_t k = 0; k < tokens.size(); ++k) {
        const TToken& t = tokens[k];
        if ((t.tipo != TTipoToken::Texto && t.tipo != TTipoToken::Numero) || literais.count(k)) continue;
        TValor v{novoNome(), t.tipo == TTipoToken::Texto ? rtl::Variant(t.valor) : ValorDoNumero(t.texto)};
        // Copies the stretch since the previous value from the original string, so spacing and
        // letter case stay as typed.
        out.sql += condicao.substr(copiado, t.inicio - copiado);
        out.sql += ":" + v.nome;
        copiado = t.inicio + t.texto.size();
        // A name right after the placeholder would run into it.
        if (copiado < condicao.size() && CaractereDeNome(static_cast<unsigned char>(condicao[copiado]))) out.sql += ' ';
        out.valores.push_back(std::move(v));
    }
    out.sql += condicao.substr(copiado);
    return out;
}

} // namespace condicao
