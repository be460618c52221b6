// The Lostara layout on the plants' fixture: whole pages against golden
// pages (a company customer with a discount, a seal and a body note over
// two lines, freight and titles; SUFRAMA; an observation cut in three
// pieces; a body text over three lines carrying the SUFRAMA discount), the
// thirteen item lines it takes, and a counter shared with another
// workstation.
#include <gtest/gtest.h>

#include <libpq-fe.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "DunmereTeste.h"
#include "platform/rtl/SysUtils.h"
#include "print/outgoing/U_ImpressaoNotaSaidaLostara.h"
#include "print/outgoing/U_Impressao_Nota_Saida_Dunmere.h"
#include "tests/support/TestDatabase.h"

namespace saidatest {
namespace {

using nota_saida::impressao_nota_saida_dunmere;
using nota_saida::ImpressaoNotaSaidaLostara;
using quarion::test::Exec;
using quarion::test::Scalar;

class LostaraTest : public DunmereTest {
protected:
    void SetUp() override
    {
        DunmereTest::SetUp();
        janelas->setupAnswer = printgrid::EscolhaSetup{};
    }
};

// The page is set up before the first job, so a cancelled dialog finds it set.
TEST_F(LostaraTest, SetsUpTheFormsPageBeforeTheFirstJob)
{
    janelas->setupAnswer.reset();
    EXPECT_THROW(Imprime(ImpressaoNotaSaidaLostara, {kNumeracao1}), rtl::EAbort);
    EXPECT_EQ(Contador(2), "999");
    EXPECT_EQ(NumeracaoDe(kNumeracao1).notaSaida, "7031");
    EXPECT_EQ(form->PrintGrid.TamanhoQteLinhas, 66);
    EXPECT_EQ(form->PrintGrid.TamanhoQteColunas, 160);
    EXPECT_EQ(form->PrintGrid.TamanhoQteLPP, printgrid::Seis);
    EXPECT_EQ(form->PrintGrid.FonteTamanhoPadrao, printgrid::S20cpp);
    EXPECT_TRUE(form->PrintGrid.UsaGerenciadorImpr);
}

TEST_F(LostaraTest, ACompanyCustomerWithDiscountSealBodyNoteFreightAndTitles)
{
    const std::string dump = Imprime(ImpressaoNotaSaidaLostara, {kDunmereJ});
    EXPECT_TRUE(PaginaConfere(dump, "lostara/pessoa_juridica.txt"));
}

TEST_F(LostaraTest, SuframaLeavesTheRateOut)
{
    const std::string dump = Imprime(ImpressaoNotaSaidaLostara, {kDunmereSuframa});
    EXPECT_TRUE(PaginaConfere(dump, "lostara/suframa.txt"));
}

TEST_F(LostaraTest, AnObservationOf300CharactersTakesThreeLines)
{
    form->Q_Observacao_MetodoC.SQL.SetText(
        "SELECT SUBSTR(REPEAT('Conservação entre 0 e 4 ºC; proibida a revenda fracionada. ', 6), 1, 300) OBSERVACAO\n"
        " WHERE CAST(:sequencial_nota_saida AS NUMERIC) IS NOT NULL");
    const std::string dump = Imprime(ImpressaoNotaSaidaLostara, {kNumeracao1});
    EXPECT_TRUE(PaginaConfere(dump, "lostara/observacao_300.txt"));
}

TEST_F(LostaraTest, ABodyTextWithTwoCarriageReturnsCarriesTheSuframaDiscount)
{
    Exec("update zepra_mat.nota_saida set observacao_corpo = 'Entrega no depósito da Zona Franca' || chr(13) || chr(10)"
         " || 'Descarga com agendamento prévio' || chr(13) || chr(10) || 'Desconto SUFRAMA concedido'"
         " where sequencial_nota_saida = 7004");
    // The host's rows of a body text carry no SUFRAMA discount; this one does.
    std::string sql = form->Q_Item_Nota_Frig.SQL.Text();
    const std::string corpo = "SUBSTR(N.OBSERVACAO_CORPO, K.PARTE * 130 - 129, 130), NULL";
    const std::size_t p = sql.find(corpo);
    ASSERT_NE(p, std::string::npos);
    sql.replace(p, corpo.size(), "SUBSTR(N.OBSERVACAO_CORPO, K.PARTE * 130 - 129, 130), 150.00");
    form->Q_Item_Nota_Frig.SQL.SetText(sql);
    const std::string dump = Imprime(ImpressaoNotaSaidaLostara, {kDunmereSuframa});
    Exec("update zepra_mat.nota_saida set observacao_corpo = null where sequencial_nota_saida = 7004");
    EXPECT_TRUE(PaginaConfere(dump, "lostara/corpo_tres_linhas.txt"));
}

TEST_F(LostaraTest, ThirteenItemLines)
{
    struct Caso {
        const char* nome;
        int nota;
        bool para;
        Numeracao depois;
        std::string contador;
    };
    const Caso casos[] = {
        {"11 products and freight: a blank line, the freight line, 12 lines print", kOnzeComFrete, false,
         {"I", "3", "1000", "1000-1"}, "1000"},
        // The stopped invoice's number and renumbered titles go back with it.
        {"13 products and freight: 14 lines stop the run", kTrezeComFrete, true, {"", "", "7061", "000000-1"}, "999"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TearDown();
        SetUp();
        if (c.para) {
            EXPECT_THROW(Imprime(ImpressaoNotaSaidaLostara, {c.nota}), rtl::EAbort);
            ASSERT_EQ(respostas->Shown().size(), 1u);
            EXPECT_EQ(respostas->Shown()[0].text, "A nota possui mais itens que o permitido!");
            EXPECT_EQ(Paginas(Impresso()), 0) << "nothing of the stopped invoice goes out";
        } else {
            const std::string dump = Imprime(ImpressaoNotaSaidaLostara, {c.nota});
            EXPECT_TRUE(respostas->Shown().empty());
            EXPECT_NE(Linha(dump, 1, 32), "") << "the eleventh row";
            EXPECT_EQ(Linha(dump, 1, 33), "") << "the blank line after the items";
            EXPECT_EQ(Coluna(dump, 1, 34, "VENDA SOB. CLAUSULA CIF."), 11);
        }
        const Numeracao n = NumeracaoDe(c.nota);
        EXPECT_EQ(n.situacao, c.depois.situacao);
        EXPECT_EQ(n.serie, c.depois.serie);
        EXPECT_EQ(n.notaSaida, c.depois.notaSaida);
        EXPECT_EQ(n.titulos, c.depois.titulos);
        EXPECT_EQ(Contador(2), c.contador);
        EXPECT_FALSE(TPrintGrid::RelatorioAberto());
    }
}

// Another workstation holds the counter: the run waits, and takes the number
// after the one the other stored.
TEST_F(LostaraTest, TwoWorkstationsNumberingOneCompanyNeverShareANumber)
{
    PGconn* outra = quarion::test::Connect();
    Exec(outra, "begin; lock table zepra_mat.nota_saida_sequencia in exclusive mode");
    bool esperou = false;
    std::thread vigia([&] {
        PGconn* v = quarion::test::Connect();
        const std::string espera = "select count(*) from pg_locks where not granted"
                                   "   and relation = 'zepra_mat.nota_saida_sequencia'::regclass";
        for (int i = 0; i < 6000 && !esperou; ++i) {
            esperou = Scalar(v, espera) == "1";
            if (!esperou)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        // The other workstation stores the number it printed.
        Exec(outra, "update zepra_mat.nota_saida_sequencia set sequencia_nota = 1000 where codigo_empresa = 2; commit");
    });
    const std::string dump = Imprime(ImpressaoNotaSaidaLostara, {kNumeracao1});
    vigia.join();
    EXPECT_TRUE(esperou) << "the run waited for the other workstation's counter";
    EXPECT_EQ(Linha(dump, 1, 4).substr(127, 6), "001001");
    EXPECT_EQ(NumeracaoDe(kNumeracao1).notaSaida, "1001");
    EXPECT_EQ(Contador(2), "1001");
}

// The Lostara pattern only pads: past 999999 the counter's number and the
// host's print whole and are recorded; a number that is not a whole one
// from 1 still stops the run. The six-digit Dunmere form keeps its range.
TEST_F(LostaraTest, NumbersPastSixDigits)
{
    struct Caso {
        const char* nome;
        Rotina rotina;
        const char* contador;
        double informado;       // 0: the counter's next number
        std::string impresso;   // at line 4 from column 128; empty: the run stops
        std::string mensagem;
        Numeracao depois;
        std::string contadorApos;
    };
    const Caso casos[] = {
        {"the counter's 1234567", ImpressaoNotaSaidaLostara, "1234566", 0, "1234567", "",
         {"I", "1", "1234567", "1234567-1"}, "1234567"},
        {"the counter's 1000000", ImpressaoNotaSaidaLostara, "999999", 0, "1000000", "",
         {"I", "1", "1000000", "1000000-1"}, "1000000"},
        {"the host's 2345678", ImpressaoNotaSaidaLostara, "999", 2345678, "2345678", "",
         {"I", "1", "2345678", "2345678-1"}, "2345678"},
        {"the host's 0,5", ImpressaoNotaSaidaLostara, "999", 0.5, "",
         "Número de nota inválido: 0,5. O número da nota deve ser inteiro, a partir de 1.",
         {"", "", "7031", "000000-1"}, "999"},
        {"Dunmere: the counter's 1000000 stops", impressao_nota_saida_dunmere, "999999", 0, "",
         "Número de nota inválido: 1000000. O número da nota deve ser inteiro, de 1 a 999999.",
         {"", "", "7031", "000000-1"}, "999999"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TearDown();
        SetUp();
        Exec(std::string("update zepra_mat.nota_saida_sequencia set sequencia_nota = ") + c.contador
             + " where codigo_empresa = 2");
        if (c.informado > 0) {
            form->NumeroInicialInformado = 1;
            form->NumeroNotaImpressa = c.informado;
        }
        if (c.impresso.empty()) {
            EXPECT_THROW(Imprime(c.rotina, {kNumeracao1}), rtl::EAbort);
            ASSERT_FALSE(respostas->Shown().empty());
            EXPECT_EQ(respostas->Shown().back().text, c.mensagem);
            EXPECT_EQ(Paginas(Impresso()), 0);
        } else {
            const std::string dump = Imprime(c.rotina, {kNumeracao1});
            EXPECT_TRUE(respostas->Shown().empty());
            EXPECT_EQ(rtl::Trim(Linha(dump, 1, 4).substr(127, 8)), c.impresso);
        }
        const Numeracao n = NumeracaoDe(kNumeracao1);
        EXPECT_EQ(n.situacao, c.depois.situacao);
        EXPECT_EQ(n.serie, c.depois.serie);
        EXPECT_EQ(n.notaSaida, c.depois.notaSaida);
        EXPECT_EQ(n.titulos, c.depois.titulos);
        EXPECT_EQ(Contador(2), c.contadorApos);
    }
}

} // namespace
} // namespace saidatest
