#include "output.h"

#include <cerrno>
#include <cstring>
#include <iostream>

#include "numbers/number_text.h"
#include "numbers/utf8.h"

namespace quindara::cli {

namespace {

std::string failure;  // the first failure's reason; empty while all went well

void Fail(int error) {
    if (!failure.empty()) return;
    failure = error != 0 ? std::strerror(error) : "the system reported an error";
    if (failure.empty()) failure = "the system reported an error";
}

}  // namespace

bool WriteChecked(std::FILE* sink, std::string_view bytes) {
    if (!failure.empty()) return false;
    if (bytes.empty()) return true;
    errno = 0;
    if (std::fwrite(bytes.data(), 1, bytes.size(), sink) != bytes.size() || std::ferror(sink)) {
        Fail(errno);
        return false;
    }
    return true;
}

bool FlushChecked(std::FILE* sink) {
    if (!failure.empty()) return false;
    errno = 0;
    if (std::fflush(sink) != 0 || std::ferror(sink)) {
        Fail(errno);
        return false;
    }
    return true;
}

bool OutputFailed() { return !failure.empty(); }
const std::string& OutputFailure() { return failure; }

void ResetOutputFailure() {
    failure.clear();
    std::clearerr(stdout);
    std::cout.clear();
}

int FinishOutput(int status) {
    // Anything written through std::cout (which shares stdout's buffer) is
    // checked the same way.
    errno = 0;
    std::cout.flush();
    if (std::cout.fail()) Fail(errno);
    if (!FlushChecked(stdout)) {
        std::cerr << "vcurve: cannot write the output: " << failure << "\n";
        return 1;
    }
    return status;
}

void AppendText(std::string& out, TextView text) {
    const std::size_t at = out.size();
    out.resize(at + text.size());
    char* p = out.data() + at;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] >= 0x80) {  // the rest through the converter
            out.resize(at + i);
            out += TextToUtf8(text.substr(i));
            return;
        }
        p[i] = static_cast<char>(text[i]);
    }
}

void AppendFixed(std::string& out, Real value) {
    char buffer[kRealTextCapacity];
    out.append(buffer, WriteRealFixedTextUtf8(value, buffer));
}

void AppendGeneral(std::string& out, Real value) {
    char buffer[kRealTextCapacity];
    out.append(buffer, WriteRealTextUtf8(value, buffer));
}

std::string FixedUtf8(Real value) {
    std::string s;
    AppendText(s, RealToFixedText(value));
    return s;
}

std::string GeneralUtf8(Real value) {
    std::string s;
    AppendText(s, RealToText(value));
    return s;
}

std::string JsonUtf8(const std::string& utf8) { return JsonString(Utf8ToText(utf8)); }

std::string CsvField(TextView text) {
    std::string s;
    AppendCsvField(s, text);
    return s;
}

void AppendCsvField(std::string& out, TextView text) {
    while (!text.empty() && text.front() == u' ') text.remove_prefix(1);
    if (text.find_first_of(u",\"\n\r") == TextView::npos) return AppendText(out, text);
    out.push_back('"');
    for (char c : TextToUtf8(text)) {
        if (c == '"') out.push_back('"');
        out.push_back(c);
    }
    out.push_back('"');
}

std::string JsonString(TextView text) {
    std::string out = "\"";
    const std::string utf8 = TextToUtf8(text);
    auto escaped = [&out](unsigned code) {
        char buffer[8];
        std::snprintf(buffer, sizeof buffer, "\\u%04x", code);
        out += buffer;
    };
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(utf8[i]);
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                // Every control character goes out escaped, DEL and the C1
                // controls (U+0080 to U+009F, a terminal's CSI among them)
                // too, so that no text typed or read acts on a terminal.
                if (c < 0x20 || c == 0x7F) {
                    escaped(c);
                } else if (c == 0xC2 && i + 1 < utf8.size() && (static_cast<unsigned char>(utf8[i + 1]) & 0xE0) == 0x80) {
                    escaped(static_cast<unsigned char>(utf8[++i]));
                } else {
                    out.push_back(static_cast<char>(c));
                }
        }
    }
    return out + "\"";
}

std::string Pad(const std::string& utf8, std::size_t width) {
    std::size_t chars = 0;
    for (unsigned char c : utf8) chars += (c & 0xC0) != 0x80;
    // A text as wide as its column or wider still keeps a space before it,
    // so that it never runs into the column on its left.
    return chars >= width ? " " + utf8 : std::string(width - chars, ' ') + utf8;
}

}  // namespace quindara::cli
