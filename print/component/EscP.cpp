/*
 * Turns a document into one string of printer bytes by walking the pages chosen by
 * PaginasAImprimir and resolving each into lines of runs. Setup commands go out once, at the start
 * of the job. For each run EstadoDe translates the style bits into printer settings, MudaEstado
 * sends the commands for those that differ, and CodificaCp850 appends the characters. The Estado
 * held by CodificaEscP must mirror what the printer has been told, so it lives across lines, pages
 * and copies.
 */
#include "print/component/EscP.h"

#include <algorithm>
#include <array>
#include <utility>

namespace printgrid {
namespace {

constexpr char ESC = '\x1B';

// Unicode → code page 850 for 0x80 to 0xFF, ordered by code point.
constexpr std::pair<char32_t, unsigned char> kCp850[] = {
    {0x00A0, 0xFF}, {0x00A1, 0xAD}, {0x00A2, 0xBD}, {0x00A3, 0x9C}, {0x00A4, 0xCF}, {0x00A5, 0xBE},
    {0x00A6, 0xDD}, {0x00A7, 0xF5}, {0x00A8, 0xF9}, {0x00A9, 0xB8}, {0x00AA, 0xA6}, {0x00AB, 0xAE},
    {0x00AC, 0xAA}, {0x00AD, 0xF0}, {0x00AE, 0xA9}, {0x00AF, 0xEE}, {0x00B0, 0xF8}, {0x00B1, 0xF1},
    {0x00B2, 0xFD}, {0x00B3, 0xFC}, {0x00B4, 0xEF}, {0x00B5, 0xE6}, {0x00B6, 0xF4}, {0x00B7, 0xFA},
    {0x00B8, 0xF7}, {0x00B9, 0xFB}, {0x00BA, 0xA7}, {0x00BB, 0xAF}, {0x00BC, 0xAC}, {0x00BD, 0xAB},
    {0x00BE, 0xF3}, {0x00BF, 0xA8}, {0x00C0, 0xB7}, {0x00C1, 0xB5}, {0x00C2, 0xB6}, {0x00C3, 0xC7},
    {0x00C4, 0x8E}, {0x00C5, 0x8F}, {0x00C6, 0x92}, {0x00C7, 0x80}, {0x00C8, 0xD4}, {0x00C9, 0x90},
    {0x00CA, 0xD2}, {0x00CB, 0xD3}, {0x00CC, 0xDE}, {0x00CD, 0xD6}, {0x00CE, 0xD7}, {0x00CF, 0xD8},
    {0x00D0, 0xD1}, {0x00D1, 0xA5}, {0x00D2, 0xE3}, {0x00D3, 0xE0}, {0x00D4, 0xE2}, {0x00D5, 0xE5},
    {0x00D6, 0x99}, {0x00D7, 0x9E}, {0x00D8, 0x9D}, {0x00D9, 0xEB}, {0x00DA, 0xE9}, {0x00DB, 0xEA},
    {0x00DC, 0x9A}, {0x00DD, 0xED}, {0x00DE, 0xE8}, {0x00DF, 0xE1}, {0x00E0, 0x85}, {0x00E1, 0xA0},
    {0x00E2, 0x83}, {0x00E3, 0xC6}, {0x00E4, 0x84}, {0x00E5, 0x86}, {0x00E6, 0x91}, {0x00E7, 0x87},
    {0x00E8, 0x8A}, {0x00E9, 0x82}, {0x00EA, 0x88}, {0x00EB, 0x89}, {0x00EC, 0x8D}, {0x00ED, 0xA1},
    {0x00EE, 0x8C}, {0x00EF, 0x8B}, {0x00F0, 0xD0}, {0x00F1, 0xA4}, {0x00F2, 0x95}, {0x00F3, 0xA2},
    {0x00F4, 0x93}, {0x00F5, 0xE4}, {0x00F6, 0x94}, {0x00F7, 0xF6}, {0x00F8, 0x9B}, {0x00F9, 0x97},
    {0x00FA, 0xA3}, {0x00FB, 0x96}, {0x00FC, 0x81}, {0x00FD, 0xEC}, {0x00FE, 0xE7}, {0x00FF, 0x98},
    {0x0131, 0xD5}, {0x0192, 0x9F}, {0x2017, 0xF2}, {0x2500, 0xC4}, {0x2502, 0xB3}, {0x250C, 0xDA},
    {0x2510, 0xBF}, {0x2514, 0xC0}, {0x2518, 0xD9}, {0x251C, 0xC3}, {0x2524, 0xB4}, {0x252C, 0xC2},
    {0x2534, 0xC1}, {0x253C, 0xC5}, {0x2550, 0xCD}, {0x2551, 0xBA}, {0x2554, 0xC9}, {0x2557, 0xBB},
    {0x255A, 0xC8}, {0x255D, 0xBC}, {0x2560, 0xCC}, {0x2563, 0xB9}, {0x2566, 0xCB}, {0x2569, 0xCA},
    {0x256C, 0xCE}, {0x2580, 0xDF}, {0x2584, 0xDC}, {0x2588, 0xDB}, {0x2591, 0xB0}, {0x2592, 0xB1},
    {0x2593, 0xB2}, {0x25A0, 0xFE},
};

// The defaults are the settings assumed right after the reset, so a fresh Estado stands for the
// printer at the start of a job. Pitch is split in two: 17 cpi is base 10 with condensado, 20 cpi
// is base 12 with condensado.
struct Estado {
    int base = 10;          // 10, 12 or 15 cpi
    bool condensado = false;
    bool expandido = false;
    bool negrito = false;
    bool italico = false;
    bool sublinhado = false;
};

// NormalizaEstilo leaves at most one pitch bit, so the switch can compare whole values; without a
// pitch bit the base stays 10. Style 65 (64 + 1) gives base 10, condensado and negrito.
Estado EstadoDe(int estilo)
{
    Estado e;
    switch (NormalizaEstilo(estilo) & BitsDePasso) {
    case Cpi12: e.base = 12; break;
    case Cpi15: e.base = 15; break;
    case Cpi17: e.condensado = true; break;
    case Cpi20: e.base = 12; e.condensado = true; break;
    default: break;
    }
    e.expandido = estilo & Expandido;
    e.negrito = estilo & Negrito;
    e.italico = estilo & Italico;
    e.sublinhado = estilo & Sublinhado;
    return e;
}

// Sends commands only for settings that differ, then records the new state. Going from 10 cpi to
// 20 cpi gives ESC M, SI; from 20 back to 10 gives DC2, ESC P.
void MudaEstado(std::string& saida, Estado& atual, const Estado& novo)
{
    // Condensed is cancelled before the pitch changes. When both states are condensed nothing is
    // cancelled here, and SI is repeated after the new pitch.
    if (atual.condensado && !novo.condensado)
        saida += '\x12';
    if (atual.base != novo.base) {
        saida += ESC;
        saida += novo.base == 12 ? 'M' : novo.base == 15 ? 'g' : 'P';
    }
    // Condensed follows the base pitch, so it is said again after a change.
    if (novo.condensado && (!atual.condensado || atual.base != novo.base))
        saida += '\x0F';
    if (atual.expandido != novo.expandido) {
        saida += ESC;
        saida += 'W';
        // The argument is a raw byte 0 or 1. Appending it as a char keeps the zero byte, which
        // would end a C string.
        saida += novo.expandido ? '\x01' : '\x00';
    }
    if (atual.negrito != novo.negrito) {
        saida += ESC;
        saida += novo.negrito ? 'E' : 'F';
    }
    if (atual.italico != novo.italico) {
        saida += ESC;
        saida += novo.italico ? '4' : '5';
    }
    if (atual.sublinhado != novo.sublinhado) {
        saida += ESC;
        saida += '-';
        saida += novo.sublinhado ? '\x01' : '\x00';
    }
    // Without this copy the next run would be compared with an outdated state, and commands would
    // be repeated or left out.
    atual = novo;
}

} // namespace

// Gives one byte per input character, so column counts survive the encoding. ASCII passes
// unchanged, control codes included; a Page has already blanked those when the text was placed.
std::string CodificaCp850(std::u32string_view texto)
{
    std::string saida;
    saida.reserve(texto.size());
    for (char32_t c : texto) {
        if (c < 0x80) {
            saida += char(c);
            continue;
        }
        const auto* fim = std::end(kCp850);
        // The binary search depends on the table being sorted by code point, so a new pair must go
        // in its sorted place. U+00E7 finds 0x87, while U+20AC lands on a different pair and
        // becomes "?".
        const auto* achado = std::lower_bound(std::begin(kCp850), fim, c,
            [](const std::pair<char32_t, unsigned char>& par, char32_t v) { return par.first < v; });
        saida += (achado != fim && achado->first == c) ? char(achado->second) : '?';
    }
    return saida;
}

std::string CodificaEscP(const Documento& documento, const Intervalo& intervalo)
{
    const Geometria& g = documento.geometria;
    // ESC C carries the length in one byte, and this range decides both whether it is sent and how
    // each page ends. The two uses must agree, since a form feed relies on the length set here.
    const bool comAvancoDeFolha = g.linhas >= 1 && g.linhas <= 127;
    const int unidade120 = LarguraCaractere120(g.estiloPadrao);

    std::string saida;
    saida += ESC;
    saida += '@';
    // The braces build the string from a list of chars, so the embedded zero bytes are kept.
    saida += std::string{ESC, '(', 't', '\x03', '\x00', '\x01', '\x03', '\x00'};
    saida += std::string{ESC, 't', '\x01'};
    saida += ESC;
    saida += g.linhasPorPolegada == 8 ? '0' : '2';
    if (comAvancoDeFolha) {
        saida += ESC;
        saida += 'C';
        saida += char(g.linhas);
    }

    // Declared outside the page loop because the reset is sent once; a style still active at the
    // end of a page carries over to the next.
    Estado estado;
    for (int indice : PaginasAImprimir(documento, intervalo)) {
        int linhaAtual = 1;
        for (const LinhaResolvida& linha : documento.paginas[std::size_t(indice)].Resolve()) {
            saida.append(std::size_t(linha.numero - linhaAtual), '\n');
            linhaAtual = linha.numero;
            for (const Trecho& t : linha.trechos) {
                // Halves 1/120 inch into 1/60 inch, rounding halves up. With 17 cpi as default (7
                // units), column 4 is (3 * 7 + 1) / 2 = 11. The position is absolute, so rounding
                // errors do not add up along the line.
                const int posicao = ((t.coluna - 1) * unidade120 + 1) / 2;
                saida += ESC;
                saida += '$';
                // Low byte first, then high byte: position 300 goes out as 44 and 1.
                saida += char(posicao & 0xFF);
                saida += char((posicao >> 8) & 0xFF);
                MudaEstado(saida, estado, EstadoDe(t.estilo));
                saida += CodificaCp850(t.texto);
            }
            saida += '\r';
        }
        if (comAvancoDeFolha)
            saida += '\f';
        else if (linhaAtual <= g.linhas)
            saida.append(std::size_t(g.linhas + 1 - linhaAtual), '\n');
    }
    return saida;
}

} // namespace printgrid
