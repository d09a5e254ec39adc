#pragma once
// The one route of errors. A command handler runs inside RunCommand, which catches
// whatever it throws (no exception may cross Qt's event loop) through RunGuarded
// (shell/number/CommandGuard.h, which the browser's core shares) and shows it in the
// application's error box; after a floating-point fault the arithmetic environment is
// set again first. The window stays open and keeps every typed text.

#include <QObject>

#include <functional>
#include <string>

void RunCommand(const std::function<void()>& handler) noexcept;

// Connects signal of sender to the handler of form, run through RunCommand.
template <typename Sender, typename Signal, typename Form>
QMetaObject::Connection ConnectCommand(Sender* sender, Signal signal, Form* form,
                                       void (Form::*handler)()) {
    return QObject::connect(sender, signal, form, [form, handler] {
        RunCommand([form, handler] { (form->*handler)(); });
    });
}

// The error box, the one box in which every error reaches the user: the message with the
// full stop that ErrorBoxText adds, the application's title as caption, the stop icon and
// one OK button, owned by the window in use. Before the application object exists it has
// neither title nor owner.
void ShowErrorBox(const std::string& message);
