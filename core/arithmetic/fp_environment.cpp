#include "arithmetic/fp_environment.h"

#include <cmath>

#include "arithmetic/exceptions.h"

namespace quindara {

namespace {

// Extended precision, round to nearest, every exception masked.
constexpr std::uint16_t kHardwareControlWord = 0x037F;
constexpr std::uint16_t kStartUpControlWord = 0x1332;
constexpr std::uint16_t kNonTrappingControlWord = 0x037F;

// The environment belongs to the one GUI thread.
thread_local bool trapsEnabled = false;

void LoadHardwareControlWord(bool resetUnit) {
#if defined(__i386__) || defined(__x86_64__)
    std::uint16_t cw = kHardwareControlWord;
    if (resetUnit) __asm__ volatile("fninit");
    __asm__ volatile("fnclex\n\tfldcw %0" : : "m"(cw));
#else
    (void)resetUnit;
#endif
}

}  // namespace

void LoadStartUpEnvironment() {
    LoadHardwareControlWord(true);
    trapsEnabled = true;
}

void LoadNonTrappingEnvironment() {
    LoadHardwareControlWord(false);
    trapsEnabled = false;
}

bool TrapsEnabled() { return trapsEnabled; }

std::uint16_t EnvironmentControlWord() {
    return trapsEnabled ? kStartUpControlWord : kNonTrappingControlWord;
}

std::uint16_t HardwareControlWord() {
#if defined(__i386__) || defined(__x86_64__)
    std::uint16_t cw = 0;
    __asm__ volatile("fnstcw %0" : "=m"(cw));
    return cw;
#else
    return kHardwareControlWord;
#endif
}

namespace {

// Raises the fault an operation on finite or infinite operands produced, as
// the start-up environment's unmasked traps would: an invalid operation when
// a NaN came from non-NaN operands, an overflow when an infinity came from
// finite ones.
Real Checked(Real a, Real b, Real result) {
    if (!trapsEnabled) return result;
    if (std::isnan(result) && !std::isnan(a) && !std::isnan(b)) throw EInvalidOp();
    if (std::isinf(result) && std::isfinite(a) && std::isfinite(b)) throw EOverflow();
    return result;
}

}  // namespace

Real CheckedAdd(Real a, Real b) { return Checked(a, b, a + b); }
Real CheckedSubtract(Real a, Real b) { return Checked(a, b, a - b); }
Real CheckedMultiply(Real a, Real b) { return Checked(a, b, a * b); }

Real CheckedDivide(Real a, Real b) {
    if (trapsEnabled && b == 0 && !std::isnan(a)) {
        if (a == 0) throw EInvalidOp();
        if (std::isfinite(a)) throw EZeroDivide();
    }
    return Checked(a, b, a / b);
}

std::int32_t IntegerDivide(std::int32_t a, std::int32_t b) {
    if (b == 0) throw EDivByZero();
    if (b == -1) return static_cast<std::int32_t>(0u - static_cast<std::uint32_t>(a));
    return a / b;
}

}  // namespace quindara
