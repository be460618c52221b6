// The translation dispatcher: the language number, the screens it tells,
// and the translators it installs into the application.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QObject>

#include <memory>
#include <vector>

#include "platform/i18n/TsiLangDispatcher.h"

namespace {

using i18n::TsiLangDispatcher;

const char* const kContext = "TF_DetailGrid5";
const char* const kQuestion = "Deseja excluir o registro?";

QString Question()
{
    return QCoreApplication::translate(kContext, kQuestion);
}

// Counts the LanguageChange events the application receives.
class LanguageChangeCounter : public QObject {
public:
    LanguageChangeCounter() { QCoreApplication::instance()->installEventFilter(this); }
    ~LanguageChangeCounter() override { QCoreApplication::instance()->removeEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == QCoreApplication::instance() && event->type() == QEvent::LanguageChange)
            ++count;
        return false;
    }
};

TEST(Dispatcher, StartsInPortugueseWithThreeNamedLanguages)
{
    TsiLangDispatcher d;
    EXPECT_EQ(d.ActiveLanguage(), 1);
    EXPECT_EQ(d.LanguageCount(), 3);
    EXPECT_EQ(TsiLangDispatcher::LanguageName(1), "Portuguese");
    EXPECT_EQ(TsiLangDispatcher::LanguageName(2), "Spanish");
    EXPECT_EQ(TsiLangDispatcher::LanguageName(3), "English");
    EXPECT_EQ(TsiLangDispatcher::LanguageName(0), "");
    EXPECT_EQ(TsiLangDispatcher::LanguageName(4), "");
}

TEST(Dispatcher, TellsScreensInTheOrderTheyRegistered)
{
    TsiLangDispatcher d;
    QObject first, second;
    std::vector<std::pair<char, int>> told;
    d.AddListener(&first, [&](int language) { told.push_back({'a', language}); });
    d.AddListener(&second, [&](int language) { told.push_back({'b', language}); });

    d.SetActiveLanguage(2);
    EXPECT_EQ(d.ActiveLanguage(), 2);
    EXPECT_EQ(told, (std::vector<std::pair<char, int>>{{'a', 2}, {'b', 2}}));

    told.clear();
    d.SetActiveLanguage(2);
    EXPECT_TRUE(told.empty()) << "the same language again changes nothing";
}

TEST(Dispatcher, KeepsNumbersOutsideTheRange)
{
    TsiLangDispatcher d;
    QObject screen;
    std::vector<int> told;
    d.AddListener(&screen, [&](int language) { told.push_back(language); });
    d.SetActiveLanguage(7);
    d.SetActiveLanguage(0);
    EXPECT_EQ(d.ActiveLanguage(), 0);
    EXPECT_EQ(told, (std::vector<int>{7, 0}));
}

TEST(Dispatcher, ForgetsADestroyedScreen)
{
    TsiLangDispatcher d;
    int told = 0;
    auto screen = std::make_unique<QObject>();
    d.AddListener(screen.get(), [&](int) { ++told; });
    EXPECT_EQ(d.ListenerCount(), 1);
    screen.reset();
    EXPECT_EQ(d.ListenerCount(), 0);
    d.SetActiveLanguage(3);
    EXPECT_EQ(told, 0);
}

TEST(Dispatcher, DoesNotTellAScreenClosedByAnotherOne)
{
    TsiLangDispatcher d;
    QObject opener;
    auto child = std::make_unique<QObject>();
    int childTold = 0;
    d.AddListener(&opener, [&](int) { child.reset(); });
    d.AddListener(child.get(), [&](int) { ++childTold; });
    d.SetActiveLanguage(2);
    EXPECT_EQ(childTold, 0);
    EXPECT_EQ(d.ListenerCount(), 1);
}

TEST(Dispatcher, RegisteringAgainReplacesAndRemovingStops)
{
    TsiLangDispatcher d;
    QObject screen;
    std::vector<int> told;
    d.AddListener(&screen, [&](int) { told.push_back(1); });
    d.AddListener(&screen, [&](int) { told.push_back(2); });
    EXPECT_EQ(d.ListenerCount(), 1);
    d.SetActiveLanguage(2);
    EXPECT_EQ(told, (std::vector<int>{2}));

    d.RemoveListener(&screen);
    d.SetActiveLanguage(3);
    EXPECT_EQ(told, (std::vector<int>{2}));
}

TEST(Dispatcher, AScreenMayOutliveIt)
{
    QObject screen;
    {
        TsiLangDispatcher d;
        d.AddListener(&screen, [](int) {});
    }
    // Destroying the screen now must not reach the dispatcher that is gone.
}

TEST(Dispatcher, AListenerThatSwitchesAgainLeavesTheLastLanguage)
{
    TsiLangDispatcher d;
    QObject first, second;
    std::vector<int> secondTold;
    d.AddListener(&first, [&](int language) {
        if (language == 2)
            d.SetActiveLanguage(3);
    });
    d.AddListener(&second, [&](int language) { secondTold.push_back(language); });
    d.SetActiveLanguage(2);
    EXPECT_EQ(d.ActiveLanguage(), 3);
    EXPECT_EQ(secondTold, (std::vector<int>{3})) << "told only the language that stands";
}

TEST(Translations, FollowTheActiveLanguage)
{
    LanguageChangeCounter changes;
    TsiLangDispatcher d;
    EXPECT_EQ(d.LoadTranslations(QUARION_TEST_QM_DIR), 2);
    EXPECT_EQ(Question(), kQuestion) << "Portuguese is the texts' own language";
    EXPECT_EQ(changes.count, 0);

    QObject screen;
    QString seenByScreen;
    d.AddListener(&screen, [&](int) { seenByScreen = Question(); });

    d.SetActiveLanguage(2);
    EXPECT_EQ(Question(), QString::fromUtf8("¿Desea eliminar el registro?"));
    EXPECT_EQ(seenByScreen, Question()) << "the screen is told after the translator is in place";
    EXPECT_GE(changes.count, 1);

    d.SetActiveLanguage(3);
    EXPECT_EQ(Question(), "Do you want to delete the record?");

    const int before = changes.count;
    d.SetActiveLanguage(1);
    EXPECT_EQ(Question(), kQuestion);
    EXPECT_GT(changes.count, before) << "taking the translator away changes the language too";

    d.SetActiveLanguage(9);
    EXPECT_EQ(Question(), kQuestion);
}

TEST(Translations, LoadedWhileSpanishTakeEffectAtOnce)
{
    LanguageChangeCounter changes;
    TsiLangDispatcher d;
    d.SetActiveLanguage(2);
    EXPECT_EQ(Question(), kQuestion);
    d.LoadTranslations(QUARION_TEST_QM_DIR);
    EXPECT_EQ(Question(), QString::fromUtf8("¿Desea eliminar el registro?"));
    EXPECT_GE(changes.count, 1);
}

TEST(Translations, AMissingFolderLeavesThePortugueseTexts)
{
    TsiLangDispatcher d;
    EXPECT_EQ(d.LoadTranslations(QStringLiteral(QUARION_TEST_QM_DIR "/nenhuma")), 0);
    d.SetActiveLanguage(2);
    EXPECT_EQ(d.ActiveLanguage(), 2);
    EXPECT_EQ(Question(), kQuestion);
}

TEST(Translations, GoWithTheDispatcher)
{
    {
        TsiLangDispatcher d;
        d.LoadTranslations(QUARION_TEST_QM_DIR);
        d.SetActiveLanguage(3);
        EXPECT_EQ(Question(), "Do you want to delete the record?");
    }
    EXPECT_EQ(Question(), kQuestion);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
