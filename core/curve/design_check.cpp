// Design checks.
//
// Step 1: the distances. The stopping distance for V is computed, then
// rounded up to a whole 5 m as design tables print it; a given distance
// replaces the design value. The passing distance comes from the table.
// Step 2: the curve becomes a symmetric length K |A| (see design_check.h).
// Step 3: each check's least length: the sight formulas of design_length.h
// for stopping and passing, A V^2 / divisor for comfort; for drainage the
// greatest, K_max |A|. A check is met when the curve's checked length is at
// least the least length (at most, for drainage).
// Step 4: the sight distance the checked length gives, by the same formulas
// solved for the distance.
// Step 5: the highest speed: the steps of Step 1 and 3 at each speed from
// 130 down, the first that every speed-dependent check meets.
#include "curve/design_check.h"

#include <algorithm>
#include <cmath>

namespace quindara {

namespace {

bool PositiveFinite(Real v) { return v > 0 && std::isfinite(v); }

bool ConstantsValid(const DesignConstants& c) {
    return c.reactionTime >= 0 && std::isfinite(c.reactionTime) && PositiveFinite(c.deceleration) &&
           PositiveFinite(c.comfortDivisor) && PositiveFinite(c.drainageMaxK) && c.passingObjectHeight >= 0 &&
           std::isfinite(c.passingObjectHeight);
}

struct PassingEntry {
    int speed;
    int distance;
};
constexpr PassingEntry kPassingTable[] = {
    {30, 120}, {40, 140}, {50, 160}, {60, 180}, {70, 210}, {80, 245}, {90, 280}, {100, 320}, {110, 355}, {120, 395},
};

bool Finite(BoundedReal v) { return std::isfinite(v.value) && std::isfinite(v.error); }

// The rows of Step 3 and 4 for a curve of kind `kind`, |A| = absA, checked
// lengths `sharp` (sight, comfort) and `flat` (drainage). Overflow fills
// `overflow`'s figure and check.
CriteriaStatus BuildRows(CurveKind kind, BoundedReal absA, BoundedReal sharp, BoundedReal flat,
                         const DesignCriteria& criteria, const DesignDistances& d, bool withDrainage,
                         std::vector<CheckRow>& rows, DesignOverflow& overflow) {
    const DesignConstants& k = criteria.constants;
    auto overflowed = [&](DesignCheck check, OverflowFigure figure) {
        overflow.check = check;
        overflow.figure = figure;
        return CriteriaStatus::Overflow;
    };
    auto sight = [&](DesignCheck check, BoundedReal distance, const SightHeights& heights) {
        SightLength need;
        SightReach reach;
        switch (LengthForSightDistance(kind, absA, distance, heights, need)) {
            case SightStatus::Ok: break;
            case SightStatus::Invalid: return CriteriaStatus::BadConstants;
            case SightStatus::Overflow: return overflowed(check, OverflowFigure::RequiredLength);
        }
        switch (SightDistanceStatus(kind, absA.value, sharp.value, heights, reach)) {
            case SightStatus::Ok: break;
            case SightStatus::Invalid: return CriteriaStatus::BadConstants;
            case SightStatus::Overflow: return overflowed(check, OverflowFigure::ProvidedDistance);
        }
        CheckRow r;
        r.check = check;
        r.distance = distance.value;
        r.requiredLength = need.length;
        r.requiredK = need.length / absA.value;
        if (!std::isfinite(r.requiredK)) return overflowed(check, OverflowFigure::RequiredK);
        r.sightWithinCurve = need.sightWithinCurve;
        r.provided = reach;
        r.meets = ReachesBound(sharp, {need.length, need.error});
        rows.push_back(r);
        return CriteriaStatus::Ok;
    };
    CriteriaStatus status = sight(DesignCheck::Stopping, {d.stopping, d.stoppingError}, k.heights);
    if (status != CriteriaStatus::Ok) return status;
    if (kind == CurveKind::Crest && d.passing) {
        SightHeights passing = k.heights;
        passing.objectHeight = k.passingObjectHeight;
        status = sight(DesignCheck::Passing, {*d.passing, d.passingError}, passing);
        if (status != CriteriaStatus::Ok) return status;
    }
    if (kind == CurveKind::Sag) {
        const BoundedReal speed = Typed(criteria.speed);
        const BoundedReal need = absA * (speed * speed) / Typed(k.comfortDivisor);
        CheckRow r;
        r.check = DesignCheck::Comfort;
        r.requiredK = criteria.speed * criteria.speed / k.comfortDivisor;
        r.requiredLength = need.value;
        if (!Finite(need)) return overflowed(DesignCheck::Comfort, OverflowFigure::RequiredLength);
        if (!std::isfinite(r.requiredK)) return overflowed(DesignCheck::Comfort, OverflowFigure::RequiredK);
        r.meets = ReachesBound(sharp, need);
        rows.push_back(r);
    }
    if (withDrainage && criteria.curbed) {
        const BoundedReal most = Typed(k.drainageMaxK) * absA;
        CheckRow r;
        r.check = DesignCheck::Drainage;
        r.requiredK = k.drainageMaxK;
        r.requiredLength = most.value;
        if (!Finite(most)) return overflowed(DesignCheck::Drainage, OverflowFigure::RequiredLength);
        r.meets = ReachesBound(most, flat);
        rows.push_back(r);
    }
    return CriteriaStatus::Ok;
}

}  // namespace

Real ComputedStoppingDistance(Real V, Real t, Real a) { return 0.278L * V * t + 0.039L * (V * V) / a; }

BoundedReal ComputedStoppingDistanceBound(Real V, Real t, Real a) {
    const BoundedReal speed = Typed(V);
    return Typed(0.278L) * speed * Typed(t) + Typed(0.039L) * (speed * speed) / Typed(a);
}

Real DesignStoppingDistance(Real computed, Real error) {
    // 0.278 and 0.039 are not binary fractions: a distance that is a whole
    // multiple in decimals may come out a few units in the last place above.
    const BoundedReal steps = BoundedReal{computed, error} / Exact(kDesignDistanceStep);
    const Real nearest = std::nearbyint(steps.value);
    if (std::fabs(steps.value - nearest) <= steps.error * (1 + 0x1p-32L)) return nearest * kDesignDistanceStep;
    return std::ceil(steps.value) * kDesignDistanceStep;
}

bool TablePassingDistance(Real speed, Real& distance) {
    for (const PassingEntry& e : kPassingTable)
        if (speed == e.speed) {
            distance = e.distance;
            return true;
        }
    return false;
}

CriteriaStatus DistancesFor(const DesignCriteria& c, DesignDistances& d) {
    if (!PositiveFinite(c.speed)) return CriteriaStatus::BadSpeed;
    if (!ConstantsValid(c.constants)) return CriteriaStatus::BadConstants;
    if (c.stoppingDistance && !PositiveFinite(*c.stoppingDistance)) return CriteriaStatus::BadConstants;
    const BoundedReal computed =
        ComputedStoppingDistanceBound(c.speed, c.constants.reactionTime, c.constants.deceleration);
    d.computedStopping = computed.value;
    if (!(d.computedStopping > 0)) return CriteriaStatus::BadConstants;
    if (!Finite(computed)) return CriteriaStatus::Overflow;
    d.designStopping = DesignStoppingDistance(computed.value, computed.error);
    if (!std::isfinite(d.designStopping)) return CriteriaStatus::Overflow;
    d.stopping = c.stoppingDistance ? *c.stoppingDistance : d.designStopping;
    d.stoppingError = c.stoppingDistance ? Typed(*c.stoppingDistance).error : 0;
    d.passing.reset();
    d.passingError = 0;
    if (c.passing) {
        Real p;
        if (c.passingDistance) {
            if (!PositiveFinite(*c.passingDistance)) return CriteriaStatus::BadConstants;
            d.passing = *c.passingDistance;
            d.passingError = Typed(*c.passingDistance).error;
        } else if (TablePassingDistance(c.speed, p)) {
            d.passing = p;
        } else {
            return CriteriaStatus::NoPassingDistance;
        }
    }
    return CriteriaStatus::Ok;
}

namespace {

// A curve of change of grade A, a typed number, and the shape given.
CurveToCheck CurveOfShape(Real A, CurveShape shape, Real length) {
    CurveToCheck c;
    c.A = A;
    c.aError = Typed(A).error;
    c.shape = shape;
    c.length = length;
    return c;
}

}  // namespace

CurveToCheck SymmetricCurve(Real A, Real length) { return CurveOfShape(A, CurveShape::Symmetric, length); }

CurveToCheck SymmetricCurveOfGrades(Real g1, Real g2, Real length) {
    const BoundedReal A = GradeDifferenceBound(g1, g2);
    CurveToCheck c = SymmetricCurve(A.value, length);
    c.aError = A.error;
    return c;
}

CurveToCheck UnsymmetricalCurve(Real A, Real lengthIn, Real lengthOut) {
    CurveToCheck c = CurveOfShape(A, CurveShape::Unsymmetrical, lengthIn + lengthOut);
    c.lengthIn = lengthIn;
    c.lengthOut = lengthOut;
    return c;
}

CurveToCheck CircularCurve(Real A, Real radius, Real arcLength) {
    CurveToCheck c = CurveOfShape(A, CurveShape::Circular, arcLength);
    c.radius = std::fabs(radius);
    return c;
}

Real CheckedLength(const CurveToCheck& c, bool flatterBranch) {
    switch (c.shape) {
        case CurveShape::Symmetric: return c.length;
        case CurveShape::Unsymmetrical: {
            const Real shorter = std::min(c.lengthIn, c.lengthOut), longer = std::max(c.lengthIn, c.lengthOut);
            const Real total = c.lengthIn + c.lengthOut;
            return flatterBranch ? longer * total / shorter : shorter * total / longer;
        }
        case CurveShape::Circular: return c.radius * std::fabs(c.A) / 100;
    }
    return c.length;
}

BoundedReal CheckedLengthBound(const CurveToCheck& c, bool flatterBranch) {
    switch (c.shape) {
        case CurveShape::Symmetric: return Typed(c.length);
        case CurveShape::Unsymmetrical: {
            const BoundedReal in = Typed(c.lengthIn), out = Typed(c.lengthOut);
            const bool inShorter = c.lengthIn <= c.lengthOut;
            const BoundedReal shorter = inShorter ? in : out, longer = inShorter ? out : in;
            const BoundedReal total = in + out;
            return flatterBranch ? longer * total / shorter : shorter * total / longer;
        }
        case CurveShape::Circular: return Typed(c.radius) * Abs(BoundedReal{c.A, c.aError}) / Exact(100);
    }
    return Typed(c.length);
}

const char* DesignCheckWord(DesignCheck check) {
    switch (check) {
        case DesignCheck::Stopping: return "stopping";
        case DesignCheck::Passing: return "passing";
        case DesignCheck::Comfort: return "comfort";
        case DesignCheck::Drainage: return "drainage";
    }
    return "";
}

CriteriaStatus CheckCurve(const CurveToCheck& curve, const DesignCriteria& criteria, CurveCheck& r) {
    r = CurveCheck{};
    r.overflow.speed = criteria.speed;
    DesignDistances d;
    const CriteriaStatus status = DistancesFor(criteria, d);
    if (status == CriteriaStatus::Overflow) r.overflow.figure = OverflowFigure::StoppingDistance;
    if (status != CriteriaStatus::Ok) return status;
    auto overflowed = [&](OverflowFigure figure) {
        r.overflow.figure = figure;
        return CriteriaStatus::Overflow;
    };
    r.shape = curve.shape;
    r.A = curve.A;
    r.absA = std::fabs(curve.A);
    r.length = curve.length;
    if (!std::isfinite(r.A)) return overflowed(OverflowFigure::A);
    if (r.absA == 0) return CriteriaStatus::Ok;  // no grade change: nothing to see over, nothing to drain
    r.kind = curve.A < 0 ? CurveKind::Crest : CurveKind::Sag;
    const BoundedReal absA{r.absA, curve.aError};
    const BoundedReal sharp = CheckedLengthBound(curve), flat = CheckedLengthBound(curve, true);
    r.checkedLength = sharp.value;
    if (!Finite(sharp) || !Finite(flat)) return overflowed(OverflowFigure::CheckedLength);
    r.K = r.checkedLength / r.absA;
    if (!std::isfinite(r.K)) return overflowed(OverflowFigure::K);
    CriteriaStatus rows = BuildRows(r.kind, absA, sharp, flat, criteria, d, true, r.rows, r.overflow);
    if (rows != CriteriaStatus::Ok) return rows;
    for (int v = kHighestCheckedSpeed; v >= kLowestCheckedSpeed; v -= kCheckedSpeedStep) {
        DesignCriteria at = criteria;
        at.speed = v;
        at.stoppingDistance.reset();
        at.passingDistance.reset();
        DesignDistances atDistances;
        r.overflow.speed = v;
        r.overflow.searchingHighest = true;
        const CriteriaStatus distances = DistancesFor(at, atDistances);
        if (distances == CriteriaStatus::NoPassingDistance) continue;
        if (distances == CriteriaStatus::Overflow) return overflowed(OverflowFigure::StoppingDistance);
        if (distances != CriteriaStatus::Ok) return distances;
        std::vector<CheckRow> atRows;
        rows = BuildRows(r.kind, absA, sharp, flat, at, atDistances, false, atRows, r.overflow);
        if (rows != CriteriaStatus::Ok) return rows;
        if (std::all_of(atRows.begin(), atRows.end(), [](const CheckRow& row) { return row.meets; })) {
            r.highestSpeed = v;
            break;
        }
    }
    r.overflow = DesignOverflow{};
    return CriteriaStatus::Ok;
}

}  // namespace quindara
