// The field-search lookup on the real server, driven offscreen through its
// widgets: the wrapped select, every comparison under every letter-case
// rule, one search line at a time, title-click ordering, cancel.
#include "forms/C_PesquisaGlobal2.h"

#include <QHeaderView>

#include <algorithm>
#include <functional>
#include <set>

#include <gtest/gtest.h>

#include "forms/C_PesquisaGlobal.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/Dialogs.h"
#include "tests/forms/PesquisaTeste.h"

namespace {

using ui::testing::ScriptedAnswers;

// The quoted aliases matter: they become the column names of the wrapped select, so the column
// list, the search line and the ordering all use "Código" and "Descrição" rather than the table's
// own names.
const char* const kSql = "select codigo \"Código\", descricao \"Descrição\" from public.unidade_teste order by codigo";

// The base supplies the dialog p and Codigos(), which lists the codes in row order. The helpers
// here add a listing that does not depend on row order, one complete search through the widgets,
// and the fixed head of the expected SQL.
class PesquisaGlobal2Test : public teste::PesquisaCampoTeste<TF_PesquisaGlobal2, F_PesquisaGlobal2> {
protected:
    // The codes in ascending order (the wrapped select has no ordering).
    std::string CodigosEmOrdem() const
    {
        // The set sorts the codes and folds equal ones into one, so the comparison does not depend
        // on the order in which the server returns the rows.
        std::set<int> c;
        // Rows count from 0 in RecordValue, while RecNo in the tests counts from 1.
        for (int r = 0; r < p->Query->RecordCount(); ++r)
            c.insert(int(p->Query->RecordValue(r, p->Query->FieldByName("Código").Index()).AsInteger()));
        std::string out;
        // The comma goes before each code but the first: codes 3 and 1 give "1,3", and no rows
        // give an empty string.
        for (int i : c)
            out += (out.empty() ? "" : ",") + std::to_string(i);
        return out;
    }
    // Call this only from a script, while the dialog is open. It sets column, comparison,
    // letter-case rule and text first, because the Enter at the end runs the search with whatever
    // the widgets then hold.
    void Pesquisa(const char* comparacao, QRadioButton* caixa, const char* digitado, const char* coluna = "Descrição")
    {
        p->ComboBox1->setCurrentText(QString::fromUtf8(coluna));
        p->ComboBox2->setCurrentText(QString::fromUtf8(comparacao));
        caixa->setChecked(true);
        p->Word_Search->setText(QString::fromUtf8(digitado));
        // A search moves the focus to the grid, so it has to be brought back to the edit before
        // the next Enter.
        p->Word_Search->setFocus();
        teste::Tecla(p->Word_Search, Qt::Key_Return);
    }
    // This is the part that searching and ordering leave alone. Tests append the search line, if
    // there is one, then the ORDER BY marker and the ordering below it.
    static std::string Cabeca()
    {
        return std::string("SELECT * FROM (\n") + kSql + "\n) X\n/* Clausula WHERE */\n";
    }
};

TEST_F(PesquisaGlobal2Test, OpenWrapsTheSelectAndOffersItsColumns)
{
    ScriptedAnswers a;
    a.Act([&](QDialog&) {
        EXPECT_EQ(p->windowTitle(), "Pesquisa ");
        EXPECT_EQ(p->Query->SQL.Text(), Cabeca() + "/* Clausula ORDER BY */\n");
        EXPECT_EQ(Codigos(), "1,2,3,4");
        EXPECT_TRUE(p->Panel1->isVisible());
        EXPECT_TRUE(p->Pesquisar1->isEnabled());
        ASSERT_EQ(p->ComboBox1->count(), 2);
        EXPECT_EQ(p->ComboBox1->itemText(0), "Código");
        EXPECT_EQ(p->ComboBox1->currentText(), "Descrição") << "DefaultField 2";
        EXPECT_EQ(p->ComboBox2->currentText(), "Finalizado") << "DefaultOperator 3 is the third of this list";
        EXPECT_EQ(p->focusWidget(), p->Word_Search);
        p->Query->RecNo(3);
        p->B_OK->click();
    });
    // The numbers are, in turn, the result column, the preselected column and the preselected
    // comparison, each counted from 1. Result column 1 is the code, so accepting row 3 returns 3.
    EXPECT_EQ(p->Open(kSql, 1, 2, 3, pgWordSearch).AsInteger(), 3);
    EXPECT_FALSE(p->Query->Active()) << "closed before Open returns";

    // The comparisons and their order.
    std::vector<std::string> itens;
    for (int i = 0; i < p->ComboBox2->count(); ++i)
        itens.push_back(p->ComboBox2->itemText(i).toStdString());
    // The first check ties the box to the dialog's own list, the second pins the order itself. The
    // order matters because the default comparison is passed to Open as a position: moving an
    // entry would change what callers preselect.
    EXPECT_EQ(itens, TF_PesquisaGlobal2::Comparacoes());
    EXPECT_EQ(itens, (std::vector<std::string>{"Contendo", "Iniciado", "Finalizado", "=", "<", "<=", ">", ">=", "<>"}));
}

TEST_F(PesquisaGlobal2Test, WithoutSearchTheResultColumnOfTheChosenRow)
{
    ScriptedAnswers a;
    a.Act([&](QDialog&) {
        EXPECT_FALSE(p->Panel1->isVisible());
        EXPECT_FALSE(p->Pesquisar1->isEnabled());
        // With pgSingle the search is switched off as a whole, so the key must leave the text
        // without a search line.
        teste::Tecla(p->DBGrid1, Qt::Key_F3);
        EXPECT_EQ(p->Query->SQL.Text(), Cabeca() + "/* Clausula ORDER BY */\n") << "F3 does not search";
        p->Query->RecNo(2);
        p->DBGrid1->setFocus();
        teste::Tecla(p->DBGrid1, Qt::Key_Return);
    });
    // The result column is 2 this time, so row 2 gives its description and not its code.
    EXPECT_EQ(p->Open(kSql, 2, 2, 1, pgSingle).AsString(), "Fardo");

    ScriptedAnswers b;
    b.Act([&](QDialog&) {
        p->Query->RecNo(1);
        emit p->DBGrid1->doubleClicked(p->DBGrid1->currentIndex());
    });
    EXPECT_EQ(p->Open(kSql, 2, 2, 1, pgSingle).AsString(), "Caixa") << "double click accepts";
}

TEST_F(PesquisaGlobal2Test, CancelGivesNullAndClosesTheQuery)
{
    struct Caso {
        const char* label;
        std::function<void(TF_PesquisaGlobal2&)> acao;
    };
    const Caso casos[] = {
        {"B_Cancela", [](TF_PesquisaGlobal2& f) { f.B_Cancela->click(); }},
        {"Esc in the grid", [](TF_PesquisaGlobal2& f) {
             f.DBGrid1->setFocus();
             teste::Tecla(f.DBGrid1, Qt::Key_Escape);
         }},
        {"Esc in the search edit", [](TF_PesquisaGlobal2& f) { teste::Tecla(f.Word_Search, Qt::Key_Escape); }},
    };
    for (const Caso& c : casos) {
        ScriptedAnswers a;
        a.Act([&](QDialog&) {
            // Row 2 is made current first, so a cancel that still returned the chosen row would
            // give 2 instead of Null.
            p->Query->RecNo(2);
            c.acao(*p);
        });
        EXPECT_TRUE(p->Open(kSql, 1, 2, 1, pgWordSearch).IsNull()) << c.label;
        EXPECT_FALSE(p->Query->Active()) << c.label;
        // A single entry means that cancelling brought up no second form, such as the error form.
        ASSERT_EQ(a.Shown().size(), 1u) << c.label;
        EXPECT_EQ(a.Shown()[0].result, ui::mrCancel) << c.label;
    }
}

// Every comparison under every letter-case rule: the search line, the value
// bound to ValorPesquisa and the rows it finds (Caixa, Fardo, "Peça d'água;
// 2 kg", and a row without description).
TEST_F(PesquisaGlobal2Test, SearchLinesAndBoundValues)
{
    // linha holds only what follows the column expression, which the loop adds by letter-case
    // rule. valor is the text expected in the parameter, and codigos the rows found, empty when
    // none match.
    struct Caso {
        const char* label;
        const char* comparacao;
        QRadioButton* TF_PesquisaGlobal2::*caixa;
        const char* digitado;
        const char* linha;
        const char* valor;
        const char* codigos;
    };
    using F = TF_PesquisaGlobal2;
    const char* const up = "WHERE Upper(\"Descrição\") ";
    const char* const low = "WHERE Lower(\"Descrição\") ";
    const char* const ident = "WHERE \"Descrição\" ";
    const std::string u = up, l = low, i = ident;
    // "contains, upper" turns " ca " into "%CA%" and compares it with the upper-cased column,
    // which finds Caixa. As typed, "CA" does not match "Caixa", so nothing is found. "less, as
    // typed" expects all three descriptions below "d", which holds only where the server sorts
    // capitals before small letters. Code 4 is in no list, not even for "<>", because comparing a
    // null gives null.
    const Caso casos[] = {
        {"contains, upper", "Contendo", &F::RadioMaiuscula, " ca ", "LIKE :ValorPesquisa", "%CA%", "1"},
        {"contains, lower", "Contendo", &F::RadioMinuscula, "CA", "LIKE :ValorPesquisa", "%ca%", "1"},
        {"contains, as typed", "Contendo", &F::RadioIdentico, "CA", "LIKE :ValorPesquisa", "%CA%", ""},
        {"begins, upper", "Iniciado", &F::RadioMaiuscula, " f", "LIKE :ValorPesquisa", "F%", "2"},
        {"begins, lower", "Iniciado", &F::RadioMinuscula, "F", "LIKE :ValorPesquisa", "f%", "2"},
        {"begins, as typed", "Iniciado", &F::RadioIdentico, "f", "LIKE :ValorPesquisa", "f%", ""},
        {"ends, upper", "Finalizado", &F::RadioMaiuscula, "kg ", "LIKE :ValorPesquisa", "%KG", "3"},
        {"ends, lower", "Finalizado", &F::RadioMinuscula, "KG", "LIKE :ValorPesquisa", "%kg", "3"},
        {"ends, as typed", "Finalizado", &F::RadioIdentico, "KG", "LIKE :ValorPesquisa", "%KG", ""},
        {"equal, upper", "=", &F::RadioMaiuscula, "fardo", "= :ValorPesquisa", "FARDO", "2"},
        {"equal, lower", "=", &F::RadioMinuscula, "FARDO", "= :ValorPesquisa", "fardo", "2"},
        {"equal, as typed", "=", &F::RadioIdentico, "fardo", "= :ValorPesquisa", "fardo", ""},
        {"less, upper", "<", &F::RadioMaiuscula, "d", "< :ValorPesquisa", "D", "1"},
        {"less, lower", "<", &F::RadioMinuscula, "D", "< :ValorPesquisa", "d", "1"},
        {"less, as typed", "<", &F::RadioIdentico, "d", "< :ValorPesquisa", "d", "1,2,3"},
        {"at most, upper", "<=", &F::RadioMaiuscula, "fardo", "<= :ValorPesquisa", "FARDO", "1,2"},
        {"at most, lower", "<=", &F::RadioMinuscula, "Fardo", "<= :ValorPesquisa", "fardo", "1,2"},
        {"at most, as typed", "<=", &F::RadioIdentico, "fardo", "<= :ValorPesquisa", "fardo", "1,2,3"},
        {"greater, upper", ">", &F::RadioMaiuscula, "fardo", "> :ValorPesquisa", "FARDO", "3"},
        {"greater, lower", ">", &F::RadioMinuscula, "FARDO", "> :ValorPesquisa", "fardo", "3"},
        {"greater, as typed", ">", &F::RadioIdentico, "fardo", "> :ValorPesquisa", "fardo", ""},
        {"at least, upper, accents", ">=", &F::RadioMaiuscula, "peça", ">= :ValorPesquisa", "PEÇA", "3"},
        {"at least, lower, accents", ">=", &F::RadioMinuscula, "PEÇA", ">= :ValorPesquisa", "peça", "3"},
        {"at least, as typed", ">=", &F::RadioIdentico, "Peça", ">= :ValorPesquisa", "Peça", "3"},
        {"different, upper", "<>", &F::RadioMaiuscula, "caixa", "<> :ValorPesquisa", "CAIXA", "2,3"},
        {"different, lower", "<>", &F::RadioMinuscula, "CAIXA", "<> :ValorPesquisa", "caixa", "2,3"},
        {"different, as typed", "<>", &F::RadioIdentico, "caixa", "<> :ValorPesquisa", "caixa", "1,2,3"},
    };
    ScriptedAnswers a;
    a.Act([&](QDialog&) {
        // All the cases run in one opening of the dialog, so each search must replace the line and
        // the value left by the one before.
        for (const Caso& c : casos) {
            Pesquisa(c.comparacao, p->*c.caixa, c.digitado);
            // The column expression follows the button that Pesquisa has just checked: Upper,
            // Lower or the bare column.
            const std::string coluna = p->RadioMaiuscula->isChecked() ? u : p->RadioMinuscula->isChecked() ? l : i;
            EXPECT_EQ(p->Query->SQL.Text(), Cabeca() + coluna + c.linha + "\n/* Clausula ORDER BY */\n") << c.label;
            EXPECT_EQ(p->Query->ParamByName("ValorPesquisa").AsString(), c.valor) << c.label;
            EXPECT_EQ(CodigosEmOrdem(), c.codigos) << c.label;
            EXPECT_EQ(p->focusWidget(), p->DBGrid1) << "Enter in the search edit moves to the grid; " << c.label;
        }
        p->B_Cancela->click();
    });
    p->Open(kSql, 1, 2, 1, pgWordSearch);
}

TEST_F(PesquisaGlobal2Test, OneSearchLineAndTheOrderingStays)
{
    ScriptedAnswers a;
    a.Act([&](QDialog&) {
        // Both searches are on the same column. The first finds codes 1 to 3, the second binds
        // "C%" and must leave code 1 alone.
        Pesquisa("Contendo", p->RadioMaiuscula, "a");
        Pesquisa("Iniciado", p->RadioMaiuscula, "c");
        EXPECT_EQ(p->Query->SQL.Text(),
                  Cabeca() + "WHERE Upper(\"Descrição\") LIKE :ValorPesquisa\n/* Clausula ORDER BY */\n")
            << "two searches leave one search line";
        EXPECT_EQ(Codigos(), "1");

        // A title click keeps the search and its value; a later one replaces the ordering.
        Pesquisa("Contendo", p->RadioMaiuscula, "a");
        // By description the order is Caixa, Fardo, Peça, which is also the order of the codes, so
        // this result is "1,2,3" whichever of the two columns orders the rows. The text check
        // after the next click tells them apart.
        emit p->DBGrid1->horizontalHeader()->sectionClicked(1);
        EXPECT_EQ(Codigos(), "1,2,3");
        emit p->DBGrid1->horizontalHeader()->sectionClicked(0);
        EXPECT_EQ(p->Query->SQL.Text(), Cabeca() +
                                            "WHERE Upper(\"Descrição\") LIKE :ValorPesquisa\n"
                                            "/* Clausula ORDER BY */\nORDER BY \"Código\"\n");
        EXPECT_EQ(p->Query->ParamByName("ValorPesquisa").AsString(), "%A%");
        emit p->DBGrid1->horizontalHeader()->sectionClicked(1);
        EXPECT_EQ(Codigos(), "1,2,3") << "always ascending";

        // A search after an ordering keeps the ordering below the marker.
        Pesquisa("Finalizado", p->RadioMinuscula, "o");
        // The new search line takes the place of the old one above the ORDER BY marker. The bound
        // value is "%o", and of the lower-cased descriptions only "fardo" ends that way.
        EXPECT_EQ(p->Query->SQL.Text(), Cabeca() +
                                            "WHERE Lower(\"Descrição\") LIKE :ValorPesquisa\n"
                                            "/* Clausula ORDER BY */\nORDER BY \"Descrição\"\n");
        EXPECT_EQ(Codigos(), "2");
        p->B_OK->click();
    });
    EXPECT_EQ(p->Open(kSql, 1, 2, 1, pgWordSearch).AsInteger(), 2);
}

TEST_F(PesquisaGlobal2Test, TypedTextIsOnlyEverData)
{
    struct Caso {
        const char* label;
        const char* digitado;
        const char* codigos;
    };
    // The first text is found as it stands in "Peça d'água; 2 kg". The third equals the
    // parameter's own name, but as a bound value it is not expanded again, and no description
    // contains it.
    const Caso casos[] = {
        {"quote and semicolon", "d'água; 2", "3"},
        {"an injection attempt", "x'; delete from public.unidade_teste; --", ""},
        {"a parameter marker", ":ValorPesquisa", ""},
    };
    ScriptedAnswers a;
    a.Act([&](QDialog&) {
        for (const Caso& c : casos) {
            Pesquisa("Contendo", p->RadioIdentico, c.digitado);
            EXPECT_EQ(p->Query->SQL.Text(), Cabeca() + "WHERE \"Descrição\" LIKE :ValorPesquisa\n/* Clausula ORDER BY */\n")
                << c.label;
            EXPECT_EQ(CodigosEmOrdem(), c.codigos) << c.label;
        }
        p->B_Cancela->click();
    });
    p->Open(kSql, 1, 2, 1, pgWordSearch);
    // The row count shows that the delete in the typed text was not run.
    EXPECT_EQ(quarion::test::Scalar("select count(*) from public.unidade_teste"), "4");
}

TEST_F(PesquisaGlobal2Test, ANumberColumnIsReadAsTextWhereTextIsNeeded)
{
    struct Caso {
        const char* label;
        const char* comparacao;
        QRadioButton* TF_PesquisaGlobal2::*caixa;
        const char* digitado;
        const char* linha;
        const char* codigos;
    };
    using F = TF_PesquisaGlobal2;
    // LIKE and Upper work on text, so the number column is cast for them; a plain comparison as
    // typed leaves it a number. That is why "02" finds code 2, which a comparison as text would
    // miss. Code 4 appears under "> 2" because only its description is null, not its code.
    const Caso casos[] = {
        {"contains, upper", "Contendo", &F::RadioMaiuscula, "2",
         "WHERE Upper(CAST(\"Código\" AS VARCHAR(4000))) LIKE :ValorPesquisa", "2"},
        {"begins, as typed", "Iniciado", &F::RadioIdentico, "3", "WHERE CAST(\"Código\" AS VARCHAR(4000)) LIKE :ValorPesquisa",
         "3"},
        {"equal, as typed: compared as a number", "=", &F::RadioIdentico, "02", "WHERE \"Código\" = :ValorPesquisa", "2"},
        {"greater, as typed", ">", &F::RadioIdentico, "2", "WHERE \"Código\" > :ValorPesquisa", "3,4"},
    };
    ScriptedAnswers a;
    a.Act([&](QDialog&) {
        for (const Caso& c : casos) {
            Pesquisa(c.comparacao, p->*c.caixa, c.digitado, "Código");
            EXPECT_EQ(p->Query->SQL.Text(), Cabeca() + c.linha + "\n/* Clausula ORDER BY */\n") << c.label;
            EXPECT_EQ(CodigosEmOrdem(), c.codigos) << c.label;
        }
        p->B_Cancela->click();
    });
    p->Open(kSql, 1, 2, 1, pgWordSearch);
}

TEST_F(PesquisaGlobal2Test, SearchFailuresGoToTheErrorFormAndTheDialogStays)
{
    ScriptedAnswers a;
    a.Act([&](QDialog&) {
        // As typed, "<" compares the column as a number, and "abc" cannot be read as one, so the
        // search fails.
        Pesquisa("<", p->RadioIdentico, "abc", "Código");
        EXPECT_FALSE(p->Query->Active()) << "no rows until the next successful search";
        EXPECT_TRUE(p->isVisible());
        // A failed search must not leave the dialog stuck: the next good one opens the query
        // again, and its row can be accepted.
        Pesquisa("=", p->RadioIdentico, "1", "Código");
        EXPECT_EQ(Codigos(), "1");
        p->B_OK->click();
    });
    // The lookup runs the script queued first, and this answer goes to the error form that the
    // failed search opens on top of it.
    a.Answer(ui::mrOk); // the error form
    EXPECT_EQ(p->Open(kSql, 2, 2, 1, pgWordSearch).AsString(), "Caixa");
    ASSERT_EQ(a.Shown().size(), 2u);
    EXPECT_EQ(a.Shown()[1].form, "F_Erro");

    // A faulty select leaves Open before the dialog is shown.
    ScriptedAnswers b;
    // The other lookup dialog opens even with a faulty select and shows an empty grid. Here the
    // exception reaches the caller, who must be ready to handle it.
    EXPECT_ANY_THROW(p->Open("select codigo from public.nao_existe", 1, 1, 1, pgWordSearch));
    EXPECT_TRUE(b.Shown().empty());
    EXPECT_FALSE(p->Query->Active());
}

TEST_F(PesquisaGlobal2Test, SearchButtonF3AndEnterOnThePanel)
{
    ScriptedAnswers a;
    a.Act([&](QDialog&) {
        // The letter-case button is not set here, but the expected rows need a rule that folds
        // case: as typed, "c" would not find "Caixa".
        p->ComboBox2->setCurrentText("Iniciado");
        p->Word_Search->setText("c");
        p->B_Pesquisa->click();
        EXPECT_EQ(Codigos(), "1") << "B_Pesquisa";
        p->Word_Search->setText("f");
        p->DBGrid1->setFocus();
        teste::Tecla(p->DBGrid1, Qt::Key_F3);
        EXPECT_EQ(Codigos(), "2") << "F3 in the grid";
        p->Word_Search->setText("p");
        p->ComboBox2->setFocus();
        teste::Tecla(p->ComboBox2, Qt::Key_Return);
        EXPECT_EQ(Codigos(), "3") << "Enter on a control of the search panel searches";
        EXPECT_EQ(p->focusWidget(), p->DBGrid1);
        // The same key has two meanings: on the search panel it searches and moves to the grid,
        // and in the grid it accepts the current row.
        teste::Tecla(p->DBGrid1, Qt::Key_Return);
    });
    EXPECT_EQ(p->Open(kSql, 1, 2, 1, pgWordSearch).AsInteger(), 3);
    // The text and the letter-case rule stay for the next use.
    EXPECT_EQ(p->Word_Search->text(), "p");
}

} // namespace
