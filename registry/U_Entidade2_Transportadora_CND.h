#pragma once
// TF_Entidade2_Transportadora_CND: one debt-clearance certificate of the
// carrier, edited on the carrier form's qryCND; the form adds the defaults
// and the checks.
#include "registry/DialogoCND.h"

class TF_Entidade2_Transportadora_CND : public TDialogoCND {
    Q_OBJECT
public:
    explicit TF_Entidade2_Transportadora_CND(QObject* owner);
    ~TF_Entidade2_Transportadora_CND() override;
};

extern TF_Entidade2_Transportadora_CND* F_Entidade2_Transportadora_CND;
