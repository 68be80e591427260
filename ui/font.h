// A control's font: face, character height, style and colour, and the GDI
// font made from them. Each control that owns a Font owns its HFONT; a
// change makes a new HFONT, hands it to the control (OnChange) and only then
// deletes the old one, so a window never holds a deleted font.
//
// Heights are pixels at 96 pixels per inch (negative: character height, as
// LOGFONT has it). Windows scale themselves to the display's density by
// scaling positions and font sizes together, so the conversion between
// points and pixels stays at that base: size 10 <-> height -13.
#pragma once

#include <windows.h>

#include <functional>
#include <string>

#include "form/form_controls.h"

namespace quindara::ui {

class Font {
public:
    Font(std::wstring name = L"Tahoma", int height = -13, FontStyles style = 0);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    const std::wstring& Name() const { return name_; }
    void SetName(std::wstring name);
    int Height() const { return height_; }
    void SetHeight(int height);
    // Whole points: -Height * 72 / 96, rounded (-13 gives 10).
    int Size() const;
    // Height becomes -(points * 96 / 72), rounded (10 gives -13).
    void SetSize(int points);
    FontStyles Style() const { return style_; }
    void SetStyle(FontStyles style);
    COLORREF Color() const { return color_; }
    void SetColor(COLORREF color);

    // The GDI font, made on first use and kept until the next change.
    HFONT Handle();

    // Called after every change, with Handle() already invalidated.
    std::function<void()> OnChange;

private:
    void Changed();

    std::wstring name_;
    int height_;
    FontStyles style_;
    COLORREF color_ = GetSysColor(COLOR_WINDOWTEXT);
    HFONT handle_ = nullptr;
};

}  // namespace quindara::ui
