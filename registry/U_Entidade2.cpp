#include "registry/U_Entidade2.h"

#include "frame/Quarion.h"
#include "frame/U_ZEPRA.h"
#include "platform/rtl/DateUtils.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Forms.h"

TF_Entidade2* F_Entidade2 = nullptr;

TF_Entidade2::TF_Entidade2(QObject* owner)
{
    setObjectName("F_Entidade2");
    setWindowTitle("Entidade");
    resize(800, 500);
    ui::SetOwner(this, owner);
}

TF_Entidade2::~TF_Entidade2()
{
    if (F_Entidade2 == this) F_Entidade2 = nullptr;
}

void AbreEntidade2(bool modal)
{
    const rtl::TDateTime servidor = DataHoraServidor();
    const rtl::TDateTime local = rtl::Now();
    TF_Entidade2* form = F_Entidade2;
    if (!modal) {
        // Clocks read but not compared; the list stays with its owner and
        // closing it only hides it.
        form->show();
        return;
    }
    if (servidor - 0.125 > local || servidor + 0.125 < local)
        ui::MessageDlg("Data/hora do servidor é muito diferente do computador local.", ui::mtWarning,
                       {ui::mbOK});
    else
        ui::ShowModal(*form);
    delete form;
}

void ex_entidade2(void* /*unused*/, bool modal)
{
    F_Entidade2 = new TF_Entidade2(quarion::Application());
    AbreEntidade2(modal);
}
