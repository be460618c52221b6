// The service forms with the number at print time (Alvorin, Kestrune,
// Pimaro): their golden pages, the pages the one-routine break makes, the
// numbers they take and record, the print dialog first, and a failure that
// gives the number back.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "AvulsaTeste.h"
#include "platform/rtl/SysUtils.h"
#include "print/component/Connector.h"
#include "print/standalone/U_Impressao_Nota_Avulsa_Alvorin.h"
#include "print/standalone/U_Impressao_Nota_Avulsa_Kestrune.h"
#include "print/standalone/U_Impressao_Nota_Avulsa_Pimaro.h"
#include "tests/support/TestDatabase.h"

namespace avulsatest {
namespace {

using nota_avulsa::impressao_nota_avulsa_alvorin;
using nota_avulsa::impressao_nota_avulsa_kestrune;
using nota_avulsa::impressao_nota_avulsa_pimaro;
using quarion::test::Exec;
using quarion::test::Scalar;

std::string NumeroGuardado(int nota)
{
    return Scalar("select nota_saida::bigint from zepra_mat.nota_saida where sequencial_nota_saida = "
                  + std::to_string(nota));
}

// The sum of the first n item totals of a document, as the forms print it.
std::string SomaItens(int nota, int n)
{
    return Scalar("select translate(to_char(sum(valor_total), 'FM999,999,990.00'), ',.', '.,') from (select valor_total"
                  "  from zepra_mat.item_nota_servico where sequencial_nota_saida = " + std::to_string(nota)
                  + " order by sequencial_item_nota_servico limit " + std::to_string(n) + ") x");
}

class Desligada : public printgrid::Connector {
public:
    void Envia(std::string_view) override { throw rtl::Exception("A impressora não responde."); }
};

class AlvorinTest : public AvulsaTest {
protected:
    static void SetUpTestSuite()
    {
        AvulsaTest::SetUpTestSuite();
        Exec("create table if not exists public.alvorin_itens as"
             " select sequencial_item_nota_servico, descricao, valor_total from zepra_mat.item_nota_servico");
    }
    void SetUp() override
    {
        AvulsaTest::SetUp();
        respostas->Answer(ui::mrOk);
    }
    void TearDown() override
    {
        Exec("update zepra_mat.item_nota_servico i set descricao = o.descricao, valor_total = o.valor_total"
             "  from public.alvorin_itens o where o.sequencial_item_nota_servico = i.sequencial_item_nota_servico;"
             "insert into zepra_mat.nota_saida_sequencia (codigo_empresa, sequencia_nota)"
             " select codigo_empresa, sequencia_nota from public.avulsa_contador o"
             "  where not exists (select 1 from zepra_mat.nota_saida_sequencia s"
             "                     where s.codigo_empresa = o.codigo_empresa)");
        AvulsaTest::TearDown();
    }
};

TEST_F(AlvorinTest, GoldenPages)
{
    struct Caso {
        const char* golden;
        Rotina rotina;
        int nota;
    };
    // A long description, CIF freight, body and additional observations;
    // then fifteen items over two pages.
    const Caso casos[] = {
        {"alvorin/empresa_4.txt", impressao_nota_avulsa_alvorin, kFardel},
        {"alvorin/duas_folhas.txt", impressao_nota_avulsa_alvorin, kQuinze},
        {"kestrune/empresa_4.txt", impressao_nota_avulsa_kestrune, kFardel},
        {"kestrune/duas_folhas.txt", impressao_nota_avulsa_kestrune, kDoze},
        {"pimaro/empresa_4.txt", impressao_nota_avulsa_pimaro, kFardel},
        {"pimaro/duas_folhas.txt", impressao_nota_avulsa_pimaro, kQuinze},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.golden);
        TearDown();
        SetUp();
        EXPECT_TRUE(PaginaConfere(Imprime(c.rotina, {c.nota}), c.golden));
        EXPECT_EQ(EstadoDe(c.nota).situacao, "I");
    }
}

// Pages, carry lines and their amounts, the struck boxes and the stub
// number of a page left, and the first item line after a break.
TEST_F(AlvorinTest, TheItemAreaOfEachForm)
{
    struct Caso {
        const char* nome;
        Rotina rotina;
        int nota;
        int paginas;
        int capacidade;
        int saida;       // the carry-out line
        int entrada;     // the carry-in line of a later page
        int riscos;      // the first struck line
        int canhoto;     // the stub number's line
    };
    const Caso casos[] = {
        {"Alvorin, 14 items", impressao_nota_avulsa_alvorin, kSorbelCatorze, 1, 14, 33, 19, 41, 61},
        {"Alvorin, 15 items", impressao_nota_avulsa_alvorin, kQuinze, 2, 14, 33, 19, 41, 61},
        {"Alvorin, 27 items", impressao_nota_avulsa_alvorin, kVinteSete, 3, 14, 33, 19, 41, 61},
        {"Kestrune, 12 items", impressao_nota_avulsa_kestrune, kDoze, 2, 11, 33, 22, 40, 61},
        {"Kestrune, 21 items", impressao_nota_avulsa_kestrune, kVinteUm, 3, 11, 33, 22, 40, 61},
        {"Pimaro, 14 items", impressao_nota_avulsa_pimaro, kSorbelCatorze, 1, 14, 34, 20, 42, 63},
        {"Pimaro, 15 items", impressao_nota_avulsa_pimaro, kQuinze, 2, 14, 34, 20, 42, 63},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TearDown();
        SetUp();
        const std::string dump = Imprime(c.rotina, {c.nota});
        ASSERT_EQ(Paginas(dump), c.paginas);
        EXPECT_EQ(Ocorrencias(dump, "A TRANSPORTAR"), c.paginas - 1);
        EXPECT_EQ(Ocorrencias(dump, "DE TRANSPORTE"), c.paginas - 1);
        for (int p = 1; p < c.paginas; ++p) {
            const int itens = c.capacidade + (c.capacidade - 1) * (p - 1);
            EXPECT_EQ(rtl::Trim(Linha(dump, p, c.saida)), "A TRANSPORTAR....    " + SomaItens(c.nota, itens)) << p;
            EXPECT_EQ(rtl::Trim(Linha(dump, p + 1, c.entrada)), "DE TRANSPORTE .....  " + SomaItens(c.nota, itens)) << p;
            EXPECT_NE(Linha(dump, p, c.riscos).find("******"), std::string::npos) << p;
            EXPECT_NE(Linha(dump, p, c.canhoto).find(NumeroGuardado(c.nota)), std::string::npos) << p;
        }
        // The last page has its totals, not the asterisks.
        EXPECT_EQ(Linha(dump, c.paginas, c.riscos).find("******"), std::string::npos);
        if (c.paginas == 2) {
            EXPECT_NE(Linha(dump, 2, c.entrada + 1).find("Corte bovino"), std::string::npos);
        }
        if (c.paginas == 3) {   // the last item closed page 2: page 3 holds only the carry-in line
            EXPECT_EQ(Linha(dump, 3, c.entrada + 1).find("Corte bovino"), std::string::npos);
        }
    }
}

// Nothing carried yet: "0,00" at the foot and no carry-in line at the top;
// the amount is brought forward once the next item has raised it.
TEST_F(AlvorinTest, ABreakWithNothingCarried)
{
    Exec("update zepra_mat.item_nota_servico set valor_total = 0 where sequencial_nota_saida = "
         + std::to_string(kVinteSete) + " and sequencial_item_nota_servico <= " + std::to_string(kVinteSete * 100 + 14));
    const std::string dump = Imprime(impressao_nota_avulsa_alvorin, {kVinteSete});
    EXPECT_EQ(rtl::Trim(Linha(dump, 1, 33)), "A TRANSPORTAR....    0,00");
    EXPECT_NE(Linha(dump, 2, 19).find("Corte bovino no 15"), std::string::npos);
    EXPECT_EQ(rtl::Trim(Linha(dump, 2, 20)), "DE TRANSPORTE .....  " + SomaItens(kVinteSete, 15));
}

// Descriptions of five lines each take far more pages than the row count
// allows: every full page still changes page, nothing is written over the
// body observation or the totals, and each page carries once.
TEST_F(AlvorinTest, LongDescriptionsNeverOverrunTheTotals)
{
    Exec("update zepra_mat.item_nota_servico set descricao = repeat('Fraldinha bovina resfriada em pecas ', 7)"
         " where sequencial_nota_saida = " + std::to_string(kVinteSete));
    const std::string dump = Imprime(impressao_nota_avulsa_alvorin, {kVinteSete});
    const int paginas = Paginas(dump);
    EXPECT_GE(paginas, 10);
    EXPECT_EQ(Ocorrencias(dump, "A TRANSPORTAR"), paginas - 1);
    for (int p = 1; p <= paginas; ++p) {
        for (int l = 34; l <= 66; ++l)
            EXPECT_EQ(Linha(dump, p, l).find("Fraldinha"), std::string::npos) << p << ":" << l;
        // Breaks inside a description as well: the page is closed on line 33.
        if (p < paginas) {
            EXPECT_NE(Linha(dump, p, 33).find("A TRANSPORTAR"), std::string::npos) << p;
        }
    }
    // The first 200 characters, on five lines.
    EXPECT_NE(Linha(dump, 1, 23).find("Fraldinha"), std::string::npos);
    EXPECT_EQ(Linha(dump, 1, 24).find("Fraldinha bovina resfriada em pecas Fraldinha"), std::string::npos);
}

TEST_F(AlvorinTest, TheNumberAtPrintTime)
{
    struct Caso {
        const char* nome;
        const char* controla;
        int nota;
        const char* contador;     // the company's counter before
        const char* numero;       // the document's number after
        const char* contadorApos;
        const char* impresso;     // on the stub
    };
    const Caso casos[] = {
        {"the next number", "0", kDoze, "999", "1000", "1000", "001000"},
        {"past 999999: never six zeros, the last six", "0", kDoze, "999999", "1000001", "1000001", "000001"},
        // Written back; the counter never moves back to it, and rises to it.
        {"controla_formulario 1: the stored number below the counter", "1", kDoze, "5000", "1061", "5000", "001061"},
        {"controla_formulario 1: the stored number above the counter", "1", kDoze, "999", "1061", "1061", "001061"},
        {"no setting: the stored number", "null", kDoze, "999", "1061", "1061", "001061"},
        {"printed before: nothing taken or recorded", "0", kImpressa, "3999", "4321", "3999", "004321"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TearDown();
        SetUp();
        Exec(std::string("update zepra.config_zepra set controla_formulario = ") + c.controla + ";"
             "update zepra_mat.nota_saida_sequencia set sequencia_nota = " + c.contador
             + " where codigo_empresa = (select codigo_empresa from zepra_mat.nota_saida"
               " where sequencial_nota_saida = " + std::to_string(c.nota) + ")");
        const std::string dump = Imprime(impressao_nota_avulsa_alvorin, {c.nota});
        const std::string empresa = c.nota == kImpressa ? "4" : "1";
        EXPECT_EQ(NumeroGuardado(c.nota), c.numero);
        EXPECT_EQ(Contador(std::stoi(empresa)), c.contadorApos);
        EXPECT_EQ(rtl::Trim(Linha(dump, 1, 61)), c.impresso);
        EXPECT_NE(Linha(dump, 1, 3).find(c.impresso), std::string::npos);
        EXPECT_EQ(EstadoDe(c.nota).situacao, "I");
    }
    // The titles take the new number.
    EXPECT_EQ(EstadoDe(kImpressa).titulos, "4321-1,4321-2");
}

// Another workstation holding the counter: the run waits for it and takes the number after its own.
TEST_F(AlvorinTest, TwoConnectionsNeverShareANumber)
{
    Exec("update zepra.config_zepra set controla_formulario = 0");
    PGconn* outra = quarion::test::Connect();
    Exec(outra, "begin; lock table zepra_mat.nota_saida_sequencia in exclusive mode;"
                "update zepra_mat.nota_saida_sequencia set sequencia_nota = 1000 where codigo_empresa = 1");
    std::thread libera([outra] {
        std::this_thread::sleep_for(std::chrono::milliseconds(700));
        PQclear(PQexec(outra, "commit"));
    });
    Imprime(impressao_nota_avulsa_alvorin, {kDoze});
    libera.join();
    EXPECT_EQ(NumeroGuardado(kDoze), "1001");
    EXPECT_EQ(Contador(1), "1001");
}

// A company without a counter stops before any text with a message naming
// it; a failure after the number was taken gives it back.
TEST_F(AlvorinTest, FailuresRecordNothing)
{
    Exec("update zepra.config_zepra set controla_formulario = 0;"
         "delete from zepra_mat.nota_saida_sequencia where codigo_empresa = 1");
    EXPECT_THROW(Imprime(impressao_nota_avulsa_alvorin, {kDoze}), rtl::EAbort);
    std::string mensagens;
    for (const auto& d : respostas->Shown())
        mensagens += d.text + "\n";
    EXPECT_NE(mensagens.find("empresa 1."), std::string::npos) << mensagens;
    EXPECT_EQ(Impresso(), "");
    EXPECT_EQ(NumeroGuardado(kDoze), "1061");
    EXPECT_EQ(EstadoDe(kDoze).situacao, "");

    // The printer fails once the pages are composed.
    TearDown();
    SetUp();
    Exec("update zepra.config_zepra set controla_formulario = 0");
    form->PrintGrid.DesviaSaida(printgrid::TFormatoSaida::Despejo, std::make_shared<Desligada>());
    EXPECT_ANY_THROW(Imprime(impressao_nota_avulsa_alvorin, {kDoze}));
    EXPECT_EQ(Contador(1), "999");
    EXPECT_EQ(NumeroGuardado(kDoze), "1061");
    EXPECT_EQ(EstadoDe(kDoze).situacao, "");
    // The lock went with the number: the next run numbers at once.
    TearDown();
    SetUp();
    Exec("update zepra.config_zepra set controla_formulario = 0");
    Imprime(impressao_nota_avulsa_alvorin, {kDoze});
    EXPECT_EQ(NumeroGuardado(kDoze), "1000");
}

TEST_F(AlvorinTest, TheDialogRefusedOpensNothing)
{
    respostas.reset();
    respostas = std::make_unique<ui::testing::ScriptedAnswers>();
    respostas->Answer(ui::mrCancel);
    Exec("update zepra.config_zepra set controla_formulario = 0");
    EXPECT_EQ(Imprime(impressao_nota_avulsa_alvorin, {kDoze}), "");
    EXPECT_EQ(EstadoDe(kDoze).situacao, "");
    EXPECT_EQ(Contador(1), "999");
}

TEST(AvulsaLarguras, TheAlvorinKestruneAndPimaroTablesStayOnTheirPage)
{
    for (const auto& o : nota_avulsa::larguras::impressao_nota_avulsa_alvorin())
        ADD_FAILURE() << "Alvorin: " << o.block << " #" << o.index << " to column " << o.lastColumn;
    for (const auto& o : nota_avulsa::larguras::impressao_nota_avulsa_kestrune())
        ADD_FAILURE() << "Kestrune: " << o.block << " #" << o.index << " to column " << o.lastColumn;
    for (const auto& o : nota_avulsa::larguras::impressao_nota_avulsa_pimaro())
        ADD_FAILURE() << "Pimaro: " << o.block << " #" << o.index << " to column " << o.lastColumn;
}

// Kestrune and Pimaro take the next number as the counter gives it, a
// seventh digit and all.
TEST_F(AlvorinTest, KestruneAndPimaroPrintTheNumberWhole)
{
    struct Caso {
        const char* nome;
        Rotina rotina;
        int linha;
        int coluna;
    };
    const Caso casos[] = {{"Kestrune", impressao_nota_avulsa_kestrune, 2, 88},
                          {"Pimaro", impressao_nota_avulsa_pimaro, 4, 86}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TearDown();
        SetUp();
        Exec("update zepra.config_zepra set controla_formulario = 0;"
             "update zepra_mat.nota_saida_sequencia set sequencia_nota = 999999 where codigo_empresa = 1");
        const std::string dump = Imprime(c.rotina, {kDoze});
        EXPECT_EQ(NumeroGuardado(kDoze), "1000000");
        EXPECT_EQ(Contador(1), "1000000");
        EXPECT_EQ(Linha(dump, 1, c.linha).substr(c.coluna - 1), "1000000");
    }
}

// Pimaro's address line: the property's description and district where it
// has them, else the entity's.
TEST_F(AlvorinTest, PimaroAddressFromTheRuralProperty)
{
    struct Caso {
        const char* nome;
        const char* descricao;
        const char* bairro;
        const char* endereco;
        const char* distrito;
    };
    const Caso casos[] = {{"described", "'Sitio Boa Vista'", "'Zona Rural'", "Sitio Boa Vista", "Zona Rural"},
                          {"without a description", "null", "null", "Rua das Acácias 45", "Jardim São Luís"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TearDown();
        SetUp();
        Exec(std::string("delete from zepra_agr.propriedade_rural where id_propriedade_rural = 9701;"
                         "insert into zepra_agr.propriedade_rural (id_propriedade_rural, descricao, bairro, cep)"
                         " values (9701, ") + c.descricao + ", " + c.bairro + ", null);"
             "update zepra_mat.nota_saida set id_propriedade_rural = 9701 where sequencial_nota_saida = "
             + std::to_string(kDoze));
        const std::string dump = Imprime(impressao_nota_avulsa_pimaro, {kDoze});
        Exec("update zepra_mat.nota_saida set id_propriedade_rural = null where sequencial_nota_saida = "
             + std::to_string(kDoze));
        const std::string linha = Linha(dump, 1, 14);
        EXPECT_EQ(linha.find(c.endereco), 1u) << linha;
        EXPECT_NE(linha.find(c.distrito), std::string::npos) << linha;
    }
}

} // namespace
} // namespace avulsatest
