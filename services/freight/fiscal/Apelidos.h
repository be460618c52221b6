#pragma once
// A record or array that another service has already (a cargo record, or an
// MDF-e record the NF-e service carries too) under a fiscal service's own
// names: the same C++ class, no copy. Its namespace, XML name and members
// are those of its origin; only the class names are the service's.
//
//   namespace freight::fiscal::mdfe {
//   #define MDFE_APELIDOS(A) A(Empresa3, Empresa, ::freight::cargo::Empresa4)
//   #define MDFE_APELIDOS_LISTAS(L) L(ArrayOfMotorista, ::freight::cargo::ArrayOfMotorista2)
//   MDFE_APELIDOS(FISCAL_DECLARA_APELIDO)            // using Empresa3 = cargo::Empresa4; using Empresa = Empresa3;
//   MDFE_APELIDOS_LISTAS(FISCAL_DECLARA_APELIDO_LISTA)
//   }
//   constexpr TApelido kApelidos[] = {MDFE_APELIDOS(FISCAL_APELIDO) MDFE_APELIDOS_LISTAS(FISCAL_APELIDO_LISTA)};
//   RegistraApelidos(mdfe::Tipos(), kApelidos);
//
// Nothing maps a type across services by class name: a row names its
// origin by C++ type.
#include "platform/soap/ServiceTypes.h"
#include "services/freight/common/Mensagens.h"

#include <memory>
#include <span>
#include <typeinfo>

#define FISCAL_DECLARA_APELIDO(Classe, Elemento, Origem) \
    using Classe = Origem;                               \
    using Elemento = Classe;
#define FISCAL_DECLARA_APELIDO_LISTA(Lista, Origem) using Lista = Origem;

#define FISCAL_APELIDO(Classe, Elemento, Origem) {&typeid(std::unique_ptr<Origem>), #Classe, #Elemento},
#define FISCAL_APELIDO_LISTA(Lista, Origem) {&typeid(Origem), #Lista, nullptr},

namespace freight::fiscal {

struct TApelido {
    // The origin's slot type: std::unique_ptr<C> for a record, the list type for an array.
    const std::type_info* Tipo;
    const char* Classe;
    // The element class; none for an array.
    const char* Elemento;
};

// Each row among the service's types, in table order. ESOAPError for a row
// whose origin no table holds.
void RegistraApelidos(soap::TServiceTypes& tipos, std::span<const TApelido> apelidos);

} // namespace freight::fiscal
