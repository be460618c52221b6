#pragma once
// What the return tests share: the module's frame on the binary's own
// database, the fixture returns, the host's return form standing on a
// return, and printing a call to the page dump. Golden pages live in
// tests/fixtures/print/returns/.
#include <gtest/gtest.h>
#include <libpq-fe.h>

#include <memory>
#include <string>
#include <vector>

#include "contract/U_Devolucao_Nota_Saida.h"
#include "platform/ui/Dialogs.h"
#include "print/component/Connector.h"
#include "tests/print/component/Answerer.h"
#include "tests/support/Golden.h"

namespace devolucaotest {

// The fixture returns (ID_DEVOLUCAO_CLIENTE); company 1 unless said.
enum Devolucao : int {
    kUmaFolha = 1001,     // three products (one by the kilogram), a 'PR' discount, 300 characters of remarks
    kTreze = 1013,        // 13 product rows
    kCatorze = 1014,      // 14
    kVinteSete = 1027,    // 27
    kZerada = 1028,       // 27 rows of value 0
    kEmpresa6 = 1600,     // its returned invoice is company 6's
    kPessoa = 1602,       // a natural person's return, tax number 12345678901
    kExterior = 1603,     // a foreign customer's
    kImpressa = 1900,     // entry invoice printed ('I')
    kCancelada = 1901,    // entry invoice cancelled ('C')
    kAntiga = 1902,       // entry invoice number 10, below the counter
    kTamberly = 1717,     // Tamberly: 17 rows, a 'KG' product and one of quantity 0, carrier a company
    kTamberly18 = 1718,   // 18 rows, an observation of two lines
    kTamberly34 = 1734,   // 34 rows
    kSemDigitos = 1735,   // a company carrier whose number has no digit
    kQuintaro = 2001,     // company 9, series 6, new
    kQuintaro2 = 2002,    // company 9, new
    kQuintaroImpressa = 2003,  // company 9, printed before ('I' on the return)
    // The Dunmere family's (the entry invoices' remarks; substitution 123,45 and 14,81):
    kFardel = 3401,       // company 4: two products and a 'PR' discount of value 0
    kKelrbin = 3501,      // company 5
    kTessaly = 3701,      // company 7: two products and a 'PR' discount of 2.5 %
    kSemItens = 1000,     // no rows, a remark of one line
    kDozeNotas = 1012,    // one product over twelve returned invoices
    kDezenove = 1019,     // 19 rows and 200 characters of remarks
    kVinte = 1020,        // 20 rows, 600 characters of remarks
    kTrinta = 1030,       // 30 rows
    // The Viranda and Orlanth forms' (kExterior's customer is in the free-trade zone):
    kOnze = 1111,         // 11 rows
    kDoze = 1112,         // 11 products and an 'SF' discount of 7 %
    kDezesseis = 1116,    // 16 rows
    kVinteDuas = 1122,    // 22 rows
    kVinteTres = 1123,    // 23 rows
};
// kUmaFolha's remark is two lines; kTamberly18's 200 characters. kUmaFolha's
// first two items came back in lots (movements 9001 to 9003), kDoze's,
// kImpressa's and kCancelada's first in one (9004 to 9006).
// The rural property of the fixture: O'Brien's, without district or postcode.
constexpr double kPropriedade = 900;

using Rotina = void (*)(TF_Devolucao_Nota_Saida*, TPrintGrid*);

class DevolucaoTest : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    void SetUp() override;
    void TearDown() override;

    // Writes the selection into ZEPRA.CLAUSULA_IN (CHAVE 0) on the host's
    // connection, stands the form on the first return (or apontada), and
    // runs the routine with the form and the host's component, on the page
    // dump. The dump of the job, when it was closed.
    std::string Imprime(Rotina rotina, const std::vector<int>& devolucoes, int apontada = 0);
    std::string Impresso() const;
    static std::string Preparados();
    static PGconn* Conexao();

    std::unique_ptr<TF_Devolucao_Nota_Saida> form;
    std::unique_ptr<TPrintGrid> grid;
    std::unique_ptr<ui::testing::ScriptedAnswers> respostas;
    std::unique_ptr<Answerer> janelas;

private:
    std::shared_ptr<printgrid::MemoryConnector> memoria_;
};

// A page dump against its golden text in tests/fixtures/print/returns/.
::testing::AssertionResult PaginaConfere(const std::string& dump, const std::string& nome);

// The stored record of a return, read from another connection:
// SITUACAO "/" NUMERO_NOTA_ENTRADA.
std::string Registro(int devolucao);
std::string Contador(int empresa);

using golden::Linha;
using golden::Paginas;

} // namespace devolucaotest
