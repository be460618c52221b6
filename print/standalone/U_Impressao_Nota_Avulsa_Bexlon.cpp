/*
 * Prints stand-alone invoices on a grid of 72 lines by 170 columns. The entry function builds the
 * queries once, describes the run in a Roteiro and hands over to ImprimeNotasAvulsas, giving it
 * ImprimeNota as the callback for a document. ImprimeNota loads the company's parameters into a
 * Folha and writes the sheet from top to bottom, mostly from constant tables of positions.
 * Conditions, contents and one column in those tables are functions of the Folha, so it must be
 * filled before the first block is printed. The same tables also feed the width check at the end.
 */
#include "print/standalone/U_Impressao_Nota_Avulsa_Bexlon.h"

#include "frame/Rotinas.h"
#include "frame/U_ZEPRA.h"
#include "frame/U_ZEPRA_Texto.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/SysUtils.h"
#include "print/EntryPoints.h"
#include "print/standalone/U_Nota_Avulsa_Harvel.h"

namespace nota_avulsa {
namespace {

using printgrid::Base;
using printgrid::Block;
using printgrid::Complete;
using printgrid::First;
using printgrid::Mask;
using printgrid::PadLeft;

constexpr const char* kBanco = "Data_Base";
// A SQL comment, so it changes no result. It goes into the parameter, item and freight queries and
// is handed to MontaResumo and kConsulta.
constexpr const char* kTag = "/*PRG# 4453*/";
constexpr const char* kValor = "###,###,##0.00";
// Twelve characters at its widest written form, 9,999,999.99, which is the width Montante pads to.
constexpr const char* kValor12 = "#,###,##0.00";
constexpr int kLinhasPorFolha = 14;

// The invoice being written with its company's parameters.
struct Folha : Documento {
    double tipoNota = 0;    // IMPRIME_TIPO_NOTA
    bool comIpi = false;    // IMPRIME_IPI_NOTA 1: the item line's IPI columns
};

bool Marcada(const Folha& f)
{
    return f.tipoNota == 1 || f.tipoNota == 3;
}

rtl::Variant DocumentoBexlon(const Documento& d)
{
    return rtl::Variant(nota_saida::DocumentoFatiado(Texto(d.cab, "TIPO_PESSOA"), Texto(d.cab, "CGC_CLIENTE")));
}

// A person without a rural property is exempt; otherwise the registration
// (the producer's on a property).
rtl::Variant InscricaoBexlon(const Documento& d)
{
    // Both tests are needed: a person ("F") who has a rural property falls through to the
    // registration, as does a client of another type.
    if (Texto(d.cab, "TIPO_PESSOA") == "F" && Nulo(d.cab, "ID_PROPRIEDADE_RURAL"))
        return rtl::Variant(std::string("ISENTO"));
    return Valor(d.cab, "INSCRICAO_CLIENTE");
}

// The ICMS boxes are written with no substitution base, or for a company of
// the "SOAP" activity whatever the base; otherwise they show 0,00.
bool IcmsProprio(const Documento& d)
{
    // The base is tested first, so the company's activity is looked up only when there is a
    // positive substitution base.
    return Numero(d.cab, "BASE_ICMS_SUBSTITUICAO") <= 0 || RamoAtividadeEmpresa(Numero(d.cab, "CODIGO_EMPRESA")) == "SOAP";
}

// Builds the content function for one ICMS box from a field name. With a substitution base of 500
// and a company outside "SOAP", both BASE_ICMS and IMPOSTO_ICMS show 0,00, while the box at column
// 85 still shows the 500. Only the pointer to the name is captured, and the block lives as long as
// the program, so pass a string literal.
std::function<rtl::Variant(const Documento&)> Icms(const char* campo)
{
    return [campo](const Documento& d) { return IcmsProprio(d) ? Valor(d.cab, campo) : rtl::Variant("0,00"); };
}

int ColunaQuartoQuadro(const Folha& f)
{
    return f.comIpi ? 116 : 120;
}

// Printed on the first sheet and again after each page break, so what is placed here must hold for
// the whole invoice and not for a single sheet.
const Block<Folha> kCabecalho{"cabeçalho", {
    {.line = 8, .column = 105, .content = "XX", .condition = Marcada},
    {.line = 7, .column = 148, .content = NumeroImpresso, .format = {Mask("000000")}, .style = printgrid::Expandido},
    {.line = 14, .column = 5, .content = Campo("DESCRICAO_NATUREZA_OPERACAO"), .format = {First(40)},
     .style = printgrid::Cpi17},
    {.line = 14, .column = 48, .content = Campo("CODIGO_NATUREZA_OPERACAO")},
    {.line = 17, .column = 5, .content = Campo("NOME_CLIENTE")},
    {.line = 17, .column = 115, .content = DocumentoBexlon},
    {.line = 17, .column = 150, .content = TextoCampo("DATA_EMISSAO")},
    {.line = 19, .column = 5, .content = Campo("ENDERECO_CLIENTE")},
    {.line = 19, .column = 85, .content = Campo("BAIRRO_CLIENTE")},
    {.line = 19, .column = 128, .content = Campo("CEP_CLIENTE")},
    {.line = 19, .column = 150, .content = TextoCampo("DATA_SAIDA")},
    {.line = 21, .column = 5, .content = Campo("CIDADE_CLIENTE")},
    {.line = 21, .column = 70, .content = Campo("FONE_CLIENTE")},
    {.line = 21, .column = 98, .content = Campo("UF_CLIENTE")},
    {.line = 21, .column = 120, .content = InscricaoBexlon},
}};

// Columns for a company without IPI on its items. The description is not in the table: ImprimeNota
// writes it from column 15 in pieces of 53, so it ends at column 67 and stays clear of the weight
// at 77.
const Block<Linha> kItem{"linha de item", {
    {.line = Base(), .column = 5, .content = CampoLinha("CODIGO_PRODUTO"), .format = {Complete(7)}},
    {.line = Base(), .column = 77, .content = CampoLinha("PESO"), .format = {Mask("#,###,###.000"), Complete(12)}},
    {.line = Base(), .column = 92, .content = CampoLinha("CODIGO_SITUACAO_TRIBUTARIA")},
    {.line = Base(), .column = 97, .content = CampoLinha("CODIGO_UNIDADE_MEDIDA"), .format = {First(3)}},
    {.line = Base(), .column = 105, .content = CampoLinha("QUANTIDADE"), .format = {Mask("00#.###"), Complete(7)}},
    {.line = Base(), .column = 121, .content = CampoLinha("VALOR_UNITARIO"), .format = {Mask(kValor), Complete(10)}},
    {.line = Base(), .column = 147, .content = CampoLinha("VALOR_TOTAL"), .format = {Mask(kValor), Complete(10)}},
    {.line = Base(), .column = 159, .content = CampoLinha("ICMS"), .format = {Mask("##0.00")}},
}};

// The same fields moved left to make room for the IPI rate and value. The fit is tight: the
// description ends at column 67 with the weight at 70, and the three characters of the unit fill
// 92 to 94 with the quantity starting at 95. Moving one column means checking its neighbours.
const Block<Linha> kItemIpi{"linha de item com IPI", {
    {.line = Base(), .column = 5, .content = CampoLinha("CODIGO_PRODUTO"), .format = {Complete(7)}},
    {.line = Base(), .column = 70, .content = CampoLinha("PESO"), .format = {Mask("#,###,###.000"), Complete(12)}},
    {.line = Base(), .column = 86, .content = CampoLinha("CODIGO_SITUACAO_TRIBUTARIA")},
    {.line = Base(), .column = 92, .content = CampoLinha("CODIGO_UNIDADE_MEDIDA"), .format = {First(3)}},
    {.line = Base(), .column = 95, .content = CampoLinha("QUANTIDADE"), .format = {Mask("00#.###"), Complete(7)}},
    {.line = Base(), .column = 103, .content = CampoLinha("VALOR_UNITARIO"), .format = {Mask(kValor), Complete(10)}},
    {.line = Base(), .column = 127, .content = CampoLinha("VALOR_TOTAL"), .format = {Mask(kValor), Complete(10)}},
    {.line = Base(), .column = 142, .content = CampoLinha("ICMS"), .format = {Mask("##0.00")}},
    {.line = Base(), .column = 148, .content = CampoLinha("IPI"), .format = {Mask("##0.00")}},
    {.line = Base(), .column = 154, .content = CampoLinha("IPI_VALOR"), .format = {Mask("##0.00"), PadLeft(8)}},
}};

// Printed once, after the last item, so only the last sheet carries amounts; the sheets before it
// get kRiscos on the same lines. A box moved here has to be moved there too.
const Block<Folha> kTotais{"totais e transportador", {
    {.line = 45, .column = 26, .content = Icms("BASE_ICMS"), .format = {Mask(kValor)}},
    {.line = 45, .column = 60, .content = Icms("IMPOSTO_ICMS"), .format = {Mask(kValor)}},
    {.line = 45, .column = 85, .content = Campo("BASE_ICMS_SUBSTITUICAO"), .format = {Mask(kValor)}},
    {.line = 45, .column = ColunaQuartoQuadro, .content = Campo("IMPOSTO_ICMS_SUBSTITUICAO"), .format = {Mask(kValor)}},
    {.line = 45, .column = 148, .content = Campo("TOTAL_PRODUTOS"), .format = {Mask(kValor)}},
    {.line = 47, .column = 26, .content = Campo("FRETE"), .format = {Mask(kValor)}},
    {.line = 47, .column = 60, .content = "0,00"},
    {.line = 47, .column = 85, .content = Campo("DESPESAS_ACESSORIAS"), .format = {Mask(kValor)}},
    {.line = 47, .column = ColunaQuartoQuadro, .content = Campo("VALOR_TOTAL_IPI"), .format = {Mask(kValor)}},
    {.line = 47, .column = 148, .content = Campo("VALOR_TOTAL"), .format = {Mask(kValor)}},
    {.line = 50, .column = 9, .content = Campo("RAZAO_SOCIAL_TRANSPORTADORA")},
    {.line = 50, .column = 94, .content = Campo("TIPO_FRETE")},
    {.line = 50, .column = 103, .content = Campo("PLACA_VEICULO"), .style = printgrid::Cpi12},
    {.line = 50, .column = 138, .content = Campo("CGC_TRANSPORTADORA")},
    {.line = 52, .column = 9, .content = Campo("ENDERECO_TRANSPORTADORA")},
    {.line = 52, .column = 79, .content = Campo("CIDADE_TRANSPORTADORA")},
    {.line = 52, .column = 122, .content = Campo("UF_TRANSPORTADORA")},
    {.line = 52, .column = 138, .content = Campo("INSCRICAO_ESTADUAL_TRANSP")},
    {.line = 54, .column = 20, .content = TextoCampo("QUANTIDADE_VOLUMES")},
    {.line = 54, .column = 34, .content = Campo("ESPECIE_VOLUMES")},
    {.line = 54, .column = 130, .content = Campo("PESO_BRUTO"), .format = {Mask("###.000")}},
    {.line = 54, .column = 152, .content = Campo("PESO_LIQUIDO"), .format = {Mask("###.000")}},
}};

// A block of its own because it goes on each sheet: the page break prints it on the sheet being
// left, and ImprimeNota prints it on the last one.
const Block<Folha> kNumeroCanhoto{"número do canhoto", {
    {.line = 68, .column = 107, .content = NumeroImpresso, .format = {Mask("000000")}, .style = printgrid::Expandido},
}};

// The sheet being left.
const Block<Folha> kRiscos{"quadros riscados", {
    {.line = 45, .column = 26, .content = "******"},
    {.line = 45, .column = 60, .content = "******"},
    {.line = 45, .column = 90, .content = "******"},
    {.line = 45, .column = 120, .content = "******"},
    {.line = 45, .column = 148, .content = "******"},
    {.line = 47, .column = 26, .content = "******"},
    {.line = 47, .column = 60, .content = "******"},
    {.line = 47, .column = 90, .content = "******"},
    {.line = 47, .column = 120, .content = "******"},
    {.line = 47, .column = 148, .content = "******"},
    {.line = 50, .column = 9, .content = "****************"},
    {.line = 50, .column = 94, .content = "**"},
    {.line = 50, .column = 103, .content = "********"},
    {.line = 50, .column = 138, .content = "********"},
    {.line = 52, .column = 9, .content = "****************"},
    {.line = 52, .column = 79, .content = "****************"},
    {.line = 52, .column = 122, .content = "***"},
    {.line = 52, .column = 138, .content = "*********"},
    {.line = 54, .column = 20, .content = "***"},
    {.line = 54, .column = 34, .content = "*****"},
    {.line = 54, .column = 130, .content = "*******"},
    {.line = 54, .column = 152, .content = "*******"},
}};

// The freight-service text, amounts right-aligned to 12.
struct Frete {
    double valor = 0;
    // The base is a percentage of the freight and the ICMS a rate on that base. A freight of 1000
    // with percentual_base 80 and ALIQUOTA_FRETE 12 gives a base of 800 and an ICMS of 96.
    double base = 0;
    double icms = 0;
};

// Makes the content function for one amount line; the member pointer says which field of Frete to
// print. The three labels are 29 characters long each, so from column 10 the amounts take columns
// 39 to 50 and line up. An amount of 96 with its two decimals is five characters, written after
// seven blanks.
std::function<rtl::Variant(const Frete&)> Montante(const char* rotulo, double Frete::* campo)
{
    return [rotulo, campo](const Frete& f) {
        return rtl::Variant(std::string(rotulo) + PreencheEsquerda(rtl::FormatFloat(kValor12, f.*campo), 12));
    };
}

const Block<Frete> kServicoTransporte{"serviço de transporte", {
    {.line = 57, .column = 10, .content = "SERVICO DE TRANSPORTE(CONV.ICMS No 25/90 CLAUSULA 2a)"},
    {.line = 58, .column = 10, .content = Montante("VALOR DA PRESTACAO R$        ", &Frete::valor)},
    {.line = 59, .column = 10, .content = Montante("BASE DE CALCULO    R$        ", &Frete::base)},
    {.line = 60, .column = 10, .content = Montante("ICMS A SER RETIDO  R$        ", &Frete::icms)},
    {.line = 61, .column = 10, .content = "RESPONSAVEL PELO ICMS - MILTREY EXPORT. DE ALIM. E LOGISTICA LTDA."},
}};

const Block<Folha> kPedido{"pedido", {
    {.line = 69, .column = 115, .content = Rotulo("Pedido No. - ", "SEQUENCIAL_PEDIDO"),
     .condition = [](const Folha& f) { return Numero(f.cab, "CODIGO_EMPRESA") == 60; }},
}};

// The queries of every invoice, built once for the run.
struct Consultas {
    // Only the SQL is set here. ImprimeNota supplies the parameters and opens the queries again
    // for each invoice, so no result may be kept from one invoice to the next.
    Consultas() : parametros(kBanco), itens(kBanco), frete(kBanco), resumo(kBanco), somaIcms(kBanco)
    {
        parametros.SQL.Add(std::string("SELECT ") + kTag + " IMPRIME_TIPO_NOTA, IMPRIME_IPI_NOTA  FROM ZEPRA_VEN.PARAMETROS");
        parametros.SQL.Add("WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA");

        itens.SQL.Add(std::string("SELECT ") + kTag);
        itens.SQL.Add("       TO_CHAR(CODIGO_PRODUTO, '9999999') CODIGO_PRODUTO, DESCRICAO,");
        // An item whose unit is '0' comes back with quantity and unit price 0 but keeps its
        // VALOR_TOTAL, so it still counts in the running sum.
        itens.SQL.Add("       DECODE(CODIGO_UNIDADE_MEDIDA,'0',0,QUANTIDADE) QUANTIDADE, PESO,");
        itens.SQL.Add("       (CASE WHEN (CODIGO_UNIDADE_MEDIDA <> '0') THEN VALOR_UNITARIO ELSE 0 END) VALOR_UNITARIO,");
        itens.SQL.Add("       VALOR_TOTAL, INSS, IRRF, IPI, ICMS, CODIGO_SITUACAO_TRIBUTARIA, CODIGO_UNIDADE_MEDIDA,");
        itens.SQL.Add("       IPI_VALOR");
        itens.SQL.Add("FROM ZEPRA_MAT.ITEM_NOTA_SERVICO");
        itens.SQL.Add("WHERE SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA");
        // The order of entry fixes the order on paper, and with it the sheet an item lands on.
        itens.SQL.Add("ORDER BY SEQUENCIAL_ITEM_NOTA_SERVICO");

        frete.SQL.Add(std::string("select ") + kTag + " percentual_base, imprime_frete_nota from zepra_ven.parametros");
        frete.SQL.Add("where codigo_empresa = :codigo_empresa");

        MontaResumo(resumo, kTag, true);

        // A SUM without GROUP BY returns a row even when there is nothing to add. The outer WHERE
        // drops that row unless the tax is positive, which is what lets ImprimeNota decide with
        // IsEmpty. The query is tied to company 6, so invoices of other companies find nothing.
        somaIcms.SQL.Add("SELECT *");
        somaIcms.SQL.Add("FROM(SELECT SUM(base_calculo) base_calculo,");
        somaIcms.SQL.Add("SUM(t.imposto_debitado) imposto_debitado");
        somaIcms.SQL.Add("FROM zepra_mat.nota_saida n,");
        somaIcms.SQL.Add("zepra_fis.tributacao_saida t");
        somaIcms.SQL.Add("WHERE n.sequencial_nota_saida = t.sequencial_nota_saida");
        somaIcms.SQL.Add("AND t.codigo_tipo_imposto   = 1");
        somaIcms.SQL.Add("AND n.codigo_empresa        = 6");
        somaIcms.SQL.Add("AND n.sequencial_nota_saida = :sequencial_nota_saida");
        somaIcms.SQL.Add(") SOMA WHERE imposto_debitado > 0");
    }
    db::TQuery parametros;
    db::TQuery itens;
    db::TQuery frete;
    db::TQuery resumo;
    db::TQuery somaIcms;
};

// The body observation: up to 120 characters whole, a longer one in pieces
// of 150 from line 41 (the third on line 43, so that none runs past the
// page); after 450 characters nothing.
void ImprimeCorpo(TPrintGrid& grid, const std::string& observacao)
{
    const std::string corpo = JuntaLinhas(observacao);
    if (rtl::Length(corpo) <= 120) {
        grid.Imp(41, 9, corpo);
        return;
    }
    for (int pedaco = 0; pedaco < 3 && rtl::Length(corpo) > 150 * pedaco; ++pedaco)
        grid.Imp(41 + pedaco, 9, rtl::Copy(corpo, 150 * pedaco + 1, 150));
}

// The additional observation in pieces of 80 from line 61, at most four;
// the line of the last piece written.
int ImprimeAdicional(TPrintGrid& grid, db::TQuery& cab)
{
    int linha = 61;
    if (Nulo(cab, "OBSERVACOES_ADICIONAIS"))
        return linha;
    const std::string adicional = JuntaLinhas(Texto(cab, "OBSERVACOES_ADICIONAIS"));
    grid.Imp(linha, 1, rtl::Copy(adicional, 1, 80));
    for (int pedaco = 1; pedaco < 4 && rtl::Length(adicional) > 80 * pedaco; ++pedaco)
        grid.Imp(++linha, 1, rtl::Copy(adicional, 80 * pedaco + 1, 80));
    return linha;
}

// Writes one invoice. The sequence matters: parameters before the header, the items with their
// page breaks next, and the totals, freight or summary, closing lines and stub only when the last
// sheet is known.
void ImprimeNota(Documento& d, Consultas& c)
{
    TPrintGrid& grid = d.grid;
    db::TQuery& cab = d.cab;
    const double seq = Numero(cab, "SEQUENCIAL_NOTA_SAIDA");
    const double empresa = Numero(cab, "CODIGO_EMPRESA");

    // Closed first so that the query runs again with this invoice's company.
    c.parametros.Close();
    c.parametros.ParamByName("CODIGO_EMPRESA").AsFloat(empresa);
    c.parametros.Open();
    // The document becomes the base part of the Folha, and the two parameters are set before
    // kCabecalho is printed because Marcada reads tipoNota.
    Folha f{d};
    f.tipoNota = Numero(c.parametros, "IMPRIME_TIPO_NOTA");
    f.comIpi = Numero(c.parametros, "IMPRIME_IPI_NOTA") == 1;
    printgrid::PrintBlock(grid, kCabecalho, f);

    Abre(c.itens, "SEQ_NOTA", seq);
    // The items must be open by now, since RecordCount gives the starting number of lines, one for
    // each item. Longer descriptions add theirs in the loop.
    nota_saida::Transporte t({.linhasPorFolha = kLinhasPorFolha, .linhaInicial = 26, .colunaDeTransporte = 10,
                              .colunaATransportar = 28},
                             c.itens.RecordCount());
    t.Linha = 28;
    // The struck boxes and the stub's number belong to the sheet being left, so they come before
    // NovaPagina; the header belongs to the new one and comes after.
    const auto quebra = [&](int) {
        printgrid::PrintBlock(grid, kRiscos, f);
        printgrid::PrintBlock(grid, kNumeroCanhoto, f);
        grid.NovaPagina();
        printgrid::PrintBlock(grid, kCabecalho, f);
    };
    const Block<Linha>& item = f.comIpi ? kItemIpi : kItem;
    for (; !c.itens.Eof(); c.itens.Next()) {
        t.ContaLinhas(1);
        printgrid::PrintBlock(grid, item, Linha{c.itens}, t.Linha);
        // Added before the description's further pieces, so a page break in the middle of this
        // item already finds its value in the sum.
        t.Soma(Numero(c.itens, "VALOR_TOTAL"));
        const std::string descricao = Descricao(Texto(c.itens, "DESCRICAO"));
        // A description takes up to four lines of 53 characters, and anything after 212 is not
        // printed. One of 120 characters is written as 1 to 53, 54 to 106 and 107 to 120, using
        // three of the sheet's fourteen lines.
        grid.Imp(t.Linha, 15, rtl::Copy(descricao, 1, 53));
        // Break, then count: the piece is a line of the sheet it lands on.
        for (int pedaco = 1; pedaco < 4 && rtl::Length(descricao) > 53 * pedaco; ++pedaco) {
            // The count started with one line for each item, so a further piece is added to it
            // before the page break is considered.
            t.CresceLinhas(1);
            t.BreakInvoicePage(&grid, quebra);
            t.ContaLinhas(1);
            grid.Imp(t.Linha, 15, rtl::Copy(descricao, 53 * pedaco + 1, 53));
        }
        // Considered once more when the item is complete, before the loop moves to the next one.
        t.BreakInvoicePage(&grid, quebra);
    }

    ImprimeCorpo(grid, Texto(cab, "OBSERVACOES_CORPO"));
    printgrid::PrintBlock(grid, kTotais, f);

    c.frete.Close();
    c.frete.ParamByName("codigo_empresa").AsFloat(empresa);
    c.frete.Open();
    // Both settings are needed for the freight text. Otherwise the ICMS summary takes the same
    // lines from 57 on, so the two are never printed together.
    if (Numero(c.frete, "percentual_base") > 0 && Numero(c.frete, "imprime_frete_nota") == 1) {
        Frete frete{.valor = Numero(cab, "FRETE")};
        frete.base = frete.valor * Numero(c.frete, "percentual_base") / 100;
        frete.icms = frete.base * Numero(cab, "ALIQUOTA_FRETE") / 100;
        printgrid::PrintBlock(grid, kServicoTransporte, frete);
    } else {
        grid.Imp(57, 10, "Nat. Op. Base Calculo dos PRODUTOS   Valor do ICMS PRODUTOS  Aliquota");
        Abre(c.resumo, "SEQUENCIAL_NOTA_SAIDA", seq);
        int linha = 57;
        for (; !c.resumo.Eof(); c.resumo.Next())
            printgrid::PrintBlock(grid, kResumoHarvel, Linha{c.resumo}, ++linha, 8);
    }

    // The closing lines follow the last line of the observation. With four pieces, ending on 64,
    // the ICMS base goes to 65 and the request to return the stub to 66, still above the stub's
    // number on 68.
    int linha = ImprimeAdicional(grid, cab);
    Abre(c.somaIcms, "sequencial_nota_saida", seq);
    if (!c.somaIcms.IsEmpty())
        grid.Imp(++linha, 10, "BASE ICMS(R$ " + rtl::FormatFloat("##,###,##0.00", Numero(c.somaIcms, "base_calculo")) + ")");
    grid.Imp(++linha, 10, "FAVOR DEVOLVER O CANHOTO CARIMBADO E ASSINADO POR EXTENSO E DATADO.");

    printgrid::PrintBlock(grid, kNumeroCanhoto, f);
    printgrid::PrintBlock(grid, kPedido, f);
}

// The names given for substituicao and inscricao are those that kTotais and InscricaoBexlon read
// from the document, so they have to change together.
const Consulta kConsulta{.tag = kTag, .marcaAtualizacoes = false, .horaSaida = false, .empresa = false,
                         .substituicao = "IMPOSTO_ICMS_SUBSTITUICAO", .marcaRegistro = true,
                         .freteEPropriedade = true, .inscricao = "INSCRICAO_CLIENTE", .entidadeOpcional = true};

} // namespace

void impressao_nota_avulsa_bexlon(QObject* Owner, TPrintGrid* Printer)
{
    // One set of queries serves the whole run. The callback below holds it by reference, so it
    // must stay alive until ImprimeNotasAvulsas returns.
    Consultas consultas;
    Roteiro roteiro;
    roteiro.consulta = kConsulta;
    // The screen's page written whole: an earlier layout may have left the
    // component narrower than these placements.
    roteiro.geometria = {.linhas = 72, .colunas = 170, .lpp = printgrid::Seis, .fonte = printgrid::S20cpp,
                         .escreveGerenciador = false, .gerenciador = false, .escreveLpp = true, .preview = true};
    roteiro.setup = false;
    roteiro.confirmaPrimeiro = true;
    roteiro.numeraNaImpressao = true;
    roteiro.marcaProxima = true;
    roteiro.imprime = [&](Documento& d) { ImprimeNota(d, consultas); };
    ImprimeNotasAvulsas(Owner, Printer, roteiro);
}

QUARION_PRINT_ENTRY(DonoEPrintGrid, impressao_nota_avulsa_bexlon);

// Both item tables are passed, since the company's parameter picks one only at print time. Text
// written directly with Imp, such as descriptions and observations, is in no block and is not
// measured here.
std::vector<printgrid::Overrun> larguras::impressao_nota_avulsa_bexlon(int colunas)
{
    return nota_saida::Excessos(colunas, kCabecalho, kItem, kItemIpi, kTotais, kRiscos, kNumeroCanhoto,
                                kServicoTransporte, kPedido, kResumoHarvel);
}

} // namespace nota_avulsa
