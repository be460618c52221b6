#pragma once
// A text file for a character printer, as the layouts that write one for
// the device do: kept in a folder made for the run alone under the
// temporary folder (never the current one) and removed with it, its lines
// in the printer's code page (Windows-1252) each ended by CR LF, every
// write checked, and its bytes read back to go to the port unchanged. A
// line of a form is a run of pieces, each a count of blanks followed by a
// field.
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace printgrid {

class PastaPrivada {
public:
    // prefixo names the folder (quarion_dup_XXXXXX); nome, the file in it,
    // is only what the errors call it.
    PastaPrivada(const std::string& prefixo, std::string nome);
    ~PastaPrivada();   // the folder goes with everything in it
    PastaPrivada(const PastaPrivada&) = delete;
    PastaPrivada& operator=(const PastaPrivada&) = delete;
    std::filesystem::path Arquivo() const { return pasta_ / nome_; }
    const std::string& Nome() const { return nome_; }

private:
    std::filesystem::path pasta_;
    std::string nome_;
};

// The file's bytes as written.
std::string LeArquivo(const std::filesystem::path& caminho, const std::string& nome);

// One line of UTF-8 text in the code page, then CR LF; a failed write
// raises rtl::Exception naming the file.
void EscreveLinha(std::ostream& arquivo, const std::string& texto, const std::string& nome);

// n blanks, then a field.
template <class Ctx>
struct Peca {
    int brancos;
    std::function<std::string(const Ctx&)> campo;
};
template <class Ctx>
using Pecas = std::vector<Peca<Ctx>>;

template <class Ctx>
std::string JuntaPecas(const Pecas<Ctx>& pecas, const Ctx& ctx)
{
    std::string texto;
    for (const Peca<Ctx>& p : pecas)
        texto += std::string(std::size_t(p.brancos > 0 ? p.brancos : 0), ' ') + p.campo(ctx);
    return texto;
}

} // namespace printgrid
