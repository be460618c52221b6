// The outgoing invoice entry points from zepra-host: it selects the keys,
// builds its invoice list form, calls the built module's entry point and
// sends the pages to the chosen output, which is the same page dump the
// layouts give in process.
#include <QStringList>

#include <gtest/gtest.h>

#include <string>

#include "NotaSaidaTeste.h"
#include "tests/support/TestDatabase.h"

namespace saidatest {
namespace {

class ZepraHostTest : public NotaSaidaTest {
protected:
    Execucao Roda(const QStringList& argumentos, const QString& codificacao = {})
    {
        return RodaHost(ZEPRA_HOST, QUARION_MODULE, argumentos, codificacao);
    }
};

TEST_F(ZepraHostTest, PrintsEachOutgoingEntryPoint)
{
    struct Caso {
        const char* golden;
        QStringList argumentos;
        const char* erros;   // what standard error says, besides
        int nota;
        const char* serie;
    };
    const Caso casos[] = {
        {"harvel.uma_folha", {"--key", "1001", "ex_impressao_nota_saida_harvel"}, "", kUmaFolha, "1"},
        {"quintaro.uma_folha", {"--key", "1001", "--set", "Setup=OK", "ex_impressao_nota_saida_quintaro"}, "",
         kUmaFolha, "1"},
        // Company 6: the Harvel entry point hands the run to the Sorbel layout.
        {"sorbel.uma_folha", {"--key", "6001", "--set", "PrintDialog1=OK", "ex_impressao_nota_saida_harvel"},
         "zepra-host: ex_impressao_nota_saida_harvel ended in a silent abort\n", kSorbel, "2"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.golden);
        quarion::test::Exec("update zepra_mat.nota_saida set situacao = null, serie = null");
        const Execucao e = Roda(c.argumentos);
        EXPECT_EQ(e.codigo, 0) << e.erros;
        EXPECT_EQ(e.erros, c.erros);
        EXPECT_TRUE(PaginaConfere(e.paginas, std::string(c.golden) + ".txt"));
        EXPECT_EQ(RegistroDe(c.nota).serie, c.serie);
        EXPECT_EQ(quarion::test::Scalar("select count(*) from zepra.clausula_in"), "0")
            << "the host's selection is its connection's own";
    }
}

// A host whose connection uses a single-byte client encoding gets the same
// page, accents included, and the same record.
TEST_F(ZepraHostTest, AHostConnectionInAnotherEncodingPrintsTheSamePage)
{
    for (const char* codificacao : {"LATIN1", "WIN1252"}) {
        SCOPED_TRACE(codificacao);
        quarion::test::Exec("update zepra_mat.nota_saida set situacao = null, serie = null");
        const Execucao e = Roda({"--key", "1001", "ex_impressao_nota_saida_harvel"}, codificacao);
        EXPECT_EQ(e.codigo, 0) << e.erros;
        EXPECT_EQ(e.erros, "");
        EXPECT_TRUE(PaginaConfere(e.paginas, "harvel.uma_folha.txt"));
        EXPECT_EQ(RegistroDe(kUmaFolha).serie, "1");
    }
}

TEST_F(ZepraHostTest, ACancelledSetupEndsTheRunSilently)
{
    const Execucao e = Roda({"--key", "1001", "--set", "Setup=CANCEL", "ex_impressao_nota_saida_quintaro"});
    EXPECT_EQ(e.codigo, 3) << "stopped: nothing printed";
    EXPECT_EQ(e.erros, "zepra-host: ex_impressao_nota_saida_quintaro ended in a silent abort\n");
    EXPECT_EQ(e.paginas, "");
    EXPECT_EQ(RegistroDe(kUmaFolha).situacao, "");
}

TEST_F(ZepraHostTest, MistakesOnTheCommandLineAreOneLine)
{
    struct Caso {
        const char* nome;
        QStringList argumentos;
        std::string erro;
    };
    const Caso casos[] = {
        {"no key", {"ex_impressao_nota_saida_harvel"},
         "zepra-host: ex_impressao_nota_saida_harvel needs the keys of the invoices (--key N)\n"},
        {"a key that is no number", {"--key", "abc", "ex_impressao_nota_saida_harvel"},
         "zepra-host: invoice key abc is not a number\n"},
        {"an unknown value", {"--key", "1001", "--set", "Nada=1", "ex_impressao_nota_saida_harvel"},
         "zepra-host: the invoice list form has no value Nada\n"},
        {"an answer that is no answer", {"--key", "1001", "--set", "Setup=talvez", "ex_impressao_nota_saida_quintaro"},
         "zepra-host: --set Setup takes OK or CANCEL, not \"talvez\"\n"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const Execucao e = Roda(c.argumentos);
        EXPECT_EQ(e.codigo, 2);
        EXPECT_EQ(e.erros, c.erro);
    }
}

// Alvorin and Galdrin confirm their print dialog, Kestrune its set-up; they
// count on from the host's number and record the invoice with it.
TEST_F(ZepraHostTest, PrintsTheAlvorinKestruneAndGaldrinInvoices)
{
    struct Caso {
        const char* entrada;
        const char* dialogo;
        int linha;
        int coluna;
    };
    const Caso casos[] = {
        {"ex_impressao_nota_saida_alvorin", "PrintDialog1=OK", 3, 86},
        {"ex_impressao_nota_saida_kestrune", "Setup=OK", 2, 86},
        {"ex_impressao_nota_saida_galdrin", "PrintDialog1=OK", 2, 88},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.entrada);
        quarion::test::Exec("update zepra_mat.nota_saida set situacao = null, serie = null");
        const Execucao e = Roda({"--key", "1001", "--set", c.dialogo, "--set", "NumeroInicialInformado=1", "--set",
                                 "NumeroNotaImpressa=5000", c.entrada});
        EXPECT_EQ(e.codigo, 0) << e.erros;
        EXPECT_EQ(Paginas(e.paginas), 1);
        EXPECT_EQ(Coluna(e.paginas, 1, c.linha, "005000"), c.coluna);
        EXPECT_EQ(quarion::test::Scalar("select nota_saida from zepra_mat.nota_saida where sequencial_nota_saida = 1001"),
                  "5000");
        EXPECT_EQ(RegistroDe(kUmaFolha).situacao, "I");
        quarion::test::Exec("update zepra_mat.nota_saida set nota_saida = 1201 where sequencial_nota_saida = 1001");
    }
}

} // namespace
} // namespace saidatest
