// The Quintaro numbering: with forms without printed numbers
// ("controla_formulario" 0) a new return takes its company's next series-6
// number, drawn under the counter's lock; a second one of the same call the
// next; otherwise the entry invoice's. A return printed before is reprinted
// with the number it was recorded with, and nothing of it is written again.
#include <gtest/gtest.h>

#include <string>

#include "DevolucaoTeste.h"
#include "print/returns/U_Impressao_Nota_Devolucao_Quintaro.h"
#include "tests/support/TestDatabase.h"

namespace devolucaotest {
namespace {

using nota_devolucao::impressao_nota_devolucao_quintaro;
using quarion::test::Exec;

TEST_F(DevolucaoTest, QuintaroNumbersByControlaFormulario)
{
    struct Caso {
        const char* controla;
        std::string primeira, segunda, impressa;   // the records after one call of the three
        std::string numero;                        // printed on the first
    };
    const Caso casos[] = {
        // The series' greatest is the printed return's entry invoice, 9003.
        // The printed return keeps its record as it was.
        {"0", "I/9004", "I/9005", "I/", "009004"},
        {"1", "I/0", "I/0", "I/", "000000"},
        {"null", "I/0", "I/0", "I/", "000000"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.controla);
        SetUp();
        Exec(std::string("update zepra.config_zepra set controla_formulario = ") + c.controla);
        const std::string dump = Imprime(impressao_nota_devolucao_quintaro, {kQuintaro, kQuintaro2, kQuintaroImpressa});
        EXPECT_EQ(Paginas(dump), 3);
        EXPECT_EQ(Registro(kQuintaro), c.primeira);
        EXPECT_EQ(Registro(kQuintaro2), c.segunda);
        EXPECT_EQ(Registro(kQuintaroImpressa), c.impressa);
        EXPECT_EQ(Linha(dump, 1, 4).substr(143), c.numero);
        EXPECT_EQ(Linha(dump, 1, 63).substr(143), c.numero);
        EXPECT_EQ(Linha(dump, 3, 4).substr(143), "009003") << "recorded without a number: its entry invoice's";
    }
    EXPECT_EQ(Contador(9), "100") << "a reprint does not move the counter";
}

// A reprint of a return recorded with its own number prints that number and
// writes nothing: neither its record nor the company's counter move to the
// entry invoice's number.
TEST_F(DevolucaoTest, AQuintaroReprintPrintsItsRecordedNumberAndWritesNothing)
{
    for (const char* controla : {"0", "1"}) {
        SCOPED_TRACE(controla);
        SetUp();
        Exec(std::string("update zepra.config_zepra set controla_formulario = ") + controla + ";"
             "update zepra_ven.devolucao_cliente set numero_nota_entrada = 8500 where id_devolucao_cliente = 2003");
        const std::string dump = Imprime(impressao_nota_devolucao_quintaro, {kQuintaroImpressa});
        EXPECT_EQ(Linha(dump, 1, 4).substr(143), "008500");
        EXPECT_EQ(Registro(kQuintaroImpressa), "I/8500");
        EXPECT_EQ(Contador(9), "100");
    }
}

// The drawing waits for another workstation's counter lock, and lets the
// lock go only when its records commit.
TEST_F(DevolucaoTest, QuintaroDrawsUnderTheCountersLock)
{
    Exec("update zepra.config_zepra set controla_formulario = 0");
    PGconn* outra = quarion::test::Connect();
    Exec(outra, "begin; lock table zepra_mat.nota_saida_sequencia in exclusive mode");
    Exec(Conexao(), "set lock_timeout = '300ms'");
    EXPECT_ANY_THROW(Imprime(impressao_nota_devolucao_quintaro, {kQuintaro}));
    Exec(Conexao(), "set lock_timeout = 0");
    Exec(outra, "rollback");
    EXPECT_FALSE(TPrintGrid::RelatorioAberto());
    EXPECT_EQ(Registro(kQuintaro), "/");

    Imprime(impressao_nota_devolucao_quintaro, {kQuintaro});
    EXPECT_EQ(Registro(kQuintaro), "I/9004");
    // Nothing is left holding the lock.
    Exec(outra, "begin; lock table zepra_mat.nota_saida_sequencia in exclusive mode nowait; rollback");
}

}  // namespace
}  // namespace devolucaotest
