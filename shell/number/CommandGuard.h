#pragma once
// What a failed command says: the one route of errors, without Qt. RunGuarded runs a
// command and catches whatever it throws; after a floating-point fault (EMathError) it sets
// the arithmetic environment again first. It gives the message for the error box (the
// exception's what(), empty for an exception of no std::exception kind), nothing when the
// command succeeded. The error box's text is ErrorBoxText(message) (Exceptions.h).
// It throws only what making the message's copy throws (std::bad_alloc).

#include <functional>
#include <optional>
#include <string>

std::optional<std::string> RunGuarded(const std::function<void()>& command);
