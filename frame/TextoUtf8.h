#pragma once
// Texts are UTF-8, while the system's routines count and compare characters.
// These turn a text into its characters and back. A byte that is not part of
// a well-formed sequence is carried through unchanged, so no routine loses
// what came from the database.
#include <cstddef>
#include <string>

namespace frame::utf8 {

std::u32string Decodifica(const std::string& Texto);
std::string Codifica(const std::u32string& Caracteres);

// The number of characters of the text.
std::size_t Comprimento(const std::string& Texto);

} // namespace frame::utf8
