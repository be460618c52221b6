#pragma once
// The Harvel outgoing invoice layout, and the blocks its siblings (Quintaro,
// Sorbel) print at their own positions: the item walk with the carry-forward
// page break, the fiscal observations and the order's body note, the ICMS
// summary, the fiscal price table, the NCM list and what a foreign
// customer's invoice adds.
#include <functional>
#include <string>
#include <vector>

#include "frame/Export.h"
#include "host/contract/U_Nota_Faturada.h"
#include "print/component/Placement.h"
#include "print/outgoing/U_Impressao_Nota_Saida.h"

namespace nota_saida {

// What the invoice-level blocks read: the header row, the sheet being closed
// and the sheet count.
struct Nota {
    TF_Nota_Faturada& form;
    db::TQuery& cab;
    int folha = 0;
    int folhas = 1;
};

// One row of a query: items, ICMS summary.
struct Linha {
    db::TQuery& q;
};

// The invoice's distinct NCM pairs, as the database gives them.
struct Ncm {
    std::vector<std::string> classificacoes;   // CODIGO_NCM
    std::vector<std::string> pares;            // classification code "-" NCM
};
Ncm LeNcm(double sequencialNotaSaida, const std::string& tag);
// "NCM: " and every NCM joined with " / ".
std::string LinhaNcm(const Ncm& ncm);
// The pairs at the foot: the first eight, four a line at these columns.
printgrid::Block<Ncm> RodapeNcm(int c1, int c2, int c3, int c4);

// The item rows of an invoice with the carry-forward page break.
struct Itens {
    RegraTransporte regra;
    const printgrid::Block<Linha>& produto;
    const printgrid::Block<Linha>& texto;
    int colunaObservacao = 2;
    // A seal line without a seal number is neither counted nor, after
    // another row, printed.
    bool omiteLacreVazio = false;
};
// Opens the item query, works out the sheets into nota.folhas and prints the
// rows from the rule's first line; quebra prints the continuation footer of
// sheet nota.folha, calls NovaPagina and reprints the header. Returns the
// line counter after the last row.
int ImprimeItens(Nota& nota, const Itens& itens, const std::function<void()>& quebra);

// Q_Observacao with the template the load calls for, opened on the invoice.
void AbreObservacoes(TF_Nota_Faturada& Form, double sequencialNotaSaida);
// The order's body note (carriage returns removed, the first `tamanho`
// characters): when it has a row the line counter goes to `linhaInicial` and
// each row is sliced. Any failure of it is ignored.
void ImprimeCorpoPedido(TPrintGrid& grid, double sequencialNotaSaida, const std::string& tag, int tamanho,
                        int linhaInicial, const Fatias& fatias, int& linha);

// Q_Parametros on the current company and Q_Frete on the item query's last row.
void AbreParametrosEFrete(TF_Nota_Faturada& Form, double sequencialNotaSaida);

// The ICMS summary: heading at (linhaCabecalho, colunaCabecalho), one line
// per row of Q_Resumo after it; the line counter ends on the last row.
void ImprimeResumo(Nota& nota, int linhaCabecalho, int colunaCabecalho, int& linha);
// The fiscal price table: rows from H + 1 up to M, heading on H.
void ImprimePauta(Nota& nota, const std::string& tag, int H, int M, int& linha);

// The two totals lines, where the Harvel and Sorbel forms have them.
extern const printgrid::Block<Nota> kTotaisHarvel;

// What a foreign customer's invoice prints besides.
struct Exterior {
    std::string contrato;
    bool temNota = false;
    std::string nota;
    bool temCotacao = false;
    std::string cotacao;      // description and the value formatted
};
Exterior LeExterior(double sequencialNotaSaida, double sequencialPedido, const std::string& tag);

// What the three layouts print of an invoice, in this order, each at the
// positions its form gives.

// The sheets the items take: the invoice's number and header (and the seal
// line, first sheet only), the item rows with the carry-forward break, each
// break closing its sheet with the continuation box and footer and
// reprinting the header, and the NCM line under the last row. Returns the
// invoice's NCM pairs, read before its items; linha ends on the NCM line.
struct Folhas {
    const printgrid::Block<Nota>& cabecalho;
    const printgrid::Block<Nota>* selo;                  // none: the form has no seal line
    Itens itens;
    const printgrid::Block<Nota>& continuacao;
    const printgrid::Block<Nota>& rodapeContinuacao;
};
Ncm ImprimeFolhas(Nota& nota, const std::string& tag, const Folhas& folhas, int& linha);

// From linha: the observation lines of Q_Observacao as abre opens it, each
// sliced; the order's body note; then the observations block.
struct Observacoes {
    std::function<void(TF_Nota_Faturada&, double)> abre;
    int linha = 0;
    bool soComBaseReduzida = false;                      // the lines only when BASE_ICMS is not TOTAL_PRODUTOS
    int tamanhoCorpo = 0;
    int linhaCorpo = 0;
    const Fatias& fatias;
    const printgrid::Block<Nota>& bloco;
};
void ImprimeObservacoes(Nota& nota, const std::string& tag, const Observacoes& observacoes, int& linha);

// Q_Parametros and Q_Frete, the totals and the carrier; then, for a customer
// with a state, the ICMS summary (when the company reduces no base) and the
// fiscal price table, otherwise what a foreign customer's invoice adds.
// Returns whether the customer has a state.
struct Fechamento {
    const printgrid::Block<Nota>& totais;
    const printgrid::Block<Nota>& transportador;
    int linhaResumo = 0;
    int colunaResumo = 0;
    std::function<void(const Nota&, int& linha)> aposResumo = {};   // what the form prints between them
    int linhaPauta = 0;                                  // the table's heading, one lower when the summary ends on it
    int fundoPauta = 0;                                  // its last line on a single sheet, one less on several
    const printgrid::Block<Exterior>& exterior;
};
bool ImprimeFechamento(Nota& nota, const std::string& tag, const Fechamento& fechamento, int& linha);

// Field and text readers of the tables.
std::function<rtl::Variant(const Nota&)> Campo(const char* campo);
std::function<rtl::Variant(const Nota&)> DataCampo(const char* campo);
std::function<rtl::Variant(const Linha&)> CampoLinha(const char* campo);
rtl::Variant NumeroImpresso(const Nota& nota);
rtl::Variant Frete(const Nota& nota);
bool ImprimeMarca(const Nota& nota);
bool SeloFiscal(const Nota& nota);

// The Harvel layout: company 6 goes to the Sorbel layout.
void impressao_nota_saida_harvel(TF_Nota_Faturada*& Form);

namespace larguras {
// Each layout's placements that run past a page of colunas columns.
std::vector<printgrid::Overrun> impressao_nota_saida_harvel(int colunas);
std::vector<printgrid::Overrun> impressao_nota_saida_quintaro(int colunas);
std::vector<printgrid::Overrun> impressao_nota_saida_sorbel(int colunas);
// The blocks the three share.
std::vector<printgrid::Overrun> familia(int colunas);
} // namespace larguras

} // namespace nota_saida

QUARION_ENTRY void ex_impressao_nota_saida_harvel(TF_Nota_Faturada** Form);
