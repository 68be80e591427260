// A whole vertical alignment: points of vertical intersection (PVIs) joined
// by straight grades, with a curve at each inner PVI or none (an angle
// point). Plain values and free functions, as for the single curve; the
// symmetric curve is the single curve's own VerticalCurve, so a profile with
// one symmetric curve answers exactly, bit for bit, what the single-curve
// queries answer.
//
//   PVIs 0 at 100, 1000 at 120 (L 200), 2000 at 110:
//   grades +0.02, -0.01; PVC 900 at 118, PVT 1100 at 119, high point 1033.333...
//   ProfileElevationAt(p, 500)  -> H 110, grade 0.02, tangent
//   ProfileElevationAt(p, 1000) -> H 119.25, grade 0.005, curve, PVI 2
//
// Curves:
//   symmetric      length L, L/2 on each side of the PVI (MakeVerticalCurve
//                  with the PVI as the vertex).
//   unsymmetrical  two parabolas joined under the PVI with a common tangent:
//                  e = (g2 - g1) l1 l2 / (2 (l1 + l2)), from the PVC
//                  y = E_PVC + g1 x + e (x / l1)^2, from the PVT
//                  y = E_PVT - g2 x' + e (x' / l2)^2; grade at the PVI
//                  g3 = (g1 l1 + g2 l2) / (l1 + l2).
//   circular       an arc of radius R tangent to both grades; a sag when
//                  g2 > g1, a crest when g2 < g1, whatever the sign the file
//                  gave the radius. Its length is the arc's, R |atan g2 - atan g1|;
//                  its lengths in and out (and K) are the horizontal extents
//                  PVI - PVC and PVT - PVI, as for the parabolas, since
//                  stations are horizontal.
//
// Which point belongs where: the first and the last PVI lie on their
// tangents, except that a curve whose PVC or PVT falls exactly on one of them
// takes it (the PVC and the PVT always count as the curve). An inner PVI
// without a curve is an angle point: its own elevation, no grade.
//
// Every named point (begin, end, PVC, PVT, PVI, high or low point) gives
// exactly its named value wherever it is asked for; other stations are
// evaluated on the piece they lie on: a tangent from the nearest curve end
// it touches (the PVT before it, else the PVC after it, else its starting
// PVI), a curve from its PVC up to the PVI and from its PVT after it.
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "curve/curve_queries.h"
#include "curve/vertical_curve.h"
#include "numbers/real.h"
#include "profile/profile_input.h"
#include "profile/profile_span.h"

namespace quindara {

// A PVI of a made profile with its curve worked out. A large profile keeps
// one of these a PVI, so what only one kind of curve needs shares its room
// with the others' (see `parts`), and the symmetric curve keeps only what
// its single curve does not share with the PVI (see Symmetric()).
struct ProfilePvi {
    Real station = 0, elevation = 0;
    Real gradeIn = 0, gradeOut = 0;  // the tangents' grades; 0 where there is no tangent

    // Every curve (kind != None); for an angle point PVC = PVT = the PVI.
    Real lengthIn = 0, lengthOut = 0;  // horizontal: PVI - PVC and PVT - PVI
    Real pvcStation = 0, pvcElevation = 0;
    Real pvtStation = 0, pvtElevation = 0;
    Real curveElevationAtPvi = 0;  // the curve's elevation under (over) the PVI

    // The point of zero grade, when strictly between PVC and PVT.
    Real extremeStation = 0, extremeElevation = 0;

    // What one kind of curve alone needs; the member named after the kind
    // is the one in use.
    struct SymmetricParts {
        // The single curve's figures the PVI does not hold: its length, a,
        // and the offset of its point of zero slope.
        Real L, a, extremeX;
    };
    struct UnsymmetricalParts {
        Real offset, gradeAtPvi;  // the offset at the PVI and the grade there
    };
    struct CircularParts {
        Real radius, arcLength;  // R (positive, or infinite) and the arc's length
    };
    union Parts {
        SymmetricParts symmetric;
        UnsymmetricalParts unsymmetrical;
        CircularParts circular;
    } parts{};

    // Where it stood in the input, for messages (see PviPlace).
    std::size_t line = 0;
    PviCurveKind kind = PviCurveKind::None;
    PointRole extremeRole = PointRole::None;  // HighPoint or LowPoint when inside
    bool extremeInside = false;
    bool xmlElement = false;
    bool sag = false;  // circular: a sag (centre above) rather than a crest
    std::string Where() const { return PviPlace(xmlElement, kind, line); }

    // Circular: R, sqrt(1 + g^2) of each grade, and the signed horizontal
    // offsets of the centre from the PVC and the PVT, worked from R and the
    // grades by the same operations each time, so always to the same bits.
    struct CircleGeometry {
        Real radius, secIn, secOut, centreFromPvc, centreFromPvt;
    };
    CircleGeometry Circle() const {
        CircleGeometry c;
        c.radius = parts.circular.radius;
        c.secIn = std::sqrt(gradeIn * gradeIn + 1);
        c.secOut = std::sqrt(gradeOut * gradeOut + 1);
        const Real signedRadius = sag ? c.radius : -c.radius;
        c.centreFromPvc = -(signedRadius * gradeIn) / c.secIn;
        c.centreFromPvt = (signedRadius * gradeOut) / c.secOut;
        return c;
    }

    // Symmetric: the single curve itself, as MakeVerticalCurve made it with
    // the PVI as its vertex, bit for bit but for its point of zero slope's
    // station and elevation where that point lies outside the curve (zero
    // here), which nothing reads.
    VerticalCurve Symmetric() const {
        VerticalCurve c;
        const SymmetricParts& s = parts.symmetric;
        c.g1 = gradeIn;
        c.g2 = gradeOut;
        c.L = s.L;
        c.a = s.a;
        c.vertexStation = station;
        c.vertexElevation = elevation;
        c.startStation = pvcStation;
        c.startElevation = pvcElevation;
        c.endStation = pvtStation;
        c.endElevation = pvtElevation;
        c.extremeX = s.extremeX;
        c.extremeStation = extremeStation;
        c.extremeElevation = extremeElevation;
        c.extremeInside = extremeInside;
        return c;
    }
};

// One stretch of the profile between two joints, for the lookup: a tangent,
// a curve from its PVC to its PVT, or an inner angle point (zero width).
enum class PieceKind { Tangent, Curve, AnglePoint };
struct ProfilePiece {
    PieceKind kind = PieceKind::Tangent;
    std::size_t pvi = 0;     // the curve's or angle point's PVI (index); the tangent's starting PVI
    Real from = 0, to = 0;   // stations, from <= to
};

struct Profile {
    std::vector<ProfilePvi> pvis;  // in station order, as read
    std::vector<Real> grades;      // grades[i]: from PVI i to PVI i+1
    std::vector<ProfilePiece> pieces;  // in station order, covering first to last PVI
    std::vector<Real> pieceEnds;       // pieces[k].to, non-decreasing, for the search
    // An index of equal station buckets from the first PVI: bucketFirst[b] is
    // about the first piece ending at or after bucket b's start, so that a
    // station out of order costs a few memory reads rather than a search.
    std::vector<std::size_t> bucketFirst;
    Real bucketScale = 0;  // buckets per unit of station
    // The compact table the cursor answers from, in station order, covering
    // first to last PVI: span k between spanStarts[k] and spanStarts[k + 1];
    // and its own index of equal station buckets, worked in double
    // precision: spanBuckets[b] is the span that holds all of bucket b, or,
    // with kBucketHasCut set, the span holding its start where a span's
    // bound lies in or near the bucket (the bounds are then compared exactly).
    // A station out of order so costs one read of the index and one of its
    // span, mostly, and no search.
    static constexpr std::uint32_t kBucketHasCut = 0x80000000u;
    std::vector<ProfileSpan> spans;
    std::vector<RealAsDoubles> spanStarts;  // spans.size() + 1 of them, increasing
    std::vector<std::uint32_t> spanBuckets;
    double spanScale = 0;  // buckets per unit of station from the first PVI
    // Remarks for the summary: a circular curve's length that disagrees with
    // its radius, for instance. Each names the PVI's place.
    std::vector<std::string> notes;
    std::string alignmentName, profileName, units;
    std::vector<StationEquation> stationEquations;
};

// Makes the profile, or refuses the input with a message naming the PVI(s)
// concerned by their place (Where()):
//   fewer than two PVIs; stations not strictly increasing; a value that is
//   not finite; a curve length <= 0 (a circular curve: a radius of 0, a
//   length <= 0, or neither given); a curve at the first or the last PVI; a
//   curve reaching past a neighbouring PVI (reaching exactly onto it is
//   allowed); two curves that overlap, naming both PVIs, their stations and
//   the overlap's length (PVT = next PVC is allowed: back-to-back curves).
// Comparisons of computed PVC and PVT stations allow the rounding of the
// values involved (a few units in their last place), so that decimal inputs
// meant to touch are not refused.
//
// The lookup's tables (pieces, spans and their indexes) take several times
// the PVIs' own room and are needed only to evaluate stations: a profile
// made for its table of curves alone (ProfileUse::CurvesOnly: CurveRow, the
// design checks, writing it back) leaves them out, and must not be asked
// for a station (ProfileElevationAt, the cursor, stake-out, find-elevation,
// the drawing).
enum class ProfileUse { Queries, CurvesOnly };
bool MakeProfile(const ProfileInput& input, Profile& profile, std::string& message,
                 ProfileUse use = ProfileUse::Queries);

// The figures of one PVI for a table of curves (`pvi` numbered from 1).
// Optional fields are absent where they do not apply.
struct PviRow {
    std::size_t pvi = 0;
    Real station = 0, elevation = 0;
    PviCurveKind kind = PviCurveKind::None;
    bool hasLengths = false;  Real lengthIn = 0, lengthOut = 0;   // any curve
    bool hasGradeIn = false;  Real gradeIn = 0;                  // all but the first PVI
    bool hasGradeOut = false; Real gradeOut = 0;                 // all but the last PVI
    bool hasA = false;        Real A = 0;  // percent, g_out - g_in; inner PVIs
    bool hasK = false;        Real K = 0;  // (l1 + l2) / |A|; curves with A != 0
    bool hasCurveEnds = false;             // any curve
    Real pvcStation = 0, pvcElevation = 0, pvtStation = 0, pvtElevation = 0;
    PointRole extreme = PointRole::None;   // HighPoint, LowPoint or None
    Real extremeStation = 0, extremeElevation = 0;
    bool hasRadius = false;   Real radius = 0;  // circular: R (positive)
};
PviRow CurveRow(const Profile& profile, std::size_t index);

// The word for a curve kind: "none", "symmetric", "unsymmetrical", "circular".
const char* PviCurveKindWord(PviCurveKind kind);

// Where a station lies: on a tangent, on a curve (PVC and PVT included), or
// at an inner angle point (no grade there).
enum class StationPart { Tangent, Curve, AnglePoint };
// "tangent", "curve", "pvi".
const char* StationPartWord(StationPart part);

struct ProfileValue {
    Real station = 0, elevation = 0;
    bool hasGrade = true;
    Real grade = 0;
    StationPart part = StationPart::Tangent;
    std::size_t pvi = 0;  // the curve's or angle point's PVI numbered from 1; 0 on a tangent
};

enum class AtStatus { Ok, BeforeStart, AfterEnd, NotANumber };

// The value at a station strictly inside a span, by the same operations as
// on its piece (see ProfileSpan); false for a span of kind Slow.
inline bool EvaluateSpan(const ProfileSpan& span, Real s, ProfileValue& r) {
    using namespace curve_formula;
    r.station = s;
    r.hasGrade = true;
    r.pvi = span.pvi;
    r.part = StationPart::Curve;
    switch (span.Kind()) {
        case SpanKind::Tangent: {
            r.part = StationPart::Tangent;
            const Real g = span.Get(ProfileSpan::G);
            r.elevation = span.Get(ProfileSpan::H0) + g * (s - span.Get(ProfileSpan::S0));
            r.grade = g;
            return true;
        }
        case SpanKind::Symmetric: {
            // As VerticalCurve's ElevationOnCurve and GradeOnCurve.
            const Real x = s - span.Get(ProfileSpan::S0), a = span.Get(ProfileSpan::K1), g = span.Get(ProfileSpan::G);
            r.elevation = ((a * x) * x + g * x) + span.Get(ProfileSpan::H0);
            r.grade = g + (a * 2) * x;
            return true;
        }
        case SpanKind::UnsymIn: {
            const Real x = s - span.Get(ProfileSpan::S0), g = span.Get(ProfileSpan::G), e = span.Get(ProfileSpan::K1), l = span.Get(ProfileSpan::K2);
            r.elevation = UnsymIn(span.Get(ProfileSpan::H0), g, e, l, x);
            r.grade = UnsymGradeIn(g, e, l, x);
            return true;
        }
        case SpanKind::UnsymOut: {
            const Real u = span.Get(ProfileSpan::S0) - s, g = span.Get(ProfileSpan::G), e = span.Get(ProfileSpan::K1), l = span.Get(ProfileSpan::K2);
            r.elevation = UnsymOut(span.Get(ProfileSpan::H0), g, e, l, u);
            r.grade = UnsymGradeOut(g, e, l, u);
            return true;
        }
        case SpanKind::CircleIn: {
            const Real x = s - span.Get(ProfileSpan::S0), c = span.Get(ProfileSpan::G), R = span.Get(ProfileSpan::K1);
            r.elevation = span.Get(ProfileSpan::H0) + CircleRise(x, c, R, span.Get(ProfileSpan::K2), span.sag);
            r.grade = CircleSlope(x, c, R, span.sag);
            return true;
        }
        case SpanKind::CircleOut: {
            const Real u = span.Get(ProfileSpan::S0) - s, c = span.Get(ProfileSpan::G), R = span.Get(ProfileSpan::K1);
            r.elevation = span.Get(ProfileSpan::H0) + CircleRise(u, c, R, span.Get(ProfileSpan::K2), span.sag);
            r.grade = -CircleSlope(u, c, R, span.sag);
            return true;
        }
        default: return false;
    }
}

// The elevation and grade at a station of the profile (first to last PVI
// inclusive), through the bucket index of the pieces.
AtStatus ProfileElevationAt(const Profile& profile, Real station, ProfileValue& value);

// The same for a stream of stations, from the compact table of spans:
// remembers the span of the last answer and looks at it and the next one
// first, falling back to the spans' bucket index, so that sorted stations
// cost about what one curve costs and stations out of order little more.
// Gives exactly what ProfileElevationAt gives.
class ProfileCursor {
public:
    explicit ProfileCursor(const Profile& profile)
        : profile_(&profile),
          firstStation_(profile.pvis.empty() ? 0 : static_cast<double>(profile.pvis.front().station)) {}
    // Inline, as the one curve's ElevationAt: a stream calls it once a line.
    AtStatus At(Real station, ProfileValue& value) {
        if (bounds_[0].Get() < station && station < bounds_[1].Get() &&
            EvaluateSpan(profile_->spans[span_], station, value))
            return AtStatus::Ok;
        return AtElsewhere(station, value);
    }

    // Starts the memory reads an At(station) would make, without waiting
    // for them, so that a stream that knows its next station has them
    // arrive while it writes this one. Changes nothing an answer depends
    // on: `station` need only be near the one that will be asked. Returns
    // the span the station most likely lies in (its bucket's), or
    // profile.spans.size() for none, for a caller that keeps things by span.
    std::size_t Prefetch(double station) const;
    // The first half of that alone: starts the read of the station's entry
    // in the spans' index and no more, waiting for nothing. A stream that
    // knows several stations ahead asks this for each, then Prefetch for
    // each, so that both kinds of read come side by side.
    void PrefetchIndex(double station) const;

    // The span (index into profile.spans) the last Ok answer was worked in,
    // or profile.spans.size() when the pieces answered it (a station on a
    // cut, in a Slow span, or no spans at all). A caller may keep what it
    // makes of a span's answers (a tangent's grade text) under this index.
    std::size_t Span() const { return span_; }

private:
    // The entry of the spans' bucket index that station s falls in, in
    // double precision as the prefetches want it; spanBuckets.size() for a
    // station outside the profile or not a number.
    std::size_t IndexEntry(double s) const;
    // The spans' bucket index, or the pieces on a cut.
    AtStatus AtElsewhere(Real station, ProfileValue& value);

    const Profile* profile_;
    double firstStation_;  // for the prefetches' buckets
    std::size_t span_ = 0;
    // The bounds of span_: spanStarts[span_] and [span_ + 1], or while no
    // span answered an empty interval. Read where they lie rather than
    // copied as extended reals, whose stores the next station's loads
    // would wait for.
    static constexpr RealAsDoubles kNoBounds[2] = {{1, 0}, {0, 0}};
    const RealAsDoubles* bounds_ = kNoBounds;
};

// The point tangent i (PVI i to PVI i+1) is measured from: the PVT of PVI
// i's curve, else the PVC of PVI i+1's curve, else PVI i.
void TangentAnchor(const Profile& profile, std::size_t i, Real& station, Real& elevation);

// The value on piece `k` at a station known to lie on it (from <= s <= to).
ProfileValue EvaluateOnPiece(const Profile& profile, std::size_t k, Real station);

// Stake-out.
enum class StakeRole { None, Begin, End, Pvc, Pvi, Pvt, High, Low };
struct ProfileStake {
    ProfileValue value;
    StakeRole role = StakeRole::None;
    std::size_t pvi = 0;  // numbered from 1, for PVC/PVI/PVT/high/low
};
// "begin", "end", "PVC 3", "PVI 3", "PVT 3", "high 3", "low 3", or "".
std::string StakeName(const ProfileStake& stake);

// Every whole multiple of `interval` strictly between the first and the last
// PVI, and the named points (begin, end, and for each inner PVI its PVC, the
// PVI itself (on the curve where there is one), its PVT, its high or low
// point), in station order. Named points at the same station are all listed
// (a curve ending on the last PVI: PVT then end). A round station written
// with the same station text as a named point is left out: that point is
// listed once, as the named point. At most kMaxStakePoints points.
StakeStatus ProfileStakeEvery(const Profile& profile, Real interval, std::vector<ProfileStake>& points);

// A stretch of the profile level at the elevation sought.
struct LevelStretch {
    Real from = 0, to = 0;
    StationPart part = StationPart::Tangent;
    std::size_t pvi = 0;  // numbered from 1 for a curve; 0 for a tangent
};
struct ProfileCrossings {
    std::vector<ProfileValue> points;   // in station order, each station once
    std::vector<LevelStretch> level;    // their ends are among the points
};

// Every station where the profile reaches `elevation`, in station order, with
// grade, part and PVI: on tangents, parabolas and circular arcs. A level
// stretch at that elevation gives its two ends as points and itself in
// `level`; an elevation equal to a high or low point's (to within the
// inputs' rounding) gives that point once rather than two stations a hair
// apart.
ProfileCrossings ProfileFindElevation(const Profile& profile, Real elevation);

}  // namespace quindara
