// The runtime's exception classes with their fixed message texts.
//
//   Exception
//   +-- EExternal            faults the processor reports
//   |   +-- EMathError
//   |       +-- EInvalidOp   "Invalid floating point operation"
//   |       +-- EZeroDivide  "Floating point division by zero"
//   |       +-- EOverflow    "Floating point overflow"
//   |       +-- EUnderflow   "Floating point underflow" (never raised here)
//   +-- EDivByZero           "Division by zero" (integer division)
//   +-- EAbort               the silent exception, never reported
#pragma once

#include <memory>

#include "numbers/real.h"

namespace quindara {

class Exception {
public:
    explicit Exception(Text message, std::shared_ptr<Exception> inner = nullptr)
        : message_(std::move(message)), inner_(std::move(inner)) {}
    virtual ~Exception() = default;

    const Text& Message() const { return message_; }
    const std::shared_ptr<Exception>& InnerException() const { return inner_; }

    // The innermost wrapped exception that has a message; this one when none does.
    const Exception& GetBaseException() const;

private:
    Text message_;
    std::shared_ptr<Exception> inner_;
};

class EExternal : public Exception { using Exception::Exception; };
class EMathError : public EExternal { using EExternal::EExternal; };

class EInvalidOp : public EMathError {
public:
    EInvalidOp() : EMathError(u"Invalid floating point operation") {}
};
class EZeroDivide : public EMathError {
public:
    EZeroDivide() : EMathError(u"Floating point division by zero") {}
};
class EOverflow : public EMathError {
public:
    EOverflow() : EMathError(u"Floating point overflow") {}
};
class EUnderflow : public EMathError {
public:
    EUnderflow() : EMathError(u"Floating point underflow") {}
};
class EDivByZero : public Exception {
public:
    EDivByZero() : Exception(u"Division by zero") {}
};
class EAbort : public Exception {
public:
    EAbort() : Exception(u"Operation aborted") {}
};

// The text the application's error box shows for an exception: the message
// of its base exception, with a full stop appended when the last character's
// code lies above that of the full stop.
Text ErrorReportText(const Exception& error);

}  // namespace quindara
