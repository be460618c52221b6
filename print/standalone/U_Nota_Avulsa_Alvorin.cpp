/*
 * Prints stand-alone invoices for a group of forms that share their contents and differ in
 * positions, pitch and a few rules, all given by a FormularioAlvorin. Monta turns that description
 * into blocks once per run, and ImprimeNota prints each document from them. It writes the header,
 * then walks the items with a Transporte that keeps the line and the running amount and breaks the
 * page through a callback, and ends with observations, totals and stub on the last page. The width
 * check builds its blocks with the same Monta, so it measures the positions that are printed.
 */
#include "print/standalone/U_Nota_Avulsa_Alvorin.h"

#include "frame/U_ZEPRA.h"
#include "frame/U_ZEPRA_Texto.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/SysUtils.h"

namespace nota_avulsa {
namespace {

using printgrid::Base;
using printgrid::Block;
using printgrid::Complete;
using printgrid::First;
using printgrid::Mask;
using printgrid::Placement;

constexpr const char* kValor = "###,###,##0.00";

// What a page's fixed texts read: the document, its registration as the
// database formats it and the time the header was written at.
struct Folha {
    // A reference, so a Folha is valid only while its document is; ImprimeNota builds them as
    // locals.
    const Documento& d;
    std::string inscricao;
    // Only the header reads it. It stays empty when the form has no line for the time, and in the
    // Folha used for totals, strikes and stub.
    std::string hora;
};

// Captures the pointer alone, so campo has to be a literal; the field is read when the block is
// printed, which lets one set of blocks serve many documents.
std::function<rtl::Variant(const Folha&)> C(const char* campo)
{
    return [campo](const Folha& f) { return Valor(f.d.cab, campo); };
}

// Counts the characters of the number as text: 999999 has six and gives false, 1000000 has seven
// and gives true.
bool MaisDeSeis(const Folha& f)
{
    return rtl::Length(rtl::FloatToStr(f.d.numero)) > 6;
}

// The number rule at (linha, coluna): past six digits the last six at the
// default pitch, else "000000" in the form's style.
void RegraNumero(std::vector<Placement<Folha>>& p, const FormularioAlvorin& f, int linha, int coluna, int estilo)
{
    // Without seisDigitos a single placement with no condition is enough, and estilo is not used.
    if (!f.seisDigitos) {
        p.push_back({.line = linha, .column = coluna, .content = [](const Folha& x) { return rtl::Variant(x.d.numero); },
                     .format = {Mask("000000")}});
        return;
    }
    // The two placements share one position and have opposite conditions, so exactly one of them
    // prints: 1234567 goes out as 234567 through the first, 1234 as 001234 through the second.
    p.push_back({.line = linha, .column = coluna,
                 .content = [](const Folha& x) { return rtl::Variant(nota_saida::SeisDigitos(x.d.numero)); },
                 .condition = MaisDeSeis});
    p.push_back({.line = linha, .column = coluna, .content = [](const Folha& x) { return rtl::Variant(x.d.numero); },
                 .format = {Mask("000000")}, .style = estilo,
                 .condition = [](const Folha& x) { return !MaisDeSeis(x); }});
}

// Filled by Monta and only read afterwards. The stub is kept apart from the totals and the strikes
// because it is printed on every page, while a page gets just one of the other two.
struct Blocos {
    Block<Folha> cabecalho{"cabeçalho", {}};
    Block<Linha> item{"linha de item", {}};
    Block<Folha> totais{"totais e transportador", {}};
    Block<Folha> riscos{"totais riscados", {}};
    Block<Folha> canhoto{"canhoto", {}};
    int dez = 0;     // the header's and boxes' style
    int doze = 0;    // the items' style
};

// Reads the form and no document: the contents are functions that run at print time, and none of
// them captures f.
Blocos Monta(const FormularioAlvorin& f)
{
    Blocos b;
    // With passos off both styles are 0, so the texts ask for no pitch of their own.
    b.dez = f.passos ? printgrid::Cpi10 : 0;
    b.doze = f.passos ? printgrid::Cpi12 : 0;
    const int t = b.dez;
    const CabecalhoAlvorin& c = f.cabecalho;
    auto& h = b.cabecalho.placements;
    h.push_back({.line = c.linhaMarca, .column = c.colunaMarca, .content = "XX", .style = t});
    RegraNumero(h, f, c.linhaMarca, c.colunaNumero, t);
    // The cut applies to code and description together: a code of four characters and the hyphen
    // leave 20 of the 25 for the description, which has 28 when it stands alone. The code is also
    // printed in its own column in either case.
    if (f.naturezaComCodigo)
        h.push_back({.line = c.linhaNatureza, .column = 2,
                     .content = [](const Folha& x) {
                         return rtl::Variant(Texto(x.d.cab, "CODIGO_NATUREZA_OPERACAO") + "-"
                                             + Texto(x.d.cab, "DESCRICAO_NATUREZA_OPERACAO"));
                     },
                     .format = {First(25)}, .style = t});
    else
        h.push_back({.line = c.linhaNatureza, .column = 2, .content = C("DESCRICAO_NATUREZA_OPERACAO"),
                     .format = {First(28)}, .style = t});
    h.push_back({.line = c.linhaNatureza, .column = c.colunaCodigo, .content = C("CODIGO_NATUREZA_OPERACAO"), .style = t});
    h.push_back({.line = c.linhaCliente, .column = 2, .content = C("NOME_CLIENTE"), .style = t});
    // The shared rule by kind, without the foreign literal: a foreign
    // customer's empty number prints only the separators.
    h.push_back({.line = c.linhaCliente, .column = 62,
                 .content = [](const Folha& x) {
                     // Only "J" is passed on as it is; every other value, an empty one included,
                     // is treated as "F".
                     const std::string tipo = Texto(x.d.cab, "TIPO_PESSOA");
                     return rtl::Variant(
                         nota_saida::DocumentoCliente(tipo == "J" ? tipo : "F", Texto(x.d.cab, "CGC_CLIENTE")));
                 },
                 .style = t});
    h.push_back({.line = c.linhaCliente, .column = c.colunaEmissao,
                 .content = [](const Folha& x) { return rtl::Variant(Texto(x.d.cab, "DATA_EMISSAO")); }, .style = t});
    h.push_back({.line = c.linhaEndereco, .column = 2, .content = C("ENDERECO_CLIENTE"), .style = t});
    h.push_back({.line = c.linhaEndereco, .column = c.colunaBairro, .content = C("BAIRRO_CLIENTE"), .style = t});
    h.push_back({.line = c.linhaEndereco, .column = 73, .content = C("CEP_CLIENTE"), .style = t});
    h.push_back({.line = c.linhaEndereco, .column = c.colunaSaida,
                 .content = [](const Folha& x) { return rtl::Variant(Texto(x.d.cab, "DATA_SAIDA")); }, .style = t});
    if (c.linhaHora)
        h.push_back({.line = c.linhaHora, .column = 86, .content = [](const Folha& x) { return rtl::Variant(x.hora); },
                     .format = {First(5)}});
    h.push_back({.line = c.linhaCidade, .column = 2, .content = C("CIDADE_CLIENTE"), .style = t});
    h.push_back({.line = c.linhaCidade, .column = c.colunaFone, .content = C("FONE_CLIENTE"), .style = t});
    h.push_back({.line = c.linhaCidade, .column = c.colunaUf, .content = C("UF_CLIENTE"), .style = t});
    h.push_back({.line = c.linhaCidade, .column = 62,
                 .content = [](const Folha& x) { return rtl::Variant(x.inscricao); }, .style = t});

    const int d = b.doze;
    // Moves only the columns from the tax situation to the weight. With a shift of 1 they start at
    // 52 instead of 51, but the unit price stays at 72, so the shift has to remain small enough
    // for the weight to end before it.
    const int s = f.deslocaItem;
    // Holds the first 40 characters of the description at column 7. ImprimeNota writes the other
    // pieces itself with the same 40 and 7, so width and column have to be changed in both places.
    b.item.placements = {
        {.line = Base(), .column = 1, .content = CampoLinha("CODIGO_PRODUTO"), .format = {Mask("#####"), Complete(5)},
         .style = d, .condition = [](const Linha& l) { return !Nulo(l.q, "CODIGO_PRODUTO"); }},
        {.line = Base(), .column = 7, .content = PedacoDescricao(1, 40), .style = d},
        {.line = Base(), .column = 51 + s, .content = CampoLinha("CODIGO_SITUACAO_TRIBUTARIA"), .style = d},
        {.line = Base(), .column = 55 + s, .content = CampoLinha("CODIGO_UNIDADE_MEDIDA"), .format = {First(3)}, .style = d},
        {.line = Base(), .column = 57 + s, .content = CampoLinha("QUANTIDADE"), .format = {Mask("00#.###"), Complete(7)},
         .style = d},
        {.line = Base(), .column = 65 + s, .content = CampoLinha("PESO"), .format = {Mask(f.mascaraPeso), Complete(6)},
         .style = d},
        {.line = Base(), .column = 72, .content = CampoLinha("VALOR_UNITARIO"), .format = {Mask("###,##0.00"), Complete(8)},
         .style = d},
        {.line = Base(), .column = 83, .content = CampoLinha("VALOR_TOTAL"), .format = {Mask(kValor), Complete(10)},
         .style = d},
        {.line = Base(), .column = 94, .content = CampoLinha("ICMS"), .format = {Mask("#0")}, .style = d},
    };

    const int l1 = f.linhaTotais;
    const int l2 = f.linhaTotais + 2;
    // Both lines of totals use these five columns, so moving one of them moves two boxes.
    const std::array<int, 5>& k = f.colunasTotais;
    // The order is fixed by use: entries 0 to 3 belong to the first carrier line, 4 to 7 to the
    // second and 8 to 11 to the third, for the values and the strikes alike.
    const std::array<int, 12>& r = f.colunasTransportador;
    const int n1 = f.linhaTransportador;
    const int n2 = n1 + 2;
    const int n3 = n1 + 4;
    b.totais.placements = {
        {.line = l1, .column = k[0], .content = C("BASE_ICMS"), .format = {Mask(kValor)}, .style = t},
        {.line = l1, .column = k[1], .content = C("IMPOSTO_ICMS"), .format = {Mask(kValor)}, .style = t},
        {.line = l1, .column = k[2], .content = "0,00", .style = t},
        {.line = l1, .column = k[3], .content = "0,00", .style = t},
        {.line = l1, .column = k[4], .content = C("TOTAL_PRODUTOS"), .format = {Mask(kValor)}, .style = t},
        {.line = l2, .column = k[0], .content = C("FRETE"), .format = {Mask(kValor)}, .style = t},
        {.line = l2, .column = k[1], .content = "0,00", .style = t},
        {.line = l2, .column = k[2], .content = C("DESPESAS_ACESSORIAS"), .format = {Mask(kValor)}, .style = t},
        {.line = l2, .column = k[3], .content = C("VALOR_TOTAL_IPI"), .format = {Mask(kValor)}, .style = t},
        {.line = l2, .column = k[4], .content = C("VALOR_TOTAL"), .format = {Mask(kValor)}, .style = t},
        {.line = n1, .column = r[0], .content = C("RAZAO_SOCIAL_TRANSPORTADORA"), .style = t},
        {.line = n1, .column = r[1], .content = C("TIPO_FRETE"), .style = t},
        {.line = n1, .column = r[2], .content = C("PLACA_VEICULO"), .style = t},
        {.line = n1, .column = r[3], .content = C("CGC_TRANSPORTADORA"), .style = t},
        {.line = n2, .column = r[4], .content = C("ENDERECO_TRANSPORTADORA"), .style = t},
        {.line = n2, .column = r[5], .content = C("CIDADE_TRANSPORTADORA"),
         .format = f.cidadeInteira ? printgrid::Formats{} : printgrid::Formats{First(18)}, .style = t},
        {.line = n2, .column = r[6], .content = C("UF_TRANSPORTADORA"), .style = t},
        {.line = n2, .column = r[7], .content = C("INSCRICAO_ESTADUAL_TRANSP"), .style = t},
        {.line = n3, .column = r[8], .content = [](const Folha& x) { return rtl::Variant(Texto(x.d.cab, "QUANTIDADE_VOLUMES")); },
         .style = t},
        {.line = n3, .column = r[9], .content = C("ESPECIE_VOLUMES"), .style = t},
        {.line = n3, .column = r[10], .content = C("PESO_BRUTO"), .format = {Mask("###.000")}, .style = t},
        {.line = n3, .column = r[11], .content = C("PESO_LIQUIDO"), .format = {Mask("###.000")}, .style = t},
    };
    // Takes its positions from the same arrays as the totals, so the marks follow the boxes on
    // each form; only their lengths are set here.
    b.riscos.placements = {
        {.line = n1, .column = r[0], .content = "****************"},
        {.line = n1, .column = r[1], .content = "**"},
        {.line = n1, .column = r[2], .content = "********"},
        {.line = n1, .column = r[3], .content = "********"},
        {.line = n2, .column = r[4], .content = "****************"},
        {.line = n2, .column = r[5], .content = "****************"},
        {.line = n2, .column = r[6], .content = "***"},
        {.line = n2, .column = r[7], .content = "*********"},
        {.line = n3, .column = r[8], .content = "***"},
        {.line = n3, .column = r[9], .content = "*****"},
        {.line = n3, .column = r[10], .content = "*******"},
        {.line = n3, .column = r[11], .content = "*******"},
    };
    // Two lines by five columns give ten marks, one for each box of the totals.
    for (int linha : {l1, l2})
        for (int coluna : k)
            b.riscos.placements.push_back({.line = linha, .column = coluna, .content = "******"});
    RegraNumero(b.canhoto.placements, f, f.linhaCanhoto, 86, t);
    return b;
}

// A text joined into one line, in pieces of largura on up to four lines from linha.
void Pedacos(TPrintGrid& grid, const std::string& texto, int linha, int coluna, int largura, int estilo)
{
    const std::string junto = JuntaLinhas(texto);
    // The first piece is written even when the text is empty; later ones need text left over. With
    // a width of 90, a text of 200 gives 1 to 90, 91 to 180 and 181 to 200. Whatever lies past the
    // fourth piece is not printed.
    for (int p = 0; p < 4 && (p == 0 || rtl::Length(junto) > largura * p); ++p)
        grid.ImpF(linha + p, coluna, rtl::Copy(junto, largura * p + 1, largura), estilo);
}

// Expects cab on the invoice to print and itens already built; the item rows are opened here by
// the invoice's key.
void ImprimeNota(Documento& d, const FormularioAlvorin& f, db::TQuery& itens, const Blocos& b)
{
    TPrintGrid& grid = d.grid;
    db::TQuery& cab = d.cab;
    const std::string inscricao = nota_saida::FormataRgInscricao(
        Texto(cab, "INSCRICAO_ESTADUAL_CLIENTE"), Texto(cab, "TIPO_PESSOA"), Texto(cab, "UF_CLIENTE"));
    // Run again for each page, so a continued page shows the time at which its own header was
    // written. The server is asked only when the form prints the time.
    const auto cabecalho = [&] {
        const Folha folha{d, inscricao, f.cabecalho.linhaHora ? rtl::TimeToStr(DataHoraServidor()) : std::string()};
        printgrid::PrintBlock(grid, b.cabecalho, folha);
    };
    cabecalho();

    Abre(itens, "SEQ_NOTA", Numero(cab, "SEQUENCIAL_NOTA_SAIDA"));
    // Created after the query is opened because it needs the number of rows. That number counts
    // one line for each item, so the extra lines of long descriptions have to be reported later.
    nota_saida::Transporte t({.linhasPorFolha = f.linhasPorFolha, .linhaInicial = f.linhaAposQuebra,
                              .colunaDeTransporte = 10, .colunaATransportar = 28},
                             itens.RecordCount());
    // The first page has its own starting line; linhaAposQuebra, given above, is for the pages
    // after a break.
    t.Linha = f.primeiraLinha;
    const Folha folha{d, inscricao, {}};
    // The order matters: strikes and stub belong to the page being left and have to be written
    // before NovaPagina, the header to the new page after it.
    const auto quebra = [&](int) {
        printgrid::PrintBlock(grid, b.riscos, folha);
        printgrid::PrintBlock(grid, b.canhoto, folha);
        grid.NovaPagina();
        cabecalho();
    };
    for (; !itens.Eof(); itens.Next()) {
        t.ContaLinhas(1);
        printgrid::PrintBlock(grid, b.item, Linha{itens}, t.Linha);
        // Added before the description can break the page, so the amount carried over already
        // includes the item whose text continues on the next page.
        t.Soma(Numero(itens, "VALOR_TOTAL"));
        // The item block has already printed the first 40 characters. A description of 95 gives
        // two more pieces, 41 to 80 and 81 to 95, and stops because 95 is not greater than 120.
        // The loop adds four pieces at most, so 200 characters are printed in all.
        const std::string descricao = Descricao(Texto(itens, "DESCRICAO"));
        // A piece is counted on the page it is written on: counted before
        // a break, the page after it would hold a line more than it has.
        for (int pedaco = 1; pedaco < 5 && rtl::Length(descricao) > 40 * pedaco; ++pedaco) {
            // Reports the extra line before the break is tested, since the row count given to
            // Transporte does not include it.
            t.CresceLinhas(1);
            t.BreakInvoicePage(&grid, quebra);
            t.ContaLinhas(1);
            grid.ImpF(t.Linha, 7, rtl::Copy(descricao, 40 * pedaco + 1, 40), b.doze);
        }
        t.BreakInvoicePage(&grid, quebra);
    }

    // From here on the writing is on the last page, because the item loop is the only place that
    // turns pages.
    Pedacos(grid, Texto(cab, "OBSERVACOES_CORPO"), f.linhaCorpo, 7, 90, 0);
    printgrid::PrintBlock(grid, b.totais, folha);
    // The test is needed because Pedacos writes its first piece even for an empty text.
    if (!Nulo(cab, "OBSERVACOES_ADICIONAIS"))
        Pedacos(grid, Texto(cab, "OBSERVACOES_ADICIONAIS"), f.linhaAdicional, f.colunaAdicional, 42, b.doze);
    printgrid::PrintBlock(grid, b.canhoto, folha);
}

} // namespace

// The blocks, the item query and the route are locals that the callback uses by reference, so
// printing has to be over when ImprimeNotasAvulsas returns. The form f has to stay alive just as
// long.
void ImprimeNotasAlvorin(QObject* Owner, TPrintGrid* Printer, const FormularioAlvorin& f)
{
    const Blocos blocos = Monta(f);
    db::TQuery itens("Data_Base");
    MontaItens(itens, std::string(), false);
    Roteiro roteiro;
    roteiro.consulta.nomeEntidade = true;
    roteiro.consulta.descricaoPropriedade = f.descricaoPropriedade;
    roteiro.geometria = {66, f.colunas, printgrid::Seis, printgrid::S12cpp, false, false, false};
    roteiro.setup = false;
    roteiro.confirmaPrimeiro = true;
    roteiro.numeraNaImpressao = true;
    // Follows the same flag that selects the number rule in RegraNumero, so the two cannot
    // disagree.
    roteiro.semSeisZeros = f.seisDigitos;
    roteiro.imprime = [&](Documento& d) { ImprimeNota(d, f, itens, blocos); };
    ImprimeNotasAvulsas(Owner, Printer, roteiro);
}

// The type is written with its namespace because inside larguras the plain name means this
// function.
std::vector<printgrid::Overrun> larguras::FormularioAlvorin(const nota_avulsa::FormularioAlvorin& f)
{
    // Covers what is in the blocks. The further description pieces and the observations are
    // written straight to the grid by ImprimeNota, so a change to their columns or widths does not
    // show up here.
    const Blocos b = Monta(f);
    return nota_saida::Excessos(f.colunas, b.cabecalho, b.item, b.totais, b.riscos, b.canhoto);
}

} // namespace nota_avulsa
