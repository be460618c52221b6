// The bank-independent routines of the bank slips: text fitting, masks,
// check digits, the due-date factor, the barcode's general digit and the
// digitable line. One table over them all, named rows.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "billing/core/bsCobranca_CodBar.h"
#include "billing/core/bsCobranca_Rotinas.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/SysUtils.h"

namespace {

// One row of the table. The call is stored rather than its result, so it runs inside the test: an
// exception then fails the row that has its name instead of breaking the program's start, when the
// table is built.
struct Caso {
    const char* nome;
    std::function<std::string()> chamada;
    std::string esperado;
};

// GoogleTest prints a parameter with this operator when a row fails. The row's name says more than
// the bytes of the structure, which it would show otherwise.
std::ostream& operator<<(std::ostream& os, const Caso& c) { return os << c.nome; }

class Rotinas : public ::testing::TestWithParam<Caso> {};

// Results are compared as text, because the routines return text and leading zeros and blanks are
// part of the result.
TEST_P(Rotinas, DaOResultado)
{
    EXPECT_EQ(GetParam().chamada(), GetParam().esperado);
}

rtl::TDateTime D(int a, int m, int d) { return rtl::EncodeDate(a, m, d); }

// Gives the digitable line of a barcode with nothing but Codigo set. In the example the first
// group joins 001, the 9 and the first five characters of the free field, 00000, to 001900000. Its
// modulo 10 adds 2 x 1 and 1 x 9 to 11, so the digit is 9: 00190.00009. The next two groups take
// ten characters each of the free field with a digit of their own, then come the general digit,
// the factor and the amount.
std::string Linha(const std::string& codigo)
{
    TbsCobCodBar c;
    c.Codigo = codigo;
    return c.LinhaDigitavel();
}

// The barcode of the example: bank 001, currency 9, factor 1007 (due
// 2025-03-01), 123,45 and the free field below; its general digit is 4.
constexpr const char* kCodigo = "00194100700000123450000002701234567890012317";
// kCodigo without its fifth character, the general digit: 43 characters instead of 44. The two
// must be changed together, or the rows for the check digit and the digitable line no longer speak
// of the same slip.
constexpr const char* kSemDigito = "0019100700000123450000002701234567890012317";

// Modulo 10 weighs 2, 1, 2 from the right and adds the digits of each product: "99" gives 1+8 + 9
// = 18, so 2. Modulo 11 weighs 2, 3, 4 from the right: "341" gives 2 + 12 + 12 = 26, remainder 4,
// digit 7. The weights restart after the given limit: eight ones add up to 32 with limit 7,
// remainder 10, and to 44 with limit 9, remainder 0. The due-date factor counts days from
// 1997-10-07 and goes from 9999 on 2025-02-21 back to 1000 the next day; without a date it is
// -35710.
const Caso kCasos[] = {
    // AjustarTexto
    {"ajustar_zeros_a_esquerda", [] { return AjustarTexto("12", 4, false, '0'); }, "0012"},
    {"ajustar_longo_guarda_o_fim", [] { return AjustarTexto("123456", 4, false, '0'); }, "3456"},
    {"ajustar_esquerda_acentos_e_fill_invalido", [] { return AjustarTexto("ação", 6, true, '*'); }, "ACAO  "},
    {"ajustar_direita_acentos_guarda_o_fim_e_fill_letra",
     [] { return AjustarTexto(" São João ", 4, false, 'x') + AjustarTexto("é", 3, false, 'x'); }, "JOAOXXE"},
    {"ajustar_esquerda_longo_guarda_o_inicio", [] { return AjustarTexto("abcdef", 3, true, ' '); }, "ABC"},
    {"ajustar_fill_letra_fica", [] { return AjustarTexto("7", 3, false, 'x'); }, "XX7"},
    {"ajustar_fill_nulo_vira_branco", [] { return AjustarTexto("7", 3, false, U'\0'); }, "  7"},
    {"ajustar_apara_brancos_e_controles", [] { return AjustarTexto(" \t12\r\n ", 4, false, '0'); }, "0012"},
    {"ajustar_dobras_de_cada_letra",
     [] { return AjustarTexto("àáâãä ç èéêë ìíîï ñ òóôõö ùúûü", 40, true, ' '); },
     "AAAAA C EEEE IIII N OOOOO UUUU          "},
    {"ajustar_outras_letras_viram_branco", [] { return AjustarTexto("ÅÆØÝß", 5, true, '0'); }, "     "},
    {"ajustar_sinais_permitidos", [] { return AjustarTexto("`~'\"!@#$%^&*()_-+=|/\\{}[]:;,.<>", 31, true, ' '); },
     "`~'\"!@#$%^&*()_-+=|/\\{}[]:;,.<>"},
    {"ajustar_sinais_nao_permitidos", [] { return AjustarTexto("a?b§c°", 6, true, ' '); }, "A B C "},
    {"ajustar_vazio_so_zeros", [] { return AjustarTexto("", 3, false, '0'); }, "000"},
    {"ajustar_largura_zero", [] { return AjustarTexto("12", 0, false, '0'); }, ""},
    {"ajustar_simples_sinal_e_controle_viram_branco", [] { return AjustarTexto("a?b\tc", 6, true, 'x'); }, "A B CX"},
    {"ajustar_largura_negativa", [] { return AjustarTexto("12", -3, true, '0'); }, ""},
    {"ajustar_conta_caracteres_nao_bytes", [] { return AjustarTexto("çã", 3, false, '0'); }, "0CA"},
    // AplicarMascara
    {"mascara_cep", [] { return AplicarMascara("00000-000;0; ", "01310100"); }, "01310-100"},
    {"mascara_cep_curto_completa_atras", [] { return AplicarMascara("00000-000;0; ", "0131"); }, "0131 -   "},
    {"mascara_cep_longo_sobra_no_fim", [] { return AplicarMascara("00000-000;0; ", "0131010099"); }, "01310-10099"},
    {"mascara_cpf_14_posicoes", [] { return AplicarMascara("!###\\.###\\.###\\.###\\-##;0; ", "12345678901"); },
     "   .123.456.789-01"},
    {"mascara_cpf_14_digitos", [] { return AplicarMascara("!###\\.###\\.###\\.###\\-##;0; ", "12345678901234"); },
     "123.456.789.012-34"},
    {"mascara_cnpj", [] { return AplicarMascara("!##\\.###\\.###\\/####\\-##;0; ", "12345678000195"); },
     "12.345.678/0001-95"},
    {"mascara_cnpj_curto_a_direita", [] { return AplicarMascara("!##\\.###\\.###\\/####\\-##;0; ", "8000195"); },
     "  .   .  8/0001-95"},
    {"mascara_inversa_longo_sobra_na_frente", [] { return AplicarMascara("!00\\-0;0; ", "12345"); }, "1234-5"},
    {"mascara_branco_proprio", [] { return AplicarMascara("000-00;0;_", "12"); }, "12_-__"},
    {"mascara_que_guarda_literais", [] { return AplicarMascara("00000-000;1; ", "01310-100"); }, "01310-100"},
    {"mascara_sem_campos", [] { return AplicarMascara("00000-000", "01310-100"); }, "01310-100"},
    // RemoverZerosEsquerda
    {"zeros_removidos", [] { return RemoverZerosEsquerda("000120"); }, "120"},
    {"zeros_so_zero", [] { return RemoverZerosEsquerda("0"); }, ""},
    {"zeros_ate_o_menos", [] { return RemoverZerosEsquerda("00-05"); }, "-05"},
    {"zeros_letras_antes", [] { return RemoverZerosEsquerda("0A0B7C"); }, "7C"},
    {"zeros_vazio", [] { return RemoverZerosEsquerda(""); }, ""},
    // CalcularModulo10
    {"modulo10_exemplo", [] { return CalcularModulo10("0019373700"); }, "4"},
    {"modulo10_resto_zero", [] { return CalcularModulo10("123"); }, "0"},
    {"modulo10_um_digito", [] { return CalcularModulo10("9"); }, "1"},
    {"modulo10_produtos_somam_algarismos", [] { return CalcularModulo10("99"); }, "2"},
    {"modulo10_vazio", [] { return CalcularModulo10(""); }, "0"},
    // CalcularModulo11 and its companions
    {"modulo11_341", [] { return CalcularModulo11("341", 9, false); }, "7"},
    {"modulo11_001", [] { return CalcularModulo11("001", 9, false); }, "9"},
    {"modulo11_237", [] { return CalcularModulo11("237", 9, false); }, "2"},
    {"modulo11_104", [] { return CalcularModulo11("104", 9, false); }, "0"},
    {"modulo11_resto_0_da_0", [] { return CalcularModulo11("0", 9, false); }, "0"},
    {"modulo11_resto_1_da_0", [] { return CalcularModulo11("6", 9, false); }, "0"},
    {"modulo11_resto_10_da_1", [] { return CalcularModulo11("5", 9, false); }, "1"},
    {"modulo11_resto", [] { return CalcularModulo11("5", 9, true); }, "10"},
    {"modulo11_pesos_ate_7_recomecam", [] { return CalcularModulo11("11111111", 7, true); }, "10"},
    {"modulo11_pesos_ate_9", [] { return CalcularModulo11("11111111", 9, true); }, "0"},
    {"modulo11_peso9", [] { return CalcularModulo11Peso9("341"); }, "7"},
    {"restos_r0_da_1", [] { return CalcularModulo11Restos("0", 9, false); }, "1"},
    {"restos_r1_da_0", [] { return CalcularModulo11Restos("6", 9, false); }, "0"},
    {"restos_r3_da_8", [] { return CalcularModulo11Restos("7", 9, false); }, "8"},
    {"restos_r10_da_1", [] { return CalcularModulo11Restos("5", 9, false); }, "1"},
    {"restos_com_resto", [] { return CalcularModulo11Restos("7", 9, true); }, "3"},
    // CalcularModulo10Pesos1973
    {"pesos1973_exemplo", [] { return CalcularModulo10Pesos1973("123456"); }, "8"},
    {"pesos1973_primeiro_peso_zero", [] { return CalcularModulo10Pesos1973("92"); }, "2"},
    {"pesos1973_ultimo_de_21", [] { return CalcularModulo10Pesos1973("000000000000000000003"); }, "9"},
    // CalcularFatorVencimento, and the barcode's fit of it
    {"fator_base_1997", [] { return CalcularFatorVencimento(D(1997, 10, 7)); }, "0"},
    {"fator_2000", [] { return CalcularFatorVencimento(D(2000, 7, 3)); }, "1000"},
    {"fator_ultimo_dia_antigo", [] { return CalcularFatorVencimento(D(2025, 2, 21)); }, "9999"},
    {"fator_recomeca_em_1000", [] { return CalcularFatorVencimento(D(2025, 2, 22)); }, "1000"},
    {"fator_dia_seguinte", [] { return CalcularFatorVencimento(D(2025, 2, 23)); }, "1001"},
    {"fator_hora_nao_conta", [] { return CalcularFatorVencimento(D(2025, 2, 23) + 0.99); }, "1001"},
    {"fator_10000", [] { return CalcularFatorVencimento(D(2049, 10, 14)); }, "10000"},
    {"fator_10000_ajustado", [] { return AjustarTexto(CalcularFatorVencimento(D(2049, 10, 14)), 4, false, '0'); },
     "0000"},
    {"fator_sem_data", [] { return CalcularFatorVencimento(0); }, "-35710"},
    {"fator_sem_data_ajustado", [] { return AjustarTexto(CalcularFatorVencimento(0), 4, false, '0'); }, "5710"},
    {"fator_antes_de_1997_ajustado", [] { return AjustarTexto(CalcularFatorVencimento(D(1997, 10, 1)), 4, false, '0'); },
     "00-6"},
    // General check digit
    {"digito_geral_exemplo", [] { return CalcularDigitoCodigoBarras(kSemDigito); }, "4"},
    {"digito_geral_r0", [] { return CalcularDigitoCodigoBarras("0019100700000123450000002701234567890012000"); }, "1"},
    {"digito_geral_r1", [] { return CalcularDigitoCodigoBarras("0019100700000123450000002701234567890012006"); }, "1"},
    {"digito_geral_r10", [] { return CalcularDigitoCodigoBarras("0019100700000123450000002701234567890012005"); }, "1"},
    // Digitable line
    {"linha_exemplo", [] { return Linha(kCodigo); }, "00190.00009 02701.234565 78900.123171 4 10070000012345"},
    {"linha_de_codigo_vazio", [] { return Linha(""); }, "0. 0. 0.  "},
    {"linha_de_codigo_curto", [] { return Linha("001941007"); }, "00190. 0. 0. 4 1007"},
};

// The row's name becomes part of the test's name, so GoogleTest needs it to be unique in the table
// and made of letters, digits and underscores. The suite is registered as Tabela/Rotinas, which
// keeps it apart from the plain Rotinas tests below.
INSTANTIATE_TEST_SUITE_P(Tabela, Rotinas, ::testing::ValuesIn(kCasos),
                         [](const auto& info) { return std::string(info.param.nome); });

// Every weighed character must be a digit: the run time's conversion error
// names the one that is not.
TEST(Rotinas, NaoDigitoLevantaOErroDeConversao)
{
    // One bad character for each routine: a letter, a blank, a minus sign, a dot and a letter of
    // two bytes. In the last call the A is the first character of the free field, right after the
    // 19 of bank, currency, digit, factor and amount. It therefore falls in the first group, which
    // modulo 10 weighs.
    const std::function<std::string()> chamadas[] = {
        [] { return CalcularModulo10("12a"); },
        [] { return CalcularModulo11("1 2", 9, false); },
        [] { return CalcularModulo11Peso9("x"); },
        [] { return CalcularModulo11Restos("-1", 9, false); },
        [] { return CalcularModulo10Pesos1973("1.2"); },
        [] { return CalcularDigitoCodigoBarras("001910070000012345000000270123456789001231ç"); },
        [] { return Linha("0019410070000012345A000002701234567890012317"); },
    };
    // The calls run one by one in their own try, so one that raises nothing is reported and the
    // others are still checked.
    for (const auto& chamada : chamadas) {
        try {
            chamada();
            ADD_FAILURE() << "no error";
        } catch (const rtl::EConvertError& e) {
            // Just the fixed part of the message is compared here, because the quoted character
            // differs from call to call.
            EXPECT_NE(e.Message().find("não é um valor inteiro válido"), std::string::npos) << e.Message();
        }
    }
    // The first call again, now for the whole message: it quotes the single character that failed,
    // not the number around it. No failure is needed for a missing exception, since the loop has
    // covered that for the same call.
    try {
        CalcularModulo10("12a");
    } catch (const rtl::EConvertError& e) {
        EXPECT_EQ(e.Message(), "'a' não é um valor inteiro válido");
    }
}

TEST(Rotinas, Pesos1973SoAte21Digitos)
{
    // Twenty-two characters, all of them digits, so the error comes from the length alone. Leading
    // zeros count as well: they are not dropped before the weights are given out. The table's row
    // with 21 characters is the longest number that still has a result.
    EXPECT_THROW(CalcularModulo10Pesos1973("0000000000000000000001"), rtl::EConvertError);
}

} // namespace
