// The Tornabys service invoice on the stand-alone fixture: the host's
// queries over its own selection (CHAVE 3), whole pages against golden pages
// (a company customer on a rural property, a natural person with a long body
// text), the item lines' page break, the description's pieces, the body
// text's lines, the tax line without a tax row, and the electronic-invoice
// mark (checked from another connection) for a print, a preview, a cancel
// and a failure.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AvulsaTeste.h"
#include "platform/rtl/SysUtils.h"
#include "print/standalone/U_ImpressaoNotaSaidaAvulsaServicoTornabys.h"
#include "tests/support/TestDatabase.h"

namespace avulsatest {
namespace {

using nota_avulsa::impressao_nota_saida_avulsa_servico_Tornabys;
using quarion::test::Exec;
using quarion::test::Scalar;


// The 1-based column where texto starts on a page line, 0 when it is not there.
int Coluna(const std::string& linha, const std::string& texto)
{
    const std::size_t p = linha.find(texto);
    return p == std::string::npos ? 0 : rtl::Length(linha.substr(0, p)) + 1;
}

class TornabysTest : public AvulsaTest {
protected:
    void SetUp() override
    {
        AvulsaTest::SetUp();
        Exec("update zepra_nfe.nota_fiscal set situacao = 'P'");
    }

    // The host's selection of service invoices and the run on its form.
    std::string ImprimeServico(const std::vector<int>& notas)
    {
        std::string chaves;
        for (int n : notas)
            chaves += (chaves.empty() ? "" : ", ") + std::string("(") + std::to_string(n) + ", 3)";
        Exec(Conexao(), "delete from zepra.clausula_in;"
                        + (chaves.empty() ? std::string() : "insert into zepra.clausula_in (numero, chave) values " + chaves));
        impressao_nota_saida_avulsa_servico_Tornabys(form.get(), &form->PrintGrid);
        return Impresso();
    }

    static std::string Marcas()
    {
        return Scalar("select string_agg(situacao, '' order by id_nota_fiscal) from zepra_nfe.nota_fiscal");
    }
};

TEST_F(TornabysTest, ACompanyOnARuralProperty)
{
    const std::string dump = ImprimeServico({kServicoPropriedade});
    EXPECT_TRUE(PaginaConfere(dump, "tornabys_servico/propriedade.txt"));
    EXPECT_EQ(form->PrintGrid.TamanhoQteLinhas, 64);
    EXPECT_EQ(form->PrintGrid.TamanhoQteColunas, 165);
    EXPECT_EQ(form->PrintGrid.TamanhoQteLPP, printgrid::Oito);
    EXPECT_EQ(Marcas(), "APP");
}

// Lines 22 to 45 take 24 item lines: the 24th item's description goes on at
// line 22 of a new page under the header, its amounts there.
TEST_F(TornabysTest, ItemsPastLine45GoOnUnderANewHeader)
{
    const std::string dump = ImprimeServico({kServicoDuasPaginas});
    EXPECT_TRUE(PaginaConfere(dump, "tornabys_servico/duas_paginas.txt"));
    ASSERT_EQ(Paginas(dump), 2);
    EXPECT_EQ(Coluna(Linha(dump, 1, 45), "Servico 24 com"), 31);
    EXPECT_EQ(Coluna(Linha(dump, 2, 22), "na seguinte do mesmo documento"), 31);
    EXPECT_EQ(Coluna(Linha(dump, 2, 22), "2.400,00"), 152);
    EXPECT_EQ(Coluna(Linha(dump, 2, 13), "4102"), 140);
}

TEST_F(TornabysTest, DescriptionPiecesBodyLinesAndTaxLine)
{
    std::string dump = ImprimeServico({kServicoPropriedade});
    // 169 characters: 84, 84 and 1.
    EXPECT_EQ(rtl::Length(rtl::TrimRight(Linha(dump, 1, 23).substr(30, 84))), 84);
    EXPECT_EQ(rtl::Length(rtl::TrimRight(Linha(dump, 1, 24).substr(30))), 84);
    EXPECT_EQ(rtl::Trim(Linha(dump, 1, 25).substr(30, 10)), "x");
    EXPECT_EQ(Coluna(Linha(dump, 1, 25), "450,00"), 154) << "the amounts on the last piece's line";
    EXPECT_EQ(Coluna(Linha(dump, 1, 22), "012"), 24) << "a quantity";
    EXPECT_EQ(Coluna(Linha(dump, 1, 23), "450,5"), 22) << "the weight of an item in KG";
    EXPECT_EQ(Coluna(Linha(dump, 1, 47), "Servico de abate"), 2);
    EXPECT_EQ(Coluna(Linha(dump, 1, 54), "1.530,00"), 30);
    EXPECT_EQ(Coluna(Linha(dump, 1, 54), "005"), 52) << "the ISS row, not the ICMS one";

    TearDown();
    SetUp();
    dump = ImprimeServico({kServicoSemImposto});
    EXPECT_EQ(rtl::Trim(Linha(dump, 1, 22).substr(0, 30)), "000903") << "a zero quantity leaves column 20 empty";
    EXPECT_EQ(Coluna(Linha(dump, 1, 54), "0,00"), 33) << "no tax row: zeros";
    EXPECT_EQ(Coluna(Linha(dump, 1, 54), "000"), 52);
}

TEST_F(TornabysTest, ABodyTextWithCarriageReturnsTakesALineEach)
{
    const std::string dump = ImprimeServico({kServicoDuasPaginas});
    EXPECT_EQ(Coluna(Linha(dump, 2, 47), "Primeira linha do corpo"), 2);
    EXPECT_EQ(Coluna(Linha(dump, 2, 48), "Segunda linha"), 2);
    EXPECT_EQ(Coluna(Linha(dump, 2, 49), "Terceira e ultima"), 2);
}

TEST_F(TornabysTest, SeveralInvoicesInOneJobEachOnItsPages)
{
    const std::string dump = ImprimeServico({kServicoPropriedade, kServicoSemImposto});
    EXPECT_EQ(Paginas(dump), 2);
    EXPECT_EQ(Coluna(Linha(dump, 2, 13), "4103"), 140);
    EXPECT_EQ(Marcas(), "APA");
}

// A preview marks nothing and cannot be printed; a cancelled set-up prints
// and marks nothing; a failure marks nothing and leaves no job.
TEST_F(TornabysTest, PreviewCancelAndFailureMarkNothing)
{
    // Preview as the set-up dialog chose it.
    janelas->setupAnswer->preview = true;
    EXPECT_EQ(Paginas(ImprimeServico({kServicoPropriedade})), 1);
    EXPECT_EQ(form->PrintGrid.OpcoesPreview.BotaoImprimir, printgrid::Desabilitado);
    EXPECT_EQ(Marcas(), "PPP");

    TearDown();
    SetUp();
    janelas->setupAnswer.reset();
    EXPECT_THROW(ImprimeServico({kServicoPropriedade}), rtl::EAbort);
    EXPECT_EQ(Impresso(), "");
    EXPECT_EQ(Marcas(), "PPP");
    EXPECT_FALSE(TPrintGrid::RelatorioAberto());

    TearDown();
    SetUp();
    form->Q_Tributacao.SQL.SetText("SELECT * FROM ZEPRA_FIS.NAO_EXISTE WHERE 1 = :SEQUENCIAL_NOTA_SAIDA");
    EXPECT_ANY_THROW(ImprimeServico({kServicoPropriedade}));
    EXPECT_EQ(Marcas(), "PPP");
    EXPECT_FALSE(TPrintGrid::RelatorioAberto());
}

TEST(TornabysLarguras, TheTablesStayOnThePage)
{
    for (const auto& o : nota_avulsa::larguras::impressao_nota_saida_avulsa_servico_Tornabys())
        ADD_FAILURE() << o.block << " #" << o.index << " to column " << o.lastColumn;
}

} // namespace
} // namespace avulsatest
