// The design checks over a whole profile: each inner PVI is a curve checked
// on its own by CheckCurve (design_check.h), numbered as the profile's PVIs
// are, from 1. An inner angle point is checked as a curve of length 0, so a
// break in grade too sharp for the speed is reported like a curve too short.
//
//   PVIs 0 at 100, 1000 at 120 (L 200), 2000 at 110; CheckProfile at 60 km/h
//   -> one PviCheck, pvi 2: crest, A -3 %, K 66.7, stopping met
#pragma once

#include <cstddef>
#include <vector>

#include "curve/design_check.h"
#include "profile/profile.h"

namespace quindara {

struct PviCheck {
    std::size_t pvi = 1;  // the curve's PVI, counted from 1
    CurveCheck check;
};

// The curve at inner PVI `index` (from 0) as the checks take it: symmetric
// by its length, unsymmetrical by its two branches, circular by its radius
// and shown with its arc length, an angle point as a symmetric length 0;
// A's bound worked from the PVIs' stations and elevations as read, each
// grade as (E2 - E1) / (S2 - S1) (see curve/design_check.h).
CurveToCheck CurveToCheckAt(const Profile& profile, std::size_t index);

// Every inner PVI, in station order. When one is refused (an overflow, say)
// its check is the last of `checks`, with CheckCurve's status.
CriteriaStatus CheckProfile(const Profile& profile, const DesignCriteria& criteria, std::vector<PviCheck>& checks);

}  // namespace quindara
