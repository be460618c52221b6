/*
 * Prints returns on two families of forms whose positions come from the caller. ImprimeDunmere
 * fills a single sheet and refuses a return that would exceed the form's limit, while ImprimeRamo
 * continues over further sheets. For both, the entry function builds the blocks once, prepares the
 * item query and passes ImprimeDevolucoes a Roteiro that calls back for each return. The Excessos
 * overloads build the same blocks to measure them. The two functions at the end find the company a
 * return belongs to and choose a layout by it.
 */
#include "print/returns/U_Nota_Devolucao_Dunmere.h"

#include "frame/Rotinas.h"
#include "frame/U_ZEPRA_Texto.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/Dialogs.h"

namespace nota_devolucao {
namespace {

using printgrid::Base;
using printgrid::Block;
using printgrid::Complete;
using printgrid::First;
using printgrid::Mask;
using printgrid::PadLeft;
using printgrid::PrintBlock;

constexpr const char* kValor = "###,###,##0.00";

bool Desconto(const Linha& l)
{
    // Guards the amount alone; the description of a discount row prints in any case.
    return Numero(l.q, "VALOR_DESCONTO") > 0;
}

// The blocks of a form, from its positions.
struct Blocos {
    Blocos(const PosicoesCabecalho& cabecalho, const ColunasItemDunmere& itens, const PosicoesTotais& totais);
    Block<Devolucao> cabecalho;
    Block<Linha> produto{"linha de produto", {}};
    Block<Linha> desconto{"linha de desconto", {}};
    Block<Devolucao> totais{"totais, transportador e volumes", {}};
};

// A position left at zero means that the form has no such field. The helpers below then add no
// placement, so one constructor serves forms with different boxes.
Blocos::Blocos(const PosicoesCabecalho& p, const ColunasItemDunmere& c, const PosicoesTotais& t)
    : cabecalho(BlocoCabecalho(p))
{
    auto item = [&](Block<Linha>& b, int coluna, const char* campo, printgrid::Formats formato,
                    printgrid::Condition<Linha> condicao = {}) {
        if (coluna > 0)
            b.placements.push_back({.line = Base(), .column = coluna, .content = CampoLinha(campo),
                                    .format = std::move(formato), .condition = std::move(condicao)});
    };
    // One number sets both mask and width: 5 digits give "#####" padded to 5. The mask is built
    // before item looks at the column, so digitosCodigo must not be negative even on a form
    // without a code column.
    item(produto, c.codigo, "CODIGO_PRODUTO", {Mask(std::string(std::size_t(c.digitosCodigo), '#')), Complete(c.digitosCodigo)});
    item(produto, c.descricao, "DESCRICAO_PRODUTO", {First(40)});
    item(produto, c.quantidade, "QUANTIDADE", {Mask("00#.###"), Complete(c.larguraQuantidade)});
    item(produto, c.classificacao, "CLASSIFICACAO_FISCAL", {First(5)});
    item(produto, c.situacao, "CODIGO_SITUACAO_TRIBUTARIA", {});
    item(produto, c.unidade, "CODIGO_UNIDADE_MEDIDA", {First(3)});
    item(produto, c.peso, "PESO", {Mask("#,###,###.000"), Complete(c.larguraPeso)});
    item(produto, c.unitario, "VALOR_UNITARIO", {Mask(kValor), Complete(10)});
    item(produto, c.total, "VALOR_TOTAL_PRODUTO", {Mask(kValor), Complete(10)});
    item(produto, c.icms, "ALIQUOTA_ICMS", {Mask("#0.0")});
    item(desconto, c.descontoTexto, "DESCRICAO_PRODUTO", {First(40)});
    item(desconto, c.descontoValor, "VALOR_DESCONTO", {Mask("#,0.00;0"), Complete(10)}, Desconto);

    auto campo = [&](Posicao pos, printgrid::Content<Devolucao> conteudo, printgrid::Formats formato = {},
                     int estilo = 0) {
        // The line decides whether the box exists; the column is not tested.
        if (pos.linha > 0)
            totais.placements.push_back({.line = pos.linha, .column = pos.coluna, .content = std::move(conteudo),
                                         .format = std::move(formato), .style = estilo});
    };
    auto valor = [&](Posicao pos, const char* nome) { campo(pos, Campo(nome), {Mask(kValor)}); };
    valor(t.base, "BASE_ICMS");
    valor(t.icms, "IMPOSTO_ICMS");
    // Without substitution the two boxes show a fixed zero and the query's fields are not read. A
    // box whose line is zero is left out in either case.
    if (t.substituicao) {
        valor(t.baseSubstituicao, "BASE_ICMS_SUBSTITUICAO");
        valor(t.valorSubstituicao, "IMPOSTO_ICMS_SUBSTITUICAO");
    } else {
        campo(t.baseSubstituicao, "0,00");
        campo(t.valorSubstituicao, "0,00");
    }
    valor(t.produtos, "TOTAL_PRODUTOS");
    valor(t.frete, "FRETE");
    // No field stands behind the insurance box: a form that has one shows zero.
    campo(t.seguro, "0,00");
    valor(t.despesas, "DESPESAS_ACESSORIAS");
    valor(t.ipi, "VALOR_TOTAL_IPI");
    valor(t.total, "VALOR_TOTAL");
    campo(t.transportadora, Campo("RAZAO_SOCIAL_TRANSPORTADORA"));
    campo(t.tipoFrete, Campo("TIPO_FRETE"));
    campo(t.placa, Campo("PLACA_VEICULO"), {}, printgrid::Cpi12);
    campo(t.cgc, Campo("CGC_TRANSPORTADORA"));
    campo(t.endereco, Campo("ENDERECO_TRANSPORTADORA"));
    campo(t.cidade, Campo("CIDADE_TRANSPORTADORA"));
    campo(t.uf, Campo("UF_TRANSPORTADORA"));
    campo(t.inscricao, Campo("INSCRICAO_ESTADUAL_TRANSP"));
    campo(t.volumes, Campo("QUANTIDADE_VOLUMES"));
    campo(t.especie, Campo("ESPECIE_VOLUMES"));
    campo(t.bruto, Campo("PESO_BRUTO"), {Mask("#,##0.000"), PadLeft(9)});
    campo(t.liquido, Campo("PESO_LIQUIDO"), {Mask("#,##0.000"), PadLeft(9)});
}

// The entry invoice's observation as one line, trimmed.
std::string Observacao(db::TQuery& cab)
{
    // The trim turns an observation of blanks into an empty one, which then takes no lines in
    // Pedacos and prints nothing.
    return rtl::Trim(JuntaLinhas(Texto(cab, "OBSERVACOES")));
}

// The lines a text takes in pieces of tamanho.
int Pedacos(const std::string& texto, int tamanho)
{
    // Rounds up: 150 characters in pieces of 141 give 290 / 141 = 2, exactly 141 give 1 and an
    // empty text gives 0. tamanho must be greater than zero.
    return (rtl::Length(texto) + tamanho - 1) / tamanho;
}

// The observation's pieces of tamanho at coluna, each on the line after
// the one before.
void ImprimePedacos(TPrintGrid& grid, std::string resto, int tamanho, int coluna, int& linha)
{
    // Ends with linha on the last line written, or unchanged for an empty text. The texts passed
    // in are trimmed, so the rest is blank only once it is used up, and the lines written match
    // the count from Pedacos.
    while (!rtl::Trim(resto).empty()) {
        ++linha;
        grid.Imp(linha, coluna, rtl::Copy(resto, 1, tamanho));
        // Copy counts from 1, so the rest begins at tamanho + 1. The length asked for is more than
        // remains, and Copy stops at the end.
        resto = rtl::Copy(resto, tamanho + 1, rtl::Length(resto));
    }
}

// The heading and one invoice a line after it, up to ultima.
void ImprimeReferenciasAte(TPrintGrid& grid, db::TQuery& referencias, int linha, int ultima, int coluna)
{
    referencias.First();
    // Without references the heading is left out too.
    if (referencias.Eof())
        return;
    grid.Imp(linha, coluna, "ENTRADA DEVOLUCAO REFERENTE A:");
    for (; linha < ultima && !referencias.Eof(); referencias.Next()) {
        ++linha;
        grid.Imp(linha, coluna,
                 "NOTA FISCAL Nro. " + Texto(referencias, "NOTA_SAIDA") + " EMITIDA EM: " + Data(referencias, "DATA_EMISSAO"));
    }
}

// Fardel's foot list: the products again, a discount's line left empty.
const Block<Linha> kListaRodape{"lista do rodapé", {
    {.line = Base(), .column = 9, .content = CampoLinha("CODIGO_PRODUTO"), .format = {Mask("#######"), Complete(7)}},
    {.line = Base(), .column = 17, .content = CampoLinha("DESCRICAO_PRODUTO"), .format = {First(40)}},
    {.line = Base(), .column = 101, .content = CampoLinha("PESO"), .format = {Mask("#,###,###.000"), Complete(7)}},
    {.line = Base(), .column = 108, .content = CampoLinha("VALOR_UNITARIO"), .format = {Mask(kValor), Complete(10)}},
    {.line = Base(), .column = 122, .content = CampoLinha("VALOR_TOTAL_PRODUTO"), .format = {Mask(kValor), Complete(10)}},
}};

void ImprimeDunmere(const FormularioDunmere& f, const Blocos& b, Devolucao& d, db::TQuery& itens,
                    db::TQuery& referencias)
{
    TPrintGrid& grid = d.grid;
    Abre(itens, Numero(d.cab, "ID_DEVOLUCAO_CLIENTE"));
    const std::string observacao = Observacao(d.cab);
    // Counted before anything of the return is written, so that a return
    // over the limit leaves nothing of itself on the job.
    const int contadas = itens.RecordCount() + Pedacos(observacao, f.pedacoObservacao);
    // Ten rows and an observation of two pieces count as 12. A count equal to the limit still
    // prints.
    if (contadas > f.limite)
        throw nota_saida::ItensExcedidos{contadas, f.limite};

    PrintBlock(grid, b.cabecalho, d);
    // linhaItens is the line above the first row, since the loop advances before it prints: 20
    // puts the first row on 21.
    int linha = f.linhaItens;
    for (itens.First(); !itens.Eof(); itens.Next()) {
        ++linha;
        // The row's kind follows from its nulls: a product has a code, a discount has neither code
        // nor observation, and what remains is a text row.
        if (!Nulo(itens, "CODIGO_PRODUTO"))
            PrintBlock(grid, b.produto, Linha{itens}, linha);
        else if (Nulo(itens, "OBSERVACAO"))
            PrintBlock(grid, b.desconto, Linha{itens}, linha);
        else
            PrintTextLines(grid, Texto(itens, "OBSERVACAO"), linha, f.itens.texto);
    }
    // Leaves a blank line, because ImprimePedacos advances again before it writes: after a last
    // row on 30 the observation starts on 32.
    ++linha;
    ImprimePedacos(grid, observacao, f.pedacoObservacao, f.colunaObservacao, linha);

    PrintBlock(grid, b.totais, d);
    if (f.referencias)
        ImprimeReferenciasAte(grid, referencias, f.referencias, f.ultimaReferencia, f.colunaReferencias);
    if (f.numeroNovamente.linha)
        grid.ImpF(f.numeroNovamente.linha, f.numeroNovamente.coluna, NumeroDocumento(d.numero), printgrid::Expandido);
    // A second pass over the same open query, hence the new First. The line advances for rows that
    // are not printed as well, so the products keep the spacing they have in the item area.
    if (f.listaRodape) {
        linha = f.listaRodape;
        for (itens.First(); !itens.Eof(); itens.Next()) {
            ++linha;
            if (!Nulo(itens, "CODIGO_PRODUTO"))
                PrintBlock(grid, kListaRodape, Linha{itens}, linha);
        }
    }
}

// One return of a branch form, over as many sheets as its rows need.
void ImprimeRamo(const FormularioRamo& f, const Blocos& b, Devolucao& d, db::TQuery& itens, db::TQuery& referencias)
{
    TPrintGrid& grid = d.grid;
    // The first function draws the strokes for a sheet being left, the second the header for a new
    // one. Both refer to locals of this call, and t must not outlive it.
    nota_saida::TransporteContinuo t(
        grid, f.linhaItens, f.capacidade, [&] { PrintBlock(grid, f.riscos, d); },
        [&] { PrintBlock(grid, b.cabecalho, d); });
    t.ReprintInvoiceHeader();
    Abre(itens, Numero(d.cab, "ID_DEVOLUCAO_CLIENTE"));
    // Split at 141 both for the reservation and for the printing below; two different widths would
    // reserve the wrong number of lines.
    const std::string observacao = Observacao(d.cab);
    // The observation's lines follow the last row on its sheet.
    const int reservadas = Pedacos(observacao, 141);
    int linhas = 0;
    for (itens.First(); !itens.Eof(); itens.Next()) {
        ++linhas;
        // Room is asked for at the last row alone. With 12 rows and 200 characters of observation,
        // rows 1 to 11 reserve nothing and row 12 reserves two lines, so the text does not part
        // from it. This relies on QTD_ITENS being equal to the number of rows the query returns.
        const int reserva = linhas == int(Numero(itens, "QTD_ITENS")) ? reservadas : 0;
        // May go on to a new sheet, so t.Linha is read after it.
        t.Avanca(reserva);
        if (!Nulo(itens, "CODIGO_PRODUTO")) {
            PrintBlock(grid, b.produto, Linha{itens}, t.Linha);
            // Product rows alone enter the running sum; discount and text rows leave it as it is.
            t.Soma(Numero(itens, "VALOR_TOTAL_PRODUTO"));
        } else if (Nulo(itens, "OBSERVACAO")) {
            PrintBlock(grid, b.desconto, Linha{itens}, t.Linha);
        } else {
            // A text may take several lines, so t.Conta goes along to count them, with the same
            // reservation as the row itself.
            PrintTextLines(grid, Texto(itens, "OBSERVACAO"), t.Linha, f.itens.texto, [&] { t.Conta(reserva); });
        }
    }
    // Also under an empty item area: a return without rows keeps its observation.
    ImprimePedacos(grid, observacao, 141, f.colunaObservacao, t.Linha);

    // Reached after the last row, so the totals stand on the final sheet.
    PrintBlock(grid, b.totais, d);
    ImprimeReferenciasAte(grid, referencias, f.referencias, 77, 3);
    if (f.terceiroNumero.linha)
        grid.Imp(f.terceiroNumero.linha, f.terceiroNumero.coluna, NumeroDocumento(d.numero));
}

Roteiro RoteiroDunmere(const Consulta& consulta, int linhas, int colunas, printgrid::TTamanhoLPP lpp, bool gerenciador)
{
    Roteiro r;
    r.consulta = consulta;
    // Set on the Roteiro's own copy, whatever the caller's Consulta says, because both families
    // print the observation that Observacao reads.
    r.consulta.observacoesEntrada = true;
    r.dialogo = false;
    r.setup = true;
    r.pagina.linhas = linhas;
    r.pagina.colunas = colunas;
    r.pagina.lpp = lpp;
    r.pagina.escreveGerenciador = gerenciador;
    r.situacaoDevolucao = true;
    return r;
}

} // namespace

void ImprimeDevolucoesDunmere(TF_Devolucao_Nota_Saida& Form, TPrintGrid& grid, const FormularioDunmere& f)
{
    const Blocos blocos(f.cabecalho, f.itens, f.totais);
    db::TQuery itens("Data_Base");
    MontaItens(itens, f.consulta.tag, {.observacoes = false});
    Roteiro roteiro = RoteiroDunmere(f.consulta, f.linhas, f.colunas, f.lpp, f.gerenciador);
    // The blocks, the item query and the form are held by reference. They live until
    // ImprimeDevolucoes returns, which is as long as the lambda may be used.
    roteiro.imprime = [&](Devolucao& d, db::TQuery& referencias) { ImprimeDunmere(f, blocos, d, itens, referencias); };
    ImprimeDevolucoes(Form, grid, roteiro);
}

std::vector<printgrid::Overrun> Excessos(const FormularioDunmere& f)
{
    const Blocos b(f.cabecalho, f.itens, f.totais);
    std::vector<printgrid::Overrun> todos = nota_saida::Excessos(f.colunas, b.cabecalho, b.produto, b.desconto, b.totais);
    // The foot list is measured only for a form that prints it, so other forms get no overruns
    // from a block they do not use.
    if (f.listaRodape)
        for (const printgrid::Overrun& o : nota_saida::Excessos(f.colunas, kListaRodape))
            todos.push_back(o);
    return todos;
}

void ImprimeDevolucoesRamo(TF_Devolucao_Nota_Saida& Form, TPrintGrid& grid, const FormularioRamo& f)
{
    const Blocos blocos(f.cabecalho, f.itens, f.totais);
    const Consulta consulta{.tag = kTagRamo, .marcaRegistro = true, .marcaContador = true, .horaEntrada = true,
                            .substituicao = true};
    db::TQuery itens("Data_Base");
    MontaItens(itens, consulta.tag, {.observacoes = false, .porDescricao = true});
    // The 165 columns are repeated in the Excessos of this form and have to change together with
    // it.
    Roteiro roteiro = RoteiroDunmere(consulta, 88, 165, printgrid::Oito, false);
    roteiro.imprime = [&](Devolucao& d, db::TQuery& referencias) { ImprimeRamo(f, blocos, d, itens, referencias); };
    ImprimeDevolucoes(Form, grid, roteiro);
}

std::vector<printgrid::Overrun> Excessos(const FormularioRamo& f)
{
    const Blocos b(f.cabecalho, f.itens, f.totais);
    return nota_saida::Excessos(165, b.cabecalho, b.produto, b.desconto, b.totais, f.riscos);
}

int EmpresaApontadaComAviso(TF_Devolucao_Nota_Saida& Form)
{
    try {
        return int(EmpresaDevolucaoApontada(Form, kTagRamo));
    } catch (const rtl::EAbort&) {
        throw;
    } catch (...) {
        ui::MessageBox("Nota Fiscal não encontrada para impressão.", ".:: Advertência ::.",
                       ui::MB_OK | ui::MB_ICONWARNING);
        // Zero is neither of the companies EntregaFardelKelrbin knows, so passing it on there
        // prints nothing.
        return 0;
    }
}

// Returns normally for a company other than 4 or 5, so that the caller can go on with its own
// layout.
void EntregaFardelKelrbin(TF_Devolucao_Nota_Saida* Owner, TPrintGrid* PrintGrid, int empresa)
{
    if (empresa == 4)
        impressao_nota_devolucao_dunmere_fardel(Owner, PrintGrid);
    else if (empresa == 5)
        impressao_nota_devolucao_dunmere_kelrbin(Owner, PrintGrid);
    else
        return;
    // Once the company's layout has run, the abort ends the caller's work too, so that the return
    // is not printed again in another layout.
    rtl::Abort();
}

} // namespace nota_devolucao
