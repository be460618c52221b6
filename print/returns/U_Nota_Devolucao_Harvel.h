#pragma once
// The return layouts of the Harvel forms: one composition at the positions
// of each form. Harvel's positions are the defaults; the Sorbel and
// Quintaro forms give only where theirs differ. A return takes as many
// sheets as its item rows need, each sheet break closing the sheet with the
// carried total, the continuation marks, the sheet line and the number.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "print/outgoing/PaginaDocumento.h"
#include "print/returns/U_Impressao_Nota_Devolucao.h"

namespace nota_devolucao {

// The item row's columns; 0: not printed.
struct ColunasItem {
    int codigo = 2, descricao = 12, peso = 55, situacao = 75, unidade = 81, quantidade = 87;
    int unitario = 100, total = 120, icms = 136;
    const char* mascaraIcms = "#0.0";
    int aliquotaIpi = 0, valorIpi = 0;
    int letrasDescricao = 40;
};

// The carrier's two lines, two apart.
struct ColunasTransportador {
    int linha = 44;
    int razao = 2, frete = 98, placa = 102, cgc = 128;
    int endereco = 2, cidade = 82, uf = 120, inscricao = 128;
};

// The volumes line; weights 0: not printed.
struct ColunasVolumes {
    int linha = 48;
    int quantidade = 12, especie = 20, marca = 50, bruto = 96, liquido = 118;
    const char* mascaraPeso = "#,##0.000";
    int larguraPeso = 9;       // 0: not padded
};

struct ModeloHarvel {
    const char* tag = "";      // the statements' marker
    bool ipi = false;          // the item rows' IPI (the item query's)
    PosicoesCabecalho cabecalho{};
    ColunasItem itens{};
    int totais = 39;
    ColunasTransportador transportador{};
    ColunasVolumes volumes{};
    Posicao folha{56, 2};      // the sheet line, continued or last
    Posicao canhoto{62, 144};  // the number in the stub
    Marcas marcas{};
    nota_saida::RegraTransporte regra{.linhasPorFolha = 14, .linhaInicial = 19, .limiteLinhas = 13,
                                      .linhaAposQuebra = 20};
};

// The run of a Harvel-form layout; numero draws a return's number (none:
// NOTA_ENTRADA).
void ImprimeDevolucoesHarvel(TF_Devolucao_Nota_Saida& Form, TPrintGrid& grid, const ModeloHarvel& modelo,
                             std::function<double(Devolucao&)> numero = {});

// The placements of a form's blocks that run past a page of colunas columns.
std::vector<printgrid::Overrun> Excessos(const ModeloHarvel& modelo, int colunas);

// The single-sheet Harvel-form layouts (Kestrune, Bexlon): one page a
// return with every item on it, the return's remark, the entry invoice's
// tax entries, and a number drawn at print time where the forms carry none.
struct ModeloPaginaUnica {
    nota_saida::Pagina pagina{.colunas = 166, .gerenciador = true};
    // An entry invoice in 'C' takes a drawn number and is recorded (else it
    // keeps its own and is not).
    bool registraCancelada = false;
    bool substituicao = false;       // the substitution base and value in the totals
    PosicoesCabecalho cabecalho{};   // the stub's number too
    ColunasItem itens{};
    int primeiraLinha = 22;
    Posicao observacao{36, 11};      // and the line below
    int totais = 40;
    std::array<int, 5> colunasTotais{12, 44, 80, 110, 138};
    ColunasTransportador transportador{};
    ColunasVolumes volumes{};
    Posicao tributos{52, 4};         // the title; the entries from the line below
};

void ImprimeDevolucoesPaginaUnica(TF_Devolucao_Nota_Saida& Form, TPrintGrid& grid, const ModeloPaginaUnica& modelo);
std::vector<printgrid::Overrun> Excessos(const ModeloPaginaUnica& modelo);

// The Sorbel layout, which the Harvel layout hands company 6 to (its own unit).
void impressao_nota_devolucao_sorbel(TF_Devolucao_Nota_Saida* Owner, TPrintGrid* PrintGrid);

} // namespace nota_devolucao
