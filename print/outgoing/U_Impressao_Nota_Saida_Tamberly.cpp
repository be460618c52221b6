/*
 * Lays out and prints outgoing invoices on a wide form. Fixed positions are held in block tables,
 * which PrintBlock writes to the form's grid and which the width check at the end measures again.
 * After the print dialog, ImprimeNotas receives a Roteiro with ImprimeNota as its callback. For an
 * invoice, ImprimeNota writes the header, walks the items once without a grid to count the sheets,
 * walks them again to print, and closes with the footer. The Nota passed along carries the shared
 * state: the form, the invoice query, the current sheet and the sheet count.
 */
#include "print/outgoing/U_Impressao_Nota_Saida_Tamberly.h"

#include "frame/Rotinas.h"
#include "frame/U_ZEPRA_Texto.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/SysUtils.h"
#include "print/EntryPoints.h"
#include "print/outgoing/QuadrosNota.h"
#include "print/outgoing/RiscosTamberly.h"

namespace nota_saida {
namespace {

using printgrid::Base;
using printgrid::Block;
using printgrid::Complete;
using printgrid::First;
using printgrid::Mask;
using printgrid::PrintBlock;

constexpr const char* kTag = "/*PRG#7592*/";
constexpr const char* kValor = "###,###,##0.00";
constexpr const char* kAutorizacao = "EMISSAO AUTORIZADA PELA PORTARIA CAT No. 32/96 ARTIGO 32";

const Geometria kGeometria{66, 160, printgrid::Seis, printgrid::S20cpp, true};

// Seventeen item lines a sheet from line 19, sixteen once a total was brought forward.
const RegraTransporte kRegra{.linhasPorFolha = 17, .linhaInicial = 18, .colunaDeTransporte = 10,
                             .colunaATransportar = 28};

// True from the second sheet on: folha is still 0 when ImprimeNota prints the first header, and
// the page break sets it before printing the next one.
bool Continuacao(const Nota& n)
{
    return n.folha > 0;
}

// Splits the product line in two. A line in KG gets its quantity inside the description and its
// net weight at column 91; other units get the quantity at column 94. Those two columns overlap,
// so their conditions must stay mutually exclusive.
bool Kg(const ItemNota& i)
{
    return Texto(i.q, "CODIGO_UNIDADE_MEDIDA") == "KG";
}

// Printed by ImprimeNota on the first sheet and by the page break on the later ones. Two
// placements test the sheet: the issue date moves from column 146 to 148 on a continuation, and
// the seal text is left off there.
const Block<Nota> kCabecalho{"cabeçalho", {
    {.line = 3, .column = 103, .content = "XX", .style = printgrid::Cpi12},
    {.line = 3, .column = 144, .content = NumeroImpresso, .format = {Mask("000000")}, .style = printgrid::Expandido},
    {.line = 8, .column = 1, .content = Campo("DESCRICAO_NATUREZA_OPERACAO"), .format = {First(40)},
     .style = printgrid::Cpi17},
    {.line = 8, .column = 56, .content = NaturezaOperacao},
    {.line = 11, .column = 1, .content = Campo("NOME_CLIENTE")},
    {.line = 11, .column = 104, .content = DocumentoDaNota},
    {.line = 11, .column = [](const Nota& n) { return Continuacao(n) ? 148 : 146; },
     .content = DataCampo("DATA_EMISSAO")},
    {.line = 13, .column = 1, .content = Campo("ENDERECO_CLIENTE")},
    {.line = 13, .column = 80, .content = Campo("BAIRRO_CLIENTE")},
    {.line = 13, .column = 124, .content = Campo("CEP_CLIENTE")},
    {.line = 13, .column = 146, .content = DataCampo("DATA_SAIDA")},
    {.line = 15, .column = 1, .content = Campo("CIDADE_CLIENTE")},
    {.line = 15, .column = 66, .content = Campo("FONE_CLIENTE")},
    {.line = 15, .column = 97, .content = Campo("UF_CLIENTE")},
    {.line = 15, .column = 106, .content = InscricaoDaNota},
    {.line = 16, .column = 10, .content = [](const Nota& n) {
         return rtl::Variant("ESTA NF ACOMPANHA SELO FISCAL N. " + Texto(n.cab, "SELO_FISCAL"));
     }, .condition = [](const Nota& n) { return !Continuacao(n) && SeloFiscal(n); }},
}};

const Block<ItemNota> kProduto{"linha de produto", {
    {.line = Base(), .column = 2, .content = CampoItem("CODIGO_PRODUTO"), .format = {Mask("#######"), Complete(7)}},
    {.line = Base(), .column = 14, .content = [](const ItemNota& i) {
         // The description is cut before the quantity is added, so a long name cannot push the
         // quantity out. From column 14, 40 characters, the dash and a quantity such as 123.456
         // end at column 63, clear of column 70.
         std::string texto = rtl::Copy(Texto(i.q, "DESCRICAO"), 1, 40);
         if (Kg(i))
             texto += " - " + rtl::FormatFloat("00#.###", Numero(i.q, "QUANTIDADE"));
         return rtl::Variant(texto);
     }},
    {.line = Base(), .column = 70, .content = CampoItem("CODIGO_CLASSIFICACAO"), .format = {First(4)}},
    {.line = Base(), .column = 77, .content = CampoItem("CODIGO_SITUACAO_TRIBUTARIA")},
    {.line = Base(), .column = 85, .content = CampoItem("CODIGO_UNIDADE_MEDIDA"), .format = {First(3)}},
    {.line = Base(), .column = 91, .content = CampoItem("PESO_LIQUIDO"), .format = {Mask("#,###,###.000"), Complete(12)},
     .condition = Kg},
    {.line = Base(), .column = 94, .content = CampoItem("QUANTIDADE"), .format = {Mask("00#.###"), Complete(7)},
     .condition = [](const ItemNota& i) { return !Kg(i) && Numero(i.q, "QUANTIDADE") != 0; }},
    {.line = Base(), .column = 106, .content = CampoItem("VALOR_UNITARIO"),
     .format = {Mask("###,###,##0.0000"), Complete(10)}},
    {.line = Base(), .column = 126, .content = CampoItem("TOTAL_ITEM"), .format = {Mask(kValor), Complete(10)}},
    {.line = Base(), .column = 140, .content = CampoItem("ALIQUOTA_ICMS"), .format = {Mask("#0.0")}},
}};

// Serves the text rows of the items. They share the product line's columns for description and
// total, but the total appears only under TotalPositivo.
const Block<ItemNota> kDescricao{"linha de descrição", {
    {.line = Base(), .column = 14, .content = CampoItem("DESCRICAO"), .format = {First(40)}},
    {.line = Base(), .column = 126, .content = CampoItem("TOTAL_ITEM"), .format = {Mask(kValor), Complete(10)},
     .condition = TotalPositivo},
}};

// Line 63 of every sheet.
const Block<Nota> kFecho{"cliente, valor e número", {
    {.line = 63, .column = 40, .content = [](const Nota& n) {
         // The cut to 60 applies to label and name together: from column 40 the text ends at
         // column 99 at the latest, before the total at 105.
         return rtl::Variant("Cliente: " + Texto(n.cab, "NOME_CLIENTE"));
     }, .format = {First(60)}},
    {.line = 63, .column = 105, .content = [](const Nota& n) {
         // The amount is formatted here and not by a Mask on the placement, because label and
         // number form a single text.
         return rtl::Variant("Valor Total: " + rtl::FormatFloat(kValor, Numero(n.cab, "VALOR_TOTAL")));
     }},
    {.line = 63, .column = 144, .content = NumeroImpresso, .format = {Mask("000000")}, .style = printgrid::Expandido},
}};

// Built by a function because the ruled lines are appended to an existing block. It closes each
// sheet but the last; the last one gets its authorization and sheet text from ImprimeRodape.
const Block<Nota> kContinuacao = [] {
    Block<Nota> b{"rodapé de continuação", {{.line = 39, .column = 12, .content = kAutorizacao}}};
    AcrescentaRiscosTamberly(b);
    b.placements.push_back({.line = 59, .column = 2, .content = [](const Nota& n) { return rtl::Variant(TextoFolha(n.folha, n.folhas, true)); }});
    return b;
}();

const Block<Nota> kTotais = printgrid::Compose<Nota>("totais, transportador e volumes", {
    QuadroImposto<Nota>(kImpostoTamberly, Campo, {.frete = Frete}),
    QuadroTransportador<Nota>(kTransportadorTamberly, Campo, [](const Nota& n) {
         return rtl::Variant(DocumentoTransportadora(Texto(n.cab, "TIPO_PESSOA_TRANSP"), Texto(n.cab, "CGC_TRANSPORTADORA")));
     }),
    {
        {.line = 51, .column = 5, .content = Campo("QUANTIDADE_VOLUMES"), .condition = VolumesInformados},
        {.line = 51, .column = 20, .content = Campo("ESPECIE_VOLUMES")},
        {.line = 51, .column = 54, .content = Campo("MARCA")},
        {.line = 51, .column = 116, .content = Campo("PESO_BRUTO"), .format = {Mask("###.00")}},
        {.line = 51, .column = 142, .content = Campo("PESO_LIQUIDO"), .format = {Mask("###.00")}},
        {.line = 52, .column = 30, .content = PedidoDaNota},
    },
});

const printgrid::Block<Ncm> kNcm = RodapeNcm(1, 18, 34, 50);

// The item rows from line 19, the sheet checked before every line. Without
// a grid nothing is written: the dry run that counts the sheets the rows
// take, so that every break has its sheet. Returns the sheets.
int PercorreItens(Nota& nota, TPrintGrid* grid)
{
    db::TQuery& itens = nota.form.Q_Item_Nota;
    // Local to the pass, so the dry run and the printing run start from the same state and break
    // at the same rows.
    Transporte t(kRegra, itens.RecordCount());
    // The order matters: folha is set first because the blocks read it, the foot is written while
    // the old sheet is still current, and the header follows on the new one. In the dry run it
    // returns before touching folha, which therefore stays 0 for the printing pass.
    const auto quebra = [&](int folha) {
        if (!grid)
            return;
        nota.folha = folha;
        PrintBlock(*grid, kContinuacao, nota);
        PrintBlock(*grid, kFecho, nota);
        grid->NovaPagina();
        PrintBlock(*grid, kCabecalho, nota);
    };
    const auto verifica = [&] {
        t.BreakInvoicePage(grid, quebra);
    };
    // First rewinds the query, which the dry run left at its end.
    for (itens.First(); !itens.Eof(); itens.Next()) {
        verifica();
        const ItemNota item{itens, false};
        switch (TipoDaLinha(itens)) {
        case TipoLinha::Produto:
            t.ContaLinhas(1);
            if (grid)
                PrintBlock(*grid, kProduto, item, t.Linha);
            break;
        case TipoLinha::Texto:
            t.ContaLinhas(1);
            if (grid)
                PrintBlock(*grid, kDescricao, item, t.Linha);
            break;
        case TipoLinha::Observacao:
            // A note can take several lines, so it receives the counter and the break function and
            // can change sheets in the middle of its text.
            ImprimeTextoPorRetorno(grid, Texto(itens, "OBSERVACAO_CORPO"), 1, t, quebra);
            break;
        }
        // Added after the row is written, so a break before the next row carries forward just the
        // rows already handled. It runs in both passes and for every kind of row.
        t.Soma(Numero(itens, "TOTAL_ITEM"));
    }
    return t.Folha() + 1;
}

// A customer without a state: the contract and the order's note in pieces of 79.
void ImprimeExterior(Nota& nota, int& linha)
{
    TPrintGrid& grid = nota.form.PrintGrid;
    const Exterior e = LeExterior(Numero(nota.cab, "SEQUENCIAL_NOTA_SAIDA"), Numero(nota.cab, "SEQUENCIAL_PEDIDO"), kTag);
    linha = 54;
    grid.Imp(52, 60, e.contrato);
    if (e.temNota) {
        const std::string texto = JuntaLinhas(RemoveAcentos(e.nota));
        for (int i = 0; i < 5 && i * 79 < rtl::Length(texto); ++i)
            grid.Imp(54 + i, 1, rtl::Copy(texto, i * 79 + 1, 79));
    }
    linha = 58;
}

void ImprimeRodape(Nota& nota)
{
    TF_Nota_Faturada& Form = nota.form;
    TPrintGrid& grid = Form.PrintGrid;
    db::TQuery& cab = nota.cab;
    const double seq = Numero(cab, "SEQUENCIAL_NOTA_SAIDA");

    int linha = 37;
    db::TQuery& obs = Form.Q_Observacao;
    // Q_Observacao is closed and given another query's text before its parameter is set, since the
    // parameters belong to the text in place.
    obs.Close();
    TomaTexto(obs, Form.Q_Observacao_MetodoC.SQL);
    obs.ParamByName("sequencial_nota_saida").AsFloat(seq);
    obs.Open();
    // Observations are printed only when the products' total differs from the ICMS base, in slices
    // of 152 characters.
    if (Numero(cab, "TOTAL_PRODUTOS") != Numero(cab, "BASE_ICMS"))
        for (obs.First(); !obs.Eof(); obs.Next())
            ImprimeTextoFatiado(grid, Texto(obs, "OBSERVACAO"), linha, {{1, 152, 1}, {153, 304, 1}, {305, 456, 1}});
    // Same position as in kContinuacao, so the authorization stands on every sheet of an invoice
    // that takes more than one.
    if (nota.folhas > 1)
        grid.Imp(39, 12, kAutorizacao);

    AbreParametrosEFrete(Form, seq);
    PrintBlock(grid, kTotais, nota);

    if (Texto(cab, "UF_CLIENTE").empty())
        ImprimeExterior(nota, linha);
    else if (Numero(Form.Q_Parametros, "PERCENTUAL_BASE") == 0)
        ImprimeResumo(nota, 54, 1, linha, -1);
    if (nota.folhas > 1)
        grid.Imp(linha, 2, TextoFolha(nota.folhas, nota.folhas, false));

    ++linha;
    PrintBlock(grid, kNcm, LeNcm(seq, kTag), linha);
    PrintBlock(grid, kFecho, nota);
}

void ImprimeNota(TF_Nota_Faturada& Form)
{
    TPrintGrid& grid = Form.PrintGrid;
    db::TQuery& cab = Form.Q_Imprime_Nota;
    Form.NumeroNotaImpressa = Numero(cab, "NOTA_SAIDA");
    Nota nota{Form, cab};
    PrintBlock(grid, kCabecalho, nota);
    AbreItens(Form, Numero(cab, "SEQUENCIAL_NOTA_SAIDA"));
    // The count must be known before the printing pass, because the foot of the first sheet
    // already prints the total number of sheets.
    nota.folhas = PercorreItens(nota, nullptr);
    PercorreItens(nota, &grid);
    ImprimeRodape(nota);
}

} // namespace

void impressao_nota_saida_tamberly(TF_Nota_Faturada*& Form)
{
    // Cancelling the dialog ends the run before anything is printed or recorded.
    if (!Form->PrintDialog1.Execute())
        return;
    Roteiro roteiro;
    roteiro.tag = kTag;
    roteiro.geometria = kGeometria;
    roteiro.imprimeNota = ImprimeNota;
    roteiro.serie = SerieControlada;
    roteiro.registraEmPreview = false;
    ImprimeNotas(*Form, roteiro);
}

QUARION_PRINT_ENTRY(ReferenciaNotaFaturada, impressao_nota_saida_tamberly);

// Measures the same tables that printing uses, so a new block has to be added to this list. Texts
// written straight to the grid, such as the observations and the contract, are not covered.
std::vector<printgrid::Overrun> larguras::impressao_nota_saida_tamberly(int colunas)
{
    return Excessos(colunas, kCabecalho, kProduto, kDescricao, kFecho, kContinuacao, kTotais, kNcm);
}

} // namespace nota_saida
