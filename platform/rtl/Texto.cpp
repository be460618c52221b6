#include "platform/rtl/Texto.h"

#include "platform/rtl/SysUtils.h"
#include "platform/rtl/Utf8.h"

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

namespace rtl {

std::vector<std::string> WrapText(const std::string& Texto, int Largura)
{
    const std::u32string t = Utf8Decode(Texto);
    const auto quebra = [](char32_t c) { return c == U' ' || c == U'\t'; };
    // The words, each with the blanks before it; blanks between quotes belong to the word.
    struct Palavra {
        std::u32string antes;
        std::u32string texto;
    };
    std::vector<Palavra> palavras;
    std::size_t i = 0;
    // Blanks before the first word stay with it.
    std::u32string inicio;
    while (i < t.size() && quebra(t[i]))
        inicio += t[i++];
    while (i < t.size()) {
        Palavra p;
        while (i < t.size() && quebra(t[i]))
            p.antes += t[i++];
        char32_t aspa = 0;
        while (i < t.size() && (aspa || !quebra(t[i]))) {
            const char32_t c = t[i++];
            if (c == U'\'' || c == U'"') {
                if (c == aspa)
                    aspa = 0;
                else if (!aspa)
                    aspa = c;
            }
            p.texto += c;
        }
        if (p.texto.empty())
            break;   // blanks at the end
        if (palavras.empty())
            p.texto = inicio + p.texto;
        palavras.push_back(std::move(p));
    }
    std::vector<std::string> linhas;
    std::u32string linha;
    for (std::size_t k = 0; k < palavras.size(); ++k) {
        const Palavra& p = palavras[k];
        if (k == 0) {
            linha = p.texto;
        } else if (static_cast<int>(Utf16Length(linha) + Utf16Length(p.antes) + Utf16Length(p.texto)) <= Largura) {
            linha += p.antes + p.texto;
        } else {
            linhas.push_back(Utf8Encode(linha));
            linha = p.texto;
        }
    }
    if (!palavras.empty())
        linhas.push_back(Utf8Encode(linha));
    return linhas;
}

} // namespace rtl
