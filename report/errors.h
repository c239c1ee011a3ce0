#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace report {

// Base of the four errors a report can run into; the guard around every
// handler shows message() in the error box. Unlike what(), it keeps a text
// with a NUL character in it whole.
class ReportError : public std::runtime_error {
public:
    explicit ReportError(const std::string& message)
        : std::runtime_error(message), message_(message)
    {
    }

    const std::string& message() const { return message_; }

private:
    std::string message_;
};

// An arithmetic error leaves the floating-point unit to be reset.
class ArithmeticError : public ReportError {
public:
    using ReportError::ReportError;
};

class ConversionError : public ReportError {
public:
    explicit ConversionError(std::string_view text) : ReportError(messageFor(text)) { }

private:
    // Not message(): that name would hide ReportError::message().
    static std::string messageFor(std::string_view text)
    {
        std::string result;
        result.reserve(text.size() + 40);
        result.append(1, '\'').append(text).append("' is not a valid floating point value");
        return result;
    }
};

class DivisionByZeroError : public ArithmeticError {
public:
    DivisionByZeroError() : ArithmeticError("Floating point division by zero") { }
};

class InvalidOperationError : public ArithmeticError {
public:
    InvalidOperationError() : ArithmeticError("Invalid floating point operation") { }
};

class OverflowError : public ArithmeticError {
public:
    OverflowError() : ArithmeticError("Floating point overflow") { }
};

}  // namespace report
