#include "print/returns/U_Nota_Devolucao_Harvel.h"

#include "platform/rtl/Format.h"

namespace nota_devolucao {
namespace {

using printgrid::Block;
using printgrid::Complete;
using printgrid::First;
using printgrid::Mask;
using printgrid::PadLeft;
using printgrid::Placement;
using printgrid::PrintBlock;

constexpr const char* kValor = "###,###,##0.00";

// The blocks of one form, from its positions.
struct Formulario {
    explicit Formulario(const ModeloHarvel& m);
    Block<Devolucao> cabecalho;
    Block<Linha> produto{"linha de produto", {}};
    Block<Linha> desconto;
    Block<Devolucao> totais;
    Block<Devolucao> transportador{"transportador", {}};
    Block<Devolucao> marcas;
};

Formulario::Formulario(const ModeloHarvel& m)
    : cabecalho(BlocoCabecalho(m.cabecalho)),
      desconto{"linha de desconto", {
          {.line = printgrid::Base(), .column = 12, .content = CampoLinha("DESCRICAO_PRODUTO"), .format = {First(40)}},
          {.line = printgrid::Base(), .column = 120, .content = CampoLinha("VALOR_DESCONTO"),
           .format = {Mask("#,0.00;0"), Complete(10)},
           .condition = [](const Linha& l) { return Numero(l.q, "VALOR_DESCONTO") > 0; }},
      }},
      totais(BlocoTotais(m.totais)),
      marcas(BlocoMarcas(m.marcas))
{
    const ColunasItem& c = m.itens;
    auto item = [&](int coluna, const char* campo, printgrid::Formats formato) {
        if (coluna > 0)
            produto.placements.push_back({.line = printgrid::Base(), .column = coluna, .content = CampoLinha(campo),
                                          .format = std::move(formato)});
    };
    item(c.codigo, "CODIGO_PRODUTO", {Mask("#######"), Complete(7)});
    item(c.descricao, "DESCRICAO_PRODUTO", {First(40)});
    item(c.peso, "PESO", {Mask("#,###,###.000"), Complete(12)});
    item(c.situacao, "CODIGO_SITUACAO_TRIBUTARIA", {});
    item(c.unidade, "CODIGO_UNIDADE_MEDIDA", {First(3)});
    item(c.quantidade, "QUANTIDADE", {Mask("00#.###"), Complete(7)});
    item(c.unitario, "VALOR_UNITARIO", {Mask(kValor), Complete(10)});
    item(c.total, "VALOR_TOTAL_PRODUTO", {Mask(kValor), Complete(10)});
    item(c.icms, "ALIQUOTA_ICMS", {Mask(c.mascaraIcms)});
    item(c.aliquotaIpi, "ALIQUOTA_IPI", {Mask("#0")});
    item(c.valorIpi, "VALOR_IPI", {Mask(kValor)});

    const ColunasTransportador& t = m.transportador;
    const ColunasVolumes& v = m.volumes;
    auto campo = [&](int linha, int coluna, printgrid::Content<Devolucao> conteudo, printgrid::Formats formato = {},
                     int estilo = 0) {
        if (coluna > 0)
            transportador.placements.push_back({.line = linha, .column = coluna, .content = std::move(conteudo),
                                                .format = std::move(formato), .style = estilo});
    };
    campo(t.linha, t.razao, Campo("RAZAO_SOCIAL_TRANSPORTADORA"));
    campo(t.linha, t.frete, Campo("TIPO_FRETE"));
    campo(t.linha, t.placa, Campo("PLACA_VEICULO"), {}, printgrid::Cpi12);
    campo(t.linha, t.cgc, Campo("CGC_TRANSPORTADORA"));
    campo(t.linha + 2, t.endereco, Campo("ENDERECO_TRANSPORTADORA"));
    campo(t.linha + 2, t.cidade, Campo("CIDADE_TRANSPORTADORA"));
    campo(t.linha + 2, t.uf, Campo("UF_TRANSPORTADORA"));
    campo(t.linha + 2, t.inscricao, Campo("INSCRICAO_ESTADUAL_TRANSP"));
    campo(v.linha, v.quantidade, Campo("QUANTIDADE_VOLUMES"));
    campo(v.linha, v.especie, Campo("ESPECIE_VOLUMES"));
    campo(v.linha, v.marca, "HARVEL");
    campo(v.linha, v.bruto, Campo("PESO_BRUTO"), {Mask("#,##0.000"), PadLeft(9)});
    campo(v.linha, v.liquido, Campo("PESO_LIQUIDO"), {Mask("#,##0.000"), PadLeft(9)});
}

void ImprimeDevolucao(const ModeloHarvel& m, const Formulario& f, Devolucao& d, db::TQuery& itens,
                      db::TQuery& referencias)
{
    TPrintGrid& grid = d.grid;
    PrintBlock(grid, f.cabecalho, d);
    Abre(itens, Numero(d.cab, "ID_DEVOLUCAO_CLIENTE"));
    d.folhas = ContaFolhas(itens, m.regra);

    nota_saida::Transporte transporte(m.regra, itens.RecordCount());
    auto quebra = [&](int folha) {
        d.folha = folha;
        PrintBlock(grid, f.marcas, d);
        grid.Imp(m.folha.linha, m.folha.coluna, nota_saida::TextoFolha(folha, d.folhas, true));
        grid.ImpF(m.canhoto.linha, m.canhoto.coluna, NumeroDocumento(d.numero), printgrid::Expandido);
        grid.NovaPagina();
        PrintBlock(grid, f.cabecalho, d);
    };
    for (itens.First(); !itens.Eof(); itens.Next()) {
        transporte.AntesDaLinha(&grid);
        if (!Nulo(itens, "CODIGO_PRODUTO"))
            PrintBlock(grid, f.produto, Linha{itens}, transporte.Linha);
        else if (Nulo(itens, "OBSERVACAO"))
            PrintBlock(grid, f.desconto, Linha{itens}, transporte.Linha);
        else
            PrintTextLines(grid, Texto(itens, "OBSERVACAO"), transporte.Linha, 2);
        transporte.DepoisDaLinha(Numero(itens, "VALOR_TOTAL_PRODUTO"), &grid, quebra);
    }

    PrintBlock(grid, f.totais, d);
    PrintBlock(grid, f.transportador, d);
    ImprimeReferencias(grid, referencias, 53, 23);
    if (d.folhas > 1)
        grid.Imp(m.folha.linha, m.folha.coluna, nota_saida::TextoFolha(d.folhas, d.folhas, false));
    grid.ImpF(m.canhoto.linha, m.canhoto.coluna, NumeroDocumento(d.numero), printgrid::Expandido);
}

} // namespace

std::vector<printgrid::Overrun> Excessos(const ModeloHarvel& modelo, int colunas)
{
    const Formulario f(modelo);
    return nota_saida::Excessos(colunas, f.cabecalho, f.produto, f.desconto, f.totais, f.transportador, f.marcas);
}

void ImprimeDevolucoesHarvel(TF_Devolucao_Nota_Saida& Form, TPrintGrid& grid, const ModeloHarvel& modelo,
                             std::function<double(Devolucao&)> numero)
{
    const Formulario formulario(modelo);
    db::TQuery itens("Data_Base");
    MontaItens(itens, modelo.tag, {.observacoes = true, .ipi = modelo.ipi});
    Roteiro roteiro;
    roteiro.consulta.tag = modelo.tag;
    roteiro.numero = std::move(numero);
    roteiro.imprime = [&](Devolucao& d, db::TQuery& referencias) {
        ImprimeDevolucao(modelo, formulario, d, itens, referencias);
    };
    ImprimeDevolucoes(Form, grid, roteiro);
}

} // namespace nota_devolucao
