/*
 * Prints the continuous stand-alone forms, where a long document runs over several pages.
 * ImprimeNotasContinuas sets up the run and hands it a callback, ImprimeNota, which prints one
 * document from the positions in a FormularioContinuo. Inside the item area the TransporteContinuo
 * holds the current line, so items, descriptions and observations must move down through its
 * Avanca; the parts before and after that area go to lines fixed by the form. The remaining
 * functions build a form's blocks from tables of columns, and the totals and their struck-through
 * counterpart read the same CaixasContinuas so that they fall on the same boxes.
 */
#include "print/standalone/U_Nota_Avulsa_Continua.h"

#include <string>

#include "frame/Rotinas.h"
#include "frame/U_ZEPRA_Texto.h"
#include "platform/rtl/SysUtils.h"
#include "print/standalone/U_Impressao_Nota_Avulsa_Dunmere_Fardel.h"
#include "print/standalone/U_Impressao_Nota_Avulsa_Dunmere_Kelbrin.h"
#include "print/standalone/U_Nota_Avulsa_Dunmere.h"

namespace nota_avulsa {
namespace {

using printgrid::Base;
using printgrid::Complete;
using printgrid::First;
using printgrid::Mask;
using printgrid::PadLeft;

constexpr const char* kValor = "###,###,##0.00";

// TotaisContinuos reads a field with the same name as substituicao, so the two must be changed
// together.
const Consulta kConsulta{.tag = "/*PRG#7962*/", .marcaAtualizacoes = true, .horaSaida = true, .empresa = true,
                         .substituicao = "VALOR_ICMS_SUBSTITUICAO"};

// A text in pieces of largura at coluna, each on a line of its own, until
// the rest is blank; primeiraNaLinha: the first piece on the current line.
void Pedacos(nota_saida::TransporteContinuo& t, TPrintGrid& grid, std::string resto, const Pedaco& p,
             bool primeiraNaLinha)
{
    const int largura = p.largura;
    const int coluna = p.coluna;
    // A blank text prints nothing and takes no line, and trailing blanks never cost an extra one.
    // With largura 70, a text of 150 characters gives pieces of 70, 70 and 10.
    while (!rtl::Trim(resto).empty()) {
        if (!primeiraNaLinha)
            t.Avanca();
        // Cleared after the first pass, so that later pieces move down even when the first one
        // shared the caller's line.
        primeiraNaLinha = false;
        grid.Imp(t.Linha, coluna, rtl::Copy(resto, 1, largura));
        // Copy counts from 1, so the rest starts at largura + 1. largura must be at least 1: with
        // 0 the rest would stay as long as it was and the loop would not end.
        resto = rtl::Copy(resto, largura + 1, rtl::Length(resto));
    }
}

// The order matters: what belongs to the first page is printed before the first Avanca, and what
// belongs to the last page after the final one, when no more lines can be carried over.
void ImprimeNota(Documento& d, ConsultasDocumento& c, const FormularioContinuo& f)
{
    TPrintGrid& grid = d.grid;
    db::TQuery& cab = d.cab;
    const double seq = Numero(cab, "SEQUENCIAL_NOTA_SAIDA");
    // Made anew for every document, so the line and the sum of one document do not reach the next.
    // The first callback strikes out the boxes of a page that continues, the second prints the
    // header; both hold references to d and f and are good only during this call.
    nota_saida::TransporteContinuo t(
        grid, f.linhaItens, f.limite, [&] { printgrid::PrintBlock(grid, f.riscos, d); },
        [&] { printgrid::PrintBlock(grid, f.cabecalho, d); });
    t.ReprintInvoiceHeader();
    // The final 0 sets no limit on the pieces, so words needing three pieces fill linhaExtenso and
    // the two lines below it.
    if (f.linhaExtenso)
        ImprimeExtensoDunmere(d, f.linhaExtenso, f.colunaExtenso, 0);

    // The queries in c are shared by the documents of the run, so they are opened again with this
    // document's number before being read.
    Abre(c.parcelas, "SEQUENCIAL_NOTA_SAIDA", seq);
    for (int n = 0; !c.parcelas.Eof() && n < f.parcelas; c.parcelas.Next(), ++n)
        printgrid::PrintBlock(grid, f.parcela, Linha{c.parcelas}, f.linhaParcelas + n);

    Abre(c.itens, "SEQ_NOTA", seq);
    for (; !c.itens.Eof(); c.itens.Next()) {
        // Comes before the item is printed because linhaItens is the line before the first one.
        // t.Linha has to be read after this call, as it may have moved to a new page.
        t.Avanca();
        printgrid::PrintBlock(grid, f.item, Linha{c.itens}, t.Linha);
        if (f.ipi)
            printgrid::PrintBlock(grid, *f.ipi, Linha{c.itens}, t.Linha);
        // Added before the description, whose further pieces may turn the page; by then the sum
        // already includes this item.
        t.Soma(Numero(c.itens, "VALOR_TOTAL"));
        // The first piece shares the item's line, so a description of up to one width takes no
        // line of its own.
        Pedacos(t, grid, Descricao(Texto(c.itens, "DESCRICAO")), f.descricao, true);
    }
    // The observations start on a fresh line, and since they use the same carried area they can
    // also continue on another page.
    Pedacos(t, grid, JuntaLinhas(Texto(cab, "OBSERVACOES_CORPO")), f.corpo, false);
    Abre(c.observacoes, "sequencial_nota", seq);
    for (; !c.observacoes.Eof(); c.observacoes.Next())
        Pedacos(t, grid, JuntaLinhas(Texto(c.observacoes, "OBSERVACAO")), f.notas, false);
    if (f.freteCif && FreteCif(cab)) {
        t.Avanca();
        grid.Imp(t.Linha, 11, nota_saida::TextoFreteCif(cab));
    }

    // The last page.
    printgrid::PrintBlock(grid, f.totais, d, f.linhaTotais);
    printgrid::PrintBlock(grid, f.rodape, d);
    if (!Nulo(cab, "OBSERVACOES_ADICIONAIS")) {
        int linha = f.linhaAdicional;
        // Characters 1 to 70 go on one line and 71 to 140 on the next, both at column 3; the
        // slices cover nothing beyond 140.
        nota_saida::ImprimeTextoFatiado(grid, Texto(cab, "OBSERVACOES_ADICIONAIS"), linha, {{1, 70, 3}, {71, 140, 3}});
    }
    if (f.resumo) {
        Abre(c.resumo, "SEQUENCIAL_NOTA_SAIDA", seq);
        for (int linha = f.linhaResumo; !c.resumo.Eof(); c.resumo.Next(), ++linha)
            printgrid::PrintBlock(grid, *f.resumo, Linha{c.resumo}, linha);
    }
    // Forms without a legend end here, which also keeps porLinha from being zero in the division
    // below. Anything to be printed on every form has to go above this point.
    if (f.colunasLegenda.empty())
        return;
    // Every classification, the form's columns a line.
    Abre(c.classificacoes, "SEQ_NOTA", seq);
    const std::size_t porLinha = f.colunasLegenda.size();
    // The quotient gives the row and the remainder the column. With three columns, the fifth
    // classification (i = 4) goes to the second row, second column.
    for (std::size_t i = 0; !c.classificacoes.Eof(); c.classificacoes.Next(), ++i)
        grid.Imp(f.linhaLegenda + int(i / porLinha), f.colunasLegenda[i % porLinha],
                 Texto(c.classificacoes, "Codigo_Classificacao") + "-" + Texto(c.classificacoes, "Classificacao_Fiscal"));
}

} // namespace

const printgrid::Block<Linha> kParcelaContinua{"parcela", {
    {.line = Base(), .column = 107, .content = CampoLinha("numero_titulo")},
    {.line = Base(), .column = 130, .content = [](const Linha& l) { return rtl::Variant(Texto(l.q, "data_vencimento")); }},
    {.line = Base(), .column = 149, .content = CampoLinha("valor"), .format = {Mask(kValor), PadLeft(10)}},
}};

// The description has no entry here: Pedacos prints it on the same line at the form's own column.
// The code takes eight columns from 2, which leaves 10 to 60 open before the quantity.
const printgrid::Block<Linha> kItemContinuo{"linha de item", {
    {.line = Base(), .column = 2, .content = CampoLinha("CODIGO_PRODUTO"), .format = {Complete(8)}},
    {.line = Base(), .column = 61, .content = CampoLinha("QUANTIDADE"), .format = {Mask("00#.###"), PadLeft(8)}},
    {.line = Base(), .column = 71, .content = CampoLinha("CODIGO_CLASSIFICACAO"), .format = {First(5)}},
    {.line = Base(), .column = 79, .content = CampoLinha("CODIGO_SITUACAO_TRIBUTARIA")},
    {.line = Base(), .column = 89, .content = CampoLinha("CODIGO_UNIDADE_MEDIDA"), .format = {First(3)}},
    {.line = Base(), .column = 100, .content = CampoLinha("PESO"), .format = {Mask("#####.00"), PadLeft(10)}},
    {.line = Base(), .column = 120, .content = CampoLinha("VALOR_UNITARIO"),
     .format = {Mask("###,###,##0.0000"), PadLeft(10)}},
    {.line = Base(), .column = 140, .content = CampoLinha("VALOR_TOTAL"), .format = {Mask(kValor), PadLeft(10)}},
    {.line = Base(), .column = 153, .content = CampoLinha("ICMS"), .format = {Mask("#0.0")}},
}};

printgrid::Block<Documento> TotaisContinuos(const CaixasContinuas& c)
{
    // The four distances are counted from the ICMS row, not from one row to the next. With 2, 6,
    // 8, 10 and the ICMS row on 57, the others fall on 59, 63, 65 and 67.
    const int frete = c.abaixo[0];
    const int transportador = c.abaixo[1];
    const int endereco = c.abaixo[2];
    const int volumes = c.abaixo[3];
    printgrid::Block<Documento> b{"totais, transportador e volumes", {}};
    // The second freight box prints the fixed text 0,00 and not a field. The rows are relative to
    // the base line, so one block serves forms with different linhaTotais.
    b.placements = {
        {.line = Base(), .column = c.icms[0], .content = Campo("BASE_ICMS"), .format = {Mask(kValor)}},
        {.line = Base(), .column = c.icms[1], .content = Campo("IMPOSTO_ICMS"), .format = {Mask(kValor)}},
        {.line = Base(), .column = c.icms[2], .content = Campo("BASE_ICMS_SUBSTITUICAO"), .format = {Mask(kValor)}},
        {.line = Base(), .column = c.icms[3], .content = Campo("VALOR_ICMS_SUBSTITUICAO"), .format = {Mask(kValor)}},
        {.line = Base(), .column = c.icms[4], .content = Campo("TOTAL_PRODUTOS"), .format = {Mask(kValor)}},
        {.line = Base(frete), .column = c.frete[0], .content = FreteNaoCif},
        {.line = Base(frete), .column = c.frete[1], .content = "0,00"},
        {.line = Base(frete), .column = c.frete[2], .content = Campo("DESPESAS_ACESSORIAS"), .format = {Mask(kValor)}},
        {.line = Base(frete), .column = c.frete[3], .content = Campo("VALOR_TOTAL_IPI"), .format = {Mask(kValor)}},
        {.line = Base(frete), .column = c.frete[4], .content = Campo("VALOR_TOTAL"), .format = {Mask(kValor)}},
        {.line = Base(transportador), .column = c.transportador[0], .content = Campo("RAZAO_SOCIAL_TRANSPORTADORA")},
        {.line = Base(transportador), .column = c.transportador[1], .content = Campo("TIPO_FRETE")},
        {.line = Base(transportador), .column = c.transportador[2], .content = Campo("PLACA_VEICULO"), .style = printgrid::Cpi12},
        {.line = Base(transportador), .column = c.transportador[3], .content = Campo("CGC_TRANSPORTADORA")},
        {.line = Base(endereco), .column = c.endereco[0], .content = Campo("ENDERECO_TRANSPORTADORA")},
        {.line = Base(endereco), .column = c.endereco[1], .content = Campo("CIDADE_TRANSPORTADORA")},
        {.line = Base(endereco), .column = c.endereco[2], .content = Campo("UF_TRANSPORTADORA")},
        {.line = Base(endereco), .column = c.endereco[3], .content = Campo("INSCRICAO_ESTADUAL_TRANSP")},
        {.line = Base(volumes), .column = c.volumes[0], .content = TextoCampo("QUANTIDADE_VOLUMES")},
        {.line = Base(volumes), .column = c.volumes[1], .content = Campo("ESPECIE_VOLUMES")},
        {.line = Base(volumes), .column = c.volumes[2], .content = Campo("PESO_BRUTO"), .format = {Mask("###.00"), PadLeft(10)}},
        {.line = Base(volumes), .column = c.volumes[3], .content = Campo("PESO_LIQUIDO"), .format = {Mask("###.00"), PadLeft(10)}},
    };
    return b;
}

// Built at program start. Blocks in other source files may be built earlier, so they can keep a
// reference to this one but must not copy its placements during their own start-up.
const printgrid::Block<Documento> kTotaisContinuos = TotaisContinuos(kCaixasContinuas);

printgrid::Block<Documento> CabecalhoContinuo(std::initializer_list<printgrid::Placement<Documento>> proprios,
                                              int linhaNome, int linhaEndereco, int linhaCidade,
                                              const ColunasCliente& c)
{
    printgrid::Block<Documento> b{"cabeçalho", proprios};
    // These lines are lines of the page, not distances from a base. The dates column is used three
    // times: emission date beside the name, leaving date beside the address, leaving time beside
    // the city.
    b.placements.insert(b.placements.end(), {
        {.line = linhaNome, .column = c.margem, .content = Campo("NOME_CLIENTE")},
        {.line = linhaNome, .column = c.documento, .content = DocumentoDoCliente},
        {.line = linhaNome, .column = c.datas, .content = TextoCampo("DATA_EMISSAO")},
        {.line = linhaEndereco, .column = c.datas, .content = TextoCampo("DATA_SAIDA")},
        {.line = linhaEndereco, .column = c.margem, .content = Campo("ENDERECO_CLIENTE")},
        {.line = linhaEndereco, .column = c.bairro, .content = Campo("BAIRRO_CLIENTE")},
        {.line = linhaEndereco, .column = c.cep, .content = Campo("CEP_CLIENTE")},
        {.line = linhaCidade, .column = c.margem, .content = Campo("CIDADE_CLIENTE")},
        {.line = linhaCidade, .column = c.fone, .content = Campo("FONE_CLIENTE")},
        {.line = linhaCidade, .column = c.uf, .content = Campo("UF_CLIENTE")},
        {.line = linhaCidade, .column = c.datas, .content = Campo("HORA_SAIDA")},
        {.line = linhaCidade, .column = c.inscricao, .content = InscricaoDoCliente},
    });
    return b;
}

// Unlike TotaisContinuos, this fixes the lines when the block is built. linha therefore has to
// equal the form's linhaTotais, or the asterisks miss the boxes.
printgrid::Block<Documento> RiscosContinuos(int linha, const CaixasContinuas& c)
{
    const std::array<int, 4>& d = c.abaixo;
    printgrid::Block<Documento> b{"totais riscados", {}};
    const auto risca = [&](int l, int coluna, const char* riscado) {
        printgrid::Placement<Documento> p{.line = l, .column = coluna, .content = riscado};
        b.placements.push_back(std::move(p));
    };
    constexpr const char* kRiscado = "********";
    for (int coluna : c.icms)
        risca(linha, coluna, kRiscado);
    for (int coluna : c.frete)
        risca(linha + d[0], coluna, kRiscado);
    // Narrow boxes get shorter marks. In kCaixasContinuas the state is at 127 and the registration
    // at 130, so eight asterisks from 127 would run into the next box.
    const char* transportador[] = {kRiscado, "*", kRiscado, kRiscado};
    const char* endereco[] = {kRiscado, kRiscado, "**", kRiscado};
    // Marks and columns are paired by position, so both lists must keep the order used in
    // CaixasContinuas.
    for (std::size_t i = 0; i < 4; ++i)
        risca(linha + d[1], c.transportador[i], transportador[i]);
    for (std::size_t i = 0; i < 4; ++i)
        risca(linha + d[2], c.endereco[i], endereco[i]);
    for (int coluna : c.volumes)
        risca(linha + d[3], coluna, kRiscado);
    return b;
}

void ImprimeNotasContinuas(QObject* Owner, TPrintGrid* Printer, const FormularioContinuo& f)
{
    if (f.entregaDunmere)
        EntregaPorEmpresa(Owner, Printer,
                          {{4, impressao_nota_avulsa_dunmere_fardel}, {5, impressao_nota_avulsa_dunmere_kelbrin}});
    // Lives outside the callback so that the documents share one set of queries. The callback
    // holds it and f by reference, so both must last until ImprimeNotasAvulsas returns.
    ConsultasDocumento consultas(kConsulta.tag, true);
    Roteiro roteiro;
    roteiro.consulta = kConsulta;
    roteiro.geometria = {88, 165, printgrid::Oito, printgrid::S20cpp, true, true};
    roteiro.setup = true;
    roteiro.imprime = [&](Documento& d) { ImprimeNota(d, consultas, f); };
    ImprimeNotasAvulsas(Owner, Printer, roteiro);
}

} // namespace nota_avulsa
