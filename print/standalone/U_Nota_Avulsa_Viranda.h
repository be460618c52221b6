#pragma once
// What the Viranda and Orlanth stand-alone forms print alike, each at its
// own positions: the header on every page (a continued one with the time),
// the installments several to a line, the goods and services areas carried
// over further pages; the job opens in the preview and the set-up dialog's
// choice decides the record: only documents sent to the printer are
// recorded.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "print/standalone/U_Nota_Avulsa_Areas.h"

namespace nota_avulsa {

// A page's header; a continued page's also shows the time it was written at.
struct CabecalhoPagina {
    const Documento& d;
    std::string hora;
};
std::function<rtl::Variant(const CabecalhoPagina&)> CampoCabecalho(const char* campo);
// The field's text (a date as the date text).
std::function<rtl::Variant(const CabecalhoPagina&)> TextoCabecalho(const char* campo);
rtl::Variant NumeroCabecalho(const CabecalhoPagina& c);
rtl::Variant NaturezaCabecalho(const CabecalhoPagina& c);
rtl::Variant DocumentoCabecalho(const CabecalhoPagina& c);
rtl::Variant InscricaoCabecalho(const CabecalhoPagina& c);
rtl::Variant HoraCabecalho(const CabecalhoPagina& c);
bool Continuacao(const CabecalhoPagina& c);

// The goods (tipo 'P') or the services ('S') of a document, parameter
// SEQ_NOTA: the item's own unit and nature of operation, TIPO 'I'. A
// services query has no classification. notas: the goods followed by one row
// per ICMS note of the document (its text in OBSERVACOES_CORPO, TIPO null).
void MontaItensAreas(db::TQuery& q, char tipo, bool notas = false);

// The per-document queries, built once for the run.
struct ConsultasAreas {
    ConsultasAreas(bool notasNosBens, const std::string& tagNotas);
    db::TQuery bens;
    db::TQuery servicos;
    db::TQuery parcelas;   // SEQUENCIAL_NOTA_SAIDA
    db::TQuery notas;      // the ICMS notes, sequencial_nota
};

struct FormularioViranda {
    Geometria geometria;
    bool confirma = false;          // the host's print dialog once the documents are read
    bool botaoPorPreview = true;    // the preview's print button disabled; false: active
    bool notasNosBens = false;      // each ICMS note takes a line of the goods area
    std::string tagNotas = {};      // the ICMS note query's
    const printgrid::Block<CabecalhoPagina>& cabecalho;
    // The installments from this line, one place of each line after the
    // other: the due date's column and the value's.
    int linhaParcelas = 0;
    std::vector<std::array<int, 2>> colunasParcelas = {};
    const FormularioAreas& areas;
    // The rest of the document once the areas are written; linha: the goods
    // area's next line.
    std::function<void(Documento&, ConsultasAreas&, int linha)> fim = {};
};

void ImprimeFormularioViranda(QObject* Owner, TPrintGrid* Printer, const FormularioViranda& f);

// The carrier's tax number as a company's; "." or one without digits as
// stored, an empty one nothing.
rtl::Variant CnpjTransportadora(const Documento& d);

} // namespace nota_avulsa
