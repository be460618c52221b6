// zepra-host's stand-alone service invoices: the host writes the selected
// invoice keys into ZEPRA.CLAUSULA_IN with CHAVE 3 (no key: an empty
// selection), sets the session's company, builds its stand-alone invoice
// form in F_Nota_Avulsa, sends the form's print component to the chosen
// output and calls the entry point with the form and its print component.
//
//   zepra-host --key 33101 --set Setup=OK --output dump ex_impressao_nota_saida_avulsa_servico_Tornabys
//
// Form values (--set NAME=VALUE): PrintDialog1 and Setup (OK or CANCEL: the
// answers to the form's print dialog and to the print component's set-up
// dialog, for unattended runs; without them the dialogs are shown).
#include <cstdio>
#include <memory>
#include <string>

#include "host/EntryKinds.h"
#include "host/Host.h"
#include "host/HostPrint.h"
#include "contract/U_Nota_Avulsa.h"
#include "platform/rtl/SysUtils.h"

namespace {

using host::Fail;

int RunServiceInvoice(host::Call& call)
{
    const host::Options& o = call.options;
    double n = 0;
    for (const std::string& key : o.keys)
        if (!rtl::TryStrToFloat(key, n))
            Fail("invoice key " + key + " is not a number");
    if (!rtl::TryStrToFloat(o.company, n))
        Fail("company " + o.company + " is not a number");
    for (const auto& [name, value] : o.settings)
        if (name != "PrintDialog1" && name != "Setup")
            Fail("the stand-alone invoice form has no value " + name);

    host::SetCompany(call.conn, o.company);
    host::WriteSelection(call.conn, o.keys, 3);

    // The form goes before the module is released.
    auto form = std::make_unique<TF_Nota_Avulsa>();
    F_Nota_Avulsa = form.get();
    form->PrintDialog1.Resposta = host::Answer(o, "PrintDialog1");
    host::ConfigurePrintOutput(form->PrintGrid, o);
    std::unique_ptr<host::SetupAnswer> setup;
    if (const auto ok = host::Answer(o, "Setup"))
        setup = std::make_unique<host::SetupAnswer>(*ok);

    using Entry = void (*)(TF_Nota_Avulsa*, TPrintGrid*);
    const auto entry = reinterpret_cast<Entry>(call.symbol);
    try {
        entry(form.get(), &form->PrintGrid);
    } catch (const rtl::EAbort&) {
        // A cancelled set-up dialog: the host shows nothing for it.
        return host::SilentAbort(o, {&form->PrintGrid});
    }
    return 0;
}

const bool registered = host::RegisterEntryKind({"service invoice", host::IsServiceInvoice, RunServiceInvoice});

} // namespace
