// Making a profile from the PVIs as read, and its evaluation at a station.
//
// Making:
// Step 1: refuse what is not a profile before any arithmetic: too few PVIs,
//         values that are not finite, lengths and radii out of range,
//         curves at the ends, stations out of order.
// Step 2: the tangents' grades, (E_{i+1} - E_i) / (S_{i+1} - S_i).
// Step 3: each inner PVI's curve: its PVC and PVT, its elevation at the PVI
//         and its high or low point.
// Step 4: refuse curves that reach past a neighbouring PVI or overlap the
//         next curve, allowing the rounding of the computed stations.
// Step 5: cut the profile into pieces (tangent, curve, angle point) in
//         station order, for the lookup.
// Step 6: cut the pieces further at every named point into the compact
//         spans the cursor answers from, and index them by equal buckets.
//
// Evaluation:
// Step 1: find the piece: the first whose end is at or after the station; at
//         a joint a curve or an angle point takes the station from the
//         tangent before it, and an angle point from the curve before it.
// Step 2: a named point gives its named value; any other station is worked
//         on its piece.
// The cursor looks in the spans first: strictly inside one, its formula;
// on a cut, the two steps above.
#include "profile/profile.h"

#include <algorithm>
#include <cassert>
#include <cfloat>
#include <cmath>
#include <cstring>

#include "numbers/exact_decimal.h"
#include "numbers/number_text.h"
#include "profile/large_pages.h"

namespace quindara {

using namespace curve_formula;

bool Split(Real v, RealAsDoubles& split) {
    split.hi = static_cast<double>(v);
    split.lo = static_cast<double>(v - split.hi);
    // A zero rest takes hi's sign, so that -0 comes back as -0.
    if (split.lo == 0) split.lo = split.hi * 0.0;
    const Real back = split.Get();
    return std::memcmp(&back, &v, 10) == 0;
}

bool SplitSpanValue(Real x, ProfileSpan& span, ProfileSpan::Value v) {
    span.hi[v] = static_cast<double>(x);
    span.lo[v] = static_cast<float>(x - span.hi[v]);
    // A zero rest takes hi's sign, so that -0 comes back as -0.
    if (span.lo[v] == 0) span.lo[v] = static_cast<float>(span.hi[v] * 0.0);
    const Real back = span.Get(v);
    return std::memcmp(&back, &x, 10) == 0;
}

namespace {

std::string Ascii(const Text& t) { return std::string(t.begin(), t.end()); }
std::string Fixed(Real v) { return Ascii(RealToFixedText(v)); }
std::string General(Real v) { return Ascii(RealToText(v)); }

// The rounding a computed station may carry: its inputs' and a few
// operations', in units of the largest value involved.
Real Slack(Real a, Real b, Real c) { return 16 * LDBL_EPSILON * (std::fabs(a) + std::fabs(b) + std::fabs(c)); }

// A station this close to a curve's computed PVC, PVT or high or low point
// is that point: a station typed as the point's own decimal text lands up
// to an ulp or two from the computed value, on either side.
Real NamedPointSlack(const ProfilePvi& v) { return Slack(v.station, v.lengthIn, v.lengthOut); }

// The rounding of a file written from double values: a curve end its writer
// worked in double precision may miss the PVI it was meant to meet by a few
// units in a double's last place, far more than our own rounding.
Real FileRounding(Real a, Real b, Real c) { return 4 * DBL_EPSILON * (std::fabs(a) + std::fabs(b) + std::fabs(c)); }

// How far a curve reaches past a neighbouring PVI or into the next curve:
// not at all, or by no more than our own rounding (Slack); by no more than
// the rounding of a file written in double precision (FileRounding), taken
// as not at all with a note; or past that, refused.
enum class Reach { None, WithinFileRounding, Past };
Reach ReachOf(Real excess, Real a, Real b, Real c) {
    if (!(excess > Slack(a, b, c))) return Reach::None;
    return excess <= FileRounding(a, b, c) ? Reach::WithinFileRounding : Reach::Past;
}

// A number as the file wrote it, for messages.
std::string TypedText(const ReadNumber& n) { return n.text.empty() ? General(n.value) : n.text.str(); }

ExactDecimal Exact(const ReadNumber& n) { return ExactDecimal::Of(n.text.view(), n.value); }

// How far the grade g worked in Real arithmetic from PVI a to PVI b may lie
// from the grade of their typed texts, times their stations' distance ds:
// each text's rounding (half a unit in its last place), the two
// differences' and the quotient's, doubled for safety, with ds - its own
// error taken as ds / 2. Infinite where the stations are too close for a
// bound. No division: a large profile asks it once a PVI.
Real GradeRoundingTimesDistance(const PviInput& a, const PviInput& b, Real g, Real ds) {
    const Real u = LDBL_EPSILON;
    const Real stationError = u * (std::fabs(a.station.value) + std::fabs(b.station.value));
    const Real elevationError = u * (std::fabs(a.elevation.value) + std::fabs(b.elevation.value));
    if (!(ds > 2 * stationError)) return INFINITY;
    return 4 * (elevationError + std::fabs(g) * stationError) + 2 * u * std::fabs(g) * ds;
}
Real GradeRounding(const PviInput& a, const PviInput& b, Real g) {
    const Real ds = b.station.value - a.station.value;
    return GradeRoundingTimesDistance(a, b, g, ds) / ds;
}

// The grades a-b and b-c by the typed texts, as rises over runs.
struct ExactGrades {
    ExactDecimal rise1, run1, rise2, run2;
};
ExactGrades ExactGradesAbout(const PviInput& a, const PviInput& b, const PviInput& c) {
    const ExactDecimal sb = Exact(b.station), eb = Exact(b.elevation);
    return {eb - Exact(a.elevation), sb - Exact(a.station), Exact(c.elevation) - eb, Exact(c.station) - sb};
}

// Whether the grades a-b and b-c are the same by the typed texts, compared
// as cross products.
bool SameGradeByTexts(const PviInput& a, const PviInput& b, const PviInput& c) {
    const ExactGrades g = ExactGradesAbout(a, b, c);
    return Compare(g.rise1 * g.run2, g.rise2 * g.run1) == 0;
}

// The sign of g1 l1 + g2 l2, so of an unsymmetrical curve's grade at its PVI,
// by the typed texts of PVIs a, b (with the curve's l1 and l2) and c.
int GradeAtPviSignByTexts(const PviInput& a, const PviInput& b, const PviInput& c) {
    const ExactGrades g = ExactGradesAbout(a, b, c);
    return (g.rise1 * g.run2 * Exact(b.lengthIn) + g.rise2 * g.run1 * Exact(b.lengthOut)).Sign();
}

int SignOf(Real x) { return x > 0 ? 1 : x < 0 ? -1 : 0; }

// Only a curve between grades of opposite signs has its point of zero grade
// strictly inside it: a level grade in or out puts it at the curve's end,
// and rounding must not bring it an ulp inside.
bool GradesChangeSign(Real g1, Real g2) { return SignOf(g1) * SignOf(g2) < 0; }

bool CheckFinite(const PviInput& p, std::string& message) {
    auto bad = [&](const char* what, const ReadNumber& n) {
        message = p.Where() + ": the " + what + " ";
        if (!n.text.empty()) message.append("\"").append(n.text.view()).append("\" ");
        message += "is not a finite number.";
        return false;
    };
    if (!std::isfinite(p.station.value)) return bad("station", p.station);
    if (!std::isfinite(p.elevation.value)) return bad("elevation", p.elevation);
    switch (p.kind) {
        case PviCurveKind::Symmetric:
            if (!std::isfinite(p.length.value)) return bad("curve length", p.length);
            break;
        case PviCurveKind::Unsymmetrical:
            if (!std::isfinite(p.lengthIn.value)) return bad("length in", p.lengthIn);
            if (!std::isfinite(p.lengthOut.value)) return bad("length out", p.lengthOut);
            break;
        case PviCurveKind::Circular:
            if (p.lengthGiven && !std::isfinite(p.length.value)) return bad("curve length", p.length);
            if (p.radiusGiven && !std::isfinite(p.radius.value)) return bad("radius", p.radius);
            break;
        default: break;
    }
    return true;
}

bool CheckLengths(const PviInput& p, std::string& message) {
    auto bad = [&](const std::string& what) {
        message = p.Where() + ": " + what;
        return false;
    };
    switch (p.kind) {
        case PviCurveKind::Symmetric:
            if (!(p.length.value > 0)) return bad("the curve length must be above 0; it is " + General(p.length.value) + ".");
            break;
        case PviCurveKind::Unsymmetrical:
            if (!(p.lengthIn.value > 0))
                return bad("the length in must be above 0; it is " + General(p.lengthIn.value) + ".");
            if (!(p.lengthOut.value > 0))
                return bad("the length out must be above 0; it is " + General(p.lengthOut.value) + ".");
            break;
        case PviCurveKind::Circular:
            if (!p.lengthGiven && !p.radiusGiven) return bad("the circular curve has neither a length nor a radius.");
            if (p.radiusGiven && p.radius.value == 0) return bad("the radius of the circular curve is 0.");
            if (p.lengthGiven && !(p.length.value > 0))
                return bad("the curve length must be above 0; it is " + General(p.length.value) + ".");
            break;
        default: break;
    }
    return true;
}

// Step 3, a symmetric curve: the single curve itself, with the PVI as vertex.
void MakeSymmetric(ProfilePvi& v, Real L) {
    const VerticalCurve c =
        MakeVerticalCurve(v.gradeIn, v.gradeOut, L, v.elevation, CurveReference::Vertex, v.station, CurveReference::Vertex);
    ProfilePvi::SymmetricParts& parts = v.parts.symmetric;
    parts.L = c.L;
    parts.a = c.a;
    parts.extremeX = c.extremeX;
    v.lengthIn = L / 2;
    v.lengthOut = L / 2;
    v.pvcStation = c.startStation;
    v.pvcElevation = c.startElevation;
    v.pvtStation = c.endStation;
    v.pvtElevation = c.endElevation;
    v.curveElevationAtPvi = ElevationAt(c, v.station).elevation;
    v.extremeInside = c.extremeInside && GradesChangeSign(v.gradeIn, v.gradeOut);
    if (v.extremeInside) {
        v.extremeRole = c.a < 0 ? PointRole::HighPoint : PointRole::LowPoint;
        v.extremeStation = c.extremeStation;
        v.extremeElevation = c.extremeElevation;
    }
}

Real UnsymFromPvc(const ProfilePvi& v, Real x) {
    return UnsymIn(v.pvcElevation, v.gradeIn, v.parts.unsymmetrical.offset, v.lengthIn, x);
}
Real UnsymGradeFromPvc(const ProfilePvi& v, Real x) {
    return UnsymGradeIn(v.gradeIn, v.parts.unsymmetrical.offset, v.lengthIn, x);
}
Real UnsymFromPvt(const ProfilePvi& v, Real u) {
    return UnsymOut(v.pvtElevation, v.gradeOut, v.parts.unsymmetrical.offset, v.lengthOut, u);
}
Real UnsymGradeFromPvt(const ProfilePvi& v, Real u) {
    return UnsymGradeOut(v.gradeOut, v.parts.unsymmetrical.offset, v.lengthOut, u);
}

// `gradeAtPviSign` is the sign of the grade at the PVI as the typed texts
// give it (see MakeProfile): a curve whose PVI offsets balance exactly is
// level under its PVI, whatever the rounding of g3 says.
void MakeUnsymmetrical(ProfilePvi& v, Real l1, Real l2, int gradeAtPviSign) {
    const Real g1 = v.gradeIn, g2 = v.gradeOut;
    ProfilePvi::UnsymmetricalParts& k = v.parts.unsymmetrical;
    v.lengthIn = l1;
    v.lengthOut = l2;
    v.pvcStation = v.station - l1;
    v.pvcElevation = v.elevation - g1 * l1;
    v.pvtStation = v.station + l2;
    v.pvtElevation = v.elevation + g2 * l2;
    k.offset = (((g2 - g1) * l1) * l2) / ((l1 + l2) * 2);
    k.gradeAtPvi = gradeAtPviSign == 0 ? Real(0) : (g1 * l1 + g2 * l2) / (l1 + l2);
    v.curveElevationAtPvi = v.elevation + k.offset;
    const PointRole role = k.offset < 0 ? PointRole::HighPoint : PointRole::LowPoint;
    if (k.offset == 0 || !GradesChangeSign(g1, g2)) return;
    // The grade runs linearly from g1 to g3 on the first branch and from g3
    // to g2 on the second: the extreme lies where it changes sign, strictly
    // inside the branch whose ends' grades have opposite signs. Rounding may
    // put the computed root on the PVI, never past it.
    if (gradeAtPviSign == 0) {
        v.extremeInside = true;
        v.extremeStation = v.station;
        v.extremeElevation = v.curveElevationAtPvi;
    } else if (SignOf(g1) == -gradeAtPviSign) {
        const Real x = std::min(-(g1 * (l1 * l1)) / (k.offset * 2), l1);
        if (x > 0) {
            v.extremeInside = true;
            v.extremeStation = x == l1 ? v.station : v.pvcStation + x;
            v.extremeElevation = x == l1 ? v.curveElevationAtPvi : UnsymFromPvc(v, x);
        }
    } else {
        const Real u = std::min((g2 * (l2 * l2)) / (k.offset * 2), l2);
        if (u > 0) {
            v.extremeInside = true;
            v.extremeStation = u == l2 ? v.station : v.pvtStation - u;
            v.extremeElevation = u == l2 ? v.curveElevationAtPvi : UnsymFromPvt(v, u);
        }
    }
    if (v.extremeInside) v.extremeRole = role;
}

Real CircleElevation(const ProfilePvi& v, Real station) {
    const ProfilePvi::CircleGeometry k = v.Circle();
    if (station <= v.station)
        return v.pvcElevation + CircleRise(station - v.pvcStation, k.centreFromPvc, k.radius, k.radius / k.secIn, v.sag);
    return v.pvtElevation + CircleRise(v.pvtStation - station, k.centreFromPvt, k.radius, k.radius / k.secOut, v.sag);
}
Real CircleGrade(const ProfilePvi& v, Real station) {
    const ProfilePvi::CircleGeometry k = v.Circle();
    if (station <= v.station) return CircleSlope(station - v.pvcStation, k.centreFromPvc, k.radius, v.sag);
    return -CircleSlope(v.pvtStation - station, k.centreFromPvt, k.radius, v.sag);
}

void MakeCircular(ProfilePvi& v, const PviInput& in, std::vector<std::string>& notes) {
    const Real g1 = v.gradeIn, g2 = v.gradeOut;
    ProfilePvi::CircularParts& parts = v.parts.circular;
    // The angle between the grades, atan g2 - atan g1, taken in one step.
    const Real turn = std::atan2(std::fabs(g2 - g1), 1 + g1 * g2);
    v.sag = g2 > g1;
    if (in.radiusGiven) {
        parts.radius = std::fabs(in.radius.value);
        parts.arcLength = parts.radius * turn;
        if (in.lengthGiven && std::fabs(in.length.value - parts.arcLength) > Real(0.001L))
            notes.push_back(in.Where() + ": the circular curve's length " + in.length.text.str() + " disagrees with its radius " +
                            in.radius.text.str() + " (an arc of that radius is " + General(parts.arcLength) +
                            " long); the radius is used.");
    } else {
        parts.arcLength = in.length.value;
        parts.radius = turn != 0 ? parts.arcLength / turn : Real(INFINITY);
    }
    const ProfilePvi::CircleGeometry k = v.Circle();
    if (turn == 0) {
        // Equal grades: the arc has no extent; the PVI is a point of the line.
        notes.push_back(in.Where() + ": the grades on both sides are equal, so the circular curve has no extent.");
        v.pvcStation = v.pvtStation = v.station;
        v.pvcElevation = v.pvtElevation = v.curveElevationAtPvi = v.elevation;
        return;
    }
    // The tangent length along the grades, R tan(turn / 2), from the grades
    // alone: tan(turn / 2) = (g2 - g1) / (sec g1 sec g2 + 1 + g1 g2), whose
    // denominator is at least 2.
    const Real tangent = (k.radius * std::fabs(g2 - g1)) / ((k.secIn * k.secOut + 1) + g1 * g2);
    v.lengthIn = tangent / k.secIn;
    v.lengthOut = tangent / k.secOut;
    v.pvcStation = v.station - v.lengthIn;
    v.pvcElevation = v.elevation - g1 * v.lengthIn;
    v.pvtStation = v.station + v.lengthOut;
    v.pvtElevation = v.elevation + g2 * v.lengthOut;
    // The centre lies R along the normal of each tangent at its tangent
    // point (k's offsets of it).
    const Real centreStation = v.pvcStation + k.centreFromPvc;
    v.curveElevationAtPvi = CircleElevation(v, v.station);
    if (GradesChangeSign(g1, g2) && centreStation > v.pvcStation && centreStation < v.pvtStation) {
        v.extremeInside = true;
        v.extremeRole = v.sag ? PointRole::LowPoint : PointRole::HighPoint;
        // Evaluated on the side it lies, where the square root is exactly R.
        if (centreStation <= v.station) {
            const Real c = k.centreFromPvc;
            v.extremeStation = v.pvcStation + c;
            v.extremeElevation = v.pvcElevation + CircleRise(c, c, k.radius, k.radius / k.secIn, v.sag);
        } else {
            const Real c = k.centreFromPvt;
            v.extremeStation = v.pvtStation - c;
            v.extremeElevation = v.pvtElevation + CircleRise(c, c, k.radius, k.radius / k.secOut, v.sag);
        }
    }
}

void AddPiece(Profile& p, PieceKind kind, std::size_t pvi, Real from, Real to) {
    // Curves accepted within rounding of a neighbour are cut at it, so that
    // the pieces' ends never decrease.
    if (!p.pieces.empty()) from = std::max(from, p.pieces.back().to);
    to = std::max(to, from);
    p.pieces.push_back({kind, pvi, from, to});
    p.pieceEnds.push_back(to);
}

// Step 6: a span as worked out, its values in full before they are split.
struct SpanValues {
    Real from = 0, to = 0;
    SpanKind kind = SpanKind::Slow;
    std::uint32_t pvi = 0;
    bool sag = false;
    Real s0 = 0, h0 = 0, g = 0, k1 = 0, k2 = 0;
};

// The spans of piece k, cut at the named points inside it, each handed to
// `emit` in order; a curve's piece only where it lies between its PVC and
// PVT (a curve cut at an end PVI within rounding leaves a sliver to the
// pieces).
template <typename Emit>
void PieceSpans(const Profile& p, std::size_t k, Emit&& emit) {
    const ProfilePiece& piece = p.pieces[k];
    if (!(piece.from < piece.to) || piece.kind == PieceKind::AnglePoint) return;
    SpanValues span;
    // The spans stop short of a curve's computed points by twice the slack
    // within which a station is taken as the point (see SnapToNamedPoint),
    // so that the cursor's formulas never answer there: the gaps become Slow
    // spans, answered by the pieces.
    auto zone = [&p](std::size_t i) {
        const ProfilePvi& v = p.pvis[i];
        return i > 0 && i + 1 < p.pvis.size() && v.kind != PviCurveKind::None ? 2 * NamedPointSlack(v) : Real(0);
    };
    if (piece.kind == PieceKind::Tangent) {
        span.from = piece.from + zone(piece.pvi);
        span.to = piece.to - zone(piece.pvi + 1);
        if (!(span.from < span.to)) return;
        span.kind = SpanKind::Tangent;
        TangentAnchor(p, piece.pvi, span.s0, span.h0);
        span.g = p.grades[piece.pvi];
        emit(span);
        return;
    }
    const ProfilePvi& v = p.pvis[piece.pvi];
    const Real lo = std::max(piece.from, v.pvcStation), hi = std::min(piece.to, v.pvtStation);
    Real cuts[4] = {lo};
    std::size_t count = 1;
    auto cut = [&](Real c) {
        if (lo < c && c < hi) cuts[count++] = c;
    };
    if (v.kind != PviCurveKind::Symmetric) cut(v.station);
    if (v.extremeInside) cut(v.extremeStation);
    cuts[count++] = hi;
    for (std::size_t j = 1; j < count; ++j)  // a few cuts: an insertion sort
        for (std::size_t i = j; i > 0 && cuts[i] < cuts[i - 1]; --i) std::swap(cuts[i], cuts[i - 1]);
    span.pvi = static_cast<std::uint32_t>(piece.pvi + 1);
    const Real curveZone = zone(piece.pvi);
    // Only the PVI's own station is typed; every other cut is computed.
    auto zoneAt = [&](Real c) { return c == v.station && v.kind != PviCurveKind::Symmetric ? Real(0) : curveZone; };
    for (std::size_t j = 0; j + 1 < count; ++j) {
        if (!(cuts[j] < cuts[j + 1])) continue;
        span.from = cuts[j] + zoneAt(cuts[j]);
        span.to = cuts[j + 1] - zoneAt(cuts[j + 1]);
        if (!(span.from < span.to)) continue;
        const bool in = span.to <= v.station;
        switch (v.kind) {
            case PviCurveKind::Symmetric:
                span.kind = SpanKind::Symmetric;
                span.s0 = v.pvcStation;
                span.h0 = v.pvcElevation;
                span.g = v.gradeIn;
                span.k1 = v.parts.symmetric.a;
                break;
            case PviCurveKind::Unsymmetrical:
                span.kind = in ? SpanKind::UnsymIn : SpanKind::UnsymOut;
                span.s0 = in ? v.pvcStation : v.pvtStation;
                span.h0 = in ? v.pvcElevation : v.pvtElevation;
                span.g = in ? v.gradeIn : v.gradeOut;
                span.k1 = v.parts.unsymmetrical.offset;
                span.k2 = in ? v.lengthIn : v.lengthOut;
                break;
            default: {  // circular
                const ProfilePvi::CircleGeometry k = v.Circle();
                span.kind = in ? SpanKind::CircleIn : SpanKind::CircleOut;
                span.s0 = in ? v.pvcStation : v.pvtStation;
                span.h0 = in ? v.pvcElevation : v.pvtElevation;
                span.g = in ? k.centreFromPvc : k.centreFromPvt;
                span.k1 = k.radius;
                span.k2 = k.radius / (in ? k.secIn : k.secOut);
                span.sag = v.sag;
                break;
            }
        }
        emit(span);
    }
}

// Step 6: the spans in order, their gaps filled with spans of kind Slow, and
// their index. Two passes over the pieces: the first counts the spans, so
// that the table is allocated once at its size.
void MakeSpans(Profile& p) {
    const Real firstStation = p.pvis.front().station, lastStation = p.pvis.back().station;
    std::size_t count = 0;
    {
        Real at = firstStation;
        for (std::size_t k = 0; k < p.pieces.size(); ++k)
            PieceSpans(p, k, [&](const SpanValues& w) {
                count += at < w.from ? 2 : 1;
                at = std::max(at, w.to);
            });
        if (at < lastStation) ++count;
    }
    if (count >= ProfileSpan::kMaxPvi || p.pvis.size() >= ProfileSpan::kMaxPvi) return;  // the pieces answer everything
    p.spans.reserve(count);
    p.spanStarts.reserve(count + 1);
    bool ok = true;
    auto add = [&p, &ok](Real from, const ProfileSpan& span) {
        RealAsDoubles start;
        // A station beyond the double's range: the pieces answer everything.
        if (!Split(from, start)) ok = false;
        p.spanStarts.push_back(start);
        p.spans.push_back(span);
    };
    Real at = firstStation;
    for (std::size_t k = 0; k < p.pieces.size() && ok; ++k)
        PieceSpans(p, k, [&](const SpanValues& w) {
            if (at < w.from) add(at, ProfileSpan());
            ProfileSpan span;
            span.pvi = w.pvi & ProfileSpan::kMaxPvi;
            span.sag = w.sag;
            const bool exact = SplitSpanValue(w.s0, span, ProfileSpan::S0) &&
                               SplitSpanValue(w.h0, span, ProfileSpan::H0) && SplitSpanValue(w.g, span, ProfileSpan::G) &&
                               SplitSpanValue(w.k1, span, ProfileSpan::K1) &&
                               SplitSpanValue(w.k2, span, ProfileSpan::K2);
            span.kind = static_cast<std::uint32_t>(exact ? w.kind : SpanKind::Slow) & 0xFu;
            add(std::max(at, w.from), span);
            at = std::max(at, w.to);
        });
    if (ok && at < lastStation) add(at, ProfileSpan());
    RealAsDoubles end;
    if (!ok || p.spans.empty() || !Split(std::max(at, lastStation), end)) {
        p.spans = {};
        p.spanStarts = {};
        return;
    }
    p.spanStarts.push_back(end);

    // Four buckets a span: three in four hold no bound and name their span.
    const std::size_t n = p.spans.size(), buckets = 4 * n;
    const Real first = p.pvis.front().station;
    p.spanScale = static_cast<double>(buckets) / static_cast<double>(p.pvis.back().station - first);
    p.spanBuckets.resize(buckets);
    for (std::size_t b = 0, k = 0; b < buckets; ++b) {
        const Real start = static_cast<Real>(b) / p.spanScale;
        while (k + 1 < n && p.spanStarts[k + 1].Get() - first <= start) ++k;
        p.spanBuckets[b] = static_cast<std::uint32_t>(k);
    }
    // Every bound marks the buckets within a millionth of a bucket of it,
    // far more than the rounding of a station's bucket in double precision.
    for (std::size_t k = 0; k <= n; ++k) {
        const Real position = (p.spanStarts[k].Get() - first) * static_cast<Real>(p.spanScale);
        for (Real q : {position - Real(1e-6L), position + Real(1e-6L)}) {
            if (!(q >= 0)) q = 0;
            const std::size_t b = q >= static_cast<Real>(buckets - 1) ? buckets - 1 : static_cast<std::size_t>(q);
            p.spanBuckets[b] |= Profile::kBucketHasCut;
        }
    }
}

// The sign of an unsymmetrical curve's grade at its PVI, g1 l1 + g2 l2:
// from the Real figures where they decide it, else from the typed texts.
int GradeAtPviSign(const PviInput& a, const PviInput& b, const PviInput& c, Real g1, Real g2) {
    const Real l1 = b.lengthIn.value, l2 = b.lengthOut.value;
    const Real sum = g1 * l1 + g2 * l2;
    const Real rounding = GradeRounding(a, b, g1) * l1 + GradeRounding(b, c, g2) * l2 +
                          8 * LDBL_EPSILON * (std::fabs(g1) * l1 + std::fabs(g2) * l2);
    if (std::fabs(sum) > rounding) return SignOf(sum);
    return GradeAtPviSignByTexts(a, b, c);
}

// A curve's PVC and PVT stations as its typed texts give them, for saying by
// how much a curve reaches past its neighbour; a circle's are irrational and
// taken as worked.
ExactDecimal ExactPvc(const PviInput& in, const ProfilePvi& v) {
    static const ExactDecimal half = ExactDecimal::Of("0.5", 0.5L);
    switch (in.kind) {
        case PviCurveKind::Symmetric: return Exact(in.station) - Exact(in.length) * half;
        case PviCurveKind::Unsymmetrical: return Exact(in.station) - Exact(in.lengthIn);
        default: return ExactDecimal::FromReal(v.pvcStation);
    }
}
ExactDecimal ExactPvt(const PviInput& in, const ProfilePvi& v) {
    static const ExactDecimal half = ExactDecimal::Of("0.5", 0.5L);
    switch (in.kind) {
        case PviCurveKind::Symmetric: return Exact(in.station) + Exact(in.length) * half;
        case PviCurveKind::Unsymmetrical: return Exact(in.station) + Exact(in.lengthOut);
        default: return ExactDecimal::FromReal(v.pvtStation);
    }
}
std::string Amount(const ExactDecimal& x) { return General(x.ApproximateReal()); }

// The name of the first of a made PVI's figures that is not finite, or null;
// an inner PVI's change of grade is shown in percent.
const char* NotFiniteFigure(const ProfilePvi& v, bool inner) {
    const struct {
        const char* name;
        Real value;
    } figures[] = {
        {"change of grade", inner ? GradeDifferencePercent(v.gradeIn, v.gradeOut) : Real(0)},
        {"PVC station", v.pvcStation},
        {"PVC elevation", v.pvcElevation},
        {"PVT station", v.pvtStation},
        {"PVT elevation", v.pvtElevation},
        {"elevation at its PVI", v.curveElevationAtPvi},
        {"high or low point", v.extremeStation},
        {"high or low point's elevation", v.extremeElevation},
    };
    // Finite figures have a finite sum, but for a sum past the range, which
    // the figures one by one then clear.
    Real sum = 0;
    for (const auto& f : figures) sum += f.value;
    if (!std::isfinite(sum))
        for (const auto& f : figures)
            if (!std::isfinite(f.value)) return f.name;
    switch (v.kind) {
        case PviCurveKind::Symmetric:
            if (!std::isfinite(v.parts.symmetric.a)) return "rate of change of grade";
            break;
        case PviCurveKind::Unsymmetrical:
            if (!std::isfinite(v.parts.unsymmetrical.offset)) return "offset at its PVI";
            if (!std::isfinite(v.parts.unsymmetrical.gradeAtPvi)) return "grade at its PVI";
            break;
        default: break;
    }
    return nullptr;
}

}  // namespace

bool MakeProfile(const ProfileInput& input, Profile& profile, std::string& message, ProfileUse use) {
    profile = Profile();
    message.clear();
    const std::vector<PviInput>& in = input.pvis;
    const std::size_t n = in.size();

    // Step 1.
    if (n < 2) {
        message = n == 0 ? "The profile has no PVI; it needs at least two."
                         : in[0].Where() + ": the profile has only one PVI; it needs at least two.";
        return false;
    }
    for (std::size_t i = 0; i < n; ++i) {
        if (!CheckFinite(in[i], message) || !CheckLengths(in[i], message)) return false;
        if ((i == 0 || i + 1 == n) && in[i].kind != PviCurveKind::None) {
            message = in[i].Where() + ": the " + (i == 0 ? "first" : "last") +
                      " PVI cannot carry a curve (it has a grade on one side only).";
            return false;
        }
        if (i > 0 && !(in[i].station.value > in[i - 1].station.value)) {
            message = in[i].Where() + ": station " + Fixed(in[i].station.value) + " does not come after station " +
                      Fixed(in[i - 1].station.value) + " of the PVI before it (" + in[i - 1].Where() +
                      "); stations must increase.";
            return false;
        }
    }

    if (!std::isfinite(in[n - 1].station.value - in[0].station.value)) {
        message = in[0].Where() + " and " + in[n - 1].Where() + ": the profile from station " +
                  TypedText(in[0].station) + " to station " + TypedText(in[n - 1].station) +
                  " is longer than the largest number.";
        return false;
    }

    // Step 2. Grades that the typed texts make equal are one grade, to the
    // bit: the PVI between them changes no grade, whatever the rounding of
    // the two quotients.
    profile.grades.resize(n - 1);
    // The tangent before, its grade and its rounding bound times its length,
    // are carried in locals: each tangent's bound is worked once, and an
    // extended real loaded right after its store would wait for the store.
    Real before = 0, beforeLength = 0, beforeBound = 0;
    for (std::size_t i = 0; i + 1 < n; ++i) {
        const Real length = in[i + 1].station.value - in[i].station.value;
        Real g = (in[i + 1].elevation.value - in[i].elevation.value) / length;
        if (!std::isfinite(g)) {
            message = in[i].Where() + " and " + in[i + 1].Where() + ": the grade from station " +
                      TypedText(in[i].station) + " at " + TypedText(in[i].elevation) + " to station " +
                      TypedText(in[i + 1].station) + " at " + TypedText(in[i + 1].elevation) +
                      " is larger than the largest number.";
            return false;
        }
        const Real bound = GradeRoundingTimesDistance(in[i], in[i + 1], g, length);
        // |g - before| <= beforeBound / beforeLength + bound / length, multiplied
        // out; then the texts decide.
        if (i > 0 && g != before &&
            std::fabs(g - before) * beforeLength * length <= beforeBound * length + bound * beforeLength &&
            SameGradeByTexts(in[i - 1], in[i], in[i + 1]))
            g = before;
        profile.grades[i] = g;
        before = g;
        beforeLength = length;
        beforeBound = bound;
    }

    // Step 3.
    // Each PVI is made where it will stay, its memory written once.
    profile.pvis.reserve(n);
    AdviseLargePages(profile.pvis);
    for (std::size_t i = 0; i < n; ++i) {
        ProfilePvi& v = profile.pvis.emplace_back();
        v.station = in[i].station.value;
        v.elevation = in[i].elevation.value;
        v.kind = in[i].kind;
        v.line = in[i].line;
        v.xmlElement = in[i].xmlElement;
        v.gradeIn = i > 0 ? profile.grades[i - 1] : 0;
        v.gradeOut = i + 1 < n ? profile.grades[i] : 0;
        v.pvcStation = v.pvtStation = v.station;
        v.pvcElevation = v.pvtElevation = v.curveElevationAtPvi = v.elevation;
        switch (v.kind) {
            case PviCurveKind::Symmetric: MakeSymmetric(v, in[i].length.value); break;
            case PviCurveKind::Unsymmetrical:
                MakeUnsymmetrical(v, in[i].lengthIn.value, in[i].lengthOut.value,
                                  GradeAtPviSign(in[i - 1], in[i], in[i + 1], v.gradeIn, v.gradeOut));
                break;
            case PviCurveKind::Circular: MakeCircular(v, in[i], profile.notes); break;
            default: break;
        }
        if (const char* what = NotFiniteFigure(v, i > 0 && i + 1 < n)) {
            message = v.Where() + ": the " + what + " is larger than the largest number.";
            return false;
        }
    }

    // Step 4.
    const std::string withinFileRounding = ", within the rounding of numbers written in double precision; ";
    for (std::size_t i = 1; i + 1 < n; ++i) {
        const ProfilePvi& v = profile.pvis[i];
        if (v.kind == PviCurveKind::None) continue;
        const ProfilePvi &before = profile.pvis[i - 1], &after = profile.pvis[i + 1];
        if (const Reach r = ReachOf(before.station - v.pvcStation, before.station, v.station, v.lengthIn);
            r != Reach::None) {
            const std::string by = Amount(Exact(in[i - 1].station) - ExactPvc(in[i], v));
            const std::string neighbour = "the PVI before it at station " + Fixed(before.station) + " (" +
                                          before.Where() + ")";
            if (r == Reach::Past) {
                message = v.Where() + ": the curve begins at station " + Fixed(v.pvcStation) + ", " + by + " before " +
                          neighbour + ".";
                return false;
            }
            profile.notes.push_back(v.Where() + ": the curve begins " + by + " before " + neighbour +
                                    withinFileRounding + "it is taken to begin on that PVI.");
        }
        if (const Reach r = ReachOf(v.pvtStation - after.station, after.station, v.station, v.lengthOut);
            r != Reach::None) {
            const std::string by = Amount(ExactPvt(in[i], v) - Exact(in[i + 1].station));
            const std::string neighbour = "the PVI after it at station " + Fixed(after.station) + " (" +
                                          after.Where() + ")";
            if (r == Reach::Past) {
                message = v.Where() + ": the curve ends at station " + Fixed(v.pvtStation) + ", " + by + " past " +
                          neighbour + ".";
                return false;
            }
            profile.notes.push_back(v.Where() + ": the curve ends " + by + " past " + neighbour + withinFileRounding +
                                    "it is taken to end on that PVI.");
        }
        if (after.kind == PviCurveKind::None) continue;
        if (const Reach r = ReachOf(v.pvtStation - after.pvcStation, v.station, after.station,
                                    v.lengthOut + after.lengthIn);
            r != Reach::None) {
            const std::string curves = v.Where() + " and " + after.Where() + ": the curves of the PVIs at stations " +
                                       Fixed(v.station) + " and " + Fixed(after.station) + " overlap by " +
                                       Amount(ExactPvt(in[i], v) - ExactPvc(in[i + 1], after));
            if (r == Reach::Past) {
                message = curves + " (the first ends at " + Fixed(v.pvtStation) + ", the second begins at " +
                          Fixed(after.pvcStation) + ").";
                return false;
            }
            profile.notes.push_back(curves + withinFileRounding + "they are taken to meet.");
        }
    }

    profile.alignmentName = input.alignmentName;
    profile.profileName = input.profileName;
    profile.units = input.units;
    profile.stationEquations = input.stationEquations;
    if (use == ProfileUse::CurvesOnly) return true;

    // Step 5.
    profile.pieces.reserve(2 * n);
    profile.pieceEnds.reserve(2 * n);
    for (std::size_t i = 0; i + 1 < n; ++i) {
        const ProfilePvi &v = profile.pvis[i], &w = profile.pvis[i + 1];
        // A curve accepted within rounding of its neighbouring PVIs is cut
        // at them: the profile runs from the first PVI to the last.
        if (i > 0)
            AddPiece(profile, v.kind == PviCurveKind::None ? PieceKind::AnglePoint : PieceKind::Curve, i,
                     std::max(v.pvcStation, profile.pvis[i - 1].station), std::min(v.pvtStation, w.station));
        const Real from = i > 0 ? v.pvtStation : v.station;
        const Real to = i + 2 < n ? w.pvcStation : w.station;
        if (to > from && (profile.pieces.empty() || to > profile.pieces.back().to))
            AddPiece(profile, PieceKind::Tangent, i, from, to);
    }
    // The last PVI is always reached: a tangent or a curve ending on it.
    profile.pieces.back().to = std::max(profile.pieces.back().to, profile.pvis.back().station);
    profile.pieceEnds.back() = profile.pieces.back().to;

    const std::size_t buckets = 2 * profile.pieces.size();
    const Real span = profile.pvis.back().station - profile.pvis.front().station;
    profile.bucketScale = static_cast<Real>(buckets) / span;
    profile.bucketFirst.resize(buckets);
    for (std::size_t b = 0, k = 0; b < buckets; ++b) {
        const Real start = profile.pvis.front().station + static_cast<Real>(b) / profile.bucketScale;
        while (k + 1 < profile.pieces.size() && profile.pieceEnds[k] < start) ++k;
        profile.bucketFirst[b] = k;
    }

    // Step 6.
    MakeSpans(profile);
    return true;
}

const char* PviCurveKindWord(PviCurveKind kind) {
    switch (kind) {
        case PviCurveKind::Symmetric: return "symmetric";
        case PviCurveKind::Unsymmetrical: return "unsymmetrical";
        case PviCurveKind::Circular: return "circular";
        default: return "none";
    }
}

const char* StationPartWord(StationPart part) {
    return part == StationPart::Tangent ? "tangent" : part == StationPart::Curve ? "curve" : "pvi";
}

PviRow CurveRow(const Profile& profile, std::size_t index) {
    const ProfilePvi& v = profile.pvis[index];
    const std::size_t n = profile.pvis.size();
    PviRow r;
    r.pvi = index + 1;
    r.station = v.station;
    r.elevation = v.elevation;
    r.kind = v.kind;
    r.hasGradeIn = index > 0;
    r.gradeIn = v.gradeIn;
    r.hasGradeOut = index + 1 < n;
    r.gradeOut = v.gradeOut;
    r.hasA = r.hasGradeIn && r.hasGradeOut;
    if (r.hasA) r.A = GradeDifferencePercent(v.gradeIn, v.gradeOut);
    if (v.kind == PviCurveKind::None) return r;
    r.hasLengths = true;
    r.lengthIn = v.lengthIn;
    r.lengthOut = v.lengthOut;
    // K by horizontal length for every kind (a circle's horizontal extent),
    // as stations and sight distances are horizontal.
    r.hasK = r.A != 0;
    if (r.hasK) r.K = (v.lengthIn + v.lengthOut) / std::fabs(r.A);
    r.hasCurveEnds = true;
    r.pvcStation = v.pvcStation;
    r.pvcElevation = v.pvcElevation;
    r.pvtStation = v.pvtStation;
    r.pvtElevation = v.pvtElevation;
    if (v.extremeInside) {
        r.extreme = v.extremeRole;
        r.extremeStation = v.extremeStation;
        r.extremeElevation = v.extremeElevation;
    }
    if (v.kind == PviCurveKind::Circular && std::isfinite(v.parts.circular.radius)) {
        r.hasRadius = true;
        r.radius = v.parts.circular.radius;
    }
    return r;
}

namespace {

ProfileValue OnCurve(const ProfilePvi& v, std::size_t index, Real s) {
    ProfileValue r;
    r.station = s;
    r.part = StationPart::Curve;
    r.pvi = index + 1;
    if (v.kind == PviCurveKind::Symmetric) {
        const ProfilePoint q = ElevationAt(v.Symmetric(), s);
        r.elevation = q.elevation;
        r.grade = q.grade;
        return r;
    }
    if (s == v.pvcStation) {
        r.elevation = v.pvcElevation;
        r.grade = v.gradeIn;
    } else if (s == v.pvtStation) {
        r.elevation = v.pvtElevation;
        r.grade = v.gradeOut;
    } else if (v.extremeInside && s == v.extremeStation) {
        r.elevation = v.extremeElevation;
        r.grade = 0;
    } else if (s == v.station) {
        r.elevation = v.curveElevationAtPvi;
        r.grade = v.kind == PviCurveKind::Unsymmetrical ? v.parts.unsymmetrical.gradeAtPvi : CircleGrade(v, s);
    } else if (v.kind == PviCurveKind::Unsymmetrical) {
        if (s < v.station) {
            const Real x = s - v.pvcStation;
            r.elevation = UnsymFromPvc(v, x);
            r.grade = UnsymGradeFromPvc(v, x);
        } else {
            const Real u = v.pvtStation - s;
            r.elevation = UnsymFromPvt(v, u);
            r.grade = UnsymGradeFromPvt(v, u);
        }
    } else {
        r.elevation = CircleElevation(v, s);
        r.grade = CircleGrade(v, s);
    }
    return r;
}

}  // namespace

void TangentAnchor(const Profile& p, std::size_t i, Real& station, Real& elevation) {
    const ProfilePvi& v = p.pvis[i];
    const std::size_t last = p.pvis.size() - 1;
    if (i > 0 && v.kind != PviCurveKind::None) {
        // The curve end the tangent touches, as the single curve measures
        // its forward tangent from its end and its back tangent from its start.
        station = v.pvtStation;
        elevation = v.pvtElevation;
    } else if (i + 1 < last && p.pvis[i + 1].kind != PviCurveKind::None) {
        station = p.pvis[i + 1].pvcStation;
        elevation = p.pvis[i + 1].pvcElevation;
    } else {
        station = v.station;
        elevation = v.elevation;
    }
}

ProfileValue EvaluateOnPiece(const Profile& p, std::size_t k, Real s) {
    const ProfilePiece& piece = p.pieces[k];
    const ProfilePvi& v = p.pvis[piece.pvi];
    switch (piece.kind) {
        case PieceKind::Curve: return OnCurve(v, piece.pvi, s);
        case PieceKind::AnglePoint: {
            ProfileValue r;
            r.station = s;
            r.elevation = v.elevation;
            r.hasGrade = false;
            r.part = StationPart::AnglePoint;
            r.pvi = piece.pvi + 1;
            return r;
        }
        default: break;
    }
    ProfileValue r;
    r.station = s;
    r.part = StationPart::Tangent;
    const std::size_t i = piece.pvi, last = p.pvis.size() - 1;
    const Real g = p.grades[i];
    r.grade = g;
    if (s == p.pvis[0].station) {
        r.elevation = p.pvis[0].elevation;
    } else if (s == p.pvis[last].station) {
        r.elevation = p.pvis[last].elevation;
    } else {
        Real station, elevation;
        TangentAnchor(p, i, station, elevation);
        r.elevation = elevation + g * (s - station);
    }
    return r;
}

namespace {

AtStatus CheckStation(const Profile& p, Real s) {
    if (std::isnan(s)) return AtStatus::NotANumber;
    if (s < p.pvis.front().station) return AtStatus::BeforeStart;
    if (s > p.pvis.back().station) return AtStatus::AfterEnd;
    return AtStatus::Ok;
}

// Step 1 of the evaluation.
std::size_t FindPiece(const Profile& p, Real s) {
    // The bucket's guess, corrected both ways: the first piece ending at or
    // after s, whatever the rounding of the bucket's bounds.
    const Real position = (s - p.pvis.front().station) * p.bucketScale;
    const std::size_t last = p.bucketFirst.size() - 1;
    const std::size_t b = position >= static_cast<Real>(last) ? last : static_cast<std::size_t>(position);
    std::size_t k = p.bucketFirst[b];
    // A crowded bucket (PVIs far from evenly spaced) falls back to a binary search.
    for (int steps = 0; k + 1 < p.pieces.size() && p.pieceEnds[k] < s; ++k)
        if (++steps == 8) {
            k = static_cast<std::size_t>(std::lower_bound(p.pieceEnds.begin() + static_cast<std::ptrdiff_t>(k),
                                                          p.pieceEnds.end(), s) -
                                         p.pieceEnds.begin());
            if (k >= p.pieces.size()) k = p.pieces.size() - 1;
            break;
        }
    while (k > 0 && p.pieceEnds[k - 1] >= s) --k;
    if (k + 1 < p.pieces.size() && p.pieces[k + 1].from == s &&
        (p.pieces[k].kind == PieceKind::Tangent || p.pieces[k + 1].kind == PieceKind::AnglePoint))
        ++k;
    return k;
}

}  // namespace

namespace {

// A station within NamedPointSlack of a curve's computed PVC, PVT or high or
// low point, but not on it, takes that point's value (and stays the station
// asked for): the point's own decimal text is the point, whichever side of
// the computed value its rounding lands. The curves looked at are those of
// the pieces about piece k.
bool SnapToNamedPoint(const Profile& p, std::size_t k, Real s, ProfileValue& value) {
    const std::size_t first = k >= 2 ? k - 2 : 0, last = std::min(k + 2, p.pieces.size() - 1);
    for (std::size_t j = first; j <= last; ++j) {
        if (p.pieces[j].kind != PieceKind::Curve) continue;
        const std::size_t i = p.pieces[j].pvi;
        const ProfilePvi& v = p.pvis[i];
        const Real slack = NamedPointSlack(v);
        for (const Real c : {v.pvcStation, v.pvtStation, v.extremeInside ? v.extremeStation : v.pvcStation}) {
            // A point on its own PVI, or on a neighbouring one (to within
            // rounding), is that PVI, whose typed station a station's text
            // lands on exactly; the
            // margin keeps every station taken as a point inside the spans'
            // gaps about that point.
            if (s == c || !(std::fabs(s - c) <= slack) || c == v.station ||
                std::fabs(c - p.pvis[i - 1].station) <= 4 * slack || std::fabs(c - p.pvis[i + 1].station) <= 4 * slack)
                continue;
            value = OnCurve(v, i, c);
            value.station = s;
            return true;
        }
    }
    return false;
}

}  // namespace

AtStatus ProfileElevationAt(const Profile& p, Real s, ProfileValue& value) {
    assert(!p.pieces.empty() && "a profile made for its curves alone evaluates no station");
    const AtStatus status = CheckStation(p, s);
    if (status != AtStatus::Ok) return status;
    const std::size_t k = FindPiece(p, s);
    if (!SnapToNamedPoint(p, k, s, value)) value = EvaluateOnPiece(p, k, s);
    return AtStatus::Ok;
}

namespace {

// The span about station s: its bucket's, or from there exact steps along
// the spans' bounds where the bucket holds one; n (no span) outside the
// profile or where s is not a number. The caller checks that s lies
// strictly inside a span found by steps.
std::size_t FindSpan(const Profile& p, Real s, bool& certain) {
    const RealAsDoubles* starts = p.spanStarts.data();
    const std::size_t n = p.spans.size();
    const double position = static_cast<double>(s - p.pvis.front().station) * p.spanScale;
    if (!(position >= 0 && position < static_cast<double>(p.spanBuckets.size()))) return n;
    const std::uint32_t bucket = p.spanBuckets[static_cast<std::size_t>(position)];
    std::size_t k = bucket & ~Profile::kBucketHasCut;
    certain = (bucket & Profile::kBucketHasCut) == 0;
    if (certain) return k;
    // A crowded bucket (PVIs far from evenly spaced) falls back to a binary search.
    for (int steps = 0; k + 1 < n && starts[k + 1].Get() <= s; ++k)
        if (++steps == 8) {
            k = static_cast<std::size_t>(std::partition_point(starts + k + 1, starts + n,
                                                              [s](const RealAsDoubles& b) { return b.Get() <= s; }) -
                                         starts) -
                1;
            break;
        }
    while (k > 0 && starts[k].Get() >= s) --k;
    return k;
}

}  // namespace

std::size_t ProfileCursor::IndexEntry(double s) const {
    const Profile& p = *profile_;
    const double position = (s - firstStation_) * p.spanScale;
    if (!(position >= 0 && position < static_cast<double>(p.spanBuckets.size()))) return p.spanBuckets.size();
    return static_cast<std::size_t>(position);
}

std::size_t ProfileCursor::Prefetch(double s) const {
    const Profile& p = *profile_;
    const std::size_t b = IndexEntry(s);
    if (b == p.spanBuckets.size()) return p.spans.size();
    // The entry is read (PrefetchIndex may have fetched it), its span fetched.
    const std::size_t k = p.spanBuckets[b] & ~Profile::kBucketHasCut;
    __builtin_prefetch(p.spans.data() + k);
    __builtin_prefetch(p.spanStarts.data() + k);
    __builtin_prefetch(p.spanStarts.data() + k + 1);
    return k;
}

void ProfileCursor::PrefetchIndex(double s) const {
    const std::size_t b = IndexEntry(s);
    if (b < profile_->spanBuckets.size()) __builtin_prefetch(profile_->spanBuckets.data() + b);
}

AtStatus ProfileCursor::AtElsewhere(Real s, ProfileValue& value) {
    const Profile& p = *profile_;
    const std::vector<ProfileSpan>& spans = p.spans;
    const RealAsDoubles* starts = p.spanStarts.data();
    // Unless a span answers.
    span_ = spans.size();
    bounds_ = kNoBounds;
    if (spans.empty()) return ProfileElevationAt(p, s, value);
    bool certain = false;
    const std::size_t k = FindSpan(p, s, certain);
    if (k == spans.size()) return ProfileElevationAt(p, s, value);  // outside the profile or not a number
    const Real from = starts[k].Get(), to = starts[k + 1].Get();
    if (!certain && !(from < s && s < to)) return ProfileElevationAt(p, s, value);  // on a cut
    if (!EvaluateSpan(spans[k], s, value)) return ProfileElevationAt(p, s, value);
    span_ = k;
    bounds_ = starts + k;
    return AtStatus::Ok;
}

}  // namespace quindara
