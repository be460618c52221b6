#include "registry/WS_PamCard.h"

#include "frame/TempoLeitura.h"
#include "frame/OrdemRegistro.h"
#include "platform/soap/Registrations.h"

namespace {

// No SOAP action (the empty one). The service's schema leaves its local
// elements unqualified: the argument, the result and every member travel
// without a namespace; the field lists hold their items as elements named
// "fields".
void RegistraPamCard()
{
    auto& interfaces = soap::InvRegistry();
    interfaces.RegisterInterface("WSTransacional", kNamespacePamCard, "utf-8");
    interfaces.RegisterInvokeOptions("WSTransacional", soap::ioDocument);
    interfaces.RegisterMethodInfo("WSTransacional", "execute", "return", soap::pfNone);
    interfaces.RegisterElementForm("WSTransacional", "execute", soap::TElementForm::Unqualified);
    auto& tipos = soap::RemClassRegistry();
    tipos.RegisterXSClass<fieldTO>(kNamespacePamCard, "fieldTO", "fieldTO",
                                   {soap::Member("key", &fieldTO::key), soap::Member("value", &fieldTO::value)});
    tipos.RegisterXSList<responseTO>(kNamespacePamCard, "responseTO", "responseTO", "fields");
    tipos.RegisterXSClass<requestTO>(kNamespacePamCard, "requestTO", "requestTO",
                                     {soap::Member("context", &requestTO::context),
                                      soap::Member("fields", &requestTO::fields, soap::xsInline)});
}

const bool inscrito = soap::EnrolRegistration(ordemRegistroPamCard, "WS_PamCard", &RegistraPamCard);

} // namespace

responseTO WSTransacional::execute(const requestTO& arg0)
{
    return rio_.Invoke<responseTO>("execute", {soap::Arg("arg0", arg0)});
}

std::unique_ptr<WSTransacional> GetWSTransacional(bool, const std::string& Addr, soap::THTTPRIO* HTTPRIO)
{
    return ServicoEm<WSTransacional>("WSTransacional", Addr, HTTPRIO);
}
