// What the about box's tests share: the real main window and about box in
// this process, message pumping, text measurement by plain GDI (independent
// of the labels' own sizing), and pixel captures of what is on screen.
#pragma once

#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "about_form.h"
#include "application.h"
#include "main_form.h"
#include "main_form_test_support.h"
#include "pixels.h"

namespace quindara::testing {

// Chooses Info as the menu does: WM_COMMAND with the item's command id.
inline void ChooseInfo() {
    app::TForm1& main = MainWindow();
    SendMessageW(main.Handle(), WM_COMMAND, MAKEWPARAM(main.About1.CommandId(), 0), 0);
    Pump();
}

// Opens the about box as the main window would at the given density.
inline app::TAboutForm* OpenAboutAt(int ppi) {
    MainWindow();
    app::CurrentPpi = ppi;
    ChooseInfo();
    return app::AboutForm;
}

// Closes an open about box and lets its release run.
inline void CloseAbout() {
    if (app::AboutForm) {
        app::AboutForm->Close();
        Pump();
    }
}

// A label's place inside its form's client area, read from the window itself.
inline RECT PlaceInParent(HWND control) {
    RECT r;
    GetWindowRect(control, &r);
    MapWindowPoints(nullptr, GetParent(control), reinterpret_cast<POINT*>(&r), 2);
    return r;
}

// Size of a text drawn in Tahoma of the given character height, by GDI.
inline SIZE MeasureText(const std::wstring& text, int fontHeight) {
    HDC dc = GetDC(nullptr);
    HFONT font = CreateFontW(fontHeight, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                             CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, L"Tahoma");
    HGDIOBJ old = SelectObject(dc, font);
    RECT r{0, 0, 0, 0};
    DrawTextW(dc, text.c_str(), -1, &r, DT_CALCRECT | DT_NOPREFIX | DT_EXPANDTABS);
    SelectObject(dc, old);
    DeleteObject(font);
    ReleaseDC(nullptr, dc);
    return SIZE{r.right - r.left, r.bottom - r.top};
}

// m * n / d rounded to the nearest whole number, halves away from zero, for
// non-negative operands.
inline int RoundedRatio(int m, int n, int d) { return (2 * m * n + d) / (2 * d); }

// The client area of a window as it shows now, after a full repaint.
inline Pixels CaptureAfterRepaint(HWND hwnd) {
    RedrawWindow(hwnd, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN | RDW_ERASE);
    Pump();
    return CaptureClient(hwnd);
}

// An icon of the program's resources drawn by plain GDI on the button-face
// colour, at the size asked for: what the box should show in its place.
inline Pixels ReferenceIcon(const wchar_t* name, int size) {
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, size, size);
    HGDIOBJ old = SelectObject(memory, bitmap);
    RECT all{0, 0, size, size};
    FillRect(memory, &all, GetSysColorBrush(COLOR_BTNFACE));
    HICON icon = static_cast<HICON>(LoadImageW(GetModuleHandleW(nullptr), name, IMAGE_ICON, size, size, 0));
    if (icon) {
        DrawIconEx(memory, 0, 0, icon, 0, 0, 0, nullptr, DI_NORMAL);
        DestroyIcon(icon);
    }
    Pixels pixels = ReadDc(memory, size, size);
    SelectObject(memory, old);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    return pixels;
}

// Where pictures for looking at by eye go; empty: nowhere.
inline std::string SnapshotDir() {
    const char* dir = std::getenv("ABOUT_SNAPSHOT_DIR");
    return dir ? dir : "";
}

}  // namespace quindara::testing
