#pragma once
// The NF-e component the taxpayer consultation uses on its second road
// (ZEPRA_NFE.PARAMETROS.MENSAGEIRO = 'N'): settings loaded from a file or
// given one by one, and the registry consultation, whose answer is the
// registry's reply text and whose failure is an exception with a message.
//
// The component itself (its certificate store, its servers file, the state
// authorities' services) is not part of the module: an installation that has
// one registers its maker here. Without one, every consultation fails as a
// communication failure of the component.
#include <functional>
#include <memory>
#include <string>

class TNFeComponente {
public:
    virtual ~TNFeComponente() = default;

    bool ModoDiagnostico = true;
    bool AtualizarServidores = true;

    virtual void CarregarConfiguracao(const std::string& arquivo) = 0;
    virtual void Configurar(const std::string& cnpjEmpresa, const std::string& ufEmpresa,
                            const std::string& caminhoCertificado, const std::string& senhaCertificado) = 0;
    virtual std::string ConsultarCadastro(const std::string& documento, const std::string& tipoDocumento,
                                          const std::string& uf) = 0;
};

using TCriaNFeComponente = std::function<std::unique_ptr<TNFeComponente>()>;

// The maker of the installation's component (an empty one removes it).
void RegistraNFeComponente(TCriaNFeComponente cria);
// A new instance: the registered component, or the one that always fails.
std::unique_ptr<TNFeComponente> CriaNFeComponente();
