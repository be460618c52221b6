/*
 * Prints stand-alone documents whose items have a fixed area instead of running on to further
 * pages. ImprimeNotasDunmere sets up the run and its callback, ImprimeDunmere, prints one document
 * from the positions in a FormularioDunmere. The items and observations are opened and measured
 * before the first write, and the same open queries are then printed. The file also supplies
 * pieces that forms use on their own: the totals block, the producer line with its condition, and
 * the amount in words.
 */
#include "print/standalone/U_Nota_Avulsa_Dunmere.h"

#include "frame/Rotinas.h"
#include "frame/U_ZEPRA_Texto.h"
#include "platform/extenso/Extenso.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/SysUtils.h"
#include "print/outgoing/QuadrosNota.h"

namespace nota_avulsa {
namespace {

constexpr const char* kValor = "###,###,##0.00";

// Each slice is first character, last character and column. Forty-eight characters from column 5
// end at column 52, just short of the tax summary, which starts at 54 and may share these lines.
const Fatias kProdutor{{1, 48, 5}, {49, 96, 5}, {97, 144, 5}};
const Fatias kAdicionais{{1, 48, 5}, {49, 96, 5}, {97, 144, 5}, {145, 192, 5}, {193, 240, 5}, {241, 288, 5}};

void ImprimeParcelas(Documento& d, const FormularioDunmere& f, db::TQuery& parcelas)
{
    db::TQuery& q = parcelas;
    Abre(q, "SEQUENCIAL_NOTA_SAIDA", Numero(d.cab, "SEQUENCIAL_NOTA_SAIDA"));
    std::size_t n = 0;
    for (; !q.Eof(); q.Next(), ++n) {
        // The form's positions set the limit: with five positions and seven titles, the last two
        // are passed over, and n never indexes past the vector.
        if (n >= f.parcelas.size())
            continue;   // read, not printed
        const PosicaoParcela& p = f.parcelas[n];
        d.grid.Imp(p.linha, p.numero, Texto(q, "numero_titulo"));
        d.grid.Imp(p.linha, p.vencimento, Texto(q, "data_vencimento"));
        d.grid.Imp(p.linha, p.valor, PreencheEsquerda(rtl::FormatFloat(kValor, Numero(q, "VALOR")), 10));
    }
}

} // namespace

const printgrid::Block<Linha> kResumoDunmere{"resumo do ICMS", {
    {.line = printgrid::Base(), .column = 54, .content = CampoLinha("CODIGO_NATUREZA_OPERACAO"),
     .format = {printgrid::PadLeft(7)}},
    {.line = printgrid::Base(), .column = 63, .content = CampoLinha("BASE_CALCULO"),
     .format = {printgrid::Mask("#,###,##0.00"), printgrid::PadLeft(12)}},
    {.line = printgrid::Base(), .column = 76, .content = CampoLinha("OBSERVACAO"), .format = {printgrid::PadRight(22)}},
    {.line = printgrid::Base(), .column = 95, .content = CampoLinha("IMPOSTO_DEBITADO"),
     .format = {printgrid::Mask("#,###,##0.00"), printgrid::PadLeft(12)}},
    {.line = printgrid::Base(), .column = 111, .content = CampoLinha("ALIQUOTA"), .format = {printgrid::Mask("##0.00")}},
}};

printgrid::Block<Documento> TotaisDunmere(int linha, const char* substituicao,
                                          std::initializer_list<std::vector<printgrid::Placement<Documento>>> resto)
{
    // The tax rows are fixed at linha and linha + 2, so linha 40 gives 40 and 42. The placements
    // in resto are appended as they come and are not shifted, so they must bring their own lines.
    printgrid::Block<Documento> b = printgrid::Compose<Documento>(
        "totais e transportador",
        {nota_saida::QuadroImposto<Documento>({linha, linha + 2, {21, 46, 75, 101, 126}}, Campo,
                                              {.frete = FreteNaoCif, .baseSubstituicao = Campo("BASE_ICMS_SUBSTITUICAO"),
                                               .impostoSubstituicao = Campo(substituicao)})});
    for (const auto& parte : resto)
        b.placements.insert(b.placements.end(), parte.begin(), parte.end());
    return b;
}

// Used for the sliced text in ImprimeDunmere. LinhaProdutor keeps its own spelling of these firms
// in capitals, so a change of name has to be made in both places.
std::string FirmaProdutor(double empresa, const std::string& razaoSocial)
{
    if (empresa == 2)
        return "FRIGORIFICO Krastel S/A";
    if (empresa == 6)
        return "IND. COM. ALIM. Velmora LTDA";
    return razaoSocial;
}

namespace {

// Company 9 gets its fixed name only when omberly is true; otherwise it falls through to the name
// in the document, like any company not listed. The SIF is not tested here, which is what
// TemProdutorDunmere is for.
rtl::Variant LinhaProdutor(const Documento& d, bool omberly)
{
    const double empresa = Numero(d.cab, "CODIGO_EMPRESA");
    const std::string firma = empresa == 2              ? "FRIGORIFICO KRASTEL S/A"
                              : empresa == 6            ? "IND. COM. ALIM. VELMORA LTDA"
                              : omberly && empresa == 9 ? "OMBERLY. IND. COM. ALIM. LTDA."
                                                        : Texto(d.cab, "RAZAO_SOCIAL_EMPRESA");
    return rtl::Variant("MERCADORIA PRODUZIDA POR " + firma + " SIF " + Texto(d.cab, "SIF"));
}

} // namespace

rtl::Variant LinhaProdutorDunmere(const Documento& d)
{
    return LinhaProdutor(d, false);
}

rtl::Variant LinhaProdutorVornhem(const Documento& d)
{
    return LinhaProdutor(d, true);
}

// Goes with the producer line as its condition: without a SIF the sentence would end in the bare
// word. ImprimeDunmere tests the SIF alone and does not leave out company 15.
bool TemProdutorDunmere(const Documento& d)
{
    return Numero(d.cab, "CODIGO_EMPRESA") != 15 && !Nulo(d.cab, "SIF");
}

int ImprimeExtensoDunmere(Documento& d, int linha, int coluna, int maximo)
{
    TExtenso extenso;
    extenso.SetValue(Numero(d.cab, "VALOR_TOTAL"));
    std::string resto = rtl::AnsiUpperCase(extenso.Text());
    int impressos = 0;
    // With 170 characters and maximo 2, two pieces of 80 print, the last 10 characters are dropped
    // and 2 is returned; with maximo 0 a third piece prints and 3 is returned.
    while (!rtl::Trim(resto).empty() && (maximo == 0 || impressos < maximo)) {
        // Cuts fall at every 80 characters, even inside a word. Accents are removed from the piece
        // after cutting, so the cuts are counted on the accented text.
        d.grid.Imp(linha + impressos, coluna, RemoveAcentos(rtl::Copy(resto, 1, 80)));
        resto = rtl::Copy(resto, 81, rtl::Length(resto));
        ++impressos;
    }
    return impressos;
}

void ImprimeDunmere(Documento& d, const FormularioDunmere& f, ConsultasDocumento& c)
{
    TPrintGrid& grid = d.grid;
    db::TQuery& cab = d.cab;
    const double seq = Numero(cab, "SEQUENCIAL_NOTA_SAIDA");
    // Both queries must be open before VerificaArea, which receives them, and they stay open for
    // ImprimeArea.
    Abre(c.itens, "SEQ_NOTA", seq);
    Abre(c.observacoes, "sequencial_nota", seq);

    // One description of the area serves both the check and the printing, so what is measured has
    // the same slices as what is written.
    const AreaItens area{f.item, {{51, 100, 16}, {101, 150, 16}, {151, 200, 16}},
                         {{1, 122, 16}, {123, 244, 16}}, {{1, 122, 16}, {123, 244, 11}, {245, 366, 11}}, 19, 16, 20};
    // Has to stay ahead of the first PrintBlock: stopping later would leave a partly printed
    // sheet.
    VerificaArea(cab, c.itens, c.observacoes, area);

    printgrid::PrintBlock(grid, f.cabecalho, d);
    ImprimeParcelas(d, f, c.parcelas);
    int linha = f.linhaItens;
    ImprimeArea(&grid, cab, c.itens, c.observacoes, area, linha);
    printgrid::PrintBlock(grid, f.totais, d);

    // The producer text and the additional observations below the carrier,
    // with or without a SIF.
    linha = f.linhaProdutor;
    // Without a SIF nothing is printed here and the additional observations begin at linhaProdutor
    // itself.
    if (!Nulo(cab, "SIF")) {
        const std::string texto = "MERCADORIA PRODUZIDA POR "
                                  + FirmaProdutor(Numero(cab, "CODIGO_EMPRESA"), Texto(cab, "RAZAO_SOCIAL_EMPRESA"))
                                  + " SIF " + Texto(cab, "SIF");
        nota_saida::ImprimeTextoFatiado(grid, texto, linha, kProdutor);
    }
    if (!Nulo(cab, "OBSERVACOES_ADICIONAIS"))
        nota_saida::ImprimeTextoFatiado(grid, Texto(cab, "OBSERVACOES_ADICIONAIS"), linha, kAdicionais);

    Abre(c.resumo, "SEQUENCIAL_NOTA_SAIDA", seq);
    linha = f.linhaResumo;
    for (; !c.resumo.Eof(); c.resumo.Next(), ++linha)
        printgrid::PrintBlock(grid, f.resumo, Linha{c.resumo}, linha);

    Abre(c.classificacoes, "SEQ_NOTA", seq);
    nota_saida::Ncm ncm;
    // The pairs are collected first because the classification block takes the whole list at once,
    // unlike the summary, which prints row by row.
    for (; !c.classificacoes.Eof(); c.classificacoes.Next())
        ncm.pares.push_back(Texto(c.classificacoes, "Codigo_Classificacao") + "-"
                            + Texto(c.classificacoes, "Classificacao_Fiscal"));
    printgrid::PrintBlock(grid, nota_saida::RodapeNcm(54, 70, 86, 102), ncm, f.linhaClassificacoes);

    printgrid::PrintBlock(grid, f.rodape, d);
    if (f.segundaLista) {
        linha = 72;
        // The item query was already read by ImprimeArea, so it is rewound here, not opened again.
        // The list runs one item a line from 72.
        for (c.itens.First(); !c.itens.Eof(); c.itens.Next(), ++linha)
            printgrid::PrintBlock(grid, *f.segundaLista, Linha{c.itens}, linha);
    }
}

void ImprimeNotasDunmere(QObject* Owner, TPrintGrid* Printer, const FormularioDunmere& f)
{
    // One set of queries for the whole run, under the form's own tag. The callback refers to it
    // and to f, so both must outlive the call to ImprimeNotasAvulsas.
    ConsultasDocumento consultas(f.consulta.tag, true);
    Roteiro roteiro;
    roteiro.consulta = f.consulta;
    roteiro.geometria = {96, 150, printgrid::Oito, printgrid::S20cpp, false, false};
    roteiro.setup = true;
    roteiro.imprime = [&](Documento& d) { ImprimeDunmere(d, f, consultas); };
    ImprimeNotasAvulsas(Owner, Printer, roteiro);
}

} // namespace nota_avulsa
