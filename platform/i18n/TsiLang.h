#pragma once
// The translator of one screen: it follows the data module's dispatcher and
// gives the screen its texts in the active language. Texts are written in
// Portuguese in the code; the Spanish and English ones come from the
// dispatcher's translation files under the screen base's context.
#include "platform/i18n/TsiLangDispatcher.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

namespace i18n {

// One per translated form: binds to the dispatcher and re-applies the
// form's texts whenever the language changes.
class TsiLang : public QObject {
public:
    // context: the translation context, the form base's class name, e.g. "TF_DetailGrid5".
    TsiLang(QObject* form, const char* context);
    ~TsiLang() override;

    // Binds to the dispatcher (nullptr = unbound) and applies the texts of its active language now.
    void SetDispatcher(TsiLangDispatcher* dispatcher);
    TsiLangDispatcher* Dispatcher() const { return dispatcher_; }
    // The dispatcher's language; Portuguese while unbound.
    int ActiveLanguage() const;
    // The text of source (the Portuguese text) in the active language.
    QString Text(const char* source) const;
    const char* Context() const { return context_; }

    // Called after every language change (and by SetDispatcher); the form sets its captions here using Text().
    std::function<void()> OnChangeLanguage;
    // The translator also carries the standard message dialogs' captions, so
    // the boxes its screen asks follow its language; without them they stay
    // Portuguese.
    bool DialogCaptions = false;

private:
    void Apply();

    const char* context_;
    QPointer<TsiLangDispatcher> dispatcher_;
};

} // namespace i18n
