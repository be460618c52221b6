/*
 * Prints outgoing invoices on a form of 66 lines and 166 columns. Constant blocks tie the fields
 * of the header row, the item rows and the texts for customers abroad to fixed places, and three
 * descriptions, kFolhas, kObservacoesNota and kFechamento, hand them to the shared print routines.
 * For each invoice ImprimeNota runs those routines in that order, passing along one Nota and the
 * current line, and then prints the foot. The observations come from a query of this layout's own.
 * The entry point asks for the printer first and stops if the dialog is cancelled.
 */
#include "print/outgoing/U_Impressao_Nota_Saida_Sorbel.h"

#include "frame/Rotinas.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/SysUtils.h"
#include "print/outgoing/QuadrosNota.h"
#include "print/outgoing/U_Impressao_Nota_Saida.h"

namespace nota_saida {
namespace {

using printgrid::Apply;
using printgrid::Base;
using printgrid::Block;
using printgrid::Complete;
using printgrid::First;
using printgrid::Mask;
using printgrid::PrintBlock;

// Goes into the text of the observation query through Marca, and to the shared routines with each
// call.
const std::string kTag = "/*PRG#6811*/";
constexpr const char* kValor = "###,###,##0.00";

const Block<Nota> kCabecalho{"cabeçalho", {
    {.line = 4, .column = 108, .content = "XX"},
    {.line = 4, .column = 144, .content = NumeroImpresso, .format = {Mask("000000")}, .style = printgrid::Expandido},
    {.line = 9, .column = 5, .content = Campo("DESCRICAO_NATUREZA_OPERACAO"), .format = {First(40)}, .style = printgrid::Cpi17},
    {.line = 9, .column = 50, .content = [](const Nota& n) {
         return rtl::Variant(CodigoNatureza(Texto(n.cab, "CODIGO_NATUREZA_OPERACAO")));
     }},
    {.line = 12, .column = 5, .content = Campo("NOME_CLIENTE")},
    {.line = 12, .column = 105, .content = [](const Nota& n) {
         return rtl::Variant(DocumentoCliente(Texto(n.cab, "TIPO_PESSOA"), Texto(n.cab, "CGC_CLIENTE")));
     }},
    {.line = 12, .column = 148, .content = DataCampo("DATA_EMISSAO")},
    {.line = 14, .column = 5, .content = Campo("ENDERECO_CLIENTE")},
    {.line = 14, .column = 90, .content = Campo("BAIRRO_CLIENTE")},
    {.line = 14, .column = 124, .content = Campo("CEP_CLIENTE")},
    {.line = 14, .column = 148, .content = DataCampo("DATA_SAIDA")},
    {.line = 16, .column = 5, .content = Campo("CIDADE_CLIENTE")},
    {.line = 16, .column = 66, .content = Campo("FONE_CLIENTE")},
    {.line = 16, .column = 96, .content = Campo("UF_CLIENTE")},
    {.line = 16, .column = 106, .content = [](const Nota& n) {
         return rtl::Variant(InscricaoCliente(Texto(n.cab, "TIPO_PESSOA"), Texto(n.cab, "INSCRICAO_ESTADUAL_CLIENTE")));
     }},
}};

// The classification cut to 4 takes columns 63 to 66, right up to the tax situation at 67, so a
// longer cut would run into it. A zero quantity leaves its box blank.
const Block<Linha> kProduto{"linha de produto", {
    {.line = Base(), .column = 6, .content = CampoLinha("CODIGO_PRODUTO"), .format = {Mask("#######"), Complete(7)}},
    {.line = Base(), .column = 22, .content = CampoLinha("DESCRICAO"), .format = {First(40)}},
    {.line = Base(), .column = 63, .content = CampoLinha("CODIGO_CLASSIFICACAO"), .format = {First(4)}},
    {.line = Base(), .column = 67, .content = CampoLinha("CODIGO_SITUACAO_TRIBUTARIA")},
    {.line = Base(), .column = 75, .content = CampoLinha("CODIGO_UNIDADE_MEDIDA"), .format = {First(3)}},
    {.line = Base(), .column = 82, .content = CampoLinha("QUANTIDADE"), .format = {Mask("00#.###"), Complete(7)},
     .condition = [](const Linha& l) { return Numero(l.q, "QUANTIDADE") != 0; }},
    {.line = Base(), .column = 97, .content = CampoLinha("VALOR_UNITARIO"), .format = {Mask(kValor), Complete(10)}},
    {.line = Base(), .column = 112, .content = CampoLinha("TOTAL_ITEM"), .format = {Mask(kValor), Complete(10)}},
    {.line = Base(), .column = 135, .content = CampoLinha("ALIQUOTA_ICMS"), .format = {Mask("#0")}},
    {.line = Base(), .column = 142, .content = CampoLinha("ALIQUOTA_IPI"), .format = {Mask("#0")}},
    {.line = Base(), .column = 150, .content = CampoLinha("VALOR_IPI"), .format = {Mask(kValor)}},
}};

// For rows that are text: no code, quantity or rates, and a total only when it is above zero.
const Block<Linha> kTexto{"linha de texto", {
    {.line = Base(), .column = 12, .content = CampoLinha("DESCRICAO"), .format = {First(40)}},
    {.line = Base(), .column = 120, .content = CampoLinha("TOTAL_ITEM"), .format = {Mask(kValor), Complete(10)},
     .condition = [](const Linha& l) { return Numero(l.q, "TOTAL_ITEM") > 0; }},
}};

// One block serves the continued sheets, through kFolhas, and the last sheet. The customer line's
// 60 characters include the 9 of its label and end on column 90, before the total at 96. The
// delivery line is left out, label and all, when the place is null.
const Block<Nota> kRodape{"rodapé", {
    {.line = 61, .column = 31, .content = [](const Nota& n) { return rtl::Variant("Cliente: " + Texto(n.cab, "NOME_CLIENTE")); },
     .format = {First(60)}},
    {.line = 61, .column = 96, .content = [](const Nota& n) {
         return rtl::Variant("Valor Total: " + rtl::FormatFloat(kValor, Numero(n.cab, "VALOR_TOTAL")));
     }},
    {.line = 62, .column = 31, .content = [](const Nota& n) {
         return rtl::Variant("Local de Entrega: " + Texto(n.cab, "FILIAL_LOCAL_ENTREGA"));
     }, .format = {First(70), Apply(RemoveAcentos)},
     .condition = [](const Nota& n) { return !Nulo(n.cab, "FILIAL_LOCAL_ENTREGA"); }},
    {.line = 62, .column = 142, .content = NumeroImpresso, .format = {Mask("000000")}, .style = printgrid::Expandido},
}};

const Block<Nota> kContinuacao = printgrid::Compose<Nota>("rodapé de continuação", {
    RiscosImposto<Nota>(kImpostoHarvel),
    {
        {.line = 44, .column = 4, .content = "****************"},
        {.line = 44, .column = 100, .content = "**"},
        {.line = 44, .column = 104, .content = "********"},
        {.line = 44, .column = 128, .content = "********"},
        {.line = 46, .column = 4, .content = "****************"},
        {.line = 46, .column = 84, .content = "****************"},
        {.line = 46, .column = 122, .content = "***"},
        {.line = 46, .column = 128, .content = "*********"},
        {.line = 48, .column = 12, .content = "***"},
        {.line = 48, .column = 22, .content = "*****"},
        {.line = 48, .column = 118, .content = "*******"},
        {.line = 48, .column = 144, .content = "*******"},
        {.line = 56, .column = 3, .content = [](const Nota& n) { return rtl::Variant(TextoFolha(n.folha, n.folhas, true)); }},
    },
});

const Block<Nota> kObservacoes{"observações", {
    {.line = 38, .column = 40, .content = Campo("OBSERVACOES"), .condition = [](const Nota& n) { return !Nulo(n.cab, "OBSERVACOES"); }},
}};

const Block<Nota> kTransportador{"transportador", {
    {.line = 44, .column = 4, .content = Campo("RAZAO_SOCIAL_TRANSPORTADORA")},
    {.line = 44, .column = 100, .content = Campo("TIPO_FRETE")},
    {.line = 44, .column = 104, .content = Campo("PLACA_VEICULO"), .style = printgrid::Cpi12},
    {.line = 44, .column = 128, .content = Campo("CGC_TRANSPORTADORA")},
    {.line = 46, .column = 4, .content = Campo("ENDERECO_TRANSPORTADORA")},
    {.line = 46, .column = 84, .content = Campo("CIDADE_TRANSPORTADORA")},
    {.line = 46, .column = 122, .content = Campo("UF_TRANSPORTADORA")},
    {.line = 46, .column = 128, .content = Campo("INSCRICAO_ESTADUAL_TRANSP")},
    {.line = 48, .column = 12, .content = Campo("QUANTIDADE_VOLUMES"),
     .condition = [](const Nota& n) { return Numero(n.cab, "QUANTIDADE_VOLUMES") != 0; }},
    {.line = 48, .column = 22, .content = Campo("ESPECIE_VOLUMES")},
    {.line = 48, .column = 52, .content = Campo("MARCA"), .condition = ImprimeMarca},
    {.line = 48, .column = 118, .content = Campo("PESO_BRUTO"), .format = {Mask("###.00")}},
    {.line = 48, .column = 144, .content = Campo("PESO_LIQUIDO"), .format = {Mask("###.00")}},
    {.line = 50, .column = 30, .content = [](const Nota& n) { return rtl::Variant("Pedido No. - " + Texto(n.cab, "NUMERO_PEDIDO")); }},
}};

const Block<Exterior> kExterior{"cliente do exterior", {
    {.line = 50, .column = 60, .content = [](const Exterior& e) { return rtl::Variant(e.contrato); }},
    {.line = 51, .column = 2, .content = [](const Exterior& e) { return rtl::Variant(e.nota); },
     .format = {First(73)}, .condition = [](const Exterior& e) { return e.temNota; }},
    {.line = 52, .column = 2, .content = [](const Exterior& e) { return rtl::Variant(e.nota); },
     .format = {printgrid::Slice(74, 146)}, .condition = [](const Exterior& e) { return rtl::Length(e.nota) > 73; }},
    {.line = 53, .column = 2, .content = [](const Exterior& e) { return rtl::Variant(e.cotacao); },
     .condition = [](const Exterior& e) { return e.temCotacao; }},
}};

// Takes a plain text instead of a query row; ImprimeNota prints it only when ImprimeFechamento
// returns true.
const Block<std::string> kVencimentos{"vencimentos", {
    {.line = 56, .column = 5, .content = [](const std::string& t) { return rtl::Variant(t); }, .format = {First(60)}},
}};

// Adjoining ranges, 150 to 151 and 295 to 296, so the text is cut without loss or repetition up to
// character 445.
const Fatias kFatias{{1, 150, 3}, {151, 295, 3}, {296, 445, 6}};
const Block<Ncm> kRodapeNcm = RodapeNcm(3, 18, 34, 50);
const RegraTransporte kRegra{.linhasPorFolha = 15, .linhaInicial = 19, .colunaDeTransporte = 10, .colunaATransportar = 28};

// The tax-group observations of the invoice's items for the destination of
// the invoice's customer, or of the order's on marchant and distribution loads.
void AbreObservacoesSorbel(TF_Nota_Faturada& Form, double sequencialNotaSaida)
{
    // Only reads the two count queries, so they have to be open for this invoice before the call.
    // A count above zero in either is enough.
    const bool marchant = Numero(Form.Q_VerificaMarchant, "QUANTIDADE") > 0
                          || Numero(Form.Q_VerificaDistribuicao, "Quantidade") > 0;
    db::TQuery& q = Form.Q_Observacao;
    q.Close();
    q.SQL.Clear();
    // The chosen customer decides the state, hence the region, and whether the rows for the
    // special regime apply: those flagged 1 need a customer flagged 1, those flagged 0 hold for
    // everyone. The order gives the category and each product its tax group. Since DISTINCT works
    // on the first 150 characters, texts that differ only after that come out once; ORDER BY 1
    // sorts by the text itself.
    q.SQL.SetText(Marca("SELECT", kTag) + " DISTINCT SUBSTR(REPLACE(IGI.OBSERVACAO, CHR(13), ''), 1, 150) OBSERVACAO\n"
                  "   FROM ZEPRA_VEN.ITEM_GRUPO_ICMS IGI, ZEPRA_MAT.ESTADO E, ZEPRA_VEN.ITEM_SAIDA_PRODUTO I,\n"
                  "        ZEPRA_MAT.NOTA_SAIDA N, ZEPRA_VEN.PEDIDO PE, ZEPRA_FIN.CLIENTE C, ZEPRA_VEN.PRODUTO P\n"
                  "  WHERE I.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida\n"
                  "    AND P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"
                  "    AND N.SEQUENCIAL_NOTA_SAIDA = I.SEQUENCIAL_NOTA_SAIDA\n"
                  "    AND PE.SEQUENCIAL_PEDIDO = N.SEQUENCIAL_PEDIDO\n"
                  + std::string(marchant ? "    AND C.CODIGO_CLIENTE = PE.CODIGO_CLIENTE\n"
                                         : "    AND C.CODIGO_CLIENTE = N.CODIGO_CLIENTE\n")
                  + "    AND E.UF = C.UF\n"
                    "    AND IGI.SEQUENCIAL_CATEGORIA_PEDIDO = PE.SEQUENCIAL_CATEGORIA_PEDIDO\n"
                    "    AND IGI.CODIGO_GRUPO_ICMS = P.CODIGO_GRUPO_ICMS\n"
                    "    AND IGI.REGIAO = E.REGIAO\n"
                    "    AND NULLIF(TRIM(IGI.OBSERVACAO), '') IS NOT NULL\n"
                    "    AND ((IGI.REGIME_RICMS_DECRETO_49113 = 1 AND C.REGIME_RICMS_DECRETO_49113 = 1)\n"
                    "         OR IGI.REGIME_RICMS_DECRETO_49113 = 0)\n"
                    "  ORDER BY 1");
    q.ParamByName("sequencial_nota_saida").AsFloat(sequencialNotaSaida);
    // Left open, so that the caller can read the observations from Q_Observacao.
    q.Open();
}

// No seal block, so the pointer is null. The continued sheets take the same kRodape as the last
// one.
const Folhas kFolhas{.cabecalho = kCabecalho, .selo = nullptr,
                     .itens = {.regra = kRegra, .produto = kProduto, .texto = kTexto, .colunaObservacao = 3,
                               .omiteLacreVazio = true},
                     .continuacao = kContinuacao, .rodapeContinuacao = kRodape};
// Puts AbreObservacoesSorbel in as the opener, which is how this layout gets its own choice of
// customer.
const Observacoes kObservacoesNota{.abre = AbreObservacoesSorbel, .linha = 36, .soComBaseReduzida = false,
                                   .tamanhoCorpo = 140, .linhaCorpo = 37, .fatias = kFatias, .bloco = kObservacoes};
// kTotaisHarvel goes with the kImpostoHarvel positions struck through in kContinuacao; replace
// both or neither.
const Fechamento kFechamento{.totais = kTotaisHarvel, .transportador = kTransportador, .linhaResumo = 51,
                             .colunaResumo = 3, .linhaPauta = 52, .fundoPauta = 56, .exterior = kExterior};

void ImprimeNota(TF_Nota_Faturada& Form)
{
    TPrintGrid& grid = Form.PrintGrid;
    db::TQuery& cab = Form.Q_Imprime_Nota;
    Nota nota{Form, cab};
    int linha = 0;
    // Has to come first: the sheet count tested below and the data for the NCM foot are known only
    // after the rows have been printed.
    const Ncm ncm = ImprimeFolhas(nota, kTag, kFolhas, linha);
    ImprimeObservacoes(nota, kTag, kObservacoesNota, linha);
    // The due dates print only if the closing step returns true; their text is looked up by the
    // invoice and company of the current header row.
    if (ImprimeFechamento(nota, kTag, kFechamento, linha))
        PrintBlock(grid, kVencimentos, TextoVencimentos(Numero(cab, "SEQUENCIAL_NOTA_SAIDA"), Numero(cab, "CODIGO_EMPRESA"), kTag));
    // The foot starts at a fixed line, whatever the steps above reached: the sheet text goes on
    // 56, and the NCM foot begins from 57 even when there is a single sheet.
    linha = 56;
    if (nota.folhas > 1)
        grid.Imp(linha, 45, TextoFolha(nota.folhas, nota.folhas, false));

    ++linha;
    PrintBlock(grid, kRodapeNcm, ncm, linha);
    PrintBlock(grid, kRodape, nota);
}

} // namespace

// Lists the blocks built in this file; a new one is measured only when it is added here.
std::vector<printgrid::Overrun> larguras::impressao_nota_saida_sorbel(int colunas)
{
    return Excessos(colunas, kCabecalho, kProduto, kTexto, kRodape, kContinuacao, kObservacoes, kTransportador,
                    kExterior, kVencimentos, kRodapeNcm);
}

void impressao_nota_saida_sorbel(TF_Nota_Faturada*& Form)
{
    // Asked once, before any invoice is read, so cancelling leaves nothing printed.
    if (!Form->PrintDialog1.Execute())
        return;
    Roteiro roteiro;
    roteiro.tag = kTag;
    // The 166 columns are the width the placements above have to fit in; the rightmost fixed ones
    // start at 150.
    roteiro.geometria = {66, 166, printgrid::Seis, printgrid::S20cpp, true};
    roteiro.imprimeNota = ImprimeNota;
    ImprimeNotas(*Form, roteiro);
}

} // namespace nota_saida
