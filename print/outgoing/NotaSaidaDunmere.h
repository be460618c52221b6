#pragma once
// What the Dunmere plants' outgoing forms share: the pieces both of their
// forms print alike, and the single-page form that the Dunmere, Fardel and
// Kelbrin layouts fill each at their own positions (Colvane, Dresk and
// Heskel too).
#include <functional>
#include <string>
#include <vector>

#include "contract/U_Nota_Faturada.h"
#include "print/component/Placement.h"
#include "print/outgoing/U_Impressao_Nota_Saida.h"

namespace nota_saida {

// --- Pieces both Dunmere forms print alike ----------------------------------

struct Posicao {
    int linha = 0;
    int coluna = 0;
};

// PESO_LIQUIDO ("#####.00"), or QUANTIDADE ("00#.###") for an item priced in its own unit.
rtl::Variant PesoOuQuantidade(const ItemNota& item);
// Priced by weight; priced in its own unit (CODIGO_UNIDADE_MEDIDA_FATURAM).
bool PorPeso(const ItemNota& item);
bool PorUnidadePropria(const ItemNota& item);
bool QuantidadeInformada(const ItemNota& item);

// A title of Q_Fatura and the line and columns it prints at.
struct Vaga {
    int linha = 0;
    int numero = 0;
    int vencimento = 0;
    int valor = 0;
};
struct TituloNota {
    db::TQuery& q;
    Vaga vaga;
};
std::function<rtl::Variant(const TituloNota&)> CampoTitulo(const char* campo);
// The titles of the single-page forms: number, due date, value right-aligned in ten.
extern const printgrid::Block<TituloNota> kTituloPagina;
// The rows Fardel's and Kelbrin's forms print alike: the discount or seal row,
// the observation row's SUFRAMA discount, the ICMS summary.
extern const printgrid::Block<ItemNota> kTextoFardelKelbrin;
extern const printgrid::Block<ItemNota> kObservacaoFardelKelbrin;
extern const printgrid::Block<Linha> kResumoFardelKelbrin;
// Q_Fatura opened on the invoice, its rows in the query's order at the
// places given (lines offset by linhaBase); the rows beyond them are not printed.
void ImprimeTitulos(TF_Nota_Faturada& Form, const printgrid::Block<TituloNota>& bloco, const std::vector<Vaga>& vagas,
                    int linhaBase);

// The producer named in the producer line, by the company of the invoice
// the host's list stands on; the Vornhem form also knows company 9.
std::string NomeProdutor(db::TQuery& notaFiscal, bool conheceOmberly);
// "MERCADORIA PRODUZIDA POR ... SIF ...", or empty when the list's row has no SIF.
std::string LinhaProdutor(TF_Nota_Faturada& Form, bool conheceOmberly);
// An observation row's text, accents folded: whole, or without its line
// feeds cut at its carriage returns.
std::vector<std::string> SegmentosObservacao(const std::string& texto);
// The load's driver, "" when it has none.
std::string NomeMotorista(double sequencialRomaneio, const std::string& tag);

// The fiscal price block: products whose fiscal price is above their unit
// price, listed down from the heading line to the bottom line and then in
// the next column, twelve at most.
struct BlocoPauta {
    int cabecalho = 0;
    int fundo = 0;
    int reinicio = 0;
    int colunaCodigo = 0;
    int colunaPreco = 0;
    int passo = 0;
};
void ImprimePautaFiscal(TF_Nota_Faturada& Form, const std::string& tag, const BlocoPauta& bloco);

// Q_Resumo on the invoice, one row a line from linha.
void ImprimeResumoIcms(TF_Nota_Faturada& Form, const printgrid::Block<Linha>& bloco, int linha);

// The item rows of Q_Item_Nota from its current row. Each row starts with
// avanca, which moves linha on (and may break the page); an observation row
// takes another avanca for every further segment. Product and text rows hand
// their TOTAL_ITEM to soma, when there is one.
struct BlocosItem {
    const printgrid::Block<ItemNota>* produto = nullptr;
    const printgrid::Block<ItemNota>* texto = nullptr;        // discount or seal row
    const printgrid::Block<ItemNota>* observacao = nullptr;   // what an observation row prints besides its text
    int colunaObservacao = 0;                                 // the observation row's segments
    // The text through ImprimeTextoPorLinha, whose pieces keep their carriage
    // returns, instead of split at them (the Colvane forms).
    bool porLinha = false;
};
void ImprimeLinhasItens(TF_Nota_Faturada& Form, bool suframa, const BlocosItem& blocos, int& linha,
                        const std::function<void()>& avanca, const std::function<void(double)>& soma);

// The producer line at its place, whole or in three pieces of 48; nothing
// when the list's row has no SIF.
void ImprimeProdutor(TF_Nota_Faturada& Form, bool conheceOmberly, Posicao posicao, bool fatiado);

// Under the totals: the SUFRAMA registration, or for a customer with a state
// the ICMS summary (when the company reduces no base) and the fiscal price
// block, on the forms that have room for it.
struct QuadroFiscal {
    Posicao suframa;
    const printgrid::Block<Linha>* resumo = nullptr;
    int linhaResumo = 0;
    const BlocoPauta* pauta = nullptr;
};
void ImprimeQuadroFiscal(TF_Nota_Faturada& Form, const std::string& tag, bool suframa, const QuadroFiscal& quadro);

// "Motorista: " and the load's driver, cut at corte characters; nothing when
// the load has none.
void ImprimeMotorista(TF_Nota_Faturada& Form, const std::string& tag, Posicao posicao, int corte);

// The titles' places that run past a page of colunas, the value ten wide.
void ExcessosTitulos(const std::string& nome, const std::vector<Vaga>& vagas, int colunas,
                     std::vector<printgrid::Overrun>& todos);

// --- The single-page form of the Dunmere, Fardel and Kelbrin layouts --------
//
// The Colvane, Dresk and Heskel forms are single pages of the same shape;
// a place left 0 (or a block left null) is a piece the form does not have.

struct FormularioPagina {
    std::string nome;
    std::string tag;
    bool marcaNumeracao = false;
    Geometria geometria;
    const printgrid::Block<Nota>* cabecalho = nullptr;
    bool extenso = false;                               // the amount in words from line 25 at column 14
    const printgrid::Block<TituloNota>* titulo = nullptr;
    std::vector<Vaga> vagas;                            // lines after the last amount-in-words line, or fixed
    int linhaItens = 0;                                 // the line before the first item
    const printgrid::Block<ItemNota>* produto = nullptr;
    const printgrid::Block<ItemNota>* texto = nullptr;       // discount or seal row
    const printgrid::Block<ItemNota>* observacao = nullptr;  // what an observation row prints besides its text
    int colunaTexto = 0;                                // observation rows and lines, freight line
    int pedacoObservacao = 0;                           // characters of an observation line's piece
    const printgrid::Block<Nota>* totais = nullptr;     // totals, carrier, volumes, order
    Posicao produtor;
    bool produtorFatiado = false;                       // in three 48-character pieces
    Posicao suframa;
    const printgrid::Block<Linha>* resumo = nullptr;
    int linhaResumo = 0;
    BlocoPauta pauta;
    int linhaClassificacao = 0;
    std::vector<int> colunasClassificacao;              // four
    Posicao motorista;
    int corteMotorista = 0;
    const printgrid::Block<Nota>* canhoto = nullptr;
    // Fardel: the second copy's heading block and its product rows from this line.
    const printgrid::Block<Nota>* segundaVia = nullptr;
    const printgrid::Block<ItemNota>* produtoSegundaVia = nullptr;
    int linhaSegundaVia = 0;
    // The CIF freight line after the observation lines, counted (the Dunmere
    // forms); without it the items end where the observations do.
    bool freteCif = true;
    // Observation rows through ImprimeTextoPorLinha (Colvane, Dresk, Heskel).
    bool textoPorLinha = false;
    // What the form prints after the totals besides (Heskel: the load's driver).
    std::function<void(TF_Nota_Faturada&)> aposTotais = {};
};

// The road over the selection, each invoice on the form.
void ImprimeFormularioPagina(TF_Nota_Faturada& Form, const FormularioPagina& formulario);
// One invoice on the form, on the open job.
void ImprimeNotaPagina(TF_Nota_Faturada& Form, const FormularioPagina& formulario);

// Every placement of the form's blocks that runs past its page.
std::vector<printgrid::Overrun> Excessos(const FormularioPagina& formulario);

} // namespace nota_saida
