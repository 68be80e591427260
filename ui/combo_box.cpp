#include "combo_box.h"

#include <commctrl.h>

#include "design_text.h"

namespace quindara::ui {

namespace {
// Keys further apart than this start a new search.
constexpr LONG kSearchPauseMs = 1000;
constexpr DWORD kRightToLeftStyles = WS_EX_RTLREADING | WS_EX_RIGHT | WS_EX_LEFTSCROLLBAR;
}  // namespace

HWND ComboBox::CreateWindowHandle(HWND parent, int id) {
    HWND hwnd = CreateWindowExW(0, L"COMBOBOX", L"", WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST,
                                0, 0, 0, 0, parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                                GetModuleHandleW(nullptr), nullptr);
    if (hwnd) SetWindowSubclass(hwnd, KeyProc, 1, reinterpret_cast<DWORD_PTR>(this));
    return hwnd;
}

Text ComboBox::GetText() const {
    int index = GetItemIndex();
    if (index < 0) return {};
    LRESULT length = SendMessageW(hwnd_, CB_GETLBTEXTLEN, static_cast<WPARAM>(index), 0);
    if (length == CB_ERR) return {};
    std::wstring text(static_cast<size_t>(length) + 1, L'\0');
    SendMessageW(hwnd_, CB_GETLBTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text.data()));
    text.resize(static_cast<size_t>(length));
    return ToText(text);
}

void ComboBox::AddItem(const Text& item) {
    SendMessageW(hwnd_, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(ToWide(item).c_str()));
}

bool ComboBox::RightToLeft() const {
    return (GetWindowLongW(hwnd_, GWL_EXSTYLE) & WS_EX_RTLREADING) != 0;
}

void ComboBox::SetRightToLeft(bool rightToLeft) {
    LONG ex = GetWindowLongW(hwnd_, GWL_EXSTYLE);
    SetWindowLongW(hwnd_, GWL_EXSTYLE, rightToLeft ? (ex | kRightToLeftStyles) : (ex & ~kRightToLeftStyles));
    InvalidateRect(hwnd_, nullptr, TRUE);
}

void ComboBox::FontChanged() {
    Control::FontChanged();
    FitSelectionHeight();
}

// The closed box is as high as the design says. Windows derives it from the
// selection field's item height plus a frame; some versions add to the
// height asked for. What the first box learns of that is used by the next,
// so each box usually needs one request.
void ComboBox::FitSelectionHeight() {
    static LRESULT learnedExcess = 0;
    LRESULT item = SendMessageW(hwnd_, CB_GETITEMHEIGHT, static_cast<WPARAM>(-1), 0);
    if (item == CB_ERR) return;
    LRESULT requested = item - learnedExcess;
    for (int attempt = 0; attempt < 3; ++attempt) {
        COMBOBOXINFO info{};
        info.cbSize = sizeof info;
        if (!GetComboBoxInfo(hwnd_, &info)) return;
        // The selection field sits inside equal edges above and below.
        int closedHeight = info.rcItem.bottom + info.rcItem.top;
        if (closedHeight == Height()) return;
        if (attempt > 0) learnedExcess += closedHeight - Height();
        requested += Height() - closedHeight;
        if (requested < 1) return;
        SendMessageW(hwnd_, CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), requested);
    }
}

void ComboBox::HandleCommand(WORD notification) {
    if (notification == CBN_SELCHANGE && OnChange) OnChange(*this);
}

bool ComboBox::SearchPrefix(wchar_t typed) {
    LONG now = GetMessageTime();
    if (now - lastKeyTime_ > kSearchPauseMs) prefix_.clear();
    lastKeyTime_ = now;
    prefix_ += typed;
    LRESULT found = SendMessageW(hwnd_, CB_FINDSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(prefix_.c_str()));
    if (found == CB_ERR) return true;
    if (found != GetItemIndex()) {
        SetItemIndex(static_cast<int>(found));
        SendMessageW(GetParent(hwnd_), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(hwnd_), CBN_SELCHANGE),
                     reinterpret_cast<LPARAM>(hwnd_));
    }
    return true;
}

LRESULT CALLBACK ComboBox::KeyProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR self) {
    auto* box = reinterpret_cast<ComboBox*>(self);
    if (msg == WM_CHAR && box->autoComplete_ && wParam >= L' ' && !SendMessageW(hwnd, CB_GETDROPPEDSTATE, 0, 0)) {
        box->SearchPrefix(static_cast<wchar_t>(wParam));
        return 0;
    }
    if (msg == WM_NCDESTROY) RemoveWindowSubclass(hwnd, KeyProc, 1);
    return DefSubclassProc(hwnd, msg, wParam, lParam);
}

bool ComboBox::SetProperty(const std::wstring& key, const std::wstring& value) {
    if (key == L"Items") {
        ClearItems();
        for (const std::wstring& item : ParseStringList(value)) AddItem(ToText(item));
    } else if (key == L"ItemIndex") {
        SetItemIndex(ParseInt(value));
    } else if (key == L"RightToLeft") {
        SetRightToLeft(ParseBool(value));
    } else if (key == L"AutoComplete") {
        SetAutoComplete(ParseBool(value));
    } else if (key == L"Bounds") {
        Control::SetProperty(key, value);
        FitSelectionHeight();
    } else {
        return Control::SetProperty(key, value);
    }
    return true;
}

bool ComboBox::BindEvent(const std::wstring& event, NotifyEvent handler) {
    if (event != L"OnChange") return false;
    OnChange = std::move(handler);
    return true;
}

}  // namespace quindara::ui
