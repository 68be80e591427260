// For the drivers that act on a running Quindara.exe from outside: its main
// window, waited for while the program starts.
#pragma once

#include <windows.h>

#include <cstdio>
#include <string>

namespace quindara::testing {

// The main window is the visible, unowned window of the program's form class
// (the about box is owned by it).
inline BOOL CALLBACK FindQuindaraMainWindow(HWND hwnd, LPARAM param) {
    wchar_t cls[64] = {};
    GetClassNameW(hwnd, cls, 64);
    if (IsWindowVisible(hwnd) && !GetWindow(hwnd, GW_OWNER) && std::wstring(cls) == L"QuindaraForm") {
        *reinterpret_cast<HWND*>(param) = hwnd;
        return FALSE;
    }
    return TRUE;
}

// Up to ten seconds; null, said on stderr, when no such window shows.
inline HWND WaitForQuindaraMainWindow() {
    HWND main = nullptr;
    for (int tries = 0; tries < 200 && !main; ++tries) {
        EnumWindows(FindQuindaraMainWindow, reinterpret_cast<LPARAM>(&main));
        if (!main) Sleep(50);
    }
    if (!main) std::fprintf(stderr, "no Quindara window\n");
    return main;
}

}  // namespace quindara::testing
