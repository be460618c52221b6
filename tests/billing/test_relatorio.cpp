// The titles report of a batch: whole reports against their golden text
// (a full title with accents, a minimal one, an empty batch), the line of
// every occurrence, the credit amount and the masks of the tax numbers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "billing/core/bsCobranca.h"
#include "platform/rtl/DateUtils.h"
#include "tests/billing/RegrasTeste.h"
#include "tests/billing/TituloTeste.h"
#include "tests/support/Golden.h"

namespace {

// Every line gets a line break, the last one included, so {"a", "b"} becomes "a\nb\n" and a golden
// text has to end in a line break too.
std::string Texto(const std::vector<std::string>& linhas)
{
    std::string t;
    for (const std::string& l : linhas)
        t += l + "\n";
    return t;
}

// The title's block: the report's lines after the nine of the header.
std::vector<std::string> Bloco(const TbsTitulo& t)
{
    // Add puts a copy in the batch. The caller can therefore change its title and ask for the
    // block again, but a member that Assign leaves behind does not reach the report.
    TbsCobranca c;
    c.Titulos().Add(t);
    const std::vector<std::string> r = c.Relatorio();
    // Tests index into this block: 0 is the empty line, 1 the occurrence and 2 the document's
    // amount. What follows moves with the optional lines the title brings in. The nine skipped
    // here are the count that LoteVazioSoOCabecalho checks.
    return {r.begin() + 9, r.end()};
}

// Gives the first line that starts with inicio. The "(none)" for a missing line lets a test assert
// that a line is absent with the same comparison it uses for its text.
std::string LinhaQueComeca(const std::vector<std::string>& linhas, const std::string& inicio)
{
    for (const std::string& l : linhas)
        if (l.rfind(inicio, 0) == 0)
            return l;
    return "(none)";
}

TEST(Relatorio, LoteVazioSoOCabecalho)
{
    TbsCobranca c;
    c.NomeArquivo = "/tmp/COB0309.RET";
    c.NumeroArquivo = 42;
    c.DataArquivo = rtl::EncodeDate(2026, 3, 9);
    const std::vector<std::string> r = c.Relatorio();
    // Bloco drops exactly this many lines, so a change to the header's length must be made there
    // as well.
    EXPECT_EQ(r.size(), 9u);
    EXPECT_TRUE(golden::TextMatches(Texto(r), "billing/relatorio_vazio.txt"));
}

TEST(Relatorio, TituloCompleto)
{
    TbsCobranca c;
    c.NomeArquivo = "/var/cobrança/retorno ação.ret";
    c.NumeroArquivo = 7;
    // Year, month, day, hour, minute, second and millisecond: the file date has a time of day
    // here, unlike the one of the empty batch.
    c.DataArquivo = rtl::EncodeDateTime({2026, 3, 9, 14, 30, 5, 0});
    c.LayoutArquivo = laCNAB240;
    c.TipoMovimento = tmRetornoTeste;
    TbsTitulo t;
    PreencherTitulo(t);
    // Add leaves the account's ImprimirDigitoBoleto behind; the batch's own
    // title is set as the host would.
    c.Titulos().Add(t);
    c.Titulos()[0].Cedente().ContaBancaria().ImprimirDigitoBoleto = 1;
    // A second, untouched title, so that the golden text also covers how a block follows another
    // one.
    c.Titulos().Add(TbsTitulo());
    EXPECT_TRUE(golden::TextMatches(Texto(c.Relatorio()), "billing/relatorio_completo.txt"));
    // The report creates bank rules along the way; none may outlive it.
    EXPECT_EQ(gRegrasVivas, 0);
}

TEST(Relatorio, TituloMinimo)
{
    TbsTitulo t;
    t.ValorDocumento = rtl::Currency(0.5);
    const std::vector<std::string> bloco = Bloco(t);
    // Amounts of zero and dates of zero bring no line of their own, and the empty tax number still
    // goes through its mask, which leaves the dots and the hyphen between blanks. The label says
    // CPF because a new person's type is tiPessoaFisica.
    const std::vector<std::string> esperado = {
        "",
        "Tipo ocorrência  : Registrar o título no banco",
        "Valor documento  : 0,50",
        "CEDENTE",
        " Nome / CPF      :  /    .   .   .   -  ",
        "SACADO",
        " Nome / CPF      :  /    .   .   .   -  ",
        "",
        std::string(80, '-'),
    };
    EXPECT_EQ(bloco, esperado);
    TbsCobranca c;
    c.Titulos().Add(t);
    EXPECT_TRUE(golden::TextMatches(Texto(c.Relatorio()), "billing/relatorio_minimo.txt"));
}

TEST(Relatorio, CadaLeituraUmaListaNova)
{
    TbsCobranca c;
    std::vector<std::string> primeira = c.Relatorio();
    // Changes the caller's list; the next report must have nine lines again, neither the added one
    // nor a second header after the first.
    primeira.push_back("mexida");
    EXPECT_EQ(c.Relatorio().size(), 9u);
    c.Titulos().Add(TbsTitulo());
    EXPECT_GT(c.Relatorio().size(), 9u);
}

TEST(Relatorio, ColunaDosDoisPontos)
{
    TbsCobranca c;
    TbsTitulo t;
    PreencherTitulo(t);
    c.Titulos().Add(t);
    for (const std::string& l : c.Relatorio()) {
        const auto dois = l.find(':');
        // Lines without a colon have no column to check. Instruction lines and texts with a line
        // break inside them are free text, where a colon may stand anywhere.
        if (dois == std::string::npos || l.rfind("<INSTR", 0) == 0 || l.find('\n') != std::string::npos)
            continue;
        // The length is in characters, not bytes: "Tipo ocorrência  " has 17 characters but 18
        // bytes in UTF-8. Cutting at the byte offset of the colon is sound because a colon's byte
        // does not occur inside a longer UTF-8 character.
        EXPECT_EQ(rtl::Length(l.substr(0, dois)), 17) << l;
    }
}

TEST(Relatorio, LinhaDeCadaOcorrencia)
{
    // The index is the numeric value of TTipoOcorrencia, so the order of the rows matters. Values
    // without a text of their own, such as 12 or 18 to 23, show the general "Outra ocorrência não
    // identificada".
    const char* const esperadas[71] = {
        "Registrar o título no banco",
        "Baixar o título no banco",
        "Debitar em conta",
        "Conceder abatimento",
        "Cancelar abatimento",
        "Conceder desconto",
        "Cancelar desconto",
        "Alterar vencimento",
        "Protestar o título",
        "Cancelar instrução de protesto",
        "Dispensar juros",
        "Alterar nome e endereço do sacado",
        "Outra ocorrência não identificada",
        "Outras ocorrências de remessa",
        "Registro do título foi confirmado",
        "Registro do título foi recusado",
        "Comando recusado",
        "O título foi liquidado",
        "Outra ocorrência não identificada",
        "Outra ocorrência não identificada",
        "Outra ocorrência não identificada",
        "Outra ocorrência não identificada",
        "Outra ocorrência não identificada",
        "Outra ocorrência não identificada",
        "O título foi baixado",
        "Outra ocorrência não identificada",
        "Outra ocorrência não identificada",
        "Outra ocorrência não identificada",
        "Recebimento de instrução para baixar título",
        "Baixa / liquidação estornada",
        "Título em ser",
        "Recebimento de instrução para conceder abatimento",
        "Abatimento concedido",
        "Recebimento de instrução para cancelar abatimento",
        "Abatimento cancelado",
        "Recebimento de instrução para conceder desconto",
        "Desconto concedido",
        "Recebimento de instrução para cancelar desconto",
        "Desconto cancelado",
        "Recebimento de instrução para alterar dados",
        "Dados alterados",
        "Recebimento de instrução para alterar vencimento",
        "Vencimento alterado",
        "Outra ocorrência não identificada",
        "Outra ocorrência não identificada",
        "Recebimento de instrução para protestar título",
        "Título protestado",
        "Recebimento de instrução para sustar protesto",
        "Protesto sustado",
        "Outra ocorrência não identificada",
        "Debitado em conta",
        "Recebimento de instrução para alterar nome do sacado",
        "Nome do sacado alterado",
        "Recebimento instrução para alterar endereço do sacado",
        "Endereço do sacado alterado",
        "Título encaminhado para cartório",
        "Título retirado do cartório",
        "Recebimento de instrucão para dispensar juros",
        "Juros dispensados",
        "Manutenção de título vencido",
        "Recebimento de instrução para alterar tipo de cobrança",
        "Tipo de cobrança alterado",
        "Despesas com protesto",
        "Despesas com sustação de protesto",
        "Outra ocorrência não identificada",
        "Outra ocorrência não identificada",
        "Outra ocorrência não identificada",
        "Protesto ou sustação estornado",
        "Débito de tarifas",
        "Outra ocorrência não identificada",
        "Outra ocorrência de retorno",
    };
    for (int i = 0; i < 71; ++i) {
        TbsTitulo t;
        // The cast also reaches the values between the named ones, which a loop over the
        // enumerators would miss.
        t.TipoOcorrencia = static_cast<TTipoOcorrencia>(i);
        EXPECT_EQ(Bloco(t)[1], std::string("Tipo ocorrência  : ") + esperadas[i]) << "value " << i;
    }
}

TEST(Relatorio, ValorDoCreditoExato)
{
    TbsTitulo t;
    t.DataCredito = rtl::EncodeDate(2026, 3, 9);
    t.ValorOutrasDespesas = rtl::Currency(5);
    // With nothing but 5,00 of other expenses the credit is 0 - 5. A negative credit is still
    // printed, since the line depends on the credit date and not on the sign.
    EXPECT_EQ(LinhaQueComeca(Bloco(t), "Valor do crédito"), "Valor do crédito : -5,00");
    // The four decimals add up before the amount is rounded to cents, and
    // the IOF stays out of the sum.
    t.ValorDocumento = rtl::Currency(0.0025);
    // 0,0025 + 0,0025 = 0,0050, which rounds to 0,01. Rounded one by one, both would be 0,00 and
    // so would the sum.
    t.ValorMoraJuros = rtl::Currency(0.0025);
    // Back to zero, or the 5,00 from above would still be taken off.
    t.ValorOutrasDespesas = rtl::Currency();
    t.ValorIOF = rtl::Currency(100);
    EXPECT_EQ(LinhaQueComeca(Bloco(t), "Valor do crédito"), "Valor do crédito : 0,01");
    t.DataCredito = 0;
    EXPECT_EQ(LinhaQueComeca(Bloco(t), "Valor do crédito"), "(none)");
}

TEST(Relatorio, ValoresNegativosNaoAparecem)
{
    TbsTitulo t;
    t.ValorDocumento = rtl::Currency(-1);
    t.ValorDespesaCobranca = rtl::Currency(-1);
    t.ValorAbatimento = rtl::Currency(-1);
    t.ValorDesconto = rtl::Currency(-1);
    t.ValorMoraJuros = rtl::Currency(-1);
    t.ValorOutrosCreditos = rtl::Currency(-1);
    t.ValorIOF = rtl::Currency(-1);
    const std::vector<std::string> b = Bloco(t);
    EXPECT_EQ(b[2], "Valor documento  : -1,00");
    // The beneficiary's heading right after the document's amount proves that none of the other
    // six negative amounts gave a line. The document's own amount is printed whatever its sign.
    EXPECT_EQ(b[3], "CEDENTE");
}

TEST(Relatorio, DescontoEJurosComESemData)
{
    TbsTitulo t;
    t.ValorDesconto = rtl::Currency(1234.5);
    t.ValorMoraJuros = rtl::Currency(0.1);
    std::vector<std::string> b = Bloco(t);
    EXPECT_EQ(b[3], "Valor desconto   : 1.234,50");
    EXPECT_EQ(b[4], "Valor mora/juros : 0,10");
    // With a date, the single line of the discount becomes two, one for the date and one for the
    // amount per day. The interest does the same, so its lines start at 5 instead of 4.
    t.DataDesconto = rtl::EncodeDate(2026, 1, 31);
    t.DataMoraJuros = rtl::EncodeDate(2026, 2, 1);
    b = Bloco(t);
    EXPECT_EQ(b[3], "Desconto até     : 31/01/2026");
    EXPECT_EQ(b[4], "Vr. desconto/dia : 1.234,50");
    EXPECT_EQ(b[5], "Juros a partir de: 01/02/2026");
    EXPECT_EQ(b[6], "Valor juros/dia  : 0,10");
}

TEST(Relatorio, MascarasDasInscricoesEDoCep)
{
    struct Caso {
        const char* nome;
        TTipoInscricao tipo;
        const char* numero;
        const char* linha;
    };
    // The masks fill from the right. The CPF mask has fourteen positions, so eleven digits leave
    // the first three blank: "   .123.456.789-01". The CNPJ mask treats a short number the same
    // way, and tiOutro prints the text as it is.
    const Caso casos[] = {
        {"cpf_onze_digitos_em_catorze_posicoes", tiPessoaFisica, "12345678901",
         " Nome / CPF      : Açougue / " "   .123.456.789-01"},
        {"cpf_catorze_digitos", tiPessoaFisica, "00012345678901", " Nome / CPF      : Açougue / 000.123.456.789-01"},
        {"cnpj", tiPessoaJuridica, "12345678000195", " Nome / CNPJ     : Açougue / 12.345.678/0001-95"},
        {"cnpj_curto", tiPessoaJuridica, "678000195", " Nome / CNPJ     : Açougue /   .   .678/0001-95"},
        {"outro_sem_mascara", tiOutro, "ISENTO 1", " Nome / Inscrição: Açougue / ISENTO 1"},
    };
    for (const Caso& c : casos) {
        TbsTitulo t;
        t.Sacado().TipoInscricao = c.tipo;
        t.Sacado().Nome = "Açougue";
        t.Sacado().NumeroCPFCGC = c.numero;
        EXPECT_EQ(Bloco(t)[6], c.linha) << c.nome;
    }
    TbsTitulo t;
    t.Sacado().Endereco().SetCEP("75020");
    // Setting the postal code is enough to bring in the address line. Five digits go to the right
    // end of the mask, "   75-020", with the blanks in front.
    EXPECT_EQ(Bloco(t)[7], " Endereço        :    -  -  -  -    75-020");
    t.Sacado().Endereco().SetCEP("74805100");
    EXPECT_EQ(Bloco(t)[7], " Endereço        :    -  -  -  - 74805-100");
}

TEST(Relatorio, BancoSemRegraTerminaORelatorio)
{
    TbsCobranca c;
    TbsTitulo t;
    // The payer's account is enough to end the report: its bank's name is looked up, and without a
    // rule for 999 the exception leaves Relatorio and no partial list is returned.
    t.Sacado().ContaBancaria().Banco().SetCodigo("999");
    c.Titulos().Add(t);
    try {
        c.Relatorio();
        FAIL();
    } catch (const rtl::Exception& e) {
        EXPECT_EQ(e.Message(), "O banco 999 não está disponível");
    }
    TbsCobranca d;
    TbsTitulo u;
    u.NossoNumero = "1";
    u.Cedente().ContaBancaria().Banco().SetCodigo("999");
    d.Titulos().Add(u);
    // The check digit is asked for when there is a nosso número and this flag is set. Add does not
    // copy the flag, so it is set on the batch's title. The message below is the check digit's,
    // not the bank name's.
    d.Titulos()[0].Cedente().ContaBancaria().ImprimirDigitoBoleto = 1;
    try {
        d.Relatorio();
        FAIL();
    } catch (const rtl::Exception& e) {
        EXPECT_EQ(e.Message(), "Os boletos para o banco 999 não estão disponíveis");
    }
}

// A copy made by Add carries no check digit into the report: the account's
// ImprimirDigitoBoleto is one of the members Assign leaves behind.
TEST(Relatorio, CopiaDoAddNaoMostraODigito)
{
    TbsTitulo t;
    t.NossoNumero = "2";
    // Bank 990 has a rule that gives a digit for this number, so its absence below comes from the
    // flag and not from a missing rule.
    t.Cedente().ContaBancaria().Banco().SetCodigo("990");
    t.Cedente().ContaBancaria().ImprimirDigitoBoleto = 1;
    const std::vector<std::string> b = Bloco(t);
    EXPECT_EQ(b[2], "Nosso número     : 2");
}

} // namespace
