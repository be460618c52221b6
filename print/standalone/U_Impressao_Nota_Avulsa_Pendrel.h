#pragma once
// The Pendrel plant's stand-alone invoice layout: the selection's first
// invoice written as the form's text, 36 lines a form with the printer's
// own control codes, its items, discounts and titles carried over further
// forms twelve rows at a time; the bytes go to the printer's port through
// the host's print component, and only then is the invoice marked printed.
#include "frame/Export.h"
#include "contract/U_Nota_Avulsa.h"

namespace nota_avulsa {

void impressao_nota_avulsa_pendrel(QObject* Owner, TPrintGrid* Printer);

} // namespace nota_avulsa

QUARION_ENTRY void ex_impressao_nota_avulsa_pendrel(QObject* Owner, TPrintGrid* Printer);
