// The edit base on the real server: saves inside a transaction of the shared
// connection, the cache kept pending after a failed save, the close and
// delete questions answered through the seam, and the read-only view.
#include "forms/C_DetailGrid2.h"

#include <QTest>

#include <gtest/gtest.h>

#include "platform/db/Database.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/Dialogs.h"
#include "tests/forms/EdicaoTeste.h"

namespace {

using quarion::test::Exec;
using quarion::test::Scalar;
using ui::testing::ScriptedAnswers;

using DetailGrid2Test = teste::EdicaoTeste<teste::TF_UnidadeTesteDetalhe>;

// Act runs its lambda while the form is up inside NovoRegistro, so the checks in the lambda see
// the live form and those after the call see what it left behind. Descricao reads through another
// session, so it finds only committed values.
TEST_F(DetailGrid2Test, NovoRegistroSavesAndCommits)
{
    ScriptedAnswers a;
    a.Act([&](QDialog&) {
        EXPECT_EQ(q->State(), db::dsInsert);
        EXPECT_EQ(detalhe->focusWidget(), detalhe->edDescricao) << "FirstTabField takes the focus";
        q->FieldByName("codigo").AsInteger(7);
        q->FieldByName("descricao").AsString("Saco de ração");
        detalhe->B_Grava->click();
    });
    detalhe->NovoRegistro(*q);
    EXPECT_EQ(Descricao(7), "Saco de ração") << "committed: another session sees it";
    EXPECT_FALSE(q->UpdatesPending()) << "the cache forgot the applied change";
    EXPECT_EQ(q->State(), db::dsBrowse);
    // OnCommit receives 0 for a save; the Delete test below expects 1 for a delete. The vector
    // also proves that one save commits once.
    EXPECT_EQ(commits, std::vector<int>{0});
    EXPECT_EQ(emTransacao, std::vector<bool>{true}) << "OnCommit runs inside the transaction";
    EXPECT_EQ(detalhe->MainTable, q);
    // The form itself is the first entry of Shown, so a question or an error form would follow at
    // index 1.
    ASSERT_EQ(a.Shown().size(), 1u) << "no question: nothing was left unsaved";
}

TEST_F(DetailGrid2Test, AnEmptyMustFillFieldStopsTheSave)
{
    UmCampoObrigatorioVazioNaoGrava(&teste::TF_UnidadeTesteDetalhe::B_Grava);
    // The second run needs fresh rows and a fresh form. gtest makes the first SetUp call and the
    // last TearDown call itself, so this pair in the middle keeps the calls balanced.
    TearDown();
    SetUp();
    UmCampoObrigatorioVazioNaoGrava(&teste::TF_UnidadeTesteDetalhe::B_Novo);
}

TEST_F(DetailGrid2Test, CloseQuestion)
{
    struct Caso {
        const char* label;
        int resposta;
        bool aberta;              // the form stays open after the question
        const char* noBanco;      // row 2 in the database afterwards
        int registrosNaLista;
    };
    // In the Cancel case the database still holds "Fardo", because the later close that ends the
    // run is answered with No. The list count is 3 throughout, since an edit neither adds nor
    // removes a row.
    const Caso casos[] = {
        {"Yes saves", ui::mrYes, false, "Fardo grande", 3},
        {"No discards", ui::mrNo, false, "Fardo", 3},
        {"Cancel keeps the form open with the row in edit", ui::mrCancel, true, "Fardo", 3},
    };
    for (const Caso& c : casos) {
        // gtest has already called SetUp once before the body and calls TearDown once more after
        // it, so the fixture has to bear two SetUp calls, and two TearDown calls, in a row. A
        // failed ASSERT leaves the body at once and skips the TearDown at the end of the loop;
        // gtest's own call then does that work.
        SetUp();
        ASSERT_TRUE(Localiza(2));
        ScriptedAnswers a;
        bool aberta = false;
        a.Act([&](QDialog& d) {
            q->FieldByName("descricao").AsString("Fardo grande");
            detalhe->B_Sair->click();
            // Visibility is taken right after the click, inside the step, because the form is
            // closed in all three cases by the time AlteraRegistro returns.
            aberta = d.isVisible();
            if (aberta) {
                EXPECT_EQ(q->State(), db::dsEdit) << c.label;
            }
        });
        // Answers are used in the order they are queued. With Yes or No the first one ends the
        // matter and the second stays unused; with Cancel the first keeps the form open and the
        // second meets the repeated question.
        a.Answer(c.resposta);
        a.Answer(ui::mrNo); // the close that ends the run when Cancel kept it open
        detalhe->AlteraRegistro(*q);
        EXPECT_EQ(aberta, c.aberta) << c.label;
        ASSERT_GE(a.Shown().size(), 2u) << c.label;
        EXPECT_EQ(a.Shown()[1].text, "Dados alterados. Deseja gravar o registro?") << c.label;
        // The outer parentheses keep the macro from taking the commas of the braced list as
        // separators between its own arguments.
        EXPECT_EQ(a.Shown()[1].buttons, (std::vector<std::string>{"&Sim", "&Não", "Cancela"})) << c.label;
        EXPECT_EQ(Descricao(2), c.noBanco) << c.label;
        EXPECT_EQ(q->RecordCount(), c.registrosNaLista) << c.label;
        EXPECT_EQ(q->State(), db::dsBrowse) << c.label;
        EXPECT_FALSE(q->UpdatesPending()) << c.label;
        TearDown();
    }
}

// No answer is queued. AlteraRegistro opens the row for editing, but that alone must not count as
// a change, so leaving through B_Sair shows nothing beyond the form.
TEST_F(DetailGrid2Test, AFormWithoutChangesClosesWithoutAsking)
{
    ASSERT_TRUE(Localiza(1));
    ScriptedAnswers a;
    a.Act([&](QDialog&) { detalhe->B_Sair->click(); });
    detalhe->AlteraRegistro(*q);
    EXPECT_EQ(a.Shown().size(), 1u);
    EXPECT_EQ(a.Unanswered(), 0);
}

TEST_F(DetailGrid2Test, AFailingSaveRollsBackAndKeepsTheCachePending)
{
    // A change already in the cache (row 1) goes first; row 2 then fails.
    ASSERT_TRUE(Localiza(1));
    // Post puts this change only in the cache; the server still has "Caixa" when it is read after
    // the failure. Since the row was changed first it is also applied first, which gives the
    // rollback something to undo.
    q->Edit();
    q->FieldByName("descricao").AsString("Caixa grande");
    q->Post();
    ASSERT_TRUE(Localiza(2));
    // While this row exists, saving row 2 fails on the server. Deleting it later lets the same
    // save go through.
    Exec("insert into public.unidade_falha values (2)");

    ScriptedAnswers a;
    a.Act([&](QDialog& d) {
        q->FieldByName("descricao").AsString("Fardo novo");
        detalhe->B_Grava->click(); // fails; the error form is answered below
        EXPECT_TRUE(d.isVisible()) << "the form stays open on the unsaved row";
        // Applying requires a posted row, so after the failure the form has to put the row back in
        // edit for the user to go on with it.
        EXPECT_EQ(q->State(), db::dsEdit) << "back in edit";
        EXPECT_TRUE(q->UpdatesPending());
        EXPECT_FALSE(Banco().InTransaction()) << "rolled back";
        EXPECT_EQ(Descricao(1), "Caixa") << "the change applied before the failure is undone too";
        EXPECT_EQ(Descricao(2), "Fardo");
        EXPECT_TRUE(commits.empty());

        // Nothing is typed again before the second click: both changes must still be in the cache,
        // or the second save would write less than the first one tried.
        Exec("delete from public.unidade_falha");
        detalhe->B_Grava->click(); // the same cache, applied again
    });
    a.Answer(ui::mrOk); // the error form
    detalhe->AlteraRegistro(*q);
    ASSERT_GE(a.Shown().size(), 2u);
    EXPECT_EQ(a.Shown()[1].form, "F_Erro");
    EXPECT_EQ(Descricao(1), "Caixa grande");
    EXPECT_EQ(Descricao(2), "Fardo novo");
    EXPECT_FALSE(q->UpdatesPending());
    // Two clicks but one entry: the failed save never reached OnCommit.
    EXPECT_EQ(commits, std::vector<int>{0});
}

// "&Novo" saves the current row before it inserts the next one, so a save that fails must stop it
// halfway and leave the user on the rejected row.
TEST_F(DetailGrid2Test, NovoOnARowWhoseSaveFailsInsertsNoNewRow)
{
    ScriptedAnswers a;
    a.Act([&](QDialog&) {
        q->FieldByName("codigo").AsInteger(2); // the key is taken
        q->FieldByName("descricao").AsString("Repetida");
        detalhe->B_Novo->click();
        EXPECT_EQ(q->RecordCount(), 4) << "the three rows and the one that failed, no further new row";
        // The state tells the two outcomes apart. The rejected row was posted to the cache and
        // reopened, which gives dsEdit, whereas a further new row would give dsInsert.
        EXPECT_EQ(q->State(), db::dsEdit);
        EXPECT_EQ(q->FieldByName("descricao").AsString(), "Repetida");
    });
    a.Answer(ui::mrOk); // the error form
    a.Answer(ui::mrNo); // "Dados alterados...": discard
    detalhe->NovoRegistro(*q);
    // Discarding drops the rejected row from the cache, so the list goes from 4 back to 3.
    EXPECT_EQ(q->RecordCount(), 3);
    EXPECT_FALSE(q->UpdatesPending());
    EXPECT_EQ(Scalar("select count(*) from public.unidade_teste"), "3");
}

TEST_F(DetailGrid2Test, NovoSavesAndStartsTheNextRow)
{
    ScriptedAnswers a;
    a.Act([&](QDialog&) {
        q->FieldByName("codigo").AsInteger(8);
        q->FieldByName("descricao").AsString("Bandeja");
        // Moving the focus away first makes the later focus check mean something: only a new run
        // of the show handler brings it back to edDescricao.
        detalhe->edCodigo->setFocus();
        detalhe->B_Novo->click();
        EXPECT_EQ(q->State(), db::dsInsert) << "a new row for the next record";
        EXPECT_EQ(detalhe->focusWidget(), detalhe->edDescricao) << "the show handler ran again";
        // The new row is untouched, so this close asks nothing and no answer is queued for it.
        detalhe->B_Sair->click();
    });
    detalhe->NovoRegistro(*q);
    EXPECT_EQ(Descricao(8), "Bandeja");
    // Three rows at the start plus code 8 make 4; a leftover empty row would make 5.
    EXPECT_EQ(q->RecordCount(), 4) << "the empty new row was cancelled";
}

TEST_F(DetailGrid2Test, ASaveFromTheToolbarTakesTheTypedTextAndItsExitCheck)
{
    ASSERT_TRUE(Localiza(1));
    // The start value -1 tells a commit that never happened from one that came before the exit
    // check, which would give 0.
    int saidas = 0, saidasAoGravar = -1;
    detalhe->edDescricao->OnExit = [&](QObject* sender) {
        EXPECT_EQ(sender, detalhe->edDescricao);
        EXPECT_EQ(q->FieldByName("descricao").AsString(), "Caixa parda") << "the text is in the field first";
        ++saidas;
    };
    // The counter is copied at the moment of the commit, because the focus may leave the edit
    // again when the form closes.
    detalhe->OnCommit = [&](int) { saidasAoGravar = saidas; };
    ScriptedAnswers a;
    a.Act([&](QDialog&) {
        detalhe->edDescricao->setFocus();
        // With the old text selected the typed keys replace it; otherwise they would be added to
        // "Caixa".
        detalhe->edDescricao->selectAll();
        QTest::keyClicks(detalhe->edDescricao, "Caixa parda");
        // A click made from code does not move the focus as a mouse click can, so the edit never
        // loses it by itself. The save has to bring the text into the field and run the exit check
        // on its own.
        detalhe->B_Grava->click();
    });
    detalhe->AlteraRegistro(*q);
    EXPECT_EQ(Descricao(1), "Caixa parda");
    EXPECT_EQ(saidasAoGravar, 1) << "the exit check ran once before the save";
}

TEST_F(DetailGrid2Test, Delete)
{
    struct Caso {
        const char* label;
        int resposta;
        bool falha;
        int registros;
        const char* noBanco;
        std::vector<int> commits;
    };
    // An empty noBanco stands for the missing row, as Scalar gives an empty string when the select
    // finds nothing. Only the successful delete reaches OnCommit, with 1.
    const Caso casos[] = {
        {"No changes nothing", ui::mrNo, false, 3, "Fardo", {}},
        {"Yes deletes and commits", ui::mrYes, false, 2, "", {1}},
        {"a failing delete rolls back and brings the row back", ui::mrYes, true, 3, "Fardo", {}},
    };
    for (const Caso& c : casos) {
        SetUp();
        if (c.falha) Exec("insert into public.unidade_falha values (2)");
        // A pending change elsewhere: a failed delete loses it with the rest.
        ASSERT_TRUE(Localiza(1));
        // This posted but unapplied change shows what each outcome does to the rest of the cache:
        // No leaves it pending, and a failed delete cancels it together with the deletion.
        q->Edit();
        q->FieldByName("descricao").AsString("Caixa pendente");
        q->Post();
        ASSERT_TRUE(Localiza(2));
        ScriptedAnswers a;
        a.Answer(c.resposta);
        // Unlike a failed save from the toolbar, which ends in the error form, a failed delete
        // throws to the caller. Shown therefore holds the question alone in this case too.
        if (c.falha) EXPECT_THROW(detalhe->ExcluiRegistro(*q), db::EDatabaseError) << c.label;
        else detalhe->ExcluiRegistro(*q);
        ASSERT_EQ(a.Shown().size(), 1u) << "only the question, no form; " << c.label;
        EXPECT_EQ(a.Shown()[0].text, "Deseja excluir registro?");
        EXPECT_EQ(a.Shown()[0].buttons, (std::vector<std::string>{"&Sim", "&Não"}));
        EXPECT_EQ(q->RecordCount(), c.registros) << c.label;
        EXPECT_EQ(Scalar("select descricao from public.unidade_teste where codigo = 2"), c.noBanco) << c.label;
        EXPECT_EQ(commits, c.commits) << c.label;
        if (c.falha) {
            EXPECT_FALSE(q->UpdatesPending()) << "every pending change is cancelled; " << c.label;
        }
        if (c.resposta == ui::mrNo) {
            EXPECT_TRUE(q->UpdatesPending()) << c.label;
        }
        TearDown();
    }
}

TEST_F(DetailGrid2Test, ReadOnlyViewForAUserWithoutTheChangeRight)
{
    // The 1 in the middle takes the change right away. Empty Variants in all three places, as in
    // the next test, leave every right in force.
    teste::Direitos(rtl::Variant(), 1, rtl::Variant());
    ASSERT_TRUE(Localiza(2));
    ScriptedAnswers a;
    a.Act([&](QDialog&) {
        // The casts give the braced list one element type whatever the class of each button, which
        // the range-for needs to deduce it.
        for (QWidget* w : {static_cast<QWidget*>(detalhe->B_Novo), static_cast<QWidget*>(detalhe->B_Grava),
                           static_cast<QWidget*>(detalhe->B_Extra)})
            EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
        EXPECT_TRUE(detalhe->B_Sair->isEnabled());
        for (QAction* m : {detalhe->Novo1, detalhe->Grava1, detalhe->Adiciona1, detalhe->Exclui1})
            EXPECT_FALSE(m->isEnabled()) << m->objectName().toStdString();
        EXPECT_TRUE(detalhe->Sair1->isEnabled());
        EXPECT_TRUE(detalhe->DBGrid1->ReadOnly);
        EXPECT_TRUE(detalhe->edDescricao->isEnabled()) << "edits stay as they are";
        teste::Tecla(detalhe->edDescricao, Qt::Key_S, Qt::ControlModifier); // Grava1's shortcut: disabled
        // The edits stay enabled, so a user can still change the row. What keeps the change from
        // the database is that the save commands are off and that the close cancels the edit
        // without asking.
        q->FieldByName("descricao").AsString("Mudado sem direito");
        detalhe->B_Sair->click();
    });
    detalhe->AlteraRegistro(*q);
    EXPECT_EQ(a.Shown().size(), 1u) << "closing asks nothing";
    EXPECT_EQ(q->State(), db::dsBrowse);
    EXPECT_EQ(q->FieldByName("descricao").AsString(), "Fardo") << "the edit was cancelled";
    EXPECT_EQ(Descricao(2), "Fardo");
}

// A read-only view puts the original states aside and leaves the form locked after it closes. A
// second view must not store the locked states over the originals, or the next form with full
// rights would be given disabled buttons back.
TEST_F(DetailGrid2Test, AfterTwoReadOnlyViewsNovoRegistroGivesTheStatesBack)
{
    // The grid starts from a known value, so that false at the end can only mean the state from
    // before the views.
    detalhe->DBGrid1->ReadOnly = false;
    teste::Direitos(rtl::Variant(), 1, rtl::Variant());
    for (int vez = 0; vez < 2; ++vez) {
        ASSERT_TRUE(Localiza(1));
        ScriptedAnswers a;
        a.Act([&](QDialog&) {
            EXPECT_FALSE(detalhe->B_Novo->isEnabled()) << "view " << vez;
            detalhe->B_Sair->click();
        });
        detalhe->AlteraRegistro(*q);
    }
    EXPECT_FALSE(detalhe->OnShow) << "the show handler is parked";

    teste::Direitos(rtl::Variant(), rtl::Variant(), rtl::Variant());
    ScriptedAnswers a;
    a.Act([&](QDialog&) {
        for (QWidget* w : {static_cast<QWidget*>(detalhe->B_Novo), static_cast<QWidget*>(detalhe->B_Grava),
                           static_cast<QWidget*>(detalhe->B_Extra)})
            EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();
        for (QAction* m : {detalhe->Novo1, detalhe->Grava1, detalhe->Adiciona1})
            EXPECT_TRUE(m->isEnabled()) << m->objectName().toStdString();
        EXPECT_FALSE(detalhe->DBGrid1->ReadOnly) << "the grid's editing is back";
        detalhe->B_Sair->click();
    });
    detalhe->NovoRegistro(*q);
    EXPECT_TRUE(detalhe->OnShow) << "the show handler is given back";
    // With nothing left in store, the next read-only view starts by saving the current states
    // afresh.
    EXPECT_EQ(detalhe->SavedObjectsCount, 0);
    EXPECT_EQ(q->RecordCount(), 3);
}

// The commands are locked only while the form is up and come back when ConsultaRegistro returns.
// The view forced by missing rights differs: its states come back with a later NovoRegistro.
TEST_F(DetailGrid2Test, ConsultaRegistroShowsWithoutTheSaveCommands)
{
    ASSERT_TRUE(Localiza(3));
    ScriptedAnswers a;
    a.Act([&](QDialog&) {
        EXPECT_FALSE(detalhe->B_Grava->isEnabled());
        EXPECT_FALSE(detalhe->B_Novo->isEnabled());
        EXPECT_FALSE(detalhe->Grava1->isEnabled());
        EXPECT_FALSE(detalhe->Novo1->isEnabled());
        // Row 3 has an accent, an apostrophe and a semicolon, which must come from the server to
        // the edit unchanged.
        EXPECT_EQ(detalhe->edDescricao->text(), "Peça d'água; 2 kg");
        detalhe->B_Sair->click();
    });
    detalhe->ConsultaRegistro(*q);
    EXPECT_TRUE(detalhe->B_Grava->isEnabled());
    EXPECT_TRUE(detalhe->Novo1->isEnabled());
}

TEST_F(DetailGrid2Test, MenuCaptionsFollowTheLanguage)
{
    struct Caso {
        int idioma;
        const char* novo;
        const char* sair;
        const char* adiciona;
        const char* exclui;
    };
    // Portuguese comes last because the dispatcher is shared beyond this test; the final step
    // leaves language 1 active for the tests that expect Portuguese texts.
    const Caso casos[] = {
        {2, "&Nuevo", "&Salir", "&Añade", "&Borra"},
        {3, "&New", "E&xit", "&Adds", "&Delete"},
        {1, "&Novo", "&Sair", "&Adiciona", "&Exclui"},
    };
    for (const Caso& c : casos) {
        // The form is never shown here: switching the language must change the captions of a form
        // that already exists.
        DataModule_Library->siLangDispatcher_Main.SetActiveLanguage(c.idioma);
        EXPECT_EQ(detalhe->Novo1->text().toStdString(), c.novo) << c.idioma;
        EXPECT_EQ(detalhe->Sair1->text().toStdString(), c.sair) << c.idioma;
        EXPECT_EQ(detalhe->Adiciona1->text().toStdString(), c.adiciona) << c.idioma;
        EXPECT_EQ(detalhe->Exclui1->text().toStdString(), c.exclui) << c.idioma;
        EXPECT_EQ(detalhe->Grava1->text().toStdString(), "&Grava") << "not translated; " << c.idioma;
        EXPECT_EQ(detalhe->B_Novo->text().toStdString(), "&Novo") << "the toolbar is not translated; " << c.idioma;
    }
}

} // namespace
