// The Pelwick outgoing invoice layout: the invoices listed in
// NotasSelecionadas in one job on PrintGrid3, 66 lines at 12 cpi, each
// numbered from its company's counter unless printed before or numbered by
// the host, its installments in the titles' index, its item lines sixteen
// to the first sheet and fifteen below a brought-forward line, and a record
// that also writes the number into the order's stock-lot movements.
#include "print/outgoing/U_Impressao_Nota_Saida_Pelwick.h"

#include <vector>

#include "frame/Rotinas.h"
#include "frame/U_ZEPRA.h"
#include "frame/U_ZEPRA_Texto.h"
#include "platform/db/Block.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/SysUtils.h"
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

// An SQL comment placed right after the verb of the statements built here and handed to the
// helpers that build their own. It does not change what a statement does.
const std::string kTag = "/*PRG #6467*/";
constexpr const char* kValor = "###,###,##0.00";

// What the header and footer placements read. The query is held by reference, so a placement sees
// the row the query stands on when it prints.
struct Folha {
    db::TQuery& cab;
    // Empty until ImprimeNota fills it after the items; only kUltimaFolha reads it, so the other
    // blocks may print before that.
    std::string documentoTransportadora;
};

// Builds a placement's content from a column name. The lambda keeps the pointer and not a copy of
// the text, so the name must be a literal or something else that outlives the block; the column is
// read at each print.
std::function<rtl::Variant(const Folha&)> C(const char* campo)
{
    return [campo](const Folha& f) { return Valor(f.cab, campo); };
}

// Like C, for dates: the value goes through Data before it is printed. The name has the same
// lifetime rule.
std::function<rtl::Variant(const Folha&)> D(const char* campo)
{
    return [campo](const Folha& f) { return rtl::Variant(Data(f.cab, campo)); };
}

// Shared by kContinuacao and kUltimaFolha, so the order number looks the same on each sheet of an
// invoice.
rtl::Variant Pedido(const Folha& f)
{
    return rtl::Variant("Nr. Pedido: " + Texto(f.cab, "NUMERO_PEDIDO"));
}

const Block<Folha> kCabecalho{"cabeçalho", {
    {.line = 2, .column = 63, .content = "XX"},
    {.line = 7, .column = 2, .content = C("DESCRICAO_NATUREZA_OPERACAO")},
    {.line = 7, .column = 34, .content = C("CODIGO_NATUREZA_OPERACAO")},
    {.line = 10, .column = 2, .content = C("RAZAO_SOCIAL_CLIENTE")},
    {.line = 10, .column = 64, .content = [](const Folha& f) {
         // Any type other than "J", an empty one included, is formatted as "F", so
         // DocumentoCliente receives only these two values.
         const std::string tipo = Texto(f.cab, "TIPO_PESSOA");
         return rtl::Variant(DocumentoCliente(tipo == "J" ? "J" : "F", Texto(f.cab, "CGC_CLIENTE")));
     }},
    {.line = 10, .column = 87, .content = D("DATA_EMISSAO")},
    {.line = 12, .column = 2, .content = C("ENDERECO_CLIENTE")},
    {.line = 12, .column = 48, .content = C("BAIRRO_CLIENTE")},
    {.line = 12, .column = 73, .content = C("CEP_CLIENTE")},
    {.line = 12, .column = 87, .content = D("DATA_SAIDA"), .format = {First(10)}},
    {.line = 14, .column = 2, .content = C("CIDADE_CLIENTE")},
    {.line = 14, .column = 60, .content = C("UF_CLIENTE")},
    {.line = 14, .column = 64, .content = C("INSCRICAO_ESTADUAL_CLIENTE")},
}};

// One of the first four titles: 1 and 2 at the left, 3 and 4 at the right.
struct Parcela {
    db::TQuery& q;
    // Counts from 1, and the positions in kParcela rely on it.
    int indice = 1;
    // Multiplies the title's amount at print time; 1 leaves it as stored.
    double fator = 1;
};

// Decides the column of all three placements and the width of the amount, so a title's parts stay
// on the same side.
bool Direita(const Parcela& p)
{
    return p.indice > 2;
}

// The line comes from 17 + (indice - 1) % 2: titles 1 and 3 print on 17, titles 2 and 4 on 18. A
// fifth would land on the third, which is why ImprimeParcelas stops printing at four.
const Block<Parcela> kParcela{"parcela", {
    {.line = [](const Parcela& p) { return 17 + (p.indice - 1) % 2; },
     .column = [](const Parcela& p) { return Direita(p) ? 50 : 2; },
     .content = [](const Parcela& p) { return Valor(p.q, "numero_titulo"); }},
    {.line = [](const Parcela& p) { return 17 + (p.indice - 1) % 2; },
     .column = [](const Parcela& p) { return Direita(p) ? 65 : 17; },
     .content = [](const Parcela& p) { return Valor(p.q, "vencimento"); }},
    {.line = [](const Parcela& p) { return 17 + (p.indice - 1) % 2; },
     .column = [](const Parcela& p) { return Direita(p) ? 78 : 31; },
     .content = [](const Parcela& p) {
         // The factor is applied before formatting, so rounding to two decimals happens once, on
         // the converted amount. The padding lines up the right edges: 15 from column 31 ends at
         // 45, before the right half at 50, and 21 from column 78 ends at 98.
         const std::string valor = rtl::FormatFloat(kValor, Numero(p.q, "valor_parcela") * p.fator);
         return rtl::Variant(PreencheEsquerda(valor, Direita(p) ? 21 : 15));
     }},
}};

// Placed on the line ImprimeItens passes as base. The total is padded to 14 from column 79 and so
// ends at 92, directly before the rate at 93.
const Block<Linha> kProduto{"linha de produto", {
    {.line = Base(), .column = 2, .content = CampoLinha("CODIGO_PRODUTO")},
    {.line = Base(), .column = 8, .content = [](const Linha& l) {
         // At most 25 + 1 + 20 = 46 characters. At 17 per inch they take about 33 columns of the
         // 12 cpi grid, so from column 8 they end near 40, before the tax code at 48. The cuts and
         // the condensed pitch depend on each other.
         return rtl::Variant(rtl::Copy(Texto(l.q, "NOME_PRODUTO"), 1, 25) + "/" + rtl::Copy(Texto(l.q, "NOME_LINHA"), 1, 20));
     }, .style = printgrid::Cpi17},
    {.line = Base(), .column = 48, .content = CampoLinha("CODIGO_SITUACAO_TRIBUTARIA")},
    {.line = Base(), .column = 52, .content = CampoLinha("CODIGO_UNIDADE_MEDIDA")},
    {.line = Base(), .column = 55, .content = CampoLinha("QUANTIDADE"), .format = {Mask(",0.00"), PadLeft(6)}},
    {.line = Base(), .column = 65, .content = CampoLinha("VALOR_UNITARIO"), .format = {Mask("#,##0.000000"), PadLeft(12)}},
    {.line = Base(), .column = 79, .content = CampoLinha("VALOR_TOTAL_PRODUTO"),
     .format = {Mask("##,###,##0.00#"), PadLeft(14)}},
    // Padded to 4 from 93: the right edge of 5 from 92, without a blank
    // over the amount's last digit.
    {.line = Base(), .column = 93, .content = [](const Linha& l) {
         return rtl::Variant(PercentualFennick(l.q, "ALIQUOTA_ICMS", "##%"));
     }, .format = {PadLeft(4)}},
}};

// Closes a sheet that has another after it. The marks stand on the lines where kUltimaFolha prints
// totals and carrier data, 42 to 51, so a box moved there must be moved here as well.
const Block<Folha> kContinuacao{"rodapé de continuação", {
    {.line = 39, .column = 8, .content = Pedido},
    {.line = 40, .column = 78, .content = "Reg. MA-MT 03.817-6"},
    Riscos(42, 8, 6), Riscos(42, 24, 6), Riscos(42, 50, 6), Riscos(42, 70, 6), Riscos(42, 82, 6),
    Riscos(44, 8, 6), Riscos(44, 24, 6), Riscos(44, 50, 6), Riscos(44, 70, 6), Riscos(44, 82, 6),
    Riscos(47, 4, 16), Riscos(47, 58, 2), Riscos(47, 60, 8), Riscos(47, 75, 3),
    Riscos(49, 4, 16), Riscos(49, 48, 16), Riscos(49, 71, 3), Riscos(49, 75, 9),
    Riscos(51, 10, 3), Riscos(51, 20, 5), Riscos(51, 72, 7), Riscos(51, 85, 7),
}};

// Closes the invoice, once its items are done. The literal "0,00" boxes are fixed text and read
// nothing from the query. The carrier's document comes from the Folha and must be set before this
// block prints.
const Block<Folha> kUltimaFolha{"última folha", {
    {.line = 39, .column = 8, .content = Pedido},
    {.line = 40, .column = 78, .content = "Reg. MA-MT 03.817-6"},
    {.line = 42, .column = 3, .content = C("BASE_ICMS"), .format = {Mask(kValor)}},
    {.line = 42, .column = 22, .content = C("IMPOSTO_ICMS"), .format = {Mask(kValor)}},
    {.line = 42, .column = 50, .content = "0,00"},
    {.line = 42, .column = 70, .content = "0,00"},
    {.line = 42, .column = 82, .content = C("TOTAL_PRODUTOS"), .format = {Mask(kValor)}},
    {.line = 44, .column = 3, .content = C("FRETE"), .format = {Mask(kValor)}},
    {.line = 44, .column = 22, .content = "0,00"},
    {.line = 44, .column = 50, .content = "0,00"},
    {.line = 44, .column = 70, .content = "0,00"},
    {.line = 44, .column = 82, .content = C("VALOR_TOTAL"), .format = {Mask(kValor)}},
    {.line = 47, .column = 4, .content = C("TRANSPORTATORA_E_MOTORISTA"), .style = printgrid::Cpi17},
    {.line = 47, .column = 58, .content = C("TIPO_FRETE")},
    {.line = 47, .column = 60, .content = C("PLACA_VEICULO")},
    {.line = 47, .column = 75, .content = [](const Folha& f) { return rtl::Variant(f.documentoTransportadora); }},
    {.line = 49, .column = 4, .content = C("ENDERECO_TRANSPORTADORA")},
    {.line = 49, .column = 48, .content = C("CIDADE_TRANSPORTADORA")},
    {.line = 49, .column = 71, .content = C("UF_TRANSPORTADORA")},
    {.line = 49, .column = 75, .content = C("INSCRICAO_ESTADUAL_TRANSP")},
    {.line = 51, .column = 10, .content = [](const Folha& f) { return rtl::Variant(Texto(f.cab, "QUANTIDADE_VOLUMES")); }},
    {.line = 51, .column = 20, .content = C("ESPECIE_VOLUMES")},
    {.line = 51, .column = 72, .content = C("PESO_BRUTO"), .format = {Mask("#,##0.000"), PadLeft(9)}},
    {.line = 51, .column = 85, .content = C("PESO_LIQUIDO"), .format = {Mask("#,##0.000"), PadLeft(9)}},
}};

// The declaration in pieces of 60 on 53 to 58 and the rest on 59, each
// piece's accents removed after the cut; the order's note on 54.
void ImprimeRodape(TPrintGrid& grid, db::TQuery& cab)
{
    // The same pieces on every invoice: cut once.
    static const std::vector<std::string> pedacos = [] {
        const std::string texto = pelwick::TextoFixo();
        std::vector<std::string> p;
        // Copy counts from 1, so the six pieces start at characters 1, 61, 121, 181, 241 and 301.
        for (int i = 0; i < 6; ++i)
            p.push_back(RemoveAcentos(rtl::Copy(texto, 1 + 60 * i, 60)));
        // The seventh piece starts where the sixth ends and takes 40 characters, so text past
        // character 400 is not printed.
        p.push_back(RemoveAcentos(rtl::Copy(texto, 361, 40)));
        return p;
    }();
    for (int i = 0; i < 6; ++i)
        grid.ImpF(53 + i, 2, pedacos[std::size_t(i)], printgrid::Cpi17);
    grid.Imp(54, 10, JuntaLinhas(Texto(cab, "OBSERVACAO_NOTA")));
    grid.ImpF(59, 2, pedacos[6], printgrid::Cpi17);
}

// The installments' factor: 1 for titles in "REAL" or in no index, else the
// index's value at the issue date.
double FatorIndice(db::TQuery& cab)
{
    db::TQuery q("Data_Base");
    q.SQL.Add("SELECT " + kTag + " zepra_fin.valor_indice(t.codigo_indice, :p_data_base) valor_indice, i.descricao");
    q.SQL.Add("  FROM zepra_fin.titulo_receber t, zepra_mat.nota_saida n, zepra_ven.pedido p, zepra_fin.indice i,");
    q.SQL.Add("       zepra_fin.relacionamento_titulo_receber r");
    q.SQL.Add(" WHERE t.sequencial_titulo_receber = r.sequencial_titulo_receber");
    q.SQL.Add("   AND r.sequencial_pedido = p.sequencial_pedido");
    q.SQL.Add("   AND p.sequencial_pedido = n.sequencial_pedido");
    // An inner join: a title without an index code gives no row, and the empty result below then
    // means a factor of 1.
    q.SQL.Add("   AND t.codigo_indice = i.codigo_indice");
    q.SQL.Add("   AND n.sequencial_nota_saida = :p_sequencial_nota_saida");
    q.ParamByName("p_sequencial_nota_saida").AsFloat(Numero(cab, "SEQUENCIAL_NOTA_SAIDA"));
    // The index is valued at the issue date and not at the day of printing, so printing again
    // later asks for the same day's value.
    q.ParamByName("p_data_base").AsDateTime(cab.FieldByName("DATA_EMISSAO").AsDateTime());
    q.Open();
    // The empty test comes first, so the description is read only when there is a row. Upper case
    // lets "Real" match too. The first row's index decides the factor for the whole invoice.
    if (q.IsEmpty() || rtl::UpperCase(Texto(q, "descricao")) == "REAL")
        return 1;
    return Numero(q, "valor_indice");
}

// Reopens the titles query for this invoice and prints its first four rows, in the order the query
// gives them, all with the same factor.
void ImprimeParcelas(TF_Nota_Faturada& Form, db::TQuery& cab)
{
    db::TQuery& q = Form.Q_TituloNota;
    // Closed before the key changes, because the query may still hold another invoice's titles;
    // the new key takes effect when it opens again.
    q.Close();
    q.ParamByName("Sequencial_Nota_Saida").AsFloat(Numero(cab, "SEQUENCIAL_NOTA_SAIDA"));
    q.Open();
    // Computed once, outside the loop, since FatorIndice runs a query of its own.
    const double fator = FatorIndice(cab);
    int indice = 0;
    // The counter advances on each title, printed or not; titles after the fourth are walked
    // through and left out.
    for (q.First(); !q.Eof(); q.Next())
        if (++indice <= 4)
            PrintBlock(Form.PrintGrid3, kParcela, Parcela{q, indice, fator});
    q.Close();
}

// The lines a row takes: itself, and one or two for its product's note.
int LinhasDaLinha(db::TQuery& itens)
{
    if (Nulo(itens, "OBSERVACAO_PRODUTO"))
        return 1;
    // 55 characters count as 2 lines and 56 as 3. ImprimeItens cuts the note at the same 55, so
    // the two limits must change together or the count would no longer match what is printed.
    return rtl::Length(Texto(itens, "OBSERVACAO_PRODUTO")) > 55 ? 3 : 2;
}

// The item lines: a sheet breaks once its lines pass 15 (16 on a first
// sheet or one without a brought-forward line) while the invoice has more
// than 15 and more than the sheet holds. Rows without product count one
// line and print nothing.
void ImprimeItens(TF_Nota_Faturada& Form, Folha& folha)
{
    TPrintGrid& grid = Form.PrintGrid3;
    db::TQuery& itens = Form.Q_Item_Pedido;
    itens.Close();
    itens.ParamByName("seq_nota").AsFloat(Numero(folha.cab, "SEQUENCIAL_NOTA_SAIDA"));
    itens.Open();
    itens.First();
    // A first pass over the items counts the invoice's lines before anything is printed, because
    // the break test below needs the total. The query is then rewound for the printing pass.
    int contadas = 0;
    for (; !itens.Eof(); itens.Next())
        contadas += LinhasDaLinha(itens);

    // Becomes 1 with the first brought-forward line and stays so, which lowers the limit for the
    // following sheets from 15 to 14.
    int trazido = 0;
    // Set when a sheet is closed and cleared once the next sheet has shown the carried amount.
    // That line is printed only when another row arrives.
    bool transporta = false;
    // Item lines counted on the current sheet, notes included; the carried-amount lines are not
    // part of it.
    int naFolha = 0;
    // Runs over the whole invoice and is not reset at a page turn, so the carried amount covers
    // all the sheets so far.
    double total = 0;
    // The next free line. Sixteen single lines fill 21 to 36 on the first sheet.
    int linha = 21;
    for (itens.First(); !itens.Eof(); itens.Next()) {
        if (transporta && total > 0) {
            grid.Imp(linha, 1, "DE TRANSPORTE .....  " + rtl::FormatFloat(kValor, total));
            trazido = 1;
            transporta = false;
            ++linha;
        }
        // Counted before the product test, so a row without product still uses up one of the
        // sheet's lines while linha stays where it is.
        ++naFolha;
        if (Numero(itens, "ID_ITEM_SAIDA_PRODUTO") != 0) {
            PrintBlock(grid, kProduto, Linha{itens, &folha.cab}, linha);
            ++linha;
            if (!Nulo(itens, "OBSERVACAO_PRODUTO")) {
                const std::string obs = Texto(itens, "OBSERVACAO_PRODUTO");
                grid.ImpF(linha++, 7, rtl::Copy(obs, 1, 55), printgrid::Cpi17);
                ++naFolha;
                if (rtl::Length(obs) > 55) {
                    // The second line starts at character 56 and takes up to 120, so a note prints
                    // as far as character 175. It has to start right after the first cut, or text
                    // would be lost or repeated.
                    grid.ImpF(linha++, 7, rtl::Copy(obs, 56, 120), printgrid::Cpi17);
                    ++naFolha;
                }
            }
            // Added before the break test, so the amount carried over includes the row just
            // printed.
            total += Numero(itens, "VALOR_TOTAL_PRODUTO");
        }
        // Tested only after a row and its note are out, so a note is never separated from its
        // product. Sixteen single-line items stay on one sheet, since 16 < 16 fails; with
        // seventeen, the sheet breaks after the sixteenth and one item goes to the next.
        if (naFolha > 15 - trazido && contadas > 15 && naFolha < contadas) {
            transporta = true;
            // Leaves one blank line: after sixteen single lines linha is 37, and the amount goes
            // on 38, just above the closing block's first line, 39.
            ++linha;
            grid.Imp(linha, 28, "A TRANSPORTAR....    " + rtl::FormatFloat("##,###,##0.00", total));
            // The order matters: the closing marks belong to the sheet being left, so they go out
            // before the page turn, and the header follows on the new sheet.
            PrintBlock(grid, kContinuacao, folha);
            grid.NovaPagina();
            PrintBlock(grid, kCabecalho, folha);
            linha = 22;
            naFolha = 0;
        }
    }
}

// From line 34: each observation joined into one line.
void ImprimeObservacoes(TF_Nota_Faturada& Form, db::TQuery& cab)
{
    db::TQuery& q = Form.Q_Obs_Pelwick;
    q.Close();
    q.ParamByName("seq_nota").AsFloat(Numero(cab, "SEQUENCIAL_NOTA_SAIDA"));
    q.Open();
    // Starts one short because the loop increments before it prints, which puts the first
    // observation on 34.
    int linha = 33;
    for (q.First(); !q.Eof(); q.Next())
        Form.PrintGrid3.Imp(++linha, 2, JuntaLinhas(Texto(q, "Observacao")));
}

// The record: the printed state (series 'U' under the host's numbers) and
// the number in the movements of the order's stock lots, in the invoice's
// transaction.
void Registra(double seq, double numero, bool serieU)
{
    // Both statements go into one block and run in a single Execute, so the invoice's state and
    // its lot movements are recorded together.
    db::TBlock b("Data_Base");
    // The number is not among the columns set here; one drawn from the counter has already gone
    // through Q_Atualiza_Nota in ImprimeNota.
    b.Add("UPDATE " + kTag + " ZEPRA_MAT.NOTA_SAIDA\n"
          "   SET SITUACAO = 'I'" + std::string(serieU ? ", SERIE = 'U'" : "") + "\n"
          " WHERE SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida");
    // The FROM text leads from the lots through their order items to the order of this invoice, so
    // only that order's lots are reached. The name "nota_saida" must match the parameter bound
    // below.
    b.Add(DocumentoDosLotes(kTag, "nota_saida",
                            "          FROM zepra_ven.item_pedido_lote l\n"
                            "          JOIN zepra_ven.item_pedido i ON i.id_item_pedido = l.sequencial_item_pedido\n"
                            "          JOIN zepra_mat.nota_saida n ON n.sequencial_pedido = i.sequencial_pedido\n"
                            "         WHERE n.sequencial_nota_saida = :sequencial_nota_saida"));
    // One binding serves both statements, which use the same parameter name for the invoice's key.
    b.ParamByName("sequencial_nota_saida").AsFloat(seq);
    b.ParamByName("nota_saida").AsFloat(numero);
    b.Execute();
}

// Handles the row Q_Imprime_Nota stands on, in a fixed order: settle the number, print the sheets,
// record the result, then prepare the number for the next invoice. It does not move that query;
// the caller's loop does.
void ImprimeNota(TF_Nota_Faturada& Form, TransacaoNumeracao& transacao)
{
    TPrintGrid& grid = Form.PrintGrid3;
    db::TQuery& cab = Form.Q_Imprime_Nota;
    const double seq = Numero(cab, "SEQUENCIAL_NOTA_SAIDA");
    // A starting number other than zero means the host does the numbering. NumeroNotaImpressa is
    // then used as found, so it must be set before the first invoice.
    const bool informado = Form.NumeroNotaInicial != 0;
    bool sorteado = false;
    if (!informado) {
        // As it stands once no other run can number it: one that a run beside
        // this one recorded since the selection was read keeps its number.
        const double empresa = Numero(cab, "CODIGO_EMPRESA");
        // The lock must come before the invoice is read again. Read first, the state could change
        // between the reading and the lock, and the invoice could be given a second number.
        TravaContador(empresa);
        const EstadoNota estado = ReleNota(seq, empresa);
        // 'I' is the state Registra writes. Such an invoice keeps its number, and the counter is
        // not advanced.
        if (estado.situacao == "I") {
            Form.NumeroNotaImpressa = estado.numero;
        } else {
            // Remembered for the end of the routine, where a freshly drawn number is reported with
            // its company and key.
            sorteado = true;
            // The counter's lock holds until the run's records commit.
            Form.NumeroNotaImpressa = SemSeisZeros(ProximoDaSequencia(Numero(cab, "CODIGO_EMPRESA"), kTag, false));
            db::TBlock& atualiza = Form.Q_Atualiza_Nota;
            atualiza.ParamByName("nota").AsFloat(Form.NumeroNotaImpressa);
            atualiza.ParamByName("empresa").AsFloat(Numero(cab, "CODIGO_EMPRESA"));
            atualiza.ParamByName("sequencial_pedido").AsFloat(Numero(cab, "SEQUENCIAL_PEDIDO"));
            atualiza.ParamByName("sequencial_nota_saida").AsFloat(seq);
            // Runs in the run's transaction, so the number on the invoice is committed or undone
            // together with the rest of the records.
            ExecutaNaTransacao(atualiza);
        }
    }
    Folha folha{cab, {}};
    PrintBlock(grid, kCabecalho, folha);
    ImprimeParcelas(Form, cab);
    ImprimeItens(Form, folha);
    ImprimeObservacoes(Form, cab);
    // Must be set before kUltimaFolha prints, as that block takes the carrier's document from the
    // Folha and not from the query.
    folha.documentoTransportadora = DocumentoTransportadora(cab, kTag);
    PrintBlock(grid, kUltimaFolha, folha);
    ImprimeRodape(grid, cab);

    // Comes after the printing calls, so an exception while the sheets are being built leaves the
    // invoice unmarked.
    Registra(seq, Form.NumeroNotaImpressa, informado);
    if (sorteado)
        transacao.Registra(NumeroEntregue{.empresa = Numero(cab, "CODIGO_EMPRESA"), .numero = Form.NumeroNotaImpressa,
                                          .chave = seq});
    else
        transacao.Registra(Form.NumeroNotaImpressa);
    // With host numbering the next invoice takes the following number: after 100 comes 101.
    if (informado)
        Form.NumeroNotaImpressa += 1;
    // A positive parameter advances the number once more, so under host numbering 100 is followed
    // by 102. Without host numbering the next invoice sets the number anew and the step does not
    // reach it. A null parameter adds nothing.
    const rtl::Variant controla = LerParametro("controla_formulario");
    if (!controla.IsNull() && controla.AsFloat() > 0)
        Form.NumeroNotaImpressa += 1;
}

// The column aliases are the names the placements look up as strings, so renaming one here without
// changing C, D or Texto calls breaks the layout only at run time. That includes the spelling
// TRANSPORTATORA_E_MOTORISTA.
std::string SqlDocumentos()
{
    // When the invoice has a rural property, its address, registration and phone replace the
    // client's. Freight type 'C' becomes '1', and anything else, null included, becomes '2'. The
    // join to ROMANEIO is an inner one, so an order without it returns no row. The closing WHERE 1
    // = 1 lets the caller append further conditions.
    return "SELECT " + kTag + " N.SEQUENCIAL_NOTA_SAIDA, N.NOTA_SAIDA, N.SITUACAO,\n"
           "       P.CODIGO_EMPRESA, P.SEQUENCIAL_PEDIDO,\n"
           "       N.DATA_SAIDA, N.DATA_EMISSAO, N.TOTAL_PRODUTOS, N.VALOR_TOTAL, N.OBSERVACOES, N.DESCONTO, N.FRETE,\n"
           "       N.DESPESAS_ACESSORIAS, N.OBSERVACOES_CORPO, N.OBSERVACOES_ADICIONAIS, N.QUANTIDADE_VOLUMES,\n"
           "       N.ESPECIE_VOLUMES, N.MARCA,\n"
           "       CASE WHEN N.TIPO_FRETE = 'C' THEN '1' ELSE '2' END TIPO_FRETE,\n"
           "       N.PESO_BRUTO, N.PESO_LIQUIDO,\n"
           "       C.RAZAO_SOCIAL RAZAO_SOCIAL_CLIENTE,\n"
           "       CASE WHEN PR.ID_PROPRIEDADE_RURAL IS NOT NULL THEN NVL(PR.NOME, '') || '-' || NVL(PR.ENDERECO, '')\n"
           "            ELSE NVL(C.ENDERECO, '') || ' ' || NVL(C.NUMERO, '') END ENDERECO_CLIENTE,\n"
           "       CASE WHEN PR.ID_PROPRIEDADE_RURAL IS NOT NULL THEN ' ' ELSE C.BAIRRO END BAIRRO_CLIENTE,\n"
           "       C.CGC CGC_CLIENTE,\n"
           "       CASE WHEN PR.ID_PROPRIEDADE_RURAL IS NOT NULL THEN PR.INSCRICAO_ESTADUAL ELSE C.INSCRICAO_ESTADUAL END INSCRICAO_ESTADUAL_CLIENTE,\n"
           "       CASE WHEN PR.ID_PROPRIEDADE_RURAL IS NOT NULL THEN PR.FONE ELSE C.FONE END FONE_CLIENTE,\n"
           "       CASE WHEN PR.ID_PROPRIEDADE_RURAL IS NOT NULL THEN PR.CIDADE ELSE C.CIDADE END CIDADE_CLIENTE,\n"
           "       CASE WHEN PR.ID_PROPRIEDADE_RURAL IS NOT NULL THEN PR.CEP ELSE C.CEP END CEP_CLIENTE,\n"
           "       CASE WHEN PR.ID_PROPRIEDADE_RURAL IS NOT NULL THEN PR.UF ELSE C.UF END UF_CLIENTE,\n"
           "       C.TIPO_PESSOA, C.SUFRAMA,\n"
           "       T.SEQUENCIAL_TRANSPORTADORA,\n"
           "       CASE WHEN T.SEQUENCIAL_TRANSPORTADORA IS NULL THEN 'O PROPRIO' ELSE T.RAZAO_SOCIAL END RAZAO_SOCIAL_TRANSPORTADORA,\n"
           "       NVL(R.NOME_MOTORISTA, F.NOME) NOME_MOTORISTA,\n"
           "       CASE WHEN T.SEQUENCIAL_TRANSPORTADORA IS NULL THEN 'O PROPRIO' ELSE T.RAZAO_SOCIAL END\n"
           "       || ' - ' || COALESCE(R.NOME_MOTORISTA, F.NOME, '') TRANSPORTATORA_E_MOTORISTA,\n"
           "       NVL(T.ENDERECO, '') || ' ' || NVL(T.NUMERO, '') ENDERECO_TRANSPORTADORA,\n"
           "       T.BAIRRO BAIRRO_TRANSPORTADORA, T.CIDADE CIDADE_TRANSPORTADORA, T.UF UF_TRANSPORTADORA,\n"
           "       T.CGC CGC_TRANSPORTADORA, T.INSCRICAO_ESTADUAL INSCRICAO_ESTADUAL_TRANSP,\n"
           "       P.PEDIDO_CLIENTE, P.OBSERVACAO_NOTA, P.DESCONTO_ESPECIAL, P.NUMERO_PEDIDO,\n"
           "       R.PLACA_VEICULO,\n"
           "       ZEPRA_VEN.CODIGO_NATUREZA(N.SEQUENCIAL_NOTA_SAIDA) CODIGO_NATUREZA_OPERACAO,\n"
           "       ZEPRA_VEN.DESCRICAO_NATUREZA(N.SEQUENCIAL_NOTA_SAIDA) DESCRICAO_NATUREZA_OPERACAO,\n"
           "       ZEPRA_FIS.ALIQUOTA_ICMS(N.SEQUENCIAL_NOTA_SAIDA) ALIQUOTA_ICMS,\n"
           "       ZEPRA_FIS.BASE_ICMS(N.SEQUENCIAL_NOTA_SAIDA) BASE_ICMS,\n"
           "       ZEPRA_FIS.VALOR_ICMS(N.SEQUENCIAL_NOTA_SAIDA) IMPOSTO_ICMS,\n"
           "       ZEPRA_FIS.VALOR_IPI(N.SEQUENCIAL_NOTA_SAIDA) VALOR_TOTAL_IPI\n"
           "  FROM ZEPRA_MAT.NOTA_SAIDA N\n"
           "  JOIN ZEPRA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = N.CODIGO_CLIENTE\n"
           "  JOIN ZEPRA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = " + PedidoDoRomaneio("N") + "\n"
           "  JOIN ZEPRA_VEN.ROMANEIO R ON R.SEQUENCIAL_ROMANEIO = P.SEQUENCIAL_ROMANEIO\n"
           "  LEFT JOIN ZEPRA_VEN.TRANSPORTADORA T ON T.SEQUENCIAL_TRANSPORTADORA = N.SEQUENCIAL_TRANSPORTADORA\n"
           "  LEFT JOIN ZEPRA_AGR.PROPRIEDADE_RURAL PR ON PR.ID_PROPRIEDADE_RURAL = N.ID_PROPRIEDADE_RURAL\n"
           "  LEFT JOIN ZEPRA_RH.FUNCIONARIO F ON F.CODIGO_FUNCIONARIO = R.CODIGO_MOTORISTA\n"
           " WHERE 1 = 1";
}

} // namespace

// ImprimeRodape cuts this text by position, so a change of length here shifts the later pieces,
// and what passes 400 characters drops off the form.
std::string pelwick::TextoFixo()
{
    return DeclaracaoEmbalagem(
        "RUA K, 318 - DIST. INDUSTRIAL - MORVELANDINA MT - TELEFONE PARA AGENDAMENTO               (99) 3000 0000");
}

// Checks the blocks only. Text sent straight to the grid with Imp or ImpF, such as the
// declaration, the product notes and the carried amounts, is not measured here.
std::vector<printgrid::Overrun> larguras::impressao_nota_saida_pelwick(int colunas)
{
    return Excessos(colunas, kCabecalho, kParcela, kProduto, kContinuacao, kUltimaFolha);
}

// Builds the query for the selected invoices, sets the grid's size and leaves the walk over the
// rows to PercorreNoTrabalho, which calls ImprimeNota with the run's transaction.
void impressao_nota_saida_pelwick(TF_Nota_Faturada*& FormRef)
{
    TF_Nota_Faturada& Form = *FormRef;
    TPrintGrid& grid = Form.PrintGrid3;
    db::TQuery& cab = Form.Q_Imprime_Nota;
    // A key that is not a number stops the run before the query is touched.
    const std::vector<double> chaves = LeListaNotas(Form.NotasSelecionadas);
    cab.Close();
    cab.SQL.Clear();
    cab.SQL.SetText(SqlDocumentos());
    cab.Close();
    // Adds the key restriction to the WHERE that SqlDocumentos leaves open, so it must come before
    // the ORDER BY is appended.
    RestringeNotas(cab, "N.SEQUENCIAL_NOTA_SAIDA", chaves);
    // Invoices not numbered yet take their numbers in the order of their keys.
    cab.SQL.Add(" ORDER BY N.NOTA_SAIDA, N.SEQUENCIAL_NOTA_SAIDA");
    cab.Open();
    cab.First();

    // The size and pitch are set before the job starts, because the blocks' line and column
    // numbers count on them. 66 lines are one sheet.
    grid.TamanhoQteLinhas = 66;
    grid.TamanhoQteColunas = pelwick::kColunas;
    grid.FonteTamanhoPadrao = printgrid::S12cpp;
    // The lambda captures by reference, which suits a call that runs to its end while Form and the
    // local names still exist.
    PercorreNoTrabalho(grid, cab, true, [&](TransacaoNumeracao& transacao) { ImprimeNota(Form, transacao); });
}

QUARION_PRINT_ENTRY(ReferenciaNotaFaturada, impressao_nota_saida_pelwick);

} // namespace nota_saida
