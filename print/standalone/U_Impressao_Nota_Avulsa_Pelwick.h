#pragma once
// The Pelwick stand-alone invoice layout and the two plants it hands over
// to (Trumel for company 3, Ombrel for company 7): 66 lines by 166 columns
// at 12 cpi with the set-up dialog; a document not yet printed takes its
// company's next number, recorded with the customer's state in the run's
// transaction and committed once its pages are out; the items with the
// product's observation under them, carried over further sheets; a mark
// after writing.
#include <vector>

#include "frame/Export.h"
#include "contract/U_Nota_Avulsa.h"
#include "print/component/Placement.h"

namespace nota_avulsa {

void impressao_nota_avulsa_pelwick(QObject* Owner, TPrintGrid* Printer);
void impressao_nota_avulsa_trumel(QObject* Owner, TPrintGrid* Printer);
void impressao_nota_avulsa_ombrel(QObject* Owner, TPrintGrid* Printer);

// The packaging declaration under an invoice with a lot-controlled item that
// has an observation: its seven lines from line 54 at column 2.
const std::vector<std::string>& DeclaracaoEmbalagem();

namespace larguras {
// The layouts' blocks that run past a page of 166 columns.
std::vector<printgrid::Overrun> impressao_nota_avulsa_pelwick();
} // namespace larguras

} // namespace nota_avulsa

QUARION_ENTRY void ex_impressao_nota_avulsa_pelwick(QObject* Owner, TPrintGrid* Printer);
