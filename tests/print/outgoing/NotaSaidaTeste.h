#pragma once
// What the outgoing invoice tests share: the module's frame on the binary's
// own database, the fixture invoices, the host's invoice list form prepared
// as the host prepares it, and printing a run to the page dump. Golden pages
// live in tests/fixtures/print/outgoing/.
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>
#include <libpq-fe.h>

#include <memory>
#include <string>
#include <vector>

#include "contract/U_Nota_Faturada.h"
#include "platform/ui/Dialogs.h"
#include "print/component/Connector.h"
#include "tests/print/component/Answerer.h"

namespace saidatest {

using Rotina = void (*)(TF_Nota_Faturada*&);

// The fixture invoices (SEQUENCIAL_NOTA_SAIDA). Company 1 unless said.
enum Nota : int {
    kUmaFolha = 1001,       // domestic company customer: every kind of item row, summary, fiscal price table
    kDuasFolhas = 1002,     // 15 products
    kTresFolhas = 1003,     // 27 products
    kExterior = 1004,       // foreign customer, nine NCM pairs, long order note, exchange quotation
    kNsCategoria99 = 1005,  // species NS of category 99: billing type 4, natural person
    kBaseIgual = 1006,      // ICMS base equal to the products total
    kTrezeLinhas = 1007,    // 13 products
    kSemSerie = 1009,       // company 9, whose parameters have no series
    kSemPorta = 1010,       // species NA of category 150: billing type 5, which has no port
    kSorbel = 6001,         // company 6: two titles due on different days, a seal line without number
    kSorbelDuasFolhas = 6002,   // company 6, 16 products
    kSorbelExterior = 6003,     // company 6, foreign customer
    kSorbelUmTitulo = 6004,     // company 6, 15 products, one title
};

// The fixed clock of the run.
constexpr double kHoje = 46090.375;   // 9 March 2026, 09:00

class NotaSaidaTest : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    void SetUp() override;
    void TearDown() override;

    // Writes the selection into ZEPRA.CLAUSULA_IN (CHAVE 0), prepares the
    // form on the invoice the list points at (the first of the selection
    // unless given) and runs the routine on the page dump. The dump of
    // every job closed, in order.
    std::string Imprime(Rotina rotina, const std::vector<int>& notas, int apontada = 0);
    // The jobs' dumps so far (also after a run that failed).
    std::string Impresso() const;

    // The connection the host lends the module: the selection is its own.
    static PGconn* Conexao();
    // A new host connection lent to the module (after the old one was lost).
    static void ReconectaHost();

    std::unique_ptr<TF_Nota_Faturada> form;
    std::unique_ptr<ui::testing::ScriptedAnswers> respostas;
    std::unique_ptr<Answerer> janelas;   // the print component's set-up dialog and boxes

private:
    std::shared_ptr<printgrid::MemoryConnector> memoria_;
};

// The state an invoice was left in: SITUACAO, SERIE and whether its order
// has a print date.
struct Registro {
    std::string situacao;
    std::string serie;
    bool dataImpressao = false;
};
Registro RegistroDe(int nota);

// A page dump against its golden text in tests/fixtures/print/outgoing/.
::testing::AssertionResult PaginaConfere(const std::string& dump, const std::string& nome);

// The text of one line of one page (1-based) of a dump, "" when there is none.
std::string Linha(const std::string& dump, int pagina, int linha);
int Paginas(const std::string& dump);
// The 1-based column where texto starts on that line, 0 when it is not there.
int Coluna(const std::string& dump, int pagina, int linha, const std::string& texto);

// Every time of day "HH:MM:SS" of a dump replaced by por: a clock the
// test does not hold (the server's, another process's) out of the pages.
std::string SemHora(const std::string& dump, const std::string& por = "HH:MM:SS");

// zepra-host run on the test's database with its pages in a dump file:
// its exit code, standard output and error, and the pages.
struct Execucao {
    int codigo;
    std::string saida, erros, paginas;
};
Execucao RodaHost(const char* host, const char* modulo, const QStringList& argumentos,
                  const QString& codificacao = {});

} // namespace saidatest
