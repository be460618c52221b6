// Fetching 100,000 rows of five columns through TQuery and through bare
// libpq, with the same conversions on both sides; prints both times and the
// ratio (goal: at most 1.3).
#include <chrono>
#include <charconv>
#include <cstdio>
#include <string>

#include "platform/db/Database.h"
#include "platform/db/Internal.h"
#include "platform/db/Query.h"
#include "platform/rtl/DateUtils.h"
#include "tests/support/TestDatabase.h"

namespace {

// ThroughLibpq reads these columns by position, 0 to 4, so their order must not change without it.
const char* kSelect = "SELECT id, valor, nome, data, obs FROM bench_item ORDER BY id";

// Totals of what was read. They keep the reads from being optimized away and let main check that
// both sides saw the same values.
struct Sink {
    std::size_t chars = 0;
    double sum = 0;
};

double Seconds(std::chrono::steady_clock::duration d) { return std::chrono::duration<double>(d).count(); }

// Builds a new query on every call, so opening and the per-row lookups by name are part of the
// time. "Data_Base" must already be attached.
Sink ThroughQuery()
{
    Sink s;
    db::TQuery q("Data_Base");
    q.SQL.Add(kSelect);
    q.Open();
    while (!q.Eof()) {
        s.chars += q.FieldByName("id").AsString().size();
        s.sum += q.FieldByName("valor").AsFloat();
        s.chars += q.FieldByName("nome").AsString().size();
        s.chars += q.FieldByName("data").AsString().size();
        s.chars += q.FieldByName("obs").AsString().size();
        q.Next();
    }
    return s;
}

Sink ThroughLibpq(PGconn* c)
{
    Sink s;
    PGresult* r = PQexec(c, kSelect);
    const int n = PQntuples(r);
    for (int i = 0; i < n; ++i) {
        // The temporary string is deliberate: it costs the copy that AsString returns on the other
        // side.
        s.chars += std::string(PQgetvalue(r, i, 0), std::size_t(PQgetlength(r, i, 0))).size();
        const char* v = PQgetvalue(r, i, 1);
        double d = 0;
        std::from_chars(v, v + PQgetlength(r, i, 1), d);
        s.sum += d;
        s.chars += std::string(PQgetvalue(r, i, 2), std::size_t(PQgetlength(r, i, 2))).size();
        // Parsed and formatted again rather than counted raw, to match the conversion behind
        // AsString.
        s.chars += rtl::DateTimeToStr(db::detail::ParseTimestamp(PQgetvalue(r, i, 3), PQgetlength(r, i, 3))).size();
        // A NULL obs, one row in three, has length 0 and adds nothing.
        s.chars += std::string(PQgetvalue(r, i, 4), std::size_t(PQgetlength(r, i, 4))).size();
    }
    PQclear(r);
    return s;
}

} // namespace

int main()
{
    using clock = std::chrono::steady_clock;
    quarion::test::Exec(
        "CREATE TABLE bench_item (id integer, valor numeric(12,2), nome text, data timestamp(0), obs text);"
        "INSERT INTO bench_item SELECT g, g * 1.25, 'Cliente ' || g || ' São João',"
        " timestamp '2024-01-01' + g * interval '1 minute', CASE WHEN g % 3 = 0 THEN NULL ELSE 'obs ' || g END"
        " FROM generate_series(1, 100000) g;"
        "ANALYZE bench_item");
    PGconn* host = quarion::test::Connect();
    db::TDatabase database("Data_Base");
    // Both sides share this connection, so they run under the same session settings.
    database.AttachHandle(host);

    double best_query = 1e9, best_libpq = 1e9;
    Sink a, b;
    for (int run = 0; run < 5; ++run) {
        auto t0 = clock::now();
        a = ThroughQuery();
        auto t1 = clock::now();
        b = ThroughLibpq(host);
        auto t2 = clock::now();
        best_query = std::min(best_query, Seconds(t1 - t0));
        best_libpq = std::min(best_libpq, Seconds(t2 - t1));
    }
    // Exact comparison of doubles works here: every valor is a multiple of 0.25, and the total,
    // 6250062500, is far within exact range. Only the last run's totals are compared.
    if (a.chars != b.chars || a.sum != b.sum) {
        std::fprintf(stderr, "the two roads read different values (%zu/%zu chars)\n", a.chars, b.chars);
        return 1;
    }
    std::printf("100000 rows x 5 columns, best of 5 runs\n");
    std::printf("TQuery: %.3f s\n", best_query);
    std::printf("libpq:  %.3f s\n", best_libpq);
    // Divides the two best times, which may come from different runs. The goal is only printed;
    // missing it still exits with 0.
    std::printf("ratio:  %.2f (goal <= 1.30)\n", best_query / best_libpq);
    return 0;
}
