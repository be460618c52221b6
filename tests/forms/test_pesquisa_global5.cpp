// The later field-search lookup on the real server, driven offscreen: its
// comparisons, the initial ordering, the hidden row identifier, and a search
// of one row that accepts at once.
#include "forms/C_PesquisaGlobal5.h"

#include <QHeaderView>

#include <functional>

#include <gtest/gtest.h>

#include "platform/ui/Dialogs.h"
#include "tests/forms/PesquisaTeste.h"

namespace {

using ui::testing::ScriptedAnswers;

// Has no order by of its own, so the row order a test sees comes from the form, or from an order
// by the test appends. The quoted aliases return as the column names in the generated WHERE and
// ORDER BY.
const char* const kSql = "select codigo \"Código\", descricao \"Descrição\" from public.unidade_teste";

class PesquisaGlobal5Test : public teste::PesquisaCampoTeste<TF_PesquisaGlobal5, F_PesquisaGlobal5> {
protected:
    // Leaves the search to the caller, which then clicks a button or sends a key. Focus is set
    // last so that a key sent to the text box, or a focus check afterwards, starts from a known
    // place.
    void Digita(const char* comparacao, const char* texto)
    {
        p->ComboBox2->setCurrentText(comparacao);
        p->Word_Search->setText(QString::fromUtf8(texto));
        p->Word_Search->setFocus();
    }
};

TEST_F(PesquisaGlobal5Test, OpenOrdersByOrderFieldAndPreselects)
{
    ScriptedAnswers a;
    // The block has to be queued before Open is called, because Open returns only once the dialog
    // has closed and the block is what closes it.
    a.Act([&](QDialog&) {
        EXPECT_EQ(p->Query->SQL.Text(), std::string("SELECT * FROM (\n") + kSql +
                                            "\n) X\n/* Clausula WHERE */\n/* Clausula ORDER BY */\n"
                                            "ORDER BY \"Descrição\"\n");
        EXPECT_EQ(Codigos(), "1,2,3,4") << "ordered by the description, nulls last";
        EXPECT_EQ(p->Tag, 1);
        EXPECT_EQ(p->ComboBox2->currentText(), "Contendo") << "DefaultOperator 3 is the third of this list";
        EXPECT_EQ(p->ComboBox1->currentText(), "Descrição");
        EXPECT_TRUE(p->B_Localiza->isVisible());
        EXPECT_FALSE(p->B_Localiza->isEnabled()) << "disabled while the text is empty";
        EXPECT_EQ(p->focusWidget(), p->Word_Search);
        p->Query->RecNo(2);
        p->B_OK->click();
    });
    // The numbers after the select are result column, default search column and comparison, each
    // counted from 1. The order field arrives with spaces around it, yet the SQL checked above has
    // it trimmed and quoted. Row 2 is the current one at OK, so result column 1 gives 2.
    EXPECT_EQ(p->Open(kSql, 1, 2, 3, pgWordSearch, "  Descrição ").AsInteger(), 2);
    EXPECT_FALSE(p->Query->Active());

    // Without search: no search controls, the grid has the focus; a title
    // click replaces the initial ordering and is always ascending.
    ScriptedAnswers b;
    b.Act([&](QDialog&) {
        EXPECT_EQ(p->Tag, 0);
        EXPECT_FALSE(p->Panel1->isVisible());
        EXPECT_FALSE(p->B_Localiza->isVisible());
        EXPECT_FALSE(p->Pesquisar1->isEnabled());
        EXPECT_EQ(p->focusWidget(), p->DBGrid1);
        EXPECT_EQ(Codigos(), "4,3,2,1") << "ordered by OrderField";
        emit p->DBGrid1->horizontalHeader()->sectionClicked(0);
        EXPECT_EQ(Codigos(), "1,2,3,4");
        emit p->DBGrid1->horizontalHeader()->sectionClicked(0);
        EXPECT_EQ(Codigos(), "1,2,3,4") << "a second click stays ascending";
        p->Query->RecNo(3);
        teste::Tecla(p->DBGrid1, Qt::Key_Return);
    });
    // The negated code makes the two orderings distinguishable: ascending by Inverso runs -4, -3,
    // -2, -1, that is codes 4,3,2,1, while ascending by Código gives 1,2,3,4. Row 3 after the
    // title click is therefore code 3, and result column 2 is its description.
    const std::string porCodigo = "select codigo \"Código\", descricao \"Descrição\", -codigo \"Inverso\" "
                                  "from public.unidade_teste";
    EXPECT_EQ(p->Open(porCodigo, 2, 2, 3, pgSingle, "Inverso").AsString(), "Peça d'água; 2 kg");
}

TEST_F(PesquisaGlobal5Test, ARowIdentifierIsHiddenAndNotOffered)
{
    // The identifier is hidden and left out of the field list, but it still takes part in the
    // column numbers: 2 is Código as the result and 3 is Descrição as the default field.
    const std::string sql = "select codigo \"ROWID\", codigo \"Código\", descricao \"Descrição\" "
                            "from public.unidade_teste order by codigo";
    ScriptedAnswers a;
    a.Act([&](QDialog&) {
        EXPECT_TRUE(p->DBGrid1->isColumnHidden(0));
        EXPECT_FALSE(p->DBGrid1->isColumnHidden(1));
        ASSERT_EQ(p->ComboBox1->count(), 2);
        EXPECT_EQ(p->ComboBox1->itemText(0), "Código");
        EXPECT_EQ(p->ComboBox1->currentText(), "Descrição") << "DefaultField 3 counts the row identifier";
        Digita("Iniciado", "f");
        p->B_Localiza->click();
        EXPECT_FALSE(p->isVisible()) << "one row found: accepted at once";
    });
    EXPECT_EQ(p->Open(sql, 2, 3, 1, pgWordSearch, "").AsInteger(), 2);

    ScriptedAnswers b;
    b.Act([&](QDialog&) {
        Digita("Contendo", "a");
        teste::Tecla(p->Word_Search, Qt::Key_Return);
        EXPECT_TRUE(p->DBGrid1->isColumnHidden(0)) << "hidden after every opening";
        // A title click opens the query again with a new ordering, so hiding the column once at
        // the start would not be enough. Section 2 is Descrição, because the hidden column keeps
        // index 0.
        emit p->DBGrid1->horizontalHeader()->sectionClicked(2);
        EXPECT_TRUE(p->DBGrid1->isColumnHidden(0));
        p->B_Cancela->click();
    });
    EXPECT_TRUE(p->Open(sql, 2, 3, 1, pgWordSearch, "").IsNull());
}

TEST_F(PesquisaGlobal5Test, WhatASearchFindsDecidesWhetherItAccepts)
{
    struct Caso {
        const char* label;
        const char* comparacao;
        const char* digitado;
        // Takes the form as an argument, so the three ways of starting a search can stand in the
        // table without capturing the fixture.
        std::function<void(TF_PesquisaGlobal5&)> pesquisa;
        bool aberto;            // the dialog still shown after the search
        const char* codigos;    // rows shown when it stays
        bool focoNaGrade;       // where the focus ends when it stays
        int resultado;          // code returned (0: Null)
    };
    auto enter = [](TF_PesquisaGlobal5& f) { teste::Tecla(f.Word_Search, Qt::Key_Return); };
    auto botao = [](TF_PesquisaGlobal5& f) { f.B_Localiza->click(); };
    auto f3 = [](TF_PesquisaGlobal5& f) { teste::Tecla(f.Word_Search, Qt::Key_F3); };
    // The fourth unit has a null description, and a comparison with null is not true in SQL. That
    // is why "a" finds 1,2,3 and even "<>" caixa finds 2,3 and not 2,3,4.
    const Caso casos[] = {
        {"one row by Enter", "Iniciado", "cai", enter, false, "", false, 1},
        {"one row by F3", "=", "fardo", f3, false, "", false, 2},
        {"two rows: the first current, the focus stays", "Contendo", "a", enter, true, "1,2,3", false, 1},
        {"no row: Enter moves to the grid", "Contendo", "zz", enter, true, "", true, 0},
        {"two rows by the button", "<>", "caixa", botao, true, "2,3", false, 0},
    };
    for (const Caso& c : casos) {
        ScriptedAnswers a;
        a.Act([&](QDialog&) {
            Digita(c.comparacao, c.digitado);
            // Moves off the first row beforehand, so that RecNo 1 after the search shows the
            // search itself went back to the top.
            p->Query->Last();
            c.pesquisa(*p);
            EXPECT_EQ(p->isVisible(), c.aberto) << c.label;
            if (!c.aberto) return;
            EXPECT_EQ(Codigos(), c.codigos) << c.label;
            EXPECT_EQ(p->focusWidget() == p->DBGrid1, c.focoNaGrade) << c.label;
            // A zero result also selects the way out: the dialog is cancelled even when rows are
            // shown, as in the button case, and Open must then give Null.
            if (c.resultado) {
                EXPECT_EQ(p->Query->RecNo(), 1) << c.label;
                p->B_OK->click();
            } else {
                p->B_Cancela->click();
            }
        });
        const rtl::Variant r = p->Open(std::string(kSql) + " order by codigo", 1, 2, 1, pgWordSearch, "");
        if (c.resultado) EXPECT_EQ(r.AsInteger(), c.resultado) << c.label;
        else EXPECT_TRUE(r.IsNull()) << c.label;
    }
}

TEST_F(PesquisaGlobal5Test, SearchLineAndValueAndTheTextStays)
{
    ScriptedAnswers a;
    a.Act([&](QDialog&) {
        p->RadioMinuscula->setChecked(true);
        Digita("Contendo", "A");
        EXPECT_TRUE(p->B_Localiza->isEnabled());
        p->B_Localiza->click();
        EXPECT_EQ(Codigos(), "1,2,3");
        // Blanks at both ends, capitals, an apostrophe and a semicolon in one text. The bound
        // value is trimmed, put in lower case and wrapped in percent signs, while the apostrophe
        // needs no doubling because it travels as a parameter. One row matches, so Open returns 3
        // without a click on OK.
        Digita("Contendo", " D'ÁGUA; 2 ");
        p->B_Localiza->click();
    });
    EXPECT_EQ(p->Open(kSql, 1, 2, 1, pgWordSearch, "Código").AsInteger(), 3);
    EXPECT_EQ(p->Query->SQL.Text(), std::string("SELECT * FROM (\n") + kSql +
                                        "\n) X\n/* Clausula WHERE */\nWHERE Lower(\"Descrição\") LIKE :ValorPesquisa\n"
                                        "/* Clausula ORDER BY */\nORDER BY \"Código\"\n");
    EXPECT_EQ(p->Query->ParamByName("ValorPesquisa").AsString(), "%d'água; 2%");

    // The text of the last use and the letter-case rule stay.
    ScriptedAnswers b;
    // The same form object serves both openings. The box gets back the text exactly as typed, with
    // its blanks and capitals, not the trimmed lower-case value that was bound.
    b.Act([&](QDialog&) {
        EXPECT_EQ(p->Word_Search->text(), " D'ÁGUA; 2 ");
        EXPECT_TRUE(p->RadioMinuscula->isChecked());
        teste::Tecla(p->Word_Search, Qt::Key_Escape);
    });
    EXPECT_TRUE(p->Open(kSql, 1, 2, 1, pgWordSearch, "").IsNull());
    EXPECT_FALSE(p->Query->Active());
}

} // namespace
