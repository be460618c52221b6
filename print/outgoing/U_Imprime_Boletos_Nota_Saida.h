#pragma once
// The pre-printed bank slips of the outgoing invoices' titles: Banco do
// Brasil, Bradesco, Credinosp, Real and the Bexlon plant's own form (units
// U_Imprime_Boletos_Nota_Saida_Banco_do_Brasil, _Bradesco, _Credinosp,
// _Real and U_Impressao_Boleto_Bexlon). One slip a page, one job a run;
// each title gets the running bank number, which starts at the dataset's
// numero_primeiro_boleto. Each form is a placement table; they share the run.
//
// The run asks the set-up dialog before anything is written. Numbers and
// marks ('I') are then one unit that commits only once the pages are out: a
// cancel, a failure or a preview writes nothing and leaves no job open.
#include "platform/db/Query.h"
#include "print/component/PrintGrid.h"

namespace boletos {

void imprime_boletos_nota_saida_banco_do_brasil(db::TQuery*& Titulos, TPrintGrid*& Printer);
void imprime_boletos_nota_saida_bradesco(db::TQuery*& Titulos, TPrintGrid*& Printer);
void imprime_boletos_nota_saida_credinosp(db::TQuery*& Titulos, TPrintGrid*& Printer);
void imprime_boletos_nota_saida_real(db::TQuery*& Titulos, TPrintGrid*& Printer);
void impressao_boleto_bexlon(db::TQuery*& Titulos, TPrintGrid*& Printer);

} // namespace boletos
