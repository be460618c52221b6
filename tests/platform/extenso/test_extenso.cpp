// The amount in words of the invoice and trade-bill layouts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/extenso/Extenso.h"
#include "platform/rtl/SysUtils.h"

namespace {

// One amount and its words; nome only labels a failure.
struct Caso {
    const char* nome;
    double valor;
    std::string texto;
};

// Each case gets a new TExtenso, so no amount can lean on the one before. Value() must give back
// the very double that was set.
void Confere(const std::vector<Caso>& casos)
{
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        TExtenso extenso;
        extenso.SetValue(c.valor);
        EXPECT_EQ(extenso.Text(), c.texto);
        EXPECT_EQ(extenso.Value(), c.valor);
    }
}

// Only 1 takes the singular; zero is plural. Tens and units are joined by "e", and the numbers
// from 11 to 19 have words of their own.
TEST(TExtenso, UnidadesEDezenas)
{
    Confere({
        {"zero", 0, "zero reais"},
        {"um real", 1, "um real"},
        {"dois reais", 2, "dois reais"},
        {"tres com acento", 3, "três reais"},
        {"dez", 10, "dez reais"},
        {"onze", 11, "onze reais"},
        {"quatorze", 14, "quatorze reais"},
        {"dezesseis", 16, "dezesseis reais"},
        {"dezenove", 19, "dezenove reais"},
        {"vinte", 20, "vinte reais"},
        {"vinte e um", 21, "vinte e um reais"},
        {"cinquenta e cinco", 55, "cinquenta e cinco reais"},
        {"noventa e nove", 99, "noventa e nove reais"},
    });
}

// Below one real the reais are left out altogether. 0.29 times 100 is 28.999999999999996 in a
// double, so cutting instead of rounding would say 28.
TEST(TExtenso, Centavos)
{
    Confere({
        {"so um centavo", 0.01, "um centavo"},
        {"so centavos", 0.5, "cinquenta centavos"},
        {"um real e um centavo", 1.01, "um real e um centavo"},
        {"reais e centavos", 10.5, "dez reais e cinquenta centavos"},
        {"centavos que o binario perde", 0.29, "vinte e nove centavos"},
        {"noventa e nove centavos", 0.99, "noventa e nove centavos"},
    });
}

// Rounding comes before the split into reais and centavos: 10.999 is 1100 centavos, which carries
// into 11 reais with no centavos left to say. 2.004 falls to 200.
TEST(TExtenso, ArredondaParaCentavos)
{
    TExtenso extenso;
    extenso.SetValue(10.999);
    EXPECT_EQ(extenso.Text(), "onze reais");
    extenso.SetValue(2.004);
    EXPECT_EQ(extenso.Text(), "dois reais");
}

// Exactly 100 is "cem"; from 101 to 199 it is "cento".
TEST(TExtenso, Centenas)
{
    Confere({
        {"cem", 100, "cem reais"},
        {"cento e um", 101, "cento e um reais"},
        {"cento e dez", 110, "cento e dez reais"},
        {"cento e vinte e tres", 123.45, "cento e vinte e três reais e quarenta e cinco centavos"},
        {"duzentos", 200, "duzentos reais"},
        {"quinhentos", 500, "quinhentos reais"},
        {"novecentos e noventa e nove", 999.99, "novecentos e noventa e nove reais e noventa e nove centavos"},
    });
}

// The last group follows "e" when it is below 100 or a whole hundred (1001, 1200, 10050), and a
// comma otherwise (1101, 1234). One thousand is plain "mil", without "um".
TEST(TExtenso, Milhares)
{
    Confere({
        {"mil sem um", 1000, "mil reais"},
        {"mil e um", 1001, "mil e um reais"},
        {"mil e cem", 1100, "mil e cem reais"},
        {"mil e duzentos", 1200, "mil e duzentos reais"},
        {"mil virgula duzentos e trinta e quatro", 1234, "mil, duzentos e trinta e quatro reais"},
        {"mil virgula cento e um", 1101, "mil, cento e um reais"},
        {"dois mil", 2000, "dois mil reais"},
        {"dez mil e cinquenta", 10050, "dez mil e cinquenta reais"},
        {"cem mil", 100000, "cem mil reais"},
        {"cento e um mil", 101000, "cento e um mil reais"},
        {"maior milhar", 999999.99,
         "novecentos e noventa e nove mil, novecentos e noventa e nove reais e noventa e nove centavos"},
    });
}

// "de" comes before "reais" when no thousands or units follow the millions or billions, centavos
// or not: 1000000.50 has it, 1001000 does not. Groups are joined as in the thousands: 1500000
// takes "e", 1150000 a comma. An amount that merely ends in one, such as 2000000001, stays plural.
TEST(TExtenso, MilhoesEBilhoes)
{
    Confere({
        {"um milhao de reais", 1000000, "um milhão de reais"},
        {"milhao de reais e centavos", 1000000.50, "um milhão de reais e cinquenta centavos"},
        {"milhao e um", 1000001, "um milhão e um reais"},
        {"milhao e mil", 1001000, "um milhão e mil reais"},
        {"milhao e quinhentos mil", 1500000, "um milhão e quinhentos mil reais"},
        {"milhao virgula cento e cinquenta mil", 1150000, "um milhão, cento e cinquenta mil reais"},
        {"dois milhoes de reais", 2000000, "dois milhões de reais"},
        {"dois milhoes e um", 2000001, "dois milhões e um reais"},
        {"todos os grupos", 1234567.89,
         "um milhão, duzentos e trinta e quatro mil, quinhentos e sessenta e sete reais e oitenta e nove centavos"},
        {"um bilhao de reais", 1000000000, "um bilhão de reais"},
        {"bilhao e milhao de reais", 1001000000, "um bilhão e um milhão de reais"},
        {"tres bilhoes", 3000000000.0, "três bilhões de reais"},
        {"bilhoes e um real", 2000000001, "dois bilhões e um reais"},
    });
}

// A new object already reads as zero, and each SetValue replaces the amount instead of adding to
// it.
TEST(TExtenso, ComecaEmZeroESeguemOValor)
{
    TExtenso extenso;
    EXPECT_EQ(extenso.Value(), 0);
    EXPECT_EQ(extenso.Text(), "zero reais");
    extenso.SetValue(1);
    extenso.SetValue(0.02);
    EXPECT_EQ(extenso.Text(), "dois centavos");
}

TEST(TExtenso, RecusaValoresSemPalavras)
{
    TExtenso extenso;
    // A known amount first, so that a refusal which changed anything would show.
    extenso.SetValue(5);
    EXPECT_THROW(extenso.SetValue(-1), rtl::EConvertError);
    EXPECT_THROW(extenso.SetValue(1e12), rtl::EConvertError);
    // A refused value leaves the last words in place.
    EXPECT_EQ(extenso.Text(), "cinco reais");
    EXPECT_EQ(extenso.Value(), 5);
    // The largest amount in centavos below the refused 1e12, filling four groups of three digits.
    // Doubles of this size lie about 0.0001 apart, so the 99 centavos survive.
    extenso.SetValue(999999999999.99);
    EXPECT_EQ(extenso.Text(),
              "novecentos e noventa e nove bilhões, novecentos e noventa e nove milhões, "
              "novecentos e noventa e nove mil, novecentos e noventa e nove reais e noventa e nove centavos");
}

} // namespace
