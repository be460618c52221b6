#pragma once
// The outgoing invoice print run: the steps every outgoing-invoice layout of
// the host's invoice list shares. A layout routine asks for its print
// confirmation and hands over by company itself, then gives ImprimeNotas its
// page geometry and the routine that composes one invoice; the run rebuilds
// the document query over the host's selection, and for each invoice chooses
// the printer port, opens the job, composes the pages, reads the company's
// series, records the invoice as printed and closes the job.
//
// The pieces a layout composes with are here too: the carry-forward page
// break, the two text-slicing routines, the shared header rules and the
// field readers of the placement tables.
#include <functional>
#include <string>
#include <vector>

#include "host/contract/U_Nota_Faturada.h"
#include "platform/db/Query.h"
#include "platform/rtl/Variant.h"
#include "print/component/Placement.h"
#include "print/component/PrintGrid.h"

namespace nota_saida {

// Lines, columns, line spacing, default pitch and spooler use.
struct Geometria {
    int linhas = 66;
    int colunas = 166;
    printgrid::TTamanhoLPP lpp = printgrid::Seis;
    printgrid::TFonteTamanho fonte = printgrid::S20cpp;
    bool gerenciador = false;
};

// What a layout gives the run.
struct Roteiro {
    std::string tag;                   // "/*PRG#6197*/": after the first keyword of every statement it writes
    Geometria geometria;
    bool escolhePorta = false;         // the printer port of the invoice's billing type
    bool setupPorNota = false;         // the set-up dialog for every invoice
    // Layouts with a fixed item area: the lines the current invoice's items
    // would take, worked out before its job opens, and their limit (0: none).
    int limiteItens = 0;
    std::function<int(TF_Nota_Faturada&)> linhasItens;
    // Composes the current invoice of Q_Imprime_Nota on the open job.
    std::function<void(TF_Nota_Faturada&)> imprimeNota;
};

// The whole run over the selection.
void ImprimeNotas(TF_Nota_Faturada& Form, const Roteiro& roteiro);

// Steps the run and the layouts call on their own.

// The walk over the selection: the page geometry, the documents, and for
// each invoice antes (before its job opens) and imprime on its open job. A
// failure closes the job, so that the pages composed so far go out, and
// reaches the host.
void PercorreNotas(TF_Nota_Faturada& Form, const Geometria& g, const std::function<void()>& antes,
                   const std::function<void()>& imprime);

// The page geometry on the component, before the first job.
void ConfiguraPagina(TPrintGrid& grid, const Geometria& g);
// Q_Imprime_Nota from SQLOriginalImprimeNota over the host's selection, by
// invoice number, on its first row.
void AbreDocumentos(TF_Nota_Faturada& Form);

// The company of the invoice the host's list stands on; 0 when it has none.
double EmpresaNotaApontada(TF_Nota_Faturada& Form, const std::string& tag);
// Billing type of an invoice: 4 for species "NS" of category 99, 5 for "NA"
// of 150, 3 otherwise.
int TipoFaturamento(const std::string& especie, const std::string& categoria);
// The series of a company's sales parameters; stops the run (message and
// silent abort) when there is none.
std::string LeSerie(double empresa, const std::string& tag);
// Invoice state 'I' with its series, the order's print date: one unit that commits.
void RegistraImpressao(double sequencialNotaSaida, double sequencialPedido, const std::string& serie,
                       const std::string& tag);
// Stops the run when the item lines exceed the limit.
void VerificaLimiteItens(int linhas, int limite);

// The shared header rules.
std::string CodigoNatureza(const std::string& codigo);       // 5101 -> 5.101
std::string DocumentoCliente(const std::string& tipoPessoa, const std::string& cgc);
std::string InscricaoCliente(const std::string& tipoPessoa, const std::string& inscricao);

// Item rows: a product row has a product, an observation row a body text;
// the rest (discounts, seal number) are text rows.
enum class TipoLinha { Produto, Observacao, Texto };
TipoLinha TipoDaLinha(db::TQuery& itens);
// Q_Item_Nota with the SQL of Q_Item_Nota_Frig, opened on the invoice, first row.
void AbreItens(TF_Nota_Faturada& Form, double sequencialNotaSaida);

// Up to three fixed ranges of a text joined into one line, each at its column.
struct Fatia {
    int de = 0;
    int ate = 0;
    int coluna = 0;
};
using Fatias = std::vector<Fatia>;
void ImprimeTextoFatiado(TPrintGrid& grid, const std::string& Texto, int& Linha, const Fatias& fatias);
// A text cut at its carriage returns, one piece a line; Linha stays on the last piece.
void ImprimeTextoPorLinha(TPrintGrid& grid, const std::string& Texto, int& Linha, int coluna);

// The carry-forward page break over the item rows of one invoice.
struct RegraTransporte {
    int linhasPorFolha = 14;   // N
    int linhaInicial = 19;     // the line before the first item line
    int colunaDeTransporte = 10;
    int colunaATransportar = 28;
};

class Transporte {
public:
    // k: the invoice's item row count.
    Transporte(const RegraTransporte& regra, int linhas);

    // Rules a to c, before a row: "DE TRANSPORTE" when a sheet was carried.
    void AntesDaLinha(TPrintGrid* grid);
    // Rules e to g, after the row: "A TRANSPORTAR" and the break when the
    // sheet is full; quebra then prints the continuation footer for the
    // sheet just closed, starts the next page and reprints the header.
    void DepoisDaLinha(double totalItem, TPrintGrid* grid, const std::function<void(int folha)>& quebra);

    int Linha;                 // the line of the next placement; rows may move it further
    int Folha() const { return folha_; }   // sheets closed by a break so far
    double Total() const { return total_; }

private:
    RegraTransporte regra_;
    int k_;
    int folha_ = 0;
    int linhasFolha_ = 0;
    double total_ = 0;
    bool transporta_ = false;
    int trazido_ = 0;
};

// How many sheets the rows take (S), from their totals in printing order.
int ContaFolhas(const RegraTransporte& regra, int linhas, const std::vector<double>& totais);
// "Folha 01 / 03", with " - Continua..." on a continued sheet.
std::string TextoFolha(int folha, int folhas, bool continua);

// Field readers for placement tables over a query.
rtl::Variant Valor(db::TQuery& q, const char* campo);
std::string Texto(db::TQuery& q, const char* campo);
double Numero(db::TQuery& q, const char* campo);
bool Nulo(db::TQuery& q, const char* campo);
// A date in the short date format; empty for a null.
std::string Data(db::TQuery& q, const char* campo);

// The placements of a layout's tables that run past a page of `colunas`.
template <class... Ctx>
std::vector<printgrid::Overrun> Excessos(int colunas, const printgrid::Block<Ctx>&... blocos)
{
    std::vector<printgrid::Overrun> todos;
    (
        [&] {
            for (const printgrid::Overrun& o : printgrid::FindOverruns(blocos, colunas))
                todos.push_back(o);
        }(),
        ...);
    return todos;
}

// The tag after the first keyword of a statement: Marca("SELECT", tag) + " ...".
std::string Marca(const std::string& palavra, const std::string& tag);

} // namespace nota_saida
