// Fuzzes TryTextToInteger: never crashes, and accepted decimal texts read as
// strtoll reads them.
#include <cstdlib>
#include <string>

#include "fuzz_input.h"
#include "numbers/number_text.h"

using namespace quindara;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::u16string text = FuzzText(data, size);
    std::int32_t value;
    if (!TryTextToInteger(text, value)) return 0;
    (void)IntegerToText(value);
    std::string ascii;
    for (char16_t c : text) {
        if (c > 0x7F) std::abort();  // only ASCII forms are accepted
        ascii.push_back(static_cast<char>(c));
    }
    if (ascii.find_first_of("$xX") != std::string::npos) return 0;
    if (std::strtoll(ascii.c_str(), nullptr, 10) != value) std::abort();
    return 0;
}
