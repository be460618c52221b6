#include "platform/rtl/Texto.h"

#include "platform/rtl/SysUtils.h"

namespace rtl {

std::string RetiraBrancos(const std::string& Texto)
{
    // Only U+0020 counts here, so bytes will do: no other character of UTF-8
    // holds the byte 0x20.
    std::string::size_type fim = Texto.find_last_not_of(' ');
    if (fim == std::string::npos)
        return {};
    std::string::size_type inicio = Texto.find_first_not_of(' ');
    return Texto.substr(inicio, fim - inicio + 1);
}

std::string GeraEspacos(int N)
{
    return N > 0 ? std::string(static_cast<std::size_t>(N), ' ') : std::string();
}

std::string PreencheEsquerda(const std::string& Texto, int Largura)
{
    // The blanks are counted on the untrimmed text, so leading or trailing
    // blanks make the result that much shorter than the width.
    return GeraEspacos(Largura - Length(Texto)) + RetiraBrancos(Texto);
}

std::string PreencheDireita(const std::string& Texto, int Largura)
{
    return RetiraBrancos(Texto) + GeraEspacos(Largura - Length(Texto));
}

std::string CompletaEsquerda(const std::string& Texto, int Largura)
{
    return GeraEspacos(Largura - Length(Texto)) + Texto;
}

} // namespace rtl
