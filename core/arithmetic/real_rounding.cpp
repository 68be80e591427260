#include <cmath>

#include "arithmetic/exceptions.h"
#include "arithmetic/fp_environment.h"
#include "arithmetic/real_rounding.h"

namespace quindara {

Real IntegralPart(Real value) {
    // truncl is exact and independent of the rounding mode; it keeps the sign
    // of zero (-0.5 gives -0) and returns infinities and NaNs unchanged.
    return std::trunc(value);
}

std::int64_t RoundToInteger(Real value) {
    constexpr std::int64_t kIntegerIndefinite = INT64_MIN;
    if (!std::isfinite(value)) {
        if (TrapsEnabled()) throw EInvalidOp();
        return kIntegerIndefinite;
    }
    Real whole = std::trunc(value);
    const Real fraction = value - whole;  // exact
    const Real half = 0.5L;
    if (std::fabs(fraction) > half ||
        (std::fabs(fraction) == half && std::fmod(whole, 2.0L) != 0)) {
        whole += value < 0 ? -1.0L : 1.0L;
    }
    constexpr Real kTwoTo63 = 9223372036854775808.0L;
    if (whole >= kTwoTo63 || whole < -kTwoTo63) {
        if (TrapsEnabled()) throw EInvalidOp();
        return kIntegerIndefinite;
    }
    return static_cast<std::int64_t>(whole);
}

}  // namespace quindara
