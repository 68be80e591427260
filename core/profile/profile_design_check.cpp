#include "profile/profile_design_check.h"

namespace quindara {

namespace {

// The bound of grade i worked as (E2 - E1) / (S2 - S1) from the PVIs as
// read; the grade's value is the profile's own.
BoundedReal GradeBound(const Profile& p, std::size_t i) {
    const ProfilePvi &a = p.pvis[i], &b = p.pvis[i + 1];
    const BoundedReal worked =
        (Typed(b.elevation) - Typed(a.elevation)) / (Typed(b.station) - Typed(a.station));
    return {p.grades[i], worked.error};
}

CurveToCheck CurveOfKind(const ProfilePvi& v, Real A) {
    switch (v.kind) {
        case PviCurveKind::Symmetric: return SymmetricCurve(A, v.parts.symmetric.L);
        case PviCurveKind::Unsymmetrical: return UnsymmetricalCurve(A, v.lengthIn, v.lengthOut);
        case PviCurveKind::Circular: return CircularCurve(A, v.parts.circular.radius, v.parts.circular.arcLength);
        case PviCurveKind::None: break;
    }
    return SymmetricCurve(A, 0);
}

}  // namespace

CurveToCheck CurveToCheckAt(const Profile& p, std::size_t i) {
    CurveToCheck c = CurveOfKind(p.pvis[i], GradeDifferencePercent(p.grades[i - 1], p.grades[i]));
    c.aError = ((GradeBound(p, i) - GradeBound(p, i - 1)) * Exact(100)).error;
    return c;
}

CriteriaStatus CheckProfile(const Profile& p, const DesignCriteria& criteria, std::vector<PviCheck>& checks) {
    checks.clear();
    for (std::size_t i = 1; i + 1 < p.pvis.size(); ++i) {
        PviCheck c;
        c.pvi = i + 1;
        const CriteriaStatus status = CheckCurve(CurveToCheckAt(p, i), criteria, c.check);
        checks.push_back(c);
        if (status != CriteriaStatus::Ok) return status;
    }
    return CriteriaStatus::Ok;
}

}  // namespace quindara
