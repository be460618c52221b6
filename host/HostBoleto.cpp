// zepra-host's bank slips: the host writes the selected title keys into
// ZEPRA.CLAUSULA_IN (CHAVE 2), prepares its titles dataset with the bank
// number of the first slip, sends its print component to the chosen output
// and calls the entry point with the addresses of its dataset and component
// variables. The layout opens and closes its own job.
//
//   zepra-host --key 34001 --key 34002 --set numero_primeiro_boleto=1500 --set Setup=OK
//              --output dump ex_imprime_boletos_nota_saida_bradesco
//
// Values (--set NAME=VALUE): numero_primeiro_boleto (0 unless set), Setup
// (OK or CANCEL: the answer to the print component's set-up dialog, for
// unattended runs; without it the dialog is shown).
#include <cstdio>
#include <memory>
#include <string>

#include "host/EntryKinds.h"
#include "host/Host.h"
#include "host/HostPrint.h"
#include "contract/U_Titulos_Boleto.h"
#include "platform/rtl/SysUtils.h"

namespace {

using host::Fail;

int RunBankSlips(host::Call& call)
{
    const host::Options& o = call.options;
    double n = 0;
    for (const std::string& key : o.keys)
        if (!rtl::TryStrToFloat(key, n))
            Fail("title key " + key + " is not a number");
    double primeiro = 0;
    for (const auto& [name, value] : o.settings) {
        if (name == "numero_primeiro_boleto") {
            if (!rtl::TryStrToFloat(value, primeiro))
                Fail("--set " + name + " needs a number, not \"" + value + "\"");
        } else if (name != "Setup") {
            Fail("the titles dataset has no value " + name);
        }
    }

    host::SetCompany(call.conn, o.company);
    host::WriteSelection(call.conn, o.keys, 2);

    // Both go before the module is released.
    auto titulos = std::make_unique<db::TQuery>("Data_Base");
    auto grid = std::make_unique<TPrintGrid>();
    PreparaTitulosBoleto(*titulos, primeiro);
    host::ConfigurePrintOutput(*grid, o);
    std::unique_ptr<host::SetupAnswer> setup;
    if (const auto ok = host::Answer(o, "Setup"))
        setup = std::make_unique<host::SetupAnswer>(*ok);

    db::TQuery* titulosVar = titulos.get();
    TPrintGrid* gridVar = grid.get();
    const auto entry = reinterpret_cast<TImprimeBoletos>(call.symbol);
    try {
        entry(&titulosVar, &gridVar);
    } catch (const rtl::EAbort&) {
        // A cancelled set-up dialog: the layout wrote nothing.
        return host::SilentAbort(o, {grid.get()});
    }
    return 0;
}

const bool registered = host::RegisterEntryKind({"bank slip", host::IsBankSlip, RunBankSlips});

} // namespace
