// The text format of our form designs, stored as RT_RCDATA resources named
// after the form class (TFORM1, TABOUTFORM) and written in UTF-8:
//
//   ; a comment line
//   [Form1 : Form]                 a section: design name, then kind
//   ClientSize = 721, 430          Key = value, one per line
//   Caption = "text"               texts in double quotes, "" for a quote
//   [Label1 : Label]
//   Bounds = 8, 16, 137, 26        left, top, width, height at 96 ppi
//   Anchors = Left, Top            lists separated by commas
//   [ComboBox3 : ComboBox]
//   Items = "one" | "two"          text lists separated by |
//   OnChange = ComboBox1Change     events name a handler of the form
//
// The first section is the form itself; the others are its components in
// creation order. Blanks around keys and values are ignored.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "arithmetic/exceptions.h"

namespace quindara::ui {

class DesignError : public Exception {
public:
    explicit DesignError(const std::wstring& message);
};

struct DesignObject {
    std::wstring name;
    std::wstring kind;
    std::vector<std::pair<std::wstring, std::wstring>> properties;
};

// Throws DesignError for a line that is neither a section, a property, a
// comment nor blank, and for a property before the first section.
std::vector<DesignObject> ParseDesign(const std::wstring& text);

// Loads the named RT_RCDATA resource of the program and decodes it from UTF-8.
std::wstring LoadDesignResource(const wchar_t* name);

bool ParseBool(const std::wstring& value);
int ParseInt(const std::wstring& value);
std::vector<int> ParseIntList(const std::wstring& value);
std::vector<std::wstring> ParseNameList(const std::wstring& value);
std::wstring ParseString(const std::wstring& value);
std::vector<std::wstring> ParseStringList(const std::wstring& value);

// Windows' wide strings and the core's UTF-16 texts hold the same units.
inline Text ToText(const std::wstring& s) { return Text(s.begin(), s.end()); }
inline std::wstring ToWide(const Text& s) { return std::wstring(s.begin(), s.end()); }

}  // namespace quindara::ui
