#pragma once
// The error kinds of the calculators. Every failure is an exception derived from
// Exception, whose what() is the message text exactly as the error box quotes it
// (without the full stop the box adds; see ErrorBoxText).

#include <exception>
#include <string>

class Exception : public std::exception {
public:
    explicit Exception(std::string message) : message_(std::move(message)) {}
    const char* what() const noexcept override { return message_.c_str(); }
    const std::string& Message() const noexcept { return message_; }

private:
    std::string message_;
};

// A text that is not a number ("'%s' is not a valid floating point value").
class EConvertError : public Exception {
public:
    using Exception::Exception;
};

// The floating-point faults. After one of them the arithmetic environment is set
// again before the error is shown (SetArithmeticEnvironment).
class EMathError : public Exception {
public:
    using Exception::Exception;
};

class EZeroDivide : public EMathError {
public:
    EZeroDivide() : EMathError("Floating point division by zero") {}
};

class EInvalidOp : public EMathError {
public:
    EInvalidOp() : EMathError("Invalid floating point operation") {}
};

class EOverflow : public EMathError {
public:
    EOverflow() : EMathError("Floating point overflow") {}
};

// The text of the error box for a message: a "." is appended unless the message is
// empty or its last character has a code of 46 (".") or less; for a multi-byte
// character the first byte counts.
std::string ErrorBoxText(const std::string& message);
