// 5^0 to 5^27: every power of five below 2^64, the factors of the exact
// powers of ten the readers and writers scale by (10^k = 5^k * 2^k).
#pragma once

#include <cstdint>

namespace quindara {

inline constexpr std::uint64_t kPowersOf5[28] = {
    1ull, 5ull, 25ull, 125ull, 625ull, 3125ull, 15625ull, 78125ull, 390625ull, 1953125ull,
    9765625ull, 48828125ull, 244140625ull, 1220703125ull, 6103515625ull, 30517578125ull,
    152587890625ull, 762939453125ull, 3814697265625ull, 19073486328125ull, 95367431640625ull,
    476837158203125ull, 2384185791015625ull, 11920928955078125ull, 59604644775390625ull,
    298023223876953125ull, 1490116119384765625ull, 7450580596923828125ull};

}  // namespace quindara
