#pragma once
// What the Alvorin, Kestrune and Pimaro stand-alone service forms print
// alike, each at its own positions: the header on every page, the item
// lines carried over further pages by the one-routine break (the amount
// carried at the foot, the totals and carrier boxes struck through and the
// number on the stub of a page left, the amount brought forward on the
// next), then the body observation, totals, carrier, volumes, the additional
// observation and the stub. Each document can take its number at print
// time and is recorded with it.
#include <array>
#include <vector>

#include "print/standalone/U_Impressao_Nota_Avulsa.h"

namespace nota_avulsa {

// The header's lines and columns: the exit mark and number, the nature and
// its code, the customer with its tax number and issue date, the address
// with its district, postcode and exit date, the time (line 0: none), the
// city with its phone, state and registration.
struct CabecalhoAlvorin {
    int linhaMarca, colunaMarca, colunaNumero;
    int linhaNatureza, colunaCodigo;
    int linhaCliente, colunaEmissao;
    int linhaEndereco, colunaBairro, colunaSaida;
    int linhaHora;
    int linhaCidade, colunaFone, colunaUf;
};

struct FormularioAlvorin {
    int colunas = 96;
    // Header, totals and carrier at 10 cpi, items and the additional
    // observation at 12 cpi; false: every text at the default pitch.
    bool passos = true;
    // The million rule; a number of more than six digits prints its last six.
    bool seisDigitos = true;
    // The nature as "code-description" cut to 25; false: the description cut to 28.
    bool naturezaComCodigo = true;
    // The rural property's description and district on the address line.
    bool descricaoPropriedade = false;
    CabecalhoAlvorin cabecalho;
    int deslocaItem = 0;                 // the tax situation to the weight, from columns 51 to 65
    const char* mascaraPeso = "#####.00";
    int linhasPorFolha = 14;
    int primeiraLinha = 19;              // the first item line
    int linhaAposQuebra = 18;            // the line before a later page's carry-in line
    int linhaCorpo = 34;                 // the body observation, four lines
    int linhaTotais = 41;                // and two below
    std::array<int, 5> colunasTotais;
    int linhaTransportador = 46;         // and two and four below
    // Name, freight kind, plate, tax number; address, city, state,
    // registration; volumes, their kind, gross and net weight.
    std::array<int, 12> colunasTransportador;
    bool cidadeInteira = false;          // else its first 18 characters
    int linhaAdicional = 53;             // four lines
    int colunaAdicional = 1;
    int linhaCanhoto = 61;
};

void ImprimeNotasAlvorin(QObject* Owner, TPrintGrid* Printer, const FormularioAlvorin& f);

namespace larguras {
// The form's blocks that run past its page.
std::vector<printgrid::Overrun> FormularioAlvorin(const nota_avulsa::FormularioAlvorin& f);
} // namespace larguras

} // namespace nota_avulsa
