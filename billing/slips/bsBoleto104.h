#pragma once
// bsBoleto104: the slip of bank 104, the common slip with the bank's logo
// alone in each part, the digitable line always atop the payer receipt and
// the bank's customer-service note at its foot, the bank's own captions, and
// neither PIX QR code nor CIP cell.
#include "billing/core/bsCobranca.h"
#include "billing/slips/bsBoleto5.h"

class TBoleto104 : public TBoleto {
public:
    TBoleto104();
};

void PreencherBoleto104(TbsTitulo& ATitulo, TBoleto104& ABoleto);
