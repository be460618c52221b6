#pragma once
// Page dumps of the screens' reports against their golden text under
// tests/fixtures/forms/. UPDATE_GOLDEN=1 writes them anew; a missing golden
// is a failure.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace teste {

inline std::string LeArquivo(const std::filesystem::path& caminho)
{
    std::ifstream in(caminho, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// A failure shows the first line that differs, got and expected.
inline ::testing::AssertionResult ComoOGolden(const std::string& obtido, const std::string& nome)
{
    const auto caminho = std::filesystem::path(QUARION_FIXTURES_DIR) / "forms" / nome;
    const char* atualiza = std::getenv("UPDATE_GOLDEN");
    if (atualiza && std::string(atualiza) == "1") {
        std::filesystem::create_directories(caminho.parent_path());
        std::ofstream(caminho, std::ios::binary) << obtido;
    }
    if (!std::filesystem::exists(caminho))
        return ::testing::AssertionFailure() << "golden " << caminho << " is missing; run with UPDATE_GOLDEN=1";
    const std::string esperado = LeArquivo(caminho);
    if (obtido == esperado) return ::testing::AssertionSuccess();
    std::istringstream o(obtido), e(esperado);
    std::string lo, le;
    for (int linha = 1;; ++linha) {
        const bool temO = bool(std::getline(o, lo)), temE = bool(std::getline(e, le));
        if (!temO && !temE) break;
        if (!temO || !temE || lo != le)
            return ::testing::AssertionFailure() << nome << ": first difference at line " << linha
                                                 << "\n     got: " << (temO ? "[" + lo + "]" : "(end)")
                                                 << "\nexpected: " << (temE ? "[" + le + "]" : "(end)");
    }
    return ::testing::AssertionFailure() << nome << ": line ends differ";
}

} // namespace teste
