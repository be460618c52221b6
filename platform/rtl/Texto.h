#pragma once
// The padding rules of the printed layouts, shared by the text routines of
// the module and the placement engine of the print component, so that a
// field placed through a table pads exactly as one the layout pads itself.
// Texts are UTF-8; widths count 16-bit code units (Length), never bytes.
#include <string>
#include <vector>

namespace rtl {

// Texto without its trailing and then its leading blanks (U+0020 only).
std::string RetiraBrancos(const std::string& Texto);

// N blanks; none when N is zero or less.
std::string GeraEspacos(int N);

// Blanks for what Largura exceeds the length of the untrimmed Texto, then
// Texto without its outer blanks; never cut.
std::string PreencheEsquerda(const std::string& Texto, int Largura);

// Texto without its outer blanks, then blanks for what Largura exceeds the
// length of the untrimmed Texto; never cut.
std::string PreencheDireita(const std::string& Texto, int Largura);

// Blanks up to Largura, then Texto unchanged (no trimming, never cut).
std::string CompletaEsquerda(const std::string& Texto, int Largura);

} // namespace rtl

namespace rtl {

// Texto in lines of at most Largura code units, broken at blanks and tabs
// (the run of them at a break is dropped). A word longer than Largura, or a
// passage between quotes (' or ") with its blanks, stays whole on a line of
// its own; a quote left open runs to the end. An empty text has no line.
std::vector<std::string> WrapText(const std::string& Texto, int Largura);

} // namespace rtl
