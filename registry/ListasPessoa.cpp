/*
 * Shares two static form pointers by reference, so a caller can assign them.
 */
#include "registry/ListasPessoa.h"

TListasPessoa*& FormPessoa(const std::string& entidade)
{
    static TListasPessoa* funcionario = nullptr;
    static TListasPessoa* terceiro = nullptr;
    return entidade == "Funcionario" ? funcionario : terceiro;
}
