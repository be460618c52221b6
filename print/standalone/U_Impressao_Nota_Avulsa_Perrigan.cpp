/*
 * Lays out invoices on a character grid from tables of placements, and hands its query, printing
 * and marking routines to ImprimeNotasAvulsas. For each document ImprimeNota prints the header and
 * the installments, lets ImprimeItens fill the item lines and change sheets, then prints the body
 * observation and the totals on the sheet where the items ended. The two detail queries live in
 * one Consultas for the whole run and are reopened with each document's key. Header and stub
 * number repeat on every sheet, while a sheet that continues gets struck-out boxes in place of the
 * totals.
 */
#include "print/standalone/U_Impressao_Nota_Avulsa_Perrigan.h"

#include "frame/Rotinas.h"
#include "frame/U_ZEPRA.h"
#include "frame/U_ZEPRA_Texto.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/SysUtils.h"
#include "print/EntryPoints.h"
#include "print/outgoing/NotaSaidaFennick.h"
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
constexpr const char* kValor = "###,###,##0.00";
constexpr int kLinhasPorFolha = 14;
constexpr int kCorteNota = 55;   // a tax-group observation longer than this takes two lines

// A sheet's header: the first shows 25 characters of the operation, the
// ones that continue it 30.
struct Folha {
    const Documento& d;
    bool continua = false;
};

// The field is looked up when the block prints, so one table serves every document. campo is kept
// as a pointer, not copied, and has to outlive the table, as a literal does.
std::function<rtl::Variant(const Folha&)> C(const char* campo)
{
    return [campo](const Folha& f) { return Valor(f.d.cab, campo); };
}

rtl::Variant NumeroPerrigan(const Documento& d)
{
    return rtl::Variant(nota_saida::SeisDigitos(d.numero));
}

const Block<Folha> kCabecalho{"cabeçalho", {
    {.line = 2, .column = 90, .content = "X"},
    {.line = 3, .column = 124, .content = [](const Folha& f) { return NumeroPerrigan(f.d); }},
    {.line = 7, .column = 2, .content = C("DESCRICAO_NATUREZA_OPERACAO"), .format = {First(25)},
     .condition = [](const Folha& f) { return !f.continua; }},
    {.line = 7, .column = 2, .content = C("DESCRICAO_NATUREZA_OPERACAO"), .format = {First(30)},
     .condition = [](const Folha& f) { return f.continua; }},
    {.line = 7, .column = 47, .content = C("CODIGO_NATUREZA_OPERACAO")},
    {.line = 10, .column = 2, .content = C("RAZAO_SOCIAL_CLIENTE")},
    // Any kind but a company's in the person's mask, a foreign customer's too.
    {.line = 10, .column = 90, .content = [](const Folha& f) {
         return rtl::Variant(nota_saida::DocumentoCliente(Texto(f.d.cab, "TIPO_PESSOA") == "J" ? "J" : "F",
                                                          Texto(f.d.cab, "CGC_CLIENTE")));
     }},
    {.line = 10, .column = 125, .content = [](const Folha& f) { return rtl::Variant(Texto(f.d.cab, "DATA_EMISSAO")); }},
    {.line = 12, .column = 2, .content = C("ENDERECO_CLIENTE")},
    {.line = 12, .column = 65, .content = C("BAIRRO_CLIENTE")},
    {.line = 12, .column = 104, .content = C("CEP_CLIENTE")},
    {.line = 12, .column = 125, .content = [](const Folha& f) { return rtl::Variant(Texto(f.d.cab, "DATA_SAIDA")); },
     .format = {First(10)}},
    {.line = 14, .column = 2, .content = C("CIDADE_CLIENTE")},
    {.line = 14, .column = 84, .content = C("UF_CLIENTE")},
    {.line = 14, .column = 90, .content = C("INSCRICAO_ESTADUAL_CLIENTE")},
    // The workstation's clock, as the form always had it.
    {.line = 14, .column = 126, .content = [](const Folha&) {
         // Read each time a header prints, so the sheets of one invoice can show different times.
         return rtl::Variant(rtl::FormatDateTime("hh:nn:ss", rtl::Now()));
     }},
}};

// An installment at its place of the line (0 or 1).
struct Parcela {
    db::TQuery& q;
    // Half of the line: 0 takes columns 2, 24 and 44, and 1 takes 70, 89 and 108.
    int lugar = 0;
};

// Base() stands for the line given to PrintBlock. The amount, padded to 21, runs from column 44 to
// 64 or from 108 to 128, so the left half ends short of column 70.
const Block<Parcela> kParcela{"parcela", {
    {.line = Base(), .column = [](const Parcela& p) { return p.lugar == 0 ? 2 : 70; },
     .content = [](const Parcela& p) { return Valor(p.q, "NUMERO_TITULO"); }},
    {.line = Base(), .column = [](const Parcela& p) { return p.lugar == 0 ? 24 : 89; },
     .content = [](const Parcela& p) { return Valor(p.q, "VENCIMENTO"); }},
    {.line = Base(), .column = [](const Parcela& p) { return p.lugar == 0 ? 44 : 108; },
     .content = [](const Parcela& p) { return Valor(p.q, "VALOR_PARCELA"); }, .format = {Mask(kValor), PadLeft(21)}},
}};

// An item's first line, with the first 50 characters of the name in columns 10 to 59. ImprimeItens
// writes the rest below, cut from the same Descricao text; cutting one of them from the raw field
// could lose or repeat characters at the join.
const Block<Linha> kItem{"linha de item", {
    {.line = Base(), .column = 1, .content = CampoLinha("CODIGO_PRODUTO"), .format = {PadLeft(8)}},
    {.line = Base(), .column = 10, .content = [](const Linha& l) {
         return rtl::Variant(rtl::Copy(Descricao(Texto(l.q, "NOME_PRODUTO")), 1, 50));
     }},
    {.line = Base(), .column = 62, .content = CampoLinha("CODIGO_CLASSIFICACAO")},
    {.line = Base(), .column = 67, .content = CampoLinha("CODIGO_SITUACAO_TRIBUTARIA")},
    {.line = Base(), .column = 74, .content = CampoLinha("CODIGO_UNIDADE_MEDIDA")},
    {.line = Base(), .column = 84, .content = CampoLinha("QUANTIDADE"), .format = {Mask(",0.00"), PadLeft(6)}},
    {.line = Base(), .column = 95, .content = CampoLinha("VALOR_UNITARIO"), .format = {Mask("#,##0.00####"), PadLeft(12)}},
    {.line = Base(), .column = 115, .content = CampoLinha("VALOR_TOTAL_PRODUTO"), .format = {Mask(kValor), PadLeft(14)}},
    {.line = Base(), .column = 132, .content = [](const Linha& l) {
         return rtl::Variant(nota_saida::PercentualFennick(l.q, "ALIQUOTA_ICMS", "##%"));
     }, .format = {PadLeft(5)}},
}};

// A sheet that continues: its boxes struck through, the number on the stub.
struct Riscos {
    // Line, first column and number of asterisks: {42, 14, 6} covers columns 14 to 19.
    int linha, coluna, n;
};
constexpr Riscos kRiscos[] = {
    {42, 14, 6}, {42, 40, 6}, {42, 63, 6}, {42, 93, 6}, {42, 123, 6},
    {44, 14, 6}, {44, 40, 6}, {44, 63, 6}, {44, 93, 6}, {44, 123, 6},
    {47, 6, 16}, {47, 82, 3}, {47, 87, 8}, {47, 102, 3}, {47, 114, 8},
    {49, 6, 16}, {49, 65, 16}, {49, 102, 3}, {49, 114, 9},
    {51, 6, 3}, {51, 28, 5}, {51, 103, 7}, {51, 127, 7},
};
// Built once from kRiscos, for the foot of each sheet that isn't the invoice's last. It uses the
// same lines as kTotais, so a sheet gets one or the other. The stub's number is printed in both,
// which keeps every stub tied to its invoice.
const Block<Documento> kContinuacao = [] {
    Block<Documento> b{"totais riscados", {}};
    for (const Riscos& r : kRiscos)
        b.placements.push_back({.line = r.linha, .column = r.coluna, .content = std::string(std::size_t(r.n), '*')});
    b.placements.push_back({.line = 63, .column = 124, .content = NumeroPerrigan});
    return b;
}();

// Printed once, after the items, on the last sheet. Amounts are right-aligned by padding: the ICMS
// base runs from column 10 to 24 and the invoice total from 114 to 134. The boxes given as 0,00
// are fixed text and read no field.
const Block<Documento> kTotais{"totais, transportador e volumes", {
    {.line = 42, .column = 10, .content = Campo("BASE_ICMS"), .format = {Mask(kValor), PadLeft(15)}},
    {.line = 42, .column = 35, .content = Campo("IMPOSTO_ICMS"), .format = {Mask(kValor), PadLeft(15)}},
    {.line = 42, .column = 72, .content = "0,00"},
    {.line = 42, .column = 99, .content = "0,00"},
    {.line = 42, .column = 114, .content = Campo("TOTAL_PRODUTOS"), .format = {Mask(kValor), PadLeft(21)}},
    {.line = 44, .column = 10, .content = Campo("FRETE"), .format = {Mask(kValor), PadLeft(15)}},
    {.line = 44, .column = 72, .content = "0,00"},
    {.line = 44, .column = 91, .content = Campo("VALOR_IPI"), .format = {Mask(kValor), PadLeft(12)}},
    {.line = 44, .column = 114, .content = Campo("VALOR_TOTAL"), .format = {Mask(kValor), PadLeft(21)}},
    {.line = 47, .column = 2, .content = Campo("RAZAO_SOCIAL_TRANSPORTADORA")},
    {.line = 47, .column = 81, .content = Campo("TIPO_FRETE")},
    {.line = 47, .column = 85, .content = Campo("PLACA_VEICULO")},
    {.line = 47, .column = 107, .content = Campo("CGC_TRANSPORTADORA")},
    {.line = 49, .column = 2, .content = Campo("ENDERECO_TRANSPORTADORA")},
    {.line = 49, .column = 64, .content = Campo("CIDADE_TRANSPORTADORA")},
    {.line = 49, .column = 101, .content = Campo("UF_TRANSPORTADORA")},
    {.line = 49, .column = 107, .content = Campo("INSCRICAO_ESTADUAL_TRANSP")},
    {.line = 51, .column = 4, .content = TextoCampo("QUANTIDADE_VOLUMES")},
    {.line = 51, .column = 21, .content = Campo("ESPECIE_VOLUMES")},
    {.line = 51, .column = 103, .content = Campo("PESO_BRUTO"), .format = {Mask("#,##0.000"), PadLeft(9)}},
    {.line = 51, .column = 126, .content = Campo("PESO_LIQUIDO"), .format = {Mask("#,##0.000"), PadLeft(9)}},
    {.line = 63, .column = 124, .content = NumeroPerrigan},
}};

// Four adjoining slices of 90 characters; text past character 360 is in none of them.
const Fatias kCorpo{{1, 90, 7}, {91, 180, 7}, {181, 270, 7}, {271, 360, 7}};

// Any invoice of the selection, the customer from its customer row; a
// customer abroad without tax numbers, phone, postcode or state.
void MontaDocumentosPerrigan(db::TQuery& q)
{
    q.SQL.Clear();
    q.SQL.Add("SELECT NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA.NOTA_SAIDA, NOTA_SAIDA.DATA_SAIDA,");
    q.SQL.Add("       NOTA_SAIDA.DATA_EMISSAO, NOTA_SAIDA.TOTAL_PRODUTOS, NOTA_SAIDA.VALOR_TOTAL, NOTA_SAIDA.OBSERVACOES,");
    q.SQL.Add("       NOTA_SAIDA.DESCONTO, NOTA_SAIDA.FRETE, NOTA_SAIDA.DESPESAS_ACESSORIAS, NOTA_SAIDA.OBSERVACOES_CORPO,");
    q.SQL.Add("       NOTA_SAIDA.OBSERVACOES_ADICIONAIS, NOTA_SAIDA.QUANTIDADE_VOLUMES, NOTA_SAIDA.ESPECIE_VOLUMES,");
    q.SQL.Add("       NOTA_SAIDA.MARCA, NOTA_SAIDA.PESO_BRUTO, NOTA_SAIDA.PESO_LIQUIDO, NOTA_SAIDA.VALOR_IPI,");
    q.SQL.Add("       NOTA_SAIDA.PLACA_VEICULO, DECODE(NOTA_SAIDA.TIPO_FRETE, 'C', '1', '2') TIPO_FRETE,");
    q.SQL.Add("       CLIENTE.RAZAO_SOCIAL RAZAO_SOCIAL_CLIENTE,");
    q.SQL.Add("       NVL(CLIENTE.ENDERECO, '') || ' ' || NVL(CLIENTE.NUMERO, '') ENDERECO_CLIENTE,");
    q.SQL.Add("       CLIENTE.BAIRRO BAIRRO_CLIENTE, CLIENTE.CIDADE CIDADE_CLIENTE,");
    // DECODE returns null for state 'EX' and the stored value otherwise, so kCabecalho needs no
    // case of its own for customers abroad.
    q.SQL.Add("       DECODE(CLIENTE.UF, 'EX', NULL, CLIENTE.CGC) CGC_CLIENTE,");
    q.SQL.Add("       DECODE(CLIENTE.UF, 'EX', NULL, CLIENTE.INSCRICAO_ESTADUAL) INSCRICAO_ESTADUAL_CLIENTE,");
    q.SQL.Add("       DECODE(CLIENTE.UF, 'EX', NULL, CLIENTE.FONE) FONE_CLIENTE,");
    q.SQL.Add("       DECODE(CLIENTE.UF, 'EX', NULL, CLIENTE.CEP) CEP_CLIENTE,");
    q.SQL.Add("       DECODE(CLIENTE.UF, 'EX', NULL, CLIENTE.UF) UF_CLIENTE,");
    q.SQL.Add("       CLIENTE.TIPO_PESSOA, CLIENTE.SUFRAMA,");
    q.SQL.Add("       NOTA_SAIDA.SEQUENCIAL_TRANSPORTADORA,");
    q.SQL.Add("       NVL(TRANSPORTADORA.ENDERECO, '') || ' ' || NVL(TRANSPORTADORA.NUMERO, '') ENDERECO_TRANSPORTADORA,");
    q.SQL.Add("       TRANSPORTADORA.BAIRRO BAIRRO_TRANSPORTADORA, TRANSPORTADORA.CIDADE CIDADE_TRANSPORTADORA,");
    q.SQL.Add("       TRANSPORTADORA.CEP CEP_TRANSPORTADORA, TRANSPORTADORA.UF UF_TRANSPORTADORA,");
    q.SQL.Add("       TRANSPORTADORA.CGC CGC_TRANSPORTADORA, TRANSPORTADORA.INSCRICAO_ESTADUAL INSCRICAO_ESTADUAL_TRANSP,");
    q.SQL.Add("       TRANSPORTADORA.RAZAO_SOCIAL RAZAO_SOCIAL_TRANSPORTADORA,");
    SqlColunasNatureza(q);
    q.SQL.Add("       ZEPRA_FIS.ALIQUOTA_ICMS(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) ALIQUOTA_ICMS,");
    q.SQL.Add("       ZEPRA_FIS.BASE_ICMS(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) BASE_ICMS,");
    q.SQL.Add("       ZEPRA_FIS.VALOR_ICMS(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) IMPOSTO_ICMS,");
    q.SQL.Add("       ZEPRA_FIS.VALOR_IPI(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) VALOR_TOTAL_IPI");
    q.SQL.Add("  FROM ZEPRA_MAT.NOTA_SAIDA NOTA_SAIDA");
    q.SQL.Add("  JOIN ZEPRA_FIN.CLIENTE CLIENTE ON CLIENTE.CODIGO_CLIENTE = NOTA_SAIDA.CODIGO_CLIENTE");
    // An inner join: an invoice without a matching order category isn't selected, while the
    // carrier and the customer's type below may be missing.
    q.SQL.Add("  JOIN ZEPRA_VEN.CATEGORIA_PEDIDO CATEGORIA");
    q.SQL.Add("    ON CATEGORIA.SEQUENCIAL_CATEGORIA_PEDIDO = NOTA_SAIDA.SEQUENCIAL_CATEGORIA_PEDIDO");
    q.SQL.Add("  LEFT JOIN ZEPRA_VEN.TRANSPORTADORA TRANSPORTADORA");
    q.SQL.Add("    ON TRANSPORTADORA.SEQUENCIAL_TRANSPORTADORA = NOTA_SAIDA.SEQUENCIAL_TRANSPORTADORA");
    q.SQL.Add("  LEFT JOIN ZEPRA_FIN.TIPO_CLIENTE TIPO_CLIENTE");
    q.SQL.Add("    ON TIPO_CLIENTE.SEQUENCIAL_TIPO_CLIENTE = CLIENTE.SEQUENCIAL_TIPO_CLIENTE");
    q.SQL.Add(" WHERE NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA IN (SELECT NUMERO FROM ZEPRA.CLAUSULA_IN WHERE CHAVE = 0)");
    // The selection has no order of its own: the documents print in the order they were keyed in.
    q.SQL.Add(" ORDER BY NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA");
}

// The items and then the tax-group observations (no product code), by product.
void MontaItensPerrigan(db::TQuery& q)
{
    q.SQL.Clear();
    q.SQL.Add("SELECT V.* FROM (");
    q.SQL.Add("SELECT CAST(NULL AS VARCHAR) OBSERVACAO, I.SEQUENCIAL_ITEM_NOTA_SERVICO ID_ITEM_SAIDA_PRODUTO,");
    q.SQL.Add("       I.CODIGO_SITUACAO_TRIBUTARIA, I.CODIGO_UNIDADE_MEDIDA, I.QUANTIDADE, I.VALOR_UNITARIO,");
    q.SQL.Add("       I.DESCRICAO NOME_PRODUTO, I.ICMS ALIQUOTA_ICMS, I.IPI ALIQUOTA_IPI, I.IPI_VALOR VALOR_IPI,");
    q.SQL.Add("       I.VALOR_TOTAL VALOR_TOTAL_PRODUTO, C.CODIGO_CLASSIFICACAO, I.CODIGO_PRODUTO");
    q.SQL.Add("  FROM ZEPRA_MAT.ITEM_NOTA_SERVICO I");
    // Left joins keep an item that has no product record or no tax classification; its
    // classification is then empty.
    q.SQL.Add("  LEFT JOIN ZEPRA_VEN.PRODUTO P ON P.CODIGO_PRODUTO = I.CODIGO_PRODUTO");
    q.SQL.Add("  LEFT JOIN ZEPRA_FIS.CLASSIFICACAO_FISCAL C ON C.ID_CLASSIFICACAO_FISCAL = P.ID_CLASSIFICACAO_FISCAL");
    q.SQL.Add(" WHERE I.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota");
    q.SQL.Add("UNION ALL");
    // The 0 in second place marks an observation: Estimativa and ImprimeItens test that column to
    // tell the two kinds of row apart. The null product code puts these rows after the coded items
    // only as long as the database sorts nulls last.
    q.SQL.Add("SELECT O.OBSERVACAO, 0, NULL, NULL, 0, 0, NULL, 0, 0, 0, 0, NULL, NULL FROM (");
    ObservacoesGrupo(q);
    q.SQL.Add(") O");
    // Items of one product in the order they were keyed in.
    q.SQL.Add(") V ORDER BY V.CODIGO_PRODUTO, V.ID_ITEM_SAIDA_PRODUTO, V.OBSERVACAO");
}

// The installments two a line; ordered by the due date itself, printed as its text.
void MontaParcelasPerrigan(db::TQuery& q)
{
    q.SQL.Clear();
    q.SQL.Add("SELECT V.* FROM (");
    q.SQL.Add("SELECT COUNT(N.SEQUENCIAL_NOTA_SAIDA) OVER() TOTAL_TITULOS,");
    q.SQL.Add("       T.NUMERO_TITULO,");
    q.SQL.Add("       T.VALOR VALOR_PARCELA,");
    q.SQL.Add("       decode(C.impressao_vencimento_fat, 'O', TO_CHAR(T.DATA_VENCIMENTO_ORIGINAL, 'DD/MM/YYYY'),");
    q.SQL.Add("              TO_CHAR(T.DATA_VENCIMENTO, 'DD/MM/YYYY')) VENCIMENTO,");
    // The same choice as the printed text above, but kept as a date: sorting DD/MM/YYYY text would
    // put the 1st of December before the 15th of March.
    q.SQL.Add("       decode(C.impressao_vencimento_fat, 'O', T.DATA_VENCIMENTO_ORIGINAL, T.DATA_VENCIMENTO) DATA_VENCIMENTO,");
    q.SQL.Add("       T.SEQUENCIAL_TITULO_RECEBER");
    q.SQL.Add("  FROM ZEPRA_MAT.NOTA_SAIDA N");
    q.SQL.Add("  JOIN ZEPRA_FIN.RELACIONAMENTO_TITULO_RECEBER R ON R.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA");
    q.SQL.Add("  JOIN ZEPRA_FIN.TITULO_RECEBER T ON T.SEQUENCIAL_TITULO_RECEBER = R.SEQUENCIAL_TITULO_RECEBER");
    // CONFIG_ZEPRA is taken to have at most one row. With none, the left join keeps the
    // installments and both DECODEs fall to DATA_VENCIMENTO; a second row would repeat every
    // installment.
    q.SQL.Add("  LEFT JOIN ZEPRA.CONFIG_ZEPRA C ON 1 = 1");
    q.SQL.Add(" WHERE N.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA");
    q.SQL.Add(") V ORDER BY V.DATA_VENCIMENTO, V.SEQUENCIAL_TITULO_RECEBER");
}

struct Consultas {
    Consultas() : itens(kBanco), parcelas(kBanco)
    {
        MontaItensPerrigan(itens);
        MontaParcelasPerrigan(parcelas);
    }
    db::TQuery itens;
    db::TQuery parcelas;
};

// The tax-group observation in pieces: whole up to 55 characters, else
// characters 1-55 and 56-155.
std::vector<std::string> PedacosNota(const std::string& observacao)
{
    // Measured on the joined text, which is also what prints. A text of 55 characters gives one
    // piece, one of 56 gives two, of 55 and 1. An empty observation still gives one empty piece
    // and so takes a line; characters past 155 are left out.
    const std::string texto = JuntaLinhas(observacao);
    if (rtl::Length(texto) <= kCorteNota)
        return {texto};
    return {rtl::Copy(texto, 1, kCorteNota), rtl::Copy(texto, kCorteNota + 1, 100)};
}

// The lines the item area takes, every line written counted: an item's
// first line (its further description pieces are added as they are
// written), and an observation's blank line and pieces.
int Estimativa(db::TQuery& itens)
{
    int linhas = 0;
    for (itens.First(); !itens.Eof(); itens.Next())
        linhas += Numero(itens, "ID_ITEM_SAIDA_PRODUTO") != 0
                      ? 1
                      : 1 + int(PedacosNota(Texto(itens, "OBSERVACAO")).size());
    // Back to the first row, because ImprimeItens loops from where the query stands.
    itens.First();
    return linhas;
}

// Fourteen lines a sheet from line 21; below a brought-forward line on line
// 20 thirteen. A full sheet always goes on to the next one.
const nota_saida::RegraTransporte kRegra{.linhasPorFolha = kLinhasPorFolha, .linhaInicial = 20,
                                         .colunaDeTransporte = 10, .colunaATransportar = 28, .passo = false};

// Walks the open item query from its current row and prints line by line, with Transporte handling
// the changes of sheet. On return the grid is on the invoice's last sheet, still without its
// totals.
void ImprimeItens(Documento& d, db::TQuery& itens)
{
    TPrintGrid& grid = d.grid;
    nota_saida::Transporte t(kRegra, Estimativa(itens));
    // The first sheet has no brought-forward line, so it starts one below kRegra's linhaInicial of
    // 20.
    t.Linha = 21;
    // The order matters: the struck boxes and the stub number belong to the sheet being left, so
    // they print before NovaPagina, and the header of the new sheet after it.
    const auto quebra = [&](int) {
        PrintBlock(grid, kContinuacao, d);
        grid.NovaPagina();
        PrintBlock(grid, kCabecalho, Folha{d, true});
    };
    while (!itens.Eof()) {
        // Counts an item's first line or an observation's blank line; the inner loops count the
        // rest. An observation of two pieces is thus counted three times, the same 1 + 2 that
        // Estimativa gave it.
        t.ContaLinhas(1);
        if (Numero(itens, "ID_ITEM_SAIDA_PRODUTO") != 0) {
            PrintBlock(grid, kItem, Linha{itens}, t.Linha);
            // Summed before the further description lines, so that a break among them carries a
            // total that includes this item.
            t.Soma(Numero(itens, "VALOR_TOTAL_PRODUTO"));
            const std::string descricao = Descricao(Texto(itens, "NOME_PRODUTO"));
            // Pieces two to four of the name: 120 characters add 51-100 and 101-120, exactly 50
            // add none, and nothing past character 200 prints.
            for (int pedaco = 1; pedaco < 4 && rtl::Length(descricao) > 50 * pedaco; ++pedaco) {
                ++t.Linha;
                t.ContaLinhas(1);
                // The estimate held one line for the item, so it has to grow with each further
                // line before the break is tested.
                t.CresceLinhas(1);
                t.BreakInvoicePage(&grid, quebra);
                grid.Imp(t.Linha, 10, rtl::Copy(descricao, 50 * pedaco + 1, 50));
            }
            ++t.Linha;
        } else {
            ++t.Linha;   // a blank line before it
            for (const std::string& pedaco : PedacosNota(Texto(itens, "OBSERVACAO"))) {
                t.ContaLinhas(1);
                t.BreakInvoicePage(&grid, quebra);
                grid.ImpF(t.Linha, 7, pedaco, printgrid::Cpi17);
                ++t.Linha;
            }
        }
        itens.Next();
        // A sheet the last row fills leaves nothing to carry.
        if (!itens.Eof())
            t.BreakInvoicePage(&grid, quebra);
    }
}

// Prints one invoice from the document query's current row. The installments go on before
// ImprimeItens can leave the first sheet and aren't repeated; the body text and totals wait until
// it has reached the last one.
void ImprimeNota(Documento& d, Consultas& c)
{
    TPrintGrid& grid = d.grid;
    db::TQuery& cab = d.cab;
    const double seq = Numero(cab, "SEQUENCIAL_NOTA_SAIDA");
    Abre(c.itens, "sequencial_nota", seq);
    PrintBlock(grid, kCabecalho, Folha{d, false});
    Abre(c.parcelas, "SEQUENCIAL_NOTA_SAIDA", seq);
    for (int n = 0; !c.parcelas.Eof(); c.parcelas.Next(), ++n)
        PrintBlock(grid, kParcela, Parcela{c.parcelas, n % 2}, 17 + n / 2);
    ImprimeItens(d, c.itens);
    int linha = 36;
    nota_saida::ImprimeTextoFatiado(grid, Texto(cab, "OBSERVACOES_CORPO"), linha, kCorpo);
    PrintBlock(grid, kTotais, d);
}

// The printed mark of every invoice, reprints too; with controla_formulario
// other than 1 the series 'U'. In the run's transaction: each invoice's mark
// is its own unit, committed with its pages.
void Marca(Documento& d)
{
    const rtl::Variant controla = LerParametro("controla_formulario");
    // A parameter that isn't set also leads to series 'U'; only the value 1 leaves the series as
    // stored.
    const bool serieU = controla.IsNull() || controla.AsFloat() != 1;
    db::TQuery q(kBanco);
    q.SQL.Add("UPDATE ZEPRA_MAT.NOTA_SAIDA");
    q.SQL.Add(serieU ? "SET SITUACAO = 'I' ," : "SET SITUACAO = 'I'");
    if (serieU)
        q.SQL.Add("SERIE = 'U'");
    q.SQL.Add("WHERE SEQUENCIAL_NOTA_SAIDA = :1");
    q.ParamByName("1").AsFloat(Numero(d.cab, "SEQUENCIAL_NOTA_SAIDA"));
    q.ExecSQL();
}

} // namespace

void impressao_nota_avulsa_perrigan(QObject* Owner, TPrintGrid* Printer)
{
    // The lambda below holds this by reference, so it has to live until ImprimeNotasAvulsas
    // returns.
    Consultas consultas;
    Roteiro roteiro;
    roteiro.geometria = {66, 140, printgrid::Seis, printgrid::S17cpp, false, false};
    roteiro.setup = false;
    roteiro.documentos = MontaDocumentosPerrigan;
    roteiro.imprime = [&](Documento& d) { ImprimeNota(d, consultas); };
    roteiro.registra = Marca;
    ImprimeNotasAvulsas(Owner, Printer, roteiro);
}

QUARION_PRINT_ENTRY(DonoEPrintGrid, impressao_nota_avulsa_perrigan);

// Checks the blocks printed with PrintBlock, so a new one has to be added to this list. The
// further description lines, the tax-group observations and the body text are written outside
// those blocks and aren't measured here.
std::vector<printgrid::Overrun> larguras::impressao_nota_avulsa_perrigan(int colunas)
{
    return nota_saida::Excessos(colunas, kCabecalho, kParcela, kItem, kContinuacao, kTotais);
}

} // namespace nota_avulsa
