// Checking vertical curves against a design speed: the sight distances the
// speed asks for, the least length each check needs, the sight distance each
// curve gives, and the highest design speed it meets. A curve is plain values
// (A, its length or branches or radius), so a profile's checks are the same
// call once per curve.
//
//   DesignCriteria c; c.speed = 100;
//   ComputedStoppingDistance(100, 2.5, 3.4)  -> 184.205882...  (0.278 V t + 0.039 V^2 / a)
//   DesignStoppingDistance(184.205882...)    -> 185            (up to a whole 5 m)
//   CheckCurve(SymmetricCurve(-6, 320), c, r) -> one row: stopping, D 185, needs L 312.08...,
//                                                gives 187.9..., meets; highest speed 100
//
// The defaults are the metric values of the common North American design
// policy; each is a named member, so that another guide's can be used.
//
// Ties. The typed numbers are decimals and the arithmetic binary, so a curve
// whose length equals its least length in exact decimals can come out a
// few units in the last place short. Each figure a check compares is
// worked with a bound on its distance from the exact figure (BoundedReal in
// design_length.h): every typed number and every operation off by at most
// 2^-64 of its value, carried through the formula. A length that falls
// short of the least length (or, for drainage, past the greatest) by no more
// than the two figures' bounds together meets it: an exact tie always does,
// and a length short by more than its inputs and operations can carry (a
// millimetre in a kilometre, or 1e-12 of it, is millions of times more)
// does not. The roundings counted, besides each formula's sight constant
// (design_length.h):
//   A, one curve     g1 and g2 read, g2 - g1, x 100 (those of the grades
//                    weighted by (|g1| + |g2|) / |A|)
//   A, a profile     each grade (E2 - E1) / (S2 - S1): 4 readings and 3
//                    operations, weighted by the cancellation of E2 - E1 and
//                    S2 - S1; then as above
//   the length       L read; l1, l2 read and l (l1 + l2) / l' 3 operations;
//                    R read (a radius taken as typed) and R |A| / 100 2 more
//   stopping, computed  0.278 V t + 0.039 V^2 / a: 5 readings, 6 operations;
//                    a computed distance within its bound of a whole 5 m is
//                    that multiple, else it rounds up; the design value and
//                    the table's passing distances are exact, a given one read
//   comfort          A V^2 / C: V and C read, 3 operations
//   drainage         K read, K |A| 1 operation
//
// Overflow. A figure a check works (a distance, a least length, a K, the
// sight distance a length gives) that leaves the extended range is never
// written: the check says Overflow and which figure, at which speed.
#pragma once

#include <optional>
#include <vector>

#include "curve/design_length.h"
#include "curve/vertical_curve.h"
#include "numbers/real.h"

namespace quindara {

struct DesignConstants {
    Real reactionTime = 2.5L;        // s, brake reaction
    Real deceleration = 3.4L;        // m/s^2
    SightHeights heights;            // stopping: eye 1.08, object 0.60; sag: headlight 0.60, beam 1 degree
    Real passingObjectHeight = 1.08L;  // an oncoming car: eye and object both 1.08, constant 864
    Real comfortDivisor = 395;       // L >= A V^2 / 395: about 0.3 m/s^2 vertical acceleration
    Real drainageMaxK = 51;          // curbed: above this K the level stretch is too long to drain
};

// Design distances are the computed ones rounded up to a whole multiple of this.
constexpr Real kDesignDistanceStep = 5;

// The speeds the highest-met search steps through, km/h.
constexpr int kLowestCheckedSpeed = 20, kHighestCheckedSpeed = 130, kCheckedSpeedStep = 10;

// d = 0.278 V t + 0.039 V^2 / a, V in km/h, d in m.
Real ComputedStoppingDistance(Real speed, Real reactionTime, Real deceleration);

// The same with its bound (see above).
BoundedReal ComputedStoppingDistanceBound(Real speed, Real reactionTime, Real deceleration);

// The computed distance rounded up to a whole multiple of 5 m (184.2 -> 185).
// A distance within its bound `error` of a multiple is that multiple.
Real DesignStoppingDistance(Real computed, Real error);

// The passing sight distance published for V (30 to 120 km/h in steps of 10:
// 120, 140, 160, 180, 210, 245, 280, 320, 355, 395 m); false for any other V.
bool TablePassingDistance(Real speed, Real& distance);

struct DesignCriteria {
    Real speed = 0;  // km/h, > 0
    DesignConstants constants;
    std::optional<Real> stoppingDistance;  // given in place of the design value
    bool passing = false;                  // crests: check passing sight distance too
    std::optional<Real> passingDistance;   // given in place of the table's
    bool curbed = false;                   // flag curves too flat to drain
};

// The distances the criteria check.
struct DesignDistances {
    Real computedStopping = 0, designStopping = 0;
    Real stopping = 0;  // the one checked: given, else the design value
    std::optional<Real> passing;
    Real stoppingError = 0, passingError = 0;  // their bounds: a given one's reading
};

enum class CriteriaStatus {
    Ok,
    BadSpeed,             // V not finite and above 0
    BadConstants,         // a time, deceleration, divisor, K or height out of range
    NoPassingDistance,    // --passing at a speed the table lacks, and none given
    Overflow,             // a figure beyond the extended range (see DesignOverflow)
};
// Overflow when the computed stopping distance leaves the extended range.
CriteriaStatus DistancesFor(const DesignCriteria& criteria, DesignDistances& distances);

// How a curve is known. An unsymmetrical curve is checked as the symmetric
// curve with the K of its sharper branch: a branch of length l whose PVI
// offset is e changes grade at K = l^2 / (200 |e|) per percent, and with
// e = A l1 l2 / (200 (l1 + l2)) that is K = l (l1 + l2) / (l' |A|), l' the
// other branch; the sharper is the shorter. Sight over the curve is governed
// by where the grade changes fastest, so this errs on the safe side. Drainage
// is checked with the flatter branch's K, where the level stretch is longest.
// A circular curve of radius R changes grade by 1 % in R / 100 (for the small
// grades of roads): it is checked as K = R / 100.
enum class CurveShape { Symmetric, Unsymmetrical, Circular };

struct CurveToCheck {
    Real A = 0;  // g2 - g1 in percent: negative a crest, positive a sag
    Real aError = 0;  // A's bound (see BoundedReal)
    CurveShape shape = CurveShape::Symmetric;
    Real length = 0;                   // the length shown: L, l1 + l2, or the arc's
    Real lengthIn = 0, lengthOut = 0;  // unsymmetrical branches
    Real radius = 0;                   // circular, |R|
};
CurveToCheck SymmetricCurve(Real A, Real length);  // A as a typed number
// The single curve: A = (g2 - g1) x 100 and its bound from the typed grades.
CurveToCheck SymmetricCurveOfGrades(Real g1, Real g2, Real length);
CurveToCheck UnsymmetricalCurve(Real A, Real lengthIn, Real lengthOut);
CurveToCheck CircularCurve(Real A, Real radius, Real arcLength);

// The symmetric length that stands for the curve in the checks, K |A|:
// L; l (l1 + l2) / l' for the sharper (or, flatter) branch; R |A| / 100.
Real CheckedLength(const CurveToCheck& curve, bool flatterBranch = false);
// The same with its bound, the lengths and the radius taken as typed.
BoundedReal CheckedLengthBound(const CurveToCheck& curve, bool flatterBranch = false);

enum class DesignCheck { Stopping, Passing, Comfort, Drainage };
const char* DesignCheckWord(DesignCheck check);  // "stopping", "passing", "comfort", "drainage"

struct CheckRow {
    DesignCheck check = DesignCheck::Stopping;
    std::optional<Real> distance;          // the sight distance checked (stopping, passing)
    Real requiredLength = 0;               // the least length; for drainage the greatest
    Real requiredK = 0;                    // requiredLength / |A|
    std::optional<SightReach> provided;    // what the curve's own length gives (stopping, passing)
    bool sightWithinCurve = true;          // which formula gave requiredLength
    bool meets = false;
};

// Which figure overflowed, for which check, at which speed.
enum class OverflowFigure {
    A,                 // g2 - g1 in percent
    CheckedLength,     // K |A| of the sharper (or flatter) branch, or R |A| / 100
    K,                 // the checked length over |A|
    StoppingDistance,  // 0.278 V t + 0.039 V^2 / a
    RequiredLength,    // a check's least length (drainage: greatest)
    RequiredK,         // that over |A|
    ProvidedDistance,  // the sight distance the curve's length gives
};
struct DesignOverflow {
    OverflowFigure figure = OverflowFigure::A;
    DesignCheck check = DesignCheck::Stopping;  // for the last three
    Real speed = 0;                             // the design speed, or a speed of the highest-met search
    bool searchingHighest = false;              // the latter
};

struct CurveCheck {
    CurveKind kind = CurveKind::NoCurve;  // NoCurve when A = 0: nothing to check, no rows
    CurveShape shape = CurveShape::Symmetric;
    Real A = 0, absA = 0;
    Real length = 0;         // as shown
    Real checkedLength = 0;  // K |A| of the checks (the sharper branch's)
    Real K = 0;              // checkedLength / |A|; 0 when A = 0
    std::vector<CheckRow> rows;  // stopping, passing, comfort, drainage, those that apply
    std::optional<int> highestSpeed;  // km/h, in 10 km/h steps from 20 to 130
    DesignOverflow overflow;          // what overflowed, when CheckCurve said Overflow
    bool Meets() const {
        for (const CheckRow& r : rows)
            if (!r.meets) return false;
        return true;
    }
};

// Every check that applies to the curve: stopping (crest: eye and object;
// sag: headlight), passing (crests, with criteria.passing), comfort (sags),
// drainage (criteria.curbed). The highest speed is searched with each
// speed's own computed-and-rounded stopping distance and table passing
// distance (given distances belong to the design speed alone), over the
// speeds the table covers when passing is checked; drainage does not depend
// on speed and is left out of it. Overflow when any figure of the curve, of
// its rows or of the search leaves the extended range (result.overflow says
// which): such a check has no answer to write.
CriteriaStatus CheckCurve(const CurveToCheck& curve, const DesignCriteria& criteria, CurveCheck& result);

}  // namespace quindara
