// The Dunmere plants' continuous-form stand-alone layout: the hand-over,
// 25 item-area lines on a page and the carry-forward past them (inside a
// description too), the struck boxes and the header on every page, and the
// tags its record carries.
#include <gtest/gtest.h>

#include <string>

#include "AvulsaTeste.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/SysUtils.h"
#include "print/standalone/U_Impressao_Nota_Avulsa_Dunmere_Continuo.h"
#include "tests/support/TestDatabase.h"

namespace avulsatest {
namespace {

using nota_avulsa::impressao_nota_avulsa_dunmere_continuo;
using quarion::test::Exec;
using quarion::test::Scalar;

int Paginas(const std::string& dump)
{
    int n = 0;
    for (std::size_t p = dump.find("=== page "); p != std::string::npos; p = dump.find("=== page ", p + 1))
        ++n;
    return n;
}

// The text of a line of a page, "" when it is empty.
std::string Linha(const std::string& dump, int pagina, int linha)
{
    std::size_t p = 0;
    for (int i = 0; i < pagina; ++i) {
        p = dump.find("=== page ", p + 1);
        if (p == std::string::npos)
            return {};
    }
    char marca[8];
    std::snprintf(marca, sizeof marca, "\n%03d|", linha);
    p = dump.find(marca, p);
    if (p == std::string::npos)
        return {};
    const std::size_t fim = dump.find('\n', p + 1);
    return dump.substr(p + 5, fim - p - 5);
}

class ContinuoTest : public AvulsaTest {
protected:
    // kVinte as a company 2 document with `itens` one-line items (20 to 30).
    void Itens(int itens)
    {
        Exec("update zepra_mat.nota_saida set codigo_empresa = 2 where sequencial_nota_saida = 31007;"
             "delete from zepra_mat.item_nota_servico where sequencial_item_nota_servico between 3100721 and 3100730;"
             "insert into zepra_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida,"
             "  codigo_produto, descricao, codigo_unidade_medida, quantidade, peso, valor_unitario, valor_total, icms,"
             "  codigo_situacao_tributaria)"
             " select 3100700 + i, 31007, 100 + i, 'Corte bovino nº ' || i || ' - resfriado', 'CX', i, 100, 10, 1000 + i,"
             "  12, '041' from generate_series(21, " + std::to_string(itens) + ") i");
    }
    void TearDown() override
    {
        Exec("update zepra_mat.nota_saida set codigo_empresa = 4 where sequencial_nota_saida = 31007;"
             "delete from zepra_mat.item_nota_servico where sequencial_item_nota_servico between 3100721 and 3100730;"
             "update zepra_mat.item_nota_servico set descricao = 'Corte bovino nº 20 - resfriado'"
             " where sequencial_item_nota_servico = 3100720");
        AvulsaTest::TearDown();
    }
    static std::string Total(int ate)
    {
        return Scalar("select sum(valor_total) from zepra_mat.item_nota_servico where sequencial_nota_saida = 31007"
                      " and sequencial_item_nota_servico <= " + std::to_string(3100700 + ate));
    }
};

TEST_F(ContinuoTest, TwentyFiveLinesFitAPage)
{
    Itens(25);
    const std::string dump = Imprime(impressao_nota_avulsa_dunmere_continuo, {kVinte});
    EXPECT_EQ(Paginas(dump), 1);
    EXPECT_NE(Linha(dump, 1, 52).find("125"), std::string::npos) << "the 25th item on line 52";
    EXPECT_EQ(dump.find("A TRANSPORTAR"), std::string::npos);
}

TEST_F(ContinuoTest, TheTwentySixthLineCarriesTheTotalToAPageWithItsHeader)
{
    Itens(26);
    const std::string dump = Imprime(impressao_nota_avulsa_dunmere_continuo, {kVinte});
    ASSERT_EQ(Paginas(dump), 2);
    const std::string total = rtl::FormatFloat("##,###,##0.00", std::stod(Total(25)));
    EXPECT_EQ(rtl::Trim(Linha(dump, 1, 53)), "A TRANSPORTAR....           " + total);
    EXPECT_EQ(rtl::Trim(Linha(dump, 2, 28)), "DE TRANSPORTE....           " + total);
    EXPECT_NE(Linha(dump, 2, 29).find("126"), std::string::npos);
    // The header and the number on both pages, the totals only on the last.
    for (int pagina : {1, 2}) {
        EXPECT_NE(Linha(dump, pagina, 4).find("004007"), std::string::npos) << pagina;
        EXPECT_NE(Linha(dump, pagina, 85).find("004007"), std::string::npos) << pagina;
        EXPECT_NE(Linha(dump, pagina, 13).find("Distribuidora"), std::string::npos) << pagina;
    }
    EXPECT_EQ(Linha(dump, 1, 57).find("********"), 18u);
    EXPECT_EQ(Linha(dump, 2, 57).find("*"), std::string::npos);
    EXPECT_TRUE(PaginaConfere(dump, "continuo/duas_paginas.txt"));
}

TEST_F(ContinuoTest, ABreakInsideADescriptionCarriesThatItem)
{
    Itens(25);
    Exec("update zepra_mat.item_nota_servico set descricao = repeat('Costela bovina janela ', 3)"
         " where sequencial_item_nota_servico = 3100725");
    const std::string dump = Imprime(impressao_nota_avulsa_dunmere_continuo, {kVinte});
    ASSERT_EQ(Paginas(dump), 2);
    const std::string total = rtl::FormatFloat("##,###,##0.00", std::stod(Total(25)));
    EXPECT_NE(Linha(dump, 1, 53).find(total), std::string::npos) << Linha(dump, 1, 53);
    EXPECT_NE(Linha(dump, 2, 29).find("janela"), std::string::npos) << "the description's second piece";
}

TEST_F(ContinuoTest, OnePageWithWordsTitlesAndClassifications)
{
    EXPECT_TRUE(PaginaConfere(Imprime(impressao_nota_avulsa_dunmere_continuo, {kEmpresa2}), "continuo/empresa_2.txt"));
}

TEST_F(ContinuoTest, HandsCompanies4And5Over)
{
    EXPECT_THROW(Imprime(impressao_nota_avulsa_dunmere_continuo, {kKelbrin}), rtl::EAbort);
    EXPECT_NE(Impresso().find("96 lines x"), std::string::npos);
    EXPECT_EQ(EstadoDe(kKelbrin).situacao, "I");
}

// The tag on every query and on the record's first and counter updates.
TEST_F(ContinuoTest, TheTagTravelsWithItsStatements)
{
    Exec("update zepra_mat.nota_saida set codigo_empresa = 2 where sequencial_nota_saida = 31007");
    Imprime(impressao_nota_avulsa_dunmere_continuo, {kVinte});
    const std::string preparados = Preparados();
    for (const char* texto : {"SELECT /*PRG#7962*/ NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA,",
                              "SELECT /*PRG#7962*/ decode(c.impressao_vencimento_fat",
                              "SELECT /*PRG#7962*/ V.OBSERVACAO FROM (", "SELECT /*PRG#7962*/ DISTINCT CODIGO_NATUREZA_OPERACAO",
                              "SELECT /*PRG#7962*/ DISTINCT CF.Codigo_Classificacao",
                              "UPDATE /*PRG#7962*/ ZEPRA_MAT.NOTA_SAIDA\n",
                              "UPDATE /*PRG#7962*/ ZEPRA_MAT.NOTA_SAIDA_SEQUENCIA", "UPDATE ZEPRA_FIN.TITULO_RECEBER"})
        EXPECT_NE(preparados.find(texto), std::string::npos) << texto;
    EXPECT_EQ(EstadoDe(kVinte).situacao, "I");
}

TEST(AvulsaLarguras, TheContinuousTablesStayOnTheirPage)
{
    for (const auto& o : nota_avulsa::larguras::impressao_nota_avulsa_dunmere_continuo(165))
        ADD_FAILURE() << o.block << " #" << o.index << " to column " << o.lastColumn;
}

} // namespace
} // namespace avulsatest
