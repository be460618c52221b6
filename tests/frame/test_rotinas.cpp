// Text routines of Rotinas and U_ZEPRA, as the print layouts and the registry
// screens use them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/Rotinas.h"
#include "frame/U_ZEPRA_Texto.h"
#include "platform/rtl/FormatSettings.h"
#include "platform/rtl/SysUtils.h"
#include "platform/rtl/Variant.h"

namespace {

// A text, a width in characters and the padded result, shared by the three padding tests.
struct CasoTexto {
    const char* nome;
    std::string texto;
    int largura;
    std::string esperado;
};

TEST(Rotinas, PreencheEsquerda)
{
    // The blanks to add are width minus the untrimmed length, and the text is trimmed as well. "
    // 12" in width 6 gets 6 - 4 = 2 blanks before "12", so the result is 4 long and not 6. A text
    // longer than the width is trimmed but never cut, and a negative width adds nothing.
    const std::vector<CasoTexto> casos = {
        {"curto", "ab", 5, "   ab"},
        {"exato", "abcde", 5, "abcde"},
        {"mais longo fica inteiro", "abcdefgh", 5, "abcdefgh"},
        {"mais longo com brancos sai aparado", "  abcdefgh ", 5, "abcdefgh"},
        // The blanks added count the blanks that are then removed.
        {"brancos a esquerda encurtam", "  12", 6, "  12"},
        {"brancos a direita encurtam", "12  ", 6, "  12"},
        {"vazio", "", 3, "   "},
        {"largura zero", "ab", 0, "ab"},
        {"largura negativa", "ab", -4, "ab"},
        {"acentos contam como um caractere", "ação", 6, "  ação"},
        {"tabulacao nao e branco", "\tab", 5, "  \tab"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(PreencheEsquerda(c.texto, c.largura), c.esperado);
    }
}

TEST(Rotinas, PreencheDireita)
{
    // The same arithmetic with the blanks behind: "  12" in width 6 loses its 2 leading blanks and
    // gains 2 trailing ones. "Conceição" is 9 characters but 11 bytes, so width 12 adds 3 blanks,
    // where a count of bytes would add 1.
    const std::vector<CasoTexto> casos = {
        {"curto", "ab", 5, "ab   "},
        {"mais longo fica inteiro", "abcdefgh", 5, "abcdefgh"},
        {"mais longo com brancos sai aparado", " abcdefgh  ", 5, "abcdefgh"},
        {"brancos a esquerda encurtam", "  12", 6, "12  "},
        {"brancos a direita encurtam", "12  ", 6, "12  "},
        {"vazio", "", 2, "  "},
        {"largura negativa", "ab", -1, "ab"},
        {"acentos contam como um caractere", "Conceição", 12, "Conceição   "},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(PreencheDireita(c.texto, c.largura), c.esperado);
    }
}

TEST(Rotinas, CompletaEsquerda)
{
    // No trimming here, unlike PreencheEsquerda: "  12" in width 6 keeps its blanks and gains 2,
    // which fills the width exactly. Use this one where columns must line up whatever blanks the
    // text brings.
    const std::vector<CasoTexto> casos = {
        {"curto", "ab", 5, "   ab"},
        {"brancos ficam e contam", "  12", 6, "    12"},
        {"mais longo fica inteiro", "abcdefgh", 5, "abcdefgh"},
        {"largura negativa", "ab", -1, "ab"},
        {"acentos contam como um caractere", "São João", 10, "  São João"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(CompletaEsquerda(c.texto, c.largura), c.esperado);
    }
}

TEST(Rotinas, RetiraBrancos)
{
    // Only the ends are trimmed, so the blank inside "a b" stays. In the last case the outer
    // blanks go and the no-break spaces stop the trimming.
    const std::vector<std::pair<std::string, std::string>> casos = {
        {"   ab", "ab"},
        {"ab   ", "ab"},
        {"  a b  ", "a b"},
        {"     ", ""},
        {"", ""},
        // Only U+0020 is a blank here.
        {"\tab\r\n", "\tab\r\n"},
        {" \u00A0ção\u00A0 ", "\u00A0ção\u00A0"},
    };
    for (const auto& [texto, esperado] : casos) {
        // The brackets make blanks at the ends visible in a failure message.
        SCOPED_TRACE("[" + texto + "]");
        EXPECT_EQ(RetiraBrancos(texto), esperado);
    }
}

TEST(Rotinas, RepeticoesEEspacos)
{
    // The character is passed as a code point and written as UTF-8, so three ç take 6 bytes. A
    // count of zero or less gives an empty text, not an error, in all three routines.
    EXPECT_EQ(ReplicaCaractere(U'-', 5), "-----");
    EXPECT_EQ(ReplicaCaractere(U'ç', 3), "ççç");
    EXPECT_EQ(ReplicaCaractere(U'*', 0), "");
    EXPECT_EQ(ReplicaCaractere(U'*', -3), "");
    EXPECT_EQ(ReplicaTexto("ab", 3), "ababab");
    EXPECT_EQ(ReplicaTexto("ção", 2), "çãoção");
    EXPECT_EQ(ReplicaTexto("X", 0), "");
    EXPECT_EQ(ReplicaTexto("X", -1), "");
    EXPECT_EQ(GeraEspacos(4), "    ");
    EXPECT_EQ(GeraEspacos(0), "");
    EXPECT_EQ(GeraEspacos(-2), "");
}

TEST(Rotinas, NomesDosMeses)
{
    const std::vector<std::string> nomes = {"Janeiro", "Fevereiro", "Março", "Abril", "Maio", "Junho",
                                            "Julho", "Agosto", "Setembro", "Outubro", "Novembro", "Dezembro"};
    // Months count from 1 and the list from 0, hence the minus 1. MesExtenso and NomeMes must
    // agree for each month.
    for (int mes = 1; mes <= 12; ++mes) {
        SCOPED_TRACE(mes);
        EXPECT_EQ(MesExtenso(mes), nomes[static_cast<std::size_t>(mes - 1)]);
        EXPECT_EQ(NomeMes(mes), nomes[static_cast<std::size_t>(mes - 1)]);
    }
    // Outside 1 to 12 both give an empty text, so a caller can pass an unchecked month.
    for (int fora : {0, 13, -1, 255}) {
        SCOPED_TRACE(fora);
        EXPECT_EQ(MesExtenso(fora), "");
        EXPECT_EQ(NomeMes(fora), "");
    }
}

TEST(Rotinas, SoNumeros)
{
    // Digits keep their order and everything else is dropped, whole UTF-8 characters included. A
    // text with no digits gives an empty one.
    const std::vector<std::pair<std::string, std::string>> casos = {
        {"123.456.789-09", "12345678909"},
        {"a1b2c3", "123"},
        {"sem dígitos", ""},
        {"", ""},
        // Superscripts and other scripts' digits are not 0 to 9.
        {"n° 1²³ ٤٥", "1"},
    };
    for (const auto& [texto, esperado] : casos) {
        SCOPED_TRACE(texto);
        EXPECT_EQ(SoNumeros(texto), esperado);
    }
}

TEST(Rotinas, TrocaCaractere)
{
    // Each occurrence is replaced, and case counts: the A in "aAa" stays. The exchange is by
    // character and not by byte, so the text may shrink (ç to c) or grow (a to é).
    EXPECT_EQ(TrocaCaractere("1.234.567", U'.', U','), "1,234,567");
    EXPECT_EQ(TrocaCaractere("aAa", U'a', U'x'), "xAx");
    EXPECT_EQ(TrocaCaractere("maçã e açaí", U'ç', U'c'), "macã e acaí");
    EXPECT_EQ(TrocaCaractere("linha1\nlinha2", U'\n', U' '), "linha1 linha2");
    EXPECT_EQ(TrocaCaractere("ab", U'a', U'é'), "éb");
}

// A text and its expected result, used by the accent tests and also by the line joining, CNPJ and
// CPF tests.
struct CasoAcento {
    const char* nome;
    std::string texto;
    std::string esperado;
};

TEST(Rotinas, RemoveAcentosTabelaInteira)
{
    // One character always becomes one character, so Æ gives a single A and the length in
    // characters is kept. The table goes beyond accents: quotes and fractions become blanks, º and
    // ° become o. Ü and ü are not in it, which is why Müller keeps its ü.
    const std::vector<CasoAcento> casos = {
        {"viram branco", "\"'£¤©¬±¶¼½¾¿Þ÷þ”†‡", std::string(18, ' ')},
        {"A", "ÀÁÂÃÄÅÆ", "AAAAAAA"},
        {"a", "¦ªàáâãäåæ", "aaaaaaaaa"},
        {"C e c", "Ç¢ç", "Ccc"},
        {"D", "Ð", "D"},
        {"E e e", "ÈÉÊËèéêë", "EEEEeeee"},
        {"I e i", "¡ÌÍÎÏìíîï", "IIIIIiiii"},
        {"N e n", "Ññ", "Nn"},
        {"O", "ÒÓÔÕÖØ", "OOOOOO"},
        {"o", "§°ºòóôõöø", "ooooooooo"},
        {"U e u", "ÙÚÛµùúû", "UUUuuuu"},
        {"Y e y", "ÝŸ¥ýÿ", "YYyyy"},
        {"b 2 3", "ß²³", "b23"},
        {"R S Z z f", "ŒœŠŽžƒ", "RSSZzf"},
        {"ficam como estao", "Üüðš×¨«»®´·“–€", "Üüðš×¨«»®´·“–€"},
        {"ascii fica", "Nota 123 (ok) - R$ 10,00 / 50%", "Nota 123 (ok) - R$ 10,00 / 50%"},
        {"frase acentuada", "Coração de Mãe: Açúcar, Pão e Café nº 5 às 10°C para o Sr. Müller",
         "Coracao de Mae: Acucar, Pao e Cafe no 5 as 10oC para o Sr. Müller"},
        {"vazio", "", ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(RemoveAcentos(c.texto), c.esperado);
    }
}

TEST(Rotinas, RemoveAcentosMaiusculasTabelaInteira)
{
    // A smaller table than that of RemoveAcentos. It changes Ü and ü, so "pingüim" loses its
    // trema, but leaves Å, Æ, Ø, ª, º and the quotes alone. Lower case stays lower case, whatever
    // the name suggests.
    const std::vector<CasoAcento> casos = {
        {"A e a", "ÀÁÂÃÄàáâãä", "AAAAAaaaaa"},
        {"C e c", "Çç", "Cc"},
        {"E e e", "ÈÉÊËèéêë", "EEEEeeee"},
        {"I e i", "ÌÍÎÏìíîï", "IIIIiiii"},
        {"N e n", "Ññ", "Nn"},
        {"O e o", "ÒÓÔÕÖòóôõö", "OOOOOooooo"},
        {"U e u com trema", "ÙÚÛÜùúûü", "UUUUuuuu"},
        {"ficam como estao", "ÅÆØÝåæøýÿ\"'ªº°²ß£", "ÅÆØÝåæøýÿ\"'ªº°²ß£"},
        {"frase acentuada", "AÇÃO DE GRAÇAS em São João: pingüim, ÓTIMO",
         "ACAO DE GRACAS em Sao Joao: pinguim, OTIMO"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(RemoveAcentosMaiusculas(c.texto), c.esperado);
    }
}

TEST(Rotinas, RemoveAcentosGuardaBytesSoltos)
{
    // A byte that is no UTF-8 comes back as it went in.
    const std::string texto = std::string("a\xE7") + "ão" + "\xFF";
    // \xE7 would open a three-byte sequence, but the byte after it starts ã. It must be kept alone
    // and reading must resume at the very next byte, or ã would not become a. The literal is split
    // because "\xE7ao" would take the a as another hex digit.
    EXPECT_EQ(RemoveAcentos(texto), std::string("a\xE7") + "ao" + "\xFF");
}

TEST(Rotinas, TextoParaNumero)
{
    struct Caso {
        const char* nome;
        std::string texto;
        double esperado;
    };
    // Thousands separators are removed before the text is read, so "1.000" is 1000 and "1.5"
    // becomes 15. Blanks around the number are allowed, but any other leftover, such as "kg" or a
    // second comma, makes the whole text invalid.
    const std::vector<Caso> casos = {
        {"virgula decimal", "12,5", 12.5},
        {"pontos de milhar", "1.234.567,89", 1234567.89},
        {"inteiro", "42", 42},
        {"so pontos", "1.000", 1000},
        {"negativo", "-3,25", -3.25},
        {"ponto decimal nao vale", "1.5", 15},
        {"letras", "abc", -1},
        {"vazio", "", -1},
        {"duas virgulas", "1,2,3", -1},
        {"numero com letras", "12,5kg", -1},
        {"brancos em volta", "  7,5 ", 7.5},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // The second argument is what comes back for a text that is no number. No valid case
        // expects -1, so the two cannot be confused.
        EXPECT_DOUBLE_EQ(TextoParaNumero(c.texto, -1), c.esperado);
    }
}

TEST(Rotinas, TextoParaNumeroComPontoDecimal)
{
    // Under settings with the decimal point, their thousands separator goes.
    rtl::FormatSettings& formato = rtl::DefaultFormatSettings();
    const rtl::FormatSettings antes = formato;
    formato.DecimalSeparator = '.';
    formato.ThousandSeparator = ',';
    const double lido = TextoParaNumero("1,234.5", -1);
    const double virgulaDeMilhar = TextoParaNumero("12,5", -1);
    // Both readings are stored and the settings put back before anything is checked, so the tests
    // that follow find the decimal comma again.
    formato = antes;
    EXPECT_DOUBLE_EQ(lido, 1234.5);
    EXPECT_DOUBLE_EQ(virgulaDeMilhar, 125);
}

TEST(Rotinas, DecompoeDataHora)
{
    struct Caso {
        const char* nome;
        rtl::TDateTime d;
        TPartesDataHora esperado;
    };
    // A TDateTime counts days from 30/12/1899, with the time as a fraction of a day. 49530.25 s is
    // 13 x 3600 + 45 x 60 + 30.25, so 13:45:30 and 250 ms. Such fractions are not exact in a
    // double: cut instead of rounded, 86399/86400 could read as 58 s and 999 ms. 36586 is the day
    // after 29 February 2000.
    const std::vector<Caso> casos = {
        {"dia zero", 0.0, {1899, 12, 30, 0, 0, 0, 0}},
        {"bissexto a tarde", 45351.0 + 49530.25 / 86400.0, {2024, 2, 29, 13, 45, 30, 250}},
        {"virada do ano", 45657.0 + 86399.0 / 86400.0, {2024, 12, 31, 23, 59, 59, 0}},
        {"primeiro de marco", 36586.0, {2000, 3, 1, 0, 0, 0, 0}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        TPartesDataHora p;
        // A year already in the structure must be overwritten.
        p.Ano = 1;
        DecompoeDataHora(p, c.d);
        EXPECT_EQ(p.Ano, c.esperado.Ano);
        EXPECT_EQ(p.Mes, c.esperado.Mes);
        EXPECT_EQ(p.Dia, c.esperado.Dia);
        EXPECT_EQ(p.Hora, c.esperado.Hora);
        EXPECT_EQ(p.Minuto, c.esperado.Minuto);
        EXPECT_EQ(p.Segundo, c.esperado.Segundo);
        EXPECT_EQ(p.Milissegundo, c.esperado.Milissegundo);
    }
}

struct CasoSubstitui {
    const char* nome;
    std::string texto, antigo, novo, esperado;
};

TEST(U_ZEPRA, SubstituiTexto)
{
    // The search runs from left to right and resumes after the text just inserted. "aaa" turns its
    // first pair into b and has a single a left, and replacing b by bb ends after one step instead
    // of finding its own output. An empty search text changes nothing.
    const std::vector<CasoSubstitui> casos = {
        // Only the first pair of three equal letters is replaced.
        {"pares sem sobreposicao", "aaa", "aa", "b", "ba"},
        {"todas as ocorrencias", "a-b-c", "-", " / ", "a / b / c"},
        {"novo vazio", "abcabc", "b", "", "acac"},
        {"inserido nao e buscado de novo", "abc", "b", "bb", "abbc"},
        {"antigo vazio", "abc", "", "x", "abc"},
        {"sem ocorrencia", "abc", "z", "x", "abc"},
        {"maiusculas contam", "Abc abc", "a", "x", "Abc xbc"},
        {"acentos", "Informação, situação", "ção", "cao", "Informacao, situacao"},
        {"texto vazio", "", "a", "b", ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(SubstituiTexto(c.texto, c.antigo, c.novo), c.esperado);
    }
}

TEST(U_ZEPRA, JuntaLinhas)
{
    // The text is split at CR LF, LF or CR, each line trimmed of blanks and tabs, and the lines
    // joined by one blank. CR LF has to count as one break, or "a\r\nb" would get two blanks.
    // Breaks at the start or end leave no blank behind.
    const std::vector<CasoAcento> casos = {
        // An empty line adds a blank of its own between its neighbours.
        {"linha vazia no meio", "a\r\n\r\nb", "a  b"},
        {"cr lf", "a\r\nb", "a b"},
        {"so lf", "a\nb", "a b"},
        {"so cr", "a\rb", "a b"},
        {"linhas aparadas", "  a  \n\t b \t", "a b"},
        {"quebra no fim", "a\r\n", "a"},
        {"quebras no inicio", "\n\na", "a"},
        {"uma linha", "  só uma  ", "só uma"},
        {"vazio", "", ""},
        {"acentos", "Observação:\r\n  Pão de Açúcar, nº 10\r\n  Entrega às 8h", "Observação: Pão de Açúcar, nº 10 Entrega às 8h"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(JuntaLinhas(c.texto), c.esperado);
    }
}

TEST(U_ZEPRA, FormataCNPJ)
{
    // The digits are read as a number, filled with zeros on the left to 14 and cut on the right
    // beyond that. Reading comes before cutting: 011222333000181 drops its zero, is 14 digits long
    // and loses nothing, while 112223330001819 loses its final 9. No digits at all count as zero.
    const std::vector<CasoAcento> casos = {
        {"catorze digitos", "11222333000181", "11.222.333/0001-81"},
        {"ja formatado", "11.222.333/0001-81", "11.222.333/0001-81"},
        {"poucos digitos completam com zeros", "191", "00.000.000/0001-91"},
        {"quinze digitos perdem o ultimo", "112223330001819", "11.222.333/0001-81"},
        {"zero a esquerda cai na leitura", "011222333000181", "11.222.333/0001-81"},
        {"sem digitos da mascara zerada", "não informado", "00.000.000/0000-00"},
        {"vazio da mascara zerada", "", "00.000.000/0000-00"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // The routine writes the result into its argument as well as returning it, so it gets a
        // copy that can be changed, and both are checked.
        std::string argumento = c.texto;
        EXPECT_EQ(FormataCNPJ(argumento), c.esperado);
        EXPECT_EQ(argumento, c.esperado);
    }
}

TEST(U_ZEPRA, FormataCPF)
{
    // The same steps with 11 digits: 1234567890 becomes 01234567890, and the twelfth digit of
    // 123456789091 is dropped. A number already formatted comes out unchanged, so formatting twice
    // does no harm.
    const std::vector<CasoAcento> casos = {
        {"onze digitos", "12345678909", "123.456.789-09"},
        {"ja formatado", "123.456.789-09", "123.456.789-09"},
        {"dez digitos ganham um zero", "1234567890", "012.345.678-90"},
        {"doze digitos perdem o ultimo", "123456789091", "123.456.789-09"},
        {"sem digitos da mascara zerada", "isento", "000.000.000-00"},
        {"vazio da mascara zerada", "", "000.000.000-00"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        std::string argumento = c.texto;
        EXPECT_EQ(FormataCPF(argumento), c.esperado);
        EXPECT_EQ(argumento, c.esperado);
    }
}

TEST(U_ZEPRA, ValidaEmail)
{
    struct Caso {
        const char* nome;
        std::string email;
        bool valido;
    };
    // Blank means no address and is valid. Otherwise the domain needs at least 5 characters, so
    // "b.com" passes and "b.co" fails, and at least 2 after its first dot: "empresa.c" fails,
    // while "b.c.d" has "c.d" there. Letters without accents, digits, dot, underscore and hyphen
    // are allowed, and a single @. Blanks are not trimmed from an address, so a trailing one makes
    // it invalid.
    const std::vector<Caso> casos = {
        {"vazio", "", true},
        {"so brancos", "   ", true},
        {"comum", "fulano@empresa.com.br", true},
        {"dominio de cinco", "a@b.com", true},
        {"dominio de quatro", "a@b.co", false},
        {"so o primeiro ponto conta", "a@b.c.d", true},
        {"ponto no fim do dominio", "fulano@empresa.", false},
        {"ponto no penultimo", "fulano@empresa.c", false},
        {"dois depois do ponto", "fulano@empresa.co", true},
        {"sem arroba", "fulano.empresa.com", false},
        {"local vazio", "@empresa.com", false},
        {"sem ponto no dominio", "fulano@empresacom", false},
        {"branco no meio", "fulano silva@empresa.com", false},
        {"branco no fim", "fulano@empresa.com ", false},
        {"segunda arroba", "fulano@@empresa.com", false},
        {"acento", "joão@empresa.com", false},
        {"caracteres permitidos", "F.u_l-a9@x-y_z.com", true},
        {"sinal de mais", "fulano+1@empresa.com", false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(ValidaEmail(c.email), c.valido);
    }
}

TEST(U_ZEPRA, EscolheValor)
{
    // The condition is a variant read as a boolean, so 1 and 0 work like true and false. Both
    // values are ordinary arguments and are evaluated before the choice, unlike the branches of
    // ?:, so neither may depend on the condition to be valid.
    EXPECT_EQ(EscolheValor(true, "sim", "não"), rtl::Variant("sim"));
    EXPECT_EQ(EscolheValor(false, "sim", "não"), rtl::Variant("não"));
    EXPECT_EQ(EscolheValor(1, 10, 20.5), rtl::Variant(10));
    EXPECT_EQ(EscolheValor(0, 10, 20.5), rtl::Variant(20.5));
    // A text that reads as no boolean raises an error instead of counting as false.
    EXPECT_THROW(EscolheValor("talvez", 1, 2), rtl::EConvertError);
}

} // namespace
