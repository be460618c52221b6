/*
 * Composes an outgoing invoice on a character grid at the positions a layout supplies, and offers
 * the separate pieces to other forms. ImprimeFormularioPagina hands the numbering run a callback,
 * and ImprimeNotaPagina then fills the page from header to stub. The pieces share the host form's
 * grid and queries, so each one depends on which query is open and where its cursor stands. A
 * running line passes from the items to the observation lines and the freight line, with a count
 * beside it that limits them to 20. Excessos measures a layout's blocks against its page width
 * without printing.
 */
#include "print/outgoing/NotaSaidaDunmere.h"

#include "frame/Rotinas.h"
#include "frame/U_ZEPRA_Texto.h"
#include "platform/db/Block.h"
#include "platform/db/DBError.h"
#include "platform/db/Database.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/SysUtils.h"

namespace nota_saida {

using printgrid::Base;
using printgrid::Block;
using printgrid::Complete;
using printgrid::First;
using printgrid::Mask;
using printgrid::PadLeft;
using printgrid::PadRight;
using printgrid::PrintBlock;

namespace {

constexpr const char* kBanco = "Data_Base";
constexpr const char* kValor = "###,###,##0.00";

} // namespace

// --- Pieces both Dunmere forms print alike ------------------------------------

rtl::Variant PesoOuQuantidade(const ItemNota& item)
{
    // The mask follows the way the item is priced: a weight of 12.5 gives "12.50", while a
    // quantity of 5 gives "005" and one of 12.5 gives "012.5", since # places drop out when they
    // have no digit.
    if (PorPeso(item))
        return rtl::Variant(rtl::FormatFloat("#####.00", Numero(item.q, "PESO_LIQUIDO")));
    return rtl::Variant(rtl::FormatFloat("00#.###", Numero(item.q, "QUANTIDADE")));
}

bool PorPeso(const ItemNota& item)
{
    // A null invoicing unit is what marks an item as priced by weight; PorUnidadePropria is the
    // exact negation, so an item answers to one of the two and never to both.
    return Nulo(item.q, "CODIGO_UNIDADE_MEDIDA_FATURAM");
}

bool PorUnidadePropria(const ItemNota& item)
{
    return !PorPeso(item);
}

bool QuantidadeInformada(const ItemNota& item)
{
    return Numero(item.q, "QUANTIDADE") != 0;
}

std::function<rtl::Variant(const TituloNota&)> CampoTitulo(const char* campo)
{
    // The lambda keeps the pointer, not a copy of the text, so campo must outlive the block that
    // uses it; a string literal does.
    return [campo](const TituloNota& t) { return Valor(t.q, campo); };
}

void ImprimeTitulos(TF_Nota_Faturada& Form, const Block<TituloNota>& bloco, const std::vector<Vaga>& vagas,
                    int linhaBase)
{
    db::TQuery& q = Form.Q_Fatura;
    // Closed before the parameter changes, so that Open runs the query again for this invoice
    // rather than keeping the previous one's titles.
    q.Close();
    q.ParamByName("Sequencial_Nota_Saida").AsFloat(Numero(Form.Q_Imprime_Nota, "SEQUENCIAL_NOTA_SAIDA"));
    q.Open();
    std::size_t i = 0;
    for (q.First(); !q.Eof() && i < vagas.size(); q.Next(), ++i) {
        Vaga vaga = vagas[i];
        vaga.linha += linhaBase;
        PrintBlock(Form.PrintGrid, bloco, TituloNota{q, vaga});
    }
}

std::string NomeProdutor(db::TQuery& notaFiscal, bool conheceOmberly)
{
    // Fixed names take precedence over the stored company name for these codes. Code 9 without
    // conheceOmberly falls through to RAZAO_SOCIAL_EMPRESA like any other company.
    const double empresa = Numero(notaFiscal, "CODIGO_EMPRESA");
    if (empresa == 2)
        return "FRIGORIFICO KRASTEL S/A";
    if (empresa == 6)
        return "IND. COM. ALIM. VELMORA LTDA";
    if (empresa == 9 && conheceOmberly)
        return "OMBERLY IND. COM. ALIM. LTDA.";
    return Texto(notaFiscal, "RAZAO_SOCIAL_EMPRESA");
}

std::string LinhaProdutor(TF_Nota_Faturada& Form, bool conheceOmberly)
{
    db::TQuery& lista = Form.Q_Nota_Fiscal;
    // The empty string is the signal on which ImprimeProdutor prints nothing. The row comes from
    // the host's list, not from Q_Imprime_Nota, so the list must stand on the invoice being
    // printed.
    if (Nulo(lista, "SIF"))
        return {};
    return "MERCADORIA PRODUZIDA POR " + NomeProdutor(lista, conheceOmberly) + " SIF " + Texto(lista, "SIF");
}

std::vector<std::string> SegmentosObservacao(const std::string& texto)
{
    const std::string dobrado = RemoveAcentos(texto);
    // Text without a carriage return goes back whole, line feeds included. Otherwise "A\r\nB"
    // gives "A" and "B", and a closing carriage return adds an empty last segment that still takes
    // a line. The result holds at least one segment, even for empty text.
    if (dobrado.find('\r') == std::string::npos)
        return {dobrado};
    std::vector<std::string> segmentos(1);
    for (char c : dobrado) {
        if (c == '\n')
            continue;
        if (c == '\r')
            segmentos.emplace_back();
        else
            segmentos.back() += c;
    }
    return segmentos;
}

std::string NomeMotorista(double sequencialRomaneio, const std::string& tag)
{
    // Both the load and its driver must be found by the inner join; a load without a driver gives
    // no row and therefore an empty name.
    db::TQuery q(kBanco);
    q.SQL.Add(Marca("SELECT", tag) + " F.NOME NOME_MOTORISTA");
    q.SQL.Add("   FROM ZEPRA_VEN.ROMANEIO R");
    q.SQL.Add("   JOIN ZEPRA_RH.FUNCIONARIO F ON F.CODIGO_FUNCIONARIO = R.CODIGO_MOTORISTA");
    q.SQL.Add("  WHERE R.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO");
    q.ParamByName("SEQUENCIAL_ROMANEIO").AsFloat(sequencialRomaneio);
    q.Open();
    return q.IsEmpty() ? std::string() : Texto(q, "NOME_MOTORISTA");
}

namespace {

// One row of the fiscal price block together with the position it prints at; ImprimePautaFiscal
// moves a single instance down the lines and across the columns.
struct PautaLinha {
    int linha = 0;
    int colunaCodigo = 0;
    int colunaPreco = 0;
    std::string codigo;
    double preco = 0;
};

// Line and columns are read from the row itself instead of being fixed, because the listing can
// continue in a further column.
const Block<PautaLinha> kPautaLinha{"pauta fiscal", {
    {.line = [](const PautaLinha& p) { return p.linha; }, .column = [](const PautaLinha& p) { return p.colunaCodigo; },
     .content = [](const PautaLinha& p) { return rtl::Variant(p.codigo); }, .format = {PadLeft(7)}},
    {.line = [](const PautaLinha& p) { return p.linha; }, .column = [](const PautaLinha& p) { return p.colunaPreco; },
     .content = [](const PautaLinha& p) { return rtl::Variant(p.preco); }, .format = {Mask("#,###,##0.00"), PadLeft(12)}},
}};

} // namespace

void ImprimePautaFiscal(TF_Nota_Faturada& Form, const std::string& tag, const BlocoPauta& bloco)
{
    // Stays 0 when the configuration has no row, and the price lookup then runs with table 0. The
    // inner scope ends the configuration query before the items are walked.
    double tabela = 0;
    {
        db::TQuery q(kBanco);
        q.SQL.Add("SELECT " + tag + " C.tabela_pauta  ");
        q.SQL.Add("  FROM zepra.config_zepra C");
        q.Open();
        if (!q.IsEmpty())
            tabela = Numero(q, "tabela_pauta");
    }
    TPrintGrid& grid = Form.PrintGrid;
    db::TQuery& itens = Form.Q_Item_Nota;
    db::TQuery& pauta = Form.Q_VerificaPauta;
    // The line starts on the heading, one above the first product, because the loop advances it
    // before printing.
    PautaLinha p{bloco.cabecalho, bloco.colunaCodigo, bloco.colunaPreco, {}, 0};
    int contados = 0;
    bool titulo = false;
    for (itens.First(); !itens.Eof(); itens.Next()) {
        pauta.Close();
        pauta.ParamByName("Sequencial_Produto").Value(Valor(itens, "Sequencial_Produto"));
        pauta.ParamByName("Sequencial_Tabela_Preco").AsFloat(tabela);
        pauta.Open();
        // The fiscal price must be strictly above the unit price; an equal price, or a product
        // missing from the table, is passed over and not counted.
        if (pauta.IsEmpty() || Numero(pauta, "PRECO") <= Numero(itens, "VALOR_UNITARIO"))
            continue;
        ++contados;
        if (p.linha >= bloco.fundo || contados > 12)
            continue;
        // The comparison uses the line before the increment. With heading 50, bottom 53 and
        // restart 50, the heading goes on 50 and products on 51, 52 and 53; the fourth product
        // starts the next column, where the column heading repeats on 50 but "Pauta Fiscal:" does
        // not.
        if (p.linha++ == bloco.cabecalho) {
            if (!titulo)
                grid.Imp(bloco.cabecalho - 1, bloco.colunaCodigo, "Pauta Fiscal:");
            titulo = true;
            grid.Imp(bloco.cabecalho, p.colunaCodigo, "Produto   Valor Pauta");
        }
        p.codigo = Texto(itens, "CODIGO_PRODUTO");
        p.preco = Numero(pauta, "PRECO");
        PrintBlock(grid, kPautaLinha, p);
        if (p.linha + 1 > bloco.fundo) {
            p.linha = bloco.reinicio;
            p.colunaCodigo += bloco.passo;
            p.colunaPreco += bloco.passo;
        }
    }
}

void ImprimeResumoIcms(TF_Nota_Faturada& Form, const Block<Linha>& bloco, int linha)
{
    db::TQuery& q = Form.Q_Resumo;
    // Reopened for the current invoice. The line is the function's own copy, so the caller's
    // position does not move, and there is no limit on the rows printed.
    q.Close();
    q.ParamByName("Sequencial_nota_saida").AsFloat(Numero(Form.Q_Imprime_Nota, "SEQUENCIAL_NOTA_SAIDA"));
    q.Open();
    for (q.First(); !q.Eof(); q.Next())
        PrintBlock(Form.PrintGrid, bloco, Linha{q}, linha++);
}

void ImprimeLinhasItens(TF_Nota_Faturada& Form, bool suframa, const BlocosItem& blocos, int& linha,
                        const std::function<void()>& avanca, const std::function<void(double)>& soma)
{
    TPrintGrid& grid = Form.PrintGrid;
    db::TQuery& itens = Form.Q_Item_Nota;
    // There is no First here: the walk begins at the current row, so the caller must have just
    // opened or rewound the query. Because avanca comes before printing, linha enters as the line
    // before the first item: 20 puts it on 21.
    for (; !itens.Eof(); itens.Next()) {
        avanca();
        const ItemNota item{itens, suframa};
        switch (TipoDaLinha(itens)) {
        case TipoLinha::Produto:
            PrintBlock(grid, *blocos.produto, item, linha);
            // An empty function tests false, so a form that keeps no running total passes {}.
            // Observation rows do not add to the sum.
            if (soma)
                soma(Numero(itens, "TOTAL_ITEM"));
            break;
        case TipoLinha::Observacao: {
            if (blocos.porLinha) {
                // The text helper moves a copy of the line, and avanca is then called until linha
                // catches up, so the caller's own count includes the extra lines. From 21 with the
                // text ending on 23, that is two more calls.
                int ultima = linha;
                ImprimeTextoPorLinha(grid, Texto(itens, "OBSERVACAO_CORPO"), ultima, blocos.colunaObservacao);
                while (linha < ultima)
                    avanca();
                PrintBlock(grid, *blocos.observacao, item, linha);
                break;
            }
            const std::vector<std::string> segmentos = SegmentosObservacao(Texto(itens, "OBSERVACAO_CORPO"));
            for (std::size_t i = 0; i < segmentos.size(); ++i) {
                // The first segment uses the line the row's own avanca already took, so three
                // segments cost three lines in all.
                if (i > 0)
                    avanca();
                grid.Imp(linha, blocos.colunaObservacao, segmentos[i]);
            }
            // Printed after the loop, so the amounts of the observation row land on the line of
            // its last segment.
            PrintBlock(grid, *blocos.observacao, item, linha);
            break;
        }
        case TipoLinha::Texto:
            PrintBlock(grid, *blocos.texto, item, linha);
            if (soma)
                soma(Numero(itens, "TOTAL_ITEM"));
            break;
        }
    }
}

void ImprimeProdutor(TF_Nota_Faturada& Form, bool conheceOmberly, Posicao posicao, bool fatiado)
{
    const std::string produtor = LinhaProdutor(Form, conheceOmberly);
    if (produtor.empty())
        return;
    if (fatiado) {
        // A local copy, since the slicing helper moves the line it is given. The slices cover
        // characters 1 to 144; anything longer is cut off.
        int l = posicao.linha;
        ImprimeTextoFatiado(Form.PrintGrid, produtor, l,
                            {{1, 48, posicao.coluna}, {49, 96, posicao.coluna}, {97, 144, posicao.coluna}});
    } else {
        Form.PrintGrid.Imp(posicao.linha, posicao.coluna, produtor);
    }
}

void ImprimeQuadroFiscal(TF_Nota_Faturada& Form, const std::string& tag, bool suframa, const QuadroFiscal& quadro)
{
    db::TQuery& cab = Form.Q_Imprime_Nota;
    // The SUFRAMA registration excludes the other two pieces. The ICMS summary also depends on
    // PERCENTUAL_BASE, so Q_Parametros must be open by now; the fiscal price block does not look
    // at it.
    if (suframa) {
        Form.PrintGrid.Imp(quadro.suframa.linha, quadro.suframa.coluna, "CADASTRO SUFRAMA Nº " + Texto(cab, "SUFRAMA"));
    } else if (!Texto(cab, "UF_CLIENTE").empty()) {
        if (quadro.resumo && Numero(Form.Q_Parametros, "PERCENTUAL_BASE") == 0)
            ImprimeResumoIcms(Form, *quadro.resumo, quadro.linhaResumo);
        if (quadro.pauta)
            ImprimePautaFiscal(Form, tag, *quadro.pauta);
    }
}

void ImprimeMotorista(TF_Nota_Faturada& Form, const std::string& tag, Posicao posicao, int corte)
{
    // The cut counts the label too: "Motorista: " takes 11 characters, so a corte of 30 leaves 19
    // for the name.
    const std::string motorista = NomeMotorista(Numero(Form.Q_Imprime_Nota, "SEQUENCIAL_ROMANEIO"), tag);
    if (!motorista.empty())
        Form.PrintGrid.Imp(posicao.linha, posicao.coluna, rtl::Copy("Motorista: " + motorista, 1, corte));
}

void ExcessosTitulos(const std::string& nome, const std::vector<Vaga>& vagas, int colunas,
                     std::vector<printgrid::Overrun>& todos)
{
    // Ten characters from column valor end at valor + 9: on a page of 132 columns a value at 123
    // just fits, and one at 124 is reported as ending at 133.
    for (std::size_t i = 0; i < vagas.size(); ++i)
        if (vagas[i].valor + 9 > colunas)
            todos.push_back({nome + " títulos", int(i), vagas[i].valor, vagas[i].valor + 9});
}

// --- The single-page form ---------------------------------------------------

namespace {

// The amount in words from line 25, in three pieces of 80; the last line it took.
int ImprimeExtenso(TF_Nota_Faturada& Form)
{
    Form.Extenso1.SetValue(Numero(Form.Q_Imprime_Nota, "VALOR_TOTAL"));
    Form.TextoExtenso = rtl::AnsiUpperCase(Form.Extenso1.Text());
    int linha = 25;
    bool primeira = true;
    for (int de : {1, 81, 161}) {
        const std::string pedaco = rtl::Copy(Form.TextoExtenso, de, 80);
        if (pedaco.empty())
            continue;
        if (!primeira)
            ++linha;
        primeira = false;
        Form.PrintGrid.Imp(linha, 14, RemoveAcentos(pedaco));
    }
    return linha;
}

void ImprimeClassificacoes(TPrintGrid& grid, const Ncm& ncm, int linha, const std::vector<int>& colunas)
{
    // The layout must give four columns; at() throws on a shorter list instead of reading past its
    // end.
    PrintBlock(grid, RodapeNcm(colunas.at(0), colunas.at(1), colunas.at(2), colunas.at(3)), ncm, linha);
}

} // namespace

void ImprimeFormularioPagina(TF_Nota_Faturada& Form, const FormularioPagina& formulario)
{
    RoteiroNumerado roteiro;
    roteiro.tag = formulario.tag;
    roteiro.marcaNumeracao = formulario.marcaNumeracao;
    roteiro.geometria = formulario.geometria;
    // The callback refers to the layout without copying it, so formulario must stay alive for the
    // whole run.
    roteiro.imprimeNota = [&formulario](TF_Nota_Faturada& F) { ImprimeNotaPagina(F, formulario); };
    ImprimeNotasNumeradas(Form, roteiro);
}

void ImprimeNotaPagina(TF_Nota_Faturada& Form, const FormularioPagina& f)
{
    TPrintGrid& grid = Form.PrintGrid;
    db::TQuery& cab = Form.Q_Imprime_Nota;
    const double seq = Numero(cab, "SEQUENCIAL_NOTA_SAIDA");
    const Nota nota{Form, cab};
    const bool suframa = AplicaSuframa(cab);

    PrintBlock(grid, *f.cabecalho, nota);
    // Without the amount in words the base is 0 and the layout's title places are absolute; with
    // it they count from the last line the words took, so the titles move down when the words
    // wrap.
    const int linhaExtenso = f.extenso ? ImprimeExtenso(Form) : 0;
    ImprimeTitulos(Form, *f.titulo, f.vagas, linhaExtenso);

    // Items: every row counts, and every further segment of an observation row.
    AbreItens(Form, seq);
    db::TQuery& itens = Form.Q_Item_Nota;
    int linha = f.linhaItens;
    int contadas = 0;
    // Both counters advance together: linha says where to print, contadas how much of the 20-line
    // allowance is used. The empty last argument means that no total is summed.
    ImprimeLinhasItens(Form, suframa, {f.produto, f.texto, f.observacao, f.colunaTexto, f.textoPorLinha}, linha,
                       [&] {
                           ++linha;
                           ++contadas;
                       },
                       {});

    // Observation lines: three pieces at most of each.
    AbreObservacoes(Form, seq);
    // Leaves the last item line, which is already printed on.
    ++linha;
    const int n = f.pedacoObservacao;
    // With pieces of 50 the slices are characters 1 to 50, 51 to 100 and 101 to 150, all at the
    // text column.
    const Fatias fatias{{1, n, f.colunaTexto}, {n + 1, 2 * n, f.colunaTexto}, {2 * n + 1, 3 * n, f.colunaTexto}};
    db::TQuery& obs = Form.Q_Observacao;
    for (obs.First(); !obs.Eof(); obs.Next()) {
        const int antes = linha;
        ImprimeTextoFatiado(grid, Texto(obs, "OBSERVACAO"), linha, fatias);
        // Counts however many lines the helper moved, so a long observation uses more of the
        // allowance than a short one.
        contadas += linha - antes;
    }

    if (f.freteCif) {
        // A blank line sets the freight apart while there is room; it is not counted. From 19
        // counted lines on, the freight prints without that gap.
        if (contadas < 19)
            ++linha;
        if (Numero(cab, "FRETE") > 0) {
            ++contadas;
            grid.Imp(linha, f.colunaTexto, TextoFreteCif(cab));
        }
    }
    // Exactly 20 lines pass; 19 lines and a freight line fit, 20 and a freight line throw. The
    // items are already on the grid by then, but the totals and all that follows are not.
    if (contadas > 20)
        throw ItensExcedidos{contadas, 20};

    // Must come before the fiscal box below, which reads Q_Parametros.
    AbreParametrosEFrete(Form, seq);
    PrintBlock(grid, *f.totais, nota);
    if (f.aposTotais)
        f.aposTotais(Form);

    if (f.produtor.linha)
        ImprimeProdutor(Form, false, f.produtor, f.produtorFatiado);
    // The fiscal price block is passed even when the layout leaves it at zeros; ImprimePautaFiscal
    // then prints nothing.
    ImprimeQuadroFiscal(Form, f.tag, suframa, {f.suframa, f.resumo, f.linhaResumo, &f.pauta});
    if (f.linhaClassificacao)
        ImprimeClassificacoes(grid, LeNcm(seq, f.tag), f.linhaClassificacao, f.colunasClassificacao);
    if (f.motorista.linha)
        ImprimeMotorista(Form, f.tag, f.motorista, f.corteMotorista);

    if (f.canhoto)
        PrintBlock(grid, *f.canhoto, nota);

    if (f.segundaVia) {
        PrintBlock(grid, *f.segundaVia, nota);
        int l = f.linhaSegundaVia;
        // First is needed because the earlier walks left the query at its end. The line moves for
        // every row but only products print: product, observation, product land on the first and
        // third lines. Further segments of an observation take no line here.
        for (itens.First(); !itens.Eof(); itens.Next()) {
            ++l;
            if (TipoDaLinha(itens) == TipoLinha::Produto)
                PrintBlock(grid, *f.produtoSegundaVia, ItemNota{itens, suframa}, l);
        }
    }
}

std::vector<printgrid::Overrun> Excessos(const FormularioPagina& f)
{
    const int colunas = f.geometria.colunas;
    // These six blocks are dereferenced untested, so a layout must set them all. The optional ones
    // are tested below, and a second copy must bring its product block along with its heading.
    std::vector<printgrid::Overrun> todos =
        Excessos(colunas, *f.cabecalho, *f.titulo, *f.produto, *f.texto, *f.observacao, *f.totais);
    auto junta = [&](const std::vector<printgrid::Overrun>& mais) { todos.insert(todos.end(), mais.begin(), mais.end()); };
    if (f.resumo)
        junta(Excessos(colunas, *f.resumo));
    if (f.canhoto)
        junta(Excessos(colunas, *f.canhoto));
    if (f.segundaVia)
        junta(Excessos(colunas, *f.segundaVia, *f.produtoSegundaVia));
    ExcessosTitulos(f.nome, f.vagas, colunas, todos);
    return todos;
}

// The titles of the single-page forms, the value right-aligned in ten.
const Block<TituloNota> kTituloPagina{"títulos", {
    {.line = [](const TituloNota& t) { return t.vaga.linha; }, .column = [](const TituloNota& t) { return t.vaga.numero; },
     .content = CampoTitulo("numero_titulo")},
    {.line = [](const TituloNota& t) { return t.vaga.linha; },
     .column = [](const TituloNota& t) { return t.vaga.vencimento; },
     .content = [](const TituloNota& t) { return rtl::Variant(Data(t.q, "data_vencimento")); }},
    {.line = [](const TituloNota& t) { return t.vaga.linha; }, .column = [](const TituloNota& t) { return t.vaga.valor; },
     .content = CampoTitulo("valor"), .format = {Mask(kValor), Complete(10)}},
}};


// The rows Fardel's and Kelbrin's forms print alike.
const Block<ItemNota> kTextoFardelKelbrin{"linha de desconto ou lacre", {
    {.line = Base(), .column = 16, .content = CampoItem("DESCRICAO"), .format = {First(50)}},
    {.line = Base(), .column = 122, .content = CampoItem("TOTAL_ITEM"), .format = {Mask(kValor), Complete(10)},
     .condition = TotalPositivo},
}};

// Holds just the amount; the observation text itself is printed by ImprimeLinhasItens, which
// places this block on the text's last line.
const Block<ItemNota> kObservacaoFardelKelbrin{"linha de observação", {
    {.line = Base(), .column = 122, .content = CampoItem("DESCONTO_SUFRAMA"), .format = {Mask(kValor), Complete(10)},
     .condition = DescontoSuframa},
}};

// The padded widths keep the fields apart: 54 to 60, 63 to 74, 76 to 93 and 95 to 106, with the
// rate from 111. A wider mask or pad has to respect the next column.
const Block<Linha> kResumoFardelKelbrin{"resumo do ICMS", {
    {.line = Base(), .column = 54, .content = CampoLinha("CODIGO_NATUREZA_OPERACAO"), .format = {PadLeft(7)}},
    {.line = Base(), .column = 63, .content = CampoLinha("BASE_CALCULO"), .format = {Mask("#,###,##0.00"), PadLeft(12)}},
    {.line = Base(), .column = 76, .content = CampoLinha("OBSERVACAO"), .format = {PadRight(18)}},
    {.line = Base(), .column = 95, .content = CampoLinha("IMPOSTO_DEBITADO"), .format = {Mask("#,###,##0.00"), PadLeft(12)}},
    {.line = Base(), .column = 111, .content = CampoLinha("Aliquota"), .format = {Mask("##0.00")}},
}};

} // namespace nota_saida
