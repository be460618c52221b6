// The Harvel and Sorbel stand-alone layouts: their golden pages, the
// hand-over of company 6, the print dialog, the sheets carried over with
// their item kinds, the Sorbel due dates and special-regime notes, and a
// full sheet that always goes on to the next one.
#include <gtest/gtest.h>

#include <string>

#include "AvulsaTeste.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/SysUtils.h"
#include "print/standalone/U_Impressao_Nota_Avulsa_Harvel.h"
#include "print/standalone/U_Impressao_Nota_Avulsa_Sorbel.h"
#include "tests/support/TestDatabase.h"

namespace avulsatest {
namespace {

using nota_avulsa::impressao_nota_avulsa_harvel;
using quarion::test::Exec;
using quarion::test::Scalar;

// The tests below rewrite fixture rows directly. The suite set-up keeps copies of the columns they
// change, and each TearDown writes them back, so the cases can run in any order and call the pair
// by hand between them.
class HarvelTest : public AvulsaTest {
protected:
    static void SetUpTestSuite()
    {
        AvulsaTest::SetUpTestSuite();
        // With "if not exists" a copy left by an earlier run is kept and not refreshed. A change
        // to the fixture's items, notes or additional observations therefore needs these tables
        // dropped, or TearDown brings the old values back.
        Exec("create table if not exists public.harvel_itens as"
             " select sequencial_item_nota_servico, tipo, descricao, quantidade from zepra_mat.item_nota_servico;"
             "create table if not exists public.harvel_notas as"
             " select id_item_grupo_icms, observacao from zepra_ven.item_grupo_icms;"
             "create table if not exists public.harvel_adicionais as"
             " select sequencial_nota_saida, observacoes_adicionais from zepra_mat.nota_saida");
    }
    void SetUp() override
    {
        AvulsaTest::SetUp();
        // Both layouts ask through the print dialog before they open a job. One answer is queued,
        // enough for one run, so a test that prints twice resets in between.
        respostas->Answer(ui::mrOk);
    }
    // This also runs at the start of each case, before anything has changed, so every statement
    // must do no harm on untouched rows. The link row is deleted before the title it names. The
    // regime flags go back to fixed values, 0 for the groups and null for the customers, and not
    // to a saved copy.
    void TearDown() override
    {
        // The items, titles, companies and regime flags the tests change, as the fixture has them.
        Exec("update zepra_mat.item_nota_servico i set tipo = o.tipo, descricao = o.descricao, quantidade = o.quantidade"
             "  from public.harvel_itens o where o.sequencial_item_nota_servico = i.sequencial_item_nota_servico;"
             "delete from zepra_fin.relacionamento_titulo_receber where sequencial_titulo_receber = 3620082;"
             "delete from zepra_fin.titulo_receber where sequencial_titulo_receber = 3620082;"
             "update zepra_ven.item_grupo_icms g set regime_ricms_decreto_49113 = 0, observacao = o.observacao"
             "  from public.harvel_notas o where o.id_item_grupo_icms = g.id_item_grupo_icms;"
             "update zepra_mat.nota_saida n set observacoes_adicionais = o.observacoes_adicionais"
             "  from public.harvel_adicionais o where o.sequencial_nota_saida = n.sequencial_nota_saida;"
             "update zepra_fin.cliente set regime_ricms_decreto_49113 = null;"
             "update zepra_mat.nota_saida n set codigo_empresa = d.empresa"
             "  from public.avulsa_nota d where d.k = n.sequencial_nota_saida and n.codigo_empresa <> d.empresa");
        AvulsaTest::TearDown();
    }
    // The run over the selection, a hand-over's silent abort taken: the dump.
    std::string ImprimeHarvel(const std::vector<int>& notas)
    {
        // The caller gets the dump in both cases and cannot tell whether a hand-over took place.
        // Tests that care about the abort call Imprime themselves inside EXPECT_THROW.
        try {
            return Imprime(impressao_nota_avulsa_harvel, notas);
        } catch (const rtl::EAbort&) {
            return Impresso();
        }
    }
    // The total of the invoice's first `ate` items; soProdutos: of its product items only.
    static double Total(int nota, int ate, bool soProdutos = true)
    {
        // An item's key is the invoice's key times 100 plus its position: for 31022 and the first
        // 12 items the limit is 3102212. The product filter looks at unit and type only, while the
        // layout also treats quantity 0 and descriptions over 200 characters as non-products, so
        // use it on invoices without such items. With no matching item the result is 0.
        return std::stod(Scalar("select coalesce(sum(valor_total), 0) from zepra_mat.item_nota_servico"
                                " where sequencial_nota_saida = " + std::to_string(nota)
                                + (soProdutos ? " and codigo_unidade_medida <> '0' and tipo = 'P'" : "")
                                + " and sequencial_item_nota_servico <= " + std::to_string(nota * 100 + ate)));
    }
};

TEST_F(HarvelTest, GoldenPages)
{
    struct Caso {
        const char* golden;
        int nota;
    };
    const Caso casos[] = {
        // Company 4 stays here: notes, CIF freight, body and additional observations, two summary rows.
        {"harvel/empresa_4.txt", kFardel},
        // Company 6 goes to Sorbel.
        {"sorbel/empresa_6.txt", kEmpresa6},
        {"sorbel/duas_folhas.txt", kSorbelCatorze},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.golden);
        TearDown();
        SetUp();
        // Sorbel's pages are reached through Harvel too: the run starts here and company 6 takes
        // it across.
        EXPECT_TRUE(PaginaConfere(ImprimeHarvel({c.nota}), c.golden));
    }
}

TEST_F(HarvelTest, CompanySixHandsTheWholeSelectionToSorbel)
{
    struct Caso {
        const char* nome;
        std::vector<int> notas;
        bool abort;
        int colunaMarca;     // the exit mark's column: whose layout printed
    };
    const Caso casos[] = {
        {"company 6 with a company 2 document: Sorbel prints both", {kEmpresa2, kEmpresa6}, true, 108},
        {"company 4 with a company 2 document: Harvel's own", {kEmpresa2, kFardel}, false, 106},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TearDown();
        SetUp();
        std::string dump;
        if (c.abort) {
            // The target prints the whole selection first; the abort then ends Harvel's own run,
            // so the pages are already there when it is caught.
            EXPECT_THROW(Imprime(impressao_nota_avulsa_harvel, c.notas), rtl::EAbort);
            dump = Impresso();
        } else {
            dump = Imprime(impressao_nota_avulsa_harvel, c.notas);
        }
        ASSERT_EQ(Paginas(dump), int(c.notas.size()));
        for (int pagina = 1; pagina <= Paginas(dump); ++pagina)
            EXPECT_EQ(Coluna(dump, pagina, 4, "XX"), c.colunaMarca) << pagina;
        EXPECT_NE(dump.find("66 lines x 166"), std::string::npos);
        // If Harvel asked before looking at the companies, a hand-over would show the dialog
        // twice.
        ASSERT_EQ(respostas->Shown().size(), 1u) << "one print dialog, the target's";
        EXPECT_EQ(respostas->Shown()[0].form, "PrintDialog1");
        // Harvel shows the set-up dialog, Sorbel does not.
        EXPECT_EQ(janelas->setupsShown.size(), c.abort ? 0u : 1u);
        for (int n : c.notas)
            EXPECT_EQ(EstadoDe(n).situacao, "I");
    }
}

TEST_F(HarvelTest, ARefusedPrintDialogOpensNothingAndRecordsNothing)
{
    struct Caso {
        const char* nome;
        int nota;
        bool abort;          // Sorbel returns, Harvel then ends silently
    };
    const Caso casos[] = {{"Harvel", kFardel, false}, {"Sorbel after the hand-over", kEmpresa6, true}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TearDown();
        // The base set-up is called on purpose: HarvelTest's own would queue an OK ahead of the
        // Cancel, and the dialog would take that one.
        AvulsaTest::SetUp();
        respostas->Answer(ui::mrCancel);
        if (c.abort)
            EXPECT_THROW(Imprime(impressao_nota_avulsa_harvel, {c.nota}), rtl::EAbort);
        else
            Imprime(impressao_nota_avulsa_harvel, {c.nota});
        EXPECT_EQ(Impresso(), "");
        EXPECT_FALSE(form->PrintGrid.RelatorioAberto()) << "no job opened";
        EXPECT_TRUE(janelas->setupsShown.empty());
        EXPECT_EQ(EstadoDe(c.nota).situacao, "");
        // The counters still stand where the fixture put them, so no number was taken: the refusal
        // comes before the numbering.
        EXPECT_EQ(Contador(c.abort ? 6 : 4), c.abort ? "5999" : "3999");
    }
}

// Twelve item lines fit the first sheet; the thirteenth carries the total
// of the product items written to line 21 of the second.
TEST_F(HarvelTest, TwelveLinesFitASheet)
{
    std::string dump = Imprime(impressao_nota_avulsa_harvel, {kDoze});
    EXPECT_EQ(Paginas(dump), 1);
    EXPECT_EQ(dump.find("A TRANSPORTAR"), std::string::npos);
    EXPECT_EQ(Coluna(dump, 1, 31, "112"), 6) << "the 12th item on line 31";
    TearDown();
    SetUp();
    dump = Imprime(impressao_nota_avulsa_harvel, {kTreze});
    ASSERT_EQ(Paginas(dump), 2);
    const double total = Total(kTreze, 12);
    EXPECT_EQ(Coluna(dump, 1, 32, "A TRANSPORTAR....    " + rtl::FormatFloat("##,###,##0.00", total)), 28)
        << Linha(dump, 1, 32);
    EXPECT_EQ(Coluna(dump, 2, 21, "DE TRANSPORTE .....  " + rtl::FormatFloat("###,###,##0.00", total)), 10)
        << Linha(dump, 2, 21);
    EXPECT_EQ(Coluna(dump, 2, 22, "113"), 6) << "the 13th item on line 22";
    // The sheet left: struck boxes and the number at its foot; the totals on the last.
    EXPECT_EQ(Coluna(dump, 1, 39, "******"), 12);
    EXPECT_EQ(Coluna(dump, 1, 62, "007022"), 142);
    // Coluna gives 0 when the text is not on the line. The last sheet has real totals in place of
    // the asterisks, and the sheet before it has no total line.
    EXPECT_EQ(Coluna(dump, 2, 39, "******"), 0);
    EXPECT_NE(Linha(dump, 2, 61).find("Valor Total: "), std::string::npos);
    EXPECT_EQ(Linha(dump, 1, 61), "");
    for (int pagina : {1, 2})
        EXPECT_EQ(Coluna(dump, pagina, 4, "007022"), 144) << pagina;
    EXPECT_TRUE(PaginaConfere(dump, "harvel/duas_folhas.txt"));
}

TEST_F(HarvelTest, ItemKinds)
{
    struct Caso {
        const char* nome;
        const char* sql;      // on kEmpresa2's one item
        // Whether the item prints as a product: with its amount, and with its description in
        // pieces of 40 instead of 140.
        bool produto;
    };
    // "Contrafile " has 11 characters, so 18 repeats make 198. With "ab" the description has 200
    // and the item is still a product; with "abc" it has 201 and no longer is.
    const Caso casos[] = {
        {"a product", "update zepra_mat.item_nota_servico set descricao = repeat('Contrafile ', 18) || 'ab'"
                      " where sequencial_nota_saida = 31003", true},
        {"quantity 0", "update zepra_mat.item_nota_servico set quantidade = 0 where sequencial_nota_saida = 31003",
         false},
        {"TIPO 'S'", "update zepra_mat.item_nota_servico set tipo = 'S' where sequencial_nota_saida = 31003", false},
        {"201 characters", "update zepra_mat.item_nota_servico set descricao = repeat('Contrafile ', 18) || 'abc'"
                           " where sequencial_nota_saida = 31003", false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TearDown();
        SetUp();
        Exec(c.sql);
        const std::string dump = Imprime(impressao_nota_avulsa_harvel, {kEmpresa2});
        // Read after the case's update, and in the layout's own format, so it can be searched for
        // as printed.
        const std::string valor = rtl::FormatFloat("###,###,##0.00", std::stod(Scalar(
            "select valor_total from zepra_mat.item_nota_servico where sequencial_nota_saida = 31003")));
        EXPECT_EQ(Coluna(dump, 1, 20, "101"), 6) << "the code whatever the kind";
        EXPECT_EQ(Linha(dump, 1, 20).find(valor) != std::string::npos, c.produto) << Linha(dump, 1, 20);
        // Offset 11 is column 12, where the description starts. The width follows the kind, so
        // that a product's other columns stay out of the text.
        const std::string descricao = rtl::Trim(Linha(dump, 1, 20).substr(11, c.produto ? 40 : 140));
        // A full piece is 40 or 140 characters long, and neither cut falls on a space of the
        // repeated word, so Trim takes nothing away. The 29 is the length of the fixture's own
        // description, which fits in one piece.
        EXPECT_EQ(rtl::Length(descricao), c.produto ? 40 : (std::string(c.nome) == "201 characters" ? 140 : 29))
            << descricao;
    }
}

// Harvel prints at most ten pieces (140 each for a non-product), Sorbel
// five of 40: the text after them is dropped.
TEST_F(HarvelTest, ALongDescriptionIsCutAfterItsLastPiece)
{
    struct Caso {
        const char* nome;
        int nota;
        const char* sql;
        int coluna;
        int pedacos;
    };
    // 1,500 characters would need eleven pieces of 140, and ten hold 1,400. 250 would need seven
    // pieces of 40, and five hold 200. Both widths are multiples of ten, so every piece begins
    // with "abcdefghij" at the same column.
    const Caso casos[] = {
        {"Harvel, a non-product of 1,500 characters", kEmpresa2,
         "update zepra_mat.item_nota_servico set tipo = 'S', descricao = repeat('abcdefghij', 150)"
         " where sequencial_nota_saida = 31003", 12, 10},
        {"Sorbel, 250 characters", kEmpresa6,
         "update zepra_mat.item_nota_servico set descricao = repeat('abcdefghij', 25)"
         " where sequencial_nota_saida = 31004", 22, 5},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TearDown();
        SetUp();
        Exec(c.sql);
        const std::string dump = ImprimeHarvel({c.nota});
        EXPECT_EQ(Paginas(dump), 1);
        for (int linha = 20; linha < 20 + c.pedacos; ++linha)
            EXPECT_EQ(Coluna(dump, 1, linha, "abcdefghij"), c.coluna) << linha;
        // The line right after the last allowed piece must not hold any more of the text.
        EXPECT_EQ(Coluna(dump, 1, 20 + c.pedacos, "abcdefghij"), 0);
    }
}

// A note of 300 characters on three lines (1-139, 140-298, 299-300); the
// first eight classifications at the foot; the additional observation in
// pieces of 70 from the line after the summary, past the fourth only while
// above line 57.
TEST_F(HarvelTest, NotesClassificationsAndTheAdditionalObservation)
{
    // The note has 139 + 159 + 2 = 300 characters, with a new letter at each expected break. The
    // additional observation has seven blocks of 70 and one of 10, a letter for each piece, so a
    // shifted cut shows up as a mixed line.
    Exec("update zepra_ven.item_grupo_icms set observacao = repeat('n', 139) || repeat('o', 159) || 'pp'"
         " where id_item_grupo_icms = 1;"
         "update zepra_mat.nota_saida set observacoes_adicionais = repeat('A', 70) || repeat('B', 70)"
         " || repeat('C', 70) || repeat('D', 70) || repeat('E', 70) || repeat('F', 70) || repeat('G', 70)"
         " || repeat('H', 10) where sequencial_nota_saida = 31001");
    std::string dump = ImprimeHarvel({kFardel});
    EXPECT_EQ(Coluna(dump, 1, 32, std::string(139, 'n')), 6);
    EXPECT_EQ(Coluna(dump, 1, 33, std::string(159, 'o')), 6);
    EXPECT_EQ(rtl::Trim(Linha(dump, 1, 34)), "pp");
    // Two summary rows: the observation from line 53.
    int linha = 53;
    for (char letra : std::string("ABCD"))
        EXPECT_EQ(Coluna(dump, 1, linha++, std::string(70, letra)), 2) << letra;
    EXPECT_EQ(dump.find("FFFFFFFFFF"), std::string::npos) << "the sixth piece starts at line 57";
    EXPECT_EQ(dump.find("GGGG"), std::string::npos);
    TearDown();
    SetUp();
    dump = ImprimeHarvel({kNoveClassificacoes});
    // Four classifications a line fill 57 and 58. The ninth has no place and is left out without a
    // message.
    EXPECT_EQ(rtl::Trim(Linha(dump, 1, 57)), "01-02011000     02-02012000     03-02013000     04-02014000");
    EXPECT_EQ(rtl::Trim(Linha(dump, 1, 58)), "05-02015000     06-02016000     07-02017000     08-02018000");
    EXPECT_EQ(dump.find("09-0201900"), std::string::npos);
}

// Only non-product items before the change: "0,00" is carried, the next
// sheet starts with no amount brought forward, and the amount comes after
// the first product item has raised it.
TEST_F(HarvelTest, OnlyOtherItemsBeforeTheChange)
{
    // Items 1 to 12 become non-products and the thirteenth stays a product, so nothing has been
    // added up when the first sheet ends.
    Exec("update zepra_mat.item_nota_servico set tipo = 'S'"
         " where sequencial_nota_saida = 31022 and sequencial_item_nota_servico <= 3102212");
    const std::string dump = Imprime(impressao_nota_avulsa_harvel, {kTreze});
    ASSERT_EQ(Paginas(dump), 2);
    EXPECT_EQ(Coluna(dump, 1, 32, "A TRANSPORTAR....    0,00"), 28) << Linha(dump, 1, 32);
    EXPECT_EQ(Coluna(dump, 2, 21, "113"), 6) << "the 13th item right at the top";
    // The product filter skips the twelve changed items, so this is the amount of the thirteenth
    // alone.
    const std::string total = rtl::FormatFloat("###,###,##0.00", Total(kTreze, 13));
    EXPECT_EQ(Coluna(dump, 2, 22, "DE TRANSPORTE .....  " + total), 10) << Linha(dump, 2, 22);
}

TEST_F(HarvelTest, ASecondInvoiceStartsAfresh)
{
    // 13 and 14 items take two sheets each, so the second invoice starts on page 3.
    const std::string dump = Imprime(impressao_nota_avulsa_harvel, {kTreze, kCatorze});
    ASSERT_EQ(Paginas(dump), 4);
    // A total not cleared between invoices would add the first one's products to this amount.
    const std::string segundo = rtl::FormatFloat("##,###,##0.00", Total(kCatorze, 12));
    EXPECT_EQ(Coluna(dump, 3, 32, "A TRANSPORTAR....    " + segundo), 28) << Linha(dump, 3, 32);
    EXPECT_EQ(Coluna(dump, 3, 31, "112"), 6) << "twelve lines on its first sheet";
    EXPECT_EQ(Coluna(dump, 4, 23, "114"), 6);
}

TEST_F(HarvelTest, SorbelThirteenLinesASheet)
{
    std::string dump = ImprimeHarvel({kSorbelTreze});
    EXPECT_EQ(Paginas(dump), 1);
    EXPECT_EQ(dump.find("A TRANSPORTAR"), std::string::npos);
    EXPECT_EQ(Coluna(dump, 1, 32, "113"), 10) << "the 13th item on line 32";
    TearDown();
    SetUp();
    EXPECT_THROW(Imprime(impressao_nota_avulsa_harvel, {kSorbelCatorze}), rtl::EAbort);
    dump = Impresso();
    ASSERT_EQ(Paginas(dump), 2);
    // Every Sorbel item counts, the one of unit '0' too.
    const double total = Total(kSorbelCatorze, 13, false);
    EXPECT_EQ(Coluna(dump, 1, 33, "A TRANSPORTAR....    " + rtl::FormatFloat("##,###,##0.00", total)), 28)
        << Linha(dump, 1, 33);
    EXPECT_EQ(Coluna(dump, 2, 20, "DE TRANSPORTE .....  " + rtl::FormatFloat("###,###,##0.00", total)), 10)
        << Linha(dump, 2, 20);
    EXPECT_EQ(Coluna(dump, 2, 21, "114"), 10);
    EXPECT_EQ(Coluna(dump, 1, 62, "006063"), 142);
}

TEST_F(HarvelTest, SorbelDueDates)
{
    struct Caso {
        const char* nome;
        int nota;
        const char* sql;
        const char* linha;
    };
    // A single date follows the label directly, while with more than one title each date comes
    // after " / ", which gives the two spaces. Equal dates print once but keep the slash. The text
    // stops at 60 characters: 17 of label, three dates of 13 and the first 4 of the next make
    // exactly 60, so the fourth date ends after its "2".
    const Caso casos[] = {
        {"no title", kNoveClassificacoes, "", "Data Vencimento:"},
        {"one", kEmpresa6, "", "Data Vencimento: 06/04/2026"},
        {"two on one date", kEmpresa6,
         "insert into zepra_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, codigo_empresa,"
         "  codigo_cliente, data_vencimento, data_vencimento_original, valor, sequencial_especie_titulo)"
         " values (3620082, '000000-2', 6, 501, timestamp '2026-04-06 00:00:00', timestamp '2026-04-06 00:00:00', 1,"
         "  3001);"
         "insert into zepra_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida)"
         " values (3620082, 31004)",
         "Data Vencimento:  / 06/04/2026"},
        {"several, past 60 characters", kFardel, "",
         "Data Vencimento:  / 06/04/2026 / 04/05/2026 / 01/06/2026 / 2"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TearDown();
        SetUp();
        // The company is set after the reset, which would put it back. With 6 on every case's
        // invoice they all go to Sorbel, whatever company the fixture gives them.
        Exec(std::string(c.sql) + ";update zepra_mat.nota_saida set codigo_empresa = 6 where sequencial_nota_saida = "
             + std::to_string(c.nota));
        EXPECT_THROW(Imprime(impressao_nota_avulsa_harvel, {c.nota}), rtl::EAbort);
        // The text starts at column 5. TrimRight drops the blanks after the label when there is no
        // date.
        EXPECT_EQ(rtl::TrimRight(Linha(Impresso(), 1, 56)), std::string(4, ' ') + c.linha);
    }
}

// Sorbel's notes: one line below the line after one or two item lines,
// from line 35 after three.
TEST_F(HarvelTest, SorbelNotesAfterTheItemsOrFrom35)
{
    struct Caso {
        int nota;
        // Used only to name the case in the trace; the number of items comes from the fixture's
        // invoices.
        int itens;
        int linha;
    };
    const Caso casos[] = {{kEmpresa6, 1, 22}, {kFardelSeis, 2, 23}, {kFardel, 3, 35}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.itens);
        TearDown();
        SetUp();
        Exec("update zepra_mat.nota_saida set codigo_empresa = 6 where sequencial_nota_saida = "
             + std::to_string(c.nota));
        const std::string dump = ImprimeHarvel({c.nota});
        EXPECT_EQ(Coluna(dump, 1, c.linha, "Redução da base"), 6) << Linha(dump, 1, c.linha);
    }
}

TEST_F(HarvelTest, SorbelSpecialRegimeNotes)
{
    struct Caso {
        int nota;
        int cliente;
        bool impressa;
    };
    // All four combinations: the note is dropped only when its group has the flag and the customer
    // does not. A group without the flag prints for both kinds of customer.
    const Caso casos[] = {{1, 1, true}, {1, 0, false}, {0, 1, true}, {0, 0, true}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.nota) + " against " + std::to_string(c.cliente));
        TearDown();
        SetUp();
        // No where clause: every group and every customer gets the flag, so it does not matter
        // which ones the invoice uses. TearDown resets them all.
        Exec("update zepra_ven.item_grupo_icms set regime_ricms_decreto_49113 = " + std::to_string(c.nota)
             + ";update zepra_fin.cliente set regime_ricms_decreto_49113 = " + std::to_string(c.cliente));
        EXPECT_THROW(Imprime(impressao_nota_avulsa_harvel, {kEmpresa6}), rtl::EAbort);
        // Either spelling counts, with or without the accents.
        EXPECT_EQ(Impresso().find("Reducao da base") != std::string::npos
                      || Impresso().find("Redução da base") != std::string::npos,
                  c.impressa);
    }
}

// However long the descriptions, a full sheet goes on to the next one: the
// carried and brought-forward amounts never repeat on one sheet and no item
// line reaches the totals.
TEST_F(HarvelTest, AFullSheetAlwaysChangesSheet)
{
    struct Caso {
        const char* nome;
        int nota;
        const char* sql;
        int folhas;
        int ultimaLinhaItens;   // the last line an item may take
    };
    // Harvel: 81 lines less 12 leave 69, which at 11 a sheet need seven more, 8 in all. Its first
    // item stays a product so that there is an amount to carry. Sorbel: 34 repeats make 204
    // characters, cut to five pieces; 70 lines less 13 leave 57, which at 12 a sheet need five
    // more, 6 in all.
    const Caso casos[] = {
        // One product, then eight others of ten pieces: 81 lines, 12 and then 11 a sheet.
        {"Harvel", kNoveClassificacoes,
         "update zepra_mat.item_nota_servico set tipo = 'S', descricao = repeat('Longa ', 250)"
         " where sequencial_nota_saida = 31006 and sequencial_item_nota_servico > 3100601",
         8, 32},
        // Fourteen items of five pieces: 70 lines, 13 and then 12 a sheet.
        {"Sorbel", kSorbelCatorze,
         "update zepra_mat.item_nota_servico set descricao = repeat('Longa ', 34)"
         " where sequencial_nota_saida = 31063",
         6, 32},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TearDown();
        SetUp();
        Exec(c.sql);
        const std::string dump = ImprimeHarvel({c.nota});
        ASSERT_EQ(Paginas(dump), c.folhas);
        for (int pagina = 1; pagina <= c.folhas; ++pagina) {
            // The sheet is joined from its own 66 lines, so that the counts below are for one page
            // and not for the whole dump.
            std::string folha;
            for (int linha = 1; linha <= 66; ++linha)
                folha += Linha(dump, pagina, linha) + "\n";
            EXPECT_EQ(Ocorrencias(folha, "A TRANSPORTAR"), pagina < c.folhas ? 1 : 0) << pagina;
            EXPECT_LE(Ocorrencias(folha, "DE TRANSPORTE"), 1) << pagina;
            for (int linha = c.ultimaLinhaItens + 1; linha <= 38; ++linha)
                EXPECT_EQ(Linha(dump, pagina, linha).find("Longa"), std::string::npos) << pagina << "/" << linha;
            // Asterisks on every sheet but the last, which has the real amounts.
            EXPECT_EQ(Coluna(dump, pagina, 39, "******") != 0, pagina < c.folhas) << pagina;
        }
    }
}

// A description piece written after a break is a line of the new sheet:
// the sheet holds as many lines as any other and is closed on its own
// carry-out line, never one lower.
TEST_F(HarvelTest, APieceAfterABreakCountsOnItsSheet)
{
    struct Caso {
        const char* nome;
        int empresa;
        int item;            // the last item of the first sheet, with a second piece
        int entrada;         // the second sheet's carry-in line
        int saida;           // its carry-out line
    };
    // Item 12 or 13 has its first piece on the last item line of sheet 1, so its second piece is
    // the first thing written after the break.
    const Caso casos[] = {{"Harvel", 1, 12, 21, 33}, {"Sorbel", 6, 13, 20, 33}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TearDown();
        SetUp();
        // The description is longer than 40 characters and "segundo pedaco" lies wholly past the
        // cut, so the words can only appear in the second piece.
        Exec("update zepra_mat.nota_saida set codigo_empresa = " + std::to_string(c.empresa)
             + " where sequencial_nota_saida = 31072;"
               "update zepra_mat.item_nota_servico set descricao = 'Costela bovina janela em pecas resfriadas, '"
               " || 'segundo pedaco' where sequencial_item_nota_servico = " + std::to_string(3107200 + c.item));
        const std::string dump = ImprimeHarvel({kVinteSete});
        // 27 items and the extra piece make 28 lines: 12 + 11 + 5 for Harvel and 13 + 12 + 3 for
        // Sorbel, three sheets both ways.
        ASSERT_EQ(Paginas(dump), 3);
        EXPECT_NE(Linha(dump, 2, c.entrada).find("DE TRANSPORTE"), std::string::npos) << Linha(dump, 2, c.entrada);
        EXPECT_NE(Linha(dump, 2, c.entrada + 1).find("segundo pedaco"), std::string::npos);
        EXPECT_NE(Linha(dump, 2, c.saida).find("A TRANSPORTAR"), std::string::npos) << Linha(dump, 2, c.saida);
        // If the piece were not counted, the sheet would take one item line more and the carry-out
        // would slip to this line.
        EXPECT_EQ(rtl::Trim(Linha(dump, 2, c.saida + 1)), "") << "below the item area";
    }
}

TEST_F(HarvelTest, TheTagTravelsWithItsFiveQueries)
{
    Imprime(impressao_nota_avulsa_harvel, {kFardel});
    const std::string preparados = Preparados();
    // Each text is the start of a statement as it was prepared. Five selects have the tag right
    // after SELECT, and the newline in the second keeps it from matching the others. The two
    // updates are expected without it.
    for (const char* texto : {"SELECT /*PRG#6201*/ NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA,", "SELECT /*PRG#6201*/\n",
                              "SELECT /*PRG#6201*/ V.OBSERVACAO FROM (",
                              "SELECT /*PRG#6201*/ DISTINCT CODIGO_NATUREZA_OPERACAO",
                              "SELECT /*PRG#6201*/ DISTINCT CF.Codigo_Classificacao", "UPDATE ZEPRA_MAT.NOTA_SAIDA\n",
                              "UPDATE ZEPRA_MAT.NOTA_SAIDA_SEQUENCIA"})
        EXPECT_NE(preparados.find(texto), std::string::npos) << texto;
    // Neither the company pre-query nor the record carries it.
    EXPECT_NE(preparados.find("SELECT max(codigo_empresa)"), std::string::npos);
    EXPECT_EQ(preparados.find("UPDATE /*PRG#6201*/"), std::string::npos);
    EXPECT_EQ(EstadoDe(kFardel).situacao, "I");
}

TEST(AvulsaLarguras, TheHarvelAndSorbelTablesStayOnTheirPage)
{
    // The width passed is that of the 166-column page both layouts open. Each entry returned is
    // one that runs past it, and is reported as a failure of its own.
    for (const auto& o : nota_avulsa::larguras::impressao_nota_avulsa_harvel(166))
        ADD_FAILURE() << "Harvel: " << o.block << " #" << o.index << " to column " << o.lastColumn;
    for (const auto& o : nota_avulsa::larguras::impressao_nota_avulsa_sorbel(166))
        ADD_FAILURE() << "Sorbel: " << o.block << " #" << o.index << " to column " << o.lastColumn;
}

} // namespace
} // namespace avulsatest
