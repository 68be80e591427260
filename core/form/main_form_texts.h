// The fixed Persian texts of the main window.
#pragma once

#include "numbers/real.h"

namespace quindara::texts {

// ComboBox1's items: the segmentation modes.
inline constexpr char16_t kModeSegmentCount[] = u"تعداد پاره خط ها";
inline constexpr char16_t kModeSegmentLength[] = u"طول هر پاره خط";

// ComboBox2's items: what the station refers to.
inline constexpr char16_t kStationVertex[] = u"متراژ راس";
inline constexpr char16_t kStationStart[] = u"متراژ ابتدا";
inline constexpr char16_t kStationEnd[] = u"متراژ انتها";

// ComboBox3's items: what the elevation refers to.
inline constexpr char16_t kElevationVertex[] = u"ارتفاع راس";
inline constexpr char16_t kElevationStart[] = u"ارتفاع ابتدا";
inline constexpr char16_t kElevationEnd[] = u"ارتفاع انتها";

// The grid's header row, columns 1 to 4, each beginning with one blank.
inline constexpr char16_t kHeaderStation[] = u" L متراژ";
inline constexpr char16_t kHeaderX[] = u" X";
inline constexpr char16_t kHeaderH[] = u" H";
inline constexpr char16_t kHeaderDescription[] = u" توضیح";

// Column 4 of the first and last point.
inline constexpr char16_t kStartOfCurve[] = u"نقطه ابتدای قوس";
inline constexpr char16_t kEndOfCurve[] = u"نقطه انتهای قوس";

inline constexpr char16_t kRejected[] = u"?";

// The extreme point in a list of points: the words of the window's labels
// for Xm, Lm and Hm for the high point, and their counterpart for the low.
inline constexpr char16_t kHighPoint[] = u"نقطه ماکزیمم";
inline constexpr char16_t kLowPoint[] = u"نقطه مینیمم";

}  // namespace quindara::texts
