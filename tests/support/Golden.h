#pragma once
// Golden files of the tests, named by their path under tests/fixtures/.
// UPDATE_GOLDEN=1 writes them anew; a missing golden is a failure.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace golden {

// The whole file; empty when it cannot be read.
std::string ReadFile(const std::filesystem::path& path);
// The pages of a PDF file's text, counted by their page objects.
int PdfPages(const std::string& pdf);

// A page dump against its golden text; a failure shows the first line that
// differs, got and expected.
::testing::AssertionResult TextMatches(const std::string& got, const std::string& name);

// Printer bytes against their golden binary; a failure shows the first
// offset that differs and the bytes around it.
::testing::AssertionResult BytesMatch(const std::string& got, const std::string& name);

// The pages of a page dump; the text of a line of one of them (1-based),
// "" when empty.
int Paginas(const std::string& dump);
std::string Linha(const std::string& dump, int pagina, int linha);

// A golden's name as a test name ("dunmere.duas_folhas" -> "dunmere_duas_folhas").
std::string NomeDeTeste(std::string nome);
// The name generator of a parameterised golden test whose cases carry their
// golden's name in `golden`.
struct NomeDoCaso {
    template <class Caso>
    std::string operator()(const ::testing::TestParamInfo<Caso>& info) const
    {
        return NomeDeTeste(info.param.golden);
    }
};

} // namespace golden
