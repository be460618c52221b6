/*
 * Turns a FormularioHarvel, a table of positions and switches, into printed invoices, so that
 * several layouts share one routine. Blocos builds the page blocks from the form once, and
 * ImprimeNotasHarvel gives the runner a callback that calls ImprimeNota for each document.
 * ImprimeNota prints the header and the item rows, turning sheets as needed, and then fills the
 * rest of the last sheet from top to bottom. The queries in ConsultasDocumento are shared by the
 * whole run and reopened with each invoice's key. ExcessosHarvel builds the same blocks only to
 * measure them.
 */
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
printgrid::Placement<Documento> NumeroAoPe(const FormularioHarvel& f)
{
    // Belongs to both the struck block and the footer: a sheet being left gets it from the first,
    // the last sheet from the second.
    return {.line = f.linhaNumeroPe, .column = f.colunaNumeroPe, .content = NumeroImpresso, .format = {Mask("000000")},
            .style = printgrid::Expandido};
}

bool ItemProduto(db::TQuery& itens, const std::string& descricao)
{
    // The length limit saves lines: 201 characters would take six pieces of 40, but as another
    // item only two of the default 140.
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

Block<Documento> CabecalhoHarvel(const FormularioHarvel& f)
{
    const ColunasCabecalho& c = f.cabecalho;
    const int d = f.desceCabecalho;
    return {"cabeçalho", {
        {.line = f.linhaMarca, .column = c.marca, .content = "XX", .style = printgrid::Cpi12},
        {.line = 4, .column = c.numero, .content = NumeroImpresso, .format = {Mask("000000")}, .style = printgrid::Cpi12},
        {.line = 9 + d, .column = c.natureza, .content = Campo("DESCRICAO_NATUREZA_OPERACAO"), .format = {First(40)}},
        {.line = 9 + d, .column = c.codigoNatureza, .content = NaturezaOperacao},
        {.line = 12 + d, .column = c.cliente, .content = Campo("NOME_CLIENTE")},
        {.line = 12 + d, .column = c.documento, .content = DocumentoDoCliente},
        {.line = 12 + d, .column = c.emissao, .content = TextoCampo("DATA_EMISSAO")},
        {.line = 14 + d, .column = c.endereco, .content = Campo("ENDERECO_CLIENTE")},
        {.line = 14 + d, .column = c.bairro, .content = Campo("BAIRRO_CLIENTE")},
        {.line = 14 + d, .column = c.cep, .content = Campo("CEP_CLIENTE")},
        {.line = 14 + d, .column = c.saida, .content = TextoCampo("DATA_SAIDA")},
        {.line = 16 + d, .column = c.cidade, .content = Campo("CIDADE_CLIENTE")},
        {.line = 16 + d, .column = c.fone, .content = Campo("FONE_CLIENTE")},
        {.line = 16 + d, .column = c.uf, .content = Campo("UF_CLIENTE")},
        {.line = 16 + d, .column = c.inscricao, .content = InscricaoDoCliente},
    }};
}

Block<Documento> TotaisHarvel(const FormularioHarvel& f)
{
    // The columns are fixed for all forms and only the lines move. Three boxes print a constant
    // 0,00 and read no field.
    const int d = f.desceQuadros;
    return {"totais", {
        {.line = 39 + d, .column = 12, .content = Campo("BASE_ICMS"), .format = {Mask(kValor)}},
        {.line = 39 + d, .column = 44, .content = Campo("IMPOSTO_ICMS"), .format = {Mask(kValor)}},
        {.line = 39 + d, .column = 80, .content = "0,00"},
        {.line = 39 + d, .column = 110, .content = "0,00"},
        {.line = 39 + d, .column = 138, .content = Campo("TOTAL_PRODUTOS"), .format = {Mask(kValor)}},
        {.line = 41 + d, .column = 12, .content = Campo("FRETE"), .format = {Mask(kValor)}},
        {.line = 41 + d, .column = 44, .content = "0,00"},
        {.line = 41 + d, .column = 80, .content = Campo("DESPESAS_ACESSORIAS"), .format = {Mask(kValor)}},
        {.line = 41 + d, .column = 110, .content = Campo("VALOR_TOTAL_IPI"), .format = {Mask(kValor)}},
        {.line = 41 + d, .column = 138, .content = Campo("VALOR_TOTAL"), .format = {Mask(kValor)}},
    }};
}

Block<Documento> TransportadorHarvel(const FormularioHarvel& f)
{
    // The columns come from the form, but the shift is the one the totals use, so both groups of
    // boxes move down together.
    const ColunasTransportador& c = f.transportador;
    const int d = f.desceQuadros;
    return {"transportador e volumes", {
        {.line = 44 + d, .column = c.nome, .content = Campo("RAZAO_SOCIAL_TRANSPORTADORA")},
        {.line = 44 + d, .column = c.tipoFrete, .content = Campo("TIPO_FRETE")},
        {.line = 44 + d, .column = c.placa, .content = Campo("PLACA_VEICULO"), .style = printgrid::Cpi12},
        {.line = 44 + d, .column = c.cgc, .content = Campo("CGC_TRANSPORTADORA")},
        {.line = 46 + d, .column = c.endereco, .content = Campo("ENDERECO_TRANSPORTADORA")},
        {.line = 46 + d, .column = c.cidade, .content = Campo("CIDADE_TRANSPORTADORA")},
        {.line = 46 + d, .column = c.uf, .content = Campo("UF_TRANSPORTADORA")},
        {.line = 46 + d, .column = c.inscricao, .content = Campo("INSCRICAO_ESTADUAL_TRANSP")},
        {.line = 48 + d, .column = c.volumes, .content = TextoCampo("QUANTIDADE_VOLUMES")},
        {.line = 48 + d, .column = c.especie, .content = Campo("ESPECIE_VOLUMES")},
        {.line = 48 + d, .column = c.pesoBruto, .content = Campo("PESO_BRUTO"), .format = {Mask("###.000")}},
        {.line = 48 + d, .column = c.pesoLiquido, .content = Campo("PESO_LIQUIDO"), .format = {Mask("###.000")}},
    }};
}

Block<Documento> RiscosHarvel(const FormularioHarvel& f)
{
    // Mirrors TotaisHarvel and TransportadorHarvel box by box: the same lines, columns and shift.
    // A box moved or added there must be changed here too, or the strike misses it on sheets that
    // continue.
    const ColunasTransportador& c = f.transportador;
    const int d = f.desceQuadros;
    return {"totais riscados", {
        {.line = 39 + d, .column = 12, .content = "******"},
        {.line = 39 + d, .column = 44, .content = "******"},
        {.line = 39 + d, .column = 80, .content = "******"},
        {.line = 39 + d, .column = 110, .content = "******"},
        {.line = 39 + d, .column = 138, .content = "******"},
        {.line = 41 + d, .column = 12, .content = "******"},
        {.line = 41 + d, .column = 44, .content = "******"},
        {.line = 41 + d, .column = 80, .content = "******"},
        {.line = 41 + d, .column = 110, .content = "******"},
        {.line = 41 + d, .column = 138, .content = "******"},
        {.line = 44 + d, .column = c.nome, .content = "****************"},
        {.line = 44 + d, .column = c.tipoFrete, .content = "**"},
        {.line = 44 + d, .column = c.placa, .content = "********"},
        {.line = 44 + d, .column = c.cgc, .content = "********"},
        {.line = 46 + d, .column = c.endereco, .content = "****************"},
        {.line = 46 + d, .column = c.cidade, .content = "****************"},
        {.line = 46 + d, .column = c.uf, .content = "***"},
        {.line = 46 + d, .column = c.inscricao, .content = "*********"},
        {.line = 48 + d, .column = c.volumes, .content = "***"},
        {.line = 48 + d, .column = c.especie, .content = "*****"},
        {.line = 48 + d, .column = c.pesoBruto, .content = "*******"},
        {.line = 48 + d, .column = c.pesoLiquido, .content = "*******"},
        NumeroAoPe(f),
    }};
}

Block<Documento> RodapeHarvel(const FormularioHarvel& f)
{
    // The cut to 60 characters falls on label and name together, so the nine of "Cliente: " leave
    // 51 for the name.
    return {"rodapé", {
        {.line = f.linhaRodape, .column = f.colunaCliente, .content = Rotulo("Cliente: ", "NOME_CLIENTE"),
         .format = {First(60)}},
        {.line = f.linhaRodape, .column = f.colunaValor, .content = ValorTotalRotulado},
        NumeroAoPe(f),
    }};
}

// The blocks depend on the form alone and look their fields up when printed, so one set serves all
// documents of a run. The legend is apart from the others: its rows are Ncm, not Documento, and
// its line is given when it prints.
struct Blocos {
    explicit Blocos(const FormularioHarvel& f)
        : cabecalho(CabecalhoHarvel(f)), totais(TotaisHarvel(f)), transportador(TransportadorHarvel(f)),
          riscos(RiscosHarvel(f)), rodape(RodapeHarvel(f)),
          legenda(nota_saida::RodapeNcm(f.colunasLegenda[0], f.colunasLegenda[1], f.colunasLegenda[2],
                                        f.colunasLegenda[3]))
    {
    }
    Block<Documento> cabecalho;
    Block<Documento> totais;
    Block<Documento> transportador;
    Block<Documento> riscos;
    Block<Documento> rodape;
    Block<nota_saida::Ncm> legenda;
};

// Prints one invoice. The item loop decides which sheet is the last, so the notes, boxes, summary
// and footer must come after it.
void ImprimeNota(Documento& d, const FormularioHarvel& f, ConsultasDocumento& c, const Blocos& b)
{
    TPrintGrid& grid = d.grid;
    db::TQuery& cab = d.cab;
    const double seq = Numero(cab, "SEQUENCIAL_NOTA_SAIDA");
    Abre(c.itens, "SEQ_NOTA", seq);

    printgrid::PrintBlock(grid, b.cabecalho, d);
    // Starts from one line per item row. A description that needs more adds its own later: three
    // items, one of them in three pieces, start at 3 and end at 5.
    nota_saida::Transporte t({.linhasPorFolha = f.linhasPorFolha, .linhaInicial = f.linhaAposQuebra,
                              .colunaDeTransporte = 10, .colunaATransportar = 28},
                             c.itens.RecordCount());
    // The first sheet starts at linhaItens; sheets after a break start from linhaAposQuebra, which
    // is set separately.
    t.Linha = f.linhaItens;
    // The strikes go on the sheet being left, so they must print before NovaPagina, and the header
    // after it.
    const auto quebra = [&](int) {
        printgrid::PrintBlock(grid, b.riscos, d);
        grid.NovaPagina();
        printgrid::PrintBlock(grid, b.cabecalho, d);
    };
    // Nothing in the item loop adds to t.Linha itself; the line advances in this call. So it runs
    // once for each line written, and a second call would skip a line.
    const auto passo = [&] { t.BreakInvoicePage(&grid, quebra); };
    for (; !c.itens.Eof(); c.itens.Next()) {
        t.ContaLinhas(1);
        const Linha linha{c.itens};
        printgrid::PrintBlock(grid, f.codigo, linha, t.Linha);
        const std::string descricao = Descricao(Texto(c.itens, "DESCRICAO"));
        // Without tiposDeItem the test stops at its first half, so neither TIPO nor the quantity
        // is looked at.
        const bool produto = !f.tiposDeItem || ItemProduto(c.itens, descricao);
        if (produto) {
            printgrid::PrintBlock(grid, f.item, linha, t.Linha);
            // Summed before the next passo, so that an amount carried from this sheet includes the
            // item just printed.
            t.Soma(Numero(c.itens, "VALOR_TOTAL"));
        }
        // Another item of 300 characters at width 140 prints as 1 to 140, 141 to 280 and 281 to
        // 300; a product is cut every 40. In both cases f.pedacos limits the pieces.
        const int largura = produto ? 40 : f.larguraOutros;
        grid.Imp(t.Linha, f.colunaDescricao, rtl::Copy(descricao, 1, largura));
        // A piece is counted on the sheet it is written on: counted before
        // a break, the sheet after it would hold a line more than it has.
        for (int pedaco = 1; pedaco < f.pedacos && rtl::Length(descricao) > largura * pedaco; ++pedaco) {
            // The opening count had one line for the whole item, so the extra piece is added
            // before the break check looks at the count.
            t.CresceLinhas(1);
            passo();
            t.ContaLinhas(1);
            grid.Imp(t.Linha, f.colunaDescricao, rtl::Copy(descricao, largura * pedaco + 1, largura));
        }
        // Leaves the item's last line, so the next item does not print over it.
        passo();
    }

    int linha = t.Linha < f.notasAbaixoDe ? t.Linha + 1 : f.linhaNotas;
    Abre(c.observacoes, "sequencial_nota", seq);
    // The slices follow on without a gap: 1 to 139, 140 to 298 and 299 to 450. Text past 450 lies
    // in none of them.
    for (; !c.observacoes.Eof(); c.observacoes.Next())
        nota_saida::ImprimeTextoFatiado(grid, Texto(c.observacoes, "OBSERVACAO"), linha,
                                        {{1, 139, 6}, {140, 298, 6}, {299, 450, 6}});

    // Two lines of 150 hold the first 300 characters of the joined text; both move with the boxes
    // below them.
    const std::string corpo = JuntaLinhas(Texto(cab, "OBSERVACOES_CORPO"));
    grid.Imp(35 + f.desceQuadros, f.colunaCorpo, rtl::Copy(corpo, 1, 150));
    grid.Imp(36 + f.desceQuadros, f.colunaCorpo, rtl::Copy(corpo, 151, 150));
    printgrid::PrintBlock(grid, b.totais, d);
    printgrid::PrintBlock(grid, b.transportador, d);

    Abre(c.resumo, "SEQUENCIAL_NOTA_SAIDA", seq);
    linha = f.linhaResumo;
    if (!c.resumo.IsEmpty()) {
        grid.Imp(f.linhaResumo, f.colunaResumo,
                 "Nat. Op. Base Calculo ICMS                     Valor do ICMS  Aliquota");
        for (; !c.resumo.Eof(); c.resumo.Next())
            printgrid::PrintBlock(grid, kResumoHarvel, Linha{c.resumo}, ++linha);
        linha = f.linhaAposResumo;
    }
    if (!Nulo(cab, "OBSERVACOES_ADICIONAIS"))
        ImprimeAdicional(grid, Texto(cab, "OBSERVACOES_ADICIONAIS"), linha, f.colunaAdicional);

    if (f.vencimentos) {
        const std::string vencimentos =
            nota_saida::TextoVencimentos(seq, Numero(cab, "CODIGO_EMPRESA"), std::string());
        // Line, column and the 60-character limit are fixed here; the form only switches the line
        // on or off.
        grid.Imp(56, 5, rtl::Copy(vencimentos, 1, 60));
    }

    printgrid::PrintBlock(grid, b.legenda, LeClassificacoes(c.classificacoes, seq), f.linhaLegenda);
    printgrid::PrintBlock(grid, b.rodape, d);
}

} // namespace

// Base() makes the line the one passed to PrintBlock, so the same block prints each summary row
// one line lower. The padded widths keep the columns apart: 7 from column 2 ends at 8, before 11,
// and 12 from column 11 ends at 22, before 24. It stands outside the unnamed namespace because the
// header declares it extern.
const Block<Linha> kResumoHarvel{"resumo do ICMS", {
    {.line = Base(), .column = 2, .content = CampoLinha("CODIGO_NATUREZA_OPERACAO"), .format = {PadLeft(7)}},
    {.line = Base(), .column = 11, .content = CampoLinha("BASE_CALCULO"), .format = {Mask("#,###,##0.00"), PadLeft(12)}},
    {.line = Base(), .column = 24, .content = CampoLinha("OBSERVACAO"), .format = {PadRight(22)}},
    {.line = Base(), .column = 49, .content = CampoLinha("IMPOSTO_DEBITADO"),
     .format = {Mask("#,###,##0.00"), PadLeft(12)}},
    {.line = Base(), .column = 66, .content = CampoLinha("ALIQUOTA"), .format = {Mask("##0.00")}},
}};

void ImprimeNotasHarvel(QObject* Owner, TPrintGrid* Printer, const FormularioHarvel& f)
{
    // Queries and blocks are made once here and captured by reference, so the callback is good
    // only until this function returns.
    ConsultasDocumento consultas(f.consulta.tag, false, f.colunas, f.consulta.regimeEspecial);
    const Blocos blocos(f);
    Roteiro roteiro;
    roteiro.consulta = f.consulta;
    roteiro.geometria = {66, 166, printgrid::Seis, printgrid::S20cpp, false, false};
    roteiro.setup = f.setup;
    roteiro.confirma = true;
    roteiro.imprime = [&](Documento& d) { ImprimeNota(d, f, consultas, blocos); };
    ImprimeNotasAvulsas(Owner, Printer, roteiro);
}

std::vector<printgrid::Overrun> ExcessosHarvel(int colunas, const FormularioHarvel& f)
{
    // Measures blocks only: text written straight to the grid, such as descriptions, observations
    // and due dates, is not covered. The width is the caller's and is not taken from the geometry
    // above.
    const Blocos b(f);
    return nota_saida::Excessos(colunas, b.cabecalho, f.codigo, f.item, b.totais, b.transportador, b.riscos,
                                b.rodape, kResumoHarvel);
}

} // namespace nota_avulsa
