// An icon that owns its Windows icon handle: it takes a handle (as
// LoadImageW returns it), destroys it when it is replaced or when the icon
// goes away, and draws itself at its own size. An icon without a handle
// draws nothing.
#pragma once

#include <windows.h>

namespace quindara::ui {

class Icon {
public:
    Icon() = default;
    ~Icon() { SetHandle(nullptr); }
    Icon(const Icon&) = delete;
    Icon& operator=(const Icon&) = delete;

    HICON Handle() const { return handle_; }
    void SetHandle(HICON handle) {
        if (handle_ == handle) return;
        if (handle_) DestroyIcon(handle_);
        handle_ = handle;
    }
    bool Empty() const { return handle_ == nullptr; }

    // The size of the icon's image, 0 x 0 without a handle.
    SIZE Size() const {
        SIZE size{0, 0};
        ICONINFO info{};
        if (!handle_ || !GetIconInfo(handle_, &info)) return size;
        BITMAP bitmap{};
        HBITMAP measured = info.hbmColor ? info.hbmColor : info.hbmMask;
        if (GetObjectW(measured, sizeof bitmap, &bitmap)) {
            size.cx = bitmap.bmWidth;
            // A monochrome icon keeps its AND and XOR masks one above the other.
            size.cy = info.hbmColor ? bitmap.bmHeight : bitmap.bmHeight / 2;
        }
        if (info.hbmColor) DeleteObject(info.hbmColor);
        if (info.hbmMask) DeleteObject(info.hbmMask);
        return size;
    }

    // Draws the icon at its own size with its top-left corner at (x, y).
    void Draw(HDC dc, int x, int y) const {
        if (handle_) DrawIconEx(dc, x, y, handle_, 0, 0, 0, nullptr, DI_NORMAL);
    }

private:
    HICON handle_ = nullptr;
};

}  // namespace quindara::ui
