// A test's number texts, read by the window's reader: a text it rejects
// fails the test that typed it.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <string>

#include "numbers/number_text.h"
#include "test_support.h"

namespace quindara::testing {

inline Real R(const std::string& text) {
    Real v;
    EXPECT_TRUE(TryTextToReal(T(text), v)) << text;
    return v;
}

// A random decimal text: a whole number of units of 10^-decimals drawn
// from [lo, hi], written with exactly `decimals` decimals ("-12.050").
inline std::string DecimalText(std::mt19937_64& random, long long lo, long long hi, int decimals) {
    long long v = std::uniform_int_distribution<long long>(lo, hi)(random);
    const bool negative = v < 0;
    if (negative) v = -v;
    long long unit = 1;
    for (int i = 0; i < decimals; ++i) unit *= 10;
    std::string s = std::to_string(v / unit);
    if (decimals > 0) {
        std::string fraction = std::to_string(v % unit);
        s += "." + std::string(decimals - fraction.size(), '0') + fraction;
    }
    return negative ? "-" + s : s;
}

// v with `decimals` decimals by the C library, for figures a source prints
// rounded ("1347.97"): an independent writer, not the program's own.
inline std::string Decimals(Real v, int decimals) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*Lf", decimals, v);
    return buffer;
}

}  // namespace quindara::testing
