/*
 * Composes the selected invoices on a fixed character grid as a single print job.
 * ImprimeNotasFennick opens the header query and, for each row, settles the invoice number inside
 * a transaction of its own, then hands a NotaFennick to ImprimeNota. That routine prints constant
 * placement tables, whose entries read the header cursor at print time, and leaves the rows and
 * page breaks to ImprimeItens. The grid, both queries and NumeroNotaImpressa belong to the form
 * and are shared by these steps, so the header cursor must stay on its row until the invoice is
 * composed and recorded.
 */
#include "print/outgoing/NotaSaidaFennick.h"

#include "frame/Rotinas.h"
#include "frame/U_ZEPRA_Texto.h"
#include "platform/db/Block.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/SysUtils.h"

namespace nota_saida {
namespace {

using printgrid::Base;
using printgrid::Block;
using printgrid::First;
using printgrid::Mask;
using printgrid::PadLeft;
using printgrid::PrintBlock;
using printgrid::Slice;

// Database name for the two lookup queries created here; the header and item queries come from the
// form.
constexpr const char* kBanco = "Data_Base";
// A plain SQL comment placed right after SELECT, so it travels with the statement without changing
// its result.
constexpr const char* kTag = "/*PRG#4492*/";
constexpr const char* kValor = "###,###,##0.00";
// Left column of the free text: observation rows and the order's note under the items.
constexpr int kColunaTexto = 24;

// Twenty item lines a page from line 19, the carry lines at column 32.
const RegraTransporte kRegra{.linhasPorFolha = 20, .linhaInicial = 18, .colunaDeTransporte = 32,
                             .colunaATransportar = 32};

// The lambda keeps the pointer and not a copy of the name, so campo must outlive the table that
// holds it; the string literals used here do. The field is read when the block prints, from
// whatever row the cursor is on then.
std::function<rtl::Variant(const NotaFennick&)> CampoF(const char* campo)
{
    return [campo](const NotaFennick& n) { return Valor(n.cab, campo); };
}

rtl::Variant DataF(const NotaFennick& n)
{
    return rtl::Variant(Data(n.cab, "DATA_EMISSAO"));
}

rtl::Variant Numero6(const NotaFennick& n)
{
    return rtl::Variant(n.numero);
}

// Chooses between two entries of kRodape: "CARGA PROPRIA" when true, the freight type when false,
// so exactly one of them prints.
bool CargaPropria(const NotaFennick& n)
{
    return Texto(n.cab, "TIPO_TRANSPORTE") == "PR";
}

// Both "S/N" and "-" stand for no customer order number and suppress the reference line.
bool RefPedido(const NotaFennick& n)
{
    const std::string pedido = Texto(n.cab, "PEDIDO_CLIENTE");
    return pedido != "S/N" && pedido != "-";
}

// Null is tested before the number is read. The two entries of kRodape that use this condition are
// halves of one sentence, so they must appear or vanish together.
bool IcmsFrete(const NotaFennick& n)
{
    return !Nulo(n.cab, "VALOR_ICMS_FRETE") && Numero(n.cab, "VALOR_ICMS_FRETE") != 0;
}

// The time of the leaving date as its text gives it.
rtl::Variant HoraSaida(const NotaFennick& n)
{
    // Copy counts from 1, so after a ten-character date the piece starts with the blank before the
    // time: "01/02/2003 14:30" gives " 14:30". A text holding the date alone gives an empty field.
    return rtl::Variant(rtl::Copy(Texto(n.cab, "DATA_SAIDA"), 11, 20));
}

} // namespace

// Printed by ImprimeNota on the first page and again by ImprimeItens after each page break, so an
// entry added here shows on all pages of the invoice. The extern declaration in the header is what
// lets the layouts link to this const object.
const Block<NotaFennick> kCabecalhoFennick{"cabeçalho", {
    {.line = 3, .column = 104, .content = "X"},
    {.line = 3, .column = 130, .content = Numero6},
    {.line = 8, .column = 24, .content = CampoF("DESCRICAO_NATUREZA_OPERACAO"), .format = {First(25)}},
    {.line = 8, .column = 50, .content = CampoF("CODIGO_NATUREZA_OPERACAO")},
    {.line = 11, .column = 24, .content = [](const NotaFennick& n) {
         // Code and name form one field, so the name follows directly however long the code is, as
         // in "57- NAME".
         return rtl::Variant(Texto(n.cab, "CODIGO_CLIENTE") + "- " + Texto(n.cab, "RAZAO_SOCIAL_CLIENTE"));
     }},
    {.line = 11, .column = 101, .content = [](const NotaFennick& n) { return rtl::Variant(n.documento); }},
    {.line = 11, .column = 126, .content = DataF},
    {.line = 13, .column = 24, .content = CampoF("ENDERECO_CLIENTE")},
    {.line = 13, .column = 81, .content = CampoF("BAIRRO_CLIENTE")},
    {.line = 13, .column = 109, .content = [](const NotaFennick& n) {
         const std::string cep = Texto(n.cab, "CEP_CLIENTE");
         // With the flag set, "12345678" becomes "12345-678". The run in this code leaves the flag
         // false and prints the postcode as the query gives it.
         return rtl::Variant(n.cepComTraco ? rtl::Copy(cep, 1, 5) + "-" + rtl::Copy(cep, 6, 3) : cep);
     }},
    {.line = 13, .column = 126, .content = [](const NotaFennick& n) { return rtl::Variant(Data(n.cab, "DATA_SAIDA")); }},
    {.line = 15, .column = 24, .content = CampoF("CIDADE_CLIENTE")},
    {.line = 15, .column = 75, .content = CampoF("FONE_CLIENTE")},
    {.line = 15, .column = 92, .content = CampoF("UF_CLIENTE")},
    {.line = 15, .column = 102, .content = CampoF("INSCRICAO_ESTADUAL_CLIENTE")},
    {.line = 15, .column = 126, .content = HoraSaida, .format = {First(20)}},
}};

// Printed once, after the first header; the page break does not repeat it. The condition leaves
// the line untouched when the order has no title.
const Block<NotaFennick> kTituloFennick{"linha do título", {
    {.line = 16, .column = 45, .content = [](const NotaFennick& n) { return rtl::Variant(n.titulo); },
     .condition = [](const NotaFennick& n) { return !n.titulo.empty(); }},
}};

// Printed only after the last item row, and into the boxes that kRiscosFennick strikes on
// continued pages, so a page gets one or the other. The formats run in order: the mask makes the
// text, then the padding right-aligns it. An eight-character amount in a width of 15 gets seven
// blanks in front and ends at column 38 when it starts at 24.
const Block<NotaFennick> kTotaisFennick{"totais e transportador", {
    {.line = 41, .column = 24, .content = CampoF("BASE_ICMS"), .format = {Mask(kValor), PadLeft(15)}},
    {.line = 41, .column = 41, .content = CampoF("IMPOSTO_ICMS"), .format = {Mask(kValor), PadLeft(15)}},
    {.line = 41, .column = 72, .content = CampoF("BASE_ICMS_SUBSTITUICAO"), .format = {Mask(kValor), PadLeft(15)}},
    {.line = 41, .column = 105, .content = CampoF("TOTAL_PRODUTOS"), .format = {Mask(kValor), PadLeft(21)}},
    {.line = 43, .column = 24, .content = CampoF("FRETE"), .format = {Mask(kValor), PadLeft(15)}},
    {.line = 43, .column = 52, .content = "0,00"},
    {.line = 43, .column = 105, .content = CampoF("VALOR_TOTAL"), .format = {Mask(kValor), PadLeft(21)}},
    {.line = 46, .column = 24, .content = CampoF("RAZAO_SOCIAL_TRANSPORTADORA")},
    {.line = 46, .column = 95, .content = CampoF("PLACA_VEICULO")},
    {.line = 46, .column = 109, .content = CampoF("UF_TRANSPORTADORA")},
    {.line = 46, .column = 114, .content = CampoF("CGC_TRANSPORTADORA")},
    {.line = 48, .column = 24, .content = CampoF("ENDERECO_TRANSPORTADORA")},
    {.line = 48, .column = 81, .content = CampoF("CIDADE_TRANSPORTADORA")},
    {.line = 48, .column = 114, .content = CampoF("INSCRICAO_ESTADUAL_TRANSP")},
    {.line = 50, .column = 30, .content = CampoF("QUANTIDADE_VOLUMES")},
    {.line = 50, .column = 46, .content = CampoF("ESPECIE_VOLUMES")},
    {.line = 50, .column = 102, .content = CampoF("PESO_BRUTO"), .format = {Mask("#,##0.000"), PadLeft(9)}},
    {.line = 50, .column = 119, .content = CampoF("PESO_LIQUIDO"), .format = {Mask("#,##0.000"), PadLeft(9)}},
}};

// Closes a page that continues, marking its boxes as not filled. The contents are constants; the
// invoice is passed only because the block type asks for it. When a box moves in kTotaisFennick or
// kRodape, its stars have to move here too.
const Block<NotaFennick> kRiscosFennick{"totais riscados", {
    {.line = 41, .column = 24, .content = "******"},
    {.line = 41, .column = 52, .content = "******"},
    {.line = 41, .column = 72, .content = "******"},
    {.line = 41, .column = 94, .content = "******"},
    {.line = 41, .column = 115, .content = "******"},
    {.line = 43, .column = 24, .content = "******"},
    {.line = 43, .column = 52, .content = "******"},
    {.line = 43, .column = 94, .content = "******"},
    {.line = 43, .column = 115, .content = "******"},
    {.line = 46, .column = 24, .content = "****************"},
    {.line = 46, .column = 114, .content = "********"},
    {.line = 48, .column = 24, .content = "****************"},
    {.line = 48, .column = 81, .content = "*******"},
    {.line = 48, .column = 114, .content = "*********"},
    {.line = 50, .column = 30, .content = "***"},
    {.line = 50, .column = 46, .content = "*****"},
    {.line = 50, .column = 102, .content = "*******"},
    {.line = 50, .column = 119, .content = "*******"},
}};

// Belongs to both kinds of page: printed with the strikes on a continued page and with the totals
// on the last one.
const Block<NotaFennick> kCanhotoFennick{"espécie e número no canhoto", {
    {.line = 50, .column = 64, .content = "DIVERSAS"},
    {.line = 64, .column = 124, .content = Numero6},
}};

// Base() stands for the line given to PrintBlock, so one table serves all product rows.
// ImprimeItens prints it on the same line as the layout's product block, whose columns must
// therefore leave these free.
const Block<LinhaFennick> kImpostosFennick{"impostos da linha de produto", {
    {.line = Base(), .column = 89, .content = CampoFennick("CODIGO_SITUACAO_TRIBUTARIA")},
    {.line = Base(), .column = 93, .content = CampoFennick("CODIGO_UNIDADE_MEDIDA")},
    {.line = Base(), .column = 133, .content = [](const LinhaFennick& l) {
         // A null rate formats zero through a mask made only of # places, which shows no digit,
         // while a stored zero goes through "0%" and keeps its digit.
         return rtl::Variant(PercentualFennick(l.q, "ALIQUOTA_ICMS", "###%"));
     }, .format = {PadLeft(5)}},
}};

// The variant that carries the line total and the IPI columns in the tax block as well. The total
// takes columns 111 to 121, which leaves a blank before the ICMS rate at 123.
const Block<LinhaFennick> kImpostosFennickNovo{"impostos da linha de produto", {
    {.line = Base(), .column = 80, .content = CampoFennick("CODIGO_SITUACAO_TRIBUTARIA")},
    {.line = Base(), .column = 88, .content = CampoFennick("CODIGO_UNIDADE_MEDIDA")},
    {.line = Base(), .column = 111, .content = CampoFennick("VALOR_TOTAL_PRODUTO"), .format = {Mask(kValor), PadLeft(11)}},
    {.line = Base(), .column = 123, .content = [](const LinhaFennick& l) {
         return rtl::Variant(PercentualFennick(l.q, "ALIQUOTA_ICMS", "##%"));
     }, .format = {PadLeft(3)}},
    {.line = Base(), .column = 127, .content = [](const LinhaFennick& l) {
         return rtl::Variant(PercentualFennick(l.q, "ALIQUOTA_IPI", "##%"));
     }, .format = {PadLeft(3)}},
    {.line = Base(), .column = 129, .content = CampoFennick("VALOR_IPI"), .format = {Mask("###,##0.00"), PadLeft(9)}},
}};

namespace {

// The name is cut to 35 characters, columns 33 to 67, well ahead of the amount at 101 to 111.
// Printed without the layout's product and tax blocks.
const Block<LinhaFennick> kDesconto{"linha de desconto", {
    {.line = Base(), .column = 33, .content = [](const LinhaFennick& l) { return Valor(l.q, "NOME_PRODUTO"); },
     .format = {First(35)}},
    {.line = Base(), .column = 101, .content = [](const LinhaFennick& l) { return Valor(l.q, "VALOR_TOTAL_PRODUTO"); },
     .format = {Mask(kValor), PadLeft(11)}},
}};

// What both footers print alike.
const Block<NotaFennick> kPedido{"pedido e posto fiscal", {
    {.line = 50, .column = 83, .content = CampoF("NUMERO_PEDIDO")},
    {.line = 51, .column = 55, .content = [](const NotaFennick& n) {
         // The condition is evaluated for the same invoice, so the label never prints next to one
         // of the placeholder values.
         return rtl::Variant("Ref. Pedido Nº " + Texto(n.cab, "PEDIDO_CLIENTE"));
     }, .condition = RefPedido},
    {.line = 53, .column = 78, .content = "CODIGO DO POSTO FISCAL: 734-9"},
    {.line = 59, .column = 78, .content = CampoF("REPRESENTANTE_FANTASIA")},
}};

// What only the outgoing form prints on the last page.
const Block<NotaFennick> kRodape{"rodapé da última página", {
    {.line = 39, .column = 45, .content = CampoF("OBSERVACOES"), .condition = [](const NotaFennick& n) {
         return !Nulo(n.cab, "OBSERVACOES");
     }},
    {.line = 41, .column = 94, .content = CampoF("IMPOSTO_ICMS_SUBSTITUICAO"), .format = {Mask(kValor), PadLeft(15)}},
    {.line = 43, .column = 94, .content = "0,00"},
    {.line = 44, .column = 65, .content = "CARGA PROPRIA", .condition = CargaPropria},
    {.line = 46, .column = 91, .content = CampoF("TIPO_FRETE"), .condition = [](const NotaFennick& n) {
         // The exact opposite of the condition on "CARGA PROPRIA" above.
         return !CargaPropria(n);
     }},
    {.line = 58, .column = 24, .content = [](const NotaFennick& n) {
         // The first half of a sentence that ends on the next line with " grafica.". The amount is
         // the field's own text, without the money mask used in the boxes.
         return rtl::Variant("ICMS do Frete R$ " + Texto(n.cab, "VALOR_ICMS_FRETE") + " , a ser recolhido em conta");
     }, .condition = IcmsFrete},
    {.line = 59, .column = 24, .content = " grafica.", .condition = IcmsFrete},
}};

// Strikes the vehicle plate box, which kTotaisFennick fills at this same line and column and
// kRiscosFennick does not cover.
const Block<NotaFennick> kRodapeContinuacao{"rodapé de continuação", {
    {.line = 46, .column = 95, .content = "*******"},
}};

// The customer's kind as its customer row has it.
std::string TipoPessoa(double codigoCliente)
{
    // A customer without a row yields an empty text; ImprimeNota then treats it as a person unless
    // a rural property's CNPJ says otherwise.
    db::TQuery q(kBanco);
    q.SQL.Add("select tipo_pessoa from zepra_fin.cliente where codigo_cliente = :codigo_cliente");
    // Keys travel as double throughout, which is exact for whole numbers up to 2^53.
    q.ParamByName("codigo_cliente").AsFloat(codigoCliente);
    q.Open();
    return q.IsEmpty() ? std::string() : Texto(q, "tipo_pessoa");
}

// The order's first title as the header's title line prints it, with the
// invoice's number in front of the title's own suffix.
std::string LinhaTitulo(db::TQuery& cab, double numero)
{
    // The configuration value 'O' selects the original due date, and any other value, or none, the
    // current one. MAX reduces the configuration table to one value, so the subquery cannot return
    // several rows. Sorting is by the current due date in both cases, with the title's key as
    // tie-breaker, so equal dates still give the same first title each time.
    db::TQuery q(kBanco);
    q.SQL.Add("SELECT T.SEQUENCIAL_TITULO_RECEBER, T.NUMERO_TITULO,");
    q.SQL.Add("       CASE WHEN (SELECT MAX(CAST(C.IMPRESSAO_VENCIMENTO_FAT AS VARCHAR)) FROM ZEPRA.CONFIG_ZEPRA C) = 'O'");
    q.SQL.Add("            THEN T.DATA_VENCIMENTO_ORIGINAL ELSE T.DATA_VENCIMENTO END DATA_VENCIMENTO,");
    q.SQL.Add("       T.VALOR, R.SEQUENCIAL_NOTA_SAIDA");
    q.SQL.Add("  FROM ZEPRA_FIN.TITULO_RECEBER T");
    q.SQL.Add("  JOIN ZEPRA_FIN.RELACIONAMENTO_TITULO_RECEBER R ON R.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER");
    q.SQL.Add(" WHERE R.SEQUENCIAL_PEDIDO = :sequencial_pedido");
    q.SQL.Add(" ORDER BY T.DATA_VENCIMENTO, T.SEQUENCIAL_TITULO_RECEBER");
    q.ParamByName("sequencial_pedido").AsFloat(Numero(cab, "SEQUENCIAL_PEDIDO"));
    q.Open();
    // The empty text is what the condition of kTituloFennick tests.
    if (q.IsEmpty())
        return {};
    // Only the row the cursor opens on is read; later instalments of the order do not appear on
    // the form.
    return TextoTituloFennick(numero, Texto(q, "NUMERO_TITULO"), Data(q, "DATA_VENCIMENTO"), Numero(q, "VALOR"));
}

// The kinds of item row; each prints through its own branch in ImprimeItens.
enum class LinhaItem { Produto, Desconto, Observacao };

LinhaItem TipoItem(db::TQuery& itens)
{
    // The product key is tested first, so a product row that also has an observation still prints
    // as a product. Of the rows without a product, those with an observation are text and the rest
    // are discounts.
    if (Numero(itens, "ID_ITEM_SAIDA_PRODUTO") != 0)
        return LinhaItem::Produto;
    return Nulo(itens, "OBSERVACAO") ? LinhaItem::Desconto : LinhaItem::Observacao;
}

// The item rows from line 19; every break closes its page with the
// continuation footer and starts the next with the header. Returns the line
// of the last row.
int ImprimeItens(TF_Nota_Faturada& Form, const VarianteFennick& v, const NotaFennick& nota)
{
    TPrintGrid& grid = Form.PrintGrid1;
    db::TQuery& itens = Form.Q_Item_Nota_Fennick;
    // The item query is shared by all invoices of the run, so it is closed before the new key is
    // bound and then opened again.
    itens.Close();
    itens.ParamByName("SEQ_NOTA").AsFloat(Numero(nota.cab, "SEQUENCIAL_NOTA_SAIDA"));
    itens.Open();
    // Created afresh for each invoice, so the line position and the running total never carry over
    // from the one before.
    Transporte t(kRegra, itens.RecordCount());
    for (itens.First(); !itens.Eof(); itens.Next()) {
        t.AntesDaLinha(&grid);
        // Holds only a reference to the query, so its values change with the cursor; it has to be
        // used before Next.
        const LinhaFennick linha{itens};
        // Stays 0 for discount and observation rows: only product rows add to the amount carried
        // between pages.
        double total = 0;
        switch (TipoItem(itens)) {
        case LinhaItem::Produto:
            // The two blocks share one line: first the columns particular to the layout, then its
            // tax columns.
            PrintBlock(grid, v.produto, linha, t.Linha);
            PrintBlock(grid, v.impostos, linha, t.Linha);
            total = Numero(itens, "VALOR_TOTAL_PRODUTO");
            break;
        case LinhaItem::Desconto:
            PrintBlock(grid, kDesconto, linha, t.Linha);
            t.ContaLinhas(1);
            break;
        case LinhaItem::Observacao:
            grid.Imp(t.Linha, kColunaTexto, JuntaLinhas(Texto(itens, "OBSERVACAO")));
            t.ContaLinhas(1);
            ++t.Linha;   // a blank line follows
            break;
        }
        // Every break starts its page: the pages are as many as the breaks make.
        t.DepoisDaLinha(total, &grid, [&](int) {
            PrintBlock(grid, kRiscosFennick, nota);
            PrintBlock(grid, kRodapeContinuacao, nota);
            PrintBlock(grid, kCanhotoFennick, nota);
            PrintBlock(grid, kPedido, nota);
            grid.NovaPagina();
            PrintBlock(grid, kCabecalhoFennick, nota);
        });
    }
    // Lets ImprimeNota place the order's note below the rows. After an observation row it already
    // includes the blank line.
    return t.Linha;
}

// Composes one invoice. The document and title texts must be filled in before the first blocks
// print, because the tables read them from nota. The footers follow the items because only then is
// the grid on the invoice's last page.
void ImprimeNota(TF_Nota_Faturada& Form, const VarianteFennick& v, NotaFennick& nota)
{
    TPrintGrid& grid = Form.PrintGrid1;
    db::TQuery& cab = nota.cab;
    const std::string tipo = TipoPessoa(Numero(cab, "CODIGO_CLIENTE"));
    // The flag has to be tested first: CNPJ_PR is in the query only when it is set, and the short
    // circuit keeps the field from being read otherwise. A person ('F') whose invoice names a
    // property with a CNPJ thus gets the company mask in layouts that ask for it.
    const bool empresa = tipo == "J" || (v.cnpjPropriedade && !Texto(cab, "CNPJ_PR").empty());
    nota.documento = DocumentoCliente(empresa ? "J" : "F", Texto(cab, "CGC_CLIENTE"));
    // NumeroNotaImpressa must already hold this invoice's number, as it becomes the first part of
    // the title's text.
    nota.titulo = LinhaTitulo(cab, Form.NumeroNotaImpressa);

    PrintBlock(grid, kCabecalhoFennick, nota);
    PrintBlock(grid, kTituloFennick, nota);
    int linha = ImprimeItens(Form, v, nota);
    if (!Nulo(cab, "OBSERVACAO_NOTA")) {
        // One line below the last item row. The line is skipped entirely when the order has no
        // note.
        ++linha;
        grid.Imp(linha, kColunaTexto, JuntaLinhas(Texto(cab, "OBSERVACAO_NOTA")));
    }
    PrintBlock(grid, kRodape, nota);
    PrintBlock(grid, kTotaisFennick, nota);
    PrintBlock(grid, kCanhotoFennick, nota);
    PrintBlock(grid, kPedido, nota);
}

// Binds the number and the invoice's keys to the form's update block and runs it inside the
// transaction the caller holds open. It reads the header cursor, so it must run before Next.
void Registra(TF_Nota_Faturada& Form, double numero)
{
    db::TQuery& cab = Form.Q_Imprime_Nota;
    db::TBlock& b = Form.Q_Atualiza_Nota;
    b.ParamByName("nota").AsFloat(numero);
    b.ParamByName("empresa").AsFloat(Numero(cab, "CODIGO_EMPRESA"));
    b.ParamByName("sequencial_pedido").AsFloat(Numero(cab, "SEQUENCIAL_PEDIDO"));
    b.ParamByName("sequencial_nota_saida").AsFloat(Numero(cab, "SEQUENCIAL_NOTA_SAIDA"));
    ExecutaNaTransacao(b);
}

// The job ends with what the invoices before a failure recorded; the failed
// invoice's pages, from primeira on, never go out.
void FechaAposFalha(TPrintGrid& grid, int primeira)
{
    // A failure in the invoice that starts on page 1 leaves nothing before it worth printing, so
    // the whole job is dropped. If the failed invoice started on page 3, pages 1 and 2 still go
    // out.
    if (primeira <= 1) {
        grid.Descarta();
        return;
    }
    grid.DescartaPaginas(primeira);
    try {
        grid.Fechar();
    } catch (...) {
        // The failure that ended the run is the one the host hears of.
    }
}

} // namespace

// The text ends inside its WHERE clause, so the caller can append the selection and then the
// order. Orders and customers are inner joins, so an invoice without either is left out; property,
// carrier, loading list and representative are outer joins and may be missing. Each address column
// falls back to the customer on its own: a property without a phone number still shows the
// customer's.
std::string SqlCabecalhoFennick(bool cnpjPropriedade)
{
    // The property's address when the invoice has one; abroad ('EX') the
    // customer has no document, registration, phone, postcode or state.
    std::string sql =
        std::string("SELECT ") + kTag + " NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA,\n"
        "       NOTA_SAIDA.NOTA_SAIDA,\n"
        "       NOTA_SAIDA.SEQUENCIAL_PEDIDO,\n"
        "       PEDIDO.NUMERO_PEDIDO,\n"
        "       PEDIDO.PEDIDO_CLIENTE,\n"
        "       PEDIDO.TIPO_TRANSPORTE,\n"
        "       PEDIDO.OBSERVACAO_NOTA,\n"
        "       PEDIDO.CODIGO_EMPRESA,\n"
        "       NOTA_SAIDA.SITUACAO,\n"
        "       NOTA_SAIDA.DATA_EMISSAO,\n"
        "       NOTA_SAIDA.DATA_SAIDA,\n"
        "       ZEPRA_VEN.CODIGO_NATUREZA(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) CODIGO_NATUREZA_OPERACAO,\n"
        "       ZEPRA_VEN.DESCRICAO_NATUREZA(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) DESCRICAO_NATUREZA_OPERACAO,\n"
        "       NOTA_SAIDA.CODIGO_CLIENTE,\n"
        "       CLIENTE.RAZAO_SOCIAL RAZAO_SOCIAL_CLIENTE,\n"
        "       COALESCE(PR.CNPJ, CASE WHEN CLIENTE.UF = 'EX' THEN NULL ELSE CLIENTE.CGC END) CGC_CLIENTE,\n"
        "       COALESCE(PR.INSCRICAO_ESTADUAL, CASE WHEN CLIENTE.UF = 'EX' THEN NULL ELSE CLIENTE.INSCRICAO_ESTADUAL END)"
        " INSCRICAO_ESTADUAL_CLIENTE,\n"
        "       COALESCE(PR.ENDERECO, TRIM(COALESCE(CLIENTE.ENDERECO, '') || ' ' || COALESCE(CLIENTE.NUMERO, ''))) ENDERECO_CLIENTE,\n"
        "       COALESCE(PR.BAIRRO, CLIENTE.BAIRRO) BAIRRO_CLIENTE,\n"
        "       COALESCE(PR.CIDADE, CLIENTE.CIDADE) CIDADE_CLIENTE,\n"
        "       COALESCE(PR.CEP, CASE WHEN CLIENTE.UF = 'EX' THEN NULL ELSE CLIENTE.CEP END) CEP_CLIENTE,\n"
        "       COALESCE(PR.UF, CASE WHEN CLIENTE.UF = 'EX' THEN NULL ELSE CLIENTE.UF END) UF_CLIENTE,\n"
        "       COALESCE(PR.TELEFONE, CASE WHEN CLIENTE.UF = 'EX' THEN NULL ELSE CLIENTE.FONE END) FONE_CLIENTE,\n";
    // Present only on request; ImprimeNota checks the same flag before reading it. Both places
    // have to change together.
    if (cnpjPropriedade)
        sql += "       PR.CNPJ CNPJ_PR,\n";
    // The second argument 2 selects the substitution tax figures. An invoice without a carrier
    // prints 'O PROPRIO' as its name. A freight type other than 'C', null included, becomes '2'.
    // In the last line COALESCE keeps invoices whose origin is null; a bare comparison with 'M'
    // would yield null and drop them.
    sql +=
        "       ZEPRA_FIS.BASE_ICMS(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) BASE_ICMS,\n"
        "       ZEPRA_FIS.VALOR_ICMS(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) IMPOSTO_ICMS,\n"
        "       ZEPRA_FIS.BASE_ICMS(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA, 2) BASE_ICMS_SUBSTITUICAO,\n"
        "       ZEPRA_FIS.VALOR_ICMS(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA, 2) IMPOSTO_ICMS_SUBSTITUICAO,\n"
        "       NOTA_SAIDA.TOTAL_PRODUTOS,\n"
        "       NOTA_SAIDA.VALOR_TOTAL,\n"
        "       NOTA_SAIDA.FRETE,\n"
        "       NOTA_SAIDA.VALOR_ICMS_FRETE,\n"
        "       NOTA_SAIDA.OBSERVACOES,\n"
        "       CASE WHEN NOTA_SAIDA.TIPO_FRETE = 'C' THEN '1' ELSE '2' END TIPO_FRETE,\n"
        "       COALESCE(TRANSPORTADORA.RAZAO_SOCIAL, 'O PROPRIO') RAZAO_SOCIAL_TRANSPORTADORA,\n"
        "       TRIM(COALESCE(TRANSPORTADORA.ENDERECO, '') || ' ' || COALESCE(TRANSPORTADORA.NUMERO, '')) ENDERECO_TRANSPORTADORA,\n"
        "       TRANSPORTADORA.CIDADE CIDADE_TRANSPORTADORA,\n"
        "       TRANSPORTADORA.UF UF_TRANSPORTADORA,\n"
        "       TRANSPORTADORA.CGC CGC_TRANSPORTADORA,\n"
        "       TRANSPORTADORA.INSCRICAO_ESTADUAL INSCRICAO_ESTADUAL_TRANSP,\n"
        "       ROMANEIO.PLACA_VEICULO,\n"
        "       NOTA_SAIDA.QUANTIDADE_VOLUMES,\n"
        "       NOTA_SAIDA.ESPECIE_VOLUMES,\n"
        "       NOTA_SAIDA.PESO_BRUTO,\n"
        "       NOTA_SAIDA.PESO_LIQUIDO,\n"
        "       REPRESENTANTE.NOME_FANTASIA REPRESENTANTE_FANTASIA\n"
        "  FROM ZEPRA_MAT.NOTA_SAIDA NOTA_SAIDA\n"
        "  JOIN ZEPRA_VEN.PEDIDO PEDIDO ON PEDIDO.SEQUENCIAL_PEDIDO = NOTA_SAIDA.SEQUENCIAL_PEDIDO\n"
        "  JOIN ZEPRA_FIN.CLIENTE CLIENTE ON CLIENTE.CODIGO_CLIENTE = NOTA_SAIDA.CODIGO_CLIENTE\n"
        "  LEFT JOIN ZEPRA_COOP.PROPRIEDADE_RURAL PR ON PR.ID_PROPRIEDADE_RURAL = NOTA_SAIDA.ID_PROPRIEDADE_RURAL\n"
        "  LEFT JOIN ZEPRA_VEN.TRANSPORTADORA TRANSPORTADORA ON TRANSPORTADORA.ID_ENTIDADE = NOTA_SAIDA.ID_TRANSPORTADORA\n"
        "  LEFT JOIN ZEPRA_VEN.ROMANEIO ROMANEIO ON ROMANEIO.SEQUENCIAL_ROMANEIO = NOTA_SAIDA.SEQUENCIAL_ROMANEIO\n"
        "  LEFT JOIN ZEPRA_FIN.REPRESENTANTE REPRESENTANTE ON REPRESENTANTE.ID_ENTIDADE = PEDIDO.CODIGO_REPRESENTANTE\n"
        " WHERE COALESCE(NOTA_SAIDA.ORIGEM, 'P') <> 'M'";
    return sql;
}

// Runs the whole selection. An exception in one invoice ends the run: earlier invoices stay
// recorded and printed, and later ones are not tried.
void ImprimeNotasFennick(TF_Nota_Faturada& Form, const VarianteFennick& v)
{
    TPrintGrid& grid = Form.PrintGrid1;
    db::TQuery& cab = Form.Q_Imprime_Nota;
    // A key that is not a number stops the run before the query is touched.
    const std::vector<double> chaves = LeListaNotas(Form.ListaNotasSelecionadas);
    cab.Close();
    cab.SQL.Clear();
    cab.SQL.SetText(SqlCabecalhoFennick(v.cnpjPropriedade));
    // Must come before ORDER BY is added, since the restriction extends the WHERE clause.
    RestringeNotas(cab, "NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA", chaves);
    // The loop follows this order, so it also decides the order in which new numbers are drawn.
    cab.SQL.Add(" ORDER BY NOTA_SAIDA.NOTA_SAIDA");
    cab.Open();
    cab.First();

    // Page size, line spacing and font are set before Abrir starts the job. The placement tables
    // count on these 68 lines and 145 columns.
    grid.TamanhoQteLinhas = 68;
    grid.TamanhoQteColunas = kColunasFennick;
    grid.TamanhoQteLPP = printgrid::Oito;
    grid.FonteTamanhoPadrao = printgrid::S17cpp;
    // Only ever switched on; without the flag the component's own setting stays as the host left
    // it.
    if (v.gerenciador)
        grid.UsaGerenciadorImpr = true;
    // Nothing of a selection without invoices reaches the form.
    if (cab.Eof()) {
        cab.Close();
        return;
    }
    grid.Abrir();
    // A previewed run records nothing, so it must not reach the printer from the preview.
    const bool preview = grid.OpcoesPreview.Preview;
    grid.OpcoesPreview.BotaoImprimir = preview ? printgrid::Desabilitado : printgrid::Ativo;
    // A starting number given on the form turns off the lock, the sequence and the record;
    // NumeroNotaImpressa is then printed as the form holds it.
    const bool informado = Form.NumeroInicialInformado != 0;

    while (!cab.Eof()) {
        // Taken before anything of this invoice prints, so a failure can drop exactly its pages.
        const int primeira = grid.PaginaAtual();
        try {
            // The lock, the number and the record of one invoice are its own
            // transaction, committed once its pages are composed.
            TransacaoNumeracao transacao;
            // Becomes true only when a new number is drawn outside a preview. Reprints, given
            // numbers and previews leave it false and write no record.
            bool registra = false;
            if (!informado) {
                // As it stands once no other run can number it.
                const double empresa = Numero(cab, "CODIGO_EMPRESA");
                // The lock comes before the invoice is read again. The other way round, two runs
                // could both find it unnumbered and each draw a number for it.
                TravaContador(empresa);
                const EstadoNota estado = ReleNota(Numero(cab, "SEQUENCIAL_NOTA_SAIDA"), empresa);
                // "I" means the invoice already has its number, perhaps from another run since the
                // query opened, so that number is reused and nothing is drawn.
                if (estado.situacao == "I") {
                    Form.NumeroNotaImpressa = estado.numero;
                } else {
                    Form.NumeroNotaImpressa = SemSeisZeros(ProximoDaSequencia(Numero(cab, "CODIGO_EMPRESA")));
                    registra = !preview;
                }
            }
            // Built only now because the six-digit text needs the settled number. The two empty
            // texts are filled in by ImprimeNota.
            NotaFennick nota{cab, SeisDigitos(Form.NumeroNotaImpressa), {}, {}};
            ImprimeNota(Form, v, nota);
            // Recording waits until the pages are composed: an exception in ImprimeNota skips both
            // writes and the commit.
            if (registra) {
                Registra(Form, Form.NumeroNotaImpressa);
                transacao.Registra(Form.NumeroNotaImpressa);
            }
            transacao.Confirma();
        } catch (...) {
            // By the time the handler runs, transacao has already been destroyed, so the print job
            // is closed outside the invoice's transaction.
            FechaAposFalha(grid, primeira);
            throw;
        }
        cab.Next();
        // The page is turned only when another invoice follows, so the job does not end with an
        // empty sheet.
        if (!cab.Eof())
            grid.NovaPagina();
    }
    cab.Close();
    grid.Fechar();
}

// Like CampoF, keeps only the pointer: campo must live as long as the table, which a literal does.
std::function<rtl::Variant(const LinhaFennick&)> CampoFennick(const char* campo)
{
    return [campo](const LinhaFennick& l) { return Valor(l.q, campo); };
}

std::string TextoTituloFennick(double numero, const std::string& numeroTitulo, const std::string& vencimento,
                               double valor)
{
    // Pos counts from 1 and gives 0 when nothing is found. For invoice 1234 and title "987-2" it
    // gives 4, Copy takes "2" and the text starts "Titulo : 1234-2". Title "987" gives "1234-987",
    // and "9-2-1" gives "1234-2-1", since only the first dash splits. Passing the full length is
    // enough, as Copy stops at the end of the text.
    const int traco = rtl::Pos("-", numeroTitulo);
    const std::string parte = traco == 0 ? numeroTitulo : rtl::Copy(numeroTitulo, traco + 1, rtl::Length(numeroTitulo));
    return "Titulo : " + rtl::FloatToStr(numero) + "-" + parte + "  VENC : " + vencimento + " Valor : "
           + rtl::FloatToStr(valor);
}

std::string PercentualFennick(db::TQuery& q, const char* campo, const char* mascaraNulo)
{
    // The null test chooses the mask, so a missing rate and a rate of zero can look different on
    // the form.
    return Nulo(q, campo) ? rtl::FormatFloat(mascaraNulo, 0) : rtl::FormatFloat("0%", Numero(q, campo));
}

// Lives here because several of these blocks are local to this code. The product and tax blocks
// differ by layout and are not in the list; a new shared block has to be added to it for its width
// to be checked.
std::vector<printgrid::Overrun> larguras::fennick(int colunas)
{
    return Excessos(colunas, kCabecalhoFennick, kTituloFennick, kTotaisFennick, kRiscosFennick, kCanhotoFennick,
                    kDesconto, kPedido, kRodape, kRodapeContinuacao);
}

} // namespace nota_saida
