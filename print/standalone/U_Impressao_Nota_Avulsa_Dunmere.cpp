/*
 * Prints a stand-alone invoice on a single page of 86 lines by 160 columns. The entry function
 * first offers the job to the layouts of two companies, then sets up the queries and the Roteiro
 * and lets ImprimeNotasAvulsas call ImprimeNota back. ImprimeNota opens the detail queries by the
 * invoice's sequence, has the item area checked, and then writes down the page. There are no page
 * breaks here, so the sections share fixed lines and several starting lines depend on how much was
 * written before them.
 */
#include "print/standalone/U_Impressao_Nota_Avulsa_Dunmere.h"

#include <algorithm>

#include "frame/Rotinas.h"
#include "frame/U_ZEPRA_Texto.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/SysUtils.h"
#include "print/EntryPoints.h"
#include "print/outgoing/QuadrosNota.h"
#include "print/standalone/U_Impressao_Nota_Avulsa.h"
#include "print/standalone/U_Impressao_Nota_Avulsa_Dunmere_Fardel.h"
#include "print/standalone/U_Impressao_Nota_Avulsa_Dunmere_Kelbrin.h"
#include "print/standalone/U_Nota_Avulsa_Dunmere.h"

namespace nota_avulsa {
namespace {

using printgrid::Base;
using printgrid::Block;
using printgrid::Complete;
using printgrid::First;
using printgrid::Mask;
using printgrid::PadLeft;
using printgrid::PadRight;

constexpr const char* kValor = "###,###,##0.00";

const Block<Documento> kCabecalho{"cabeçalho", {
    {.line = 4, .column = 98, .content = NumeroImpresso, .format = {Mask("000000")}, .style = printgrid::Cpi12},
    {.line = 6, .column = 98, .content = "XX"},
    {.line = 12, .column = 1, .content = Campo("DESCRICAO_NATUREZA_OPERACAO"), .format = {First(40)}},
    {.line = 12, .column = 52, .content = NaturezaOperacao},
    {.line = 16, .column = 1, .content = Campo("NOME_CLIENTE")},
    {.line = 16, .column = 96, .content = DocumentoDoCliente},
    {.line = 16, .column = 140, .content = TextoCampo("DATA_EMISSAO")},
    {.line = 19, .column = 1, .content = Campo("ENDERECO_CLIENTE")},
    {.line = 19, .column = 83, .content = Campo("BAIRRO_CLIENTE")},
    {.line = 19, .column = 112, .content = Campo("CEP_CLIENTE")},
    {.line = 19, .column = 140, .content = TextoCampo("DATA_SAIDA")},
    {.line = 21, .column = 1, .content = Campo("CIDADE_CLIENTE")},
    {.line = 21, .column = 61, .content = Campo("FONE_CLIENTE")},
    {.line = 21, .column = 89, .content = Campo("UF_CLIENTE")},
    {.line = 21, .column = 140, .content = Campo("HORA_SAIDA")},
    {.line = 21, .column = 96, .content = InscricaoDoCliente},
}};

// One installment beside the amount in words; ImprimeNota gives the line.
const Block<Linha> kParcela{"parcela", {
    {.line = Base(), .column = 101, .content = CampoLinha("numero_titulo")},
    {.line = Base(), .column = 123, .content = [](const Linha& l) { return rtl::Variant(Texto(l.q, "data_vencimento")); }},
    {.line = Base(), .column = 145, .content = CampoLinha("valor"), .format = {Mask(kValor), PadLeft(10)}},
}};

// Only characters 1 to 50 of the description are on the item's own line; the rest follows through
// kArea.
const Block<Linha> kItem{"linha de item", {
    {.line = Base(), .column = 1, .content = CampoLinha("CODIGO_PRODUTO"), .format = {Complete(7)}},
    {.line = Base(), .column = 60, .content = CampoLinha("QUANTIDADE"), .format = {Mask("00#.###"), Complete(7)}},
    {.line = Base(), .column = 70, .content = CampoLinha("CODIGO_CLASSIFICACAO"), .format = {First(4)}},
    {.line = Base(), .column = 76, .content = CampoLinha("CODIGO_SITUACAO_TRIBUTARIA")},
    {.line = Base(), .column = 84, .content = CampoLinha("CODIGO_UNIDADE_MEDIDA"), .format = {First(3)}},
    {.line = Base(), .column = 97, .content = CampoLinha("PESO"), .format = {Mask("#####.00"), Complete(6)}},
    {.line = Base(), .column = 113, .content = CampoLinha("VALOR_UNITARIO"),
     .format = {Mask("###,###,##0.0000"), Complete(10)}},
    {.line = Base(), .column = 135, .content = CampoLinha("VALOR_TOTAL"), .format = {Mask(kValor), Complete(10)}},
    {.line = Base(), .column = 149, .content = CampoLinha("ICMS"), .format = {Mask("#0.0")}},
    {.line = Base(), .column = 155, .content = CampoLinha("IPI"), .format = {Mask("#0.0")}},
    {.line = Base(), .column = 11, .content = PedacoDescricao(1, 50)},
}};

// Each triple is first character, last character and column. The first group takes up the
// description at 51, where kItem's piece stops, and goes on to 200; the other two cut their texts
// up to 300 and 429. Within a group each piece starts right after the one before, so a changed
// width means shifting all later limits or characters are lost or repeated.
const AreaItens kArea{kItem, {{51, 100, 11}, {101, 150, 11}, {151, 200, 11}}, {{1, 150, 11}, {151, 300, 11}},
                      {{1, 143, 11}, {144, 286, 11}, {287, 429, 11}}, 19, 11, 20};

const Block<Documento> kTotais = printgrid::Compose<Documento>("totais e transportador", {
    nota_saida::QuadroImposto<Documento>(nota_saida::kImpostoDunmere, Campo,
                                         {.frete = FreteNaoCif, .baseSubstituicao = Campo("BASE_ICMS_SUBSTITUICAO"),
                                          .impostoSubstituicao = Campo("VALOR_ICMS_SUBSTITUICAO")}),
    nota_saida::QuadroTransportador<Documento>(nota_saida::kTransportadorDunmere, Campo),
    {
        {.line = 68, .column = 11, .content = TextoCampo("QUANTIDADE_VOLUMES")},
        {.line = 68, .column = 20, .content = Campo("ESPECIE_VOLUMES")},
        {.line = 68, .column = 120, .content = Campo("PESO_BRUTO"), .format = {Mask("###.00")}},
        {.line = 68, .column = 146, .content = Campo("PESO_LIQUIDO"), .format = {Mask("###.00")}},
        {.line = 71, .column = 2, .content = LinhaProdutorDunmere, .condition = TemProdutorDunmere},
        {.line = 86, .column = 36, .content = Rotulo("Cliente: ", "NOME_CLIENTE"), .format = {First(60)}},
        {.line = 86, .column = 104,
         .content = ValorTotalRotulado},
    },
});

// The summary keeps to the right of column 81, with padded widths that do not meet: 81 to 87, 90
// to 101, 103 to 124, 128 to 139, then the rate at 145.
const Block<Linha> kResumo{"resumo do ICMS", {
    {.line = Base(), .column = 81, .content = CampoLinha("CODIGO_NATUREZA_OPERACAO"), .format = {PadLeft(7)}},
    {.line = Base(), .column = 90, .content = CampoLinha("BASE_CALCULO"), .format = {Mask("#,###,##0.00"), PadLeft(12)}},
    {.line = Base(), .column = 103, .content = CampoLinha("OBSERVACAO"), .format = {PadRight(22)}},
    {.line = Base(), .column = 128, .content = CampoLinha("IMPOSTO_DEBITADO"),
     .format = {Mask("#,###,##0.00"), PadLeft(12)}},
    {.line = Base(), .column = 145, .content = CampoLinha("ALIQUOTA"), .format = {Mask("##0.00")}},
}};

// substituicao names the same field that kTotais prints, and horaSaida is on because the header
// prints HORA_SAIDA.
const Consulta kConsulta{.tag = "", .horaSaida = true, .empresa = true,
                         .substituicao = "VALOR_ICMS_SUBSTITUICAO"};

void ImprimeNota(Documento& d, ConsultasDocumento& c)
{
    TPrintGrid& grid = d.grid;
    db::TQuery& cab = d.cab;
    const double seq = Numero(cab, "SEQUENCIAL_NOTA_SAIDA");
    Abre(c.itens, "SEQ_NOTA", seq);
    Abre(c.observacoes, "sequencial_nota", seq);
    // Needs the items and observations open, and runs before the first block so that the check
    // comes ahead of any output for this invoice.
    VerificaArea(cab, c.itens, c.observacoes, kArea);

    printgrid::PrintBlock(grid, kCabecalho, d);
    const int pedacos = ImprimeExtensoDunmere(d, 25, 14, 3);
    // The installments start beside the words' last piece.
    Abre(c.parcelas, "SEQUENCIAL_NOTA_SAIDA", seq);
    int linha = 25 + std::max(pedacos - 1, 0);
    // At most five installments are printed. Starting on 27 they end on 31, the last line before
    // the items on 32, so a higher limit would run into the item area.
    for (int n = 0; !c.parcelas.Eof() && n < 5; c.parcelas.Next(), ++n, ++linha)
        printgrid::PrintBlock(grid, kParcela, Linha{c.parcelas}, linha);

    linha = 32;
    ImprimeArea(&grid, cab, c.itens, c.observacoes, kArea, linha);
    printgrid::PrintBlock(grid, kTotais, d);

    Abre(c.resumo, "SEQUENCIAL_NOTA_SAIDA", seq);
    // The producer line holds 71, and the counter is raised before each row, so the summary starts
    // on 72.
    linha = 71;
    for (; !c.resumo.Eof(); c.resumo.Next())
        printgrid::PrintBlock(grid, kResumo, Linha{c.resumo}, ++linha);
    // The observation goes below the summary: three rows end on 74 and put it on 75, no rows put
    // it on 72. It gets two pieces of 70 characters from column 2; text after 140 is not printed.
    ++linha;
    if (!Nulo(cab, "OBSERVACOES_ADICIONAIS"))
        nota_saida::ImprimeTextoFatiado(grid, Texto(cab, "OBSERVACOES_ADICIONAIS"), linha, {{1, 70, 2}, {71, 140, 2}});

    Abre(c.classificacoes, "SEQ_NOTA", seq);
    // A new list for each invoice, so classifications of the previous one are not carried over.
    // Each entry is the code and the fiscal classification joined by a hyphen.
    nota_saida::Ncm ncm;
    for (; !c.classificacoes.Eof(); c.classificacoes.Next())
        ncm.pares.push_back(Texto(c.classificacoes, "Codigo_Classificacao") + "-"
                            + Texto(c.classificacoes, "Classificacao_Fiscal"));
    printgrid::PrintBlock(grid, nota_saida::RodapeNcm(84, 100, 116, 132), ncm, 77);
}

} // namespace

void impressao_nota_avulsa_dunmere(QObject* Owner, TPrintGrid* Printer)
{
    // Comes before the queries and the Roteiro are built, so the hand-over for companies 4 and 5
    // is dealt with before this layout does any work.
    EntregaPorEmpresa(Owner, Printer, {{4, impressao_nota_avulsa_dunmere_fardel}, {5, impressao_nota_avulsa_dunmere_kelbrin}});
    ConsultasDocumento consultas(kConsulta.tag, true);
    Roteiro roteiro;
    roteiro.consulta = kConsulta;
    roteiro.geometria = {86, 160, printgrid::Oito, printgrid::S20cpp, false, false};
    roteiro.setup = true;
    roteiro.imprime = [&](Documento& d) { ImprimeNota(d, consultas); };
    ImprimeNotasAvulsas(Owner, Printer, roteiro);
}

QUARION_PRINT_ENTRY(DonoEPrintGrid, impressao_nota_avulsa_dunmere);

// Measures the blocks of this layout only. The amount in words, the continuation pieces of kArea,
// the additional observation and the classification legend are not passed and need a check by hand
// when moved.
std::vector<printgrid::Overrun> larguras::impressao_nota_avulsa_dunmere(int colunas)
{
    return nota_saida::Excessos(colunas, kCabecalho, kParcela, kItem, kTotais, kResumo);
}

} // namespace nota_avulsa
