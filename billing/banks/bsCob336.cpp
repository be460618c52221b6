// C6 BANK: the "P" family; the free field ends in the kind of printing.
#include "billing/banks/bsCobBancos.h"
#include "billing/banks/bsCobFamilias.h"

namespace {
using namespace bsBanco;

// One row joins a "P" digit over portfolio and nosso número to a free field of the bank's own,
// which closes with a flag taken from the title's kind of printing.
constexpr TbsDadosBanco kBanco{"336", "C6 BANK", TArquivos::Falso};
std::string TipoImpressao(const TbsTitulo& t) { return t.TipoImpressaoBoleto != 0 ? "4" : "3"; }
constexpr TbsCampo kDigitoCampos[] = {Z(Carteira, 3), Z(NossoNumero, 10)};
constexpr TbsCalculo kDigito{RegraP, kDigitoCampos};
// 12 + 10 + 2 + 1 = 25 positions. The portfolio has width 2 here but 3 in the digit's input and on
// the slip.
constexpr TbsCampo kCampoLivre[] = {Z(CodigoCedente, 12), Z(NossoNumero, 10), Z(Carteira, 2), S(TipoImpressao)};
constexpr TbsCampo kNossoNumero[] = {Z(Carteira, 3), Z(NossoNumero, 10), S(DV)};
constexpr TbsLinha kLinha{kDigito, kCampoLivre, nullptr,
                          {Definir(kAgenciaCedenteP), Definir(kNossoNumero), Definir(kCarteiraZ3), Definir(kDM),
                           Definir(kUsoGuardado)}};

} // namespace

BSCOB_REGRA_DA_LINHA(336, kBanco, kLinha)
