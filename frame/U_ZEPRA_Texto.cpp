#include "frame/U_ZEPRA_Texto.h"

#include "frame/Rotinas.h"
#include "platform/rtl/SysUtils.h"

namespace {

// The digits of a tax number read as a number, written back with at least
// Largura digits and cut to Largura by the mask.
std::string DigitosDoNumero(const std::string& Texto, std::size_t Largura)
{
    std::string digitos = SoNumeros(Texto);
    // Leading zeros do not survive the reading as a number.
    std::size_t primeiro = digitos.find_first_not_of('0');
    digitos = primeiro == std::string::npos ? std::string() : digitos.substr(primeiro);
    if (digitos.size() < Largura)
        digitos.insert(0, Largura - digitos.size(), '0');
    return digitos.substr(0, Largura);
}

} // namespace

std::string SubstituiTexto(const std::string& Texto, const std::string& Antigo, const std::string& Novo)
{
    return rtl::StringReplace(Texto, Antigo, Novo, rtl::rfReplaceAll);
}

std::string JuntaLinhas(const std::string& Texto)
{
    // One line: the joining below would only trim it.
    if (Texto.find('\r') == std::string::npos && Texto.find('\n') == std::string::npos)
        return rtl::Trim(Texto);
    std::string resultado;
    std::size_t i = 0;
    const std::size_t n = Texto.size();
    while (i < n) {
        std::size_t fim = i;
        while (fim < n && Texto[fim] != '\r' && Texto[fim] != '\n')
            ++fim;
        resultado += rtl::Trim(Texto.substr(i, fim - i));
        resultado += ' ';
        // CR, LF and CR LF each end one line.
        if (fim < n && Texto[fim] == '\r')
            ++fim;
        if (fim < n && Texto[fim] == '\n')
            ++fim;
        i = fim;
    }
    return rtl::Trim(resultado);
}

std::string FormataCNPJ(std::string& CNPJ)
{
    // A text without digits gives the zero-filled mask; reading it as a
    // number would fail and end the whole print run over an empty field.
    const std::string d = DigitosDoNumero(CNPJ, 14);
    CNPJ = d.substr(0, 2) + "." + d.substr(2, 3) + "." + d.substr(5, 3) + "/" + d.substr(8, 4) + "-" + d.substr(12, 2);
    return CNPJ;
}

std::string FormataCPF(std::string& CPF)
{
    const std::string d = DigitosDoNumero(CPF, 11);
    CPF = d.substr(0, 3) + "." + d.substr(3, 3) + "." + d.substr(6, 3) + "-" + d.substr(9, 2);
    return CPF;
}

std::string NomeMes(int Mes)
{
    return MesExtenso(Mes);
}

rtl::Variant EscolheValor(const rtl::Variant& Condicao, const rtl::Variant& SeVerdadeiro, const rtl::Variant& SeFalso)
{
    return Condicao.AsBoolean() ? SeVerdadeiro : SeFalso;
}

bool ValidaEmail(const std::string& EMail)
{
    if (rtl::Trim(EMail).empty())
        return true;
    const std::size_t arroba = EMail.find('@');
    if (arroba == std::string::npos)
        return false;
    const std::string local = EMail.substr(0, arroba);
    const std::string dominio = EMail.substr(arroba + 1);
    // Lengths in bytes: a character beyond ASCII fails the last rule anyway,
    // so counting it as one or as several never changes the answer.
    if (local.empty() || dominio.size() < 5)
        return false;
    const std::size_t ponto = dominio.find('.');
    if (ponto == std::string::npos || ponto + 1 > dominio.size() - 2)
        return false;
    auto permitido = [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-' || c == '.';
    };
    for (char c : local)
        if (!permitido(c))
            return false;
    for (char c : dominio)
        if (!permitido(c))
            return false;
    return true;
}
