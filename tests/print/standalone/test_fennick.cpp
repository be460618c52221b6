// The two Fennick stand-alone layouts: golden pages, the destination from
// the rural property (its values bound, a quote among them), a foreign
// customer, the rates, the million rule, the carry-forward at 14 rows,
// observations of 55 and 56 characters, the number and its record in the
// run's transaction, and the job closed on every way out.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "AvulsaTeste.h"
#include "platform/rtl/SysUtils.h"
#include "print/component/PrintGrid.h"
#include "print/standalone/U_ImpressaoNotaAvulsaFennickNovo.h"
#include "print/standalone/U_Impressao_Nota_Avulsa_Fennick.h"
#include "tests/support/TestDatabase.h"

namespace avulsatest {
namespace {

using nota_avulsa::ImpressaoNotaAvulsaFennickNovo;
using nota_avulsa::impressao_nota_avulsa_fennick;
using quarion::test::Exec;
using quarion::test::Scalar;

constexpr int kPropriedade = 9801;

std::string NumeroGuardado(int nota)
{
    return Scalar("select nota_saida::bigint from zepra_mat.nota_saida where sequencial_nota_saida = "
                  + std::to_string(nota));
}

// The text from a column of a line, trimmed.
std::string Em(const std::string& dump, int pagina, int linha, int coluna, int largura)
{
    return rtl::Trim(rtl::Copy(Linha(dump, pagina, linha), coluna, largura));
}

class FennickTest : public AvulsaTest {
protected:
    void SetUp() override
    {
        AvulsaTest::SetUp();
        Exec("delete from zepra_agr.propriedade_rural where id_propriedade_rural = " + std::to_string(kPropriedade));
        Exec("insert into zepra_agr.propriedade_rural (id_propriedade_rural, nome, endereco, bairro, cidade, cep, uf,"
             " inscricao_estadual, inscricao_produtor, cnpj) values (" + std::to_string(kPropriedade)
             + ", 'Sitio do Oeste', 'SITIO D''OESTE', null, 'Campo Verde', '78840000', 'MT', null, 'PR-77123',"
               " '11222333000181')");
    }
    void TearDown() override
    {
        Exec("update zepra_mat.item_nota_servico set icms = case when sequencial_nota_saida = 31021 then 0 else 12 end,"
             "       ipi = null, ipi_valor = null,"
             "       codigo_situacao_tributaria = case when sequencial_nota_saida in (31007, 31008, 31022, 31023)"
             "                                         then '041' else '000' end;"
             "update zepra_ven.item_grupo_icms set observacao = o.observacao from public.fennick_grupo o"
             " where o.id_item_grupo_icms = zepra_ven.item_grupo_icms.id_item_grupo_icms");
        AvulsaTest::TearDown();
    }
    static void SetUpTestSuite()
    {
        AvulsaTest::SetUpTestSuite();
        Exec("create table if not exists public.fennick_grupo as"
             " select id_item_grupo_icms, observacao from zepra_ven.item_grupo_icms");
        // The form prints the customer row's address, which the fixture keeps on the entity.
        Exec("update zepra_fin.cliente c set endereco = e.endereco, numero = e.numero, bairro = e.bairro,"
             " cidade = e.cidade, cep = e.cep, fone = e.fone, inscricao_estadual = e.rg_inscricao"
             " from zepra_ven.entidade e where e.id_entidade = c.id_entidade");
    }
};

TEST_F(FennickTest, GoldenPages)
{
    struct Caso {
        const char* golden;
        Rotina rotina;
        int nota;
    };
    const Caso casos[] = {
        // Five titles, a 120-character description in three pieces, an
        // item without unit, a tax-group observation over two lines.
        {"fennick/empresa_4.txt", impressao_nota_avulsa_fennick, kFardel},
        {"fennick/novo_empresa_4.txt", ImpressaoNotaAvulsaFennickNovo, kFardel},
        // 15 rows and the observation: two pages.
        {"fennick/duas_paginas.txt", impressao_nota_avulsa_fennick, kQuinze},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.golden);
        TearDown();
        SetUp();
        EXPECT_TRUE(PaginaConfere(Imprime(c.rotina, {c.nota}), c.golden));
        EXPECT_EQ(EstadoDe(c.nota).situacao, "");   // controla_formulario null: the stored number, no record
    }
}

// The property's values print instead of the customer's address, bound as
// values: a quote in them is data and none of them reaches a statement.
TEST_F(FennickTest, TheRuralPropertyIsTheDestination)
{
    struct Caso {
        const char* nome;
        int nota;
        bool propriedade;
        const char* cnpj;         // the property's, when it has one
        const char* documento;    // (11, 101)
        const char* endereco;     // (13, 24)
        const char* bairro;       // (13, 81)
        const char* cep;          // (13, 109)
        const char* cidade;       // (15, 24)
        const char* fone;         // (15, 75)
        const char* uf;           // (15, 92)
        const char* inscricao;    // (15, 102)
    };
    const Caso casos[] = {
        {"a property with a quote in its address", kFardel, true, "'11222333000181'", "11222333000181",
         "SITIO D'OESTE", ".", "78840000", "Campo Verde", "(16) 3610-2200", "MT", "PR-77123"},
        {"a property without its own tax number", kFardel, true, "null", "12345678000195", "SITIO D'OESTE", ".",
         "78840000", "Campo Verde", "(16) 3610-2200", "MT", "PR-77123"},
        {"no property", kFardel, false, "null", "12345678000195", "Rua das Acácias 45", "Jardim São Luís",
         "14020-260", "Ribeirão Preto", "(16) 3610-2200", "SP", "110.042.490.114"},
        {"abroad, no property", kLostara, false, "null", "", "No. 88 Huaihai Road Suite 1201", "Huangpu", "",
         "Xangai", "", "", ""},
        {"abroad, a property", kLostara, true, "'11222333000181'", "", "SITIO D'OESTE", ".", "78840000",
         "Campo Verde", "", "MT", "PR-77123"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TearDown();
        SetUp();
        Exec(std::string("update zepra_agr.propriedade_rural set cnpj = ") + c.cnpj
             + " where id_propriedade_rural = " + std::to_string(kPropriedade));
        form->PropriedadeNotaAvulsa = c.propriedade ? kPropriedade : 0;
        const std::string dump = Imprime(impressao_nota_avulsa_fennick, {c.nota});
        EXPECT_EQ(Em(dump, 1, 11, 101, 20), c.documento);
        EXPECT_EQ(Em(dump, 1, 13, 24, 57), c.endereco);
        EXPECT_EQ(Em(dump, 1, 13, 81, 28), c.bairro);
        EXPECT_EQ(Em(dump, 1, 13, 109, 17), c.cep);
        EXPECT_EQ(Em(dump, 1, 15, 24, 51), c.cidade);
        EXPECT_EQ(Em(dump, 1, 15, 75, 17), c.fone);
        EXPECT_EQ(Em(dump, 1, 15, 92, 10), c.uf);
        EXPECT_EQ(Em(dump, 1, 15, 102, 24), c.inscricao);
        EXPECT_EQ(Preparados().find("OESTE"), std::string::npos);
    }
}

// ICMS (and in the second form IPI) rates: null the percent sign alone, 0 the digit.
TEST_F(FennickTest, TheRates)
{
    struct Caso {
        const char* nome;
        Rotina rotina;
        const char* icms;
        const char* ipi;
        int coluna;
        int largura;
        const char* esperado;
    };
    const Caso casos[] = {
        {"ICMS null", impressao_nota_avulsa_fennick, "null", "null", 133, 5, "    %"},
        {"ICMS 0", impressao_nota_avulsa_fennick, "0", "null", 133, 5, "   0%"},
        {"ICMS 12", impressao_nota_avulsa_fennick, "12", "null", 133, 5, "  12%"},
        {"second form, ICMS null", ImpressaoNotaAvulsaFennickNovo, "null", "0", 123, 3, "  %"},
        {"second form, ICMS 0", ImpressaoNotaAvulsaFennickNovo, "0", "0", 123, 3, " 0%"},
        // The IPI value at 129 starts on the rate's last character, as the form places them.
        {"second form, IPI null", ImpressaoNotaAvulsaFennickNovo, "12", "null", 127, 3, "   "},
        {"second form, IPI 0", ImpressaoNotaAvulsaFennickNovo, "12", "0", 127, 3, " 0 "},
        {"second form, IPI 5", ImpressaoNotaAvulsaFennickNovo, "12", "5", 127, 3, " 5 "},
        {"second form, IPI value 0", ImpressaoNotaAvulsaFennickNovo, "12", "0", 129, 9, "     0,00"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TearDown();
        SetUp();
        Exec(std::string("update zepra_mat.item_nota_servico set icms = ") + c.icms + ", ipi = " + c.ipi
             + ", ipi_valor = 0 where sequencial_nota_saida = " + std::to_string(kCatorze));
        const std::string dump = Imprime(c.rotina, {kCatorze});
        EXPECT_EQ(rtl::Copy(Linha(dump, 1, 19), c.coluna, c.largura), c.esperado) << Linha(dump, 1, 19);
    }
}

// The number at print time with controla_formulario 0: taken, six zeros
// never printed, the last six digits on the form and all of them on the
// title line; recorded with the destination's state once the pages are out.
TEST_F(FennickTest, TheNumberAndItsRecord)
{
    struct Caso {
        const char* nome;
        const char* controla;
        int nota;
        const char* contador;
        const char* numero;        // stored after the run
        const char* contadorApos;
        const char* impresso;      // (3, 130) and (64, 124)
        const char* titulo;
        const char* situacao;
    };
    const Caso casos[] = {
        {"the next number", "0", kDoze, "999", "1000", "1000", "1000", "Titulo : 1000-1", "I"},
        {"never six zeros", "0", kDoze, "999999", "1000001", "1000001", "000001", "Titulo : 1000001-1", "I"},
        {"controla_formulario 1: the stored number, no record", "1", kDoze, "999", "1061", "999", "1061",
         "Titulo : 1061-1", ""},
        {"no setting: the stored number, no record", "null", kDoze, "999", "1061", "999", "1061",
         "Titulo : 1061-1", ""},
        {"printed before: its number, no record", "0", kImpressa, "3999", "4321", "3999", "4321",
         "Titulo : 4321-1", "I"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TearDown();
        SetUp();
        Exec(std::string("update zepra.config_zepra set controla_formulario = ") + c.controla + ";"
             "update zepra_mat.nota_saida set uf = null;"
             "update zepra_mat.nota_saida_sequencia set sequencia_nota = " + c.contador
             + " where codigo_empresa = (select codigo_empresa from zepra_mat.nota_saida"
               " where sequencial_nota_saida = " + std::to_string(c.nota) + ")");
        const std::string dump = Imprime(impressao_nota_avulsa_fennick, {c.nota});
        const int empresa = c.nota == kImpressa ? 4 : 1;
        EXPECT_EQ(NumeroGuardado(c.nota), c.numero);
        EXPECT_EQ(Contador(empresa), c.contadorApos);
        EXPECT_EQ(Em(dump, 1, 3, 130, 8), c.impresso);
        EXPECT_EQ(Em(dump, 1, 64, 124, 8), c.impresso);
        EXPECT_EQ(rtl::Copy(Linha(dump, 1, 16), 45, rtl::Length(c.titulo)), c.titulo);
        EXPECT_EQ(EstadoDe(c.nota).situacao, c.situacao);
        const std::string uf = Scalar("select uf from zepra_mat.nota_saida where sequencial_nota_saida = "
                                      + std::to_string(c.nota));
        EXPECT_EQ(uf, std::string(c.situacao) == "I" && c.nota != kImpressa ? "SP" : "");
    }
    // The titles take the number.
    EXPECT_EQ(EstadoDe(kImpressa).titulos, "4321-1,4321-2");
}

// 14 rows fit; the 15th goes on a continued page after "DE TRANSPORTE".
TEST_F(FennickTest, FourteenRowsAPage)
{
    struct Caso {
        const char* nome;
        int nota;
        int paginas;
    };
    const Caso casos[] = {{"14 rows", kCatorze, 1}, {"15 rows", kQuinze, 2}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TearDown();
        SetUp();
        Exec("update zepra_mat.item_nota_servico set codigo_situacao_tributaria = '041' where sequencial_nota_saida = "
             + std::to_string(c.nota));
        const std::string dump = Imprime(impressao_nota_avulsa_fennick, {c.nota});
        ASSERT_EQ(Paginas(dump), c.paginas);
        EXPECT_NE(Linha(dump, 1, 32).find("Corte bovino"), std::string::npos);
        if (c.paginas == 1) {
            EXPECT_EQ(dump.find("TRANSPORTAR"), std::string::npos);
            EXPECT_NE(Linha(dump, 1, 41).find(",00"), std::string::npos);
            continue;
        }
        EXPECT_EQ(rtl::Copy(Linha(dump, 1, 34), 32, 21), "A TRANSPORTAR....    ");
        EXPECT_EQ(Em(dump, 1, 41, 24, 6), "******");
        EXPECT_EQ(rtl::Copy(Linha(dump, 2, 18), 32, 21), "DE TRANSPORTE .....  ");
        EXPECT_NE(Linha(dump, 2, 19).find("Corte bovino no 15 "), std::string::npos) << Linha(dump, 2, 19);
        // A continued page's postcode: characters 1-5, "-", 6-8.
        const std::string cep = Em(dump, 1, 13, 109, 17);
        EXPECT_EQ(Em(dump, 2, 13, 109, 17), rtl::Copy(cep, 1, 5) + "-" + rtl::Copy(cep, 6, 3));
        EXPECT_EQ(Em(dump, 2, 3, 130, 8), Em(dump, 1, 3, 130, 8));
        EXPECT_EQ(Em(dump, 2, 64, 124, 8), Em(dump, 1, 3, 130, 8));
    }
}

// A tax-group observation of 55 characters takes one line, of 56 two.
TEST_F(FennickTest, ObservationsOf55And56)
{
    for (int tamanho : {55, 56}) {
        SCOPED_TRACE(tamanho);
        TearDown();
        SetUp();
        Exec("update zepra_ven.item_grupo_icms set observacao = rpad('Observacao', " + std::to_string(tamanho - 1)
             + ", '.') || 'Z' where id_item_grupo_icms = 1");
        // One item, then its observation after a blank line.
        const std::string dump = Imprime(impressao_nota_avulsa_fennick, {kEmpresa2});
        EXPECT_NE(Linha(dump, 1, 19).find("Corte bovino"), std::string::npos);
        EXPECT_EQ(rtl::Trim(Linha(dump, 1, 20)), "");
        const std::string primeira = rtl::Copy(Linha(dump, 1, 21), 24, 200);
        EXPECT_EQ(rtl::Length(rtl::TrimRight(primeira)), 55);
        EXPECT_EQ(rtl::Trim(rtl::Copy(Linha(dump, 1, 22), 24, 200)), tamanho == 55 ? "" : "Z");
    }
}

// A failure in the second document (another workstation holds one of its
// titles past the lock time-out): the first goes out with its record, the
// second's pages and record go, the job is closed and the next run prints.
TEST_F(FennickTest, AFailureInTheSecondDocument)
{
    Exec("update zepra.config_zepra set controla_formulario = 0");
    PGconn* outra = quarion::test::Connect();
    Exec(outra, "begin; select * from zepra_fin.titulo_receber where sequencial_titulo_receber = 3621421 for update");
    Exec(Conexao(), "set lock_timeout = '300ms'");
    EXPECT_ANY_THROW(Imprime(impressao_nota_avulsa_fennick, {kDoze, kQuinze}));
    Exec(Conexao(), "set lock_timeout = 0");
    Exec(outra, "rollback");
    EXPECT_FALSE(TPrintGrid::RelatorioAberto());
    const std::string dump = Impresso();
    EXPECT_EQ(Paginas(dump), 1);
    EXPECT_EQ(Em(dump, 1, 3, 130, 8), "1000");
    // Read from another connection: the first recorded, the second not.
    EXPECT_EQ(Scalar(outra, "select situacao || nota_saida::bigint from zepra_mat.nota_saida"
                            " where sequencial_nota_saida = 31061"), "I1000");
    EXPECT_EQ(Scalar(outra, "select coalesce(situacao, '-') || nota_saida::bigint from zepra_mat.nota_saida"
                            " where sequencial_nota_saida = 31071"), "-1071");
    EXPECT_EQ(Scalar(outra, "select sequencia_nota::bigint from zepra_mat.nota_saida_sequencia"
                            " where codigo_empresa = 1"), "1000");
    EXPECT_EQ(Scalar(outra, "select numero_titulo from zepra_fin.titulo_receber where sequencial_titulo_receber = 3621421"),
              "000000-1");
    Imprime(impressao_nota_avulsa_fennick, {kQuinze});
    EXPECT_EQ(NumeroGuardado(kQuinze), "1001");
}

// Another workstation holding the counter: the run waits and takes the number after its own.
TEST_F(FennickTest, TwoConnectionsNeverShareANumber)
{
    Exec("update zepra.config_zepra set controla_formulario = 0");
    PGconn* outra = quarion::test::Connect();
    Exec(outra, "begin; lock table zepra_mat.nota_saida_sequencia in exclusive mode;"
                "update zepra_mat.nota_saida_sequencia set sequencia_nota = 1000 where codigo_empresa = 1");
    std::thread libera([outra] {
        std::this_thread::sleep_for(std::chrono::milliseconds(700));
        PQclear(PQexec(outra, "commit"));
    });
    Imprime(impressao_nota_avulsa_fennick, {kDoze});
    libera.join();
    EXPECT_EQ(NumeroGuardado(kDoze), "1001");
    EXPECT_EQ(Contador(1), "1001");
}

// Documents of any origin print; an empty selection opens and closes the job.
TEST_F(FennickTest, AnyOriginAndAnEmptySelection)
{
    const std::string dump = Imprime(impressao_nota_avulsa_fennick, {kOutraOrigem});
    EXPECT_EQ(Paginas(dump), 1);
    EXPECT_EQ(Em(dump, 1, 3, 130, 8), "4041");
    TearDown();
    SetUp();
    EXPECT_EQ(Paginas(Imprime(ImpressaoNotaAvulsaFennickNovo, {})), 1);
    EXPECT_EQ(rtl::Trim(Linha(Impresso(), 1, 3)), "");
    EXPECT_FALSE(TPrintGrid::RelatorioAberto());
}

TEST(AvulsaLarguras, TheFennickTablesStayOnTheirPage)
{
    for (const auto& o : nota_avulsa::larguras::impressao_nota_avulsa_fennick())
        ADD_FAILURE() << "Fennick: " << o.block << " #" << o.index << " to column " << o.lastColumn;
    for (const auto& o : nota_avulsa::larguras::ImpressaoNotaAvulsaFennickNovo())
        ADD_FAILURE() << "FennickNovo: " << o.block << " #" << o.index << " to column " << o.lastColumn;
}

} // namespace
} // namespace avulsatest
