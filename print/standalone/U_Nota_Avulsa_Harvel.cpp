#include "print/standalone/U_Nota_Avulsa_Harvel.h"

#include "frame/U_ZEPRA_Texto.h"
#include "platform/rtl/SysUtils.h"

namespace nota_avulsa {
namespace {

using printgrid::Base;
using printgrid::Block;
using printgrid::First;
using printgrid::Mask;
using printgrid::PadLeft;
using printgrid::PadRight;

constexpr const char* kValor = "###,###,##0.00";

// The number at the foot of every sheet.
printgrid::Placement<Documento> NumeroAoPe()
{
    return {.line = 62, .column = 142, .content = NumeroImpresso, .format = {Mask("000000")},
            .style = printgrid::Expandido};
}

bool ItemProduto(db::TQuery& itens, const std::string& descricao)
{
    return Numero(itens, "QUANTIDADE") != 0 && Texto(itens, "TIPO") == "P" && rtl::Length(descricao) <= 200;
}

// The additional observation in pieces of 70 from linha; past the fourth
// only while the line is above 57.
void ImprimeAdicional(TPrintGrid& grid, const std::string& observacao, int linha, int coluna)
{
    const std::string texto = JuntaLinhas(observacao);
    const int tamanho = rtl::Length(texto);
    grid.Imp(linha, coluna, rtl::Copy(texto, 1, 70));
    for (int pedaco = 1; pedaco < 7 && tamanho > 70 * pedaco; ++pedaco) {
        if (pedaco >= 4 && linha >= 57)
            break;
        grid.Imp(++linha, coluna, rtl::Copy(texto, 70 * pedaco + 1, 70));
    }
}

struct Blocos {
    Block<Documento> cabecalho;
    Block<Documento> transportador;
    Block<Documento> riscos;
    Block<Documento> rodape;
    Block<nota_saida::Ncm> legenda;
};

void ImprimeNota(Documento& d, const FormularioHarvel& f, ConsultasDocumento& c, const Blocos& b)
{
    TPrintGrid& grid = d.grid;
    db::TQuery& cab = d.cab;
    const double seq = Numero(cab, "SEQUENCIAL_NOTA_SAIDA");
    Abre(c.itens, "SEQ_NOTA", seq);

    printgrid::PrintBlock(grid, b.cabecalho, d);
    nota_saida::Transporte t({.linhasPorFolha = f.linhasPorFolha, .linhaInicial = f.linhaAposQuebra,
                              .colunaDeTransporte = 10, .colunaATransportar = 28},
                             c.itens.RecordCount());
    t.Linha = 20;
    const auto quebra = [&](int) {
        printgrid::PrintBlock(grid, b.riscos, d);
        grid.NovaPagina();
        printgrid::PrintBlock(grid, b.cabecalho, d);
    };
    const auto passo = [&] { t.BreakInvoicePage(&grid, quebra); };
    for (; !c.itens.Eof(); c.itens.Next()) {
        t.ContaLinhas(1);
        const Linha linha{c.itens};
        printgrid::PrintBlock(grid, f.codigo, linha, t.Linha);
        const std::string descricao = Descricao(Texto(c.itens, "DESCRICAO"));
        const bool produto = !f.tiposDeItem || ItemProduto(c.itens, descricao);
        if (produto) {
            printgrid::PrintBlock(grid, f.item, linha, t.Linha);
            t.Soma(Numero(c.itens, "VALOR_TOTAL"));
        }
        const int largura = produto ? 40 : f.larguraOutros;
        grid.Imp(t.Linha, f.colunaDescricao, rtl::Copy(descricao, 1, largura));
        // A piece is counted on the sheet it is written on: counted before
        // a break, the sheet after it would hold a line more than it has.
        for (int pedaco = 1; pedaco < f.pedacos && rtl::Length(descricao) > largura * pedaco; ++pedaco) {
            t.CresceLinhas(1);
            passo();
            t.ContaLinhas(1);
            grid.Imp(t.Linha, f.colunaDescricao, rtl::Copy(descricao, largura * pedaco + 1, largura));
        }
        passo();
    }

    int linha = t.Linha < f.notasAbaixoDe ? t.Linha + 1 : f.linhaNotas;
    Abre(c.observacoes, "sequencial_nota", seq);
    for (; !c.observacoes.Eof(); c.observacoes.Next())
        nota_saida::ImprimeTextoFatiado(grid, Texto(c.observacoes, "OBSERVACAO"), linha,
                                        {{1, 139, 6}, {140, 298, 6}, {299, 450, 6}});

    const std::string corpo = JuntaLinhas(Texto(cab, "OBSERVACOES_CORPO"));
    grid.Imp(35, f.colunaCorpo, rtl::Copy(corpo, 1, 150));
    grid.Imp(36, f.colunaCorpo, rtl::Copy(corpo, 151, 150));
    printgrid::PrintBlock(grid, kTotaisHarvel, d);
    printgrid::PrintBlock(grid, b.transportador, d);

    Abre(c.resumo, "SEQUENCIAL_NOTA_SAIDA", seq);
    linha = f.linhaResumo;
    if (!c.resumo.IsEmpty()) {
        grid.Imp(f.linhaResumo, f.colunaResumo,
                 "Nat. Op. Base Calculo ICMS                     Valor do ICMS  Aliquota");
        for (; !c.resumo.Eof(); c.resumo.Next())
            printgrid::PrintBlock(grid, kResumoHarvel, Linha{c.resumo}, ++linha);
        linha = f.linhaResumo + 3;
    }
    if (!Nulo(cab, "OBSERVACOES_ADICIONAIS"))
        ImprimeAdicional(grid, Texto(cab, "OBSERVACOES_ADICIONAIS"), linha, f.colunaAdicional);

    if (f.vencimentos) {
        const std::string vencimentos =
            nota_saida::TextoVencimentos(seq, Numero(cab, "CODIGO_EMPRESA"), std::string());
        grid.Imp(56, 5, rtl::Copy(vencimentos, 1, 60));
    }

    printgrid::PrintBlock(grid, b.legenda, LeClassificacoes(c.classificacoes, seq), 57);
    printgrid::PrintBlock(grid, b.rodape, d);
}

} // namespace

const Block<Documento> kTotaisHarvel{"totais", {
    {.line = 39, .column = 12, .content = Campo("BASE_ICMS"), .format = {Mask(kValor)}},
    {.line = 39, .column = 44, .content = Campo("IMPOSTO_ICMS"), .format = {Mask(kValor)}},
    {.line = 39, .column = 80, .content = "0,00"},
    {.line = 39, .column = 110, .content = "0,00"},
    {.line = 39, .column = 138, .content = Campo("TOTAL_PRODUTOS"), .format = {Mask(kValor)}},
    {.line = 41, .column = 12, .content = Campo("FRETE"), .format = {Mask(kValor)}},
    {.line = 41, .column = 44, .content = "0,00"},
    {.line = 41, .column = 80, .content = Campo("DESPESAS_ACESSORIAS"), .format = {Mask(kValor)}},
    {.line = 41, .column = 110, .content = Campo("VALOR_TOTAL_IPI"), .format = {Mask(kValor)}},
    {.line = 41, .column = 138, .content = Campo("VALOR_TOTAL"), .format = {Mask(kValor)}},
}};

const Block<Linha> kResumoHarvel{"resumo do ICMS", {
    {.line = Base(), .column = 2, .content = CampoLinha("CODIGO_NATUREZA_OPERACAO"), .format = {PadLeft(7)}},
    {.line = Base(), .column = 11, .content = CampoLinha("BASE_CALCULO"), .format = {Mask("#,###,##0.00"), PadLeft(12)}},
    {.line = Base(), .column = 24, .content = CampoLinha("OBSERVACAO"), .format = {PadRight(22)}},
    {.line = Base(), .column = 49, .content = CampoLinha("IMPOSTO_DEBITADO"),
     .format = {Mask("#,###,##0.00"), PadLeft(12)}},
    {.line = Base(), .column = 66, .content = CampoLinha("ALIQUOTA"), .format = {Mask("##0.00")}},
}};

Block<Documento> CabecalhoHarvel(const ColunasCabecalho& c)
{
    return {"cabeçalho", {
        {.line = 4, .column = c.marca, .content = "XX", .style = printgrid::Cpi12},
        {.line = 4, .column = c.numero, .content = NumeroImpresso, .format = {Mask("000000")}, .style = printgrid::Cpi12},
        {.line = 9, .column = c.natureza, .content = Campo("DESCRICAO_NATUREZA_OPERACAO"), .format = {First(40)}},
        {.line = 9, .column = c.codigoNatureza, .content = NaturezaOperacao},
        {.line = 12, .column = c.cliente, .content = Campo("NOME_CLIENTE")},
        {.line = 12, .column = c.documento, .content = DocumentoDoCliente},
        {.line = 12, .column = c.emissao, .content = TextoCampo("DATA_EMISSAO")},
        {.line = 14, .column = c.endereco, .content = Campo("ENDERECO_CLIENTE")},
        {.line = 14, .column = c.bairro, .content = Campo("BAIRRO_CLIENTE")},
        {.line = 14, .column = c.cep, .content = Campo("CEP_CLIENTE")},
        {.line = 14, .column = c.saida, .content = TextoCampo("DATA_SAIDA")},
        {.line = 16, .column = c.cidade, .content = Campo("CIDADE_CLIENTE")},
        {.line = 16, .column = c.fone, .content = Campo("FONE_CLIENTE")},
        {.line = 16, .column = c.uf, .content = Campo("UF_CLIENTE")},
        {.line = 16, .column = c.inscricao, .content = InscricaoDoCliente},
    }};
}

Block<Documento> TransportadorHarvel(const ColunasTransportador& c)
{
    return {"transportador e volumes", {
        {.line = 44, .column = c.nome, .content = Campo("RAZAO_SOCIAL_TRANSPORTADORA")},
        {.line = 44, .column = c.tipoFrete, .content = Campo("TIPO_FRETE")},
        {.line = 44, .column = c.placa, .content = Campo("PLACA_VEICULO"), .style = printgrid::Cpi12},
        {.line = 44, .column = c.cgc, .content = Campo("CGC_TRANSPORTADORA")},
        {.line = 46, .column = c.endereco, .content = Campo("ENDERECO_TRANSPORTADORA")},
        {.line = 46, .column = c.cidade, .content = Campo("CIDADE_TRANSPORTADORA")},
        {.line = 46, .column = c.uf, .content = Campo("UF_TRANSPORTADORA")},
        {.line = 46, .column = c.inscricao, .content = Campo("INSCRICAO_ESTADUAL_TRANSP")},
        {.line = 48, .column = c.volumes, .content = TextoCampo("QUANTIDADE_VOLUMES")},
        {.line = 48, .column = c.especie, .content = Campo("ESPECIE_VOLUMES")},
        {.line = 48, .column = c.pesoBruto, .content = Campo("PESO_BRUTO"), .format = {Mask("###.000")}},
        {.line = 48, .column = c.pesoLiquido, .content = Campo("PESO_LIQUIDO"), .format = {Mask("###.000")}},
    }};
}

Block<Documento> RiscosHarvel(const ColunasTransportador& c)
{
    return {"totais riscados", {
        {.line = 39, .column = 12, .content = "******"},
        {.line = 39, .column = 44, .content = "******"},
        {.line = 39, .column = 80, .content = "******"},
        {.line = 39, .column = 110, .content = "******"},
        {.line = 39, .column = 138, .content = "******"},
        {.line = 41, .column = 12, .content = "******"},
        {.line = 41, .column = 44, .content = "******"},
        {.line = 41, .column = 80, .content = "******"},
        {.line = 41, .column = 110, .content = "******"},
        {.line = 41, .column = 138, .content = "******"},
        {.line = 44, .column = c.nome, .content = "****************"},
        {.line = 44, .column = c.tipoFrete, .content = "**"},
        {.line = 44, .column = c.placa, .content = "********"},
        {.line = 44, .column = c.cgc, .content = "********"},
        {.line = 46, .column = c.endereco, .content = "****************"},
        {.line = 46, .column = c.cidade, .content = "****************"},
        {.line = 46, .column = c.uf, .content = "***"},
        {.line = 46, .column = c.inscricao, .content = "*********"},
        {.line = 48, .column = c.volumes, .content = "***"},
        {.line = 48, .column = c.especie, .content = "*****"},
        {.line = 48, .column = c.pesoBruto, .content = "*******"},
        {.line = 48, .column = c.pesoLiquido, .content = "*******"},
        NumeroAoPe(),
    }};
}

Block<Documento> RodapeHarvel(int linha, int colunaCliente, int colunaValor)
{
    return {"rodapé", {
        {.line = linha, .column = colunaCliente, .content = Rotulo("Cliente: ", "NOME_CLIENTE"), .format = {First(60)}},
        {.line = linha, .column = colunaValor, .content = ValorTotalRotulado},
        NumeroAoPe(),
    }};
}

void ImprimeNotasHarvel(QObject* Owner, TPrintGrid* Printer, const FormularioHarvel& f)
{
    ConsultasDocumento consultas(f.consulta.tag, false, f.colunas, f.consulta.regimeEspecial);
    const Blocos blocos{CabecalhoHarvel(f.cabecalho), TransportadorHarvel(f.transportador), RiscosHarvel(f.transportador),
                        RodapeHarvel(f.linhaRodape, f.colunaCliente, f.colunaValor),
                        nota_saida::RodapeNcm(f.colunasLegenda[0], f.colunasLegenda[1], f.colunasLegenda[2],
                                              f.colunasLegenda[3])};
    Roteiro roteiro;
    roteiro.consulta = f.consulta;
    roteiro.geometria = {66, 166, printgrid::Seis, printgrid::S20cpp, false, false};
    roteiro.setup = f.setup;
    roteiro.confirma = true;
    roteiro.imprime = [&](Documento& d) { ImprimeNota(d, f, consultas, blocos); };
    ImprimeNotasAvulsas(Owner, Printer, roteiro);
}

} // namespace nota_avulsa
