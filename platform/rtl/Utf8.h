#pragma once
// Texts are UTF-8 std::string, while the Pascal routines count characters.
// These turn a text into its characters and back. A byte that is not part of
// a well-formed sequence becomes one character of its own (a lone low
// surrogate, U+DC80 to U+DCFF, which no well-formed text decodes to) and is
// written back as the same byte, so nothing read from the database is lost.
#include <cstddef>
#include <string>
#include <string_view>

namespace rtl {

// No byte above 0x7F: every byte is one character of its own.
bool IsAscii(const std::string& s);

std::u32string Utf8Decode(const std::string& s);
// The same characters, added at the end of out.
void Utf8DecodeAppend(std::u32string& out, const std::string& s);
// The byte offset `chars` characters on from the byte offset `from`, as
// Utf8Decode counts them (a malformed byte is one); at most the size.
std::size_t Utf8Avanca(const std::string& s, std::size_t from, std::size_t chars);
std::string Utf8Encode(const std::u32string& chars);
// The characters' length in 16-bit code units, as the run time's strings
// count them: one outside the Basic Multilingual Plane counts two.
std::size_t Utf16Length(std::u32string_view chars);
std::string Utf8Encode(char32_t c);

} // namespace rtl
