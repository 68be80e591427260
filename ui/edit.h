// A single-line edit field. Its font is its own, so making one field bold
// touches no other; a read-only field keeps the white field colour.
#pragma once

#include "control.h"

namespace quindara::ui {

class Edit : public Control, public EditControl {
public:
    explicit Edit(std::wstring name) : Control(std::move(name)) {}

    Text GetText() const override;
    void SetText(const Text& text) override;
    FontStyles GetFontStyle() const override { return font_.Style(); }
    void SetFontStyle(FontStyles style) override { font_.SetStyle(style); }
    bool GetReadOnly() const override { return (GetWindowLongW(hwnd_, GWL_STYLE) & ES_READONLY) != 0; }
    void SetReadOnly(bool readOnly) override { SendMessageW(hwnd_, EM_SETREADONLY, readOnly, 0); }
    void SetFocus() override { ::SetFocus(hwnd_); }

    bool SetProperty(const std::wstring& key, const std::wstring& value) override;
    HBRUSH HandleCtlColor(HDC dc) override;

protected:
    HWND CreateWindowHandle(HWND parent, int id) override;
};

}  // namespace quindara::ui
