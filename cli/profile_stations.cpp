// The rows go out through the one buffered Output and standard input is read
// in large blocks, as for the one curve; the profile's cursor makes a sorted
// stream cost about what a stream along one curve costs.
#include "profile_stations.h"

#include <charconv>
#include <cstdint>

#include "curve_fields.h"
#include "line_reader.h"
#include "message_text.h"
#include "numbers/format_settings.h"
#include "numbers/number_text.h"
#include "numbers/utf8.h"
#include "profile_report.h"
#include "station_stream.h"

namespace quindara::cli {

namespace {

// A line of the stream read as a station, ahead of its answer.
struct StationReading {
    std::string_view line;  // without its carriage return
    Real station = 0;
    bool number = false, ascii = true;
};

class ProfileStationWriter {
public:
    ProfileStationWriter(const Profile& profile, Format format, Output& out)
        : profile_(profile), cursor_(profile), format_(format), out_(out) {
        const char16_t separator = ProgramFormatSettings().DecimalSeparator;
        fastCsv_ = format == Format::Csv && separator != u',' && separator != u'"';
        AppendText(separatorUtf8_, TextView(&separator, 1));
    }

    // Whether the last two stations lay in different spans: a stream out of
    // order, whose next lines are worth reading ahead (see Fetch). A sorted
    // stream mostly stays in its span, where the cursor looks first.
    bool Jumping() const { return jumping_; }

    // One station's text, without its line break: its row, or false with
    // why not in `why` ("" when it is no number).
    bool Line(std::string_view line, std::string& why) {
        StationReading r;
        Read(line, r);
        return Answer(r, why);
    }

    // The two halves of Line, for a stream that reads several lines before
    // it answers them: Read, then (optionally) FetchIndex and Fetch for
    // each, so that the memory their stations need comes all at once rather
    // than a wait a line; then Answer each in order.
    void Read(std::string_view line, StationReading& r) {
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        r.line = line;
        r.number = ReadStationLine(line, text_, r.station, r.ascii);
    }
    void FetchIndex(const StationReading& r) const {
        if (r.number) cursor_.PrefetchIndex(static_cast<double>(r.station));
    }
    void Fetch(const StationReading& r) const {
        if (!r.number) return;
        const std::size_t span = cursor_.Prefetch(static_cast<double>(r.station));
        if (span < tangentTexts_.size()) __builtin_prefetch(tangentTexts_.data() + span);
    }

    bool Answer(const StationReading& r, std::string& why) {
        if (!r.number) {
            why.clear();
            return false;
        }
        ProfileValue v;
        switch (cursor_.At(r.station, v)) {
            case AtStatus::Ok:
                jumping_ = cursor_.Span() != lastSpan_;
                lastSpan_ = cursor_.Span();
                break;
            case AtStatus::BeforeStart:
                why = "lies before the profile's first PVI at " + FixedUtf8(profile_.pvis.front().station);
                return false;
            case AtStatus::AfterEnd:
                why = "lies after the profile's last PVI at " + FixedUtf8(profile_.pvis.back().station);
                return false;
            case AtStatus::NotANumber: why.clear(); return false;
        }
        if (!fastCsv_) {
            WriteStationRow(out_, format_, v, first_);
            first_ = false;
            return true;
        }
        std::string& b = out_.Buffer();
        if (!r.ascii || !AppendStationAsTyped(r.line, separatorUtf8_, b)) AppendFixed(b, v.station);
        b += ',';
        AppendFixed(b, v.elevation);
        b += ',';
        if (v.hasGrade) {
            if (v.part != StationPart::Tangent) AppendGeneral(b, v.grade);
            else AppendTangentGrade(b, v.grade);
        }
        b += v.part == StationPart::Tangent ? ",tangent," : v.part == StationPart::Curve ? ",curve," : ",pvi,";
        if (v.pvi != 0) {
            char digits[24];
            b.append(digits, static_cast<std::size_t>(std::to_chars(digits, digits + sizeof digits, v.pvi).ptr - digits));
        }
        b += '\n';
        out_.RecordDone();
        return true;
    }

private:
    // A tangent's grade is the same on all its rows: its text is made once,
    // kept under the span the cursor answered from, so that stations in any
    // order find it; a row the pieces answered keeps the last text made.
    void AppendTangentGrade(std::string& b, Real grade) {
        // In order, the rows of one tangent come one after another.
        if (grade == lastTangentGrade_ && haveTangentGrade_) {
            b += tangentGradeText_;
            return;
        }
        const std::size_t span = cursor_.Span();
        if (span < profile_.spans.size()) {
            if (tangentTexts_.empty()) tangentTexts_.resize(profile_.spans.size());
            TextSlot& slot = tangentTexts_[span];
            if (slot.size == 0 && tangentTextBytes_.size() < kMaxTangentTextBytes) {
                slot.offset = static_cast<std::uint32_t>(tangentTextBytes_.size());
                AppendGeneral(tangentTextBytes_, grade);
                slot.size = static_cast<std::uint32_t>(tangentTextBytes_.size() - slot.offset);
            }
            if (slot.size != 0) {
                b.append(tangentTextBytes_.data() + slot.offset, slot.size);
                return;
            }
        }
        lastTangentGrade_ = grade;
        haveTangentGrade_ = true;
        tangentGradeText_.clear();
        AppendGeneral(tangentGradeText_, grade);
        b += tangentGradeText_;
    }

    const Profile& profile_;
    ProfileCursor cursor_;
    Format format_;
    Output& out_;
    bool fastCsv_ = false;
    std::string separatorUtf8_;
    Text text_;
    bool first_ = true;
    std::size_t lastSpan_ = 0;
    bool jumping_ = false;
    Real lastTangentGrade_ = 0;
    bool haveTangentGrade_ = false;
    std::string tangentGradeText_;
    // The texts of the tangent spans met so far, one after another, and
    // where each lies (size 0: not made yet): a few bytes a span.
    struct TextSlot {
        std::uint32_t offset = 0, size = 0;
    };
    static constexpr std::size_t kMaxTangentTextBytes = 0xFFFF0000u;
    std::vector<TextSlot> tangentTexts_;
    std::string tangentTextBytes_;
};

// A line's refusal on stderr; past the first hundred only counted, so a
// stream of bad lines does not bury the answers' messages.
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

std::size_t StreamProfileStations(const Profile& profile, const std::vector<std::string>& sources,
                                  std::FILE* input, Format format, Output& out) {
    ProfileStationWriter writer(profile, format, out);
    LineReports reports;
    std::size_t failed = 0;
    std::string why;
    for (const std::string& source : sources) {
        if (source != "-") {
            // A station refused is named, as a line of standard input is, and the others answered.
            if (!writer.Line(source, why)) {
                ++failed;
                std::string message;
                if (why.empty()) {
                    Real station;
                    ReadQueryReal(source, "the station (--at)", Bound::Any, station, message);
                } else {
                    message = "the station (--at) " + Quoted(source) + " " + why;
                }
                std::fprintf(stderr, "vcurve: %s\n", message.c_str());
            }
            continue;
        }
        LineReader lines(input, kMaxStationLine, [&out] { out.FlushToSystem(); });
        // While the stream jumps between spans, the lines already whole in
        // the reader's buffer (never one it would wait for) are read with
        // this one and their memory asked for together: the index entries of
        // all, then their spans, each pass's reads arriving side by side.
        // Their views stay valid, as the reader moves nothing while it hands
        // out lines it has peeked.
        constexpr std::size_t kAhead = 16;
        StationReading readings[kAhead];
        std::string_view shown[kAhead];  // each line as the reader gave it, for messages
        std::size_t numbers[kAhead];
        auto refused = [&](std::size_t number, std::string_view shown) {
            reports.Refused(number, why.empty() ? "is not a station: " + Quoted(shown)
                                                : "is off the profile: " + Quoted(shown) + " " + why);
        };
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
            if (!writer.Jumping()) {
                if (!writer.Line(line, why)) refused(lines.LineNumber(), line);
                continue;
            }
            std::size_t n = 0;
            auto take = [&] {
                writer.Read(line, readings[n]);
                shown[n] = line;
                numbers[n++] = lines.LineNumber();
            };
            take();
            for (std::string_view next; n < kAhead && lines.PeekWhole(next);) {
                lines.Next(line);  // the line peeked, in the same place
                take();
            }
            for (std::size_t i = 0; i < n; ++i) writer.FetchIndex(readings[i]);
            for (std::size_t i = 0; i < n; ++i) writer.Fetch(readings[i]);
            for (std::size_t i = 0; i < n && !OutputFailed(); ++i)
                if (!writer.Answer(readings[i], why)) refused(numbers[i], shown[i]);
        }
    }
    return failed + reports.Count();
}

}  // namespace quindara::cli
