// The about box's texts: the program text, the maker's text, the build-date
// text and the maker's web address. None is stored as text: each is one or
// two runs of 32-bit codes with an offset of their own, turned into
// characters by DecodeText. Two-line texts join their runs with CR LF.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "numbers/real.h"

namespace quindara::app {

// The program's name and what it does: 35 characters, CR LF, 15.
extern const std::int32_t kProgramCodes[35];
extern const std::uint16_t kProgramOffset;
extern const std::int32_t kProgramSubtitleCodes[15];
extern const std::uint16_t kProgramSubtitleOffset;

// The maker's name and a pointer to the web page: 14 characters, CR LF, 10.
extern const std::int32_t kMakerCodes[14];
extern const std::uint16_t kMakerOffset;
extern const std::int32_t kMakerSubtitleCodes[10];
extern const std::uint16_t kMakerSubtitleOffset;

// The day the program was built, 25 characters. Written by the build
// (build_date.cmake) from SOURCE_DATE_EPOCH, or from the clock without it.
extern const std::int32_t kBuildDateCodes[25];
extern const std::uint16_t kBuildDateOffset;

// The maker's web address with its terminating NUL, padded with NULs to
// fill exactly the buffer handed to the shell.
constexpr std::size_t kWebAddressLength = 30;
extern const std::int32_t kWebAddressCodes[kWebAddressLength];
extern const std::uint16_t kWebAddressOffset;

// 52 characters: the two program runs joined by CR LF.
Text ProgramText();
// 26 characters: the two maker runs joined by CR LF.
Text MakerText();
// 25 characters, one line.
Text BuildDateText();

using WebAddressBuffer = std::array<char16_t, kWebAddressLength>;
// The 30 decoded characters of the web address, NULs included.
WebAddressBuffer DecodeWebAddress();
// True when the buffer holds a NUL, so that a reader that stops at the first
// NUL never reads past the buffer's end.
bool IsTerminated(const WebAddressBuffer& buffer);

}  // namespace quindara::app
