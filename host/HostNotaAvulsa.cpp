// zepra-host's stand-alone invoices: the host writes the selected invoice
// keys into ZEPRA.CLAUSULA_IN (CHAVE 0; no key: an empty selection), sets the
// session's company, builds its stand-alone invoice form in F_Nota_Avulsa,
// sends the form's print component to the chosen output and calls the entry
// point with the form as owner and its print component. The layout opens
// and closes its own job.
//
//   zepra-host --key 31001 --set Setup=OK --output dump ex_impressao_nota_avulsa_dunmere_fardel
//
// Form values (--set NAME=VALUE): PrintDialog1 and Setup (OK or CANCEL: the
// answers to the form's print dialog and to the print component's set-up
// dialog, for unattended runs; without them the dialogs are shown),
// PropriedadeNotaAvulsa (the rural property's id, 0 for none).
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

int RunStandaloneInvoice(host::Call& call)
{
    const host::Options& o = call.options;
    double n = 0;
    for (const std::string& key : o.keys)
        if (!rtl::TryStrToFloat(key, n))
            Fail("invoice key " + key + " is not a number");
    if (!rtl::TryStrToFloat(o.company, n))
        Fail("company " + o.company + " is not a number");
    double propriedade = 0;
    for (const auto& [name, value] : o.settings) {
        if (name == "PropriedadeNotaAvulsa") {
            if (!rtl::TryStrToFloat(value, propriedade))
                Fail("--set " + name + " needs a number, not \"" + value + "\"");
        } else if (name != "PrintDialog1" && name != "Setup") {
            Fail("the stand-alone invoice form has no value " + name);
        }
    }

    host::SetCompany(call.conn, o.company);
    host::WriteSelection(call.conn, o.keys, 0);

    // The form goes before the module is released.
    auto form = std::make_unique<TF_Nota_Avulsa>();
    F_Nota_Avulsa = form.get();
    form->PropriedadeNotaAvulsa = propriedade;
    form->PrintDialog1.Resposta = host::Answer(o, "PrintDialog1");
    host::ConfigurePrintOutput(form->PrintGrid, o);
    std::unique_ptr<host::SetupAnswer> setup;
    if (const auto ok = host::Answer(o, "Setup"))
        setup = std::make_unique<host::SetupAnswer>(*ok);

    const auto entry = reinterpret_cast<TImpressaoNotaAvulsa>(call.symbol);
    try {
        entry(form.get(), &form->PrintGrid);
    } catch (const rtl::EAbort&) {
        // The layout ended the run of its own accord (a stop it has shown, a
        // cancelled dialog, a hand-over): the host shows nothing for it.
        return host::SilentAbort(o, {&form->PrintGrid});
    }
    return 0;
}

const bool registered = host::RegisterEntryKind({"stand-alone invoice", host::IsStandaloneInvoice, RunStandaloneInvoice});

} // namespace
