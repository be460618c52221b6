#pragma once
// What the Viranda and Orlanth outgoing invoice layouts print by the same
// rules at their own positions.
#include <functional>
#include <initializer_list>

#include "contract/U_Nota_Faturada.h"
#include "platform/db/Query.h"
#include "print/component/Placement.h"
#include "print/outgoing/U_Impressao_Nota_Saida.h"

namespace nota_saida {

namespace viranda {
// The carry texts: 43 dots, the amounts at 65 and 66, in a style (0: the
// page's own); the invoices' at 12 cpi.
void DeTransporteEm(TPrintGrid& grid, int linha, double total, int estilo);
void ATransportarEm(TPrintGrid& grid, int linha, double total, int estilo);
void DeTransporte(TPrintGrid& grid, int linha, double total);
void ATransportar(TPrintGrid& grid, int linha, double total);
// A sheet that continues: the blocks that close it, in order, then the next
// page and the header once more.
template <class Ctx>
void ViraFolha(TPrintGrid& grid, const Ctx& ctx, std::initializer_list<const printgrid::Block<Ctx>*> fecho,
               const printgrid::Block<Ctx>& cabecalho)
{
    for (const printgrid::Block<Ctx>* bloco : fecho)
        printgrid::PrintBlock(grid, *bloco, ctx);
    grid.NovaPagina();
    printgrid::PrintBlock(grid, cabecalho, ctx);
}
// The free-trade-zone exemption does not apply to the row's invoice.
bool SemIsencao(const Linha& l);
// A row other than the shipment's seal, or the seal on the invoice of the
// shipment's lowest loading order: the others leave its line blank.
bool LinhaVisivel(const Linha& l);
// An amount of the header in "###,###,##0.00" to 10; the freight likewise.
std::function<rtl::Variant(const Nota&)> Valor10(const char* campo);
rtl::Variant Frete10(const Nota& n);
// The carrier's tax number in its kind's mask, one without digits as stored.
rtl::Variant DocumentoTransportadoraDaNota(const Nota& n);
bool InscricaoTransportadora(const Nota& n);
bool Estrangeiro(const Nota& n);

// One title of Q_Fatura at its position of the line (1 to porLinha).
struct Parcela {
    db::TQuery& q;
    int posicao = 1;
};
// The invoice's titles from linha, porLinha a line, each through bloco.
void ImprimeParcelas(TF_Nota_Faturada& Form, double seq, int linha, int porLinha,
                     const printgrid::Block<Parcela>& bloco);

// What a form of the family prints where: the one routine below composes
// every invoice of it.
struct Forma {
    const printgrid::Block<Nota>& cabecalho;       // every sheet
    const printgrid::Block<Nota>* primeiraFolha;   // the first sheet only; none: the header holds it all
    int linhaParcelas = 0;
    int parcelasPorLinha = 0;
    const printgrid::Block<Parcela>& parcela;
    const Itens& itens;
    const printgrid::Block<Nota>& continuacao;     // a sheet that continues, before its foot
    const printgrid::Block<Nota>& rodape;          // every sheet's foot
    // The line the NCM pairs start on (one further on several sheets), and
    // what the form prints between the items and the totals, moving it.
    int linhaNcm = 0;
    std::function<void(Nota&, int& linha)> observacoes = {};
    const printgrid::Block<Nota>& totais;
    const printgrid::Block<Nota>& transportador;
    const printgrid::Block<Ncm>* ncm;              // none: one pair a line, the first eight
};
// The current invoice of Q_Imprime_Nota: header, titles, item rows with the
// carry-forward break (each full sheet closed by its continuation box and
// foot, the next opened by the header whole), what follows the items, the
// totals, the carrier, the NCM pairs and the last foot.
void ImprimeNota(TF_Nota_Faturada& Form, const Forma& forma);
} // namespace viranda

} // namespace nota_saida
