// The lookup dialog on the real server, driven offscreen through its
// widgets: the rows shown, the word search, the chosen row, cancel, and the
// title-click ordering at the marker.
#include "forms/C_PesquisaGlobal.h"

#include <QHeaderView>

#include <gtest/gtest.h>

#include "frame/U_Erro.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/Dialogs.h"
#include "tests/forms/PesquisaTeste.h"

namespace {

using teste::Codigos;
using ui::testing::ScriptedAnswers;

// Every test drives the same dialog instance, so what one test leaves in it is seen by the next.
// SetUp puts back the select, search flag, result column and mode, but does not touch Results.
class PesquisaGlobalTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { teste::PreparaBanco(); }
    void SetUp() override
    {
        teste::DadosIniciais();
        // This row has a null descricao. A plain select returns it, but LIKE on that column gives
        // null for it, so the word searches below find codes 1 to 3 at most.
        quarion::test::Exec("insert into public.unidade_teste values (4, null, null, 0)");
        ASSERT_NE(F_PesquisaGlobal, nullptr);
        p = F_PesquisaGlobal;
        p->Query->SQL.Clear();
        p->WordSearch = false;
        p->ResultField = 1;
        p->RadioButton1->setChecked(true);
    }

    TF_PesquisaGlobal* p = nullptr;
};

TEST_F(PesquisaGlobalTest, IsTheModuleWideInstanceOwnedByTheApplication)
{
    EXPECT_EQ(p->windowTitle(), "Pesquisa ");
    EXPECT_TRUE(p->RadioButton1->isChecked()) << "\"Conteúdo\" is checked when the form is created";
    // Freed with its owner when LibExit has not freed it first.
    EXPECT_TRUE(QObject::connect(quarion::Application(), &QObject::destroyed, p, [] {}));
}

TEST_F(PesquisaGlobalTest, WithoutSearchGivesTheChosenRowAndKeepsIt)
{
    p->Query->SQL.Add("select descricao \"Descrição\", codigo \"Código\" from public.unidade_teste");
    p->Query->SQL.Add("order by codigo");
    // Result columns count from 1, so 2 picks codigo here: Open returns 2 and not "Fardo", the
    // value of column 1.
    p->ResultField = 2;
    ScriptedAnswers a;
    std::string mostrado;
    // Open does not return until the dialog closes, so the checks on the live dialog are queued
    // beforehand as a script, which ends by closing the dialog itself.
    a.Act([&](QDialog&) {
        EXPECT_FALSE(p->Panel1->isVisible());
        EXPECT_FALSE(p->Pesquisar1->isEnabled());
        EXPECT_EQ(Codigos(*p->Query), "1,2,3,4");
        EXPECT_EQ(p->DBGrid1->model()->headerData(0, Qt::Horizontal).toString(), "Descrição");
        mostrado = p->Query->SQL.Text();
        p->Query->RecNo(2);
        p->B_OK->click();
    });
    const rtl::Variant r = p->Open();
    EXPECT_EQ(r.AsInteger(), 2);
    ASSERT_EQ(p->Results.size(), 2u);
    EXPECT_EQ(p->GetResults(1).AsString(), "Fardo");
    EXPECT_EQ(p->GetResults(2).AsInteger(), 2);
    EXPECT_FALSE(p->Query->Active()) << "closed before Open returns";
    EXPECT_EQ(mostrado,
              "SELECT * FROM (\n"
              "select descricao \"Descrição\", codigo \"Código\" from public.unidade_teste\n"
              "order by codigo\n"
              ") X\n/* Clausula WHERE */\n/* Clausula ORDER BY */\n")
        << "the dialog writes both markers around the caller's select";

    // Cancel: Null, and the row accepted before stays in Results.
    p->Query->SQL.Clear();
    p->Query->SQL.Add("select descricao \"Descrição\", codigo \"Código\" from public.unidade_teste");
    struct Cancela {
        const char* label;
        std::function<void(TF_PesquisaGlobal&)> acao;
    };
    const Cancela cancelamentos[] = {
        {"B_Cancela", [](TF_PesquisaGlobal& f) { f.B_Cancela->click(); }},
        {"Esc in the grid", [](TF_PesquisaGlobal& f) { teste::Tecla(f.DBGrid1, Qt::Key_Escape); }},
    };
    for (const Cancela& c : cancelamentos) {
        ScriptedAnswers b;
        b.Act([&](QDialog&) {
            // Row 3 differs from the row 2 accepted earlier, so a cancel that stored the current
            // row would replace "Fardo" in GetResults(1).
            p->Query->RecNo(3);
            c.acao(*p);
        });
        EXPECT_TRUE(p->Open().IsNull()) << c.label;
        EXPECT_EQ(p->GetResults(1).AsString(), "Fardo") << c.label;
        EXPECT_FALSE(p->Query->Active()) << c.label;
    }
}

TEST_F(PesquisaGlobalTest, EnterAndDoubleClickInTheGridAccept)
{
    const std::pair<const char*, std::function<void(TF_PesquisaGlobal&)>> aceites[] = {
        {"Enter", [](TF_PesquisaGlobal& f) { teste::Tecla(f.DBGrid1, Qt::Key_Return); }},
        {"double click", [](TF_PesquisaGlobal& f) { emit f.DBGrid1->doubleClicked(f.DBGrid1->currentIndex()); }},
    };
    for (const auto& [label, acao] : aceites) {
        // The select is written again on each pass because Open changes the text in Query: it
        // wraps it in an outer SELECT and adds the markers.
        p->Query->SQL.Clear();
        p->Query->SQL.Add("select codigo \"Código\", descricao \"Descrição\" from public.unidade_teste order by codigo");
        ScriptedAnswers a;
        a.Act([&](QDialog&) {
            p->Query->RecNo(3);
            p->DBGrid1->setFocus();
            acao(*p);
        });
        EXPECT_EQ(p->Open().AsInteger(), 3) << label;
    }
}

TEST_F(PesquisaGlobalTest, WordSearchModes)
{
    // modo is a pointer to member, so the table can name a button without a dialog at hand;
    // p->*c.modo resolves it later. parametro is the pattern expected after the search, and
    // codigos lists the codes found, empty when nothing matches.
    struct Caso {
        const char* label;
        QRadioButton* TF_PesquisaGlobal::*modo;
        const char* digitado;
        const char* parametro;
        const char* codigos;
    };
    // "  a " is trimmed and upper-cased to "A", then the mode adds its wildcards: "%A%" finds
    // CAIXA, FARDO and PEÇA. The quote case is matched as literal text, and no description
    // contains it, so its list is empty.
    const Caso casos[] = {
        {"contains, blanks trimmed, upper-cased", &TF_PesquisaGlobal::RadioButton1, "  a ", "%A%", "1,2,3"},
        {"begins with", &TF_PesquisaGlobal::RadioButton2, " ca ", "CA%", "1"},
        {"ends with", &TF_PesquisaGlobal::RadioButton3, "kg", "%KG", "3"},
        {"accents upper-cased too", &TF_PesquisaGlobal::RadioButton1, "peça", "%PEÇA%", "3"},
        {"a quote is data", &TF_PesquisaGlobal::RadioButton1, "x' or 'a'='a", "%X' OR 'A'='A%", ""},
    };
    for (const Caso& c : casos) {
        p->Query->SQL.Clear();
        p->Query->SQL.Add("select codigo \"Código\", descricao \"Descrição\" from public.unidade_teste");
        // The caller's select must hold the parameter and upper-case the column itself, since the
        // dialog changes only the typed value. The name is in lower case here and read as
        // "WordSearch" below, so its lookup ignores case.
        p->Query->SQL.Add("where upper(descricao) like :wordsearch order by codigo");
        p->WordSearch = true;
        // The case before may have left another button checked, and the first pattern, "%%", is
        // that of "contains" with an empty text.
        p->RadioButton1->setChecked(true);
        ScriptedAnswers a;
        a.Act([&](QDialog&) {
            EXPECT_TRUE(p->Panel1->isVisible()) << c.label;
            EXPECT_TRUE(p->Pesquisar1->isEnabled()) << c.label;
            EXPECT_EQ(p->Query->ParamByName("WordSearch").AsString(), "%%") << c.label;
            EXPECT_EQ(Codigos(*p->Query), "1,2,3") << "every row whose column is not null; " << c.label;
            EXPECT_EQ(p->focusWidget(), p->Word_Search) << c.label;
            (p->*c.modo)->setChecked(true);
            p->Word_Search->setText(QString::fromUtf8(c.digitado));
            teste::Tecla(p->Word_Search, Qt::Key_Return);
            EXPECT_EQ(p->Query->ParamByName("WordSearch").AsString(), c.parametro) << c.label;
            EXPECT_EQ(Codigos(*p->Query), c.codigos) << c.label;
            EXPECT_EQ(p->focusWidget(), p->DBGrid1) << "Enter in the search panel moves to the grid; " << c.label;
            p->B_Cancela->click();
        });
        EXPECT_TRUE(p->Open().IsNull());
    }
    // F3 in the grid searches again; the text is emptied at each show.
    p->Query->SQL.Clear();
    p->Query->SQL.Add("select codigo \"Código\" from public.unidade_teste where upper(descricao) like :WordSearch");
    // "Ends with" puts one wildcard before the text, so an empty text binds "%" where "contains"
    // would bind "%%".
    p->RadioButton3->setChecked(true);
    ScriptedAnswers a;
    a.Act([&](QDialog&) {
        EXPECT_TRUE(p->Word_Search->text().isEmpty());
        EXPECT_EQ(p->Query->ParamByName("WordSearch").AsString(), "%") << "the empty text in the checked mode";
        // The mode is read when a search runs, not fixed at the show: the third button was checked
        // on opening, yet F3 now searches for "F%" and finds only Fardo, code 2.
        p->RadioButton2->setChecked(true);
        p->Word_Search->setText("f");
        p->DBGrid1->setFocus();
        teste::Tecla(p->DBGrid1, Qt::Key_F3);
        EXPECT_EQ(Codigos(*p->Query), "2");
        p->B_Pesquisa->click();
        EXPECT_EQ(Codigos(*p->Query), "2");
        p->B_OK->click();
    });
    EXPECT_EQ(p->Open().AsInteger(), 2);
}

TEST_F(PesquisaGlobalTest, AFaultySelectGoesToTheErrorFormAndShowsAnEmptyGrid)
{
    p->Query->SQL.Add("select codigo from public.nao_existe");
    // Answers are used in the order the forms appear. The error form opens during the lookup's
    // show, so it takes the second answer although it closes first.
    ScriptedAnswers a;
    a.Answer(ui::mrCancel); // the lookup dialog
    a.Answer(ui::mrOk);     // the error form, opened by the dialog's show
    EXPECT_TRUE(p->Open().IsNull());
    ASSERT_EQ(a.Shown().size(), 2u);
    EXPECT_EQ(a.Shown()[0].form, "F_PesquisaGlobal");
    EXPECT_EQ(a.Shown()[1].form, "F_Erro");
    EXPECT_FALSE(p->Query->Active());
}

TEST_F(PesquisaGlobalTest, TitleClicksOrderAtTheMarker)
{
    p->Query->SQL.Add("select codigo \"Código\", descricao \"Descrição\" from public.unidade_teste");
    // The caller's own where and order by must stay as written, because title clicks write only
    // below the last marker. The limit of 4 also leaves out the row with the null descricao.
    p->Query->SQL.Add("where codigo < :limite order by codigo");
    p->Query->ParamByName("limite").AsInteger(4);
    ScriptedAnswers a;
    a.Act([&](QDialog&) {
        // Sections count from 0: 0 is "Código" and 1 is "Descrição".
        auto clica = [&](int coluna) { emit p->DBGrid1->horizontalHeader()->sectionClicked(coluna); };
        const std::string cabeca = "SELECT * FROM (\n"
                                   "select codigo \"Código\", descricao \"Descrição\" from public.unidade_teste\n"
                                   "where codigo < :limite order by codigo\n"
                                   ") X\n/* Clausula WHERE */\n/* Clausula ORDER BY */\n";
        // The first click on a column orders ascending, the next on the same column descending,
        // the third ascending again, and a click on another column starts at ascending. Each click
        // replaces the ordering line instead of adding one.
        clica(1);
        EXPECT_EQ(p->Query->SQL.Text(), cabeca + "ORDER BY \"Descrição\" ASC /* ORDER ASC */\n");
        EXPECT_EQ(Codigos(*p->Query), "1,2,3");
        clica(1);
        EXPECT_EQ(p->Query->SQL.Text(), cabeca + "ORDER BY \"Descrição\" DESC /* ORDER DESC */\n");
        EXPECT_EQ(Codigos(*p->Query), "3,2,1");
        clica(1);
        EXPECT_EQ(p->Query->SQL.Text(), cabeca + "ORDER BY \"Descrição\" ASC /* ORDER ASC */\n");
        clica(0);
        EXPECT_EQ(p->Query->SQL.Text(), cabeca + "ORDER BY \"Código\" ASC /* ORDER ASC */\n");
        clica(0);
        EXPECT_EQ(Codigos(*p->Query), "3,2,1");
        EXPECT_EQ(p->Query->ParamByName("limite").AsInteger(), 4) << "parameters survive the new text";
        p->B_Cancela->click();
    });
    p->Open();
}

// This works on strings alone and needs no server. The function gets just the text and the column
// name, so the direction of the last click is read back from the ordering already in the text.
TEST(OrdenacaoPorColuna, WithoutTheMarkerCutsAtWhereAndOrderBy)
{
    struct Caso {
        const char* label;
        const char* sql;
        const char* campo;
        const char* esperado;
    };
    // In the second case the text is cut at WHERE and ORDER BY, and each new clause starts with a
    // space and a lower-case keyword. "FROM t " is thus followed by " where a > 1", which gives
    // the two spaces expected. In the third, the ASC found for "a" turns to DESC.
    const Caso casos[] = {
        {"no where, no ordering", "select a, b from t\n", "b", "select a, b from t\n order by \"b\" ASC /* ORDER ASC */"},
        {"upper-case WHERE and ORDER BY; its own ordering replaced", "SELECT a FROM t WHERE a > 1 ORDER BY a\n", "a",
         "SELECT a FROM t  where a > 1 order by \"a\" ASC /* ORDER ASC */"},
        {"second click on the same title", "select a from t order by \"a\" ASC /* ORDER ASC */\n", "a",
         "select a from t  order by \"a\" DESC /* ORDER DESC */"},
        {"the ordering is exactly the quoted name: none appended", "select a from t order by \"a\"\n", "a",
         "select a from t "},
        {"a double quote in the name is doubled", "select 1 \"x\"\"y\"\n", "x\"y",
         "select 1 \"x\"\"y\"\n order by \"x\"\"y\" ASC /* ORDER ASC */"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(OrdenacaoPorColuna(c.sql, c.campo), c.esperado) << c.label;
}

TEST_F(PesquisaGlobalTest, AFailingReorderShowsErroNoFiltroAndRestoresTheRows)
{
    // The first "where" is found inside a longer name: the cut leaves a
    // text the server refuses.
    const std::string sql = "select codigo, descricao as nowhere_x from public.unidade_teste order by codigo\n";
    db::TQuery q("Data_Base");
    q.SQL.SetText(sql);
    q.Open();
    ui::TDataSource ds(nullptr, &q);
    ui::TDBGrid grid;
    grid.SetDataSource(&ds);
    ScriptedAnswers a;
    // Columns count from 0, so 1 is nowhere_x. The failure is shown in a message and then leaves
    // as EAbort; by that time the old text is back and the query is open again with its four rows.
    EXPECT_THROW(OrdenaGridPorColuna(grid, *grid.ColumnAt(1)), rtl::EAbort);
    ASSERT_EQ(a.Shown().size(), 1u);
    EXPECT_EQ(a.Shown()[0].text, "Erro no filtro!");
    EXPECT_EQ(a.Shown()[0].icon, ui::mtError);
    EXPECT_EQ(q.SQL.Text(), sql);
    EXPECT_TRUE(q.Active());
    EXPECT_EQ(q.RecordCount(), 4);
    grid.SetDataSource(nullptr);

    // A grid without a query ignores the click.
    ui::TDBGrid vazio;
    // The column has a usable field name, so it is the missing data source that makes the click do
    // nothing.
    ui::TColumn coluna;
    coluna.FieldName = "codigo";
    EXPECT_NO_THROW(OrdenaGridPorColuna(vazio, coluna));
}

} // namespace
