#include "services/freight/fiscal/Apelidos.h"

#include "platform/soap/SoapError.h"
#include "services/freight/cargo/Mensagens.h"
#include "services/freight/fiscal/mdfe/Mensagens.h"


namespace freight::fiscal {

namespace {

// The tables aliases draw on: the cargo service's, and the fiscal records
// that more than one fiscal service carries.
std::span<const std::span<const TClasse>> Classes()
{
    static const std::span<const TClasse> tabelas[] = {cargo::ClassesBasicas(), cargo::ClassesDaCarga(),
                                                       cargo::ClassesDoCTe(), mdfe::Classes()};
    return tabelas;
}

std::span<const std::span<const TLista>> Listas()
{
    static const std::span<const TLista> tabelas[] = {cargo::Listas(), mdfe::Listas()};
    return tabelas;
}

template <class T>
const T* Procura(std::span<const std::span<const T>> tabelas, const std::type_info& tipo)
{
    for (const auto tabela : tabelas)
        for (const T& linha : tabela)
            if (*linha.Linha.Slot == tipo)
                return &linha;
    return nullptr;
}

// The record or array of that slot type, from the tables the aliases draw
// on; null when none holds it.
const TClasse* ClasseDeOrigem(const std::type_info& tipo) { return Procura(Classes(), tipo); }
const TLista* ListaDeOrigem(const std::type_info& tipo) { return Procura(Listas(), tipo); }

} // namespace

void RegistraApelidos(soap::TServiceTypes& tipos, std::span<const TApelido> apelidos)
{
    for (const TApelido& a : apelidos) {
        if (a.Elemento) {
            const TClasse* c = ClasseDeOrigem(*a.Tipo);
            if (!c)
                throw soap::ESOAPError(std::string("No record for ") + a.Classe + " of " + tipos.Service());
            tipos.RegisterXSClass(DataContract(c->Caminho), a.Classe, c->Xml, c->Linha);
            tipos.RegisterElementClass(c->Linha, a.Elemento);
        } else {
            const TLista* l = ListaDeOrigem(*a.Tipo);
            if (!l)
                throw soap::ESOAPError(std::string("No array for ") + a.Classe + " of " + tipos.Service());
            tipos.RegisterXSList(DataContract(l->Caminho), a.Classe, l->Xml, l->Linha);
        }
    }
}

} // namespace freight::fiscal
