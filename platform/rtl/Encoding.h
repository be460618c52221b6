#pragma once
// The system's single-byte code page, Windows-1252, and the byte-order
// marks by which a text file names another encoding. Texts in memory are
// UTF-8.
#include <string>

namespace rtl {

// A character the code page lacks becomes "?". The stray bytes that
// Utf8Decode keeps of a malformed text are written back as the same bytes.
std::string Utf8ToWindows1252(const std::string& utf8);
// The five bytes the code page leaves undefined stand for the control
// characters of the same number.
std::string Windows1252ToUtf8(const std::string& bytes);

// A file's bytes as text: UTF-8 after its byte-order mark EF BB BF, UTF-16
// after FF FE (little-endian) or FE FF (big-endian), otherwise Windows-1252.
std::string DecodeText(const std::string& bytes);

} // namespace rtl
