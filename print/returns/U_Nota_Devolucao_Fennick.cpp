/*
 * Prints customer returns on the 68-line form, carrying the items over as many sheets as they
 * need. ImprimeDevolucoesFennick sets up one item query and a Roteiro, through which
 * ImprimeDevolucoes gets the number from NumeroFennick and the pages from ImprimeFennick.
 * ImprimeFennick prints the header, lets ImprimeItensFennick walk the rows and call back at each
 * page break, then prints the observation and the totals. The positions stand in constant blocks
 * that read a NotaFennick at print time, so its cepComTraco has to be set before the header block
 * is printed.
 */
#include "print/returns/U_Nota_Devolucao_Fennick.h"

#include "frame/U_ZEPRA_Texto.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/SysUtils.h"
#include "print/returns/U_Impressao_Nota_Devolucao.h"

namespace nota_devolucao {

namespace {

using nota_saida::CampoFennick;
using nota_saida::LinhaFennick;
using nota_saida::NotaFennick;
using nota_saida::PercentualFennick;
using printgrid::Base;
using printgrid::Block;
using printgrid::First;
using printgrid::Mask;
using printgrid::PadLeft;
using printgrid::PrintBlock;

// Serves the last page's money boxes and the brought-forward total. The mask keeps one digit
// before the decimals and two after, so a zero amount still shows as 0,00.
constexpr const char* kValor = "###,###,##0.00";
// Stands at the same place in both footers, so continued and last sheets alike carry it.
constexpr const char* kPostoFiscal = "CODIGO DO POSTO FISCAL: 748-3";

// Gives a block a reader for one field of the header query. The lambda keeps the pointer and not a
// copy of the text, so campo must outlive the block; the string literals passed here do.
std::function<rtl::Variant(const NotaFennick&)> CampoF(const char* campo)
{
    return [campo](const NotaFennick& n) { return Valor(n.cab, campo); };
}

// Reads the number held in the note and not NOTA_ENTRADA, since the return may have drawn a new
// one.
rtl::Variant NumeroF(const NotaFennick& n)
{
    return rtl::Variant(n.numero);
}

// The header of every page; the postcode as stored on the first page, its
// eight digits cut 5-3 on a later one (a postcode stored with its dash would
// get two; one not of eight digits prints as stored). The outgoing form's
// header differs in its mark's place and its dates, so it is not shared.
const Block<NotaFennick> kCabecalho{"cabeçalho", {
    {.line = 3, .column = 112, .content = "X"},
    {.line = 3, .column = 130, .content = NumeroF},
    {.line = 8, .column = 24, .content = CampoF("DESCRICAO_NATUREZA_OPERACAO"), .format = {First(25)}},
    {.line = 8, .column = 50, .content = CampoF("CODIGO_NATUREZA_OPERACAO")},
    {.line = 11, .column = 24, .content = [](const NotaFennick& n) {
         return rtl::Variant(Texto(n.cab, "CODIGO_CLIENTE") + "- " + Texto(n.cab, "RAZAO_SOCIAL_CLIENTE"));
     }},
    {.line = 11, .column = 101, .content = [](const NotaFennick& n) { return rtl::Variant(n.documento); }},
    {.line = 11, .column = 126, .content = [](const NotaFennick& n) { return rtl::Variant(Data(n.cab, "DATA_EMISSAO")); }},
    {.line = 13, .column = 24, .content = CampoF("ENDERECO_CLIENTE")},
    {.line = 13, .column = 81, .content = CampoF("BAIRRO_CLIENTE")},
    {.line = 13, .column = 109, .content = [](const NotaFennick& n) {
         const std::string cep = Texto(n.cab, "CEP_CLIENTE");
         return rtl::Variant(n.cepComTraco ? CepCortado(cep) : cep);
     }},
    {.line = 13, .column = 126, .content = [](const NotaFennick& n) { return rtl::Variant(Data(n.cab, "DATA_ENTRADA")); }},
    {.line = 15, .column = 24, .content = CampoF("CIDADE_CLIENTE")},
    {.line = 15, .column = 75, .content = CampoF("FONE_CLIENTE")},
    {.line = 15, .column = 92, .content = CampoF("UF_CLIENTE")},
    {.line = 15, .column = 102, .content = CampoF("INSCRICAO_ESTADUAL_CLIENTE")},
    {.line = 15, .column = 126, .content = [](const NotaFennick& n) {
         // Takes what follows the first ten characters, the date part: "05/03/2020 14:30:00" gives
         // " 14:30:00" with its leading blank, and a text of the date alone gives nothing. The
         // length of 20 is only an upper bound.
         return rtl::Variant(rtl::Copy(Texto(n.cab, "DATA_ENTRADA"), 11, 20));
     }},
}};

// Fills the boxes of a sheet that is not the last, so no amount can be read there as the return's
// total. Only the fiscal post text and the number are real values, repeated as on the last page.
const Block<NotaFennick> kContinuacao{"rodapé de continuação", {
    {.line = 41, .column = 24, .content = "******"}, {.line = 41, .column = 52, .content = "******"},
    {.line = 41, .column = 72, .content = "******"}, {.line = 41, .column = 94, .content = "******"},
    {.line = 41, .column = 114, .content = "******"},
    {.line = 43, .column = 24, .content = "******"}, {.line = 43, .column = 52, .content = "******"},
    {.line = 43, .column = 94, .content = "******"}, {.line = 43, .column = 114, .content = "******"},
    {.line = 46, .column = 24, .content = "****************"}, {.line = 46, .column = 109, .content = "***"},
    {.line = 46, .column = 114, .content = "********"},
    {.line = 48, .column = 24, .content = "****************"}, {.line = 48, .column = 81, .content = "*******"},
    {.line = 48, .column = 114, .content = "*********"},
    {.line = 50, .column = 30, .content = "***"}, {.line = 50, .column = 46, .content = "*****"},
    {.line = 50, .column = 64, .content = "DIVERSAS"}, {.line = 50, .column = 102, .content = "*******"},
    {.line = 50, .column = 119, .content = "*******"},
    {.line = 53, .column = 78, .content = kPostoFiscal},
    {.line = 64, .column = 124, .content = NumeroF},
}};

// The last page's boxes; the outgoing form's hold the substitution, the
// plate and the carrier's registration where these hold nothing.
const Block<NotaFennick> kRodape{"rodapé da última página", {
    {.line = 41, .column = 24, .content = CampoF("BASE_ICMS"), .format = {Mask(kValor), PadLeft(15)}},
    {.line = 41, .column = 41, .content = CampoF("IMPOSTO_ICMS"), .format = {Mask(kValor), PadLeft(15)}},
    {.line = 41, .column = 72, .content = "0,00"},
    {.line = 41, .column = 94, .content = "0,00"},
    {.line = 41, .column = 105, .content = CampoF("TOTAL_PRODUTOS"), .format = {Mask(kValor), PadLeft(21)}},
    {.line = 43, .column = 24, .content = CampoF("FRETE"), .format = {Mask(kValor), PadLeft(15)}},
    {.line = 43, .column = 52, .content = "0,00"},
    {.line = 43, .column = 94, .content = "0,00"},
    {.line = 43, .column = 105, .content = CampoF("VALOR_TOTAL"), .format = {Mask(kValor), PadLeft(21)}},
    {.line = 46, .column = 24, .content = CampoF("RAZAO_SOCIAL_TRANSPORTADORA")},
    {.line = 46, .column = 91, .content = CampoF("TIPO_FRETE")},
    {.line = 46, .column = 109, .content = CampoF("UF_TRANSPORTADORA")},
    {.line = 46, .column = 114, .content = CampoF("CGC_TRANSPORTADORA")},
    {.line = 48, .column = 24, .content = CampoF("ENDERECO_TRANSPORTADORA")},
    {.line = 48, .column = 81, .content = CampoF("CIDADE_TRANSPORTADORA")},
    {.line = 50, .column = 30, .content = CampoF("QUANTIDADE_VOLUMES")},
    {.line = 50, .column = 46, .content = CampoF("ESPECIE_VOLUMES")},
    {.line = 50, .column = 102, .content = CampoF("PESO_BRUTO"), .format = {Mask("#,##0.000"), PadLeft(9)}},
    {.line = 50, .column = 119, .content = CampoF("PESO_LIQUIDO"), .format = {Mask("#,##0.000"), PadLeft(9)}},
    {.line = 53, .column = 78, .content = kPostoFiscal},
    {.line = 64, .column = 124, .content = NumeroF},
}};

void ImprimeCabecalho(TPrintGrid& grid, NotaFennick& nota, bool continuacao)
{
    // The postcode's reader in kCabecalho looks at this flag while the block prints, so it must be
    // set first; it keeps its value until the next header.
    nota.cepComTraco = continuacao;
    PrintBlock(grid, kCabecalho, nota);
}

// Prints one return from header to last footer. The item query is shared by the whole run and is
// reopened here with this return's ID_DEVOLUCAO_CLIENTE.
void ImprimeFennick(const Block<LinhaFennick>& produto, Devolucao& d, db::TQuery& itens)
{
    TPrintGrid& grid = d.grid;
    NotaFennick nota{d.cab, nota_saida::SeisDigitos(d.numero), Texto(d.cab, "CGC_CLIENTE"), {}};
    Abre(itens, Numero(d.cab, "ID_DEVOLUCAO_CLIENTE"));
    ImprimeCabecalho(grid, nota, false);
    // The empty braces take the default limits of TransporteFennick. In the callback the
    // continuation boxes belong to the sheet being left, so they go before NovaPagina and the
    // header after it.
    ImprimeItensFennick(grid, itens, {}, produto, [&] {
        PrintBlock(grid, kContinuacao, nota);
        grid.NovaPagina();
        ImprimeCabecalho(grid, nota, true);
    });

    const std::string observacao = JuntaLinhas(Texto(d.cab, "OBSERVACAO"));
    for (int i = 0; i < 3; ++i)
        grid.Imp(36 + i, 33, rtl::Copy(observacao, 1 + 80 * i, 80));
    PrintBlock(grid, kRodape, nota);
}

// A return in 'I' keeps its entry invoice's number. Any other takes the
// company's next, never one ending in six zeros, under the counter's lock in
// the run's transaction, when it is to be recorded; an entry invoice printed
// or cancelled is not, so it keeps its own number and no drawn one is lost.
double NumeroFennick(Devolucao& d)
{
    const std::string entrada = Texto(d.cab, "SITUACAO");
    if (Texto(d.cab, "SITUACAO_DEVOLUCAO") == "I" || entrada == "I" || entrada == "C")
        return Numero(d.cab, "NOTA_ENTRADA");
    // Set only on the path that draws from the sequence; a return that keeps NOTA_ENTRADA leaves
    // through the branch above and never names a counter.
    d.contador = "NOTA_SAIDA_SEQUENCIA";
    return nota_saida::SemSeisZeros(nota_saida::ProximoDaSequencia(Numero(d.cab, "CODIGO_EMPRESA")));
}

} // namespace

std::string CepCortado(const std::string& cep)
{
    // A stored dash or point drops out before the digits are counted, so "13010-100" and
    // "13.010-100" both give 13010100 and come out alike. Seven digits, or an empty text, return
    // unchanged.
    std::string digitos;
    for (char c : cep)
        if (c >= '0' && c <= '9')
            digitos += c;
    return digitos.size() == 8 ? digitos.substr(0, 5) + "-" + digitos.substr(5) : cep;
}

// The estimate decides whether the return breaks at all; once it does,
// every full page breaks, as many times as its rows need, so no row runs
// below its page's "A TRANSPORTAR"; the last row closes no page.
void ImprimeItensFennick(TPrintGrid& grid, db::TQuery& itens, const TransporteFennick& t,
                         const Block<LinhaFennick>& produto, const std::function<void()>& quebra)
{
    int estimadas = 0;
    for (itens.First(); !itens.Eof(); itens.Next())
        estimadas += t.estimaObservacoes && !Nulo(itens, "OBSERVACAO") ? 2 : 1;
    // The division rounds up. With 20 lines a page, 20 estimated lines give 39 / 20 = 1 and no
    // break at all, while 21 give 40 / 20 = 2 and turn the breaks on.
    const bool quebraPaginas = (estimadas + t.porEstimativa - 1) / t.porEstimativa > 1;
    const int linhasItens = itens.RecordCount();

    // linha is the last line used, naFolha the item lines on the current sheet and n the rows read
    // so far. folga becomes 1 with the first brought-forward total and stays so, that line costing
    // each later page one item line.
    int linha = t.linhaInicial, naFolha = 0, folga = 0, n = 0;
    bool transporta = false;
    double total = 0;
    for (itens.First(); !itens.Eof(); itens.Next()) {
        ++n;
        ++linha;
        if (transporta && total != 0) {
            grid.Imp(linha, t.colunaDeTransporte, "DE TRANSPORTE .....  " + rtl::FormatFloat(kValor, total));
            folga = 1;
            transporta = false;
            ++linha;
        }
        ++naFolha;
        PrintBlock(grid, produto, LinhaFennick{itens}, linha);
        // Row and observation are both printed before the page is tested, so a break cannot part
        // them. The text is joined into one line and cut at 80 characters.
        if (!Nulo(itens, "OBSERVACAO")) {
            ++naFolha;
            ++linha;
            grid.Imp(linha, t.colunaObservacao, rtl::Copy(JuntaLinhas(Texto(itens, "OBSERVACAO")), 1, 80));
        }
        // Never reset at a break: each "A TRANSPORTAR" shows the sum since the first page, and the
        // next page brings the same sum forward.
        total += Numero(itens, "VALOR_TOTAL_PRODUTO");
        if (quebraPaginas && naFolha >= t.cheia - folga && n < linhasItens) {
            transporta = true;
            ++linha;
            grid.Imp(linha, t.colunaATransportar, "A TRANSPORTAR....    " + rtl::FormatFloat("##,###,##0.00", total));
            // The callback must start the new page itself; the counters below go back to the top
            // without touching the grid.
            quebra();
            linha = t.linhaInicial;
            naFolha = 0;
        }
    }
}

// Runs the selected returns with the caller's item row. The query and the block are captured by
// reference, which holds because the Roteiro is used up before this function returns.
void ImprimeDevolucoesFennick(TF_Devolucao_Nota_Saida& Form, TPrintGrid& grid, const Block<LinhaFennick>& produto,
                              bool ipi)
{
    db::TQuery itens("Data_Base");
    MontaItens(itens, "", {.observacoes = false, .porItem = true, .porQuantidade = true, .ipiDoItem = ipi});
    Roteiro roteiro;
    roteiro.consulta.semVolumes = true;
    roteiro.consulta.propriedadeDaEntrada = true;
    roteiro.consulta.porNotaEntrada = true;
    roteiro.dialogo = false;
    roteiro.setup = false;
    // Every field of the form placed: its 80 columns would lose all past it.
    roteiro.pagina = {.linhas = 68, .colunas = nota_saida::kColunasFennick, .lpp = printgrid::Oito,
                      .fonte = printgrid::S17cpp};
    roteiro.devolucaoImpressa = true;
    roteiro.numero = NumeroFennick;
    // The second query offered by the run is left unused: this form prints no referenced invoices.
    roteiro.imprime = [&](Devolucao& d, db::TQuery&) { ImprimeFennick(produto, d, itens); };
    ImprimeDevolucoes(Form, grid, roteiro);
}

// Measures the header and both footers against a width; the item row is not among them, as it
// belongs to each layout.
std::vector<printgrid::Overrun> larguras::fennick(int colunas)
{
    return nota_saida::Excessos(colunas, kCabecalho, kContinuacao, kRodape);
}

} // namespace nota_devolucao
