// Texts stored as runs of 32-bit codes with an offset: character i is the low
// 16 bits of code i plus the offset, modulo 65536. Nothing is inserted.
#pragma once

#include <cstddef>
#include <cstdint>

#include "numbers/real.h"

namespace quindara {

Text DecodeText(const std::int32_t* codes, std::size_t count, std::uint16_t offset);

template <std::size_t N>
Text DecodeText(const std::int32_t (&codes)[N], std::uint16_t offset) {
    return DecodeText(codes, N, offset);
}

}  // namespace quindara
