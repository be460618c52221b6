#pragma once
// The character grid of a print job. A page keeps every text as it was placed;
// the outputs (page dump, ESC/P bytes, the Qt painter) read it resolved into
// lines of runs, in line and column order whatever the order of the calls.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace printgrid {

// Style bits of ImpF. Without a pitch bit a style takes the default style's
// bits and pitch (EstiloEfetivo in TPrintGrid).
enum EstiloBits : int {
    Negrito = 1,
    Italico = 2,
    Sublinhado = 4,
    Expandido = 8,   // double width: 5 cpi on the 10 cpi base
    Cpi10 = 16,
    Cpi12 = 32,
    Cpi17 = 64,
    Cpi20 = 128,
    Cpi15 = 256,
};
constexpr int BitsDeAtributo = Negrito | Italico | Sublinhado | Expandido;
constexpr int BitsDePasso = Cpi10 | Cpi12 | Cpi17 | Cpi20 | Cpi15;

// Only one pitch can print: when a style carries several pitch bits the
// lowest one stays. A style without any prints on the 10 cpi base.
int NormalizaEstilo(int estilo);

// Width of one character of a style in 1/120 inch: 10 cpi 12, 12 cpi 10,
// 15 cpi 8, 17 cpi 7 (condensed 10 cpi is 17.14 cpi), 20 cpi 6; expanded
// doubles it.
int LarguraCaractere120(int estilo);

// "bold italic underline expanded 17cpi": the words in this order, then the
// base pitch (expanded doubles its width).
std::string NomeEstilo(int estilo);

// A run: consecutive cells of one line in one style.
struct Trecho {
    int coluna = 0;
    std::u32string texto;
    int estilo = 0;
};

// A cell of a line being resolved.
struct Celula {
    char32_t c = 0;
    int estilo = -1;   // -1: no text here
};

struct LinhaResolvida {
    int numero = 0;
    std::vector<Trecho> trechos;   // in column order, never overlapping
};

class Page {
public:
    // Text as given (already decoded, or UTF-8); control characters become
    // blanks so that no data can reach the printer as a command.
    void Place(int linha, int coluna, std::u32string_view texto, int estilo);
    void Place(int linha, int coluna, const std::string& utf8, int estilo);

    bool Vazia() const { return textos_.empty(); }
    int UltimaLinha() const;

    // Texts are laid in line and column order, call order breaking ties, each
    // over the cells it covers: where two texts share cells, the one starting
    // further right (or placed later at the same cell) shows.
    std::vector<LinhaResolvida> Resolve() const;
    // The same, line by line before the runs are cut: each line holding
    // text, in order, as its cells from column 1 to its last covered one.
    void ResolvePorLinha(const std::function<void(int numero, const std::vector<Celula>& celulas)>& linha) const;

private:
    // Every text's characters in one buffer: a page's few hundred texts,
    // most of a few characters, cost no allocation each.
    struct Texto {
        int linha;
        int coluna;
        std::size_t inicio;
        std::size_t tamanho;
        int estilo;
        int ordem;
    };
    void Guarda(int linha, int coluna, std::size_t inicio, int estilo);
    std::vector<Texto> textos_;
    std::u32string caracteres_;
};

struct Geometria {
    int linhas = 66;          // lines per page (the form length)
    int colunas = 80;         // columns per line
    int linhasPorPolegada = 6;
    int estiloPadrao = Cpi10; // effective default style; its width is the column unit
};

// A closed job, ready for an output.
struct Documento {
    Geometria geometria;
    std::vector<Page> paginas;
};

// Which pages a printer output takes, and how many times (collated copies).
struct Intervalo {
    int copias = 1;
    int primeira = 0;   // 1-based; 0 = from the first page
    int ultima = 0;     // 1-based; 0 = to the last page
};

// Page indexes (0-based) in output order.
std::vector<int> PaginasAImprimir(const Documento& documento, const Intervalo& intervalo);

} // namespace printgrid
