#include "output.h"

#include "number_text.h"
#include "utf8.h"

namespace quindara::cli {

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
    for (unsigned char c : TextToUtf8(text)) {
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (c < 0x20) {
                    char buffer[8];
                    std::snprintf(buffer, sizeof buffer, "\\u%04x", c);
                    out += buffer;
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
    return chars >= width ? utf8 : std::string(width - chars, ' ') + utf8;
}

}  // namespace quindara::cli
