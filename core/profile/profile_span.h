// The few operations that evaluate an unsymmetrical or a circular curve,
// shared by the PVIs and the lookup's compact spans so that both give the
// same bits; and the spans themselves.
#pragma once

#include <cmath>
#include <cstdint>

#include "numbers/real.h"

namespace quindara {

namespace curve_formula {

// The unsymmetrical curve's two branches, offset e at the PVI: x from the
// PVC up to the PVI over l1, x' from the PVT back to it over l2.
inline Real UnsymIn(Real h0, Real g, Real e, Real l, Real x) {
    const Real r = x / l;
    return (h0 + g * x) + e * (r * r);
}
inline Real UnsymGradeIn(Real g, Real e, Real l, Real x) { return g + ((e * 2) * (x / l)) / l; }
inline Real UnsymOut(Real h0, Real g, Real e, Real l, Real u) {
    const Real r = u / l;
    return (h0 - g * u) + e * (r * r);
}
inline Real UnsymGradeOut(Real g, Real e, Real l, Real u) { return g - ((e * 2) * (u / l)) / l; }

// The circle through the PVC in coordinates from the PVC: centre at
// (c, s rIn), with s = +1 for a sag and -1 for a crest, rIn = R / sec g1 and
// c^2 + rIn^2 = R^2. Then y - y_PVC = s x (x - 2c) / (sqrt(R^2 - (x - c)^2) + rIn),
// the difference of the two square roots written as a quotient so that
// nothing cancels near the tangent point; its slope is s (x - c) / sqrt(...).
// From the PVT the same with x' = PVT - station, c' = PVT - centre and rOut.
inline Real CircleRise(Real x, Real c, Real R, Real rSide, bool sag) {
    const Real d = x - c;
    const Real h = std::sqrt((R - d) * (R + d));
    const Real rise = (x * (x - c * 2)) / (h + rSide);
    return sag ? rise : -rise;
}
inline Real CircleSlope(Real x, Real c, Real R, bool sag) {
    const Real d = x - c;
    const Real h = std::sqrt((R - d) * (R + d));
    return sag ? d / h : -d / h;
}

}  // namespace curve_formula

// An extended real held as two doubles, hi its nearest double and lo the
// rest, which together give it back exactly (hi + lo in extended
// arithmetic). Loading an 80-bit value from memory costs several times
// what loading a double and adding one does, and a lookup loads a few per
// station. Only values that split exactly are kept so (see Split).
struct RealAsDoubles {
    double hi = 0, lo = 0;
    Real Get() const { return static_cast<Real>(hi) + lo; }
};
// The split of v; false when hi + lo does not give v back bit for bit (a
// value beyond the double's range, for instance).
bool Split(Real v, RealAsDoubles& split);

// The lookup's compact table: the profile cut at every joint and named point
// (piece ends, and inside each curve its PVC, PVT, PVI and high or low
// point), so that no rule of joints or named points applies strictly inside
// a span and a station there is worked by one formula from a few
// coefficients. A station on a cut is answered by the pieces as
// ProfileElevationAt answers it, and so is one in a span of kind Slow (a
// sliver where a curve was cut at an end PVI within rounding, or a span
// whose values do not split). The spans hold exactly the values the PVIs
// hold, so both ways give the same bits.
enum class SpanKind : unsigned char {
    Tangent,    // h0 + g (s - s0)
    Symmetric,  // the single curve: x = s - s0, ((k1 x) x + g x) + h0, grade g + (k1 2) x
    UnsymIn,    // from the PVC: x = s - s0, r = x / k2, (h0 + g x) + k1 r^2
    UnsymOut,   // from the PVT: u = s0 - s, r = u / k2, (h0 - g u) + k1 r^2
    CircleIn,   // from the PVC: x = s - s0, centre offset g, R k1, R / sec g1 k2
    CircleOut,  // from the PVT: u = s0 - s, centre offset g, R k1, R / sec g2 k2
    Slow,       // answered by the pieces
};
// Span k answers the stations strictly between spanStarts[k] and
// spanStarts[k + 1] (in Profile). One cache line a span, as a station out of
// order reads one span: its five values each as a double and the rest as a
// float (the rest of an extended value past its nearest double has at most
// 11 significant bits, so a float holds it exactly wherever its exponent
// fits; SplitSpanValue checks), the PVI, kind and sag packed in one word.
struct alignas(64) ProfileSpan {
    static constexpr std::uint32_t kMaxPvi = (1u << 27) - 1;
    enum Value { S0, H0, G, K1, K2 };  // the station and elevation the formula is measured from, and its coefficients
    double hi[5] = {0, 0, 0, 0, 0};
    float lo[5] = {0, 0, 0, 0, 0};
    std::uint32_t pvi : 27 = 0;  // the curve's PVI numbered from 1; 0 on a tangent
    std::uint32_t kind : 4 = static_cast<std::uint32_t>(SpanKind::Slow);
    std::uint32_t sag : 1 = 0;   // circular: a sag (centre above)

    Real Get(Value v) const { return static_cast<Real>(hi[v]) + static_cast<Real>(lo[v]); }
    SpanKind Kind() const { return static_cast<SpanKind>(kind); }
};
static_assert(sizeof(ProfileSpan) == 64, "a span is one cache line");

// Sets value v of the span to x; false when the double and the float do not
// give x back bit for bit.
bool SplitSpanValue(Real x, ProfileSpan& span, ProfileSpan::Value v);

}  // namespace quindara
