/*
 * Describes the Orlanth form as constant blocks of placements and hands them, gathered in
 * kFormulario, to ImprimeFormularioViranda, which drives the run. The header, goods row, totals
 * and struck-out totals are data; what cannot be data is supplied as callbacks: the IRRF text, the
 * continuation header, and Fim, which writes the observations, the totals and the additional text.
 * Fim works on the document and queries it is given and keeps no state of its own. The blocks are
 * built when the program starts, in the order they stand here, and the width check reads the same
 * ones.
 */
#include "print/standalone/U_Impressao_Nota_Avulsa_Orlanth.h"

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
using printgrid::First;
using printgrid::Mask;
using printgrid::PrintBlock;

constexpr const char* kValor = "###,###,##0.00";

// The time, the last entry, is the only conditional one; the others print whenever the block does.
// The block serves as the form's header and again in cabecalhoContinuacao.
const Block<CabecalhoPagina> kCabecalho{"cabeçalho", {
    {.line = 4, .column = 110, .content = "XX"},
    {.line = 4, .column = 155, .content = NumeroCabecalho, .format = {Mask("000000")}},
    {.line = 11, .column = 2, .content = CampoCabecalho("DESCRICAO_NATUREZA_OPERACAO"), .format = {First(40)}},
    {.line = 11, .column = 62, .content = NaturezaCabecalho},
    {.line = 15, .column = 2, .content = CampoCabecalho("NOME_CLIENTE")},
    {.line = 15, .column = 110, .content = DocumentoCabecalho},
    {.line = 15, .column = 151, .content = TextoCabecalho("DATA_EMISSAO")},
    {.line = 17, .column = 2, .content = CampoCabecalho("ENDERECO_CLIENTE")},
    {.line = 17, .column = 90, .content = CampoCabecalho("BAIRRO_CLIENTE")},
    {.line = 17, .column = 130, .content = CampoCabecalho("CEP_CLIENTE")},
    {.line = 17, .column = 151, .content = TextoCabecalho("DATA_SAIDA")},
    {.line = 20, .column = 2, .content = CampoCabecalho("CIDADE_CLIENTE")},
    {.line = 20, .column = 75, .content = CampoCabecalho("FONE_CLIENTE")},
    {.line = 20, .column = 103, .content = CampoCabecalho("UF_CLIENTE")},
    {.line = 20, .column = 115, .content = InscricaoCabecalho},
    {.line = 20, .column = 152, .content = HoraCabecalho, .condition = Continuacao},
}};

// Base() stands for the line given when the row is printed, so one block serves the whole goods
// box. The first description piece, 27 characters at column 11, must agree with primeiro and
// coluna of pedacosBem in kAreas, where the further pieces are set out. A row with no product code
// leaves that column blank.
const Block<Linha> kBem{"linha de mercadoria", {
    {.line = Base(), .column = 1, .content = CampoLinha("CODIGO_PRODUTO"), .format = {Mask("#####"), Complete(5)},
     .condition = [](const Linha& l) { return !Nulo(l.q, "CODIGO_PRODUTO"); }},
    {.line = Base(), .column = 11, .content = PedacoDescricao(1, 27)},
    {.line = Base(), .column = 69, .content = CampoLinha("PESO"), .format = {Mask("##,###.000"), Complete(12)}},
    {.line = Base(), .column = 87, .content = CampoLinha("Codigo_Classificacao"), .format = {First(4)}},
    {.line = Base(), .column = 93, .content = CampoLinha("CODIGO_SITUACAO_TRIBUTARIA")},
    {.line = Base(), .column = 100, .content = CampoLinha("CODIGO_UNIDADE_MEDIDA"), .format = {First(3)}},
    {.line = Base(), .column = 103, .content = CampoLinha("QUANTIDADE"), .format = {Mask("00#.###"), Complete(7)}},
    {.line = Base(), .column = 122, .content = CampoLinha("VALOR_UNITARIO"), .format = {Mask(kValor), Complete(9)}},
    {.line = Base(), .column = 145, .content = CampoLinha("VALOR_TOTAL"), .format = {Mask(kValor), Complete(10)}},
    {.line = Base(), .column = 160, .content = CampoLinha("ICMS"), .format = {Mask("#0")}},
}};

// The mask is applied first and its text then completed to ten characters. 999,999.99 fills the
// ten exactly; a larger amount gives a longer text.
printgrid::Formats Valor10()
{
    return {Mask(kValor), Complete(10)};
}

// Line 90 of every page: the customer's trade name, the plate, the number.
const Block<Documento> kLinha90{"linha 90", {
    {.line = 90, .column = 80, .content = Campo("NOME_FANTAZIA")},
    {.line = 90, .column = 132, .content = Campo("PLACA_VEICULO")},
    {.line = 90, .column = 151, .content = NumeroImpresso, .format = {Mask("000000")}},
}};

Block<Documento> Totais()
{
    Block<Documento> b{"totais, transportador e rodapé", {
        {.line = 60, .column = 3, .content = Campo("BASE_ICMS"), .format = Valor10()},
        {.line = 60, .column = 40, .content = Campo("IMPOSTO_ICMS"), .format = Valor10()},
        {.line = 63, .column = 3, .content = Campo("FRETE"), .format = Valor10()},
        {.line = 63, .column = 60, .content = Campo("DESPESAS_ACESSORIAS"), .format = Valor10()},
        {.line = 63, .column = 110, .content = Campo("VALOR_TOTAL_IPI"), .format = Valor10()},
        {.line = 63, .column = 145, .content = Campo("VALOR_TOTAL"), .format = Valor10()},
        {.line = 67, .column = 2, .content = Campo("RAZAO_SOCIAL_TRANSPORTADORA")},
        {.line = 67, .column = 89, .content = Campo("TIPO_FRETE")},
        {.line = 67, .column = 105, .content = Campo("PLACA_VEICULO")},
        {.line = 67, .column = 135, .content = CnpjTransportadora},
        {.line = 69, .column = 2, .content = Campo("ENDERECO_TRANSPORTADORA")},
        {.line = 69, .column = 75, .content = Campo("CIDADE_TRANSPORTADORA")},
        {.line = 69, .column = 124, .content = Campo("UF_TRANSPORTADORA")},
        {.line = 69, .column = 135, .content = Campo("INSCRICAO_ESTADUAL_TRANSP")},
        {.line = 72, .column = 6, .content = TextoCampo("QUANTIDADE_VOLUMES")},
        {.line = 72, .column = 30, .content = Campo("ESPECIE_VOLUMES")},
        {.line = 72, .column = 50, .content = Campo("MARCA")},
        {.line = 72, .column = 90, .content = Campo("PESO_BRUTO"), .format = {Mask("###.00"), Complete(10)}},
        {.line = 72, .column = 150, .content = Campo("PESO_LIQUIDO"), .format = {Mask("###.00"), Complete(10)}},
    }};
    // kTotais and kRiscos copy these placements while the program starts, so kLinha90 must stay
    // defined above both: objects of one source file are initialised in order of definition.
    for (const auto& p : kLinha90.placements)
        b.placements.push_back(p);
    return b;
}
const Block<Documento> kTotais = Totais();

// A page that continues: asterisks over the totals and carrier boxes (line,
// column, how many), then line 90.
struct Asterisco {
    int linha, coluna, quantos;
};
constexpr Asterisco kAsteriscos[] = {
    {60, 3, 10},  {60, 40, 10}, {60, 77, 10},  {60, 115, 10},  {60, 145, 10},
    {63, 3, 10},  {63, 40, 10}, {63, 77, 10},  {63, 115, 10},  {63, 145, 10},
    {67, 3, 20},  {67, 89, 2},  {67, 105, 10}, {67, 124, 2},   {67, 135, 10},
    {69, 3, 20},  {69, 75, 20}, {69, 124, 2},  {69, 135, 10},
    {72, 3, 2},   {72, 30, 10}, {72, 45, 10},  {72, 75, 10},   {72, 105, 10}, {72, 150, 10},
};

Block<Documento> Riscos()
{
    Block<Documento> b{"totais riscados", {}};
    for (const Asterisco& a : kAsteriscos)
        b.placements.push_back({.line = a.linha, .column = a.coluna, .content = ReplicaCaractere(U'*', a.quantos)});
    for (const auto& p : kLinha90.placements)
        b.placements.push_back(p);
    return b;
}
const Block<Documento> kRiscos = Riscos();

const FormularioAreas kAreas{
    .bensPorPagina = 10,
    .servicosPorPagina = 5,
    .linhaBens = 31,
    .linhaBensContinuacao = 31,
    .linhaServicos = 45,
    .bem = kBem,
    .pedacosBem = {.primeiro = 27, .demais = 32, .pedacos = 7, .coluna = 11},
    .pedacosServico = {.primeiro = 27, .demais = 27, .coluna = 8, .estilo = printgrid::Cpi12, .maiusculas = true},
    .larguraEstimativa = 27,
    .maximoEstimativa = 4,
    .retemUltimoBem = false,
    .avancaAoEncher = true,
    // An ICMS note's row in the goods: its line only, written after the boxes.
    .soAvanca = [](Documento&, db::TQuery& bens, int) { return Texto(bens, "TIPO") != "I"; },
    .textoIrrf = [](double, double total) {
        // The first argument is ignored; the text shows the total alone.
        return "Imposto de Renda Retido na Fonte " + rtl::FormatFloat(kValor, total);
    },
    .colunaIrrf = 8,
    .estiloIrrf = printgrid::Cpi12,
    .riscos = kRiscos,
    .cabecalhoContinuacao = [](Documento& d, const std::string& hora) {
        PrintBlock(d.grid, kCabecalho, CabecalhoPagina{d, hora});
    },
};

// A text made one line, in pieces of largura at column 1, a line each from
// linha, until the rest is blank.
void ImprimeEmPedacos(TPrintGrid& grid, const std::string& texto, int largura, int& linha)
{
    // Joining the lines first makes the cut depend on the width alone. A text of 320 characters at
    // width 150 gives pieces 1-150, 151-300 and 301-320 on three lines; an empty or blank text
    // writes nothing and leaves linha where it was.
    std::string resto = JuntaLinhas(texto);
    while (!rtl::Trim(resto).empty()) {
        grid.Imp(linha++, 1, rtl::Copy(resto, 1, largura));
        resto = rtl::Copy(resto, largura + 1, rtl::Length(resto));
    }
}

// The two slices follow on without a gap, characters 1-60 and 61-120; a character past 120 belongs
// to no slice.
const Fatias kAdicional{{1, 60, 26}, {61, 120, 26}};

void Fim(Documento& d, ConsultasAreas& c, int linha)
{
    TPrintGrid& grid = d.grid;
    const double seq = Numero(d.cab, "SEQUENCIAL_NOTA_SAIDA");
    // linha is this function's own copy and is moved on by each call, so the notes' observations
    // start right below the last line of the body observation, or on the line received when there
    // is none.
    ImprimeEmPedacos(grid, Texto(d.cab, "OBSERVACOES_CORPO"), 150, linha);
    Abre(c.notas, "sequencial_nota", seq);
    for (; !c.notas.Eof(); c.notas.Next())
        ImprimeEmPedacos(grid, Texto(c.notas, "OBSERVACAO"), 145, linha);
    // Fills the box that kTotais has no entry for, with the total looked up by the document's key.
    grid.Imp(60, 145, CompletaEsquerda(rtl::FormatFloat(kValor, TotalProdutos(seq)), 10));
    PrintBlock(grid, kTotais, d);
    int adicional = 82;
    if (!Nulo(d.cab, "OBSERVACOES_ADICIONAIS"))
        nota_saida::ImprimeTextoFatiado(grid, Texto(d.cab, "OBSERVACOES_ADICIONAIS"), adicional, kAdicional);
}

// Everything particular to this form reaches the run through this object. The installments have
// two groups of columns, and fim is the step that closes the document.
const FormularioViranda kFormulario{
    .geometria = {96, 175, printgrid::Oito, printgrid::S20cpp, true, true, true, true},
    .confirma = true,
    .botaoPorPreview = false,
    .notasNosBens = true,
    .tagNotas = "/*PRG#7962*/",
    .cabecalho = kCabecalho,
    .linhaParcelas = 25,
    .colunasParcelas = {{90, 52}, {149, 120}},
    .areas = kAreas,
    .fim = Fim,
};

} // namespace

void impressao_nota_avulsa_orlanth(QObject* Owner, TPrintGrid* Printer)
{
    ImprimeFormularioViranda(Owner, Printer, kFormulario);
}

QUARION_PRINT_ENTRY(DonoEPrintGrid, impressao_nota_avulsa_orlanth);

std::vector<printgrid::Overrun> larguras::impressao_nota_avulsa_orlanth(int colunas)
{
    // kLinha90 is covered through the totals blocks that contain it. What Fim writes straight to
    // the grid belongs to no block and is not measured here.
    return nota_saida::Excessos(colunas, kCabecalho, kBem, kTotais, kRiscos);
}

} // namespace nota_avulsa
