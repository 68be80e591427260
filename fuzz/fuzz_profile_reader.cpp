// Fuzzes both profile readers: never crashes, and every profile read writes
// as LandXML that reads back to the same names, units, equations, kinds,
// number texts and values.
#include <cstdlib>
#include <cstring>
#include <string>

#include "arithmetic/fp_environment.h"
#include "landxml_writer.h"
#include "numbers/extended_bits.h"
#include "profile_reader.h"

using namespace quindara;

namespace {

bool Same(const ReadNumber& a, const ReadNumber& b) {
    const ExtendedFields x = SplitReal(a.value), y = SplitReal(b.value);
    return a.text == b.text && x.negative == y.negative && x.biasedExponent == y.biasedExponent &&
           x.significand == y.significand;
}

void CheckRoundTrip(ProfileInput first) {
    // The reader keeps no text the writer would refuse.
    std::string written, message;
    if (!WriteLandXml(first, written, message)) std::abort();
    ProfileInput second;
    if (ReadLandXml(written, {}, second, message) != ReadStatus::Ok) std::abort();
    if (first.alignmentName.empty()) first.alignmentName = "Alignment 1";
    if (first.profileName.empty()) first.profileName = "Profile 1";
    if (first.linearUnit.empty() && first.units == "metric") first.linearUnit = "meter";
    if (first.linearUnit.empty() && first.units == "imperial") first.linearUnit = "foot";
    if (first.alignmentName != second.alignmentName || first.profileName != second.profileName ||
        first.units != second.units || first.linearUnit != second.linearUnit ||
        first.stationEquations.size() != second.stationEquations.size() || first.pvis.size() != second.pvis.size())
        std::abort();
    for (std::size_t i = 0; i < first.stationEquations.size(); ++i)
        if (first.stationEquations[i].stationAhead != second.stationEquations[i].stationAhead ||
            first.stationEquations[i].stationBack != second.stationEquations[i].stationBack)
            std::abort();
    for (std::size_t i = 0; i < first.pvis.size(); ++i) {
        const PviInput &a = first.pvis[i], &b = second.pvis[i];
        if (a.kind != b.kind || !Same(a.station, b.station) || !Same(a.elevation, b.elevation)) std::abort();
        if (a.kind == PviCurveKind::Symmetric && !Same(a.length, b.length)) std::abort();
        if (a.kind == PviCurveKind::Unsymmetrical && (!Same(a.lengthIn, b.lengthIn) || !Same(a.lengthOut, b.lengthOut)))
            std::abort();
        if (a.kind == PviCurveKind::Circular &&
            (a.lengthGiven != b.lengthGiven || a.radiusGiven != b.radiusGiven ||
             (a.lengthGiven && !Same(a.length, b.length)) || (a.radiusGiven && !Same(a.radius, b.radius))))
            std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool ready = (LoadNonTrappingEnvironment(), true);
    (void)ready;
    std::string bytes(reinterpret_cast<const char*>(data), size);
    ProfileInput profile;
    std::string message;
    if (ReadPviText(bytes, profile, message) == ReadStatus::Ok) CheckRoundTrip(profile);
    if (ReadProfileBytes(bytes, {}, profile, message) == ReadStatus::Ok) CheckRoundTrip(profile);
    return 0;
}
