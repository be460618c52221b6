/*
 * Prints bank slips for a dataset of titles and, outside a preview, stores the number given to
 * each title. The forms are constant placement tables whose contents are small closures over a
 * Boleto, so texts are read from the dataset's current row while a block prints. ImprimeBoletos
 * drives the run: page settings, job, set-up dialog, then one pass over the titles that prints,
 * marks and moves on. The marks share one transaction object, confirmed after the grid has closed
 * the job. The public functions differ in the table, shift, page and note line they hand over.
 */
#include "print/outgoing/U_Imprime_Boletos_Nota_Saida.h"

#include <algorithm>
#include <optional>
#include <string>

#include "frame/U_ZEPRA.h"
#include "platform/rtl/FloatToStrF.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/SysUtils.h"
#include "print/EntryPoints.h"
#include "print/component/Placement.h"
#include "print/outgoing/U_Impressao_Nota_Saida.h"

namespace boletos {

using printgrid::Base;
using printgrid::Block;
using printgrid::PrintBlock;

namespace {

// One slip: the title's row, its bank number and its invoices' note.
struct Boleto {
    // A reference to the dataset, not a copy of the row: the Boleto describes its title only until
    // the cursor moves.
    db::TQuery& q;
    double numero = 0;
    std::string notas;   // "Nota Fiscal: 123/124", empty when the slip lists none
};

constexpr int kNegrito12 = printgrid::Negrito | printgrid::Cpi12;   // 33
constexpr int k12 = printgrid::Cpi12;
constexpr int k17 = printgrid::Cpi17;
constexpr int k20 = printgrid::Cpi20;

// The closure keeps just the pointer, so the field name must live as long as the table does;
// string literals meet that. The text is read anew for each slip.
auto Campo(const char* campo)
{
    return [campo](const Boleto& b) { return rtl::Variant(nota_saida::Texto(b.q, campo)); };
}

// Fields joined by their separators: {"ENDERECO", " - ", "BAIRRO"}.
auto Junta(std::initializer_list<const char*> partes)
{
    // The parts are copied into a vector because the array behind an initializer_list ends with
    // the statement, while the closure stays in a table for the whole program.
    return [v = std::vector<const char*>(partes)](const Boleto& b) {
        std::string s;
        // Even positions are field names and odd ones are literal separators, so a list must start
        // with a field. A separator is added even beside an empty field: an empty ENDERECO with
        // BAIRRO "Centro" gives " - Centro".
        for (std::size_t i = 0; i < v.size(); ++i)
            s += i % 2 ? std::string(v[i]) : nota_saida::Texto(b.q, v[i]);
        return rtl::Variant(s);
    };
}

// Puts a fixed label before a computed text. The function passed in must return a std::string,
// since the label is a plain pointer and the sum relies on that type to concatenate.
auto Prefixo(const char* texto, std::function<std::string(const Boleto&)> valor)
{
    return [texto, valor = std::move(valor)](const Boleto& b) { return rtl::Variant(texto + valor(b)); };
}

// Serves both as the content of the amount field and as the text TerminaEm measures. Both uses
// must keep the same format, or the amount no longer ends in its column.
std::string Valor(const Boleto& b)
{
    return rtl::FormatFloat("###,###,##0.00", nota_saida::Numero(b.q, "VALOR"));
}

std::string Moeda(double valor)
{
    return rtl::FloatToStrF(valor, rtl::TFloatFormat::ffCurrency, 15, 2);
}

std::string MoedaDe(const Boleto& b, const char* campo)
{
    return Moeda(nota_saida::Numero(b.q, campo));
}

// Prints the running number without decimals. The same value goes to NUMERO_TITULO_BANCO, so the
// paper and the database agree.
rtl::Variant NumeroBanco(const Boleto& b)
{
    return rtl::FloatToStrF(b.numero, rtl::TFloatFormat::ffNumber, 15, 0);
}

// A text whose last character falls in column fim; a longer one starts at 1.
template <class F>
printgrid::Column<Boleto> TerminaEm(int fim, F texto)
{
    // With fim 80, a text of 8 characters starts at 80 - 8 + 1 = 73 and fills columns 73 to 80.
    // The text is built here to be measured and again as content, so both must come from the same
    // function.
    return [fim, texto](const Boleto& b) {
        return std::max(1, fim - rtl::Length(rtl::Variant(texto(b)).AsString()) + 1);
    };
}

// The slips' tables give the columns of the paper; the forms whose printers
// sit one column off print with a shift of -1 (Bradesco, Credinosp, Real).

const Block<Boleto> kBancoDoBrasil{"banco do brasil", {
    {.line = 2, .column = 67, .content = Campo("DATA_VENCIMENTO"), .style = kNegrito12},
    {.line = 5, .column = 2, .content = Campo("DATA_EMISSAO")},
    {.line = 5, .column = 14, .content = Campo("NUMERO_TITULO")},
    {.line = 5, .column = 38, .content = "DM"},
    {.line = 5, .column = 47, .content = "N"},
    {.line = 5, .column = 51, .content = Campo("DATA_EMISSAO")},
    {.line = 6, .column = TerminaEm(80, Valor), .content = Valor},
    {.line = 8, .column = 2, .content = NumeroBanco},
    {.line = 9, .column = 2, .content = Prefixo("Permanencia por dia: ", [](const Boleto& b) { return MoedaDe(b, "MORA_DIARIA"); })},
    {.line = 10, .column = 2, .content = "Apos o vencimento pagar somente no Banco do Brasil."},
    {.line = 11, .column = 2, .content = Prefixo("CNPJ cedente : ", [](const Boleto& b) { return nota_saida::Texto(b.q, "CNPJ"); })},
    {.line = 12, .column = 2, .content = "PROTESTAR 05 DIAS APÓS O VENCIMENTO"},
    {.line = 15, .column = 6, .content = Campo("NOME_CGC_CLIENTE")},
    {.line = 16, .column = 6, .content = Junta({"ENDERECO", " - ", "BAIRRO"})},
    {.line = 17, .column = 6, .content = Junta({"CEP", " - ", "CIDADE"})},
    {.line = 17, .column = TerminaEm(80, Campo("CODIGO_CLIENTE_REPRESENTANTE")), .content = Campo("CODIGO_CLIENTE_REPRESENTANTE")},
}};

// The surcharge line prints when the title is strictly below the minimum: with a minimum of 50.00,
// a title of 49.90 shows it and one of 50.00 does not.
bool ComTaxa(const Boleto& b)
{
    return nota_saida::Numero(b.q, "VALOR_MINIMO_BOLETO") > nota_saida::Numero(b.q, "VALOR");
}

const Block<Boleto> kBradesco{"bradesco", {
    {.line = 1, .column = 69, .content = Campo("DATA_VENCIMENTO"), .style = kNegrito12},
    {.line = 2, .column = 2, .content = Campo("CIDADE")},
    {.line = 5, .column = 2, .content = Campo("DATA_EMISSAO")},
    {.line = 5, .column = 14, .content = Campo("NUMERO_TITULO")},
    {.line = 5, .column = 44, .content = Campo("DATA_EMISSAO")},
    {.line = 6, .column = TerminaEm(78, Valor), .content = Valor},
    {.line = 8, .column = 2, .content = [](const Boleto& b) { return rtl::Variant(MoedaDe(b, "VALOR_DESCONTO")); }},
    {.line = 8, .column = 24, .content = Campo("DATA_DESCONTO")},
    {.line = 8, .column = 36, .content = [](const Boleto& b) { return rtl::Variant(MoedaDe(b, "MORA_DIARIA")); }},
    {.line = 10, .column = 2, .content = NumeroBanco},
    {.line = 11, .column = 2, .content = Prefixo("CNPJ cedente: ", [](const Boleto& b) { return nota_saida::Texto(b.q, "CNPJ"); })},
    {.line = 12, .column = 2, .content = "PROTESTAR 05 DIAS APÓS O VENCIMENTO"},
    {.line = 13, .column = 2,
     .content = Prefixo("Taxa Adicional: ",
                        [](const Boleto& b) { return rtl::FormatFloat("###,##0.00", nota_saida::Numero(b.q, "TAXA_ADICIONAL")); }),
     .condition = ComTaxa},
    {.line = 14, .column = 2, .content = Campo("observacao_especie")},
    {.line = 15, .column = 6, .content = Junta({"RAZAO_SOCIAL", " - ", "CNPJ_CLIENTE"})},
    {.line = 16, .column = 6, .content = Junta({"ENDERECO", " - ", "BAIRRO"})},
    {.line = 17, .column = 6, .content = Junta({"CEP", " - ", "CIDADE", " - ", "UF"})},
    {.line = 17, .column = TerminaEm(78, Junta({"CODIGO_CLIENTE", "/", "CODIGO_REPRESENTANTE"})),
     .content = Junta({"CODIGO_CLIENTE", "/", "CODIGO_REPRESENTANTE"})},
}};

const Block<Boleto> kCredinosp{"credinosp", {
    {.line = 3, .column = 63, .content = Campo("DATA_VENCIMENTO"), .style = kNegrito12},
    {.line = 7, .column = 2, .content = Campo("DATA_EMISSAO")},
    {.line = 7, .column = 14, .content = Campo("NUMERO_TITULO")},
    {.line = 7, .column = 45, .content = Campo("DATA_EMISSAO"), .style = k17},
    {.line = 9, .column = TerminaEm(70, Valor), .content = Valor},
    {.line = 12, .column = 2, .content = "APOS O VENCIMENTO COBRAR COMISSAO DE PERMANENCIA", .style = k12},
    {.line = 13, .column = 2, .content = "DE 5% AO MES", .style = k12},
    {.line = 21, .column = 4, .content = Junta({"RAZAO_SOCIAL", " - ", "CNPJ_CLIENTE"}), .style = k20},
    {.line = 22, .column = 4, .content = Junta({"ENDERECO", " - ", "BAIRRO"}), .style = k20},
    {.line = 23, .column = 4, .content = Junta({"CEP", " - ", "CIDADE", " - ", "UF"}), .style = k20},
}};

const Block<Boleto> kReal{"real", {
    {.line = 2, .column = 2, .content = Campo("CIDADE")},
    {.line = 2, .column = 69, .content = Campo("DATA_VENCIMENTO"), .style = kNegrito12},
    {.line = 6, .column = 2, .content = Campo("DATA_EMISSAO")},
    {.line = 6, .column = 14, .content = Campo("NUMERO_TITULO")},
    {.line = 6, .column = 48, .content = Campo("DATA_EMISSAO")},
    {.line = 7, .column = TerminaEm(78, Valor), .content = Valor},
    {.line = 9, .column = 2, .content = "APOS O VENCIMENTO COBRAR COMISSAO DE PERMANENCIA DE 5%"},
    {.line = 10, .column = 2, .content = "AO MES"},
    {.line = 15, .column = 6, .content = Junta({"RAZAO_SOCIAL", " - ", "CNPJ_CLIENTE"}), .style = k20},
    {.line = 16, .column = 6, .content = Junta({"ENDERECO", " - ", "BAIRRO"}), .style = k20},
    {.line = 17, .column = 6, .content = Junta({"CEP", " - ", "CIDADE", " - ", "UF"}), .style = k20},
}};

// The smallest of the tables in settings: its run passes an empty Pagina, so the columns rely on
// the font and page the host has set on the grid.
const Block<Boleto> kBexlon{"bexlon", {
    {.line = 2, .column = 2, .content = Campo("CIDADE")},
    {.line = 2, .column = 62, .content = Campo("DATA_VENCIMENTO")},
    {.line = 6, .column = 2, .content = Campo("DATA_EMISSAO")},
    {.line = 6, .column = 14, .content = Campo("NUMERO_TITULO")},
    {.line = 6, .column = 30, .content = "DUPL."},
    {.line = 6, .column = 39, .content = "N"},
    {.line = 7, .column = TerminaEm(71, Valor), .content = Valor},
    {.line = 9, .column = 36,
     .content = [](const Boleto& b) {
         // MORA is used as a fraction of the title, not as a percentage or an amount: 0.002 on a
         // title of 1500.00 prints 3.00. The other forms that show a daily charge read it
         // ready-made from MORA_DIARIA.
         return rtl::Variant(Moeda(nota_saida::Numero(b.q, "MORA") * nota_saida::Numero(b.q, "VALOR")));
     }},
    {.line = 11, .column = 2, .content = "PROTESTAR APOS 03 DIAS DO VENCIMENTO"},
    {.line = 12, .column = 2, .content = "NAO EFETUAR DEPOSITOS"},
    {.line = 16, .column = 9, .content = Campo("NOME_CGC_CLIENTE")},
    {.line = 17, .column = 9, .content = Junta({"ENDERECO", " - ", "BAIRRO"})},
    {.line = 18, .column = 9, .content = Junta({"CEP", " - ", "CIDADE"})},
}};

// The invoices' note of Credinosp and Real: 55 characters, then up to 111
// more; from the line base, never shifted.
bool ComNotas(const Boleto& b)
{
    // The note is also empty when the run chose not to load it, so this one test covers both
    // cases.
    return !b.notas.empty();
}

const Block<Boleto> kNotas{"notas", {
    {.line = Base(0), .column = 1, .content = [](const Boleto& b) { return rtl::Variant(rtl::Copy(b.notas, 1, 55)); },
     .style = k20, .condition = ComNotas},
    {.line = Base(1), .column = 1, .content = [](const Boleto& b) { return rtl::Variant(rtl::Copy(b.notas, 56, 111)); },
     .style = k20, .condition = [](const Boleto& b) { return rtl::Length(b.notas) > 55; }},
}};

// What a form sets of the page before the job; empty: as the host set it.
struct Pagina {
    int linhas = 0;
    int colunas = 0;
    std::optional<printgrid::TFonteTamanho> fonte;
    std::optional<printgrid::TTamanhoLPP> lpp;
};

// Filled by position in the public functions, so the order of the members matters.
struct Formulario {
    // Held by reference: the table must outlive the run, as the constant tables above do.
    const Block<Boleto>& boleto;
    // Applies to the form's own table; the note block is printed without it.
    int deslocamento = 0;
    Pagina pagina;
    int linhaNotas = 0;   // 0: no invoices' note
};

const Pagina kPagina24{24, 82, printgrid::S12cpp, std::nullopt};

// "Nota Fiscal: " and the title's invoice numbers joined by "/"; empty when
// it has none.
std::string NotasDoTitulo(db::TQuery& notas, db::TQuery& titulos)
{
    // The one query is reused for all titles, so it is closed before the next title's key is set
    // and it is opened again.
    notas.Close();
    notas.ParamByName("seq").AsInteger(titulos.FieldByName("SEQUENCIAL_TITULO_RECEBER").AsInteger());
    notas.Open();
    std::string texto;
    // Rows 123 and 124 give "Nota Fiscal: 123" and then "/124". The label makes the text non-empty
    // after the first row, so it is added once even if that row's own text is blank.
    for (; !notas.Eof(); notas.Next())
        texto += (texto.empty() ? "Nota Fiscal: " : "/") + notas.Fields[0].AsString();
    notas.Close();
    return texto;
}

// Runs one form over all the titles. It leaves early by rtl::Abort when the job cannot be opened
// or the dialog is cancelled, and rethrows other failures after discarding the job. The dataset
// must carry the fields the chosen table names, besides numero_primeiro_boleto and the title's
// key.
void ImprimeBoletos(db::TQuery& titulos, TPrintGrid& grid, const Formulario& form)
{
    // The host may hand over a dataset that is already open; it is then used as it stands.
    if (!titulos.Active())
        titulos.Open();
    // Read before First(), so it comes from the row the cursor is on at that moment. It seeds the
    // count that the loop raises by one per title.
    double numero = titulos.FieldByName("numero_primeiro_boleto").AsFloat();
    titulos.First();

    // Page values go to the grid before the job is opened, and a value the form leaves unset does
    // not touch the host's.
    if (form.pagina.linhas)
        grid.TamanhoQteLinhas = form.pagina.linhas;
    if (form.pagina.colunas)
        grid.TamanhoQteColunas = form.pagina.colunas;
    if (form.pagina.fonte)
        grid.FonteTamanhoPadrao = *form.pagina.fonte;
    if (form.pagina.lpp)
        grid.TamanhoQteLPP = *form.pagina.lpp;

    // This run has opened no job here, so there is nothing to discard before aborting, unlike
    // after a refused set-up.
    if (!grid.Abrir())
        rtl::Abort();   // the component has said that a job is open
    // Nothing is numbered or marked before the user has confirmed the job.
    if (!grid.Setup()) {
        // The job is open by now and the try block below has not begun, so it has to be discarded
        // here.
        grid.Descarta();
        rtl::Abort();
    }
    // A previewed run cannot print, so it writes nothing.
    const bool preview = grid.OpcoesPreview.Preview;
    // Set in both cases, so a button disabled by an earlier preview on the same grid is active
    // again for a real run.
    grid.OpcoesPreview.BotaoImprimir = preview ? printgrid::Desabilitado : printgrid::Ativo;

    // The parameter is read just for forms that have a note line; without a positive cooperative
    // code the notes stay empty and kNotas prints nothing.
    const bool comNotas = form.linhaNotas > 0 && LerParametro("CODIGO_COOPERATIVA").AsFloat() > 0;
    db::TQuery notas("Data_Base");
    notas.SQL.Add("Select Observacao2 from Zepra_Fin.Titulo_Receber_Observacao ");
    notas.SQL.Add(" where sequencial_titulo_receber = :seq ");
    notas.SQL.Add(" order by id_titulo_receber_observacao");
    db::TQuery marca("Data_Base");
    // The bank number and the printed mark are set by one statement, so a title cannot get one
    // without the other.
    marca.SQL.Add("update ZEPRA_FIN.TITULO_RECEBER");
    marca.SQL.Add("set NUMERO_TITULO_BANCO = :numero_titulo_banco, SITUACAO = 'I'");
    marca.SQL.Add("where SEQUENCIAL_TITULO_RECEBER = :sequencial_titulo_receber");

    // Declared outside the try block so that it also covers Fechar below: if closing the job
    // throws, the object is destroyed unconfirmed.
    nota_saida::TransacaoNumeracao transacao;
    try {
        while (!titulos.Eof()) {
            Boleto b{titulos, numero, comNotas ? NotasDoTitulo(notas, titulos) : std::string()};
            // The line base is 0 because the form's table holds absolute lines; the note block
            // gets its base from linhaNotas instead.
            PrintBlock(grid, form.boleto, b, 0, form.deslocamento);
            if (form.linhaNotas)
                PrintBlock(grid, kNotas, b, form.linhaNotas);
            if (!preview) {
                marca.ParamByName("numero_titulo_banco").AsFloat(numero);
                marca.ParamByName("sequencial_titulo_receber")
                    .AsFloat(titulos.FieldByName("sequencial_titulo_receber").AsFloat());
                marca.ExecSQL();
                // Registered after the update has succeeded, so the transaction knows just numbers
                // that were really written.
                transacao.Registra(numero);
            }
            // The cursor moves before the end is tested, so a page is started only when another
            // slip follows: three titles make two NovaPagina calls. The number rises in a preview
            // too, so starting at 1001 it shows 1001, 1002 and 1003.
            titulos.Next();
            numero += 1;
            if (!titulos.Eof())
                grid.NovaPagina();
        }
    } catch (...) {
        grid.Descarta();
        throw;   // the transaction goes back with it
    }
    // The pages first; a failing output takes the marks back.
    grid.Fechar();
    // In a preview no number was registered and no title was updated, so there is nothing to keep.
    transacao.Confirma();
}

} // namespace

// Both pointers are dereferenced at once, so the caller must pass a dataset and a grid. The same
// holds for the four functions below.
void imprime_boletos_nota_saida_banco_do_brasil(db::TQuery*& Titulos, TPrintGrid*& Printer)
{
    ImprimeBoletos(*Titulos, *Printer, {kBancoDoBrasil, 0, kPagina24});
}

void imprime_boletos_nota_saida_bradesco(db::TQuery*& Titulos, TPrintGrid*& Printer)
{
    ImprimeBoletos(*Titulos, *Printer, {kBradesco, -1, kPagina24});
}

void imprime_boletos_nota_saida_credinosp(db::TQuery*& Titulos, TPrintGrid*& Printer)
{
    ImprimeBoletos(*Titulos, *Printer, {kCredinosp, -1, {32, 82, printgrid::S12cpp, printgrid::Oito}, 15});
}

void imprime_boletos_nota_saida_real(db::TQuery*& Titulos, TPrintGrid*& Printer)
{
    ImprimeBoletos(*Titulos, *Printer, {kReal, -1, kPagina24, 12});
}

void impressao_boleto_bexlon(db::TQuery*& Titulos, TPrintGrid*& Printer)
{
    // The empty Pagina changes none of the grid's properties.
    ImprimeBoletos(*Titulos, *Printer, {kBexlon, 0, {}});
}

QUARION_PRINT_ENTRY(ReferenciaTitulosEPrintGrid, imprime_boletos_nota_saida_banco_do_brasil);
QUARION_PRINT_ENTRY(ReferenciaTitulosEPrintGrid, imprime_boletos_nota_saida_bradesco);
QUARION_PRINT_ENTRY(ReferenciaTitulosEPrintGrid, imprime_boletos_nota_saida_credinosp);
QUARION_PRINT_ENTRY(ReferenciaTitulosEPrintGrid, imprime_boletos_nota_saida_real);
QUARION_PRINT_ENTRY(ReferenciaTitulosEPrintGrid, impressao_boleto_bexlon);

} // namespace boletos
