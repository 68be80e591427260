// Reading and writing numbers as texts, and the two integer conversions of
// reals. Digits are ASCII only, the minus sign is U+002D, the exponent letter
// written is E, and no thousands separator is read or written.
//
//   TryTextToReal(u"  -0.025 ")   -> true, -0.025 (correctly rounded)
//   TryTextToReal(u"1e")          -> true, 1
//   TryTextToReal(u"1,5")         -> false (with the full stop as separator)
//   TryTextToInteger(u"$FFFFFFFF")-> true, -1
//   RealToText(100.0L / 3)        -> "33.3333333333333"
//   RealToText(1e-5L)             -> "1E-5"
//   RealToFixedText(10.0005L)     -> "10.001" (ties decided on 18 digits)
//   RealToFixedText(1.5e20L)      -> "1.5E020"
//   RealToFixedText(-0.0004L)     -> "0.000"
#pragma once

#include <cstddef>
#include <cstdint>

#include "numbers/format_settings.h"
#include "numbers/real.h"

namespace quindara {

// Accepts [blanks][sign]digits[sep digits][(E|e)[sign]digits][blanks]. The
// value is the correctly rounded extended real for every accepted text; a
// value beyond the extended range rejects the text, one below the normal
// range becomes subnormal or zero. Never raises, leaves the caller's
// floating-point environment as it was.
bool TryTextToReal(TextView text, Real& value,
                   const FormatSettings& settings = ProgramFormatSettings());

// Accepts [blanks][sign](decimal | ($|x|X|0x|0X)hex) and nothing after it.
// Decimal must lie in the signed 32-bit range; hexadecimal is an unsigned
// 32-bit pattern, negated modulo 2^32 after a minus.
bool TryTextToInteger(TextView text, std::int32_t& value);

// General style, 15 significant digits.
Text RealToText(Real value, const FormatSettings& settings = ProgramFormatSettings());

// Fixed style, 18 significant digits, three decimals.
Text RealToFixedText(Real value, const FormatSettings& settings = ProgramFormatSettings());

// The same two texts written into a caller's buffer of kRealTextCapacity
// characters, returning their length: for writing many numbers without
// making a string of each.
constexpr std::size_t kRealTextCapacity = 32;
std::size_t WriteRealText(Real value, char16_t* out, const FormatSettings& settings = ProgramFormatSettings());
std::size_t WriteRealFixedText(Real value, char16_t* out,
                               const FormatSettings& settings = ProgramFormatSettings());

// The same two texts as UTF-8 into a caller's buffer of kRealTextCapacity
// bytes, for byte streams: identical to converting the UTF-16 text, without
// the conversion.
std::size_t WriteRealTextUtf8(Real value, char* out, const FormatSettings& settings = ProgramFormatSettings());
std::size_t WriteRealFixedTextUtf8(Real value, char* out,
                                   const FormatSettings& settings = ProgramFormatSettings());

// Decimal digits, '-' for negatives, the whole 32-bit range.
Text IntegerToText(std::int32_t value);

}  // namespace quindara
