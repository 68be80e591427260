// Which characters can be the decimal separator. It must not read as part
// of a number in another role (a digit, a sign, the exponent letter, a
// blank the reader skips) nor break a line or a CSV row apart (white space,
// a control character): "--separator 1" would write 950.000 as 9501000.
#pragma once

#include <string>

#include "numbers/real.h"

namespace quindara::cli {

// Why `text` cannot be the separator, or "" when it can.
std::string SeparatorRejection(TextView text);

}  // namespace quindara::cli
