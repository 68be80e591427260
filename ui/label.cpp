#include "label.h"

#include "design_text.h"

namespace quindara::ui {

namespace {
constexpr wchar_t kLabelClass[] = L"QuindaraLabel";
}  // namespace

Label::Label(std::wstring name) : Control(std::move(name)) {}

HWND Label::CreateWindowHandle(HWND parent, int id) {
    RegisterWindowClass(kLabelClass, CS_HREDRAW | CS_VREDRAW, nullptr);
    return CreateWindowExW(0, kLabelClass, L"", WS_CHILD | WS_VISIBLE, 0, 0, 0, 0, parent,
                           reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr),
                           static_cast<MessageTarget*>(this));
}

void Label::SetCaption(const Text& caption) {
    caption_ = caption;
    // The window text lets other programs (and tests) read what the label shows.
    SetWindowTextW(hwnd_, ToWide(caption_).c_str());
    AdjustSize();
    InvalidateRect(hwnd_, nullptr, TRUE);
}

void Label::SetAlignment(TextAlignment alignment) {
    alignment_ = alignment;
    InvalidateRect(hwnd_, nullptr, TRUE);
}

void Label::SetLayout(TextLayout layout) {
    layout_ = layout;
    InvalidateRect(hwnd_, nullptr, TRUE);
}

void Label::SetAutoSize(bool autoSize) {
    autoSize_ = autoSize;
    AdjustSize();
}

void Label::FontChanged() {
    AdjustSize();
    InvalidateRect(hwnd_, nullptr, TRUE);
}

UINT Label::DrawFlags() const {
    UINT flags = DT_NOPREFIX | DT_EXPANDTABS;
    if (alignment_ == TextAlignment::Right) flags |= DT_RIGHT;
    else if (alignment_ == TextAlignment::Center) flags |= DT_CENTER;
    return flags;
}

void Label::AdjustSize() {
    if (!autoSize_ || !hwnd_) return;
    HDC dc = GetDC(hwnd_);
    HGDIOBJ old = SelectObject(dc, font_.Handle());
    std::wstring text = ToWide(caption_);
    RECT r{0, 0, 0, 0};
    DrawTextW(dc, text.empty() ? L" " : text.c_str(), -1, &r, DrawFlags() | DT_CALCRECT);
    SelectObject(dc, old);
    ReleaseDC(hwnd_, dc);
    SetBounds(Left(), Top(), r.right - r.left, r.bottom - r.top);
}

void Label::Paint(HDC dc) {
    RECT client;
    GetClientRect(hwnd_, &client);
    FillRect(dc, &client, GetSysColorBrush(COLOR_BTNFACE));
    HGDIOBJ old = SelectObject(dc, font_.Handle());
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, font_.Color());
    std::wstring text = ToWide(caption_);
    RECT r = client;
    if (layout_ != TextLayout::Top) {
        RECT measure = client;
        DrawTextW(dc, text.c_str(), -1, &measure, DrawFlags() | DT_CALCRECT);
        int textHeight = measure.bottom - measure.top;
        int spare = (client.bottom - client.top) - textHeight;
        r.top += layout_ == TextLayout::Center ? spare / 2 : spare;
    }
    DrawTextW(dc, text.c_str(), -1, &r, DrawFlags());
    SelectObject(dc, old);
}

LRESULT Label::HandleMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(hwnd, &ps);
        Paint(dc);
        EndPaint(hwnd, &ps);
        return 0;
    }
    case WM_ERASEBKGND:
        return 1;
    case WM_SETFONT:
        return 0;  // the label draws with its own Font
    case WM_NCHITTEST:
        // Without a click handler the label lets the mouse through to the form.
        return OnClick ? HTCLIENT : HTTRANSPARENT;
    case WM_SETCURSOR:
        if (handCursor_) {
            SetCursor(LoadCursorW(nullptr, IDC_HAND));
            return TRUE;
        }
        break;
    case WM_LBUTTONUP:
        if (OnClick) OnClick(*this);
        return 0;
    }
    return DefWindowProcW(hwnd, msg, wParam, lParam);
}

bool Label::SetProperty(const std::wstring& key, const std::wstring& value) {
    if (key == L"Caption") {
        SetCaption(ToText(ParseString(value)));
    } else if (key == L"Alignment") {
        if (value == L"Left") SetAlignment(TextAlignment::Left);
        else if (value == L"Right") SetAlignment(TextAlignment::Right);
        else if (value == L"Center") SetAlignment(TextAlignment::Center);
        else throw DesignError(L"unknown alignment " + value);
    } else if (key == L"Layout") {
        if (value == L"Top") SetLayout(TextLayout::Top);
        else if (value == L"Center") SetLayout(TextLayout::Center);
        else if (value == L"Bottom") SetLayout(TextLayout::Bottom);
        else throw DesignError(L"unknown layout " + value);
    } else if (key == L"AutoSize") {
        SetAutoSize(ParseBool(value));
    } else if (key == L"HandCursor") {
        SetHandCursor(ParseBool(value));
    } else {
        return Control::SetProperty(key, value);
    }
    return true;
}

bool Label::BindEvent(const std::wstring& event, NotifyEvent handler) {
    if (event != L"OnClick") return false;
    OnClick = std::move(handler);
    return true;
}

}  // namespace quindara::ui
