#include "xml_number.h"

#include "numbers/number_text.h"
#include "xml_text.h"

namespace quindara {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The XML Schema number form, nothing else: TryTextToReal alone would also
// take "1e" and ".", which no file means as numbers.
bool HasNumberForm(std::string_view t) {
    std::size_t i = 0;
    const std::size_t n = t.size();
    if (i < n && (t[i] == '+' || t[i] == '-')) ++i;
    std::size_t digits = 0;
    while (i < n && IsDigit(t[i])) ++i, ++digits;
    if (i < n && t[i] == '.') {
        ++i;
        while (i < n && IsDigit(t[i])) ++i, ++digits;
    }
    if (digits == 0) return false;
    if (i < n && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        if (i < n && (t[i] == '+' || t[i] == '-')) ++i;
        std::size_t exponentDigits = 0;
        while (i < n && IsDigit(t[i])) ++i, ++exponentDigits;
        if (exponentDigits == 0) return false;
    }
    return i == n;
}

const FormatSettings& FileFormatSettings() {
    static const FormatSettings settings{u'.', u','};
    return settings;
}

}  // namespace

std::string_view TrimXmlSpace(std::string_view text) {
    std::size_t begin = 0, end = text.size();
    while (begin < end && IsXmlSpace(text[begin])) ++begin;
    while (end > begin && IsXmlSpace(text[end - 1])) --end;
    return text.substr(begin, end - begin);
}

NumberReading ReadProfileNumber(std::string_view text, ReadNumber& number) {
    const std::string_view t = TrimXmlSpace(text);
    if (t.empty()) return NumberReading::Empty;
    if (t.size() > kMaxNumberTextLength) return NumberReading::TooLong;
    if (!HasNumberForm(t)) return NumberReading::NotANumber;
    // The form is ASCII: each byte is one UTF-16 unit.
    char16_t wide[kMaxNumberTextLength];
    for (std::size_t i = 0; i < t.size(); ++i) wide[i] = static_cast<char16_t>(t[i]);
    Real value;
    if (!TryTextToReal(TextView(wide, t.size()), value, FileFormatSettings())) return NumberReading::OutOfRange;
    number.value = value;
    number.text.assign(t.data(), t.size());
    return NumberReading::Ok;
}

std::string QuoteForMessage(std::string_view text) {
    constexpr std::size_t kShown = 40;
    std::string quoted = "'";
    const std::size_t shown = AppendEscapedForMessage(quoted, text, kShown);
    quoted += shown < text.size() ? "'..." : "'";
    return quoted;
}

std::string DescribeNumberFault(NumberReading reading, std::string_view text) {
    const std::string_view t = TrimXmlSpace(text);
    switch (reading) {
    case NumberReading::Ok:
        return {};
    case NumberReading::Empty:
        return "is empty";
    case NumberReading::TooLong:
        return "is a text of " + std::to_string(t.size()) + " characters, too long for a number";
    case NumberReading::OutOfRange:
        return QuoteForMessage(t) + " is beyond the range of numbers";
    case NumberReading::NotANumber:
        break;
    }
    std::string message = QuoteForMessage(t) + " is not a number";
    if (t.find(',') != std::string_view::npos)
        message += " (files use '.' as the decimal separator and no thousands separator)";
    return message;
}

}  // namespace quindara
