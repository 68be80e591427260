#include "form/density.h"

#include "arithmetic/fp_environment.h"
#include "arithmetic/real_rounding.h"
#include "numbers/number_text.h"

namespace quindara {

std::int32_t ScaledSize(std::int32_t ppi, std::int32_t base) {
    return RescaledSize(base, ppi, 96);
}

std::int32_t RescaledSize(std::int32_t size, std::int32_t newPpi, std::int32_t oldPpi) {
    const std::int64_t product = static_cast<std::int64_t>(size) * newPpi;
    // The caller keeps the low 32 bits, as a 32-bit store of the result would.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(
        RoundToInteger(CheckedDivide(static_cast<Real>(product), static_cast<Real>(oldPpi)))));
}

}  // namespace quindara
