/*
 * Builds the slip layout shared by the banks: four bands holding captions, values, rules and
 * logos, all taken from constant tables. ModeloComum turns the tables into elements once; each new
 * TBoleto copies them into its own bands in Montar. A bank's constructor then passes a Variante,
 * which AplicarVariante applies in a fixed order: heights, logos, rules, removals, changes and
 * additions. Tables, variants and fillers meet only through element names, so a renamed element
 * must be renamed everywhere. The barcode image is put in place just before the last band prints.
 */
#include "billing/slips/bsBoleto5.h"

#include <QPainter>

#include <cstring>
#include <span>

#include "billing/slips/bsBoleto5Tabelas.h"
#include "platform/rtl/SysUtils.h"

#include <map>
#include <sstream>
#include <tuple>

namespace {

using report::TReportItem;
using namespace boleto;

// Indexed by part: delivery receipt, payer receipt, registration slip, compensation slip. The
// payer receipt has no suffix, so a base name alone is also the name of its element.
constexpr const char* kSufixos[] = {"Entrega", "", "2", "3"};

// --- The three full parts -----------------------------------------------------------

// A caption of the three full parts, 6 pt, with its box in the compensation slip.
struct Legenda {
    // Base name, completed for each part by Nome: lblAceite stays as it is on the payer receipt
    // and becomes lblAceite2 and lblAceite3 on the other two.
    const char* nome;
    const char* texto;
    Caixa caixa;
    // One bit for each part, tested as 1 << parte. R | C leaves the registration slip out.
    int partes = RFC;
};

constexpr Legenda kLegendas[] = {
    {"lblLocalPagamento", "Local de Pagamento (Pagável preferencialmente em qualquer agência até o vencimento)",
     {2, 37, 510, 11}},
    {"lblNomeCedente", "Beneficiário", {2, 65, 43, 11}},
    {"lblDataDocumento", "Data do Documento", {2, 85, 129, 11}},
    {"lblNumeroDocumento", "Número do Documento", {132, 85, 95, 11}},
    {"lblEspecieDocumento", "Espécie Doc.", {234, 85, 69, 11}},
    {"lblAceite", "Aceite", {314, 85, 61, 11}},
    {"lblDataProcessamento", "Data do Processamento", {386, 85, 117, 11}},
    {"lblUsoBanco", "Uso do Banco", {2, 109, 91, 11}},
    {"lblCIP", "CIP", {99, 109, 22, 11}},
    {"lblCarteira", "Carteira", {132, 109, 45, 11}},
    {"lblEspecieMoeda", "Espécie", {184, 109, 47, 11}},
    {"lblQuantidadeMoeda", "Quantidade", {234, 109, 143, 11}},
    {"lblValorMoeda", "Valor", {386, 109, 117, 11}},
    {"lblInstrucoes",
     "Instruções (Todas as informações deste bloqueto são de exclusiva responsabilidade do beneficiário.)",
     {2, 134, 510, 11}},
    {"lblSacado", "Pagador", {1, 258, 510, 11}},
    {"lblSacadoAvalista", "Sacador / Avalista ", {2, 298, 510, 11}, R | C},
    {"lblDataVencimento", "Vencimento", {516, 37, 190, 11}},
    {"lblAgenciaCodigoCedente", "Agência/Código Beneficiário", {516, 61, 190, 11}},
    {"lblNossoNumero", "Nosso Número", {516, 85, 190, 11}},
    {"lblValorDocumento", "(=) Valor do Documento", {516, 109, 190, 11}},
    {"lblValorDescontoAbatimento", "(-) Desconto/Abatimento", {516, 133, 190, 11}},
    {"lblOutrasDeducoes", "(-) Outras Deduções", {516, 159, 190, 11}},
    {"lblMoraMulta", "(+) Mora/Multa", {516, 181, 190, 11}},
    {"lblOutrosAcrescimos", "(+) Outros Acréscimos", {516, 206, 190, 11}},
    {"lblValorCobrado", "(=) Valor Cobrado", {516, 229, 190, 11}},
    {"lblSacadoCPFCGC", "CPF/CNPJ do Pagador", {516, 253, 190, 11}},
    {"lblCodigoBaixa", "Código de Baixa", {516, 282, 190, 11}},
};

// A value of the three full parts, with its placeholder, box in the
// compensation slip and font.
struct Valor {
    const char* nome;
    // Stands in the element until the slip is filled. A memo takes it as its single line, and an
    // image ignores it.
    const char* marcador;
    Caixa caixa;
    int pontos;
    bool negrito;
    Alinhamento alinhamento;
    report::TItemKind tipo = report::ikLabel;
    int partes = RFC;
};

// The guarantor's two values are limited to R | C, like their caption in kLegendas, so code that
// fills them must not look for them on the registration slip.
constexpr Valor kValores[] = {
    {"txtLocalPagamento", "Local de Pagamento", {8, 47, 502, 15}, 8, false, Esq},
    {"txtNomeCedente", "NOME DO BENEFICIÁRIO", {48, 63, 457, 15}, 8, false, Esq},
    {"txtEnderecoCedente", "Endereço do Beneficiário", {2, 76, 503, 8}, 5, false, Esq},
    {"txtDataDocumento", "Data Documento", {8, 96, 117, 15}, 8, false, Centro},
    {"txtNumeroDocumento", "Número Documento", {128, 96, 103, 15}, 8, false, Centro},
    {"txtEspecieDocumento", "Espécie", {230, 96, 79, 15}, 8, false, Centro},
    {"txtAceite", "Aceite", {310, 96, 71, 15}, 8, false, Centro},
    {"txtDataProcessamento", "Data Processamento", {381, 96, 128, 15}, 8, false, Centro},
    {"txtUsoBanco", "Uso do Banco", {2, 120, 91, 15}, 8, false, Centro},
    {"txtCIP", "CIP", {99, 120, 25, 15}, 8, false, Centro},
    {"txtCarteira", "Carteira", {128, 120, 53, 15}, 8, false, Centro},
    {"txtEspecieMoeda", "Moeda", {179, 120, 52, 15}, 8, false, Centro},
    {"txtQuantidadeMoeda", "Quantidade", {230, 120, 153, 15}, 8, false, Centro},
    {"txtValorMoeda", "Valor", {381, 120, 128, 15}, 8, false, Centro},
    {"txtInstrucoes", "Instruções", {8, 145, 502, 105}, 7, false, Esq, report::ikMemo},
    {"ImgQRCode", "", {381, 140, 123, 97}, 7, false, Esq, report::ikImage},
    {"txtSacadoNome", "NOME DO PAGADOR", {32, 256, 475, 15}, 8, false, Esq},
    {"txtSacadoRuaNumeroComplemento", "Rua, Número, Complemento", {32, 270, 475, 15}, 8, false, Esq},
    {"txtSacadoCEPBairroCidadeEstado", "CEP Bairro Cidade Estado", {32, 284, 475, 16}, 8, false, Esq},
    {"txtSacadoAvalistaNome", "Nome do Avalista", {70, 298, 306, 11}, 6, true, Esq, report::ikLabel, R | C},
    {"txtSacadoAvalistaCPFCGC", "CPF/CNPJ do Avalista", {381, 298, 121, 11}, 6, true, Esq, report::ikLabel, R | C},
    {"txtDataVencimento", "Data Vencimento", {510, 46, 179, 16}, 9, true, Dir},
    {"txtAgenciaCodigoCedente", "Agência/Código", {510, 72, 179, 15}, 8, false, Dir},
    {"txtNossoNumero", "Nosso Número", {510, 96, 179, 15}, 8, false, Dir},
    {"txtValorDocumento", "Valor Documento", {510, 119, 179, 16}, 9, true, Dir},
    {"txtValorDescontoAbatimento", "Desconto", {510, 144, 179, 15}, 8, false, Dir},
    {"txtValorDescontoAbatimentoB", "Outras Deduções", {510, 168, 179, 15}, 8, false, Dir},
    {"txtValorMoraMulta", "Mora", {510, 191, 179, 15}, 8, false, Dir},
    {"txtValorMoraMultaB", "Outros Acréscimos", {510, 216, 179, 15}, 8, false, Dir},
    {"txtValorCobrado", "Valor Cobrado", {510, 240, 179, 15}, 8, false, Dir},
    {"txtSacadoCPFCGC", "CPF/CNPJ", {528, 264, 181, 25}, 8, false, Esq},
    {"txtCodigoBaixa", "Código Baixa", {528, 294, 181, 16}, 8, false, Esq},
};

// Names that break the rule of base name and suffix.
struct NomeProprio {
    // Base name as written in the tables above; the comparison is exact, including case.
    const char* base;
    Parte parte;
    const char* nome;
};
// Consulted before the suffix rule, so lblCIP on the registration slip is QRLabel2 and not
// lblCIP2. A variant that names elements directly has to use these final names.
constexpr NomeProprio kNomesProprios[] = {
    {"lblCIP", Recibo, "QRLabel1"},         {"lblCIP", Ficha, "QRLabel2"},
    {"lblCIP", Compensacao, "QRLabel3"},    {"txtCIP", Ficha, "txtCip2"},
    {"lblMoraMulta", Recibo, "lblValorMoraMulta"},
};

std::string Nome(const char* base, Parte parte)
{
    // Text is compared, not pointers, because equal literals in different tables need not share an
    // address.
    for (const NomeProprio& n : kNomesProprios)
        if (n.parte == parte && std::strcmp(n.base, base) == 0)
            return n.nome;
    return std::string(base) + kSufixos[parte];
}

// Where the payer receipt and the registration slip differ from the
// compensation slip (kMantem keeps a coordinate). The registration slip's
// other captions stand 4 units higher.
struct Diferenca {
    Parte parte;
    const char* base;
    // Only coordinates other than kMantem replace those of the compensation slip.
    Caixa caixa;
    // Null keeps the caption. It is read for captions only; Celulas does not use it for values.
    const char* texto = nullptr;
};
constexpr int M = kMantem;
// An entry for the registration slip replaces the general shift of 4 instead of adding to it, so
// its top must be the final one: txtDataDocumento has 92, which is 96 - 4. With kMantem as its
// top, the element would stay at the height of the compensation slip. An entry may also change
// just the text, as the one for lblAgenciaCodigoCedente does.
constexpr Diferenca kDiferencas[] = {
    {Recibo, "lblLocalPagamento", {M, M, M, 19}},
    {Recibo, "lblEspecieMoeda", {M, M, M, 33}},
    {Recibo, "lblQuantidadeMoeda", {233, 110, 54, 11}},
    {Recibo, "lblDataVencimento", {M, M, 53, M}},
    {Recibo, "lblValorDocumento", {M, M, 101, M}},
    {Recibo, "lblNossoNumero", {M, M, M, 13}},
    {Recibo, "lblAgenciaCodigoCedente", {M, M, M, M}, "Agência/Código Beneficiario"},
    {Recibo, "txtLocalPagamento", {7, 45, 502, 15}},
    {Recibo, "txtDataDocumento", {1, 96, 117, 15}},
    {Recibo, "txtUsoBanco", {3, 120, 91, 15}},
    {Recibo, "txtAceite", {309, 95, 71, 15}},
    {Recibo, "txtDataVencimento", {512, 45, 177, 17}},
    {Recibo, "txtAgenciaCodigoCedente", {510, 71, 179, 15}},
    {Recibo, "txtNossoNumero", {514, 96, 175, 15}},
    {Recibo, "txtValorDocumento", {512, 118, 177, 23}},
    {Recibo, "txtInstrucoes", {7, 144, 502, 105}},
    {Recibo, "txtNomeCedente", {48, 61, 460, 15}},
    {Recibo, "txtEnderecoCedente", {2, 74, 507, 8}},
    {Ficha, "txtLocalPagamento", {8, 42, 502, 15}},
    {Ficha, "txtNomeCedente", {48, 59, 460, 15}},
    {Ficha, "txtEnderecoCedente", {3, 72, 507, 8}},
    {Ficha, "txtDataDocumento", {M, 92, M, M}},
    {Ficha, "txtNumeroDocumento", {M, 92, M, M}},
    {Ficha, "txtEspecieDocumento", {M, 92, M, M}},
    {Ficha, "txtAceite", {M, 92, M, M}},
    {Ficha, "txtDataProcessamento", {M, 92, M, M}},
    {Ficha, "txtUsoBanco", {M, 116, M, M}},
    {Ficha, "txtCIP", {99, 116, M, M}},
    {Ficha, "txtCarteira", {M, 116, M, M}},
    {Ficha, "txtEspecieMoeda", {M, 116, M, M}},
    {Ficha, "txtQuantidadeMoeda", {M, 116, M, M}},
    {Ficha, "txtValorMoeda", {M, 116, M, M}},
    {Ficha, "txtInstrucoes", {8, 141, 502, 105}},
    {Ficha, "txtSacadoNome", {36, 252, 471, M}},
    {Ficha, "txtSacadoRuaNumeroComplemento", {36, 265, 471, M}},
    {Ficha, "txtSacadoCEPBairroCidadeEstado", {35, 280, 471, M}},
    {Ficha, "txtDataVencimento", {511, 42, 179, M}},
    {Ficha, "txtAgenciaCodigoCedente", {511, 68, 179, M}},
    {Ficha, "txtNossoNumero", {511, 92, 179, M}},
    {Ficha, "txtValorDocumento", {511, 115, 179, M}},
    {Ficha, "txtValorDescontoAbatimento", {511, 140, 179, M}},
    {Ficha, "txtValorDescontoAbatimentoB", {511, 164, 179, M}},
    {Ficha, "txtValorMoraMulta", {511, 187, 179, M}},
    {Ficha, "txtValorMoraMultaB", {511, 212, 179, M}},
    {Ficha, "txtValorCobrado", {511, 236, 179, M}},
    {Ficha, "txtSacadoCPFCGC", {528, 260, M, M}},
    {Ficha, "txtCodigoBaixa", {528, 290, M, M}},
};

// --- Elements of one part only --------------------------------------------------------

constexpr ElementoParte kElementos[] = {
    // Compensation slip.
    {Compensacao, "txtNomeBanco3", Lb, {-1, 6, 136, 31}, "Nome do Banco", 10, true, Centro},
    {Compensacao, "txtCodigoBanco3", Lb, {136, 6, 84, 30}, "000-0", 18, true, Centro},
    {Compensacao, "shpCodigoBancoE3", Sh, {135, 6, 1, 30}, "", 10, false, Esq, Traco},
    {Compensacao, "shpCodigoBancoD3", Sh, {219, 6, 1, 30}, "", 10, false, Esq, Traco},
    {Compensacao, "txtLinhaDigitavel3", Lb, {225, 16, 481, 19}, "Linha Digitável", 12, false, Centro},
    {Compensacao, "lblAutenticacaoMecanica3", Lb, {516, 311, 190, 11}, "Autenticação mecânica - Ficha de Compensação",
     6, false, Esq},
    {Compensacao, "imgCodigoBarras3", Im, {0, 316, 415, 49}, "", 10, false, Esq},
    // Payer receipt.
    {Recibo, "txtNomeBanco", Lb, {5, 6, 128, 31}, "Nome do Banco", 10, true, Centro},
    {Recibo, "txtCodigoBanco", Lb, {136, 5, 84, 30}, "000-0", 18, true, Centro},
    {Recibo, "lblReciboSacado", Lb, {225, 12, 481, 19}, "Recibo do Pagador", 11, false, Dir},
    {Recibo, "txtLinhaDigitavel", Lb, {224, 17, 481, 18}, "Linha Digitável", 11, false, Dir},
    {Recibo, "lblReciboPagador", Lb, {226, -6, 481, 19}, "Recibo Pagador", 10, false, Dir},
    {Recibo, "lblRecebidoComCheque", Lb, {8, 310, 233, 11},
     "Recebimento através do cheque núm.                             do banco", 6, false, Esq},
    {Recibo, "lblRecebidoComChequeB", Lb, {8, 319, 233, 11},
     "Esta quitação só terá validade após o pagamento do cheque pelo", 6, false, Esq},
    {Recibo, "lblRecebidoComChequeC", Lb, {8, 328, 233, 11}, "banco pagador.", 6, false, Esq},
    {Recibo, "lblAutenticacaoMecanica", Lb, {516, 311, 190, 11}, "Autenticação mecânica", 6, false, Esq},
    {Recibo, "QRShape1", Sh, {1, 343, 721, 2}, "", 10, false, Esq, Pontilhada},
    // Registration slip.
    {Ficha, "txtNomeBanco2", Lb, {0, 1, 136, 31}, "Nome do Banco", 10, true, Centro},
    {Ficha, "txtCodigoBanco2", Lb, {136, 1, 84, 30}, "000-0", 18, true, Centro},
    {Ficha, "lblFichaCaixa", Lb, {224, 13, 481, 19}, "Ficha de Registro", 12, false, Dir},
    {Ficha, "lblAutenticacaoMecanica2", Lb, {516, 307, 190, 11}, "Autenticação mecânica", 6, false, Esq},
    {Ficha, "QRShape2", Sh, {-1, 333, 721, 2}, "", 10, false, Esq, Pontilhada},
    // Delivery receipt.
    {Entrega, "txtNomeBancoEntrega", Lb, {3, 10, 137, 31}, "Nome do Banco", 10, true, Centro},
    {Entrega, "txtCodigoBancoEntrega", Lb, {141, 7, 84, 30}, "000-0", 16, true, Centro},
    {Entrega, "shpCodigoBancoEEntrega", Sh, {140, 7, 1, 30}, "", 10, false, Esq, Traco},
    {Entrega, "shpCodigoBancoDEntrega", Sh, {224, 7, 1, 30}, "", 10, false, Esq, Traco},
    {Entrega, "QRLabel7", Lb, {229, 14, 481, 19}, "Comprovante de Entrega", 11, false, Dir},
    {Entrega, "QRLabel8", Lb, {3, 39, 294, 11}, "Beneficiário", 6, false, Esq},
    {Entrega, "txtNomeCedenteEntrega", Lb, {3, 49, 294, 13}, "NOME DO BENEFICIÁRIO", 7, false, Esq},
    {Entrega, "QRLabel9", Lb, {304, 39, 135, 18}, "Agência/Código Beneficiário", 6, false, Esq},
    {Entrega, "txtAgenciaCodigoCedenteEntrega", Lb, {304, 49, 135, 14}, "Agência/Código", 7, false, Esq},
    {Entrega, "QRLabel10", Lb, {3, 63, 291, 11}, "Pagador", 6, false, Esq},
    {Entrega, "txtSacadoNomeEntrega", Lb, {3, 71, 291, 15}, "NOME DO PAGADOR", 7, false, Esq},
    {Entrega, "QRLabel12", Lb, {304, 63, 89, 11}, "Nosso Número", 6, false, Esq},
    {Entrega, "txtNossoNumeroEntrega", Lb, {304, 73, 137, 14}, "Nosso Número", 7, false, Esq},
    {Entrega, "QRLabel14", Lb, {3, 87, 80, 11}, "Vencimento", 6, false, Esq},
    {Entrega, "txtDataVencimentoEntrega", Lb, {3, 98, 80, 13}, "Data Vencimento", 7, false, Esq},
    {Entrega, "QRLabel16", Lb, {87, 87, 113, 11}, "N. do Documento", 6, false, Esq},
    {Entrega, "txtNumeroDocumentoEntrega", Lb, {87, 98, 113, 13}, "Número Documento", 7, false, Esq},
    {Entrega, "QRLabel18", Lb, {206, 87, 87, 11}, "Espécie Moeda", 6, false, Esq},
    {Entrega, "txtEspecieMoedaEntrega", Lb, {206, 98, 63, 14}, "Moeda", 7, false, Centro},
    {Entrega, "QRLabel19", Lb, {304, 87, 134, 11}, "Valor do Documento", 6, false, Esq},
    {Entrega, "txtValorDocumentoEntrega", Lb, {304, 98, 134, 14}, "Valor Documento", 7, false, Esq},
    {Entrega, "lblLocalPagamentoEntrega", Lb, {3, 137, 613, 11}, "Local de Pagamento", 6, false, Esq},
    {Entrega, "txtLocalPagamentoEntrega", Lb, {3, 148, 613, 13}, "Local de Pagamento", 7, false, Esq},
    {Entrega, "QRLabel28", Lb, {619, 136, 86, 11}, "Data Processamento", 6, false, Esq},
    {Entrega, "txtDataProcessamentoEntrega", Lb, {619, 148, 90, 15}, "Data Processamento", 7, false, Esq},
    {Entrega, "QRLabel22", Lb, {3, 112, 138, 11}, "Recebi(emos) o bloqueto", 6, false, Esq},
    {Entrega, "QRLabel23", Lb, {145, 112, 86, 11}, "Data", 6, false, Esq},
    {Entrega, "QRLabel24", Lb, {234, 112, 202, 11}, "Assinatura", 6, false, Esq},
    {Entrega, "QRLabel25", Lb, {442, 112, 86, 11}, "Data", 6, false, Esq},
    {Entrega, "QRLabel26", Lb, {532, 112, 184, 11}, "Entregador", 6, false, Esq},
    {Entrega, "QRLabel30", Lb, {443, 39, 270, 11}, "Motivos de não entrega(para uso da empresa entregadora)", 6, false,
     Centro},
    {Entrega, "QRLabel31", Lb, {445, 63, 74, 11}, "(  ) Mudou-se", 6, false, Esq},
    {Entrega, "QRLabel32", Lb, {445, 78, 74, 11}, "(  ) Recusado", 6, false, Esq},
    {Entrega, "QRLabel33", Lb, {445, 93, 74, 11}, "(  ) Desconhecido", 6, false, Esq},
    {Entrega, "QRLabel34", Lb, {521, 64, 93, 11}, "(  ) Ausente", 6, false, Esq},
    {Entrega, "QRLabel35", Lb, {521, 79, 93, 11}, "(  ) Não Procurado", 6, false, Esq},
    {Entrega, "QRLabel36", Lb, {521, 93, 93, 11}, "(  ) Endereço insuficiente", 6, false, Esq},
    {Entrega, "QRLabel37", Lb, {616, 65, 98, 11}, "(  ) Não existe n. indicado", 6, false, Esq},
    {Entrega, "QRLabel38", Lb, {616, 79, 98, 11}, "(  ) Falecido", 6, false, Esq},
    {Entrega, "QRLabel39", Lb, {616, 93, 98, 11}, "(  ) Outros(anotar no verso)", 6, false, Esq},
    {Entrega, "QRShape3", Sh, {1, 173, 721, 2}, "", 10, false, Esq, Pontilhada},
};

// --- Rules ------------------------------------------------------------------------------

constexpr Horizontal kHorizontaisEntrega[] = {{0, 0, 716},  {37, 0, 716}, {109, 0, 716}, {134, 0, 716},
                                              {160, 1, 716}, {61, 0, 441}, {84, 0, 441}};
// Each entry is x, top and bottom: {300, 37, 110} becomes an element at 300, 37 with height 73.
// The horizontal entries are y, left and right.
constexpr Vertical kVerticaisEntrega[] = {{0, 0, 161},    {716, 0, 161},  {300, 37, 110}, {440, 38, 135},
                                          {85, 85, 110},  {203, 85, 110}, {143, 110, 135}, {232, 110, 135},
                                          {529, 110, 135}, {617, 134, 160}};
// The payer receipt has no suffix, so its rules are shpH1 to shpH11. A twelfth would be named
// shpH12, which is already the first rule of the registration slip (shpH1 plus "2"), and lookups
// by name could then find the wrong one.
constexpr Horizontal kHorizontaisRecibo[] = {{35, 0, 716},    {58, 0, 716},    {83, 0, 716},    {108, 0, 716},
                                             {132, 0, 716},   {252, 0, 716},   {309, 0, 716},   {156, 512, 717},
                                             {180, 512, 717}, {204, 512, 717}, {228, 512, 717}};
// Variants find vertical rules by their x. If 125 changed here, an entry such as {RFC, 125, 110}
// would no longer match on this part, and nothing would report it.
constexpr Vertical kVerticaisRecibo[] = {{0, 36, 309},   {716, 36, 309},  {512, 36, 252},  {125, 84, 132},
                                         {229, 84, 132}, {381, 84, 132},  {309, 84, 108},  {96, 109, 133},
                                         {180, 109, 133}};
// These rules stand 3 to 6 units above those of the compensation slip, in step with the captions
// and values, which Celulas raises by 4. Moving one set means checking the other.
constexpr Horizontal kHorizontaisFicha[] = {{30, 0, 716},    {55, 0, 716},    {80, 0, 716},    {104, 0, 716},
                                            {128, 0, 716},   {248, 0, 716},   {304, 0, 716},   {153, 512, 717},
                                            {176, 512, 717}, {200, 512, 717}, {224, 512, 717}};
// The first inner rule is at 126 here and at 125 on the other two full parts, so a variant that
// moves it in all three needs an entry for each position.
constexpr Vertical kVerticaisFicha[] = {{0, 31, 304},   {716, 31, 304}, {512, 31, 248}, {126, 81, 129},
                                        {229, 81, 129}, {381, 81, 129}, {309, 81, 105}, {96, 105, 129},
                                        {180, 105, 129}};
constexpr Horizontal kHorizontaisCompensacao[] = {{36, 0, 716},    {59, 0, 716},    {84, 0, 716},    {108, 0, 716},
                                                  {132, 0, 716},   {252, 0, 716},   {309, 0, 716},   {156, 512, 717},
                                                  {180, 512, 717}, {204, 512, 717}, {228, 512, 717}};
constexpr Vertical kVerticaisCompensacao[] = {{0, 37, 310},   {716, 37, 310},  {512, 37, 253},  {125, 85, 133},
                                              {229, 85, 133}, {381, 85, 133},  {309, 85, 109},  {96, 109, 133},
                                              {180, 109, 133}};
// Indexed by part, so the order of the rows must follow that of the enumeration.
constexpr Regras kRegras[] = {
    {kHorizontaisEntrega, kVerticaisEntrega},
    {kHorizontaisRecibo, kVerticaisRecibo},
    {kHorizontaisFicha, kVerticaisFicha},
    {kHorizontaisCompensacao, kVerticaisCompensacao},
};

// --- Logos --------------------------------------------------------------------------------

// A bank's logo images in the four parts (null: none) and their box in the
// compensation slip; the other parts use the same box. Unstretched parts by
// bit.
struct Logo {
    // Kept as text to preserve leading zeros, as in "033"; LogoBanco also converts it to a number,
    // so it must be made of digits.
    const char* banco;
    // Indexed by part, with null where the bank has no logo in that part.
    const char* nomes[4];
    Caixa caixa;
    // A set bit turns Stretch off for that part; with the default of 0 the picture is stretched in
    // all four.
    int naoEsticadas = 0;
};

constexpr int kTodas = E | RFC;
// Every layout carries all of these at once: 21 banks in four parts, less the two delivery logos
// that are null, make 82 images. Logos of different banks overlap in the same corner, so the code
// that fills a slip must leave only the one it wants showing.
constexpr Logo kLogos[] = {
    {"399", {"imgNomeBancoEntrega", "imgNomeBanco", "imgNomeBanco2", "imgNomeBanco03"}, {17, 6, 108, 27}, kTodas},
    {"356", {"imgNomeBancoEntregaReal", "imgNomeBancoReal", "imgNomeBancoReal2", "imgNomeBancoReal3"},
     {2, 2, 132, 32}},
    {"748", {"imgNomeBancoEntregaSicredi", "imgNomeBancoSicredi", "imgNomeBancoSicredi2", "imgNomeBancoSicredi3"},
     {1, 2, 132, 32}, R},
    {"341", {"imgNomeBancoEntregaItau", "imgNomeBancoItau", "imgNomeBancoItau2", "imgNomeBancoItau3"},
     {1, -1, 132, 32}, kTodas},
    {"653", {"imgNomeBancoEntregaVoiter", "imgNomeBancoVoiter", "imgNomeBancoVoiter2", "imgNomeBancoVoiter3"},
     {7, 2, 96, 32}},
    {"033",
     {"imgNomeBancoEntregaSantander", "imgNomeBancoSantander", "imgNomeBancoSantander2", "imgNomeBancoSantander3"},
     {-2, 2, 132, 32}},
    {"246", {"imgNomeBancoEntregaABC", "imgNomeBancoABC", "imgNomeBancoABC2", "imgNomeBancoABC3"}, {1, 2, 132, 32}},
    {"756", {"imgNomeBancoEntregaSicoob", "imgNomeBancoSicoob", "imgNomeBancoSicoob2", "imgNomeBancoSicoob3"},
     {1, 2, 132, 32}},
    {"707", {nullptr, "imgNomeBancoDaycoval1", "imgNomeBancoDaycoval2", "imgNomeBancoDaycoval3"}, {1, 2, 135, 32}},
    {"224", {nullptr, "imgNomeBancoFibra1", "imgNomebancoFibra2", "imgNomeBancoFibra3"}, {1, 2, 134, 32}},
    {"212", {"imgNomeBancoEntregaOriginal", "imgNomeBancoOriginal", "imgNomeBancoOriginal2", "imgNomeBancoOriginal3"},
     {-4, -1, 132, 32}},
    {"643", {"imgNomeBancoEntregaPine", "imgNomeBancoPine1", "imgNomeBancoPine2", "imgNomeBancoPine3"},
     {1, 1, 132, 32}},
    {"329", {"imgNomeBancoEntregaQI", "imgNomeBancoQI", "imgNomeBancoQI2", "imgNomeBancoQI3"}, {5, 1, 127, 33}},
    {"604",
     {"imgNomeBancoEntregaIndustrial", "imgNomeBancoIndustrial", "imgNomeBancoIndustrial2", "imgNomeBancoIndustrial3"},
     {1, 1, 132, 32}},
    {"457", {"imgNomeBancoEntregaUY3", "imgNomeBancoUY3", "imgNomeBancoUY32", "imgNomeBancoUY33"}, {2, 2, 128, 31}},
    {"094", {"imgNomeBancoEntregaFinaxis", "imgNomeBancoFinaxis", "imgNomeBancoFinaxis2", "imgNomeBancoFinaxis3"},
     {3, 3, 128, 31}},
    {"274", {"imgNomeBancoEntregaBMP", "imgNomeBancoBMP", "imgNomeBancoBMP2", "imgNomeBancoBMP3"}, {3, 3, 128, 31}},
    {"133", {"imgNomeBancoEntregaCresol", "imgNomeBancoCresol", "imgNomeBancoCresol2", "imgNomeBancoCresol3"},
     {1, 2, 132, 32}},
    {"336", {"imgNomeBancoEntregaC6Bank", "imgNomeBancoC6Bank", "imgNomeBancoC6Bank2", "imgNomeBancoC6Bank3"},
     {-2, 2, 132, 32}},
    {"208", {"imgNomeBancoEntregaBTG", "imgNomeBancoBTG1", "imgNomeBancoBTG2", "imgNomeBancoBTG3"}, {2, 2, 131, 33}},
    {"637", {"imgNomeBancoEntregaSofisa", "imgNomeBancoSofisa1", "imgNomeBancoSofisa2", "imgNomeBancoSofisa3"},
     {2, 2, 131, 33}},
};

// --- Building -----------------------------------------------------------------------------

Qt::Alignment Alinhar(Alinhamento a)
{
    // Anything other than Centro or Dir aligns to the left.
    return a == Centro ? Qt::AlignHCenter : a == Dir ? Qt::AlignRight : Qt::AlignLeft;
}

// Common constructor for all elements, so that captions, values, rules and logos start with the
// same font family and transparency. Callers then set what is particular to them, such as the
// shape, the picture or the enabled state.
TReportItem Item(const std::string& nome, report::TItemKind tipo, const Caixa& c, const std::string& texto, int pontos,
                 bool negrito, Alinhamento a)
{
    TReportItem i;
    i.Name = nome;
    i.Kind = tipo;
    i.Left = c.l;
    i.Top = c.t;
    i.Width = c.w;
    i.Height = c.h;
    i.Alignment = Alinhar(a);
    // Captions, values and rules overlap here and there, and the layout
    // gives no order among them: a text without fill hides none of them.
    i.Transparent = true;
    i.SetFont(report::ReportFont("Arial", pontos, negrito));
    // The kind decides where the text goes: a memo gets it as one line, an image drops it, and
    // other kinds take it as the caption.
    if (tipo == report::ikMemo)
        i.Lines = {texto};
    else if (tipo != report::ikImage)
        i.Caption = texto;
    return i;
}

Caixa Aplicar(Caixa c, const Diferenca& d)
{
    // The two arrays pair each new coordinate with the one it may replace, so both must list left,
    // top, width and height in the same order. Applying {M, 92, M, M} to {8, 96, 117, 15} gives
    // {8, 92, 117, 15}.
    const int* novo[] = {&d.caixa.l, &d.caixa.t, &d.caixa.w, &d.caixa.h};
    int* atual[] = {&c.l, &c.t, &c.w, &c.h};
    for (int k = 0; k < 4; ++k)
        if (*novo[k] != kMantem)
            *atual[k] = *novo[k];
    // c is a copy, so the table entry it came from is left as it was.
    return c;
}

const Diferenca* DiferencaDe(Parte parte, const char* base)
{
    // The first match wins, so a second entry for the same part and base name would have no
    // effect.
    for (const Diferenca& d : kDiferencas)
        if (d.parte == parte && std::strcmp(d.base, base) == 0)
            return &d;
    return nullptr;
}

// Adds the captions and values that the three full parts share. Both tables hold positions for the
// compensation slip; a matching entry in kDiferencas adjusts them, and without one the
// registration slip is raised by 4 and the others stay as they are.
void Celulas(report::TReportBand& banda, Parte parte)
{
    for (const Legenda& l : kLegendas) {
        // For the registration slip, part 2, the bit is 1 << 2 = 4; an element marked R | C lacks
        // it and is skipped.
        if (!(l.partes & (1 << parte)))
            continue;
        Caixa c = l.caixa;
        const char* texto = l.texto;
        if (const Diferenca* d = DiferencaDe(parte, l.nome)) {
            c = Aplicar(c, *d);
            if (d->texto)
                texto = d->texto;
        } else if (parte == Ficha) {
            // Applies only when no difference is listed: lblAceite goes from 85 to 81.
            c.t -= 4;
        }
        banda.Add(Item(Nome(l.nome, parte), Lb, c, texto, 6, false, Esq));
    }
    for (const Valor& v : kValores) {
        if (!(v.partes & (1 << parte)))
            continue;
        // Same rule as for the captions, but here the placeholder always comes from kValores.
        Caixa c = v.caixa;
        if (const Diferenca* d = DiferencaDe(parte, v.nome))
            c = Aplicar(c, *d);
        else if (parte == Ficha)
            c.t -= 4;
        banda.Add(Item(Nome(v.nome, parte), v.tipo, c, v.marcador, v.pontos, v.negrito, v.alinhamento));
    }
}

// Turns line coordinates into shape elements and names them by count: shpH or shpV, the number,
// then the suffix. The shpH and shpV prefixes are how AplicarVariante recognises rules later, so
// they must not change on their own.
void Regrar(report::TReportBand& banda, const Regras& regras, const std::string& sufixo)
{
    int n = 0;
    // A line from x1 to x2 becomes a box 2 high that draws only its top edge: {156, 512, 717} is a
    // box at 512, 156 with width 205.
    for (const Horizontal& h : regras.horizontais) {
        TReportItem i = Item("shpH" + std::to_string(++n) + sufixo, Sh, {h.x1, h.y, h.x2 - h.x1, 2}, "", 10, false,
                             Esq);
        i.Shape = report::skTopLine;
        banda.Add(i);
    }
    n = 0;
    // Here the box is 1 wide and draws its right edge, and its height is the difference of the two
    // ends: {512, 36, 252} gives 216.
    for (const Vertical& v : regras.verticais) {
        TReportItem i = Item("shpV" + std::to_string(++n) + sufixo, Sh, {v.x, v.y1, 1, v.y2 - v.y1}, "", 10, false,
                             Esq);
        // AplicarVariante tests for this shape when it moves vertical rules, so another shape
        // would escape those changes.
        i.Shape = report::skRightLine;
        banda.Add(i);
    }
}

void FazerLogos(report::TReportBand& banda, Parte parte, std::vector<TLogoBoleto>& logos)
{
    for (const Logo& l : kLogos) {
        if (!l.nomes[parte])
            continue;
        Caixa c = l.caixa;
        // The default logo of the payer receipt is wider.
        if (std::string(l.banco) == "399" && parte == Recibo)
            c.w = 120;
        TReportItem i = Item(l.nomes[parte], Im, c, "", 10, false, Esq);
        // Drawn at the size of the box after any adjustment, so the width must be settled before
        // this call.
        i.Picture = LogoBanco(l.banco, c.w, c.h);
        i.Stretch = !(l.naoEsticadas & (1 << parte));
        banda.Add(i);
        // The list pairs each bank code with the name of its element in this part. It has to match
        // the band, because AplicarVariante removes the common logos by walking it.
        logos.push_back({l.banco, l.nomes[parte]});
    }
}

TReportItem ItemDe(const ElementoParte& e)
{
    // For an image, the text is a bank code and not a caption, so it is withheld here and used
    // below to draw the picture.
    TReportItem i = Item(e.nome, e.tipo, e.caixa, e.tipo == Im ? "" : e.texto, e.pontos, e.negrito, e.alinhamento);
    i.Shape = e.forma;
    i.Stretch = e.esticada;
    i.Enabled = e.habilitado;
    // An empty code leaves the image without a picture and avoids LogoBanco, whose conversion to a
    // number would throw on it.
    if (e.tipo == Im && *e.texto)
        i.Picture = LogoBanco(e.texto, e.caixa.w, e.caixa.h);
    if (e.tipo == Mm) {
        // Item stored the whole text as a single line, so it is cleared and split at the line
        // breaks: the service note of bank 104, with two breaks, becomes three lines.
        i.Lines.clear();
        std::istringstream linhas(e.texto);
        for (std::string l; std::getline(linhas, l);)
            i.Lines.push_back(l);
    }
    return i;
}

// Applies one change to an existing element. Each field left at kMantem, or a null text, keeps
// what the element has, so an entry states only what differs.
void Mudar(TReportItem& i, const Mudanca& m)
{
    // Recibo is only a filler to complete the structure; Aplicar reads nothing but the box.
    const Caixa c = Aplicar({i.Left, i.Top, i.Width, i.Height}, Diferenca{Recibo, m.nome, m.caixa});
    i.Left = c.l;
    i.Top = c.t;
    i.Width = c.w;
    i.Height = c.h;
    // Only the caption changes, so for a memo such as txtInstrucoes this would not touch its
    // lines.
    if (m.texto)
        i.Caption = m.texto;
    // A new size builds a new font, so the weight must be given again: from the entry if it has
    // one, otherwise from the element's current font. That lets {M, M, 500, M} with size 6 shrink
    // the instructions without changing their weight.
    if (m.pontos != kMantem) {
        i.SetFont(report::ReportFont("Arial", m.pontos, m.negrito != kMantem ? m.negrito != 0 : i.Font.bold()));
    } else if (m.negrito != kMantem) {
        // Only the weight is given, so the current font is copied to keep its size.
        QFont f = i.Font;
        f.setBold(m.negrito != 0);
        i.SetFont(f);
    }
    if (m.alinhamento != kMantem)
        i.Alignment = Alinhar(static_cast<Alinhamento>(m.alinhamento));
}

// The common layout's elements and logos by part.
struct Modelo {
    // Copies by value, so they outlive the bands in which they were first assembled.
    std::vector<TReportItem> itens[4];
    std::vector<TLogoBoleto> logos[4];
};

// Built from the tables once: every layout starts from copies of its
// elements, which share their fonts and pictures.
const Modelo& ModeloComum()
{
    // Initialised by the first caller and unchanged afterwards. Since the tables are read only
    // here, a bank's differences belong in its Variante and not in this model.
    static const Modelo modelo = [] {
        Modelo m;
        // A scratch report whose bands only collect the elements. It is destroyed when the lambda
        // returns, which is why the elements are copied into the model below.
        report::TReport r;
        for (int p = Entrega; p <= Compensacao; ++p) {
            const Parte parte = static_cast<Parte>(p);
            report::TReportBand& banda = r.AddBand(kSufixos[p], report::rbSubDetail, 0);
            FazerLogos(banda, parte, m.logos[p]);
            Regrar(banda, kRegras[parte], kSufixos[parte]);
            // The delivery receipt has a layout of its own, so its texts come entirely from
            // kElementos.
            if (parte != Entrega)
                Celulas(banda, parte);
            for (const ElementoParte& e : kElementos)
                if (e.parte == parte)
                    banda.Add(ItemDe(e));
            for (const auto& i : banda.Items())
                m.itens[p].push_back(*i);
        }
        return m;
    }();
    return modelo;
}

} // namespace

std::string NomeNaParte(const char* base, TParteBoleto parte)
{
    // Gives code outside this unit the same names the layout was built with, irregular ones
    // included.
    return Nome(base, parte);
}

report::TReportBand& TBoleto::Banda(TParteBoleto parte) const
{
    // The order must follow TParteBoleto. The pointers are set at the start of Montar, so this
    // cannot be used before then.
    report::TReportBand* bandas[] = {QRBandComprovanteEntrega, QRSubDetail1, QRFichaRegistro, bandDetalhe};
    return *bandas[parte];
}

QImage LogoBanco(const std::string& codigo, int largura, int altura)
{
    // Drawn once and shared by every layout: each holds some eighty of them.
    static std::map<std::tuple<std::string, int, int>, QImage> desenhados;
    // Indexing creates an empty image for a new key, so a null image means that this code and size
    // have not been drawn yet. The returned copies share their pixels until one is modified.
    QImage& img = desenhados[{codigo, largura, altura}];
    if (!img.isNull())
        return img;
    img = QImage(largura, altura, QImage::Format_RGB32);
    // A colour of its own per bank, from its code.
    const int n = std::stoi(codigo);
    // 47 steps round the colour circle for each code: "033" gives 33 * 47 = 1551, and 1551 % 360 =
    // 111. Saturation and brightness are fixed so that the white digits stay readable.
    img.fill(QColor::fromHsv((n * 47) % 360, 160, 200));
    {
        // The inner block ends the painter before the image is returned; an image should not be
        // copied or used while it is still being painted.
        QPainter p(&img);
        p.setPen(Qt::white);
        p.setFont(report::ReportFont("Arial", 12, true));
        p.drawText(img.rect(), Qt::AlignCenter, QString::fromStdString(codigo));
    }
    return img;
}

namespace {
// Number of layouts in existence, raised by both constructors and lowered by the destructor.
int vivos = 0;
}

TBoleto::TBoleto()
{
    Montar();
    // Counted last, because a constructor that throws gets no destructor call and would otherwise
    // leave the count too high.
    ++vivos;
}

TBoleto::TBoleto(const Variante& variante)
{
    Montar();
    // Needs the complete common layout, since it looks elements up by name and throws if one is
    // absent.
    AplicarVariante(variante);
    ++vivos;
}

TBoleto::~TBoleto() { --vivos; }

int TBoleto::Vivos() { return vivos; }

// Creates the four bands and fills them with copies of the common elements, so a variant or a
// filler can change one slip without touching the model or other slips.
void TBoleto::Montar()
{
    SetMargins(5, 10, 10, 0);
    Font = report::ReportFont("Arial", 10);
    PrintIfEmpty = true;
    // These heights serve the plain layout; a variant replaces all four, so it must state them
    // even where they do not change.
    QRBandComprovanteEntrega = &AddBand("QRBandComprovanteEntrega", report::rbTitle, 187);
    QRSubDetail1 = &AddBand("QRSubDetail1", report::rbSubDetail, 367);
    QRFichaRegistro = &AddBand("QRFichaRegistro", report::rbSubDetail, 339);
    bandDetalhe = &AddBand("bandDetalhe", report::rbSummary, 378);
    const Modelo& modelo = ModeloComum();
    for (int p = Entrega; p <= Compensacao; ++p) {
        report::TReportBand& banda = Banda(static_cast<Parte>(p));
        for (const TReportItem& i : modelo.itens[p])
            banda.Add(i);
        // Copied together with the elements, because a variant may clear the list for this slip
        // alone.
        logos_[p] = modelo.logos[p];
    }
    // The handler captures this, so the layout must stay at the same address for as long as its
    // band may print.
    bandDetalhe->BeforePrint = [this](report::TReportBand& b) { bandDetalheBeforePrint(b); };
}

// Turns the common layout into a bank's own. The order matters: common logos and rules go first,
// removals come before changes, and additions come last so that they may reuse names that have
// been freed. Each step works on the result of the one before.
void TBoleto::AplicarVariante(const Variante& v)
{
    for (int p = Entrega; p <= Compensacao; ++p) {
        const Parte parte = static_cast<Parte>(p);
        report::TReportBand& banda = Banda(parte);
        banda.Height = v.alturas[p];
        // The elements and the list go together; a list left filled would name elements that are
        // no longer in the band.
        if (!v.logosComuns) {
            for (const TLogoBoleto& l : logos_[p])
                banda.Remove(banda.Find(l.nome));
            logos_[p].clear();
        }
        if (v.regrasProprias[p]) {
            // Rules are collected first and removed afterwards, because removing them inside the
            // loop would alter the collection being walked.
            std::vector<const TReportItem*> regras;
            for (const auto& i : banda.Items())
                if (i->Name.rfind("shpH", 0) == 0 || i->Name.rfind("shpV", 0) == 0)
                    regras.push_back(i.get());
            for (const TReportItem* i : regras)
                banda.Remove(i);
            // The same suffix is used again, which is possible because the old rules with those
            // names have just been removed.
            Regrar(banda, *v.regrasProprias[p], kSufixos[p]);
        }
        // Entries run in order on the current positions, so a rule moved to 110 would be moved
        // again by a later entry that starts from 110. They also act on the bank's own rules, if
        // it replaced the common ones.
        for (const MudancaRegra& m : v.regras) {
            if (!(m.partes & (1 << p)))
                continue;
            std::vector<const TReportItem*> removidas;
            for (const auto& i : banda.Items())
                if (i->Kind == Sh && i->Shape == report::skRightLine && i->Name.rfind("shpV", 0) == 0 &&
                    i->Left == m.de) {
                    // For bank 104, the rule at 96 is marked for removal and the one at 125 moves
                    // to 110. Several rules at the same x are all affected.
                    if (m.para == kRemovida)
                        removidas.push_back(i.get());
                    else
                        i->Left = m.para;
                }
            for (const TReportItem* i : removidas)
                banda.Remove(i);
        }
        // Added after the moves, so their positions are final. "Novo" in the suffix gives names
        // such as shpV1Novo2, which cannot clash with the rules already there.
        if (!v.verticaisNovas[p].empty())
            Regrar(banda, Regras{{}, v.verticaisNovas[p]}, std::string("Novo") + kSufixos[p]);
    }
    for (const char* nome : v.removidos) {
        // Throws if the name is unknown, so a wrong entry shows up when the slip is created and
        // not as an element that quietly stays.
        const TReportItem& i = Elemento(nome);
        for (const auto& b : Bands())
            if (b->Find(nome) == &i) {
                // The reference is no longer valid after this, so the loop ends at once.
                b->Remove(&i);
                break;
            }
    }
    for (const Mudanca& m : v.mudancas) {
        // Without a part mask, the name is that of one element, suffix included. With a mask, it
        // is a base name that Nome completes for each part: lblMoraMulta with RFC reaches
        // lblValorMoraMulta, lblMoraMulta2 and lblMoraMulta3.
        if (!m.partes) {
            Mudar(Elemento(m.nome), m);
            continue;
        }
        for (int p = Entrega; p <= Compensacao; ++p)
            if (m.partes & (1 << p))
                Mudar(Elemento(Nome(m.nome, static_cast<Parte>(p))), m);
    }
    // Added after the changes, so an entry in mudancas cannot refer to a new element; its final
    // position and font must be given in novos.
    for (const ElementoParte& e : v.novos) {
        Banda(e.parte).Add(ItemDe(e));
        // Only images with a bank code join the logo list; one with an empty text is added to the
        // band but not listed.
        if (e.tipo == Im && *e.texto)
            logos_[e.parte].push_back({e.texto, e.nome});
    }
}

// For elements the slip cannot do without. The exception carries the name, so a misspelt table
// entry can be traced from its message.
report::TReportItem& TBoleto::Elemento(const std::string& nome) const
{
    if (report::TReportItem* i = FindItem(nome))
        return *i;
    throw rtl::Exception("O boleto não tem o elemento " + nome);
}

void TBoleto::bandDetalheBeforePrint(report::TReportBand& Sender)
{
    // Runs as the band is about to print, so CodigoBarras must be set before then. A layout
    // without the element, or without an image, prints as it stands.
    if (report::TReportItem* barras = Sender.Find("imgCodigoBarras3"); barras && !CodigoBarras.isNull())
        barras->Picture = CodigoBarras;
}
