// The records only the CT-e service has: their release and their rows.
#include "services/freight/fiscal/cte/Mensagens.h"

namespace freight::fiscal::cte {

#define CTE_DEFINE_DESTRUTOR(Classe, Elemento, xml, caminho) FREIGHT_DEFINE_DESTRUTOR(Classe, CTE_MEMBROS_##Classe)
#define CTE_DEFINE_LINHAS(Classe, Elemento, xml, caminho) FREIGHT_DEFINE_LINHAS(Classe, CTE_MEMBROS_##Classe)

// The destructors are defined here, where every record is complete: DadosAverbacao2 has an
// ApoliceSeguro2 member, yet its own class body comes first in the table.
CTE_CLASSES(CTE_DEFINE_DESTRUTOR)

namespace {

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
CTE_CLASSES(CTE_DEFINE_LINHAS)
#pragma GCC diagnostic pop

constexpr TClasse kClasses[] = {CTE_CLASSES(FREIGHT_CLASSE)};
constexpr TLista kListas[] = {CTE_LISTAS(FREIGHT_LISTA)};

} // namespace

std::span<const TClasse> Classes() { return kClasses; }
std::span<const TLista> Listas() { return kListas; }

void RegistraMensagens(soap::TServiceTypes& tipos)
{
    // No comma stands between the two tables, so each entry macro has to bring its own.
    static constexpr TApelido apelidos[] = {CTE_NOMES_DO_CTE(FISCAL_APELIDO) CTE_LISTAS_DO_CTE(FISCAL_APELIDO_LISTA)};
    RegistraListasPrimitivas(tipos);
    RegistraStreamBody(tipos);
    RegistraNomesComuns(tipos);
    RegistraApelidos(tipos, apelidos);
    RegistraClasses(tipos, kClasses);
    RegistraListas(tipos, kListas);
    CTE_PAGINAS(FREIGHT_REGISTRA_PAGINA)
    CTE_RETORNOS(FREIGHT_REGISTRA_RETORNO)
    RegistraEnumeracoes(tipos, TServicoFiscal::CTe);
}

} // namespace freight::fiscal::cte
