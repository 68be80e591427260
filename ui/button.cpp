#include "button.h"

#include "design_text.h"

namespace quindara::ui {

HWND Button::CreateWindowHandle(HWND parent, int id) {
    return CreateWindowExW(0, L"BUTTON", L"", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 0, 0, 0, 0,
                           parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr),
                           nullptr);
}

void Button::SetCaption(const Text& caption) { SetWindowTextW(hwnd_, ToWide(caption).c_str()); }

Text Button::GetCaption() const {
    wchar_t buffer[256];
    int n = GetWindowTextW(hwnd_, buffer, 256);
    return ToText(std::wstring(buffer, static_cast<size_t>(n)));
}

void Button::HandleCommand(WORD notification) {
    if (notification == BN_CLICKED && OnClick) OnClick(*this);
}

bool Button::SetProperty(const std::wstring& key, const std::wstring& value) {
    if (key == L"Caption") SetCaption(ToText(ParseString(value)));
    else return Control::SetProperty(key, value);
    return true;
}

bool Button::BindEvent(const std::wstring& event, NotifyEvent handler) {
    if (event != L"OnClick") return false;
    OnClick = std::move(handler);
    return true;
}

}  // namespace quindara::ui
