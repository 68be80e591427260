// A push button with a click event.
#pragma once

#include "control.h"

namespace quindara::ui {

class Button : public Control, public ButtonControl {
public:
    explicit Button(std::wstring name) : Control(std::move(name)) {}

    bool GetEnabled() const override { return Control::GetEnabled(); }
    void SetEnabled(bool enabled) override { Control::SetEnabled(enabled); }
    void SetCaption(const Text& caption);
    Text GetCaption() const;
    // As if the user had clicked it.
    void Click() { SendMessageW(hwnd_, BM_CLICK, 0, 0); }

    bool SetProperty(const std::wstring& key, const std::wstring& value) override;
    bool BindEvent(const std::wstring& event, NotifyEvent handler) override;
    void HandleCommand(WORD notification) override;
    NotifyEvent OnClick;

protected:
    HWND CreateWindowHandle(HWND parent, int id) override;
};

}  // namespace quindara::ui
