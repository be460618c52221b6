// Banco Indusval; its files are the CNAB 400 of bsCobCNAB400.
#include "billing/banks/bsCobBancos.h"
#include "billing/banks/bsCobCNAB400.h"
#include "billing/banks/bsCobFamilias.h"

namespace {
using namespace bsBanco;

// A modulo-10 digit is taken over the nosso número but goes into neither the free field nor the
// slip text. The file handling comes from the CNAB 400 base class.
constexpr TbsDadosBanco kBanco{"653", "Banco Indusval S. A. - Voiter", TArquivos::Proprios};

constexpr TbsCampo kDigitoCampos[] = {Z(NossoNumero, 8)};
constexpr TbsCalculo kDigito{Modulo10, kDigitoCampos};
// 5 + 8 + 8 + 4 = 25 positions. The company is identified by CodigoEmpresaBanco, while the slip
// shows CodigoCedente.
constexpr TbsCampo kCampoLivre[] = {K("30000"), Z(NossoNumero, 8), Z(CodigoEmpresaBanco, 8), K("0000")};
constexpr TbsCampo kAgenciaCedente[] = {Z(Agencia, 4), K("/"), Z(CodigoCedente, 9), K("-"), S(DigitoCodigoCedente)};
constexpr TbsCampo kNossoNumero[] = {Z(NossoNumero, 8)};
constexpr TbsLinha kLinha{kDigito, kCampoLivre, nullptr,
                          {Definir(kAgenciaCedente), Definir(kNossoNumero), Definir(kCarteiraZ3), Definir(kDM),
                           Definir(kUsoAparado)}};

} // namespace

BSCOB_REGRA(653, TbsBancoCNAB400, kBanco, kLinha)
