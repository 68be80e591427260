// A small drawing surface over a device context: a brush colour for fills, a
// font given by face, size in points, style and colour for texts, and the few
// operations the windows paint with. The canvas does not own the DC; the
// fonts it creates are its own and are released when it goes away, after the
// DC's original font has been selected back.
#pragma once

#include <windows.h>

#include <map>
#include <string>
#include <tuple>

#include "form/form_controls.h"  // FontStyles
#include "numbers/real.h"          // Text, TextView

namespace quindara::ui {

// Colour values as the windows use them: 0x00BBGGRR.
constexpr COLORREF kColorBlack = RGB(0, 0, 0);
constexpr COLORREF kColorWhite = RGB(255, 255, 255);
constexpr COLORREF kColorGray = RGB(128, 128, 128);
constexpr COLORREF kColorSilver = RGB(192, 192, 192);

struct FontSpec {
    std::wstring face = L"Tahoma";
    int size = 10;  // points
    FontStyles style = 0;
    COLORREF color = kColorBlack;
};

class Canvas {
public:
    // fontPpi converts the font's size in points to pixels: height =
    // -MulDiv(size, fontPpi, 72), so 10 points at 96 are 13 pixels.
    Canvas(HDC dc, int fontPpi, FontSpec font = {});
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    HDC Handle() const { return dc_; }
    int FontPpi() const { return fontPpi_; }

    COLORREF BrushColor() const { return brushColor_; }
    void SetBrushColor(COLORREF color) { brushColor_ = color; }

    const FontSpec& Font() const { return font_; }
    void SetFont(const FontSpec& font) { font_ = font; }
    int FontSize() const { return font_.size; }
    void SetFontSize(int points) { font_.size = points; }
    COLORREF FontColor() const { return font_.color; }
    void SetFontColor(COLORREF color) { font_.color = color; }
    void SetFontFace(const std::wstring& face) { font_.face = face; }
    void SetFontStyle(FontStyles style) { font_.style = style; }

    // Fills rect with the brush colour (right and bottom edges excluded).
    void FillRect(const RECT& rect);
    // Draws text with its top-left corner at (x, y), not clipped; the text's
    // background is the brush colour.
    void TextAt(int x, int y, TextView text);
    // As TextAt, but nothing outside rect is touched.
    void TextRect(const RECT& rect, int x, int y, TextView text);
    // Draws the icon at (x, y) in the given size (0: the icon's own size).
    void DrawIcon(int x, int y, HICON icon, int width = 0, int height = 0);
    // The extent of text in the current font.
    SIZE TextExtent(TextView text);

    // Pixel height of a size in points at the given density.
    static int FontHeightForSize(int points, int ppi);

private:
    void PrepareText();
    HFONT FontHandle();

    HDC dc_;
    int fontPpi_;
    FontSpec font_;
    COLORREF brushColor_ = kColorWhite;
    HGDIOBJ originalFont_ = nullptr;
    // Fonts made so far, kept for the canvas's life: a grid paint switches
    // between two sizes per cell, and creating a font per cell would be waste.
    std::map<std::tuple<std::wstring, int, FontStyles>, HFONT> fonts_;
};

}  // namespace quindara::ui
