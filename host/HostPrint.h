#pragma once
// Where zepra-host sends what a print component prints, from --output:
//   dump        the page dump on standard output
//   dump:PATH   the page dump in a file (started afresh by the first job)
//   preview     the preview window
//   port:PATH   ESC/P bytes to a device or file (PortaComunicacao)
//   spool       the spooler (CUPS)
// An unknown output ends the run with its one-line failure.
#include "host/Host.h"
#include "print/component/PrintGrid.h"

namespace host {

void ConfigurePrintOutput(TPrintGrid& grid, const Options& options);

} // namespace host
