// The status line along the form's bottom edge: one panel reaching the right
// edge, a size grip, and a height of its own (the form places it, so the
// common control's automatic sizing is off).
#pragma once

#include <windows.h>
#include <commctrl.h>

#include "control.h"

namespace quindara::ui {

class StatusBar : public Control {
public:
    explicit StatusBar(std::wstring name) : Control(std::move(name)) {}

    Text PanelText(int panel) const;
    void SetPanelText(int panel, const Text& text);
    // The panel's design width; being the last panel it still reaches the right edge.
    int PanelWidth() const { return panelWidth_; }
    void SetHeight(int height);
    bool SizeGrip() const { return (GetWindowLongW(hwnd_, GWL_STYLE) & SBARS_SIZEGRIP) != 0; }

    bool SetProperty(const std::wstring& key, const std::wstring& value) override;
    // Keeps to the bottom edge at the full width.
    void ParentResized(int clientWidth, int clientHeight) override;

protected:
    HWND CreateWindowHandle(HWND parent, int id) override;

private:
    // Along the bottom edge of a client area of that size, the full width.
    void Place(int clientWidth, int clientHeight, int height);

    int panelWidth_ = 80;
};

}  // namespace quindara::ui
