/*
 * Prints one outgoing invoice form from tables of placements, which give a line, a column, the
 * content and optionally a format, a style and a condition. ImprimeNota prints the item sheets
 * first, then the observations, then the totals, carrier and closing lines, and last the foot of
 * the final sheet. Its steps share the Nota, whose sheet count later conditions read, and a
 * running line counter passed by reference. The exported function either hands the run to another
 * layout or gives ImprimeNotas the page settings with ImprimeNota as callback.
 */
#include "print/outgoing/U_Impressao_Nota_Saida_Harvel.h"

#include "frame/Rotinas.h"
#include "frame/U_ZEPRA.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/SysUtils.h"
#include "print/EntryPoints.h"
#include "print/outgoing/QuadrosNota.h"
#include "print/outgoing/U_Impressao_Nota_Saida.h"
#include "print/outgoing/U_Impressao_Nota_Saida_Sorbel.h"

namespace nota_saida {

using printgrid::Apply;
using printgrid::Base;
using printgrid::Block;
using printgrid::Complete;
using printgrid::First;
using printgrid::Mask;
using printgrid::PadLeft;
using printgrid::PadRight;
using printgrid::PrintBlock;

// --- The Harvel layout --------------------------------------------------------

namespace {

const std::string kTag = "/*PRG#6197*/";
constexpr const char* kValor = "###,###,##0.00";
constexpr const char* kAutorizacao = "EMISSAO AUTORIZADA PELA PORTARIA CAT No. 32/96 ARTIGO 32";

// Printed again on every continuation sheet, so what belongs to the first sheet alone has to stay
// out of this table.
const Block<Nota> kCabecalho{"cabeçalho", {
    {.line = 4, .column = 106, .content = "XX"},
    {.line = 4, .column = 144, .content = NumeroImpresso, .format = {Mask("000000")}, .style = printgrid::Expandido},
    {.line = 9, .column = 2, .content = Campo("DESCRICAO_NATUREZA_OPERACAO"), .format = {First(40)}, .style = printgrid::Cpi17},
    {.line = 9, .column = 49, .content = [](const Nota& n) {
         return rtl::Variant(CodigoNatureza(Texto(n.cab, "CODIGO_NATUREZA_OPERACAO")));
     }},
    {.line = 12, .column = 2, .content = Campo("NOME_CLIENTE")},
    {.line = 12, .column = 104, .content = [](const Nota& n) {
         return rtl::Variant(DocumentoCliente(Texto(n.cab, "TIPO_PESSOA"), Texto(n.cab, "CGC_CLIENTE")));
     }},
    {.line = 12, .column = 148, .content = DataCampo("DATA_EMISSAO")},
    {.line = 14, .column = 4, .content = Campo("ENDERECO_CLIENTE")},
    {.line = 14, .column = 90, .content = Campo("BAIRRO_CLIENTE")},
    {.line = 14, .column = 124, .content = Campo("CEP_CLIENTE")},
    {.line = 14, .column = 148, .content = DataCampo("DATA_SAIDA")},
    {.line = 16, .column = 4, .content = Campo("CIDADE_CLIENTE")},
    {.line = 16, .column = 66, .content = Campo("FONE_CLIENTE")},
    {.line = 16, .column = 95, .content = Campo("UF_CLIENTE")},
    {.line = 16, .column = 106, .content = [](const Nota& n) {
         return rtl::Variant(InscricaoCliente(Texto(n.cab, "TIPO_PESSOA"), Texto(n.cab, "INSCRICAO_ESTADUAL_CLIENTE")));
     }},
}};

// First sheet only: the header is reprinted without it.
const Block<Nota> kSelo{"selo fiscal", {
    {.line = 17, .column = 10, .content = [](const Nota& n) {
         return rtl::Variant("ESTA NF ACOMPANHA SELO FISCAL N. " + Texto(n.cab, "SELO_FISCAL"));
     }, .condition = SeloFiscal},
}};

// Base() takes the line from the caller's counter, so this one table serves every product row. A
// zero quantity leaves its column blank.
const Block<Linha> kProduto{"linha de produto", {
    {.line = Base(), .column = 2, .content = CampoLinha("CODIGO_PRODUTO"), .format = {Mask("#######"), Complete(7)}},
    {.line = Base(), .column = 12, .content = CampoLinha("DESCRICAO"), .format = {First(40)}},
    {.line = Base(), .column = 58, .content = CampoLinha("PESO_LIQUIDO"), .format = {Mask("#####.00"), Complete(7)}},
    {.line = Base(), .column = 70, .content = CampoLinha("CODIGO_CLASSIFICACAO"), .format = {First(4)}},
    {.line = Base(), .column = 75, .content = CampoLinha("CODIGO_SITUACAO_TRIBUTARIA")},
    {.line = Base(), .column = 81, .content = CampoLinha("CODIGO_UNIDADE_MEDIDA"), .format = {First(3)}},
    {.line = Base(), .column = 87, .content = CampoLinha("QUANTIDADE"), .format = {Mask("00#.###"), Complete(7)},
     .condition = [](const Linha& l) { return Numero(l.q, "QUANTIDADE") != 0; }},
    {.line = Base(), .column = 100, .content = CampoLinha("VALOR_UNITARIO"), .format = {Mask(kValor), Complete(10)}},
    {.line = Base(), .column = 120, .content = CampoLinha("TOTAL_ITEM"), .format = {Mask(kValor), Complete(10)}},
    {.line = Base(), .column = 136, .content = CampoLinha("ALIQUOTA_ICMS"), .format = {Mask("#0.0")}},
}};

// For rows with neither a product code nor a body observation. The total appears only when it is
// above zero, whereas kProduto prints its total unconditionally.
const Block<Linha> kTexto{"linha de texto", {
    {.line = Base(), .column = 12, .content = CampoLinha("DESCRICAO"), .format = {First(40)}},
    {.line = Base(), .column = 120, .content = CampoLinha("TOTAL_ITEM"), .format = {Mask(kValor), Complete(10)},
     .condition = [](const Linha& l) { return Numero(l.q, "TOTAL_ITEM") > 0; }},
}};

// Both footers end with the customer, the total and the number.
const Block<Nota> kRodape{"rodapé", {
    {.line = 61, .column = 30, .content = [](const Nota& n) { return rtl::Variant("Cliente: " + Texto(n.cab, "NOME_CLIENTE")); },
     .format = {First(60)}},
    {.line = 61, .column = 95, .content = [](const Nota& n) {
         return rtl::Variant("Valor Total: " + rtl::FormatFloat(kValor, Numero(n.cab, "VALOR_TOTAL")));
     }},
    {.line = 62, .column = 30, .content = [](const Nota& n) {
         return rtl::Variant("Local de Entrega: " + Texto(n.cab, "FILIAL_LOCAL_ENTREGA"));
     }, .format = {First(70), Apply(RemoveAcentos)},
     .condition = [](const Nota& n) { return !Nulo(n.cab, "FILIAL_LOCAL_ENTREGA"); }},
    {.line = 62, .column = 144, .content = NumeroImpresso, .format = {Mask("000000")}, .style = printgrid::Expandido},
}};

const Block<Nota> kContinuacao = printgrid::Compose<Nota>("rodapé de continuação", {
    std::vector<printgrid::Placement<Nota>>{
        {.line = 36, .column = 12, .content = kAutorizacao},
    },
    RiscosImposto<Nota>(kImpostoHarvel),
    {
        {.line = 44, .column = 2, .content = "****************"},
        {.line = 44, .column = 98, .content = "**"},
        {.line = 44, .column = 102, .content = "********"},
        {.line = 44, .column = 128, .content = "********"},
        {.line = 46, .column = 2, .content = "****************"},
        {.line = 46, .column = 82, .content = "****************"},
        {.line = 46, .column = 120, .content = "***"},
        {.line = 46, .column = 128, .content = "*********"},
        {.line = 48, .column = 12, .content = "***"},
        {.line = 48, .column = 20, .content = "*****"},
        {.line = 48, .column = 116, .content = "*******"},
        {.line = 48, .column = 142, .content = "*******"},
        {.line = 56, .column = 2, .content = [](const Nota& n) { return rtl::Variant(TextoFolha(n.folha, n.folhas, true)); }},
    },
});

// The authorisation text depends on nota.folhas, which is settled only once ImprimeFolhas has run.
// These lines are fixed and do not follow the line counter.
const Block<Nota> kObservacoes{"observações", {
    {.line = 36, .column = 88, .content = kAutorizacao, .condition = [](const Nota& n) { return n.folhas > 1; }},
    {.line = 38, .column = 40, .content = Campo("OBSERVACOES"), .condition = [](const Nota& n) { return !Nulo(n.cab, "OBSERVACOES"); }},
}};

const Block<Nota> kTransportador{"transportador", {
    {.line = 44, .column = 2, .content = Campo("RAZAO_SOCIAL_TRANSPORTADORA")},
    {.line = 44, .column = 99, .content = Campo("TIPO_FRETE")},
    {.line = 44, .column = 102, .content = Campo("PLACA_VEICULO"), .style = printgrid::Cpi12},
    {.line = 44, .column = 128, .content = Campo("CGC_TRANSPORTADORA")},
    {.line = 46, .column = 2, .content = Campo("ENDERECO_TRANSPORTADORA")},
    {.line = 46, .column = 82, .content = Campo("CIDADE_TRANSPORTADORA")},
    {.line = 46, .column = 120, .content = Campo("UF_TRANSPORTADORA")},
    {.line = 46, .column = 128, .content = Campo("INSCRICAO_ESTADUAL_TRANSP")},
    {.line = 48, .column = 12, .content = Campo("QUANTIDADE_VOLUMES"),
     .condition = [](const Nota& n) { return Numero(n.cab, "QUANTIDADE_VOLUMES") != 0; }},
    {.line = 48, .column = 20, .content = Campo("ESPECIE_VOLUMES")},
    {.line = 48, .column = 50, .content = Campo("MARCA"), .condition = ImprimeMarca},
    {.line = 48, .column = 116, .content = Campo("PESO_BRUTO"), .format = {Mask("###.00")}},
    {.line = 48, .column = 142, .content = Campo("PESO_LIQUIDO"), .format = {Mask("###.00")}},
    {.line = 49, .column = 30, .content = [](const Nota& n) { return rtl::Variant("Pedido No. - " + Texto(n.cab, "NUMERO_PEDIDO")); }},
}};

const Block<Exterior> kExterior{"cliente do exterior", {
    {.line = 49, .column = 60, .content = [](const Exterior& e) { return rtl::Variant(e.contrato); }},
    {.line = 50, .column = 2, .content = [](const Exterior& e) { return rtl::Variant(e.nota); },
     .format = {First(73)}, .condition = [](const Exterior& e) { return e.temNota; }},
    {.line = 51, .column = 2, .content = [](const Exterior& e) { return rtl::Variant(e.nota); },
     .format = {printgrid::Slice(74, 146)}, .condition = [](const Exterior& e) { return rtl::Length(e.nota) > 73; }},
    {.line = 52, .column = 2, .content = [](const Exterior& e) { return rtl::Variant(e.nota); },
     .format = {printgrid::Slice(147, 219)}, .condition = [](const Exterior& e) { return rtl::Length(e.nota) > 146; }},
    {.line = 53, .column = 2, .content = [](const Exterior& e) { return rtl::Variant(e.cotacao); },
     .condition = [](const Exterior& e) { return e.temCotacao; }},
}};

// First character, last character and column of each slice. Each holds 143 characters from column
// 2, so it ends at column 144; a text of 300 characters gives 143, 143 and 14, and anything past
// 429 is not printed.
const Fatias kFatias{{1, 143, 2}, {144, 286, 2}, {287, 429, 2}};
const Block<Ncm> kRodapeNcm = RodapeNcm(2, 18, 34, 50);

const RegraTransporte kRegra{.linhasPorFolha = 14, .linhaInicial = 19, .colunaDeTransporte = 10, .colunaATransportar = 28};

// Folhas keeps references and a pointer to these tables, not copies, so they must outlive it and
// be defined above it in this file.
const Folhas kFolhas{.cabecalho = kCabecalho, .selo = &kSelo,
                     .itens = {.regra = kRegra, .produto = kProduto, .texto = kTexto, .colunaObservacao = 2},
                     .continuacao = kContinuacao, .rodapeContinuacao = kRodape};
const Observacoes kObservacoesNota{.abre = AbreObservacoes, .linha = 34, .soComBaseReduzida = true,
                                   .tamanhoCorpo = 85, .linhaCorpo = 36, .fatias = kFatias, .bloco = kObservacoes};
const Fechamento kFechamento{.totais = kTotaisHarvel, .transportador = kTransportador, .linhaResumo = 50,
                             .colunaResumo = 2, .linhaPauta = 52, .fundoPauta = 56, .exterior = kExterior};

// Works on the row where Q_Imprime_Nota stands and does not move it; the caller does the walking.
// The steps must keep this order, since each takes over the line counter or the sheet count from
// the one before.
void ImprimeNota(TF_Nota_Faturada& Form)
{
    TPrintGrid& grid = Form.PrintGrid;
    // Built afresh for each invoice, so the sheet number starts at 0 and the count at 1 with
    // nothing left from the invoice before.
    Nota nota{Form, Form.Q_Imprime_Nota};
    int linha = 0;
    // Sets nota.folhas, which the observations block, the price table's last line and the sheet
    // text below depend on.
    const Ncm ncm = ImprimeFolhas(nota, kTag, kFolhas, linha);
    ImprimeObservacoes(nota, kTag, kObservacoesNota, linha);
    // The counter reached so far is dropped here: the foot starts at 56 for a customer with a
    // state and at 58 for a foreign one.
    linha = ImprimeFechamento(nota, kTag, kFechamento, linha) ? 56 : 58;
    if (nota.folhas > 1)
        grid.Imp(linha, 2, TextoFolha(nota.folhas, nota.folhas, false));

    // Steps past the sheet text's line even when none was printed, so the NCM pairs start from 57
    // or 59 whatever the number of sheets.
    ++linha;
    PrintBlock(grid, kRodapeNcm, ncm, linha);
    // The same table closes the continuation sheets through kFolhas; this call is for the last
    // sheet, which no page break closes.
    PrintBlock(grid, kRodape, nota);
}

} // namespace

// Measures the tables defined in this file. A new table must be added to this list, or its
// overruns go unreported.
std::vector<printgrid::Overrun> larguras::impressao_nota_saida_harvel(int colunas)
{
    return Excessos(colunas, kCabecalho, kSelo, kProduto, kTexto, kRodape, kContinuacao, kObservacoes, kTransportador,
                    kExterior, kRodapeNcm);
}

void impressao_nota_saida_harvel(TF_Nota_Faturada*& Form)
{
    // Tested once, before any invoice prints in this layout. The other layout does the whole run,
    // and the abort then leaves without a message so that the same invoices are not printed a
    // second time here.
    if (EmpresaNotaApontada(*Form, kTag) == 6) {
        impressao_nota_saida_sorbel(Form);
        rtl::Abort();
    }
    Roteiro roteiro;
    roteiro.tag = kTag;
    roteiro.geometria = {66, 166, printgrid::Seis, printgrid::S20cpp, false};
    roteiro.escolhePorta = true;
    // ImprimeNotas calls this back for the invoices, so the layout itself holds no loop over them.
    roteiro.imprimeNota = ImprimeNota;
    ImprimeNotas(*Form, roteiro);
}

QUARION_PRINT_ENTRY(ReferenciaNotaFaturada, impressao_nota_saida_harvel);

} // namespace nota_saida
