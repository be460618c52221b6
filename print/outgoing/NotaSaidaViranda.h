#pragma once
// What the Viranda and Orlanth outgoing invoice layouts print by the same
// rules at their own positions.
#include <functional>

#include "host/contract/U_Nota_Faturada.h"
#include "platform/db/Query.h"
#include "print/component/Placement.h"
#include "print/outgoing/U_Impressao_Nota_Saida.h"

namespace nota_saida {

namespace viranda {
// The carry texts: 43 dots at 12 cpi, the amounts at 65 and 66.
void DeTransporte(TPrintGrid& grid, int linha, double total);
void ATransportar(TPrintGrid& grid, int linha, double total);
// The free-trade-zone exemption does not apply to the row's invoice.
bool SemIsencao(const Linha& l);
// A row other than the shipment's seal, or the seal on the invoice of the
// shipment's lowest loading order: the others leave its line blank.
bool LinhaVisivel(const Linha& l);
// n "*" at a fixed line and column.
printgrid::Placement<Nota> Asteriscos(int linha, int coluna, int n);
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
} // namespace viranda

} // namespace nota_saida
