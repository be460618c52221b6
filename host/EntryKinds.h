#pragma once
// Which of zepra-host's kinds calls an entry point, by its name: each kind
// builds the host forms the entry point's family receives.
#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>

namespace host {

inline std::string Lower(std::string_view name)
{
    std::string s(name);
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return s;
}

inline bool Has(const std::string& s, std::string_view part)
{
    return s.find(part) != std::string::npos;
}

inline bool IsCertificateOrGuide(std::string_view entry)
{
    const std::string name = Lower(entry);
    return Has(name, "certificado") || Has(name, "guia");
}

// The bank slips of outgoing invoices take a titles dataset, though their
// names hold "nota_saida".
inline bool IsBankSlip(std::string_view entry)
{
    return Has(Lower(entry), "boleto");
}

// The service invoice takes the stand-alone invoice form but is not a stand-alone layout.
inline bool IsOutgoingInvoice(std::string_view entry)
{
    const std::string name = Lower(entry);
    return (Has(name, "nota_saida") || Has(name, "notasaida")) && !Has(name, "avulsa") && !IsBankSlip(entry);
}

inline bool IsTradeBill(std::string_view entry)
{
    return Has(Lower(entry), "duplicata");
}

inline bool IsStandaloneInvoice(std::string_view entry)
{
    const std::string name = Lower(entry);
    return Has(name, "nota_avulsa") || Has(name, "notaavulsa");
}

// Matched by name alone: "nota_devolucao_saida" would be a return, never an outgoing invoice.
inline bool IsReturnInvoice(std::string_view entry)
{
    const std::string name = Lower(entry);
    return Has(name, "nota_devolucao") || Has(name, "notadevolucao");
}

// The stand-alone service invoice: the stand-alone form, its own selection.
inline bool IsServiceInvoice(std::string_view entry)
{
    return Has(Lower(entry), "avulsa_servico");
}

} // namespace host
