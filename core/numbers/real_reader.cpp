// Reading a real from text, correctly rounded for every accepted text.
//
// Step 1: check the text's form and locate its digits.
// Step 2: exact fast path: at most 19 significant digits and a power of ten
//         that the extended type holds exactly (up to 10^27): one rounding.
// Step 3: otherwise exact big-integer arithmetic: the significand is the
//         64-bit quotient of the scaled decimal by its divisor, rounded to
//         nearest with ties to even on the remainder.
#include <cstdint>

#include "numbers/bignum.h"
#include "numbers/extended_bits.h"
#include "numbers/number_text.h"
#include "numbers/powers_of_five.h"

namespace quindara {

namespace {

constexpr int kMaxExponentDigitsValue = 500;  // exponent digits are taken while below this
constexpr std::int64_t kMaxDecimalDigits = 4933;  // 10^4933 lies beyond the extended range
// Below 10^-4952 a value is under half the smallest subnormal and reads as zero.
constexpr std::int64_t kZeroDecimalMagnitude = -4952;
constexpr int kMinUnitExponent = -16445;  // the weight of a subnormal's last bit

bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

// The exact powers of ten: 10^27 = 5^27 * 2^27 and 5^27 < 2^64.
struct PowersOfTen {
    Real value[28];
    constexpr PowersOfTen() : value() {
        Real p = 1;
        for (int i = 0; i < 28; ++i) {
            value[i] = p;
            p *= 10;
        }
    }
};
constexpr PowersOfTen kPowersOfTen;

// The x87 unit must round to nearest at 64 bits for the fast path's single
// operation; a caller that left another precision or rounding gets its own
// control word back afterwards.
class ExtendedPrecisionScope {
public:
    ExtendedPrecisionScope() {
#if defined(__i386__) || defined(__x86_64__)
        __asm__ volatile("fnstcw %0" : "=m"(saved_));
        if ((saved_ & 0x0F3Fu) != 0x033Fu) {
            const std::uint16_t own = 0x037F;
            __asm__ volatile("fldcw %0" : : "m"(own));
            changed_ = true;
        }
#endif
    }
    ~ExtendedPrecisionScope() {
#if defined(__i386__) || defined(__x86_64__)
        if (changed_) __asm__ volatile("fnclex\n\tfldcw %0" : : "m"(saved_));
#endif
    }
    ExtendedPrecisionScope(const ExtendedPrecisionScope&) = delete;
    ExtendedPrecisionScope& operator=(const ExtendedPrecisionScope&) = delete;

private:
    std::uint16_t saved_ = 0x037F;
    bool changed_ = false;
};

struct DecimalText {
    bool negative = false;
    // The mantissa's digits in text order, with the separator (if any) among
    // them; the significant ones run from firstDigit to lastNonZero.
    TextView mantissa;
    std::int64_t significantDigits = 0;  // leading zeros excluded, trailing zeros included
    std::int64_t trailingZeros = 0;
    std::int64_t decimalExponent = 0;  // of the last significant non-zero digit
    std::size_t firstDigit = 0;
    std::size_t lastNonZero = 0;
};

bool ParseForm(TextView text, char16_t separator, DecimalText& d) {
    std::size_t i = 0;
    const std::size_t end = text.size();
    while (i < end && text[i] == u' ') ++i;
    if (i < end && (text[i] == u'+' || text[i] == u'-')) d.negative = text[i++] == u'-';

    const std::size_t mantissaStart = i;
    std::int64_t fractionDigits = 0;
    bool seenNonZero = false;
    std::int64_t digitsSinceFirst = 0;
    std::int64_t zerosRun = 0;
    bool anyTaken = false;
    bool inFraction = false;
    for (; i < end; ++i) {
        const char16_t c = text[i];
        if (IsDigit(c)) {
            anyTaken = true;
            if (inFraction) ++fractionDigits;
            if (c != u'0') {
                if (!seenNonZero) {
                    seenNonZero = true;
                    d.firstDigit = i;
                }
                d.lastNonZero = i;
                zerosRun = 0;
            } else if (seenNonZero) {
                ++zerosRun;
            }
            if (seenNonZero) ++digitsSinceFirst;
        } else if (c == separator && !inFraction) {
            anyTaken = true;
            inFraction = true;
        } else {
            break;
        }
    }
    if (!anyTaken) return false;
    d.mantissa = text.substr(mantissaStart, i - mantissaStart);
    d.firstDigit -= mantissaStart;
    d.lastNonZero -= mantissaStart;

    std::int64_t exponent = 0;
    if (i < end && (text[i] == u'E' || text[i] == u'e')) {
        ++i;
        bool exponentNegative = false;
        if (i < end && (text[i] == u'+' || text[i] == u'-')) exponentNegative = text[i++] == u'-';
        while (i < end && IsDigit(text[i]) && exponent < kMaxExponentDigitsValue)
            exponent = exponent * 10 + (text[i++] - u'0');
        if (exponentNegative) exponent = -exponent;
    }
    while (i < end && text[i] == u' ') ++i;
    if (i != end) return false;

    if (seenNonZero) {
        d.significantDigits = digitsSinceFirst;
        d.trailingZeros = zerosRun;
        d.decimalExponent = exponent - fractionDigits + zerosRun;
    }
    return true;
}

Real SignedZero(bool negative) { return negative ? -0.0L : 0.0L; }

// The significant digits from the first to the last non-zero one, as an
// exact big integer.
BigUnsigned SignificantDigits(const DecimalText& d, char16_t separator) {
    BigUnsigned m;
    std::uint32_t chunk = 0;
    int chunkDigits = 0;
    for (std::size_t i = d.firstDigit; i <= d.lastNonZero; ++i) {
        const char16_t c = d.mantissa[i];
        if (c == separator) continue;
        chunk = chunk * 10 + static_cast<std::uint32_t>(c - u'0');
        if (++chunkDigits == 9) {
            m.MultiplyAdd(1000000000u, chunk);
            chunk = 0;
            chunkDigits = 0;
        }
    }
    if (chunkDigits > 0) {
        std::uint32_t scale = 1;
        for (int k = 0; k < chunkDigits; ++k) scale *= 10;
        m.MultiplyAdd(scale, chunk);
    }
    return m;
}

// The correctly rounded value of m * 10^exponent; false when it lies beyond
// the extended range.
bool RoundExactly(BigUnsigned m, std::int64_t exponent, bool negative, Real& value) {
    BigUnsigned divisor(1);
    if (exponent >= 0) m.MultiplyByPowerOf10(static_cast<unsigned>(exponent));
    else divisor.MultiplyByPowerOf10(static_cast<unsigned>(-exponent));

    // Binary exponent b of the value: 2^b <= m / divisor < 2^(b+1).
    int b = static_cast<int>(m.BitLength()) - static_cast<int>(divisor.BitLength());
    {
        BigUnsigned left = m, right = divisor;
        if (b >= 0) right.ShiftLeft(static_cast<unsigned>(b));
        else left.ShiftLeft(static_cast<unsigned>(-b));
        if (BigUnsigned::Compare(left, right) < 0) --b;
    }
    // The weight of the significand's last bit, fixed at the subnormal one below.
    int unit = b - 63;
    if (unit < kMinUnitExponent) unit = kMinUnitExponent;
    if (unit <= 0) m.ShiftLeft(static_cast<unsigned>(-unit));
    else divisor.ShiftLeft(static_cast<unsigned>(unit));

    std::uint64_t q = m.DivideSmallQuotient(divisor);
    const int half = m.CompareDoubledWith(divisor);
    if (half > 0 || (half == 0 && (q & 1u) != 0)) {
        if (++q == 0) {  // carried out of 64 bits
            q = std::uint64_t{1} << 63;
            ++unit;
        }
    }
    ExtendedFields fields;
    fields.negative = negative;
    fields.significand = q;
    if (q == 0) {
        fields.biasedExponent = 0;
    } else if ((q >> 63) == 0) {
        fields.biasedExponent = 0;  // subnormal: unit is the smallest
    } else {
        const int biased = unit + 63 + kExponentBias;
        if (biased > kMaxBiasedExponent) return false;
        fields.biasedExponent = static_cast<std::uint16_t>(biased);
    }
    value = MakeReal(fields);
    return true;
}


#if defined(__SIZEOF_INT128__)
using U128 = unsigned __int128;

// Rounds the 192-bit integer q2:q1:q0 (plus a sticky flag for anything
// below it) times 2^base to the nearest extended value, ties to even. The
// callers' values lie well inside the normal range.
Real RoundWide(std::uint64_t q2, std::uint64_t q1, std::uint64_t q0, bool sticky, int base, bool negative) {
    // Normalise so that the top bit of q2 is set.
    int shift = 0;
    while (q2 == 0) {
        q2 = q1;
        q1 = q0;
        q0 = 0;
        shift += 64;
    }
    const int lead = __builtin_clzll(q2);
    if (lead != 0) {
        q2 = (q2 << lead) | (q1 >> (64 - lead));
        q1 = (q1 << lead) | (q0 >> (64 - lead));
        q0 <<= lead;
    }
    shift += lead;
    std::uint64_t significand = q2;
    const bool half = (q1 >> 63) != 0;
    const bool rest = (q1 << 1) != 0 || q0 != 0 || sticky;
    int top = base + 191 - shift;  // weight of the leading bit
    if (half && (rest || (significand & 1u) != 0)) {
        if (++significand == 0) {
            significand = std::uint64_t{1} << 63;
            ++top;
        }
    }
    ExtendedFields fields;
    fields.negative = negative;
    fields.significand = significand;
    fields.biasedExponent = static_cast<std::uint16_t>(top + kExponentBias);
    return MakeReal(fields);
}

// m * 10^exponent exactly, for m below 10^38 and |exponent| <= 27: a
// product by 5^e, or a long division by 5^-e, in 64-bit limbs, then one
// rounding. The factor 2^exponent goes into the binary exponent.
Real ReadWide(U128 m, int exponent, bool negative) {
    if (exponent >= 0) {
        const U128 five = kPowersOf5[exponent];
        const U128 low = (m & ~std::uint64_t{0}) * five;
        const U128 high = (m >> 64) * five + (low >> 64);
        return RoundWide(static_cast<std::uint64_t>(high >> 64), static_cast<std::uint64_t>(high),
                         static_cast<std::uint64_t>(low), false, exponent, negative);
    }
    // m * 2^64 / 5^k, long division limb by limb: three quotient limbs, the
    // value being that quotient times 2^(-64-k). This path takes 20 digits
    // or more, so m > 2^63 and the quotient keeps at least 65 bits.
    const int k = -exponent;
    const std::uint64_t divisor = kPowersOf5[k];
    const std::uint64_t numerator[3] = {static_cast<std::uint64_t>(m >> 64), static_cast<std::uint64_t>(m), 0};
    std::uint64_t q[3];
    std::uint64_t remainder = 0;
    for (int i = 0; i < 3; ++i) {
        if (remainder == 0 && numerator[i] < divisor) {  // a zero quotient limb needs no division
            q[i] = 0;
            remainder = numerator[i];
            continue;
        }
#if defined(__x86_64__)
        // The remainder stays below the divisor, so the quotient fits 64 bits.
        __asm__("divq %4" : "=a"(q[i]), "=d"(remainder) : "a"(numerator[i]), "d"(remainder), "rm"(divisor));
#else
        const U128 part = (static_cast<U128>(remainder) << 64) | numerator[i];
        q[i] = static_cast<std::uint64_t>(part / divisor);
        remainder = static_cast<std::uint64_t>(part % divisor);
#endif
    }
    return RoundWide(q[0], q[1], q[2], remainder != 0, -64 - k, negative);
}
#endif

}  // namespace

namespace {

// Steps 1 and 2 for the common texts, in one pass: at most 38 significant
// digits and a power of ten of at most 27. Anything else is left to the
// general path.
enum class QuickRead { Rejected, Read, General };

QuickRead ReadQuickly(TextView text, char16_t separator, Real& value) {
    const char16_t* p = text.data();
    const char16_t* const end = p + text.size();
    while (p < end && *p == u' ') ++p;
    bool negative = false;
    if (p < end && (*p == u'+' || *p == u'-')) negative = *p++ == u'-';

    // The significant digits: the first 19 in one word, up to 19 more in
    // another; more than 38 go the general way.
    std::uint64_t high = 0, low = 0, scale = 1;
    int count = 0;
    std::int64_t fractionDigits = 0;
    bool taken = false;
    const char16_t* digitsStart = p;
    auto takeDigits = [&](const char16_t* from) {
        const char16_t* q = from;
        while (q < end && *q == u'0' && count == 0) ++q;  // leading zeros
        for (; q < end && *q >= u'0' && *q <= u'9'; ++q) {
            const unsigned digit = static_cast<unsigned>(*q - u'0');
            if (count < 19) {
                high = high * 10 + digit;
            } else if (count < 38) {
                low = low * 10 + digit;
                scale *= 10;
            }
            ++count;
        }
        return q;
    };
    p = takeDigits(p);
    taken = p != digitsStart;
    if (p < end && *p == separator) {
        taken = true;
        const char16_t* fractionStart = ++p;
        p = takeDigits(p);
        fractionDigits = p - fractionStart;
    }
    if (!taken) return QuickRead::Rejected;
    std::int64_t exponent = 0;
    if (p < end && (*p == u'E' || *p == u'e')) {
        ++p;
        bool exponentNegative = false;
        if (p < end && (*p == u'+' || *p == u'-')) exponentNegative = *p++ == u'-';
        while (p < end && *p >= u'0' && *p <= u'9' && exponent < kMaxExponentDigitsValue)
            exponent = exponent * 10 + (*p++ - u'0');
        if (exponentNegative) exponent = -exponent;
    }
    while (p < end && *p == u' ') ++p;
    if (p != end) return QuickRead::Rejected;
    if (count > 38) return QuickRead::General;
    if (count == 0) {
        value = SignedZero(negative);
        return QuickRead::Read;
    }
    exponent -= fractionDigits;
    if (exponent < -27 || exponent > 27) return QuickRead::General;
    if (count <= 19) {
        ExtendedPrecisionScope scope;
        // Both operands are exact, so the one operation rounds correctly.
        Real r = static_cast<Real>(high);
        r = exponent >= 0 ? r * kPowersOfTen.value[exponent] : r / kPowersOfTen.value[-exponent];
        value = negative ? -r : r;
        return QuickRead::Read;
    }
#if defined(__SIZEOF_INT128__)
    value = ReadWide(static_cast<U128>(high) * scale + low, static_cast<int>(exponent), negative);
    return QuickRead::Read;
#else
    return QuickRead::General;
#endif
}

}  // namespace

bool TryTextToReal(TextView text, Real& value, const FormatSettings& settings) {
    const char16_t separator = settings.DecimalSeparator;
    switch (ReadQuickly(text, separator, value)) {
        case QuickRead::Rejected: return false;
        case QuickRead::Read: return true;
        case QuickRead::General: break;
    }

    // Step 3: any number of digits, any exponent, by exact big integers.
    DecimalText d;
    if (!ParseForm(text, separator, d)) return false;
    if (d.significantDigits == 0) {
        value = SignedZero(d.negative);
        return true;
    }
    // The mantissa as one whole number must itself lie in the range.
    if (d.significantDigits > kMaxDecimalDigits) return false;

    const std::int64_t digits = d.significantDigits - d.trailingZeros;
    const std::int64_t exponent = d.decimalExponent;
    const BigUnsigned m = SignificantDigits(d, separator);
    if (d.significantDigits == kMaxDecimalDigits) {
        Real whole;
        if (!RoundExactly(m, d.trailingZeros, false, whole)) return false;
    }
    // The value lies in [10^(digits+exponent-1), 10^(digits+exponent)).
    if (digits + exponent - 1 >= kMaxDecimalDigits) return false;
    if (digits + exponent <= kZeroDecimalMagnitude) {
        value = SignedZero(d.negative);
        return true;
    }
    return RoundExactly(m, exponent, d.negative, value);
}

}  // namespace quindara
