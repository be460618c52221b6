#pragma once
// The print run of the multi-page certificates and transit guides of the
// Dunmere firm, Tornaby and Zanthe: the items run over as many pages as they
// need, each page closed by its footer with that page's totals. The
// observation takes the last k lines of the item area (pieces of W
// characters, at most eight) on the first page and again on the last;
// item lines left without an item are struck out with W letters "x".
#include <string>

#include "print/certificates/CertificadoCompleto.h"

namespace certificados {

struct GeometriaMultipla {
    int primeiraLinha;      // F
    int linhasPorPagina;    // H
    int largura;            // W
    int colunaObservacao;   // filler and observation lines
};

// The observation lines an observation takes: its pieces of largura, at
// most eight.
int LinhasObservacao(const std::string& observacao, int largura);

// The whole document: items, observation and filler lines, the footers.
// The footer reads r.momento: Itens for a page the next item did not fit
// on, Observacao for one the observation ran over, Final for the last.
void ImprimeMultiplasPaginas(C& r, const GeometriaMultipla& g, const printgrid::Block<C>& item,
                             const printgrid::Block<C>& rodape);

// A footer position; a column may depend on the run (why the page closes).
struct PosicaoMultipla {
    int linha = 0;
    printgrid::Column<C> coluna = 0;
};

// Where the footer of a member puts each field.
struct RodapeMultiplo {
    PosicaoMultipla notas, serie, peso, quantidade, graus;
    PosicaoMultipla pontoEmbarque, remetente, firma, consignatario, sif, embarcador;
    PosicaoMultipla transporte, destino, horaLacre, numeroLacre, vias;
    PosicaoMultipla localEmissao, dia, mes, ano;
};

// The texts in which the members differ.
struct TextosMultiplos {
    const char* firma;         // "DUNMERE", "TORNABYS"
    bool serieTres;            // a series typed "1" prints "3"
    bool lacreX;               // a zero seal time prints "XXXXXX" (else nothing)
    bool anoDoisDigitos;       // "YY" (else "YYYY")
};

// The footer of a member: invoices, series, the page totals, degrees (not
// when edGrau1 is "0"), boarding point, sender, firm, first consignee,
// inspection number (the typed one, else the row's), first shipper,
// transport (edMeioTransporte, else "ROD: " and the plate), destination,
// seal time and number, copies, place of issue (boarding point right-aligned
// in 30) and today's date, in 17 cpi.
printgrid::Block<C> BlocoRodapeMultiplo(std::string nome, const RodapeMultiplo& p, const TextosMultiplos& t);

namespace multiplas {

// Footer contents of the family: the series as typed, or "3" for a "1";
rtl::Variant Serie(const C& r, bool serieTres);
// edGrau1 is not exactly "0".
bool ComGraus(const C& r);
// "SIF - " and the typed inspection number, else the row's;
rtl::Variant Sif(const C& r);
// edMeioTransporte, else "ROD: " and the plate.
rtl::Variant Transporte(const C& r);

} // namespace multiplas
} // namespace certificados
