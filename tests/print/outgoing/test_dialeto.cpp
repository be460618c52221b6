// What the system's SQL says that this server says otherwise, on the real
// server. On the system's database an empty text is NULL; on this server it
// is not: each pattern the module's statements use over a text that may
// come out empty, in the form the statements are written now, against what
// the system's database gives; beside it the plain form, which this server
// answers otherwise (why the statements are written so). And SYSDATE is the
// current second, where a cast to TIMESTAMP(0) rounds.
#include <gtest/gtest.h>

#include <string>

#include "platform/db/Dialect.h"
#include "tests/support/TestDatabase.h"

namespace {

using quarion::test::Scalar;

// The value of an expression over x (and y), NULL shown as "NULL" and a text in brackets.
std::string Resultado(const std::string& expressao, const std::string& x, const std::string& y)
{
    return Scalar("SELECT CASE WHEN v IS NULL THEN 'NULL' ELSE '[' || v::text || ']' END FROM (SELECT (" + expressao
                  + ") v FROM (SELECT CAST(" + x + " AS VARCHAR(40)) x, CAST(" + y + " AS VARCHAR(40)) y) d) r");
}

TEST(TextosVazios, PatternsBehaveAsOnTheSystemsDatabase)
{
    struct Caso {
        const char* nome;
        const char* forma;    // as the statements write it
        const char* simples;  // the plain form; none where both agree
        const char* x;
        const char* y;
        const char* esperado; // on the system's database
    };
    const Caso casos[] = {
        {"blanks right-trimmed, tested for NULL (reduced-base groups)",
         "NULLIF(RTRIM(x), '') IS NOT NULL", "RTRIM(x) IS NOT NULL", "'   '", "NULL", "[false]"},
        {"blanks trimmed, tested for NULL (tax-group observations)",
         "NULLIF(TRIM(x), '') IS NOT NULL", "TRIM(x) IS NOT NULL", "'   '", "NULL", "[false]"},
        {"a text trimmed keeps its characters", "NULLIF(TRIM(x), '') IS NOT NULL", nullptr, "'  Redução '", "NULL",
         "[true]"},
        {"a piece past the end of the text", "NULLIF(SUBSTR(x, 5, 3), '') IS NULL", "SUBSTR(x, 5, 3) IS NULL",
         "'abc'", "NULL", "[true]"},
        {"NVL of a trimmed text", "NVL(NULLIF(TRIM(x), ''), '-')", "NVL(TRIM(x), '-')", "'  '", "NULL", "[-]"},
        {"LENGTH of a trimmed text", "LENGTH(NULLIF(TRIM(x), ''))", "LENGTH(TRIM(x))", "'  '", "NULL", "NULL"},
        {"a name joined to a missing one", "'502 - ' || NVL(x, '')", "'502 - ' || x", "NULL", "NULL", "[502 - ]"},
        {"a city and a missing state", "NVL(x, '') || ' - ' || NVL(y, '')", "x || ' - ' || y", "'Uberaba'",
         "NULL", "[Uberaba - ]"},
        {"an area code of a missing phone", "'0' || NVL(SUBSTR(x, 2, 2), '')", "'0' || SUBSTR(x, 2, 2)", "NULL",
         "NULL", "[0]"},
        {"a product and a plant without a SIF", "'101/' || NVL(x, '')", "'101/' || x", "NULL", "NULL", "[101/]"},
        {"an address of two missing parts, tested for NULL",
         "NULLIF(TRIM(NVL(x, '') || ' ' || NVL(y, '')), '') IS NULL", "TRIM(NVL(x, '') || ' ' || NVL(y, '')) IS NULL",
         "NULL", "NULL", "[true]"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(Resultado(c.forma, c.x, c.y), c.esperado);
        if (c.simples) {
            EXPECT_NE(Resultado(c.simples, c.x, c.y), c.esperado) << "this server answers the plain form otherwise";
        }
    }
}

TEST(Dialeto, SysdateIsTheCurrentSecond)
{
    struct Caso {
        const char* instante;
        const char* esperado;
    };
    const Caso casos[] = {
        {"2026-03-10 14:32:05.6", "10/03/2026 14:32:05"},
        {"2026-03-10 14:32:05.4", "10/03/2026 14:32:05"},
        {"2026-03-10 23:59:59.9", "10/03/2026 23:59:59"},
        {"2026-03-10 14:32:05", "10/03/2026 14:32:05"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.instante);
        EXPECT_EQ(Scalar("SELECT TO_CHAR(" + db::Segundo(std::string("TIMESTAMP '") + c.instante + "'")
                         + ", 'DD/MM/YYYY HH24:MI:SS')"),
                  c.esperado);
    }
    EXPECT_EQ(Scalar("SELECT pg_typeof(" + db::kSysdate + ")::text"), "timestamp without time zone");
}

} // namespace
