#include "font.h"

namespace quindara::ui {

namespace {
constexpr int kBasePpi = 96;
constexpr int kPointsPerInch = 72;
}  // namespace

Font::Font(std::wstring name, int height, FontStyles style)
    : name_(std::move(name)), height_(height), style_(style) {}

Font::~Font() {
    if (handle_) DeleteObject(handle_);
}

void Font::SetName(std::wstring name) {
    name_ = std::move(name);
    Changed();
}

void Font::SetHeight(int height) {
    height_ = height;
    Changed();
}

int Font::Size() const {
    return MulDiv(height_ < 0 ? -height_ : height_, kPointsPerInch, kBasePpi);
}

void Font::SetSize(int points) {
    height_ = -MulDiv(points, kBasePpi, kPointsPerInch);
    Changed();
}

void Font::SetStyle(FontStyles style) {
    style_ = style;
    Changed();
}

void Font::SetColor(COLORREF color) {
    color_ = color;
    Changed();
}

HFONT Font::Handle() {
    if (!handle_) {
        LOGFONTW lf{};
        lf.lfHeight = height_;
        lf.lfWeight = (style_ & fsBold) ? FW_BOLD : FW_NORMAL;
        lf.lfItalic = (style_ & fsItalic) ? TRUE : FALSE;
        lf.lfUnderline = (style_ & fsUnderline) ? TRUE : FALSE;
        lf.lfStrikeOut = (style_ & fsStrikeOut) ? TRUE : FALSE;
        lf.lfCharSet = DEFAULT_CHARSET;
        lf.lfQuality = DEFAULT_QUALITY;
        lstrcpynW(lf.lfFaceName, name_.c_str(), LF_FACESIZE);
        handle_ = CreateFontIndirectW(&lf);
    }
    return handle_;
}

void Font::Changed() {
    HFONT old = handle_;
    handle_ = nullptr;
    if (OnChange) OnChange();
    if (old) DeleteObject(old);
}

}  // namespace quindara::ui
