// The Pelwick stand-alone layout and the Ombrel layout it hands company 7
// to: golden pages, the number at print time and its record in the run's
// transaction (controla_formulario 0, 1 or unset; printed before or not),
// the six-zero rule, two connections, a failure in the second invoice, a
// company without a counter, the product observations of 55 and 56
// characters, the additional observation of 42 and 43, the packaging
// declaration, the sheets of a long invoice and every written line counted.
// Stored rows are read from another connection.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "AvulsaTeste.h"
#include "platform/rtl/SysUtils.h"
#include "print/component/PrintGrid.h"
#include "print/standalone/U_Impressao_Nota_Avulsa_Pelwick.h"
#include "tests/support/TestDatabase.h"

namespace avulsatest {
namespace {

using nota_avulsa::impressao_nota_avulsa_ombrel;
using nota_avulsa::impressao_nota_avulsa_pelwick;
using nota_avulsa::impressao_nota_avulsa_trumel;
using quarion::test::Exec;
using quarion::test::Scalar;

// The text from a column of a line, trimmed.
std::string Em(const std::string& dump, int pagina, int linha, int coluna, int largura)
{
    return rtl::Trim(rtl::Copy(Linha(dump, pagina, linha), coluna, largura));
}

// Number, state and UF as stored, read from another connection.
std::string Guardado(PGconn* outra, int nota)
{
    return Scalar(outra, "select nota_saida::bigint || ' ' || coalesce(situacao, '-') || ' ' || coalesce(uf, '-')"
                         " from zepra_mat.nota_saida where sequencial_nota_saida = " + std::to_string(nota));
}

class PelwickTest : public AvulsaTest {
protected:
    void SetUp() override
    {
        AvulsaTest::SetUp();
        Exec("update zepra_mat.nota_saida set uf = null;"
             "insert into zepra_mat.material (codigo_material, utiliza_lote_validade) values (1, 'S'), (2, 'N')"
             "  on conflict (codigo_material) do update set utiliza_lote_validade = excluded.utiliza_lote_validade");
    }
    void TearDown() override
    {
        Exec("update zepra_ven.produto set observacao = null, codigo_material = null;"
             "update zepra_mat.item_nota_servico set tipo = 'P',"
             "  descricao = 'Corte bovino nº ' || (sequencial_item_nota_servico - 3106100) || ' - resfriado'"
             "  where sequencial_nota_saida = 31061;"
             "delete from zepra_fis.tributacao_saida where id_tributacao_saida = 9306101;"
             "update zepra_mat.nota_saida n set codigo_empresa = o.codigo_empresa,"
             "  observacoes_adicionais = o.observacoes_adicionais"
             "  from public.pelwick_nota o where o.sequencial_nota_saida = n.sequencial_nota_saida");
        AvulsaTest::TearDown();
    }
    static void SetUpTestSuite()
    {
        AvulsaTest::SetUpTestSuite();
        Exec("create table if not exists public.pelwick_nota as"
             " select sequencial_nota_saida, codigo_empresa, observacoes_adicionais from zepra_mat.nota_saida");
    }
    // A product's observation and material.
    static void Produto(int codigo, const std::string& observacao, int material = 2)
    {
        Exec("update zepra_ven.produto set observacao = " + (observacao.empty() ? "null" : "'" + observacao + "'")
             + ", codigo_material = " + std::to_string(material) + " where codigo_produto = " + std::to_string(codigo));
    }
};

TEST_F(PelwickTest, GoldenPages)
{
    struct Caso {
        const char* golden;
        Rotina rotina;
        int nota;
    };
    const Caso casos[] = {
        // One sheet: thirteen lines with an observation under the first item, its title.
        {"pelwick/uma_folha.txt", impressao_nota_avulsa_pelwick, kDoze},
        // Three sheets, the number on the continued ones and their stubs.
        {"pelwick/tres_folhas.txt", impressao_nota_avulsa_pelwick, kVinteSete},
        // Company 7 goes to Ombrel: its header on every sheet, no number.
        {"ombrel/uma_folha.txt", impressao_nota_avulsa_pelwick, kTreze},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.golden);
        TearDown();
        SetUp();
        Exec("update zepra.config_zepra set controla_formulario = 0");
        Produto(101, "Manter resfriado entre 0 e 4 graus; validade 15 dias");
        Produto(113, "Produto com inspeção federal");
        bool abortou = false;
        std::string dump;
        try {
            dump = Imprime(c.rotina, {c.nota});
        } catch (const rtl::EAbort&) {
            abortou = true;
            dump = Impresso();
        }
        EXPECT_EQ(abortou, c.nota == kTreze) << "the hand-over ends in a silent abort";
        EXPECT_TRUE(PaginaConfere(dump, c.golden));
        EXPECT_EQ(EstadoDe(c.nota).situacao, "I");
        EXPECT_EQ(janelas->setupsShown.size(), 1u);
    }
}

// A rural property without an address still prints its name before the hyphen.
TEST_F(PelwickTest, APropertyWithoutAnAddressPrintsItsName)
{
    const quarion::test::Restaura restaura(
        "update zepra_mat.nota_saida set id_propriedade_rural = null where sequencial_nota_saida = 31061;"
        "delete from zepra_agr.propriedade_rural where id_propriedade_rural = 9702");
    Exec("insert into zepra_agr.propriedade_rural (id_propriedade_rural, nome) values (9702, 'Sitio Agua Limpa');"
         "update zepra_mat.nota_saida set id_propriedade_rural = 9702 where sequencial_nota_saida = 31061;"
         "update zepra.config_zepra set controla_formulario = 0");
    const std::string dump = Imprime(impressao_nota_avulsa_pelwick, {kDoze});
    EXPECT_EQ(Em(dump, 1, 12, 2, 40), "Sitio Agua Limpa-");
}

// The number and its record, per layout, controla_formulario and state.
TEST_F(PelwickTest, TheNumberAndItsRecord)
{
    struct Caso {
        const char* nome;
        Rotina rotina;
        const char* controla;
        bool impressa;
        int nota;
        int empresa;
        const char* contador;
        const char* guardado;      // number, state, UF
        const char* contadorApos;
        const char* titulo;        // the first title's number
    };
    const Caso casos[] = {
        {"Pelwick, 0: the next number", impressao_nota_avulsa_pelwick, "0", false, kDoze, 1, "999", "1000 I SP", "1000",
         "1000-1"},
        {"Pelwick, 1: the stored number, marked only", impressao_nota_avulsa_pelwick, "1", false, kDoze, 1, "999",
         "1061 I -", "999", "000000-1"},
        {"Pelwick, unset: as not 0", impressao_nota_avulsa_pelwick, "null", false, kDoze, 1, "999", "1061 I -", "999",
         "000000-1"},
        {"Pelwick, printed before", impressao_nota_avulsa_pelwick, "0", true, kDoze, 1, "999", "1061 I -", "999",
         "000000-1"},
        {"Pelwick, never six zeros", impressao_nota_avulsa_pelwick, "0", false, kDoze, 1, "999999", "1000001 I SP",
         "1000001", "1000001-1"},
        {"Pelwick, 999999 kept", impressao_nota_avulsa_pelwick, "0", false, kDoze, 1, "999998", "999999 I SP",
         "999999", "999999-1"},
        {"Ombrel, 0", impressao_nota_avulsa_ombrel, "0", false, kTreze, 7, "6999", "7000 I SP", "7000", "7000-1"},
        {"Ombrel, 1: numbered all the same", impressao_nota_avulsa_ombrel, "1", false, kTreze, 7, "6999", "7000 I SP",
         "7000", "7000-1"},
        {"Ombrel, unset", impressao_nota_avulsa_ombrel, "null", false, kTreze, 7, "6999", "7000 I SP", "7000",
         "7000-1"},
        {"Ombrel, printed before", impressao_nota_avulsa_ombrel, "0", true, kTreze, 7, "6999", "7022 I -", "6999",
         "000000-1"},
        {"Ombrel, never six zeros", impressao_nota_avulsa_ombrel, "0", false, kTreze, 7, "1999999", "2000001 I SP",
         "2000001", "2000001-1"},
        // Company 3's invoice on the Trumel form.
        {"Trumel, 0", impressao_nota_avulsa_trumel, "0", false, kDoze, 3, "2999", "3000 I SP", "3000", "3000-1"},
        {"Trumel, 1: numbered all the same", impressao_nota_avulsa_trumel, "1", false, kDoze, 3, "2999", "3000 I SP",
         "3000", "3000-1"},
        {"Trumel, unset", impressao_nota_avulsa_trumel, "null", false, kDoze, 3, "2999", "3000 I SP", "3000",
         "3000-1"},
        {"Trumel, printed before", impressao_nota_avulsa_trumel, "0", true, kDoze, 3, "2999", "1061 I -", "2999",
         "000000-1"},
        {"Trumel, never six zeros", impressao_nota_avulsa_trumel, "0", false, kDoze, 3, "999999", "1000001 I SP",
         "1000001", "1000001-1"},
        {"Trumel, 999999 kept", impressao_nota_avulsa_trumel, "0", false, kDoze, 3, "999998", "999999 I SP",
         "999999", "999999-1"},
    };
    PGconn* outra = quarion::test::Connect();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TearDown();
        SetUp();
        const std::string nota = std::to_string(c.nota);
        if (c.empresa == 3)
            Exec("insert into zepra_mat.nota_saida_sequencia (codigo_empresa, sequencia_nota) values (3, 2999)"
                 "  on conflict (codigo_empresa) do nothing;"
                 "update zepra_mat.nota_saida set codigo_empresa = 3 where sequencial_nota_saida = " + nota);
        Exec(std::string("update zepra.config_zepra set controla_formulario = ") + c.controla + ";"
             "update zepra_mat.nota_saida_sequencia set sequencia_nota = " + c.contador
             + " where codigo_empresa = " + std::to_string(c.empresa)
             + (c.impressa ? ";update zepra_mat.nota_saida set situacao = 'I' where sequencial_nota_saida = " + nota
                           : std::string()));
        Imprime(c.rotina, {c.nota});
        EXPECT_EQ(Guardado(outra, c.nota), c.guardado);
        EXPECT_EQ(Scalar(outra, "select sequencia_nota::bigint from zepra_mat.nota_saida_sequencia"
                                " where codigo_empresa = " + std::to_string(c.empresa)),
                  c.contadorApos);
        EXPECT_EQ(Scalar(outra, "select min(t.numero_titulo) from zepra_fin.titulo_receber t"
                                " join zepra_fin.relacionamento_titulo_receber r"
                                "   on r.sequencial_titulo_receber = t.sequencial_titulo_receber"
                                " where r.sequencial_nota_saida = " + nota),
                  c.titulo);
    }
}

// A number taken at print time renumbers the titles before the installments
// print, so the page shows the numbers the titles keep.
TEST_F(PelwickTest, TheInstallmentsPrintTheNumbersTheTitlesKeep)
{
    struct Caso {
        const char* nome;
        Rotina rotina;
        const char* controla;
        int empresa;
        int linha;
        const char* impresso;
    };
    const Caso casos[] = {
        {"Pelwick, numbered", impressao_nota_avulsa_pelwick, "0", 1, 17, "1000-1"},
        {"Pelwick, the stored number: nothing renumbered", impressao_nota_avulsa_pelwick, "1", 1, 17, "000000-1"},
        {"Trumel, numbered", impressao_nota_avulsa_trumel, "0", 3, 16, "3000-1"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TearDown();
        SetUp();
        if (c.empresa == 3)
            Exec("insert into zepra_mat.nota_saida_sequencia (codigo_empresa, sequencia_nota) values (3, 2999)"
                 "  on conflict (codigo_empresa) do update set sequencia_nota = 2999;"
                 "update zepra_mat.nota_saida set codigo_empresa = 3 where sequencial_nota_saida = 31061");
        Exec(std::string("update zepra.config_zepra set controla_formulario = ") + c.controla);
        const std::string dump = Imprime(c.rotina, {kDoze});
        EXPECT_EQ(Em(dump, 1, c.linha, 2, 14), c.impresso);
        EXPECT_EQ(Scalar(Conexao(), "select min(t.numero_titulo) from zepra_fin.titulo_receber t"
                                    " join zepra_fin.relacionamento_titulo_receber r"
                                    "   on r.sequencial_titulo_receber = t.sequencial_titulo_receber"
                                    " where r.sequencial_nota_saida = 31061"),
                  c.impresso);
    }
}

// The selection is read once the set-up dialog is answered: an invoice
// printed by another workstation while the dialog was up is reprinted with
// its number, and the counter is left alone.
TEST_F(PelwickTest, TheSelectionIsReadAfterTheSetUp)
{
    struct Vigia : Answerer {
        std::function<void()> duranteSetup;
        bool Setup(printgrid::EscolhaSetup& escolha) override
        {
            if (duranteSetup)
                duranteSetup();
            return Answerer::Setup(escolha);
        }
    };
    struct Caso {
        const char* nome;
        Rotina rotina;
        int empresa;
    };
    const Caso casos[] = {
        {"Pelwick", impressao_nota_avulsa_pelwick, 1},
        {"Trumel", impressao_nota_avulsa_trumel, 3},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TearDown();
        SetUp();
        if (c.empresa == 3)
            Exec("insert into zepra_mat.nota_saida_sequencia (codigo_empresa, sequencia_nota) values (3, 2999)"
                 "  on conflict (codigo_empresa) do update set sequencia_nota = 2999;"
                 "update zepra_mat.nota_saida set codigo_empresa = 3 where sequencial_nota_saida = 31061");
        Exec("update zepra.config_zepra set controla_formulario = 0");
        const std::string contador = Contador(c.empresa);
        janelas.reset();
        auto vigia = std::make_unique<Vigia>();
        vigia->setupAnswer = printgrid::EscolhaSetup{};
        vigia->duranteSetup = [] {
            Exec("update zepra_mat.nota_saida set situacao = 'I', nota_saida = 4444 where sequencial_nota_saida = 31061");
        };
        janelas = std::move(vigia);
        Imprime(c.rotina, {kDoze});
        EXPECT_EQ(Guardado(Conexao(), kDoze), "4444 I -");
        EXPECT_EQ(Contador(c.empresa), contador);
    }
}

// Two invoices of one run take consecutive numbers; the counter holds the last.
TEST_F(PelwickTest, ConsecutiveNumbers)
{
    Exec("update zepra.config_zepra set controla_formulario = 0");
    const std::string dump = Imprime(impressao_nota_avulsa_pelwick, {kDoze, kQuinze});
    EXPECT_EQ(Guardado(Conexao(), kDoze), "1000 I SP");
    EXPECT_EQ(Guardado(Conexao(), kQuinze), "1001 I SP");
    EXPECT_EQ(Contador(1), "1001");
    // The second starts afresh: no brought-forward line on its first sheet.
    ASSERT_EQ(Paginas(dump), 3);
    EXPECT_EQ(Em(dump, 2, 22, 1, 5), "101");
    EXPECT_EQ(Em(dump, 3, 22, 1, 20), "DE TRANSPORTE .....");
}

// Another workstation holding the counter: the run waits and takes the number after its own.
TEST_F(PelwickTest, TwoConnectionsNeverShareANumber)
{
    Exec("update zepra.config_zepra set controla_formulario = 0");
    PGconn* outra = quarion::test::Connect();
    Exec(outra, "begin; lock table zepra_mat.nota_saida_sequencia in exclusive mode;"
                "update zepra_mat.nota_saida_sequencia set sequencia_nota = 1000 where codigo_empresa = 1");
    std::thread libera([outra] {
        std::this_thread::sleep_for(std::chrono::milliseconds(700));
        PQclear(PQexec(outra, "commit"));
    });
    Imprime(impressao_nota_avulsa_pelwick, {kDoze});
    libera.join();
    EXPECT_EQ(Guardado(outra, kDoze), "1001 I SP");
    EXPECT_EQ(Contador(1), "1001");
}

// A failure in the second invoice (another workstation holds one of its
// titles past the lock time-out): the first goes out with its record; of
// the second nothing is printed or recorded, the counter included.
TEST_F(PelwickTest, AFailureInTheSecondInvoice)
{
    Exec("update zepra.config_zepra set controla_formulario = 0");
    PGconn* outra = quarion::test::Connect();
    const std::string titulo = Scalar("select min(sequencial_titulo_receber) from zepra_fin.relacionamento_titulo_receber"
                                      " where sequencial_nota_saida = " + std::to_string(kQuinze));
    Exec(outra, "begin; select * from zepra_fin.titulo_receber where sequencial_titulo_receber = " + titulo
                    + " for update");
    Exec(Conexao(), "set lock_timeout = '300ms'");
    EXPECT_ANY_THROW(Imprime(impressao_nota_avulsa_pelwick, {kDoze, kQuinze}));
    Exec(Conexao(), "set lock_timeout = 0");
    Exec(outra, "rollback");
    EXPECT_FALSE(TPrintGrid::RelatorioAberto());
    EXPECT_EQ(Paginas(Impresso()), 1);
    EXPECT_EQ(Guardado(outra, kDoze), "1000 I SP");
    EXPECT_EQ(Guardado(outra, kQuinze), "1071 - -");
    EXPECT_EQ(Scalar(outra, "select sequencia_nota::bigint from zepra_mat.nota_saida_sequencia where codigo_empresa = 1"),
              "1000");
    Imprime(impressao_nota_avulsa_pelwick, {kQuinze});
    EXPECT_EQ(Guardado(outra, kQuinze), "1001 I SP");
}

// A company without a counter row gets no number 0: the run stops with
// the message and nothing of the invoice is printed or recorded.
TEST_F(PelwickTest, ACompanyWithoutACounter)
{
    Exec("update zepra.config_zepra set controla_formulario = 0;"
         "update zepra_mat.nota_saida set codigo_empresa = 9 where sequencial_nota_saida = 31061");
    EXPECT_THROW(Imprime(impressao_nota_avulsa_pelwick, {kDoze}), rtl::EAbort);
    ASSERT_EQ(respostas->Shown().size(), 1u);
    EXPECT_EQ(respostas->Shown()[0].text, "Não há sequência de notas cadastrada para a empresa 9.");
    EXPECT_EQ(Guardado(Conexao(), kDoze), "1061 - -");
    EXPECT_EQ(EstadoDe(kDoze).titulos.substr(0, 8), "000000-1");
    EXPECT_FALSE(TPrintGrid::RelatorioAberto());
}

// Product observations of 55 and 56 characters; additional observations of 42 and 43.
TEST_F(PelwickTest, ObservationLengths)
{
    const std::string de55(55, 'a');
    const std::string adicional42(42, 'c');
    struct Caso {
        std::string adicional;
        const char* linha55;
    };
    const Caso casos[] = {{adicional42, ""}, {adicional42 + "d", "d"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.adicional.size());
        TearDown();
        SetUp();
        Produto(101, de55);
        Produto(102, de55 + "b");
        Exec("update zepra_mat.nota_saida set observacoes_adicionais = '" + c.adicional
             + "' where sequencial_nota_saida = 31061");
        const std::string dump = Imprime(impressao_nota_avulsa_pelwick, {kDoze});
        // Item 1 on 22, its observation on 23; item 2 on 24, its two lines on 25 and 26; item 3 on 27.
        EXPECT_EQ(Em(dump, 1, 23, 7, 60), de55);
        EXPECT_EQ(Em(dump, 1, 24, 1, 5), "102");
        EXPECT_EQ(Em(dump, 1, 25, 7, 60), de55);
        EXPECT_EQ(Em(dump, 1, 26, 7, 60), "b");
        EXPECT_EQ(Em(dump, 1, 27, 1, 5), "103");
        // Two more lines than items: the foot on the second sheet.
        ASSERT_EQ(Paginas(dump), 2);
        EXPECT_EQ(Em(dump, 2, 54, 1, 42), adicional42);
        EXPECT_EQ(Em(dump, 2, 55, 1, 42), c.linha55);
    }
}

// The packaging declaration replaces the additional observation only when
// an item with an observation is of a lot-controlled material.
TEST_F(PelwickTest, ThePackagingDeclaration)
{
    struct Caso {
        const char* nome;
        const char* observacao;
        int material;
        bool declaracao;
    };
    const Caso casos[] = {
        {"observed, lot-controlled", "Lote e validade na etiqueta", 1, true},
        {"lot-controlled without observation", "", 1, false},
        {"observed, not lot-controlled", "Lote e validade na etiqueta", 2, false},
    };
    const std::vector<std::string> declaracao = nota_avulsa::DeclaracaoEmbalagem();
    ASSERT_EQ(declaracao.size(), 7u);
    EXPECT_EQ(declaracao[1].substr(0, 1), " ");
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TearDown();
        SetUp();
        Produto(103, c.observacao, c.material);
        Exec("update zepra_mat.nota_saida set observacoes_adicionais = 'Entregar pela manha'"
             " where sequencial_nota_saida = 31061");
        const std::string dump = Imprime(impressao_nota_avulsa_pelwick, {kDoze});
        if (c.declaracao) {
            EXPECT_EQ(Em(dump, 1, 54, 1, 80), rtl::Trim(declaracao[0]));
            EXPECT_EQ(Em(dump, 1, 60, 1, 80), rtl::Trim(declaracao[6]));
            EXPECT_EQ(dump.find("Entregar pela manha"), std::string::npos);
        } else {
            EXPECT_EQ(Em(dump, 1, 54, 1, 80), "Entregar pela manha");
            EXPECT_EQ(Em(dump, 1, 55, 1, 80), "");
        }
    }
}

// A three-sheet invoice: the number at the top of sheets 2 and 3 and on
// the stubs of sheets 1 and 2; a single sheet shows none.
TEST_F(PelwickTest, TheSheetsAndTheirNumbers)
{
    Exec("update zepra.config_zepra set controla_formulario = 0");
    const std::string dump = Imprime(impressao_nota_avulsa_pelwick, {kVinteSete});
    ASSERT_EQ(Paginas(dump), 3);
    EXPECT_EQ(Em(dump, 1, 2, 86, 6), "");
    EXPECT_EQ(Em(dump, 1, 63, 5, 6), "1000");
    EXPECT_EQ(Em(dump, 2, 2, 86, 6), "001000");
    EXPECT_EQ(Em(dump, 2, 63, 5, 6), "1000");
    EXPECT_EQ(Em(dump, 3, 2, 86, 6), "001000");
    EXPECT_EQ(Em(dump, 3, 63, 5, 6), "");
    EXPECT_EQ(Em(dump, 1, 42, 8, 6), "******");
    EXPECT_NE(Em(dump, 3, 42, 8, 6), "******");
    EXPECT_EQ(Em(dump, 2, 14, 63, 20), "") << "the registration on the first sheet only";
    // Thirteen lines on the first sheet, twelve and the brought-forward line on the next.
    EXPECT_EQ(Em(dump, 1, 35, 28, 20), "A TRANSPORTAR....");
    EXPECT_EQ(Em(dump, 2, 22, 1, 20), "DE TRANSPORTE .....");
    EXPECT_EQ(Em(dump, 2, 35, 28, 20), "A TRANSPORTAR....");
}

// Every written line counts: twelve items with a two-line observation
// take fourteen lines, so the fourteenth goes to a second sheet instead of
// running into the body observation's lines.
TEST_F(PelwickTest, EveryWrittenLineCounts)
{
    Produto(101, std::string(60, 'o'));
    const std::string dump = Imprime(impressao_nota_avulsa_pelwick, {kDoze});
    ASSERT_EQ(Paginas(dump), 2);
    EXPECT_EQ(Em(dump, 1, 35, 28, 20), "A TRANSPORTAR....");
    EXPECT_EQ(Em(dump, 2, 22, 1, 20), "DE TRANSPORTE .....");
    EXPECT_EQ(Em(dump, 2, 23, 1, 5), "112");
    for (int linha = 36; linha <= 41; ++linha)
        EXPECT_EQ(Em(dump, 1, linha, 1, 166), "") << linha;
}

// Ombrel: nineteen lines a sheet, every written line counted; the lot
// flag hides the additional observation; the ISS row or 0.
TEST_F(PelwickTest, OmbrelSheetsAndFoot)
{
    Exec("update zepra_mat.nota_saida set codigo_empresa = 7 where sequencial_nota_saida = 31072;"
         "update zepra_mat.nota_saida set observacoes_adicionais = 'Entregar pela manha'"
         " where sequencial_nota_saida = 31072");
    const std::string dump = Imprime(impressao_nota_avulsa_ombrel, {kVinteSete});
    ASSERT_EQ(Paginas(dump), 2);
    EXPECT_EQ(Em(dump, 1, 37, 28, 20), "A TRANSPORTAR....");
    EXPECT_EQ(Em(dump, 2, 18, 28, 20), "DE TRANSPORTE .....");
    EXPECT_EQ(Em(dump, 1, 43, 2, 10), "**********");
    EXPECT_EQ(Em(dump, 2, 43, 6, 10), "0,00");
    EXPECT_EQ(Em(dump, 2, 52, 2, 60), "Entregar pela manha");
    EXPECT_EQ(Em(dump, 2, 8, 2, 25), Em(dump, 1, 8, 2, 25)) << "the header on every sheet";
    EXPECT_EQ(dump.find("XX"), std::string::npos);

    TearDown();
    SetUp();
    Produto(113, "Lote na etiqueta", 1);
    Exec("update zepra_mat.nota_saida set observacoes_adicionais = 'Entregar pela manha'"
         " where sequencial_nota_saida = 31022");
    const std::string lote = Imprime(impressao_nota_avulsa_ombrel, {kTreze});
    EXPECT_EQ(lote.find("Entregar pela manha"), std::string::npos);
}

// Company 3 goes to Trumel: goods on eight lines from 21, services from
// 33 (35 on a continued sheet), numbered whatever controla_formulario says,
// the number only on the continued sheet and the stub, the retention
// breakdown under its heading.
TEST_F(PelwickTest, TrumelGoodsServicesAndItsNumber)
{
    Exec("insert into zepra_mat.nota_saida_sequencia (codigo_empresa, sequencia_nota) values (3, 2999)"
         "  on conflict (codigo_empresa) do update set sequencia_nota = 2999;"
         "update zepra_mat.nota_saida set codigo_empresa = 3 where sequencial_nota_saida = 31061;"
         "update zepra_mat.item_nota_servico set tipo = 'S', descricao = 'Serviço de desossa nº '"
         "  || (sequencial_item_nota_servico - 3106100) where sequencial_item_nota_servico in (3106111, 3106112);"
         "insert into zepra_fis.tributacao_saida (id_tributacao_saida, sequencial_nota_saida, tipo_imposto,"
         "  tipo_tributacao, codigo_natureza_operacao, base_calculo, aliquota, imposto_debitado)"
         "  values (9306101, 31061, 3, 1, 5101, 1000.00, 0.65, 6.50)");
    std::string dump;
    EXPECT_THROW(dump = Imprime(impressao_nota_avulsa_pelwick, {kDoze}), rtl::EAbort);
    dump = Impresso();
    EXPECT_TRUE(PaginaConfere(dump, "trumel/servicos.txt"));
    EXPECT_EQ(Guardado(Conexao(), kDoze), "3000 I SP");
    EXPECT_EQ(Contador(3), "3000");
    ASSERT_EQ(Paginas(dump), 2);
    EXPECT_EQ(Em(dump, 1, 1, 86, 6), "");
    EXPECT_EQ(Em(dump, 1, 62, 5, 6), "3000");
    EXPECT_EQ(Em(dump, 2, 1, 86, 6), "003000");
    EXPECT_EQ(Em(dump, 2, 62, 5, 6), "");
    EXPECT_EQ(Em(dump, 1, 29, 28, 20), "A TRANSPORTAR....");
    EXPECT_EQ(Em(dump, 2, 21, 1, 20), "DE TRANSPORTE .....");
    EXPECT_EQ(Em(dump, 2, 35, 2, 40), "Serviço de desossa nº 11");
    EXPECT_EQ(Em(dump, 2, 36, 2, 40), "Serviço de desossa nº 12");
    EXPECT_EQ(Em(dump, 2, 53, 2, 40), "RETENCAO CONFORME LEI 10833/2003");
    EXPECT_EQ(Em(dump, 2, 54, 2, 10), "PIS");

    // A reprint keeps its number.
    TearDown();
    SetUp();
    Exec("update zepra_mat.nota_saida set codigo_empresa = 3, situacao = 'I' where sequencial_nota_saida = 31061;"
         "update zepra_mat.nota_saida_sequencia set sequencia_nota = 2999 where codigo_empresa = 3");
    Imprime(impressao_nota_avulsa_trumel, {kDoze});
    EXPECT_EQ(Guardado(Conexao(), kDoze), "1061 I -");
    EXPECT_EQ(Contador(3), "2999");
}

TEST(AvulsaLarguras, ThePelwickTablesStayOnTheirPage)
{
    for (const auto& o : nota_avulsa::larguras::impressao_nota_avulsa_pelwick())
        ADD_FAILURE() << o.block << " #" << o.index << " to column " << o.lastColumn;
}

} // namespace
} // namespace avulsatest
