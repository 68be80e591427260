// A profile file: checked as a file before any of it is read, then told
// LandXML or PVI text by its start, then read by the one reader.
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "large_pages.h"
#include "profile_reader.h"
#include "xml_encoding.h"

namespace quindara {

namespace {

bool IsNameChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == ':' ||
           c == '-' || c == '.' || static_cast<unsigned char>(c) >= 0x80;
}

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

std::string MegabytesText(std::uint64_t bytes) {
    return std::to_string(bytes >> 20) + " MB";
}

// The whole file into bytes; false with a message when it cannot be opened
// or read.
bool ReadWholeFile(const std::filesystem::path& path, std::uint64_t size, std::string& bytes, std::string& message) {
#ifdef _WIN32
    std::FILE* file = _wfopen(path.c_str(), L"rb");
#else
    std::FILE* file = std::fopen(path.c_str(), "rb");
#endif
    if (!file) {
        message = "cannot be opened";
        return false;
    }
    bytes.reserve(static_cast<std::size_t>(size));
    AdviseLargePages(bytes.data(), bytes.capacity());
    bytes.resize(static_cast<std::size_t>(size));
    std::size_t got = size == 0 ? 0 : std::fread(bytes.data(), 1, bytes.size(), file);
    // A file that grew since its size was taken is read to the limit and no further.
    char extra;
    const bool more = got == bytes.size() && std::fread(&extra, 1, 1, file) == 1;
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (failed || got != bytes.size()) {
        message = "cannot be read";
        return false;
    }
    if (more) {
        message = "grew while it was being read";
        return false;
    }
    return true;
}

}  // namespace

ProfileFileKind DetectProfileFileKind(std::string_view bytes) {
    std::size_t i = bytes.substr(0, 3) == "\xEF\xBB\xBF" ? 3 : 0;
    const std::size_t n = bytes.size();
    while (i < n && IsSpace(bytes[i])) ++i;
    // No PVI text starts with '<': a file that does is XML, however it
    // goes on, and the XML parser says what is wrong with it.
    if (i >= n || bytes[i] != '<') return ProfileFileKind::PviText;
    for (;;) {
        while (i < n && IsSpace(bytes[i])) ++i;
        if (i >= n || bytes[i] != '<') return ProfileFileKind::OtherXml;
        const std::string_view rest = bytes.substr(i);
        std::size_t end = std::string_view::npos;
        if (rest.substr(0, 4) == "<!--") {
            end = rest.find("-->", 4);
            if (end != std::string_view::npos) end += 3;
        } else if (rest.substr(0, 2) == "<?") {
            end = rest.find("?>", 2);
            if (end != std::string_view::npos) end += 2;
        } else if (rest.substr(0, 2) == "<!") {
            // A document type declaration, its internal subset in brackets.
            const std::size_t bracket = rest.find_first_of("[>");
            if (bracket != std::string_view::npos && rest[bracket] == '[') {
                const std::size_t close = rest.find(']', bracket);
                if (close != std::string_view::npos) end = rest.find('>', close);
            } else {
                end = bracket;
            }
            if (end != std::string_view::npos) end += 1;
        } else {
            std::size_t k = 1;
            while (k < rest.size() && IsNameChar(rest[k])) ++k;
            std::string_view name = rest.substr(1, k - 1);
            const std::size_t colon = name.rfind(':');
            if (colon != std::string_view::npos) name = name.substr(colon + 1);
            return name == "LandXML" ? ProfileFileKind::LandXml : ProfileFileKind::OtherXml;
        }
        if (end == std::string_view::npos) return ProfileFileKind::OtherXml;
        i += end;
    }
}

ReadStatus ReadProfileBytes(std::string& bytes, const ProfileSelection& selection, ProfileInput& out,
                            std::string& message) {
    if (bytes.empty()) {
        message = "the file is empty";
        return ReadStatus::Refused;
    }
    if (!ConvertUtf16WithMarkToUtf8(bytes, message)) return ReadStatus::Refused;
    switch (DetectProfileFileKind(bytes)) {
    case ProfileFileKind::LandXml:
        return ReadLandXml(bytes, selection, out, message);
    case ProfileFileKind::OtherXml:
        // Read as XML all the same: its message names the element or the fault.
        return ReadLandXml(bytes, selection, out, message);
    case ProfileFileKind::PviText:
        break;
    }
    if (!selection.Empty()) {
        message = "a PVI text file holds one profile: no alignment or profile can be chosen in it";
        return ReadStatus::Refused;
    }
    return ReadPviText(bytes, out, message);
}

ReadStatus ReadProfileFile(const std::string& path, const ProfileSelection& selection, ProfileInput& out,
                           std::string& message) {
    const std::filesystem::path file(std::u8string(path.begin(), path.end()));
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(file, error);
    if (status.type() == std::filesystem::file_type::not_found) {
        message = "no such file";
        return ReadStatus::Refused;
    }
    if (error) {
        message = "cannot be examined: " + error.message();
        return ReadStatus::Refused;
    }
    if (status.type() == std::filesystem::file_type::directory) {
        message = "a directory, not a file";
        return ReadStatus::Refused;
    }
    if (status.type() != std::filesystem::file_type::regular) {
        message = "not a regular file";
        return ReadStatus::Refused;
    }
    const std::uint64_t size = std::filesystem::file_size(file, error);
    if (error) {
        message = "cannot be examined: " + error.message();
        return ReadStatus::Refused;
    }
    if (size > kMaxProfileFileBytes) {
        message = "the file is " + MegabytesText(size) + " (" + std::to_string(size) +
                  " bytes), larger than a profile file may be (" + MegabytesText(kMaxProfileFileBytes) + ")";
        return ReadStatus::Refused;
    }
    if (size == 0) {
        message = "the file is empty";
        return ReadStatus::Refused;
    }
    std::string bytes;
    if (!ReadWholeFile(file, size, bytes, message)) return ReadStatus::Refused;
    return ReadProfileBytes(bytes, selection, out, message);
}

}  // namespace quindara
