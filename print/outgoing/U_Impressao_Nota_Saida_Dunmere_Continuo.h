#pragma once
// The Dunmere continuous-form outgoing invoices: the flow the Continuo,
// Tessaly and Vornhem layouts share (an item area that runs over as many
// pages as it needs, the running total carried from page to page, the
// boxes of a continued page voided), the form each fills at its positions,
// and the Continuo layout itself. All three hand companies 4 and 5 over to
// the Fardel and Kelbrin layouts.
#include <optional>
#include <string>
#include <vector>

#include "print/outgoing/U_Impressao_Nota_Saida_Dunmere.h"

namespace nota_saida {

// The freight line under the items.
enum class LinhaFrete {
    Nenhuma,
    Cif,           // the CIF text
    CifOuIcmsMs,   // the CIF text, or the freight's ICMS for a company of state "MS"
};

struct FormularioContinuo {
    std::string nome;
    std::string tag;
    Geometria geometria;
    // The page header, printed again on every continued page.
    const printgrid::Block<Nota>* cabecalho = nullptr;
    int linhaItens = 0;                                 // the line before the first item of a page
    int limite = 0;                                     // counted lines a page holds
    int linhaExtenso = 0;                               // first line of the amount in words; 0: none
    const printgrid::Block<TituloNota>* titulo = nullptr;
    std::vector<Vaga> vagas;
    const printgrid::Block<ItemNota>* produto = nullptr;
    const printgrid::Block<ItemNota>* texto = nullptr;
    const printgrid::Block<ItemNota>* observacao = nullptr;
    int colunaObservacao = 0;                           // segments of an observation row
    int colunaLinhasObservacao = 0;                     // pieces of the observation lines
    LinhaFrete frete = LinhaFrete::Nenhuma;
    const printgrid::Block<Nota>* anulacao = nullptr;   // the void marks of a continued page
    const printgrid::Block<Nota>* totais = nullptr;     // totals, carrier, volumes, order
    Posicao produtor;
    bool conheceOmberly = false;
    Posicao suframa;
    const printgrid::Block<Linha>* resumo = nullptr;
    int linhaResumo = 0;
    std::optional<BlocoPauta> pauta;
    // The classifications, all of them, at these columns a line.
    int linhaClassificacao = 0;
    std::vector<int> colunasClassificacao;
    Posicao motorista;
    const printgrid::Block<Nota>* rodape = nullptr;     // the bottom customer and total of the last page
};

// The road over the selection, each invoice on the form. ufEmpresa: the
// state of the company of the invoice the host's list stands on (the
// freight line of LinhaFrete::CifOuIcmsMs).
void ImprimeFormularioContinuo(TF_Nota_Faturada& Form, const FormularioContinuo& formulario,
                               const std::string& ufEmpresa);

std::vector<printgrid::Overrun> Excessos(const FormularioContinuo& formulario);

// The titles of the continuous forms: number, due date, value padded to ten.
extern const printgrid::Block<TituloNota> kTituloContinuo;
// The Continuo form's item rows, which the Vornhem form shares.
extern const printgrid::Block<ItemNota> kProdutoContinuo;
extern const printgrid::Block<ItemNota> kTextoContinuo;
extern const printgrid::Block<ItemNota> kObservacaoContinuo;

const FormularioContinuo& FormularioContinuoDunmere();

void impressao_nota_saida_dunmere_continuo(TF_Nota_Faturada*& Form);

} // namespace nota_saida
