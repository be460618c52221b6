#include "frame/CheckDoc.h"

#include <vector>

#include "frame/Rotinas.h"

namespace {

// One check digit: the digits weighted from the left, the remainder of the
// sum by 11; a remainder below 2 gives 0, any other 11 minus the remainder.
int Digito(const std::string& digitos, const std::vector<int>& pesos)
{
    int soma = 0;
    for (std::size_t i = 0; i < pesos.size(); ++i)
        soma += (digitos[i] - '0') * pesos[i];
    const int resto = soma % 11;
    return resto < 2 ? 0 : 11 - resto;
}

bool Confere(const std::string& texto, std::size_t tamanho,
             const std::vector<int>& pesos1, const std::vector<int>& pesos2)
{
    const std::string d = SoNumeros(texto);
    if (d.size() != tamanho)
        return false;
    return Digito(d, pesos1) == d[tamanho - 2] - '0' && Digito(d, pesos2) == d[tamanho - 1] - '0';
}

} // namespace

bool TCheckCPF::Valido() const
{
    return Confere(FCPF, 11, {10, 9, 8, 7, 6, 5, 4, 3, 2}, {11, 10, 9, 8, 7, 6, 5, 4, 3, 2});
}

bool TCheckCGC::Valido() const
{
    return Confere(FCGC, 14, {5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2}, {6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2});
}
