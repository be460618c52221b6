/*
 * Prints returns from tables of positions, in two families: forms that run over several numbered
 * sheets, and single-sheet forms that list the entry invoice's tax entries below the carrier. In
 * both, the positions are first turned into print blocks, once a run, and a Roteiro then hands
 * ImprimeDevolucoes the callbacks for the number and the printing of a return. The queries are
 * prepared once too and reopened for each return. The Excessos functions build the same blocks and
 * only measure them, so a changed position reaches the check and the print alike.
 */
#include "print/returns/U_Nota_Devolucao_Harvel.h"

#include "frame/Rotinas.h"
#include "frame/U_ZEPRA_Texto.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/SysUtils.h"

namespace nota_devolucao {
namespace {

using printgrid::Block;
using printgrid::Complete;
using printgrid::First;
using printgrid::Mask;
using printgrid::PadLeft;
using printgrid::Placement;
using printgrid::PrintBlock;

constexpr const char* kValor = "###,###,##0.00";

// The blocks of one form, from its positions.
struct Formulario {
    explicit Formulario(const ModeloHarvel& m);
    Block<Devolucao> cabecalho;
    Block<Linha> produto;
    // Unlike the other blocks this one takes no positions from the model: its columns are fixed in
    // the constructor for all the forms.
    Block<Linha> desconto;
    Block<Devolucao> totais;
    Block<Devolucao> transportador;
    Block<Devolucao> marcas;
};

// The item row from its columns.
Block<Linha> BlocoItem(const ColunasItem& c)
{
    Block<Linha> produto{"linha de produto", {}};
    // A column of 0 leaves the field out of the block. The line is only Base(), so the real one is
    // given at each PrintBlock and one block serves all the rows.
    auto item = [&](int coluna, const char* campo, printgrid::Formats formato) {
        if (coluna > 0)
            produto.placements.push_back({.line = printgrid::Base(), .column = coluna, .content = CampoLinha(campo),
                                          .format = std::move(formato)});
    };
    item(c.codigo, "CODIGO_PRODUTO", {Mask("#######"), Complete(7)});
    item(c.descricao, "DESCRICAO_PRODUTO", {First(c.letrasDescricao)});
    // The cut length comes with the form, because the room before the next column differs from one
    // to another.
    item(c.peso, "PESO", {Mask("#,###,###.000"), Complete(12)});
    item(c.situacao, "CODIGO_SITUACAO_TRIBUTARIA", {});
    item(c.unidade, "CODIGO_UNIDADE_MEDIDA", {First(3)});
    item(c.quantidade, "QUANTIDADE", {Mask("00#.###"), Complete(7)});
    item(c.unitario, "VALOR_UNITARIO", {Mask(kValor), Complete(10)});
    item(c.total, "VALOR_TOTAL_PRODUTO", {Mask(kValor), Complete(10)});
    item(c.icms, "ALIQUOTA_ICMS", {Mask(c.mascaraIcms)});
    item(c.aliquotaIpi, "ALIQUOTA_IPI", {Mask("#0")});
    item(c.valorIpi, "VALOR_IPI", {Mask(kValor)});
    return produto;
}

// The carrier's and the volumes' lines from their columns.
Block<Devolucao> BlocoTransportador(const ColunasTransportador& t, const ColunasVolumes& v)
{
    Block<Devolucao> transportador{"transportador", {}};
    // The same rule as for the items: a column of 0 means the form has no such box, and nothing is
    // added.
    auto campo = [&](int linha, int coluna, printgrid::Content<Devolucao> conteudo, printgrid::Formats formato = {},
                     int estilo = 0) {
        if (coluna > 0)
            transportador.placements.push_back({.line = linha, .column = coluna, .content = std::move(conteudo),
                                                .format = std::move(formato), .style = estilo});
    };
    campo(t.linha, t.razao, Campo("RAZAO_SOCIAL_TRANSPORTADORA"));
    campo(t.linha, t.frete, Campo("TIPO_FRETE"));
    // The only box here with a style of its own; the others keep style 0.
    campo(t.linha, t.placa, Campo("PLACA_VEICULO"), {}, printgrid::Cpi12);
    campo(t.linha, t.cgc, Campo("CGC_TRANSPORTADORA"));
    // The address line lies two below the carrier's name, so moving t.linha moves both lines
    // together.
    campo(t.linha + 2, t.endereco, Campo("ENDERECO_TRANSPORTADORA"));
    campo(t.linha + 2, t.cidade, Campo("CIDADE_TRANSPORTADORA"));
    campo(t.linha + 2, t.uf, Campo("UF_TRANSPORTADORA"));
    campo(t.linha + 2, t.inscricao, Campo("INSCRICAO_ESTADUAL_TRANSP"));
    campo(v.linha, v.quantidade, Campo("QUANTIDADE_VOLUMES"));
    campo(v.linha, v.especie, Campo("ESPECIE_VOLUMES"));
    // A fixed text and not a field of the query, so it is the same on each return of a form that
    // has the box.
    campo(v.linha, v.marca, "HARVEL");
    // A width of 0 prints the weight as the mask gives it, from the column on; any other width
    // pads it on the left, so the gross and net weights end at a fixed column.
    const printgrid::Formats peso =
        v.larguraPeso ? printgrid::Formats{Mask(v.mascaraPeso), PadLeft(v.larguraPeso)} : printgrid::Formats{Mask(v.mascaraPeso)};
    campo(v.linha, v.bruto, Campo("PESO_BRUTO"), peso);
    campo(v.linha, v.liquido, Campo("PESO_LIQUIDO"), peso);
    return transportador;
}

// Builds the blocks from the model. The discount row is written out here: its description, cut at
// 40, covers columns 12 to 51 at most, and its value appears only above zero, so a row without a
// discount shows the description alone.
Formulario::Formulario(const ModeloHarvel& m)
    : cabecalho(BlocoCabecalho(m.cabecalho)),
      produto(BlocoItem(m.itens)),
      desconto{"linha de desconto", {
          {.line = printgrid::Base(), .column = 12, .content = CampoLinha("DESCRICAO_PRODUTO"), .format = {First(40)}},
          {.line = printgrid::Base(), .column = 120, .content = CampoLinha("VALOR_DESCONTO"),
           .format = {Mask("#,0.00;0"), Complete(10)},
           .condition = [](const Linha& l) { return Numero(l.q, "VALOR_DESCONTO") > 0; }},
      }},
      totais(BlocoTotais(m.totais)),
      transportador(BlocoTransportador(m.transportador, m.volumes)),
      marcas(BlocoMarcas(m.marcas))
{
}

// Prints one return over its sheets. The header goes first, the rows follow with a break wherever
// the carry-forward asks for one, and the totals, carrier and referenced invoices come on the last
// sheet only.
void ImprimeDevolucao(const ModeloHarvel& m, const Formulario& f, Devolucao& d, db::TQuery& itens,
                      db::TQuery& referencias)
{
    TPrintGrid& grid = d.grid;
    PrintBlock(grid, f.cabecalho, d);
    Abre(itens, Numero(d.cab, "ID_DEVOLUCAO_CLIENTE"));
    // Counted before any row is printed, because the first sheet already shows the number of
    // sheets. It uses the same m.regra as the Transporte below; with differing rules the count and
    // the actual breaks would disagree.
    d.folhas = ContaFolhas(itens, m.regra);

    nota_saida::Transporte transporte(m.regra, itens.RecordCount());
    // Closes a sheet and opens the next. d.folha is set before the blocks are printed from d; the
    // marks, the sheet text and the stub's number must reach the grid before NovaPagina, or they
    // would land on the new sheet.
    auto quebra = [&](int folha) {
        d.folha = folha;
        PrintBlock(grid, f.marcas, d);
        grid.Imp(m.folha.linha, m.folha.coluna, nota_saida::TextoFolha(folha, d.folhas, true));
        grid.ImpF(m.canhoto.linha, m.canhoto.coluna, NumeroDocumento(d.numero), printgrid::Expandido);
        grid.NovaPagina();
        PrintBlock(grid, f.cabecalho, d);
    };
    for (itens.First(); !itens.Eof(); itens.Next()) {
        // Must precede the printing, which reads transporte.Linha; its partner DepoisDaLinha comes
        // after it, so a break never takes the current row along.
        transporte.AntesDaLinha(&grid);
        // The product code decides first: a row that has one prints as a product even if it has an
        // observation too. Without a code, an empty observation means a discount row, and a filled
        // one is printed as text from column 2.
        if (!Nulo(itens, "CODIGO_PRODUTO"))
            PrintBlock(grid, f.produto, Linha{itens}, transporte.Linha);
        else if (Nulo(itens, "OBSERVACAO"))
            PrintBlock(grid, f.desconto, Linha{itens}, transporte.Linha);
        else
            PrintTextLines(grid, Texto(itens, "OBSERVACAO"), transporte.Linha, 2);
        // Called for all three kinds of row, so discount and text rows also count towards the
        // break.
        transporte.DepoisDaLinha(Numero(itens, "VALOR_TOTAL_PRODUTO"), &grid, quebra);
    }

    PrintBlock(grid, f.totais, d);
    PrintBlock(grid, f.transportador, d);
    ImprimeReferencias(grid, referencias, 53, 23);
    // A return of one sheet shows no sheet text. On a longer one the last sheet is numbered from
    // the count made above, since quebra runs only for the sheets before it.
    if (d.folhas > 1)
        grid.Imp(m.folha.linha, m.folha.coluna, nota_saida::TextoFolha(d.folhas, d.folhas, false));
    // The last sheet's stub; quebra has already numbered those of the earlier sheets.
    grid.ImpF(m.canhoto.linha, m.canhoto.coluna, NumeroDocumento(d.numero), printgrid::Expandido);
}

} // namespace

std::vector<printgrid::Overrun> Excessos(const ModeloHarvel& modelo, int colunas)
{
    const Formulario f(modelo);
    return nota_saida::Excessos(colunas, f.cabecalho, f.produto, f.desconto, f.totais, f.transportador, f.marcas);
}

// numero is the caller's rule for the return's number. The blocks and the item query are local and
// captured by reference, so they must live until ImprimeDevolucoes returns.
void ImprimeDevolucoesHarvel(TF_Devolucao_Nota_Saida& Form, TPrintGrid& grid, const ModeloHarvel& modelo,
                             std::function<double(Devolucao&)> numero)
{
    const Formulario formulario(modelo);
    db::TQuery itens("Data_Base");
    MontaItens(itens, modelo.tag, {.observacoes = true, .ipi = modelo.ipi});
    Roteiro roteiro;
    // The item query and the header query carry the same tag.
    roteiro.consulta.tag = modelo.tag;
    roteiro.numero = std::move(numero);
    roteiro.imprime = [&](Devolucao& d, db::TQuery& referencias) {
        ImprimeDevolucao(modelo, formulario, d, itens, referencias);
    };
    ImprimeDevolucoes(Form, grid, roteiro);
}

// --- The single-sheet forms ---------------------------------------------------

namespace {

// The blocks of a single-sheet form, from its positions.
struct PaginaUnica {
    // Reuses the builders of the numbered forms, so a column of 0 again leaves a box out. There is
    // no block for marks or discounts, as no sheet is ever continued.
    explicit PaginaUnica(const ModeloPaginaUnica& m)
        : cabecalho(BlocoCabecalho(m.cabecalho)),
          produto(BlocoItem(m.itens)),
          totais(BlocoTotais(m.totais, m.colunasTotais, m.substituicao)),
          transportador(BlocoTransportador(m.transportador, m.volumes))
    {
    }
    Block<Devolucao> cabecalho;
    Block<Linha> produto;
    Block<Devolucao> totais;
    Block<Devolucao> transportador;
};

// One tax entry at the title's column 4; the forms shift it whole.
const Block<Linha> kTributo{"linha de tributação", {
    {.line = printgrid::Base(), .column = 4, .content = CampoLinha("CODIGO_NATUREZA_OPERACAO"), .format = {PadLeft(7)}},
    {.line = printgrid::Base(), .column = 13, .content = CampoLinha("BASE_CALCULO"),
     .format = {Mask("#,###,##0.00"), PadLeft(12)}},
    {.line = printgrid::Base(), .column = 26, .content = CampoLinha("OBSERVACAO"), .format = {printgrid::PadRight(22)}},
    {.line = printgrid::Base(), .column = 51, .content = CampoLinha("IMPOSTO_CREDITADO"),
     .format = {Mask("#,###,##0.00"), PadLeft(12)}},
    {.line = printgrid::Base(), .column = 68, .content = CampoLinha("ALIQUOTA"), .format = {Mask("##0.00")}},
}};

// The entry invoice's ICMS entries; in a fixed order, so a page prints alike each time.
void MontaTributos(db::TQuery& q)
{
    q.SQL.Clear();
    // DISTINCT merges entries that agree in all five columns into one printed line. ORDER BY
    // counts these columns by position, so reordering them changes the printed order.
    q.SQL.Add("SELECT DISTINCT CODIGO_NATUREZA_OPERACAO, BASE_CALCULO, ALIQUOTA, IMPOSTO_CREDITADO,");
    // The alias is the name kTributo reads, and 20 characters fit its field of 22.
    q.SQL.Add("       SUBSTR(OBSERVACOES, 1, 20) OBSERVACAO");
    q.SQL.Add("  FROM ZEPRA_MAT.TRIBUTACAO_ENTRADA");
    q.SQL.Add(" WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA");
    q.SQL.Add("   AND CODIGO_TIPO_IMPOSTO = 1");
    q.SQL.Add("   AND CODIGO_TIPO_TRIBUTACAO = 3");
    q.SQL.Add(" ORDER BY 1, 2, 3, 4, 5");
}

// The forms without printed numbers ("controla_formulario" 0; null is not 0)
// draw the company's next one under the counter's lock, in the run's
// transaction, for a return that will be recorded; any other keeps its
// entry invoice's, so no drawn number is printed and then given again.
double NumeroPaginaUnica(const ModeloPaginaUnica& m, Devolucao& d)
{
    const std::string situacao = Texto(d.cab, "SITUACAO");
    // A cancelled entry, 'C', draws a number only where registraCancelada is set; 'I' never does.
    // The same flag goes to the Roteiro, and both must agree, or a number would be drawn for a
    // return that is not recorded.
    if (!FormularioSemNumero() || situacao == "I" || (situacao == "C" && !m.registraCancelada))
        return Numero(d.cab, "NOTA_ENTRADA");
    d.contador = "NOTA_SAIDA_SEQUENCIA";
    return nota_saida::ProximoDaSequencia(Numero(d.cab, "CODIGO_EMPRESA"));
}

void ImprimePaginaUnica(const ModeloPaginaUnica& m, const PaginaUnica& f, Devolucao& d, db::TQuery& itens,
                        db::TQuery& tributos)
{
    TPrintGrid& grid = d.grid;
    PrintBlock(grid, f.cabecalho, d);
    Abre(itens, Numero(d.cab, "ID_DEVOLUCAO_CLIENTE"));
    // Every item, however many: the form has no second sheet.
    int linha = m.primeiraLinha;
    for (itens.First(); !itens.Eof(); itens.Next())
        PrintBlock(grid, f.produto, Linha{itens}, linha++);

    const std::string observacao = JuntaLinhas(Texto(d.cab, "OBSERVACAO"));
    // Up to 120 characters go out whole on one line. Longer texts are cut in pieces of 150: 200
    // characters give 150 and 50, 130 leave the second line empty, and what lies past 300 is not
    // printed.
    if (rtl::Length(observacao) > 120) {
        grid.Imp(m.observacao.linha, m.observacao.coluna, rtl::Copy(observacao, 1, 150));
        grid.Imp(m.observacao.linha + 1, m.observacao.coluna, rtl::Copy(observacao, 151, 150));
    } else {
        grid.Imp(m.observacao.linha, m.observacao.coluna, observacao);
    }

    PrintBlock(grid, f.totais, d);
    PrintBlock(grid, f.transportador, d);
    // The heading is printed before the entries are read, so it stands even when the invoice has
    // none.
    grid.Imp(m.tributos.linha, m.tributos.coluna,
             "Nat. Op. Base Calculo ICMS                     Valor do ICMS  Aliquota");
    // The query is reused from return to return; it has to be closed for the new parameter to take
    // effect at Open.
    tributos.Close();
    tributos.ParamByName("SEQUENCIAL_NOTA_ENTRADA").AsFloat(Numero(d.cab, "SEQUENCIAL_NOTA_ENTRADA"));
    tributos.Open();
    linha = m.tributos.linha;
    // The first entry goes one line below the heading. The shift carries kTributo's column 4 to
    // the heading's own: with the heading at column 10 it is 6, and the base moves from 13 to 19.
    for (tributos.First(); !tributos.Eof(); tributos.Next())
        PrintBlock(grid, kTributo, Linha{tributos}, ++linha, m.tributos.coluna - 4);
}

} // namespace

std::vector<printgrid::Overrun> Excessos(const ModeloPaginaUnica& modelo)
{
    const PaginaUnica f(modelo);
    std::vector<printgrid::Overrun> todos =
        nota_saida::Excessos(modelo.pagina.colunas, f.cabecalho, f.produto, f.totais, f.transportador);
    // The entries print shifted to the right, so they are measured unshifted against a page
    // narrower by the same amount: 160 columns with the heading at 10 leave 154.
    for (const printgrid::Overrun& o : nota_saida::Excessos(modelo.pagina.colunas - (modelo.tributos.coluna - 4), kTributo))
        todos.push_back(o);
    return todos;
}

// Runs the single-sheet forms. Two queries are kept for the whole run, one for the items and one
// for the tax entries, each reopened while a return is printed.
void ImprimeDevolucoesPaginaUnica(TF_Devolucao_Nota_Saida& Form, TPrintGrid& grid, const ModeloPaginaUnica& modelo)
{
    const PaginaUnica formulario(modelo);
    db::TQuery itens("Data_Base"), tributos("Data_Base");
    MontaItens(itens, "", {.observacoes = false, .porItem = true});
    MontaTributos(tributos);
    Roteiro roteiro;
    // The same flag shaped the totals block, so the header query and the boxes printed from it
    // stay in step.
    roteiro.consulta.substituicao = modelo.substituicao;
    roteiro.consulta.semVolumes = true;
    roteiro.pagina = modelo.pagina;
    roteiro.registraCancelada = modelo.registraCancelada;
    roteiro.numero = [&](Devolucao& d) { return NumeroPaginaUnica(modelo, d); };
    // The referenced invoices' query is ignored, as these forms have no place for them.
    roteiro.imprime = [&](Devolucao& d, db::TQuery&) { ImprimePaginaUnica(modelo, formulario, d, itens, tributos); };
    ImprimeDevolucoes(Form, grid, roteiro);
}

} // namespace nota_devolucao
