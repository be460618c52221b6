#pragma once
// What the two Fennick outgoing invoice layouts share: the selected invoices
// in one job on the plant's 68-line form, each numbered and recorded in a
// transaction of its own, the customer's address from the invoice's rural
// property, and continuation pages carrying the running total. Each layout
// (U_Impressao_Nota_Saida_Fennick, U_ImpressaoNotaSaidaFennickNovo) gives
// its differences as a VarianteFennick.
#include <string>
#include <vector>

#include "contract/U_Nota_Faturada.h"
#include "print/outgoing/U_Impressao_Nota_Saida.h"

namespace nota_saida {

// One product row of Q_Item_Nota_Fennick.
struct LinhaFennick {
    db::TQuery& q;
};

// What the header and the footers read of one invoice.
struct NotaFennick {
    db::TQuery& cab;
    std::string numero;      // as the form prints it
    std::string documento;   // the customer's tax number as the form prints it
    std::string titulo;      // the first title's line; empty without one
    bool cepComTraco = false;   // the postcode as 99999-999 (a continued stand-alone page)
};

// What the plant's outgoing and stand-alone forms print alike at the same
// places: the header of every page, the first title's line, the totals and
// carrier boxes filled on the last page or struck on a continued one, the
// stub's kind of goods and number, and each form's tax columns of a product
// row. Each layout adds what its form prints only there.
extern const printgrid::Block<NotaFennick> kCabecalhoFennick;
extern const printgrid::Block<NotaFennick> kTituloFennick;
extern const printgrid::Block<NotaFennick> kTotaisFennick;
extern const printgrid::Block<NotaFennick> kRiscosFennick;
extern const printgrid::Block<NotaFennick> kCanhotoFennick;
extern const printgrid::Block<LinhaFennick> kImpostosFennick;
extern const printgrid::Block<LinhaFennick> kImpostosFennickNovo;

// The first title's line: the invoice's number in plain digits before the
// part of the title's number after its first "-" (all of it without one).
std::string TextoTituloFennick(double numero, const std::string& numeroTitulo, const std::string& vencimento,
                               double valor);

// What sets one Fennick layout apart.
struct VarianteFennick {
    // The header query gives CNPJ_PR, and a property's number prints in the company mask.
    bool cnpjPropriedade = false;
    // Raw output through the spooler; otherwise as the host's component holds it.
    bool gerenciador = false;
    const printgrid::Block<LinhaFennick>& produto;
    const printgrid::Block<LinhaFennick>& impostos;
};

// The whole run over ListaNotasSelecionadas on PrintGrid1.
void ImprimeNotasFennick(TF_Nota_Faturada& Form, const VarianteFennick& variante);

// A field of the row, for the product tables.
std::function<rtl::Variant(const LinhaFennick&)> CampoFennick(const char* campo);
// A rate field as "0%", or in mascaraNulo when it is null.
std::string PercentualFennick(db::TQuery& q, const char* campo, const char* mascaraNulo);

// The header query's text, before the selection and the order.
std::string SqlCabecalhoFennick(bool cnpjPropriedade);

// The width of the form: every field of its tables.
constexpr int kColunasFennick = 145;

namespace larguras {
// The blocks both layouts print; each layout adds its product row.
std::vector<printgrid::Overrun> fennick(int colunas);
} // namespace larguras

} // namespace nota_saida

