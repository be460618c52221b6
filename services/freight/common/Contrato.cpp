/*
 * Turns the rows of a service's contract into calls on the SOAP invocation registry.
 * RegistraContrato binds the interface first and then its operations in table order, asking
 * NamespaceDe for each registered parameter's namespace. TextoDeRegistro renders the same
 * namespace and item name as text.
 */
#include "services/freight/common/Contrato.h"

#include "services/freight/common/Namespaces.h"

namespace freight {

soap::TUri NamespaceDe(const TParametro& p)
{
    switch (p.Raiz) {
    case TRaizParametro::DataContract: return DataContract(std::string(p.Caminho));
    case TRaizParametro::Arrays: return SerializationArrays();
    case TRaizParametro::Mensagem: return soap::TUri(soap::StreamMessageNamespace(), "");
    case TRaizParametro::Nenhuma: break;
    }
    // Reached for Nenhuma; the empty URI makes TextoDeRegistro leave the namespace out.
    return {};
}

std::string TextoDeRegistro(const TParametro& p)
{
    const soap::TUri ns = NamespaceDe(p);
    std::string texto;
    if (!ns.Empty())
        texto = "Namespace=\"" + ns.Full() + "\"";
    // The comma appears only after a namespace: an item "int" alone gives [ArrayItemName="int"],
    // and neither part gives an empty string without brackets.
    if (!p.Item.empty())
        texto += (texto.empty() ? "" : ", ") + std::string("ArrayItemName=\"") + std::string(p.Item) + "\"";
    return texto.empty() ? texto : "[" + texto + "]";
}

void RegistraContrato(const std::string& interface, std::span<const TOperacao> operacoes)
{
    auto& r = soap::InvRegistry();
    r.RegisterInterface(interface, soap::TUri(soap::AspNetDefaultNamespace(), ""), "utf-8");
    r.RegisterDefaultSOAPAction(interface, soap::TUri(soap::AspNetDefaultNamespace(), interface + "/%operationName%"));
    r.RegisterInvokeOptions(interface, soap::ioDocument);
    for (const TOperacao& op : operacoes) {
        const std::string nome(op.Nome);
        const std::string resultado = nome + "Result";
        r.RegisterMethodInfo(interface, nome, resultado, soap::pfOptional | soap::pfNillable);
        // Unregistered parameters are skipped: BuscarMDFes registers tipoDocumentoRetorno but not
        // inicio, then BuscarMDFesResult.
        for (const TParametro& p : op.Lista())
            if (p.Registrado)
                r.RegisterParamInfo(interface, nome, std::string(p.Nome), NamespaceDe(p), std::string(p.Item), p.Flags);
        r.RegisterParamInfo(interface, nome, resultado, WebService(), "", soap::pfNillable);
    }
}

} // namespace freight
