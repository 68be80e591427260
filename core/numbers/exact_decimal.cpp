#include "numbers/exact_decimal.h"

#include <cmath>
#include <cstdint>
#include <string>

#include "numbers/number_text.h"

namespace quindara {

bool ExactDecimal::FromText(std::string_view t, ExactDecimal& value) {
    ExactDecimal r;
    std::size_t i = 0;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) r.negative_ = t[i++] == '-';
    std::size_t digits = 0;
    long long exponent = 0;
    bool point = false;
    std::uint32_t chunk = 0, chunkScale = 1;
    auto flush = [&] {
        if (chunkScale != 1) r.magnitude_.MultiplyAdd(chunkScale, chunk);
        chunk = 0;
        chunkScale = 1;
    };
    for (; i < t.size(); ++i) {
        const char c = t[i];
        if (c == '.' && !point) {
            point = true;
            continue;
        }
        if (c < '0' || c > '9') break;
        ++digits;
        if (point) --exponent;
        if (r.magnitude_.IsZero() && chunkScale == 1 && c == '0') continue;  // leading zeros
        if (digits > kMaxDigits) return false;
        chunk = chunk * 10 + static_cast<std::uint32_t>(c - '0');
        chunkScale *= 10;
        if (chunkScale == 1000000000u) flush();
    }
    flush();
    if (digits == 0) return false;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        bool minus = false;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) minus = t[i++] == '-';
        long long e = 0;
        for (; i < t.size() && t[i] >= '0' && t[i] <= '9'; ++i) {
            e = e * 10 + (t[i] - '0');
            if (e > kMaxExponent) return false;
        }
        exponent += minus ? -e : e;
    }
    if (i != t.size() || exponent > kMaxExponent || exponent < -kMaxExponent) return false;
    r.exponent_ = static_cast<int>(exponent);
    value = std::move(r);
    return true;
}

ExactDecimal ExactDecimal::FromReal(Real v) {
    ExactDecimal r;
    if (v == 0 || !std::isfinite(v)) return r;
    r.negative_ = std::signbit(v);
    int binaryExponent = 0;
    const Real fraction = std::frexp(std::fabs(v), &binaryExponent);  // in [0.5, 1)
    std::uint64_t m = static_cast<std::uint64_t>(std::ldexp(fraction, 64));
    binaryExponent -= 64;
    while ((m & 1) == 0 && binaryExponent < 0) {
        m >>= 1;
        ++binaryExponent;
    }
    r.magnitude_ = BigUnsigned(m);
    if (binaryExponent >= 0) {
        r.magnitude_.ShiftLeft(static_cast<unsigned>(binaryExponent));
    } else {
        // m 2^-k = m 5^k 10^-k.
        r.magnitude_.MultiplyByPowerOf5(static_cast<unsigned>(-binaryExponent));
        r.exponent_ = binaryExponent;
    }
    return r;
}

ExactDecimal ExactDecimal::Of(std::string_view text, Real value) {
    ExactDecimal r;
    return FromText(text, r) ? r : FromReal(value);
}

Real ExactDecimal::ApproximateReal() const {
    if (magnitude_.IsZero()) return 0;
    std::string digits;  // least significant first
    BigUnsigned m = magnitude_;
    while (!m.IsZero()) {
        std::uint32_t chunk = m.DivideBySmall(1000000000u);
        for (int k = 0; k < 9; ++k, chunk /= 10) digits += static_cast<char>('0' + chunk % 10);
    }
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    long long exponent = exponent_;
    if (digits.size() > 40) {
        exponent += static_cast<long long>(digits.size() - 40);
        digits.erase(0, digits.size() - 40);
    }
    std::u16string text = negative_ ? u"-" : u"";
    for (std::size_t i = digits.size(); i-- > 0;) text += static_cast<char16_t>(digits[i]);
    text += u'e';
    for (char c : std::to_string(exponent)) text += static_cast<char16_t>(c);
    Real value = 0;
    TryTextToReal(TextView(text.data(), text.size()), value);
    return value;
}

ExactDecimal operator+(const ExactDecimal& a, const ExactDecimal& b) {
    if (a.magnitude_.IsZero()) return b;
    if (b.magnitude_.IsZero()) return a;
    // Both to the smaller exponent.
    ExactDecimal x = a, y = b;
    if (x.exponent_ > y.exponent_) {
        x.magnitude_.MultiplyByPowerOf10(static_cast<unsigned>(x.exponent_ - y.exponent_));
        x.exponent_ = y.exponent_;
    } else if (y.exponent_ > x.exponent_) {
        y.magnitude_.MultiplyByPowerOf10(static_cast<unsigned>(y.exponent_ - x.exponent_));
        y.exponent_ = x.exponent_;
    }
    if (x.negative_ == y.negative_) {
        x.magnitude_.Add(y.magnitude_);
        return x;
    }
    const int c = BigUnsigned::Compare(x.magnitude_, y.magnitude_);
    if (c == 0) return ExactDecimal();
    if (c > 0) {
        x.magnitude_.Subtract(y.magnitude_);
        return x;
    }
    y.magnitude_.Subtract(x.magnitude_);
    return y;
}

ExactDecimal operator*(const ExactDecimal& a, const ExactDecimal& b) {
    ExactDecimal r;
    r.magnitude_ = BigUnsigned::Product(a.magnitude_, b.magnitude_);
    if (r.magnitude_.IsZero()) return r;
    r.negative_ = a.negative_ != b.negative_;
    r.exponent_ = a.exponent_ + b.exponent_;
    return r;
}

}  // namespace quindara
