/*
 * Describes the slip of bank 104 as differences from the common layout and fills it from a title.
 * kVariante joins the tables of removed, changed and added elements and of moved rules, and the
 * constructor passes it to TBoleto. TPreenchimento104 then replaces the captions and steps that
 * differ, and must agree with those tables about which elements still exist.
 */
#include "billing/slips/bsBoleto104.h"

#include "billing/slips/bsBoleto5Preenchimento.h"
#include "billing/slips/bsBoleto5Tabelas.h"

namespace {

using namespace boleto;
using report::TReportItem;
constexpr int M = kMantem;

// QRLabel1 to QRLabel3 are the CIP captions, whose names do not follow the usual suffixes.
// txtLinhaDigitavel goes because txtLinhaDigitavel4 takes its place.
constexpr const char* kRemovidos[] = {
    "txtCIP", "txtCip2", "txtCIP3", "QRLabel1", "QRLabel2", "QRLabel3", "ImgQRCode", "ImgQRCode2", "ImgQRCode3",
    "txtLinhaDigitavel", "lblReciboPagador",
};

// With 0 the name is that of one element; with RFC it is a base name applied to the three full
// parts. QRShape1 drops from 343 to 380 to clear the service note, which ends at 343 + 36 = 379.
constexpr Mudanca kMudancas[] = {
    {"txtNomeBancoEntrega", 0, {3, 15, 137, 16}, nullptr, 9, true},
    {"txtNomeBanco", 0, {0, 10, 136, 19}, nullptr, 10, true},
    {"txtNomeBanco3", 0, {0, 10, 136, 19}, nullptr, 10, true},
    {"lblReciboSacado", 0, {581, 1, 125, 19}, nullptr, 9, kMantem, Dir},
    {"QRShape1", 0, {M, 380, M, M}},
    {"lblLocalPagamento", RFC, {M, M, M, M}, "Local de Pagamento"},
    {"lblEspecieMoeda", RFC, {172, M, 55, M}, "Espécie Moeda"},
    {"txtEspecieMoeda", RFC, {172, M, 55, M}},
    {"lblQuantidadeMoeda", RFC, {M, M, M, M}, "Quantidade Moeda "},
    {"lblValorMoeda", RFC, {M, M, M, M}, "xValor"},
    {"lblValorDescontoAbatimento", RFC, {M, M, M, M}, "(-) Desconto"},
    {"lblOutrasDeducoes", RFC, {M, M, M, M}, "(-) Outras Deduções/Abatimentos"},
    {"lblMoraMulta", RFC, {M, M, M, M}, "(+) Mora/Multa/Juros"},
    {"lblDataDocumento", RFC, {M, M, 99, M}},
    {"txtDataDocumento", RFC, {M, M, 100, M}},
    {"lblNumeroDocumento", RFC, {116, M, M, M}},
    {"txtNumeroDocumento", RFC, {113, M, M, M}},
    {"lblCarteira", RFC, {116, M, M, M}},
    {"txtCarteira", RFC, {113, M, M, M}},
    {"txtInstrucoes", RFC, {M, M, 500, M}, nullptr, 6},
    {"imgCodigoBarras3", 0, {21, 316, 413, 50}},
};

// Some of these names, such as imgNomeBanco, also belong to common logos, so the common logos must
// be gone before these are added.
constexpr ElementoParte kNovos[] = {
    {Entrega, "imgNomeBancoEntrega", Im, {3, 3, 136, 32}, "104", 10, false, Esq},
    {Recibo, "imgNomeBanco", Im, {1, 2, 134, 32}, "104", 10, false, Esq},
    {Ficha, "imgNomeBanco2", Im, {1, -1, 132, 32}, "104", 10, false, Esq},
    {Compensacao, "imgNomeBanco3", Im, {1, 2, 132, 32}, "104", 10, false, Esq},
    // Outside the part, and never printed.
    {Recibo, "imgNomeBancox3", Im, {1, 721, 132, 32}, "", 10, false, Esq, report::skMiddleLine, true, false},
    {Recibo, "txtLinhaDigitavel4", Lb, {224, 16, 481, 19}, "Linha Digitável", 12, false, Centro},
    {Recibo, "QRMemo1", Mm, {43, 343, 633, 36},
     "SAC CAIXA: 0800 726 0101 (informações, reclamações, sugestões e elogios)\n"
     "Para pessoas com deficiência auditiva ou de fala: 0800 726 2492\n"
     "Ouvidoria: 0800 725 7474    www.caixa.gov.br",
     7, false, Centro},
};

// The CIP cell's rule goes, and the document-date and species cells narrow.
constexpr MudancaRegra kRegras[] = {{RFC, 96, kRemovida}, {RFC, 125, 110}, {RFC, 126, 110}, {RFC, 180, 168}};

// The payer receipt grows from 367 to 390 for the service note. The date rule is listed at both
// 125 and 126 because it stands at 126 on the registration slip and at 125 on the other two full
// parts.
constexpr Variante kVariante{
    {187, 390, 339, 380}, false, kRemovidos, kMudancas, kNovos, kRegras,
};

} // namespace

TBoleto104::TBoleto104() : TBoleto(kVariante) {}

namespace {

// The bank's logo alone in every part, its own captions, the digitable line
// always atop the payer receipt, no QR code and no CIP.
class TPreenchimento104 : public TPreenchimentoBoleto {
public:
    using TPreenchimentoBoleto::TPreenchimentoBoleto;

protected:
    void Logo(TParteBoleto p) override
    {
        SoLogoDoBanco(p);
        TReportItem& nome = E("txtNomeBanco", p);
        nome.Caption = conta_.Banco().Nome();
        nome.Caption.clear();
    }
    std::string LegendaLocalPagamento(TParteBoleto) override { return "Local de Pagamento"; }
    std::string LegendaInstrucoes(TParteBoleto p) const override
    {
        // Any value other than "S", the empty one included, names the beneficiary as responsible.
        if (conta_.BoletoResponsabilidade != "S")
            return "Instruções (Texto de Responsabilidade do Beneficiário)";
        return p == pbFicha ? "Instruções (Texto de Responsabilidade do Sacador/Avalista.)"
                            : "Instruções (Texto de Responsabilidade do Sacador/Avalista)";
    }
    // The CIP cells and QR images are removed by kRemovidos, so these two steps are left empty.
    // Putting the elements back means restoring the steps too.
    void Cip(TParteBoleto) override {}
    void QrCode(TParteBoleto) override {}
    void CabecalhoRecibo() override
    {
        // The digitable line has its own element here, so the receipt title stays enabled beside
        // it instead of giving way.
        E("lblReciboSacado").Enabled = true;
        E("txtLinhaDigitavel4").Caption = t_.CodigoBarra()->LinhaDigitavel();
    }
};

} // namespace

void PreencherBoleto104(TbsTitulo& ATitulo, TBoleto104& ABoleto)
{
    TPreenchimento104(ATitulo, ABoleto).Executar();
}
