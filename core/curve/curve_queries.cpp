// The queries on one curve.
//
// Stake-out list:
// Step 1: check the interval and bound the number of round stations by the
//         curve's length over the interval before stepping through them.
// Step 2: find the first and the last whole multiple k T strictly inside
//         (start, end), correcting the estimates floor(start / T) + 1 and
//         ceil(end / T) - 1 against the products actually computed.
// Step 3: merge them with the start, the extreme point and the end, in
//         station order; a round station written like one of the named
//         points gives way to it.
//
// Elevation sought:
// Step 1: the joints (start, extreme point, end) by equality.
// Step 2: each stretch on which the profile is monotonic (back tangent,
//         curve up to the extreme point, curve after it, forward tangent)
//         holds the elevation at most once, and only when the elevation lies
//         strictly between the stretch's end values; the root is taken by
//         the quadratic formula in the form that avoids cancellation and
//         kept inside its stretch.
#include "curve/curve_queries.h"

#include <cfloat>
#include <algorithm>
#include <cmath>

#include "numbers/number_text.h"

namespace quindara {

namespace {

ProfilePoint OnCurve(const VerticalCurve& c, Real x) {
    return {c.startStation + x, x, c.ElevationOnCurve(x), c.GradeOnCurve(x), ProfilePart::Curve,
            PointRole::None};
}

}  // namespace

Real QuadraticRootWithin(Real a, Real b, Real c, Real lo, Real hi) {
    // Coefficients so large or so small that b^2 or 4ac would leave the
    // range are scaled by a power of two first, which moves no root.
    const Real largest = std::max({std::fabs(a), std::fabs(b), std::fabs(c)});
    if (largest > 0x1p8000L || (largest > 0 && largest < 0x1p-8000L)) {
        const int e = std::ilogb(largest);
        a = std::ldexp(a, -e);
        b = std::ldexp(b, -e);
        c = std::ldexp(c, -e);
    }
    Real t;
    if (a == 0) {
        t = -c / b;
    } else {
        Real discriminant = b * b - 4 * a * c;
        if (discriminant < 0) discriminant = 0;  // only rounding brings it below 0 here
        const Real q = -(b + std::copysign(std::sqrt(discriminant), b)) / 2;
        const Real r1 = q / a;
        const Real r2 = q != 0 ? c / q : r1;
        auto distance = [lo, hi](Real r) { return r < lo ? lo - r : r > hi ? r - hi : Real(0); };
        t = distance(r1) <= distance(r2) ? r1 : r2;
    }
    if (!(t >= lo)) t = lo;
    if (t > hi) t = hi;
    return t;
}

namespace {

// A round station is left out when it would read like a named point. Values
// a unit apart or more never share a text at stations of ordinary size.
bool SharesText(Real station, const ProfilePoint& named) {
    if (!(std::fabs(station - named.station) < 1)) return false;
    return RealToFixedText(station) == RealToFixedText(named.station);
}

// The root of a x^2 + g1 x + (H0 - H) = 0 that lies in [lo, hi], or the end
// of it nearest to a root pushed just outside by rounding.
Real RootWithin(const VerticalCurve& c, Real elevation, Real lo, Real hi) {
    return QuadraticRootWithin(c.a, c.g1, c.startElevation - elevation, lo, hi);
}

bool StrictlyBetween(Real v, Real p, Real q) { return (p < v && v < q) || (q < v && v < p); }

}  // namespace

StakeStatus RoundMultiplesBetween(Real lo, Real hi, Real interval, RoundMultiples& m) {
    m = RoundMultiples();
    if (!(interval > 0) || !std::isfinite(interval)) return StakeStatus::IntervalNotPositive;
    // The negated test also catches an infinite or NaN quotient.
    if (!((hi - lo) / interval <= static_cast<Real>(kMaxStakePoints))) return StakeStatus::TooManyPoints;
    const Real qLo = lo / interval, qHi = hi / interval;
    // Beyond 2^62 consecutive multiples could round to the same station.
    constexpr Real kLargestMultiple = 0x1p62L;
    if (!(std::fabs(qLo) < kLargestMultiple && std::fabs(qHi) < kLargestMultiple))
        return StakeStatus::IntervalTooFine;
    // The quotients' rounding corrected both ways.
    Real first = std::floor(qLo) + 1;
    while ((first - 1) * interval > lo) first -= 1;
    while (first * interval <= lo) first += 1;
    Real last = std::ceil(qHi) - 1;
    while ((last + 1) * interval < hi) last += 1;
    while (last * interval >= hi) last -= 1;
    const Real count = last >= first ? last - first + 1 : 0;
    if (count + 2 > static_cast<Real>(kMaxStakePoints) + 1) return StakeStatus::TooManyPoints;
    m.first = first;
    m.last = last;
    m.count = count;
    return StakeStatus::Ok;
}

StakeStatus StakeEvery(const VerticalCurve& c, Real interval, std::vector<ProfilePoint>& points) {
    points.clear();
    // Steps 1 and 2.
    RoundMultiples m;
    if (const StakeStatus status = RoundMultiplesBetween(c.startStation, c.endStation, interval, m);
        status != StakeStatus::Ok)
        return status;
    const Real first = m.first, last = m.last, multiples = m.count;

    // Step 3.
    const ProfilePoint start = StartPoint(c), end = EndPoint(c), extreme = ExtremePoint(c);
    points.reserve(static_cast<std::size_t>(multiples) + 3);
    points.push_back(start);
    bool extremePending = c.extremeInside;
    for (Real k = first; k <= last; k += 1) {
        const Real station = k * interval;
        if (extremePending && extreme.station <= station) {
            points.push_back(extreme);
            extremePending = false;
        }
        if (SharesText(station, start) || SharesText(station, end) ||
            (c.extremeInside && SharesText(station, extreme)))
            continue;
        const Real x = station - c.startStation;
        points.push_back({station, x, c.ElevationOnCurve(x), c.GradeOnCurve(x), ProfilePart::Curve,
                          PointRole::None});
    }
    if (extremePending) points.push_back(extreme);
    points.push_back(end);
    if (points.size() > kMaxStakePoints) {
        points.clear();
        return StakeStatus::TooManyPoints;
    }
    return StakeStatus::Ok;
}

ElevationCrossings FindElevation(const VerticalCurve& c, Real h) {
    ElevationCrossings found;
    std::vector<ProfilePoint>& out = found.points;
    const Real h0 = c.startElevation, h1 = c.endElevation;

    // Back tangent, every station before the start.
    if (c.g1 != 0) {
        const Real x = (h - h0) / c.g1;
        if (x < 0) out.push_back({c.startStation + x, x, h, c.g1, ProfilePart::BackTangent, PointRole::None});
    } else if (h == h0) {
        found.levelBefore = true;
    }

    if (h == h0) out.push_back(StartPoint(c));
    if (c.g1 == 0 && c.g2 == 0 && h == h0) found.levelCurve = true;

    // The curve between its ends.
    const ProfilePoint extreme = ExtremePoint(c);
    if (c.extremeInside) {
        // The inputs' own rounding reaches the extreme elevation at a few
        // units in the last place of the elevations and heights involved.
        const Real tolerance = 16 * LDBL_EPSILON *
                               (std::fabs(c.vertexElevation) + std::fabs(c.g1 * c.L) +
                                std::fabs(c.g2 * c.L) + std::fabs(h));
        if (std::fabs(h - c.extremeElevation) <= tolerance) {
            out.push_back(extreme);
        } else {
            if (StrictlyBetween(h, h0, c.extremeElevation))
                out.push_back(OnCurve(c, RootWithin(c, h, 0, c.extremeX)));
            if (StrictlyBetween(h, c.extremeElevation, h1))
                out.push_back(OnCurve(c, RootWithin(c, h, c.extremeX, c.L)));
        }
    } else if (StrictlyBetween(h, h0, h1)) {
        out.push_back(OnCurve(c, RootWithin(c, h, 0, c.L)));
    }
    // A point found on the curve is reported at the elevation sought.
    for (ProfilePoint& p : out)
        if (p.part == ProfilePart::Curve && p.role == PointRole::None) p.elevation = h;

    if (h == h1) out.push_back(EndPoint(c));

    // Forward tangent, every station after the end.
    if (c.g2 != 0) {
        const Real beyond = (h - h1) / c.g2;
        if (beyond > 0)
            out.push_back({c.endStation + beyond, c.L + beyond, h, c.g2, ProfilePart::ForwardTangent,
                           PointRole::None});
    } else if (h == h1) {
        found.levelAfter = true;
    }
    return found;
}

}  // namespace quindara
