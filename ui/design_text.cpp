#include "design_text.h"

#include <windows.h>

#include <cwctype>

namespace quindara::ui {

namespace {

std::wstring Trim(const std::wstring& s) {
    size_t b = s.find_first_not_of(L" \t\r\n");
    if (b == std::wstring::npos) return {};
    size_t e = s.find_last_not_of(L" \t\r\n");
    return s.substr(b, e - b + 1);
}

// Splits at separator characters that stand outside double quotes.
std::vector<std::wstring> SplitOutsideQuotes(const std::wstring& value, wchar_t separator) {
    std::vector<std::wstring> parts;
    std::wstring current;
    bool quoted = false;
    for (wchar_t c : value) {
        if (c == L'"') quoted = !quoted;
        if (c == separator && !quoted) {
            parts.push_back(Trim(current));
            current.clear();
        } else {
            current += c;
        }
    }
    parts.push_back(Trim(current));
    return parts;
}

}  // namespace

DesignError::DesignError(const std::wstring& message)
    : Exception(ToText(L"Form design: " + message)) {}

std::vector<DesignObject> ParseDesign(const std::wstring& text) {
    std::vector<DesignObject> objects;
    size_t pos = 0;
    int lineNumber = 0;
    while (pos <= text.size()) {
        size_t end = text.find(L'\n', pos);
        if (end == std::wstring::npos) end = text.size();
        std::wstring line = Trim(text.substr(pos, end - pos));
        pos = end + 1;
        ++lineNumber;
        if (line.empty() || line[0] == L';') continue;
        if (line.front() == L'[' && line.back() == L']') {
            std::wstring inner = line.substr(1, line.size() - 2);
            size_t colon = inner.find(L':');
            if (colon == std::wstring::npos)
                throw DesignError(L"line " + std::to_wstring(lineNumber) + L": section needs \"name : kind\"");
            objects.push_back({Trim(inner.substr(0, colon)), Trim(inner.substr(colon + 1)), {}});
            continue;
        }
        size_t equals = line.find(L'=');
        if (equals == std::wstring::npos || objects.empty())
            throw DesignError(L"line " + std::to_wstring(lineNumber) + L": not a property: " + line);
        objects.back().properties.emplace_back(Trim(line.substr(0, equals)), Trim(line.substr(equals + 1)));
    }
    return objects;
}

std::wstring LoadDesignResource(const wchar_t* name) {
    HMODULE module = GetModuleHandleW(nullptr);
    HRSRC info = FindResourceW(module, name, MAKEINTRESOURCEW(10) /* RT_RCDATA */);
    if (!info) throw DesignError(std::wstring(L"no resource ") + name);
    HGLOBAL loaded = LoadResource(module, info);
    const char* bytes = static_cast<const char*>(LockResource(loaded));
    int size = static_cast<int>(SizeofResource(module, info));
    if (!bytes) throw DesignError(std::wstring(L"cannot load resource ") + name);
    if (size >= 3 && static_cast<unsigned char>(bytes[0]) == 0xEF) {  // byte-order mark
        bytes += 3;
        size -= 3;
    }
    int count = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, bytes, size, nullptr, 0);
    if (size > 0 && count == 0) throw DesignError(std::wstring(L"resource is not UTF-8: ") + name);
    std::wstring text(static_cast<size_t>(count), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, bytes, size, text.data(), count);
    return text;
}

bool ParseBool(const std::wstring& value) {
    if (value == L"true") return true;
    if (value == L"false") return false;
    throw DesignError(L"not true or false: " + value);
}

int ParseInt(const std::wstring& value) {
    try {
        size_t used = 0;
        long long n = std::stoll(value, &used, 0);
        if (used == value.size() && n >= -2147483648LL && n <= 0xFFFFFFFFLL) return static_cast<int>(n);
    } catch (const std::exception&) {
    }
    throw DesignError(L"not a whole number: " + value);
}

std::vector<int> ParseIntList(const std::wstring& value) {
    std::vector<int> numbers;
    for (const std::wstring& part : SplitOutsideQuotes(value, L',')) numbers.push_back(ParseInt(part));
    return numbers;
}

std::vector<std::wstring> ParseNameList(const std::wstring& value) {
    std::vector<std::wstring> names;
    for (const std::wstring& part : SplitOutsideQuotes(value, L','))
        if (!part.empty()) names.push_back(part);
    return names;
}

std::wstring ParseString(const std::wstring& value) {
    if (value.size() < 2 || value.front() != L'"' || value.back() != L'"')
        throw DesignError(L"text needs double quotes: " + value);
    std::wstring result;
    for (size_t i = 1; i + 1 < value.size(); ++i) {
        result += value[i];
        if (value[i] == L'"') ++i;  // "" stands for one quote
    }
    return result;
}

std::vector<std::wstring> ParseStringList(const std::wstring& value) {
    std::vector<std::wstring> texts;
    for (const std::wstring& part : SplitOutsideQuotes(value, L'|')) texts.push_back(ParseString(part));
    return texts;
}

}  // namespace quindara::ui
