/*
 * Text, date and number helpers for the print layouts. The padding and trimming functions hand
 * over to the rtl library, while the accent functions share one engine: a character map, a table
 * of its ASCII part derived once, and Mapeia, which applies them. Work on single characters goes
 * through UTF-32, so an accented letter counts as one unit. The maps and tables are built on first
 * use and do not change afterwards.
 */
#include "frame/Rotinas.h"

#include <array>
#include <unordered_map>

#include "platform/rtl/DateUtils.h"
#include "platform/rtl/SysUtils.h"
#include "platform/rtl/Texto.h"
#include "platform/rtl/Utf8.h"

namespace {

const std::array<const char*, 12> NomesMeses = {
    "Janeiro", "Fevereiro", "Março", "Abril", "Maio", "Junho",
    "Julho", "Agosto", "Setembro", "Outubro", "Novembro", "Dezembro"};

// What each character becomes on the dot-matrix printers; every character not
// listed is copied as it is (Ü and ü among them).
const std::unordered_map<char32_t, char32_t>& MapaAcentos()
{
    // Built once, on the first call, and then shared by reference; C++ makes this initialisation
    // safe when threads race for it.
    static const std::unordered_map<char32_t, char32_t> mapa = [] {
        std::unordered_map<char32_t, char32_t> m;
        // Maps a whole run of code points to one character, both ends included: 0x00C8 to 0x00CB
        // puts four entries on E.
        auto faixa = [&m](char32_t de, char32_t ate, char32_t para) {
            for (char32_t c = de; c <= ate; ++c)
                m[c] = para;
        };
        // These become a space instead of vanishing, so the text keeps its length and printed
        // columns stay aligned. The two quotes that open the list are the only ASCII characters in
        // the map.
        for (char32_t c : {U'\u0022', U'\u0027', U'\u00A3', U'\u00A4', U'\u00A9', U'\u00AC',
                           U'\u00B1', U'\u00B6', U'\u00BC', U'\u00BD', U'\u00BE', U'\u00BF',
                           U'\u00DE', U'\u00F7', U'\u00FE', U'\u201D', U'\u2020', U'\u2021'})
            m[c] = U' ';
        faixa(0x00C0, 0x00C6, U'A');
        m[0x00A6] = U'a';
        m[0x00AA] = U'a';
        faixa(0x00E0, 0x00E6, U'a');
        m[0x00C7] = U'C';
        m[0x00A2] = U'c';
        m[0x00E7] = U'c';
        m[0x00D0] = U'D';
        faixa(0x00C8, 0x00CB, U'E');
        faixa(0x00E8, 0x00EB, U'e');
        m[0x00A1] = U'I';
        faixa(0x00CC, 0x00CF, U'I');
        faixa(0x00EC, 0x00EF, U'i');
        m[0x00D1] = U'N';
        m[0x00F1] = U'n';
        faixa(0x00D2, 0x00D6, U'O');
        m[0x00D8] = U'O';
        m[0x00A7] = U'o';
        m[0x00B0] = U'o';
        m[0x00BA] = U'o';
        faixa(0x00F2, 0x00F6, U'o');
        m[0x00F8] = U'o';
        faixa(0x00D9, 0x00DB, U'U');
        m[0x00B5] = U'u';
        faixa(0x00F9, 0x00FB, U'u');
        m[0x00DD] = U'Y';
        m[0x0178] = U'Y';
        m[0x00A5] = U'y';
        m[0x00FD] = U'y';
        m[0x00FF] = U'y';
        m[0x00DF] = U'b';
        m[0x00B2] = U'2';
        m[0x00B3] = U'3';
        m[0x0152] = U'R';
        m[0x0153] = U'S';
        m[0x0160] = U'S';
        m[0x017D] = U'Z';
        m[0x017E] = U'z';
        m[0x0192] = U'f';
        return m;
    }();
    return mapa;
}

// A narrower map than MapaAcentos: symbols and quotes are left alone, but Ü and ü do fold here.
// Despite the name, it covers lower-case letters too, and each keeps its case.
const std::unordered_map<char32_t, char32_t>& MapaAcentosMaiusculas()
{
    static const std::unordered_map<char32_t, char32_t> mapa = [] {
        std::unordered_map<char32_t, char32_t> m;
        auto faixa = [&m](char32_t de, char32_t ate, char32_t para) {
            for (char32_t c = de; c <= ate; ++c)
                m[c] = para;
        };
        // Stops at Ä, so Å and Æ are copied unchanged, unlike in MapaAcentos.
        faixa(0x00C0, 0x00C4, U'A');
        faixa(0x00E0, 0x00E4, U'a');
        m[0x00C7] = U'C';
        m[0x00E7] = U'c';
        faixa(0x00C8, 0x00CB, U'E');
        faixa(0x00E8, 0x00EB, U'e');
        faixa(0x00CC, 0x00CF, U'I');
        faixa(0x00EC, 0x00EF, U'i');
        m[0x00D1] = U'N';
        m[0x00F1] = U'n';
        faixa(0x00D2, 0x00D6, U'O');
        faixa(0x00F2, 0x00F6, U'o');
        faixa(0x00D9, 0x00DC, U'U');
        faixa(0x00F9, 0x00FC, U'u');
        return m;
    }();
    return mapa;
}

// The ASCII characters of a map, each as what it becomes (0: itself; -1:
// something else than ASCII), so a text of plain ASCII maps byte for byte.
using MapaAscii = std::array<signed char, 128>;
// For MapaAcentos the entry of the double quote (34) holds 32, a space, and that of the letter A
// holds 0, meaning keep. The other map has no ASCII keys, so its table is all zeros.
MapaAscii AsciiDe(const std::unordered_map<char32_t, char32_t>& mapa)
{
    MapaAscii ascii{};
    // Keys from 0x80 up are skipped, as they would index past the 128 entries; Mapeia sends such
    // characters to the full map.
    for (const auto& [de, para] : mapa)
        if (de < 0x80)
            ascii[de] = static_cast<signed char>(para < 0x80 && para != 0 ? int(para) : -1);
    return ascii;
}

// Tries a byte-for-byte pass first and decodes only when that cannot do the job. In "D'água" the
// quote turns into a space, then the first byte of á is above 0x7F and ends the pass; the decoded
// text then gives "D agua".
std::string Mapeia(const std::string& Texto, const std::unordered_map<char32_t, char32_t>& mapa,
                   const MapaAscii& ascii)
{
    std::string r = Texto;
    bool soAscii = true;
    for (char& c : r) {
        const auto b = static_cast<unsigned char>(c);
        if (b >= 0x80 || ascii[b] < 0) {
            soAscii = false;
            break;
        }
        if (ascii[b] != 0)
            c = char(ascii[b]);
    }
    if (soAscii)
        return r;
    // Starts again from Texto, since r may already be partly changed.
    std::u32string s = rtl::Utf8Decode(Texto);
    for (char32_t& c : s) {
        auto it = mapa.find(c);
        if (it != mapa.end())
            c = it->second;
    }
    return rtl::Utf8Encode(s);
}

} // namespace

// Scanning bytes is enough, because UTF-8 never uses the codes of 0 to 9 inside a longer
// character. "12.345-6" gives "123456", and a text without digits gives an empty one. The
// check-digit code depends on this: it compares the length of the result and indexes it as digits.
std::string SoNumeros(const std::string& Texto)
{
    std::string r;
    for (char c : Texto)
        if (c >= '0' && c <= '9')
            r += c;
    return r;
}

std::string RetiraBrancos(const std::string& Texto)
{
    return rtl::RetiraBrancos(Texto);
}

std::string GeraEspacos(int N)
{
    return rtl::GeraEspacos(N);
}

std::string PreencheEsquerda(const std::string& Texto, int Largura)
{
    return rtl::PreencheEsquerda(Texto, Largura);
}

std::string PreencheDireita(const std::string& Texto, int Largura)
{
    return rtl::PreencheDireita(Texto, Largura);
}

std::string CompletaEsquerda(const std::string& Texto, int Largura)
{
    return rtl::CompletaEsquerda(Texto, Largura);
}

std::string ReplicaCaractere(char32_t C, int N)
{
    return rtl::StringOfChar(C, N);
}

std::string ReplicaTexto(const std::string& Texto, int N)
{
    std::string r;
    // Zero or a negative count gives an empty text; the test also keeps a negative N from turning
    // into a huge size in the cast below.
    if (N > 0) {
        r.reserve(Texto.size() * static_cast<std::size_t>(N));
        for (int i = 0; i < N; ++i)
            r += Texto;
    }
    return r;
}

std::string MesExtenso(int Mes)
{
    // The table has twelve names; a month outside it would read past the table.
    if (Mes < 1 || Mes > 12)
        return {};
    return NomesMeses[static_cast<std::size_t>(Mes - 1)];
}

std::string RemoveAcentos(const std::string& Texto)
{
    // Derived from the map on the first call only; later calls reuse it.
    static const MapaAscii ascii = AsciiDe(MapaAcentos());
    return Mapeia(Texto, MapaAcentos(), ascii);
}

std::string RemoveAcentosMaiusculas(const std::string& Texto)
{
    static const MapaAscii ascii = AsciiDe(MapaAcentosMaiusculas());
    return Mapeia(Texto, MapaAcentosMaiusculas(), ascii);
}

// Decoding lets De and Para be any character, not just ASCII. The character count stays the same,
// but the byte length can change when the two differ in encoded size.
std::string TrocaCaractere(const std::string& Texto, char32_t De, char32_t Para)
{
    std::u32string s = rtl::Utf8Decode(Texto);
    for (char32_t& c : s)
        if (c == De)
            c = Para;
    return rtl::Utf8Encode(s);
}

// Overwrites all seven fields, so nothing of the earlier content of Partes remains.
void DecompoeDataHora(TPartesDataHora& Partes, rtl::TDateTime D)
{
    const rtl::TDateTimeParts p = rtl::DecodeDateTime(D);
    Partes.Ano = static_cast<std::uint16_t>(p.Year);
    Partes.Mes = static_cast<std::uint16_t>(p.Month);
    Partes.Dia = static_cast<std::uint16_t>(p.Day);
    Partes.Hora = static_cast<std::uint16_t>(p.Hour);
    Partes.Minuto = static_cast<std::uint16_t>(p.Minute);
    Partes.Segundo = static_cast<std::uint16_t>(p.Second);
    Partes.Milissegundo = static_cast<std::uint16_t>(p.MilliSecond);
}

double TextoParaNumero(const std::string& Texto, double Padrao)
{
    const rtl::FormatSettings& formato = rtl::DefaultFormatSettings();
    // Texts are typed with the decimal comma, points grouping the thousands.
    // Under other settings the settings' own thousands separator is dropped.
    const char milhar = formato.DecimalSeparator == ',' ? '.' : formato.ThousandSeparator;
    // Separators are dropped wherever they stand, without checking groups of three. With the
    // decimal comma, "1.234,56" is read as 1234.56, and "1.5" as 15.
    std::string numero;
    for (char c : Texto)
        if (c != milhar)
            numero += c;
    double valor;
    // valor has no initial value and is read only when the conversion succeeded.
    return rtl::TryStrToFloat(numero, valor, formato) ? valor : Padrao;
}
