// Sizes derived from the display's pixel density.
#pragma once

#include <cstdint>

namespace quindara {

// A size of base pixels at 96 pixels per inch, at density ppi:
// RoundToInteger(ppi * base / 96), the product taken as an integer, the
// division in extended precision, halves to even (98 ppi: 24 -> 24, 102: 24 -> 26).
std::int32_t ScaledSize(std::int32_t ppi, std::int32_t base);

// RoundToInteger(size * newPpi / oldPpi), the division checked: a zero
// oldPpi faults as the floating-point environment says.
std::int32_t RescaledSize(std::int32_t size, std::int32_t newPpi, std::int32_t oldPpi);

}  // namespace quindara
