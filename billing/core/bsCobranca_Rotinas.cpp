/*
 * Turns free text into fixed-width ASCII fields, formats text through edit masks and works out
 * check digits and due-date factors. AjustarTexto goes through AcrescentarTextoAjustado, which
 * trims and upper-cases and then lets AcrescentarAjustado fold, cut and pad. The check-digit
 * functions share Soma, which weighs the digits as a Pesos describes; most then pass the sum to
 * Complemento, whose table of exceptions sets one scheme apart from another. Nothing is kept
 * between calls except the two base dates of CalcularFatorVencimento.
 */
#include "billing/core/bsCobranca_Rotinas.h"

#include <array>
#include <cmath>
#include <span>
#include <string_view>
#include <vector>

#include "platform/rtl/SysUtils.h"
#include "platform/rtl/Utf8.h"

namespace {

// --- Text -------------------------------------------------------------------

constexpr std::u32string_view kSinaisPermitidos = U" `~'\"!@#$%^&*()_-+=|/\\{}[]:;,.<>";

// ASCII digits only: ValorDigito subtracts U'0' from whatever passes here, which would give
// nonsense for the digits of other scripts.
bool Digito(char32_t c) { return c >= U'0' && c <= U'9'; }
bool LetraAscii(char32_t c) { return (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z'); }

// The capitals with accents that fold to their plain letter; any other
// character outside the allowed set becomes a blank.
struct Dobra {
    char32_t de;
    char32_t ate;
    char32_t letra;
};
// Capitals are enough because the text is upper-cased before it gets here. 0xC3 (Ã) lies in the
// first range and gives A; 0xC5 and 0xC6 lie in none and give a blank.
constexpr Dobra kDobras[] = {
    {0xC0, 0xC4, U'A'}, {0xC7, 0xC7, U'C'}, {0xC8, 0xCB, U'E'}, {0xCC, 0xCF, U'I'},
    {0xD1, 0xD1, U'N'}, {0xD2, 0xD6, U'O'}, {0xD9, 0xDC, U'U'},
};

// The result is ASCII in every case, so AcrescentarAjustado can narrow it to a char and a field's
// width in characters is also its width in bytes.
char32_t Permitido(char32_t c)
{
    if (Digito(c) || LetraAscii(c) || kSinaisPermitidos.find(c) != std::u32string_view::npos)
        return c;
    for (const Dobra& d : kDobras)
        if (c >= d.de && c <= d.ate)
            return d.letra;
    return U' ';
}

// --- Check digits -------------------------------------------------------------

// The digit's value; any other character raises the run time's conversion
// error, which names it.
int ValorDigito(char32_t c)
{
    if (Digito(c))
        return static_cast<int>(c - U'0');
    return rtl::StrToInt(rtl::Utf8Encode(c));
}

// How the digits of a number are weighed.
struct Pesos {
    // A view, not a copy: the weights must stay alive until Soma returns. There must be at least
    // one, since Soma takes the index modulo their count.
    std::span<const int> sequencia;
    bool daEsquerda;           // weights read from the first digit on
    bool repete;               // the sequence starts again when it runs out
    bool somaAlgarismos;       // the digits of each product are added
};

int Soma(const std::string& Numero, const Pesos& p)
{
    // Decoded first, so a character of several bytes reaches ValorDigito whole.
    const std::u32string d = rtl::Utf8Decode(Numero);
    const std::size_t n = d.size();
    int soma = 0;
    for (std::size_t k = 0; k < n; ++k) {
        // k counts from the end where reading starts, so the first weight goes to the first digit
        // read, whichever side that is.
        const char32_t c = p.daEsquerda ? d[k] : d[n - 1 - k];
        const int valor = ValorDigito(c);
        if (!p.repete && k >= p.sequencia.size())
            throw rtl::EConvertError("'" + Numero + "' has more digits than the weights");
        const int produto = valor * p.sequencia[k % p.sequencia.size()];
        // 9 times 2 is 18 and counts as 1 + 8 = 9. Splitting into tens and units holds for
        // products below 100.
        soma += p.somaAlgarismos ? produto / 10 + produto % 10 : produto;
    }
    return soma;
}

// The complement of the remainder, M - (sum mod M), and the digits some
// complements give instead.
struct Troca {
    int complemento;
    int digito;
};

std::string Complemento(int soma, int modulo, std::span<const Troca> trocas)
{
    // c runs from 1 to the modulus and is never 0: a sum that divides evenly gives the modulus
    // itself. Without an entry for 10 or 11 in the table the result would have two characters.
    const int c = modulo - soma % modulo;
    for (const Troca& t : trocas)
        if (t.complemento == c)
            return std::to_string(t.digito);
    return std::to_string(c);
}

constexpr int kPesos21[] = {2, 1};
// The leading 0 means that the first digit must still be a digit but does not change the sum.
constexpr int kPesos1973[] = {0, 1, 9, 7, 3, 1, 9, 7, 3, 1, 9, 7, 3, 1, 9, 7, 3, 1, 9, 7, 3};

constexpr Troca kTrocas10[] = {{10, 0}};
constexpr Troca kTrocas11[] = {{10, 0}, {11, 0}};
// r = 0 gives 1 and r = 1 gives 0.
constexpr Troca kTrocasRestos[] = {{11, 1}, {10, 0}};
// r = 0, 1 and 10 all give 1.
constexpr Troca kTrocasGeral[] = {{0, 1}, {1, 1}, {10, 1}, {11, 1}};

std::vector<int> Pesos2Ate(int PesoMaximo)
{
    std::vector<int> p;
    // A maximum below 2 still yields the single weight 2, so the sequence is never empty.
    for (int w = 2; w <= std::max(PesoMaximo, 2); ++w)
        p.push_back(w);
    return p;
}

int SomaModulo11(const std::string& Numero, int PesoMaximo)
{
    const std::vector<int> pesos = Pesos2Ate(PesoMaximo);
    return Soma(Numero, {pesos, false, true, false});
}

} // namespace

namespace {

char MaiusculaAscii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; }

// Appends t[de, ate), each character folded to an allowed one, fitted with
// the fill.
template <class Texto>
void AcrescentarAjustado(std::string& Destino, const Texto& t, std::size_t de, std::size_t ate, int Tamanho,
                         bool AlinharEsquerda, char preenchimento)
{
    const std::size_t n = ate - de;
    // A negative width counts as zero and appends nothing.
    const std::size_t largura = static_cast<std::size_t>(std::max(Tamanho, 0));
    // Compared before subtracting, because the sizes are unsigned and would wrap around. "12" in a
    // width of 5 gets a fill of 3; right-aligned with "0" it becomes "00012".
    const std::size_t fill = largura > n ? largura - n : 0;
    const std::size_t mantidos = std::min(n, largura);
    // Left-aligned keeps the first characters, right-aligned the last.
    const std::size_t primeiro = AlinharEsquerda ? de : ate - mantidos;
    Destino.reserve(Destino.size() + mantidos + fill);
    if (!AlinharEsquerda)
        Destino.append(fill, MaiusculaAscii(preenchimento));
    for (std::size_t i = primeiro; i < primeiro + mantidos; ++i)
        Destino += MaiusculaAscii(static_cast<char>(Permitido(static_cast<char32_t>(t[i]))));
    if (AlinharEsquerda)
        Destino.append(fill, MaiusculaAscii(preenchimento));
}

} // namespace

void AcrescentarTextoAjustado(std::string& Destino, const std::string& Texto, int Tamanho, bool AlinharEsquerda,
                              char32_t Caractere)
{
    const char preenchimento =
        static_cast<char>(Digito(Caractere) || LetraAscii(Caractere) ? Caractere : U' ');
    if (rtl::IsAscii(Texto)) {
        // A byte for each character: upper-cased and trimmed in place.
        std::size_t de = 0, ate = Texto.size();
        while (ate > de && static_cast<unsigned char>(Texto[ate - 1]) <= ' ')
            --ate;
        while (de < ate && static_cast<unsigned char>(Texto[de]) <= ' ')
            ++de;
        // Upper-cases each character as it is read, so the text is neither copied nor decoded. It
        // looks into Texto's own buffer, which may move when Destino grows: the two must not be
        // the same string.
        struct Maiusculas {
            std::string_view t;
            char operator[](std::size_t i) const { return MaiusculaAscii(t[i]); }
        };
        AcrescentarAjustado(Destino, Maiusculas{Texto}, de, ate, Tamanho, AlinharEsquerda, preenchimento);
        return;
    }
    // Upper-casing comes before folding because kDobras knows capitals alone: "São" becomes "SÃO"
    // and then "SAO". Folded first, "ã" would turn into a blank.
    const std::u32string t = rtl::Utf8Decode(rtl::Trim(rtl::AnsiUpperCase(Texto)));
    AcrescentarAjustado(Destino, t, 0, t.size(), Tamanho, AlinharEsquerda, preenchimento);
}

std::string AjustarTexto(const std::string& Texto, int Tamanho, bool AlinharEsquerda, char32_t Caractere)
{
    std::string r;
    AcrescentarTextoAjustado(r, Texto, Tamanho, AlinharEsquerda, Caractere);
    return r;
}

std::string AplicarMascara(const std::string& Mascara, const std::string& Texto)
{
    const std::u32string m = rtl::Utf8Decode(Mascara);
    // The mask proper ends at the first ";" that no "\" takes literally.
    struct Elemento {
        bool posicao;
        char32_t literal;
    };
    std::vector<Elemento> elementos;
    bool inverso = false;
    std::size_t i = 0;
    constexpr std::u32string_view kPosicoes = U"09#LlAaCc";
    for (; i < m.size() && m[i] != U';'; ++i) {
        const char32_t c = m[i];
        // A "\" at the very end of the mask has nothing to escape and falls through to stand for
        // itself.
        if (c == U'\\' && i + 1 < m.size())
            elementos.push_back({false, m[++i]});
        else if (c == U'!' && elementos.empty() && !inverso)
            inverso = true;
        else
            elementos.push_back({kPosicoes.find(c) != std::u32string_view::npos, c});
    }
    bool insereLiterais = false;
    char32_t branco = U' ';
    if (i < m.size()) {
        insereLiterais = i + 1 < m.size() && m[i + 1] == U'0';
        const std::size_t segundo = m.find(U';', i + 1);
        if (segundo != std::u32string::npos && segundo + 1 < m.size())
            branco = m[segundo + 1];
    } else {
        // A mask without fields keeps its literals in the text.
        insereLiterais = false;
    }
    if (!insereLiterais)
        return Texto;

    const std::u32string t = rtl::Utf8Decode(Texto);
    std::u32string r;
    // Mask "00000\-000;0;_" turns "1310100" into "13101-00_"; with "!" in front it gives
    // "_1310-100". Text left over after the positions run out is kept, behind the result here and
    // in front of it in the other branch.
    if (!inverso) {
        std::size_t k = 0;
        for (const Elemento& e : elementos)
            r += e.posicao ? (k < t.size() ? t[k++] : branco) : e.literal;
        r += t.substr(std::min(k, t.size()));
    } else {
        std::size_t k = t.size();
        for (auto e = elementos.rbegin(); e != elementos.rend(); ++e)
            r.insert(r.begin(), e->posicao ? (k > 0 ? t[--k] : branco) : e->literal);
        r.insert(0, t.substr(0, k));
    }
    return rtl::Utf8Encode(r);
}

std::string RemoverZerosEsquerda(const std::string& Texto)
{
    const std::u32string t = rtl::Utf8Decode(Texto);
    // Whatever stands before the first match is dropped, not zeros alone: "00A5" gives "5".
    for (std::size_t i = 0; i < t.size(); ++i)
        if (t[i] == U'-' || (t[i] >= U'1' && t[i] <= U'9'))
            return rtl::Utf8Encode(t.substr(i));
    return {};
}

std::string CalcularModulo10(const std::string& Numero)
{
    // "789": 9 × 2 counts as 9, 8 × 1 as 8 and 7 × 2 as 5. The sum is 22, and 10 - 2 gives "8".
    return Complemento(Soma(Numero, {kPesos21, false, true, true}), 10, kTrocas10);
}

std::string CalcularModulo11(const std::string& Numero, int PesoMaximo, bool RetornarResto)
{
    const int soma = SomaModulo11(Numero, PesoMaximo);
    // The bare remainder runs from 0 to 10, so this result can have two characters.
    if (RetornarResto)
        return std::to_string(soma % 11);
    // "261533" with weights up to 9: 6 + 9 + 20 + 5 + 36 + 14 = 90, remainder 2, digit "9".
    return Complemento(soma, 11, kTrocas11);
}

std::string CalcularModulo11Peso9(const std::string& Numero)
{
    return CalcularModulo11(Numero, 9, false);
}

std::string CalcularModulo11Restos(const std::string& Numero, int PesoMaximo, bool RetornarResto)
{
    const int soma = SomaModulo11(Numero, PesoMaximo);
    if (RetornarResto)
        return std::to_string(soma % 11);
    return Complemento(soma, 11, kTrocasRestos);
}

std::string CalcularModulo10Pesos1973(const std::string& Numero)
{
    // The last digit of the sum, with no complement: "123" gives 1 × 0 + 2 × 1 + 3 × 9 = 29 and so
    // "9".
    return std::to_string(Soma(Numero, {kPesos1973, true, false, false}) % 10);
}

std::string CalcularModulo11Pesos(const std::string& Numero, std::span<const int> Pesos, bool DaEsquerda)
{
    return Complemento(Soma(Numero, {Pesos, DaEsquerda, true, false}), 11, kTrocas11);
}

std::string CalcularFatorVencimento(rtl::TDateTime Data)
{
    static const rtl::TDateTime kBase1997 = rtl::EncodeDate(1997, 10, 7);
    static const rtl::TDateTime kBase2025 = rtl::EncodeDate(2025, 2, 22);
    // The day before the second base gives 9999 and the base itself 1000, so the count starts over
    // within four digits. Truncating drops the time of day.
    if (Data >= kBase2025)
        return std::to_string(static_cast<long long>(std::trunc(Data - kBase2025)) + 1000);
    return std::to_string(static_cast<long long>(std::trunc(Data - kBase1997)));
}

std::string CalcularDigitoCodigoBarras(const std::string& Codigo)
{
    // The caller leaves the check digit's own position out of Codigo, or it would shift the
    // weights of the digits before it.
    return Complemento(SomaModulo11(Codigo, 9), 11, kTrocasGeral);
}
