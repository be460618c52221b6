/*
 * Describes one variant of a shared invoice form as data and hands it to the Harvel routines,
 * which do the printing. Two item blocks feed the constant kSorbel, which gathers the form's
 * positions, limits and switches. Printing and the width check both read that constant, so a
 * change to it reaches the two together.
 */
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

const Block<Linha> kCodigo{"código do item", {
    {.line = Base(), .column = 6, .content = CampoLinha("CODIGO_PRODUTO"), .format = {Complete(7)}},
}};

// Four characters of the classification from column 63 end at 66, directly before the tax
// situation at 67; a longer cut would run into it.
const Block<Linha> kItem{"linha de item", {
    {.line = Base(), .column = 63, .content = CampoLinha("CODIGO_CLASSIFICACAO"), .format = {First(4)}},
    {.line = Base(), .column = 67, .content = CampoLinha("CODIGO_SITUACAO_TRIBUTARIA")},
    {.line = Base(), .column = 75, .content = CampoLinha("CODIGO_UNIDADE_MEDIDA"), .format = {First(3)}},
    {.line = Base(), .column = 82, .content = CampoLinha("QUANTIDADE"), .format = {Mask("00#.###"), Complete(7)}},
    {.line = Base(), .column = 97, .content = CampoLinha("VALOR_UNITARIO"),
     .format = {Mask("###,###,##0.0000"), Complete(10)}},
    {.line = Base(), .column = 112, .content = CampoLinha("VALOR_TOTAL"), .format = {Mask(kValor), Complete(10)}},
    {.line = Base(), .column = 135, .content = CampoLinha("ICMS"), .format = {Mask("#0")}},
    {.line = Base(), .column = 142, .content = CampoLinha("ALIQUOTA_IPI"), .format = {Mask("#0")}},
    {.line = Base(), .column = 150, .content = CampoLinha("VALOR_IPI"), .format = {Mask(kValor)}},
}};

// The code and the other item fields are separate blocks, and the description has its own column,
// 22, and five pieces. The code, padded to seven from column 6, ends at 12, clear of it.
const FormularioHarvel kSorbel{
    .consulta = {.tag = "", .marcaAtualizacoes = false, .horaSaida = false, .empresa = false, .substituicao = "",
                 .marcaRegistro = true, .regimeEspecial = true},
    .colunas = ColunasItem::AliquotaIpi,
    .setup = false,
    .cabecalho = {108, 144, 5, 50, 5, 105, 148, 5, 90, 124, 148, 5, 66, 96, 106},
    .linhasPorFolha = 13,
    .linhaAposQuebra = 19,
    .tiposDeItem = false,
    .larguraOutros = 40,
    .codigo = kCodigo,
    .item = kItem,
    .colunaDescricao = 22,
    .pedacos = 5,
    .linhaNotas = 35,
    .notasAbaixoDe = 23,
    .colunaCorpo = 4,
    .transportador = {4, 100, 104, 128, 4, 84, 122, 128, 12, 22, 118, 144},
    .linhaResumo = 51,
    .colunaResumo = 3,
    .colunaAdicional = 3,
    .vencimentos = true,
    .colunasLegenda = {3, 18, 34, 50},
    .linhaRodape = 62,
    .colunaCliente = 31,
    .colunaValor = 96,
};

} // namespace

void impressao_nota_avulsa_sorbel(QObject* Owner, TPrintGrid* Printer)
{
    ImprimeNotasHarvel(Owner, Printer, kSorbel);
}

std::vector<printgrid::Overrun> larguras::impressao_nota_avulsa_sorbel(int colunas)
{
    // Must take the same constant as the printing call, or the widths measured would be those of
    // another form.
    return ExcessosHarvel(colunas, kSorbel);
}

} // namespace nota_avulsa
