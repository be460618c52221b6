/*
 * Creates and removes the private folder of a printer text file, reads the file back as raw bytes
 * and writes its lines in the printer's code page. Failures to create, open or write raise
 * rtl::Exception with the file's name.
 */
#include "print/component/ArquivoTexto.h"

#include <stdlib.h>

#include <fstream>
#include <iterator>
#include <system_error>

#include "platform/rtl/Encoding.h"
#include "platform/rtl/SysUtils.h"

namespace printgrid {

PastaPrivada::PastaPrivada(const std::string& prefixo, std::string nome) : nome_(std::move(nome))
{
    // mkdtemp makes the folder for this user alone.
    std::string modelo = (std::filesystem::temp_directory_path() / (prefixo + "_XXXXXX")).string();
    // mkdtemp replaces the six X's inside modelo itself, so the string has to be writable and
    // afterwards holds the real path.
    if (!::mkdtemp(modelo.data()))
        throw rtl::Exception("Não foi possível criar a pasta do arquivo " + nome_);
    pasta_ = modelo;
}

PastaPrivada::~PastaPrivada()
{
    // With an error code, a folder that cannot be removed does not throw out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(pasta_, ec);
}

std::string LeArquivo(const std::filesystem::path& caminho, const std::string& nome)
{
    // Binary mode keeps each CR LF as written. An empty file gives an empty string, not an error.
    std::ifstream in(caminho, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in.is_open() || in.bad())
        throw rtl::Exception("Não foi possível ler o arquivo " + nome);
    return bytes;
}

void EscreveLinha(std::ostream& arquivo, const std::string& texto, const std::string& nome)
{
    arquivo << rtl::Utf8ToWindows1252(texto) << "\r\n";
    // Also raises when the stream had already failed before this line.
    if (!arquivo)
        throw rtl::Exception("Não foi possível gravar o arquivo " + nome);
}

} // namespace printgrid
