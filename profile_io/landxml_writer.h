// Writing a profile as a LandXML 1.2 document.
//
//   WriteLandXml({pvis {"1000" "100"}, {"1100" "104" Symmetric "80"}, ...,
//                 alignmentName "Road 1", profileName "FG", units "metric"})
//   -> <?xml version="1.0" encoding="UTF-8"?>
//      <LandXML xmlns="http://www.landxml.org/schema/LandXML-1.2" version="1.2" ...>
//        <Units><Metric linearUnit="meter" .../></Units>
//        <Alignments><Alignment name="Road 1" ...><Profile name="FG">
//          <ProfAlign name="FG"><PVI>1000 100</PVI><ParaCurve length="80">1100 104</ParaCurve>...
//
// Every number is written as the text it was read from (a number without a
// text, as RealToText writes it), so that reading the document back with
// ReadLandXml gives the same values and texts. PVI kinds map to PVI,
// ParaCurve, UnsymParaCurve and CircCurve. No date or time is written: the
// same profile always gives the same bytes. Units is written when the
// profile's units are known; station equations go back as StaEquation
// elements of the alignment, with their staInternal and desc. What the
// profile kept of a LandXML file goes back as it was read: the Alignment's
// staStart and length (where a file gave none, the first PVI's station and
// the PVIs' extent), the Profile's own name (else the ProfAlign's) and
// staStart. Names are escaped; the document is UTF-8 with LF line ends.
//
// No document a parser would reject is written: a text holding a character
// XML does not allow (a control character, U+FFFE, a byte that is not
// UTF-8, ...) or a number's text that is no number's characters refuses
// the whole document, the message naming the text and the character:
//   alignmentName "A\x1B" -> false, "the alignment's name holds U+001B, a
//   character XML does not allow"
#pragma once

#include <string>

#include "profile/profile_input.h"

namespace quindara {

// The document into `document` and true, or false with the message and
// `document` left alone.
bool WriteLandXml(const ProfileInput& profile, std::string& document, std::string& message);

}  // namespace quindara
