#include "edit.h"

#include "design_text.h"

namespace quindara::ui {

HWND Edit::CreateWindowHandle(HWND parent, int id) {
    return CreateWindowExW(WS_EX_CLIENTEDGE, L"EDIT", L"", WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL,
                           0, 0, 0, 0, parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                           GetModuleHandleW(nullptr), nullptr);
}

Text Edit::GetText() const {
    int length = GetWindowTextLengthW(hwnd_);
    std::wstring text(static_cast<size_t>(length) + 1, L'\0');
    int copied = GetWindowTextW(hwnd_, text.data(), length + 1);
    text.resize(static_cast<size_t>(copied));
    return ToText(text);
}

void Edit::SetText(const Text& text) { SetWindowTextW(hwnd_, ToWide(text).c_str()); }

HBRUSH Edit::HandleCtlColor(HDC dc) {
    // Windows asks a read-only edit for the dialog colour; we keep it white.
    SetTextColor(dc, font_.Color());
    SetBkColor(dc, GetSysColor(COLOR_WINDOW));
    return GetSysColorBrush(COLOR_WINDOW);
}

bool Edit::SetProperty(const std::wstring& key, const std::wstring& value) {
    if (key == L"Text") SetText(ToText(ParseString(value)));
    else if (key == L"ReadOnly") SetReadOnly(ParseBool(value));
    else return Control::SetProperty(key, value);
    return true;
}

}  // namespace quindara::ui
