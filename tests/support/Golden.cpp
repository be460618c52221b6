/*
 * Compares what tests produce with stored files and picks pages and lines out of page dumps. Both
 * comparisons go through Prepare, which in update mode first writes the new content and then loads
 * the file like any other run. Only when the contents differ do they search for the place to
 * report. The dump helpers work on the text alone, by its page headings and line numbers.
 */
#include "tests/support/Golden.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace golden {
namespace {

std::filesystem::path PathOf(const std::string& name)
{
    return std::filesystem::path(QUARION_FIXTURES_DIR) / name;
}

bool Updating()
{
    const char* v = std::getenv("UPDATE_GOLDEN");
    return v && std::string(v) == "1";
}

// False when the file is missing.
bool Read(const std::filesystem::path& path, std::string& content)
{
    // Opened here only to tell a missing file from an empty one, since ReadFile gives an empty
    // string for both.
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    content = ReadFile(path);
    return true;
}

::testing::AssertionResult Prepare(const std::string& got, const std::string& name, std::string& expected)
{
    const auto path = PathOf(name);
    // The file just written is read back below, so an update run still fails when the write did
    // not produce a file.
    if (Updating()) {
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << got;
    }
    if (!Read(path, expected))
        return ::testing::AssertionFailure()
            << "golden " << path << " is missing; run with UPDATE_GOLDEN=1 to write it";
    return ::testing::AssertionSuccess();
}

std::string Hex(const std::string& bytes, std::size_t from, std::size_t count)
{
    std::string out;
    for (std::size_t i = from; i < bytes.size() && i < from + count; ++i) {
        char b[4];
        // Two digits, a space and the terminator fill the four bytes. Without the unsigned cast a
        // byte such as E7 would be sign-extended and print as FFFFFFE7, cut short by the buffer.
        std::snprintf(b, sizeof b, "%02X ", static_cast<unsigned char>(bytes[i]));
        out += b;
    }
    return out;
}

} // namespace

std::string ReadFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

int PdfPages(const std::string& pdf)
{
    int pages = 0;
    // The search text also matches the page tree's "/Type /Pages", so the twelfth character
    // decides: one tree node and three page objects count as 3.
    for (std::size_t at = pdf.find("/Type /Page"); at != std::string::npos; at = pdf.find("/Type /Page", at + 1))
        if (pdf.compare(at, 12, "/Type /Pages") != 0) ++pages;
    return pages;
}

::testing::AssertionResult TextMatches(const std::string& got, const std::string& name)
{
    std::string expected;
    if (auto ready = Prepare(got, name, expected); !ready)
        return ready;
    if (got == expected)
        return ::testing::AssertionSuccess();
    std::istringstream g(got), e(expected);
    std::string gl, el;
    for (int line = 1;; ++line) {
        const bool hasG = bool(std::getline(g, gl));
        const bool hasE = bool(std::getline(e, el));
        if (!hasG && !hasE)
            break;
        if (!hasG || !hasE || gl != el)
            return ::testing::AssertionFailure()
                << name << ": first difference at line " << line << "\n     got: "
                << (hasG ? "[" + gl + "]" : "(end of text)") << "\nexpected: "
                << (hasE ? "[" + el + "]" : "(end of text)");
    }
    // getline drops the newline, so "a" and "a\n" give the same lines and end up here.
    return ::testing::AssertionFailure() << name << ": texts differ in their line ends";
}

::testing::AssertionResult BytesMatch(const std::string& got, const std::string& name)
{
    std::string expected;
    if (auto ready = Prepare(got, name, expected); !ready)
        return ready;
    if (got == expected)
        return ::testing::AssertionSuccess();
    std::size_t at = 0;
    while (at < got.size() && at < expected.size() && got[at] == expected[at])
        ++at;
    // Starts up to 8 bytes before the difference: at 20 shows bytes 12 to 35, at 5 shows 0 to 23.
    // When one content is a prefix of the other, at is the shorter length.
    const std::size_t from = at < 8 ? 0 : at - 8;
    return ::testing::AssertionFailure()
        << name << ": first difference at byte " << at << " (got " << got.size() << " bytes, expected "
        << expected.size() << ")\n     got from " << from << ": " << Hex(got, from, 24)
        << "\nexpected from " << from << ": " << Hex(expected, from, 24);
}

int Paginas(const std::string& dump)
{
    int n = 0;
    for (std::size_t p = dump.find("=== page "); p != std::string::npos; p = dump.find("=== page ", p + 1))
        ++n;
    return n;
}

std::string Linha(const std::string& dump, int pagina, int linha)
{
    std::size_t p = 0;
    // Steps from heading to heading; p ends on the heading of the wanted page.
    for (int i = 0; i < pagina; ++i) {
        p = dump.find("=== page ", i == 0 ? 0 : p + 1);
        if (p == std::string::npos)
            return {};
    }
    char marca[8];
    std::snprintf(marca, sizeof marca, "\n%03d|", linha);
    // Within the page: a line it lacks is not taken from the next one.
    const std::size_t proxima = dump.find("=== page ", p + 1);
    // On the last page proxima is npos, the largest value, so the check below rejects nothing
    // there.
    p = dump.find(marca, p);
    if (p == std::string::npos || p > proxima)
        return {};
    // The 5 skips the newline, three digits and the bar: "\n007|Total\n" gives "Total". Without a
    // closing newline the count stays huge and substr stops at the end of the dump.
    const std::size_t fim = dump.find('\n', p + 1);
    return dump.substr(p + 5, fim - p - 5);
}

std::string NomeDeTeste(std::string nome)
{
    // GoogleTest accepts only letters, digits and underscores in a parameterised test's name.
    for (char& ch : nome)
        if (ch == '.')
            ch = '_';
    return nome;
}

} // namespace golden
