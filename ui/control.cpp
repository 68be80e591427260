#include "control.h"

#include <cstdlib>
#include <cwchar>
#include <numeric>
#include <vector>

#include "design_text.h"

namespace quindara::ui {

namespace {
constexpr wchar_t kControlProperty[] = L"Quindara.Control";

// value * num / den rounded to the nearest whole number, halves away from
// zero, as MulDiv rounds.
int ScaledRounded(int value, long long num, long long den) {
    const long long product = static_cast<long long>(value) * num;
    const long long magnitude = (std::llabs(product) * 2 + den) / (2 * den);
    return static_cast<int>(product < 0 ? -magnitude : magnitude);
}
}  // namespace

Control::Control(std::wstring name) : Component(std::move(name)) {
    font_.OnChange = [this] { FontChanged(); };
}

Control::~Control() {
    if (hwnd_ && IsWindow(hwnd_)) RemovePropW(hwnd_, kControlProperty);
}

Control* Control::FromHandle(HWND hwnd) {
    return hwnd ? static_cast<Control*>(GetPropW(hwnd, kControlProperty)) : nullptr;
}

void Control::CreateHandle(HWND parent, int id) {
    hwnd_ = CreateWindowHandle(parent, id);
    if (!hwnd_) {
        const DWORD error = GetLastError();
        throw DesignError(L"cannot create the window of " + Name() + L" (system error " + std::to_wstring(error) + L")");
    }
    SetPropW(hwnd_, kControlProperty, this);
    SendMessageW(hwnd_, WM_SETFONT, reinterpret_cast<WPARAM>(font_.Handle()), FALSE);
}

bool Control::HasFocus() const {
    HWND focus = GetFocus();
    return focus && (focus == hwnd_ || IsChild(hwnd_, focus));
}

// Windows leaves the focus with nobody (a disabled control) or with the
// parent (a hidden one); either way typed keys would go nowhere. Only a
// control of the active window can hold the focus, so an inactive form is
// never touched here (focusing a control would activate it); it finds its
// next tab stop itself when it is activated again.
void Control::PassFocusOn() {
    HWND next = GetNextDlgTabItem(GetParent(hwnd_), hwnd_, FALSE);
    ::SetFocus(next && next != hwnd_ ? next : GetAncestor(hwnd_, GA_ROOT));
}

void Control::SetEnabled(bool enabled) {
    const bool losesFocus = !enabled && HasFocus();
    EnableWindow(hwnd_, enabled);
    if (losesFocus) PassFocusOn();
}

void Control::SetVisible(bool visible) {
    if (GetVisible() == visible) return;
    const bool losesFocus = !visible && HasFocus();
    SetWindowPos(hwnd_, nullptr, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOREDRAW |
                     (visible ? SWP_SHOWWINDOW : SWP_HIDEWINDOW));
    // What the control covered or uncovers is painted with the next cycle.
    RECT area{left_, top_, left_ + width_, top_ + height_};
    InvalidateRect(GetParent(hwnd_), &area, TRUE);
    if (visible) InvalidateRect(hwnd_, nullptr, TRUE);
    if (losesFocus) PassFocusOn();
}

bool Control::SetProperty(const std::wstring& key, const std::wstring& value) {
    if (key == L"Bounds") {
        std::vector<int> v = ParseIntList(value);
        if (v.size() != 4) throw DesignError(L"Bounds needs left, top, width, height: " + value);
        SetBounds(v[0], v[1], v[2], v[3]);
    } else if (key == L"Visible") {
        SetVisible(ParseBool(value));
    } else if (key == L"Enabled") {
        SetEnabled(ParseBool(value));
    } else if (key == L"TabStop") {
        SetTabStop(ParseBool(value));
    } else if (key == L"TabOrder") {
        tabOrder_ = ParseInt(value);
    } else if (key == L"Anchors") {
        Anchors anchors = 0;
        for (const std::wstring& side : ParseNameList(value)) {
            if (side == L"Left") anchors |= akLeft;
            else if (side == L"Top") anchors |= akTop;
            else if (side == L"Right") anchors |= akRight;
            else if (side == L"Bottom") anchors |= akBottom;
            else throw DesignError(L"unknown anchor " + side);
        }
        SetAnchors(anchors);
    } else if (key == L"FontName") {
        font_.SetName(ParseString(value));
    } else if (key == L"FontHeight") {
        font_.SetHeight(ParseInt(value));
    } else if (key == L"FontStyle") {
        FontStyles style = 0;
        for (const std::wstring& flag : ParseNameList(value)) {
            if (flag == L"Bold") style |= fsBold;
            else if (flag == L"Italic") style |= fsItalic;
            else if (flag == L"Underline") style |= fsUnderline;
            else if (flag == L"StrikeOut") style |= fsStrikeOut;
            else throw DesignError(L"unknown font style " + flag);
        }
        font_.SetStyle(style);
    } else if (key == L"FontColor") {
        font_.SetColor(static_cast<COLORREF>(ParseInt(value)));
    } else {
        return false;
    }
    return true;
}

void Control::SetBounds(int left, int top, int width, int height) {
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    MoveWindow(hwnd_, left, top, width, height + ExtraWindowHeight(), TRUE);
    if (!scaling_) RememberMargins();
}

void Control::SetTabStop(bool tabStop) {
    LONG style = GetWindowLongW(hwnd_, GWL_STYLE);
    SetWindowLongW(hwnd_, GWL_STYLE, tabStop ? (style | WS_TABSTOP) : (style & ~WS_TABSTOP));
}

void Control::SetAnchors(Anchors anchors) {
    anchors_ = anchors;
    RememberMargins();
}

void Control::UseParentFont(HFONT parentFont) {
    ownsFont_ = false;
    SendMessageW(hwnd_, WM_SETFONT, reinterpret_cast<WPARAM>(parentFont), TRUE);
}

void Control::FontChanged() {
    if (!hwnd_) return;
    ownsFont_ = true;
    SendMessageW(hwnd_, WM_SETFONT, reinterpret_cast<WPARAM>(font_.Handle()), TRUE);
}

void Control::RememberMargins(int clientWidth, int clientHeight) {
    // Measured at the present scale, kept at the design scale. At a scale
    // of zero every place is nothing and tells nothing of the design.
    if (scaleNum_ == 0) return;
    rightMargin_ = ScaledRounded(clientWidth - (left_ + width_), scaleDen_, scaleNum_);
    bottomMargin_ = ScaledRounded(clientHeight - (top_ + height_), scaleDen_, scaleNum_);
}

void Control::RememberMargins() {
    RECT client{};
    if (!hwnd_ || !GetClientRect(GetParent(hwnd_), &client)) return;
    RememberMargins(client.right, client.bottom);
}

void Control::ParentResized(int clientWidth, int clientHeight) {
    if (!(anchors_ & (akRight | akBottom))) return;
    const int rightMargin = ScaledRounded(rightMargin_, scaleNum_, scaleDen_);
    const int bottomMargin = ScaledRounded(bottomMargin_, scaleNum_, scaleDen_);
    int left = left_, top = top_, width = width_, height = height_;
    if (anchors_ & akRight) {
        if (anchors_ & akLeft) width = clientWidth - rightMargin - left;
        else left = clientWidth - rightMargin - width;
    }
    if (anchors_ & akBottom) {
        if (anchors_ & akTop) height = clientHeight - bottomMargin - top;
        else top = clientHeight - bottomMargin - height;
    }
    left_ = left;
    top_ = top;
    width_ = width < 0 ? 0 : width;
    height_ = height < 0 ? 0 : height;
    MoveWindow(hwnd_, left_, top_, width_, height_ + ExtraWindowHeight(), TRUE);
}

void Control::ScaleBy(int m, int d, bool scaleFont) {
    scaling_ = true;
    SetBounds(MulDiv(left_, m, d), MulDiv(top_, m, d), MulDiv(width_, m, d), MulDiv(height_, m, d));
    scaling_ = false;
    if (d != 0) {
        scaleNum_ *= m;
        scaleDen_ *= d;
        if (scaleDen_ < 0) {
            scaleNum_ = -scaleNum_;
            scaleDen_ = -scaleDen_;
        }
        const long long common = std::gcd(scaleNum_, scaleDen_);
        scaleNum_ /= common;
        scaleDen_ /= common;
    }
    if (scaleFont && ownsFont_) font_.SetSize(MulDiv(font_.Size(), m, d));
}

}  // namespace quindara::ui
