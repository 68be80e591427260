// Fuzzes TryTextToReal: never crashes, and every accepted plain ASCII text
// reads exactly as glibc's correctly rounding strtold reads it. The writers
// must take every value read.
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include "arithmetic/fp_environment.h"
#include "fuzz_input.h"
#include "numbers/extended_bits.h"
#include "numbers/number_text.h"

using namespace quindara;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool ready = (LoadNonTrappingEnvironment(), true);
    (void)ready;
    const std::u16string text = FuzzText(data, size);
    Real value;
    if (!TryTextToReal(text, value)) return 0;
    (void)RealToText(value);
    (void)RealToFixedText(value);

    std::string ascii;
    for (char16_t c : text) {
        if (c == 0 || c > 0x7F) return 0;
        ascii.push_back(static_cast<char>(c));
    }
    // strtold reads "." and "-." as no number at all; the signed zeros are
    // covered by the unit tests.
    if (value == 0) return 0;
    const Real expected = std::strtold(ascii.c_str(), nullptr);
    const ExtendedFields a = SplitReal(value), b = SplitReal(expected);
    if (a.negative != b.negative || a.biasedExponent != b.biasedExponent || a.significand != b.significand)
        std::abort();
    return 0;
}
