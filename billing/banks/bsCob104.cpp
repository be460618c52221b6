// Caixa Econômica Federal: a free field interleaving the nosso número's
// digits, and remittance and return files in two layouts, CNAB 240 and
// CNAB 400, chosen by the batch's layout or the return's first line.
#include <cmath>

#include "billing/banks/bsCobArquivo.h"
#include "billing/banks/bsCobBancos.h"
#include "billing/banks/bsCobFamilias.h"

namespace {
using namespace bsBanco;
using namespace bsArquivo;

// Prints the slip of bank 104 and writes and reads its collection files, mostly from constant
// tables. kLinha gathers the slip's digit rules, free field and printed texts, and reaches the
// base class through TbsBanco104's constructor. A file record is a table of column ranges, with a
// constant or a small function for the value: Montar turns such a table into a line, and Ler
// applies one to a title and its batch. TbsBanco104 sets the order of the records and checks bank,
// layout and line order. It keeps no data between calls; results go into the batch or the list of
// lines.
constexpr TbsDadosBanco kBanco{"104", "Caixa Econ. Federal", TArquivos::Proprios};

// --- Slip ------------------------------------------------------------------------

// Characters I to J of the seventeen-digit nosso número.
template <int I, int J>
std::string Trecho(const TbsTitulo& t)
{
    // The number is brought to seventeen characters before the cut, so that the positions hold for
    // a shorter one too. rtl::Copy takes a 1-based start and a count: Trecho<6, 8> copies 8 - 6 +
    // 1 = 3 characters from the sixth on.
    return rtl::Copy(AjustarTexto(t.NossoNumero, 17, false, U'0'), I, J - I + 1);
}

// Gives seven characters in both cases, which the widths in kCampoLivre count on: a seven-position
// code alone, or a six-position code followed by its check digit. Code 123456 with digit 7 gives
// 1234567.
std::string Beneficiario(const TbsTitulo& t)
{
    const TbsCedente& c = t.Cedente();
    if (c.Cedente7posicoes)
        return AjustarTexto(c.CodigoCedente, 7, false, U'0');
    return AjustarTexto(c.CodigoCedente, 6, false, U'0') + AjustarTexto(c.DigitoCodigoCedente, 1, false, U'0');
}

// Leaves the check digit out even for a six-position code, because kAgenciaCedente adds the dash
// and the digit itself. With Beneficiario in its place the digit would be printed twice.
std::string CedenteImpresso(const TbsTitulo& t)
{
    return AjustarTexto(t.Cedente().CodigoCedente, t.Cedente().Cedente7posicoes ? 7 : 6, false, U'0');
}

struct EspecieTexto {
    TEspecieDocumento especie;
    const char* texto;
};
constexpr EspecieTexto kEspeciesImpressas[] = {
    {edApoliceSeguro, "AP"},        {edCheque, "CH"},
    {edDuplicataMercantil, "DM"},   {edDuplicataMercantialIndicacao, "DMI"},
    {edDuplicataRural, "DR"},       {edDuplicataServico, "DS"},
    {edDuplicataServicoIndicacao, "DSI"}, {edFatura, "FAT"},
    {edLetraCambio, "LC"},          {edMensalidadeEscolar, "ME"},
    {edTriplicataMercantil, "TM"},  {edNotaCreditoComercial, "NCC"},
    {edNotaCreditoExportacao, "NCE"}, {edNotaCreditoIndustrial, "NCI"},
    {edNotaCreditoRural, "NCR"},    {edNotaDebito, "ND"},
    {edNotaPromissoria, "NP"},      {edNotaPromissoriaRural, "NPR"},
    {edNotaSeguro, "NS"},           {edParcelaConsorcio, "PC"},
    {edRecibo, "RC"},               {edTriplicataServico, "TS"},
};

// A kind outside the table prints as empty text and does not stop the slip. Especie240 answers the
// same case with a code of its own.
std::string EspecieImpressa(const TbsTitulo& t)
{
    for (const EspecieTexto& e : kEspeciesImpressas)
        if (e.especie == t.EspecieDocumento)
            return e.texto;
    return {};
}

constexpr TbsCampo kDigitoCampos[] = {Z(NossoNumero, 17)};
// The pieces come to 7 + 3 + 1 + 3 + 1 + 9 = 24 positions, one short of the 25 of a slip's free
// field. That last one is left to the digit rule named after kCampoLivre in kLinha. The five cuts
// use each of the seventeen digits once, so a change to one range must be matched in the others.
constexpr TbsCampo kCampoLivre[] = {S(Beneficiario),  S(Trecho<3, 5>), S(Trecho<1, 1>),
                                    S(Trecho<6, 8>),  S(Trecho<2, 2>), S(Trecho<9, 17>)};
constexpr TbsCampo kAgenciaCedente[] = {Z(Agencia, 4), K("/"), S(CedenteImpresso), K("-"), S(DigitoCodigoCedente)};
constexpr TbsCampo kNossoNumero[] = {Z(NossoNumero, 17), K("-"), S(DV)};
constexpr TbsCampo kEspecie[] = {S(EspecieImpressa)};
constexpr TbsLinha kLinha{{Modulo11Peso9, kDigitoCampos}, kCampoLivre, Modulo11Peso9,
                          {Definir(kAgenciaCedente), Definir(kNossoNumero), Definir(kCarteiraL2), Definir(kEspecie),
                           Definir(kUsoAparado)}};

// --- Shared by both layouts ---------------------------------------------------------

using F = TFormato;
using R = const TbsRemessa&;
using Lido = TbsRetorno&;
using Txt = std::string_view;

// The two overloads reach the same account of the title's beneficiary: read-only while a
// remittance is written, and open to change while a return is read.
const TbsContaBancaria& Conta(R d) { return d.titulo.Cedente().ContaBancaria(); }
TbsContaBancaria& Conta(Lido o) { return o.titulo.Cedente().ContaBancaria(); }

std::string MensagemBanco104(const char* inicio)
{
    return std::string(inicio) + kBanco.codigo + " - " + kBanco.nome;
}

// The caller words the refusal, since the two layouts phrase it differently. The title's bank code
// is brought to three characters before the comparison, so its width does not decide the result.
void ConferirBanco(const TbsTitulo& t, const std::string& mensagem)
{
    if (AjustarTexto(t.Cedente().ContaBancaria().Banco().Codigo(), 3, false, U'0') != kBanco.codigo)
        throw rtl::Exception(mensagem);
}

std::string OcorrenciaInvalida(const TbsTitulo& t)
{
    return "Ocorrência inválida em remessa - Nosso número: " + t.NossoNumero + " / Seu número: " + t.SeuNumero;
}

// An inclusive range of return codes with one meaning; a single code has the same number at both
// ends.
struct OcorrenciaLida {
    int de;
    int ate;
    TTipoOcorrencia tipo;
};

// The first range that holds the code wins, so ranges in a table should not overlap. A code in
// none of them is no error: with kOcorrencias400, 8 falls in 6 to 12 and gives
// toRetornoDadosAlterados, while 13 gives toRetornoOutrasOcorrencias.
TTipoOcorrencia OcorrenciaDoRetorno(std::span<const OcorrenciaLida> tabela, int codigo)
{
    for (const OcorrenciaLida& o : tabela)
        if (codigo >= o.de && codigo <= o.ate)
            return o.tipo;
    return toRetornoOutrasOcorrencias;
}

// --- CNAB 240 ----------------------------------------------------------------------

std::string Inscricao1(TTipoInscricao tipo, const char* outro)
{
    // The caller supplies the code for any other type because the records differ: the headers send
    // 3 for the beneficiary, segment Q sends 9 for the payer.
    return tipo == tiPessoaFisica ? "1" : tipo == tiPessoaJuridica ? "2" : outro;
}

TTipoInscricao LerInscricao1(std::string_view t)
{
    // Whatever is neither 1 nor 2, blanks included, is read as tiOutro, so both of the codes that
    // Inscricao1 is given for other types come back as the same value.
    return t == "1" ? tiPessoaFisica : t == "2" ? tiPessoaJuridica : tiOutro;
}

// Computed from the agency in five positions and the account in twelve, seventeen digits in all.
// The separate digits of agency and account take no part, so they can't stand in for this one,
// which has its own column after them.
std::string DigitoDaConta(R d)
{
    return CalcularModulo11(AjustarTexto(Conta(d).CodigoAgencia, 5, false, U'0') +
                                AjustarTexto(Conta(d).NumeroConta, 12, false, U'0'),
                            9, false);
}

struct Movimento {
    TTipoOcorrencia tipo;
    const char* codigo;
};
// Two kinds of request share code 31, so the table can't be read backwards from code to kind.
constexpr Movimento kMovimentos[] = {
    {toRemessaRegistrar, "01"},          {toRemessaBaixar, "02"},
    {toRemessaConcederAbatimento, "04"}, {toRemessaCancelarAbatimento, "05"},
    {toRemessaAlterarVencimento, "06"},  {toRemessaConcederDesconto, "07"},
    {toRemessaCancelarDesconto, "08"},   {toRemessaProtestar, "09"},
    {toRemessaCancelarInstrucaoProtesto, "10"}, {toRemessaDispensarJuros, "31"},
    {toRemessaAlterarNomeEnderecoSacado, "31"},
};

// Refuses the title when its request has no code, since a default would ask the bank for something
// else. Segments P and Q both call it, so the two lines of a title carry the same code.
std::string CodigoMovimento(R d)
{
    for (const Movimento& m : kMovimentos)
        if (m.tipo == d.titulo.TipoOcorrencia)
            return m.codigo;
    throw rtl::Exception(OcorrenciaInvalida(d.titulo));
}

// Each accepted value gives two characters, which fill columns 61 and 62 of segment P. There is no
// default case: a value outside the four falls out of the switch and is refused with the title's
// numbers in the message.
std::string CodigoEmissao(R d)
{
    switch (d.titulo.EmissaoBoleto) {
    case ebBancoEmite:
        return "11";
    case ebClienteEmite:
        return "22";
    case ebBancoReemite:
        return "41";
    case ebBancoNaoReemite:
        return "52";
    }
    throw rtl::Exception("Identificação inválida de emissão de boleto em remessa - Nosso número: " +
                         d.titulo.NossoNumero + " / Seu número: " + d.titulo.SeuNumero);
}

struct EspecieCodigo {
    TEspecieDocumento especie;
    const char* codigo;
};
constexpr EspecieCodigo kEspecies240[] = {
    {edCheque, "01"},                 {edDuplicataMercantil, "02"},   {edDuplicataMercantialIndicacao, "03"},
    {edDuplicataServico, "04"},       {edDuplicataServicoIndicacao, "05"}, {edDuplicataRural, "06"},
    {edLetraCambio, "07"},            {edNotaCreditoComercial, "08"}, {edNotaCreditoExportacao, "09"},
    {edNotaCreditoIndustrial, "10"},  {edNotaCreditoRural, "11"},     {edNotaPromissoria, "12"},
    {edNotaPromissoriaRural, "13"},   {edTriplicataMercantil, "14"},  {edTriplicataServico, "15"},
    {edNotaSeguro, "16"},             {edRecibo, "17"},               {edFatura, "18"},
    {edNotaDebito, "19"},             {edApoliceSeguro, "20"},        {edMensalidadeEscolar, "21"},
    {edParcelaConsorcio, "22"},
};

// A kind that is not in the table still goes out, as 99, unlike a request in CodigoMovimento,
// which stops the file.
std::string Especie240(R d)
{
    for (const EspecieCodigo& e : kEspecies240)
        if (e.especie == d.titulo.EspecieDocumento)
            return e.codigo;
    return "99";
}

// Whole days from the due date to a later date.
long long Dias(rtl::TDateTime de, rtl::TDateTime ate)
{
    // A date is a floating-point count of days, so a difference may fall just under a whole
    // number. Rounding to milliseconds first mends that: 2.9999999999 days become 259200000 ms and
    // count as 3, where plain truncation would give 2. A real part of a day is still dropped.
    const long long ms = std::llround(std::fabs(ate - de) * 86400000.0);
    return ms / 86400000;
}

// These four tests each govern a flag column of segment P together with the columns that depend on
// it. Using the same test for both keeps flag, date and amount in agreement.
bool Juros(R d) { return d.titulo.ValorMoraJuros > rtl::Currency(); }
bool Desconto(R d) { return d.titulo.ValorDesconto > rtl::Currency(); }
// The comparison is strict, so a protest date equal to the due date means no protest. An unset
// date, held as 0, comes before a real due date and gives the same answer; Baixa works alike.
bool Protesto(R d) { return d.titulo.DataProtesto > d.titulo.DataVencimento; }
bool Baixa(R d) { return d.titulo.DataBaixa > d.titulo.DataVencimento; }
// Date 0 stands for no date and must not be formatted as a calendar day, so it becomes eight
// zeros, the width of the column.
std::string DataOuZeros(rtl::TDateTime data) { return data != 0 ? DataDDMMAAAA(data) : std::string("00000000"); }

// Ranges are 1-based, include both ends and follow each other without a gap up to column 240. The
// title behind the functions is the first of the batch, so its beneficiary speaks for the whole
// file. Column 143 carries 1 for a remittance; LerRetornoCNAB240 wants 2 there.
constexpr TbsCampoRemessa kHeaderArquivo240[] = {
    {1, 3, F::Constante, nullptr, "104"},
    {4, 7, F::Constante, nullptr, "0000"},
    {8, 8, F::Constante, nullptr, "0"},
    {9, 17, F::Brancos},
    {18, 18, F::Constante, [](R d) { return Inscricao1(d.titulo.Cedente().TipoInscricao, "3"); }},
    {19, 32, F::Z, [](R d) { return d.titulo.Cedente().NumeroCPFCGC; }},
    {33, 48, F::Z, [](R d) { return d.titulo.Cedente().CodigoCedente; }},
    {49, 52, F::Brancos},
    {53, 57, F::Z, [](R d) { return Conta(d).CodigoAgencia; }},
    {58, 58, F::Z, [](R d) { return Conta(d).DigitoAgencia; }},
    {59, 70, F::Z, [](R d) { return Conta(d).NumeroConta; }},
    {71, 71, F::Z, [](R d) { return Conta(d).DigitoConta; }},
    {72, 72, F::Constante, DigitoDaConta},
    {73, 102, F::L, [](R d) { return d.titulo.Cedente().Nome; }},
    {103, 132, F::Constante, nullptr, "CAIXA ECONOMICA FEDERAL"},
    {133, 142, F::Brancos},
    {143, 143, F::Constante, nullptr, "1"},
    {144, 151, F::Constante, [](R d) { return DataDDMMAAAA(d.cobranca.DataArquivo); }},
    {152, 157, F::Constante, [](R d) { return rtl::FormatDateTime("hhnnss", d.cobranca.DataArquivo); }},
    {158, 163, F::Z, [](R d) { return std::to_string(d.cobranca.NumeroArquivo); }},
    {164, 166, F::Constante, nullptr, "030"},
    {167, 171, F::Constante, nullptr, "00000"},
    {172, 191, F::Brancos},
    {192, 211, F::Constante,
     [](R d) { return std::string(d.cobranca.TipoMovimento == tmRemessaTeste ? "REMESSA-TESTE" : ""); }},
    {212, 240, F::Brancos},
};

// Close to the file header but not interchangeable with it: the beneficiary's registration takes
// fifteen columns here against fourteen, which moves the code, agency and account one column to
// the right. The file number also has eight columns here and six there.
constexpr TbsCampoRemessa kHeaderLote240[] = {
    {1, 3, F::Constante, nullptr, "104"},
    {4, 7, F::Constante, nullptr, "0001"},
    {8, 8, F::Constante, nullptr, "1"},
    {9, 9, F::Constante, nullptr, "R"},
    {10, 11, F::Constante, nullptr, "01"},
    {12, 13, F::Constante, nullptr, "00"},
    {14, 16, F::Constante, nullptr, "020"},
    {17, 17, F::Brancos},
    {18, 18, F::Constante, [](R d) { return Inscricao1(d.titulo.Cedente().TipoInscricao, "3"); }},
    {19, 33, F::Z, [](R d) { return d.titulo.Cedente().NumeroCPFCGC; }},
    {34, 49, F::Z, [](R d) { return d.titulo.Cedente().CodigoCedente; }},
    {50, 53, F::Brancos},
    {54, 58, F::Z, [](R d) { return Conta(d).CodigoAgencia; }},
    {59, 59, F::Z, [](R d) { return Conta(d).DigitoAgencia; }},
    {60, 71, F::Z, [](R d) { return Conta(d).NumeroConta; }},
    {72, 72, F::Z, [](R d) { return Conta(d).DigitoConta; }},
    {73, 73, F::Constante, DigitoDaConta},
    {74, 103, F::L, [](R d) { return d.titulo.Cedente().Nome; }},
    {104, 183, F::Brancos},
    {184, 191, F::Z, [](R d) { return std::to_string(d.cobranca.NumeroArquivo); }},
    {192, 199, F::Constante, [](R d) { return DataDDMMAAAA(d.cobranca.DataArquivo); }},
    {200, 240, F::Brancos},
};

// First of a title's two lines. The sequence number counts segments within the lot from 1, so P
// takes the odd numbers: the title at index 0 gets 1 and the one at index 3 gets 7. Interest,
// discount, protest and write-off each pair a flag with values that go to zero when the flag says
// there is none.
constexpr TbsCampoRemessa kSegmentoP[] = {
    {1, 3, F::Constante, nullptr, "104"},
    {4, 7, F::Constante, nullptr, "0001"},
    {8, 8, F::Constante, nullptr, "3"},
    {9, 13, F::Z, [](R d) { return std::to_string(2 * d.indice + 1); }},
    {14, 14, F::Constante, nullptr, "P"},
    {15, 15, F::Brancos},
    {16, 17, F::Constante, CodigoMovimento},
    {18, 22, F::Z, [](R d) { return Conta(d).CodigoAgencia; }},
    {23, 23, F::Z, [](R d) { return Conta(d).DigitoAgencia; }},
    {24, 35, F::Z, [](R d) { return Conta(d).NumeroConta; }},
    {36, 36, F::Z, [](R d) { return Conta(d).DigitoConta; }},
    {37, 37, F::Constante, DigitoDaConta},
    {38, 46, F::Brancos},
    {47, 57, F::Z, [](R d) { return d.titulo.NossoNumero; }},
    {58, 60, F::Constante, nullptr, "111"},
    {61, 62, F::Constante, CodigoEmissao},
    {63, 73, F::Z, [](R d) { return d.titulo.SeuNumero; }},
    {74, 77, F::Brancos},
    {78, 85, F::Constante, [](R d) { return DataDDMMAAAA(d.titulo.DataVencimento); }},
    {86, 100, F::Numero, [](R d) { return Centavos(d.titulo.ValorDocumento); }},
    {101, 105, F::Constante, nullptr, "00000"},
    {106, 106, F::Brancos},
    {107, 108, F::Constante, Especie240},
    {109, 109, F::Constante, [](R d) { return std::string(d.titulo.AceiteDocumento == adSim ? "A" : "N"); }},
    {110, 117, F::Constante, [](R d) { return DataDDMMAAAA(d.titulo.DataDocumento); }},
    {118, 118, F::Constante, [](R d) { return std::string(Juros(d) ? "1" : "4"); }},
    {119, 126, F::Constante,
     [](R d) { return Juros(d) ? DataOuZeros(d.titulo.DataMoraJuros) : std::string("00000000"); }},
    {127, 141, F::Numero, [](R d) { return Juros(d) ? Centavos(d.titulo.ValorMoraJuros) : std::string("0"); }},
    {142, 142, F::Constante, [](R d) { return std::string(Desconto(d) ? "1" : "0"); }},
    {143, 150, F::Constante,
     [](R d) { return Desconto(d) ? DataOuZeros(d.titulo.DataDesconto) : std::string("00000000"); }},
    {151, 165, F::Numero, [](R d) { return Desconto(d) ? Centavos(d.titulo.ValorDesconto) : std::string("0"); }},
    {166, 180, F::Numero, [](R d) { return Centavos(d.titulo.ValorIOF); }},
    {181, 195, F::Numero, [](R d) { return Centavos(d.titulo.ValorAbatimento); }},
    {196, 220, F::L, [](R d) { return d.titulo.SeuNumero; }},
    {221, 221, F::Constante, [](R d) { return std::string(Protesto(d) ? "1" : "3"); }},
    // More days than the field's digits refuse the title rather than cut.
    {222, 223, F::Numero,
     [](R d) {
         // Two columns hold at most 99 days. A title due on the 10th with protest on the 15th
         // sends flag 1 in column 221 and 5 days here; without protest the flag is 3 and the days
         // are 0.
         return Protesto(d) ? std::to_string(Dias(d.titulo.DataVencimento, d.titulo.DataProtesto)) : std::string("0");
     }},
    {224, 224, F::Constante, [](R d) { return std::string(Baixa(d) ? "1" : "2"); }},
    {225, 227, F::Numero,
     [](R d) {
         // Works as the protest days do, but with three columns, so up to 999 days, and with 2 as
         // the flag for no write-off.
         return Baixa(d) ? std::to_string(Dias(d.titulo.DataVencimento, d.titulo.DataBaixa)) : std::string("0");
     }},
    {228, 229, F::Constante, nullptr, "09"},
    {230, 240, F::Brancos},
};

// Second line of the title, with the payer's data. Its sequence number is the even one that
// follows the title's P: 2 for index 0, 8 for index 3. Both formulas assume exactly two segments
// per title, so adding a third means changing both.
constexpr TbsCampoRemessa kSegmentoQ[] = {
    {1, 3, F::Constante, nullptr, "104"},
    {4, 7, F::Constante, nullptr, "0001"},
    {8, 8, F::Constante, nullptr, "3"},
    {9, 13, F::Z, [](R d) { return std::to_string(2 * d.indice + 2); }},
    {14, 14, F::Constante, nullptr, "Q"},
    {15, 15, F::Brancos},
    {16, 17, F::Constante, CodigoMovimento},
    {18, 18, F::Constante, [](R d) { return Inscricao1(d.titulo.Sacado().TipoInscricao, "9"); }},
    {19, 33, F::Z, [](R d) { return d.titulo.Sacado().NumeroCPFCGC; }},
    {34, 73, F::L, [](R d) { return d.titulo.Sacado().Nome; }},
    {74, 113, F::L, [](R d) { return EnderecoSacado(d.titulo); }},
    {114, 128, F::L, [](R d) { return d.titulo.Sacado().Endereco().Bairro; }},
    {129, 136, F::LZeros, [](R d) { return d.titulo.Sacado().Endereco().CEP(); }},
    {137, 151, F::L, [](R d) { return d.titulo.Sacado().Endereco().Cidade; }},
    {152, 153, F::B, [](R d) { return d.titulo.Sacado().Endereco().Estado(); }},
    {154, 154, F::Constante, nullptr, "0"},
    {155, 169, F::Zeros},
    {170, 240, F::Brancos},
};

// The lines written so far include the file header, which is outside the lot, but not this
// trailer, which is inside it; the two cancel out. With three titles there are 1 + 1 + 6 = 8 lines
// before it, and the lot also has 1 + 6 + 1 = 8.
constexpr TbsCampoRemessa kTrailerLote240[] = {
    {1, 3, F::Constante, nullptr, "104"},
    {4, 7, F::Constante, nullptr, "0001"},
    {8, 8, F::Constante, nullptr, "5"},
    {9, 17, F::Brancos},
    {18, 23, F::Z, [](R d) { return std::to_string(d.linhas); }},
    {24, 29, F::Zeros},
    {30, 46, F::Zeros},
    {47, 69, F::Brancos},
    {70, 75, F::Zeros},
    {76, 92, F::Zeros},
    {93, 240, F::Brancos},
};

// Here the trailer itself has to be added to the lines already written. With three titles nine
// lines come before it, so it reports 10, the size of the whole file.
constexpr TbsCampoRemessa kTrailerArquivo240[] = {
    {1, 3, F::Constante, nullptr, "104"},
    {4, 7, F::Constante, nullptr, "9999"},
    {8, 8, F::Constante, nullptr, "9"},
    {9, 17, F::Brancos},
    {18, 23, F::Constante, nullptr, "000001"},
    {24, 29, F::Z, [](R d) { return std::to_string(d.linhas + 1); }},
    {30, 240, F::Brancos},
};

// Several codes may lead to one kind: 3 and 30 are both refusals, 6 and 17 both payments. These
// numbers hold for CNAB 240 alone; 2 confirms a registration here but is a write-off in
// kOcorrencias400.
constexpr OcorrenciaLida kOcorrencias240[] = {
    {2, 2, toRetornoRegistroConfirmado},
    {3, 3, toRetornoRegistroRecusado},
    {30, 30, toRetornoRegistroRecusado},
    {6, 6, toRetornoLiquidado},
    {17, 17, toRetornoLiquidado},
    {9, 9, toRetornoBaixado},
    {12, 12, toRetornoRecebimentoInstrucaoConcederAbatimento},
    {13, 13, toRetornoRecebimentoInstrucaoCancelarAbatimento},
    {14, 14, toRetornoRecebimentoInstrucaoAlterarVencimento},
    {19, 19, toRetornoRecebimentoInstrucaoProtestar},
    {20, 20, toRetornoRecebimentoInstrucaoSustarProtesto},
    {23, 23, toRetornoEncaminhadoACartorio},
    {24, 24, toRetornoRetiradoDeCartorio},
    {25, 25, toRetornoProtestado},
    {26, 26, toRetornoComandoRecusado},
    {27, 27, toRetornoRecebimentoInstrucaoAlterarDados},
    {28, 28, toRetornoDebitoTarifas},
    {36, 36, toRetornoRecebimentoInstrucaoConcederDesconto},
    {37, 37, toRetornoRecebimentoInstrucaoCancelarDesconto},
    {43, 43, toRetornoProtestoOuSustacaoEstornado},
    {44, 44, toRetornoBaixaOuLiquidacaoEstornada},
    {45, 45, toRetornoDadosAlterados},
};

// The file header's beneficiary, given to every title.
constexpr TbsCampoRetorno kHeaderArquivoLido240[] = {
    {18, 18, [](Lido o, Txt t) { o.titulo.Cedente().TipoInscricao = LerInscricao1(t); }},
    {19, 32, [](Lido o, Txt t) { o.titulo.Cedente().NumeroCPFCGC = t; }},
    {33, 48, [](Lido o, Txt t) { o.titulo.Cedente().CodigoCedente = t; }},
    {53, 57, [](Lido o, Txt t) { Conta(o).CodigoAgencia = t; }},
    {58, 58, [](Lido o, Txt t) { Conta(o).DigitoAgencia = t; }},
    {59, 70, [](Lido o, Txt t) { Conta(o).NumeroConta = t; }},
    {71, 71, [](Lido o, Txt t) { Conta(o).DigitoConta = t; }},
    {73, 102, [](Lido o, Txt t) { o.titulo.Cedente().Nome = rtl::Trim(std::string(t)); }},
};

// Both entries write to the batch and none to a title. The columns are those kHeaderLote240
// writes, so the two tables must move together.
constexpr TbsCampoRetorno kHeaderLoteLido240[] = {
    {184, 191, [](Lido o, Txt t) { o.cobranca.NumeroArquivo = Inteiro(o, t); }},
    {192, 199, [](Lido o, Txt t) { o.cobranca.DataArquivo = Data(o, t); }},
};

// Fills what identifies the title and says what happened to it. The occurrence is translated
// through kOcorrencias240, while the reason columns 214 to 223 are kept as text and not
// interpreted.
constexpr TbsCampoRetorno kSegmentoTLido[] = {
    {16, 17, [](Lido o, Txt t) { o.titulo.TipoOcorrencia = OcorrenciaDoRetorno(kOcorrencias240, Inteiro(o, t)); }},
    {47, 56, [](Lido o, Txt t) { o.titulo.NossoNumero = t; }},
    {59, 69, [](Lido o, Txt t) { o.titulo.SeuNumero = t; }},
    {74, 81, [](Lido o, Txt t) { o.titulo.DataVencimento = Data(o, t); }},
    {82, 96, [](Lido o, Txt t) { o.titulo.ValorDocumento = Valor(o, t); }},
    {133, 133, [](Lido o, Txt t) { o.titulo.Sacado().TipoInscricao = LerInscricao1(t); }},
    {134, 148, [](Lido o, Txt t) { o.titulo.Sacado().NumeroCPFCGC = t; }},
    {149, 188, [](Lido o, Txt t) { o.titulo.Sacado().Nome = rtl::Trim(std::string(t)); }},
    {199, 213, [](Lido o, Txt t) { o.titulo.ValorDespesaCobranca = Valor(o, t); }},
    {214, 223, [](Lido o, Txt t) { o.titulo.MotivoRejeicaoComando = t; }},
};

// Adds amounts and the credit date to the title that the preceding T began. A title that comes
// without a U keeps the values it already had in these fields.
constexpr TbsCampoRetorno kSegmentoULido[] = {
    {18, 32, [](Lido o, Txt t) { o.titulo.ValorMoraJuros = Valor(o, t); }},
    {33, 47, [](Lido o, Txt t) { o.titulo.ValorDesconto = Valor(o, t); }},
    {48, 62, [](Lido o, Txt t) { o.titulo.ValorAbatimento = Valor(o, t); }},
    {63, 77, [](Lido o, Txt t) { o.titulo.ValorIOF = Valor(o, t); }},
    {108, 122, [](Lido o, Txt t) { o.titulo.ValorOutrasDespesas = Valor(o, t); }},
    {123, 137, [](Lido o, Txt t) { o.titulo.ValorOutrosCreditos = Valor(o, t); }},
    {146, 153, [](Lido o, Txt t) { o.titulo.DataCredito = DataCredito(o, t); }},
};

// --- CNAB 400 ------------------------------------------------------------------------

std::string Instrucoes(R d)
{
    std::string texto;
    for (const std::string& linha : d.titulo.Instrucoes())
        texto += linha + "\r\n";
    return texto;
}

// Every title goes as a registration: any other request would register it.
std::string SoRegistro(R d)
{
    // Requests such as an abatement or a write-off have codes only in kMovimentos, so they must go
    // out in the CNAB 240 layout. One such title stops the whole CNAB 400 file.
    if (d.titulo.TipoOcorrencia != toRemessaRegistrar)
        throw rtl::Exception(OcorrenciaInvalida(d.titulo));
    return "01";
}

constexpr TbsCampoRemessa kHeader400[] = {
    {1, 11, F::Constante, nullptr, "01REMESSA01"},
    {12, 26, F::Constante, nullptr, "COBRANCA"},
    {27, 30, F::Z, [](R d) { return Conta(d).CodigoAgencia; }},
    {31, 41, F::Z, [](R d) { return Conta(d).NumeroConta; }},
    {42, 42, F::L, [](R d) { return Conta(d).DigitoConta; }},
    {43, 46, F::Brancos},
    {47, 76, F::L, [](R d) { return d.titulo.Cedente().Nome; }},
    {77, 79, F::Z, [](R d) { return Conta(d).Banco().Codigo(); }},
    {80, 94, F::Constante, nullptr, "C ECON FEDERAL"},
    {95, 100, F::Constante, [](R d) { return DataDDMMAA(d.cobranca.DataArquivo); }},
    {101, 389, F::Brancos},
    {390, 394, F::Z, [](R d) { return std::to_string(d.cobranca.NumeroArquivo); }},
    {395, 400, F::Constante, nullptr, "000001"},
};

constexpr TbsCampoRemessa kDetalhe400[] = {
    {1, 1, F::Constante, nullptr, "1"},
    {2, 3, F::Constante, [](R d) { return Inscricao2(d.titulo.Cedente().TipoInscricao); }},
    {4, 17, F::Z, [](R d) { return d.titulo.Cedente().NumeroCPFCGC; }},
    {18, 21, F::Z, [](R d) { return Conta(d).CodigoAgencia; }},
    {22, 32, F::Z, [](R d) { return Conta(d).NumeroConta; }},
    {33, 33, F::L, [](R d) { return Conta(d).DigitoConta; }},
    {34, 35, F::Brancos},
    {36, 37, F::Constante, nullptr, "00"},
    {38, 62, F::L, [](R d) { return d.titulo.SeuNumero; }},
    {63, 72, F::Z, [](R d) { return d.titulo.NossoNumero; }},
    {73, 73, F::Z, [](R d) { return d.titulo.DigitoNossoNumero(); }},
    {74, 76, F::Brancos},
    {77, 106, F::L, Instrucoes},
    {107, 108, F::Z, [](R d) { return d.titulo.Carteira; }},
    {109, 110, F::Constante, SoRegistro},
    {111, 120, F::L, [](R d) { return d.titulo.SeuNumero; }},
    {121, 126, F::Constante, [](R d) { return DataDDMMAA(d.titulo.DataVencimento); }},
    {127, 139, F::Numero, [](R d) { return Centavos(d.titulo.ValorDocumento); }},
    {140, 142, F::Z, [](R d) { return Conta(d).Banco().Codigo(); }},
    {143, 147, F::Constante, nullptr, "00000"},
    {148, 149, F::Constante, nullptr, "09"},
    {150, 150, F::Constante, nullptr, "N"},
    {151, 156, F::Constante, [](R d) { return DataDDMMAA(d.titulo.DataDocumento); }},
    {157, 160, F::Brancos},
    {161, 218, F::Zeros},
    {219, 220, F::Constante, [](R d) { return Inscricao2(d.titulo.Sacado().TipoInscricao); }},
    {221, 234, F::Z, [](R d) { return d.titulo.Sacado().NumeroCPFCGC; }},
    {235, 274, F::L, [](R d) { return d.titulo.Sacado().Nome; }},
    {275, 314, F::L, [](R d) { return EnderecoSacado(d.titulo); }},
    {315, 326, F::L, [](R d) { return d.titulo.Sacado().Endereco().Bairro; }},
    {327, 334, F::LZeros, [](R d) { return d.titulo.Sacado().Endereco().CEP(); }},
    {335, 349, F::L, [](R d) { return d.titulo.Sacado().Endereco().Cidade; }},
    {350, 351, F::B, [](R d) { return d.titulo.Sacado().Endereco().Estado(); }},
    {352, 367, F::Zeros},
    {368, 389, F::Brancos},
    {390, 393, F::Constante, nullptr, "0000"},
    {394, 394, F::Constante, nullptr, "1"},
    {395, 400, F::Z, [](R d) { return std::to_string(d.indice + 2); }},
};

constexpr TbsCampoRemessa kTrailer400[] = {
    {1, 1, F::Constante, nullptr, "9"},
    {2, 394, F::Brancos},
    {395, 400, F::Z, [](R d) { return std::to_string(d.cobranca.Titulos().Count() + 2); }},
};

// Neighbouring codes with one meaning are joined in a range, as 6 to 12 or 21 to 22. The order of
// the rows does not matter as long as no two ranges share a code.
constexpr OcorrenciaLida kOcorrencias400[] = {
    {1, 1, toRetornoRegistroConfirmado},
    {2, 2, toRetornoBaixado},
    {23, 24, toRetornoBaixado},
    {3, 3, toRetornoAbatimentoConcedido},
    {4, 4, toRetornoAbatimentoCancelado},
    {5, 5, toRetornoVencimentoAlterado},
    {6, 12, toRetornoDadosAlterados},
    {30, 30, toRetornoDadosAlterados},
    {20, 20, toRetornoTituloEmSer},
    {21, 22, toRetornoLiquidado},
    {25, 25, toRetornoProtestado},
    {26, 26, toRetornoEncaminhadoACartorio},
    {27, 27, toRetornoProtestoSustado},
    {28, 29, toRetornoProtestoOuSustacaoEstornado},
    {31, 32, toRetornoDebitoTarifas},
    {33, 33, toRetornoBaixaOuLiquidacaoEstornada},
    {99, 99, toRetornoRegistroRecusado},
};

// Touches only the batch. The beneficiary's name is also in this line, but LerRetornoCNAB400 takes
// it out itself because it has to reach every title.
constexpr TbsCampoRetorno kHeaderLido400[] = {
    {95, 100, [](Lido o, Txt t) { o.cobranca.DataArquivo = Data(o, t); }},
    {390, 394, [](Lido o, Txt t) { o.cobranca.NumeroArquivo = Inteiro(o, t); }},
};

// Unlike CNAB 240, where the file header supplies them, the beneficiary's registration, agency and
// account are read from each detail line, so they may differ from title to title.
constexpr TbsCampoRetorno kDetalheLido400[] = {
    {2, 3, [](Lido o, Txt t) { o.titulo.Cedente().TipoInscricao = LerInscricao2(t); }},
    {4, 17, [](Lido o, Txt t) { o.titulo.Cedente().NumeroCPFCGC = t; }},
    {18, 21, [](Lido o, Txt t) { Conta(o).CodigoAgencia = t; }},
    {22, 32, [](Lido o, Txt t) { Conta(o).NumeroConta = t; }},
    {33, 33, [](Lido o, Txt t) { Conta(o).DigitoConta = t; }},
    {38, 62, [](Lido o, Txt t) { o.titulo.SeuNumero = t; }},
    {63, 72, [](Lido o, Txt t) { o.titulo.NossoNumero = t; }},
    {80, 82,
     [](Lido o, Txt t) {
         // The same three columns are used twice: as a number to choose the kind, and as raw text
         // in the next line. The text keeps the code readable when the number leads only to
         // toRetornoOutrasOcorrencias.
         o.titulo.TipoOcorrencia = OcorrenciaDoRetorno(kOcorrencias400, Inteiro(o, t));
         o.titulo.MotivoRejeicaoComando = t;
     }},
    {107, 108, [](Lido o, Txt t) { o.titulo.Carteira = t; }},
    {153, 165, [](Lido o, Txt t) { o.titulo.ValorDocumento = Valor(o, t); }},
    {176, 188, [](Lido o, Txt t) { o.titulo.ValorDespesaCobranca = Valor(o, t); }},
    {215, 227, [](Lido o, Txt t) { o.titulo.ValorIOF = Valor(o, t); }},
    {228, 240, [](Lido o, Txt t) { o.titulo.ValorAbatimento = Valor(o, t); }},
    {241, 253, [](Lido o, Txt t) { o.titulo.ValorDesconto = Valor(o, t); }},
    {267, 279, [](Lido o, Txt t) { o.titulo.ValorMoraJuros = Valor(o, t); }},
    {280, 292, [](Lido o, Txt t) { o.titulo.ValorOutrosCreditos = Valor(o, t); }},
    {294, 299, [](Lido o, Txt t) { o.titulo.DataCredito = DataCredito(o, t); }},
    {325, 354, [](Lido o, Txt t) { o.titulo.Sacado().Nome = t; }},
};

constexpr const char* kRetornoVazio = "O retorno está vazio. Não há dados para processar";

std::string Tamanho(const std::string& linha) { return std::to_string(rtl::Length(linha)); }

} // namespace

// Hands the slip tables to the base class and adds the file handling. Both public methods only
// choose a layout and pass the work to a private method for it.
class TbsBanco104 : public TbsBancoPadrao {
public:
    TbsBanco104() : TbsBancoPadrao(kBanco, kLinha) {}

    // Returns false only when the batch names neither layout, and then leaves Remessa as it was.
    // Other failures are thrown, and may leave Remessa with the lines built so far, so its content
    // counts only after true.
    bool GerarRemessa(TbsCobranca& ACobranca, std::vector<std::string>& Remessa) const override
    {
        switch (ACobranca.LayoutArquivo) {
        case laCNAB240:
            return GerarRemessaCNAB240(ACobranca, Remessa);
        case laCNAB400:
            return GerarRemessaCNAB400(ACobranca, Remessa);
        case laOutro:
            break;
        }
        return false;
    }

    // Drops the batch's titles before any check, so a refused return does not leave the old ones
    // behind. The length of the first line picks the layout and replaces whatever LayoutArquivo
    // held; another length sets laOutro before throwing.
    bool LerRetorno(TbsCobranca& ACobranca, const std::vector<std::string>& Retorno) const override
    {
        ACobranca.Titulos().Clear();
        if (Retorno.empty())
            throw rtl::Exception(kRetornoVazio);
        switch (rtl::Length(Retorno[0])) {
        case 240:
            ACobranca.LayoutArquivo = laCNAB240;
            return LerRetornoCNAB240(ACobranca, Retorno);
        case 400:
            ACobranca.LayoutArquivo = laCNAB400;
            return LerRetornoCNAB400(ACobranca, Retorno);
        default:
            ACobranca.LayoutArquivo = laOutro;
            throw rtl::Exception("Tamanho de registro inválido: " + Tamanho(Retorno[0]));
        }
    }

private:
    // Writes file header, lot header, a P and a Q for each title, lot trailer and file trailer, in
    // that order. The trailers count the lines already in Remessa, so nothing may be inserted
    // after they are built.
    bool GerarRemessaCNAB240(TbsCobranca& ACobranca, std::vector<std::string>& Remessa) const
    {
        Remessa.clear();
        const int n = ACobranca.Titulos().Count();
        if (n == 0)
            throw rtl::Exception("Não há títulos para gerar remessa");
        const auto naoPertence = [](const TbsTitulo& t) {
            return "O título (Nosso Número: " + t.NossoNumero + ") não pertence ao banco " + kBanco.codigo + " (" +
                   kBanco.nome + ")";
        };
        // Both headers and both trailers are built from this title. Later titles are checked for
        // the bank but not for the beneficiary, so the batch is expected to belong to a single
        // one.
        const TbsTitulo& primeiro = ACobranca.Titulos()[0];
        ConferirBanco(primeiro, naoPertence(primeiro));
        // Two lines per title plus two headers and two trailers: three titles make 10 lines.
        Remessa.reserve(2 * static_cast<std::size_t>(n) + 4);
        Remessa.push_back(Montar(kHeaderArquivo240, {ACobranca, primeiro, 0, 0}, 240));
        Remessa.push_back(Montar(kHeaderLote240, {ACobranca, primeiro, 0, 1}, 240));
        for (int i = 0; i < n; ++i) {
            const TbsTitulo& t = ACobranca.Titulos()[i];
            ConferirBanco(t, naoPertence(t));
            // The last two values are the title's 0-based index, from which the segment numbers
            // come, and the number of lines already written. The size is read before the new line
            // is pushed.
            Remessa.push_back(Montar(kSegmentoP, {ACobranca, t, i, static_cast<int>(Remessa.size())}, 240));
            Remessa.push_back(Montar(kSegmentoQ, {ACobranca, t, i, static_cast<int>(Remessa.size())}, 240));
        }
        Remessa.push_back(Montar(kTrailerLote240, {ACobranca, primeiro, n, static_cast<int>(Remessa.size())}, 240));
        Remessa.push_back(Montar(kTrailerArquivo240, {ACobranca, primeiro, n, static_cast<int>(Remessa.size())}, 240));
        return true;
    }

    // Checks the file from the outside in, first header, then line ends and lot, and only then
    // reads titles. It takes a single lot: the header of a second one would be met in the detail
    // loop and refused there.
    bool LerRetornoCNAB240(TbsCobranca& ACobranca, const std::vector<std::string>& Retorno) const
    {
        ACobranca.Titulos().Clear();
        if (Retorno.empty())
            throw rtl::Exception(kRetornoVazio);
        const std::string& header = Retorno[0];
        if (rtl::Length(header) != 240) {
            ACobranca.LayoutArquivo = laOutro;
            throw rtl::Exception("Tamanho de registro diferente de 240 bytes. Tamanho = " + Tamanho(header) +
                                 " bytes");
        }
        ACobranca.LayoutArquivo = laCNAB240;
        // Column 143 holds 1 in the header this class writes, so a remittance handed in as a
        // return is refused here.
        if (rtl::Copy(header, 143, 1) != "2")
            throw rtl::Exception(ACobranca.NomeArquivo +
                                 " não é um arquivo de retorno de cobrança com layout CNAB240");
        if (rtl::Copy(header, 1, 3) != kBanco.codigo)
            throw rtl::Exception(MensagemBanco104("Este não é um retorno de cobrança do banco "));
        if (rtl::Copy(header, 8, 1) != "0")
            throw rtl::Exception(
                "Este não é um registro HEADER válido para arquivo de retorno de cobrança com layout CNAB240");
        ConferirLinhas(Retorno, 240, 8, "9");
        if (rtl::Copy(Retorno[1], 9, 3) != "T01")
            throw rtl::Exception("Este não é um lote de retorno de cobrança");
        const std::size_t fim = Retorno.size() - 2;
        if (fim < 2 || rtl::Copy(Retorno[fim], 8, 1) != "5")
            throw rtl::Exception("Linha " + std::to_string(fim + 1) +
                                 ", posição 8: o lote não termina com o registro trailer do lote");

        // Serves as a model: it is filled once from the file header and then assigned to each
        // title, as the T and U lines don't repeat the beneficiary. The last value given to
        // TbsRetorno is the line number counted from 1.
        TbsTitulo beneficiario;
        TbsRetorno h{ACobranca, beneficiario, 1};
        Ler(kHeaderArquivoLido240, header, h);
        // The header table does not store the bank code, so it is set here from the constant it
        // was compared with above.
        beneficiario.Cedente().ContaBancaria().Banco().SetCodigo(kBanco.codigo);
        TbsRetorno lote{ACobranca, beneficiario, 2};
        Ler(kHeaderLoteLido240, Retorno[1], lote);

        // A T opens a title, which its U completes; other segments are
        // passed over. A U must follow its T.
        std::size_t i = 2;
        const auto segmento = [&](std::size_t k) { return rtl::Copy(Retorno[k], 14, 1); };
        // With the segments T, U, Y, T, U at indexes 2 to 6, the first pass takes two lines, the
        // second skips the Y and the third takes the last two, giving two titles. Each pass moves
        // i forward or throws.
        while (i < fim) {
            if (rtl::Copy(Retorno[i], 8, 1) != "3")
                throw rtl::EConvertError("Linha " + std::to_string(i + 1) + ", posição 8: '" +
                                         rtl::Copy(Retorno[i], 8, 1) + "' não é um registro de detalhe");
            const std::string s = segmento(i);
            if (s == "U")
                throw rtl::EConvertError("Linha " + std::to_string(i + 1) + ", posição 14: segmento U sem segmento T");
            if (s != "T") {
                ++i;
                continue;
            }
            TbsTitulo t;
            // The model goes in first so that the fields read from T are laid over it; assigned
            // afterwards, it would overwrite them.
            t.Assign(beneficiario);
            TbsRetorno onde{ACobranca, t, static_cast<int>(i + 1)};
            Ler(kSegmentoTLido, Retorno[i], onde);
            ++i;
            // The bound keeps the lot trailer from being taken for a U. When the next line is
            // something else, i stays on it for the next pass to judge, and the title goes in with
            // the T alone.
            if (i < fim && rtl::Copy(Retorno[i], 8, 1) == "3" && segmento(i) == "U") {
                TbsRetorno u{ACobranca, t, static_cast<int>(i + 1)};
                Ler(kSegmentoULido, Retorno[i], u);
                ++i;
            }
            // Added only after both segments are read, so an error in either keeps this title out
            // of the batch, while those completed earlier stay in.
            ACobranca.Titulos().Add(t);
        }
        return true;
    }

    // One line per title between a header and a trailer. The bank is checked title by title just
    // before its line is built, so a foreign title stops the file at that point.
    bool GerarRemessaCNAB400(TbsCobranca& ACobranca, std::vector<std::string>& Remessa) const
    {
        Remessa.clear();
        const int n = ACobranca.Titulos().Count();
        const TbsTitulo& primeiro = ACobranca.Titulos()[0];
        Remessa.reserve(static_cast<std::size_t>(n) + 2);
        Remessa.push_back(Montar(kHeader400, {ACobranca, primeiro, 0, 0}, 400));
        // The tables of this layout number their lines from the index and the title count, so
        // details must be written in batch order, one line each, or the numbers would not match.
        for (int i = 0; i < n; ++i) {
            const TbsTitulo& t = ACobranca.Titulos()[i];
            ConferirBanco(t, MensagemBanco104("Titulo não pertence ao banco "));
            Remessa.push_back(Montar(kDetalhe400, {ACobranca, t, i, static_cast<int>(Remessa.size())}, 400));
        }
        Remessa.push_back(Montar(kTrailer400, {ACobranca, primeiro, n, static_cast<int>(Remessa.size())}, 400));
        return true;
    }

    // Repeats the checks on emptiness and length that LerRetorno has made, so it does not depend
    // on its caller for them. Titles are then built one by one directly in the batch.
    bool LerRetornoCNAB400(TbsCobranca& ACobranca, const std::vector<std::string>& Retorno) const
    {
        ACobranca.Titulos().Clear();
        if (Retorno.empty())
            throw rtl::Exception(kRetornoVazio);
        const std::string& header = Retorno[0];
        if (rtl::Length(header) != 400) {
            ACobranca.LayoutArquivo = laOutro;
            throw rtl::Exception("Tamanho de registro diferente de 400 bytes. Tamanho = " + Tamanho(header) +
                                 " bytes");
        }
        ACobranca.LayoutArquivo = laCNAB400;
        // Checks kind and service at once. A remittance written with kHeader400 starts with
        // 01REMESSA01 and fails here.
        if (rtl::Copy(header, 1, 19) != "02RETORNO01COBRANCA")
            throw rtl::Exception(ACobranca.NomeArquivo +
                                 " não é um arquivo de retorno de cobrança com layout CNAB400");
        if (rtl::Copy(header, 77, 3) != kBanco.codigo)
            throw rtl::Exception(MensagemBanco104("Este não é um retorno de cobrança do banco "));
        ConferirLinhas(Retorno, 400, 1, "9");

        // Needed only because Ler works on a title as well as a batch; the header table writes
        // nothing to it and it is not added to the titles.
        TbsTitulo cabecalho;
        TbsRetorno h{ACobranca, cabecalho, 1};
        Ler(kHeaderLido400, header, h);
        // Taken once from columns 47 to 76, a start of 47 and a length of 30, and trimmed of the
        // padding before it is given to each title.
        const std::string nome = rtl::Trim(rtl::Copy(header, 47, 30));
        // Leaves out the header and the trailer. It is an upper limit, as lines that don't start
        // with 1 add no title.
        ACobranca.Titulos().Reservar(static_cast<int>(Retorno.size()) - 2);
        // Starts after the header and stops before the last line, the trailer. Adding 1 to i,
        // rather than subtracting from the size, keeps the unsigned arithmetic from wrapping.
        for (std::size_t i = 1; i + 1 < Retorno.size(); ++i) {
            if (Retorno[i].compare(0, 1, "1") != 0)
                continue;
            // The title enters the list before it is read and is then filled in place through the
            // reference. If reading throws, it therefore stays in the batch partly filled, unlike
            // in the CNAB 240 reader.
            ACobranca.Titulos().Insert(ACobranca.Titulos().Count(), std::make_unique<TbsTitulo>());
            TbsTitulo& t = ACobranca.Titulos()[ACobranca.Titulos().Count() - 1];
            TbsRetorno onde{ACobranca, t, static_cast<int>(i + 1)};
            Ler(kDetalheLido400, Retorno[i], onde);
            // The bank code and the name are not in the detail table, so they are added to each
            // title from the constant and the header.
            t.Cedente().ContaBancaria().Banco().SetCodigo(kBanco.codigo);
            t.Cedente().Nome = nome;
        }
        return true;
    }
};

// Gives the caller ownership of a new rule object, seen only through the TbsRegraBanco interface.
std::unique_ptr<TbsRegraBanco> NovoTbsBanco104() { return Novo<TbsBanco104>(); }
