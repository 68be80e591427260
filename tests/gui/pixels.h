// Reading what a window shows: its client area's pixels through a DIB.
#pragma once

#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace quindara::testing {

inline std::string Hex(COLORREF c) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "RGB(%d,%d,%d)", GetRValue(c), GetGValue(c), GetBValue(c));
    return buf;
}

// A copy of a window's client area as it is on screen.
struct Pixels {
    int width = 0;
    int height = 0;
    std::vector<COLORREF> data;

    COLORREF At(int x, int y) const { return data[static_cast<size_t>(y) * width + x]; }
    bool operator==(const Pixels&) const = default;

    // Writes a 24-bit BMP, for looking at a run by eye.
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

// Reads a DC's pixels through a top-down 32-bit DIB section.
inline Pixels ReadDc(HDC source, int width, int height) {
    Pixels p;
    p.width = width;
    p.height = height;
    HDC mem = CreateCompatibleDC(source);
    BITMAPINFO bi{};
    bi.bmiHeader.biSize = sizeof bi.bmiHeader;
    bi.bmiHeader.biWidth = width;
    bi.bmiHeader.biHeight = -height;
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 32;
    bi.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP dib = CreateDIBSection(mem, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ old = SelectObject(mem, dib);
    BitBlt(mem, 0, 0, width, height, source, 0, 0, SRCCOPY);
    GdiFlush();
    const auto* px = static_cast<const std::uint32_t*>(bits);
    p.data.resize(static_cast<size_t>(width) * height);
    for (size_t i = 0; i < p.data.size(); ++i) {
        const std::uint32_t v = px[i];  // 0x00RRGGBB
        p.data[i] = RGB((v >> 16) & 0xFF, (v >> 8) & 0xFF, v & 0xFF);
    }
    SelectObject(mem, old);
    DeleteObject(dib);
    DeleteDC(mem);
    return p;
}

inline Pixels CaptureClient(HWND hwnd) {
    RECT rc;
    GetClientRect(hwnd, &rc);
    HDC dc = GetDC(hwnd);
    Pixels p = ReadDc(dc, rc.right, rc.bottom);
    ReleaseDC(hwnd, dc);
    return p;
}

}  // namespace quindara::testing
