// A tooltip for one control: the text shows when the pointer rests on the
// control. The tooltip window is owned by the control's form, so it goes
// with the form; the object destroys it earlier if it goes first.
#pragma once

#include <windows.h>

#include <commctrl.h>

#include <string>

namespace quindara::ui {

class ToolTip {
public:
    ToolTip() = default;
    ~ToolTip() { Remove(); }
    ToolTip(const ToolTip&) = delete;
    ToolTip& operator=(const ToolTip&) = delete;

    HWND Handle() const { return tip_; }
    const std::wstring& Text() const { return text_; }

    // Shows text for the control; the tooltip watches the control's mouse
    // messages itself, so the control needs no help.
    void Attach(HWND form, HWND control, std::wstring text) {
        Remove();
        text_ = std::move(text);
        tip_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX,
                               CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, form, nullptr,
                               GetModuleHandleW(nullptr), nullptr);
        if (!tip_) return;
        TTTOOLINFOW info{};
        info.cbSize = sizeof info;
        info.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
        info.hwnd = form;
        info.uId = reinterpret_cast<UINT_PTR>(control);
        info.lpszText = text_.data();
        SendMessageW(tip_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&info));
    }

    void Remove() {
        if (tip_ && IsWindow(tip_)) DestroyWindow(tip_);
        tip_ = nullptr;
    }

private:
    HWND tip_ = nullptr;
    std::wstring text_;
};

}  // namespace quindara::ui
