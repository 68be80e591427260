// The stake-out list and the elevation sought, on a whole profile.
//
// Stake-out list:
// Step 1: check the interval and bound the number of round stations by the
//         profile's length over the interval before stepping through them.
// Step 2: find the first and the last whole multiple k T strictly inside
//         (first PVI, last PVI), correcting the estimates against the
//         products actually computed.
// Step 3: the named points in station order: begin; for each inner PVI its
//         PVC, PVI and high or low point (in station order) and PVT; end.
// Step 4: merge the round stations, worked through a cursor, with the named
//         points; a round station written like a named point near it gives
//         way to it.
//
// Elevation sought:
// Step 1: the joints (the pieces' ends, and inside each curve its PVI and
//         its high or low point) by equality with their named values.
// Step 2: between two joints the profile is monotonic, so it holds the
//         elevation at most once, and only when the elevation lies strictly
//         between the joints' values; the root is taken from the quadratic
//         (or linear) equation of the piece in the form that avoids
//         cancellation, and kept between the joints. A symmetric curve is
//         the single curve: its points come from its own FindElevation.
// Step 3: a level tangent or curve at that elevation is reported as a
//         stretch, its ends among the points.
#include <algorithm>
#include <cfloat>
#include <cmath>

#include "numbers/number_text.h"
#include "profile/profile.h"

namespace quindara {

std::string StakeName(const ProfileStake& stake) {
    const std::string n = std::to_string(stake.pvi);
    switch (stake.role) {
        case StakeRole::Begin: return "begin";
        case StakeRole::End: return "end";
        case StakeRole::Pvc: return "PVC " + n;
        case StakeRole::Pvi: return "PVI " + n;
        case StakeRole::Pvt: return "PVT " + n;
        case StakeRole::High: return "high " + n;
        case StakeRole::Low: return "low " + n;
        default: return "";
    }
}

namespace {

ProfileValue At(const Profile& p, Real s) {
    ProfileValue v;
    ProfileElevationAt(p, s, v);
    return v;
}

// Step 3 of the stake-out. Each named point carries the value a query at its
// station gives, so the two never disagree.
// How many named points NamedStakes lists, counted before any is worked.
std::size_t NamedStakeCount(const Profile& p) {
    std::size_t count = 2;
    for (std::size_t i = 1; i + 1 < p.pvis.size(); ++i) {
        const ProfilePvi& v = p.pvis[i];
        count += v.kind == PviCurveKind::None ? 1 : v.extremeInside ? 4 : 3;
    }
    return count;
}

std::vector<ProfileStake> NamedStakes(const Profile& p) {
    std::vector<ProfileStake> named;
    named.reserve(NamedStakeCount(p));
    const std::size_t n = p.pvis.size();
    named.push_back({At(p, p.pvis[0].station), StakeRole::Begin, 0});
    std::size_t k = 0;  // the piece of the curve at hand: the curves' pieces come in station order
    for (std::size_t i = 1; i + 1 < n; ++i) {
        const ProfilePvi& v = p.pvis[i];
        if (v.kind == PviCurveKind::None) {
            named.push_back({At(p, v.station), StakeRole::Pvi, i + 1});
            continue;
        }
        // The curve's own values: a PVC or PVT on a neighbouring PVI or curve
        // end is still this curve's.
        while (k < p.pieces.size() && !(p.pieces[k].kind == PieceKind::Curve && p.pieces[k].pvi == i)) ++k;
        auto on = [&](Real s) { return EvaluateOnPiece(p, k, s); };
        named.push_back({on(v.pvcStation), StakeRole::Pvc, i + 1});
        const ProfileStake pvi{on(v.station), StakeRole::Pvi, i + 1};
        if (v.extremeInside) {
            ProfileValue e = on(v.extremeStation);
            const ProfileStake extreme{e, v.extremeRole == PointRole::HighPoint ? StakeRole::High : StakeRole::Low,
                                       i + 1};
            if (v.extremeStation < v.station) {
                named.push_back(extreme);
                named.push_back(pvi);
            } else {
                named.push_back(pvi);
                named.push_back(extreme);
            }
        } else {
            named.push_back(pvi);
        }
        named.push_back({on(v.pvtStation), StakeRole::Pvt, i + 1});
    }
    named.push_back({At(p, p.pvis[n - 1].station), StakeRole::End, 0});
    // Curves accepted within rounding of a neighbour may put a point an ulp
    // out of order; the order of listing decides between equal stations.
    std::stable_sort(named.begin(), named.end(),
                     [](const ProfileStake& a, const ProfileStake& b) { return a.value.station < b.value.station; });
    return named;
}

}  // namespace

StakeStatus ProfileStakeEvery(const Profile& p, Real interval, std::vector<ProfileStake>& points) {
    points.clear();
    // Steps 1 and 2.
    RoundMultiples m;
    if (const StakeStatus status = RoundMultiplesBetween(p.pvis.front().station, p.pvis.back().station, interval, m);
        status != StakeStatus::Ok)
        return status;
    const Real first = m.first, last = m.last, multiples = m.count;
    if (NamedStakeCount(p) > kMaxStakePoints) return StakeStatus::TooManyNamedPoints;

    // Step 3.
    const std::vector<ProfileStake> named = NamedStakes(p);

    // Step 4.
    points.reserve(static_cast<std::size_t>(multiples) + named.size());
    std::vector<Text> namedTexts(named.size());
    std::vector<bool> texted(named.size(), false);
    auto sharesText = [&](Real station, std::size_t j) {
        // Values a unit apart or more never share a text at stations of
        // ordinary size.
        if (!(std::fabs(station - named[j].value.station) < 1)) return false;
        if (!texted[j]) {
            namedTexts[j] = RealToFixedText(named[j].value.station);
            texted[j] = true;
        }
        return RealToFixedText(station) == namedTexts[j];
    };
    ProfileCursor cursor(p);
    std::size_t next = 0;  // the first named point not yet listed
    for (Real k = first; k <= last; k += 1) {
        const Real station = k * interval;
        while (next < named.size() && named[next].value.station <= station) points.push_back(named[next++]);
        bool shared = false;
        for (std::size_t j = next; j-- > 0 && !shared;) {
            if (!(station - named[j].value.station < 1)) break;
            shared = sharesText(station, j);
        }
        for (std::size_t j = next; j < named.size() && !shared; ++j) {
            if (!(named[j].value.station - station < 1)) break;
            shared = sharesText(station, j);
        }
        if (shared) continue;
        ProfileStake stake;
        cursor.At(station, stake.value);
        points.push_back(stake);
        if (points.size() > kMaxStakePoints) {
            points.clear();
            return StakeStatus::TooManyPoints;
        }
    }
    while (next < named.size()) points.push_back(named[next++]);
    if (points.size() > kMaxStakePoints) {
        points.clear();
        return StakeStatus::TooManyPoints;
    }
    return StakeStatus::Ok;
}

namespace {

Real RootWithin(Real a, Real b, Real c, Real lo, Real hi) { return QuadraticRootWithin(a, b, c, lo, hi); }

bool StrictlyBetween(Real v, Real p, Real q) { return (p < v && v < q) || (q < v && v < p); }

// The station in (lo, hi) on curve piece `v` where it reaches h: the PVC's
// branch up to the PVI, the PVT's after it.
Real CurveRoot(const ProfilePvi& v, Real h, Real lo, Real hi) {
    const bool fromPvc = hi <= v.station;
    if (v.kind == PviCurveKind::Unsymmetrical) {
        // In r = x / l: e r^2 + (g l) r + (E_end - h) = 0.
        const Real e = v.parts.unsymmetrical.offset;
        if (fromPvc) {
            const Real l = v.lengthIn;
            const Real r = RootWithin(e, v.gradeIn * l, v.pvcElevation - h, (lo - v.pvcStation) / l,
                                      (hi - v.pvcStation) / l);
            return v.pvcStation + r * l;
        }
        const Real l = v.lengthOut;
        const Real r = RootWithin(e, -(v.gradeOut * l), v.pvtElevation - h, (v.pvtStation - hi) / l,
                                  (v.pvtStation - lo) / l);
        return v.pvtStation - r * l;
    }
    // The circle from a tangent point, centre at (c, s R / sec g): a point
    // (x, y - y_end) on it satisfies x^2 - 2 c x + dy (dy - 2 s R / sec g) = 0.
    const Real sign = v.sag ? 1 : -1;
    const ProfilePvi::CircleGeometry k = v.Circle();
    if (fromPvc) {
        const Real dy = h - v.pvcElevation;
        const Real x = RootWithin(1, -(k.centreFromPvc * 2), dy * (dy - (sign * k.radius / k.secIn) * 2),
                                  lo - v.pvcStation, hi - v.pvcStation);
        return v.pvcStation + x;
    }
    const Real dy = h - v.pvtElevation;
    const Real u = RootWithin(1, -(k.centreFromPvt * 2), dy * (dy - (sign * k.radius / k.secOut) * 2),
                              v.pvtStation - hi, v.pvtStation - lo);
    return v.pvtStation - u;
}

}  // namespace

ProfileCrossings ProfileFindElevation(const Profile& p, Real h) {
    ProfileCrossings found;
    std::vector<ProfileValue>& out = found.points;
    auto add = [&out](const ProfileValue& v) {
        if (out.empty() || out.back().station < v.station) out.push_back(v);
    };
    auto joint = [&](Real s) {
        const ProfileValue v = At(p, s);
        if (v.elevation == h) add(v);
    };

    joint(p.pvis.front().station);
    for (std::size_t k = 0; k < p.pieces.size(); ++k) {
        const ProfilePiece& piece = p.pieces[k];
        const ProfilePvi& v = p.pvis[piece.pvi];
        if (piece.kind == PieceKind::Tangent) {
            const ProfileValue a = At(p, piece.from), b = At(p, piece.to);
            const Real g = p.grades[piece.pvi];
            if (g == 0) {
                if (a.elevation == h && b.elevation == h && piece.from < piece.to)
                    found.level.push_back({piece.from, piece.to, StationPart::Tangent, 0});
            } else if (StrictlyBetween(h, a.elevation, b.elevation)) {
                // From the point the tangent's values are measured from.
                Real anchorStation, anchorElevation;
                TangentAnchor(p, piece.pvi, anchorStation, anchorElevation);
                Real s = anchorStation + (h - anchorElevation) / g;
                if (!(s > piece.from)) s = piece.from;
                if (s > piece.to) s = piece.to;
                ProfileValue r = EvaluateOnPiece(p, k, s);
                r.elevation = h;
                add(r);
            }
        } else if (piece.kind == PieceKind::Curve && v.kind == PviCurveKind::Symmetric) {
            const ElevationCrossings c = FindElevation(v.Symmetric(), h);
            for (const ProfilePoint& q : c.points) {
                if (q.part != ProfilePart::Curve || q.role == PointRole::Start || q.role == PointRole::End) continue;
                ProfileValue r;
                r.station = q.station;
                r.elevation = q.elevation;
                r.grade = q.grade;
                r.part = StationPart::Curve;
                r.pvi = piece.pvi + 1;
                add(r);
            }
            if (c.levelCurve) found.level.push_back({v.pvcStation, v.pvtStation, StationPart::Curve, piece.pvi + 1});
        } else if (piece.kind == PieceKind::Curve && piece.from < piece.to) {
            if (v.gradeIn == 0 && v.gradeOut == 0) {
                if (v.pvcElevation == h)
                    found.level.push_back({v.pvcStation, v.pvtStation, StationPart::Curve, piece.pvi + 1});
                joint(piece.to);
                continue;
            }
            // The joints inside the curve, in station order.
            Real inner[2];
            int m = 0;
            const bool extremeBefore = v.extremeInside && v.extremeStation < v.station;
            if (extremeBefore) inner[m++] = v.extremeStation;
            inner[m++] = v.station;
            if (v.extremeInside && !extremeBefore && v.extremeStation > v.station) inner[m++] = v.extremeStation;
            // An elevation equal to the extreme's to within the inputs'
            // rounding is that one point.
            const Real tolerance = 16 * LDBL_EPSILON *
                                   (std::fabs(v.elevation) + std::fabs(v.gradeIn * v.lengthIn) +
                                    std::fabs(v.gradeOut * v.lengthOut) + std::fabs(h));
            const bool atExtreme = v.extremeInside && std::fabs(h - v.extremeElevation) <= tolerance;
            Real lo = piece.from;
            ProfileValue loValue = EvaluateOnPiece(p, k, lo);
            for (int j = 0; j <= m; ++j) {
                const Real hi = j < m ? inner[j] : piece.to;
                const ProfileValue hiValue = EvaluateOnPiece(p, k, hi);
                const bool touchesExtreme = v.extremeInside && (lo == v.extremeStation || hi == v.extremeStation);
                if (!(atExtreme && touchesExtreme) && lo < hi && StrictlyBetween(h, loValue.elevation, hiValue.elevation)) {
                    ProfileValue r = EvaluateOnPiece(p, k, CurveRoot(v, h, lo, hi));
                    r.elevation = h;
                    add(r);
                }
                if (j < m) {
                    if (hiValue.elevation == h || (atExtreme && hi == v.extremeStation)) add(hiValue);
                }
                lo = hi;
                loValue = hiValue;
            }
        }
        joint(piece.to);
    }
    return found;
}

}  // namespace quindara
