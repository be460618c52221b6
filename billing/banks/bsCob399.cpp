// HSBC: registered and unregistered titles have rows of their own, and the
// account of a registered one depends on the correspondent 637.
#include <cmath>
#include <cstdint>

#include "billing/banks/bsCobBancos.h"
#include "billing/banks/bsCobFamilias.h"

namespace {
using namespace bsBanco;

// Each title is matched to one of seven rows by its registration, its correspondent bank and the
// length of its account digit. LinhaDe turns these into an index into kLinhas, so the order of
// that table is part of the logic. The class also offers the julian date calculation by name,
// through its table of operations.
constexpr TbsDadosBanco kBanco{"399", "HSBC", TArquivos::Mensagem};

// Drops the last three characters: "1234567890123" gives "1234567890".
std::string NossoNumeroSemFinal(const TbsTitulo& t)
{
    return rtl::Copy(t.NossoNumero, 1, rtl::Length(t.NossoNumero) - 3);
}

constexpr TbsCampo kNN10[] = {Z(NossoNumero, 10)};
constexpr TbsCalculo kDigitoRegistrado{Modulo11Peso7, kNN10};
// The unregistered digit is taken over the number as stored, the registered one over width 10.
constexpr TbsCampo kNNGuardado[] = {S(NossoNumero)};
constexpr TbsCalculo kDigitoSemRegistro{Modulo11Peso9, kNNGuardado};

// The registered free field by the account's form.
constexpr TbsCampo kCampoLivre637Um[] = {Z(NossoNumero, 10), D(kDigitoRegistrado), Z(Agencia, 4), Z(NumeroConta, 6),
                                         S(DigitoConta), K("001")};
// Here the account digit goes in as stored. The other parts come to 10 + 1 + 4 + 5 + 3 = 23, so it
// must have two characters to fill the 25 positions; a one-character digit uses the layout above,
// with the account at width 6.
constexpr TbsCampo kCampoLivre637[] = {Z(NossoNumero, 10), D(kDigitoRegistrado), Z(Agencia, 4), Z(NumeroConta, 5),
                                       S(DigitoConta), K("001")};
constexpr TbsCampo kCampoLivre[] = {Z(NossoNumero, 10), D(kDigitoRegistrado), Z(Agencia, 4), Z(NumeroConta, 5),
                                    Z(DigitoConta, 2), K("001")};
// 7 + 13 + 4 + 1 = 25 positions.
constexpr TbsCampo kCampoLivreSemRegistro[] = {Z(CodigoCedente, 7), Z(NossoNumeroSemFinal, 13), Z(DataJuliana, 4),
                                               K("2")};

constexpr TbsCampo kAgencia637Um[] = {Z(Agencia, 4), K("/"), Z(NumeroConta, 6), K("-"), S(DigitoConta)};
constexpr TbsCampo kAgencia[] = {Z(Agencia, 4), K("/"), Z(NumeroConta, 5), K("-"), Z(DigitoConta, 2)};
constexpr TbsCampo kNossoNumero[] = {Z(NossoNumero, 10), K("-"), S(DV)};
// Only a title registered as 1 prints the bank's texts; the species is
// emptied for every title.
constexpr TbsFormato kFormato637Um{Definir(kAgencia637Um), Definir(kNossoNumero), Manter(), Definir(kVazio),
                                   Definir(kUsoAparado)};
constexpr TbsFormato kFormatoRegistrado{Definir(kAgencia), Definir(kNossoNumero), Manter(), Definir(kVazio),
                                        Definir(kUsoAparado)};
constexpr TbsFormato kSoEspecie{Manter(), Manter(), Manter(), Definir(kVazio), Manter()};

// Rows 0 to 2 are for titles registered as 1, rows 3 to 5 for other registered ones, and row 6 for
// unregistered ones. Each group of three runs: 637 with a one-character account digit, 637 with
// any other, not 637. LinhaDe and the constructor use these positions, so a moved row means
// changing both.
constexpr TbsLinha kLinhas[] = {
    {kDigitoRegistrado, kCampoLivre637Um, nullptr, kFormato637Um},
    {kDigitoRegistrado, kCampoLivre637, nullptr, kFormatoRegistrado},
    {kDigitoRegistrado, kCampoLivre, nullptr, kFormatoRegistrado},
    {kDigitoRegistrado, kCampoLivre637Um, nullptr, kSoEspecie},
    {kDigitoRegistrado, kCampoLivre637, nullptr, kSoEspecie},
    {kDigitoRegistrado, kCampoLivre, nullptr, kSoEspecie},
    {kDigitoSemRegistro, kCampoLivreSemRegistro, nullptr, kSoEspecie},
};

} // namespace

class TbsBanco399 : public TbsBancoPadrao {
public:
    TbsBanco399() : TbsBancoPadrao(kBanco, kLinhas[2]) {}

    const TbsOperacoes& Operacoes() const override
    {
        // Built on the first call and shared by all instances afterwards, so the returned
        // reference stays valid.
        static const TbsOperacoes tabela =
            OperacoesPadrao<TbsBanco399>().Com("DataJuliano", &TbsBanco399::DataJuliano).Tabela();
        return tabela;
    }

    // The day of the year times ten plus the last digit of the year.
    int DataJuliano(rtl::TDateTime DT) const
    {
        std::uint16_t ano = 0, mes = 0, dia = 0;
        rtl::DecodeDate(DT, ano, mes, dia);
        // floor drops the time of day, so every hour of a date gives the same result. The 1 added
        // makes 1 January day 1: 10 February 2025 is day 41 and returns 41 * 10 + 5 = 415.
        const int diaDoAno = static_cast<int>(std::floor(DT) - rtl::EncodeDate(ano, 1, 1)) + 1;
        return diaDoAno * 10 + ano % 10;
    }

protected:
    const TbsLinha& LinhaDe(const TbsTitulo& t) const override
    {
        // Must come before the index below, which would take 0 for a registered title of the
        // second group.
        if (t.CobrancaRegistrada == 0)
            return kLinhas[6];
        const TbsContaBancaria& c = t.Cedente().ContaBancaria();
        // A title registered as 2 with correspondent 637 and a one-character digit gets 3 + 0, row
        // 3; one registered as 1 without 637 gets 0 + 2, row 2.
        const int conta = c.BancoCorrespondente != "637" ? 2 : rtl::Length(c.DigitoConta) == 1 ? 0 : 1;
        return kLinhas[(t.CobrancaRegistrada == 1 ? 0 : 3) + conta];
    }
};

std::unique_ptr<TbsRegraBanco> NovoTbsBanco399() { return Novo<TbsBanco399>(); }
