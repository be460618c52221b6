#include "print/standalone/U_Nota_Avulsa_Continua.h"

#include <string>

#include "frame/Rotinas.h"
#include "frame/U_ZEPRA_Texto.h"
#include "platform/rtl/SysUtils.h"
#include "print/standalone/U_Impressao_Nota_Avulsa_Dunmere_Fardel.h"
#include "print/standalone/U_Impressao_Nota_Avulsa_Dunmere_Kelbrin.h"
#include "print/standalone/U_Nota_Avulsa_Dunmere.h"

namespace nota_avulsa {
namespace {

using printgrid::Base;
using printgrid::Complete;
using printgrid::First;
using printgrid::Mask;
using printgrid::PadLeft;

constexpr const char* kValor = "###,###,##0.00";

const Consulta kConsulta{.tag = "/*PRG#7962*/", .marcaAtualizacoes = true, .horaSaida = true, .empresa = true,
                         .substituicao = "VALOR_ICMS_SUBSTITUICAO"};

// A text in pieces of largura at coluna, each on a line of its own, until
// the rest is blank; primeiraNaLinha: the first piece on the current line.
void Pedacos(nota_saida::TransporteContinuo& t, TPrintGrid& grid, std::string resto, const Pedaco& p,
             bool primeiraNaLinha)
{
    const int largura = p.largura;
    const int coluna = p.coluna;
    while (!rtl::Trim(resto).empty()) {
        if (!primeiraNaLinha)
            t.Avanca();
        primeiraNaLinha = false;
        grid.Imp(t.Linha, coluna, rtl::Copy(resto, 1, largura));
        resto = rtl::Copy(resto, largura + 1, rtl::Length(resto));
    }
}

void ImprimeNota(Documento& d, ConsultasDocumento& c, const FormularioContinuo& f)
{
    TPrintGrid& grid = d.grid;
    db::TQuery& cab = d.cab;
    const double seq = Numero(cab, "SEQUENCIAL_NOTA_SAIDA");
    nota_saida::TransporteContinuo t(
        grid, f.linhaItens, f.limite, [&] { printgrid::PrintBlock(grid, f.riscos, d); },
        [&] { printgrid::PrintBlock(grid, f.cabecalho, d); });
    t.ReprintInvoiceHeader();
    if (f.linhaExtenso)
        ImprimeExtensoDunmere(d, f.linhaExtenso, f.colunaExtenso, 0);

    Abre(c.parcelas, "SEQUENCIAL_NOTA_SAIDA", seq);
    for (int n = 0; !c.parcelas.Eof() && n < f.parcelas; c.parcelas.Next(), ++n)
        printgrid::PrintBlock(grid, f.parcela, Linha{c.parcelas}, f.linhaParcelas + n);

    Abre(c.itens, "SEQ_NOTA", seq);
    for (; !c.itens.Eof(); c.itens.Next()) {
        t.Avanca();
        printgrid::PrintBlock(grid, f.item, Linha{c.itens}, t.Linha);
        if (f.ipi)
            printgrid::PrintBlock(grid, *f.ipi, Linha{c.itens}, t.Linha);
        t.Soma(Numero(c.itens, "VALOR_TOTAL"));
        Pedacos(t, grid, Descricao(Texto(c.itens, "DESCRICAO")), f.descricao, true);
    }
    Pedacos(t, grid, JuntaLinhas(Texto(cab, "OBSERVACOES_CORPO")), f.corpo, false);
    Abre(c.observacoes, "sequencial_nota", seq);
    for (; !c.observacoes.Eof(); c.observacoes.Next())
        Pedacos(t, grid, JuntaLinhas(Texto(c.observacoes, "OBSERVACAO")), f.notas, false);
    if (f.freteCif && FreteCif(cab)) {
        t.Avanca();
        grid.Imp(t.Linha, 11, nota_saida::TextoFreteCif(cab));
    }

    // The last page.
    printgrid::PrintBlock(grid, f.totais, d, f.linhaTotais);
    printgrid::PrintBlock(grid, f.rodape, d);
    if (!Nulo(cab, "OBSERVACOES_ADICIONAIS")) {
        int linha = f.linhaAdicional;
        nota_saida::ImprimeTextoFatiado(grid, Texto(cab, "OBSERVACOES_ADICIONAIS"), linha, {{1, 70, 3}, {71, 140, 3}});
    }
    if (f.resumo) {
        Abre(c.resumo, "SEQUENCIAL_NOTA_SAIDA", seq);
        for (int linha = f.linhaResumo; !c.resumo.Eof(); c.resumo.Next(), ++linha)
            printgrid::PrintBlock(grid, *f.resumo, Linha{c.resumo}, linha);
    }
    if (f.colunasLegenda.empty())
        return;
    // Every classification, the form's columns a line.
    Abre(c.classificacoes, "SEQ_NOTA", seq);
    const std::size_t porLinha = f.colunasLegenda.size();
    for (std::size_t i = 0; !c.classificacoes.Eof(); c.classificacoes.Next(), ++i)
        grid.Imp(f.linhaLegenda + int(i / porLinha), f.colunasLegenda[i % porLinha],
                 Texto(c.classificacoes, "Codigo_Classificacao") + "-" + Texto(c.classificacoes, "Classificacao_Fiscal"));
}

} // namespace

const printgrid::Block<Linha> kParcelaContinua{"parcela", {
    {.line = Base(), .column = 107, .content = CampoLinha("numero_titulo")},
    {.line = Base(), .column = 130, .content = [](const Linha& l) { return rtl::Variant(Texto(l.q, "data_vencimento")); }},
    {.line = Base(), .column = 149, .content = CampoLinha("valor"), .format = {Mask(kValor), PadLeft(10)}},
}};

const printgrid::Block<Linha> kItemContinuo{"linha de item", {
    {.line = Base(), .column = 2, .content = CampoLinha("CODIGO_PRODUTO"), .format = {Complete(8)}},
    {.line = Base(), .column = 61, .content = CampoLinha("QUANTIDADE"), .format = {Mask("00#.###"), PadLeft(8)}},
    {.line = Base(), .column = 71, .content = CampoLinha("CODIGO_CLASSIFICACAO"), .format = {First(5)}},
    {.line = Base(), .column = 79, .content = CampoLinha("CODIGO_SITUACAO_TRIBUTARIA")},
    {.line = Base(), .column = 89, .content = CampoLinha("CODIGO_UNIDADE_MEDIDA"), .format = {First(3)}},
    {.line = Base(), .column = 100, .content = CampoLinha("PESO"), .format = {Mask("#####.00"), PadLeft(10)}},
    {.line = Base(), .column = 120, .content = CampoLinha("VALOR_UNITARIO"),
     .format = {Mask("###,###,##0.0000"), PadLeft(10)}},
    {.line = Base(), .column = 140, .content = CampoLinha("VALOR_TOTAL"), .format = {Mask(kValor), PadLeft(10)}},
    {.line = Base(), .column = 153, .content = CampoLinha("ICMS"), .format = {Mask("#0.0")}},
}};

const printgrid::Block<Documento> kTotaisContinuos{"totais, transportador e volumes", {
    {.line = Base(), .column = 19, .content = Campo("BASE_ICMS"), .format = {Mask(kValor)}},
    {.line = Base(), .column = 50, .content = Campo("IMPOSTO_ICMS"), .format = {Mask(kValor)}},
    {.line = Base(), .column = 85, .content = Campo("BASE_ICMS_SUBSTITUICAO"), .format = {Mask(kValor)}},
    {.line = Base(), .column = 115, .content = Campo("VALOR_ICMS_SUBSTITUICAO"), .format = {Mask(kValor)}},
    {.line = Base(), .column = 145, .content = Campo("TOTAL_PRODUTOS"), .format = {Mask(kValor)}},
    {.line = Base(2), .column = 19, .content = FreteNaoCif},
    {.line = Base(2), .column = 50, .content = "0,00"},
    {.line = Base(2), .column = 85, .content = Campo("DESPESAS_ACESSORIAS"), .format = {Mask(kValor)}},
    {.line = Base(2), .column = 115, .content = Campo("VALOR_TOTAL_IPI"), .format = {Mask(kValor)}},
    {.line = Base(2), .column = 145, .content = Campo("VALOR_TOTAL"), .format = {Mask(kValor)}},
    {.line = Base(6), .column = 3, .content = Campo("RAZAO_SOCIAL_TRANSPORTADORA")},
    {.line = Base(6), .column = 99, .content = Campo("TIPO_FRETE")},
    {.line = Base(6), .column = 107, .content = Campo("PLACA_VEICULO"), .style = printgrid::Cpi12},
    {.line = Base(6), .column = 133, .content = Campo("CGC_TRANSPORTADORA")},
    {.line = Base(8), .column = 3, .content = Campo("ENDERECO_TRANSPORTADORA")},
    {.line = Base(8), .column = 96, .content = Campo("CIDADE_TRANSPORTADORA")},
    {.line = Base(8), .column = 127, .content = Campo("UF_TRANSPORTADORA")},
    {.line = Base(8), .column = 130, .content = Campo("INSCRICAO_ESTADUAL_TRANSP")},
    {.line = Base(10), .column = 11, .content = TextoCampo("QUANTIDADE_VOLUMES")},
    {.line = Base(10), .column = 23, .content = Campo("ESPECIE_VOLUMES")},
    {.line = Base(10), .column = 125, .content = Campo("PESO_BRUTO"), .format = {Mask("###.00"), PadLeft(10)}},
    {.line = Base(10), .column = 149, .content = Campo("PESO_LIQUIDO"), .format = {Mask("###.00"), PadLeft(10)}},
}};

printgrid::Block<Documento> CabecalhoContinuo(std::initializer_list<printgrid::Placement<Documento>> proprios,
                                              int linhaNome, int linhaEndereco, int linhaCidade)
{
    printgrid::Block<Documento> b{"cabeçalho", proprios};
    b.placements.insert(b.placements.end(), {
        {.line = linhaNome, .column = 3, .content = Campo("NOME_CLIENTE")},
        {.line = linhaNome, .column = 104, .content = DocumentoDoCliente},
        {.line = linhaNome, .column = 150, .content = TextoCampo("DATA_EMISSAO")},
        {.line = linhaEndereco, .column = 150, .content = TextoCampo("DATA_SAIDA")},
        {.line = linhaEndereco, .column = 3, .content = Campo("ENDERECO_CLIENTE")},
        {.line = linhaEndereco, .column = 90, .content = Campo("BAIRRO_CLIENTE")},
        {.line = linhaEndereco, .column = 119, .content = Campo("CEP_CLIENTE")},
        {.line = linhaCidade, .column = 3, .content = Campo("CIDADE_CLIENTE")},
        {.line = linhaCidade, .column = 66, .content = Campo("FONE_CLIENTE")},
        {.line = linhaCidade, .column = 95, .content = Campo("UF_CLIENTE")},
        {.line = linhaCidade, .column = 150, .content = Campo("HORA_SAIDA")},
        {.line = linhaCidade, .column = 103, .content = InscricaoDoCliente},
    });
    return b;
}

printgrid::Block<Documento> RiscosContinuos(int linha, std::initializer_list<printgrid::Placement<Documento>> volumes)
{
    constexpr const char* kRiscado = "********";
    printgrid::Block<Documento> b{"totais riscados", {
        {.line = linha, .column = 19, .content = kRiscado},
        {.line = linha, .column = 50, .content = kRiscado},
        {.line = linha, .column = 85, .content = kRiscado},
        {.line = linha, .column = 115, .content = kRiscado},
        {.line = linha, .column = 145, .content = kRiscado},
        {.line = linha + 2, .column = 19, .content = kRiscado},
        {.line = linha + 2, .column = 50, .content = kRiscado},
        {.line = linha + 2, .column = 85, .content = kRiscado},
        {.line = linha + 2, .column = 115, .content = kRiscado},
        {.line = linha + 2, .column = 145, .content = kRiscado},
        {.line = linha + 6, .column = 3, .content = kRiscado},
        {.line = linha + 6, .column = 99, .content = "*"},
        {.line = linha + 6, .column = 107, .content = kRiscado},
        {.line = linha + 6, .column = 133, .content = kRiscado},
        {.line = linha + 8, .column = 3, .content = kRiscado},
        {.line = linha + 8, .column = 96, .content = kRiscado},
        {.line = linha + 8, .column = 126, .content = "**"},
        {.line = linha + 8, .column = 133, .content = kRiscado},
    }};
    b.placements.insert(b.placements.end(), volumes);
    return b;
}

void ImprimeNotasContinuas(QObject* Owner, TPrintGrid* Printer, const FormularioContinuo& f)
{
    if (f.entregaDunmere)
        EntregaPorEmpresa(Owner, Printer,
                          {{4, impressao_nota_avulsa_dunmere_fardel}, {5, impressao_nota_avulsa_dunmere_kelbrin}});
    ConsultasDocumento consultas(kConsulta.tag, true);
    Roteiro roteiro;
    roteiro.consulta = kConsulta;
    roteiro.geometria = {88, 165, printgrid::Oito, printgrid::S20cpp, true, true};
    roteiro.setup = true;
    roteiro.imprime = [&](Documento& d) { ImprimeNota(d, consultas, f); };
    ImprimeNotasAvulsas(Owner, Printer, roteiro);
}

} // namespace nota_avulsa
