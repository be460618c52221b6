// The Quintaro outgoing invoice layout: the Harvel blocks at the Quintaro
// form's positions, through the spooler, with the set-up dialog for every
// invoice.
#include "print/outgoing/U_Impressao_Nota_Saida_Quintaro.h"

#include "frame/Rotinas.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/SysUtils.h"
#include "print/EntryPoints.h"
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
using printgrid::Slice;

const std::string kTag = "/*PRG#6721*/";
constexpr const char* kValor = "###,###,##0.00";
constexpr const char* kAutorizacao = "EMISSAO AUTORIZADA PELA PORTARIA CAT No. 32/96 ARTIGO 32";

const Block<Nota> kCabecalho{"cabeçalho", {
    {.line = 4, .column = 144, .content = NumeroImpresso, .format = {Mask("000000")}, .style = printgrid::Expandido},
    {.line = 8, .column = 102, .content = "XX"},
    {.line = 14, .column = 2, .content = Campo("DESCRICAO_NATUREZA_OPERACAO"), .format = {First(40)}, .style = printgrid::Cpi17},
    {.line = 14, .column = 49, .content = [](const Nota& n) {
         return rtl::Variant(CodigoNatureza(Texto(n.cab, "CODIGO_NATUREZA_OPERACAO")));
     }},
    {.line = 17, .column = 2, .content = Campo("NOME_CLIENTE")},
    {.line = 17, .column = 104, .content = [](const Nota& n) {
         return rtl::Variant(DocumentoCliente(Texto(n.cab, "TIPO_PESSOA"), Texto(n.cab, "CGC_CLIENTE")));
     }},
    {.line = 17, .column = 148, .content = DataCampo("DATA_EMISSAO")},
    {.line = 19, .column = 4, .content = Campo("ENDERECO_CLIENTE")},
    {.line = 19, .column = 79, .content = Campo("BAIRRO_CLIENTE")},
    {.line = 19, .column = 124, .content = Campo("CEP_CLIENTE")},
    {.line = 19, .column = 148, .content = DataCampo("DATA_SAIDA")},
    {.line = 21, .column = 4, .content = Campo("CIDADE_CLIENTE")},
    {.line = 21, .column = 66, .content = Campo("FONE_CLIENTE")},
    {.line = 21, .column = 95, .content = Campo("UF_CLIENTE")},
    {.line = 21, .column = 106, .content = [](const Nota& n) {
         return rtl::Variant(InscricaoCliente(Texto(n.cab, "TIPO_PESSOA"), Texto(n.cab, "INSCRICAO_ESTADUAL_CLIENTE")));
     }},
}};

// First sheet only.
const Block<Nota> kSelo{"selo fiscal", {
    {.line = 22, .column = 10, .content = [](const Nota& n) {
         return rtl::Variant("ESTA NF ACOMPANHA SELO FISCAL N. " + Texto(n.cab, "SELO_FISCAL"));
     }, .condition = SeloFiscal},
}};

// Base() stands for the line the row is printed on, so one block serves all rows. A zero quantity
// leaves its box blank. The description cut to 40 from column 12 ends on 51, well before the
// weight at 72.
const Block<Linha> kProduto{"linha de produto", {
    {.line = Base(), .column = 2, .content = CampoLinha("CODIGO_PRODUTO"), .format = {Mask("#######"), Complete(7)}},
    {.line = Base(), .column = 12, .content = CampoLinha("DESCRICAO"), .format = {First(40)}},
    {.line = Base(), .column = 72, .content = CampoLinha("PESO_LIQUIDO"), .format = {Mask("#####.00"), Complete(7)}},
    {.line = Base(), .column = 83, .content = CampoLinha("CODIGO_CLASSIFICACAO"), .format = {First(4)}},
    {.line = Base(), .column = 88, .content = CampoLinha("CODIGO_SITUACAO_TRIBUTARIA")},
    {.line = Base(), .column = 94, .content = CampoLinha("CODIGO_UNIDADE_MEDIDA"), .format = {First(3)}},
    {.line = Base(), .column = 99, .content = CampoLinha("QUANTIDADE"), .format = {Mask("00#.###"), Complete(7)},
     .condition = [](const Linha& l) { return Numero(l.q, "QUANTIDADE") != 0; }},
    {.line = Base(), .column = 119, .content = CampoLinha("VALOR_UNITARIO"), .format = {Mask(kValor), Complete(10)}},
    {.line = Base(), .column = 145, .content = CampoLinha("TOTAL_ITEM"), .format = {Mask(kValor), Complete(10)}},
    {.line = Base(), .column = 156, .content = CampoLinha("ALIQUOTA_ICMS"), .format = {Mask("#0.0")}},
}};

// The description starts at column 12 as in kProduto, but the total stands at 120 instead of 145
// and prints only when it is above zero.
const Block<Linha> kTexto{"linha de texto", {
    {.line = Base(), .column = 12, .content = CampoLinha("DESCRICAO"), .format = {First(40)}},
    {.line = Base(), .column = 120, .content = CampoLinha("TOTAL_ITEM"), .format = {Mask(kValor), Complete(10)},
     .condition = [](const Linha& l) { return Numero(l.q, "TOTAL_ITEM") > 0; }},
}};

// The continuation footer says "Valor Total: ", the last sheet's "Total: ".
Block<Nota> Rodape(const char* total)
{
    // The lambda keeps the caption's pointer, not a copy, so callers have to pass a literal. The
    // delivery line's 70 characters include its 18-character label, which leaves 52 for the place;
    // without a place the label is left out too.
    return {"rodapé", {
        {.line = 63, .column = 63, .content = [](const Nota& n) { return rtl::Variant("Cliente: " + Texto(n.cab, "NOME_CLIENTE")); },
         .format = {First(60)}},
        {.line = 63, .column = 115, .content = [total](const Nota& n) {
             return rtl::Variant(total + rtl::FormatFloat(kValor, Numero(n.cab, "VALOR_TOTAL")));
         }},
        {.line = 63, .column = 144, .content = NumeroImpresso, .format = {Mask("000000")}, .style = printgrid::Expandido},
        {.line = 64, .column = 30, .content = [](const Nota& n) {
             return rtl::Variant("Local de Entrega: " + Texto(n.cab, "FILIAL_LOCAL_ENTREGA"));
         }, .format = {First(70), Apply(RemoveAcentos)},
         .condition = [](const Nota& n) { return !Nulo(n.cab, "FILIAL_LOCAL_ENTREGA"); }},
    }};
}
// The two captions need two blocks: this one goes to the continued sheets through kFolhas, while
// ImprimeNota prints kRodape itself at the very end.
const Block<Nota> kRodapeContinuacao = Rodape("Valor Total: ");
const Block<Nota> kRodape = Rodape("Total: ");

const Block<Nota> kContinuacao{"rodapé de continuação", {
    {.line = 39, .column = 12, .content = kAutorizacao},
    {.line = 42, .column = 12, .content = "******"},
    {.line = 42, .column = 44, .content = "******"},
    {.line = 42, .column = 80, .content = "******"},
    {.line = 42, .column = 110, .content = "******"},
    {.line = 42, .column = 138, .content = "******"},
    {.line = 44, .column = 12, .content = "******"},
    {.line = 44, .column = 44, .content = "******"},
    {.line = 44, .column = 80, .content = "******"},
    {.line = 44, .column = 110, .content = "******"},
    {.line = 44, .column = 138, .content = "******"},
    {.line = 47, .column = 2, .content = "****************"},
    {.line = 47, .column = 98, .content = "**"},
    {.line = 47, .column = 102, .content = "********"},
    {.line = 47, .column = 128, .content = "********"},
    {.line = 49, .column = 2, .content = "****************"},
    {.line = 49, .column = 82, .content = "****************"},
    {.line = 49, .column = 120, .content = "***"},
    {.line = 49, .column = 128, .content = "*********"},
    {.line = 51, .column = 12, .content = "***"},
    {.line = 51, .column = 20, .content = "*****"},
    {.line = 51, .column = 116, .content = "*******"},
    {.line = 51, .column = 142, .content = "*******"},
    {.line = 52, .column = 2, .content = [](const Nota& n) { return rtl::Variant(TextoFolha(n.folha, n.folhas, true)); }},
}};

// The first placement depends on the number of sheets, so ImprimeFolhas has to run before this
// block prints.
const Block<Nota> kObservacoes{"observações", {
    {.line = 39, .column = 88, .content = kAutorizacao, .condition = [](const Nota& n) { return n.folhas > 1; }},
    {.line = 38, .column = 40, .content = Campo("OBSERVACOES"), .condition = [](const Nota& n) { return !Nulo(n.cab, "OBSERVACOES"); }},
}};

// The tax frame comes from the shared QuadroImposto, with Frete supplying the freight. The
// asterisks of kContinuacao are written out by hand and do not follow a change made here.
const Block<Nota> kTotais = printgrid::Compose<Nota>("totais", {
    QuadroImposto<Nota>(kImpostoTamberly, Campo, {.frete = Frete}),
});

const Block<Nota> kTransportador{"transportador", {
    {.line = 47, .column = 2, .content = Campo("RAZAO_SOCIAL_TRANSPORTADORA")},
    {.line = 47, .column = 99, .content = Campo("TIPO_FRETE")},
    {.line = 47, .column = 102, .content = Campo("PLACA_VEICULO"), .style = printgrid::Cpi12},
    {.line = 47, .column = 128, .content = Campo("CGC_TRANSPORTADORA")},
    {.line = 49, .column = 2, .content = Campo("ENDERECO_TRANSPORTADORA")},
    {.line = 49, .column = 82, .content = Campo("CIDADE_TRANSPORTADORA")},
    {.line = 49, .column = 120, .content = Campo("UF_TRANSPORTADORA")},
    {.line = 49, .column = 128, .content = Campo("INSCRICAO_ESTADUAL_TRANSP")},
    {.line = 51, .column = 12, .content = Campo("QUANTIDADE_VOLUMES"),
     .condition = [](const Nota& n) { return Numero(n.cab, "QUANTIDADE_VOLUMES") != 0; }},
    {.line = 51, .column = 20, .content = Campo("ESPECIE_VOLUMES")},
    {.line = 51, .column = 50, .content = Campo("MARCA"), .condition = ImprimeMarca},
    {.line = 51, .column = 116, .content = Campo("PESO_BRUTO"), .format = {Mask("###.00")}},
    {.line = 51, .column = 142, .content = Campo("PESO_LIQUIDO"), .format = {Mask("###.00")}},
    {.line = 52, .column = 30, .content = [](const Nota& n) { return rtl::Variant("Pedido No. - " + Texto(n.cab, "NUMERO_PEDIDO")); }},
}};

// The order note in pieces of 73 characters, each from line 53 on only when
// the note reaches it.
printgrid::Placement<Exterior> PedacoNota(int pedaco)
{
    const int de = 73 * (pedaco - 1) + 1;
    return {.line = 52 + pedaco, .column = 2, .content = [](const Exterior& e) { return rtl::Variant(e.nota); },
            .format = {Slice(de, de + 72)},
            .condition = [de](const Exterior& e) { return e.temNota && rtl::Length(e.nota) > de - 1; }};
}

const Block<Exterior> kExterior{"cliente do exterior", {
    {.line = 52, .column = 60, .content = [](const Exterior& e) { return rtl::Variant(e.contrato); }},
    PedacoNota(1), PedacoNota(2), PedacoNota(3), PedacoNota(4), PedacoNota(5), PedacoNota(6), PedacoNota(7),
    {.line = 55, .column = 2, .content = [](const Exterior& e) { return rtl::Variant(e.cotacao); },
     .condition = [](const Exterior& e) { return e.temCotacao; }},
}};

// Invoices of species "NS" and category 99 tell the customer of the plant's
// new registration and address.
const std::vector<std::string> kNovoEndereco{
    "NOVA INSCRIÇÃO ESTADUAL: 482.907.316.025",
    "NOVO ENDEREÇO: R. ARVOREDO DO CAMPO, 415",
    "JD. ORQUIDEA - MARZENTA - SP - CEP- 27315-480",
};

// The ranges follow on from each other, 143 to 144 and 286 to 287, so no character is lost or
// printed twice. A change to one bound has to be made to its neighbour.
const Fatias kFatias{{1, 143, 3}, {144, 286, 3}, {287, 450, 3}};
const Block<Ncm> kRodapeNcm = RodapeNcm(2, 18, 34, 50);
const RegraTransporte kRegra{.linhasPorFolha = 13, .linhaInicial = 24, .colunaDeTransporte = 10, .colunaATransportar = 28};

// Gathers the blocks that ImprimeFolhas needs to print the sheets. It has to stay below them:
// constants of one file are initialised in the order they are written.
const Folhas kFolhas{.cabecalho = kCabecalho, .selo = &kSelo,
                     .itens = {.regra = kRegra, .produto = kProduto, .texto = kTexto, .colunaObservacao = 3},
                     .continuacao = kContinuacao, .rodapeContinuacao = kRodapeContinuacao};
const Observacoes kObservacoesNota{.abre = AbreObservacoes, .linha = 37, .soComBaseReduzida = false,
                                   .tamanhoCorpo = 85, .linhaCorpo = 39, .fatias = kFatias, .bloco = kObservacoes};

// Plugged into kFechamento as the step after the summary. The line is advanced before each text,
// so from 53 the three texts land on 54, 55 and 56, and the caller's linha moves with them. For
// other invoices it stays as it was.
void NovoEndereco(const Nota& nota, int& linha)
{
    if (Texto(nota.cab, "ESPECIE") == "NS" && Texto(nota.cab, "CATEGORIA_PEDIDO_NOTA") == "99")
        for (const std::string& texto : kNovoEndereco)
            nota.form.PrintGrid.Imp(++linha, 2, texto);
}

// fundoPauta is the same 60 at which ImprimeNota then starts the foot; keep the two in step.
const Fechamento kFechamento{.totais = kTotais, .transportador = kTransportador, .linhaResumo = 53, .colunaResumo = 2,
                             .aposResumo = NovoEndereco, .linhaPauta = 55, .fundoPauta = 60, .exterior = kExterior};

// The order is fixed: ImprimeFolhas prints the rows and returns the data for the NCM foot, and the
// steps after it rely on the sheet count in nota and on the line reached.
void ImprimeNota(TF_Nota_Faturada& Form)
{
    TPrintGrid& grid = Form.PrintGrid;
    Nota nota{Form, Form.Q_Imprime_Nota};
    int linha = 0;
    const Ncm ncm = ImprimeFolhas(nota, kTag, kFolhas, linha);
    ImprimeObservacoes(nota, kTag, kObservacoesNota, linha);
    ImprimeFechamento(nota, kTag, kFechamento, linha);
    // The line reached so far is dropped, because the foot has a fixed place on the form however
    // short the invoice is.
    linha = 60;
    if (nota.folhas > 1)
        grid.Imp(52, 2, TextoFolha(nota.folhas, nota.folhas, false));

    PrintBlock(grid, kRodapeNcm, ncm, linha);
    PrintBlock(grid, kRodape, nota);
}

} // namespace

// Both footers are listed, as their captions differ in length. The NovoEndereco texts and the last
// sheet's text go through Imp and are not measured.
std::vector<printgrid::Overrun> larguras::impressao_nota_saida_quintaro(int colunas)
{
    return Excessos(colunas, kCabecalho, kSelo, kProduto, kTexto, kRodapeContinuacao, kRodape, kContinuacao,
                    kObservacoes, kTotais, kTransportador, kExterior, kRodapeNcm);
}

void impressao_nota_saida_quintaro(TF_Nota_Faturada*& Form)
{
    Roteiro roteiro;
    roteiro.tag = kTag;
    roteiro.geometria = {66, 166, printgrid::Seis, printgrid::S20cpp, true};
    roteiro.escolhePorta = true;
    roteiro.setupPorNota = true;
    // ImprimeNotas does the walk over the invoices and calls back here, so ImprimeNota only has to
    // deal with the current one.
    roteiro.imprimeNota = ImprimeNota;
    ImprimeNotas(*Form, roteiro);
}

QUARION_PRINT_ENTRY(ReferenciaNotaFaturada, impressao_nota_saida_quintaro);

} // namespace nota_saida
