// Unsigned big integers, just enough for exact decimal-binary conversion:
// multiply by small factors and powers of ten, shift, compare, subtract, and
// a division whose quotient is known to fit in 64 bits.
#pragma once

#include <cstdint>
#include <vector>

namespace quindara {

class BigUnsigned {
public:
    BigUnsigned() = default;
    explicit BigUnsigned(std::uint64_t value);

    bool IsZero() const { return limbs_.empty(); }
    unsigned BitLength() const;

    void MultiplyAdd(std::uint32_t factor, std::uint32_t addend);
    void MultiplyByPowerOf5(unsigned exponent);
    void MultiplyByPowerOf10(unsigned exponent);
    void ShiftLeft(unsigned bits);
    void Add(const BigUnsigned& other);
    void Subtract(const BigUnsigned& other) { SubtractInPlace(other); }  // requires *this >= other
    static BigUnsigned Product(const BigUnsigned& a, const BigUnsigned& b);
    // *this becomes floor(*this / divisor); returns the remainder. divisor > 0.
    std::uint32_t DivideBySmall(std::uint32_t divisor);

    // -1, 0 or 1 as a is below, equal to or above b.
    static int Compare(const BigUnsigned& a, const BigUnsigned& b);

    // floor(*this / divisor) when that quotient is below 2^64; *this becomes
    // the remainder.
    std::uint64_t DivideSmallQuotient(const BigUnsigned& divisor);

    // The comparison of twice *this with other: how a remainder stands
    // against half the divisor.
    int CompareDoubledWith(const BigUnsigned& other) const;

private:
    void SubtractInPlace(const BigUnsigned& other);  // requires *this >= other
    void ShiftRightOne();
    void Trim();

    std::vector<std::uint32_t> limbs_;  // least significant first, no leading zeros
};

}  // namespace quindara
