// What a road designer asks of one vertical curve beyond the window's table:
// the stake-out list at round stations, the elevation and grade at any
// station, and the stations where the profile reaches an elevation. Free
// functions over a VerticalCurve; no form or control involved.
//
// The profile is the back tangent (grade g1) up to the start of the curve,
// the parabola from the start to the end, and the forward tangent (grade g2)
// after it. A point exactly at the start or the end belongs to the curve.
//
//   crest g1 = 0.02, g2 = -0.03, L = 100, vertex 1000 at 100:
//   StakeEvery(c, 20, pts)  -> 950 start, 960, 980, 990 high point, 1000, 1020, 1040, 1050 end
//   ElevationAt(c, 900)     -> H 98, grade 0.02, back tangent
//   FindElevation(c, 99.4)  -> one point: the high point, station 990
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "curve/vertical_curve.h"

namespace quindara {

enum class ProfilePart { BackTangent, Curve, ForwardTangent };

// The named points of the curve; None for any other point.
enum class PointRole : unsigned char { None, Start, End, HighPoint, LowPoint };

// The words the reports use for them: "back", "curve", "forward"; "start",
// "end", "high", "low", and "" for any other point.
inline const char* ProfilePartWord(ProfilePart p) {
    return p == ProfilePart::BackTangent ? "back" : p == ProfilePart::Curve ? "curve" : "forward";
}
inline const char* PointRoleWord(PointRole r) {
    switch (r) {
        case PointRole::Start: return "start";
        case PointRole::End: return "end";
        case PointRole::HighPoint: return "high";
        case PointRole::LowPoint: return "low";
        default: return "";
    }
}

struct ProfilePoint {
    Real station = 0;
    Real x = 0;  // offset from the start of the curve: negative on the back tangent
    Real elevation = 0;
    Real grade = 0;
    ProfilePart part = ProfilePart::Curve;
    PointRole role = PointRole::None;
};

// The root of a t^2 + b t + c = 0 that lies in [lo, hi] (the caller knows
// one does), in the form that avoids cancellation; rounding that pushes it
// just outside gives the nearer end.
Real QuadraticRootWithin(Real a, Real b, Real c, Real lo, Real hi);

// The most points one stake-out list holds, the start and the end included.
constexpr std::size_t kMaxStakePoints = 100001;

enum class StakeStatus {
    Ok,
    IntervalNotPositive,  // T is not a finite number above 0
    TooManyPoints,        // more than kMaxStakePoints
    TooManyNamedPoints,   // a profile's named points alone are more than kMaxStakePoints
    IntervalTooFine,      // the stations are too large to step by T at all
};

// The whole multiples k * interval strictly between lo and hi, k from
// `first` to `last` (`count` of them, none when last < first), found
// exactly whatever the rounding of lo / interval. Refused as a stake-out is:
// an interval that is not a finite number above 0; more multiples than a
// list holds beside its two ends; stations so large that consecutive
// multiples could round to the same station.
struct RoundMultiples {
    Real first = 0, last = -1, count = 0;
};
StakeStatus RoundMultiplesBetween(Real lo, Real hi, Real interval, RoundMultiples& multiples);

// The start, every station that is a whole multiple of `interval` strictly
// between the start and the end, the extreme point when inside, and the end,
// in station order. A round station that would be written with the same
// station text as the start, the end or the extreme point is left out: that
// point is listed once, as the named point. The named points carry exactly
// the window's values (its first and last rows and Edit8 to Edit10).
StakeStatus StakeEvery(const VerticalCurve& curve, Real interval, std::vector<ProfilePoint>& points);

// The named points, with exactly the values the window shows for them.
inline ProfilePoint StartPoint(const VerticalCurve& c) {
    return {c.startStation, 0, c.startElevation, c.g1, ProfilePart::Curve, PointRole::Start};
}
inline ProfilePoint EndPoint(const VerticalCurve& c) {
    const Real x0 = 0;
    return {c.endStation, x0 + c.L, c.endElevation, c.g2, ProfilePart::Curve, PointRole::End};
}
inline ProfilePoint ExtremePoint(const VerticalCurve& c) {
    return {c.extremeStation, c.extremeX, c.extremeElevation, 0, ProfilePart::Curve,
            c.a < 0 ? PointRole::HighPoint : PointRole::LowPoint};
}

// The points a curve's summary names, each taken by its role. They are never
// looked up by station: an extreme a hair from the start, or every point at
// stations too large to tell apart, share one station value, and a lookup
// would find the start for all of them.
struct NamedPoints {
    ProfilePoint start, end;
    std::optional<ProfilePoint> extreme;  // when strictly inside the curve
};
inline NamedPoints NamedPointsOf(const VerticalCurve& c) {
    return {StartPoint(c), EndPoint(c), c.extremeInside ? std::optional<ProfilePoint>(ExtremePoint(c)) : std::nullopt};
}

// The elevation and grade at `station`, on whichever part it lies. The start,
// the end and the extreme point give exactly their named values. Inline: a
// stream of stations calls it once a line.
inline ProfilePoint ElevationAt(const VerticalCurve& c, Real station) {
    if (station == c.startStation) return StartPoint(c);
    if (station == c.endStation) return EndPoint(c);
    if (c.extremeInside && station == c.extremeStation) return ExtremePoint(c);
    const Real x = station - c.startStation;
    if (station < c.startStation)
        return {station, x, c.startElevation + c.g1 * x, c.g1, ProfilePart::BackTangent, PointRole::None};
    if (station > c.endStation) {
        const Real beyond = station - c.endStation;
        return {station, x, c.endElevation + c.g2 * beyond, c.g2, ProfilePart::ForwardTangent, PointRole::None};
    }
    return {station, x, c.ElevationOnCurve(x), c.GradeOnCurve(x), ProfilePart::Curve, PointRole::None};
}

struct ElevationCrossings {
    std::vector<ProfilePoint> points;  // in station order
    // Stretches of the profile that lie level at the elevation sought: every
    // station before the start, on the curve, after the end.
    bool levelBefore = false, levelCurve = false, levelAfter = false;
};

// Every station where the profile reaches `elevation`, with the grade there.
// An elevation equal to the extreme point's, to within the rounding of the
// inputs, gives that one point rather than two stations a hair apart.
ElevationCrossings FindElevation(const VerticalCurve& curve, Real elevation);

}  // namespace quindara
