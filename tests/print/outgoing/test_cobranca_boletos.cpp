// The bank slips: each form's page against its golden text, the running
// bank number stored in the titles' order, and the run as one unit after
// the set-up dialog: a cancel, a failure or a preview writes nothing and
// leaves no job open. Rows are read from another connection.
#include <gtest/gtest.h>

#include "CobrancaTeste.h"
#include "contract/U_Titulos_Boleto.h"
#include "platform/rtl/SysUtils.h"
#include "print/outgoing/U_Imprime_Boletos_Nota_Saida.h"
#include "tests/support/Golden.h"
#include "tests/support/TestDatabase.h"

namespace cobrancatest {
namespace {

using Rotina = void (*)(db::TQuery*&, TPrintGrid*&);

// Fixture shared by the tests below: one query and one grid per test, with output captured in
// memoria and the set-up dialog answered yes, so a test changes only the part it is about.
class BoletosTest : public CobrancaTest {
protected:
    void SetUp() override
    {
        CobrancaTest::SetUp();
        // Sends the pages to memory as a dump instead of a printer, which lets page and line
        // positions be checked as text.
        grid.DesviaSaida(printgrid::TFormatoSaida::Despejo, memoria);
        Confirma(true);
    }

    // The titles, first bank number 1500 unless given.
    std::string Imprime(Rotina rotina, const std::vector<int>& titulos = {34001, 34002, 34003}, double primeiro = 1500)
    {
        Seleciona(titulos, 2);
        // Must follow Seleciona, since it works on the titles that call put in the dataset.
        PreparaTitulosBoleto(dataset, primeiro);
        // The routines take their pointers by non-const reference, so named variables are needed;
        // &dataset itself could not be passed.
        db::TQuery* t = &dataset;
        TPrintGrid* g = &grid;
        rotina(t, g);
        // Returns all that memoria holds, so a test that prints more than once clears it between
        // runs.
        return memoria->Bytes();
    }

    static std::string Gravados()
    {
        // A null would make the whole concatenation null and string_agg would skip that title, so
        // each null becomes '-'. An untouched title gives "34001:--", one printed with number 1500
        // gives "34001:1500I".
        return Scalar("select string_agg(sequencial_titulo_receber || ':' || coalesce(numero_titulo_banco::text, '-')"
                      " || coalesce(situacao, '-'), ' ' order by sequencial_titulo_receber)"
                      " from zepra_fin.titulo_receber where sequencial_titulo_receber between 34001 and 34003");
    }

    db::TQuery dataset{"Data_Base"};
    TPrintGrid grid;
};

// What Gravados returns while all three titles still have neither number nor situation.
constexpr const char* kNadaGravado = "34001:-- 34002:-- 34003:--";

struct Formulario {
    const char* golden;
    Rotina rotina;
};

TEST_F(BoletosTest, EachFormPrintsItsSlips)
{
    const Formulario formularios[] = {
        {"boleto_banco_do_brasil", boletos::imprime_boletos_nota_saida_banco_do_brasil},
        {"boleto_bradesco", boletos::imprime_boletos_nota_saida_bradesco},
        {"boleto_credinosp", boletos::imprime_boletos_nota_saida_credinosp},
        {"boleto_real", boletos::imprime_boletos_nota_saida_real},
        {"boleto_bexlon", boletos::impressao_boleto_bexlon},
    };
    for (const Formulario& f : formularios) {
        SCOPED_TRACE(f.golden);
        // Every form starts from unmarked titles; otherwise the marks of the previous form could
        // satisfy the check on Gravados.
        quarion::test::Exec("update zepra_fin.titulo_receber set numero_titulo_banco = null, situacao = null"
                            " where sequencial_titulo_receber between 34001 and 34003");
        memoria->Limpa();
        // A host's component as it comes: what a form does not set stays so.
        grid.TamanhoQteLinhas = 66;
        // The grid is shared by all the forms in the loop, so its settings are put back each time
        // and no form inherits those of the one before.
        grid.TamanhoQteColunas = 80;
        grid.TamanhoQteLPP = printgrid::Seis;
        grid.FonteTamanhoPadrao = printgrid::S10cpp;
        const std::string dump = Imprime(f.rotina);
        EXPECT_EQ(golden::Paginas(dump), 3);
        EXPECT_TRUE(PaginaConfere(dump, f.golden));
        // The first number is 1500 and each following title takes the next one, up to 1502 for the
        // third.
        EXPECT_EQ(Gravados(), "34001:1500I 34002:1501I 34003:1502I");
        EXPECT_FALSE(TPrintGrid::RelatorioAberto());
    }
}

TEST_F(BoletosTest, TheRunningNumberPrintsWithThousandsAndIsStoredInOrder)
{
    const std::string dump = Imprime(boletos::imprime_boletos_nota_saida_bradesco);
    // Bradesco's number at column 2 of the paper, shifted to 1.
    EXPECT_EQ(golden::Linha(dump, 1, 10).substr(0, 5), "1.500");
    EXPECT_EQ(golden::Linha(dump, 2, 10).substr(0, 5), "1.501");
    EXPECT_EQ(golden::Linha(dump, 3, 10).substr(0, 5), "1.502");
    EXPECT_EQ(Gravados(), "34001:1500I 34002:1501I 34003:1502I");
}

TEST_F(BoletosTest, TheValueEndsAtItsColumn)
{
    const std::string dump = Imprime(boletos::imprime_boletos_nota_saida_banco_do_brasil, {34001});
    const std::string linha = golden::Linha(dump, 1, 6);
    // Stops the test here if the line is short, because substr throws when its start lies past the
    // end.
    ASSERT_GE(linha.size(), 80u);
    // Eight characters from index 72 fill columns 73 to 80; the size check below then shows that
    // nothing follows the value.
    EXPECT_EQ(linha.substr(72, 8), "1.234,50");
    EXPECT_EQ(linha.size(), 80u);
}

TEST_F(BoletosTest, BradescoChargesTheFeeOnlyBelowTheSmallestValue)
{
    // 10,00 below 15,00 pays it; 15,00 itself does not.
    const std::string dump = Imprime(boletos::imprime_boletos_nota_saida_bradesco, {34002, 34003});
    EXPECT_EQ(rtl::Trim(golden::Linha(dump, 1, 13)), "Taxa Adicional: 2,50");
    // Page 2 is title 34003, the one at exactly 15,00, so the fee line stays blank.
    EXPECT_EQ(golden::Linha(dump, 2, 13), "");
}

TEST_F(BoletosTest, CooperativeSlipsListTheInvoices)
{
    struct Caso {
        const char* nome;
        Rotina rotina;
        int linha;
    };
    const Caso casos[] = {
        {"credinosp", boletos::imprime_boletos_nota_saida_credinosp, 15},
        {"real", boletos::imprime_boletos_nota_saida_real, 12},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The same title is printed under both settings: with 1 the invoice line appears, with 0
        // it is empty.
        quarion::test::Exec("update zepra.config_zepra set codigo_cooperativa = 1");
        memoria->Limpa();
        std::string dump = Imprime(c.rotina, {34001});
        EXPECT_EQ(golden::Linha(dump, 1, c.linha), "Nota Fiscal: 123/124");
        EXPECT_EQ(golden::Linha(dump, 1, c.linha + 1), "");

        quarion::test::Exec("update zepra.config_zepra set codigo_cooperativa = 0");
        memoria->Limpa();
        dump = Imprime(c.rotina, {34001});
        EXPECT_EQ(golden::Linha(dump, 1, c.linha), "");
    }
}

TEST_F(BoletosTest, ALongInvoiceListGoesOnTheSecondLineAndIsCut)
{
    // "Nota Fiscal: " and forty numbers of four digits: 212 characters.
    quarion::test::Exec("insert into zepra_fin.titulo_receber_observacao (id_titulo_receber_observacao,"
                        " sequencial_titulo_receber, observacao2)"
                        " select 34100 + n, 34002, (1000 + n)::text from generate_series(0, 39) n");
    const std::string dump = Imprime(boletos::imprime_boletos_nota_saida_real, {34002});
    // The added rows have ids 34100 to 34139 and are removed by that range, so they do not reach
    // other tests.
    quarion::test::Exec("delete from zepra_fin.titulo_receber_observacao where id_titulo_receber_observacao >= 34100");
    std::string texto = "Nota Fiscal: 1000";
    for (int n = 1; n < 40; ++n)
        texto += "/" + std::to_string(1000 + n);
    EXPECT_EQ(golden::Linha(dump, 1, 12), texto.substr(0, 55));
    // The first line takes characters 0 to 54 and the second the next 111, 55 to 165; the last 46
    // of the 212 are not printed.
    EXPECT_EQ(golden::Linha(dump, 1, 13), texto.substr(55, 111));
}

TEST_F(BoletosTest, ACancelledSetUpPrintsAndWritesNothing)
{
    Confirma(false);
    EXPECT_THROW(Imprime(boletos::imprime_boletos_nota_saida_banco_do_brasil), rtl::EAbort);
    EXPECT_EQ(memoria->Bytes(), "");
    EXPECT_EQ(Gravados(), kNadaGravado);
    EXPECT_FALSE(TPrintGrid::RelatorioAberto());
    // Shows that the abort came after the dialog was really shown, not from an earlier error.
    EXPECT_EQ(janelas->setupsShown.size(), 1u);
}

TEST_F(BoletosTest, AFailureWritesNothingAndLeavesNoJob)
{
    // The second title's key cannot be read: the first one's mark goes back.
    Seleciona({34001, 34002, 34003}, 2);
    PreparaTitulosBoleto(dataset, 1500);
    // Wraps the prepared query and turns only the key of 34002 into 'x'; the other keys become
    // text because both CASE branches need one type. The ORDER BY names X's own column, not the
    // output alias, so 34002 stays second instead of sorting last as 'x'.
    dataset.SQL.SetText("SELECT X.NUMERO_PRIMEIRO_BOLETO, X.DATA_VENCIMENTO, X.DATA_EMISSAO, X.NUMERO_TITULO, X.VALOR,"
                        " X.CIDADE, X.ENDERECO, X.BAIRRO, X.CEP, X.NOME_CGC_CLIENTE, X.CNPJ, X.MORA_DIARIA,"
                        " X.CODIGO_CLIENTE_REPRESENTANTE,"
                        " CASE WHEN X.SEQUENCIAL_TITULO_RECEBER = 34002 THEN 'x'"
                        " ELSE X.SEQUENCIAL_TITULO_RECEBER::text END SEQUENCIAL_TITULO_RECEBER"
                        " FROM (" + dataset.SQL.Text() + ") X ORDER BY X.SEQUENCIAL_TITULO_RECEBER");
    // The wrapped text still contains this parameter, so it gets its value again after the SQL is
    // replaced.
    dataset.ParamByName("numero_primeiro_boleto").AsFloat(1500);
    db::TQuery* t = &dataset;
    TPrintGrid* g = &grid;
    // Called directly because Imprime would prepare the dataset again and lose the altered query.
    EXPECT_ANY_THROW(boletos::imprime_boletos_nota_saida_banco_do_brasil(t, g));
    EXPECT_EQ(memoria->Bytes(), "");
    EXPECT_EQ(Gravados(), kNadaGravado);
    EXPECT_FALSE(TPrintGrid::RelatorioAberto());
}

TEST_F(BoletosTest, AFailedOutputTakesTheMarksBack)
{
    // Replaces the memory output set in SetUp with a port that fails, so the error comes from the
    // output and not from reading the titles.
    grid.DesviaSaida(printgrid::TFormatoSaida::EscP, std::make_shared<PortaQueFalha>());
    EXPECT_ANY_THROW(Imprime(boletos::imprime_boletos_nota_saida_bradesco));
    EXPECT_EQ(Gravados(), kNadaGravado);
    EXPECT_FALSE(TPrintGrid::RelatorioAberto());
}

TEST_F(BoletosTest, APreviewWritesNothingAndCannotPrint)
{
    grid.DesviaSaida(printgrid::TFormatoSaida::Despejo, nullptr);
    janelas->setupAnswer->preview = true;
    // Has the print button pressed inside the preview, so the unchanged titles below also cover an
    // attempt to print from there.
    janelas->pressPrintInPreview = true;
    Imprime(boletos::imprime_boletos_nota_saida_real);
    // Must hold before previewButtons[0] is read, as without a preview there may be no element to
    // index.
    ASSERT_EQ(janelas->previews.size(), 1u);
    EXPECT_EQ(janelas->previewButtons[0], printgrid::Desabilitado);
    EXPECT_EQ(Gravados(), kNadaGravado);
}

TEST_F(BoletosTest, AnEmptySelectionShowsTheSetUpAndWritesNothing)
{
    // No exception is expected here: unlike a cancel, an empty selection returns normally after
    // the one dialog.
    Imprime(boletos::impressao_boleto_bexlon, {});
    EXPECT_EQ(janelas->setupsShown.size(), 1u);
    EXPECT_EQ(Gravados(), kNadaGravado);
    EXPECT_FALSE(TPrintGrid::RelatorioAberto());
}

} // namespace
} // namespace cobrancatest
