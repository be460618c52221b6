// zepra-host's outgoing invoices: the host writes the selected invoice keys
// into ZEPRA.CLAUSULA_IN (CHAVE 0), builds its invoice list form on the load
// of the invoice its list points at, sends the form's print components to the
// chosen output and calls the entry point with the address of its form
// variable. The layout opens and closes its own jobs.
//
//   zepra-host --key 1001 --key 1002 --output dump ex_impressao_nota_saida_harvel
//
// Form values (--set NAME=VALUE): Q_Nota_Fiscal (the invoice the list points
// at; the first key by default), NumeroNotaImpressa, NumeroInicialInformado,
// PrintDialog1 and Setup (OK or CANCEL: the answer to the form's print dialog
// and to the print component's set-up dialog, for unattended runs; without
// them the dialogs are shown).
//
// The trade bills take the same form: the text-file bills (written to the
// form's trade-bill port: --output port:PATH, or the dump's file or
// standard output) and Pelwick read invoice keys, which the host writes
// under CHAVE 0 (and 1 for Pelwick's own query); Fennick reads title keys
// under CHAVE 2, and --set CondicoesEspeciais=TEXT stands for the answer of
// an earlier run of the host form (the box is then not shown).
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/EntryKinds.h"
#include "host/Host.h"
#include "host/HostPrint.h"
#include "contract/U_Nota_Faturada.h"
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

int RunInvoiceList(host::Call& call, const std::vector<int>& chaves)
{
    const host::Options& o = call.options;
    if (o.keys.empty())
        Fail(o.entry + " needs the keys of the invoices (--key N)");
    double n = 0;
    for (const std::string& key : o.keys)
        if (!rtl::TryStrToFloat(key, n))
            Fail("invoice key " + key + " is not a number");
    double apontada = rtl::StrToFloat(o.keys.front());
    if (!rtl::TryStrToFloat(o.company, n))
        Fail("company " + o.company + " is not a number");
    const double empresa = n;
    double numero = 0, inicial = 0;
    const bool bill = host::IsTradeBill(o.entry);
    for (const auto& [name, value] : o.settings) {
        if (name == "Q_Nota_Fiscal") apontada = Number(name, value);
        else if (bill && name == "CondicoesEspeciais") continue;
        else if (name == "NumeroNotaImpressa") numero = Number(name, value);
        else if (name == "NumeroInicialInformado") inicial = Number(name, value);
        else if (name != "PrintDialog1" && name != "Setup") Fail("the invoice list form has no value " + name);
    }

    host::SetCompany(call.conn, o.company);
    for (int chave : chaves)
        host::WriteSelection(call.conn, o.keys, chave);

    // The form goes before the module is released.
    auto form = std::make_unique<TF_Nota_Faturada>();
    F_Nota_Faturada = form.get();
    form->PreparaImpressao(apontada, empresa);
    form->NumeroNotaImpressa = numero;
    form->NumeroInicialInformado = inicial;
    std::string lista;
    for (const std::string& key : o.keys)
        lista += (lista.empty() ? "" : ",") + key;
    form->ListaNotasSelecionadas = lista;
    form->PrintDialog1.Resposta = host::Answer(o, "PrintDialog1");
    for (TPrintGrid* grid : {&form->PrintGrid, &form->PrintGrid1, &form->PrintGrid2, &form->PrintGrid3,
                             &form->PrintGrid4, &form->PrintGridDup})
        host::ConfigurePrintOutput(*grid, o);
    form->PortaDuplicata = host::RawPrintOutput(o);
    if (const auto it = o.settings.find("CondicoesEspeciais"); bill && it != o.settings.end()) {
        form->CondicoesEspeciais = it->second;
        form->CondicoesEspeciaisInformadas = true;
    }
    std::unique_ptr<host::SetupAnswer> setup;
    if (const auto ok = host::Answer(o, "Setup"))
        setup = std::make_unique<host::SetupAnswer>(*ok);

    const auto entry = reinterpret_cast<TImpressaoNotaFaturada>(call.symbol);
    try {
        entry(&F_Nota_Faturada);
    } catch (const rtl::EAbort&) {
        // The layout ended the run of its own accord (a hand-over, a stop it
        // has shown, a cancelled dialog): the host shows nothing for it.
        return host::SilentAbort(o, {&form->PrintGrid, &form->PrintGrid1, &form->PrintGrid2, &form->PrintGrid3,
                                     &form->PrintGrid4, &form->PrintGridDup});
    }
    return 0;
}

int RunOutgoingInvoice(host::Call& call)
{
    return RunInvoiceList(call, {0});
}

int RunTradeBill(host::Call& call)
{
    const std::string name = host::Lower(call.options.entry);
    if (host::Has(name, "fennick"))
        return RunInvoiceList(call, {2});
    if (host::Has(name, "pelwick"))
        return RunInvoiceList(call, {1, 0});
    return RunInvoiceList(call, {0});
}

const bool registered = host::RegisterEntryKind({"outgoing invoice", host::IsOutgoingInvoice, RunOutgoingInvoice});
const bool registeredBills = host::RegisterEntryKind({"trade bill", host::IsTradeBill, RunTradeBill});

} // namespace
