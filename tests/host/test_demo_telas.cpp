// The demo screens: zepra-host opens each entry of libquarion_demo.so and
// closes it unattended; in process, for both pairs, rows inserted, changed
// and deleted through the list and its edit screen reach the table, and the
// list orders and prints through its base.
#include "host/demo/U_Demo_Unidade.h"
#include "host/demo/U_Demo_Unidade5.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <type_traits>

#include "frame/Quarion.h"
#include "platform/ui/Dialogs.h"
#include "tests/support/TestDatabase.h"

namespace {

using quarion::test::Exec;
using quarion::test::Scalar;
using ui::testing::ScriptedAnswers;

// What one finished host process left behind: an exit code, which RunHost makes -1 when the
// process crashed, and its two output streams captured apart.
struct HostRun {
    int exitCode;
    std::string out, err;
};

// Runs zepra-host as a separate process against the test database and waits for it, up to 120
// seconds. The connection and module options go first, then the caller's arguments, which end with
// the entry's name.
HostRun RunHost(const QStringList& args)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Qt's offscreen platform draws windows in memory, so the host's screens open on a machine
    // with no display.
    env.insert("QT_QPA_PLATFORM", "offscreen");
    p.setProcessEnvironment(env);
    QStringList all = {"--conninfo", QString::fromStdString(quarion::test::ConnInfo()), "--module", DEMO_MODULE};
    all << args;
    p.start(ZEPRA_HOST, all);
    p.waitForFinished(120000);
    // QProcess gives no meaningful exit code after a crash, so -1 stands in for it and a check for
    // 0 fails.
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, p.readAllStandardOutput().toStdString(),
            p.readAllStandardError().toStdString()};
}

TEST(DemoTelasHost, EveryEntryOpensAndClosesUnattended)
{
    struct Caso {
        const char* label;
        QStringList args;
        const char* entry;
    };
    const Caso casos[] = {
        {"list, modal", {"--auto-close", "300", "ex_demo_unidade"}, "ex_demo_unidade"},
        {"list, non-modal", {"--non-modal", "--auto-close", "300", "ex_demo_unidade"}, "ex_demo_unidade"},
        {"grid-view list, modal", {"--auto-close", "300", "ex_demo_unidade5"}, "ex_demo_unidade5"},
        {"grid-view list, non-modal", {"--non-modal", "--auto-close", "300", "ex_demo_unidade5"}, "ex_demo_unidade5"},
        // Closed while the entry is still loading, before the host's loop runs.
        {"list, non-modal, closed at once", {"--non-modal", "--auto-close", "0", "ex_demo_unidade"}, "ex_demo_unidade"},
        {"grid-view list, non-modal, closed at once",
         {"--non-modal", "--auto-close", "0", "ex_demo_unidade5"},
         "ex_demo_unidade5"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.label);
        // Each run starts with an empty session table, so rows left by the run before cannot
        // influence it.
        Exec("delete from zepra.zepra_session");
        const HostRun r = RunHost(c.args);
        EXPECT_EQ(r.exitCode, 0) << r.err;
        EXPECT_NE(r.err.find(std::string(c.entry) + " done"), std::string::npos) << r.err;
        const std::string fim = "zepra-host: " + std::string(c.entry) + " done";
        // The first "zepra-host:" in the error stream must be the one that begins the done line. A
        // host message printed earlier, say at offset 0 with the done line at 40, makes the two
        // positions differ and fails the case.
        EXPECT_EQ(r.err.find("zepra-host:"), r.err.find(fim)) << "no failure; " << r.err;
    }
}

// The two demo pairs, as the tests drive them.
struct Par2 {
    using Lista = TF_Demo_Unidade;
    using Detalhe = TF_Demo_UnidadeDetalhe;
    static constexpr const char* nomeLista = "F_Demo_Unidade";
    static constexpr const char* nomeDetalhe = "F_Demo_UnidadeDetalhe";
    static constexpr const char* legendaPreview = "Listagem Unidades de Embalagem";
    static db::TQuery& Query(Lista& l) { return l.qryUnidade; }
    static QHeaderView* Titulos(Lista& l) { return l.DBGrid1->horizontalHeader(); }
};
// Offers the same member names as Par2, so that the typed tests compile against either pair
// without knowing which one they drive.
struct Par5 {
    using Lista = TF_Demo_Unidade5;
    using Detalhe = TF_Demo_UnidadeDetalhe5;
    static constexpr const char* nomeLista = "F_Demo_Unidade5";
    static constexpr const char* nomeDetalhe = "F_Demo_UnidadeDetalhe5";
    // The grid-view listing keeps its preview's own caption.
    static constexpr const char* legendaPreview = "Visualização";
    // Here the query is reached through a pointer held by the form, so this may be called only
    // once the form is built, as SetUp does.
    static db::TQuery& Query(Lista& l) { return *l.MainTable; }
    static QHeaderView* Titulos(Lista& l) { return l.cxGridUnidadeTV->horizontalHeader(); }
};

// Fixture shared by both pairs. The module and connection are set up once per suite, while the
// table's rows and the list form are made anew for each test, so no test depends on another's
// changes.
template <class Par>
class DemoTelas : public ::testing::Test {
protected:
    // Runs once per suite: for each of the two typed pairs, and again for DemoTelasGrade5, which
    // counts as a suite of its own.
    static void SetUpTestSuite()
    {
        quarion::CarregaModulo();
        Exec("delete from zepra.zepra_session");
        DBSync(nullptr, quarion::test::Connect(), nullptr);
    }
    void SetUp() override
    {
        // The descriptions are chosen so that their order differs from that of the codes: Bandeja,
        // Caixa, Fardo gives 3,1,2. The third row also has a null date.
        Exec(R"SQL(
            delete from zepra.demo_unidade;
            insert into zepra.demo_unidade values (1, 'Caixa', '2024-03-05 00:00:00', 10),
                                                  (2, 'Fardo', '2024-03-06 08:30:00', 20),
                                                  (3, 'Bandeja', null, 5);
        )SQL");
        lista.reset(ui::CreateForm<typename Par::Lista>());
        q = &Par::Query(*lista);
    }
    // q points into the form destroyed here, so it must not be used after this.
    void TearDown() override { lista.reset(); }

    // Types into a control as a user does: the focus, then one key per
    // character (accented ones too, which QTest's key table lacks).
    static void Digita(QWidget* w, const QString& texto)
    {
        w->setFocus();
        for (const QChar ch : texto) {
            // Line edits insert the text an event carries, so the key code can stay unknown.
            // sendEvent delivers at once, and the character has been handled before the next one
            // is sent.
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
            QApplication::sendEvent(w, &press);
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(ch));
            QApplication::sendEvent(w, &release);
        }
    }
    // Joins the first column of the records in the query's current order, as in "1,2,3", so one
    // comparison checks both which rows are there and how they are sorted.
    std::string Codigos() const
    {
        std::string out;
        for (int r = 0; r < q->RecordCount(); ++r)
            out += (out.empty() ? "" : ",") + q->RecordText(r, 0);
        return out;
    }

    std::unique_ptr<typename Par::Lista> lista;
    db::TQuery* q = nullptr;
};

using Pares = ::testing::Types<Par2, Par5>;
// Puts a readable name in the suite's title, as in DemoTelas/EntryGrid2, where GoogleTest would
// otherwise show the type's index.
class NomesPares {
public:
    template <class T>
    static std::string GetName(int) { return std::is_same_v<T, Par2> ? "EntryGrid2" : "EntryGrid5"; }
};
TYPED_TEST_SUITE(DemoTelas, Pares, NomesPares);

// The scripted steps are used in the order the dialogs appear: list, edit screen, then the two
// delete questions. The edit screen's step therefore runs nested inside the list's step, during
// the click on B_Novo.
TYPED_TEST(DemoTelas, ANewRowSavedThroughTheEditScreenIsDeletedOnlyWhenConfirmed)
{
    auto& lista = this->lista;
    db::TQuery* q = this->q;
    ScriptedAnswers a;
    a.Act([&](QDialog&) { // the list
        EXPECT_EQ(this->Codigos(), "1,2,3");
        lista->B_Novo->click();
        // The click returns after the edit screen has closed, so the row can be read at once. The
        // accent, semicolon and apostrophe would expose an encoding or quoting error, and the
        // typed "7,5" must arrive as 7.5. The coalesce keeps a null amount from turning the whole
        // result null.
        EXPECT_EQ(Scalar("select descricao || '|' || coalesce(valor::text, '<null>') from zepra.demo_unidade "
                         "where codigo = 900"),
                  "Caixa térmica; d'água|7.5")
            << "saved and committed: another session sees it";
        EXPECT_EQ(this->Codigos(), "900,1,2,3") << "the list shows the new row where it was inserted";
        EXPECT_FALSE(q->UpdatesPending());

        ASSERT_TRUE(q->Locate("codigo", {rtl::Variant(900)}));
        lista->B_Exclui->click(); // answered No
        EXPECT_EQ(Scalar("select count(*) from zepra.demo_unidade where codigo = 900"), "1");
        EXPECT_EQ(this->Codigos(), "900,1,2,3");

        // The row is located again so that the second delete does not depend on where the refused
        // one left the cursor.
        ASSERT_TRUE(q->Locate("codigo", {rtl::Variant(900)}));
        lista->B_Exclui->click(); // answered Yes
        EXPECT_EQ(Scalar("select count(*) from zepra.demo_unidade where codigo = 900"), "0");
        EXPECT_EQ(this->Codigos(), "1,2,3");
        EXPECT_EQ(Scalar("select count(*) from zepra.demo_unidade"), "3") << "only that row went";
        lista->B_Sair->click();
    });
    a.Act([&](QDialog& d) { // the edit screen
        // The cast is unchecked and relies on the edit screen being the second dialog shown; the
        // form names compared at the end confirm that order.
        auto* detalhe = static_cast<typename TypeParam::Detalhe*>(&d);
        EXPECT_EQ(q->State(), db::dsInsert);
        this->Digita(detalhe->edCodigo, "900");
        this->Digita(detalhe->edValor, "7,5");
        // The focus leaves the amount for a text edit, whose pending text the
        // save writes itself.
        this->Digita(detalhe->edDescricao, "Caixa térmica; d'água");
        detalhe->B_Grava->click();
    });
    a.Answer(ui::mrNo);
    a.Answer(ui::mrYes);
    ui::ShowModal(*lista);

    // No scripted step may be left over, and exactly four dialogs may have appeared: two forms and
    // two questions.
    EXPECT_EQ(a.Unanswered(), 0);
    ASSERT_EQ(a.Shown().size(), 4u);
    EXPECT_EQ(a.Shown()[0].form, TypeParam::nomeLista);
    EXPECT_EQ(a.Shown()[1].form, TypeParam::nomeDetalhe);
    EXPECT_EQ(a.Shown()[2].text, "Deseja excluir registro?");
    EXPECT_EQ(a.Shown()[3].text, "Deseja excluir registro?");
}

TYPED_TEST(DemoTelas, AChangeThroughTheEditScreenIsSaved)
{
    auto& lista = this->lista;
    db::TQuery* q = this->q;
    ScriptedAnswers a;
    a.Act([&](QDialog&) {
        ASSERT_TRUE(q->Locate("codigo", {rtl::Variant(2)}));
        lista->B_Altera->click();
        EXPECT_EQ(Scalar("select descricao from zepra.demo_unidade where codigo = 2"), "Fardo prensado");
        // Still three rows: the save updated row 2 and did not insert another.
        EXPECT_EQ(Scalar("select count(*) from zepra.demo_unidade"), "3");
        lista->B_Sair->click();
    });
    a.Act([&](QDialog& d) {
        auto* detalhe = static_cast<typename TypeParam::Detalhe*>(&d);
        EXPECT_EQ(detalhe->edDescricao->text(), "Fardo") << "the edit screen shows the list's row";
        detalhe->edDescricao->setFocus();
        // Moves the cursor to the end without selecting, so the typed text is appended to "Fardo"
        // and does not replace it.
        detalhe->edDescricao->end(false);
        this->Digita(detalhe->edDescricao, " prensado");
        detalhe->B_Grava->click();
    });
    ui::ShowModal(*lista);
    EXPECT_EQ(a.Unanswered(), 0);
}

TYPED_TEST(DemoTelas, TitleClicksOrderAndPrintShowsTheListing)
{
    auto& lista = this->lista;
    // The list is never shown modally in this test, so its show handler is called by hand before
    // the titles are used.
    lista->FormShow(lista.get());
    // Emitting the header's signal stands for a mouse click on the title of column 1, the
    // description. Repeating it on the same column reverses the order, from 3,1,2 to 2,1,3.
    emit TypeParam::Titulos(*lista)->sectionClicked(1);
    EXPECT_EQ(this->Codigos(), "3,1,2") << "by description";
    emit TypeParam::Titulos(*lista)->sectionClicked(1);
    EXPECT_EQ(this->Codigos(), "2,1,3") << "descending on the second click";

    ScriptedAnswers a;
    a.Answer(ui::mrCancel);
    lista->B_Print->click();
    ASSERT_EQ(a.Shown().size(), 1u);
    EXPECT_EQ(a.Shown()[0].form, "ReportPreview");
    EXPECT_EQ(a.Shown()[0].caption, TypeParam::legendaPreview);
}

// The grid-view edit base completes the pending edit of whatever control has
// the focus when "&Grava" is clicked, the amount edit included.
using DemoTelasGrade5 = DemoTelas<Par5>;
// The amount is typed last and a programmatic click does not move the focus, so its text is still
// pending when the save begins. "12,25" must nevertheless reach the table as 12.25.
TEST_F(DemoTelasGrade5, AnAmountTypedLastIsSaved)
{
    ScriptedAnswers a;
    a.Act([&](QDialog&) {
        lista->B_Novo->click();
        lista->B_Sair->click();
    });
    a.Act([&](QDialog& d) {
        auto* detalhe = static_cast<TF_Demo_UnidadeDetalhe5*>(&d);
        Digita(detalhe->edCodigo, "901");
        Digita(detalhe->edDescricao, "Caixa");
        Digita(detalhe->edValor, "12,25");
        detalhe->B_Grava->click();
    });
    ui::ShowModal(*lista);
    EXPECT_EQ(Scalar("select coalesce(valor::text, '<null>') from zepra.demo_unidade where codigo = 901"), "12.25");
}

} // namespace
