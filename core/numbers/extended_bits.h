// The bit fields of an 80-bit extended real: sign, 15-bit biased exponent and
// the 64-bit significand with its explicit leading bit.
#pragma once

#include <cstdint>
#include <cstring>

#include "numbers/real.h"

namespace quindara {

constexpr int kExponentBias = 16383;
constexpr int kMaxBiasedExponent = 0x7FFE;  // of finite values

struct ExtendedFields {
    bool negative = false;
    std::uint16_t biasedExponent = 0;  // 0 for zero and subnormals
    std::uint64_t significand = 0;
};

inline ExtendedFields SplitReal(Real value) {
    unsigned char bytes[sizeof(Real)];
    std::memcpy(bytes, &value, sizeof(Real));
    ExtendedFields fields;
    std::memcpy(&fields.significand, bytes, 8);
    std::uint16_t top;
    std::memcpy(&top, bytes + 8, 2);
    fields.negative = (top & 0x8000u) != 0;
    fields.biasedExponent = static_cast<std::uint16_t>(top & 0x7FFFu);
    return fields;
}

inline Real MakeReal(const ExtendedFields& fields) {
    unsigned char bytes[sizeof(Real)] = {};
    std::memcpy(bytes, &fields.significand, 8);
    const std::uint16_t top =
        static_cast<std::uint16_t>((fields.negative ? 0x8000u : 0u) | fields.biasedExponent);
    std::memcpy(bytes + 8, &top, 2);
    Real value;
    std::memcpy(&value, bytes, sizeof(Real));
    return value;
}

}  // namespace quindara
