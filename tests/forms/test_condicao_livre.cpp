// The free condition's confinement: what is accepted (and which of its
// texts and numbers become bound values), and what is refused with the line
// that names it.
#include "forms/CondicaoLivre.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Checks condicao::Confina, which either turns a typed condition into SQL with markers and a list
// of values or throws ECondicaoRecusada with a message. Two tables of cases, one accepted and one
// refused, go through the local Confina, which supplies these columns and numbers the markers; two
// smaller tests cover an empty column list and the tokens underneath. The columns include awkward
// names on purpose: one with a blank, one that is a keyword and one with an accent.
const std::vector<std::string> kColunas = {"codigo", "descricao", "criado", "valor", "DATA CADASTRO", "select",
                                           "preço"};

// The counter starts again at each call and is raised before use, so the values of every condition
// are named V1, V2 and so on in reading order. The expected texts depend on that.
condicao::TCondicaoConfinada Confina(const std::string& texto, const std::vector<std::string>& colunas = kColunas)
{
    int n = 0;
    return condicao::Confina(texto, colunas, [&n] { return "V" + std::to_string(++n); });
}

TEST(CondicaoLivre, Accepted)
{
    struct Caso {
        const char* label;
        const char* condicao;
        // Apart from the markers the text has to come back as typed: letter case, blanks and line
        // breaks stay, so TO_DATE and to_date keep their own spelling.
        const char* sql;
        // In the order of the markers. A whole number is expected as a 64-bit integer, one with a
        // fraction or an exponent as a double: 2.5 stays 2.5, and 1e3 becomes 1000.0.
        std::vector<rtl::Variant> valores;
    };
    // Some cases show where a value begins and ends. In -3 the minus stays in the SQL and only 3
    // is bound, which gives -:V4. The 10 of varchar(10) and the 12 and 2 of numeric(12, 2) belong
    // to a type, so they stay as written. A doubled apostrophe is undone in the bound value: 'Peça
    // d''água; 2 kg' is bound as Peça d'água; 2 kg.
    const Caso casos[] = {
        {"a number", "codigo > 0", "codigo > :V1", {rtl::Variant(std::int64_t(0))}},
        {"a text holding keywords, a semicolon and comment marks",
         "descricao = 'select 1; drop table x -- /* */'", "descricao = :V1",
         {rtl::Variant("select 1; drop table x -- /* */")}},
        {"a doubled apostrophe", "descricao = 'Peça d''água; 2 kg'", "descricao = :V1",
         {rtl::Variant("Peça d'água; 2 kg")}},
        {"a quoted name holding a keyword", "\"select\" = 'a'", "\"select\" = :V1", {rtl::Variant("a")}},
        {"a quoted name with a blank, dates converted",
         "\"DATA CADASTRO\" BETWEEN TO_DATE('01/03/2024', 'DD-MM-YYYY') AND to_date('05/03/2024', 'DD-MM-YYYY')",
         "\"DATA CADASTRO\" BETWEEN TO_DATE(:V1, :V2) AND to_date(:V3, :V4)",
         {rtl::Variant("01/03/2024"), rtl::Variant("DD-MM-YYYY"), rtl::Variant("05/03/2024"),
          rtl::Variant("DD-MM-YYYY")}},
        {"letter case, trimming, NOT, IN with values",
         "upper(trim(descricao)) like 'FA%' and not codigo in (1, 2.5, -3)",
         "upper(trim(descricao)) like :V1 and not codigo in (:V2, :V3, -:V4)",
         {rtl::Variant("FA%"), rtl::Variant(std::int64_t(1)), rtl::Variant(2.5), rtl::Variant(std::int64_t(3))}},
        {"null replacement and IS NOT NULL", "nvl(valor, 0) >= 10 OR valor IS NOT NULL",
         "nvl(valor, :V1) >= :V2 OR valor IS NOT NULL",
         {rtl::Variant(std::int64_t(0)), rtl::Variant(std::int64_t(10))}},
        {"substrings and concatenation", "substr(descricao, 1, 3) || 'x' = 'Caix'",
         "substr(descricao, :V1, :V2) || :V3 = :V4",
         {rtl::Variant(std::int64_t(1)), rtl::Variant(std::int64_t(3)), rtl::Variant("x"), rtl::Variant("Caix")}},
        {"a cast to a plain type keeps its length", "cast(codigo as varchar(10)) = '1'",
         "cast(codigo as varchar(10)) = :V1", {rtl::Variant("1")}},
        {"the short cast and an exponent", "codigo::numeric(12, 2) > 1e3", "codigo::numeric(12, 2) > :V1",
         {rtl::Variant(1000.0)}},
        {"truncation, number conversion", "trunc(criado) = to_date('05/03/2024', 'DD-MM-YYYY') and "
                                          "round(to_number(to_char(valor, '990D00')), 1) <> .5",
         "trunc(criado) = to_date(:V1, :V2) and round(to_number(to_char(valor, :V3)), :V4) <> :V5",
         {rtl::Variant("05/03/2024"), rtl::Variant("DD-MM-YYYY"), rtl::Variant("990D00"),
          rtl::Variant(std::int64_t(1)), rtl::Variant(0.5)}},
        {"LIKE with ESCAPE", "descricao like 'a\\%' escape '\\'", "descricao like :V1 escape :V2",
         {rtl::Variant("a\\%"), rtl::Variant("\\")}},
        {"no blank around a text", "descricao='x'or codigo=1", "descricao=:V1 or codigo=:V2",
         {rtl::Variant("x"), rtl::Variant(std::int64_t(1))}},
        {"a name with accents, ASCII letter case ignored as the server does", "Preço > 1 and CODIGO < 9",
         "Preço > :V1 and CODIGO < :V2",
         {rtl::Variant(std::int64_t(1)), rtl::Variant(std::int64_t(9))}},
        {"coalesce, nullif, lines", "coalesce(nullif(descricao, ''), 'z')\n<> 'a'",
         "coalesce(nullif(descricao, :V1), :V2)\n<> :V3", {rtl::Variant(""), rtl::Variant("z"), rtl::Variant("a")}},
        {"nothing but blanks", "   ", "   ", {}},
    };
    for (const Caso& c : casos) {
        // Caught inside the loop, so that a case refused by mistake is reported with its message
        // and the remaining cases still run.
        try {
            const condicao::TCondicaoConfinada r = Confina(c.condicao);
            EXPECT_EQ(r.sql, c.sql) << c.label;
            // Fatal, because the loop below indexes the returned values by the expected count. A
            // mismatch therefore ends the whole test, and the later cases are not tried.
            ASSERT_EQ(r.valores.size(), c.valores.size()) << c.label;
            for (std::size_t i = 0; i < c.valores.size(); ++i) {
                // The name is held without the colon that marks it in the SQL: V1 here, :V1 there.
                EXPECT_EQ(r.valores[i].nome, "V" + std::to_string(i + 1)) << c.label;
                EXPECT_EQ(r.valores[i].valor, c.valores[i]) << c.label << ", value " << i;
            }
        } catch (const condicao::ECondicaoRecusada& e) {
            ADD_FAILURE() << c.label << ": refused with " << e.what();
        }
    }
}

TEST(CondicaoLivre, Refused)
{
    struct Caso {
        const char* label;
        const char* condicao;
        // The whole message, compared exactly. It quotes the refused piece as typed, with its
        // letter case and quotes, so USER and "upper" come back unchanged.
        const char* linha;
    };
    // Where a condition breaks several rules, the message names the piece met first: "codigo = 1
    // union all select 1" is refused for union and not for select, and a stacked delete for the
    // semicolon before it. In "codigo = 1) or (1 = 1" the parentheses match in number, but the
    // first one closes what was never opened, so counting them would not be enough. A function
    // name with a package is reported whole, as pkg_zepra.set_direitos.
    const Caso casos[] = {
        {"a subquery that changes the session",
         "codigo > 0 and (select count(*) from (select set_config('application_name','X',false)) s) = 1",
         "Subconsulta não permitida: select."},
        {"a package call", "pkg_zepra.set_direitos(0,0,0) is null", "Função não permitida: pkg_zepra.set_direitos."},
        {"a quoted package call", "\"pkg_zepra\".\"set_direitos\"(0,0,0) is null",
         "Função não permitida: \"pkg_zepra\".\"set_direitos\"."},
        {"a function off the list", "set_config('a', 'b', false) = 'b'", "Função não permitida: set_config."},
        {"sleeping", "pg_sleep(10) is null", "Função não permitida: pg_sleep."},
        {"a quoted function name", "\"upper\"(descricao) = 'A'", "Função não permitida: \"upper\"."},
        {"IN with a subquery", "codigo in (select codigo from public.unidade_teste)", "Subconsulta não permitida: select."},
        {"EXISTS", "exists (select 1)", "Subconsulta não permitida: exists."},
        {"VALUES", "codigo in (values (1))", "Subconsulta não permitida: values."},
        {"a stacked statement", "codigo = 1; delete from public.unidade_teste", "Caractere não permitido: ;"},
        {"a final semicolon", "codigo = 1;", "Caractere não permitido: ;"},
        {"after a doubled apostrophe", "descricao = 'd''a;b' ; select 1", "Caractere não permitido: ;"},
        {"a line comment", "codigo = 1 -- fim", "Comentário não permitido: --"},
        {"a block comment", "codigo = 1 /* a */", "Comentário não permitido: /*"},
        {"a cast to a system type", "'pg_class'::regclass is not null", "Conversão não permitida para o tipo regclass."},
        {"CAST to a system type", "cast(codigo as regproc) is null", "Conversão não permitida para o tipo regproc."},
        {"a cast to a quoted type", "codigo::\"text\" = '1'", "Conversão não permitida para o tipo \"text\"."},
        {"a positional parameter", "codigo = $1", "Caractere não permitido: $"},
        {"a dollar quote", "descricao = $t$a$t$", "Caractere não permitido: $"},
        {"a named parameter", "codigo < :limite", "Parâmetro não permitido: :limite."},
        {"a closing parenthesis that leaves the condition", "codigo = 1) or (1 = 1", "Parêntese sem par: )"},
        {"an unclosed parenthesis", "(codigo = 1", "Parêntese sem par: ("},
        {"UNION", "codigo = 1 union all select 1", "Palavra não permitida: union."},
        {"ORDER BY", "codigo = 1 order by 1", "Palavra não permitida: order."},
        {"a value of the session", "current_user = 'postgres'", "Palavra não permitida: current_user."},
        {"USER", "USER = 'x'", "Palavra não permitida: USER."},
        {"CASE", "case when codigo = 1 then 1 end = 1", "Palavra não permitida: case."},
        {"COLLATE", "descricao collate \"C\" = 'a'", "Palavra não permitida: collate."},
        {"AS outside a cast", "codigo as x", "Palavra não permitida: as."},
        {"an escape text", "descricao = E'\\x27'", "Texto com prefixo não permitido: E'"},
        {"an unclosed text", "descricao = 'abc", "Texto sem o apóstrofo de fechamento."},
        {"an unclosed quoted name", "\"descricao = 1", "Nome sem as aspas de fechamento."},
        {"a name that is no column", "xyz = 1", "Coluna inexistente na lista: xyz."},
        {"a quoted name that is no column", "\"codigo x\" = 1", "Coluna inexistente na lista: \"codigo x\"."},
        {"a qualified column", "x.codigo = 1", "Nome composto não permitido: x.codigo."},
        {"an operator off the list", "descricao ~ 'a'", "Caractere não permitido: ~"},
        {"letters off ASCII are a name, as the server reads them", "codigo ≥ 1", "Coluna inexistente na lista: ≥."},
    };
    for (const Caso& c : casos) {
        try {
            const condicao::TCondicaoConfinada r = Confina(c.condicao);
            // Reached only if nothing was thrown; the SQL in the message shows what was let
            // through.
            ADD_FAILURE() << c.label << ": accepted as " << r.sql;
        } catch (const condicao::ECondicaoRecusada& e) {
            // Only ECondicaoRecusada is caught here, so an exception of another type fails the
            // test and does not pass for a refusal.
            EXPECT_EQ(std::string(e.what()), c.linha) << c.label;
        }
    }
}

// An empty list switches off just the check of column names. The name qualquer, which is not in
// kColunas, passes and its 1 is still bound, while words of the session such as current_user and
// functions off the list are refused as before.
TEST(CondicaoLivre, WithoutColumnsAnyNameButTheServersWords)
{
    const std::vector<std::string> nenhuma;
    EXPECT_EQ(Confina("qualquer = 1", nenhuma).sql, "qualquer = :V1");
    EXPECT_THROW(Confina("current_user = 'x'", nenhuma), condicao::ECondicaoRecusada);
    EXPECT_THROW(Confina("set_config('a', 'b', false) is null", nenhuma), condicao::ECondicaoRecusada);
}

TEST(CondicaoLivre, TokensKeepTheirPlace)
{
    // The blank at the start moves the first token to position 1, which shows that positions count
    // from 0 in the text as given and that blanks make no token of their own.
    const std::vector<condicao::TToken> t = condicao::Tokens(" \"a\"\"b\" <> 'c''d'");
    ASSERT_EQ(t.size(), 3u);
    EXPECT_EQ(t[0].tipo, condicao::TTipoToken::NomeCitado);
    // The value has the outer quotes removed and the doubled one undone, so "a""b" becomes a"b.
    EXPECT_EQ(t[0].valor, "a\"b");
    EXPECT_EQ(t[0].inicio, 1u);
    EXPECT_EQ(t[1].texto, "<>");
    EXPECT_EQ(t[2].tipo, condicao::TTipoToken::Texto);
    // A token keeps both forms: texto as it was typed, with its apostrophes, and valor as the
    // plain text c'd.
    EXPECT_EQ(t[2].texto, "'c''d'");
    EXPECT_EQ(t[2].valor, "c'd");
}

} // namespace
