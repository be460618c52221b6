// BRADESCO: the check digit and free field change with the correspondent
// bank; with 422 they carry the current year of the clock.
#include "billing/banks/bsCob237.h"

namespace {
using namespace bsBanco;

// The correspondent bank of a title selects one of five rows, and each row joins a check digit, a
// free field and the texts printed on the slip. LinhaDe makes that choice from the beneficiary's
// bank account each time it is called. The table reaches the class as a reference through the
// constructor, so a derived bank can keep the selection and change the rows, but its table must
// outlive the rule.
constexpr TbsDadosBanco kBanco{"237", "BRADESCO S.A.", TArquivos::Falso};

// The digit of the remainders of weights 2 to 9 over eight digits.
std::string Restos(const TbsTitulo& t) { return Restos9(AjustarTexto(t.NossoNumero, 8, false, U'0')); }
// Takes the stored number as it is, while Restos first brings it to eight digits.
std::string RestosGuardado(const TbsTitulo& t) { return Restos9(t.NossoNumero); }

constexpr TbsCampo kDigito320Campos[] = {Z(Carteira, 2), Z(CodigoAgenciaCorrespondente, 2), Z(NossoNumero, 9)};
// The Restos digit is part of the input here, so the check digit covers it as well as the year.
constexpr TbsCampo kDigito422Campos[] = {Z(Carteira, 2), S(AnoCorrente), Z(NossoNumero, 8), S(Restos)};

// 4 + 2 + 11 + 7 + 1 = 25, the full length of a free field.
constexpr TbsCampo kCampoLivreCedente[] = {Z(Agencia, 4), Z(Carteira, 2), Z(NossoNumero, 11), Z(CodigoCedente, 7),
                                           K("0")};
// The fixed widths come to 4 + 2 + 8 + 7 + 1 = 22, which leaves three of the 25 positions for the
// year and the Restos digit.
constexpr TbsCampo kCampoLivre422[] = {Z(Agencia, 4),  Z(Carteira, 2),    S(AnoCorrente), Z(NossoNumero, 8),
                                       S(Restos),      Z(NumeroConta, 7), K("0")};

constexpr TbsCampo kNossoNumeroPadrao[] = {Z(Carteira, 3), K("/"), Z(NossoNumeroInicio<4>, 4), K("/"),
                                           Z(NossoNumero, 7), K("-"), S(DV)};
constexpr TbsCampo kNossoNumero422[] = {Z(Carteira, 2),     K("/"),           Z(AnoCorrente, 2), Z(NossoNumero, 8),
                                        S(RestosGuardado), K("-"), S(DV)};
constexpr TbsCampo kUso422[] = {S(UsoBanco422)};

constexpr TbsFormato kFormatoPadrao{Definir(kAgenciaCedenteP), Definir(kNossoNumeroPadrao), Definir(kCarteiraZ3),
                                    Definir(kDM), SeNaoVazio(kUsoZ7)};
constexpr TbsFormato kFormato422{Definir(kAgenciaCedenteP), Definir(kNossoNumero422), Definir(kCarteiraZ2),
                                 Definir(kDM), Definir(kUso422)};
constexpr TbsFormato kFormato{Definir(kAgenciaCedenteP), Definir(kNossoNumeroP), Definir(kCarteiraZ2), Definir(kDM),
                              Definir(kUsoGuardado)};

} // namespace

// Trimming comes before the test, so a text made only of blanks also gives the default.
std::string UsoBanco422(const TbsTitulo& t)
{
    const std::string uso = rtl::Trim(t.Cedente().ContaBancaria().UsoBanco);
    return uso.empty() ? "CIP130" : uso;
}

// Being constinit, the table holds its values before any dynamic initializer runs, so another
// file's table can copy from it at startup whatever the link order.
constinit const TbsLinhasCorrespondente kLinhas237{
    {kDigitoP11, kCampoLivreP, nullptr, kFormatoPadrao},
    {kDigitoP11, kCampoLivreP, nullptr, kFormato},
    {{RegraP, kDigito320Campos}, kCampoLivreP, nullptr, kFormato},
    {{RegraP, kDigito422Campos}, kCampoLivre422, nullptr, kFormato422},
    {kDigitoP11, kCampoLivreCedente, nullptr, kFormato},
};

const TbsLinha& TbsBanco237::LinhaDe(const TbsTitulo& t) const
{
    const TbsContaBancaria& c = t.Cedente().ContaBancaria();
    const std::string& corr = c.BancoCorrespondente;
    // The standard nosso-número rule counts only while no correspondent is set.
    if (corr.empty())
        return c.NossoNumeroRegraPadrao == 1 ? linhas_.semCorrespondentePadrao : linhas_.semCorrespondente;
    if (corr == "320")
        return linhas_.correspondente320;
    if (corr == "422")
        return linhas_.correspondente422;
    if (corr == "229" || corr == "707")
        return linhas_.correspondenteCedente;
    // A correspondent not named above, such as "001", ends here even when NossoNumeroRegraPadrao
    // is 1.
    return linhas_.semCorrespondente;
}

TbsBanco237::TbsBanco237() : TbsBanco237(kBanco, kLinhas237) {}

std::unique_ptr<TbsRegraBanco> NovoTbsBanco237() { return Novo<TbsBanco237>(); }
