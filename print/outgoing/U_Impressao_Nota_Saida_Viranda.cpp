// The Viranda outgoing invoice layout: a continuous form of 72 lines of 83
// columns at 10 cpi, one job per invoice shown first in the preview, its
// items carried forward eleven rows a sheet.
#include "print/outgoing/U_Impressao_Nota_Saida_Viranda.h"

#include "frame/Rotinas.h"
#include "frame/U_ZEPRA.h"
#include "frame/U_ZEPRA_Texto.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/SysUtils.h"
#include "print/EntryPoints.h"
#include "print/outgoing/NotaSaidaViranda.h"
#include "print/outgoing/U_Impressao_Nota_Saida.h"

namespace nota_saida {
namespace {

using printgrid::Base;
using printgrid::Block;
using printgrid::Complete;
using printgrid::First;
using printgrid::Mask;
using printgrid::PadLeft;
using printgrid::PrintBlock;
using namespace viranda;

// Describes one invoice form as tables of fields and hands them to the shared printing routine.
// The tables fix their rows or take them from the caller through Base(), and kForma gathers them
// with the item rule and the observation routine. The entry function fills a Roteiro whose lambda
// prints an invoice with kForma, then passes it to ImprimeNotas. kContinuacao strikes the boxes
// that kTotais and kTransportador fill on the last sheet, so the three must be moved together.
constexpr const char* kValor = "###,###,##0.00";
constexpr const char* kAutorizacao = "EMISSAO AUTORIZADA PELA PORTARIA CAT No. 32/96 ARTIGO 32";
// Sets the sheet geometry only; the width check further down takes its column count from its
// caller.
constexpr int kColunas = 83;

// Columns are those of the 10 cpi form, whatever the pitch of the field. The address on row 16 may
// thus hold 77 characters between columns 2 and 49: at 17 cpi they take about 45 columns. Changing
// a style therefore means checking the First() limit and the next field's column as well.
const Block<Nota> kCabecalho{"cabeçalho", {
    {.line = 6, .column = 52, .content = "XX"},
    {.line = 6, .column = 70, .content = NumeroImpresso, .format = {Mask("000000")}, .style = printgrid::Expandido},
    {.line = 11, .column = 2, .content = Campo("DESCRICAO_NATUREZA_OPERACAO"), .format = {First(40)}, .style = printgrid::Cpi17},
    {.line = 11, .column = 28, .content = NaturezaOperacao, .style = printgrid::Cpi20},
    {.line = 14, .column = 2, .content = Campo("NOME_CLIENTE"), .format = {First(94)}, .style = printgrid::Cpi17},
    {.line = 14, .column = 53, .content = DocumentoDaNota},
    {.line = 14, .column = 73, .content = DataCampo("DATA_EMISSAO")},
    {.line = 16, .column = 2, .content = Campo("ENDERECO_CLIENTE"), .format = {First(77)}, .style = printgrid::Cpi17},
    {.line = 16, .column = 49, .content = Campo("BAIRRO_CLIENTE"), .format = {First(23)}, .style = printgrid::Cpi17},
    {.line = 16, .column = 62, .content = Campo("CEP_CLIENTE")},
    {.line = 16, .column = 73, .content = DataCampo("DATA_SAIDA")},
    {.line = 18, .column = 2, .content = Campo("CIDADE_CLIENTE")},
    {.line = 18, .column = 38, .content = Campo("FONE_CLIENTE"), .style = printgrid::Cpi17},
    {.line = 18, .column = 49, .content = Campo("UF_CLIENTE")},
    {.line = 18, .column = 53, .content = InscricaoDaNota},
}};

// First sheet only.
const Block<Nota> kPrimeiraFolha{"hora e selo fiscal", {
    {.line = 18, .column = 74, .content = [](const Nota&) {
         // The time is the server's at the moment of printing, not a field of the invoice. In this
         // format nn stands for minutes, since mm would be the month.
         return rtl::Variant(rtl::FormatDateTime("hh:nn:ss", DataHoraServidor()));
     }},
    {.line = 19, .column = 14, .content = [](const Nota& n) {
         return rtl::Variant("ESTA NF ACOMPANHA SELO FISCAL N. " + Texto(n.cab, "SELO_FISCAL"));
     }, .condition = SeloFiscal},
}};

// posicao counts from 1 within a row, so the dates start at columns 8, 34 and 60 and the amounts
// at 19, 45 and 71. The third amount, padded to 10, ends at column 80; a fourth date would start
// at 86, past the form's 83 columns. This is why kForma allows three to a row.
const Block<Parcela> kParcela{"parcela", {
    {.line = Base(), .column = [](const Parcela& p) { return 8 + 26 * (p.posicao - 1); },
     .content = [](const Parcela& p) { return rtl::Variant(Data(p.q, "data_vencimento")); }},
    {.line = Base(), .column = [](const Parcela& p) { return 19 + 26 * (p.posicao - 1); },
     .content = [](const Parcela& p) { return Valor(p.q, "valor"); }, .format = {Mask(kValor), PadLeft(10)}},
}};



// The row comes from the item loop through Base(), so the fields of one item share it. Unlike
// kTexto, the item total prints here even when it is zero; only the ICMS rate is conditional.
const Block<Linha> kProduto{"linha de produto", {
    {.line = Base(), .column = 2, .content = CampoLinha("CODIGO_PRODUTO"), .format = {Mask("#####"), Complete(5)},
     .style = printgrid::Cpi12},
    {.line = Base(), .column = 8, .content = [](const Linha& l) {
         // For goods sold by KG the quantity moves into the description, because the quantity
         // column shows the net weight instead. A quantity of 2.5 is appended as " - 002.5", and
         // the description is cut to 20 characters to make room for it.
         if (Texto(l.q, "CODIGO_UNIDADE_MEDIDA") == "KG")
             return rtl::Variant(rtl::Copy(Texto(l.q, "DESCRICAO"), 1, 20) + " - "
                                 + rtl::FormatFloat("00#.###", Numero(l.q, "QUANTIDADE")));
         // Twenty-seven characters at 12 cpi take 22.5 columns, so text from column 8 ends just
         // before the next field at 31.
         return rtl::Variant(rtl::Copy(Texto(l.q, "DESCRICAO"), 1, 27));
     }, .style = printgrid::Cpi12},
    {.line = Base(), .column = 31, .content = CampoLinha("CODIGO_NATUREZA_OPERACAO"), .format = {First(25)},
     .style = printgrid::Cpi12},
    {.line = Base(), .column = 36, .content = CampoLinha("CODIGO_CLASSIFICACAO"), .format = {First(4)}, .style = printgrid::Cpi12},
    {.line = Base(), .column = 40, .content = CampoLinha("CODIGO_SITUACAO_TRIBUTARIA"), .style = printgrid::Cpi12},
    {.line = Base(), .column = 44, .content = CampoLinha("CODIGO_UNIDADE_MEDIDA"), .format = {First(3)}, .style = printgrid::Cpi12},
    {.line = Base(), .column = 45, .content = [](const Linha& l) {
         // This must test the same unit as the description above; otherwise a KG item would lose
         // its quantity or show it twice.
         return Valor(l.q, Texto(l.q, "CODIGO_UNIDADE_MEDIDA") == "KG" ? "PESO_LIQUIDO" : "QUANTIDADE");
     }, .format = {Mask("##,###.000"), Complete(12)}, .style = printgrid::Cpi12},
    {.line = Base(), .column = 55, .content = CampoLinha("VALOR_UNITARIO"), .format = {Mask(kValor), Complete(9)},
     .style = printgrid::Cpi12},
    {.line = Base(), .column = 65, .content = CampoLinha("TOTAL_ITEM"), .format = {Mask(kValor), Complete(10)},
     .style = printgrid::Cpi12},
    {.line = Base(), .column = 76, .content = CampoLinha("ALIQUOTA_ICMS"), .format = {Mask("#0"), Complete(2)},
     .style = printgrid::Cpi12, .condition = SemIsencao},
}};

// The observation has no length limit here, hence mayOverrun. The discount prints for any value
// other than zero, negative ones included.
const Block<Linha> kObservacao{"linha de observação", {
    {.line = Base(), .column = 2, .content = [](const Linha& l) {
         return rtl::Variant(JuntaLinhas(Texto(l.q, "OBSERVACAO_CORPO")));
     }, .style = printgrid::Cpi17, .mayOverrun = true},
    {.line = Base(), .column = 65, .content = CampoLinha("DESCONTO_SUFRAMA"), .format = {Mask(kValor), Complete(10)},
     .style = printgrid::Cpi12, .condition = [](const Linha& l) { return Numero(l.q, "DESCONTO_SUFRAMA") != 0; }},
}};

// A text line shows its total only when it is visible and the total is above zero, so a plain
// remark leaves the value column blank.
const Block<Linha> kTexto{"linha de texto", {
    {.line = Base(), .column = 8, .content = CampoLinha("DESCRICAO"), .format = {First(40)}, .style = printgrid::Cpi12,
     .condition = LinhaVisivel},
    {.line = Base(), .column = 65, .content = CampoLinha("TOTAL_ITEM"), .format = {Mask(kValor), Complete(10)},
     .style = printgrid::Cpi12,
     .condition = [](const Linha& l) { return LinhaVisivel(l) && Numero(l.q, "TOTAL_ITEM") > 0; }},
}};


const Block<Nota> kRodape{"rodapé", {
    {.line = 69, .column = 24, .content = Campo("NOME_CLIENTE"), .format = {First(60)}, .style = printgrid::Cpi17},
    {.line = 69, .column = 57, .content = Campo("VALOR_TOTAL"), .format = {Mask("#0.00"), Complete(10)}},
    {.line = 69, .column = 71, .content = NumeroImpresso, .format = {Mask("000000")}, .style = printgrid::Expandido},
}};

// The sheet text uses the current sheet and the count, for instance "Folha 01 / 03 - Continua...".
// kTransportador writes the closing form of it at the same position, with the sheet count as both
// numbers.
const Block<Nota> kContinuacao{"rodapé de continuação", {
    {.line = 37, .column = 8, .content = kAutorizacao, .style = printgrid::Cpi12},
    Riscos(47, 2, 10), Riscos(47, 20, 10), Riscos(47, 36, 10), Riscos(47, 50, 10), Riscos(47, 67, 10),
    Riscos(49, 2, 10), Riscos(49, 20, 10), Riscos(49, 36, 10), Riscos(49, 50, 10), Riscos(49, 67, 10),
    Riscos(52, 2, 20), Riscos(52, 53, 10), Riscos(52, 63, 2), Riscos(52, 67, 10),
    Riscos(54, 2, 20), Riscos(54, 44, 20), Riscos(54, 63, 2), Riscos(54, 67, 10),
    Riscos(56, 2, 2), Riscos(56, 15, 10), Riscos(56, 33, 10), Riscos(56, 44, 10), Riscos(56, 57, 10),
    Riscos(56, 71, 10),
    {.line = 65, .column = 13, .content = [](const Nota& n) { return rtl::Variant(TextoFolha(n.folha, n.folhas, true)); }},
}};

// The authorisation text appears only when the invoice takes more than one sheet; a single-sheet
// invoice leaves row 37 blank in this block.
const Block<Nota> kTotais{"totais", {
    {.line = 37, .column = 8, .content = kAutorizacao, .condition = [](const Nota& n) { return n.folhas > 1; }},
    {.line = 47, .column = 3, .content = Valor10("BASE_ICMS")},
    {.line = 47, .column = 20, .content = Valor10("IMPOSTO_ICMS")},
    {.line = 47, .column = 70, .content = Valor10("TOTAL_PRODUTOS")},
    {.line = 49, .column = 3, .content = Frete10},
    {.line = 49, .column = 36, .content = Valor10("DESPESAS_ACESSORIAS")},
    {.line = 49, .column = 50, .content = Valor10("VALOR_TOTAL_IPI")},
    {.line = 49, .column = 70, .content = Valor10("VALOR_TOTAL")},
}};

// The weight masks have no zero before the decimal point, so half a unit prints as ".50". Gross
// weight also depends on Estrangeiro, while net weight prints without a condition.
const Block<Nota> kTransportador{"transportador", {
    {.line = 52, .column = 2, .content = Campo("RAZAO_SOCIAL_TRANSPORTADORA")},
    {.line = 52, .column = 50, .content = Campo("TIPO_FRETE")},
    {.line = 52, .column = 53, .content = Campo("PLACA_VEICULO"), .style = printgrid::Cpi12},
    {.line = 52, .column = 65, .content = DocumentoTransportadoraDaNota},
    {.line = 54, .column = 2, .content = Campo("ENDERECO_TRANSPORTADORA")},
    {.line = 54, .column = 44, .content = Campo("CIDADE_TRANSPORTADORA")},
    {.line = 54, .column = 63, .content = Campo("UF_TRANSPORTADORA")},
    {.line = 54, .column = 66, .content = Campo("INSCRICAO_ESTADUAL_TRANSP"), .condition = InscricaoTransportadora},
    {.line = 56, .column = 6, .content = Campo("QUANTIDADE_VOLUMES")},
    {.line = 56, .column = 19, .content = Campo("ESPECIE_VOLUMES")},
    {.line = 56, .column = 33, .content = Campo("MARCA")},
    {.line = 56, .column = 56, .content = Campo("PESO_BRUTO"), .format = {Mask("###.00"), Complete(10)},
     .condition = Estrangeiro},
    {.line = 56, .column = 70, .content = Campo("PESO_LIQUIDO"), .format = {Mask("###.00"), Complete(10)}},
    {.line = 57, .column = 13, .content = [](const Nota& n) {
         return rtl::Variant("Vendedor: " + rtl::Copy(Texto(n.cab, "NOME_FANTASIA_REPRESENTANTE"), 1, 30)
                             + Texto(n.cab, "FONE_REPRESENTANTE"));
     }, .style = printgrid::Cpi17},
    {.line = 58, .column = 7, .content = Campo("NUMERO_PEDIDO"), .style = printgrid::Cpi17},
    {.line = 58, .column = 28, .content = Campo("CODIGO_REPRESENTANTE"), .style = printgrid::Cpi17},
    {.line = 58, .column = 35, .content = [](const Nota& n) {
         // The mask pads to three digits: a loading order of 7 prints as "Seq.007".
         return rtl::Variant("Seq." + rtl::FormatFloat("000", Numero(n.cab, "ORDEM_CARREGAMENTO")));
     }},
    {.line = 65, .column = 13, .content = [](const Nota& n) { return rtl::Variant(TextoFolha(n.folhas, n.folhas, false)); },
     .condition = [](const Nota& n) { return n.folhas > 1; }},
}};

const Block<Ncm> kNcm = RodapeNcm(2, 18, 34, 50, printgrid::Cpi17);

// An observation is cut into up to three pieces of 70 characters, all starting at column 2. One of
// 150 characters puts characters 141 to 150 in the third piece; nothing past character 210 falls
// in a slice.
const Fatias kFatias{{1, 70, 2, printgrid::Cpi17}, {71, 140, 2, printgrid::Cpi17}, {141, 210, 2, printgrid::Cpi17}};

// Linha starts at 24 and moves down before each item, so eleven single-row items take rows 25 to
// 35 and the carried total goes on 36, just above the authorisation text on 37. Raising
// linhasPorFolha or linhaInicial by one would put the two on the same row.
const RegraTransporte kRegra{.linhasPorFolha = 11, .linhaInicial = 24, .deTransporte = DeTransporte,
                             .aTransportar = ATransportar};

// modelo is a pointer to a member of the form, so it names which item query to use without needing
// a form when this constant is built.
const Itens kItens{.regra = kRegra, .produto = kProduto, .texto = kTexto,
                   .modelo = &TF_Nota_Faturada::Q_Item_Nota_Viranda, .observacao = &kObservacao};

// Line 59: the ICMS a public body is spared, or the groups of reduced base,
// each 25 columns on; what passes the form's last column is dropped.
void ImprimeLinhaIcms(TPrintGrid& grid, db::TQuery& cab)
{
    // Both queries share these joins. They are inner joins, so an item counts only if
    // ITEM_GRUPO_ICMS has a row for its order category, product group and destination region.
    const std::string juncao =
        "   FROM ZEPRA_VEN.ITEM_SAIDA_PRODUTO IP\n"
        "   JOIN ZEPRA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO\n"
        "   JOIN ZEPRA_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_NOTA_SAIDA = IP.SEQUENCIAL_NOTA_SAIDA\n"
        "   JOIN ZEPRA_VEN.PEDIDO PE ON PE.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO\n"
        "   JOIN ZEPRA_FIN.CLIENTE CL ON CL.CODIGO_CLIENTE = NS.CODIGO_CLIENTE\n"
        "   JOIN ZEPRA_MAT.ESTADO ES ON ES.UF = CL.UF\n"
        "   JOIN ZEPRA_VEN.ITEM_GRUPO_ICMS IG ON IG.SEQUENCIAL_CATEGORIA_PEDIDO = PE.SEQUENCIAL_CATEGORIA_PEDIDO\n"
        "                                    AND IG.CODIGO_GRUPO_ICMS = PR.CODIGO_GRUPO_ICMS\n"
        "                                    AND IG.DESTINO = ES.CODIGO_REGIAO_UF\n";
    db::TQuery q("Data_Base");
    if (Numero(cab, "VENDA_ORGAO_PUBLICO") != 0) {
        // Rounding is done for each item, first on the reduction and then on the tax, before the
        // sum. A base of 1000.00 with a reduction of 33.33 and a rate of 18 gives 1000.00 - 333.30
        // = 666.70, then 120.006, rounded to 120.01. Rounding only the final sum could differ by
        // cents.
        q.SQL.Add(" SELECT SUM(ROUND((IP.BASE_CALCULO - ROUND(IP.BASE_CALCULO * IG.REDUCAO / 100, 2)) * IG.ALIQUOTA / 100, 2)) VALOR_ICMS");
        q.SQL.SetText(q.SQL.Text() + juncao
                      + "  WHERE IP.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida\n"
                        "    AND IG.ALIQUOTA > 0");
        q.ParamByName("sequencial_nota_saida").AsFloat(Numero(cab, "SEQUENCIAL_NOTA_SAIDA"));
        q.Open();
        // A SUM without GROUP BY returns one row even when no item matches, so IsEmpty alone does
        // not tell that there is an amount to print.
        if (!q.IsEmpty() && Numero(q, "VALOR_ICMS") > 0)
            grid.ImpF(59, 2, "Valor do ICMS descontado R$ " + rtl::FormatFloat("#,###,##0.00", Numero(q, "VALOR_ICMS")),
                      printgrid::Cpi12);
        return;
    }
    q.SQL.Add(" SELECT T.ALIQUOTA,");
    q.SQL.Add("        'Base C.Reduz.' || T.ALIQUOTA || '%.R$' OBSERVACAO,");
    q.SQL.Add("        SUM(T.BASE_CALCULO) BASE_CALCULO");
    // The item joins repeat each tax row once for every matching item, and DISTINCT removes those
    // repeats before the sum. With three reduced items and one tax row of 500.00, the group shows
    // 500.00 and not 1500.00.
    q.SQL.Add("   FROM (SELECT DISTINCT TS.ALIQUOTA, TS.BASE_CALCULO");
    q.SQL.SetText(q.SQL.Text() + juncao
                  + "   JOIN ZEPRA_FIS.TRIBUTACAO_SAIDA TS ON TS.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA\n"
                    "  WHERE IP.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida\n"
                    "    AND NULLIF(RTRIM(TS.OBSERVACOES), '') IS NOT NULL\n"
                    "    AND TS.ALIQUOTA > 0\n"
                    "    AND IG.REDUCAO > 0) T\n"
                    "  GROUP BY T.ALIQUOTA");
    q.ParamByName("sequencial_nota_saida").AsFloat(Numero(cab, "SEQUENCIAL_NOTA_SAIDA"));
    q.Open();
    int deslocamento = 0;
    for (q.First(); !q.Eof(); q.Next()) {
        // With a rate of 18 the label has 19 characters, about 11 columns at 17 cpi, so it ends
        // before the amount at column 15.
        grid.ImpF(59, 2 + deslocamento, Texto(q, "observacao"), printgrid::Cpi17);
        grid.ImpF(59, 15 + deslocamento, CompletaEsquerda(rtl::FormatFloat(kValor, Numero(q, "base_calculo")), 10),
                  printgrid::Cpi17);
        // Groups start at columns 2, 27, 52 and 77. The fourth amount would start at 90, past
        // column 83, so three groups fit whole.
        deslocamento += 25;
    }
}

// From line 59: the ICMS line, then the tax-group observations when the
// base is reduced.
void ImprimeObservacoes(Nota& nota, int& linha)
{
    TF_Nota_Faturada& Form = nota.form;
    ImprimeLinhaIcms(Form.PrintGrid, nota.cab);
    // The same query object serves one invoice after another, so it is closed and given its text
    // again before the key is bound. The parameter must come after the text, because it is the
    // text that declares it.
    Form.Q_Observacao.Close();
    TomaTexto(Form.Q_Observacao, Form.Q_Observacao_MetodoC.SQL);
    Form.Q_Observacao.ParamByName("sequencial_nota_saida").AsFloat(Numero(nota.cab, "SEQUENCIAL_NOTA_SAIDA"));
    Form.Q_Observacao.Open();
    // Any difference between the two amounts counts, so a base above the product total prints the
    // observations too. The ICMS line has already been written on its fixed row and does not
    // depend on this test.
    if (Numero(nota.cab, "TOTAL_PRODUTOS") != Numero(nota.cab, "BASE_ICMS"))
        for (Form.Q_Observacao.First(); !Form.Q_Observacao.Eof(); Form.Q_Observacao.Next())
            ImprimeTextoFatiado(Form.PrintGrid, Texto(Form.Q_Observacao, "OBSERVACAO"), linha, kFatias);
}

// Constants in one source file are initialised in the order they are defined, so this one stays
// below the tables it uses.
const Forma kForma{.cabecalho = kCabecalho, .primeiraFolha = &kPrimeiraFolha, .linhaParcelas = 21,
                   .parcelasPorLinha = 3, .parcela = kParcela, .itens = kItens, .continuacao = kContinuacao,
                   .rodape = kRodape, .linhaNcm = 60, .observacoes = ImprimeObservacoes, .totais = kTotais,
                   .transportador = kTransportador, .ncm = &kNcm};

} // namespace

// A new table must be added to this list too, or its width goes unchecked. Text printed directly,
// such as the ICMS line, and the kFatias slices are not covered.
std::vector<printgrid::Overrun> larguras::impressao_nota_saida_viranda(int colunas)
{
    return Excessos(colunas, kCabecalho, kPrimeiraFolha, kParcela, kProduto, kObservacao, kTexto, kRodape,
                    kContinuacao, kTotais, kTransportador, kNcm);
}

void impressao_nota_saida_viranda(TF_Nota_Faturada*& Form)
{
    Roteiro roteiro;
    roteiro.geometria = {72, kColunas, printgrid::Seis, printgrid::S10cpp, true, true};
    roteiro.escolhePorta = true;
    roteiro.setupPorNota = true;
    // The parameter hides the outer Form, so the lambda prints the form it is handed. It can use
    // kForma without a capture because that constant has static storage.
    roteiro.imprimeNota = [](TF_Nota_Faturada& Form) { ImprimeNota(Form, kForma); };
    roteiro.serie = SerieControlada;
    roteiro.registraImpressa = false;
    // Form is dereferenced without a test, so the caller must pass an existing form.
    ImprimeNotas(*Form, roteiro);
}

QUARION_PRINT_ENTRY(ReferenciaNotaFaturada, impressao_nota_saida_viranda);

} // namespace nota_saida
