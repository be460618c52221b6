#pragma once
// Where zepra-host sends what a print component prints, from --output:
//   dump        the page dump on standard output
//   dump:PATH   the page dump in a file (started afresh by the first job)
//   preview     the preview window
//   port:PATH   ESC/P bytes to a device or file (PortaComunicacao)
//   spool       the spooler (CUPS)
// An unknown output ends the run with its one-line failure.
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>

#include "host/Host.h"
#include "print/component/Connector.h"
#include "print/component/PrintDialogs.h"
#include "print/component/PrintGrid.h"

namespace host {

void ConfigurePrintOutput(TPrintGrid& grid, const Options& options);

// Where bytes written by a layout itself go (the text-file trade bills): the
// file or standard output of a dump, or the port; none for the preview and
// the spooler.
std::shared_ptr<printgrid::Connector> RawPrintOutput(const Options& options);

// The answer a --set NAME=OK|CANCEL gives a dialog; none when not set.
std::optional<bool> Answer(const Options& o, const std::string& name);

// The set-up dialog answered by the command line; every other window is shown.
class SetupAnswer : public printgrid::PrintDialogs {
public:
    explicit SetupAnswer(bool ok) : ok_(ok) { printgrid::PrintDialogs::Substitui(this); }
    ~SetupAnswer() override { printgrid::PrintDialogs::Substitui(nullptr); }
    bool Setup(printgrid::EscolhaSetup&) override { return ok_; }

private:
    bool ok_;
};

// A run the layout ended in a silent abort: one line on standard error, and
// the exit status: 0 when a job of the grids reached its output (a hand-over
// that printed), else kStopped (a refusal it has shown, a cancelled dialog).
int SilentAbort(const Options& o, std::initializer_list<const TPrintGrid*> grids);

// The session's current company (pkg_zepra.set_empresa).
void SetCompany(PGconn* conn, const std::string& company);

} // namespace host
