#pragma once
// The stand-alone invoice print run: the steps every stand-alone layout
// shares. A layout gives the run its additions to the document query, its
// page geometry, whether it shows the set-up dialog, and the routine that
// composes one document; the run builds and opens the document query over
// the host's selection, sets the page, opens one job for the whole run and,
// for each document, composes it on a page of its own and records it as
// printed (R1: state 'I', its titles renumbered, the company's counter),
// then closes the job.
//
// The queries, field rules and readers the layouts share are here too.
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>

#include "contract/U_Nota_Avulsa.h"
#include "platform/db/Query.h"
#include "platform/rtl/Variant.h"
#include "print/component/Placement.h"
#include "print/component/PrintGrid.h"
#include "print/outgoing/PaginaDocumento.h"
#include "print/outgoing/U_Impressao_Nota_Saida.h"

class QObject;

namespace nota_avulsa {

using nota_saida::Data;
using nota_saida::Fatia;
using nota_saida::Fatias;
using nota_saida::Nulo;
using nota_saida::Numero;
using nota_saida::Texto;
using nota_saida::Valor;

// The host's current stand-alone invoice form; a clear error when the host
// set none.
TF_Nota_Avulsa& FormNotaAvulsa();

// What a layout adds to the shared document query.
struct Consulta {
    std::string tag;                  // "/*PRG#7919*/": right after SELECT of every query and on the record
    // The record's tag on its counter update too, not only on its first statement.
    bool marcaAtualizacoes = false;
    bool horaSaida = false;           // HORA_SAIDA: the database time the query opens at
    // The issuing company (RAZAO_SOCIAL_EMPRESA, SIF).
    bool empresa = false;
    // The substitution ICMS base (BASE_ICMS_SUBSTITUICAO) and value under
    // this alias; empty: neither.
    std::string substituicao;
    // The record carries the tag too (some forms tag only their queries).
    bool marcaRegistro = true;
    // The customer's REGIME_RICMS_DECRETO_49113, and tax-group observations
    // marked 1 for that special regime only for a customer marked 1.
    bool regimeEspecial = false;
    // NOME_CLIENTE is the entity's name alone, without its code.
    bool nomeEntidade = false;
    // The address line from the rural property's description and district
    // where it has them, else the entity's.
    bool descricaoPropriedade = false;
    // TIPO_PESSOA_TRANSP: the kind of the carrier's entity.
    bool tipoTransportadora = false;
    // The freight's ICMS rate (ALIQUOTA_FRETE) and the rural property's id (ID_PROPRIEDADE_RURAL).
    bool freteEPropriedade = false;
    // The state registration's alias.
    std::string inscricao = "INSCRICAO_ESTADUAL_CLIENTE";
    // A customer without its entity still prints.
    bool entidadeOpcional = false;
    // RAZAO_SOCIAL_TRANSPORTADORA a blank, not "O PROPRIO", without a carrier.
    bool transportadoraEmBranco = false;
    // BASE_ICMS 0 when the document has no ICMS value.
    bool baseSoComIcms = false;
    // The address line of a document on a rural property (an SQL expression
    // over PROPRIEDADE); empty: the property's address and number.
    std::string enderecoPropriedade = {};
    // A rural property's state registration is its INSCRICAO_ESTADUAL, not
    // its producer's registration.
    bool inscricaoPropriedade = false;
    // VALOR_ISS: the service items' ISS.
    bool valorIss = false;
    // VENDA_ORGAO_PUBLICO: not 0 for a sale to a public body.
    bool orgaoPublico = false;
    // The payment condition's and the collection kind's descriptions
    // (DESCRICAO_PAGAMENTO, DESCRICAO_ESPECIE_COBRANCA).
    bool cobranca = false;
};

// The company hand-over: the selection's highest company code (the
// company pre-query); when a routine serves it, that routine prints the
// whole selection with these two arguments and the run ends in a silent
// abort. Returns when no routine serves it.
struct Entrega {
    double empresa = 0;
    TImpressaoNotaAvulsa rotina = nullptr;
};
double EmpresaDaSelecao();
void EntregaPorEmpresa(QObject* Owner, TPrintGrid* Printer, std::initializer_list<Entrega> entregas);
// The Wolmer layout (its own unit), to which other plants hand company 3.
void impressao_nota_avulsa_wolmer(QObject* Owner, TPrintGrid* Printer);

// The document query over the host's selection of stand-alone invoices, by
// SEQUENCIAL_NOTA_SAIDA.
void MontaDocumentos(db::TQuery& q, const Consulta& c);
// Its pieces, for a layout with a document query of its own: the
// document's columns after SELECT and the tag (SEQUENCIAL_NOTA_SAIDA to
// TIPO_FRETE), the customer's (CLIENTE and TIPO_CLIENTE: CODIGO_CLIENTE to
// RAMO_ATIVIDADE), the carrier's but its name (TRANSPORTADORA:
// SEQUENCIAL_TRANSPORTADORA to FAX_TRANSPORTADORA) and the category with the
// operation's nature (CATEGORIA); each line ends in a comma.
void SqlColunasDocumento(db::TQuery& q, const std::string& tag);
void SqlColunasCliente(db::TQuery& q);
void SqlColunasTransportadora(db::TQuery& q);
void SqlColunasNatureza(db::TQuery& q);

// What an item query reads besides the shared columns.
enum class ColunasItem {
    Comum,
    Tipo,            // the item's TIPO ('P': a product)
    AliquotaIpi,     // ALIQUOTA_IPI and VALOR_IPI in place of IPI_VALOR
    SemIpi,          // no IPI_VALOR
};

// The per-document queries, each built once for the run.
// Items (parameter SEQ_NOTA), with the product's fiscal classification; the
// unit is the product's weight unit when it has one.
// tipo: only the items of that TIPO ('P' goods, 'S' services).
void MontaItens(db::TQuery& q, const std::string& tag, bool unidadePeso, ColunasItem colunas = ColunasItem::Comum,
                const char* tipo = nullptr);
// The installments (parameter SEQUENCIAL_NOTA_SAIDA), by due date.
void MontaParcelas(db::TQuery& q, const std::string& tag);
// The tax-group observations (parameter sequencial_nota); regimeEspecial:
// as Consulta says.
void MontaObservacoesGrupo(db::TQuery& q, const std::string& tag, bool regimeEspecial = false);
// Its distinct select (OBSERVACAO), to wrap in another query.
void ObservacoesGrupo(db::TQuery& q, bool regimeEspecial = false);
// Its tables and joins (items I, document N, customer C, state E, product P,
// group GI, group item G), without a condition.
void JuncaoObservacoesGrupo(db::TQuery& q);
// The tax summary (parameter SEQUENCIAL_NOTA_SAIDA); trunca: the nature
// code as a whole number.
void MontaResumo(db::TQuery& q, const std::string& tag, bool trunca = false);
// The classifications (parameter SEQ_NOTA).
void MontaClassificacoes(db::TQuery& q, const std::string& tag);

// The per-document queries of a run, built once; unidadePeso: the items'
// unit is the product's weight unit when it has one.
struct ConsultasDocumento {
    ConsultasDocumento(const std::string& tag, bool unidadePeso, ColunasItem colunas = ColunasItem::Comum,
                       bool regimeEspecial = false);
    db::TQuery itens;
    db::TQuery parcelas;
    db::TQuery observacoes;
    db::TQuery resumo;
    db::TQuery classificacoes;
};

// Opens a per-document query on the document.
void Abre(db::TQuery& q, const char* parametro, double sequencialNotaSaida);

// The classification query opened on the document: its "code-NCM" pairs.
nota_saida::Ncm LeClassificacoes(db::TQuery& classificacoes, double sequencialNotaSaida);

// The text of a stand-alone invoice's discount kind ('PR', 'ES', 'CO',
// 'TR'; else empty) over the SQL column tipo.
std::string SqlDescricaoDesconto(const std::string& tipo);

// R1: the document printed, its titles renumbered to the number in plain
// digits followed by their old number from the first "-", and the company's
// counter at least the number; in the run's transaction. numera (R2): the
// document takes the number too and the counter is set to it; uf (R3): and
// this state. contador false: the counter is left alone.
void RegistraImpressao(double nota, double empresa, double sequencialNotaSaida, const Consulta& consulta,
                       bool numera = false, const std::string* uf = nullptr, bool contador = true);

// SITUACAO 'I' and nothing else, in the run's transaction; the tag after UPDATE.
void MarcaImpressa(double sequencialNotaSaida, const std::string& tag);

// The shared field rules.
std::string NumeroDocumento(double numero);                 // "000000"
// Folded for the printer and joined into one line.
std::string Descricao(const std::string& descricao);

// The page a layout sets before its job opens.
using Geometria = nota_saida::Pagina;

// The document being composed.
struct Documento {
    TPrintGrid& grid;
    db::TQuery& cab;
    double numero = 0;
};

struct Roteiro {
    Consulta consulta;
    Geometria geometria;
    bool setup = true;
    // The host's print dialog once the documents are read; refused, the run
    // ends with nothing opened or recorded.
    bool confirma = false;
    // The dialog before anything else, the documents read after the job opens.
    bool confirmaPrimeiro = false;
    // The documents read once the job is open and its set-up answered (a
    // cancel reads none); confirmaPrimeiro reads them so too.
    bool abreNoTrabalho = false;
    // The number at print time: with controla_formulario 0 a document not
    // yet printed takes its company's next number, under the counter's lock
    // held until the run's records commit, and the record writes it back.
    bool numeraNaImpressao = false;
    bool semSeisZeros = false;   // a number ending in six zeros gives way to the next
    bool marcaProxima = false;   // the next-number query carries the tag, the lock does not
    // Only a document that takes its number at print time is recorded, with
    // the number and its UF_CLIENTE; the others print their stored number.
    bool registraUf = false;
    // A document not yet printed takes its number whatever
    // controla_formulario says.
    bool numeraSempre = false;
    // Once composed and recorded, a document not printed before is marked
    // printed once more; for one that took no number that mark is its only
    // record.
    bool marcaFinal = false;
    // The set-up dialog's choice decides the record: a document shown in the
    // preview is not recorded, only one sent to the printer.
    bool registraSoImpressa = false;
    // The preview window's print button for each document; unset: as the
    // host left it.
    std::optional<printgrid::TBotaoImprimir> botaoImprimir;
    // The button disabled in the preview, active when printing.
    bool botaoPorPreview = false;
    // The layout's own document query (UF_CLIENTE among its columns); none:
    // the shared one with consulta's additions.
    std::function<void(db::TQuery&)> documentos;
    // The layout's own record of every document, in place of R1 (and of
    // the number at print time), in the run's transaction.
    std::function<void(Documento&)> registra;
    // Composes the current document on the open job. A form with a fixed
    // item area counts its lines before writing and raises
    // nota_saida::ItensExcedidos over its limit.
    std::function<void(Documento&)> imprime;
    // The grid's Tag set to this before the job closes.
    std::optional<int> tagAoFechar;
};

// The whole run over the host's selection. Owner is only the owner of the
// queries the run creates; every text goes to Printer.
void ImprimeNotasAvulsas(QObject* Owner, TPrintGrid* Printer, const Roteiro& roteiro);

// One row of a per-document query.
struct Linha {
    db::TQuery& q;
};
std::function<rtl::Variant(const Linha&)> CampoLinha(const char* campo);
// The item's description (the description rule), characters de to ate.
std::function<rtl::Variant(const Linha&)> PedacoDescricao(int de, int ate);

// A fixed item area: each item on its line (and its description's further
// pieces on the next ones), from the line after the last the body
// observation and each tax-group observation in pieces, a blank line when
// few lines were used, then the CIF freight text on the current line. Every
// line but the blank one counts.
struct AreaItens {
    const printgrid::Block<Linha>& item;
    Fatias continuacao;          // the description's further pieces; none: one line per item
    Fatias corpo;                // OBSERVACOES_CORPO
    Fatias grupo;                // each tax-group observation
    int brancoAbaixoDe = 0;      // the blank line when fewer lines than this were used
    int colunaFrete = 0;         // 0: the form has no CIF freight text
    int limite = 0;
};
// Writes the area from the line after linha (grid null: counts only) over
// the open item and tax-group observation queries; returns the lines used.
int ImprimeArea(TPrintGrid* grid, db::TQuery& cab, db::TQuery& itens, db::TQuery& observacoes, const AreaItens& a,
                int& linha);
// Counts the area before anything of the document is written: over its
// limit the document stops (nota_saida::ItensExcedidos).
void VerificaArea(db::TQuery& cab, db::TQuery& itens, db::TQuery& observacoes, const AreaItens& a);

// Field readers of the tables.
std::function<rtl::Variant(const Documento&)> Campo(const char* campo);
// The field's text: a date with its time when it carries one.
std::function<rtl::Variant(const Documento&)> TextoCampo(const char* campo);
// A literal followed by the field's text.
std::function<rtl::Variant(const Documento&)> Rotulo(const char* rotulo, const char* campo);
rtl::Variant NumeroImpresso(const Documento& d);
// "Valor Total: " and the document's total.
rtl::Variant ValorTotalRotulado(const Documento& d);
rtl::Variant NaturezaOperacao(const Documento& d);
rtl::Variant DocumentoDoCliente(const Documento& d);
// The customer's number in the company mask for 'J', the person's for any
// other kind.
rtl::Variant DocumentoMascarado(db::TQuery& cab);
rtl::Variant InscricaoDoCliente(const Documento& d);
// FRETE when it is not CIF; otherwise "0,00".
rtl::Variant FreteNaoCif(const Documento& d);
// The CIF freight text goes in the item area: CIF with a freight above 0.
bool FreteCif(db::TQuery& cab);

} // namespace nota_avulsa
