#include "services/freight/common/Retornos.h"

namespace freight {

void RegistraListasPrimitivas()
{
    auto& tipos = soap::RemClassRegistry();
    tipos.RegisterXSList<ArrayOfint>(SerializationArrays(), "ArrayOfint", "ArrayOfint");
    tipos.RegisterXSList<ArrayOfstring>(SerializationArrays(), "ArrayOfstring", "ArrayOfstring");
}

} // namespace freight
