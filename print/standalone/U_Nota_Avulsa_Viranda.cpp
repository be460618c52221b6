/*
 * Prints invoices whose goods and services stand in two separate areas. ImprimeFormularioViranda
 * prepares the queries once and gives the runner a callback; for each document ImprimeDocumento
 * reopens them, prints the header and the instalments, lets AreasBensServicos print the items, and
 * ends with the form's own fim. MontaItensAreas writes the query behind each area. The small
 * header functions adapt the document's fields to blocks printed from a CabecalhoPagina.
 */
#include "print/standalone/U_Nota_Avulsa_Viranda.h"

#include "frame/Rotinas.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/SysUtils.h"

namespace nota_avulsa {
namespace {

constexpr const char* kBanco = "Data_Base";

// The item columns the two areas read, after SELECT.
void ColunasAreas(db::TQuery& q, bool classificacao)
{
    // Gives 18 columns, and their order counts: the note rows in MontaItensAreas fill them by
    // position.
    q.SQL.Add("       TO_CHAR(NS.SEQUENCIAL_ITEM_NOTA_SERVICO) SEQUENCIAL_ITEM_NOTA_SERVICO, 'I' TIPO,");
    q.SQL.Add("       NS.CODIGO_PRODUTO, NS.DESCRICAO,");
    // Unit '0' zeroes the quantity here and the unit price below, but the item keeps its
    // VALOR_TOTAL.
    q.SQL.Add("       DECODE(NS.CODIGO_UNIDADE_MEDIDA, '0', 0, NS.QUANTIDADE) QUANTIDADE,");
    // Only the first decimal is tested: 5102 takes the format without decimals, 5102.1 the one
    // with a decimal.
    q.SQL.Add("       CASE WHEN TRUNC(NS.CODIGO_NATUREZA_OPERACAO - TRUNC(NS.CODIGO_NATUREZA_OPERACAO), 1) = 0");
    q.SQL.Add("            THEN TO_CHAR(NS.CODIGO_NATUREZA_OPERACAO, '9999')");
    q.SQL.Add("            ELSE TO_CHAR(NS.CODIGO_NATUREZA_OPERACAO, '9999.9') END CODIGO_NATUREZA_OPERACAO,");
    q.SQL.Add("       NS.PESO,");
    q.SQL.Add("       (CASE WHEN (NS.CODIGO_UNIDADE_MEDIDA <> '0') THEN NS.VALOR_UNITARIO ELSE 0 END) VALOR_UNITARIO,");
    q.SQL.Add("       NS.VALOR_TOTAL, NS.INSS, NS.IRRF, NS.IPI, NS.IPI_VALOR, NS.ICMS, NS.CODIGO_SITUACAO_TRIBUTARIA,");
    q.SQL.Add("       NS.CODIGO_UNIDADE_MEDIDA,");
    // True needs P and CF joined by the caller. Otherwise constants keep the same column names, so
    // both areas can be read alike.
    if (classificacao)
        q.SQL.Add("       CF.CODIGO_CLASSIFICACAO Codigo_Classificacao, P.CLASSIFICACAO_FISCAL Classificacao_Fiscal");
    else
        q.SQL.Add("       0 Codigo_Classificacao, '' Classificacao_Fiscal");
}

} // namespace

std::function<rtl::Variant(const CabecalhoPagina&)> CampoCabecalho(const char* campo)
{
    // Keeps the pointer, not the text, so campo must outlive the block that uses it.
    return [campo](const CabecalhoPagina& c) { return Valor(c.d.cab, campo); };
}

std::function<rtl::Variant(const CabecalhoPagina&)> TextoCabecalho(const char* campo)
{
    return [campo](const CabecalhoPagina& c) { return rtl::Variant(Texto(c.d.cab, campo)); };
}

rtl::Variant NumeroCabecalho(const CabecalhoPagina& c)
{
    return rtl::Variant(c.d.numero);
}

rtl::Variant NaturezaCabecalho(const CabecalhoPagina& c)
{
    return NaturezaOperacao(c.d);
}

rtl::Variant DocumentoCabecalho(const CabecalhoPagina& c)
{
    return DocumentoDoCliente(c.d);
}

rtl::Variant InscricaoCabecalho(const CabecalhoPagina& c)
{
    return InscricaoDoCliente(c.d);
}

rtl::Variant HoraCabecalho(const CabecalhoPagina& c)
{
    return rtl::Variant(c.hora);
}

bool Continuacao(const CabecalhoPagina& c)
{
    // ImprimeDocumento prints the first header with an empty hora, so a filled one marks a later
    // page.
    return !c.hora.empty();
}

void MontaItensAreas(db::TQuery& q, char tipo, bool notas)
{
    // Any tipo other than 'P' gives the services query, and without the product joins.
    const bool bens = tipo == 'P';
    q.SQL.Clear();
    if (notas)
        q.SQL.Add("SELECT * FROM (");
    q.SQL.Add("SELECT");
    ColunasAreas(q, bens);
    if (notas)
        q.SQL.Add("     , CAST(NULL AS VARCHAR) OBSERVACOES_CORPO, 1 PARTE, NS.SEQUENCIAL_ITEM_NOTA_SERVICO ORDEM");
    q.SQL.Add("  FROM ZEPRA_MAT.ITEM_NOTA_SERVICO NS");
    if (bens) {
        q.SQL.Add("  LEFT JOIN ZEPRA_VEN.PRODUTO P ON P.CODIGO_PRODUTO = NS.CODIGO_PRODUTO");
        q.SQL.Add("  LEFT JOIN ZEPRA_FIS.CLASSIFICACAO_FISCAL CF ON CF.ID_CLASSIFICACAO_FISCAL = P.ID_CLASSIFICACAO_FISCAL");
    }
    q.SQL.Add(" WHERE NS.SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA");
    q.SQL.Add(bens ? "   AND NS.TIPO = 'P'" : "   AND NS.TIPO = 'S'");
    if (!notas) {
        q.SQL.Add(" ORDER BY NS.SEQUENCIAL_ITEM_NOTA_SERVICO");
        return;
    }
    // One row per ICMS note, after the goods: it only takes a line.
    q.SQL.Add(" UNION ALL");
    // Must match the goods' half column for column: 18 from ColunasAreas, then the note text,
    // PARTE 2 and ORDEM 0, 21 in all.
    q.SQL.Add("SELECT NULL, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, NULL, NULL, NULL, NULL,");
    q.SQL.Add("       N.OBSERVACAO, 2, 0");
    q.SQL.Add("  FROM (");
    ObservacoesGrupo(q);
    q.SQL.Add("       ) N");
    q.SQL.Add(") V");
    // The goods in their order, then the notes in theirs.
    q.SQL.Add(" ORDER BY V.PARTE, V.ORDEM, V.OBSERVACOES_CORPO");
    // Gives the notes' parameter a first value; ImprimeDocumento sets the real key for each
    // invoice. It is a second parameter beside SEQ_NOTA and exists only when the notes are
    // included.
    q.ParamByName("sequencial_nota").AsFloat(0);
}

ConsultasAreas::ConsultasAreas(bool notasNosBens, const std::string& tagNotas)
    : bens(kBanco), servicos(kBanco), parcelas(kBanco), notas(kBanco)
{
    // Only the goods can carry note rows; the services query is built without them.
    MontaItensAreas(bens, 'P', notasNosBens);
    MontaItensAreas(servicos, 'S');
    MontaParcelas(parcelas, std::string());
    MontaObservacoesGrupo(notas, tagNotas);
}

namespace {

void ImprimeDocumento(Documento& d, ConsultasAreas& c, const FormularioViranda& f)
{
    TPrintGrid& grid = d.grid;
    const double seq = Numero(d.cab, "SEQUENCIAL_NOTA_SAIDA");
    // Tests the same flag the query was built with, since otherwise the parameter does not exist.
    // The query is closed first, so the new key takes effect when Abre opens it.
    if (f.notasNosBens) {
        c.bens.Close();
        c.bens.ParamByName("sequencial_nota").AsFloat(seq);
    }
    Abre(c.bens, "SEQ_NOTA", seq);
    Abre(c.servicos, "SEQ_NOTA", seq);

    printgrid::PrintBlock(grid, f.cabecalho, CabecalhoPagina{d, {}});
    Abre(c.parcelas, "SEQUENCIAL_NOTA_SAIDA", seq);
    const int lugares = int(f.colunasParcelas.size());
    for (int k = 0; !c.parcelas.Eof(); c.parcelas.Next(), ++k) {
        // Fills a line's places before going down: with three places, the fifth instalment (k = 4)
        // takes the second place on the next line. An invoice with instalments needs at least one
        // place, as lugares is the divisor.
        const std::array<int, 2>& colunas = f.colunasParcelas[k % lugares];
        const int linha = f.linhaParcelas + k / lugares;
        grid.Imp(linha, colunas[0], Texto(c.parcelas, "data_vencimento"));
        grid.Imp(linha, colunas[1],
                 PreencheEsquerda(rtl::FormatFloat("###,###,##0.00", Numero(c.parcelas, "VALOR")), 10));
    }

    AreasBensServicos areas(f.areas, d, c.bens, c.servicos);
    areas.Imprime();
    // Must follow Imprime, because linhaBens is read as the areas left it and tells fim where the
    // goods ended.
    f.fim(d, c, areas.linhaBens);
}

} // namespace

void ImprimeFormularioViranda(QObject* Owner, TPrintGrid* Printer, const FormularioViranda& f)
{
    ConsultasAreas consultas(f.notasNosBens, f.tagNotas);
    Roteiro roteiro;
    roteiro.consulta.orgaoPublico = true;
    roteiro.geometria = f.geometria;
    roteiro.setup = true;
    roteiro.confirma = f.confirma;
    roteiro.registraSoImpressa = true;
    roteiro.botaoPorPreview = f.botaoPorPreview;
    if (!f.botaoPorPreview)
        roteiro.botaoImprimir = printgrid::Ativo;
    // Holds references to consultas and f, so it is good only while this function runs.
    roteiro.imprime = [&](Documento& d) { ImprimeDocumento(d, consultas, f); };
    ImprimeNotasAvulsas(Owner, Printer, roteiro);
}

rtl::Variant CnpjTransportadora(const Documento& d)
{
    // The kind is fixed at "J" and not read from the document; only the carrier's number is.
    return rtl::Variant(nota_saida::DocumentoTransportadora("J", Texto(d.cab, "CGC_TRANSPORTADORA")));
}

} // namespace nota_avulsa
