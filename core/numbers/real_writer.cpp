// Writing a real as text in the general style (15 digits) and the fixed
// style (18 digits, three decimals).
//
// Step 1: the 18 leading significant digits of the stored value, correctly
//         rounded (ties to even): by one 64x64-bit product and a shift for
//         values from about 1e-10 up to 1e18, by exact big-integer division
//         otherwise.
// Step 2: keep k digits and round the 18-digit form half away from zero, on
//         the 18 digits as one integer.
// Step 3: lay the digits out in the style's form, in UTF-16 or UTF-8.
#include <cmath>
#include <cstdint>
#include <cstring>

#include "numbers/bignum.h"
#include "numbers/extended_bits.h"
#include "numbers/leading_digits.h"
#include "numbers/number_text.h"
#include "numbers/powers_of_five.h"

namespace quindara {

Decimal18 LeadingDecimalDigits(std::uint64_t significand, int binaryExponent);

namespace {

constexpr int kFormDigits = 18;
// A decimal count no real's digits reach (K is above -5000): the general
// style keeps all its significant digits.
constexpr int kNoDecimalLimit = 1 << 20;
constexpr std::uint64_t kTenTo17 = 100000000000000000ull;
constexpr std::uint64_t kTenTo18 = 1000000000000000000ull;

struct Product128 {
    std::uint64_t high;
    std::uint64_t low;
};

Product128 Multiply64(std::uint64_t a, std::uint64_t b) {
#if defined(__SIZEOF_INT128__)
    const unsigned __int128 p = static_cast<unsigned __int128>(a) * b;
    return {static_cast<std::uint64_t>(p >> 64), static_cast<std::uint64_t>(p)};
#else
    const std::uint64_t aLow = static_cast<std::uint32_t>(a), aHigh = a >> 32;
    const std::uint64_t bLow = static_cast<std::uint32_t>(b), bHigh = b >> 32;
    const std::uint64_t ll = aLow * bLow, lh = aLow * bHigh, hl = aHigh * bLow, hh = aHigh * bHigh;
    const std::uint64_t middle = (ll >> 32) + static_cast<std::uint32_t>(lh) + static_cast<std::uint32_t>(hl);
    return {hh + (lh >> 32) + (hl >> 32) + (middle >> 32), (middle << 32) | static_cast<std::uint32_t>(ll)};
#endif
}

// round(significand * 2^binaryExponent * 10^p), ties to even, with the
// truncated value's comparison against 10^18 kept for the caller. Returns
// false where the fast product does not apply.
bool ScaledFast(std::uint64_t significand, int binaryExponent, int p, std::uint64_t& rounded,
                bool& truncatedReaches18) {
    if (p < 0 || p > 27) return false;
    const Product128 product = Multiply64(significand, kPowersOf5[p]);
    const int shift = binaryExponent + p;  // the factor 2^p of 10^p
    std::uint64_t whole;
    bool roundUp = false;
    if (shift >= 0) {
        if (product.high != 0 || shift >= 64 || (shift > 0 && (product.low >> (64 - shift)) != 0))
            return false;
        whole = product.low << shift;
    } else {
        const int right = -shift;
        if (right >= 128) return false;
        // The bits shifted out, left-aligned in dropHigh:dropLow, so that the
        // top bit of dropHigh is the half.
        std::uint64_t dropHigh, dropLow = 0;
        if (right == 64) {
            whole = product.high;
            dropHigh = product.low;
        } else if (right > 64) {
            whole = product.high >> (right - 64);
            dropHigh = (product.high << (128 - right)) | (product.low >> (right - 64));
            dropLow = product.low << (128 - right);
        } else {
            if ((product.high >> right) != 0) return false;
            whole = (product.low >> right) | (product.high << (64 - right));
            dropHigh = product.low << (64 - right);
        }
        const bool halfBit = (dropHigh >> 63) != 0;
        const bool aboveHalf = (dropHigh << 1) != 0 || dropLow != 0;
        roundUp = halfBit && (aboveHalf || (whole & 1u) != 0);
    }
    truncatedReaches18 = whole >= kTenTo18;
    rounded = whole + (roundUp ? 1 : 0);
    return true;
}

// The same by exact big-integer division, for any finite non-zero value.
void ScaledExact(std::uint64_t significand, int binaryExponent, int p, std::uint64_t& rounded,
                 bool& truncatedReaches18) {
    BigUnsigned numerator(significand), denominator(1);
    if (binaryExponent >= 0) numerator.ShiftLeft(static_cast<unsigned>(binaryExponent));
    else denominator.ShiftLeft(static_cast<unsigned>(-binaryExponent));
    if (p >= 0) numerator.MultiplyByPowerOf10(static_cast<unsigned>(p));
    else denominator.MultiplyByPowerOf10(static_cast<unsigned>(-p));
    // Callers keep the quotient below 10^19 < 2^64.
    const std::uint64_t whole = numerator.DivideSmallQuotient(denominator);
    const int half = numerator.CompareDoubledWith(denominator);
    truncatedReaches18 = whole >= kTenTo18;
    rounded = whole + ((half > 0 || (half == 0 && (whole & 1u) != 0)) ? 1 : 0);
}

constexpr std::uint64_t kPowersOf10[kFormDigits + 1] = {
    1ull, 10ull, 100ull, 1000ull, 10000ull, 100000ull, 1000000ull, 10000000ull, 100000000ull, 1000000000ull,
    10000000000ull, 100000000000ull, 1000000000000ull, 10000000000000ull, 100000000000000ull,
    1000000000000000ull, 10000000000000000ull, kTenTo17, kTenTo18};

constexpr char kPairs[] =
    "0001020304050607080910111213141516171819202122232425262728293031323334353637383940414243444546474849"
    "5051525354555657585960616263646566676869707172737475767778798081828384858687888990919293949596979899";

// The `count` decimal digits of q (q < 10^count), most significant first;
// two digits per division, on 32-bit words where they suffice.
void PutDecimal(std::uint64_t q, int count, char* out) {
    auto put32 = [](std::uint32_t v, int n, char* end) {
        for (; n >= 2; n -= 2) {
            const std::uint32_t rest = v / 100u;
            end -= 2;
            std::memcpy(end, kPairs + 2 * (v - rest * 100u), 2);
            v = rest;
        }
        if (n == 1) end[-1] = static_cast<char>('0' + v);
    };
    if (count > 9) {
        const std::uint64_t upper = q / 1000000000u;
        put32(static_cast<std::uint32_t>(q - upper * 1000000000u), 9, out + count);
        put32(static_cast<std::uint32_t>(upper), count - 9, out + count - 9);
    } else {
        put32(static_cast<std::uint32_t>(q), count, out + count);
    }
}

// The digit string of the writers, after rounding to k digits.
struct DigitString {
    char digits[kFormDigits];
    int count = 0;  // 0: the value is written as zero without a sign
    int K = 0;
    bool negative = false;
};

// q / 10^m for m up to 18, by a constant divisor in each case: a product
// where a division by a variable would take tens of cycles.
std::uint64_t DivideByPowerOf10(std::uint64_t q, int m) {
    switch (m) {
#define QUINDARA_CASE(n) \
    case n: return q / kPowersOf10[n];
        QUINDARA_CASE(0) QUINDARA_CASE(1) QUINDARA_CASE(2) QUINDARA_CASE(3) QUINDARA_CASE(4) QUINDARA_CASE(5)
        QUINDARA_CASE(6) QUINDARA_CASE(7) QUINDARA_CASE(8) QUINDARA_CASE(9) QUINDARA_CASE(10) QUINDARA_CASE(11)
        QUINDARA_CASE(12) QUINDARA_CASE(13) QUINDARA_CASE(14) QUINDARA_CASE(15) QUINDARA_CASE(16)
        QUINDARA_CASE(17) QUINDARA_CASE(18)
#undef QUINDARA_CASE
    }
    return 0;  // 10^19 and above exceed every 18-digit q
}

// Inlined into each style's writer, where the precision is a constant.
[[gnu::always_inline]] inline DigitString Digits(Real value, int precision, int decimals) {
    DigitString out;
    const ExtendedFields f = SplitReal(value);
    // Zero and subnormals have an empty digit string.
    if (f.biasedExponent == 0 || (f.significand >> 63) == 0) return out;
    const Decimal18 d = LeadingDecimalDigits(f.significand, f.biasedExponent - kExponentBias - 63);

    // k digits d1...dk kept of the 18, as the integer q.
    int K = d.K;
    const std::int64_t wanted = static_cast<std::int64_t>(K) + decimals;
    if (wanted < 0) return out;
    int k = wanted < precision ? static_cast<int>(wanted) : precision;
    std::uint64_t q = d.digits;
    if (k < kFormDigits) {
        // Half away from zero on the 18-digit form: up when the dropped
        // digits read 5 or more in their first place. A carry to 10^k (all
        // nines) gives the single digit 1 one place higher.
        const std::uint64_t unit = kPowersOf10[kFormDigits - k];
        q = DivideByPowerOf10(d.digits, kFormDigits - k);
        if (d.digits - q * unit >= unit / 2 && ++q == kPowersOf10[k]) {
            q = 1;
            k = 1;
            ++K;
        }
    }
    if (k == 0) return out;
    // Trailing zeros are not written; short decimals have many, so they go
    // four at a time first (q is not zero here).
    while (q % 10000 == 0) {
        q /= 10000;
        k -= 4;
    }
    if (q % 100 == 0) {
        q /= 100;
        k -= 2;
    }
    if (q % 10 == 0) {
        q /= 10;
        --k;
    }
    PutDecimal(q, k, out.digits);
    out.count = k;
    out.K = K;
    out.negative = f.negative;
    return out;
}

// Writes into a buffer of kRealTextCapacity units: the longest text is a
// sign, 18 digits, a separator (up to three bytes in UTF-8), an exponent
// letter, a sign and a 4-digit exponent. Char is char16_t (UTF-16) or char
// (UTF-8); every character but the separator is ASCII.
template <typename Char>
class Writer {
public:
    Writer(Char* buffer, char16_t separator) : start_(buffer), p_(buffer) {
        if constexpr (sizeof(Char) == 1) {
            // Encoded once; a lone surrogate has no UTF-8 form and is written
            // as U+FFFD, as the text converter writes it.
            const char32_t cp = separator >= 0xD800 && separator <= 0xDFFF ? 0xFFFD : separator;
            if (separator < 0x80) {
                separator_[0] = static_cast<char>(separator);
            } else if (cp < 0x800) {
                separator_[0] = static_cast<char>(0xC0 | (cp >> 6));
                separator_[1] = static_cast<char>(0x80 | (cp & 0x3F));
                separatorLength_ = 2;
            } else {
                separator_[0] = static_cast<char>(0xE0 | (cp >> 12));
                separator_[1] = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
                separator_[2] = static_cast<char>(0x80 | (cp & 0x3F));
                separatorLength_ = 3;
            }
        } else {
            separator_[0] = separator;
        }
    }
    void Put(char c) { *p_++ = static_cast<Char>(c); }
    void PutSeparator() {
        if constexpr (sizeof(Char) == 1) {
            *p_++ = separator_[0];
            for (int i = 1; i < separatorLength_; ++i) *p_++ = separator_[i];
        } else {
            *p_++ = separator_[0];
        }
    }
    void PutDigits(const char* digits, int count) {
        for (int i = 0; i < count; ++i) *p_++ = static_cast<Char>(digits[i]);
    }
    void PutAscii(const char* text) {
        while (*text != '\0') Put(*text++);
    }
    void PutZeros(int count) {  // none for a count of zero or less
        for (; count > 0; --count) *p_++ = static_cast<Char>('0');
    }
    void PutUnsigned(int value, int minWidth) {
        char reversed[12];
        int n = 0;
        do {
            reversed[n++] = static_cast<char>('0' + value % 10);
            value /= 10;
        } while (value != 0);
        PutZeros(minWidth - n);
        while (n > 0) Put(reversed[--n]);
    }
    std::size_t Length() const { return static_cast<std::size_t>(p_ - start_); }

private:
    Char* start_;
    Char* p_;
    Char separator_[3] = {};
    int separatorLength_ = 1;
};

template <typename Char>
bool WriteSpecial(Real value, Writer<Char>& w) {
    if (std::isnan(value)) {
        w.PutAscii("NAN");
        return true;
    }
    if (std::isinf(value)) {
        if (value < 0) w.Put('-');
        w.PutAscii("INF");
        return true;
    }
    return false;
}

template <typename Char>
void WriteExponentForm(const DigitString& d, int minExponentWidth, Writer<Char>& w) {
    w.Put(d.digits[0]);
    if (d.count > 1) {
        w.PutSeparator();
        w.PutDigits(d.digits + 1, d.count - 1);
    }
    w.Put('E');
    const int exponent = d.K - 1;
    if (exponent < 0) w.Put('-');
    w.PutUnsigned(exponent < 0 ? -exponent : exponent, minExponentWidth);
}

template <typename Char>
std::size_t WriteGeneral(Real value, Char* out, char16_t separator) {
    constexpr int kPrecision = 15;
    Writer<Char> w(out, separator);
    if (WriteSpecial(value, w)) return w.Length();
    const DigitString d = Digits(value, kPrecision, kNoDecimalLimit);
    if (d.count == 0) {
        w.Put('0');
        return w.Length();
    }
    if (d.negative) w.Put('-');
    if (d.K > kPrecision || d.K < -3) {
        WriteExponentForm(d, 1, w);
    } else if (d.K <= 0) {
        w.Put('0');
        w.PutSeparator();
        w.PutZeros(-d.K);
        w.PutDigits(d.digits, d.count);
    } else if (d.count <= d.K) {
        w.PutDigits(d.digits, d.count);
        w.PutZeros(d.K - d.count);
    } else {
        w.PutDigits(d.digits, d.K);
        w.PutSeparator();
        w.PutDigits(d.digits + d.K, d.count - d.K);
    }
    return w.Length();
}

template <typename Char>
std::size_t WriteFixed(Real value, Char* out, char16_t separator) {
    constexpr int kPrecision = 18;
    constexpr int kDecimals = 3;
    Writer<Char> w(out, separator);
    if (WriteSpecial(value, w)) return w.Length();
    const DigitString d = Digits(value, kPrecision, kDecimals);
    if (d.count == 0) {
        w.Put('0');
        w.PutSeparator();
        w.PutZeros(kDecimals);
        return w.Length();
    }
    if (d.negative) w.Put('-');
    if (d.K > kPrecision) {
        WriteExponentForm(d, 3, w);
        return w.Length();
    }
    int written = 0;
    if (d.K <= 0) {
        w.Put('0');
    } else {
        written = d.count < d.K ? d.count : d.K;
        w.PutDigits(d.digits, written);
        w.PutZeros(d.K - written);
    }
    w.PutSeparator();
    int decimals = 0;
    if (d.K < 0) {
        decimals = -d.K < kDecimals ? -d.K : kDecimals;
        w.PutZeros(decimals);
    }
    w.PutDigits(d.digits + written, d.count - written);
    decimals += d.count - written;
    w.PutZeros(kDecimals - decimals);
    return w.Length();
}

}  // namespace

Decimal18 LeadingDecimalDigits(std::uint64_t significand, int binaryExponent) {
    // v = significand * 2^binaryExponent, with the top bit of the significand
    // set: K is floor(log10 v) + 1, estimated from the binary exponent and
    // corrected below.
    const int topBit = binaryExponent + 63;
    // floor(topBit * log10 2) by a 32-bit fixed-point product; where it is
    // off by one the loop below corrects it.
    int K = static_cast<int>((static_cast<std::int64_t>(topBit) * 1292913986) >> 32) + 1;
    for (;;) {
        const int p = kFormDigits - K;
        std::uint64_t rounded;
        bool reaches18;
        if (!ScaledFast(significand, binaryExponent, p, rounded, reaches18))
            ScaledExact(significand, binaryExponent, p, rounded, reaches18);
        if (reaches18) {  // K was too small
            ++K;
            continue;
        }
        if (rounded < kTenTo17) {  // K was too large
            --K;
            continue;
        }
        if (rounded == kTenTo18) return {kTenTo17, K + 1};  // the carry gives 19 digits
        return {rounded, K};
    }
}

Decimal18 LeadingDecimalDigits(Real value) {
    const ExtendedFields f = SplitReal(value);
    return LeadingDecimalDigits(f.significand, f.biasedExponent - kExponentBias - 63);
}

std::size_t WriteRealText(Real value, char16_t* out, const FormatSettings& settings) {
    return WriteGeneral(value, out, settings.DecimalSeparator);
}

std::size_t WriteRealFixedText(Real value, char16_t* out, const FormatSettings& settings) {
    return WriteFixed(value, out, settings.DecimalSeparator);
}

std::size_t WriteRealTextUtf8(Real value, char* out, const FormatSettings& settings) {
    return WriteGeneral(value, out, settings.DecimalSeparator);
}

std::size_t WriteRealFixedTextUtf8(Real value, char* out, const FormatSettings& settings) {
    return WriteFixed(value, out, settings.DecimalSeparator);
}

Text RealToText(Real value, const FormatSettings& settings) {
    char16_t buffer[kRealTextCapacity];
    return Text(buffer, WriteRealText(value, buffer, settings));
}

Text RealToFixedText(Real value, const FormatSettings& settings) {
    char16_t buffer[kRealTextCapacity];
    return Text(buffer, WriteRealFixedText(value, buffer, settings));
}

}  // namespace quindara
