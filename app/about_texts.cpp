#include "about_texts.h"

#include <algorithm>

#include "form/decode_text.h"

namespace quindara::app {

namespace {
constexpr char16_t kLineBreak[] = u"\r\n";

Text TwoLines(const Text& first, const Text& second) { return first + kLineBreak + second; }
}  // namespace

// "Quindara: parabolic vertical curves"
const std::int32_t kProgramCodes[35] = {
    -1764699850, 287560026,   683069774,   681824595,   -1334390455, 71094598,
    99864919,    -2098802362, 592236831,   703385861,   864932181,   852676934,
    -1078734505, 353423686,   68211015,    747491668,   -1941384879, 495898958,
    155439432,   476958981,   95801691,    1048891722,  253546839,   -1456680615,
    -1811754674, 530239816,   705810758,   765972817,   163172613,   -1132539576,
    62312794,    93376855,    320131419,   -1651388086, -1705258664,
};
const std::uint16_t kProgramOffset = 0x2F1B;

// "for road design"
const std::int32_t kProgramSubtitleCodes[15] = {
    63698466,  641332779, -1800145362, -1674644004, 220460590, 664204843, -1104153059, 683931168,
    150271452, 911013408, 466286113,   -1576274385, 188610085, 6878755,   467334698,
};
const std::uint16_t kProgramSubtitleOffset = 0x0A44;

// "Torvessan Labs"
const std::int32_t kMakerCodes[14] = {
    -1428037043, 993976936,   948101739,   504750703, 417391198,   794813036, 747889260,
    -1152392614, -1198464409, 634774041,   -1877614011, 653714010, 820437595, 447865452,
};
const std::uint16_t kMakerOffset = 0x1E07;

// "(web page)"
const std::int32_t kMakerSubtitleCodes[10] = {
    515544056,   215848007,   -2134993867, 651727922, -1396337680,
    -1241869248, 928551985,   817992759,   -1726245835, 576295929,
};
const std::uint16_t kMakerSubtitleOffset = 0x6C30;

// "https://torvessan.example/" and four NULs.
const std::int32_t kWebAddressCodes[kWebAddressLength] = {
    369472071,   -1257590189, 850440787,   242987599,  354005586,   965063193,
    -1447775730, -1470516722, -2021215661, 73249358,   878293585,   403747413,
    923972164,   976073298,   1069462098,  203731520,  803975757,   38449677,
    -1297829308, 1005826647,  558281280,   -1961512372, -2059095473, 611889739,
    255046212,   746369550,   311144927,   -1318080033, -1580551713, 397259231,
};
const std::uint16_t kWebAddressOffset = 0x4E21;

Text ProgramText() {
    return TwoLines(DecodeText(kProgramCodes, kProgramOffset),
                    DecodeText(kProgramSubtitleCodes, kProgramSubtitleOffset));
}

Text MakerText() {
    return TwoLines(DecodeText(kMakerCodes, kMakerOffset), DecodeText(kMakerSubtitleCodes, kMakerSubtitleOffset));
}

Text BuildDateText() { return DecodeText(kBuildDateCodes, kBuildDateOffset); }

WebAddressBuffer DecodeWebAddress() {
    const Text decoded = DecodeText(kWebAddressCodes, kWebAddressOffset);
    WebAddressBuffer buffer{};
    std::copy_n(decoded.begin(), std::min(decoded.size(), buffer.size()), buffer.begin());
    return buffer;
}

bool IsTerminated(const WebAddressBuffer& buffer) {
    return std::find(buffer.begin(), buffer.end(), u'\0') != buffer.end();
}

}  // namespace quindara::app
