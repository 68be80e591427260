// Exact decimal numbers, for the few decisions that must follow what the
// typed numbers say rather than their binary roundings: whether two grades
// worked from four typed elevations and stations are the same grade, or
// whether a curve's grade at its PVI is exactly level. Values are
// sign * magnitude * 10^exponent with an unbounded magnitude; there is no
// division, so a decision on quotients is made on cross products.
//
//   FromText("1733.333") - FromText("76.5")   -> exactly 1656.833
//   FromText("0.1") * FromText("3")           -> exactly 0.3 (not 0.30000000000000004)
//   FromReal(0.1L)                            -> the binary value itself, 0.1000000000000000000013552527...
//
// Slow next to Real arithmetic (a few hundred nanoseconds for short texts):
// call it only where the Real arithmetic cannot decide.
#pragma once

#include <string_view>

#include "numbers/bignum.h"
#include "numbers/real.h"

namespace quindara {

class ExactDecimal {
public:
    ExactDecimal() = default;  // zero

    // A decimal text: an optional sign, digits with at most one full stop
    // (digits on either side may be missing), an optional exponent (e or E,
    // an optional sign, digits, which may be missing: "1e" is 1). False for
    // any other text, and for one whose exact value would be unreasonably
    // large to work with (more than kMaxDigits digits or an exponent beyond
    // kMaxExponent); the caller then takes the binary value it read.
    static bool FromText(std::string_view text, ExactDecimal& value);
    // The exact value of a finite Real (any binary value is a decimal).
    static ExactDecimal FromReal(Real value);
    // FromText of `text` when it reads, else FromReal(value).
    static ExactDecimal Of(std::string_view text, Real value);

    static constexpr std::size_t kMaxDigits = 1000;
    static constexpr int kMaxExponent = 6000;

    // The value to the nearest Real, through its first 40 significant digits
    // (for showing a figure, not for deciding anything).
    Real ApproximateReal() const;

    int Sign() const { return magnitude_.IsZero() ? 0 : negative_ ? -1 : 1; }

    friend ExactDecimal operator-(ExactDecimal a) {
        a.negative_ = !a.negative_;
        return a;
    }
    friend ExactDecimal operator+(const ExactDecimal& a, const ExactDecimal& b);
    friend ExactDecimal operator-(const ExactDecimal& a, const ExactDecimal& b) { return a + (-b); }
    friend ExactDecimal operator*(const ExactDecimal& a, const ExactDecimal& b);
    // -1, 0 or 1.
    friend int Compare(const ExactDecimal& a, const ExactDecimal& b) { return (a - b).Sign(); }

private:
    bool negative_ = false;
    BigUnsigned magnitude_;
    int exponent_ = 0;  // of ten
};

}  // namespace quindara
