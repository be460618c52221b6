/*
 * Prints customer returns on the Viranda and Orlanth forms from one table of positions.
 * ImprimeDevolucoesViranda builds the item query once and hands ImprimeDevolucoes a callback,
 * which opens that query with the key of the return it is given. The rows are then walked twice by
 * the same routine, first to count the sheets and then to write them, because a continuing sheet
 * already prints its number over the total count. The totals, the list of returned invoices and
 * the last foot come after the second walk and so fall on the last sheet.
 */
#include "print/returns/U_Nota_Devolucao_Viranda.h"

#include <vector>

#include "frame/Rotinas.h"
#include "frame/U_ZEPRA_Texto.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/SysUtils.h"
#include "print/outgoing/NotaSaidaViranda.h"

namespace nota_devolucao {
namespace {

using nota_saida::ItemNota;
using printgrid::PrintBlock;

constexpr const char* kBanco = "Data_Base";

// The returned items, the returned invoices' discounts and their
// free-trade-zone lines of :ID_DEVOLUCAO_CLIENTE, by product code (the
// 11th column), then the item's key (the first): the rows without a code last.
void MontaItensViranda(db::TQuery& q)
{
    // The three SELECTs are matched by position, 23 columns each, and take their names from the
    // first. A column added or moved has to change in all three and in the ORDER BY 11, 1.
    q.SQL.Clear();
    // The outer joins below can repeat a returned item. DISTINCT folds repeats that agree in every
    // column, while the item's key in the list keeps two different returned items apart.
    q.SQL.Add("SELECT DISTINCT DCI.ID_DEVOLUCAO_CLIENTE_ITEM, DCI.ID_DEVOLUCAO_CLIENTE_NOTA, DCI.SEQUENCIAL_PRODUTO,");
    q.SQL.Add("       DCI.QUANTIDADE, DCI.VALOR_UNITARIO, DCI.CODIGO_ALMOXARIFADO, DCI.SEQUENCIAL_CONTA_CORRENTE, DCI.PESO,");
    q.SQL.Add("       DCI.SEQUENCIAL_CONTA_CORRENTE_CANC,");
    // The order item's billing unit decides before the product's own unit; KG multiplies the price
    // by the weight. With PESO 12.5, QUANTIDADE 5 and a price of 4, a KG item comes to 50 and any
    // other to 20.
    q.SQL.Add("       CASE WHEN IP.UNIDADE_MEDIDA_FATURAMENTO = 'KG' THEN DCI.PESO * DCI.VALOR_UNITARIO");
    q.SQL.Add("            WHEN IP.UNIDADE_MEDIDA_FATURAMENTO IS NOT NULL THEN DCI.QUANTIDADE * DCI.VALOR_UNITARIO");
    q.SQL.Add("            WHEN PRODUTO.CODIGO_UNIDADE_MEDIDA = 'KG' THEN DCI.PESO * DCI.VALOR_UNITARIO");
    q.SQL.Add("            ELSE DCI.QUANTIDADE * DCI.VALOR_UNITARIO END VALOR_TOTAL_PRODUTO,");
    q.SQL.Add("       PRODUTO.CODIGO_PRODUTO, NVL(IP.DESCRICAO_FATURAMENTO, PRODUTO.DESCRICAO_FATURAMENTO) DESCRICAO_PRODUTO,");
    q.SQL.Add("       NVL(ISP.CODIGO_UNIDADE_MEDIDA, PRODUTO.CODIGO_UNIDADE_MEDIDA) CODIGO_UNIDADE_MEDIDA,");
    // A whole code is written without decimals, 1201 as 1201, and a code with a fraction keeps
    // one, 1201.1 as 1201.1.
    q.SQL.Add("       CASE WHEN NA.CODIGO_NATUREZA_REVERSA = TRUNC(NA.CODIGO_NATUREZA_REVERSA)");
    q.SQL.Add("            THEN TO_CHAR(NA.CODIGO_NATUREZA_REVERSA,'9999')");
    q.SQL.Add("            ELSE TO_CHAR(NA.CODIGO_NATUREZA_REVERSA,'9999.9') END CODIGO_NATUREZA_OPERACAO,");
    q.SQL.Add("       CF.CODIGO_CLASSIFICACAO CLASSIFICACAO_FISCAL, DCN.SEQUENCIAL_NOTA_SAIDA,");
    q.SQL.Add("       IGI.CODIGO_SITUACAO_TRIBUTARIA, IGI.OBSERVACAO, IGI.ALIQUOTA ALIQUOTA_ICMS, PRODUTO.EMBALAGEM,");
    q.SQL.Add("       ISP.DESCONTO, N.NOTA_SAIDA, 0 VALOR_DESCONTO");
    q.SQL.Add("  FROM ZEPRA_VEN.DEVOLUCAO_CLIENTE_NOTA DCN");
    q.SQL.Add("  JOIN ZEPRA_VEN.DEVOLUCAO_CLIENTE_ITEM DCI ON DCI.ID_DEVOLUCAO_CLIENTE_NOTA = DCN.ID_DEVOLUCAO_CLIENTE_NOTA");
    q.SQL.Add("  JOIN ZEPRA_VEN.PRODUTO PRODUTO ON PRODUTO.SEQUENCIAL_PRODUTO = DCI.SEQUENCIAL_PRODUTO");
    q.SQL.Add("  JOIN ZEPRA_MAT.NOTA_SAIDA N ON N.SEQUENCIAL_NOTA_SAIDA = DCN.SEQUENCIAL_NOTA_SAIDA");
    q.SQL.Add("  LEFT JOIN ZEPRA_VEN.ITEM_SAIDA_PRODUTO ISP");
    q.SQL.Add("    ON ISP.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA AND ISP.SEQUENCIAL_PRODUTO = DCI.SEQUENCIAL_PRODUTO");
    q.SQL.Add("  LEFT JOIN ZEPRA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = N.CODIGO_CLIENTE");
    q.SQL.Add("  LEFT JOIN ZEPRA_MAT.ESTADO E ON E.UF = C.UF");
    q.SQL.Add("  LEFT JOIN ZEPRA_VEN.GRUPO_ICMS GI ON GI.SEQUENCIAL_GRUPO_ICMS = PRODUTO.SEQUENCIAL_GRUPO_ICMS");
    q.SQL.Add("  LEFT JOIN ZEPRA_VEN.ITEM_GRUPO_ICMS IGI ON IGI.SEQUENCIAL_GRUPO_ICMS = GI.SEQUENCIAL_GRUPO_ICMS");
    q.SQL.Add("   AND IGI.DESTINO = E.CODIGO_REGIAO_UF AND IGI.SEQUENCIAL_CATEGORIA_PEDIDO = N.SEQUENCIAL_CATEGORIA_PEDIDO");
    q.SQL.Add("  LEFT JOIN ZEPRA_VEN.ITEM_PEDIDO IP ON IP.SEQUENCIAL_PEDIDO = N.SEQUENCIAL_PEDIDO");
    // The order line is matched by its billing product when it has one, otherwise by the product
    // ordered.
    q.SQL.Add("   AND NVL(IP.SEQUENCIAL_PRODUTO_FATURAMENTO,IP.SEQUENCIAL_PRODUTO) = DCI.SEQUENCIAL_PRODUTO");
    q.SQL.Add("  LEFT JOIN ZEPRA_MAT.NATUREZA_OPERACAO NA ON NA.CODIGO_NATUREZA_OPERACAO = IGI.CODIGO_NATUREZA_OPERACAO");
    q.SQL.Add("  LEFT JOIN ZEPRA_FIS.CLASSIFICACAO_FISCAL CF ON CF.ID_CLASSIFICACAO_FISCAL = PRODUTO.ID_CLASSIFICACAO_FISCAL");
    q.SQL.Add(" WHERE DCN.ID_DEVOLUCAO_CLIENTE = :ID_DEVOLUCAO_CLIENTE");
    q.SQL.Add("UNION ALL ");
    // The discount's value stands tenth to land in VALOR_TOTAL_PRODUTO, and the NULL after it is
    // the product code: Percorre picks the block for these rows by that null.
    q.SQL.Add("SELECT 0, 0, 0, 0, 0, 0, 0, 0, 0, NSD.VALOR, NULL,");
    q.SQL.Add("       NVL(DECODE(NSD.TIPO,'PR','DESCONTO PROMOCIONAL.....:  ','CO','DESCONTO CONCEDIDO.......:  ',");
    q.SQL.Add("                          'SF','DESCONTO DE '), '')");
    q.SQL.Add("       ||TRIM(NVL(TO_CHAR(NSD.PERCENTUAL,'990.00'), '')||'% '");
    q.SQL.Add("              ||NVL(DECODE(NSD.TIPO,'SF','(Art. 84 do anexo I do RICMS)'), '')),");
    q.SQL.Add("       NULL, NULL, NULL, DCN.SEQUENCIAL_NOTA_SAIDA, NULL, NULL, NULL, NULL, 0, 0, 0");
    q.SQL.Add("  FROM ZEPRA_VEN.DEVOLUCAO_CLIENTE_NOTA DCN");
    q.SQL.Add("  JOIN ZEPRA_MAT.NOTA_SAIDA_DESCONTO NSD ON NSD.SEQUENCIAL_NOTA_SAIDA = DCN.SEQUENCIAL_NOTA_SAIDA");
    q.SQL.Add(" WHERE DCN.ID_DEVOLUCAO_CLIENTE = :ID_DEVOLUCAO_CLIENTE");
    // This also drops discounts with a null TIPO, since the comparison is then not true.
    q.SQL.Add("   AND NSD.TIPO <> 'ES'");
    q.SQL.Add("UNION ALL ");
    q.SQL.Add("SELECT 0, 0, 0, 0, 0, 0, 0, 0, 0, NULL, NULL, 'Cod. Suframa: ' || NVL(C.SUFRAMA, ''),");
    q.SQL.Add("       NULL, NULL, NULL, DCN.SEQUENCIAL_NOTA_SAIDA, NULL, NULL, NULL, NULL, 0, 0, 0");
    q.SQL.Add("  FROM ZEPRA_VEN.DEVOLUCAO_CLIENTE_NOTA DCN");
    q.SQL.Add("  JOIN ZEPRA_MAT.NOTA_SAIDA N ON N.SEQUENCIAL_NOTA_SAIDA = DCN.SEQUENCIAL_NOTA_SAIDA");
    q.SQL.Add("  JOIN ZEPRA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = N.SEQUENCIAL_PEDIDO");
    q.SQL.Add("  JOIN ZEPRA_VEN.CATEGORIA_PEDIDO CP ON CP.SEQUENCIAL_CATEGORIA_PEDIDO = N.SEQUENCIAL_CATEGORIA_PEDIDO");
    q.SQL.Add("  JOIN ZEPRA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = N.CODIGO_CLIENTE");
    q.SQL.Add(" WHERE DCN.ID_DEVOLUCAO_CLIENTE = :ID_DEVOLUCAO_CLIENTE");
    // The registration has to be valid on the invoice's issue date, not on the day of printing; a
    // null validity date gives no line.
    q.SQL.Add("   AND CP.VALIDA_SUFRAMA = 1 AND C.SUFRAMA IS NOT NULL AND C.DATA_VALIDADE_SUFRAMA >= N.DATA_EMISSAO");
    q.SQL.Add("ORDER BY 11, 1 ");
}

// The ICMS observations of the rules of an outgoing invoice's items.
std::vector<std::string> ObservacoesIcms(double sequencialNotaSaida)
{
    db::TQuery q(kBanco);
    // The cut to 450 characters comes before DISTINCT, so rules that share their first 450
    // characters give one remark. Only carriage returns are removed here; PrintTextInChunks joins
    // the lines.
    q.SQL.Add("SELECT DISTINCT (REPLACE(SUBSTR(ITEM_GRUPO_ICMS.OBSERVACAO,1,450),CHR(13),'')) OBSERVACAO");
    q.SQL.Add("  FROM ZEPRA_VEN.ITEM_SAIDA_PRODUTO ITEM_SAIDA_PRODUTO");
    q.SQL.Add("  JOIN ZEPRA_MAT.NOTA_SAIDA NOTA_SAIDA ON NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA = ITEM_SAIDA_PRODUTO.SEQUENCIAL_NOTA_SAIDA");
    q.SQL.Add("  JOIN ZEPRA_VEN.PEDIDO PEDIDO ON PEDIDO.SEQUENCIAL_PEDIDO = NOTA_SAIDA.SEQUENCIAL_PEDIDO");
    q.SQL.Add("  JOIN ZEPRA_FIN.CLIENTE CLIENTE ON CLIENTE.CODIGO_CLIENTE = NOTA_SAIDA.CODIGO_CLIENTE");
    q.SQL.Add("  JOIN ZEPRA_MAT.ESTADO ESTADO ON ESTADO.UF = CLIENTE.UF");
    q.SQL.Add("  JOIN ZEPRA_VEN.PRODUTO PRODUTO ON PRODUTO.SEQUENCIAL_PRODUTO = ITEM_SAIDA_PRODUTO.SEQUENCIAL_PRODUTO");
    q.SQL.Add("  JOIN ZEPRA_VEN.ITEM_GRUPO_ICMS ITEM_GRUPO_ICMS");
    q.SQL.Add("    ON ITEM_GRUPO_ICMS.SEQUENCIAL_GRUPO_ICMS = PRODUTO.SEQUENCIAL_GRUPO_ICMS");
    q.SQL.Add("   AND ITEM_GRUPO_ICMS.SEQUENCIAL_CATEGORIA_PEDIDO = PEDIDO.SEQUENCIAL_CATEGORIA_PEDIDO");
    q.SQL.Add("   AND ITEM_GRUPO_ICMS.DESTINO = ESTADO.CODIGO_REGIAO_UF");
    q.SQL.Add(" WHERE ITEM_SAIDA_PRODUTO.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA");
    q.SQL.Add("   AND NULLIF(RTRIM(ITEM_GRUPO_ICMS.OBSERVACAO), '') IS NOT NULL");
    q.ParamByName("SEQUENCIAL_NOTA_SAIDA").AsFloat(sequencialNotaSaida);
    q.Open();
    std::vector<std::string> todas;
    for (; !q.Eof(); q.Next())
        todas.push_back(Texto(q, "OBSERVACAO"));
    return todas;
}

// The text joined into one line, its characters 1-70, 71-140 and 141-210
// each on a line of its own when not empty.
void PrintTextInChunks(TPrintGrid& grid, const std::string& Text, int& Line)
{
    // A text of 150 characters takes three lines of 70, 70 and 10. Anything past character 210 is
    // not printed, and Line moves on only for lines written, so the next text follows directly
    // below.
    const std::string texto = JuntaLinhas(Text);
    for (int de : {1, 71, 141}) {
        const std::string pedaco = rtl::Copy(texto, de, 70);
        if (pedaco.empty())
            continue;
        grid.ImpF(Line, 2, pedaco, printgrid::Cpi17);
        ++Line;
    }
}

// Sheet 1 of 3 gives "Folha 01 / 03 - Continua..." with the label and "01 / 03" without it;
// continua has no effect on a form without the label.
std::string MarcaFolha(const FormularioViranda& f, int folha, int folhas, bool continua)
{
    const std::string marca = rtl::FormatFloat("00", folha) + " / " + rtl::FormatFloat("00", folhas);
    if (!f.rotuloFolha)
        return marca;
    return "Folha " + marca + (continua ? " - Continua..." : "");
}

// The rows of the open item query from its first; with d, written on its
// job. Returns the sheets they take.
int Percorre(const FormularioViranda& f, db::TQuery& itens, bool suframa, Devolucao* d)
{
    // The mark of a sheet that continues.
    const printgrid::Block<Devolucao> continua{"folha", {
        {.line = f.folha.linha, .column = f.folha.coluna, .content = [&f](const Devolucao& c) {
             return rtl::Variant(MarcaFolha(f, c.folha, c.folhas, true));
         }},
    }};
    // Discount and free-trade-zone rows count here too: each takes a line of the sheet like a
    // product.
    const int linhas = itens.RecordCount();
    int linha = f.linhaItens, folha = 0, naFolha = 0, capacidade = f.porFolha;
    bool transporta = false;
    double total = 0;
    TPrintGrid* grid = d ? &d->grid : nullptr;
    int n = 0;
    for (itens.First(); !itens.Eof(); itens.Next()) {
        ++n;
        ++linha;
        // The brought-forward total takes the line meant for the row and pushes the row one down.
        // While the total is still zero the flag stays set, so the line waits for a later row.
        if (transporta && total > 0) {
            if (grid)
                nota_saida::viranda::DeTransporteEm(*grid, linha, total, 0);
            transporta = false;
            capacidade = f.porFolha - f.menosComTransporte;
            ++linha;
        }
        ++naFolha;
        if (grid)
            PrintBlock(*grid, Nulo(itens, "CODIGO_PRODUTO") ? f.linha : f.produto, ItemNota{itens, suframa}, linha);
        total += Numero(itens, "VALOR_TOTAL_PRODUTO");
        // The test on n stops a break after the last row, which would open an empty sheet. With
        // porFolha 10, menosComTransporte 2 and 20 rows with values, sheets end after rows 10 and
        // 18, giving three sheets; with menosComTransporte 0 they would be two.
        if (linhas > f.porFolha && naFolha == capacidade && n < linhas) {
            transporta = true;
            ++linha;
            ++folha;
            if (grid) {
                nota_saida::viranda::ATransportarEm(*grid, linha, total, 0);
                // Set before ViraFolha, because the continuation mark reads the sheet number from
                // d when it is printed.
                d->folha = folha;
                nota_saida::viranda::ViraFolha(*grid, *d, {&f.marcas, &continua, &f.rodape}, f.cabecalho);
            }
            linha = f.linhaItens;
            naFolha = 0;
            capacidade = f.porFolha;
        }
    }
    // folha counts the breaks, so the last sheet adds one; a return without rows gives 0.
    return n == 0 ? 0 : folha + 1;
}

void ImprimeViranda(const FormularioViranda& f, Devolucao& d, db::TQuery& itens, db::TQuery& referencias)
{
    TPrintGrid& grid = d.grid;
    PrintBlock(grid, f.cabecalho, d);
    Abre(itens, Numero(d.cab, "ID_DEVOLUCAO_CLIENTE"));
    // Read while the query stands on its first row, since Percorre leaves it at the end. When a
    // return covers several invoices, this is the invoice of the row that sorts first, and only
    // its ICMS remarks are looked up below.
    const double notaSaida = itens.Eof() ? 0 : Numero(itens, "SEQUENCIAL_NOTA_SAIDA");
    const bool suframa = !Nulo(d.cab, "SUFRAMA");
    // The sheets as the rows will take them.
    d.folhas = Percorre(f, itens, suframa, nullptr);
    // The arguments must match those of the counting walk, or the sheet marks would disagree with
    // the sheets written.
    Percorre(f, itens, suframa, &d);

    PrintBlock(grid, f.totais, d);
    // A return that fits on one sheet carries no sheet mark.
    if (d.folhas > 1)
        grid.Imp(f.folha.linha, f.folha.coluna, MarcaFolha(f, d.folhas, d.folhas, false));
    int linha = f.referencias;
    referencias.First();
    for (bool titulo = true; linha < f.fimReferencias && !referencias.Eof(); ++linha) {
        if (titulo) {
            grid.Imp(linha, 2, "ENTRADA DEVOLUCAO REFERENTE A:");
            titulo = false;
            continue;
        }
        grid.Imp(linha, 2, "NOTA FISCAL Nro. " + Texto(referencias, "NOTA_SAIDA") + " EMITIDA EM: "
                               + Data(referencias, "DATA_EMISSAO"));
        referencias.Next();
    }
    if (f.observacoesIcms) {
        // Leaves one line blank between the invoices and the remarks.
        ++linha;
        // The remarks are printed only when the ICMS base differs from the products' total.
        if (Numero(d.cab, "TOTAL_PRODUTOS") != Numero(d.cab, "BASE_ICMS"))
            for (const std::string& observacao : ObservacoesIcms(notaSaida))
                PrintTextInChunks(grid, observacao, linha);
    }
    // The feet of the earlier sheets were printed at each break by ViraFolha.
    PrintBlock(grid, f.rodape, d);
}

} // namespace

rtl::Variant DocumentoTransportadora(const Devolucao& d)
{
    const std::string cgc = Texto(d.cab, "CGC_TRANSPORTADORA");
    int digitos = 0;
    // Only digits are counted, so punctuation in the stored number does not change the outcome.
    for (char c : cgc)
        digitos += c >= '0' && c <= '9';
    return rtl::Variant(nota_saida::DocumentoTransportadora(digitos == 11 ? "F" : "J", cgc));
}

void ImprimeDevolucoesViranda(TF_Devolucao_Nota_Saida& Form, TPrintGrid& grid, const FormularioViranda& f)
{
    // Declared here because the callback holds it by reference: it has to live until
    // ImprimeDevolucoes returns.
    db::TQuery itens(kBanco);
    MontaItensViranda(itens);
    Roteiro roteiro;
    roteiro.dialogo = f.dialogo;
    roteiro.setup = true;
    roteiro.pagina.linhas = f.linhas;
    roteiro.pagina.colunas = f.colunas;
    roteiro.pagina.lpp = f.lpp;
    roteiro.pagina.fonte = f.fonte;
    roteiro.pagina.preview = f.preview;
    roteiro.imprime = [&](Devolucao& d, db::TQuery& referencias) { ImprimeViranda(f, d, itens, referencias); };
    ImprimeDevolucoes(Form, grid, roteiro);
}

std::vector<printgrid::Overrun> Excessos(const FormularioViranda& f)
{
    // Only the form's blocks are measured. The sheet mark, the invoice list and the ICMS remarks
    // are written directly and are not covered.
    std::vector<printgrid::Overrun> todos =
        nota_saida::Excessos(f.colunas, f.cabecalho, f.totais, f.marcas, f.rodape);
    for (const printgrid::Overrun& o : nota_saida::Excessos(f.colunas, f.produto, f.linha))
        todos.push_back(o);
    return todos;
}

} // namespace nota_devolucao
