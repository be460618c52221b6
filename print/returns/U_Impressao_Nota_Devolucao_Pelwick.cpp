// The Pelwick return layout: the plant's 140-column form at 12 cpi after the
// set-up dialog, the returns by entry-invoice number in one job; per item
// the product's observation with its lot numbers, then the ICMS rules'
// observations and the returned invoices as observation lines, carried over
// further pages; the first returned invoice's rural property as the address,
// the packaging declaration at the foot, and the number written into the
// returned lots' stock movements.
#include "print/returns/U_Impressao_Nota_Devolucao_Pelwick.h"

#include <climits>

#include "frame/U_ZEPRA_Texto.h"
#include "platform/db/Block.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/SysUtils.h"
#include "print/EntryPoints.h"
#include "print/outgoing/CaixasPelwick.h"
#include "print/outgoing/NotaSaidaFennick.h"
#include "print/returns/U_Impressao_Nota_Devolucao.h"

namespace nota_devolucao {

namespace {

using nota_saida::CampoFennick;
using nota_saida::LinhaFennick;
using nota_saida::PercentualFennick;
using printgrid::Apply;
using printgrid::Base;
using printgrid::Block;
using printgrid::First;
using printgrid::Mask;
using printgrid::PadLeft;
using printgrid::PrintBlock;
using printgrid::Slice;

constexpr const char* kBanco = "Data_Base";
const std::string kTag = "/*PRG #6470*/";
constexpr const char* kValor = "###,###,##0.00";
constexpr const char* kRegistro = "Reg. MA-MT 07.318-4";
// An observation longer than this takes two lines.
constexpr int kCorte = 55;
// A page's lines past which it breaks, one less below a brought-forward total.
constexpr int kCheia = 14;
// The estimate's lines a page.
constexpr int kPorEstimativa = 15;

// The rural property of the first returned invoice, as the header prints it.
struct Propriedade {
    bool existe = false;
    std::string endereco, bairro, cidade, cep, uf, inscricao;
};

Propriedade LePropriedade(double id)
{
    db::TQuery q(kBanco);
    q.SQL.Add("SELECT " + kTag + " NVL(NOME, '') || '-' || NVL(ENDERECO, '0') endereco, ' ' bairro,");
    q.SQL.Add("       NVL(CIDADE, '0') cidade, NVL(CEP, '0') cep, NVL(UF, '0') uf,");
    q.SQL.Add("       NVL(INSCRICAO_ESTADUAL, '0') inscricao_produtor");
    q.SQL.Add("  FROM ZEPRA_AGR.PROPRIEDADE_RURAL");
    q.SQL.Add(" WHERE ID_PROPRIEDADE_RURAL = :propriedade");
    q.ParamByName("propriedade").AsFloat(id);
    q.Open();
    if (q.IsEmpty())
        return {};
    return {true, Texto(q, "endereco"), Texto(q, "bairro"), Texto(q, "cidade"), Texto(q, "cep"), Texto(q, "uf"),
            Texto(q, "inscricao_produtor")};
}

// What the header and the footers read of one return.
struct Folha {
    const Devolucao& d;
    Propriedade propriedade;
    std::string volumes;   // the returned invoices' volumes
};

std::function<rtl::Variant(const Folha&)> CampoF(const char* campo)
{
    return [campo](const Folha& f) { return Valor(f.d.cab, campo); };
}

std::function<rtl::Variant(const Folha&)> DataF(const char* campo)
{
    return [campo](const Folha& f) { return rtl::Variant(Data(f.d.cab, campo)); };
}

// The property's value when the first returned invoice has one, else the customer's.
std::function<rtl::Variant(const Folha&)> Endereco(std::string Propriedade::*valor, const char* campo)
{
    return [valor, campo](const Folha& f) {
        return f.propriedade.existe ? rtl::Variant(f.propriedade.*valor) : Valor(f.d.cab, campo);
    };
}

const Block<Folha> kCabecalho{"cabeçalho", {
    {.line = 2, .column = 75, .content = "XX"},
    {.line = 7, .column = 2, .content = CampoF("DESCRICAO_NATUREZA_OPERACAO"), .format = {First(25)}},
    {.line = 7, .column = 34, .content = CampoF("CODIGO_NATUREZA_OPERACAO")},
    {.line = 10, .column = 2, .content = CampoF("RAZAO_SOCIAL_CLIENTE")},
    {.line = 10, .column = 64, .content = [](const Folha& f) {
         return rtl::Variant(DocumentoCliente(Texto(f.d.cab, "TIPO_PESSOA"), Texto(f.d.cab, "CGC_CLIENTE")));
     }},
    {.line = 10, .column = 87, .content = DataF("DATA_EMISSAO")},
    {.line = 12, .column = 2, .content = Endereco(&Propriedade::endereco, "ENDERECO_CLIENTE")},
    {.line = 12, .column = 48, .content = Endereco(&Propriedade::bairro, "BAIRRO_CLIENTE")},
    {.line = 12, .column = 73, .content = Endereco(&Propriedade::cep, "CEP_CLIENTE")},
    {.line = 12, .column = 87, .content = DataF("DATA_ENTRADA")},
    {.line = 14, .column = 2, .content = Endereco(&Propriedade::cidade, "CIDADE_CLIENTE")},
    {.line = 14, .column = 60, .content = Endereco(&Propriedade::uf, "UF_CLIENTE")},
    {.line = 14, .column = 64, .content = Endereco(&Propriedade::inscricao, "INSCRICAO_ESTADUAL_CLIENTE")},
}};

std::string Quantidade(const LinhaFennick& l)
{
    return rtl::FormatFloat("##0.000#", Numero(l.q, "QUANTIDADE"));
}

// The quantity ends on column 62 with no blanks in front, so the unit at 53
// stays readable under it.
const Block<LinhaFennick> kItem{"linha de produto", {
    {.line = Base(), .column = 2, .content = CampoFennick("CODIGO_PRODUTO")},
    {.line = Base(), .column = 8, .content = CampoFennick("DESCRICAO_PRODUTO"), .format = {First(39)}},
    {.line = Base(), .column = 48, .content = CampoFennick("CODIGO_SITUACAO_TRIBUTARIA")},
    {.line = Base(), .column = 53, .content = CampoFennick("CODIGO_UNIDADE_MEDIDA")},
    {.line = Base(), .column = [](const LinhaFennick& l) { return 63 - rtl::Length(Quantidade(l)); },
     .content = [](const LinhaFennick& l) { return rtl::Variant(Quantidade(l)); }},
    {.line = Base(), .column = 65, .content = CampoFennick("VALOR_UNITARIO"), .format = {Mask(kValor), PadLeft(10)}},
    {.line = Base(), .column = 79, .content = CampoFennick("VALOR_TOTAL_PRODUTO"), .format = {Mask(kValor), PadLeft(11)}},
    {.line = Base(), .column = 94, .content = [](const LinhaFennick& l) {
         return rtl::Variant(PercentualFennick(l.q, "ALIQUOTA_ICMS", "###%"));
     }},
}};

const Block<Folha> kContinuacao = [] {
    Block<Folha> b{"rodapé de continuação", {
        {.line = 40, .column = 78, .content = kRegistro},
        {.line = 63, .column = 5, .content = [](const Folha& f) { return rtl::Variant(nota_saida::SeisDigitos(f.d.numero)); }},
    }};
    nota_saida::AcrescentaRiscosPelwick(b);
    return b;
}();

const Block<Folha> kRodape = [] {
    Block<Folha> b{"rodapé da última página", {
        {.line = 36, .column = 2, .content = CampoF("OBSERVACAO"), .format = {Apply(JuntaLinhas), Slice(1, 60)},
         .style = printgrid::Cpi17},
        {.line = 37, .column = 2, .content = CampoF("OBSERVACAO"), .format = {Apply(JuntaLinhas), Slice(61, 120)},
         .style = printgrid::Cpi17},
        {.line = 38, .column = 2, .content = CampoF("OBSERVACAO"), .format = {Apply(JuntaLinhas), Slice(121, 180)},
         .style = printgrid::Cpi17},
        {.line = 40, .column = 78, .content = kRegistro},
        {.line = 44, .column = 50, .content = "0,00"},
        {.line = 51, .column = 10, .content = [](const Folha& f) { return rtl::Variant(f.volumes); }},
        {.line = 51, .column = 20, .content = CampoF("ESPECIE_VOLUMES")},
        {.line = 51, .column = 72, .content = CampoF("PESO_BRUTO"), .format = {Mask("#,##0.000"), PadLeft(9)}},
        {.line = 51, .column = 85, .content = CampoF("PESO_LIQUIDO"), .format = {Mask("#,##0.000"), PadLeft(9)}},
        {.line = 61, .column = 5, .content = [](const Folha& f) { return rtl::Variant(f.d.numero); }, .format = {Mask("000000")}},
    }};
    nota_saida::AcrescentaTotaisPelwick(b, CampoF);
    return b;
}();

// The form's own return address for its packaging declaration.
const std::string kLocalDevolucao =
    "RUA K, 318 - DIST. INDUSTRIAL - VALDERMONTES MT - TELEFONE PARA AGENDAMENTO               (65) 3907 4186";

// The tables a return's rows are joined from: the returned items through
// their invoices, the item sold, the product, its material and the base
// product of the material (its unit, one a box) with that product's fiscal
// classification and ICMS group, the rule of the group for the customer's
// state and the order's category, and the product's line. All outer but the
// item, its invoice and its product, so an item short of one still prints.
constexpr const char* kOrigemItens =
    "  FROM ZEPRA_VEN.DEVOLUCAO_CLIENTE_NOTA DCN\n"
    "  JOIN ZEPRA_VEN.DEVOLUCAO_CLIENTE_ITEM DCI ON DCI.ID_DEVOLUCAO_CLIENTE_NOTA = DCN.ID_DEVOLUCAO_CLIENTE_NOTA\n"
    "  JOIN ZEPRA_MAT.NOTA_SAIDA N ON N.SEQUENCIAL_NOTA_SAIDA = DCN.SEQUENCIAL_NOTA_SAIDA\n"
    "  JOIN ZEPRA_VEN.PRODUTO PRODUTO ON PRODUTO.SEQUENCIAL_PRODUTO = DCI.SEQUENCIAL_PRODUTO\n"
    "  LEFT JOIN ZEPRA_VEN.ITEM_SAIDA_PRODUTO ISP\n"
    "    ON ISP.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA AND ISP.SEQUENCIAL_PRODUTO = DCI.SEQUENCIAL_PRODUTO\n"
    "  LEFT JOIN ZEPRA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = PRODUTO.CODIGO_MATERIAL\n"
    "  LEFT JOIN ZEPRA_VEN.PRODUTO PRODUTO_P ON PRODUTO_P.CODIGO_MATERIAL = M.CODIGO_MATERIAL\n"
    "   AND PRODUTO_P.CODIGO_UNIDADE_MEDIDA = M.CODIGO_UNIDADE_MEDIDA AND PRODUTO_P.QUANTIDADE_CAIXA = 1\n"
    "  LEFT JOIN ZEPRA_FIS.CLASSIFICACAO_FISCAL CF ON CF.ID_CLASSIFICACAO_FISCAL = PRODUTO_P.ID_CLASSIFICACAO_FISCAL\n"
    "  LEFT JOIN ZEPRA_VEN.GRUPO_ICMS GI ON GI.SEQUENCIAL_GRUPO_ICMS = PRODUTO_P.SEQUENCIAL_GRUPO_ICMS\n"
    "  LEFT JOIN ZEPRA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = N.CODIGO_CLIENTE\n"
    "  LEFT JOIN ZEPRA_MAT.ESTADO E ON E.UF = C.UF\n"
    "  LEFT JOIN ZEPRA_VEN.ITEM_GRUPO_ICMS IGI ON IGI.SEQUENCIAL_GRUPO_ICMS = GI.SEQUENCIAL_GRUPO_ICMS\n"
    "   AND IGI.DESTINO = E.CODIGO_REGIAO_UF AND IGI.SEQUENCIAL_CATEGORIA_PEDIDO = N.SEQUENCIAL_CATEGORIA_PEDIDO\n"
    "  LEFT JOIN ZEPRA_VEN.LINHA L ON L.CODIGO_LINHA = PRODUTO.CODIGO_LINHA\n"
    " WHERE DCN.ID_DEVOLUCAO_CLIENTE = :ID_DEVOLUCAO_CLIENTE";

// The print rows of :ID_DEVOLUCAO_CLIENTE: its items (OBSERVACAO null), the
// distinct observations of their ICMS rules, and :REFERENCIAS, the returned
// invoices' line, unless it is empty. PARTE and CHAVE keep the parts and the
// items in their order.
void MontaLinhas(db::TQuery& q)
{
    const std::string lotes = "PKG_DEVOLUCAO_CLIENTE_ITEM.NUMERO_LOTE(DCI.ID_DEVOLUCAO_CLIENTE_ITEM)";
    q.SQL.Clear();
    q.SQL.Add("SELECT " + kTag + " DCI.QUANTIDADE, DCI.VALOR_UNITARIO, DCI.QUANTIDADE * DCI.VALOR_UNITARIO VALOR_TOTAL_PRODUTO,");
    q.SQL.Add("       PRODUTO.CODIGO_PRODUTO,");
    q.SQL.Add("       NVL(SUBSTR(PRODUTO.DESCRICAO_FATURAMENTO, 1, 25), '') || '/' || NVL(SUBSTR(L.DESCRICAO, 1, 20), '')"
              " DESCRICAO_PRODUTO,");
    q.SQL.Add("       PRODUTO.CODIGO_UNIDADE_MEDIDA, ISP.ALIQUOTA_IPI,");
    q.SQL.Add("       SUBSTR(CASE WHEN " + lotes + " IS NULL THEN PRODUTO.OBSERVACAO");
    q.SQL.Add("                   ELSE NVL(PRODUTO.OBSERVACAO, '') || '     Lotes: ' || " + lotes + " END, 1, 85)"
              " OBSERVACAO_PRODUTO,");
    q.SQL.Add("       CF.CODIGO_CLASSIFICACAO, IGI.CODIGO_SITUACAO_TRIBUTARIA, IGI.ALIQUOTA ALIQUOTA_ICMS, N.NOTA_SAIDA,");
    q.SQL.Add("       CAST(NULL AS VARCHAR(4000)) OBSERVACAO, 1 PARTE, DCI.ID_DEVOLUCAO_CLIENTE_ITEM CHAVE");
    q.SQL.Add(kOrigemItens);
    q.SQL.Add(" UNION ALL");
    q.SQL.Add("SELECT DISTINCT 0, 0, 0, 0, NULL, NULL, 0, NULL, NULL, NULL, 0, 0, IGI.OBSERVACAO, 2, 0");
    q.SQL.Add(kOrigemItens);
    q.SQL.Add("   AND IGI.OBSERVACAO IS NOT NULL");
    q.SQL.Add(" UNION ALL");
    q.SQL.Add("SELECT 0, 0, 0, 0, NULL, NULL, 0, NULL, NULL, NULL, 0, 0, CAST(:REFERENCIAS AS VARCHAR(4000)), 3, 0");
    q.SQL.Add("  FROM DUAL");
    q.SQL.Add(" WHERE CAST(:REFERENCIAS AS VARCHAR(4000)) IS NOT NULL");
    q.SQL.Add(" ORDER BY 14, 15, 13");
}

// An observation's lines: whole up to 55 characters, else 1-55 and 56-155.
std::vector<std::string> Pedacos(const std::string& texto)
{
    if (rtl::Length(texto) <= kCorte)
        return {texto};
    return {rtl::Copy(texto, 1, kCorte), rtl::Copy(texto, kCorte + 1, 100)};
}

// The estimated pages: a row a line, its product's observation one more up
// to 30 characters and two more past them, 15 lines a page.
int PaginasEstimadas(db::TQuery& linhas)
{
    int estimadas = 0;
    for (linhas.First(); !linhas.Eof(); linhas.Next()) {
        ++estimadas;
        if (!Nulo(linhas, "OBSERVACAO_PRODUTO"))
            estimadas += rtl::Length(Texto(linhas, "OBSERVACAO_PRODUTO")) <= 30 ? 1 : 2;
    }
    linhas.First();
    return (estimadas + kPorEstimativa - 1) / kPorEstimativa;
}

// The rows from line 22, folhas pages at most: an item with its product's
// observation on the lines below it (17 cpi from column 8), an observation
// row on the line after the line count (17 cpi from column 2), so the first
// stands one line below the items. A page whose lines pass 14 (13 below a
// brought-forward total) closes with "A TRANSPORTAR" and quebra, unless it
// is the last page or the last row; the next opens with "DE TRANSPORTE".
// grid null: a dry run. Returns the pages the rows took.
int ImprimeLinhas(TPrintGrid* grid, db::TQuery& linhas, int folhas, const std::function<void()>& quebra)
{
    const auto escreve = [grid](int linha, int coluna, const std::string& texto, int estilo) {
        if (grid)
            grid->ImpF(linha, coluna, texto, estilo);
    };
    const int total = linhas.RecordCount();
    int linha = 21, naFolha = 0, folga = 0, restantes = folhas, paginas = 1, n = 0;
    bool transporta = false;
    double valor = 0;
    for (linhas.First(); !linhas.Eof(); linhas.Next()) {
        ++n;
        ++linha;
        if (transporta && valor != 0) {
            escreve(linha, 1, "DE TRANSPORTE .....  " + rtl::FormatFloat(kValor, valor), 0);
            folga = 1;
            transporta = false;
            ++linha;
        }
        if (Nulo(linhas, "OBSERVACAO")) {
            ++naFolha;
            if (grid)
                PrintBlock(*grid, kItem, LinhaFennick{linhas}, linha);
            if (!Nulo(linhas, "OBSERVACAO_PRODUTO"))
                for (const std::string& pedaco : Pedacos(JuntaLinhas(Texto(linhas, "OBSERVACAO_PRODUTO")))) {
                    ++linha;
                    ++naFolha;
                    escreve(linha, 8, pedaco, printgrid::Cpi17);
                }
            valor += Numero(linhas, "VALOR_TOTAL_PRODUTO");
        } else {
            const std::vector<std::string> pedacos = Pedacos(JuntaLinhas(Texto(linhas, "OBSERVACAO")));
            escreve(linha + 1, 2, pedacos[0], printgrid::Cpi17);
            ++naFolha;
            if (pedacos.size() > 1) {
                ++linha;
                escreve(linha + 1, 2, pedacos[1], printgrid::Cpi17);
                ++naFolha;
            }
        }
        if (naFolha > kCheia - folga && restantes > 1 && n < total) {
            transporta = true;
            ++linha;
            escreve(linha, 28, "A TRANSPORTAR....    " + rtl::FormatFloat("##,###,##0.00", valor), 0);
            if (grid)
                quebra();
            linha = 21;
            --restantes;
            naFolha = 0;
            ++paginas;
        }
    }
    return paginas;
}

void ImprimePelwick(Devolucao& d, db::TQuery& linhas, db::TQuery& referencias)
{
    TPrintGrid& grid = d.grid;
    const double id = Numero(d.cab, "ID_DEVOLUCAO_CLIENTE");
    // The returned invoices by number; the first one's property gives the address.
    std::string numeros;
    double propriedade = 0;
    int n = 0;
    for (referencias.First(); !referencias.Eof(); referencias.Next(), ++n) {
        if (n == 0)
            propriedade = Numero(referencias, "ID_PROPRIEDADE_RURAL");
        numeros += (n == 0 ? "" : "/") + Texto(referencias, "NOTA_SAIDA");
    }
    Folha folha{d, LePropriedade(propriedade), VolumesReferenciados(id, kTag)};

    // Without returned invoices there is no line of them.
    linhas.ParamByName("REFERENCIAS").AsString(n == 0 ? "" : "DEVOLUCAO REFERENTE NF(s): " + numeros);
    Abre(linhas, id);
    // The estimate decides whether the return breaks at all; its breaks are
    // those a dry run of the rows takes, so none runs below "A TRANSPORTAR".
    const int folhas = PaginasEstimadas(linhas) > 1 ? ImprimeLinhas(nullptr, linhas, INT_MAX, {}) : 1;
    PrintBlock(grid, kCabecalho, folha);
    ImprimeLinhas(&grid, linhas, folhas, [&] {
        PrintBlock(grid, kContinuacao, folha);
        grid.NovaPagina();
        PrintBlock(grid, kCabecalho, folha);
    });
    PrintBlock(grid, kRodape, folha);
    int linha = 53;
    // The same lines on every return: cut once.
    static const std::vector<std::string> declaracao =
        nota_saida::LinhasDeclaracao(nota_saida::DeclaracaoEmbalagem(kLocalDevolucao));
    for (const std::string& pedaco : declaracao)
        grid.ImpF(linha++, 2, pedaco, printgrid::Cpi17);
}

// The return's number: its entry invoice's on forms with printed numbers,
// for a return printed before or of kind 'T', and for an entry invoice
// printed or cancelled (which is not recorded, so a drawn number would be
// printed and then given again); any other takes the company's next, never
// one ending in six zeros, under the counter's lock in the run's transaction.
double NumeroPelwick(Devolucao& d, bool& sorteado)
{
    const std::string entrada = Texto(d.cab, "SITUACAO");
    sorteado = FormularioSemNumero() && Texto(d.cab, "SITUACAO_DEVOLUCAO") != "I" && Texto(d.cab, "TIPO_NOTA") != "T"
               && entrada != "I" && entrada != "C";
    if (!sorteado)
        return Numero(d.cab, "NOTA_ENTRADA");
    d.contador = "NOTA_SAIDA_SEQUENCIA";
    return nota_saida::SemSeisZeros(nota_saida::ProximoDaSequencia(Numero(d.cab, "CODIGO_EMPRESA"), kTag, false));
}

// The return printed and its lots' stock movements stamped with the number,
// in the run's transaction.
void RegistraLotes(Devolucao& d)
{
    db::TBlock b(kBanco);
    b.Add("UPDATE " + kTag + " ZEPRA_VEN.DEVOLUCAO_CLIENTE\n"
          "   SET SITUACAO = 'I'\n"
          " WHERE ID_DEVOLUCAO_CLIENTE = :ID_DEVOLUCAO_CLIENTE");
    b.Add(nota_saida::DocumentoDosLotes(
        kTag, "nota",
        "          FROM ZEPRA_VEN.DEVOLUCAO_CLIENTE_ITEM_LOTE l\n"
        "          JOIN ZEPRA_VEN.DEVOLUCAO_CLIENTE_ITEM DCI ON DCI.ID_DEVOLUCAO_CLIENTE_ITEM = l.ID_DEVOLUCAO_CLIENTE_ITEM\n"
        "          JOIN ZEPRA_VEN.DEVOLUCAO_CLIENTE_NOTA DCN ON DCN.ID_DEVOLUCAO_CLIENTE_NOTA = DCI.ID_DEVOLUCAO_CLIENTE_NOTA\n"
        "         WHERE DCN.ID_DEVOLUCAO_CLIENTE = :ID_DEVOLUCAO_CLIENTE"));
    b.EndsWithCommit = false;
    b.ParamByName("nota").AsFloat(d.numero);
    b.ParamByName("ID_DEVOLUCAO_CLIENTE").AsFloat(Numero(d.cab, "ID_DEVOLUCAO_CLIENTE"));
    b.Execute();
}

} // namespace

std::vector<printgrid::Overrun> larguras::impressao_nota_devolucao_pelwick()
{
    return nota_saida::Excessos(140, kCabecalho, kItem, kContinuacao, kRodape);
}

void impressao_nota_devolucao_pelwick(TF_Devolucao_Nota_Saida* Owner, TPrintGrid* PrintGrid)
{
    TF_Devolucao_Nota_Saida& Form = FormDevolucao(Owner);
    db::TQuery linhas(kBanco);
    MontaLinhas(linhas);
    bool sorteado = false;
    Roteiro roteiro;
    Consulta& c = roteiro.consulta;
    c.tag = kTag;
    c.marcaRegistro = true;
    c.marcaContador = true;
    c.porNotaEntrada = true;
    c.clienteComoCadastrado = true;
    c.semPropriedade = true;
    c.tipoNota = true;
    c.referenciasPorNumero = true;
    roteiro.dialogo = false;
    roteiro.setup = true;
    roteiro.pagina = {.linhas = 66, .colunas = 140, .lpp = printgrid::Seis, .fonte = printgrid::S12cpp};
    roteiro.numero = [&](Devolucao& d) { return NumeroPelwick(d, sorteado); };
    // Every return not printed before: the drawn number's record, then its lots.
    roteiro.registra = [](Devolucao& d) { return Texto(d.cab, "SITUACAO_DEVOLUCAO") != "I"; };
    roteiro.registro = [&](Devolucao& d) {
        if (sorteado)
            RegistraDevolucao(d.numero, Numero(d.cab, "CODIGO_EMPRESA"), Numero(d.cab, "ID_DEVOLUCAO_CLIENTE"), c);
        RegistraLotes(d);
    };
    roteiro.imprime = [&](Devolucao& d, db::TQuery& referencias) { ImprimePelwick(d, linhas, referencias); };
    ImprimeDevolucoes(Form, *PrintGrid, roteiro);
}

QUARION_PRINT_ENTRY(DevolucaoEPrintGrid, impressao_nota_devolucao_pelwick);

} // namespace nota_devolucao
