// zepra-host's returns: the host writes the selected return keys into
// ZEPRA.CLAUSULA_IN (CHAVE 0), sets the session's company, builds its return
// list form standing on the return its list points at, gives it the chosen
// rural property, builds its own print component (66 lines of 80 columns, 6
// lines per inch, 10 cpi, through the spooler to "LPT1") sent to the chosen
// output, and calls the entry point with the form and the component. The
// layout opens and closes its own job.
//
//   zepra-host --key 1001 --key 1002 --set PrintDialog1=OK --output dump ex_impressao_nota_devolucao_harvel
//
// Form values (--set NAME=VALUE): Q_Devolucao (the return the list points
// at; the first key by default), PropriedadeDevolucao (the rural property's
// id, 0 for none), PrintDialog1 and Setup (OK or CANCEL: the answers to the
// form's print dialog and to the print component's set-up dialog, for
// unattended runs; without them the dialogs are shown).
#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "host/EntryKinds.h"
#include "host/Host.h"
#include "host/HostPrint.h"
#include "contract/U_Devolucao_Nota_Saida.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/SysUtils.h"

namespace {

using host::Fail;

double Number(const std::string& name, const std::string& value)
{
    double n = 0;
    if (!rtl::TryStrToFloat(value, n))
        Fail("--set " + name + " needs a number, not \"" + value + "\"");
    return n;
}

int RunReturnInvoice(host::Call& call)
{
    const host::Options& o = call.options;
    if (o.keys.empty())
        Fail(o.entry + " needs the keys of the returns (--key N)");
    double n = 0;
    for (const std::string& key : o.keys)
        if (!rtl::TryStrToFloat(key, n))
            Fail("return key " + key + " is not a number");
    if (!rtl::TryStrToFloat(o.company, n))
        Fail("company " + o.company + " is not a number");
    double apontada = rtl::StrToFloat(o.keys.front());
    double propriedade = 0;
    for (const auto& [name, value] : o.settings) {
        if (name == "Q_Devolucao") apontada = Number(name, value);
        else if (name == "PropriedadeDevolucao") propriedade = Number(name, value);
        else if (name != "PrintDialog1" && name != "Setup") Fail("the return list form has no value " + name);
    }
    const std::optional<bool> dialogo = host::Answer(o, "PrintDialog1");
    const std::optional<bool> setupOk = host::Answer(o, "Setup");

    host::SetCompany(call.conn, o.company);
    host::WriteSelection(call.conn, o.keys, 0);

    // The form and the component go before the module is released.
    auto form = std::make_unique<TF_Devolucao_Nota_Saida>();
    if (!form->ApontaDevolucao(apontada))
        Fail("the return list has no return " + rtl::FloatToStr(apontada));
    form->PropriedadeDevolucao = propriedade;
    form->PrintDialog1.Resposta = dialogo;
    auto grid = std::make_unique<TPrintGrid>();
    grid->TamanhoQteLinhas = 66;
    grid->TamanhoQteColunas = 80;
    grid->TamanhoQteLPP = printgrid::Seis;
    grid->FonteTamanhoPadrao = printgrid::S10cpp;
    grid->UsaGerenciadorImpr = true;
    grid->OpcoesPreview.Preview = false;
    grid->PortaComunicacao = "LPT1";
    host::ConfigurePrintOutput(*grid, o);
    std::unique_ptr<host::SetupAnswer> setup;
    if (setupOk)
        setup = std::make_unique<host::SetupAnswer>(*setupOk);

    const auto entry = reinterpret_cast<TImpressaoNotaDevolucao>(call.symbol);
    try {
        entry(form.get(), grid.get());
    } catch (const rtl::EAbort&) {
        // The layout ended the run of its own accord (a hand-over, a stop it
        // has shown, a cancelled dialog): the host shows nothing for it.
        return host::SilentAbort(o, {grid.get()});
    }
    return 0;
}

const bool registered = host::RegisterEntryKind({"return invoice", host::IsReturnInvoice, RunReturnInvoice});

} // namespace
