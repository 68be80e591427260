// Streaming the stations: standard input is read in large blocks and split
// into lines here, and the rows go out through the one buffered Output, so
// neither side costs a system call per line.
#include "station_stream.h"

#include "number_text.h"
#include "utf8.h"

namespace quindara::cli {

namespace {

class StationWriter {
public:
    StationWriter(const VerticalCurve& curve, Format format, Output& out)
        : curve_(curve), format_(format), out_(out) {}

    // One line's text, without its line break. False when it is no number.
    bool Line(std::string_view line) {
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        text_.clear();
        bool ascii = true;
        for (char c : line) {
            if (static_cast<unsigned char>(c) >= 0x80) {
                ascii = false;
                break;
            }
            text_.push_back(static_cast<char16_t>(c));
        }
        if (!ascii) text_ = Utf8ToText(line);
        Real station;
        if (!TryTextToReal(text_, station)) return false;
        WritePoint(out_, format_, PointColumns::Station, ElevationAt(curve_, station), first_);
        first_ = false;
        return true;
    }

private:
    const VerticalCurve& curve_;
    Format format_;
    Output& out_;
    Text text_;
    bool first_ = true;
};

void ReportLine(std::size_t number, std::string_view line) {
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    std::fprintf(stderr, "vcurve: line %zu of standard input is not a station: '%.*s'\n", number,
                 static_cast<int>(line.size()), line.data());
}

}  // namespace

std::size_t StreamStations(const VerticalCurve& curve, const std::vector<std::string>& sources, std::FILE* input,
                           Format format, Output& out) {
    StationWriter writer(curve, format, out);
    std::size_t failed = 0;
    for (const std::string& source : sources) {
        if (source != "-") {
            writer.Line(source);  // checked before anything was written
            continue;
        }
        std::size_t lineNumber = 0;
        std::string pending;  // a line cut by the end of a block
        std::vector<char> block(1 << 16);
        for (;;) {
            const std::size_t got = std::fread(block.data(), 1, block.size(), input);
            if (got == 0) break;
            std::string_view chunk(block.data(), got);
            while (!chunk.empty()) {
                const std::size_t end = chunk.find('\n');
                if (end == std::string_view::npos) {
                    pending.append(chunk);
                    break;
                }
                std::string_view line = chunk.substr(0, end);
                if (!pending.empty()) {
                    pending.append(line);
                    line = pending;
                }
                ++lineNumber;
                if (!writer.Line(line)) {
                    ++failed;
                    ReportLine(lineNumber, line);
                }
                pending.clear();
                chunk.remove_prefix(end + 1);
            }
        }
        if (!pending.empty()) {  // a last line without a line break
            ++lineNumber;
            if (!writer.Line(pending)) {
                ++failed;
                ReportLine(lineNumber, pending);
            }
        }
    }
    return failed;
}

}  // namespace quindara::cli
