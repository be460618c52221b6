/*
 * Builds and fills a slip layout as a set of differences over the common one. Constant tables list
 * what is left out, changed, added and ruled anew, and kVariante gathers them for the constructor
 * to hand to TBoleto. The fill is a subclass of the common step-by-step fill:
 * PreencherBoletoSemRegistro runs Executar, and the overrides here replace the steps in which this
 * slip differs. Tables and overrides depend on each other through element names, so a cell added,
 * renamed or removed in a table needs the matching step checked as well.
 */
#include "billing/slips/bsBoleto5SemRegistro.h"

#include "billing/slips/bsBoleto5Preenchimento.h"
#include "billing/slips/bsBoleto5Tabelas.h"
#include "platform/rtl/SysUtils.h"

namespace {

using namespace boleto;
// Short alias so that the rows below stay readable. The marker is a large negative number rather
// than 0 because 0 is a real coordinate here, as in the left edge of txtNomeBanco.
constexpr int M = kMantem;

// Full element names, one for each part. A fill step that asked for one of these would look for an
// element this layout lacks, so the address, CIP and QR code steps are overridden with empty
// bodies below.
constexpr const char* kRemovidos[] = {
    "QRLabel1", "QRLabel2", "QRLabel3", "txtCIP", "txtCip2", "txtCIP3",
    "txtEnderecoCedente", "txtEnderecoCedente2", "txtEnderecoCedente3", "ImgQRCode", "ImgQRCode2", "ImgQRCode3",
    "txtLinhaDigitavel", "lblReciboPagador",
};

// A row with part bits applies to that field in each of those parts; a row with 0 names a single
// element. An element may have two rows, each keeping what the other sets: lblDataDocumento gets
// its wording from the RFC row, and {2, 114, M, M} then moves it to left 2, top 114 with its size
// and text untouched.
constexpr Mudanca kMudancas[] = {
    // The older wording, in every part.
    {"QRLabel8", 0, {M, M, M, M}, "Cedente"},
    {"QRLabel9", 0, {M, M, M, M}, "Agência/Código Cedente"},
    {"QRLabel10", 0, {M, M, M, M}, "Sacado"},
    {"lblNomeCedente", RFC, {M, M, M, M}, "Cedente"},
    {"lblAgenciaCodigoCedente", RFC, {M, M, M, M}, "Agência/Código Cedente"},
    {"lblDataDocumento", RFC, {M, M, M, M}, "Data de Emissão"},
    {"lblSacado", RFC, {M, M, M, M}, "Sacado"},
    {"lblSacadoCPFCGC", RFC, {M, M, M, M}, "CPF/CNPJ do Sacado"},
    {"txtNomeBancoEntrega", 0, {2, 5, 137, 29}, nullptr, 9, true},
    // The payer receipt, row by row.
    {"lblReciboSacado", 0, {406, 14, 296, 19}, "Recibo do Sacado", 12, kMantem, Dir},
    {"txtNomeBanco", 0, {0, 5, 136, 30}},
    {"lblLocalPagamento", 0, {2, 37, 510, 19}},
    {"txtLocalPagamento", 0, {8, 46, 502, 15}},
    {"lblDataVencimento", 0, {608, 36, 53, 11}},
    {"txtDataVencimento", 0, {615, 46, 98, 17}, nullptr, 9, true, Centro},
    {"lblNomeCedente", 0, {2, 61, 510, 11}},
    {"txtNomeCedente", 0, {8, 71, 502, 15}},
    {"lblAgenciaCodigoCedente", 0, {516, 61, 190, 11}},
    {"txtAgenciaCodigoCedente", 0, {510, 71, 179, 15}},
    {"lblDataDocumento", 0, {2, 114, M, M}},
    {"lblNumeroDocumento", 0, {132, 114, M, M}},
    {"lblEspecieDocumento", 0, {234, 114, M, M}},
    {"lblAceite", 0, {314, 114, M, M}},
    {"lblDataProcessamento", 0, {386, 114, M, M}},
    {"txtDataDocumento", 0, {1, 126, 117, 15}},
    {"txtNumeroDocumento", 0, {128, 126, 103, 15}},
    {"txtEspecieDocumento", 0, {230, 126, 79, 15}},
    {"txtAceite", 0, {310, 126, 71, 15}},
    {"txtDataProcessamento", 0, {381, 126, 128, 15}},
    {"lblNossoNumero", 0, {516, 114, 190, 13}},
    {"txtNossoNumero", 0, {514, 126, 175, 15}},
    {"lblUsoBanco", 0, {2, 139, M, M}},
    {"lblCarteira", 0, {132, 139, M, M}},
    {"lblEspecieMoeda", 0, {184, 140, M, M}},
    {"lblQuantidadeMoeda", 0, {233, 140, M, M}},
    {"lblValorMoeda", 0, {386, 139, M, M}},
    {"txtUsoBanco", 0, {8, 150, 117, 15}},
    {"txtCarteira", 0, {128, 150, 53, 15}},
    {"txtEspecieMoeda", 0, {179, 150, 52, 15}},
    {"txtQuantidadeMoeda", 0, {230, 150, 153, 15}},
    {"txtValorMoeda", 0, {381, 150, 128, 15}},
    {"lblValorDocumento", 0, {516, 139, 101, 11}},
    {"txtValorDocumento", 0, {512, 148, 177, 23}},
    {"lblInstrucoes", 0, {2, 162, 510, 11}},
    {"txtInstrucoes", 0, {7, 174, 502, 105}},
    {"lblValorDescontoAbatimento", 0, {516, 163, 190, 11}},
    {"txtValorDescontoAbatimento", 0, {510, 174, 179, 15}},
    {"lblOutrasDeducoes", 0, {516, 187, 190, 11}},
    {"txtValorDescontoAbatimentoB", 0, {510, 198, 179, 15}},
    {"lblValorMoraMulta", 0, {516, 211, 190, 11}},
    {"txtValorMoraMulta", 0, {510, 222, 179, 15}},
    {"lblOutrosAcrescimos", 0, {516, 236, 190, 11}},
    {"txtValorMoraMultaB", 0, {510, 246, 179, 16}},
    {"lblValorCobrado", 0, {516, 259, 190, 11}},
    {"txtValorCobrado", 0, {510, 270, 179, 15}},
    {"lblSacado", 0, {2, 288, 510, 11}},
    {"txtSacadoNome", 0, {32, 286, 475, 15}},
    {"txtSacadoRuaNumeroComplemento", 0, {32, 300, 475, 15}},
    {"txtSacadoCEPBairroCidadeEstado", 0, {32, 314, 475, 15}},
    {"lblSacadoCPFCGC", 0, {516, 283, 190, 11}},
    {"txtSacadoCPFCGC", 0, {528, 294, 181, 25}},
    {"lblCodigoBaixa", 0, {516, 313, 190, 11}},
    {"txtCodigoBaixa", 0, {528, 324, 181, 16}},
    {"lblSacadoAvalista", 0, {2, 328, 510, 11}},
    {"txtSacadoAvalistaNome", 0, {70, 328, 306, 11}},
    {"txtSacadoAvalistaCPFCGC", 0, {381, 328, 121, 11}},
    {"lblRecebidoComCheque", 0, {8, 340, M, M}},
    {"lblRecebidoComChequeB", 0, {8, 349, M, M}},
    {"lblRecebidoComChequeC", 0, {8, 358, M, M}, "banco sacado."},
    {"lblAutenticacaoMecanica", 0, {516, 341, 190, 11}},
    {"QRShape1", 0, {1, 383, 721, M}},
    // The registration slip.
    {"lblNomeCedente2", 0, {3, 58, 510, 11}},
    {"lblAgenciaCodigoCedente2", 0, {516, 59, 190, 18}},
    {"lblOutrasDeducoes2", 0, {516, 155, M, M}},
    {"lblOutrosAcrescimos2", 0, {516, 202, M, M}},
    {"txtNomeCedente2", 0, {8, 68, 502, 15}},
    {"txtAgenciaCodigoCedente2", 0, {517, 68, 179, 15}},
    {"lblUsoBanco2", 0, {3, 105, 129, 11}},
    {"txtUsoBanco2", 0, {8, 116, 117, 15}},
    {"txtSacadoNome2", 0, {32, M, 475, M}},
    {"txtSacadoRuaNumeroComplemento2", 0, {32, M, 475, M}},
    {"txtSacadoCEPBairroCidadeEstado2", 0, {31, M, 475, M}},
    {"lblDataVencimento2", 0, {608, 33, 53, 11}},
    {"txtDataVencimento2", 0, {615, 43, 98, 16}, nullptr, 9, true, Centro},
    // The compensation slip.
    {"lblNomeCedente3", 0, {2, 61, 510, 11}},
    {"txtNomeCedente3", 0, {6, 72, 502, 15}},
    {"lblUsoBanco3", 0, {2, 109, 129, 11}},
    {"txtUsoBanco3", 0, {8, 120, 117, 15}},
    {"lblDataVencimento3", 0, {608, 37, 53, 11}},
    {"txtDataVencimento3", 0, {615, 47, 98, 16}, nullptr, 9, true, Centro},
    {"imgCodigoBarras3", 0, {0, 316, 389, 49}},
};

// For images the text is a bank code, not a caption. In each part the images of banks 399 and 356
// overlap, so the fill must leave at most one visible. The captions of the text cells are design
// text: Proprias overwrites those of the instalment and address cells.
constexpr ElementoParte kNovos[] = {
    // Logos: the bank's, at its picture's size, and one of bank 356 that this layout never shows.
    {Entrega, "imgNomeBancoEntrega", Im, {17, 7, 108, 27}, "399", 10, false, Esq, report::skMiddleLine, false},
    {Entrega, "imgNomeBancoEntregaReal", Im, {2, 3, 136, 32}, "356", 10, false, Esq},
    {Recibo, "imgNomeBanco", Im, {17, 6, 108, 27}, "399", 10, false, Esq, report::skMiddleLine, false},
    {Recibo, "imgNomeBancoReal", Im, {2, 2, 132, 32}, "356", 10, false, Esq},
    {Ficha, "imgNomeBanco2", Im, {17, 2, 108, 27}, "399", 10, false, Esq, report::skMiddleLine, false},
    {Ficha, "imgNomeBancoReal2", Im, {2, 0, 133, 29}, "356", 10, false, Esq},
    {Compensacao, "imgNomeBanco03", Im, {17, 6, 108, 27}, "399", 10, false, Esq, report::skMiddleLine, false},
    {Compensacao, "imgNomeBancoReal3", Im, {2, 2, 132, 32}, "356", 10, false, Esq},
    // Outside the part, and never printed.
    {Recibo, "imgNomeBanco3", Im, {17, 721, 108, 27}, "", 10, false, Esq, report::skMiddleLine, false, false},
    // The payer receipt's own rows.
    {Recibo, "lblCNR", Lb, {225, 14, 285, 19}, "CNR - COBRANÇA NÃO REGISTRADA", 12, false, Dir},
    {Recibo, "shpCodigoBancoE", Sh, {135, 5, 1, 30}, "", 10, false, Esq, Traco},
    {Recibo, "shpCodigoBancoD", Sh, {219, 5, 1, 30}, "", 10, false, Esq, Traco},
    {Recibo, "lblParcela", Lb, {516, 36, 53, 11}, "Parcela", 6, false, Esq},
    {Recibo, "txtParcela", Lb, {519, 46, 78, 17}, "Parcela", 9, true, Centro},
    {Recibo, "txtCedenteRuaNumeroComplementoBairro", Lb, {8, 86, 475, 15}, "Rua, Número, Complemento, Bairro", 8,
     false, Esq},
    {Recibo, "txtCedenteCEPEstado", Lb, {8, 100, 475, 15}, "CEP Estado", 8, false, Esq},
    {Recibo, "lbUsoBanco", Lb, {516, 86, 190, 13}, "Para Uso do Banco", 6, false, Esq},
    // The instalment beside the due date of the other two full parts.
    {Ficha, "lblParcela2", Lb, {516, 33, 53, 11}, "Parcela", 6, false, Esq},
    {Ficha, "txtParcela2", Lb, {519, 43, 78, 18}, "Parcela", 9, true, Centro},
    {Compensacao, "lblParcela3", Lb, {516, 37, 53, 11}, "Parcela", 6, false, Esq},
    {Compensacao, "txtParcela3", Lb, {519, 47, 78, 16}, "Parcela", 9, true, Centro},
};

// The first eight rules cross the whole receipt. The last four start at 512 and split only the
// value column between 162 and 282, each just above the caption of its cell: the rule at 186 lies
// over lblOutrasDeducoes at 187. Moving a rule means moving the cells around it in kMudancas.
constexpr Horizontal kHorizontaisRecibo[] = {
    {35, 0, 716},  {59, 0, 716},    {83, 0, 716},    {113, 0, 716},   {138, 0, 716},   {162, 0, 716},
    {282, 0, 716}, {340, 0, 716},   {186, 512, 717}, {210, 512, 717}, {234, 512, 717}, {258, 512, 717},
};
// The rule at 309 stops at 138, while its neighbours at 229 and 382 run on to 162. That leaves the
// lower row one wide cell from 229 to 382, which holds txtQuantidadeMoeda.
constexpr Vertical kVerticaisRecibo[] = {
    {0, 35, 341},    {716, 35, 341},  {511, 36, 282},  {603, 35, 60},  {125, 114, 162},
    {229, 114, 162}, {382, 114, 162}, {309, 114, 138}, {181, 139, 163},
};
constexpr Regras kRegrasRecibo{kHorizontaisRecibo, kVerticaisRecibo};
// Between the instalment and the due date.
constexpr Vertical kParcelaFicha[] = {{603, 30, 58}};
// The instalment text ends at 519 + 78 = 597 and the due date's caption starts at 608, so x = 603
// falls in the gap between them.
constexpr Vertical kParcelaCompensacao[] = {{603, 37, 61}};
// No CIP cell.
constexpr MudancaRegra kRegras[] = {{F | C, 96, kRemovida}};

// Arrays of four follow the part order: delivery, receipt, registration slip, compensation slip.
// The false drops the common logo images, which is why kNovos brings its own. The receipt's rules
// are replaced in full, so its instalment rule is already in kVerticaisRecibo; the last two parts
// keep the common rules, less the one at 96 and plus one each.
constexpr Variante kVariante{
    {187, 388, 339, 378},
    false,
    kRemovidos,
    kMudancas,
    kNovos,
    kRegras,
    {nullptr, &kRegrasRecibo, nullptr, nullptr},
    {{}, {}, kParcelaFicha, kParcelaCompensacao},
};

} // namespace

TBoletoSemRegistro::TBoletoSemRegistro() : TBoleto(kVariante) {}

namespace {

// Bank 399's fill with the older slip's differences: the plain nosso
// número, two lines for correspondent "320", the bank's logo with its name
// as designed, the beneficiary's address and the instalment of the layout's
// own cells, and no QR code, CIP or heading choice.
class TPreenchimentoSemRegistro : public TPreenchimentoBoleto {
public:
    using TPreenchimentoBoleto::TPreenchimentoBoleto;

protected:
    bool ImprimeDigito() const override { return false; }
    std::vector<std::string> LinhasCorrespondente320() const override
    {
        std::vector<std::string> l = TPreenchimentoBoleto::LinhasCorrespondente320();
        // Drops the first inherited line and keeps the others in order. The inherited list must
        // not be empty, since erasing at begin() of an empty vector is undefined.
        l.erase(l.begin());
        return l;
    }
    std::string Titulo() const override
    {
        return "Cobrança - " + t_.NumeroDocumento + " - " + conta_.Banco().Nome() + " - Sacado: " + t_.Sacado().Nome;
    }
    void Logo(TParteBoleto p) override
    {
        // Leaves only the bank's own image of the overlapping pair. The inherited step is not
        // called, so the name text is set here as well, whether or not a picture shows.
        SoLogoDoBanco(p);
        E("txtNomeBanco", p).Caption = conta_.Banco().Nome();
    }
    std::string NomeCedente(TParteBoleto p) const override
    {
        const TbsCedente& c = t_.Cedente();
        std::string n = rtl::AnsiUpperCase(c.Nome);
        // Correspondent "707" takes precedence: its suffix goes on in every part and the tax
        // number is then left out. Otherwise the number follows the name, except on the delivery
        // part or when it is empty.
        if (correspondente_ == "707")
            n += " / BANCO DAYCOVAL S.A";
        else if (p != pbEntrega && !c.NumeroCPFCGC.empty())
            n += "      CNPJ: " + c.NumeroCPFCGC;
        return n;
    }
    void Endereco(TParteBoleto) override {}
    void Cip(TParteBoleto) override {}
    void QrCode(TParteBoleto) override {}
    void CabecalhoRecibo() override {}
    // Runs after the common cells are filled, and the clearing below relies on that: done earlier,
    // the common step could write those three cells again.
    void Proprias(TParteBoleto p) override
    {
        // Inside this class E is the inherited element lookup, which hides the part bit of the
        // same name used in the tables. With a part it takes the base name, so one call serves
        // txtParcela, txtParcela2 and txtParcela3.
        E("txtParcela", p).Caption = t_.Parcela;
        for (const char* vazio : {"txtEspecieDocumento", "txtAceite", "txtDataProcessamento"})
            E(vazio, p).Caption.clear();
        // The two address cells exist on the receipt alone, so they are looked up by their own
        // names and only for that part.
        if (p == pbRecibo) {
            const TbsEndereco& e = t_.Cedente().Endereco();
            E("txtCedenteRuaNumeroComplementoBairro").Caption = e.Rua;
            E("txtCedenteCEPEstado").Caption = e.Complemento;
        }
    }
};

} // namespace

void PreencherBoletoSemRegistro(TbsTitulo& ATitulo, TBoletoSemRegistro& ABoleto)
{
    // The filler holds references to both arguments and lives only for this statement. The
    // parameter type guarantees a layout that has the instalment and address cells the overrides
    // look up.
    TPreenchimentoSemRegistro(ATitulo, ABoleto).Executar();
}
