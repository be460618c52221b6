// The Perrigane return layout: the plant's 140-column form at 12 cpi, the
// Fennick forms' carry-forward at its own places, the items' fiscal
// classification, the returned invoices at the foot, the entry invoice's
// own number, the return marked printed.
#include "print/returns/U_Impressao_Nota_Devolucao_Perrigane.h"

#include "frame/U_ZEPRA_Texto.h"
#include "platform/db/Block.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/SysUtils.h"
#include "print/EntryPoints.h"
#include "print/returns/U_Impressao_Nota_Devolucao.h"
#include "print/returns/U_Nota_Devolucao_Fennick.h"

namespace nota_devolucao {

namespace {

using nota_saida::CampoFennick;
using nota_saida::LinhaFennick;
using nota_saida::PercentualFennick;
using printgrid::Base;
using printgrid::Block;
using printgrid::First;
using printgrid::Mask;
using printgrid::PadLeft;
using printgrid::PrintBlock;

// The connection name for the queries this layout opens itself; the update that marks a return has
// to go through the same one as the run, whose commit it relies on.
constexpr const char* kBanco = "Data_Base";
constexpr const char* kValor = "###,###,##0.00";

// What the header and the footers read of one return.
struct Pagina {
    // Borrowed, not copied: a Pagina is a local of ImprimePerrigane and must not outlive the
    // return it points to.
    const Devolucao& d;
    // Formatted once for each return, so the header and both feet show the same text on all its
    // pages.
    std::string numero;    // the printed form
    std::string volumes;   // the returned invoices' volumes
    // False for a return's first page, set at its first page break and not reset, as the next
    // return gets a Pagina of its own. The header alone reads it, to choose the form of the
    // postcode and the source of the time.
    bool continuacao = false;
};

// The returned function keeps the pointer and not a copy of the name, and it runs long after the
// block was built, so campo has to be a string literal or something that lives as long. The column
// is read when the block prints, from the return then at hand.
std::function<rtl::Variant(const Pagina&)> CampoP(const char* campo)
{
    return [campo](const Pagina& p) { return Valor(p.d.cab, campo); };
}

rtl::Variant NumeroP(const Pagina& p)
{
    return rtl::Variant(p.numero);
}

const Block<Pagina> kCabecalho{"cabeçalho", {
    {.line = 2, .column = 109, .content = "X"},
    {.line = 3, .column = 124, .content = NumeroP},
    {.line = 7, .column = 2, .content = CampoP("DESCRICAO_NATUREZA_OPERACAO"), .format = {First(25)}},
    {.line = 7, .column = 47, .content = CampoP("CODIGO_NATUREZA_OPERACAO")},
    {.line = 10, .column = 2, .content = CampoP("RAZAO_SOCIAL_CLIENTE")},
    {.line = 10, .column = 90, .content = [](const Pagina& p) {
         return rtl::Variant(DocumentoCliente(Texto(p.d.cab, "TIPO_PESSOA"), Texto(p.d.cab, "CGC_CLIENTE")));
     }},
    {.line = 10, .column = 125, .content = [](const Pagina& p) { return rtl::Variant(Data(p.d.cab, "DATA_EMISSAO")); }},
    {.line = 12, .column = 2, .content = CampoP("ENDERECO_CLIENTE")},
    {.line = 12, .column = 65, .content = CampoP("BAIRRO_CLIENTE")},
    // The postcode as stored on the first page, cut 5-3 on a later one.
    {.line = 12, .column = 104, .content = [](const Pagina& p) {
         const std::string cep = Texto(p.d.cab, "CEP_CLIENTE");
         return rtl::Variant(p.continuacao ? CepCortado(cep) : cep);
     }},
    {.line = 12, .column = 125, .content = [](const Pagina& p) { return rtl::Variant(Data(p.d.cab, "DATA_ENTRADA")); }},
    {.line = 14, .column = 2, .content = CampoP("CIDADE_CLIENTE")},
    {.line = 14, .column = 84, .content = CampoP("UF_CLIENTE")},
    {.line = 14, .column = 90, .content = CampoP("INSCRICAO_ESTADUAL_CLIENTE")},
    // The time of the print on the first page, the entry's on a later one.
    {.line = 14, .column = 126, .content = [](const Pagina& p) {
         return p.continuacao ? rtl::Variant(rtl::Copy(Texto(p.d.cab, "DATA_ENTRADA"), 11, 8)) : Valor(p.d.cab, "HORA_ENTRADA");
     }},
}};

// The line is relative, so one block serves any row the item loop has reached. The quantity always
// shows three decimals and a fourth when there is one: 1.5 gives 1.500 and 1.2345 stays whole.
// Padded to ten from column 84 it ends on 93, one blank before the unit price at 95; a wider pad
// would close that gap.
const Block<LinhaFennick> kProduto{"linha de produto", {
    {.line = Base(), .column = 1, .content = CampoFennick("CODIGO_PRODUTO"), .format = {PadLeft(8)}},
    {.line = Base(), .column = 10, .content = CampoFennick("DESCRICAO_PRODUTO"), .format = {First(50)}},
    {.line = Base(), .column = 62, .content = CampoFennick("CODIGO_CLASSIFICACAO")},
    {.line = Base(), .column = 67, .content = CampoFennick("CODIGO_SITUACAO_TRIBUTARIA")},
    {.line = Base(), .column = 74, .content = CampoFennick("CODIGO_UNIDADE_MEDIDA")},
    {.line = Base(), .column = 84, .content = CampoFennick("QUANTIDADE"), .format = {Mask("##0.000#"), PadLeft(10)}},
    {.line = Base(), .column = 95, .content = CampoFennick("VALOR_UNITARIO"), .format = {Mask(kValor), PadLeft(10)}},
    {.line = Base(), .column = 115, .content = CampoFennick("VALOR_TOTAL_PRODUTO"), .format = {Mask(kValor), PadLeft(11)}},
    {.line = Base(), .column = 132, .content = [](const LinhaFennick& l) {
         // Padded to five, a text such as 18% gets two blanks in front and ends on column 136,
         // inside the 140 of the page.
         return rtl::Variant(PercentualFennick(l.q, "ALIQUOTA_ICMS", "###%"));
     }, .format = {PadLeft(5)}},
}};

// Built before kContinuacao, which reads them while it is being built itself; moved below it, they
// would still be empty strings at that moment.
const std::string k6(6, '*'), k16(16, '*');
const Block<Pagina> kContinuacao{"rodapé de continuação", {
    {.line = 42, .column = 14, .content = k6}, {.line = 42, .column = 40, .content = k6},
    {.line = 42, .column = 63, .content = k6}, {.line = 42, .column = 93, .content = k6},
    {.line = 42, .column = 123, .content = k6},
    {.line = 44, .column = 14, .content = k6}, {.line = 44, .column = 40, .content = k6},
    {.line = 44, .column = 63, .content = k6}, {.line = 44, .column = 93, .content = k6},
    {.line = 44, .column = 123, .content = k6},
    {.line = 47, .column = 6, .content = k16}, {.line = 47, .column = 82, .content = "***"},
    {.line = 47, .column = 87, .content = "********"}, {.line = 47, .column = 102, .content = "***"},
    {.line = 47, .column = 114, .content = "********"},
    {.line = 49, .column = 6, .content = k16}, {.line = 49, .column = 65, .content = k16},
    {.line = 49, .column = 102, .content = "***"}, {.line = 49, .column = 114, .content = "*********"},
    {.line = 51, .column = 6, .content = "***"}, {.line = 51, .column = 28, .content = "*****"},
    {.line = 51, .column = 103, .content = "*******"}, {.line = 51, .column = 127, .content = "*******"},
    {.line = 63, .column = 124, .content = NumeroP},
}};

// Printed once for each return, on the page where its items end. The amounts are padded to line up
// on the right: 15 from column 10 end on 24, 21 from column 114 end on 134. The "0,00" entries are
// fixed text and do not depend on the return. The observation is not in this block but printed
// separately, above it.
const Block<Pagina> kRodape{"rodapé da última página", {
    {.line = 42, .column = 10, .content = CampoP("BASE_ICMS"), .format = {Mask(kValor), PadLeft(15)}},
    {.line = 42, .column = 35, .content = CampoP("IMPOSTO_ICMS"), .format = {Mask(kValor), PadLeft(15)}},
    {.line = 42, .column = 72, .content = "0,00"},
    {.line = 42, .column = 99, .content = "0,00"},
    {.line = 42, .column = 114, .content = CampoP("TOTAL_PRODUTOS"), .format = {Mask(kValor), PadLeft(21)}},
    {.line = 44, .column = 10, .content = CampoP("FRETE"), .format = {Mask(kValor), PadLeft(15)}},
    {.line = 44, .column = 72, .content = "0,00"},
    {.line = 44, .column = 91, .content = CampoP("VALOR_TOTAL_IPI"), .format = {Mask(kValor), PadLeft(15)}},
    {.line = 44, .column = 114, .content = CampoP("VALOR_TOTAL"), .format = {Mask(kValor), PadLeft(21)}},
    {.line = 47, .column = 2, .content = CampoP("RAZAO_SOCIAL_TRANSPORTADORA")},
    {.line = 47, .column = 81, .content = CampoP("TIPO_FRETE")},
    {.line = 47, .column = 85, .content = CampoP("PLACA_VEICULO")},
    {.line = 47, .column = 107, .content = CampoP("CGC_TRANSPORTADORA")},
    {.line = 49, .column = 2, .content = CampoP("ENDERECO_TRANSPORTADORA")},
    {.line = 49, .column = 64, .content = CampoP("CIDADE_TRANSPORTADORA")},
    {.line = 49, .column = 101, .content = CampoP("UF_TRANSPORTADORA")},
    {.line = 49, .column = 107, .content = CampoP("INSCRICAO_ESTADUAL_TRANSP")},
    {.line = 51, .column = 4, .content = [](const Pagina& p) { return rtl::Variant(p.volumes); }},
    {.line = 51, .column = 21, .content = CampoP("ESPECIE_VOLUMES")},
    {.line = 51, .column = 103, .content = CampoP("PESO_BRUTO"), .format = {Mask("#,##0.000"), PadLeft(9)}},
    {.line = 51, .column = 126, .content = CampoP("PESO_LIQUIDO"), .format = {Mask("#,##0.000"), PadLeft(9)}},
    {.line = 62, .column = 124, .content = NumeroP},
}};

// Eighteen item lines a page from line 21 (seventeen below a brought-forward
// total), the observation at 15, the carried totals at 10 and 28.
const TransporteFennick kTransporte{.linhaInicial = 20, .cheia = 18, .porEstimativa = 18, .estimaObservacoes = false,
                                    .colunaObservacao = 15, .colunaDeTransporte = 10, .colunaATransportar = 28};

// Whether the fiscal classification table has a row: the reference block's gate.
bool TemClassificacoes()
{
    // The answer does not depend on a return, so it is asked once for the run and handed to each
    // print. No column is read, just whether there is a row at all.
    db::TQuery q(kBanco);
    q.SQL.Add("SELECT CODIGO_CLASSIFICACAO, CODIGO_NCM FROM ZEPRA_FIS.CLASSIFICACAO_FISCAL");
    q.Open();
    return !q.IsEmpty();
}

// Prints one return from header to foot. The item query is shared by the whole run and opened here
// again with this return's id, which has to happen before the item loop walks it.
void ImprimePerrigane(Devolucao& d, db::TQuery& itens, db::TQuery& referencias, bool classificacoes)
{
    TPrintGrid& grid = d.grid;
    // The last field is left out and so starts as false, which makes the coming header a
    // first-page one.
    Pagina pagina{d, nota_saida::SeisDigitos(d.numero), VolumesReferenciados(Numero(d.cab, "ID_DEVOLUCAO_CLIENTE"), "")};
    Abre(itens, Numero(d.cab, "ID_DEVOLUCAO_CLIENTE"));
    PrintBlock(grid, kCabecalho, pagina);
    // The item loop calls this when a page is full and rows remain. The order counts: the
    // asterisks belong to the page being left, so they go before NovaPagina, and the header
    // follows it. pagina is captured by reference, so the change made inside lasts for the later
    // pages.
    ImprimeItensFennick(grid, itens, kTransporte, kProduto, [&] {
        PrintBlock(grid, kContinuacao, pagina);
        grid.NovaPagina();
        // Has to come before the header below, which would otherwise print the first page's
        // postcode and time again.
        pagina.continuacao = true;
        PrintBlock(grid, kCabecalho, pagina);
    });
    // Passed through JuntaLinhas before it is cut, so the pieces are counted on the text that is
    // really printed.
    const std::string observacao = JuntaLinhas(Texto(d.cab, "OBSERVACAO"));
    for (int i = 0; i < 3; ++i)
        grid.Imp(36 + i, 30, rtl::Copy(observacao, 1 + 80 * i, 80));
    PrintBlock(grid, kRodape, pagina);
    // The gate looks at the classification table and not at this return: with that table empty the
    // block is left out even when there are returned invoices.
    if (classificacoes)
        ImprimeReferencias(grid, referencias, 53, 23);
}

// A plain mark, no number and no counter; its commit is the run's.
void MarcaImpressa(Devolucao& d)
{
    // Called by the run for the returns that registra lets through. Marking a return a second time
    // writes the same value, so a reprint changes nothing.
    db::TQuery q(kBanco);
    q.SQL.Add("UPDATE ZEPRA_VEN.DEVOLUCAO_CLIENTE SET SITUACAO = 'I' WHERE ID_DEVOLUCAO_CLIENTE = :ID_DEVOLUCAO_CLIENTE");
    q.ParamByName("ID_DEVOLUCAO_CLIENTE").AsFloat(Numero(d.cab, "ID_DEVOLUCAO_CLIENTE"));
    q.ExecSQL();
}

} // namespace

std::vector<printgrid::Overrun> larguras::impressao_nota_devolucao_perrigane()
{
    // The 140 is the same width as colunas in the page set-up below; a change of paper has to be
    // made in both places.
    return nota_saida::Excessos(140, kCabecalho, kContinuacao, kRodape);
}

// The number is always the entry invoice's: with forms that carry their
// numbers there is none other to print.
void impressao_nota_devolucao_perrigane(TF_Devolucao_Nota_Saida* Owner, TPrintGrid* PrintGrid)
{
    TF_Devolucao_Nota_Saida& Form = FormDevolucao(Owner);
    const bool classificacoes = TemClassificacoes();
    db::TQuery itens(kBanco);
    // Sets up the statement once; each return then only opens it with its own id. Observations are
    // switched off here and in the carry-forward's estimate alike, and the two settings have to
    // agree.
    MontaItens(itens, "", {.observacoes = false, .porItem = true, .porQuantidade = true, .classificacao = true,
                           .porCodigo = true});
    Roteiro roteiro;
    roteiro.consulta.clienteComoCadastrado = true;
    roteiro.consulta.porNotaEntrada = true;
    // Goes with HORA_ENTRADA, which the header reads on a return's first page.
    roteiro.consulta.horaEntrada = true;
    roteiro.dialogo = false;
    roteiro.setup = false;
    roteiro.pagina = {.linhas = 66, .colunas = 140, .lpp = printgrid::Seis, .fonte = printgrid::S12cpp};
    // A cancelled one, with SITUACAO "C", is not marked as printed; every other value passes,
    // including one that was printed before.
    roteiro.registra = [](Devolucao& d) { return Texto(d.cab, "SITUACAO") != "C"; };
    roteiro.registro = MarcaImpressa;
    // Captures the item query and the flag by reference, so roteiro must not be used after this
    // function has returned.
    roteiro.imprime = [&](Devolucao& d, db::TQuery& referencias) { ImprimePerrigane(d, itens, referencias, classificacoes); };
    // Everything in roteiro has to be set by now, because this call runs all the returns through
    // it.
    ImprimeDevolucoes(Form, *PrintGrid, roteiro);
}

QUARION_PRINT_ENTRY(DevolucaoEPrintGrid, impressao_nota_devolucao_perrigane);

} // namespace nota_devolucao
