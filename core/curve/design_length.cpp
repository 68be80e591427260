// Design lengths.
//
// Through a point: with d = S - Lv the point's distance from the vertex, and
// y = E - Hv - g1 d and z = E - Hv - g2 d its heights above the two grade
// lines, the curve of length L passes through it when
//     (g2 - g1) (d + L/2)^2 = 2 L y,
// that is (A/4) L^2 + (A d - 2 y) L + A d^2 = 0 with A = g2 - g1. Its
// discriminant is 4 y z, so there are roots only when y and z share a sign,
// and that sign must be A's (a sag lies above both grade lines, a crest below
// both). The roots are then L = 2 (sqrt|y| +- sqrt|z|)^2 / |A|, written so to
// avoid cancellation. Each root is checked: the
// point must lie strictly inside the curve, |d| < L / 2.
//
// Sight distance (the standard parabola formulas, A in percent):
//   crest, D <= L: L = A D^2 / (200 (sqrt h1 + sqrt h2)^2)
//   crest, D >  L: L = 2 D - 200 (sqrt h1 + sqrt h2)^2 / A
//   sag,   D <= L: L = A D^2 / (200 (h + D tan b))
//   sag,   D >  L: L = 2 D - 200 (h + D tan b) / A
#include "curve/design_length.h"

#include <algorithm>
#include <cmath>

namespace quindara {

namespace {

constexpr Real kPi = 3.141592653589793238462643383279502884L;

bool PositiveFinite(Real v) { return v > 0 && std::isfinite(v); }
bool NonNegativeFinite(Real v) { return v >= 0 && std::isfinite(v); }

}  // namespace

bool LengthFromK(Real g1, Real g2, Real K, Real& length) {
    const Real A = GradeDifferencePercent(g1, g2);
    if (A == 0 || !PositiveFinite(K)) return false;
    const Real L = K * std::fabs(A);
    if (!PositiveFinite(L)) return false;
    length = L;
    return true;
}

ThroughLengths LengthsThrough(Real g1, Real g2, Real vertexStation, Real vertexElevation, Real station,
                              Real elevation) {
    ThroughLengths r;
    const Real change = g2 - g1;
    if (change == 0) {
        r.outcome = ThroughOutcome::EqualGrades;
        return r;
    }
    const Real d = station - vertexStation;
    const Real rise = elevation - vertexElevation;
    const Real y = rise - g1 * d;  // above the back grade line
    const Real z = rise - g2 * d;  // above the forward grade line
    if (y == 0 && z == 0) {
        r.outcome = ThroughOutcome::AtVertex;
        return r;
    }
    if (y == 0) {
        r.outcome = ThroughOutcome::OnBackGradeLine;
        return r;
    }
    if (z == 0) {
        r.outcome = ThroughOutcome::OnForwardGradeLine;
        return r;
    }
    const bool sag = change > 0;
    if ((y > 0) != sag || (z > 0) != sag) {
        r.outcome = ThroughOutcome::WrongSide;
        return r;
    }
    const Real u = std::sqrt(std::fabs(y)), v = std::sqrt(std::fabs(z));
    const Real scale = 2 / std::fabs(change);
    for (Real root : {scale * ((u - v) * (u - v)), scale * ((u + v) * (u + v))}) {
        if (PositiveFinite(root) && std::fabs(d) < root / 2 &&
            std::find(r.lengths.begin(), r.lengths.end(), root) == r.lengths.end())
            r.lengths.push_back(root);
    }
    if (r.lengths.empty()) r.outcome = ThroughOutcome::NotInside;
    return r;
}

bool ReachesBound(BoundedReal have, BoundedReal need) {
    // Within a factor of 2 of each other the difference is exact; further
    // apart no bound of a few units in the last place comes near it.
    return have.value - need.value >= -((have.error + need.error) * (1 + 0x1p-32L));
}

namespace {

// 200 (sqrt h1 + sqrt h2)^2: the crest's constant, 657.99... with the
// default heights (manuals print it rounded to 658).
bool CrestConstant(const SightHeights& h, BoundedReal& c) {
    if (!PositiveFinite(h.eyeHeight) || !NonNegativeFinite(h.objectHeight)) return false;
    const BoundedReal root = Sqrt(Typed(h.eyeHeight)) + Sqrt(Typed(h.objectHeight));
    c = Exact(200) * (root * root);
    return true;
}

// tan b of the headlight beam, with its height checked.
// sin x for 0 <= x <= pi/2 by its series, with +, -, * and / alone: every
// build rounds these the same way, where the runtimes' tan does not (the
// i686 one is off by hundreds of units in the last place, and the sag
// formula's 2S - 200 (h + S tan b) / A cancels enough to show it). The
// terms fall in size and alternate in sign, so the first term left out
// bounds the remainder.
BoundedReal SineOfSmallAngle(BoundedReal x) {
    const BoundedReal square = x * x;
    BoundedReal term = x, sum = x;
    for (int k = 1; k < 40 && term.value != 0; ++k) {
        term = term * (Exact(-1) * square / Exact(Real((2 * k) * (2 * k + 1))));
        sum = sum + term;
    }
    const BoundedReal next = term * (square / Exact(Real(80 * 81)));
    return {sum.value, sum.error + std::fabs(next.value) + next.error};
}

bool BeamTangent(const SightHeights& h, BoundedReal& tangent) {
    if (!NonNegativeFinite(h.headlightHeight) || !(h.beamAngleDegrees >= 0 && h.beamAngleDegrees < 90))
        return false;
    // tan b = sin b / sin (90 - b); 90 - b is exact in degrees, so a steep
    // beam keeps its accuracy.
    const BoundedReal b = Typed(h.beamAngleDegrees), pi = Typed(kPi), half = Exact(180);
    tangent = SineOfSmallAngle(b * pi / half) / SineOfSmallAngle((Exact(90) - b) * pi / half);
    return true;
}

bool Finite(BoundedReal v) { return std::isfinite(v.value) && std::isfinite(v.error); }

}  // namespace

BoundedReal GradeDifferenceBound(Real g1, Real g2) {
    return {GradeDifferencePercent(g1, g2), ((Typed(g2) - Typed(g1)) * Exact(100)).error};
}

bool LengthForSightDistance(Real g1, Real g2, Real D, const SightHeights& h, SightLength& result) {
    return LengthForSightDistance(g2 < g1 ? CurveKind::Crest : CurveKind::Sag,
                                  std::fabs(GradeDifferencePercent(g1, g2)), D, h, result);
}

bool LengthForSightDistance(CurveKind kind, Real A, Real D, const SightHeights& h, SightLength& result) {
    return LengthForSightDistance(kind, Typed(A), Typed(D), h, result) == SightStatus::Ok;
}

SightStatus LengthForSightDistance(CurveKind kind, BoundedReal A, BoundedReal D, const SightHeights& h,
                                   SightLength& result) {
    if (kind == CurveKind::NoCurve || A.value == 0 || !PositiveFinite(D.value)) return SightStatus::Invalid;
    BoundedReal c;
    if (kind == CurveKind::Crest) {
        if (!CrestConstant(h, c)) return SightStatus::Invalid;
    } else {
        BoundedReal tangent;
        if (!BeamTangent(h, tangent)) return SightStatus::Invalid;
        c = Exact(200) * (Typed(h.headlightHeight) + D * tangent);
        if (!(c.value > 0)) return SightStatus::Invalid;  // no headlight height and a level beam light nothing ahead
    }
    if (!Finite(c)) return SightStatus::Overflow;
    const BoundedReal shortFormula = A * (D * D) / c;
    const BoundedReal longFormula = Exact(2) * D - c / A;
    result.kind = kind;
    if (!Finite(shortFormula)) return SightStatus::Overflow;
    if (shortFormula.value >= D.value) {
        result.length = shortFormula.value;
        result.error = shortFormula.error;
        result.sightWithinCurve = true;
    } else if (!Finite(longFormula)) {
        // c / A beyond the range with A D^2 / c in it: |A| so small that the
        // grade lines alone give D, by far.
        if (longFormula.value > 0) return SightStatus::Overflow;
        result.length = 0;
        result.error = 0;
        result.sightWithinCurve = false;
    } else {
        // max(0, x) moves no figure further from its exact value.
        result.length = longFormula.value > 0 ? longFormula.value : 0;
        result.error = longFormula.error;
        result.sightWithinCurve = false;
    }
    return SightStatus::Ok;
}

bool SightDistanceForLength(CurveKind kind, Real A, Real L, const SightHeights& h, SightReach& result) {
    return SightDistanceStatus(kind, A, L, h, result) == SightStatus::Ok;
}

SightStatus SightDistanceStatus(CurveKind kind, Real A, Real L, const SightHeights& h, SightReach& result) {
    if (!NonNegativeFinite(L) || !std::isfinite(A)) return SightStatus::Invalid;
    A = std::fabs(A);
    result = SightReach{};
    Real within, beyond, beyondDivisor;
    if (kind == CurveKind::Crest) {
        BoundedReal bounded;
        if (!CrestConstant(h, bounded)) return SightStatus::Invalid;
        const Real c = bounded.value;
        if (!std::isfinite(c)) return SightStatus::Overflow;
        if (A == 0) return result.unlimited = true, SightStatus::Ok;
        within = std::sqrt(c * L / A);
        beyond = A * L + c;
        beyondDivisor = 2 * A;
    } else {
        BoundedReal bounded;
        if (!BeamTangent(h, bounded)) return SightStatus::Invalid;
        const Real tangent = bounded.value;
        if (A == 0 || kind == CurveKind::NoCurve) return result.unlimited = true, SightStatus::Ok;
        const Real b = 200 * L * tangent;
        within = (b + std::sqrt(b * b + 800 * A * L * h.headlightHeight)) / (2 * A);
        beyond = A * L + 200 * h.headlightHeight;
        beyondDivisor = 2 * A - 200 * tangent;
    }
    // A figure that overflowed on the way is no distance, and no sign of an
    // unlimited one either.
    if (!std::isfinite(within)) return SightStatus::Overflow;
    if (L > 0 && within <= L) {
        result.distance = within;
        return SightStatus::Ok;
    }
    result.sightWithinCurve = false;
    if (!(beyondDivisor > 0)) return result.unlimited = true, SightStatus::Ok;
    result.distance = beyond / beyondDivisor;
    if (!std::isfinite(result.distance)) return SightStatus::Overflow;
    return SightStatus::Ok;
}

}  // namespace quindara
