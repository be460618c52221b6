#pragma once
// Every event handler of the module's screens runs through Guard: an
// exception that leaves a handler goes to the installed exception handler
// (the error form once DBSync ran), the silent abort is dropped, and nothing
// ever leaves a Qt slot.
//
//   ui::Connect(B_OK, &QToolButton::clicked, this, [this] { B_OKClick(this); });
#include <QObject>
#include <QPointer>

#include <exception>
#include <functional>
#include <type_traits>
#include <utility>

namespace ui {

using ExceptionHandler = std::function<void(QObject* sender, const std::exception& e)>;

// Installs the handler (nullptr: the default display, ShowException).
void SetExceptionHandler(ExceptionHandler handler);
// EAbort shows nothing; anything else goes to the handler. A handler that
// fails itself has its own error shown by the default display.
void HandleException(QObject* sender, const std::exception& e) noexcept;
void HandleCurrentException(QObject* sender) noexcept;

// The screen that asks: while one of its handlers runs, or while it is
// shown modally, a message box takes its language from that screen's
// translator (Dialogs.h). The innermost scope counts; a null screen opens
// none.
class TAskingScreen {
public:
    explicit TAskingScreen(QObject* screen);
    ~TAskingScreen();
    TAskingScreen(const TAskingScreen&) = delete;
    TAskingScreen& operator=(const TAskingScreen&) = delete;

    // nullptr when no handler or modal screen is running.
    static QObject* Current();

private:
    QPointer<QObject> screen_;
    TAskingScreen* previous_ = nullptr;
    bool open_ = false;
};

template <class F>
void Guard(QObject* sender, F&& handler) noexcept
{
    TAskingScreen asking(sender);
    try {
        std::forward<F>(handler)();
    } catch (...) {
        HandleCurrentException(sender);
    }
}

// QObject::connect with the slot run under Guard; the context object is the
// sender the handler is told about.
template <class Sender, class Signal, class F>
QMetaObject::Connection Connect(Sender* sender, Signal signal, QObject* context, F handler)
{
    return QObject::connect(sender, signal, context, [context, handler](auto&&... args) {
        Guard(context, [&] {
            // A handler may ignore the signal's arguments (clicked(bool)).
            if constexpr (std::is_invocable_v<const F&, decltype(args)...>)
                handler(std::forward<decltype(args)>(args)...);
            else
                handler();
        });
    });
}

} // namespace ui
