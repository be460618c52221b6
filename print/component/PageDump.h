#pragma once
// The page dump: a job as plain UTF-8 text, for tests and the command line.
//
//   PrintGrid page dump: 44 lines x 142 columns, 6 lines per inch, default style 64 (17cpi)
//      |         1         2         3 ...       (tens of the column number)
//      |1234567890123456789012345678901234 ...   (units)
//   === page 1 of 2 ===
//   001|
//   002|   NOTA 123
//   ...
//   044|
//   045!a text past the page length            ('!' instead of '|')
//   --- styles of page 1 ---
//   002 004-011 65 bold 17cpi
//   === end of page 1 ===
//
// Every page shows every line from 1 to the page length (or to its last text
// when that lies further down), each with its three-digit number and trailing
// blanks cut; a text shows at its line and column, whatever its pitch, one
// character per column. The style list names, in line and column order, each
// run of a style other than the default style: line, first and last column,
// the style bits and their names. Every page of the job is dumped: copies and
// page range are the printer's business.
#include <string>

#include "print/component/Page.h"

namespace printgrid {

std::string DespejaDocumento(const Documento& documento);

} // namespace printgrid
