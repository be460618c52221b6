#pragma once
// What the stand-alone invoice tests share: the module's frame on the
// binary's own database, the fixture invoices, the host's stand-alone invoice
// form in F_Nota_Avulsa, and printing a run to the page dump. Golden pages
// live in tests/fixtures/print/standalone/.
#include <gtest/gtest.h>
#include <libpq-fe.h>

#include <memory>
#include <string>
#include <vector>

#include "contract/U_Nota_Avulsa.h"
#include "platform/ui/Dialogs.h"
#include "print/component/Connector.h"
#include "tests/print/component/Answerer.h"
#include "tests/support/Golden.h"

namespace avulsatest {

using Rotina = void (*)(QObject*, TPrintGrid*);

// The fixture invoices (SEQUENCIAL_NOTA_SAIDA), all of origin 'M' unless said.
enum Nota : int {
    kFardel = 31001,          // company 4, company customer: 120-character description, CIF freight, body and
                              // additional observations, five titles, two summary rows
    kFardelSeis = 31002,      // company 4, natural person, six titles
    kEmpresa2 = 31003,        // company 2: the fixed firm name
    kEmpresa6 = 31004,        // company 6: the other fixed firm name
    kSemSif = 31005,          // company 8, no SIF, additional observations
    kNoveClassificacoes = 31006,  // company 4, nine products of nine classifications
    kVinte = 31007,           // company 4, 20 one-line items (these four without tax-group observations)
    kVinteUm = 31008,         // company 4, 21 one-line items
    kKelbrin = 31011,         // company 5, four titles
    kKelbrinCinco = 31012,    // company 5, five titles
    kLostara = 31021,         // company 7, foreign customer, twelve titles
    kTreze = 31022,           // company 7, 13 items
    kCatorze = 31023,         // company 7, 14 items
    kImpressa = 31031,        // company 4, printed before as number 4321
    kOutraOrigem = 31041,     // company 4, origin 'P'
    kEmpresa15 = 31051,       // company 15, with a SIF
    kDoze = 31061,            // company 1, 12 items
    kSorbelTreze = 31062,     // company 6, 13 items
    kSorbelCatorze = 31063,   // company 6, natural person, 14 items
    kQuinze = 31071,          // company 1, 15 items
    kVinteSete = 31072,       // company 1, 27 items
    // Service invoices of company 4, each with its electronic invoice in state 'P'.
    kServicoPropriedade = 33101,   // company customer on a rural property, two items, ISS and ICMS rows
    kServicoDuasPaginas = 33102,   // natural person, 24 items, a body text over three lines
    kServicoSemImposto = 33103,    // one item without quantity, no tax row
};

class AvulsaTest : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    void SetUp() override;
    void TearDown() override;

    // Writes the selection into ZEPRA.CLAUSULA_IN (CHAVE 0) on the host's
    // connection and runs the routine with the form as owner and its print
    // component, on the page dump. The dump of the job, when it was closed.
    std::string Imprime(Rotina rotina, const std::vector<int>& notas);
    std::string Impresso() const;
    // The texts of the statements the module has prepared on the host's
    // connection, one a line.
    static std::string Preparados();

    static PGconn* Conexao();

    std::unique_ptr<TF_Nota_Avulsa> form;
    std::unique_ptr<ui::testing::ScriptedAnswers> respostas;
    std::unique_ptr<Answerer> janelas;

private:
    std::shared_ptr<printgrid::MemoryConnector> memoria_;
};

// A page dump against its golden text in tests/fixtures/print/standalone/,
// the leaving time (the server's clock) read as "HH:MM:SS", a time without
// seconds as "HH:MM".
::testing::AssertionResult PaginaConfere(const std::string& dump, const std::string& nome);

// The stored state of a document: SITUACAO, NOTA_SAIDA and its titles'
// numbers in order, joined by ",".
struct Estado {
    std::string situacao;
    std::string titulos;
};
Estado EstadoDe(int nota);

using golden::Linha;
using golden::Paginas;
std::string Contador(int empresa);

// The 1-based column (in characters) where texto starts on a line of the
// dump; 0 when it is not there.
int Coluna(const std::string& dump, int pagina, int linha, const std::string& texto);
// How many times busca stands in texto.
int Ocorrencias(const std::string& texto, const std::string& busca);

} // namespace avulsatest
