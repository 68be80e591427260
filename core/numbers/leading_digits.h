// The 18 leading significant decimal digits of a real, correctly rounded to
// nearest with ties to even: value ~ 0.d1 d2 ... d18 x 10^K, d1 not zero.
#pragma once

#include <cstdint>

#include "numbers/real.h"

namespace quindara {

struct Decimal18 {
    std::uint64_t digits;  // d1...d18 as one integer: 10^17 <= digits < 10^18
    int K;
};

// For finite, non-zero, normal values (zero and subnormals have no digits
// in the writers).
Decimal18 LeadingDecimalDigits(Real value);

}  // namespace quindara
