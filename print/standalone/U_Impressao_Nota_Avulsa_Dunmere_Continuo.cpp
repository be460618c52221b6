#include "print/standalone/U_Impressao_Nota_Avulsa_Dunmere_Continuo.h"

#include <string>

#include "frame/Rotinas.h"
#include "frame/U_ZEPRA_Texto.h"
#include "platform/rtl/SysUtils.h"
#include "print/EntryPoints.h"
#include "print/standalone/U_Impressao_Nota_Avulsa.h"
#include "print/standalone/U_Impressao_Nota_Avulsa_Dunmere_Fardel.h"
#include "print/standalone/U_Impressao_Nota_Avulsa_Dunmere_Kelbrin.h"
#include "print/standalone/U_Nota_Avulsa_Dunmere.h"

namespace nota_avulsa {
namespace {

using printgrid::Base;
using printgrid::Block;
using printgrid::Complete;
using printgrid::First;
using printgrid::Mask;
using printgrid::PadLeft;
using printgrid::PadRight;

constexpr const char* kBanco = "Data_Base";
constexpr const char* kValor = "###,###,##0.00";
constexpr const char* kRiscado = "********";

// Every page of the invoice.
const Block<Documento> kCabecalho{"cabeçalho", {
    {.line = 3, .column = 103, .content = "XX"},
    {.line = 4, .column = 149, .content = NumeroImpresso, .format = {Mask("000000")}, .style = printgrid::Cpi12},
    {.line = 85, .column = 149, .content = NumeroImpresso, .format = {Mask("000000")}, .style = printgrid::Cpi12},
    {.line = 10, .column = 3, .content = Campo("DESCRICAO_NATUREZA_OPERACAO"), .format = {First(40)}},
    {.line = 10, .column = 55, .content = NaturezaOperacao},
    {.line = 13, .column = 3, .content = Campo("NOME_CLIENTE")},
    {.line = 13, .column = 104, .content = DocumentoDoCliente},
    {.line = 13, .column = 150, .content = TextoCampo("DATA_EMISSAO")},
    {.line = 15, .column = 150, .content = TextoCampo("DATA_SAIDA")},
    {.line = 15, .column = 3, .content = Campo("ENDERECO_CLIENTE")},
    {.line = 15, .column = 90, .content = Campo("BAIRRO_CLIENTE")},
    {.line = 15, .column = 119, .content = Campo("CEP_CLIENTE")},
    {.line = 17, .column = 3, .content = Campo("CIDADE_CLIENTE")},
    {.line = 17, .column = 66, .content = Campo("FONE_CLIENTE")},
    {.line = 17, .column = 95, .content = Campo("UF_CLIENTE")},
    {.line = 17, .column = 150, .content = Campo("HORA_SAIDA")},
    {.line = 17, .column = 103, .content = InscricaoDoCliente},
}};

const Block<Linha> kParcela{"parcela", {
    {.line = Base(), .column = 107, .content = CampoLinha("numero_titulo")},
    {.line = Base(), .column = 130, .content = [](const Linha& l) { return rtl::Variant(Texto(l.q, "data_vencimento")); }},
    {.line = Base(), .column = 149, .content = CampoLinha("valor"), .format = {Mask(kValor), PadLeft(10)}},
}};

const Block<Linha> kItem{"linha de item", {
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
    {.line = Base(), .column = 157, .content = CampoLinha("IPI"), .format = {Mask("#0.0")}},
}};

// The totals, carrier and volume boxes of a page that continues.
const Block<Documento> kRiscos{"totais riscados", {
    {.line = 57, .column = 19, .content = kRiscado},
    {.line = 57, .column = 50, .content = kRiscado},
    {.line = 57, .column = 85, .content = kRiscado},
    {.line = 57, .column = 115, .content = kRiscado},
    {.line = 57, .column = 145, .content = kRiscado},
    {.line = 59, .column = 19, .content = kRiscado},
    {.line = 59, .column = 50, .content = kRiscado},
    {.line = 59, .column = 85, .content = kRiscado},
    {.line = 59, .column = 115, .content = kRiscado},
    {.line = 59, .column = 145, .content = kRiscado},
    {.line = 63, .column = 3, .content = kRiscado},
    {.line = 63, .column = 99, .content = "*"},
    {.line = 63, .column = 107, .content = kRiscado},
    {.line = 63, .column = 133, .content = kRiscado},
    {.line = 65, .column = 3, .content = kRiscado},
    {.line = 65, .column = 96, .content = kRiscado},
    {.line = 65, .column = 126, .content = "**"},
    {.line = 65, .column = 133, .content = kRiscado},
    {.line = 67, .column = 5, .content = kRiscado},
    {.line = 67, .column = 23, .content = kRiscado},
    {.line = 67, .column = 128, .content = kRiscado},
    {.line = 67, .column = 151, .content = kRiscado},
}};

// The last page of the invoice.
const Block<Documento> kTotais{"totais, transportador e canhoto", {
    {.line = 57, .column = 19, .content = Campo("BASE_ICMS"), .format = {Mask(kValor)}},
    {.line = 57, .column = 50, .content = Campo("IMPOSTO_ICMS"), .format = {Mask(kValor)}},
    {.line = 57, .column = 85, .content = Campo("BASE_ICMS_SUBSTITUICAO"), .format = {Mask(kValor)}},
    {.line = 57, .column = 115, .content = Campo("VALOR_ICMS_SUBSTITUICAO"), .format = {Mask(kValor)}},
    {.line = 57, .column = 145, .content = Campo("TOTAL_PRODUTOS"), .format = {Mask(kValor)}},
    {.line = 59, .column = 19, .content = FreteNaoCif},
    {.line = 59, .column = 50, .content = "0,00"},
    {.line = 59, .column = 85, .content = Campo("DESPESAS_ACESSORIAS"), .format = {Mask(kValor)}},
    {.line = 59, .column = 115, .content = Campo("VALOR_TOTAL_IPI"), .format = {Mask(kValor)}},
    {.line = 59, .column = 145, .content = Campo("VALOR_TOTAL"), .format = {Mask(kValor)}},
    {.line = 63, .column = 3, .content = Campo("RAZAO_SOCIAL_TRANSPORTADORA")},
    {.line = 63, .column = 99, .content = Campo("TIPO_FRETE")},
    {.line = 63, .column = 107, .content = Campo("PLACA_VEICULO"), .style = printgrid::Cpi12},
    {.line = 63, .column = 133, .content = Campo("CGC_TRANSPORTADORA")},
    {.line = 65, .column = 3, .content = Campo("ENDERECO_TRANSPORTADORA")},
    {.line = 65, .column = 96, .content = Campo("CIDADE_TRANSPORTADORA")},
    {.line = 65, .column = 127, .content = Campo("UF_TRANSPORTADORA")},
    {.line = 65, .column = 130, .content = Campo("INSCRICAO_ESTADUAL_TRANSP")},
    {.line = 67, .column = 11, .content = TextoCampo("QUANTIDADE_VOLUMES")},
    {.line = 67, .column = 23, .content = Campo("ESPECIE_VOLUMES")},
    {.line = 67, .column = 125, .content = Campo("PESO_BRUTO"), .format = {Mask("###.00"), PadLeft(10)}},
    {.line = 67, .column = 149, .content = Campo("PESO_LIQUIDO"), .format = {Mask("###.00"), PadLeft(10)}},
    {.line = 71, .column = 3, .content = LinhaProdutorDunmere, .condition = TemProdutorDunmere},
    {.line = 85, .column = 40, .content = Rotulo("Cliente: ", "NOME_CLIENTE"), .format = {First(60)}},
    {.line = 85, .column = 108, .content = ValorTotalRotulado},
}};

const Block<Linha> kResumo{"resumo do ICMS", {
    {.line = Base(), .column = 87, .content = CampoLinha("CODIGO_NATUREZA_OPERACAO"), .format = {PadLeft(7)}},
    {.line = Base(), .column = 93, .content = CampoLinha("BASE_CALCULO"), .format = {Mask("#,###,##0.00"), PadLeft(12)}},
    {.line = Base(), .column = 110, .content = CampoLinha("OBSERVACAO"), .format = {PadRight(22)}},
    {.line = Base(), .column = 125, .content = CampoLinha("IMPOSTO_DEBITADO"),
     .format = {Mask("#,###,##0.00"), PadLeft(12)}},
    {.line = Base(), .column = 143, .content = CampoLinha("ALIQUOTA"), .format = {Mask("##0.00")}},
}};

const Consulta kConsulta{.tag = "/*PRG#7962*/", .marcaAtualizacoes = true, .horaSaida = true, .empresaECliente = true,
                         .substituicao = "VALOR_ICMS_SUBSTITUICAO"};

struct Consultas {
    Consultas() : itens(kBanco), parcelas(kBanco), observacoes(kBanco), resumo(kBanco), classificacoes(kBanco)
    {
        MontaItens(itens, kConsulta.tag, true);
        MontaParcelas(parcelas, kConsulta.tag);
        MontaObservacoesGrupo(observacoes, kConsulta.tag);
        MontaResumo(resumo, kConsulta.tag);
        MontaClassificacoes(classificacoes, kConsulta.tag);
    }
    db::TQuery itens;
    db::TQuery parcelas;
    db::TQuery observacoes;
    db::TQuery resumo;
    db::TQuery classificacoes;
};

// A text in pieces of largura at coluna, each on a line of its own, until
// the rest is blank; primeiraNaLinha: the first piece on the current line.
void Pedacos(nota_saida::TransporteContinuo& t, TPrintGrid& grid, std::string resto, int largura, int coluna,
             bool primeiraNaLinha)
{
    while (!rtl::Trim(resto).empty()) {
        if (!primeiraNaLinha)
            t.Avanca();
        primeiraNaLinha = false;
        grid.Imp(t.Linha, coluna, rtl::Copy(resto, 1, largura));
        resto = rtl::Copy(resto, largura + 1, rtl::Length(resto));
    }
}

void ImprimeNota(Documento& d, Consultas& c)
{
    TPrintGrid& grid = d.grid;
    db::TQuery& cab = d.cab;
    const double seq = Numero(cab, "SEQUENCIAL_NOTA_SAIDA");
    nota_saida::TransporteContinuo t(
        grid, 27, 25, [&] { printgrid::PrintBlock(grid, kRiscos, d); },
        [&] { printgrid::PrintBlock(grid, kCabecalho, d); });
    t.Cabecalho();
    ImprimeExtensoDunmere(d, 20, 17, 0);

    Abre(c.parcelas, "SEQUENCIAL_NOTA_SAIDA", seq);
    for (int linha = 20; !c.parcelas.Eof() && linha <= 23; c.parcelas.Next())
        printgrid::PrintBlock(grid, kParcela, Linha{c.parcelas}, ++linha);

    Abre(c.itens, "SEQ_NOTA", seq);
    for (; !c.itens.Eof(); c.itens.Next()) {
        t.Avanca();
        printgrid::PrintBlock(grid, kItem, Linha{c.itens}, t.Linha);
        t.Soma(Numero(c.itens, "VALOR_TOTAL"));
        Pedacos(t, grid, Descricao(Texto(c.itens, "DESCRICAO")), 45, 14, true);
    }
    Pedacos(t, grid, JuntaLinhas(Texto(cab, "OBSERVACOES_CORPO")), 150, 7, false);
    Abre(c.observacoes, "sequencial_nota", seq);
    for (; !c.observacoes.Eof(); c.observacoes.Next())
        Pedacos(t, grid, JuntaLinhas(Texto(c.observacoes, "OBSERVACAO")), 145, 14, false);
    if (FreteCif(cab)) {
        t.Avanca();
        grid.Imp(t.Linha, 11, nota_saida::TextoFreteCif(cab));
    }

    // The last page.
    printgrid::PrintBlock(grid, kTotais, d);
    if (!Nulo(cab, "OBSERVACOES_ADICIONAIS")) {
        int linha = 72;
        nota_saida::ImprimeTextoFatiado(grid, Texto(cab, "OBSERVACOES_ADICIONAIS"), linha, {{1, 70, 3}, {71, 140, 3}});
    }
    Abre(c.resumo, "SEQUENCIAL_NOTA_SAIDA", seq);
    for (int linha = 72; !c.resumo.Eof(); c.resumo.Next(), ++linha)
        printgrid::PrintBlock(grid, kResumo, Linha{c.resumo}, linha);
    // Every classification, four a line.
    Abre(c.classificacoes, "SEQ_NOTA", seq);
    int linha = 76, coluna = 88;
    for (; !c.classificacoes.Eof(); c.classificacoes.Next()) {
        if (coluna > 136) {
            ++linha;
            coluna = 88;
        }
        grid.Imp(linha, coluna, Texto(c.classificacoes, "Codigo_Classificacao") + "-"
                                    + Texto(c.classificacoes, "Classificacao_Fiscal"));
        coluna += 16;
    }
}

} // namespace

void impressao_nota_avulsa_dunmere_continuo(QObject* Owner, TPrintGrid* Printer)
{
    EntregaPorEmpresa(Owner, Printer, {{4, impressao_nota_avulsa_dunmere_fardel}, {5, impressao_nota_avulsa_dunmere_kelbrin}});
    Consultas consultas;
    Roteiro roteiro;
    roteiro.consulta = kConsulta;
    roteiro.geometria = {88, 165, printgrid::Oito, printgrid::S20cpp, true, true};
    roteiro.setup = true;
    roteiro.imprime = [&](Documento& d) { ImprimeNota(d, consultas); };
    ImprimeNotasAvulsas(Owner, Printer, roteiro);
}

QUARION_PRINT_ENTRY(DonoEPrintGrid, impressao_nota_avulsa_dunmere_continuo);

std::vector<printgrid::Overrun> larguras::impressao_nota_avulsa_dunmere_continuo(int colunas)
{
    return nota_saida::Excessos(colunas, kCabecalho, kParcela, kItem, kRiscos, kTotais, kResumo);
}

} // namespace nota_avulsa
