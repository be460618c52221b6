/*
 * Prepares the tests that print through TF_Nota_Faturada and gives them their helpers. The first
 * suite loads the demo data and opens a connection that later suites reuse; each test then resets
 * the rows it may change and builds a new form. The form's six grids write page dumps into one
 * shared memory connector. A test picks its rows with Seleciona, settles the set-up dialog with
 * Confirma, and compares the dump with a golden page through PaginaConfere.
 */
#include "CobrancaTeste.h"

#include "frame/Quarion.h"
#include "frame/U_Datamodule_Library.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/SysUtils.h"
#include "tests/support/Golden.h"
#include "tests/support/TestDatabase.h"

namespace cobrancatest {
namespace {

PGconn* g_conexao = nullptr;

} // namespace

void CobrancaTest::SetUpTestSuite()
{
    if (g_conexao)
        return;
    quarion::CarregaModulo();
    quarion::test::LoadDemoData();
    g_conexao = quarion::test::Connect();
    DBSync(nullptr, g_conexao, nullptr);
    DataModule_Library->SetEmpresa(34);
    // The fraction is the time of day: 0.375 of 24 hours is 9 hours. A fixed clock keeps printed
    // dates equal to the golden pages.
    rtl::SetClockForTesting(46090.375);   // 9 March 2026, 09:00
}

void CobrancaTest::SetUp()
{
    // Every test starts from the demo's marks.
    quarion::test::Exec("update zepra_fin.titulo_receber set numero_titulo_banco = null, situacao = null,"
                        " situacao_duplicata = case when sequencial_titulo_receber = 34012 then 'I' else 'G' end"
                        " where sequencial_titulo_receber between 34001 and 34099;"
                        "update zepra.config_zepra set codigo_cooperativa = 1");
    quarion::test::Exec(Conexao(), "delete from zepra.clausula_in");
    respostas = std::make_unique<ui::testing::ScriptedAnswers>();
    janelas = std::make_unique<Answerer>();
    form = std::make_unique<TF_Nota_Faturada>();
    // Code that reaches the form through this global must find the one just built.
    F_Nota_Faturada = form.get();
    memoria = std::make_shared<printgrid::MemoryConnector>();
    for (TPrintGrid* grid : {&form->PrintGrid, &form->PrintGrid1, &form->PrintGrid2, &form->PrintGrid3,
                             &form->PrintGrid4, &form->PrintGridDup})
        grid->DesviaSaida(printgrid::TFormatoSaida::Despejo, memoria);
}

void CobrancaTest::TearDown()
{
    // Taken down in the reverse order of SetUp, so the scripted answers outlast the form.
    form.reset();
    janelas.reset();
    respostas.reset();
}

PGconn* CobrancaTest::Conexao()
{
    return g_conexao;
}

void CobrancaTest::Seleciona(const std::vector<int>& chaves, int chave)
{
    std::string valores;
    for (int n : chaves)
        valores += (valores.empty() ? "" : ", ") + std::string("(") + std::to_string(n) + ", " + std::to_string(chave) + ")";
    // Replaces the selection under this key. Keys 34001 and 34002 with chave 7 give "(34001, 7),
    // (34002, 7)"; an empty list just deletes, as an insert without values is not valid SQL.
    quarion::test::Exec(Conexao(), "delete from zepra.clausula_in where chave = " + std::to_string(chave) + ";"
                        + (valores.empty() ? std::string() : "insert into zepra.clausula_in (numero, chave) values " + valores));
}

void CobrancaTest::Confirma(bool ok)
{
    // A default choice confirms the dialog; an empty one cancels it, which abandons the open job.
    if (ok)
        janelas->setupAnswer = printgrid::EscolhaSetup{};
    else
        janelas->setupAnswer.reset();
}

std::string Scalar(const std::string& sql)
{
    return quarion::test::Scalar(sql);
}

::testing::AssertionResult PaginaConfere(const std::string& dump, const std::string& nome)
{
    return golden::TextMatches(dump, "print/outgoing/" + nome);
}

void PortaQueFalha::Envia(std::string_view)
{
    // Fails on every call, for tests of what happens when the pages cannot be written.
    throw rtl::Exception("Erro de gravação na porta");
}

} // namespace cobrancatest
