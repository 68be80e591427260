#include "canvas.h"

namespace quindara::ui {

Canvas::Canvas(HDC dc, int fontPpi, FontSpec font) : dc_(dc), fontPpi_(fontPpi > 0 ? fontPpi : 96), font_(std::move(font)) {}

Canvas::~Canvas() {
    if (originalFont_) SelectObject(dc_, originalFont_);
    for (auto& entry : fonts_) DeleteObject(entry.second);
}

int Canvas::FontHeightForSize(int points, int ppi) { return -MulDiv(points, ppi, 72); }

HFONT Canvas::FontHandle() {
    const auto key = std::make_tuple(font_.face, font_.size, font_.style);
    auto found = fonts_.find(key);
    if (found != fonts_.end()) return found->second;
    HFONT font = CreateFontW(FontHeightForSize(font_.size, fontPpi_), 0, 0, 0,
                             (font_.style & fsBold) ? FW_BOLD : FW_NORMAL, (font_.style & fsItalic) ? TRUE : FALSE,
                             (font_.style & fsUnderline) ? TRUE : FALSE, (font_.style & fsStrikeOut) ? TRUE : FALSE,
                             DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH,
                             font_.face.c_str());
    fonts_.emplace(key, font);
    return font;
}

void Canvas::PrepareText() {
    HGDIOBJ previous = SelectObject(dc_, FontHandle());
    if (!originalFont_) originalFont_ = previous;
    SetTextColor(dc_, font_.color);
    // The text's cells are laid on the brush colour, as a fill would be.
    SetBkMode(dc_, OPAQUE);
    SetBkColor(dc_, brushColor_);
    SetTextAlign(dc_, TA_LEFT | TA_TOP | TA_NOUPDATECP);
}

void Canvas::FillRect(const RECT& rect) {
    // ExtTextOut with no text is the cheapest solid fill GDI has; no brush
    // object is created per cell.
    SetBkColor(dc_, brushColor_);
    ExtTextOutW(dc_, 0, 0, ETO_OPAQUE, &rect, nullptr, 0, nullptr);
}

void Canvas::TextAt(int x, int y, TextView text) {
    PrepareText();
    ExtTextOutW(dc_, x, y, 0, nullptr, reinterpret_cast<const wchar_t*>(text.data()), static_cast<UINT>(text.size()),
                nullptr);
}

void Canvas::TextRect(const RECT& rect, int x, int y, TextView text) {
    PrepareText();
    ExtTextOutW(dc_, x, y, ETO_CLIPPED | ETO_OPAQUE, &rect, reinterpret_cast<const wchar_t*>(text.data()),
                static_cast<UINT>(text.size()), nullptr);
}

void Canvas::DrawIcon(int x, int y, HICON icon, int width, int height) {
    DrawIconEx(dc_, x, y, icon, width, height, 0, nullptr, DI_NORMAL);
}

SIZE Canvas::TextExtent(TextView text) {
    HGDIOBJ previous = SelectObject(dc_, FontHandle());
    if (!originalFont_) originalFont_ = previous;
    SIZE size{0, 0};
    GetTextExtentPoint32W(dc_, reinterpret_cast<const wchar_t*>(text.data()), static_cast<int>(text.size()), &size);
    return size;
}

}  // namespace quindara::ui
