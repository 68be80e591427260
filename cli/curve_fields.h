// The curve's fields read from vcurve's options by the window's rules, with
// the window's order and the same messages for a rejected field.
#pragma once

#include <string>

#include "numbers/real.h"
#include "options.h"

namespace quindara::cli {

// Field 1 to 5 (g1, g2, length, elevation, station): why `input` is rejected.
std::string CurveFieldRejection(int field, const std::string& input);

struct CurveFields {
    Real g1 = 0, g2 = 0, L = 0, E = 0, S = 0;
};

// Reads g1, g2, L (when needLength or given), E and S in this order; stops at
// the first rejected field with its message.
bool ReadCurveFields(const Options& o, bool needLength, CurveFields& f, std::string& message);

// A real option of a query, named `what`: false with a message when it is no
// number, or not above 0 when positive is asked (at or above 0 for atLeastZero).
enum class Bound { Any, Positive, AtLeastZero };
bool ReadQueryReal(const std::string& input, const std::string& what, Bound bound, Real& value,
                   std::string& message);

}  // namespace quindara::cli
