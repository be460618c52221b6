/*
 * Prints the Tamberly invoice by giving the shared stand-alone invoice routine a query, a page
 * geometry and a callback that draws one document. The callback opens the document's items, writes
 * them under a running line count, and at a page break strikes out the totals, prints the stub and
 * repeats the header. After the last item it adds the ICMS observations, the real totals, the
 * summary, the additional observation, the classifications and the final stub. One set of queries
 * serves the whole run: the item SQL is built once, then opened with the key of the document in
 * hand.
 */
#include "print/standalone/U_Impressao_Nota_Avulsa_Tamberly.h"

#include "frame/Rotinas.h"
#include "frame/U_ZEPRA_Texto.h"
#include "platform/rtl/SysUtils.h"
#include "print/EntryPoints.h"
#include "print/outgoing/QuadrosNota.h"
#include "print/outgoing/RiscosTamberly.h"
#include "print/standalone/U_Impressao_Nota_Avulsa.h"
#include "print/standalone/U_Nota_Avulsa_Harvel.h"

namespace nota_avulsa {
namespace {

using printgrid::Base;
using printgrid::Block;
using printgrid::Complete;
using printgrid::First;
using printgrid::Mask;
using printgrid::PrintBlock;

// An SQL comment, so it marks the statement without changing its result; the item query, the
// document query and the other queries' constructor receive the same one.
constexpr const char* kTag = "/*PRG#7593*/";
constexpr const char* kValor = "###,###,##0.00";

Consulta ConsultaTamberly()
{
    Consulta c;
    c.tag = kTag;
    c.tipoTransportadora = true;
    return c;
}

// Seventeen item lines a page from line 19; sixteen below a carry-in line.
const nota_saida::RegraTransporte kRegra{.linhasPorFolha = 17, .linhaInicial = 18, .colunaDeTransporte = 10,
                                         .colunaATransportar = 28};

// Exact comparison: "KG" matches, "kg" does not. In kItem this test chooses between two layouts of
// the quantity: beside the description at column 58 with the weight at 91, or alone at 94. The two
// share part of the row, so their conditions must stay mutually exclusive.
bool PorQuilo(const Linha& l)
{
    return Texto(l.q, "CODIGO_UNIDADE_MEDIDA") == "KG";
}

// Every page of the invoice.
const Block<Documento> kCabecalho{"cabeçalho", {
    {.line = 3, .column = 103, .content = "XX", .style = printgrid::Cpi12},
    {.line = 3, .column = 144, .content = NumeroImpresso, .format = {Mask("000000")}, .style = printgrid::Cpi12},
    {.line = 8, .column = 1, .content = Campo("DESCRICAO_NATUREZA_OPERACAO"), .format = {First(40)}},
    {.line = 8, .column = 56, .content = NaturezaOperacao},
    {.line = 11, .column = 1, .content = Campo("NOME_CLIENTE")},
    {.line = 11, .column = 104, .content = DocumentoDoCliente},
    {.line = 11, .column = 146, .content = TextoCampo("DATA_EMISSAO")},
    {.line = 13, .column = 1, .content = Campo("ENDERECO_CLIENTE")},
    {.line = 13, .column = 80, .content = Campo("BAIRRO_CLIENTE")},
    {.line = 13, .column = 124, .content = Campo("CEP_CLIENTE")},
    {.line = 13, .column = 146, .content = TextoCampo("DATA_SAIDA")},
    {.line = 15, .column = 1, .content = Campo("CIDADE_CLIENTE")},
    {.line = 15, .column = 66, .content = Campo("FONE_CLIENTE")},
    {.line = 15, .column = 97, .content = Campo("UF_CLIENTE")},
    {.line = 15, .column = 106, .content = InscricaoDoCliente},
}};

// A product by the kilogram shows its quantity beside the description and its weight.
const Block<Linha> kItem{"linha de item", {
    {.line = Base(), .column = 2, .content = CampoLinha("CODIGO_PRODUTO"), .format = {Complete(7)}},
    {.line = Base(), .column = 14, .content = PedacoDescricao(1, 40)},
    {.line = Base(), .column = 58, .content = CampoLinha("QUANTIDADE"), .format = {Mask("00#.###"), Complete(7)},
     .condition = PorQuilo},
    {.line = Base(), .column = 70, .content = CampoLinha("Codigo_Classificacao"), .format = {First(4)}},
    {.line = Base(), .column = 77, .content = CampoLinha("CODIGO_SITUACAO_TRIBUTARIA")},
    {.line = Base(), .column = 85, .content = CampoLinha("CODIGO_UNIDADE_MEDIDA"), .format = {First(3)}},
    {.line = Base(), .column = 94, .content = CampoLinha("QUANTIDADE"), .format = {Mask("00#.###"), Complete(7)},
     .condition = [](const Linha& l) { return !PorQuilo(l) && Numero(l.q, "QUANTIDADE") != 0; }},
    {.line = Base(), .column = 91, .content = CampoLinha("PESO"), .format = {Mask("#,###,###.000"), Complete(12)},
     .condition = PorQuilo},
    {.line = Base(), .column = 106, .content = CampoLinha("VALOR_UNITARIO"),
     .format = {Mask("###,###,##0.0000"), Complete(10)}},
    {.line = Base(), .column = 126, .content = CampoLinha("VALOR_TOTAL"), .format = {Mask(kValor), Complete(10)}},
    {.line = Base(), .column = 140, .content = CampoLinha("ICMS"), .format = {Mask("#0.0")}},
    {.line = Base(), .column = 146, .content = CampoLinha("IPI"), .format = {Mask("#0.0")}},
    // Where the form has it: an IPI of a million or more runs past the page.
    {.line = Base(), .column = 150, .content = CampoLinha("IPI_VALOR"), .format = {Mask(kValor), Complete(8)},
     .mayOverrun = true},
}};

// The stub row, on every page.
const Block<Documento> kCanhoto{"canhoto", {
    {.line = 63, .column = 40, .content = Campo("NOME_CLIENTE"), .format = {First(60)}},
    {.line = 63, .column = 105, .content = ValorTotalRotulado},
    {.line = 63, .column = 144, .content = NumeroImpresso, .format = {Mask("000000")}, .style = printgrid::Expandido},
}};

// The totals, carrier and volume boxes of a page that continues.
const Block<Documento> kRiscos = [] {
    // The block starts empty and is filled once, while the program's constants are set up; later
    // page breaks print the finished block.
    Block<Documento> b{"totais riscados", {}};
    nota_saida::AcrescentaRiscosTamberly(b);
    return b;
}();

// The last page's totals, carrier and volumes; the freight whatever its kind.
const Block<Documento> kTotais = printgrid::Compose<Documento>("totais, transportador e volumes", {
    nota_saida::QuadroImposto<Documento>(nota_saida::kImpostoTamberly, Campo,
                                         {.frete = Campo("FRETE"), .formatoFrete = {Mask(kValor)}}),
    nota_saida::QuadroTransportador<Documento>(nota_saida::kTransportadorTamberly, Campo, [](const Documento& d) {
         // The document text depends on the carrier's person type as well as its number, so both
         // fields are read from the header query.
         return rtl::Variant(nota_saida::DocumentoTransportadora(Texto(d.cab, "TIPO_PESSOA_TRANSP"),
                                                                 Texto(d.cab, "CGC_TRANSPORTADORA")));
     }),
    {
        {.line = 51, .column = 5, .content = TextoCampo("QUANTIDADE_VOLUMES")},
        {.line = 51, .column = 20, .content = Campo("ESPECIE_VOLUMES")},
        {.line = 51, .column = 116, .content = Campo("PESO_BRUTO"), .format = {Mask("###.000")}},
        {.line = 51, .column = 142, .content = Campo("PESO_LIQUIDO"), .format = {Mask("###.000")}},
    },
});

const Block<nota_saida::Ncm> kClassificacoes = nota_saida::RodapeNcm(1, 18, 34, 50);

// The items, then the body observation as up to three rows of 130
// characters after them in their order; characters past 390 are dropped.
void MontaItensTamberly(db::TQuery& q)
{
    // Drops whatever statement the query held, so that the lines below form the whole text.
    q.SQL.Clear();
    q.SQL.Add("SELECT " + std::string(kTag) + " * FROM (");
    q.SQL.Add("SELECT I.CODIGO_PRODUTO, I.DESCRICAO,");
    // Unit '0' turns quantity and unit price into zero while the item's total stays as stored. The
    // zero then fails the quantity condition in kItem, so the quantity is left blank; the unit
    // price has no such condition.
    q.SQL.Add("       CASE WHEN I.CODIGO_UNIDADE_MEDIDA = '0' THEN 0 ELSE I.QUANTIDADE END QUANTIDADE, I.PESO,");
    q.SQL.Add("       CASE WHEN I.CODIGO_UNIDADE_MEDIDA = '0' THEN 0 ELSE I.VALOR_UNITARIO END VALOR_UNITARIO,");
    q.SQL.Add("       I.VALOR_TOTAL, I.INSS, I.IRRF, I.IPI, I.ICMS, I.CODIGO_SITUACAO_TRIBUTARIA,");
    q.SQL.Add("       I.CODIGO_UNIDADE_MEDIDA, I.IPI_VALOR,");
    q.SQL.Add("       CF.CODIGO_CLASSIFICACAO Codigo_Classificacao, CF.CODIGO_NCM Classificacao_Fiscal,");
    // Item rows carry a null observation and piece 0. ImprimeNota tells the two kinds of row apart
    // by these nulls, looking at the product code first.
    q.SQL.Add("       CAST(NULL AS VARCHAR) OBSERVACAO_CORPO, I.SEQUENCIAL_ITEM_NOTA_SERVICO, 0 PEDACO");
    q.SQL.Add("  FROM ZEPRA_MAT.ITEM_NOTA_SERVICO I");
    q.SQL.Add("  LEFT JOIN ZEPRA_VEN.PRODUTO P ON P.CODIGO_PRODUTO = I.CODIGO_PRODUTO");
    q.SQL.Add("  LEFT JOIN ZEPRA_FIS.CLASSIFICACAO_FISCAL CF ON CF.ID_CLASSIFICACAO_FISCAL = P.ID_CLASSIFICACAO_FISCAL");
    q.SQL.Add(" WHERE I.SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA");
    // The two halves are matched by position, 18 columns in each: a column added above needs its
    // counterpart below, in the same place. Observation rows follow the items when the database
    // sorts null keys last.
    q.SQL.Add("UNION ALL");
    q.SQL.Add("SELECT NULL, NULL, 0, 0, 0, 0, 0, 0, 0, 0, NULL, NULL, 0, NULL, NULL,");
    // Piece 2 starts at character 131 and piece 3 at 261.
    q.SQL.Add("       SUBSTR(N.OBSERVACOES_CORPO, (P.PEDACO - 1) * 130 + 1, 130), NULL, P.PEDACO");
    q.SQL.Add("  FROM ZEPRA_MAT.NOTA_SAIDA N");
    q.SQL.Add("  JOIN (VALUES (1), (2), (3)) P (PEDACO)");
    q.SQL.Add("    ON N.OBSERVACOES_CORPO IS NOT NULL");
    // A text of 200 characters gives pieces 1 and 2, since 200 is above 130 but not above 260. One
    // of exactly 130 gives a single row, with no empty second piece.
    q.SQL.Add("   AND (P.PEDACO = 1 OR LENGTH(N.OBSERVACOES_CORPO) > (P.PEDACO - 1) * 130)");
    q.SQL.Add(" WHERE N.SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA");
    // The observation rows have no item key: their piece keeps them in order.
    q.SQL.Add(") ITENS ORDER BY SEQUENCIAL_ITEM_NOTA_SERVICO, PEDACO");
}

// The additional observation from linha in pieces of 79, the fifth only
// while above line 59; characters past 395 are dropped.
void ImprimeAdicional(TPrintGrid& grid, const std::string& observacao, int linha)
{
    // Accents and line breaks are dealt with before the cutting, so the pieces of 79 are counted
    // on the text as it will be printed.
    const std::string texto = JuntaLinhas(RemoveAcentos(observacao));
    grid.Imp(linha, 1, rtl::Copy(texto, 1, 79));
    // With 200 characters the first line takes 1 to 79, the loop adds 80 to 158 and 159 to 200,
    // and stops because 200 is not above 237.
    for (int pedaco = 1; pedaco < 5 && rtl::Length(texto) > 79 * pedaco; ++pedaco) {
        // The test sees the line of the fourth piece. Starting at 55, that piece is on 58 and a
        // fifth goes to 59; starting at 56, it is on 59 and the text ends there.
        if (pedaco == 4 && linha >= 59)
            break;
        grid.Imp(++linha, 1, rtl::Copy(texto, 79 * pedaco + 1, 79));
    }
}

// Draws one document, from its first header to its last stub. The struck totals belong to pages
// that continue; the last page never passes through quebra, so its totals and stub are printed at
// the end of this method.
void ImprimeNota(Documento& d, ConsultasDocumento& c)
{
    TPrintGrid& grid = d.grid;
    db::TQuery& cab = d.cab;
    const double seq = Numero(cab, "SEQUENCIAL_NOTA_SAIDA");
    // The items must be open before the page counter is created, because their record count is its
    // starting total.
    Abre(c.itens, "SEQ_NOTA", seq);
    PrintBlock(grid, kCabecalho, d);

    nota_saida::Transporte t(kRegra, c.itens.RecordCount());
    // The order matters: the strike-out and the stub belong to the page being left, the header to
    // the new one. The number passed in is not used.
    const auto quebra = [&](int) {
        PrintBlock(grid, kRiscos, d);
        PrintBlock(grid, kCanhoto, d);
        grid.NovaPagina();
        PrintBlock(grid, kCabecalho, d);
    };
    for (; !c.itens.Eof(); c.itens.Next()) {
        // The page test comes before the row is counted or printed, so a row that no longer fits
        // starts on the next page.
        t.BreakInvoicePage(&grid, quebra);
        if (!Nulo(c.itens, "CODIGO_PRODUTO")) {
            // Counting moves t.Linha to the line about to be written. It starts at 18, so the
            // first item lands on 19; printing before counting would put it one line too high.
            t.ContaLinhas(1);
            PrintBlock(grid, kItem, Linha{c.itens}, t.Linha);
            // The amount is added after its row is printed, so a break before the next row carries
            // just the items already on paper.
            t.Soma(Numero(c.itens, "VALOR_TOTAL"));
            // Each further piece is counted on the page it is written on.
            const std::string descricao = Descricao(Texto(c.itens, "DESCRICAO"));
            // The item block has printed characters 1 to 40. A description of 95 characters adds
            // 41 to 80 and 81 to 95; at most five pieces are printed, so anything past 200 is
            // dropped.
            for (int pedaco = 1; pedaco < 5 && rtl::Length(descricao) > 40 * pedaco; ++pedaco) {
                // The starting total knew one line per record. The extra line must be added before
                // the page test, which would otherwise work with too small a total.
                t.CresceLinhas(1);
                t.BreakInvoicePage(&grid, quebra);
                t.ContaLinhas(1);
                grid.Imp(t.Linha, 14, rtl::Copy(descricao, 40 * pedaco + 1, 40));
            }
        } else if (!Nulo(c.itens, "OBSERVACAO_CORPO")) {
            // Its last line takes the page test too: nothing runs into the totals.
            nota_saida::ImprimeTextoPorRetorno(&grid, Texto(c.itens, "OBSERVACAO_CORPO"), 1, t, quebra, true);
        }
    }

    int linha = 37;
    Abre(c.observacoes, "sequencial_nota", seq);
    for (; !c.observacoes.Eof(); c.observacoes.Next())
        nota_saida::ImprimeTextoFatiado(grid, Texto(c.observacoes, "OBSERVACAO"), linha,
                                        {{1, 152, 1}, {153, 304, 1}, {305, 456, 1}});
    PrintBlock(grid, kTotais, d);

    Abre(c.resumo, "SEQUENCIAL_NOTA_SAIDA", seq);
    linha = 54;
    if (!c.resumo.IsEmpty()) {
        grid.Imp(54, 2, "Nat. Op. Base Calculo ICMS                     Valor do ICMS  Aliquota");
        for (; !c.resumo.Eof(); c.resumo.Next())
            PrintBlock(grid, kResumoHarvel, Linha{c.resumo}, ++linha);
        ++linha;
    }
    if (!Nulo(cab, "OBSERVACOES_ADICIONAIS"))
        ImprimeAdicional(grid, Texto(cab, "OBSERVACOES_ADICIONAIS"), linha);
    PrintBlock(grid, kClassificacoes, LeClassificacoes(c.classificacoes, seq), 59);
    PrintBlock(grid, kCanhoto, d);
}

} // namespace

void impressao_nota_avulsa_tamberly(QObject* Owner, TPrintGrid* Printer)
{
    // The callback below holds these queries by reference, so it must not be kept beyond this
    // call.
    ConsultasDocumento consultas(kTag, false);
    // The item statement has to be in place before the printing starts, as ImprimeNota merely
    // supplies the key and opens it.
    MontaItensTamberly(consultas.itens);
    Roteiro roteiro;
    roteiro.consulta = ConsultaTamberly();
    roteiro.geometria = {66, 160, printgrid::Seis, printgrid::S20cpp, false, false, true};
    roteiro.setup = true;
    roteiro.confirma = true;
    roteiro.imprime = [&](Documento& d) { ImprimeNota(d, consultas); };
    ImprimeNotasAvulsas(Owner, Printer, roteiro);
}

QUARION_PRINT_ENTRY(DonoEPrintGrid, impressao_nota_avulsa_tamberly);

std::vector<printgrid::Overrun> larguras::impressao_nota_avulsa_tamberly(int colunas)
{
    // Measures the placement blocks. Text written straight to the grid, such as further
    // description pieces, the additional observation and the summary heading, is not covered; a
    // new block has to be added to this list.
    return nota_saida::Excessos(colunas, kCabecalho, kItem, kCanhoto, kRiscos, kTotais, kResumoHarvel,
                                kClassificacoes);
}

} // namespace nota_avulsa
