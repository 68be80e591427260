#include "status_bar.h"

#include <commctrl.h>

#include "design_text.h"

namespace quindara::ui {

HWND StatusBar::CreateWindowHandle(HWND parent, int id) {
    HWND hwnd = CreateWindowExW(0, STATUSCLASSNAMEW, L"",
                                WS_CHILD | WS_VISIBLE | SBARS_SIZEGRIP | CCS_NORESIZE | CCS_NOPARENTALIGN | CCS_NODIVIDER,
                                0, 0, 0, 0, parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                                GetModuleHandleW(nullptr), nullptr);
    int right = -1;  // one panel to the right edge
    if (hwnd) SendMessageW(hwnd, SB_SETPARTS, 1, reinterpret_cast<LPARAM>(&right));
    return hwnd;
}

Text StatusBar::PanelText(int panel) const {
    LRESULT info = SendMessageW(hwnd_, SB_GETTEXTLENGTHW, static_cast<WPARAM>(panel), 0);
    std::wstring text(LOWORD(info) + 1u, L'\0');
    SendMessageW(hwnd_, SB_GETTEXTW, static_cast<WPARAM>(panel), reinterpret_cast<LPARAM>(text.data()));
    text.resize(LOWORD(info));
    return ToText(text);
}

void StatusBar::SetPanelText(int panel, const Text& text) {
    SendMessageW(hwnd_, SB_SETTEXTW, static_cast<WPARAM>(panel), reinterpret_cast<LPARAM>(ToWide(text).c_str()));
}

void StatusBar::SetHeight(int height) {
    RECT client{};
    GetClientRect(GetParent(hwnd_), &client);
    Place(client.right, client.bottom, height);
}

void StatusBar::ParentResized(int clientWidth, int clientHeight) { Place(clientWidth, clientHeight, Height()); }

void StatusBar::Place(int clientWidth, int clientHeight, int height) {
    const bool resized = clientWidth != Width() || height != Height();
    SetBounds(0, clientHeight - height, clientWidth, height);
    // Windows repaints only the part a resize uncovers; the size grip and
    // the panel's edge have moved, so the bar is painted whole.
    if (resized) InvalidateRect(hwnd_, nullptr, TRUE);
}

bool StatusBar::SetProperty(const std::wstring& key, const std::wstring& value) {
    if (key == L"PanelWidth") panelWidth_ = ParseInt(value);
    else if (key == L"PanelText") SetPanelText(0, ToText(ParseString(value)));
    else return Control::SetProperty(key, value);
    return true;
}

}  // namespace quindara::ui
