#pragma once
// What the Dunmere tests share besides the outgoing invoice fixture: the
// plants (companies 2 to 5, 7 and 9 with their invoice counters), their
// products, loads and drivers, and the invoices below with their items,
// taxes and titles. Every test starts from the counters, numbers and titles
// as the fixture wrote them. Golden pages live in
// tests/fixtures/print/outgoing/dunmere/.
#include <string>
#include <vector>

#include "NotaSaidaTeste.h"

namespace saidatest {

// The Dunmere invoices (SEQUENCIAL_NOTA_SAIDA).
enum NotaDunmere : int {
    kDunmereJ = 7001,          // company 2, company customer: discount, seal, body note, freight, three titles, driver
    kDunmereF = 7002,          // company 2, natural person: six titles
    kDunmereE = 7003,          // company 2, customer abroad
    kDunmereSuframa = 7004,    // company 2, a customer whose SUFRAMA registration applies, its ICMS discount
    kDunmerePauta = 7005,      // company 2, thirteen products priced below the fiscal price table
    kDunmereVinte = 7006,      // company 2, 18 products and a two-piece observation line: 20 counted lines
    kDunmereVinteUm = 7007,    // the same with freight: 21; one title
    kDezenoveItens = 7008,     // company 2, 19 products and the two-piece observation line: 21 lines without freight
    kSetePauta = 7009,         // company 2, seven products priced below the fiscal price table
    kFardel = 7011,            // company 4: five titles
    kKelbrin = 7012,           // company 5, natural person: five titles
    kContinuo = 7021,          // company 2, 40 products and freight
    kContinuoMs = 7022,        // company 3 of state MS, natural person, freight
    kTessaly = 7023,           // company 7, natural person, 30 products, ten titles
    kVornhem = 7024,           // company 9, customer abroad, a 500-character observation line, freight
    kNumeracao1 = 7031,        // company 2, one product and one title each
    kNumeracao2 = 7032,
    kNumeracao3 = 7033,
    kJaImpressa = 7034,        // company 2, printed before as number 777
    kTrezeComFrete = 7061,     // company 2, sale without observation lines: 13 products and freight
    kOnzeComFrete = 7062,      // the same with 11 products
    kFennickJ = 8001,          // company 8 (Fennick): six products, a discount, a tax-group observation, the
                               // order's note over two lines, own carriage, freight ICMS, two titles
    kFennickPropriedade = 8002,    // company 8, natural person delivered to a rural property with a CNPJ
    kFennickVinte = 8020,      // company 8, 20 products and no other row
    kFennickDezenove = 8021,   // 19 products, a discount and a tax-group observation: 21 rows
    kFennickVinteCinco = 8025, // 25 products
    kFennickQuarenta = 8040,   // 40 products
    kFennickImpressa = 8034,   // company 8, printed before as number 877
    kTamberlyJ = 9001,         // company 10 (Tamberly): five products (the second and third in pieces, the
                               // second without quantity), a discount, the load's seal, a body text of three lines
    kTamberlyExterior = 9003,  // company 10, customer abroad with the order's note
    kTamberlyTexto = 9016,     // 16 products and the body text of three lines
    kTamberlyDezessete = 9017, // 17 products; a carrier without a number
    kTamberlyVinte = 9020,     // 20 products
    kTamberlyVinte2 = 9021,    // another 20
    kTamberlyTrintaQuatro = 9034,  // 34 products: three sheets, though 34 rows are two of 17
};

// Company 2's counter as every test finds it.
constexpr int kContadorEmpresa2 = 999;

class DunmereTest : public NotaSaidaTest {
protected:
    static void SetUpTestSuite();
    void SetUp() override;
};

// The stored state of an invoice's numbering: NOTA_SAIDA, its titles'
// numbers in order, joined by ",".
struct Numeracao {
    std::string situacao;
    std::string serie;
    std::string notaSaida;
    std::string titulos;
};
Numeracao NumeracaoDe(int nota);
// SEQUENCIA_NOTA of a company's counter.
std::string Contador(int empresa);

// Whether another workstation could take the counter's lock now.
bool ContadorLivre();
// Whether the module's connection was left inside a transaction.
bool ConexaoOcupada();

} // namespace saidatest
