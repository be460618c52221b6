#pragma once
// bsBoleto021: the slip of bank 021, the common slip with the bank's logo
// in place of its name, the bank's ASBACE key under the instructions of the
// three full parts, and no PIX QR code.
#include "billing/core/bsCobranca.h"
#include "billing/slips/bsBoleto5.h"

class TBoleto021 : public TBoleto {
public:
    TBoleto021();
};

void PreencherBoleto021(TbsTitulo& ATitulo, TBoleto021& ABoleto);
