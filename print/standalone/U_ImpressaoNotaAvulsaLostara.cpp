/*
 * Prints the Lostara stand-alone invoice from blocks at fixed positions, with the item area
 * between header and totals. ImprimeNotasAvulsas drives the run and calls back ImprimeNota, which
 * opens the item, remark and instalment queries with the invoice's key. The tax and carrier boxes
 * come from the outgoing invoice's definitions, read through this module's field functions.
 */
#include "print/standalone/U_ImpressaoNotaAvulsaLostara.h"

#include "print/EntryPoints.h"
#include "print/outgoing/QuadrosNota.h"
#include "print/standalone/U_Impressao_Nota_Avulsa.h"

namespace nota_avulsa {
namespace {

using printgrid::Base;
using printgrid::Block;
using printgrid::Complete;
using printgrid::First;
using printgrid::Mask;

// The zero before the point keeps a digit for values below one, so 0 prints as 0.00; the weight
// masks in kTotais have none there.
constexpr const char* kValor = "###,###,##0.00";

// The number is filled with zeros to six digits, 123 printing as 000123.
const Block<Documento> kCabecalho{"cabeçalho", {
    {.line = 4, .column = 96, .content = "XX"},
    {.line = 4, .column = 128, .content = NumeroImpresso, .format = {Mask("000000")}, .style = printgrid::Cpi12},
    {.line = 9, .column = 1, .content = Campo("DESCRICAO_NATUREZA_OPERACAO"), .format = {First(40)}},
    {.line = 9, .column = 52, .content = NaturezaOperacao},
    {.line = 12, .column = 1, .content = Campo("NOME_CLIENTE")},
    {.line = 12, .column = 96, .content = DocumentoDoCliente},
    {.line = 12, .column = 138, .content = TextoCampo("DATA_EMISSAO")},
    {.line = 14, .column = 1, .content = Campo("ENDERECO_CLIENTE")},
    {.line = 14, .column = 83, .content = Campo("BAIRRO_CLIENTE")},
    {.line = 14, .column = 111, .content = Campo("CEP_CLIENTE")},
    {.line = 14, .column = 138, .content = TextoCampo("DATA_SAIDA")},
    {.line = 16, .column = 1, .content = Campo("CIDADE_CLIENTE")},
    {.line = 16, .column = 68, .content = Campo("FONE_CLIENTE")},
    {.line = 16, .column = 89, .content = Campo("UF_CLIENTE")},
    {.line = 16, .column = 96, .content = InscricaoDoCliente},
}};

// The stored description, whole: it may run over the classification.
const Block<Linha> kItem{"linha de item", {
    {.line = Base(), .column = 1, .content = CampoLinha("CODIGO_PRODUTO"), .format = {Complete(5)}},
    {.line = Base(), .column = 9, .content = CampoLinha("DESCRICAO")},
    {.line = Base(), .column = 76, .content = CampoLinha("Codigo_Classificacao"), .format = {First(4)}},
    {.line = Base(), .column = 84, .content = CampoLinha("CODIGO_SITUACAO_TRIBUTARIA")},
    {.line = Base(), .column = 93, .content = CampoLinha("CODIGO_UNIDADE_MEDIDA"), .format = {First(3)}},
    {.line = Base(), .column = 97, .content = CampoLinha("PESO"), .format = {Mask("#####.00"), Complete(6)}},
    {.line = Base(), .column = 108, .content = CampoLinha("VALOR_UNITARIO"),
     .format = {Mask("###,###,##0.0000"), Complete(10)}},
    {.line = Base(), .column = 127, .content = CampoLinha("VALOR_TOTAL"), .format = {Mask(kValor), Complete(10)}},
    {.line = Base(), .column = 145, .content = CampoLinha("ICMS"), .format = {Mask("#0.0")}},
}};

// Three lists joined into one block, so one call prints them and one argument measures them. The
// positions of the first two are shared with nota_saida; only the freight is replaced, by
// FreteNaoCif. The volumes line is this form's own.
const Block<Documento> kTotais = printgrid::Compose<Documento>("totais e transportador", {
    nota_saida::QuadroImposto<Documento>(nota_saida::kImpostoLostara, Campo, {.frete = FreteNaoCif}),
    nota_saida::QuadroTransportador<Documento>(nota_saida::kTransportadorLostara, Campo),
    {
        {.line = 50, .column = 11, .content = TextoCampo("QUANTIDADE_VOLUMES")},
        {.line = 50, .column = 20, .content = Campo("ESPECIE_VOLUMES")},
        {.line = 50, .column = 105, .content = Campo("PESO_BRUTO"), .format = {Mask("###.000")}},
        {.line = 50, .column = 138, .content = Campo("PESO_LIQUIDO"), .format = {Mask("###.000")}},
    },
});

// The ranges follow on without gap or overlap, 1 to 150 then 151 to 300, and 1 to 143, 144 to 286,
// 287 to 429. Moving one bound means moving its neighbour too.
const AreaItens kArea{kItem, {}, {{1, 150, 9}, {151, 300, 9}}, {{1, 143, 9}, {144, 286, 9}, {287, 429, 9}}, 12, 11, 13};

const Consulta kConsulta{.tag = "", .horaSaida = false, .empresa = true, .substituicao = ""};

void ImprimeNota(Documento& d, ConsultasDocumento& c)
{
    // The three queries take this same key, each under a different parameter name.
    const double seq = Numero(d.cab, "SEQUENCIAL_NOTA_SAIDA");
    Abre(c.itens, "SEQ_NOTA", seq);
    Abre(c.observacoes, "sequencial_nota", seq);
    // The check runs before the first block is printed and needs both queries open. It takes the
    // same kArea as ImprimeArea, so both work from the same limits.
    VerificaArea(d.cab, c.itens, c.observacoes, kArea);

    printgrid::PrintBlock(d.grid, kCabecalho, d);
    Abre(c.parcelas, "SEQUENCIAL_NOTA_SAIDA", seq);
    nota_saida::ImprimeTitulosEmLinha(d.grid, c.parcelas, 18, 146);
    int linha = 21;
    ImprimeArea(&d.grid, d.cab, c.itens, c.observacoes, kArea, linha);
    // The totals stand on fixed lines, so they do not depend on where the item area stopped.
    printgrid::PrintBlock(d.grid, kTotais, d);
}

} // namespace

void ImpressaoNotaAvulsaLostara(QObject* Owner, TPrintGrid* Printer)
{
    // One set of queries serves the whole run. The callback holds it by reference, so it must
    // outlive the call to ImprimeNotasAvulsas.
    ConsultasDocumento consultas(kConsulta.tag, false);
    Roteiro roteiro;
    roteiro.consulta = kConsulta;
    roteiro.geometria = {66, 160, printgrid::Seis, printgrid::S20cpp, true, true};
    roteiro.setup = true;
    roteiro.imprime = [&](Documento& d) { ImprimeNota(d, consultas); };
    ImprimeNotasAvulsas(Owner, Printer, roteiro);
}

QUARION_PRINT_ENTRY(DonoEPrintGrid, ImpressaoNotaAvulsaLostara);

std::vector<printgrid::Overrun> larguras::ImpressaoNotaAvulsaLostara(int colunas)
{
    // The column count comes from the caller and not from the geometry set above. The instalments
    // and the remarks are written outside these blocks and are not measured.
    return nota_saida::Excessos(colunas, kCabecalho, kItem, kTotais);
}

} // namespace nota_avulsa
