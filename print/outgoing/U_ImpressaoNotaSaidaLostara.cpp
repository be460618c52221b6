/*
 * Prints an invoice on the Lostara form from tables of placed fields, with a running line counter
 * for the part whose length varies. ImprimeNotaLostara goes down the page: header, titles, item
 * rows, observations, freight text, then the totals at fixed lines. The invoice is the current
 * record of Q_Imprime_Nota, and its key drives the other queries, which live on the host form and
 * are reopened for it. The numbered run receives that function as its callback, so the job must
 * already be open when it is called.
 */
#include "print/outgoing/U_ImpressaoNotaSaidaLostara.h"

#include "platform/rtl/Format.h"
#include "platform/rtl/SysUtils.h"
#include "print/EntryPoints.h"
#include "print/outgoing/QuadrosNota.h"

namespace nota_saida {
namespace {

using printgrid::Base;
using printgrid::Block;
using printgrid::Complete;
using printgrid::First;
using printgrid::Mask;
using printgrid::PrintBlock;

constexpr const char* kValor = "###,###,##0.00";
// The most lines that may be counted between the header and the totals: 13 pass, 14 throw
// ItensExcedidos.
constexpr int kLimiteItens = 13;
constexpr int kColunaTexto = 11;

const Geometria kGeometria{66, 160, printgrid::Seis, printgrid::S20cpp, true};

const Block<Nota> kCabecalho{"cabeçalho", {
    {.line = 4, .column = 96, .content = "XX"},
    {.line = 4, .column = 128, .content = NumeroImpresso, .format = {Mask("000000")}, .style = printgrid::Expandido},
    {.line = 9, .column = 1, .content = Campo("DESCRICAO_NATUREZA_OPERACAO"), .format = {First(40)}, .style = printgrid::Cpi17},
    {.line = 9, .column = 52, .content = NaturezaOperacao},
    {.line = 12, .column = 1, .content = Campo("NOME_CLIENTE")},
    {.line = 12, .column = 96, .content = DocumentoDaNota},
    {.line = 12, .column = 138, .content = DataCampo("DATA_EMISSAO")},
    {.line = 14, .column = 1, .content = Campo("ENDERECO_CLIENTE")},
    {.line = 14, .column = 83, .content = Campo("BAIRRO_CLIENTE")},
    {.line = 14, .column = 111, .content = Campo("CEP_CLIENTE")},
    {.line = 14, .column = 138, .content = DataCampo("DATA_SAIDA")},
    {.line = 16, .column = 1, .content = Campo("CIDADE_CLIENTE")},
    {.line = 16, .column = 68, .content = Campo("FONE_CLIENTE")},
    {.line = 16, .column = 90, .content = Campo("UF_CLIENTE")},
    {.line = 16, .column = 96, .content = InscricaoDaNota},
}};

// The printing loop supplies the line through Base(). The ICMS rate is left blank when SemSuframa
// does not hold for the item.
const Block<ItemNota> kProduto{"linha de produto", {
    {.line = Base(), .column = 1, .content = CampoItem("CODIGO_PRODUTO"), .format = {Mask("#####"), Complete(5)}},
    {.line = Base(), .column = 9, .content = CampoItem("DESCRICAO"), .format = {First(40)}},
    {.line = Base(), .column = 76, .content = CampoItem("CODIGO_CLASSIFICACAO"), .format = {First(5)}},
    {.line = Base(), .column = 84, .content = CampoItem("CODIGO_SITUACAO_TRIBUTARIA")},
    {.line = Base(), .column = 93, .content = CampoItem("CODIGO_UNIDADE_MEDIDA"), .format = {First(3)}},
    {.line = Base(), .column = 97, .content = CampoItem("PESO_LIQUIDO"), .format = {Mask("#####.00"), Complete(7)}},
    {.line = Base(), .column = 108, .content = CampoItem("VALOR_UNITARIO"), .format = {Mask(kValor), Complete(10)}},
    {.line = Base(), .column = 127, .content = CampoItem("TOTAL_ITEM"), .format = {Mask(kValor), Complete(10)}},
    {.line = Base(), .column = 145, .content = CampoItem("ALIQUOTA_ICMS"), .format = {Mask("#0.0")},
     .condition = SemSuframa},
}};

const Block<ItemNota> kTexto{"linha de desconto ou lacre", {
    {.line = Base(), .column = 9, .content = CampoItem("DESCRICAO"), .format = {First(40)}},
    {.line = Base(), .column = 135, .content = CampoItem("TOTAL_ITEM"), .format = {Mask(kValor), Complete(10)},
     .condition = TotalPositivo},
}};

// Holds only the Suframa discount, because the observation's own text has no fixed length and is
// printed before it by ImprimeTextoPorLinha.
const Block<ItemNota> kObservacao{"linha de observação", {
    {.line = Base(), .column = 135, .content = CampoItem("DESCONTO_SUFRAMA"), .format = {Mask(kValor), Complete(10)},
     .condition = DescontoSuframa},
}};

// Three tables joined into one block at fixed lines: taxes at 41 and 43, carrier at 46 and 48,
// volumes at 50 and 51. Only the freight is given to the tax box, so the substitution base and tax
// keep their default "0,00".
const Block<Nota> kTotais = printgrid::Compose<Nota>("totais, transportador e volumes", {
    QuadroImposto<Nota>(kImpostoLostara, Campo, {.frete = Frete}),
    QuadroTransportador<Nota>(kTransportadorLostara, Campo),
    {
        {.line = 50, .column = 11, .content = Campo("QUANTIDADE_VOLUMES"), .condition = VolumesInformados},
        {.line = 50, .column = 20, .content = Campo("ESPECIE_VOLUMES")},
        {.line = 50, .column = 51, .content = Campo("MARCA")},
        {.line = 50, .column = 105, .content = Campo("PESO_BRUTO"), .format = {Mask("###.00")}},
        {.line = 50, .column = 138, .content = Campo("PESO_LIQUIDO"), .format = {Mask("###.00")}},
        {.line = 51, .column = 23, .content = PedidoDaNota},
    },
});

void ImprimeTitulosLostara(TF_Nota_Faturada& Form)
{
    db::TQuery& q = Form.Q_Fatura;
    // Closed first so that the titles are read again for this invoice's key and not left over from
    // the one before.
    q.Close();
    q.ParamByName("Sequencial_Nota_Saida").AsFloat(Numero(Form.Q_Imprime_Nota, "SEQUENCIAL_NOTA_SAIDA"));
    q.Open();
    ImprimeTitulosEmLinha(Form.PrintGrid, q, 18, 146);
}

} // namespace

void ImprimeNotaLostara(TF_Nota_Faturada& Form)
{
    TPrintGrid& grid = Form.PrintGrid;
    db::TQuery& cab = Form.Q_Imprime_Nota;
    const double seq = Numero(cab, "SEQUENCIAL_NOTA_SAIDA");
    const Nota nota{Form, cab};
    const bool suframa = AplicaSuframa(cab);

    PrintBlock(grid, kCabecalho, nota);
    ImprimeTitulosLostara(Form);

    // Every row counts one line, and every further line of an observation row.
    AbreItens(Form, seq);
    db::TQuery& itens = Form.Q_Item_Nota;
    int linha = 21;
    int contadas = 0;
    for (itens.First(); !itens.Eof(); itens.Next()) {
        ++linha;
        ++contadas;
        const ItemNota item{itens, suframa};
        switch (TipoDaLinha(itens)) {
        case TipoLinha::Produto:
            PrintBlock(grid, kProduto, item, linha);
            break;
        case TipoLinha::Texto:
            PrintBlock(grid, kTexto, item, linha);
            break;
        case TipoLinha::Observacao: {
            const int antes = linha;
            ImprimeTextoPorLinha(grid, Texto(itens, "OBSERVACAO_CORPO"), linha, kColunaTexto, true);
            contadas += linha - antes;
            PrintBlock(grid, kObservacao, item, linha);
            break;
        }
        }
    }

    // Observation lines: three pieces of 143 at most of each.
    ++linha;
    AbreObservacoes(Form, seq);
    const Fatias fatias{{1, 143, kColunaTexto}, {144, 286, kColunaTexto}, {287, 429, kColunaTexto}};
    db::TQuery& obs = Form.Q_Observacao;
    for (obs.First(); !obs.Eof(); obs.Next()) {
        const int antes = linha;
        ImprimeTextoFatiado(grid, Texto(obs, "OBSERVACAO"), linha, fatias);
        contadas += linha - antes;
    }

    // Short invoices get a blank line before the freight text. With 5 item rows and no
    // observations, the rows fill 22 to 26, linha stands at 27 and the freight goes to 28; with 12
    // rows it goes straight to 34.
    if (contadas < 12)
        ++linha;
    if (Numero(cab, "FRETE") > 0) {
        ++contadas;
        grid.Imp(linha, kColunaTexto, TextoFreteCif(cab));
    }
    // Tested after the freight text, which counts as a line too: 13 item lines pass alone but fail
    // with freight, at 14. The lines are already on the page by then, so the exception leaves an
    // invoice without totals in the open job.
    if (contadas > kLimiteItens)
        throw ItensExcedidos{contadas, kLimiteItens};

    // Runs before the totals because their contents are read from the queries only when the block
    // prints.
    AbreParametrosEFrete(Form, seq);
    PrintBlock(grid, kTotais, nota);
}

void ImpressaoNotaSaidaLostara(TF_Nota_Faturada*& Form)
{
    RoteiroNumerado roteiro;
    roteiro.geometria = kGeometria;
    // The "000000" pattern only pads: a number of seven digits prints whole.
    roteiro.maiorNumero = 0;
    roteiro.imprimeNota = ImprimeNotaLostara;
    ImprimeNotasNumeradas(*Form, roteiro);
}

QUARION_PRINT_ENTRY(ReferenciaNotaFaturada, ImpressaoNotaSaidaLostara);

std::vector<printgrid::Overrun> larguras::ImpressaoNotaSaidaLostara(int colunas)
{
    // Measures the five placed blocks. Titles, observation texts and the freight text are printed
    // outside them and are not measured here.
    return Excessos(colunas, kCabecalho, kProduto, kTexto, kObservacao, kTotais);
}

} // namespace nota_saida
