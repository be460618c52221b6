#pragma once
// The goods-and-services forms (Wolmer's and the like): one document's goods
// area and services area written side by side, each area carrying its own
// amount over further pages. A page changes when the goods area is full (or
// the goods are exhausted) and the services area, filled in turn, leaves
// something over: "A TRANSPORTAR" under each area's last line, the boxes of
// the page left struck through, then on the next page the continued header
// and "DE TRANSPORTE" at the top of each area.
#include <functional>
#include <string>

#include "print/standalone/U_Impressao_Nota_Avulsa.h"

namespace nota_avulsa {

// Blanks for what largura exceeds the text's length, before it (lado "D")
// or behind it; the text neither trimmed nor cut.
std::string AlinhaTexto(const std::string& texto, int largura, const std::string& lado);

// A description written in pieces: the first of primeiro characters, the
// further ones of demais, at most pedacos in all, at coluna in estilo (0:
// the page's default style).
struct PedacosDescricao {
    int primeiro = 45;
    int demais = 45;
    int pedacos = 4;
    int coluna = 16;
    int estilo = 0;
    // Further pieces folded to capitals (RemoveAcentosMaiusculas).
    bool maiusculas = false;
    // Each piece padded behind to this width, untrimmed (0: as cut).
    int largura = 0;
};

struct FormularioAreas {
    int bensPorPagina = 10;
    int servicosPorPagina = 5;
    int linhaBens = 0;                // the first page's first goods line
    int linhaBensContinuacao = 0;     // a continued page's
    int linhaServicos = 0;
    // The goods row (its first description piece among its columns) and its
    // further pieces.
    const printgrid::Block<Linha>& bem;
    PedacosDescricao pedacosBem;
    // A service row's amounts on its first line; none: the description only.
    const printgrid::Block<Linha>* servico = nullptr;
    PedacosDescricao pedacosServico;  // two pieces a pass
    // The second piece of a pass written on the area's last line too (the
    // form's lines below the area take it); false: it waits for the next page.
    bool segundoPedacoAoEncher = false;
    // The line estimate: descriptions cut into pieces of this length, a
    // goods description counting at most maximoEstimativa of them.
    int larguraEstimativa = 45;
    int maximoEstimativa = 4;
    // The last goods row waits while more than 12 service passes are left;
    // false: every goods row goes in turn.
    bool retemUltimoBem = true;
    // A services area full inside a description: the carried amount one
    // line below its last piece (false: on that line).
    bool avancaAoEncher = false;
    // A goods row that only takes its line, not counted among the area's
    // lines: true once the layout has written what it shows of it there
    // (nothing, for some forms).
    std::function<bool(Documento&, db::TQuery&, int linha)> soAvanca = {};
    // A service row the layout writes itself (a discount): true once written
    // from its line; it takes its pass but adds nothing to the amount.
    std::function<bool(Documento&, db::TQuery&, int linha)> servicoProprio = {};
    // After each services pass, from the services area's next line (the
    // body observation below the services, for some forms).
    std::function<void(Documento&, int linha)> aposServicos = {};
    // The goods area's carried-in amount's column.
    int colunaDeTransporteBens = 8;
    // The withheld income tax line after a service's last piece: its text
    // from the service's rate and the running total of the document; none:
    // the form has no such line.
    std::function<std::string(double taxa, double total)> textoIrrf = {};
    int colunaIrrf = 8;
    int estiloIrrf = 0;
    // The boxes of a page left; riscosServicos too when the document has services.
    const printgrid::Block<Documento>& riscos;
    const printgrid::Block<Documento>* riscosServicos = nullptr;
    // A continued page's header, with the time it is written at.
    std::function<void(Documento&, const std::string& hora)> cabecalhoContinuacao = {};
};

// What the service tax box reads: the services' total (their VALOR_TOTAL),
// their highest ISS rate and the document's ISS.
struct TotaisServicos {
    double aliquota = 0;
    double total = 0;
    double iss = 0;
};
TotaisServicos LeServicos(double sequencialNotaSaida);
// The goods' total (VALOR_TOTAL of the items of kind 'P').
double TotalProdutos(double sequencialNotaSaida);

// The two areas of one document over its open goods and services queries.
class AreasBensServicos {
public:
    AreasBensServicos(const FormularioAreas& f, Documento& d, db::TQuery& bens, db::TQuery& servicos);

    // Writes every goods and service row, changing pages as needed.
    void Imprime();

    // The goods area's next line once written.
    int linhaBens = 0;

private:
    int Pedacos(const std::string& descricao) const;
    void ImprimeBem();
    void Preenche();
    void Passo();

    const FormularioAreas& f_;
    Documento& d_;
    db::TQuery& bens_;
    db::TQuery& servicos_;
    int bensNaPagina_ = 0;
    double totalBens_ = 0;
    int linhaServicos_ = 0;
    int servicosNaPagina_ = 0;
    double totalServicos_ = 0;
    std::string resto_;
    double irrfRetido_ = 0;
    int estimativa_ = 0;
    int restantes_ = 0;
    bool transporta_ = false;
    bool retido_ = false;
};

} // namespace nota_avulsa
