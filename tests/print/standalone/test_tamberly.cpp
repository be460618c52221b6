// The Tamberly stand-alone layout: its golden pages, seventeen item-area
// rows a page carried over further pages, the body observation written at
// its carriage returns, the units by the kilogram, the carrier's number,
// the dialogs refused and the tag its statements carry.
#include <gtest/gtest.h>

#include <string>

#include "AvulsaTeste.h"
#include "platform/rtl/SysUtils.h"
#include "print/standalone/U_Impressao_Nota_Avulsa_Tamberly.h"
#include "tests/support/TestDatabase.h"

namespace avulsatest {
namespace {

using nota_avulsa::impressao_nota_avulsa_tamberly;
using quarion::test::Exec;
using quarion::test::Scalar;

// The sum of the first n item totals of a document, as the form prints it.
std::string SomaItens(int nota, int n)
{
    return Scalar("select translate(to_char(sum(valor_total), 'FM999,999,990.00'), ',.', '.,') from (select valor_total"
                  "  from zepra_mat.item_nota_servico where sequencial_nota_saida = " + std::to_string(nota)
                  + " order by sequencial_item_nota_servico limit " + std::to_string(n) + ") x");
}

// The 1-based column where texto starts on a line; 0 when it is not there.
int Coluna(const std::string& dump, int pagina, int linha, const std::string& texto)
{
    const std::size_t p = Linha(dump, pagina, linha).find(texto);
    return p == std::string::npos ? 0 : int(p) + 1;
}

class TamberlyTest : public AvulsaTest {
protected:
    static void SetUpTestSuite()
    {
        AvulsaTest::SetUpTestSuite();
        Exec("create table if not exists public.tamberly_itens as"
             " select sequencial_item_nota_servico, descricao, valor_total, codigo_unidade_medida"
             "   from zepra_mat.item_nota_servico;"
             "create table if not exists public.tamberly_notas as"
             " select sequencial_nota_saida, observacoes_corpo from zepra_mat.nota_saida");
    }
    void SetUp() override
    {
        AvulsaTest::SetUp();
        respostas->Answer(ui::mrOk);
    }
    void TearDown() override
    {
        Exec("update zepra_mat.item_nota_servico i set descricao = o.descricao, valor_total = o.valor_total,"
             "       codigo_unidade_medida = o.codigo_unidade_medida"
             "  from public.tamberly_itens o where o.sequencial_item_nota_servico = i.sequencial_item_nota_servico;"
             "update zepra_mat.nota_saida n set observacoes_corpo = o.observacoes_corpo"
             "  from public.tamberly_notas o where o.sequencial_nota_saida = n.sequencial_nota_saida;"
             "update zepra_ven.transportadora set cgc = '98765432000110' where sequencial_transportadora = 81;"
             "delete from zepra_ven.entidade where id_entidade = 801");
        AvulsaTest::TearDown();
    }
    // kQuinze's body observation: characters of text, each 130 one row more.
    static void Corpo(const std::string& sql)
    {
        Exec("update zepra_mat.nota_saida set observacoes_corpo = " + sql + " where sequencial_nota_saida = "
             + std::to_string(kQuinze));
    }
};

TEST_F(TamberlyTest, GoldenPages)
{
    struct Caso {
        const char* golden;
        int nota;
        const char* corpo;   // kQuinze's body observation
    };
    const Caso casos[] = {
        // A 120-character description, the body observation at its CR LF,
        // additional observations, two summary rows, accents.
        {"tamberly/empresa_4.txt", kFardel, nullptr},
        // Fifteen items and three observation rows: the eighteenth row on a second page.
        {"tamberly/duas_folhas.txt", kQuinze, "repeat('Mercadoria conferida na expedição. ', 8)"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.golden);
        TearDown();
        SetUp();
        if (c.corpo)
            Corpo(c.corpo);
        EXPECT_TRUE(PaginaConfere(Imprime(impressao_nota_avulsa_tamberly, {c.nota}), c.golden));
        EXPECT_EQ(EstadoDe(c.nota).situacao, "I");
    }
}

// Seventeen rows fit a page; the eighteenth goes to the next one after
// the amount brought forward on line 19, the page left closed on line 36
// with its boxes struck and its stub.
TEST_F(TamberlyTest, SeventeenRowsAPage)
{
    struct Caso {
        const char* nome;
        int nota;
        const char* corpo;
        int paginas;
    };
    const Caso casos[] = {
        {"15 items and two observation rows", kQuinze, "repeat('x', 200)", 1},
        {"15 items and three", kQuinze, "repeat('x', 300)", 2},
        {"20 items", kVinte, nullptr, 2},
        {"27 items", kVinteSete, nullptr, 2},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TearDown();
        SetUp();
        if (c.corpo)
            Corpo(c.corpo);
        const std::string dump = Imprime(impressao_nota_avulsa_tamberly, {c.nota});
        ASSERT_EQ(Paginas(dump), c.paginas);
        EXPECT_EQ(Ocorrencias(dump, "A TRANSPORTAR"), c.paginas - 1);
        EXPECT_EQ(Coluna(dump, 1, 35, "Corte bovino") != 0 || Coluna(dump, 1, 35, "xxxx") != 0, true)
            << "the 17th row on line 35";
        if (c.paginas == 1) {
            EXPECT_EQ(Linha(dump, 1, 42).find("******"), std::string::npos);
            continue;
        }
        EXPECT_EQ(rtl::Trim(Linha(dump, 1, 36)), "A TRANSPORTAR....    " + SomaItens(c.nota, 17));
        EXPECT_EQ(Coluna(dump, 1, 36, "A TRANSPORTAR"), 28);
        EXPECT_EQ(rtl::Trim(Linha(dump, 2, 19)), "DE TRANSPORTE .....  " + SomaItens(c.nota, 17));
        EXPECT_EQ(Coluna(dump, 2, 19, "DE TRANSPORTE"), 10);
        EXPECT_EQ(Coluna(dump, 1, 42, "******"), 12);
        EXPECT_EQ(Coluna(dump, 1, 47, "****************"), 2);
        EXPECT_NE(Linha(dump, 1, 63).find("Valor Total: "), std::string::npos);
        EXPECT_EQ(Linha(dump, 2, 42).find("******"), std::string::npos);
        for (int pagina = 1; pagina <= c.paginas; ++pagina)
            EXPECT_NE(Linha(dump, pagina, 11).find("501 - Distribuidora"), std::string::npos) << pagina;
    }
}

// Nothing carried yet: "0,00" at the foot, no carry-in line, seventeen rows on the next page.
TEST_F(TamberlyTest, ABreakWithNothingCarried)
{
    Exec("update zepra_mat.item_nota_servico set valor_total = 0 where sequencial_nota_saida = "
         + std::to_string(kVinteSete) + " and sequencial_item_nota_servico <= " + std::to_string(kVinteSete * 100 + 17));
    const std::string dump = Imprime(impressao_nota_avulsa_tamberly, {kVinteSete});
    ASSERT_EQ(Paginas(dump), 2);
    EXPECT_EQ(rtl::Trim(Linha(dump, 1, 36)), "A TRANSPORTAR....    0,00");
    EXPECT_NE(Linha(dump, 2, 19).find("Corte bovino no 18"), std::string::npos) << Linha(dump, 2, 19);
    EXPECT_EQ(rtl::Trim(Linha(dump, 2, 20)), "DE TRANSPORTE .....  " + SomaItens(kVinteSete, 18));
}

TEST_F(TamberlyTest, ASecondDocumentStartsAfresh)
{
    const std::string dump = Imprime(impressao_nota_avulsa_tamberly, {kVinte, kVinteSete});
    ASSERT_EQ(Paginas(dump), 4);
    EXPECT_EQ(rtl::Trim(Linha(dump, 3, 36)), "A TRANSPORTAR....    " + SomaItens(kVinteSete, 17));
    EXPECT_NE(Linha(dump, 3, 19).find("Corte bovino no 1 "), std::string::npos) << Linha(dump, 3, 19);
    EXPECT_NE(Linha(dump, 3, 35).find("Corte bovino no 17"), std::string::npos);
}

// Descriptions of five lines and an observation of many short lines take
// far more pages than the rows allow: every full page changes page,
// nothing of the item area passes line 35 and each page left carries once.
TEST_F(TamberlyTest, DescriptionsAndLinesNeverOverrunTheTotals)
{
    Exec("update zepra_mat.item_nota_servico set descricao = repeat('Fraldinha bovina resfriada em pecas ', 7)"
         " where sequencial_nota_saida = " + std::to_string(kVinte));
    Exec("update zepra_mat.nota_saida set observacoes_corpo = repeat('linha do corpo' || chr(13) || chr(10), 7)"
         " || 'fim do corpo' where sequencial_nota_saida = " + std::to_string(kVinte));
    const std::string dump = Imprime(impressao_nota_avulsa_tamberly, {kVinte});
    const int paginas = Paginas(dump);
    EXPECT_GE(paginas, 6);
    EXPECT_EQ(Ocorrencias(dump, "A TRANSPORTAR"), paginas - 1);
    EXPECT_EQ(Ocorrencias(dump, "linha do corpo"), 7);
    EXPECT_EQ(Ocorrencias(dump, "fim do corpo"), 1);
    for (int p = 1; p <= paginas; ++p) {
        for (int l = 36; l <= 66; ++l) {
            EXPECT_EQ(Linha(dump, p, l).find("Fraldinha"), std::string::npos) << p << ":" << l;
            EXPECT_EQ(Linha(dump, p, l).find("corpo"), std::string::npos) << p << ":" << l;
        }
        if (p < paginas) {
            EXPECT_NE(Linha(dump, p, 36).find("A TRANSPORTAR"), std::string::npos) << p;
        }
        EXPECT_LE(Ocorrencias(Linha(dump, p, 19) + Linha(dump, p, 20), "DE TRANSPORTE"), 1) << p;
    }
}

// A carriage return ends a line, a line feed after it counts nothing, two
// in a row leave a blank line; the text after the last one has a line too.
TEST_F(TamberlyTest, TheBodyObservationAtItsCarriageReturns)
{
    Exec("update zepra_mat.nota_saida set observacoes_corpo = 'um' || chr(13) || chr(10) || 'dois' || chr(13)"
         " || chr(13) || 'quatro' || chr(10) || 'ainda quatro' where sequencial_nota_saida = " + std::to_string(kDoze));
    const std::string dump = Imprime(impressao_nota_avulsa_tamberly, {kDoze});
    // Twelve items on lines 19 to 30.
    EXPECT_EQ(rtl::Trim(Linha(dump, 1, 31)), "um");
    EXPECT_EQ(rtl::Trim(Linha(dump, 1, 32)), "dois");
    EXPECT_EQ(rtl::Trim(Linha(dump, 1, 33)), "");
    EXPECT_EQ(rtl::Trim(Linha(dump, 1, 34)), "quatroainda quatro");
    EXPECT_EQ(Coluna(dump, 1, 31, "um"), 1);
}

// By the kilogram: the quantity at column 58 and the weight at 91; any
// other unit: a quantity other than 0 at 94 and no weight.
TEST_F(TamberlyTest, UnitsByTheKilogram)
{
    Exec("update zepra_mat.item_nota_servico set codigo_unidade_medida = 'KG'"
         " where sequencial_item_nota_servico = " + std::to_string(kDoze * 100 + 1));
    const std::string dump = Imprime(impressao_nota_avulsa_tamberly, {kDoze});
    const std::string kg = Linha(dump, 1, 19);
    EXPECT_EQ(kg.substr(57, 7), "    006") << kg;
    EXPECT_EQ(kg.substr(90, 12), "     267,750") << kg;
    const std::string cx = Linha(dump, 1, 20);
    EXPECT_EQ(rtl::Trim(cx.substr(57, 7)), "") << cx;
    EXPECT_EQ(cx.substr(93, 7), "    012") << cx;
    EXPECT_EQ(cx.find("285,000"), std::string::npos) << "no weight";
    // Unit '0': its quantity is 0 and nothing is printed at 94.
    EXPECT_EQ(rtl::Trim(Linha(dump, 1, 21).substr(93, 7)), "");
}

TEST_F(TamberlyTest, TheCarriersNumber)
{
    struct Caso {
        const char* cgc;
        const char* tipo;     // the carrier entity's kind; null: no entity
        const char* impresso;
    };
    const Caso casos[] = {
        {"98765432000110", "J", "98.765.432/0001-10"},
        {"12345678909", "F", "123.456.789-09"},
        {".", "J", "."},
        {"ISENTO", "J", "ISENTO"},
        {"98765432000110", nullptr, "98765432000110"},
        {"", "J", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.cgc) + " " + (c.tipo ? c.tipo : "no entity"));
        TearDown();
        SetUp();
        Exec(std::string("update zepra_ven.transportadora set cgc = '") + c.cgc + "' where sequencial_transportadora = 81");
        if (c.tipo)
            Exec(std::string("insert into zepra_ven.entidade (id_entidade, codigo_entidade, nome, tipo_entidade,"
                             " cpf_cnpj) values (801, 801, 'TRANSPORTES RÁPIDO SÃO PAULO LTDA', '") + c.tipo
                 + "', '98.765.432/0001-10')");
        const std::string dump = Imprime(impressao_nota_avulsa_tamberly, {kDoze});
        const std::string linha = Linha(dump, 1, 47);
        EXPECT_EQ(linha.size() > 127 ? rtl::Trim(linha.substr(127)) : std::string(), c.impresso) << linha;
    }
}

TEST_F(TamberlyTest, ARefusedDialogRecordsNothing)
{
    struct Caso {
        const char* nome;
        bool dialogo;
        bool setup;
    };
    const Caso casos[] = {{"print dialog refused", false, true}, {"set-up cancelled", true, false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TearDown();
        AvulsaTest::SetUp();
        respostas->Answer(c.dialogo ? ui::mrOk : ui::mrCancel);
        if (!c.setup)
            janelas->setupAnswer.reset();
        if (c.setup)
            Imprime(impressao_nota_avulsa_tamberly, {kDoze});
        else
            EXPECT_THROW(Imprime(impressao_nota_avulsa_tamberly, {kDoze}), rtl::EAbort);
        EXPECT_EQ(Impresso(), "");
        EXPECT_EQ(janelas->setupsShown.size(), c.dialogo ? 1u : 0u);
        EXPECT_FALSE(TPrintGrid::RelatorioAberto());
        EXPECT_EQ(EstadoDe(kDoze).situacao, "");
        EXPECT_EQ(Contador(1), "999");
    }
}

TEST_F(TamberlyTest, TheTagOnItsQueriesAndTheRecordsFirstUpdate)
{
    Imprime(impressao_nota_avulsa_tamberly, {kFardel});
    const std::string preparados = Preparados();
    for (const char* texto : {"SELECT /*PRG#7593*/ NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA,", "SELECT /*PRG#7593*/ * FROM (",
                              "SELECT /*PRG#7593*/ V.OBSERVACAO FROM (",
                              "SELECT /*PRG#7593*/ DISTINCT CODIGO_NATUREZA_OPERACAO",
                              "SELECT /*PRG#7593*/ DISTINCT CF.Codigo_Classificacao",
                              "UPDATE /*PRG#7593*/ ZEPRA_MAT.NOTA_SAIDA\n", "UPDATE ZEPRA_MAT.NOTA_SAIDA_SEQUENCIA"})
        EXPECT_NE(preparados.find(texto), std::string::npos) << texto;
    EXPECT_EQ(preparados.find("UPDATE /*PRG#7593*/ ZEPRA_MAT.NOTA_SAIDA_SEQUENCIA"), std::string::npos);
    EXPECT_EQ(EstadoDe(kFardel).situacao, "I");
    EXPECT_EQ(EstadoDe(kFardel).titulos.substr(0, 6), "4001-1");
    EXPECT_EQ(Contador(4), "4001");
}

TEST(AvulsaLarguras, TheTamberlyTablesStayOnTheirPage)
{
    for (const auto& o : nota_avulsa::larguras::impressao_nota_avulsa_tamberly(160))
        ADD_FAILURE() << o.block << " #" << o.index << " to column " << o.lastColumn;
}

} // namespace
} // namespace avulsatest
