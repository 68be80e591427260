// Streaming the stations: standard input is read in large blocks and split
// into lines by the LineReader, and the rows go out through the one buffered
// Output, so neither side costs a system call per line. When the input has
// nothing more waiting, the rows so far go out before the read waits.
#include "station_stream.h"

#include <cmath>

#include "curve_fields.h"
#include "line_reader.h"
#include "message_text.h"
#include "numbers/format_settings.h"
#include "numbers/number_text.h"
#include "numbers/utf8.h"

namespace quindara::cli {

namespace {

bool IsDigit(char c) { return static_cast<unsigned>(c - '0') <= 9; }

}  // namespace

// Appends the fixed writer's text of a station typed as plain decimals: the
// digits as typed, leading zeros dropped, the decimals filled up to three.
// Exact where it applies: at most 15 integer digits and 3 decimals are at
// most 18 significant digits, which the extended real keeps and gives back
// as they were read. Returns false (and the caller uses the writer)
// otherwise. `line` is ASCII and was read as a number; `separator` is the
// decimal separator in UTF-8, matched only when it is ASCII.
bool AppendStationAsTyped(std::string_view line, std::string_view separator, std::string& out) {
    const char* p = line.data();
    const char* end = p + line.size();
    while (p < end && *p == ' ') ++p;
    while (end > p && end[-1] == ' ') --end;
    bool negative = false;
    if (p < end && (*p == '-' || *p == '+')) negative = *p++ == '-';
    while (p + 1 < end && *p == '0' && IsDigit(p[1])) ++p;
    const char* integer = p;
    while (p < end && IsDigit(*p)) ++p;
    const std::size_t integerDigits = static_cast<std::size_t>(p - integer);
    const char* fraction = p;
    if (p < end) {
        if (separator.size() != 1 || *p != separator[0]) return false;
        fraction = ++p;
        while (p < end && IsDigit(*p)) ++p;
    }
    const std::size_t fractionDigits = static_cast<std::size_t>(p - fraction);
    if (p != end || integerDigits + fractionDigits == 0 || integerDigits > 15 || fractionDigits > 3) return false;
    // The writer gives zero no sign. Leading zeros are gone, so an integer
    // part of two digits or more is not zero.
    bool nonZero = integerDigits > 1 || (integerDigits == 1 && *integer != '0');
    for (std::size_t i = 0; i < fractionDigits; ++i) nonZero |= fraction[i] != '0';
    char text[32];
    char* t = text;
    if (negative && nonZero) *t++ = '-';
    if (integerDigits == 0) *t++ = '0';
    for (std::size_t i = 0; i < integerDigits; ++i) *t++ = integer[i];
    for (char c : separator) *t++ = c;
    for (std::size_t i = 0; i < 3; ++i) *t++ = i < fractionDigits ? fraction[i] : '0';
    out.append(text, static_cast<std::size_t>(t - text));
    return true;
}

namespace {

class StationWriter {
public:
    StationWriter(const VerticalCurve& curve, Format format, Output& out)
        : curve_(curve), format_(format), out_(out), separator_(ProgramFormatSettings().DecimalSeparator) {
        // The CSV rows are written here directly; a comma as separator needs
        // the quoting of the general path.
        fastCsv_ = format == Format::Csv && separator_ != u',' && separator_ != u'"';
        AppendText(backGrade_, RealToText(curve.g1));
        AppendText(forwardGrade_, RealToText(curve.g2));
        AppendText(separatorUtf8_, TextView(&separator_, 1));
    }

    enum class Outcome { Written, NotANumber, NotFinite };

    // One line's text, without its line break.
    Outcome Line(std::string_view line) {
        Real station;
        bool ascii;
        if (!ReadStationLine(line, text_, station, ascii)) return Outcome::NotANumber;
        const ProfilePoint p = ElevationAt(curve_, station);
        // The station is finite; far enough out, X or the elevation is not.
        if (!(std::isfinite(p.x) && std::isfinite(p.elevation) && std::isfinite(p.grade))) return Outcome::NotFinite;
        if (!fastCsv_) {
            WritePoint(out_, format_, PointColumns::Station, p, first_);
            first_ = false;
            return Outcome::Written;
        }
        std::string& b = out_.Buffer();
        if (!ascii || !AppendStationAsTyped(line, separatorUtf8_, b)) AppendFixed(b, p.station);
        b += ',';
        AppendFixed(b, p.elevation);
        b += ',';
        // The tangents' grades are the same for every station on them.
        if (p.part == ProfilePart::BackTangent) b += backGrade_;
        else if (p.part == ProfilePart::ForwardTangent) b += forwardGrade_;
        else AppendGeneral(b, p.grade);
        b += p.part == ProfilePart::BackTangent ? ",back\n" : p.part == ProfilePart::Curve ? ",curve\n" : ",forward\n";
        out_.RecordDone();
        return Outcome::Written;
    }

private:
    const VerticalCurve& curve_;
    Format format_;
    Output& out_;
    char16_t separator_;
    bool fastCsv_ = false;
    std::string backGrade_, forwardGrade_, separatorUtf8_;
    Text text_;
    bool first_ = true;
};

// The messages for refused lines: the first kShownLines each on a line of
// their own, the rest counted, so that a wrong file does not flood stderr.
class LineReports {
public:
    static constexpr std::size_t kShownLines = 100;

    void Refused(std::size_t number, const std::string& why) {
        if (++refused_ <= kShownLines)
            std::fprintf(stderr, "vcurve: line %zu of standard input %s\n", number, why.c_str());
    }
    std::size_t Count() const { return refused_; }
    ~LineReports() {
        if (refused_ > kShownLines)
            std::fprintf(stderr, "vcurve: %zu more lines of standard input were refused, not shown one by one\n",
                         refused_ - kShownLines);
    }

private:
    std::size_t refused_ = 0;
};

}  // namespace

std::size_t StreamStations(const VerticalCurve& curve, const std::vector<std::string>& sources, std::FILE* input,
                           Format format, Output& out) {
    StationWriter writer(curve, format, out);
    LineReports reports;
    std::size_t failed = 0;
    for (const std::string& source : sources) {
        if (source != "-") {
            // A station refused is named, as a line of standard input is, and the others answered.
            switch (writer.Line(source)) {
                case StationWriter::Outcome::Written: break;
                case StationWriter::Outcome::NotANumber: {
                    Real station;
                    std::string message;
                    ReadQueryReal(source, "the station (--at)", Bound::Any, station, message);
                    std::fprintf(stderr, "vcurve: %s\n", message.c_str());
                    ++failed;
                    break;
                }
                case StationWriter::Outcome::NotFinite:
                    std::fprintf(stderr, "vcurve: the answer at the station (--at) %s is not a finite number on this curve\n",
                                 Quoted(source).c_str());
                    ++failed;
                    break;
            }
            continue;
        }
        LineReader lines(input, kMaxStationLine, [&out] { out.FlushToSystem(); });
        for (std::string_view line; !OutputFailed();) {
            const LineStatus status = lines.Next(line);
            if (status == LineStatus::End) break;
            if (status == LineStatus::Error) {
                std::fprintf(stderr, "vcurve: cannot read standard input: %s\n", lines.Error().c_str());
                ++failed;
                break;
            }
            if (status == LineStatus::TooLong) {
                reports.Refused(lines.LineNumber(), "is longer than any station (" + std::to_string(kMaxStationLine) +
                                                         " bytes at most): " + Quoted(line, lines.LongSize()));
                continue;
            }
            switch (writer.Line(line)) {
                case StationWriter::Outcome::Written: break;
                case StationWriter::Outcome::NotANumber:
                    reports.Refused(lines.LineNumber(), "is not a station: " + Quoted(line));
                    break;
                case StationWriter::Outcome::NotFinite:
                    reports.Refused(lines.LineNumber(),
                                    "gives no finite answer on this curve: " + Quoted(line));
                    break;
            }
        }
    }
    return failed + reports.Count();
}

}  // namespace quindara::cli
