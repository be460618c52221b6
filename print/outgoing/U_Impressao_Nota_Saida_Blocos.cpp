// The blocks the Harvel family prints at its own positions.
#include "print/outgoing/U_Impressao_Nota_Saida.h"

#include "frame/U_ZEPRA.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/SysUtils.h"
#include "print/outgoing/U_Impressao_Nota_Saida_Interno.h"

namespace nota_saida {

// --- The blocks of the Harvel family ----------------------------------------

using printgrid::Base;
using printgrid::Block;
using printgrid::Mask;
using printgrid::PadLeft;
using printgrid::PadRight;
using printgrid::PrintBlock;

namespace {

constexpr const char* kValor = "###,###,##0.00";
// Compared with == against DESCRICAO, so each space and dot counts.
constexpr const char* kLacreVazio = "NUMERO DO LACRE..........:  .";

// The same rows in the same order for counting, for the sheets and for printing.
void Percorre(db::TQuery& itens, bool omiteLacreVazio, const std::function<void()>& porLinha)
{
    // Rewinds the query itself, so it can be run repeatedly over the same rows. The callback reads
    // the current row and must not move it. The second Eof test keeps DESCRICAO from being read
    // past the end.
    itens.First();
    while (!itens.Eof()) {
        porLinha();
        itens.Next();
        if (omiteLacreVazio && !itens.Eof() && Texto(itens, "DESCRICAO") == kLacreVazio)
            itens.Next();
    }
}

// One printed row, worked out by ImprimePauta; primeira is set on the first one so that it brings
// the heading along.
struct Pauta {
    bool primeira = false;
    std::string codigo;
    double base = 0;
    double imposto = 0;
};

// The heading is part of the row's own block, one line above it through Base(-1), so it appears
// only if at least one item qualifies.
const Block<Pauta> kPauta{"pauta fiscal", {
    {.line = Base(-1), .column = 2, .content = "Pauta Fiscal:   Produto   Base Calculo   ICMS",
     .condition = [](const Pauta& p) { return p.primeira; }},
    {.line = Base(), .column = 16, .content = [](const Pauta& p) { return rtl::Variant(p.codigo); },
     .format = {PadLeft(7)}},
    {.line = Base(), .column = 28, .content = [](const Pauta& p) { return rtl::Variant(p.base); },
     .format = {Mask("#,###,##0.00"), PadLeft(12)}},
    {.line = Base(), .column = 35, .content = [](const Pauta& p) { return rtl::Variant(p.imposto); },
     .format = {Mask("#,###,##0.00"), PadLeft(12)}},
}};

// Printed through CampoLinha, which needs only the query of a Linha, so ImprimeResumo can pass one
// without the header row.
const Block<Linha> kResumo{"resumo do ICMS", {
    {.line = Base(), .column = 2, .content = CampoLinha("CODIGO_NATUREZA_OPERACAO"), .format = {PadLeft(7)}},
    {.line = Base(), .column = 11, .content = CampoLinha("BASE_CALCULO"), .format = {Mask("#,###,##0.00"), PadLeft(12)}},
    {.line = Base(), .column = 24, .content = CampoLinha("OBSERVACAO"), .format = {PadRight(22)}},
    {.line = Base(), .column = 49, .content = CampoLinha("IMPOSTO_DEBITADO"), .format = {Mask("#,###,##0.00"), PadLeft(12)}},
    {.line = Base(), .column = 66, .content = CampoLinha("Aliquota"), .format = {Mask("##0.00")}},
}};

} // namespace

// The callback keeps the pointer and not a copy of the name, so campo must outlive the table built
// with it, as a string literal does.
std::function<rtl::Variant(const Nota&)> Campo(const char* campo)
{
    return [campo](const Nota& n) { return Valor(n.cab, campo); };
}

std::function<rtl::Variant(const Nota&)> DataCampo(const char* campo)
{
    return [campo](const Nota& n) { return rtl::Variant(Data(n.cab, campo)); };
}

// Reads the query's current row at print time; the caller moves the query between two PrintBlock
// calls.
std::function<rtl::Variant(const Linha&)> CampoLinha(const char* campo)
{
    return [campo](const Linha& l) { return Valor(l.q, campo); };
}

// The form's field is filled by ImprimeFolhas before the first header, so later sheets print the
// same number.
rtl::Variant NumeroImpresso(const Nota& nota)
{
    return rtl::Variant(nota.form.NumeroNotaImpressa);
}

// No freight printed when the company does not print it and the customer's
// city price is not of type 1.
rtl::Variant Frete(const Nota& nota)
{
    // Both queries must be open for this invoice, which AbreParametrosEFrete does. Either a
    // parameter other than 0 or a price of type 1 is enough to print the freight.
    if (Numero(nota.form.Q_Parametros, "imprime_frete_nota") == 0 && Numero(nota.form.Q_Frete, "tipo_frete") != 1)
        return rtl::Variant("0,00");
    // Returned as finished text, so the placement that uses it carries no mask.
    return rtl::Variant(rtl::FormatFloat(kValor, Numero(nota.cab, "FRETE")));
}

// Each of the four codes suppresses the mark by itself. They are compared as text, so "099" would
// not count as "99".
bool ImprimeMarca(const Nota& nota)
{
    const std::string especie = Texto(nota.cab, "ESPECIE");
    const std::string categoria = Texto(nota.cab, "CATEGORIA_PEDIDO_NOTA");
    return especie != "NS" && especie != "NA" && categoria != "99" && categoria != "150";
}

bool SeloFiscal(const Nota& nota)
{
    return Numero(nota.form.Q_Parametros, "utiliza_selo_fiscal") == 1;
}

Ncm LeNcm(double sequencialNotaSaida, const std::string& tag)
{
    db::TQuery q(kBanco);
    // DISTINCT works on the pair of code and NCM: ten items of one classification give one row,
    // but two codes that share an NCM give two.
    q.SQL.Add(Marca("SELECT", tag) + " DISTINCT CF.CODIGO_CLASSIFICACAO Codigo_Classificacao,");
    q.SQL.Add("        CF.CODIGO_NCM Classificacao_Fiscal");
    q.SQL.Add("   FROM ZEPRA_FIS.CLASSIFICACAO_FISCAL CF");
    q.SQL.Add("   JOIN ZEPRA_VEN.PRODUTO P ON P.ID_CLASSIFICACAO_FISCAL = CF.ID_CLASSIFICACAO_FISCAL");
    q.SQL.Add("   JOIN ZEPRA_VEN.ITEM_SAIDA_PRODUTO NS ON NS.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO");
    q.SQL.Add("  WHERE NS.SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA");
    // Sorts by the two selected columns, which fixes the order of the list and the slot each pair
    // takes in the footer.
    q.SQL.Add("  ORDER BY 1, 2");
    q.ParamByName("SEQ_NOTA").AsFloat(sequencialNotaSaida);
    q.Open();
    Ncm ncm;
    for (q.First(); !q.Eof(); q.Next()) {
        // The two lists grow together and share their indexes. Code 3 with NCM 11112222 adds
        // "11112222" to one and "3-11112222" to the other.
        ncm.classificacoes.push_back(Texto(q, "Classificacao_Fiscal"));
        ncm.pares.push_back(Texto(q, "Codigo_Classificacao") + "-" + Texto(q, "Classificacao_Fiscal"));
    }
    return ncm;
}

// The separator goes before each entry but the first, as in "NCM: 11112222 / 33334444". An empty
// list leaves the label alone.
std::string LinhaNcm(const Ncm& ncm)
{
    std::string linha = "NCM: ";
    for (std::size_t i = 0; i < ncm.classificacoes.size(); ++i)
        linha += (i ? " / " : "") + ncm.classificacoes[i];
    return linha;
}

namespace {

// Slots count from 1, hence the k - 1. The content indexes without a check of its own, so the
// condition is what keeps a slot without a pair from reading past the end of the list.
printgrid::Placement<Ncm> Par(int k, int linha, int coluna, int estilo)
{
    return {.line = Base(linha), .column = coluna,
            .content = [k](const Ncm& n) { return rtl::Variant(n.pares[std::size_t(k - 1)]); },
            .style = estilo,
            .condition = [k](const Ncm& n) { return int(n.pares.size()) >= k; }};
}

} // namespace

// Eight slots, four to a line: six pairs fill the first line and two places of the second. A ninth
// pair has no slot here, though LinhaNcm still lists it.
Block<Ncm> RodapeNcm(int c1, int c2, int c3, int c4, int estilo)
{
    return {"NCM do rodapé", {
        Par(1, 0, c1, estilo), Par(2, 0, c2, estilo), Par(3, 0, c3, estilo), Par(4, 0, c4, estilo),
        Par(5, 1, c1, estilo), Par(6, 1, c2, estilo), Par(7, 1, c3, estilo), Par(8, 1, c4, estilo),
    }};
}

// Frete reads Q_Parametros and Q_Frete, so this block has to print after AbreParametrosEFrete, the
// order ImprimeFechamento keeps for its totals.
const Block<Nota> kTotaisHarvel{"totais", {
    {.line = 39, .column = 12, .content = Campo("BASE_ICMS"), .format = {Mask(kValor)}},
    {.line = 39, .column = 44, .content = Campo("IMPOSTO_ICMS"), .format = {Mask(kValor)}},
    {.line = 39, .column = 80, .content = "0,00"},
    {.line = 39, .column = 110, .content = "0,00"},
    {.line = 39, .column = 138, .content = Campo("TOTAL_PRODUTOS"), .format = {Mask(kValor)}},
    {.line = 41, .column = 12, .content = Frete},
    {.line = 41, .column = 44, .content = "0,00"},
    {.line = 41, .column = 80, .content = Campo("DESPESAS_ACESSORIAS"), .format = {Mask(kValor)}},
    {.line = 41, .column = 110, .content = Campo("VALOR_TOTAL_IPI"), .format = {Mask(kValor)}},
    {.line = 41, .column = 138, .content = Campo("VALOR_TOTAL"), .format = {Mask(kValor)}},
}};

int ImprimeItens(Nota& nota, const Itens& itens, const std::function<void()>& quebra)
{
    TF_Nota_Faturada& Form = nota.form;
    TPrintGrid& grid = Form.PrintGrid;
    db::TQuery& q = Form.Q_Item_Nota;
    // The item query takes its text from the form's query that modelo points to, so each layout
    // chooses its own statement through a pointer to member.
    AbreItens(Form, Numero(nota.cab, "SEQUENCIAL_NOTA_SAIDA"), Form.*itens.modelo);

    int k = 0;
    for (q.First(); !q.Eof(); q.Next())
        if (!itens.omiteLacreVazio || Texto(q, "DESCRICAO") != kLacreVazio)
            ++k;
    std::vector<double> totais;
    // The rows are walked once for their totals before anything prints, because the number of
    // sheets must be known by the first page; ImprimeFechamento uses it again.
    Percorre(q, itens.omiteLacreVazio, [&] { totais.push_back(Numero(q, "TOTAL_ITEM")); });
    nota.folhas = ContaFolhas(itens.regra, k, totais);

    // Holds the line counter and decides on breaks by the same rule and row count that gave the
    // number of sheets. Both must receive the same k.
    Transporte t(itens.regra, k);
    Percorre(q, itens.omiteLacreVazio, [&] {
        t.AntesDaLinha(&grid);
        const Linha linha{q, &nota.cab};
        switch (TipoDaLinha(q)) {
        case TipoLinha::Produto:
            PrintBlock(grid, itens.produto, linha, t.Linha);
            break;
        case TipoLinha::Observacao:
            // The observation block is optional. Without it the text prints line by line at
            // colunaObservacao, using the carrier's own counter.
            if (itens.observacao)
                PrintBlock(grid, *itens.observacao, linha, t.Linha);
            else
                ImprimeTextoPorLinha(grid, Texto(q, "OBSERVACAO_CORPO"), t.Linha, itens.colunaObservacao);
            break;
        case TipoLinha::Texto:
            PrintBlock(grid, itens.texto, linha, t.Linha);
            break;
        }
        // The sheet number is stored before quebra runs, because the blocks printed there receive
        // this same nota.
        t.DepoisDaLinha(Numero(q, "TOTAL_ITEM"), &grid, [&](int folha) {
            nota.folha = folha;
            quebra();
        });
    });
    // The line where the last item left the counter, from which the caller goes on.
    return t.Linha;
}

void AbreObservacoes(TF_Nota_Faturada& Form, double sequencialNotaSaida)
{
    db::TQuery& q = Form.Q_Observacao;
    q.Close();
    // Either count above zero selects the first text. Both checking queries must already be open
    // for this invoice, since they are only read here.
    const bool marchant = Numero(Form.Q_VerificaMarchant, "QUANTIDADE") > 0
                          || Numero(Form.Q_VerificaDistribuicao, "Quantidade") > 0;
    // Replaces the statement on each call, so a text left by another layout does not matter; the
    // query is closed first and its parameter set afterwards.
    TomaTexto(q, marchant ? Form.Q_ObservacaoMarchant.SQL : Form.Q_Observacao_MetodoC.SQL);
    q.ParamByName("sequencial_nota_saida").AsFloat(sequencialNotaSaida);
    q.Open();
}

void ImprimeCorpoPedido(TPrintGrid& grid, double sequencialNotaSaida, const std::string& tag, int tamanho,
                        int linhaInicial, const Fatias& fatias, int& linha)
{
    try {
        db::TQuery q(kBanco);
        // Carriage returns are removed before the cut, so they do not use up any of the tamanho
        // characters. The length is an int written into the statement, while the invoice goes in
        // as a parameter.
        q.SQL.Add(Marca("SELECT", tag) + " SUBSTR(REPLACE(P.OBSERVACAO_CORPO_NOTA, CHR(13), ''), 1, "
                  + std::to_string(tamanho) + ") OBSERVACAO");
        q.SQL.Add("   FROM ZEPRA_VEN.PEDIDO P, ZEPRA_MAT.NOTA_SAIDA N");
        q.SQL.Add("  WHERE P.SEQUENCIAL_PEDIDO = N.SEQUENCIAL_PEDIDO");
        q.SQL.Add("    AND N.SEQUENCIAL_NOTA_SAIDA = :Sequencial_Nota_Saida");
        q.ParamByName("Sequencial_Nota_Saida").AsFloat(sequencialNotaSaida);
        q.Open();
        // Leaves before linha is touched, so an invoice without an order row keeps the line the
        // observations ended on.
        if (q.IsEmpty())
            return;
        // From here the body has its own starting line and the incoming counter is dropped.
        linha = linhaInicial;
        for (q.First(); !q.Eof(); q.Next())
            ImprimeTextoFatiado(grid, Texto(q, "OBSERVACAO"), linha, fatias);
    } catch (const std::exception&) {
        // The invoice goes on without its body note.
    }
}

void AbreParametrosEFrete(TF_Nota_Faturada& Form, double sequencialNotaSaida)
{
    Form.Q_Parametros.Close();
    // Uses the current company, not the one on the invoice.
    Form.Q_Parametros.ParamByName("CODIGO_EMPRESA").AsFloat(EmpresaAtual().AsFloat());
    Form.Q_Parametros.Open();
    Form.Q_Frete.Close();
    Form.Q_Frete.ParamByName("sequencial_nota_saida").AsFloat(sequencialNotaSaida);
    // Needs Q_Item_Nota open, so the items must be opened before this call. They may have been
    // read to the end by then, in which case the type comes from the row the query still holds.
    Form.Q_Frete.ParamByName("TIPO_FRETE").AsString(Texto(Form.Q_Item_Nota, "TIPO_FRETE"));
    Form.Q_Frete.Open();
}

void ImprimeResumo(Nota& nota, int linhaCabecalho, int colunaCabecalho, int& linha, int deslocamento)
{
    TPrintGrid& grid = nota.form.PrintGrid;
    db::TQuery& q = nota.form.Q_Resumo;
    // The incoming value is overwritten. The heading keeps this line and the rows follow: a
    // heading on 50 with three rows ends with linha at 53, and without rows at 50.
    linha = linhaCabecalho;
    grid.Imp(linhaCabecalho, colunaCabecalho,
             "Nat. Op. Base Calculo ICMS                     Valor do ICMS  Aliquota");
    q.Close();
    q.ParamByName("Sequencial_nota_saida").AsFloat(Numero(nota.cab, "SEQUENCIAL_NOTA_SAIDA"));
    q.Open();
    for (q.First(); !q.Eof(); q.Next()) {
        ++linha;
        PrintBlock(grid, kResumo, Linha{q}, linha, deslocamento);
    }
}

void ImprimePauta(Nota& nota, const std::string& tag, int H, int M, int& linha)
{
    TF_Nota_Faturada& Form = nota.form;
    // Stays 0 when there is no configuration row. It is read once, in a scope that ends its query
    // before the items are walked.
    double tabela = 0;
    {
        db::TQuery q(kBanco);
        q.SQL.Add(Marca("SELECT", tag) + " tabela_pauta");
        q.SQL.Add("   FROM ZEPRA.CONFIG_ZEPRA");
        q.Open();
        if (!q.IsEmpty())
            tabela = Numero(q, "tabela_pauta");
    }
    db::TQuery& itens = Form.Q_Item_Nota;
    db::TQuery& reducao = Form.Q_VerificaReducao;
    db::TQuery& pauta = Form.Q_VerificaPauta;
    for (itens.First(); !itens.Eof(); itens.Next()) {
        const double produto = Numero(itens, "SEQUENCIAL_PRODUTO");
        reducao.Close();
        reducao.ParamByName("Sequencial_Produto").AsFloat(produto);
        reducao.ParamByName("Sequencial_Pedido").AsFloat(Numero(nota.cab, "SEQUENCIAL_PEDIDO"));
        reducao.Open();
        pauta.Close();
        pauta.ParamByName("Sequencial_Produto").AsFloat(produto);
        pauta.ParamByName("Sequencial_Tabela_Preco").AsFloat(tabela);
        pauta.Open();
        // An item prints only if its reference price exists and is above the unit value. M is the
        // last line that may be used: linha is still below it here and grows by one afterwards, so
        // no row falls under M.
        if (pauta.IsEmpty() || Numero(pauta, "PRECO") <= Numero(itens, "VALOR_UNITARIO") || linha >= M)
            continue;
        ++linha;
        // The tax falls on the gap between reference and invoice. Weight 100 at 6.00 against an
        // item total of 500 leaves 100; a reduction of 20 makes the base 80, and a rate of 12
        // gives 9.60.
        const double diferenca = Numero(itens, "PESO_LIQUIDO") * Numero(pauta, "PRECO") - Numero(itens, "TOTAL_ITEM");
        double r = 0, a = 0;
        // Without a complete reduction row both factors stay 0, so the full difference prints as
        // base with a tax of zero.
        if (!reducao.IsEmpty() && !Nulo(reducao, "reducao") && !Nulo(reducao, "aliquota")) {
            r = Numero(reducao, "reducao") / 100;
            a = Numero(reducao, "aliquota") / 100;
        }
        const double base = diferenca - diferenca * r;
        // The caller starts linha at H, so the first printed row is on H + 1 and its heading lands
        // on H. Starting elsewhere would lose the heading.
        PrintBlock(Form.PrintGrid, kPauta, Pauta{linha == H + 1, Texto(itens, "CODIGO_PRODUTO"), base, base * a}, linha);
    }
}

// Three separate lookups, each in its own scope. A missing row leaves its text at the default, and
// temNota and temCotacao tell a missing row from an empty text.
Exterior LeExterior(double sequencialNotaSaida, double sequencialPedido, const std::string& tag)
{
    Exterior e;
    {
        db::TQuery q(kBanco);
        q.SQL.Add(Marca("SELECT", tag) + " ZEPRA_PCP.NUMERO_CONTRATO(SEQUENCIAL_NOTA_SAIDA) NUMERO_CONTRATO");
        q.SQL.Add("   FROM ZEPRA_MAT.NOTA_SAIDA");
        q.SQL.Add("  WHERE SEQUENCIAL_NOTA_SAIDA = :seq_nota_saida");
        q.ParamByName("seq_nota_saida").AsFloat(sequencialNotaSaida);
        q.Open();
        if (!q.IsEmpty())
            e.contrato = Texto(q, "NUMERO_CONTRATO");
    }
    {
        db::TQuery q(kBanco);
        q.SQL.Add(Marca("SELECT", tag) + " REPLACE(observacao_nota, CHR(13), '') observacao");
        q.SQL.Add("   FROM ZEPRA_VEN.PEDIDO");
        q.SQL.Add("  WHERE sequencial_pedido = :sequencial");
        q.ParamByName("sequencial").AsFloat(sequencialPedido);
        q.Open();
        e.temNota = !q.IsEmpty();
        if (e.temNota)
            e.nota = Texto(q, "observacao");
    }
    {
        db::TQuery q(kBanco);
        q.SQL.Add(Marca("SELECT", tag) + " 'COTACAO ' || NVL(M.DESCRICAO, '') || ' R$' desc_cotacao,");
        q.SQL.Add("        C.VALOR_TAXA_CAMBIO valor_cotacao");
        q.SQL.Add("   FROM ZEPRA_VEN.CONTAINER_PRODUTO CP");
        q.SQL.Add("   JOIN ZEPRA_VEN.CONTAINER C ON C.ID_CONTAINER = CP.ID_CONTAINER");
        q.SQL.Add("   JOIN ZEPRA_VEN.INVOICE I ON I.ID_INVOICE = C.ID_INVOICE");
        q.SQL.Add("   JOIN ZEPRA_VEN.ORDEM_VENDA OV ON OV.ID_ORDEM_VENDA = I.ID_ORDEM_VENDA");
        q.SQL.Add("   JOIN ZEPRA_FIN.INDICE M ON M.CODIGO_INDICE = OV.CODIGO_MOEDA");
        q.SQL.Add("  WHERE CP.SEQUENCIAL_PEDIDO = :sequencial_pedido");
        // Only the first row is used below, so this order decides it: the lowest
        // ID_CONTAINER_PRODUTO gives the rate.
        q.SQL.Add("  ORDER BY CP.ID_CONTAINER_PRODUTO");
        q.ParamByName("sequencial_pedido").AsFloat(sequencialPedido);
        q.Open();
        e.temCotacao = !q.IsEmpty();
        if (e.temCotacao)
            e.cotacao = Texto(q, "desc_cotacao") + rtl::FormatFloat("###,###,##0.000", Numero(q, "valor_cotacao"));
    }
    return e;
}

Ncm ImprimeFolhas(Nota& nota, const std::string& tag, const Folhas& folhas, int& linha)
{
    TF_Nota_Faturada& Form = nota.form;
    TPrintGrid& grid = Form.PrintGrid;
    // Must precede the header, which may print the number through NumeroImpresso.
    Form.NumeroNotaImpressa = Numero(nota.cab, "NOTA_SAIDA");
    PrintBlock(grid, folhas.cabecalho, nota);
    if (folhas.selo)
        PrintBlock(grid, *folhas.selo, nota);

    Ncm ncm = LeNcm(Numero(nota.cab, "SEQUENCIAL_NOTA_SAIDA"), tag);
    // On a break the old sheet is closed with its continuation and footer blocks before
    // NovaPagina, and the header opens the new one. The seal printed above is not repeated.
    linha = ImprimeItens(nota, folhas.itens, [&] {
        PrintBlock(grid, folhas.continuacao, nota);
        PrintBlock(grid, folhas.rodapeContinuacao, nota);
        grid.NovaPagina();
        PrintBlock(grid, folhas.cabecalho, nota);
    });
    ++linha;
    grid.Imp(linha, 2, LinhaNcm(ncm));
    // Returned so that the caller can fill a footer such as RodapeNcm without reading the
    // classifications again.
    return ncm;
}

void ImprimeObservacoes(Nota& nota, const std::string& tag, const Observacoes& o, int& linha)
{
    TF_Nota_Faturada& Form = nota.form;
    TPrintGrid& grid = Form.PrintGrid;
    const double seq = Numero(nota.cab, "SEQUENCIAL_NOTA_SAIDA");
    // Observations start at the layout's own line, not where the items ended.
    linha = o.linha;
    o.abre(Form, seq);
    db::TQuery& obs = Form.Q_Observacao;
    // With the flag set, the rows print only if the ICMS base differs from the product total: 800
    // against 1000 prints them, 1000 against 1000 does not. The body note and the block below
    // print in both cases.
    if (!o.soComBaseReduzida || Numero(nota.cab, "BASE_ICMS") != Numero(nota.cab, "TOTAL_PRODUTOS"))
        for (obs.First(); !obs.Eof(); obs.Next())
            ImprimeTextoFatiado(grid, Texto(obs, "OBSERVACAO"), linha, o.fatias);
    ImprimeCorpoPedido(grid, seq, tag, o.tamanhoCorpo, o.linhaCorpo, o.fatias, linha);
    PrintBlock(grid, o.bloco, nota);
}

bool ImprimeFechamento(Nota& nota, const std::string& tag, const Fechamento& f, int& linha)
{
    TF_Nota_Faturada& Form = nota.form;
    TPrintGrid& grid = Form.PrintGrid;
    db::TQuery& cab = nota.cab;
    const double seq = Numero(cab, "SEQUENCIAL_NOTA_SAIDA");
    // Comes first because the totals may read the freight and the test further down reads
    // PERCENTUAL_BASE.
    AbreParametrosEFrete(Form, seq);
    PrintBlock(grid, f.totais, nota);
    PrintBlock(grid, f.transportador, nota);

    // A customer without a state takes the foreign block and ends here with false; linha is not
    // changed, and neither summary nor price table prints.
    if (Texto(cab, "UF_CLIENTE").empty()) {
        PrintBlock(grid, f.exterior, LeExterior(seq, Numero(cab, "SEQUENCIAL_PEDIDO"), tag));
        return false;
    }
    if (Numero(Form.Q_Parametros, "PERCENTUAL_BASE") == 0)
        ImprimeResumo(nota, f.linhaResumo, f.colunaResumo, linha);
    if (f.aposResumo)
        f.aposResumo(nota, linha);
    // Moves the heading down when the summary ended exactly on its line. With linhaPauta at 60, a
    // linha of 60 gives H = 61 and rows from 62; a linha of 58 gives H = 60.
    const int H = linha == f.linhaPauta ? f.linhaPauta + 1 : f.linhaPauta;
    linha = H;
    // An invoice of several sheets gets one row less at the bottom than one with a single sheet.
    ImprimePauta(nota, tag, H, nota.folhas == 1 ? f.fundoPauta : f.fundoPauta - 1, linha);
    return true;
}
// Measures only the tables defined here, against the width the calling layout passes; that
// layout's own blocks need their own check.
std::vector<printgrid::Overrun> larguras::familia(int colunas)
{
    return Excessos(colunas, kPauta, kResumo, kTotaisHarvel);
}

} // namespace nota_saida
