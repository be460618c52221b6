/*
 * Prints stand-alone invoices on the goods and services form from tables of placements, each of
 * which says where a value goes and how it is read. The entry function builds the queries once and
 * hands ImprimeNota over as the callback that writes one document. ImprimeNota opens the queries
 * for that invoice, checks the amount of observations before writing, prints the header and
 * installments, and leaves goods, services and page breaks to AreasBensServicos, set up by kAreas.
 * What follows depends on that step: the observations start where the goods ended, and the totals
 * belong on the last page.
 */
#include "print/standalone/U_Impressao_Nota_Avulsa_Wolmer.h"

#include "frame/Rotinas.h"
#include "frame/U_ZEPRA.h"
#include "frame/U_ZEPRA_Texto.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/SysUtils.h"
#include "print/EntryPoints.h"
#include "print/standalone/U_Impressao_Nota_Avulsa.h"
#include "print/standalone/U_Nota_Avulsa_Areas.h"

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
// Counted in printed slices, not in records, with the body text and the observation records
// sharing the one limit.
constexpr int kLimiteObservacoes = 20;

// The slices join without gap or overlap: 1 to 133, 134 to 266 and, for observation records, 267
// to 399. The same tables serve the counting and the printing, so the number checked against the
// limit is that of the slices printed.
const Fatias kCorpo{{1, 133, 16}, {134, 266, 16}};
const Fatias kGrupo{{1, 133, 16}, {134, 266, 16}, {267, 399, 16}};

// A page's header; a continued page's also shows the time it was written at.
struct Cabecalho {
    // A reference, so a Cabecalho must not outlive its document; both uses build it as a temporary
    // for a single PrintBlock call.
    const Documento& d;
    // Empty on the first page, which is what the condition of the last header placement tests; no
    // separate flag tells the pages apart.
    std::string hora;
};

// The closure keeps the pointer and not the text, so campo has to be a string literal or live as
// long as the blocks. The field is read when the block is printed, from the record the query
// stands on then.
std::function<rtl::Variant(const Cabecalho&)> C(const char* campo)
{
    return [campo](const Cabecalho& c) { return Valor(c.d.cab, campo); };
}

// Like C, but the value goes through Texto first, so the placement gets a string instead of the
// field's own value; the two dates use it.
std::function<rtl::Variant(const Cabecalho&)> D(const char* campo)
{
    return [campo](const Cabecalho& c) { return rtl::Variant(Texto(c.d.cab, campo)); };
}

// Serves the first page and, through kAreas, the continued ones, so a field added here appears on
// both. Its lines and columns are fixed positions on the form.
const Block<Cabecalho> kCabecalho{"cabeçalho", {
    {.line = 7, .column = 102, .content = "XX"},
    {.line = 5, .column = 100, .content = [](const Cabecalho& c) { return rtl::Variant(c.d.numero); },
     .format = {Mask("000000")}, .style = printgrid::Expandido},
    {.line = 12, .column = 12, .content = C("DESCRICAO_NATUREZA_OPERACAO"), .format = {First(40)}},
    {.line = 12, .column = 58, .content = [](const Cabecalho& c) { return NaturezaOperacao(c.d); }},
    {.line = 15, .column = 12, .content = C("NOME_CLIENTE")},
    {.line = 15, .column = 110, .content = [](const Cabecalho& c) { return DocumentoDoCliente(c.d); }},
    {.line = 15, .column = 144, .content = D("DATA_EMISSAO")},
    {.line = 17, .column = 12, .content = C("ENDERECO_CLIENTE")},
    {.line = 17, .column = 86, .content = C("BAIRRO_CLIENTE")},
    {.line = 17, .column = 120, .content = C("CEP_CLIENTE")},
    {.line = 17, .column = 144, .content = D("DATA_SAIDA")},
    {.line = 19, .column = 12, .content = C("CIDADE_CLIENTE")},
    {.line = 19, .column = 80, .content = C("FONE_CLIENTE")},
    {.line = 19, .column = 97, .content = C("UF_CLIENTE")},
    {.line = 19, .column = 104, .content = [](const Cabecalho& c) { return InscricaoDoCliente(c.d); }},
    {.line = 19, .column = 114, .content = [](const Cabecalho& c) { return rtl::Variant(c.hora); },
     .condition = [](const Cabecalho& c) { return !c.hora.empty(); }},
}};

// An installment, moved to its column.
const Block<Linha> kParcela{"parcela", {
    {.line = 26, .column = 0, .content = CampoLinha("numero_titulo"), .format = {PadLeft(20)}},
    {.line = 28, .column = 0, .content = [](const Linha& l) { return rtl::Variant(Texto(l.q, "data_vencimento")); },
     .format = {PadLeft(20)}},
    {.line = 29, .column = 0, .content = CampoLinha("VALOR"), .format = {Mask(kValor), PadLeft(20)}},
}};
// One shift for each installment: kParcela's placements stand at column 0, so the second
// installment lands at column 85. The loop in ImprimeNota counts to 4 and indexes this array, so
// the two have to change together.
constexpr int kColunasParcelas[] = {59, 85, 113, 139};

// Base() stands for the row's line, known only at print time. Only the first 45 characters of the
// description are placed here; pedacosBem in kAreas describes the other pieces with the same width
// and column 16, and has to follow a change made here.
const Block<Linha> kBem{"linha de mercadoria", {
    {.line = Base(), .column = 7, .content = CampoLinha("CODIGO_PRODUTO"), .format = {Mask("#####"), Complete(7)},
     .condition = [](const Linha& l) { return !Nulo(l.q, "CODIGO_PRODUTO"); }},
    {.line = Base(), .column = 16, .content = PedacoDescricao(1, 45)},
    {.line = Base(), .column = 64, .content = CampoLinha("QUANTIDADE"), .format = {Mask("00#.###"), Complete(7)}},
    {.line = Base(), .column = 73, .content = CampoLinha("Codigo_Classificacao"), .format = {First(4)}},
    {.line = Base(), .column = 78, .content = CampoLinha("CODIGO_SITUACAO_TRIBUTARIA")},
    {.line = Base(), .column = 84, .content = CampoLinha("CODIGO_UNIDADE_MEDIDA"), .format = {First(3)}},
    {.line = Base(), .column = 91, .content = CampoLinha("PESO"), .format = {Mask("#####.00"), Complete(6)}},
    {.line = Base(), .column = 104, .content = CampoLinha("VALOR_UNITARIO"), .format = {Mask(kValor), Complete(9)}},
    {.line = Base(), .column = 125, .content = CampoLinha("VALOR_TOTAL"), .format = {Mask(kValor), Complete(10)}},
    {.line = Base(), .column = 139, .content = CampoLinha("ICMS"), .format = {Mask("#0")}},
    {.line = Base(), .column = 144, .content = CampoLinha("IPI"), .format = {Mask("#0.0")}},
}};

// A service row's first line: its amounts.
const Block<Linha> kServico{"linha de serviço", {
    {.line = Base(), .column = 8, .content = CampoLinha("QUANTIDADE"), .format = {Mask("00#.###"), Complete(7)}},
    {.line = Base(), .column = 108, .content = CampoLinha("VALOR_UNITARIO"), .format = {Mask(kValor), Complete(9)}},
    {.line = Base(), .column = 125, .content = CampoLinha("VALOR_TOTAL"), .format = {Mask(kValor), Complete(10)}},
}};

using Servicos = TotaisServicos;

// The same three positions are listed by hand in kIssRiscado, so a box moved here has to be moved
// there too.
const Block<Servicos> kIss{"ISS", {
    {.line = 56, .column = 144, .content = [](const Servicos& s) { return rtl::Variant(s.aliquota); },
     .format = {Mask("#0.0"), Complete(10)}},
    {.line = 62, .column = 144, .content = [](const Servicos& s) { return rtl::Variant(s.total); },
     .format = {Mask(kValor), Complete(10)}},
    {.line = 59, .column = 144, .content = [](const Servicos& s) { return rtl::Variant(s.iss); },
     .format = {Mask(kValor), Complete(10)}},
}};

// Riscos() copies these positions, so a box added or moved here is struck through on continued
// pages without further change.
const Block<Documento> kTotais{"totais, transportador e volumes", {
    {.line = 66, .column = 23, .content = Campo("BASE_ICMS"), .format = {Mask(kValor)}},
    {.line = 66, .column = 52, .content = Campo("IMPOSTO_ICMS"), .format = {Mask(kValor)}},
    {.line = 66, .column = 83, .content = "0,00"},
    {.line = 66, .column = 111, .content = "0,00"},
    {.line = 66, .column = 141, .content = Campo("TOTAL_PRODUTOS"), .format = {Mask(kValor)}},
    {.line = 68, .column = 23, .content = FreteNaoCif},
    {.line = 68, .column = 52, .content = "0,00"},
    {.line = 68, .column = 83, .content = Campo("DESPESAS_ACESSORIAS"), .format = {Mask(kValor)}},
    {.line = 68, .column = 111, .content = Campo("VALOR_TOTAL_IPI"), .format = {Mask(kValor)}},
    {.line = 68, .column = 141, .content = Campo("VALOR_TOTAL"), .format = {Mask(kValor)}},
    {.line = 71, .column = 12, .content = Campo("RAZAO_SOCIAL_TRANSPORTADORA")},
    {.line = 71, .column = 93, .content = Campo("TIPO_FRETE")},
    {.line = 71, .column = 98, .content = Campo("PLACA_VEICULO")},
    {.line = 71, .column = 130, .content = Campo("CGC_TRANSPORTADORA")},
    {.line = 73, .column = 12, .content = Campo("ENDERECO_TRANSPORTADORA")},
    {.line = 73, .column = 87, .content = Campo("CIDADE_TRANSPORTADORA")},
    {.line = 73, .column = 114, .content = Campo("UF_TRANSPORTADORA")},
    {.line = 73, .column = 133, .content = Campo("INSCRICAO_ESTADUAL_TRANSP")},
    {.line = 75, .column = 15, .content = TextoCampo("QUANTIDADE_VOLUMES")},
    {.line = 75, .column = 30, .content = Campo("ESPECIE_VOLUMES")},
    {.line = 75, .column = 116, .content = Campo("PESO_BRUTO"), .format = {Mask("###.000")}},
    {.line = 75, .column = 141, .content = Campo("PESO_LIQUIDO"), .format = {Mask("###.000")}},
}};

// A page that continues: every box of the totals and carrier (and of the
// service tax when there are services) struck through, the number on its stub.
Block<Documento> Riscos()
{
    Block<Documento> b{"totais riscados", {}};
    // Only line and column are taken over. Formats, styles and conditions are left behind, so each
    // box gets its mark whatever its field holds.
    for (const auto& p : kTotais.placements)
        b.placements.push_back({.line = p.line, .column = p.column, .content = "********"});
    b.placements.push_back({.line = 69, .column = 71, .content = NumeroImpresso, .format = {Mask("000000")},
                            .style = printgrid::Expandido});
    return b;
}
// Has to stay below kTotais and above kAreas: objects of one source file are initialised in the
// order of their definitions, and Riscos() reads kTotais while the program starts.
const Block<Documento> kRiscos = Riscos();
const Block<Documento> kIssRiscado{"ISS riscado", {
    {.line = 56, .column = 144, .content = "********"},
    {.line = 62, .column = 144, .content = "********"},
    {.line = 59, .column = 144, .content = "********"},
}};

const FormularioAreas kAreas{
    .bensPorPagina = 10,
    .servicosPorPagina = 5,
    .linhaBens = 30,   // the first page's
    .linhaBensContinuacao = 26,
    .linhaServicos = 52,
    .bem = kBem,
    .pedacosBem = {.primeiro = 45, .demais = 45, .pedacos = 4, .coluna = 16},
    .servico = &kServico,
    .pedacosServico = {.primeiro = 80, .demais = 80, .coluna = 20, .maiusculas = true},
    .larguraEstimativa = 45,
    .maximoEstimativa = 4,
    .textoIrrf = [](double taxa, double total) {
        // The rate is printed without decimals and the amount with two: a rate of 11 gives "11% :
        // " followed by the amount.
        return "Imposto de Renda Retido na Fonte " + rtl::FormatFloat("#0", taxa) + "% : "
               + rtl::FormatFloat(kValor, total);
    },
    .colunaIrrf = 8,
    .estiloIrrf = printgrid::Cpi12,
    .riscos = kRiscos,
    .riscosServicos = &kIssRiscado,
    .cabecalhoContinuacao = [](Documento& d, const std::string& hora) {
        // Passing hora here is what makes the time appear on a continued page.
        PrintBlock(d.grid, kCabecalho, Cabecalho{d, hora});
    },
};

// The title is part of the row's block, so a document without summary rows prints no title either.
const Block<Linha> kResumo{"resumo do ICMS", {
    {.line = 80, .column = 92, .content = "Nat. Op. Base Calc. ICMS             Valor do ICMS  Aliquota"},
    {.line = Base(), .column = 93, .content = CampoLinha("CODIGO_NATUREZA_OPERACAO"), .format = {PadLeft(7)}},
    {.line = Base(), .column = 97, .content = CampoLinha("BASE_CALCULO"), .format = {Mask("#,###,##0.00"), PadLeft(12)}},
    {.line = Base(), .column = 111, .content = CampoLinha("OBSERVACAO"), .format = {PadRight(22)}},
    {.line = Base(), .column = 129, .content = CampoLinha("IMPOSTO_DEBITADO"),
     .format = {Mask("#,###,##0.00"), PadLeft(12)}},
    {.line = Base(), .column = 146, .content = CampoLinha("ALIQUOTA"), .format = {Mask("##0.00")}},
}};

const Block<nota_saida::Ncm> kClassificacoes = nota_saida::RodapeNcm(91, 107, 123, 139);

// Built once for the whole run and reused: ImprimeNota only opens the queries again with the next
// invoice's key.
struct Consultas {
    Consultas() : documento(std::string(), false), servicos("Data_Base")
    {
        // Both item queries come from the same builder and differ in the last argument, "P" or
        // "S", so goods and services each have their own cursor for the areas to walk.
        MontaItens(documento.itens, std::string(), false, ColunasItem::Comum, "P");
        MontaItens(servicos, std::string(), false, ColunasItem::Comum, "S");
    }
    ConsultasDocumento documento;   // its items are the goods
    db::TQuery servicos;
};

void ImprimeNota(Documento& d, Consultas& c)
{
    TPrintGrid& grid = d.grid;
    db::TQuery& cab = d.cab;
    const double seq = Numero(cab, "SEQUENCIAL_NOTA_SAIDA");
    ConsultasDocumento& q = c.documento;
    Abre(q.itens, "SEQ_NOTA", seq);
    Abre(c.servicos, "SEQ_NOTA", seq);
    Abre(q.observacoes, "sequencial_nota", seq);

    // More observation lines than the form holds stop the document before
    // anything of it is written.
    int observacoes = nota_saida::ContaFatias(Texto(cab, "OBSERVACOES_CORPO"), kCorpo);
    for (; !q.observacoes.Eof(); q.observacoes.Next())
        observacoes += nota_saida::ContaFatias(Texto(q.observacoes, "OBSERVACAO"), kGrupo);
    // The limit itself still passes: 2 slices of body text and 18 of records make 20 and print,
    // while one slice more throws with the count and the limit.
    if (observacoes > kLimiteObservacoes)
        throw nota_saida::ItensExcedidos{observacoes, kLimiteObservacoes};

    PrintBlock(grid, kCabecalho, Cabecalho{d, {}});
    Abre(q.parcelas, "SEQUENCIAL_NOTA_SAIDA", seq);
    // The form has four installment columns, so the loop stops there even when the query holds
    // more rows.
    for (int k = 0; k < 4 && !q.parcelas.Eof(); ++k, q.parcelas.Next())
        PrintBlock(grid, kParcela, Linha{q.parcelas}, 0, kColunasParcelas[k]);

    // Needs both item queries open for this invoice, which is why they are opened at the top.
    AreasBensServicos areas(kAreas, d, q.itens, c.servicos);
    areas.Imprime();

    // Read only after Imprime, when linhaBens tells where the goods ended on the last page.
    int linha = areas.linhaBens + 1;
    nota_saida::ImprimeTextoFatiado(grid, Texto(cab, "OBSERVACOES_CORPO"), linha, kCorpo);
    // The counting loop left this query at its end, so without First no observation record would
    // be printed.
    for (q.observacoes.First(); !q.observacoes.Eof(); q.observacoes.Next())
        nota_saida::ImprimeTextoFatiado(grid, Texto(q.observacoes, "OBSERVACAO"), linha, kGrupo);

    // Comes after the areas because they may turn pages: the real totals go on the last page,
    // while the pages before it carry kRiscos.
    PrintBlock(grid, kTotais, d);
    if (!c.servicos.IsEmpty())
        PrintBlock(grid, kIss, LeServicos(seq));
    if (!Nulo(cab, "OBSERVACOES_ADICIONAIS")) {
        const std::string adicional = JuntaLinhas(Texto(cab, "OBSERVACOES_ADICIONAIS"));
        for (int p = 0; p < 6 && rtl::Length(adicional) > 70 * p; ++p)
            grid.Imp(78 + p, 12, rtl::Copy(adicional, 70 * p + 1, 70));
    }
    Abre(q.resumo, "SEQUENCIAL_NOTA_SAIDA", seq);
    for (linha = 79; !q.resumo.Eof(); q.resumo.Next(), ++linha)
        PrintBlock(grid, kResumo, Linha{q.resumo}, linha);
    PrintBlock(grid, kClassificacoes, LeClassificacoes(q.classificacoes, seq), 85);
}

} // namespace

void impressao_nota_avulsa_wolmer(QObject* Owner, TPrintGrid* Printer)
{
    Consultas consultas;
    Roteiro roteiro;
    roteiro.geometria = {100, 165, printgrid::Oito, printgrid::S20cpp, false, false, true, true};
    roteiro.setup = false;
    roteiro.confirma = true;
    roteiro.consulta.marcaRegistro = false;
    // The callback holds consultas by reference, so it must not be kept or called after this
    // function returns.
    roteiro.imprime = [&](Documento& d) { ImprimeNota(d, consultas); };
    ImprimeNotasAvulsas(Owner, Printer, roteiro);
}

QUARION_PRINT_ENTRY(DonoEPrintGrid, impressao_nota_avulsa_wolmer);

std::vector<printgrid::Overrun> larguras::impressao_nota_avulsa_wolmer(int colunas)
{
    // The blocks are listed by hand, so a new one is measured only once it is added here. The
    // header and the installment, whose column is known only at print time, are not in the list.
    return nota_saida::Excessos(colunas, kBem, kServico, kIss, kTotais, kRiscos, kIssRiscado, kResumo,
                                kClassificacoes);
}

} // namespace nota_avulsa
