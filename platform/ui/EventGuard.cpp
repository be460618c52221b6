#include "platform/ui/EventGuard.h"

#include "platform/rtl/SysUtils.h"
#include "platform/ui/Dialogs.h"

#include <cstdio>

namespace ui {
namespace {

ExceptionHandler gHandler;

void ShowDefault(const std::exception& e) noexcept
{
    try {
        ShowException(e.what());
    } catch (...) {
        std::fprintf(stderr, "quarion: %s\n", e.what());
    }
}

} // namespace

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
        throw;
    } catch (const std::exception& e) {
        HandleException(sender, e);
    } catch (...) {
        HandleException(sender, rtl::Exception("Unknown exception"));
    }
}

} // namespace ui
