#include "print/component/PageDump.h"

#include <algorithm>
#include <cstdio>

#include "platform/rtl/Utf8.h"

namespace printgrid {
namespace {

std::string Numero(int valor, const char* formato)
{
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, formato, valor);
    return buffer;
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
        auto proxima = linhas.begin();
        for (int l = 1; l <= ultima; ++l) {
            std::u32string texto;
            if (proxima != linhas.end() && proxima->numero == l) {
                for (const Trecho& t : proxima->trechos) {
                    texto.resize(std::size_t(t.coluna - 1), U' ');
                    texto += t.texto;
                    if (NormalizaEstilo(t.estilo) != NormalizaEstilo(g.estiloPadrao))
                        estilos += Numero(l, "%03d") + " " + Numero(t.coluna, "%03d") + "-"
                            + Numero(t.coluna + int(t.texto.size()) - 1, "%03d") + " "
                            + std::to_string(t.estilo) + " " + NomeEstilo(t.estilo) + "\n";
                }
                ++proxima;
            }
            while (!texto.empty() && texto.back() == U' ')
                texto.pop_back();
            saida += Numero(l, "%03d") + (l > g.linhas ? "!" : "|") + rtl::Utf8Encode(texto) + "\n";
        }
        saida += "--- styles of page " + numero + " ---\n" + estilos;
        saida += "=== end of page " + numero + " ===\n";
    }
    return saida;
}

} // namespace printgrid
