/*
 * Composes an outgoing invoice on a character grid, from tables that tie each field to a line and
 * a column. The entry point asks for the printer, sets the page and hands PercorreNumerando a
 * callback that takes the number to print. For that number ImprimeNota prints header, items,
 * discount, observations, totals, fiscal lines and footer in that order, passing one line counter
 * along. The form's queries are the shared state: the header and the choice of item table read
 * Q_Parametros as they find it, while the totals need it, Q_Frete and Q_PesoNota reopened first.
 */
#include "print/outgoing/U_Impressao_Nota_Saida_Bexlon.h"

#include "frame/Rotinas.h"
#include "frame/U_ZEPRA.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/Texto.h"
#include "print/EntryPoints.h"

namespace nota_saida {
namespace {

using printgrid::Base;
using printgrid::Block;
using printgrid::Complete;
using printgrid::First;
using printgrid::Mask;
using printgrid::PadLeft;
using printgrid::PadRight;

constexpr const char* kBanco = "Data_Base";
// The two masks differ in the width they plan for: 999,999,999.99 takes 14 characters under this
// one, while 9,999,999.99 takes 12 under kValor12, which fits the 12-character fields of the
// summary and the transport block.
constexpr const char* kValor = "###,###,##0.00";
constexpr const char* kValor12 = "#,###,##0.00";

// What the invoice's placements read: the header row and the number it prints.
struct Folha {
    // Both members are references, so a Folha sees the rows its queries hold at the moment a block
    // prints, not those of when it was built.
    TF_Nota_Faturada& form;
    db::TQuery& cab;
    double numero = 0;
};

// Refers to the open item query itself: the placements read whatever row is current, so the block
// must print before the loop moves on.
struct Item {
    db::TQuery& q;
};

// Builds the content callback of a header field. Only the pointer campo is captured, so it has to
// outlive the table; the string literals used here do. The field is read when the block prints.
std::function<rtl::Variant(const Folha&)> C(const char* campo)
{
    return [campo](const Folha& f) { return Valor(f.cab, campo); };
}

// As C, but for dates: Data already gives text, so these placements carry no mask.
std::function<rtl::Variant(const Folha&)> D(const char* campo)
{
    return [campo](const Folha& f) { return rtl::Variant(Data(f.cab, campo)); };
}

std::function<rtl::Variant(const Item&)> I(const char* campo)
{
    return [campo](const Item& i) { return Valor(i.q, campo); };
}

// A value other than 1 counts as no. The answer picks the item table in ImprimeNota and the column
// in ColunaIpi, so a change here moves both.
bool ComIpi(TF_Nota_Faturada& Form)
{
    return Numero(Form.Q_Parametros, "IMPRIME_IPI_NOTA") == 1;
}

// Gives the bare number; the six digits come from the placement's mask, which turns 123 into
// 000123.
rtl::Variant Numero6(const Folha& f)
{
    return rtl::Variant(f.numero);
}

// Lines here are absolute, counted from the top of the form, unlike the item and summary tables,
// whose Base() is the line handed to PrintBlock.
const Block<Folha> kCabecalho{"cabeçalho", {
    {.line = 8, .column = 105, .content = "XX",
     .condition = [](const Folha& f) {
         // The mark appears for the parameter values 1 and 3 alone; with another value the
         // position stays blank.
         const double tipo = Numero(f.form.Q_Parametros, "imprime_tipo_nota");
         return tipo == 1 || tipo == 3;
     }},
    {.line = 7, .column = 148, .content = Numero6, .format = {Mask("000000")}, .style = printgrid::Expandido},
    {.line = 14, .column = 5, .content = C("DESCRICAO_NATUREZA_OPERACAO"), .format = {First(40)}, .style = printgrid::Cpi17},
    {.line = 14, .column = 48, .content = C("CODIGO_NATUREZA_OPERACAO")},
    {.line = 17, .column = 5, .content = C("NOME_CLIENTE")},
    // A customer without a number (abroad) prints none, not the mask's separators.
    {.line = 17, .column = 115,
     .content = [](const Folha& f) {
         return rtl::Variant(DocumentoFatiado(Texto(f.cab, "TIPO_PESSOA"), Texto(f.cab, "CGC_CLIENTE")));
     }},
    {.line = 17, .column = 150, .content = D("DATA_EMISSAO")},
    {.line = 19, .column = 5, .content = C("ENDERECO_CLIENTE")},
    {.line = 19, .column = 85, .content = C("BAIRRO_CLIENTE")},
    {.line = 19, .column = 128, .content = C("CEP_CLIENTE")},
    {.line = 19, .column = 150, .content = D("DATA_SAIDA")},
    {.line = 21, .column = 5, .content = C("CIDADE_CLIENTE")},
    {.line = 21, .column = 70, .content = C("FONE_CLIENTE")},
    {.line = 21, .column = 98, .content = C("UF_CLIENTE")},
    {.line = 21, .column = 120,
     .content = [](const Folha& f) {
         // Only type "J" prints its registration; another value in TIPO_PESSOA gives ISENTO, even
         // if the customer has a registration on file.
         return Texto(f.cab, "TIPO_PESSOA") == "J" ? Valor(f.cab, "INSCRICAO_ESTADUAL_CLIENTE") : rtl::Variant("ISENTO");
     }},
    {.line = 24, .column = 9,
     .content = [](const Folha& f) { return rtl::Variant("ESTA NF ACOMPANHA SELO FISCAL N. " + Texto(f.cab, "SELO_FISCAL")); },
     .condition = [](const Folha& f) { return Numero(f.form.Q_Parametros, "utiliza_selo_fiscal") == 1; }},
    {.line = 26, .column = 65, .content = "NCM"},
}};

// One row per item, used when ComIpi is false. The IPI table squeezes the same ten fields to the
// left to make room for two more, so a field changed here usually needs the same change there.
const Block<Item> kItem{"linha de item", {
    {.line = Base(), .column = 5, .content = I("CODIGO_PRODUTO"), .format = {Mask("#######"), Complete(7)}},
    {.line = Base(), .column = 15, .content = I("DESCRICAO"), .format = {First(40)}},
    {.line = Base(), .column = 60, .content = I("CODIGO_NCM"), .format = {Complete(8)}},
    {.line = Base(), .column = 77, .content = I("PESO_LIQUIDO"), .format = {Mask("#,###,###.000"), Complete(12)}},
    {.line = Base(), .column = 92, .content = I("CODIGO_SITUACAO_TRIBUTARIA")},
    {.line = Base(), .column = 97, .content = I("CODIGO_UNIDADE_MEDIDA"), .format = {First(3)}},
    {.line = Base(), .column = 105, .content = I("QUANTIDADE"), .format = {Mask("00#.###"), Complete(7)}},
    {.line = Base(), .column = 121, .content = I("VALOR_UNITARIO"), .format = {Mask(kValor), Complete(10)}},
    {.line = Base(), .column = 147, .content = I("TOTAL_ITEM"), .format = {Mask(kValor), Complete(10)}},
    {.line = Base(), .column = 159, .content = I("ALIQUOTA_ICMS"), .format = {Mask("##0.00")}},
}};

// The columns are tight, so the cuts and masks matter: the unit starts at 92 and First(3) ends it
// at 94, just before the quantity at 95. A total of 14 characters from 127 ends at 140, leaving
// one blank before the rate at 142.
const Block<Item> kItemIpi{"linha de item com IPI", {
    {.line = Base(), .column = 5, .content = I("CODIGO_PRODUTO"), .format = {Mask("#######"), Complete(7)}},
    {.line = Base(), .column = 15, .content = I("DESCRICAO"), .format = {First(40)}},
    {.line = Base(), .column = 60, .content = I("CODIGO_NCM"), .format = {Complete(8)}},
    {.line = Base(), .column = 70, .content = I("PESO_LIQUIDO"), .format = {Mask("#,###,###.000"), Complete(12)}},
    {.line = Base(), .column = 86, .content = I("CODIGO_SITUACAO_TRIBUTARIA")},
    {.line = Base(), .column = 92, .content = I("CODIGO_UNIDADE_MEDIDA"), .format = {First(3)}},
    {.line = Base(), .column = 95, .content = I("QUANTIDADE"), .format = {Mask("00#.###"), Complete(7)}},
    {.line = Base(), .column = 103, .content = I("VALOR_UNITARIO"), .format = {Mask(kValor), Complete(10)}},
    {.line = Base(), .column = 127, .content = I("TOTAL_ITEM"), .format = {Mask(kValor), Complete(10)}},
    {.line = Base(), .column = 142, .content = I("ALIQUOTA_ICMS"), .format = {Mask("##0.00")}},
    {.line = Base(), .column = 148, .content = I("ALIQUOTA_IPI"), .format = {Mask("##0.00")}},
    {.line = Base(), .column = 154, .content = I("VALOR_IPI"), .format = {Mask("##0.00"), PadLeft(8)}},
}};

// The ICMS boxes are void when the substitution has a base and the company
// is not of the "SOAP" activity; the ICMS only where the category shows it.
bool IcmsAnulado(const Folha& f)
{
    // The company's activity is looked up only when there is a substitution base, because && stops
    // at the first false operand.
    return Numero(f.cab, "BASE_ICMS_SUBSTITUICAO") > 0
           && RamoAtividadeEmpresa(Numero(f.cab, "CODIGO_EMPRESA")) != "SOAP";
}

int ColunaIpi(const Folha& f)
{
    return ComIpi(f.form) ? 116 : 120;
}

// Its callbacks read Q_Parametros and Q_PesoNota besides the header row, so both must be open for
// this invoice before the block prints. The lines are fixed and do not follow the item counter.
const Block<Folha> kTotais{"totais e transportador", {
    {.line = 43, .column = 45, .content = C("OBSERVACOES"), .condition = [](const Folha& f) { return !Nulo(f.cab, "OBSERVACOES"); }},
    {.line = 45, .column = 26,
     .content = [](const Folha& f) { return IcmsAnulado(f) ? rtl::Variant("0,00") : Valor(f.cab, "BASE_ICMS"); },
     .format = {Mask(kValor)}},
    {.line = 45, .column = 60,
     .content = [](const Folha& f) {
         // The && binds tighter than the ?:, so the tax is shown only if the boxes are not void
         // and DESTACA_ICMS is 1; in the other cases the box gets a zero.
         return !IcmsAnulado(f) && Numero(f.cab, "DESTACA_ICMS") == 1 ? Valor(f.cab, "IMPOSTO_ICMS") : rtl::Variant("0,00");
     },
     .format = {Mask(kValor)}},
    {.line = 45, .column = 85, .content = C("BASE_ICMS_SUBSTITUICAO"), .format = {Mask(kValor)}},
    {.line = 45, .column = ColunaIpi, .content = C("IMPOSTO_ICMS_SUBSTITUICAO"), .format = {Mask(kValor)}},
    {.line = 45, .column = 148, .content = C("TOTAL_PRODUTOS"), .format = {Mask(kValor)}},
    {.line = 47, .column = 26,
     .content = [](const Folha& f) {
         return Numero(f.cab, "CATEGORIA_SEROSA") == 1 ? Valor(f.cab, "FRETE") : rtl::Variant("0,00");
     },
     .format = {Mask(kValor)}},
    {.line = 47, .column = 60, .content = "0,00"},
    {.line = 47, .column = 85, .content = C("DESPESAS_ACESSORIAS"), .format = {Mask(kValor)}},
    {.line = 47, .column = ColunaIpi, .content = C("VALOR_TOTAL_IPI"), .format = {Mask(kValor)}},
    {.line = 47, .column = 148, .content = C("VALOR_TOTAL"), .format = {Mask(kValor)}},
    {.line = 50, .column = 9, .content = C("RAZAO_SOCIAL_TRANSPORTADORA")},
    {.line = 50, .column = 94, .content = C("TIPO_FRETE")},
    {.line = 50, .column = 103, .content = C("PLACA_VEICULO"), .style = printgrid::Cpi12},
    {.line = 50, .column = 138, .content = C("CGC_TRANSPORTADORA")},
    {.line = 52, .column = 9, .content = C("ENDERECO_TRANSPORTADORA")},
    {.line = 52, .column = 79, .content = C("CIDADE_TRANSPORTADORA")},
    {.line = 52, .column = 124, .content = C("UF_TRANSPORTADORA")},
    {.line = 52, .column = 138, .content = C("INSCRICAO_ESTADUAL_TRANSP")},
    {.line = 54, .column = 20, .content = [](const Folha& f) { return rtl::Variant(Texto(f.cab, "QUANTIDADE_VOLUMES")); }},
    {.line = 54, .column = 34,
     .content = [](const Folha& f) {
         // Trim serves only the test: a text of blanks counts as empty and becomes DIVERSOS, while
         // a filled one prints with its own spaces.
         const std::string especie = Texto(f.cab, "ESPECIE_VOLUMES");
         return rtl::Variant(rtl::Trim(especie).empty() ? std::string("DIVERSOS") : especie);
     }},
    {.line = 54, .column = 130, .content = C("PESO_BRUTO"), .format = {Mask("###.000")}},
    {.line = 54, .column = 152,
     .content = [](const Folha& f) {
         // The weight from Q_PesoNota wins when it is above zero; otherwise the header's own
         // PESO_LIQUIDO is printed.
         const double peso = Numero(f.form.Q_PesoNota, "peso_liquido");
         return peso > 0 ? rtl::Variant(peso) : Valor(f.cab, "PESO_LIQUIDO");
     },
     .format = {Mask("###.000")}},
}};

// A row of the ICMS summary, with the freight and its ICMS taken out or not.
struct Resumo {
    db::TQuery& q;
    // When false, frete and aliquotaFrete are ignored and the row prints its stored amounts.
    bool semFrete = false;
    double frete = 0;
    // A percentage, hence the division by 100 wherever it is applied.
    double aliquotaFrete = 0;
};

// With semFrete the freight leaves the base and its tax leaves the ICMS. A row with base 1000 and
// tax 120, freight 200 at 12 percent, prints 1000 - 200 = 800 and 120 - 12 * 200 / 100 = 96.
const Block<Resumo> kResumo{"resumo do ICMS", {
    {.line = Base(), .column = 10, .content = [](const Resumo& r) { return Valor(r.q, "CODIGO_NATUREZA_OPERACAO"); },
     .format = {PadLeft(7)}},
    {.line = Base(), .column = 19,
     .content = [](const Resumo& r) { return rtl::Variant(Numero(r.q, "BASE_CALCULO") - (r.semFrete ? r.frete : 0)); },
     .format = {Mask(kValor12), PadLeft(12)}},
    {.line = Base(), .column = 32, .content = [](const Resumo& r) { return Valor(r.q, "OBSERVACAO"); },
     .format = {PadRight(22)}},
    {.line = Base(), .column = 57,
     .content = [](const Resumo& r) {
         return rtl::Variant(Numero(r.q, "IMPOSTO_DEBITADO") - (r.semFrete ? r.aliquotaFrete * r.frete / 100 : 0));
     },
     .format = {Mask(kValor12), PadLeft(12)}},
    {.line = Base(), .column = 74, .content = [](const Resumo& r) { return Valor(r.q, "Aliquota"); }, .format = {Mask("##0.00")}},
}};

// Formats first and fills afterwards, so largura counts the separators too: 1234.5 under kValor12
// is eight characters and leaves four of twelve to fill.
std::string Pe(const char* mascara, double valor, int largura)
{
    return rtl::PreencheEsquerda(rtl::FormatFloat(mascara, valor), largura);
}

// The transport-service block or the ICMS summary; the line it ended on, or linha when it printed nothing.
int Fiscal(TF_Nota_Faturada& Form, TPrintGrid& grid, int linha)
{
    db::TQuery& cab = Form.Q_Imprime_Nota;
    const double frete = Numero(cab, "FRETE");
    // This percentage chooses the path: above zero with freight printed gives the transport block,
    // exactly zero gives the ICMS summary, and the rest prints nothing and returns linha
    // untouched.
    const double base = Numero(Form.Q_Parametros, "PERCENTUAL_BASE");
    const bool freteNaNota = Numero(Form.Q_Parametros, "imprime_frete_nota") == 1;
    const double aliquotaFrete = Numero(Form.Q_Frete, "ALIQUOTA_ICMS");
    const bool serosa = Numero(cab, "CATEGORIA_SEROSA") == 1;
    if (base > 0 && freteNaNota) {
        grid.Imp(57, 10, "SERVICO DE TRANSPORTE(CONV.ICMS No 25/90 CLAUSULA 2a)");
        grid.Imp(58, 10, "VALOR DA PRESTACAO R$        " + Pe(kValor12, frete, 12));
        // The block sits at fixed lines from 57, so the incoming counter is dropped here and the
        // last line used takes its place.
        linha = 59;
        // Only when the two states differ are the base and the retained tax printed. Freight 1000
        // with base 80 and rate 12 gives 800 and 96, and pushes the closing line from 59 to 61.
        if (Texto(Form.Q_PesquisaEmpresa, "UF_EMPRESA") != Texto(Form.Q_PesquisaEmpresa, "UF_NOTA")) {
            const double b = base * frete / 100;
            grid.Imp(59, 10, "BASE DE CALCULO    R$        " + Pe(kValor12, b, 12));
            grid.Imp(60, 10, "ICMS A SER RETIDO  R$        " + Pe(kValor12, aliquotaFrete * b / 100, 12));
            linha = 61;
        }
        // Type "F" prints a blank instead of the sentence, yet the line still counts, so the
        // footer starts at the same place in both cases.
        grid.Imp(linha, 10, Texto(Form.Q_Nota_Fiscal, "tipo_frete") != "F"
                                ? "RESPONSAVEL PELO ICMS - MILTREY EXPORT. DE ALIM. E LOGISTICA LTDA"
                                : " ");
        return linha;
    }
    if (base != 0)
        return linha;
    grid.Imp(57, 10, "Nat. Op. Base Calculo dos PRODUTOS   Valor do ICMS PRODUTOS  Aliquota");
    linha = 57;
    db::TQuery& q = Form.Q_Resumo;
    q.Close();
    q.ParamByName("Sequencial_nota_saida").AsFloat(Numero(cab, "SEQUENCIAL_NOTA_SAIDA"));
    q.Open();
    const bool comFrete = freteNaNota || serosa;
    // Freight has its own line whenever comFrete holds, but is deducted from the rows only if this
    // holds too. The exception is category 1 with CALCULA_ICMS_SOBRE_FRETE at 0, where the rows
    // keep their stored amounts.
    const bool semFrete = comFrete && !(Numero(cab, "CALCULA_ICMS_SOBRE_FRETE") == 0 && serosa);
    for (q.First(); !q.Eof(); q.Next())
        printgrid::PrintBlock(grid, kResumo, Resumo{q, semFrete, frete, aliquotaFrete}, ++linha);
    if (comFrete) {
        // The freight goes right under the last row: two rows on 58 and 59 put it on 60, and with
        // no rows it follows the heading on 58.
        ++linha;
        grid.Imp(linha, 10, "Base Cálculo FRETE:");
        grid.Imp(linha, 30, Pe("##,##0.00", frete, 9));
        grid.Imp(linha, 42, "Valor ICMS Frete:");
        // Nine characters from column 58 end at 66, directly before the label at 67, so a wider
        // field would run into it.
        grid.Imp(linha, 58, Pe("##,##0.00", aliquotaFrete * frete / 100, 9));
        grid.Imp(linha, 67, " Aliq:");
        grid.Imp(linha, 74, rtl::FormatFloat("##0.00", aliquotaFrete));
    }
    return linha;
}

// The company 6's ICMS total, when it has one.
bool BaseIcmsEmpresa6(double sequencialNotaSaida, double& base)
{
    // The query is local and leaves the form's queries alone. When the answer is false, base keeps
    // the value the caller gave it.
    db::TQuery q(kBanco);
    q.SQL.Add("SELECT * FROM (SELECT SUM(t.base_calculo) base_calculo, SUM(t.imposto_debitado) imposto_debitado");
    q.SQL.Add("                 FROM zepra_fis.tributacao_saida t, zepra_mat.nota_saida n");
    q.SQL.Add("                WHERE t.sequencial_nota_saida = n.sequencial_nota_saida");
    q.SQL.Add("                  AND t.codigo_tipo_imposto = 1");
    q.SQL.Add("                  AND n.codigo_empresa = 6");
    q.SQL.Add("                  AND n.sequencial_nota_saida = :sequencial_nota_saida) x");
    // A SUM without GROUP BY returns a row even if nothing matched, so this outer filter is what
    // makes the result empty: a null or zero tax does not pass it.
    q.SQL.Add(" WHERE x.imposto_debitado > 0");
    q.ParamByName("sequencial_nota_saida").AsFloat(sequencialNotaSaida);
    q.Open();
    if (q.IsEmpty())
        return false;
    base = Numero(q, "base_calculo");
    return true;
}

// Here linha is a copy that holds the last line already used; each text increments it first, so
// optional lines leave no gap when they are skipped.
void Rodape(TF_Nota_Faturada& Form, TPrintGrid& grid, int linha, double numero)
{
    db::TQuery& cab = Form.Q_Imprime_Nota;
    double base = 0;
    if (BaseIcmsEmpresa6(Numero(cab, "SEQUENCIAL_NOTA_SAIDA"), base))
        grid.Imp(++linha, 10, "BASE ICMS(R$ " + rtl::FormatFloat("##,###,##0.00", base) + ")");
    if (RamoAtividadeEmpresa(Numero(cab, "CODIGO_EMPRESA")) == "SOAP") {
        grid.Imp(++linha, 10, "O DESTINATARIO DEVERA, COM RELACAO AS OPERACOES C/ MERCADORIAS RECEBIDAS");
        grid.Imp(++linha, 10, "COM IMPOSTO RETIDO, ESCRITURAR O DOCUMENTO FISCAL NOS TERMOS DO ARTIGO 278");
        grid.Imp(++linha, 10, "DO RICMS.");
    }
    grid.Imp(++linha, 10, "FAVOR DEVOLVER O CANHOTO CARIMBADO E ASSINADO POR EXTENSO E DATADO.");
    // Incremented once for three pieces that share the line: order at 10, region at 33, date at
    // 38. The region's dash takes 33 to 35, which leaves two characters for the region.
    ++linha;
    grid.Imp(linha, 10, "Pedido No. - " + Texto(cab, "NUMERO_PEDIDO"));
    grid.Imp(linha, 33, " - " + Texto(cab, "SEQUENCIAL_REGIAO_VENDA"));
    grid.Imp(linha, 38, " - " + Data(cab, "DATA_PEDIDO"));
    if (Numero(cab, "CODIGO_EMPRESA") == 60)
        grid.Imp(69, 115, "Pedido No. - " + Texto(cab, "NUMERO_PEDIDO"));
    // Repeats the number of the header at a fixed place, whatever line the texts above reached.
    grid.ImpF(68, 107, rtl::FormatFloat("000000", numero), printgrid::Expandido);
}

// The item query: Q_Item_Nota_MetodoC's under the methods C and F, else the
// host's own text, whatever an earlier layout left in it.
void AbreItensBexlon(TF_Nota_Faturada& Form, const rtl::Variant& calculo, double sequencialNotaSaida)
{
    db::TQuery& q = Form.Q_Item_Nota;
    q.Close();
    // A null parameter becomes an empty text, which matches neither method and so takes the host's
    // query.
    const std::string metodo = calculo.IsNull() ? std::string() : calculo.AsString();
    if (metodo == "METODO_C" || metodo == "METODO_F") {
        TomaTexto(q, Form.Q_Item_Nota_MetodoC.SQL);
    } else {
        q.SQL.Clear();
        q.SQL.SetText(TF_Nota_Faturada::SqlItemNota());
    }
    // Set after the text is in place, since both statements take the same parameter and the query
    // was closed before its text changed.
    q.ParamByName("sequencial_nota_saida").AsFloat(sequencialNotaSaida);
    q.Open();
    q.First();
}

// Closes before setting the parameter, so that Open fetches rows for the new value and not those
// left from the previous invoice.
void Abre(db::TQuery& q, const char* parametro, double valor)
{
    q.Close();
    q.ParamByName(parametro).AsFloat(valor);
    q.Open();
}

void ImprimeNota(TF_Nota_Faturada& Form, TPrintGrid& grid, const rtl::Variant& calculo, double numero)
{
    db::TQuery& cab = Form.Q_Imprime_Nota;
    const double sequencial = Numero(cab, "SEQUENCIAL_NOTA_SAIDA");
    // Built once and used for both header and totals; the queries reopened in between are seen
    // through its references.
    const Folha folha{Form, cab, numero};
    printgrid::PrintBlock(grid, kCabecalho, folha);

    AbreItensBexlon(Form, calculo, sequencial);
    db::TQuery& itens = Form.Q_Item_Nota;
    // Both tables are constants of one type, so the reference names the chosen one for the whole
    // loop without a copy.
    const Block<Item>& item = ComIpi(Form) ? kItemIpi : kItem;
    int linha = 28;
    int n = 0;
    // Row counter and line move together: after n rows linha is 28 + n, so ten rows leave it at
    // 38.
    for (; !itens.Eof(); itens.Next(), ++linha, ++n)
        printgrid::PrintBlock(grid, item, Item{itens}, linha);

    const double desconto = Numero(cab, "DESCONTO_PROMOCIONAL");
    if (desconto > 0) {
        linha = LinhaDescontoBexlon(n, linha);
        // Read after the loop has run to the end, so it depends on the query keeping its last row
        // readable there.
        const double produtos = Numero(itens, "TOTAL_PRODUTOS");
        const auto valor = [](double v) { return rtl::CompletaEsquerda(rtl::FormatFloat(kValor, v), 10); };
        grid.Imp(linha, 121, "SUBTOTAL.........: ");
        grid.Imp(linha, 147, valor(produtos));
        ++linha;
        grid.Imp(linha, 121, "DESCONTO (" + rtl::FormatFloat("##0.00", desconto) + "%) :");
        // The discount is a percentage: 5 on products of 2000 prints 100. The total further down
        // comes from the header and is not worked out from these two lines.
        grid.Imp(linha, 147, valor(desconto * produtos / 100));
        ++linha;
        grid.Imp(linha, 147, "................. ");
        ++linha;
        grid.Imp(linha, 121, "VALOR TOTAL......: ");
        grid.Imp(linha, 147, valor(Numero(cab, "VALOR_TOTAL")));
    }
    linha = LinhaObservacaoBexlon(n, linha);

    AbreObservacoes(Form, sequencial);
    // The order's own text comes before the observation rows and shares their counter. The slices
    // are contiguous, so a cut loses no character up to 450; what lies beyond has no slice.
    if (!Nulo(cab, "OBSERVACOES_CORPO"))
        ImprimeTextoFatiado(grid, Texto(cab, "OBSERVACOES_CORPO"), linha, {{1, 150, 9}, {151, 300, 9}, {301, 450, 9}});
    db::TQuery& obs = Form.Q_Observacao;
    for (obs.First(); !obs.Eof(); obs.Next())
        ImprimeTextoFatiado(grid, Texto(obs, "observacao"), linha, {{1, 139, 9}, {140, 278, 9}, {279, 417, 9}});
    const int depoisDasObservacoes = linha;

    // Must come after the item query is open, because the freight lookup takes TIPO_FRETE from it,
    // and before the totals and Fiscal, which read what is opened here.
    AbreParametrosEFrete(Form, sequencial);
    Abre(Form.Q_PesoNota, "SEQUENCIAL_NOTA_SAIDA", sequencial);
    // Opened by hand because Abre sets one parameter and this query takes two. Fiscal compares its
    // two states.
    Form.Q_PesquisaEmpresa.Close();
    Form.Q_PesquisaEmpresa.ParamByName("codigo_empresa").AsFloat(Numero(cab, "CODIGO_EMPRESA"));
    Form.Q_PesquisaEmpresa.ParamByName("sequencial_nota_saida").AsFloat(sequencial);
    Form.Q_PesquisaEmpresa.Open();
    printgrid::PrintBlock(grid, kTotais, folha);

    // The footer follows the fiscal block's last line, or the observations.
    linha = Fiscal(Form, grid, depoisDasObservacoes);
    Rodape(Form, grid, linha, numero);
}

} // namespace

// Up to nine rows start the block at 35, eleven or twelve at 36, more at 37. Ten is tested first
// because it keeps the counter, which then stands at 38.
int LinhaDescontoBexlon(int itens, int linha)
{
    if (itens == 10)
        return linha;
    if (itens < 10)
        return 35;
    return itens <= 12 ? 36 : 37;
}

// Ten rows again keep the counter, wherever items or discount left it; otherwise the start is 39
// up to twelve rows and 41 beyond.
int LinhaObservacaoBexlon(int itens, int linha)
{
    if (itens == 10)
        return linha;
    return itens <= 12 ? 39 : 41;
}

void impressao_nota_saida_bexlon(TF_Nota_Faturada*& Form)
{
    TPrintGrid& grid = Form->PrintGrid;
    // A cancelled dialog returns before the page setup, so the grid stays as it was and no invoice
    // is composed.
    if (!Form->PrintDialog1.Execute())
        return;
    // The form's own page, whatever an earlier layout left on the component.
    ConfiguraPagina(grid, {72, 170, printgrid::Seis, printgrid::S20cpp, true});
    // Read once, so all invoices of this run use the same method. The callback below captures it
    // by reference along with grid and Form, and may therefore be called only while this function
    // is running.
    const rtl::Variant calculo = LerParametro("calculo_faturamento");
    PercorreNumerando(*Form, grid,
                      {.setup = false, .seisDigitos = false, .registraEmPreview = true, .marcasC = true,
                       .compoe = [&](double numero) { ImprimeNota(*Form, grid, calculo, numero); }});
}

QUARION_PRINT_ENTRY(ReferenciaNotaFaturada, impressao_nota_saida_bexlon);

// The 170 must match the page width set above. A new table has to be added to this list to be
// measured; texts printed straight through grid.Imp are not covered.
std::vector<printgrid::Overrun> larguras::impressao_nota_saida_bexlon()
{
    return Excessos(170, kCabecalho, kItem, kItemIpi, kTotais, kResumo);
}

} // namespace nota_saida
