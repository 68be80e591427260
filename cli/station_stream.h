// `--at`: the elevation at each station given, one row per station, from
// the arguments and from standard input read line by line as it arrives.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "numbers/number_text.h"
#include "numbers/utf8.h"
#include "query_report.h"

namespace quindara::cli {

// Appends the fixed writer's text of a station typed as plain decimals
// (`line`, ASCII, already read as a number) straight from its digits, when
// that is exact; false (nothing appended) when the writer must make it.
// `separator` is the decimal separator in UTF-8.
bool AppendStationAsTyped(std::string_view line, std::string_view separator, std::string& out);

// A line of a station stream (without its line break) read as a station:
// its UTF-16 text into `text` (widened in one pass; a byte beyond ASCII
// sends the line through the converter), whether it is all ASCII, and
// whether it is a number. Inline: a stream reads one a line.
inline bool ReadStationLine(std::string_view line, Text& text, Real& station, bool& ascii) {
    text.resize(line.size());
    unsigned char high = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(line[i]);
        high |= c;
        text[i] = c;
    }
    ascii = high < 0x80;
    if (!ascii) text = Utf8ToText(line);
    return TryTextToReal(text, station);
}

// Writes one row per station of `sources` ("-" reads `input` to its end,
// one station a line). A line that is no number is reported on stderr with
// its line number and skipped. Returns the number of such lines.
std::size_t StreamStations(const VerticalCurve& curve, const std::vector<std::string>& sources,
                           std::FILE* input, Format format, Output& out);

}  // namespace quindara::cli
