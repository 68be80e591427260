// Fuzz bytes as a UTF-16 text: each byte one code unit, except that the
// bytes 0x80 to 0x8F stand for the code units a user could also type where
// they matter (Persian and Arabic-Indic digits, a no-break space, a comma).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

inline std::u16string FuzzText(const std::uint8_t* data, std::size_t size) {
    static const char16_t kSpecial[16] = {u'\u06F0', u'\u06F5', u'\u06F9', u'\u0660', u'\u0669', u'\u00A0',
                                          u',',      u'\t',     u'\u066B', u'\uFF10', u'\u0000', u'\uFFFF',
                                          u'E',      u'$',      u'x',      u'.'};
    std::u16string text;
    text.reserve(size);
    for (std::size_t i = 0; i < size; ++i)
        text.push_back(data[i] >= 0x80 && data[i] < 0x90 ? kSpecial[data[i] - 0x80] : char16_t{data[i]});
    return text;
}
