// Shared helpers: bit-exact views of reals and readable texts in messages.
#pragma once

#include <cstdio>
#include <cstring>
#include <string>

#include "numbers/extended_bits.h"
#include "numbers/real.h"
#include "numbers/utf8.h"

namespace quindara::testing {

// All 80 bits as "s:eeee:ssssssssssssssss", so NaNs and signed zeros compare too.
inline std::string Bits(Real value) {
    const ExtendedFields f = SplitReal(value);
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%d:%04x:%016llx", f.negative ? 1 : 0, f.biasedExponent,
                  static_cast<unsigned long long>(f.significand));
    return buffer;
}

inline std::string Show(const Text& text) { return TextToUtf8(text); }
inline Text T(const std::string& utf8) { return Utf8ToText(utf8); }

// glibc's strtold, correctly rounded at 80 bits in round-to-nearest: the
// independent oracle for the reader.
inline Real Oracle(const std::string& ascii) { return std::strtold(ascii.c_str(), nullptr); }

}  // namespace quindara::testing
