/*
 * Describes the slip of bank 021 as differences from the common layout and fills it from a title.
 * The tables are gathered in kVariante, which the constructor hands to TBoleto to be applied once.
 * TPreenchimento021 then overrides the steps of the common filling where this bank differs, and
 * PreencherBoleto021 runs it on a layout already built.
 */
#include "billing/slips/bsBoleto021.h"

#include "billing/slips/bsBoleto5Preenchimento.h"
#include "billing/slips/bsBoleto5Tabelas.h"
#include "platform/rtl/SysUtils.h"

namespace {

using namespace boleto;
constexpr int M = kMantem;

// Full element names. Each must exist in the common layout, since a lookup that fails throws while
// the slip is being built.
constexpr const char* kRemovidos[] = {
    "txtNomeBancoEntrega", "txtNomeBanco", "txtNomeBanco2", "txtNomeBanco3", "ImgQRCode", "ImgQRCode2", "ImgQRCode3",
};

// The instruction boxes shrink to make room for the ASBACE line: on the payer receipt 144 + 96 =
// 240, where txtChaveASBACE1 starts.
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

// The common logos are dropped before kNovos is added, which frees the name imgNomebancoFibra2 for
// reuse here.
constexpr Variante kVariante{
    {187, 367, 339, 378}, false, kRemovidos, kMudancas, kNovos, {},
};

} // namespace

TBoleto021::TBoleto021() : TBoleto(kVariante) {}

namespace {

// The bank's logo without a name, the captions as designed, the ASBACE key
// of the barcode under the instructions, no QR code.
class TPreenchimento021 : public TPreenchimentoBoleto {
public:
    using TPreenchimentoBoleto::TPreenchimentoBoleto;

protected:
    std::vector<std::string> LinhasCorrespondente320() const override { return {}; }
    // Reading the barcode sets the title's ASBACE key.
    void AntesDasPartes() override { t_.CodigoBarra(); }
    void Logo(TParteBoleto p) override { SoLogoDoBanco(p); }
    std::string LegendaLocalPagamento(TParteBoleto p) override { return E("lblLocalPagamento", p).Caption; }
    // The correspondents change the name on the registration slip only.
    std::string NomeCedente(TParteBoleto p) const override
    {
        // Only the registration slip takes the common rule; the other parts print the
        // beneficiary's own name in capitals.
        if (p == pbFicha)
            return TPreenchimentoBoleto::NomeCedente(p);
        return rtl::AnsiUpperCase(t_.Cedente().Nome);
    }
    // The compensation slip never shows the address line.
    void Endereco(TParteBoleto p) override
    {
        if (p == pbCompensacao)
            PosicionarEndereco(p, false);
        else
            TPreenchimentoBoleto::Endereco(p);
    }
    void QrCode(TParteBoleto) override {}
    void Proprias(TParteBoleto p) override
    {
        // Indexed by part. The delivery receipt has no ASBACE element, so its slot is null and
        // this step must run for the three full parts only.
        static constexpr const char* kChaves[] = {nullptr, "txtChaveASBACE1", "txtChaveASBACE2", "txtChaveASBACE3"};
        E(kChaves[p]).Caption = "CHAVE ASBACE: " + t_.ChaveASBACE;
    }
};

} // namespace

void PreencherBoleto021(TbsTitulo& ATitulo, TBoleto021& ABoleto)
{
    TPreenchimento021(ATitulo, ABoleto).Executar();
}
