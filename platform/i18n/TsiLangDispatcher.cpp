/*
 * Holds the active language number, the loaded translators and the list of listening screens. A
 * change of language first swaps the translator installed in the application and then calls the
 * listeners, so whatever they read is already in the new language. The installed translator is a
 * bare pointer into the owned ones, so it must be taken out before those are freed.
 */
#include "platform/i18n/TsiLangDispatcher.h"

#include <QCoreApplication>
#include <QDir>
#include <QTranslator>

#include <algorithm>

namespace i18n {

namespace {

// The files of the translated languages, by language number.
const std::map<int, QString>& TranslationFiles()
{
    static const std::map<int, QString> files{
        {TsiLangDispatcher::Spanish, QStringLiteral("quarion_es.qm")},
        {TsiLangDispatcher::English, QStringLiteral("quarion_en.qm")},
    };
    return files;
}

} // namespace

TsiLangDispatcher::TsiLangDispatcher(QObject* parent) : QObject(parent) {}

TsiLangDispatcher::~TsiLangDispatcher()
{
    // The application must not keep a translator that goes with us.
    if (installed_ && QCoreApplication::instance())
        QCoreApplication::removeTranslator(installed_);
    // Cut while the list still exists, so that no destroyed signal reaches RemoveListener once the
    // members are gone.
    for (Entry& e : listeners_)
        disconnect(e.destroyed);
}

QString TsiLangDispatcher::LanguageName(int language)
{
    switch (language) {
    case Portuguese: return QStringLiteral("Portuguese");
    case Spanish: return QStringLiteral("Spanish");
    case English: return QStringLiteral("English");
    default: return {};
    }
}

void TsiLangDispatcher::SetActiveLanguage(int language)
{
    if (language == active_)
        return;
    active_ = language;
    InstallTranslator();

    // A listener may close screens (its own or others), so each is looked
    // up again before it is told.
    std::vector<QObject*> screens;
    screens.reserve(listeners_.size());
    // These pointers are only compared, not followed, so one whose screen has died meanwhile does
    // no harm: if A's listener closes B, B is not found below and C is told next.
    for (const Entry& e : listeners_)
        screens.push_back(e.screen);
    for (QObject* screen : screens) {
        auto it = std::find_if(listeners_.begin(), listeners_.end(),
                               [screen](const Entry& e) { return e.screen == screen; });
        if (it == listeners_.end())
            continue;
        // A copy, because the listener may remove its own entry or add one that makes the vector
        // move, which would destroy the function while it runs.
        const Listener listener = it->listener;
        listener(active_);
        if (active_ != language)
            return; // a listener switched the language again and told everybody
    }
}

void TsiLangDispatcher::AddListener(QObject* screen, Listener listener)
{
    if (!screen)
        return;
    auto it = std::find_if(listeners_.begin(), listeners_.end(),
                           [screen](const Entry& e) { return e.screen == screen; });
    // The screen keeps its place in the order and its one destroyed connection.
    if (it != listeners_.end()) {
        it->listener = std::move(listener);
        return;
    }
    auto destroyed = connect(screen, &QObject::destroyed, this, [this, screen] { RemoveListener(screen); });
    listeners_.push_back({screen, std::move(listener), destroyed});
}

void TsiLangDispatcher::RemoveListener(QObject* screen)
{
    auto it = std::find_if(listeners_.begin(), listeners_.end(),
                           [screen](const Entry& e) { return e.screen == screen; });
    if (it == listeners_.end())
        return;
    disconnect(it->destroyed);
    listeners_.erase(it);
}

int TsiLangDispatcher::LoadTranslations(const QString& dir)
{
    if (installed_ && QCoreApplication::instance())
        QCoreApplication::removeTranslator(installed_);
    // Cleared along with the owners: a stale pointer could equal the address of a newly loaded
    // translator, and InstallTranslator would take that one for installed.
    installed_ = nullptr;
    translators_.clear();

    const QDir folder(dir);
    for (const auto& [language, file] : TranslationFiles()) {
        auto translator = std::make_unique<QTranslator>();
        if (translator->load(folder.filePath(file)))
            translators_[language] = std::move(translator);
    }
    // Listeners are not called here; they run only when the language number changes.
    InstallTranslator();
    return static_cast<int>(translators_.size());
}

QTranslator* TsiLangDispatcher::TranslatorOf(int language) const
{
    // Looked up with find, since operator[] would add a null entry and spoil the count
    // LoadTranslations returns.
    auto it = translators_.find(language);
    return it == translators_.end() ? nullptr : it->second.get();
}

void TsiLangDispatcher::InstallTranslator()
{
    QTranslator* wanted = TranslatorOf(active_);
    // Leaving early when nothing changes spares the application a needless LanguageChange.
    if (wanted == installed_ || !QCoreApplication::instance())
        return;
    if (installed_)
        QCoreApplication::removeTranslator(installed_);
    installed_ = wanted;
    if (installed_)
        QCoreApplication::installTranslator(installed_);
}

} // namespace i18n
