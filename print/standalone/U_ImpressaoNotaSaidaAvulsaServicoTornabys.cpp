/*
 * Prints the service invoices selected on the host's form and marks the linked electronic record
 * of each one that is really printed. The invoice query drives the run; for each of its rows the
 * item and tax queries are reopened with that invoice's sequence, and a shared line counter
 * carries the position from header to items, body text and tax row. The header routine watches
 * that counter and starts a further page when the item lines are used up. Marking comes last,
 * after the whole invoice is composed, and is skipped in a preview.
 */
#include "print/standalone/U_ImpressaoNotaSaidaAvulsaServicoTornabys.h"

#include "frame/Rotinas.h"
#include "frame/U_ZEPRA.h"
#include "frame/U_ZEPRA_Texto.h"
#include "platform/db/Block.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/SysUtils.h"
#include "platform/rtl/Texto.h"
#include "print/EntryPoints.h"
#include "print/outgoing/U_Impressao_Nota_Saida.h"

namespace nota_avulsa {
namespace {

using nota_saida::Data;
using nota_saida::Nulo;
using nota_saida::Numero;
using nota_saida::Texto;
using nota_saida::Valor;
using printgrid::Block;
using printgrid::Mask;
using printgrid::PadLeft;
using printgrid::PadRight;

constexpr const char* kValor = "###,###,##0.00";

// Holds a reference, so a block reads whatever row the query is on when it prints. That is why one
// object made before the loop serves each invoice in turn.
struct Servico {
    db::TQuery& q;
};

// The lambda keeps the pointer and not a copy of the name, so pass a string literal or something
// that lives as long as the block.
std::function<rtl::Variant(const Servico&)> C(const char* campo)
{
    return [campo](const Servico& s) { return Valor(s.q, campo); };
}

const Block<Servico> kCabecalho{"cabeçalho", {
    {.line = 13, .column = 2, .content = C("DESCRICAO_NATUREZA_OPERACAO"), .format = {PadRight(30)}},
    {.line = 13, .column = 42, .content = C("CODIGO_NATUREZA_OPERACAO")},
    {.line = 13, .column = 60, .content = [](const Servico& s) { return rtl::Variant(Data(s.q, "DATA_EMISSAO")); }},
    {.line = 13, .column = 140, .content = C("NOTA_SAIDA"), .style = printgrid::Cpi17},
    {.line = 16, .column = 13, .content = C("NOME_CLIENTE")},
    {.line = 17, .column = 13, .content = C("ENDERECO_CLIENTE")},
    {.line = 17, .column = 100, .content = C("CIDADE_CLIENTE")},
    {.line = 17, .column = 150, .content = C("UF_CLIENTE")},
    {.line = 18, .column = 13, .content = [](const Servico& s) {
         return rtl::Variant(nota_saida::DocumentoFatiado(Texto(s.q, "TIPO_PESSOA"), Texto(s.q, "CNPJ_CLIENTE")));
     }},
    {.line = 18, .column = 75, .content = C("INSCRICAO_ESTADUAL_CLIENTE")},
}};

// What an item prints on its first line, and its amounts on its last.
const Block<Servico> kItem{"item", {
    {.line = printgrid::Base(), .column = 1, .content = C("CODIGO_PRODUTO"), .format = {PadLeft(7)}},
    {.line = printgrid::Base(), .column = 20, .content = C("QUANTIDADE"), .format = {Mask("00#.###"), PadLeft(7)},
     .condition = [](const Servico& s) { return Numero(s.q, "QUANTIDADE") != 0; }},
}};
// Kept apart from kItem because a long description can move down several lines, or to a new page,
// before the amounts are printed.
const Block<Servico> kValores{"valores do item", {
    {.line = printgrid::Base(), .column = 124, .content = C("VALOR_UNITARIO"), .format = {Mask(kValor), PadLeft(10)}},
    {.line = printgrid::Base(), .column = 150, .content = C("VALOR_TOTAL"), .format = {Mask(kValor), PadLeft(10)}},
}};

// The first tax row, or zeros without one; the invoice's total beside it.
struct Imposto {
    db::TQuery& tributacao;
    db::TQuery& nota;
};
std::function<rtl::Variant(const Imposto&)> T(const char* campo)
{
    // An invoice without a tax row still gets its line, with 0 for base, rate and tax, and the
    // total from the invoice itself.
    return [campo](const Imposto& i) { return rtl::Variant(i.tributacao.IsEmpty() ? 0.0 : Numero(i.tributacao, campo)); };
}
const Block<Imposto> kImposto{"imposto", {
    {.line = printgrid::Base(), .column = 30, .content = T("BASE_CALCULO"), .format = {Mask(kValor), PadLeft(7)}},
    {.line = printgrid::Base(), .column = 48, .content = T("ALIQUOTA"), .format = {Mask("00#.###"), PadLeft(7)}},
    {.line = printgrid::Base(), .column = 79, .content = T("IMPOSTO_DEBITADO"), .format = {Mask(kValor), PadLeft(10)}},
    {.line = printgrid::Base(), .column = 150, .content = [](const Imposto& i) { return Valor(i.nota, "VALOR_TOTAL"); },
     .format = {Mask(kValor), PadLeft(10)}},
}};

// A text at column 2 without accents, a line per carriage return; Linha
// stays on the last part.
void PrintTextLines(TPrintGrid& grid, const std::string& Text, int& Linha)
{
    std::string texto = RemoveAcentos(Text);
    if (texto.find('\r') == std::string::npos) {
        grid.Imp(Linha, 2, texto);
        return;
    }
    texto = SubstituiTexto(texto, "\n", "");
    std::size_t de = 0;
    for (std::size_t cr = texto.find('\r'); cr != std::string::npos; cr = texto.find('\r', de)) {
        grid.Imp(Linha, 2, texto.substr(de, cr - de));
        ++Linha;
        de = cr + 1;
    }
    // What follows the last carriage return, possibly nothing, is printed without stepping on; the
    // caller adds the line before its next piece.
    grid.Imp(Linha, 2, texto.substr(de));
}

void Marca(double sequencialNotaSaida)
{
    // Follows the invoice's ID_NOTA_FISCAL to the electronic record. An invoice without a linked
    // record updates no row, and that raises no error.
    db::TQuery q("Data_Base");
    q.SQL.Add("UPDATE ZEPRA_NFE.NOTA_FISCAL");
    q.SQL.Add("   SET SITUACAO = 'A'");
    q.SQL.Add(" WHERE ID_NOTA_FISCAL IN (SELECT ID_NOTA_FISCAL FROM ZEPRA_MAT.NOTA_SAIDA");
    q.SQL.Add("                           WHERE SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida)");
    q.ParamByName("sequencial_nota_saida").AsFloat(sequencialNotaSaida);
    q.ExecSQL();
}

} // namespace

void impressao_nota_saida_avulsa_servico_Tornabys(TF_Nota_Avulsa* Form, TPrintGrid* PrintGrid)
{
    if (!Form || !PrintGrid)
        throw rtl::Exception("Não há formulário ou componente de impressão para a nota de serviço.");
    TPrintGrid& grid = *PrintGrid;
    grid.TamanhoQteLinhas = 64;
    // The same 165 is passed to the width check at the end, so both must change together.
    grid.TamanhoQteColunas = 165;
    grid.TamanhoQteLPP = printgrid::Oito;
    grid.FonteTamanhoPadrao = printgrid::S20cpp;
    grid.UsaGerenciadorImpr = true;

    db::TQuery& notas = Form->Q_NotaSaida;
    // Closing first makes the open run the query again, so the rows are current and not those the
    // form last showed.
    notas.Close();
    notas.Open();
    notas.First();
    int Linha = 0;
    bool comCabecalho = false;
    const Servico nota{notas};
    // The header on a new page of the invoice once the item lines are used up.
    const auto PrintPageHeader = [&] {
        // Item lines run from 22 to 45, which gives 24 a page; reaching 46 calls for a new header.
        if (Linha < 46)
            return;
        // The first header of an invoice finds comCabecalho false and asks for no page of its own.
        if (comCabecalho && !notas.Eof())
            grid.NovaPagina();
        printgrid::PrintBlock(grid, kCabecalho, nota);
        Linha = 22;
    };
    nota_saida::PercorreNoTrabalho(grid, notas, true, [&](nota_saida::TransacaoNumeracao& transacao) {
        const bool preview = grid.OpcoesPreview.Preview;
        grid.OpcoesPreview.BotaoImprimir = preview ? printgrid::Desabilitado : printgrid::Ativo;
        const double sequencial = Numero(notas, "SEQUENCIAL_NOTA_SAIDA");
        // Any value from 46 up would do: it makes the header routine print at once instead of
        // returning.
        Linha = 55;
        comCabecalho = false;
        PrintPageHeader();
        comCabecalho = true;

        db::TQuery& itens = Form->Q_Itens;
        itens.Close();
        itens.ParamByName("sequencial_nota_saida").AsFloat(sequencial);
        itens.Open();
        Linha = 22;
        for (itens.First(); !itens.Eof(); itens.Next()) {
            const Servico item{itens};
            const std::string texto = JuntaLinhas(RemoveAcentos(Texto(itens, "DESCRICAO")));
            printgrid::PrintBlock(grid, kItem, item, Linha);
            // The first 84 characters take columns 31 to 114, clear of the unit price at 124.
            grid.Imp(Linha, 31, rtl::PreencheDireita(rtl::Copy(texto, 1, 84), 84));
            // At most three further slices follow, so 336 characters are printed and the rest is
            // dropped. A text of 200 gives 1 to 84, 85 to 168 and 169 to 200, on three lines.
            for (int pedaco = 1; pedaco < 4 && rtl::Length(texto) > 84 * pedaco; ++pedaco) {
                ++Linha;
                PrintPageHeader();
                grid.Imp(Linha, 31, rtl::Copy(texto, 84 * pedaco + 1, 84));
            }
            printgrid::PrintBlock(grid, kValores, item, Linha);
            ++Linha;
            PrintPageHeader();
        }

        Linha = std::max(Linha, 47);
        if (!Nulo(notas, "OBSERVACOES_CORPO")) {
            const std::string corpo = Texto(notas, "OBSERVACOES_CORPO");
            bool primeiro = true;
            // Slices start at 1, 141 and 281, so up to 420 characters are printed. Each slice may
            // break into more lines at its own carriage returns.
            for (int de = 1; de <= 281; de += 140) {
                const std::string pedaco = rtl::Copy(corpo, de, 140);
                if (pedaco.empty())
                    continue;
                if (!primeiro)
                    ++Linha;
                primeiro = false;
                PrintTextLines(grid, pedaco, Linha);
            }
        }

        Linha = std::max(Linha, 54);
        db::TQuery& tributacao = Form->Q_Tributacao;
        tributacao.Close();
        tributacao.ParamByName("sequencial_nota_saida").AsFloat(sequencial);
        tributacao.Open();
        tributacao.First();
        printgrid::PrintBlock(grid, kImposto, Imposto{tributacao, notas}, Linha);
        tributacao.Close();

        // A preview is only looked at: nothing of it is marked.
        if (preview)
            return;
        Marca(sequencial);
        transacao.Registra(Numero(notas, "NOTA_SAIDA"));
    });
}

QUARION_PRINT_ENTRY(NotaAvulsaEPrintGrid, impressao_nota_saida_avulsa_servico_Tornabys);

std::vector<printgrid::Overrun> larguras::impressao_nota_saida_avulsa_servico_Tornabys()
{
    return nota_saida::Excessos(165, kCabecalho, kItem, kValores, kImposto);
}

} // namespace nota_avulsa
