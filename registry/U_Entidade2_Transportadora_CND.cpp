/*
 * Builds the certificate dialog on the open carrier form's data source, so that form must exist
 * first, and publishes the newest dialog in a global that its own destructor clears.
 */
#include "registry/U_Entidade2_Transportadora_CND.h"

#include "platform/ui/Forms.h"
#include "registry/TransportadoraAberta.h"

TF_Entidade2_Transportadora_CND* F_Entidade2_Transportadora_CND = nullptr;

TF_Entidade2_Transportadora_CND::TF_Entidade2_Transportadora_CND(QObject* owner)
    : TDialogoCND(TransportadoraAberta->DsCNDTransportadora(), "F_Entidade2_Transportadora_CND", "ID_TRANSPORTADORA_CND")
{
    ui::SetOwner(this, owner);
    F_Entidade2_Transportadora_CND = this;
}

TF_Entidade2_Transportadora_CND::~TF_Entidade2_Transportadora_CND()
{
    if (F_Entidade2_Transportadora_CND == this) F_Entidade2_Transportadora_CND = nullptr;
}
