// The Orlanth outgoing invoice layout: the Viranda rules on a wide form of
// 96 lines of 175 columns at 8 lines and 20 characters per inch, twenty rows
// a sheet, the tax-group observations among the item rows and the NCM pairs
// one a line.
#include "print/outgoing/U_Impressao_Nota_Saida_Orlanth.h"

#include "frame/Rotinas.h"
#include "frame/U_ZEPRA.h"
#include "frame/U_ZEPRA_Texto.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/Format.h"
#include "print/EntryPoints.h"
#include "print/outgoing/NotaSaidaViranda.h"
#include "print/outgoing/U_Impressao_Nota_Saida.h"

namespace nota_saida {
namespace {

using printgrid::Base;
using printgrid::Block;
using printgrid::Complete;
using printgrid::First;
using printgrid::Mask;
using printgrid::PadLeft;
using printgrid::PrintBlock;
using namespace viranda;

// The zeros in the mask force one integer digit and two decimals, so an amount below one still
// shows its leading zero. The # places print nothing when unused.
constexpr const char* kValor = "###,###,##0.00";

const Block<Nota> kCabecalho{"cabeçalho", {
    {.line = 4, .column = 110, .content = "XX"},
    {.line = 4, .column = 155, .content = NumeroImpresso, .format = {Mask("000000")}},
    {.line = 11, .column = 2, .content = Campo("DESCRICAO_NATUREZA_OPERACAO"), .format = {First(40)}},
    {.line = 11, .column = 62, .content = NaturezaOperacao},
    {.line = 15, .column = 2, .content = Campo("NOME_CLIENTE")},
    {.line = 15, .column = 110, .content = DocumentoDaNota},
    {.line = 15, .column = 151, .content = DataCampo("DATA_EMISSAO")},
    {.line = 17, .column = 2, .content = Campo("ENDERECO_CLIENTE")},
    {.line = 17, .column = 90, .content = Campo("BAIRRO_CLIENTE")},
    {.line = 17, .column = 130, .content = Campo("CEP_CLIENTE")},
    {.line = 17, .column = 151, .content = DataCampo("DATA_SAIDA")},
    {.line = 20, .column = 2, .content = Campo("CIDADE_CLIENTE")},
    {.line = 20, .column = 75, .content = Campo("FONE_CLIENTE")},
    {.line = 20, .column = 103, .content = Campo("UF_CLIENTE")},
    {.line = 20, .column = 115, .content = InscricaoDaNota},
    {.line = 20, .column = 152, .content = [](const Nota&) {
         // The time is taken from DataHoraServidor when the placement is evaluated, not from the
         // invoice, so a later printing shows a later time. In these format strings nn stands for
         // minutes.
         return rtl::Variant(rtl::FormatDateTime("hh:nn:ss", DataHoraServidor()));
     }},
}};

// Two installments share a line: position 1 takes columns 52 and 90, any other position takes 120
// and 149. This holds only while kForma keeps parcelasPorLinha at 2, since a third position would
// print over the second.
const Block<Parcela> kParcela{"parcela", {
    {.line = Base(), .column = [](const Parcela& p) { return p.posicao == 1 ? 52 : 120; },
     .content = [](const Parcela& p) { return Valor(p.q, "valor"); }, .format = {Mask(kValor), PadLeft(10)}},
    {.line = Base(), .column = [](const Parcela& p) { return p.posicao == 1 ? 90 : 149; },
     .content = [](const Parcela& p) { return rtl::Variant(Data(p.q, "data_vencimento")); }},
}};

// Each placement sits on the line the caller passes as base. The cuts keep neighbours apart: the
// description is 27 characters from 11 and ends at 37, the unit is 3 from 100 and ends at 102,
// right before the quantity at 103. The ICMS rate alone has a condition, so a row that fails
// SemIsencao leaves that column blank and prints the rest.
const Block<Linha> kProduto{"linha de produto", {
    {.line = Base(), .column = 1, .content = CampoLinha("CODIGO_PRODUTO"), .format = {Mask("#####"), Complete(5)}},
    {.line = Base(), .column = 11, .content = CampoLinha("DESCRICAO"), .format = {First(27)}},
    {.line = Base(), .column = 69, .content = CampoLinha("PESO_LIQUIDO"), .format = {Mask("##,###.000"), Complete(12)}},
    {.line = Base(), .column = 87, .content = CampoLinha("CODIGO_CLASSIFICACAO"), .format = {First(4)}},
    {.line = Base(), .column = 93, .content = CampoLinha("CODIGO_SITUACAO_TRIBUTARIA")},
    {.line = Base(), .column = 100, .content = CampoLinha("CODIGO_UNIDADE_MEDIDA"), .format = {First(3)}},
    {.line = Base(), .column = 103, .content = CampoLinha("QUANTIDADE"), .format = {Mask("##,###.000"), Complete(12)}},
    {.line = Base(), .column = 122, .content = CampoLinha("VALOR_UNITARIO"), .format = {Mask(kValor), Complete(9)}},
    {.line = Base(), .column = 145, .content = CampoLinha("TOTAL_ITEM"), .format = {Mask(kValor), Complete(10)}},
    {.line = Base(), .column = 160, .content = CampoLinha("ALIQUOTA_ICMS"), .format = {Mask("#0"), Complete(2)},
     .condition = SemIsencao},
}};

// The text is joined into one line and has no First cut, so its width depends on the data, hence
// the mayOverrun mark and the small pitch. The Suframa discount prints only when it is not zero.
const Block<Linha> kObservacao{"linha de observação", {
    {.line = Base(), .column = 2, .content = [](const Linha& l) {
         return rtl::Variant(JuntaLinhas(Texto(l.q, "OBSERVACAO_CORPO")));
     }, .style = printgrid::Cpi20, .mayOverrun = true},
    {.line = Base(), .column = 65, .content = CampoLinha("DESCONTO_SUFRAMA"), .format = {Mask(kValor), Complete(10)},
     .condition = [](const Linha& l) { return Numero(l.q, "DESCONTO_SUFRAMA") != 0; }},
}};

// TIPO 3 starts at column 11, under the product descriptions, and other types at column 2. Both
// placements test LinhaVisivel, so a hidden row prints nothing; a total of zero or less stays
// blank even on a visible row.
const Block<Linha> kTexto{"linha de texto", {
    {.line = Base(), .column = [](const Linha& l) { return Numero(l.q, "TIPO") == 3 ? 11 : 2; },
     .content = CampoLinha("DESCRICAO"), .format = {First(40)}, .condition = LinhaVisivel},
    {.line = Base(), .column = 65, .content = CampoLinha("TOTAL_ITEM"), .format = {Mask(kValor), Complete(10)},
     .condition = [](const Linha& l) { return LinhaVisivel(l) && Numero(l.q, "TOTAL_ITEM") > 0; }},
}};

// The sheet count appears only on invoices of more than one sheet: sheet 2 of 3 gives "02 / 03".
// It therefore needs folhas settled before the first footer is printed.
const Block<Nota> kRodape{"rodapé", {
    {.line = 89, .column = 153, .content = [](const Nota& n) {
         return rtl::Variant(rtl::FormatFloat("00", n.folha) + " / " + rtl::FormatFloat("00", n.folhas));
     }, .condition = [](const Nota& n) { return n.folhas > 1; }},
    {.line = 90, .column = 80, .content = Campo("NOME_FANTAZIA")},
    {.line = 90, .column = 132, .content = Campo("PLACA_VEICULO")},
    {.line = 90, .column = 151, .content = NumeroImpresso, .format = {Mask("000000")}},
}};

const Block<Nota> kContinuacao{"rodapé de continuação", {
    Riscos(60, 3, 10), Riscos(60, 40, 10), Riscos(60, 77, 10), Riscos(60, 115, 10),
    Riscos(60, 145, 10),
    Riscos(63, 3, 10), Riscos(63, 40, 10), Riscos(63, 77, 10), Riscos(63, 115, 10),
    Riscos(63, 145, 10),
    Riscos(67, 3, 20), Riscos(67, 89, 2), Riscos(67, 124, 2), Riscos(67, 105, 10),
    Riscos(67, 135, 10),
    Riscos(69, 3, 20), Riscos(69, 75, 20), Riscos(69, 124, 2), Riscos(69, 135, 10),
    Riscos(72, 3, 2), Riscos(72, 30, 10), Riscos(72, 45, 10), Riscos(72, 75, 10),
    Riscos(72, 105, 10), Riscos(72, 150, 10),
}};

// Both lines of amounts must stay above 67, where the carrier's data begins.
const Block<Nota> kTotais{"totais", {
    {.line = 60, .column = 3, .content = Valor10("BASE_ICMS")},
    {.line = 60, .column = 40, .content = Valor10("IMPOSTO_ICMS")},
    {.line = 60, .column = 145, .content = Valor10("TOTAL_PRODUTOS")},
    {.line = 63, .column = 3, .content = Frete10},
    {.line = 63, .column = 40, .content = Valor10("DESPESAS_ACESSORIAS")},
    {.line = 63, .column = 110, .content = Valor10("VALOR_TOTAL_IPI")},
    {.line = 63, .column = 145, .content = Valor10("VALOR_TOTAL")},
}};

const Block<Nota> kTransportador{"transportador", {
    {.line = 67, .column = 2, .content = Campo("RAZAO_SOCIAL_TRANSPORTADORA")},
    {.line = 67, .column = 89, .content = Campo("TIPO_FRETE")},
    {.line = 67, .column = 105, .content = Campo("PLACA_VEICULO")},
    {.line = 67, .column = 135, .content = DocumentoTransportadoraDaNota},
    {.line = 69, .column = 2, .content = Campo("ENDERECO_TRANSPORTADORA")},
    {.line = 69, .column = 75, .content = Campo("CIDADE_TRANSPORTADORA")},
    {.line = 69, .column = 124, .content = Campo("UF_TRANSPORTADORA")},
    {.line = 69, .column = 135, .content = Campo("INSCRICAO_ESTADUAL_TRANSP"), .condition = InscricaoTransportadora},
    {.line = 72, .column = 6, .content = Campo("QUANTIDADE_VOLUMES")},
    {.line = 72, .column = 30, .content = Campo("ESPECIE_VOLUMES")},
    {.line = 72, .column = 50, .content = Campo("MARCA")},
    {.line = 72, .column = 90, .content = Campo("PESO_BRUTO"), .format = {Mask("###.00"), Complete(10)},
     .condition = Estrangeiro},
    {.line = 72, .column = 150, .content = Campo("PESO_LIQUIDO"), .format = {Mask("###.00"), Complete(10)}},
}};

const RegraTransporte kRegra{.linhasPorFolha = 20, .linhaInicial = 31, .deTransporte = DeTransporte,
                             .aTransportar = ATransportar};

// The item query is given as a pointer to member, so it is resolved on whichever form is being
// printed. Constants here are built in the order they stand, so the rule and the blocks must stay
// above this one.
const Itens kItens{.regra = kRegra, .produto = kProduto, .texto = kTexto,
                   .modelo = &TF_Nota_Faturada::Q_Item_Nota_Geral, .observacao = &kObservacao};

const Forma kForma{.cabecalho = kCabecalho, .primeiraFolha = nullptr, .linhaParcelas = 25, .parcelasPorLinha = 2,
                   .parcela = kParcela, .itens = kItens, .continuacao = kContinuacao, .rodape = kRodape,
                   .linhaNcm = 77, .totais = kTotais, .transportador = kTransportador, .ncm = nullptr};

} // namespace

// Passes each block defined above to the width check. A new block must be added to this list too,
// or its placements go unchecked.
std::vector<printgrid::Overrun> larguras::impressao_nota_saida_orlanth(int colunas)
{
    return Excessos(colunas, kCabecalho, kParcela, kProduto, kObservacao, kTexto, kRodape, kContinuacao, kTotais,
                    kTransportador);
}

// Only describes the run: the form's size, the series rule and the routine for one invoice go into
// roteiro, and ImprimeNotas does the work with them.
void impressao_nota_saida_orlanth(TF_Nota_Faturada*& Form)
{
    Roteiro roteiro;
    // 96 lines at 8 per inch make a 12 inch sheet, and 175 columns at 20 per inch make 8.75
    // inches. The line and column numbers in the blocks above assume this size.
    roteiro.geometria = {96, 175, printgrid::Oito, printgrid::S20cpp, true, true};
    roteiro.setupPorNota = true;
    // kForma lives as long as the program, so the lambda needs no capture and stays valid wherever
    // roteiro carries it.
    roteiro.imprimeNota = [](TF_Nota_Faturada& Form) { ImprimeNota(Form, kForma); };
    roteiro.serie = SerieControlada;
    roteiro.registraImpressa = false;
    ImprimeNotas(*Form, roteiro);
}

QUARION_PRINT_ENTRY(ReferenciaNotaFaturada, impressao_nota_saida_orlanth);

} // namespace nota_saida
