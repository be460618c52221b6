#pragma once
// What the print benchmarks share: the statements a run sends, read from
// libpq's trace of it, their count per invoice (runs of 100 and 200
// compared: it must not grow), and the same statements sent bare through
// libpq on the same connection in the run's own round trips, each distinct
// one prepared once per bare run; the best times per invoice over
// alternating rounds and the median of the rounds' ratios (goal 1.3), with
// the bare statements without the database layer's savepoints beside. The
// journal's rows, which the run writes on a connection of their own while
// its invoice goes on, are written bare on that connection too, sent after
// the statement that takes their keys and awaited before the one that
// closes them; the host's statements alone are timed beside. The bench's
// rows are analysed first, so both roads plan on their statistics.
#include <libpq-fe.h>

#include <cstddef>
#include <functional>
#include <string>

namespace bench {

std::string Arquivo(const std::string& caminho);

// What a print run gives its measure.
struct Medida {
    const char* titulo;                       // "Harvel print run of 200 invoices"
    PGconn* conexao;                          // the module's connection: traced, and the bare road's
    std::function<void(int n)> seleciona;     // the selection of the first n invoices, afresh
    std::function<double()> executa;          // one run over the selection, its time in seconds
    std::function<std::size_t()> bytes;       // the size of the last run's pages
};
void Mede(const Medida& m);

} // namespace bench
