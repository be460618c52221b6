/*
 * Prints documents on a form described by a FolhaColvane record: the record's lines and columns
 * are turned once into tables of placements, from which each document is written.
 * ImprimeNotasColvane builds the tables and one set of queries, then hands ImprimeColvane to
 * ImprimeNotasAvulsas as the routine for a document. ImprimeColvane opens the detail queries with
 * that document's sequence number and takes every block's line from the record, so no block
 * depends on where the one before it ended. The width check builds the same tables, and so
 * measures the placements that are printed.
 */
#include "print/standalone/U_Nota_Avulsa_Colvane.h"

#include "frame/Rotinas.h"
#include "frame/U_ZEPRA_Texto.h"
#include "platform/rtl/SysUtils.h"

namespace nota_avulsa {
namespace {

using printgrid::Base;
using printgrid::Block;
using printgrid::Complete;
using printgrid::First;
using printgrid::Mask;
using printgrid::PadLeft;
using printgrid::PadRight;
using printgrid::PrintBlock;

constexpr const char* kValor = "###,###,##0.00";
// Added to the column 0 of the parcela placements, one for each instalment across the page. The
// closest two are 26 apart, which leaves room for texts padded to 20.
constexpr int kColunasParcelas[] = {59, 85, 113, 139};

// The one item line of the three forms.
const Block<Linha> kItem{"linha de item", {
    {.line = Base(), .column = 11, .content = CampoLinha("CODIGO_PRODUTO"), .format = {Complete(7)}},
    {.line = Base(), .column = 20, .content = PedacoDescricao(1, 45)},
    {.line = Base(), .column = 79, .content = CampoLinha("QUANTIDADE"), .format = {Mask("00#.###"), Complete(7)}},
    {.line = Base(), .column = 91, .content = CampoLinha("CODIGO_SITUACAO_TRIBUTARIA")},
    {.line = Base(), .column = 99, .content = CampoLinha("CODIGO_UNIDADE_MEDIDA"), .format = {First(3)}},
    {.line = Base(), .column = 109, .content = CampoLinha("PESO"), .format = {Mask("#####.00"), Complete(6)}},
    {.line = Base(), .column = 124, .content = CampoLinha("VALOR_UNITARIO"),
     .format = {Mask("###,###,##0.0000"), Complete(10)}},
    {.line = Base(), .column = 145, .content = CampoLinha("VALOR_TOTAL"), .format = {Mask(kValor), Complete(10)}},
    {.line = Base(), .column = 157, .content = CampoLinha("ICMS"), .format = {Mask("#0.0")}},
}};

// Twenty counted lines: the items and their description's further pieces,
// the body observation and each tax-group observation; the line after the
// items is not counted.
const AreaItens kArea{kItem, {{46, 90, 20}, {91, 135, 20}, {136, 180, 20}}, {{1, 133, 20}, {134, 266, 20}},
                      {{1, 133, 20}, {134, 266, 20}, {267, 399, 20}}, 0, 0, 20};

// Six lines of 70 characters, all at column 12; characters after the 420th belong to no slice.
const Fatias kAdicional{{1, 70, 12}, {71, 140, 12}, {141, 210, 12}, {211, 280, 12}, {281, 350, 12}, {351, 420, 12}};

// Only the columns are fixed here; the line comes from the record when the block is printed.
const Block<nota_saida::Ncm> kClassificacoes = nota_saida::RodapeNcm(91, 107, 123, 139);

// The blocks of one form, from its record.
struct Tabelas {
    explicit Tabelas(const FolhaColvane& f);

    // The blocks start with a name and no placements; the constructor fills them in.
    Block<Documento> cabecalho{"cabeçalho", {}};
    Block<Linha> parcela{"parcela", {}};   // moved to its column
    Block<Documento> totais{"totais, transportador e volumes", {}};
    Block<Linha> resumo{"resumo do ICMS", {}};
};

// Lines taken from the record are absolute, while those given as Base() follow the line passed to
// PrintBlock. The values are copied into the placements, but the contents are read from the
// document at print time, so one Tabelas serves every document of a run.
Tabelas::Tabelas(const FolhaColvane& f)
{
    auto& c = cabecalho.placements;
    // Most columns are fixed and the lines come from the record, so changing one line there moves
    // all that stands on it: endereco moves the address, district and postcode together. The
    // number is filled with zeros to six digits, 1234 printing as 001234.
    c = {
        {.line = f.linhaNumero, .column = f.colunaNumero, .content = NumeroImpresso, .format = {Mask("000000")},
         .style = f.estiloNumero},
        {.line = f.natureza, .column = 12, .content = Campo("DESCRICAO_NATUREZA_OPERACAO"), .format = {First(40)}},
        {.line = f.natureza, .column = 58, .content = NaturezaOperacao},
        {.line = f.cliente, .column = 12, .content = Campo("NOME_CLIENTE")},
        {.line = f.cliente, .column = 110, .content = DocumentoDoCliente},
        {.line = f.cliente, .column = 149, .content = TextoCampo("DATA_EMISSAO")},
        {.line = f.saida, .column = 149, .content = TextoCampo("DATA_SAIDA")},
        {.line = f.endereco, .column = 12, .content = Campo("ENDERECO_CLIENTE")},
        {.line = f.endereco, .column = 86, .content = Campo("BAIRRO_CLIENTE")},
        {.line = f.endereco, .column = 120, .content = Campo("CEP_CLIENTE")},
        {.line = f.cidade, .column = 12, .content = Campo("CIDADE_CLIENTE")},
        {.line = f.cidade, .column = 66, .content = Campo("FONE_CLIENTE")},
        {.line = f.cidade, .column = 97, .content = Campo("UF_CLIENTE")},
        {.line = f.cidade, .column = 104, .content = InscricaoDoCliente},
    };
    // Added after the list because it is optional; its line and column are the same for every form
    // that has it.
    if (f.marca)
        c.push_back({.line = 6, .column = 108, .content = "XX"});

    parcela.placements = {
        {.line = f.tituloNumero, .column = 0, .content = CampoLinha("numero_titulo"), .format = {PadLeft(20)}},
        {.line = f.tituloVencimento, .column = 0,
         .content = [](const Linha& l) { return rtl::Variant(Texto(l.q, "data_vencimento")); }, .format = {PadLeft(20)}},
        {.line = f.tituloValor, .column = 0, .content = CampoLinha("VALOR"), .format = {Mask(kValor), PadLeft(20)}},
    };

    const int l1 = f.totais;
    // The second row of totals stands three lines below the first, so a record with totais at 40
    // prints at 40 and 43.
    const int l2 = f.totais + 3;
    const int lt = f.linhaTransporte;
    const int le = f.linhaEndereco;
    const int lv = f.linhaVolumes;
    // The "0,00" texts are constants already written with the decimal comma, so they need no mask;
    // they print the same on every document.
    totais.placements = {
        {.line = l1, .column = 23, .content = Campo("BASE_ICMS"), .format = {Mask(kValor)}},
        {.line = l1, .column = 52, .content = Campo("IMPOSTO_ICMS"), .format = {Mask(kValor)}},
        {.line = l1, .column = 83, .content = "0,00"},
        {.line = l1, .column = 111, .content = "0,00"},
        {.line = l1, .column = 141, .content = Campo("TOTAL_PRODUTOS"), .format = {Mask(kValor)}},
        {.line = l2, .column = 23, .content = FreteNaoCif},
        {.line = l2, .column = 52, .content = "0,00"},
        {.line = l2, .column = 83, .content = Campo("DESPESAS_ACESSORIAS"), .format = {Mask(kValor)}},
        {.line = l2, .column = 111, .content = Campo("VALOR_TOTAL_IPI"), .format = {Mask(kValor)}},
        {.line = l2, .column = 141, .content = Campo("VALOR_TOTAL"), .format = {Mask(kValor)}},
        {.line = lt, .column = 12, .content = Campo("RAZAO_SOCIAL_TRANSPORTADORA")},
        {.line = lt, .column = f.colunaTipoFrete, .content = Campo("TIPO_FRETE")},
        {.line = lt, .column = f.colunaPlaca, .content = Campo("PLACA_VEICULO"), .style = printgrid::Cpi12},
        {.line = lt, .column = 133, .content = Campo("CGC_TRANSPORTADORA")},
        {.line = le, .column = 12, .content = Campo("ENDERECO_TRANSPORTADORA")},
        {.line = le, .column = 87, .content = Campo("CIDADE_TRANSPORTADORA")},
        {.line = le, .column = 127, .content = Campo("UF_TRANSPORTADORA")},
        {.line = le, .column = 133, .content = Campo("INSCRICAO_ESTADUAL_TRANSP")},
        {.line = lv, .column = 15, .content = TextoCampo("QUANTIDADE_VOLUMES")},
        {.line = lv, .column = f.colunaEspecie, .content = Campo("ESPECIE_VOLUMES")},
        {.line = lv, .column = 120, .content = Campo("PESO_BRUTO"), .format = {Mask("###.000")}},
        {.line = lv, .column = 141, .content = Campo("PESO_LIQUIDO"), .format = {Mask("###.000")}},
    };

    // The heading is written again with every row, at the same place.
    resumo.placements = {
        {.line = f.linhaResumo, .column = 97, .content = "Nat. Op. Base Calc. ICMS             Valor do ICMS  Aliquota"},
        {.line = Base(), .column = 98, .content = CampoLinha("CODIGO_NATUREZA_OPERACAO"), .format = {PadLeft(7)}},
        {.line = Base(), .column = 104, .content = CampoLinha("BASE_CALCULO"), .format = {Mask("#,###,##0.00"), PadLeft(12)}},
        {.line = Base(), .column = 117, .content = CampoLinha("OBSERVACAO"), .format = {PadRight(22)}},
        {.line = Base(), .column = 135, .content = CampoLinha("IMPOSTO_DEBITADO"),
         .format = {Mask("#,###,##0.00"), PadLeft(12)}},
        {.line = Base(), .column = 152, .content = CampoLinha("ALIQUOTA"), .format = {Mask("##0.00")}},
    };
}

void ImprimeColvane(Documento& d, const FolhaColvane& f, const Tabelas& t, ConsultasDocumento& c)
{
    TPrintGrid& grid = d.grid;
    db::TQuery& cab = d.cab;
    const double seq = Numero(cab, "SEQUENCIAL_NOTA_SAIDA");
    // Each query names its parameter for the sequence number differently, so the name passed must
    // match that query's SQL.
    Abre(c.itens, "SEQ_NOTA", seq);
    Abre(c.observacoes, "sequencial_nota", seq);
    // Runs before the first PrintBlock, on the same queries and kArea that ImprimeArea uses below,
    // so the area is checked before this routine writes anything of the document.
    VerificaArea(cab, c.itens, c.observacoes, kArea);

    PrintBlock(grid, t.cabecalho, d);
    Abre(c.parcelas, "SEQUENCIAL_NOTA_SAIDA", seq);
    // At most four instalments are printed, one for each entry of kColunasParcelas; the third,
    // with k at 2, goes to column 113. Testing k first keeps the index inside the array.
    for (int k = 0; k < 4 && !c.parcelas.Eof(); ++k, c.parcelas.Next())
        PrintBlock(grid, t.parcela, Linha{c.parcelas}, 0, kColunasParcelas[k]);
    int linha = f.linhaItens;
    ImprimeArea(&grid, cab, c.itens, c.observacoes, kArea, linha);
    PrintBlock(grid, t.totais, d);

    if (!Nulo(cab, "OBSERVACOES_ADICIONAIS")) {
        linha = f.linhaAdicional;
        nota_saida::ImprimeTextoFatiado(grid, Texto(cab, "OBSERVACOES_ADICIONAIS"), linha, kAdicional);
    }
    // A line of 0 in the record means that the form has no summary, and its query is not even
    // opened.
    if (f.linhaResumo) {
        Abre(c.resumo, "SEQUENCIAL_NOTA_SAIDA", seq);
        // The heading belongs to the row's block, so a document without summary rows prints no
        // heading either. With linhaResumo at 50 the heading stands on 50 and the rows on 51, 52
        // and so on.
        for (linha = f.linhaResumo + 1; !c.resumo.Eof(); c.resumo.Next(), ++linha)
            PrintBlock(grid, t.resumo, Linha{c.resumo}, linha);
    }
    // As with the summary, 0 leaves the block out and the classifications unread.
    if (f.linhaClassificacoes)
        PrintBlock(grid, kClassificacoes, LeClassificacoes(c.classificacoes, seq), f.linhaClassificacoes);
}

} // namespace

void ImprimeNotasColvane(QObject* Owner, TPrintGrid* Printer, const FolhaColvane& f)
{
    EntregaPorEmpresa(Owner, Printer, {{3, impressao_nota_avulsa_wolmer}});
    const Tabelas tabelas(f);
    // One set of queries is reused for all documents, opened again for each with its own number,
    // so the rows of one document must be finished with before the next begins.
    ConsultasDocumento consultas(f.consulta.tag, false);
    Roteiro roteiro;
    roteiro.consulta = f.consulta;
    roteiro.geometria = {100, 165, printgrid::Oito, printgrid::S20cpp, false, false};
    roteiro.setup = true;
    // Captures this function's locals and f by reference, so roteiro must be run before the
    // function returns and never kept for later.
    roteiro.imprime = [&](Documento& d) { ImprimeColvane(d, f, tabelas, consultas); };
    ImprimeNotasAvulsas(Owner, Printer, roteiro);
}

std::vector<printgrid::Overrun> larguras::colvane(const FolhaColvane& f, int colunas)
{
    const Tabelas t(f);
    // The summary and the classifications are passed even for a form whose line for them is 0 and
    // which never prints them.
    return nota_saida::Excessos(colunas, t.cabecalho, t.parcela, kItem, t.totais, t.resumo, kClassificacoes);
}

} // namespace nota_avulsa
