// Writing vcurve's output: one buffered stream to standard output, and the
// quoting rules of its CSV and JSON.
#pragma once

#include <cstdio>
#include <string>

#include "real.h"

namespace quindara::cli {

// Collects output and hands it to stdout in large blocks: a million-line
// stream costs a few hundred writes, not a million.
class Output {
public:
    explicit Output(std::FILE* sink = stdout) : sink_(sink) { buffer_.reserve(kBlock + 4096); }
    ~Output() { Flush(); }
    Output(const Output&) = delete;
    Output& operator=(const Output&) = delete;

    std::string& Buffer() { return buffer_; }
    // Flushes once the buffer holds a block; call after each record.
    void RecordDone() {
        if (buffer_.size() >= kBlock) Flush();
    }
    void Flush() {
        if (!buffer_.empty()) std::fwrite(buffer_.data(), 1, buffer_.size(), sink_);
        buffer_.clear();
    }

private:
    static constexpr std::size_t kBlock = 1 << 16;
    std::FILE* sink_;
    std::string buffer_;
};

// Appends a text as UTF-8; number texts are ASCII but for the separator.
void AppendText(std::string& out, TextView text);

// A real's text appended as UTF-8: the fixed writer's (three decimals) or
// the general writer's, without making a string of it first.
void AppendFixed(std::string& out, Real value);
void AppendGeneral(std::string& out, Real value);

// A CSV field: leading blanks dropped, quoted when it holds a comma, a quote
// or a line break.
std::string CsvField(TextView text);
void AppendCsvField(std::string& out, TextView text);

// A JSON string literal.
std::string JsonString(TextView text);

// Right-aligned to `width` characters (UTF-8 aware).
std::string Pad(const std::string& utf8, std::size_t width);

}  // namespace quindara::cli
