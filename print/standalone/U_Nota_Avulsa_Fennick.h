#pragma once
// What the two Fennick stand-alone forms print alike: every selected
// invoice, of any origin, in one job on the plant's 68-line form; the
// destination from the rural property chosen on the host's form, else the
// customer's address; the number taken at print time and recorded with the
// destination's state; the item rows and the tax-group observations carried
// over further pages by the one-routine break; the body observation,
// totals, carrier and stub. The blocks the outgoing Fennick form prints at
// the same places are its own (NotaSaidaFennick); each layout gives its
// product row.
#include <vector>

#include "print/outgoing/NotaSaidaFennick.h"
#include "print/standalone/U_Impressao_Nota_Avulsa.h"

namespace nota_avulsa {

struct FormularioFennick {
    // The product row's own columns, and the tax columns the outgoing form
    // of the same kind prints at the same places.
    const printgrid::Block<nota_saida::LinhaFennick>& produto;
    const printgrid::Block<nota_saida::LinhaFennick>& impostos;
    bool ipi = false;   // the item query reads ALIQUOTA_IPI and VALOR_IPI
};

void ImprimeNotasFennick(QObject* Owner, TPrintGrid* Printer, const FormularioFennick& f);

namespace larguras {
// The form's blocks that run past its page.
std::vector<printgrid::Overrun> FormularioFennick(const nota_avulsa::FormularioFennick& f);
} // namespace larguras

} // namespace nota_avulsa
