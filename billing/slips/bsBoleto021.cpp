#include "billing/slips/bsBoleto021.h"

#include "billing/slips/bsBoleto5Tabelas.h"

namespace {

using namespace boleto;
constexpr int M = kMantem;

constexpr const char* kRemovidos[] = {
    "txtNomeBancoEntrega", "txtNomeBanco", "txtNomeBanco2", "txtNomeBanco3", "ImgQRCode", "ImgQRCode2", "ImgQRCode3",
};

constexpr Mudanca kMudancas[] = {
    {"txtInstrucoes", 0, {M, M, M, 96}},
    {"txtInstrucoes2", 0, {M, M, M, 96}},
    {"txtInstrucoes3", 0, {M, M, M, 95}},
    {"lblReciboPagador", 0, {224, 0, 481, 19}},
};

constexpr ElementoParte kNovos[] = {
    {Entrega, "imgNomeBancoEntregaBanestes", Im, {2, 3, 136, 32}, "021", 10, false, Esq},
    {Recibo, "imgNomeBancoBanestes1", Im, {2, 2, 131, 32}, "021", 10, false, Esq},
    {Ficha, "imgNomeBancoBanestes2", Im, {1, 0, 132, 28}, "021", 10, false, Esq},
    {Compensacao, "imgNomeBancoBanestes3", Im, {4, 5, 128, 26}, "021", 10, false, Esq},
    // Empty: prints nothing.
    {Compensacao, "imgNomebancoFibra2", Im, {1, 2, 134, 32}, "", 10, false, Esq},
    {Recibo, "txtChaveASBACE1", Lb, {5, 240, 504, 12}, "CHAVE ASBACE", 6, true, Esq},
    {Ficha, "txtChaveASBACE2", Lb, {5, 236, 504, 12}, "CHAVE ASBACE", 6, true, Esq},
    {Compensacao, "txtChaveASBACE3", Lb, {5, 239, 504, 12}, "CHAVE ASBACE", 6, true, Esq},
};

constexpr Variante kVariante{
    {187, 367, 339, 378}, false, kRemovidos, kMudancas, kNovos, {},
};

} // namespace

TBoleto021::TBoleto021() : TBoleto(kVariante) {}
