// What the grid's tests share: a real top-level window holding the grid with
// the main window's cell painting, pixel captures of what is on screen, and a
// reference rendering of a text by plain GDI to compare the grid's text with.
#pragma once

#include <windows.h>

#include <cstdint>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "grid_drawing.h"
#include "pixels.h"
#include "string_grid.h"

namespace quindara::testing {

// Grid metrics as the main window derives them for one pixel density.
struct GridMetrics {
    int ppi;
    int rowHeight;
    int col0;
    int col1to3;
    int col4;
    int fontSize;  // the window font's size in points at that density
};

// 96 and 192 pixels per inch: 24/80/32/128 and 48/160/64/256, font 10 and 20.
inline const GridMetrics kMetrics96{96, 24, 32, 80, 128, 10};
inline const GridMetrics kMetrics192{192, 48, 64, 160, 256, 20};

// The box of the pixels inside area that differ from background.
struct Ink {
    bool any = false;
    int left = 0, top = 0, right = 0, bottom = 0;  // right and bottom exclusive
    COLORREF darkest = RGB(255, 255, 255);
};

inline int Luminance(COLORREF c) { return GetRValue(c) * 30 + GetGValue(c) * 59 + GetBValue(c) * 11; }

inline Ink FindInk(const Pixels& p, const RECT& area, COLORREF background) {
    Ink ink;
    for (int y = std::max<int>(area.top, 0); y < std::min<int>(area.bottom, p.height); ++y) {
        for (int x = std::max<int>(area.left, 0); x < std::min<int>(area.right, p.width); ++x) {
            const COLORREF c = p.At(x, y);
            if (c == background) continue;
            if (!ink.any) {
                ink = Ink{true, x, y, x + 1, y + 1, c};
            } else {
                ink.left = std::min(ink.left, x);
                ink.top = std::min(ink.top, y);
                ink.right = std::max(ink.right, x + 1);
                ink.bottom = std::max(ink.bottom, y + 1);
            }
            if (Luminance(c) < Luminance(ink.darkest)) ink.darkest = c;
        }
    }
    return ink;
}

// Where plain GDI puts the ink of text drawn at (0, 0) in the grid's face at
// the given size: the box is relative to the text's origin.
inline Ink ReferenceInk(const std::wstring& text, int points, int fontPpi = 96) {
    const int margin = 20;
    HDC screen = GetDC(nullptr);
    HDC mem = CreateCompatibleDC(screen);
    BITMAPINFO bi{};
    bi.bmiHeader.biSize = sizeof bi.bmiHeader;
    bi.bmiHeader.biWidth = 400;
    bi.bmiHeader.biHeight = -200;
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 32;
    bi.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP dib = CreateDIBSection(mem, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ oldBitmap = SelectObject(mem, dib);
    RECT all{0, 0, 400, 200};
    HBRUSH white = CreateSolidBrush(RGB(255, 255, 255));
    FillRect(mem, &all, white);
    DeleteObject(white);
    HFONT font = CreateFontW(-MulDiv(points, fontPpi, 72), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                             OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, L"Tahoma");
    HGDIOBJ oldFont = SelectObject(mem, font);
    SetBkMode(mem, TRANSPARENT);
    SetTextColor(mem, RGB(0, 0, 0));
    TextOutW(mem, margin, margin, text.c_str(), static_cast<int>(text.size()));
    GdiFlush();
    Pixels p = ReadDc(mem, 400, 200);
    SelectObject(mem, oldFont);
    DeleteObject(font);
    SelectObject(mem, oldBitmap);
    DeleteObject(dib);
    DeleteDC(mem);
    ReleaseDC(nullptr, screen);
    Ink ink = FindInk(p, all, RGB(255, 255, 255));
    ink.left -= margin;
    ink.right -= margin;
    ink.top -= margin;
    ink.bottom -= margin;
    return ink;
}

inline void Pump() {
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

// A top-level window with the grid as its only child, the grid painted by the
// main window's cell handler.
class GridWindow {
public:
    static constexpr int kGridLeft = 8;
    static constexpr int kGridTop = 8;

    explicit GridWindow(int gridWidth = 409, int gridHeight = 368) {
        static const bool registered = [] {
            WNDCLASSEXW wc{};
            wc.cbSize = sizeof wc;
            wc.lpfnWndProc = DefWindowProcW;
            wc.hInstance = GetModuleHandleW(nullptr);
            wc.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
            wc.lpszClassName = L"QuindaraGridTestFrame";
            return RegisterClassExW(&wc) != 0;
        }();
        (void)registered;
        frame_ = CreateWindowExW(0, L"QuindaraGridTestFrame", L"grid test", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, 0, 0,
                                 gridWidth + 2 * kGridLeft + 40, gridHeight + 2 * kGridTop + 80, nullptr, nullptr,
                                 GetModuleHandleW(nullptr), nullptr);
        grid.OnDrawCell = [this](ui::StringGrid& sender, ui::Canvas& canvas, int col, int row, const RECT& rect,
                                 ui::GridDrawState state) {
            app::StringGrid1DrawCell(sender, canvas, col, row, rect, state, windowFontSize);
        };
        grid.Create(frame_, kGridLeft, kGridTop, gridWidth, gridHeight, 100);
        ShowWindow(frame_, SW_SHOWNORMAL);
        SetForegroundWindow(frame_);
        Refresh();
    }
    ~GridWindow() { DestroyWindow(frame_); Pump(); }
    GridWindow(const GridWindow&) = delete;
    GridWindow& operator=(const GridWindow&) = delete;

    // The set-up the main window does at start: 2 rows, 5 columns, metrics
    // for the density, then the font size.
    void SetUp(const GridMetrics& m) {
        grid.SetRowCount(2);
        grid.SetColCount(5);
        grid.SetDefaultRowHeight(m.rowHeight);
        for (int c = 1; c < grid.ColCount(); ++c) grid.SetColWidth(c, m.col1to3);
        grid.SetColWidth(0, m.col0);
        grid.SetColWidth(4, m.col4);
        grid.SetFontSize(m.fontSize);
        windowFontSize = m.fontSize;
        Refresh();
    }

    void Refresh() {
        Pump();
        UpdateWindow(frame_);
        UpdateWindow(grid.Handle());
        Pump();
    }

    Pixels Capture() {
        Refresh();
        return CaptureClient(grid.Handle());
    }

    void Shot(const char* name) {
        const char* dir = std::getenv("QUINDARA_SHOTS");
        if (dir && *dir) Capture().SaveBmp(std::string(dir) + "/" + name + ".bmp");
    }

    HWND Frame() const { return frame_; }

    ui::StringGrid grid;
    int windowFontSize = 10;

private:
    HWND frame_ = nullptr;
};

}  // namespace quindara::testing
