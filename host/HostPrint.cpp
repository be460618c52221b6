/*
 * Turns the command line's output and dialog answers into settings of the print components, and
 * the end of a run into an exit code. The entry kinds set the session's company and direct their
 * print components here before they call the layout. When the layout ends in rtl::EAbort, those
 * that catch it hand the same components back to learn whether something was printed. Bad values
 * end the run through Fail.
 */
#include "host/HostPrint.h"

#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

#include "platform/rtl/SysUtils.h"
#include "print/component/Connector.h"

namespace host {
namespace {

class StdoutConnector : public printgrid::Connector {
public:
    void Envia(std::string_view bytes) override
    {
        // Flushed on each call, so a failed write throws here, while the job still runs, and not
        // unnoticed at exit.
        if (std::fwrite(bytes.data(), 1, bytes.size(), stdout) != bytes.size() || std::fflush(stdout) != 0)
            throw rtl::Exception("cannot write the page dump to standard output");
    }
};

bool StartsWith(const std::string& s, std::string_view prefix)
{
    // compare stops at the end of a shorter s, so "dump" against "dump:" is merely unequal and
    // nothing throws.
    return s.compare(0, prefix.size(), prefix) == 0;
}

} // namespace

// Every job goes where the command line says, whatever preview, spooler or
// port the layout then sets, so that a demo or a test never reaches a device
// it did not name.
void ConfigurePrintOutput(TPrintGrid& grid, const Options& options)
{
    const std::string& out = options.output;
    // These two calls run for every output; each branch below then replaces just one of them.
    grid.DesviaSaida(printgrid::TFormatoSaida::Despejo, nullptr);
    grid.ImpoeSaida(printgrid::TSaidaImposta::Propriedades);
    if (out == "dump") {
        grid.DesviaSaida(printgrid::TFormatoSaida::Despejo, std::make_shared<StdoutConnector>());
    } else if (StartsWith(out, "dump:") && out.size() > 5) {
        // "dump:a.txt" opens "a.txt"; a bare "dump:" has only 5 characters and falls through to
        // Fail.
        grid.DesviaSaida(printgrid::TFormatoSaida::Despejo,
                         std::make_shared<printgrid::FileConnector>(out.substr(5), true));
    } else if (out == "preview") {
        grid.OpcoesPreview.Preview = true;
        grid.ImpoeSaida(printgrid::TSaidaImposta::Preview);
    } else if (StartsWith(out, "port:") && out.size() > 5) {
        grid.OpcoesPreview.Preview = false;
        grid.DesviaSaida(printgrid::TFormatoSaida::EscP, std::make_shared<printgrid::FileConnector>(out.substr(5)));
    } else if (out == "spool") {
        grid.OpcoesPreview.Preview = false;
        grid.ImpoeSaida(printgrid::TSaidaImposta::Gerenciador);
    } else {
        Fail("unknown output " + out + " (dump, dump:PATH, preview, port:PATH, spool)");
    }
}

// Gives 0 once one component has Entregues above 0, otherwise kStopped (3); null components are
// skipped.
int SilentAbort(const Options& o, std::initializer_list<const TPrintGrid*> grids)
{
    std::fprintf(stderr, "zepra-host: %s ended in a silent abort\n", o.entry.c_str());
    for (const TPrintGrid* grid : grids)
        if (grid && grid->Entregues > 0)
            return 0;
    return kStopped;
}

// Three results: empty when the name was not set, so the dialog is shown, true for OK, false for
// CANCEL, in either case of letters.
std::optional<bool> Answer(const Options& o, const std::string& name)
{
    const auto it = o.settings.find(name);
    if (it == o.settings.end())
        return std::nullopt;
    const std::string v = rtl::UpperCase(it->second);
    if (v != "OK" && v != "CANCEL")
        Fail("--set " + name + " takes OK or CANCEL, not \"" + it->second + "\"");
    return v == "OK";
}

void SetCompany(PGconn* conn, const std::string& company)
{
    const char* params[1] = {company.c_str()};
    PGresult* r = PQexecParams(conn, "select pkg_zepra.set_empresa($1::numeric)", 1, nullptr, params, nullptr, nullptr, 0);
    const bool ok = PQresultStatus(r) == PGRES_TUPLES_OK;
    // Copied before PQclear, which frees the message along with the result.
    const std::string err = ok ? "" : PQresultErrorMessage(r);
    PQclear(r);
    if (!ok)
        Fail("cannot set the session's company: " + err);
}

std::shared_ptr<printgrid::Connector> RawPrintOutput(const Options& options)
{
    const std::string& out = options.output;
    if (out == "dump")
        return std::make_shared<StdoutConnector>();
    if ((StartsWith(out, "dump:") || StartsWith(out, "port:")) && out.size() > 5)
        return std::make_shared<printgrid::FileConnector>(out.substr(5), StartsWith(out, "dump:"));
    // Preview and spool have no raw byte target, so the caller gets null.
    return nullptr;
}

} // namespace host

