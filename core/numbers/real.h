// The calculation's number types: the 80-bit extended real and UTF-16 texts.
#pragma once

#include <cfloat>
#include <cstdint>
#include <string>
#include <string_view>

namespace quindara {

// Every grade, length, station, elevation and intermediate value is one of
// these: sign, 15-bit exponent, 64-bit significand with explicit leading bit.
using Real = long double;
static_assert(LDBL_MANT_DIG == 64,
              "the calculation needs the x87 80-bit extended real (GCC or Clang on x86)");

// Texts are UTF-16, as the window's controls hold them.
using Text = std::u16string;
using TextView = std::u16string_view;

}  // namespace quindara
