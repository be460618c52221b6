/*
 * Composes one invoice on the form described by a Forma, a set of placement tables plus a few line
 * numbers. ImprimeNota drives the order: header, titles, items with their page breaks, then
 * totals, carrier, NCM pairs and the last foot. The smaller functions supply values and conditions
 * for such tables, and the carry lines between sheets. Everything reads the form's open queries,
 * so the header cursor must stay on the invoice throughout.
 */
#include "print/outgoing/NotaSaidaViranda.h"

#include "frame/Rotinas.h"
#include "platform/rtl/Format.h"

namespace nota_saida {

using printgrid::Block;
using printgrid::PrintBlock;

namespace {
constexpr const char* kValor = "###,###,##0.00";
const std::string kTag = "/*PRG#6197*/";
} // namespace

// Dereferences cab without a test, so a row must come with its header.
bool viranda::SemIsencao(const Linha& l)
{
    return !AplicaSuframa(*l.cab);
}

bool viranda::LinhaVisivel(const Linha& l)
{
    // Only TIPO 3 needs the loading orders. With orders 2, 3 and 5 in a shipment, such a row shows
    // on the invoice with order 2 alone.
    return Numero(l.q, "TIPO") != 3
           || Numero(*l.cab, "ORDEM_CARREGAMENTO") == Numero(*l.cab, "MENOR_ORDEM_CARREGAMENTO");
}

void viranda::DeTransporteEm(TPrintGrid& grid, int linha, double total, int estilo)
{
    // Label and dots make 56 characters, columns 8 to 63.
    grid.ImpF(linha, 8, "DE TRANSPORTE" + std::string(43, '.'), estilo);
    grid.ImpF(linha, 65, CompletaEsquerda(rtl::FormatFloat("###,###,##0.00", total), 10), estilo);
}

void viranda::ATransportarEm(TPrintGrid& grid, int linha, double total, int estilo)
{
    grid.ImpF(linha, 8, "A TRANSPORTAR" + std::string(43, '.'), estilo);
    // A width of 9 from column 66 ends at column 74, the same as 10 from 65 in the line above, so
    // both carried amounts align on the right.
    grid.ImpF(linha, 66, CompletaEsquerda(rtl::FormatFloat("##,###,##0.00", total), 9), estilo);
}

void viranda::DeTransporte(TPrintGrid& grid, int linha, double total)
{
    DeTransporteEm(grid, linha, total, printgrid::Cpi12);
}

void viranda::ATransportar(TPrintGrid& grid, int linha, double total)
{
    ATransportarEm(grid, linha, total, printgrid::Cpi12);
}

std::function<rtl::Variant(const Nota&)> viranda::Valor10(const char* campo)
{
    return [campo](const Nota& n) {
        return rtl::Variant(CompletaEsquerda(rtl::FormatFloat(kValor, Numero(n.cab, campo)), 10));
    };
}

rtl::Variant viranda::Frete10(const Nota& n)
{
    // The freight becomes text before padding, so it lines up with the Valor10 amounts.
    return rtl::Variant(CompletaEsquerda(Frete(n).AsString(), 10));
}

rtl::Variant viranda::DocumentoTransportadoraDaNota(const Nota& n)
{
    return rtl::Variant(DocumentoTransportadora(Texto(n.cab, "TIPO_PESSOA_TRANSP"), Texto(n.cab, "CGC_TRANSPORTADORA")));
}

bool viranda::InscricaoTransportadora(const Nota& n)
{
    // A stored "0" counts as no registration, just like null.
    return !Nulo(n.cab, "INSCRICAO_ESTADUAL_TRANSP") && Texto(n.cab, "INSCRICAO_ESTADUAL_TRANSP") != "0";
}

bool viranda::Estrangeiro(const Nota& n)
{
    return Texto(n.cab, "TIPO_PESSOA") == "E";
}

void viranda::ImprimeParcelas(TF_Nota_Faturada& Form, double seq, int linha, int porLinha,
                              const Block<Parcela>& bloco)
{
    db::TQuery& q = Form.Q_Fatura;
    q.Close();
    q.ParamByName("Sequencial_Nota_Saida").AsFloat(seq);
    q.Open();
    q.First();
    int posicao = 0;
    for (; !q.Eof(); q.Next()) {
        // With three titles a line, the fourth raises posicao to 4, which wraps to 1 on the next
        // line.
        if (++posicao == porLinha + 1) {
            posicao = 1;
            ++linha;
        }
        PrintBlock(Form.PrintGrid, bloco, Parcela{q, posicao}, linha);
    }
    q.Close();
}

void viranda::ImprimeNota(TF_Nota_Faturada& Form, const Forma& forma)
{
    TPrintGrid& grid = Form.PrintGrid;
    Nota nota{Form, Form.Q_Imprime_Nota};
    const double seq = Numero(nota.cab, "SEQUENCIAL_NOTA_SAIDA");

    // The number comes from the invoice itself and is set before the header prints.
    Form.NumeroNotaImpressa = Numero(nota.cab, "NOTA_SAIDA");
    PrintBlock(grid, forma.cabecalho, nota);
    if (forma.primeiraFolha)
        PrintBlock(grid, *forma.primeiraFolha, nota);
    ImprimeParcelas(Form, seq, forma.linhaParcelas, forma.parcelasPorLinha, forma.parcela);
    ImprimeItens(nota, forma.itens, [&] { ViraFolha(grid, nota, {&forma.continuacao, &forma.rodape}, forma.cabecalho); });

    int linha = forma.linhaNcm;
    // The callback may move linha, and the NCM pairs then start from where it left it.
    if (forma.observacoes)
        forma.observacoes(nota, linha);

    AbreParametrosEFrete(Form, seq);
    PrintBlock(grid, forma.totais, nota);
    PrintBlock(grid, forma.transportador, nota);

    // The sheet count is final only after the items have printed.
    if (nota.folhas > 1)
        ++linha;
    const Ncm ncm = LeNcm(seq, kTag);
    if (forma.ncm)
        PrintBlock(grid, *forma.ncm, ncm, linha);
    else
        for (std::size_t i = 0; i < ncm.pares.size() && i < 8; ++i)
            grid.Imp(linha++, 2, ncm.pares[i]);

    // Makes the current sheet equal to the count, so the foot prints as that of the last sheet.
    nota.folha = nota.folhas;
    PrintBlock(grid, forma.rodape, nota);
}

} // namespace nota_saida
