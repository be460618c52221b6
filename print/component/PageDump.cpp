/*
 * Writes a document as text: a header, a column ruler and then each page with its numbered lines
 * and its list of styles. ResolvePorLinha drives the page, handing over the lines that hold text
 * in ascending order, and the lines between them are filled in as empty. The style list is
 * gathered in a separate string during the same pass, because it has to follow the grid.
 */
#include "print/component/PageDump.h"

#include <algorithm>
#include <cstdio>
#include <utility>
#include <vector>

#include "platform/rtl/Utf8.h"

namespace printgrid {
namespace {

// Appends valor as "%03d" would print it.
void Numero3(std::string& saida, int valor)
{
    // The common range is written digit by digit without snprintf: 7 gives "007". Three digits are
    // a minimum, so 1234 takes the other path and comes out as all four.
    if (valor >= 0 && valor < 1000) {
        saida += char('0' + valor / 100);
        saida += char('0' + valor / 10 % 10);
        saida += char('0' + valor % 10);
        return;
    }
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%03d", valor);
    saida += buffer;
}

// Appends the cells up to fim as UTF-8, a cell no text covers as a blank;
// plain ASCII goes byte for character.
void AnexaCelulas(std::string& saida, const std::vector<Celula>& celulas, std::size_t fim)
{
    // Makes room for one byte per cell and fills it directly, which holds as long as the cells are
    // ASCII. The caller must keep fim within the number of cells.
    const std::size_t inicio = saida.size();
    saida.resize(inicio + fim);
    char* bytes = saida.data() + inicio;
    std::size_t k = 0;
    for (; k < fim; ++k) {
        const char32_t c = celulas[k].estilo < 0 ? U' ' : celulas[k].c;
        if (c >= 0x80)
            break;
        bytes[k] = char(c);
    }
    if (k == fim)
        return;
    // A character from 0x80 up needs several bytes, so the string is cut back to the k bytes
    // already written and the rest is appended one character at a time.
    saida.resize(inicio + k);
    for (; k < fim; ++k) {
        const char32_t c = celulas[k].estilo < 0 ? U' ' : celulas[k].c;
        if (c < 0x80)
            saida += char(c);
        else
            saida += rtl::Utf8Encode(c);
    }
}

// Both rows start with four characters, matching the three-digit number and margin of the grid
// lines. The tens digit wraps at 100: column 90 shows 9, column 100 shows 0 and column 110 shows
// 1.
std::string Regua(int colunas)
{
    std::string dezenas = "   |";
    std::string unidades = "   |";
    for (int c = 1; c <= colunas; ++c) {
        dezenas += (c % 10 == 0) ? char('0' + (c / 10) % 10) : ' ';
        unidades += char('0' + c % 10);
    }
    // The loop stops at the "|" at the latest, so the margin survives even with fewer than 10
    // columns.
    while (!dezenas.empty() && dezenas.back() == ' ')
        dezenas.pop_back();
    return dezenas + "\n" + unidades + "\n";
}

} // namespace

std::string DespejaDocumento(const Documento& documento)
{
    const Geometria& g = documento.geometria;
    std::string saida = "PrintGrid page dump: " + std::to_string(g.linhas) + " lines x "
        + std::to_string(g.colunas) + " columns, " + std::to_string(g.linhasPorPolegada)
        + " lines per inch, default style " + std::to_string(NormalizaEstilo(g.estiloPadrao)) + " ("
        + NomeEstilo(g.estiloPadrao) + ")\n";
    saida += Regua(g.colunas);

    const int padrao = NormalizaEstilo(g.estiloPadrao);
    const int total = int(documento.paginas.size());
    std::string estilos;
    // A job uses a few styles over and over: each one's " 64 17cpi" is spelled once.
    std::vector<std::pair<int, std::string>> nomes;
    // The returned reference points into nomes and may dangle once another style is added, so it
    // has to be used before the next call.
    auto nomeDe = [&nomes](int estilo) -> const std::string& {
        for (const auto& [e, nome] : nomes)
            if (e == estilo)
                return nome;
        nomes.emplace_back(estilo, " " + std::to_string(estilo) + " " + NomeEstilo(estilo) + "\n");
        return nomes.back().second;
    };
    for (int p = 0; p < total; ++p) {
        const std::string numero = std::to_string(p + 1);
        saida += "=== page " + numero + " of " + std::to_string(total) + " ===\n";
        estilos.clear();
        int l = 1;   // the next line to write
        // Marks a line past the page length with "!" in place of "|".
        auto margem = [&](int linha) { saida += linha > g.linhas ? '!' : '|'; };
        // Writes the empty lines from l up to but not including ate, and leaves l at ate.
        auto vaziasAte = [&](int ate) {
            for (; l < ate; ++l) {
                Numero3(saida, l);
                margem(l);
                saida += '\n';
            }
        };
        documento.paginas[std::size_t(p)].ResolvePorLinha([&](int linha, const std::vector<Celula>& celulas) {
            vaziasAte(linha);
            // The runs, as Resolve cuts them: those not in the default style are listed.
            for (std::size_t k = 0; k < celulas.size();) {
                const int estilo = celulas[k].estilo;
                std::size_t fim = k + 1;
                while (fim < celulas.size() && celulas[fim].estilo == estilo)
                    ++fim;
                // Uncovered cells also form stretches of equal style (-1); the first test keeps
                // them out of the list.
                if (estilo >= 0 && NormalizaEstilo(estilo) != padrao) {
                    Numero3(estilos, linha);
                    estilos += ' ';
                    Numero3(estilos, int(k) + 1);
                    estilos += '-';
                    // fim is the zero-based index after the run, which equals the one-based last
                    // column: cells 3 to 10 have k = 3 and fim = 11 and are listed as 004-011.
                    Numero3(estilos, int(fim));
                    estilos += nomeDe(estilo);
                }
                k = fim;
            }
            // Trims blanks from the grid line only. An underlined blank at the end of a line
            // vanishes there but is still covered by the style list.
            std::size_t fim = celulas.size();
            while (fim > 0 && (celulas[fim - 1].estilo < 0 || celulas[fim - 1].c == U' '))
                --fim;
            Numero3(saida, linha);
            margem(linha);
            AnexaCelulas(saida, celulas, fim);
            saida += '\n';
            l = linha + 1;
        });
        vaziasAte(std::max(g.linhas, l - 1) + 1);
        saida += "--- styles of page " + numero + " ---\n" + estilos;
        saida += "=== end of page " + numero + " ===\n";
    }
    return saida;
}

} // namespace printgrid
