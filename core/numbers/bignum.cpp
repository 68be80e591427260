/*
 * Does exact unsigned arithmetic on vectors of 32-bit limbs, carrying through 64-bit
 * intermediates. Zero is the empty vector and otherwise the top limb is nonzero; BitLength and
 * Compare depend on this, so operations that can leave zero limbs on top end with Trim.
 * DivideSmallQuotient is built from shifting, comparing and subtracting.
 */
#include "numbers/bignum.h"

namespace quindara {

BigUnsigned::BigUnsigned(std::uint64_t value) {
    while (value != 0) {
        limbs_.push_back(static_cast<std::uint32_t>(value));
        value >>= 32;
    }
}

void BigUnsigned::Trim() {
    while (!limbs_.empty() && limbs_.back() == 0) limbs_.pop_back();
}

unsigned BigUnsigned::BitLength() const {
    if (limbs_.empty()) return 0;
    const std::uint32_t top = limbs_.back();
    // The top limb is nonzero, as __builtin_clz requires: its result for 0 is undefined. 2^32 has
    // limbs 0 and 1, giving 32 + (32 - 31) = 33.
    return static_cast<unsigned>(limbs_.size() - 1) * 32 + (32 - static_cast<unsigned>(__builtin_clz(top)));
}

void BigUnsigned::MultiplyAdd(std::uint32_t factor, std::uint32_t addend) {
    std::uint64_t carry = addend;
    for (std::uint32_t& limb : limbs_) {
        const std::uint64_t product = static_cast<std::uint64_t>(limb) * factor + carry;
        limb = static_cast<std::uint32_t>(product);
        carry = product >> 32;
    }
    // On zero the loop does nothing and a nonzero addend becomes the first limb.
    if (carry != 0) limbs_.push_back(static_cast<std::uint32_t>(carry));
    // Factor 0 can leave zero limbs behind.
    Trim();
}

void BigUnsigned::MultiplyByPowerOf5(unsigned exponent) {
    constexpr std::uint32_t kFiveTo13 = 1220703125u;  // the largest power of 5 below 2^32
    for (; exponent >= 13; exponent -= 13) MultiplyAdd(kFiveTo13, 0);
    // At most 5^12 remains, which fits in 32 bits; exponent 30 takes two rounds of 13, then 625.
    std::uint32_t rest = 1;
    for (; exponent > 0; --exponent) rest *= 5;
    if (rest != 1) MultiplyAdd(rest, 0);
}

void BigUnsigned::MultiplyByPowerOf10(unsigned exponent) {
    MultiplyByPowerOf5(exponent);
    ShiftLeft(exponent);
}

void BigUnsigned::ShiftLeft(unsigned bits) {
    if (limbs_.empty() || bits == 0) return;
    const unsigned words = bits / 32;
    const unsigned rest = bits % 32;
    // A shift by whole words skips this, as limb >> 32 would be undefined.
    if (rest != 0) {
        std::uint32_t carry = 0;
        for (std::uint32_t& limb : limbs_) {
            const std::uint32_t next = limb >> (32 - rest);
            limb = (limb << rest) | carry;
            carry = next;
        }
        if (carry != 0) limbs_.push_back(carry);
    }
    limbs_.insert(limbs_.begin(), words, 0u);
}

void BigUnsigned::Add(const BigUnsigned& other) {
    if (limbs_.size() < other.limbs_.size()) limbs_.resize(other.limbs_.size(), 0);
    std::uint64_t carry = 0;
    for (std::size_t i = 0; i < limbs_.size(); ++i) {
        const std::uint64_t sum = static_cast<std::uint64_t>(limbs_[i]) + (i < other.limbs_.size() ? other.limbs_[i] : 0) + carry;
        limbs_[i] = static_cast<std::uint32_t>(sum);
        carry = sum >> 32;
    }
    // No Trim is needed: the longer operand's top limb is nonzero, so the sum's is zero only after
    // wrapping, and then a carry follows.
    if (carry != 0) limbs_.push_back(static_cast<std::uint32_t>(carry));
}

BigUnsigned BigUnsigned::Product(const BigUnsigned& a, const BigUnsigned& b) {
    BigUnsigned r;
    if (a.IsZero() || b.IsZero()) return r;
    r.limbs_.assign(a.limbs_.size() + b.limbs_.size(), 0);
    for (std::size_t i = 0; i < a.limbs_.size(); ++i) {
        std::uint64_t carry = 0;
        for (std::size_t j = 0; j < b.limbs_.size(); ++j) {
            // Cannot overflow: (2^32 - 1)^2 + 2 * (2^32 - 1) is exactly 2^64 - 1.
            const std::uint64_t t = static_cast<std::uint64_t>(a.limbs_[i]) * b.limbs_[j] + r.limbs_[i + j] + carry;
            r.limbs_[i + j] = static_cast<std::uint32_t>(t);
            carry = t >> 32;
        }
        r.limbs_[i + b.limbs_.size()] = static_cast<std::uint32_t>(carry);
    }
    r.Trim();
    return r;
}

std::uint32_t BigUnsigned::DivideBySmall(std::uint32_t divisor) {
    std::uint64_t rest = 0;
    for (std::size_t i = limbs_.size(); i-- > 0;) {
        // rest is below divisor, so part / divisor fits in one limb.
        const std::uint64_t part = (rest << 32) | limbs_[i];
        limbs_[i] = static_cast<std::uint32_t>(part / divisor);
        rest = part % divisor;
    }
    Trim();
    return static_cast<std::uint32_t>(rest);
}

void BigUnsigned::ShiftRightOne() {
    std::uint32_t carry = 0;
    for (std::size_t i = limbs_.size(); i-- > 0;) {
        const std::uint32_t next = limbs_[i] << 31;
        limbs_[i] = (limbs_[i] >> 1) | carry;
        carry = next;
    }
    Trim();
}

int BigUnsigned::Compare(const BigUnsigned& a, const BigUnsigned& b) {
    // Without leading zero limbs, the longer number is the larger.
    if (a.limbs_.size() != b.limbs_.size()) return a.limbs_.size() < b.limbs_.size() ? -1 : 1;
    for (std::size_t i = a.limbs_.size(); i-- > 0;)
        if (a.limbs_[i] != b.limbs_[i]) return a.limbs_[i] < b.limbs_[i] ? -1 : 1;
    return 0;
}

void BigUnsigned::SubtractInPlace(const BigUnsigned& other) {
    std::int64_t borrow = 0;
    for (std::size_t i = 0; i < limbs_.size(); ++i) {
        std::int64_t difference = static_cast<std::int64_t>(limbs_[i]) - borrow -
                                  (i < other.limbs_.size() ? other.limbs_[i] : 0);
        borrow = difference < 0 ? 1 : 0;
        // A negative difference gains 2^32 and the next limb pays it back: 0 - 1 stores 0xFFFFFFFF
        // with borrow 1.
        limbs_[i] = static_cast<std::uint32_t>(difference + (borrow << 32));
    }
    Trim();
}

std::uint64_t BigUnsigned::DivideSmallQuotient(const BigUnsigned& divisor) {
    // Restoring division, one quotient bit at a time from bit 63 down: only
    // 64 steps, whatever the operands' size.
    BigUnsigned shifted = divisor;
    // A quotient below 2^64 keeps *this below twice the shifted divisor, so one subtraction per
    // bit is enough. For 7 / 2, bit 1 takes 4 and bit 0 takes 2: quotient 3, remainder 1.
    shifted.ShiftLeft(63);
    std::uint64_t quotient = 0;
    for (int bit = 63; bit >= 0; --bit) {
        if (Compare(*this, shifted) >= 0) {
            SubtractInPlace(shifted);
            quotient |= std::uint64_t{1} << bit;
        }
        shifted.ShiftRightOne();
    }
    return quotient;
}

int BigUnsigned::CompareDoubledWith(const BigUnsigned& other) const {
    // Doubling a copy avoids halving an odd divisor; remainder 5 against divisor 10 gives 0, an
    // exact half.
    BigUnsigned doubled = *this;
    doubled.ShiftLeft(1);
    return Compare(doubled, other);
}

}  // namespace quindara
