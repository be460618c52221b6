#pragma once
// bsBoleto5SemRegistro: the slip of bank 399's unregistered collection
// ("CNR"): the common slip's parts and cells in the older wording ("Cedente",
// "Sacado"), an instalment cell beside the due date, a payer receipt of rows
// of its own with the beneficiary's address in two lines, two logo images a
// part, and neither PIX QR code, CIP cell nor beneficiary-address line.
#include "billing/core/bsCobranca.h"
#include "billing/slips/bsBoleto5.h"

class TBoletoSemRegistro : public TBoleto {
public:
    TBoletoSemRegistro();
};

void PreencherBoletoSemRegistro(TbsTitulo& ATitulo, TBoletoSemRegistro& ABoleto);
