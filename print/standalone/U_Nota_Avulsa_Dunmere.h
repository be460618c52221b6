#pragma once
// What the Dunmere plants' stand-alone forms (Fardel, Kelbrin) print alike,
// each at its own positions: the header, up to five installments, a fixed
// item area counted before it is written, the totals and carrier, the
// producer text and additional observations, the tax summary, eight
// classifications and the foot section.
#include <initializer_list>
#include <string>
#include <vector>

#include "print/standalone/U_Impressao_Nota_Avulsa.h"

namespace nota_avulsa {

// An installment's line and its three columns.
struct PosicaoParcela {
    int linha = 0;
    int numero = 0;
    int vencimento = 0;
    int valor = 0;
};

struct FormularioDunmere {
    Consulta consulta;
    std::vector<PosicaoParcela> parcelas;    // by title, in due-date order; later titles are not printed
    const printgrid::Block<Documento>& cabecalho;
    int linhaItens = 21;                     // the line before the first item
    const printgrid::Block<Linha>& item;     // at the item's line
    const printgrid::Block<Documento>& totais;   // totals and carrier
    int linhaProdutor = 55;
    int linhaResumo = 55;
    const printgrid::Block<Linha>& resumo;   // at the row's line
    int linhaClassificacoes = 62;            // rows 1 to 4; 5 to 8 on the next line
    const printgrid::Block<Documento>& rodape;
    const printgrid::Block<Linha>* segundaLista = nullptr;   // the foot's item list, from line 72
};

// The totals' two lines from linha, at the columns both forms share (the
// substitution tax under the form's alias), then the form's own rows.
printgrid::Block<Documento> TotaisDunmere(int linha, const char* substituicao,
                                          std::initializer_list<std::vector<printgrid::Placement<Documento>>> resto);

// The tax summary rows, one a line, as both forms print them.
extern const printgrid::Block<Linha> kResumoDunmere;

// The document on the open job; stops (nota_saida::ItensExcedidos) before
// writing when the item area is over its limit.
void ImprimeDunmere(Documento& d, const FormularioDunmere& f, ConsultasDocumento& c);

// The whole run on one of the forms.
void ImprimeNotasDunmere(QObject* Owner, TPrintGrid* Printer, const FormularioDunmere& f);

// The producer's firm: fixed names for companies 2 and 6.
std::string FirmaProdutor(double empresa, const std::string& razaoSocial);

// The producer line of the Dunmere plants' own forms (their firms in capitals),
// for a company other than 15 with a SIF.
rtl::Variant LinhaProdutorDunmere(const Documento& d);
// The same with the Vornhem form's fourth firm, company 9's.
rtl::Variant LinhaProdutorVornhem(const Documento& d);
bool TemProdutorDunmere(const Documento& d);
// The amount in words, upper case, folded, pieces of 80 at coluna from linha,
// at most maximo of them (0: as many as it takes); returns how many printed.
int ImprimeExtensoDunmere(Documento& d, int linha, int coluna, int maximo);

} // namespace nota_avulsa
