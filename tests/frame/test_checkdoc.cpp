// Check digits of the tax numbers the registry accepts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/CheckDoc.h"

namespace {

// Runs tables of numbers through the CPF and CNPJ checkers and compares each verdict with the
// expected one. Each row gets a new checker, which must also give the number back exactly as it
// was set, mask included. A last test reuses one checker to show that the verdict follows the
// latest number.
struct Caso {
    const char* nome;
    std::string numero;
    bool valido;
};

TEST(TCheckCPF, DigitosVerificadores)
{
    // Worked example for 111444777: weights 10 to 2 give 162, remainder 8 by 11, digit 11 - 8 = 3;
    // weights 11 to 2 over the ten digits give 204, remainder 6, digit 5. For 123456789 the first
    // sum is 210, remainder 1, and the resulting 10 is written as 0.
    const std::vector<Caso> casos = {
        {"valido", "11144477735", true},
        {"valido com mascara", "111.444.777-35", true},
        {"primeiro digito zero por resto um", "12345678909", true},
        {"segundo digito zero", "39053344705", true},
        {"dois digitos zero", "98765432100", true},
        // Eleven equal digits pass the rule; the registry refuses them itself.
        {"uns passam a regra", "11111111111", true},
        {"zeros passam a regra", "00000000000", true},
        {"segundo digito errado", "11144477734", false},
        {"primeiro digito errado", "11144477725", false},
        {"digitos trocados", "11144477753", false},
        {"dez digitos", "1114447773", false},
        {"doze digitos", "111444777350", false},
        {"vazio", "", false},
        {"sem digitos", "não informado", false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        TCheckCPF check;
        check.SetCPF(c.numero);
        EXPECT_EQ(check.CPF(), c.numero);
        EXPECT_EQ(check.Valido(), c.valido);
    }
}

TEST(TCheckCGC, DigitosVerificadores)
{
    // Repeated digits fail here, unlike in the CPF: twelve ones give a sum of 58, remainder 3, so
    // the first digit would have to be 8.
    const std::vector<Caso> casos = {
        {"valido", "11222333000181", true},
        {"valido com mascara", "11.222.333/0001-81", true},
        {"zeros a esquerda", "00000000000191", true},
        {"primeiro digito zero", "20000000000107", true},
        {"segundo digito zero", "45000000000120", true},
        {"zeros passam a regra", "00000000000000", true},
        {"digitos iguais nao passam", "11111111111111", false},
        {"segundo digito errado", "11222333000182", false},
        {"primeiro digito errado", "11222333000191", false},
        {"treze digitos", "1122233300018", false},
        {"quinze digitos", "112223330001810", false},
        {"cpf valido nao e cnpj", "11144477735", false},
        {"vazio", "", false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        TCheckCGC check;
        check.SetCGC(c.numero);
        EXPECT_EQ(check.CGC(), c.numero);
        EXPECT_EQ(check.Valido(), c.valido);
    }
}

TEST(TCheckCPF, NovoNumeroSubstituiOAnterior)
{
    TCheckCPF check;
    check.SetCPF("11144477735");
    EXPECT_TRUE(check.Valido());
    // Just the last digit changes, from 5 to 6, so a verdict kept from the first number would
    // show.
    check.SetCPF("11144477736");
    EXPECT_FALSE(check.Valido());
}

} // namespace
