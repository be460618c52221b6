// The Wolmer stand-alone layout: goods and services in their own areas,
// each carried over further pages with its own amount, a service text
// over several pages, the withheld income tax, a last goods row held back
// for the services, the observation limit, the preview and the dialog.
#include <gtest/gtest.h>

#include <QObject>

#include <string>

#include "AvulsaTeste.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/SysUtils.h"
#include "print/standalone/U_Impressao_Nota_Avulsa_Wolmer.h"
#include "tests/support/TestDatabase.h"

namespace avulsatest {
namespace {

using nota_avulsa::impressao_nota_avulsa_wolmer;
using quarion::test::Exec;
using quarion::test::Scalar;

class WolmerTest : public AvulsaTest {
protected:
    static void SetUpTestSuite()
    {
        AvulsaTest::SetUpTestSuite();
        Exec("create table if not exists public.wolmer_itens as"
             " select sequencial_item_nota_servico, tipo, descricao, valor_total, irrf from zepra_mat.item_nota_servico");
    }
    void SetUp() override
    {
        AvulsaTest::SetUp();
        respostas->Answer(ui::mrOk);
        janelas->pressPrintInPreview = true;
    }
    void TearDown() override
    {
        Exec("update zepra_mat.item_nota_servico i set tipo = o.tipo, descricao = o.descricao,"
             "       valor_total = o.valor_total, irrf = o.irrf"
             "  from public.wolmer_itens o where o.sequencial_item_nota_servico = i.sequencial_item_nota_servico;"
             "delete from zepra_ven.item_grupo_icms where id_item_grupo_icms > 900;"
             "update zepra_ven.entidade set rg_inscricao = '110.042.490.114' where id_entidade = 501");
        AvulsaTest::TearDown();
    }
    // The document's items: goods first, then services, the rest of no kind.
    static void Itens(int nota, int bens, int servicos)
    {
        const std::string base = std::to_string(nota * 100);
        Exec("update zepra_mat.item_nota_servico set tipo = case"
             " when sequencial_item_nota_servico <= " + base + " + " + std::to_string(bens) + " then 'P'"
             " when sequencial_item_nota_servico <= " + base + " + " + std::to_string(bens + servicos) + " then 'S'"
             " else 'X' end where sequencial_nota_saida = " + std::to_string(nota));
    }
    static std::string Item(int nota, int i) { return std::to_string(nota * 100 + i); }
};

TEST_F(WolmerTest, GoldenPages)
{
    struct Caso {
        const char* golden;
        int nota;
        int bens;       // -1: the fixture's items, all goods
        int servicos;
    };
    const Caso casos[] = {
        // A 120-character description, CIF freight, observations, two summary rows.
        {"wolmer/empresa_4.txt", kFardel, -1, 0},
        {"wolmer/dez_e_cinco.txt", kVinte, 10, 5},
        {"wolmer/duas_paginas.txt", kVinte, 11, 9},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.golden);
        TearDown();
        SetUp();
        // A registration of 15 characters runs into a continued header's
        // time at column 114, as the form places them: a short one there.
        if (c.servicos > 5)
            Exec("update zepra_ven.entidade set rg_inscricao = '1100424' where id_entidade = 501");
        if (c.bens >= 0) {
            Itens(c.nota, c.bens, c.servicos);
            Exec("update zepra_mat.item_nota_servico set irrf = 1.5 where sequencial_item_nota_servico = "
                 + Item(c.nota, c.bens + 1));
        }
        EXPECT_TRUE(PaginaConfere(Imprime(impressao_nota_avulsa_wolmer, {c.nota}), c.golden));
        EXPECT_EQ(EstadoDe(c.nota).situacao, "I");
    }
}

// Ten goods lines and five service lines a page; each area carries its own
// amount, the goods from line 26 of the next page, the services from 52.
TEST_F(WolmerTest, TheTwoAreas)
{
    struct Caso {
        const char* nome;
        int bens;
        int servicos;
        int paginas;
        int bensPagina1;       // goods rows on the first page
        int servicosPagina1;   // service rows on the first page
    };
    const Caso casos[] = {
        {"10 goods, 5 services", 10, 5, 1, 10, 5},
        {"11 goods", 11, 0, 2, 10, 0},
        {"goods only, 19: nine below the carry-in line", 19, 0, 2, 10, 0},
        {"services only, 12", 0, 12, 3, 0, 5},
        {"11 goods, 9 services", 11, 9, 2, 10, 5},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TearDown();
        SetUp();
        Itens(kVinte, c.bens, c.servicos);
        const std::string dump = Imprime(impressao_nota_avulsa_wolmer, {kVinte});
        ASSERT_EQ(Paginas(dump), c.paginas);
        std::string primeira;
        for (int l = 1; l <= 100; ++l)
            primeira += Linha(dump, 1, l) + "\n";
        EXPECT_EQ(Ocorrencias(primeira, "Corte bovino"), c.bensPagina1 + c.servicosPagina1);
        for (int i = 1; i <= c.bens + c.servicos; ++i)
            EXPECT_EQ(Ocorrencias(dump, "Corte bovino no " + std::to_string(i) + " "), 1) << i;
        if (c.bens > 0) {
            EXPECT_NE(Linha(dump, 1, 30).find("Corte bovino no 1 "), std::string::npos);
        }
        if (c.servicos > 0) {
            EXPECT_NE(Linha(dump, 1, 52).find("Corte bovino no " + std::to_string(c.bens + 1) + " "), std::string::npos)
                << Linha(dump, 1, 52);
        }
        if (c.paginas == 1) {
            EXPECT_EQ(dump.find("A TRANSPORTAR"), std::string::npos);
            continue;
        }
        if (c.bens > 10) {
            EXPECT_EQ(rtl::Trim(Linha(dump, 1, 40)).substr(0, 13), "A TRANSPORTAR") << Linha(dump, 1, 40);
            EXPECT_EQ(rtl::Trim(Linha(dump, 2, 26)).substr(0, 13), "DE TRANSPORTE") << Linha(dump, 2, 26);
            EXPECT_NE(Linha(dump, 2, 27).find("Corte bovino no 11 "), std::string::npos);
        }
        if (c.servicos > 5) {
            EXPECT_EQ(rtl::Trim(Linha(dump, 1, 57)).substr(0, 13), "A TRANSPORTAR") << Linha(dump, 1, 57);
            EXPECT_EQ(rtl::Trim(Linha(dump, 2, 52)).substr(0, 13), "DE TRANSPORTE") << Linha(dump, 2, 52);
        }
        // A page left: its boxes struck, its number on the stub, the time in the next header.
        EXPECT_NE(Linha(dump, 1, 66).find("********"), std::string::npos);
        EXPECT_NE(Linha(dump, 1, 69).find("004007") , std::string::npos) << Linha(dump, 1, 69);
        EXPECT_EQ(Linha(dump, c.paginas, 66).find("********"), std::string::npos);
        EXPECT_EQ(Linha(dump, 2, 19).size() > 113, true);
    }
}

// A service text of six pieces: three on the first page's last lines, the
// rest on the next page without its amounts again; the withheld tax of
// each row, summed.
TEST_F(WolmerTest, LongServicesAndTheWithheldTax)
{
    Itens(kVinte, 0, 5);
    Exec("update zepra_mat.item_nota_servico set descricao = repeat('Desossa e porcionamento ', 17)"
         " where sequencial_item_nota_servico = " + Item(kVinte, 3) + ";"
         "update zepra_mat.item_nota_servico set irrf = 1.5 where sequencial_item_nota_servico in ("
         + Item(kVinte, 1) + ", " + Item(kVinte, 2) + ")");
    const std::string dump = Imprime(impressao_nota_avulsa_wolmer, {kVinte});
    EXPECT_EQ(Ocorrencias(dump, "Imposto de Renda Retido na Fonte 2% : "), 2) << "1.5 as \"#0\"";
    const auto valor = [](int i) {
        return std::stod(Scalar("select valor_total from zepra_mat.item_nota_servico where sequencial_item_nota_servico = "
                                + Item(kVinte, i)));
    };
    EXPECT_NE(dump.find("2% : " + rtl::FormatFloat("###,###,##0.00", valor(1) * 0.015 + valor(2) * 0.015)),
              std::string::npos);
    ASSERT_EQ(Paginas(dump), 2);
    EXPECT_EQ(Ocorrencias(dump, rtl::FormatFloat("###,###,##0.00", valor(3))), 1) << "its amounts once";
    // Page 2: the amount brought forward, then the description's fourth piece.
    EXPECT_EQ(rtl::Trim(Linha(dump, 2, 52)).substr(0, 13), "DE TRANSPORTE") << Linha(dump, 2, 52);
    EXPECT_EQ(Linha(dump, 2, 53).find("Desossa"), 19u) << Linha(dump, 2, 53);
    for (int i : {1, 2, 4, 5})
        EXPECT_EQ(Ocorrencias(dump, "Corte bovino no " + std::to_string(i) + " "), 1) << i;
}

// The last goods row waits while more than twelve service rows are left;
// the services area fills meanwhile and every row is written once.
TEST_F(WolmerTest, AHeldBackGoodsRowLetsTheServicesGoOn)
{
    Itens(kVinte, 1, 13);
    const std::string dump = Imprime(impressao_nota_avulsa_wolmer, {kVinte});
    ASSERT_GE(Paginas(dump), 2);
    for (int i = 1; i <= 14; ++i)
        EXPECT_EQ(Ocorrencias(dump, "Corte bovino no " + std::to_string(i) + " "), 1) << i;
    EXPECT_EQ(Linha(dump, 1, 30).find("Corte bovino no 1 "), std::string::npos) << "held back on the first page";
}

// No goods amount yet at the change: no goods carry lines, the next page's
// goods from line 26; the services still carry theirs.
TEST_F(WolmerTest, NothingCarriedInTheGoodsArea)
{
    Itens(kVinte, 11, 6);
    Exec("update zepra_mat.item_nota_servico set valor_total = 0 where sequencial_nota_saida = "
         + std::to_string(kVinte) + " and sequencial_item_nota_servico <= " + Item(kVinte, 10));
    const std::string dump = Imprime(impressao_nota_avulsa_wolmer, {kVinte});
    ASSERT_EQ(Paginas(dump), 2);
    EXPECT_EQ(Linha(dump, 1, 40).find("A TRANSPORTAR"), std::string::npos) << Linha(dump, 1, 40);
    EXPECT_NE(Linha(dump, 2, 26).find("Corte bovino no 11 "), std::string::npos) << Linha(dump, 2, 26);
    EXPECT_EQ(Ocorrencias(dump, "A TRANSPORTAR"), 1) << "the services' only";
    EXPECT_EQ(rtl::Trim(Linha(dump, 2, 52)).substr(0, 13), "DE TRANSPORTE");
}

// Another plant's layout hands company 3 over with its own owner: the run
// is the same, the owner only owning its queries.
TEST_F(WolmerTest, AnyCallerGetsTheSameRun)
{
    QObject dono;
    Exec(Conexao(), "delete from zepra.clausula_in where chave = 0;"
                    "insert into zepra.clausula_in (numero, chave) values (" + std::to_string(kFardel) + ", 0)");
    impressao_nota_avulsa_wolmer(&dono, &form->PrintGrid);
    EXPECT_TRUE(PaginaConfere(Impresso(), "wolmer/empresa_4.txt"));
    EXPECT_EQ(EstadoDe(kFardel).situacao, "I");
}

// Twenty observation lines print; twenty-one stop the document with the limit's message.
TEST_F(WolmerTest, TwentyObservationLines)
{
    struct Caso {
        int notas;      // extra tax-group notes of three lines each
        bool para;
    };
    for (const Caso& c : {Caso{6, false}, Caso{7, true}}) {
        SCOPED_TRACE(c.notas);
        TearDown();
        SetUp();
        Exec("insert into zepra_ven.item_grupo_icms (id_item_grupo_icms, codigo_grupo_icms, sequencial_categoria_pedido,"
             " regiao, codigo_situacao_tributaria, observacao, regime_ricms_decreto_49113)"
             " select 900 + n, 1, 10, 1, '000', 'Nota ' || n || ' ' || repeat('z', 390), 0"
             " from generate_series(1, " + std::to_string(c.notas) + ") n");
        if (c.para) {
            EXPECT_THROW(Imprime(impressao_nota_avulsa_wolmer, {kQuinze}), rtl::EAbort);
            EXPECT_EQ(EstadoDe(kQuinze).situacao, "");
            ASSERT_FALSE(respostas->Shown().empty());
            EXPECT_EQ(respostas->Shown().back().text, "A nota possui mais itens que o permitido!");
        } else {
            const std::string dump = Imprime(impressao_nota_avulsa_wolmer, {kQuinze});
            EXPECT_EQ(Ocorrencias(dump, "Nota "), 6);
            EXPECT_EQ(EstadoDe(kQuinze).situacao, "I");
        }
    }
}

TEST_F(WolmerTest, TheDialogFirstNoSetUpAndThePreview)
{
    form->PrintGrid.DesviaSaida(printgrid::TFormatoSaida::Despejo, nullptr);
    janelas->pressPrintInPreview = false;
    Imprime(impressao_nota_avulsa_wolmer, {kDoze});
    EXPECT_TRUE(janelas->setupsShown.empty());
    EXPECT_EQ(janelas->previews.size(), 1u);
    EXPECT_TRUE(form->PrintGrid.OpcoesPreview.Preview);
    EXPECT_EQ(form->PrintGrid.TamanhoQteLinhas, 100);
    TearDown();
    AvulsaTest::SetUp();
    respostas->Answer(ui::mrCancel);
    EXPECT_EQ(Imprime(impressao_nota_avulsa_wolmer, {kDoze}), "");
    EXPECT_FALSE(TPrintGrid::RelatorioAberto());
    EXPECT_EQ(EstadoDe(kDoze).situacao, "");
}

TEST(AvulsaLarguras, TheWolmerTablesStayOnTheirPage)
{
    for (const auto& o : nota_avulsa::larguras::impressao_nota_avulsa_wolmer(165))
        ADD_FAILURE() << o.block << " #" << o.index << " to column " << o.lastColumn;
}

} // namespace
} // namespace avulsatest
