/*
 * Prints the Quintaro stand-alone invoice by handing the shared Harvel routine one constant
 * description of the form. No printing logic lives here: a change of position is made in kQuintaro
 * or its two item blocks, a change of behaviour in the Harvel code. The width check takes the same
 * constant, so it measures what is printed.
 */
#include "print/standalone/U_Impressao_Nota_Avulsa_Quintaro.h"

#include "print/EntryPoints.h"
#include "print/standalone/U_Nota_Avulsa_Harvel.h"

namespace nota_avulsa {
namespace {

using printgrid::Base;
using printgrid::Block;
using printgrid::Complete;
using printgrid::First;
using printgrid::Mask;

constexpr const char* kValor = "###,###,##0.00";

// The code fills columns 2 to 8, and the description starts at column 12 (colunaDescricao),
// outside both item blocks.
const Block<Linha> kCodigo{"código do item", {
    {.line = Base(), .column = 2, .content = CampoLinha("CODIGO_PRODUTO"), .format = {Complete(7)}},
}};

// The cuts keep neighbours apart: four characters of classification from column 83 end at 86,
// before the tax situation at 88.
const Block<Linha> kItem{"linha de item", {
    {.line = Base(), .column = 72, .content = CampoLinha("PESO"), .format = {Mask("#####.00"), Complete(6)}},
    {.line = Base(), .column = 83, .content = CampoLinha("CODIGO_CLASSIFICACAO"), .format = {First(4)}},
    {.line = Base(), .column = 88, .content = CampoLinha("CODIGO_SITUACAO_TRIBUTARIA")},
    {.line = Base(), .column = 94, .content = CampoLinha("CODIGO_UNIDADE_MEDIDA"), .format = {First(3)}},
    {.line = Base(), .column = 99, .content = CampoLinha("QUANTIDADE"), .format = {Mask("00#.###"), Complete(7)}},
    {.line = Base(), .column = 119, .content = CampoLinha("VALOR_UNITARIO"),
     .format = {Mask("###,###,##0.0000"), Complete(10)}},
    {.line = Base(), .column = 145, .content = CampoLinha("VALOR_TOTAL"), .format = {Mask(kValor), Complete(10)}},
    {.line = Base(), .column = 156, .content = CampoLinha("ICMS"), .format = {Mask("#0.0")}},
}};

const FormularioHarvel kQuintaro{
    .consulta = {.tag = "", .marcaAtualizacoes = false, .horaSaida = false, .empresa = false, .substituicao = "",
                 .marcaRegistro = false, .regimeEspecial = false},
    .colunas = ColunasItem::SemIpi,
    .setup = false,
    .cabecalho = {102, 144, 2, 49, 2, 104, 148, 4, 79, 124, 148, 4, 66, 95, 106},
    .linhaMarca = 8,
    .desceCabecalho = 5,
    .linhasPorFolha = 10,
    .linhaItens = 24,
    .linhaAposQuebra = 24,
    .tiposDeItem = false,
    .larguraOutros = 40,
    .codigo = kCodigo,
    .item = kItem,
    .colunaDescricao = 12,
    .pedacos = 5,
    .linhaNotas = 35,
    .notasAbaixoDe = 0,
    .colunaCorpo = 2,
    .desceQuadros = 3,
    .transportador = {2, 98, 102, 128, 2, 82, 120, 128, 12, 20, 116, 142},
    .linhaResumo = 53,
    .linhaAposResumo = 59,
    .colunaResumo = 2,
    .colunaAdicional = 2,
    .vencimentos = false,
    .linhaLegenda = 60,
    .colunasLegenda = {2, 18, 34, 50},
    .linhaRodape = 64,
    .colunaCliente = 30,
    .colunaValor = 95,
    .linhaNumeroPe = 63,
    .colunaNumeroPe = 144,
};

} // namespace

void impressao_nota_avulsa_quintaro(QObject* Owner, TPrintGrid* Printer)
{
    ImprimeNotasHarvel(Owner, Printer, kQuintaro);
}

QUARION_PRINT_ENTRY(DonoEPrintGrid, impressao_nota_avulsa_quintaro);

std::vector<printgrid::Overrun> larguras::impressao_nota_avulsa_quintaro(int colunas)
{
    // The page width comes from the caller, so the layout can be measured against different
    // widths.
    return ExcessosHarvel(colunas, kQuintaro);
}

} // namespace nota_avulsa
