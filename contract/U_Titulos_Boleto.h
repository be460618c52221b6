#pragma once
// The host's titles dataset of the bank slips: the receivable titles whose
// keys the host wrote into ZEPRA.CLAUSULA_IN with CHAVE = 2, in key order,
// with the customer, the payee's tax number, the collection kind's fee and
// note, and the bank number of the run's first slip as a column. The slip
// layouts open it when it is closed and walk it.
#include "platform/db/Query.h"

// The dataset's SQL with :numero_primeiro_boleto bound; left closed.
void PreparaTitulosBoleto(db::TQuery& Titulos, double NumeroPrimeiroBoleto);

// What the slip entry points take: the addresses of the host's variables of
// the titles dataset and of its print component.
namespace printgrid {
class TPrintGrid;
}
extern "C" {
using TImprimeBoletos = void (*)(db::TQuery** Titulos, printgrid::TPrintGrid** Printer);
}
