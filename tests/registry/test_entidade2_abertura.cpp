// ex_entidade2: the clock check before the modal list, and the list left
// alive without the modal flag.
#include "frame/Quarion.h"
#include "frame/U_Datamodule_Library.h"
#include "frame/U_ZEPRA.h"
#include "platform/rtl/DateUtils.h"
#include "platform/ui/Dialogs.h"
#include "registry/U_Entidade2.h"
#include "tests/support/TestDatabase.h"

#include <QPointer>

#include <gtest/gtest.h>

namespace {

// A TDateTime counts days, so one second is 1/86400 of its unit.
constexpr double kSecond = 1.0 / 86400;

class Entidade2Abertura : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        quarion::CarregaModulo();
        quarion::test::Exec("delete from zepra.zepra_session");
        DBSync(nullptr, quarion::test::Connect(), nullptr);
    }
    void TearDown() override { rtl::SetClockForTesting(std::nullopt); }
};

// The limit of 0.125 day is three hours and is itself still accepted, on either side: the cases
// sit on the limit and one second past it. One dialog appears per case, the list or the warning.
TEST_F(Entidade2Abertura, ModalListOpensOnlyWithinAnEighthOfADay)
{
    struct Case {
        const char* label;
        double localMinusServer;
        bool opens;
    };
    const Case cases[] = {
        {"same time", 0, true},
        {"local exactly 0.125 ahead", 0.125, true},
        {"local exactly 0.125 behind", -0.125, true},
        {"local a second beyond ahead", 0.125 + kSecond, false},
        {"local a second beyond behind", -0.125 - kSecond, false},
    };
    db::TDatabase& banco = DataModule_Library->Database1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // Inside a transaction the server's clock stands still.
        banco.StartTransaction();
        // The server time is read in the same transaction in which ex_entidade2 compares the
        // clocks, so the difference is the case's value and nothing more. With a moving clock, ten
        // milliseconds would push "exactly 0.125 behind" past the limit.
        const rtl::TDateTime servidor = DataHoraServidor();
        rtl::SetClockForTesting(servidor + c.localMinusServer);
        ui::testing::ScriptedAnswers answers;
        // One answer serves both outcomes, since it closes the form or the message, whichever
        // comes.
        answers.Answer(ui::mrOk);
        ex_entidade2(nullptr, true);
        banco.Rollback();

        ASSERT_EQ(answers.Shown().size(), 1u);
        const ui::ShownDialog& shown = answers.Shown()[0];
        if (c.opens) {
            EXPECT_EQ(shown.kind, ui::ShownDialog::Form);
            EXPECT_EQ(shown.caption, "Entidade");
        } else {
            EXPECT_EQ(shown.kind, ui::ShownDialog::Message);
            EXPECT_EQ(shown.text, "Data/hora do servidor é muito diferente do computador local.");
            EXPECT_EQ(shown.icon, ui::mtWarning);
            EXPECT_EQ(shown.buttons.size(), 1u);
        }
        EXPECT_EQ(F_Entidade2, nullptr) << "the modal list is freed in both cases";
    }
}

TEST_F(Entidade2Abertura, NonModalListsStayWithTheModule)
{
    // Clocks far apart: without the flag they are not compared.
    rtl::SetClockForTesting(DataHoraServidor() + 2);
    ui::testing::ScriptedAnswers answers;
    ex_entidade2(nullptr, false);
    // QPointer turns null when its form is deleted, so the checks after the unload do not touch
    // freed memory. The second call moves F_Entidade2 to a new list while the first lives on.
    QPointer<TF_Entidade2> primeira = F_Entidade2;
    ex_entidade2(nullptr, false);
    QPointer<TF_Entidade2> segunda = F_Entidade2;
    EXPECT_TRUE(answers.Shown().empty());
    ASSERT_TRUE(primeira && segunda);
    EXPECT_NE(primeira.data(), segunda.data());
    EXPECT_TRUE(segunda->isVisible());
    segunda->close();
    EXPECT_TRUE(segunda) << "closing only hides the list";
    EXPECT_FALSE(segunda->isVisible());
    // The module's application object frees them when the module unloads.
    quarion::DescarregaModulo();
    EXPECT_FALSE(primeira);
    EXPECT_FALSE(segunda);
    EXPECT_EQ(F_Entidade2, nullptr);
    // Loaded again because the suite's setup runs once and later tests expect the module.
    quarion::CarregaModulo();
}

} // namespace
