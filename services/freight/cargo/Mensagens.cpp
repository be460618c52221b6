#include "services/freight/cargo/Mensagens.h"

namespace freight::cargo {

#define CARGO_DEFINE_DESTRUTOR(Classe, Elemento, xml, caminho) FREIGHT_DEFINE_DESTRUTOR(Classe, CARGO_MEMBROS_##Classe)
CARGO_CLASSES(CARGO_DEFINE_DESTRUTOR)

void RegistraMensagens()
{
#define CARGO_REGISTRA_CLASSE(Classe, Elemento, xml, caminho) \
    FREIGHT_REGISTRA_CLASSE(Classe, Elemento, xml, caminho, CARGO_MEMBROS_##Classe)
    CARGO_CLASSES(CARGO_REGISTRA_CLASSE)
    CARGO_LISTAS(FREIGHT_REGISTRA_LISTA)
#define CARGO_REGISTRA_PAGINA(Classe, Elemento, xml, Lista, item) RegistraPaginacao<Lista>(#Classe, xml, item);
#define CARGO_REGISTRA_RETORNO(Classe, Elemento, xml, Objeto, item) RegistraRetorno<Objeto>(#Classe, xml, item);
    CARGO_PAGINAS(CARGO_REGISTRA_PAGINA)
    CARGO_RETORNOS(CARGO_REGISTRA_RETORNO)
}

} // namespace freight::cargo
