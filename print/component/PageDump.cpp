#include "print/component/PageDump.h"

#include <algorithm>
#include <cstdio>

#include "platform/rtl/Utf8.h"

namespace printgrid {
namespace {

// Appends valor as "%03d" would print it.
void Numero3(std::string& saida, int valor)
{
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

// Appends the line's characters as UTF-8; a line of plain ASCII goes as is.
void AnexaUtf8(std::string& saida, const std::u32string& texto)
{
    if (std::all_of(texto.begin(), texto.end(), [](char32_t c) { return c < 0x80; })) {
        for (char32_t c : texto)
            saida += char(c);
        return;
    }
    saida += rtl::Utf8Encode(texto);
}

std::string Regua(int colunas)
{
    std::string dezenas = "   |";
    std::string unidades = "   |";
    for (int c = 1; c <= colunas; ++c) {
        dezenas += (c % 10 == 0) ? char('0' + (c / 10) % 10) : ' ';
        unidades += char('0' + c % 10);
    }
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

    const int total = int(documento.paginas.size());
    for (int p = 0; p < total; ++p) {
        const std::string numero = std::to_string(p + 1);
        saida += "=== page " + numero + " of " + std::to_string(total) + " ===\n";
        const std::vector<LinhaResolvida> linhas = documento.paginas[std::size_t(p)].Resolve();
        const int ultima = std::max(g.linhas, linhas.empty() ? 0 : linhas.back().numero);
        std::string estilos;
        std::u32string texto;   // one buffer for every line
        auto proxima = linhas.begin();
        for (int l = 1; l <= ultima; ++l) {
            texto.clear();
            if (proxima != linhas.end() && proxima->numero == l) {
                for (const Trecho& t : proxima->trechos) {
                    texto.resize(std::size_t(t.coluna - 1), U' ');
                    texto += t.texto;
                    if (NormalizaEstilo(t.estilo) != NormalizaEstilo(g.estiloPadrao)) {
                        Numero3(estilos, l);
                        estilos += ' ';
                        Numero3(estilos, t.coluna);
                        estilos += '-';
                        Numero3(estilos, t.coluna + int(t.texto.size()) - 1);
                        estilos += " " + std::to_string(t.estilo) + " " + NomeEstilo(t.estilo) + "\n";
                    }
                }
                ++proxima;
            }
            while (!texto.empty() && texto.back() == U' ')
                texto.pop_back();
            Numero3(saida, l);
            saida += l > g.linhas ? '!' : '|';
            AnexaUtf8(saida, texto);
            saida += '\n';
        }
        saida += "--- styles of page " + numero + " ---\n" + estilos;
        saida += "=== end of page " + numero + " ===\n";
    }
    return saida;
}

} // namespace printgrid
