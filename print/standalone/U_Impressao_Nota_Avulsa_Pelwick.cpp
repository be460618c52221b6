/*
 * Prints three related invoice forms, Pelwick, Ombrel and Trumel, from shared queries, helpers and
 * run settings. An entry function builds its queries once, fills a Roteiro and gives
 * ImprimeNotasAvulsas a callback that writes one document. The callback opens the items by the
 * document's key, counts their lines, prints the header and then walks the items. A Transporte
 * object holds the current line and running total through that walk and calls the form's quebra to
 * strike out the totals, start a sheet and repeat the header. The body text, the totals and the
 * closing notes follow the last item. Positions are kept in constant blocks, which the width check
 * reads too.
 */
#include "print/standalone/U_Impressao_Nota_Avulsa_Pelwick.h"

#include "frame/Rotinas.h"
#include "frame/U_ZEPRA.h"
#include "frame/U_ZEPRA_Texto.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/SysUtils.h"
#include "print/EntryPoints.h"
#include "print/outgoing/CaixasPelwick.h"
#include "print/standalone/U_Impressao_Nota_Avulsa.h"

namespace nota_avulsa {
namespace {

using printgrid::Base;
using printgrid::Block;
using printgrid::First;
using printgrid::Mask;
using printgrid::PadLeft;
using printgrid::PrintBlock;

constexpr const char* kBanco = "Data_Base";
// Goes into the SQL of the Pelwick form's document and title queries; the other two forms pass an
// empty tag.
constexpr const char* kTag = "/*PRG #6418*/";
constexpr const char* kValor = "###,###,##0.00";
constexpr int kCorteObservacao = 55;   // a product observation longer than this takes two lines

// What the three forms read of a document: the shared query with the
// customer's entity outer-joined and a rural property's own registration.
Consulta ConsultaPlanta(const std::string& tag, const std::string& endereco)
{
    Consulta c;
    c.tag = tag;
    c.nomeEntidade = true;
    c.enderecoPropriedade = endereco;
    c.inscricaoPropriedade = true;
    c.entidadeOpcional = true;
    return c;
}

// The items with their product's observation, the material's lot control
// and the product's line.
void MontaItensPlanta(db::TQuery& q, bool tipo = false)
{
    q.SQL.Clear();
    q.SQL.Add("SELECT NS.CODIGO_PRODUTO, NS.DESCRICAO,");
    // An item whose unit is '0' comes back with quantity and unit price 0, while its total value
    // is kept. A null unit matches neither comparison and takes both ELSE branches: the quantity
    // stays and the unit price is 0.
    q.SQL.Add("       CASE WHEN NS.CODIGO_UNIDADE_MEDIDA = '0' THEN 0 ELSE NS.QUANTIDADE END QUANTIDADE, NS.PESO,");
    q.SQL.Add("       (CASE WHEN (NS.CODIGO_UNIDADE_MEDIDA <> '0') THEN NS.VALOR_UNITARIO ELSE 0 END) VALOR_UNITARIO,");
    q.SQL.Add("       NS.VALOR_TOTAL, NS.INSS, NS.IRRF, NS.IPI, NS.ICMS, NS.CODIGO_SITUACAO_TRIBUTARIA,");
    q.SQL.Add("       NS.CODIGO_UNIDADE_MEDIDA, P.OBSERVACAO, M.UTILIZA_LOTE_VALIDADE, L.DESCRICAO NOME_LINHA");
    if (tipo)
        q.SQL.Add("     , NS.TIPO");
    q.SQL.Add("  FROM ZEPRA_MAT.ITEM_NOTA_SERVICO NS");
    // Left joins keep an item that has no product, material or product line; its observation and
    // lot flag then come back null.
    q.SQL.Add("  LEFT JOIN ZEPRA_VEN.PRODUTO P ON P.CODIGO_PRODUTO = NS.CODIGO_PRODUTO");
    q.SQL.Add("  LEFT JOIN ZEPRA_MAT.V_MATERIAL M ON M.CODIGO_MATERIAL = P.CODIGO_MATERIAL");
    q.SQL.Add("  LEFT JOIN ZEPRA_VEN.LINHA L ON L.SEQUENCIAL_LINHA = P.SEQUENCIAL_LINHA");
    q.SQL.Add(" WHERE NS.SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA");
    q.SQL.Add(tipo ? " ORDER BY NS.TIPO, NS.SEQUENCIAL_ITEM_NOTA_SERVICO" : " ORDER BY NS.SEQUENCIAL_ITEM_NOTA_SERVICO");
}

// The titles by their current due date.
void MontaTitulos(db::TQuery& q, const std::string& tag)
{
    q.SQL.Clear();
    // With no tag the statement opens with a plain SELECT; otherwise the tag sits right after the
    // word.
    q.SQL.Add((tag.empty() ? std::string("SELECT") : "SELECT " + tag)
              + " T.SEQUENCIAL_TITULO_RECEBER, T.NUMERO_TITULO, T.DATA_VENCIMENTO, T.VALOR");
    q.SQL.Add("  FROM ZEPRA_FIN.RELACIONAMENTO_TITULO_RECEBER R");
    q.SQL.Add("  JOIN ZEPRA_FIN.TITULO_RECEBER T ON T.SEQUENCIAL_TITULO_RECEBER = R.SEQUENCIAL_TITULO_RECEBER");
    q.SQL.Add(" WHERE R.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA");
    // The forms print at most four titles, so this order decides which: those with the earliest
    // due dates.
    q.SQL.Add(" ORDER BY T.DATA_VENCIMENTO, T.NUMERO_TITULO");
}

// The product observation's lines: whole up to 55 characters, else
// characters 1-55 and 56-155.
std::vector<std::string> LinhasObservacao(const std::string& observacao, bool semAcentos)
{
    const std::string texto = semAcentos ? Descricao(observacao) : observacao;
    // A text of 60 characters gives lines of 55 and 5. One of 200 gives 55 and 100, and its last
    // 45 characters are not printed. There is at least one line in the result, even for an empty
    // text, so callers test for null first.
    if (rtl::Length(texto) <= kCorteObservacao)
        return {texto};
    return {rtl::Copy(texto, 1, kCorteObservacao), rtl::Copy(texto, kCorteObservacao + 1, 100)};
}

// Every line the items write: each item's own, and its observation's. The
// further pieces of a description are added as they are written.
struct Contagem {
    int linhas = 0;
    bool lote = false;   // an item with an observation is of a lot-controlled material
};
// Walks the whole result before anything is printed, because Transporte takes the number of lines
// when it is created. A description counts as one line here; PedacosSeguintes adds the others
// through CresceLinhas.
Contagem ContaItens(db::TQuery& itens)
{
    Contagem c;
    for (itens.First(); !itens.Eof(); itens.Next()) {
        ++c.linhas;
        if (Nulo(itens, "OBSERVACAO"))
            continue;
        c.linhas += int(LinhasObservacao(Texto(itens, "OBSERVACAO"), false).size());
        if (Texto(itens, "UTILIZA_LOTE_VALIDADE") == "S")
            c.lote = true;
    }
    // The print loops begin at the current row and stop at Eof, so without this return to the
    // first row they would print no item.
    itens.First();
    return c;
}

// The carried total goes on the line the next piece would take; the
// brought-forward one on the first item line of the next sheet.
nota_saida::RegraTransporte Regra(int linhasPorFolha, int primeiraLinha, int colunaDeTransporte)
{
    return {.linhasPorFolha = linhasPorFolha, .linhaInicial = primeiraLinha, .passo = false,
            .deTransporte = [colunaDeTransporte](TPrintGrid& g, int linha, double total) {
                g.Imp(linha, colunaDeTransporte, "DE TRANSPORTE ..... " + rtl::FormatFloat("###,###,##0.00", total));
            },
            .aTransportar = [](TPrintGrid& g, int linha, double total) {
                // Writes one line above the line it is given.
                g.Imp(linha - 1, 28, "A TRANSPORTAR....    " + rtl::FormatFloat("##,###,##0.00", total));
            }};
}

// A description's pieces of `largura` characters after the first, at most
// `pecas` in all, each on a line of its own checked first.
void PedacosSeguintes(TPrintGrid& grid, const std::string& descricao, int largura, int pecas, int coluna,
                      nota_saida::Transporte& t, const std::function<void(int)>& quebra)
{
    for (int pedaco = 1; pedaco < pecas && rtl::Length(descricao) > largura * pedaco; ++pedaco) {
        ++t.Linha;
        t.ContaLinhas(1);
        // ContaItens could not foresee this line, so the expected total grows together with the
        // count of lines written.
        t.CresceLinhas(1);
        // The check comes before the writing because it may start a new sheet; the line is read
        // from t again afterwards.
        t.BreakInvoicePage(&grid, quebra);
        grid.Imp(t.Linha, coluna, rtl::Copy(descricao, largura * pedaco + 1, largura));
    }
}

// The observation's lines from the line below the description, 17 cpi.
void ObservacaoDoProduto(TPrintGrid& grid, db::TQuery& itens, int coluna, bool semAcentos, nota_saida::Transporte& t,
                         const std::function<void(int)>& quebra)
{
    // On return t.Linha is still on the last line written, so the caller has to step past it.
    for (const std::string& linha : LinhasObservacao(Texto(itens, "OBSERVACAO"), semAcentos)) {
        ++t.Linha;
        // The expected total is not raised here, unlike in PedacosSeguintes: these lines were
        // already counted before printing began.
        t.ContaLinhas(1);
        t.BreakInvoicePage(&grid, quebra);
        grid.ImpF(t.Linha, coluna, linha, printgrid::Cpi17);
    }
}

std::string NumeroCompleto(double numero)
{
    return nota_saida::SeisDigitos(numero);
}

// --- Pelwick -----------------------------------------------------------------

struct Folha {
    const Documento& d;
    // False for the document's first sheet and set to true by quebra for the later ones; Primeira
    // and Continua read it to choose between header entries.
    bool continua = false;
};

// Makes a reader that fetches the field when the block prints, from the document of that moment.
// Only the pointer is kept, in blocks that live as long as the program, so campo must be a string
// literal or last as long.
std::function<rtl::Variant(const Folha&)> C(const char* campo)
{
    return [campo](const Folha& f) { return Valor(f.d.cab, campo); };
}
std::function<rtl::Variant(const Folha&)> DataFolha(const char* campo)
{
    return [campo](const Folha& f) { return rtl::Variant(Data(f.d.cab, campo)); };
}

bool Primeira(const Folha& f) { return !f.continua; }
bool Continua(const Folha& f) { return f.continua; }

const Block<Folha> kCabecalhoPelwick{"cabeçalho", {
    {.line = 2, .column = 63, .content = "XX"},
    {.line = 2, .column = 86, .content = [](const Folha& f) { return rtl::Variant(NumeroDocumento(f.d.numero)); },
     .condition = Continua},
    {.line = 7, .column = 1, .content = C("DESCRICAO_NATUREZA_OPERACAO"), .format = {First(25)}, .condition = Primeira},
    {.line = 7, .column = 1, .content = [](const Folha& f) {
         // The text is joined before First(25) cuts it, so the code and the dash use up part of
         // the 25 characters.
         return rtl::Variant(Texto(f.d.cab, "CODIGO_NATUREZA_OPERACAO") + "-"
                             + Texto(f.d.cab, "DESCRICAO_NATUREZA_OPERACAO"));
     }, .format = {First(25)}, .condition = Continua},
    {.line = 7, .column = 33, .content = C("CODIGO_NATUREZA_OPERACAO")},
    {.line = 10, .column = 2, .content = C("NOME_CLIENTE")},
    {.line = 10, .column = 63, .content = [](const Folha& f) { return DocumentoMascarado(f.d.cab); }},
    {.line = 10, .column = 86, .content = DataFolha("DATA_EMISSAO")},
    {.line = 12, .column = 2, .content = C("ENDERECO_CLIENTE")},
    {.line = 12, .column = 48, .content = C("BAIRRO_CLIENTE")},
    {.line = 12, .column = 73, .content = C("CEP_CLIENTE")},
    {.line = 12, .column = 86, .content = DataFolha("DATA_SAIDA")},
    {.line = 14, .column = 2, .content = C("CIDADE_CLIENTE")},
    {.line = 14, .column = 45, .content = C("FONE_CLIENTE")},
    {.line = 14, .column = 59, .content = C("UF_CLIENTE")},
}};

// An installment at its place (0 to 3).
struct Parcela {
    db::TQuery& q;
    int lugar = 0;
    // Trumel passes 16 here; Pelwick keeps the default.
    int primeira = 17;   // the line of the first title
};
int ColunaParcela(const Parcela& p, int esquerda, int direita)
{
    return p.lugar < 2 ? esquerda : direita;
}

const Block<Parcela> kParcela{"parcela", {
    {.line = [](const Parcela& p) { return p.primeira + p.lugar % 2; },
     .column = [](const Parcela& p) { return ColunaParcela(p, 2, 50); },
     .content = [](const Parcela& p) { return Valor(p.q, "NUMERO_TITULO"); }},
    {.line = [](const Parcela& p) { return p.primeira + p.lugar % 2; },
     .column = [](const Parcela& p) { return ColunaParcela(p, 17, 65); },
     .content = [](const Parcela& p) { return rtl::Variant(Data(p.q, "DATA_VENCIMENTO")); }},
    {.line = [](const Parcela& p) { return p.primeira + p.lugar % 2; },
     .column = [](const Parcela& p) { return ColunaParcela(p, 31, 78); },
     .content = [](const Parcela& p) { return Valor(p.q, "VALOR"); }, .format = {Mask(kValor), PadLeft(15)}},
}};

// Keeps the code column blank on a row typed without a product.
bool ComProduto(const Linha& l)
{
    return !Nulo(l.q, "CODIGO_PRODUTO");
}

// Used by the Trumel form for its goods as well, so a change here moves both. The first
// description piece, 36 characters at column 7, goes with the 36 and 7 that both forms pass to
// PedacosSeguintes.
const Block<Linha> kItemPelwick{"linha de item", {
    {.line = Base(), .column = 1, .content = CampoLinha("CODIGO_PRODUTO"), .format = {Mask("#####"), PadLeft(5)},
     .condition = ComProduto},
    {.line = Base(), .column = 48, .content = CampoLinha("CODIGO_SITUACAO_TRIBUTARIA")},
    {.line = Base(), .column = 52, .content = CampoLinha("CODIGO_UNIDADE_MEDIDA"), .format = {First(3)}},
    {.line = Base(), .column = 53, .content = CampoLinha("QUANTIDADE"), .format = {Mask("00#.###"), PadLeft(7)}},
    {.line = Base(), .column = 65, .content = CampoLinha("VALOR_UNITARIO"), .format = {Mask("###,##0.0000"), PadLeft(8)}},
    {.line = Base(), .column = 79, .content = CampoLinha("VALOR_TOTAL"), .format = {Mask(kValor), PadLeft(10)}},
    {.line = Base(), .column = 94, .content = CampoLinha("ICMS"), .format = {Mask("#0")}},
    {.line = Base(), .column = 7, .content = PedacoDescricao(1, 36)},
}};

// The boxes of a sheet that continues struck through, and its stub number.
struct Riscos {
    int linha, coluna, n;
};
template <std::size_t N>
Block<Documento> Riscado(const char* nome, const Riscos (&riscos)[N])
{
    Block<Documento> b{nome, {}};
    for (const Riscos& r : riscos)
        b.placements.push_back({.line = r.linha, .column = r.coluna, .content = std::string(std::size_t(r.n), '*')});
    return b;
}
const Block<Documento> kRiscadoPelwick = [] {
    Block<Documento> b{"totais riscados", {}};
    nota_saida::AcrescentaRiscosPelwick(b);
    b.placements.push_back({.line = 63, .column = 5, .content = [](const Documento& d) {
                                return rtl::Variant(NumeroCompleto(d.numero));
                            }});
    return b;
}();

const Block<Documento> kTotaisPelwick = [] {
    Block<Documento> b{"totais, transportador e volumes", {
        {.line = 44, .column = 50, .content = Campo("DESPESAS_ACESSORIAS"), .format = {Mask(kValor)}},
        {.line = 51, .column = 10, .content = TextoCampo("QUANTIDADE_VOLUMES")},
        {.line = 51, .column = 20, .content = Campo("ESPECIE_VOLUMES")},
        {.line = 51, .column = 72, .content = Campo("PESO_BRUTO"), .format = {Mask("###.000")}},
        {.line = 51, .column = 85, .content = Campo("PESO_LIQUIDO"), .format = {Mask("###.000")}},
    }};
    // Adds the boxes shared with other code to the ones listed above; Campo is passed so that they
    // read their fields from this document type.
    nota_saida::AcrescentaTotaisPelwick(b, Campo);
    return b;
}();

// Four slices of 90 characters without gaps cover the first 360 of the body text; what follows
// belongs to no slice.
const nota_saida::Fatias kCorpoPelwick{{1, 90, 7}, {91, 180, 7}, {181, 270, 7}, {271, 360, 7}};
const nota_saida::Fatias kAdicionalPelwick{{1, 42, 1, printgrid::Cpi12},
                                           {43, 84, 1, printgrid::Cpi12},
                                           {85, 126, 1, printgrid::Cpi12},
                                           {127, 168, 1, printgrid::Cpi12}};

struct Consultas {
    // The SQL is set once for the run; ImprimePelwick then opens both queries again with each
    // document's key.
    Consultas() : itens(kBanco), parcelas(kBanco)
    {
        MontaItensPlanta(itens);
        MontaTitulos(parcelas, kTag);
    }
    db::TQuery itens;
    db::TQuery parcelas;
};

void ImprimePelwick(Documento& d, Consultas& c)
{
    TPrintGrid& grid = d.grid;
    db::TQuery& cab = d.cab;
    const double seq = Numero(cab, "SEQUENCIAL_NOTA_SAIDA");
    // The parameter name must be the one written in MontaItensPlanta; the titles use a different
    // one.
    Abre(c.itens, "SEQ_NOTA", seq);
    const Contagem contagem = ContaItens(c.itens);
    PrintBlock(grid, kCabecalhoPelwick, Folha{d, false});
    // Kept out of the header block, which quebra prints again, so the registration appears on the
    // first sheet only.
    grid.Imp(14, 63, nota_saida::FormataRgInscricao(Texto(cab, "INSCRICAO_ESTADUAL_CLIENTE"), Texto(cab, "TIPO_PESSOA"),
                                                    Texto(cab, "UF_CLIENTE")));
    Abre(c.parcelas, "SEQUENCIAL_NOTA_SAIDA", seq);
    // Stops at four titles or at the end of the result, whichever comes first; a fifth title is
    // not printed.
    for (int n = 0; n < 4 && !c.parcelas.Eof(); c.parcelas.Next(), ++n)
        PrintBlock(grid, kParcela, Parcela{c.parcelas, n});

    nota_saida::Transporte t(Regra(13, 22, 1), contagem.linhas);
    t.Linha = 22;
    // The order matters: the asterisks belong to the sheet being left, so they are written before
    // NovaPagina, and the header after it. The lambda refers to this call's locals and must not
    // outlive it.
    const auto quebra = [&](int) {
        PrintBlock(grid, kRiscadoPelwick, d);
        grid.NovaPagina();
        PrintBlock(grid, kCabecalhoPelwick, Folha{d, true});
    };
    db::TQuery& itens = c.itens;
    while (!itens.Eof()) {
        // The value is added before the row prints, so if the description or observation runs on
        // to another sheet, the carried total already includes this item.
        t.Soma(Numero(itens, "VALOR_TOTAL"));
        t.ContaLinhas(1);
        PrintBlock(grid, kItemPelwick, Linha{itens}, t.Linha);
        PedacosSeguintes(grid, Descricao(Texto(itens, "DESCRICAO")), 36, 5, 7, t, quebra);
        if (!Nulo(itens, "OBSERVACAO"))
            ObservacaoDoProduto(grid, itens, 7, false, t, quebra);
        // The item's pieces and observation leave t.Linha on their last line; this moves it to the
        // next free one before the page check.
        ++t.Linha;
        itens.Next();
        // A sheet the last item fills leaves nothing to carry.
        if (!itens.Eof())
            t.BreakInvoicePage(&grid, quebra);
    }

    int linha = 36;
    nota_saida::ImprimeTextoFatiado(grid, Texto(cab, "OBSERVACOES_CORPO"), linha, kCorpoPelwick);
    PrintBlock(grid, kTotaisPelwick, d);
    if (contagem.lote) {
        int l = 54;
        for (const std::string& pedaco : DeclaracaoEmbalagem())
            grid.ImpF(l++, 2, pedaco, printgrid::Cpi17);
    } else if (!Nulo(cab, "OBSERVACOES_ADICIONAIS")) {
        const std::string adicional = JuntaLinhas(Texto(cab, "OBSERVACOES_ADICIONAIS"));
        int l = 54;
        // Up to 42 characters go out as one line in the current pitch; from 43 on, the text is cut
        // into four slices of 42 at 12 cpi, 168 characters in all.
        if (rtl::Length(adicional) <= 42)
            grid.Imp(l, 1, adicional);
        else
            nota_saida::ImprimeTextoFatiado(grid, adicional, l, kAdicionalPelwick);
    }
}

// --- Ombrel ------------------------------------------------------------------

std::function<rtl::Variant(const Documento&)> SemAcentos(const char* campo)
{
    return [campo](const Documento& d) { return rtl::Variant(RemoveAcentos(Texto(d.cab, campo))); };
}
std::function<rtl::Variant(const Documento&)> DataDoc(const char* campo)
{
    return [campo](const Documento& d) { return rtl::Variant(Data(d.cab, campo)); };
}
// The workstation's clock, as the forms always had it.
rtl::Variant Agora()
{
    // In this format nn stands for the minutes.
    return rtl::Variant(rtl::FormatDateTime("hh:nn:ss", rtl::Now()));
}
// Gives the clock the signature the blocks expect. It is called at printing, so on the Ombrel
// form, whose header has no conditions, a later sheet shows a later time.
rtl::Variant Relogio(const Documento&)
{
    return Agora();
}

// The header of every sheet, the registration as the database formats it
// in the document's `INSCRICAO_FORMATADA` read once.
struct FolhaOmbrel {
    const Documento& d;
    // Holds the finished text: the cabecalho lambda of ImprimeOmbrel formats it and the block
    // prints it as it is.
    std::string inscricao;
};
// Lets readers written for a Documento serve a block of FolhaOmbrel by passing on its document.
// The reader is moved into the closure because the block keeps it after this call.
std::function<rtl::Variant(const FolhaOmbrel&)> O(std::function<rtl::Variant(const Documento&)> f)
{
    return [f = std::move(f)](const FolhaOmbrel& x) { return f(x.d); };
}

const Block<FolhaOmbrel> kCabecalhoOmbrel{"cabeçalho", {
    {.line = 8, .column = 2, .content = O(SemAcentos("DESCRICAO_NATUREZA_OPERACAO")), .format = {First(25)}},
    {.line = 8, .column = 30, .content = O(Campo("CODIGO_NATUREZA_OPERACAO"))},
    {.line = 11, .column = 2, .content = O(SemAcentos("NOME_CLIENTE"))},
    {.line = 11, .column = 62, .content = [](const FolhaOmbrel& x) { return DocumentoMascarado(x.d.cab); }},
    {.line = 11, .column = 85, .content = O(DataDoc("DATA_EMISSAO"))},
    {.line = 13, .column = 2, .content = O(SemAcentos("ENDERECO_CLIENTE"))},
    {.line = 13, .column = 53, .content = O(SemAcentos("BAIRRO_CLIENTE"))},
    {.line = 13, .column = 71, .content = O(Campo("CEP_CLIENTE"))},
    {.line = 13, .column = 85, .content = O(DataDoc("DATA_SAIDA"))},
    {.line = 15, .column = 2, .content = O(SemAcentos("CIDADE_CLIENTE"))},
    {.line = 15, .column = 39, .content = O(Campo("FONE_CLIENTE"))},
    {.line = 15, .column = 58, .content = O(Campo("UF_CLIENTE"))},
    {.line = 15, .column = 63, .content = [](const FolhaOmbrel& x) { return rtl::Variant(x.inscricao); }},
    {.line = 15, .column = 86, .content = O(Relogio)},
}};

// A narrower row than Pelwick's, without product code, unit or ICMS. The description piece of 40
// at column 14 ends at 53, before the quantity at 57, and must match the 40 and 14 given to
// PedacosSeguintes.
const Block<Linha> kItemOmbrel{"linha de item", {
    {.line = Base(), .column = 14, .content = PedacoDescricao(1, 40)},
    {.line = Base(), .column = 57, .content = CampoLinha("QUANTIDADE"), .format = {Mask("00#.###"), PadLeft(7)}},
    {.line = Base(), .column = 69, .content = CampoLinha("VALOR_UNITARIO"), .format = {Mask("###,##0.0000"), PadLeft(8)}},
    {.line = Base(), .column = 81, .content = CampoLinha("VALOR_TOTAL"), .format = {Mask(kValor), PadLeft(10)}},
}};

constexpr Riscos kRiscosOmbrel[] = {
    {43, 2, 10}, {43, 19, 10}, {43, 72, 19},
    {46, 2, 40}, {46, 56, 1}, {46, 59, 10}, {46, 76, 12},
    {48, 2, 40}, {48, 50, 21}, {48, 73, 2}, {48, 76, 13},
    {50, 2, 7}, {50, 12, 7}, {50, 70, 10}, {50, 85, 10},
};
// Asterisks only: unlike the other two forms, this one adds no document number to a sheet that
// continues.
const Block<Documento> kRiscadoOmbrel = Riscado("totais riscados", kRiscosOmbrel);

// The ISS row's base and value (0 without one).
struct Iss {
    const Documento& d;
    double base = 0;
    double valor = 0;
};
std::function<rtl::Variant(const Iss&)> I(const char* campo)
{
    return [campo](const Iss& x) { return Valor(x.d.cab, campo); };
}
std::function<rtl::Variant(const Iss&)> ISemAcentos(const char* campo)
{
    return [campo](const Iss& x) { return rtl::Variant(RemoveAcentos(Texto(x.d.cab, campo))); };
}

// The ISS base and value come from the wrapper and the other boxes from the document's own query.
// Without an ISS row the mask prints zero amounts rather than blank boxes.
const Block<Iss> kTotaisOmbrel{"totais, transportador e volumes", {
    {.line = 43, .column = 6, .content = [](const Iss& x) { return rtl::Variant(x.base); }, .format = {Mask(kValor)}},
    {.line = 43, .column = 21, .content = [](const Iss& x) { return rtl::Variant(x.valor); }, .format = {Mask(kValor)}},
    {.line = 43, .column = 75, .content = I("VALOR_TOTAL"), .format = {Mask(kValor)}},
    {.line = 46, .column = 2, .content = ISemAcentos("RAZAO_SOCIAL_TRANSPORTADORA")},
    {.line = 46, .column = 56, .content = I("TIPO_FRETE")},
    {.line = 46, .column = 59, .content = I("PLACA_VEICULO")},
    {.line = 46, .column = 77, .content = I("CGC_TRANSPORTADORA")},
    {.line = 48, .column = 2, .content = ISemAcentos("ENDERECO_TRANSPORTADORA")},
    {.line = 48, .column = 50, .content = ISemAcentos("CIDADE_TRANSPORTADORA")},
    {.line = 48, .column = 73, .content = I("UF_TRANSPORTADORA")},
    {.line = 48, .column = 77, .content = I("INSCRICAO_ESTADUAL_TRANSP")},
    {.line = 50, .column = 6, .content = [](const Iss& x) { return rtl::Variant(Texto(x.d.cab, "QUANTIDADE_VOLUMES")); }},
    {.line = 50, .column = 15, .content = I("ESPECIE_VOLUMES")},
    {.line = 50, .column = 71, .content = I("PESO_BRUTO"), .format = {Mask("###.000")}},
    {.line = 50, .column = 86, .content = I("PESO_LIQUIDO"), .format = {Mask("###.000")}},
}};

const nota_saida::Fatias kCorpoOmbrel{{1, 90, 5}, {91, 180, 5}, {181, 270, 5}, {271, 360, 5}};
const nota_saida::Fatias kAdicionalOmbrel{{1, 42, 2, printgrid::Cpi12},
                                          {43, 84, 2, printgrid::Cpi12},
                                          {85, 126, 2, printgrid::Cpi12},
                                          {127, 168, 2, printgrid::Cpi12}};

struct ConsultasOmbrel {
    // This form prints no installments, so it has no query for titles; the ISS row takes a query
    // of its own.
    ConsultasOmbrel() : itens(kBanco), iss(kBanco)
    {
        MontaItensPlanta(itens);
        iss.SQL.Add("SELECT ts.base_calculo, ts.imposto_debitado");
        iss.SQL.Add("  FROM zepra_fis.tributacao_saida ts");
        iss.SQL.Add(" WHERE ts.sequencial_nota_saida = :sequencial_nota_saida");
        // Trumel's query of withheld taxes excludes this same type.
        iss.SQL.Add("   AND ts.codigo_tipo_imposto = 11");
    }
    db::TQuery itens;
    db::TQuery iss;
};

void ImprimeOmbrel(Documento& d, ConsultasOmbrel& c)
{
    TPrintGrid& grid = d.grid;
    db::TQuery& cab = d.cab;
    const double seq = Numero(cab, "SEQUENCIAL_NOTA_SAIDA");
    Abre(c.itens, "SEQ_NOTA", seq);
    const Contagem contagem = ContaItens(c.itens);
    // One lambda writes the header for the first sheet and for the later ones, so here the
    // registration is repeated on every sheet.
    const auto cabecalho = [&] {
        PrintBlock(grid, kCabecalhoOmbrel,
                   FolhaOmbrel{d, nota_saida::FormataRgInscricao(Texto(cab, "INSCRICAO_ESTADUAL_CLIENTE"),
                                                                 Texto(cab, "TIPO_PESSOA"), Texto(cab, "UF_CLIENTE"))});
    };
    cabecalho();

    nota_saida::Transporte t(Regra(19, 18, 28), contagem.linhas);
    t.Linha = 18;
    // Strikes out the totals before leaving the sheet, then repeats the full header on the new
    // one.
    const auto quebra = [&](int) {
        PrintBlock(grid, kRiscadoOmbrel, d);
        grid.NovaPagina();
        cabecalho();
    };
    db::TQuery& itens = c.itens;
    while (!itens.Eof()) {
        t.Soma(Numero(itens, "VALOR_TOTAL"));
        t.ContaLinhas(1);
        PrintBlock(grid, kItemOmbrel, Linha{itens}, t.Linha);
        PedacosSeguintes(grid, Descricao(Texto(itens, "DESCRICAO")), 40, 5, 14, t, quebra);
        if (!Nulo(itens, "OBSERVACAO"))
            ObservacaoDoProduto(grid, itens, 5, true, t, quebra);
        ++t.Linha;
        itens.Next();
        // After the last item no break is tried, so the totals stay on the sheet that holds it.
        if (!itens.Eof())
            t.BreakInvoicePage(&grid, quebra);
    }

    int linha = 38;
    nota_saida::ImprimeTextoFatiado(grid, RemoveAcentos(Texto(cab, "OBSERVACOES_CORPO")), linha, kCorpoOmbrel);
    Abre(c.iss, "sequencial_nota_saida", seq);
    Iss iss{d};
    // No row leaves the zeros set in Iss; if there were several, only the first would be read.
    if (!c.iss.Eof()) {
        iss.base = Numero(c.iss, "base_calculo");
        iss.valor = Numero(c.iss, "imposto_debitado");
    }
    PrintBlock(grid, kTotaisOmbrel, iss);
    // A lot-controlled item with an observation keeps the additional notes off this form.
    if (!contagem.lote && !Nulo(cab, "OBSERVACOES_ADICIONAIS")) {
        const std::string adicional = Descricao(Texto(cab, "OBSERVACOES_ADICIONAIS"));
        int l = 52;
        // The limit is 41 here, at column 2; from 42 characters on, the text goes through the
        // slices.
        if (rtl::Length(adicional) <= 41)
            grid.Imp(l, 2, adicional);
        else
            nota_saida::ImprimeTextoFatiado(grid, adicional, l, kAdicionalOmbrel);
    }
}

// --- Trumel -----------------------------------------------------------------

std::function<rtl::Variant(const Folha&)> CSemAcentos(const char* campo)
{
    return [campo](const Folha& f) { return rtl::Variant(RemoveAcentos(Texto(f.d.cab, campo))); };
}

// The further sheets show the number and the operation's code before its
// description, but neither the registration nor the time.
const Block<Folha> kCabecalhoTrumel{"cabeçalho", {
    {.line = 1, .column = 63, .content = "XX"},
    {.line = 1, .column = 86, .content = [](const Folha& f) { return rtl::Variant(NumeroDocumento(f.d.numero)); },
     .condition = Continua},
    {.line = 6, .column = 1, .content = CSemAcentos("DESCRICAO_NATUREZA_OPERACAO"), .format = {First(25)},
     .condition = Primeira},
    {.line = 6, .column = 1, .content = [](const Folha& f) {
         return rtl::Variant(Texto(f.d.cab, "CODIGO_NATUREZA_OPERACAO") + "-"
                             + Texto(f.d.cab, "DESCRICAO_NATUREZA_OPERACAO"));
     }, .format = {First(25)}, .condition = Continua},
    {.line = 6, .column = 33, .content = C("CODIGO_NATUREZA_OPERACAO")},
    {.line = 9, .column = 2, .content = CSemAcentos("NOME_CLIENTE")},
    {.line = 9, .column = 63, .content = [](const Folha& f) { return DocumentoMascarado(f.d.cab); }},
    {.line = 9, .column = 85, .content = DataFolha("DATA_EMISSAO")},
    {.line = 11, .column = 2, .content = CSemAcentos("ENDERECO_CLIENTE")},
    {.line = 11, .column = 48, .content = CSemAcentos("BAIRRO_CLIENTE")},
    {.line = 11, .column = 73, .content = C("CEP_CLIENTE")},
    {.line = 11, .column = 85, .content = DataFolha("DATA_SAIDA")},
    {.line = 13, .column = 2, .content = CSemAcentos("CIDADE_CLIENTE")},
    {.line = 13, .column = 45, .content = C("FONE_CLIENTE")},
    {.line = 13, .column = 59, .content = C("UF_CLIENTE")},
    {.line = 13, .column = 85, .content = [](const Folha&) { return Agora(); }, .condition = Primeira},
}};

constexpr Riscos kRiscosTrumel[] = {
    {35, 82, 5}, {37, 82, 5},
    {41, 8, 6}, {41, 24, 6}, {41, 50, 6}, {41, 70, 6}, {41, 82, 6},
    {43, 8, 6}, {43, 24, 6}, {43, 50, 6}, {43, 70, 6}, {43, 82, 6},
    {46, 4, 16}, {46, 58, 3}, {46, 60, 8}, {46, 75, 3},
    {48, 4, 16}, {48, 48, 16}, {48, 71, 3}, {48, 75, 9},
    {50, 10, 3}, {50, 20, 5}, {50, 72, 7}, {50, 85, 7},
};
const Block<Documento> kRiscadoTrumel = [] {
    Block<Documento> b = Riscado("totais riscados", kRiscosTrumel);
    b.placements.push_back({.line = 62, .column = 5, .content = [](const Documento& d) {
                                return rtl::Variant(NumeroCompleto(d.numero));
                            }});
    return b;
}();

// The document's totals and the running totals of its goods and services.
struct TotaisTrumel {
    const Documento& d;
    // These two sums are built up by the item loop of ImprimeTrumel, not read from the document; a
    // row goes to one or the other by its type.
    double produtos = 0;
    double servicos = 0;
};
std::function<rtl::Variant(const TotaisTrumel&)> T(const char* campo)
{
    return [campo](const TotaisTrumel& x) { return Valor(x.d.cab, campo); };
}
std::function<rtl::Variant(const TotaisTrumel&)> TSemAcentos(const char* campo)
{
    return [campo](const TotaisTrumel& x) { return rtl::Variant(RemoveAcentos(Texto(x.d.cab, campo))); };
}

// The boxes with 0,00 are fixed text with no field behind them. The running sums are complete only
// after the last item, so the block has to be printed after the loop. VALOR_ISS is in the document
// query because this form's entry function asks for it.
const Block<TotaisTrumel> kTotaisTrumel{"totais, transportador e volumes", {
    {.line = 36, .column = 82, .content = T("VALOR_ISS"), .format = {Mask(kValor)}},
    {.line = 38, .column = 82, .content = [](const TotaisTrumel& x) { return rtl::Variant(x.servicos); },
     .format = {Mask(kValor)}},
    {.line = 41, .column = 8, .content = T("BASE_ICMS"), .format = {Mask(kValor)}},
    {.line = 41, .column = 24, .content = T("IMPOSTO_ICMS"), .format = {Mask(kValor)}},
    {.line = 41, .column = 50, .content = "0,00"},
    {.line = 41, .column = 70, .content = "0,00"},
    {.line = 41, .column = 82, .content = [](const TotaisTrumel& x) { return rtl::Variant(x.produtos); },
     .format = {Mask(kValor)}},
    {.line = 43, .column = 8, .content = T("FRETE"), .format = {Mask(kValor)}},
    {.line = 43, .column = 24, .content = "0,00"},
    {.line = 43, .column = 50, .content = T("DESPESAS_ACESSORIAS"), .format = {Mask(kValor)}},
    {.line = 43, .column = 70, .content = T("VALOR_TOTAL_IPI"), .format = {Mask(kValor)}},
    {.line = 43, .column = 82, .content = T("TOTAL_PRODUTOS"), .format = {Mask(kValor)}},
    {.line = 46, .column = 4, .content = TSemAcentos("RAZAO_SOCIAL_TRANSPORTADORA")},
    {.line = 46, .column = 58, .content = T("TIPO_FRETE")},
    {.line = 46, .column = 60, .content = T("PLACA_VEICULO")},
    {.line = 46, .column = 75, .content = T("CGC_TRANSPORTADORA")},
    {.line = 48, .column = 4, .content = TSemAcentos("ENDERECO_TRANSPORTADORA")},
    {.line = 48, .column = 48, .content = TSemAcentos("CIDADE_TRANSPORTADORA")},
    {.line = 48, .column = 71, .content = T("UF_TRANSPORTADORA")},
    {.line = 48, .column = 75, .content = T("INSCRICAO_ESTADUAL_TRANSP")},
    {.line = 50, .column = 10, .content = [](const TotaisTrumel& x) {
         return rtl::Variant(Texto(x.d.cab, "QUANTIDADE_VOLUMES"));
     }},
    {.line = 50, .column = 20, .content = T("ESPECIE_VOLUMES")},
    {.line = 50, .column = 72, .content = T("PESO_BRUTO"), .format = {Mask("###.000")}},
    {.line = 50, .column = 85, .content = T("PESO_LIQUIDO"), .format = {Mask("###.000")}},
}};

// Printed with the withholding query wrapped in Linha, the same wrapper the item rows use; the
// line comes from the caller.
const Block<Linha> kRetencao{"retenção", {
    {.line = Base(), .column = 2, .content = CampoLinha("DESCRICAO")},
    {.line = Base(), .column = 14, .content = CampoLinha("ALIQUOTA"), .format = {Mask("##0.00%")}},
    {.line = Base(), .column = 22, .content = CampoLinha("IMPOSTO_DEBITADO"), .format = {Mask(kValor), PadLeft(10)}},
}};

const nota_saida::Fatias kCorpoTrumel{{1, 90, 7}, {91, 180, 7}, {181, 270, 7}, {271, 360, 7}};
// The last line open to services: the area counts as full once the next service line is 38.
constexpr int kUltimaLinhaServicos = 37;

struct ConsultasTrumel {
    ConsultasTrumel() : itens(kBanco), parcelas(kBanco), retencao(kBanco)
    {
        // Asks for the item type, which decides between the goods and the services area.
        MontaItensPlanta(itens, true);
        MontaTitulos(parcelas, {});
        // Values are summed by tax and rate, so a tax charged at one rate on many items prints as
        // one line, and a second rate gives a second line.
        retencao.SQL.Add("SELECT I.DESCRICAO, T.ALIQUOTA, SUM(T.IMPOSTO_DEBITADO) IMPOSTO_DEBITADO");
        retencao.SQL.Add("  FROM ZEPRA_FIS.TRIBUTACAO_SAIDA T");
        retencao.SQL.Add("  JOIN ZEPRA_FIS.TIPO_IMPOSTO I ON I.CODIGO_TIPO_IMPOSTO = T.CODIGO_TIPO_IMPOSTO");
        retencao.SQL.Add(" WHERE T.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA");
        retencao.SQL.Add("   AND I.CODIGO_TIPO_IMPOSTO NOT IN (1, 2, 11)");
        retencao.SQL.Add(" GROUP BY I.DESCRICAO, T.ALIQUOTA");
        retencao.SQL.Add(" ORDER BY I.DESCRICAO, T.ALIQUOTA");
    }
    db::TQuery itens;
    db::TQuery parcelas;
    db::TQuery retencao;
};

// The lines the goods area takes: each goods row's and every observation's.
int LinhasMercadorias(db::TQuery& itens)
{
    int linhas = 0;
    for (itens.First(); !itens.Eof(); itens.Next()) {
        if (Texto(itens, "TIPO") == "P")
            ++linhas;
        if (!Nulo(itens, "OBSERVACAO"))
            linhas += int(LinhasObservacao(Texto(itens, "OBSERVACAO"), true).size());
    }
    // Back to the first row, where the print loop expects to start.
    itens.First();
    return linhas;
}

// A service description: whole up to 68 characters, else folded on three lines.
void ImprimeServico(TPrintGrid& grid, const std::string& descricao, int& linha)
{
    const std::string texto = JuntaLinhas(descricao);
    if (rtl::Length(texto) <= 68) {
        grid.Imp(linha, 2, texto);
        return;
    }
    const std::string semAcentos = RemoveAcentos(texto);
    grid.Imp(linha, 2, rtl::Copy(semAcentos, 1, 68));
    ++linha;
    grid.Imp(linha, 2, rtl::Copy(semAcentos, 69, 68));
    ++linha;
    // The last piece takes up to 200 characters rather than 68, so it may run wider than the two
    // above it.
    grid.Imp(linha, 2, rtl::Copy(semAcentos, 137, 200));
}

void ImprimeTrumel(Documento& d, ConsultasTrumel& c)
{
    TPrintGrid& grid = d.grid;
    db::TQuery& cab = d.cab;
    const double seq = Numero(cab, "SEQUENCIAL_NOTA_SAIDA");
    Abre(c.itens, "SEQ_NOTA", seq);
    PrintBlock(grid, kCabecalhoTrumel, Folha{d, false});
    // Written outside the header block, so continuation sheets go without it.
    grid.Imp(13, 63, nota_saida::FormataRgInscricao(Texto(cab, "INSCRICAO_ESTADUAL_CLIENTE"), Texto(cab, "TIPO_PESSOA"),
                                                    Texto(cab, "UF_CLIENTE")));
    Abre(c.parcelas, "SEQUENCIAL_NOTA_SAIDA", seq);
    for (int n = 0; n < 4 && !c.parcelas.Eof(); c.parcelas.Next(), ++n)
        PrintBlock(grid, kParcela, Parcela{c.parcelas, n, 16});

    // Goods fill eight lines from 21, services the area from 33 to 37;
    // either full takes the document to the next sheet.
    int servicos = 33;
    nota_saida::RegraTransporte regra = Regra(8, 21, 1);
    // The original callback is copied before the member is replaced, since the new one has to call
    // it.
    const auto traz = regra.deTransporte;
    regra.deTransporte = [&servicos, traz](TPrintGrid& g, int linha, double total) {
        traz(g, linha, total);
        ++servicos;
    };
    // Reads the live counter by reference, so servicos has to outlast t, as it does by being
    // declared before it.
    regra.outraAreaCheia = [&servicos] { return servicos > kUltimaLinhaServicos; };
    nota_saida::Transporte t(regra, LinhasMercadorias(c.itens));
    t.Linha = 21;
    const auto quebra = [&](int) {
        PrintBlock(grid, kRiscadoTrumel, d);
        grid.NovaPagina();
        servicos = 34;
        PrintBlock(grid, kCabecalhoTrumel, Folha{d, true});
    };
    TotaisTrumel totais{d};
    db::TQuery& itens = c.itens;
    while (!itens.Eof()) {
        // Goods and services both enter the running total, so the carried amount covers the whole
        // document so far.
        t.Soma(Numero(itens, "VALOR_TOTAL"));
        const bool mercadoria = Texto(itens, "TIPO") == "P";
        if (mercadoria) {
            t.ContaLinhas(1);
            PrintBlock(grid, kItemPelwick, Linha{itens}, t.Linha);
            totais.produtos += Numero(itens, "VALOR_TOTAL");
            PedacosSeguintes(grid, Descricao(Texto(itens, "DESCRICAO")), 36, 5, 7, t, quebra);
        } else {
            // The service counter is passed by reference and moves within the text when it is
            // folded; the step to the next free line comes further down.
            ImprimeServico(grid, Texto(itens, "DESCRICAO"), servicos);
            totais.servicos += Numero(itens, "VALOR_TOTAL");
        }
        // An observation goes in the goods area even for a service and leaves t.Linha on its last
        // line, hence the step after it. A service without one has used no goods line and leaves
        // t.Linha as it was.
        if (!Nulo(itens, "OBSERVACAO")) {
            ObservacaoDoProduto(grid, itens, 7, true, t, quebra);
            ++t.Linha;
        } else if (mercadoria) {
            ++t.Linha;
        }
        // A service row always leaves its line, with an observation too.
        if (!mercadoria)
            ++servicos;
        itens.Next();
        if (!itens.Eof())
            t.BreakInvoicePage(&grid, quebra);
    }

    int linha = 29;
    nota_saida::ImprimeTextoFatiado(grid, RemoveAcentos(Texto(cab, "OBSERVACOES_CORPO")), linha, kCorpoTrumel);
    PrintBlock(grid, kTotaisTrumel, totais);
    Abre(c.retencao, "SEQUENCIAL_NOTA", seq);
    if (!c.retencao.Eof()) {
        grid.Imp(53, 2, "RETENCAO CONFORME LEI 10833/2003");
        for (int l = 54; !c.retencao.Eof(); c.retencao.Next(), ++l)
            PrintBlock(grid, kRetencao, Linha{c.retencao}, l);
    }
}

// The road of the three forms: 66 by 166 at 12 cpi with the set-up; the
// number at print time in the run's transaction; the mark after writing.
Roteiro RoteiroPlanta(const Consulta& consulta, bool numeraSempre)
{
    Roteiro r;
    r.consulta = consulta;
    r.geometria = {.linhas = 66, .colunas = 166, .fonte = printgrid::S12cpp, .escreveLpp = false};
    r.setup = true;
    r.abreNoTrabalho = true;
    r.numeraNaImpressao = true;
    r.numeraSempre = numeraSempre;
    r.semSeisZeros = true;
    r.registraUf = true;
    r.marcaFinal = true;
    return r;
}

} // namespace

// The list is built on the first call and kept until the program ends, so the reference returned
// stays valid.
const std::vector<std::string>& DeclaracaoEmbalagem()
{
    // The same lines on every invoice: cut once.
    static const std::vector<std::string> linhas = nota_saida::LinhasDeclaracao(nota_saida::DeclaracaoEmbalagem(
        "RUA K, 318 - DIST. INDUSTRIAL - CASTRELANDIA XX - TELEFONE PARA AGENDAMENTO               (00) 0000 0000"));
    return linhas;
}

void impressao_nota_avulsa_ombrel(QObject* Owner, TPrintGrid* Printer)
{
    ConsultasOmbrel consultas;
    Roteiro roteiro = RoteiroPlanta(ConsultaPlanta({}, "PROPRIEDADE.ENDERECO"), true);
    // The callback holds the queries by reference, which works because the run is started below,
    // while they still exist.
    roteiro.imprime = [&](Documento& d) { ImprimeOmbrel(d, consultas); };
    ImprimeNotasAvulsas(Owner, Printer, roteiro);
}

void impressao_nota_avulsa_trumel(QObject* Owner, TPrintGrid* Printer)
{
    ConsultasTrumel consultas;
    Consulta consulta = ConsultaPlanta({}, "PROPRIEDADE.ENDERECO");
    // kTotaisTrumel prints VALOR_ISS, so the document query has to bring it.
    consulta.valorIss = true;
    Roteiro roteiro = RoteiroPlanta(consulta, true);
    roteiro.imprime = [&](Documento& d) { ImprimeTrumel(d, consultas); };
    ImprimeNotasAvulsas(Owner, Printer, roteiro);
}

void impressao_nota_avulsa_pelwick(QObject* Owner, TPrintGrid* Printer)
{
    // Key 3 leads to the Trumel form and 7 to the Ombrel form; what follows sets up the Pelwick
    // form itself.
    EntregaPorEmpresa(Owner, Printer, {{3, impressao_nota_avulsa_trumel}, {7, impressao_nota_avulsa_ombrel}});
    Consultas consultas;
    Roteiro roteiro =
        RoteiroPlanta(ConsultaPlanta(kTag, "NVL(PROPRIEDADE.NOME, '') || '-' || NVL(PROPRIEDADE.ENDERECO, '')"), false);
    // Set for this form alone; the shared settings do not include it.
    roteiro.marcaProxima = true;
    roteiro.imprime = [&](Documento& d) { ImprimePelwick(d, consultas); };
    ImprimeNotasAvulsas(Owner, Printer, roteiro);
}

QUARION_PRINT_ENTRY(DonoEPrintGrid, impressao_nota_avulsa_pelwick);

std::vector<printgrid::Overrun> larguras::impressao_nota_avulsa_pelwick()
{
    // The 166 columns repeat the width in RoteiroPlanta, and the two must change together.
    // Trumel's goods row is covered by kItemPelwick. Text written straight to the grid, such as
    // observations and service descriptions, is in no block and is not measured.
    return nota_saida::Excessos(166, kCabecalhoPelwick, kParcela, kItemPelwick, kRiscadoPelwick, kTotaisPelwick,
                                kCabecalhoOmbrel, kItemOmbrel, kRiscadoOmbrel, kTotaisOmbrel, kCabecalhoTrumel,
                                kRiscadoTrumel, kTotaisTrumel, kRetencao);
}

} // namespace nota_avulsa
