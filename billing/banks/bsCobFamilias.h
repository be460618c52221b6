#pragma once
// What the banks of one family share: the check digit and free field of
// the modulo-10 family (707, 246, 212, 643, 224, 604, 594, 637) and of the
// "P" family (457, 133, 274, 329), and the beneficiary text of the latter.
#include "billing/banks/bsCobBanco.h"

namespace bsBanco {

inline constexpr TbsCampo kDigitoM10Campos[] = {Z(Agencia, 4), Z(Carteira, 3), Z(NossoNumero, 10)};
inline constexpr TbsCalculo kDigitoM10{Modulo10, kDigitoM10Campos};
inline constexpr TbsCampo kCampoLivreM10[] = {Z(Agencia, 4), Z(Carteira, 3), Z(CodigoConvenio, 7),
                                              Z(NossoNumero, 10), S(DV)};

inline constexpr TbsCampo kDigitoP11Campos[] = {Z(Carteira, 2), Z(NossoNumero, 11)};
inline constexpr TbsCalculo kDigitoP11{RegraP, kDigitoP11Campos};
inline constexpr TbsCampo kCampoLivreP[] = {Z(Agencia, 4), Z(Carteira, 2), Z(NossoNumero, 11), Z(NumeroConta, 7),
                                            K("0")};
inline constexpr TbsCampo kAgenciaCedenteP[] = {Z(Agencia, 4), K("-"), S(DigitoAgencia), K("/"), W(CodigoCedente, 7),
                                                K("-"), S(DigitoCodigoCedente)};
inline constexpr TbsCampo kNossoNumeroP[] = {Z(Carteira, 2), K("/"), Z(NossoNumero, 11), K("-"), S(DV)};
// 457, 133, 274 and 208's slip.
inline constexpr TbsLinha kLinhaP{kDigitoP11, kCampoLivreP, nullptr,
                                  {Definir(kAgenciaCedenteP), Definir(kNossoNumeroP), Definir(kCarteiraZ2),
                                   Definir(kDM), Definir(kUsoGuardado)}};

} // namespace bsBanco
