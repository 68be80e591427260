// A drop-down list: the user picks an item and never types a text. It can
// read right to left on its own, whatever the form does. With AutoComplete
// on, keys typed in quick succession search item prefixes; with it off,
// Windows' own first-letter selection applies.
#pragma once

#include <vector>

#include "control.h"

namespace quindara::ui {

class ComboBox : public Control, public ComboBoxControl {
public:
    explicit ComboBox(std::wstring name) : Control(std::move(name)) {}

    int GetItemIndex() const override { return static_cast<int>(SendMessageW(hwnd_, CB_GETCURSEL, 0, 0)); }
    void SetItemIndex(int index) { SendMessageW(hwnd_, CB_SETCURSEL, static_cast<WPARAM>(index), 0); }
    Text GetText() const override;
    bool GetVisible() const override { return Control::GetVisible(); }
    void SetVisible(bool visible) override { Control::SetVisible(visible); }

    int ItemCount() const { return static_cast<int>(SendMessageW(hwnd_, CB_GETCOUNT, 0, 0)); }
    void AddItem(const Text& item);
    void ClearItems() { SendMessageW(hwnd_, CB_RESETCONTENT, 0, 0); }
    bool RightToLeft() const;
    void SetRightToLeft(bool rightToLeft);
    bool AutoComplete() const { return autoComplete_; }
    void SetAutoComplete(bool on) { autoComplete_ = on; }

    bool SetProperty(const std::wstring& key, const std::wstring& value) override;
    bool BindEvent(const std::wstring& event, NotifyEvent handler) override;
    void HandleCommand(WORD notification) override;
    NotifyEvent OnChange;

protected:
    HWND CreateWindowHandle(HWND parent, int id) override;
    int ExtraWindowHeight() const override { return 160; }
    void FontChanged() override;

private:
    static LRESULT CALLBACK KeyProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                    DWORD_PTR self);
    bool SearchPrefix(wchar_t typed);
    void FitSelectionHeight();

    bool autoComplete_ = true;
    std::wstring prefix_;
    LONG lastKeyTime_ = 0;
};

}  // namespace quindara::ui
