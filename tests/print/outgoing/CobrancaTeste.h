#pragma once
// What the slip and bill tests share: the module on the binary's own
// database with the demo rows of company 34 (db/demo/34_boletos_duplicatas.sql),
// marks put back before every test, the host's invoice list form with every
// print component on one page dump, and the set-up dialog answered.
#include <gtest/gtest.h>
#include <libpq-fe.h>

#include <memory>
#include <string>
#include <vector>

#include "contract/U_Nota_Faturada.h"
#include "platform/ui/Dialogs.h"
#include "print/component/Connector.h"
#include "tests/print/component/Answerer.h"

namespace cobrancatest {

class CobrancaTest : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    void SetUp() override;
    void TearDown() override;

    // The connection the host lends the module: the selection is its own.
    static PGconn* Conexao();
    // The keys under CHAVE chave in ZEPRA.CLAUSULA_IN, replacing that key's.
    static void Seleciona(const std::vector<int>& chaves, int chave);
    // The set-up dialog confirmed (true) or cancelled.
    void Confirma(bool ok);

    std::unique_ptr<TF_Nota_Faturada> form;
    std::unique_ptr<ui::testing::ScriptedAnswers> respostas;
    std::unique_ptr<Answerer> janelas;
    std::shared_ptr<printgrid::MemoryConnector> memoria;
};

// From another connection than the module's.
std::string Scalar(const std::string& sql);

// A page dump against its golden text in tests/fixtures/print/outgoing/.
::testing::AssertionResult PaginaConfere(const std::string& dump, const std::string& nome);

// Fails at every send.
class PortaQueFalha : public printgrid::Connector {
public:
    void Envia(std::string_view) override;
};

} // namespace cobrancatest
