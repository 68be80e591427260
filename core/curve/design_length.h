// The length a symmetric vertical curve needs: from a K value, from a point
// it must pass through, from a stopping sight distance. Each works on the
// grades (ratios) and, where it matters, the vertex; none needs a length.
//
//   LengthFromK(0.02, -0.03, 20, L)                      -> L = 100
//   LengthsThrough(-0.02, 0.01, 11000, 420, 11200, 424.5) -> {1347.97...}
//   LengthForSightDistance(0.03, -0.03, 185, {}, r)      -> r.length = 312.0..., sight shorter than curve
#pragma once

#include <cmath>
#include <vector>

#include "curve/vertical_curve.h"
#include "numbers/real.h"

namespace quindara {

// A computed figure and a bound on how far it may lie from the figure the
// typed decimals give exactly. Each typed number is read correctly rounded,
// and each +, -, *, / and square root of the x87's 64-bit significand is
// correctly rounded: each is off by at most 2^-64 of its own value (half a
// unit in the last place). The operations below carry those bounds through
// a formula to first order, adding one rounding of the result for every
// operation; the values are exactly the plain operations' values.
struct BoundedReal {
    Real value = 0;
    Real error = 0;  // >= 0
};
constexpr Real kUnitRoundoff = 0x1p-64L;
// A typed number: its reading's rounding. An exact one (a small integer, a
// table's figure): none.
inline BoundedReal Typed(Real v) { return {v, std::fabs(v) * kUnitRoundoff}; }
inline BoundedReal Exact(Real v) { return {v, 0}; }
inline BoundedReal Rounded(Real v, Real propagated) { return {v, propagated + std::fabs(v) * kUnitRoundoff}; }
inline BoundedReal operator+(BoundedReal x, BoundedReal y) { return Rounded(x.value + y.value, x.error + y.error); }
inline BoundedReal operator-(BoundedReal x, BoundedReal y) { return Rounded(x.value - y.value, x.error + y.error); }
inline BoundedReal operator*(BoundedReal x, BoundedReal y) {
    return Rounded(x.value * y.value, std::fabs(y.value) * x.error + std::fabs(x.value) * y.error + x.error * y.error);
}
inline BoundedReal operator/(BoundedReal x, BoundedReal y) {
    const Real q = x.value / y.value;
    return Rounded(q, (x.error + std::fabs(q) * y.error) / std::fabs(y.value));
}
inline BoundedReal Sqrt(BoundedReal x) {
    const Real r = std::sqrt(x.value);
    return Rounded(r, r > 0 ? x.error / (2 * r) : std::sqrt(x.error));
}
inline BoundedReal Abs(BoundedReal x) { return {std::fabs(x.value), x.error}; }

// A = g2 - g1 in percent with its bound, for typed grades: 4 roundings, the
// grades' weighted by (|g1| + |g2|) / |A|.
BoundedReal GradeDifferenceBound(Real g1, Real g2);

// Whether `have` is at least `need` by the figures the typed decimals give:
// true when it falls short by no more than the two bounds together (the
// bounds themselves widened by 2^-32 of theirs, for their own roundings and
// the second-order terms left out). An exact tie is so always met; a figure
// short by more than the inputs and the operations can carry is not.
bool ReachesBound(BoundedReal have, BoundedReal need);

// L = K |A|, A in percent. False when the grades are equal (A = 0) or K is
// not a finite number above 0.
bool LengthFromK(Real g1, Real g2, Real K, Real& length);

enum class ThroughOutcome {
    Found,              // one length or more
    EqualGrades,        // A = 0: no curve to fit
    AtVertex,           // the point is the vertex itself
    OnBackGradeLine,    // on the back tangent's line: a curve through it would end there
    OnForwardGradeLine, // on the forward tangent's line
    WrongSide,          // a crest lies below both grade lines, a sag above both
    NotInside,          // every root leaves the point outside the curve
};

struct ThroughLengths {
    ThroughOutcome outcome = ThroughOutcome::Found;
    std::vector<Real> lengths;  // ascending; each L > 0 with the point strictly inside
};

// The lengths of the symmetric curves with vertex (vertexStation,
// vertexElevation) that pass through (station, elevation).
ThroughLengths LengthsThrough(Real g1, Real g2, Real vertexStation, Real vertexElevation, Real station,
                              Real elevation);

// Stopping sight distance over a crest is set by the driver's eye and an
// object on the road; under a sag at night, by the headlights' upward beam.
struct SightHeights {
    Real eyeHeight = 1.08L;       // crest, above the road
    Real objectHeight = 0.60L;    // crest
    Real headlightHeight = 0.60L; // sag
    Real beamAngleDegrees = 1;    // sag, upward divergence of the beam
};

struct SightLength {
    CurveKind kind = CurveKind::NoCurve;
    Real length = 0;              // the least length; 0 when no curve is needed
    Real error = 0;               // its bound (see BoundedReal)
    bool sightWithinCurve = true; // which formula applied: sight distance <= length
};

// The least length that gives sight distance D: the formula for D shorter
// than the curve when its length is at least D, else the one for D longer
// (which can ask for no curve at all: length 0). False when the grades are
// equal, D is not finite and above 0, or the heights or angle are out of range.
bool LengthForSightDistance(Real g1, Real g2, Real D, const SightHeights& heights, SightLength& result);

// The same for a curve known by its kind (Crest or Sag) and |A| in percent
// alone, as a design check over a whole profile has it.
bool LengthForSightDistance(CurveKind kind, Real absA, Real D, const SightHeights& heights, SightLength& result);

// The same with A's and D's bounds, giving the length's (the heights and the
// beam angle are typed numbers). Overflow when a figure of the formula
// overflows the extended range; Invalid as the calls above return false.
//   crest: 200 (sqrt h1 + sqrt h2)^2 has 2 readings and 6 operations;
//          within A D^2 / c 3 more, beyond 2 D - c / A 3 more
//   sag:   tan b as the sine series' quotient (its terms' roundings and the
//          series' remainder counted term by term), c = 200 (h + D tan b)
//          3 more, then as the crest
// where A brings its own (for one curve g1 and g2 read, subtracted and
// scaled: 4 roundings, those of the grades weighted by (|g1| + |g2|) / |A|).
enum class SightStatus { Ok, Invalid, Overflow };
SightStatus LengthForSightDistance(CurveKind kind, BoundedReal absA, BoundedReal D, const SightHeights& heights,
                                   SightLength& result);

// The inverse: the sight distance a curve of length L >= 0 gives, by the
// same two formulas solved for D (within the curve when D <= L > 0, else
// beyond it; L = 0 is an angle point). A sag whose grades change by no more
// than the beam rises (|A| <= 100 tan b) never cuts the beam off beyond the
// curve, nor does a curve with A = 0: unlimited.
//   crest, D <= L: D = sqrt(c L / A), c = 200 (sqrt h1 + sqrt h2)^2
//   crest, D >  L: D = (A L + c) / (2 A)
//   sag,   D <= L: the root of A D^2 - 200 L tan(b) D - 200 L h = 0
//   sag,   D >  L: D = (A L + 200 h) / (2 A - 200 tan b)
struct SightReach {
    bool unlimited = false;
    Real distance = 0;            // when not unlimited
    bool sightWithinCurve = true;
};
// False when the heights or the angle are out of range (as above), or L is
// not finite and at least 0, or a figure of the formula overflows.
bool SightDistanceForLength(CurveKind kind, Real absA, Real L, const SightHeights& heights, SightReach& result);
// The same, telling an overflow from a value out of range.
SightStatus SightDistanceStatus(CurveKind kind, Real absA, Real L, const SightHeights& heights, SightReach& result);

}  // namespace quindara
