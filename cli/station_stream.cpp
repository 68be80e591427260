// Streaming the stations: standard input is read in large blocks and split
// into lines here, and the rows go out through the one buffered Output, so
// neither side costs a system call per line.
#include "station_stream.h"

#include "format_settings.h"
#include "number_text.h"
#include "utf8.h"

namespace quindara::cli {

namespace {

// The fixed writer's text of a station typed as plain decimals: the digits as
// typed, leading zeros dropped, the decimals filled up to three. Exact where
// it applies: at most 15 integer digits and 3 decimals are at most 18
// significant digits, which the extended real keeps and gives back as they
// were read. Returns false (and the caller uses the writer) otherwise.
bool FixedTextAsTyped(std::string_view line, char16_t separator, std::string& out) {
    std::size_t i = 0, n = line.size();
    while (i < n && line[i] == ' ') ++i;
    while (n > i && line[n - 1] == ' ') --n;
    bool negative = false;
    if (i < n && (line[i] == '-' || line[i] == '+')) negative = line[i++] == '-';
    while (i + 1 < n && line[i] == '0' && line[i + 1] >= '0' && line[i + 1] <= '9') ++i;
    const std::size_t integerStart = i;
    while (i < n && line[i] >= '0' && line[i] <= '9') ++i;
    const std::size_t integerDigits = i - integerStart;
    std::size_t fractionStart = i, fractionDigits = 0;
    if (i < n) {
        if (separator >= 0x80 || line[i] != static_cast<char>(separator)) return false;
        fractionStart = ++i;
        while (i < n && line[i] >= '0' && line[i] <= '9') ++i;
        fractionDigits = i - fractionStart;
    }
    if (i != n || integerDigits + fractionDigits == 0 || integerDigits > 15 || fractionDigits > 3) return false;
    bool zero = true;
    for (std::size_t k = integerStart; k < n; ++k) zero = zero && (line[k] == '0' || line[k] == static_cast<char>(separator));
    if (negative && !zero) out += '-';
    if (integerDigits == 0) out += '0';
    out.append(line.substr(integerStart, integerDigits));
    out += static_cast<char>(separator);
    out.append(line.substr(fractionStart, fractionDigits));
    out.append(3 - fractionDigits, '0');
    return true;
}

class StationWriter {
public:
    StationWriter(const VerticalCurve& curve, Format format, Output& out)
        : curve_(curve), format_(format), out_(out), separator_(ProgramFormatSettings().DecimalSeparator) {
        // The CSV rows are written here directly; a comma as separator needs
        // the quoting of the general path.
        fastCsv_ = format == Format::Csv && separator_ != u',' && separator_ != u'"';
        AppendText(backGrade_, RealToText(curve.g1));
        AppendText(forwardGrade_, RealToText(curve.g2));
    }

    // One line's text, without its line break. False when it is no number.
    bool Line(std::string_view line) {
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        // Widened in one pass; a byte beyond ASCII sends the line through the converter.
        text_.resize(line.size());
        unsigned char high = 0;
        for (std::size_t i = 0; i < line.size(); ++i) {
            const unsigned char c = static_cast<unsigned char>(line[i]);
            high |= c;
            text_[i] = c;
        }
        const bool ascii = high < 0x80;
        if (!ascii) text_ = Utf8ToText(line);
        Real station;
        if (!TryTextToReal(text_, station)) return false;
        const ProfilePoint p = ElevationAt(curve_, station);
        if (!fastCsv_) {
            WritePoint(out_, format_, PointColumns::Station, p, first_);
            first_ = false;
            return true;
        }
        std::string& b = out_.Buffer();
        if (!ascii || !FixedTextAsTyped(line, separator_, b)) AppendFixed(b, p.station);
        b += ',';
        AppendFixed(b, p.elevation);
        b += ',';
        // The tangents' grades are the same for every station on them.
        if (p.part == ProfilePart::BackTangent) b += backGrade_;
        else if (p.part == ProfilePart::ForwardTangent) b += forwardGrade_;
        else AppendGeneral(b, p.grade);
        b += p.part == ProfilePart::BackTangent ? ",back\n" : p.part == ProfilePart::Curve ? ",curve\n" : ",forward\n";
        out_.RecordDone();
        return true;
    }

private:
    const VerticalCurve& curve_;
    Format format_;
    Output& out_;
    char16_t separator_;
    bool fastCsv_ = false;
    std::string backGrade_, forwardGrade_;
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
