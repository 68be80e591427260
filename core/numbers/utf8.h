// UTF-8 <-> UTF-16 for the command line and the tests. Invalid input bytes
// and lone surrogates become U+FFFD.
#pragma once

#include <string>
#include <string_view>

#include "numbers/real.h"

namespace quindara {

Text Utf8ToText(std::string_view utf8);
std::string TextToUtf8(TextView text);

}  // namespace quindara
