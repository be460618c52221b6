// The second edit base on the real server: the delete told or asked, a save
// called directly, the pending edit completed by the buttons and the close,
// the close question, the read-only view, the query states given back by
// the consultation, and the title-click ordering of a data grid.
#include "forms/C_DetailGrid5.h"

#include <QTest>

#include <gtest/gtest.h>

#include "platform/db/Database.h"
#include "platform/ui/Dialogs.h"
#include "tests/forms/EdicaoTeste.h"
#include "tests/forms/TelasTeste5.h"

namespace {

using quarion::test::Exec;
using quarion::test::Scalar;
using ui::testing::ScriptedAnswers;

// Every test starts in Portuguese.
class DetailGrid5Test : public teste::EdicaoTeste<teste::TF_UnidadeTesteDetalhe5> {
protected:
    // The language is set before the base SetUp, so whatever that builds is built in Portuguese.
    // The expected questions and button captions depend on it, and tests that call SetUp in a loop
    // get it again in each round.
    void SetUp() override
    {
        DataModule_Library->siLangDispatcher_Main.SetActiveLanguage(1);
        EdicaoTeste::SetUp();
    }
};

TEST_F(DetailGrid5Test, TheFirstFieldIsTheControlTheDesignMadeActive)
{
    // This is read before the form is shown and without the test setting it, so the value has to
    // come from the form's creation.
    EXPECT_EQ(detalhe->FirstTabField, detalhe->edDescricao);
    ScriptedAnswers a;
    a.Act([&](QDialog&) {
        EXPECT_EQ(q->State(), db::dsInsert);
        EXPECT_EQ(detalhe->focusWidget(), detalhe->edDescricao);
        q->FieldByName("codigo").AsInteger(7);
        q->FieldByName("descricao").AsString("Saco de ração");
        detalhe->B_Grava->click();
    });
    detalhe->NovoRegistro(*q);
    EXPECT_EQ(Descricao(7), "Saco de ração") << "committed: another session sees it";
    EXPECT_FALSE(q->UpdatesPending());
    EXPECT_EQ(q->State(), db::dsBrowse);
    EXPECT_EQ(commits, std::vector<int>{0});
    EXPECT_EQ(emTransacao, std::vector<bool>{true}) << "OnCommit runs inside the transaction";
    EXPECT_EQ(a.Shown().size(), 1u) << "no question: nothing was left unsaved";
}

TEST_F(DetailGrid5Test, Delete)
{
    // pergunta chooses where the decision comes from: true asks the user and ignores retorno,
    // false takes retorno as the answer. In both ways only mrYes deletes.
    struct Caso {
        const char* label;
        bool pergunta;
        int retorno;
        int resposta;       // the user's answer when asked
        bool apaga;
    };
    // The third case puts the two sources against each other: retorno is mrYes but the user says
    // No, and the row stays. The last one shows that an affirmative value such as mrOk is not
    // enough.
    const Caso casos[] = {
        {"asked, Yes deletes", true, 0, ui::mrYes, true},
        {"asked, No keeps", true, 0, ui::mrNo, false},
        {"asked: the answer takes the place of Retorno", true, ui::mrYes, ui::mrNo, false},
        {"told Yes deletes without asking", false, ui::mrYes, ui::mrNone, true},
        {"told 0 does nothing", false, 0, ui::mrNone, false},
        {"told No does nothing", false, ui::mrNo, ui::mrNone, false},
        {"told OK is not Yes", false, ui::mrOk, ui::mrNone, false},
    };
    for (const Caso& c : casos) {
        SetUp();
        ASSERT_TRUE(Localiza(2));
        ScriptedAnswers a;
        // An answer is queued only where a question is due, so the told cases run with none and
        // must leave Shown empty.
        if (c.pergunta) a.Answer(c.resposta);
        detalhe->ExcluiRegistro(*q, c.pergunta, c.retorno);
        if (c.pergunta) {
            ASSERT_EQ(a.Shown().size(), 1u) << "only the question, no form; " << c.label;
            EXPECT_EQ(a.Shown()[0].text, "Deseja excluir registro?") << c.label;
            EXPECT_EQ(a.Shown()[0].buttons, (std::vector<std::string>{"&Sim", "&Não"})) << c.label;
        } else {
            EXPECT_TRUE(a.Shown().empty()) << "nothing asked; " << c.label;
        }
        EXPECT_EQ(q->RecordCount(), c.apaga ? 2 : 3) << c.label;
        EXPECT_EQ(Scalar("select count(*) from public.unidade_teste where codigo = 2"), c.apaga ? "0" : "1")
            << c.label;
        // The entry 1 marks a delete. When the row is kept the vector stays empty, so a refused
        // delete does not even commit an empty transaction through OnCommit.
        EXPECT_EQ(commits, c.apaga ? std::vector<int>{1} : std::vector<int>{}) << c.label;
        EXPECT_FALSE(q->UpdatesPending()) << c.label;
        TearDown();
    }
}

TEST_F(DetailGrid5Test, AFailingDeleteRollsBackAndBringsTheRowBack)
{
    // The row in unidade_falha makes the delete of row 2 fail on the server, just as it does a
    // save.
    Exec("insert into public.unidade_falha values (2)");
    ASSERT_TRUE(Localiza(1));
    q->Edit();
    q->FieldByName("descricao").AsString("Caixa pendente");
    q->Post();
    ASSERT_TRUE(Localiza(2));
    ScriptedAnswers a;
    // With false and mrYes no question comes first, so the exception reaches the caller straight
    // from the failed delete.
    EXPECT_THROW(detalhe->ExcluiRegistro(*q, false, ui::mrYes), db::EDatabaseError);
    EXPECT_EQ(q->RecordCount(), 3);
    EXPECT_EQ(Descricao(2), "Fardo");
    // Row 1 was changed only in the cache. "Caixa" here shows that the change was not committed
    // along the way, and the next check shows that it is not waiting for a later save either.
    EXPECT_EQ(Descricao(1), "Caixa");
    EXPECT_FALSE(q->UpdatesPending()) << "every pending change is cancelled";
    EXPECT_TRUE(commits.empty());
}

TEST_F(DetailGrid5Test, GravaCalledDirectlySavesWithoutRunningTheExitCheck)
{
    ASSERT_TRUE(Localiza(1));
    int saidas = 0;
    detalhe->edDescricao->OnExit = [&](QObject*) { ++saidas; };
    ScriptedAnswers a;
    a.Act([&](QDialog&) {
        // One change goes through the field and the other is only typed into the edit, so the test
        // covers both ways a value can reach the save.
        q->FieldByName("valor").AsInteger(99);
        detalhe->edDescricao->setFocus();
        detalhe->edDescricao->selectAll();
        QTest::keyClicks(detalhe->edDescricao, "Caixa digitada");
        // The direct call skips what the buttons do first, namely completing the focused edit and
        // running its OnExit. The typed text still arrives, because posting the row collects it
        // from the control.
        detalhe->Grava();
        EXPECT_EQ(saidas, 0) << "the exit check is the buttons' business";
        // The values are read while the form is still open, so it is Grava and not the close that
        // wrote them.
        EXPECT_EQ(Scalar("select valor from public.unidade_teste where codigo = 1"), "99");
        EXPECT_EQ(Descricao(1), "Caixa digitada") << "posting takes what the control holds";
        EXPECT_EQ(q->State(), db::dsBrowse);
        detalhe->B_Sair->click();
    });
    a.Answer(ui::mrNo); // the typed text, should the close ask about it

    detalhe->AlteraRegistro(*q);
    // One entry means that the close after Grava did not save a second time.
    EXPECT_EQ(commits, std::vector<int>{0});
}

TEST_F(DetailGrid5Test, ButtonsCompleteThePendingEditAndRunItsExitCheckOnce)
{
    struct Caso {
        const char* label;
        bool novo; // "&Novo" instead of "&Grava"
    };
    const Caso casos[] = {{"&Grava", false}, {"&Novo", true}};
    for (const Caso& c : casos) {
        SetUp();
        ASSERT_TRUE(Localiza(1));
        // A value of -1 at the end would mean that no commit happened, and 0 that the save ran
        // ahead of the exit check.
        int saidas = 0, saidasAoGravar = -1;
        detalhe->edDescricao->OnExit = [&](QObject* sender) {
            EXPECT_EQ(sender, detalhe->edDescricao) << c.label;
            EXPECT_EQ(q->FieldByName("descricao").AsString(), "Caixa parda") << "the text is in the field first";
            ++saidas;
        };
        detalhe->OnCommit = [&](int) { saidasAoGravar = saidas; };
        ScriptedAnswers a;
        // The edit keeps the focus during the click, since a click from code does not take it
        // away. The button's own handler must therefore write the text, run OnExit once and only
        // then save.
        a.Act([&](QDialog& d) {
            detalhe->edDescricao->setFocus();
            detalhe->edDescricao->selectAll();
            QTest::keyClicks(detalhe->edDescricao, "Caixa parda");
            (c.novo ? detalhe->B_Novo : detalhe->B_Grava)->click();
            // Only "&Novo" leaves a fresh row on screen, so only that case checks the new row and
            // goes out through B_Sair.
            if (c.novo) {
                EXPECT_TRUE(d.isVisible()) << c.label;
                EXPECT_EQ(q->State(), db::dsInsert) << "a new row for the next record";
                EXPECT_EQ(detalhe->focusWidget(), detalhe->edDescricao) << "the show handler ran again";
                // The handler expects "Caixa parda" in the field and counts its runs, so leaving
                // the empty row with it in place would fail that expectation.
                detalhe->edDescricao->OnExit = nullptr; // leaving the empty new row is no concern here
                detalhe->B_Sair->click();
            }
        });
        detalhe->AlteraRegistro(*q);
        EXPECT_EQ(Descricao(1), "Caixa parda") << c.label;
        EXPECT_EQ(saidasAoGravar, 1) << "the exit check ran once before the save; " << c.label;
        // Both cases end with the three original rows: "&Grava" inserts none, and the one from
        // "&Novo" goes away at the close.
        EXPECT_EQ(q->RecordCount(), 3) << "the empty new row was cancelled; " << c.label;
        TearDown();
    }
}

TEST_F(DetailGrid5Test, AnEmptyMustFillFieldStopsTheSave)
{
    UmCampoObrigatorioVazioNaoGrava(&teste::TF_UnidadeTesteDetalhe5::B_Grava);
    // Each button gets its own form and its own rows, so the second run does not start from the
    // row the first one left behind.
    TearDown();
    SetUp();
    UmCampoObrigatorioVazioNaoGrava(&teste::TF_UnidadeTesteDetalhe5::B_Novo);
}

TEST_F(DetailGrid5Test, CloseQuestion)
{
    struct Caso {
        const char* label;
        bool digitado;       // the change is only typed text in the focused edit
        int resposta;
        bool aberta;
        const char* noBanco;
    };
    const Caso casos[] = {
        {"Yes saves", false, ui::mrYes, false, "Fardo grande"},
        {"No discards", false, ui::mrNo, false, "Fardo"},
        {"Cancel keeps the form open with the row in edit", false, ui::mrCancel, true, "Fardo"},
        {"typed text not yet in the field is written first and asked about", true, ui::mrYes, false,
         "Fardo grande"},
    };
    for (const Caso& c : casos) {
        SetUp();
        ASSERT_TRUE(Localiza(2));
        ScriptedAnswers a;
        bool aberta = false;
        a.Act([&](QDialog& d) {
            // In the typed case the field still holds "Fardo" when B_Sair is clicked. The close
            // has to write the edit's text to the field before it looks for changes; otherwise it
            // would find none and drop the text without a question.
            if (c.digitado) {
                detalhe->edDescricao->setFocus();
                detalhe->edDescricao->selectAll();
                QTest::keyClicks(detalhe->edDescricao, "Fardo grande");
            } else {
                q->FieldByName("descricao").AsString("Fardo grande");
            }
            detalhe->B_Sair->click();
            aberta = d.isVisible();
            if (aberta) {
                EXPECT_EQ(q->State(), db::dsEdit) << c.label;
            }
        });
        a.Answer(c.resposta);
        a.Answer(ui::mrNo); // the close that ends the run when Cancel kept it open
        detalhe->AlteraRegistro(*q);
        EXPECT_EQ(aberta, c.aberta) << c.label;
        // Entry 0 is the form and entry 1 the question. The Cancel case adds another question from
        // the closing run, hence at least 2 and not exactly 2.
        ASSERT_GE(a.Shown().size(), 2u) << c.label;
        EXPECT_EQ(a.Shown()[1].text, "Dados alterados. Deseja gravar o registro?") << c.label;
        EXPECT_EQ(a.Shown()[1].buttons, (std::vector<std::string>{"&Sim", "&Não", "Cancela"})) << c.label;
        EXPECT_EQ(Descricao(2), c.noBanco) << c.label;
        EXPECT_EQ(q->State(), db::dsBrowse) << c.label;
        EXPECT_FALSE(q->UpdatesPending()) << c.label;
        TearDown();
    }
}

TEST_F(DetailGrid5Test, AFailingSaveRollsBackAndKeepsTheCachePending)
{
    ASSERT_TRUE(Localiza(1));
    // Row 1 waits in the cache and row 2 is changed in the form, so the save applies two rows and
    // breaks on the second. This shows whether the first is undone with it.
    q->Edit();
    q->FieldByName("descricao").AsString("Caixa grande");
    q->Post();
    ASSERT_TRUE(Localiza(2));
    Exec("insert into public.unidade_falha values (2)");

    ScriptedAnswers a;
    a.Act([&](QDialog& d) {
        q->FieldByName("descricao").AsString("Fardo novo");
        detalhe->B_Grava->click(); // fails; the error form is answered below
        EXPECT_TRUE(d.isVisible()) << "the form stays open on the unsaved row";
        EXPECT_EQ(q->State(), db::dsEdit) << "back in edit";
        // Both changes must survive the rollback in the cache, because the second click below
        // saves them without any new input.
        EXPECT_TRUE(q->UpdatesPending());
        EXPECT_FALSE(Banco().InTransaction()) << "rolled back";
        EXPECT_EQ(Descricao(1), "Caixa") << "the change applied before the failure is undone too";
        EXPECT_TRUE(commits.empty());

        Exec("delete from public.unidade_falha");
        detalhe->B_Grava->click(); // the same cache, applied again
    });
    a.Answer(ui::mrOk); // the error form
    detalhe->AlteraRegistro(*q);
    ASSERT_GE(a.Shown().size(), 2u);
    EXPECT_EQ(a.Shown()[1].form, "F_Erro");
    EXPECT_EQ(Descricao(1), "Caixa grande");
    EXPECT_EQ(Descricao(2), "Fardo novo");
    // The failed attempt leaves no entry, since OnCommit is reached only when every cached row was
    // applied.
    EXPECT_EQ(commits, std::vector<int>{0});
}

// A save inside a transaction the caller holds (a role form's) that fails
// takes back only itself: what the caller wrote stays, uncommitted, and the
// transaction stays open; the next good save commits both.
TEST_F(DetailGrid5Test, AFailingSaveInsideTheCallersTransactionUndoesOnlyItself)
{
    // The transaction is opened before the form exists, so the save finds one already running and
    // must not roll it back as a whole when it fails.
    Banco().StartTransaction();
    {
        // The update goes through the shared connection and so belongs to the open transaction;
        // the block ends the query's life before the form starts.
        db::TQuery u("Data_Base");
        u.SQL.Add("update public.unidade_teste set descricao = 'Saco do chamador' where codigo = 3");
        u.ExecSQL();
    }
    ASSERT_TRUE(Localiza(2));
    Exec("insert into public.unidade_falha values (2)");
    // This reads row 3 on the connection that holds the transaction and so sees uncommitted
    // writes, while Descricao looks from another session. Comparing the two tells "written" from
    // "committed".
    auto naTransacao = [] {
        db::TQuery c("Data_Base");
        c.SQL.Add("select descricao from public.unidade_teste where codigo = 3");
        c.Open();
        return c.Fields[0].AsString();
    };
    ScriptedAnswers a;
    a.Act([&](QDialog&) {
        q->FieldByName("descricao").AsString("Fardo novo");
        detalhe->B_Grava->click(); // fails; the error form is answered below
        EXPECT_TRUE(Banco().InTransaction()) << "the caller's transaction stays open";
        // That the query runs at all also shows that the connection still accepts statements after
        // the failed save.
        EXPECT_EQ(naTransacao(), "Saco do chamador") << "the caller's write stays";
        EXPECT_NE(Descricao(3), "Saco do chamador") << "and is not committed";
        EXPECT_EQ(q->State(), db::dsEdit);
        Exec("delete from public.unidade_falha");
        // The successful save commits the whole transaction although the caller started it, so the
        // caller's update of row 3 becomes final together with row 2.
        detalhe->B_Grava->click();
    });
    a.Answer(ui::mrOk); // the error form
    detalhe->AlteraRegistro(*q);
    EXPECT_FALSE(Banco().InTransaction()) << "the good save commits";
    EXPECT_EQ(Descricao(3), "Saco do chamador");
    EXPECT_EQ(Descricao(2), "Fardo novo");
}

TEST_F(DetailGrid5Test, ReadOnlyViewAndTheStatesGivenBack)
{
    detalhe->DBGrid1->ReadOnly = false;
    // The middle value 1 withdraws the change right, so AlteraRegistro shows the form with its
    // editing commands locked.
    teste::Direitos(rtl::Variant(), 1, rtl::Variant());
    ASSERT_TRUE(Localiza(2));
    ScriptedAnswers a;
    a.Act([&](QDialog&) {
        for (QWidget* w : {static_cast<QWidget*>(detalhe->B_Novo), static_cast<QWidget*>(detalhe->B_Grava),
                           static_cast<QWidget*>(detalhe->B_Extra)})
            EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
        EXPECT_TRUE(detalhe->B_Sair->isEnabled());
        for (QAction* m : {detalhe->Novo1, detalhe->Grava1, detalhe->Adiciona1, detalhe->Modifica1, detalhe->Exclui1})
            EXPECT_FALSE(m->isEnabled()) << m->objectName().toStdString();
        EXPECT_TRUE(detalhe->Sair1->isEnabled());
        EXPECT_TRUE(detalhe->DBGrid1->ReadOnly);
        // The change is made directly on the field, past the locked commands, to show that the
        // close throws it away without asking.
        q->FieldByName("descricao").AsString("Mudado sem direito");
        detalhe->B_Sair->click();
    });
    detalhe->AlteraRegistro(*q);
    EXPECT_EQ(a.Shown().size(), 1u) << "closing asks nothing";
    EXPECT_EQ(q->FieldByName("descricao").AsString(), "Fardo") << "the edit was cancelled";
    EXPECT_EQ(Descricao(2), "Fardo");

    // The states come back only when a form is opened with the rights in force again; closing the
    // read-only view does not bring them back by itself.
    teste::Direitos(rtl::Variant(), rtl::Variant(), rtl::Variant());
    ScriptedAnswers b;
    b.Act([&](QDialog&) {
        for (QWidget* w : {static_cast<QWidget*>(detalhe->B_Novo), static_cast<QWidget*>(detalhe->B_Grava),
                           static_cast<QWidget*>(detalhe->B_Extra)})
            EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();
        EXPECT_FALSE(detalhe->DBGrid1->ReadOnly) << "the grid's editing is back";
        detalhe->B_Sair->click();
    });
    detalhe->NovoRegistro(*q);
    // Nothing stays stored after the states are given back, so a later read-only view saves the
    // current ones and not old ones.
    EXPECT_EQ(detalhe->SavedObjectsCount, 0);
    EXPECT_TRUE(detalhe->OnShow) << "the show handler is given back";
}

TEST_F(DetailGrid5Test, ConsultaRegistroGivesEachCommandItsOwnStateBack)
{
    // Two commands start out disabled and the others enabled. Switching everything on after the
    // consultation would pass for B_Grava but fail for B_Novo, so each state has to be remembered
    // separately.
    detalhe->B_Novo->setEnabled(false); // a descendant without new rows
    detalhe->Novo1->setEnabled(false);
    ASSERT_TRUE(Localiza(3));
    ScriptedAnswers a;
    a.Act([&](QDialog&) {
        for (QWidget* w : {static_cast<QWidget*>(detalhe->B_Grava), static_cast<QWidget*>(detalhe->B_Novo)})
            EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
        EXPECT_FALSE(detalhe->Grava1->isEnabled());
        EXPECT_EQ(detalhe->edDescricao->text(), "Peça d'água; 2 kg");
        detalhe->B_Sair->click();
    });
    // The states are back as soon as this call returns, with no further form needed.
    detalhe->ConsultaRegistro(*q);
    EXPECT_TRUE(detalhe->B_Grava->isEnabled());
    EXPECT_TRUE(detalhe->Grava1->isEnabled());
    EXPECT_FALSE(detalhe->B_Novo->isEnabled()) << "it was disabled before";
    EXPECT_FALSE(detalhe->Novo1->isEnabled()) << "it was disabled before";
}

TEST_F(DetailGrid5Test, TitleClickOrdersTheGridsQuery)
{
    struct Caso {
        const char* label;
        std::string sql;
        std::vector<std::string> depois; // the lines after two clicks: descricao, then codigo
    };
    const std::string select = "select codigo, descricao from public.unidade_teste where codigo < 100";
    // The second click finds the marker the first one added and replaces from there. In the third
    // case the first click gives four lines ending in ORDER BY "descricao"; the second rewrites
    // only the last two, so the WHERE marker is not added twice.
    const Caso casos[] = {
        {"the marker line and what follows are replaced",
         select + "\n/* Clausula ORDER BY */\norder by codigo desc\n",
         {select, "/* Clausula ORDER BY */", "ORDER BY \"codigo\""}},
        {"without the marker a WHERE marker line comes first",
         select + "\n",
         {select, "/* Clausula WHERE */", "/* Clausula ORDER BY */", "ORDER BY \"codigo\""}},
        {"a marker on the first line counts as absent",
         "/* Clausula ORDER BY */ " + select + "\n",
         {"/* Clausula ORDER BY */ " + select, "/* Clausula WHERE */", "/* Clausula ORDER BY */",
          "ORDER BY \"codigo\""}},
    };
    for (const Caso& c : casos) {
        SetUp();
        // The description orders the rows otherwise than the code.
        Exec("update public.unidade_teste set descricao = 'Zinco' where codigo = 1");
        // The grid gets a query of its own, apart from the one the form edits, so that its SQL can
        // be rewritten freely.
        db::TQuery grade("Data_Base");
        grade.SQL.SetText(c.sql);
        detalhe->DBGrid1->SetDataSource(new ui::TDataSource(detalhe.get(), &grade));
        grade.Open();
        // ColumnAt(1) is dereferenced below, so the test stops here if the grid did not build both
        // columns from the select.
        ASSERT_GE(detalhe->DBGrid1->ColumnCount(), 2) << c.label;

        // Columns follow the select list, so index 1 is descricao and index 0 is codigo.
        detalhe->CliqueTitulo(*detalhe->DBGrid1->ColumnAt(1));
        // The SQL text has changed, so the query has to be opened again by the click itself.
        ASSERT_TRUE(grade.Active()) << c.label;
        grade.First();
        // By description the rows run Fardo, Peça, Zinco, which puts code 2 first. Had row 1 kept
        // "Caixa" it would lead in both orders, and the check could not tell them apart.
        EXPECT_EQ(grade.FieldByName("descricao").AsString(), "Fardo") << "ordered by the description; " << c.label;
        EXPECT_EQ(grade.SQL.Lines().back(), "ORDER BY \"descricao\"") << c.label;

        detalhe->CliqueTitulo(*detalhe->DBGrid1->ColumnAt(0));
        EXPECT_EQ(grade.SQL.Lines(), c.depois) << c.label;
        grade.First();
        // The first case began with codigo desc, which would put code 3 first; 1 shows that the
        // old direction went away with the replaced line.
        EXPECT_EQ(grade.FieldByName("codigo").AsInteger(), 1) << "always ascending; " << c.label;
        EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "the cursor is back; " << c.label;
        // grade lives only to the end of this round while the grid belongs to the form, so the
        // grid lets go of it before the form is torn down.
        detalhe->DBGrid1->SetDataSource(nullptr);
        TearDown();
    }
}

} // namespace
