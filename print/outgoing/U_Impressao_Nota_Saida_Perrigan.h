#pragma once
// The Perrigan outgoing invoice layout.
#include <string>
#include <vector>

#include "host/contract/U_Nota_Faturada.h"
#include "platform/db/Query.h"
#include "print/component/Placement.h"

namespace nota_saida {

void impressao_nota_saida_perrigan(TF_Nota_Faturada*& Form);

namespace perrigan {
// The columns of the form: every placement of the layout prints.
constexpr int kColunas = 136;
// The header query over NotasSelecionadas, before the selection and the order.
std::string SqlDocumentos();

// What the Pelwick layout reads alike.
// The order of the invoice nota: the one of its first general or extra
// shipment item, so that a second such item does not repeat the invoice.
std::string PedidoDoRomaneio(const std::string& nota);
// The carrier's tax number from its entity in the mask of the entity's
// kind; without one, CGC_TRANSPORTADORA in the company mask (an empty one
// gives the separators alone). tag follows the query's SELECT.
std::string DocumentoTransportadora(db::TQuery& cab, const std::string& tag);
} // namespace perrigan

namespace larguras {
std::vector<printgrid::Overrun> impressao_nota_saida_perrigan(int colunas);
} // namespace larguras

} // namespace nota_saida
