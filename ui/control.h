// A child window of a form: its place and size, visibility, anchors, tab
// order and font. Standard controls (edit, button, combo box, status bar)
// keep Windows' own window procedure; the form hands their WM_COMMAND and
// WM_CTLCOLOR* back to this wrapper, found through a window property.
#pragma once

#include <windows.h>

#include <string>

#include "component.h"
#include "font.h"

namespace quindara::ui {

enum Anchor : unsigned { akLeft = 1u, akTop = 2u, akRight = 4u, akBottom = 8u };
using Anchors = unsigned;

class Control : public Component {
public:
    explicit Control(std::wstring name);
    ~Control() override;

    HWND Handle() const { return hwnd_; }
    static Control* FromHandle(HWND hwnd);

    // Makes the window as a child of parent, then applies the font.
    void CreateHandle(HWND parent, int id);

    // Applies one line of a form design ("Key = value"). False for a key
    // this kind of control does not know.
    virtual bool SetProperty(const std::wstring& key, const std::wstring& value);

    int Left() const { return left_; }
    int Top() const { return top_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    void SetBounds(int left, int top, int width, int height);

    bool GetVisible() const { return (GetWindowLongW(hwnd_, GWL_STYLE) & WS_VISIBLE) != 0; }
    // Shown or hidden without an immediate repaint: the area is invalidated
    // and painted with the next paint cycle, so that a command that swaps
    // several controls repaints once.
    void SetVisible(bool visible);
    bool GetEnabled() const { return IsWindowEnabled(hwnd_) != FALSE; }
    // A control that loses the keyboard focus by being disabled or hidden
    // hands it to the next tab stop, so that keys still reach the form.
    void SetEnabled(bool enabled);
    bool GetTabStop() const { return (GetWindowLongW(hwnd_, GWL_STYLE) & WS_TABSTOP) != 0; }
    void SetTabStop(bool tabStop);
    // Position in the form's tab order; the form arranges the z-order by it.
    int TabOrder() const { return tabOrder_; }
    Anchors GetAnchors() const { return anchors_; }
    void SetAnchors(Anchors anchors);

    // The control's own font. ParentFont controls use the form's HFONT until
    // their font is changed, then own one.
    Font& GetFont() { return font_; }
    bool OwnsFont() const { return ownsFont_; }
    void UseParentFont(HFONT parentFont);

    // Hands back what the parent receives on the control's behalf.
    virtual void HandleCommand(WORD notification) { (void)notification; }
    virtual HBRUSH HandleCtlColor(HDC dc) { (void)dc; return nullptr; }

    // Follows the anchors when the parent's client area changes size.
    virtual void ParentResized(int clientWidth, int clientHeight);
    // Records the distances to the right and bottom edges of a client area
    // of the given size, which the anchors keep. The form gives its design
    // size once the control has its design place; a place set later is
    // measured against the parent's client area as it is then.
    void RememberMargins(int clientWidth, int clientHeight);
    void RememberMargins();
    // Multiplies place and size by m/d and the font size, if its own, too.
    // The anchors' margins are kept at the design scale and multiplied
    // afresh from it, so that rounding never builds up over many scalings.
    virtual void ScaleBy(int m, int d, bool scaleFont);

protected:
    virtual HWND CreateWindowHandle(HWND parent, int id) = 0;
    virtual void FontChanged();

    HWND hwnd_ = nullptr;
    Font font_;
    bool ownsFont_ = true;

    // Extra height the window has below the design height (a combo box's list).
    virtual int ExtraWindowHeight() const { return 0; }

private:

    int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    int tabOrder_ = -1;
    Anchors anchors_ = akLeft | akTop;
    // Margins at the design scale, and the scale the place now has against
    // the design (a reduced fraction).
    int rightMargin_ = 0, bottomMargin_ = 0;
    long long scaleNum_ = 1, scaleDen_ = 1;
    bool scaling_ = false;

    bool HasFocus() const;
    void PassFocusOn();
};

}  // namespace quindara::ui
