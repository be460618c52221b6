#pragma once
// The road both Fennick return layouts take on the plant's 68-line form
// (U_Impressao_Nota_Devolucao_Fennick, U_ImpressaoNotaDevolucaoFennickNovo
// give their item rows), and its carry-forward, which the Perrigane form
// takes at its own places.
#include <functional>
#include <string>
#include <vector>

#include "contract/U_Devolucao_Nota_Saida.h"
#include "print/component/Placement.h"
#include "print/outgoing/NotaSaidaFennick.h"

namespace nota_devolucao {

// The run of a Fennick form: its item row, and whether it reads the items' IPI.
void ImprimeDevolucoesFennick(TF_Devolucao_Nota_Saida& Form, TPrintGrid& grid,
                              const printgrid::Block<nota_saida::LinhaFennick>& produto, bool ipi);

// The carry-forward of the Fennick forms over a return's open item query,
// Fennick's limits unless given: a page's item lines from the line after
// linhaInicial, an item's ICMS observation on the line below it; past the
// estimate's one page, a page holding cheia item lines (one less below a
// brought-forward total) closes with "A TRANSPORTAR" and quebra.
struct TransporteFennick {
    int linhaInicial = 18;
    int cheia = 19;
    int porEstimativa = 20;          // the estimate's lines a page
    bool estimaObservacoes = true;   // an item with an observation counts two lines
    int colunaObservacao = 33;
    int colunaDeTransporte = 32;
    int colunaATransportar = 32;
};
void ImprimeItensFennick(TPrintGrid& grid, db::TQuery& itens, const TransporteFennick& t,
                         const printgrid::Block<nota_saida::LinhaFennick>& produto, const std::function<void()>& quebra);

// A postcode of eight digits cut 5-3 ("13010-100"), however stored; any other as stored.
std::string CepCortado(const std::string& cep);

namespace larguras {
// The form's blocks that run past its page; each layout adds its item row.
std::vector<printgrid::Overrun> fennick(int colunas);
} // namespace larguras

} // namespace nota_devolucao
