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
// break, the two text-slicing routines, the shared header rules, the field
// readers of the placement tables, the blocks the Harvel family prints at
// its own positions, and the numbered print road the Dunmere layouts follow.
#include <libpq-fe.h>

#include <functional>
#include <string>
#include <vector>

#include "contract/U_Nota_Faturada.h"
#include "platform/db/Query.h"
#include "platform/rtl/Variant.h"
#include "print/component/Placement.h"
#include "print/component/PrintGrid.h"

namespace db {
class TDatabase;
}

namespace nota_saida {

// Lines, columns, line spacing, default pitch and spooler use.
struct Geometria {
    int linhas = 66;
    int colunas = 166;
    printgrid::TTamanhoLPP lpp = printgrid::Seis;
    printgrid::TFonteTamanho fonte = printgrid::S20cpp;
    bool gerenciador = false;
    bool preview = false;   // the preview forced on; false: as the component has it
};

std::string LeSerie(double empresa, const std::string& tag);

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
    // The series the record writes.
    std::function<std::string(double empresa, const std::string& tag)> serie = LeSerie;
    // A previewed invoice is recorded too (the layouts whose forms say so);
    // otherwise nothing is recorded of it and its preview cannot print.
    bool registraEmPreview = true;
    // An invoice already recorded as printed (SITUACAO 'I') is recorded again;
    // false: it prints again and nothing more.
    bool registraImpressa = true;
};

// The whole run over the selection.
void ImprimeNotas(TF_Nota_Faturada& Form, const Roteiro& roteiro);

// Steps the run and the layouts call on their own.

// The walk over the selection: the page geometry, the documents, and for
// each invoice antes (before its job opens), then imprime composes its pages
// on the open job and writes its record into the invoice's transaction
// (marking it with Registra). A document goes out only with its record: the
// pages go to their output and only then the record commits. A failure before
// that discards the job and rolls the record back, an output that fails rolls
// it back, and both tell the user which invoice was not printed; a commit that
// fails after the output tells the user that the invoice printed but was not
// recorded. The failure then reaches the host. An invoice without a record
// (a preview) commits before its output.
class TransacaoNumeracao;
void PercorreNotas(TF_Nota_Faturada& Form, const Geometria& g, const std::function<void()>& antes,
                   const std::function<void(TransacaoNumeracao&)>& imprime);

// The one-job run over a document query already open on its first row: one
// Abrir for the whole run, the set-up dialog once when asked for (a cancel is
// a silent abort with nothing recorded), every document on a new page with
// none after the last, then the query closed and Fechar. The records of the
// run are one transaction that commits only once the pages are out; a
// failing output rolls them all back. A run that recorded nothing (a
// preview) commits before its pages go, so no lock waits on them. A document that fails leaves nothing
// on the job: its pages go, the documents before it go out with their
// records, and the failure reaches the caller. One over its form's item
// limit (ItensExcedidos, raised before it writes) shows the limit's message
// at once; then the documents before it go out with their records and the
// run stops.
void PercorreNoTrabalho(TPrintGrid& grid, db::TQuery& documentos, bool setup,
                        const std::function<void(TransacaoNumeracao&)>& imprime);
// The same, the documents opened by abre on the open job once the set-up
// dialog has been answered (a cancel runs no query of them).
void PercorreNoTrabalho(TPrintGrid& grid, db::TQuery& documentos, bool setup, const std::function<void()>& abre,
                        const std::function<void(TransacaoNumeracao&)>& imprime);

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
// The series a company's invoices are recorded with: its own when it
// controls its numbering (controla_numeracao_nota not 0), else "1"; no stop.
std::string SerieControlada(double empresa, const std::string& tag);
// Invoice state 'I' with its series, the order's print date: one unit, in
// the invoice's transaction.
void RegistraImpressao(double sequencialNotaSaida, double sequencialPedido, const std::string& serie,
                       const std::string& tag);
// Stops the run when the item lines exceed the limit.
void VerificaLimiteItens(int linhas, int limite);
// Its message alone.
void AvisaLimiteItens();

// The shared header rules.
std::string CodigoNatureza(const std::string& codigo);       // 5101 -> 5.101
std::string DocumentoCliente(const std::string& tipoPessoa, const std::string& cgc);
std::string InscricaoCliente(const std::string& tipoPessoa, const std::string& inscricao);
// The tax number cut into the mask of its kind ("J" a company, any other a
// person); a number without digits (an empty one among them) as stored.
std::string DocumentoFatiado(const std::string& tipoPessoa, const std::string& cgc);
// The state registration as the database formats it for the person's kind and state.
std::string FormataRgInscricao(const std::string& inscricao, const std::string& tipoPessoa, const std::string& uf);
// The carrier's tax number in the mask of its kind ("J" company, "F"
// person); "." or a number without digits (an empty one among them) as stored.
std::string DocumentoTransportadora(const std::string& tipoPessoa, const std::string& cgc);
// The carrier's tax number from its entity (SEQUENCIAL_TRANSPORTADORA of the
// header row) in the mask of the entity's kind; without one,
// CGC_TRANSPORTADORA in the company mask (an empty one gives the separators
// alone). tag follows the query's SELECT.
std::string DocumentoTransportadora(db::TQuery& cab, const std::string& tag);
// The order of the invoice alias nota: the one of its first general or extra
// shipment item, so that a second such item does not repeat the invoice.
std::string PedidoDoRomaneio(const std::string& nota);

// The Pelwick forms' packaging declaration: its three fixed sentences and
// the plant's return address, each form's own, joined without separator.
std::string DeclaracaoEmbalagem(const std::string& localDevolucao);
// A declaration as its pieces of 60 on their lines: the first whole, each
// later one after one blank (where the text it is printed from breaks the
// line and goes one column in).
std::vector<std::string> LinhasDeclaracao(const std::string& declaracao);
// The statement that writes :parametro, as a number without decimals, into
// DOCUMENTO of the product account movement of each stock lot that lotes
// (a FROM and WHERE over l, the lot rows) gives; tag follows its first
// word and its SELECT's.
std::string DocumentoDosLotes(const std::string& tag, const std::string& parametro, const std::string& lotes);

// Item rows: a product row has a product, an observation row a body text;
// the rest (discounts, seal number) are text rows.
enum class TipoLinha { Produto, Observacao, Texto };
TipoLinha TipoDaLinha(db::TQuery& itens);
// q's text cleared and set to modelo's, as each document's query takes its
// template's; a text already the same stays as it is, with its parsed
// parameters and its prepared statement.
void TomaTexto(db::TQuery& q, const db::TStringList& modelo);
// Q_Item_Nota with the SQL of Q_Item_Nota_Frig, opened on the invoice, first row.
void AbreItens(TF_Nota_Faturada& Form, double sequencialNotaSaida);
// The same with the SQL of another item template of the form.
void AbreItens(TF_Nota_Faturada& Form, double sequencialNotaSaida, const db::TQuery& modelo);

// Up to three fixed ranges of a text joined into one line, each at its column.
struct Fatia {
    int de = 0;
    int ate = 0;
    int coluna = 0;
    int estilo = 0;   // 0: the default style
};
using Fatias = std::vector<Fatia>;
void ImprimeTextoFatiado(TPrintGrid& grid, const std::string& Texto, int& Linha, const Fatias& fatias);
// The lines ImprimeTextoFatiado takes for the text: its pieces that are not empty.
int ContaFatias(const std::string& Texto, const Fatias& fatias);
// The titles of the query (numero_titulo, data_vencimento, valor) in one
// row from (linha, 1), ten blanks apart; a title that would pass
// ultimaColuna starts the next line.
void ImprimeTitulosEmLinha(TPrintGrid& grid, db::TQuery& titulos, int linha, int ultimaColuna);
// A text cut at its carriage returns, one piece a line; Linha stays on the last piece.
// Each piece but the last ends with its carriage return, unless semRetorno
// (the Lostara form prints the characters before it).
void ImprimeTextoPorLinha(TPrintGrid& grid, const std::string& Texto, int& Linha, int coluna, bool semRetorno = false);

// The carry-forward page break over the item rows of one invoice (the one-routine form).
struct RegraTransporte {
    int linhasPorFolha = 14;   // N
    int linhaInicial = 19;     // the line before the first item line
    int colunaDeTransporte = 10;
    int colunaATransportar = 28;
    // The step moves on to the next line; false: the form moves the line itself.
    bool passo = true;
    // The amount is brought forward whenever it is not 0, not only above 0.
    bool trazNaoNulo = false;
    // The row count a document must exceed for its sheets to break; 0: N.
    int limiteLinhas = 0;
    // The line before the first item line of a later sheet; 0: linhaInicial.
    int linhaAposQuebra = 0;
    // The break comes before the row that no longer fits (AntesDaLinha),
    // not after the row that fills the sheet (DepoisDaLinha).
    bool quebraAntesDaLinha = false;
    // The form's own carry texts at the line, with the running total; none:
    // "DE TRANSPORTE ....." and "A TRANSPORTAR...." at the two columns.
    std::function<void(TPrintGrid&, int linha, double total)> deTransporte = {};
    std::function<void(TPrintGrid&, int linha, double total)> aTransportar = {};
    // The sheet is full too when a second area of the form says so.
    std::function<bool()> outraAreaCheia = {};
};

class Transporte {
public:
    // k: the invoice's item row count.
    Transporte(const RegraTransporte& regra, int linhas);

    // Rules a to c, before a row: "DE TRANSPORTE" when a sheet was carried
    // (under a rule that breaks before the row, the break first).
    void AntesDaLinha(TPrintGrid* grid, const std::function<void(int folha)>& quebra = {});
    // Rules e to g, after the row: "A TRANSPORTAR" and the break when the
    // sheet is full; quebra then prints the continuation footer for the
    // sheet just closed, starts the next page and reprints the header.
    void DepoisDaLinha(double totalItem, TPrintGrid* grid, const std::function<void(int folha)>& quebra);
    // A row that takes more lines of the sheet than its own.
    void ContaLinhas(int linhas) { linhasFolha_ += linhas; }

    // The two rules one by one, for the forms that check the sheet before
    // every line they write instead of after each row: the break, when the
    // sheet is full, and the move to the next line with the brought-forward
    // line, neither counting the line; the running total; and the invoice's
    // lines growing while its rows are written.
    void QuebraSeCheia(TPrintGrid* grid, const std::function<void(int folha)>& quebra);
    void Desce(TPrintGrid* grid);
    // The whole step between two lines, for the forms whose one routine
    // does it all: the break when the sheet is full, the move to the next
    // line (unless the rule leaves it to the form), and the brought-forward
    // line. A full sheet always goes on to the next one: the sheets follow
    // from the lines as they are written, however many a description or a
    // text adds.
    void BreakInvoicePage(TPrintGrid* grid, const std::function<void(int folha)>& quebra);
    void Soma(double totalItem) { total_ += totalItem; }
    void CresceLinhas(int linhas) { k_ += linhas; }

    int Linha;                 // the line of the next placement; rows may move it further
    int Folha() const { return folha_; }   // sheets closed by a break so far
    double Total() const { return total_; }

private:
    // "DE TRANSPORTE" when a sheet was carried and there is an amount.
    void Traz(TPrintGrid* grid);

    RegraTransporte regra_;
    int k_;
    int folha_ = 0;
    int linhasFolha_ = 0;
    double total_ = 0;
    bool transporta_ = false;
    int trazido_ = 0;
};

// A text of several lines written line by line at coluna, from the line
// after t.Linha - 1: each carriage return ends a line, the sheet checked
// first (BreakInvoicePage), counted, and the invoice one line longer; line
// feeds are skipped. What follows the last carriage return goes on the next
// line, checked first as well when testaUltima. grid null: counts only.
void ImprimeTextoPorRetorno(TPrintGrid* grid, const std::string& texto, int coluna, Transporte& t,
                            const std::function<void(int folha)>& quebra, bool testaUltima = false);

// The carry-forward of the continuous forms (the three-routine form): every
// further line of the item area is counted first; past the page's limit the
// running total closes the page on that line ("A TRANSPORTAR...."), anula
// voids the page's boxes, the next page starts with its header, the total is
// brought forward on its first item line ("DE TRANSPORTE....") and the line
// goes on below it. linhaItens is the restart line, the one before a page's
// first item line; coluna the carried lines' column.
class TransporteContinuo {
public:
    TransporteContinuo(TPrintGrid& grid, int linhaItens, int limite, std::function<void()> anula,
                       std::function<void()> cabecalho, int coluna = 10);
    // A page's header: cabecalho, then the restart line, nothing counted.
    void ReprintInvoiceHeader();
    // The boxes of the page being left: anula.
    void StrikeTotalsBoxes() { anula_(); }
    // The carry when the line just counted, with reserva lines that must
    // still follow it on the page, is past the page's limit.
    void BreakInvoicePage(int reserva = 0);
    // One more line of the area: counted, then the break.
    void Avanca(int reserva = 0);
    // A line the caller has moved Linha to itself: counted, then the break.
    void Conta(int reserva = 0);
    // An item's amount, once it is written.
    void Soma(double total) { total_ += total; }
    double Total() const { return total_; }

    int Linha = 0;   // the line of the next placement

private:
    TPrintGrid& grid_;
    int linhaItens_;
    int limite_;
    std::function<void()> anula_;
    std::function<void()> cabecalho_;
    int coluna_;
    int contadas_ = 0;
    double total_ = 0;
};

// How many sheets the rows take (S), from their totals in printing order.
int ContaFolhas(const RegraTransporte& regra, int linhas, const std::vector<double>& totais);
// "Data Vencimento: " and the first due date, or " / " and each date when the
// first group's number says there are more titles. Rows are numbered latest
// due date first and the groups listed earliest first, so the first group
// holds the greatest number: one title prints its date, several print all.
// tag follows the query's first word.
std::string TextoVencimentos(double sequencialNotaSaida, double empresa, const std::string& tag);
// "Folha 01 / 03", with " - Continua..." on a continued sheet.
std::string TextoFolha(int folha, int folhas, bool continua);

// n "*" at a fixed line and column: a struck box of a sheet that continues,
// a placement of any block.
struct Riscos {
    constexpr Riscos(int linha_, int coluna_, int n_) : linha(linha_), coluna(coluna_), n(n_) {}
    template <class Ctx>
    operator printgrid::Placement<Ctx>() const
    {
        return {.line = linha, .column = coluna, .content = std::string(std::size_t(n), '*')};
    }
    int linha;
    int coluna;
    int n;
};

// Field readers for placement tables over a query.
rtl::Variant Valor(db::TQuery& q, const char* campo);
std::string Texto(db::TQuery& q, const char* campo);
double Numero(db::TQuery& q, const char* campo);
// Null, or an empty text (which the system's database holds as NULL).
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

// --- The blocks of the Harvel family ----------------------------------------
//
// What the Harvel, Quintaro and Sorbel layouts print alike at their own
// positions: the item walk with the carry-forward page break, the fiscal
// observations and the order's body note, the ICMS summary, the fiscal price
// table, the NCM list and what a foreign customer's invoice adds; the readers
// and invoice-level blocks every outgoing layout composes with.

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
    db::TQuery* cab = nullptr;   // item rows: the invoice's header row
};

// The invoice's distinct NCM pairs, in code order, so which of them fit the
// form does not depend on the server's plan.
struct Ncm {
    std::vector<std::string> classificacoes;   // CODIGO_NCM
    std::vector<std::string> pares;            // classification code "-" NCM
};
Ncm LeNcm(double sequencialNotaSaida, const std::string& tag);
// "NCM: " and every NCM joined with " / ".
std::string LinhaNcm(const Ncm& ncm);
// The pairs at the foot: the first eight, four a line at these columns, in
// the style given.
printgrid::Block<Ncm> RodapeNcm(int c1, int c2, int c3, int c4, int estilo = 0);

// The item rows of an invoice with the carry-forward page break.
struct Itens {
    RegraTransporte regra;
    const printgrid::Block<Linha>& produto;
    const printgrid::Block<Linha>& texto;
    int colunaObservacao = 2;
    // A seal line without a seal number is neither counted nor, after
    // another row, printed.
    bool omiteLacreVazio = false;
    // The form's item template.
    db::TQuery TF_Nota_Faturada::*modelo = &TF_Nota_Faturada::Q_Item_Nota_Frig;
    // An observation row through a block instead of piece by piece.
    const printgrid::Block<Linha>* observacao = nullptr;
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
// The rows' columns move by deslocamento.
void ImprimeResumo(Nota& nota, int linhaCabecalho, int colunaCabecalho, int& linha, int deslocamento = 0);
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

namespace larguras {
// The blocks the Harvel family shares that run past a page of colunas columns.
std::vector<printgrid::Overrun> familia(int colunas);
} // namespace larguras

// --- Pieces the numbered forms print alike ----------------------------------

// An item row of Q_Item_Nota and whether SUFRAMA applies to its invoice.
struct ItemNota {
    db::TQuery& q;
    bool suframa = false;
};
std::function<rtl::Variant(const ItemNota&)> CampoItem(const char* campo);
bool SemSuframa(const ItemNota& item);
bool TotalPositivo(const ItemNota& item);
bool DescontoSuframa(const ItemNota& item);

// The free-trade-zone exemption: the category validates it, the customer
// has a registration and the invoice is not issued after its validity.
bool AplicaSuframa(db::TQuery& cab);

// The header's computed fields: the operation code as "5.101", the
// customer's tax number in the mask of its kind, its state registration.
rtl::Variant NaturezaOperacao(const Nota& nota);
rtl::Variant DocumentoDaNota(const Nota& nota);
rtl::Variant InscricaoDaNota(const Nota& nota);
// "Pedido No. - " and the order's number.
rtl::Variant PedidoDaNota(const Nota& nota);
bool VolumesInformados(const Nota& nota);

// "VENDA SOB. CLAUSULA CIF. FRETE INCLUSO NO VALOR DA MERCADORIA......FRETE R$ " and the freight.
std::string TextoFreteCif(db::TQuery& cab);

// --- The numbered print road ----------------------------------------------

struct RoteiroNumerado {
    std::string tag;                 // after the first keyword of the layout's statements
    bool marcaNumeracao = false;     // the lock and the next-number query carry the tag too
    // The greatest number the form holds; 0: a longer number prints whole.
    double maiorNumero = 999999;
    Geometria geometria;
    // Composes the current invoice of Q_Imprime_Nota on the open job, its
    // number in NumeroNotaImpressa and its titles already renumbered.
    std::function<void(TF_Nota_Faturada&)> imprimeNota;
};

// What a form raises at its item limit. The road lets the counter go
// before the item-limit message waits for the user, then stops the run.
struct ItensExcedidos {
    int linhas = 0;
    int limite = 0;
};

// The whole run over the host's selection. With NumeroInicialInformado 0
// each invoice takes its company's next number under the exclusive lock of
// ZEPRA_MAT.NOTA_SAIDA_SEQUENCIA, and the lock, the titles' renumbering and
// the printed marks are the invoice's transaction (PercorreNotas): another
// workstation waits for the number to be stored, after the pages are out,
// before it reads the next. With a positive NumeroInicialInformado the host's
// number, which must fit the forms, is used and raised by 1 per recorded
// invoice. An invoice that is not recorded (preview) commits its titles'
// renumbering and lets the lock go before its preview; one that fails or
// stops at the item limit rolls it all back (the limit's message is shown
// after that, so nobody waits on it). An invoice already printed (SITUACAO
// 'I') prints and renumbers its titles with the number it was recorded
// with, takes none from the counter and leaves NumeroNotaImpressa as the
// host's run had it.
void ImprimeNotasNumeradas(TF_Nota_Faturada& Form, const RoteiroNumerado& roteiro);

// The alias of the journal's connection of its own.
inline constexpr const char* kDiario = "Quarion_Diario";

// A number a document takes to its output, for the journal of numbers
// handed to outputs (ZEPRA_MAT.DIARIO_NUMERACAO).
struct NumeroEntregue {
    double empresa = 0;
    double numero = 0;
    double chave = 0;                                  // the document's key
    std::string documento = "NOTA_SAIDA";              // the document's table
    std::string contador = "NOTA_SAIDA_SEQUENCIA";     // where the number came from
};

// The transaction of one invoice: from its number, under the counter's lock,
// through the titles' renumbering and its record until its pages are out.
// The host's blocks run inside it without their own COMMIT, so that no other
// workstation can read the same number in between and nothing is recorded
// of an invoice whose pages did not go out. One it began is given up whole
// on any failure, so its statements run without savepoints of their own. No lock of it waits more than
// 10 seconds.
//
// The numbers its documents take are journaled: Entrega, before the pages
// go, writes and commits them on a connection of its own; Confirma closes
// them inside this transaction, in its COMMIT's round trip, so they are
// closed exactly when the records commit. A number whose output failed
// stays as a gap; one whose run died before its COMMIT stays open, and the
// next run names it (AvisaNaoRegistrados).
// The counters never give a journaled number again.
class TransacaoNumeracao {
public:
    TransacaoNumeracao();    // begins, unless the connection is in a transaction already
    ~TransacaoNumeracao();   // rolls back what it began and is still open
    TransacaoNumeracao(const TransacaoNumeracao&) = delete;
    TransacaoNumeracao& operator=(const TransacaoNumeracao&) = delete;

    // The invoice's record, printed as numero, is in the transaction.
    void Registra(double numero);
    // The same, for a number the document takes now: it goes to the journal.
    void Registra(const NumeroEntregue& numero);
    bool Registrada() const { return registrada_; }
    double Numero() const { return numero_; }
    // The numbers taken so far; Descarta drops those after a count (a
    // document that failed takes its numbers back with its record).
    std::size_t Numeros() const { return numeros_.size(); }
    void Descarta(std::size_t numeros);
    // The numbers taken so far start for the journal without waiting, while
    // the document's last records are written; Entrega takes the answer. A
    // document given up before Entrega takes its rows out again: its pages
    // never went.
    void Envia();
    // The numbers go to the journal, just before the pages go out.
    void Entrega();
    // COMMIT, with the journal's rows closed; raises when a record was
    // written and the connection lost it.
    void Confirma();
    // The invoice is given up: its number, titles and record go back, and
    // the lock goes. A number already handed to the output stays taken.
    void Abandona();

private:
    db::TDatabase& banco_;
    bool propria_ = false;
    bool registrada_ = false;
    double numero_ = 0;
    std::vector<NumeroEntregue> numeros_;
    std::vector<double> entregues_;   // journal rows written by Entrega
    std::vector<double> chaves_;      // the rows' keys, taken and locked by Envia
    PGconn* pendente_ = nullptr;      // the journal's connection while Envia's answer is due
    std::vector<double> Chaves();
    bool TomaResposta(std::string& erro);
    void Retira();
};

// The open journal rows of runs that died between their output and their
// record: each is named to the user ("A nota N (número X) pode ter sido
// impressa sem registro.") and stays taken. Outside a transaction only.
void AvisaNaoRegistrados();

// The counter's lock for the open transaction; a lock another workstation
// holds for more than 10 seconds stops the run with a message naming the
// company. marca follows the statement's first word.
void TravaContador(double empresa, const std::string& marca = {});
// The state of an invoice as it stands now, its row locked until the
// transaction ends: taken under the counter's lock, it says whether a run
// beside this one recorded the invoice since its documents were read.
struct EstadoNota {
    std::string situacao;
    double numero = 0;
    bool temNumero = false;   // the number is not null
};
EstadoNota ReleNota(double sequencialNotaSaida, double empresa);
// The same of a customer's return: its SITUACAO and NUMERO_NOTA_ENTRADA.
EstadoNota ReleDevolucao(double idDevolucaoCliente, double empresa);

// A block of the host's form inside the invoice's transaction, without its
// own COMMIT: the run commits once the invoice's pages are composed or out.
void ExecutaNaTransacao(db::TBlock& b);

// Stops the run (message, silent abort) for a number the form cannot print:
// not whole, below 1 or, when maior is not 0, above maior.
void VerificaNumero(double numero, double maior);

// The next number of the invoice's company, under the counter's lock; stops
// the run when the company has no counter or the number does not fit.
double ProximoNumero(const RoteiroNumerado& roteiro, double empresa);
// The same number as the counter gives it, without the forms' range:
// marca follows the first word of the query and, unless marcaTrava is
// false, of the lock.
double ProximoDaSequencia(double empresa, const std::string& marca = {}, bool marcaTrava = true);

// A number ending in six zeros is never used: one of more than six digits
// whose last six are all "0" gives way to the next.
double SemSeisZeros(double numero);
// The number as a six-digit form prints it: whole up to six digits, else
// its last six.
std::string SeisDigitos(double numero);

// The host's comma-separated list of invoice keys (ListaNotasSelecionadas).
// Every key must be a number (EConvertError otherwise, before anything is
// asked of the database); an empty list has no key.
std::vector<double> LeListaNotas(const std::string& lista);
// Restricts q's text to the rows whose coluna is one of the keys, each bound
// as a number; without keys no row.
void RestringeNotas(db::TQuery& q, const std::string& coluna, const std::vector<double>& chaves);

// The tag after the first keyword of a statement: Marca("SELECT", tag) + " ...".
std::string Marca(const std::string& palavra, const std::string& tag);

} // namespace nota_saida
