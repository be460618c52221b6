/*
 * Keeps one registered maker and calls it for each new component; with none registered, callers
 * get TSemComponente, which ignores settings and throws only when consulted.
 */
#include "forms/NFeComponente.h"

#include "platform/rtl/SysUtils.h"

namespace {

// Being local to the function, the static is built on first use, so registration during static
// initialization also works.
TCriaNFeComponente& Registrado()
{
    static TCriaNFeComponente cria;
    return cria;
}

class TSemComponente : public TNFeComponente {
public:
    void CarregarConfiguracao(const std::string&) override {}
    void Configurar(const std::string&, const std::string&, const std::string&, const std::string&) override {}
    std::string ConsultarCadastro(const std::string&, const std::string&, const std::string&) override
    {
        throw rtl::Exception("componente NF-e não instalado");
    }
};

} // namespace

void RegistraNFeComponente(TCriaNFeComponente cria) { Registrado() = std::move(cria); }

std::unique_ptr<TNFeComponente> CriaNFeComponente()
{
    if (Registrado()) return Registrado()();
    return std::make_unique<TSemComponente>();
}
