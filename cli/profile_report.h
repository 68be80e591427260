// Writing the answers of vcurve's queries on a whole profile as a table,
// CSV or JSON. As for the one curve: stations and elevations by the fixed
// writer (three decimals), grades, A, K, lengths and radii by the general
// writer, in the decimal separator in effect; a field that does not apply is
// empty (CSV) or null (JSON).
//
//   --curves     pvi,station,elevation,kind,length_in,length_out,grade_in,grade_out,A,K,
//                pvc_station,pvc_H,pvt_station,pvt_H,extreme,extreme_station,extreme_H,radius
//   --at, --find-elevation   station,H,grade,part,pvi
//   --stake-every            station,H,grade,point
#pragma once

#include <string>
#include <vector>

#include "profile/profile.h"
#include "query_report.h"

namespace quindara::cli {

// The CSV headers, one per shape.
extern const char kCurvesCsvHeader[];
extern const char kStationCsvHeader[];
extern const char kStakeCsvHeader[];

// What the summary says beside the profile's own figures.
struct ProfileSource {
    std::string file;        // the path as given
    std::string linearUnit;  // LandXML's linearUnit as written, or ""
};

// The summary (table, JSON) or the CSV header. `query` is the JSON name of
// the query, `list` the JSON name of its list ("curves" or "points"), or
// nullptr for none: the JSON then stops after the "profile" member.
void WriteProfileOpening(Output& out, Format format, const char* query, const Profile& p,
                         const ProfileSource& source, const char* csvHeader, const char* list);

// The table of curves, whole: every PVI's row.
void WriteCurveRows(Output& out, Format format, const Profile& p);

// One row of --at or --find-elevation; `first` says whether a JSON comma is needed.
void WriteStationRow(Output& out, Format format, const ProfileValue& v, bool first);
// The table's column heads for those rows.
void WriteStationHeads(Output& out, Format format);

// The stake-out list, whole.
void WriteStakeRows(Output& out, Format format, const std::vector<ProfileStake>& stakes);

// Closes the list (JSON) and adds the level stretches (find-elevation) and
// the reason there is no answer, or nothing.
struct ProfileClosing {
    const std::vector<LevelStretch>* level = nullptr;  // find-elevation only
    std::string reason;                                 // e.g. why no station reaches H
};
void WriteProfileClosing(Output& out, Format format, const ProfileClosing& closing);

}  // namespace quindara::cli
