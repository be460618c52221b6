#pragma once
// How long an outside service (the postcode service, the taxpayer registry's
// manager) may stay silent before a read gives up: a setting of the module,
// 12000 ms unless changed, so a test of a silent service need not wait it out.
#include "platform/soap/HTTPRIO.h"

#include <memory>
#include <string>

int TempoLeituraServicos();
void DefineTempoLeituraServicos(int milissegundos);

// The base of the SOAP clients' interfaces: the remote-invocation object
// their calls go through, owned when given as proprio.
class TClienteSoap {
public:
    TClienteSoap(soap::THTTPRIO& rio, std::unique_ptr<soap::THTTPRIO> proprio)
        : rio_(rio), proprio_(std::move(proprio)) {}

    soap::THTTPRIO& RIO() { return rio_; }

protected:
    soap::THTTPRIO& rio_;

private:
    std::unique_ptr<soap::THTTPRIO> proprio_;
};

// The accessors of the SOAP clients: the service I at endereco through the
// caller's remote-invocation object, or one of its own (owned by the
// client, with the read time-out above) when none is given.
template <class I>
std::unique_ptr<I> ServicoEm(const std::string& interfaceName, const std::string& endereco, soap::THTTPRIO* HTTPRIO)
{
    std::unique_ptr<soap::THTTPRIO> proprio;
    if (!HTTPRIO) {
        proprio = std::make_unique<soap::THTTPRIO>(interfaceName);
        // A service that stops answering must not hold the screen for ever.
        proprio->HTTP().SetReadTimeout(TempoLeituraServicos());
        HTTPRIO = proprio.get();
    }
    HTTPRIO->SetURL(endereco);
    return std::make_unique<I>(*HTTPRIO, std::move(proprio));
}
