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

namespace quindara::testing {

inline std::wstring W(const Text& t) { return std::wstring(t.begin(), t.end()); }

// Handles everything waiting, a few times over, so that messages posted by
// the handlers of earlier ones (a release, a repaint) are handled too.
inline void Pump() {
    for (int round = 0; round < 5; ++round) {
        ui::Application::Instance().ProcessMessages();
        Sleep(10);
    }
}

// The application with its main window, made once for the whole run.
inline app::TForm1& MainWindow() {
    static bool made = false;
    if (!made) {
        made = true;
        ui::Application& application = ui::Application::Instance();
        application.Initialize();
        application.SetMainFormOnTaskBar(true);
        application.SetTitle(u"Quindara");
        application.CreateForm(app::Form1);
        app::Form1->Show();
        Pump();
    }
    return *app::Form1;
}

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

// A copy of a window's client area as it is on screen.
struct Pixels {
    int width = 0;
    int height = 0;
    std::vector<COLORREF> data;

    COLORREF At(int x, int y) const { return data[static_cast<size_t>(y) * width + x]; }

    void SaveBmp(const std::string& path) const {
        const int stride = (width * 3 + 3) & ~3;
        BITMAPFILEHEADER file{};
        BITMAPINFOHEADER info{};
        info.biSize = sizeof info;
        info.biWidth = width;
        info.biHeight = -height;
        info.biPlanes = 1;
        info.biBitCount = 24;
        info.biCompression = BI_RGB;
        file.bfType = 0x4D42;
        file.bfOffBits = sizeof file + sizeof info;
        file.bfSize = file.bfOffBits + static_cast<DWORD>(stride * height);
        std::FILE* f = std::fopen(path.c_str(), "wb");
        if (!f) return;
        std::fwrite(&file, sizeof file, 1, f);
        std::fwrite(&info, sizeof info, 1, f);
        std::vector<unsigned char> line(static_cast<size_t>(stride), 0);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const COLORREF c = At(x, y);
                line[static_cast<size_t>(x) * 3 + 0] = GetBValue(c);
                line[static_cast<size_t>(x) * 3 + 1] = GetGValue(c);
                line[static_cast<size_t>(x) * 3 + 2] = GetRValue(c);
            }
            std::fwrite(line.data(), 1, line.size(), f);
        }
        std::fclose(f);
    }
};

// Reads a device context's pixels through a 32-bit DIB.
inline Pixels ReadPixels(HDC source, int width, int height) {
    Pixels pixels;
    pixels.width = width;
    pixels.height = height;
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HDC memory = CreateCompatibleDC(source);
    HBITMAP bitmap = CreateDIBSection(memory, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ old = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, width, height, source, 0, 0, SRCCOPY);
    GdiFlush();
    const auto* raw = static_cast<const std::uint32_t*>(bits);
    pixels.data.resize(static_cast<size_t>(width) * height);
    for (size_t i = 0; i < pixels.data.size(); ++i) {
        const std::uint32_t v = raw[i];
        pixels.data[i] = RGB((v >> 16) & 0xFF, (v >> 8) & 0xFF, v & 0xFF);
    }
    SelectObject(memory, old);
    DeleteObject(bitmap);
    DeleteDC(memory);
    return pixels;
}

// The client area of a window as it shows now, after a full repaint.
inline Pixels CaptureClient(HWND hwnd) {
    RedrawWindow(hwnd, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN | RDW_ERASE);
    Pump();
    RECT client;
    GetClientRect(hwnd, &client);
    HDC dc = GetDC(hwnd);
    Pixels pixels = ReadPixels(dc, client.right, client.bottom);
    ReleaseDC(hwnd, dc);
    return pixels;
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
    Pixels pixels = ReadPixels(memory, size, size);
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
