// The Perrigan outgoing invoice layout: the invoices listed in
// NotasSelecionadas in one job on PrintGrid2, 66 lines at 17 cpi, each
// with its stored number or the host's running one, its rows from
// Q_Item_Pedido eighteen to the first sheet, seventeen below a
// brought-forward line, and a printed mark.
#include "print/outgoing/U_Impressao_Nota_Saida_Perrigan.h"

#include "frame/Rotinas.h"
#include "frame/U_ZEPRA.h"
#include "frame/U_ZEPRA_Texto.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/Format.h"
#include "print/EntryPoints.h"
#include "print/outgoing/NotaSaidaFennick.h"
#include "print/outgoing/U_Impressao_Nota_Saida.h"

namespace nota_saida {
namespace {

using printgrid::Base;
using printgrid::Block;
using printgrid::First;
using printgrid::Mask;
using printgrid::PadLeft;
using printgrid::PrintBlock;

constexpr const char* kValor = "###,###,##0.00";

// What the blocks read: the header row, the printed number and the
// carrier's tax text.
struct Folha {
    // A reference to the host's header query, so a block prints whatever row that query stands on;
    // nothing in this layout moves it while an invoice prints.
    db::TQuery& cab;
    std::string numero;
    // Empty until ImprimeNota fills it after the item rows; kUltimaFolha is the one block that
    // reads it.
    std::string documentoTransportadora;
};

// Builds the reader of one header field. The field is looked up when a block prints, not when the
// constant blocks are built, so no query has to be open then. Only the pointer is captured: pass a
// literal.
std::function<rtl::Variant(const Folha&)> C(const char* campo)
{
    return [campo](const Folha& f) { return Valor(f.cab, campo); };
}

std::function<rtl::Variant(const Folha&)> D(const char* campo)
{
    return [campo](const Folha& f) { return rtl::Variant(Data(f.cab, campo)); };
}

// Inside this unnamed namespace the name hides nota_saida::Numero, which reads a numeric query
// field. The reads of cab and itens further down therefore spell out the nota_saida:: qualifier.
rtl::Variant Numero(const Folha& f)
{
    return rtl::Variant(f.numero);
}

// Printed by ImprimeNota on the first sheet and by ImprimeItens after each carry. The fields have
// to exist under these aliases in perrigan::SqlDocumentos.
const Block<Folha> kCabecalho{"cabeçalho", {
    {.line = 2, .column = 90, .content = "XX"},
    {.line = 3, .column = 124, .content = Numero},
    {.line = 7, .column = 2, .content = C("DESCRICAO_NATUREZA_OPERACAO")},
    {.line = 7, .column = 47, .content = C("CODIGO_NATUREZA_OPERACAO")},
    {.line = 10, .column = 2, .content = C("RAZAO_SOCIAL_CLIENTE")},
    {.line = 10, .column = 90, .content = [](const Folha& f) {
         // Anything but an exact "J" is passed on as "F".
         const std::string tipo = Texto(f.cab, "TIPO_PESSOA");
         return rtl::Variant(DocumentoCliente(tipo == "J" ? "J" : "F", Texto(f.cab, "CGC_CLIENTE")));
     }},
    {.line = 10, .column = 125, .content = D("DATA_EMISSAO")},
    {.line = 12, .column = 2, .content = C("ENDERECO_CLIENTE")},
    {.line = 12, .column = 65, .content = C("BAIRRO_CLIENTE")},
    {.line = 12, .column = 104, .content = C("CEP_CLIENTE")},
    {.line = 12, .column = 125, .content = D("DATA_SAIDA"), .format = {First(10)}},
    {.line = 14, .column = 2, .content = C("CIDADE_CLIENTE")},
    {.line = 14, .column = 84, .content = C("UF_CLIENTE")},
    {.line = 14, .column = 90, .content = C("INSCRICAO_ESTADUAL_CLIENTE")},
    {.line = 14, .column = 126, .content = [](const Folha&) {
         // The clock is read each time the block prints, so the sheets of a long invoice can show
         // different times.
         return rtl::Variant(rtl::FormatDateTime("hh:nn:ss", rtl::Now()));
     }},
}};

// One title at its position of the line (1 or 2).
struct Titulo {
    db::TQuery& q;
    int posicao = 1;
};

// The second title of a line sits 64 columns to the right of the first: 2 and 66, 24 and 88, 44
// and 108. Its amount, padded to 21 from 108, ends on column 128.
const Block<Titulo> kParcela{"parcela", {
    {.line = Base(), .column = [](const Titulo& t) { return t.posicao == 1 ? 2 : 66; },
     .content = [](const Titulo& t) { return Valor(t.q, "numero_titulo"); }},
    {.line = Base(), .column = [](const Titulo& t) { return t.posicao == 1 ? 24 : 88; },
     .content = [](const Titulo& t) { return Valor(t.q, "vencimento"); }},
    {.line = Base(), .column = [](const Titulo& t) { return t.posicao == 1 ? 44 : 108; },
     .content = [](const Titulo& t) { return Valor(t.q, "valor_parcela"); }, .format = {Mask(kValor), PadLeft(21)}},
}};

// The columns run to the edge of the form: the total padded to 14 from 119 ends on 132, and the
// rate takes 133 to 136, the last of kColunas. The name cut to 50 ends on 59, before the
// classification at 62.
const Block<Linha> kProduto{"linha de produto", {
    {.line = Base(), .column = 1, .content = CampoLinha("CODIGO_PRODUTO"), .format = {PadLeft(8)}},
    {.line = Base(), .column = 10, .content = CampoLinha("NOME_PRODUTO"), .format = {First(50)}},
    {.line = Base(), .column = 62, .content = CampoLinha("classificacao_fiscal")},
    {.line = Base(), .column = 67, .content = CampoLinha("codigo_situacao_tributaria")},
    {.line = Base(), .column = 74, .content = CampoLinha("codigo_unidade_medida")},
    {.line = Base(), .column = 84, .content = CampoLinha("QUANTIDADE"), .format = {Mask(",0.00"), PadLeft(6)}},
    {.line = Base(), .column = 95, .content = CampoLinha("VALOR_UNITARIO"), .format = {Mask("#,##0.00####"), PadLeft(12)}},
    {.line = Base(), .column = 119, .content = CampoLinha("VALOR_TOTAL_PRODUTO"),
     .format = {Mask("##,###,##0.00#"), PadLeft(14)}},
    // Padded to 4 from 133: the same right edge as 5 from 132, without a
    // blank over the amount's last digit.
    {.line = Base(), .column = 133, .content = [](const Linha& l) {
         return rtl::Variant(PercentualFennick(l.q, "ALIQUOTA_ICMS", "##%"));
     }, .format = {PadLeft(4)}},
}};

const Block<Folha> kContinuacao{"rodapé de continuação", {
    Riscos(42, 14, 6), Riscos(42, 40, 6), Riscos(42, 63, 6), Riscos(42, 93, 6), Riscos(42, 123, 6),
    Riscos(44, 14, 6), Riscos(44, 40, 6), Riscos(44, 63, 6), Riscos(44, 93, 6), Riscos(44, 123, 6),
    Riscos(47, 6, 16), Riscos(47, 82, 3), Riscos(47, 102, 3), Riscos(47, 87, 8), Riscos(47, 114, 8),
    Riscos(49, 6, 16), Riscos(49, 65, 16), Riscos(49, 102, 3), Riscos(49, 114, 9),
    Riscos(51, 6, 3), Riscos(51, 28, 5), Riscos(51, 103, 7), Riscos(51, 127, 7),
    {.line = 63, .column = 124, .content = Numero},
}};

// Printed once an invoice, on the sheet ImprimeItens leaves open. The paddings align the right
// edges: 21 characters from 114 and 9 from 126 both end on column 134.
const Block<Folha> kUltimaFolha{"última folha", {
    {.line = 42, .column = 10, .content = C("BASE_ICMS"), .format = {Mask(kValor), PadLeft(15)}},
    {.line = 42, .column = 35, .content = C("IMPOSTO_ICMS"), .format = {Mask(kValor), PadLeft(15)}},
    {.line = 42, .column = 72, .content = "0,00"},
    {.line = 42, .column = 99, .content = "0,00"},
    {.line = 42, .column = 114, .content = C("TOTAL_PRODUTOS"), .format = {Mask(kValor), PadLeft(21)}},
    {.line = 44, .column = 10, .content = C("FRETE"), .format = {Mask(kValor), PadLeft(15)}},
    {.line = 44, .column = 72, .content = "0,00"},
    {.line = 44, .column = 91, .content = C("VALOR_TOTAL_IPI"), .format = {Mask(kValor), PadLeft(12)}},
    {.line = 44, .column = 114, .content = C("VALOR_TOTAL"), .format = {Mask(kValor), PadLeft(21)}},
    {.line = 47, .column = 2, .content = C("RAZAO_SOCIAL_TRANSPORTADORA")},
    {.line = 47, .column = 81, .content = C("TIPO_FRETE")},
    {.line = 47, .column = 85, .content = C("PLACA_VEICULO")},
    {.line = 47, .column = 107, .content = [](const Folha& f) { return rtl::Variant(f.documentoTransportadora); }},
    {.line = 49, .column = 2, .content = C("ENDERECO_TRANSPORTADORA")},
    {.line = 49, .column = 64, .content = C("CIDADE_TRANSPORTADORA")},
    {.line = 49, .column = 101, .content = C("UF_TRANSPORTADORA")},
    {.line = 49, .column = 107, .content = C("INSCRICAO_ESTADUAL_TRANSP")},
    {.line = 51, .column = 4, .content = C("QUANTIDADE_VOLUMES")},
    {.line = 51, .column = 21, .content = C("ESPECIE_VOLUMES")},
    {.line = 51, .column = 103, .content = C("PESO_BRUTO"), .format = {Mask("#,##0.000"), PadLeft(9)}},
    {.line = 51, .column = 126, .content = C("PESO_LIQUIDO"), .format = {Mask("#,##0.000"), PadLeft(9)}},
    {.line = 54, .column = 10, .content = [](const Folha& f) {
         return rtl::Variant(JuntaLinhas(Texto(f.cab, "OBSERVACAO_NOTA")));
     }},
    {.line = 63, .column = 124, .content = Numero},
}};

void ImprimeParcelas(TF_Nota_Faturada& Form, double seq)
{
    db::TQuery& q = Form.Q_TituloNota;
    q.Close();
    q.ParamByName("Sequencial_Nota_Saida").AsFloat(seq);
    q.Open();
    q.First();
    int linha = 17;
    int posicao = 0;
    for (; !q.Eof(); q.Next()) {
        if (++posicao == 3) {
            posicao = 1;
            ++linha;
        }
        PrintBlock(Form.PrintGrid2, kParcela, Titulo{q, posicao}, linha);
    }
    q.Close();
}

// The item rows: eighteen to a sheet, one less below a brought-forward
// line; an observation row prints its text a line lower and counts twice.
// Every carry opens the next sheet, however many rows the observations add.
void ImprimeItens(TF_Nota_Faturada& Form, Folha& folha, double seq)
{
    TPrintGrid& grid = Form.PrintGrid2;
    db::TQuery& itens = Form.Q_Item_Pedido;
    itens.Close();
    itens.ParamByName("seq_nota").AsFloat(seq);
    itens.Open();
    itens.First();
    // A first pass counts the rows, since the carry test needs the invoice's size before printing
    // starts. An observation row counts once here, but twice in naFolha.
    int linhas = 0;
    for (; !itens.Eof(); itens.Next())
        ++linhas;

    bool transporta = false;
    int trazido = 0;
    int naFolha = 0;
    // Not reset at a carry, so both transport lines show the sum of the whole invoice so far.
    double total = 0;
    int linha = 20;
    for (itens.First(); !itens.Eof(); itens.Next()) {
        ++linha;
        // The brought-forward line waits for the next row, so a carry made after the last row is
        // not followed by one. While nothing has been summed, it is not printed either.
        if (transporta && total > 0) {
            grid.Imp(linha, 10, "DE TRANSPORTE .....  " + rtl::FormatFloat(kValor, total));
            trazido = 1;
            transporta = false;
            ++linha;
        }
        ++naFolha;
        // A nonzero id marks a product row, the only kind that adds to the total. A row with
        // neither an id nor an observation prints nothing, yet still takes its line and its count.
        if (nota_saida::Numero(itens, "Id_Item_Saida_Produto") != 0) {
            PrintBlock(grid, kProduto, Linha{itens, &folha.cab}, linha);
            total += nota_saida::Numero(itens, "VALOR_TOTAL_PRODUTO");
        } else if (!Nulo(itens, "Observacao")) {
            grid.Imp(linha + 1, 15, JuntaLinhas(Texto(itens, "Observacao")));
            ++naFolha;
            ++linha;
        }
        if (naFolha > 17 - trazido && linhas > 17) {
            transporta = true;
            ++linha;
            grid.Imp(linha, 28, "A TRANSPORTAR....    " + rtl::FormatFloat("##,###,##0.00", total));
            // The footer belongs to the sheet being left, so it comes before NovaPagina and the
            // header after it. The line and the sheet's count start over; total and trazido go on.
            PrintBlock(grid, kContinuacao, folha);
            grid.NovaPagina();
            PrintBlock(grid, kCabecalho, folha);
            linha = 20;
            naFolha = 0;
        }
    }
}

// The printed mark, with the series 'U' under the host's numbers.
void Marca(bool serieU, double seq)
{
    db::TQuery q("Data_Base");
    q.SQL.Add("UPDATE ZEPRA_MAT.NOTA_SAIDA ");
    // The comma belongs only where the SERIE line follows, so this choice and the next condition
    // have to agree.
    q.SQL.Add(serieU ? "   SET SITUACAO = 'I' ," : "   SET SITUACAO = 'I' ");
    if (serieU)
        q.SQL.Add("       SERIE = 'U' ");
    q.SQL.Add(" WHERE SEQUENCIAL_NOTA_SAIDA = :1 ");
    q.ParamByName("1").AsFloat(seq);
    q.ExecSQL();
}

// Prints the invoice on the current row of the header query, then marks and registers it. With
// NumeroNotaInicial at zero each invoice prints its stored number, otherwise the host's running
// one.
void ImprimeNota(TF_Nota_Faturada& Form, TransacaoNumeracao& transacao)
{
    TPrintGrid& grid = Form.PrintGrid2;
    db::TQuery& cab = Form.Q_Imprime_Nota;
    const double seq = nota_saida::Numero(cab, "SEQUENCIAL_NOTA_SAIDA");
    const bool informado = Form.NumeroNotaInicial != 0;
    if (!informado)
        Form.NumeroNotaImpressa = nota_saida::Numero(cab, "NOTA_SAIDA");
    // Built only once the number is settled: numero is a text and does not follow later changes of
    // NumeroNotaImpressa.
    Folha folha{cab, SeisDigitos(Form.NumeroNotaImpressa), {}};

    PrintBlock(grid, kCabecalho, folha);
    ImprimeParcelas(Form, seq);
    ImprimeItens(Form, folha, seq);
    folha.documentoTransportadora = DocumentoTransportadora(cab, "");
    PrintBlock(grid, kUltimaFolha, folha);

    Marca(informado, seq);
    // Comes before the increments, which already prepare the next invoice's number.
    transacao.Registra(Form.NumeroNotaImpressa);
    if (informado)
        Form.NumeroNotaImpressa += 1;
    // A null parameter counts as off. After a running number of 500 the next invoice gets 501, or
    // 502 with the parameter above zero. With stored numbers the step is overwritten when the next
    // invoice starts.
    const rtl::Variant controla = LerParametro("controla_formulario");
    if (!controla.IsNull() && controla.AsFloat() > 0)
        Form.NumeroNotaImpressa += 1;
}

} // namespace

// Ends in WHERE 1 = 1 so that the caller can append the selection as a further condition. The
// customer, the order and the ROMANEIO row are inner joins, so an invoice lacking one of them
// drops out; one without a carrier stays and prints 'O PROPRIO'. TIPO_FRETE is '1' for 'C' and '2'
// for anything else, null included.
std::string perrigan::SqlDocumentos()
{
    return "SELECT NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA.NOTA_SAIDA, NOTA_SAIDA.DATA_SAIDA,\n"
           "       NOTA_SAIDA.DATA_EMISSAO, NOTA_SAIDA.TOTAL_PRODUTOS, NOTA_SAIDA.VALOR_TOTAL, NOTA_SAIDA.OBSERVACOES,\n"
           "       NOTA_SAIDA.DESCONTO, NOTA_SAIDA.FRETE, NOTA_SAIDA.DESPESAS_ACESSORIAS, NOTA_SAIDA.OBSERVACOES_CORPO,\n"
           "       NOTA_SAIDA.OBSERVACOES_ADICIONAIS, NOTA_SAIDA.QUANTIDADE_VOLUMES, NOTA_SAIDA.ESPECIE_VOLUMES,\n"
           "       NOTA_SAIDA.MARCA, NOTA_SAIDA.PESO_BRUTO, NOTA_SAIDA.PESO_LIQUIDO,\n"
           "       CASE WHEN NOTA_SAIDA.TIPO_FRETE = 'C' THEN '1' ELSE '2' END TIPO_FRETE,\n"
           "       CLIENTE.RAZAO_SOCIAL RAZAO_SOCIAL_CLIENTE,\n"
           "       TRIM(NVL(CLIENTE.ENDERECO, '') || ' ' || NVL(CLIENTE.NUMERO, '')) ENDERECO_CLIENTE,\n"
           "       CLIENTE.BAIRRO BAIRRO_CLIENTE, CLIENTE.CGC CGC_CLIENTE,\n"
           "       CLIENTE.INSCRICAO_ESTADUAL INSCRICAO_ESTADUAL_CLIENTE, CLIENTE.FONE FONE_CLIENTE,\n"
           "       CLIENTE.CIDADE CIDADE_CLIENTE, CLIENTE.CEP CEP_CLIENTE, CLIENTE.TIPO_PESSOA, CLIENTE.UF UF_CLIENTE,\n"
           "       CLIENTE.SUFRAMA,\n"
           "       TRANSPORTADORA.SEQUENCIAL_TRANSPORTADORA,\n"
           "       NVL(TRANSPORTADORA.RAZAO_SOCIAL, 'O PROPRIO') RAZAO_SOCIAL_TRANSPORTADORA,\n"
           "       TRIM(NVL(TRANSPORTADORA.ENDERECO, '') || ' ' || NVL(TRANSPORTADORA.NUMERO, '')) ENDERECO_TRANSPORTADORA,\n"
           "       TRANSPORTADORA.BAIRRO BAIRRO_TRANSPORTADORA, TRANSPORTADORA.CIDADE CIDADE_TRANSPORTADORA,\n"
           "       TRANSPORTADORA.UF UF_TRANSPORTADORA, TRANSPORTADORA.CGC CGC_TRANSPORTADORA,\n"
           "       TRANSPORTADORA.INSCRICAO_ESTADUAL INSCRICAO_ESTADUAL_TRANSP,\n"
           "       PEDIDO.PEDIDO_CLIENTE, PEDIDO.OBSERVACAO_NOTA, PEDIDO.DESCONTO_ESPECIAL,\n"
           "       ROMANEIO.PLACA_VEICULO,\n"
           "       ZEPRA_VEN.CODIGO_NATUREZA(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) CODIGO_NATUREZA_OPERACAO,\n"
           "       ZEPRA_VEN.DESCRICAO_NATUREZA(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) DESCRICAO_NATUREZA_OPERACAO,\n"
           "       ZEPRA_FIS.ALIQUOTA_ICMS(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) ALIQUOTA_ICMS,\n"
           "       ZEPRA_FIS.BASE_ICMS(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) BASE_ICMS,\n"
           "       ZEPRA_FIS.VALOR_ICMS(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) IMPOSTO_ICMS,\n"
           "       ZEPRA_FIS.VALOR_IPI(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) VALOR_TOTAL_IPI\n"
           "  FROM ZEPRA_MAT.NOTA_SAIDA NOTA_SAIDA\n"
           "  JOIN ZEPRA_FIN.CLIENTE CLIENTE ON CLIENTE.CODIGO_CLIENTE = NOTA_SAIDA.CODIGO_CLIENTE\n"
           "  JOIN ZEPRA_VEN.PEDIDO PEDIDO ON PEDIDO.SEQUENCIAL_PEDIDO = " + PedidoDoRomaneio("NOTA_SAIDA") + "\n"
           "  LEFT JOIN ZEPRA_VEN.TRANSPORTADORA TRANSPORTADORA\n"
           "    ON TRANSPORTADORA.SEQUENCIAL_TRANSPORTADORA = PEDIDO.SEQUENCIAL_TRANSPORTADORA\n"
           "  JOIN ZEPRA_VEN.ROMANEIO ROMANEIO ON ROMANEIO.SEQUENCIAL_ROMANEIO = PEDIDO.SEQUENCIAL_ROMANEIO\n"
           " WHERE 1 = 1";
}

// A new block is measured only once it is added to this list. The transport lines and the
// observations go straight through Imp and are not covered.
std::vector<printgrid::Overrun> larguras::impressao_nota_saida_perrigan(int colunas)
{
    return Excessos(colunas, kCabecalho, kParcela, kProduto, kContinuacao, kUltimaFolha);
}

void impressao_nota_saida_perrigan(TF_Nota_Faturada*& FormRef)
{
    TF_Nota_Faturada& Form = *FormRef;
    TPrintGrid& grid = Form.PrintGrid2;
    db::TQuery& cab = Form.Q_Imprime_Nota;
    // A key that is not a number stops the run before the query is touched.
    const std::vector<double> chaves = LeListaNotas(Form.NotasSelecionadas);
    cab.Close();
    cab.SQL.Clear();
    cab.SQL.SetText(perrigan::SqlDocumentos());
    cab.Close();
    RestringeNotas(cab, "NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA", chaves);
    // Added after the restriction, as SQL requires; it also sets the order in which running
    // numbers are given out.
    cab.SQL.Add(" ORDER BY NOTA_SAIDA.NOTA_SAIDA");
    cab.Open();
    cab.First();

    grid.TamanhoQteLinhas = 66;
    grid.TamanhoQteColunas = perrigan::kColunas;
    grid.FonteTamanhoPadrao = printgrid::S17cpp;
    PercorreNoTrabalho(grid, cab, true, [&](TransacaoNumeracao& transacao) { ImprimeNota(Form, transacao); });
}

QUARION_PRINT_ENTRY(ReferenciaNotaFaturada, impressao_nota_saida_perrigan);

} // namespace nota_saida
