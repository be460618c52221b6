// The two Fennick layouts on the plants' fixture: whole pages against golden
// pages (a company customer with a discount, an observation, the order's
// note, own carriage and freight ICMS; a customer delivered to a rural
// property; the carry lines over two and three pages), the numbers each run
// takes and records, a failure in the second invoice, the host's key list,
// and the rural property under its three names.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DunmereTeste.h"
#include "platform/db/DBError.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/SysUtils.h"
#include "print/outgoing/U_ImpressaoNotaSaidaFennickNovo.h"
#include "print/outgoing/U_Impressao_Nota_Saida_Fennick.h"
#include "tests/support/Golden.h"
#include "tests/support/TestDatabase.h"

namespace saidatest {
namespace {

using nota_saida::impressao_nota_saida_fennick;
using nota_saida::ImpressaoNotaSaidaFennickNovo;
using quarion::test::Exec;
using quarion::test::Scalar;

// The company whose counter the tests set and read back. The inserts into fennick_recusado write 8
// out in their SQL, so both have to change together.
constexpr int kEmpresa = 8;

// Adds one thing to the base fixture: a table of numbers the database refuses. A trigger on the
// counter raises an error when an update brings the counter to a number listed there, so a test
// chooses which invoice fails by naming the number it will take.
class FennickTest : public DunmereTest {
protected:
    // GoogleTest calls this once for each suite, and FennickPaginas inherits it, so it can run
    // twice in one process. The base set-up has to run each time; the table and trigger need
    // creating once, which is what the static flag ensures.
    static void SetUpTestSuite()
    {
        DunmereTest::SetUpTestSuite();
        static bool pronto = false;
        if (pronto)
            return;
        pronto = true;
        // The numbers whose record the database refuses.
        Exec(R"SQL(
            create table if not exists public.fennick_recusado (empresa numeric, numero numeric);
            create or replace function public.recusa_numero() returns trigger language plpgsql as $$
            begin
              if exists (select 1 from public.fennick_recusado r
                          where r.empresa = new.codigo_empresa and r.numero = new.sequencia_nota) then
                raise exception 'número recusado';
              end if;
              return new;
            end $$;
            drop trigger if exists recusa_numero on zepra_mat.nota_saida_sequencia;
            create trigger recusa_numero before update on zepra_mat.nota_saida_sequencia
              for each row execute function public.recusa_numero();
        )SQL");
    }
    // A refused number left in the table would make a later test fail when its counter reached
    // that number.
    void TearDown() override
    {
        Exec("delete from public.fennick_recusado");
        DunmereTest::TearDown();
    }
    // Puts the fixture back to its start between the cases of one test. The order matters:
    // GoogleTest has already called SetUp and will call TearDown at the end, so tearing down first
    // keeps the two in pairs. Whatever a case needs in the form or the database must be set after
    // this call.
    void Recomeca()
    {
        TearDown();
        SetUp();
    }
};

// The number in the header's corner of every page.
std::vector<std::string> Numeros(const std::string& dump)
{
    // One entry per page, in page order, so an invoice of two pages shows its number twice and
    // comparing the whole vector also checks the page count.
    std::vector<std::string> numeros;
    for (int p = 1; p <= Paginas(dump); ++p) {
        const std::string l = Linha(dump, p, 3);
        // The number starts at column 130, index 129. A shorter line gives an empty entry instead
        // of letting substr throw, so a missing number shows up as a mismatch in the comparison.
        numeros.push_back(l.size() >= 130 ? rtl::Trim(l.substr(129)) : std::string());
    }
    return numeros;
}

TEST_F(FennickTest, SetsUpItsFormOnPrintGrid1)
{
    struct Caso {
        const char* nome;
        Rotina rotina;
        bool gerenciador;
    };
    const Caso casos[] = {
        {"first layout: the host's output", impressao_nota_saida_fennick, false},
        {"revision: the spooler", ImpressaoNotaSaidaFennickNovo, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Recomeca();
        // Starting from false, a true value after the revision's run can only have been written by
        // that run.
        form->PrintGrid1.UsaGerenciadorImpr = false;
        const std::string dump = Imprime(c.rotina, {kFennickVinte});
        EXPECT_EQ(Paginas(dump), 1);
        EXPECT_EQ(form->PrintGrid1.TamanhoQteLinhas, 68);
        EXPECT_EQ(form->PrintGrid1.TamanhoQteColunas, nota_saida::kColunasFennick);
        EXPECT_EQ(form->PrintGrid1.TamanhoQteLPP, printgrid::Oito);
        EXPECT_EQ(form->PrintGrid1.FonteTamanhoPadrao, printgrid::S17cpp);
        EXPECT_EQ(form->PrintGrid1.UsaGerenciadorImpr, c.gerenciador);
        EXPECT_TRUE(janelas->setupsShown.empty()) << "no dialog";
    }
}

// One golden comparison: a layout, the invoice it prints, and the golden file's name without
// folder or extension.
struct Pagina {
    const char* golden;
    Rotina rotina;
    int nota;
};

// GoogleTest finds this overload by argument type and shows the golden name for a failing case;
// without it the struct would be printed as raw bytes.
void PrintTo(const Pagina& p, std::ostream* os)
{
    *os << p.golden;
}

class FennickPaginas : public FennickTest, public ::testing::WithParamInterface<Pagina> {};

TEST_P(FennickPaginas, PrintsTheWholePagesAsExpected)
{
    const Pagina& p = GetParam();
    const std::string dump = Imprime(p.rotina, {p.nota});
    // For example, fennick.propriedade is compared with fennick/fennick.propriedade.txt.
    EXPECT_TRUE(PaginaConfere(dump, std::string("fennick/") + p.golden + ".txt"));
}

// The company customer and the rural property go through both layouts, so a difference between the
// two shows; the three cases about page filling and carrying run on the revision alone.
INSTANTIATE_TEST_SUITE_P(
    Fennick, FennickPaginas,
    ::testing::Values(Pagina{"fennick.pessoa_juridica", impressao_nota_saida_fennick, kFennickJ},
                      Pagina{"fennick_novo.pessoa_juridica", ImpressaoNotaSaidaFennickNovo, kFennickJ},
                      // The property's CNPJ in the company mask only in the revision.
                      Pagina{"fennick.propriedade", impressao_nota_saida_fennick, kFennickPropriedade},
                      Pagina{"fennick_novo.propriedade", ImpressaoNotaSaidaFennickNovo, kFennickPropriedade},
                      Pagina{"fennick_novo.vinte_e_cinco", ImpressaoNotaSaidaFennickNovo, kFennickVinteCinco},
                      Pagina{"fennick_novo.quarenta", ImpressaoNotaSaidaFennickNovo, kFennickQuarenta},
                      Pagina{"fennick_novo.desconto_e_observacao", ImpressaoNotaSaidaFennickNovo, kFennickDezenove}),
    golden::NomeDoCaso());

TEST_F(FennickTest, TheCarryLinesAndThePagesTheyTake)
{
    struct Caso {
        const char* nome;
        int nota;
        int paginas;
    };
    // The first page holds 20 rows and the second 19. So 25 products split 20 and 5, and 40 split
    // 20, 19 and 1. With 19 products the discount takes row 20, which leaves the observation for a
    // second page.
    const Caso casos[] = {
        {"20 products: one page, nothing carried", kFennickVinte, 1},
        {"25 products: rows 1 to 20 on the first page", kFennickVinteCinco, 2},
        // The second page holds 19 rows: the third page the estimate of two
        // would not have had starts as every other.
        {"40 products: three pages", kFennickQuarenta, 3},
        {"19 products, a discount and an observation: the discount fills the page", kFennickDezenove, 2},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Recomeca();
        const std::string dump = Imprime(ImpressaoNotaSaidaFennickNovo, {c.nota});
        // Stops the test on a wrong count, because the checks below address pages by number.
        ASSERT_EQ(Paginas(dump), c.paginas);
        for (int p = 1; p <= c.paginas; ++p) {
            SCOPED_TRACE(p);
            const bool ultima = p == c.paginas;
            // An expected 0 means the text is absent from that line. Over three pages, page 1
            // carries forward only, page 2 has both carry lines and page 3 only the one brought
            // forward.
            EXPECT_EQ(Coluna(dump, p, 39, "A TRANSPORTAR"), ultima ? 0 : 32);
            EXPECT_EQ(Coluna(dump, p, 19, "DE TRANSPORTE"), p == 1 ? 0 : 32);
            EXPECT_EQ(Coluna(dump, p, 41, "******"), ultima ? 0 : 24) << "the continuation footer";
            EXPECT_EQ(Coluna(dump, p, 53, "CODIGO DO POSTO FISCAL: 734-9"), 78);
            EXPECT_EQ(Coluna(dump, p, 8, "VENDA"), 24) << "the header on every page";
        }
        EXPECT_EQ(Coluna(dump, 1, 16, "Titulo : 2000-1"), 45) << "the title on the first page only";
        if (c.paginas > 1) {
            EXPECT_EQ(Coluna(dump, 2, 16, "Titulo"), 0);
        }
    }
}

// A run and what it must leave behind. The counter holds the last number used, so 1999 means the
// next invoice takes 2000.
struct CasoNumero {
    const char* nome;
    std::vector<int> notas;
    double contadorAntes;
    // Used as a switch: any value other than zero makes the test put 5000 in the form as the
    // host's number.
    double informado;        // NumeroInicialInformado; the host's number 5000 with it
    bool preview;
    std::vector<std::string> impressos;   // per page
    // Per invoice: state, series, invoice number and titles. Where nothing is recorded these are
    // the fixture's own values, such as 8020 and 000000-1.
    std::vector<std::pair<int, saidatest::Numeracao>> depois;
    std::string contador;
};

TEST_F(FennickTest, TheNumbersARunTakesAndRecords)
{
    // The selection's order does not decide the numbering: kFennickJ is named second in the first
    // case and still takes 2000. The page shows at most six digits while the record keeps them
    // all. From 1999999 the next number, 2000000, would print as 000000, so it is skipped and
    // 2000001 prints as 000001. From 1234566 the invoice is recorded as 1234567 and prints 234567.
    const CasoNumero casos[] = {
        {"two invoices from the counter, each recorded", {kFennickVinte, kFennickJ}, 1999, 0, false,
         {"2000", "2001"},
         {{kFennickJ, {"I", "1", "2000", "2000-1,2000-2"}}, {kFennickVinte, {"I", "1", "2001", "2001-1"}}},
         "2001"},
        {"a number of three digits prints whole", {kFennickVinte}, 122, 0, false, {"123"},
         {{kFennickVinte, {"I", "1", "123", "123-1"}}}, "123"},
        {"a number ending in six zeros is never used", {kFennickVinte}, 1999999, 0, false, {"000001"},
         {{kFennickVinte, {"I", "1", "2000001", "2000001-1"}}}, "2000001"},
        {"a number of seven digits prints its last six", {kFennickVinte}, 1234566, 0, false, {"234567"},
         {{kFennickVinte, {"I", "1", "1234567", "1234567-1"}}}, "1234567"},
        {"printed before: its own number, nothing written", {kFennickImpressa}, 1999, 0, false, {"877"},
         {{kFennickImpressa, {"I", "1", "877", "877-1"}}}, "1999"},
        {"the host's number on every invoice, nothing written", {kFennickVinte, kFennickJ}, 1999, 1, false,
         {"5000", "5000"},
         {{kFennickJ, {"", "", "8001", "000000-1,000000-2"}}, {kFennickVinte, {"", "", "8020", "000000-1"}}},
         "1999"},
        {"a preview takes the next number and records nothing", {kFennickVinte}, 1999, 0, true, {"2000"},
         {{kFennickVinte, {"", "", "8020", "000000-1"}}}, "1999"},
    };
    for (const CasoNumero& c : casos) {
        SCOPED_TRACE(c.nome);
        Recomeca();
        // This update also fires the refusing trigger; it passes because Recomeca has just emptied
        // the table of refused numbers.
        Exec("update zepra_mat.nota_saida_sequencia set sequencia_nota = " + rtl::FloatToStr(c.contadorAntes)
             + " where codigo_empresa = " + std::to_string(kEmpresa));
        form->NumeroInicialInformado = c.informado;
        form->NumeroNotaImpressa = c.informado ? 5000 : 0;
        form->PrintGrid1.OpcoesPreview.Preview = c.preview;
        const std::string dump = Imprime(ImpressaoNotaSaidaFennickNovo, c.notas);
        EXPECT_EQ(Numeros(dump), c.impressos);
        for (const auto& [nota, esperado] : c.depois) {
            SCOPED_TRACE(nota);
            const saidatest::Numeracao n = NumeracaoDe(nota);
            EXPECT_EQ(n.situacao, esperado.situacao);
            EXPECT_EQ(n.serie, esperado.serie);
            EXPECT_EQ(n.notaSaida, esperado.notaSaida);
            EXPECT_EQ(n.titulos, esperado.titulos);
            EXPECT_EQ(RegistroDe(nota).dataImpressao, esperado.situacao == "I" && nota != kFennickImpressa);
        }
        EXPECT_EQ(Contador(kEmpresa), c.contador);
        // The preview's number is not reserved, so printing from the preview window has to stay
        // disabled.
        EXPECT_EQ(form->PrintGrid1.OpcoesPreview.BotaoImprimir,
                  c.preview ? printgrid::Desabilitado : printgrid::Ativo);
        EXPECT_FALSE(ConexaoOcupada());
        EXPECT_TRUE(ContadorLivre());
        EXPECT_FALSE(TPrintGrid::RelatorioAberto());
    }
}

// The second invoice's record fails after its pages were composed: the
// first stays recorded and goes out, nothing of the second does, and the
// job is closed, so the next run prints.
TEST_F(FennickTest, AFailureInTheSecondInvoiceLeavesTheFirstAndClosesTheJob)
{
    for (Rotina rotina : {impressao_nota_saida_fennick, ImpressaoNotaSaidaFennickNovo}) {
        Recomeca();
        // From a counter at 1999 the first invoice takes 2000 and the second 2001, so the refusal
        // hits the second and the third is never reached.
        Exec("insert into public.fennick_recusado values (8, 2001)");
        EXPECT_THROW(Imprime(rotina, {kFennickJ, kFennickVinte, kFennickQuarenta}), db::EDatabaseError);
        EXPECT_EQ(Numeros(Impresso()), std::vector<std::string>{"2000"}) << "only the first invoice";
        EXPECT_EQ(NumeracaoDe(kFennickJ).situacao, "I");
        EXPECT_EQ(NumeracaoDe(kFennickJ).notaSaida, "2000");
        const saidatest::Numeracao segunda = NumeracaoDe(kFennickVinte);
        EXPECT_EQ(segunda.situacao, "");
        // The number and titles are still the fixture's: the failed record left no part of itself
        // behind.
        EXPECT_EQ(segunda.notaSaida, "8020");
        EXPECT_EQ(segunda.titulos, "000000-1");
        EXPECT_EQ(NumeracaoDe(kFennickQuarenta).situacao, "");
        EXPECT_EQ(Contador(kEmpresa), "2000");
        EXPECT_FALSE(TPrintGrid::RelatorioAberto());
        EXPECT_FALSE(ConexaoOcupada());
        EXPECT_TRUE(ContadorLivre());

        // The fixture is not restarted here, so the second run meets whatever the failure left. It
        // takes 2001 again, because the refused update never moved the counter past 2000.
        Exec("delete from public.fennick_recusado");
        const std::string antes = Impresso();
        Imprime(rotina, {kFennickVinte});
        // The output accumulates over runs; cutting off its earlier length leaves only what this
        // run added.
        EXPECT_EQ(Numeros(Impresso().substr(antes.size())), std::vector<std::string>{"2001"});
        EXPECT_TRUE(janelas->errorBoxes.empty()) << "no \"Erro #01\"";
    }
}

// Nothing is recorded before the pages are composed: a failure while
// composing leaves the invoice as it was and the counter free.
TEST_F(FennickTest, AFailureWhileComposingRecordsNothing)
{
    // The statement keeps its SEQ_NOTA parameter and names a table that does not exist, so
    // composing fails when the items are read.
    form->Q_Item_Nota_Fennick.SQL.SetText("SELECT X FROM ZEPRA_VEN.NAO_EXISTE WHERE Y = :SEQ_NOTA");
    EXPECT_THROW(Imprime(ImpressaoNotaSaidaFennickNovo, {kFennickJ}), db::EDatabaseError);
    const saidatest::Numeracao n = NumeracaoDe(kFennickJ);
    EXPECT_EQ(n.situacao, "");
    EXPECT_EQ(n.notaSaida, "8001");
    EXPECT_EQ(n.titulos, "000000-1,000000-2");
    EXPECT_EQ(Contador(kEmpresa), "1999");
    EXPECT_EQ(Impresso(), "");
    EXPECT_FALSE(TPrintGrid::RelatorioAberto());
    EXPECT_FALSE(ConexaoOcupada());
    EXPECT_TRUE(ContadorLivre());
}

TEST_F(FennickTest, AFailureInTheFirstInvoiceSendsNothing)
{
    // The counter starts at 1999, so 2000 is the first number the run tries to record.
    Exec("insert into public.fennick_recusado values (8, 2000)");
    EXPECT_THROW(Imprime(impressao_nota_saida_fennick, {kFennickJ, kFennickVinte}), db::EDatabaseError);
    EXPECT_EQ(Impresso(), "");
    EXPECT_EQ(NumeracaoDe(kFennickJ).situacao, "");
    EXPECT_EQ(Contador(kEmpresa), "1999");
    EXPECT_FALSE(TPrintGrid::RelatorioAberto());
}

// The host's list reaches the database key by key as numbers; a list with
// anything else stops before the query is opened.
TEST_F(FennickTest, TheHostsKeyList)
{
    struct Caso {
        const char* nome;
        const char* lista;
        bool recusada;
        std::vector<std::string> impressos;
    };
    // In the first case 2002 appears twice because the last invoice takes two pages. In "8001,x"
    // the first key is valid, yet nothing prints: the whole list is checked before any invoice is.
    const Caso casos[] = {
        {"three keys", "8020,8001,8025", false, {"2000", "2001", "2002", "2002"}},
        {"a key twice prints once", "8020, 8020", false, {"2000"}},
        {"a key that is no number", "8001,x", true, {}},
        {"a key with SQL in it", "8001) OR (1 = 1", true, {}},
        {"an empty list", "", false, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Recomeca();
        // Prepares the form for one invoice and then replaces its list with the case's raw text,
        // since Imprime takes keys as integers and could not pass on a malformed list.
        form->PreparaImpressao(kFennickJ, 1);
        form->ListaNotasSelecionadas = c.lista;
        // Closed so that the run has to open the query from the new list; it also gives the check
        // for a refused list its meaning, as the query must still be closed afterwards.
        form->Q_Imprime_Nota.Close();
        if (c.recusada) {
            EXPECT_THROW(ImpressaoNotaSaidaFennickNovo(F_Nota_Faturada), rtl::EConvertError);
            EXPECT_FALSE(form->Q_Imprime_Nota.Active());
        } else {
            ImpressaoNotaSaidaFennickNovo(F_Nota_Faturada);
        }
        EXPECT_EQ(Numeros(Impresso()), c.impressos);
        // The counter must stand at the last number printed, or at its starting 1999 when nothing
        // was.
        EXPECT_EQ(Contador(kEmpresa), c.impressos.empty() ? "1999" : c.impressos.back());
        EXPECT_FALSE(TPrintGrid::RelatorioAberto());
    }
}

// One row, three names: the agriculture schema's table and the views the
// livestock and cooperative schemas read and write it through.
TEST_F(FennickTest, TheRuralPropertyIsOneRowUnderThreeNames)
{
    // Inserts through the livestock view, with a key from the agriculture schema's sequence.
    Exec("insert into zepra_pec.propriedade_rural (id_propriedade_rural, nome, id_entidade, uf)"
         " values (nextval('zepra_agr.sq_propriedade_rural'), 'Sítio Boa Vista', 501, 'SP')");
    const std::string id = Scalar("select id_propriedade_rural from zepra_agr.propriedade_rural"
                                  " where nome = 'Sítio Boa Vista'");
    // An empty id would leave the statements below with an incomplete condition, so the test stops
    // here.
    ASSERT_FALSE(id.empty());
    // Joining with || gives null as soon as one part is null, so a result of P00 also shows that
    // none of the three columns was left without its default.
    EXPECT_EQ(Scalar("select tipo_posse || plantio_direto || area_arrendada from zepra_coop.propriedade_rural"
                     " where id_propriedade_rural = " + id),
              "P00") << "the table's defaults through a view";
    // Written through one view and read through the other, then deleted from the table itself and
    // looked for through a view, so each name is seen to reach the same row.
    Exec("update zepra_coop.propriedade_rural set cidade = 'Sertãozinho' where id_propriedade_rural = " + id);
    EXPECT_EQ(Scalar("select cidade from zepra_pec.propriedade_rural where id_propriedade_rural = " + id), "Sertãozinho");
    Exec("delete from zepra_agr.propriedade_rural where id_propriedade_rural = " + id);
    EXPECT_EQ(Scalar("select count(*) from zepra_coop.propriedade_rural where id_propriedade_rural = " + id), "0");
}

} // namespace
} // namespace saidatest
