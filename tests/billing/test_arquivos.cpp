// The remittance and return files of banks 341, 653 and 104 through the
// batch: remittances compared whole with their golden files, returns read
// from fixture files, and broken returns refused leaving the batch as it was.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "billing/core/bsCobranca.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/Encoding.h"
#include "platform/rtl/SysUtils.h"
#include "tests/billing/PastaTeste.h"
#include "tests/support/Golden.h"

namespace {

// The directory comes from the build as a string literal. The closing slash lets a file name be
// appended directly.
const std::string kFixtures = std::string(QUARION_FIXTURES_DIR) + "/billing/";

// Fills the beneficiary alike for every bank, so the code given in banco is what selects the rule
// and the remittances of different banks start from the same data.
void Beneficiario(TbsTitulo& t, const std::string& banco)
{
    TbsCedente& c = t.Cedente();
    c.TipoInscricao = tiPessoaJuridica;
    c.NumeroCPFCGC = "12345678000195";
    c.Nome = "Frigorífico Três Irmãos Ltda";
    c.CodigoCedente = "654321";
    c.DigitoCodigoCedente = "0";
    TbsContaBancaria& conta = c.ContaBancaria();
    conta.Banco().SetCodigo(banco);
    conta.CodigoAgencia = "57";
    conta.DigitoAgencia = "0";
    conta.NumeroConta = "12345";
    conta.DigitoConta = "6";
}

// Three titles of one beneficiary: a registration, a write-off with a
// discount date, a protest of an unknown species to a payer of no kind.
void TresTitulos(TbsCobranca& c, const std::string& banco)
{
    // The occurrence isn't set for this first title, so it goes out with the one a new title
    // starts with.
    TbsTitulo t;
    Beneficiario(t, banco);
    t.SeuNumero = "NF 4711/1";
    t.NossoNumero = "12345678";
    t.Carteira = "109";
    t.NumeroDocumento = "4711";
    t.DataDocumento = rtl::EncodeDate(2026, 3, 2);
    t.DataVencimento = rtl::EncodeDate(2026, 4, 1);
    t.ValorDocumento = rtl::Currency(1234.56);
    t.ValorMoraJuros = rtl::Currency(0.41);
    t.EspecieDocumento = edDuplicataMercantil;
    t.AceiteDocumento = adSim;
    // Refers to the payer inside t, so it stays usable for the later titles: a change through s
    // after an Add reaches the next title, not the one already added.
    TbsPessoa& s = t.Sacado();
    s.TipoInscricao = tiPessoaFisica;
    s.NumeroCPFCGC = "12345678909";
    s.Nome = "José da Conceição";
    s.Endereco().Rua = "Rua São Bento";
    s.Endereco().Numero = "12";
    s.Endereco().Complemento = "apto 3";
    s.Endereco().Bairro = "Centro";
    s.Endereco().SetCEP("74805");
    s.Endereco().Cidade = "Goiânia";
    s.Endereco().SetEstado("GO");
    c.Titulos().Add(t);

    // Add kept a copy, so t can be reworked into the second title. What isn't set again carries
    // over: wallet, document and due dates, and the payer's street, number, complement and
    // district.
    t.TipoOcorrencia = toRemessaBaixar;
    t.SeuNumero = "NF 4712";
    t.NossoNumero = "2";
    t.NumeroDocumento = "4712-ABCDEFGH";
    t.ValorDocumento = rtl::Currency(99.9);
    t.ValorMoraJuros = rtl::Currency();
    t.DataDesconto = rtl::EncodeDate(2026, 3, 25);
    t.ValorDesconto = rtl::Currency(10);
    t.ValorIOF = rtl::Currency(0.38);
    t.ValorAbatimento = rtl::Currency(5.5);
    t.EspecieDocumento = edNotaPromissoria;
    t.AceiteDocumento = adNao;
    s.TipoInscricao = tiPessoaJuridica;
    s.NumeroCPFCGC = "98765432000110";
    s.Nome = "Açougue Boi Bravo";
    s.Endereco().SetCEP("01001000");
    s.Endereco().Cidade = "São Paulo";
    s.Endereco().SetEstado("SP");
    c.Titulos().Add(t);

    // Carries over still more from the second title, among them the amount of 99.90, the discount
    // and its date, the document number and the payer's CPF/CNPJ, though this payer is of no kind.
    t.TipoOcorrencia = toRemessaProtestar;
    t.SeuNumero = "NF 4713 com um número próprio longo demais";
    t.NossoNumero = "123456789";
    t.EspecieDocumento = edWarrant;
    s.TipoInscricao = tiOutro;
    s.Nome = "Cooperativa dos Criadores do Vale do Araguaia";
    s.Endereco().Rua = "Avenida das Nações Unidas, quadra 7, lote 12";
    c.Titulos().Add(t);
}

// GoogleTest builds a new fixture for each test, so the batch starts empty every time; the loops
// inside a single test have to clear it themselves.
class Arquivos : public PastaTeste {
protected:
    TbsCobranca c;

    void SetUp() override
    {
        // The base has to run first: it creates the folder that Arquivo points into, and this
        // override would otherwise hide it.
        PastaTeste::SetUp();
        // A date is a count of days and the time a fraction of one, so adding them gives the full
        // moment. It is fixed, as the golden files need the same date and time on every run.
        c.DataArquivo = rtl::EncodeDate(2026, 3, 10) + rtl::EncodeTime(14, 35, 7, 0);
        c.NumeroArquivo = 42;
    }

    // The remittance written through the batch, as bytes.
    std::string Remessa()
    {
        c.NomeArquivo = Arquivo("remessa.rem");
        // EXPECT and not ASSERT, since an ASSERT can't be used in a function that returns a value.
        // If no file was written, Bytes gives an empty text and the comparison fails as well.
        EXPECT_TRUE(c.GerarRemessa());
        return Bytes(c.NomeArquivo);
    }

    // The message the remittance fails with; no file is written.
    std::string FalhaDaRemessa()
    {
        c.NomeArquivo = Arquivo("falha.rem");
        try {
            // Only rtl::Exception is caught; one of another type leaves the helper and fails the
            // test. A plain return, true or false, ends in "(no error)", which matches none of the
            // expected messages.
            c.GerarRemessa();
        } catch (const rtl::Exception& e) {
            EXPECT_FALSE(std::filesystem::exists(c.NomeArquivo));
            return e.Message();
        }
        return "(no error)";
    }

    void Ler(const std::string& fixture)
    {
        // Works on a copy in the test's folder, so the fixture itself is never opened by the
        // batch.
        c.NomeArquivo = Arquivo("retorno.ret");
        Gravar(c.NomeArquivo, Bytes(kFixtures + fixture));
        // A failed ASSERT leaves only this helper and the test goes on, which is why the tests
        // that call it assert the number of titles before they index into them.
        ASSERT_TRUE(c.LerRetorno());
    }
};

TEST_F(Arquivos, Remessa341)
{
    TresTitulos(c, "341");
    EXPECT_TRUE(golden::TextMatches(Remessa(), "billing/remessa_341.rem"));
}

TEST_F(Arquivos, Remessa653)
{
    TresTitulos(c, "653");
    EXPECT_TRUE(golden::TextMatches(Remessa(), "billing/remessa_653.rem"));
}

TEST_F(Arquivos, Remessa104Cnab240)
{
    TresTitulos(c, "104");
    // Indexes count from 0, so this drops the third title, the protest, and leaves the
    // registration and the write-off. The references below are taken after it.
    c.Titulos().Delete(2);
    c.LayoutArquivo = laCNAB240;
    c.TipoMovimento = tmRemessaTeste;
    TbsTitulo& um = c.Titulos()[0];
    um.Cedente().TipoInscricao = tiOutro;
    um.EmissaoBoleto = ebBancoEmite;
    // The two titles take opposite cases: this one has an interest date and no amount, the second
    // an amount of 1.50 and no interest date.
    um.DataMoraJuros = rtl::EncodeDate(2026, 4, 2);
    um.ValorMoraJuros = rtl::Currency();
    // Dates add in days: 1 April 2026 plus 30 is 1 May, and plus 120 is 30 July.
    um.DataProtesto = um.DataVencimento + 30;
    um.DataBaixa = um.DataVencimento + 120;
    TbsTitulo& dois = c.Titulos()[1];
    dois.Sacado().TipoInscricao = tiOutro;
    dois.ValorMoraJuros = rtl::Currency(1.5);
    dois.EmissaoBoleto = ebBancoNaoReemite;
    EXPECT_TRUE(golden::TextMatches(Remessa(), "billing/remessa_104_cnab240.rem"));
}

TEST_F(Arquivos, Remessa104Cnab400)
{
    TresTitulos(c, "104");
    // This layout of bank 104 accepts only registrations; left as they were, the second title
    // would be refused, as a case of RemessasRecusadas shows.
    for (int i = 0; i < c.Titulos().Count(); ++i)
        c.Titulos()[i].TipoOcorrencia = toRemessaRegistrar;
    c.Titulos()[0].SetInstrucoes({"Não receber após 30 dias.", "Juros de R$ 0,41 ao dia."});
    // A number that already begins with 14, beside the short ones of the other two titles.
    c.Titulos()[1].NossoNumero = "14000000000000001";
    c.LayoutArquivo = laCNAB400;
    EXPECT_TRUE(golden::TextMatches(Remessa(), "billing/remessa_104_cnab400.rem"));
}

TEST_F(Arquivos, Remessa104DeOutroLayoutNaoGrava)
{
    TresTitulos(c, "104");
    c.LayoutArquivo = laOutro;
    c.NomeArquivo = Arquivo("outro.rem");
    // An unsupported layout is refused by returning false, not by an exception, so FalhaDaRemessa
    // can't be used here.
    EXPECT_FALSE(c.GerarRemessa());
    EXPECT_FALSE(std::filesystem::exists(c.NomeArquivo));
}

// One refused remittance: ajuste spoils the three good titles after they are added, and may be
// null where the titles as they stand are enough. The message is compared whole, with the title
// and the columns it names.
struct Recusa {
    const char* nome;
    const char* banco;
    TLayoutArquivo layout;
    std::function<void(TbsCobranca&)> ajuste;
    const char* mensagem;
};

TEST_F(Arquivos, RemessasRecusadas)
{
    // Titles are indexed from 0, so index 1 is the one reported as "Nosso número: 2". Amounts go
    // out in cents: -10 is reported as -1000, and 100000000000.00 becomes 10000000000000, which
    // has 14 digits for the 13 columns 127 to 139.
    const Recusa casos[] = {
        {"ocorrência sem código", "341", laCNAB400,
         [](TbsCobranca& c) { c.Titulos()[1].TipoOcorrencia = toRemessaConcederDesconto; },
         "Ocorrência inválida em remessa - Nosso número: 2 / Seu número: NF 4712"},
        {"título de outro banco", "341", laCNAB400,
         [](TbsCobranca& c) { c.Titulos()[2].Cedente().ContaBancaria().Banco().SetCodigo("653"); },
         "Titulo não pertence ao banco 341 - Banco Itaú S.A."},
        {"valor negativo", "653", laCNAB400,
         [](TbsCobranca& c) { c.Titulos()[1].ValorDesconto = rtl::Currency(-10); },
         "Valor inválido (-1000) nas posições 180-192 em remessa - Nosso número: 2 / Seu número: NF 4712"},
        {"valor além dos 13 dígitos", "341", laCNAB400,
         [](TbsCobranca& c) { c.Titulos()[0].ValorDocumento = rtl::Currency(100000000000.0); },
         "Valor inválido (10000000000000) nas posições 127-139 em remessa - Nosso número: 12345678 / Seu número: "
         "NF 4711/1"},
        {"cnab 400 da caixa só registra", "104", laCNAB400, nullptr,
         "Ocorrência inválida em remessa - Nosso número: 2 / Seu número: NF 4712"},
        {"título de outro banco na caixa", "104", laCNAB400,
         [](TbsCobranca& c) {
             // All three become registrations first, so that the foreign bank of the second title
             // is the only cause left for the refusal.
             for (int i = 0; i < 3; ++i)
                 c.Titulos()[i].TipoOcorrencia = toRemessaRegistrar;
             c.Titulos()[1].Cedente().ContaBancaria().Banco().SetCodigo("341");
         },
         "Titulo não pertence ao banco 104 - Caixa Econ. Federal"},
        {"cnab 240 de outro banco", "104", laCNAB240,
         [](TbsCobranca& c) { c.Titulos()[2].Cedente().ContaBancaria().Banco().SetCodigo("1"); },
         "O título (Nosso Número: 123456789) não pertence ao banco 104 (Caixa Econ. Federal)"},
        {"cnab 240 ocorrência sem código", "104", laCNAB240,
         [](TbsCobranca& c) { c.Titulos()[1].TipoOcorrencia = toRemessaAlterarNumeroControle; },
         "Ocorrência inválida em remessa - Nosso número: 2 / Seu número: NF 4712"},
        {"emissão fora das quatro", "104", laCNAB240,
         [](TbsCobranca& c) { c.Titulos()[0].EmissaoBoleto = static_cast<TEmissaoBoleto>(7); },
         "Identificação inválida de emissão de boleto em remessa - Nosso número: 12345678 / Seu número: NF 4711/1"},
        // Days past their digits would be cut (105 as "05").
        {"protesto de 105 dias", "104", laCNAB240,
         [](TbsCobranca& c) {
             // 105 needs three digits and columns 222-223 hold two.
             TbsTitulo& t = c.Titulos()[1];
             t.DataProtesto = t.DataVencimento + 105;
         },
         "Valor inválido (105) nas posições 222-223 em remessa - Nosso número: 2 / Seu número: NF 4712"},
        {"baixa de 1000 dias", "104", laCNAB240,
         [](TbsCobranca& c) {
             // 1000 needs four digits and columns 225-227 hold three. ProtestoDe99DiasCabe covers
             // the largest values that fit in both fields.
             TbsTitulo& t = c.Titulos()[0];
             t.DataBaixa = t.DataVencimento + 1000;
         },
         "Valor inválido (1000) nas posições 225-227 em remessa - Nosso número: 12345678 / Seu número: NF 4711/1"},
    };
    for (const Recusa& r : casos) {
        SCOPED_TRACE(r.nome);
        // The batch is shared by all the cases and TresTitulos only appends, so without this the
        // titles spoiled by the case before would still be there.
        c.Titulos().Clear();
        TresTitulos(c, r.banco);
        c.LayoutArquivo = r.layout;
        // Calling an empty std::function would throw std::bad_function_call.
        if (r.ajuste)
            r.ajuste(c);
        EXPECT_EQ(FalhaDaRemessa(), r.mensagem);
    }
}

TEST_F(Arquivos, ProtestoDe99DiasCabe)
{
    TresTitulos(c, "104");
    c.LayoutArquivo = laCNAB240;
    TbsTitulo& t = c.Titulos()[1];
    // 99 and 999 are the last values before the refusals in RemessasRecusadas, so the limits are
    // checked from both sides.
    t.DataProtesto = t.DataVencimento + 99;
    t.DataBaixa = t.DataVencimento + 999;
    // Each line takes 240 characters plus CR and LF, so the fifth begins at 4 * 242 = 968. Before
    // it come the file header, the batch header and the two lines of the first title.
    const std::string r = Remessa();
    // The second title's P is the fifth line.
    const std::string p = r.substr(4 * 242, 240);
    // Offset 220 is column 221, so the seven characters read as 1, 99 in columns 222-223, 1, and
    // 999 in columns 225-227.
    EXPECT_EQ(p.substr(220, 7), "1991999");
}

TEST_F(Arquivos, Retorno341)
{
    Ler("retorno_341.ret");
    EXPECT_EQ(c.NumeroArquivo, 42);
    EXPECT_EQ(c.DataArquivo, rtl::EncodeDate(2026, 3, 10));
    // The layout is never set by this test; the reader finds it from the file.
    EXPECT_EQ(c.LayoutArquivo, laCNAB400);
    ASSERT_EQ(c.Titulos().Count(), 3);
    const TbsTitulo& a = c.Titulos()[0];
    EXPECT_EQ(a.Cedente().Nome, "FRIGORIFICO TRES IRMAOS LTDA");
    EXPECT_EQ(a.Cedente().TipoInscricao, tiPessoaJuridica);
    EXPECT_EQ(a.Cedente().NumeroCPFCGC, "12345678000195");
    EXPECT_EQ(a.Cedente().ContaBancaria().Banco().Codigo(), "341");
    EXPECT_EQ(a.Cedente().ContaBancaria().CodigoAgencia, "0057");
    EXPECT_EQ(a.Cedente().ContaBancaria().NumeroConta, "12345");
    // The beneficiary's code and digit are expected to be the same as the account's, since this
    // return fills both from the same values.
    EXPECT_EQ(a.Cedente().CodigoCedente, "12345");
    EXPECT_EQ(a.Cedente().ContaBancaria().DigitoConta, "6");
    EXPECT_EQ(a.Cedente().DigitoCodigoCedente, "6");
    EXPECT_EQ(rtl::Trim(a.SeuNumero), "NF 4711/1");
    EXPECT_EQ(a.NossoNumero, "12345678");
    EXPECT_EQ(a.Carteira, "109");
    EXPECT_EQ(a.TipoOcorrencia, toRetornoLiquidado);
    EXPECT_EQ(a.ValorDocumento, rtl::Currency(1234.56));
    EXPECT_EQ(a.EspecieDocumento, edDuplicataMercantil);
    EXPECT_EQ(a.ValorDespesaCobranca, rtl::Currency(2.5));
    EXPECT_EQ(a.ValorIOF, rtl::Currency(0.05));
    EXPECT_EQ(a.ValorAbatimento, rtl::Currency(10));
    EXPECT_EQ(a.ValorDesconto, rtl::Currency(1.25));
    EXPECT_EQ(a.ValorMoraJuros, rtl::Currency(0.41));
    EXPECT_EQ(a.ValorOutrosCreditos, rtl::Currency(2));
    // The dates of this layout have two-digit years. This title and the next hold the two ends of
    // the range: 70 is read as 1970 and 69 as 2069.
    EXPECT_EQ(a.DataCredito, rtl::EncodeDate(1970, 1, 1));
    EXPECT_EQ(rtl::Trim(a.Sacado().Nome), "JOSÉ DA CONCEIÇÃO");
    EXPECT_EQ(a.Sacado().TipoInscricao, tiOutro);

    const TbsTitulo& b = c.Titulos()[1];
    EXPECT_EQ(b.TipoOcorrencia, toRetornoLiquidado);
    EXPECT_EQ(b.DataCredito, rtl::EncodeDate(2069, 12, 31));
    EXPECT_EQ(b.EspecieDocumento, edOutros);
    EXPECT_EQ(b.ValorDocumento, rtl::Currency(100));

    const TbsTitulo& d = c.Titulos()[2];
    EXPECT_EQ(d.TipoOcorrencia, toRetornoOutrasOcorrencias);
    EXPECT_EQ(d.EspecieDocumento, edNotaDebito);
    // Zeros where the record settles nothing: no date.
    EXPECT_EQ(d.DataCredito, 0);
    // One cent, the smallest amount the field can hold, which shows that the last two digits are
    // the cents.
    EXPECT_EQ(d.ValorDocumento, rtl::Currency(0.01));
}

TEST_F(Arquivos, Retorno653)
{
    Ler("retorno_653.ret");
    ASSERT_EQ(c.Titulos().Count(), 1);
    const TbsTitulo& a = c.Titulos()[0];
    EXPECT_EQ(a.Cedente().ContaBancaria().Banco().Codigo(), "653");
    EXPECT_EQ(a.TipoOcorrencia, toRetornoRegistroConfirmado);
    EXPECT_EQ(a.EspecieDocumento, edRecibo);
    EXPECT_EQ(a.DataCredito, rtl::EncodeDate(2026, 3, 15));
    EXPECT_EQ(a.ValorDocumento, rtl::Currency(9.9));
}

TEST_F(Arquivos, Retorno104Cnab400)
{
    // Set to the other layout on purpose of the check below: the reader must take the layout from
    // the file and overwrite what the batch had.
    c.LayoutArquivo = laCNAB240;
    Ler("retorno_104_cnab400.ret");
    EXPECT_EQ(c.LayoutArquivo, laCNAB400);
    EXPECT_EQ(c.NumeroArquivo, 42);
    ASSERT_EQ(c.Titulos().Count(), 3);
    const TbsTitulo& a = c.Titulos()[0];
    EXPECT_EQ(a.TipoOcorrencia, toRetornoRegistroRecusado);
    EXPECT_EQ(a.MotivoRejeicaoComando, "099");
    EXPECT_EQ(a.NossoNumero, "1400000001");
    // The leading zeros stay in the account number here, while the return of bank 341 is expected
    // to give "12345".
    EXPECT_EQ(a.Cedente().ContaBancaria().NumeroConta, "00000012345");
    EXPECT_EQ(a.Cedente().Nome, "FRIGORIFICO TRES IRMAOS LTDA");
    EXPECT_EQ(a.Cedente().ContaBancaria().Banco().Codigo(), "104");
    EXPECT_EQ(a.Carteira, "14");
    EXPECT_EQ(a.DataCredito, 0);
    EXPECT_EQ(a.ValorOutrosCreditos, rtl::Currency(2));
    EXPECT_EQ(c.Titulos()[1].TipoOcorrencia, toRetornoDadosAlterados);
    EXPECT_EQ(c.Titulos()[1].DataCredito, rtl::EncodeDate(2026, 3, 2));
    EXPECT_EQ(c.Titulos()[2].TipoOcorrencia, toRetornoLiquidado);
    EXPECT_EQ(c.Titulos()[2].ValorDocumento, rtl::Currency(999.99));
}

TEST_F(Arquivos, Retorno104Cnab240)
{
    Ler("retorno_104_cnab240.ret");
    EXPECT_EQ(c.LayoutArquivo, laCNAB240);
    EXPECT_EQ(c.NumeroArquivo, 42);
    EXPECT_EQ(c.DataArquivo, rtl::EncodeDate(2026, 3, 10));
    // T and U, T and U, a Y passed over, a T without its U.
    ASSERT_EQ(c.Titulos().Count(), 3);
    const TbsTitulo& a = c.Titulos()[0];
    EXPECT_EQ(a.Cedente().ContaBancaria().Banco().Codigo(), "104");
    EXPECT_EQ(a.Cedente().TipoInscricao, tiPessoaJuridica);
    EXPECT_EQ(a.Cedente().CodigoCedente, "0000000000654321");
    EXPECT_EQ(a.Cedente().ContaBancaria().CodigoAgencia, "00057");
    EXPECT_EQ(a.Cedente().ContaBancaria().NumeroConta, "000000012345");
    EXPECT_EQ(a.Cedente().Nome, "FRIGORIFICO TRES IRMAOS LTDA");
    EXPECT_EQ(a.TipoOcorrencia, toRetornoLiquidado);
    EXPECT_EQ(a.NossoNumero, "1400000001");
    // Compared without Trim: the blanks that fill the field to its width are kept in SeuNumero.
    EXPECT_EQ(a.SeuNumero, "SEU001     ");
    EXPECT_EQ(a.DataVencimento, rtl::EncodeDate(2026, 4, 1));
    EXPECT_EQ(a.ValorDocumento, rtl::Currency(1234.56));
    EXPECT_EQ(a.Sacado().TipoInscricao, tiPessoaFisica);
    EXPECT_EQ(a.Sacado().Nome, "JOSÉ DA CONCEIÇÃO");
    EXPECT_EQ(a.ValorDespesaCobranca, rtl::Currency(2.5));
    EXPECT_EQ(a.ValorMoraJuros, rtl::Currency(0.41));
    EXPECT_EQ(a.ValorDesconto, rtl::Currency(1.25));
    EXPECT_EQ(a.ValorAbatimento, rtl::Currency(10));
    EXPECT_EQ(a.ValorIOF, rtl::Currency(0.05));
    EXPECT_EQ(a.ValorOutrasDespesas, rtl::Currency(3));
    EXPECT_EQ(a.ValorOutrosCreditos, rtl::Currency(2));
    EXPECT_EQ(a.DataCredito, rtl::EncodeDate(2026, 4, 2));

    const TbsTitulo& b = c.Titulos()[1];
    EXPECT_EQ(b.TipoOcorrencia, toRetornoLiquidado);
    EXPECT_EQ(rtl::Trim(b.MotivoRejeicaoComando), "A1");
    // Settled but without a credit date, so the date stays 0 instead of being refused as invalid.
    EXPECT_EQ(b.DataCredito, 0);

    // The T without U keeps none of the U before it.
    const TbsTitulo& s = c.Titulos()[2];
    EXPECT_EQ(s.TipoOcorrencia, toRetornoRegistroRecusado);
    EXPECT_EQ(s.Sacado().Nome, "SEM U");
    EXPECT_EQ(s.ValorMoraJuros, rtl::Currency());
    EXPECT_EQ(s.ValorOutrasDespesas, rtl::Currency());
    EXPECT_EQ(s.DataCredito, 0);
}

// A return of the batch's own that a broken file must leave as it was.
void Ocupar(TbsCobranca& c)
{
    // The values differ from what the fixtures hold, so any part of a broken file that leaked into
    // the batch would show. It appends, so callers with a used batch clear the titles first.
    TbsTitulo t;
    t.NossoNumero = "anterior";
    c.Titulos().Add(t);
    c.NumeroArquivo = 3;
    c.DataArquivo = 45000;
    c.LayoutArquivo = laOutro;
}

// Splits into lines without their ends, expecting the last one to end in CR LF too. For
// "a\r\nb\r\n" the ends are found at 1 and 4, i goes 0, 3, 6, and the result is "a" and "b"; an
// empty text gives no lines.
std::vector<std::string> Linhas(const std::string& bytes)
{
    std::vector<std::string> l;
    std::size_t i = 0;
    while (i < bytes.size()) {
        const std::size_t fim = bytes.find("\r\n", i);
        l.push_back(bytes.substr(i, fim - i));
        i = fim + 2;
    }
    return l;
}

// The reverse of Linhas: the end goes after every line, the last included, so an unchanged list
// gives back the same bytes.
std::string Juntar(const std::vector<std::string>& l)
{
    std::string r;
    for (const std::string& s : l)
        r += s + "\r\n";
    return r;
}

// Overwrites from a column counted from 1, as the error messages count, and keeps the length of
// the line: 13 characters at 153 cover columns 153 to 165. Columns equal bytes because the
// fixtures hold one byte per character.
void Trocar(std::string& linha, int inicio, const std::string& texto)
{
    linha.replace(static_cast<std::size_t>(inicio - 1), texto.size(), texto);
}

// One way to break a good return: quebrar edits the lines of the fixture, already without their
// ends, before they are written back.
struct Quebrado {
    const char* nome;
    const char* fixture;
    std::function<void(std::vector<std::string>&)> quebrar;
    const char* mensagem; // "%s" stands for the file's name
};

TEST_F(Arquivos, RetornosQuebradosDeixamOLoteComoEstava)
{
    const Quebrado casos[] = {
        {"detalhe de 399", "retorno_341.ret", [](auto& l) { l[1].pop_back(); },
         "Linha 2: registro de 399 posições, o layout tem 400"},
        {"sem trailer", "retorno_341.ret", [](auto& l) { l.pop_back(); },
         "Linha 5, posição 1: o arquivo não termina com o registro trailer"},
        {"letras num valor", "retorno_341.ret", [](auto& l) { Trocar(l[3], 153, "00000001234A5"); },
         "Linha 4, posições 153-165: '00000001234A5' não é um valor válido"},
        {"31 de fevereiro", "retorno_341.ret", [](auto& l) { Trocar(l[1], 296, "310226"); },
         "Linha 2, posições 296-301: '310226' não é uma data válida"},
        {"ocorrência em branco", "retorno_653.ret", [](auto& l) { Trocar(l[1], 109, "  "); },
         "Linha 2, posições 109-110: '  ' não é um número válido"},
        {"banco sem regra", "retorno_341.ret", [](auto& l) { Trocar(l[0], 77, "999"); },
         "Processamento de arquivos remessa / retorno para o banco 999 não está disponível"},
        {"cabeçalho que não é de retorno", "retorno_104_cnab400.ret",
         [](auto& l) { Trocar(l[0], 1, "02REMESSA01"); },
         "%s não é um arquivo de retorno de cobrança com layout CNAB400"},
        {"data de 240 inválida", "retorno_104_cnab240.ret", [](auto& l) { Trocar(l[2], 74, "01132026"); },
         "Linha 3, posições 74-81: '01132026' não é uma data válida"},
        {"segmento Y entre T e U", "retorno_104_cnab240.ret",
         [](auto& l) {
             std::string y = l[6];
             l.insert(l.begin() + 3, y);
         },
         "Linha 5, posição 14: segmento U sem segmento T"},
        {"U sem T", "retorno_104_cnab240.ret", [](auto& l) { l.erase(l.begin() + 4); },
         "Linha 5, posição 14: segmento U sem segmento T"},
        {"lote sem trailer", "retorno_104_cnab240.ret", [](auto& l) { l.erase(l.end() - 2); },
         "Linha 8, posição 8: o lote não termina com o registro trailer do lote"},
        {"registro de outro tipo no lote", "retorno_104_cnab240.ret", [](auto& l) { Trocar(l[6], 8, "4"); },
         "Linha 7, posição 8: '4' não é um registro de detalhe"},
        {"240 sem trailer", "retorno_104_cnab240.ret", [](auto& l) { l.pop_back(); },
         "Linha 9, posição 8: o arquivo não termina com o registro trailer"},
        {"lote que não é de retorno", "retorno_104_cnab240.ret", [](auto& l) { Trocar(l[1], 9, "R01"); },
         "Este não é um lote de retorno de cobrança"},
        // A line longer than the record, however long.
        {"detalhe de 100000", "retorno_341.ret", [](auto& l) { l[1] += std::string(100000 - 400, '9'); },
         "Linha 2: registro de 100000 posições, o layout tem 400"},
        {"detalhe de 240 com 241", "retorno_104_cnab240.ret", [](auto& l) { l[2] += " "; },
         "Linha 3: registro de 241 posições, o layout tem 240"},
        // Zeros are no date, except where a record settles nothing (the credit date).
        {"data do arquivo 341 em zeros", "retorno_341.ret", [](auto& l) { Trocar(l[0], 95, "000000"); },
         "Linha 1, posições 95-100: '000000' não é uma data válida"},
        {"data do arquivo 653 em zeros", "retorno_653.ret", [](auto& l) { Trocar(l[0], 95, "000000"); },
         "Linha 1, posições 95-100: '000000' não é uma data válida"},
        {"data do arquivo 104/400 em zeros", "retorno_104_cnab400.ret", [](auto& l) { Trocar(l[0], 95, "000000"); },
         "Linha 1, posições 95-100: '000000' não é uma data válida"},
        {"data do lote 104/240 em zeros", "retorno_104_cnab240.ret", [](auto& l) { Trocar(l[1], 192, "00000000"); },
         "Linha 2, posições 192-199: '00000000' não é uma data válida"},
        {"vencimento 104/240 em zeros", "retorno_104_cnab240.ret", [](auto& l) { Trocar(l[2], 74, "00000000"); },
         "Linha 3, posições 74-81: '00000000' não é uma data válida"},
    };
    for (const Quebrado& q : casos) {
        SCOPED_TRACE(q.nome);
        // Read again for every case, so one breakage doesn't pile up on another.
        std::vector<std::string> l = Linhas(Bytes(kFixtures + q.fixture));
        q.quebrar(l);
        c.NomeArquivo = Arquivo("quebrado.ret");
        Gravar(c.NomeArquivo, Juntar(l));
        // Leaves the title from Ocupar as the only one, which the count of 1 below relies on.
        c.Titulos().Clear();
        Ocupar(c);
        try {
            c.LerRetorno();
            // Records the failure and goes on, so the state of the batch is still checked.
            ADD_FAILURE() << "no error";
        } catch (const rtl::Exception& e) {
            // The path of the test's folder is known only at run time, so the expected text gets
            // it here.
            EXPECT_EQ(e.Message(), rtl::StringReplace(q.mensagem, "%s", c.NomeArquivo));
        }
        // ASSERT, because the next line indexes the title. The four values checked after it are
        // the ones Ocupar set.
        ASSERT_EQ(c.Titulos().Count(), 1);
        EXPECT_EQ(c.Titulos()[0].NossoNumero, "anterior");
        EXPECT_EQ(c.NumeroArquivo, 3);
        EXPECT_EQ(c.DataArquivo, 45000);
        EXPECT_EQ(c.LayoutArquivo, laOutro);
    }
}

// A file without end (a device that never stops, a broken copy) is refused
// once it passes what a return file can hold, and so is a file of too many
// records; the batch stays as it was.
TEST_F(Arquivos, RetornoSemFimOuDeRegistrosDemais)
{
    const std::string muitos = Arquivo("muitos.ret");
    std::string linhas;
    // One record more than the 100000 allowed. The lines are also far too short for any layout, so
    // the expected message shows that the size is checked before the records are.
    for (int i = 0; i < 100001; ++i)
        linhas += "1\r\n";
    Gravar(muitos, linhas);
    // /dev/zero gives no line ends, so counting records would never stop it; the limit has to work
    // on the amount read as well. Both elements are std::string because the loop needs a single
    // type for the list.
    for (const std::string& nome : {std::string("/dev/zero"), muitos}) {
        SCOPED_TRACE(nome);
        c.NomeArquivo = nome;
        c.Titulos().Clear();
        Ocupar(c);
        try {
            c.LerRetorno();
            ADD_FAILURE() << "no error";
        } catch (const rtl::Exception& e) {
            EXPECT_EQ(e.Message(), "O arquivo " + nome +
                                       " é grande demais para um arquivo de retorno de cobrança (mais de 100000 registros)");
        }
        ASSERT_EQ(c.Titulos().Count(), 1);
        EXPECT_EQ(c.Titulos()[0].NossoNumero, "anterior");
        EXPECT_EQ(c.NumeroArquivo, 3);
        EXPECT_EQ(c.DataArquivo, 45000);
        EXPECT_EQ(c.LayoutArquivo, laOutro);
    }
}

// Written as UTF-8 without a byte-order mark, the accented names take two
// characters each when the file is read in the system's code page.
TEST_F(Arquivos, RetornoEmUtf8SemMarcaRecusado)
{
    c.NomeArquivo = Arquivo("utf8.ret");
    Gravar(c.NomeArquivo, rtl::Windows1252ToUtf8(Bytes(kFixtures + "retorno_341.ret")));
    Ocupar(c);
    try {
        c.LerRetorno();
        ADD_FAILURE() << "no error";
    } catch (const rtl::Exception& e) {
        EXPECT_EQ(e.Message(), "Linha 2: registro de 403 posições, o layout tem 400");
    }
    EXPECT_EQ(c.Titulos()[0].NossoNumero, "anterior");
    // With its mark the same file is read.
    Gravar(c.NomeArquivo, "\xEF\xBB\xBF" + rtl::Windows1252ToUtf8(Bytes(kFixtures + "retorno_341.ret")));
    ASSERT_TRUE(c.LerRetorno());
    // Three and not four: a return read to the end replaces the title left by Ocupar instead of
    // adding to it.
    EXPECT_EQ(c.Titulos().Count(), 3);
}

// The checks of the header in their order, each asked of the rule with
// lines that fail it and every later check.
TEST(ArquivosCabecalho, ChecagensNaOrdem)
{
    // The lines go straight to the rule, so no file is involved and the records can be bare text
    // with only the columns that the checks look at.
    struct Caso {
        const char* banco;
        std::vector<std::string> linhas;
        const char* mensagem;
    };
    const std::string branco400(400, ' ');
    const std::string branco240(240, ' ');
    std::string itau = branco400;
    // Has the marks of a return in columns 1 to 19 but bank 237 in columns 77 to 79, so it passes
    // the first check and stops at the bank for all three rules.
    itau.replace(0, 19, "02RETORNO01COBRANCA");
    itau.replace(76, 3, "237");
    std::string c240 = branco240;
    // Column 143 marks a return, columns 1 to 3 hold bank 341 and column 8 a record type that is
    // no file header. It fails both the bank and the header check, and the bank must be the one
    // reported; c240b corrects the bank, so the header check is reached.
    c240.replace(142, 1, "2");
    c240.replace(0, 3, "341");
    c240.replace(7, 1, "1");
    std::string c240b = c240;
    c240b.replace(0, 3, "104");
    // For bank 104 the order is an empty file, the record length, the marks of a return, the bank
    // and the header record. The length also picks the layout: 240 and 400 are accepted and 239 is
    // refused.
    const Caso casos[] = {
        {"341", {}, "O retorno está vazio. Não há dados para processar"},
        {"341", {branco400}, "lote.ret não é um arquivo de retorno de cobrança"},
        {"341", {itau}, "Este não é um retorno de cobrança do banco 341 - Banco Itaú S.A."},
        {"653", {itau}, "Este não é um retorno de cobrança do banco 653 - Banco Indusval S. A. - Voiter"},
        {"104", {}, "O retorno está vazio. Não há dados para processar"},
        {"104", {std::string(239, ' ')}, "Tamanho de registro inválido: 239"},
        {"104", {branco240}, "lote.ret não é um arquivo de retorno de cobrança com layout CNAB240"},
        {"104", {c240}, "Este não é um retorno de cobrança do banco 104 - Caixa Econ. Federal"},
        {"104", {c240b}, "Este não é um registro HEADER válido para arquivo de retorno de cobrança com layout CNAB240"},
        {"104", {itau}, "Este não é um retorno de cobrança do banco 104 - Caixa Econ. Federal"},
    };
    for (const Caso& caso : casos) {
        TbsCobranca c;
        // No such file exists; the name is only there to appear in the messages.
        c.NomeArquivo = "lote.ret";
        try {
            // Calls the operation by the names of class and operation, without the batch's own
            // reading of a file. The two texts in braces equal no expected message, so a case
            // can't pass through them.
            ChamarRegra<TbsOperacoes::TLerRetorno>(NomeClasseBanco(caso.banco), "LerRetorno",
                                                   {"sem classe", "sem operação"}, caso.banco, c, caso.linhas);
            ADD_FAILURE() << caso.mensagem;
        } catch (const rtl::Exception& e) {
            EXPECT_EQ(e.Message(), caso.mensagem);
        }
    }
}

} // namespace
