// SUDAMERIS: a modulo-10 digit after the beneficiary code instead of the
// nosso número's.
#include "billing/banks/bsCobBancos.h"
#include "billing/banks/bsCobFamilias.h"

namespace {
using namespace bsBanco;

// One row serves the bank, with two separate digits. The one kept as the row's check digit covers
// portfolio and nosso número and appears in neither the free field nor the slip texts below. The
// other, kDigitao, is computed where it is needed and stands in both the free field and the agency
// text.
constexpr TbsDadosBanco kBanco{"347", "SUDAMERIS", TArquivos::MensagemRemessaNoRetorno};

struct EspecieCodigo {
    TEspecieDocumento especie;
    const char* codigo;
};
constexpr EspecieCodigo kEspecies[] = {
    {edDuplicataMercantil, "01"}, {edDuplicataMercantialIndicacao, "01"}, {edDuplicataServico, "08"},
    {edDuplicataServicoIndicacao, "08"}, {edNotaSeguro, "03"}, {edRecibo, "05"},
};
// Returns the code of the first entry that matches. A species outside the table gives an empty
// text, and since the row sets the species unconditionally, the slip then shows none.
std::string Especie(const TbsTitulo& t)
{
    for (const EspecieCodigo& e : kEspecies)
        if (e.especie == t.EspecieDocumento)
            return e.codigo;
    return {};
}

constexpr TbsCampo kDigitoCampos[] = {Z(Carteira, 2), Z(NossoNumero, 6)};
constexpr TbsCalculo kDigito{Modulo11Peso9, kDigitoCampos};
// The order matters, because the weights go by position: 13 + 4 + 7 = 24 digits with the nosso
// número first, although the free field puts it last.
constexpr TbsCampo kDigitaoCampos[] = {Z(NossoNumero, 13), Z(Agencia, 4), Z(CodigoCedente, 7)};
constexpr TbsCalculo kDigitao{Modulo10, kDigitaoCampos};
// 4 + 7 + 1 + 13 = 25 positions.
constexpr TbsCampo kCampoLivre[] = {Z(Agencia, 4), Z(CodigoCedente, 7), D(kDigitao), Z(NossoNumero, 13)};
constexpr TbsCampo kAgenciaCedente[] = {Z(Agencia, 4), K("."), Z(CodigoCedente, 7), K("."), D(kDigitao)};
constexpr TbsCampo kNossoNumero[] = {Z(NossoNumero, 13)};
constexpr TbsCampo kEspecie[] = {S(Especie)};
constexpr TbsLinha kLinha{kDigito, kCampoLivre, nullptr,
                          {Definir(kAgenciaCedente), Definir(kNossoNumero), Definir(kCarteiraL2), Definir(kEspecie),
                           Definir(kUsoAparado)}};

} // namespace

BSCOB_REGRA_DA_LINHA(347, kBanco, kLinha)
