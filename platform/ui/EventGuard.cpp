/*
 * Routes an exception that leaves an event handler to gHandler, or to ShowDefault when none is
 * installed. TAskingScreen objects form a stack linked through previous_ with gAsking as its top,
 * so scopes must end in reverse order of opening.
 */
#include "platform/ui/EventGuard.h"

#include "platform/rtl/SysUtils.h"
#include "platform/ui/Dialogs.h"

#include <cstdio>

namespace ui {
namespace {

ExceptionHandler gHandler;
TAskingScreen* gAsking = nullptr;

void ShowDefault(const std::exception& e) noexcept
{
    // Both callers are noexcept, so an error raised by the box itself would end the program;
    // stderr is the last resort.
    try {
        ShowException(e.what());
    } catch (...) {
        std::fprintf(stderr, "quarion: %s\n", e.what());
    }
}

} // namespace

TAskingScreen::TAskingScreen(QObject* screen) : screen_(screen)
{
    // With a null screen open_ stays false, and the destructor then leaves gAsking alone.
    if (!screen) return;
    previous_ = gAsking;
    gAsking = this;
    open_ = true;
}

TAskingScreen::~TAskingScreen()
{
    if (open_) gAsking = previous_;
}

QObject* TAskingScreen::Current()
{
    // A screen destroyed inside its own handler asks nothing more.
    for (TAskingScreen* s = gAsking; s; s = s->previous_)
        if (s->screen_) return s->screen_.data();
    return nullptr;
}

void SetExceptionHandler(ExceptionHandler handler) { gHandler = std::move(handler); }

void HandleException(QObject* sender, const std::exception& e) noexcept
{
    if (dynamic_cast<const rtl::EAbort*>(&e)) return;
    if (!gHandler) {
        ShowDefault(e);
        return;
    }
    try {
        gHandler(sender, e);
    } catch (const rtl::EAbort&) {
    } catch (const std::exception& again) {
        ShowDefault(again);
    } catch (...) {
        ShowDefault(rtl::Exception("Unknown exception"));
    }
}

void HandleCurrentException(QObject* sender) noexcept
{
    try {
        // The bare rethrow recovers the exception's type, so this must be called from inside a
        // catch block.
        throw;
    } catch (const std::exception& e) {
        HandleException(sender, e);
    } catch (...) {
        HandleException(sender, rtl::Exception("Unknown exception"));
    }
}

} // namespace ui
