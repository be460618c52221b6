/*
 * Ties one form's texts to the dispatcher: SetDispatcher registers a listener that runs Apply,
 * Apply calls OnChangeLanguage, and the form then reads its captions back through Text. The
 * context is kept as a bare pointer, so the string passed in must outlive the object.
 */
#include "platform/i18n/TsiLang.h"

#include <QTranslator>

namespace i18n {

TsiLang::TsiLang(QObject* form, const char* context) : QObject(form), context_(context) {}

TsiLang::~TsiLang()
{
    if (dispatcher_)
        dispatcher_->RemoveListener(this);
}

void TsiLang::SetDispatcher(TsiLangDispatcher* dispatcher)
{
    // The old dispatcher is left first, or it would go on calling Apply; setting the same one
    // again only replaces the listener.
    if (dispatcher_ && dispatcher_ != dispatcher)
        dispatcher_->RemoveListener(this);
    dispatcher_ = dispatcher;
    if (dispatcher_)
        dispatcher_->AddListener(this, [this](int) { Apply(); });
    Apply();
}

int TsiLang::ActiveLanguage() const
{
    return dispatcher_ ? dispatcher_->ActiveLanguage() : TsiLangDispatcher::Portuguese;
}

QString TsiLang::Text(const char* source) const
{
    const QString own = QString::fromUtf8(source);
    if (!dispatcher_)
        return own;
    const QTranslator* translator = dispatcher_->Translator(dispatcher_->ActiveLanguage());
    if (!translator)
        return own;
    // A text with no translation in the language shows as written.
    const QString text = translator->translate(context_, source);
    return text.isEmpty() ? own : text;
}

void TsiLang::Apply()
{
    if (OnChangeLanguage)
        OnChangeLanguage();
}

} // namespace i18n
