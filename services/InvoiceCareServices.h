#pragma once
// The client of the NF-e retrieval service: one invoice's data by its access
// key, or the list of a month's invoices. ASP.NET, in its default namespace;
// the action of an operation is that namespace with the operation's name
// straight after it.
#include "frame/TempoLeitura.h"
#include "platform/soap/HTTPRIO.h"

#include <memory>
#include <string>

namespace invoicecare {

// The two results are text types of their own, handed over as text.
struct TagDadosNFe;
struct TagListagemNFe;
using ObterDadosNFeResult = soap::TText<TagDadosNFe>;
using ObterListagemNFeResult = soap::TText<TagListagemNFe>;

class InvoiceCareServicesSoap : public TClienteSoap {
public:
    using TClienteSoap::TClienteSoap;

    ObterDadosNFeResult ObterDadosNFe(const std::string& userName, const std::string& Password,
                                      const std::string& chaveNFe);
    ObterListagemNFeResult ObterListagemNFe(const std::string& userName, const std::string& Password, int tipoNfe,
                                            const std::string& PeriodoMesAno);
};

// The service at Addr, the caller's; without HTTPRIO an object of its own,
// with the services' read time-out.
std::unique_ptr<InvoiceCareServicesSoap> GetInvoiceCareServicesSoap(const std::string& Addr,
                                                                    soap::THTTPRIO* HTTPRIO = nullptr);

} // namespace invoicecare
