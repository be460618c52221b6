// The two-area goods-and-services forms. Wolmer: goods and services in
// their own areas, each carried over further pages with its own amount, a
// service text over several pages, the withheld income tax, a last goods
// row held back for the services, the observation limit, the preview and
// the dialog. Sarvick on the same areas: goods only, services only and
// mixed, the discount rows, a goods area over two pages, long
// descriptions, six installments of seven, a held-back goods row, free
// goods rows, the fiscal and tax observations, its record.
#include <gtest/gtest.h>

#include <QObject>

#include <string>

#include "AvulsaTeste.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/SysUtils.h"
#include "print/standalone/U_Impressao_Nota_Avulsa_Sarvick.h"
#include "print/standalone/U_Impressao_Nota_Avulsa_Wolmer.h"
#include "tests/support/TestDatabase.h"

namespace avulsatest {
namespace {

using nota_avulsa::impressao_nota_avulsa_sarvick;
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

class SarvickTest : public WolmerTest {
protected:
    void TearDown() override
    {
        Exec("delete from zepra_mat.nota_saida_desconto where sequencial_nota_saida between 31000 and 31999;"
             "delete from zepra_mat.observacao_imposto;"
             "delete from zepra_ven.item_grupo_icms where sequencial_categoria_pedido = 11;"
             "update zepra_mat.nota_saida set sequencial_categoria_pedido = 10 where sequencial_nota_saida = 31007;"
             "delete from zepra_fis.tributacao_saida where id_tributacao_saida > 9400000;"
             "update zepra_mat.nota_saida n set nota_saida = o.numero from public.avulsa_nota o"
             " where o.k = n.sequencial_nota_saida");
        WolmerTest::TearDown();
    }
    std::string Sarvick(const std::vector<int>& notas) { return Imprime(impressao_nota_avulsa_sarvick, notas); }
    static void Desconto(int nota, const char* tipo, double percentual, double valor)
    {
        static int id = 0;
        Exec("insert into zepra_mat.nota_saida_desconto (id_nota_saida_desconto, sequencial_nota_saida, tipo,"
             " percentual, valor) values (" + std::to_string(++id + nota * 10) + ", " + std::to_string(nota) + ", '"
             + tipo + "', " + std::to_string(percentual) + ", " + std::to_string(valor) + ")");
    }
    static std::string Em(const std::string& dump, int pagina, int linha, int coluna, int largura)
    {
        return rtl::Trim(rtl::Copy(Linha(dump, pagina, linha), coluna, largura));
    }
    static bool TemServicos(const std::string& dump, int pagina)
    {
        return !Em(dump, pagina, 48, 84, 10).empty() || !Em(dump, pagina, 53, 84, 10).empty();
    }
};

TEST_F(SarvickTest, GoldenPages)
{
    struct Caso {
        const char* golden;
        int nota;
        int bens;       // -1: the fixture's items, all goods
        int servicos;
    };
    const Caso casos[] = {
        // A 120-character description, five titles, body and additional observations.
        {"sarvick/empresa_4.txt", kFardel, -1, 0},
        {"sarvick/mista.txt", kVinte, 6, 4},
        {"sarvick/duas_paginas.txt", kVinte, 13, 14},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.golden);
        TearDown();
        SetUp();
        if (c.bens >= 0)
            Itens(c.nota, c.bens, c.servicos);
        if (c.servicos > 0) {
            Desconto(c.nota, "ES", 2.5, 31.4);
            Exec("insert into zepra_fis.tributacao_saida (id_tributacao_saida, sequencial_nota_saida, tipo_imposto,"
                 " codigo_natureza_operacao, imposto_debitado) values (9400001, " + std::to_string(c.nota)
                 + ", 11, 5101, 42.17)");
        }
        EXPECT_TRUE(PaginaConfere(Sarvick({c.nota}), c.golden));
        EXPECT_EQ(EstadoDe(c.nota).situacao, "I");
    }
}

// Goods only, services only and both: each area from its first line, the
// body observation after the goods (or after the services on each page that
// prints services), the services total and ISS only with services.
TEST_F(SarvickTest, GoodsServicesOrBoth)
{
    struct Caso {
        const char* nome;
        int bens;
        int servicos;
        int linhaCorpo;   // where the body observation starts on page 1; 0: nowhere
    };
    const Caso casos[] = {
        {"goods only", 5, 0, 32},
        {"services only", 0, 5, 48},
        {"both", 5, 5, 32},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TearDown();
        SetUp();
        Itens(kVinte, c.bens, c.servicos);
        Exec("update zepra_mat.nota_saida set observacoes_corpo = 'Entrega agendada.' where sequencial_nota_saida = "
             + std::to_string(kVinte));
        const std::string dump = Sarvick({kVinte});
        ASSERT_EQ(Paginas(dump), 1);
        for (int i = 1; i <= c.bens + c.servicos; ++i)
            EXPECT_EQ(Ocorrencias(dump, "Corte bovino no " + std::to_string(i) + " "), 1) << i;
        if (c.bens > 0) {
            EXPECT_EQ(Coluna(dump, 1, 26, "Corte bovino no 1 "), 8) << Linha(dump, 1, 26);
        }
        if (c.servicos > 0) {
            EXPECT_EQ(Coluna(dump, 1, 42, "Corte bovino no " + std::to_string(c.bens + 1) + " "), 5)
                << Linha(dump, 1, 42);
        }
        EXPECT_EQ(Coluna(dump, 1, c.linhaCorpo, "Entrega agendada."), 7) << Linha(dump, 1, c.linhaCorpo);
        EXPECT_EQ(Ocorrencias(dump, "Entrega agendada."), 1);
        EXPECT_EQ(TemServicos(dump, 1), c.servicos > 0);
        EXPECT_EQ(dump.find("A TRANSPORTAR"), std::string::npos);
    }
}

// A discount row: among the goods only when the document has no services
// (with services it still takes its line); among the services one line
// below the services line, its first 36 characters.
TEST_F(SarvickTest, DiscountRows)
{
    struct Caso {
        const char* nome;
        int servicos;
    };
    for (const Caso& c : {Caso{"without services", 0}, Caso{"with services", 2}}) {
        SCOPED_TRACE(c.nome);
        TearDown();
        SetUp();
        Itens(kVinte, 3, c.servicos);
        Desconto(kVinte, "PR", 5, 123.45);
        Exec("update zepra_mat.nota_saida set observacoes_corpo = 'Entrega agendada.' where sequencial_nota_saida = "
             + std::to_string(kVinte));
        const std::string dump = Sarvick({kVinte});
        if (c.servicos == 0) {
            EXPECT_EQ(Coluna(dump, 1, 29, "DESCONTO PROMOCIONAL"), 8) << Linha(dump, 1, 29);
            EXPECT_EQ(Em(dump, 1, 29, 74, 10), "5,00%");
            EXPECT_EQ(Em(dump, 1, 29, 84, 10), "123,45");
            EXPECT_EQ(Ocorrencias(dump, "DESCONTO PROMOCIONAL"), 1);
        } else {
            // The goods' discount takes line 29 unwritten; the services' is
            // one line below the line after the two services.
            EXPECT_EQ(rtl::Trim(Linha(dump, 1, 29)), "");
            EXPECT_EQ(Coluna(dump, 1, 45, "DESCONTO PROMOCIONAL"), 8) << Linha(dump, 1, 45);
            // The percentage's sign is under the total's first column, as the form places them.
            EXPECT_EQ(Em(dump, 1, 45, 65, 10), "5,00");
            EXPECT_EQ(Em(dump, 1, 45, 74, 10), "123,45");
            EXPECT_EQ(Ocorrencias(dump, "DESCONTO PROMOCIONAL"), 1);
        }
        // The body observation below the goods area's next line, after the discount's.
        EXPECT_EQ(Coluna(dump, 1, 31, "Entrega agendada."), 7) << Linha(dump, 1, 31);
    }
}

// Thirteen goods lines: twelve on the first page with the carried amount
// and the struck boxes, the thirteenth below the amount brought forward.
// Free rows carry nothing, and each page still takes twelve: the count of
// goods lines starts again at every page change.
TEST_F(SarvickTest, ThirteenGoodsLines)
{
    struct Caso {
        const char* nome;
        bool gratis;
    };
    for (const Caso& c : {Caso{"priced", false}, Caso{"free", true}}) {
        SCOPED_TRACE(c.nome);
        TearDown();
        SetUp();
        Itens(kVinte, c.gratis ? 20 : 13, 0);
        if (c.gratis)
            Exec("update zepra_mat.item_nota_servico set valor_total = 0 where sequencial_nota_saida = "
                 + std::to_string(kVinte));
        const std::string dump = Sarvick({kVinte});
        ASSERT_EQ(Paginas(dump), 2);
        EXPECT_NE(Linha(dump, 1, 37).find("Corte bovino no 12 "), std::string::npos) << Linha(dump, 1, 37);
        EXPECT_EQ(Em(dump, 1, 58, 8, 6), "******");
        EXPECT_EQ(Em(dump, 1, 84, 87, 6), "4007");
        EXPECT_EQ(Em(dump, 1, 3, 86, 6), "004007");
        EXPECT_EQ(Em(dump, 2, 3, 86, 6), "004007");
        if (!c.gratis) {
            EXPECT_EQ(Coluna(dump, 1, 38, "A TRANSPORTAR....    "), 28) << Linha(dump, 1, 38);
            EXPECT_EQ(Coluna(dump, 2, 26, "DE TRANSPORTE ..... "), 2) << Linha(dump, 2, 26);
            EXPECT_NE(Linha(dump, 2, 27).find("Corte bovino no 13 "), std::string::npos) << Linha(dump, 2, 27);
            EXPECT_EQ(Em(dump, 2, 84, 87, 6), "004007");
            EXPECT_NE(Em(dump, 2, 58, 82, 14), "******");
        } else {
            EXPECT_EQ(dump.find("A TRANSPORTAR"), std::string::npos);
            EXPECT_EQ(dump.find("DE TRANSPORTE"), std::string::npos);
            EXPECT_NE(Linha(dump, 2, 26).find("Corte bovino no 13 "), std::string::npos) << Linha(dump, 2, 26);
            EXPECT_NE(Linha(dump, 2, 33).find("Corte bovino no 20 "), std::string::npos) << Linha(dump, 2, 33);
        }
        for (int i = 1; i <= (c.gratis ? 20 : 13); ++i)
            EXPECT_EQ(Ocorrencias(dump, "Corte bovino no " + std::to_string(i) + " "), 1) << i;
    }
}

// A goods description of 230 characters: five lines of 45, the rest dropped;
// a service's of 100: three lines at column 5.
TEST_F(SarvickTest, LongDescriptions)
{
    Itens(kVinte, 2, 1);
    std::string texto;
    for (int i = 0; texto.size() < 225; ++i)
        texto += std::string(1, char('a' + i % 26));
    texto += "ZZZZZ";
    Exec("update zepra_mat.item_nota_servico set descricao = '" + texto + "' where sequencial_item_nota_servico = "
         + Item(kVinte, 1) + ";"
         "update zepra_mat.item_nota_servico set descricao = repeat('s', 100) where sequencial_item_nota_servico = "
         + Item(kVinte, 3));
    const std::string dump = Sarvick({kVinte});
    for (int p = 0; p < 5; ++p)
        EXPECT_EQ(Em(dump, 1, 26 + p, 8, 45), texto.substr(45 * p, 45)) << p;
    EXPECT_EQ(dump.find("ZZZZZ"), std::string::npos) << "characters 226 onward dropped";
    EXPECT_NE(Linha(dump, 1, 31).find("Corte bovino no 2 "), std::string::npos) << Linha(dump, 1, 31);
    EXPECT_EQ(Em(dump, 1, 42, 5, 45), std::string(45, 's'));
    EXPECT_EQ(Em(dump, 1, 43, 5, 45), std::string(45, 's'));
    EXPECT_EQ(Em(dump, 1, 44, 5, 45), std::string(10, 's'));
}

// Six of seven and more installments print, with the payment condition;
// each value's blanks cover its date's last two digits, as the form places them.
TEST_F(SarvickTest, SixInstallmentsOfTwelve)
{
    Exec("insert into zepra_ven.condicao_pagamento (codigo_condicao_pagamento, sequencial_condicao_pagamento, descricao)"
         " values (9301, 9301, '28/56/84 DIAS') on conflict do nothing;"
         "update zepra_mat.nota_saida set sequencial_condicao_pagamento = 9301 where sequencial_nota_saida = "
         + std::to_string(kLostara));
    const std::string dump = Sarvick({kLostara});
    EXPECT_EQ(Coluna(dump, 1, 21, "Condicao.:28/56/84 DIAS"), 1) << Linha(dump, 1, 21);
    struct Lugar {
        int linha;
        int coluna;
    };
    const Lugar lugares[] = {{21, 28}, {22, 28}, {21, 51}, {22, 51}, {21, 74}, {22, 74}};
    for (int p = 0; p < 6; ++p) {
        const std::string data = Scalar("select to_char(data_vencimento, 'DD/MM/YYYY') from zepra_fin.titulo_receber"
                                        " where sequencial_titulo_receber = " + std::to_string(3000000 + kLostara * 20 + p + 1));
        EXPECT_EQ(Coluna(dump, 1, lugares[p].linha, data.substr(0, 8)), lugares[p].coluna) << p;
    }
    const std::string setima = Scalar("select to_char(data_vencimento, 'DD/MM/YYYY') from zepra_fin.titulo_receber"
                                      " where sequencial_titulo_receber = " + std::to_string(3000000 + kLostara * 20 + 7));
    EXPECT_EQ(dump.find(setima.substr(0, 8)), std::string::npos);
    Exec("update zepra_mat.nota_saida set sequencial_condicao_pagamento = null");
}

// One goods row and thirteen services: the goods row waits while more than
// twelve services are left, and the run still ends with every item printed.
TEST_F(SarvickTest, OneShortGoodsRowAndThirteenServicesFinish)
{
    Itens(kVinte, 1, 13);
    const std::string dump = Sarvick({kVinte});
    ASSERT_EQ(Paginas(dump), 2);
    for (int i = 1; i <= 14; ++i)
        EXPECT_EQ(Ocorrencias(dump, "Corte bovino no " + std::to_string(i) + " "), 1) << i;
    EXPECT_EQ(EstadoDe(kVinte).situacao, "I");
}

// The fiscal observation from line 70: the category's tax-group
// observations chained with "/", whole up to 48 characters, else in pieces
// of 45 at 12 cpi; without them the additional observation. The tax
// observations of the document's natures follow; a failing query of theirs
// prints the rest.
TEST_F(SarvickTest, FiscalAndTaxObservations)
{
    Exec("insert into zepra_ven.categoria_pedido (sequencial_categoria_pedido, descricao, ativa)"
         " values (11, 'Venda avulsa diferida', 1) on conflict do nothing");
    struct Caso {
        const char* nome;
        const char* grupo;      // the category's observations; null: none
        const char* adicional;
        std::vector<std::string> linhas;   // lines 70 on from column 7
    };
    const std::string longa = std::string(45, 'a') + std::string(45, 'b') + std::string(10, 'c');
    const Caso casos[] = {
        {"two group observations", "Diferimento parcial.", nullptr,
         {"Diferimento parcial./Isento.", "ICMS " + std::string(41, 't'), std::string(19, 't')}},
        {"the additional one, long", nullptr, "x",
         {std::string(45, 'a'), std::string(45, 'b'), std::string(10, 'c'), "ICMS " + std::string(41, 't')}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TearDown();
        SetUp();
        Itens(kVinte, 2, 0);
        Exec("update zepra_mat.nota_saida set sequencial_categoria_pedido = 11, observacoes_adicionais = "
             + (c.adicional ? "'" + longa + "'" : std::string("null")) + " where sequencial_nota_saida = "
             + std::to_string(kVinte));
        if (c.grupo)
            Exec(std::string("insert into zepra_ven.item_grupo_icms (id_item_grupo_icms, codigo_grupo_icms,"
                             " sequencial_categoria_pedido, regiao, codigo_situacao_tributaria, observacao,"
                             " regime_ricms_decreto_49113) values (901, 1, 11, 1, '041', '")
                 + c.grupo + "', 0), (902, 2, 11, 1, '000', 'Isento.', 0)");
        Exec("insert into zepra_mat.observacao_imposto (id_observacao_imposto, sequencial_natureza_operacao,"
             " codigo_tipo_imposto, observacao) values (1, 5101, 1, 'ICMS ' || repeat('t', 60))"
             " on conflict do nothing");
        const std::string dump = Sarvick({kVinte});
        for (std::size_t k = 0; k < c.linhas.size(); ++k) {
            const int linha = 70 + int(k);
            const std::string texto = Em(dump, 1, linha, 7, 60);
            // Group observations come in no fixed order.
            if (k == 0 && c.grupo)
                EXPECT_TRUE(texto == c.linhas[0] || texto == "Isento./Diferimento parcial.") << texto;
            else
                EXPECT_EQ(texto, c.linhas[k]) << linha;
        }
    }

    TearDown();
    SetUp();
    Itens(kVinte, 2, 0);
    // Another workstation holds the table past the lock time-out.
    PGconn* outra = quarion::test::Connect();
    Exec(outra, "begin; lock table zepra_mat.observacao_imposto in access exclusive mode");
    Exec(Conexao(), "set lock_timeout = '300ms'");
    const std::string dump = Sarvick({kVinte});
    Exec(Conexao(), "set lock_timeout = 0");
    Exec(outra, "rollback");
    EXPECT_EQ(Em(dump, 1, 84, 87, 6), "004007");
    EXPECT_EQ(EstadoDe(kVinte).situacao, "I");
}

// The record: state 'I' with the stored number, the titles renumbered, the
// counter untouched, read from another connection; a document printed before
// prints its number and is not recorded again. A number of seven digits
// prints whole on top, its last six on a continued page's stub.
TEST_F(SarvickTest, TheRecordKeepsTheStoredNumber)
{
    PGconn* outra = quarion::test::Connect();
    Itens(kVinte, 13, 0);
    Exec("update zepra_mat.nota_saida set nota_saida = 1234567 where sequencial_nota_saida = " + std::to_string(kVinte));
    const std::string dump = Sarvick({kVinte, kImpressa});
    EXPECT_EQ(Em(dump, 1, 3, 86, 8), "1234567");
    EXPECT_EQ(Em(dump, 1, 84, 87, 8), "234567");
    EXPECT_EQ(Scalar(outra, "select nota_saida::bigint || ' ' || situacao from zepra_mat.nota_saida"
                            " where sequencial_nota_saida = " + std::to_string(kVinte)),
              "1234567 I");
    EXPECT_EQ(EstadoDe(kVinte).titulos, "1234567-1");
    EXPECT_EQ(EstadoDe(kImpressa).titulos, "4321-1,4321-2");
    EXPECT_NE(dump.find("004321"), std::string::npos);
    EXPECT_EQ(Scalar(outra, "select sequencia_nota::bigint from zepra_mat.nota_saida_sequencia where codigo_empresa = 4"),
              "3999");
}

// The dialog before anything else; no set-up; the preview and the page.
TEST_F(SarvickTest, TheDialogAndThePreview)
{
    form->PrintGrid.Tag = 7;
    Sarvick({kDoze});
    EXPECT_EQ(form->PrintGrid.Tag, 0) << "the job closes with Tag 0";
    EXPECT_TRUE(janelas->setupsShown.empty());
    EXPECT_TRUE(form->PrintGrid.OpcoesPreview.Preview);
    EXPECT_EQ(form->PrintGrid.TamanhoQteLinhas, 88);
    EXPECT_EQ(form->PrintGrid.TamanhoQteColunas, 166);
    EXPECT_EQ(form->PrintGrid.FonteTamanhoPadrao, printgrid::S12cpp);
    EXPECT_EQ(form->PrintGrid.TamanhoQteLPP, printgrid::Oito);
    TearDown();
    AvulsaTest::SetUp();
    respostas->Answer(ui::mrCancel);
    form->PrintGrid.Tag = 7;
    EXPECT_EQ(Sarvick({kDoze}), "");
    EXPECT_EQ(form->PrintGrid.Tag, 7) << "a refused dialog leaves the grid untouched";
    EXPECT_FALSE(TPrintGrid::RelatorioAberto());
    EXPECT_EQ(EstadoDe(kDoze).situacao, "");
}

TEST(AvulsaLarguras, TheSarvickTablesStayOnTheirPage)
{
    for (const auto& o : nota_avulsa::larguras::impressao_nota_avulsa_sarvick())
        ADD_FAILURE() << o.block << " #" << o.index << " to column " << o.lastColumn;
}

} // namespace
} // namespace avulsatest
