#pragma once
// ESC/P encoder: a closed job as the bytes of an Epson-compatible dot-matrix
// printer. The bytes, in order:
//
//   job      ESC @                       reset
//            ESC ( t 3 0 1 3 0, ESC t 1  character table 1 = code page 850
//            ESC 2 | ESC 0               6 or 8 lines per inch
//            ESC C n                     page length n lines (1 to 127)
//   page     per line with text: LF until the line, then per run
//            ESC $ nL nH                 absolute column, (column - 1) times the
//                                        default character width, in 1/60 inch
//            pitch, width and attribute changes against the printer's state:
//            ESC P (10) | ESC M (12) | ESC g (15), SI / DC2 condensed on/off
//            (17 = condensed 10, 20 = condensed 12), ESC W 1/0 expanded,
//            ESC E/F bold, ESC 4/5 italic, ESC - 1/0 underline
//            the run's characters in code page 850 ("?" for what it lacks)
//            CR at the end of the line
//            FF at the end of every page, so the next page (and the next job)
//            starts at the top of a form
//
// A page longer than ESC C can say (above 127 lines) is ended with line feeds
// to the top of the next form instead of ESC C and FF. The pages and copies
// follow the printer range (copies collated).
#include <string>
#include <string_view>

#include "print/component/Page.h"

namespace printgrid {

std::string CodificaEscP(const Documento& documento, const Intervalo& intervalo);

// Code page 850, which holds every letter of Portuguese; "?" for the rest.
std::string CodificaCp850(std::u32string_view texto);

} // namespace printgrid
