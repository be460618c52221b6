// Banco FINAXIS: the "P" family.
#include "billing/banks/bsCobBancos.h"
#include "billing/banks/bsCobFamilias.h"

namespace {
using namespace bsBanco;

// Sets out the slip of bank 094 as constant tables: RegraP's digit over carteira and nosso número,
// the free field and the printed texts, gathered in kLinha for the closing macro.
constexpr TbsDadosBanco kBanco{"094", "Banco FINAXIS", TArquivos::Falso};
constexpr TbsCampo kDigitoCampos[] = {Z(Carteira, 2), Z(NossoNumero, 10)};
constexpr TbsCalculo kDigito{RegraP, kDigitoCampos};
// Widths must total the free field's 25 positions: 12 + 10 + 2 + 1.
constexpr TbsCampo kCampoLivre[] = {Z(CodigoCedente, 12), Z(NossoNumero, 10), Z(Carteira, 2), K("3")};
constexpr TbsCampo kNossoNumero[] = {Z(NossoNumeroInicio<10>, 10), K("-"), S(DV)};
constexpr TbsLinha kLinha{kDigito, kCampoLivre, nullptr,
                          {Definir(kAgenciaCedenteP), Definir(kNossoNumero), Definir(kCarteiraZ2), Definir(kDM),
                           SeNaoVazio(kUsoZ7)}};

} // namespace

BSCOB_REGRA_DA_LINHA(094, kBanco, kLinha)
