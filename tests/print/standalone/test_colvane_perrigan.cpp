// The Colvane, Dresk and Heskel single-sheet stand-alone forms and the
// Perrigan form: golden pages, the hand-over of company 3, the twenty-line
// limit of each single sheet, Perrigan's sheets, number and printed mark.
// Stored rows are read from another connection.
#include <gtest/gtest.h>

#include <string>

#include "AvulsaTeste.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/SysUtils.h"
#include "platform/rtl/Utf8.h"
#include "print/standalone/U_ImpressaoNotaAvulsaDresk.h"
#include "print/standalone/U_Impressao_Nota_Avulsa_Colvane.h"
#include "print/standalone/U_Impressao_Nota_Avulsa_Heskel.h"
#include "print/standalone/U_Impressao_Nota_Avulsa_Perrigan.h"
#include "tests/support/TestDatabase.h"

namespace avulsatest {
namespace {

using nota_avulsa::ImpressaoNotaAvulsaDresk;
using nota_avulsa::impressao_nota_avulsa_colvane;
using nota_avulsa::impressao_nota_avulsa_heskel;
using nota_avulsa::impressao_nota_avulsa_perrigan;
using quarion::test::Exec;
using quarion::test::Scalar;

// The characters of a dump line from coluna (1-based), n of them.
std::string Em(const std::string& dump, int pagina, int linha, int coluna, int n)
{
    std::u32string texto = rtl::Utf8Decode(Linha(dump, pagina, linha));
    texto.resize(std::size_t(coluna - 1 + n), U' ');
    return rtl::Utf8Encode(texto.substr(std::size_t(coluna - 1), std::size_t(n)));
}

int Ocorrencias(const std::string& texto, const std::string& busca)
{
    int n = 0;
    for (std::size_t p = texto.find(busca); p != std::string::npos; p = texto.find(busca, p + 1))
        ++n;
    return n;
}

struct Forma {
    const char* nome;
    Rotina rotina;
    int titulos;           // the installments' number line
    int primeiroItem;      // the first item's line
    int totais;            // the first totals line
    int transporte;        // the carrier's line
    int adicional;         // the additional observation's first line
    int resumo;            // the summary's heading; 0: none
    int classificacoes;    // 0: none
};

const Forma kFormas[] = {
    {"Colvane", impressao_nota_avulsa_colvane, 26, 35, 61, 68, 79, 78, 85},
    {"Dresk", ImpressaoNotaAvulsaDresk, 23, 32, 58, 65, 76, 75, 82},
    {"Heskel", impressao_nota_avulsa_heskel, 27, 34, 60, 67, 79, 0, 0},
};

class ColvaneTest : public AvulsaTest {
protected:
    static void SetUpTestSuite()
    {
        AvulsaTest::SetUpTestSuite();
        Exec("insert into zepra_fis.empresa (codigo_empresa, razao_social, uf, sif)"
             "  values (3, 'Wolmer Alimentos Ltda', 'SP', '3303') on conflict do nothing;"
             "insert into zepra_mat.nota_saida_sequencia (codigo_empresa, sequencia_nota) values (3, 1999)"
             "  on conflict do nothing;"
             // The customer rows carry their address, as the Perrigan form reads them.
             "update zepra_fin.cliente c set endereco = e.endereco, numero = e.numero, bairro = e.bairro,"
             "  cidade = e.cidade, cep = e.cep, fone = e.fone, inscricao_estadual = e.rg_inscricao"
             "  from zepra_ven.entidade e where e.id_entidade = c.id_entidade;"
             "create table if not exists public.colvane_nota as"
             "  select sequencial_nota_saida, codigo_empresa, tipo_frete, observacoes_corpo, observacoes_adicionais, serie"
             "    from zepra_mat.nota_saida;"
             "create table if not exists public.colvane_item as"
             "  select sequencial_item_nota_servico, sequencial_nota_saida, descricao, codigo_situacao_tributaria"
             "    from zepra_mat.item_nota_servico;"
             "create table if not exists public.colvane_tributacao as"
             "  select id_tributacao_saida, imposto_debitado from zepra_fis.tributacao_saida");
    }
    void SetUp() override
    {
        AvulsaTest::SetUp();
        respostas->Answer(ui::mrOk);
        janelas->pressPrintInPreview = true;
    }
    void TearDown() override
    {
        Exec("update zepra_mat.nota_saida n set codigo_empresa = o.codigo_empresa, tipo_frete = o.tipo_frete,"
             "  observacoes_corpo = o.observacoes_corpo, observacoes_adicionais = o.observacoes_adicionais, serie = o.serie"
             "  from public.colvane_nota o where o.sequencial_nota_saida = n.sequencial_nota_saida;"
             "update zepra_mat.item_nota_servico i set sequencial_nota_saida = o.sequencial_nota_saida,"
             "  descricao = o.descricao, codigo_situacao_tributaria = o.codigo_situacao_tributaria"
             "  from public.colvane_item o where o.sequencial_item_nota_servico = i.sequencial_item_nota_servico;"
             "update zepra_fis.tributacao_saida t set imposto_debitado = o.imposto_debitado"
             "  from public.colvane_tributacao o where o.id_tributacao_saida = t.id_tributacao_saida;"
             "delete from zepra_fis.tributacao_saida where id_tributacao_saida > 900000;"
             "delete from zepra_ven.item_grupo_icms where id_item_grupo_icms > 900");
        AvulsaTest::TearDown();
    }
    // A tax-group observation for the items of tax situation '041'.
    static void Observacao(int id, const std::string& texto)
    {
        Exec("insert into zepra_ven.item_grupo_icms (id_item_grupo_icms, codigo_grupo_icms, sequencial_categoria_pedido,"
             " regiao, codigo_situacao_tributaria, observacao, regime_ricms_decreto_49113)"
             " values (" + std::to_string(id) + ", 1, 10, 1, '041', '" + texto + "', 0)");
    }
    // Stops, or not, with the limit's message; what reached the job.
    std::string Executa(Rotina rotina, const std::vector<int>& notas, bool& abortou)
    {
        abortou = false;
        try {
            return Imprime(rotina, notas);
        } catch (const rtl::EAbort&) {
            abortou = true;
            return Impresso();
        }
    }
};

TEST_F(ColvaneTest, GoldenPages)
{
    struct Caso {
        const char* golden;
        Rotina rotina;
        int nota;
    };
    const Caso casos[] = {
        // Five titles, a 120-character description, CIF freight, body and
        // additional observations, a tax-group observation, two summary rows.
        {"colvane/empresa_4.txt", impressao_nota_avulsa_colvane, kFardel},
        {"dresk/empresa_4.txt", ImpressaoNotaAvulsaDresk, kFardel},
        {"heskel/empresa_4.txt", impressao_nota_avulsa_heskel, kFardel},
        // No carrier: a blank name.
        {"heskel/sem_transportadora.txt", impressao_nota_avulsa_heskel, kFardelSeis},
        {"colvane/nove_classificacoes.txt", impressao_nota_avulsa_colvane, kNoveClassificacoes},
        {"perrigan/empresa_4.txt", impressao_nota_avulsa_perrigan, kFardel},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.golden);
        TearDown();
        SetUp();
        EXPECT_TRUE(PaginaConfere(Imprime(c.rotina, {c.nota}), c.golden));
        EXPECT_EQ(EstadoDe(c.nota).situacao, "I");
    }
}

// The record: state 'I', the titles renumbered, the counter at the number;
// a reprint changes nothing.
TEST_F(ColvaneTest, EachFormRecordsWhatItPrints)
{
    for (const Forma& f : kFormas) {
        SCOPED_TRACE(f.nome);
        TearDown();
        SetUp();
        Imprime(f.rotina, {kFardel, kImpressa});
        EXPECT_EQ(EstadoDe(kFardel).situacao, "I");
        EXPECT_EQ(EstadoDe(kFardel).titulos, "4001-1,4001-2,4001-3,4001-4,4001-5");
        EXPECT_EQ(Contador(4), "4001");
        EXPECT_EQ(EstadoDe(kImpressa).titulos, "4321-1,4321-2");
        EXPECT_EQ(janelas->setupsShown.size(), 1u);
        EXPECT_TRUE(respostas->Shown().empty()) << "no print dialog";
    }
}

// A selection whose highest company is 3 prints whole in the Wolmer
// layout (its dialog, no set-up, its number at 5/100); nothing of the
// first form is written and the run ends silently.
TEST_F(ColvaneTest, CompanyThreeGoesToWolmer)
{
    for (const Forma& f : kFormas) {
        SCOPED_TRACE(f.nome);
        TearDown();
        SetUp();
        Exec("update zepra_mat.nota_saida set codigo_empresa = 3 where sequencial_nota_saida = 31003;"
             "update zepra_mat.nota_saida set codigo_empresa = 2 where sequencial_nota_saida = 31004");
        bool abortou = false;
        const std::string dump = Executa(f.rotina, {kEmpresa2, kEmpresa6}, abortou);
        EXPECT_TRUE(abortou);
        ASSERT_EQ(Paginas(dump), 2);
        EXPECT_EQ(Em(dump, 1, 5, 100, 6), "002001");
        EXPECT_EQ(Em(dump, 2, 5, 100, 6), "006001");
        EXPECT_TRUE(janelas->setupsShown.empty());
        EXPECT_EQ(EstadoDe(kEmpresa2).situacao, "I");
        EXPECT_EQ(EstadoDe(kEmpresa6).situacao, "I");
        EXPECT_EQ(Contador(3), "2001");
    }
}

// Twenty counted lines print; one more description, body or tax-group
// observation piece stops the run before anything of the document is
// written; the line after the items is free. An earlier document of the
// run goes out with its record.
TEST_F(ColvaneTest, TheTwentyLineLimit)
{
    struct Caso {
        const char* nome;
        const char* sql;
        bool para;
    };
    const Caso casos[] = {
        {"20 one-line items", nullptr, false},
        {"a second description piece", "update zepra_mat.item_nota_servico set descricao = repeat('x', 46)"
                                       " where sequencial_item_nota_servico = 3100705", true},
        {"a body observation piece", "update zepra_mat.nota_saida set observacoes_corpo = 'Entrega agendada.'"
                                     " where sequencial_nota_saida = 31007", true},
        {"a tax-group observation piece", "insert into zepra_ven.item_grupo_icms (id_item_grupo_icms, codigo_grupo_icms,"
                                          " sequencial_categoria_pedido, regiao, codigo_situacao_tributaria, observacao,"
                                          " regime_ricms_decreto_49113) values (901, 1, 10, 1, '041', 'Diferido.', 0)",
         true},
        {"19 items and a body piece: the line after the items is free",
         "update zepra_mat.item_nota_servico set sequencial_nota_saida = 31008"
         " where sequencial_item_nota_servico = 3100720;"
         "update zepra_mat.nota_saida set observacoes_corpo = 'Entrega agendada.' where sequencial_nota_saida = 31007",
         false},
    };
    for (const Forma& f : kFormas) {
        for (const Caso& c : casos) {
            SCOPED_TRACE(std::string(f.nome) + ": " + c.nome);
            TearDown();
            SetUp();
            if (c.sql)
                Exec(c.sql);
            bool abortou = false;
            const std::string dump = Executa(f.rotina, {kFardel, kVinte}, abortou);
            EXPECT_EQ(abortou, c.para);
            EXPECT_EQ(EstadoDe(kFardel).situacao, "I");
            if (c.para) {
                ASSERT_EQ(respostas->Shown().size(), 1u);
                EXPECT_EQ(respostas->Shown()[0].text, "A nota possui mais itens que o permitido!");
                EXPECT_EQ(Paginas(dump), 1) << "nothing of the stopped document";
                EXPECT_EQ(EstadoDe(kVinte).situacao, "");
                EXPECT_EQ(Contador(4), "4001");
            } else {
                EXPECT_TRUE(respostas->Shown().empty());
                ASSERT_EQ(Paginas(dump), 2);
                EXPECT_EQ(EstadoDe(kVinte).situacao, "I");
                const int itens = c.sql ? 19 : 20;
                EXPECT_NE(Linha(dump, 2, f.primeiroItem + itens - 1).find("Corte bovino"), std::string::npos);
                if (c.sql) {
                    EXPECT_EQ(Em(dump, 2, f.primeiroItem + itens, 20, 17), "Entrega agendada.");
                }
            }
        }
    }
}

// Five titles print four; a CIF invoice shows "0,00" for its freight, a
// FOB one the freight; the summary's heading stands above every row; nine
// classifications print eight.
TEST_F(ColvaneTest, TitlesFreightSummaryAndClassifications)
{
    for (const Forma& f : kFormas) {
        SCOPED_TRACE(f.nome);
        TearDown();
        SetUp();
        Exec("insert into zepra_fis.tributacao_saida (id_tributacao_saida, sequencial_nota_saida, tipo_imposto,"
             " tipo_tributacao, codigo_natureza_operacao, base_calculo, aliquota, imposto_debitado, observacao, contador)"
             " values (900001, 31001, 1, 1, 5103, 100.00, 4, 4.00, 'Terceira linha', 3)");
        std::string dump = Imprime(f.rotina, {kFardel});
        EXPECT_EQ(rtl::Trim(Em(dump, 1, f.titulos, 139, 20)), "000000-4") << Linha(dump, 1, f.titulos);
        EXPECT_EQ(dump.find("000000-5"), std::string::npos);
        EXPECT_EQ(rtl::Trim(Em(dump, 1, f.totais + 3, 23, 10)), "0,00");
        if (f.resumo) {
            EXPECT_EQ(Em(dump, 1, f.resumo, 97, 8), "Nat. Op.");
            for (int l = 1; l <= 3; ++l)
                EXPECT_NE(rtl::Trim(Em(dump, 1, f.resumo + l, 98, 7)), "") << l;
            EXPECT_EQ(rtl::Trim(Em(dump, 1, f.resumo + 4, 98, 60)), "");
        } else {
            EXPECT_EQ(dump.find("Nat. Op."), std::string::npos);
        }
        TearDown();
        SetUp();
        Exec("update zepra_mat.nota_saida set tipo_frete = 'F' where sequencial_nota_saida = 31001");
        dump = Imprime(f.rotina, {kFardel});
        EXPECT_EQ(rtl::Trim(Em(dump, 1, f.totais + 3, 23, 10)), "150,00");
        TearDown();
        SetUp();
        dump = Imprime(f.rotina, {kNoveClassificacoes});
        if (f.classificacoes) {
            EXPECT_EQ(Em(dump, 1, f.classificacoes, 91, 11), "01-02011000");
            EXPECT_EQ(Em(dump, 1, f.classificacoes + 1, 139, 11), "08-02018000");
            EXPECT_EQ(dump.find("09-02019000"), std::string::npos);
        } else {
            EXPECT_EQ(dump.find("01-02011000"), std::string::npos);
        }
    }
}

// The additional observation in six pieces of 70 from the form's line; a
// 450-character one loses its last 30.
TEST_F(ColvaneTest, TheAdditionalObservation)
{
    for (const Forma& f : kFormas) {
        SCOPED_TRACE(f.nome);
        TearDown();
        SetUp();
        Exec("update zepra_mat.nota_saida set observacoes_adicionais ="
             " substr(repeat('abcdefghij', 44) || 'ZZZZZZZZZZ', 1, 450) where sequencial_nota_saida = 31003");
        const std::string dump = Imprime(f.rotina, {kEmpresa2});
        std::string pedaco;
        for (int i = 0; i < 7; ++i)
            pedaco += "abcdefghij";
        for (int p = 0; p < 6; ++p)
            EXPECT_EQ(Em(dump, 1, f.adicional + p, 12, 70), pedaco) << p;
        EXPECT_EQ(rtl::Trim(Em(dump, 1, f.adicional + 6, 12, 70)), "");
        EXPECT_EQ(dump.find("ZZ"), std::string::npos);
    }
}

// Heskel's carrier name is a blank without a carrier where the others
// print "O PROPRIO"; its ICMS base is 0 when the invoice has no ICMS value.
TEST_F(ColvaneTest, HeskelsCarrierAndBase)
{
    for (const Forma& f : kFormas) {
        SCOPED_TRACE(f.nome);
        TearDown();
        SetUp();
        const bool heskel = f.rotina == impressao_nota_avulsa_heskel;
        std::string dump = Imprime(f.rotina, {kFardelSeis});
        EXPECT_EQ(rtl::Trim(Em(dump, 1, f.transporte, 12, 20)), heskel ? "" : "O PROPRIO");
        TearDown();
        SetUp();
        Exec("update zepra_fis.tributacao_saida set imposto_debitado = 0 where sequencial_nota_saida = 31003");
        const std::string base = rtl::FormatFloat("###,###,##0.00", std::stod(Scalar("select zepra_fis.base_icms(31003)")));
        dump = Imprime(f.rotina, {kEmpresa2});
        EXPECT_EQ(rtl::Trim(Em(dump, 1, f.totais, 23, 14)), heskel ? "0,00" : base);
    }
}

TEST(ColvaneLarguras, TheTablesStayOnTheirPage)
{
    for (const auto& o : nota_avulsa::larguras::impressao_nota_avulsa_colvane(165))
        ADD_FAILURE() << "Colvane: " << o.block << " #" << o.index << " to column " << o.lastColumn;
    for (const auto& o : nota_avulsa::larguras::ImpressaoNotaAvulsaDresk(165))
        ADD_FAILURE() << "Dresk: " << o.block << " #" << o.index << " to column " << o.lastColumn;
    for (const auto& o : nota_avulsa::larguras::impressao_nota_avulsa_heskel(165))
        ADD_FAILURE() << "Heskel: " << o.block << " #" << o.index << " to column " << o.lastColumn;
    for (const auto& o : nota_avulsa::larguras::impressao_nota_avulsa_perrigan(140))
        ADD_FAILURE() << "Perrigan: " << o.block << " #" << o.index << " to column " << o.lastColumn;
}

// --- Perrigan ----------------------------------------------------------------

class PerriganTest : public ColvaneTest {
protected:
    // The items of an invoice without tax-group observations.
    static void SemObservacoes(int nota)
    {
        Exec("update zepra_mat.item_nota_servico set codigo_situacao_tributaria = '041' where sequencial_nota_saida = "
             + std::to_string(nota));
    }
    static std::string Marca(int nota)
    {
        return Scalar("select coalesce(situacao, '-') || coalesce(serie, '-') from zepra_mat.nota_saida"
                      " where sequencial_nota_saida = " + std::to_string(nota));
    }
};

// Fifteen one-line items: fourteen on the first sheet (21 to 34), the
// carried total on 36, the boxes struck and the number on the stub; the
// brought-forward total on the second sheet's line 20 and the fifteenth
// item on 21.
TEST_F(PerriganTest, FifteenItemsOverTwoSheets)
{
    SemObservacoes(kQuinze);
    const std::string dump = Imprime(impressao_nota_avulsa_perrigan, {kQuinze});
    ASSERT_EQ(Paginas(dump), 2);
    for (int i = 1; i <= 14; ++i)
        EXPECT_EQ(rtl::Trim(Em(dump, 1, 20 + i, 1, 8)), std::to_string(100 + i)) << i;
    EXPECT_EQ(rtl::Trim(Linha(dump, 1, 35)), "");
    const std::string total = rtl::FormatFloat(
        "##,###,##0.00", std::stod(Scalar("select sum(valor_total) from zepra_mat.item_nota_servico"
                                          " where sequencial_nota_saida = 31071 and codigo_produto <= 114")));
    EXPECT_EQ(rtl::Trim(Em(dump, 1, 36, 28, 40)), "A TRANSPORTAR....    " + total);
    EXPECT_EQ(Em(dump, 1, 42, 14, 6), "******");
    EXPECT_EQ(Em(dump, 1, 51, 127, 7), "*******");
    EXPECT_EQ(Em(dump, 1, 63, 124, 4), "1071");
    const std::string trazido = rtl::FormatFloat("###,###,##0.00", std::stod(Scalar(
        "select sum(valor_total) from zepra_mat.item_nota_servico where sequencial_nota_saida = 31071"
        " and codigo_produto <= 114")));
    EXPECT_EQ(rtl::Trim(Em(dump, 2, 20, 10, 40)), "DE TRANSPORTE .....  " + trazido);
    EXPECT_EQ(rtl::Trim(Em(dump, 2, 21, 1, 8)), "115");
    EXPECT_EQ(Linha(dump, 2, 42).find("******"), std::string::npos) << "the last sheet's totals";
    EXPECT_EQ(Em(dump, 2, 3, 124, 4), "1071");
    EXPECT_TRUE(PaginaConfere(dump, "perrigan/quinze_itens.txt"));
}

// A tax-group observation after a blank line, at 17 cpi: one of 60
// characters as 55 and 5.
TEST_F(PerriganTest, ATaxGroupObservationOfSixtyCharacters)
{
    SemObservacoes(kEmpresa2);
    const std::string texto = "Base de calculo reduzida conforme artigo 39 do Anexo II - RICMS";
    Observacao(901, texto.substr(0, 60));
    const std::string dump = Imprime(impressao_nota_avulsa_perrigan, {kEmpresa2});
    EXPECT_EQ(rtl::Trim(Em(dump, 1, 21, 1, 8)), "101");
    EXPECT_EQ(rtl::Trim(Linha(dump, 1, 22)), "");
    EXPECT_EQ(Em(dump, 1, 23, 7, 56), texto.substr(0, 55) + " ");
    EXPECT_EQ(Em(dump, 1, 24, 7, 6), texto.substr(55, 5) + " ");
    EXPECT_EQ(rtl::Trim(Linha(dump, 1, 25)), "");
}

// The number as stored, its last six characters; with controla_formulario
// 1 the mark alone, otherwise with series 'U'; reprints and invoices of
// any origin print and are marked.
TEST_F(PerriganTest, TheNumberAndTheMark)
{
    struct Caso {
        const char* nome;
        const char* controla;
        int nota;
        const char* numero;
        const char* marca;
    };
    const Caso casos[] = {
        {"controla_formulario 1", "1", kEmpresa2, "2001", "I-"},
        {"controla_formulario 0", "0", kEmpresa2, "2001", "IU"},
        {"controla_formulario null", "null", kEmpresa2, "2001", "IU"},
        {"seven digits", "1", kEmpresa6, "234567", "I-"},
        {"a reprint", "0", kImpressa, "4321", "IU"},
        {"not a stand-alone invoice", "1", kOutraOrigem, "4041", "I-"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TearDown();
        SetUp();
        Exec(std::string("update zepra.config_zepra set controla_formulario = ") + c.controla + ";"
             "update zepra_mat.nota_saida set nota_saida = 1234567 where sequencial_nota_saida = 31004");
        const std::string dump = Imprime(impressao_nota_avulsa_perrigan, {c.nota});
        ASSERT_EQ(Paginas(dump), 1);
        EXPECT_EQ(rtl::Trim(Em(dump, 1, 3, 124, 10)), c.numero);
        EXPECT_EQ(rtl::Trim(Em(dump, 1, 63, 124, 10)), c.numero);
        EXPECT_EQ(Marca(c.nota), c.marca);
        EXPECT_EQ(Contador(4), "3999") << "no counter moves";
        Exec("update zepra_mat.nota_saida set nota_saida = 6001 where sequencial_nota_saida = 31004");
    }
}

// Each invoice's mark is one unit with its pages: a failure in the second
// (another workstation holds its row) leaves the first marked and printed,
// the second neither, and the job closed.
TEST_F(PerriganTest, AFailureInTheSecondInvoice)
{
    PGconn* outra = quarion::test::Connect();
    Exec(outra, "begin; select * from zepra_mat.nota_saida where sequencial_nota_saida = 31004 for update");
    Exec(Conexao(), "set lock_timeout = '300ms'");
    EXPECT_ANY_THROW(Imprime(impressao_nota_avulsa_perrigan, {kEmpresa2, kEmpresa6}));
    Exec(Conexao(), "set lock_timeout = 0");
    Exec(outra, "rollback");
    EXPECT_FALSE(TPrintGrid::RelatorioAberto());
    EXPECT_EQ(Paginas(Impresso()), 1);
    EXPECT_EQ(Marca(kEmpresa2), "IU");
    EXPECT_EQ(Marca(kEmpresa6), "--");
}

// Every written line counts: fifteen items of four description pieces run
// over every sheet they need, and two observations after twelve items
// (fourteen rows) do not reach the body observation's line; nothing is
// written between the item area and the totals but the carried total.
TEST_F(PerriganTest, TheAreaNeverRunsIntoTheTotals)
{
    struct Caso {
        const char* nome;
        int nota;
        int folhas;
    };
    const Caso casos[] = {
        {"15 items of four pieces", kQuinze, 5},
        {"12 items and two observations", kTreze, 2},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TearDown();
        SetUp();
        SemObservacoes(c.nota);
        if (c.nota == kQuinze) {
            Exec("update zepra_mat.item_nota_servico set descricao = 'Item ' || codigo_produto || ' ' || repeat('y', 194)"
                 " where sequencial_nota_saida = 31071");
        } else {
            Exec("update zepra_mat.item_nota_servico set sequencial_nota_saida = 31023"
                 " where sequencial_item_nota_servico = 3102213");
            Observacao(901, "Primeira observacao.");
            Observacao(902, "Segunda observacao.");
        }
        const std::string dump = Imprime(impressao_nota_avulsa_perrigan, {c.nota});
        ASSERT_EQ(Paginas(dump), c.folhas);
        for (int p = 1; p <= c.folhas; ++p) {
            for (int l = 35; l <= 41; ++l) {
                const std::string linha = rtl::Trim(Linha(dump, p, l));
                if (p < c.folhas && linha.rfind("A TRANSPORTAR", 0) == 0)
                    continue;
                EXPECT_EQ(linha, "") << "page " << p << " line " << l;
            }
        }
        if (c.nota == kQuinze) {
            for (int i = 101; i <= 115; ++i)
                EXPECT_EQ(Ocorrencias(dump, "Item " + std::to_string(i) + " "), 1) << i;
            EXPECT_EQ(Ocorrencias(dump, std::string(50, 'y')), 15 * 3);
        } else {
            EXPECT_EQ(Ocorrencias(dump, "Primeira observacao."), 1);
            EXPECT_EQ(Ocorrencias(dump, "Segunda observacao."), 1);
        }
    }
}

} // namespace
} // namespace avulsatest
