/*
 * Prints customer returns on a form that may run over several sheets. ImprimeDevolucoes works
 * through the returns with the Roteiro it is given and calls ImprimeDevolucao for each, which
 * prints header, item rows, totals and stub from the constant blocks below. The sheets are counted
 * before the first row, because the text at a break already names their total. Both the count and
 * the page breaks follow kRegra, and the header, marks and stub are repeated through one break
 * function.
 */
#include "print/returns/U_Impressao_Nota_Devolucao_Tamberly.h"

#include "frame/U_ZEPRA_Texto.h"
#include "platform/rtl/Format.h"
#include "print/EntryPoints.h"
#include "print/outgoing/QuadrosNota.h"
#include "print/returns/U_Impressao_Nota_Devolucao.h"

namespace nota_devolucao {

namespace {

using printgrid::Base;
using printgrid::Block;
using printgrid::Complete;
using printgrid::First;
using printgrid::Mask;
using printgrid::PrintBlock;
using printgrid::Slice;

const Consulta kConsulta{.tag = "/*PRG#7595*/", .marcaPropriedade = true, .marcaRegistro = true,
                         .tipoTransportadora = true};
constexpr const char* kValor = "###,###,##0.00";
// ContaFolhas and Transporte both work from this rule. With two different rules the printed total
// of sheets would no longer agree with the breaks.
const nota_saida::RegraTransporte kRegra{.linhasPorFolha = 17, .linhaInicial = 18, .quebraAntesDaLinha = true};

bool PorQuilo(const Linha& l)
{
    // Compared as it comes, so a unit written in another way is treated as sold by quantity.
    return Texto(l.q, "CODIGO_UNIDADE_MEDIDA") == "KG";
}

const Block<Devolucao> kCabecalho = BlocoCabecalho({
    .marca = {3, 119}, .numero = {3, 144}, .natureza = {8, 1}, .codigoNatureza = {8, 56}, .cliente = {11, 1},
    .documento = {11, 104}, .emissao = {11, 146}, .endereco = {13, 1}, .bairro = {13, 80}, .cep = {13, 124},
    .entrada = {13, 146}, .cidade = {15, 1}, .fone = {15, 66}, .uf = {15, 97}, .inscricao = {15, 106},
});
// The 42 here and in kMarcas belong together: the marks fill on a continued sheet the boxes that
// the totals fill on the last one.
const Block<Devolucao> kTotais = BlocoTotais(42);
const Block<Devolucao> kMarcas =
    BlocoMarcas({.autorizacao = {39, 12}, .totais = 42, .transportador = 47, .frete = 94, .volumes = 5});

// The discount goes under the product totals, at the same column 126 and width 10. A row whose
// discount is zero or less still prints its description.
const Block<Linha> kDesconto{"linha de desconto", {
    {.line = Base(), .column = 14, .content = CampoLinha("DESCRICAO_PRODUTO"), .format = {First(40)}},
    {.line = Base(), .column = 126, .content = CampoLinha("VALOR_DESCONTO"), .format = {Mask("#,0.00;0"), Complete(10)},
     .condition = [](const Linha& l) { return Numero(l.q, "VALOR_DESCONTO") > 0; }},
}};

// For a product sold by the kilogram the weight takes the quantity column, so the quantity moves
// behind the description. The conditions of columns 94 and 91 exclude each other, so the two
// amounts cannot overprint. A quantity of zero is left blank.
const Block<Linha> kProduto{"linha de produto", {
    {.line = Base(), .column = 2, .content = CampoLinha("CODIGO_PRODUTO"), .format = {Mask("#######"), Complete(7)}},
    {.line = Base(), .column = 14, .content = [](const Linha& l) {
         // The description is cut to 40 before the quantity is joined to it, so a long name cannot
         // push the quantity off. A quantity of 12 adds " - 012".
         const std::string descricao = rtl::Copy(Texto(l.q, "DESCRICAO_PRODUTO"), 1, 40);
         return rtl::Variant(PorQuilo(l) ? descricao + " - " + rtl::FormatFloat("00#.###", Numero(l.q, "QUANTIDADE"))
                                         : descricao);
     }},
    {.line = Base(), .column = 55, .content = CampoLinha("PESO"), .format = {Mask("#,###,###.000"), Complete(12)}},
    {.line = Base(), .column = 77, .content = CampoLinha("CODIGO_SITUACAO_TRIBUTARIA")},
    {.line = Base(), .column = 85, .content = CampoLinha("CODIGO_UNIDADE_MEDIDA"), .format = {First(3)}},
    {.line = Base(), .column = 94, .content = CampoLinha("QUANTIDADE"), .format = {Mask("00#.###"), Complete(7)},
     .condition = [](const Linha& l) { return !PorQuilo(l) && Numero(l.q, "QUANTIDADE") != 0; }},
    {.line = Base(), .column = 91, .content = CampoLinha("PESO"), .format = {Mask("#,###,###.000"), Complete(12)},
     .condition = PorQuilo},
    {.line = Base(), .column = 106, .content = CampoLinha("VALOR_UNITARIO"), .format = {Mask(kValor), Complete(10)}},
    {.line = Base(), .column = 126, .content = CampoLinha("VALOR_TOTAL_PRODUTO"), .format = {Mask(kValor), Complete(10)}},
    {.line = Base(), .column = 140, .content = CampoLinha("ALIQUOTA_ICMS"), .format = {Mask("#0.0")}},
}};

rtl::Variant Observacao(const Devolucao& d)
{
    return rtl::Variant(JuntaLinhas(Texto(d.cab, "OBSERVACAO")));
}

const Block<Devolucao> kFechamento = printgrid::Compose<Devolucao>("observação, transportador e volumes", {
    std::vector<printgrid::Placement<Devolucao>>{
        {.line = 37, .column = 1, .content = Observacao, .format = {Slice(1, 152)}},
        {.line = 38, .column = 1, .content = Observacao, .format = {Slice(153, 304)}},
        {.line = 39, .column = 1, .content = Observacao, .format = {Slice(305, 456)}},
    },
    nota_saida::QuadroTransportador<Devolucao>(nota_saida::kTransportadorTamberly, Campo, [](const Devolucao& d) {
         // The number's mask depends on the carrier's kind of person, so both fields are passed
         // together.
         return rtl::Variant(nota_saida::DocumentoTransportadora(Texto(d.cab, "TIPO_PESSOA_TRANSP"),
                                                                 Texto(d.cab, "CGC_TRANSPORTADORA")));
     }),
    {
        {.line = 51, .column = 5, .content = Campo("QUANTIDADE_VOLUMES")},
        {.line = 51, .column = 20, .content = Campo("ESPECIE_VOLUMES")},
        {.line = 51, .column = 116, .content = Campo("PESO_BRUTO"), .format = {Mask("###.00")}},
        {.line = 51, .column = 142, .content = Campo("PESO_LIQUIDO"), .format = {Mask("###.00")}},
    },
});

// At the foot of every sheet.
const Block<Devolucao> kCanhoto{"canhoto", {
    {.line = 63, .column = 40, .content = [](const Devolucao& d) {
         // The cut to 60 includes the nine characters of the label, which leaves 51 for the name
         // and ends the text at column 99, clear of the total at 105.
         return rtl::Variant("Cliente: " + Texto(d.cab, "RAZAO_SOCIAL_CLIENTE"));
     }, .format = {First(60)}},
    {.line = 63, .column = 105, .content = [](const Devolucao& d) {
         return rtl::Variant("Valor Total: " + rtl::FormatFloat(kValor, Numero(d.cab, "VALOR_TOTAL")));
     }},
    {.line = 63, .column = 144, .content = NumeroImpresso, .format = {Mask("000000")}, .style = printgrid::Expandido},
}};

void ImprimeDevolucao(Devolucao& d, db::TQuery& itens, db::TQuery& referencias)
{
    TPrintGrid& grid = d.grid;
    PrintBlock(grid, kCabecalho, d);
    // The one itens query serves every return of the run and is opened again here for this one.
    Abre(itens, Numero(d.cab, "ID_DEVOLUCAO_CLIENTE"));
    d.folhas = ContaFolhas(itens, kRegra);

    nota_saida::Transporte transporte(kRegra, itens.RecordCount());
    // The marks, the sheet text and the stub belong to the sheet being left, so they come before
    // NovaPagina, and the header after it. d.folha is set first, so that the blocks printed here
    // see the number of the sheet being closed.
    auto quebra = [&](int folha) {
        d.folha = folha;
        PrintBlock(grid, kMarcas, d);
        grid.Imp(59, 2, nota_saida::TextoFolha(folha, d.folhas, true));
        PrintBlock(grid, kCanhoto, d);
        grid.NovaPagina();
        PrintBlock(grid, kCabecalho, d);
    };
    for (itens.First(); !itens.Eof(); itens.Next()) {
        // This may change sheets, so transporte.Linha is read after it and not kept from the row
        // before.
        transporte.AntesDaLinha(&grid, quebra);
        // A row without a product code is a discount row.
        PrintBlock(grid, Nulo(itens, "CODIGO_PRODUTO") ? kDesconto : kProduto, Linha{itens}, transporte.Linha);
        transporte.DepoisDaLinha(Numero(itens, "VALOR_TOTAL_PRODUTO"), &grid, quebra);
    }

    // Outside the loop, so the totals come once, on the last sheet, and also for a return without
    // rows.
    PrintBlock(grid, kTotais, d);
    PrintBlock(grid, kFechamento, d);
    ImprimeReferencias(grid, referencias, 54, 23);
    // A return on a single sheet carries no sheet number.
    if (d.folhas > 1)
        grid.Imp(59, 2, nota_saida::TextoFolha(d.folhas, d.folhas, false));
    PrintBlock(grid, kCanhoto, d);
}

} // namespace

std::vector<printgrid::Overrun> larguras::impressao_nota_devolucao_tamberly(int colunas)
{
    // A new block has to be added to this list to be measured. The sheet text and the references
    // are written without a block and are not covered.
    return nota_saida::Excessos(colunas, kCabecalho, kTotais, kMarcas, kDesconto, kProduto, kFechamento, kCanhoto);
}

void impressao_nota_devolucao_tamberly(TF_Devolucao_Nota_Saida* Owner, TPrintGrid* PrintGrid)
{
    db::TQuery itens("Data_Base");
    MontaItens(itens, kConsulta.tag, {.observacoes = false});
    Roteiro roteiro;
    roteiro.consulta = kConsulta;
    // The lambda refers to the local itens, so it may be called only while this function is still
    // running.
    roteiro.imprime = [&](Devolucao& d, db::TQuery& referencias) { ImprimeDevolucao(d, itens, referencias); };
    ImprimeDevolucoes(FormDevolucao(Owner), *PrintGrid, roteiro);
}

QUARION_PRINT_ENTRY(DevolucaoEPrintGrid, impressao_nota_devolucao_tamberly);

} // namespace nota_devolucao
