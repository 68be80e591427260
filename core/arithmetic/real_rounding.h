// Real values to integers, under the arithmetic environment's rules.
//
//   IntegralPart(-2.5)    -> -2
//   RoundToInteger(2.5)   -> 2 (ties to even)
//   RoundToInteger(NaN)   -> EInvalidOp when traps are enabled, else -2^63
#pragma once

#include <cstdint>

#include "numbers/real.h"

namespace quindara {

// Truncation toward zero; integers, infinities and NaNs unchanged; never traps.
Real IntegralPart(Real value);

// Nearest integer, ties to even. NaN, infinity or a result outside the
// 64-bit range is an invalid operation: EInvalidOp in the start-up
// environment, -2^63 (the integer indefinite) in the non-trapping one.
std::int64_t RoundToInteger(Real value);

}  // namespace quindara
