/*
 * Prints the Viranda combined goods-and-services invoice by describing it as data for a shared
 * form routine. The header, goods area, services area and strike-out blocks go into kAreas and
 * kFormulario, together with two callbacks: one for the header of a continuation page, one for the
 * closing of the document. The closing callback, Fim, runs its own queries for the tax
 * observations and totals and then prints the totals block. The constants build on one another, so
 * their order of definition matters.
 */
#include "print/standalone/U_Impressao_Nota_Avulsa_Viranda.h"

#include "frame/Rotinas.h"
#include "frame/U_ZEPRA_Texto.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/SysUtils.h"
#include "print/EntryPoints.h"
#include "print/standalone/U_Nota_Avulsa_Viranda.h"

namespace nota_avulsa {
namespace {

using printgrid::Base;
using printgrid::Block;
using printgrid::Complete;
using printgrid::Cpi12;
using printgrid::Cpi17;
using printgrid::Cpi20;
using printgrid::First;
using printgrid::Mask;
using printgrid::PrintBlock;

constexpr const char* kValor = "###,###,##0.00";

// Columns are those of the 10-cpi page, so a smaller type fits more characters between two fields.
// The address, 77 characters at 17 cpi, takes about 45 columns and ends near 47, before the
// district at 49. The time in the last placement appears just where Continuacao holds.
const Block<CabecalhoPagina> kCabecalho{"cabeçalho", {
    {.line = 6, .column = 52, .content = "XX"},
    {.line = 6, .column = 70, .content = NumeroCabecalho, .format = {Mask("000000")}, .style = printgrid::Expandido},
    {.line = 11, .column = 2, .content = CampoCabecalho("DESCRICAO_NATUREZA_OPERACAO"), .format = {First(40)},
     .style = Cpi17},
    {.line = 11, .column = 28, .content = NaturezaCabecalho, .style = Cpi20},
    // At 17 cpi these take little more than half their count of the page's 10-cpi columns.
    {.line = 14, .column = 2, .content = CampoCabecalho("NOME_CLIENTE"), .format = {First(94)}, .style = Cpi17,
     .mayOverrun = true},
    {.line = 14, .column = 53, .content = DocumentoCabecalho},
    {.line = 14, .column = 73, .content = TextoCabecalho("DATA_EMISSAO")},
    {.line = 16, .column = 2, .content = CampoCabecalho("ENDERECO_CLIENTE"), .format = {First(77)}, .style = Cpi17,
     .mayOverrun = true},
    {.line = 16, .column = 49, .content = CampoCabecalho("BAIRRO_CLIENTE"), .format = {First(23)}, .style = Cpi17},
    {.line = 16, .column = 62, .content = CampoCabecalho("CEP_CLIENTE")},
    {.line = 16, .column = 73, .content = TextoCabecalho("DATA_SAIDA")},
    {.line = 18, .column = 2, .content = CampoCabecalho("CIDADE_CLIENTE")},
    {.line = 18, .column = 38, .content = CampoCabecalho("FONE_CLIENTE"), .style = Cpi17},
    {.line = 18, .column = 49, .content = CampoCabecalho("UF_CLIENTE")},
    {.line = 18, .column = 53, .content = InscricaoCabecalho},
    {.line = 18, .column = 74, .content = HoraCabecalho, .condition = Continuacao},
}};

// The same arithmetic at 12 cpi: 27 characters of description take 22.5 columns from column 8 and
// stop before the operation code at 31. An item with a null product code still prints the rest of
// its row.
const Block<Linha> kBem{"linha de mercadoria", {
    {.line = Base(), .column = 2, .content = CampoLinha("CODIGO_PRODUTO"), .format = {Mask("#####"), Complete(5)},
     .style = Cpi12, .condition = [](const Linha& l) { return !Nulo(l.q, "CODIGO_PRODUTO"); }},
    {.line = Base(), .column = 8, .content = PedacoDescricao(1, 27), .style = Cpi12},
    {.line = Base(), .column = 31, .content = CampoLinha("CODIGO_NATUREZA_OPERACAO"), .format = {First(25)},
     .style = Cpi12, .mayOverrun = true},
    {.line = Base(), .column = 36, .content = CampoLinha("Codigo_Classificacao"), .format = {First(4)}, .style = Cpi12},
    {.line = Base(), .column = 40, .content = CampoLinha("CODIGO_SITUACAO_TRIBUTARIA"), .style = Cpi12},
    {.line = Base(), .column = 44, .content = CampoLinha("CODIGO_UNIDADE_MEDIDA"), .format = {First(3)}, .style = Cpi12},
    {.line = Base(), .column = 46, .content = CampoLinha("QUANTIDADE"), .format = {Mask("00#.###"), Complete(7)},
     .style = Cpi12},
    {.line = Base(), .column = 55, .content = CampoLinha("VALOR_UNITARIO"), .format = {Mask(kValor), Complete(9)},
     .style = Cpi12},
    {.line = Base(), .column = 65, .content = CampoLinha("VALOR_TOTAL"), .format = {Mask(kValor), Complete(10)},
     .style = Cpi12},
    {.line = Base(), .column = 76, .content = CampoLinha("ICMS"), .format = {Mask("#0")}, .style = Cpi12},
}};

// Amounts right-aligned to 10 without trimming.
printgrid::Formats Valor10()
{
    return {Mask(kValor), Complete(10)};
}

const Block<Documento> kTotais{"totais, transportador e rodapé", {
    {.line = 47, .column = 3, .content = Campo("BASE_ICMS"), .format = Valor10()},
    {.line = 47, .column = 20, .content = Campo("IMPOSTO_ICMS"), .format = Valor10()},
    {.line = 49, .column = 3, .content = Campo("FRETE"), .format = Valor10()},
    {.line = 49, .column = 36, .content = Campo("DESPESAS_ACESSORIAS"), .format = Valor10()},
    {.line = 49, .column = 50, .content = Campo("VALOR_TOTAL_IPI"), .format = Valor10()},
    {.line = 49, .column = 70, .content = Campo("VALOR_TOTAL"), .format = Valor10()},
    {.line = 52, .column = 2, .content = Campo("RAZAO_SOCIAL_TRANSPORTADORA")},
    {.line = 52, .column = 50, .content = Campo("TIPO_FRETE")},
    {.line = 52, .column = 53, .content = Campo("PLACA_VEICULO"), .style = Cpi12},
    {.line = 52, .column = 65, .content = CnpjTransportadora},
    {.line = 54, .column = 2, .content = Campo("ENDERECO_TRANSPORTADORA")},
    {.line = 54, .column = 44, .content = Campo("CIDADE_TRANSPORTADORA")},
    {.line = 54, .column = 62, .content = Campo("UF_TRANSPORTADORA")},
    {.line = 54, .column = 66, .content = Campo("INSCRICAO_ESTADUAL_TRANSP")},
    {.line = 56, .column = 6, .content = TextoCampo("QUANTIDADE_VOLUMES")},
    {.line = 56, .column = 19, .content = Campo("ESPECIE_VOLUMES")},
    {.line = 56, .column = 33, .content = Campo("MARCA")},
    {.line = 56, .column = 56, .content = Campo("PESO_BRUTO"), .format = {Mask("###.00"), Complete(10)}},
    {.line = 56, .column = 70, .content = Campo("PESO_LIQUIDO"), .format = {Mask("###.00"), Complete(10)}},
    {.line = 69, .column = 24, .content = Campo("NOME_CLIENTE"), .format = {First(60)}, .style = Cpi17,
     .mayOverrun = true},
    {.line = 69, .column = 57, .content = Campo("VALOR_TOTAL"), .format = {Mask("#0.00"), Complete(10)}},
    {.line = 69, .column = 71, .content = NumeroImpresso, .format = {Mask("000000")}, .style = printgrid::Expandido},
}};

// A page that continues: asterisks over the totals and carrier boxes (line,
// column, how many), the number on its stub.
struct Asterisco {
    int linha, coluna, quantos;
};
constexpr Asterisco kAsteriscos[] = {
    {47, 2, 10}, {47, 20, 10}, {47, 36, 10}, {47, 50, 10}, {47, 67, 10},
    {49, 2, 10}, {49, 20, 10}, {49, 36, 10}, {49, 50, 10}, {49, 67, 10},
    {52, 2, 20}, {52, 53, 10}, {52, 63, 2},  {52, 67, 10},
    {54, 2, 20}, {54, 44, 20}, {54, 63, 2},  {54, 67, 10},
    {56, 2, 2},  {56, 15, 10}, {56, 33, 10}, {56, 44, 10}, {56, 57, 10}, {56, 71, 10},
};

// Turns the table into placements, one per entry, and adds the document number, so that the stub
// of a continuing page can still be matched to its invoice.
Block<Documento> Riscos()
{
    Block<Documento> b{"totais riscados", {}};
    for (const Asterisco& a : kAsteriscos)
        b.placements.push_back({.line = a.linha, .column = a.coluna, .content = ReplicaCaractere(U'*', a.quantos)});
    b.placements.push_back({.line = 69, .column = 71, .content = NumeroImpresso, .format = {Mask("000000")},
                            .style = printgrid::Expandido});
    return b;
}
// Constants of one source file are initialised in the order they are written. This one must stay
// below the asterisk table and above kAreas, which takes it in.
const Block<Documento> kRiscos = Riscos();
const Block<Documento> kServicosRiscados{"serviços riscados", {
    {.line = 42, .column = 70, .content = "******"},
    {.line = 44, .column = 70, .content = "******"},
}};

// The first slice of a goods description, 27, must equal the width given to PedacoDescricao in
// kBem: that block prints the first piece, and with differing widths characters would be lost or
// repeated at the join. The columns and styles of the two must agree as well.
const FormularioAreas kAreas{
    .bensPorPagina = 10,
    .servicosPorPagina = 5,
    .linhaBens = 25,
    .linhaBensContinuacao = 25,
    .linhaServicos = 39,
    .bem = kBem,
    .pedacosBem = {.primeiro = 27, .demais = 32, .pedacos = 7, .coluna = 8, .estilo = Cpi12},
    .pedacosServico = {.primeiro = 27, .demais = 27, .coluna = 8, .estilo = Cpi12, .maiusculas = true},
    .larguraEstimativa = 27,
    .maximoEstimativa = 4,
    .retemUltimoBem = false,
    .avancaAoEncher = true,
    .textoIrrf = [](double, double total) {
        // The text shows the second amount, the total; the first is received and ignored.
        return "Imposto de Renda Retido na Fonte " + rtl::FormatFloat(kValor, total);
    },
    .colunaIrrf = 8,
    .estiloIrrf = Cpi12,
    .riscos = kRiscos,
    .riscosServicos = &kServicosRiscados,
    .cabecalhoContinuacao = [](Documento& d, const std::string& hora) {
        // The hour travels with the document in CabecalhoPagina, which lets one header block serve
        // the continuation pages too.
        PrintBlock(d.grid, kCabecalho, CabecalhoPagina{d, hora});
    },
};

// Each ICMS note and the additional observation: 70 characters a line from
// column 2, four lines at most.
const Fatias kNotas{{1, 70, 2, Cpi17}, {71, 140, 2, Cpi17}, {141, 210, 2, Cpi17}, {211, 280, 2, Cpi17}};
// A line of 95 characters at 12 cpi takes about 79 columns, so from column 2 it stays within the
// page's 83. Two slices print at most 190 characters of the body observation.
const Fatias kCorpo{{1, 95, 2, Cpi12}, {96, 190, 2, Cpi12}};

// The ICMS a public body keeps back: its part of each item's ICMS, IPI (when
// the IPI is recovered) and ISS, each rounded to the cent on its base.
double IcmsOrgaoPublico(double seq)
{
    // Adds up the document's discount percentages. A sum without grouping returns exactly one row,
    // and NVL makes it zero when there are no discounts, so the cross join neither drops nor
    // multiplies items.
    const std::string desconto =
        "  CROSS JOIN (SELECT NVL(SUM(A.PERCENTUAL),0) DESCONTO FROM ZEPRA_MAT.NOTA_SAIDA_DESCONTO A"
        " WHERE A.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida) D";
    db::TQuery q("Data_Base");
    q.SQL.Add("SELECT SUM(X.VALOR_ICMS) VALOR_ICMS FROM (");
    // The rate is a percentage, so base times rate is the tax in cents: it is rounded there and
    // then divided by 100. A base of 199.99 at 18 gives 3599.82, rounded to 3600, that is 36.00.
    // Rounding the sum instead of each row could give another total.
    q.SQL.Add("SELECT (ROUND(V.BASE_CALCULO * V.ALIQUOTA) / 100 ) VALOR_ICMS FROM (");
    // Reduction and discount are both taken on the full item total, not one after the other: 1000
    // with a reduction of 20 and a discount of 5 gives 1000 - 200 - 50 = 750, not 760.
    q.SQL.Add("SELECT (I.VALOR_TOTAL - (I.VALOR_TOTAL * (I.REDUCAO_BASE_ICMS/100)) - (I.VALOR_TOTAL * (D.DESCONTO/100)) )"
              " BASE_CALCULO, I.ICMS ALIQUOTA");
    q.SQL.Add("  FROM ZEPRA_MAT.ITEM_NOTA_SERVICO I");
    // No column of this table is read, but the inner join matters: an item whose tax situation is
    // not registered is left out of the sum.
    q.SQL.Add("  JOIN ZEPRA_FIS.SITUACAO_TRIBUTARIA S ON S.CODIGO_SITUACAO_TRIBUTARIA = I.CODIGO_SITUACAO_TRIBUTARIA");
    q.SQL.Add(desconto);
    q.SQL.Add(" WHERE I.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida");
    // ALL is needed: two items with the same base and rate are equal rows here, and a plain UNION
    // would merge them and count their tax once.
    q.SQL.Add(" UNION ALL");
    // The IPI base takes off the discount but not the ICMS reduction: the item of 1000 above
    // counts 950 here.
    q.SQL.Add("SELECT (ITEM.VALOR_TOTAL  - (ITEM.VALOR_TOTAL * (D.DESCONTO/100)) ), ITEM.IPI");
    q.SQL.Add("  FROM ZEPRA_MAT.ITEM_NOTA_SERVICO ITEM");
    q.SQL.Add("  JOIN ZEPRA_FIS.SITUACAO_TRIBUTARIA S ON S.CODIGO_SITUACAO_TRIBUTARIA = ITEM.CODIGO_SITUACAO_TRIBUTARIA");
    q.SQL.Add(desconto);
    // The configuration works as a switch for this whole part: unless RECUPERA_IPI is 1 it yields
    // no rows. The join counts on a single configuration row, since a second matching one would
    // double the IPI.
    q.SQL.Add("  CROSS JOIN ZEPRA.CONFIG_ZEPRA C");
    q.SQL.Add(" WHERE ITEM.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida");
    q.SQL.Add("   AND ITEM.VALOR_TOTAL > 0");
    q.SQL.Add("   AND C.RECUPERA_IPI = 1");
    q.SQL.Add(" UNION ALL");
    // The ISS uses the same reduced and discounted base as the ICMS part, limited to items with an
    // ISS rate above zero.
    q.SQL.Add("SELECT (I.VALOR_TOTAL - (I.VALOR_TOTAL * (I.REDUCAO_BASE_ICMS/100)) - (I.VALOR_TOTAL * (D.DESCONTO/100)) ),"
              " I.ISS");
    q.SQL.Add("  FROM ZEPRA_MAT.ITEM_NOTA_SERVICO I");
    q.SQL.Add("  JOIN ZEPRA_FIS.SITUACAO_TRIBUTARIA S ON S.CODIGO_SITUACAO_TRIBUTARIA = I.CODIGO_SITUACAO_TRIBUTARIA");
    q.SQL.Add(desconto);
    q.SQL.Add(" WHERE I.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida");
    q.SQL.Add("   AND I.ISS > 0");
    q.SQL.Add(") V) X");
    q.ParamByName("sequencial_nota_saida").AsFloat(seq);
    q.Open();
    // The outer sum has no grouping, so one row comes back even for a document without items, its
    // value then null. That is why the field is read with no test for an empty result.
    return Numero(q, "VALOR_ICMS");
}

// One line per ICMS rate with a reduced base; its text as the system's
// database writes the rate ("12", "7,5").
void AbreReducoes(db::TQuery& q, double seq)
{
    q.SQL.Add("SELECT V.ALIQUOTA,");
    q.SQL.Add("       'Base Calc.Reduzida' || ZEPRA.TEXTO_NUMERO(V.aliquota) || '%.R$' OBSERVACAO,");
    q.SQL.Add("       SUM(V.BASE_CALCULO) BASE_CALCULO");
    // The joins repeat a tax row for each matching item. DISTINCT brings them back to one per rate
    // and base before the sum outside; without it a document with three such items would triple
    // its base. Different bases at one rate are still added: 100 and 50 at 12 give 150.
    q.SQL.Add("  FROM (SELECT DISTINCT TRIBUTACAO_SAIDA.ALIQUOTA, TRIBUTACAO_SAIDA.BASE_CALCULO");
    JuncaoObservacoesGrupo(q);
    q.SQL.Add("          JOIN ZEPRA_FIS.TRIBUTACAO_SAIDA TRIBUTACAO_SAIDA");
    q.SQL.Add("            ON TRIBUTACAO_SAIDA.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA");
    q.SQL.Add("         WHERE I.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota");
    q.SQL.Add("           AND I.REDUCAO_BASE_ICMS > 0");
    q.SQL.Add("           AND TRIBUTACAO_SAIDA.ALIQUOTA > 0");
    q.SQL.Add("           AND G.REDUCAO   > 0) V");
    q.SQL.Add(" GROUP BY ALIQUOTA");
    q.SQL.Add(" ORDER BY ALIQUOTA");
    q.ParamByName("sequencial_nota").AsFloat(seq);
    q.Open();
}

// A row when the document has an item of a registered product.
bool TemProduto(double seq)
{
    db::TQuery q("Data_Base");
    q.SQL.Add("SELECT DISTINCT NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA");
    q.SQL.Add("  FROM ZEPRA_MAT.NOTA_SAIDA NOTA_SAIDA");
    q.SQL.Add("  JOIN ZEPRA_FIN.CLIENTE CLIENTE ON CLIENTE.CODIGO_CLIENTE = NOTA_SAIDA.CODIGO_CLIENTE");
    q.SQL.Add("  JOIN ZEPRA_MAT.ITEM_NOTA_SERVICO ITEM_NOTA_SERVICO");
    q.SQL.Add("    ON ITEM_NOTA_SERVICO.SEQUENCIAL_NOTA_SAIDA = NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA");
    // The inner join drops items whose product code is null or not registered. One registered item
    // is enough for a row, and a document made up solely of free-text items gives none.
    q.SQL.Add("  JOIN ZEPRA_VEN.PRODUTO PRODUTO ON PRODUTO.CODIGO_PRODUTO = ITEM_NOTA_SERVICO.CODIGO_PRODUTO");
    q.SQL.Add(" WHERE NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota");
    q.ParamByName("sequencial_nota").AsFloat(seq);
    q.Open();
    return !q.IsEmpty();
}

// From line 59: what a public body keeps back, or the reduced bases; the
// additional observation; the ICMS notes. Each text starts below the last
// line of the one before.
void ImprimeObservacoes(Documento& d, ConsultasAreas& c, double seq)
{
    TPrintGrid& grid = d.grid;
    db::TQuery& cab = d.cab;
    // This counter runs through the whole method: each part leaves it on the next free line, so
    // the parts cannot be reordered without moving the text on paper.
    int linha = 59;
    bool adicional = false;
    // A public body gets the amount kept back and, whether or not there is one, its additional
    // observation. For other clients the reduced bases come first and decide whether that
    // observation is printed.
    if (Numero(cab, "VENDA_ORGAO_PUBLICO") != 0) {
        const double icms = IcmsOrgaoPublico(seq);
        if (icms > 0)
            grid.ImpF(linha++, 2, "Valor do ICMS descontado R$ " + rtl::FormatFloat("#,###,##0.00", icms), Cpi12);
        adicional = true;
    } else {
        db::TQuery reducoes("Data_Base");
        AbreReducoes(reducoes, seq);
        // The step moves the line along with the record: two rates fill 59 and 60 and leave the
        // counter at 61.
        for (; !reducoes.Eof(); reducoes.Next(), ++linha) {
            grid.ImpF(linha, 2, Texto(reducoes, "OBSERVACAO"), Cpi17);
            // Padded on the left to ten characters, so the amounts of several rates line up under
            // one another from column 29.
            grid.ImpF(linha, 29, CompletaEsquerda(rtl::FormatFloat(kValor, Numero(reducoes, "BASE_CALCULO")), 10),
                      Cpi17);
        }
        // IsEmpty asks whether the query returned any rows, not where the loop above left it. The
        // product query runs just when there were no reduced bases; the observation is then
        // allowed if no item has a registered product.
        adicional = reducoes.IsEmpty() && !TemProduto(seq);
    }
    if (adicional && !Nulo(cab, "OBSERVACOES_ADICIONAIS"))
        nota_saida::ImprimeTextoFatiado(grid, Texto(cab, "OBSERVACOES_ADICIONAIS"), linha, kNotas);
    // The ICMS notes go on from wherever the counter stands, each cut to four slices of 70, so
    // characters past 280 are dropped.
    Abre(c.notas, "sequencial_nota", seq);
    for (; !c.notas.Eof(); c.notas.Next())
        nota_saida::ImprimeTextoFatiado(grid, Texto(c.notas, "OBSERVACAO"), linha, kNotas);
}

// Closes the document on its last page, where the strike-out blocks are not used. The writes go to
// fixed lines and not from top to bottom: observations from 59, then the body text at 36, then the
// totals. The last argument is not used.
void Fim(Documento& d, ConsultasAreas& c, int)
{
    TPrintGrid& grid = d.grid;
    const double seq = Numero(d.cab, "SEQUENCIAL_NOTA_SAIDA");
    ImprimeObservacoes(d, c, seq);
    int linha = 36;
    nota_saida::ImprimeTextoFatiado(grid, Texto(d.cab, "OBSERVACOES_CORPO"), linha, kCorpo);
    // The totals of the services are queried just when the document has some; otherwise this
    // method leaves their two boxes blank.
    if (!c.servicos.IsEmpty()) {
        const TotaisServicos s = LeServicos(seq);
        grid.Imp(44, 70, CompletaEsquerda(rtl::FormatFloat(kValor, s.total), 10));
        grid.Imp(42, 70, CompletaEsquerda(rtl::FormatFloat(kValor, s.iss), 10));
    }
    // Fills the products box in the first row of kTotais, the one amount of that row which the
    // header record does not supply.
    grid.Imp(47, 70, CompletaEsquerda(rtl::FormatFloat(kValor, TotalProdutos(seq)), 10));
    PrintBlock(grid, kTotais, d);
}

// The page has 72 lines of 83 columns. The installments stand in three groups 26 columns apart,
// the second column of each 11 to the right of the first: 8 and 19, 34 and 45, 60 and 71. The
// constant takes in kAreas and must therefore stay below it.
const FormularioViranda kFormulario{
    .geometria = {72, 83, printgrid::Seis, printgrid::S10cpp, true, true, true, true},
    .cabecalho = kCabecalho,
    .linhaParcelas = 21,
    .colunasParcelas = {{8, 19}, {34, 45}, {60, 71}},
    .areas = kAreas,
    .fim = Fim,
};

} // namespace

void impressao_nota_avulsa_viranda(QObject* Owner, TPrintGrid* Printer)
{
    ImprimeFormularioViranda(Owner, Printer, kFormulario);
}

QUARION_PRINT_ENTRY(DonoEPrintGrid, impressao_nota_avulsa_viranda);

std::vector<printgrid::Overrun> larguras::impressao_nota_avulsa_viranda(int colunas)
{
    // Covers the placement blocks alone. The observations, the services totals and the products
    // total go straight to the grid, so their widths have to be checked by hand when they change.
    return nota_saida::Excessos(colunas, kCabecalho, kBem, kTotais, kRiscos, kServicosRiscados);
}

} // namespace nota_avulsa
