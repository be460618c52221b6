/*
 * Turns an amount in reais into Portuguese words. PorExtenso rounds to whole cents, splits them
 * into reais and centavos, and has Inteiro cut the reais into groups of three digits, each of
 * which Grupo spells out. From the rounding on, the work is done in integers, so no fraction can
 * creep into the words. TExtenso keeps the last accepted value together with its text.
 */
#include "platform/extenso/Extenso.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/rtl/SysUtils.h"

namespace {

const std::array<const char*, 20> Unidades = {
    "zero", "um", "dois", "três", "quatro", "cinco", "seis", "sete", "oito", "nove",
    "dez", "onze", "doze", "treze", "quatorze", "quinze", "dezesseis", "dezessete", "dezoito", "dezenove"};
const std::array<const char*, 10> Dezenas = {
    "", "", "vinte", "trinta", "quarenta", "cinquenta", "sessenta", "setenta", "oitenta", "noventa"};
const std::array<const char*, 10> Centenas = {
    "", "cento", "duzentos", "trezentos", "quatrocentos", "quinhentos",
    "seiscentos", "setecentos", "oitocentos", "novecentos"};

// 1 to 999, the parts joined with " e ": "cento e vinte e um".
std::string Grupo(int n)
{
    // Exactly one hundred is "cem"; 101 takes the table's "cento" and becomes "cento e um".
    if (n == 100)
        return "cem";
    std::vector<std::string> partes;
    if (n >= 100)
        partes.emplace_back(Centenas[static_cast<std::size_t>(n / 100)]);
    const int resto = n % 100;
    // Below twenty each number has a word of its own, so 15 is one part while 42 is two, "quarenta
    // e dois".
    if (resto >= 20) {
        partes.emplace_back(Dezenas[static_cast<std::size_t>(resto / 10)]);
        if (resto % 10 != 0)
            partes.emplace_back(Unidades[static_cast<std::size_t>(resto % 10)]);
    } else if (resto > 0) {
        partes.emplace_back(Unidades[static_cast<std::size_t>(resto)]);
    }
    std::string r;
    for (const std::string& p : partes)
        r += (r.empty() ? "" : " e ") + p;
    return r;
}

struct Escala {
    const char* singular;
    const char* plural;
};

// Index 0 is the group of units, 1 of thousands, and so on.
const std::array<Escala, 4> Escalas = {{{"", ""}, {"mil", "mil"}, {"milhão", "milhões"}, {"bilhão", "bilhões"}}};

// Whole reais in words: the groups of three digits joined with ", ", and with
// " e " before the last group when that one is below a hundred or a round
// hundred ("mil e duzentos", "dois milhões e um", "mil, duzentos e trinta").
std::string Inteiro(std::int64_t valor)
{
    struct Parte {
        int grupo;
        std::string texto;
    };
    std::vector<Parte> partes;
    // Goes from billions down to units, so the parts come out in reading order. The remainder by
    // 1000 would silently drop anything above the billions group, which is why the caller limits
    // the value first.
    for (int e = static_cast<int>(Escalas.size()) - 1; e >= 0; --e) {
        std::int64_t divisor = 1;
        for (int k = 0; k < e; ++k)
            divisor *= 1000;
        const int g = static_cast<int>((valor / divisor) % 1000);
        if (g == 0)
            continue;
        const Escala& esc = Escalas[static_cast<std::size_t>(e)];
        std::string texto;
        if (e == 0)
            texto = Grupo(g);
        else if (e == 1)
            texto = g == 1 ? std::string("mil") : Grupo(g) + " mil";
        else
            texto = Grupo(g) + " " + (g == 1 ? esc.singular : esc.plural);
        partes.push_back({g, texto});
    }
    std::string r;
    for (std::size_t i = 0; i < partes.size(); ++i) {
        if (i > 0) {
            // The last part is the last non-zero group, not always the units: 1100000 gives "um
            // milhão e cem mil", while 1234 gives "mil, duzentos e trinta e quatro".
            const bool ultima = i + 1 == partes.size();
            const int g = partes[i].grupo;
            r += ultima && (g < 100 || g % 100 == 0) ? " e " : ", ";
        }
        r += partes[i].texto;
    }
    return r;
}

std::string PorExtenso(double valor)
{
    // Written as a negated comparison so that NaN, which compares false with everything, is
    // refused too.
    if (!(valor >= 0))
        throw rtl::EConvertError("Valor negativo não pode ser escrito por extenso");
    const long double emCentavos = std::round(static_cast<long double>(valor) * 100.0L);
    // 1e14 cents are 1e12 reais, the first amount needing a fifth group. The test comes after
    // rounding, so a value that rounds up to the limit is caught, and before the cast, which is
    // undefined for infinity or anything outside 64 bits.
    if (emCentavos >= 1e14L)
        throw rtl::EConvertError("Valor muito grande para ser escrito por extenso");
    const auto total = static_cast<std::int64_t>(emCentavos);
    const std::int64_t reais = total / 100;
    const int centavos = static_cast<int>(total % 100);

    std::string r;
    if (reais > 0) {
        r = Inteiro(reais);
        // Whole millions and billions take "de": "um milhão de reais".
        if (reais >= 1000000 && reais % 1000000 == 0)
            r += " de";
        r += reais == 1 ? " real" : " reais";
    }
    if (centavos > 0) {
        if (!r.empty())
            r += " e ";
        r += Grupo(centavos) + (centavos == 1 ? " centavo" : " centavos");
    }
    // Reached when both parts are zero, as for 0.004, which rounds to no cents.
    if (r.empty())
        r = "zero reais";
    return r;
}

} // namespace

TExtenso::TExtenso() : FText(PorExtenso(0)) {}

void TExtenso::SetValue(double AValue)
{
    // The conversion may throw, so it runs before either field changes; a refused value leaves the
    // old pair intact.
    FText = PorExtenso(AValue);
    FValue = AValue;
}
