#pragma once
// The return invoice print run: the steps every return layout of the host's
// return list shares. A layout hands over by company and draws its numbers
// itself, then gives ImprimeDevolucoes its statements' marker and the
// routine that composes one return; the run asks the host's print dialog,
// sets the page, opens the header query over the host's selection (the
// chosen rural property's address bound into it), prints every return on a
// page of its own in one job and records each printed return that is
// neither printed nor cancelled: state 'I' and the number printed, the
// company's counter at least that number. The records commit once the pages
// are out (nota_saida::PercorreNoTrabalho).
//
// The queries, text routines and blocks the layouts share are here too.
#include <array>
#include <functional>
#include <string>

#include "contract/U_Devolucao_Nota_Saida.h"
#include "platform/db/Query.h"
#include "platform/rtl/Variant.h"
#include "print/component/Placement.h"
#include "print/component/PrintGrid.h"
#include "print/outgoing/PaginaDocumento.h"
#include "print/outgoing/U_Impressao_Nota_Saida.h"

namespace nota_devolucao {

using nota_saida::CampoLinha;
using nota_saida::Data;
using nota_saida::Linha;
using nota_saida::Nulo;
using nota_saida::Numero;
using nota_saida::Texto;
using nota_saida::Valor;

// The host's return form; a clear error when the host passed none.
TF_Devolucao_Nota_Saida& FormDevolucao(TF_Devolucao_Nota_Saida* Owner);

// The company of the return the host's list stands on (its first returned
// outgoing invoice's); 0 when it has none.
double EmpresaDevolucaoApontada(TF_Devolucao_Nota_Saida& Form, const std::string& tag);

// Where a layout's statements carry its marker, "/*PRG#6214*/", after their
// first keyword: the header, item and referenced-invoice queries always.
struct Consulta {
    std::string tag{};
    bool marcaPropriedade = false;   // the rural-property query too
    bool marcaRegistro = false;      // the record's first UPDATE too
    bool marcaContador = false;      // and its second
    // The carrier's kind of person, TIPO_PESSOA_TRANSP ('J' company, 'F' person).
    bool tipoTransportadora = false;
    // The entry invoice's OBSERVACOES in place of the return's OBSERVACAO.
    bool observacoesEntrada = false;
    // HORA_ENTRADA, the server's time as the query opens ("HH24:MI:SS").
    bool horaEntrada = false;
    // BASE_ICMS_SUBSTITUICAO and IMPOSTO_ICMS_SUBSTITUICAO of the entry invoice.
    bool substituicao = false;
    // QUANTIDADE_VOLUMES 0, not the items' quantities.
    bool semVolumes = false;
    // The address, tax number and phone of the entry invoice's own rural
    // property where it has them (no property read from the host's choice),
    // the customer's name as registered, no billing method's tax number.
    bool propriedadeDaEntrada = false;
    // The returns by their entry invoice's number.
    bool porNotaEntrada = false;
    // The customer's name and tax number as its row holds them.
    bool clienteComoCadastrado = false;
    // The customer's address always: no rural property read from the host's choice.
    bool semPropriedade = false;
    // The return's TIPO_NOTA too.
    bool tipoNota = false;
    // The referenced invoices by their number, each with its ID_PROPRIEDADE_RURAL.
    bool referenciasPorNumero = false;
};

// The header query over the host's selection, one row per return; the
// address columns are the rural property's when the host chose one that
// exists (its values bound, "0" for each empty one), else the customer's.
void MontaCabecalho(db::TQuery& cab, TF_Devolucao_Nota_Saida& Form, const Consulta& c);
// The returned outgoing invoices of :ID_DEVOLUCAO_CLIENTE, in the order they were returned in.
void MontaReferencias(db::TQuery& q, const Consulta& c);
// The sum of the returned invoices' volumes as text; empty when the return
// refers to none.
std::string VolumesReferenciados(double idDevolucaoCliente, const std::string& tag);

// The item rows of :ID_DEVOLUCAO_CLIENTE by product code, then item:
// products, then the returned invoices' discounts and, with observacoes,
// their body remarks in pieces of 130 characters. ipi: each product row's
// IPI value and rate, and its ICMS rule's observation only where the
// customer takes the rule's regime.
struct Itens {
    bool observacoes = true;
    bool ipi = false;
    // Every row with QTD_ITENS, the rows' count, and the rows by description
    // instead (so the discounts sort among the products by their text).
    bool porDescricao = false;
    // The product rows alone (no discounts, no remarks), by the item's key,
    // then the description.
    bool porItem = false;
    // The value always the quantity's, whatever the unit.
    bool porQuantidade = false;
    // The returned outgoing item's IPI value and rate (porItem only).
    bool ipiDoItem = false;
    // The product's IPI rate and its fiscal classification's code (porItem only).
    bool classificacao = false;
    // With porItem: by product code, then the item's key.
    bool porCodigo = false;
};
void MontaItens(db::TQuery& q, const std::string& tag, const Itens& itens);
// Opens a per-return query on the return, first row.
void Abre(db::TQuery& q, double idDevolucaoCliente);
// The sheets a return's rows take under a page break rule, counted by a dry
// run of the rule over their totals, from the open item query (left on its
// first row).
int ContaFolhas(db::TQuery& itens, const nota_saida::RegraTransporte& regra);

// The forms carry no printed number: "controla_formulario" is 0 (null is not 0).
bool FormularioSemNumero();

// The record of a printed return in the run's transaction.
void RegistraDevolucao(double nota, double empresa, double idDevolucaoCliente, const Consulta& c);

// A text of several lines from (Line, column): the line feeds go, each
// carriage return ends a line and is not printed; Line stays on the last.
// novaLinha runs for every further line once Line has moved to it, before
// it is written (a page test may move Line again).
void PrintTextLines(TPrintGrid& grid, const std::string& Text, int& Line, int column,
                    const std::function<void()>& novaLinha = {});

// A return's number as the forms print it: "000000".
std::string NumeroDocumento(double numero);

// The customer's tax number: a company's as 99.999.999/9999-99, anybody
// else's as 999.999.999-99, from the characters as they stand.
std::string DocumentoCliente(const std::string& tipoPessoa, const std::string& cgc);

// The return being composed.
struct Devolucao {
    TPrintGrid& grid;
    db::TQuery& cab;
    double numero = 0;
    // The counter a number drawn for the return came from (for the journal
    // of numbers handed to outputs); empty: the entry invoice's own.
    std::string contador = {};
    int folha = 0;    // the sheet a break closes
    int folhas = 1;
};

struct Roteiro {
    Consulta consulta;
    // How the job starts: the host's print dialog first (a refusal ends the
    // call quietly, with nothing opened or written), then the print
    // component's set-up dialog once the job is open (a refusal is a silent
    // abort, nothing printed or recorded); either, both or neither.
    bool dialogo = true;
    bool setup = false;
    // The page, set before the job opens; the spooler is switched on only
    // where the layout says so (escreveGerenciador), the preview likewise,
    // and otherwise left as the host set it.
    nota_saida::Pagina pagina{.colunas = 166, .gerenciador = true};
    // The record's state test on the return's own SITUACAO_DEVOLUCAO, not
    // on the entry invoice's SITUACAO.
    bool situacaoDevolucao = false;
    // An entry invoice in 'C' is recorded too (only 'I' is not).
    bool registraCancelada = false;
    // A return already in 'I' is not recorded again either, whatever its entry invoice's state.
    bool devolucaoImpressa = false;
    // A layout's own record in the run's transaction, for the returns
    // registra admits, in place of the state and number block.
    std::function<bool(Devolucao&)> registra;
    std::function<void(Devolucao&)> registro;
    // The number printed and recorded; NOTA_ENTRADA when not given. Run
    // inside the run's transaction, before anything of the return is written.
    std::function<double(Devolucao&)> numero;
    // Composes the current return of the header query on the open job.
    std::function<void(Devolucao&, db::TQuery& referencias)> imprime;
};

// The whole run over the host's selection, after the layout's hand-over.
void ImprimeDevolucoes(TF_Devolucao_Nota_Saida& Form, TPrintGrid& grid, const Roteiro& roteiro);

// --- Blocks the layouts print at their own positions ------------------------

struct Posicao {
    int linha = 0;
    int coluna = 0;
};

// The header, Harvel's positions unless given.
struct PosicoesCabecalho {
    Posicao marca{4, 123};    // "XX", the entry mark; line 0: none
    Posicao numero{4, 144};
    Posicao natureza{9, 2};
    Posicao codigoNatureza{9, 49};
    Posicao cliente{12, 2};
    Posicao documento{12, 104};
    Posicao emissao{12, 148};
    Posicao endereco{14, 4};
    Posicao bairro{14, 90};
    Posicao cep{14, 124};
    Posicao entrada{14, 148};
    Posicao cidade{16, 4};
    Posicao fone{16, 66};
    Posicao uf{16, 95};
    Posicao inscricao{16, 106};
    int estiloNatureza = printgrid::Cpi17;
    // Line 0: not printed.
    Posicao hora{};       // HORA_ENTRADA
    Posicao canhoto{};    // the number once more, in the stub
    // The number's mask, there and in the stub; null: its shortest decimal form.
    const char* mascaraNumero = "000000";
};
printgrid::Block<Devolucao> BlocoCabecalho(const PosicoesCabecalho& p);

// The two totals lines from linha, two apart, at the five columns; the
// first line's third and fourth boxes "0,00", or with substituicao the
// entry invoice's substitution base and value.
printgrid::Block<Devolucao> BlocoTotais(int linha, const std::array<int, 5>& colunas = {12, 44, 80, 110, 138},
                                        bool substituicao = false);

// The stars over the totals, carrier and volume boxes of a continued sheet
// and its authorisation text, Harvel's positions unless given.
struct Marcas {
    Posicao autorizacao{36, 12};
    int totais = 39;           // the totals' two lines, two apart
    int transportador = 44;    // the carrier's two lines, two apart, and the volumes' two below
    int razao = 2, frete = 98, placa = 102, cgc = 128;
    int endereco = 2, cidade = 82, uf = 120, inscricao = 128;
    int volumes = 12, especie = 20, bruto = 116, liquido = 142;
};
printgrid::Block<Devolucao> BlocoMarcas(const Marcas& m);

// "ENTRADA DEVOLUCAO REFERENTE A:" on linha when the return has referenced
// invoices, then the first four, one a line.
void ImprimeReferencias(TPrintGrid& grid, db::TQuery& referencias, int linha, int coluna);

// Field readers of the tables.
std::function<rtl::Variant(const Devolucao&)> Campo(const char* campo);
std::function<rtl::Variant(const Devolucao&)> DataCampo(const char* campo);
rtl::Variant NumeroImpresso(const Devolucao& d);

} // namespace nota_devolucao
