/*
 * Prints stand-alone invoices on a form with one area for goods and one for services. The entry
 * fills a Roteiro whose imprime callback runs ImprimeNota for a document and whose registra
 * callback records the printing. ImprimeNota reopens the two shared row queries, writes header and
 * installments, lets AreasBensServicos fill the areas, then writes totals, observations and the
 * stub number, so these come after the rows have ended. Fixed positions live in the Block tables,
 * which the width check at the end also reads.
 */
#include "print/standalone/U_Impressao_Nota_Avulsa_Sarvick.h"

#include "frame/Rotinas.h"
#include "frame/U_ZEPRA_Texto.h"
#include "platform/db/Database.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/SysUtils.h"
#include "print/EntryPoints.h"
#include "print/standalone/U_Impressao_Nota_Avulsa.h"
#include "print/standalone/U_Nota_Avulsa_Areas.h"

namespace nota_avulsa {
namespace {

using printgrid::Apply;
using printgrid::Base;
using printgrid::Block;
using printgrid::Complete;
using printgrid::First;
using printgrid::Mask;
using printgrid::PrintBlock;

constexpr const char* kBanco = "Data_Base";
constexpr const char* kValor = "###,###,##0.00";

// Turns AlinhaTexto into a format step of a fixed width. The width is copied into the closure, so
// the step stays valid for as long as the block that holds it.
printgrid::Format Esquerda(int largura)
{
    return Apply([largura](const std::string& s) { return AlinhaTexto(s, largura, "E"); });
}

// A page's header; a continued one cuts the operation's nature shorter.
// The registration is the database's formatting, read for each page.
struct Cabecalho {
    const Documento& d;
    bool continuacao;
    std::string inscricao;
};

// Builds a content function that reads one field of the document's query when the block is
// printed, not when the table is built. Only the pointer to the field's name is kept, so pass a
// string literal.
std::function<rtl::Variant(const Cabecalho&)> C(const char* campo)
{
    return [campo](const Cabecalho& c) { return Valor(c.d.cab, campo); };
}

// Like C, but the field goes through Texto first, so the block receives text and not the raw
// value; the two dates are printed this way.
std::function<rtl::Variant(const Cabecalho&)> T(const char* campo)
{
    return [campo](const Cabecalho& c) { return rtl::Variant(Texto(c.d.cab, campo)); };
}

rtl::Variant Natureza(const Cabecalho& c)
{
    return rtl::Variant(Texto(c.d.cab, "CODIGO_NATUREZA_OPERACAO") + "-"
                        + Texto(c.d.cab, "DESCRICAO_NATUREZA_OPERACAO"));
}

const Block<Cabecalho> kCabecalho{"cabeçalho", {
    {.line = 3, .column = 86, .content = [](const Cabecalho& c) { return rtl::Variant(c.d.numero); },
     .format = {Mask("000000")}},
    {.line = 4, .column = 63, .content = "XX"},
    {.line = 11, .column = 1, .content = Natureza, .format = {First(30)},
     .condition = [](const Cabecalho& c) { return !c.continuacao; }},
    {.line = 11, .column = 1, .content = Natureza, .format = {First(25)},
     .condition = [](const Cabecalho& c) { return c.continuacao; }},
    {.line = 11, .column = 33, .content = C("CODIGO_NATUREZA_OPERACAO")},
    {.line = 14, .column = 2, .content = C("NOME_CLIENTE")},
    {.line = 14, .column = 63, .content = [](const Cabecalho& c) { return DocumentoMascarado(c.d.cab); }},
    {.line = 14, .column = 86, .content = T("DATA_EMISSAO")},
    {.line = 16, .column = 2, .content = C("ENDERECO_CLIENTE")},
    {.line = 16, .column = 49, .content = C("BAIRRO_CLIENTE")},
    {.line = 16, .column = 73, .content = C("CEP_CLIENTE")},
    {.line = 16, .column = 86, .content = T("DATA_SAIDA")},
    {.line = 18, .column = 2, .content = C("CIDADE_CLIENTE")},
    {.line = 18, .column = 45, .content = C("FONE_CLIENTE")},
    {.line = 18, .column = 59, .content = C("UF_CLIENTE")},
    {.line = 18, .column = 63, .content = [](const Cabecalho& c) { return rtl::Variant(c.inscricao); }},
}};

// Used for both kinds of page: ImprimeNota passes false for the first, and the continuation
// callback in Areas passes true. The Cabecalho is a temporary holding a reference to the document,
// so it must not be kept beyond the PrintBlock call.
void ImprimeCabecalho(Documento& d, bool continuacao)
{
    db::TQuery& cab = d.cab;
    PrintBlock(d.grid, kCabecalho,
               Cabecalho{d, continuacao,
                         nota_saida::FormataRgInscricao(Texto(cab, "INSCRICAO_ESTADUAL_CLIENTE"),
                                                        Texto(cab, "TIPO_PESSOA"), Texto(cab, "UF_CLIENTE"))});
}

// An installment, at its line and column.
const Block<Linha> kParcela{"parcela", {
    {.line = Base(), .column = 0, .content = [](const Linha& l) { return rtl::Variant(Texto(l.q, "DATA_VENCIMENTO")); }},
    {.line = Base(), .column = 8, .content = CampoLinha("VALOR"), .format = {Mask(kValor), Complete(13)}},
}};
struct Lugar {
    int linha;
    int coluna;
};
constexpr Lugar kParcelas[] = {{21, 28}, {22, 28}, {21, 51}, {22, 51}, {21, 74}, {22, 74}};

// A goods description's piece as the form prints it.
std::function<rtl::Variant(const Linha&)> PedacoMaiusculo(int de, int ate)
{
    // The piece's reader is built once and copied into the returned function, which therefore does
    // not depend on this call's locals. Accents and case are changed after the piece is cut, so
    // the limits count characters of the stored description.
    const auto pedaco = PedacoDescricao(de, ate);
    return [pedaco](const Linha& l) { return rtl::Variant(RemoveAcentosMaiusculas(pedaco(l).AsString())); };
}

// A row without a product code leaves that column blank instead of printing a formatted null. The
// unit is cut to three characters because it starts at column 62 and the quantity follows at 65.
const Block<Linha> kBem{"linha de mercadoria", {
    {.line = Base(), .column = 1, .content = CampoLinha("CODIGO_PRODUTO"), .format = {Mask("######"), Complete(6)},
     .condition = [](const Linha& l) { return !Nulo(l.q, "CODIGO_PRODUTO"); }},
    {.line = Base(), .column = 8, .content = PedacoMaiusculo(1, 45), .format = {Esquerda(38)}},
    {.line = Base(), .column = 57, .content = CampoLinha("CODIGO_SITUACAO_TRIBUTARIA")},
    {.line = Base(), .column = 62, .content = CampoLinha("CODIGO_UNIDADE_MEDIDA"), .format = {First(3)}},
    {.line = Base(), .column = 65, .content = CampoLinha("QUANTIDADE"), .format = {Mask("00#.###"), Complete(7)}},
    {.line = Base(), .column = 74, .content = CampoLinha("VALOR_UNITARIO"), .format = {Mask("###,##0.0000"), Complete(10)}},
    {.line = Base(), .column = 84, .content = CampoLinha("VALOR_TOTAL"), .format = {Mask(kValor), Complete(10)}},
    {.line = Base(), .column = 95, .content = CampoLinha("ICMS"), .format = {Mask("#0"), Complete(2)}},
}};

// A discount among the goods, written only when the document has no services.
const Block<Linha> kDescontoBem{"desconto das mercadorias", {
    {.line = Base(), .column = 8, .content = PedacoDescricao(1, 4000)},
    {.line = Base(), .column = 74, .content = CampoLinha("VALOR_UNITARIO"), .format = {Mask("##0.00%"), Complete(10)}},
    {.line = Base(), .column = 84, .content = CampoLinha("VALOR_TOTAL"), .format = {Mask(kValor), Complete(10)}},
}};

// A service row's amounts; its description is written in pieces.
const Block<Linha> kServico{"linha de serviço", {
    {.line = Base(), .column = 50, .content = CampoLinha("QUANTIDADE"), .format = {Mask("00#.###"), Complete(7)}},
    {.line = Base(), .column = 65, .content = CampoLinha("VALOR_UNITARIO"), .format = {Mask("###,##0.0000"), Complete(10)}},
    {.line = Base(), .column = 74, .content = CampoLinha("VALOR_TOTAL"), .format = {Mask(kValor), Complete(10)}},
}};

// A discount among the services, one line below the services line.
const Block<Linha> kDescontoServico{"desconto dos serviços", {
    {.line = Base(1), .column = 8, .content = PedacoDescricao(1, 36), .format = {Esquerda(38)}},
    {.line = Base(1), .column = 65, .content = CampoLinha("VALOR_UNITARIO"), .format = {Mask("##0.00%"), Complete(10)}},
    {.line = Base(1), .column = 74, .content = CampoLinha("VALOR_TOTAL"), .format = {Mask(kValor), Complete(10)}},
}};

// These rows lie level with the services area, but at column 84, just past the service amounts,
// which are padded to 10 from column 74 and so end at 83.
const Block<TotaisServicos> kServicosTotais{"ISS e total dos serviços", {
    {.line = 48, .column = 84, .content = [](const TotaisServicos& s) { return rtl::Variant(s.iss); },
     .format = {Mask(kValor), Complete(10)}},
    {.line = 53, .column = 84, .content = [](const TotaisServicos& s) { return rtl::Variant(s.total); },
     .format = {Mask(kValor), Complete(10)}},
}};

// The last page's totals, carrier and volumes; the goods' total is read apart.
struct Rodape {
    // A reference, so a Rodape is built in the PrintBlock call and used there only.
    const Documento& d;
    double produtos;
};

std::function<rtl::Variant(const Rodape&)> R(const char* campo)
{
    return [campo](const Rodape& r) { return Valor(r.d.cab, campo); };
}

// Each entry here has a counterpart in kRiscos at the same line and column, so a box moved in one
// table has to move in the other. The fixed "0,00" entries fill boxes for which no field is read.
const Block<Rodape> kTotais{"totais, transportador e volumes", {
    {.line = 58, .column = 8, .content = R("BASE_ICMS"), .format = {Mask(kValor)}},
    {.line = 58, .column = 24, .content = R("IMPOSTO_ICMS"), .format = {Mask(kValor)}},
    {.line = 58, .column = 50, .content = "0,00"},
    {.line = 58, .column = 70, .content = "0,00"},
    {.line = 58, .column = 82, .content = [](const Rodape& r) { return rtl::Variant(r.produtos); },
     .format = {Mask(kValor)}},
    {.line = 60, .column = 8, .content = R("FRETE"), .format = {Mask(kValor)}},
    {.line = 60, .column = 24, .content = "0,00"},
    {.line = 60, .column = 50, .content = R("DESPESAS_ACESSORIAS"), .format = {Mask(kValor)}},
    {.line = 60, .column = 70, .content = R("VALOR_TOTAL_IPI"), .format = {Mask(kValor)}},
    {.line = 60, .column = 82, .content = R("VALOR_TOTAL"), .format = {Mask(kValor)}},
    {.line = 63, .column = 4, .content = R("RAZAO_SOCIAL_TRANSPORTADORA")},
    {.line = 63, .column = 56, .content = R("TIPO_FRETE")},
    {.line = 63, .column = 60, .content = R("PLACA_VEICULO")},
    {.line = 63, .column = 75, .content = R("CGC_TRANSPORTADORA")},
    {.line = 65, .column = 4, .content = R("ENDERECO_TRANSPORTADORA")},
    {.line = 65, .column = 48, .content = R("CIDADE_TRANSPORTADORA")},
    {.line = 65, .column = 70, .content = R("UF_TRANSPORTADORA")},
    {.line = 65, .column = 75, .content = R("INSCRICAO_ESTADUAL_TRANSP")},
    {.line = 67, .column = 10, .content = [](const Rodape& r) { return rtl::Variant(Texto(r.d.cab, "QUANTIDADE_VOLUMES")); }},
    {.line = 67, .column = 20, .content = R("ESPECIE_VOLUMES")},
    {.line = 67, .column = 72, .content = R("PESO_BRUTO"), .format = {Mask("###.000")}},
    {.line = 67, .column = 85, .content = R("PESO_LIQUIDO"), .format = {Mask("###.000")}},
}};

// A page that continues: its totals and carrier boxes struck through, its
// number's last six digits on the stub.
const Block<Documento> kRiscos{"totais riscados", {
    {.line = 58, .column = 8, .content = "******"},  {.line = 58, .column = 24, .content = "******"},
    {.line = 58, .column = 50, .content = "******"}, {.line = 58, .column = 70, .content = "******"},
    {.line = 58, .column = 82, .content = "******"},
    {.line = 60, .column = 8, .content = "******"},  {.line = 60, .column = 24, .content = "******"},
    {.line = 60, .column = 50, .content = "******"}, {.line = 60, .column = 70, .content = "******"},
    {.line = 60, .column = 82, .content = "******"},
    {.line = 63, .column = 4, .content = "****************"}, {.line = 63, .column = 56, .content = "*"},
    {.line = 63, .column = 60, .content = "********"},        {.line = 63, .column = 75, .content = "********"},
    {.line = 65, .column = 4, .content = "****************"}, {.line = 65, .column = 48, .content = "****************"},
    {.line = 65, .column = 70, .content = "**"},              {.line = 65, .column = 75, .content = "*********"},
    {.line = 67, .column = 10, .content = "***"},     {.line = 67, .column = 20, .content = "*****"},
    {.line = 67, .column = 72, .content = "*******"}, {.line = 67, .column = 85, .content = "*******"},
    {.line = 84, .column = 87, .content = [](const Documento& d) {
         // Keeps the last six digits: 1234567 has seven, so the copy starts at position 2 and
         // gives 234567. A number of six digits or fewer is printed as it is, without leading
         // zeros.
         const std::string n = rtl::FloatToStr(d.numero);
         return rtl::Variant(rtl::Length(n) > 6 ? rtl::Copy(n, rtl::Length(n) - 5, 6) : n);
     }},
}};
// The six stars from column 86 fall inside the ten columns from 84 that kServicosTotais uses for
// the amounts.
const Block<Documento> kServicosRiscados{"serviços riscados", {
    {.line = 53, .column = 86, .content = "******"},
    {.line = 48, .column = 86, .content = "******"},
}};

// Takes the same spot on the stub as the number in kRiscos; this one is written by ImprimeNota
// once the areas are done.
const Block<Documento> kNumeroRodape{"número no canhoto", {
    {.line = 84, .column = 87, .content = NumeroImpresso, .format = {Mask("000000")}},
}};

// The body observation: one line lower (four for a text over 90
// characters), then in pieces of 90 a line each.
const Fatias kCorpo{{1, 90, 7}, {91, 180, 7}, {181, 270, 7}, {271, 360, 7}};
void ImprimeCorpo(Documento& d, int linha)
{
    // The lines are joined before measuring, so the length tested is the length that gets cut into
    // pieces.
    const std::string corpo = JuntaLinhas(Texto(d.cab, "OBSERVACOES_CORPO"));
    linha += rtl::Length(corpo) > 90 ? 4 : 1;
    nota_saida::ImprimeTextoFatiado(d.grid, corpo, linha, kCorpo);
}

// The fiscal observation: whole when it fits the default pitch, else in
// pieces at 12 cpi.
const Fatias kFiscalCurta{{1, 48, 7}};
// Taken from 49 characters up: a text of 49 gives one piece of 45 and one of 4. The last piece is
// 42 wide, so the table covers 177 characters.
const Fatias kFiscal{{1, 45, 7, printgrid::Cpi12},
                     {46, 90, 7, printgrid::Cpi12},
                     {91, 135, 7, printgrid::Cpi12},
                     {136, 177, 7, printgrid::Cpi12}};
// A tax observation (ImprimeObservacaoImposto).
const Fatias kImposto{{1, 46, 7}, {47, 92, 7}, {93, 138, 7}, {139, 184, 7}, {185, 209, 7}};

// The goods (and their discounts) or the services (and theirs) of a
// document, the discounts after the items.
void MontaLinhas(db::TQuery& q, const char* tipo)
{
    // The kind steers both halves of the UNION. Goods select two columns more than services, the
    // tax situation and the unit, and the discount half must add two empty ones to match, or the
    // column counts differ and the statement fails.
    const bool bens = std::string(tipo) == "P";
    q.SQL.Clear();
    q.SQL.Add("SELECT TO_CHAR(NS.SEQUENCIAL_ITEM_NOTA_SERVICO) SEQUENCIAL_ITEM_NOTA_SERVICO, 'I' TIPO, NS.CODIGO_PRODUTO,");
    // Goods lose their leading blanks so that the first piece starts with visible text; services
    // keep theirs.
    q.SQL.Add(bens ? "       LTRIM(NS.DESCRICAO) DESCRICAO," : "       NS.DESCRICAO,");
    // A unit of '0' marks a row whose quantity is given as 0; for goods the unit price becomes 0
    // as well, while the total is left as stored.
    q.SQL.Add("       (CASE WHEN NS.CODIGO_UNIDADE_MEDIDA = '0' THEN 0 ELSE NS.QUANTIDADE END) QUANTIDADE, NS.PESO,");
    q.SQL.Add(bens ? "       (CASE WHEN (NS.CODIGO_UNIDADE_MEDIDA <> '0') THEN NS.VALOR_UNITARIO ELSE 0 END) VALOR_UNITARIO,"
                   : "       NS.VALOR_UNITARIO VALOR_UNITARIO,");
    q.SQL.Add(std::string("       NS.VALOR_TOTAL, NS.INSS, NS.IRRF, NS.ISS, NS.IPI, NS.ICMS")
              + (bens ? ", NS.CODIGO_SITUACAO_TRIBUTARIA, NS.CODIGO_UNIDADE_MEDIDA" : ""));
    q.SQL.Add("  FROM ZEPRA_MAT.ITEM_NOTA_SERVICO NS");
    q.SQL.Add(" WHERE SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA");
    // The kind is written into the statement as a literal; the constructor of Consultas passes
    // only "P" and "S".
    q.SQL.Add(std::string("   AND TIPO = '") + tipo + "'");
    q.SQL.Add("UNION");
    // The discounts' key is null, as the empty text the form was written
    // for: they sort after the items.
    q.SQL.Add("SELECT DISTINCT CAST(NULL AS VARCHAR) SEQUENCIAL_ITEM_NOTA_SERVICO, 'D' TIPO, CAST(NULL AS NUMERIC) CODIGO_PRODUTO,");
    q.SQL.Add("       " + SqlDescricaoDesconto("D.TIPO") + " DESCRICAO,");
    // A discount borrows the item's columns: its percentage travels as VALOR_UNITARIO and its
    // amount as VALOR_TOTAL. That is why the discount blocks format the unit price with a percent
    // mask.
    q.SQL.Add("       0 QUANTIDADE, 0 PESO, D.PERCENTUAL VALOR_UNITARIO, D.VALOR      VALOR_TOTAL,");
    q.SQL.Add(std::string("       0 INSS, 0 IRRF, 0 ISS, 0 IPI, 0 ICMS") + (bens ? ", '', ''" : ""));
    q.SQL.Add("  FROM ZEPRA_MAT.NOTA_SAIDA_DESCONTO D, ZEPRA_MAT.ITEM_NOTA_SERVICO I");
    q.SQL.Add(" WHERE D.SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA");
    // The join to the items only asks whether the document has an item of this kind. It repeats a
    // discount for each such item, so three items would give three copies, which DISTINCT folds
    // into one.
    q.SQL.Add("   AND D.SEQUENCIAL_NOTA_SAIDA = I.SEQUENCIAL_NOTA_SAIDA");
    q.SQL.Add(std::string("   AND I.TIPO = '") + tipo + "'");
    q.SQL.Add("ORDER BY SEQUENCIAL_ITEM_NOTA_SERVICO");
}

// The statements are built once per run and reopened for each document with its own key. Both
// queries are therefore shared state: ImprimeNota has to open them before anything reads their
// rows.
struct Consultas {
    Consultas() : bens(kBanco), servicos(kBanco)
    {
        MontaLinhas(bens, "P");
        MontaLinhas(servicos, "S");
    }
    db::TQuery bens;
    db::TQuery servicos;
};

// The document's titles, six at most printed.
void ImprimeParcelas(Documento& d, double seq)
{
    db::TQuery q(kBanco);
    q.SQL.Add(" SELECT  T.SEQUENCIAL_TITULO_RECEBER,  T.NUMERO_TITULO,   T.DATA_VENCIMENTO,  T.VALOR");
    q.SQL.Add("   FROM ZEPRA_FIN.RELACIONAMENTO_TITULO_RECEBER R, ZEPRA_FIN.TITULO_RECEBER T");
    q.SQL.Add("  WHERE T.SEQUENCIAL_TITULO_RECEBER  =  R.SEQUENCIAL_TITULO_RECEBER");
    q.SQL.Add("    AND R.SEQUENCIAL_NOTA_SAIDA      = :SEQUENCIAL_NOTA_SAIDA");
    q.SQL.Add("  ORDER BY T.DATA_VENCIMENTO, T.NUMERO_TITULO");
    Abre(q, "SEQUENCIAL_NOTA_SAIDA", seq);
    // Without titles the payment condition is left out too, since it is printed only below this
    // test.
    if (q.IsEmpty())
        return;
    d.grid.Imp(21, 1, "Condicao.:" + Texto(d.cab, "DESCRICAO_PAGAMENTO"));
    // Ends at the sixth place or at the last title, whichever comes first. As the query sorts by
    // due date, a document with eight titles shows its six earliest.
    for (const Lugar& l : kParcelas) {
        if (q.Eof())
            break;
        PrintBlock(d.grid, kParcela, Linha{q}, l.linha, l.coluna);
        q.Next();
    }
}

// The observation area from line 70: the fiscal observation (the category's
// tax-group observations, else the additional one), then the tax
// observations of the document's natures of operation.
void ImprimeObservacoes(Documento& d, double seq)
{
    TPrintGrid& grid = d.grid;
    std::string fiscal;
    {
        // The inner scope closes this query before the savepoint is set further down.
        db::TQuery q(kBanco);
        q.SQL.Add("SELECT DISTINCT ig.observacao observacao");
        q.SQL.Add("  FROM zepra_ven.item_grupo_icms ig,");
        q.SQL.Add("       zepra_mat.item_nota_servico i,");
        q.SQL.Add("       zepra_mat.nota_saida n");
        q.SQL.Add(" WHERE n.sequencial_categoria_pedido = ig.sequencial_categoria_pedido");
        q.SQL.Add("   AND n.sequencial_nota_saida       = i.sequencial_nota_saida");
        q.SQL.Add("   AND n.sequencial_nota_saida       = :p_sequencial_nota_saida");
        Abre(q, "p_sequencial_nota_saida", seq);
        for (; !q.Eof(); q.Next()) {
            const std::string o = JuntaLinhas(Texto(q, "observacao"));
            // Empty texts are skipped before the separator is added, so "A", an empty one and "B"
            // give "A/B" with no doubled slash.
            if (o.empty())
                continue;
            fiscal += (fiscal.empty() ? "" : "/") + o;
        }
    }
    // The additional observation is a fallback: a single non-empty group observation is enough to
    // keep it off the form.
    if (fiscal.empty() && !Nulo(d.cab, "OBSERVACOES_ADICIONAIS"))
        fiscal = JuntaLinhas(Texto(d.cab, "OBSERVACOES_ADICIONAIS"));
    int linha = 70;
    // Exactly 48 characters still go out in one piece at the default pitch.
    nota_saida::ImprimeTextoFatiado(grid, fiscal, linha, rtl::Length(fiscal) <= 48 ? kFiscalCurta : kFiscal);

    // The tax observations are an addition: a failure of theirs costs the
    // document nothing, not even the run's transaction.
    db::TDatabase* banco = db::TDatabase::FindByAlias(kBanco);
    // A savepoint needs an open transaction, so the answer is kept and decides later whether there
    // is one to release or roll back.
    const bool ponto = banco && banco->InTransaction();
    if (ponto)
        banco->Savepoint("observacao_imposto");
    // The texts are collected first and printed after the try, so a read that breaks halfway
    // cannot leave part of them on the page.
    std::vector<std::string> impostos;
    try {
        db::TQuery q(kBanco);
        q.SQL.Add("SELECT DISTINCT");
        q.SQL.Add("o.sequencial_natureza_operacao,");
        q.SQL.Add("o.observacao");
        q.SQL.Add("FROM zepra_mat.observacao_imposto o");
        q.SQL.Add(",zepra_fis.tributacao_saida  trib");
        q.SQL.Add("WHERE o.sequencial_natureza_operacao = trib.codigo_natureza_operacao");
        q.SQL.Add("AND o.codigo_tipo_imposto          = trib.codigo_tipo_imposto");
        q.SQL.Add("AND trib.sequencial_nota_saida     = :sequencial_nota_saida");
        q.ParamByName("sequencial_nota_saida").Value(rtl::Variant(seq));
        // Opening is inside the try as well, so a statement the database refuses is treated like a
        // failed read.
        q.Open();
        for (q.First(); !q.Eof(); q.Next())
            impostos.push_back(Texto(q, "observacao"));
        if (ponto)
            banco->ReleaseSavepoint("observacao_imposto");
    } catch (const rtl::Exception&) {
        // The transaction is tested again because the failure may have ended it. Rolling back to
        // the savepoint undoes only what followed it and keeps the run's earlier work. The query
        // was declared inside the try, so it is already destroyed here.
        if (ponto && banco->InTransaction())
            banco->RollbackToSavepoint("observacao_imposto");
        // Drops the rows read before the failure: the tax observations are printed in full or not
        // at all.
        impostos.clear();
    }
    for (const std::string& o : impostos)
        nota_saida::ImprimeTextoFatiado(grid, o, linha, kImposto);
}

// The two areas of the form; the discounts and the body observation depend
// on the document's rows.
FormularioAreas Areas(db::TQuery& bens, db::TQuery& servicos)
{
    // Worked out while both queries are freshly opened and copied into the callback below, so
    // moving through the rows later does not affect it.
    const bool soServicos = bens.IsEmpty() && !servicos.IsEmpty();
    return FormularioAreas{
        .bensPorPagina = 12,
        .servicosPorPagina = 13,
        .linhaBens = 26,
        .linhaBensContinuacao = 26,
        .linhaServicos = 42,
        .bem = kBem,
        .pedacosBem = {.primeiro = 45, .demais = 45, .pedacos = 5, .coluna = 8, .maiusculas = true, .largura = 38},
        .servico = &kServico,
        .pedacosServico = {.primeiro = 45, .demais = 45, .coluna = 5, .largura = 38},
        .segundoPedacoAoEncher = true,
        .larguraEstimativa = 45,
        .maximoEstimativa = 4,
        // A discount takes its goods line uncounted, and shows only when
        // there are no services.
        .soAvanca = [&servicos](Documento& d, db::TQuery& q, int linha) {
            // Returning false leaves an ordinary item to the common printing; true says the row
            // has been dealt with here.
            if (Texto(q, "TIPO") != "D")
                return false;
            // Discounts belong to the document and not to a kind of item, so in a mixed document
            // both queries return them. Staying silent here leaves them to the services area, and
            // they are not shown twice.
            if (servicos.IsEmpty())
                PrintBlock(d.grid, kDescontoBem, Linha{q}, linha);
            return true;
        },
        .servicoProprio = [](Documento& d, db::TQuery& q, int linha) {
            if (Texto(q, "TIPO") != "D")
                return false;
            PrintBlock(d.grid, kDescontoServico, Linha{q}, linha);
            return true;
        },
        .aposServicos = [soServicos](Documento& d, int linha) {
            // Covers the document that has services alone. When there are goods, ImprimeNota
            // writes the body observation under them; the two conditions exclude each other, and a
            // document with no rows gets no body observation.
            if (soServicos)
                ImprimeCorpo(d, linha);
        },
        .colunaDeTransporteBens = 2,
        .riscos = kRiscos,
        .riscosServicos = &kServicosRiscados,
        .cabecalhoContinuacao = [](Documento& d, const std::string&) { ImprimeCabecalho(d, true); },
    };
}

// The order follows the pages. Installments come before the areas, while the first page is
// current, and the continuation callback repeats only the header. Totals and observations come
// after the areas, which may have moved on to another sheet.
void ImprimeNota(Documento& d, Consultas& c)
{
    TPrintGrid& grid = d.grid;
    const double seq = Numero(d.cab, "SEQUENCIAL_NOTA_SAIDA");
    // Both queries are opened before Areas is called, because it asks at once which of them are
    // empty.
    Abre(c.bens, "SEQ_NOTA", seq);
    Abre(c.servicos, "SEQ_NOTA", seq);

    ImprimeCabecalho(d, false);
    ImprimeParcelas(d, seq);

    const FormularioAreas formulario = Areas(c.bens, c.servicos);
    AreasBensServicos areas(formulario, d, c.bens, c.servicos);
    // Noted before Imprime walks through the rows.
    const bool comBens = !c.bens.IsEmpty();
    areas.Imprime();
    // The line is read only after Imprime has run, so the observation follows the goods actually
    // printed.
    if (comBens)
        ImprimeCorpo(d, areas.linhaBens);

    // Without services the ISS and services total boxes stay blank instead of showing zeros.
    if (!c.servicos.IsEmpty())
        PrintBlock(grid, kServicosTotais, LeServicos(seq));
    PrintBlock(grid, kTotais, Rodape{d, TotalProdutos(seq)});
    ImprimeObservacoes(d, seq);
    PrintBlock(grid, kNumeroRodape, d);
}

} // namespace

void impressao_nota_avulsa_sarvick(QObject* Owner, TPrintGrid* Printer)
{
    // Declared outside the callbacks, which hold it by reference, so it lives until
    // ImprimeNotasAvulsas returns and serves the whole run.
    Consultas consultas;
    Roteiro roteiro;
    // The 166 columns are repeated in the width check at the end of the file; change both
    // together.
    roteiro.geometria = {88, 166, printgrid::Oito, printgrid::S12cpp, false, false, true, true};
    roteiro.setup = false;
    roteiro.confirmaPrimeiro = true;
    roteiro.consulta.nomeEntidade = true;
    roteiro.consulta.cobranca = true;
    roteiro.tagAoFechar = 0;
    // ImprimeNota receives the document from the common routine and reads its header fields from
    // d.cab, so that query must stand on the document's row.
    roteiro.imprime = [&](Documento& d) { ImprimeNota(d, consultas); };
    // The stored number written back with the titles renumbered; the
    // counter is not this form's. A document printed before is not recorded again.
    roteiro.registra = [&](Documento& d) {
        if (Texto(d.cab, "SITUACAO") == "I")
            return;
        // The options are read from roteiro itself, held by reference, so this call sees the
        // values set above.
        RegistraImpressao(d.numero, Numero(d.cab, "CODIGO_EMPRESA"), Numero(d.cab, "SEQUENCIAL_NOTA_SAIDA"),
                          roteiro.consulta, true, nullptr, false);
    };
    ImprimeNotasAvulsas(Owner, Printer, roteiro);
}

QUARION_PRINT_ENTRY(DonoEPrintGrid, impressao_nota_avulsa_sarvick);

std::vector<printgrid::Overrun> larguras::impressao_nota_avulsa_sarvick()
{
    // A block added to this layout has to be added here too, or its width goes unchecked. The
    // observations and the payment condition are not blocks, so this check does not cover them.
    return nota_saida::Excessos(166, kCabecalho, kParcela, kBem, kDescontoBem, kServico, kDescontoServico,
                                kServicosTotais, kTotais, kRiscos, kServicosRiscados, kNumeroRodape);
}

} // namespace nota_avulsa
