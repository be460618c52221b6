// Banco do Brasil: a seven-character agreement takes a seventeen-digit
// nosso número, any other an eleven-digit one.
#include "billing/banks/bsCobBancos.h"
#include "billing/banks/bsCobFamilias.h"

namespace {
using namespace bsBanco;

constexpr TbsDadosBanco kBanco{"001", "Banco do Brasil SA", TArquivos::Mensagem};

constexpr TbsCampo kAgenciaCedente[] = {Z(Agencia, 4), K("-"), S(DigitoAgencia), K("/"), Z(CodigoCedente, 8), K("-"),
                                        S(DigitoCodigoCedente)};

constexpr TbsCampo kDigito17Campos[] = {Z(NossoNumero, 17)};
// The widths add up to 6 + 17 + 2 = 25, the fixed length of a boleto's free field. The long number
// leaves no room for the agency and beneficiary code that kCampoLivre11 carries.
constexpr TbsCampo kCampoLivre17[] = {K("000000"), Z(NossoNumero, 17), Z(Carteira, 2)};
constexpr TbsCampo kNossoNumero17[] = {Z(NossoNumero, 17), S(HifenDVImpresso)};
constexpr TbsLinha kLinha17{{Modulo11Peso9, kDigito17Campos}, kCampoLivre17, nullptr,
                            {Definir(kAgenciaCedente), Definir(kNossoNumero17), Definir(kCarteiraZ2), Definir(kDM),
                             Definir(kUsoAparado)}};

constexpr TbsCampo kDigito11Campos[] = {Z(NossoNumero, 11)};
// Also 25 positions, 11 + 4 + 8 + 2, so a change to one width must be made good in another.
constexpr TbsCampo kCampoLivre11[] = {Z(NossoNumero, 11), Z(Agencia, 4), Z(CodigoCedente, 8), Z(Carteira, 2)};
constexpr TbsCampo kNossoNumero11[] = {Z(NossoNumero, 11), S(HifenDVImpresso)};
constexpr TbsLinha kLinha11{{Modulo11Peso9, kDigito11Campos}, kCampoLivre11, nullptr,
                            {Definir(kAgenciaCedente), Definir(kNossoNumero11), Definir(kCarteiraZ2), Definir(kDM),
                             Definir(kUsoAparado)}};

} // namespace

class TbsBanco001 : public TbsBancoPadrao {
public:
    TbsBanco001() : TbsBancoPadrao(kBanco, kLinha11) {}

protected:
    // Chosen anew for each title, so one rule object serves both kinds of agreement. The length
    // must be exactly 7: an agreement of six or eight characters takes kLinha11, the layout the
    // constructor also hands to the base class.
    const TbsLinha& LinhaDe(const TbsTitulo& t) const override
    {
        return rtl::Length(t.Cedente().CodigoConvenio) == 7 ? kLinha17 : kLinha11;
    }
};

std::unique_ptr<TbsRegraBanco> NovoTbsBanco001() { return Novo<TbsBanco001>(); }
