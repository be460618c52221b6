// InputBox through the dialog seam: OK gives the typed text, cancelling
// gives the starting value.
#include "platform/ui/InputBox.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>

#include <gtest/gtest.h>

#include "platform/ui/Dialogs.h"

namespace {

using ui::testing::ScriptedAnswers;

TEST(InputBox, OkGivesTheTextCancelTheStartingValue)
{
    struct Caso {
        const char* label;
        const char* botao;
        const char* esperado;
    };
    // Both rows type the same text, so only the button decides: OK gives that text back, "Cancela"
    // gives "inicial".
    for (const Caso& c : {Caso{"OK", "OK", "Peça d'água"}, Caso{"Cancela", "Cancela", "inicial"}}) {
        ScriptedAnswers a;
        std::string inicial;
        a.Act([&](QDialog& d) {
            auto* edit = d.findChild<QLineEdit*>("Edit");
            ASSERT_NE(edit, nullptr);
            // Read before the text is replaced; the check after the call shows that the edit
            // opened with the starting value and that the action ran.
            inicial = edit->text().toStdString();
            edit->setText("Peça d'água");
            // Closes the box, so InputBox returns on the strength of this click.
            EXPECT_TRUE(ui::testing::ClickButton(d, c.botao));
        });
        EXPECT_EQ(ui::InputBox("Valor igual a", "Valor:", "inicial"), c.esperado) << c.label;
        EXPECT_EQ(inicial, "inicial") << c.label;
        ASSERT_EQ(a.Shown().size(), 1u);
        // The box is recorded under a form name, as a modal form is.
        EXPECT_EQ(a.Shown()[0].form, "InputBox");
        EXPECT_EQ(a.Shown()[0].caption, "Valor igual a");
    }
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
