#pragma once
// The translation dispatcher of the data module: it holds the interface
// language (1 Portuguese, 2 Spanish, 3 English) and tells every translated
// screen when it changes. Screens of the module are Qt objects; one that
// registers is forgotten by itself when it is destroyed.
#include <QObject>
#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <vector>

class QTranslator;

namespace i18n {

class TsiLangDispatcher : public QObject {
    Q_OBJECT
public:
    static constexpr int Portuguese = 1;
    static constexpr int Spanish = 2;
    static constexpr int English = 3;

    explicit TsiLangDispatcher(QObject* parent = nullptr);
    ~TsiLangDispatcher() override;

    int ActiveLanguage() const { return active_; }
    // Numbers outside 1..3 are kept as they are; they show the Portuguese
    // texts. Screens are told only when the number changes.
    void SetActiveLanguage(int language);

    int LanguageCount() const { return 3; }
    // "Portuguese", "Spanish", "English"; empty outside 1..3.
    static QString LanguageName(int language);

    using Listener = std::function<void(int language)>;
    // One entry per screen, told in the order the screens registered;
    // registering again replaces the screen's listener.
    void AddListener(QObject* screen, Listener listener);
    void RemoveListener(QObject* screen);
    int ListenerCount() const { return static_cast<int>(listeners_.size()); }

    // Loads "quarion_es.qm" and "quarion_en.qm" from dir (those present) and
    // installs the active language's one into the application; Portuguese
    // is the texts' own language and needs none. Installing or removing a
    // translator sends LanguageChange to the application. Gives the number
    // of files loaded.
    int LoadTranslations(const QString& dir);
    // The loaded translator of a language; null for Portuguese and for a
    // language whose file is missing.
    const QTranslator* Translator(int language) const { return TranslatorOf(language); }

private:
    struct Entry {
        QObject* screen;
        Listener listener;
        QMetaObject::Connection destroyed;
    };

    QTranslator* TranslatorOf(int language) const;
    void InstallTranslator();

    int active_ = Portuguese;
    std::vector<Entry> listeners_;
    std::map<int, std::unique_ptr<QTranslator>> translators_;
    QTranslator* installed_ = nullptr;
};

} // namespace i18n
