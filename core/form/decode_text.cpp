/*
 * Builds a text from 32-bit codes; the cast wraps, so code 0xFFFF with offset 2 gives 1.
 */
#include "form/decode_text.h"

namespace quindara {

Text DecodeText(const std::int32_t* codes, std::size_t count, std::uint16_t offset) {
    Text text(count, u'\0');
    for (std::size_t i = 0; i < count; ++i)
        text[i] = static_cast<char16_t>((static_cast<std::uint32_t>(codes[i]) & 0xFFFFu) + offset);
    return text;
}

}  // namespace quindara
