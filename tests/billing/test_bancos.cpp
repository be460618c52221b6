// The 34 bank rules: registration and order, names, check digits, free
// fields, the slip texts, barcodes whose general digit holds, and the rules
// without files. The expected values are worked out from each bank's rule
// by hand, beside the banks' own published examples.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "billing/banks/bsCob021.h"
#include "billing/core/bsCobranca.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/SysUtils.h"

namespace {

// Hands out the account that lives inside the title. The tests write through this reference, so a
// change made after Preencher alters the title the rule will read.
TbsContaBancaria& Conta(TbsTitulo& t) { return t.Cedente().ContaBancaria(); }

// One title filled in every field a rule reads.
void Preencher(TbsTitulo& t, const std::string& banco)
{
    // Writes the whole fixture, so a test's own changes have to come after it or they are
    // overwritten. The beneficiary code counts down (7654321) while the account, the agreement and
    // the nosso número count up, which shows in a free field which of the two kinds was used.
    // Changing a value here shifts the expected strings in kCasos and in the correspondent tests.
    TbsContaBancaria& c = Conta(t);
    // The bank code picks the rule: the digit and the barcode are asked of the title alone, with
    // no class name passed.
    c.Banco().SetCodigo(banco);
    c.CodigoAgencia = "1234";
    c.DigitoAgencia = "5";
    // The posto is visible in bank 748's texts, between agency and beneficiary: "1234.07.54321".
    c.PostoAgencia = "07";
    c.NumeroConta = "12345";
    c.DigitoConta = "6";
    // The blanks around USO are part of the test: some banks print them as they are (" USO "),
    // others trim them ("USO") and others trim and then fill with zeros ("0000USO").
    c.UsoBanco = " USO ";
    c.TipoConta = "01";
    // The contract fields go into bank 453's free field, which reads 0, 234, 12, 1234567, 1,
    // 2345678, 0, 000: agency cut to three digits, contract type, number and digit, then the nosso
    // número cut to seven and its digit.
    c.TipoContrato = "12";
    c.NumeroContrato = "1234567";
    c.DigitoContrato = "1";
    t.Cedente().CodigoCedente = "7654321";
    t.Cedente().DigitoCodigoCedente = "8";
    t.Cedente().CodigoConvenio = "1234567";
    // Seen in bank 653's free field, where 4455 stands before the four closing zeros.
    t.Cedente().CodigoEmpresaBanco = "4455";
    // Three digits, so that cutting shows: the slip text is "109" where it is kept whole, "09"
    // where the last two digits are taken and "9" where only one is.
    t.Carteira = "109";
    // Eight digits, which makes both ways of fitting visible: a wider field fills with zeros on
    // the left (00012345678) and a seven-digit field drops the first digit (2345678).
    t.NossoNumero = "12345678";
    // Gives the 1403 in characters 6 to 9 of each barcode: 1000 plus the 403 days from 22 February
    // 2025 to this date.
    t.DataVencimento = rtl::EncodeDate(2026, 4, 1);
    // Gives the ten digits after the due date in each barcode, the amount in cents: 1234.56
    // becomes 0000123456.
    t.ValorDocumento = rtl::Currency(1234.56);
    t.Parcela = "1";
    // Day of the year and last digit of the year of the due date above: 1 April 2026 is day 91 of
    // a year ending in 6, hence 0916. It is a text of its own here, so changing the due date does
    // not change it; bank 399's unregistered row carries it just before the closing 2.
    t.DataJuliana = "0916";
    t.EspecieDocumento = edDuplicataMercantil;
}

// One row of the table: a bank, an optional change to the fixture title and the results the rule
// must then give. Everything expected is kept as text, since leading zeros and letters count.
struct Caso {
    const char* banco;
    // Runs after Preencher and may change any field. Rows with nullptr get an empty std::function,
    // which must be tested before the call because calling it throws.
    std::function<void(TbsTitulo&)> ajuste;
    // Text and not a number, because bank 021 has two digits ("90") and bank 237 can answer "P".
    // Bradesco's values follow modulo 11 with weights 2 to 7 from the right over carteira and
    // number: 09 and 00012345678 sum to 201, remainder 3, digit 8. With number 2 the sum is 67,
    // remainder 1, and the 10 that results is written "P"; with number 1 it is 65, remainder 10,
    // digit 1.
    const char* digito;
    // The 25 characters the bank itself defines, which close the barcode.
    const char* campoLivre;
    // All 44 characters: bank (3), currency 9, general digit, due date (4), amount (10) and free
    // field (25). The free field is thus written twice in a row, and both copies must change
    // together.
    const char* codigoBarras;
    // FormatarBoleto's five texts, given "<a>", "<n>", "<c>", "<e>", "<u>".
    std::vector<std::string> textos;
};

// How to read a row, on bank 237's first one: the free field 1234090001234567800123450 is agency
// 1234, carteira 09, number 00012345678, account 0012345 and a closing 0. An angle-bracket text in
// the last column means that the rule must leave the caller's string alone, which differs from "",
// where the rule must empty it.
const Caso kCasos[] = {
// The fixture title of every bank.
    {"707", nullptr, "7", "1234109123456700123456787", "70793140300001234561234109123456700123456787",
     {"1234-5/7654321-8", "12345/109/0012345678-7", "109", "DM", " USO "}},
    {"237", nullptr, "8", "1234090001234567800123450", "23796140300001234561234090001234567800123450",
     {"1234-5/7654321-8", "09/00012345678-8", "09", "DM", " USO "}},
    {"001", nullptr, "9", "0000000000000001234567809", "00198140300001234560000000000000001234567809",
     {"1234-5/07654321-8", "00000000012345678", "09", "DM", "USO"}},
    {"004", nullptr, "7", "1234001234562345678709000", "00492140300001234561234001234562345678709000",
     {"1234-5/7654321-8", "2345678-7", "09", "DM", "USO"}},
    {"275", nullptr, "7", "1234001234560000012345678", "27597140300001234561234001234560000012345678",
     {"1234/0012345-6", "000000012345678-7", "9", "", "USO"}},
    {"356", nullptr, "7", "1234001234570000012345678", "35691140300001234561234001234570000012345678",
     {"1234/0012345-9", "2345678", "09", "DM", "USO"}},
    {"033", nullptr, "9", "9765432100001234567890109", "03398140300001234569765432100001234567890109",
     {"1234/7654321", "000012345678-9", "109", "DM", "USO"}},
    {"341", nullptr, "4", "1091234567841234123451000", "34196140300001234561091234567841234123451000",
     {"1234/54321-8", "109/12345678-4", "109", "DM", "USO"}},
    {"453", nullptr, "0", "0234121234567123456780000", "45391140300001234560234121234567123456780000",
     {"1234 01.0012345-6", "2345678-0", "CV", "DM", "0000000USO"}},
    {"422", nullptr, "9", "7012340001234581234567892", "42291140300001234567012340001234581234567892",
     {"01234/07654321-8", "12345678-9", "09", "DM", "USO"}},
    {"399", nullptr, "5", "0012345678512341234506001", "39991140300001234560012345678512341234506001",
     {"1234/12345-06", "0012345678-5", "<c>", "", "USO"}},
    {"479", nullptr, "9", "0076543210000001234567898", "47994140300001234560076543210000001234567898",
     {"1234/7654321", "      12345678-9", "109", "DM", "USO"}},
    {"409", nullptr, "9", "0426040112345001234567892", "40998140300001234560426040112345001234567892",
     {"1234-5/654321-8", "1/00123456789/2", "109", "DM", "USO"}},
    {"347", nullptr, "6", "1234765432160000012345678", "34798140300001234561234765432160000012345678",
     {"1234.7654321.6", "0000012345678", "10", "01", "USO"}},
    {"653", nullptr, "2", "3000012345678000044550000", "65394140300001234563000012345678000044550000",
     {"1234/007654321-8", "12345678", "109", "DM", "USO"}},
    {"745", nullptr, "9", "3109001234567000123456789", "74591140300001234563109001234567000123456789",
     {"1234/001234567", "0012345678-9", "<c>", "DM", "USO"}},
    {"748", nullptr, "3", "1912345678312340754321105", "74891140300001234561912345678312340754321105",
     {"1234.07.54321", "12/345678-3", "109", "DM", "0000USO"}},
    {"756", nullptr, "0", "9123409654321823456780100", "75695140300001234569123409654321823456780100",
     {"1234/6543218", "2345678", "9", "DM", "USO"}},
    {"104", nullptr, "9", "6543218000000000123456787", "10496140300001234566543218000000000123456787",
     {"1234/654321-8", "00000000012345678-9", "10", "DM", "USO"}},
    {"246", nullptr, "7", "1234109123456700123456787", "24692140300001234561234109123456700123456787",
     {"01234/076543218", "12345/109/0012345678-7", "109", "DM", "USO"}},
    {"212", nullptr, "7", "1234109123456700123456787", "21298140300001234561234109123456700123456787",
     {"01234/076543218", "12345/109/0012345678-7", "109", "DM", "USO"}},
    {"643", nullptr, "7", "1234109123456700123456787", "64393140300001234561234109123456700123456787",
     {"1234/7654321", "1234/109/00123456787", "109", "DM", " USO "}},
    {"224", nullptr, "7", "1234109123456700123456787", "22491140300001234561234109123456700123456787",
     {"1234/0076543218", "1234/109/0012345678-7", "109", "DM", " USO "}},
    {"021", nullptr, "90", "1234567800000123456402158", "02199140300001234561234567800000123456402158",
     {"1234/00007654321-8", "12345678-90", "09", "DM", "USO"}},
    {"604", nullptr, "7", "1234109123456700123456787", "60492140300001234561234109123456700123456787",
     {"12345/076543218", "12345/109/0012345678-7", "109", "DM", "USO"}},
    {"329", nullptr, "8", "1234090001234567800123450", "32991140300001234561234090001234567800123450",
     {"1234/7654321-8", "00012345678-8", "109", "DM", "0000USO"}},
    {"457", nullptr, "8", "1234090001234567800123450", "45793140300001234561234090001234567800123450",
     {"1234-5/7654321-8", "09/00012345678-8", "09", "DM", " USO "}},
    {"094", nullptr, "6", "0000076543210012345678093", "09493140300001234560000076543210012345678093",
     {"1234-5/7654321-8", "0012345678-6", "09", "DM", "0000USO"}},
    {"274", nullptr, "8", "1234090001234567800123450", "27491140300001234561234090001234567800123450",
     {"1234-5/7654321-8", "09/00012345678-8", "09", "DM", " USO "}},
    {"594", nullptr, "7", "1234109123456700123456787", "59491140300001234561234109123456700123456787",
     {"1234/7654321-8", "00012345678-7", "109", "DM", "0000USO"}},
    {"133", nullptr, "8", "1234090001234567800123450", "13397140300001234561234090001234567800123450",
     {"1234-5/7654321-8", "09/00012345678-8", "09", "DM", " USO "}},
    {"336", nullptr, "4", "0000076543210012345678093", "33695140300001234560000076543210012345678093",
     {"1234-5/7654321-8", "10900123456784", "109", "DM", " USO "}},
    {"208", nullptr, "8", "1234090001234567800123450", "20892140300001234561234090001234567800123450",
     {"1234-5/7654321-8", "09/00012345678-8", "09", "DM", " USO "}},
    {"637", nullptr, "7", "1234109123456700123456787", "63799140300001234561234109123456700123456787",
     {"1234/76543218", "1234/109/0012345678-7", "109", "DM", "0000USO"}},
// The rules' own examples and the fields that change a rule.
    {"341", [](TbsTitulo& t) { Conta(t).CodigoAgencia = "0057"; Conta(t).NumeroConta = "12345"; t.Carteira = "110"; t.NossoNumero = "12345678"; }, "8", "1101234567880057123457000", "34191140300001234561101234567880057123457000",
     {"0057/54321-8", "110/12345678-8", "110", "DM", "USO"}},
    // a seven-character agreement: seventeen digits
    {"001", [](TbsTitulo& t) { t.NossoNumero = "12345670000000001"; }, "3", "0000001234567000000000109", "00191140300001234560000001234567000000000109",
     {"1234-5/07654321-8", "12345670000000001", "09", "DM", "USO"}},
    // any other agreement: eleven digits
    {"001", [](TbsTitulo& t) { t.Cedente().CodigoConvenio = "12345678"; t.NossoNumero = "1"; }, "9", "0000000000112340765432109", "00198140300001234560000000000112340765432109",
     {"1234-5/07654321-8", "00000000001", "09", "DM", "USO"}},
    // the digit printed
    {"001", [](TbsTitulo& t) { Conta(t).ImprimirDigitoBoleto = 1; }, "9", "0000000000000001234567809", "00198140300001234560000000000000001234567809",
     {"1234-5/07654321-8", "00000000012345678-9", "09", "DM", "USO"}},
    {"104", [](TbsTitulo& t) { t.Cedente().CodigoCedente = "123456"; t.Cedente().DigitoCodigoCedente = "7"; t.NossoNumero = "14000000000000001"; }, "4", "1234567000100040000000014", "10493140300001234561234567000100040000000014",
     {"1234/123456-7", "14000000000000001-4", "10", "DM", "USO"}},
    // a seven-digit beneficiary code
    {"104", [](TbsTitulo& t) { t.Cedente().Cedente7posicoes = true; }, "9", "7654321000000000123456780", "10491140300001234567654321000000000123456780",
     {"1234/7654321-8", "00000000012345678-9", "10", "DM", "USO"}},
    // ASBACE digits 31
    {"021", [](TbsTitulo& t) { Conta(t).NumeroConta = "1234567890"; Conta(t).DigitoConta = "1"; }, "90", "1234567812345678901402131", "02198140300001234561234567812345678901402131",
     {"1234/00007654321-8", "12345678-90", "09", "DM", "USO"}},
    // r is 1, the digit 9
    {"453", [](TbsTitulo& t) { t.NossoNumero = "1234567"; }, "9", "0234121234567112345679000", "45394140300001234560234121234567112345679000",
     {"1234 01.0012345-6", "1234567-9", "CV", "DM", "0000000USO"}},
    {"756", [](TbsTitulo& t) { Conta(t).CodigoAgencia = "4321"; t.Cedente().CodigoCedente = "1234567"; t.NossoNumero = "1"; }, "3", "9432109234567800000013100", "75694140300001234569432109234567800000013100",
     {"4321/2345678", "0000001", "9", "DM", "USO"}},
    // the digit printed; instalment 2 is 200
    {"756", [](TbsTitulo& t) { Conta(t).ImprimirDigitoBoleto = 1; t.Parcela = "2"; }, "0", "9123409654321823456780200", "75691140300001234569123409654321823456780200",
     {"1234/6543218", "2345678-0", "9", "DM", "USO"}},
    // the digit "P"
    {"237", [](TbsTitulo& t) { t.Carteira = "09"; t.NossoNumero = "2"; }, "P", "1234090000000000200123450", "23794140300001234561234090000000000200123450",
     {"1234-5/7654321-8", "09/00000000002-P", "09", "DM", " USO "}},
    {"237", [](TbsTitulo& t) { t.Carteira = "09"; t.NossoNumero = "1"; }, "1", "1234090000000000100123450", "23796140300001234561234090000000000100123450",
     {"1234-5/7654321-8", "09/00000000001-1", "09", "DM", " USO "}},
    {"707", [](TbsTitulo& t) { Conta(t).CodigoAgencia = "1"; t.Carteira = "110"; t.NossoNumero = "123"; }, "6", "0001110123456700000001236", "70791140300001234560001110123456700000001236",
     {"0001-5/7654321-8", "00015/110/0000000123-6", "110", "DM", " USO "}},
    // only the last digit changes
    {"336", [](TbsTitulo& t) { t.TipoImpressaoBoleto = 2; }, "4", "0000076543210012345678094", "33693140300001234560000076543210012345678094",
     {"1234-5/7654321-8", "10900123456784", "109", "DM", " USO "}},
    // seven characters: "00000" and seven digits
    {"033", [](TbsTitulo& t) { t.NossoNumero = "1234567"; }, "9", "9765432100000123456790109", "03398140300001234569765432100000123456790109",
     {"1234/7654321", "1234567-9", "109", "DM", "USO"}},
    // a long beneficiary code prints nine digits
    {"033", [](TbsTitulo& t) { t.Cedente().CodigoCedente = "123456789"; }, "9", "9345678900001234567890109", "03392140300001234569345678900001234567890109",
     {"1234/123456789", "000012345678-9", "109", "DM", "USO"}},
    // unregistered
    {"399", [](TbsTitulo& t) { t.CobrancaRegistrada = 0; }, "9", "7654321000000001234509162", "39991140300001234567654321000000001234509162",
     {"<a>", "<n>", "<c>", "", "<u>"}},
    // registered as 2: the texts are not the bank's
    {"399", [](TbsTitulo& t) { t.CobrancaRegistrada = 2; }, "5", "0012345678512341234506001", "39991140300001234560012345678512341234506001",
     {"<a>", "<n>", "<c>", "", "<u>"}},
    // correspondent 637, a one-character digit
    {"399", [](TbsTitulo& t) { Conta(t).BancoCorrespondente = "637"; }, "5", "0012345678512340123456001", "39999140300001234560012345678512340123456001",
     {"1234/012345-6", "0012345678-5", "<c>", "", "USO"}},
    {"399", [](TbsTitulo& t) { Conta(t).BancoCorrespondente = "637"; Conta(t).DigitoConta = "61"; }, "5", "0012345678512341234561001", "39991140300001234560012345678512341234561001",
     {"1234/12345-61", "0012345678-5", "<c>", "", "USO"}},
    // the account stands for a zero beneficiary code
    {"748", [](TbsTitulo& t) { t.Cedente().CodigoCedente = "00000"; }, "1", "1912345678112340712345106", "74891140300001234561912345678112340712345106",
     {"1234.07.00000", "12/345678-1", "109", "DM", "0000USO"}},
    {"748", [](TbsTitulo& t) { t.CobrancaRegistrada = 0; }, "3", "3912345678312340754321109", "74891140300001234563912345678312340754321109",
     {"1234.07.54321", "12/345678-3", "109", "DM", "0000USO"}},
    // prints the first eleven, computes with the last ten
    {"594", [](TbsTitulo& t) { t.NossoNumero = "123456789012"; }, "8", "1234109123456734567890128", "59497140300001234561234109123456734567890128",
     {"1234/7654321-8", "12345678901-8", "109", "DM", "0000USO"}},
    {"745", [](TbsTitulo& t) { t.Cedente().CodigoConvenio = " 123 "; }, "9", "3109000000123000123456789", "74595140300001234563109000000123000123456789",
     {"1234/000000123", "0012345678-9", "<c>", "DM", "USO"}},

};

// Returns a std::string so that the caller can join texts to it with +, which two plain character
// pointers do not allow.
std::string Nome(const Caso& c)
{
    return c.banco;
}

TEST(Bancos, CadaRegraNaTabelaDeCasos)
{
    // Each row gets a fresh title, so no change made by one row's ajuste reaches the next.
    for (const Caso& caso : kCasos) {
        // The bank code alone does not identify a row, as several banks have more than one, so the
        // free field is added to the trace. Some rows still share both, such as the two 001 rows
        // that differ only in printing the digit.
        SCOPED_TRACE(Nome(caso) + " " + caso.campoLivre);
        TbsTitulo t;
        Preencher(t, caso.banco);
        // Must stand between Preencher and the first reading: before it the fixture would
        // overwrite the change, after it the digit would be computed from the old fields.
        if (caso.ajuste)
            caso.ajuste(t);
        EXPECT_EQ(t.DigitoNossoNumero(), caso.digito);
        // The returned object is held in a local while its text is copied, and the checks below
        // work on that copy.
        const auto barras = t.CodigoBarra();
        const std::string codigo = barras->Codigo;
        // For bank 237's first row, the other 43 digits with weights 2 to 9 from the right sum to
        // 599; the remainder by 11 is 5, so the general digit is 6. A failed check here does not
        // end the test, and the checks below still run on the same code.
        EXPECT_EQ(codigo, caso.codigoBarras);
        // The 19 characters skipped are 3 for the bank, 1 for the currency, 1 for the general
        // digit, 4 for the due date and 10 for the amount. On a code shorter than that substr
        // throws instead of comparing.
        EXPECT_EQ(codigo.substr(19), caso.campoLivre);
        // The general digit over the other 43.
        EXPECT_EQ(codigo.substr(4, 1), CalcularDigitoCodigoBarras(codigo.substr(0, 4) + codigo.substr(5)));

        // Marks that no rule writes by itself, so a text the rule did not touch can be told from
        // one it emptied. Unregistered bank 399 leaves four marks in place and sets the species to
        // "".
        std::vector<std::string> textos{"<a>", "<n>", "<c>", "<e>", "<u>"};
        // Reaches the rule by class name and operation name; the template argument states the
        // signature expected under that name. The title goes in as const, so the five strings,
        // passed by reference, are where the result arrives: agency and beneficiary, nosso número,
        // carteira, species, bank use.
        ChamarRegra<TbsOperacoes::TFormatarBoleto>(NomeClasseBanco(caso.banco), "FormatarBoleto",
                                                   {"sem classe", "sem operação"}, caso.banco, std::as_const(t),
                                                   textos[0], textos[1], textos[2], textos[3], textos[4]);
        // Compares the five texts at once and in order, so two swapped texts fail as well.
        EXPECT_EQ(textos, caso.textos);
    }
}

// A bank code and the name shown for it. The list below serves four tests: registration order,
// names, the empty nosso número and the nosso número with a letter. A new bank added at its place
// there is covered by all four.
struct NomeBanco {
    const char* codigo;
    const char* nome;
};

// In the order the units start.
constexpr NomeBanco kNomes[] = {
    {"707", "DAYCOVAL"}, {"237", "BRADESCO S.A."}, {"001", "Banco do Brasil SA"}, {"004", "BANCO DO NORDESTE"},
    {"275", "Banco Real S.A."}, {"356", "Banco Real ABN AMRO"}, {"033", "Santander"}, {"341", "Banco Itaú S.A."},
    {"453", "BANCO RURAL"}, {"422", "Banco Safra"}, {"399", "HSBC"}, {"479", "Bank Boston"}, {"409", "UNIBANCO"},
    {"347", "SUDAMERIS"}, {"653", "Banco Indusval S. A. - Voiter"}, {"745", "CITIBANK"}, {"748", "SICREDI"},
    {"756", "SICOOB"}, {"104", "Caixa Econ. Federal"}, {"246", "ABC do Brasil"}, {"212", " Banco Original S/A"},
    {"643", "Banco Pine S/A"}, {"224", "BANCO FIBRA"}, {"021", "BANESTES"}, {"604", "BANCO INDUSTRIAL DO BRASIL"},
    {"329", "QI SCD"}, {"457", "UY3"}, {"094", "Banco FINAXIS"}, {"274", "Banco BMP"}, {"594", "ASA SCD."},
    {"133", "CRESOL"}, {"336", "C6 BANK"}, {"208", "BTG Pactual"}, {"637", "Banco Sofisa S.A."},
};

TEST(Bancos, TrintaEQuatroRegistradasNaOrdem)
{
    // The class name is "TbsBanco" followed by the three-digit code, leading zeros included, as in
    // TbsBanco001.
    std::vector<std::string> esperado;
    for (const NomeBanco& n : kNomes)
        esperado.push_back(std::string("TbsBanco") + n.codigo);
    // Collects the bank classes without sorting them, so the comparison covers the order too. A
    // missing, extra or repeated class fails as surely as a misplaced one.
    std::vector<std::string> registradas;
    // rfind with position 0 can match only at the start of the name, so this is a prefix test;
    // other registered classes are passed over.
    for (const std::string& nome : TbsClasses::Nomes())
        if (nome.rfind("TbsBanco", 0) == 0)
            registradas.push_back(nome);
    EXPECT_EQ(registradas, esperado);
}

TEST(Bancos, NomeDeCadaBanco)
{
    for (const NomeBanco& n : kNomes) {
        // A bank object on its own, with no title or account: setting the code must be enough to
        // get the name.
        TbsBanco b;
        b.SetCodigo(n.codigo);
        EXPECT_EQ(b.Nome(), n.nome) << n.codigo;
    }
}

// What GerarRemessa and LerRetorno of the banks without files do.
struct Arquivos {
    // Expected behaviour of one bank in both file operations. The two texts are either both given,
    // when each call must raise an error with that message, or both null, when each call must
    // answer false.
    const char* codigo;
    const char* remessa; // null: answers false
    const char* retorno;
};

// The messages end in code, " - " and the bank's name from kNomes, so renaming a bank changes them
// too. The two blanks in the 212 messages come from the blank that starts its name. Banks 104, 341
// and 653 have no entry here.
constexpr Arquivos kArquivos[] = {
    {"001", "Geração de arquivo remessa não está disponível para o banco 001 - Banco do Brasil SA",
     "Processamento de arquivo retorno não está disponível para o banco 001 - Banco do Brasil SA"},
    {"004", "Geração de arquivo remessa não está disponível para o banco 004 - BANCO DO NORDESTE",
     "Processamento de arquivo retorno não está disponível para o banco 004 - BANCO DO NORDESTE"},
    {"021", "Geração de arquivo remessa não está disponível para o banco 021 - BANESTES",
     "Processamento de arquivo retorno não está disponível para o banco 021 - BANESTES"},
    {"033", "Geração de arquivo remessa não está disponível para o banco 033 - Santander",
     "Processamento de arquivo retorno não está disponível para o banco 033 - Santander"},
    {"212", "Geração de arquivo remessa não está disponível para o banco 212 -  Banco Original S/A",
     "Processamento de arquivo retorno não está disponível para o banco 212 -  Banco Original S/A"},
    {"246", "Geração de arquivo remessa não está disponível para o banco 246 - ABC do Brasil",
     "Processamento de arquivo retorno não está disponível para o banco 246 - ABC do Brasil"},
    {"275", "Geração de arquivo remessa não está disponível para o banco 275 - Banco Real S.A.",
     "Processamento de arquivo retorno não está disponível para o banco 275 - Banco Real S.A."},
    {"347", "Geração de arquivo remessa não está disponível para o banco 347 - SUDAMERIS",
     "Processamento de arquivo remessa não está disponível para o banco 347 - SUDAMERIS"},
    {"356", "Geração de arquivo remessa não está disponível para o banco 356 - Banco Real ABN AMRO",
     "Processamento de arquivo retorno não está disponível para o banco 356 - Banco Real ABN AMRO"},
    {"399", "Geração de arquivo remessa não está disponível para o banco 399 - HSBC",
     "Processamento de arquivo retorno não está disponível para o banco 399 - HSBC"},
    {"409", "Geração de arquivo remessa não está disponível para o banco 409 - UNIBANCO",
     "Processamento de arquivo retorno não está disponível para o banco 409 - UNIBANCO"},
    {"422", "Geração de arquivo remessa não está disponível para o banco 422 - Banco Safra",
     "Processamento de arquivo retorno não está disponível para o banco 422 - Banco Safra"},
    {"453", "Geração de arquivo remessa não está disponível para o banco 453 - BANCO RURAL",
     "Processamento de arquivo retorno não está disponível para o banco 453 - BANCO RURAL"},
    {"479", "Geração de arquivo remessa não está disponível para o banco 479 - Bank Boston",
     "Processamento de arquivo retorno não está disponível para o banco 479 - Bank Boston"},
    {"594", "Geração de arquivo remessa não está disponível para o banco 594 - ASA SCD.",
     "Processamento de arquivo retorno não está disponível para o banco 594 - ASA SCD."},
    {"604", "Geração de arquivo remessa não está disponível para o banco 604 - BANCO INDUSTRIAL DO BRASIL",
     "Processamento de arquivo remessa não está disponível para o banco 604 - BANCO INDUSTRIAL DO BRASIL"},
    {"637", "Geração de arquivo remessa não está disponível para o banco 637 - Banco Sofisa S.A.",
     "Processamento de arquivo retorno não está disponível para o banco 637 - Banco Sofisa S.A."},
    {"643", "Geração de arquivo remessa não está disponível para o banco 643 - Banco Pine S/A",
     "Processamento de arquivo retorno não está disponível para o banco 643 - Banco Pine S/A"},
    {"745", "Geração de arquivo remessa não está disponível para o banco 745 - CITIBANK",
     "Processamento de arquivo retorno não está disponível para o banco 745 - CITIBANK"},
    {"094", nullptr, nullptr}, {"133", nullptr, nullptr}, {"208", nullptr, nullptr}, {"224", nullptr, nullptr},
    {"237", nullptr, nullptr}, {"274", nullptr, nullptr}, {"329", nullptr, nullptr}, {"336", nullptr, nullptr},
    {"457", nullptr, nullptr}, {"707", nullptr, nullptr}, {"748", nullptr, nullptr}, {"756", nullptr, nullptr},
};

// The two failure texts handed to ChamarRegra in the tests below. Neither equals an expected
// message, so neither could be taken for a bank's own answer.
constexpr TbsFalhasRegra kFalhas{"sem classe", "sem operação"};

TEST(Bancos, ArquivosIndisponiveisOuFalsos)
{
    for (const Arquivos& a : kArquivos) {
        SCOPED_TRACE(a.codigo);
        // A new batch for each bank, holding one title, so the count at the end speaks for this
        // bank alone.
        TbsCobranca cobranca;
        TbsTitulo t;
        Preencher(t, a.codigo);
        cobranca.Titulos().Add(t);
        // One line already present, so the check at the end notices a rule that clears the list as
        // well as one that adds to it.
        std::vector<std::string> linhas{"antes"};
        // A placeholder, not a line of any bank's layout: these rules must answer without making
        // use of the content.
        const std::vector<std::string> retorno{"uma linha"};
        const std::string classe = NomeClasseBanco(a.codigo);
        // Null stands for the quiet answer. An exception in this branch is not caught, so it fails
        // the test too.
        if (!a.remessa) {
            EXPECT_FALSE(ChamarRegra<TbsOperacoes::TGerarRemessa>(classe, "GerarRemessa", kFalhas, a.codigo,
                                                                  cobranca, linhas));
            EXPECT_FALSE(
                ChamarRegra<TbsOperacoes::TLerRetorno>(classe, "LerRetorno", kFalhas, a.codigo, cobranca, retorno));
        } else {
            // Each call has a try block of its own; in a shared one, the error from GerarRemessa
            // would skip LerRetorno and leave it untested.
            try {
                ChamarRegra<TbsOperacoes::TGerarRemessa>(classe, "GerarRemessa", kFalhas, a.codigo, cobranca, linhas);
                // Reached only when the call returns. Without it, a rule that stopped raising the
                // error would pass unnoticed.
                ADD_FAILURE() << "no error";
            } catch (const rtl::Exception& e) {
                // The whole message is compared, accents and blanks included.
                EXPECT_EQ(e.Message(), a.remessa);
            }
            try {
                ChamarRegra<TbsOperacoes::TLerRetorno>(classe, "LerRetorno", kFalhas, a.codigo, cobranca, retorno);
                ADD_FAILURE() << "no error";
            } catch (const rtl::Exception& e) {
                EXPECT_EQ(e.Message(), a.retorno);
            }
        }
        // Nothing added to the lines or to the batch.
        EXPECT_EQ(linhas, std::vector<std::string>{"antes"});
        // Still the one title added above: reading the return must not have created another,
        // whichever way the bank answered.
        EXPECT_EQ(cobranca.Titulos().Count(), 1);
    }
}

TEST(Bancos, EspeciesImpressas)
{
    // One species on one bank, and the text the slip must show for it.
    struct Especie {
        const char* banco;
        TEspecieDocumento especie;
        const char* texto;
    };
    // The banks differ in what they do with a species. 104 prints an abbreviation and 347 a
    // two-digit code, and both empty the text for the unlisted ones tried here; 275 gives "" even
    // for the species that most banks print as DM; 341 prints DM even for a receipt.
    const Especie casos[] = {
        {"104", edApoliceSeguro, "AP"}, {"104", edDuplicataMercantialIndicacao, "DMI"},
        {"104", edNotaPromissoriaRural, "NPR"}, {"104", edTriplicataServico, "TS"}, {"104", edWarrant, ""},
        {"104", edAluguel, ""}, {"347", edDuplicataServicoIndicacao, "08"}, {"347", edNotaSeguro, "03"},
        {"347", edRecibo, "05"}, {"347", edFatura, ""}, {"745", edDuplicataMercantialIndicacao, "DMI"},
        // Any other species keeps the caller's text.
        {"745", edRecibo, "<e>"}, {"275", edDuplicataMercantil, ""}, {"341", edRecibo, "DM"},
    };
    for (const Especie& c : casos) {
        TbsTitulo t;
        Preencher(t, c.banco);
        // Replaces the edDuplicataMercantil set by Preencher, so it has to follow that call.
        t.EspecieDocumento = c.especie;
        // Only the species starts with a mark, because it is the only text checked; the mark
        // separates "left alone" from "emptied".
        std::string a, n, ca, e = "<e>", u;
        ChamarRegra<TbsOperacoes::TFormatarBoleto>(NomeClasseBanco(c.banco), "FormatarBoleto", kFalhas, c.banco,
                                                   std::as_const(t), a, n, ca, e, u);
        EXPECT_EQ(e, c.texto) << c.banco << " " << c.especie;
    }
}

TEST(Bancos, UsoDoBancoVazioFicaComoVeio)
{
    // These are the five banks whose slip text is "0000USO" in kCasos: they trim the value and
    // fill it with zeros to seven characters. A blank value must not turn into seven zeros; the
    // caller's text stays.
    for (const char* banco : {"594", "637", "329", "094", "748"}) {
        TbsTitulo t;
        Preencher(t, banco);
        // Two blanks rather than an empty string, so the rule has to trim before it decides that
        // there is nothing to print.
        Conta(t).UsoBanco = "  ";
        std::string a, n, c, e, u = "<u>";
        ChamarRegra<TbsOperacoes::TFormatarBoleto>(NomeClasseBanco(banco), "FormatarBoleto", kFalhas, banco,
                                                   std::as_const(t), a, n, c, e, u);
        EXPECT_EQ(u, "<u>") << banco;
    }
}

TEST(Bancos, DuploDigitoASBACE)
{
    // The argument is bank 021's free field without its last two digits: nosso número 12345678,
    // account 12345678901, 4 and 021. With weights 2 and 1 from the right, adding the digits of
    // each product, the sum is 87, so the first digit is 3. With that 3 appended and weights 2 to
    // 7 the sum is 417, remainder 10, so the second is 1. The row for this account in kCasos ends
    // in the same 31.
    EXPECT_EQ(CalcularDuploDigitoASBACE("12345678123456789014021"), "31");
}

// With correspondent 422, Bradesco's and BTG's digit and free field carry the
// clock's year, not a date of the title.
TEST(Bancos, Correspondente422ComOAnoDoRelogio)
{
    // One setting of the clock and what the same title must give under it.
    struct Ano {
        rtl::TDateTime hoje;
        const char* digito;
        const char* campoLivre;
        const char* nossoNumero;
    };
    // Two moments on either side of New Year; the fraction 0.99 is late evening and must not push
    // the year forward. The free field is 1234, 09, the year 26 or 27, 123456789, 0012345 and 0,
    // where 123456789 is the nosso número followed by the 9 that bank 422's own row has as digit.
    // The check digit moves with the year: weights 2 to 7 give 279, remainder 4, digit 7 for 26,
    // and 284, remainder 9, digit 2 for 27.
    const Ano anos[] = {
        {rtl::EncodeDate(2026, 12, 31) + 0.99, "7", "1234092612345678900123450", "09/26123456789-7"},
        {rtl::EncodeDate(2027, 1, 1), "2", "1234092712345678900123450", "09/27123456789-2"},
    };
    for (const char* banco : {"237", "208"}) {
        for (const Ano& a : anos) {
            // Must be set before the digit and the barcode are asked for, since the rule reads the
            // year at that moment. The due date stays in 2026 for both clocks, so a rule that used
            // it would fail the 2027 case.
            rtl::SetClockForTesting(a.hoje);
            TbsTitulo t;
            Preencher(t, banco);
            Conta(t).BancoCorrespondente = "422";
            EXPECT_EQ(t.DigitoNossoNumero(), a.digito) << banco;
            EXPECT_EQ(t.CodigoBarra()->Codigo.substr(19), a.campoLivre) << banco;
            // The printed texts are checked for Bradesco alone; for 208 the loop covers the digit
            // and the free field.
            if (std::string(banco) == "237") {
                std::string ag, nn, c, e, u;
                ChamarRegra<TbsOperacoes::TFormatarBoleto>(NomeClasseBanco(banco), "FormatarBoleto", kFalhas, banco,
                                                           std::as_const(t), ag, nn, c, e, u);
                EXPECT_EQ(nn, a.nossoNumero);
                EXPECT_EQ(c, "09");
                // Trimmed here, whereas without a correspondent bank 237 prints " USO " with its
                // blanks.
                EXPECT_EQ(u, "USO");
                // With nothing in the bank-use field the rule supplies its own text. The string
                // still holds "USO" from the call before, so a rule that merely left it alone
                // would fail.
                Conta(t).UsoBanco = "";
                ChamarRegra<TbsOperacoes::TFormatarBoleto>(NomeClasseBanco(banco), "FormatarBoleto", kFalhas, banco,
                                                           std::as_const(t), ag, nn, c, e, u);
                EXPECT_EQ(u, "CIP130");
            }
        }
    }
    // The clock setting outlasts this test, so it is cleared for those that run after it.
    rtl::SetClockForTesting(std::nullopt);
}

TEST(Bancos, CorrespondentesDoBradesco)
{
    // One correspondent of bank 237 with its rule flag, and the digit, free field and printed
    // number that result.
    struct Correspondente {
        const char* codigo;
        int regraPadrao;
        const char* digito;
        const char* campoLivre;
        const char* nossoNumero;
    };
    // What varies: an empty correspondent with the flag at 1 prints carteira, agency and seven
    // digits, while 999 with the same flag prints the usual form. 320 changes the digit from 8 to
    // 3 but not the free field, which does not contain that digit. 229 and 707 end the free field
    // with the beneficiary code 7654321 and 0 in place of account 0012345 and 0.
    const Correspondente casos[] = {
        {"", 1, "8", "1234090001234567800123450", "109/1234/2345678-8"},
        {"320", 0, "3", "1234090001234567800123450", "09/00012345678-3"},
        {"229", 0, "8", "1234090001234567876543210", "09/00012345678-8"},
        {"707", 0, "8", "1234090001234567876543210", "09/00012345678-8"},
        {"999", 1, "8", "1234090001234567800123450", "09/00012345678-8"},
    };
    for (const Correspondente& c : casos) {
        SCOPED_TRACE(c.codigo);
        TbsTitulo t;
        Preencher(t, "237");
        Conta(t).BancoCorrespondente = c.codigo;
        // Set in every case, yet each expected free field still starts with the title's own
        // agency, 1234.
        Conta(t).CodigoAgenciaCorrespondente = "45";
        Conta(t).NossoNumeroRegraPadrao = c.regraPadrao;
        EXPECT_EQ(t.DigitoNossoNumero(), c.digito);
        EXPECT_EQ(t.CodigoBarra()->Codigo.substr(19), c.campoLivre);
        std::string ag, nn, ca, e, u;
        ChamarRegra<TbsOperacoes::TFormatarBoleto>("TbsBanco237", "FormatarBoleto", kFalhas, "237", std::as_const(t),
                                                   ag, nn, ca, e, u);
        EXPECT_EQ(nn, c.nossoNumero);
    }
}

TEST(Bancos, DataJulianoDoHSBC)
{
    // Kept in a local because the operation takes the rule object as its first argument on every
    // call below.
    const std::unique_ptr<TbsRegraBanco> regra = TbsClasses::Criar("TbsBanco399");
    // get_if gives null both when the lookup returns null and when the operation has another
    // signature, so one check covers both.
    const auto* op = std::get_if<TbsOperacoes::TInteiroDaData>(regra->Operacoes().Procurar("DataJuliano"));
    // ASSERT and not EXPECT: the lines below dereference the pointer, so the test has to stop here
    // if it is null.
    ASSERT_NE(op, nullptr);
    // The result is the day of the year times ten plus the last digit of the year: 1 February 2026
    // is day 32, giving 326.
    EXPECT_EQ((*op)(*regra, rtl::EncodeDate(2026, 2, 1)), 326);
    // The last day of a leap year, day 366, with a time of noon that must not count: 3664.
    EXPECT_EQ((*op)(*regra, rtl::EncodeDate(2024, 12, 31) + 0.5), 3664);
    // The smallest shape: day 1 and a year ending in 0 give 10, with no leading zeros because the
    // result is a number.
    EXPECT_EQ((*op)(*regra, rtl::EncodeDate(2030, 1, 1)), 10);
}

// An empty nosso número fits to zeros: a digit and a free field of digits.
TEST(Bancos, NossoNumeroVazioViraZeros)
{
    for (const NomeBanco& n : kNomes) {
        TbsTitulo t;
        Preencher(t, n.codigo);
        // Emptied after Preencher, with the other fields still filled, so only the nosso número is
        // missing.
        t.NossoNumero.clear();
        // Asks only that some digit comes back; its value is not fixed here, as it differs from
        // bank to bank.
        EXPECT_FALSE(t.DigitoNossoNumero().empty()) << n.codigo;
        const std::string livre = t.CodigoBarra()->Codigo.substr(19);
        // The width must hold without a number: a part left empty instead of zero-filled would
        // make the field shorter than 25.
        EXPECT_EQ(livre.size(), 25u) << n.codigo;
        // npos means that no character outside 0 to 9 was found, so neither a blank nor a letter
        // used as check digit may end up in the field.
        EXPECT_EQ(livre.find_first_not_of("0123456789"), std::string::npos) << n.codigo << " " << livre;
    }
}

TEST(Bancos, LetrasNoNossoNumeroErroDeConversao)
{
    for (const NomeBanco& n : kNomes) {
        TbsTitulo t;
        Preencher(t, n.codigo);
        // The letter is third of eight characters, so it survives in the banks that keep only the
        // last seven (2A45678).
        t.NossoNumero = "12A45678";
        // The error must be rtl::EConvertError or a class derived from it. A digit returned
        // without an error fails, and so does any other exception.
        EXPECT_THROW(t.DigitoNossoNumero(), rtl::EConvertError) << n.codigo;
    }
}

} // namespace
