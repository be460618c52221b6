/*
 * First offers the job to another layout according to the company, then prints with the shared
 * Harvel routine. One record holds the positions, the query settings and two row tables, one for
 * the item code and one for a product's amounts. The width check receives that record whole.
 */
#include "print/standalone/U_Impressao_Nota_Avulsa_Harvel.h"

#include "print/EntryPoints.h"
#include "print/standalone/U_Impressao_Nota_Avulsa_Sorbel.h"
#include "print/standalone/U_Nota_Avulsa_Harvel.h"

namespace nota_avulsa {
namespace {

using printgrid::Base;
using printgrid::Block;
using printgrid::Complete;
using printgrid::First;
using printgrid::Mask;

constexpr const char* kValor = "###,###,##0.00";

// Kept apart from the amounts so that the code can be printed without them. Its 7 characters from
// column 2 end at column 8, before the description at 12.
const Block<Linha> kCodigo{"código do item", {
    {.line = Base(), .column = 2, .content = CampoLinha("CODIGO_PRODUTO"), .format = {Complete(7)}},
}};

// A product's amounts.
const Block<Linha> kItem{"linha de produto", {
    {.line = Base(), .column = 58, .content = CampoLinha("PESO"), .format = {Mask("#####.00"), Complete(6)}},
    {.line = Base(), .column = 70, .content = CampoLinha("CODIGO_CLASSIFICACAO"), .format = {First(4)}},
    {.line = Base(), .column = 75, .content = CampoLinha("CODIGO_SITUACAO_TRIBUTARIA")},
    {.line = Base(), .column = 81, .content = CampoLinha("CODIGO_UNIDADE_MEDIDA"), .format = {First(3)}},
    {.line = Base(), .column = 87, .content = CampoLinha("QUANTIDADE"), .format = {Mask("00#.###"), Complete(7)}},
    {.line = Base(), .column = 100, .content = CampoLinha("VALOR_UNITARIO"),
     .format = {Mask("###,###,##0.0000"), Complete(10)}},
    {.line = Base(), .column = 120, .content = CampoLinha("VALOR_TOTAL"), .format = {Mask(kValor), Complete(10)}},
    {.line = Base(), .column = 136, .content = CampoLinha("ICMS"), .format = {Mask("#0.0")}},
    {.line = Base(), .column = 142, .content = CampoLinha("IPI"), .format = {Mask("#0.0")}},
    {.line = Base(), .column = 150, .content = CampoLinha("IPI_VALOR"), .format = {Mask(kValor), Complete(8)}},
}};

// The .cabecalho and .transportador lists are positional: a number's place decides its use, so one
// inserted or dropped shifts those after it. The description starts at column 12 and the weight at
// 58, which leaves 46 columns between them for a product's text.
const FormularioHarvel kHarvel{
    .consulta = {.tag = "/*PRG#6201*/", .marcaAtualizacoes = false, .horaSaida = false, .empresa = false,
                 .substituicao = "", .marcaRegistro = false, .regimeEspecial = false},
    .colunas = ColunasItem::Tipo,
    .setup = true,
    .cabecalho = {106, 144, 2, 49, 2, 104, 148, 4, 90, 124, 148, 4, 66, 95, 106},
    .linhasPorFolha = 12,
    .linhaAposQuebra = 20,
    .tiposDeItem = true,
    .larguraOutros = 140,
    .codigo = kCodigo,
    .item = kItem,
    .colunaDescricao = 12,
    .pedacos = 10,
    .linhaNotas = 32,
    .notasAbaixoDe = 0,
    .colunaCorpo = 2,
    .transportador = {2, 98, 102, 128, 2, 82, 120, 128, 12, 20, 116, 142},
    .linhaResumo = 50,
    .colunaResumo = 2,
    .colunaAdicional = 2,
    .vencimentos = false,
    .colunasLegenda = {2, 18, 34, 50},
    .linhaRodape = 61,
    .colunaCliente = 30,
    .colunaValor = 95,
};

} // namespace

void impressao_nota_avulsa_harvel(QObject* Owner, TPrintGrid* Printer)
{
    // Pairs company 6 with the Sorbel layout's function. This must come before the Harvel print,
    // and nothing is tested here afterwards: whether control goes on to the next line is decided
    // inside EntregaPorEmpresa.
    EntregaPorEmpresa(Owner, Printer, {{6, impressao_nota_avulsa_sorbel}});
    ImprimeNotasHarvel(Owner, Printer, kHarvel);
}

QUARION_PRINT_ENTRY(DonoEPrintGrid, impressao_nota_avulsa_harvel);

std::vector<printgrid::Overrun> larguras::impressao_nota_avulsa_harvel(int colunas)
{
    return ExcessosHarvel(colunas, kHarvel);
}

} // namespace nota_avulsa
